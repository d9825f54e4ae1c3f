/*
 * Builds the main menu and the tool's editors as one window whose pages lie on top of each other,
 * and switches between them by stacking order: a page's menu button raises it, and lowering it
 * uncovers the one beneath. The constructor makes the bare pages first, then the menu, then the
 * editors, because the editors take the filled page table. Menu buttons find their slots by object
 * name. Apart from the city page no page is placed in the central layout, so resizeEvent keeps
 * pages and editors at the window's size.
 */
#include "ui/MainWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>

#include "ui/ComponentsEditor.h"
#include "ui/ContractInformationEditor.h"
#include "ui/RacingSeriesEditor.h"
#include "ui/Dialogs.h"
#include "ui/FocusedWheel.h"
#include "ui/MapDataTool.h"
#include "ui/MaterialMakerWindow.h"
#include "ui/ModEditor.h"
#include "ui/AIEditor.h"
#include "ui/CityEditor.h"
#include "ui/MediaListEditors.h"
#include "ui/ReviewsEditor.h"
#include "ui/TextListEditors.h"
#include "ui/ToolIcons.h"
#include "ui/TurnEventsEditor.h"
#include "ui/PreMadeVehicleEditor.h"
#include "ui/ScenarioEditor.h"
#include "ui/TextureConverter.h"
#include "ui/SteamWorksUploader.h"

// Kept without a trailing slash: the failure text in on_Button_LocalizationEditor_clicked puts one
// after the address.
const char* const MainWindow::kTranslationSiteAddress = "https://translate.veltrano.example";

namespace {

// A page must paint its own background, since the pages overlap and a transparent one would let
// those below show through. The geometry matches the window's starting size and holds until the
// first resizeEvent.
QWidget* makePage(QWidget* parent, const char* name) {
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    page->setAutoFillBackground(true);
    page->setGeometry(0, 0, 1280, 720);
    return page;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // Before any page is built and polished.
    FocusedWheel::install(this);
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("Veltrano ModForge"));
    // The window is not shown yet, so Qt holds the resize event back until it is; by then the
    // constructor has set the page and editor pointers that resizeEvent uses.
    resize(1280, 720);
    setMinimumSize(1200, 600);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* grid = new QGridLayout(central);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    setCentralWidget(central);

    pages.mapDataTool = makePage(central, "MapDataToolWidgetContainer");
    pages.cityEditor = makePage(central, "CityEditorWidgetContainer");
    // The city page is the one page in the grid; with zero margins and spacing it fills the
    // central widget. The others are placed by their geometry alone.
    grid->addWidget(pages.cityEditor, 0, 0);
    pages.aiEditor = makePage(central, "AIEditorWidgetContainer");
    pages.turnEventEditor = makePage(central, "TurnEventEditorWidgetContainer");
    pages.modDataTool = makePage(central, "ModDataToolWidgetContainer");
    pages.nameListTool = makePage(central, "NameListToolWidgetContainer");
    pages.newsArticles = makePage(central, "NewsArticlesWidgetContainer");
    pages.reviews = makePage(central, "ReviewsWidgetContainer");
    pages.componentsEditor = makePage(central, "ComponentsEditorWidgetContainer");
    pages.racingSeriesEditor = makePage(central, "RacingSeriesEditorWidgetContainer");
    pages.contractsInfo = makePage(central, "ContractsInfoWidgetContainer");
    pages.playerLogoEditor = makePage(central, "PlayerLogoEditorWidgetContainer");
    pages.musicEditor = makePage(central, "MusicEditorWidgetContainer");
    pages.didYouKnow = makePage(central, "DidYouKnowWidgetContainer");
    pages.preMadeVehicle = makePage(central, "PreMadeVehicleWidgetContainer");
    pages.scenario = makePage(central, "ScenarioWidgetContainer");
    pages.steamworks = makePage(central, "SteamworksWidgetContainer");
    pages.mainMenu = buildMainMenu(central);
    // Each raise puts a page above those before it, so this list reads from bottom to top: the
    // steamworks page ends lowest, the map data page second from the top and the menu on top. The
    // order decides what appears when the top page is lowered.
    for (QWidget* p : {pages.steamworks, pages.preMadeVehicle, pages.scenario, pages.didYouKnow, pages.musicEditor,
                       pages.playerLogoEditor, pages.contractsInfo, pages.cityEditor, pages.aiEditor,
                       pages.modDataTool, pages.nameListTool, pages.newsArticles, pages.reviews,
                       pages.componentsEditor, pages.racingSeriesEditor, pages.turnEventEditor, pages.mapDataTool,
                       pages.mainMenu})
        p->raise();

