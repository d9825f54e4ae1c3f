#pragma once
// The city editor page: one city script's cities in a table, the chosen city in a form,
// and the growth factors worked out from the same world's script of a later year.
#include <QFrame>

#include "model/AIScript.h"
#include "model/CityScript.h"
#include "model/TurnEvents.h"
#include "ui/EditorPages.h"

class QCheckBox;
class QDoubleSpinBox;
class QListWidget;
class QLabel;
class QLineEdit;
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
    // Reads a later year's script and sets the growth factors of every city both hold.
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
    void on_Button_CE_NewCityList_clicked();
    void on_Button_CE_LoadCityList_clicked();
    void on_Button_CE_SaveCityList_clicked();
    void on_Button_CE_MakeNewCity_clicked();
    void on_Button_CE_NewCloneCity_clicked();
    void on_Button_CE_SaveCityChange_clicked();
    void on_Button_CE_RemoveSelectedCity_clicked();
    void on_Button_CE_InterpolationSourceFinder_clicked();
    void on_Button_CityEditor_CancelInterpolater_clicked();
    void on_button_CE_AA_SelectTurnEvents_clicked();
    void on_button_CE_AA_AddAIFile_clicked();
    void on_button_CE_AA_RemoveAIFile_clicked();
    void on_button_CE_AA_AddCity_clicked();
    void on_button_CE_AA_RemoveCity_clicked();
    void showCity(int row);

private:
    void refreshCityTable();
    void showFileName(const QString& fileName);
    void loadForm(const CityEntry& city);
    CityEntry readForm() const;
    // Sets growth factors from the interpolation source; the number of cities refused.
    int interpolateAll();
    void adjustLinkedForInsert(int id, const CityEntry& city);
    void adjustLinkedForRemove(int id);
    // Writes the linked files whose boxes are ticked; the files that failed, with why.
    QStringList writeLinkedFiles(QStringList& written);
    void refreshLinkedLists();

    EditorPages pages;
    QWidget* page;
    CityList cityList;
    QDoubleSpinBox* scaleBase = nullptr;
    QSpinBox* scaleCapThreshold = nullptr;
    QDoubleSpinBox* scaleCapWeight = nullptr;
    QSpinBox* scalePopThreshold = nullptr;
    QDoubleSpinBox* scalePopWeight = nullptr;
    CityList interpolationSource;
    QString currentFileName;

    QTableWidget* table;
    QSpinBox *cityId, *infrastructure, *skill, *manuBase, *government, *region, *listYear, *laterYear;
    QLineEdit *name, *nation, *population, *perCapita, *wage, *flag, *picture;
    QDoubleSpinBox *popGrowth, *ecoGrowth, *manuGrowth, *resources, *gasTax, *taxRate, *buyRate, *longitude,
        *latitude;
    QLabel *sourceLabel, *fileLabel;

    QString linkedTurnEventsFile;
    TurnMap linkedTurns;
    QMap<QString, AICompanyList> linkedAIFiles;
    QMap<QString, CityList> linkedCityFiles;
    QCheckBox *adjustTurns, *adjustAI, *adjustCities;
    QLabel* linkedTurnsLabel;
    QListWidget *linkedAIList, *linkedCityList;
};
