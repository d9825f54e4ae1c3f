// The showroom under a real window: the program's framework, screens and frame loop run from
// the programs' folder and a script plays input into the screen on top. From the office F6
// opens the showroom; the vehicle list opens and a design with a stored body is put on show;
// a rival's body stands in the room in its place; the comparison window, the catalogue and
// the yearly sales chart page open; a GUI fault in a pointer move is logged, not shown; an
// engine fault in a click's handler is shown on the screen, which goes on; the notepad opens
// in front of the comparison window, and a GUI fault in a key-up is logged, not shown; the
// office's button leads back. Screenshots of each go to the test folder.
#include <gtest/gtest.h>

#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMeshManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/FrameworkGameServices.h"
#include "core/MapInfo.h"
#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "app/tests/ScreenScan.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "data/catalogue/CarMeshPart.h"
#include "data/core/GameData.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"
#include "gui/Sheet.h"
#include "gui/Window.h"
#include "render/MeshData.h"
#include "screens/bodydesign/BodyScene.h"
#include "screens/office/OfficeScreen.h"
#include "screens/office/OfficeState.h"
#include "screens/showroom/ShowroomScreen.h"
#include "screens/showroom/ShowroomState.h"
#include "tutorial/TutorialSystem.h"

namespace fs = std::filesystem;

namespace {

class ShowroomWindow : public scripted::WindowTest {
protected:
    void screenshot(const std::string& file) { scripted::screenshot(testFolder / file); }

};

// A finished design with a stored body: the body, a wheel trim on it, in the company's colours.
void storeDesign(GameData& data, int carId, int company, const std::string& name, const std::string& mesh, int bodyId,
                 const std::string& paint) {
    data.run("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, BaseName, CarType, YearBuilt, Status, Completion_Time, "
             "Engine_ID, Gearbox_ID, Chassis_ID, MeshID, Rating_Performance, Rating_Overall, Spec_Length, Spec_Width, "
             "Spec_Height, Spec_Weight, Spec_Cargo, Spec_HP, Spec_Torque, Spec_RPM, Spec_Fuel, Spec_TopSpeed, "
             "Spec_AccellerationSix, Spec_AccellerationHund, Spec_Towing, Spec_Braking, Spec_LateralG, unitcost) VALUES "
             "(?, ?, ?, 'Standard', ?, 'Sedan', 1900, 1, 0, 9001, 9001, 9001, ?, 48, 52, 160, 64, 62, 1100, 280, 22, 60, 1800, "
             "14.5, 62, 28.5, 30.1, 500, 140, 0.62, 1450)",
             {carId, company, name, name, bodyId});
    data.run("INSERT INTO SavedCars (IndexID, FatherID, Mesh, Material, Pos_X, Pos_Y, Pos_Z, Rot_X, Rot_Y, Rot_Z, Rot_W, "
             "AnimationWeights) VALUES (?, -1, ?, ?, 0, 0, 0, 0, 0, 0, 1, '')",
             {bodyId, mesh, "Body=" + paint});
}

// The lowest of the first corners of a mesh's triangles, placed as given (and 0 when none is lower).
float lowestFirstCorner(const std::string& mesh, const Ogre::Vector3& at, const Ogre::Quaternion& turn) {
    std::size_t vertexCount = 0, indexCount = 0;
    Ogre::Vector3* vertices = nullptr;
    std::uint32_t* indices = nullptr;
    getMeshData(Ogre::MeshManager::getSingleton().load(mesh, Ogre::RGN_AUTODETECT), vertexCount, vertices, indexCount,
                indices, at, turn, Ogre::Vector3::UNIT_SCALE);
    float lowest = 0;
    for (std::size_t i = 0; i + 2 < indexCount; i += 3) lowest = std::min(lowest, vertices[indices[i]].y);
    delete[] vertices;
    delete[] indices;
    return lowest;
}

}  // namespace

