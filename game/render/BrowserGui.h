#pragma once
// What a browser window needs of the GUI layer: the image widget it draws into and
// the sheet holding it. The integration implements these over the GUI library.
#include <string>

class BrowserWindow;

struct GuiPoint {
    float x = 0;
    float y = 0;
};

class BrowserImage {
public:
    virtual ~BrowserImage() = default;
    // Shows the texture of that name.
    virtual void setTexture(const std::string& textureName) = 0;
    virtual bool isVisible() const = 0;
    virtual void redraw() = 0;
    virtual float width() const = 0;
    virtual float height() const = 0;
    // Screen position of the GUI window holding the image.
    virtual GuiPoint windowScreenPosition() const = 0;
    // The image's position within its window's texture.
    virtual GuiPoint texturePosition() const = 0;
};

class BrowserSheet {
public:
    virtual ~BrowserSheet() = default;
    // The image widget of that name on the sheet, null when there is none.
    virtual BrowserImage* findImage(const std::string& imageName) = 0;
    // Binds the image's size-change, mouse enter, leave, move, button down and up
    // events, and the GUI window's mouse wheel, to the browser window's operations
    // (resizeToWidget, focusGained, focusLost, mouseMove, mouseDown, mouseUp, mouseWheel).
    virtual void bindBrowserEvents(const std::string& windowName, const std::string& imageName,
                                   BrowserWindow& window) = 0;
};

// A mouse event of the GUI: pointer position on the screen and wheel change.
struct BrowserMouseArgs {
    float x = 0;
    float y = 0;
    float wheelChange = 0;
};

// A key event of the input devices: scan code and the character it types (0: none).
struct BrowserKeyArgs {
    int scanCode = 0;
    unsigned int character = 0;
};
