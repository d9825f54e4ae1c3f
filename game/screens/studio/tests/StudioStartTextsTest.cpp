// The studio's window groups 3 to 8 take their words from tables: each table walked over
// the shipped studio sheet gives every row's widget the row's text, font and colour; and
// the studio runs each walk when the group is first set up in a visit.
#include <gtest/gtest.h>

#include "StudioFixture.h"
#include "core/MapInfo.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/testing/WordRows.h"
#include "localization/StudioStartTexts.h"

using namespace studio;

namespace {

// Words show as their ids in guillemets, except the research tree's pattern; fonts name
// their size and whether the player's offset is left out; regions their index.
struct Walk {
    // Counts the pauses for window messages that one walk asks for. It starts at zero with each
    // Walk, so a test that wants the count of a single table makes a new Walk for that table.
    int pumps = 0;
    // Builds a context whose functions return strings that name their own arguments, so the text
    // on a widget tells which id, size or region index the walk asked for. The pump function holds
    // a pointer to this Walk, so the Walk must outlive each context made from it and stay where it
    // is.
    ui::TextContext context() {
        ui::TextContext c;
        // The escaped bytes are the UTF-8 form of the guillemets, so id 725 comes back as «725».
        // Id 12523 returns a pattern with a place to fill, which lets a test see the filling
        // happen: with word 662 put in, the widget reads «662» now.
        c.word = [](int id) { return id == 12523 ? std::string("{0} now") : "\xC2\xAB" + std::to_string(id) + "\xC2\xBB"; };
        // Type 2 gives a name that begins with M and other types one with N. A call for size 12
        // without the offset gives "N12 fixed". The expected names in these tests begin with N, so
        // a walk that asked for type 2 would fail the font checks.
        c.fontName = [](int type, int size, bool fixed) {
            return (type == 2 ? "M" : "N") + std::to_string(size) + (fixed ? " fixed" : "");
        };
        // Returns the index in place of a name, which shows the order in which the rows map
        // captions to regions: a caption that reads "Region 4: " asked for index 4.
        c.regionName = [](int k) { return "Region " + std::to_string(k); };
        // Adds to the counter of the Walk itself, so contexts made one after another from the same
        // Walk share one running count.
        c.pumpWindowMessage = [this] { ++pumps; };
        return c;
    }
};

// Spells the font a row asks for in the same form as the context's fontName, so that the two
// strings can be compared directly. Size 14 with the offset gives "N14", and size 12 without it
// "N12 fixed". A change to one spelling has to be made in the other too.
std::string font(const ui::FontRequest& f) { return "N" + std::to_string(f.size) + (f.withoutOffset ? " fixed" : ""); }

// Ties a table of rows to the function that walks it and to the number of pauses expected from
// that walk. The rows and the walk are held as function pointers, so they run when a test calls
// them and not while this array is being set up.
struct Table {
    const char* name;
    ui::TextRows (*rows)();
    void (*walk)(const ui::TextContext&, gui::Sheet&);
    // The expected count is written by hand and not taken from the table's Pump rows, so a pause
    // that is added or dropped there makes the test fail until this number is changed as well.
    int pumps;
};
// The tables stand in the order of window groups 3 to 8. Three tests loop over this array, so a
// table left out of it is not covered by them, and where they share one sheet this is also the
// order of the walks. The pauses add up to 16 over the six tables.
const Table kTables[] = {
    {"summaries", ui::designSummaryTextRows, ui::localizeDesignSummaryWindows, 1},
    {"vehicle start", ui::vehicleStartTextRows, ui::localizeVehicleStartWindows, 2},
    {"gearbox start", ui::gearboxStartTextRows, ui::localizeGearboxStartWindows, 2},
    {"engine start", ui::engineStartTextRows, ui::localizeEngineStartWindows, 5},
    {"chassis start", ui::chassisStartTextRows, ui::localizeChassisStartWindows, 3},
    {"chassis designer", ui::chassisDesignTextRows, ui::localizeChassisDesignWindows, 3},
};

// Loads a new sheet on each call and hands it to the caller. Text that one test or one table
// writes therefore can't show up in another's checks.
std::unique_ptr<gui::Sheet> studioSheet() {
    return gui::Sheet::loadFromFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/RnDState.sheet");
}

}  // namespace