    // Set before any editor is built: the editors keep their own copy of the page table, and one
    // made earlier would hold the null default for good.
    pages.materialMaker = new MaterialMakerWindow(this);

    mapTool = new MapDataTool(pages, pages.mapDataTool);
    cities = new CityEditor(pages, pages.cityEditor);
    rivals = new AIEditor(pages, pages.aiEditor);
    turnEvents = new TurnEventsEditor(pages, pages.turnEventEditor);
    mod = new ModEditor(pages, pages.modDataTool);
    contracts = new ContractInformationEditor(pages, pages.contractsInfo);
    components = new ComponentsEditor(pages, pages.componentsEditor);
    tips = new DYKEditor(pages, pages.didYouKnow);
    music = new MusicEditor(pages, pages.musicEditor);
    nameLists = new NameListEditor(pages, pages.nameListTool);
    articles = new NewspaperArticleEditor(pages, pages.newsArticles);
    logos = new PlayerLogoEditor(pages, pages.playerLogoEditor);
    premades = new PreMadeVehicleEditor(pages, pages.preMadeVehicle);
    racing = new RacingSeriesEditor(pages, pages.racingSeriesEditor);
    reviews = new ReviewsEditor(pages, pages.reviews);
    scenario = new ScenarioEditor(pages, pages.scenario);
    uploader = new SteamWorksUploader(pages, pages.steamworks);
    // Building the editors may have changed the stacking, so the menu is put on top once more and
    // the window opens on it.
    pages.mainMenu->raise();
}

// Pages and menu hang on the central widget, which belongs to the window, so Qt's parent ownership
// deletes them; nothing is freed by hand.
MainWindow::~MainWindow() = default;

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    const QSize size = event->size();
    for (QWidget* page : {pages.mapDataTool, pages.mainMenu, pages.cityEditor, pages.aiEditor, pages.turnEventEditor,
                          pages.modDataTool, pages.nameListTool, pages.newsArticles, pages.reviews,
                          pages.componentsEditor, pages.racingSeriesEditor, pages.contractsInfo,
                          pages.playerLogoEditor, pages.musicEditor, pages.didYouKnow, pages.preMadeVehicle,
                          pages.scenario, pages.steamworks})
        page->resize(size);
    // Resizing a page does not resize the editor on it, as makePage gives the page no layout. The
    // list type is spelled out because the pointers have different classes and no common type
    // could be deduced.
    for (QWidget* editor : std::initializer_list<QWidget*>{
             mapTool, cities, rivals, turnEvents, mod, contracts, components, tips, music, nameLists, articles, logos,
             premades, racing, reviews, scenario, uploader})
        editor->resize(size);
}

// Reads the stacking order from the child list: raise() moves a widget to its end and lower() to
// its start, so the last widget is the page on top. The cast skips the grid layout, which is a
// child too. Visibility is not checked.
QWidget* MainWindow::topPage() const {
    const QObjectList& stack = centralWidget()->children();  // bottom to top
    for (auto it = stack.crbegin(); it != stack.crend(); ++it)
        if (auto* w = qobject_cast<QWidget*>(*it)) return w;
    return nullptr;
}

