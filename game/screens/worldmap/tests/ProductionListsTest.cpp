// The paged vehicle list of the city production window, and its paging and cell rules.
#include <algorithm>
#include <cstdlib>

#include "screens/common/tests/ScreenFixture.h"
#include "MapWindowFixture.h"
#include "gui/ComboBox.h"
#include "gui/ListItem.h"
#include "screens/common/SheetAccess.h"
#include "screens/worldmap/ProductionLists.h"
#include "screens/worldmap/WorldMapScreen.h"

using worldmap::WorldMapScreen;

// Both helpers are plain arithmetic on the row count, so they are tested without a map. The
// expected page counts fit rows / 40 + 1 in whole numbers: 39 gives 1, 40 gives 2, 80 gives 3.
TEST(VehicleListPages, FortyRowsAPageAndTheRowUnderEachListIndex) {
    // Zero rows still make one page, so a page count of 0 is not among the results.
    struct Pages {
        size_t rows;
        int pages;
    } pages[] = {{0, 1}, {39, 1}, {40, 2}, {41, 2}, {80, 3}};  // an exact 40 ends on an empty page
    for (const Pages& p : pages) EXPECT_EQ(worldmap::vehiclePageCount(p.rows), p.pages) << p.rows;
    // Pages count from 1 and list index 0 is the header, so the row is (page - 1) * 40 + listIndex
    // - 1: page 2, index 10 gives 40 + 9 = 49, the last of 50. Index 41 on page 1 gives -1
    // although row 40 exists, because that row belongs to page 2.
    struct At {
        int page, listIndex;
        size_t rows;
        int row;
    } at[] = {{1, 0, 50, -1},   // the header
              {1, 1, 50, 0},    {1, 40, 50, 39}, {2, 1, 50, 40}, {2, 10, 50, 49},
              {2, 11, 50, -1},  // past the last row
              {1, 41, 50, -1}};
    for (const At& a : at) EXPECT_EQ(worldmap::vehicleRowAt(a.page, a.listIndex, a.rows), a.row);
    FactoryModCarItem car;
    // Lines and the two stocks get different numbers, so that two cells in the wrong order would
    // show.
    car.lines = 3;
    car.localStock = 12;
    car.totalStock = 40;
    car.yearBuilt = 1920;
    car.trim = "Oak";
    car.name = "Roadster";
    car.carType = "Sedan";
    // Year, trim and name share one cell. The second argument is empty here and the type comes
    // from the item itself.
    EXPECT_EQ(worldmap::vehicleCells(car, ""), (std::vector<std::string>{"3", "12", "40", "1920 Oak Roadster", "Sedan"}));
    // An engine contract goes through the same row type but has dashes for both stocks and its
    // bare name, though stocks, year and trim are still set on the item. Its last cell is the text
    // passed in, not the "Sedan" left in carType.
    car.engineContract = true;
    car.name = "Flathead";
    EXPECT_EQ(worldmap::vehicleCells(car, "Engine"), (std::vector<std::string>{"3", "-", "-", "Flathead", "Engine"}));
}

// The map is entered in SetUp, before a test body touches the database. What the screen reads on
// entering therefore still shows the new game's data, while the vehicle list is read later, when
// the production window opens. A test that changes something read on entering has to leave the map
// and enter it again.
class ProductionListsTest : public MapWindowFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A failed assertion here ends SetUp and the test body is not run, so no test goes on with
        // a null screen; TearDown's reset accepts a null pointer.
        ASSERT_TRUE(makeGame("Map", 1920, 1));
        startMap();
    }
};

