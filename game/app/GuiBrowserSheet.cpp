#include "app/GuiBrowserSheet.h"

#include <algorithm>

#include "base/Log.h"
#include "gui/Image.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "render/BrowserWindow.h"

void addBrowserWindows(gui::Sheet& sheet, const BrowserWindowSizes& sizes) {
    gui::Root& root = gui::Root::getSingleton();
    // The scale comes back on every way out: a sheet already holding one of the names made
    // here throws, and every sheet built after would otherwise be built at 1.
    struct ScaleRestorer {
        gui::Root& root;
        float scale;
        ~ScaleRestorer() { root.setGUIScale(scale); }
    } restorer{root, root.getGUIScale()};
    root.setGUIScale(1);
    for (const BrowserWidgetRect& row : browserWindowWidgets(sizes)) {
        gui::Widget* parent = row.parent.empty() ? &sheet : sheet.findWidget(row.parent);
        if (!parent) continue;
        // A sheet file that carries a browser window of its own has it replaced, so the
        // window fits the texture its browser was made with.
        if (gui::Widget* old = row.parent.empty() ? sheet.findWidget(row.name, false) : nullptr) {
            logMessage("Sheet " + sheet.getName() + " holds " + row.name + " already; it is made again for its browser");
            if (old->getParent()) old->getParent()->destroyChild(old);
        }
        gui::WidgetDesc desc = root.getDescManager().getDefaultDesc(row.kind);
        desc.className = row.kind;
        desc.name = row.name;
        desc.rect = gui::Rect(row.x, row.y, row.width, row.height);
        if (!row.skin.empty()) desc.skin = row.skin;
        parent->createChild(desc);
        // Every browser window starts hidden; the screens show one when a page opens.
        if (row.kind == "Image") parent->hide();
    }
}

void GuiBrowserImage::setTexture(const std::string& textureName) { image_.setImage(textureName); }

bool GuiBrowserImage::isVisible() const { return image_.isVisibleInTree(); }

float GuiBrowserImage::width() const { return image_.getWidth(); }

float GuiBrowserImage::height() const { return image_.getHeight(); }

GuiPoint GuiBrowserImage::windowScreenPosition() const {
    gui::Window* window = image_.getWindow();
    gui::Point p = window ? window->getScreenPosition() : gui::Point();
    return {p.x, p.y};
}

GuiPoint GuiBrowserImage::texturePosition() const {
    gui::Point p = image_.getTexturePosition();
    return {p.x, p.y};
}

GuiBrowserSheet::~GuiBrowserSheet() {
    for (BrowserWindow* window : bound_)
        if (window->attachedSheet() == this) window->detach();
}

BrowserImage* GuiBrowserSheet::findImage(const std::string& imageName) {
    auto found = images_.find(imageName);
    if (found != images_.end()) return found->second.get();
    auto* image = dynamic_cast<gui::Image*>(sheet_.findWidget(imageName));
    if (!image) return nullptr;
    auto& slot = images_[imageName];
    slot = std::make_unique<GuiBrowserImage>(*image);
    return slot.get();
}

void GuiBrowserSheet::bindBrowserEvents(const std::string& windowName, const std::string& imageName,
                                        BrowserWindow& browser) {
    gui::Widget* image = sheet_.findWidget(imageName);
    if (!image) return;
    auto mouse = [](const gui::EventArgs& a) { return BrowserMouseArgs{a.position.x, a.position.y, a.wheelChange}; };
    BrowserWindow* b = &browser;
    image->addWidgetEventHandler(gui::WIDGET_EVENT_SIZE_CHANGED, [b](const gui::EventArgs&) { b->resizeToWidget(); });
    image->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_ENTER, [b](const gui::EventArgs&) { b->focusGained(); });
    image->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_LEAVE, [b](const gui::EventArgs&) { b->focusLost(); });
    image->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_MOVE, [b, mouse](const gui::EventArgs& a) { b->mouseMove(mouse(a)); });
    image->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN,
                                 [b, mouse](const gui::EventArgs& a) { b->mouseDown(mouse(a)); });
    image->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_UP,
                                 [b, mouse](const gui::EventArgs& a) { b->mouseUp(mouse(a)); });
    // The wheel belongs to the window; the GUI gives it to the widget under the pointer
    // only, so the image (which fills the window) takes it too.
    auto wheel = [b, mouse](const gui::EventArgs& a) { b->mouseWheel(mouse(a)); };
    if (gui::Window* window = sheet_.getWindow(windowName)) window->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, wheel);
    image->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, wheel);
    if (std::find(bound_.begin(), bound_.end(), b) == bound_.end()) bound_.push_back(b);
}
