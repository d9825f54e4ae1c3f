// The studio's body step: the design picker, the predesigned bodies, the body mesh
// selector, the saved bodies, the finish buttons, and the body stored with a vehicle.
#include "screens/studio/StudioBodyDesign.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <list>

#include "core/ContentLists.h"
#include "core/WordFormat.h"
#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "data/catalogue/CarMeshPart.h"
#include "data/core/GameData.h"
#include "data/core/GameServices.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

using common::selectedText;

// The three stretch poses a body model carries.
constexpr const char* kStretchLength = "Entire Body_Complete_Length";
constexpr const char* kStretchWidth = "Entire Body_Complete_Width";
constexpr const char* kStretchHeight = "Entire Body_Complete_Height";

// One list row: the text, white, in the normal font at 12, its wheel scrolling the list.
void addRow(StudioServices& s, gui::List& list, const std::string& text, bool withoutOffset = false) {
    // The wheel is forwarded per row, since the pointer rests on the row rather than on the list
    // behind it. withoutOffset goes straight to the font lookup; the saved bodies' rows are the
    // ones that set it.
    common::forwardListItemWheel(*list.createTextItem(text, s.getFontName(1, 12, withoutOffset), gui::ColourValue::White));
}

// After a fill: the window answers again, and the visible rows show with the scroll button
// sized for the rows listed.
void finishList(StudioServices& s, gui::List& list, int visibleRows = 9) {
    // Runs after the rows are in, because the scroll bar is fitted to the rows the list then
    // holds. visibleRows has to match the height of the list on the sheet: 9 by default, 17 for
    // the predesigns.
    s.pumpWindowMessage();
    fitListScrollBars(&list, visibleRows);
}

// The first row of a list showing a text; -1 without one.
int rowOf(const gui::List& list, const std::string& text) {
    // The text is compared exactly, and with two equal rows the upper one wins.
    for (std::size_t i = 0; i < list.getNumberOfItems(); ++i)
        if (list.getItem(static_cast<int>(i))->getText() == text) return static_cast<int>(i);
    return -1;
}

}  // namespace

// The scene keeps two callbacks that hold data by reference, one for a random name and one for a
// random number, so the game data must outlive this object. The designer is given this object as
// its host together with the same scene_, so both classes work on one body.
StudioBodyDesign::StudioBodyDesign(StudioServices& services, GameData& data, StudioScreen& screen, gui::Sheet& sheet,
                                   Ogre::SceneManager* scene, Ogre::Camera* camera)
    : s_(services),
      gd_(data),
      screen_(screen),
      sheet_(sheet),
      camera_(camera),
      scene_(
          scene, [&data] { return data.generateRandomName(0); },
          [&data] { return static_cast<unsigned>(data.random().nextIntUpTo(100000000)); }, false),
      designer_(*this, sheet, scene_) {}

// The callback set in bind captures this object. Clearing it here keeps the screen from calling
// into a destroyed body step, which also means the screen has to be alive still when this runs.
StudioBodyDesign::~StudioBodyDesign() {
    if (screen_.bodyOfScene) screen_.bodyOfScene = nullptr;
}

template <class T>
T& StudioBodyDesign::w(const std::string& name) const {
    // The widget is looked up by name on each call and no pointer is kept, so a misspelt name
    // shows up when the line runs and not when it is compiled.
    return need<T>(sheet_, name);
}

// Ties the widgets to a few handlers that tell the events apart by the name of the widget that
// fired. The names here and those compared in the handlers must stay the same: a name that no
// branch knows falls through without effect.
void StudioBodyDesign::bind() {
    designer_.bind();
    // The member pointer f is captured by value because the event comes long after this helper has
    // returned. guiGuarded wraps the call itself, so it covers everything the handler does.
    auto click = [this](const char* name, void (StudioBodyDesign::*f)(const std::string&)) {
        w(name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this, f](const gui::EventArgs& a) {
            guiGuarded([&] { (this->*f)(a.widget->getName()); });
        });
    };
    auto changed = [this](const char* name, void (StudioBodyDesign::*f)(const std::string&)) {
        w(name).addKindEventHandler(gui::KIND_EVENT_CHANGED, [this, f](const gui::EventArgs& a) {
            guiGuarded([&] { (this->*f)(a.widget->getName()); });
        });
    };
    // The two body buttons of the vehicle designers come here through openBodyDesign.
    for (const char* b : {"Button_Design_CarBody_DesignPicker_Predesign", "Button_Design_CarBody_DesignPicker_Custom"})
        click(b, &StudioBodyDesign::handleBodyDesignPicker);
    for (const char* b : {"Button_Car_DesignBody_Predesigns_Select", "Button_Car_DesignBody_Predesigns_Modify",
                          "Button_Car_DesignBody_Predesigns_Return"})
        click(b, &StudioBodyDesign::handleBodyPredesigns);
    changed("List_DesignBody_Predesigns", &StudioBodyDesign::handleBodyPredesigns);
    for (const char* b : {"Button_Car_DesignBody_MeshSelector_Select", "Button_Car_DesignBody_MeshSelector_Return",
                          "Button_Car_DesignBody_MeshSelector_Return_Assisted", "Button_Car_DesignBody_MeshSelector_Load",
                          "Button_Car_DesignBody_MeshSelector_Modify"})
        click(b, &StudioBodyDesign::handleBodyMeshSelector);
    changed("List_DesignBody_MeshSelector", &StudioBodyDesign::handleBodyMeshSelector);
    for (const char* b : {"Button_LoadCar", "Button_CloseLoader", "Button_DeleteCar", "Button_DeleteConfirm_SavedCar"})
        click(b, &StudioBodyDesign::handleSavedBodyLoader);
    // The delete confirmation answers the press as well as the click: the first deletes and
    // empties the list's choice, so the second finds nothing to delete. The screen holds
    // both back until the body windows' and the confirmations' groups bind them.
    w("Button_DeleteConfirm_SavedCar")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN, [this](const gui::EventArgs& a) {
            guiGuarded([&] { handleSavedBodyLoader(a.widget->getName()); });
        });
    changed("List_Load_VehicleList", &StudioBodyDesign::handleSavedBodyLoader);
    for (const char* b : {"Button_BodyDesign_Finished", "Button_BodyDesign_Finished_Assisted", "Button_BodyDesign_Cancel"})
        click(b, &StudioBodyDesign::finishBodyDesign);
    // The predesigns' list is made unselectable by its window group.
    for (const char* l : {"List_DesignBody_MeshSelector", "List_Load_VehicleList"})
        w<gui::List>(l).setUnselectable(true);
    // Lets the screen ask for the body in the room as a file record without knowing this class;
    // the destructor takes the callback back.
    screen_.bodyOfScene = [this] { return bodyFile(); };
    // Starting figures until computeBodyAerodynamics has run for a body; measure() hands out
    // whatever stands in these two fields.
    designer_.frontalArea = 0;
    designer_.dragCoefficient = 1;
}

