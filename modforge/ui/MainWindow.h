#pragma once
// The tool's one window: every editor lives on a page of its own, all pages stacked in
// the same place. A page is shown by raising it; an editor gives the screen back by
// lowering its page, which uncovers the page raised before it.
#include <QMainWindow>
#include <memory>
#include <vector>

#include "ui/EditorPages.h"

class AIEditor;
class CityEditor;
class TurnEventsEditor;
class ComponentsEditor;
class MapDataTool;
class ModEditor;
class PreMadeVehicleEditor;
class SteamWorksUploader;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const EditorPages& editorPages() const { return pages; }
    MapDataTool* mapDataTool() const { return mapTool; }
    CityEditor* cityEditor() const { return cities; }
    AIEditor* aiEditor() const { return rivals; }
    TurnEventsEditor* turnEventsEditor() const { return turnEvents; }
    ComponentsEditor* componentsEditor() const { return components; }
    ModEditor* modEditor() const { return mod; }
    PreMadeVehicleEditor* premadeEditor() const { return premades; }
    SteamWorksUploader* workshopUploader() const { return uploader; }
    // The page on top, the one the author sees.
    QWidget* topPage() const;

    static const char* const kTranslationSiteAddress;

private slots:
    void on_Button_ScenarioDataTools_clicked();
    void on_Button_LocalizationEditor_clicked();
    void on_button_ddsConverter_clicked();

private:
    QWidget* buildMainMenu(QWidget* parent);

    EditorPages pages;
    MapDataTool* mapTool = nullptr;
    CityEditor* cities = nullptr;
    AIEditor* rivals = nullptr;
    TurnEventsEditor* turnEvents = nullptr;
    ComponentsEditor* components = nullptr;
    ModEditor* mod = nullptr;
    PreMadeVehicleEditor* premades = nullptr;
    SteamWorksUploader* uploader = nullptr;
};
