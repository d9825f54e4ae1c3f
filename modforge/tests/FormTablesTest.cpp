// The forms of the main window, the map data tool and the components editor held to their
// widget tables: object names, captions, grid cells, slots bound by name, the translation
// context of every caption, and the table and form details the tabs' steps rest on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <iterator>
#include <set>
#include <tuple>

#include "ModForgeTestKit.h"
#include "model/MapProject.h"
#include "ui/ComponentsEditor.h"
#include "ui/MainWindow.h"
#include "ui/MapDataTool.h"
#include "ui/MaterialMakerWindow.h"

namespace {

// Answers file dialogs from a queue (cancelled when it is empty) and keeps one log of the
// dialogs asked ("ask: caption") and the messages shown ("title: text"), in order.
struct LoggedDialogs : Dialogs {
    // Answers are taken from the front, so a test queues them in the order the dialogs will open.
    // An answer nobody takes stays queued for the next file dialog, and the log keeps growing
    // until a test clears it.
    QStringList answers, log;
    // The caption is logged before the queue is looked at, so a cancelled dialog leaves its "ask:"
    // entry too. The null string given for an empty queue is also what Qt's own file dialogs
    // return on a cancel.
    QString next(const QString& caption) {
        log << QStringLiteral("ask: ") + caption;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    // The two file dialogs drop their last argument and the parent, so a test can check the
    // caption and the order of the dialogs but nothing else about the call.
    QString openFile(QWidget*, const QString& caption, const QString&) override { return next(caption); }
    QString saveFile(QWidget*, const QString& caption, const QString&) override { return next(caption); }
    QString folder(QWidget*, const QString& caption) override { return next(caption); }
    // Errors, information and warnings are logged in one shape, so the log tells them apart by
    // their title alone, as in "Error: Can not write to ...".
    void critical(QWidget*, const QString& t, const QString& s) override { log << t + ": " + s; }
    void information(QWidget*, const QString& t, const QString& s) override { log << t + ": " + s; }
    void warning(QWidget*, const QString& t, const QString& s) override { log << t + ": " + s; }
    // A question is logged like a message and answered with yes, so code that asks before going on
    // does go on.
    bool ask(QWidget*, const QString& t, const QString& s) override {
        log << t + ": " + s;
        return true;
    }
};

// GoogleTest builds a new fixture object for each test, so the queue, the log and the temporary
// folder start empty every time.
class FormTables : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt widgets can't be built without an application object, so this comes before anything a
        // test body creates.
        walk::ensureApplication();
        Dialogs::use(&dialogs);
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
        // that could not be made. TearDown still runs.
        ASSERT_TRUE(temp.isValid());
    }
    // The dialogs object is a member and dies with the fixture, so its pointer is withdrawn here
    // while the object is still alive.
    void TearDown() override { Dialogs::use(nullptr); }
    LoggedDialogs dialogs;
    QTemporaryDir temp;
};

// The names of the slots a class declares itself, in the order of its meta-object.
QStringList ownSlots(const QMetaObject& meta) {
    QStringList names;
    // Starting at methodOffset leaves out what the base classes declare, such as the close slot of
    // QWidget. The type check then drops signals and plain invokable methods, which share the same
    // index range.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Slot) names << QString::fromLatin1(meta.method(i).name());
    return names;
}

// The row and column of the grid cell whose item is, or holds, `w`; {-1, -1} when none.
std::pair<int, int> cellOf(QGridLayout* grid, QWidget* w) {
    // A std::function is used because the lambda calls itself to go down through nested layouts.
    // It follows layouts and does not enter widgets, so something inside a group box or a tab page
    // is not found through the cell holding that box.
    std::function<bool(QLayout*)> holds = [&](QLayout* l) {
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem* item = l->itemAt(i);
            if (item->widget() == w || (item->layout() && holds(item->layout()))) return true;
        }
        return false;
    };
    // The outer loop goes over the grid's own items, so a spin box inside a row layout is reported
    // at the cell of that row layout. The widget passed in must exist: layout and spacer items
    // return null from widget() and would match a null pointer.
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem* item = grid->itemAt(i);
        if (item->widget() == w || (item->layout() && holds(item->layout()))) {
            int row, column, rowSpan, columnSpan;
            // For an item that spans several cells this gives the top left one; the spans are read
            // because the call requires them and are then dropped.
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            return {row, column};
        }
    }
    // No grid cell has a negative index, so a widget that is not in the grid fails any comparison
    // with a real cell instead of passing for row 0.
    return {-1, -1};
}

// Marks every caption with its context, so a test sees which texts were translated and where.
class ContextMarker : public QTranslator {
public:
    // The disambiguation and the plural number are ignored, so "Steam Workshop" looked up by
    // MainWindow becomes "MainWindow|Steam Workshop". A text set without a lookup has no context
    // and no bar, which is how the two kinds are told apart.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        return QStringLiteral("%1|%2").arg(QLatin1String(context), QString::fromUtf8(source));
    }
    // No translation file is loaded, so the base class would report itself as empty; the override
    // says that there are texts to give.
    bool isEmpty() const override { return false; }
};

}  // namespace