TEST_F(ProductionListsTest, FortyOneDesignsMakeTwoPagesAndAPickOnPageTwoIsThatDesign) {
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    // The company's other designs go first, so the item counts below follow from the inserted rows
    // alone.
    gd->exec("DELETE FROM CarInfo WHERE Company_ID = 0");
    // Numbering from 100 keeps all 41 names, Model100 to Model140, the same length, which gives
    // the vehicle cell one width on both pages.
    for (int i = 0; i < 41; ++i)
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                 "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (" +
                 std::to_string(900 + i) + ", 0, 0, 'Model" + std::to_string(100 + i) +
                 "', 'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    // The order matters: the city has to be picked before its factory window opens, and the
    // Produce button belongs to that window.
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Produce");
    ASSERT_TRUE(n("Window_FactoryMod_CarSelector").getVisible());
    // The list widget stays the same when the page turns and only its items change, so this
    // reference is kept while the items are fetched again after each turn.
    auto& list = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
    EXPECT_EQ(list.getNumberOfItems(), 41u);  // the header and 40 designs
    // Each column is its widest cell over all pages, header included, and two characters more:
    // the rows' cells are "0", "0", "0", "1920 Oak Model1xx" (17) and "Sedan" (5).
    const std::pair<int, size_t> columns[] = {{2224, 1}, {2698, 1}, {2699, 1}, {337, 17}, {131, 5}};
    std::string header;
    for (const auto& [word, cell] : columns) {
        const std::string& text = fake->words.at(word);
        if (!header.empty()) header += " | ";
        // The padding fills up to the wider of title and cell, plus two: a 7-letter title over
        // 17-wide cells gets 17 + 2 - 7 = 12 spaces, over 5-wide cells just 2. The last column is
        // padded as well.
        header += text + std::string(std::max(text.size(), cell) + 2 - text.size(), ' ');
    }
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(list.getItem(0))->getText(), header);
    EXPECT_EQ(n<gui::TextUser>("Label_FactoryMod_CarSelection_Page").getText(), fake->formatWord(13812, 1, 2));
    press("Button_FactoryMod_CarSelection_PageLeft");  // already on the first page
    EXPECT_EQ(n<gui::TextUser>("Label_FactoryMod_CarSelection_Page").getText(), fake->formatWord(13812, 1, 2));
    press("Button_FactoryMod_CarSelection_PageRight");
    // The header and the one design left over, 41 - 40.
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    // Copied as text before the pick, so the comparison does not depend on the item living on.
    const std::string last = dynamic_cast<gui::TextUser*>(list.getItem(1))->getText();
    list.selectItem(1);
    // The selection names the design on that row, not the one at the same place on page one.
    const std::string picked = n<gui::TextUser>("Label_FactoryMod_CarSelector_SelectedVehicle").getText();
    // An empty label has to be ruled out first, since searching for an empty string succeeds in
    // any text.
    ASSERT_FALSE(picked.empty());
    // The label's first word is dropped and the rest is looked for in the row. In a label without
    // a space, npos + 1 wraps to 0 and the whole text is compared.
    EXPECT_NE(last.find(picked.substr(picked.find(' ') + 1)), std::string::npos) << last << " / " << picked;
    // A second click on the picked row lets it go; the panel still names the design.
    list.onItemClicked(list.getItem(1));
    EXPECT_TRUE(list.getSelection().empty());
    EXPECT_EQ(n<gui::TextUser>("Label_FactoryMod_CarSelector_SelectedVehicle").getText(), picked);
    press("Button_FactoryMod_CarSelection_PageRight");  // already on the last page
    EXPECT_EQ(n<gui::TextUser>("Label_FactoryMod_CarSelection_Page").getText(), fake->formatWord(13812, 2, 2));
}

// A column is as wide as its widest cell drawn, in widths of "A": a name in wide glyphs takes
// two widths a glyph, as it is drawn.
TEST_F(ProductionListsTest, AColumnIsAsWideAsItsWidestCellAsDrawn) {
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    gd->exec("DELETE FROM CarInfo WHERE Company_ID = 0");
    // "1920 Oak " and ten wide glyphs: 19 characters, 29 widths of "A".
    gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
             "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (900, 0, 0, "
             "'\xe6\x9d\xb1\xe9\xa2\xa8\xe6\x9d\xb1\xe9\xa2\xa8\xe6\x9d\xb1\xe9\xa2\xa8\xe6\x9d\xb1\xe9\xa2\xa8\xe6\x9d\xb1\xe9\xa2\xa8', "
             "'Oak', 1, 1, 1, 'Sedan', 900, 20, 1, 0, 0, 1920)");
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Produce");
    auto& list = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    const std::string& vehicle = fake->words.at(337);
    // The title has to be narrower than the cell: otherwise it would set the column's width
    // itself, and with more than 31 characters the unsigned subtraction below would wrap round.
    ASSERT_LT(vehicle.size(), 29u);
    const std::string header = dynamic_cast<gui::TextUser*>(list.getItem(0))->getText();
    // The column is 9 + 10 * 2 = 29 widths and two more, 31. Counting characters would give 21 and
    // counting UTF-8 bytes 9 + 30 + 2 = 41. The separators on both sides make the match exact, so
    // a column one space off fails.
    EXPECT_NE(header.find(" | " + vehicle + std::string(31 - vehicle.size(), ' ') + " | "), std::string::npos) << header;
}