QWidget* MainWindow::buildMainMenu(QWidget* parent) {
    auto* menu = new QGroupBox(parent);
    menu->setObjectName(QStringLiteral("MainMenuGroupBoxContainer"));
    menu->setAutoFillBackground(true);
    menu->setGeometry(0, 0, 1280, 720);
    // The buttons sit in this holder and not directly in the group box, so when resizeEvent
    // resizes the menu, the button grid keeps its 1261 by 671 area.
    auto* holder = new QWidget(menu);
    holder->setObjectName(QStringLiteral("gridLayoutWidget"));
    holder->setGeometry(0, 0, 1261, 671);
    auto* grid = new QGridLayout(holder);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    // One menu button. The name is also the link to its slot, and a null icon leaves the button
    // with its caption only.
    struct Entry {
        const char* name;
        const char* caption;
        int row, column;
        const char* icon;  // resource name under ":/.png/"
        int iconSize, minHeight;
    };
    // Buttons use the even columns 0, 2 and 4; columns 1 and 3 and row 1 are left for the
    // separator lines. The City Editor entry, for example, lands in row 2, column 0 with a 16
    // pixel icon and a minimum height of 50. QT_TR_NOOP only marks a caption for translation; tr()
    // in the loop below looks it up.
    const Entry entries[] = {
        {"Button_MapDataTools", QT_TR_NOOP("Map Data Tools"), 0, 0, "globe-icon.png", 64, 75},
        {"Button_ModDataTools", QT_TR_NOOP("Mod Data Tools"), 0, 2, "make-icon.png", 64, 75},
        {"Button_ScenarioDataTools", QT_TR_NOOP("Scenario Data Tools"), 0, 4, "folder-games-icon.png", 64, 75},
        {"Button_CityEditor", QT_TR_NOOP("City Editor"), 2, 0, "Block of flats_#222222_64px.png", 16, 50},
        {"Button_ComponentEditor", QT_TR_NOOP("Components Editor"), 2, 2, "tire-icon.png", 16, 50},
        {"Button_LogoEditor", QT_TR_NOOP("Player Logo Editor"), 2, 4, "Paint_#222222_64px.png", 16, 50},
        {"Button_TurnEventsEditor", QT_TR_NOOP("Turn Events Editor"), 3, 0, "Calendar with circles_#222222_64px.png",
         16, 50},
        {"Button_NewsPaperEditor", QT_TR_NOOP("Newspaper Article Editor"), 3, 2, "newspaper-icon.png", 16, 50},
        {"Button_MusicEditor", QT_TR_NOOP("Music Editor"), 3, 4, "Music note_#222222_64px.png", 16, 50},
        {"Button_AIEditor", QT_TR_NOOP("AI Editor"), 5, 0, "chess-horse-icon.png", 16, 50},
        {"Button_MagazineEditor", QT_TR_NOOP("Magazine Review Editor"), 5, 2, "Book with writing_#222222_64px.png", 16,
         50},
        {"Button_PreMadeVehicleLoader", QT_TR_NOOP("Premade Vehicle Loader"), 5, 4, "Vintage car_#222222_64px.png", 16,
         50},
        {"Button_Racing", QT_TR_NOOP("Racing Series Editor"), 6, 0, "X_#222222_64px.png", 16, 50},
        {"Button_DYKEditor", QT_TR_NOOP("Did You Know Editor"), 6, 2, "Dialog_#222222_64px.png", 16, 50},
        {"Button_LocalizationEditor", QT_TR_NOOP("Localization Editor"), 6, 4, "Edit text_#222222_64px.png", 16, 50},
        {"button_ContractEditor", QT_TR_NOOP("Contract Information Editor"), 7, 0, nullptr, 0, 50},
        {"button_NameListEditor", QT_TR_NOOP("Name List Editor"), 7, 2, nullptr, 0, 50},
        {"button_ddsConverter", QT_TR_NOOP("Dexel DDS Texture Maker"), 7, 4, nullptr, 0, 50},
        {"pushButton", QT_TR_NOOP("Steam Workshop"), 8, 0, nullptr, 0, 50},
    };
    for (const Entry& e : entries) {
        auto* b = new QPushButton(tr(e.caption), holder);
        b->setObjectName(QLatin1String(e.name));
        b->setMinimumHeight(e.minHeight);
        if (e.icon) setToolIcon(b, e.icon, e.iconSize);
        grid->addWidget(b, e.row, e.column);
    }
    auto line = [&](const char* name, int row, int column, bool vertical) {
        auto* f = new QFrame(holder);
        f->setObjectName(QLatin1String(name));
        f->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        grid->addWidget(f, row, column);
    };
    // Each entry is a name with its row and column: line_7 at {2, 3} stands in row 2 between the
    // buttons of columns 2 and 4.
    const std::pair<const char*, std::pair<int, int>> vertical[] = {
        {"line", {0, 1}}, {"line_6", {0, 3}}, {"line_2", {2, 1}}, {"line_7", {2, 3}}, {"line_3", {3, 1}},
        {"line_8", {3, 3}}, {"line_4", {5, 1}}, {"line_9", {5, 3}}, {"line_5", {6, 1}}, {"line_10", {6, 3}}};
    for (const auto& [name, cell] : vertical) line(name, cell.first, cell.second, true);
    // Here the number is the column; all five lie in row 1 and together form the rule under the
    // three large buttons.
    const std::pair<const char*, int> horizontal[] = {
        {"line_11", 0}, {"line_14", 1}, {"line_12", 2}, {"line_15", 3}, {"line_13", 4}};
    for (const auto& [name, column] : horizontal) line(name, 1, column, false);
    // Connects each button to the slot named on_, object name, _clicked, matching case exactly:
    // Button_Racing reaches on_Button_Racing_clicked. Renaming one side alone leaves the button
    // dead without a build error. It must run after the buttons exist, and it runs before the
    // editors are built, so a widget of theirs with a common name such as pushButton can not be
    // matched instead.
    QMetaObject::connectSlotsByName(this);
    return menu;
}

