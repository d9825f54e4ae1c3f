// The model comparison and the marque catalogue: their marque and type filters, their paged
// lists, and the data sheet filled from the save with the better figures marked.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShowroomFixture.h"
#include "core/TextFitting.h"
#include "gui/ComboBox.h"
#include "gui/MenuPanel.h"
#include "gui/ScrollBar.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "screens/common/SheetAccess.h"

namespace {

// A rival design with the figures the comparison reads.
std::string rivalDesign(int id, int company, const std::string& name, const std::string& type, int year, int status,
                        int rating, int hp, double fuel, double sixty, long long cost) {
    return "INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, CarType, YearBuilt, Status, Completion_Time, Engine_ID, "
           "Gearbox_ID, Chassis_ID, Rating_Performance, Spec_HP, Spec_Fuel, Spec_AccellerationSix, unitcost, Spec_Weight) "
           "VALUES (" + std::to_string(id) + ", " + std::to_string(company) + ", '" + name + "', 'GT', '" + type + "', " +
           std::to_string(year) + ", " + std::to_string(status) + ", 0, 9001, 9001, 9001, " + std::to_string(rating) + ", " +
           std::to_string(hp) + ", " + std::to_string(fuel) + ", " + std::to_string(sixty) + ", " + std::to_string(cost) +
           ", 1000)";
}

}  // namespace

class MagazineFixture : public ShowroomFixture {
protected:
    void SetUp() override {
        ShowroomFixture::SetUp();
        enterShowroom();
        // Only the test's designs, all of one rival and on one engine, chassis and gearbox.
        exec("DELETE FROM CarInfo");
        exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Layout, Cylinders, size_cc, UsesDisplacement, bore, stroke) "
             "VALUES (9001, 1, 'Eight', 'V', '8', 5000, 1, 101.5, 98.25)");
        exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Frame_Type, Drivetrain, Fr_Suspension, Rr_Suspension) "
             "VALUES (9001, 1, 'Ladder', 'Ladder', 'FR', 'Leaf', 'Leaf')");
        exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Gears, GearboxType) VALUES (9001, 1, 'Box', '4', 'Manual')");
        rivals = gd->getActiveCompanies();
        rivals.erase(std::remove(rivals.begin(), rivals.end(), 0), rivals.end());
        ASSERT_GE(rivals.size(), 1u);
        const std::list<std::string> t = gd->getCarTypes(gd->getCurrentYear(true));
        ASSERT_GE(t.size(), 2u);
        types.assign(t.begin(), t.end());
        const int r = rivals[0];
        exec(rivalDesign(1, r, "Alpha", types[0], 1905, 1, 55, 120, 20.9, 0, 900));
        exec(rivalDesign(2, r, "Beta", types[1], 1908, 1, 60, 100, 20.2, 14.5, 1100));
        exec(rivalDesign(3, r, "Gamma", types[0], 1899, 0, 40, 0, 18, 16, 700));  // out of production
        exec(rivalDesign(4, 0, "Delta", types[0], 1907, 1, 50, 90, 19, 15, 800));  // the player's
    }
    std::vector<int> rivals;
    std::vector<std::string> types;
};

