// The view-parts window through the widget tree: the View buttons list the company's
// designs of a kind page by page, in a chosen order, the designs in production or all;
// a selected line shows the design's details and the vehicles that use it.
#include <cstdio>
#include <string>
#include <vector>

#include "StudioFixture.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StudioWiring.h"

using namespace studio;

namespace {

class Portfolio : public StudioFixture {
protected:
    PortfolioView& view() { return *screen->studioWiring()->portfolio(); }
    std::string text(const std::string& name) { return w<gui::TextUser>(name).getText(); }
    std::vector<std::string> lines(const std::string& list = "List_ViewParts") {
        std::vector<std::string> out;
        for (gui::ListItem* item : w<gui::List>(list).getItems())
            out.push_back(dynamic_cast<gui::TextUser*>(item)->getText());
        return out;
    }
    // The first cell of a line, without its padding.
    static std::string cell(const std::string& line, int index) {
        std::size_t from = 0;
        for (int i = 0; i < index; ++i) from = line.find(" | ", from) + 3;
        std::string c = line.substr(from, line.find(" | ", from) - from);
        return c.substr(0, c.find_last_not_of(' ') + 1);
    }
    void addChassis(const std::string& name, int status, int year, double overall, long long cost, int turns = 0) {
        gd->run("INSERT INTO ChassisInfo (Company_ID, Name, Status, YearBuilt, Finished_Turns, Overall, Unit_Manu_Cost) "
                "VALUES (0, ?, ?, ?, ?, ?, ?)",
                {name, status, year, turns, overall, cost});
    }
    void select(int line) { w<gui::List>("List_ViewParts").selectItem(line); }
};

}  // namespace

// Each View button opens the window on the company's designs of its kind (the design
// column headed by the model word), the first design's page beside the list; a second
// click on that line leaves the list with none chosen.
TEST_F(Portfolio, ViewButtonsListTheirKindAndShowTheFirstDesign) {
    enterStudio();
    addFinishedDesigns();
    screen->initWindowGroup(5);  // the gearbox start window's buttons, as opening it sets them up
    struct Row {
        const char* button;
        int kind;
        const char* panel;
        const char* nameLabel;
        const char* name;
    };
    const Row rows[] = {
        {"Button_View_Chassis", 1, "Game_Design_Chassis_Est_ChassisDetails", "Label_Chassis_Name", "Frame"},
        {"Button_View_Engine", 2, "Game_Design_Chassis_Est_EngineDetails", "Label_Engine_NameVAL", "Six"},
        {"Button_Design_Start_Gearbox_View", 3, "Game_Design_Chassis_Est_GearboxDetails", "Label_Gearbox_NameVAL", "Box"},
        {"Button_ViewParts_Chassis", 1, "Game_Design_Chassis_Est_ChassisDetails", "Label_Chassis_Name", "Frame"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.button);
        w("Win_View_Parts").hide();
        click(r.button);
        EXPECT_TRUE(w("Win_View_Parts").getVisible());
        EXPECT_TRUE(w("Panel_ViewParts_ViewPanel").getVisible());
        EXPECT_FALSE(w("Panel_ViewParts_ChassisSelect").getVisible());
        EXPECT_EQ(view().viewPartsKind, r.kind);
        const std::vector<std::string> l = lines();
        ASSERT_EQ(l.size(), 2u);
        EXPECT_EQ(cell(l[0], 0), "Status");
        EXPECT_EQ(cell(l[0], 1), fake->getWord(337));
        EXPECT_EQ(cell(l[1], 0), "Finish");
        EXPECT_EQ(cell(l[1], 1), r.name);
        for (const char* p : {"Game_Design_Chassis_Est_ChassisDetails", "Game_Design_Chassis_Est_EngineDetails",
                              "Game_Design_Chassis_Est_GearboxDetails", "Game_Design_Chassis_Est_VehicleDetails"})
            EXPECT_EQ(w(p).getVisible(), std::string(p) == r.panel) << p;
        EXPECT_EQ(text(r.nameLabel), r.name);
        EXPECT_EQ(text("Label_ViewParts_Page"), "Page 1 of 1");
        // A second click on the chosen line leaves none chosen, the page still shown.
        gui::List& list = w<gui::List>("List_ViewParts");
        list.onItemClicked(list.getItem(1));
        EXPECT_TRUE(list.getSelection().empty());
        EXPECT_TRUE(w(r.panel).getVisible());
    }
    // The window's captions were set when it first opened.
    EXPECT_EQ(text("Label_ViewParts_UsedIn_Header"), "Used in");
    EXPECT_EQ(text("Label_Chassis_FRS"), "Front suspension: ");
}

