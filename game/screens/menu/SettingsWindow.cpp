// The main menu's settings window: video options, language, units, sensitivities,
// font size, GUI scale and volumes.
#include "app/GuiTextFitting.h"
#include "base/Log.h"
#include "gui/Label.h"
#include "screens/menu/MenuScreen.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace menu {

using common::boxTextColour;
using common::forwardListItemWheel;
using common::guiGuarded;
using common::logGuiException;
using common::need;
using common::setText;
using common::showWindow;

namespace {

// A unit group: buttons tested in order with the text each gives; the last is assumed.
struct UnitGroup {
    std::string UnitSettings::*field;
    // Entry i here goes with entry i of texts. The third slot is null in a group of two; the first
    // two must be set.
    const char* buttons[3];
    const char* texts[3];
};
const UnitGroup kUnitGroups[] = {
    {&UnitSettings::fuel, {"Fuel_MPG", "Fuel_KML", "Fuel_LKM"}, {"mpg", "km/l", "l/100"}},
    {&UnitSettings::power, {"Power_HP", "Power_PS", "Power_kW"}, {"hp", "ps", "kw"}},
    {&UnitSettings::torque, {"Force_FTLBS", "Force_NM", nullptr}, {"ft-lbs", "Nm", nullptr}},
    {&UnitSettings::weight, {"Weight_LBS", "Weight_KG", nullptr}, {"lbs", "kg", nullptr}},
    {&UnitSettings::distance, {"Distance_IN", "Distance_MM", nullptr}, {"in", "mm", nullptr}},
    {&UnitSettings::bigVolume, {"BigVolume_CUFT", "BigVolume_L", nullptr}, {"cu-ft", "L", nullptr}},
    {&UnitSettings::smallVolume, {"SmallVolume_CI", "SmallVolume_CC", nullptr}, {"ci", "cc", nullptr}},
    {&UnitSettings::speed, {"Speed_mph", "Speed_KPH", nullptr}, {"mph", "km/h", nullptr}},
};

// The VideoRes text up to its first "@".
std::string beforeAt(const std::string& s) {
    // A text without "@" comes back whole, such as the "1024 x 768" default.
    size_t at = s.find('@');
    return at == std::string::npos ? s : s.substr(0, at);
}

// The cast drops the fraction, so a bar from 0 to 1 gives three settings: -2 below 0.5, then -2 -
// 2 * -1 = 0 below 1, and 2 at 1.
int fontSizeSetting(float p) { return -2 - 2 * static_cast<int>(-2.0f * p); }

}  // namespace

