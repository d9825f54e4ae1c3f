#pragma once
// A button with a text and, optionally, an image drawn over its skin. A click
// (event 16) is a left press and release on it, or fireWidgetEvent from code.
#include "gui/TextUser.h"

namespace gui {

class Button : public TextUser {
public:
    explicit Button(std::string name) : TextUser("Button", std::move(name)) {
        setHorizontalTextAlignment(HorizontalTextAlignment::Center);
    }
    // Shows an image file or a texture by name on the button; "" removes it.
    void setImage(const std::string& image) {
        image_ = image;
        redraw();
    }
    const std::string& getImageName() const { return image_; }

    void applyDesc(const WidgetDesc& desc) override {
        TextUser::applyDesc(desc);
        image_ = desc.image;
    }
    void describe(WidgetDesc& desc) const override {
        TextUser::describe(desc);
        desc.image = image_;
    }

private:
    std::string image_;
};

}  // namespace gui
