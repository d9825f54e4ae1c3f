// The stand-alone body designer: its sheet, catalogue, vehicle types and body mesh
// selector, body files, game menu, help menu and Return key.
#include "screens/standalone/StandAloneDesigner.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <sstream>

#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Exception.h"
#include "gui/Label.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "localization/ScreenTexts.h"
#include "screens/bodydesign/BodyAero.h"
#include "screens/common/HelpMenu.h"
#include "screens/common/ScreenHotKeys.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/common/UiServices.h"

namespace standalone {

namespace {

using common::guiGuarded;
using common::selectedText;

// The three stretch poses every body model carries.
const char* const kStretchPoses[] = {"Entire Body_Complete_Length", "Entire Body_Complete_Width",
                                     "Entire Body_Complete_Height"};

// The Return key's button of each window that has one: the tutorial windows' Go buttons and
// the designer's own.
const std::vector<common::DefaultButton>& defaultButtons() {
    // A function-local static: the table is put together on the first call, and later calls return
    // the same vector. The tutorial windows' entries stand first, which counts because
    // pressFocusedWindowDefaultButton stops at the first entry whose window name matches.
    static const std::vector<common::DefaultButton> buttons = [] {
        std::vector<common::DefaultButton> all = common::tutorialGoButtons();
        all.insert(all.end(), {{"Win_Design_Car_Body_LoadCar", "Button_LoadCar"},
                               {"Win_Design_Car_Body_SaveCar", "Button_SaveCar"},
                               {"Win_Design_Car_Body_MeshSelector", "Button_Car_DesignBody_MeshSelector_Select"}});
        return all;
    }();
    return buttons;
}

// Fires a button's click as a press of the left button.
void press(gui::Widget& button) {
    // The handlers that enter registers read the name of the firing widget from args.widget, so
    // the field must be set before the event is fired.
    gui::EventArgs args;
    args.widget = &button;
    args.button = gui::MB_Left;
    button.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
}

}  // namespace

// The last callback draws from names_, which the class declares before scene_ so that the
// generator is already seeded when the scene is built. The remainder by 100000001 keeps the drawn
// numbers within 0 to 100000000. Both lambdas live on inside the scene's arguments and one holds
// this, so the object must stay at its address.
StandAloneDesigner::StandAloneDesigner(ScreenServices& services, Ogre::SceneManager* scene, Ogre::Camera* camera)
    : s_(services),
      camera_(camera),
      names_(std::random_device{}()),
      scene_(
          scene, [] { return std::string("Piece"); },
          [this] { return static_cast<unsigned>(names_() % 100000001u); }, true) {}

// Members go in reverse order of declaration: the designer first, then the sheet, then the scene,
// so the designer never outlasts the two objects it was built over.
StandAloneDesigner::~StandAloneDesigner() = default;

// Dereferences sheet_ without a test, so it may be called only between a successful enter and
// exit. Methods that can run outside that span test sheet_ themselves first.
template <class T>
T& StandAloneDesigner::w(const std::string& name) const {
    return common::need<T>(*sheet_, name);
}

// ---- entering and leaving ----

void StandAloneDesigner::enter(const std::optional<std::string>& componentsText) {
    // The object is reused from visit to visit, so whatever the last visit left is reset here:
    // chosen paints, a pending state change and the request to leave.
    paints_ = body::Paints{};
    stateChangeCountdown_ = 0;
    leaveRequested_ = false;
    nextStateName_.clear();
    const bool custom = s_.customLayouts().standalone;
    const std::string file = custom ? "Custom_StandAloneDesignerState.sheet" : "StandAloneDesignerState.sheet";
    try {
        sheet_ = gui::Sheet::loadFromFile(custom ? s_.userFolder() + "Settings/" + file : s_.sheetFolder() + file);
    } catch (const gui::Exception& e) {
        // A broken custom layout falls back on the standard sheet.
        common::logGuiException(e);
        // Only a failed custom sheet gets a second attempt. When the standard sheet itself fails,
        // here or in the reload below, the exception leaves enter, and no designer has been built
        // for this visit.
        if (!custom) throw;
        sheet_ = gui::Sheet::loadFromFile(s_.sheetFolder() + "StandAloneDesignerState.sheet");
    }
    sheet_->setSize(s_.viewportWidth(), s_.viewportHeight());
    // The designer keeps working on this very sheet and scene, so it is made only once the sheet
    // has loaded, and exit drops it before the sheet.
    designer_ = std::make_unique<body::BodyDesigner>(*this, *sheet_, scene_);
    guiGuarded([&] {
        gui::TextBox& name = w<gui::TextBox>("TextBox_SaveCar");
        name.setDefaultFont(s_.getFontName(1, 12));
        name.setTextInputValidator(body::isBodyNameChar);
        ui::localizeStandAloneDesignerState(common::screenTextContext(s_, [custom] { return custom; }), *sheet_);
        designer_->bind();

        // Ties one widget's event to a member function that receives the name of the widget that
        // fired, which lets a single method serve a whole group of buttons. With kind true the
        // handler goes to the widget kind's own events, such as a list's change; with false to the
        // general widget events, such as a click. The handler copies f because it outlives this
        // call.
        auto bind = [this](const char* name, int event, bool kind, void (StandAloneDesigner::*f)(const std::string&)) {
            auto handler = [this, f](const gui::EventArgs& a) { guiGuarded([&] { (this->*f)(a.widget->getName()); }); };
            if (kind)
                w(name).addKindEventHandler(event, handler);
            else
                w(name).addWidgetEventHandler(event, handler);
        };
        constexpr int kClick = gui::WIDGET_EVENT_MOUSE_CLICK;
        for (const char* b : {"Button_GameMenu_Return", "Button_GameMenu_Save", "Button_GameMenu_Return_Menu",
                              "Button_GameMenu_Exit"})
            bind(b, kClick, false, &StandAloneDesigner::handleGameMenu);
        for (const char* b : {"Button_Car_DesignBody_MeshSelector_Select", "Button_Car_DesignBody_MeshSelector_Return",
                              "Button_Car_DesignBody_MeshSelector_Modify", "Button_BodyDesign_ReturnToMainMenu"})
            bind(b, kClick, false, &StandAloneDesigner::handleBodyMeshSelector);
        for (const char* l : {"List_DesignBody_MeshSelector", "Combo_DesignBody_Type"})
            bind(l, gui::KIND_EVENT_CHANGED, true, &StandAloneDesigner::handleBodyMeshSelector);
        // The mesh selector's Load button is bound here and not with the selector's other buttons,
        // because it opens the same load window as Button_BodyDesign_Load.
        for (const char* b : {"Button_BodyDesign_Save", "Button_BodyDesign_New", "Button_SaveCar", "Button_BodyDesign_Load",
                              "Button_LoadCar", "Button_DeleteCar", "Button_DeleteConfirm_SavedCar", "Button_CloseLoader",
                              "Button_Car_DesignBody_MeshSelector_Load"})
            bind(b, kClick, false, &StandAloneDesigner::handleBodyFileButtons);
        bind("List_Load_VehicleList", gui::KIND_EVENT_CHANGED, true, &StandAloneDesigner::handleBodyFileButtons);
        for (const char* b : {"Button_UpperPannel_Tutorials", "Button_Tutorial_Exit", "Button_Tutorial_Video",
                              "Button_Tutorial_Manual", "Button_MenuTutorials_Chat", "Button_MenuTutorials_Localization",
                              "Button_MenuTutorials_StartTutorial", "Button_MenuTutorials_StopTutorial"})
            bind(b, kClick, false, &StandAloneDesigner::handleUpperPanel);
        // The player can clear the selection in these two lists, so the handlers must expect a
        // change event with no row picked; they test for an empty text before using it.
        for (const char* l : {"List_DesignBody_MeshSelector", "List_Load_VehicleList"})
            w<gui::List>(l).setUnselectable(true);
        w<gui::TextUser>("TextBox_SaveCar").setText(std::string(), s_.getFontName(1, 12), gui::ColourValue::Black);

        const bool tutorials = s_.settings().tutorials;
        w("Button_MenuTutorials_Chat").show();
        // The Start and Stop buttons get opposite visibility from the one setting, so exactly one
        // of them is offered.
        w("Button_MenuTutorials_StartTutorial").setVisible(!tutorials);
        w("Button_MenuTutorials_StopTutorial").setVisible(tutorials);
        s_.createBrowserWindows(sheet_.get());
        // Each report button worded and bound in turn.
        for (const char* b : {"Button_WebBrowser_ReportsA_Back", "Button_WebBrowser_ReportsB_Back",
                              "Button_WebBrowser_ReportsA_Forward", "Button_WebBrowser_ReportsB_Forward"}) {
            gui::Widget& button = common::need(*sheet_, b);
            // The name decides the word: Button_WebBrowser_ReportsA_Back contains "_Back" and gets
            // word 38, while Button_WebBrowser_ReportsA_Forward does not and gets word 66.
            common::setText(s_, button, s_.getWord(std::string(b).find("_Back") != std::string::npos ? 38 : 66));
            button.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                         [this](const gui::EventArgs& a) { s_.navigateReportBrowser(a.widget->getName()); });
        }
        // A layout may lack this window, hence the optional lookup. Its change of visibility goes
        // through the same path as the help menu's buttons, with the window's name in place of a
        // button's.
        if (gui::Widget* reports = common::optional(*sheet_, "Window_WebBrowser_ReportsB"))
            reports->addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs&) {
                guiGuarded([&] { handleUpperPanel("Window_WebBrowser_ReportsB"); });
            });