// The window is shown near the end, so a missing widget throws out of the body before that and the
// window stays as it was.
void MenuScreen::openSettingsWindow() {
    guiGuarded([&] {
        gui::Sheet& sh = *sheet_;
        VideoOptions o;
        int errors = 0;
        bool openGL = s_.getoptions(o, errors);
        // One error is enough to drop all that was read and take this full set of defaults, with
        // OpenGL as the render system.
        if (errors > 0) {
            o = VideoOptions{"32", "0", "", "No", "Yes", "1024 x 768", "English"};
            openGL = true;
        }
        auto& dxRes = need<gui::ComboBox>(sh, "Combo_DX_Resolution_Selector");
        auto& glRes = need<gui::ComboBox>(sh, "Combo_Resolution_Selector");
        dxRes.clearItems();
        glRes.clearItems();
        auto show = [&](const char* combo, const std::string& text) {
            gui::Widget& box = need(sh, combo);
            setText(s_, box, text, 12, boxTextColour(box));
        };
        // The render system not in use gets plain defaults in its boxes, since saveSettings reads
        // the boxes of whichever one the player has switched to by then.
        if (openGL) {
            show("Combo_Render_Selector", "OpenGL");
            show("Combo_Resolution_Selector", beforeAt(o.videoMode));
            show("Combo_ColourDepth_Selector", o.colourDepth);
            show("Combo_AA_Selector", o.fsaa);
            show("Combo_FS_Selector", o.fullscreen);
            need(sh, "Panel_SettingsOpenGL").show();
            show("Combo_DX_Resolution_Selector", "1024 x 768");
            show("Combo_DX_AA_Selector", "0");
            show("Combo_DX_FS_Selector", "No");
        } else {
            show("Combo_Render_Selector", "DirectX 9");
            show("Combo_DX_Resolution_Selector", beforeAt(o.videoMode));
            show("Combo_DX_AA_Selector", o.fsaa);
            show("Combo_DX_FS_Selector", o.fullscreen);
            need(sh, "Panel_SettingsDX9").show();
            show("Combo_Resolution_Selector", "1024 x 768");
            show("Combo_ColourDepth_Selector", "32");
            show("Combo_AA_Selector", "0");
            show("Combo_FS_Selector", "No");
        }
        need(sh, "Combo_DX_FS_Selector").show();
        need(sh, "Label_DX_Full_Screen").show();
        need<gui::ScrollBar>(sh, "HScrollBar_Settings_MapSenitivity").setPercentage(s_.settings().mapSensitivity);
        need<gui::ScrollBar>(sh, "HScrollBar_Settings_MouseSenitivity").setPercentage(s_.settings().mouseSensitivity);
        for (const std::string& mode : s_.videoModes()) {
            if (mode.find("16-bit") != std::string::npos) continue;
            std::string cut = beforeAt(mode);
            size_t x = cut.find('x');
            int width = std::atoi(cut.c_str());
            // The height starts two places after the "x", past a blank: in "1280 x 720" the x is
            // at 5 and atoi reads "720" from 7, while "1280x720" would be read from "20". A text
            // with no x, or ending in it, gives 0 and is skipped below.
            int height = x == std::string::npos || x + 2 > cut.size() ? 0 : std::atoi(cut.c_str() + x + 2);
            logMessage(" x: " + std::to_string(width));
            logMessage(" y: " + std::to_string(height));
            // Both limits are inclusive: 1280 x 720 is listed, 800 x 600 is not.
            if (width < 1024 || height < 720) continue;
            for (auto* combo : {&dxRes, &glRes})
                forwardListItemWheel(*combo->createTextItem(cut, s_.getFontName(2, 12), boxTextColour(*combo)));
        }
        showWindow(need<gui::Window>(sh, "Window_Settings"), !customLayout());
        setComboScrollButtonSize(&glRes, 15);
    });
}

// A text of neither name hides both panels; otherwise exactly one shows.
void MenuScreen::onRenderSystemChanged() {
    guiGuarded([&] {
        auto& window = need<gui::Window>(*sheet_, "Window_Settings");
        std::string text = need<gui::ComboBox>(*sheet_, "Combo_Render_Selector").getText();
        need(window, "Panel_SettingsOpenGL").setVisible(text == "OpenGL");
        need(window, "Panel_SettingsDX9").setVisible(text == "DirectX 9");
    });
}