// Every row's widget is on the shipped sheet and shows the row's word, font and white;
// name boxes keep what the player typed and only change their default font; the emptied
// selections show nothing, whatever they showed before.
TEST(StudioStartTexts, EveryTableRowShowsItsWordFontAndColourOnTheStudioSheet) {
    // Set up before the first sheet is loaded and kept outside the loop, so one guard spans the
    // lookups of all six tables. Its list of names is checked once, at the end.
    gui::testing::SheetLookupGuard guard;
    for (const Table& table : kTables) {
        SCOPED_TRACE(table.name);
        // Each table gets its own sheet, so a widget that this walk forgets can't pass on words
        // left there by an earlier table.
        auto sheet = studioSheet();
        // Puts text into the widgets whose rows don't write a word. Without it an emptied
        // selection would pass just by being empty on the sheet, and a name box could not show
        // that its text is kept. A widget that is not found is passed over here, because the
        // checks after the walk report it by name.
        for (const ui::TextRow& row : table.rows())
            if (row.kind == ui::RowKind::DefaultFont || row.kind == ui::RowKind::Cleared)
                if (auto* t = dynamic_cast<gui::TextUser*>(sheet->findWidget(row.target, false)))
                    t->setText("typed", "Old", gui::ColourValue::Black);
        // Made inside the loop so that the count starts from zero for each table, and declared
        // before the context because the context points back to it.
        Walk walk;
        const ui::TextContext c = walk.context();
        table.walk(c, *sheet);
        EXPECT_EQ(walk.pumps, table.pumps);
        // Goes through the same rows again and checks each by its kind. The expected text comes
        // from rowText with the same context, so this loop proves that the walk puts on the widget
        // what the row says. It can't tell a wrong word id in the table, since both sides would
        // use it; the tests with written-out words do that.
        for (const ui::TextRow& row : table.rows()) {
            // A pause has no text to compare. Its effect is already covered by the count above.
            if (row.kind == ui::RowKind::Pump) continue;
            // For a title row the target names a window and not a text widget, so the text, font
            // and colour are read back through that window and its title bar.
            if (row.kind == ui::RowKind::Title) {
                auto* window = sheet->getWindow(row.target);
                // An assertion that fails here ends the whole test, including the tables still to
                // come. It has to stop at this point because the next lines go through the
                // pointer.
                ASSERT_NE(window, nullptr) << row.target;
                EXPECT_EQ(window->getTitleBarText(), ui::rowText(c, row)) << row.target;
                // Calling front() on an empty list is undefined, so the test stops here if the
                // title bar has no segment to read a font and colour from.
                ASSERT_FALSE(window->getTitleBar()->getTextSegments().empty()) << row.target;
                EXPECT_EQ(window->getTitleBar()->getTextSegments().front().font, font(row.font)) << row.target;
                EXPECT_EQ(window->getTitleBar()->getTextSegments().front().colour, gui::ColourValue::White);
                continue;
            }
            // A row that names a window is looked up inside that window, and a row without one
            // anywhere on the sheet. The check has to follow the row's own choice to land on the
            // widget the row means.
            gui::Widget* widget = row.window ? sheet->getWindow(row.window)->findWidget(row.target, false)
                                             : sheet->findWidget(row.target, false);
            // The cast gives null both for a widget that was not found and for one that can't show
            // text, so the one assertion below covers both cases, as its message says.
            auto* t = dynamic_cast<gui::TextUser*>(widget);
            ASSERT_NE(t, nullptr) << row.target << " is not on the sheet or shows no text";
            // The text must still be the "typed" put there before the walk. The font is compared
            // through the default font and not through a segment, since the existing text was set
            // with the font "Old" and the row makes no promise to change that.
            if (row.kind == ui::RowKind::DefaultFont) {
                EXPECT_EQ(t->getText(), "typed") << row.target;
                EXPECT_EQ(t->getDefaultFont(), font(row.font)) << row.target;
                continue;
            }
            // Only the text is compared. An emptied widget need not have any segment, so there is
            // no font or colour to ask for.
            if (row.kind == ui::RowKind::Cleared) {
                EXPECT_EQ(t->getText(), "") << row.target;
                continue;
            }
            // The rows that reach this point show a composed text: the word with whatever the row
            // adds to it. Font and colour are taken from the first segment of that text.
            EXPECT_EQ(t->getText(), ui::rowText(c, row)) << row.target;
            ASSERT_FALSE(t->getTextSegments().empty()) << row.target;
            EXPECT_EQ(t->getTextSegments().front().font, font(row.font)) << row.target;
            EXPECT_EQ(t->getTextSegments().front().colour, gui::ColourValue::White) << row.target;
        }
    }
    // The null checks above cover the lookups made by this test. The guard is asked as well
    // because the walks do lookups of their own, and a name that they failed to find would
    // otherwise go unnoticed.
    EXPECT_TRUE(guard.missingNames().empty());
}

// The rows that are not a plain word: literals after the word, the map's regions in
// their fixed order, the research tree's pattern filled with a part word, and the sizes
// that keep out the player's offset.
TEST(StudioStartTexts, ComposedRowsAndFixedSizesShowAsWritten) {
    // Holds the finished text and font as strings instead of working them out from the row, so a
    // mistake in the table or in rowText can't appear on both sides of the comparison.
    struct Case {
        const char* widget;  // "title:<window>" for a title bar
        std::string text, font;
    };
    // The literals are split after the opening guillemet because a hex escape takes in every hex
    // digit that follows: written in one piece, the digits of 725 would become part of the escape.
    // Word 12991 with the literal " $" reads «12991» $. Word 741 is listed at sizes 12 and 14,
    // which shows that the size belongs to the row and not to the word.
    const Case cases[] = {
        {"Label_Design_Chassis_FD_Weight_Sum", "\xC2\xAB" "725\xC2\xBB ", "N12"},
        {"Label_ResearchTeam_Engine_Costs", "\xC2\xAB" "12991\xC2\xBB $", "N12"},
        {"Label_ResearchTreeGearbox_CurrentHeader", "\xC2\xAB" "662\xC2\xBB now", "N12"},
        {"Button_Design_Car_Sum_Clone", "\xC2\xAB" "741\xC2\xBB", "N12"},
        {"Button_Design_Chassis_Sum_Clone", "\xC2\xAB" "741\xC2\xBB", "N14"},
        {"Label_Start_Auto_TypeRatings_Pop_AS", "Region 4: ", "N12 fixed"},
        {"Label_Start_Auto_TypeRatings_Pop_SA", "Region 2: ", "N12 fixed"},
        {"Label_Start_Auto_TypeRatings_Info_SafetyRating", "\xC2\xAB" "619\xC2\xBB ", "N12"},
        {"Label_Start_Auto_TypeRatings_Info_FuelRating", "\xC2\xAB" "620\xC2\xBB", "N12"},
        {"Label_Design_GearBox_ETS_OverallRating_Assisted", "\xC2\xAB" "667\xC2\xBB:", "N12"},
        {"Label_Assisted_Gearbox_WarningAboutSubcomponents", "\xC2\xAB" "12621\xC2\xBB", "N10 fixed"},
        {"Label_Assisted_Engine_DesignPower_ValueLabelConcerned", "\xC2\xAB" "673\xC2\xBB", "N10"},
        {"Label_Engine_Specs_HP_Assisted", "\xC2\xAB" "673\xC2\xBB:", "N12"},
        {"Label_Start_Engine_Valve_SelectorHeader", "\xC2\xAB" "1749\xC2\xBB", "N12"},
        {"Label_Design_Start_Engine_Valve", "\xC2\xAB" "1749\xC2\xBB:", "N12"},
        {"Label_Start_Chassis_FrameRatings_Info_SafetyRating", "\xC2\xAB" "619\xC2\xBB ", "N12"},
        {"Label_Design_Chassis_Design_Deadline_ValueLabelLonger", "\xC2\xAB" "14848\xC2\xBB", "N10"},
        {"Label_Design_Chassis_Design_Deadline_ValueLabelShorter", "\xC2\xAB" "14847\xC2\xBB", "N10"},
        {"title:Win_Design_Chassis_FrameDim", "\xC2\xAB" "951\xC2\xBB", "N14 fixed"},
        {"title:Win_Design_Chassis_Suspension", "\xC2\xAB" "970\xC2\xBB", "N14"},
        {"title:Win_Design_Chassis_Tech", "\xC2\xAB" "1019\xC2\xBB", "N12 fixed"},
    };
    // One sheet takes all six walks here, unlike in the test above, so a later table that
    // overwrote the widget of an earlier one would show up in these cases.
    auto sheet = studioSheet();
    Walk walk;
    // All walks finish before the first case is checked. The contexts share one Walk, so its count
    // runs on over the tables and is of no use for a single one; this test doesn't look at it.
    for (const Table& table : kTables) table.walk(walk.context(), *sheet);
    for (const Case& e : cases) {
        const std::string name = e.widget;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the name begins with "title:". The six characters of that prefix are then cut off:
        // "title:Win_Design_Chassis_Tech" leads to the title bar of Win_Design_Chassis_Tech. Other
        // names are looked up as widgets.
        gui::TextUser* t = name.rfind("title:", 0) == 0 ? sheet->getWindow(name.substr(6))->getTitleBar()
                                                        : dynamic_cast<gui::TextUser*>(sheet->findWidget(name));
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getText(), e.text) << name;
        EXPECT_EQ(t->getTextSegments().front().font, e.font) << name;
    }
}

