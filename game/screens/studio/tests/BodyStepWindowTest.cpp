// The studio's body step under a real window: from the vehicle start window through the
// design picker, the predesigned bodies and the mesh selector into the body designer (a shape slider at two
// settings, paint put on with the player's mouse, an accessory with its mirrored twin, a decal), the body
// kept as a file, the vehicle built with its body, the body rebuilt from the stored rows, and
// the finished vehicle with its decal on show in the showroom after the studio was left. The
// mouse over the design room as the player moves it: a release the room takes never reaches
// the GUI, the studio's list selector drags and lists decals, a resized decal keeps its own
// material, and a GUI fault while the mouse moves stays inside the studio.
// Screenshots of each stage go to the test folder.
#include <gtest/gtest.h>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/OF.h"
#include "screens/testing/ScreenReading.h"
#include "app/tests/ScreenScan.h"
#include "app/tests/WidestValues.h"
#include "screens/testing/WindowTest.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Exception.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "screens/bodydesign/BodyDesigner.h"
#include "screens/bodydesign/BodyScene.h"
#include "screens/showroom/ShowroomScreen.h"
#include "screens/showroom/ShowroomState.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioBodyDesign.h"
#include "screens/studio/StudioScreen.h"
#include "screens/testing/BodyPointer.h"
#include "screens/studio/tests/StudioWindowWorld.h"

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

// The decal nodes on a body's base, in child order.
std::vector<Ogre::SceneNode*> decalsOn(body::BodyScene& scene) {
    std::vector<Ogre::SceneNode*> decals;
    if (Ogre::SceneNode* base = scene.base())
        for (Ogre::Node* child : base->getChildren()) {
            auto* node = static_cast<Ogre::SceneNode*>(child);
            if (node->numAttachedObjects() > 0 &&
                body::BodyScene::isDecal(static_cast<Ogre::Entity*>(node->getAttachedObject(0))))
                decals.push_back(node);
        }
    return decals;
}

std::string materialOf(Ogre::SceneNode* node) {
    return node ? static_cast<Ogre::Entity*>(node->getAttachedObject(0))->getSubEntity(0)->getMaterialName() : "";
}

}  // namespace

class BodyStepWindow : public StudioWindowFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(foundWorld("BodyStepWindow", "BodyStep", "Veltrano body step"));
        reading.emplace(*data);
        addFinishedParts(*data);
    }

    // Runs the steps from the office; false when the script stopped on a step.
    void run(const std::vector<std::pair<std::string, ScriptedHost::Step>>& steps, int frameLimit = 600) {
        makeScreens(steps, frameLimit, {"RnDState", "ShowroomState"});
        studioState = state<RnDState>("RnDState");
        showroom = state<ShowroomState>("ShowroomState");
        office = manager->findByName("OfficeState");
        ASSERT_TRUE(studioState && showroom && office);
        manager->start(office);
        EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
        stopScreens();
    }
    void TearDown() override { stopFramework(); }

    gui::Sheet* sheet() { return studioState->screen() ? studioState->screen()->sheet() : nullptr; }
    gui::Widget* find(const std::string& name) { return sheet() ? sheet()->findWidget(name, false) : nullptr; }
    bool visible(const std::string& name) {
        gui::Widget* w = find(name);
        return w && w->isVisibleInTree();
    }
    void shot(const std::string& file) { screenshot(file); }
    bool click(const std::string& name) {
        gui::Widget* w = find(name);
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    }
    bool release(const std::string& name) {
        gui::Widget* w = find(name);
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_UP);
        return true;
    }
    // The player's click on a widget, through the studio's input edge.
    bool clickWidget(const std::string& name) {
        gui::Widget* w = find(name);
        if (!w || !w->isVisibleInTree()) return false;
        scripted::clickAt(*host, scripted::centreOf(*w));
        return true;
    }
    bool pick(const std::string& kind) {
        auto* list = dynamic_cast<gui::List*>(find("List_Car_Design_Format_" + kind));
        if (!list || !list->isVisibleInTree()) return false;
        list->selectItem(1);
        return click("Button_Car_Design_Format_" + kind + "_Select");
    }
    studio::StudioBodyDesign& body() { return *studioState->bodyDesign(); }
    body::BodyDesigner& designer() { return body().designer(); }
    Ogre::Vector3 side(float height, float along) { return scripted::bodySide(body().scene(), height, along); }
    gui::Point onBody(float height, float along) { return scripted::windowPointOf(body().scene(), side(height, along)); }

    // The studio entered from the office, and the three parts of a sedan picked in the
    // vehicle start window, whose OK opens the body's design picker.
    std::vector<std::pair<std::string, ScriptedHost::Step>> toTheDesignPicker() {
        return {
            {"the office",
             [this] {
                 if (host->listener != office) return false;
                 manager->changeAppState(studioState);
                 return true;
             }},
            {"the studio",
             [this] {
                 if (host->listener != studioState || !sheet() || ++wait < 5) return false;
                 return click("Button_UpperPanel_Design") && click("Button_Design_Auto") &&
                        click("Button_Design_Auto_DesignPicker_Advance");
             }},
            {"the vehicle start window",
             [this] {
                 auto* type = dynamic_cast<gui::ComboBox*>(find("Combo_Design_Start_Auto_Type"));
                 if (!type || !selectText(*type, "Sedan")) return false;
                 if (!click("Button_Design_Start_Auto_Chassis") || !pick("Chassis") ||
                     !click("Button_Design_Start_Auto_Engine") || !pick("Engine") ||
                     !click("Button_Design_Start_Auto_Gearbox") || !pick("Gearbox"))
                     return false;
                 if (widestParts) {
                     // Long part names on the tiles, as the name generator and the player make them.
                     EXPECT_TRUE(scripted::showWidest(
                         sheet(), {{"Button_Design_Start_Auto_Chassis", "Project Vehicle C-U12345"},
                                   {"Button_Design_Start_Auto_Engine", "Strata Six E-W88 Overland"},
                                   {"Button_Design_Start_Auto_Gearbox", "Four-Speed Synchro T-Q207"}}));
                     shot("BodyStep_StartWindowWidest.png");
                     scan.scan(sheet(), "StartWindowWidest");
                 }
                 // OK starts the body: the design picker, the vehicle designer put away.
                 return click("Button_Design_Start_Auto_OK") && visible("Win_Design_CarBody_DesignPicker") &&
                        !visible("Panel_Design_Car");
             }},
        };
    }

    std::optional<scripted::ScreenReading> reading;
    RnDState* studioState = nullptr;
    ShowroomState* showroom = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    bool widestParts = false;  // the start window shown with long part names and scanned
    scripted::ScreenScan scan;
};

