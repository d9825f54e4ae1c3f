#pragma once
// The pages of the plain text lists: the name list, the random newspaper articles and
// the did-you-know tips. Each keeps its list, shows it, and opens and saves the file the
// game reads.
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "model/TextLists.h"
#include "ui/EditorPages.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QSpinBox;
class QTableWidget;

class NameListEditor : public QWidget {
    Q_OBJECT
public:
    NameListEditor(const EditorPages& pages, QWidget* page);

    // Appends the file's names; a file that can not be read changes nothing.
    bool openNameList(const QString& fileName);
    bool saveNameList(const QString& fileName);
    const QStringList& names() const { return list; }

private slots:
    void on_button_addName_clicked();
    void on_button_removeName_clicked();
    void on_list_Names_currentTextChanged(const QString& text);
    void on_button_NewNameList_clicked();
    void on_button_OpenNameList_clicked();
    void on_button_SaveNameList_clicked();
    void on_button_ReturnToPrevious_clicked();

private:
    void refresh();

    EditorPages pages;
    QWidget* page;
    QStringList list;
    QListWidget* listWidget;
    QLineEdit* name;
};

class NewspaperArticleEditor : public QWidget {
    Q_OBJECT
public:
    NewspaperArticleEditor(const EditorPages& pages, QWidget* page);

    // Replaces the list with the file's; a file that can not be read changes nothing.
    bool openArticles(const QString& fileName);
    bool saveArticles(const QString& fileName);
    const QVector<NewsArticleEntry>& articles() const { return list; }

private slots:
    void on_button_addArticle_clicked();
    void on_button_removeArticle_clicked();
    void on_table_Newspaper_cellClicked(int row, int column);
    void on_button_newNewspaper_clicked();
    void on_button_OpenNewspaper_clicked();
    void on_button_SaveNewspaper_clicked();
    void on_button_ReturnToPrevious_clicked();

private:
    void refresh();

    EditorPages pages;
    QWidget* page;
    QVector<NewsArticleEntry> list;
    QTableWidget* table;
    QPlainTextEdit* text;
    QCheckBox* localized;
    QSpinBox *startYear, *endYear;
};

class DYKEditor : public QWidget {
    Q_OBJECT
public:
    DYKEditor(const EditorPages& pages, QWidget* page);

    // Replaces the list with the file's tips (a file without any keeps the list); a file
    // that can not be read changes nothing.
    bool openTips(const QString& fileName);
    bool saveTips(const QString& fileName);
    const QStringList& tips() const { return list; }

private slots:
    void on_button_add_clicked();
    void on_button_remove_clicked();
    void on_Button_new_clicked();
    void on_button_open_clicked();
    void on_button_save_clicked();
    void on_listWidget_dyk_itemClicked(QListWidgetItem* item);
    void on_button_ReturnToMain_clicked();
    void on_Button_NewDYK_clicked();

private:
    void refresh();

    EditorPages pages;
    QWidget* page;
    QStringList list;
    QListWidget* listWidget;
    QPlainTextEdit* text;
};
