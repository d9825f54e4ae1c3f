// The settings window writes what it shows, applies units and sensitivities at Save,
// and reports a save it cannot make.
#include "MenuFixture.h"
#include "core/TextFitting.h"
#include "gui/GUIManager.h"

#include <cmath>

#include "gui/Skin.h"

using namespace menu;

TEST_F(MenuFixture, SaveWritesTheWindowsValues) {
    enterMenu();
    click("Button_Settings");
    EXPECT_EQ(w<gui::ComboBox>("Combo_Resolution_Selector").getText(), "1280 x 720 ");
    ASSERT_EQ(w<gui::ComboBox>("Combo_Resolution_Selector").getNumberOfItems(), 1u);
    w<gui::RadioButton>("RadioButton_Settings_Units_Power_kW").select();
    w<gui::RadioButton>("RadioButton_Settings_Units_Speed_KPH").select();
    w<gui::ScrollBar>("HScrollBar_Settings_MapSenitivity").setPercentage(0.4f);
    w<gui::ScrollBar>("HScrollBar_Settings_FontSize").setPercentage(1.0f);
    w<gui::CheckBox>("CheckBox_Settings_AutoSaveGUI_Selector").setChecked(false);
    click("Button_Save_VideoSettings");
    ASSERT_EQ(fake->written.size(), 1u);
    EXPECT_EQ(fake->written[0].videoMode, "1280 x 720  @ 32-bit colour");
    EXPECT_EQ(fake->written[0].colourDepth, "32");
    EXPECT_FLOAT_EQ(fake->writtenValues[0].mapSensitivity, 0.4f);
    EXPECT_EQ(fake->writtenValues[0].fontSizeOffset, 2);
    EXPECT_FLOAT_EQ(fake->video.mapSensitivity, 0.5f);
    EXPECT_EQ(fake->video.units.power, "kw");
    EXPECT_EQ(fake->video.units.speed2, "km/h");
    EXPECT_EQ(fake->customResets, 1);
    EXPECT_TRUE(w("Window_SettingsChanged").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Success");
}

// A render system of neither name writes nothing and changes no window; "Success" plays all the same.
TEST_F(MenuFixture, UnknownRenderSystemWritesNothingAndChangesNoWindow) {
    enterMenu();
    click("Button_Settings");
    w<gui::ComboBox>("Combo_Render_Selector").setText("Vulkan");
    click("Button_Save_VideoSettings");
    EXPECT_TRUE(fake->written.empty());
    EXPECT_TRUE(w("Window_Settings").getVisible());
    EXPECT_FALSE(w("Window_SettingsChanged").getVisible());
    EXPECT_EQ(fake->sounds.back(), "Success");
}

// A language the list does not name leaves the file-name combo empty: the settings keep the
// current language rather than writing none (which every save of that language would refuse).
TEST_F(MenuFixture, SaveKeepsALanguageTheListDoesNotName) {
    fake->languageList["English"] = {"English", "English", "100", ""};
    fake->language = "Deutsch";
    enterMenu();
    click("Button_Settings");
    click("Button_Save_VideoSettings");
    ASSERT_EQ(fake->written.size(), 1u);
    EXPECT_EQ(fake->written[0].language, "Deutsch");
}

TEST_F(MenuFixture, FontSizeScaleAndVolumeFollowTheirBars) {
    enterMenu();
    const std::pair<float, int> sizes[] = {{0.0f, -2}, {0.49f, -2}, {0.5f, 0}, {0.99f, 0}, {1.0f, 2}};
    for (const auto& [p, s] : sizes) {
        w<gui::ScrollBar>("HScrollBar_Settings_FontSize").setPercentage(p);
        EXPECT_EQ(fake->video.fontSizeOffset, s) << p;
    }
    w<gui::ScrollBar>("HScrollBar_Settings_ScaleGUI").setPercentage(0.25f);
    EXPECT_FLOAT_EQ(fake->scale, 1.25f);
    w<gui::ScrollBar>("HScrollBar_Settings_MusicPlayer_Volume").setPercentage(0.6f);
    EXPECT_FLOAT_EQ(fake->volumes.back().first, 0.6f);
}

// The bars open at the stored volumes, and opening them stores nothing.
TEST_F(MenuFixture, TheVolumeBarsOpenAtTheStoredVolumes) {
    enterMenu();
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_Settings_MusicPlayer_Volume").getPercentage(), 0.15f);
    EXPECT_FLOAT_EQ(w<gui::ScrollBar>("HScrollBar_Settings_MusicPlayer_SFXVolume").getPercentage(), 0.3f);
    EXPECT_TRUE(fake->volumes.empty());
    w<gui::ScrollBar>("HScrollBar_Settings_MusicPlayer_Volume").setPercentage(0.6f);
    ASSERT_EQ(fake->volumes.size(), 1u);
    EXPECT_FLOAT_EQ(fake->volumes[0].second, 0.3f);
}

// A click with the pointer on a unit's button or on its name picks that unit.
TEST_F(MenuFixture, TheUnitsArePickedByTheirButtonsAndTheirNames) {
    enterMenu();
    click("Button_Settings");
    gui::GUIManagerDesc desc;
    desc.name = "menu";
    gui::GUIManager manager(desc);
    manager.setActiveSheet(menuScreen->sheet());
    auto pointAt = [&](const std::string& name) {
        const gui::Rect r = w(name).getScreenRect();
        manager.injectMousePosition(r.x + r.width / 2, r.y + r.height / 2);
        manager.injectMouseButtonDown(gui::MB_Left);
        manager.injectMouseButtonUp(gui::MB_Left);
    };
    const std::pair<const char*, const char*> clicks[] = {
        {"RadioButton_Settings_Units_Fuel_KML", "RadioButton_Settings_Units_Fuel_KML"},
        {"Label_Settings_Units_Fuel_LKM", "RadioButton_Settings_Units_Fuel_LKM"},
        {"RadioButton_Settings_Units_Power_PS", "RadioButton_Settings_Units_Power_PS"},
        {"RadioButton_Settings_Units_Power_kW", "RadioButton_Settings_Units_Power_kW"},
        {"Label_Settings_Units_Weight_KG", "RadioButton_Settings_Units_Weight_KG"},
        {"RadioButton_Settings_Units_Speed_KPH", "RadioButton_Settings_Units_Speed_KPH"},
        {"Label_Settings_Units_Speed_mph", "RadioButton_Settings_Units_Speed_mph"},
    };
    for (const auto& [target, picked] : clicks) {
        pointAt(target);
        EXPECT_TRUE(w<gui::RadioButton>(picked).getSelected()) << target;
    }
}

TEST_F(MenuFixture, EachUnitIsAChoiceOfItsOwn) {
    enterMenu();
    click("Button_Settings");
    auto radio = [&](const std::string& n) -> gui::RadioButton& {
        return w<gui::RadioButton>("RadioButton_Settings_Units_" + n);
    };
    radio("Speed_mph").select();
    radio("Weight_LBS").select();
    radio("Fuel_MPG").select();
    radio("Weight_KG").select();
    EXPECT_TRUE(radio("Weight_KG").getSelected());
    EXPECT_FALSE(radio("Weight_LBS").getSelected()) << "its own unit changes";
    EXPECT_TRUE(radio("Speed_mph").getSelected()) << "the other units stay";
    EXPECT_TRUE(radio("Fuel_MPG").getSelected());
    click("Button_Save_VideoSettings");
    EXPECT_EQ(fake->video.units.speed2, "mph");
}

// Every row and box shows text that stands out from its skin's field: light text on the
// dark boxes, dark text on the light "Paper" boxes.
TEST_F(MenuFixture, DropDownRowsAndBoxesAreReadableOnTheirSkin) {
    enterMenu();
    click("Button_Settings");
    auto brightness = [](const gui::ColourValue& c) { return c.r + c.g + c.b; };
    auto readable = [&](const gui::TextUser& t, const gui::ColourValue& field) {
        for (const auto& segment : t.getTextSegments())
            if (std::abs(brightness(segment.colour) - brightness(field)) < 1.5f) return false;
        return true;
    };
    int rows = 0;
    for (const char* name : {"Combo_Render_Selector", "Combo_Resolution_Selector", "Combo_ColourDepth_Selector",
                             "Combo_AA_Selector", "Combo_FS_Selector", "Combo_Settings_Shadow",
                             "Combo_Language_Selector"}) {
        auto* combo = dynamic_cast<gui::ComboBox*>(menuScreen->sheet()->findWidget(name));
        if (!combo) continue;
        const gui::ColourValue field = gui::getSkin(combo->getSkinTypeName()).field;
        EXPECT_EQ(combo->getDropDownList()->getSkinTypeName(), combo->getSkinTypeName()) << name;
        EXPECT_TRUE(readable(*combo, field)) << name;
        for (gui::ListItem* item : combo->getItemList()) {
            EXPECT_TRUE(readable(*item, field)) << name << " row " << item->getText();
            ++rows;
        }
    }
    EXPECT_GT(rows, 6);
}

// The main menu's map list scrolls as nine rows and the resolution drop-down as fifteen;
// with fewer entries than rows a button takes half its bar.
TEST_F(MenuFixture, MenuScrollButtonsAreSizedForTheirVisibleRows) {
    enterMenu();
    click("Button_Settings");
    auto& maps = w<gui::List>("List_MapSelector_Maps");
    auto& resolutions = w<gui::ComboBox>("Combo_Resolution_Selector");
    struct Case { gui::VScrollBar* bar; int rows; std::size_t entries; };
    const Case cases[] = {{maps.getVScrollBar(), 9, maps.getNumberOfItems()},
                          {resolutions.getDropDownList()->getVScrollBar(), 15, resolutions.getNumberOfItems()}};
    for (const Case& c : cases) {
        ASSERT_NE(c.bar, nullptr);
        EXPECT_FLOAT_EQ(c.bar->getButtonShare(), scrollButtonShare(c.rows, static_cast<float>(c.entries))) << c.rows;
    }
}