// ---- small steps ----

std::string StudioBodyDesign::vehicleType() const { return w<gui::ComboBox>("Combo_Design_Start_Auto_Type").getText(); }

int StudioBodyDesign::year() const { return screen_.snapshot().currentYear; }

bool StudioBodyDesign::tutorialsOn() { return s_.settings().tutorials; }

// Tells the player why a step is not allowed, with the numbered text and the error sound. Callers
// return right after it, so a refused click leaves windows and tutorial step as they were.
void StudioBodyDesign::refuse(int word) {
    designer_.showError(word);
    s_.playSound("Error");
}

// Without a vehicle designer there is nothing to estimate, so the callers need no check of their
// own.
void StudioBodyDesign::estimate() {
    if (VehicleDesigner* v = screen_.vehicleDesigner()) v->estimateVehicleDesign();
}

void StudioBodyDesign::hideControlPanels() {
    for (const char* p : {"Panel_LightControls", "Panel_AccessoryControls", "Panel_ListAccessorySelector"})
        w(p).hide();
}

// Shows one finish button and hides its twin. The choice follows bodyDesignAssisted_, and
// finishBodyDesign later takes its path from the button clicked, so the flag must be set before
// this is called.
void StudioBodyDesign::showFinishButton() {
    w(bodyDesignAssisted_ ? "Button_BodyDesign_Finished_Assisted" : "Button_BodyDesign_Finished").show();
    w(bodyDesignAssisted_ ? "Button_BodyDesign_Finished" : "Button_BodyDesign_Finished_Assisted").hide();
}

// The visible panel decides which designer gives way: the car panel is swapped out through the
// screen's own toggle, which is told the source widget, and otherwise the assisted window is
// hidden.
void StudioBodyDesign::putVehicleDesignerAway(const std::string& source) {
    if (w("Panel_Design_Car").getVisible())
        screen_.toggleBodyDesignPanels(source);
    else
        w("Win_Design_Auto_Assisted").hide();
}

// Brings the assisted window back and closes both body windows. With no body in the room it stops
// there: no estimate is made and the estimate details are not shown.
void StudioBodyDesign::backToAssistedDesigner() {
    screen_.initWindowGroup(4);
    w("Win_Design_Auto_Assisted").show();
    for (const char* win : {"Win_Design_Car_Body_MeshSelector", "Win_Design_Car_Body_Predesigns"}) w(win).hide();
    hideControlPanels();
    if (!scene_.hasBody()) return;
    scene_.replaceRayQuery();
    estimate();
    w("Game_Design_Car_Est_Details_Assisted").show();
}

// ---- the design picker ----

void StudioBodyDesign::handleBodyDesignPicker(const std::string& widget) {
    if (widget == "Button_Design_Car_ADV_DesignBody" || widget == "Button_Assisted_Auto_DesignBody") {
        screen_.initWindowGroup(13);
        putVehicleDesignerAway(widget);
        showWindow(w("Win_Design_CarBody_DesignPicker"), !customLayout());
        // Remembers which designer opened the body step. The finish button, the selector's Return
        // button and the way out of the predesigns all depend on it later, so both openings have
        // to set it.
        bodyDesignAssisted_ = widget == "Button_Assisted_Auto_DesignBody";
        // Shows step 165 but stores 166, the step the predesigns window waits for. A stored step
        // of 154 or less passes; at 166 a second opening of the picker does not repeat the clip.
        if (tutorialsOn() && screen_.tutorialStep() <= 154 && s_.tutorialStep() != -1) {
            s_.playTutorialVoice("MT_TA-165-23A.ogg");
            s_.showTutorialStep(165, &sheet_);
            screen_.setTutorialStep(166);
        }
    } else if (widget == "Button_Design_CarBody_DesignPicker_Predesign") {
        w("Win_Design_CarBody_DesignPicker").hide();
        handleBodyPredesigns(widget);
        // The vehicle chain moves from 16004 to 16005 after the predesigns window has opened, so
        // the new step is shown over the window it belongs to. leavePredesigns picks the chain up
        // at 16005.
        if (screen_.tutorialStep() == 16004 && screen_.tutorialChains().vehicleRunning) {
            screen_.setTutorialStep(16005);
            s_.playTutorialVoice("TA_ADCar-6.ogg");
            s_.showTutorialStep(16005, &sheet_);
        }
    } else if (widget == "Button_Design_CarBody_DesignPicker_Custom") {
        // The main tutorial's vehicle takes a predesigned body.
        if (tutorialsOn() && screen_.tutorialStep() >= 101 && screen_.tutorialStep() <= 166) {
            refuse(10070);
            return;
        }
        w("Win_Design_CarBody_DesignPicker").hide();
        handleBodyMeshSelector(widget);
    }
}

