#pragma once
// The portfolio's view-parts window (Win_View_Parts): the company's chassis, engines,
// gearboxes or vehicles as a paged list of fixed-width columns, sorted by a chosen order
// and showing either the designs in production or all of them; a selected line shows the
// design's details beside the list, ending with the vehicles (and contracts) that use it.
#include <string>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"

class GameData;
class StudioServices;
namespace gui {
class Sheet;
}

namespace studio {

class StudioScreen;
struct StudioWidget;

class PortfolioView {
public:
    static constexpr int kPageRows = 40;

    PortfolioView(StudioServices& services, GameData& data, gui::Sheet& sheet, StudioScreen& screen);

    // Binds the window's buttons, sort combo, active-only box and list; the combo starts
    // at its first order and the box ticked, which runs nothing.
    void bind();
    // Loads the kind the widget names (a View button, a kind button, the sort combo or
    // the active-only box for the kind chosen last) and opens the window on its list; a
    // widget naming no kind opens the window frame only.
    void openViewParts(const std::string& widget);
    // The page buttons: one page on, at most to the last, or back, at least to the first.
    void pageViewPartsList(const std::string& button);
    // Appends the header and the page's lines to List_ViewParts (callers clear it).
    void fillViewPartsPage();
    // Shows the details of the design on the selected line.
    void showSelectedViewPart();
    // Shows the page holding the entry at a 1-based position of the list shown and selects
    // its line, which shows its details; 0 (not listed) keeps the page and selects nothing.
    void showEntry(int position);
    // The detail pages of a design (each record alone: no list need be loaded).
    void showVehicle(const CarInfoStruct& car);
    void showChassis(const ChassisListItem& c);
    void showEngine(const EngineListItem& e);
    void showGearbox(const GearboxListItem& g);
    // The window's captions, buttons and detail-page captions (its window group sets them).
    void localizeViewPartsWindows(gui::Sheet& sheet);

    // The kind chosen last ("chassis", "engine", "gearbox", "car"; empty before any).
    std::string viewPartsKindName;
    // 1 chassis, 2 engine, 3 gearbox, 4 vehicle: the kind of the list shown.
    int viewPartsKind = 0;
    int viewPartsPage = 1, viewPartsPageCount = 1;
    std::vector<ChassisListItem> viewChassisList;
    std::vector<EngineListItem> viewEngineList;
    std::vector<GearboxListItem> viewGearboxList;
    std::vector<CarInfoStruct> viewCarList;
    // The kind the modify panel works on: 0 none, 1 vehicles, 2 gearboxes, 3 engines, 4 chassis.
    int modifyKind = 0;
    // Set while another window opens this one for the player: a custom layout keeps its place.
    bool keepWindowPosition = false;

private:
    std::string word(int id);
    std::string convert(int kind, const std::string& unit, float value, float second = 0);
    void setLabel(const std::string& name, const std::string& text, bool withoutOffset = false);
    void showDetailPanel(const std::string& panel);
    void fillUsedIn(int id, int kind);
    void fillOutsourcing(const std::string& prefix, bool outsourced, int fromCompany, int inventory);
    std::string developmentText(bool inDevelopment, int monthsLeft);

    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    StudioScreen& screen_;
};

// Appends the names the view-parts window looks up to the studio's widget list.
void appendPortfolioWidgets(std::vector<StudioWidget>& widgets);

// Opens the parts window on one of its chooser panels (the other panels hidden), at the
// choosers' size; centred unless centre is false.
void showPartsChooser(gui::Sheet& sheet, const std::string& panel, bool centre);
// Widens the parts window to show a chooser panel with the picked design's details beside it.
void showChooserBesideDetails(gui::Sheet& sheet, const std::string& panel);
// Hides the detail pages (a panel without details is shown).
void hidePartDetails(gui::Sheet& sheet);

}  // namespace studio
