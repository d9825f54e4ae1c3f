#pragma once
// The advanced engine, chassis and gearbox designers of the studio over its sheet: the
// panels and their tab windows, the sliders and combos gathered into a design record,
// the estimate shown on every change (the figures come from data/design, never from
// here), the build menu and the build, the cancel and delete confirmations, the slider
// resets, the slider summary windows with the saved slider sets, and the refit window.
// A design in progress lives only in the widgets: every estimate and build gathers a
// fresh record from them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/design/ComponentBuild.h"
#include "gui/Sheet.h"
#include "screens/studio/DesignerHandOff.h"
#include "screens/studio/SliderFiles.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioSheet.h"

class GameData;
class StudioServices;

namespace studio {

enum class PartKind { Chassis = 0, Engine = 1, Gearbox = 2 };

class DesignerPanels : public ComponentDesigners {
public:
    DesignerPanels(StudioServices& services, GameData& data, gui::Sheet& sheet, const StudioSnapshot& snapshot);

    // Texts and handlers; run once when the studio builds its GUI.
    void bind();
    // The bottom panel's cash after a booking.
    void refreshBottomPanel();

    // ---- the start windows' way in ----
    void startEngine(const EngineStart& start) override;
    void startChassis(const ChassisStart& start) override;
    void startGearbox(const GearboxStart& start) override;

    // ---- panels and navigation ----
    // Opens the kind's panel, or closes it when it is open (the pressed button's name).
    void openEngineDesigner(const std::string& button);
    void openChassisDesigner(const std::string& button);
    void openGearboxDesigner(const std::string& button);
    // The panels' buttons: tabs, estimate-and-build, cancel, delete and build.
    void onEngineButton(const std::string& button);
    void onChassisButton(const std::string& button);
    void onGearboxButton(const std::string& button);
    void cancelEstimateVehiclePick(const std::string& button);

    // ---- inputs and estimates ----
    EngineSliders gatherEngineDesign();
    ChassisSliders gatherChassisDesign();
    GearboxSliders gatherGearboxDesign();
    void estimateEngineDesign() override;
    void estimateChassisDesign() override;
    bool designEventsSuppressed() const override { return programmaticSliderUpdate; }
    void estimateGearboxDesign() override;
    void engineDesignerLayoutPicked() override;
    void gearboxDesignerTypePicked() override;
    const EngineEstimate& lastEngineEstimate() const { return engineShown_; }
    const ChassisEstimate& lastChassisEstimate() const { return chassisShown_; }
    const GearboxEstimate& lastGearboxEstimate() const { return gearboxShown_; }
    // Every slider of the kind at its start position (0.4, the design pace 0.5).
    void resetEngineSliders();
    void resetChassisSliders();
    void resetGearboxSliders();
    // A typed stroke (1) or bore (2) in millimetres moves its slider to match.
    void applyTypedBoreOrStroke(int which);
    // A bore or stroke slider moved (or the assisted size target, which moves both).
    void onBoreStrokeSlider(const std::string& bar);

    // ---- builds ----
    // The build command of the build menu's build buttons; true when a design was stored.
    bool runBuildCommand(const std::string& button);
    void onUnpopularFuelWarning(const std::string& widget);

    // ---- slider summaries and saved sets ----
    void onSummaryButton(const std::string& button);
    void saveSliders(SliderKind kind);
    void loadOrDeleteSliderFile(const std::string& button);
    // Sets every chassis slider from a record's 20 slider values, the estimate once.
    void applyChassisSliders(const ChassisSliders& c);
    // The same for a stored engine's sliders, transverse box, stroke and bore, and a
    // stored gearbox's sliders (positions held within 0..1).
    void applyEngineSliders(const EngineSliders& e, bool transverse);
    void applyGearboxSliders(const GearboxSliders& g);
    // Refills the cylinder, fuel, induction and valve lists for the layout shown.
    void fillEngineChildren();
    std::string sliderFolder() const;
    // The save window and the loader for a kind (the vehicle summary opens them too).
    void openSaveWindow(SliderKind kind);
    void openLoader(SliderKind kind);
    // The vehicle designer's part of the saved sets: its values in file order, and the
    // applying of a loaded set.
    std::function<std::vector<SliderValue>()> vehicleSetValues;
    std::function<void(const std::vector<SliderValue>&)> loadVehicleSet;
    // Runs when the picks are forgotten (a designer opened, a component built); a chassis
    // build keeps the chassis the engine designer fits into.
    std::function<void(bool keepEngineFitChassis)> onPicksCleared;
    // The main tutorial's part in the builds, given by the studio: whether an assisted
    // engine of this length and width may be built now, and what follows a build command
    // (the pressed button, whether a design was stored).
    std::function<bool(int length, int width)> tutorialAllowsAssistedEngine;
    std::function<void(const std::string& button, bool built)> afterBuildCommand;
    // The studio's money strip, refilled after money moved (none: only the money label).
    std::function<void()> bottomPanelRefresh;
    // The advanced chassis tutorial, given by the studio: a step moved on by the player's
    // action (from, to), and the chain ended by the chassis designer's cancel.
    std::function<void(int from, int to)> moveTutorialOn;
    std::function<void()> endComponentTutorial;
    // The studio's numbered hide groups (the window shell's).
    std::function<void(int group)> hideWindowGroup;
    // The studio's window groups, set up once a visit before a window of theirs is shown.
    std::function<void(unsigned group)> initWindowGroup;
    // The studio's cascade placement of a newly opened window (the studio's one cursor).
    std::function<void(gui::Window& window)> placeWindowCascaded;
    // The vehicle designer's build, run again when the player builds despite an unpopular fuel.
    std::function<void()> buildVehicleDespiteFuel;

