// The studio's window groups 3 to 8 take their words from tables: each table walked over
// the shipped studio sheet gives every row's widget the row's text, font and colour; and
// the studio runs each walk when the group is first set up in a visit.
#include <gtest/gtest.h>

#include "StudioFixture.h"
#include "app/MapInfo.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "localization/StudioStartTexts.h"

using namespace studio;

namespace {

// Words show as their ids in guillemets, except the research tree's pattern; fonts name
// their size and whether the player's offset is left out; regions their index.
struct Walk {
    int pumps = 0;
    ui::TextContext context() {
        ui::TextContext c;
        c.word = [](int id) { return id == 12523 ? std::string("{0} now") : "\xC2\xAB" + std::to_string(id) + "\xC2\xBB"; };
        c.fontName = [](int type, int size, bool fixed) {
            return (type == 2 ? "M" : "N") + std::to_string(size) + (fixed ? " fixed" : "");
        };
        c.regionName = [](int k) { return "Region " + std::to_string(k); };
        c.pumpWindowMessage = [this] { ++pumps; };
        return c;
    }
};

std::string font(const ui::FontRequest& f) { return "N" + std::to_string(f.size) + (f.withoutOffset ? " fixed" : ""); }

struct Table {
    const char* name;
    ui::TextRows (*rows)();
    void (*walk)(const ui::TextContext&, gui::Sheet&);
    int pumps;
};
const Table kTables[] = {
    {"summaries", ui::designSummaryTextRows, ui::localizeDesignSummaryWindows, 1},
    {"vehicle start", ui::vehicleStartTextRows, ui::localizeVehicleStartWindows, 2},
    {"gearbox start", ui::gearboxStartTextRows, ui::localizeGearboxStartWindows, 2},
    {"engine start", ui::engineStartTextRows, ui::localizeEngineStartWindows, 5},
    {"chassis start", ui::chassisStartTextRows, ui::localizeChassisStartWindows, 3},
    {"assisted chassis ratings", ui::assistedChassisRatingTextRows, ui::captionAssistedChassisRatings, 0},
    {"chassis designer", ui::chassisDesignTextRows, ui::localizeChassisDesignWindows, 3},
};

std::unique_ptr<gui::Sheet> studioSheet() {
    return gui::Sheet::loadFromFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/RnDState.sheet");
}

}  // namespace

// Every row's widget is on the shipped sheet and shows the row's word, font and white;
// name boxes keep what the player typed and only change their default font; the emptied
// selections show nothing, whatever they showed before.
TEST(StudioStartTexts, EveryTableRowShowsItsWordFontAndColourOnTheStudioSheet) {
    gui::testing::SheetLookupGuard guard;
    for (const Table& table : kTables) {
        SCOPED_TRACE(table.name);
        auto sheet = studioSheet();
        for (const ui::TextRow& row : table.rows())
            if (row.kind == ui::RowKind::DefaultFont || row.kind == ui::RowKind::Cleared)
                if (auto* t = dynamic_cast<gui::TextUser*>(sheet->findWidget(row.target, false)))
                    t->setText("typed", "Old", gui::ColourValue::Black);
        Walk walk;
        const ui::TextContext c = walk.context();
        table.walk(c, *sheet);
        EXPECT_EQ(walk.pumps, table.pumps);
        for (const ui::TextRow& row : table.rows()) {
            if (row.kind == ui::RowKind::Pump) continue;
            if (row.kind == ui::RowKind::Title) {
                auto* window = sheet->getWindow(row.target);
                ASSERT_NE(window, nullptr) << row.target;
                EXPECT_EQ(window->getTitleBarText(), ui::rowText(c, row)) << row.target;
                ASSERT_FALSE(window->getTitleBar()->getTextSegments().empty()) << row.target;
                EXPECT_EQ(window->getTitleBar()->getTextSegments().front().font, font(row.font)) << row.target;
                EXPECT_EQ(window->getTitleBar()->getTextSegments().front().colour, gui::ColourValue::White);
                continue;
            }
            gui::Widget* widget = row.window ? sheet->getWindow(row.window)->findWidget(row.target, false)
                                             : sheet->findWidget(row.target, false);
            auto* t = dynamic_cast<gui::TextUser*>(widget);
            ASSERT_NE(t, nullptr) << row.target << " is not on the sheet or shows no text";
            if (row.kind == ui::RowKind::DefaultFont) {
                EXPECT_EQ(t->getText(), "typed") << row.target;
                EXPECT_EQ(t->getDefaultFont(), font(row.font)) << row.target;
                continue;
            }
            if (row.kind == ui::RowKind::Cleared) {
                EXPECT_EQ(t->getText(), "") << row.target;
                continue;
            }
            EXPECT_EQ(t->getText(), ui::rowText(c, row)) << row.target;
            ASSERT_FALSE(t->getTextSegments().empty()) << row.target;
            EXPECT_EQ(t->getTextSegments().front().font, font(row.font)) << row.target;
            EXPECT_EQ(t->getTextSegments().front().colour, gui::ColourValue::White) << row.target;
        }
    }
    EXPECT_TRUE(guard.missingNames().empty());
}

