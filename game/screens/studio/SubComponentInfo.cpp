/*
 * Shows what the picked row of an assisted sub-component picker is worth. Table rows tie each
 * picture list to a start-window combo, a panel, a heading and its rating rows; bind() writes the
 * fixed captions from them and hooks the list's change event to a show method. That method reads
 * the selected row, makes the start window's combo select the same index, and uses the combo's
 * text as the key for the ratings lookup, so list and combo must keep the same order. Widget names
 * are composed from the table prefixes both when looked up and in the widget list, so the two
 * sides must change together.
 */
#include "screens/studio/SubComponentInfo.h"

#include <functional>

#include "base/TextConversion.h"
#include "core/WordFormat.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/TextUser.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StartWindowTables.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// One kind's information panel: the picture list it follows, the combo whose items
// name the list's rows (same order), the panel, the name heading outside it (it stays
// when the panel hides), the widget prefix of its ratings, its rows, and the catalogue
// kind its ratings are read as.
struct InfoKind {
    const char* list;
    const char* namesCombo;
    const char* panel;
    const char* header;
    // Widget names are composed as a type word, this prefix, "_Info_" and a suffix. The fuel
    // prefix with "Year" gives "Label_Assisted_Engine_FuelRatings_Info_Year", so a changed prefix
    // needs matching widgets in the layout.
    const char* prefix;
    // Points at a shared table that is not owned here; rowCount must be that same table's length.
    const RatingRow* rows;
    std::size_t rowCount;
    // Not the same as the position in the table: the front suspension is row 1 of kChassisInfo but
    // is read as kind 2, and the drivetrain is row 3 but kind 1.
    int ratingsKind;
};

// Deduces a table's length at compile time, so a row added to a rating table is picked up without
// touching the entries below. It takes arrays only; a plain pointer would not compile.
template <std::size_t N>
constexpr std::size_t count(const RatingRow (&)[N]) {
    return N;
}

// The position in this table is the kind passed to showEngineInfo(), 0 to 4. bind() loops over
// five entries and kFuelKind points at the third, so a reordering must be carried into both.
const InfoKind kEngineInfo[] = {
    {"List_Design_Assisted_Engine_Selectors_Layout", "Combo_Design_Start_Engine_Layout",
     "Panel_Design_Assisted_Engine_LayoutRatings_Info", "Label_Assisted_Engine_Layout_NameOfGearsHeader",
     "Assisted_Engine_LayoutRatings", kLayoutRatingWords, count(kLayoutRatingWords), 0},
    {"List_Design_Assisted_Engine_Selectors_Cylinders", "Combo_Design_Start_Engine_Cylinders",
     "Panel_Design_Assisted_Engine_CylinderRatings_Info", "Label_Assisted_Engine_Cylinder_NameOfGearsHeader",
     "Assisted_Engine_CylinderRatings", kCylinderRatingWords, count(kCylinderRatingWords), 1},
    {"List_Design_Assisted_Engine_Selectors_Fuel", "Combo_Design_Start_Engine_Fuel",
     "Panel_Design_Assisted_Engine_FuelRatings_Info", "Label_Assisted_Engine_Fuel_NameOfGearsHeader",
     "Assisted_Engine_FuelRatings", kFuelRatingWords, count(kFuelRatingWords), 2},
    {"List_Design_Assisted_Engine_Selectors_Valve", "Combo_Design_Start_Engine_Valve",
     "Panel_Design_Assisted_Engine_ValveRatings_Info", "Label_Assisted_Engine_Valve_NameOfGearsHeader",
     "Assisted_Engine_ValveRatings", kValveRatingWords, count(kValveRatingWords), 3},
    {"List_Design_Assisted_Engine_Selectors_Induction", "Combo_Design_Start_Engine_Induction",
     "Panel_Design_Assisted_Engine_InductionRatings_Info", "Label_Assisted_Engine_Induction_NameOfGearsHeader",
     "Assisted_Engine_InductionRatings", kInductionRatingWords, count(kInductionRatingWords), 4},
};
constexpr int kFuelKind = 2;