TEST_F(ShowroomWindow, OfficeToTheShowroomAVehicleOnShowTheMagazineWindowsAChartAndBack) {
    ASSERT_TRUE(enterRunFolder("ShowroomWindow"));
    startFramework("Veltrano showroom");

    OfficeState* office = nullptr;
    ShowroomState* showroom = nullptr;
    auto sheet = [&] { return showroom->screen() ? showroom->screen()->sheet() : nullptr; };
    int wait = 0;
    std::string faultText;
    bool moveFaultLogged = false, moveFaultShown = true;
    float floorY = 1, expectedFloorY = 0, boxFloorY = 0;
    std::string pieceName;
    int bodyAnimationRequests = -1;
    const Ogre::Vector3 trimAt(0, -40, 0);
    const Ogre::Quaternion trimTurn(Ogre::Degree(45), Ogre::Vector3::UNIT_X);
    bool notepadShown = false, notepadInFront = false;
    bool keyUpReachedTheList = false, keyUpFaultLogged = false, keyUpFaultShown = true;
    bool entered = false, onShow = false, rivalOnShow = false, compared = false, catalogued = false, charted = false,
         back = false;
    auto done = [&] {
        wait = 0;
        return true;
    };
    scripted::ScreenScan scan;
    scan.useWidestValues(scripted::gameWidestValues(*data));
    auto closeWindows = [&] {
        for (gui::Window* w : sheet()->getWindows())
            if (w->getName() != "SidePanel") w->hide();
    };
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office", [&] { return host->listener == office && office->screen()->officeReady(); }},
        {"F6 to the showroom", [&] {
             if (host->listener == showroom) {
                 entered = true;
                 return done();
             }
             if (wait++ == 0) pressKey(OIS::KC_F6);
             return wait > 60;
         }},
        {"the empty room", [&] {
             if (++wait < 10) return false;
             screenshot("Showroom_Room.png");
             return done();
         }},
        {"the player's vehicle on show", [&] {
             if (wait++ == 0) {
                 click(sheet(), "Button_UpperPanel_ListCars");
                 dynamic_cast<gui::List*>(sheet()->findWidget("List_VehicleList"))->selectItem(0);
             }
             if (wait < 20) return false;
             onShow = showroom->bodyScene() && showroom->bodyScene()->hasBody() && visible(sheet(), "Panel_ViewCarInfo_Main");
             // The floor meets the lowest corner of the turned piece on the body, which its
             // bounding box (padded, and turned with it) lies below.
             if (Ogre::SceneManager* scene = Ogre::Root::getSingleton().getSceneManager("ShowroomSceneMgr")) {
                 floorY = scene->getSceneNode("Everything")->getPosition().y;
                 for (Ogre::Node* child : scene->getSceneNode("carBase")->getChildren()) {
                     Ogre::MovableObject* piece = static_cast<Ogre::SceneNode*>(child)->getAttachedObject(0);
                     boxFloorY = piece->getWorldBoundingBox(true).getMinimum().y;
                     pieceName = piece->getName();
                 }
                 // The body on show asks for no software animation.
                 bodyAnimationRequests = scene->getEntity("BaseCar")->getSoftwareAnimationRequests();
             }
             expectedFloorY = lowestFirstCorner("body_coupe_mk1.mesh", trimAt, trimTurn);
             screenshot("Showroom_PlayerVehicle.png");
             scan.scan(sheet(), "PlayerVehicle");
             return done();
         }},
        {"the side panel pinned", [&] {
             if (wait++ == 0) {
                 // The pin shows only in windows 2000 pixels wide: its move is made as the pin makes it.
                 // There the moved panel stays clear of the sales history, which it would cover here.
                 sheet()->findWidget("Panel_HIstory_Main")->hide();
                 sheet()->findWidget("SidePanel")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
                 showroom->screen()->onSidePanelPinned(true);
             }
             if (wait < 5) return false;
             screenshot("Showroom_Pinned.png");
             scan.scan(sheet(), "Pinned");
             showroom->screen()->onSidePanelPinned(false);
             sheet()->findWidget("Panel_HIstory_Main")->show();
             return done();
         }},
        {"a rival's vehicle on show", [&] {
             if (wait++ == 0) {
                 closeWindows();
                 for (const char* panel : {"Panel_VehicleListLeft", "Panel_ViewCarInfo_Main", "Panel_HIstory_Main"})
                     sheet()->findWidget(panel)->hide();
                 rivalOnShow = showroom->bodyScene()->loadRows(
                     body::BodyScene::rowsOf(data->getCarMeshParts(data->getCarMeshID(9002))));
             }
             if (wait < 20) return false;
             screenshot("Showroom_RivalVehicle.png");
             return done();
         }},
        {"the comparison window", [&] {
             if (wait++ == 0) click(sheet(), "Button_UpperPanel_ModelCompare");
             if (wait < 10) return false;
             compared = visible(sheet(), "Window_ModelCompare");
             screenshot("Showroom_Compare.png");
             // The tour's page on the comparison, placed beside the window.
             of->tutorial->showShowroomStep(7005, *sheet());
             return done();
         }},
        {"a tutorial page over the comparison", [&] {
             if (++wait < 5) return false;
             screenshot("Showroom_CompareTutorial.png");
             of->tutorial->showShowroomStep(-1, *sheet());
             closeWindows();
             return done();
         }},
        {"the marque catalogue", [&] {
             if (wait++ == 0) click(sheet(), "Button_UpperPanel_MarqueCatalog");
             if (wait < 10) return false;
             catalogued = visible(sheet(), "Window_MarqueCatalog");
             screenshot("Showroom_Catalogue.png");
             scan.scan(sheet(), "Catalogue");
             closeWindows();
             return done();
         }},
        {"the yearly sales chart", [&] {
             if (wait++ == 0) {
                 // The list was closed with the rival on show: it opens again on one click.
                 click(sheet(), "Button_UpperPanel_ListCars");
                 dynamic_cast<gui::List*>(sheet()->findWidget("List_VehicleList"))->selectItem(0);
                 click(sheet(), "Button_History_TotalSales_Year_Graph");
             }
             if (wait < 60) return false;
             charted = visible(sheet(), "Window_WebBrowser_ReportsA");
             screenshot("Showroom_SalesChart.png");
             closeWindows();
             return done();
         }},
        {"a GUI fault in a pointer move", [&] {
             if (wait++ == 0) {
                 // A handler that fails once as the GUI layer does, when the pointer enters its button.
                 sheet()->findWidget("Button_UpperPanel_Timeline", false)
                     ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_ENTER,
                                             scripted::failsOnce("A pointer move's test fault"));
                 scripted::LogWatch log("A pointer move's test fault");
                 float x = 0, y = 0;
                 scripted::widgetCentre(sheet(), "Button_UpperPanel_Timeline", x, y);
                 host->mouseInput().mouseMoved(OIS::MouseEvent(nullptr, scripted::pointerAt(x, y)));
                 moveFaultLogged = log.seen();
             }
             if (wait < 5) return false;
             moveFaultShown = visible(sheet(), "Win_Design_Error");
             return done();
         }},
        {"an engine fault in a click's handler", [&] {
             if (wait++ == 0) {
                 // A handler that fails as the engine does; the click goes through the screen's edge.
                 gui::Widget* button = sheet()->findWidget("Button_UpperPanel_Components", false);
                 button->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [](const gui::EventArgs&) {
                     OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND, "Cannot find a group named TestGroup",
                                 "ShowroomWindowTest");
                 });
                 float x = 0, y = 0;
                 scripted::widgetCentre(sheet(), "Button_UpperPanel_Components", x, y);
                 const OIS::MouseState state = scripted::pointerAt(x, y);
                 const OIS::MouseEvent e(nullptr, state);
                 host->mouseInput().mouseMoved(e);
                 host->mouseInput().mousePressed(e, OIS::MB_Left);
                 host->mouseInput().mouseReleased(e, OIS::MB_Left);
             }
             if (wait < 5) return false;
             auto* label = dynamic_cast<gui::TextUser*>(sheet()->findWidget("Label_Win_Design_Error", false));
             faultText = visible(sheet(), "Win_Design_Error") && label ? label->getText() : "";
             screenshot("Showroom_Fault.png");
             scan.scan(sheet(), "Fault");
             sheet()->findWidget("Win_Design_Error")->hide();
             return done();
         }},
        {"the notepad and the tutorials menu", [&] {
             // The side panel's notepad button (the panel hides again once the pointer leaves it),
             // then the menu.
             ++wait;
             if (wait == 1) {
                 closeWindows();
                 gui::Widget* notepad = sheet()->findWidget("Button_SidePanel_Notepad");
                 gui::EventArgs args;
                 args.widget = notepad;
                 notepad->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
             }
             if (wait == 3) click(sheet(), "Button_UpperPannel_Tutorials");
             if (wait < 10) return false;
             notepadShown = visible(sheet(), "SidePanelNotes") && visible(sheet(), "TutorialPanel");
             screenshot("Showroom_NotepadAndTutorialsMenu.png");
             closeWindows();
             sheet()->findWidget("TutorialPanel")->hide();
             return done();
         }},
        {"the notepad over the comparison window", [&] {
             if (wait++ == 0) {
                 closeWindows();
                 click(sheet(), "Button_UpperPanel_ModelCompare");
                 gui::Widget* notepad = sheet()->findWidget("Button_SidePanel_Notepad");
                 gui::EventArgs args;
                 args.widget = notepad;
                 notepad->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
             }
             if (wait < 10) return false;
             notepadInFront = visible(sheet(), "Window_ModelCompare") && visible(sheet(), "SidePanelNotes") &&
                              sheet()->getWindowsInZOrder().back()->getName() == "SidePanelNotes";
             screenshot("Showroom_NotepadOverCompare.png");
             scan.scan(sheet(), "NotepadOverCompare");
             return done();
         }},
        {"a GUI fault in a key-up", [&] {
             if (wait++ == 0) {
                 // The player clicks the stored note's row and lets Up go: the framework's release
                 // moves the selection to the new-note row, and a handler of the list fails once
                 // as the GUI layer does.
                 auto* list = dynamic_cast<gui::List*>(sheet()->findWidget("List_SidePanel_Notepad"));
                 gui::ListItem* row = list->getItem(1);
                 const gui::Point at = row->getScreenPosition();
                 clickAt(at.x + row->getWidth() / 2, at.y + row->getHeight() / 2);
                 list->addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                           scripted::failsOnce("A key-up's test fault", &keyUpReachedTheList));
                 scripted::LogWatch log("A key-up's test fault");
                 const OIS::KeyEvent up(nullptr, OIS::KC_UP, 0);
                 host->keyInput().keyPressed(up);
                 host->keyInput().keyReleased(up);
                 keyUpFaultLogged = log.seen();
             }
             if (wait < 5) return false;
             keyUpFaultShown = visible(sheet(), "Win_Design_Error");
             closeWindows();
             return done();
         }},
        {"back to the office", [&] {
             if (host->listener == office) {
                 back = true;
                 return done();
             }
             if (wait++ == 0) click(sheet(), "Button_UpperPanel_ReturnOffice");
             return wait > 30;
         }},
    };

    makeScreens(steps, 3000, {"MenuState", "NewGameState", "OfficeState", "ShowroomState"});
    office = state<OfficeState>("OfficeState");
    showroom = state<ShowroomState>("ShowroomState");
    ASSERT_TRUE(office && showroom);
    ASSERT_TRUE(scripted::foundCompany(*services, *data, {"ShowroomRun", "Showroom Motors"}));
    const int rival = static_cast<int>(
        data->readInt64("SELECT ID FROM CompanyList WHERE ID > 0 AND ACTIVE > 0 ORDER BY ID LIMIT 1", {}, 1));
    // One engine, chassis and gearbox both designs are built on; the tour is not offered.
    data->run("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Layout, Cylinders, Fueltype, size_cc, UsesDisplacement, "
              "bore, stroke) VALUES (9001, 0, 'Flathead', 'Inline', '4', 'Petrol', 2900, 1, 95.5, 101)", {});
    data->run("INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Frame_Type, Drivetrain, Fr_Suspension, "
              "Rr_Suspension) VALUES (9001, 0, 'Ladder', 'Ladder frame', 'Rear drive', 'Leaf spring', 'Leaf spring')", {});
    data->run("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Gears, GearboxType) VALUES (9001, 0, 'Crash', '3', "
              "'Manual')", {});
    data->setFinishedTutorial("Showroom1");
    storeDesign(*data, 9001, 0, "Tourer", "body_sedan_mk1.mesh", 9001, "CarBase_Red1");
    // A piece on the first body, below it and turned about the length of the car.
    data->run("INSERT INTO SavedCars (IndexID, FatherID, Mesh, Material, Pos_X, Pos_Y, Pos_Z, Rot_X, Rot_Y, Rot_Z, Rot_W, "
              "AnimationWeights) VALUES (9101, 9001, 'body_coupe_mk1.mesh', '', ?, ?, ?, ?, ?, ?, ?, '')",
              {static_cast<double>(trimAt.x), static_cast<double>(trimAt.y), static_cast<double>(trimAt.z),
               static_cast<double>(trimTurn.x), static_cast<double>(trimTurn.y), static_cast<double>(trimTurn.z),
               static_cast<double>(trimTurn.w)});
    storeDesign(*data, 9002, rival, "Roadster", "body_coupe_mk1.mesh", 9002, "CarBase_Blue1");
    data->run("INSERT INTO YearlyAutoBreakdown (CompanyID, CarID, Sales, Year) VALUES (0, 9001, 340, 1900)", {});
    // A note below the new-note row, for the notepad's list to move to.
    data->saveNotes("Parts", "Order bolts", true);
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();

    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    EXPECT_TRUE(entered);
    EXPECT_TRUE(onShow);
    EXPECT_LT(expectedFloorY, 0);
    EXPECT_NEAR(floorY, expectedFloorY, 0.01f);
    EXPECT_LT(boxFloorY, expectedFloorY - 0.01f) << "the box would put the floor elsewhere";
    EXPECT_EQ(bodyAnimationRequests, 0);
    // The engine names the pieces' entities; only their nodes take the screen's own names.
    EXPECT_FALSE(pieceName.empty());
    EXPECT_NE(pieceName.rfind("Showroom", 0), 0u) << pieceName;
    EXPECT_TRUE(rivalOnShow);
    EXPECT_TRUE(compared);
    EXPECT_TRUE(catalogued);
    EXPECT_TRUE(charted);
    EXPECT_TRUE(notepadShown);
    // A GUI fault of a pointer move is logged and not shown.
    EXPECT_TRUE(moveFaultLogged);
    EXPECT_FALSE(moveFaultShown);
    // Opened over the comparison window the notepad comes in front of it.
    EXPECT_TRUE(notepadInFront);
    // A GUI fault of a key-up is logged and not shown.
    EXPECT_TRUE(keyUpReachedTheList);
    EXPECT_TRUE(keyUpFaultLogged);
    EXPECT_FALSE(keyUpFaultShown);
    // The fault is shown on the screen, which goes on to the office.
    EXPECT_NE(faultText.find("Cannot find a group named TestGroup"), std::string::npos) << faultText;
    EXPECT_TRUE(back);
}

