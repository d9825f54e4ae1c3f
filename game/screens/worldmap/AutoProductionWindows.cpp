/*
 * Drives two twin windows, one for a single factory and one for a district's factories, through
 * one set of methods whose district flag picks the widget names and the AutoProductionChoice to
 * work on. The open methods load the stored limits into that choice and the check boxes, then fill
 * both lists from it. Adding, removing, clearing and paging change the choice and redraw the
 * lists, so the choice, not the widgets, says which designs are limited. The two check boxes work
 * the other way: apply reads them from the sheet and hands them on with the choice's models. bind
 * has to run before the buttons do anything.
 */
#include "screens/worldmap/AutoProductionWindows.h"

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/WorldMapScreen.h"

namespace worldmap {

using common::guiGuarded;
using common::need;
using common::setText;
using production::AutoProductionChoice;

// The two tables below fill this struct by position, so a new field needs its name at the same
// place in both. Two swapped entries would still compile and send clicks or texts to the wrong
// widget.
struct AutoProductionWindows::Names {
    const char *window, *header, *info, *marqueBox, *marqueLabel, *marqueRestricted, *regionBox, *regionLabel,
        *availableCaption, *available, *pageLeft, *pageLabel, *pageRight, *add, *remove, *limitedCaption, *limited,
        *clear, *apply;
};

// Both tables are function statics, built on the first call for either window and alive until the
// program ends, so a caller may keep the returned reference and its pointers.
const AutoProductionWindows::Names& AutoProductionWindows::names(bool district) {
    static const Names city{"Win_FactoryAutoProduction",
                            "Label_FactoryAutoProduction_Header",
                            "Label_FactoryAutoProduction_Info",
                            "CheckBox_FactoryAutoProduction_MarqueLimit",
                            "Label_FactoryAutoProduction_MarqueLimit",
                            "Label_FactoryAutoProduction_MarqueRestricted",
                            "CheckBox_FactoryAutoProduction_RegionalLimit",
                            "Label_FactoryAutoProduction_RegionalLimit",
                            "Label_FactoryAutoProduction_AvalableVehicles",
                            "List_FactoryAutoProduction_AvalableVehicles",
                            "Button_FactoryAutoProduction_Avalable_PageLeft",
                            "Label_FactoryAutoProduction_Avalable_Page",
                            "Button_FactoryAutoProduction_Avalable_PageRight",
                            "Button_FactoryAutoProduction_Add",
                            "Button_FactoryAutoProduction_Remove",
                            "Label_FactoryAutoProduction_LimitedTo",
                            "List_FactoryAutoProduction_LimitedTo",
                            "Button_FactoryAutoProduction_Clear",
                            "Button_FactoryAutoProduction_Apply"};
    // The district names can't be made by adding a suffix to the city's: the paging widgets carry
    // "_District" before their last part, as in "Avalable_District_PageLeft". The spelling is part
    // of the lookup key and has to stay as the sheet has it.
    static const Names twin{"Win_FactoryAutoProduction_District",
                            "Label_FactoryAutoProduction_Header_District",
                            "Label_FactoryAutoProduction_Info_District",
                            "CheckBox_FactoryAutoProduction_MarqueLimit_District",
                            "Label_FactoryAutoProduction_MarqueLimit_District",
                            "Label_FactoryAutoProduction_MarqueRestricted_District",
                            "CheckBox_FactoryAutoProduction_RegionalLimit_District",
                            "Label_FactoryAutoProduction_RegionalLimit_District",
                            "Label_FactoryAutoProduction_AvalableVehicles_District",
                            "List_FactoryAutoProduction_AvalableVehicles_District",
                            "Button_FactoryAutoProduction_Avalable_District_PageLeft",
                            "Label_FactoryAutoProduction_Avalable_District_Page",
                            "Button_FactoryAutoProduction_Avalable_District_PageRight",
                            "Button_FactoryAutoProduction_Add_District",
                            "Button_FactoryAutoProduction_Remove_District",
                            "Label_FactoryAutoProduction_LimitedTo_District",
                            "List_FactoryAutoProduction_LimitedTo_District",
                            "Button_FactoryAutoProduction_Clear_District",
                            "Button_FactoryAutoProduction_Apply_District"};
    return district ? twin : city;
}

namespace {

const char* const kDifference = "Label_FactoryAutoProduction_DistrictDifference";
// Rows shorter than this fit the lists: their sideways scroll bar stays hidden.
constexpr size_t kRowsFitBelow = 45;

// The scroll bars of a design list after it was filled: the vertical button for nine
// visible rows of total, the sideways bar hidden for short rows. The city's offered designs
// hide it first and then show it where a row is still wider than the list; the other lists
// hide it last.
void sizeScrollBars(gui::List& list, size_t longest, size_t total, bool hideFirst = false) {
    // A longest row of 44 hides the sideways bar, one of 45 leaves it to fitListScrollBars. A list
    // without such a bar makes this false, which spares the two hide calls below a null pointer.
    const bool hide = longest < kRowsFitBelow && list.getHScrollBar();
    if (hide && hideFirst) list.getHScrollBar()->hide();
    fitListScrollBars(&list, 9, static_cast<float>(total));
    if (hide && !hideFirst) list.getHScrollBar()->hide();
}

}  // namespace

AutoProductionWindows::AutoProductionWindows(WorldMapScreen& screen) : m_(screen) {}

// Connects both windows in one pass; each handler keeps its district flag by value and looks its
// widgets up when it runs. The handlers also hold this object's address, so it has to live as long
// as they can fire. Nothing here checks for an earlier call, and a second one would add the
// handlers again.
void AutoProductionWindows::bind() {
    gui::Sheet& sh = *m_.sheet_;
    for (bool district : {false, true}) {
        const Names& n = names(district);
        auto click = [&](const char* name, std::function<void()> f) {
            guiGuarded([&] {
                need(sh, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [f](const gui::EventArgs&) { f(); });
            });
        };
        click(n.add, [this, district] { add(district); });
        click(n.remove, [this, district] { remove(district); });
        click(n.clear, [this, district] { clear(district); });
        click(n.apply, [this, district] { apply(district); });
        click(n.pageLeft, [this, district] { turnPage(district, -1); });
        click(n.pageRight, [this, district] { turnPage(district, 1); });
        guiGuarded([&] {
            need(sh, n.marqueBox).addKindEventHandler(gui::KIND_EVENT_CHANGED, [this, district](const gui::EventArgs&) {
                // The flag is tested when the event arrives, not when the handler is added. The
                // open methods set it around setChecked and call marqueChanged themselves once the
                // lists are filled.
                if (!settingBoxes_) marqueChanged(district);
            });
        });
    }
}

// Runs at each opening, which also puts back the plain marque label after openDistrict replaced it
// with the text for a marque value of -2. The restricted note is left to the callers, because the
// city's names the factory's owner and the district's is a fixed text.
void AutoProductionWindows::setCaptions(bool district) {
    ScreenServices& s = m_.s_;
    gui::Sheet& sh = *m_.sheet_;
    const Names& n = names(district);
    // The header and the note keep their size whatever the player's font offset.
    need<gui::TextUser>(sh, n.header).setText(s.getWord(5016), s.getFontName(1, 14, true), gui::ColourValue::White);
    need<gui::TextUser>(sh, n.info).setText(s.getWord(5017), s.getFontName(1, 12, true), gui::ColourValue::White);
    setText(s, need(sh, n.marqueLabel), s.getWord(5019));
    setText(s, need(sh, n.regionLabel), s.getWord(2982));
    setText(s, need(sh, n.availableCaption), s.getWord(5022));
    setText(s, need(sh, n.limitedCaption), s.getWord(5023));
    setText(s, need(sh, n.clear), s.getWord(5021));
    setText(s, need(sh, n.apply), s.getWord(588));
}

// Loads one factory's limits and shows them. The owner's name in the restricted note comes from
// the map's picked city, not from factoryId, so the two have to belong together when this is
// called.
void AutoProductionWindows::openCity(int factoryId) {
    guiGuarded([&] {
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        gui::Sheet& sh = *m_.sheet_;
        const Names& n = names(false);
        // The window takes the factory window's panels' place.
        m_.hidePanelGroup(0);
        // Kept for apply, which runs on a later click and has no other way to know the factory.
        cityFactory_ = factoryId;
        setCaptions(false);
        setText(s, need(sh, n.marqueRestricted), s.formatWord(5018, m_.facilityOwnerName(true)));
        int marque = 0, region = 0;
        // marque and region are filled by this call through references, so the check boxes can't
        // be set before it. The list is moved into the choice just below and must not be read from
        // here afterwards.
        std::vector<CarInfoStruct> limits = d.getFactoryModelLimitsForEditing(factoryId, marque, region);
        const auto designs = d.listALLCars(0, true, DesignListOrder::Newest);
        city_.reset({designs.begin(), designs.end()}, std::move(limits));
        settingBoxes_ = true;
        need<gui::CheckBox>(sh, n.marqueBox).setChecked(marque != 0);
        need<gui::CheckBox>(sh, n.regionBox).setChecked(region != 0);
        settingBoxes_ = false;
        s.pumpWindowMessage();
        fillAvailable(false);
        s.pumpWindowMessage();
        fillLimited(false);
        // Needed even though the boxes were just set: their change events were muted, so without
        // this call the widgets would keep the visibility of the previous opening.
        marqueChanged(false);
        // Shown in the middle whatever the layout, over the factory window it replaces.
        auto& w = need<gui::Window>(sh, n.window);
        common::showWindow(w);
        s.fitTextToWidget(&w);
    });
}

// Loads what the given factories have in common. Beyond on and off the marque value can be -2,
// which leaves the box unchecked and swaps its label for another text.
void AutoProductionWindows::openDistrict(const std::vector<int>& factoryIds) {
    guiGuarded([&] {
        ScreenServices& s = m_.s_;
        GameData& d = m_.data_;
        gui::Sheet& sh = *m_.sheet_;
        const Names& n = names(true);
        m_.hidePanelGroup(2);
        // A copy of the ids as they are at opening: apply writes to these factories even if the
        // caller's list changes while the window is open.
        districtFactories_ = factoryIds;
        setCaptions(true);
        setText(s, need(sh, n.marqueRestricted), s.getWord(5024));
        int marque = -1, region = 0;
        // An empty shared list is either no model limit anywhere or model lists that differ:
        // only the second is said to differ.
        std::vector<CarInfoStruct> shared =
            d.getFactoryModelLimitsForEditing(factoryIds, marque, region, &districtModelsDiffer_);
        if (marque == -2) {
            auto& label = need(sh, n.marqueLabel);
            dynamic_cast<gui::TextUser&>(label).setText(s.getWord(5026), s.getFontName(1, 10, true),
                                                        gui::ColourValue::White);
            s.fitTextToWidget(&label);
        }
        const auto designs = d.listALLCars(0, true, DesignListOrder::Newest);
        district_.reset({designs.begin(), designs.end()}, std::move(shared));
        settingBoxes_ = true;
        need<gui::CheckBox>(sh, n.marqueBox).setChecked(marque == 1);
        need<gui::CheckBox>(sh, n.regionBox).setChecked(region != 0);
        settingBoxes_ = false;
        s.pumpWindowMessage();
        fillAvailable(true);
        fillLimited(true);
        marqueChanged(true);
        // The shared list, or the note where there is none; under a marque limit neither, as
        // Apply stores no models then.
        if (marque != 1) showDistrictLimits();
        auto& w = need<gui::Window>(sh, n.window);
        common::showWindow(w);
        s.fitTextToWidget(&w);
    });
}

// Redraws the choice's current page, the page label included. The row order is that of
// pageDesigns(), and add relies on it when it passes a row's index back to the choice.
void AutoProductionWindows::fillAvailable(bool district) {
    ScreenServices& s = m_.s_;
    const Names& n = names(district);
    AutoProductionChoice& c = choice(district);
    auto& list = need<gui::List>(*m_.sheet_, n.available);
    list.clearItems();
    if (!district) s.pumpWindowMessage();
    const size_t longest = common::addMonospaceRows(s, list, AutoProductionChoice::rowTexts(c.pageDesigns()));
    s.pumpWindowMessage();
    sizeScrollBars(list, longest, district ? list.getNumberOfItems() : c.designs().size(), !district);
    common::setFittedText(s, need(*m_.sheet_, n.pageLabel), s.formatWord(13812, c.page(), c.pageCount()));
}

void AutoProductionWindows::fillLimited(bool district) {
    ScreenServices& s = m_.s_;
    auto& list = need<gui::List>(*m_.sheet_, names(district).limited);
    list.clearItems();
    const std::vector<CarInfoStruct>& limits = choice(district).limits();
    // Not const, because the placeholder row of an empty city list replaces it; the sideways bar
    // is then judged by that text's length instead of by no rows at all.
    size_t longest = common::addMonospaceRows(s, list, AutoProductionChoice::rowTexts(limits));
    s.pumpWindowMessage();
    // The city's empty list says what no limit means; the district's stays empty.
    if (!district && limits.empty()) longest = common::addMonospaceRows(s, list, {s.getWord(3590)});
    sizeScrollBars(list, longest, list.getNumberOfItems());
}

// Shows either the list or the note, never both. With no shared limits the note reads word 5025
// when the factories' model lists differ and word 31465 when none of them has a limit.
void AutoProductionWindows::showDistrictLimits() {
    ScreenServices& s = m_.s_;
    gui::Sheet& sh = *m_.sheet_;
    const bool none = district_.limits().empty();
    need(sh, names(true).limited).setVisible(!none);
    need(sh, kDifference).setVisible(none);
    if (none) setText(s, need(sh, kDifference), s.getWord(districtModelsDiffer_ ? 5025 : 31465));
}

// Sets visibility from the marque box alone and leaves the choice untouched, so designs moved
// before the box was ticked are still there when it is cleared again.
void AutoProductionWindows::marqueChanged(bool district) {
    guiGuarded([&] {
        gui::Sheet& sh = *m_.sheet_;
        const Names& n = names(district);
        // The model lists do not apply while the factory keeps to its marque.
        const bool byMarque = need<gui::CheckBox>(sh, n.marqueBox).getChecked();
        for (const char* w : {n.add, n.remove, n.clear, n.availableCaption, n.limitedCaption, n.available, n.limited})
            need(sh, w).setVisible(!byMarque);
        if (!district) {
            for (const char* w : {n.pageLabel, n.pageLeft, n.pageRight}) need(sh, w).setVisible(!byMarque);
        } else if (byMarque) {
            // The note is hidden here but not brought back: when the box is cleared, the loop
            // above shows the list itself, even an empty one. Only showDistrictLimits puts the
            // note up.
            need(sh, kDifference).hide();
        }
    });
}

void AutoProductionWindows::add(bool district) {
    guiGuarded([&] {
        auto selection = need<gui::List>(*m_.sheet_, names(district).available).getSelection();
        if (selection.empty()) return m_.s_.playSound("Error");
        // The index counts rows of the page on show, so the choice's page and the drawn list must
        // agree; redrawing after each change keeps them so.
        choice(district).add(selection.front()->getIndex());
        fillAvailable(district);
        fillLimited(district);
        // The district's list comes back in place of its note.
        if (district && !need(*m_.sheet_, names(true).limited).getVisible()) {
            need(*m_.sheet_, names(true).limited).show();
            need(*m_.sheet_, kDifference).hide();
        }
    });
}

// The limited list is not paged, so the row index stands for a place in the whole list. Both lists
// are redrawn, since a design taken out here may turn up among the available ones.
void AutoProductionWindows::remove(bool district) {
    guiGuarded([&] {
        auto selection = need<gui::List>(*m_.sheet_, names(district).limited).getSelection();
        if (selection.empty()) return m_.s_.playSound("Error");
        // The row of an empty city list stands for no design: nothing moves.
        choice(district).remove(selection.front()->getIndex());
        fillAvailable(district);
        fillLimited(district);
    });
}

// Starts the choice again from a fresh reading of the designs. The check boxes keep their state,
// and the stored limits stay as they were until apply runs.
void AutoProductionWindows::clear(bool district) {
    guiGuarded([&] {
        const auto designs = m_.data_.listALLCars(0, true, DesignListOrder::Newest);
        AutoProductionChoice& c = choice(district);
        c.clear({designs.begin(), designs.end()});
        if (!district) c.setPage(1);
        else m_.s_.pumpWindowMessage();
        fillAvailable(district);
        fillLimited(district);
    });
}

// The one method here that writes limits. It takes the switches from the boxes and the models from
// the choice, and leaves the window open whether the store accepts them or not.
void AutoProductionWindows::apply(bool district) {
    guiGuarded([&] {
        ScreenServices& s = m_.s_;
        gui::Sheet& sh = *m_.sheet_;
        const Names& n = names(district);
        const int region = need<gui::CheckBox>(sh, n.regionBox).getChecked() ? 1 : 0;
        const bool byMarque = need<gui::CheckBox>(sh, n.marqueBox).getChecked();
        // A single factory is wrapped in a list of one, so that city and district go through the
        // same store call and the same error path.
        const std::vector<int> factories = district ? districtFactories_ : std::vector<int>{cityFactory_};
        // A district without factories has nothing to store.
        if (factories.empty()) return s.playSound("Success");
        // Each factory of the district takes the limits on its own; a refusal is told, never
        // passed off as stored.
        if (!production::storeAutoProductionLimits(m_.data_, factories, byMarque ? 1 : 0, region,
                                                   choice(district).modelList(byMarque))) {
            m_.errorWindow(s.getWord(27055));
            s.playSound("Error");
            return;
        }
        s.playSound("Success");
    });
}

// A step is -1 or 1, and keeping the page in range is left to the choice's turn. The limited list
// is not redrawn, as paging doesn't change it.
void AutoProductionWindows::turnPage(bool district, int step) {
    guiGuarded([&] {
        choice(district).turn(step);
        fillAvailable(district);
    });
}

}  // namespace worldmap
