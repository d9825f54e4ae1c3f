// The office's people and memo windows through the widget tree: what each window shows
// from the data operations' fixture values, which operations its actions reach with
// which values, and what it refuses.
#include <algorithm>

#include "OfficeFixture.h"
#include "gui/TextUser.h"
#include "screens/common/SheetAccess.h"
#include "screens/contracts/tests/ContractFixtures.h"
#include "screens/office/OfficePeople.h"

namespace {

FactoryEmploymentLine factoryLine() {
    FactoryEmploymentLine l;
    l.index = 0;
    l.factoryId = 501;
    l.monthBuilds = 40;
    l.currentEmployees = 120;
    l.maxEmployees = 300;
    l.maxWage = 140;
    l.lowestMorale = 90;
    l.lowestWage = 110;
    return l;
}

std::vector<std::string> rowsOf(gui::List& list) {
    std::vector<std::string> rows;
    for (gui::ListItem* item : list.getItems()) rows.push_back(dynamic_cast<gui::TextUser&>(*item).getText());
    return rows;
}

gui::ColourValue colourOf(gui::ListItem* item) { return dynamic_cast<gui::TextUser&>(*item).getTextSegments().front().colour; }

}  // namespace

class OfficePeopleTest : public OfficeFixture {
protected:
    // The office with HR fixture values: two factory cities (the second of low morale),
    // one factory of 120 of 300 workers, a city wage of 100 at an era rate of 1.25, so a
    // going wage of 1.25 x 100 + 1 = 126.
    void enterWithStaff() {
        recording.cities[0] = {{0, 11, "Alton", "Ruritania", false, 100}, {1, 12, "Brill", "Ruritania", true, 62}};
        recording.factoryLines = {factoryLine()};
        recording.era = 1.25f;
        recording.wageOfCity = 100;
        enterOffice();
        gd->autoHire = false;
        gd->autoWage = false;
    }
    void openHR() {
        press("Button_PhoneMenu_HR");
        recording.calls.clear();
        fake->sounds.clear();
    }
    void setBox(const std::string& box, const std::string& text) { w<gui::TextBox>(box).setText(text); }
    std::string lastSound() { return fake->sounds.empty() ? "" : fake->sounds.back(); }
};

TEST_F(OfficePeopleTest, HROpensOnFactoryPlacesAndShowsTheFirstLineWithItsGoingWage) {
    enterWithStaff();
    recording.benefits = {1234567, 5000, 7000, 300, 450, 0.05f, 0.02f, 0.1f};
    press("Button_PhoneMenu_HR");
    EXPECT_TRUE(shown("Window_HR"));
    auto& places = w<gui::List>("List_HR_Available_Cities");
    const auto placeRows = rowsOf(places);
    ASSERT_EQ(placeRows.size(), 2u);
    EXPECT_EQ(placeRows[0], "Alton, Ruritania                Morale 100");
    // The low-morale city stands out in warning pink.
    EXPECT_EQ(colourOf(places.getItem(1)), gui::ColourValue(1.0f, 0.7f, 0.7f, 1.0f));
    EXPECT_EQ(colourOf(places.getItem(0)), gui::ColourValue::White);
    EXPECT_EQ(textOf("Label_HR_EmployeeBenefitsVAL"), "$1,234,567");
    EXPECT_EQ(textOf("Label_HR_EmployeeBenefitsPercentVAL"), "5.00% of wages");
    EXPECT_EQ(textOf("Label_HR_PensionFeesVAL"), "2.00% ($300)");
    // The first place's lines: the heading, then the factory; the factory selected.
    const auto lines = rowsOf(w<gui::List>("List_HR_Selecable_Lines"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "        120/300      $110 - $140          90          40");
    EXPECT_TRUE(shown("Panel_HR_Emp"));
    EXPECT_EQ(textOf("TextBox_HR_Emp_Numbers"), "120");
    EXPECT_EQ(textOf("TextBox_HR_Emp_Wages"), "140");
    EXPECT_EQ(textOf("Label_HR_Emp_Levels"), "120 of 300 positions filled");
    EXPECT_EQ(textOf("Label_HR_Emp_Wages_Avg"), "$126");
    EXPECT_EQ(textOf("Label_HR_Emp_WorkComp_Header"), "Wages here: highest $140, going rate $126, lowest $110");
    // The slider proposes a share of the maximum: 300 x 0.5.
    w<gui::ScrollBar>("HScrollBar_HR_Emp_Numbers").setPercentage(0.5f);
    EXPECT_EQ(textOf("TextBox_HR_Emp_Numbers"), "150");
}

TEST_F(OfficePeopleTest, HRShowsStrikesNoticesAndEmptyPlaces) {
    enterWithStaff();
    recording.strike = 180;
    openHR();
    EXPECT_EQ(textOf("Label_HR_Emp_Wages_Avg"), "$180") << "the strikers' demand";
    EXPECT_EQ(textOf("Label_HR_Emp_WorkComp_Header"), "Wages here: highest $140, strikers demand $180, lowest $110");
    // The heading row names no line: the editor goes, so nothing can be saved into a line
    // the player did not pick.
    select("List_HR_Selecable_Lines", 0);
    EXPECT_FALSE(shown("Panel_HR_Emp"));
    select("List_HR_Selecable_Lines", 1);
    EXPECT_TRUE(shown("Panel_HR_Emp"));
    // Both automation switches on: the notice replaces the editor.
    gd->autoHire = gd->autoWage = true;
    select("List_HR_Selecable_Lines", 1);
    EXPECT_FALSE(shown("Panel_HR_Emp"));
    EXPECT_TRUE(shown("Label_HR_Emp_AutosEnabled"));
    // A place with no own lines: the heading only and the empty-place notice.
    gd->autoHire = false;
    recording.factoryLines.clear();
    select("List_HR_Available_Cities", 1);
    EXPECT_EQ(w<gui::List>("List_HR_Selecable_Lines").getNumberOfItems(), 1u);
    EXPECT_FALSE(shown("Panel_HR_Emp"));
    EXPECT_EQ(textOf("Label_HR_Emp_AutosEnabled"), "No staff work here yet.");
}

TEST_F(OfficePeopleTest, SavingStaffHiresFewerBelowTheGoingWageAndRefusesBadNumbers) {
    enterWithStaff();
    struct Row {
        const char* staff;
        const char* wage;
        std::vector<std::string> calls;
        const char* sound;
        const char* shortfall;  // the information window's text, none when everyone came
    };
    const std::vector<Row> rows = {
        // At the going wage of 126 everyone asked for is hired.
        {"300", "126", {"setFactoryEmployment(501,300,126)"}, "Success", nullptr},
        // Half the going wage: (63 / 126)^2 x 100 = 25 hired.
        {"100", "63", {"setFactoryEmployment(501,25,63)"}, "Error",
         "Only 25 of the 100 people asked for took the job at this wage."},
        // A request above the maximum of 300 is lowered to it before anything else, however
        // large it is while the store can hold it.
        {"500", "200", {"setFactoryEmployment(501,300,200)"}, "Success", nullptr},
        {"2147483647", "126", {"setFactoryEmployment(501,300,126)"}, "Success", nullptr},
        // An empty box reads 0: no wage hires nobody of the 100 asked for; no staff asked for
        // are all hired.
        {"100", "", {"setFactoryEmployment(501,0,0)"}, "Error",
         "Only 0 of the 100 people asked for took the job at this wage."},
        {"", "126", {"setFactoryEmployment(501,0,126)"}, "Success", nullptr},
        // Typed numbers are whole digits: separators and numbers past the 32-bit store (which
        // would wrap) are refused.
        {"1,500", "126", {}, "Error", nullptr},
        {"120", "2147483648", {}, "Error", nullptr},
        {"120", "99999999999999999999", {}, "Error", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.staff) + " at " + r.wage);
        openHR();
        w("Window_HR_Emp_Info").hide();
        w("Win_Design_Error").hide();
        setBox("TextBox_HR_Emp_Numbers", r.staff);
        setBox("TextBox_HR_Emp_Wages", r.wage);
        press("Button_HR_Emp_SaveChanges");
        std::vector<std::string> stores;
        for (const std::string& c : recording.calls)
            if (c.rfind("set", 0) == 0) stores.push_back(c);
        EXPECT_EQ(stores, r.calls);
        EXPECT_EQ(lastSound(), r.sound);
        EXPECT_EQ(shown("Window_HR_Emp_Info"), r.shortfall != nullptr);
        if (r.shortfall) {
            EXPECT_EQ(textOf("Label_HR_Emp_Info"), r.shortfall);
        }
        EXPECT_EQ(shown("Win_Design_Error"), r.calls.empty());
        if (r.calls.empty()) {
            EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), fake->getWord(1221));
        }
    }
    // Saving with no line chosen: the notice names what is missing.
    w("Win_Design_Error").hide();
    w<gui::List>("List_HR_Selecable_Lines").clearSelection();
    press("Button_HR_Emp_SaveChanges");
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(w<gui::Window>("Win_Design_Error").getTitleBarText(), fake->getWord(1221));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(1796));
}

