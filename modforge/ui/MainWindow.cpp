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

const char* const MainWindow::kTranslationSiteAddress = "https://translate.veltrano.example";

namespace {

// Holds the pages, each covering all of it.
class PageStack : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* e) override {
        for (QObject* child : children())
            if (auto* page = qobject_cast<QWidget*>(child)) {
                page->resize(e->size());
                // The editor inside a page follows it.
                for (QObject* inner : page->children())
                    if (auto* editor = qobject_cast<QWidget*>(inner); editor && editor->property("editor").toBool())
                        editor->resize(e->size());
            }
    }
};

QWidget* makePage(QWidget* parent, const char* name) {
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    page->setAutoFillBackground(true);
    page->setGeometry(0, 0, 1280, 720);
    return page;
}

template <class Editor, class... Args>
Editor* placeEditor(QWidget* page, Args&&... args) {
    auto* editor = new Editor(std::forward<Args>(args)...);
    editor->setProperty("editor", true);
    editor->resize(page->size());
    return editor;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    // Before any page is built and polished.
    FocusedWheel::install(this);
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Veltrano ModForge"));
    resize(1280, 720);
    setMinimumSize(1200, 600);
    auto* central = new PageStack(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);

    pages.mapDataTool = makePage(central, "MapDataToolWidgetContainer");
    pages.cityEditor = makePage(central, "CityEditorWidgetContainer");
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
    for (QWidget* p : {pages.steamworks, pages.preMadeVehicle, pages.scenario, pages.didYouKnow, pages.musicEditor,
                       pages.playerLogoEditor, pages.contractsInfo, pages.cityEditor, pages.aiEditor,
                       pages.modDataTool, pages.nameListTool, pages.newsArticles, pages.reviews,
                       pages.componentsEditor, pages.racingSeriesEditor, pages.turnEventEditor, pages.mapDataTool,
                       pages.mainMenu})
        p->raise();

    pages.materialMaker = new MaterialMakerWindow(this);

    mapTool = placeEditor<MapDataTool>(pages.mapDataTool, pages, pages.mapDataTool);
    cities = placeEditor<CityEditor>(pages.cityEditor, pages, pages.cityEditor);
    rivals = placeEditor<AIEditor>(pages.aiEditor, pages, pages.aiEditor);
    turnEvents = placeEditor<TurnEventsEditor>(pages.turnEventEditor, pages, pages.turnEventEditor);
    mod = placeEditor<ModEditor>(pages.modDataTool, pages, pages.modDataTool);
    placeEditor<ContractInformationEditor>(pages.contractsInfo, pages, pages.contractsInfo);
    components = placeEditor<ComponentsEditor>(pages.componentsEditor, pages, pages.componentsEditor);
    placeEditor<DYKEditor>(pages.didYouKnow, pages, pages.didYouKnow);
    placeEditor<MusicEditor>(pages.musicEditor, pages, pages.musicEditor);
    placeEditor<NameListEditor>(pages.nameListTool, pages, pages.nameListTool);
    placeEditor<NewspaperArticleEditor>(pages.newsArticles, pages, pages.newsArticles);
    placeEditor<PlayerLogoEditor>(pages.playerLogoEditor, pages, pages.playerLogoEditor);
    premades = placeEditor<PreMadeVehicleEditor>(pages.preMadeVehicle, pages, pages.preMadeVehicle);
    placeEditor<RacingSeriesEditor>(pages.racingSeriesEditor, pages, pages.racingSeriesEditor);
    placeEditor<ReviewsEditor>(pages.reviews, pages, pages.reviews);
    placeEditor<ScenarioEditor>(pages.scenario, pages, pages.scenario);
    uploader = placeEditor<SteamWorksUploader>(pages.steamworks, pages, pages.steamworks);
    pages.mainMenu->raise();
}

