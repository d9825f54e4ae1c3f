#pragma once
// The pages of the media lists: the player logos and the music list. Each fills a file
// selector from a chosen folder, keeps its list in a table, and opens and saves the
// file the game reads.
#include <QWidget>

#include "model/TextLists.h"
#include "ui/EditorPages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

class PlayerLogoEditor : public QWidget {
    Q_OBJECT
public:
    PlayerLogoEditor(const EditorPages& pages, QWidget* page);

    // Replaces the list with the file's logos (a file without any keeps the list); a file
    // that can not be read changes nothing.
    bool openLogos(const QString& fileName);
    bool saveLogos(const QString& fileName);
    // Lists the folder's pictures in the file selector.
    void listFolder(const QString& folder);
    const LogoList& logos() const { return list; }

private slots:
    void on_button_newLogo_clicked();
    void on_button_openLogoFile_clicked();
    void on_button_saveLogoFile_clicked();
    void on_button_selectLogoFolder_clicked();
    void on_button_addLogo_clicked();
    void on_button_removeLogo_clicked();
    void on_table_logo_cellClicked(int row, int column);
    void on_button_returntomain_clicked();
    void on_button_DDSImageConverter_clicked();

private:
    void refresh();

    EditorPages pages;
    QWidget* page;
    LogoList list;
    QTableWidget* table;
    QLabel* folderLabel;
    QLineEdit* name;
    QComboBox* fileSelector;
};

class MusicEditor : public QWidget {
    Q_OBJECT
public:
    MusicEditor(const EditorPages& pages, QWidget* page);

    // Replaces the list with the file's songs (a file without any keeps the list); a file
    // that can not be read changes nothing.
    bool openMusic(const QString& fileName);
    // Refuses (and says why) a list the game could not play as meant.
    bool saveMusic(const QString& fileName);
    void listFolder(const QString& folder);
    const MusicList& music() const { return list; }

public slots:
    void sectionDoubleClickedSlot(int column);

private slots:
    void on_button_newList_clicked();
    void on_button_openList_clicked();
    void on_button_saveList_clicked();
    void on_button_selectMusicFolder_clicked();
    void on_button_add_clicked();
    void on_button_remove_clicked();
    void on_table_music_cellClicked(int row, int column);
    void on_button_ReturnToMain_clicked();

private:
    void refresh();

    EditorPages pages;
    QWidget* page;
    MusicList list;
    QTableWidget* table;
    QLabel* folderLabel;
    QLineEdit *artist, *songName;
    QComboBox *songFile, *playLocation;
    QSpinBox *startYear, *endYear;
};