// The main menu's buttons stand in their cells with their captions, heights and icons, and
// each page button is a slot of the window named after it that raises its page.
TEST_F(FormTables, MainMenuButtonsStandInTheirCellsAndRaiseTheirPagesBySlot) {
    MainWindow window;
    window.show();
    const EditorPages& pages = window.editorPages();
    // The search goes through all descendants of the menu page, because the button grid lies on a
    // container widget inside the page and is not the page's own layout.
    auto* grid = pages.mainMenu->findChild<QGridLayout*>(QStringLiteral("gridLayout"));
    ASSERT_TRUE(grid);
    // One row holds all that is expected of a button. Button_CityEditor, for instance, must stand
    // in row 2, column 0, be at least 50 high, carry a 16 by 16 icon and raise the city editor's
    // page.
    const struct {
        const char *name, *caption;
        int row, column, minHeight, iconSize;  // icon size 0: no icon
        QWidget* page;                          // null: the button leads outside the program
    } buttons[] = {
        {"Button_MapDataTools", "Map Data Tools", 0, 0, 75, 64, pages.mapDataTool},
        {"Button_ModDataTools", "Mod Data Tools", 0, 2, 75, 64, pages.modDataTool},
        {"Button_ScenarioDataTools", "Scenario Data Tools", 0, 4, 75, 64, nullptr},
        {"Button_CityEditor", "City Editor", 2, 0, 50, 16, pages.cityEditor},
        {"Button_ComponentEditor", "Components Editor", 2, 2, 50, 16, pages.componentsEditor},
        {"Button_LogoEditor", "Player Logo Editor", 2, 4, 50, 16, pages.playerLogoEditor},
        {"Button_TurnEventsEditor", "Turn Events Editor", 3, 0, 50, 16, pages.turnEventEditor},
        {"Button_NewsPaperEditor", "Newspaper Article Editor", 3, 2, 50, 16, pages.newsArticles},
        {"Button_MusicEditor", "Music Editor", 3, 4, 50, 16, pages.musicEditor},
        {"Button_AIEditor", "AI Editor", 5, 0, 50, 16, pages.aiEditor},
        {"Button_MagazineEditor", "Magazine Review Editor", 5, 2, 50, 16, pages.reviews},
        {"Button_PreMadeVehicleLoader", "Premade Vehicle Loader", 5, 4, 50, 16, pages.preMadeVehicle},
        {"Button_Racing", "Racing Series Editor", 6, 0, 50, 16, pages.racingSeriesEditor},
        {"Button_DYKEditor", "Did You Know Editor", 6, 2, 50, 16, pages.didYouKnow},
        {"Button_LocalizationEditor", "Localization Editor", 6, 4, 50, 16, nullptr},
        {"button_ContractEditor", "Contract Information Editor", 7, 0, 50, 0, pages.contractsInfo},
        {"button_NameListEditor", "Name List Editor", 7, 2, 50, 0, pages.nameListTool},
        {"button_ddsConverter", "Dexel DDS Texture Maker", 7, 4, 50, 0, nullptr},
        {"pushButton", "Steam Workshop", 8, 0, 50, 0, pages.steamworks},
    };
    // The names are read from the static meta-object, so they are the slots MainWindow declares
    // and not those it inherits from QMainWindow.
    const QStringList slotNames = ownSlots(MainWindow::staticMetaObject);
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = pages.mainMenu->findChild<QPushButton*>(QLatin1String(b.name));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), b.caption);
        // The cell is compared as a pair. A button missing from this grid gives {-1, -1} and fails
        // here even though it was found by name on the page.
        EXPECT_EQ(cellOf(grid, button), std::make_pair(b.row, b.column));
        EXPECT_EQ(button->minimumHeight(), b.minHeight);
        // This works both ways: button_ContractEditor has size 0 and must have no icon, while a
        // row with 16 or 64 must have one, whose size is then checked.
        EXPECT_EQ(button->icon().isNull(), b.iconSize == 0);
        if (b.iconSize) { EXPECT_EQ(button->iconSize(), QSize(b.iconSize, b.iconSize)); }
        // A widget without a font of its own takes its parent's, so equal point sizes show that
        // the button inherits the page's font.
        EXPECT_EQ(button->font().pointSize(), pages.mainMenu->font().pointSize()) << "the form sets no font";
        // Button_CityEditor gives on_Button_CityEditor_clicked, the pattern by which Qt's
        // connectSlotsByName joins a signal to a slot. Renaming the widget or the slot alone
        // breaks that link without a compile error, so the name is looked up in the meta-object.
        const QString slot = QStringLiteral("on_%1_clicked").arg(QLatin1String(b.name));
        ASSERT_TRUE(slotNames.contains(slot)) << slot.toStdString();
        // For a button that leads outside the program the test stops at the slot's existence and
        // does not call it, since there is no page to compare.
        if (!b.page) continue;
        // The menu goes back on top before each call. Without this a page left there by an earlier
        // row could satisfy the check although the slot did nothing.
        pages.mainMenu->raise();
        // Calling the slot by its name goes through the meta-object, so its access level does not
        // matter, and the call returns false when no such method exists.
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, slot.toLatin1().constData()));
        EXPECT_EQ(window.topPage(), b.page);
    }

    // Only the city editor's page lies in the central widget's layout; every page and every
    // editor follows the window's size, the menu's button grid keeps its own.
    auto* central = window.centralWidget()->findChild<QGridLayout*>(QStringLiteral("gridLayout_2"));
    ASSERT_TRUE(central);
    // A count of 1 shows that the layout manages a single item. The other pages lie over one
    // another as plain children, so their size has to come from somewhere other than this layout.
    EXPECT_EQ(central->count(), 1);
    EXPECT_EQ(central->itemAtPosition(0, 0)->widget(), pages.cityEditor);
    EXPECT_EQ(central->spacing(), 0);
    // The new size differs in both directions from the 1280 by 720 used further down, so a page
    // that kept an old size shows up in the checks.
    window.resize(1500, 880);
    // Resize and layout events may still be waiting in the queue; the sizes below are read after
    // they have been delivered.
    QCoreApplication::processEvents();
    int editors = 0;
    // The search stops at direct children, so it finds the pages themselves and not the widgets
    // inside them. The inner loop does the same one level down and finds the editor that fills a
    // page.
    for (QWidget* page : window.centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(page->objectName().toStdString());
        EXPECT_EQ(page->size(), QSize(1500, 880));
        // The menu page must match the window's size like the others, but its children are left
        // out because its button grid has a fixed size of its own.
        if (page == pages.mainMenu) continue;
        for (QWidget* editor : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            EXPECT_EQ(editor->size(), QSize(1500, 880)) << editor->metaObject()->className();
            ++editors;
        }
    }
    // This is the sum over all pages. It also guards the loop itself: if the searches found
    // nothing, no size would be compared, and the total would be 0 instead of 17.
    EXPECT_EQ(editors, 17);
    // The window is 1500 by 880 at this point, so the unchanged 1261 by 671 shows that the
    // container did not follow it.
    EXPECT_EQ(pages.mainMenu->findChild<QWidget*>(QStringLiteral("gridLayoutWidget"))->size(), QSize(1261, 671));
    // The map tool's widest panel at the window's first size.
    window.resize(1280, 720);
    // This click goes through the button itself, where the loop above called the slots by name, so
    // it also needs the button to be connected.
    walk::click(pages.mainMenu, "Button_MapDataTools");
    walk::click(pages.mapDataTool, "Button_MapTools_EditMapLoadingYears");
    walk::screenshot(&window, "map_art_panel_in_window");
}