// ---- the predesigned bodies ----

void StudioBodyDesign::handleBodyPredesigns(const std::string& widget) {
    gui::List& list = w<gui::List>("List_DesignBody_Predesigns");
    // While the main tutorial shows a step and its stored step is 199 or less, Return and Modify
    // are refused. Select stays open as the way forward.
    const bool tutorialHolds = tutorialsOn() && s_.tutorialStep() != -1 && screen_.tutorialStep() <= 199;
    if (widget == "Button_Design_CarBody_DesignPicker_Predesign") {
        putVehicleDesignerAway(widget);
        w("Panel_LightControls").show();
        list.clearItems();
        screen_.initWindowGroup(13);
        showWindow(w("Win_Design_Car_Body_Predesigns"), false);
        w("Win_Design_Car_Body_MeshSelector").hide();
        // The tutorial goes back in number here: 166 is shown and 159 stored. Picking a row then
        // highlights step 166 again, and leaving to the assisted designer shows 159 and stores
        // 160.
        if (tutorialsOn() && screen_.tutorialStep() == 166 && s_.tutorialStep() != -1) {
            s_.playTutorialVoice("MT_TA-166-24A.ogg");
            s_.showTutorialStep(166, &sheet_);
            screen_.setTutorialStep(159);
        }
        // A design is listed when its base mesh is among those accepted for the vehicle type and
        // year, and the year lies in its span with both ends included. A design from 1910 to 1920
        // is offered in 1910 and in 1920, but not in 1921.
        const std::map<std::string, int> models = gd_.acceptableCarMeshes(vehicleType(), year());
        s_.pumpWindowMessage();
        for (const PredesignedCar& p : predesigns())
            if (models.count(p.baseMesh) && p.startYear <= year() && p.deathYear >= year()) addRow(s_, list, p.designName);
        finishList(s_, list, 17);
        // An empty room gets the first design chosen for it. With a body already there no row is
        // chosen, so opening the window does not replace the player's work.
        if (!scene_.hasBody() && list.getNumberOfItems() > 0) list.selectItem(0);
    } else if (widget == "List_DesignBody_Predesigns") {
        const std::string row = selectedText(list);
        // An empty text means that no row is chosen. The syncing flag is up while code, and not
        // the player, moves a selection.
        if (row.empty() || meshListSyncing_) return;
        const std::vector<PredesignedCar>& all = predesigns();
        // The row's text is the link back to the design, so the list must show designName
        // unchanged; of equal names the first one counts.
        auto found = std::find_if(all.begin(), all.end(), [&](const PredesignedCar& p) { return p.designName == row; });
        if (found == all.end() || found->bodyFilePath.empty()) return;
        // Taken as a copy, so the labels and the load below do not depend on an element of the
        // services' vector.
        const PredesignedCar picked = *found;
        setText(s_, w("Label_DesignBody_Predesigns_Designer"), formatPattern(s_.getWord(10817), 10817, picked.author));
        setText(s_, w("Label_DesignBody_Predesigns_YearsAvaliable"),
                formatPattern(s_.getWord(10816), 10816, picked.startYear, picked.deathYear));
        s_.fitTextToWidget(&w("Label_DesignBody_Predesigns_Designer"));
        s_.fitTextToWidget(&w("Label_DesignBody_Predesigns_YearsAvaliable"));
        // Passing false leaves the mesh selector's row alone. A failed load reports its own error
        // and can leave the room without a body, hence the test before the floor is aligned.
        loadBodyFile(picked.bodyFilePath, false);
        if (scene_.hasBody()) scene_.alignRoomFloorToCar();
        if (tutorialsOn() && screen_.tutorialStep() == 159 && s_.tutorialStep() != -1) s_.highlightTutorialStep(166, &sheet_);
    } else if (widget == "Button_Car_DesignBody_Predesigns_Select") {
        if (!scene_.hasBody()) return;
        // The drag figures are brought up to date before leaving, because leavePredesigns goes on
        // to the vehicle estimate.
        designer_.computeBodyAerodynamics();
        leavePredesigns(widget);
    } else if (widget == "Button_Car_DesignBody_Predesigns_Return") {
        if (tutorialHolds) {
            refuse(10070);
            return;
        }
        leavePredesigns(widget);
    } else if (widget == "Button_Car_DesignBody_Predesigns_Modify") {
        if (tutorialHolds) {
            refuse(10070);
            return;
        }
        // Checked after the tutorial's refusal, so a held player is told the reason even with an
        // empty room. From here the predesigned body is edited like a custom one, with the finish
        // button that suits the designer it came from.
        if (!scene_.hasBody()) return;
        scene_.replaceRayQuery();
        w("Win_Design_Car_Body_MeshSelector").hide();
        w("Win_Design_Car_Body_Predesigns").hide();
        w("Panel_BodyDesignLeft").show();
        showFinishButton();
    }
}

