// The studio's body step under a real window: from the vehicle start window through the
// design picker, the predesigned bodies and the mesh selector into the body designer (a shape slider at two
// settings, paint, an accessory with its mirrored twin, a decal), the body kept as a
// file, the vehicle built with its body, and the body rebuilt from the stored rows.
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

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppStateManager.h"
#include "app/OF.h"
#include "app/ScreenStubs.h"
#include "app/tests/ScreenReading.h"
#include "app/tests/ScriptedHost.h"
#include "app/tests/ScriptedInput.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/TextBox.h"
#include "screens/studio/RnDState.h"
#include "screens/studio/StudioBodyDesign.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/tests/BodyPointer.h"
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

}  // namespace

TEST(BodyStepWindow, FromTheStartWindowToABuiltVehicleWithItsBody) {
    StudioWindowWorld world;
    ASSERT_NO_FATAL_FAILURE(foundStudioWindowWorld(world, "BodyStepWindow", "BodyStep", "Veltrano body step"));
    const fs::path testFolder = world.testFolder;
    OF* of = world.of;
    GameData* data = world.data;
    scripted::ScreenReading reading(*data);
    auto& st = data->statement();
    st.SqlStatement(
        "INSERT INTO ChassisInfo (Chassis_ID, Company_ID, Name, Unit_Manu_Cost, ChassisLengthCM, ChassisWidthCM, "
        "ChassisWeightKG, ChassisMaxEngineLength, ChassisMaxEngineWidth, Drivetrain, Frame_Type, Fr_Suspension, "
        "Rr_Suspension, Overall_Strength, Overall_Comfort, Overall_Performance, Overall_Dependabilty, Overall, "
        "StaticOverallPerformance, StaticOverallDependabilty, Req_Manu, YearBuilt, Status, Finished_Turns, Creator_ID) "
        "VALUES (9001, 0, 'Atlas Frame', 900, 450, 170, 700, 40, 30, 'Rear', 'Ladder', 'Leaf', 'Leaf', 61, 55, 48, "
        "52, 55, 50, 50, 40, 1974, 1, 0, 0)");
    st.SqlStatement(
        "INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, unitcost, size_cc, weight, length, width, Cylinders, "
        "Layout, hp, rpm, torque, fuelmilage, engineFuelEco, enginePower, engineReliability, Rating_Smooth, "
        "overallRating, UsesDisplacement, Fueltype, manureq, yearbuilt, Status, finDate, Creator_ID) VALUES (9001, 0, "
        "'Strata Six', 1200, 3000, 450, 30, 25, '6', 'Inline', 140, 4500, 170, 19, 50, 58, 60, 52, 55, 1, 'Petrol', "
        "40, 1974, 1, 0, 0)");
    st.SqlStatement(
        "INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Manu_Cost, Gears, GearboxType, LoRatio, HiRatio, "
        "Weight, OverallRating, MaxTorqueInput, StaticPerformanceRating, PowerRating, FuelRating, PerformanceRating, "
        "ReliabiltyRating, ComfortRating, Manu_Req, YearBuilt, Status, Finish_Turns, Creator_ID) VALUES (9001, 0, "
        "'Glide Four', 300, 4, 'Manual', 0.3, 0.8, 120, 50, 300, 50, 50, 50, 50, 50, 50, 30, 1974, 1, 0, 0)");

    AppStateManager* manager = nullptr;
    RnDState* studioState = nullptr;
    AppState* office = nullptr;
    int wait = 0;
    auto sheet = [&] { return studioState->screen() ? studioState->screen()->sheet() : nullptr; };
    auto find = [&](const std::string& name) { return sheet() ? sheet()->findWidget(name, false) : nullptr; };
    auto visible = [&](const std::string& name) {
        gui::Widget* w = find(name);
        return w && w->isVisibleInTree();
    };
    auto shot = [&](const std::string& file) {
        scripted::screenshot(testFolder / file);
    };
    auto click = [&](const std::string& name) {
        gui::Widget* w = find(name);
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        return true;
    };
    auto release = [&](const std::string& name) {
        gui::Widget* w = find(name);
        if (!w || !w->isVisibleInTree()) return false;
        w->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_UP);
        return true;
    };
    auto pick = [&](const std::string& kind) {
        auto* list = dynamic_cast<gui::List*>(find("List_Car_Design_Format_" + kind));
        if (!list || !list->isVisibleInTree()) return false;
        list->selectItem(1);
        return click("Button_Car_Design_Format_" + kind + "_Select");
    };
    auto body = [&]() -> studio::StudioBodyDesign& { return *studioState->bodyDesign(); };
    auto releaseOver = [&](const Ogre::Vector3& at) { scripted::releaseOverBody(body(), at); };
    auto side = [&](float height, float along) { return scripted::bodySide(body(), height, along); };
    std::vector<studio::VehicleBodyScene*> seen;
    float shortLength = 0, longLength = 0;
    std::vector<body::BodyScene::Row> designed, rebuilt;
    std::string bodyFile, predesignMesh;
    long long carId = -1, storedRows = -1;

    std::unique_ptr<ScriptedHost> host;
    std::vector<std::pair<std::string, ScriptedHost::Step>> steps = {
        {"the office",
         [&] {
             if (host->listener != office) return false;
             manager->changeAppState(studioState);
             return true;
         }},
        {"the studio",
         [&] {
             if (host->listener != studioState || !sheet() || ++wait < 5) return false;
             return click("Button_UpperPanel_Design") && click("Button_Design_Auto") &&
                    click("Button_Design_Auto_DesignPicker_Advance");
         }},
        {"the vehicle start window",
         [&] {
             auto* type = dynamic_cast<gui::ComboBox*>(find("Combo_Design_Start_Auto_Type"));
             if (!type || !selectText(*type, "Sedan")) return false;
             if (!click("Button_Design_Start_Auto_Chassis") || !pick("Chassis") ||
                 !click("Button_Design_Start_Auto_Engine") || !pick("Engine") ||
                 !click("Button_Design_Start_Auto_Gearbox") || !pick("Gearbox"))
                 return false;
             // OK starts the body: the design picker, the vehicle designer put away.
             return click("Button_Design_Start_Auto_OK") && visible("Win_Design_CarBody_DesignPicker") &&
                    !visible("Panel_Design_Car");
         }},
        {"the design picker",
         [&] {
             shot("BodyStep_Picker.png");
             return click("Button_Design_CarBody_DesignPicker_Predesign") && visible("Win_Design_Car_Body_Predesigns");
         }},
        {"the predesigned bodies",
         [&] {
             // The year's sedans, the first taken into the empty room at once.
             auto* list = dynamic_cast<gui::List*>(find("List_DesignBody_Predesigns"));
             EXPECT_EQ(list->getNumberOfItems(), 2u);
             EXPECT_TRUE(body().hasBody());
             predesignMesh = body().hasBody() ? body().scene().bodyEntity()->getMesh()->getName() : "";
             shot("BodyStep_Predesigns.png");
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
             models->selectItem(0);
             EXPECT_TRUE(body().hasBody());
             EXPECT_TRUE(find("Button_Car_DesignBody_MeshSelector_Select")->getEnabled()) << "every model outgrows it";
             EXPECT_TRUE(visible("Button_Car_DesignBody_MeshSelector_Return"));
             EXPECT_FALSE(visible("Button_Car_DesignBody_MeshSelector_Return_Assisted"));
             shot("BodyStep_MeshSelector.png");
             return click("Button_Car_DesignBody_MeshSelector_Select") && visible("Panel_BodyDesignLeft");
         }},
        {"the shape sliders",
         [&] {
             if (!click("Button_BodyDesign_DesignBody")) return false;
             auto* sections = dynamic_cast<gui::ComboBox*>(find("Combo_BodyDesignBottom_Section"));
             auto* parts = dynamic_cast<gui::List*>(find("List_BodyDesignBottom_Component"));
             if (!sections || !selectText(*sections, "Rear") || !parts || !selectText(*parts, "Deck")) return false;
             auto* slider = dynamic_cast<gui::HScrollBar*>(find("Hscrolls_DesignBody_Generated_Rear_Deck_Length"));
             if (!slider) return false;
             slider->setPercentage(0);
             shortLength = body().measure().length;
             shot("BodyStep_Shape_Short.png");
             slider->setPercentage(1);
             longLength = body().measure().length;
             shot("BodyStep_Shape_Long.png");
             return true;
         }},
        {"the paint",
         [&] {
             if (!click("Button_BodyDesign_Paint") || !release("CarBase_Red1")) return false;
             releaseOver(side(0.4f, 0));
             return true;
         }},
        {"an accessory and its twin",
         [&] {
             shot("BodyStep_Paint.png");
             // No tutorial runs: painting leaves no tutorial frame on the studio.
             EXPECT_FALSE(visible("Image_Tutorial_HighlightRed"));
             if (!click("Button_BodyDesign_Accessories")) return false;
             auto* sections = dynamic_cast<gui::ComboBox*>(find("Combo_Accessories_Section"));
             if (!sections || !selectText(*sections, "Mirrors") ||
                 !release("Button_DesignBody_AccessorySelect_Side Mirror"))
                 return false;
             releaseOver(side(0.62f, -0.1f));
             return click("Button_Accessories_Finish");
         }},
        {"a decal",
         [&] {
             auto* sections = dynamic_cast<gui::ComboBox*>(find("Combo_Accessories_Section"));
             if (!sections || !selectText(*sections, "Decals") ||
                 !release("Button_DesignBody_AccessorySelect_Decal_Racing Number"))
                 return false;
             releaseOver(side(0.4f, 0.05f));
             return true;
         }},
        {"the body kept as a file",
         [&] {
             shot("BodyStep_Accessories.png");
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
        {"back in the office", [&] { return host->listener == office; }},
    };
    host = std::make_unique<ScriptedHost>(*of, steps);
    {
        AppStateManager m(host.get());
        manager = &m;
        createScreens(m, {{"RnDState", makeRnDState}});
        studioState = dynamic_cast<RnDState*>(m.findByName("RnDState"));
        office = m.findByName("OfficeState");
        ASSERT_TRUE(studioState && office);
        m.start(office);
        EXPECT_EQ(host->waitingOn(), "nothing") << "after " << host->frames << " frames";
        m.exitAll();
    }
    of->shutdownGUI();
    const std::string userFolder = (fs::current_path() / "Veltrano" / "SavedCars").string();
    delete data;
    delete of;
    LogFile::close();

    EXPECT_EQ(predesignMesh, "body_sedan_mk3.mesh");
    EXPECT_GT(longLength, shortLength) << "the deck's length slider lengthens the body";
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
    for (const char* png : {"BodyStep_MeshSelector.png", "BodyStep_Shape_Long.png", "BodyStep_Accessories.png"})
        EXPECT_GT(fs::exists(testFolder / png) ? fs::file_size(testFolder / png) : 0u, 1000u) << png;
}
