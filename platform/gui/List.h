#pragma once
// A list of rows with its own vertical and horizontal scroll bars. Selecting a row
// from code raises the list's event 0 at once, as a click does; a disabled list
// selects silently. Rows are stacked top to bottom in the order they were added.
#include <string>
#include <vector>

#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/Widget.h"

namespace gui {

class List : public Widget {
public:
    explicit List(std::string name, std::string className = "List");

    // Adds a row made from a description ("ListTextItem" or "ListImageItem"; its
    // height 0 takes the list's item height, its width 0 the list's width).
    ListItem* createItem(const WidgetDesc& desc);
    // Adds a text row of segments; height 0 takes the list's item height.
    ListTextItem* createTextItem(const std::vector<TextSegment>& segments, float height = 0);
    ListTextItem* createTextItem(const std::string& text, const std::string& font, const ColourValue& colour,
                                 float height = 0);
    // Adds a text row of the given size; like every row it is still at least as wide as
    // the list and as its text, so the text is never cut.
    ListTextItem* createTextItem(const std::vector<TextSegment>& segments, const Size& size);
    // Adds an image row of the given size.
    ListImageItem* createImageItem(const std::string& image, const Size& size);
    // Removes every row (and the selection); no event.
    void clearItems();
    size_t getNumberOfItems() const;
    // The row at an index; null outside the list.
    ListItem* getItem(int index) const;
    std::vector<ListItem*> getItems() const;

    // Selects one row (the others are deselected) and raises event 0, from code as
    // from a click. An index outside the list clears the selection and raises nothing.
    void selectItem(int index);
    // Deselects every row without an event.
    void clearSelection();
    std::vector<ListItem*> getSelection() const;
    // While set, a click on the selected row deselects it, so the player can leave the
    // list with no selection (raising event 0 as any change does); clicks on other rows
    // select them as always.
    void setUnselectable(bool unselectable) { unselectable_ = unselectable; }
    bool getUnselectable() const { return unselectable_; }

    float getItemHeight() const { return itemHeight_; }
    void setItemHeight(float height) { itemHeight_ = height > 0 ? height : itemHeight_; }
    // Scrolls the list by the least that shows the whole row at index; nothing when it is
    // already in view, outside the list, or when every row fits.
    void scrollItemIntoView(int index);
    VScrollBar* getVScrollBar() const { return vBar_; }
    HScrollBar* getHScrollBar() const { return hBar_; }
    // Shows the horizontal scroll bar only while a row's text is wider than the list (less
    // 15 pixels for the vertical bar).
    void showHScrollBarIfNeeded();
    // Lays the rows out again (after rows were resized or a bar was shown).
    void updateItems();
    // Height of all rows together, and width of the widest row.
    float getContentHeight() const;
    float getContentWidth() const;

    Rect getClientRect() const override;
    void applyDesc(const WidgetDesc& desc) override;
    void describe(WidgetDesc& desc) const override;
    // A click on a row: selects it, or deselects it when it is the selected row of an
    // unselectable list; a disabled row takes no click.
    virtual void onItemClicked(ListItem* item);

protected:
    void onSizeChanged() override { updateItems(); }
    void onChildrenChanged() override { updateItems(); }

private:
    void updateScroll();
    std::string nextItemName();
    float itemHeight_ = 22;
    bool unselectable_ = false;
    bool laying_ = false;
    int itemCounter_ = 0;
    VScrollBar* vBar_ = nullptr;
    HScrollBar* hBar_ = nullptr;
};

}  // namespace gui
