/*
 * Runs the studio window in which the player licenses, buys or shares designs and manages running
 * supply contracts. bind() resets the state and attaches handlers; a menu or switch button then
 * reaches switchKind, which fills the company combo, and the choice of a company makes
 * fillContractModelList query the offers and show one page. The manage view is a second path, from
 * fillManageList to showManagedContract. Both paths select an entry and let its change event call
 * the next method, so the order of filling, selecting and binding matters. contractOfferKind,
 * contractCompanyIds and contractOffers carry the state between handlers.
 */
#include "screens/studio/DesignTrading.h"

#include <cmath>
#include <list>
#include <vector>

#include "app/GuiTextFitting.h"
#include "core/Units.h"
#include "core/WordFormat.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/catalogue/DesignRecords.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/RadioButton.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/DesignTradingTables.h"
#include "screens/studio/NameFilters.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

using namespace trading;

namespace {

// Passes the clicked widget's name on, so that one handler can serve a whole group of buttons and
// tell them apart by name. The callback is copied into the handler because it is called long after
// this function has returned. An event without a widget yields an empty name.
void onClick(gui::Widget& w, std::function<void(const std::string&)> f) {
    w.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                            [f](const gui::EventArgs& a) { guiGuarded([&] { f(a.widget ? a.widget->getName() : ""); }); });
}

bool selected(const gui::Sheet& sh, const char* radio) { return need<gui::RadioButton>(sh, radio).getSelected(); }

// The chosen item's index of a combo or the first selected row of a list; -1 for none.
int comboIndex(const gui::Sheet& sh, const char* name) {
    gui::ListItem* item = need<gui::ComboBox>(sh, name).getSelectedItem();
    return item ? item->getIndex() : -1;
}
// What row 0 means depends on the list: in List_Contract_Models it is the header, in
// List_Contract_Manage_Models it is the first contract. Callers therefore test the result against
// different lower bounds.
int listIndex(const gui::Sheet& sh, const char* name) {
    auto sel = need<gui::List>(sh, name).getSelection();
    return sel.empty() ? -1 : sel.front()->getIndex();
}

}  // namespace

DesignTradingWindow::DesignTradingWindow(StudioServices& services, GameData& data, StudioScreen& screen)
    : s_(services), data_(data), screen_(screen) {}

void DesignTradingWindow::fillManageTypes(gui::Sheet& sh) {
    // No kind is chosen: the list waits for the player's pick.
    gui::ComboBox& type = need<gui::ComboBox>(need<gui::Window>(sh, kWindow), "Combo_Contract_Manage_Type");
    type.clearItems();
    // The order of these words is the numbering of the kinds. fillManageList passes the combo's
    // index straight to getOutsourcedComponentLists, and openManageView selects entry k for kind
    // k, so moving a word would show one kind's contracts under another's name.
    for (int word : {660, 661, 662, 761})
        type.createTextItem(s_.getWord(word), s_.getFontName(1, 12), common::boxTextColour(type))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
}

// The handlers capture this, so the object has to outlive the widgets' events. They form a chain:
// a chosen type fills the list, the list's first row is then selected, and that selection shows
// the contract.
void DesignTradingWindow::bindManageAndDeals(gui::Sheet& sh) {
    gui::Window& window = need<gui::Window>(sh, kWindow);
    need(window, "Combo_Contract_Manage_Type")
        .addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs&) { guiGuarded([&] { fillManageList(); }); });
    need(window, "List_Contract_Manage_Models")
        .addKindEventHandler(gui::KIND_EVENT_CHANGED,
                             [this](const gui::EventArgs&) { guiGuarded([&] { showManagedContract(); }); });
    need(window, "TextBox_Contract_Manage_OrderMore")
        .addWidgetEventHandler(gui::WIDGET_EVENT_TEXT_TYPED, [this](const gui::EventArgs&) {
            guiGuarded([&] {
                // Previews the yearly amount as a monthly figure, using whole-number division plus
                // one: 100 gives 100 / 12 = 8, shown as 9. An amount of 0 shows 1.
                const std::int64_t amount =
                    leadingSignedWholeNumber(need<gui::TextUser>(sheet(), "TextBox_Contract_Manage_OrderMore").getText());
                setText(s_, need(sheet(), "Label_Contract_OrderMorePerMonth"),
                        formatPattern(s_.getWord(14469), 14469, addThousandsSeparators(std::to_string(amount / 12 + 1))));
            });
        });
    onClick(need(window, "Button_Contract_Manage_OrderMore"), [this](const std::string&) { orderMoreOrTerminate(true); });
    onClick(need(window, "Button_Contract_Manage_TerminateContract"),
            [this](const std::string&) { orderMoreOrTerminate(false); });
    onClick(need(window, "Button_Contract_Manage_Status_Info"),
            [this](const std::string&) { screen_.showNotice(373, s_.getWord(12408)); });
    for (const char* b : kDealButtons)
        onClick(need(window, b), [this](const std::string& n) { handleContractDealAction(n); });
    // Typing an amount enters through the same method as the deal buttons, with the box's own name
    // in place of a button's.
    need(window, "TextBox_Contract_Buy_Amount_Puchase_HowMany")
        .addWidgetEventHandler(gui::WIDGET_EVENT_TEXT_TYPED, [this](const gui::EventArgs&) {
            guiGuarded([&] { handleContractDealAction("TextBox_Contract_Buy_Amount_Puchase_HowMany"); });
        });
    for (const char* b : {"Button_Contract_NameModel_RandomName", "Button_Contract_Purchase_NameModel_RandomName"})
        onClick(need(window, b), [this](const std::string& n) {
            // Both random-name buttons share this handler; the word "Purchase" in the pressed
            // button's name decides which of the two name boxes is filled.
            const bool purchase = n.find("Purchase") != std::string::npos;
            gui::Widget& box = need(sheet(), purchase ? "TextBox_Contract_Purchase_NameModel" : "TextBox_Contract_NameModel");
            // The same box is looked up a second time as gui::TextUser because the text is set
            // through that type, while the plain widget above supplies the name and the text
            // colour.
            need<gui::TextUser>(sheet(), box.getName())
                .setText(data_.generateUniqueRandomName(), s_.getFontName(1, 12, true), common::boxTextColour(box));
        });
}

