// Every editor of the tool walked through its page of the real main window, as an author
// works: the shipped content opened with the page's own buttons, each kind of field
// changed (text box, spin box, table cell, combo, check box, list add and remove), stored
// with the form's own button, saved with the page's save button, and the written file
// read back by the game's own reader. One table of changes per family of editors.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

#include "ModForgeTestKit.h"
#include "app/MapInfo.h"
#include "data/testing/CatalogueFixture.h"
#include "ui/MainWindow.h"

using walk::child;
using walk::click;
using walk::clickCell;
using walk::enter;

namespace {

const QString kMedia = QStringLiteral(VT_CONTENT_MEDIA);
const QString kWorld = kMedia + "/Maps/VeltranoWorld/scripts/";
const QString kScripts = kMedia + "/Scripts/";

// One field of a form: what the author gives it, and what the game reads back from the
// saved file (a text, or a number compared to six figures).
struct FieldChange {
    const char* widget;
    QVariant entered;
    const char* column;
    QVariant stored;
};

class Walk : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        walk::ensureApplication();
        Dialogs::use(&dialogs);
        ASSERT_TRUE(temp.isValid());
        window = std::make_unique<MainWindow>();
        window->show();
    }
    void TearDown() override {
        window.reset();
        Dialogs::use(nullptr);
        CatalogueFixture::TearDown();
    }
    // Opens a page with its main menu button; the page on top afterwards.
    QWidget* openPage(const char* mainMenuButton) {
        click(window.get(), mainMenuButton);
        return window->topPage();
    }
    QString path(const QString& name) const { return temp.filePath(name); }
    // Presses a button whose file dialog is answered with the path.
    void pickFile(QWidget* page, const char* button, const QString& answer) {
        dialogs.answers << answer;
        click(page, button);
        EXPECT_TRUE(dialogs.answers.isEmpty()) << button << " asked for no file";
    }
    // Checks every stored value of the table against the game's row.
    void expectStored(const FieldChange* begin, const FieldChange* end, const std::string& from) {
        for (const FieldChange* f = begin; f != end; ++f) {
            if (!f->column) continue;
            const std::string sql = std::string("SELECT ") + f->column + " " + from;
            if (f->stored.type() == QVariant::Double)
                EXPECT_NEAR(number(sql), f->stored.toDouble(), std::abs(f->stored.toDouble()) * 1e-5) << f->widget;
            else
                EXPECT_EQ(value(sql), f->stored.toString().toStdString()) << f->widget;
        }
    }
    void enterAll(QWidget* page, const FieldChange* begin, const FieldChange* end) {
        for (const FieldChange* f = begin; f != end; ++f) {
            SCOPED_TRACE(f->widget);
            enter(page, f->widget, f->entered);
        }
    }

    walk::ScriptedDialogs dialogs;
    QTemporaryDir temp;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