// The chassis picker's rows stand in the order of the start window's combos, which
// follow the row picked. Front and rear suspension read alike, with the same words.
const InfoKind kChassisInfo[] = {
    {"List_Design_Start_Chassis_Assisted_Selectors_Frame", "Combo_Design_Start_Chassis_Frame",
     "Panel_Design_Start_Chassis_Assisted_FrameRatings_Info", "Label_Assisted_Chassis_Frame_NameOfGearsHeader",
     "Start_Chassis_Assisted_FrameRatings", kFrameRatingWords, count(kFrameRatingWords), 0},
    {"List_Design_Start_Chassis_Assisted_Selectors_FrontSuspension", "Combo_Design_Start_Chassis_Front_Suspension",
     "Panel_Design_Start_Chassis_Assisted_FrontSuspensionRatings_Info",
     "Label_Assisted_Chassis_FrontSuspension_NameOfGearsHeader", "Start_Chassis_Assisted_FSRatings",
     kRearSuspensionRatingWords, count(kRearSuspensionRatingWords), 2},
    {"List_Design_Start_Chassis_Assisted_Selectors_RearSuspension", "Combo_Design_Start_Chassis_Rear_Suspension",
     "Panel_Design_Start_Chassis_Assisted_RearSuspensionRatings_Info",
     "Label_Assisted_Chassis_RearSuspension_NameOfGearsHeader", "Start_Chassis_Assisted_RSRatings",
     kRearSuspensionRatingWords, count(kRearSuspensionRatingWords), 3},
    {"List_Design_Start_Chassis_Assisted_Selectors_DriveTrain", "Combo_Design_Start_Chassis_Drivetrain",
     "Panel_Design_Start_Chassis_Assisted_DriveTrainRatings_Info", "Label_Assisted_Chassis_DriveTrain_NameOfGearsHeader",
     "Start_Chassis_Assisted_DTRatings", kDrivetrainRatingWords, count(kDrivetrainRatingWords), 1},
};

const InfoKind kGearboxTypeInfo = {"List_Design_Assisted_Gearbox_Selectors_Type", "Combo_Design_Start_Gearbox_Type",
                                   "Panel_Design_Assisted_Gearbox_TypeRatings_Info",
                                   "Label_Assisted_Gearbox_Type_NameOfGearsHeader", "Assisted_Gearbox_TypeRatings",
                                   kGearboxTypeRatingWords, count(kGearboxTypeRatingWords), 0};

// The gear count has no star ratings, just three texts, so its widgets stand outside the InfoKind
// tables and are hidden, bound and listed by separate lines.
const char* const kGearsList = "List_Design_Assisted_Gearbox_Selectors_Gears";
const char* const kGearsCombo = "Combo_Design_Start_Gearbox_Gears";
const char* const kGearsPanel = "Panel_Design_Assisted_Gearbox_GearsRatings_Info";
const char* const kGearsHeader = "Label_Assisted_Gearbox_Gears_NameOfGearsHeader";
// The order is description, strong points, weak points; showGearsInfo() pairs these labels by
// index with its word ids and colours.
const char* const kGearsLabels[] = {"Label_Assisted_Gearbox_GearsRatings_Info", "Label_Assisted_Gearbox_GearsRatings_Pros",
                                    "Label_Assisted_Gearbox_GearsRatings_Cons"};

// Every panel, for its captions and the widget list.
std::vector<const InfoKind*> allKinds() {
    // Pointers into the static tables, not copies: hasPopularity() compares addresses, so a copied
    // entry would lose its fuel popularity row.
    std::vector<const InfoKind*> kinds;
    for (const InfoKind& k : kEngineInfo) kinds.push_back(&k);
    for (const InfoKind& k : kChassisInfo) kinds.push_back(&k);
    kinds.push_back(&kGearboxTypeInfo);
    return kinds;
}

