// Every editor of the tool walked through its page of the real main window, as an author
// works: the shipped content opened with the page's own buttons, each kind of field
// changed (text box, spin box, table cell, combo, check box, list add and remove), stored
// with the form's own button, saved with the page's save button, and the written file
// read back by the game's own reader. One table of changes per family of editors.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <tuple>

#include "ModForgeTestKit.h"
#include "core/ContentLists.h"
#include "core/MapInfo.h"
#include "core/MapList.h"
#include "core/ResourceSource.h"
#include "core/SoundSettings.h"
#include "data/testing/CatalogueFixture.h"
#include "model/TurnEvents.h"
#include "model/TurnEventsEdit.h"
#include "ui/MainWindow.h"
#include "ui/MaterialMakerWindow.h"
#include "ui/ModEditor.h"
#include "ui/SteamWorksUploader.h"
#include "workshop/FolderWorkshop.h"

using walk::child;
using walk::click;
using walk::clickCell;
using walk::enter;
using walk::showTab;
using walk::showTabOf;

namespace {

// VT_CONTENT_MEDIA is a macro set outside this file, and QStringLiteral needs it to be a string
// literal, so a build without the definition fails at this line. The constant carries no trailing
// slash, which is why the paths built from it begin with one. It must stay above kWorld and
// kScripts: constants of one source file are initialised from top to bottom, and both copy its
// value while the program starts up.
const QString kMedia = QStringLiteral(VT_CONTENT_MEDIA);
// Ends with a slash, as kScripts does, so a test appends a bare file name such as "Cities1950.xml"
// to it.
const QString kWorld = kMedia + "/Maps/VeltranoWorld/scripts/";
const QString kScripts = kMedia + "/Scripts/";

// One field of a form: what the author gives it, and what the game reads back from the
// saved file (a text, or a number compared to six figures).
struct FieldChange {
    // Object name of the input widget, looked up inside the page the test passes to enterAll. The
    // failure messages carry it too, so a mismatch can be traced to its field.
    const char* widget;
    // Text, a number, a flag or an index: for a combo box the tables give either the text of the
    // choice or its position. An index looked up with findData or findText is worked out when the
    // table is built, so the combo has to be filled before that point.
    QVariant entered;
    // Pasted as it stands between SELECT and FROM, so it may be a plain column or a whole subquery
    // in brackets. A null pointer means that expectStored skips the row; the field is then entered
    // without a check, or the test checks it by other means further down.
    const char* column;
    // The type of this value picks the comparison. A double such as 55.0 is compared as a number
    // within a tolerance, while a text such as "55" has to match the database's text exactly.
    // Writing 55.0 where the game keeps a text, or the other way round, therefore changes what the
    // row tests.
    QVariant stored;
};

// Fixture of the tests below: a real main window whose file dialogs and message boxes are
// scripted, on top of the game catalogue of the base fixture. GoogleTest builds a new instance for
// each test, so neither a page's state nor a saved file carries over from one walk to the next.
class Walk : public CatalogueFixture {
protected:
    // The order matters. Qt needs its application object before a widget is made, and the scripted
    // dialogs go in before the window exists, so that nothing the window does can open a real
    // dialog and wait for a user. If the temporary folder can't be made, the fatal assertion ends
    // the set-up and GoogleTest skips the test's body.
    void SetUp() override {
        CatalogueFixture::SetUp();
        walk::ensureApplication();
        Dialogs::use(&dialogs);
        ASSERT_TRUE(temp.isValid());
        window = std::make_unique<MainWindow>();
        window->show();
    }
    // Undoes SetUp in reverse: the window goes first, while the scripted dialogs it may still call
    // are installed. The pointer to them is then taken back, because the object it points to is a
    // member of this fixture and dies with it.
    void TearDown() override {
        window.reset();
        Dialogs::use(nullptr);
        CatalogueFixture::TearDown();
    }
    // Opens a page with its main menu button; the page on top afterwards.
    QWidget* openPage(const char* mainMenuButton) {
        // The menu is brought to the front first, since an earlier call may have left another page
        // on top. That lets one test go through several pages in a row without going back to the
        // menu itself. The pointer returned belongs to the window, so the test must not delete it.
        window->editorPages().mainMenu->raise();
        click(window->editorPages().mainMenu, mainMenuButton);
        return window->topPage();
    }
    // The name may contain folders, but this call creates none of them; a test that writes into a
    // subfolder makes it first with mkpath or touch. Several save paths are given without a suffix
    // on purpose, so that the walk also covers the page adding ".xml" to them.
    QString path(const QString& name) const { return temp.filePath(name); }
    // Presses a button whose file dialog is answered with the path.
    void pickFile(QWidget* page, const char* button, const QString& answer) {
        // The answer is queued before the click because the button opens its dialog during the
        // click. The queue has to be empty afterwards: an answer left in it would be handed to the
        // next dialog and lead a later step to the wrong file. The check is not fatal, so the walk
        // goes on and may report further failures.
        dialogs.answers << answer;
        click(page, button);
        EXPECT_TRUE(dialogs.answers.isEmpty()) << button << " asked for no file";
    }
    // Checks every stored value of the table against the game's row.
    void expectStored(const FieldChange* begin, const FieldChange* end, const std::string& from) {
        // Takes the half-open range from begin to end, which lets a test check a part of a table
        // by moving either pointer. The last argument supplies the rest of the query and starts
        // with the word FROM; it should pick out one row, since one value is compared per field.
        for (const FieldChange* f = begin; f != end; ++f) {
            if (!f->column) continue;
            const std::string sql = std::string("SELECT ") + f->column + " " + from;
            // The tolerance scales with the expected size: for -46.6333 it is about 0.00047, for
            // 0.8 it is 0.000008. This absorbs the rounding of values that pass through a text
            // file and the database. An expected 0.0 would leave no tolerance at all, so write
            // such a value as a text or keep it out of the tables.
            if (f->stored.type() == QVariant::Double)
                EXPECT_NEAR(number(sql), f->stored.toDouble(), std::abs(f->stored.toDouble()) * 1e-5) << f->widget;
            else
                EXPECT_EQ(value(sql), f->stored.toString().toStdString()) << f->widget;
        }
    }
    // Fields are entered in the order of the table. Order counts where one field depends on
    // another, so a check box that goes with a field stands before it in several tables. Nothing
    // is stored by this call: the test still has to press the form's own button.
    void enterAll(QWidget* page, const FieldChange* begin, const FieldChange* end) {
        for (const FieldChange* f = begin; f != end; ++f) {
            // Adds the widget's name to a failure raised inside enter, which would otherwise point
            // to the shared helper without telling which row of the table was at work.
            SCOPED_TRACE(f->widget);
            enter(page, f->widget, f->entered);
        }
    }
    // An empty file of that name in the folder, for the pickers that list a folder.
    void touch(const QString& folder, const QString& name) {
        // Creates missing parent folders too and succeeds when the folder is already there, so
        // several files can be put into one folder by repeated calls.
        QDir().mkpath(folder);
        // The file object is a temporary, destroyed at the end of the statement, which closes the
        // file and leaves it at zero bytes. Opening for writing also empties an existing file of
        // that name, so don't point this at a file whose content a test still needs.
        QFile(folder + "/" + name).open(QIODevice::WriteOnly);
    }

    // Holds the queue of answers for file dialogs and the list of messages the pages have shown.
    // Messages pile up until a test clears them, which is why a test clears the list before a step
    // whose exact messages it compares.
    walk::ScriptedDialogs dialogs;
    // Home of the files a test writes. The folder and its content are deleted when the fixture is
    // destroyed, after TearDown has closed the window.
    QTemporaryDir temp;
    // Created in SetUp and released in TearDown, not in the constructor and destructor, because it
    // may live only while the application object and the scripted dialogs are in place.
    std::unique_ptr<MainWindow> window;
};

}  // namespace