// Every caption of the forms is looked up under its window's context; the two captions of
// the map type switch are set as written.
TEST_F(FormTables, FormTextsAreLookedUpUnderTheirWindowsContext) {
    ContextMarker marker;
    // The marker is installed before the window exists, so lookups made while the forms are being
    // built already pass through it.
    QCoreApplication::installTranslator(&marker);
    MainWindow window;
    const EditorPages& pages = window.editorPages();
    // The lambda reads a caption from whichever kind of widget bears the name. A qobject_cast of
    // null gives null, so an absent widget falls through all three tests and yields "<missing>",
    // while one of another kind yields "<not a caption>"; both then show up in the failed
    // comparison.
    auto text = [](QWidget* owner, const char* name) -> QString {
        QWidget* w = owner->findChild<QWidget*>(QLatin1String(name));
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
        return w ? QStringLiteral("<not a caption>") : QStringLiteral("<missing>");
    };
    auto* components = window.componentsEditor();
    auto* tabs = components->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    // The part before the bar is the context and the rest is the source text, so
    // "MaterialMakerWindow|MainWindow" means a title whose source text is "MainWindow". "Material
    // Name:" has no bar because it did not go through a lookup. The pairs hold the strings
    // themselves, read while the marker is installed.
    const std::pair<QString, QString> seen[] = {
        {window.windowTitle(), "MainWindow|Veltrano ModForge"},
        {text(pages.mainMenu, "Button_MapDataTools"), "MainWindow|Map Data Tools"},
        {text(pages.mainMenu, "pushButton"), "MainWindow|Steam Workshop"},
        {pages.materialMaker->windowTitle(), "MaterialMakerWindow|MainWindow"},
        {text(pages.materialMaker, "label_4"), "MaterialMakerWindow|Current File:"},
        {text(pages.materialMaker, "Button_MatEditor_AddEditMat"), "MaterialMakerWindow|Add/Edit Material"},
        {window.mapDataTool()->windowTitle(), "MapDataTool|Map Data Tools"},
        {text(pages.mapDataTool, "label_10"), "MapDataTool|City Scipts Folder:"},
        {text(pages.mapDataTool, "Group_Regions_Rename_Change"), "MapDataTool|Rename Regions"},
        {text(pages.mapDataTool, "label_MapChanger_MapFileName"), "Material Name:"},
        {components->windowTitle(), "ComponentsEditor|Form"},
        {text(components, "label_164"), "ComponentsEditor|Picture Folder:"},
        {text(components, "button_frame_add"), "ComponentsEditor|Add Frame"},
        {text(components, "checkBox_accessory_decal"), "ComponentsEditor|Decal"},
        {tabs->tabText(0), "ComponentsEditor|Frames"},
        {tabs->tabText(13), "ComponentsEditor|AI Pop"},
    };
    // Removing a translator sends a language change to the application. The captions were already
    // copied, so whatever the window does in response can't alter the values compared below.
    QCoreApplication::removeTranslator(&marker);
    for (const auto& [shown, expected] : seen) EXPECT_EQ(shown, expected);
}

// The map data tool's form row by row (label, caption, alignment, field or row layout), the
// side panels' named widgets and layouts, and its slots in the order of its meta-object.
TEST_F(FormTables, MapDataToolFormNamesEveryRowPanelAndSlot) {
    // The pages are declared before the tool that is given them, so they are destroyed after it.
    EditorPages pages;
    MapDataTool tool(pages, nullptr);
    auto* form = tool.findChild<QFormLayout*>(QStringLiteral("formLayout"));
    ASSERT_TRUE(form);
    // The order of this table is the order of the form's rows, because the loop uses one index for
    // both. A row added to or moved in the form needs the same change here.
    const struct {
        const char *label, *caption;
        bool right;
        const char* field;  // a widget, or the row layout holding the field and its finder
    } rows[] = {
        {"label", "Map Name:", true, "LineEdit_MapTools_MapName"},
        {"label_2", "Map Version:", true, "SpinBox_MapTools_MapVersionNumber"},
        {"label_3", "Author Name:", true, "LineEdit_MapTools_Author"},
        {"label_4", "Author Link:", true, "LineEdit_MapTools_AuthorLink"},
        {"label_25", "Map Description: ", false, "TextEdit_MapTools_MapDescription"},
        {"label_27", "Map Picture:", false, "horizontalLayout_15"},
        {"label_5", "Map Type:", true, "horizontalLayout_2"},
        {"label_30", "Region Names:", false, "button_edit_region_names"},
        {"label_29", " Low Definition Texture:", false, "CheckBox_SupportsLowDefinitionTextures"},
        {"label_6", "Map Art Zip Location:", true, "horizontalLayout_3"},
        {"label_9", "Map Art Loading:", true, "Button_MapTools_EditMapLoadingYears"},
        {"label_10", "City Scipts Folder:", true, "horizontalLayout_5"},
        {"label_16", "City Art Zip File:", true, "horizontalLayout_8"},
        {"label_11", "City Script Loading:", true, "Button_MapTools_EditCityLoadingYears"},
        {"label_26", "Flag Zip File:", false, "horizontalLayout_16"},
        {"label_17", "Turn Events XML File:", true, "horizontalLayout_9"},
        {"label_18", "Newspaper Zip File:", true, "horizontalLayout_10"},
        {"label_12", "AI Script Folder:", true, "horizontalLayout_6"},
        {"label_13", "AI Logo Zip File:", true, "horizontalLayout_11"},
        {"label_19", "AI Starting Options:", true, "Button_MapTools_EditStartingAIFiles"},
        {"label_23", "Factory Size Adjust:", false, "SpinBox_MapTools_FactorySizeAdjust"},
        {"label_24", "Branch Dealer Adjust", false, "SpinBox_MapTools_BranchDealerAdjust"},
    };
    // This has to be a fatal check: the loop runs to the form's row count and indexes the table
    // with it, so a form longer than the 22 rows would read past the array's end.
    ASSERT_EQ(form->rowCount(), int(std::size(rows)));
    for (int r = 0; r < form->rowCount(); ++r) {
        SCOPED_TRACE(rows[r].label);
        auto* label = qobject_cast<QLabel*>(form->itemAt(r, QFormLayout::LabelRole)->widget());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->objectName(), rows[r].label);
        // Captions are compared character by character, so the space at the start of " Low
        // Definition Texture:" and the one at the end of "Map Description: " count.
        EXPECT_EQ(label->text(), rows[r].caption);
        // A true in the table asks for exactly right and vertically centred. A false merely rules
        // out that pair and does not say which other alignment the label has.
        EXPECT_EQ(label->alignment() == (Qt::AlignRight | Qt::AlignVCenter), rows[r].right);
        QLayoutItem* field = form->itemAt(r, QFormLayout::FieldRole);
        // A field cell holds either a widget or a nested layout, and the item returns null for the
        // kind it is not. The first row thus gives the name of a line edit, and the "Map Picture:"
        // row gives horizontalLayout_15.
        const QString name = field->widget() ? field->widget()->objectName() : field->layout()->objectName();
        EXPECT_EQ(name, rows[r].field);
    }
    // The panels' labels and row layouts carry the form's names.
    for (const char* name :
         {"DotCityCityTexture_Label", "DotCityBranchTexture_Label", "DotCityFactoryexture_Label", "label_8", "label_7",
          "label_31", "label_36", "label_15", "label_14", "label_20", "label_22", "label_28", "label_21"})
        EXPECT_TRUE(tool.findChild<QLabel*>(QLatin1String(name))) << name;
    // Nested layouts are children of the layout around them, so findChild reaches them at any
    // depth; the check says that they exist and not where they stand.
    for (const char* name : {"verticalLayout_7", "verticalLayout", "horizontalLayout_17", "horizontalLayout_13",
                             "horizontalLayout_14", "horizontalLayout_22", "horizontalLayout_4", "horizontalLayout_19",
                             "horizontalLayout_20", "horizontalLayout_21", "verticalLayout_6", "formLayout_RenameChange",
                             "horizontalLayout_23", "horizontalLayout_28", "verticalLayout_3", "horizontalLayout_7",
                             "verticalLayout_5", "verticalLayout_2", "horizontalLayout_12", "horizontalLayout_18",
                             "verticalLayout_4", "horizontalLayout", "gridLayout"})
        EXPECT_TRUE(tool.findChild<QLayout*>(QLatin1String(name))) << name;
    auto* aiRow = tool.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_12"));
    // indexOf returns -1 for a widget that is not in the layout, so 0 shows both that the label
    // belongs to this row and that it comes first.
    EXPECT_EQ(aiRow->indexOf(tool.findChild<QWidget*>(QStringLiteral("label_20"))), 0);
    EXPECT_TRUE(tool.findChild<QGroupBox*>(QStringLiteral("Group_Regions_Rename_Change"))->autoFillBackground());
    EXPECT_EQ(tool.findChild<QToolButton*>(QStringLiteral("Button_MapTools_AddMapArtworkToLoader"))->toolButtonStyle(),
              Qt::ToolButtonTextOnly);
    // An arrow is also what a widget shows when no cursor was set, so this check can't tell the
    // two cases apart. The attribute tested next is set when a widget is given a cursor of its
    // own.
    EXPECT_EQ(tool.findChild<QToolButton*>(QStringLiteral("Button_MapTools_AddCityScriptYearLoader"))->cursor().shape(),
              Qt::ArrowCursor);
    EXPECT_TRUE(tool.findChild<QToolButton*>(QStringLiteral("Button_MapTools_AddCityScriptYearLoader"))
                    ->testAttribute(Qt::WA_SetCursor));
    // The corner boxes keep the plain step of a real box.
    EXPECT_EQ(tool.findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_RegionalCoords_TL_Lat"))->singleStep(), 1.0);
    tool.resize(1280, 720);
    tool.show();
    walk::click(&tool, "Button_MapTools_EditMapLoadingYears");
    walk::screenshot(&tool, "map_art_panel");
    walk::click(&tool, "button_edit_region_names");
    walk::screenshot(&tool, "city_script_panel");

    // The order matters here, unlike in the components editor's test, which compares sets.
    const QStringList order = {"on_Button_MapTools_ReturnToMain_clicked",
                               "on_Button_MapTool_CityEditor_clicked",
                               "on_Button_MapTool_AIEditor_clicked",
                               "on_Button_MapTool_TurnEventsEditor_clicked",
                               "on_Radio_MapTools_DotCity_toggled",
                               "on_ToolButton_MapTools_MapArtZipLocationFinder_clicked",
                               "on_ToolButton_MapTools_CityScriptFolderFinder_clicked",
                               "on_Button_MapTools_CityArtZipLocationFinder_clicked",
                               "on_Button_MapTools_TurnEventsXMLFileLocationFinder_clicked",
                               "on_Button_MapTools_NewspaperZipFileLocationFinder_clicked",
                               "on_Button_MapTools_AIScriptFolderFinder_clicked",
                               "on_Button_MapTools_AiLogoZipLocationFinder_clicked",
                               "on_Button_MapTools_AddMapArtworkToLoader_clicked",
                               "on_Button_MapTools_RemoveMapArtworkToLoader_clicked",
                               "on_Table_MapTools_MapArtLoadingYears_cellClicked",
                               "on_Button_MapTools_AddCityScriptYearLoader_clicked",
                               "on_Button_MapTools_RemoveCityScriptYearLoader_clicked",
                               "on_Table_MapTools_CityScriptLoadingYears_cellClicked",
                               "on_Button_MapTools_AddStartingAINumbersAndFile_clicked",
                               "on_Button_MapTools_RemoveStartingAINumberAndFile_clicked",
                               "on_Table_MapTools_StartingAINumbersAndFiles_cellClicked",
                               "on_Button_MapData_Save_clicked",
                               "on_Button_MapData_Open_clicked",
                               "on_Button_MapTools_MapPictureFinder_clicked",
                               "on_Button_MapData_Export_clicked",
                               "on_Button_MapTools_FlagZipFileFinder_clicked",
                               "on_Button_MapTool_MaterialEditor_clicked"};
    // Only the first 27 slots are compared. New slots may follow them, but one inserted among them
    // or moved shifts the rest and fails the test.
    EXPECT_EQ(ownSlots(MapDataTool::staticMetaObject).mid(0, order.size()), order);
}

