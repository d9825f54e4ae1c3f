/*
 * Ties a row to its parent list, to which it hands clicks and from whose children it counts its
 * index.
 */
#include "gui/ListItem.h"

#include "gui/List.h"

namespace gui {

ListItem::ListItem(std::string className, std::string name) : TextUser(std::move(className), std::move(name)) {}

List* ListItem::getList() const { return dynamic_cast<List*>(getParent()); }

int ListItem::getIndex() const {
    List* list = getList();
    if (!list) return -1;
    int index = 0;
    for (Widget* w : list->getChildren()) {
        if (w == this) return index;
        // Only rows are counted, so the index matches List::getItem.
        if (dynamic_cast<ListItem*>(w)) ++index;
    }
    return -1;
}

void ListItem::onMouseClicked() {
    if (List* list = getList()) list->onItemClicked(this);
}

}  // namespace gui