// The city form and the AI form over the shipped world, stored with their own buttons and
// saved; the game creates its cities and rivals from the two saved files.
TEST_F(Walk, CityAndAIEditorsSaveEveryKindOfFieldForTheGame) {
    // Rows of the table count from 0 and city ids from 1, so in this list row 2 is city 3 and row
    // 191 is city 192. The expected values at the end of the test rely on that match, since they
    // look cities up by id.
    QWidget* cities = openPage("Button_CityEditor");
    pickFile(cities, "Button_CE_LoadCityList", kWorld + "Cities1950.xml");
    auto* cityTable = child<QTableWidget>(cities, "Table_CE_CitiesInList");
    ASSERT_EQ(cityTable->rowCount(), 192);

    // City 3 changed field by field, then stored with the form's "Save".
    clickCell(cityTable, 2, 1);
    // Fatal because the rest of the walk edits whatever the form holds. If the click had not
    // loaded this record, the changes would land on another city and the failures would appear far
    // from their cause.
    ASSERT_EQ(child<QLineEdit>(cities, "LineEdit_CE_CityName")->text(), "Philadelphia");
    // Whole numbers are entered into some spin boxes and expected as doubles, such as 55 against
    // 55.0, because the game's column holds a number there; ids and flags are expected as text.
    // The country comes from the drop-down, the flag from the text box and the header picture from
    // the combo box. The new city below uses the other widget of each pair, so both ways into the
    // same column are covered.
    const FieldChange cityFields[] = {
        {"LineEdit_CE_CityName", "Port Veltrano", "City_NAME", "Port Veltrano"},
        {"DropDown_CE_ExistingCountries", "Brazil", "City_COUNTRY", "Brazil"},
        {"LineEdit_CE_Population", "2500000", "City_POPULATION", "2500000"},
        {"SpinBox_CE_PopulationGrowth", 1.025, "City_POPGROWTH", 1.025},
        {"LineEdit_CE_PerCapita", "2400", "City_CAP", "2400"},
        {"SpinBox_CE_EcoGrowth", 1.04, "City_ECOGROWTH", 1.04},
        {"SpinBox_CE_ResourceRates", 1.5, "City_RESOURCES", 1.5},
        {"SpinBox_CE_FuelCosts", 0.8, "City_GAS", 0.8},
        {"SpinBox_CE_InfRates", 55, "City_INF", 55.0},
        {"SpinBox_CE_SkillRates", 45, "City_SKILL", 45.0},
        {"LineEdit_CE_AvgWages", "210", "City_WAGE", 210.0},
        {"SpinBox_CE_ManufacturingSkills", 77, "City_MNF", 77.0},
        {"SpinBox_CE_ManuGrowth", 1.003, "City_MNFGROWTH", 1.003},
        {"SpinBox_CE_GovernmentConflict", -1, "City_GOVERN", "-1"},
        {"SpinBox_CE_TaxRate", 1.3, "City_TAX", 1.3},
        {"SpinBox_CE_BuyerRating", 1.1, nullptr, QVariant()},
        {"LineEdit_CE_Flag", "flag_Brazil.png", "City_FLAG", "flag_Brazil.png"},
        {"Combobox_CE_HeaderSelector", "city_010_1950.png", "City_PICTURE", "city_010_1950.png"},
        {"SpinBox_CE_CordsLat", -23.55, "Cords_LAT", -23.55},
        {"SpinBox_CE_CordsLong", -46.6333, "Cords_LONG", -46.6333},
        {"Combo_CE_CityRegion", "3", "REGION", "3"},
    };
    enterAll(cities, std::begin(cityFields), std::end(cityFields));
    click(cities, "Button_CE_SaveCityChange");  // another name under the same id: asked, and replaced
    // value(0) gives an empty text when no message was shown, so a missing question fails as a
    // mismatch instead of reading past the end of the list.
    EXPECT_EQ(dialogs.messages.value(0),
              "Overwrite Existing City: Do you wish to overwrite the existing city with this ID?");
    EXPECT_EQ(cityTable->item(2, 1)->text(), "Port Veltrano");

    // The last city removed and a new one added in its place.
    clickCell(cityTable, 191);
    // Removes the highest id, 192, so the form offers that number again for the new city and the
    // ids stay without a gap. The list goes from 192 to 191 rows and back.
    click(cities, "Button_CE_RemoveSelectedCity");
    EXPECT_EQ(cityTable->rowCount(), 191);
    click(cities, "Button_CE_MakeNewCity");
    EXPECT_EQ(child<QSpinBox>(cities, "SpinBox_CE_CityID")->value(), 192);
    // Sets fewer fields than the table for city 3 and leaves the rest as the form presents them
    // for a new city. The flag comes from the combo box this time, and country and header picture
    // from text boxes.
    const FieldChange newCity[] = {
        {"LineEdit_CE_CityName", "Nova Esperanza", "City_NAME", "Nova Esperanza"},
        {"LineEdit_CE_CityCountry", "Veltrania", "City_COUNTRY", "Veltrania"},
        {"LineEdit_CE_Population", "45000", "City_POPULATION", "45000"},
        {"LineEdit_CE_PerCapita", "610", "City_CAP", "610"},
        {"LineEdit_CE_AvgWages", "50", "City_WAGE", 50.0},
        {"Combobox_CE_FlagSelector", "flag_Australia.png", "City_FLAG", "flag_Australia.png"},
        {"LineEdit_CE_Heading", "city_192_1950.png", "City_PICTURE", "city_192_1950.png"},
        {"Combo_CE_CityRegion", "6", "REGION", "6"},
    };
    enterAll(cities, std::begin(newCity), std::end(newCity));
    click(cities, "Button_CE_SaveCityChange");
    EXPECT_EQ(cityTable->rowCount(), 192);
    // The question about overwriting is still in the list. Clearing it lets the check after saving
    // demand exactly one message, so an unexpected warning would fail the test as well.
    dialogs.messages.clear();
    pickFile(cities, "Button_CE_SaveCityList", path("Cities"));
    EXPECT_EQ(dialogs.messages, QStringList{"Save Complete: Your Settings Have Been Saved!"});
    // The dialog was answered with "Cities", without a suffix, so this also proves that the page
    // added ".xml". It is fatal because the rivals' page and the game both read this file next.
    ASSERT_TRUE(QFileInfo::exists(path("Cities.xml")));
    walk::screenshot(window.get(), "city_editor");

    // The rivals of the shipped world, their head offices from the saved city script and
    // their logos from a folder of pictures.
    QWidget* rivals = openPage("Button_AIEditor");
    pickFile(rivals, "button_OpenAIList", kScripts + "VeltranoWorldRivals.xml");
    // This has to be the city list saved above and not the shipped one: the head offices chosen
    // below are "Port Veltrano, Brazil" and "Nova Esperanza, Veltrania", which exist only in the
    // saved file.
    pickFile(rivals, "button_LoadCityScript", path("Cities.xml"));
    QDir().mkpath(path("logos"));
    for (const char* logo : {"crest.dds", "shield.dds"}) QFile(path("logos/") + logo).open(QIODevice::WriteOnly);
    // The same steps as pickFile, without its check that the answer was used. If the button asked
    // for no folder, the logo combo would lack the two pictures named below.
    dialogs.answers << path("logos");
    click(rivals, "button_LoadLogoFolder");
    auto* companies = child<QTableWidget>(rivals, "table_AICompanyList");
    ASSERT_EQ(companies->rowCount(), 16);
    clickCell(companies, 3, 1);
    ASSERT_EQ(child<QLineEdit>(rivals, "lineEdit_AIName")->text(), "Oberhaus Fahrzeugwerke");
    // The expected texts show what the page translates: the owner's name is stored as id 1, the
    // city's name as id 3 and the rating "AA" as 8. The behaviour values live in the table AIData,
    // while expectStored reads a row of CompanyList; a subquery in brackets in place of the column
    // lets both be checked in one pass. Row 3 of the list is company 4, hence the fixed CompID.
    const FieldChange rivalFields[] = {
        {"lineEdit_AIName", "Oberhaus Werke", "COMPANY_NAME", "Oberhaus Werke"},
        {"combo_OwnerList", "Brightwater Motor Company", "OWNER_ID", "1"},
        {"combo_CityList", "Port Veltrano, Brazil", "HQ_ID", "3"},
        {"spin_FoundingYear", 1905, "FOUNDED", "1905"},
        {"spin_DeathYear", 2030, "DEATH", "2030"},
        {"combo_LogoList", "shield.dds", "LOGO", "shield.dds"},
        {"line_ExistingLoans", "250000", "LOANS", "250000"},
        {"combo_CreditRating", "AA", "CREDIT", "8"},
        // Every skill, design, image and behaviour box a value of its own, so a box stored
        // under another's name shows.
        {"spin_ManuSkills", 72, "SKILL_MANUFACTORING", 72.0},
        {"spin_RnDSkills", 52, "SKILL_RND", 52.0},
        {"spin_AdminSkills", 53, "SKILL_ADMIN", 53.0},
        {"spin_MarketingSkills", 54, "SKILL_MARKETING", 54.0},
        {"spin_DealershipSkills", 41, "SKILL_DEALER", 41.0},
        {"spin_EngineDesignSkills", 81, "DESIGN_ENGINE", 81.0},
        {"spin_ChassisDesignSkills", 62, "DESIGN_CHASSIS", 62.0},
        {"spin_GearboxDesignSkills", 63, "DESIGN_TRANSMISSION", 63.0},
        {"spin_BodyDesignSkills", 65, "DESIGN_BODY", 65.0},
        {"spin_LuxuryDesignSkills", 66, "DESIGN_LUX", 66.0},
        {"spin_SafetyDesignSkills", 64, "DESIGN_SAFETY", 64.0},
        {"spin_GlobalImage", 31, "IMAGE_GLOBAL_GENERAL", 31.0},
        {"spin_QualityImage", 32, "IMAGE_QUALITY", 32.0},
        {"spin_RacingImage", 33, "IMAGE_RACING", 33.0},
        {"spin_WorkmanImage", 34, "IMAGE_WORK", 34.0},
        {"check_GenericDesign", true, "(SELECT GenericDesigner FROM AIData WHERE CompID = 4)", "1"},
        {"spin_PerformanceBehave", 0.11, "(SELECT Rating_Performance FROM AIData WHERE CompID = 4)", 0.11},
        {"spin_DriveBehave", 0.12, "(SELECT Rating_Drivability FROM AIData WHERE CompID = 4)", 0.12},
        {"spin_LuxuryBehave", 0.85, "(SELECT Rating_Luxury FROM AIData WHERE CompID = 4)", 0.85},
        {"spin_SafetyBehave", 0.14, "(SELECT Rating_Safety FROM AIData WHERE CompID = 4)", 0.14},
        {"spin_FuelBehave", 0.15, "(SELECT Rating_Fuel FROM AIData WHERE CompID = 4)", 0.15},
        {"spin_PowereBehave", 0.16, "(SELECT Rating_Power FROM AIData WHERE CompID = 4)", 0.16},
        {"spin_CargoBehave", 0.17, "(SELECT Rating_Cargo FROM AIData WHERE CompID = 4)", 0.17},
        {"spin_DependBehave", 0.18, "(SELECT Rating_Dependability FROM AIData WHERE CompID = 4)", 0.18},
        {"spin_DesignAgression", 0.21, "(SELECT DesignAggression FROM AIData WHERE CompID = 4)", 0.21},
        {"spin_SalesAggression", 0.22, "(SELECT SellAggression FROM AIData WHERE CompID = 4)", 0.22},
        {"spin_BuildAggression", 0.23, "(SELECT BuildAggression FROM AIData WHERE CompID = 4)", 0.23},
        {"spin_MarketingAggression", 0.24, "(SELECT MarketingAggression FROM AIData WHERE CompID = 4)", 0.24},
        {"spin_CostsAggression", 0.26, "(SELECT CostAggression FROM AIData WHERE CompID = 4)", 0.26},
        {"spin_QualityAggression", 0.27, "(SELECT QualityAggression FROM AIData WHERE CompID = 4)", 0.27},
        {"spin_PriceAggression", 0.45, "(SELECT PriceAggression FROM AIData WHERE CompID = 4)", 0.45},
        {"spin_ExpansionAggression", 0.28, "(SELECT ExpansionAggression FROM AIData WHERE CompID = 4)", 0.28},
        {"spin_BuildingClustering", 3.5, "(SELECT ClusterSpace FROM AIData WHERE CompID = 4)", 3.5},
        {"spin_DesignExport", 4.5, "(SELECT ExportDesigns FROM AIData WHERE CompID = 4)", 4.5},
        {"spiner_ImportDesign", 2.5, "(SELECT ImportDesigns FROM AIData WHERE CompID = 4)", 2.5},
    };
    enterAll(rivals, std::begin(rivalFields), std::end(rivalFields));
    dialogs.messages.clear();
    click(rivals, "button_SaveAINode");
    // An empty list of messages means that the form accepted the change without a question or
    // warning. The joined text in the failure output shows what the page said instead.
    EXPECT_EQ(dialogs.messages, QStringList{}) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(companies->item(3, 1)->text(), "Oberhaus Werke");

    // A new company added after the last; the company before it removed, so the new one
    // moves down to its place.
    click(rivals, "button_NewAICompany");
    // Sixteen companies are in the list, so the form proposes id 17. That number does not last:
    // once a company before it is removed, the game finds this one under id 16.
    EXPECT_EQ(child<QLabel>(rivals, "Label_AIID")->text(), "17");
    // The head office is the city added earlier, id 192, which links the two saved files to each
    // other. The starting funds are entered, but this table makes no claim about how they are
    // stored.
    const FieldChange newRival[] = {
        {"lineEdit_AIName", "Ferrovia Automobili", "COMPANY_NAME", "Ferrovia Automobili"},
        {"combo_CityList", "Nova Esperanza, Veltrania", "HQ_ID", "192"},
        {"spin_FoundingYear", 1925, "FOUNDED", "1925"},
        {"spin_DeathYear", 1999, "DEATH", "1999"},
        {"combo_LogoList", "crest.dds", "LOGO", "crest.dds"},
        {"line_StartingFunds", "3000000", nullptr, QVariant()},
    };
    enterAll(rivals, std::begin(newRival), std::end(newRival));
    click(rivals, "button_SaveAINode");
    ASSERT_EQ(companies->rowCount(), 17);
    // The name has to be read before the removal, because the same row then shows the new company.
    // It is used at the end to prove that the game no longer knows the removed one.
    const QString removed = companies->item(15, 1)->text();
    clickCell(companies, 15, 1);
    click(rivals, "button_RemoveAICompany");
    ASSERT_EQ(companies->rowCount(), 16);
    EXPECT_EQ(companies->item(15, 1)->text(), "Ferrovia Automobili");
    dialogs.messages.clear();
    pickFile(rivals, "button_SaveAIList", path("Rivals"));
    EXPECT_EQ(dialogs.messages, QStringList{"Save Complete: The AI File has been saved!"});
    walk::screenshot(window.get(), "ai_editor");

    // A new game's world from the two files.
    services->addGroupFolder("MapFiles", temp.path().toStdString());
    services->addGroupFolder("General", temp.path().toStdString());
    services->addGroupFolder("General", kScripts.toStdString());
    // A local object whose address is handed to the services. It therefore has to outlive the
    // parsing calls, and the test withdraws it with selectMap(nullptr) before it goes out of
    // scope.
    MapInfo map;
    map.CityScriptChanges[-1] = "Cities.xml";  // the script as it stands, not grown to a start year
    map.AIStartingOptions["Rivals"].file = "Rivals.xml";
    // A number of -1 takes the whole list instead of a random part of it, which is why the count
    // further down can be exactly 16.
    map.AIStartingOptions["Rivals"].number = -1;
    services->selectMap(&map);
    // Clears away a table of cities that may already exist, so that the count of 192 can come only
    // from the file that is parsed next.
    exec("DROP TABLE IF EXISTS CitiesInfo");
    ASSERT_TRUE(gd->parseCityDB(-1, -1)) << (log.empty() ? "" : log.back());
    EXPECT_EQ(value("SELECT COUNT(*) FROM CitiesInfo"), "192");
    expectStored(std::begin(cityFields), std::end(cityFields), "FROM CitiesInfo WHERE City_ID = 3");
    expectStored(std::begin(newCity), std::end(newCity), "FROM CitiesInfo WHERE City_ID = 192");
    // City 4 was not touched. Its old name shows that the edit of city 3 did not spill over into
    // the neighbouring row.
    EXPECT_EQ(value("SELECT City_NAME FROM CitiesInfo WHERE City_ID = 4"), "Detroit");
    ASSERT_TRUE(gd->parseAIDb("Rivals", "Player Motors")) << (log.empty() ? "" : log.back());
    // Id 0 is left out, so the count covers the rivals alone: sixteen at the start, one added, one
    // removed.
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID != 0"), "16");
    expectStored(std::begin(rivalFields), std::end(rivalFields), "FROM CompanyList WHERE ID = 4");
    // Read under id 16, not the 17 the form showed, because the company moved down when the one
    // before it was removed.
    expectStored(std::begin(newRival), std::end(newRival), "FROM CompanyList WHERE ID = 16");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = '" + removed.toStdString() + "'"), "0");
    // Takes the address of the local map back before the end of the test, since the services
    // outlive this scope.
    services->selectMap(nullptr);
}

namespace {

// One entry added to or removed from a restriction list: picked or typed in the list's
// combo, or clicked in the list, then the button.
struct ListChange {
    // The combo is used only when an entry is added. For a removal the entry is clicked in the
    // list itself, and the combo's name just completes the row.
    const char *list, *combo, *button;
    QString entry;
    // Does double duty: it selects how the entry is chosen, and it is the expected answer at the
    // end, when the game's column has to contain an added entry and must not contain a removed
    // one.
    bool add;
    const char* column;  // the game's "/"-separated column
};

// One tab of the components editor: a record clicked, removed, changed and added again.
struct KindWalk {
    // Object names of the tab and of the record table on it. The tab has to be shown before its
    // widgets are used.
    const char *tab, *table;
    // Column of the page's table that shows the record's name. It differs between tabs: 3 for most
    // components, 2 for car models and accessories.
    int nameColumn;
    const char *remove, *add;
    // Table in the game's database and the column in it that holds the name. The column is "Name"
    // for most kinds and "CarType" for car types, so it can't be fixed in the query.
    const char *gameTable, *gameName;
    std::vector<FieldChange> fields;
    std::vector<ListChange> lists;
};

// Builds an SQL text literal. A single quote inside the name is doubled, so Driver's becomes
// 'Driver''s' and doesn't end the literal early. The extra QString is a copy, needed because
// replace changes the text it is called on.
std::string quoted(const QString& text) { return "'" + QString(text).replace("'", "''").toStdString() + "'"; }

}  // namespace

