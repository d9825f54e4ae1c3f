#pragma once
// The Mega Manager's contract pages and its automatic production panel: the overview of
// the player's contracts with each one's production, the window that gives a supply
// contract a line in one of the player's factories, removing such lines, ending a contract,
// the factory a vehicle contract draws from, and the limits of what the month's automatic
// production may build. Logic over the office sheet's widgets only.
#include <functional>
#include <string>
#include <vector>

#include "data/production/AutoProductionChoice.h"
#include "gui/Colour.h"
#include "screens/common/ProjectNames.h"
#include "screens/office/MegaContractsData.h"

class ScreenServices;
namespace gui {
class Sheet;
class Window;
}  // namespace gui

namespace office {

class MegaManager;

using common::shortProjectName;
// Which kind of contract a request type is: 1 vehicle, 2 engine, 3 chassis, 4 gearbox, 0 none.
int contractKind(int requestType);

class MegaContracts {
public:
    struct Hooks {
        std::function<void(gui::Window&)> place;  // show, centre (unless custom layout) and raise
        std::function<void()> updateBottomPanel;
        // A step of the office's tutorials reached by these pages, with its voice.
        std::function<void(int step, const std::string& voice)> tutorialStep;
    };
    MegaContracts(ScreenServices& services, gui::Sheet& sheet, MegaContractsData& data, MegaManager& manager,
                  Hooks hooks);

    void bind();
    void event(const std::string& widget);
    // Fills the automatic production panel for the city or the chosen country or district.
    void fillAutoProduction();

    // The office tutorials these pages take part in (the step is the tutorial system's).
    bool contractsTutorialActive = false;
    bool megaManagerTutorialActive = false;
    // The assignment window is being filled, or an assignment carried out: a window closed
    // meanwhile (a waiting message let through) does not move the contract pages.
    bool filling() const { return filling_; }
    bool assigning() const { return assigning_; }

private:
    // Contract overview.
    void openOverview();
    void showDetail();
    bool selectedOverviewContract(ContractListItem& contract, int& row);
    // Assignment window.
    void openAssignment();
    void selectAssignmentContract();
    void showFactoryInfo();
    void assignSelected();
    // Removing lines, ending a contract, the factory pull.
    void removeFromFactoryPage();
    void removeFromOverview(int kind);
    void cancelContract();
    void pullEvent(const std::string& widget);
    // Automatic production.
    void fillAvailablePage();
    void fillLimitedList();
    void refreshAutoLists();
    void autoControl(const std::string& widget);
    void marqueChanged();
    bool districtScope();
    std::vector<int> scopeFactories();

    void contractError(int word);
    void fire(const std::string& widget);
    void sizeBars(const std::string& list, int visibleRows, size_t rows);
    void sizeAutoList(const char* list, size_t entries, size_t longest);
    // Rows of 35 characters or more drop the font offset on the overview's lists; the assignment
    // window's rows keep it (they scroll sideways).
    void addRow(const std::string& list, const std::string& text, const gui::ColourValue& colour, bool shrinkLong = true);

    ScreenServices& s_;
    gui::Sheet& sheet_;
    MegaContractsData& data_;
    MegaManager& manager_;
    Hooks hooks_;
    // The assignment window: the City_ID of each factory row, the chosen contract.
    std::vector<int> assignmentCities_;
    int selectedContract_ = 0;
    bool filling_ = false;
    bool assigning_ = false;
    // Automatic production: the designs that may be added and the models being limited to.
    production::AutoProductionChoice choice_;
    bool quiet_ = false;
};

}  // namespace office