namespace {

// A filter family of the window: its filter combos (each led by the no-filter entry and
// followed by the catalogue's names), its sort combo with the sort orders, and the order
// in which its combos start listening.
struct FilterCombo {
    const char* combo;
    int source;  // which catalogue list fills it (see fillAndBindFilters)
};
struct FilterFamily {
    std::vector<FilterCombo> filters;
    const char* sort;
    // Positions matter here. fillContractModelList gives entries 0 to 2 fixed meanings and reads
    // entry n from 3 on as sorts[n - 3] of the same family in kFamilies, so 900, the chassis entry
    // 3, stands for sorts[0]. A word added or moved here needs the same change there.
    std::vector<int> sortWords;
    // Combo_Contract_Company appears in the vehicle family's list alone although all kinds use it,
    // which gives it a single listener. Naming it in the other families too would run the listing
    // several times for one choice.
    std::vector<const char*> bound;
};
const FilterFamily kFilterFamilies[] = {
    {{{"Combo_Contract_Chassis_Drivetrain", 0}}, "Combo_Contract_Chassis_SortBy",
     {1814, 12588, 12587, 900, 12585, 676, 668, 667},
     {"Combo_Contract_Chassis_Drivetrain", "Combo_Contract_Chassis_SortBy"}},
    {{{"Combo_Contract_Engine_Layout", 1}, {"Combo_Contract_Engine_Cylinders", 2}}, "Combo_Contract_Engine_SortBy",
     {1814, 12588, 12587, 12542, 12543, 868, 873, 673, 1265, 12562, 667},
     {"Combo_Contract_Engine_Layout", "Combo_Contract_Engine_SortBy", "Combo_Contract_Engine_Cylinders"}},
    {{{"Combo_Contract_GearBoxType", 3}, {"Combo_Contract_GearBoxGears", 4}}, "Combo_Contract_GearBox_SortBy",
     {1814, 12588, 12587, 12558, 668, 12543, 868, 12542, 12553, 667},
     {"Combo_Contract_GearBoxType", "Combo_Contract_GearBoxGears", "Combo_Contract_GearBox_SortBy"}},
    {{{"Combo_Contract_VehicleType", 5}}, "Combo_Contract_Vehicle_SortBy",
     {1814, 12588, 12587, 673, 1265, 12562, 2940, 12548, 12547, 12546, 12545, 12536, 12544, 12543, 12542, 12541,
      12540, 12539, 12538, 840},
     {"Combo_Contract_VehicleType", "Combo_Contract_Vehicle_SortBy", "Combo_Contract_Company"}},
};

}  // namespace

// Works in a fixed order for each family: clear, fill, select the first entries, and only then
// attach the listeners. The listeners call fillContractModelList, which reads the combos of the
// current family.
void DesignTradingWindow::fillAndBindFilters(gui::Sheet& sh) {
    // The constant skills open the lists to every component of the year, not only to
    // what the company could design itself.
    const int year = data_.getCurrentYear(true);
    auto tradingNames = [&](int source) {
        std::list<std::string> names;
        // The numbers are those of FilterCombo::source. A value outside 0 to 4 falls through to
        // the vehicle types, so a new source needs its own case.
        switch (source) {
        case 0: data_.fillDrivetrainList(year, names, 1000); break;
        case 1: data_.fillEngineList(names, 1, 1000); break;
        case 2: data_.fillEngineList(names, 2, 1000); break;
        case 3: data_.fillTransmissionList(year, names, 1, std::string(), 100000); break;
        case 4: data_.fillTransmissionList(year, names, 4, std::string(), 100000); break;
        default: names = data_.getCarTypes(year); break;
        }
        return names;
    };
    const std::string font = s_.getFontName(1, 12);
    auto add = [&](gui::ComboBox& combo, const std::string& text) {
        combo.createTextItem(text, font, common::boxTextColour(combo))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    };
    for (const FilterFamily& f : kFilterFamilies) {
        // Every combo of the family gets its no-filter entry, then the filters their names
        // and the sort its orders.
        std::vector<gui::ComboBox*> combos;
        // The filter combos go in first and the sort combo last, so combos[i] belongs to
        // f.filters[i] in the loop that adds the names.
        for (const FilterCombo& c : f.filters) combos.push_back(&need<gui::ComboBox>(sh, c.combo));
        gui::ComboBox& sort = need<gui::ComboBox>(sh, f.sort);
        combos.push_back(&sort);
        for (gui::ComboBox* combo : combos) {
            combo->clearItems();
            add(*combo, s_.getWord(1814));
        }
        for (std::size_t i = 0; i < f.filters.size(); ++i) {
            for (const std::string& name : tradingNames(f.filters[i].source)) add(*combos[i], name);
            setComboScrollButtonSize(combos[i], 11);
        }
        // Starts at 1 because the loop over all combos has already added word 1814, the entry at
        // position 0.
        for (std::size_t i = 1; i < f.sortWords.size(); ++i) add(sort, s_.getWord(f.sortWords[i]));
        // The first entries are chosen before the family listens, so building the window
        // runs no filter.
        for (gui::ComboBox* combo : combos) combo->selectItem(0);
        for (const char* c : f.bound)
            need(sh, c).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                            [this](const gui::EventArgs&) { guiGuarded([&] { fillContractModelList(); }); });
    }
}