// Each "..." button is its own slot: the dialog's answer fills the field, a cancel keeps it.
TEST_F(FormTables, MapDataToolFindersFillTheirFieldsFromTheirDialogs) {
    EditorPages pages;
    MapDataTool tool(pages, nullptr);
    // Each row joins a button, the field it fills and the caption its dialog must show.
    const struct {
        const char *button, *field, *caption;
    } finders[] = {
        {"Button_MapTools_MapPictureFinder", "LineEdit_MapTools_MapPicture", "Open Map Picture DDS File"},
        {"ToolButton_MapTools_MapArtZipLocationFinder", "LineEdit_MapTools_MapArtZipLocation", "Open Map Art Zip File"},
        {"ToolButton_MapTools_CityScriptFolderFinder", "LineEdit_MapTools_CityScriptFolder", "Select City Script Folder"},
        {"Button_MapTools_CityArtZipLocationFinder", "LineEdit_MapTools_CityArtZipLocation", "Open City Art Zip File"},
        {"Button_MapTools_FlagZipFileFinder", "lineEdit_MapTools_FlagZipFile", "Open Flag Art Zip File"},
        {"Button_MapTools_TurnEventsXMLFileLocationFinder", "LineEdit_MapTools_TurnEventsXMLFileLocation",
         "Open Turn Events File"},
        {"Button_MapTools_NewspaperZipFileLocationFinder", "LineEdit_MapTools_NewspaperZipFileLocation",
         "Open Newspaper Art Zip File"},
        {"Button_MapTools_AIScriptFolderFinder", "LineEdit_MapTools_AIScriptFolder", "Select AI Script Folder"},
        {"Button_MapTools_AiLogoZipLocationFinder", "LineEdit_MapTools_AiLogoZipLocation", "Open AI Logo Art Zip File"},
    };
    for (const auto& f : finders) {
        SCOPED_TRACE(f.button);
        const QByteArray slot = QByteArray("on_") + f.button + "_clicked";
        // One answer is queued for two calls of the slot, so the second call finds the queue empty
        // and counts as cancelled. The button's name in the path makes the answer different for
        // each row.
        dialogs.answers = QStringList{QStringLiteral("/chosen/") + f.button};
        // The cancelled call of the row before left its own "ask:" entry, which would break the
        // exact comparison below.
        dialogs.log.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(&tool, slot.constData()));
        // The whole log is compared, so the slot must open exactly one dialog and show no message.
        // This has to come before the second call, which adds another entry.
        EXPECT_EQ(dialogs.log, QStringList{QStringLiteral("ask: ") + f.caption});
        auto* field = tool.findChild<QLineEdit*>(QLatin1String(f.field));
        EXPECT_EQ(field->text(), QStringLiteral("/chosen/") + f.button);
        ASSERT_TRUE(QMetaObject::invokeMethod(&tool, slot.constData()));  // cancelled
        // The cancelled dialog returned an empty string, and the slot must not write that over the
        // path chosen before.
        EXPECT_EQ(field->text(), QStringLiteral("/chosen/") + f.button);
    }
}

