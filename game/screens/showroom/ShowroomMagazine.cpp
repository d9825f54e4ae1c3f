// The showroom's magazine windows: the model comparison (two designs of chosen marques and
// types side by side, the better figure of each compared pair marked) and the marque
// catalogue (every design of a marque page by page with its data sheet), and their paged
// lists. A chosen row leads back to its design by its place among the designs that pass the
// type filter; a row that leads to none shows nothing.
#include <fmt/format.h>

#include "app/GuiTextFitting.h"
#include "core/Units.h"
#include "core/WordFormat.h"
#include "data/core/GameData.h"
#include "data/design/EngineLayoutText.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/showroom/ShowroomScreen.h"

namespace showroom {

using common::need;

// Names the widgets behind one paged list together with its two settings. The type box is read by
// its text and the company box by the index of its chosen row, so the order of the company rows
// matters while that of the type rows does not.
struct ShowroomScreen::MagazineList {
    const char* list;
    const char* type;
    const char* company;
    const char* pageLabel;
    const char* next;
    const char* previous;
    bool catalogue;  // every marque that ever was and designs of every status
    float buttonStep;  // the list's scroll buttons' step
};

namespace {

using MagazineList = ShowroomScreen::MagazineList;

// The three lists below are told apart by address in pageOf, so they must be passed on by
// reference or pointer. A copy would match neither comparison list and would use the catalogue's
// page numbers.
const MagazineList kCompareTop{"List_Mag_Compare_Vehicles_Top", "Combo_Mag_Compare_Type_Top", "Combo_Mag_Compare_Company",
                               "Label_MagCompare_TopList_Page", "Button_MagCompare_Top_PageRight",
                               "Button_MagCompare_Top_PageLeft", false, 0.26666668f};
const MagazineList kCompareBottom{"List_Mag_Compare_Vehicles_Bottom", "Combo_Mag_Compare_TypeBottom",
                                  "Combo_Mag_Compare_CompanyBottom", "Label_MagCompare_BottomList_Page",
                                  "Button_MagCompare_Bottom_PageRight", "Button_MagCompare_Bottom_PageLeft", false, 0.7f};
const MagazineList kCatalogue{"List_MarqueCatalog_Vehicles", "Combo_MarqueCatalog_Type", "Combo_MarqueCatalog_Company",
                              "Label_MarqueCatalog_Page", "Button_MarqueCatalog_PageRight",
                              "Button_MarqueCatalog_PageLeft", true, 0.7f};

// How a figure is compared: not at all, the higher is better, the higher after cutting to
// whole numbers, or the lower.
enum class Better { None, Higher, HigherWhole, Lower };

// The name does double duty: it is the middle part of the label's widget name and the key that
// figure and fillMagazineColumn branch on. Renaming a field means changing it in all of these
// places.
struct MagazineField {
    const char* name;
    // Besides picking the winner in topWins, this decides whether the label is coloured, and
    // Higher also sends a field to the plain rating text unless it is HorsePower or TopSpeed.
    Better better;
};

// The data sheet's fields in the order they are filled.
const MagazineField kFields[] = {
    {"Performance", Better::Higher}, {"Drivability", Better::Higher}, {"Luxury", Better::Higher},
    {"Safety", Better::Higher},      {"Fuel", Better::Higher},        {"Power", Better::Higher},
    {"Cargo", Better::Higher},       {"Quality", Better::Higher},     {"Dependability", Better::Higher},
    {"Overall", Better::Higher},     {"HorsePower", Better::Higher},  {"FuelMilage", Better::HigherWhole},
    {"TopSpeed", Better::Higher},    {"Accelleration060", Better::Lower}, {"UnitCost", Better::Lower},
    {"Engine", Better::None},        {"Displacement", Better::None},  {"BoreStroke", Better::None},
    {"Torque", Better::None},        {"Transmission", Better::None},  {"Frame", Better::None},
    {"Drivetrain", Better::None},    {"FrontSus", Better::None},      {"RearSus", Better::None},
    {"Size", Better::None},          {"WeightHpRatio", Better::None}, {"CargoVol", Better::None},
    {"Accelleration0100", Better::None}, {"Deaccelleration", Better::None}, {"Model", Better::None},
    {"UnitType", Better::None}};

// The figure a compared field compares.
double figure(const std::string& field, const CarInfoStruct& c) {
    // The names here must match those in kFields. A new field marked Higher that is missing from
    // this table falls through to 0 for both designs, so the bottom one would win it every time.
    const std::pair<const char*, int> ratings[] = {
        {"Performance", c.Rating_Performance}, {"Drivability", c.Rating_Drivability}, {"Luxury", c.Rating_Luxury},
        {"Safety", c.Rating_Safety},           {"Fuel", c.Rating_Fuel},               {"Power", c.Rating_Power},
        {"Cargo", c.Rating_Cargo},             {"Quality", c.Rating_Quality},         {"Dependability", c.Rating_Dependability},
        {"Overall", c.Rating_Overall},         {"HorsePower", c.Spec_HP},             {"TopSpeed", c.Spec_TopSpeed}};
    for (const auto& [name, value] : ratings)
        if (field == name) return value;
    if (field == "FuelMilage") return c.Spec_Fuel;
    if (field == "Accelleration060") return c.Spec_AccellerationSix;
    // The same sum is printed in the UnitCost label, so the colour agrees with the price the
    // player reads.
    if (field == "UnitCost") return static_cast<double>(c.unitcost + c.rebadgeBuyPriceTotal);
    // Reached for the fields that are not compared, since topWins asks for both figures before it
    // looks at the rule.
    return 0;
}

// Whether the top design wins a compared field; a tie goes to the bottom design.
bool topWins(const MagazineField& f, const CarInfoStruct& top, const CarInfoStruct& bottom) {
    const double t = figure(f.name, top), b = figure(f.name, bottom);
    switch (f.better) {
        case Better::Higher: return t > b;
        // Cutting first means that a fraction does not decide: 24.9 against 24.2 becomes 24
        // against 24, a tie, while 25.0 against 24.9 is a win for the top.
        case Better::HigherWhole: return static_cast<long long>(t) > static_cast<long long>(b);
        case Better::Lower: return t < b;
        default: return false;
    }
}

// A light red: on the dark window a deep red is too faint to read.
const gui::ColourValue kBetter(0, 0.7f, 0, 1), kWorse(1, 0.45f, 0.45f, 1);

}  // namespace

// ---- the lists ----

std::vector<int> ShowroomScreen::magazineCompanies(bool catalogue) {
    // The order of these ids is the order of the company box's rows below its first entry.
    // magazineDesigns turns a row back into an id by position, so the box must be filled from this
    // same function with the same flag.
    std::vector<int> ids;
    if (!data_.isOpen()) return ids;
    // The comparison offers the active rivals, the catalogue every marque that ever was; the
    // player's own designs are listed under every marque.
    if (catalogue)
        for (int id : data_.getAllCarCompaniesEver()) ids.push_back(id);
    else
        ids = data_.getActiveCompanies();
    // Id 0 gets no row of its own. It is dropped here, before both the filling and the looking up,
    // so the two stay in step.
    ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
    return ids;
}

// Fetches the designs anew on each call, newest first and not yet filtered by type.
// refillMagazineList and chosenDesign both count through this result, so a row finds its design as
// long as both calls get the same designs in the same order.
std::vector<CarInfoStruct> ShowroomScreen::magazineDesigns(const MagazineList& l) {
    if (!data_.isOpen()) return {};
    const std::vector<int> ids = magazineCompanies(l.catalogue);
    // No entry chosen, or the first one: every marque.
    int company = -1;
    if (gui::ListItem* chosen = need<gui::ComboBox>(*sheet_, l.company).getSelectedItem()) {
        const int k = chosen->getIndex();
        // Row 0 is the entry for every marque, so the ids start at row 1: row 3 takes ids[2]. An
        // index past the end, possible if the marques have changed since the box was filled, keeps
        // -1 and lists every marque.
        if (k > 0 && k <= static_cast<int>(ids.size())) company = ids[static_cast<std::size_t>(k - 1)];
    }
    const std::list<CarInfoStruct> found = data_.listALLCars(company, !l.catalogue, DesignListOrder::Newest);
    return {found.begin(), found.end()};
}

namespace {

// The type is compared as the text shown in the box. everyType must be the same word, 3590, that
// was put in as the first entry, or the unfiltered choice would match no design.
bool passesType(const CarInfoStruct& c, const std::string& type, const std::string& everyType) {
    return type == c.CarType || type == everyType;
}

// Picks one of three values by the list's identity. It serves both the current pages and the page
// counts, and returns a reference so that the caller can write to the member itself.
int& pageOf(const MagazineList& l, int& top, int& bottom, int& catalogue) {
    return &l == &kCompareTop ? top : &l == &kCompareBottom ? bottom : catalogue;
}

}  // namespace

// Rebuilds one page of a list and its page label. With firstPage the list goes back to page 1, as
// a new marque or type needs; without it the page already stored is shown, which is how page
// turning works.
void ShowroomScreen::refillMagazineList(const MagazineList& l, bool firstPage) {
    int& page = pageOf(l, compareTopPage_, compareBottomPage_, catalogPage_);
    int& count = pageOf(l, compareTopPageCount_, compareBottomPageCount_, catalogPageCount_);
    const std::vector<CarInfoStruct> designs = magazineDesigns(l);
    if (firstPage) page = 1;
    auto& list = need<gui::List>(*sheet_, l.list);
    list.clearItems();
    s_.pumpWindowMessage();
    const std::string type = need<gui::TextUser>(*sheet_, l.type).getText(), every = s_.getWord(3590);
    const std::string font = s_.getFontName(1, 12);
    int m = 0;
    for (const CarInfoStruct& c : designs) {
        if (!passesType(c, type, every)) continue;
        // Pages count from 1 and m from 0. If a page held 20 rows, page 2 would take the designs
        // with m from 20 to 39.
        if (m >= (page - 1) * kMagazineRowsPerPage && m < page * kMagazineRowsPerPage)
            if (gui::Widget* item = list.createTextItem(
                    {gui::TextSegment(font, gui::ColourValue::White,
                                      std::to_string(c.YearBuilt) + " " + c.Trim + " " + c.Name)}))
                common::forwardListItemWheel(*item);
        // Counts designs on other pages too, because the page count below is worked out from the
        // full number that pass the filter.
        ++m;
    }
    s_.pumpWindowMessage();
    // A long marque and name scroll sideways.
    updateListHorizontalScroll(&list);
    if (gui::VScrollBar* bar = list.getVScrollBar()) bar->setButtonScrollPercent(l.buttonStep);
    showListHorizontalScrollIfNeeded(&list);
    count = m / kMagazineRowsPerPage + 1;
    setLabel(l.pageLabel, s_.formatWord(13812, page, count));
    s_.fitTextToWidget(&need(*sheet_, l.pageLabel));
}

// Finds the design behind the selected row by repeating the walk that filled the list. Returns
// false and leaves out untouched when nothing is selected or the row has no design any more, so
// the caller's own starting values survive.
bool ShowroomScreen::chosenDesign(const MagazineList& l, CarInfoStruct& out) {
    const std::vector<gui::ListItem*> selection = need<gui::List>(*sheet_, l.list).getSelection();
    if (selection.empty()) return false;
    const int page = pageOf(l, compareTopPage_, compareBottomPage_, catalogPage_);
    // The row's index counts within the page, so the rows of the earlier pages are added. With 20
    // rows to a page, the row with index 4 on page 3 is position 44.
    const int position = (page - 1) * kMagazineRowsPerPage + selection.front()->getIndex();
    const std::string type = need<gui::TextUser>(*sheet_, l.type).getText(), every = s_.getWord(3590);
    int m = 0;
    for (const CarInfoStruct& c : magazineDesigns(l)) {
        if (!passesType(c, type, every)) continue;
        // m advances only for designs that pass the filter, just as in refillMagazineList.
        // Counting the skipped ones here would lead to the wrong design.
        if (m++ == position) {
            out = c;
            return true;
        }
    }
    return false;
}

// Takes the name of the pressed button and acts on the list that owns it; names of other widgets
// change nothing.
void ShowroomScreen::onMagazinePageTurned(const std::string& widget) {
    for (const MagazineList* l : {&kCompareTop, &kCompareBottom, &kCatalogue}) {
        if (widget != l->next && widget != l->previous) continue;
        int& page = pageOf(*l, compareTopPage_, compareBottomPage_, catalogPage_);
        // This count dates from the list's last refill, so a list has to be filled once before its
        // pages can be turned sensibly.
        const int count = pageOf(*l, compareTopPageCount_, compareBottomPageCount_, catalogPageCount_);
        page = turnedPage(widget, l->next, l->previous, page, count);
        // The page was set just above, so the refill must not reset it to 1.
        refillMagazineList(*l, false);
    }
}

// Gives several boxes the same rows in the order of entries. That order is relied on later, as the
// company boxes are read by row index. The flag only moves one of the two message pumps: after the
// clearing, or after the first row.
void ShowroomScreen::fillCombos(const std::vector<const char*>& combos, const std::vector<std::string>& entries,
                                int visibleRows, bool pumpAfterFirst) {
    std::vector<gui::ComboBox*> boxes;
    for (const char* combo : combos) boxes.push_back(&need<gui::ComboBox>(*sheet_, combo));
    for (gui::ComboBox* c : boxes) c->clearItems();
    if (!pumpAfterFirst) s_.pumpWindowMessage();
    const std::string font = s_.getFontName(1, 12);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The text colour is asked for per box, so boxes of different looks can be filled
        // together.
        for (gui::ComboBox* c : boxes)
            if (gui::Widget* item = c->createTextItem({gui::TextSegment(font, common::boxTextColour(*c), entries[i])}))
                common::forwardListItemWheel(*item);
        if (pumpAfterFirst && i == 0) s_.pumpWindowMessage();
    }
    s_.pumpWindowMessage();
    // Done last, when the rows are in place.
    for (gui::ComboBox* c : boxes) setComboScrollButtonSize(c, visibleRows);
}