// Puts the window into its starting state and connects its widgets. The state is reset before any
// handler is attached, so no event can meet values left from an earlier sheet.
void DesignTradingWindow::bind() {
    gui::Sheet& sh = sheet();
    // Zero means that no kind is chosen yet: fillContractModelList then builds no query, and
    // onContractRadioChanged has no switch button to press again.
    contractOfferKind = 0;
    contractCompanyIds.clear();
    contractOffers.clear();
    // Pages count from 1. The row arithmetic uses page - 1, so a page of 0 would give a negative
    // offset that turns into a huge index when cast to std::size_t.
    contractOffersPage = contractOffersPageCount = 1;
    contractOffersPaging = false;
    for (const char* b : kWindowButtons)
        onClick(need(sh, b), [this](const std::string& n) { handleContractWindowEvent(n); });
    for (const char* r : kRadios)
        need(sh, r).addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
            // The radio that lost its choice raises the event too: only the chosen one counts.
            auto* radio = dynamic_cast<gui::RadioButton*>(a.widget);
            if (radio && radio->getSelected()) guiGuarded([&] { onContractRadioChanged(); });
        });
    fillAndBindFilters(sh);
    // The apply buttons leave contractOffersPaging false, so a click on one queries again and
    // returns to page 1. The page buttons go through pageContractModelList and keep the stored
    // result.
    for (const Family& f : kFamilies)
        onClick(need(sh, f.apply), [this](const std::string&) { fillContractModelList(); });
    for (const char* b : {"Button_Contract_OutsourceParts_PageLeft", "Button_Contract_OutsourceParts_PageRight"})
        onClick(need(sh, b), [this](const std::string& n) { pageContractModelList(n); });
    need<gui::List>(sh, "List_Contract_Models")
        .addKindEventHandler(gui::KIND_EVENT_CHANGED,
                             [this](const gui::EventArgs&) { guiGuarded([&] { showContractOfferDetails(); }); });
    bindManageAndDeals(sh);
    // The paired box follows once the typed value is done (Return or the focus gone).
    for (const UnitPair& p : kUnitPairs)
        for (const char* box : {p.stored, p.other})
            need(sh, box).addWidgetEventHandler(gui::WIDGET_EVENT_TEXT_DONE, [this](const gui::EventArgs& a) {
                guiGuarded([&] { convertContractFilterUnits(a.widget ? a.widget->getName() : std::string()); });
            });
}

// Forgets the old company ids before anything else, because switchKind appends to the vector. If
// they stayed, the new combo entries would be matched with ids from the previous search.
void DesignTradingWindow::handleContractWindowEvent(const std::string& name) {
    contractCompanyIds.clear();
    // The tables count from 0 but families count from 1, hence k + 1. A menu button and a switch
    // button at the same position lead to the same family.
    for (int k = 0; k < 4; ++k)
        if (name == kMenuButtons[k] || name == kSwitchButtons[k]) return switchKind(k + 1, name);
    if (name == "Button_Contract_Manage" || name == "Button_Contract_SwitchToManage") openManageView(name);
}