// Each job type's lines under their heading: factory and branch lines white, the research
// and marketing lines dark on a light list and light on the sheet's dark one; the places
// list's button sized for 16 of its places; a window message let through around each long fill.
TEST_F(OfficePeopleTest, EachJobTypesLinesShowTheirHeadingRowsAndColours) {
    enterWithStaff();
    recording.cities[0].clear();
    for (int i = 0; i < 20; ++i)
        recording.cities[0].push_back({i, 100 + i, "Town" + std::to_string(i), "Ruritania", false, 100});
    recording.cities[1] = {{0, 21, "Cray", "Ruritania", false, 95}};
    BranchEmploymentItem branch;
    branch.branchId = 77, branch.employees = 5, branch.maxEmployees = 12, branch.wage = 90, branch.morale = 95;
    branch.dealers = 3;
    recording.branches = {branch};
    recording.research.staff = 10, recording.research.maxStaff = 40, recording.research.wage = 150;
    recording.research.lowestWage = 120;
    recording.cities[3] = {{0, 31, "Dunmore", "Ruritania", false, 80}};
    recording.marketing = {3, 8, 70, 80};
    fake->pumps = 0;
    press("Button_PhoneMenu_HR");
    EXPECT_EQ(fake->pumps, 4);
    EXPECT_FLOAT_EQ(w<gui::List>("List_HR_Available_Cities").getVScrollBar()->getButtonShare(), 16.0f / 20.0f);
    EXPECT_FALSE(w<gui::List>("List_HR_Available_Cities").getHScrollBar()->getVisible());
    auto& lines = w<gui::List>("List_HR_Selecable_Lines");
    EXPECT_EQ(rowsOf(lines).front(), "      Employees            Wages      Morale       Units");
    // The staffing boxes write dark on their light fields.
    EXPECT_EQ(dynamic_cast<gui::TextUser&>(w("TextBox_HR_Emp_Numbers")).getTextSegments().front().colour,
              gui::ColourValue::Black);

    struct Expect {
        int jobType;
        std::vector<std::string> rows;
        gui::ColourValue lineColour;
        int pumps;
    };
    const std::vector<Expect> expects = {
        {1,
         {"                     City      Dealers        Employees  Wages     Morale",
          "              Cray Branch            3             5/12    $90         95"},
         gui::ColourValue::White,
         4},
        {2, {"    Employees      Wages", "        10/40 $120 - $150"}, gui::ColourValue::White, 2},
        {3,
         {"                          Kind                        Morale",
          "               Marketing staff                            80"},
         gui::ColourValue::White,
         0},
        {4, {"Head office administration staff"}, gui::ColourValue::White, 0},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.jobType);
        fake->pumps = 0;
        w<gui::ComboBox>("Combo_HR_Select_Job_Type").selectItem(e.jobType);
        EXPECT_EQ(rowsOf(lines), e.rows);
        EXPECT_EQ(colourOf(lines.getItem(0)), gui::ColourValue::White);
        EXPECT_EQ(colourOf(lines.getItem(static_cast<int>(e.rows.size()) - 1)), e.lineColour);
        EXPECT_EQ(fake->pumps, e.pumps);
        EXPECT_TRUE(shown("Panel_HR_Emp"));
    }
    // Saving the marketing office picks the list's first row again; the office stays in the editor.
    w<gui::ComboBox>("Combo_HR_Select_Job_Type").selectItem(3);
    press("Button_HR_Emp_SaveChanges");
    ASSERT_FALSE(lines.getSelection().empty());
    EXPECT_EQ(lines.getSelection().front()->getIndex(), 0);
    EXPECT_TRUE(shown("Panel_HR_Emp"));
    EXPECT_EQ(textOf("TextBox_HR_Emp_Numbers"), "3");
}

// After a save the edited line stays selected and in view with the lines below it.
TEST_F(OfficePeopleTest, SavingALowLineKeepsItInView) {
    enterWithStaff();
    recording.factoryLines.clear();
    for (int i = 0; i < 12; ++i) {
        FactoryEmploymentLine l = factoryLine();
        l.index = i, l.factoryId = 500 + i;
        recording.factoryLines.push_back(l);
    }
    openHR();
    auto& lines = w<gui::List>("List_HR_Selecable_Lines");
    ASSERT_TRUE(lines.getVScrollBar()->getVisible());
    EXPECT_EQ(lines.getVScrollBar()->getPercentage(), 0.0f);
    select("List_HR_Selecable_Lines", 9);
    setBox("TextBox_HR_Emp_Wages", "126");
    press("Button_HR_Emp_SaveChanges");
    EXPECT_EQ(recording.calls.front(), "setFactoryEmployment(508,120,126)");
    ASSERT_FALSE(lines.getSelection().empty());
    EXPECT_EQ(lines.getSelection().front()->getIndex(), 9);
    // Row 9 and the three rows below it, down to the last, are in view: the list is scrolled to its end.
    EXPECT_FLOAT_EQ(lines.getVScrollBar()->getPercentage(), 1.0f);
}

TEST_F(OfficePeopleTest, EachJobTypeSavesThroughItsOwnOperation) {
    enterWithStaff();
    recording.cities[1] = {{0, 21, "Cray", "Ruritania", false, 95}};
    BranchEmploymentItem branch;
    branch.branchId = 77, branch.employees = 5, branch.maxEmployees = 12, branch.wage = 90, branch.morale = 95;
    recording.branches = {branch};
    recording.research.staff = 10, recording.research.maxStaff = 40, recording.research.wage = 150;
    recording.cities[3] = {{0, 31, "Dunmore", "Ruritania", false, 80}};
    recording.marketing = {3, 8, 70, 80};
    struct Row {
        int jobType;
        const char* staff;
        const char* wage;
        std::string call;
    };
    // Going wage 126 everywhere; administration changes the wage only.
    const std::vector<Row> rows = {{1, "12", "130", "setBranchEmployment(77,12,130)"},
                                   {2, "40", "126", "setResearchEmployment(40,126)"},
                                   {3, "8", "126", "setMarketingEmployment(31,8,126)"},
                                   {4, "", "55", "setAdminWages(55)"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.call);
        openHR();
        w<gui::ComboBox>("Combo_HR_Select_Job_Type").selectItem(r.jobType);
        ASSERT_TRUE(shown("Panel_HR_Emp"));
        if (r.jobType == 4) {
            EXPECT_FALSE(shown("TextBox_HR_Emp_Numbers"));
        }
        setBox("TextBox_HR_Emp_Numbers", r.staff);
        setBox("TextBox_HR_Emp_Wages", r.wage);
        recording.calls.clear();
        press("Button_HR_Emp_SaveChanges");
        std::vector<std::string> stores;
        for (const std::string& c : recording.calls)
            if (c.rfind("set", 0) == 0) stores.push_back(c);
        EXPECT_EQ(stores, std::vector<std::string>{r.call});
    }
    // A marketing store that fails on a database error is told, not celebrated: no "Success"
    // and no shortfall window, though everyone asked for would have come.
    recording.stores = false;
    openHR();
    w("Window_HR_Emp_Info").hide();
    w("Win_Design_Error").hide();
    w<gui::ComboBox>("Combo_HR_Select_Job_Type").selectItem(3);
    setBox("TextBox_HR_Emp_Numbers", "8");
    setBox("TextBox_HR_Emp_Wages", "126");
    fake->sounds.clear();
    press("Button_HR_Emp_SaveChanges");
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_FALSE(shown("Window_HR_Emp_Info"));
    EXPECT_TRUE(shown("Win_Design_Error"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "The change could not be stored; nothing was changed.");
}

TEST_F(OfficePeopleTest, MassWageAdjustmentShowsTheChangeAndAppliesTheSlidersFactor) {
    enterWithStaff();
    struct Label {
        float position;
        const char* text;
    };
    // v = (p - 0.5) x 200, truncated toward zero.
    for (const Label& l : std::vector<Label>{{0.0f, "Wage change: -100%"}, {0.5f, "No change"}, {0.504f, "Wage change: +0%"},
                                            {1.0f, "Wage change: +100%"}, {0.25f, "Wage change: -50%"}}) {
        w<gui::ScrollBar>("HScrollBar_HR_MassAdjust").setPercentage(l.position);
        EXPECT_EQ(textOf("Label_HR_MassWageAmount"), l.text) << l.position;
    }
    // The research button picks staff kind 3; the factor is the exact 2 x 0.504.
    press("Button_Calc_Wage_Research");
    w<gui::ScrollBar>("HScrollBar_HR_MassAdjust").setPercentage(0.504f);
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_HR_MassAdjustWage");
    // This panel writes no action log entry.
    EXPECT_EQ(recording.calls, std::vector<std::string>{"adjustCompanyWide(3,1.008)"});
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_FALSE(shown("Panel_HR_WagePercent"));
    EXPECT_EQ(w<gui::ComboBox>("Combo_HR_Select_Job_Type").getSelectedItem()->getIndex(), 2);
    // The company-wide panel: kind 6, logged.
    press("Button_Calc_Wage_All");
    w<gui::ScrollBar>("HScrollBar_Calc_WageAll_MassAdjust").setPercentage(0.75f);
    EXPECT_EQ(textOf("Label_Calc_WageAll_Adjustment"), "Wage change: +50%");
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_Calc_WageAll_MassAdjustWage");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"adjustCompanyWide(6,1.5)",
                                                         "logPlayerAction(Adjusted the wages of all staff)"}));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    // In the middle nothing changes, yet the change is applied, logged and celebrated all the same
    // (the store logs its own database errors).
    w("Panel_Calc_WageAll").show();
    w<gui::ScrollBar>("HScrollBar_Calc_WageAll_MassAdjust").setPercentage(0.5f);
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_Calc_WageAll_MassAdjustWage");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"adjustCompanyWide(6,1)",
                                                         "logPlayerAction(Adjusted the wages of all staff)"}));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_FALSE(w("Panel_Calc_WageAll").getVisible());
}

