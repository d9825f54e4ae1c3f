#pragma once
// The AI editor page: the rival companies of one AI script in a table, the chosen
// company's every value in a form.
#include <QFrame>
#include <functional>
#include <vector>

#include "model/AIScript.h"
#include "model/CityScript.h"
#include "ui/EditorPages.h"

class QComboBox;
class QLabel;
class QLineEdit;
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
    void on_Button_AI_NewList_clicked();
    void on_Button_AI_LoadList_clicked();
    void on_Button_AI_SaveList_clicked();
    void on_Button_AI_NewCompany_clicked();
    void on_Button_AI_SaveCompany_clicked();
    void on_Button_AI_RemoveCompany_clicked();
    void on_button_LoadCityScript_clicked();
    void on_button_LoadLogoFolder_clicked();

private:
    struct Field {
        QWidget* widget;
        std::function<double(const AICompany&)> get;
        std::function<void(AICompany&, double)> set;
        bool real;
    };
    void refreshTable();
    void showCompany(int row);
    void loadForm(const AICompany& company);
    AICompany readForm() const;
    int selectedId() const;
    void applyQuickChoice(int group, int index);
    template <class Box>
    Box* field(const char* name) const;

    EditorPages pages;
    AICompanyList companyList;
    QString currentFileName;
    QTableWidget* table;
    QLabel* fileLabel;
    QLineEdit *name, *logo, *onHand, *loans;
    std::vector<Field> fields;
    CityList scriptCities;
    QComboBox *cityChoice, *logoChoice, *ownerChoice;
    QComboBox* quick[6];
    QLabel *cityScriptLabel, *logoFolderLabel;
};