// The city form and the AI form over the shipped world, stored with their own buttons and
// saved; the game creates its cities and rivals from the two saved files.
TEST_F(Walk, CityAndAIEditorsSaveEveryKindOfFieldForTheGame) {
    QWidget* cities = openPage("Button_CityEditor");
    pickFile(cities, "Button_CE_LoadCityList", kWorld + "Cities1950.xml");
    auto* cityTable = child<QTableWidget>(cities, "Table_CE_CitiesInList");
    ASSERT_EQ(cityTable->rowCount(), 192);

    // City 3 changed field by field, then stored with the form's "Save".
    clickCell(cityTable, 2, 1);
    ASSERT_EQ(child<QLineEdit>(cities, "LineEdit_CE_CityName")->text(), "Philadelphia");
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
    EXPECT_EQ(dialogs.messages.value(0),
              "Overwrite Existing City: Do you wish to overwrite the existing city with this ID?");
    EXPECT_EQ(cityTable->item(2, 1)->text(), "Port Veltrano");

    // The last city removed and a new one added in its place.
    clickCell(cityTable, 191);
    click(cities, "Button_CE_RemoveSelectedCity");
    EXPECT_EQ(cityTable->rowCount(), 191);
    click(cities, "Button_CE_MakeNewCity");
    EXPECT_EQ(child<QSpinBox>(cities, "SpinBox_CE_CityID")->value(), 192);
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
    dialogs.messages.clear();
    pickFile(cities, "Button_CE_SaveCityList", path("Cities"));
    EXPECT_EQ(dialogs.messages, QStringList{"Save Complete: Your Settings Have Been Saved!"});
    ASSERT_TRUE(QFileInfo::exists(path("Cities.xml")));
    walk::screenshot(window.get(), "city_editor");

    // The rivals of the shipped world, their head offices from the saved city script and
    // their logos from a folder of pictures.
    QWidget* rivals = openPage("Button_AIEditor");
    pickFile(rivals, "button_OpenAIList", kScripts + "VeltranoWorldRivals.xml");
    pickFile(rivals, "button_LoadCityScript", path("Cities.xml"));
    QDir().mkpath(path("logos"));
    for (const char* logo : {"crest.dds", "shield.dds"}) QFile(path("logos/") + logo).open(QIODevice::WriteOnly);
    dialogs.answers << path("logos");
    click(rivals, "button_LoadLogoFolder");
    auto* companies = child<QTableWidget>(rivals, "table_AICompanyList");
    ASSERT_EQ(companies->rowCount(), 16);
    clickCell(companies, 3, 1);
    ASSERT_EQ(child<QLineEdit>(rivals, "lineEdit_AIName")->text(), "Oberhaus Fahrzeugwerke");
    const FieldChange rivalFields[] = {
        {"lineEdit_AIName", "Oberhaus Werke", "COMPANY_NAME", "Oberhaus Werke"},
        {"combo_OwnerList", "Brightwater Motor Company", "OWNER_ID", "1"},
        {"combo_CityList", "Port Veltrano, Brazil", "HQ_ID", "3"},
        {"spin_FoundingYear", 1905, "FOUNDED", "1905"},
        {"spin_DeathYear", 2030, "DEATH", "2030"},
        {"combo_LogoList", "shield.dds", "LOGO", "shield.dds"},
        {"line_ExistingLoans", "250000", "LOANS", "250000"},
        {"combo_CreditRating", "AA", "CREDIT", "8"},
        {"spin_ManuSkills", 72, "SKILL_MANUFACTORING", 72.0},
        {"spin_DealershipSkills", 41, "SKILL_DEALER", 41.0},
        {"spin_EngineDesignSkills", 81, "DESIGN_ENGINE", 81.0},
        {"spin_SafetyDesignSkills", 64, "DESIGN_SAFETY", 64.0},
        {"spin_RacingImage", 33, "IMAGE_RACING", 33.0},
        {"check_GenericDesign", true, "(SELECT GenericDesigner FROM AIData WHERE CompID = 4)", "1"},
        {"spin_LuxuryBehave", 0.85, "(SELECT Rating_Luxury FROM AIData WHERE CompID = 4)", 0.85},
        {"spin_PriceAggression", 0.45, "(SELECT PriceAggression FROM AIData WHERE CompID = 4)", 0.45},
        {"spiner_ImportDesign", 2.5, "(SELECT ImportDesigns FROM AIData WHERE CompID = 4)", 2.5},
    };
    enterAll(rivals, std::begin(rivalFields), std::end(rivalFields));
    dialogs.messages.clear();
    click(rivals, "button_SaveAINode");
    EXPECT_EQ(dialogs.messages, QStringList{}) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(companies->item(3, 1)->text(), "Oberhaus Werke");

    // A new company added after the last; the company before it removed, so the new one
    // moves down to its place.
    click(rivals, "button_NewAICompany");
    EXPECT_EQ(child<QLabel>(rivals, "Label_AIID")->text(), "17");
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
    MapInfo map;
    map.CityScriptChanges[-1] = "Cities.xml";  // the script as it stands, not grown to a start year
    map.AIStartingOptions["Rivals"].file = "Rivals.xml";
    map.AIStartingOptions["Rivals"].number = -1;
    services->selectMap(&map);
    exec("DROP TABLE IF EXISTS CitiesInfo");
    ASSERT_TRUE(gd->parseCityDB(-1, -1)) << (log.empty() ? "" : log.back());
    EXPECT_EQ(value("SELECT COUNT(*) FROM CitiesInfo"), "192");
    expectStored(std::begin(cityFields), std::end(cityFields), "FROM CitiesInfo WHERE City_ID = 3");
    expectStored(std::begin(newCity), std::end(newCity), "FROM CitiesInfo WHERE City_ID = 192");
    EXPECT_EQ(value("SELECT City_NAME FROM CitiesInfo WHERE City_ID = 4"), "Detroit");
    ASSERT_TRUE(gd->parseAIDb("Rivals", "Player Motors")) << (log.empty() ? "" : log.back());
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE ID != 0"), "16");
    expectStored(std::begin(rivalFields), std::end(rivalFields), "FROM CompanyList WHERE ID = 4");
    expectStored(std::begin(newRival), std::end(newRival), "FROM CompanyList WHERE ID = 16");
    EXPECT_EQ(value("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = '" + removed.toStdString() + "'"), "0");
    services->selectMap(nullptr);
}
