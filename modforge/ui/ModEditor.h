#pragma once
// The mod editor: a mod project's name, the content files it replaces, its maps and
// per-map rival, city and turn-event files; its description file, the mod check and the
// export of a mod folder for the game.
#include <QWidget>

#include "model/ModProject.h"
#include "ui/EditorPages.h"

class QCheckBox;
class QLabel;
class QTableWidget;

class ModEditor : public QWidget {
    Q_OBJECT
public:
    ModEditor(const EditorPages& pages, QWidget* parent);

    // The project as the form and the lists hold it, and the other way round.
    ModProject project() const;
    void setProject(const ModProject& p);

    // Shows the first reason the mod would not work; true when there is none.
    bool validateMod();
    bool writeModFile(const QString& fileName);
    // A file that can not be read is told to the author and leaves the project as it was.
    bool readModFile(const QString& fileName);
    // Exports into folder; what failed is told to the author instead of a success box.
    bool exportMod(const QString& folder);

    // The map folders offered for the mod, as found in mapsFolder.
    void listMapFolders(const QString& mapsFolder);
    // The game's maps folder, found from the program's own folder.
    static QString gameMapsFolder();

private slots:
    void on_button_SelectNameList_clicked();
    void on_button_SelectNewspaper_clicked();
    void on_button_SelectReviews_clicked();
    void on_button_SelectComponents_clicked();
    void on_button_SelectComponentPop_clicked();
    void on_button_AddMap_clicked();
    void on_button_RemoveMap_clicked();
    void on_list_MapsToMod_currentRowChanged(int row);
    void on_button_SelectAIFile_clicked();
    void on_button_AddAiMap_clicked();
    void on_button_RemoveAIMap_clicked();
    void on_table_AIModMaps_cellClicked(int row, int column);
    void on_table_CitiesModMap_cellClicked(int row, int column);
    void on_button_SelectCityFile_clicked();
    void on_button_addCityFileMap_clicked();
    void on_button_RemoveCityFileMap_clicked();
    void on_table_TurnEventsMap_cellClicked(int row, int column);
    void on_button_SelectTurnEventsFile_clicked();
    void on_button_AddTurnEventsMap_clicked();
    void on_button_RemoveTurnEventsMap_clicked();
    void on_button_NewMod_clicked();
    void on_button_SaveMod_clicked();
    void on_button_OpenMod_clicked();
    void on_button_ExportMod_clicked();
    void on_button_SelectRacingSeries_clicked();
    void on_button_SelectContractInfo_clicked();
    void on_button_ReturnToMain_clicked();
    void on_Button_NounListEditor_clicked();
    void on_Button_NewsPaperEditor_clicked();
    void on_button_ReviewsEditor_clicked();
    void on_button_ComponentsEditor_clicked();
    void on_button_AIEditor_clicked();
    void on_button_CitiesEditor_clicked();
    void on_button_turnEventsEditor_clicked();
    void on_checkbox_Components_stateChanged(int state);
    void on_button_SelectComponentImages_clicked();
    void on_button_SelectVehicleArtwork_clicked();
    void on_button_SelectMiscArtwork_clicked();
    void on_checkBox_Music_stateChanged(int state);
    void on_button_MusicFileSelector_clicked();
    void on_button_MusicFolderSelector_clicked();
    void on_button_PlayerLogoFileSelector_clicked();
    void on_button_PremadeFolderSelector_clicked();
    void on_button_PremadeFileSelector_clicked();

private:
    template <class T>
    T* w(const char* name) const {
        return findChild<T*>(QLatin1String(name));
    }
    void buildForm();
    QWidget* buildTabs();
    void fillMapWidgets();
    void fillAIModTable();
    void fillCityModTable();
    void fillTurnEventsModTable();
    void selectMap(const char* combo, const QString& map);
    // The pickers: a file for an override row, a folder for the music or premade folder,
    // a file for one of the per-map pages.
    void pickFile(int row);
    void pickFolder(QString ModProject::*member, const char* label, const char* caption);
    void pickMapFile(const char* label, const char* caption, QString& fileName, QString& filePath);
    static void raisePage(QWidget* page);

    EditorPages pages;
    QCheckBox* switches[kModFileRows] = {};
    QLabel* pathLabels[kModFileRows] = {};
    // The paths, folders, maps and per-map files; name, author, comments and switches
    // live in their widgets.
    ModProject files;
    QString selectedAIFileName, selectedAIFilePath, selectedCityFileName, selectedCityFilePath,
        selectedTurnEventsFileName, selectedTurnEventsFilePath;
    QString selectedAIKey, selectedCityKey, selectedTurnEventsMap;
};