// ---- the data sheet ----

void ShowroomScreen::clearMagazineLabels(const std::string& prefix, const std::vector<std::string>& suffixes) {
    // Walks the same table as fillMagazineColumn, so a field added there is cleared as well. The
    // window needs a label for each field and suffix.
    for (const MagazineField& f : kFields)
        for (const std::string& suffix : suffixes) setLabel(prefix + f.name + suffix, "");
}

// Fills one column of the sheet for c. A null other means the catalogue: no winners, white text.
// Otherwise top tells which half c belongs to, and the function is called once for each half with
// the two designs swapped.
void ShowroomScreen::fillMagazineColumn(const std::string& prefix, const std::string& suffix, const CarInfoStruct& c,
                                        const CarInfoStruct* other, bool top) {
    const UnitSettings& chosen = s_.settings().units;
    const WordLookup lookup = [this](int id) { return s_.getWord(id); };
    auto conv = [&](int kind, const char* unit, double value) {
        return convertUnits(chosen, lookup, kind, unit, static_cast<float>(value), 0, false);
    };
    auto withWord = [&](int id, const std::string& text) { return s_.formatWord(id, text); };
    // Shown in place of a measured value when the design has no positive acceleration time.
    const std::string untested = withWord(2341, s_.getWord(2361));
    const bool compare = other != nullptr;
    for (const MagazineField& f : kFields) {
        const std::string field = f.name;
        // The designs are put back in top and bottom order whichever column is being filled, so
        // both calls agree on the winner. It stays false in the catalogue, where other must not be
        // dereferenced.
        const bool topBetter = compare && topWins(f, top ? c : *other, top ? *other : c);
        bool withoutOffset = false;
        std::string text;
        // Covers the ten ratings, which are shown as whole numbers. HorsePower and TopSpeed are
        // also Higher but carry units, so they are kept out for their own branches.
        if (f.better == Better::Higher && field != "HorsePower" && field != "TopSpeed") {
            text = s_.formatWord(2339, static_cast<long long>(figure(field, c)));
        } else if (field == "HorsePower") {
            text = conv(2, "hp", c.Spec_HP);
        } else if (field == "FuelMilage") {
            text = conv(1, "mpg", c.Spec_Fuel);
        } else if (field == "TopSpeed") {
            text = conv(8, "km/h", c.Spec_TopSpeed);
            if (topBetter) text = withWord(2341, text);
        } else if (field == "Accelleration060" || field == "Accelleration0100") {
            // The two times share this branch, but just the 0-60 one is a compared field, so the
            // 0-100 time takes the last form in both windows.
            const float seconds = field == "Accelleration060" ? c.Spec_AccellerationSix : c.Spec_AccellerationHund;
            if (seconds <= 0) text = untested;
            else if (compare && field == "Accelleration060")
                text = withWord(2341, fmt::format(topBetter ? (top ? "{0:.3f}" : "{0:.1f}") : "{0:.3f}s", seconds));
            else
                text = formatPattern(s_.getWord(2341) + " s", 2341, fmt::format("{0:.3f}", seconds));
        } else if (field == "UnitCost") {
            text = s_.formatWord(114, std::to_string(c.unitcost + c.rebadgeBuyPriceTotal));
        } else if (field == "Engine") {
            text = layoutWithCylinders(c.engineLayout, c.engineCylinders) + " " + c.engineName;
        } else if (field == "Displacement") {
            // Engines flagged as not using displacement show a word instead of a size.
            text = c.engineUsesDisplacement < 1 ? s_.getWord(108) : conv(7, "cc", c.engineSize_cc);
        } else if (field == "BoreStroke") {
            text = fmt::format("{0:3.2f}", c.engineBore) + " mm x " + fmt::format("{0:3.2f}", c.engineStroke) + " mm";
            withoutOffset = compare && c.engineBore > 100 && c.engineStroke > 100;
        } else if (field == "Torque") {
            text = conv(3, "ft-lbs", c.Spec_Torque);
        } else if (field == "Transmission") {
            text = c.gearboxGears + s_.getWord(2327) + c.gearboxType;
        } else if (field == "Frame" || field == "Drivetrain" || field == "FrontSus" || field == "RearSus") {
            // The position of a name here is its index in chassisTexts: FrontSus is found at k = 2
            // and shows chassisTexts[2]. Reordering the names would swap the texts.
            const char* const parts[] = {"Frame", "Drivetrain", "FrontSus", "RearSus"};
            for (int k = 0; k < 4; ++k)
                if (field == parts[k]) text = c.chassisTexts[k];
        } else if (field == "Size") {
            text = s_.formatWord(522, conv(11, "in2", c.Spec_Length), conv(11, "in2", c.Spec_Width),
                                 conv(11, "in2", c.Spec_Height));
            withoutOffset = !compare;
        } else if (field == "WeightHpRatio") {
            // The ratio is always in kilograms per horsepower. Without power the comparison
            // divides by a thousandth; the catalogue leaves the label as it was.
            if (c.Spec_HP == 0 && !compare) continue;
            withoutOffset = compare;
            // Uses the stored weight, not the converted one, so the figure does not follow the
            // player's units. A weight of 1200 with 100 horsepower gives 12.0; in the comparison,
            // 1200 without power gives 1200000.0.
            const double ratio = c.Spec_HP != 0 ? static_cast<double>(c.Spec_Weight) / c.Spec_HP : c.Spec_Weight / 0.001;
            text = conv(4, "kg", c.Spec_Weight) + " - " + fmt::format("{0:.1f}", static_cast<float>(ratio)) +
                   (c.Spec_HP != 0 ? " kg/hp" : "kg/hp");
        } else if (field == "CargoVol") {
            text = conv(6, "L", c.Spec_Cargo);
        } else if (field == "Deaccelleration") {
            // The braking distance is tied to the 0-60 time: a design without that time counts as
            // untested here too.
            text = c.Spec_AccellerationSix <= 0 ? untested : withWord(2341, conv(10, "ft", c.Spec_Braking));
        } else if (field == "Model") {
            text = std::to_string(c.YearBuilt) + " " + c.Trim + " " + c.Name;
        } else if (field == "UnitType") {
            // The cast drops any fraction, so a remaining time of 0.5 counts as none. Both the
            // status and the time must be at or below zero for word 1554.
            const bool ended = c.Status <= 0 && static_cast<long long>(c.Completion_Time) <= 0;
            text = c.CarType + " / " + s_.getWord(ended ? 1554 : 12398);
        }
        // The parts join to the widget's name: prefix Label_Mag_, field Power and suffix Top give
        // Label_Mag_PowerTop.
        auto& label = need<gui::TextUser>(*sheet_, prefix + field + suffix);
        // A compared figure shows green where it is the better one, red where not.
        const gui::ColourValue colour =
            !compare || f.better == Better::None ? gui::ColourValue::White : (topBetter == top ? kBetter : kWorse);
        // The default colour is set as well as the colour of this text, but only for compared
        // fields; the rest keep the default they have.
        if (compare && f.better != Better::None) label.setDefaultColor(colour);
        label.setText(text, s_.getFontName(1, 12, withoutOffset), colour);
    }
}

