#pragma once
// A button with a text and, optionally, an image drawn over its skin. A click
// (event 16) is a left press and release on it, or fireWidgetEvent from code.
#include <algorithm>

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
    // A text set at the top or the foot keeps inside the two-pixel edge the skin draws round
    // the button (and its image), as at the sides; a centred text stays centred on it whole.
    Rect getTextRect() const override {
        const float edge = getVerticalTextAlignment() == VerticalTextAlignment::Center ? 0.0f : 2.0f;
        return {2, edge, std::max(0.0f, getWidth() - 4), std::max(0.0f, getHeight() - 2 * edge)};
    }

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
