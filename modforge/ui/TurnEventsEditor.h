#pragma once
// The turn events editor page: every month that has events, and the chosen month's office
// picture and economic rates. Its other events are kept as they are.
#include <QFrame>

#include "model/TurnEvents.h"
#include "ui/EditorPages.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

class TurnEventsEditor : public QFrame {
    Q_OBJECT
public:
    TurnEventsEditor(const EditorPages& pages, QWidget* page);

    // Opens a turn events file; a file that can not be read leaves the editor as it was.
    bool openTurnEvents(const QString& fileName);
    // Saves every turn; a failure is told to the author and the old file is kept.
    bool saveTurnEvents(const QString& fileName);
    TurnMap getTurns() const { return turns; }

private slots:
    void on_Button_TE_Load_clicked();
    void on_Button_TE_Save_clicked();
    void on_Button_TE_StoreTurn_clicked();
    void on_Button_TE_RemoveTurn_clicked();

private:
    void refreshTable();
    void showTurn(int row);

    TurnMap turns;
    QTableWidget* table;
    QLabel* fileLabel;
    QSpinBox *year, *month;
    QLineEdit* office;
    QDoubleSpinBox* rates[6];
};