// v is the live settings object and takes the sensitivities and units at once; values is a copy
// made for writeOptions. There is a try here instead of guiGuarded because a missing widget must
// also sound "Error".
void MenuScreen::saveSettings() {
    try {
        gui::Sheet& sh = *sheet_;
        VideoSettings& v = s_.settings();
        std::string language = need<gui::ComboBox>(sh, "Combo_Language_Selector_FileName").getText();
        // An empty box, or one showing word 1390, counts as no choice and keeps the current
        // language.
        if (language.empty() || language == s_.getWord(1390)) language = s_.currentLanguage();
        float mapBar = need<gui::ScrollBar>(sh, "HScrollBar_Settings_MapSenitivity").getPercentage();
        float mouseBar = need<gui::ScrollBar>(sh, "HScrollBar_Settings_MouseSenitivity").getPercentage();
        // The live value is the bar's position plus 0.1, so a bar at 0 still gives 0.1; the copy
        // written out gets the bare position further down.
        v.mapSensitivity = mapBar + 0.1f;
        v.mouseSensitivity = mouseBar + 0.1f;
        for (const auto& g : kUnitGroups) {
            // Stops at the first selected button or at the group's last, which is not looked up.
            // With PS selected, i goes from 0 to 1 and "ps" is stored; with neither torque button
            // selected, i stops at 1 because buttons[2] is null, giving "Nm". Testing i < 2 first
            // keeps i + 1 within the array.
            int i = 0;
            while (i < 2 && g.buttons[i + 1] &&
                   !need<gui::RadioButton>(sh, std::string("RadioButton_Settings_Units_") + g.buttons[i]).getSelected())
                ++i;
            v.units.*g.field = g.texts[i];
        }
        // speed2 has no buttons of its own in kUnitGroups and follows speed.
        v.units.speed2 = v.units.speed;
        std::string render = need<gui::ComboBox>(sh, "Combo_Render_Selector").getText();
        bool openGL = render == "OpenGL";
        // A render system of neither name writes nothing and changes no window.
        const bool known = openGL || render == "DirectX 9";
        const char* prefix = openGL ? "Combo_" : "Combo_DX_";
        VideoOptions o;
        // Fixed at 32 to agree with the " @ 32-bit colour" put back on the mode below, which
        // openSettingsWindow cuts off for display.
        o.colourDepth = "32";
        o.fsaa = need<gui::ComboBox>(sh, std::string(prefix) + "AA_Selector").getText();
        o.fpm = "";
        o.fullscreen = need<gui::ComboBox>(sh, std::string(prefix) + "FS_Selector").getText();
        o.vsync = "Yes";
        o.videoMode = need<gui::ComboBox>(sh, std::string(prefix) + "Resolution_Selector").getText() + " @ 32-bit colour";
        o.language = language;
        // Copied after the units are set, so that the new units are written too.
        VideoSettings values = v;
        values.renderSystem = openGL ? 1 : 2;
        // Without a selected row the current shadows value stays; a negative number from either
        // source becomes 0.
        values.shadows = std::max(0, need<gui::ComboBox>(sh, "Combo_Settings_Shadow").getSelectedItem()
                                         ? need<gui::ComboBox>(sh, "Combo_Settings_Shadow").getSelectedItem()->getIndex()
                                         : v.shadows);
        values.shaders = need<gui::CheckBox>(sh, "CheckBox_Settings_Shader_Selector").getChecked();
        values.compositor = need<gui::CheckBox>(sh, "CheckBox_Settings_Compositor_Selector").getChecked();
        values.hardMouse = need<gui::CheckBox>(sh, "CheckBox_Settings_HardwareMouse_Selector").getChecked();
        values.borderless = need<gui::CheckBox>(sh, "CheckBox_Settings_DX_Borderless").getChecked();
        values.ld = need<gui::CheckBox>(sh, "CheckBox_Settings_LDTextures_Selector").getChecked();
        values.autoSaveGUI = need<gui::CheckBox>(sh, "CheckBox_Settings_AutoSaveGUI_Selector").getChecked();
        // Stored the other way round: a ticked box means powerOfTwo is false.
        values.powerOfTwo = !need<gui::CheckBox>(sh, "CheckBox_Settings_DynamicReportSize_Selector").getChecked();
        values.mapSensitivity = mapBar;
        values.mouseSensitivity = mouseBar;
        values.fontSizeOffset = fontSizeSetting(need<gui::ScrollBar>(sh, "HScrollBar_Settings_FontSize").getPercentage());
        values.guiScale = s_.guiScale();
        if (known) {
            s_.writeOptions(openGL, o, values);
            need(sh, "Window_Settings").hide();
            showWindow(need<gui::Window>(sh, "Window_SettingsChanged"));
        }
        s_.playSound("Success");
        if (!values.autoSaveGUI) s_.writeCustomGUISettings();
    } catch (const gui::Exception& e) {
        logGuiException(e);
        s_.playSound("Error");
    }
}

// Moving either bar sends both volumes at once; saveSettings reads neither bar.
void MenuScreen::onVolumeScrolled() {
    guiGuarded([&] {
        s_.saveVolume(need<gui::ScrollBar>(*sheet_, "HScrollBar_Settings_MusicPlayer_Volume").getPercentage(),
                      need<gui::ScrollBar>(*sheet_, "HScrollBar_Settings_MusicPlayer_SFXVolume").getPercentage());
    });
}

// Sets the live offset while the bar moves, before any save. Halving the setting of -2, 0 or 2
// makes the label's number -1, 0 or 1.
void MenuScreen::onFontSizeScrolled() {
    guiGuarded([&] {
        int setting = fontSizeSetting(need<gui::ScrollBar>(*sheet_, "HScrollBar_Settings_FontSize").getPercentage());
        s_.settings().fontSizeOffset = setting;
        setText(s_, need(*sheet_, "Label_Settings_FontSize"), s_.formatWord(3409, setting / 2));
    });
}

// The label gives the part added to normal size: a bar at 0.25 reads 25 and sets a scale of 1.25.
void MenuScreen::onGuiScaleScrolled() {
    guiGuarded([&] {
        float p = need<gui::ScrollBar>(*sheet_, "HScrollBar_Settings_ScaleGUI").getPercentage();
        setText(s_, need(*sheet_, "Label_Settings_ScaleGUI"), s_.formatWord(35, static_cast<int>(p * 100)));
        s_.setGuiScale(1 + p);
    });
}

}  // namespace menu
