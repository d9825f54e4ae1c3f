/*
 * Joins a shown text, a button and a list panel into one control, where the panel holds the rows
 * and the selection and the box forwards item calls to it. A click on the box or its button
 * toggles the panel. A click on a row reaches selectItem, which marks the row, copies its text
 * into the box and raises the event; the panel is hidden after that. The sheet is told which panel
 * is open, so opening and closing go through showDropDownList and hideDropDownList.
 */
#include "gui/ComboBox.h"

#include <algorithm>

#include "gui/Button.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/WidgetDesc.h"

namespace gui {

namespace {
class DropButton : public Button {
public:
    DropButton(std::string name, ComboBox* owner) : Button(std::move(name)), owner_(owner) {}
    void onMouseClicked() override { owner_->onMouseClicked(); }

private:
    ComboBox* owner_;
};
}  // namespace

void MenuPanel::onItemClicked(ListItem* item) {
    // A row that is disabled, itself or through a parent, ignores the click and leaves the list
    // open.
    if (!item->isEnabledInTree()) return;
    owner_->selectItem(item->getIndex());
    owner_->hideDropDownList();
}

ComboBox::ComboBox(std::string name) : TextUser("ComboBox", std::move(name)) {
    menu_ = static_cast<MenuPanel*>(addComponent(std::make_unique<MenuPanel>(getName() + ".MenuPanel", this)));
    dropButton_ = addComponent(std::make_unique<DropButton>(getName() + ".DropDownButton", this));
    menu_->setVisible(false);
}

void ComboBox::onSizeChanged() {
    TextUser::onSizeChanged();
    // The button is a square at the right edge: a box of 150 by 24 puts it at x 126, 24 wide.
    dropButton_->placeSilently({getWidth() - getHeight(), 0, getHeight(), getHeight()});
    // An open panel takes its place and width from the box, so it is laid out again.
    if (isDropDownListVisible()) showDropDownList();
}

ListTextItem* ComboBox::createTextItem(const std::vector<TextSegment>& segments, float height) {
    return menu_->createTextItem(segments, height);
}

ListTextItem* ComboBox::createTextItem(const std::string& text, const std::string& font, const ColourValue& colour,
                                       float height) {
    return menu_->createTextItem(text, font, colour, height);
}

ListItem* ComboBox::createItem(const WidgetDesc& desc) { return menu_->createItem(desc); }

void ComboBox::clearItems() { menu_->clearItems(); }
size_t ComboBox::getNumberOfItems() const { return menu_->getNumberOfItems(); }
std::vector<ListItem*> ComboBox::getItemList() const { return menu_->getItems(); }
ListItem* ComboBox::getItem(int index) const { return menu_->getItem(index); }

void ComboBox::selectItem(int index) {
    ListItem* item = menu_->getItem(index);
    if (!item) {
        menu_->clearSelection();
        return;
    }
    // The drop-down's own event is not the combo box's; select its row quietly.
    bool wasEnabled = menu_->getEnabled();
    menu_->setEnabled(false);
    menu_->selectItem(index);
    menu_->setEnabled(wasEnabled);
    // Text and selection are both set before the event, so a handler reads the new state.
    // Selecting the same row again raises it again.
    setText(item->getTextSegments());
    fireKindEvent(KIND_EVENT_CHANGED);
}

ListItem* ComboBox::getSelectedItem() const {
    auto selection = menu_->getSelection();
    return selection.empty() ? nullptr : selection.front();
}

float ComboBox::getItemHeight() const { return menu_->getItemHeight(); }
void ComboBox::setItemHeight(float height) { menu_->setItemHeight(height); }

void ComboBox::showDropDownList() {
    float content = menu_->getContentHeight();
    // With rows of 22 and a limit of 160, content of 300 gives 160, content of 44 gives 44, and no
    // content still gives one row.
    float height = std::max(getItemHeight(), std::min(dropDownHeight_, content));
    menu_->placeSilently({0, getHeight(), getWidth(), height});
    menu_->updateItems();
    if (!menu_->getVisible()) menu_->setVisible(true);
    if (Sheet* sheet = getSheet()) sheet->setOpenMenu(menu_);
}

void ComboBox::hideDropDownList() {
    if (menu_->getVisible()) menu_->setVisible(false);
    if (Sheet* sheet = getSheet()) {
        // Another box's panel may be the registered one by now; it must stay registered.
        if (sheet->getOpenMenu() == menu_) sheet->setOpenMenu(nullptr);
    }
}

bool ComboBox::isDropDownListVisible() const { return menu_->getVisible(); }

void ComboBox::onMouseClicked() {
    if (isDropDownListVisible()) {
        hideDropDownList();
    } else {
        showDropDownList();
    }
}

void ComboBox::applyDesc(const WidgetDesc& desc) {
    TextUser::applyDesc(desc);
    if (desc.itemHeight > 0) menu_->setItemHeight(desc.itemHeight * Root::getSingleton().getGUIScale());
    dropDownHeight_ = desc.dropDownHeight * Root::getSingleton().getGUIScale();
    menu_->setSkinType(getSkinTypeName());
}

void ComboBox::setSkinType(const std::string& skin) {
    TextUser::setSkinType(skin);
    menu_->setSkinType(skin);
}

void ComboBox::describe(WidgetDesc& desc) const {
    TextUser::describe(desc);
    desc.itemHeight = menu_->getItemHeight();
    desc.dropDownHeight = dropDownHeight_;
}

}  // namespace gui
