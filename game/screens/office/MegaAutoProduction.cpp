// The automatic production panel of the Mega Manager's factory page: which of the player's
// designs the month's automatic production may build in a factory, or in every finished
// factory of a country or district, by marque or by a list of models, and whether it keeps
// to the factory's region. Nothing is stored before Apply.
#include "app/GuiTextFitting.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaContracts.h"
#include "screens/office/MegaManager.h"
#include "screens/office/MegaManagerRules.h"

namespace office {

using common::need;

namespace {

// The spelling is that of the widget in the sheet. Widgets are looked up by this text, so
// correcting it here alone would break the lookup.
const char* const kAvailable = "List_FactoryAutoProduction_AvalableVehicles";
const char* const kLimited = "List_FactoryAutoProduction_LimitedTo";
// Serves both to find the box and, in autoControl, to recognise its event by name.
const char* const kMarque = "CheckBox_FactoryAutoProduction_MarqueLimit";
// Hidden while the factory keeps to its marque: the model list does not apply then.
const char* const kModelWidgets[] = {"Button_FactoryAutoProduction_Add", "Button_FactoryAutoProduction_Remove",
                                     "Button_FactoryAutoProduction_Clear", "Label_FactoryAutoProduction_AvalableVehicles",
                                     "Label_FactoryAutoProduction_LimitedTo", kAvailable, kLimited,
                                     "Label_FactoryAutoProduction_DistrictDifference",
                                     "Label_FactoryAutoProduction_Avalable_Page",
                                     "Button_FactoryAutoProduction_Avalable_PageLeft",
                                     "Button_FactoryAutoProduction_Avalable_PageRight",
                                     "Button_FactoryAutoProduction_ModelRestriction_Help"};

using production::AutoProductionChoice;

}  // namespace

// Asked of the manager each time rather than stored, so filling the panel and applying it both
// follow the mode that holds at that moment.
bool MegaContracts::districtScope() { return manager_.districtMode(); }

// Lists the factories the panel speaks for: all of the district in district mode, otherwise the
// one in the current city. A negative city means none is chosen and gives an empty list, which
// callers must expect.
std::vector<int> MegaContracts::scopeFactories() {
    std::vector<int> ids;
    if (districtScope()) {
        for (const auto& [factory, city] : manager_.districtFactories()) ids.push_back(factory);
    } else if (manager_.currentCity() >= 0) {
        ids.push_back(data_.factoryId(manager_.currentCity()));
    }
    return ids;
}

void MegaContracts::fillAutoProduction() {
    common::guiGuarded([&] {
        auto set = [&](const char* name, const std::string& text, int size = 12) {
            common::setText(s_, need(sheet_, name), text, size);
        };
        // The header, the explanation and the district's marque notice keep their fixed sizes.
        auto fixed = [&](const char* name, const std::string& text, int size) {
            need<gui::TextUser>(sheet_, name).setText(text, s_.getFontName(1, size, true), gui::ColourValue::White);
        };
        fixed("Label_FactoryAutoProduction_Header", s_.getWord(5016), 14);
        fixed("Label_FactoryAutoProduction_Info", s_.getWord(5017), 12);
        set("Label_FactoryAutoProduction_MarqueLimit", s_.getWord(5019));
        set("Label_FactoryAutoProduction_RegionLimit", s_.getWord(2982));
        set("Label_FactoryAutoProduction_AvalableVehicles", s_.getWord(5022));
        set("Label_FactoryAutoProduction_LimitedTo", s_.getWord(5023));
        set("Button_FactoryAutoProduction_Clear", s_.getWord(5021));
        set("Button_FactoryAutoProduction_Apply", s_.getWord(588));
        // While quiet_ is set event() returns at once, so nothing that clearing the lists raises
        // is taken for a choice by the player.
        quiet_ = true;
        need<gui::List>(sheet_, kAvailable).clearItems();
        need<gui::List>(sheet_, kLimited).clearItems();
        quiet_ = false;
        auto& marqueBox = need<gui::CheckBox>(sheet_, kMarque);
        auto& regionBox = need<gui::CheckBox>(sheet_, "CheckBox_FactoryAutoProduction_RegionLimit");
        // Both stay 0 when there is no factory to ask, which leaves the two boxes unchecked and
        // the limits empty.
        int marque = 0, region = 0;
        std::vector<CarInfoStruct> limited;
        if (districtScope()) {
            set("Label_FactoryAutoProduction_MarqueRestricted", s_.getWord(5024));
            limited = data_.limits(scopeFactories(), marque, region);
            // In a district only the value 1 checks the box, whereas a single factory checks it
            // for any value but 0. A district's -2 therefore leaves it unchecked.
            marqueBox.setChecked(marque == 1);
            // Replaces the label text set further up, so it has to run after that call. It uses
            // the smaller size 10.
            if (marque == -2) fixed("Label_FactoryAutoProduction_MarqueLimit", s_.getWord(5026), 10);
        } else {
            set("Label_FactoryAutoProduction_MarqueRestricted",
                s_.formatWord(5018, data_.factoryCreator(manager_.currentCity())));
            const std::vector<int> ids = scopeFactories();
            // front() needs at least one element, hence the test: without a chosen city the list
            // is empty.
            if (!ids.empty()) limited = data_.limits(ids.front(), marque, region);
            need(sheet_, "Label_FactoryAutoProduction_DistrictDifference").hide();
            marqueBox.setChecked(marque != 0);
        }
        regionBox.setChecked(region != 0);
        // The lists are drawn from choice_, so it takes over the designs and the stored limits
        // before refreshAutoLists runs.
        choice_.reset(data_.playerDesigns(), limited);
        // Whatever raised the box's change event, the model widgets follow the box; factories
        // of a district whose model lists differ show why their list is empty instead.
        marqueChanged();
        // Corrects what marqueChanged just did, so it must come after it. With no common limits
        // the limited list and its label are hidden and the difference label appears; with limits
        // it is the other way round. When marque is 1 all of these are already hidden and stay so.
        if (districtScope() && marque != 1) {
            const bool models = !choice_.limits().empty();
            need(sheet_, kLimited).setVisible(models);
            need(sheet_, "Label_FactoryAutoProduction_LimitedTo").setVisible(models);
            need(sheet_, "Label_FactoryAutoProduction_DistrictDifference").setVisible(!models);
            if (!models) set("Label_FactoryAutoProduction_DistrictDifference", s_.getWord(5025));
        }
        refreshAutoLists();
        // Fitting comes last, when the texts above are in place.
        s_.fitTextToWidget(&need(sheet_, "Window_MegaManager"));
    });
}

void MegaContracts::fillAvailablePage() {
    s_.pumpWindowMessage();
    auto& list = need<gui::List>(sheet_, kAvailable);
    quiet_ = true;
    list.clearItems();
    quiet_ = false;
    // Only the current page goes into the list. The length of its longest row comes back and
    // decides in sizeAutoList whether the list can scroll sideways.
    const size_t longest = common::addMonospaceRows(s_, list, AutoProductionChoice::rowTexts(choice_.pageDesigns()));
    common::setFittedText(s_, need(sheet_, "Label_FactoryAutoProduction_Avalable_Page"),
                        s_.formatWord(13812, choice_.page(), choice_.pageCount()));
    sizeAutoList(kAvailable, choice_.designs().size(), longest);
}

// Rows shorter than 45 characters never scroll sideways; the button is sized for 9 rows.
void MegaContracts::sizeAutoList(const char* name, size_t entries, size_t longest) {
    auto& list = need<gui::List>(sheet_, name);
    // A longest row of 44 characters hides the horizontal bar, one of 45 goes on to sizeBars. The
    // early return matters, as sizeBars fits both bars and would take up the hidden one again.
    if (longest < 45) {
        if (list.getHScrollBar()) list.getHScrollBar()->hide();
        setScrollButtonSize(list.getVScrollBar(), 9, static_cast<float>(entries));
        return;
    }
    sizeBars(name, 9, entries);
}

void MegaContracts::fillLimitedList() {
    auto& list = need<gui::List>(sheet_, kLimited);
    quiet_ = true;
    list.clearItems();
    quiet_ = false;
    size_t longest = common::addMonospaceRows(s_, list, AutoProductionChoice::rowTexts(choice_.limits()));
    s_.pumpWindowMessage();
    // An empty selection shows one row of text that stands for no model. choice_.limits() stays
    // empty, so the bars are still sized for 0 entries.
    if (choice_.limits().empty()) longest = common::addMonospaceRows(s_, list, {s_.getWord(3590)});
    sizeAutoList(kLimited, choice_.limits().size(), longest);
}

// Adding, removing and clearing can change both sides, so both lists are drawn again from choice_.
// Turning a page redraws only the available ones.
void MegaContracts::refreshAutoLists() {
    fillAvailablePage();
    fillLimitedList();
}

void MegaContracts::marqueChanged() {
    const bool byMarque = need<gui::CheckBox>(sheet_, kMarque).getChecked();
    for (const char* w : kModelWidgets) {
        // Unchecking the box must not bring up the district notice, since whether it applies
        // depends on the factories' lists and is decided in fillAutoProduction. Checking the box
        // hides it with the rest.
        if (!byMarque && std::string(w) == "Label_FactoryAutoProduction_DistrictDifference") continue;
        need(sheet_, w).setVisible(!byMarque);
    }
}

// Handles the events that event() passes on for this panel. Up to Apply they change only the
// widgets and choice_, so leaving the panel drops them.
void MegaContracts::autoControl(const std::string& w) {
    if (w == kMarque) return marqueChanged();
    if (w == "Button_FactoryAutoProduction_Avalable_PageRight" || w == "Button_FactoryAutoProduction_Avalable_PageLeft") {
        // Right turns by 1 and Left by -1; no page limit is checked here.
        choice_.turn(w.find("Right") != std::string::npos ? 1 : -1);
        return fillAvailablePage();
    }
    if (w == "Button_FactoryAutoProduction_Add") {
        auto selection = need<gui::List>(sheet_, kAvailable).getSelection();
        if (selection.empty()) return s_.playSound("Error");
        // The index is the row within the page on show, not within all designs: the third row
        // gives 2 on whichever page is open. The list must therefore match choice_.pageDesigns()
        // when this runs.
        choice_.add(selection.front()->getIndex());
        return refreshAutoLists();
    }
    if (w == "Button_FactoryAutoProduction_Remove") {
        auto selection = need<gui::List>(sheet_, kLimited).getSelection();
        if (selection.empty()) return s_.playSound("Error");
        choice_.remove(selection.front()->getIndex());
        return refreshAutoLists();
    }
    if (w == "Button_FactoryAutoProduction_Clear") {
        choice_.clear(data_.playerDesigns());
        return refreshAutoLists();
    }
    if (w == "Button_FactoryAutoProduction_Apply") {
        const int region = need<gui::CheckBox>(sheet_, "CheckBox_FactoryAutoProduction_RegionLimit").getChecked() ? 1 : 0;
        const bool byMarque = need<gui::CheckBox>(sheet_, kMarque).getChecked();
        const std::vector<int> factories = scopeFactories();
        // Without a chosen factory Apply ends with neither sound nor message.
        if (factories.empty()) return;
        // Each factory of a district takes the limits on its own; one that refuses is told.
        if (!data_.setLimits(factories, byMarque ? 1 : 0, region, choice_.modelList(byMarque))) return contractError(31016);
        s_.playSound("Success");
    }
}

}  // namespace office
