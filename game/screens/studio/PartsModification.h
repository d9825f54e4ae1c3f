#pragma once
// The portfolio's parts modification window (Win_Mod_Parts): the company's chassis,
// engines or gearboxes in production, forty to a page in a chosen order; the selected
// part's modification page (whether it may be modified yet, the low, medium and high
// previews with their cost), the confirmed modification, renaming, ending production
// and the restart-production panel of the view-parts window for ended parts.
#include <string>
#include <vector>

#include "data/catalogue/DesignRecords.h"

class GameData;
class StudioServices;
namespace gui {
class Sheet;
}

namespace studio {

class PortfolioView;
class StudioScreen;
struct StudioWidget;

// What every kind of part record says about its modification.
struct PartFacts {
    std::int64_t id = -1;
    std::string name;
    int manuReq = 0, modAmount = 0, modYear = 0, yearBuilt = 0;
    bool fromOtherCompany = false;
};

class PartsModification {
public:
    static constexpr int kPageRows = 40;

    PartsModification(StudioServices& services, GameData& data, gui::Sheet& sheet, StudioScreen& screen,
                      PortfolioView& view);

    // Binds the modify menu's kind buttons and registers the window's set-up.
    void bind();
    // A kind button of the modify menu, or the order combo / a refresh for the kind open.
    void openModifyWindow(const std::string& widget);
    void pageModifiablePartsList(const std::string& button);
    // The selected part's modification page.
    void showModificationPage();
    // The values a modification of the selected part at a level (1 low, 2 medium, 3 high) gives.
    void previewPartModification(int level);
    // Asks for confirmation (the ModPart button), then modifies (the confirmation's button).
    void modifySelectedPart(const std::string& widget);
    // Asks (the EndProduction button), then ends the part's production (the answer).
    void endProduction(const std::string& widget);
    // Opens, cancels or applies the rename panel.
    void renameSelectedPart(const std::string& widget);
    // The restart-production panel of the view-parts window for the kind open.
    void openRestartProduction();
    // A row of the restart list shows its part; the button restarts it.
    void restartSelectedPart(const std::string& widget);

    int modPartsPage = 1, modPartsPageCount = 1;
    // The level previewed last and its improvement factor.
    int modLevel = 1;
    float modFactor = 1.0f;
    std::vector<ChassisRecord> modableChassis;
    std::vector<EngineRecord> modableEngines;
    std::vector<GearboxRecord> modableGearboxes;
    std::vector<ChassisListItem> restartChassis;
    std::vector<EngineListItem> restartEngines;
    std::vector<GearboxListItem> restartGearboxes;

    // The selected part's place in its loaded list (-1 without a selection or record),
    // and the list index and page of the selection.
    int selectedPart(int* line = nullptr) const;
    // The parts window's sort orders, the first one chosen (its window group's set-up).
    void fillOrderCombo(gui::Sheet& sheet);

private:
    // The facts of the part at a place of the loaded list of kind index k.
    PartFacts facts(int k, int at) const;
    // The place of the part a confirmation was opened for (-1 when the list changed since).
    int pendingPart() const;
    void fillPage();
    // The order combo's and the buttons' handlers.
    void setUpWindow(gui::Sheet& sheet);
    void showError(const std::string& text);
    void setLabel(const std::string& name, const std::string& text, int size = 12);
    void setModificationControls(bool shown);
    // The component modification tutorial after a part's page is shown.
    void moveTutorialOn();
    void reopenKind();
    void returnToRow(int line, int page);
    std::string word(int id);
    std::string convert(int kind, const std::string& unit, float value);

    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    StudioScreen& screen_;
    PortfolioView& view_;
    bool keepWindowPosition_ = false;
    std::int64_t pendingId_ = -1;
};

// Appends the names the modification window looks up to the studio's widget list.
void appendPartsModificationWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