TEST_F(BodyStepWindow, FromTheStartWindowToABuiltVehicleWithItsBodyOnShowInTheShowroom) {
    std::vector<studio::VehicleBodyScene*> seen;
    float shortLength = 0, longLength = 0;
    std::vector<body::BodyScene::Row> designed, rebuilt;
    std::string bodyFile, predesignMesh, paintedBody;
    long long carId = -1, storedRows = -1;
    std::size_t decalsShown = 0;
    bool faultShown = true;
    gui::Point predesignsAt, selectorAt;
    widestParts = true;
    auto roomSheet = [&] { return showroom->screen() ? showroom->screen()->sheet() : nullptr; };

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = toTheDesignPicker();
    const std::vector<std::pair<std::string, ScriptedHost::Step>> more = {
        {"the design picker",
         [&] {
             shot("BodyStep_Picker.png");
             scan.scan(sheet(), "BodyStep_Picker");
             predesignsAt = find("Win_Design_Car_Body_Predesigns")->getPosition();
             selectorAt = find("Win_Design_Car_Body_MeshSelector")->getPosition();
             if (!click("Button_Design_CarBody_DesignPicker_Predesign") || !visible("Win_Design_Car_Body_Predesigns"))
                 return false;
             // The body windows open where the sheet puts them.
             EXPECT_EQ(find("Win_Design_Car_Body_Predesigns")->getPosition(), predesignsAt);
             return true;
         }},
        {"the predesigned bodies",
         [&] {
             // The year's sedans, the first taken into the empty room at once.
             auto* list = dynamic_cast<gui::List*>(find("List_DesignBody_Predesigns"));
             EXPECT_EQ(list->getNumberOfItems(), 2u);
             EXPECT_FLOAT_EQ(list->getVScrollBar()->getButtonShare(), 0.5f) << "two of seventeen rows";
             EXPECT_TRUE(body().hasBody());
             predesignMesh = body().hasBody() ? body().scene().bodyEntity()->getMesh()->getName() : "";
             shot("BodyStep_Predesigns.png");
             scan.scan(sheet(), "BodyStep_Predesigns");
             // The other row's file gone bad since the start (a mod's file replaced): the
             // error, and the body in the room stays.
             std::vector<PredesignedCar>& predesigns = of->content.predesignedCars;
             auto other = std::find_if(predesigns.begin(), predesigns.end(), [&](const PredesignedCar& p) {
                 return p.designName == list->getItem(1)->getText();
             });
             if (other == predesigns.end()) return false;
             const std::string keptPath = other->bodyFilePath;
             other->bodyFilePath = (fs::current_path() / "NoBody.car").string();
             std::ofstream(other->bodyFilePath) << "REV 2\nSedan\nbody_sedan_mk1.mesh\n";
             list->selectItem(1);
             EXPECT_TRUE(visible("Win_Design_Error"));
             EXPECT_TRUE(body().hasBody() && body().scene().bodyEntity()->getMesh()->getName() == predesignMesh);
             other->bodyFilePath = keptPath;
             find("Win_Design_Error")->hide();
             // Back to the vehicle designer with the body, and to the picker again.
             if (!click("Button_Car_DesignBody_Predesigns_Return") || !visible("Panel_Design_Car")) return false;
             EXPECT_TRUE(body().hasBody());
             return click("Button_Design_Car_ADV_DesignBody") && click("Button_Design_CarBody_DesignPicker_Custom") &&
                    visible("Win_Design_Car_Body_MeshSelector");
         }},
        {"the mesh selector",
         [&] {
             auto* models = dynamic_cast<gui::List*>(find("List_DesignBody_MeshSelector"));
             if (!models || models->getNumberOfItems() == 0) return false;
             // Nine rows show, the scroll button sized for the models (fewer take half the bar).
             const std::size_t rows = models->getNumberOfItems();
             EXPECT_FLOAT_EQ(models->getVScrollBar()->getButtonShare(), rows < 9 ? 0.5f : 9.0f / static_cast<float>(rows));
             EXPECT_EQ(find("Win_Design_Car_Body_MeshSelector")->getPosition(), selectorAt);
             models->selectItem(0);
             EXPECT_TRUE(body().hasBody());
             EXPECT_TRUE(find("Button_Car_DesignBody_MeshSelector_Select")->getEnabled()) << "every model outgrows it";
             EXPECT_TRUE(visible("Button_Car_DesignBody_MeshSelector_Return"));
             EXPECT_FALSE(visible("Button_Car_DesignBody_MeshSelector_Return_Assisted"));
             shot("BodyStep_MeshSelector.png");
             scan.scan(sheet(), "BodyStep_MeshSelector");
             return click("Button_Car_DesignBody_MeshSelector_Select") && visible("Panel_BodyDesignLeft");
         }},
        {"the shape sliders",
         [&] {
             if (!click("Button_BodyDesign_DesignBody")) return false;
             auto* sections = dynamic_cast<gui::ComboBox*>(find("Combo_BodyDesignBottom_Section"));
             auto* parts = dynamic_cast<gui::List*>(find("List_BodyDesignBottom_Component"));
             if (!sections || !parts) return false;
             // Seven sections to a drop-down step, five components to the list's.
             auto share = [](std::size_t rows, int visible) {
                 return rows < static_cast<std::size_t>(visible) ? 0.5f : static_cast<float>(visible) / static_cast<float>(rows);
             };
             EXPECT_FLOAT_EQ(sections->getDropDownList()->getVScrollBar()->getButtonShare(),
                             share(sections->getNumberOfItems(), 7));
             EXPECT_FLOAT_EQ(parts->getVScrollBar()->getButtonShare(), share(parts->getNumberOfItems(), 5));
             if (!selectText(*sections, "Rear") || !selectText(*parts, "Deck")) return false;
             auto* slider = dynamic_cast<gui::HScrollBar*>(find("Hscrolls_DesignBody_Generated_Rear_Deck_Length"));
             if (!slider) return false;
             slider->setPercentage(0);
             shortLength = body().measure().length;
             shot("BodyStep_Shape_Short.png");
             slider->setPercentage(1);
             longLength = body().measure().length;
             shot("BodyStep_Shape_Long.png");
             scan.scan(sheet(), "BodyStep_Shape_Long");
             return true;
         }},
        {"the paint",
         [&] {
             // The player's mouse: a click on the swatch, then one on the body.
             if (!click("Button_BodyDesign_Paint") || !clickWidget("CarBase_Red1")) return false;
             scripted::clickAt(*host, onBody(0.4f, 0));
             paintedBody = body().scene().bodyEntity()->getSubEntity("Body")->getMaterialName();
             return true;
         }},
        {"an accessory and its twin",
         [&] {
             shot("BodyStep_Paint.png");
             scan.scan(sheet(), "BodyStep_Paint");
             // No tutorial runs: painting leaves no tutorial frame on the studio.
             EXPECT_FALSE(visible("Image_Tutorial_HighlightRed"));
             if (!click("Button_BodyDesign_Accessories")) return false;
             auto* sections = dynamic_cast<gui::ComboBox*>(find("Combo_Accessories_Section"));
             if (!sections) return false;
             // The sections' drop-down scrolls seven at a time.
             const std::size_t sectionCount = sections->getNumberOfItems();
             EXPECT_FLOAT_EQ(sections->getDropDownList()->getVScrollBar()->getButtonShare(),
                             sectionCount < 7 ? 0.5f : 7.0f / static_cast<float>(sectionCount));
             if (!selectText(*sections, "Mirrors")) return false;
             shot("BodyStep_AccessorySelection.png");
             scan.scan(sheet(), "BodyStep_AccessorySelection");
             if (!release("Button_DesignBody_AccessorySelect_Side Mirror")) return false;
             scripted::releaseOverBody(body(), side(0.62f, -0.1f));
             return click("Button_Accessories_Finish");
         }},
        {"a decal",
         [&] {
             auto* sections = dynamic_cast<gui::ComboBox*>(find("Combo_Accessories_Section"));
             if (!sections || !selectText(*sections, "Decals") ||
                 !release("Button_DesignBody_AccessorySelect_Decal_Racing Number"))
                 return false;
             scripted::releaseOverBody(body(), side(0.4f, 0.05f));
             return true;
         }},
        {"the body kept as a file",
         [&] {
             shot("BodyStep_Accessories.png");
             scan.scan(sheet(), "BodyStep_Accessories");
             designed = body().scene().rows();
             if (!click("Button_BodyDesign_Finished") || !visible("Win_Design_Car_Body_SaveCar")) return false;
             auto* name = dynamic_cast<gui::TextBox*>(find("TextBox_SaveCar"));
             name->setText("Road Test");
             bodyFile = dynamic_cast<gui::ComboBox*>(find("Combo_Design_Start_Auto_Type"))->getText() + "_Road Test.car";
             return click("Button_SaveCar") && !visible("Win_Design_Car_Body_SaveCar") && visible("Panel_Design_Car");
         }},
        {"the vehicle built",
         [&] {
             if (!click("Button_Design_Car_EST_Build")) return false;
             dynamic_cast<gui::TextBox*>(find("TextBox_Design_Car_CarName"))->setText("Roadster");
             if (!click("Button_Design_Vehicle_GDC_Build")) return false;
             carId = data->readInt64("SELECT IFNULL(MAX(Car_ID), -1) FROM CarInfo WHERE Name = 'Roadster'", {}, -1);
             storedRows = data->readInt64("SELECT COUNT(*) FROM SavedCars WHERE IndexID = (SELECT MeshID FROM CarInfo "
                                          "WHERE Car_ID = ?1) OR FatherID = (SELECT MeshID FROM CarInfo WHERE Car_ID = ?1)",
                                          {carId}, -1);
             return true;
         }},
        {"the body rebuilt from its rows",
         [&] {
             EXPECT_TRUE(body().loadBodyFromDatabase(static_cast<int>(carId)));
             rebuilt = body().scene().rows();
             shot("BodyStep_Rebuilt.png");
             return click("Button_UpperPanel_ReturnOffice");
         }},
        {"back in the office",
         [&] {
             if (host->listener != office) return false;
             // The months of its development have passed: the vehicle stands in the showroom.
             data->run("UPDATE CarInfo SET Completion_Time = 0 WHERE Car_ID = ?", {carId});
             data->setFinishedTutorial("Showroom1");
             manager->changeAppState(showroom);
             wait = 0;
             return true;
         }},
        {"the showroom's vehicle list",
         [&] {
             if (host->listener != showroom || !roomSheet() || ++wait < 5) return false;
             float x = 0, y = 0;
             if (!scripted::widgetCentre(roomSheet(), "Button_UpperPanel_ListCars", x, y)) return false;
             scripted::clickAt(*host, gui::Point(x, y));
             wait = 0;
             return true;
         }},
        {"the decorated vehicle on show",
         [&] {
             auto* list = dynamic_cast<gui::List*>(roomSheet()->findWidget("List_VehicleList", false));
             if (wait++ == 0) {
                 for (std::size_t i = 0; list && i < list->getNumberOfItems(); ++i)
                     if (list->getItem(static_cast<int>(i))->getText().find("Roadster") != std::string::npos)
                         scripted::clickAt(*host, scripted::centreOf(*list->getItem(static_cast<int>(i))));
                 return false;
             }
             if (wait < 20) return false;
             if (wait == 20) {
                 body::BodyScene* shown = showroom->bodyScene();
                 decalsShown = shown && shown->hasBody() ? decalsOn(*shown).size() : 0;
                 gui::Widget* fault = roomSheet()->findWidget("Win_Design_Error", false);
                 faultShown = fault && fault->isVisibleInTree();
                 scan.scan(roomSheet(), "DecoratedVehicle");
                 // The panels put away, and the view turned a little toward the decal's side.
                 for (const char* panel : {"Panel_VehicleListLeft", "Panel_ViewCarInfo_Main", "Panel_HIstory_Main"})
                     roomSheet()->findWidget(panel)->hide();
                 showroom->turnView(-25, true);
             }
             if (wait < 30) return false;
             scripted::screenshot(testFolder / "Showroom_DecoratedVehicle.png");
             return true;
         }},
    };
    steps.insert(steps.end(), more.begin(), more.end());
    run(steps, 900);
    const std::string userFolder = (fs::current_path() / "Veltrano" / "SavedCars").string();

    EXPECT_EQ(predesignMesh, "body_sedan_mk3.mesh");
    EXPECT_GT(longLength, shortLength) << "the deck's length slider lengthens the body";
    // The swatch's own release arms the paint; the click on the body puts it on.
    EXPECT_EQ(paintedBody, "CarBase_Red1");
    // The body, the mirror and its twin, and the decal, stored and rebuilt alike.
    ASSERT_EQ(designed.size(), 4u);
    EXPECT_EQ(designed[0].material.find("Body=CarBase_Red1") != std::string::npos, true) << designed[0].material;
    EXPECT_EQ(storedRows, 4);
    ASSERT_EQ(rebuilt.size(), designed.size());
    for (std::size_t i = 0; i < designed.size(); ++i) {
        SCOPED_TRACE(designed[i].mesh);
        EXPECT_EQ(rebuilt[i].mesh, designed[i].mesh);
        EXPECT_EQ(rebuilt[i].material, designed[i].material);
        EXPECT_EQ(rebuilt[i].animationWeights, designed[i].animationWeights);
        EXPECT_TRUE(rebuilt[i].position.positionEquals(designed[i].position, 1e-3f));
    }
    EXPECT_EQ(designed[3].mesh, "DECAL");
    EXPECT_TRUE(fs::exists(fs::path(userFolder) / bodyFile)) << bodyFile;
    // The showroom builds the body with its decal, the studio's decal group long gone.
    EXPECT_EQ(decalsShown, 1u);
    EXPECT_FALSE(faultShown);
    for (const std::string& f : scan.findings()) ADD_FAILURE() << f;
    scripted::expectPictures(testFolder, {"BodyStep_MeshSelector.png", "BodyStep_Shape_Long.png",
                                          "BodyStep_Accessories.png", "Showroom_DecoratedVehicle.png"});
}