        logMessage("Parsing Components");
        // Emptied before reading, so entries of an earlier visit cannot mix with the new ones.
        // Without a components text it stays empty and the type box below has nothing to list.
        catalogue_ = body::BodyCatalogue{};
        // A file that could not be opened was logged when it was read; one that does not parse
        // is logged by the reader.
        if (componentsText) body::readBodyCatalogue(*componentsText, [this](int id) { return s_.getWord(id); }, catalogue_);
        // Must come after the catalogue is read, since the items are made from its vehicle types.
        fillVehicleTypes();

        w<gui::Window>("Win_Design_Car_Body_MeshSelector").bringToFront();
        // The size read-out of the aero test, shown with Ctrl+A.
        auto readOut = std::make_unique<gui::Label>("_SizeTestingData");
        readOut->setPosition(800, 5);
        readOut->setSize(400, 60);
        readOut->setSkinType("transparent");
        readOut->hide();
        // The sheet owns the label from here on. Nothing keeps a pointer to it: showSizeReadOut
        // and aeroTested look it up again by its name, so that name must stay the same in all
        // three places.
        sheet_->addChild(std::move(readOut));
    });
    // Runs last because fitting needs the final words, and these are set in the block above.
    s_.fitSheetTexts(sheet_.get());
}

void StandAloneDesigner::detachBrowsers() {
    for (int b = 0; b < 4; ++b) s_.detachBrowser(b);
}