// Typing into a loading-years table changes only the shown cell: the list keeps its entry,
// the next refresh shows the stored text, and a click looks up what was typed.
TEST_F(FormTables, MapToolTableCellsTakeTypingWithoutChangingTheirList) {
    EditorPages pages;
    MapDataTool tool(pages, nullptr);
    auto* year = tool.findChild<QSpinBox*>(QStringLiteral("SpinBox_MapTools_MapArtworkLoadingYear"));
    auto* file = tool.findChild<QLineEdit*>(QStringLiteral("LineEdit_MapTools_MapArtworkLoaderFileName"));
    auto* table = tool.findChild<QTableWidget*>(QStringLiteral("Table_MapTools_MapArtLoadingYears"));
    // The lambda takes the route of an author: it fills the year and the file name and clicks the
    // Add button, so the list and the table change through the tool's own code.
    auto add = [&](int y, const char* f) {
        year->setValue(y);
        file->setText(QLatin1String(f));
        tool.findChild<QToolButton*>(QStringLiteral("Button_MapTools_AddMapArtworkToLoader"))->click();
    };
    add(1900, "World1900");
    // The edit trigger shows that an author can open a cell by double click; the setText calls
    // that follow take the place of the typing itself.
    EXPECT_TRUE(table->editTriggers() & QAbstractItemView::DoubleClicked);
    table->item(0, 1)->setText(QStringLiteral("typed"));
    table->item(0, 0)->setText(QStringLiteral("1950"));
    // The list is still keyed by 1900 and holds the old file name, although the row now shows 1950
    // and "typed".
    EXPECT_EQ(tool.project().mapArtChanges.value(1900).mapFile, "World1900");
    // The field still holds "World1900" from the add. It is emptied so that a wrong lookup, which
    // would put that name back, can be seen.
    file->clear();
    // Emitting the signal runs the connected slot before the next line. The click is on column 1,
    // yet the entry is looked up by the year shown in column 0 of that row.
    emit table->cellClicked(0, 1);  // 1950 is not in the list: nothing is loaded
    EXPECT_EQ(file->text(), "");
    // Adding a second entry makes the tool fill the table again from its list, which is why row 0
    // shows 1900 and "World1900" once more and the typed texts are gone.
    add(1910, "World1910");
    EXPECT_EQ(table->item(0, 0)->text(), "1900");
    EXPECT_EQ(table->item(0, 1)->text(), "World1900");
}

// The components editor's top bar and tab list stand in their cells, and every operation
// of the form is a slot named after its widget and signal.
TEST_F(FormTables, ComponentsEditorTopBarTabsAndSlotsFollowTheForm) {
    EditorPages pages;
    ComponentsEditor editor(pages, nullptr);
    EXPECT_EQ(editor.windowTitle(), "Form");
    EXPECT_EQ(editor.size(), QSize(1280, 763));
    // This is the editor's outermost layout. The cast gives null if it is another kind of layout,
    // and the check after it ends the test before the grid is used.
    auto* grid = qobject_cast<QGridLayout*>(editor.layout());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->objectName(), "gridLayout");
    // Unlike cellOf, this finds a layout by its object name, looks at the grid's direct items
    // alone and also returns the column span.
    auto cellOfLayout = [&](const char* name) {
        for (int i = 0; i < grid->count(); ++i)
            if (grid->itemAt(i)->layout() && grid->itemAt(i)->layout()->objectName() == QLatin1String(name)) {
                int row, column, rowSpan, columnSpan;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                return std::make_tuple(row, column, columnSpan);
            }
        // A span of 0 can't occur for a real item, so a missing layout is never equal to an
        // expected cell.
        return std::make_tuple(-1, -1, 0);
    };
    EXPECT_EQ(cellOfLayout("horizontalLayout"), std::make_tuple(0, 0, 1));
    EXPECT_EQ(cellOfLayout("verticalLayout"), std::make_tuple(0, 1, 1));
    EXPECT_EQ(cellOfLayout("horizontalLayout_56"), std::make_tuple(1, 0, 1));
    auto* tabs = editor.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    EXPECT_EQ(cellOf(grid, tabs), std::make_pair(3, 0));
    // The top bar's widgets, left to right.
    auto* bar = editor.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_56"));
    QStringList barNames;
    // Spacers and nested layouts return null from widget() and are skipped, so the list compares
    // the widgets' order and not the gaps between them.
    for (int i = 0; i < bar->count(); ++i)
        if (QWidget* w = bar->itemAt(i)->widget()) barNames << w->objectName();
    EXPECT_EQ(barNames, (QStringList{"label_164", "label_folder_picture", "button_select_folder_picture", "label_165",
                                     "label_localization_filename", "button_select_localizationFile", "label_200",
                                     "label_savename_components", "label_202", "label_savename_aipop"}));
    QStringList pagesAndTitles;
    // The object name and the title are joined, so a page moved without its title, or a title
    // without its page, fails. The names jump from tab_10 to tab_12, so a page's number is not its
    // index: tab_12 stands at index 10.
    for (int i = 0; i < tabs->count(); ++i) pagesAndTitles << tabs->widget(i)->objectName() + ' ' + tabs->tabText(i);
    EXPECT_EQ(pagesAndTitles,
              (QStringList{"tab Frames", "tab_2 Suspensions", "tab_3 Drivetrain", "tab_4 Engine Layout",
                           "tab_5 Cylinders", "tab_6 Fuel", "tab_7 Valves", "tab_8 Induction", "tab_9 Gearbox",
                           "tab_10 Gears", "tab_12 Car Types", "tab_13 Car Models", "tab_14 Accessories",
                           "tab_15 AI Pop"}));
    // Indices count from 0, so the first of these tab widgets opens on its third page and the
    // second on its first.
    EXPECT_EQ(editor.findChild<QTabWidget*>(QStringLiteral("tabWidget_2"))->currentIndex(), 2);
    EXPECT_EQ(editor.findChild<QTabWidget*>(QStringLiteral("tabWidget_3"))->currentIndex(), 0);

    // All names but one follow the pattern on_widget_signal. sectionDoubleClickedSlot lacks the
    // "on_" prefix, so connectSlotsByName does not bind it.
    const QStringList expected = {
        "on_button_returnToMain_clicked", "sectionDoubleClickedSlot", "on_button_select_folder_picture_clicked",
        "on_button_select_localizationFile_clicked", "on_button_newComponentsFile_clicked",
        "on_button_openComponentsFiles_clicked", "on_button_saveComponentsFiles_clicked",
        "on_button_frame_add_clicked", "on_table_frame_cellClicked", "on_button_frame_remove_clicked",
        "on_button_suspension_add_clicked", "on_table_suspension_cellClicked", "on_button_suspension_remove_clicked",
        "on_button_drivertrain_add_clicked", "on_table_drivetrain_cellClicked", "on_button_drivetrain_remove_clicked",
        "on_button_englayout_add_clicked", "on_table_englayout_cellClicked", "on_button_englayout_remove_clicked",
        "on_button_englayout_cylrestrict_add_clicked", "on_button_englayout_fuelrestrict_add_clicked",
        "on_button_englayout_inductrestrict_add_clicked", "on_button_englayout_cylrestrict_remove_clicked",
        "on_button_englayout_fuelrestrict_remove_clicked", "on_button_englayout_inductrestrict_remove_clicked",
        "on_list_englayout_cylrestrict_currentTextChanged", "on_list_englayout_fuelrestrict_currentTextChanged",
        "on_list_englayout_inducrestrict_currentTextChanged", "on_button_cyl_add_clicked", "on_table_cyl_cellClicked",
        "on_button_cyl_remove_clicked", "on_button_fuel_add_clicked", "on_table_fuel_cellClicked",
        "on_button_fuel_remove_clicked", "on_button_valve_add_clicked", "on_table_valve_cellClicked",
        "on_button_valve_remove_clicked", "on_button_induct_add_clicked", "on_table_induction_cellClicked",
        "on_button_induct_remove_clicked", "on_button_gearbox_add_clicked", "on_table_gearbox_cellClicked",
        "on_button_gearbox_remove_clicked", "on_button_gearbox_gears_add_clicked",
        "on_button_gearbox_gear_remove_clicked", "on_list_gearbox_gears_currentTextChanged",
        "on_button_gears_add_clicked", "on_table_gears_cellClicked", "on_button_gears_remove_clicked",
        "on_button_cartype_add_clicked", "on_button_cartype_remove_clicked", "on_table_cartype_cellClicked",
        "on_button_select_carmodel_folder_clicked", "on_button_carmodel_add_clicked",
        "on_button_carmodel_remove_clicked", "on_Table_CarModels_cellClicked",
        "on_button_accessories_selectfolder_clicked", "on_checkBox_accessory_decal_clicked",
        "on_button_Accessory_add_clicked", "on_button_Accessory_remove_clicked", "on_table_Accessory_cellClicked",
        "on_button_aipop_add_clicked", "on_button_aipop_remove_clicked", "on_table_aipop_cellClicked"};
    // This guards the list above, not the editor: a set drops repeated names, so a name entered
    // twice by mistake would otherwise go unnoticed.
    ASSERT_EQ(expected.size(), 64);
    const QStringList found = ownSlots(ComponentsEditor::staticMetaObject);
    // Comparing sets ignores the order of declaration but allows neither a missing slot nor an
    // extra one, so a new slot in the editor must be added to the list.
    EXPECT_EQ(std::set<QString>(found.begin(), found.end()), std::set<QString>(expected.begin(), expected.end()));
}