// The shared way out for Select and Return. The assisted path returns early; the other one toggles
// the panels back, closes both windows and estimates when there is a body. Select has made sure of
// a body before this, Return has not.
void StudioBodyDesign::leavePredesigns(const std::string& widget) {
    if (bodyDesignAssisted_) {
        backToAssistedDesigner();
        if (tutorialsOn() && s_.tutorialStep() != -1) {
            s_.playTutorialVoice("MT_TA-159-28.ogg");
            s_.showTutorialStep(159, &sheet_);
            screen_.setTutorialStep(160);
        }
        return;
    }
    screen_.toggleBodyDesignPanels(widget);
    for (const char* win : {"Win_Design_Car_Body_MeshSelector", "Win_Design_Car_Body_Predesigns"}) w(win).hide();
    hideControlPanels();
    if (scene_.hasBody()) {
        scene_.replaceRayQuery();
        estimate();
    }
    // This chain depends on its own running flag and step rather than on the tutorials setting. It
    // advances from 16005 to 16006 and so plays its clip once.
    if (screen_.tutorialStep() == 16005 && screen_.tutorialChains().vehicleRunning) {
        screen_.setTutorialStep(16006);
        s_.playTutorialVoice("TA_ADCar-7.ogg");
        s_.showTutorialStep(16006, &sheet_);
    }
}

const std::vector<PredesignedCar>& StudioBodyDesign::predesigns() {
    // Static, so the reference returned stays valid when the game data has no services; callers
    // then simply loop over nothing.
    static const std::vector<PredesignedCar> none;
    return gd_.services() ? gd_.services()->predesignedCars() : none;
}

// ---- the body mesh selector ----

bool StudioBodyDesign::buildBody(const std::string& mesh) {
    // On failure the base node is not touched and the caller reports the error. On success the
    // body is moved to the origin, so each model stands in the same spot whatever was there
    // before.
    if (!scene_.buildBody(mesh, paints(), true)) return false;
    if (Ogre::SceneNode* base = scene_.base()) base->setPosition(Ogre::Vector3::ZERO);
    return true;
}

// Sets the length, width and height poses from the chassis size and the body's built size. Without
// a vehicle designer the chassis counts as 0 by 0 and the fractions come out as 0. The current
// pose plays no part, so repeated calls do not add up.
void StudioBodyDesign::fitToChassis(bool previewFit) {
    Ogre::Entity* car = scene_.bodyEntity();
    if (!car) return;
    const Ogre::Vector3 size = scene_.builtSize();
    int chassisLength = 0, chassisWidth = 0;
    if (VehicleDesigner* v = screen_.vehicleDesigner())
        chassisLength = v->vehicleChassis.ChassisLengthCM, chassisWidth = v->vehicleChassis.ChassisWidthCM;
    // The preview stretches wherever the model has a size; Select where it is above zero.
    const bool usableZ = previewFit ? size.z != 0 : size.z > 0;
    const bool usableX = previewFit ? size.x != 0 : size.x > 0;
    // A chassis of 400 by 150 cm and a built size of z 160 and x 60 give 400 / 801.6 = 0.50 for
    // length and 150 / 152.4 = 0.98 for width.
    double fLength = 0, fWidth = 0;
    if (usableZ) fLength = chassisLength / (size.z * 5.01);
    if (usableX) fWidth = chassisWidth / (size.x * 2.54);
    // A fraction that could not be set goes back to 0, so it has no say in the height, which takes
    // the larger of the two. With 0.50 and 0.98 the height pose gets 0.98; if the width pose
    // fails, it gets 0.50.
    if (usableZ && !body::BodyScene::setPoseFraction(car, kStretchLength, static_cast<float>(fLength))) fLength = 0;
    if (usableX && !body::BodyScene::setPoseFraction(car, kStretchWidth, static_cast<float>(fWidth))) fWidth = 0;
    body::BodyScene::setPoseFraction(car, kStretchHeight, static_cast<float>(std::max(fLength, fWidth)));
    // Has Ogre work the new pose weights into the mesh now instead of waiting for the next
    // rendered frame.
    car->_updateAnimation();
}

// Compares the body's size in inches with the chassis in centimetres, converted at 0.3937 inch per
// cm. A chassis 150 cm wide needs more than 59.06, so 59 fails and 60 passes; an equal size fails
// too. Without a vehicle designer nothing fits.
bool StudioBodyDesign::fitsChassis(const Ogre::Vector3& size) const {
    const VehicleDesigner* v = screen_.vehicleDesigner();
    if (!v) return false;
    return static_cast<double>(size.x) > v->vehicleChassis.ChassisWidthCM * 0.393700787 &&
           static_cast<double>(size.z) > v->vehicleChassis.ChassisLengthCM * 0.393700787;
}

