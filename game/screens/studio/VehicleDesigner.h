#pragma once
// The vehicle designer of the studio, over the sheet's widget tree: the vehicle start
// window (type, chassis, engine, gearbox), the format lists with their paging and
// choosers, the designer's sliders and tab windows, the estimate column, the ratings
// window, the build, the assisted vehicle and the slider summary. The figures come from
// the data layer (estimateVehicle, buildVehicle); this class only gathers the inputs
// from the widgets and shows the results.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"
#include "data/design/VehicleEstimate.h"
#include "data/market/FactoryListRecords.h"
#include "gui/Sheet.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioSheet.h"

class GameData;
class StudioServices;

namespace studio {

class DesignerPanels;

// The vehicle body on the design scene, as the designer needs it: the body designer
// (game/screens/bodydesign) in the program; tests give their own.
class VehicleBodyScene {
public:
    virtual ~VehicleBodyScene() = default;
    // Whether a body ("carBase") exists.
    virtual bool hasBody() = 0;
    // The body design step, asked for by a vehicle designer's body button (the button's name).
    virtual void openBodyDesign(const std::string& button) = 0;
    // The body's length, width and height and the last aero test's figures.
    virtual VehicleBodyFigures measure() = 0;
    // Runs the body's aero test (the ratings window and the build ask for it).
    virtual void testAerodynamics() {}
    // Moves the room's floor under the body.
    virtual void alignFloorToBody() {}
    // Stores the body in the save database: its id, or -1 when it could not be stored.
    virtual int saveBody() = 0;
    // Rebuilds a stored vehicle's body on the scene; false when none is on file.
    virtual bool loadStoredBody(int /*carId*/) { return false; }
    virtual void destroyBody() = 0;
    // Passengers of the body's model.
    virtual int passengers() = 0;
};

class VehicleDesigner {
public:
    static constexpr int kPageRows = 40;

    // body: the design room's body; none gives a studio without a design room.
    VehicleDesigner(StudioServices& services, GameData& data, StudioScreen& screen, gui::Sheet& sheet,
                    const StudioSnapshot& snapshot, std::unique_ptr<VehicleBodyScene> body = nullptr);
    ~VehicleDesigner();
    // Texts and handlers of the vehicle windows; called once when the studio builds its GUI.
    void bind();

    // ---- inputs ----
    bool gatherVehicleDesignInputs(VehicleDesignInputs& in);
    void showVehicleInputSummary(VehicleDesignInputs in);
    void resetVehicleDesignInputs();

    // ---- start window and format lists ----
    // The picker's Advance: fills the type list, resets the start window and shows it.
    void prepareStartWindow();
    void onVehicleStartEvent(const std::string& widget);
    // The start window's fourteen stars of a vehicle type's wishes and markets.
    void showTypeStars(const CarTypeRecord& type);
    void fillChassisFormatPage();
    void fillEngineFormatPage();
    void fillGearboxFormatPage();
    void onFormatPageButton(const std::string& button);
    void onFormatListSelection(const std::string& list);
    bool openChassisSelector(const std::string& widget);
    bool openEngineSelector(const std::string& widget);
    bool openGearboxSelector(const std::string& widget);
    void onFormatSortChanged(const std::string& combo);
    // The format lists' window group: the sort combos get their orders, the first chosen,
    // and then their handler (before it they are empty and the lists take the first order).
    void fillFormatSortCombo(int kind);
    void confirmFormatSelection(const std::string& button);

    // ---- designer ----
    void estimateVehicleDesign();
    void handleVehicleDesignerButton(const std::string& button);
    void fillVehicleRatingsWindow();
    void buildVehicleDesign(const std::string& button);
    // The unpopular-fuel warning's Yes for a vehicle: the build again, past the warning.
    void buildDespiteUnpopularFuel();
    // Runs when a vehicle was stored, before its Success sound (the studio's tutorial).
    std::function<void()> afterBuild;
    // Opens a vehicle just built for its next trim, given by the vehicle modification window.
    std::function<void(std::int64_t carId)> designFurtherTrims;
    void applyAssistedVehicleDesign(const std::string& widget);
    void handleVehicleSliderSummaryButton(const std::string& button);
    void openCloneList();
    // Sets the sliders and buyer choices to stored values in one batch; the reliability
    // test slider, set last when asked, runs the estimate.
    void applyStoredInputs(const VehicleDesignInputs& stored, bool withReliability);
    void setReliabilityTest(float value);
    // The vehicle's saved slider sets: the summary boxes and buyer choices in file order,
    // and a loaded set applied to the sliders (one estimate at the end).
    std::vector<std::pair<std::string, std::string>> vehiclePresetValues();
    void applyVehiclePreset(const std::vector<std::pair<std::string, std::string>>& values);
    // Lets the summary's save and load buttons use the designers' save window and loader.
    void bindPresets(DesignerPanels& designers);

