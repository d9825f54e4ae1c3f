// The side panel, notepad and bottom money panel every game screen carries, tested on the
// finance screen's sheet.
#include <gtest/gtest.h>

#include "../../finance/tests/FinanceFixture.h"
#include "gui/Button.h"
#include "gui/List.h"
#include "gui/TextBox.h"

namespace {

class SharedPanelsTest : public FinanceFixture {
protected:
    void SetUp() override {
        FinanceFixture::SetUp();
        enterFinance();
    }
    float panelX() { return w("SidePanel").getPosition().x; }
    const float closedX = 1024 - 15;
};

}  // namespace

TEST_F(SharedPanelsTest, SidePanelOpensOnceAndClosesWhenThePointerLeavesItUnpinned) {
    EXPECT_FLOAT_EQ(panelX(), closedX);
    EXPECT_FALSE(w("Button_SidePanel_Pin").getVisible()) << "no pin below 2000 pixels";
    gd->insertPlayerAction(0, "Signed a loan", "", "whiteCheck.png");
    w("SidePanel").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
    EXPECT_FLOAT_EQ(panelX(), closedX - 400);
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Open").getImageName(), "SmallRightArrow.dds");
    auto& recent = w<gui::List>("List_SidePanel_RecentActivity");
    ASSERT_EQ(recent.getNumberOfItems(), 1u);
    EXPECT_EQ(recent.getItem(0)->getText(), "Signed a loan");
    // The lists' rows are set in the second font family at size 12.
    const auto& segments = recent.getItem(0)->getTextSegments();
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].font, "Mono.12");
    EXPECT_FALSE(recent.getHScrollBar()->getVisible()) << "a short row needs no bar";
    // A second entry does not move it or refill the lists.
    gd->insertPlayerAction(0, "Issued bonds", "", "whiteCheck.png");
    w("SidePanel").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
    EXPECT_FLOAT_EQ(panelX(), closedX - 400);
    EXPECT_EQ(recent.getNumberOfItems(), 1u);
    // Exactly on the left or lower edge it stays; one pixel out, or above, it closes.
    const float y = w("SidePanel").getPosition().y, h = w("SidePanel").getHeight();
    for (const gui::Point p : {gui::Point(closedX - 400, y + 10), gui::Point(closedX - 400 + 20, y + h),
                               gui::Point(1020, y + 10)}) {
        screen->pointerAt(p);
        screen->update();
        EXPECT_TRUE(screen->sidePanelOpen()) << p.x << "," << p.y;
    }
    screen->pointerAt(gui::Point(closedX - 401, y + 10));
    screen->update();
    EXPECT_FALSE(screen->sidePanelOpen());
    EXPECT_FLOAT_EQ(panelX(), closedX);
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Open").getImageName(), "SmallLeftArrow.dds");
    // With the save closed it still opens, its lists empty.
    gd->closeDBConnection(false);
    w("SidePanel").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_ENTER);
    EXPECT_FLOAT_EQ(panelX(), closedX - 400);
    EXPECT_EQ(recent.getNumberOfItems(), 0u);
}

TEST_F(SharedPanelsTest, APinnedPanelOpensOnEveryScreenAndRefillsWhenAsked) {
    // The pin shows in windows 2000 pixels wide and up; pinned, the panel opens at once.
    fake->setSidePanelPinned(true);
    fake->width = 2000;
    screen->exit();
    screen->enter();
    EXPECT_TRUE(w("Button_SidePanel_Pin").getVisible());
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Pin").getImageName(), "sp_UnpinIcon.dds");
    EXPECT_TRUE(screen->sidePanelOpen());
    EXPECT_FLOAT_EQ(panelX(), closedX - 400);
    // The pointer far off does not close a pinned panel; a refresh request refills it.
    screen->pointerAt(gui::Point(10, 10));
    gd->insertPlayerAction(0, "Went public", "", "whiteCheck.png");
    fake->setSidePanelRefreshRequested(true);
    w("SidePanel").setPosition(300, 300);
    screen->update();
    EXPECT_FALSE(fake->sidePanelRefreshRequested());
    EXPECT_FLOAT_EQ(panelX(), closedX - 400);
    EXPECT_EQ(w<gui::List>("List_SidePanel_RecentActivity").getItem(0)->getText(), "Went public");
    // A row longer than the list is reached with the list's own bar.
    gd->insertPlayerAction(0, std::string(120, 'W'), "", "whiteCheck.png");
    fake->setSidePanelRefreshRequested(true);
    screen->update();
    EXPECT_TRUE(w<gui::List>("List_SidePanel_RecentActivity").getHScrollBar()->getVisible());
    // Unpinned, it closes once the pointer is outside.
    press("Button_SidePanel_Pin");
    EXPECT_FALSE(fake->sidePanelPinned());
    EXPECT_EQ(w<gui::Button>("Button_SidePanel_Pin").getImageName(), "sp_PinIcon.dds");
    screen->update();
    EXPECT_FALSE(screen->sidePanelOpen());
}

TEST_F(SharedPanelsTest, ChatButtonPressesTheTutorialMenusChat) {
    press("Button_SidePanel_Chat");
    EXPECT_TRUE(shown("Window_WebBrowser_Chat"));
}