// Each group's walk runs when the group is first set up in a visit, in the game's words;
// the vehicle start window's regions come from the running map.
TEST_F(StudioFixture, EachGroupsWindowsTakeTheirWordsWhenFirstSetUp) {
    // The screen has to be entered first, because setting up a group belongs to a visit.
    enterStudio();
    // One widget stands for each group: if it shows its word after the call, the group's walk has
    // run. The word is an id looked up in the fixture's own word list, not in the guillemet form
    // used by the tests above.
    struct Case {
        unsigned group;
        const char* widget;
        int word;
    };
    const Case cases[] = {
        {3, "Label_Design_Chassis_Sum_Header", 2658},
        {4, "Label_Design_Start_Auto_Type", 914},
        {5, "Label_Assisted_Gearbox_Complex", 12632},
        {6, "Label_Assisted_Engine_DesignToSelected", 12635},
        {7, "Label_Design_Start_Chassis_Name", 769},
        {8, "Label_Design_Chassis_Design_Ride", 990},
    };
    for (const Case& e : cases) {
        SCOPED_TRACE(e.widget);
        // Overwrites whatever the widget holds at this point, so the word found after the call
        // must have been written by that call and can't have come from the sheet or from entering
        // the screen.
        w<gui::TextUser>(e.widget).setText("before");
        screen->initWindowGroup(e.group);
        EXPECT_EQ(w<gui::TextUser>(e.widget).getText(), fake->words.at(e.word));
        // Once set up, the group is not walked again in this visit.
        w<gui::TextUser>(e.widget).setText("kept");
        // The second call must leave "kept" alone. If it walked the table again, the widget would
        // go back to its starting word and any text set during the visit would be lost.
        screen->initWindowGroup(e.group);
        EXPECT_EQ(w<gui::TextUser>(e.widget).getText(), "kept");
    }
    // The fixture's map names its regions North, South, East, Sunset, Isles, Outer.
    EXPECT_EQ(w<gui::TextUser>("Label_Start_Auto_TypeRatings_Pop_NA").getText(), "North: ");
    // This caption takes region index 4, which counted from zero is the fifth name, Isles. It pins
    // the order of the captions against a real map, where the stubbed names show just the index.
    EXPECT_EQ(w<gui::TextUser>("Label_Start_Auto_TypeRatings_Pop_AS").getText(), "Isles: ");
    EXPECT_TRUE(guard->missingNames().empty());
}