// Every tab of the components editor over the shipped catalogue: one record of each kind
// changed in every kind of field and in its restriction lists, the AI popularity of a
// component changed and one added; the game's new catalogue and rivals' preferences come
// from the two saved files.
TEST_F(Walk, ComponentsEditorSavesEveryTabForTheGame) {
    QWidget* page = openPage("Button_ComponentEditor");
    // The plus binds more tightly than the shift operator, so this queues two complete paths. One
    // button asks for both files in a row, and the order of the answers has to match the order of
    // its dialogs: components first, popularity second.
    dialogs.answers << kScripts + "Components.xml" << kScripts + "ComponentStartingPopularity.xml";
    click(page, "button_openComponentsFiles");
    ASSERT_TRUE(dialogs.answers.isEmpty());
    // Two pictures whose names sort in a known order, so that a picture can be chosen by position
    // below: index 0 is expected to be a_walk.dds and index 1 b_walk.dds.
    touch(path("pictures"), "a_walk.dds");
    touch(path("pictures"), "b_walk.dds");
    dialogs.answers << path("pictures");
    click(page, "button_select_folder_picture");
    // Replaces the test's word table with the ids this walk needs. 15001 is the localized text
    // typed for the frame; the others name gearbox add-ons, from which the expected
    // "Transaxle/Reverse/Overdrive" is put together. Without these words the expected texts could
    // not come out of the parser.
    services->words = {{15001, "A frame built for the walk."}, {13156, "Transaxle"}, {13157, "Reverse"},
                       {13158, "Overdrive"}, {13159, "Limited Slip"}};

    // Within a tab the numbers differ from field to field, so a box saved under another's name
    // shows. For the frame's text the expectation stands on the check box row, because it takes
    // both fields: "15001" is typed, and ticking the box makes it a word id. Entries of the last
    // member are changes to "/"-separated lists; the gearbox gains "5 Speed" and loses "2 Speed"
    // in the same column. A new tab needs just one more row here.
    const KindWalk kinds[] = {
        {"tab", "table_frame", 3, "button_frame_remove", "button_frame_add", "ChassisFrameComponents", "Name",
         {{"spinner_frame_strength", 12.5, "Frame_STR", 12.5},
          {"spinner_frame_performance", 2.25, "Frame_Performance", 2.25},
          {"spinner_frame_safety", 3.25, "Frame_Safety", 3.25},
          {"spinner_frame_durability", 4.25, "Durability", 4.25},
          {"spinner_frame_weight", 5.25, "Weight", 5.25},
          {"spinner_frame_design", 6.25, "Design", 6.25},
          {"spinner_frame_manufacturer", 7.25, "Manu", 7.25},
          {"spinner_frame_costs", 8.25, "Cost", 8.25},
          {"spinner_frame_skillreq", 17, "SkillReq", 17.0},
          {"combo_frame_picture", 1, "Picture", "b_walk.dds"},
          {"textbox_frame_about", "15001", nullptr, QVariant()},
          {"checkbox_frame_about_localize", true, "About", "A frame built for the walk."}},
         {}},
        {"tab_2", "table_suspension", 3, "button_suspension_remove", "button_suspension_add", "SuspensionComponents",
         "Name",
         {{"spinner_suspension_braking", 3.25, "Suspension_Braking", 3.25},
          {"textEdit_suspension_about", "Firm and sure.", "About", "Firm and sure."}},
         {}},
        {"tab_3", "table_drivetrain", 3, "button_drivetrain_remove", "button_drivertrain_add", "DrivetrainComponents",
         "Name",
         {{"spinner_drivetrain_enginewidth", 1.75, "EngineWidthMod", 1.75},
          {"spinner_drivetrain_enginelength", 1.85, "EngineLengthMod", 1.85},
          {"spinner_drivetrain_steering", 2.2, "Drivetrain_RideSteering", 2.2},
          {"spinner_drivetrain_rideperformance", 3.35, "Drivetrain_RidePerformance", 3.35},
          {"spinner_drivetrain_carperformance", 4.45, "Drivetrain_CarPerformance", 4.45},
          {"spinner_drivetrain_durability", 5.55, "Durability", 5.55},
          {"spinner_drivetrain_weight", 6.65, "Weight", 6.65},
          {"spinner_drivetrain_design", 7.75, "Design", 7.75},
          {"spinner_drivetrain_manufacturing", 8.85, "Manu", 8.85},
          {"spinner_drivetrain_costs", 9.95, "Cost", 9.95},
          {"spinner_drivetrain_skillreq", 23, "SkillReq", 23.0}},
         {}},
        {"tab_4", "table_englayout", 3, "button_englayout_remove", "button_englayout_add", "LayoutComponents", "Name",
         {{"spinBox_englayout_valveGroup", 5, "Engine_LayoutValveLimit", "5"},
          {"spinBox_englayout_unitCost", 0.255, "Cost", 0.255},
          {"spinBox_englayout_designCosts", 0.355, "Engine_DesignCost", 0.355},
          {"spinBox_englayout_reliability", 1.155, "Engine_Reliability", 1.155},
          {"spinBox_englayout_weight", 2.155, "Weight", 2.155},
          {"spinBox_englayout_design", 0.455, "Design", 0.455},
          {"spinBox_englayout_manu", 0.555, "Manu", 0.555},
          {"spinBox_englayout_finish", 1.255, "Engine_Finish", 1.255},
          {"spinBox_englayout_width", 0.955, "Engine_Width", 0.955},
          {"spinBox_englayout_length", 1.355, "Engine_Length", 1.355},
          {"spinBox_englayout_smooth", 0.655, "Engine_LayoutSmooth", 0.655},
          {"spinBox_englayout_fuel", 1.455, "Engine_LayoutFuel", 1.455},
          {"spinBox_englayout_power", 1.555, "Engine_LayoutPower", 1.555},
          {"spinBox_englayout_layoutArangment", 2, "CylinderLengthArrangment", "2"},
          {"checkBox_englayout_usedisplayment", false, "DisplacementUseage", "0"},
          {"checkBox_enginelayout_turbine", true, "Turbine", "1"}},
         {{"list_englayout_cylrestrict", "comboBox_englayout_cylrestrict", "button_englayout_cylrestrict_add", "12",
           true, "Engine_PossibleCyl"},
          {"list_englayout_fuelrestrict", "comboBox_englayout_fuelrestrict", "button_englayout_fuelrestrict_remove",
           "Kerosene", false, "Engine_PossibleFuel"}}},
        {"tab_5", "table_cyl", 3, "button_cyl_remove", "button_cyl_add", "CylinderComponents", "Name",
         {{"spinner_cyl_cylindercount", 12, "Cyl_NumberOf", "12"}, {"spinner_cyl_smoothness", 4.5, "Cyl_Smooth", 4.5}},
         {}},
        {"tab_6", "table_fuel", 3, "button_fuel_remove", "button_fuel_add", "FuelComponents", "Name",
         {{"spinner_fuel_rpm", 3.5, "Fuel_RPM", 3.5}, {"lineEdit_fuel_popLink", "120", "PopLink", "120"}},
         {}},
        {"tab_7", "table_valve", 3, "button_valve_remove", "button_valve_add", "ValveComponents", "Name",
         {{"spinBox_valve_group", 3, "Valve_Limit", "3"}, {"spinBox_Valve_Power", 1.2, "Valve_Power", 1.2}},
         {}},
        {"tab_8", "table_induction", 3, "button_induct_remove", "button_induct_add", "InductionComponents", "Name",
         {{"spinBox_induct_fuel", 1.25, "Indu_Fuel", 1.25}, {"comboBox_induct_picture", 0, "Picture", "a_walk.dds"}},
         {}},
        {"tab_9", "table_gearbox", 3, "button_gearbox_remove", "button_gearbox_add", "GearboxComponents", "Name",
         {{"comboBox_gearbox_shift", "Automatic", "GearboxShift", "Automatic"},
          {"spin_gearbox_fuel", 1.15, "GB_Fuel", 1.15},
          {"spin_gearbox_performance", 1.25, "GB_Performance", 1.25},
          {"spin_gearbox_comfort", 1.35, "GB_Comfort", 1.35},
          {"spin_gearbox_smooth", 1.45, "GB_Smoothness", 1.45},
          {"spin_gearbox_designcost", 1.55, "GB_DesignCosts", 1.55},
          {"spin_gearbox_costs", 1.65, "GB_Costs", 1.65},
          {"spin_gearbox_complexity", 1.75, "GB_Complexity", 1.75},
          {"spin_gearbox_weight", 1.85, "GB_Weight", 1.85},
          {"spin_gearbox_skill", 27, "SkillReq", 27.0},
          {"checkBox_gearbox_addon_overdrive", true, "Gearbox_Possibleaddons", "Transaxle/Reverse/Overdrive"}},
         {{"list_gearbox_gears", "comboBox_gearbox_gears", "button_gearbox_gears_add", "5 Speed", true,
           "Gearbox_PossibleGears"},
          {"list_gearbox_gears", "comboBox_gearbox_gears", "button_gearbox_gear_remove", "2 Speed", false,
           "Gearbox_PossibleGears"}}},
        {"tab_10", "table_gears", 3, "button_gears_remove", "button_gears_add", "GearsComponents", "Name",
         {{"spinBox_gears_gears", 7, "Gears", "7"}}, {}},
        {"tab_12", "table_cartype", 3, "button_cartype_remove", "button_cartype_add", "CarTypes", "CarType",
         {{"comboBox_cartype_wealth", "5", "WealthIndex", "5"},
          {"comboBox_carType_age", "3", "AgeIndex", "3"},
          {"checkBox_cartype_military", true, "MilitaryFleet", "1"},
          {"spinBox_carType_eu", 0.95, "EUpop", 0.95},
          {"textEdit_carType_about", "Small and open.", "About", "Small and open."}},
         {}},
        {"tab_13", "Table_CarModels", 2, "button_carmodel_remove", "button_carmodel_add", "CarModels", "Name",
         {{"comboBox_carmodels_type", "Sedan", "Type", "Sedan"},
          {"spinBox_carmodel_passengers", 6, "Passengers", "6"},
          {"spinBox_carmodel_skillreq", 25, "DesignReq", "25"}},
         {}},
        {"tab_14", "table_Accessory", 2, "button_Accessory_remove", "button_Accessory_add", "AccessoryModels", "Name",
         {{"comboBox_Accessory_type", "Trim", "Type", "Trim"},
          {"checkBox_Accessory_autoPaint", false, "AutoPaint", "0"},
          {"checkBox_accessory_decal", true, nullptr, QVariant()},
          {"spinBox_accessories_width", 12, "Width", "12"},
          {"spinBox_accessory_height", 8, "Height", "8"}},
         {}},
    };
    auto* tabs = child<QTabWidget>(page, "tabWidget");
    // Names of the edited records, in the same order as the table above, so names[i] belongs to
    // kinds[i]. They are the keys for finding the records in the game's database later.
    std::vector<QString> names;
    for (const KindWalk& k : kinds) {
        SCOPED_TRACE(k.tab);
        showTab(tabs, k.tab);
        auto* table = child<QTableWidget>(page, k.table);
        const int rows = table->rowCount();
        // One record is taken out and put back. More than one row at the start keeps the table
        // from running empty in between.
        ASSERT_GT(rows, 1);
        clickCell(table, 0, k.nameColumn);
        // Read before the record is removed, since row 0 shows another record afterwards.
        names.push_back(table->item(0, k.nameColumn)->text());
        // Removing the record empties its place in the table but leaves its values in the form.
        // The fields are then changed there and the record is added again, so the values not
        // touched by the walk come from the original. The row count falls by one here and is back
        // at its old value after the add.
        click(page, k.remove);
        ASSERT_EQ(table->rowCount(), rows - 1);
        enterAll(page, k.fields.data(), k.fields.data() + k.fields.size());
        // Lists are changed while the record is out of the table, before the add button stores the
        // whole form. An entry changed after that button would not be part of the saved record.
        for (const ListChange& l : k.lists) {
            auto* list = child<QListWidget>(page, l.list);
            if (l.add)
                enter(page, l.combo, l.entry);
            else
                ASSERT_TRUE(walk::clickItem(list, l.entry)) << l.entry.toStdString();
            // Counted right before the click, because two changes may work on the same list, as
            // with the gearbox's gears: the first adds one entry, the second removes one.
            const int before = list->count();
            click(page, l.button);
            EXPECT_EQ(list->count(), before + (l.add ? 1 : -1)) << l.entry.toStdString();
        }
        click(page, k.add);
        EXPECT_EQ(table->rowCount(), rows) << dialogs.messages.join('\n').toStdString();
        // The names are C strings, and comparing two of those with == would compare addresses.
        // Turning one into a std::string compares the characters.
        if (std::string(k.tab) == "tab_4") walk::screenshot(window.get(), "components_layout_tab");
    }

    // The AI popularity of the ladder frame in the first year changed (an add over a listed
    // year and component replaces it), a gear system's added for a year between two of the
    // file's, and the wooden frame's first year removed.
    showTab(tabs, "tab_15");
    auto* pops = child<QTableWidget>(page, "table_aipop");
    const int popRows = pops->rowCount();
    // Finds a row by the year in column 0 and the component id in column 2, or gives -1. Rows are
    // looked up afresh before each use, because adding and removing entries can shift them.
    auto rowOf = [&](const char* year, const char* id) {
        for (int row = 0; row < pops->rowCount(); ++row)
            if (pops->item(row, 0)->text() == year && pops->item(row, 2)->text() == id) return row;
        return -1;
    };
    // Checked before the click: a missing row gives -1, which is no valid row to click.
    ASSERT_GE(rowOf("1900", "101"), 0);
    clickCell(pops, rowOf("1900", "101"), 1);
    EXPECT_EQ(child<QComboBox>(page, "comboBox_aipop_id")->currentText(), "Frames-Ladder Frame");
    // Only two values are changed; the year and the component stay as the click loaded them. That
    // is what makes the add a replacement, so the number of rows stays the same.
    const FieldChange pop[] = {{"spinBox_aipop_luxury", 0.777, "aiPopLuxury", 0.777},
                               {"spinBox_aipop_costs", 0.25, "aiPopCosts", 0.25}};
    enterAll(page, std::begin(pop), std::end(pop));
    click(page, "button_aipop_add");
    EXPECT_EQ(pops->rowCount(), popRows);
    // The items of this combo carry the component id as data, so a component is selected by id
    // without knowing its text or position. The result is an index, which enter accepts for a
    // combo box.
    auto* selector = child<QComboBox>(page, "comboBox_aipop_id");
    // The expected value is a yearly step, not the 0.66 entered. The gear system stands at 0.01 in
    // 1900 and at 0.66 in 1905, so the game has to add (0.66 - 0.01) / 5 = 0.13 each year. The
    // component and the year have no column of their own; a wrong one would show up in this step.
    const FieldChange newPop[] = {{"comboBox_aipop_id", selector->findData(1006), nullptr, QVariant()},
                                  {"spinBox_aipop_year", 1905, nullptr, QVariant()},
                                  {"spinBox_aipop_fuel", 0.66, "aiPopFuelChange", (0.66 - 0.01) / 5}};
    enterAll(page, std::begin(newPop), std::end(newPop));
    click(page, "button_aipop_add");
    EXPECT_EQ(pops->rowCount(), popRows + 1);
    ASSERT_GE(rowOf("1900", "100"), 0);
    // This click replaces the form's content with the entry to remove. It has to come after the
    // new entry was added, or the values typed for that one would be lost.
    clickCell(pops, rowOf("1900", "100"), 1);
    click(page, "button_aipop_remove");
    EXPECT_EQ(pops->rowCount(), popRows);
    EXPECT_LT(rowOf("1900", "100"), 0);
    walk::screenshot(window.get(), "components_aipop_tab");

    dialogs.messages.clear();
    // Again two answers for one button, in the same order as when the files were opened, and both
    // without a suffix. The label checked below shows the first path with ".xml" added.
    dialogs.answers << path("Components") << path("ComponentStartingPopularity");
    click(page, "button_saveComponentsFiles");
    EXPECT_TRUE(dialogs.answers.isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{});
    EXPECT_EQ(child<QLabel>(page, "label_savename_components")->text(), path("Components.xml"));

    // The game's catalogue and starting preferences from the saved files.
    services->addGroupFolder("General", temp.path().toStdString());
    services->addGroupFolder("General", kScripts.toStdString());
    ASSERT_TRUE(gd->parseComponents()) << (log.empty() ? "" : log.back());
    // Runs by index because the record's name is in the parallel list. Each pass checks one tab's
    // record in the table the game built from the saved file.
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const KindWalk& k = kinds[i];
        SCOPED_TRACE(k.tab);
        const std::string where = std::string("FROM ") + k.gameTable + " WHERE " + k.gameName + " = " + quoted(names[i]);
        // Exactly one row: none would mean that the record was lost on the way, two that the
        // removal or the replacement left a copy behind. It is fatal because the field checks
        // below read a single row.
        ASSERT_EQ(value("SELECT COUNT(*) " + where), "1") << names[i].toStdString();
        expectStored(k.fields.data(), k.fields.data() + k.fields.size(), where);
        for (const ListChange& l : k.lists) {
            // Splitting first makes the comparison one of whole entries. A plain search in the
            // text "12 Speed/4 Speed" would also find "2 Speed"; the split list doesn't contain
            // it.
            const QStringList entries = QString::fromStdString(value(std::string("SELECT ") + l.column + " " + where)).split('/');
            EXPECT_EQ(entries.contains(l.entry), l.add) << l.column << " " << entries.join('/').toStdString();
        }
    }
    // Writes the starting popularity into the component tables, so it has to run after the
    // catalogue has been parsed and before the values are read.
    gd->fillAIComponentSelectionData();
    expectStored(std::begin(pop), std::end(pop), "FROM ChassisFrameComponents WHERE SelectableIndex = 101");
    // The removed entry's 0.621 is gone: the wooden frame starts at the table's own 0.01.
    EXPECT_EQ(value("SELECT aiPopCosts FROM ChassisFrameComponents WHERE SelectableIndex = 100"), "0.01");
    // The first call sets starting values; this one works out the yearly change towards the next
    // entry in the file, which is what the expectation for component 1006 reads.
    gd->interpolateAIComponentSelectionData(1900);  // 1900 to 1905 for the gear system alone
    expectStored(std::begin(newPop), std::end(newPop), "FROM GearsComponents WHERE SelectableIndex = 1006");
}

namespace {

// The first row whose first two cells show these texts; -1 when none does.
int rowOf(QTableWidget* table, const QString& first, const QString& second) {
    // A table cell may have no item, in which case item() returns null. Both cells are tested
    // before their text is read, so a half-filled row is passed over instead of crashing the test.
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0) && table->item(row, 0)->text() == first && table->item(row, 1) &&
            table->item(row, 1)->text() == second)
            return row;
    return -1;
}

// One event entered on its tab and added with the tab's button.
struct EventWalk {
    // Object names of the tab and of the button that stores its event. The button's name follows
    // no common pattern across the tabs, so it is spelled out for each.
    const char *tab, *add;
    std::vector<FieldChange> fields;
};

}  // namespace