// Each division's wage button heads the panel with its own text, shows the average wage of its
// own staff code and adjusts its own division.
TEST_F(OfficePeopleTest, EachWageButtonShowsAndAdjustsItsOwnDivision) {
    enterWithStaff();
    const struct {
        const char* button;
        int division, heading, average, code;
    } rows[] = {
        {"Button_Calc_Wage_Factory", 1, 10992, 10987, 1},  {"Button_Calc_Wage_Branch", 2, 10991, 10986, 2},
        {"Button_Calc_Wage_Research", 3, 10990, 10985, 4}, {"Button_Calc_Wage_Marketing", 4, 10989, 10984, 3},
        {"Button_Calc_Wage_Admin", 5, 10988, 10983, 5},
    };
    for (const auto& r : rows) {
        fake->words[r.heading] = "Heading " + std::to_string(r.heading);
        fake->words[r.average] = "Average " + std::to_string(r.average) + ": {0}";
    }
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        // The buttons sit in the Mega Manager: the panel is seen only with the HR window it lies in.
        w("Window_HR").hide();
        press(r.button);
        EXPECT_TRUE(shown("Panel_HR_WagePercent"));
        EXPECT_EQ(textOf("Label_HR_MassWageAdjust"), "Heading " + std::to_string(r.heading));
        // The recording answers 100 x the staff code as the average wage.
        EXPECT_EQ(textOf("Label_HR_MassWageAdverage"),
                  "Average " + std::to_string(r.average) + ": " + std::to_string(100 * r.code));
        w<gui::ScrollBar>("HScrollBar_HR_MassAdjust").setPercentage(0.75f);
        recording.calls.clear();
        press("Button_HR_MassAdjustWage");
        ASSERT_FALSE(recording.calls.empty());
        EXPECT_EQ(recording.calls.front(), "adjustCompanyWide(" + std::to_string(r.division) + ",1.5)");
    }
}

TEST_F(OfficePeopleTest, LobbyingStoresTheBudgetAndTheLockedShare) {
    recording.lobbyUnit = 12345.0;
    enterOffice();
    press("Button_PhoneMenu_Government");
    EXPECT_TRUE(shown("Window_Lobbying"));
    // 0.5 x 12345 = 6172.5, truncated.
    w<gui::ScrollBar>("HScrollBar_Lobbyist_Budget").setPercentage(0.5f);
    EXPECT_EQ(textOf("Label_Lobbying_Budget"), "Monthly lobbying budget: $6,172");
    // Dark on the window's paper.
    EXPECT_EQ(dynamic_cast<gui::TextUser&>(w("Label_Lobbying_Budget")).getTextSegments().front().colour,
              gui::ColourValue::Black);
    recording.calls.clear();
    press("Button_Lobby_Close");
    EXPECT_TRUE(recording.calls.empty());
    press("Button_PhoneMenu_Government");
    w<gui::ScrollBar>("HScrollBar_Lobbyist_Budget").setPercentage(1.0f);
    gd->lobbyLock = true;
    recording.calls.clear();
    press("Button_Lobbyist_Confirm");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"setLobbyFunds(12345)", "lobbyLockPercent(1)",
                                                         "logPlayerAction(Set the lobbying budget)"}));
    EXPECT_FALSE(shown("Window_Lobbying"));
    // The bar at its left end stores a spending of 0; with the lock off the share is left alone.
    gd->lobbyLock = false;
    press("Button_PhoneMenu_Government");
    w<gui::ScrollBar>("HScrollBar_Lobbyist_Budget").setPercentage(0.0f);
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_Lobbyist_Confirm");
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"setLobbyFunds(0)", "logPlayerAction(Set the lobbying budget)"}));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_FALSE(shown("Window_Lobbying"));
}

TEST_F(OfficePeopleTest, MemosAreFilteredColouredReadAndDeleted) {
    recording.memoRows = {{9, "Strike at Alton", "The workers walk out.", 5, 3, 1901, 3},
                          {8, "New rules", "Tax rises.", 1, 2, 1901, 0},
                          {7, "Odd letter", "Hello.", 42, 1, 1901, 1},
                          {6, "Read before", "Old.", 4, 1, 1901, -1}};
    recording.popupCount = 2;
    enterOffice();
    press("Button_UpperPanel_Memos");
    auto& list = w<gui::List>("List_Memos");
    EXPECT_EQ(rowsOf(list)[0], "3/1901    Strike at Alton");
    EXPECT_EQ(colourOf(list.getItem(0)), gui::ColourValue(1.0f, 0.3f, 0.3f, 1.0f));
    EXPECT_EQ(colourOf(list.getItem(1)), gui::ColourValue(0.3f, 1.0f, 0.3f, 1.0f));
    EXPECT_EQ(colourOf(list.getItem(3)), gui::ColourValue::White);
    // One memo waiting reads as well as two.
    for (const auto& [count, line] :
         {std::pair{2, "Memos awaiting your attention: 2"}, {1, "Memos awaiting your attention: 1"}}) {
        recording.popupCount = count;
        press("Button_UpperPanel_Memos");
        EXPECT_EQ(textOf("Label_Memos_Popup"), line);
    }
    // Unchecking labour and government hides their memos; a type outside 1..10 stays.
    w<gui::CheckBox>("CheckBox_Memo_Labor").setChecked(false);
    w<gui::CheckBox>("CheckBox_Memos_Government").setChecked(false);
    EXPECT_EQ(rowsOf(list), (std::vector<std::string>{"1/1901    Odd letter", "1/1901    Read before"}));
    EXPECT_FALSE(gd->memoTypeFilters[4]);
    // Marking read reaches the shown memos only; the list is filled again, and every fill
    // shows the stored priority through the combo, which stores it (here the default 4).
    recording.calls.clear();
    press("Button_Memo_MarkAsRead");
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"markMemoRead(7)", "markMemoRead(6)", "setMemoPopupPriority(4)"}));
    // Opening an entry shows it, turns it white and marks it read.
    list.selectItem(0);
    recording.calls.clear();
    list.getItem(0)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    EXPECT_EQ(textOf("Label_SelectedMemo"), "Odd letter\n1/1901\n\n\nHello.");
    // Its height: 26 characters, (26 / 15) x 14 + 100 = 114 pixels.
    EXPECT_EQ(w("Label_SelectedMemo").getHeight(), 114.0f);
    EXPECT_EQ(recording.calls, std::vector<std::string>{"markMemoRead(7)"});
    EXPECT_EQ(colourOf(list.getItem(0)), gui::ColourValue::White);
    recording.calls.clear();
    press("Button_Memo_Delete");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"deleteMemo(7)", "setMemoPopupPriority(4)"}));
    w<gui::ComboBox>("Combo_Memo_Priority").selectItem(2);
    EXPECT_EQ(recording.calls.back(), "setMemoPopupPriority(2)");
    recording.calls.clear();
    press("Button_Memo_DeleteAll");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"deleteAllMemos()", "setMemoPopupPriority(4)"}));
    EXPECT_FALSE(shown("Window_Memos"));
    // Opened again, the window no longer shows the memo deleted with the others.
    press("Button_SidePanel_Memos");
    EXPECT_TRUE(shown("Window_Memos"));
    EXPECT_EQ(textOf("Label_SelectedMemo"), "");
}

// Forty memos: the button shows 17 of them; a deleted memo's place stays chosen and in view
// with the four memos below it.
TEST_F(OfficePeopleTest, ManyMemosScrollAndADeletionKeepsItsPlaceInView) {
    for (int i = 0; i < 40; ++i) recording.memoRows.push_back({100 - i, "Memo " + std::to_string(i), "Text.", 10, 1, 1901, 0});
    enterOffice();
    press("Button_UpperPanel_Memos");
    auto& list = w<gui::List>("List_Memos");
    EXPECT_FLOAT_EQ(list.getVScrollBar()->getButtonShare(), 17.0f / 40.0f);
    list.selectItem(20);
    recording.calls.clear();
    press("Button_Memo_Delete");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"deleteMemo(80)", "setMemoPopupPriority(4)"}));
    ASSERT_FALSE(list.getSelection().empty());
    EXPECT_EQ(list.getSelection().front()->getIndex(), 20);
    // Row 24 is the lowest in view: its bottom meets the list's.
    const float bottom = list.getItem(24)->getPosition().y + list.getItem(24)->getHeight();
    EXPECT_NEAR(bottom - list.getScrollOffset().y, list.getClientRect().height, 0.5f);
}

namespace {

ActionChoiceRecord memo(int id, int type, std::vector<int> choices) {
    ActionChoiceRecord m;
    m.IndexID = id, m.Type = type, m.New = 1;
    m.ActionDesc = "The press asks about the strike.";
    choices.resize(4, -1);
    m.ChoiceOne = choices[0], m.ChoiceTwo = choices[1], m.ChoiceThree = choices[2], m.ChoiceFour = choices[3];
    m.ChoiceOneHead = "Ignore", m.ChoiceTwoHead = "Talk", m.ChoiceThreeHead = "Later", m.ChoiceFourHead = "Pay";
    return m;
}

}  // namespace

TEST_F(OfficePeopleTest, ActionMemosAreAnsweredInTurnAndAPostponedOneWaitsForTheNextVisit) {
    enterOffice();
    screen->exit();
    recording.actionMemos = {memo(31, 1, {501}), memo(32, 1, {601, 602, 550})};
    gd->monthsToRun = 3;
    screen->enter();
    EXPECT_TRUE(shown("Window_ActionMemo"));
    EXPECT_EQ(gd->monthsToRun, 1);
    // One choice: its panel only, neither separator.
    EXPECT_TRUE(shown("Panel_ActionMemo_ChoiceOne"));
    EXPECT_FALSE(shown("Panel_ActionMemo_ChoiceTwo"));
    EXPECT_FALSE(shown("Image_ActionMemo_HB_3"));
    EXPECT_FALSE(shown("Image_ActionMemo_HB_4"));
    recording.calls.clear();
    press("Button_ActionMemo_ChoiceOne");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"setActionMemoRead(31)", "setActionMemo(31,501)"}));
    // The next unread memo follows at once, with its three choices.
    EXPECT_TRUE(shown("Window_ActionMemo"));
    EXPECT_TRUE(shown("Panel_ActionMemo_ChoiceThree"));
    EXPECT_TRUE(shown("Image_ActionMemo_HB_3"));
    EXPECT_TRUE(shown("Image_ActionMemo_HB_4"));
    EXPECT_EQ(textOf("Button_ActionMemo_ChoiceThree"), "Later");
    // Deciding later: the memo stays unread yet is not shown again in this visit.
    press("Button_ActionMemo_ChoiceThree");
    EXPECT_FALSE(shown("Window_ActionMemo"));
    EXPECT_EQ(recording.calls.back(), "setActionMemo(32,550)");
    // The postponed memo stays the office's current one, so an offer accepted from the HR
    // window answers it: both windows close, and the memo still waits for the next visit.
    press("Button_PhoneMenu_HR");
    press("Button_HR_Pension_Negotiate");
    recording.appeased = true;
    press("Button_BenefitNegotiations_DCSubmit");
    EXPECT_FALSE(shown("Win_BenefitNegotiations"));
    EXPECT_FALSE(shown("Win_Design_Error"));
    EXPECT_FALSE(shown("Window_ActionMemo"));
    screen->exit();
    screen->enter();
    EXPECT_TRUE(shown("Window_ActionMemo"));
    EXPECT_EQ(textOf("Button_ActionMemo_ChoiceTwo"), "Talk");
}