TEST_F(SharedPanelsTest, NotepadKeepsOneNotePerHeadlineAsTyped) {
    // It opens where the sheet puts it, not in the middle.
    const gui::Point placed = w("SidePanelNotes").getPosition();
    press("Button_SidePanel_Notepad");
    EXPECT_TRUE(shown("SidePanelNotes"));
    EXPECT_EQ(w("SidePanelNotes").getPosition(), placed);
    EXPECT_EQ(textOf("TextBox_SidePanel_NotepadHead"), fake->getWord(355));
    w<gui::TextBox>("TextBox_SidePanel_NotepadHead").setText("O'Brien | Sons");
    w<gui::TextBox>("TextArea_SidePanel_NotepadBody").setText("Buy 'em');");
    press("Button_SidePanel_Notepad_Add");
    w<gui::TextBox>("TextArea_SidePanel_NotepadBody").setText("Sell");
    press("Button_SidePanel_Notepad_Add");
    auto& list = w<gui::List>("List_SidePanel_Notepad");
    ASSERT_EQ(list.getNumberOfItems(), 2u) << "the new-note entry and the note, once";
    select("List_SidePanel_Notepad", 1);
    EXPECT_EQ(textOf("TextBox_SidePanel_NotepadHead"), "O'Brien | Sons");
    EXPECT_EQ(textOf("TextArea_SidePanel_NotepadBody"), "Sell");
    EXPECT_EQ(fake->sounds.back(), "Success");
    // The scroll button is sized for 5 of the stored notes, the new-note entry not counted.
    const std::pair<int, float> shares[] = {{5, 1.0f}, {6, 5.0f / 6}};
    int notes = 1;
    for (const auto& [count, share] : shares) {
        for (; notes < count; ++notes) {
            w<gui::TextBox>("TextBox_SidePanel_NotepadHead").setText("Note " + std::to_string(notes));
            press("Button_SidePanel_Notepad_Add");
        }
        EXPECT_FLOAT_EQ(list.getVScrollBar()->getButtonShare(), share) << count;
    }
    // A refused write is no success.
    exec("DROP TABLE Notepad");
    press("Button_SidePanel_Notepad_Delete");
    EXPECT_EQ(fake->sounds.back(), "Error");
    // With the save closed a write is refused as well, and the list keeps only the new-note entry.
    gd->closeDBConnection(false);
    press("Button_SidePanel_Notepad_Add");
    EXPECT_EQ(fake->sounds.back(), "Error");
    EXPECT_EQ(list.getNumberOfItems(), 1u);
}

// Opened over the banking window the notepad comes in front of it, not hidden behind it.
TEST_F(SharedPanelsTest, TheNotepadOpensInFrontOfAnOpenWindow) {
    press("Button_UpperPanel_Bank");
    ASSERT_TRUE(shown("Window_Banking"));
    press("Button_SidePanel_Notepad");
    ASSERT_TRUE(shown("SidePanelNotes"));
    EXPECT_EQ(screen->sheet()->getWindowsInZOrder().back()->getName(), "SidePanelNotes");
}

// The new-note entry's prompts go when the player clicks into their boxes, so a note typed
// there holds only the player's words; a box the player has written in keeps its text.
TEST_F(SharedPanelsTest, NotepadPromptsClearWhenClickedSoTheyNeverJoinANote) {
    press("Button_SidePanel_Notepad");
    auto& head = w<gui::TextBox>("TextBox_SidePanel_NotepadHead");
    auto& body = w<gui::TextBox>("TextArea_SidePanel_NotepadBody");
    ASSERT_EQ(head.getText(), fake->getWord(355));
    ASSERT_EQ(body.getText(), fake->getWord(356));
    head.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN);
    head.typeCharacter(U'P');
    body.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN);
    body.typeCharacter(U'E');
    head.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN);
    EXPECT_EQ(head.getText(), "P");
    press("Button_SidePanel_Notepad_Add");
    std::string headline = "P", text;
    gd->loadNote(headline, text);
    EXPECT_EQ(text, "E");
    EXPECT_EQ(number("SELECT COUNT(*) FROM Notepad"), 1);
}

TEST_F(SharedPanelsTest, BottomPanelSwapsToADetailViewAndBack) {
    std::string calendar, name, money, cashText, stock, debt, expenses;
    gd->officeBottomPanelInfo(calendar, name, money, cashText, stock, debt, expenses);
    EXPECT_EQ(textOf("Label_BottomPannel_Year"), calendar);
    EXPECT_EQ(textOf("Label_BottomPannel_Year_Debt"), calendar);
    EXPECT_EQ(textOf("Label_BottomPanel_Money"), money);
    EXPECT_EQ(textOf("Label_BottomPanel_Cash_Data"), cashText);
    const std::pair<const char*, const char*> views[] = {{"Button_BottomPanel_Cash", "BottomPanel_Cash"},
                                                         {"Button_BottomPanel_Stocks", "BottomPanel_Stock"},
                                                         {"Button_BottomPanel_Debt", "BottomPanel_Debt"},
                                                         {"Button_BottomPanel_Bill", "BottomPanel_Expenses"}};
    for (const auto& [button, view] : views) {
        press(button);
        EXPECT_TRUE(shown(view)) << button;
        EXPECT_FALSE(shown("BottomPanel")) << button;
        press("Button_BottomPannel_Back_Cash");
        EXPECT_TRUE(shown("BottomPanel"));
        EXPECT_FALSE(shown(view));
    }
    // The warning shows while the company spends far more than it earns.
    exec("UPDATE CompanyList SET FUNDS_ONHAND = 10 WHERE ID = 0");
    screen->updateBottomPanel();
    gd->officeBottomPanelInfo(calendar, name, money, cashText, stock, debt, expenses);
    EXPECT_EQ(textOf("Label_BottomPanel_Money"), money);
    w("Button_BottomPanel_Money_Warning").show();
    press("Button_BottomPanel_Money_Warning");
    EXPECT_EQ(textOf("Label_Win_Design_Error"), fake->getWord(12367));
    // With the save closed a refresh leaves the panel as it was.
    gd->closeDBConnection(false);
    screen->updateBottomPanel();
    EXPECT_EQ(textOf("Label_BottomPanel_Money"), money);
    EXPECT_TRUE(shown("Button_BottomPanel_Money_Warning"));
}
