#pragma once
// The settings editor's one window: five pages of settings, Save, Reset To Default,
// Clear Cache/Savegames and Exit. 100 ms after it is built it brings in the player's
// workshop items and reads the settings; until then its saving actions are off, so
// nothing can write defaults over the player's settings.
#include <QMainWindow>
#include <QTimer>

#include <memory>

#include "GameFolders.h"
#include "SteamWorkshopLoader.h"

namespace Ui {
class MainWindow;
}
namespace workshop {
class Workshop;
}

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // workshop may be null (no workshop); availableArea empty reads the primary screen.
    MainWindow(GameFolders folders, workshop::Workshop* workshop, QSize availableArea = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow* form() const { return ui; }
    // Options of the workshop run (tests shorten its waits).
    void setWorkshopOptions(SteamWorkshopLoader::Options options) { workshopOptions_ = std::move(options); }

public slots:
    void saveVideoSettings();
    void exitProgram();
    void resetToDefault();
    void rendererChanged();
    void aboutProgram();
    void resolutionChanged();
    void resolutionTextBoxesChanged();
    void on_comboBox_Mod_AvaliableMods_currentIndexChanged(const QString& text);
    void on_FullScreen_CheckBox_clicked();
    void on_Main_ClearCache_clicked();
    void checkSteamAndSetSettings();

private:
    void setSavingEnabled(bool on);

    Ui::MainWindow* ui;
    QTimer startTimer;
    int availableHeight = 0;
    int availableWidth = 0;
    GameFolders folders_;
    workshop::Workshop* workshop_;
    SteamWorkshopLoader::Options workshopOptions_;
};
