/*
 * Answers input questions for the screens and moves a list's selection or the keyboard focus in
 * response to keys. The functions keep no state between calls; they decide from the key code, or
 * from a widget's class, its name and its place in the parent chain. Arrow keys climb from the
 * clicked widget to a list, while Tab works among the children of the focused box's parent.
 */
#include "app/GuiInputRules.h"

#include <algorithm>
#include <string>

#include "gui/List.h"
#include "gui/Sheet.h"

namespace {

// OIS key codes.
constexpr int kBackspace = 14, kTab = 15, kUp = 200, kLeft = 203, kRight = 205, kDown = 208, kDelete = 211;

// Buttons that are held down or must keep their state after a release.
const char* const kKeepPressedLook[] = {
    "Button_ZoomOut", "Button_ZoomIn", "Button_LightControl_Left", "Button_LightControl_Right",
    "Button_AccessoryControls_Up", "Button_AccessoryControls_Left", "Button_AccessoryControls_Right",
    "Button_AccessoryControls_Down", "Button_AccessoryControls_Flip", "Button_WebBrowser_ReportsA_Forward",
    "Button_WebBrowser_ReportsB_Forward", "Button_WebBrowser_ReportsA_Forward_Side",
    "Button_WebBrowser_ReportsB_Forward_Side", "Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsB_Back",
    "Button_WebBrowser_ReportsA_Back_Side", "Button_WebBrowser_ReportsB_Back_Side",
    "Button_Design_Car_TestRating_Refresh", "Button_ContractRequest_SubmitBid", "Button_ContractRequest_CancelBid"};

// Null counts as no match, so callers can pass getParent() without testing it first.
bool isClass(const gui::Widget* w, const char* className) { return w && w->getClass() == className; }

bool isTextBox(const gui::Widget* w) { return isClass(w, "TextBox") && w->getConsumeKeyboardEvents(); }

// The first text box below a widget, depth first.
gui::Widget* firstTextBox(const gui::Widget* parent) {
    for (gui::Widget* child : parent->getChildren()) {
        if (isClass(child, "TextBox")) return child;
        if (gui::Widget* inner = firstTextBox(child)) return inner;
    }
    return nullptr;
}

}  // namespace

bool browserReleasesAtPress(int keyCode) {
    switch (keyCode) {
        case kBackspace: case kTab: case kUp: case kLeft: case kRight: case kDown: case kDelete:
            return false;
        default:
            return true;
    }
}

void moveListSelection(gui::Widget* widget, int keyCode) {
    if (keyCode != kUp && keyCode != kDown) return;
    if (!widget) return;
    // A button can sit directly in a list or inside one of its rows. For a button in a row in a
    // list, the second test climbs two levels, so widget becomes the list itself and the lookup
    // below finds it.
    if (isClass(widget, "Button") && widget->getParent()) {
        if (isClass(widget->getParent(), "List")) widget = widget->getParent();
        gui::Widget* parent = widget->getParent();
        if (parent && isClass(parent->getParent(), "List")) widget = parent->getParent();
    }
    gui::List* list = nullptr;
    if (isClass(widget->getParent(), "List")) list = dynamic_cast<gui::List*>(widget->getParent());
    else if (isClass(widget, "List")) list = dynamic_cast<gui::List*>(widget);
    if (!list) return;
    std::vector<gui::ListItem*> selection = list->getSelection();
    if (selection.empty()) return;
    // With row 3 selected, Up asks for row 2 and Down for row 4. A missing or disabled neighbour
    // leaves the selection where it is; disabled rows are not skipped over.
    int index = selection.front()->getIndex() + (keyCode == kUp ? -1 : 1);
    gui::ListItem* next = list->getItem(index);
    if (next && next->getEnabled()) list->selectItem(index);
}

void focusNextTextBox(gui::Sheet* sheet) {
    if (!sheet) return;
    gui::Widget* focused = sheet->getKeyboardListener();
    if (!focused || !focused->getVisible() || !isClass(focused, "TextBox")) return;
    gui::Widget* parent = focused->getParent();
    if (!parent || !parent->getVisible()) return;
    // Set once the loop has gone by the focused box, so only a later sibling can be taken. With
    // boxes A, B and C, focus on B goes to C; from C nothing follows, and the code after the loop
    // goes back to A.
    bool passed = false;
    for (gui::Widget* child : parent->getChildren()) {
        if (passed && isTextBox(child)) {
            sheet->setKeyboardListener(child);
            return;
        }
        if (child->getVisible() && isTextBox(child) && child->getName() == focused->getName()) passed = true;
    }
    // If the first box found is the focused one, the focus stays where it is.
    gui::Widget* first = firstTextBox(parent);
    if (first && first->getName() != focused->getName()) sheet->setKeyboardListener(first);
}

bool resetsPressedLookAfterRelease(const gui::Widget& widget) {
    const gui::Widget* parent = widget.getParent();
    if (!parent || widget.getClass() != "Button") return false;
    const std::string& parentClass = parent->getClass();
    if (parentClass == "HScrollBar" || parentClass == "VScrollBar" || parentClass == "ComboBox") return false;
    if (widget.getSkinTypeName() == "QuestionBox") return false;
    return std::none_of(std::begin(kKeepPressedLook), std::end(kKeepPressedLook),
                        [&](const char* name) { return widget.getName() == name; });
}

bool isInComboBox(const gui::Widget* widget) {
    for (const gui::Widget* w = widget; w; w = w->getParent())
        if (w->getClass() == "ComboBox") return true;
    return false;
}