TEST_F(MagazineFixture, TheComparisonListsActiveDesignsByMarqueAndTypeAndMarksTheBetterFigures) {
    press("Button_UpperPanel_ModelCompare");
    EXPECT_TRUE(shown("Window_ModelCompare"));
    EXPECT_EQ(w<gui::ComboBox>("Combo_Mag_Compare_Company").getNumberOfItems(), rivals.size() + 1)
        << "every marque, then the active rivals";
    // Every marque: the designs in production only.
    EXPECT_EQ(rowsOf("List_Mag_Compare_Vehicles_Top").size(), 3u);
    EXPECT_EQ(textOf("Label_MagCompare_TopList_Page"), "Page 1 of 1");
    // The drop-downs' scroll buttons are sized for 13 entries; the lists' buttons step by
    // their own shares.
    for (const char* combo : {"Combo_Mag_Compare_Company", "Combo_Mag_Compare_CompanyBottom", "Combo_Mag_Compare_Type_Top",
                              "Combo_Mag_Compare_TypeBottom"}) {
        auto& c = w<gui::ComboBox>(combo);
        EXPECT_FLOAT_EQ(c.getDropDownList()->getVScrollBar()->getButtonShare(),
                        scrollButtonShare(13, static_cast<float>(c.getNumberOfItems())))
            << combo;
        // Dark entries on the light drop-down.
        EXPECT_EQ(c.getSkinTypeName(), "Paper") << combo;
        for (std::size_t i = 0; i < c.getNumberOfItems(); ++i)
            EXPECT_EQ(c.getItem(static_cast<int>(i))->getTextSegments().front().colour, common::paperTextColour())
                << combo << " " << i;
    }
    // Right after opening both halves show the first design of every marque, compared with
    // itself: the ties go to the design below.
    EXPECT_EQ(textOf("Label_Mag_ModelTop"), "1905 GT Alpha");
    EXPECT_EQ(textOf("Label_Mag_ModelBottom"), "1905 GT Alpha");
    for (const char* field : {"Performance", "HorsePower", "UnitCost"}) {
        const auto& top = w<gui::TextUser>(std::string("Label_Mag_") + field + "Top").getTextSegments();
        const auto& bottom = w<gui::TextUser>(std::string("Label_Mag_") + field + "Bottom").getTextSegments();
        ASSERT_FALSE(top.empty() || bottom.empty()) << field;
        EXPECT_EQ(top.front().colour, gui::ColourValue(1, 0.45f, 0.45f, 1)) << field;
        EXPECT_EQ(bottom.front().colour, gui::ColourValue(0, 0.7f, 0, 1)) << field;
    }
    EXPECT_FLOAT_EQ(w<gui::List>("List_Mag_Compare_Vehicles_Top").getVScrollBar()->getButtonScrollPercent(), 0.26666668f);
    EXPECT_FLOAT_EQ(w<gui::List>("List_Mag_Compare_Vehicles_Bottom").getVScrollBar()->getButtonScrollPercent(), 0.7f);
    // The first rival's designs, newest first; then only those of the second type.
    w<gui::ComboBox>("Combo_Mag_Compare_Company").selectItem(1);
    EXPECT_EQ(rowsOf("List_Mag_Compare_Vehicles_Top"), (std::vector<std::string>{"1908 GT Beta", "1905 GT Alpha"}));
    w<gui::ComboBox>("Combo_Mag_Compare_Type_Top").selectItem(2);
    EXPECT_EQ(rowsOf("List_Mag_Compare_Vehicles_Top"), (std::vector<std::string>{"1908 GT Beta"}));
    w<gui::ComboBox>("Combo_Mag_Compare_Type_Top").selectItem(0);
    // Alpha on top against Beta below.
    select("List_Mag_Compare_Vehicles_Top", 1);
    w<gui::ComboBox>("Combo_Mag_Compare_CompanyBottom").selectItem(1);
    select("List_Mag_Compare_Vehicles_Bottom", 0);
    EXPECT_EQ(textOf("Label_Mag_ModelTop"), "1905 GT Alpha");
    EXPECT_EQ(textOf("Label_Mag_ModelBottom"), "1908 GT Beta");
    EXPECT_EQ(textOf("Label_Mag_PerformanceTop"), "55 / 100");
    EXPECT_EQ(textOf("Label_Mag_UnitCostBottom"), "$1100");
    EXPECT_EQ(textOf("Label_Mag_EngineTop"), "V-8 Eight");
    EXPECT_EQ(textOf("Label_Mag_BoreStrokeTop"), "101.50 mm x 98.25 mm");
    EXPECT_EQ(textOf("Label_Mag_TransmissionTop"), "4-speed Manual");
    EXPECT_EQ(textOf("Label_Mag_FrontSusTop"), "Leaf");
    EXPECT_EQ(textOf("Label_Mag_WeightHpRatioBottom").substr(textOf("Label_Mag_WeightHpRatioBottom").find(" - ")),
              " - 10.0 kg/hp");
    auto colour = [&](const std::string& label) { return w<gui::TextUser>(label).getDefaultColor(); };
    auto drawn = [&](const std::string& label) {
        const auto& segments = w<gui::TextUser>(label).getTextSegments();
        return segments.empty() ? gui::ColourValue() : segments.front().colour;
    };
    const gui::ColourValue green(0, 0.7f, 0, 1), red(1, 0.45f, 0.45f, 1);
    struct Marked {
        const char* field;
        bool topBetter;
    };
    // Higher ratings and power win; fuel economy is compared in whole numbers (20 against
    // 20: a tie goes to the design below); a 0-60 time of 0 counts as quicker; the lower
    // cost wins.
    for (const Marked& m : {Marked{"Performance", false}, Marked{"HorsePower", true}, Marked{"FuelMilage", false},
                            Marked{"Accelleration060", true}, Marked{"UnitCost", true}}) {
        EXPECT_EQ(colour(std::string("Label_Mag_") + m.field + "Top"), m.topBetter ? green : red) << m.field;
        EXPECT_EQ(colour(std::string("Label_Mag_") + m.field + "Bottom"), m.topBetter ? red : green) << m.field;
        // The marking is in the text as drawn, not only in the colour of texts set later.
        EXPECT_EQ(drawn(std::string("Label_Mag_") + m.field + "Top"), m.topBetter ? green : red) << m.field;
        EXPECT_EQ(drawn(std::string("Label_Mag_") + m.field + "Bottom"), m.topBetter ? red : green) << m.field;
    }
    // Figures that are not compared are drawn white.
    for (const char* field : {"Engine", "Torque", "Model"})
        for (const char* column : {"Top", "Bottom"})
            EXPECT_EQ(drawn(std::string("Label_Mag_") + field + column), gui::ColourValue::White) << field << column;
    EXPECT_EQ(textOf("Label_Mag_Accelleration060Top"), fake->formatWord(2341, fake->getWord(2361)));
    EXPECT_EQ(textOf("Label_Mag_Accelleration060Bottom"), "14.5");
    // A design without power is weighed against a thousandth of a horsepower.
    select("List_Mag_Compare_Vehicles_Top", 0);
    exec("UPDATE CarInfo SET Spec_HP = 0 WHERE Car_ID = 2");
    select("List_Mag_Compare_Vehicles_Bottom", 1);
    ASSERT_EQ(textOf("Label_Mag_ModelTop"), "1908 GT Beta");
    const std::string ratio = textOf("Label_Mag_WeightHpRatioTop");
    EXPECT_EQ(ratio.substr(ratio.find(" - ")), " - 1000000.0kg/hp");
    // A bottom half left without designs still has the window's texts fitted.
    fake->fitted.clear();
    exec("UPDATE CarInfo SET Status = 0 WHERE Car_ID = 2");
    w<gui::ComboBox>("Combo_Mag_Compare_TypeBottom").selectItem(2);
    EXPECT_TRUE(rowsOf("List_Mag_Compare_Vehicles_Bottom").empty());
    EXPECT_NE(std::find(fake->fitted.begin(), fake->fitted.end(), "Window_ModelCompare"), fake->fitted.end());
}

