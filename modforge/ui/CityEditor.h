#pragma once
// The city editor page: one city script's cities in a table, the chosen city in a form,
// the growth factors worked out from the same world's script of a later year, and the
// other files of the map that follow when city ids move.
#include <QFrame>

#include "model/AIScript.h"
#include "model/CityScript.h"
#include "model/TurnEvents.h"
#include "ui/EditorPages.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QListWidget;
class QLabel;
class QLineEdit;
class QModelIndex;
class QSpinBox;
class QTableWidget;

class CityEditor : public QFrame {
    Q_OBJECT
public:
    CityEditor(const EditorPages& pages, QWidget* page);

    // Opens a city script; a file that can not be read leaves the editor as it was.
    bool openCityScript(const QString& fileName);
    // Saves the list; a failure is told to the author and the old file is kept.
    bool saveCityScript(const QString& fileName);
    // Reads a later year's script: cities it adds or moves join the list, and the growth
    // factors of every city both hold are worked out.
    bool openInterpolationSource(const QString& fileName);
    CityList getCityList() const { return cityList; }
    QString fileName() const { return currentFileName; }

    // Files of the same map that name cities by id, kept in step when a city is inserted
    // or removed and written back after the list itself was saved. A file that can not
    // be read is not linked (an earlier link of it stays as it was).
    bool linkTurnEventsFile(const QString& fileName);
    void unlinkTurnEventsFile();
    bool linkAIFile(const QString& fileName);
    bool linkCityFile(const QString& fileName);
    TurnMap linkedTurnEvents() const { return linkedTurns; }
    QMap<QString, AICompanyList> linkedAIScripts() const { return linkedAIFiles; }
    QMap<QString, CityList> linkedCityScripts() const { return linkedCityFiles; }

private slots:
    void on_Button_CE_ReturnToPrevious_clicked();
    void on_Button_CE_MapEditor_clicked();
    void on_Button_CE_AIEditor_clicked();
    void on_Button_CE_TurnEventsEditor_clicked();
    void on_Button_CE_NewCityList_clicked();
    void on_Button_CE_LoadCityList_clicked();
    void on_Button_CE_SaveCityList_clicked();
    void on_Table_CE_CitiesInList_clicked(const QModelIndex& index);
    void on_Button_CE_MakeNewCity_clicked();
    void on_Button_CE_NewCloneCity_clicked();
    void on_Button_CE_SaveCityChange_clicked();
    void on_Button_CE_RemoveSelectedCity_clicked();
    void on_Button_CE_InterpolationSourceFinder_clicked();
    void on_Button_CityEditor_CancelInterpolater_clicked();
    void on_LineEdit_CE_Population_textEdited(const QString&);
    void on_LineEdit_CE_PerCapita_textEdited(const QString&);
    void on_SpinBox_CE_ManufacturingSkills_editingFinished();
    void on_SpinBox_CE_CityListYear_editingFinished();
    void on_SpinBox_CE_InterpolateYear_editingFinished();
    void on_LineEdit_CE_PerCapita_editingFinished();
    void on_button_CE_AA_SelectTurnEvents_clicked();
    void on_button_CE_AA_AddAIFile_clicked();
    void on_button_CE_AA_RemoveAIFile_clicked();
    void on_button_CE_AA_AddCity_clicked();
    void on_button_CE_AA_RemoveCity_clicked();
    void on_pushButton_clicked();
    void on_DropDown_CE_ExistingCountries_currentIndexChanged(const QString& text);
    void on_Combobox_CE_FlagSelector_currentIndexChanged(const QString& text);
    void on_Combobox_CE_HeaderSelector_currentIndexChanged(const QString& text);
    void sectionDoubleClickedSlot(int column);

private:
    // Rebuilds the table (row id - 1 for city id) and the country, flag and heading pickers.
    void refreshCityTable();
    // Shows the city of a table row in the form; a row without a city changes nothing.
    void showCity(int row);
    void loadForm(const CityEntry& city);
    CityEntry readForm() const;
    // Every field at the value a new city starts with, the id at count + 1.
    void clearForm();
    // The checks a city passes before it is stored; the first failure is told.
    bool validateCity(const CityEntry& city);
    // The growth factors of one city from the interpolation source: on the form when it
    // shows that city, and in the list. False when the city has none to work out.
    bool interpolateCity(int id);
    // Every city of the list; the number whose growth could not be worked out.
    int interpolateAll();
    void adjustLinkedForInsert(int id, const CityEntry& city);
    void adjustLinkedForRemove(int id);
    // Writes the linked files whose boxes are ticked, each telling how it went.
    void writeLinkedFiles();
    void refreshLinkedLists();

    EditorPages pages;
    QWidget* page;
    CityList cityList;
    CityList interpolationSource;
    QString currentFileName;

    QTableWidget* table;
    QSpinBox *cityId, *infrastructure, *skill, *manuBase, *government, *listYear, *laterYear;
    QLineEdit *name, *nation, *population, *perCapita, *wage, *flag, *picture;
    QDoubleSpinBox *popGrowth, *ecoGrowth, *manuGrowth, *resources, *gasTax, *taxRate, *buyRate, *longitude,
        *latitude;
    QComboBox *countries, *flags, *headings, *region;
    QLabel *sourceLabel, *fileLabel;
    QDoubleSpinBox *scaleBase, *scaleCapWeight, *scalePopWeight;
    QSpinBox *scaleCapThreshold, *scalePopThreshold;

    QString linkedTurnEventsFile;
    TurnMap linkedTurns;
    QMap<QString, AICompanyList> linkedAIFiles;
    QMap<QString, CityList> linkedCityFiles;
    QCheckBox *adjustTurns, *adjustAI, *adjustCities;
    QLabel* linkedTurnsLabel;
    QListWidget *linkedAIList, *linkedCityList;
};
