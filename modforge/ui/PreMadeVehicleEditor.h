#pragma once
// The premade vehicle editor: builds a premade vehicle list from saved design files, one
// at a time or a whole folder at once, and opens and saves the list.
#include <QVector>
#include <QWidget>

#include "model/PremadeList.h"
#include "ui/EditorPages.h"

class PreMadeVehicleEditor : public QWidget {
    Q_OBJECT
public:
    PreMadeVehicleEditor(const EditorPages& pages, QWidget* parent);

    const QVector<PremadeVehicle>& premades() const { return list; }
    // A list that can not be read is told to the author and leaves the list as it was.
    bool openList(const QString& fileName);
    bool saveList(const QString& fileName);
    // Adds every current saved design of folder, in name order.
    void bulkAdd(const QString& folder);
    void refreshTable();

private slots:
    void on_Button_Premade_AddNew_clicked();
    void on_List_Premade_IncludeVehicles_cellClicked(int row, int column);
    void on_Button_Premade_EditSelected_clicked();
    void on_Button_Premade_RemoveSelected_clicked();
    void on_Button_Premade_NewList_clicked();
    void on_Button_Premade_OpenList_clicked();
    void on_Button_Premade_SaveList_clicked();
    void on_Button_Premade_ReturnToMain_clicked();
    void on_Button_Premade_GetCarFile_clicked();
    void on_Button_Premade_BulkAdd_clicked();

private:
    template <class T>
    T* w(const char* name) const {
        return findChild<T*>(QLatin1String(name));
    }
    PremadeVehicle fromForm() const;

    EditorPages pages;
    QVector<PremadeVehicle> list;
    QString selectedCarFile;  // the car file of the row last clicked
};