void StandAloneDesigner::removeBody() { scene_.removeBody(); }

void StandAloneDesigner::exit() {
    scene_.decalProjections.clear();
    // The designer was built over the sheet, so it goes first. With sheet_ empty afterwards, the
    // key methods and aeroTested find no sheet and do nothing.
    designer_.reset();
    sheet_.reset();
}

void StandAloneDesigner::update() {
    // Zero means that no change is pending. A click sets 3: the first update brings it to 2, the
    // second to 1, and at 1 the state is changed.
    if (stateChangeCountdown_ <= 0) return;
    // The change waits for the second frame after the click, so the click's own frame ends on this screen.
    if (--stateChangeCountdown_ == 1) {
        // Cleared before the call, so the change is asked for once however the new state is
        // entered.
        stateChangeCountdown_ = 0;
        s_.changeState(nextStateName_);
    }
}

// ---- the catalogue's vehicle types and models ----

void StandAloneDesigner::fillVehicleTypes() {
    gui::ComboBox& types = w<gui::ComboBox>("Combo_DesignBody_Type");
    types.clearItems();
    for (const std::string& type : catalogue_.vehicleTypes)
        common::forwardListItemWheel(*types.createTextItem(type, s_.getFontName(1, 12), common::boxTextColour(types)));
    setComboScrollButtonSize(&types, 11);
}