// Each form's inputs stand in their own grid rows (the about text with its
// "Localized" box under it, in one row), each row's label in the label column, and a
// spacer closing the rows that have one.
TEST_F(FormTables, ComponentFormsHoldTheirInputsInTheirGridRows) {
    EditorPages pages;
    ComponentsEditor editor(pages, nullptr);
    struct Row {
        // This is the row in the page's grid, not the position in this table; the list for tab_2
        // starts at row 4 and leaves out row 6.
        int row;
        const char* label;                   // the label column's text; null for the button rows
        // All of these must stand in the row, directly or inside its row layout. The first input
        // of a form's first row is also used to find the grid, so neither list may be empty.
        std::vector<const char*> inputs;
        int spacer;                          // 1: ends in a spacer, 0: does not, -1: not checked
    };
    // Some pages are listed with a few of their rows; rows not named here are not checked.
    const struct {
        const char* page;
        std::vector<Row> rows;
    } forms[] = {
        {"tab",
         {{0, "Selector ID:", {"spinner_frame_ID"}, 1},
          {1, "Name:", {"lineEdit_frame_name", "check_frame_name_localized"}, 0},
          {2, "Start Year:", {"spinner_frame_year", "spinner_frame_stopYear"}, 1},
          {3, "Picture:", {"combo_frame_picture"}, 0},
          {4, "About:", {"textbox_frame_about", "checkbox_frame_about_localize"}, 0},
          {5, "Strength:",
           {"spinner_frame_strength", "spinner_frame_performance", "spinner_frame_safety", "spinner_frame_durability"},
           0},
          {6, "Weight:",
           {"spinner_frame_weight", "spinner_frame_design", "spinner_frame_manufacturer", "spinner_frame_costs"},
           0},
          {7, "Skill Req:", {"spinner_frame_skillreq", "spinner_frames_AIPop"}, 1},
          {8, nullptr, {"button_frame_add"}, -1},
          {9, nullptr, {"button_frame_remove"}, -1}}},
        {"tab_2",
         {{4, "About:", {"textEdit_suspension_about", "checkBox_suspension_about_localized"}, 0},
          {5, "Steering", {"spinner_suspension_steering"}, 0},
          {7, "Skill Req:", {"spinner_suspension_skillreq", "spinner_suspension_AIPop"}, 1},
          {8, nullptr, {"button_suspension_add"}, -1}}},
        {"tab_3",
         {{6, "Weight:", {"spinner_drivetrain_weight"}, 1},
          {7, "Costs:", {"spinner_drivetrain_costs", "spinner_drivetrain_enginelength"}, 0},
          {8, "Skill Req:", {"spinner_drivetrain_skillreq"}, 1},
          {10, nullptr, {"button_drivetrain_remove"}, -1}}},
        {"tab_4",
         {{0, "Selector ID:", {"spinner_englayout_ID", "spinBox_englayout_year", "spinBox_englayout_EndYear"}, -1},
          {1, "Name:", {"lineEdit_englayout_name", "checkBox_englayout_name_localized"}, -1},
          {2, "Picture:", {"comboBox_englayout_picture"}, -1},
          {3, "About:", {"textEdit_englayout_about", "checkBox_englayout_about_localized"}, -1},
          {4, "Unit Costs:", {"spinBox_englayout_unitCost", "spinBox_englayout_reliability"}, -1},
          {5, "Weight:", {"spinBox_englayout_weight", "spinBox_englayout_finish"}, -1},
          {6, "Width:", {"spinBox_englayout_width", "spinBox_englayout_skillreqs"}, -1},
          {7, "Fuel:", {"spinBox_englayout_fuel", "checkBox_englayout_usedisplayment"}, -1},
          {8, "Valve Group:",
           {"spinBox_englayout_valveGroup", "spinBox_englayout_layoutArangment",
            "checkBox_enginelayout_restriction_Localization", "checkBox_enginelayout_turbine"},
           -1},
          {9, "Restrictions:", {"tabWidget_2"}, -1},
          {10, nullptr, {"button_englayout_add"}, -1},
          {11, nullptr, {"button_englayout_remove"}, -1}}},
        {"tab_5", {{7, "Finish:", {"spinner_cyl_smoothness"}, 1}, {8, "Skill Req:", {"spinner_cyl_aipop"}, 1}}},
        {"tab_6", {{6, "Finish:", {"spinner_fuel_smooth"}, 1}, {8, "Skill Req:", {"lineEdit_fuel_popLink"}, 1}}},
        {"tab_7", {{0, "Selector ID:", {"spinBox_valve_group"}, 1}, {6, "RPM:", {"spinBox_Valve_Power"}, 1}}},
        {"tab_8", {{7, "Finish:", {"spinBox_induct_aipop"}, 1}, {8, nullptr, {"button_induct_add"}, -1}}},
        {"tab_14", {{6, "Width:", {"spinBox_accessories_width", "spinBox_accessory_height"}, 1}}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.page);
        QWidget* page = editor.findChild<QWidget*>(QLatin1String(form.page));
        ASSERT_TRUE(page);
        auto* first = page->findChild<QWidget*>(QLatin1String(form.rows.front().inputs.front()));
        ASSERT_TRUE(first);
        // A widget placed through nested layouts is still a child of the widget that carries the
        // outermost layout, so the parent of any input leads to the page's grid.
        auto* grid = qobject_cast<QGridLayout*>(first->parentWidget()->layout());
        ASSERT_TRUE(grid);
        for (const Row& r : form.rows) {
            for (const char* name : r.inputs) {
                auto* w = page->findChild<QWidget*>(QLatin1String(name));
                ASSERT_TRUE(w) << name;
                // The row alone is compared. Several inputs share one row layout and so report the
                // same cell, and their order within it is not tested.
                EXPECT_EQ(cellOf(grid, w).first, r.row) << name;
            }
            // itemAtPosition returns null for an empty cell, so the item is tested before its
            // widget is read. A button row has a null label here, and nothing is asked of its
            // first column.
            QLayoutItem* labelCell = grid->itemAtPosition(r.row, 0);
            if (r.label) {
                auto* label = labelCell ? qobject_cast<QLabel*>(labelCell->widget()) : nullptr;
                ASSERT_TRUE(label) << r.row;
                EXPECT_EQ(label->text(), r.label);
            }
            // Rows marked -1 leave here, before the second column is read as a row layout, which a
            // row with a lone button need not have.
            if (r.spacer < 0) continue;
            QLayout* line = grid->itemAtPosition(r.row, 1)->layout();
            ASSERT_TRUE(line) << r.row;
            // spacerItem() is null for widgets and layouts, so the last item tells whether the row
            // is closed by a spacer. Row 0 of the first page must end in one; row 1 must not.
            EXPECT_EQ(line->itemAt(line->count() - 1)->spacerItem() != nullptr, r.spacer == 1) << "row " << r.row;
        }
    }
    // The table above knows one label per row, the one in the first column, so the two size labels
    // are checked here by name.
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("label_accessory_width"))->text(), "Width:");
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("label_accessory_height"))->text(), "Height:");
}