// The turn events page over the shipped events, its choices linked from the shipped city
// script and catalogue: an event of every kind entered on its tab for the last month before
// a 1952 start (a vehicle type's change three years before), a shipped city change removed;
// the game's catch-up to the start year replays the saved file.
TEST_F(Walk, TurnEventsEditorSavesEveryKindOfEventForTheGame) {
    QWidget* page = openPage("Button_TurnEventsEditor");
    // The three files have to be open before the table of events below is built. The city script
    // and the catalogue fill the combo boxes, and the table looks up positions in them; an empty
    // combo would give -1 for each lookup.
    pickFile(page, "Button_OpenList", kScripts + "TurnEvents.xml");
    pickFile(page, "Button_SetCityScriptFile", kWorld + "Cities1950.xml");
    pickFile(page, "Button_SetComponentsScript", kScripts + "Components.xml");
    auto* tabs = child<QTabWidget>(page, "tabWidget");
    auto* components = child<QComboBox>(page, "Combo_Components_PredefinedSelector");
    auto* carTypes = child<QComboBox>(page, "Combo_Car_SelectionID");
    auto* cities = child<QComboBox>(page, "Combo_City_Cities");
    // Most events fall in December 1951, the last month that the replay covers. Columns of the
    // rate and office rows are names of game settings, and those of the city row are real columns
    // of CitiesInfo, so the two groups are checked by different queries below. The component,
    // vehicle type and news events carry no column, because their result is a calculation or a
    // list entry; each has its own check after the replay. Positions in the combos are looked up
    // by id or by text.
    const EventWalk events[] = {
        {"Tab_Office", "Button_Office_AddEdit",
         {{"Spin_Office_Year", 1951, nullptr, QVariant()},
          {"Spin_Office_Month", 12, nullptr, QVariant()},
          {"Combo_Office_File_Editable", "OfficeWalk.scene", "Office_Scene", "OfficeWalk.scene"}}},
        {"Tab_Interest", "Button_Interest_AddEdit",
         {{"Spin_Interest_Year", 1951, nullptr, QVariant()},
          {"Spin_Interest_Month", 12, nullptr, QVariant()},
          {"Spin_Interest_Rate", 1.5, "Current_GlobalInterestRate", 1.5}}},
        {"Tab_GasRate", "Spin_Gas_AddEdit",
         {{"Spin_Gas_Year", 1951, nullptr, QVariant()},
          {"Spin_Gas_Month", 12, nullptr, QVariant()},
          {"Spin_Gas_FuelRate", 0.9, "Current_GlobalGasRate", 0.9}}},
        {"Tab_CarPrice", "Button_CarPrice_AddEdit",
         {{"Spin_CarPrice_Year", 1951, nullptr, QVariant()},
          {"Spin_CarPrice_Month", 12, nullptr, QVariant()},
          {"Spin_CarPrice_Rate", 1.15, "Current_GlobalCarPriceRate", 1.15}}},
        {"Tab_BuyRate", "Button_Buy_AddEdit",
         {{"Spin_Buy_Year", 1951, nullptr, QVariant()},
          {"Spin_Buy_Month", 12, nullptr, QVariant()},
          {"Spin_Buy_Rate", 0.85, "Current_GlobalBuyRate", 0.85}}},
        // Interpolated from September to December: 1.1, 1.2 and 1.3 in the months after.
        {"Tab_Pension", "Button_Pension_AddEdit",
         {{"Spin_Pension_Year", 1951, nullptr, QVariant()},
          {"Spin_Pension_Month", 9, nullptr, QVariant()},
          {"Spin_Pension_Rate", 1.0, nullptr, QVariant()},
          {"Check_Pension_Interpolate", true, nullptr, QVariant()},
          {"Spin_Pension_Interpolate_Year", 1951, nullptr, QVariant()},
          {"Spin_Pension_Interpolate_Month", 12, nullptr, QVariant()},
          {"Spin_Pension_Interpolate_Rate", 1.3, "Current_PensionGrowthRate", 1.3}}},
        {"Tab_Stock", "Button_Stock_AddEdit",
         {{"Spin_Stock_Year", 1951, nullptr, QVariant()},
          {"Spin_Stock_Month", 12, nullptr, QVariant()},
          {"Spin_Stock_Rate", 1.25, "Current_GlobalStockRate", 1.25}}},
        {"Tab_Components", "Button_Components_AddEdit",
         {{"Spin_Components_Year", 1951, nullptr, QVariant()},
          {"Spin_Components_Month", 12, nullptr, QVariant()},
          {"Combo_Components_PredefinedSelector", components->findData(102), nullptr, QVariant()},
          {"Spin_Components_PopChange", -0.15, nullptr, QVariant()}}},
        {"Tab_Car", "Button_Car_AddEdit",
         {{"Spin_Car_Year", 1949, nullptr, QVariant()},
          {"Combo_Car_SelectionID", carTypes->findData(1101), nullptr, QVariant()},
          {"Spin_Car_Pop", 1.2, nullptr, QVariant()},
          {"Spin_Car_PopR3", 1.5, nullptr, QVariant()}}},
        {"Tab_CityEvents", "Button_City_AddEdit",
         {{"Spin_City_Year", 1951, nullptr, QVariant()},
          {"Spin_City_Month", 12, nullptr, QVariant()},
          {"Combo_City_Cities", cities->findText("Chicago, United States"), nullptr, QVariant()},
          {"Line_City_Name", "Lakeside", "City_NAME", "Lakeside"},
          {"Check_City_Gov", true, nullptr, QVariant()},
          {"Combo_City_Government", "(-1) War", "City_GOVERN", "-1"},
          {"Check_City_NationChange", true, nullptr, QVariant()},
          {"Combo_City_Nation_Editable", "Canada", "City_COUNTRY", "Canada"},
          {"Combo_City_Flag_Editable", "flag_Canada.png", "City_FLAG", "flag_Canada.png"}}},
        {"Tab_News", "Button_News_Add",
         {{"Spin_News_Year", 1951, nullptr, QVariant()},
          {"Spin_News_Month", 12, nullptr, QVariant()},
          {"Line_News_Headline", "Chicago goes to war", nullptr, QVariant()},
          {"TextEdit_News_Body", "Walk news.", nullptr, QVariant()},
          {"Line_News_Image", "news_walk.png", nullptr, QVariant()}}},
    };
    for (const EventWalk& e : events) {
        SCOPED_TRACE(e.tab);
        showTab(tabs, e.tab);
        enterAll(page, e.fields.data(), e.fields.data() + e.fields.size());
        click(page, e.add);
    }
    // The city was chosen by its text, "Chicago, United States". The id box shows that the page
    // turned this into city 2, the id under which the event is stored and later looked up.
    EXPECT_EQ(child<QSpinBox>(page, "Spin_City_CityID")->value(), 2);
    showTab(tabs, "Tab_Pension");
    auto* pensions = child<QTableWidget>(page, "Table_Pension");
    // The two months between the ends of the interpolation. The rate rises from 1.0 in September
    // to 1.3 in December, three steps of 0.1, so October has 1.1 and November 1.2. The rows exist
    // although nobody typed them in.
    for (const auto& [month, rate] : {std::pair<const char*, double>{"1951/10", 1.1}, {"1951/11", 1.2}}) {
        const int row = walk::rowWith(pensions, 0, month);
        ASSERT_GE(row, 0) << month;
        EXPECT_NEAR(pensions->item(row, 1)->text().toDouble(), rate, 1e-6) << month;
    }
    walk::screenshot(window.get(), "turn_events_pension_tab");
    // The shipped change that gives Tripoli to Libya in December 1951, removed from its table.
    showTab(tabs, "Tab_CityEvents");
    auto* cityEvents = child<QTableWidget>(page, "Table_City");
    // City 114 is Tripoli. The row is looked up by date and id together, because other cities have
    // changes in the same month, among them the one entered above for city 2.
    ASSERT_GE(rowOf(cityEvents, "1951/12", "114"), 0);
    clickCell(cityEvents, rowOf(cityEvents, "1951/12", "114"), 2);
    click(page, "Button_City_Remove");
    EXPECT_LT(rowOf(cityEvents, "1951/12", "114"), 0);
    // The event added by this walk shares the month with the removed one. It has to survive, which
    // proves that the button took out one change and not the whole month.
    EXPECT_GE(rowOf(cityEvents, "1951/12", "2"), 0);
    walk::screenshot(window.get(), "turn_events_city_tab");
    EXPECT_EQ(dialogs.messages, QStringList{}) << dialogs.messages.join('\n').toStdString();
    pickFile(page, "Button_SaveList", path("TurnEvents"));
    EXPECT_EQ(dialogs.messages.value(0), "Save Complete: The Turn File has been saved!");

    // The game's catalogue and cities, then the months before the start replayed.
    services->addGroupFolder("General", temp.path().toStdString());
    // The scripts folder supplies the catalogue, which this walk did not save itself; the cities
    // come from the shipped world's folder registered as "MapFiles".
    services->addGroupFolder("General", kScripts.toStdString());
    services->addGroupFolder("MapFiles", kWorld.toStdString());
    MapInfo map;
    map.CityScriptChanges[-1] = "Cities1950.xml";
    services->selectMap(&map);
    // Events refer to components, vehicle types and cities, so the catalogue and the cities have
    // to be in the database before the replay, or its changes would find no rows to work on.
    ASSERT_TRUE(gd->parseComponents()) << (log.empty() ? "" : log.back());
    exec("DROP TABLE IF EXISTS CitiesInfo");
    ASSERT_TRUE(gd->parseCityDB(-1, -1));
    // The settings a new game starts with, which the replay moves on.
    for (const char* setting : {"Current_GlobalInterestRate", "Current_GlobalGasRate", "Current_GlobalCarPriceRate",
                                "Current_GlobalBuyRate", "Current_PensionGrowthRate", "Current_GlobalStockRate",
                                "Office_Scene"})
        exec(std::string("INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('") + setting + "', '1')");
    // Popularity of vehicle type 1101 before the replay. The event multiplies these figures, so
    // the expected result can only be worked out from the values as they were; reading them later
    // would compare the result with itself.
    const double sedanSouth = number("SELECT SApop FROM CarTypes WHERE SelectedableIndex = 1101");
    const double sedanOverall = number("SELECT PopularityValue FROM CarTypes WHERE SelectedableIndex = 1101");
    // Replays the saved events up to the start in 1952. The checks below this call depend on it,
    // and the starting values above have to be read before it.
    ASSERT_TRUE(gd->customeryearinterpolator(1951, 1952)) << (log.empty() ? "" : log.back());
    // The office and the rates are game settings of their own names.
    for (const EventWalk& e : events)
        for (const FieldChange& f : e.fields)
            if (f.column && e.tab != std::string("Tab_CityEvents")) {
                // GameInfo holds one setting per row, its name in one column and its value in
                // another. The event's column text is therefore used as the name to search for,
                // and a one-row table is built that reads GameInfo_Data instead. Passing its
                // address and the address plus one gives expectStored a range of a single field.
                const FieldChange setting = {f.widget, f.entered, "GameInfo_Data", f.stored};
                expectStored(&setting, &setting + 1, "FROM GameInfo WHERE GameInfo_Varible = " + quoted(f.column));
            }
    // A component's change is added to its popularity: 0.8 - 0.15 = 0.65. The vehicle type's
    // changes in the next two checks are factors instead, 1.5 for one region and 1.2 overall.
    EXPECT_NEAR(number("SELECT PopularityValues FROM ChassisFrameComponents WHERE SelectableIndex = 102"), 0.8 - 0.15, 1e-6);
    EXPECT_NEAR(number("SELECT SApop FROM CarTypes WHERE SelectedableIndex = 1101"), sedanSouth * 1.5, 1e-5);
    EXPECT_NEAR(number("SELECT PopularityValue FROM CarTypes WHERE SelectedableIndex = 1101"), sedanOverall * 1.2, 1e-5);
    // Finds the city event by its tab, not by position, so that events can be added to the table
    // or reordered. Its fields are then read from the row of city 2.
    const EventWalk& city = *std::find_if(std::begin(events), std::end(events),
                                          [](const EventWalk& e) { return e.tab == std::string("Tab_CityEvents"); });
    expectStored(city.fields.data(), city.fields.data() + city.fields.size(), "FROM CitiesInfo WHERE City_ID = 2");
    // Without the removed event the game must not have given Tripoli to Libya. The check says only
    // which country it is not, so it does not depend on the one named in the city script.
    EXPECT_NE(value("SELECT City_COUNTRY FROM CitiesInfo WHERE City_ID = 114"), "Libya");
    // One news item has to match in headline, text and picture together. Others from the shipped
    // file may be in the list too, so neither the length nor the position is checked.
    bool news = false;
    for (const NewsItem& n : gd->newsItems)
        news = news || (n.headline == "Chicago goes to war" && n.body == "Walk news." && n.image == "news_walk.png");
    EXPECT_TRUE(news);
    services->selectMap(nullptr);
}

// The shipped file renames cities (Petrograd, later Leningrad): each renamed city's change is
// listed with its new name, edited in place and then removed and added back, as a record is
// edited; the saved file holds every change of the shipped one.
TEST_F(Walk, TheShippedCityRenamesOutliveEveryEditOfTheirChange) {
    QWidget* page = openPage("Button_TurnEventsEditor");
    pickFile(page, "Button_OpenList", kScripts + "TurnEvents.xml");
    // The shipped file is read here directly, without the page, to have a reference to compare the
    // saved file with at the end.
    TurnMap shipped, saved;
    QString error;
    ASSERT_TRUE(readTurnEvents(kScripts + "TurnEvents.xml", shipped, &error)) << error.toStdString();
    // Every month of the file in view.
    child<QSpinBox>(page, "Spin_StartingYear")->setValue(turnYearOf(shipped.firstKey()) + 1);
    // The page shows only the months within its range of years. First and last key of the map give
    // the months at both ends of the file; a change outside the range would have no row in the
    // table and the lookup below would fail.
    child<QSpinBox>(page, "Spin_FinishYear")->setValue(turnYearOf(shipped.lastKey()) + 1);
    showTab(child<QTabWidget>(page, "tabWidget"), "Tab_CityEvents");
    auto* table = child<QTableWidget>(page, "Table_City");
    auto* name = child<QLineEdit>(page, "Line_City_Name");
    int renames = 0;
    // Walks over every change in the reference that carries a new name; the others are skipped by
    // the test on the name. The reference itself isn't altered by the edits, so looping over it
    // while the page changes its own data is possible.
    for (auto it = shipped.cbegin(); it != shipped.cend(); ++it)
        for (const CityChangeEvent& c : it->cityChanges) {
            if (c.name.isEmpty()) continue;
            ++renames;
            // The date text and the id are what the first two columns of the table show, for
            // example "1951/12" and "114". Together they find the change again after each edit.
            const QString date = turnDateText(it.key()), id = QString::number(c.cityId);
            SCOPED_TRACE((date + " " + c.name).toStdString());
            // The row number isn't kept in a variable. Removing a change and adding it back can
            // move it to another row, so a remembered number could point to a different city.
            ASSERT_GE(rowOf(table, date, id), 0);
            ASSERT_TRUE(table->item(rowOf(table, date, id), 8));
            // Column 8 shows the new name. The line before makes sure that the cell has an item,
            // since reading the text of a null item would crash.
            EXPECT_EQ(table->item(rowOf(table, date, id), 8)->text(), c.name);
            clickCell(table, rowOf(table, date, id), 1);
            EXPECT_EQ(name->text(), c.name);
            // Stores the loaded change without altering it, so the page replaces it by itself. The
            // name has to come through this unharmed, because the next click loads the form from
            // the table again.
            click(page, "Button_City_AddEdit");
            clickCell(table, rowOf(table, date, id), 1);
            click(page, "Button_City_Remove");
            EXPECT_LT(rowOf(table, date, id), 0);
            // The form still holds the removed change, so pressing the button puts it back. The
            // name must be part of what the form keeps, or the saved file would lose it here.
            click(page, "Button_City_AddEdit");
        }
    // Guards the loop above: if the reader returned no names at all, the loop would check nothing
    // and the test would pass.
    EXPECT_GT(renames, 10);
    const int leningrad = walk::rowWith(table, 8, "Leningrad");
    ASSERT_GE(leningrad, 0);
    // Selects and scrolls to a known rename so that the screenshot shows a filled name column.
    clickCell(table, leningrad, 8);
    table->scrollToItem(table->item(leningrad, 8));
    walk::screenshot(window.get(), "turn_events_city_names");
    pickFile(page, "Button_SaveList", path("TurnEvents.xml"));
    ASSERT_TRUE(readTurnEvents(path("TurnEvents.xml"), saved, &error)) << error.toStdString();
    // A change put back stands after the others of its month.
    auto changes = [](const TurnMap& turns) {
        QStringList out;
        for (auto it = turns.cbegin(); it != turns.cend(); ++it)
            for (const CityChangeEvent& c : it->cityChanges)
                out << QStringList{QString::number(it.key()),   QString::number(c.cityId),
                                   c.name,                         QString::number(c.nationChange),
                                   c.nation,                       c.flag,
                                   QString::number(c.ratingChange), QString::number(c.infChange),
                                   QString::number(c.manuChange),  QString::number(c.govChange),
                                   QString::number(c.gov)}
                           .join('|');
        // Sorting takes the order within a month out of the comparison, because a change that was
        // removed and added back ends up behind the others. The month is part of the line, so a
        // change that moved to another month still counts as a difference.
        out.sort();
        return out;
    };
    EXPECT_EQ(changes(saved), changes(shipped));
    // The list was not cleared during this test, so a single message also proves that none of the
    // many edits raised a warning.
    EXPECT_EQ(dialogs.messages, QStringList{"Save Complete: The Turn File has been saved!"});
}

