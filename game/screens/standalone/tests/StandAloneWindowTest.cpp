// The stand-alone body designer under a real window: opened from the main menu without a
// game, a body model of a type picked and taken into the room, painted with the player's
// mouse (a click on the swatch, then one on the body), its accessory panel opened, the body
// saved to a file
// (a second save under the same name refused), the file listed and loaded back, a file
// that is no body file refused with the body kept, and the game menu's way back to the
// main menu. Screenshots of each stage go to the test folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>
#include <OgreSubEntity.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/FrameworkGameServices.h"
#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/standalone/StandAloneDesigner.h"
#include "screens/standalone/StandAloneDesignerState.h"
#include "screens/testing/BodyPointer.h"

namespace fs = std::filesystem;

namespace {

// Selects the first item of a combo box or list showing a text; false without one.
template <class T>
bool selectText(T& box, const std::string& text) {
    for (std::size_t i = 0; i < box.getNumberOfItems(); ++i)
        if (box.getItem(static_cast<int>(i))->getText() == text) {
            box.selectItem(static_cast<int>(i));
            return true;
        }
    return false;
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

class StandAloneWindow : public scripted::WindowTest {
protected:
    // The step that presses the main menu's body designer button.
    std::pair<std::string, ScriptedHost::Step> fromTheMainMenu() {
        return {"the main menu's body designer button", [this] {
                    gui::Sheet* menu = menuSheet();
                    gui::Widget* button = menu ? menu->findWidget("Button_StandAlone", false) : nullptr;
                    if (!button) return false;
                    button->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
                    return true;
                }};
    }
    // A widget of the designer's sheet, null while the designer has none.
    static gui::Widget* widgetOf(StandAloneDesignerState* state, const std::string& name) {
        gui::Sheet* sheet = state && state->designer() ? state->designer()->sheet() : nullptr;
        return sheet ? sheet->findWidget(name, false) : nullptr;
    }
    // Runs the steps from the main menu and gives the designer screen the steps' lambdas read.
    void run(const std::vector<std::pair<std::string, ScriptedHost::Step>>& steps, int frames,
             StandAloneDesignerState*& designerState) {
        makeScreens(steps, frames, {"MenuState", "StandAloneDesignerState"});
        designerState = state<StandAloneDesignerState>("StandAloneDesignerState");
        ASSERT_TRUE(menuState() && designerState);
        manager->start(menuState());
        EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
    }
};

TEST_F(StandAloneWindow, FromTheMainMenuABodyIsSavedLoadedAndTheMenuReturns) {
    ASSERT_TRUE(enterRunFolder("StandAloneWindow"));
    const fs::path saved = fs::path("Veltrano") / "SavedCars";
    fs::create_directories(saved);
    std::ofstream(saved / "Sedan_Other Version.car") << "REV 2\nSedan\nbody_sedan_mk3.mesh\n";

    startFramework("Veltrano stand-alone designer");
    scripted::ScreenReading reading(*data);

    StandAloneDesignerState* designerState = nullptr;
    auto sheet = [&]() -> gui::Sheet* {
        return designerState->designer() ? designerState->designer()->sheet() : nullptr;
    };
    auto find = [&](const std::string& name) { return sheet() ? sheet()->findWidget(name, false) : nullptr; };
    auto visible = [&](const std::string& name) {
        gui::Widget* w = find(name);
        return w && w->isVisibleInTree();
    };
    auto click = [&](const std::string& name) {
        gui::Widget* w = find(name);
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    auto designer = [&]() -> standalone::StandAloneDesigner& { return *designerState->designer(); };
    auto bodyMesh = [&] {
        Ogre::Entity* car = designer().scene().bodyEntity();
        return car ? car->getMesh()->getName() : std::string();
    };

    std::vector<std::string> sedanModels, loaderRows;
    std::string firstSave, refusedWarning, loadedMesh, meshAfterBadFile, meshAfterHugeNumber, hugeNumberError,
        hugeNumberWord, paintedBody;
    scripted::ScreenScan scan;
    bool errorShown = false;
    int changeFrame = 0, clickFrame = 0, typeCount = 0;
    float typeButtonShare = 0, modelButtonShare = 0, componentButtonShare = 0;
    int componentRows = 0;
    std::vector<std::string> escapeOrder;
    bool escapeFocusedLoader = false;
    float loaderButtonShare = 0;
    std::string sizeReadOut;
    // The drop-downs of the body parts, the accessory kinds and the paint kinds whose box is not
    // light or whose rows are not dark.
    std::string lightRows;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        fromTheMainMenu(),
        {"the designer", [&] { return host->listener == designerState && visible("Win_Design_Car_Body_MeshSelector"); }},
        {"a sedan of the fifties in the room",
         [&] {
             // The shape panel over the empty room: told there is no body, and no empty body
             // node is left that the selector's Modify would take for one.
             find("Button_BodyDesign_DesignBody")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             auto* noBody = dynamic_cast<gui::TextUser*>(find("Label_Win_Design_Error"));
             EXPECT_TRUE(visible("Win_Design_Error") && noBody && noBody->getText() == of->getWord(1237));
             EXPECT_FALSE(designer().scene().hasNode(body::BodyScene::kBase));
             find("Win_Design_Error")->hide();
             auto* types = dynamic_cast<gui::ComboBox*>(find("Combo_DesignBody_Type"));
             if (!types) return false;
             typeCount = static_cast<int>(types->getNumberOfItems());
             typeButtonShare = types->getDropDownList()->getVScrollBar()->getButtonShare();
             if (!selectText(*types, "Sedan")) return false;
             auto* models = dynamic_cast<gui::List*>(find("List_DesignBody_MeshSelector"));
             for (std::size_t i = 0; i < models->getNumberOfItems(); ++i)
                 sedanModels.push_back(models->getItem(static_cast<int>(i))->getText());
             modelButtonShare = models->getVScrollBar()->getButtonShare();
             if (!selectText(*models, "1928 Sedan Mk2")) return false;
             // The preview asks for software animation; Select builds the body without asking.
             EXPECT_EQ(designer().scene().bodyEntity()->getSoftwareAnimationRequests(), 1);
             shot("StandAlone_MeshSelector.png");
             if (!click("Button_Car_DesignBody_MeshSelector_Select") || !visible("Panel_BodyDesignLeft")) return false;
             EXPECT_EQ(designer().scene().bodyEntity()->getSoftwareAnimationRequests(), 0);
             return true;
         }},
        {"the body painted",
         [&] {
             // The shape panel first: its component list shows nine rows.
             if (!click("Button_BodyDesign_DesignBody")) return false;
             auto* parts = dynamic_cast<gui::List*>(find("List_BodyDesignBottom_Component"));
             if (!parts || parts->getNumberOfItems() == 0) return false;
             componentRows = static_cast<int>(parts->getNumberOfItems());
             componentButtonShare = parts->getVScrollBar()->getButtonShare();
             // A shape moved: the aero test writes its read-out.
             for (gui::Widget* child : find("Panel_BodyDesignBottom_Modder")->getChildren())
                 if (auto* bar = dynamic_cast<gui::HScrollBar*>(child)) {
                     bar->setPercentage(bar->getPercentage() > 0.5f ? 0.25f : 0.75f);
                     break;
                 }
             if (auto* readOut = dynamic_cast<gui::TextUser*>(find("_SizeTestingData"))) sizeReadOut = readOut->getText();
             gui::Widget* swatch = find("CarBase_Red1");
             if (!click("Button_BodyDesign_Paint") || !swatch || !swatch->isVisibleInTree()) return false;
             scripted::clickAt(*host, scripted::centreOf(*swatch));
             body::BodyScene& scene = designer().scene();
             scripted::clickAt(*host, scripted::windowPointOf(scene, scripted::bodySide(scene, 0.4f, 0)));
             paintedBody = scene.bodyEntity()->getSubEntity("Body")->getMaterialName();
             shot("StandAlone_Painted.png");
             scan.scan(sheet(), "Painted");
             if (!click("Button_BodyDesign_Accessories")) return false;
             for (const char* name : {"Combo_BodyDesignBottom_Section", "Combo_Accessories_Section", "Combo_PaintType_Selector"}) {
                 auto* combo = dynamic_cast<gui::ComboBox*>(find(name));
                 bool dark = combo && combo->getSkinTypeName() == "Paper" && combo->getNumberOfItems() > 0;
                 for (gui::ListItem* item : combo ? combo->getItemList() : std::vector<gui::ListItem*>{})
                     dark = dark && item->getTextSegments().front().colour == gui::ColourValue::Black;
                 if (!dark) lightRows += std::string(name) + " ";
             }
             shot("StandAlone_Accessories.png");
             scan.scan(sheet(), "Accessories");
             return true;
         }},
        {"the body saved",
         [&] {
             shot("StandAlone_Designer.png");
             if (!click("Button_BodyDesign_Save") || !visible("Win_Design_Car_Body_SaveCar")) return false;
             dynamic_cast<gui::TextBox*>(find("TextBox_SaveCar"))->setText("Long Deck");
             if (!click("Button_SaveCar") || visible("Win_Design_Car_Body_SaveCar")) return false;
             firstSave = fileText(saved / "Sedan_Long Deck.car");
             // The same name again: refused, and the first file stays as it was.
             click("Button_BodyDesign_Save");
             click("Button_SaveCar");
             refusedWarning = visible("Label_SaveCar_Warning") ? "shown" : "";
             shot("StandAlone_SaveRefused.png");
             return click("Button_BodyDesign_New") && visible("Win_Design_Car_Body_MeshSelector");
         }},
        {"the body loaded back",
         [&] {
             auto* models = dynamic_cast<gui::List*>(find("List_DesignBody_MeshSelector"));
             if (!selectText(*models, "1900 Sedan Mk1")) return false;  // another body stands in the room
             // The saved body again, with a length beyond a float.
             std::string huge = firstSave;
             const std::size_t length = huge.find('\n', huge.find("body_sedan_mk2.mesh\n")) + 1;
             huge.replace(length, huge.find('\n', length) - length, "1e39");
             std::ofstream(saved / "Sedan_Huge.car") << huge;
             if (!click("Button_BodyDesign_Load") || !visible("Win_Design_Car_Body_LoadCar")) return false;
             auto* files = dynamic_cast<gui::List*>(find("List_Load_VehicleList"));
             for (std::size_t i = 0; i < files->getNumberOfItems(); ++i)
                 loaderRows.push_back(files->getItem(static_cast<int>(i))->getText());
             loaderButtonShare = files->getVScrollBar()->getButtonShare();
             if (!selectText(*files, "Sedan_Long Deck.car")) return false;
             loadedMesh = bodyMesh();
             EXPECT_EQ(designer().scene().bodyEntity()->getSoftwareAnimationRequests(), 0) << "a loaded body asks none";
             shot("StandAlone_Loader.png");
             // A file of another version: the error window, the body kept.
             if (!selectText(*files, "Sedan_Other Version.car")) return false;
             errorShown = visible("Win_Design_Error");
             meshAfterBadFile = bodyMesh();
             find("Win_Design_Error")->hide();
             // A file whose numbers no body can hold: its own message, the body kept.
             if (!selectText(*files, "Sedan_Huge.car")) return false;
             if (visible("Win_Design_Error"))
                 hugeNumberError = dynamic_cast<gui::TextUser*>(find("Label_Win_Design_Error"))->getText();
             hugeNumberWord = of->getWord(37871);
             meshAfterHugeNumber = bodyMesh();
             shot("StandAlone_BodyFileRefused.png");
             find("Win_Design_Error")->hide();
             // Return with the loader in focus presses its load button, as its click does.
             auto* loader = dynamic_cast<gui::Window*>(find("Win_Design_Car_Body_LoadCar"));
             sheet()->focusWindow(loader);
             OIS::KeyEvent enter(nullptr, OIS::KC_RETURN, 0);
             host->listener->keyPressed(enter);
             host->listener->keyReleased(enter);
             return !visible("Win_Design_Car_Body_LoadCar") && visible("Panel_BodyDesignLeft");
         }},
        {"the game menu",
         [&] {
             OIS::KeyEvent escape(nullptr, OIS::KC_ESCAPE, 0);
             auto pressEscape = [&] {
                 host->listener->keyPressed(escape);
                 host->listener->keyReleased(escape);
             };
             // The save window in focus behind the loader: Escape closes the window in focus
             // first, then the loader, which took the focus; then the game menu opens.
             auto* save = dynamic_cast<gui::Window*>(find("Win_Design_Car_Body_SaveCar"));
             auto* loader = dynamic_cast<gui::Window*>(find("Win_Design_Car_Body_LoadCar"));
             save->show();
             loader->show();
             sheet()->focusWindow(save);
             loader->bringToFront();
             pressEscape();
             escapeOrder.push_back(std::string(visible("Win_Design_Car_Body_SaveCar") ? "save" : "-") +
                                   (visible("Win_Design_Car_Body_LoadCar") ? "+loader" : "+-"));
             escapeFocusedLoader = sheet()->getWindowInFocus() == loader;
             pressEscape();
             escapeOrder.push_back(visible("Win_Design_Car_Body_LoadCar") ? "loader" : "-");
             pressEscape();
             if (!visible("Game_MenuPanel")) return false;
             shot("StandAlone_GameMenu.png");
             clickFrame = host->frames;
             return click("Button_GameMenu_Return_Menu");
         }},
        {"back in the main menu",
         [&] {
             if (host->listener != menuState()) return false;
             changeFrame = host->frames;
             return true;
         }},
    };
    ASSERT_NO_FATAL_FAILURE(run(steps, 900, designerState));
    stopFramework();

    // The type box's drop-down scrolls eleven types at a time.
    ASSERT_GT(typeCount, 11);
    EXPECT_FLOAT_EQ(typeButtonShare, 11.0f / static_cast<float>(typeCount));
    // The type box lists that type's models, every year of them.
    EXPECT_EQ(sedanModels, (std::vector<std::string>{"1900 Sedan Mk1", "1900 Sedan Mk1 Long", "1928 Sedan Mk2",
                                                      "1928 Sedan Mk2 Long", "1958 Sedan Mk3", "1958 Sedan Mk3 Long",
                                                      "1988 Sedan Mk4", "1988 Sedan Mk4 Long"}));
    // The model list shows nine rows and its button is sized for the type's eight models (a
    // list of fewer rows than it shows takes half the bar).
    EXPECT_FLOAT_EQ(modelButtonShare, 0.5f);
    // Every figure of the read-out has six decimals; the year is the stand-alone test's.
    EXPECT_EQ(lightRows, "");
    EXPECT_TRUE(std::regex_match(sizeReadOut, std::regex("Length: -?[0-9]+\\.[0-9]{6}\tWidth: -?[0-9]+\\.[0-9]{6}\n "
                                                         "Height: -?[0-9]+\\.[0-9]{6}\tEstArea: -?[0-9]+\\.[0-9]{6}\n"
                                                         "CoficentDrag: -?[0-9]+\\.[0-9]{6}\t Aero Test Year: 1950")))
        << sizeReadOut;
    EXPECT_FLOAT_EQ(componentButtonShare, componentRows < 9 ? 0.5f : 9.0f / static_cast<float>(componentRows));
    // The swatch's own click arms the paint; the click on the body puts it on.
    EXPECT_EQ(paintedBody, "CarBase_Red1");
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    EXPECT_EQ(firstSave.rfind("REV 1\nSedan\nbody_sedan_mk2.mesh\n", 0), 0u) << firstSave;
    EXPECT_NE(firstSave.find("\nAERO\n"), std::string::npos);
    EXPECT_EQ(refusedWarning, "shown");
    EXPECT_EQ(fileText(saved / "Sedan_Long Deck.car"), firstSave);
    EXPECT_EQ(loaderRows,
              (std::vector<std::string>{"Sedan_Huge.car", "Sedan_Long Deck.car", "Sedan_Other Version.car"}));
    EXPECT_FLOAT_EQ(loaderButtonShare, 0.5f) << "three files of nine rows";
    EXPECT_EQ(loadedMesh, "body_sedan_mk2.mesh");
    EXPECT_TRUE(errorShown);
    EXPECT_EQ(meshAfterBadFile, "body_sedan_mk2.mesh");
    EXPECT_FALSE(hugeNumberWord.empty());
    EXPECT_EQ(hugeNumberError, hugeNumberWord);
    EXPECT_EQ(meshAfterHugeNumber, "body_sedan_mk2.mesh");
    EXPECT_EQ(escapeOrder, (std::vector<std::string>{"-+loader", "-"}));
    EXPECT_TRUE(escapeFocusedLoader);
    // Return to Menu changes screens in the second frame after the click, not sooner.
    EXPECT_GE(changeFrame - clickFrame, 2);
    scripted::expectPictures(testFolder, {"StandAlone_MeshSelector.png", "StandAlone_Designer.png",
                                          "StandAlone_GameMenu.png"});
}

// A kept layout whose sheet file cannot be read gives way to the shipped sheet: the designer
// opens on it and its game menu leads out, where the screen would otherwise stand without a
// sheet and the player without a way back.
TEST_F(StandAloneWindow, AKeptLayoutThatCannotBeReadGivesWayToTheShippedSheet) {
    ASSERT_TRUE(enterRunFolder("StandAloneBrokenLayout"));
    fs::create_directories(fs::path("Veltrano") / "Settings");
    std::ofstream(fs::path("Veltrano") / "Settings" / "Custom_StandAloneDesignerState.sheet") << "no sheet at all\n{\n";
    startFramework("Veltrano stand-alone designer broken layout");
    of->customLayouts.standalone = true;
    StandAloneDesignerState* designerState = nullptr;
    auto find = [&](const std::string& name) { return widgetOf(designerState, name); };
    bool selectorShown = false, shutDownAsked = false;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        fromTheMainMenu(),
        {"the designer on the shipped sheet, left through its game menu",
         [&] {
             if (host->listener != designerState || !find("Game_MenuPanel")) return false;
             gui::Widget* selector = find("Win_Design_Car_Body_MeshSelector");
             selectorShown = selector && selector->isVisibleInTree();
             find("Button_GameMenu_Exit")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             shutDownAsked = manager->isShuttingDown();
             return true;
         }},
    };
    ASSERT_NO_FATAL_FAILURE(run(steps, 600, designerState));
    EXPECT_TRUE(selectorShown);
    EXPECT_TRUE(shutDownAsked);
    stopFramework();
}

TEST_F(StandAloneWindow, ExitFromTheGameMenuShutsTheProgramDown) {
    ASSERT_TRUE(enterRunFolder("StandAloneExit"));
    startFramework("Veltrano stand-alone designer exit");
    StandAloneDesignerState* designerState = nullptr;
    auto find = [&](const std::string& name) { return widgetOf(designerState, name); };
    bool shutDownAsked = false, greenRoom = false;
    std::vector<int> stepsAfterSwitch;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        fromTheMainMenu(),
        {"left Ctrl with \"=\": the room leaves a green background",
         [&] {
             if (host->listener != designerState || !find("Game_MenuPanel")) return false;
             Ogre::SceneManager* room = Ogre::Root::getSingleton().getSceneManager("RnDSceneMgr");
             const bool hadBody = room->hasEntity("BaseCar") || room->getMovableObjects("Entity").size() > 0;
             for (OIS::KeyCode key : {OIS::KC_LCONTROL, OIS::KC_EQUALS}) {
                 OIS::KeyEvent e(nullptr, key, 0);
                 designerState->keyPressed(e);
             }
             OIS::KeyEvent equals(nullptr, OIS::KC_EQUALS, 0), ctrl(nullptr, OIS::KC_LCONTROL, 0);
             designerState->keyReleased(equals);
             designerState->keyReleased(ctrl);
             greenRoom = hadBody && room->getMovableObjects("Entity").size() == 0 &&
                         room->getAmbientLight() == Ogre::ColourValue(1, 1, 1, 1) &&
                         OF::getSingletonPtr()->viewport->getBackgroundColour() == Ogre::ColourValue(0, 1, 0, 1);
             return true;
         }},
        {"the tutorials switched off and on, the tutorial's step left as it stands",
         [&] {
             OF& of = *OF::getSingletonPtr();
             of.setTutorialStep(5);
             for (const char* b : {"Button_MenuTutorials_StopTutorial", "Button_MenuTutorials_StartTutorial"}) {
                 find(b)->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
                 stepsAfterSwitch.push_back(of.tutorialStep());
             }
             of.setTutorialStep(-1);
             return true;
         }},
        {"Exit in the game menu",
         [&] {
             if (host->listener != designerState || !find("Game_MenuPanel")) return false;
             find("Button_GameMenu_Exit")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
             shutDownAsked = manager->isShuttingDown();
             return true;
         }},
    };
    ASSERT_NO_FATAL_FAILURE(run(steps, 600, designerState));
    EXPECT_TRUE(shutDownAsked);
    EXPECT_TRUE(greenRoom);
    EXPECT_EQ(stepsAfterSwitch, (std::vector<int>{5, 5}));
    stopFramework();
    // The screen is left as the program closes: no "Leaving" line.
    const std::string log = fileText(fs::path("Veltrano") / "Logfile.log");
    EXPECT_NE(log.find("Entering StandAloneDesignerState..."), std::string::npos);
    EXPECT_EQ(log.find("Leaving StandAloneDesignerState..."), std::string::npos);
}