// Opens the window for one family, 1 to 4, under the deal chosen by the radios. It arranges the
// panels, finds the companies, refills their combo and finally selects an entry, which lists the
// offers. source is the pressed button's name and decides whether the menu has to be toggled.
void DesignTradingWindow::switchKind(int family, const std::string& source) {
    gui::Sheet& sh = sheet();
    const bool vehicle = family == 4;
    const bool licence = selected(sh, "RadioButton_Radio_Contract_License");
    const bool purchase = !licence && selected(sh, "RadioButton_Radio_Contract_Purchase");
    const bool sharing = !licence && !purchase && selected(sh, "RadioButton_Radio_Contract_PlatformSharing");
    const bool dealChosen = licence || purchase || sharing;
    // Licences and platform sharing use kinds 1 to 4, purchases 5 to 8: family 2 is kind 2 as a
    // licence and 2 + 4 = 6 as a purchase. Other methods get the family back with (kind - 1) % 4.
    // Without a chosen deal the previous kind stays.
    if (dealChosen) contractOfferKind = purchase ? family + 4 : family;
    // The kind's filter panel alone; the details panel follows the companies found.
    auto showPanels = [&](bool details) {
        for (const char* p : {"Panel_Contract_Specs_NoComponents", "Panel_Contract_Manage"}) need(sh, p).hide();
        for (int k = 0; k < 4; ++k) {
            need(sh, kFamilies[k].filterPanel).setVisible(k == family - 1);
            need(sh, kFamilies[k].detailsPanel).setVisible(k == family - 1 && details);
        }
    };
    // Every kind's deal panel may show the marque boxes, so each switch fills them: they are
    // never empty when the offer's terms show them; only the vehicle's switch shows them.
    auto fillMarques = [&] {
        for (const char* m : kDealMarqueCombos) {
            gui::ComboBox& combo = need<gui::ComboBox>(sh, m);
            combo.clearItems();
            for (const std::string& marque : data_.getCompanyMarques())
                combo.createTextItem(marque, s_.getFontName(2, 12, true), common::boxTextColour(combo))
                    ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
            setComboScrollButtonSize(&combo, 11);
            combo.setVisible(vehicle);
            combo.selectItem(0);
        }
    };
    // Vehicles get their panels and marques before the search for companies and lose the details
    // panel again if none is found. The other kinds wait for the result further down.
    if (vehicle) {
        showPanels(true);
        fillMarques();
    }

    // Stays empty when no deal radio is chosen, which takes the same path as a search without
    // result: the error is shown and the window is not opened from here.
    std::vector<int> ids;
    if (sharing) {
        std::string unused;
        ids = data_.getCompaniesWithThatWeOwnMajorityShareOf(0, unused);
    } else if (dealChosen) {
        ids = data_.getCompanieswithoutsouringparts(contractOfferKind);
    }
    if (dealChosen) {
        // Platform sharing has no terms to filter on, a purchase no signing fee.
        const Family& f = kFamilies[family - 1];
        // The labels are found by name: substr(8) cuts off as many characters as "TextBox_" has,
        // and the rest is put behind "Label_". Renaming a box without its label breaks this
        // pairing.
        const std::string signing = f.finance[0], royalty = f.finance[1];
        for (const std::string& w : {signing, "Label_" + signing.substr(8), std::string(f.financeHelp[0])})
            need(sh, w).setVisible(licence);
        for (const std::string& w : {royalty, "Label_" + royalty.substr(8), std::string(f.financeHelp[1])})
            need(sh, w).setVisible(!sharing);
        for (const char* note : f.financeNotes) need(sh, note).setVisible(!sharing);
        if (!sharing) {
            gui::Widget& caption = need(sh, "Label_" + royalty.substr(8));
            // The same box serves two deals: it limits the royalty for a licence and the price for
            // a purchase, so its caption has to change with the deal.
            setText(s_, caption, purchase ? s_.getWord(2969) : s_.getWord(1392) + ":");
            s_.fitTextToWidget(&caption);
        }
    }
    if (ids.empty()) {
        screen_.showError(s_.getWord(1776), false);
        if (vehicle) need(sh, "Panel_Contract_Specs_VehicleDetails").hide();
    } else {
        screen_.initWindowGroup(2);
        screen_.initWindowGroup(4);
        showWindow(need(sh, kWindow), !s_.customLayouts().rnd);
    }
    // The menu's buttons close the open menu; a hot key presses them with the menu shut,
    // where the menu's toggle would open it and hide the window just opened.
    if (source.rfind("Button_Contract_SwitchTo", 0) == 0 || need(sh, "ContractPanel").getVisible())
        screen_.openLicenseContracts(source);
    if (!vehicle) {
        showPanels(!ids.empty());
        fillMarques();
    }

    gui::ComboBox& company = need<gui::ComboBox>(sh, "Combo_Contract_Company");
    // Filled quietly: the one selection below lists the offers.
    company.setEnabled(false);
    company.clearItems();
    const std::string font = s_.getFontName(1, 12);
    company.createTextItem(s_.getWord(1912), font, common::boxTextColour(company))
        ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    for (int id : ids) {
        // Each id is stored along with its combo entry, so entry i always belongs to
        // contractCompanyIds[i - 1]. Entry 0 has no id, and selectedCompany depends on this
        // offset.
        contractCompanyIds.push_back(id);
        company.createTextItem(data_.getCompanyNameByID(id), font, common::boxTextColour(company))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    }
    setComboScrollButtonSize(&company, 11);
    company.setEnabled(true);
    // With two companies found the combo holds three entries and entry 1, the first company, is
    // chosen. With none found only the leading entry exists, so index 0 is chosen and
    // selectedCompany gives -1.
    company.selectItem(company.getNumberOfItems() < 2 ? 0 : 1);
    // The outsourcing tutorial's first step, whether or not anyone offers chassis: whether the
    // company has any active chassis design.
    if (family == 1 && screen_.tutorialStep() == 17000 && screen_.tutorialChains().outsourceRunning) {
        const bool own = !data_.listALLChassis(true, DesignListOrder::ById).empty();
        announceTutorialStep(own ? 17002 : 17001, own ? "TA_Outsourcing-3.ogg" : "TA_Outsourcing-2.ogg");
    }
}

// Stores the step before showing it. Callers test the current step before they call, so the new
// number also keeps the same announcement from being repeated on the next event.
void DesignTradingWindow::announceTutorialStep(int step, const char* voice) {
    screen_.setTutorialStep(step);
    s_.showTutorialStep(step, &sheet());
    need<gui::Window>(sheet(), "Window_TutorialNormal").bringToFront();
    s_.playTutorialVoice(voice);
}