// ---- the comparison window ----

void ShowroomScreen::compareDesigns() {
    // Both designs are found anew; a row that leads to none leaves an empty record.
    CarInfoStruct top, bottom;
    // Set before the search so that a half whose design is not found takes the size branch for its
    // displacement, not the word for engines without one.
    top.engineUsesDisplacement = bottom.engineUsesDisplacement = 1;
    // Both halves need a filled company box and a chosen row. While the window is being set up one
    // half may not be ready yet, and the sheet is then left alone.
    for (const MagazineList* l : {&kCompareTop, &kCompareBottom})
        if (need<gui::ComboBox>(*sheet_, l->company).getNumberOfItems() == 0 ||
            need<gui::List>(*sheet_, l->list).getSelection().empty())
            return;
    chosenDesign(kCompareTop, top);
    chosenDesign(kCompareBottom, bottom);
    // Both columns are written each time, since a new design in one half can change the colours in
    // the other.
    fillMagazineColumn("Label_Mag_", "Top", top, &bottom, true);
    fillMagazineColumn("Label_Mag_", "Bottom", bottom, &top, false);
    s_.fitTextToWidget(&need(*sheet_, "Window_ModelCompare"));
}

// Handles the opening button, the four boxes and the two lists of the comparison by widget name;
// other names fall through without effect.
void ShowroomScreen::onModelCompareEvent(const std::string& b) {
    gui::Sheet& sh = *sheet_;
    if (b == "Button_UpperPanel_ModelCompare") {
        auto& w = need<gui::Window>(sh, "Window_ModelCompare");
        w.show();
        if (!customLayout()) w.center();
        w.bringToFront();
        common::setTitle(s_, w, s_.getWord(10919));
        // The entry for every marque has to come first, because magazineDesigns reads row 0 as no
        // particular marque.
        std::vector<std::string> companies{s_.getWord(1912)};
        for (int id : magazineCompanies(false)) companies.push_back(data_.getCompanyNameByID(id));
        fillCombos({kCompareTop.company, kCompareBottom.company}, companies, 13, true);
        // The same word that refillMagazineList and chosenDesign look up to recognise the choice
        // of every type.
        std::vector<std::string> types{s_.getWord(3590)};
        if (data_.isOpen())
            for (const std::string& t : data_.getCarTypes(data_.getCurrentYear(true))) types.push_back(t);
        fillCombos({kCompareBottom.type, kCompareTop.type}, types, 13, false);
        // Choosing the first entries fills both lists, and the sheet once both hold a design.
        need<gui::ComboBox>(sh, kCompareTop.company).selectItem(0);
        // All four boxes are filled before the first choice is made, because a refill reads both
        // the company and the type box of its half.
        need<gui::ComboBox>(sh, kCompareBottom.company).selectItem(0);
        need<gui::ComboBox>(sh, kCompareBottom.type).selectItem(0);
        need<gui::ComboBox>(sh, kCompareTop.type).selectItem(0);
        if (tutorialRunning_) tutorialTo(7005, "TA_Showroom-6.ogg");
        return;
    }
    const bool topHalf = b == kCompareTop.company || b == kCompareTop.type;
    const bool bottomHalf = b == kCompareBottom.company || b == kCompareBottom.type;
    if (topHalf || bottomHalf) {
        const MagazineList& mine = topHalf ? kCompareTop : kCompareBottom;
        const MagazineList& theirs = topHalf ? kCompareBottom : kCompareTop;
        if (topHalf) clearMagazineLabels("Label_Mag_", {"Top", "Bottom"});
        // A new filter can leave fewer pages than before, so the list starts again from page 1.
        refillMagazineList(mine, true);
        auto& list = need<gui::List>(sh, mine.list);
        // An empty list has no row 0 to choose, and then compareDesigns finds no selection and
        // returns.
        if (list.getNumberOfItems() > 0) list.selectItem(0);
        // The other half's chosen row is chosen again, which compares the two anew.
        auto& other = need<gui::List>(sh, theirs.list);
        if (other.getNumberOfItems() > 0) {
            const std::vector<gui::ListItem*> chosen = other.getSelection();
            // Rows without a chosen one leave nothing to compare with, so the other half is not
            // given a choice of its own.
            if (chosen.empty()) return;
            other.selectItem(chosen.front()->getIndex());
        }
        s_.fitTextToWidget(&need(sh, "Window_ModelCompare"));
        return;
    }
    if (b == kCompareTop.list || b == kCompareBottom.list) compareDesigns();
}