// A map that names no regions shows the six standard names; one that names fewer than
// six shows the "not available" word for the rest.
TEST_F(StudioFixture, RegionCaptionsFallBackWhenTheMapNamesTooFewRegions) {
    enterStudio();
    // Each case gives the region names of a map, one caption to look at and the full text expected
    // there, with the colon and space that follow the name.
    struct Case {
        std::vector<std::string> names;
        const char* widget;
        std::string shown;
    };
    // The standard names are for an empty list and are not used to fill up a short one. With four
    // names, index 3 still finds "Dun" for the AF caption, while index 4 for AS lies past the end
    // and shows word 108, as AU does. The ids for the standard names don't follow the order of the
    // captions: EU has 1853 and SA 1852.
    const Case cases[] = {
        {{}, "Label_Start_Auto_TypeRatings_Pop_NA", fake->words.at(1851) + ": "},
        {{}, "Label_Start_Auto_TypeRatings_Pop_EU", fake->words.at(1853) + ": "},
        {{}, "Label_Start_Auto_TypeRatings_Pop_SA", fake->words.at(1852) + ": "},
        {{}, "Label_Start_Auto_TypeRatings_Pop_AS", fake->words.at(1855) + ": "},
        {{"Ayr", "Bree", "Cole", "Dun"}, "Label_Start_Auto_TypeRatings_Pop_AF", "Dun: "},
        {{"Ayr", "Bree", "Cole", "Dun"}, "Label_Start_Auto_TypeRatings_Pop_AS", fake->words.at(108) + ": "},
        {{"Ayr", "Bree", "Cole", "Dun"}, "Label_Start_Auto_TypeRatings_Pop_AU", fake->words.at(108) + ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        // Works on a copy, so the selected map keeps its own names. From the second case on, the
        // copy is of the map chosen by the case before; that does no harm, because the name and
        // the whole list of regions are replaced below.
        MapInfo map = *services->selectedMap();
        // The name carries the number of regions, giving Regions0 or Regions4, which tells these
        // maps from the one they were copied from. Cases with the same list use the same name.
        map.MapName = "Regions" + std::to_string(c.names.size());
        map.RegionNames = c.names;
        // Selects the map that addMap returns and not the local copy, which is gone at the end of
        // this turn of the loop.
        services->selectMap(&services->addMap(map));
        // Leaves and enters again to start a new visit with the map just selected. A group is set
        // up once in a visit, so without this the later cases would still see the captions written
        // for the first one.
        screen->exit();
        ASSERT_TRUE(screen->enter());
        // Group 4 holds the vehicle start window, where the region captions are. They are written
        // during this call, so the map must have been selected before it.
        screen->initWindowGroup(4);
        EXPECT_EQ(w<gui::TextUser>(c.widget).getText(), c.shown);
    }
}

// Group 2: the trading window's and the modify windows' words, held here row by row: the
// widget, its word (0 for a box that takes its default font only), the literal after the
// word, the size and whether the player's offset is left out. The walk over the shipped
// sheet shows each exactly so, whatever the word ends in, with seven pauses for messages.
TEST(StudioStartTexts, TheContractAndModifyWindowsShowTheirWordsAndLiteralsAsListed) {
    // One expected widget. The list is kept apart from the table that the walk uses, so a change
    // of word, literal or size in that table has to be repeated here before the test passes.
    struct Row {
        const char* widget;
        int word;
        // Null in the rows with word 0. Adding a null pointer to a string is undefined, so those
        // rows must be dealt with before the literal is used. Spaces count: ":" and ": " are
        // different literals and both occur in the list.
        const char* literal;
        int size;
        bool withoutOffset;
    };
    // With the word function used below, the row for Label_EngineSpecView_FuelEco expects «848:»:
    // followed by ": ", thus «848:»:: with a space at the end, in font "N12 fixed". The same word
    // can have different literals in different windows, such as 620 with none in the filters and a
    // space in the specs, so the literal can't be derived from the id.
    const Row rows[] = {
    {"Label_Contract_Specs_Filter_HEADER", 12591, "", 12, false},
    {"Label_Contract_Filer_Chassis_Drivetrain", 944, "", 12, false},
    {"Label_Contract_Filer_Chassis_EngineSupport", 12602, "", 12, false},
    {"Label_Contract_Filer_Chassis_EngineLength", 876, ": ", 12, false},
    {"Label_Contract_Filer_Chassis_EngineWidth", 877, ": ", 12, false},
    {"Label_Contract_Filer_Chassis_EngineLengthIN", 12598, "", 12, false},
    {"Label_Contract_Filer_Chassis_EngineLengthMM", 12599, "", 12, false},
    {"Label_Contract_Filer_Chassis_EngineWidthIN", 12598, "", 12, false},
    {"Label_Contract_Filer_Chassis_EngineWidthMM", 12599, "", 12, false},
    {"Label_Contract_Filer_Chassis_EngineInfo", 12597, "", 12, false},
    {"Label_Contract_Filer_Chassis_Finances", 2184, "", 12, false},
    {"Label_Contract_Filer_Chassis_FinancesInfo", 12596, "", 12, false},
    {"Label_Contract_Filer_Chassis_FinancesSigning", 12587, ":", 12, false},
    {"Label_Contract_Filer_Chassis_FinancesRoyal", 1392, ":", 12, false},
    {"Label_Contract_Filer_Chassis_SortBy", 12592, "", 12, false},
    {"Button_Contract_Chassis_FilterApply", 588, "", 12, false},
    {"TextBox_Contract_Filer_Chassis_EngineLengthMM", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Chassis_EngineLengthIN", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Chassis_EngineWidthMM", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Chassis_EngineWidthIN", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Chassis_FinancesSigning", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Chassis_FinancesRoyal", 0, nullptr, 12, false},
    {"Label_Contract_Filer_Engine_Layout", 871, "", 12, false},
    {"Label_Contract_Filer_Engine_Cylinders", 872, "", 12, false},
    {"Label_Contract_Filer_Engine_EngineLength", 876, ": ", 12, false},
    {"Label_Contract_Filer_Engine_EngineWidth", 877, ": ", 12, false},
    {"Label_Contract_Filer_Engine_EngineLengthIN", 12598, "", 12, false},
    {"Label_Contract_Filer_Engine_EngineLengthMM", 12599, "", 12, false},
    {"Label_Contract_Filer_Engine_EngineWidthIN", 12598, "", 12, false},
    {"Label_Contract_Filer_Engine_EngineWidthMM", 12599, "", 12, false},
    {"Label_Contract_Filer_Engine_EngineSupport", 12578, "", 12, false},
    {"Label_Contract_Filer_Engine_EngineDisplacement", 2473, ":", 12, false},
    {"Label_Contract_Filer_Engine_EngineDisplacementCC", 12576, "", 12, false},
    {"Label_Contract_Filer_Engine_EngineDisplacementCI", 12575, "", 12, false},
    {"Label_Contract_Filer_Engine_SpecsHP", 673, ":", 12, false},
    {"Label_Contract_Filer_Engine_SpecsHPPS", 12573, "", 12, false},
    {"Label_Contract_Filer_Engine_SpecsHPHP", 880, "", 12, false},
    {"Label_Contract_Filer_Engine_SpecsFuel", 620, "", 12, false},
    {"Label_Contract_Filer_Engine_SpecsFuelKML", 12570, "", 12, false},
    {"Label_Contract_Filer_Engine_SpecsFuelMPG", 12569, "", 12, false},
    {"Label_Contract_Filer_Engine_FinancesSigning", 12587, ":", 12, false},
    {"Label_Contract_Filer_Engine_FinancesRoyal", 1392, ":", 12, false},
    {"Label_Contract_Filer_Engine_EngineSpecs", 2905, "", 12, false},
    {"Label_Contract_Filer_Engine_SortBy", 12592, "", 12, false},
    {"Button_Contract_Engine_FilterApply", 588, "", 12, false},
    {"TextBox_Contract_Filer_Engine_EngineLengthMM", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_EngineLengthIN", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_EngineWidthMM", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_EngineWidthIN", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_EngineDisplacementCC", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_EngineDisplacementCI", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_SpecsHPPS", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_SpecsHPHP", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_SpecsFuelKML", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_SpecsFuelMPG", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_FinancesSigning", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Engine_FinancesRoyal", 0, nullptr, 12, false},
    {"Label_Contract_Filer_GearBoxType", 915, "", 12, false},
    {"Label_Contract_Filer_GearBoxGears", 855, "", 12, false},
    {"Label_Contract_Filer_GearBox_GearBoxTorqueHeader", 12558, "", 12, false},
    {"Label_Contract_Filer_GearBox_GearBoxTorqueInfo", 12557, "", 12, false},
    {"Label_Contract_Filer_GearBox_GearBoxTorque", 12556, "", 12, false},
    {"Label_Contract_Filer_GearBox_GearBoxTorqueNM", 12555, "", 12, false},
    {"Label_Contract_Filer_GearBox_GearBoxTorqueLBS", 12554, "", 12, false},
    {"Label_Contract_Filer_GearBox_Finances", 2184, "", 12, false},
    {"Label_Contract_Filer_GearBox_FinancesInfo", 12596, "", 12, false},
    {"Label_Contract_Filer_GearBox_FinancesSigning", 12587, ":", 12, false},
    {"Label_Contract_Filer_GearBox_FinancesRoyal", 1392, ":", 12, false},
    {"Label_Contract_Filer_GearBox_SortBy", 12592, "", 12, false},
    {"Button_Contract_GearBox_FilterApply", 588, "", 12, false},
    {"TextBox_Contract_Filer_GearBox_GearBoxTorqueNM", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_GearBox_GearBoxTorqueLBS", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_GearBox_FinancesSigning", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_GearBox_FinancesRoyal", 0, nullptr, 12, false},
    {"Label_Contract_Filer_VehicleType", 12552, "", 12, false},
    {"Label_Contract_Filer_Vehicle_SpecsHeader", 12551, "", 12, false},
    {"Label_Contract_Filer_Vehicle_Power", 673, ":", 12, false},
    {"Label_Contract_Filer_Vehicle_PowerkW", 12573, "", 12, false},
    {"Label_Contract_Filer_Vehicle_PowerHP", 880, "", 12, false},
    {"Label_Contract_Filer_Vehicle_Fuel", 620, "", 12, false},
    {"Label_Contract_Filer_Vehicle_FuelKML", 12570, "", 12, false},
    {"Label_Contract_Filer_Vehicle_FuelMPG", 12569, "", 12, false},
    {"Label_Contract_Filer_Vehicle_Finances", 2184, "", 12, false},
    {"Label_Contract_Filer_Vehicle_FinancesInfo", 12596, "", 12, false},
    {"Label_Contract_Filer_Vehicle_FinancesSigning", 12587, ":", 12, false},
    {"Label_Contract_Filer_Vehicle_FinancesRoyal", 1392, ":", 12, false},
    {"Label_Contract_Filer_Vehicle_SortBy", 12592, "", 12, false},
    {"Label_Contract_Filer_Vehicle_SpecsInfo", 12550, "", 12, false},
    {"Button_Contract_Vehicle_FilterApply", 588, "", 12, false},
    {"TextBox_Contract_Filer_Vehicle_PowerkW", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Vehicle_PowerHP", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Vehicle_FuelKML", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Vehicle_FuelMPG", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Vehicle_FinancesSigning", 0, nullptr, 12, false},
    {"TextBox_Contract_Filer_Vehicle_FinancesRoyal", 0, nullptr, 12, false},
    {"Button_Contract_Manage_TerminateContract", 2503, "", 12, false},
    {"Button_Contract_Manage_OrderMore", 12411, "", 12, false},
    {"TextBox_Contract_Manage_OrderMore", 0, nullptr, 12, false},
    {"Label_Contract_Filer_Company", 1300, "", 12, false},
    {"Label_Contract_Specs_Models_HEADER", 12607, "", 12, false},
    {"Label_Radio_Contract_License", 13821, "", 12, false},
    {"Label_Radio_Contract_Purchase", 13820, "", 12, false},
    {"Label_Radio_Contract_PlatformSharing", 13817, "", 12, false},
    {"Button_Contract_SwitchToChassis", 660, "", 12, false},
    {"Button_Contract_SwitchToEngine", 661, "", 12, false},
    {"Button_Contract_SwitchToGearbox", 662, "", 12, false},
    {"Button_Contract_SwitchToVehicle", 761, "", 12, false},
    {"Button_Contract_SwitchToManage", 12421, "", 12, false},
    {"Label_Contract_Specs_HEADER", 2402, "", 12, false},
    {"Label_Contract_Specs_Chassis_Header", 12721, " ", 12, false},
    {"Label_Contract_Specs_Chassis_FrameType", 1492, "", 12, false},
    {"Label_Contract_Specs_Chassis_DriveTrain", 1493, "", 12, false},
    {"Label_Contract_Specs_Chassis_FRS", 1443, ": ", 12, false},
    {"Label_Contract_Specs_Chassis_RRS", 1444, ": ", 12, false},
    {"Label_Contract_Specs_Chassis_EngineLength", 729, " ", 12, false},
    {"Label_Contract_Specs_Chassis_EngineWidth", 730, " ", 12, false},
    {"Label_Contract_Specs_Length", 876, ": ", 12, false},
    {"Label_Contract_Specs_Width", 877, ": ", 12, false},
    {"Label_Contract_Specs_Weight", 864, ": ", 12, false},
    {"Label_Contract_Specs_Overall_Strength", 900, ": ", 12, false},
    {"Label_Contract_Specs_Overall_Comfort", 776, " ", 12, false},
    {"Label_Contract_Specs_Overal_Performance", 668, ": ", 12, false},
    {"Label_Contract_Specs_Overall_Dependabilty", 676, ": ", 12, false},
    {"Label_Contract_Specs_OverallRating", 667, ": ", 12, false},
    {"Label_Contract_Specs_ManuReq", 2284, ": ", 12, false},
    {"Label_Contract_Specs_Cost", 1507, "", 12, false},
    {"Label_Contract_Specs_DesignYear", 1452, ": ", 12, false},
    {"Label_Contract_Specs_DesignCost", 1704, " ", 12, false},
    {"Label_EngineSpecView_HEADER", 2403, "", 12, false},
    {"Label_EngineSpec_Name", 598, " ", 12, false},
    {"Label_EngineSpec_Layout", 871, ": ", 12, false},
    {"Label_EngineSpec_Induction", 1516, "", 12, false},
    {"Label_EngineSpec_Fuel", 620, " ", 12, false},
    {"Label_EngineSpec_EngineSpecLength", 876, ": ", 12, false},
    {"Label_EngineSpec_EngineSpecWidth", 877, ": ", 12, false},
    {"Label_EngineSpecView_Displacement", 873, ": ", 12, false},
    {"Label_EngineSpecView_HP", 673, ": ", 12, false},
    {"Label_EngineSpecView_Torque", 1265, ": ", 12, false},
    {"Label_EngineSpecView_RPMs", 1461, ": ", 12, false},
    {"Label_EngineSpecView_FuelMilage", 848, ": ", 12, false},
    {"Label_EngineSpecView_Weight", 864, ": ", 12, false},
    {"Label_EngineSpecView_UnitCost", 1507, "", 12, false},
    {"Label_EngineSpecView_Power", 673, ": ", 12, false},
    {"Label_EngineSpecView_FuelEco", 848, ": ", 12, true},
    {"Label_EngineSpecView_Smooth", 3441, ":", 12, true},
    {"Label_EngineSpecView_Reliability", 868, ": ", 12, false},
    {"Label_EngineSpecView_Manu", 2284, ": ", 12, true},
    {"Label_EngineSpecView_Overall", 667, ": ", 12, false},
    {"Label_EngineSpecView_DesignYear", 10915, ": ", 12, false},
    {"Label_EngineSpecView_DesignCost", 1704, " ", 12, false},
    {"Label_GearboxSpecView_HEADER", 2404, "", 12, false},
    {"Label_GearboxSpec_Name", 337, ": ", 12, false},
    {"Label_GearboxSpec_Gears", 855, ": ", 12, false},
    {"Label_GearboxSpec_Format", 816, ":", 12, false},
    {"Label_GearboxSpec_Overdrive", 13158, ": ", 12, false},
    {"Label_GearboxSpec_Limited", 13159, ": ", 12, false},
    {"Label_GearboxSpecView_Transaxle", 13156, ": ", 12, false},
    {"Label_GearboxSpecView_Weight", 864, ": ", 12, false},
    {"Label_GearboxSpecView_Performance", 668, ": ", 12, false},
    {"Label_GearboxSpecView_Fuel_Eco", 620, " ", 12, false},
    {"Label_GearboxSpecView_Power", 673, ": ", 12, false},
    {"Label_GearboxSpecView_Reliablity", 868, ": ", 12, false},
    {"Label_GearboxSpecView_ComfortRating", 3441, ":", 12, false},
    {"Label_GearboxSpecView_Overall", 667, ": ", 12, false},
    {"Label_GearboxSpecView_ManuReq", 12704, " ", 12, false},
    {"Label_GearboxSpecView_Cost", 1507, "", 12, false},
    {"Label_GearboxSpecView_DesignYear", 10915, ": ", 12, false},
    {"Label_GearboxSpecView_DesignCost", 1704, " ", 12, false},
    {"Label_GearboxSpecView_MaxTorque", 3440, ": ", 12, false},
    {"Label_VehicleSpecView_HEADER", 1707, "", 12, false},
    {"Label_VehicleSpecView_Name", 337, ": ", 12, false},
    {"Label_VehicleSpecView_CarType", 2912, " ", 12, false},
    {"Label_VehicleSpecView_Engine", 598, " ", 12, false},
    {"Label_VehicleSpecView_EngineSpecs", 12551, ": ", 12, false},
    {"Label_VehicleSpecView_Gearbox", 662, ": ", 12, false},
    {"Label_VehicleSpecView_GearFormat", 816, ":", 12, false},
    {"Label_VehicleSpecView_Chassis", 12721, " ", 12, false},
    {"Label_VehicleSpecView_Length", 876, ": ", 12, false},
    {"Label_VehicleSpecView_Width", 877, ": ", 12, false},
    {"Label_VehicleSpecView_Weight", 864, ": ", 12, false},
    {"Label_VehicleSpecView_EnginePower", 673, ": ", 12, false},
    {"Label_VehicleSpecAcceleration", 12548, ": ", 12, false},
    {"Label_VehicleSpecView_FuelEcon", 848, ": ", 12, true},
    {"Label_VehicleSpecView_Cargo", 12547, ": ", 12, false},
    {"Label_VehicleSpecView_Rating_Performance", 668, ": ", 12, false},
    {"Label_VehicleSpecView_Rating_Drivability", 669, ": ", 12, false},
    {"Label_VehicleSpecView_Rating_Lux", 2422, ": ", 12, false},
    {"Label_VehicleSpecView_Rating_Safety", 619, " ", 12, false},
    {"Label_VehicleSpecView_Rating_Fuel", 620, " ", 12, false},
    {"Label_VehicleSpecView_Rating_Power", 673, ": ", 12, false},
    {"Label_VehicleSpecView_Rating_Cargo", 2032, " ", 12, false},
    {"Label_VehicleSpecView_Rating_Quality", 623, " ", 12, false},
    {"Label_VehicleSpecView_Rating_Dependability", 676, ": ", 12, true},
    {"Label_VehicleSpecView_Rating_Overall", 667, ": ", 12, false},
    {"Label_VehicleSpecView_Rating_ManuReq", 12704, " ", 12, true},
    {"Label_VehicleSpecView_Rating_Spec", 637, "", 12, false},
    {"Label_VehicleSpecView_Rating_Year", 10915, ": ", 12, false},
    {"Label_VehicleSpecView_Rating_Cost", 1507, "", 12, false},
    {"Label_VehicleSpecView_Rating_DesignCost", 1704, "", 12, true},
    {"Label_VehicleSpecView_Rating_Demographics", 14780, "", 12, true},
    {"Label_Contract_NoComponents", 1911, "", 16, false},
    {"Label_Contract_Specs_Company_HEADER", 2406, "", 12, false},
    {"Label_Contract_Specs_Transaction_HEADER", 2407, "", 12, false},
    {"Label_Contract_Purchase_NameModel", 919, ":", 12, false},
    {"Label_Contract_Filer_Manage_Type", 12420, "", 12, false},
    {"Button_Contract_Buy", 1397, "", 12, false},
    {"Button_Contract_Buy_Purchase", 2969, "", 12, false},
    {"Label_Contract_NameModel", 919, ":", 12, false},
    {"Label_Contract_Sell", 1399, "", 12, false},
    {"Label_Contracting_SigningFeeFor", 12587, ":", 12, false},
    {"Button_Contract_Sell", 1397, "", 12, false},
    {"Button_Contract_Remove", 426, "", 12, false},
    {"Label_Contracting_SellFor", 1392, ":", 12, false},
    {"Label_Contract_Sell_Purchase", 11037, "", 12, false},
    {"Label_Contracting_Sell_Purchase", 11039, "", 12, false},
    {"Button_Contract_Sell_Purchase", 349, "", 12, false},
    {"Button_Contract_Sell_Purchase_Remove", 426, "", 12, false},
    {"Button_Chassis_ModifyChassisInfo_ModPartLow", 12677, "", 12, false},
    {"Button_Chassis_ModifyChassisInfo_ModPartMed", 12676, "", 12, false},
    {"Button_Chassis_ModifyChassisInfo_ModPartHigh", 12675, "", 12, false},
    {"Button_Chassis_ModifyChassisInfo_View", 1714, "", 12, false},
    {"Button_Chassis_ModifyChassisInfo_Redesign", 2414, "", 12, false},
    {"Label_ModifyChassisInfoChassisView_Weight", 864, ": ", 12, false},
    {"Label_Design_Chassis_ModifyChassisInfo_UnitCost", 772, "", 12, false},
    {"Label_Design_Chassis_ModifyChassisInfo_ManuReq", 771, "", 12, false},
    {"Label_Design_Chassis_ModifyChassisInf_OverallRating", 667, ":", 12, false},
    {"Label_Design_Chassis_ModifyChassisInf_StrengthRating", 900, ":", 12, false},
    {"Label_Design_Chassis_ModifyChassisInf_ComfortRating", 776, "", 12, false},
    {"Label_Design_Chassis_ModifyChassisInf_PerformanceRating", 668, ":", 12, false},
    {"Label_Design_Chassis_ModifyChassisInfo_Depend", 676, ": ", 12, false},
    {"Button_Engine_ModifyEngineInfo_ModPartLow", 12677, "", 12, false},
    {"Button_Engine_ModifyEngineInfo_ModPartMed", 12676, "", 12, false},
    {"Button_Engine_ModifyEngineInfo_ModPartHigh", 12675, "", 12, false},
    {"Button_Engine_ModifyEngineInfo_View", 12671, "", 12, false},
    {"Button_Engine_ModifyEngineInfo_Redesign", 2414, "", 12, false},
    {"Label_Engine_ModifyEngineInfo_Specs_HP", 673, ":", 12, false},
    {"Label_Engine_ModifyEngineInfo_Specs_Pfer", 1265, ":", 12, false},
    {"Label_Engine_ModifyEngineInfo_Specs_Weight", 731, "", 12, false},
    {"Label_Engine_ModifyEngineInfo_Specs_FuelEco", 848, ":", 12, false},
    {"Label_Design_Engine_ModifyEngineInfo_Smooth", 3441, ":", 12, false},
    {"Label_Design_Engine_ModifyEngineInfo_ManuReq", 771, "", 12, false},
    {"Label_Design_Engine_ModifyEngineInfo_UnitCost", 772, "", 12, false},
    {"Label_Design_Engine_ModifyEngineInfo_OverallRating", 667, ":", 12, false},
    {"Label_Design_Engine_ModifyEngineInfo_PowerRating", 673, ":", 12, false},
    {"Label_Design_Engine_ModifyEngineInfo_FuelRating", 620, "", 12, false},
    {"Label_Design_Engine_ModifyEngineInfo_ReliabityRating", 868, ":", 12, false},
    {"Button_Gearbox_ModifyGearboxInfo_ModPartLow", 12677, "", 12, false},
    {"Button_Gearbox_ModifyGearboxInfo_ModPartMed", 12676, "", 12, false},
    {"Button_Gearbox_ModifyGearboxInfo_ModPartHigh", 12675, "", 12, false},
    {"Button_Gearbox_ModifyGearboxInfo_View", 12667, "", 12, false},
    {"Button_Gearbox_ModifyGearboxInfo_Redesign", 2414, "", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_MaxTorque", 12694, "", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_Weight", 2059, "", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_ManuReq", 771, "", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_UnitCost", 772, "", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_OverallRating", 667, ":", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_PowerRating", 673, ":", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_ReliabilityRating", 868, "", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_FuelRating", 620, "", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_PerformanceRating", 668, ":", 12, false},
    {"Label_Design_GearBox_ModifyGearboxInfo_ComfortRating", 3441, ":", 12, false},
    {"Button_ModParts_ModPart", 514, "", 12, false},
    {"Button_ModParts_EndProduction", 912, "", 12, false},
    {"Button_ModParts_Restore", 3681, "", 12, false},
    {"Label_Mod_Refit", 14786, "", 12, false},
    {"Button_ModParts_Rename", 14369, "", 12, false},
    {"Button_ModParts_Rename_Cancel", 64, "", 12, false},
    {"Button_ModParts_Rename_Confirm", 14369, "", 12, false},
    {"Label_Design_Modify_RenameComponent_Rename", 12376, "", 12, false},
    {"Label_ModParts_OrderBy_Header", 12529, "", 12, false},
    {"Button_ModVehicle_ViewVehicle", 508, "", 12, false},
    {"Button_ModVehicle_RestartProduction", 13840, "", 12, false},
    {"Label_ModVehicle_NewGen_Replace", 12365, "", 10, false},
    {"Button_ModVehicle_EndProduction", 912, "", 12, false},
    {"Button_ModVehicle_NewTrim", 2255, "", 12, false},
    {"Button_ModVehicle_NewModelYear", 2254, "", 12, false},
    {"Button_ModVehicle_Ok", 2486, "", 12, false},
    {"Button_ModVehicle_Gearbox", 662, "", 16, false},
    {"Button_ModVehicle_Engine", 661, "", 16, false},
    {"Button_ModVehicle_Chassis", 660, "", 16, false},
    {"TextBox_ModVehicle_CarSubName", 0, nullptr, 12, true},
    {"Button_ModVehicle_QuickTrim", 2256, "", 12, false},
    {"Button_Refit_ViewVehicle", 508, "", 12, false},
    {"Button_Refit_NewModelYear", 2254, "", 12, false},
    {"Button_Refit_NewModelYearReplace", 14801, "", 12, false},
    {"Button_Refit_NewTrim", 2255, "", 12, false},
    {"Button_Refit_NewTrimReplace", 14799, "", 12, false},
    {"TextBox_Refit_NewTrimNameReplace", 0, nullptr, 12, true},
    };
    gui::testing::SheetLookupGuard guard;
    auto sheet = studioSheet();
    // Fills the boxes that take just a default font before the walk runs, so the check afterwards
    // can tell that the walk left their text alone. A box that is not found is skipped here and
    // reported in the checking loop.
    for (const Row& r : rows)
        if (r.word == 0)
            if (auto* t = dynamic_cast<gui::TextUser*>(sheet->findWidget(r.widget, false)))
                t->setText("typed", "Old", gui::ColourValue::Black);
    Walk walk;
    // A word that ends in a colon still takes its row's literal.
    ui::TextContext c = walk.context();
    // Replaces the usual word function with one whose words end in a colon, so id 12587 gives
    // «12587:»: and with the literal ":" a second colon after it. A walk that left out the literal
    // because the word already had a colon would fail on this row. The font and pump functions
    // stay as they were.
    c.word = [](int id) { return "\xC2\xAB" + std::to_string(id) + ":\xC2\xBB:"; };
    ui::localizeContractWindows(c, *sheet);
    EXPECT_EQ(walk.pumps, 7);
    std::size_t tableRows = 0;
    // The comparison gives true or false and adds 1 or 0, so this counts the rows that concern a
    // widget and leaves out the pauses.
    for (const ui::TextRow& row : ui::contractWindowTextRows()) tableRows += row.kind != ui::RowKind::Pump;
    // The loop below finds a listed widget that the walk didn't fill, but it can't see a table row
    // that is not listed here. Comparing the two counts catches that, so a row added to the table
    // needs one in this list too.
    EXPECT_EQ(tableRows, std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.widget);
        auto* t = dynamic_cast<gui::TextUser*>(sheet->findWidget(r.widget, false));
        ASSERT_NE(t, nullptr) << "not on the sheet or shows no text";
        // Written in the same form as the names from the context's font function, for example
        // "N16" or "N12 fixed".
        const std::string font = "N" + std::to_string(r.size) + (r.withoutOffset ? " fixed" : "");
        // Must come before the text check, because the literal of these rows is null and can't be
        // added to a word.
        if (r.word == 0) {
            EXPECT_EQ(t->getText(), "typed");
            EXPECT_EQ(t->getDefaultFont(), font);
            continue;
        }
        // The word function depends on nothing but the id, so calling it again here gives the same
        // string that the walk received.
        EXPECT_EQ(t->getText(), c.word(r.word) + r.literal);
        ASSERT_FALSE(t->getTextSegments().empty());
        EXPECT_EQ(t->getTextSegments().front().font, font);
        EXPECT_EQ(t->getTextSegments().front().colour, gui::ColourValue::White);
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

// The words of groups 3 to 8 held here as data: after the walks every row's widget shows its
// word followed by its literal, so a table row with another word fails.
TEST(StudioStartTexts, EveryWordedWidgetShowsItsOwnWord) {
    // The list is pulled into the braces of the array, so the included file may hold nothing but
    // the initialisers of WordRow entries, separated by commas.
    const gui::testing::WordRow rows[] = {
#include "StudioStartWordRows.inc"
    };
    gui::testing::SheetLookupGuard guard;
    auto sheet = studioSheet();
    Walk walk;
    const ui::TextContext c = walk.context();
    // All six tables go over one sheet before anything is compared, so a widget filled by two of
    // them is judged by what the later walk left there.
    for (const Table& table : kTables) table.walk(c, *sheet);
    // Passes on the context's own word function, so the expected words have the same guillemet
    // form as those the walks wrote. The lambda refers to the context, which lives until the end
    // of the test.
    gui::testing::expectWordedWidgets(*sheet, rows, [&](int id) { return c.word(id); });
    // The frame's ratings heading is a pattern for the picked frame's name: till a pick it
    // shows nothing rather than the bare pattern.
    EXPECT_EQ(sheet->findWidgetAs<gui::TextUser>("Label_Start_Chassis_FrameRatings_Info_Ratings")->getText(), "");
}