// With nothing in production the list falls back to the ended designs; with no design at
// all the player is told so and the window closes.
TEST_F(Portfolio, EndedDesignsShowWhenNoneIsInProductionAndNoneAtAllIsANotice) {
    enterStudio();
    addChassis("Old Frame", 0, 1950, 40, 900);
    click("Button_View_Chassis");
    EXPECT_FALSE(w<gui::CheckBox>("Combo_ViewActiveParts").getChecked());
    const std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(cell(l[1], 0), "Ended");
    EXPECT_EQ(cell(l[1], 3), "40");
    EXPECT_EQ(cell(l[1], 4), "$900");
    EXPECT_TRUE(w("Win_View_Parts").getVisible());

    click("Button_View_GearBox");
    EXPECT_FALSE(w("Win_View_Parts").getVisible());
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    EXPECT_EQ(text("Label_Win_Design_Error"), "Your company has no gearbox designs.");
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(view().viewPartsKindName, "gearbox");
    EXPECT_EQ(view().viewPartsKind, 1);
}

// Forty designs to a page, the last of a page repeated as the first of the next; the
// page buttons stop at the ends; a line stands for the design at its place in the list.
TEST_F(Portfolio, PagesHoldFortyOneLinesAndALineShowsItsDesign) {
    enterStudio();
    // Newest first and dearest first put C40 first, by name C00.
    for (int i = 0; i < 41; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "C%02d", 40 - i);
        addChassis(name, 1, 1959 - i, 79.9, 2000 - i, i == 0 ? 3 : 0);
    }
    click("Button_View_Chassis");
    EXPECT_EQ(view().viewPartsPageCount, 2);
    std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 42u);
    EXPECT_EQ(cell(l[1], 0), "3 months");
    EXPECT_EQ(cell(l[1], 3), "79");
    EXPECT_EQ(cell(l[1], 1), "C40");
    EXPECT_EQ(cell(l[41], 1), "C00");
    // The separators stand at the same place on every page.
    EXPECT_EQ(l[1].find(" | "), l[0].find(" | "));

    // The first design is still in design: its page says how long it has to go.
    EXPECT_EQ(text("Label_ChassisView_TimeRemainingVAL"), "3 months left");
    EXPECT_EQ(text("Label_ChassisView_Overall_StrengthVAL"), "0/100");
    EXPECT_EQ(text("Label_ChassisView_OverallRatingVal"), "79/100");
    EXPECT_EQ(text("Label_ChassisView_CostVAL"), "$2000");

    click("Button_ViewParts_PageRight");
    click("Button_ViewParts_PageRight");
    EXPECT_EQ(view().viewPartsPage, 2);
    l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(cell(l[1], 1), "C00");
    EXPECT_EQ(text("Label_ViewParts_Page"), "Page 2 of 2");
    select(1);
    EXPECT_EQ(text("Label_Chassis_Name"), "C00");
    EXPECT_EQ(text("Label_ChassisView_TimeRemainingVAL"), "Finish");
    // The header line stands for no design.
    select(0);
    EXPECT_EQ(text("Label_Chassis_Name"), "C00");

    click("Button_ViewParts_PageLeft");
    click("Button_ViewParts_PageLeft");
    EXPECT_EQ(view().viewPartsPage, 1);
    // Sorting by name goes back to page 1 in the new order.
    click("Button_ViewParts_PageRight");
    w<gui::ComboBox>("Combo_ViewParts_OrderBy").selectItem(1);
    EXPECT_EQ(view().viewPartsPage, 1);
    EXPECT_EQ(cell(lines()[1], 1), "C00");
    w<gui::ComboBox>("Combo_ViewParts_OrderBy").selectItem(2);
    EXPECT_EQ(cell(lines()[1], 1), "C40");
}