// Moves the list's choice to a model without loading it: while the flag is up, the list's change
// handler returns at once. A model that is not listed leaves the choice as it was.
void StudioBodyDesign::selectModelRow(const std::string& modelName) {
    gui::List& list = w<gui::List>("List_DesignBody_MeshSelector");
    const int row = rowOf(list, modelName);
    if (row < 0) return;
    meshListSyncing_ = true;
    list.selectItem(row);
    meshListSyncing_ = false;
}

void StudioBodyDesign::handleBodyMeshSelector(const std::string& widget) {
    // Shown for each event of this window, so the Return branches have to hide it again through
    // hideControlPanels.
    w("Panel_LightControls").show();
    gui::List& list = w<gui::List>("List_DesignBody_MeshSelector");
    gui::Widget& select = w("Button_Car_DesignBody_MeshSelector_Select");
    if (widget == "Button_Design_CarBody_DesignPicker_Custom") {
        putVehicleDesignerAway(widget);
        screen_.initWindowGroup(13);
        // Where the sheet puts it, beside the body it previews.
        showWindow(w("Win_Design_Car_Body_MeshSelector"), false);
        w("Win_Design_Car_Body_Predesigns").hide();
        if (tutorialsOn() && screen_.tutorialStep() <= 154 && s_.tutorialStep() != -1) {
            s_.playTutorialVoice("MT_TA-154-23B.ogg");
            s_.showTutorialStep(154, &sheet_);
            screen_.setTutorialStep(155);
        }
        // Read before the list is cleared, since clearing loses the choice. It is put back through
        // selectModelRow, so reopening the window marks the old row without rebuilding the body
        // and dropping the player's changes.
        const std::string remembered = selectedText(list);
        list.clearItems();
        std::list<std::string> names;
        gd_.getBodyMeshList(names, vehicleType(), year());
        s_.pumpWindowMessage();
        for (const std::string& name : names) addRow(s_, list, name);
        finishList(s_, list);
        selectModelRow(remembered);
        const bool assisted = bodyDesignAssisted_;
        // One of the two Return buttons shows, matching the designer that opened the step, because
        // each one leads back to a different window.
        w("Button_Car_DesignBody_MeshSelector_Return").setVisible(!assisted);
        w("Button_Car_DesignBody_MeshSelector_Return_Assisted").setVisible(assisted);
        showFinishButton();
    } else if (widget == "List_DesignBody_MeshSelector") {
        const std::string row = selectedText(list);
        if (row.empty() || meshListSyncing_) return;
        // Switched off before anything can fail. Each early return below then leaves it off, and a
        // fitting body is what turns it on again.
        select.setEnabled(false);
        // A model whose mesh the content lacks leaves the last body in the room; it is told,
        // and Select stays off so that no design starts on a body the list does not show.
        if (!buildBody(gd_.getCarBaseMesh(row))) {
            designer_.showError(2611);
            return;
        }
        // The fit test below uses the built size and not the stretched one, so stretching the
        // preview cannot make a body that is too small pass.
        fitToChassis(true);
        if (fitsChassis(scene_.builtSize()))
            select.setEnabled(true);
        else
            designer_.showError(1231);
        scene_.replaceRayQuery();
        scene_.alignRoomFloorToCar();
    } else if (widget == "Button_Car_DesignBody_MeshSelector_Select") {
        // Builds the chosen model afresh instead of keeping the preview, so the design starts from
        // the plain mesh with the stretch worked out by the rule for Select. The row is needed as
        // well as the body, as it names the mesh.
        const std::string row = selectedText(list);
        if (!scene_.hasBody() || row.empty()) return;
        if (!buildBody(gd_.getCarBaseMesh(row))) {
            designer_.showError(2611);
            return;
        }
        fitToChassis(false);
        scene_.replaceRayQuery();
        w("Win_Design_Car_Body_MeshSelector").hide();
        w("Win_Design_Car_Body_Predesigns").hide();
        w("Panel_BodyDesignLeft").show();
        // Comes after the rebuild and the fit, so the estimate is made for the body the player
        // will go on with.
        estimate();
        if (tutorialsOn() && screen_.tutorialStep() == 155) {
            s_.playTutorialVoice("MT_TA-155-24B.ogg");
            s_.showTutorialStep(155, &sheet_);
            screen_.setTutorialStep(156);
        }
    } else if (widget == "Button_Car_DesignBody_MeshSelector_Return") {
        screen_.toggleBodyDesignPanels(widget);
        for (const char* win : {"Win_Design_Car_Body_MeshSelector", "Win_Design_Car_Body_Predesigns"}) w(win).hide();
        hideControlPanels();
        if (scene_.hasBody()) {
            scene_.replaceRayQuery();
            estimate();
        }
    } else if (widget == "Button_Car_DesignBody_MeshSelector_Return_Assisted") {
        backToAssistedDesigner();
    } else if (widget == "Button_Car_DesignBody_MeshSelector_Load") {
        screen_.initWindowGroup(13);
        showWindow(w("Win_Design_Car_Body_LoadCar"), false);
        fillSavedBodies();
        scene_.replaceRayQuery();
    } else if (widget == "Button_Car_DesignBody_MeshSelector_Modify") {
        // Unlike Select, this keeps the body in the room as it is, with any changes made to it,
        // and just swaps the windows for the editing panel.
        if (!scene_.hasBody()) return;
        scene_.replaceRayQuery();
        w("Win_Design_Car_Body_MeshSelector").hide();
        w("Win_Design_Car_Body_Predesigns").hide();
        w("Panel_BodyDesignLeft").show();
    }
}