// The racing series page and the contract page over the shipped files, their choices from
// the shipped catalogue: a series and a contract of each of two kinds changed field by
// field, one added under a new name and one removed; the game's series and contract
// customers come from the saved files.
TEST_F(Walk, RacingAndContractPagesSaveEveryKindOfFieldForTheGame) {
    QWidget* racing = openPage("Button_Racing");
    pickFile(racing, "button_open", kScripts + "RacingSeries.xml");
    pickFile(racing, "button_OpenComponents", kScripts + "Components.xml");
    auto* seriesTable = child<QTableWidget>(racing, "table_series");
    ASSERT_EQ(seriesTable->rowCount(), 5);
    // Clicking loads the series into the form and the next line removes it. The form keeps its
    // values, the fields are changed there, and the add button puts the series back under its old
    // name.
    clickCell(seriesTable, walk::rowWith(seriesTable, 1, "Touring Car Series"), 1);
    click(racing, "button_remove");
    // The choices of these two combos come from the components file, so it is opened before the
    // table below looks up their positions by text.
    auto* fuels = child<QComboBox>(racing, "comboBox_fuelTypeLimit");
    auto* types = child<QComboBox>(racing, "comboBox_vehicleTypeLimit");
    // Some choices are stored as numbers: "Sponsored" is expected as 3. The vehicle type stands in
    // the first row on purpose, because the check of the second series skips that row by starting
    // one further on.
    const FieldChange series[] = {
        {"comboBox_vehicleTypeLimit", types->findText("Estate"), "CarType", "Estate"},
        {"comboBox_seriesType", "Saloon", "Type", "Saloon"},
        {"comboBox_manuInvolvement", "Sponsored", "ManuInvolvement", "3"},
        {"spinBox_ccLimit", 2000, "CCLimit", "2000"},
        {"comboBox_fuelTypeLimit", fuels->findText("Diesel"), "FuelRestrictions", "Diesel"},
        {"spin_funding", 2.25, "Funding", 2.25},
        {"spin_pop", 0.8, "Popularity", 0.8},
        {"spinBox_tracks", 14, "Tracks", "14"},
        {"spinBox_teams", 16, "Teams", "16"},
        {"comboBox_nation", "Europe", "Country", "Europe"},
        {"spinBox_startmonth", 3, "StartTurn", "3"},
        {"spinBox_endmonth", 11, "EndTurn", "11"},
        {"spinBox_startyear", 1960, "Year", "1960"},
    };
    enterAll(racing, std::begin(series), std::end(series));
    click(racing, "button_add");
    // A second series from the same form: an engine series, which names no vehicle type.
    const FieldChange another[] = {{"lineEdit_name", "Hill Climb Cup", nullptr, QVariant()},
                                   {"spin_id", 6, nullptr, QVariant()},
                                   {"comboBox_supply", "Engine", "Supply", "2"},
                                   {"checkBox_name_localize", false, "CarType", "0"}};
    enterAll(racing, std::begin(another), std::end(another));
    click(racing, "button_add");
    clickCell(seriesTable, walk::rowWith(seriesTable, 1, "Rally Championship"), 1);
    click(racing, "button_remove");
    // Five at the start: one removed and put back, one added, one removed.
    EXPECT_EQ(seriesTable->rowCount(), 5);
    EXPECT_EQ(dialogs.messages, QStringList{}) << dialogs.messages.join('\n').toStdString();
    pickFile(racing, "button_save", path("RacingSeries"));
    EXPECT_EQ(dialogs.messages, QStringList{"Save Complete: The Racing Series File has been saved!"});
    walk::screenshot(window.get(), "racing_series");
    // Empties the list so that the check after the contract page covers that page alone.
    dialogs.messages.clear();

    QWidget* contracts = openPage("button_ContractEditor");
    auto* tabs = child<QTabWidget>(contracts, "tab_ComponentsEditor");
    // The components file comes first because the limits on vehicle types, fuels, gears and
    // gearbox types are chosen from its entries, and the tables below look them up by text.
    pickFile(contracts, "button_SelectComponentsFile", kScripts + "Components.xml");
    pickFile(contracts, "button_OpenContracts", kScripts + "EngineContracts.xml");
    showTab(tabs, "tab");
    auto* vehicles = child<QListWidget>(contracts, "listWidget_v_vehicleContracts");
    ASSERT_TRUE(walk::clickItem(vehicles, "City Taxi Cooperative"));
    auto* vehicleTypes = child<QComboBox>(contracts, "comboBox_v_vehicleTypeLimit");
    // Every modifier a value of its own, so one stored under another's name shows.
    const FieldChange taxi[] = {
        {"spinBox_v_ccmod", 0.55, "EngineSize", 0.55},
        {"spinBox_v_hpmod", 1.35, "HPMOD", 1.35},
        {"spinBox_v_weightMod", 0.65, "WeightMOD", 0.65},
        {"spinBox_v_torqueMod", 0.75, "TorqueMOD", 0.75},
        {"spinBox_v_cargoMod", 1.45, "cargoSpecModifier", 1.45},
        {"spinBox_v_topSpeedMod", 1.55, "topSpeedModifier", 1.55},
        {"spinBox_v_latGMod", 1.65, "latgModifier", 1.65},
        {"spinBox_v_fuelMod", 1.75, "FuelMOD", 1.75},
        {"spinBox_v_contractSizeMod", 0.85, "UnitNumber", 0.85},
        {"spinBox_v_contractPaymentMod", 1.1, "UnitPrice", 1.1},
        {"checkBox_v_Military", true, "IsMilitary", "1"},
        {"spinBox_v_StartYear", 1912, "Birth", "1912"},
        {"comboBox_v_vehicleTypeLimit", vehicleTypes->findText("Coupe"), "vehicleTypeLimit", "Sedan/Coupe"},
    };
    enterAll(contracts, std::begin(taxi), std::end(taxi));
    // Choosing a type in the combo does not change the contract's list; this button does. The edit
    // button further down then stores the whole form.
    click(contracts, "button_v_vehicleTypeAdd");
    ASSERT_TRUE(walk::clickItem(child<QListWidget>(contracts, "listWidget_v_vehicleTypeLimit"), "Economy"));
    click(contracts, "button_v_vehicleTypeRemove");
    click(contracts, "button_v_editContract");
    // With a new name the same form becomes a second contract that differs in nothing else. That
    // lets the one table of expected values check both contracts at the end.
    enter(contracts, "lineEdit_v_ContractFor", "Airport Shuttle");
    click(contracts, "button_v_addContract");
    ASSERT_TRUE(walk::clickItem(vehicles, "Forestry Service"));
    click(contracts, "pushButton_v_removeContract");
    showTab(tabs, "tab_3");
    ASSERT_TRUE(walk::clickItem(child<QListWidget>(contracts, "listWidget_e_contracts"), "Standby Generator Company"));
    auto* engineFuels = child<QComboBox>(contracts, "comboBox_e_fuelLimit");
    // The fuel expected in the last row is the contract's existing list with "Petrol" added behind
    // it. It needs its own add button first and the edit button after that; in the other order the
    // stored contract would lack the new fuel.
    const FieldChange generator[] = {
        {"spinBox_e_engineSizeMod", 0.55, "EngineSize", 0.55},
        {"spinBox_e_hpMod", 0.65, "HPMOD", 0.65},
        {"spinBox_e_weightMod", 0.75, "WeightMOD", 0.75},
        {"spinBox_e_torqueMod", 1.5, "TorqueMOD", 1.5},
        {"spinBox_e_widthMod", 1.15, "WidthMOD", 1.15},
        {"spinBox_e_fuelMod", 1.25, "FuelMOD", 1.25},
        {"spinBox_e_lengthMod", 1.35, "LengthMOD", 1.35},
        {"spinBox_e_contractSizeMod", 0.45, "UnitNumber", 0.45},
        {"spinBox_e_contractPaymentMod", 1.45, "UnitPrice", 1.45},
        {"spinBox_e_StartYear", 1925, "Birth", "1925"},
        {"spinBox_e_EndYear", 1990, "Death", "1990"},
        {"checkBox_e_Military", true, "IsMilitary", "1"},
        {"comboBox_e_fuelLimit", engineFuels->findText("Petrol"), "fuelTypeLimit", "Diesel/Natural Gas/Petrol"},
    };
    enterAll(contracts, std::begin(generator), std::end(generator));
    click(contracts, "pushButton_e_fuelLimitAdd");
    click(contracts, "pushButton_e_contractEdit");
    walk::screenshot(window.get(), "contracts_engine_tab");
    showTab(tabs, "tab_2");
    ASSERT_TRUE(walk::clickItem(child<QListWidget>(contracts, "listWidget_c_contracts"), "Coachbuilders Guild"));
    // This tab has no list of limits in the walk, so entering the fields and pressing the edit
    // button is enough. The least and greatest width and length have four different values, which
    // would reveal two of them being swapped.
    const FieldChange coachbuilders[] = {
        {"spinnerBox_c_WeightMod", 0.95, "WeightMOD", 0.95},
        {"spinnerBox_c_minWidth", 1.05, "chassisMinWidthMOD", 1.05},
        {"spinnerBox_c_maxWidth", 1.15, "chassisMaxWidthMOD", 1.15},
        {"spinnerBox_c_minLength", 1.25, "chassisMinLengthMOD", 1.25},
        {"spinnerBox_c_maxLength", 1.45, "chassisMaxLengthMOD", 1.45},
        {"spinnerBox_c_contractSize", 0.55, "UnitNumber", 0.55},
        {"spinnerBox_c_contractPayment", 0.65, "UnitPrice", 0.65},
        {"spinBox_c_StartYear", 1905, "Birth", "1905"},
        {"checkBox_c_Military", true, "IsMilitary", "1"},
        {"spinBox_c_EndYear", 1975, "Death", "1975"},
    };
    enterAll(contracts, std::begin(coachbuilders), std::end(coachbuilders));
    click(contracts, "pushButton_c_contractsEdit");
    showTab(tabs, "tab_4");
    ASSERT_TRUE(walk::clickItem(child<QListWidget>(contracts, "listWidget_g_contracts"), "Naval Dockyard"));
    auto* gearLimits = child<QComboBox>(contracts, "comboBox_g_GearLimits");
    auto* gearboxTypes = child<QComboBox>(contracts, "comboBox_g_typeLimit");
    // The last two rows are combos whose choice has to be moved into a list by a button of its
    // own. They stand at the end so that the table can be entered in two parts, split before the
    // last row.
    const FieldChange dockyard[] = {
        {"spinner_g_WeightMod", 1.5, "WeightMOD", 1.5},
        {"spinner_g_ContractSize", 0.75, "UnitNumber", 0.75},
        {"spinner_g_ContractPayment", 1.35, "UnitPrice", 1.35},
        {"checkBox_g_Military", false, "IsMilitary", "0"},
        {"spinBox_g_StartYear", 1915, "Birth", "1915"},
        {"spinBox_g_EndYear", 1995, "Death", "1995"},
        {"comboBox_g_GearLimits", gearLimits->findText("4 Speed"), "gearboxGearsLimit", "4 Speed"},
        {"comboBox_g_typeLimit", gearboxTypes->findText("Synchromesh"), "gearboxTypeLimit", "Synchromesh"},
    };
    // The dockyard's open limits are read as lists of one empty entry, which the author
    // takes out before adding; left in, they would be saved as a leading "/".
    for (const auto& [list, remove] : {std::pair<const char*, const char*>{"listWidget_g_GearLimits", "button_g_GearLimitsRemove"},
                                       {"listWidget_g_TypeLimit", "button_g_typeLimitRemove"}}) {
        // Selects the entry with an empty text. After it is removed, the list has to be empty, so
        // that the limit is saved as "4 Speed" and not as "/4 Speed".
        ASSERT_TRUE(walk::clickItem(child<QListWidget>(contracts, list), "")) << list;
        click(contracts, remove);
        EXPECT_EQ(child<QListWidget>(contracts, list)->count(), 0) << list;
    }
    // Enters the table up to and including the gear limit, whose button is pressed next. The
    // gearbox type follows separately with its own button.
    enterAll(contracts, std::begin(dockyard), std::end(dockyard) - 1);
    click(contracts, "button_g_GearLimitsAdd");
    enterAll(contracts, std::end(dockyard) - 1, std::end(dockyard));
    click(contracts, "button_g_typeLimitAdd");
    click(contracts, "button_g_contractsEdit");
    ASSERT_TRUE(walk::clickItem(child<QListWidget>(contracts, "listWidget_g_contracts"), "Tractor Works"));
    click(contracts, "button_g_contractsRemove");
    walk::screenshot(window.get(), "contracts_gearbox_tab");
    // Covers the whole contract page: four contracts edited, one added and two removed, without a
    // question or warning.
    EXPECT_EQ(dialogs.messages, QStringList{}) << dialogs.messages.join('\n').toStdString();
    pickFile(contracts, "button_SaveContractsFile", path("EngineContracts"));

    services->addGroupFolder("General", temp.path().toStdString());
    ASSERT_TRUE(gd->parseRacingSeries()) << (log.empty() ? "" : log.back());
    EXPECT_EQ(value("SELECT COUNT(*) FROM Racing"), "5");
    expectStored(std::begin(series), std::end(series), "FROM Racing WHERE Name = 'Touring Car Series'");
    // Starts at the second row, since the first one expects the vehicle type "Estate", while this
    // engine series stores 0 there. The rest of the values came along in the form and have to be
    // the same for both series.
    expectStored(std::begin(series) + 1, std::end(series), "FROM Racing WHERE Name = 'Hill Climb Cup'");
    expectStored(std::begin(another), std::end(another), "FROM Racing WHERE Name = 'Hill Climb Cup'");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Racing WHERE Name = 'Rally Championship'"), "0");
    ASSERT_TRUE(gd->parseenginecontractscript()) << (log.empty() ? "" : log.back());
    expectStored(std::begin(taxi), std::end(taxi), "FROM ContractCustomers WHERE Name = 'City Taxi Cooperative'");
    // Reads the copy with the values of the original, which shows that a contract added under
    // another name takes the whole form with it, the list of vehicle types included.
    expectStored(std::begin(taxi), std::end(taxi), "FROM ContractCustomers WHERE Name = 'Airport Shuttle'");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractCustomers WHERE Name = 'Forestry Service'"), "0");
    expectStored(std::begin(generator), std::end(generator),
                 "FROM ContractCustomers WHERE Name = 'Standby Generator Company'");
    expectStored(std::begin(coachbuilders), std::end(coachbuilders),
                 "FROM ContractCustomers WHERE Name = 'Coachbuilders Guild'");
    expectStored(std::begin(dockyard), std::end(dockyard), "FROM ContractCustomers WHERE Name = 'Naval Dockyard'");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContractCustomers WHERE Name = 'Tractor Works'"), "0");
}