// The mouse over the design room as the player moves it through the studio's input edge.
TEST_F(BodyStepWindow, TheRoomsReleasesTheListSelectorAndAResizedDecalsMaterial) {
    std::string chosenAfterSecondButton, stampedMaterial, rowAfterDrag, nodeAfterDrag, resizedMaterial,
        secondRow, secondHidden, secondNode;
    float dragDistance = -1, selectedWidth = -1, chosenWidth = -1, stampedWidth = -2;
    int releasesSeen = -1, releasesSeenAfterDrag = -1, listRows = -1;
    bool guiFaultLeftTheStudio = false;

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = toTheDesignPicker();
    const std::vector<std::pair<std::string, ScriptedHost::Step>> more = {
        {"a body of the mesh selector",
         [&] {
             if (!click("Button_Design_CarBody_DesignPicker_Custom")) return false;
             // Back to the assisted designer: its window shows where it stands; then the
             // selector once more.
             const gui::Point assistedAt = find("Win_Design_Auto_Assisted")->getPosition();
             body().handleBodyMeshSelector("Button_Car_DesignBody_MeshSelector_Return_Assisted");
             EXPECT_TRUE(visible("Win_Design_Auto_Assisted") && !visible("Win_Design_Car_Body_MeshSelector"));
             EXPECT_EQ(find("Win_Design_Auto_Assisted")->getPosition(), assistedAt);
             body().handleBodyMeshSelector("Button_Design_CarBody_DesignPicker_Custom");
             if (!visible("Win_Design_Car_Body_MeshSelector")) return false;
             auto* models = dynamic_cast<gui::List*>(find("List_DesignBody_MeshSelector"));
             if (!models || models->getNumberOfItems() == 0) return false;
             models->selectItem(0);
             return click("Button_Car_DesignBody_MeshSelector_Select") && visible("Panel_BodyDesignLeft");
         }},
        {"a decal chosen, another's button then refused",
         [&] {
             if (!click("Button_BodyDesign_Accessories")) return false;
             auto* sections = dynamic_cast<gui::ComboBox*>(find("Combo_Accessories_Section"));
             if (!sections || !selectText(*sections, "Decals") ||
                 !clickWidget("Button_DesignBody_AccessorySelect_Decal_Racing Number"))
                 return false;
             // While a decal waits for the body, a release over a widget is the room's: the
             // second button's release never reaches it.
             clickWidget("Button_DesignBody_AccessorySelect_Decal_Company Badge");
             chosenAfterSecondButton = designer().chosenItemName;
             scripted::clickAt(*host, onBody(0.4f, 0.05f));
             stampedMaterial = materialOf(body().scene().selectedNode);
             return true;
         }},
        {"the list selector drags the decal chosen in it",
         [&] {
             auto* lock = dynamic_cast<gui::CheckBox*>(find("CheckBox_AccessoryControls_LockAccessorySelector"));
             auto* list = dynamic_cast<gui::List*>(find("List_ListAccessorySelector"));
             if (!lock || !list) return false;
             lock->setChecked(true);
             if (list->getNumberOfItems() != 1) return false;
             // Nine rows show: the one piece takes half the bar.
             EXPECT_FLOAT_EQ(list->getVScrollBar()->getButtonShare(), 0.5f);
             list->selectItem(0);
             // Pressed beside the decal, not on it: the list's decal follows the pointer.
             const gui::Point end = onBody(0.35f, -0.2f);
             scripted::dragThrough(*host, onBody(0.45f, 0.25f), end, 6);
             Ogre::SceneNode* node = body().scene().selectedNode;
             const body::DecalProjection* r = node ? body().scene().projectionOf(node->getName()) : nullptr;
             if (r) {
                 const gui::Point at = scripted::windowPointOf(body().scene(), r->position);
                 dragDistance = std::hypot(at.x - end.x, at.y - end.y);
             }
             nodeAfterDrag = node ? node->getName() : "";
             gui::ListItem* row = dynamic_cast<gui::ComboBox*>(find("Combo_ListAccessorySelectorHidden"))->getSelectedItem();
             rowAfterDrag = row ? row->getText() : "";
             return true;
         }},
        {"a drag's release over a button is the room's",
         [&] {
             gui::Widget* finish = find("Button_Accessories_Finish");
             if (!finish || !finish->isVisibleInTree()) return false;
             releasesSeen = 0;
             finish->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_UP, [&](const gui::EventArgs&) { ++releasesSeen; });
             scripted::dragThrough(*host, onBody(0.45f, 0.25f), scripted::centreOf(*finish), 6);
             releasesSeenAfterDrag = releasesSeen;
             return true;
         }},
        {"a resized decal keeps its own material",
         [&] {
             // A second decal of another kind chosen and stamped, then the first chosen in the list.
             if (!clickWidget("Button_Accessories_Finish")) return false;
             if (!clickWidget("Button_DesignBody_AccessorySelect_Decal_Company Badge")) return false;
             scripted::clickAt(*host, onBody(0.5f, -0.3f));
             auto* list = dynamic_cast<gui::List*>(find("List_ListAccessorySelector"));
             auto* hidden = dynamic_cast<gui::ComboBox*>(find("Combo_ListAccessorySelectorHidden"));
             listRows = static_cast<int>(list->getNumberOfItems());
             if (listRows == 2) {
                 secondRow = list->getItem(1)->getText();
                 secondHidden = hidden->getItem(1)->getText();
                 secondNode = body().scene().selectedNode ? body().scene().selectedNode->getName() : "";
             }
             list->selectItem(0);
             dynamic_cast<gui::HScrollBar*>(find("Hscrolls_DesignAccessory_Generated_Width"))->setPercentage(0.5f);
             resizedMaterial = materialOf(body().scene().selectedNode);
             return true;
         }},
        {"a decal stamped while another is selected takes its size",
         [&] {
             // The resized decal is still selected when another decal is chosen and stamped.
             Ogre::SceneNode* first = body().scene().selectedNode;
             const body::DecalProjection* r = first ? body().scene().projectionOf(first->getName()) : nullptr;
             gui::Widget* badge = find("Button_DesignBody_AccessorySelect_Decal_Company Badge");
             if (!r || !badge) return false;
             selectedWidth = r->width;
             badge->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_UP);
             chosenWidth = static_cast<float>(body().scene().decalWidth);
             scripted::clickAt(*host, onBody(0.3f, 0.3f));
             Ogre::SceneNode* stamped = body().scene().selectedNode;
             const body::DecalProjection* s =
                 stamped && stamped != first ? body().scene().projectionOf(stamped->getName()) : nullptr;
             stampedWidth = s ? s->width : -1;
             return true;
         }},
        {"a GUI fault while the mouse moves",
         [&] {
             gui::Widget* probe = find("Button_Accessories_Finish");
             if (!probe) return false;
             probe->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_MOVE, [](const gui::EventArgs&) {
                 throw gui::Exception("a handler of the test failed");
             });
             const gui::Point at = scripted::centreOf(*probe);
             const OIS::MouseState state = scripted::pointerAt(at.x + 2, at.y);
             const OIS::MouseEvent e(nullptr, state);
             try {
                 studioState->mouseMoved(e);
             } catch (const gui::Exception&) {
                 guiFaultLeftTheStudio = true;
             }
             return true;
         }},
    };
    steps.insert(steps.end(), more.begin(), more.end());
    run(steps, 600);

    EXPECT_EQ(chosenAfterSecondButton, "Decal_Racing Number");
    EXPECT_EQ(stampedMaterial, "decal_racing_number");
    // The decal followed the pointer: re-projected under its end point, its list row naming its new node.
    EXPECT_GE(dragDistance, 0);
    EXPECT_LT(dragDistance, 2) << "the decal lies where the drag ended (window pixels)";
    EXPECT_FALSE(nodeAfterDrag.empty());
    EXPECT_EQ(rowAfterDrag, nodeAfterDrag);
    EXPECT_EQ(releasesSeenAfterDrag, 0) << "the GUI saw the drag's release";
    // A decal stamped while the list selector is on joins the list.
    EXPECT_EQ(listRows, 2);
    EXPECT_EQ(secondRow, "decal_company_badge 2");
    EXPECT_EQ(secondHidden, secondNode);
    EXPECT_EQ(resizedMaterial, "decal_racing_number");
    EXPECT_NE(selectedWidth, chosenWidth) << "the resized decal and the chosen one differ in size";
    EXPECT_EQ(stampedWidth, selectedWidth) << "the new decal takes the selected decal's size";
    EXPECT_FALSE(guiFaultLeftTheStudio);
}