void StandAloneDesigner::fillBodyModels() {
    gui::List& list = w<gui::List>("List_DesignBody_MeshSelector");
    list.clearItems();
    // The box's text is the key into the models. A text that matches no type, an empty one
    // included, gives an empty range and leaves the list empty.
    const std::string type = w<gui::ComboBox>("Combo_DesignBody_Type").getText();
    const auto range = catalogue_.bodyModels.equal_range(type);
    // The iterators in range are held across this call. They stay good because the catalogue is
    // rewritten only in enter.
    s_.pumpWindowMessage();
    for (auto it = range.first; it != range.second; ++it)
        common::forwardListItemWheel(
            *list.createTextItem(it->second.displayName, s_.getFontName(1, 12), gui::ColourValue::White));
    s_.pumpWindowMessage();
    // Nine rows show; the scroll button is sized for the type's models.
    fitListScrollBars(&list, 9);
}

// ---- the game menu ----

void StandAloneDesigner::handleGameMenu(const std::string& widget) {
    // Hides the menu and nothing else; the body and the designer's modes stay as they were.
    if (widget == "Button_GameMenu_Return") {
        w("Game_MenuPanel").hide();
    } else if (widget == "Button_GameMenu_Return_Menu") {
        w("Game_MenuPanel").hide();
        nextStateName_ = "MenuState";
        // Only schedules the change; update carries it out two frames later, using nextStateName_.
        stateChangeCountdown_ = 3;
    } else if (widget == "Button_GameMenu_Exit") {
        // Raised before the shutdown is requested, so leaveRequested already answers true by the
        // time the request is handled.
        leaveRequested_ = true;
        s_.requestShutdown();
    }
    // Save: there is no game to save here.
}

// ---- the body mesh selector ----

void StandAloneDesigner::handleBodyMeshSelector(const std::string& widget) {
    // Shown again on each selector event, because the body file buttons hide it through
    // hideControlPanels.
    w("Panel_LightControls").show();
    gui::List& list = w<gui::List>("List_DesignBody_MeshSelector");
    gui::Widget& select = w("Button_Car_DesignBody_MeshSelector_Select");
    // From the selector into the designer with the body in the room.
    auto intoDesigner = [this] {
        // The Button_LoadCar branch of handleBodyFileButtons makes the same passage and hides the
        // load window as well; a change to one normally belongs in both.
        scene_.replaceRayQuery();
        w("Win_Design_Car_Body_MeshSelector").hide();
        w("Win_Design_Car_Body").hide();
        w("Panel_BodyDesignLeft").show();
    };
    // The preview asks the engine for software animation; Select builds without asking.
    auto build = [this](const std::string& row, bool softwareAnimation) {
        // The row holds a display name, which the catalogue turns into a model. An unknown name or
        // a failed build returns false before any pose is touched. The body is built with paints_,
        // so paints chosen earlier in the visit carry over to another model.
        const body::CatalogueBodyModel* model = catalogue_.bodyModel(row);
        if (!model || !scene_.buildBody(model->model, paints_, softwareAnimation)) return false;
        // Every model is taken as it is: the stretches at rest.
        Ogre::Entity* car = scene_.bodyEntity();
        for (const char* pose : kStretchPoses) body::BodyScene::setPoseFraction(car, pose, 0);
        // Applies the poses just set to the mesh at once, so it has to follow the loop.
        car->_updateAnimation();
        return true;
    };
    if (widget == "Combo_DesignBody_Type") {
        // Only the list changes with the type; the body in the room stays until a row is picked.
        fillBodyModels();
    } else if (widget == "List_DesignBody_MeshSelector") {
        const std::string row = selectedText(list);
        // Leaves before the Select button is touched, so clearing the selection changes neither
        // the button nor the body shown.
        if (row.empty()) return;
        // Disabled before the build and enabled again only after it succeeds, so a model that
        // cannot be built leaves Select disabled until another row works.
        select.setEnabled(false);
        if (!build(row, true)) {
            designer_->showError(2611);
            return;
        }
        select.setEnabled(true);
    } else if (widget == "Button_Car_DesignBody_MeshSelector_Select") {
        const std::string row = selectedText(list);
        // The order of the tests matters: the rebuild comes last and is tried only when a row is
        // picked and a body already stands in the room. On any failure the selector stays open.
        if (row.empty() || !scene_.hasBody() || !build(row, false)) {
            s_.playSound("Error");
            return;
        }
        intoDesigner();
    } else if (widget == "Button_Car_DesignBody_MeshSelector_Modify") {
        // Goes on with the body as it stands, with no rebuild and no reset of its stretches, so it
        // needs a body but no picked row.
        if (!scene_.hasBody()) {
            s_.playSound("Error");
            return;
        }
        intoDesigner();
    } else if (widget == "Button_Car_DesignBody_MeshSelector_Return" || widget == "Button_BodyDesign_ReturnToMainMenu") {
        nextStateName_ = "MenuState";
        stateChangeCountdown_ = 3;
    }
}

