#pragma once
// The AI editor page: the rival companies of one AI script in a table, the chosen
// company's every value in a form, quick choices that fill a group of values at once,
// and the city script and logo folder that offer head offices and logos.
#include <QFrame>
#include <functional>
#include <vector>

#include "model/AIScript.h"
#include "model/CityScript.h"
#include "ui/EditorPages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QSpinBox;
class QTableWidget;

class AIEditor : public QFrame {
    Q_OBJECT
public:
    AIEditor(const EditorPages& pages, QWidget* page);

    // Opens an AI script; a file that can not be read leaves the editor as it was.
    bool openAIScript(const QString& fileName);
    // Saves the list; a failure is told to the author and the old file is kept.
    bool saveAIScript(const QString& fileName);
    AICompanyList getCompanyList() const { return companyList; }
    // The cities of a city script, offered as head offices; the logos of a folder.
    bool loadScriptCities(const QString& fileName);
    void loadLogoFolder(const QString& folder);
    // Puts the form into the state of a new company with the default quick choices.
    void resetCompanyForm();

private slots:
    void on_Button_AI_ReturnToPrevious_clicked();
    void on_Button_AI_MapEditor_clicked();
    void on_Button_AI_CityEditor_clicked();
    void on_Button_AI_TurnEventsEditor_clicked();
    void on_Button_makeNewAIList_clicked();
    void on_button_OpenAIList_clicked();
    void on_button_SaveAIList_clicked();
    void on_button_LoadCityScript_clicked();
    void on_button_LoadLogoFolder_clicked();
    void on_table_AICompanyList_clicked(const QModelIndex& index);
    void on_button_NewAICompany_clicked();
    void on_button_SaveAINode_clicked();
    void on_button_RemoveAICompany_clicked();
    void sectionDoubleClickedSlot(int column);
    void on_combo_OwnerList_currentIndexChanged(const QString& text);
    void on_spin_OwnerID_valueChanged(int id);
    void on_spin_HQID_valueChanged(int id);
    void on_combo_CityList_currentIndexChanged(const QString& text);
    void on_combo_LogoList_currentIndexChanged(const QString& text);
    void on_combo_QuickFinances_currentIndexChanged(int index);
    void on_combo_QuickSkills_currentIndexChanged(int index);
    void on_combo_QuickDesignSkills_currentIndexChanged(int index);
    void on_combo_QuickImage_currentIndexChanged(int index);
    void on_combo_QuickDesignBehavior_currentIndexChanged(int index);
    void on_combo_QuickAgression_currentIndexChanged(int index);

private:
    // One numeric input of the form and the company value it holds.
    struct Field {
        QWidget* widget;
        std::function<double(const AICompany&)> get;
        std::function<void(AICompany&, double)> set;
        bool real;
    };
    // Rebuilds the table (row id - 1 for company id) and adds owners the owner list lacks.
    void refreshCompanyTable();
    void loadForm(const AICompany& company);
    AICompany readForm() const;
    // Checks and stores one company; false when a check refused it.
    bool storeCompany(const AICompany& company);
    void applyQuickChoice(int group, int index);
    QString companyNameForId(int id) const;
    int companyIdForName(const QString& name) const;
    QString cityLabelForId(int id) const;
    int cityIdForLabel(const QString& label) const;
    int shownId() const;

    EditorPages pages;
    QWidget* page;
    AICompanyList companyList;
    CityList scriptCities;
    QString currentFileName;
    // True while the table and lists are rebuilt: the pickers do not write the form then.
    bool refreshing = false;

    QTableWidget* table;
    QLabel *idLabel, *fileLabel, *cityScriptLabel, *logoFolderLabel;
    QLineEdit *name, *logo, *onHand, *loans;
    QSpinBox *ownerId, *hqId;
    QComboBox *ownerChoice, *cityChoice, *logoChoice, *credit;
    QCheckBox* generic;
    std::vector<Field> fields;
    QComboBox* quick[6];
};