// The component tables hold plain text cells, so a sort by the ID orders its text; the AI
// Pop table alone keeps its ID as a number.
TEST_F(FormTables, ComponentTableCellsArePlainTextAndSortAsText) {
    EditorPages pages;
    ComponentsEditor editor(pages, nullptr);
    editor.show();
    // 9 and 10 are chosen because text and number order differ for them: as text "10" comes before
    // "9", since "1" sorts before "9", while as numbers 9 comes first.
    for (int id : {9, 10}) {
        walk::enter(&editor, "spinner_frame_ID", id);
        walk::enter(&editor, "lineEdit_frame_name", QStringLiteral("Frame%1").arg(id));
        walk::enter(&editor, "combo_frame_picture", QStringLiteral("frame.dds"));
        walk::click(&editor, "button_frame_add");
    }
    auto* frames = editor.findChild<QTableWidget*>(QStringLiteral("table_frame"));
    // The test sorts through the table widget, so the result depends on the type of data in the
    // cells and not on any comparison written in the test.
    frames->sortByColumn(0, Qt::AscendingOrder);
    ASSERT_EQ(frames->rowCount(), 2);
    // The frame added second comes out on top. If the ID were stored as an integer, 9 would stand
    // here.
    EXPECT_EQ(frames->item(0, 0)->text(), "10");
    EXPECT_EQ(frames->item(1, 0)->text(), "9");
    // An integer shown in a cell looks the same as its text, so the stored type is checked as well
    // as the order, for all columns of the row.
    for (int column = 0; column < frames->columnCount(); ++column)
        EXPECT_EQ(frames->item(0, column)->data(Qt::DisplayRole).type(), QVariant::String) << column;

    walk::enter(&editor, "spinBox_aipop_year", 1930);
    walk::click(&editor, "button_aipop_add");
    auto* pops = editor.findChild<QTableWidget*>(QStringLiteral("table_aipop"));
    ASSERT_EQ(pops->rowCount(), 1);
    EXPECT_EQ(pops->item(0, 0)->data(Qt::DisplayRole).type(), QVariant::String);
    // The items compare by the type they store, so a sort by this column follows the number, while
    // the year in column 0 sorts as text.
    EXPECT_EQ(pops->item(0, 2)->data(Qt::DisplayRole).type(), QVariant::Int);
    // Under the table: the year and the component, the five values, then the two buttons.
    auto* grid = qobject_cast<QGridLayout*>(pops->parentWidget()->layout());
    ASSERT_TRUE(grid);
    // cellOf gives -1 for a widget outside this grid, so the four checks also show that the table,
    // the choice, the values and the button share one layout.
    EXPECT_EQ(cellOf(grid, pops).first, 0);
    EXPECT_EQ(cellOf(grid, editor.findChild<QWidget*>(QStringLiteral("comboBox_aipop_id"))).first, 1);
    EXPECT_EQ(cellOf(grid, editor.findChild<QWidget*>(QStringLiteral("spinBox_aipop_fuel"))).first, 2);
    EXPECT_EQ(cellOf(grid, editor.findChild<QWidget*>(QStringLiteral("button_aipop_remove"))).first, 3);
}

// With no component to choose, an entry goes under the year and "-" alone, tied to no name;
// removing with the same empty choice takes it away again.
TEST_F(FormTables, AiPopWithoutAComponentIsKeyedByItsYearAlone) {
    EditorPages pages;
    ComponentsEditor editor(pages, nullptr);
    editor.show();
    // No component has been added to this new editor, so the choice of components is empty when
    // the button is clicked.
    walk::enter(&editor, "spinBox_aipop_year", 1930);
    walk::click(&editor, "button_aipop_add");
    // Comparing the whole key list shows that there is exactly one entry. Its key is the year, a
    // dash and the empty name: "1930-".
    ASSERT_EQ(editor.startingPopularity().keys(), QStringList{"1930-"});
    EXPECT_EQ(editor.startingPopularity().first().selectionIndex, 0);
    EXPECT_EQ(editor.startingPopularity().first().name, "");
    // An empty log means that the entry was accepted without a message or a question.
    EXPECT_TRUE(dialogs.log.isEmpty()) << dialogs.log.join('\n').toStdString();
    // The year and the empty choice have not changed since the add, so the remove builds the same
    // key, "1930-", and finds the entry.
    walk::click(&editor, "button_aipop_remove");
    EXPECT_TRUE(editor.startingPopularity().isEmpty());
}