// ---- body files ----

std::string StandAloneDesigner::savedBodiesFolder() { return s_.userFolder() + "SavedCars/"; }

void StandAloneDesigner::hideControlPanels() {
    for (const char* p : {"Panel_LightControls", "Panel_AccessoryControls"}) w(p).hide();
}

void StandAloneDesigner::fillSavedBodies() {
    gui::List& list = w<gui::List>("List_Load_VehicleList");
    // Cleared before the folder is read, so a failed read leaves an empty list and not names that
    // may be gone.
    list.clearItems();
    const std::optional<std::vector<std::string>> files = body::listBodyFiles(savedBodiesFolder());
    // No value means the folder could not be listed. A folder without body files gives an empty
    // vector instead, which is no error and simply lists nothing.
    if (!files) {
        logMessage("Could not find savecar directory");
        s_.playSound("Error");
        return;
    }
    for (const std::string& file : *files)
        common::forwardListItemWheel(*list.createTextItem(file, s_.getFontName(1, 12, true), gui::ColourValue::White));
    // Nine rows show, the scroll button sized for the files.
    fitListScrollBars(&list, 9);
}

// Works in two stages: the file is read into a local record, and the scene is asked to load it
// only when the read succeeded. A bad file therefore never reaches the body in the room.
void StandAloneDesigner::loadBodyFile(const std::string& path) {
    body::SavedBody saved;
    const body::ReadBodyResult read = body::readBodyFile(path, saved);
    if (read != body::ReadBodyResult::Read) {
        // A malformed number has a message of its own; every other read failure shares word 2146,
        // which is also used for a picked name that gives no path.
        designer_->showError(read == body::ReadBodyResult::BadNumber ? body::kBadBodyNumberWord : 2146);
        return;
    }
    // A body the content lacks keeps the body in the room. Only the studio asks a loaded
    // body for software animation.
    if (!scene_.load(saved, false, true)) {
        designer_->showError(2611);
        return;
    }
    // Sets the box's text directly and does not go through its items, so the saved type is shown
    // even when this catalogue does not list it. bodyFile reads the text back, which keeps the
    // type when the body is saved again.
    w<gui::TextUser>("Combo_DesignBody_Type")
        .setText(saved.vehicleType, s_.getFontName(1, 12), common::boxTextColour(w("Combo_DesignBody_Type")));
}

// Returns no value when the room is empty; saveBody turns that into its own refusal word.
std::optional<body::SavedBody> StandAloneDesigner::bodyFile() {
    if (!scene_.hasBody()) return std::nullopt;
    body::SavedBody saved = scene_.record(body::NumberForm::Stream);
    saved.vehicleType = w<gui::ComboBox>("Combo_DesignBody_Type").getText();
    // When measuring gives no result, the sizes from the scene's record are kept.
    if (const std::optional<body::BodySize> size = designer_->measureBody())
        saved.length = size->length, saved.width = size->width, saved.height = size->height;
    // Must run before dragCoefficient is read below, or the file would carry the drag of an
    // earlier test.
    designer_->computeBodyAerodynamics();
    saved.drag = designer_->dragCoefficient;
    return saved;
}

void StandAloneDesigner::saveBody() {
    gui::Window& dialog = w<gui::Window>("Win_Design_Car_Body_SaveCar");
    gui::Widget& warning = w("Label_SaveCar_Warning");
    // The body is measured and its drag computed before the name is looked at, so a save refused
    // for its name has already done that work.
    const std::optional<body::SavedBody> kept = bodyFile();
    // Holds the word id of the message to show, with 0 for success; a new refusal therefore needs
    // an id other than 0.
    int refusal = 0;
    if (!kept) {
        refusal = 28005;
    } else {
        // The name is judged only here, by the save itself. An existing file is reported as a
        // refusal, and this dialog offers no way to overwrite it.
        switch (body::saveBodyFile(savedBodiesFolder(), w<gui::TextBox>("TextBox_SaveCar").getText(), *kept)) {
        case body::SaveBodyResult::Saved: break;
        case body::SaveBodyResult::Exists: refusal = 2603; break;
        case body::SaveBodyResult::BadName: refusal = 28003; break;
        case body::SaveBodyResult::NotWritten: refusal = 28004; break;
        }
    }
    if (!refusal) {
        // Hides the message of an earlier refused attempt, so it does not greet the player when
        // the dialog opens again.
        warning.hide();
        dialog.hide();
        s_.playSound("Success");
        return;
    }
    // The window stays open: the player picks another name or closes it.
    common::setFittedText(s_, warning, s_.getWord(refusal));
    warning.show();
    s_.playSound("Error");
}

