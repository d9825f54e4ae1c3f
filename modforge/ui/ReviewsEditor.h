#pragma once
// The magazine review page: eleven category tabs, each a table of reviews with the
// inputs of one review, placeholder buttons and add and remove.
#include <QWidget>
#include <memory>

#include "model/LocalizationModel.h"
#include "model/TextLists.h"
#include "ui/EditorPages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class ReviewsEditor : public QWidget {
    Q_OBJECT
public:
    ReviewsEditor(const EditorPages& pages, QWidget* page);
    ~ReviewsEditor() override;

    // Replaces every list with the file's; a file that can not be read changes nothing.
    bool openReviews(const QString& fileName);
    // Refuses (and says why) a list holding a text the game could not fill; a failed
    // write is told and the old file kept.
    bool saveReviews(const QString& fileName);
    bool loadLocalization(const QString& fileName);
    bool loadComponents(const QString& fileName);
    const ReviewLists& reviews() const { return lists; }

    void fillReviewTable(int category);

public slots:
    void fillCarTypeCombos();

private slots:
    void on_button_NewReview_clicked();
    void on_button_OpenReviews_clicked();
    void on_button_SaveReviews_clicked();
    void on_button_PreviousMenu_clicked();
    void on_toolButton_select_LocalizationFile_clicked();
    void on_toolButton_selectComponentsFile_clicked();
    // The placeholder buttons, each inserting its number into its tab's text box.
    void on_button_Intro_0Brand_clicked();
    void on_button_Intro_1Model_clicked();
    void on_button_Intro_2Type_clicked();
    void on_button_Intro_3BestCompetition_clicked();
    void on_button_Intro_4WorstCompetition_clicked();
    void on_button_perf_0Brand_clicked();
    void on_button_perf_1Model_clicked();
    void on_button_perf_2HP_clicked();
    void on_button_perf_3TopSpeed_clicked();
    void on_button_perf_4Acell_clicked();
    void on_button_perf_5Engine_clicked();
    void on_button_perf_6Type_clicked();
    void on_button_perf_7Power_clicked();
    void on_button_perf_8Drive_clicked();
    void on_button_drive_0Brand_clicked();
    void on_button_drive_1Model_clicked();
    void on_button_drive_2Type_clicked();
    void on_button_lux_0Brand_clicked();
    void on_button_lux_1Model_clicked();
    void on_button_safe_0Brand_clicked();
    void on_button_safe_1Model_clicked();
    void on_button_fuel_0Brand_clicked();
    void on_button_fuel_1Model_clicked();
    void on_button_fuel_2FuelCity_clicked();
    void on_button_power_0Torque_clicked();
    void on_button_power_1Towing_clicked();
    void on_button_cargo_0Brand_clicked();
    void on_button_cargo_1Model_clicked();
    void on_button_cargo_2CargoSpace_clicked();
    void on_button_qual_0Brand_clicked();
    void on_button_qual_1Model_clicked();
    void on_button_depend_0Brand_clicked();
    void on_button_depend_1Model_clicked();
    void on_button_overall_0Brand_clicked();
    void on_button_overall_1Model_clicked();
    void on_button_overall_2Type_clicked();
    // A click on a row of a tab's table.
    void on_table_intro_cellClicked(int row, int column);
    void on_table_perf_cellClicked(int row, int column);
    void on_table_drive_cellClicked(int row, int column);
    void on_table_lux_cellClicked(int row, int column);
    void on_table_safe_cellClicked(int row, int column);
    void on_table_fuel_cellClicked(int row, int column);
    void on_table_power_cellClicked(int row, int column);
    void on_table_cargo_cellClicked(int row, int column);
    void on_table_qual_cellClicked(int row, int column);
    void on_table_depend_cellClicked(int row, int column);
    void on_table_overall_cellClicked(int row, int column);
    // Each tab's add and remove buttons.
    void on_button_Intro_Add_clicked();
    void on_button_Intro_Remove_clicked();
    void on_button_perf_add_clicked();
    void on_button_Perf_Remove_clicked();
    void on_button_drive_add_clicked();
    void on_button_drive_remove_clicked();
    void on_button_lux_add_clicked();
    void on_button_lux_remove_clicked();
    void on_button_safe_add_clicked();
    void on_button_safe_remove_clicked();
    void on_button_fuel_add_clicked();
    void on_button_fuel_remove_clicked();
    void on_button_power_add_clicked();
    void on_button_power_remove_clicked();
    void on_button_cargo_add_clicked();
    void on_button_cargo_remove_clicked();
    void on_button_qual_add_clicked();
    void on_button_qual_remove_clicked();
    void on_button_depend_add_clicked();
    void on_button_depend_remove_clicked();
    void on_button_overall_add_clicked();
    void on_button_overall_remove_clicked();

private:
    struct Tab {
        QTableWidget* table;
        QSpinBox *minimum, *maximum;
        QCheckBox* localized;
        QComboBox* vehicleType;
        QPlainTextEdit* text;
    };
    QWidget* buildTab(int category);
    void insertPlaceholder(int category, int number);
    void addReview(int category);
    void removeReview(int category);
    void showRow(int category, int row);
    // Why the game could not use the entry as a review of the category, or empty.
    QString textProblem(int category, const ReviewEntry& entry) const;

    EditorPages pages;
    QWidget* page;
    ReviewLists lists;
    Tab tabs[kReviewCategoryCount];
    QTabWidget* tabWidget;
    QLabel *localizationLabel, *componentsLabel;
    std::unique_ptr<LocalizationModel> localization;
    std::unique_ptr<ComponentsModel> components;
};