void DesignTradingWindow::onContractRadioChanged() {
    gui::Sheet& sh = sheet();
    if (selected(sh, "RadioButton_Radio_Contract_PlatformSharing"))
        need(sh, "Button_Contract_Buy_Help").hide();
    else if (selected(sh, "RadioButton_Radio_Contract_License"))
        need(sh, "Button_Contract_Buy_Help").show();
    // The switch runs again as if its button were pressed.
    if (contractOfferKind != 0) {
        // A purchase kind and its licence kind share one switch button: kinds 1 and 5 both give
        // index 0. The click runs through handleContractWindowEvent, which also clears the old
        // company ids; calling switchKind directly would skip that.
        gui::Widget& button = need(sh, kSwitchButtons[(contractOfferKind - 1) % 4]);
        gui::EventArgs args;
        args.widget = &button;
        button.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
    }
    // Only a chapter the player has started moves on; an offer still open does not.
    const int step = screen_.tutorialStep();
    if (selected(sh, "RadioButton_Radio_Contract_Purchase") && step >= 17000 && step <= 17004 &&
        screen_.tutorialChains().outsourceRunning)
        announceTutorialStep(17005, "TA_Outsourcing-6.ogg");
}

// Translates the combo's entry into a company id. With ids {7, 12}, entry 2 gives 12; entry 0, no
// choice, or an entry beyond the stored ids gives -1. The upper bound matters because the ids are
// cleared before the combo is.
int DesignTradingWindow::selectedCompany() {
    const int i = comboIndex(sheet(), "Combo_Contract_Company");
    return i >= 1 && static_cast<std::size_t>(i) <= contractCompanyIds.size()
               ? contractCompanyIds[static_cast<std::size_t>(i - 1)]
               : -1;
}

// Finds the design behind the selected row of the current page, or -1 for the header and for no
// selection.
std::int64_t DesignTradingWindow::selectedDesign() {
    const int r = listIndex(sheet(), "List_Contract_Models");
    if (r < 1) return -1;
    // A position counted from 1 over all pages: with 20 rows a page, row 3 of page 2 gives 20 + 3
    // = 23, which is contractOffers[22].
    const std::size_t p = static_cast<std::size_t>((contractOffersPage - 1) * kRowsPerPage + r);
    return p <= contractOffers.size() ? contractOffers[p - 1].first : -1;
}