// These slots only raise a page. The menu stays where it was in the stack, so lowering the raised
// page brings the menu back.
void MainWindow::on_Button_MapDataTools_clicked() { pages.mapDataTool->raise(); }
void MainWindow::on_Button_CityEditor_clicked() { pages.cityEditor->raise(); }
void MainWindow::on_Button_AIEditor_clicked() { pages.aiEditor->raise(); }
void MainWindow::on_Button_TurnEventsEditor_clicked() { pages.turnEventEditor->raise(); }
void MainWindow::on_Button_ModDataTools_clicked() { pages.modDataTool->raise(); }
void MainWindow::on_Button_ComponentEditor_clicked() { pages.componentsEditor->raise(); }
void MainWindow::on_Button_NewsPaperEditor_clicked() { pages.newsArticles->raise(); }
void MainWindow::on_Button_MagazineEditor_clicked() { pages.reviews->raise(); }
void MainWindow::on_Button_DYKEditor_clicked() { pages.didYouKnow->raise(); }
void MainWindow::on_Button_LogoEditor_clicked() { pages.playerLogoEditor->raise(); }
void MainWindow::on_Button_MusicEditor_clicked() { pages.musicEditor->raise(); }
void MainWindow::on_Button_PreMadeVehicleLoader_clicked() { pages.preMadeVehicle->raise(); }
void MainWindow::on_Button_Racing_clicked() { pages.racingSeriesEditor->raise(); }
void MainWindow::on_button_ContractEditor_clicked() { pages.contractsInfo->raise(); }
void MainWindow::on_button_NameListEditor_clicked() { pages.nameListTool->raise(); }
// pushButton is the object name of the Steam Workshop button.
void MainWindow::on_pushButton_clicked() { pages.steamworks->raise(); }

void MainWindow::on_Button_ScenarioDataTools_clicked() {
    Dialogs::current().critical(this, QStringLiteral("Sorry!"),
                                QStringLiteral("Sorry! The Scenario system is not implemented yet."));
}

void MainWindow::on_Button_LocalizationEditor_clicked() {
    const QString address = QString::fromLatin1(kTranslationSiteAddress);
    // Called directly because the result is needed here: Dialogs::openUrl returns nothing, so a
    // browser that fails to open would go unnoticed.
    if (!QDesktopServices::openUrl(QUrl(address)))
        Dialogs::current().critical(
            this, QStringLiteral("Sorry!"),
            QStringLiteral("Sorry! We were unable to open your web browser.Please visit %1/ to use our translation "
                           "system.")
                .arg(address));
}

void MainWindow::on_button_ddsConverter_clicked() { startTextureConverter(); }