// The studio's loader after a deletion: the list is filled again by the same tests as on
// opening, so a body file under the shown type whose model is of another type stays out
// (chosen, it would put that body on the vehicle); a file that cannot be deleted is told
// and stays listed.
// A model row whose mesh file the content lacks: previewing it after a model that fits keeps
// the first body in the room, tells the player, and leaves Select off; a Select that reaches
// the handler all the same does not go into the designer on the first body.
TEST_F(BodyStepWindow, AModelWhoseMeshIsMissingIsToldAndNeverSelected) {
    data->run("INSERT INTO CarModels (IndexID, Name, Type, Model, Year, Death, DesignReq, Passengers) "
              "SELECT MAX(IndexID) + 1, 'Zz Missing Body', 'Sedan', 'no_such_body.mesh', "
              "(SELECT MIN(Year) FROM CarModels WHERE Type = 'Sedan'), 9999, 0, 4 FROM CarModels",
              {});
    std::string firstMesh, meshAfterMissing, meshAfterSelect, errorText;
    bool firstSelectable = false, selectableAfterMissing = true, errorShown = false, designerOpened = true,
         selectorStays = false;

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = toTheDesignPicker();
    const std::vector<std::pair<std::string, ScriptedHost::Step>> more = {
        {"a fitting model, then the missing one",
         [&] {
             if (!click("Button_Design_CarBody_DesignPicker_Custom")) return false;
             auto* models = dynamic_cast<gui::List*>(find("List_DesignBody_MeshSelector"));
             if (!models || models->getNumberOfItems() < 2) return false;
             models->selectItem(0);
             firstSelectable = find("Button_Car_DesignBody_MeshSelector_Select")->getEnabled();
             firstMesh = body().hasBody() ? body().scene().bodyEntity()->getMesh()->getName() : "";
             find("Win_Design_Error")->hide();
             if (!selectText(*models, "Zz Missing Body")) return false;
             selectableAfterMissing = find("Button_Car_DesignBody_MeshSelector_Select")->getEnabled();
             meshAfterMissing = body().hasBody() ? body().scene().bodyEntity()->getMesh()->getName() : "";
             errorShown = visible("Win_Design_Error");
             if (auto* label = dynamic_cast<gui::TextUser*>(find("Label_Win_Design_Error"))) errorText = label->getText();
             find("Win_Design_Error")->hide();
             body().handleBodyMeshSelector("Button_Car_DesignBody_MeshSelector_Select");
             designerOpened = visible("Panel_BodyDesignLeft");
             selectorStays = visible("Win_Design_Car_Body_MeshSelector") && visible("Win_Design_Error");
             meshAfterSelect = body().hasBody() ? body().scene().bodyEntity()->getMesh()->getName() : "";
             return true;
         }},
    };
    steps.insert(steps.end(), more.begin(), more.end());
    run(steps, 600);

    EXPECT_TRUE(firstSelectable);
    ASSERT_FALSE(firstMesh.empty());
    EXPECT_EQ(meshAfterMissing, firstMesh) << "the room keeps the body it had";
    EXPECT_FALSE(selectableAfterMissing);
    EXPECT_TRUE(errorShown);
    EXPECT_EQ(errorText, OF::getSingletonPtr()->getWord(2611));
    EXPECT_FALSE(designerOpened);
    EXPECT_TRUE(selectorStays);
    EXPECT_EQ(meshAfterSelect, firstMesh);
}