// Each sort order goes on to the columns its text names when the first ones tie: two
// chassis of one name newest first, vehicles of one year or price by marque, then name.
TEST_F(Portfolio, EachSortOrderBreaksItsTiesByItsOwnColumns) {
    enterStudio();
    addFinishedDesigns();
    addChassis("0 Twin", 1, 1955, 40, 100);
    addChassis("0 Twin", 1, 1958, 40, 100);
    const std::string cols =
        "INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, BaseName, CarType, Engine_ID, Chassis_ID, Gearbox_ID, "
        "Status, Completion_Time, YearBuilt, unitcost, Rating_Overall, RebadgeBuyFromCompID) SELECT ";
    const std::string parts = "(SELECT MAX(Engine_ID) FROM EngineInfo), (SELECT MAX(Chassis_ID) FROM ChassisInfo), "
                              "(SELECT MAX(Gearbox_ID) FROM GearboxInfo)";
    // Id, name, marque; the year and the price.
    const std::pair<const char*, const char*> cars[] = {{"9101, 0, 'Bolt', 'Zeta', 'Bolt', 'Sedan', ", "1958, 900"},
                                                        {"9102, 0, 'Comet', 'Acme', 'Comet', 'Sedan', ", "1958, 900"},
                                                        {"9103, 0, 'Dart', 'Acme', 'Dart', 'Sedan', ", "1960, 500"}};
    for (const auto& [car, yearAndPrice] : cars)
        gd->run(cols + car + parts + ", 1, 0, " + yearAndPrice + ", 50, -1", {});
    const struct {
        const char* button;
        int order;
        std::vector<std::string> firstLines;  // the design column of lines 1, 2, ...
        int column;
    } cases[] = {
        {"Button_View_Chassis", 1, {"0 Twin", "0 Twin"}, 2},
        {"Button_View_Chassis", 1, {"1958", "1955"}, 3},
        {"Button_View_Auto", 1, {"1958 Acme Comet", "1960 Acme Dart", "1958 Zeta Bolt"}, 2},
        {"Button_View_Auto", 2, {"1958 Acme Comet", "1958 Zeta Bolt", "1960 Acme Dart"}, 2},
        {"Button_View_Auto", 3, {"1960 Acme Dart", "1958 Acme Comet", "1958 Zeta Bolt"}, 2},
        {"Button_View_Auto", 0, {"1960 Acme Dart", "1958 Acme Comet", "1958 Zeta Bolt"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " order " + std::to_string(c.order));
        w<gui::ComboBox>("Combo_ViewParts_OrderBy").selectItem(c.order);
        click(c.button);
        const std::vector<std::string> l = lines();
        ASSERT_GT(l.size(), c.firstLines.size());
        for (std::size_t i = 0; i < c.firstLines.size(); ++i) EXPECT_EQ(cell(l[i + 1], c.column - 1), c.firstLines[i]) << i;
    }
}

// An engine's page: the displacement rows only for an engine that has one; bore and
// stroke cut to whole millimetres.
TEST_F(Portfolio, EnginePageShowsDisplacementOnlyWhenTheEngineHasOne) {
    enterStudio();
    gd->run("INSERT INTO EngineInfo (Company_ID, Name, Status, yearbuilt, finDate, UsesDisplacement, size_cc, bore, "
            "stroke, Layout, Cylinders, Induction, unitcost, designcost, overallRating, manureq) VALUES "
            "(0, 'Turbine', 1, 1959, 0, 0, 0, 0, 0, 'Turbine', '', 'Compressor and twin-stage', 5000, 1234567, 61, 30), "
            "(0, 'Straight', 1, 1958, 0, 1, 2000, 85.9, 90.2, 'I', '4', 'Natural', 800, 0, 40, 0)",
            {});
    click("Button_View_Engine");
    const std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(cell(l[1], 3), fake->getWord(108) + " Turbine");
    EXPECT_EQ(cell(l[2], 3).substr(cell(l[2], 3).size() - 4), " I 4");
    EXPECT_FALSE(w("Label_EngineView_DisplacementVal").getVisible());
    EXPECT_FALSE(w("Label_EngineView_BoreStroke").getVisible());
    EXPECT_EQ(text("Label_EngineView_UnitCostVAL"), "$5000");
    EXPECT_EQ(text("Label_EngineView_DesignCostVAL"), "$1,234,567");
    EXPECT_EQ(text("Label_EngineView_OverallVAL"), "61/100");
    select(2);
    EXPECT_TRUE(w("Label_EngineView_DisplacementVal").getVisible());
    EXPECT_EQ(text("Label_EngineView_BoreStrokeVal"), "Bore 85mm Stroke 90mm ");
}

// An induction name longer than 20 letters drops the player's font offset; letters are
// counted, not the bytes an accented letter takes. The used-in list is in the labels' font.
TEST_F(Portfolio, ThePartPagesCountLettersAndListTheirUsersInTheLabelsFont) {
    fake->video.fontSizeOffset = 2;
    enterStudio();
    gd->run("INSERT INTO EngineInfo (Company_ID, Name, Status, yearbuilt, finDate, UsesDisplacement, size_cc, Layout, "
            "Cylinders, Induction) VALUES (0, 'Alpha', 1, 1959, 0, 1, 2000, 'I', '4', ?), "
            "(0, 'Beta', 1, 1958, 0, 1, 2000, 'I', '4', ?)",
            {std::string("Turbo \xC3\xA0 \xC3\xA9tage double"), std::string("Turbo \xC3\xA0 \xC3\xA9tage doubles")});
    click("Button_View_Engine");
    const struct {
        int line;
        const char* font;
    } rows[] = {{1, "Sans.14"}, {2, "Sans.12"}};  // 20 letters in 22 bytes; 21 letters
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        select(r.line);
        EXPECT_EQ(w<gui::TextUser>("Label_Engine_InductionVAL").getTextSegments().front().font, r.font);
        for (gui::ListItem* row : w<gui::List>("List_ViewParts_UsedIn").getItems())
            EXPECT_EQ(row->getTextSegments().front().font, "Sans.14");
    }
}