TEST_F(ProductionListsTest, ATypeFilterKeepsOnlyThatTypeAndItsAllEntryEveryType) {
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    gd->exec("DELETE FROM CarInfo WHERE Company_ID = 0");
    // The fourth design is out of production: the lists and their filters leave it out.
    const char* const types[] = {"Sedan", "Truck", "Sedan", "Bus"};
    for (int i = 0; i < 4; ++i)
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                 "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (" +
                 std::to_string(900 + i) + ", 0, 0, 'Model" + std::to_string(i) + "', 'Oak', 1, 1, 1, '" + types[i] +
                 "', 900, 20, " + (i == 3 ? "0" : "1") + ", 0, 0, 1920)");
    // The filters list the designs the company has when the map is entered.
    fake->words[2917] = "Every base";
    // Base and marque get different words, so a filter that took the other one's entry would show.
    fake->words[14497] = "Every marque";
    // SetUp has already entered the map with the old designs and words; entering again fills the
    // filters anew.
    screen->exit();
    screen->enter();
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Produce");
    auto& list = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
    auto& typesCombo = n<gui::ComboBox>("Combo_FactoryMod_CarSelection_CarTypes");
    // Sedan stands once for its two designs, and Bus is missing because its one design is out of
    // production.
    ASSERT_EQ(typesCombo.getNumberOfItems(), 3u);  // all, Sedan, Truck
    EXPECT_EQ(dynamic_cast<gui::TextUser*>(typesCombo.getItem(0))->getText(), fake->words.at(2916));
    // Each filter of the city and of the district opens with its own "every" entry.
    const struct {
        const char* combo;
        const char* all;
    } filters[] = {
        {"Combo_FactoryMod_CarSelection_CarBase", "Every base"},
        {"Combo_District_FactoryMod_CarSelection_CarBase", "Every base"},
        {"Combo_FactoryMod_CarSelection_CarMarque", "Every marque"},
        {"Combo_District_FactoryMod_CarSelection_CarMarque", "Every marque"},
    };
    for (const auto& f : filters) {
        auto& filter = n<gui::ComboBox>(f.combo);
        // Stops the test before getItem(0) is read from an empty combo.
        ASSERT_GT(filter.getNumberOfItems(), 0u) << f.combo;
        EXPECT_EQ(dynamic_cast<gui::TextUser*>(filter.getItem(0))->getText(), f.all) << f.combo;
    }
    // Every filter is a light box with dark rows.
    for (const char* name : {"Combo_FactoryMod_CarSelection_CarTypes", "Combo_FactoryMod_CarSelection_CarBase",
                             "Combo_FactoryMod_CarSelection_CarMarque", "Combo_District_FactoryMod_CarSelection_CarTypes",
                             "Combo_District_FactoryMod_CarSelection_CarBase",
                             "Combo_District_FactoryMod_CarSelection_CarMarque"}) {
        auto& filter = n<gui::ComboBox>(name);
        EXPECT_EQ(filter.getSkinTypeName(), "Paper") << name;
        for (gui::ListItem* item : filter.getItemList())
            EXPECT_EQ(item->getTextSegments().front().colour, common::paperTextColour()) << name;
    }
    // The header and the three designs in production.
    EXPECT_EQ(list.getNumberOfItems(), 4u);
    // Entry 2 is Truck, which Model1 alone has, so the header and one row remain.
    typesCombo.selectItem(2);
    ASSERT_EQ(list.getNumberOfItems(), 2u);
    EXPECT_NE(dynamic_cast<gui::TextUser*>(list.getItem(1))->getText().find("Model1"), std::string::npos);
    // Nothing here picked a row: the change of filter itself leaves the first design selected, at
    // index 1 because the header holds index 0.
    ASSERT_EQ(list.getSelection().size(), 1u);
    EXPECT_EQ(list.getSelection().front()->getIndex(), 1);
    typesCombo.selectItem(0);
    EXPECT_EQ(list.getNumberOfItems(), 4u);
}