// The month's summary opens on the first frame after the memo: the memo stays on top.
TEST_F(OfficePeopleTest, AnActionMemoStaysInFrontOfTheMonthsSummary) {
    enterOffice();
    screen->exit();
    recording.actionMemos = {memo(33, 1, {501})};
    gd->monthReportPending = true;
    gd->monthsToRun = 0;
    screen->enter();
    screen->update();
    EXPECT_TRUE(shown("Window_WebBrowser_ReportsA"));
    ASSERT_TRUE(shown("Window_ActionMemo"));
    EXPECT_EQ(screen->sheet()->getWindowsInZOrder().back()->getName(), "Window_ActionMemo");
}

TEST_F(OfficePeopleTest, AUnionMemoOpensTheNegotiationsAndAnAcceptedOfferSettlesIt) {
    enterOffice();
    screen->exit();
    recording.actionMemos = {memo(40, 1006, {700, 701})};
    recording.kind = {2000, 300, 12.5f, 9000, 4000, 100, 250, 10.0f, 5.0f};
    screen->enter();
    EXPECT_TRUE(shown("Button_ActionMemo_UnionNegotiations"));
    EXPECT_FALSE(shown("Button_ActionMemo_ChoiceTwo"));
    EXPECT_EQ(textOf("Button_ActionMemo_UnionNegotiations"), "Talk");
    recording.calls.clear();
    press("Button_ActionMemo_UnionNegotiations");
    // Research and development (index 2); the choice itself is not applied.
    EXPECT_TRUE(shown("Win_BenefitNegotiations"));
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"setActionMemoRead(40)", "kindBenefits(2)"}));
    EXPECT_EQ(textOf("Label_BenefitNegotiations_Selected"), "Research staff selected");
    // 12.5 % puts the benefit slider at 12.5 / 200 = 0.0625; the rate shows in general form.
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_BenefitNegotiations_BenfitSetRate").getPercentage(), 0.0625f);
    EXPECT_EQ(textOf("Label_BenefitNegotiations_BenfitRateDirectVAL"), "12.5%");
    EXPECT_EQ(textOf("Label_BenefitNegotiations_PensionPercentVAL"), "10.00%");
    EXPECT_EQ(textOf("Label_BenefitNegotiations_PensionFundsVAL"), "$4,000");
    // Sliders: benefit 0.1 -> 20 %, of a wage bill of 50000 -> 10000; pension 0.05 -> 10 %.
    recording.wageBill = 50000;
    recording.demandDC = 0.15f, recording.demandDB = 0.08f;
    w<gui::ScrollBar>("HScrollBar_BenefitNegotiations_BenfitSetRate").setPercentage(0.1f);
    EXPECT_EQ(textOf("Label_BenefitNegotiations_NewBenfitSetRateVAL"), "20.00%");
    EXPECT_EQ(textOf("Label_BenefitNegotiations_EstimatedPayoutVAL"), "$10,000");
    EXPECT_EQ(textOf("Label_UnionsNegotiatingAgreement"), "The union rejects this offer.");
    EXPECT_EQ(textOf("Label_UnionsNegotiatingAgreementWants"), "The union asks for 15.00% benefits and 8.00% pension.");
    w<gui::ScrollBar>("HScrollBar_BenefitNegotiations_SetPensionRate").setPercentage(0.05f);
    EXPECT_EQ(textOf("Label_BenefitNegotiations_NewPensionPercent"), "New pension rate: 10.00%");
    EXPECT_EQ(textOf("Label_BenefitNegotiations_NewPensionAmount"), "Pension cost each month: $5,000");
    w<gui::ScrollBar>("HScrollBar_BenefitNegotiations_SetFeeRate").setPercentage(0.0f);
    // Rejected: nothing stored.
    recording.calls.clear();
    press("Button_BenefitNegotiations_DCSubmit");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"unionAppeased(2,0.2,0.1,0)"}));
    EXPECT_EQ(fake->sounds.back(), "Error");
    // Accepted but refused by the store: told, nothing logged, no "Success", the memo waits.
    recording.appeased = true;
    recording.stores = false;
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_BenefitNegotiations_DCSubmit");
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"unionAppeased(2,0.2,0.1,0)", "setEmployeeBenefits(2,0.2,0.1,0)"}));
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    EXPECT_TRUE(shown("Win_BenefitNegotiations"));
    recording.stores = true;
    // Accepted: stored for the shown kind, the memo's kind settled with the same rates.
    recording.calls.clear();
    press("Button_BenefitNegotiations_DCSubmit");
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"unionAppeased(2,0.2,0.1,0)", "setEmployeeBenefits(2,0.2,0.1,0)",
                                        "logPlayerAction(Agreed new benefits with the union)",
                                        "resetUnionDemands(3,0.2,0.1)"}));
    EXPECT_FALSE(shown("Win_BenefitNegotiations"));
}

// The board's spin-off demand is written with the factory union's Type 1004: its refusal (506)
// is answered from its own button, and the factory union's memo that follows still negotiates.
TEST_F(OfficePeopleTest, TheBoardsSpinOffDemandIsRefusedWhileTheFactoryUnionsMemoNegotiates) {
    enterOffice();
    screen->exit();
    recording.actionMemos = {memo(41, 1004, {505, 506}), memo(42, 1004, {1030, 1031, 1032})};
    screen->enter();
    EXPECT_TRUE(shown("Button_ActionMemo_ChoiceTwo"));
    EXPECT_FALSE(shown("Button_ActionMemo_UnionNegotiations"));
    EXPECT_EQ(textOf("Button_ActionMemo_ChoiceTwo"), "Talk");
    recording.calls.clear();
    press("Button_ActionMemo_ChoiceTwo");
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"setActionMemoRead(41)", "setActionMemo(41,506)"}));
    EXPECT_FALSE(shown("Win_BenefitNegotiations"));
    ASSERT_TRUE(shown("Window_ActionMemo"));
    EXPECT_TRUE(shown("Button_ActionMemo_UnionNegotiations"));
    EXPECT_FALSE(shown("Button_ActionMemo_ChoiceTwo"));
    recording.calls.clear();
    press("Button_ActionMemo_UnionNegotiations");
    EXPECT_TRUE(shown("Win_BenefitNegotiations"));
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"setActionMemoRead(42)", "kindBenefits(0)"}));
}

// A game without employee benefits shows their notice where the HR window's benefit figures
// and the negotiation button would be; a game with them captions those with their words.
TEST_F(OfficePeopleTest, TheHRWindowShowsBenefitsOnlyInAGameThatHasThem) {
    enterWithStaff();
    for (bool benefits : {false, true}) {
        SCOPED_TRACE(benefits ? "with benefits" : "without benefits");
        screen->exit();
        gd->benefits = benefits;
        screen->enter();
        openHR();
        EXPECT_EQ(shown("Label_HR_BenefitsDisabled"), !benefits);
        for (const char* widget : {"Button_HR_Pension_Negotiate", "Label_HR_EmployeeBenefits",
                                   "Label_HR_PensionBenefitsVAL", "Button_HR_EmployeeBenefits_Help"})
            EXPECT_EQ(shown(widget), benefits) << widget;
        if (!benefits) {
            EXPECT_EQ(textOf("Label_HR_BenefitsDisabled"), fake->getWord(12987));
            continue;
        }
        const std::pair<const char*, int> captions[] = {
            {"Label_HR_EmployeeBenefits", 14774}, {"Label_HR_EmployeeBenefitsPercent", 14775},
            {"Label_HR_DefinedBenefitFunding", 14773}, {"Label_HR_DefinedBenefitLiabilities", 14772},
            {"Label_HR_PensionFees", 14771}, {"Label_HR_PensionBenefits", 14770},
            {"Button_BenefitNegotiations_Factory", 2158}};
        for (const auto& [widget, word] : captions) EXPECT_EQ(textOf(widget), fake->getWord(word)) << widget;
    }
}

