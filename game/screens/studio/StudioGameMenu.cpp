// The studio's own windows of the shell: their texts and bindings at entry, and the
// game menu's saves, which run in the frames after their message has been drawn.
#include "core/WordFormat.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/common/OpenedSave.h"
#include "screens/studio/NameFilters.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// Texts of the shell's windows: widget and word id (size 12, white).
const std::pair<const char*, int> kShellTexts[] = {
    {"Button_OKConfirmation", 12611},
    {"Label_ResearchTree_Header", 28001},
    {"Label_ResearchTreeChassis_Title", 660},
    {"Label_ResearchTreeEngine_Title", 661},
    {"Label_ResearchTreeGearbox_Title", 662},
};
// Kept apart from kShellTexts because these words go to setTitleBarText on a window, with a font
// and a colour of their own, and not through setText. As each title belongs to the window itself,
// appendShellWidgets lists a row's name as both halves of the pair.
const std::pair<const char*, int> kShellTitles[] = {
    {"Window_TutorialNormal", 10028}};

// bindTutorialMenu looks each of these up under TutorialPanel and gives them one shared handler
// that tells them apart by name alone. A name added here is therefore listed and bound at once,
// and needs its own answer in handleUpperPanelButton.
const char* const kTutorialMenu[] = {"Button_Tutorial_Exit", "Button_Tutorial_HotKeys",
                                     "Button_MenuTutorials_StartTutorial", "Button_MenuTutorials_StopTutorial",
                                     "Button_Tutorial_Video", "Button_Tutorial_Manual", "Button_MenuTutorials_Chat",
                                     "Button_MenuTutorials_Localization"};
const char* const kAssistedWindows[] = {"Win_Design_Chassis_Assisted", "Win_Design_Engine_Assisted",
                                        "Win_Design_Gearbox_Assisted", "Win_Design_Auto_Assisted"};

}  // namespace

// Adds window-and-widget pairs to the end of v and leaves what is already there, so several
// contributors can fill one list. The names of the first three loops come from the tables the
// binding code walks, which keeps the two in step. A second call on the same list would add every
// pair again.
void appendShellWidgets(std::vector<StudioWidget>& v) {
    for (const auto& t : kShellTexts) v.push_back({"", t.first});
    for (const auto& t : kShellTitles) v.push_back({t.first, t.first});
    for (const char* b : kTutorialMenu) v.push_back({"", b});
    for (const char* w : {"Label_SaveGameAs_Current", "TextBox_SaveGameAs", "Button_SaveGameAs_Save"})
        v.push_back({"Window_SaveGameAs", w});
    v.push_back({"Window_OKConfirmation", "Button_OKConfirmation"});
    for (const char* w : {"Label_SaveCar", "TextBox_SaveCar", "Label_SaveCar_Warning", "Button_SaveCar", "Button_DontCar"})
        v.push_back({"Win_Design_Car_Body_SaveCar", w});
    v.push_back({"Window_MainTutorial_Start", "Label_MainTutorial_Start"});
    v.push_back({"transparentTutorial", "Image_Tutorial_HighlightGreen"});
    // The research tree's names, made once and kept, as the list holds plain texts.
    static const std::vector<std::string> tree = [] {
        // Each kind gives 2 skill labels and 4 slots of 3 names, so 3 * (2 + 12) = 42 names. For
        // Chassis and Current the slot's three are Image_ResearchTreeChassis_Current,
        // Label_ResearchTreeChassis_CurrentDesignReq and Label_ResearchTreeChassis_CurrentYearReq.
        std::vector<std::string> names;
        for (const char* kind : {"Chassis", "Engine", "Gearbox"}) {
            const std::string k = std::string("ResearchTree") + kind + "_";
            for (const char* part : {"OurDesignSkills", "OurDesignSkillsChange"}) names.push_back("Label_" + k + part);
            for (const char* slot : {"Current", "Next", "NextTwo", "NextThree"}) {
                names.push_back("Image_" + k + slot);
                names.push_back("Label_" + k + slot + "DesignReq");
                names.push_back("Label_" + k + slot + "YearReq");
            }
        }
        return names;
    }();
    // Each c_str() pointer holds until the program ends, because the vector is const and never
    // grows after the lambda has returned. Names built in a plain local would leave the list
    // pointing at freed text.
    for (const std::string& name : tree) v.push_back({"Win_ResearchTeams", name.c_str()});
}