// The rows that are not a plain word: literals after the word, the map's regions in
// their fixed order, the research tree's pattern filled with a part word, and the sizes
// that keep out the player's offset.
TEST(StudioStartTexts, ComposedRowsAndFixedSizesShowAsWritten) {
    struct Case {
        const char* widget;  // "title:<window>" for a title bar
        std::string text, font;
    };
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
        {"Label_Assisted_Chassis_EST_DesignReq", "\xC2\xAB" "770\xC2\xBB", "N12 fixed"},
        {"Label_Assisted_Chassis_ETS_PerformanceRating", "\xC2\xAB" "668\xC2\xBB:", "N12 fixed"},
        {"Label_Assisted_Chassis_ETS_DependableRating", "\xC2\xAB" "676\xC2\xBB:", "N12"},
        {"Label_Design_Chassis_Design_Deadline_ValueLabelLonger", "\xC2\xAB" "14848\xC2\xBB", "N10"},
        {"Label_Design_Chassis_Design_Deadline_ValueLabelShorter", "\xC2\xAB" "14847\xC2\xBB", "N10"},
        {"title:Win_Design_Chassis_FrameDim", "\xC2\xAB" "951\xC2\xBB", "N14 fixed"},
        {"title:Win_Design_Chassis_Suspension", "\xC2\xAB" "970\xC2\xBB", "N14"},
        {"title:Win_Design_Chassis_Tech", "\xC2\xAB" "1019\xC2\xBB", "N12 fixed"},
    };
    auto sheet = studioSheet();
    Walk walk;
    for (const Table& table : kTables) table.walk(walk.context(), *sheet);
    for (const Case& e : cases) {
        const std::string name = e.widget;
        gui::TextUser* t = name.rfind("title:", 0) == 0 ? sheet->getWindow(name.substr(6))->getTitleBar()
                                                        : dynamic_cast<gui::TextUser*>(sheet->findWidget(name));
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->getText(), e.text) << name;
        EXPECT_EQ(t->getTextSegments().front().font, e.font) << name;
    }
}

// Each group's walk runs when the group is first set up in a visit, in the game's words;
// the vehicle start window's regions come from the running map.
TEST_F(StudioFixture, EachGroupsWindowsTakeTheirWordsWhenFirstShown) {
    enterStudio();
    struct Case {
        const char* window;
        const char* widget;
        int word;
    };
    const Case cases[] = {
        {"Win_ChassisSummery", "Label_Design_Chassis_Sum_Header", 2658},
        {"Win_Design_Start_Auto", "Label_Design_Start_Auto_Type", 914},
        {"Win_Design_Gearbox_Assisted", "Label_Assisted_Gearbox_Complex", 12632},
        {"Win_Design_Engine_Assisted", "Label_Assisted_Engine_DesignToSelected", 12635},
        {"Win_Design_Start_Chassis", "Label_Design_Start_Chassis_Name", 769},
        {"Win_Design_Chassis_Design", "Label_Design_Chassis_Design_Ride", 990},
    };
    // The chassis group also captions the assisted chassis estimate's rating labels.
    w<gui::TextUser>("Label_Assisted_Chassis_ETS_ComfortRating").setText("before");
    for (const Case& e : cases) {
        SCOPED_TRACE(e.window);
        w<gui::TextUser>(e.widget).setText("before");
        w(e.window).show();
        EXPECT_EQ(w<gui::TextUser>(e.widget).getText(), fake->words.at(e.word));
        // Once set up, the group is not walked again in this visit.
        w<gui::TextUser>(e.widget).setText("kept");
        w(e.window).hide();
        w(e.window).show();
        EXPECT_EQ(w<gui::TextUser>(e.widget).getText(), "kept");
    }
    EXPECT_EQ(w<gui::TextUser>("Label_Assisted_Chassis_ETS_ComfortRating").getText(), fake->words.at(776));
    // The fixture's map names its regions North, South, East, Sunset, Isles, Outer.
    EXPECT_EQ(w<gui::TextUser>("Label_Start_Auto_TypeRatings_Pop_NA").getText(), "North: ");
    EXPECT_EQ(w<gui::TextUser>("Label_Start_Auto_TypeRatings_Pop_AS").getText(), "Isles: ");
    EXPECT_TRUE(guard->missingNames().empty());
}

// A map that names no regions shows the six standard names; one that names fewer than
// six shows the "not available" word for the rest.
TEST_F(StudioFixture, RegionCaptionsFallBackWhenTheMapNamesTooFewRegions) {
    enterStudio();
    struct Case {
        std::vector<std::string> names;
        const char* widget;
        std::string shown;
    };
    const Case cases[] = {
        {{}, "Label_Start_Auto_TypeRatings_Pop_NA", fake->words.at(1851) + ": "},
        {{}, "Label_Start_Auto_TypeRatings_Pop_AS", fake->words.at(1855) + ": "},
        {{"Ayr", "Bree", "Cole", "Dun"}, "Label_Start_Auto_TypeRatings_Pop_AF", "Dun: "},
        {{"Ayr", "Bree", "Cole", "Dun"}, "Label_Start_Auto_TypeRatings_Pop_AS", fake->words.at(108) + ": "},
        {{"Ayr", "Bree", "Cole", "Dun"}, "Label_Start_Auto_TypeRatings_Pop_AU", fake->words.at(108) + ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        MapInfo map = *services->selectedMap();
        map.MapName = "Regions" + std::to_string(c.names.size());
        map.RegionNames = c.names;
        services->selectMap(&services->addMap(map));
        screen->exit();
        ASSERT_TRUE(screen->enter());
        w("Win_Design_Start_Auto").show();
        EXPECT_EQ(w<gui::TextUser>(c.widget).getText(), c.shown);
    }
}