// Turns the radios and the filter panel into a query, stores the result in contractOffers and
// draws one page of it. When contractOffersPaging is set, the query is skipped and the stored
// offers are drawn at the current page. Selecting the first offer at the end brings up its
// details.
void DesignTradingWindow::fillContractModelList() {
    gui::Sheet& sh = sheet();
    gui::List& list = need<gui::List>(sh, "List_Contract_Models");
    const bool licence = selected(sh, "RadioButton_Radio_Contract_License");
    const bool purchase = selected(sh, "RadioButton_Radio_Contract_Purchase");
    const bool sharing = selected(sh, "RadioButton_Radio_Contract_PlatformSharing");
    const int deal = purchase ? 2 : sharing ? 3 : 1;
    const int company = selectedCompany();
    // A kind outside 1 to 8 gives -1, which skips the filters and the query and leaves the list
    // with its header alone.
    const int family = contractOfferKind >= 1 && contractOfferKind <= 8 ? (contractOfferKind - 1) % 4 : -1;

    // The filter panel: conditions, order and extra column. A box holding no usable
    // number makes the listing fail: no offer is listed.
    std::vector<DesignListCondition> conditions;
    std::string order, extra, caption;
    bool descending = false, unusable = false;
    if (family >= 0) {
        const Family& f = kFamilies[family];
        // Entry 0 is the no-filter entry and -1 means no choice, so only higher indexes add a
        // condition. The entry's visible text is the value compared with the column.
        for (const ComboFilter& c : f.combos)
            if (comboIndex(sh, c.combo) > 0) conditions.push_back({c.column, "=", need<gui::ComboBox>(sh, c.combo).getText()});
        // Works on a copy, since the price limits depend on the deal and must not pile up in the
        // shared family table. The second finance box limits the royalty for a licence but the
        // sale price for a purchase; platform sharing adds no limit.
        std::vector<BoxFilter> boxes = f.boxes;
        if (licence) {
            boxes.push_back({f.finance[0], "ForSaleFee", "<="});
            boxes.push_back({f.finance[1], f.royalty, "<="});
        } else if (purchase) {
            boxes.push_back({f.finance[1], "RebadgeSellPrice", "<="});
        }
        for (const BoxFilter& b : boxes) {
            const std::string text = need<gui::TextUser>(sh, b.box).getText();
            if (text.empty()) continue;
            double value = 0;
            if (!parseFilterNumber(text, value)) {
                // Only noted here instead of returning, because the old offers must still be
                // cleared and the empty list, page label and panels drawn.
                unusable = true;
                continue;
            }
            conditions.push_back({b.column, b.comparison, value});
        }
        const int sortIndex = comboIndex(sh, f.sort);
        // The first sort entry, also the one preselected, orders by the family's year column with
        // the highest year first.
        if (sortIndex == 0) {
            order = f.yearColumn, descending = true;
        } else if (sortIndex == 1) {
            // For a licence the order is a sum of two columns, the royalty plus the manufacturing
            // cost, so offers are ranked by what a unit costs in total. A purchase has one price
            // column for this, and platform sharing none.
            order = licence ? std::string(f.royalty) + " + " + f.manuCost : purchase ? "RebadgeSellPrice" : "";
        } else if (sortIndex == 2) {
            order = licence ? "ForSaleFee" : "";
        } else if (sortIndex >= 3 && static_cast<std::size_t>(sortIndex - 3) < f.sorts.size()) {
            const SortChoice& c = f.sorts[static_cast<std::size_t>(sortIndex - 3)];
            // The chosen column is also requested as the extra column and named in the header
            // through caption, so the player sees the value that the list is ordered by.
            order = extra = c.column;
            descending = !c.ascending;
            caption = need<gui::ComboBox>(sh, f.sort).getText() + c.suffix;
        }
    }
    if (!contractOffersPaging) {
        contractOffers.clear();
        if (family >= 0) {
            if (unusable) {
                logMessage("\nException Occured in getallcarcomponentsforcompany.\nA filter box holds no number\n");
            } else {
                for (DesignListEntry& e : data_.getallcarcomponentsforcompany(contractOfferKind, company, conditions, order,
                                                                              descending, extra, deal))
                    contractOffers.emplace_back(e.id, std::move(e.text));
            }
            // The added one keeps the count at 1 or more: no offers give 0 / kRowsPerPage + 1 = 1,
            // so the label reads page 1 of 1 and paging has a valid upper limit.
            contractOffersPageCount = static_cast<int>(contractOffers.size()) / kRowsPerPage + 1;
            contractOffersPage = 1;
        }
    }
    list.clearItems();

    const std::string mono = s_.getFontName(2, 12);
    std::vector<std::pair<std::string, int>> columns;
    if (licence)
        columns = {{s_.getWord(132), 36}, {s_.getWord(1392), 12}, {s_.getWord(1757), 12}, {s_.getWord(12587), 14},
                   {caption, 12}};
    else if (purchase)
        columns = {{s_.getWord(132), 36}, {s_.getWord(1757), 15}, {caption, 17}};
    else if (sharing)
        columns = {{s_.getWord(132), 36}, {caption, 17}};
    std::string header;
    // The header is padded in the font the rows use, so that its captions can stand above their
    // columns. An empty caption still takes up its width.
    for (const auto& [text, width] : columns) header += s_.padTextToWidth(text, width, mono);
    if (gui::ListTextItem* item = list.createTextItem({gui::TextSegment(mono, gui::ColourValue::White, header)})) {
        // The header is an ordinary row, disabled so that it can't be picked. It takes up row 0,
        // which is why offers start at row 1 here and in selectedDesign.
        item->setEnabled(false);
        item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    }
    s_.pumpWindowMessage();
    // Draws the half-open range of the current page and stops early at the end of the offers. With
    // 20 rows a page, page 2 covers indexes 20 to 39.
    for (std::size_t j = static_cast<std::size_t>((contractOffersPage - 1) * kRowsPerPage);
         j < contractOffers.size() && j < static_cast<std::size_t>(contractOffersPage * kRowsPerPage); ++j) {
        const auto& [id, text] = contractOffers[j];
        gui::ColourValue colour = gui::ColourValue::White;
        // The colours depend on the company choice. Without a single company, green means that the
        // selling-data call succeeds; for company 0 the test is reversed and a design already for
        // sale turns pale red. Rows of other companies stay white. The values filled in by these
        // calls are not used here, only their answer.
        if (company < 0) {
            std::int64_t fee = 0;
            int royalty = 0;
            std::string design, seller;
            colour = data_.getcomponentcontractsellingdata(contractOfferKind, id, company, fee, royalty, design, seller)
                         ? gui::ColourValue::Green
                         : kPaleRed;
        } else if (company == 0) {
            int price = 0, manu = 0;
            std::int64_t fee = 0, cost = 0;
            colour = data_.iscomponentforsell(contractOfferKind, id, 0, price, fee, manu, cost) ? kPaleRed
                                                                                                  : gui::ColourValue::Green;
        }
        if (gui::ListTextItem* item = list.createTextItem({gui::TextSegment(mono, colour, text)}))
            item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    }
    s_.pumpWindowMessage();
    fitListScrollBars(&list, 6, static_cast<float>(kRowsPerPage));
    gui::Widget& pageLabel = need(sh, "Label_Contract_OutsourceParts_Page");
    setText(s_, pageLabel, formatPattern(s_.getWord(13812), 13812, contractOffersPage, contractOffersPageCount));
    s_.fitTextToWidget(&pageLabel);

    if (contractOffers.empty()) {
        // With no offers nothing gets selected below, so no change event would replace the
        // previous offer's deal panels; they have to be hidden here.
        for (const char* p : {"Panel_Contract_Buy", "Panel_Contract_Sell", "Panel_Contract_PurchaseBuy",
                              "Panel_Contract_Sell_Purchase"})
            need(sh, p).hide();
        if (company == 0) need(sh, "Panel_Contract_Specs_NoComponents").show();
    } else {
        list.selectItem(1);
    }
    // Moves on only while the leading entry of the company combo is chosen, since selectedCompany
    // gives -1 there. The announcement changes the step to 17007, so later listings do not repeat
    // it.
    if (purchase && s_.settings().tutorials && screen_.tutorialStep() == 17006 && company == -1)
        announceTutorialStep(17007, "TA_Outsourcing-8.ogg");
}

// Moves one page and stays within 1 and contractOffersPageCount, so pressing left on page 1 draws
// page 1 again. Names other than the right button's count as left.
void DesignTradingWindow::pageContractModelList(const std::string& button) {
    if (button == "Button_Contract_OutsourceParts_PageRight")
        contractOffersPage = std::min(contractOffersPage + 1, contractOffersPageCount);
    else
        contractOffersPage = std::max(contractOffersPage - 1, 1);
    // Tells fillContractModelList to keep the stored offers. Without the flag it would query again
    // and set the page back to 1, and paging would never get anywhere. It is reset at once so that
    // the next filter change does query.
    contractOffersPaging = true;
    fillContractModelList();
    contractOffersPaging = false;
}