TEST_F(OfficePeopleTest, NegotiationsFromHRFollowItsJobTypeAndPayIntoThePensionFund) {
    enterWithStaff();
    openHR();
    w<gui::ComboBox>("Combo_HR_Select_Job_Type").selectItem(3);
    recording.calls.clear();
    press("Button_HR_Pension_Negotiate");
    EXPECT_TRUE(shown("Win_BenefitNegotiations"));
    EXPECT_EQ(recording.calls, std::vector<std::string>{"kindBenefits(3)"});
    // Another kind here changes the HR window's job type too.
    press("Button_BenefitNegotiations_Factory");
    EXPECT_EQ(w<gui::ComboBox>("Combo_HR_Select_Job_Type").getSelectedItem()->getIndex(), 0);
    // Accepted with no memo pending: stays open on the kind.
    recording.appeased = true;
    press("Button_BenefitNegotiations_DCSubmit");
    EXPECT_TRUE(shown("Win_BenefitNegotiations"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "The union has accepted the new benefits. Morale is back to full.");
    // Funds: 0.2 of 1000 cash on opening; the slider at 0.25 moves 250.
    recording.cash = 1000;
    press("Button_BenefitNegotiations_SubmitFunds");
    EXPECT_TRUE(shown("Panel_BenefitNegotiations_SubmitFunds"));
    EXPECT_EQ(textOf("Label_BenefitNegotiations_SubmitFundsAmountVAL"), "$200");
    w<gui::ScrollBar>("HScrollBar_BenefitNegotiations_SubmitFundsAmount").setPercentage(0.25f);
    recording.calls.clear();
    press("Button_BenefitNegotiations_ApplyFunds");
    EXPECT_EQ(recording.calls[0], "setPensionFunds(250)");
    EXPECT_EQ(recording.calls[1], "logPlayerAction(Paid into the pension fund)");
    // A transfer the funds refuse logs nothing and makes no sound.
    recording.stores = false;
    fake->sounds.clear();
    recording.calls.clear();
    press("Button_BenefitNegotiations_ApplyFunds");
    EXPECT_EQ(recording.calls[0], "setPensionFunds(250)");
    EXPECT_EQ(std::count(recording.calls.begin(), recording.calls.end(), "logPlayerAction(Paid into the pension fund)"), 0);
    EXPECT_TRUE(fake->sounds.empty());
    recording.stores = true;
    // The share is worked out in single precision: all of 16,777,219 is 16,777,220, more than
    // the cash, which the funds then refuse.
    recording.cash = 16777219;
    w<gui::ScrollBar>("HScrollBar_BenefitNegotiations_SubmitFundsAmount").setPercentage(1.0f);
    recording.calls.clear();
    press("Button_BenefitNegotiations_ApplyFunds");
    EXPECT_EQ(recording.calls[0], "setPensionFunds(16777220)");
    // A negative cash on hand moves nothing and logs nothing.
    recording.cash = -500;
    recording.calls.clear();
    press("Button_BenefitNegotiations_ApplyFunds");
    EXPECT_EQ(std::count_if(recording.calls.begin(), recording.calls.end(),
                            [](const std::string& c) { return c.rfind("logPlayerAction", 0) == 0 || c.rfind("setPension", 0) == 0; }),
              0);
    // Cancel on an open panel closes it.
    press("Button_BenefitNegotiations_CancelFunds");
    EXPECT_FALSE(shown("Panel_BenefitNegotiations_SubmitFunds"));
}

TEST_F(OfficePeopleTest, ContractRequestsAreColouredAndBidsReachTheirOperations) {
    recording.requests = {request(1, 2, "Army Motor Pool", -1), request(2, 6, "Bay Couriers", 5000),
                          request(3, 1, "Cab Company", -1), request(4, 2, "Dock Board", 0)};
    recording.requests[0].HP = 100;
    recording.requests[1].SigningBonus = 2500;
    recording.requests[2].VehicleType = 3;
    recording.designs[2] = {design(11, "Big Six", 150, 10001), design(12, "Small Four", 60, 4000)};
    recording.designs[6] = {design(21, "Ladder", 0, 800)};
    recording.bids = {{{3, 99}, 4200}};
    enterOffice();
    press("Button_PhoneMenu_Contracts");
    ASSERT_TRUE(shown("Win_ContractRequest"));
    // The kind and category drop-downs are light boxes with dark rows.
    for (const char* name : {"Combo_ContractRequest_Type", "Combo_ContractRequest_Cats"}) {
        auto& combo = w<gui::ComboBox>(name);
        EXPECT_EQ(combo.getSkinTypeName(), "Paper") << name;
        ASSERT_GT(combo.getNumberOfItems(), 0u) << name;
        for (gui::ListItem* item : combo.getItemList())
            EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour()) << name;
    }
    auto& requests = w<gui::List>("List_ContractRequest_Requests");
    EXPECT_EQ(rowsOf(requests),
              (std::vector<std::string>{"Army Motor Pool", "Bay Couriers", "Cab Company", "Dock Board"}));
    EXPECT_EQ(colourOf(requests.getItem(0)), gui::ColourValue::Green);
    // A bid outranks eligibility (the cab company has no van at all).
    EXPECT_EQ(colourOf(requests.getItem(2)), gui::ColourValue(0.7f, 0.7f, 1.0f, 1.0f));
    EXPECT_EQ(textOf("Label_ContractRequest_Requirements"), "About Army Motor Pool");
    auto& parts = w<gui::List>("List_ContractRequest_Part");
    ASSERT_EQ(parts.getNumberOfItems(), 2u);
    EXPECT_EQ(colourOf(parts.getItem(1)), gui::ColourValue(0.95f, 0.75f, 0.75f, 1.0f));
    EXPECT_EQ(textOf("Label_List_ContractRequest_Part_Page"), "Page 1 of 1");
    // The price is the bidder's: a suggestion of 10001 x 1.7 = 17001 (truncated).
    EXPECT_TRUE(shown("TextBox_ContractRequest_Bid"));
    EXPECT_EQ(textOf("TextBox_ContractRequest_Bid"), "17001");

    struct Row {
        const char* typed;
        std::vector<std::string> calls;
    };
    // The price is the whole number the box starts with; one past the 32-bit bid (which would
    // wrap, "4294967297" to a bid of 1) is refused.
    const std::vector<Row> rows = {{"1,500", {"submitContractBid(1,1,0,11,Big Six,10001)", "logPlayerAction(Changes saved)"}},
                                   {"0", {}},
                                   {"abc", {}},
                                   {"4294967297", {}},
                                   {"15000", {"submitContractBid(1,15000,0,11,Big Six,10001)",
                                              "logPlayerAction(Changes saved)"}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        requests.selectItem(0);
        w<gui::TextBox>("TextBox_ContractRequest_Bid").setText(r.typed);
        recording.calls.clear();
        fake->sounds.clear();
        press("Button_ContractRequest_SubmitBid");
        std::vector<std::string> changes;
        for (const std::string& c : recording.calls)
            if (c.rfind("contractRequests", 0) != 0) changes.push_back(c);
        EXPECT_EQ(changes, r.calls);
        EXPECT_EQ(fake->sounds.front(), r.calls.empty() ? "Error" : "Success");
    }
    // A design that does not qualify offers no bid, and a press anyway stores nothing.
    requests.selectItem(0);
    parts.selectItem(1);
    EXPECT_FALSE(shown("Button_ContractRequest_SubmitBid"));
    recording.calls.clear();
    press("Button_ContractRequest_SubmitBid");
    EXPECT_TRUE(recording.calls.empty());
    // A fixed price: no box, the customer's 5000 and the signing bonus go in.
    requests.selectItem(1);
    EXPECT_FALSE(shown("TextBox_ContractRequest_Bid"));
    recording.calls.clear();
    press("Button_ContractRequest_SubmitBid");
    EXPECT_EQ(recording.calls.front(), "submitContractBid(2,5000,2500,21,Ladder,800)");
    // A request priced at 0 (a damaged save's) asks the bidder for the price, and the typed
    // price is the bid, not the 0.
    requests.selectItem(3);
    ASSERT_TRUE(shown("TextBox_ContractRequest_Bid"));
    w<gui::TextBox>("TextBox_ContractRequest_Bid").setText("1500");
    recording.calls.clear();
    press("Button_ContractRequest_SubmitBid");
    EXPECT_EQ(recording.calls.front(), "submitContractBid(4,1500,0,11,Big Six,10001)");
    // A bid the store refuses is told: nothing logged, no "Success".
    recording.stores = false;
    requests.selectItem(0);
    w<gui::TextBox>("TextBox_ContractRequest_Bid").setText("1500");
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_ContractRequest_SubmitBid");
    EXPECT_EQ(std::count(recording.calls.begin(), recording.calls.end(), "logPlayerAction(Changes saved)"), 0);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Error"});
    recording.stores = true;
    // With a bid placed the design shows it and can withdraw it.
    recording.bids.push_back({{1, 11}, 15000});
    requests.selectItem(0);
    EXPECT_TRUE(shown("Button_ContractRequest_CancelBid"));
    EXPECT_FALSE(shown("Button_ContractRequest_SubmitBid"));
    EXPECT_EQ(textOf("Label_ContractRequest_CurrentSelectedUnitCosts"), "Your bid: $15,000 a unit");
    const gui::ColourValue bidColour(0.7f, 0.7f, 1.0f, 1.0f);
    EXPECT_EQ(colourOf(parts.getItem(0)), bidColour);
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_ContractRequest_CancelBid");
    // Withdrawn, logged, celebrated and refreshed: the request list is read again and the same
    // request and design rows, now without a bid, are selected again.
    const std::vector<std::string> withdrawal = {"cancelContractBid(1,11)", "logPlayerAction(Withdrew a contract bid)",
                                                 "contractRequests(0,0)"};
    EXPECT_EQ(recording.calls, withdrawal);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_EQ(colourOf(parts.getItem(0)), gui::ColourValue::Green);
    ASSERT_FALSE(requests.getSelection().empty());
    EXPECT_EQ(requests.getSelection().front()->getIndex(), 0);
    ASSERT_FALSE(parts.getSelection().empty());
    EXPECT_EQ(parts.getSelection().front()->getIndex(), 0);
    EXPECT_FALSE(shown("Button_ContractRequest_CancelBid"));
    EXPECT_TRUE(shown("Button_ContractRequest_SubmitBid"));
    // A withdrawal the database fails on is logged and celebrated all the same (the store logs its
    // own error); the refreshed rows show the bid still standing.
    recording.bids.push_back({{1, 11}, 15000});
    requests.selectItem(0);
    recording.stores = false;
    recording.calls.clear();
    fake->sounds.clear();
    press("Button_ContractRequest_CancelBid");
    EXPECT_EQ(recording.calls, withdrawal);
    EXPECT_EQ(fake->sounds, std::vector<std::string>{"Success"});
    EXPECT_EQ(colourOf(requests.getItem(0)), bidColour);
    EXPECT_EQ(colourOf(parts.getItem(0)), bidColour);
    EXPECT_TRUE(shown("Button_ContractRequest_CancelBid"));
    EXPECT_EQ(textOf("Label_ContractRequest_CurrentSelectedUnitCosts"), "Your bid: $15,000 a unit");
    recording.stores = true;
}

TEST_F(OfficePeopleTest, DesignsPageByTwentyAndNoRequestShowsTheNotice) {
    recording.requests = {request(1, 2, "Army Motor Pool", -1)};
    for (int i = 0; i < 45; ++i) recording.designs[2].push_back(design(100 + i, "Engine", 100, 1000));
    enterOffice();
    press("Button_PhoneMenu_Contracts");
    auto& parts = w<gui::List>("List_ContractRequest_Part");
    // 45 designs: pages of 20, 20 and 5; 45 / 20 + 1 = 3 pages.
    EXPECT_EQ(parts.getNumberOfItems(), 20u);
    EXPECT_EQ(textOf("Label_List_ContractRequest_Part_Page"), "Page 1 of 3");
    press("Button_List_ContractRequest_Part_PageRight");
    press("Button_List_ContractRequest_Part_PageRight");
    press("Button_List_ContractRequest_Part_PageRight");
    EXPECT_EQ(parts.getNumberOfItems(), 5u);
    EXPECT_EQ(textOf("Label_List_ContractRequest_Part_Page"), "Page 3 of 3");
    // Selecting on page 3 takes design 40 + the row.
    parts.selectItem(1);
    recording.calls.clear();
    press("Button_ContractRequest_SubmitBid");
    EXPECT_EQ(recording.calls.front(), "submitContractBid(1,1700,0,141,Engine,1000)");

    w("Win_ContractRequest").hide();
    recording.requests.clear();
    press("Button_PhoneMenu_Contracts");
    EXPECT_FALSE(shown("Win_ContractRequest"));
    EXPECT_EQ(textOf("Label_Win_Design_Error"), "No customer is asking for vehicles right now.");
}

// The request list's button sized for 10 rows from the phone and 19 when the filters refill it,
// the design list's for 7; a typed price stays across
// requests; a chosen request shows its first design's standing bid at once, a design page
// refilled by its buttons waits until a design is picked; a page button at either end still
// refills; the racing filter by its word.
TEST_F(OfficePeopleTest, ContractListsScrollKeepTheTypedPriceAndRefillOnEveryPageButton) {
    for (int i = 0; i < 25; ++i) recording.requests.push_back(request(1 + i, 2, ("Customer " + std::to_string(i)).c_str(), -1));
    for (int i = 0; i < 45; ++i) recording.designs[2].push_back(design(100 + i, "Engine", 100, 1000));
    recording.bids = {{{1, 100}, 1500}};
    enterOffice();
    press("Button_PhoneMenu_Contracts");
    auto& requests = w<gui::List>("List_ContractRequest_Requests");
    auto& parts = w<gui::List>("List_ContractRequest_Part");
    EXPECT_FLOAT_EQ(requests.getVScrollBar()->getButtonShare(), 10.0f / 25.0f);
    EXPECT_FALSE(requests.getHScrollBar()->getVisible());
    w<gui::ComboBox>("Combo_ContractRequest_Cats").selectItem(0);
    w<gui::ComboBox>("Combo_ContractRequest_Type").selectItem(1);
    w<gui::ComboBox>("Combo_ContractRequest_Type").selectItem(0);
    EXPECT_FLOAT_EQ(requests.getVScrollBar()->getButtonShare(), 19.0f / 25.0f);
    EXPECT_FLOAT_EQ(parts.getVScrollBar()->getButtonShare(), 7.0f / 45.0f);
    EXPECT_TRUE(shown("Button_ContractRequest_CancelBid"));
    EXPECT_TRUE(shown("Label_ContractRequest_CurrentSelectedUnitCosts"));
    EXPECT_EQ(textOf("Label_ContractRequest_CurrentSelectedUnitCosts"), "Your bid: $1,500 a unit");
    press("Button_List_ContractRequest_Part_PageRight");
    press("Button_List_ContractRequest_Part_PageLeft");
    EXPECT_FALSE(shown("Label_ContractRequest_CurrentSelectedUnitCosts"));
    parts.selectItem(1);
    parts.selectItem(0);
    EXPECT_TRUE(shown("Label_ContractRequest_CurrentSelectedUnitCosts"));

    requests.selectItem(1);
    w<gui::TextBox>("TextBox_ContractRequest_Bid").setText("999");
    requests.selectItem(2);
    EXPECT_EQ(textOf("TextBox_ContractRequest_Bid"), "999");

    parts.selectItem(3);
    press("Button_List_ContractRequest_Part_PageLeft");
    ASSERT_FALSE(parts.getSelection().empty());
    EXPECT_EQ(parts.getSelection().front()->getIndex(), 0);

    EXPECT_EQ(dynamic_cast<gui::TextUser&>(*w<gui::ComboBox>("Combo_ContractRequest_Type").getItem(3)).getText(),
              "Racing");
    recording.calls.clear();
    w<gui::ComboBox>("Combo_ContractRequest_Type").selectItem(3);
    EXPECT_EQ(recording.calls.front(), "contractRequests(3,0)");
}

// The office's own forms of the wage, pension and memo operations on a real save.
TEST_F(OfficeFixture, WageAdjustmentsPensionTransfersAndMemoClearingOnTheSave) {
    enterOffice(false);
    auto run = [&](const std::string& sql) { gd->run(sql, {}); };
    run("DELETE FROM BranchInfo");
    run("DELETE FROM CarManufactor");
    run("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID, Employee_Wage) VALUES (901, 0, 1, 100), (902, 3, 1, 100)");
    run("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Wages, EngineContract, "
        "ChassisContract, GearboxContract) VALUES (1, 0, 1, 1, 1, 80, 0, 0, 0), (2, 0, 1, 1, 2, 80, 5, 0, 0)");
    run("UPDATE CompanyList SET ADMIN_WAGES = 50, FUNDS_ONHAND = 1000, PENSION_FUNDS = 0 WHERE ID = 0");
    auto number = [&](const std::string& sql) { return gd->readInt64(sql, {}, -1); };
    // Kind 2, factor 1.5: the player's branch 100 -> 150; the rival's stays.
    realData->adjustCompanyWide(2, 1.5f);
    EXPECT_EQ(number("SELECT Employee_Wage FROM BranchInfo WHERE Branch_ID = 901"), 150);
    EXPECT_EQ(number("SELECT Employee_Wage FROM BranchInfo WHERE Branch_ID = 902"), 100);
    // Kind 6, factor 2: every kind doubles, except factory lines building under supply contracts.
    realData->adjustCompanyWide(6, 2.0f);
    EXPECT_EQ(number("SELECT Employee_Wage FROM BranchInfo WHERE Branch_ID = 901"), 300);
    EXPECT_EQ(number("SELECT Wages FROM CarManufactor WHERE Index_ID = 1"), 160);
    EXPECT_EQ(number("SELECT Wages FROM CarManufactor WHERE Index_ID = 2"), 80);
    EXPECT_EQ(number("SELECT ADMIN_WAGES FROM CompanyList WHERE ID = 0"), 100);
    // Pension transfers: 400 of 1000 moves; 700 of the 600 left, or one more than the 600, is
    // refused and moves nothing.
    EXPECT_TRUE(realData->setPensionFunds(400));
    EXPECT_FALSE(realData->setPensionFunds(700));
    EXPECT_FALSE(realData->setPensionFunds(601));
    EXPECT_EQ(number("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0"), 600);
    EXPECT_EQ(number("SELECT PENSION_FUNDS FROM CompanyList WHERE ID = 0"), 400);
    // Deleting all memos deletes the player's only.
    gd->insertMemo(4, "Mine", "", 1, 1900, 0, "", 0, 0, false, 1);
    gd->insertMemo(4, "A rival's", "", 1, 1900, 0, "", 0, 3, false, 1);
    realData->deleteAllMemos();
    EXPECT_EQ(number("SELECT COUNT(*) FROM Memos WHERE CompanyID = 0"), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM Memos WHERE CompanyID = 3"), 1);
    // The lobbying window's cost unit is the player's: without a factory or branch the weight
    // is 1, so 25,000 x 205.62274 x 100 / cities in the shorter game, where a rival with two
    // factories (weight 5) pays five times that.
    run("DELETE FROM FactoryInfo");
    run("DELETE FROM BranchInfo");
    run("INSERT INTO FactoryInfo (Factory_ID, Company_ID, City_ID) VALUES (901, 1, 1), (902, 1, 1)");
    gd->fewMoreTurns = true;
    const auto cities = number("SELECT COUNT(*) FROM CitiesInfo");
    ASSERT_GT(cities, 0);
    EXPECT_NEAR(realData->lobbyingCost(), 25000 * 205.62274 * static_cast<float>(100.0 / cities), 1e-3);
}

TEST_F(OfficePeopleTest, TheRequirementRowsFollowTheSelectedDesignInTheWindow) {
    recording.requests = {request(1, 2, "Army Motor Pool", -1)};
    recording.requests[0].HP = 120;
    recording.requests[0].LayoutLimit = "Inline with a very long arrangement name";
    contracts::ContractDesign strong = design(11, "Big Six", 150, 1000), weak = design(12, "Small Four", 60, 800);
    strong.layout = weak.layout = recording.requests[0].LayoutLimit;
    recording.designs[2] = {strong, weak};
    enterOffice();
    press("Button_PhoneMenu_Contracts");
    const gui::ColourValue pink(0.95f, 0.75f, 0.75f, 1.0f);
    auto colour = [&](const std::string& label) { return w<gui::TextUser>(label).getTextSegments().front().colour; };
    // The first design meets everything.
    EXPECT_EQ(textOf("Label_ContractRequest_Cat3"), "Power:");
    EXPECT_EQ(textOf("Label_ContractRequest_YourVal3"), "150 hp");
    EXPECT_EQ(colour("Label_ContractRequest_ReqVal3"), gui::ColourValue::Green);
    EXPECT_EQ(textOf("Label_ContractRequest_Warning"), "The design meets every requirement.");
    // A text too wide for its label even at size 10 keeps its first 20 characters.
    EXPECT_EQ(textOf("Label_ContractRequest_ReqVal1"), "Inline with a very l");
    // Selecting the weaker design re-colours its row and names the miss.
    select("List_ContractRequest_Part", 1);
    EXPECT_EQ(textOf("Label_ContractRequest_YourVal3"), "60 hp");
    EXPECT_EQ(colour("Label_ContractRequest_Cat3"), pink);
    EXPECT_EQ(textOf("Label_ContractRequest_Warning"), "The engine has too little power.\n");
    EXPECT_EQ(colour("Label_ContractRequest_Warning"), pink);
    // The rows after the closing date are cleared.
    EXPECT_EQ(textOf("Label_ContractRequest_Cat4"), "Bids close");
    EXPECT_EQ(textOf("Label_ContractRequest_Cat5"), "");
    // Every row slot lies inside the window.
    gui::Widget& window = w("Win_ContractRequest");
    for (const char* slot : {"Label_ContractRequest_Cat7", "Label_ContractRequest_YourVal14"}) {
        gui::Widget& label = w(slot);
        EXPECT_LE(label.getScreenPosition().y + label.getHeight(), window.getScreenPosition().y + window.getHeight()) << slot;
        EXPECT_LE(label.getScreenPosition().x + label.getWidth(), window.getScreenPosition().x + window.getWidth()) << slot;
    }
}

TEST_F(OfficePeopleTest, RenewalRequestsAreShownOnEntryAndAnsweredOneAtATime) {
    enterOffice();
    screen->exit();
    recording.renewals = {{7, "Fleet Co Vans"}, {9, "Army Trucks"}};
    gd->monthsToRun = 3;
    screen->enter();
    EXPECT_EQ(gd->monthsToRun, 1);
    ASSERT_TRUE(shown("Win_RenewedContractRequests"));
    EXPECT_EQ(rowsOf(w<gui::List>("List_RenewedContractRequests")),
              (std::vector<std::string>{"Fleet Co Vans", "Army Trucks"}));
    // The first request is selected with its terms.
    EXPECT_EQ(textOf("Label_RenewedContractRequests_ContractInfo"), "Terms of 7");
    select("List_RenewedContractRequests", 1);
    EXPECT_EQ(textOf("Label_RenewedContractRequests_ContractInfo"), "Terms of 9");
    struct Row {
        const char* button;
        bool stores;
        std::string call;
        bool stillShown;
    };
    const std::vector<Row> rows = {
        // A refused answer keeps the request: the refill lists it again.
        {"Button_Terminate_RenewContract", false, "answerRenewalRequest(9,0)", true},
        {"Button_Terminate_RenewContract", true, "answerRenewalRequest(9,0)", true},
        // The last request answered closes the window.
        {"Button_RenewedContractRequests_Approve", true, "answerRenewalRequest(7,1)", false},
    };
    fake->sounds.clear();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.call);
        recording.stores = r.stores;
        recording.calls.clear();
        w("Win_Design_Error").hide();
        if (r.stores) {
            EXPECT_EQ(rowsOf(w<gui::List>("List_RenewedContractRequests")).size(), recording.renewals.size());
        }
        press(r.button);
        ASSERT_FALSE(recording.calls.empty());
        EXPECT_EQ(recording.calls.front(), r.call);
        EXPECT_FALSE(shown("Win_Design_Error"));
        EXPECT_EQ(shown("Win_RenewedContractRequests"), r.stillShown);
        if (!r.stores) {
            EXPECT_EQ(rowsOf(w<gui::List>("List_RenewedContractRequests")).size(), 2u);
            select("List_RenewedContractRequests", 1);
        }
    }
    // Refilling the list is no player's selection: nothing sounded.
    EXPECT_EQ(std::count(fake->sounds.begin(), fake->sounds.end(), "Error"), 0);
    // Without any request the window stays shut on entry and the run goes on.
    screen->exit();
    gd->monthsToRun = 3;
    screen->enter();
    EXPECT_FALSE(shown("Win_RenewedContractRequests"));
    EXPECT_EQ(gd->monthsToRun, 3);
}