    // ---- refit ----
    // Lists the player's vehicles in production that use the component (modifyKind 2
    // gearbox, 3 engine, 4 chassis); any other kind does nothing.
    void openRefitWindow(int modifyKind, int componentId, const std::string& componentName);
    // The vehicle ids of the refit list's rows, in row order.
    const std::vector<int>& refitVehicles() const { return refitVehicles_; }

    // What the estimates read of the world, read when the studio is entered.
    DesignWorld world;
    DesignSkills skills;
    // The estimate error of the visit per kind (chassis, engine, gearbox).
    float estimateOffset[3] = {0, 0, 0};
    float estimateSpread[3] = {0, 0, 0};
    // Picked designs of the estimate vehicle and the fit tests (-1: none): chassis, engine
    // and gearbox of the estimate vehicle, the chassis designer's engine, the engine
    // designer's chassis.
    std::int64_t pickIds[5] = {-1, -1, -1, -1, -1};
    // Forgets the picks (ids only, with the picked records'), the engine designer's chassis
    // too unless kept.
    void clearPicks(bool keepEngineFitChassis = false);
    // The fit tests' designs (the chassis designer's engine, the engine designer's
    // chassis): name, length and largest length, width and largest width in inches.
    std::string fitName[2];
    int fitLength[2] = {0, 0}, fitWidth[2] = {0, 0};
    // The estimate vehicle's engine as the gearbox designer checks it.
    std::string estimateEngineName;
    int estimateEngineTorque = 0;
    bool slidersLoading = false;
    bool programmaticSliderUpdate = false;
    // The assisted size fitting moves bore and stroke: their handling waits for both.
    bool assistedEngineMovingSliders = false;
    // The contract search runs: the engine gathering and estimate only compute and keep the
    // figures, without touching a widget (its passes would otherwise redraw every label).
    bool refreshingEngineCombos = false;
    int sliderLoaderKind = 0;

private:
    std::vector<int> refitVehicles_;
    template <class T = gui::Widget>
    T& w(const std::string& name) {
        return need<T>(sheet_, name);
    }
    gui::Widget* optional(const std::string& name);
    void label(const std::string& name, const std::string& text, int size = 12, bool withoutOffset = false);
    void twin(const std::string& name, const std::string& text, bool withoutOffset = false);
    void applyWindowTexts();
    void bindHandlers();
    void fillGearboxGears();
    void fillVehicleTypes(const std::string& combo);
    void setSlider(const std::string& name, float position);
    void showTab(const std::string& window, bool toggle, unsigned group);
    void hideKindWindows(PartKind kind);
    // Closes the engine's build menu and left panels after a build.
    void closeBuiltEngine();
    void hideDesignerPanels();
    void openBuildMenu(PartKind kind);
    void openCancelConfirm(PartKind kind);
    void showError(int titleWord, const std::string& text, bool fitted = true);
    void showRating(const std::string& labelName, const std::string& imageName, int word, const std::string& sep,
                    double value, double stars, PartKind kind, bool dependabilityStars = false);
    void showRequirement(const std::string& labelName, const std::string& imageName, int word, int shown,
                         PartKind kind);
    void showFinishDate(const std::string& labelName, int months, int finishMonth, int finishYear);
    void engineVisibility(const EngineSliders& e);
    void noFitPicked();
    void showEngineSliderSummary(const EngineSliders& e);
    void showChassisSliderSummary(const ChassisSliders& c);
    void showGearboxSliderSummary(const GearboxSliders& g);
    bool buildEngineDesign(const std::string& button);
    bool buildChassisDesign();
    bool buildGearboxDesign();
    // The build menu's name and marque; creditNow reads the marque's company and skills at
    // once, otherwise the build reads them after its name check.
    ComponentBuildRequest buildRequest(const std::string& nameBox, const std::string& marqueCombo, bool creditNow);
    void applySummary(PartKind kind);
    std::vector<SliderValue> sliderSetValues(SliderKind kind);
    void loadSliderSet(SliderKind kind, const std::vector<std::vector<SliderValue>>& sets);
    std::string units(int category, const std::string& unit, float value);
    std::string word(int id);

    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    const StudioSnapshot& snapshot_;
    // The player's own studio layout, read when a window opens: F11 or the game menu may
    // keep or drop it during the visit.
    bool customLayout() const;
    EngineEstimate engineShown_;
    ChassisEstimate chassisShown_;
    GearboxEstimate gearboxShown_;
    bool typedFollowsSliders_ = true;
    std::vector<SliderSetFile> listedSets_;
};

// The names the designers look up, for the studio's widget list.
void appendDesignerWidgets(std::vector<StudioWidget>& widgets);

// A chassis estimate widget of the designer and its twin in the assisted chassis window,
// which shows the same text and stars.
struct EstimateTwin {
    const char* designer;
    const char* assisted;
};
std::vector<EstimateTwin> chassisEstimateTwins();
// Looks up every widget the chassis estimate uses in either designer; throws gui::Exception
// naming the first one the sheet lacks. The chassis window group runs it when it is first
// set up, so a sheet lacking one leaves the group unready (and logged) rather than failing
// in the middle of an estimate.
void findChassisGroupHandles(const gui::Sheet& sheet);

}  // namespace studio