void StandAloneDesigner::handleBodyFileButtons(const std::string& widget) {
    // Done for each event that arrives here, list picks included, before the widget is even looked
    // at.
    hideControlPanels();
    gui::List& list = w<gui::List>("List_Load_VehicleList");
    if (widget == "Button_BodyDesign_Save") {
        common::showWindow(w<gui::Window>("Win_Design_Car_Body_SaveCar"));
        designer_->hideStarterPanels();
        // Accessory placing is switched off here and on opening the load window, so clicks meant
        // for a dialog do not find the designer still in a placing mode.
        designer_->accessoryPlacing = designer_->accessoryMode = false;
    } else if (widget == "Button_BodyDesign_Load" || widget == "Button_Car_DesignBody_MeshSelector_Load") {
        common::showWindow(w<gui::Window>("Win_Design_Car_Body_LoadCar"), false);
        designer_->hideStarterPanels();
        // The folder is listed anew at each opening, so files saved since the last time appear.
        fillSavedBodies();
        s_.playSound("Success");
        scene_.replaceRayQuery();
        designer_->accessoryPlacing = designer_->accessoryMode = false;
    } else if (widget == "Button_BodyDesign_New") {
        // Returns to the selector without touching the scene: the old body stays in the room until
        // a row is picked, and Modify can take it up again.
        common::showWindow(w<gui::Window>("Win_Design_Car_Body_MeshSelector"), false);
        w("Win_Design_Car_Body").show();
        w("Panel_BodyDesignLeft").hide();
        designer_->hideStarterPanels();
        // The old name is dropped, so the new body does not start with the name of the one before.
        w<gui::TextUser>("TextBox_SaveCar").setText(std::string(), s_.getFontName(1, 12), gui::ColourValue::Black);
    } else if (widget == "Button_LoadCar") {
        // Nothing is loaded at this point. The body was already loaded when its row was picked, in
        // the List_Load_VehicleList branch; this button only closes the windows and moves on to
        // the designer.
        for (const char* win : {"Win_Design_Car_Body_LoadCar", "Win_Design_Car_Body_MeshSelector", "Win_Design_Car_Body"})
            w(win).hide();
        w("Panel_BodyDesignLeft").show();
        scene_.replaceRayQuery();
    } else if (widget == "Button_CloseLoader") {
        // Closing does not undo a load: a body loaded by picking a row stays in the room.
        w("Win_Design_Car_Body_LoadCar").hide();
    } else if (widget == "Button_DeleteCar") {
        // Only asks. The row to delete is read when the player confirms, so it is the one selected
        // at that moment.
        gui::Window& confirm = w<gui::Window>("Window_DeleteConfirm");
        common::showWindow(confirm);
        common::setFittedText(s_, w("Label_DeleteConfirm"), s_.getWord(3499));
        w("Button_DeleteConfirm_SavedCar").show();
    } else if (widget == "Button_DeleteConfirm_SavedCar") {
        w("Window_DeleteConfirm").hide();
        const std::string picked = selectedText(list);
        // Only a regular body file of the folder goes; the body in the room stays.
        if (picked.empty() || !body::deleteBodyFile(savedBodiesFolder(), picked)) {
            s_.playSound("Error");
            return;
        }
        s_.playSound("Success");
        // The window answers while the folder is walked again.
        s_.pumpWindowMessage();
        // Lists the folder again, which drops the deleted file's row.
        fillSavedBodies();
        s_.pumpWindowMessage();
    } else if (widget == "List_Load_VehicleList") {
        const std::string picked = selectedText(list);
        // A cleared selection also arrives as a change; there is nothing to load then, and the
        // body stays.
        if (picked.empty()) return;
        const std::string path = body::bodyFilePath(savedBodiesFolder(), picked);
        // An empty path means the picked name gives no usable file path, so loadBodyFile is never
        // called with one.
        if (path.empty()) {
            designer_->showError(2146);
            return;
        }
        loadBodyFile(path);
    } else if (widget == "Button_SaveCar") {
        saveBody();
    }
}