// The window's captions take their words and literals when its group is set up; the walk
// lets one window message through after the list's header, after each part page and after
// the vehicle page.
TEST_F(Portfolio, CaptionsTakeTheirWordsAndLetWindowMessagesThrough) {
    enterStudio();
    EXPECT_EQ(text("Label_Gearbox_Name"), "");
    screen->initWindowGroup(1);
    const struct {
        const char* widget;
        int word;
        const char* after;
    } rows[] = {
        {"Label_Gearbox_Name", 337, ": "},
        // The bore and stroke caption, shown with its value on the engine page, has a word of its own.
        {"Label_EngineView_BoreStroke", 33400, ": "},
        {"Label_GearboxView_Comfort", 3441, ":"},
        {"Label_VehicleView_Rating_DesignCost", 1704, ""},
        {"Label_VehicleView_ProjectProfits", 2167, ": "},
        {"Button_OKConfirmation", 12611, ""},
    };
    for (const auto& r : rows) EXPECT_EQ(text(r.widget), fake->getWord(r.word) + r.after) << r.widget;
    const int before = fake->pumps;
    view().localizeViewPartsWindows(*screen->sheet());
    EXPECT_EQ(fake->pumps - before, 5);
}

// A vehicle's view: its figures, the bought-in costs added to its unit cost without
// separators, a missing acceleration time, the profit's colour, and the vehicles that
// share its base name.
TEST_F(Portfolio, VehicleViewShowsItsFiguresAndItsSiblings) {
    enterStudio();
    addFinishedDesigns();
    const std::string cols =
        "INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, BaseName, CarType, Engine_ID, Chassis_ID, Gearbox_ID, "
        "Status, Completion_Time, YearBuilt, unitcost, designcost, Rating_Overall, manureq, Spec_AccellerationHund, "
        "RebadgeBuyFromCompID) SELECT ";
    const std::string parts = "(SELECT MAX(Engine_ID) FROM EngineInfo), (SELECT MAX(Chassis_ID) FROM ChassisInfo), "
                              "(SELECT MAX(Gearbox_ID) FROM GearboxInfo)";
    gd->run(cols + "9101, 0, 'Comet', 'A', 'Comet', 'Sedan', " + parts +
                ", 1, 0, 1959, 12345, 1234567, 73, 30, 0, -1",
            {});
    gd->run(cols + "9102, 0, 'Comet', 'B', 'Comet', 'Sedan', " + parts + ", 0, 0, 1957, 1, 1, 10, 0, 0, -1", {});
    click("Button_View_Auto");
    const std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(cell(l[1], 1), "1959 A Comet");
    EXPECT_TRUE(w("Game_Design_Chassis_Est_VehicleDetails").getVisible());
    EXPECT_EQ(text("Label_VehicleView_NameVAL"), "Comet");
    EXPECT_EQ(text("Label_VehicleView_Rating_OverallVAL"), "73/100");
    EXPECT_EQ(text("Label_VehicleView_Rating_CostVAL"), "$12345");
    EXPECT_EQ(text("Label_VehicleView_Rating_DesignCostVAL"), "$1,234,567");
    EXPECT_EQ(text("Label_VehicleView_AccellerationVAL"), "Not tested");
    EXPECT_EQ(w<gui::Image>("Image_VehicleView_ManuReqVAL").getImageName(), ratingStarPicture(StarSet::A, 0.7f));
    EXPECT_EQ(w<gui::TextUser>("Label_VehicleView_ProjectProfitsVal").getTextSegments().front().colour,
              gui::ColourValue(1.0f, 0.7f, 0.7f, 1.0f));
    for (const char* n : {"Label_VehicleView_OutsourceManufacture", "Label_VehicleView_OutsourceInventoryVal"})
        EXPECT_FALSE(w(n).getVisible()) << n;
    // Both trims share the base name: the header and both lines.
    const std::vector<std::string> used = lines("List_ViewParts_UsedIn");
    ASSERT_EQ(used.size(), 3u);
    EXPECT_NE(used[1].find("1959 A Comet"), std::string::npos);
    EXPECT_NE(used[2].find("1957 B Comet"), std::string::npos);
}