// Selecting an accessory leaves the skill box alone and loads a size only for a decal; the
// size row follows the author's clicks on "Decal", not a select.
TEST_F(FormTables, AccessorySelectLeavesSkillAndSizeRowAlone) {
    EditorPages pages;
    ComponentsEditor editor(pages, nullptr);
    editor.show();
    auto* decal = editor.findChild<QCheckBox*>(QStringLiteral("checkBox_accessory_decal"));
    auto* width = editor.findChild<QSpinBox*>(QStringLiteral("spinBox_accessories_width"));
    auto* height = editor.findChild<QSpinBox*>(QStringLiteral("spinBox_accessory_height"));
    auto* skill = editor.findChild<QSpinBox*>(QStringLiteral("spinBox_Accessory_skillreq"));
    // isVisible is false for any widget on a tab page that is not showing, so the accessories page
    // must be in front or the checks on the size row would say nothing.
    walk::showTab(editor.findChild<QTabWidget*>(QStringLiteral("tabWidget")), "tab_14");
    auto add = [&](const char* name, bool isDecal, int w, int h, int s) {
        walk::enter(&editor, "lineEdit_Accessory_Name", QLatin1String(name));
        walk::enter(&editor, "comboBox_Accessory_type", QStringLiteral("Mirrors"));
        walk::enter(&editor, "comboBox_Accessory_model", QStringLiteral("mirror.mesh"));
        walk::enter(&editor, "comboBox_Accessory_picture", QStringLiteral("mirror.dds"));
        // A click flips the box, so it is made only when the state differs from the one wanted;
        // clicking regardless would turn the second accessory into the wrong kind. The click is
        // also what shows or hides the size row.
        if (decal->isChecked() != isDecal) walk::click(&editor, "checkBox_accessory_decal");
        width->setValue(w);
        height->setValue(h);
        skill->setValue(s);
        walk::click(&editor, "button_Accessory_add");
    };
    // The decal box starts unchecked, and the size row is hidden until it is clicked.
    EXPECT_FALSE(width->isVisible());
    add("Stripe", true, 5, 6, 3);
    EXPECT_TRUE(width->isVisible());
    EXPECT_TRUE(editor.findChild<QLabel*>(QStringLiteral("label_accessory_height"))->isVisible());
    // The box is still checked from "Stripe", so this add clicks it off, and the size row
    // disappears again.
    add("Mirror", false, 7, 8, 4);
    EXPECT_FALSE(width->isVisible());
    ASSERT_EQ(editor.currentData().accessories.size(), 2);
    EXPECT_EQ(editor.currentData().accessories[0].skill, 3);
    // The box held 7 when "Mirror" was added, but an accessory that is not a decal is stored with
    // a width of 0.
    EXPECT_EQ(editor.currentData().accessories[1].width, 0);

    auto* table = editor.findChild<QTableWidget*>(QStringLiteral("table_Accessory"));
    // 1, 2 and 50 differ from the sizes and skills given to either accessory, so any value loaded
    // by the select below would be noticed.
    width->setValue(1);
    height->setValue(2);
    skill->setValue(50);
    // The row is found by its name in column 2, so the test does not rest on the order in which
    // the table lists the accessories.
    walk::clickCell(table, walk::rowWith(table, 2, "Mirror"), 0);
    // The name shows that the select did load the record, so the unchanged boxes checked next are
    // not the result of a click that had no effect.
    EXPECT_EQ(editor.findChild<QLineEdit*>(QStringLiteral("lineEdit_Accessory_Name"))->text(), "Mirror");
    EXPECT_FALSE(decal->isChecked());
    EXPECT_EQ(width->value(), 1);
    EXPECT_EQ(height->value(), 2);
    EXPECT_EQ(skill->value(), 50);
    walk::clickCell(table, walk::rowWith(table, 2, "Stripe"), 0);
    EXPECT_TRUE(decal->isChecked());
    // "Stripe" is a decal, so its stored 5 and 6 replace the 1 and 2, while the skill stays at 50
    // although 3 is stored.
    EXPECT_EQ(width->value(), 5);
    EXPECT_EQ(height->value(), 6);
    EXPECT_EQ(skill->value(), 50);
    // The editor's slot answers the box's clicked signal, which Qt sends for a user's click and
    // not when code calls setChecked.
    EXPECT_FALSE(width->isVisible()) << "a select does not show the size row";
}

// Save writes the components file as soon as its name is given, so its failure is told
// before the popularity file is asked for.
TEST_F(FormTables, SaveWritesEachFileRightAfterItsDialog) {
    EditorPages pages;
    ComponentsEditor editor(pages, nullptr);
    editor.show();
    walk::enter(&editor, "spinner_frame_ID", 7);
    walk::enter(&editor, "lineEdit_frame_name", QStringLiteral("Ladder"));
    walk::enter(&editor, "combo_frame_picture", QStringLiteral("frame.dds"));
    walk::click(&editor, "button_frame_add");
    // The popularity entry gives the second file something to hold; its presence is checked before
    // the save so that a failed add is not taken for a failed save.
    walk::click(&editor, "button_aipop_add");
    ASSERT_EQ(editor.startingPopularity().size(), 1);
    // The folder in this path does not exist in the new temporary folder, so the file can't be
    // opened for writing.
    const QString missing = temp.filePath(QStringLiteral("no such folder/parts"));
    // The order is that of the dialogs: the first answer goes to the components file, the second
    // to the popularity file.
    dialogs.answers = QStringList{missing, temp.filePath(QStringLiteral("pops"))};
    dialogs.log.clear();
    walk::click(&editor, "button_saveComponentsFiles");
    // The entries must be ask, error, ask. Were both names asked for before any writing, the error
    // would come last, and the check on log[1] would fail.
    ASSERT_EQ(dialogs.log.size(), 3) << dialogs.log.join('\n').toStdString();
    EXPECT_EQ(dialogs.log[0], "ask: Save Components File");
    // The name was given without an ending and the message shows it with ".xml". Only the start is
    // compared, so the rest of the message may vary.
    EXPECT_TRUE(dialogs.log[1].startsWith("Error: Can not write to " + missing + ".xml")) << dialogs.log[1].toStdString();
    EXPECT_EQ(dialogs.log[2], "ask: Save AI Components Pop File");
    // The second file is written although the first failed, and it too gets the ".xml" ending that
    // its answer did not have.
    EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("pops.xml"))));
    // After the failed write the label must not show the chosen name, which would suggest that the
    // components are on disk.
    EXPECT_EQ(editor.findChild<QLabel*>(QStringLiteral("label_savename_components"))->text(), "Not Saved");
}
