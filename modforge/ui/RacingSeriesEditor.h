#pragma once
// The racing series page: every series of a racing series file in a table beside a form for
// one series. A series is changed by removing it and adding it again.
#include <QWidget>

#include "model/RacingSeries.h"
#include "ui/EditorPages.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

class RacingSeriesEditor : public QWidget {
    Q_OBJECT
public:
    RacingSeriesEditor(const EditorPages& pages, QWidget* page);

    // Opens a racing series file; one that can not be read leaves the editor as it was.
    bool openRacingSeries(const QString& fileName);
    // Saves the list; a failure is told to the author and the old file is kept.
    bool saveRacingSeries(const QString& fileName);
    RacingSeriesList getSeries() const { return series; }

private slots:
    void on_button_new_clicked();
    void on_button_open_clicked();
    void on_button_save_clicked();
    void on_button_OpenComponents_clicked();
    void on_button_add_clicked();
    void on_button_remove_clicked();
    void on_table_series_cellClicked(int row, int column);
    void on_button_return_clicked();
    void sectionDoubleClickedSlot(int column);

private:
    void refreshSeriesTable();
    RacingSeriesEntry readForm() const;
    void showEntry(const RacingSeriesEntry& s);

    EditorPages pages;
    QWidget* page;
    RacingSeriesList series;
    QTableWidget* table_series;
    QSpinBox *spin_id, *spinBox_ccLimit, *spinBox_tracks, *spinBox_teams, *spinBox_startyear, *spinBox_endyear,
        *spinBox_startmonth, *spinBox_endmonth;
    QComboBox *comboBox_seriesType, *comboBox_supply, *comboBox_manuInvolvement, *comboBox_vehicleTypeLimit,
        *comboBox_fuelTypeLimit, *comboBox_cylinderLimit, *comboBox_inductionTypeLimit, *comboBox_nation;
    QLineEdit* lineEdit_name;
    QDoubleSpinBox *spin_funding, *spin_pop;
    QCheckBox *checkBox_name_localize, *checkBox_vehicleType_Localize;
};
