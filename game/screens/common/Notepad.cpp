/*
 * Runs the notepad panel by sending its four buttons and its list through one handler that decides
 * by widget name. Opening, saving and deleting all rebuild the list from the game data, and
 * choosing a row fills the headline and body boxes. The headline text is the only key that links a
 * row to its stored note. Row 0 is kept for a new note, and both the filling and the selection
 * code rely on that.
 */
#include "screens/common/Notepad.h"

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/PanelServices.h"
#include "screens/common/SheetLookup.h"

namespace common {

namespace {

// These names must match the ones runNotepadEvent compares with; a name added only here would be
// bound to a handler that does nothing for it.
const char* const kButtons[] = {"Button_SidePanel_Notepad", "Button_SidePanel_Notepad_Close",
                                "Button_SidePanel_Notepad_Delete", "Button_SidePanel_Notepad_Add"};

void fillNotepadList(PanelServices& s, GameData& data, gui::Sheet& sheet, bool newNoteRowCounts) {
    auto& list = need<gui::List>(sheet, "List_SidePanel_Notepad");
    list.clearItems();
    // Every row gets the wheel handler itself, including the new-note row.
    auto add = [&](const std::string& text) {
        list.createTextItem({gui::TextSegment(s.getFontName(2, 12), gui::ColourValue::White, text)})
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    };
    // Must be added before any headline, since runNotepadEvent treats index 0 as the new note.
    add(s.getWord(354));
    s.pumpWindowMessage();
    std::vector<std::string> headlines;
    // With no game open the headlines stay empty and the list shows only the new-note row.
    if (data.isOpen()) headlines = data.getNotepadList();
    for (const std::string& headline : headlines) add(headline);
    s.pumpWindowMessage();
    // With 7 stored notes the total passed is 8 when the new-note row counts and 7 when it does
    // not, against 5 rows in view.
    fitListScrollBars(&list, 5, static_cast<float>(headlines.size() + (newNoteRowCounts ? 1 : 0)));
}

}  // namespace

void runNotepadEvent(PanelServices& s, GameData& data, gui::Sheet& sheet, const std::string& w,
                     const std::function<void(gui::Window&)>& place, bool newNoteRowCounts, bool fitsChosenNote) {
    auto& head = need<gui::TextBox>(sheet, "TextBox_SidePanel_NotepadHead");
    auto& body = need<gui::TextBox>(sheet, "TextArea_SidePanel_NotepadBody");
    if (w == "Button_SidePanel_Notepad") {
        place(need<gui::Window>(sheet, "SidePanelNotes"));
        fillNotepadList(s, data, sheet, newNoteRowCounts);
        // Selecting comes after filling, because filling clears the items first.
        need<gui::List>(sheet, "List_SidePanel_Notepad").selectItem(0);
    } else if (w == "Button_SidePanel_Notepad_Close") {
        need(sheet, "SidePanelNotes").hide();
    } else if (w == "Button_SidePanel_Notepad_Delete" || w == "Button_SidePanel_Notepad_Add") {
        const bool stored =
            data.isOpen() && data.saveNotes(head.getText(), body.getText(), w == "Button_SidePanel_Notepad_Add");
        s.playSound(stored ? "Success" : "Error");
        // The list is rebuilt after a refusal too, and the two boxes keep what the player typed.
        fillNotepadList(s, data, sheet, newNoteRowCounts);
    } else if (w == "List_SidePanel_Notepad") {
        auto sel = need<gui::List>(sheet, "List_SidePanel_Notepad").getSelection();
        // A second click on the chosen row can leave nothing selected; the boxes then keep their
        // contents.
        if (sel.empty()) return;
        // Row 0 is the new note: its prompts show in the two fields.
        std::string headline = s.getWord(355), text = s.getWord(356);
        if (sel.front()->getIndex() != 0) {
            headline = need<gui::TextUser>(*sel.front(), sel.front()->getName()).getText();
            // Drops the new-note prompt first, so it cannot appear as the body of a stored note
            // when nothing is loaded.
            text.clear();
            if (data.isOpen()) data.loadNote(headline, text);
        }
        head.setText(headline);
        body.setText(text);
        if (fitsChosenNote) {
            s.fitTextToWidget(&head);
            s.fitTextToWidget(&body);
        }
    }
}

void showInFront(gui::Window& notepad) {
    notepad.show();
    notepad.bringToFront();
}

void bindNotepad(PanelServices& s, GameData& data, gui::Sheet& sheet, std::function<void(gui::Window&)> place,
                 bool newNoteRowCounts, bool fitsChosenNote) {
    // The services, game data and sheet are captured by reference and must outlive the handlers,
    // while place and the two flags are copied. An event without a widget gives an empty name,
    // which matches no branch.
    auto run = [&s, &data, &sheet, place, newNoteRowCounts, fitsChosenNote](const gui::EventArgs& a) {
        guiGuarded([&] {
            runNotepadEvent(s, data, sheet, a.widget ? a.widget->getName() : std::string(), place, newNoteRowCounts,
                            fitsChosenNote);
        });
    };
    for (const char* b : kButtons) need(sheet, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, run);
    need(sheet, "List_SidePanel_Notepad").addKindEventHandler(gui::KIND_EVENT_CHANGED, run);
    // The chosen note shows no lasting selection: its second click lets it go.
    need<gui::List>(sheet, "List_SidePanel_Notepad").setUnselectable(true);
    // The new-note entry's prompts clear when the player clicks into their box, so they never
    // become part of a note.
    const std::pair<const char*, int> prompts[] = {{"TextBox_SidePanel_NotepadHead", 355},
                                                   {"TextArea_SidePanel_NotepadBody", 356}};
    for (const auto& [name, word] : prompts) {
        auto* box = &need<gui::TextBox>(sheet, name);
        // The word id is copied into a capture of its own because lambdas could not capture
        // structured bindings before C++20.
        box->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_BUTTON_DOWN, [&s, box, word = word](const gui::EventArgs&) {
            // Only an exact match with the prompt is cleared, so text the player has already typed
            // survives a later click.
            if (box->getText() == s.getWord(word)) box->setText("");
        });
    }
}

}  // namespace common