TEST_F(BodyStepWindow, TheLoaderRefilledAfterADeletionListsTheTypesBodiesAndTellsAFileThatStays) {
    // A file the program cannot remove (the system's immutable mark); without the mark the
    // refusal cannot be made here.
    const fs::path probe = fs::current_path() / "BodyStepImmutableProbe.car";
    std::ofstream(probe) << "REV 1\n";
    const bool marked = std::system(("chattr +i '" + probe.string() + "' 2>/dev/null").c_str()) == 0;
    std::error_code ec;
    const bool removable = fs::remove(probe, ec);
    if (marked) std::system(("chattr -i '" + probe.string() + "' 2>/dev/null").c_str());
    fs::remove(probe, ec);
    if (!marked || removable) GTEST_SKIP() << "no immutable files on this system";

    auto firstModel = [&](const char* sql) {
        std::string model;
        for (db::Query q = data->query(sql); q.next();) return q.text(0);
        return model;
    };
    const std::string sedan = firstModel("SELECT Model FROM CarModels WHERE Type = 'Sedan' ORDER BY Year, Model");
    const std::string other = firstModel(
        "SELECT Model FROM CarModels WHERE Model NOT IN (SELECT Model FROM CarModels WHERE Type = 'Sedan') "
        "AND Year <= (SELECT MIN(Year) FROM CarModels WHERE Type = 'Sedan') ORDER BY Year, Model");
    ASSERT_FALSE(sedan.empty());
    ASSERT_FALSE(other.empty());
    std::string folder, stuckPath;
    std::vector<std::string> opened, afterDeletion, afterRefusal;
    bool deletedGone = false, refusalShown = false, stuckKept = false;
    std::string refusalText;
    auto items = [&] {
        std::vector<std::string> names;
        if (auto* list = dynamic_cast<gui::List*>(find("List_Load_VehicleList")))
            for (std::size_t i = 0; i < list->getNumberOfItems(); ++i)
                names.push_back(list->getItem(static_cast<int>(i))->getText());
        return names;
    };
    auto deleteRow = [&](const std::string& name) {
        auto* list = dynamic_cast<gui::List*>(find("List_Load_VehicleList"));
        if (!list || !selectText(*list, name)) return false;
        find("Win_Design_Error")->hide();  // choosing it tried to load the short file
        return click("Button_DeleteCar") && click("Button_DeleteConfirm_SavedCar");
    };

    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = toTheDesignPicker();
    const std::vector<std::pair<std::string, ScriptedHost::Step>> more = {
        {"the loader",
         [&] {
             if (!click("Button_Design_CarBody_DesignPicker_Custom") || !visible("Win_Design_Car_Body_MeshSelector"))
                 return false;
             folder = OF::getSingletonPtr()->userFolder + "SavedCars/";
             fs::create_directories(folder);
             for (const auto& [file, model] : std::vector<std::pair<std::string, std::string>>{
                      {"Sedan_Gone.car", sedan}, {"Sedan_Stuck.car", sedan}, {"Sedan_Other.car", other}})
                 std::ofstream(folder + file) << "REV 1\nSedan\n" << model << "\n";
             stuckPath = folder + "Sedan_Stuck.car";
             std::system(("chattr +i '" + stuckPath + "'").c_str());
             if (!click("Button_Car_DesignBody_MeshSelector_Load")) return false;
             opened = items();
             if (!deleteRow("Sedan_Gone.car")) return false;
             deletedGone = !fs::exists(folder + "Sedan_Gone.car");
             afterDeletion = items();
             find("Win_Design_Error")->hide();
             if (!deleteRow("Sedan_Stuck.car")) return false;
             refusalShown = visible("Win_Design_Error");
             if (auto* label = dynamic_cast<gui::TextUser*>(find("Label_Win_Design_Error"))) refusalText = label->getText();
             stuckKept = fs::exists(stuckPath);
             afterRefusal = items();
             return true;
         }},
    };
    steps.insert(steps.end(), more.begin(), more.end());
    run(steps, 600);
    if (!stuckPath.empty()) std::system(("chattr -i '" + stuckPath + "' 2>/dev/null").c_str());
    for (const char* file : {"Sedan_Gone.car", "Sedan_Stuck.car", "Sedan_Other.car"}) fs::remove(folder + file, ec);

    EXPECT_EQ(opened, (std::vector<std::string>{"Sedan_Gone.car", "Sedan_Stuck.car"}));
    EXPECT_TRUE(deletedGone);
    EXPECT_EQ(afterDeletion, std::vector<std::string>{"Sedan_Stuck.car"}) << "the other type's model stays out";
    EXPECT_TRUE(stuckKept);
    EXPECT_TRUE(refusalShown);
    EXPECT_EQ(refusalText, "The saved body \"Sedan_Stuck.car\" could not be deleted.");
    EXPECT_EQ(afterRefusal, std::vector<std::string>{"Sedan_Stuck.car"});
}