MainWindow::~MainWindow() = default;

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
    auto* holder = new QWidget(menu);
    holder->setObjectName(QStringLiteral("gridLayoutWidget"));
    holder->setGeometry(0, 0, 1261, 671);
    auto* grid = new QGridLayout(holder);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    struct Entry {
        const char* name;
        const char* caption;
        int row, column, minHeight;
        QWidget* page;
        const char* icon;  // resource name; the tools' buttons show theirs at 64 pixels, the editors' at 16
    };
    const Entry entries[] = {
        {"Button_MapDataTools", "Map Data Tools", 0, 0, 75, pages.mapDataTool, "globe-icon.png"},
        {"Button_ModDataTools", "Mod Data Tools", 0, 2, 75, pages.modDataTool, "make-icon.png"},
        {"Button_ScenarioDataTools", "Scenario Data Tools", 0, 4, 75, nullptr, "folder-games-icon.png"},
        {"Button_CityEditor", "City Editor", 2, 0, 50, pages.cityEditor, "Block of flats_#222222_64px.png"},
        {"Button_ComponentEditor", "Components Editor", 2, 2, 50, pages.componentsEditor, "tire-icon.png"},
        {"Button_LogoEditor", "Player Logo Editor", 2, 4, 50, pages.playerLogoEditor, "Paint_#222222_64px.png"},
        {"Button_TurnEventsEditor", "Turn Events Editor", 3, 0, 50, pages.turnEventEditor,
         "Calendar with circles_#222222_64px.png"},
        {"Button_NewsPaperEditor", "Newspaper Article Editor", 3, 2, 50, pages.newsArticles, "newspaper-icon.png"},
        {"Button_MusicEditor", "Music Editor", 3, 4, 50, pages.musicEditor, "Music note_#222222_64px.png"},
        {"Button_AIEditor", "AI Editor", 5, 0, 50, pages.aiEditor, "chess-horse-icon.png"},
        {"Button_MagazineEditor", "Magazine Review Editor", 5, 2, 50, pages.reviews, "Book with writing_#222222_64px.png"},
        {"Button_PreMadeVehicleLoader", "Premade Vehicle Loader", 5, 4, 50, pages.preMadeVehicle,
         "Vintage car_#222222_64px.png"},
        {"Button_Racing", "Racing Series Editor", 6, 0, 50, pages.racingSeriesEditor, "X_#222222_64px.png"},
        {"Button_DYKEditor", "Did You Know Editor", 6, 2, 50, pages.didYouKnow, "Dialog_#222222_64px.png"},
        {"Button_LocalizationEditor", "Localization Editor", 6, 4, 50, nullptr, "Edit text_#222222_64px.png"},
        {"button_ContractEditor", "Contract Information Editor", 7, 0, 50, pages.contractsInfo, nullptr},
        {"button_NameListEditor", "Name List Editor", 7, 2, 50, pages.nameListTool, nullptr},
        {"button_ddsConverter", "Dexel DDS Texture Maker", 7, 4, 50, nullptr, nullptr},
        {"pushButton", "Steam Workshop", 8, 0, 50, pages.steamworks, nullptr},
    };
    for (const Entry& e : entries) {
        auto* b = new QPushButton(QString::fromLatin1(e.caption), holder);
        b->setObjectName(QLatin1String(e.name));
        b->setMinimumHeight(e.minHeight);
        if (e.icon) setToolIcon(b, e.icon, e.minHeight == 75 ? 64 : 16);
        if (e.minHeight == 75) {
            QFont f = b->font();
            f.setPointSize(f.pointSize() + 3);
            b->setFont(f);
        }
        grid->addWidget(b, e.row, e.column);
        if (QWidget* page = e.page) connect(b, &QPushButton::clicked, page, &QWidget::raise);
    }
    auto line = [&](const char* name, int row, int column, bool vertical) {
        auto* f = new QFrame(holder);
        f->setObjectName(QLatin1String(name));
        f->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
        f->setFrameShadow(QFrame::Sunken);
        grid->addWidget(f, row, column);
    };
    const std::pair<const char*, std::pair<int, int>> vertical[] = {
        {"line", {0, 1}}, {"line_6", {0, 3}}, {"line_2", {2, 1}}, {"line_7", {2, 3}}, {"line_3", {3, 1}},
        {"line_8", {3, 3}}, {"line_4", {5, 1}}, {"line_9", {5, 3}}, {"line_5", {6, 1}}, {"line_10", {6, 3}}};
    for (const auto& [name, cell] : vertical) line(name, cell.first, cell.second, true);
    const std::pair<const char*, int> horizontal[] = {
        {"line_11", 0}, {"line_14", 1}, {"line_12", 2}, {"line_15", 3}, {"line_13", 4}};
    for (const auto& [name, column] : horizontal) line(name, 1, column, false);
    grid->setRowMinimumHeight(4, 20);
    QMetaObject::connectSlotsByName(this);
    return menu;
}

void MainWindow::on_Button_ScenarioDataTools_clicked() {
    Dialogs::current().critical(this, QStringLiteral("Sorry!"),
                                QStringLiteral("Sorry! The Scenario system is not implemented yet."));
}

void MainWindow::on_Button_LocalizationEditor_clicked() {
    const QString address = QString::fromLatin1(kTranslationSiteAddress);
    if (!QDesktopServices::openUrl(QUrl(address)))
        Dialogs::current().critical(
            this, QStringLiteral("Sorry!"),
            QStringLiteral("Sorry! We were unable to open your web browser.Please visit %1/ to use our translation "
                           "system.")
                .arg(address));
}

void MainWindow::on_button_ddsConverter_clicked() { startTextureConverter(this); }