// ---- the help menu and the keys ----

void StandAloneDesigner::handleUpperPanel(const std::string& widget) {
    common::HelpMenuRules rules;
    rules.mainMenu = false;
    rules.offerTutorial = false;
    // The tutorials switch leaves the tutorial's step as it stands, and only the video
    // button writes its line.
    rules.resetsTutorialStep = false;
    rules.logsManual = false;
    // A local that starts at -1 for each event, so no tutorial step is carried from one event to
    // the next.
    int step = -1;
    common::runHelpMenuEvent(s_, *sheet_, widget, rules, step);
}

// True means that a visible window other than a browser had the focus, even if the table has no
// button for it and nothing was pressed. For example, with Win_Design_Car_Body_SaveCar in focus,
// Button_SaveCar is clicked and its handler runs saveBody, just as with the mouse.
bool StandAloneDesigner::pressFocusedWindowDefaultButton() {
    gui::Window* focused = sheet_ ? sheet_->getWindowInFocus() : nullptr;
    if (!focused || !focused->getVisible()) return false;
    for (const char* browser : common::browserWindows())
        if (focused->getName() == browser) return false;
    for (const common::DefaultButton& d : defaultButtons())
        if (focused->getName() == d.window) {
            // The window may lack the button in a changed layout; then nothing is pressed and the
            // result is still true.
            if (gui::Widget* button = focused->findWidget(d.button, false)) press(*button);
            break;
        }
    return true;
}

// Each call does one thing: it closes the titled window in focus, else the front-most titled one,
// else it opens the game menu.
void StandAloneDesigner::closeWindowOrOpenGameMenu() {
    if (!sheet_) return;
    // A window counts only while it is visible and shows a title bar, so a plain panel never
    // qualifies by itself.
    auto titled = [](const gui::Window* win) { return win->getVisible() && win->getTitleBarVisible(); };
    // Listed from back to front, which is why both loops run in reverse. It is a copy, so bringing
    // a window to the front does not disturb the loop.
    const std::vector<gui::Window*> windows = sheet_->getWindowsInZOrder();
    gui::Window* focused = sheet_->getWindowInFocus();
    // The window in focus goes first, and the front-most titled window left takes the focus.
    if (focused && titled(focused)) {
        // Hidden before the search below, so the window no longer counts as titled and cannot be
        // chosen as its own successor.
        focused->hide();
        focused->fireWindowEvent(1);
        for (auto next = windows.rbegin(); next != windows.rend(); ++next)
            if (titled(*next)) {
                sheet_->focusWindow(*next);
                (*next)->bringToFront();
                break;
            }
        return;
    }
    // Else the front-most titled window goes, with the window in focus.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (titled(*it)) {
            // Reached only when the focused window is not a visible titled one, for instance an
            // untitled panel; it is hidden along with the window found.
            if (focused) focused->hide();
            (*it)->hide();
            return;
        }
    common::showWindow(w<gui::Window>("Game_MenuPanel"));
}

void StandAloneDesigner::showSizeReadOut() {
    // Does nothing without a sheet or label. aeroTested writes the text whether or not the label
    // is visible, so the latest result is there when it appears.
    if (gui::Widget* readOut = sheet_ ? common::optional(*sheet_, "_SizeTestingData") : nullptr) readOut->show();
}

// ---- body::BodyDesignHost ----

std::string StandAloneDesigner::word(int id) { return s_.getWord(id); }
std::string StandAloneDesigner::fontName(int type, int size, bool withoutOffset) {
    return s_.getFontName(type, size, withoutOffset);
}
void StandAloneDesigner::fitText(gui::Widget* widget) { s_.fitTextToWidget(widget); }
void StandAloneDesigner::playSound(const std::string& name) { s_.playSound(name); }
float StandAloneDesigner::guiScale() { return s_.guiScale(); }
std::string StandAloneDesigner::userFolder() { return s_.userFolder(); }