TEST_F(OfficePeopleTest, WonContractsWithoutProductionLeadIntoTheMegaManager) {
    enterOffice();
    screen->exit();
    recording.unassigned = true;
    // With automatic production on the notice is not needed.
    gd->autoProduce = true;
    screen->enter();
    EXPECT_FALSE(shown("Win_ContractsNotAssigned"));
    screen->exit();
    gd->autoProduce = false;
    gd->monthsToRun = 3;
    fake->video.tutorials = true;
    screen->enter();
    EXPECT_EQ(gd->monthsToRun, 1);
    ASSERT_TRUE(shown("Win_ContractsNotAssigned"));
    press("Button_ContractsNotAssigned_OpenMM");
    EXPECT_FALSE(shown("Win_ContractsNotAssigned"));
    EXPECT_TRUE(shown("Window_MegaManager"));
    // The office has no walk-through to offer yet.
    EXPECT_FALSE(shown("Window_MainTutorial_Start"));
}

// The office's own forms of the held-contract operations and the district lists on a real save.
TEST_F(OfficeFixture, HeldContractsAndDistrictListsOnTheSave) {
    enterOffice(false);
    auto run = [&](const std::string& sql) { gd->run(sql, {}); };
    auto number = [&](const std::string& sql) { return gd->readInt64(sql, {}, -1); };
    run("DELETE FROM ContractsGranted");
    run("DELETE FROM CarManufactor");
    // Contract 1: a vehicle contract for car 7, 10 a month; 2: an engine contract for engine
    // 40, 20 a month; 3: the player's renewal request; 4: a rival's.
    run("INSERT INTO ContractsGranted (IndexID, CompID, UnitID, RequestType, UnitsNeeded, UnitsMovedTotal, "
        "UnitsMovedMonth, Active, CustomerName, ProjectName) VALUES (1, 0, 7, 1, 100, 0, 10, 1, 'Army', 'Trucks'), "
        "(2, 0, 40, 3, 100, 0, 20, 1, 'Bus Co', 'Engines'), (3, 0, 8, 1, 100, 100, 10, -1, 'Cab Co', 'Cabs'), "
        "(4, 3, 9, 1, 100, 0, 50, 1, 'Rival', 'Vans')");
    struct Line {
        const char* what;
        const char* sql;
        bool unassigned;
    };
    const std::vector<Line> lines = {
        {"no production", "", true},
        // Car 7: a month's build of 6 and 4 in stock cover its 10; the engine contract is still open.
        {"the vehicle covered",
         "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Engine_ID, MaxMonth_Build, "
         "Reserve, EngineContract, ChassisContract, GearboxContract) VALUES (1, 0, 1, 1, 7, 40, 6, 4, 0, 0, 0)",
         true},
        {"19 engines of 20 a month",
         "INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Engine_ID, "
         "ComponentContructionAmount, EngineContract, ChassisContract, GearboxContract) VALUES (2, 0, 1, 1, 0, 40, 19, 1, "
         "0, 0)",
         true},
        {"20 engines a month", "UPDATE CarManufactor SET ComponentContructionAmount = 20 WHERE Index_ID = 2", false},
        {"a month's build short of the vehicle's 10", "UPDATE CarManufactor SET MaxMonth_Build = 5 WHERE Index_ID = 1",
         true},
    };
    for (const Line& l : lines) {
        if (*l.sql) run(l.sql);
        EXPECT_EQ(realData->unassignedContracts(), l.unassigned) << l.what;
    }
    // Renewing the request runs it again for 1.25 x its units; a second answer, or one for a
    // contract that is not a request, is refused.
    EXPECT_TRUE(realData->answerRenewalRequest(3, true));
    EXPECT_EQ(number("SELECT Active FROM ContractsGranted WHERE IndexID = 3"), 1);
    EXPECT_EQ(number("SELECT UnitsNeeded FROM ContractsGranted WHERE IndexID = 3"), 125);
    EXPECT_FALSE(realData->answerRenewalRequest(3, false));
    EXPECT_FALSE(realData->answerRenewalRequest(4, false));
    EXPECT_EQ(number("SELECT Active FROM ContractsGranted WHERE IndexID = 4"), 1);
    run("UPDATE ContractsGranted SET Active = -1 WHERE IndexID = 3");
    EXPECT_TRUE(realData->answerRenewalRequest(3, false));
    EXPECT_EQ(number("SELECT Active FROM ContractsGranted WHERE IndexID = 3"), 0);

    // Districts: the placeholder, all cities by name, the map's regions, then the countries
    // alphabetically.
    office::MegaManagerData& mm = *realData->megaManagerData();
    const auto districts = mm.countryDistricts();
    ASSERT_GE(districts.size(), 3u);
    EXPECT_EQ(districts[0].second, "");
    EXPECT_EQ(districts[1].second,
              [&] {
                  std::string all;
                  for (db::Query q = gd->query("SELECT City_ID FROM CitiesInfo ORDER BY City_NAME"); q.next();)
                      all += (all.empty() ? "" : ",") + std::to_string(q.integer(0));
                  return all;
              }());
    const size_t regions =
        static_cast<size_t>(number("SELECT COUNT(DISTINCT REGION) FROM CitiesInfo WHERE REGION BETWEEN 1 AND 6"));
    ASSERT_GE(districts.size(), 2 + regions + 1);
    {
        db::Query first = gd->query("SELECT MIN(City_COUNTRY) FROM CitiesInfo");
        ASSERT_TRUE(first.next());
        EXPECT_EQ(districts[2 + regions].first, first.text(0));
    }
    for (size_t i = 3 + regions; i < districts.size(); ++i) EXPECT_LT(districts[i - 1].first, districts[i].first);
    // A district's figures average its cities and list the player's branches there.
    run("DELETE FROM BranchInfo");
    run("INSERT INTO BranchInfo (Branch_ID, Company_ID, City_ID) VALUES (901, 0, 1)");
    run("UPDATE CitiesInfo SET City_INF = 40 WHERE City_ID = 1");
    run("UPDATE CitiesInfo SET City_INF = 60 WHERE City_ID = 2");
    const office::DistrictFigures d = mm.districtInfo({1, 2}, "Anywhere");
    EXPECT_DOUBLE_EQ(d.infrastructure, 50.0);
    ASSERT_EQ(d.branches.size(), 1u);
    EXPECT_EQ(d.branches[0], (std::pair<std::int64_t, int>{901, 1}));

    // Competition of a type over two cities: one entry a vehicle, sales summed and prices
    // averaged, best-selling first; then the type's used vehicles.
    run("DELETE FROM CarDistro");
    run("DELETE FROM UsedVehicleSoldThisMonth");
    run("INSERT INTO CarDistro (Index_ID, Company_ID, City_ID, Car_ID, Car_Name, Car_Trim, CarType, SellPrice, "
        "Sold_This_Month) VALUES (1, 0, 1, 7, 'Hauler', 'Acme', 'Van', 1000, 5), (2, 0, 2, 7, 'Hauler', 'Acme', 'Van', "
        "2000, 6), (3, 3, 1, 8, 'Carrier', 'Rival', 'Van', 1500, 20), (4, 3, 1, 9, 'Racer', 'Rival', 'Sport', 900, 50), "
        "(5, 3, 3, 10, 'Faraway', 'Rival', 'Van', 900, 90)");
    // Used sales are kept per city and type ("city-type"); the district sums its cities'.
    run("INSERT INTO UsedVehicleSoldThisMonth (CarType, Units) VALUES ('1-Van', 3), ('2-Van', 1), ('3-Van', 50)");
    const auto rivals = mm.competition("Van", {1, 2});
    ASSERT_EQ(rivals.size(), 3u);
    EXPECT_EQ(rivals[0].carId, 8);
    EXPECT_EQ(rivals[1].carId, 7);
    EXPECT_EQ(rivals[1].sellPrice, 1500);  // (1000 + 2000) / 2
    EXPECT_EQ(rivals[1].soldThisMonth, 11);
    EXPECT_EQ(rivals[2].carId, -1);
    EXPECT_EQ(rivals[2].soldThisMonth, 4);
}