void StudioScreen::bindTutorialMenu() {
    gui::Widget& tutorials = need(*sheet_, "TutorialPanel");
    for (const char* b : kTutorialMenu)
        need(tutorials, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            // The name is read from the event when the click comes, which is how one lambda can
            // serve all eight buttons.
            guiGuarded([&] { handleUpperPanelButton(a.widget->getName()); });
        });
    // Only the one of the two that changes the setting shows.
    need(tutorials, "Button_MenuTutorials_StartTutorial").setVisible(!s_.settings().tutorials);
    // The pair follows the setting as it stands at binding. Code that changes the setting later
    // has to switch the two buttons itself.
    need(tutorials, "Button_MenuTutorials_StopTutorial").setVisible(s_.settings().tutorials);
}

void StudioScreen::bindShellWindows() {
    gui::Sheet& sh = *sheet_;
    for (const auto& [widget, id] : kShellTexts) setText(s_, need(sh, widget), s_.getWord(id));
    for (const auto& [window, id] : kShellTitles)
        need<gui::Window>(sh, window).setTitleBarText(s_.getWord(id), s_.getFontName(1, 14), gui::ColourValue::White);
    // The handler keeps its own copy of f, as it outlives this function. The references that click
    // itself captures are used only while the bindings below are made.
    auto click = [&](gui::Widget& w, std::function<void(const std::string&)> f) {
        w.addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                [f](const gui::EventArgs& a) { guiGuarded([&] { f(a.widget->getName()); }); });
    };
    bindTutorialWindowHooks();
    // This button and the save button of Window_SaveGameAs end in the same handleGameMenu, which
    // knows them by the name passed on.
    click(need(need<gui::Window>(sh, "Game_MenuPanel"), "Button_GameMenu_SaveAs"),
          [this](const std::string& n) { handleGameMenu(n); });
    click(need(need<gui::Window>(sh, "Window_SaveGameAs"), "Button_SaveGameAs_Save"),
          [this](const std::string& n) { handleGameMenu(n); });
    bindTutorialOffers();
    gui::Window& tutorialWindow = need<gui::Window>(sh, "Window_TutorialNormal");
    click(need(tutorialWindow, "Button_TutorialStuff_TutorialNormalGo"), [this](const std::string&) { advanceTutorial(); });
    // The voice: played again or stopped by its button; the box says whether pages speak at once.
    click(need(tutorialWindow, "Button_TutorialStuff_TutorialNormal_PlayAudio"), [this](const std::string&) {
        if (!s_.hasTutorialVoice()) return;
        if (s_.tutorialVoicePlaying())
            s_.stopTutorialVoice();
        else
            s_.playTutorialVoiceNow();
    });
    auto& autoPlay = need<gui::CheckBox>(tutorialWindow, "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio");
    // The box gets its state before its change handler is added. The other way round, a change
    // raised by setChecked could write the setting back and stop a voice that is playing.
    autoPlay.setChecked(s_.tutorialAutoPlay());
    // Capturing autoPlay by reference refers to the check box itself and not to the local name, so
    // it holds for as long as the widget lives.
    autoPlay.addKindEventHandler(gui::KIND_EVENT_CHANGED, [this, &autoPlay](const gui::EventArgs&) {
        guiGuarded([&] {
            s_.setTutorialAutoPlay(autoPlay.getChecked());
            // Ticking stops a playing voice just as unticking does.
            if (s_.tutorialVoicePlaying()) s_.stopTutorialVoice();
        });
    });
    // The frames' window covers the sheet: a kept layout holds the size of the last visit's
    // screen, which the sheet's anchors would stretch again.
    need(sh, "transparentTutorial").setSize(sh.getWidth(), sh.getHeight());
    for (const char* name : kAssistedWindows) {
        gui::Window& w = need<gui::Window>(sh, name);
        // It captures only this, so one copy can go to each of the two events below: a window that
        // has moved has taken its widgets along, and the step's highlight must be made again.
        auto rehighlight = [this](const gui::EventArgs&) { guiGuarded([&] { rehighlightTutorialStep(); }); };
        w.addWidgetEventHandler(gui::WIDGET_EVENT_POSITION_CHANGED, rehighlight);
        w.addWindowEventHandler(gui::WINDOW_EVENT_NOTIFY, rehighlight);
        // The callee is given only the window's name, so it has to ask the window whether it was
        // shown or hidden.
        w.addWidgetEventHandler(gui::WIDGET_EVENT_VISIBLE_CHANGED, [this](const gui::EventArgs& a) {
            guiGuarded([&] { onAssistedWindowVisibility(a.widget->getName()); });
        });
    }
    need<gui::TextBox>(sh, "TextBox_Design_Start_Engine_Name").setTextInputValidator(isDesignNameChar);
}

