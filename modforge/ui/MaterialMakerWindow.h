#pragma once
// The material maker: a list of material names with their DDS textures, saved as a
// material script and read back. A window of its own; closing it only hides it.
#include <QMainWindow>

#include "model/MaterialScript.h"

class QLabel;
class QLineEdit;
class QTableWidget;

class MaterialMakerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MaterialMakerWindow(QWidget* parent = nullptr);
    const MaterialList& materials() const { return list; }

    // Writes the list; false (after telling the author) when it could not be written.
    bool saveTo(QString path);
    // Replaces the list with the file's; a file that can not be read changes nothing.
    bool openFrom(const QString& path);

private slots:
    void on_Button_MatEditor_AddEditMat_clicked();
    void on_Button_MatEditor_DeleteMat_clicked();
    void on_Button_MatEditor_ClearMatInfo_clicked();
    void on_Table_MatEditor_Mats_cellClicked(int row, int column);
    void on_Button_MatEditor_SaveMatFile_clicked();
    void on_Button_MatEditor_OpenMatFile_clicked();

private:
    void refreshMaterialTable();

    MaterialList list;
    QLabel* currentFile;
    QLineEdit* nameEdit;
    QLineEdit* textureEdit;
    QTableWidget* table;
};
