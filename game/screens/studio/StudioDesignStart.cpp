// The design buttons of the studio's design menu: every click first clears the design
// windows, then the main tutorial, the design skill and, for a vehicle, the player's
// designs decide whether the kind's picker opens.
#include <algorithm>
#include <set>

#include "core/WordFormat.h"
#include "data/catalogue/DesignRecords.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/List.h"
#include "screens/studio/DesignStartChecks.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// One row per design button; openDesignStart finds the row by button name and takes the picker,
// window group, skill and refusal text from it.
struct StartKind {
    const char* button;
    const char* picker;
    unsigned group;  // the window group of its start, picker and assisted windows
    int skillKind;   // the design skill that must not be negative
    int refusal;     // the text naming the refit date when the skill refuses
};
// A row's index is also the kind number compared with kChassisKind, kEngineKind, kGearboxKind and
// kVehicleKind, so the rows must keep the order of those constants, and the lookup loop's bound of
// 4 must match their count.
const StartKind kStartKinds[] = {
    {"Button_Design_Chassis", "Win_Design_Chassis_DesignPicker", 7, 2, 10895},
    {"Button_Design_Engine", "Win_Design_Engine_DesignPicker", 6, 1, 10894},
    {"Button_Design_GearBox", "Win_Design_Gearbox_DesignPicker", 5, 3, 10893},
    {"Button_Design_Auto", "Win_Design_Auto_DesignPicker", 4, 4, 10892},
};

}  // namespace

// Asked only while the main tutorial runs. At step 107 the engine alone may be started, at 111 the
// gearbox alone, at 152 the vehicle alone.
bool designKindRefusedAt(int kind, int step) {
    switch (kind) {
    case kChassisKind: return step == 107 || step == 111 || step == 152;
    case kEngineKind: return step < 107 || step == 111 || step == 152;
    case kGearboxKind: return step < 111 || step == 152;
    case kVehicleKind: return step < 150;
    default: return false;
    }
}

// Returns the index of the first finished chassis that takes the smallest finished engine width
// and length, or -1. The two minima are kept apart and may come from different engines: 40 x 90
// and 60 x 50 give the limits 40 and 50.
int firstFittingChassis(const std::vector<ChassisRoom>& chassis, const std::vector<EngineSize>& engines) {
    // Without a finished engine both limits stay at 5000, so a chassis with less room than that is
    // passed over.
    int narrowest = 5000, shortest = 5000;
    for (const EngineSize& e : engines) {
        if (!e.finished) continue;
        narrowest = std::min(narrowest, e.width);
        shortest = std::min(shortest, e.length);
    }
    for (std::size_t i = 0; i < chassis.size(); ++i)
        if (chassis[i].finished && chassis[i].maxEngineWidth >= narrowest && chassis[i].maxEngineLength >= shortest)
            return static_cast<int>(i);
    return -1;
}

// Drops a pending vehicle change. refitMonth and refitYear are left alone because the skill
// refusal in openDesignStart prints them after this has run.
void StudioScreen::cancelVehicleChange() {
    if (vehicleChange_.value > 0) vehicleChange_.value = 0;
    vehicleChange_.figures[0] = vehicleChange_.figures[1] = vehicleChange_.figures[2] = 0;
    vehicleChange_.vehicleId = -1;
    if (auto* box = dynamic_cast<gui::CheckBox*>(sheet_->findWidget("CheckBox_ModVehicle_NewGen_Replace", false)))
        box->setChecked(false);
}

void StudioScreen::clearForDesignStart(const std::string& button) {
    snapshot_.currentYear = data_.getCurrentYear(true);
    hideUpperPanelMenus(button);
    hideWindowGroup(5);
    hideWindowGroup(8);
    hideWindowGroup(9);
    cancelVehicleChange();
    s_.destroySceneNodeTree("carBase");
    s_.destroySceneNodeTree("BaseCar");
    need(*sheet_, "Panel_LightControls").hide();
}