    // ---- working state (the screen's members of the vehicle designer) ----
    ChassisRecord vehicleChassis;
    EngineRecord vehicleEngine;
    GearboxRecord vehicleGearbox;
    std::vector<ChassisRecord> formatChassisList;
    std::vector<EngineRecord> formatEngineList;
    std::vector<GearboxRecord> formatGearboxList;
    int formatChassisPage = 1, formatEnginePage = 1, formatGearboxPage = 1;
    int formatChassisPageCount = 1, formatEnginePageCount = 1, formatGearboxPageCount = 1;
    std::vector<TrimListItem> vehicleTrimList;
    // The engine bay of the estimate vehicle's chassis, which bounds the engines offered
    // for it (200 by 200 while none is picked).
    int estimateBayLength = 200, estimateBayWidth = 200;
    float chassisChangeShare = 0.75f, engineChangeShare = 0.05f, gearboxChangeShare = 0.05f;
    int baseCarMonthsLeft = 0, baseCarCompletionTime = 0, baseCarDesignReq = 0, baseCarId = -1,
        baseCarModelYear = 0;
    float baseCarImage = 0;
    bool subModelMode = false, modifyChassisPick = false, autoBuildInProgress = false;
    bool estimateSuspended = false, slidersSetByCode = false;
    float vehicleEstimateBias = 0, vehicleEstimateSpread = 0;
    // OverallVAL of the player's factory in the headquarters city (0 without one): a well
    // kept works shortens the design months.
    float hqFactoryOverallValue = 0;
    // Funding of the vehicle research line against its full budget, read on entry: it raises
    // the built vehicle's overall rating.
    float vehicleResearchFundingRatio = 0;
    int vehiclePassengers = 0;
    // Quality, Power, ManuReq, DesignReq, Safety, Luxury, Performance, Fuel, Cargo,
    // Drivability, Dependability, Overall, TypeRating.
    int vehicleEstimate[13] = {};
    // The last estimate's figures (what the estimate column shows).
    VehicleEstimate lastEstimate;
    std::int64_t lastBuiltCarId = 0;
    // When the last built vehicle's design work ends.
    int lastBuiltReadyMonth = 0, lastBuiltReadyYear = 0;
    VehicleBodyScene& body() { return *body_; }

private:
    template <class T = gui::Widget>
    T& w(const std::string& name) {
        return need<T>(sheet_, name);
    }
    void setLabel(const std::string& name, const std::string& text, int size = 12, bool withoutOffset = false);
    void showError(int textId, const std::string& text = std::string(), int titleId = 1221);
    std::string word(int id);
    std::string brakingText(int feet);
    std::string convert(int kind, const std::string& unit, float value, float second = 0);
    float sliderValue(const std::string& name);
    void setSlider(const std::string& name, float value);
    int comboIndex(const std::string& name);
    void selectCombo(const std::string& name, int index);
    std::string comboText(const std::string& name);
    void setComboText(const std::string& name, const std::string& text);
    bool customLayout();
    void showDesignWindow(const std::string& name, bool centre);
    void placeWindowCascaded(gui::Widget& window);
    void hideVehicleWindows();
    void fillAdviceList(bool gearbox, bool engine, bool chassis);
    std::string buttonPicture(const std::string& component, int kind);
    // The vehicle modification window after a chooser pick of kind 0 chassis, 1 engine or
    // 2 gearbox: the part's name and picture, the parts that must be chosen again cleared,
    // the work the change adds and the total.
    void showModificationPick(int kind);
    VehicleChassis chassisWithParts(const ChassisRecord& record);
    DesignWorld world();
    DesignSkills skills();
    VehicleModification modification();
    void showEstimate(const VehicleEstimate& e, const CarTypeRecord& type, const VehicleDesignInputs& in);
    template <class Rec>
    int locate(const std::vector<Rec>& list, std::int64_t id);
    void drawFormatPage(int kind);

    StudioServices& s_;
    GameData& gd_;
    StudioScreen& screen_;
    gui::Sheet& sheet_;
    const StudioSnapshot& snap_;
    std::unique_ptr<VehicleBodyScene> body_;
    bool summaryByCode_ = false;
    int cascadeX_ = 205, cascadeY_ = 75, cascadeRowHeight_ = 0;
};

// The widgets the vehicle designer looks up, appended to the studio's list.
void appendVehicleDesignerWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