// Each bought-in part adds a tenth to the outsourcing factor: 1.0 with none, 1.1 with any
// one of the three, about 1.3 with all of them.
TEST_F(ProductionListsTest, EachBoughtInPartAddsATenthToTheOutsourcingFactor) {
    // A part counts as bought in by the company id in RebadgeBuyFromCompID, and -1 marks its own
    // make. In each of the three tables 81 is own and 82 bought, so a row below reads as yes or no
    // for each part.
    gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, RebadgeBuyFromCompID) VALUES (81, 0, 'Own', -1), "
             "(82, 0, 'Bought', 1)");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, RebadgeBuyFromCompID) VALUES (81, 0, 'Own', -1), "
             "(82, 0, 'Bought', 1)");
    gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, RebadgeBuyFromCompID) VALUES (81, 0, 'Own', -1), "
             "(82, 0, 'Bought', 1)");
    struct Row {
        int chassis, engine, gearbox;
        // The last row adds its tenths one by one, because a float sum need not equal the literal
        // 1.3f to the last bit.
        float outsourcing;
    } rows[] = {{81, 81, 81, 1.0f},
                {82, 81, 81, 1.1f},
                {81, 82, 81, 1.1f},
                {81, 81, 82, 1.1f},
                {82, 82, 82, 1.0f + 0.1f + 0.1f + 0.1f}};
    for (const Row& r : rows) {
        FactoryModCarItem row;
        row.chassisId = r.chassis;
        row.engineId = r.engine;
        row.gearboxId = r.gearbox;
        // Only the part ids are set on the item; whether a part is bought in is looked up in the
        // database by id.
        EXPECT_FLOAT_EQ(worldmap::productionInputsAt(*gd, 1, row).outsourcing, r.outsourcing)
            << r.chassis << " " << r.engine << " " << r.gearbox;
    }
}