// The reviews, name list, newspaper, tips, logo and music pages over the shipped lists:
// on each an entry changed or added through its form and one removed; the game's own
// readers of reviews and content lists take the saved files.
TEST_F(Walk, TextAndMediaPagesSaveEveryKindOfFieldForTheGame) {
    // Reviews: a fuel review added in plain text for one vehicle type, a power review removed.
    QWidget* reviews = openPage("Button_MagazineEditor");
    pickFile(reviews, "button_OpenReviews", kScripts + "Reviews.xml");
    // The components file supplies the vehicle types offered for a review, and the localization
    // file the texts behind the word ids. Neither is changed here.
    pickFile(reviews, "toolButton_selectComponentsFile", kScripts + "Components.xml");
    pickFile(reviews, "toolButton_select_LocalizationFile", kMedia + "/Text/Reviews_English.xml");
    auto* fuelTable = child<QTableWidget>(reviews, "table_fuel");
    showTabOf(fuelTable);
    // Loads an existing review so that the form starts from a filled record, which the table below
    // then turns into a new one. The count in the next line is taken before anything is added.
    clickCell(fuelTable, 0, 2);
    const int fuelRows = fuelTable->rowCount();
    // The marks in braces have to reach the game's table unchanged, because they belong to the
    // review's text. The localize box is cleared, as the text would otherwise be taken for a word
    // id.
    const FieldChange fuel[] = {
        {"textbox_fuel", "A thirsty {0}{1}: {2} a gallon in town.", "Review", "A thirsty {0}{1}: {2} a gallon in town."},
        {"checkBox_fuel_localize", false, nullptr, QVariant()},
        {"spinBox_fuel_minVal", 20, "Min", "20"},
        {"spinBox_fuel_MaxVal", 40, "Max", "40"},
        {"comboBox_VehicleType_fuel", "Sedan", "VehicleType", "Sedan"},
    };
    enterAll(reviews, std::begin(fuel), std::end(fuel));
    click(reviews, "button_fuel_add");
    EXPECT_EQ(fuelTable->rowCount(), fuelRows + 1) << dialogs.messages.join('\n').toStdString();
    auto* powerTable = child<QTableWidget>(reviews, "table_power");
    showTabOf(powerTable);
    // Count before the removal. One power review goes now and one is added in the loop below, so
    // the game has to find exactly this number again.
    const int powerRows = powerTable->rowCount();
    clickCell(powerTable, 0, 2);
    click(reviews, "button_power_remove");
    EXPECT_EQ(powerTable->rowCount(), powerRows - 1);
    walk::screenshot(window.get(), "reviews_power_tab");
    // A review by word id on every category's tab, each under its own range, so a tab saved
    // under another category shows.
    struct Category {
        const char *type, *text, *localized, *min, *max, *add;
    };
    // The first column is the category's name in the game's table, used both for the word
    // registered for it and for the check at the end.
    const Category categories[] = {
        {"Introductions", "textbox_Intro", "checkBox_Intro_localized", "spinBox_Intro_minVal", "spinBox_Intro_MaxVal", "button_Intro_Add"},
        {"Performance", "textbox_perf", "checkBox_perf_Localized", "spinBox_Perf_MinVal", "spinBox_Perf_MaxVal", "button_perf_add"},
        {"Driveability", "textbox_drive", "checkBox_drive_localized", "spinBox_drive_minval", "spinBox_drive_maxval", "button_drive_add"},
        {"Luxury", "textbox_lux", "checkBox_lux_Localized", "spinBox_lux_minval", "spinBox_lux_maxVal", "button_lux_add"},
        {"Safety", "textbox_safe", "checkBox_safe_localized", "spinBox_safe_minVal", "spinBox_safe_maxval", "button_safe_add"},
        {"Fuel", "textbox_fuel", "checkBox_fuel_localize", "spinBox_fuel_minVal", "spinBox_fuel_MaxVal", "button_fuel_add"},
        {"Power", "textbox_power", "checkBox_power_localize", "spinBox_power_MinVal", "spinBox_power_MaxVal", "button_power_add"},
        {"Cargo", "textbox_cargo", "checkBox_cargo_localize", "spinBox_cargo_minVal", "spinBox_cargo_maxval", "button_cargo_add"},
        {"Quality", "textbox_qual", "checkBox_Qual_Localize", "spinBox_qual_minVal", "spinBox_qual_MaxVal", "button_qual_add"},
        {"Dependability", "textbox_depend", "checkBox_depend_localize", "spinBox_depend_minval", "spinBox_depend_maxVal", "button_depend_add"},
        {"Overall", "textbox_overall", "checkBox_overall_localize", "spinBox_overall_minval", "spinBox_overall_maxval", "button_overall_add"},
    };
    // The position in the table makes each review unique. Fuel, at index 5, gets word id 47006 and
    // the range 25 to 75; Power, at index 6, gets 47007 and 26 to 76. A review saved under the
    // wrong tab would then come back with the right text but the wrong category or range.
    for (int i = 0; i < int(std::size(categories)); ++i) {
        const Category& c = categories[i];
        SCOPED_TRACE(c.type);
        showTabOf(walk::widget(reviews, c.text));
        enter(reviews, c.text, QString::number(47001 + i));
        enter(reviews, c.localized, true);
        enter(reviews, c.min, 20 + i);
        enter(reviews, c.max, 70 + i);
        click(reviews, c.add);
        // Gives the word id a text for the parser to find. It has to be registered before
        // parseReviews runs, because the check below searches for the finished text and not for
        // the id.
        services->words[47001 + i] = std::string("Walk review of ") + c.type;
    }
    pickFile(reviews, "button_SaveReviews", path("Reviews"));
    services->addGroupFolder("General", temp.path().toStdString());
    ASSERT_TRUE(gd->parseReviews()) << (log.empty() ? "" : log.back());
    // The plain text of the review serves as the key, taken from the first row of the table, so
    // that row has to stay first.
    expectStored(std::begin(fuel), std::end(fuel), "FROM Reviews WHERE Type = 'Fuel' AND Review = " + quoted(fuel[0].stored.toString()));
    EXPECT_EQ(value("SELECT COUNT(*) FROM Reviews WHERE Type = 'Power'"), std::to_string(powerRows));
    // Two more than at the start: the plain one for sedans and the one by word id from the loop.
    EXPECT_EQ(value("SELECT COUNT(*) FROM Reviews WHERE Type = 'Fuel'"), std::to_string(fuelRows + 2));
    // Joins category and range into one text per review, "Fuel|25|75" for instance, so a single
    // comparison covers the three values. A missing review gives no such text and fails too.
    for (int i = 0; i < int(std::size(categories)); ++i)
        EXPECT_EQ(value(std::string("SELECT Type || '|' || Min || '|' || Max FROM Reviews WHERE Review = 'Walk review of ") +
                        categories[i].type + "'"),
                  std::string(categories[i].type) + "|" + std::to_string(20 + i) + "|" + std::to_string(70 + i));

    // The plain lists, read back by the game's readers from a folder of their own.
    QTemporaryDir gameFolder;
    FolderResourceSource source;
    source.addFolder("General", gameFolder.filePath("General").toStdString());
    ModInfo mod;
    // What the game's readers need to know, built by hand here: where files are found, the mod,
    // the language and a function for word ids. That function returns "word" and the number, so a
    // text that was localized by mistake would be easy to tell apart.
    ContentContext context{source, mod, false, "English", [](int id) { return "word" + std::to_string(id); }, ""};
    context.mediaFolder = gameFolder.filePath("media").toStdString();
    // Both folders have to exist before the pages save into them. The name list is read from the
    // media folder's scripts and the other lists from "General", so each is saved to where its
    // reader looks.
    QDir().mkpath(gameFolder.filePath("General"));
    QDir().mkpath(gameFolder.filePath("media/Scripts"));
    ContentLists lists;

    QWidget* names = openPage("button_NameListEditor");
    pickFile(names, "button_OpenNameList", kScripts + "NounList.txt");
    auto* nameList = child<QListWidget>(names, "list_Names");
    // Kept because the entry is removed below; the text is needed for clicking it and for proving
    // that it is gone.
    const QString firstName = nameList->item(0)->text();
    enter(names, "line_Name", "Veltrano");
    click(names, "button_addName");
    ASSERT_TRUE(walk::clickItem(nameList, firstName));
    click(names, "button_removeName");
    walk::screenshot(window.get(), "name_list");
    pickFile(names, "button_SaveNameList", gameFolder.filePath("media/Scripts/NounList.txt"));
    loadNameList(context, lists);
    EXPECT_NE(std::find(lists.names.begin(), lists.names.end(), "Veltrano"), lists.names.end());
    EXPECT_EQ(std::find(lists.names.begin(), lists.names.end(), firstName.toStdString()), lists.names.end());
    // The size is compared with the page's list, which catches an entry dropped or doubled in
    // writing, beyond the two names looked for above.
    EXPECT_EQ(lists.names.size(), std::size_t(nameList->count()));

    QWidget* news = openPage("Button_NewsPaperEditor");
    pickFile(news, "button_OpenNewspaper", kMedia + "/Text/NewspaperArticles_English.xml");
    auto* articles = child<QTableWidget>(news, "table_Newspaper");
    const int articleRows = articles->rowCount();
    // Column 3 holds the article's text. It is read before the removal, because another article
    // moves into row 0 afterwards.
    const QString firstArticle = articles->item(0, 3)->text();
    const FieldChange article[] = {{"textbox_NewspaperArticle", "Roads open across the plains.", nullptr, QVariant()},
                                   {"checkbox_NewspaperLocalized", false, nullptr, QVariant()},
                                   {"spinner_StartingYear", 1930, nullptr, QVariant()},
                                   {"spinner_EndingYear", 1935, nullptr, QVariant()}};
    enterAll(news, std::begin(article), std::end(article));
    click(news, "button_addArticle");
    clickCell(articles, 0, 3);
    click(news, "button_removeArticle");
    // One article added and one removed leave the count as it was, which is also the number the
    // game's reader has to return.
    EXPECT_EQ(articles->rowCount(), articleRows);
    walk::screenshot(window.get(), "newspaper");
    pickFile(news, "button_SaveNewspaper", gameFolder.filePath("General/NewspaperArticles_English.xml"));
    loadNewsArticles(context, lists);
    ASSERT_EQ(lists.newsArticles.size(), std::size_t(articleRows));
    // The two flags work in opposite ways. The first starts false and turns true when one article
    // matches text and both years; the second starts true and turns false as soon as the removed
    // text is found again.
    bool added = false, removed = true;
    for (const NewsArticle& a : lists.newsArticles) {
        added = added || (a.text == "Roads open across the plains." && a.StartYear == 1930 && a.EndYear == 1935);
        removed = removed && a.text != firstArticle.toStdString();
    }
    EXPECT_TRUE(added);
    EXPECT_TRUE(removed);

    QWidget* tips = openPage("Button_DYKEditor");
    pickFile(tips, "button_open", kMedia + "/Text/dyk_English.xml");
    auto* tipList = child<QListWidget>(tips, "listWidget_dyk");
    const int tipCount = tipList->count();
    const QString firstTip = tipList->item(0)->text();
    // Picks the third tip by its text. With a tip selected, the add button stores the changed text
    // over it instead of adding another, which the unchanged count at the end confirms.
    ASSERT_TRUE(walk::clickItem(tipList, tipList->item(2)->text()));
    enter(tips, "textEdit_dyk", "Edited: cars sold in a city you build in cost less to ship.");
    click(tips, "button_add");
    // Leaves the selected tip and starts a new one. Without this step the next add would overwrite
    // the tip that was just edited.
    click(tips, "Button_NewDYK");
    enter(tips, "textEdit_dyk", "New: racing wins lift your image.");
    click(tips, "button_add");
    ASSERT_TRUE(walk::clickItem(tipList, firstTip));
    click(tips, "button_remove");
    walk::screenshot(window.get(), "did_you_know");
    pickFile(tips, "button_save", gameFolder.filePath("General/dyk_English.xml"));
    loadTips(context, lists);
    ASSERT_EQ(lists.tips.size(), std::size_t(tipCount));
    // The edited tip was third, at index 2. The first tip was removed, so it has moved to index 1,
    // while the new tip stands at the end. The total is unchanged: one added, one removed.
    EXPECT_EQ(lists.tips[1], "Edited: cars sold in a city you build in cost less to ship.");
    EXPECT_EQ(lists.tips.back(), "New: racing wins lift your image.");
    EXPECT_NE(lists.tips.front(), firstTip.toStdString());

    QWidget* logos = openPage("Button_LogoEditor");
    pickFile(logos, "button_openLogoFile", kMedia + "/PlayerLogos/PlayerLogos.xml");
    // The combo on this page lists the pictures of a folder, so the files have to be there before
    // the folder is picked. They are empty, as the walk uses just their names.
    touch(path("logos"), "crest.dds");
    touch(path("logos"), "wing.png");
    pickFile(logos, "button_selectLogoFolder", path("logos"));
    const FieldChange logo[] = {{"comboBox_logoFileSelector", "crest.dds", nullptr, QVariant()},
                                {"lineEdit_logoEditor", "Crest", nullptr, QVariant()}};
    enterAll(logos, std::begin(logo), std::end(logo));
    click(logos, "button_addLogo");
    auto* logoTable = child<QTableWidget>(logos, "table_logo");
    clickCell(logoTable, walk::rowWith(logoTable, 0, "Star"), 1);
    click(logos, "button_removeLogo");
    walk::screenshot(window.get(), "player_logos");
    pickFile(logos, "button_saveLogoFile", gameFolder.filePath("General/PlayerLogos.xml"));
    loadPlayerLogos(context, lists);
    // Looks the file up by the logo's name. If the entry were missing, the map would return an
    // empty text and the comparison would fail without a crash.
    EXPECT_EQ(lists.playerLogos["Crest"], "crest.dds");
    EXPECT_EQ(lists.playerLogos.count("Star"), 0u);
    // A shipped logo that the walk left alone, to show that saving kept the rest of the list.
    EXPECT_EQ(lists.playerLogos.count("Arrow"), 1u);

    QWidget* music = openPage("Button_MusicEditor");
    // A list of the mod's own, begun empty.
    {
        // The block ends the life of the file object, which flushes and closes it. The page opens
        // the file right afterwards and could otherwise find it still empty.
        QFile empty(path("EmptyMusic.xml"));
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        empty.write("<MusicFiles>\n</MusicFiles>\n");
    }
    pickFile(music, "button_openList", path("EmptyMusic.xml"));
    touch(path("music"), "drive.ogg");
    touch(path("music"), "lounge.ogg");
    pickFile(music, "button_selectMusicFolder", path("music"));
    const FieldChange song[] = {{"lineEdit_artist", "The Veltranos", nullptr, QVariant()},
                                {"lineEdit_songName", "Open Road", nullptr, QVariant()},
                                {"comboBox_songFile", "drive.ogg", nullptr, QVariant()},
                                {"comboBox_playLocation", 0, nullptr, QVariant()},
                                {"spinBox_startYear", 1950, nullptr, QVariant()},
                                {"spinBox_endYear", 1980, nullptr, QVariant()}};
    enterAll(music, std::begin(song), std::end(song));
    click(music, "button_add");
    // Enters three fields; artist and years stay as they were for the first song. The play
    // location differs from that song's, so the list holds both kinds before this one is removed
    // again.
    const FieldChange lounge[] = {{"lineEdit_songName", "Lounge Hour", nullptr, QVariant()},
                                  {"comboBox_songFile", "lounge.ogg", nullptr, QVariant()},
                                  {"comboBox_playLocation", 1, nullptr, QVariant()}};
    enterAll(music, std::begin(lounge), std::end(lounge));
    click(music, "button_add");
    auto* songs = child<QTableWidget>(music, "table_music");
    ASSERT_EQ(songs->rowCount(), 2);
    clickCell(songs, walk::rowWith(songs, 1, "Lounge Hour"), 1);
    click(music, "button_remove");
    EXPECT_EQ(songs->rowCount(), 1);
    walk::screenshot(window.get(), "music");
    pickFile(music, "button_saveList", gameFolder.filePath("General/Music.xml"));
    // The reader fills two maps: numbered tracks and special ones under a name. One song has to
    // arrive in the first and nothing in the second.
    std::map<int, MusicTrack> tracks;
    std::map<std::string, MusicTrack> specials;
    ASSERT_TRUE(readMusicList(source, "Music.xml", tracks, specials));
    ASSERT_EQ(tracks.size(), 1u);
    // Compares the five values as one tuple, so a swap between artist and title or between the two
    // years fails as well.
    EXPECT_EQ(std::tie(tracks.begin()->second.artist, tracks.begin()->second.name, tracks.begin()->second.file,
                       tracks.begin()->second.startYear, tracks.begin()->second.endYear),
              std::make_tuple(std::string("The Veltranos"), std::string("Open Road"), std::string("drive.ogg"), 1950, 1980));
    EXPECT_TRUE(specials.empty());
}

