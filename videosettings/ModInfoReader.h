#pragma once
// What the Mods tab shows of a mod: its ModFile.xml's author, description, supported
// maps and the features it overrides or adds per map. Reads only.
#include <QString>

namespace Ui {
class MainWindow;
}

class ModInfoReader {
public:
    // Reads modFolder/ModFile.xml and fills the tab; failures are reported in boxes
    // and leave the tab as it was.
    ModInfoReader(Ui::MainWindow* form, QString modFolder);
};

// Shows the game's own files on the tab.
void showDefaultModInfo(Ui::MainWindow* form);