// The valve panel has no year widgets: they are neither listed nor looked up. The prefix is
// wrapped in a std::string because comparing two char pointers would compare addresses, not text.
bool hasYear(const InfoKind& k) { return std::string(k.prefix) != "Assisted_Engine_ValveRatings"; }
bool hasPopularity(const InfoKind& k) { return &k == &kEngineInfo[kFuelKind]; }

// The first selected row of a picture list; -1 for none.
int selectedRow(gui::Sheet& sheet, const char* list) {
    // The lists are used for a single choice, so just the first selected item counts.
    const std::vector<gui::ListItem*> rows = need<gui::List>(sheet, list).getSelection();
    return rows.empty() ? -1 : rows.front()->getIndex();
}

// The component a row stands for: the start window's combo takes the row (running its own
// handler) and names it.
std::string takeRow(gui::Sheet& sheet, const char* combo, int row) {
    // The text is read after the selection, so the name returned is that of the row just taken. A
    // combo in another order than its picture list would give another component's name without any
    // error.
    gui::ComboBox& start = need<gui::ComboBox>(sheet, combo);
    start.selectItem(row);
    return start.getText();
}

}  // namespace

// Keeps references and copies nothing: the current year is read from the snapshot each time a
// panel is filled. The handlers made in bind() capture this object, so it must live as long as
// they can fire.
SubComponentInfo::SubComponentInfo(StudioServices& services, GameData& data, gui::Sheet& sheet,
                                   const StudioSnapshot& snapshot)
    : s_(services), data_(data), sheet_(sheet), snapshot_(snapshot) {}

void SubComponentInfo::bind() {
    for (const InfoKind* k : allKinds()) {
        const std::string label = std::string("Label_") + k->prefix + "_Info_";
        for (std::size_t i = 0; i < k->rowCount; ++i) {
            // The image name does double duty: it finds the caption's word and suffix, and it is
            // part of the label's widget name.
            const StarLabel& star = starLabel(k->rows[i].image);
            setText(s_, need(sheet_, label + k->rows[i].image + "Rating"), s_.getWord(star.word) + star.suffix, 12,
                    false, star.fixed);
        }
        // Popularity is not one of the fuel's rating rows, since the ratings call hands it back
        // through its own parameter; its caption is therefore written separately.
        if (hasPopularity(*k)) {
            const StarLabel& star = starLabel("FuelPop");
            setText(s_, need(sheet_, label + "FuelPopRating"), s_.getWord(star.word) + star.suffix);
        }
        if (hasYear(*k)) setText(s_, need(sheet_, label + "Year"), s_.getWord(12985), 12, false, true);
        setText(s_, need(sheet_, label + "Pros"), s_.getWord(12981));
        setText(s_, need(sheet_, label + "Recommended"), s_.getWord(12980));
        // Panels start hidden, as they would after an emptied selection, and appear when a row is
        // picked.
        need(sheet_, k->panel).hide();
    }
    need(sheet_, kGearsPanel).hide();
    for (const char* l : kGearsLabels) need<gui::TextUser>(sheet_, l).setWordWrap(true);

    // The pickers' lists answer here only (a row picked is shown, and taken by the start
    // window's combo), and are made unselectable once bound.
    auto onSelection = [this](const char* list, std::function<void()> show) {
        gui::List& l = need<gui::List>(sheet_, list);
        // The callback is captured by value because the handler outlives this call; the list's
        // name is needed only while binding.
        l.addKindEventHandler(gui::KIND_EVENT_CHANGED, [show](const gui::EventArgs&) { guiGuarded(show); });
        l.setUnselectable(true);
    };
    // The loop counter is captured by value, so each handler keeps its own kind instead of a
    // reference to a variable that is gone when it fires.
    for (int k = 0; k < 5; ++k) onSelection(kEngineInfo[k].list, [this, k] { showEngineInfo(k); });
    for (int k = 0; k < 4; ++k) onSelection(kChassisInfo[k].list, [this, k] { showChassisInfo(k); });
    onSelection(kGearboxTypeInfo.list, [this] { showGearboxTypeInfo(); });
    onSelection(kGearsList, [this] { showGearsInfo(); });
}