// ---- the marque catalogue ----

void ShowroomScreen::onMarqueCatalogEvent(const std::string& b) {
    gui::Sheet& sh = *sheet_;
    // Looked up for every event, not just the opening, because the text fitting at the end works
    // on the whole window.
    auto& w = need<gui::Window>(sh, "Window_MarqueCatalog");
    if (b == "Button_UpperPanel_MarqueCatalog") {
        w.show();
        if (!customLayout()) w.center();
        w.bringToFront();
        common::setTitle(s_, w, s_.getWord(3572));
        std::vector<std::string> companies{s_.getWord(1912)};
        // Must use the same flag as kCatalogue.catalogue. The list of active rivals would give the
        // rows other positions than the ids they are looked up in.
        for (int id : magazineCompanies(true)) companies.push_back(data_.getCompanyNameByID(id));
        fillCombos({kCatalogue.company}, companies, 15, true);
        std::vector<std::string> types{s_.getWord(3590)};
        if (data_.isOpen())
            for (const std::string& t : data_.getCarTypes(data_.getCurrentYear(true))) types.push_back(t);
        fillCombos({kCatalogue.type}, types, 15, false);
        need<gui::ComboBox>(sh, kCatalogue.company).selectItem(0);
        need<gui::ComboBox>(sh, kCatalogue.type).selectItem(0);
        if (tutorialRunning_) tutorialTo(7006, "TA_Showroom-7.ogg");
    } else if (b == kCatalogue.company || b == kCatalogue.type) {
        // The catalogue has a single column, so the suffix is empty. Clearing first keeps the
        // former design's data from staying on show when the new filter matches nothing.
        clearMagazineLabels("Label_Mag_MarqCatalog_", {""});
        refillMagazineList(kCatalogue, true);
        auto& list = need<gui::List>(sh, kCatalogue.list);
        if (list.getNumberOfItems() > 0) list.selectItem(0);
    } else if (b == kCatalogue.list) {
        CarInfoStruct car;
        // The search runs only when the company box has rows. If it finds no design the sheet is
        // not touched, unlike the comparison, which fills its column from an empty record.
        if (need<gui::ComboBox>(sh, kCatalogue.company).getNumberOfItems() > 0 && chosenDesign(kCatalogue, car))
            fillMagazineColumn("Label_Mag_MarqCatalog_", "", car, nullptr, true);
    }
    s_.fitTextToWidget(&w);
}

}  // namespace showroom