// The contract window's designs from the catalogue's lists, a city's marketing staff from
// the market area, and the bought-in stock of a contracted vehicle's parts, on a real save.
TEST_F(OfficeFixture, DesignsMarketingStaffAndBoughtInStocksOnTheSave) {
    enterOffice(false);
    auto run = [&](const std::string& sql) { gd->run(sql, {}); };
    for (const char* table : {"CarInfo", "EngineInfo", "ChassisInfo", "GearboxInfo"})
        run(std::string("DELETE FROM ") + table + " WHERE Company_ID = 0");
    run("DELETE FROM CarManufactor");
    run("DELETE FROM Marketing");
    // The engine Vee is bought in (150 a unit, 250 in stock); Alpha is still being designed.
    run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, size_cc, hp, unitcost, Fueltype, Status, finDate, "
        "RebadgeBuyFromCompID, RebadgeBuyPrice, RebadgeBuyInventory) VALUES (801, 0, 'Vee', 2400, 95, 300, 'Gasoline', 1, "
        "0, 3, 150, 250), (802, 0, 'Alpha', 1200, 40, 200, 'Gasoline', 1, 2, -1, -1, 0)");
    run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, ChassisWeightKG, ChassisLengthCM, ChassisWidthCM, "
        "Unit_Manu_Cost, Status, Finished_Turns) VALUES (801, 0, 'Frame', 900, 400, 170, 120, 1, 0)");
    run("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Gears, GearboxType, MaxTorqueInput, Weight, Manu_Cost, "
        "Status, Finish_Turns) VALUES (801, 0, 'Box', 4, 'Manual', 300, 60, 80, 1, 0)");
    run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, YearBuilt, CarType, Status, Completion_Time, Chassis_ID, "
        "Engine_ID, Gearbox_ID, Spec_HP, unitcost) VALUES (503, 0, 'Cab', 'Base', 1902, 'Van', 1, 0, 801, 801, 801, 90, "
        "1000), (504, 0, 'Draft', 'Base', 1903, 'Van', 1, 3, 801, 801, 801, 60, 900), (505, 0, 'Old', 'Base', 1899, "
        "'Van', 0, 0, 801, 801, 801, 50, 800)");

    auto names = [](const std::vector<contracts::ContractDesign>& designs) {
        std::string s;
        for (const auto& d : designs) s += (s.empty() ? "" : ",") + d.name + (d.inDevelopment ? "*" : "") + (d.rebadged ? "^" : "");
        return s;
    };
    const auto vehicles = realData->contractDesigns(1);
    EXPECT_EQ(names(vehicles), "Draft*,Cab") << "by trim, then newest; ended designs left out";
    ASSERT_EQ(vehicles.size(), 2u);
    EXPECT_EQ(vehicles[1].sizeCC, 2400);
    EXPECT_EQ(vehicles[1].rebadgeBuyPrices, 150) << "the bought-in engine's price; -1 prices count nothing";
    EXPECT_EQ(vehicles[1].carType, "Van");
    EXPECT_EQ(vehicles[1].hp, 90);
    EXPECT_EQ(names(realData->contractDesigns(2)), "Alpha*,Vee^");
    const auto chassis = realData->contractDesigns(6);
    ASSERT_EQ(chassis.size(), 1u);
    EXPECT_EQ(std::to_string(chassis[0].weight) + " " + std::to_string(chassis[0].length) + " " +
                  std::to_string(chassis[0].width) + " " + std::to_string(chassis[0].unitCost),
              std::to_string(900.0) + " 400 170 120");
    const auto gearboxes = realData->contractDesigns(7);
    ASSERT_EQ(gearboxes.size(), 1u);
    EXPECT_EQ(gearboxes[0].gearboxType + " " + std::to_string(gearboxes[0].gears) + " " +
                  std::to_string(gearboxes[0].maxTorqueInput) + " " + std::to_string(gearboxes[0].unitCost),
              "Manual 4 300 80");
    EXPECT_TRUE(realData->contractDesigns(3).empty());

    // Marketing: staff and limits summed over the city's offices, wage and morale the last office's;
    // 20 staff asked for are cut to the limits 4 + 6.
    run("INSERT INTO Marketing (IndexID, CompanyID, City, Employees, MaxEmployes, Wages, Moral) VALUES "
        "(1, 0, 1, 3, 4, 10, 80), (2, 0, 1, 2, 6, 12, 90), (3, 3, 1, 9, 9, 50, 50)");
    office::MarketingStaff m = realData->marketingStaff(1);
    EXPECT_EQ(std::to_string(m.employees) + " " + std::to_string(m.maxEmployees) + " " + std::to_string(m.wage) + " " +
                  std::to_string(m.morale),
              "5 10 12 90");
    EXPECT_TRUE(realData->setMarketingEmployment(1, 20, 15));
    m = realData->marketingStaff(1);
    EXPECT_EQ(std::to_string(m.employees) + " " + std::to_string(m.wage), "10 15");
    EXPECT_EQ(value("SELECT Employees || ' ' || Wages FROM Marketing WHERE IndexID = 3"), "9 50") << "a rival's office";

    // Car 503 built at the player's factory, 40 a month: only its engine is bought in.
    std::int64_t factory = 0, city = 0;
    for (db::Query q = gd->query("SELECT Factory_ID, City_ID FROM FactoryInfo WHERE Company_ID = 0 LIMIT 1"); q.next();)
        factory = q.int64(0), city = q.int64(1);
    ASSERT_GT(factory, 0);
    gd->run("INSERT INTO CarManufactor (Index_ID, Company_ID, City_ID, Factory_ID, Car_ID, Lines, MaxMonth_Build, "
            "EngineContract, ChassisContract, GearboxContract) VALUES (1, 0, ?, ?, 503, 2, 40, 0, 0, 0)",
            {city, factory});
    const auto factories = realData->megaContractsData()->vehicleFactories(503);
    ASSERT_EQ(factories.size(), 1u);
    EXPECT_EQ(factories[0].cityId, city);
    EXPECT_EQ(factories[0].maxMonth, 40);
    EXPECT_EQ(std::to_string(factories[0].chassisStock) + " " + std::to_string(factories[0].engineStock) + " " +
                  std::to_string(factories[0].gearboxStock),
              "-1 250 -1");
    // A change to a contract's production is logged as a plain entry of the player's actions.
    realData->megaContractsData()->logAction("Contract lines moved");
    EXPECT_EQ(value("SELECT Important || '|' || RecentReport || '|' || Picture FROM PlayerActions ORDER BY rowid DESC "
                    "LIMIT 1"),
              "0|Contract lines moved|whiteCheck.png");

    // The Mega Manager's filters: the types and base names of designs in production, then
    // the company followed by its marques.
    run("UPDATE CarInfo SET BaseName = 'Hauler'");
    const auto choices = realData->megaManagerData()->filterChoices();
    EXPECT_EQ(choices[0], std::vector<std::string>{"Van"});
    EXPECT_EQ(choices[1], std::vector<std::string>{"Hauler"});
    ASSERT_FALSE(choices[2].empty());
    EXPECT_EQ(choices[2][0], value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 0"));
}
