#pragma once
// The drop-down of a combo box: a list drawn over everything below its owner while
// open, with its own vertical scroll bar.
#include "gui/List.h"

namespace gui {

class ComboBox;

class MenuPanel : public List {
public:
    MenuPanel(std::string name, ComboBox* owner) : List(std::move(name), "MenuPanel"), owner_(owner) {}
    // The combo box the drop-down belongs to.
    ComboBox* getOwner() const { return owner_; }
    bool isOverlay() const override { return true; }
    void onItemClicked(ListItem* item) override;

private:
    ComboBox* owner_;
};

}  // namespace gui
