/*
 * Keeps rows as child widgets stacked in child order, with two scroll bars added as components. No
 * separate row array exists: indexes, selection and content size are worked out from the children
 * on demand. Changes to the rows or the list's size lead to updateItems, which places the rows,
 * decides whether the vertical bar shows and ends in updateScroll, where bar percentages become a
 * scroll offset. The laying_ flag keeps changes made during a layout from starting another.
 */
#include "gui/List.h"

#include <algorithm>

#include "gui/Root.h"
#include "gui/WidgetDesc.h"
#include "gui/WidgetFactory.h"

namespace gui {

namespace {
constexpr float kBarThickness = 16;
}

List::List(std::string name, std::string className) : Widget(std::move(className), std::move(name)) {
    vBar_ = static_cast<VScrollBar*>(addComponent(std::make_unique<VScrollBar>(getName() + ".VScrollBar")));
    hBar_ = static_cast<HScrollBar*>(addComponent(std::make_unique<HScrollBar>(getName() + ".HScrollBar")));
    vBar_->placeSilently({0, 0, kBarThickness, 100});
    hBar_->placeSilently({0, 0, 100, kBarThickness});
    vBar_->setVisible(false);
    hBar_->setVisible(false);
    // Connected last, because updateScroll reads both bars.
    vBar_->setPositionListener([this] { updateScroll(); });
    hBar_->setPositionListener([this] { updateScroll(); });
}

// The counter is not reset by clearItems, so generated names go on counting up.
std::string List::nextItemName() { return getName() + ".Item" + std::to_string(itemCounter_++); }

ListItem* List::createItem(const WidgetDesc& source) {
    WidgetDesc desc = source;
    // Forces one of two classes, which the casts of the returned row in the callers rely on.
    if (desc.className != "ListImageItem") desc.className = "ListTextItem";
    if (desc.name.empty() || findWidget(desc.name, false)) desc.name = nextItemName();
    float scale = Root::getSingleton().getGUIScale();
    auto widget = createWidget(desc, scale);
    auto* item = static_cast<ListItem*>(widget.get());
    // Description sizes are unscaled, while itemHeight_ is already in scaled pixels. At scale 1.5
    // a height of 20 gives 30, and 0 gives itemHeight_ as it stands.
    float height = desc.rect.height > 0 ? desc.rect.height * scale : itemHeight_;
    float natural = desc.rect.width * scale;
    // A text row is at least its text plus 8 pixels wide: a described width of 60 at scale 1.5 is
    // 90, but a text of 100 raises it to 108.
    if (desc.className == "ListTextItem") natural = std::max(natural, item->getTextWidth() + 8);
    // Width and height must be set before addChild, since the layout that follows a change of
    // children reads them.
    item->naturalWidth_ = natural;
    item->placeSilently({0, 0, std::max(natural, 1.0f), height});
    addChild(std::move(widget));
    return item;
}

ListTextItem* List::createTextItem(const std::vector<TextSegment>& segments, float height) {
    WidgetDesc desc = Root::getSingleton().getDescManager().getDefaultListTextItemDesc();
    desc.name.clear();
    desc.text = segments;
    desc.rect.width = 0;
    // The caller's height is in scaled pixels; dividing cancels the multiplication in createItem,
    // so at scale 1.5 a height of 30 becomes 20 and then 30 again.
    desc.rect.height = height > 0 ? height / Root::getSingleton().getGUIScale() : 0;
    return static_cast<ListTextItem*>(createItem(desc));
}

ListTextItem* List::createTextItem(const std::string& text, const std::string& font, const ColourValue& colour,
                                   float height) {
    return createTextItem({TextSegment(font, colour, text)}, height);
}

ListTextItem* List::createTextItem(const std::vector<TextSegment>& segments, const Size& size) {
    WidgetDesc desc = Root::getSingleton().getDescManager().getDefaultListTextItemDesc();
    desc.name.clear();
    desc.text = segments;
    const float scale = Root::getSingleton().getGUIScale();
    desc.rect = Rect(0, 0, size.width / scale, size.height / scale);
    return static_cast<ListTextItem*>(createItem(desc));
}

ListImageItem* List::createImageItem(const std::string& image, const Size& size) {
    WidgetDesc desc = Root::getSingleton().getDescManager().getDefaultListImageItemDesc();
    desc.name.clear();
    desc.className = "ListImageItem";
    desc.image = image;
    float scale = Root::getSingleton().getGUIScale();
    desc.rect = Rect(0, 0, size.width / scale, size.height / scale);
    return static_cast<ListImageItem*>(createItem(desc));
}

void List::clearItems() {
    auto items = getItems();
    // Holds off a layout per destroyed row; the updateItems call at the end does it once.
    laying_ = true;
    for (ListItem* item : items) destroyChild(item);
    laying_ = false;
    // Detached so that resetting the bars does not call updateScroll before the final layout.
    vBar_->setPositionListener(nullptr);
    hBar_->setPositionListener(nullptr);
    vBar_->setPercentage(0);
    hBar_->setPercentage(0);
    vBar_->setPositionListener([this] { updateScroll(); });
    hBar_->setPositionListener([this] { updateScroll(); });
    vBar_->releaseButtonShare();
    updateItems();
}

std::vector<ListItem*> List::getItems() const {
    std::vector<ListItem*> items;
    for (Widget* w : getChildren()) {
        if (auto* item = dynamic_cast<ListItem*>(w)) items.push_back(item);
    }
    return items;
}

size_t List::getNumberOfItems() const { return getItems().size(); }

ListItem* List::getItem(int index) const {
    auto items = getItems();
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(index)];
}