// Writes the converted value of one box of a unit pair into the other. The search stops at the
// first pair that holds the box; a name found in no pair changes nothing.
void DesignTradingWindow::convertContractFilterUnits(const std::string& box) {
    // The partner's own change arrives here too: it must not convert back.
    if (converting_) return;
    for (const UnitPair& p : kUnitPairs) {
        const bool fromStored = box == p.stored;
        if (!fromStored && box != p.other) continue;
        gui::Sheet& sh = sheet();
        auto& changed = need<gui::TextBox>(sh, box);
        auto& partner = need<gui::TextBox>(sh, fromStored ? p.other : p.stored);
        converting_ = true;
        partner.setEnabled(false);
        const std::string text = changed.getText();
        const std::int64_t typed = leadingWholeNumber(text);
        // The cast below cuts off the fraction, so adding 0.5 first rounds to the nearest whole
        // number. With a factor of 2.54, typing 11 gives 27.94 + 0.5 = 28.44 and so 28, where the
        // plain cut would give 27.
        const double converted = static_cast<double>(typed) * (fromStored ? p.toOther : p.toStored) + (p.halfUp ? 0.5 : 0);
        const std::int64_t whole = static_cast<std::int64_t>(converted);
        partner.setText(std::to_string(whole));
        // For pairs with clearZero, a result of 0 or an emptied box leaves the partner blank
        // instead of showing 0. fillContractModelList takes a blank filter box as no condition.
        if (p.clearZero && (whole == 0 || text.empty())) partner.setText(std::string());
        partner.setEnabled(true);
        converting_ = false;
        return;
    }
}

// Opens the same window in its manage view, on the first kind that has a contract. If there is
// none, an error is shown and the method ends before any panel is touched.
void DesignTradingWindow::openManageView(const std::string& source) {
    gui::Sheet& sh = sheet();
    screen_.initWindowGroup(2);
    screen_.initWindowGroup(4);
    // Only the menu's own button toggles the menu; the switch button sits in the window and leaves
    // it alone.
    if (source == "Button_Contract_Manage") screen_.openLicenseContracts(source);
    int kind = -1;
    // The loop ends as soon as kind is set: if kinds 0 and 1 are empty and 2 is not, the view
    // opens on 2 and kind 3 is never asked.
    for (int k = 0; k < 4 && kind < 0; ++k) {
        std::list<int> ids;
        std::list<std::string> names;
        data_.getOutsourcedComponentLists(0, k, ids, names);
        if (!ids.empty()) kind = k;
    }
    if (kind < 0) {
        screen_.showError(s_.getWord(13846), true);
        return;
    }
    // The selection's change event fills the contract list, so no direct call to fillManageList is
    // needed.
    need<gui::ComboBox>(sh, "Combo_Contract_Manage_Type").selectItem(kind);
    need(sh, "Panel_Contract_Manage").show();
    // The manage panel shares the window with the offer view, so the panels of all families are
    // hidden, whichever was open before.
    for (const Family& f : kFamilies) {
        need(sh, f.filterPanel).hide();
        need(sh, f.detailsPanel).hide();
    }
    need(sh, "Panel_Contract_Specs_NoComponents").hide();
    for (const char* m : kDealMarqueCombos) need(sh, m).hide();
    showWindow(need(sh, kWindow), !s_.customLayouts().rnd);
}

// Lists the contracts of the chosen kind. The visible list holds the names and a hidden combo
// holds the design ids at the same positions, so both must be cleared and filled together.
void DesignTradingWindow::fillManageList() {
    gui::Sheet& sh = sheet();
    gui::List& list = need<gui::List>(sh, "List_Contract_Manage_Models");
    gui::ComboBox& ids = need<gui::ComboBox>(sh, "Combo_Contract_Hidden_ManageIDs");
    list.clearItems();
    ids.clearItems();
    std::list<int> designIds;
    std::list<std::string> names;
    data_.getOutsourcedComponentLists(0, comboIndex(sh, "Combo_Contract_Manage_Type"), designIds, names);
    const bool found = !designIds.empty();
    list.setVisible(found);
    need(sh, "Panel_Contract_Manage_CurrentContracts").setVisible(found);
    gui::Widget& none = need(sh, "Label_Contract_Filer_Manage_NoContracts");
    none.setVisible(!found);
    if (!found) {
        setText(s_, none, s_.getWord(13847));
        return;
    }
    const std::string font = s_.getFontName(1, 12);
    // The id is kept as text in the hidden combo; showManagedContract and orderMoreOrTerminate
    // turn it back into a number.
    for (int id : designIds) ids.createTextItem(std::to_string(id), font, gui::ColourValue::White);
    for (const std::string& name : names)
        if (gui::ListTextItem* item = list.createTextItem({gui::TextSegment(font, gui::ColourValue::White, name)}))
            item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    fitListScrollBars(&list, 22);
    // This list has no header, so row 0 is the first contract. Selecting it leads to
    // showManagedContract.
    list.selectItem(0);
}

