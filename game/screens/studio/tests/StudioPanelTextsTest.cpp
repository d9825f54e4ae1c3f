// The studio's main text table walked against the live sheet once the studio is entered:
// every row's widget exists where the row looks for it and shows the row's word, font and
// colour; the large windows and the side panel are placed as the walk leaves them.
#include <gtest/gtest.h>

#include "gui/TextUser.h"
#include "gui/Window.h"
#include "gui/testing/WordRows.h"
#include "localization/ScreenTexts.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/tests/StudioFixture.h"

namespace {

class StudioPanelTexts : public StudioFixture {
protected:
    gui::TextUser& textOf(const ui::TextRow& row) {
        gui::Widget* found = nullptr;
        if (row.window) {
            gui::Window* window = screen->sheet()->getWindow(row.window);
            if (window) found = window->findWidget(row.target);
        } else {
            found = screen->sheet()->findWidget(row.target);
        }
        auto* text = dynamic_cast<gui::TextUser*>(found);
        if (!text) throw std::runtime_error(std::string("no text widget ") + row.target);
        return *text;
    }
    std::string shown(const std::string& name) { return w<gui::TextUser>(name).getText(); }
    std::string fontOf(const std::string& name) { return w<gui::TextUser>(name).getTextSegments().front().font; }
};

// The words the studio's widgets must show, held here as data: once the studio is entered
// each row's widget shows its word followed by its literal, so a table row with another word
// fails.
TEST_F(StudioPanelTexts, EveryWordedWidgetShowsItsOwnWord) {
    const gui::testing::WordRow rows[] = {
#include "StudioPanelWordRows.inc"
    };
    enterStudio();
    gui::testing::expectWordedWidgets(*screen->sheet(), rows, [&](int id) { return fake->getWord(id); });
}

// The player's font offset is 2: rows follow it unless they are fixed.
TEST_F(StudioPanelTexts, EveryRowShowsItsWordFontAndColourOnTheLiveSheet) {
    fake->video.fontSizeOffset = 2;
    enterStudio();
    const ui::TextContext c = studio::studioTextContext(*fake, [] { return false; });
    for (const ui::TextRow& row : ui::studioPanelTextRows()) {
        if (row.kind == ui::RowKind::Pump) continue;
        if (row.kind == ui::RowKind::Title) {
            gui::Window* window = screen->sheet()->getWindow(row.target);
            ASSERT_NE(window, nullptr) << row.target;
            EXPECT_EQ(window->getTitleBarText(), ui::rowText(c, row)) << row.target;
            continue;
        }
        // The engine designer fills its cylinder choices for the first layout at entry.
        if (row.target == std::string("Combo_Design_Engine_Layout_Cylinders")) continue;
        gui::TextUser& t = textOf(row);
        if (row.kind == ui::RowKind::Cleared) {
            EXPECT_EQ(t.getText(), "") << row.target;
            continue;
        }
        EXPECT_EQ(t.getText(), ui::rowText(c, row)) << row.target;
        ASSERT_EQ(t.getTextSegments().size(), 1u) << row.target;
        EXPECT_EQ(t.getTextSegments().front().font,
                  fake->getFontName(row.font.type, row.font.size, row.font.withoutOffset))
            << row.target;
        EXPECT_EQ(t.getTextSegments().front().colour, ui::colourOf(row.colour)) << row.target;
        EXPECT_EQ(t.getText().find("::"), std::string::npos) << row.target;
    }
    EXPECT_TRUE(fake->missingWords.empty());

    // Figures worked out from the rows by hand.
    const struct {
        const char* widget;
        const char* text;
        const char* font;
    } figures[] = {
        {"Button_Tutorial_Video", "Video tutorials (in the browser)", "Sans.14"},
        {"Label_Engine_Specs_Displace", "Displacement:", "Sans.14"},
        {"Label_Engine_Specs_Length", "Engine length:", "Sans.14"},
        {"Label_Design_Car_ETS_SafetyRate", "Safety: ", "Sans.14"},
        {"Label_Design_Engine_ETS_SmoothRating", "Smoothness: ", "Sans.14"},
        {"Label_Design_GearBox_ETS_ComfortRating", "Smoothness:", "Sans.14"},
        {"Label_ESTChassis_FRS", "Front suspension: ", "Sans.12"},
        {"Label_ESTChassis_EngineLength", "Engine length: ", "Sans.14"},
        {"Label_Design_Chassis_EST_ManuReq", "Build effort", "Sans.12"},
        {"Label_Design_Engine_EST_UnitCost", "Unit cost:", "Sans.12"},
        {"Label_Design_Chassis_EST_UnitCost", "Unit cost:", "Sans.14"},
        {"Button_Design_Car_ADV_Format", "Gear format", "Sans.20"},
        {"Label_GameMenu_Header", "Menu", "Sans.22"},
        {"Button_BodyDesign_Paint", "Paint", "Sans.16"},
        {"Label_Car_Design_Format_Engine_Selector", "Engines", "Sans.18"},
        {"Button_FleetContract_GearBox", "Gearboxes", "Sans.14"},
        {"Button_GameMenu_SaveGUI", "Keep window places", "Sans.14"},
        {"Label_Design_CarTestRatings_QualityRating_Recommended", "Ideal", "Sans.14"},
        {"List_Demo_Design_Income_UltraWealthy", "Ultra wealthy", "Sans.14"},
    };
    for (const auto& f : figures) {
        EXPECT_EQ(shown(f.widget), f.text) << f.widget;
        EXPECT_EQ(fontOf(f.widget), f.font) << f.widget;
    }
    EXPECT_EQ(w<gui::TextUser>("ListPaintingItem0").getTextSegments().front().colour, gui::ColourValue::Black);
    EXPECT_EQ(w<gui::TextUser>("Label_LightControls_Header").getTextSegments().front().colour,
              gui::ColourValue::White);
    EXPECT_EQ(screen->sheet()->getWindow("Win_Design_Start_Engine")->getTitleBarText(), "Design an engine");
}

// A key of three characters is padded to eight; the second list holds the studio's own
// keys only, each line ending in a line feed.
TEST_F(StudioPanelTexts, HotKeyListsPadTheirKeysAndKeepApart) {
    struct Padding : FakeStudioServices {
        using FakeStudioServices::FakeStudioServices;
        std::string padTextToWidth(const std::string& text, int n, const std::string&) override {
            return text + std::string(text.size() < static_cast<std::size_t>(n) ? n - text.size() : 0, ' ');
        }
    };
    fake = std::make_unique<Padding>(user);
    fake->video.autoSaveGUI = false;
    enterStudio();
    const std::string keys = shown("Label_HotKeys");
    EXPECT_EQ(keys.substr(0, 32), "F2      Go to the design studio\n");
    EXPECT_NE(keys.find("F4      Go to the finances\nF5      Go to the race track\nF6      "), std::string::npos);
    const std::string locals = shown("Label_HotKeys_Locals");
    EXPECT_EQ(locals.substr(0, 25), "Ctrl+1  Design a chassis\n");
    EXPECT_EQ(locals.substr(locals.size() - 23), "Alt+9   Research teams\n");
    EXPECT_EQ(locals.find("F2"), std::string::npos);
    EXPECT_EQ(fontOf("Label_HotKeys_Locals"), "Mono.12");
}

// The layout button's word and the three windows' places follow the custom-layout flag;
// the side panel sits 15 inside the right edge (400 more when pinned) at 50 times the scale.
TEST_F(StudioPanelTexts, LayoutFlagAndPinPlaceTheWindowsAndSidePanel) {
    struct Case {
        bool custom, pinned;
        float scale;
        const char* layoutWord;
        float modPartsX, sideX, sideY;
    };
    // A 1280 x 1024 view: centred, the 960-wide parts window starts at 160; in the
    // player's layout it keeps the sheet's 32.
    const Case cases[] = {
        {false, false, 1, "Keep window places", 160, 1265, 50},
        {true, false, 1, "Reset window places", 32, 1265, 50},
        {false, true, 1, "Keep window places", 160, 865, 50},
        {false, true, 1.5f, "Keep window places", 160, 665, 75},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.layoutWord) + (k.pinned ? " pinned" : "") + " scale " + std::to_string(k.scale));
        fake->viewWidth = 1280;
        fake->viewHeight = 1024;
        fake->layouts.rnd = k.custom;
        fake->pinned = k.pinned;
        fake->scale = k.scale;
        if (!screen) {
            enterStudio();
        } else {
            screen = std::make_unique<studio::StudioScreen>(*fake, *gd);
            ASSERT_TRUE(screen->enter());
        }
        EXPECT_EQ(shown("Button_GameMenu_SaveGUI"), k.layoutWord);
        EXPECT_FLOAT_EQ(w("Win_Mod_Parts").getPosition().x, k.modPartsX);
        EXPECT_FLOAT_EQ(w("SidePanel").getPosition().x, k.sideX);
        EXPECT_FLOAT_EQ(w("SidePanel").getPosition().y, k.sideY);
    }
}

}  // namespace