// ---- saved bodies ----

std::string StudioBodyDesign::savedBodiesFolder() { return s_.userFolder() + "SavedCars/"; }

void StudioBodyDesign::fillSavedBodies() {
    gui::List& list = w<gui::List>("List_Load_VehicleList");
    // Cleared before the folder is read, so a folder that cannot be listed leaves an empty list
    // and not the rows of an earlier vehicle type.
    list.clearItems();
    const std::string folder = savedBodiesFolder();
    const std::optional<std::vector<std::string>> files = body::listBodyFiles(folder);
    if (!files) {
        logMessage("Could not find savecar directory");
        return;
    }
    const std::string type = vehicleType();
    s_.pumpWindowMessage();
    for (const std::string& file : *files) {
        // The part of the file name before the first underscore is the vehicle type: "Sedan_Mine"
        // is listed for type "Sedan". A name without an underscore is compared whole. This test
        // comes first, so files of other types are not opened.
        if (file.substr(0, file.find('_')) != type) continue;
        const std::vector<std::string> head = body::bodyFileHead(body::bodyFilePath(folder, file));
        // The third line of the head names the mesh, so a shorter head cannot be judged and the
        // file is passed over.
        if (head.size() < 3) continue;
        if (gd_.meshAvailableChecker(year(), head[2]) && gd_.isModelOfType(type, head[2]))
            addRow(s_, list, file, true);
    }
    finishList(s_, list);
}

// Reads the file and checks its mesh against the current year before the scene is touched, so a
// bad file or a mesh not yet available leaves the present body standing. select tells whether the
// mesh selector's row should follow the loaded body.
void StudioBodyDesign::loadBodyFile(const std::string& path, bool select) {
    body::SavedBody saved;
    const body::ReadBodyResult read = body::readBodyFile(path, saved);
    if (read != body::ReadBodyResult::Read) {
        // A malformed number has a message of its own; the other read failures share 2146.
        designer_.showError(read == body::ReadBodyResult::BadNumber ? body::kBadBodyNumberWord : 2146);
        return;
    }
    if (!gd_.meshAvailableChecker(year(), saved.body.mesh)) {
        designer_.showError(2611);
        return;
    }
    if (select) selectModelRow(gd_.getModelNameFromModel(saved.body.mesh));
    // A body the content lacks keeps the body in the room.
    if (!scene_.load(saved, true, false)) designer_.showError(2611);
}

void StudioBodyDesign::handleSavedBodyLoader(const std::string& widget) {
    gui::List& list = w<gui::List>("List_Load_VehicleList");
    // Taken once at the top, before any branch can refill the list, so the delete branch works
    // with the name the player chose.
    const std::string picked = selectedText(list);
    const std::string folder = savedBodiesFolder();
    if (widget == "List_Load_VehicleList") {
        if (picked.empty()) return;
        const std::string path = body::bodyFilePath(folder, picked);
        if (path.empty()) return;
        loadBodyFile(path, true);
    } else if (widget == "Button_LoadCar") {
        // The body itself was loaded when its row was picked. This button accepts it: it closes
        // the three windows and opens the editing panel, and it needs both a body and a chosen
        // row.
        if (!scene_.hasBody() || picked.empty()) return;
        for (const char* win : {"Win_Design_Car_Body_MeshSelector", "Win_Design_Car_Body_Predesigns",
                                "Win_Design_Car_Body_LoadCar"})
            w(win).hide();
        w("Panel_BodyDesignLeft").show();
        estimate();
    } else if (widget == "Button_CloseLoader") {
        w("Win_Design_Car_Body_LoadCar").hide();
    } else if (widget == "Button_DeleteCar") {
        screen_.initWindowGroup(14);
        gui::Window& confirm = w<gui::Window>("Window_DeleteConfirm");
        showWindow(confirm, true);
        setText(s_, need(confirm, "Label_DeleteConfirm"), s_.getWord(3499));
        s_.fitTextToWidget(&need(confirm, "Label_DeleteConfirm"));
        // The confirmation window is shared with other deletions, so its other two buttons are
        // hidden here; the button left showing decides what gets deleted.
        need(confirm, "Button_DeleteConfirm_SavedCar").show();
        for (const char* b : {"Button_DeleteConfirm_ModComponent", "Button_DeleteConfirm_EndProduction"})
            need(confirm, b).hide();
    } else if (widget == "Button_DeleteConfirm_SavedCar") {
        // Hidden before the name is tested, so the window closes even when there is nothing to
        // delete.
        w("Window_DeleteConfirm").hide();
        if (picked.empty()) return;
        // Only a regular body file of the folder goes; the body in the room stays.
        if (!body::deleteBodyFile(folder, picked)) screen_.showError(formatPattern(s_.getWord(30902), 30902, picked), true);
        // Refilled after a failed deletion too, so the list shows what the folder really holds.
        fillSavedBodies();
    }
    if (scene_.hasBody()) scene_.alignRoomFloorToCar();
}

// Builds the record to be saved from the scene and adds the vehicle type, the size and the drag.
// Without a body there is no record. When the body cannot be measured, the size fields keep what
// the scene's record gave them.
std::optional<body::SavedBody> StudioBodyDesign::bodyFile() {
    if (!scene_.hasBody()) return std::nullopt;
    body::SavedBody saved = scene_.record(body::NumberForm::Fixed);
    saved.vehicleType = vehicleType();
    if (const std::optional<body::BodySize> size = designer_.measureBody())
        saved.length = size->length, saved.width = size->width, saved.height = size->height;
    // Worked out again here, so the saved drag belongs to the body as it stands now and not to an
    // earlier shape.
    designer_.computeBodyAerodynamics();
    saved.drag = designer_.dragCoefficient;
    return saved;
}