// The map data tool over the shipped world's scripts: every field of the project form,
// a row added to and one removed from each of its three lists, the regions renamed, the
// map exported; the game's map list reads the exported map. The material maker writes a
// script that it reads back the same.
TEST_F(Walk, MapToolsSaveEveryKindOfFieldForTheGame) {
    // Taken before a page is opened, while the main menu is still on top.
    walk::screenshot(window.get(), "main_menu");
    QWidget* tool = openPage("Button_MapDataTools");
    // The archives and the picture are empty files: the tool gets paths to them, and this test
    // checks none of their content.
    for (const char* f : {"pic.dds", "art.zip", "city.zip", "flags.zip", "news.zip", "logos.zip"}) touch(path("src"), f);
    // The finders for city scripts and rivals ask for a folder, not a file. Each gets a folder of
    // its own holding one copied script, whose bare file name is entered in the loading lists
    // below.
    QDir().mkpath(path("cities"));
    QDir().mkpath(path("rivals"));
    ASSERT_TRUE(QFile::copy(kWorld + "Cities1950.xml", path("cities/Cities1950.xml")));
    ASSERT_TRUE(QFile::copy(kScripts + "VeltranoWorldRivals.xml", path("rivals/VeltranoWorldRivals.xml")));
    // Buttons of the form with the path that answers each dialog. Two of the answers are folders,
    // and the turn events come straight from the shipped scripts.
    const std::pair<const char*, QString> finders[] = {
        {"Button_MapTools_MapPictureFinder", path("src/pic.dds")},
        {"ToolButton_MapTools_MapArtZipLocationFinder", path("src/art.zip")},
        {"ToolButton_MapTools_CityScriptFolderFinder", path("cities")},
        {"Button_MapTools_CityArtZipLocationFinder", path("src/city.zip")},
        {"Button_MapTools_FlagZipFileFinder", path("src/flags.zip")},
        {"Button_MapTools_TurnEventsXMLFileLocationFinder", kScripts + "TurnEvents.xml"},
        {"Button_MapTools_NewspaperZipFileLocationFinder", path("src/news.zip")},
        {"Button_MapTools_AIScriptFolderFinder", path("rivals")},
        {"Button_MapTools_AiLogoZipLocationFinder", path("src/logos.zip")},
    };
    for (const auto& [button, answer] : finders) pickFile(tool, button, answer);
    // The third and fourth members aren't used as a database check here, since a map is read back
    // into a MapInfo and not into a table. They name the member and the value it has to have; the
    // comparisons after the export are written out one by one. A field added to this table
    // therefore needs its own comparison there.
    const FieldChange project[] = {
        {"LineEdit_MapTools_MapName", "Veltrano Isles", "MapName", "Veltrano Isles"},
        {"SpinBox_MapTools_MapVersionNumber", 2.5, "Version", "2.5"},
        {"LineEdit_MapTools_Author", "Walk Author", "AuthorName", "Walk Author"},
        {"LineEdit_MapTools_AuthorLink", "https://example.invalid/isles", "AuthorLink", "https://example.invalid/isles"},
        {"TextEdit_MapTools_MapDescription", "Two islands\nand a strait.", "MapDesc", "Two islands\nand a strait."},
        {"CheckBox_SupportsLowDefinitionTextures", true, "SupportLDTextures", "1"},
        {"SpinBox_MapTools_FactorySizeAdjust", 1.25, "FactorySizeAdjust", 1.25},
        {"SpinBox_MapTools_BranchDealerAdjust", 0.75, "BranchDealerAdjust", 0.75},
    };
    enterAll(tool, std::begin(project), std::end(project));

    click(tool, "button_edit_region_names");
    // The first region gets a plain name. The second is ticked as localized before its text is
    // typed, so "1851" is read as a word id and comes back as "word1851" from the function given
    // to the map reader.
    const FieldChange regions[] = {{"text_regionName_1", "North Isle", nullptr, QVariant()},
                                   {"checkbox_RegionLocaziation_2", true, nullptr, QVariant()},
                                   {"text_regionName_2", "1851", nullptr, QVariant()}};
    enterAll(tool, std::begin(regions), std::end(regions));

    // Map art: a regional entry for 1950, one for 1960 added and removed again.
    click(tool, "Button_MapTools_EditMapLoadingYears");
    // The file name, the four textures and the eight coordinates are all different, so two fields
    // stored in each other's place would show. The signs differ as well: latitudes are positive
    // here and longitudes negative.
    const FieldChange art[] = {
        {"SpinBox_MapTools_MapArtworkLoadingYear", 1950, nullptr, QVariant()},
        {"LineEdit_MapTools_MapArtworkLoaderFileName", "Isles1950", nullptr, QVariant()},
        {"LineEdit_MapTools_DotCityCityTexture", "IslesCity", nullptr, QVariant()},
        {"LineEdit_MapTools_DotCityBranchTexture", "IslesBranch", nullptr, QVariant()},
        {"LineEdit_MapTools_DotCityFactoryTexture", "IslesFactory", nullptr, QVariant()},
        {"LineEdit_MapTools_DotCityBlendTexture", "IslesBlend", nullptr, QVariant()},
        {"CheckBox_MapArtTools_BlendTextures", true, nullptr, QVariant()},
        {"CheckBox_MapArtTools_ChangeMapEveryTurn", true, nullptr, QVariant()},
        {"CheckBox_Regional_CityMap", true, nullptr, QVariant()},
        // Each corner's latitude and longitude a figure of its own.
        {"spinBox_RegionalCoords_TL_Lat", 10.5, nullptr, QVariant()},
        {"spinBox_RegionalCoords_TL_Long", -11.5, nullptr, QVariant()},
        {"spinBox_RegionalCoords_TR_Lat", 12.5, nullptr, QVariant()},
        {"spinBox_RegionalCoords_TR_Long", -13.5, nullptr, QVariant()},
        {"spinBox_RegionalCoords_BL_Lat", 14.5, nullptr, QVariant()},
        {"spinBox_RegionalCoords_BL_Long", -15.5, nullptr, QVariant()},
        {"spinBox_RegionalCoords_BR_Lat", 16.5, nullptr, QVariant()},
        {"spinBox_RegionalCoords_BR_Long", -20.25, nullptr, QVariant()},
    };
    enterAll(tool, std::begin(art), std::end(art));
    click(tool, "Button_MapTools_AddMapArtworkToLoader");
    // Only the year changes; the rest of the form is kept, so the second entry is a copy of the
    // first. It is removed again, which leaves the one for 1950 to be exported.
    enter(tool, "SpinBox_MapTools_MapArtworkLoadingYear", 1960);
    click(tool, "Button_MapTools_AddMapArtworkToLoader");
    auto* artTable = child<QTableWidget>(tool, "Table_MapTools_MapArtLoadingYears");
    ASSERT_EQ(artTable->rowCount(), 2);
    clickCell(artTable, walk::rowWith(artTable, 0, "1960"), 1);
    click(tool, "Button_MapTools_RemoveMapArtworkToLoader");
    EXPECT_EQ(artTable->rowCount(), 1);

    // City scripts: 1950's kept, 1900's added and removed; the rivals, five at random.
    click(tool, "Button_MapTools_EditCityLoadingYears");
    // Both years name the same script, so the entries differ only in the year and the removal has
    // to go by the selected row.
    for (int year : {1950, 1900}) {
        enter(tool, "SpinBox_MapTools_CityLoadingYear", year);
        enter(tool, "LineEdit_MapTools_CityScriptFileName", "Cities1950.xml");
        click(tool, "Button_MapTools_AddCityScriptYearLoader");
    }
    auto* cityTable = child<QTableWidget>(tool, "Table_MapTools_CityScriptLoadingYears");
    clickCell(cityTable, walk::rowWith(cityTable, 0, "1900"), 1);
    click(tool, "Button_MapTools_RemoveCityScriptYearLoader");
    EXPECT_EQ(cityTable->rowCount(), 1);
    click(tool, "Button_MapTools_EditStartingAIFiles");
    const FieldChange rivals[] = {{"SpinBox_MapTools_StartingAINumberSetter", 5, nullptr, QVariant()},
                                  {"LineEdit_MapTools_StartingAIFileAdder", "VeltranoWorldRivals.xml", nullptr, QVariant()},
                                  {"LineEdit_MapTools_StartingAIFileDescribe", "Five rivals", nullptr, QVariant()}};
    enterAll(tool, std::begin(rivals), std::end(rivals));
    click(tool, "Button_MapTools_AddStartingAINumbersAndFile");
    // The same file and description with the number -1, which stands for the whole list. This
    // makes a second entry for the same script, and it is the one removed, so the number 5 has to
    // be left.
    enter(tool, "SpinBox_MapTools_StartingAINumberSetter", -1);
    click(tool, "Button_MapTools_AddStartingAINumbersAndFile");
    auto* aiTable = child<QTableWidget>(tool, "Table_MapTools_StartingAINumbersAndFiles");
    ASSERT_EQ(aiTable->rowCount(), 2);
    clickCell(aiTable, walk::rowWith(aiTable, 0, "-1"), 1);
    click(tool, "Button_MapTools_RemoveStartingAINumberAndFile");
    EXPECT_EQ(aiTable->rowCount(), 1);
    walk::screenshot(window.get(), "map_data_tool");

    // No message has been shown up to here, so neither the file pickers nor the add and remove
    // buttons objected to their input. It is checked before the export, which adds a message of
    // its own.
    EXPECT_EQ(dialogs.messages, QStringList{}) << dialogs.messages.join('\n').toStdString();
    ASSERT_TRUE(QDir().mkdir(path("maps")));  // the folder dialog answers with a folder that is there
    pickFile(tool, "Button_MapData_Export", path("maps"));
    EXPECT_EQ(dialogs.messages, QStringList{"Export Complete: The Map has been successfully exported!"});
    std::map<std::string, MapInfo> maps;
    // Reads the folder of maps as the game does and files each map under its name. The function
    // supplied for word ids gives the fixed texts by which a localized region name is recognised.
    loadMapList(path("maps").toStdString(), [](int id) { return "word" + std::to_string(id); }, maps);
    ASSERT_EQ(maps.count("Veltrano Isles"), 1u);
    // The count was asserted just before, so the square brackets find an existing entry and don't
    // create an empty one.
    const MapInfo& m = maps["Veltrano Isles"];
    EXPECT_EQ(m.Version, "2.5");
    EXPECT_EQ(m.AuthorName, "Walk Author");
    EXPECT_EQ(m.AuthorLink, "https://example.invalid/isles");
    EXPECT_EQ(m.MapDesc, "Two islands\nand a strait.");
    EXPECT_TRUE(m.SupportLDTextures);
    EXPECT_FLOAT_EQ(m.FactorySizeAdjust, 1.25f);
    EXPECT_FLOAT_EQ(m.BranchDealerAdjust, 0.75f);
    EXPECT_EQ(m.MapType, 0);
    ASSERT_EQ(m.MapChanges.size(), 1u);
    // at() is used because it doesn't insert a missing year, which the const map would not permit
    // anyway. The size checked before and this lookup together prove that 1950 alone was exported.
    const MapChange& change = m.MapChanges.at(1950);
    EXPECT_EQ(change.cityTexture, "IslesCity");
    EXPECT_EQ(change.branchTexture, "IslesBranch");
    EXPECT_EQ(change.factoryTexture, "IslesFactory");
    EXPECT_EQ(change.blendTexture, "IslesBlend");
    EXPECT_TRUE(change.turnBasedChange);
    EXPECT_TRUE(change.blendBranchAndFactory);
    EXPECT_TRUE(change.regionalMap);
    // Eight values in one comparison, in the order top left, top right, bottom left, bottom right,
    // latitude before longitude. They are halves and quarters, which a float holds exactly, so no
    // tolerance is needed after the way through the file.
    EXPECT_EQ(std::vector<float>({change.tlLat, change.tlLong, change.trLat, change.trLong, change.blLat, change.blLong,
                                  change.brLat, change.brLong}),
              std::vector<float>({10.5f, -11.5f, 12.5f, -13.5f, 14.5f, -15.5f, 16.5f, -20.25f}));
    EXPECT_EQ(m.CityScriptChanges, (std::map<int, std::string>{{1950, "Cities1950.xml"}}));
    ASSERT_EQ(m.AIStartingOptions.size(), 1u);
    EXPECT_EQ(m.AIStartingOptions.begin()->second.number, 5);
    EXPECT_EQ(m.AIStartingOptions.begin()->second.file, "VeltranoWorldRivals.xml");
    // Asserted before the two lookups by index, which would read past the end of a shorter list.
    // More regions than two are allowed, since the walk renames only the first two.
    ASSERT_GE(m.RegionNames.size(), 2u);
    EXPECT_EQ(m.RegionNames[0], "North Isle");
    EXPECT_EQ(m.RegionNames[1], "word1851");
    // The exported map has to bring its scripts along. The first two come from the folders picked
    // above and the third from the file picker for turn events.
    for (const char* f : {"scripts/Cities1950.xml", "scripts/VeltranoWorldRivals.xml", "scripts/TurnEvents.xml"})
        EXPECT_TRUE(QFileInfo::exists(path("maps/Veltrano Isles/") + f)) << f;

    // The material maker: two materials added, one deleted, saved and opened again.
    click(tool, "Button_MapTool_MaterialEditor");
    // The material maker is a window of its own and not a page of the main one, so it is fetched
    // by its pointer instead of through openPage.
    QWidget* maker = window->editorPages().materialMaker;
    ASSERT_TRUE(maker->isVisible());
    // Each pass fills both fields and stores them as one material. The second is deleted below, so
    // the file must hold exactly the first.
    for (const char* name : {"IslesCity", "IslesBranch"}) {
        enter(maker, "Line_MatEditor_MatName", name);
        enter(maker, "Line_MatEditor_TextureFile", QString(name) + ".dds");
        click(maker, "Button_MatEditor_AddEditMat");
    }
    auto* materials = child<QTableWidget>(maker, "Table_MatEditor_Mats");
    clickCell(materials, walk::rowWith(materials, 0, "IslesBranch"), 1);
    click(maker, "Button_MatEditor_DeleteMat");
    pickFile(maker, "Button_MatEditor_SaveMatFile", path("Isles"));
    walk::screenshot(maker, "material_maker");
    ASSERT_TRUE(QFileInfo::exists(path("Isles.material")));
    // A second, fresh window opens the file. Reading it back in the first one would prove little,
    // because the material is still in its table there.
    MaterialMakerWindow reopened;
    pickFile(&reopened, "Button_MatEditor_OpenMatFile", path("Isles.material"));
    auto* reread = child<QTableWidget>(&reopened, "Table_MatEditor_Mats");
    ASSERT_EQ(reread->rowCount(), 1);
    EXPECT_EQ(reread->item(0, 0)->text(), "IslesCity");
    EXPECT_EQ(reread->item(0, 1)->text(), "IslesCity.dds");
}

