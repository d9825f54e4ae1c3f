/*
 * Holds a reference to the framework object and one flag of its own; settings and texts are
 * fetched on demand, so no cached copy can go stale.
 */
#pragma once
// The month-end and bankruptcy screens' services over the framework object and the engine.
#include "screens/endturn/MonthScreenServices.h"

class OF;

class FrameworkMonthScreenServices : public MonthScreenServices {
public:
    explicit FrameworkMonthScreenServices(OF& of) : of_(of) {}
    std::string getWord(int id) override;
    std::string getFontName(int type, int size, bool withoutOffset = false) override;
    std::string sheetFolder() override { return "media/GuiSheets/"; }
    bool endTurnCustomLayout() override;
    bool bankruptCustomLayout() override;
    float viewportWidth() override;
    float viewportHeight() override;
    const std::vector<std::string>& tips() override;
    void setMonthEndRunning(bool running) override { monthEndRunning = running; }
    void releaseUnreferencedResources() override;
    bool deleteOldReportPagesSetting() override;
    void deleteOldReportPages(int year, int month) override;
    void playGameOverMusic() override;
    void stopMusic() override;

    // Written through setMonthEndRunning() and kept here, not passed on to the framework object.
    bool monthEndRunning = false;

private:
    // Not owned: the framework object must outlive this one.
    OF& of_;
};
