// The office's windows on contracts already held: the notice that won contracts have no
// production yet, leading into the Mega Manager, and the customers' renewal requests with
// their terms, approved or ended one at a time.
#include <cstdint>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenInputRules.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/OfficePeople.h"
#include "screens/office/OfficeScreen.h"

namespace office {

using common::guiGuarded;
using common::need;

// Handles contracts the player already holds: a notice leads into the Mega Manager, and renewal
// requests are listed, shown and answered. The visible list shows each request's text while a
// hidden combo keeps its id at the same index, and the two have to be filled together. A selection
// is turned into an id through that combo, then either the terms are shown or the answer is stored
// and the list filled again. The window closes once no requests are left.
void OfficePeople::bindRenewals(gui::Sheet& sh) {
    auto on = [&](const char* name, gui::WidgetEvent event, std::function<void(const std::string&)> f) {
        need(sh, name).addWidgetEventHandler(event, [f](const gui::EventArgs& a) { f(a.widget ? a.widget->getName() : ""); });
    };
    on("Button_ContractsNotAssigned_OpenMM", gui::WIDGET_EVENT_MOUSE_CLICK,
       [this](const std::string&) { openMegaManagerForContracts(); });
    for (const char* b : {"Button_RenewedContractRequests_Approve", "Button_Terminate_RenewContract"})
        on(b, gui::WIDGET_EVENT_MOUSE_CLICK, [this](const std::string& n) { renewedContractRequestsChanged(n); });
    auto& renewals = need<gui::List>(sh, "List_RenewedContractRequests");
    renewals.setUnselectable(true);
    // The list's name is passed as a constant, so the shared handler takes its selection branch
    // whatever widget the event reports.
    renewals.addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) {
            renewedContractRequestsChanged("List_RenewedContractRequests");
        });
    need(sh, "Combo_RenewedContractRequests_Hidden").hide();
    for (const char* w : {"Win_ContractsNotAssigned", "Win_RenewedContractRequests"}) need(sh, w).hide();
}

// With no open requests neither monthsToRun nor the window is touched.
void OfficePeople::enterRenewals() {
    if (!d_.renewalRequests().empty()) {
        data_.monthsToRun = 1;
        fillRenewedContractRequests();
    }
}

void OfficePeople::showContractsNotAssigned() {
    guiGuarded([&] { place(need<gui::Window>(sheet(), "Win_ContractsNotAssigned")); });
}

void OfficePeople::openMegaManagerForContracts() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        // Opened from here the Mega Manager makes no introduction offer of its own.
        megaMenuTutorialActive_ = true;
        screen_.megaMenu();
        megaMenuTutorialActive_ = false;
        // Pressed on the player's behalf, after the Mega Manager is opened. The button is looked
        // up as optional, so a sheet without it just skips this step.
        if (gui::Widget* assign = common::optional(sh, "Button_MM_AssignContracting"))
            assign->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        need(sh, "Win_ContractsNotAssigned").hide();
        screen_.offerContractsTutorial();
    });
}

// Rebuilds both lists from the stored requests, so it serves for the first opening and after each
// answer.
void OfficePeople::fillRenewedContractRequests() {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        const auto requests = d_.renewalRequests();
        auto& list = need<gui::List>(sh, "List_RenewedContractRequests");
        auto& ids = need<gui::ComboBox>(sh, "Combo_RenewedContractRequests_Hidden");
        list.clearItems();
        ids.setEnabled(false);
        ids.clearItems();
        common::setText(s_, need(sh, "Label_RenewedContractRequests_ContractInfo"), "");
        s_.pumpWindowMessage();
        const std::string font = s_.getFontName(1, 12);
        // The hidden combo holds each row's request id at the row's index.
        for (const auto& [id, text] : requests) {
            // Each pass adds one id and one text, which keeps the indexes equal. With requests 41
            // and 57, row 1 of the list matches "57" in the combo.
            ids.createTextItem({gui::TextSegment(font, gui::ColourValue::White, longLongToString(id))});
            if (auto* item = list.createTextItem({gui::TextSegment(font, gui::ColourValue::White, text)}))
                common::forwardListItemWheel(*item);
        }
        ids.setEnabled(true);
        s_.pumpWindowMessage();
        fitListScrollBars(&list, 7, static_cast<float>(requests.size()));
        label("Label_RenewedContractRequests", s_.getWord(12394));
        auto& window = need<gui::Window>(sh, "Win_RenewedContractRequests");
        // Answering the last request ends here: the window is hidden and no row is selected.
        if (requests.empty()) return window.hide();
        place(window);
        // A first row is chosen at once, so Approve and Terminate have a request to act on.
        list.selectItem(0);
    });
}

void OfficePeople::renewedContractRequestsChanged(const std::string& widget) {
    guiGuarded([&] {
        gui::Sheet& sh = sheet();
        const bool select = widget == "List_RenewedContractRequests";
        // 1 approves, 2 terminates and 0 is neither; a 0 that is not a list selection is ignored.
        const int mode = widget == "Button_RenewedContractRequests_Approve" ? 1
                         : widget == "Button_Terminate_RenewContract"       ? 2
                                                                            : 0;
        if (!select && !mode) return;
        auto sel = need<gui::List>(sh, "List_RenewedContractRequests").getSelection();
        auto& ids = need<gui::ComboBox>(sh, "Combo_RenewedContractRequests_Hidden");
        const int row = sel.empty() ? -1 : sel.front()->getIndex();
        // Catches both an empty selection (-1) and a row with no id beside it, so no answer goes
        // to a wrong request.
        if (row < 0 || static_cast<size_t>(row) >= ids.getNumberOfItems()) {
            s_.playSound("Error");
            return;
        }
        ids.setEnabled(false);
        // Selecting the row makes the combo's text the id. For row 1 above it reads "57", which is
        // parsed into 57 below.
        ids.selectItem(row);
        ids.setEnabled(true);
        std::int64_t id = 0;
        if (!parseWholeNumber(need<gui::TextUser>(sh, "Combo_RenewedContractRequests_Hidden").getText(), INT64_MAX, id))
            return s_.playSound("Error");
        if (select) {
            label("Label_RenewedContractRequests_ContractInfo", d_.renewalRequest(id));
            return;
        }
        // A request the store could not answer is listed again by the refill.
        d_.answerRenewalRequest(id, mode == 1);
        // The list is read afresh from the store instead of removing the row here, so it shows
        // what is really still open.
        fillRenewedContractRequests();
    });
}

}  // namespace office