std::string StudioScreen::saveName() const { return common::openedSaveName(data_); }

// Only puts the message up; the save is servePendingSave's work. fitWindow chooses whether the
// text is fitted by the window or by its label, and the text is set first because the fitting
// works from it.
void StudioScreen::showSavingMessage(bool fitWindow) {
    gui::Window& w = need<gui::Window>(*sheet_, "Win_Design_Error");
    w.setTitleBarText(s_.getWord(1221), s_.getFontName(1, 14), gui::ColourValue::White);
    gui::Widget& label = need(w, "Label_Win_Design_Error");
    setText(s_, label, formatPattern(s_.getWord(45), 45, saveName()));
    s_.fitTextToWidget(fitWindow ? static_cast<gui::Widget*>(&w) : &label);
    showWindow(w);
}

bool StudioScreen::servePendingSave() {
    // A pending leave holds the save back; the request stays in pending_ as it was.
    if (pending_.leave) return false;
    if (!(pending_.save || pending_.returnToMenu || pending_.saveAs)) return false;
    // The message frame is drawn first; the save runs in the frame after it.
    if (!pending_.messageShown) {
        pending_.messageShown = true;
        return false;
    }
    // The request is copied and cleared before the work starts. A failed save is then not tried
    // again in the next frame, and a request raised during the work is not wiped out afterwards.
    PendingSave request = pending_;
    pending_ = PendingSave();
    // A return inside the lambda leaves only the lambda, so the outcome travels out through this
    // flag, which stays false on each early return.
    bool toMenu = false;
    guiGuarded([&] {
        std::string message;
        if (request.saveAs) {
            // Both windows are hidden before the save is tried, so after a refusal they are closed
            // as well and only the error is left to answer.
            need(*sheet_, "Window_SaveGameAs").hide();
            need(*sheet_, "Game_MenuPanel").hide();
            // The save takes its new name with its report folder; another save of that name
            // is refused, never written over.
            if (!data_.saveGameAs(request.saveAsName, &message)) {
                showError(formatPattern(s_.getWord(27021), 27021, message), true);
                return;
            }
        } else if (!data_.saveGame(false, &message)) {
            // The game stays open in memory, and in the studio: leaving now could lose it.
            showError(formatPattern(s_.getWord(27021), 27021, message), true);
            return;
        }
        // Reached only after a save that succeeded, under the old name or a new one. On the way to
        // the menu the notice and the player action below are left out.
        if (request.returnToMenu) {
            switchTo("MenuState");
            s_.playSound("Success");
            toMenu = true;
            return;
        }
        const std::string name = request.saveAs ? request.saveAsName : saveName();
        showNotice(1221, formatPattern(s_.getWord(3686), 3686, name));
        data_.insertPlayerAction(0, formatPattern(s_.getWord(17001), 17001, name), std::string(), "whiteCheck.png");
        s_.playSound("Success");
    });
    return toMenu;
}

}  // namespace studio
