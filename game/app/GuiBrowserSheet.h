#pragma once
// The browser windows on a GUI sheet: the four windows every screen with pages adds,
// and the sheet and image views a BrowserWindow draws into and takes its input from.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/BrowserWindowLayout.h"
#include "render/BrowserGui.h"

namespace gui {
class Image;
class Sheet;
}  // namespace gui

// Adds the four browser windows (report windows A and B with their image and Back and
// Forward buttons, the news and the chat window with their image) to the sheet, in
// unscaled pixels, each hidden. The GUI scale is 1 meanwhile and restored afterwards, also
// when the sheet already holds one of the names made and the making throws.
void addBrowserWindows(gui::Sheet& sheet, const BrowserWindowSizes& sizes);

// A GUI image as a browser window's picture. The page's texture is shown straight by
// the renderer, so a redraw asks nothing of the sheet.
class GuiBrowserImage : public BrowserImage {
public:
    explicit GuiBrowserImage(gui::Image& image) : image_(image) {}
    void setTexture(const std::string& textureName) override;
    bool isVisible() const override;
    void redraw() override {}
    float width() const override;
    float height() const override;
    GuiPoint windowScreenPosition() const override;
    GuiPoint texturePosition() const override;

private:
    gui::Image& image_;
};

// A GUI sheet as the browser windows see it. Browser windows attached to it are
// detached when it goes, so none draws into or takes input from a widget that is gone.
class GuiBrowserSheet : public BrowserSheet {
public:
    explicit GuiBrowserSheet(gui::Sheet& sheet) : sheet_(sheet) {}
    ~GuiBrowserSheet() override;
    GuiBrowserSheet(const GuiBrowserSheet&) = delete;
    GuiBrowserSheet& operator=(const GuiBrowserSheet&) = delete;

    BrowserImage* findImage(const std::string& imageName) override;
    void bindBrowserEvents(const std::string& windowName, const std::string& imageName,
                           BrowserWindow& window) override;

private:
    gui::Sheet& sheet_;
    std::map<std::string, std::unique_ptr<GuiBrowserImage>> images_;
    std::vector<BrowserWindow*> bound_;
};