// The stocks are listed in the order chassis, engine, gearbox, and a part of the company's own is
// skipped without leaving a gap. The warning instead goes by the smallest stock: for the first
// design the engine's 5 comes before the gearbox's 3, yet the gearbox is named.
TEST_F(ProductionListsTest, BoughtInPartsShowTheirStocksFromTheFirstLabelAndWarnOfTheScarcest) {
    gd->exec("UPDATE FactoryInfo SET Finish_Turns = 0 WHERE Company_ID = 0");
    gd->exec("DELETE FROM CarInfo WHERE Company_ID = 0");
    gd->exec("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name) VALUES (81, 0, 'Ladder'), (82, 0, 'Frame'), "
             "(83, 0, 'Tube')");
    gd->exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name) VALUES (81, 0, 'Flathead'), (82, 0, 'Six')");
    gd->exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name) VALUES (81, 0, 'Crash'), (82, 0, 'Sync')");
    // All parts are first set to own make, so that just the ones updated after this count as
    // bought in.
    gd->exec("UPDATE ChassisInfo SET RebadgeBuyFromCompID = -1 WHERE Chassis_ID IN (81, 82, 83)");
    gd->exec("UPDATE EngineInfo SET RebadgeBuyFromCompID = -1 WHERE Engine_ID IN (81, 82)");
    gd->exec("UPDATE GearboxInfo SET RebadgeBuyFromCompID = -1 WHERE Gearbox_ID IN (81, 82)");
    // Bought in: the Six engine (5 left), the Sync gearbox (3) and the Frame chassis (1,234,567).
    gd->exec("UPDATE EngineInfo SET RebadgeBuyFromCompID = 1, RebadgeBuyInventory = 5 WHERE Engine_ID = 82");
    gd->exec("UPDATE GearboxInfo SET RebadgeBuyFromCompID = 1, RebadgeBuyInventory = 3 WHERE Gearbox_ID = 82");
    gd->exec("UPDATE ChassisInfo SET RebadgeBuyFromCompID = 1, RebadgeBuyInventory = 1234567 WHERE Chassis_ID = 82");
    // The Tube chassis has as few left as the Six engine.
    gd->exec("UPDATE ChassisInfo SET RebadgeBuyFromCompID = 1, RebadgeBuyInventory = 5 WHERE Chassis_ID = 83");
    // An empty text means a blank stock label, or for the warning a hidden one. No design here has
    // all three parts bought in, so the third label is expected blank throughout.
    struct Design {
        const char* name;
        int chassis, engine, gearbox;
        std::string first, second, third, warning;
    };
    const Design designs[] = {
        {"Engine", 81, 82, 82, fake->formatWord(12425, "5"), fake->formatWord(12424, "3"), "",
         fake->formatWord(12427, "3", fake->words.at(662))},
        {"Chassis", 82, 81, 81, fake->formatWord(12426, "1,234,567"), "", "",
         fake->formatWord(12427, "1,234,567", fake->words.at(660))},
        {"Own", 81, 81, 81, "", "", "", ""},
        // equal stocks: the earlier part, the chassis, names the warning
        {"Tied", 83, 82, 81, fake->formatWord(12426, "5"), fake->formatWord(12425, "5"), "",
         fake->formatWord(12427, "5", fake->words.at(660))},
    };
    int id = 900;
    for (const Design& d : designs)
        gd->exec("INSERT INTO CarInfo (Car_ID, Company_ID, Creator_ID, Name, Trim, Chassis_ID, Engine_ID, Gearbox_ID, "
                 "CarType, unitcost, manureq, Status, Completion_Time, isRaceCar, YearBuilt) VALUES (" +
                 std::to_string(id++) + ", 0, 0, '" + d.name + "', 'Oak', " + std::to_string(d.chassis) + ", " +
                 std::to_string(d.engine) + ", " + std::to_string(d.gearbox) + ", 'Sedan', 900, 20, 1, 0, 0, 1920)");
    screen->selectCity("2");
    press("Button_CityInfo_Factories");
    press("Button_Factory_Produce");
    auto& list = n<gui::List>("List_FactoryMod_CarSelection_AviableCars");
    auto text = [&](const std::string& name) { return n<gui::TextUser>(name).getText(); };
    for (const Design& d : designs) {
        // The row is found by its text, so the test does not depend on the list's order. The
        // search starts at 1 to pass over the header, and the trim before the name ties the match
        // to the vehicle cell.
        int row = -1;
        for (int i = 1; i < static_cast<int>(list.getNumberOfItems()); ++i)
            if (dynamic_cast<gui::TextUser*>(list.getItem(i))->getText().find(std::string("Oak ") + d.name) !=
                std::string::npos)
                row = i;
        // A design that was not found stops here, before -1 is used as an index.
        ASSERT_GE(row, 1) << d.name;
        // The designs are picked one after another in the same window, so texts left from the
        // previous pick would show: "Chassis" has to blank the second label that "Engine" filled,
        // and "Own" all of them.
        list.selectItem(row);
        EXPECT_EQ(text("Label_FS_FactorySelected_OutsourcedInv1"), d.first) << d.name;
        EXPECT_EQ(text("Label_FS_FactorySelected_OutsourcedInv2"), d.second) << d.name;
        EXPECT_EQ(text("Label_FS_FactorySelected_OutsourcedInv3"), d.third) << d.name;
        // The district window's label follows a pick made in the city's window.
        EXPECT_EQ(text("Label_District_FS_FactorySelected_OutsourcedInv1"), d.first) << d.name;
        EXPECT_EQ(n("Label_FactoryMod_CarSelector_WearWarning").getVisible(), !d.warning.empty()) << d.name;
        // The text counts only while the warning is shown; a hidden label may keep an old one.
        if (!d.warning.empty()) { EXPECT_EQ(text("Label_FactoryMod_CarSelector_WearWarning"), d.warning) << d.name; }
    }
}
