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
    void fillCarTypeCombos();

private slots:
    void on_button_NewReview_clicked();
    void on_button_OpenReviews_clicked();
    void on_button_SaveReviews_clicked();
    void on_button_PreviousMenu_clicked();
    void on_toolButton_select_LocalizationFile_clicked();
    void on_toolButton_selectComponentsFile_clicked();

private:
    struct Tab {
        QTableWidget* table;
        QSpinBox *minimum, *maximum;
        QCheckBox* localized;
        QComboBox* vehicleType;
        QPlainTextEdit* text;
    };
    QWidget* buildTab(int category);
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
