#pragma once
// The components editor: one tab per kind of the components catalogue and one for the
// rivals' starting popularity. Each tab lists its records, loads a clicked record into
// its form, adds the form as a new record and removes the record the form names.
#include <QMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "model/ComponentRecords.h"
#include "ui/EditorPages.h"

class LocalizationModel;
class QComboBox;
class QLabel;
class QTableWidget;
class QTabWidget;

class ComponentsEditor : public QWidget {
    Q_OBJECT
public:
    ComponentsEditor(const EditorPages& pages, QWidget* parent);
    ~ComponentsEditor() override;

    // The catalogue as it stands, in the shape the file writer takes.
    ComponentsData currentData() const;
    const StartingPops& startingPopularity() const { return startingPops; }
    const QMap<int, QString>& selectorIdMap() const { return selectorIds; }
    bool hasUnsavedChanges() const { return dirty; }

    // Reads both files into the editor; a components file that can not be read leaves
    // the editor as it was. An empty popularity name skips that file.
    bool openFiles(const QString& componentsFile, const QString& popularityFile);
    // Reads the components file into every tab; one that can not be read changes nothing.
    bool openComponentsFile(const QString& file);
    // Replaces the starting popularity entries with a file's; one that can not be read changes nothing.
    bool openStartingPopsFile(const QString& file);
    // Writes both files; false (after telling the author) when either could not be.
    bool saveFiles(QString componentsFile, QString popularityFile);
    void newFiles();
    // Lists the ".dds" files of a folder in every picture list.
    void usePictureFolder(const QString& folder);
    // Shows localised names from the next refill on; a file without words is refused.
    bool useLocalizationFile(const QString& file);

    void refillAiPopSelector();
    void refillAiPopTable();
    void refillAll();
    // Display name: the word of the raw name when it is flagged and words are loaded.
    QString displayName(const QString& raw, int localFlag) const;
    void markChanged() { dirty = true; }
    void rebuildSelectorIds();
    QWidget* editorPage() const { return pages.componentsEditor; }

    struct TabBase;

private slots:
    void on_button_returnToMain_clicked();
    void on_button_newComponentsFile_clicked();
    void on_button_openComponentsFiles_clicked();
    void on_button_saveComponentsFiles_clicked();
    void on_button_select_folder_picture_clicked();
    void on_button_select_localizationFile_clicked();
    void on_button_aipop_add_clicked();
    void on_button_aipop_remove_clicked();
    void on_table_aipop_cellClicked(int row, int column);
    void sectionDoubleClickedSlot(int index);

private:
    friend struct TabAccess;
    bool askToDropChanges();
    void loadData(const ComponentsData& data);
    QWidget* buildAiPopTab();
    QString aiPopFormKey() const;
    QString aiPopRowKey(int row) const;
    // A selector text or popularity entry name as shown: a word id in it becomes its word.
    QString shownSelectorText(const QString& text) const;
    // After a removal: tells the author which records still name the removed one.
    void reportDanglingNames(const QString& kind, const QString& name, int selectionIndex);

    EditorPages pages;
    ComponentsData data;
    StartingPops startingPops;
    std::unique_ptr<LocalizationModel> localization;
    QMap<int, QString> selectorIds;
    bool dirty = false;
    std::vector<std::unique_ptr<TabBase>> tabs;
    QTabWidget* tabWidget = nullptr;
    QLabel* pictureFolderLabel = nullptr;
    QLabel* localizationLabel = nullptr;
    QLabel* componentsNameLabel = nullptr;
    QLabel* popNameLabel = nullptr;
    QTableWidget* aiPopTable = nullptr;
    QComboBox* aiPopSelector = nullptr;
    QList<QComboBox*> pictureLists;
    QComboBox* cylinderNames = nullptr;
    QComboBox* fuelNames = nullptr;
    QComboBox* inductionNames = nullptr;
    QComboBox* gearNames = nullptr;
    QComboBox* carTypeNames = nullptr;
    // Empties the restriction lists being edited (New).
    std::vector<std::function<void()>> clearRestrictions;
};