// A showroom whose room scene is missing from the game's resources leaves for the office, and
// the game runs on.
TEST_F(ShowroomWindow, AShowroomWithoutItsRoomSceneLeadsBackToTheOfficeAndTheGameRunsOn) {
    ASSERT_TRUE(enterRunFolder("ShowroomWindowNoRoom"));
    startFramework("Veltrano showroom without its room");

    OfficeState* office = nullptr;
    ShowroomState* showroom = nullptr;
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    std::string folder, group;
    int wait = 0;
    bool removed = false, entered = false, back = false;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office", [&] {
             if (host->listener != office || !office->screen()->officeReady()) return false;
             // The folder that holds the room's scene leaves the game's resources.
             group = groups.findGroupContainingResource("showroom.scene");
             for (const Ogre::ResourceGroupManager::ResourceLocation& place : groups.getResourceLocationList(group))
                 if (place.archive->exists("showroom.scene")) folder = place.archive->getName();
             if (!folder.empty()) groups.removeResourceLocation(folder, group);
             removed = !folder.empty() && !groups.resourceExists(Ogre::RGN_DEFAULT, "showroom.scene");
             return true;
         }},
        {"F6 to the showroom and back", [&] {
             if (wait++ == 0) pressKey(OIS::KC_F6);
             if (host->listener == showroom) entered = true;
             if (entered && host->listener == office) {
                 back = true;
                 return true;
             }
             return wait > 120;
         }},
        {"the office goes on", [&] {
             if (!folder.empty()) {
                 groups.addResourceLocation(folder, "FileSystem", group);
                 folder.clear();
             }
             return ++wait > 140 && host->listener == office;
         }},
    };

    makeScreens(steps, 600, {"MenuState", "NewGameState", "OfficeState", "ShowroomState"});
    office = state<OfficeState>("OfficeState");
    showroom = state<ShowroomState>("ShowroomState");
    ASSERT_TRUE(office && showroom);
    ASSERT_TRUE(scripted::foundCompany(*services, *data, {"ShowroomNoRoom", "Showroom Motors"}));
    data->setFinishedTutorial("Showroom1");
    manager->start(office);
    EXPECT_EQ(host->waitingOn(), "nothing") << "stopped after " << host->frames << " frames";
    stopFramework();

    EXPECT_TRUE(removed);
    EXPECT_TRUE(entered);
    EXPECT_TRUE(back);
}