// ---- finishing ----

void StudioBodyDesign::finishBodyDesign(const std::string& widget) {
    hideControlPanels();
    if (widget == "Button_BodyDesign_Finished" || widget == "Button_BodyDesign_Finished_Assisted") {
        // Done before either path, since the estimate at the end relies on fresh figures for the
        // finished body.
        designer_.computeBodyAerodynamics();
        if (widget == "Button_BodyDesign_Finished_Assisted") {
            screen_.initWindowGroup(4);
            showWindow(w("Win_Design_Auto_Assisted"), !customLayout());
            if (VehicleDesigner* v = screen_.vehicleDesigner()) {
                // The assisted designer is set to let the chassis take most of the change, 0.75
                // against 0.05 each for engine and gearbox.
                v->chassisChangeShare = 0.75f;
                v->engineChangeShare = v->gearboxChangeShare = 0.05f;
                v->modifyChassisPick = false;
            }
            w("Game_Design_Car_Est_Details_Assisted").show();
            if (screen_.tutorialRuns()) {
                s_.showTutorialStep(159, &sheet_);
                screen_.setTutorialStep(160);
            }
        } else {
            screen_.toggleBodyDesignPanels(widget);
        }
        w("Panel_BodyDesignLeft").hide();
        screen_.hideWindowGroup(6);
        screen_.openSaveCarDialog();
        // Both placing modes are ended, so later mouse input in the room does not carry on with an
        // accessory.
        designer_.accessoryPlacing = designer_.accessoryMode = false;
        estimate();
    } else if (widget == "Button_BodyDesign_Cancel") {
        // Cancelling throws the body away before the panels change back, and neither the save
        // dialog nor an estimate follows.
        scene_.removeBody();
        screen_.toggleBodyDesignPanels(widget);
        w("Panel_BodyDesignLeft").hide();
        screen_.hideWindowGroup(6);
    }
}

// ---- the save database ----

int StudioBodyDesign::saveBodyToDatabase() {
    // The first row is the body itself, stored as kind 1 with no father (-1). The others are
    // stored as kind 2 with the body's new id as father, so the body must go in first. An empty
    // scene gives -1, like a failed save.
    const std::vector<body::BodyScene::Row> rows = scene_.rows();
    if (rows.empty()) return -1;
    auto store = [this](int kind, const body::BodyScene::Row& r, int father) {
        return gd_.addBuiltCarMesh(kind, r.mesh, r.material, r.position.x, r.position.y, r.position.z, r.orientation.w,
                                   r.orientation.x, r.orientation.y, r.orientation.z, r.animationWeights, father);
    };
    const int id = store(1, rows.front(), -1);
    if (id < 0) return -1;
    for (std::size_t i = 1; i < rows.size(); ++i) store(2, rows[i], id);
    // Every row must have gone in: a body missing pieces would be kept as if whole.
    if (gd_.getCarMeshParts(id).size() != rows.size()) {
        logMessage("The body's rows were not all stored");
        return -1;
    }
    return id;
}

bool StudioBodyDesign::loadBodyFromDatabase(int carId) {
    // Goes from the car to its mesh id, from there to the stored parts, and turns these into scene
    // rows. The first row is taken as the body, matching the order in which saveBodyToDatabase
    // stores them.
    const std::vector<body::BodyScene::Row> rows = body::BodyScene::rowsOf(gd_.getCarMeshParts(gd_.getCarMeshID(carId)));
    if (!rows.empty()) selectModelRow(gd_.getModelNameFromModel(rows.front().mesh));
    return scene_.loadRows(rows);
}

// ---- the vehicle designer's body ----

VehicleBodyFigures StudioBodyDesign::measure() {
    VehicleBodyFigures f;
    if (const std::optional<body::BodySize> size = designer_.measureBody())
        f.length = size->length, f.width = size->width, f.height = size->height;
    // These two are the figures of the last aerodynamics run and are not worked out again here,
    // while the size is measured afresh. Callers that need them current must have run
    // computeBodyAerodynamics after the last change.
    f.frontalArea = designer_.frontalArea;
    f.dragCoefficient = designer_.dragCoefficient;
    return f;
}

int StudioBodyDesign::passengers() {
    Ogre::Entity* car = scene_.bodyEntity();
    // The seat count belongs to the model, so the entity's mesh name is first turned back into a
    // model name. An empty room seats 0.
    return car ? gd_.getModelPassengerAmount(gd_.getModelNameFromModel(car->getMesh()->getName())) : 0;
}

// ---- input over the design room ----

void StudioBodyDesign::mousePressed(int button, float x, float y, gui::Widget* widgetUnder) {
    designer_.mousePressed(button, x, y, widgetUnder);
}

bool StudioBodyDesign::mouseMoved(float x, float y, gui::Widget* widgetUnder) {
    return designer_.mouseMoved(x, y, widgetUnder);
}

bool StudioBodyDesign::mouseReleased(int button, float x, float y, gui::Widget* widgetUnder) {
    return designer_.mouseReleased(button, x, y, widgetUnder);
}

