// The calculator's panel of outsourced supply: the designs other companies supply to the
// company, one contract's figures, ordering more units and ending the contract. The hidden
// combo holds the design id of each list row, row for row.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "screens/office/OfficeScreen.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace office {

using common::need;

namespace {

std::string withSeparators(std::int64_t v) { return addThousandsSeparators(std::to_string(v)); }

// A whole number read from the leading digits of a text, 0 without any; a run past the
// largest int stops there.
int typedUnits(const std::string& text) {
    // The limit is applied while the number is still 64 bits wide. A typed 3000000000 becomes
    // 2147483647, where a plain cast would give an unrelated value.
    return static_cast<int>(std::min<std::int64_t>(leadingDigits(text), std::numeric_limits<int>::max()));
}

}  // namespace

// Handles the panel's events by widget name, in a chain: choosing a type fills the list and
// selects its first row, selecting a row shows that contract, and ordering or terminating selects
// the row again to refresh it.
void OfficeScreen::outsourcedPanelEvent(const std::string& w) {
    gui::Sheet& sh = *sheet_;
    auto& type = need<gui::ComboBox>(sh, "Combo_Contract_Manage_Type");
    auto& models = need<gui::List>(sh, "List_Contract_Manage_Models");
    auto& ids = need<gui::ComboBox>(sh, "Combo_Contract_Hidden_ManageIDs");
    auto selectedRow = [&]() -> int {
        auto sel = models.getSelection();
        return sel.empty() ? -1 : static_cast<int>(sel.front()->getIndex());
    };
    auto kind = [&] { return type.getSelectedItem() ? static_cast<int>(type.getSelectedItem()->getIndex()) : -1; };
    // Reads the id from the hidden combo, so it is right only once that combo has been moved to
    // the selected row. With nothing selected it gives 0.
    auto designId = [&]() -> int {
        gui::ListItem* item = ids.getSelectedItem();
        return item ? typedUnits(item->getText()) : 0;
    };
    // The selection is cleared first so that choosing the same row counts as a new selection and
    // the figures are read again.
    auto reselect = [&](int row) {
        models.clearSelection();
        models.selectItem(row);
    };
    if (w == "Combo_Contract_Manage_Type") {
        // Both lists are emptied before the type is checked, so that having no type selected
        // leaves no rows of the former one behind.
        models.clearItems();
        ids.clearItems();
        if (kind() < 0) return;
        const auto designs = officeData_.outsourcedDesigns(kind());
        s_.pumpWindowMessage();
        // The ids go in the same order as the names below. Sorting or skipping entries in only one
        // of the two loops would attach contracts to the wrong names.
        for (const auto& d : designs) ids.createTextItem(std::to_string(d.first), s_.getFontName(1, 12), common::dropDownTextColour());
        s_.pumpWindowMessage();
        std::size_t longest = 0;
        for (const auto& d : designs) {
            if (auto* row = models.createTextItem({gui::TextSegment(s_.getFontName(1, 12), gui::ColourValue::White, d.second)}))
                row->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
            longest = std::max(longest, d.second.size());
        }
        s_.pumpWindowMessage();
        updateListHorizontalScroll(&models);
        setScrollButtonSize(models.getVScrollBar(), 10, static_cast<float>(designs.size()));
        showListHorizontalScrollIfNeeded(&models);
        // Names of more than 36 bytes can be scrolled sideways, shorter ones never.
        if (gui::HScrollBar* bar = models.getHScrollBar()) {
            // Visibility is set after the general scroll bar helpers have run, so this length test
            // has the last word. The items are then laid out again to suit the bar.
            bar->setVisible(longest > 36);
            models.updateItems();
        }
        // Selection comes last because showing a contract needs both the names and the ids in
        // place.
        if (!designs.empty()) models.selectItem(0);
    } else if (w == "List_Contract_Manage_Models") {
        const int row = selectedRow();
        if (row < 0) return;
        need<gui::TextBox>(sh, "TextBox_Contract_Manage_OrderMore").setText("0");
        // This must come before designId() is called below, or the figures would belong to the
        // design selected earlier.
        ids.selectItem(row);
        const std::string name = models.getItem(row) ? models.getItem(row)->getText() : std::string();
        const OutsourcedSupply c = officeData_.outsourcedSupply(kind(), designId());
        // Blanked after the order box has been reset to 0, so that no monthly quantity worked out
        // for the box's text remains.
        setLabel("Label_Contract_OrderMorePerMonth", "");
        setLabel("Label_Contract_Manage_Name", s_.formatWord(12419, name));
        // The supplier fills a pattern of the word and ": {0}" (braces in the word fill in too).
        const std::string source = s_.getWord(1820) + ": {0}";
        setLabel("Label_Contract_Manage_Source", formatPattern(source, 1820, c.supplier));
        setLabel("Label_Contract_Manage_Ordered", s_.formatWord(12417, withSeparators(c.ordered)));
        setLabel("Label_Contract_Manage_OrderedPerMonth", s_.formatWord(12418, withSeparators(c.perMonth)));
        setLabel("Label_Contract_Manage_UnitsShipped", s_.formatWord(12416, withSeparators(c.shipped)));
        setLabel("Label_Contract_Manage_CurrentInventory", s_.formatWord(12415, withSeparators(c.inventory)));
        setLabel("Label_Contract_Manage_UnitCosts", s_.formatWord(12414, c.unitPrice));
        setLabel("Label_Contract_Manage_OrderMore", s_.getWord(12413));
        // Once the supplier is gone nothing more can be ordered: the three order controls give way
        // to the label naming the company.
        for (const char* order : {"Label_Contract_Manage_OrderMore", "TextBox_Contract_Manage_OrderMore",
                                  "Button_Contract_Manage_OrderMore"})
            need(sh, order).setVisible(!c.supplierGone);
        if (c.supplierGone) setLabel("Label_Contract_Manage_DeadCompany", s_.formatWord(12396, c.supplier));
        need(sh, "Label_Contract_Manage_DeadCompany").setVisible(c.supplierGone);
        setLabel("Label_Contract_Manage_Status", s_.getWord(c.noRenewal ? 12409 : 12410));
        // Exactly one of the two buttons shows: the information button when the contract will not
        // be renewed, the terminate button while it can still be ended.
        need(sh, "Button_Contract_Manage_Status_Info").setVisible(c.noRenewal);
        need(sh, "Button_Contract_Manage_TerminateContract").setVisible(!c.noRenewal);
        s_.fitTextToWidget(&need(sh, "Panel_Calc_ManageOutsourced"));
    } else if (w == "TextBox_Contract_Manage_OrderMore") {
        // The monthly quantity an order of that many units gets.
        const int units = typedUnits(need<gui::TextBox>(sh, "TextBox_Contract_Manage_OrderMore").getText());
        // Whole-number division plus one, so the result is at least 1: 0 units give 1 a month, 24
        // give 3, and 30 also give 3.
        setLabel("Label_Contract_OrderMorePerMonth", s_.formatWord(14469, withSeparators(units / 12 + 1)));
    } else if (w == "Button_Contract_Manage_OrderMore" || w == "Button_Contract_Manage_TerminateContract") {
        // The row is remembered before the order or termination, as it is needed afterwards to
        // select the same contract again.
        const int row = selectedRow();
        if (row < 0) {
            s_.playSound("Error");
            return;
        }
        if (w == "Button_Contract_Manage_OrderMore")
            officeData_.orderMoreOutsourced(kind(), designId(),
                                            typedUnits(need<gui::TextBox>(sh, "TextBox_Contract_Manage_OrderMore").getText()));
        else
            officeData_.terminateOutsourced(kind(), designId());
        // Selecting the row again shows the new figures and puts the order box back to 0.
        reselect(row);
    } else if (w == "Button_Contract_Manage_Status_Info") {
        showMessage(s_.getWord(373), s_.getWord(12408));
    }
}

}  // namespace office
