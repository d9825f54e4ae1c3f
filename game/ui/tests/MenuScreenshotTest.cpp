// The main menu drawn with the tutorial's first page and with a help text, in English,
// written to PNG files for review by eye; the frames are checked by pixel.
#include <gtest/gtest.h>

#include "gui/ComboBox.h"

#include "UiFixture.h"
#include "gui/Events.h"
#include "gui/Window.h"
#include "gui/ogre/OgreGUIManager.h"
#include "gui/ogre/SheetViewer.h"
#include "help/HelpButtons.h"
#include "tutorial/TutorialSystem.h"

using namespace uitest;

namespace {

std::string englishWord(int id) {
    auto it = englishWords().find(id);
    return it == englishWords().end() ? std::string() : it->second;
}

std::string sans(int type, int size, bool) { return (type == 2 ? "Mono." : "Sans.") + std::to_string(size); }

// The colour at a point of a picture.
std::array<int, 3> pixel(const gui::Bitmap& b, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * b.width + x) * 4;
    return {b.rgba[i], b.rgba[i + 1], b.rgba[i + 2]};
}

}  // namespace

TEST(MenuScreenshot, TutorialFirstPageAndAHelpText) {
    auto sheet = loadSheet("MainMenu.sheet");
    gui::SheetViewer viewer(gui::Size(1024, 768), std::string(VT_CONTENT_DIR) + "/media/Materials", "ui_shot.log");
    viewer.getGUIManager().getMouseCursor()->setVisible(false);
    viewer.getGUIManager().setActiveSheet(sheet.get());

    FixtureServices english;
    english.words = englishWord;
    ui::TextContext context = english.context();
    context.fontName = sans;
    ui::localizeMenuState(context, *sheet);

    std::unordered_map<int, std::string> words(englishWords().begin(), englishWords().end());
    TutorialSystem tutorial;
    tutorial.setLocalization(words, "Sans", "Mono", 0, 1.0f);
    tutorial.showMenuStep(0, *sheet);
    gui::Bitmap first = viewer.renderFrame();
    ASSERT_TRUE(gui::SheetViewer::writePng(first, "main_menu_tutorial_page_1.png"));
    // The green frame lies on the help button's edge.
    const gui::Rect help = sheet->findWidget("Button_UpperPannel_Tutorials")->getScreenRect();
    auto edge = pixel(first, static_cast<int>(help.x + 1), static_cast<int>(help.y + help.height / 2));
    EXPECT_GT(edge[1], 150);
    EXPECT_LT(edge[0], 120);

    // The settings window with a help text over it.
    tutorial.showMenuStep(-1, *sheet);
    sheet->getWindow("Window_Settings")->show();
    ui::MainMenuHelp menuHelp(ui::HelpServices{englishWord, sans, [] { return 1.0f; }});
    menuHelp.setupHelpButtons(*sheet);
    sheet->findWidget("Button_Settings_Units_Help")->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
    ASSERT_TRUE(gui::SheetViewer::writePng(viewer.renderFrame(), "main_menu_help_text.png"));
    // The shadow choice open: its dark rows on the light box.
    sheet->getWindow("Window_TutorialNormal")->hide();
    auto* shadow = dynamic_cast<gui::ComboBox*>(sheet->findWidget("Combo_Settings_Shadow"));
    ASSERT_NE(shadow, nullptr);
    shadow->selectItem(2);
    shadow->showDropDownList();
    ASSERT_TRUE(gui::SheetViewer::writePng(viewer.renderFrame(), "main_menu_settings_shadows.png"));
    shadow->hideDropDownList();

    // The new-game window at the tutorial's third page.
    sheet->getWindow("Window_TutorialNormal")->hide();
    sheet->getWindow("Window_Settings")->hide();
    sheet->getWindow("Window_NewGame")->show();
    sheet->getWindow("Window_NewGame")->center();
    tutorial.showMenuStep(7, *sheet);
    ASSERT_TRUE(gui::SheetViewer::writePng(viewer.renderFrame(), "main_menu_tutorial_page_3.png"));
    // The options and starting skills, each caption beside its box or slider and its help.
    tutorial.showMenuStep(-1, *sheet);
    sheet->findWidget("Panel_NewGame_Maps")->hide();
    sheet->findWidget("Panel_NewGame_AdvanceOne")->show();
    ASSERT_TRUE(gui::SheetViewer::writePng(viewer.renderFrame(), "main_menu_new_game_options.png"));
    sheet->findWidget("Panel_NewGame_AdvanceOne")->hide();
    sheet->findWidget("Panel_NewGame_AdvanceTwo")->show();
    ASSERT_TRUE(gui::SheetViewer::writePng(viewer.renderFrame(), "main_menu_new_game_more_options.png"));

    // The new-game screen's page 5 over the city window (one OGRE root per program, so
    // it shares the viewer).
    auto newGame = loadSheet("NGWorldMap.sheet");
    viewer.getGUIManager().setActiveSheet(newGame.get());
    ui::localizeNewGameState(context, *newGame);
    newGame->getWindow("Window_CityInfo")->show();
    tutorial.showNewGameStep(600, *newGame);
    gui::Bitmap cityPage = viewer.renderFrame();
    ASSERT_TRUE(gui::SheetViewer::writePng(cityPage, "new_game_tutorial_page_5.png"));
    const gui::Rect select = newGame->findWidget("Button_CityInfo_Select")->getScreenRect();
    auto red = pixel(cityPage, static_cast<int>(select.x + 1), static_cast<int>(select.y + select.height / 2));
    EXPECT_GT(red[0], 150);
    EXPECT_LT(red[1], 120);
}
