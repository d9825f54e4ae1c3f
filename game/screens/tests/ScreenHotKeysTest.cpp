// The hot keys the finance, racing and showroom screens share, pressed on each of them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/core/GameData.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenHotKeys.h"
#include "screens/common/tests/ScreenFixture.h"
#include "screens/finance/FinanceScreen.h"
#include "screens/racing/RacingScreen.h"
#include "screens/showroom/ShowroomScreen.h"

namespace {

using namespace common;

// One screen as the keys see it.
struct KeyedScreen {
    const char* name;
    // ownKey is the key that elsewhere leads to this screen, ownWord the word shown when it is
    // pressed here, and layoutSlot the number F11 must hand over when it keeps the layout.
    int ownKey, ownWord, layoutSlot;
    std::function<gui::Sheet*()> sheet;
    std::function<void(int key, bool typing)> release;
    std::function<std::string()> pending;
    // Empty until a screen has been entered, so callers test it before the call.
    std::function<void()> exit;
};

// Three unrelated screen classes are driven through one KeyedScreen, so each test body is written
// once and loops over the index given to enter().
class ScreenHotKeysTest : public ScreenFixture {
protected:
    // The screen is left while its object still lives, since exit holds a raw pointer to it. The
    // base fixture goes last because the screens were built on its fake and gd.
    void TearDown() override {
        if (screen.exit) screen.exit();
        finance.reset();
        racing.reset();
        showroom.reset();
        ScreenFixture::TearDown();
    }
    // The functions returned capture the bare pointer, so they are valid only until s is reset or
    // refilled.
    template <class Screen>
    KeyedScreen keyed(std::unique_ptr<Screen>& s, const char* name, int ownKey, int ownWord, int slot) {
        s = std::make_unique<Screen>(*fake, *gd);
        s->enter();
        Screen* raw = s.get();
        return {name,
                ownKey,
                ownWord,
                slot,
                [raw] { return raw->sheet(); },
                [raw](int key, bool typing) { raw->keyReleased(key, false, typing); },
                [raw] { return raw->pendingStateName(); },
                [raw] { raw->exit(); }};
    }
    // Founds a game in 1900 and enters the screen of that index (finance, racing, showroom).
    void enter(int which) {
        // On a second call within one test the previous screen is left and its game's database
        // closed before the next game is made.
        if (screen.exit) screen.exit();
        if (gd && gd->isOpen()) gd->closeDBConnection(false);
        ASSERT_TRUE(makeGame("Keys" + std::to_string(which), 1900, 1));
        fake->video.tutorials = false;
        if (which == 0) screen = keyed(finance, "finance", kHotKeyF4, 13973, 7);
        if (which == 1) screen = keyed(racing, "racing", kHotKeyF5, 13970, 6);
        if (which == 2) screen = keyed(showroom, "showroom", kHotKeyF6, 13971, 8);
    }
    bool shown(const char* window) { return screen.sheet()->findWidget(window)->getVisible(); }
    std::string message() {
        // The cast is to a reference, so a widget of another kind throws instead of giving a null
        // pointer.
        return dynamic_cast<gui::TextUser&>(*screen.sheet()->findWidget("Label_Win_Design_Error")).getText();
    }

    KeyedScreen screen;
    std::unique_ptr<finance::FinanceScreen> finance;
    std::unique_ptr<racing::RacingScreen> racing;
    std::unique_ptr<showroom::ShowroomScreen> showroom;
};

}  // namespace

TEST_F(ScreenHotKeysTest, EveryKeyDoesTheSameOnEveryScreenButTheScreensOwn) {
    // In key order: entry k is the state that F1 + k leads to, so F4 (k = 3) gives FinancialState.
    const char* const screens[] = {"OfficeState", "RnDState", "WorldMapState", "FinancialState", "RacingState",
                                   "ShowroomState"};
    for (int which = 0; which < 3; ++which) {
        enter(which);
        SCOPED_TRACE(screen.name);
        for (int k = 0; k < 6; ++k) {
            screen.release(kHotKeyF1 + k, false);
            if (kHotKeyF1 + k == screen.ownKey) {
                EXPECT_EQ(message(), fake->getWord(screen.ownWord));
                // The state left by the key before must still be pending: on finance, F4 leaves
                // the WorldMapState set by F3. Own keys start at F4, so k - 1 is never negative.
                EXPECT_EQ(screen.pending(), screens[k - 1]) << "the own key switches nowhere";
            } else {
                EXPECT_EQ(screen.pending(), screens[k]);
            }
        }
        screen.release(kHotKeyF7, false);
        EXPECT_EQ(message(), fake->formatWord(45, gd->getSaveGameName()));
        screen.release(kHotKeyF8, false);
        EXPECT_TRUE(shown("Window_SaveGameAs"));
        screen.release(kHotKeyF9, false);
        EXPECT_TRUE(shown("Window_HotKeys"));
        screen.release(kHotKeyF10, false);
        EXPECT_TRUE(shown("Game_MenuPanel"));
        // Emptied so that the comparison below sees the entry of this one key press alone.
        fake->layoutsKept.clear();
        screen.release(kHotKeyF11, false);
        EXPECT_EQ(fake->layoutsKept, (std::vector<std::pair<int, bool>>{{screen.layoutSlot, false}}));
        // Tab steps through the text boxes even with the hot keys off.
        const std::string last = screen.pending();
        // F1 would set OfficeState, as the loop above showed, so an unchanged pending state means
        // the key was ignored.
        fake->video.disableHotkeys = true;
        const int steps = fake->textBoxSteps;
        screen.release(kHotKeyTab, false);
        EXPECT_EQ(fake->textBoxSteps, steps + 1);
        screen.release(kHotKeyF1, false);
        EXPECT_EQ(screen.pending(), last) << "hot keys off";
        // Switched back on so that the next press is held back by the tutorial step alone.
        fake->video.disableHotkeys = false;
        fake->step = 8001;
        screen.release(kHotKeyF1, false);
        EXPECT_EQ(screen.pending(), last) << "a tutorial step running";
        // The step is cleared again, leaving the typing flag as what End is tested against.
        fake->step = -1;
        // End typed into a text box only sounds the error.
        screen.release(kHotKeyEnd, true);
        EXPECT_EQ(fake->sounds.back(), "Error");
        EXPECT_EQ(screen.pending(), last);
    }
}

TEST_F(ScreenHotKeysTest, EndLeadsToTheMonthsEndBefore1906AndToTheOfficeFromThenOn) {
    struct Case {
        int year;
        bool fewMoreTurns;
        const char* screen;
    };
    for (int which = 0; which < 3; ++which) {
        enter(which);
        // The year is set directly, without playing turns. 1905 and 1906 sit on either side of the
        // change, and 1905 comes first so that the next press has to replace EndTurnState. The two
        // 2020 cases differ only in fewMoreTurns, which must make no difference.
        for (const Case& c : {Case{1905, false, "EndTurnState"}, Case{1906, false, "OfficeState"},
                              Case{2020, false, "OfficeState"}, Case{2020, true, "OfficeState"}}) {
            gd->currentYear = c.year;
            gd->fewMoreTurns = c.fewMoreTurns;
            screen.release(kHotKeyEnd, false);
            EXPECT_EQ(screen.pending(), c.screen) << screen.name << " " << c.year << " " << c.fewMoreTurns;
        }
    }
}
