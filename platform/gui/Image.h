#pragma once
// A picture: an image file of the GUI's images ("whiteCheck.png", "5stars.dds") or a
// texture by name (a browser page drawn into "WebBrowserNews_texture").
#include "gui/Widget.h"
#include "gui/WidgetDesc.h"

namespace gui {

class Image : public Widget {
public:
    explicit Image(std::string name) : Widget("Image", std::move(name)) {}
    // Shows an image file or a texture by name; "" shows nothing.
    void setImage(const std::string& image) {
        image_ = image;
        redraw();
    }
    const std::string& getImageName() const { return image_; }
    // Edges of the image drawn unscaled this wide (0: the whole image is stretched), so a
    // frame keeps its line width over a widget of any size.
    float getImageBorder() const { return border_; }
    void setImageBorder(float border) {
        border_ = border;
        redraw();
    }

    void applyDesc(const WidgetDesc& desc) override {
        Widget::applyDesc(desc);
        image_ = desc.image;
        border_ = desc.imageBorder;
    }
    void describe(WidgetDesc& desc) const override {
        Widget::describe(desc);
        desc.image = image_;
        desc.imageBorder = border_;
    }

private:
    std::string image_;
    float border_ = 0;
};

}  // namespace gui
