#pragma once
// The main window's pages, handed by value to every editor so that it can raise another
// page or lower its own. Lowering the page on top uncovers the one raised before it.
class QWidget;
class MaterialMakerWindow;

struct EditorPages {
    QWidget* mainMenu = nullptr;
    QWidget* mapDataTool = nullptr;
    QWidget* cityEditor = nullptr;
    QWidget* aiEditor = nullptr;
    QWidget* turnEventEditor = nullptr;
    QWidget* modDataTool = nullptr;
    QWidget* nameListTool = nullptr;
    QWidget* newsArticles = nullptr;
    QWidget* reviews = nullptr;
    QWidget* componentsEditor = nullptr;
    QWidget* racingSeriesEditor = nullptr;
    QWidget* contractsInfo = nullptr;
    QWidget* playerLogoEditor = nullptr;
    QWidget* musicEditor = nullptr;
    QWidget* didYouKnow = nullptr;
    QWidget* preMadeVehicle = nullptr;
    QWidget* scenario = nullptr;
    QWidget* steamworks = nullptr;
    MaterialMakerWindow* materialMaker = nullptr;
};