Ogre::Ray StandAloneDesigner::cameraRay(float x, float y) {
    // Without a camera a default ray is returned, so callers need no test of their own.
    return camera_ ? camera_->getCameraToViewportRay(x, y) : Ogre::Ray();
}

float StandAloneDesigner::cameraX() { return camera_ ? camera_->getDerivedPosition().x : 0; }

std::vector<std::string> StandAloneDesigner::accessorySections() {
    // Comparing with the last name added is enough because the entries of one section stand next
    // to each other: sections A, A, B give A, B. In a container without that order, names would
    // repeat.
    std::vector<std::string> out;
    for (const auto& [section, item] : catalogue_.accessories)
        if (out.empty() || out.back() != section) out.push_back(section);
    return out;
}

std::vector<std::string> StandAloneDesigner::accessoryItems(const std::string& section) {
    std::vector<std::string> out;
    // An unknown section gives an empty range and so an empty result.
    const auto range = catalogue_.accessories.equal_range(section);
    for (auto it = range.first; it != range.second; ++it) out.push_back(it->second.displayName);
    return out;
}

std::string StandAloneDesigner::accessoryImage(const std::string& item) {
    // An item the catalogue does not know gives an empty string, here and in accessoryMesh.
    const body::CatalogueAccessory* a = catalogue_.accessory(item);
    return a ? a->image : std::string();
}

std::string StandAloneDesigner::accessoryMesh(const std::string& item) {
    const body::CatalogueAccessory* a = catalogue_.accessory(item);
    return a ? a->model : std::string();
}

bool StandAloneDesigner::sectionAutoMirror(const std::string& section) {
    // The section's first entry speaks for the whole section. The range is tested before it is
    // dereferenced, so an unknown section answers false.
    const auto range = catalogue_.accessories.equal_range(section);
    return range.first != range.second && range.first->second.autoMirror;
}

bool StandAloneDesigner::meshAutoPaint(const std::string& mesh) {
    // The entries are keyed by section, not by mesh, so all may have to be walked. The first entry
    // with this mesh decides, even if another section lists the same mesh.
    for (const auto& [section, a] : catalogue_.accessories)
        if (a.model == mesh) return a.autoPaint;
    return false;
}

// An unknown item leaves all three outputs as the caller set them. The width alone decides on the
// size: an entry of 64 by 32 replaces both values, while one of width 0 changes the material only.
void StandAloneDesigner::decalInfo(const std::string& item, std::string& material, int& width, int& height) {
    const body::CatalogueAccessory* a = catalogue_.accessory(item, true);
    if (!a) return;
    material = a->model;
    // An entry without a size keeps the decal size chosen before.
    if (a->width > 0) width = a->width, height = a->height;
}

void StandAloneDesigner::setPaint(int type, const std::string& material) {
    // The order of this table is the meaning of type: 0 body, 1 glass, 2 leather, 3 metal. Type 2
    // thus replaces the leather, and a type of 4 or below 0 is ignored.
    std::string* const kept[] = {&paints_.body, &paints_.glass, &paints_.leather, &paints_.metal};
    if (type >= 0 && type < 4) *kept[type] = material;
}

std::optional<body::BodySize> StandAloneDesigner::measure(const body::Extents& extents) {
    return body::plainMeasure(extents);
}

void StandAloneDesigner::aeroTested(const body::BodySize& size, float frontalArea, float drag) {
    // Both the sheet and the label may be absent, and then the result is simply not displayed.
    gui::Widget* readOut = sheet_ ? common::optional(*sheet_, "_SizeTestingData") : nullptr;
    if (!readOut) return;
    const std::string text = "Length: " + floatToString(size.length) + "\tWidth: " + floatToString(size.width) +
                             "\n Height: " + floatToString(size.height) + "\tEstArea: " + floatToString(frontalArea) +
                             "\nCoficentDrag: " + floatToString(drag) + "\t Aero Test Year: " + intToString(kAeroYear);
    // The lookup returns a plain widget, and text can be set only through gui::TextUser, hence the
    // cast; a widget of another kind is left alone.
    if (auto* label = dynamic_cast<gui::TextUser*>(readOut))
        label->setText(text, s_.getFontName(1, 14), gui::ColourValue::Green);
}

}  // namespace standalone