void StudioScreen::openDesignStart(const std::string& button) {
    gui::Sheet& sh = *sheet_;
    // Every click starts from a clear studio, refused or not.
    clearForDesignStart(button);

    // Stays -1 for a button outside the table, which then gets the clearing and nothing more.
    int kind = -1;
    for (int k = 0; k < 4; ++k)
        if (button == kStartKinds[k].button) kind = k;
    if (kind < 0) return;
    const StartKind& k = kStartKinds[kind];
    if (tutorialRuns() && designKindRefusedAt(kind, tutorialStep_)) {
        need(sh, "DesignPanel").show();
        s_.playSound("Error");
        return;
    }
    const bool tutorialsOn = s_.settings().tutorials;
    const bool highlightStep = tutorialsOn && tutorialStep_ >= 150 && tutorialStep_ <= 154;
    // Shows the error itself, so callers only have to return. A skill of 0 still passes; only a
    // negative one refuses.
    auto skillRefuses = [&] {
        if (data_.getCompanyDesignSkill(0, k.skillKind) >= 0) return false;
        const std::string date =
            std::to_string(vehicleChange_.refitMonth) + "/" + std::to_string(vehicleChange_.refitYear);
        showError(formatPattern(s_.getWord(k.refusal), k.refusal, date), true);
        return true;
    };
    if (kind == kVehicleKind) {
        hideWindowGroup(5);
        cancelVehicleChange();
        // The skill is tested first, so its refusal skips the design queries and at most one error
        // appears. Both tests precede initWindowGroup here, while the other kinds set up their
        // group before the skill test.
        if (skillRefuses() || !vehicleStartAllowed()) return;
        initWindowGroup(k.group);
        showWindow(need(sh, k.picker), !customLayout());
        if (tutorialsOn && tutorialStep_ == 152) {
            s_.highlightTutorialStep(152, sheet_.get());
            tutorialStep_ = 153;
        }
        return;
    }
    // Engine and gearbox are highlighted even if the skill then refuses; the chassis waits until
    // it has passed.
    if (kind != kChassisKind && highlightStep) s_.highlightTutorialStep(151, sheet_.get());
    hideWindowGroup(5);
    cancelVehicleChange();
    initWindowGroup(k.group);
    if (skillRefuses()) return;
    if (kind == kChassisKind && highlightStep) s_.highlightTutorialStep(151, sheet_.get());
    showWindow(need(sh, k.picker), !customLayout());
    // The main tutorial's step that opening this picker announces.
    const int announced = kind == kChassisKind ? 102 : kind == kEngineKind ? 107 : 111;
    // The chassis announcement needs only the tutorials setting, the other two a running tutorial.
    const bool due = kind == kChassisKind ? tutorialsOn : tutorialRuns();
    if (due && tutorialStep_ == announced) {
        if (kind == kChassisKind) s_.playTutorialVoice("MT_TA-102-9.ogg");
        s_.showTutorialStep(announced, sheet_.get());
        // Moving on, for example from 107 to 108, keeps a second click from announcing the step
        // again.
        tutorialStep_ = announced + 1;
    }
}

bool StudioScreen::vehicleStartAllowed() {
    std::vector<ChassisRecord> chassis, finishedChassis;
    std::vector<EngineRecord> engines, finishedEngines;
    std::vector<GearboxRecord> gearboxes;
    const int anySize = 1 << 30;
    data_.retrieveCarFormatGearboxID(gearboxes, "YearBuilt DESC", std::string(), false);
    data_.retrieveCarFormatEngineID(engines, "yearbuilt DESC", anySize, anySize, false);
    data_.retrieveCarFormatChassisID(chassis, "YearBuilt DESC", false);
    data_.retrieveCarFormatEngineID(finishedEngines, "yearbuilt DESC", anySize, anySize, true);
    data_.retrieveCarFormatChassisID(finishedChassis, "YearBuilt DESC", true);
    // The type list is emptied before the checks, so it is cleared on a refused start too.
    if (gui::Widget* types = sheet_->findWidget("List_Design_Start_Auto_Selectors_Type", false))
        if (auto* list = dynamic_cast<gui::List*>(types)) list->clearItems();
    // A missing kind is named first, the two others after it.
    const int kMissing[3][4] = {{10844, 660, 10845, 10846}, {10845, 661, 10844, 10846}, {10846, 662, 10844, 10845}};
    // Same order as the rows of kMissing. Only the first empty kind is reported: with engines and
    // gearboxes both absent, the engine row is used.
    const bool empty[3] = {chassis.empty(), engines.empty(), gearboxes.empty()};
    for (int i = 0; i < 3; ++i) {
        if (!empty[i]) continue;
        const int* ids = kMissing[i];
        showError(formatPattern(s_.getWord(12659), 12659, s_.getWord(ids[0]), s_.getWord(ids[1]), s_.getWord(ids[2]),
                                s_.getWord(ids[3])),
                  false);
        return false;
    }
    // Whether a design is finished is decided by looking up its id among the results of the
    // finished-only queries.
    std::set<std::int64_t> doneChassis, doneEngines;
    for (const ChassisRecord& c : finishedChassis) doneChassis.insert(c.Chassis_ID);
    for (const EngineRecord& e : finishedEngines) doneEngines.insert(e.Engine_ID);
    std::vector<ChassisRoom> rooms;
    for (const ChassisRecord& c : chassis)
        rooms.push_back({c.ChassisMaxEngineWidth, c.ChassisMaxEngineLength, doneChassis.count(c.Chassis_ID) > 0});
    std::vector<EngineSize> sizes;
    for (const EngineRecord& e : engines) sizes.push_back({e.width, e.length, doneEngines.count(e.Engine_ID) > 0});
    // Designs may exist and still fail here, as unfinished ones don't count. Gearboxes only have
    // to exist; they take no part in the fit.
    if (firstFittingChassis(rooms, sizes) < 0) {
        showError(s_.getWord(12658), false);
        return false;
    }
    return true;
}

}  // namespace studio