namespace {

// The name heading: the component's name, or the prompt when nothing is selected (the
// prompt keeps the heading's own font and colour).
void setHeader(StudioServices& s, gui::Sheet& sheet, const char* header, const std::string& name, bool none) {
    gui::Widget& h = need(sheet, header);
    if (none)
        need<gui::TextUser>(sheet, header).setText(s.getWord(12618));
    else
        setText(s, h, formatPattern(s.getWord(12617), 12617, name));
    // Fitted after either text, because component names differ in length and an earlier, longer
    // name may have been fitted before.
    s.fitTextToWidget(&h);
}

}  // namespace

// For kind 2 and row 3, the start window's fuel combo selects item 3, its text becomes the name
// looked up, and the popularity stars go to
// "Image_Assisted_Engine_FuelRatings_Info_FuelPopRating".
void SubComponentInfo::showEngineInfo(int kind) {
    // The kind indexes a fixed table of five, so anything else is ignored before the table is
    // touched.
    if (kind < 0 || kind > 4) return;
    const InfoKind& k = kEngineInfo[kind];
    const int row = selectedRow(sheet_, k.list);
    if (row < 0) {
        setHeader(s_, sheet_, k.header, std::string(), true);
        need(sheet_, k.panel).hide();
        return;
    }
    need(sheet_, k.panel).show();
    const std::string name = takeRow(sheet_, k.namesCombo, row);
    setHeader(s_, sheet_, k.header, name, false);
    int year = 0;
    float popularity = 0;
    // The year and popularity come back through the last two arguments; both start at 0 so they
    // hold a defined value whatever the lookup does.
    const std::vector<float> ratings = engineComponentRatings(data_, k.ratingsKind, name, year, popularity);
    // The panel's own year writing is left out (-1): here the year is written apart.
    fillRatingPanel(s_, data_, sheet_, snapshot_.currentYear, k.prefix, name,
                    std::vector<RatingRow>(k.rows, k.rows + k.rowCount), ratings, -1, 80, true);
    if (hasYear(k)) {
        // Here the year keeps the label's own font and colour, and is fitted.
        const std::string label = std::string("Label_") + k.prefix + "_Info_YearVAL";
        need<gui::TextUser>(sheet_, label).setText(intToString(year));
        s_.fitTextToWidget(&need(sheet_, label));
    }
    if (hasPopularity(k)) setRatingStars(sheet_, std::string("Image_") + k.prefix + "_Info_FuelPopRating", popularity);
}

void SubComponentInfo::showChassisInfo(int kind) {
    if (kind < 0 || kind > 3) return;
    // The argument is the picker's position, while the lookup below uses ratingsKind, whose
    // numbering differs for suspensions and drivetrain.
    const InfoKind& k = kChassisInfo[kind];
    const int row = selectedRow(sheet_, k.list);
    if (row < 0) {
        setHeader(s_, sheet_, k.header, std::string(), true);
        need(sheet_, k.panel).hide();
        return;
    }
    const std::string name = takeRow(sheet_, k.namesCombo, row);
    need(sheet_, k.panel).show();
    setHeader(s_, sheet_, k.header, name, false);
    int year = 0;
    const std::vector<float> ratings = chassisComponentRatings(data_, k.ratingsKind, name, year);
    // Unlike the engine panel, the year is handed over here and the panel writes it itself.
    fillRatingPanel(s_, data_, sheet_, snapshot_.currentYear, k.prefix, name,
                    std::vector<RatingRow>(k.rows, k.rows + k.rowCount), ratings, year, 80, true);
}