namespace {

// A saved body design as the studio writes it: the revision, its name and mesh, then the
// rest of its head.
void writeCar(const QString& file, const QString& name) {
    // path() is the folder part of the file name, so the folder is created along with the first
    // design written into it.
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    // In a helper function a fatal assertion returns from the helper alone, not from the test that
    // called it. The test would go on and fail later, when the page lists fewer designs.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // For "Wagon" the head reads "REV 1", "Wagon" and "body_wagon.mesh", one per line. The mesh
    // name is derived from the design's name, which lets the test recognise a design by its mesh
    // after the page has given it another name.
    f.write(("REV 1\n" + name + "\nbody_" + name.toLower() + ".mesh\n").toUtf8());
    // Fills the remaining lines of the head with zeros, so that a reader going through it line by
    // line finds a value in each. No check relies on these values.
    for (int line = 0; line < 14; ++line) f.write("0\n");
}

}  // namespace

// The packaging pages: a premade list built from saved designs on the premade page, a mod
// of a name list, reviews and premades for two maps with per-map rival and turn event
// files, a map and a file taken out again, saved, opened and exported; the game's mod
// reader and its predesigned-car reader take the export. The uploader sends it to the
// workshop folder.
TEST_F(Walk, PackagingPagesSaveEveryKindOfFieldForTheGame) {
    const QString cars = path("cars");
    for (const char* name : {"Roadster", "Tourer", "Wagon"}) writeCar(cars + "/" + name + ".car", name);
    QWidget* premades = openPage("Button_PreMadeVehicleLoader");
    // The designer is entered first, because the button below adds a whole folder at once and the
    // form has to be complete by then.
    enter(premades, "TextBox_Premade_BulkDesigner", "Walk Works");
    pickFile(premades, "Button_Premade_BulkAdd", cars);
    auto* premadeTable = child<QTableWidget>(premades, "List_Premade_IncludeVehicles");
    ASSERT_EQ(premadeTable->rowCount(), 3);
    clickCell(premadeTable, walk::rowWith(premadeTable, 0, "Tourer"), 0);
    const FieldChange tourer[] = {{"TextBox_Premade_Designer", "Walk Studio", nullptr, QVariant()},
                                  {"spinBox_premade_StartYear", 1955, nullptr, QVariant()},
                                  {"spinBox_premade_endYear", 1970, nullptr, QVariant()}};
    enterAll(premades, std::begin(tourer), std::end(tourer));
    click(premades, "Button_Premade_EditSelected");
    // Wagon is taken out of the list that was read from the folder and added again as a single
    // file below, under another name. That covers both ways of adding a design, and the list ends
    // up with Roadster, Tourer and Estate Wagon.
    clickCell(premadeTable, walk::rowWith(premadeTable, 0, "Wagon"), 0);
    click(premades, "Button_Premade_RemoveSelected");
    pickFile(premades, "Button_Premade_GetCarFile", cars + "/Wagon.car");
    enter(premades, "TextBox_Premade_Name", "Estate Wagon");
    click(premades, "Button_Premade_AddNew");
    ASSERT_EQ(premadeTable->rowCount(), 3);
    walk::screenshot(window.get(), "premade_vehicles");
    pickFile(premades, "Button_Premade_SaveList", path("Premades"));

    // Two maps to choose from: the shipped world and one more.
    QDir().mkpath(path("maps/Isles"));
    // A link to the shipped world saves copying it. The link carries the same name, so the map is
    // listed as "VeltranoWorld".
    QFile::link(kMedia + "/Maps/VeltranoWorld", path("maps/VeltranoWorld"));
    // Has to run before the mod's page is used, because the map combos there can only offer what
    // was found in this folder.
    window->modEditor()->listMapFolders(path("maps"));
    QWidget* mod = openPage("Button_ModDataTools");
    // The ticks for name list, reviews and premades come before their files are picked further
    // down, in the same order as for the lists in the next table.
    const FieldChange head[] = {{"lineEdit_ModName", "WalkMod", nullptr, QVariant()},
                                {"lineEdit_Author", "Walk Author", nullptr, QVariant()},
                                {"textBox_Comments", "Names, reviews\nand premades.", nullptr, QVariant()},
                                {"checkbox_NameList", true, nullptr, QVariant()},
                                {"checkbox_Reviews", true, nullptr, QVariant()},
                                {"checkBox_premades", true, nullptr, QVariant()}};
    enterAll(mod, std::begin(head), std::end(head));
    pickFile(mod, "button_SelectNameList", kScripts + "NounList.txt");
    pickFile(mod, "button_SelectReviews", kScripts + "Reviews.xml");
    // The other lists of the game, each ticked and given its shipped file.
    touch(path("src"), "misc.zip");
    touch(path("music"), "drive.ogg");
    // Check box, file button and answer for each list of the same kind. Another list of the game
    // that is chosen this way needs just one row here and its value in the loop over the overrides
    // at the end.
    const std::tuple<const char*, const char*, QString> otherLists[] = {
        {"checkbox_Newspapers", "button_SelectNewspaper", kMedia + "/Text/NewspaperArticles_English.xml"},
        {"checkBox_Artwork_Misc", "button_SelectMiscArtwork", path("src/misc.zip")},
        {"checkBox_RacingSeries", "button_SelectRacingSeries", kScripts + "RacingSeries.xml"},
        {"checkBox_ContractInfo", "button_SelectContractInfo", kScripts + "EngineContracts.xml"},
        {"checkBox_Music", "button_MusicFileSelector", kScripts + "Music.xml"},
        {"checkBox_playerLogo", "button_PlayerLogoFileSelector", kMedia + "/PlayerLogos/PlayerLogos.xml"},
    };
    for (const auto& [check, picker, file] : otherLists) {
        enter(mod, check, true);
        pickFile(mod, picker, file);
    }
    pickFile(mod, "button_MusicFolderSelector", path("music"));
    // Uses the list saved at the start of this test, now with its suffix, together with the folder
    // of the designs it names. The mod needs both: the list refers to the car files.
    pickFile(mod, "button_PremadeFileSelector", path("Premades.xml"));
    pickFile(mod, "button_PremadeFolderSelector", cars);
    for (const char* map : {"VeltranoWorld", "Isles"}) {
        enter(mod, "combo_AddNewMap", map);
        click(mod, "button_AddMap");
    }
    auto* mapList = child<QListWidget>(mod, "list_MapsToMod");
    ASSERT_EQ(mapList->count(), 2);
    // Rivals: ten on the world and all on the isles, the isles' taken out again.
    for (const auto& [map, rivals] : {std::pair<const char*, int>{"VeltranoWorld", 10}, {"Isles", -1}}) {
        enter(mod, "combo_SelectAIMap", map);
        enter(mod, "spinBox_numberOfAI", rivals);
        pickFile(mod, "button_SelectAIFile", kScripts + "VeltranoWorldRivals.xml");
        enter(mod, "lineedit_AIModDescription", QString("Rivals of ") + map);
        click(mod, "button_AddAiMap");
    }
    auto* aiTable = child<QTableWidget>(mod, "table_AIModMaps");
    ASSERT_EQ(aiTable->rowCount(), 2);
    clickCell(aiTable, walk::rowWith(aiTable, 2, "Isles"), 1);
    click(mod, "button_RemoveAIMap");
    EXPECT_EQ(aiTable->rowCount(), 1);
    enter(mod, "combo_TurnEventModMap", "VeltranoWorld");
    pickFile(mod, "button_SelectTurnEventsFile", kScripts + "TurnEvents.xml");
    click(mod, "button_AddTurnEventsMap");
    // Removing the map comes after its rivals entry was removed, so the mod is left with one map
    // and nothing that refers to the other.
    ASSERT_TRUE(walk::clickItem(mapList, "Isles"));
    click(mod, "button_RemoveMap");
    EXPECT_EQ(mapList->count(), 1);
    walk::screenshot(window.get(), "mod_editor");

    // Saved as a project and opened again, then exported.
    dialogs.messages.clear();
    pickFile(mod, "button_SaveMod", path("WalkMod"));
    // Empties the page between saving and opening. Without it the values checked after opening
    // could simply be those still in the form.
    click(mod, "button_NewMod");
    EXPECT_EQ(child<QLineEdit>(mod, "lineEdit_ModName")->text(), QString());
    pickFile(mod, "button_OpenMod", path("WalkMod.xml"));
    EXPECT_EQ(child<QLineEdit>(mod, "lineEdit_ModName")->text(), "WalkMod");
    // The table pointer from before is still good, because the page refills the same widget. One
    // row shows that the per-map rivals were part of the saved project.
    EXPECT_EQ(aiTable->rowCount(), 1);
    dialogs.messages.clear();
    QDir().mkpath(path("mods"));  // the folder dialog answers a folder that is there
    pickFile(mod, "button_ExportMod", path("mods"));
    EXPECT_EQ(dialogs.messages, QStringList{"Export Complete: The Mod has been successfully exported!"});

    ModInfo info;
    // The reader fills the structure passed to it and reports in its result whether the mod is
    // active. The assertion is fatal, since the rest of the test reads that structure.
    ASSERT_TRUE(loadModFile(path("mods/WalkMod").toStdString(), info).active);
    EXPECT_EQ(info.supportedMaps, std::vector<std::string>{"VeltranoWorld"});
    // Each ticked list has to be marked as replaced, to name a file, and to have that file inside
    // the exported folder. The three checks are separate because a list could be marked without
    // its file having been copied.
    for (ModOverride o : {kOverrideNameList, kOverrideNewspaper, kOverrideReviews, kOverrideRacingSeries,
                          kOverrideContractInfo, kOverrideMusic, kOverridePlayerLogos, kOverridePremades,
                          kOverrideArtworkMisc}) {
        EXPECT_TRUE(info.uses(o)) << o;
        EXPECT_FALSE(info.fileNames[o].empty()) << o;
        EXPECT_TRUE(QFileInfo::exists(path("mods/WalkMod/") + QString::fromStdString(info.fileNames[o])))
            << info.fileNames[o];
    }
    // The components were not ticked. This is the counterpart of the loop above and fails if the
    // export marked every list.
    EXPECT_FALSE(info.uses(kOverrideComponents));
    // Copies the chosen map's settings into the members that are read next, so it has to be called
    // before them.
    info.chooseMap("VeltranoWorld");
    ASSERT_EQ(info.chosenMapAIFiles.size(), 1u);
    EXPECT_EQ(info.chosenMapAIFiles.begin()->second.AINumber, 10);
    EXPECT_EQ(info.chosenMapAIFiles.begin()->second.text, "Rivals of VeltranoWorld");
    EXPECT_TRUE(info.chosenMapHasTurnEvents);
    // The premades come from the mod's folder, as the game finds them there.
    QDir().mkpath(path("game/media/Mods"));
    // The whole exported folder is moved into a folder laid out like the game's. The parent is
    // created first, because a rename doesn't create missing folders. From here on the mod is at
    // its new place, and the uploader below uses that path.
    QFile::rename(path("mods/WalkMod"), path("game/media/Mods/WalkMod"));
    FolderResourceSource source;
    source.addFolder("General", path("game/media/Mods/WalkMod").toStdString());
    ContentContext context{source, info, true, "English", [](int id) { return std::to_string(id); },
                           path("game/media").toStdString()};
    ContentLists lists;
    loadPredesignedCars(context, "", lists);
    ASSERT_EQ(lists.predesignedCars.size(), 3u);
    // Points into the list of cars, so the list must not be changed while this map is in use.
    // Looking cars up by name makes the checks independent of the order in which the list was
    // read.
    std::map<std::string, const PredesignedCar*> byName;
    for (const PredesignedCar& c : lists.predesignedCars) byName[c.designName] = &c;
    ASSERT_EQ(byName.count("Tourer"), 1u);
    EXPECT_EQ(std::tie(byName["Tourer"]->author, byName["Tourer"]->startYear, byName["Tourer"]->deathYear),
              std::make_tuple(std::string("Walk Studio"), 1955, 1970));
    ASSERT_EQ(byName.count("Estate Wagon"), 1u);
    // The name comes from the form and the mesh from the design file. Both together prove that the
    // renamed entry still leads to the original design.
    EXPECT_EQ(byName["Estate Wagon"]->baseMesh, "body_wagon.mesh");
    EXPECT_EQ(byName.count("Wagon"), 0u);

    // The uploader: a new item, its texts, the exported folder and a preview, sent.
    QDir().mkpath(path("workshop"));
    SteamWorksUploader* uploader = window->workshopUploader();
    // Hands the uploader a workshop that keeps its items in a local folder, so nothing leaves the
    // machine. This has to happen before the page creates an item. The uploader takes ownership of
    // the object.
    uploader->useWorkshop(std::make_unique<workshop::FolderWorkshop>(path("workshop")));
    QWidget* upload = openPage("pushButton");
    click(upload, "button_CreateANewWorkShopItem");
    // Creating an item is answered later and not by the click itself. This call lets the uploader
    // take in the answer; the id stays at 0 until then.
    uploader->updateSteam();
    ASSERT_NE(uploader->publishedFileId(), 0u);
    enter(upload, "line_WorkshopItemTitle", "Walk Mod");
    enter(upload, "textbox_WorkshopItemDescription", "Names, reviews and premades.");
    touch(path("src"), "preview.png");
    pickFile(upload, "button_WorkshopItem_ContentFolder", path("game/media/Mods/WalkMod"));
    pickFile(upload, "button_WorkshopItem_PreviewImage", path("src/preview.png"));
    walk::screenshot(window.get(), "workshop_uploader");
    dialogs.messages.clear();
    // The submit button also asks for a file name, answered with a path in the temporary folder.
    // As with creating an item, the outcome arrives with the next update call.
    pickFile(upload, "button_SubmitWorkshopItem", path("WalkManifest"));
    uploader->updateSteam();
    // Checked first because last() on an empty list is not allowed. Only the start of the message
    // is compared, which leaves the rest of its wording free to change.
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().startsWith("Success!")) << dialogs.messages.join('\n').toStdString();
    // Opens the folder with a second object that shares nothing with the uploader's but the files.
    // What it returns was therefore written to disk and doesn't come from the uploader's memory.
    const workshop::ItemDetails item = workshop::FolderWorkshop(path("workshop")).details(uploader->publishedFileId());
    EXPECT_EQ(item.title, "Walk Mod");
    EXPECT_EQ(item.description, "Names, reviews and premades.");
    // The walk enters no such value on the page; the uploader adds it by itself for the content
    // folder of a mod.
    EXPECT_EQ(item.metadata, "mod");
}