// The View menu stays shut while the main tutorial runs one of its studio pages, and says
// why; with the tutorial past the studio (200) or in no step (-1) it opens. Its Cancel is
// refused the same way; otherwise Cancel or a second View press closes the View menu alone.
TEST_F(Portfolio, TheViewMenuIsRefusedDuringTheMainTutorialsStudioPages) {
    enterStudio();
    fake->video.tutorials = true;
    fake->step = 150;
    const struct {
        int step;
        bool opens;
    } cases[] = {{150, false}, {0, false}, {200, true}, {-1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        w("ViewPanel").hide();
        w("Win_Design_Error").hide();
        screen->setTutorialStep(c.step);
        click("Button_UpperPanel_View");
        EXPECT_EQ(w("ViewPanel").getVisible(), c.opens);
        EXPECT_EQ(w("Win_Design_Error").getVisible(), !c.opens);
        if (!c.opens) {
            EXPECT_EQ(text("Label_Win_Design_Error"), fake->getWord(10070));
        }
    }
    w("ViewPanel").show();
    w("Win_Design_Error").hide();
    screen->setTutorialStep(150);
    click("Button_View_Cancel");
    EXPECT_TRUE(w("ViewPanel").getVisible());
    EXPECT_TRUE(w("Win_Design_Error").getVisible());
    // Tutorials off: the studio's step does not matter.
    fake->video.tutorials = false;
    w("ViewPanel").hide();
    click("Button_UpperPanel_View");
    EXPECT_TRUE(w("ViewPanel").getVisible());
    click("Button_View_Cancel");
    EXPECT_FALSE(w("ViewPanel").getVisible());
    click("Button_UpperPanel_View");
    w("ModPanel").show();
    click("Button_UpperPanel_View");
    EXPECT_FALSE(w("ViewPanel").getVisible());
    EXPECT_TRUE(w("ModPanel").getVisible());
}

// A line picked in the vehicle designer's chassis list shows that chassis's page from its
// full row (the list's own records carry fewer figures), beside the list's own panel; the
// header line shows no design.
TEST_F(Portfolio, AFormatListLineShowsItsDesignsPage) {
    enterStudio();
    addFinishedDesigns();
    gd->run("INSERT INTO ChassisInfo (Company_ID, Name, Status, YearBuilt, Finished_Turns, Frame_Type, Drivetrain, "
            "Overall, Unit_Manu_Cost, Design_Cost, ChassisMaxEngineWidth, ChassisMaxEngineLength) VALUES (0, "
            "'Unibody', 1, 1958, 0, 'Monocoque', 'Front engine, rear drive', 59.4, 2100, 1800000, 80, 100)",
            {});
    click("Button_Design_Auto");
    click("Button_Design_Auto_DesignPicker_Advance");
    click("Button_Design_Start_Auto_Chassis");
    gui::List& list = w<gui::List>("List_Car_Design_Format_Chassis");
    // Newest first: Frame (1959), then Unibody (1958).
    const gui::Widget& details = w("Game_Design_Chassis_Est_ChassisDetails");
    EXPECT_FALSE(details.getVisible()) << "no page before a line is picked";
    list.selectItem(2);
    // The page shows beside the chooser: every panel around it shown, the two side by
    // side, the widened window still on the screen.
    for (const gui::Widget* at = &details; at && at != screen->sheet(); at = at->getParent())
        EXPECT_TRUE(at->getVisible()) << at->getName();
    EXPECT_TRUE(w("Panel_ViewParts_ChassisSelect").getVisible());
    EXPECT_FALSE(w("Panel_ViewParts_ViewPanel").getVisible());
    EXPECT_LE(w("Panel_ViewParts_ChassisSelect").getRect().right(), details.getRect().x);
    const gui::Rect window = w("Win_View_Parts").getRect();
    EXPECT_LE(details.getRect().right(), window.width) << "the page lies inside the window";
    EXPECT_LE(window.x + window.width, screen->sheet()->getClientRect().width);
    const std::pair<const char*, const char*> labels[] = {{"Label_Chassis_Name", "Unibody"},
                                                          {"Label_Chassis_FrameType_Val", "Monocoque"},
                                                          {"Label_Chassis_DrivetrainVAL", "Front engine, rear drive"},
                                                          {"Label_ChassisView_OverallRatingVal", "59/100"},
                                                          {"Label_ChassisView_CostVAL", "$2100"},
                                                          {"Label_ChassisView_DesignCostVAL", "$1,800,000"},
                                                          {"Label_ChassisView_DesignYearVAL", "1958"}};
    for (const auto& [label, shown] : labels) EXPECT_EQ(text(label), shown) << label;
    // The long drivetrain stays in its place beside the ratings.
    const auto& drivetrain = w<gui::TextUser>("Label_Chassis_DrivetrainVAL");
    EXPECT_LE(drivetrain.getTextWidth(), drivetrain.getTextRect().width);
    list.selectItem(0);
    EXPECT_EQ(text("Label_Chassis_Name"), "Unibody");
    list.selectItem(1);
    EXPECT_EQ(text("Label_Chassis_Name"), "Frame");
    // Browsing after a chooser alone takes the window's full size again, so the detail page
    // beside the list is not cut off.
    showPartsChooser(*screen->sheet(), "Panel_ViewParts_ChassisSelect", true);
    ASSERT_GT(details.getRect().right(), w("Win_View_Parts").getRect().width);
    click("Button_View_Chassis");
    EXPECT_TRUE(details.getVisible());
    EXPECT_LE(details.getRect().right(), w("Win_View_Parts").getRect().width);
}