// ---- body::BodyDesignHost ----

std::string StudioBodyDesign::word(int id) { return s_.getWord(id); }
std::string StudioBodyDesign::fontName(int type, int size, bool withoutOffset) {
    return s_.getFontName(type, size, withoutOffset);
}
void StudioBodyDesign::fitText(gui::Widget* widget) { s_.fitTextToWidget(widget); }
void StudioBodyDesign::playSound(const std::string& name) { s_.playSound(name); }
float StudioBodyDesign::guiScale() { return s_.guiScale(); }
std::string StudioBodyDesign::userFolder() { return s_.userFolder(); }
bool StudioBodyDesign::customLayout() { return s_.customLayouts().rnd; }

Ogre::Ray StudioBodyDesign::cameraRay(float x, float y) {
    // Ogre expects x and y as fractions of the viewport from 0 to 1, not pixels. Without a camera
    // the default ray is returned, so callers get a valid object in either case.
    return camera_ ? camera_->getCameraToViewportRay(x, y) : Ogre::Ray();
}

float StudioBodyDesign::cameraX() { return camera_ ? camera_->getDerivedPosition().x : 0; }

std::vector<std::string> StudioBodyDesign::accessorySections() {
    // The game data fills a std::list while the designer asks for a vector, so the names are
    // copied over in the same order.
    std::list<std::string> out;
    gd_.fillAccessoriesTypeList(out, year());
    return {out.begin(), out.end()};
}

std::vector<std::string> StudioBodyDesign::accessoryItems(const std::string& section) {
    std::list<std::string> out;
    gd_.fillAccessoriesList(out, section, year());
    return {out.begin(), out.end()};
}

std::string StudioBodyDesign::accessoryImage(const std::string& item) { return gd_.getImageofAccessory(item); }
std::string StudioBodyDesign::accessoryMesh(const std::string& item) { return gd_.getAccessoryMeshFilename(item); }
bool StudioBodyDesign::sectionAutoMirror(const std::string& section) { return gd_.getAccessoriesAutoMirror(section); }
bool StudioBodyDesign::meshAutoPaint(const std::string& mesh) { return gd_.getAccessoriesAutoPaint(mesh); }

void StudioBodyDesign::decalInfo(const std::string& item, std::string& material, int& width, int& height) {
    gd_.getDecalInfo(item, material, width, height);
}

body::Paints StudioBodyDesign::paints() {
    // Read anew for each body built, so a paint kept by setPaint also goes onto the next model
    // chosen.
    return body::Paints{gd_.currentBodyPaint, gd_.currentGlassPaint, gd_.currentLeatherPaint, gd_.currentMetalPaint};
}

void StudioBodyDesign::setPaint(int type, const std::string& material) {
    // The order gives type its meaning: 0 body, 1 glass, 2 leather, 3 metal. It must match the
    // order in paints(); a type outside 0 to 3 is ignored.
    std::string* const kept[] = {&gd_.currentBodyPaint, &gd_.currentGlassPaint, &gd_.currentLeatherPaint,
                                 &gd_.currentMetalPaint};
    if (type >= 0 && type < 4) *kept[type] = material;
}

std::optional<body::BodySize> StudioBodyDesign::measure(const body::Extents& extents) {
    const VehicleDesigner* v = screen_.vehicleDesigner();
    // Without a chosen chassis the studio's measure has nothing to stretch against.
    if (!v || v->vehicleChassis.ChassisLengthCM <= 0 || v->vehicleChassis.ChassisWidthCM <= 0) return std::nullopt;
    return body::studioMeasure(extents, v->vehicleChassis.ChassisLengthCM, v->vehicleChassis.ChassisWidthCM);
}

int StudioBodyDesign::aeroYear() { return year(); }
bool StudioBodyDesign::yearFactorsFrozen() { return gd_.fewMoreTurns; }

void StudioBodyDesign::tutorialStep(const std::string& clip, int step) {
    // With tutorials off or no step showing (-1) neither the voice nor the step starts, so the
    // designer can call this at any point of the work.
    if (!tutorialsOn() || s_.tutorialStep() == -1) return;
    s_.playTutorialVoice(clip);
    s_.showTutorialStep(step, &sheet_);
}

// Painting without the tutorial running leaves no frame behind on the studio.
void StudioBodyDesign::highlightTutorialStep(int step) {
    if (!tutorialsOn() || s_.tutorialStep() == -1) return;
    s_.highlightTutorialStep(step, &sheet_);
}
bool StudioBodyDesign::tutorialRunning() { return screen_.tutorialRuns(); }
int StudioBodyDesign::designTutorialStep() { return screen_.tutorialStep(); }

void StudioBodyDesign::closeTutorialStep() {
    // Step -1 stands for no step, which is why it is both tested for and shown here.
    if (tutorialsOn() && s_.tutorialStep() != -1) s_.showTutorialStep(-1, &sheet_);
}

void StudioBodyDesign::hideYellowHighlight() {
    if (!tutorialsOn()) return;
    // Both lookups may come back empty, so each is tested before use: a sheet without the tutorial
    // frames simply has nothing to hide.
    if (gui::Widget* frames = sheet_.findWidget("transparentTutorial", false))
        if (gui::Widget* yellow = frames->findWidget("Image_Tutorial_HighlightYellow", false))
            if (yellow->getVisible()) yellow->hide();
}

}  // namespace studio
