#pragma once
// A combo box: a shown text, a drop-down button and a drop-down list ("MenuPanel").
// Selecting an item, from code or by a click in the drop-down, shows the item's text
// and raises event 0 at once; setting the shown text from code raises nothing.
#include <string>
#include <vector>

#include "gui/MenuPanel.h"
#include "gui/TextUser.h"

namespace gui {

class ComboBox : public TextUser {
public:
    explicit ComboBox(std::string name);

    ListTextItem* createTextItem(const std::vector<TextSegment>& segments, float height = 0);
    ListTextItem* createTextItem(const std::string& text, const std::string& font, const ColourValue& colour,
                                 float height = 0);
    // Adds an item made from a description (see List::createItem).
    ListItem* createItem(const WidgetDesc& desc);
    // Removes every item and the selection; the shown text stays.
    void clearItems();
    size_t getNumberOfItems() const;
    std::vector<ListItem*> getItemList() const;
    ListItem* getItem(int index) const;
    // Selects an item, shows its text and raises event 0; an index outside the items
    // clears the selection and raises nothing.
    void selectItem(int index);
    // The selected item, null when none.
    ListItem* getSelectedItem() const;
    float getItemHeight() const;
    void setItemHeight(float height);

    MenuPanel* getDropDownList() const { return menu_; }
    void showDropDownList();
    void hideDropDownList();
    bool isDropDownListVisible() const;
    // Height the open drop-down may take at most.
    void setDropDownHeight(float height) { dropDownHeight_ = height; }

    Rect getTextRect() const override { return {4, 0, std::max(0.0f, getWidth() - getHeight() - 6), getHeight()}; }
    void onMouseClicked() override;
    void applyDesc(const WidgetDesc& desc) override;
    // The drop-down list takes the box's skin, so its rows are drawn on the same field.
    void setSkinType(const std::string& skin) override;
    void describe(WidgetDesc& desc) const override;

protected:
    void onSizeChanged() override;

private:
    MenuPanel* menu_ = nullptr;
    Widget* dropButton_ = nullptr;
    float dropDownHeight_ = 160;
};

}  // namespace gui
