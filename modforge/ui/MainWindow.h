#pragma once
// The tool's one window: every editor lives on a page of its own, all pages stacked in
// the same place. A page is shown by raising it; an editor gives the screen back by
// lowering its page, which uncovers the page raised before it.
#include <QMainWindow>

#include "ui/EditorPages.h"

class AIEditor;
class CityEditor;
class ComponentsEditor;
class ContractInformationEditor;
class DYKEditor;
class MapDataTool;
class ModEditor;
class MusicEditor;
class NameListEditor;
class NewspaperArticleEditor;
class PlayerLogoEditor;
class PreMadeVehicleEditor;
class RacingSeriesEditor;
class ReviewsEditor;
class ScenarioEditor;
class SteamWorksUploader;
class TurnEventsEditor;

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

protected:
    // Every page and every editor takes the window's new size.
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_Button_MapDataTools_clicked();
    void on_Button_CityEditor_clicked();
    void on_Button_AIEditor_clicked();
    void on_Button_TurnEventsEditor_clicked();
    void on_Button_ModDataTools_clicked();
    void on_Button_ComponentEditor_clicked();
    void on_Button_NewsPaperEditor_clicked();
    void on_Button_MagazineEditor_clicked();
    void on_Button_DYKEditor_clicked();
    void on_Button_LogoEditor_clicked();
    void on_Button_MusicEditor_clicked();
    void on_Button_PreMadeVehicleLoader_clicked();
    void on_Button_Racing_clicked();
    void on_button_ContractEditor_clicked();
    void on_button_NameListEditor_clicked();
    void on_pushButton_clicked();
    void on_Button_ScenarioDataTools_clicked();
    void on_Button_LocalizationEditor_clicked();
    void on_button_ddsConverter_clicked();

private:
    QWidget* buildMainMenu(QWidget* parent);

    MapDataTool* mapTool = nullptr;
    CityEditor* cities = nullptr;
    AIEditor* rivals = nullptr;
    TurnEventsEditor* turnEvents = nullptr;
    ModEditor* mod = nullptr;
    ContractInformationEditor* contracts = nullptr;
    ComponentsEditor* components = nullptr;
    DYKEditor* tips = nullptr;
    MusicEditor* music = nullptr;
    NameListEditor* nameLists = nullptr;
    NewspaperArticleEditor* articles = nullptr;
    PlayerLogoEditor* logos = nullptr;
    PreMadeVehicleEditor* premades = nullptr;
    RacingSeriesEditor* racing = nullptr;
    ReviewsEditor* reviews = nullptr;
    ScenarioEditor* scenario = nullptr;
    SteamWorksUploader* uploader = nullptr;
    EditorPages pages;
};