void List::selectItem(int index) {
    ListItem* chosen = getItem(index);
    for (ListItem* item : getItems()) {
        // With an index outside the list chosen is null, matches no row, and so every row is
        // deselected. Only rows whose state changes are redrawn, but the event is raised even if
        // the row was already selected.
        if (item->selected_ != (item == chosen)) {
            item->selected_ = item == chosen;
            item->redraw();
        }
    }
    if (chosen) fireKindEvent(KIND_EVENT_CHANGED);
}

void List::clearSelection() {
    for (ListItem* item : getItems()) {
        if (item->selected_) {
            item->selected_ = false;
            item->redraw();
        }
    }
}

std::vector<ListItem*> List::getSelection() const {
    std::vector<ListItem*> out;
    for (ListItem* item : getItems()) {
        if (item->selected_) out.push_back(item);
    }
    return out;
}

void List::onItemClicked(ListItem* item) {
    if (!item->isEnabledInTree()) return;
    if (unselectable_ && item->selected_) {
        item->selected_ = false;
        item->redraw();
        fireKindEvent(KIND_EVENT_CHANGED);
        return;
    }
    selectItem(item->getIndex());
}

float List::getContentHeight() const {
    float h = 0;
    for (ListItem* item : getItems()) h += item->getHeight();
    return h;
}

float List::getContentWidth() const {
    float w = 0;
    for (ListItem* item : getItems()) w = std::max(w, item->getWidth());
    return w;
}

// Each visible bar takes 16 pixels: a 200 by 100 list showing only the vertical bar has a client
// area of 184 by 100.
Rect List::getClientRect() const {
    float w = getWidth() - (vBar_->getVisible() ? kBarThickness : 0);
    float h = getHeight() - (hBar_->getVisible() ? kBarThickness : 0);
    return {0, 0, std::max(0.0f, w), std::max(0.0f, h)};
}

void List::updateItems() {
    if (laying_) return;
    laying_ = true;
    auto items = getItems();
    float content = 0;
    for (ListItem* item : items) content += item->getHeight();
    // The vertical bar shows itself only while the rows do not fit.
    float clientH = getHeight() - (hBar_->getVisible() ? kBarThickness : 0);
    vBar_->placeSilently({getWidth() - kBarThickness, 0, kBarThickness, std::max(0.0f, clientH)});
    // Half a pixel of slack keeps rounding from raising the bar: with 100 pixels of room, rows
    // totalling 100.4 fit and 101 do not.
    bool needV = content > clientH + 0.5f;
    if (vBar_->getVisible() != needV) vBar_->setVisible(needV);
    // Must be read after the bar's visibility is settled, since that changes the width.
    Rect client = getClientRect();
    hBar_->placeSilently({0, getHeight() - kBarThickness, client.width, kBarThickness});
    float y = 0;
    for (ListItem* item : items) {
        // naturalWidth_ stays untouched, so a stretched row can shrink again when the list
        // narrows.
        float w = std::max(item->naturalWidth_, client.width);
        item->placeSilently({0, y, w, item->getHeight()});
        y += item->getHeight();
    }
    // The share is the visible part of the content: 100 pixels of 400 give 0.25.
    if (content > 0) vBar_->setOwnerButtonShare(std::min(1.0f, client.height / content));
    laying_ = false;
    updateScroll();
}

void List::showHScrollBarIfNeeded() {
    hBar_->hide();
    for (ListItem* item : getItems()) {
        if (item->getTextWidth() > getWidth() - 15) {
            hBar_->show();
            // The bar just shown takes height from the rows, which can make the vertical bar
            // necessary too.
            updateItems();
            return;
        }
    }
}

void List::scrollItemIntoView(int index) {
    ListItem* item = getItem(index);
    const float maxY = std::max(0.0f, getContentHeight() - getClientRect().height);
    if (!item || !vBar_->getVisible() || maxY <= 0) return;
    const float view = getClientRect().height, top = item->getPosition().y, bottom = top + item->getHeight();
    float y = getScrollOffset().y;
    // Ten rows of 20 in a view of 100 give maxY 100. From offset 0, row 7 spans 140 to 160, so y
    // becomes 60 and the bar goes to 0.6.
    if (top < y) y = top;
    else if (bottom > y + view) y = bottom - view;
    else return;
    // The bar's listener moves the rows.
    vBar_->setPercentage(std::min(1.0f, std::max(0.0f, y / maxY)));
}

void List::updateScroll() {
    Rect client = getClientRect();
    float maxY = std::max(0.0f, getContentHeight() - client.height);
    float maxX = std::max(0.0f, getContentWidth() - client.width);
    // A hidden bar counts as 0 whatever its percentage, so rows that fit are never left scrolled.
    float y = vBar_->getVisible() ? vBar_->getPercentage() * maxY : 0.0f;
    float x = hBar_->getVisible() ? hBar_->getPercentage() * maxX : 0.0f;
    setScrollOffset({x, y});
}

void List::applyDesc(const WidgetDesc& desc) {
    Widget::applyDesc(desc);
    // A height of 0 in the description keeps the current item height.
    if (desc.itemHeight > 0) itemHeight_ = desc.itemHeight * Root::getSingleton().getGUIScale();
    unselectable_ = desc.unselectable;
}

void List::describe(WidgetDesc& desc) const {
    Widget::describe(desc);
    desc.itemHeight = itemHeight_;
    desc.unselectable = unselectable_;
}

}  // namespace gui