// A rival's name is shown as stored in the marque boxes, and choosing it below compares
// the row listed from its designs alone, whatever the name reads.
TEST_F(MagazineFixture, ARivalsNameIsShownAsStoredAndChosenBelowComparesItsOwnRow) {
    struct Case {
        const char* stored;  // as the SQL literal writes it
        const char* shown;
    };
    for (const Case& c : {Case{"O''Hara Motors", "O'Hara Motors"}, Case{"palceholderDerp", "palceholderDerp"}}) {
        exec("UPDATE CompanyList SET COMPANY_NAME = '" + std::string(c.stored) + "' WHERE ID = " + std::to_string(rivals[0]));
        press("Button_UpperPanel_ModelCompare");
        // The rivals come by name, so the renamed one may have moved.
        std::vector<int> ids = gd->getActiveCompanies();
        ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
        const int entry = static_cast<int>(std::find(ids.begin(), ids.end(), rivals[0]) - ids.begin()) + 1;
        for (const char* combo : {"Combo_Mag_Compare_Company", "Combo_Mag_Compare_CompanyBottom"})
            EXPECT_EQ(static_cast<gui::TextUser*>(w<gui::ComboBox>(combo).getItem(entry))->getText(), c.shown) << combo;
        w<gui::ComboBox>("Combo_Mag_Compare_CompanyBottom").selectItem(entry);
        select("List_Mag_Compare_Vehicles_Bottom", 0);
        // Every marque would put Alpha, the first design stored, in that place.
        EXPECT_EQ(textOf("Label_Mag_ModelBottom"), "1908 GT Beta") << c.shown;
        // The catalogue's marque box shows it as stored too.
        press("Button_UpperPanel_MarqueCatalog");
        auto& catalogue = w<gui::ComboBox>("Combo_MarqueCatalog_Company");
        int named = 0;
        for (std::size_t k = 0; k < catalogue.getNumberOfItems(); ++k)
            named += static_cast<gui::TextUser*>(catalogue.getItem(static_cast<int>(k)))->getText() == c.shown;
        EXPECT_EQ(named, 1) << c.shown;
    }
}