void SubComponentInfo::showGearboxTypeInfo() {
    const InfoKind& k = kGearboxTypeInfo;
    const int row = selectedRow(sheet_, k.list);
    if (row < 0) {
        setHeader(s_, sheet_, k.header, std::string(), true);
        need(sheet_, k.panel).hide();
        return;
    }
    const std::string type = takeRow(sheet_, k.namesCombo, row);
    need(sheet_, k.panel).show();
    setHeader(s_, sheet_, k.header, type, false);
    int year = 0;
    const std::vector<float> ratings = gearboxTypeRatings(data_, type, year);
    fillRatingPanel(s_, data_, sheet_, snapshot_.currentYear, k.prefix, type,
                    std::vector<RatingRow>(k.rows, k.rows + k.rowCount), ratings, year, 80, true);
    // The year label was filled by the call above, so it can be fitted only now.
    s_.fitTextToWidget(&need(sheet_, std::string("Label_") + k.prefix + "_Info_YearVAL"));
}

void SubComponentInfo::showGearsInfo() {
    const int row = selectedRow(sheet_, kGearsList);
    if (row < 0) {
        // The three texts are cleared as well as hidden, so the previous gear count's descriptions
        // do not linger in the labels.
        for (const char* l : kGearsLabels) need<gui::TextUser>(sheet_, l).setText(std::string());
        setHeader(s_, sheet_, kGearsHeader, std::string(), true);
        need(sheet_, kGearsPanel).hide();
        return;
    }
    const std::string name = takeRow(sheet_, kGearsCombo, row);
    setHeader(s_, sheet_, kGearsHeader, name, false);
    need(sheet_, kGearsPanel).show();
    const std::string font = s_.getFontName(1, 12);
    // Parallel to kGearsLabels: neutral text in white, strong points in green, weak points in the
    // shared colour for drawbacks. Each word is a pattern that takes the gear count's name.
    const std::pair<int, gui::ColourValue> texts[] = {
        {12808, gui::ColourValue::White}, {12807, gui::ColourValue::Green}, {12806, kConsColour}};
    for (int i = 0; i < 3; ++i) {
        auto& label = need<gui::TextUser>(sheet_, kGearsLabels[i]);
        label.setText(formatPattern(s_.getWord(texts[i].first), texts[i].first, name), font, texts[i].second);
        s_.fitTextToWidget(&need(sheet_, kGearsLabels[i]));
    }
}

void appendSubComponentInfoWidgets(std::vector<StudioWidget>& widgets) {
    for (const InfoKind* k : allKinds())
        for (const char* n : {k->list, k->panel, k->header}) widgets.push_back({"", n});
    // The names are built once: the list is made once for the program's life.
    static const std::vector<std::string> built = [] {
        std::vector<std::string> v;
        for (const InfoKind* k : allKinds()) {
            const std::string info = std::string(k->prefix) + "_Info_";
            // The '@' marks where the panel's prefix goes: "List_@Pros" becomes
            // "List_Assisted_Engine_FuelRatings_Info_Pros" for the fuel panel. Each part must hold
            // exactly one, since the replace below uses the position found.
            for (const char* part : {"Label_@Ratings", "List_@Pros", "List_@RecommendedText", "Label_@Pros",
                                     "Label_@Recommended"}) {
                std::string n = part;
                n.replace(n.find('@'), 1, info);
                v.push_back(n);
            }
            if (hasYear(*k)) {
                v.push_back("Label_" + info + "Year");
                v.push_back("Label_" + info + "YearVAL");
            }
            for (std::size_t i = 0; i < k->rowCount; ++i) {
                v.push_back("Label_" + info + k->rows[i].image + "Rating");
                v.push_back("Image_" + info + k->rows[i].image + "Rating");
            }
            if (hasPopularity(*k)) {
                v.push_back("Label_" + info + "FuelPopRating");
                v.push_back("Image_" + info + "FuelPopRating");
            }
        }
        return v;
    }();
    // The pointers lead into the static vector, which is never changed after it is built, so they
    // stay valid after this function returns.
    for (const std::string& n : built) widgets.push_back({"", n.c_str()});
    for (const char* n : {kGearsList, kGearsPanel, kGearsHeader}) widgets.push_back({"", n});
    for (const char* n : kGearsLabels) widgets.push_back({"", n});
}

}  // namespace studio
