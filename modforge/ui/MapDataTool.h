#pragma once
// The map data tool: a map project's form, its three loading-years lists, the project
// file and the export of a finished map folder for the game.
#include <QWidget>

#include "model/MapProject.h"
#include "ui/EditorPages.h"

class QTableWidget;

class MapDataTool : public QWidget {
    Q_OBJECT
public:
    MapDataTool(const EditorPages& pages, QWidget* parent);

    // The project as the form and the lists hold it, and the other way round.
    MapProject project() const;
    void setProject(const MapProject& p);

    bool validateMapData();
    bool saveMapProject(const QString& fileName);
    bool openMapProject(const QString& fileName);
    // Exports into folder; what failed is told to the author instead of a success box.
    bool exportMap(const QString& folder);

private slots:
    void on_Button_MapTools_ReturnToMain_clicked();
    void on_Button_MapTool_CityEditor_clicked();
    void on_Button_MapTool_AIEditor_clicked();
    void on_Button_MapTool_TurnEventsEditor_clicked();
    void on_Radio_MapTools_DotCity_toggled(bool dotCity);
    void on_ToolButton_MapTools_MapArtZipLocationFinder_clicked();
    void on_ToolButton_MapTools_CityScriptFolderFinder_clicked();
    void on_Button_MapTools_CityArtZipLocationFinder_clicked();
    void on_Button_MapTools_TurnEventsXMLFileLocationFinder_clicked();
    void on_Button_MapTools_NewspaperZipFileLocationFinder_clicked();
    void on_Button_MapTools_AIScriptFolderFinder_clicked();
    void on_Button_MapTools_AiLogoZipLocationFinder_clicked();
    void on_Button_MapTools_AddMapArtworkToLoader_clicked();
    void on_Button_MapTools_RemoveMapArtworkToLoader_clicked();
    void on_Table_MapTools_MapArtLoadingYears_cellClicked(int row, int column);
    void on_Button_MapTools_AddCityScriptYearLoader_clicked();
    void on_Button_MapTools_RemoveCityScriptYearLoader_clicked();
    void on_Table_MapTools_CityScriptLoadingYears_cellClicked(int row, int column);
    void on_Button_MapTools_AddStartingAINumbersAndFile_clicked();
    void on_Button_MapTools_RemoveStartingAINumberAndFile_clicked();
    void on_Table_MapTools_StartingAINumbersAndFiles_cellClicked(int row, int column);
    void on_Button_MapData_Save_clicked();
    void on_Button_MapData_Open_clicked();
    void on_Button_MapTools_MapPictureFinder_clicked();
    void on_Button_MapData_Export_clicked();
    void on_Button_MapTools_FlagZipFileFinder_clicked();
    void on_Button_MapTool_MaterialEditor_clicked();
    // Starts a new, empty project (after asking when the form holds one).
    void on_Button_MapData_New_clicked();

private:
    template <class T>
    T* w(const char* name) const {
        return findChild<T*>(QLatin1String(name));
    }
    // A "..." button: asks for its file or folder and puts the answer in its field.
    void runFinder(const char* button);
    void refreshMapArtTable();
    void refreshCityScriptTable();
    void refreshAIStartTable();

    EditorPages pages;
    QMap<int, MapArtChange> mapArtChanges;
    QMap<int, QString> cityScriptChanges;
    QMap<QString, AIStartEntry> aiStartEntries;
};