TEST_F(MagazineFixture, TheCatalogueListsEveryStatusAndWritesEveryLabelAnew) {
    // Alpha has no 0-60 time but a braking distance and a 0-100 time; its engine gives no
    // displacement.
    exec("UPDATE CarInfo SET Spec_Braking = 120, Spec_AccellerationHund = 12.5 WHERE Car_ID = 1");
    exec("UPDATE EngineInfo SET UsesDisplacement = 0 WHERE Engine_ID = 9001");
    press("Button_UpperPanel_MarqueCatalog");
    EXPECT_TRUE(shown("Window_MarqueCatalog"));
    // Opening lists every design of every marque, the player's own too, as the save holds
    // them, and shows the first.
    EXPECT_EQ(rowsOf("List_MarqueCatalog_Vehicles"),
              (std::vector<std::string>{"1905 GT Alpha", "1908 GT Beta", "1899 GT Gamma", "1907 GT Delta"}));
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Model"), "1905 GT Alpha");
    const std::string untested = fake->formatWord(2341, fake->getWord(2361));
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Accelleration060"), untested);
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Deaccelleration"), untested) << "the braking follows the 0-60 time";
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Accelleration0100"), "12.500 s");
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Displacement"), fake->getWord(108));
    w<gui::ComboBox>("Combo_MarqueCatalog_Company").selectItem(1);
    EXPECT_EQ(rowsOf("List_MarqueCatalog_Vehicles"),
              (std::vector<std::string>{"1908 GT Beta", "1905 GT Alpha", "1899 GT Gamma"}));
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_ModelSide"), fake->getWord(337) + ": ");
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Model"), "1908 GT Beta");
    const std::string betaWeight = textOf("Label_Mag_MarqCatalog_WeightHpRatio");
    EXPECT_NE(betaWeight, "");
    for (const char* combo : {"Combo_MarqueCatalog_Company", "Combo_MarqueCatalog_Type"}) {
        auto& c = w<gui::ComboBox>(combo);
        EXPECT_FLOAT_EQ(c.getDropDownList()->getVScrollBar()->getButtonShare(),
                        scrollButtonShare(15, static_cast<float>(c.getNumberOfItems())))
            << combo;
        for (std::size_t i = 0; i < c.getNumberOfItems(); ++i)
            EXPECT_EQ(c.getItem(static_cast<int>(i))->getTextSegments().front().colour, common::paperTextColour())
                << combo << " " << i;
    }
    EXPECT_FLOAT_EQ(w<gui::List>("List_MarqueCatalog_Vehicles").getVScrollBar()->getButtonScrollPercent(), 0.7f);
    // Only the size is in the font without the player's offset; the bore and stroke keep it.
    select("List_MarqueCatalog_Vehicles", 0);
    EXPECT_EQ(w<gui::TextUser>("Label_Mag_MarqCatalog_Size").getTextSegments().front().font, fake->getFontName(1, 12, true));
    EXPECT_EQ(w<gui::TextUser>("Label_Mag_MarqCatalog_WeightHpRatio").getTextSegments().front().font,
              fake->getFontName(1, 12));
    // A design without power leaves the weight figure as the design shown before left it.
    select("List_MarqueCatalog_Vehicles", 2);
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Model"), "1899 GT Gamma");
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_WeightHpRatio"), betaWeight);
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_UnitType"), types[0] + " / " + fake->getWord(1554));
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Accelleration060"), "16.000 s");
    // Thirty designs make a second, empty page; thirty-one a second page of one.
    for (int k = 0; k < 27; ++k) exec(rivalDesign(100 + k, rivals[0], "Filler", types[0], 1900, 1, 1, 1, 1, 1, 1));
    w<gui::ComboBox>("Combo_MarqueCatalog_Company").selectItem(0);
    w<gui::ComboBox>("Combo_MarqueCatalog_Company").selectItem(1);
    EXPECT_EQ(rowsOf("List_MarqueCatalog_Vehicles").size(), 30u);
    EXPECT_EQ(textOf("Label_MarqueCatalog_Page"), "Page 1 of 2");
    press("Button_MarqueCatalog_PageRight");
    EXPECT_TRUE(rowsOf("List_MarqueCatalog_Vehicles").empty());
    exec(rivalDesign(200, rivals[0], "Last", types[0], 1890, 1, 1, 1, 1, 1, 1));
    press("Button_MarqueCatalog_PageRight");
    EXPECT_EQ(rowsOf("List_MarqueCatalog_Vehicles"), (std::vector<std::string>{"1890 GT Last"}));
    EXPECT_EQ(textOf("Label_MarqueCatalog_Page"), "Page 2 of 2");
    // The first row of page 2 is the thirty-first design.
    select("List_MarqueCatalog_Vehicles", 0);
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Model"), "1890 GT Last");
    // A row whose design has gone from the save since the list was drawn leaves the sheet
    // as it was.
    exec("DELETE FROM CarInfo WHERE Car_ID = 200");
    select("List_MarqueCatalog_Vehicles", -1);
    select("List_MarqueCatalog_Vehicles", 0);
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Model"), "1890 GT Last");
    EXPECT_EQ(textOf("Label_Mag_MarqCatalog_Accelleration060"), "1.000 s");
}
