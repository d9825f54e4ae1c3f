#pragma once
// The world map's help: the shared help click over the map's table, where a negative
// id names a text put together from shared pieces.
#include <memory>
#include <string>
#include <vector>

#include "help/HelpButtons.h"

namespace ui {

const std::vector<HelpButtonEntry>& worldMapHelpTable();
// The words a composite id is made of: its format word (none for the literal layout of
// four pieces) followed by its pieces; empty for an id without a case.
std::vector<int> worldMapCompositeWords(int id);

class WorldMapHelp {
public:
    explicit WorldMapHelp(HelpServices services);
    virtual ~WorldMapHelp();
    WorldMapHelp(const WorldMapHelp&) = delete;
    WorldMapHelp& operator=(const WorldMapHelp&) = delete;

    void setupHelpButtons(gui::Sheet& sheet);
    void onHelpButtonClicked(const std::string& buttonName);
    // The text of a composite id (logged as "id: " and its value); "Failed" for an unknown id.
    std::string getCompositeHelpText(int id);
    const std::vector<HelpButtonEntry>& helpButtons() const;

private:
    void titleHelpWindow();
    std::function<std::string(int)> word_;
    std::function<std::string(int, int, bool)> fontName_;
    gui::Sheet* sheet_ = nullptr;
    std::unique_ptr<MainMenuHelp> help_;
};

}  // namespace ui
