#pragma once
// Rows of lists and of combo box drop-downs: text rows ("ListTextItem") and image rows
// ("ListImageItem"). A click on an enabled row selects it in its list.
#include "gui/TextUser.h"

namespace gui {

class List;

class ListItem : public TextUser {
public:
    ListItem(std::string className, std::string name);
    // Place of the row in its list, from 0; -1 outside a list.
    int getIndex() const;
    bool getSelected() const { return selected_; }
    // The list (or drop-down) the row is in.
    List* getList() const;
    void onMouseClicked() override;

private:
    friend class List;
    bool selected_ = false;
    float naturalWidth_ = 0;  // width asked for at creation; rows are at least the list's width
};

class ListTextItem : public ListItem {
public:
    explicit ListTextItem(std::string name) : ListItem("ListTextItem", std::move(name)) {}
};

class ListImageItem : public ListItem {
public:
    explicit ListImageItem(std::string name) : ListItem("ListImageItem", std::move(name)) {}
    void setImage(const std::string& image) {
        image_ = image;
        redraw();
    }
    const std::string& getImageName() const { return image_; }
    void applyDesc(const WidgetDesc& desc) override {
        ListItem::applyDesc(desc);
        image_ = desc.image;
    }
    void describe(WidgetDesc& desc) const override {
        ListItem::describe(desc);
        desc.image = image_;
    }

private:
    std::string image_;
};

}  // namespace gui