void DesignTradingWindow::showManagedContract() {
    gui::Sheet& sh = sheet();
    const int i = listIndex(sh, "List_Contract_Manage_Models");
    // The change event can also come when the selection has been cleared, as orderMoreOrTerminate
    // does before selecting again; there is no contract to show then.
    if (i < 0) return;
    need<gui::TextUser>(sh, "TextBox_Contract_Manage_OrderMore").setText("0");
    const int kind = comboIndex(sh, "Combo_Contract_Manage_Type");
    gui::ComboBox& ids = need<gui::ComboBox>(sh, "Combo_Contract_Hidden_ManageIDs");
    // Keeps the hidden combo on the row being shown. orderMoreOrTerminate reads the id from it
    // without looking at the row again, so skipping this step would order for or end a different
    // contract.
    ids.selectItem(i);
    const int id = static_cast<int>(leadingSignedWholeNumber(ids.getText()));
    std::string supplier;
    int ordered = 0, shipped = 0, price = 0, perMonth = 0;
    std::int64_t stock = 0;
    bool ending = false, gone = false;
    data_.getOutsourcedContractInfo(kind, id, supplier, ordered, shipped, stock, price, ending, gone, perMonth);
    // Emptied together with the order box's reset to 0, so that the monthly figure worked out for
    // the previous contract does not stay beside the new one.
    need<gui::TextUser>(sh, "Label_Contract_OrderMorePerMonth").setText(std::string());
    auto grouped = [](std::int64_t v) { return addThousandsSeparators(std::to_string(v)); };
    const std::pair<const char*, std::string> labels[] = {
        {"Label_Contract_Manage_Name",
         formatPattern(s_.getWord(12419), 12419, need<gui::List>(sh, "List_Contract_Manage_Models").getItem(i)->getText())},
        {"Label_Contract_Manage_Source", s_.getWord(1820) + ": " + supplier},
        {"Label_Contract_Manage_Ordered", formatPattern(s_.getWord(12417), 12417, grouped(ordered))},
        {"Label_Contract_Manage_OrderedPerMonth", formatPattern(s_.getWord(12418), 12418, grouped(perMonth))},
        {"Label_Contract_Manage_UnitsShipped", formatPattern(s_.getWord(12416), 12416, grouped(shipped))},
        {"Label_Contract_Manage_CurrentInventory", formatPattern(s_.getWord(12415), 12415, grouped(stock))},
        {"Label_Contract_Manage_UnitCosts", formatPattern(s_.getWord(12414), 12414, std::to_string(price))},
        {"Label_Contract_Manage_OrderMore", s_.getWord(12413)},
        {"Label_Contract_Manage_Status", s_.getWord(ending ? 12409 : 12410)},
    };
    for (const auto& [label, text] : labels) setText(s_, need(sh, label), text);
    // Once the supplier is gone no more can be ordered, so the order controls give way to the
    // notice that names the supplier.
    for (const char* w : {"Label_Contract_Manage_OrderMore", "TextBox_Contract_Manage_OrderMore",
                          "Button_Contract_Manage_OrderMore"})
        need(sh, w).setVisible(!gone);
    gui::Widget& dead = need(sh, "Label_Contract_Manage_DeadCompany");
    dead.setVisible(gone);
    if (gone) setText(s_, dead, formatPattern(s_.getWord(12396), 12396, supplier));
    // The two buttons take turns: a running contract offers termination, an ending one offers the
    // explanation of its status instead.
    need(sh, "Button_Contract_Manage_TerminateContract").setVisible(!ending);
    need(sh, "Button_Contract_Manage_Status_Info").setVisible(ending);
    s_.fitTextToWidget(&need(sh, kWindow));
}

// Acts on the contract shown in the manage view: true orders the typed amount, false terminates.
// Both need a selected row; without one only the error sound is played.
void DesignTradingWindow::orderMoreOrTerminate(bool order) {
    gui::Sheet& sh = sheet();
    gui::List& list = need<gui::List>(sh, "List_Contract_Manage_Models");
    const int i = listIndex(sh, "List_Contract_Manage_Models");
    if (i < 0) {
        s_.playSound("Error");
        return;
    }
    const int kind = comboIndex(sh, "Combo_Contract_Manage_Type");
    const int id = static_cast<int>(leadingSignedWholeNumber(need<gui::ComboBox>(sh, "Combo_Contract_Hidden_ManageIDs").getText()));
    // A change the store refuses shows as the contract's facts read again, unchanged.
    if (order) {
        // The digits before a point count: "1.5" orders 1.
        const std::int64_t amount = leadingSignedWholeNumber(need<gui::TextUser>(sh, "TextBox_Contract_Manage_OrderMore").getText());
        data_.orderMoreOutsourcedUnits(kind, id, static_cast<int>(amount));
    } else {
        data_.terminateOutsourcedContract(kind, id);
    }
    // Selecting the same row again after clearing makes it count as a new choice, so
    // showManagedContract reads the changed contract and resets the order box to 0.
    list.clearSelection();
    list.selectItem(i);
}

// Adds this screen's widgets to the given collection and leaves its earlier entries in place. The
// menu's buttons and panel are listed apart from the window's widgets, which carry kWindow as
// their first field.
void appendDesignTradingWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* b : kMenuButtons) widgets.push_back({"", b});
    widgets.push_back({"", "Button_Contract_Manage"});
    widgets.push_back({"", "ContractPanel"});
    for (const char* n : kAllWindowWidgets) widgets.push_back({kWindow, n});
}

}  // namespace studio
