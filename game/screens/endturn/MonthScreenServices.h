#pragma once
// What the month-end and bankruptcy screens need of the framework, as one interface: the
// framework implements it over its engine (FrameworkMonthScreenServices), tests over plain
// members. The screens reach the engine, the sound and the screen manager only through here.
#include <string>
#include <vector>

#include "localization/ScreenTexts.h"

class MonthScreenServices {
public:
    virtual ~MonthScreenServices() = default;
    // The localised text of an id ("" when missing).
    virtual std::string getWord(int id) = 0;
    // The font of type 1 (normal) at a size, with the player's offset unless withoutOffset.
    virtual std::string getFontName(int type, int size, bool withoutOffset = false) = 0;
    // The folder of the GUI sheets, with a trailing "/".
    virtual std::string sheetFolder() = 0;
    // Whether the player keeps a custom layout of the month-end or the bankruptcy screen.
    virtual bool endTurnCustomLayout() = 0;
    virtual bool bankruptCustomLayout() = 0;
    virtual float viewportWidth() = 0;
    virtual float viewportHeight() = 0;
    // The did-you-know tips of the current language.
    virtual const std::vector<std::string>& tips() = 0;
    // Set while a month end runs (the framework holds back what must not interrupt it).
    virtual void setMonthEndRunning(bool running) = 0;
    // Engine work of the year end and the month's close.
    virtual void releaseUnreferencedResources() = 0;
    virtual bool deleteOldReportPagesSetting() = 0;
    virtual void deleteOldReportPages(int year, int month) = 0;
    // Stops the current music track and plays the game-over music.
    virtual void playGameOverMusic() = 0;
    virtual void stopMusic() = 0;
};

namespace endturn {
// The words and fonts of the screens' text tables.
ui::TextContext monthTextContext(MonthScreenServices& s);
}  // namespace endturn
