/*
 * Runs the windows in which a new chassis, engine or gearbox is started, from the first reset to
 * the hand-over to the designer. bind attaches the handlers; after that an open method empties its
 * window, fills it from the catalogue and shows it. A part can be picked in a combo or in a list
 * of pictures, and a pick in the list is copied to the combo by row index, so both must hold the
 * same rows in the same order. OK reads the combos, refuses while a choice is missing, and
 * otherwise passes row indexes and a name to ComponentDesigners. The same event methods also
 * receive the designer's own combos and boxes, which they pass on to the designers when there are
 * any.
 */
#include "screens/studio/StartWindows.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/GuiTextFitting.h"
#include "core/WordFormat.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/StartWindowTables.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

namespace {

// Both fillPictureList and fillChoices use this size, so a list rebuilt from its selector button
// gets rows as large as those it had when the window opened.
const gui::Size kPictureRow{256, 128};

// Sub-component names as a vector, whichever list the catalogue filled.
std::vector<std::string> toVector(const std::list<std::string>& names) { return {names.begin(), names.end()}; }

// Returns -1 when no row is selected, so callers test for a negative value. The prompt a combo
// shows is plain text and not a row, which is why the OK methods ask for the index and do not look
// at the text.
int selectedIndex(gui::ComboBox& combo) {
    gui::ListItem* item = combo.getSelectedItem();
    return item ? item->getIndex() : -1;
}

// Takes the first selected row and ignores any others. An empty selection gives -1, the same
// answer as the combo version, so both kinds of widget can be tested alike.
int selectedIndex(gui::List& list) {
    std::vector<gui::ListItem*> selection = list.getSelection();
    return selection.empty() ? -1 : selection.front()->getIndex();
}

// The designers' own sub-component combos and add-on boxes.
const char* const kChassisDesignerCombos[] = {
    "Combo_Design_Chassis_Design_Frame", "Combo_Design_Chassis_Design_Drivetrain",
    "Combo_Design_Chassis_Design_Front_Suspension", "Combo_Design_Chassis_Design_Rear_Suspension"};
// The layout combo must stay first: onEngineStartEvent compares with element 0 to tell a new
// layout, which refills the other combos, from a choice that only needs a new estimate.
const char* const kEngineDesignerCombos[] = {
    "Combo_Design_Engine_Layout_Layout", "Combo_Design_Engine_Layout_Cylinders",
    "Combo_Design_Engine_Performance_FuelType", "Combo_Design_Engine_Performance_ForceIndu",
    "Combo_Design_Engine_Performance_Valve"};
// A change in one of these boxes only re-runs the gearbox estimate. gearboxAddonClicked builds the
// same names from the start window's boxes, so the endings (Transaxle, Overdrive, Limited,
// Reserves) must agree in both arrays.
const char* const kGearboxDesignerAddonBoxes[] = {"CheckBox_GearBox_Specs_Transaxle", "CheckBox_GearBox_Specs_Overdrive",
                                                  "CheckBox_GearBox_Specs_Limited", "CheckBox_GearBox_Specs_Reserves"};
// The start window's add-on boxes, bound in the designer's order.
const char* const kGearboxStartAddonBoxes[] = {"CheckBox_Start_GearBox_Specs_Transaxle",
                                               "CheckBox_Start_GearBox_Specs_Overdrive",
                                               "CheckBox_Start_GearBox_Specs_Limited",
                                               "CheckBox_Start_GearBox_Specs_Reserves"};

// The search compares each C string with a std::string, so it goes by the characters and not by
// the pointers. The match is exact and case-sensitive: a part of a name does not count.
bool isOneOf(const std::string& name, const char* const* first, const char* const* last) {
    return std::find(first, last, name) != last;
}

// Every row gets the wheel: over a picture it scrolls the picture's list.
void wheelScrolls(gui::ListItem* item) {
    if (item) item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
}

}  // namespace

// Only stores what it is given; the sheet is first touched by bind or an open method. The
// designers come as a reference to a pointer that may be null, so each use below tests it first.
StartWindows::StartWindows(StudioServices& services, GameData& data, gui::Sheet& sheet, const StudioSnapshot& snapshot,
                           ComponentDesigners* const& designers, std::function<bool()> customLayout, Notice notice)
    : s_(services),
      data_(data),
      sheet_(sheet),
      snapshot_(snapshot),
      designers_(designers),
      customLayout_(std::move(customLayout)),
      notice_(std::move(notice)) {}

// ---- shared steps ----

void StartWindows::showAbout(const std::string& label, const std::string& panel, const std::string& text) {
    // The text goes in before the fitting, which has to work on the new words. The panel is
    // scrolled back to the top in between, or a short text could open at the offset left by a
    // longer one.
    gui::Widget& l = need(sheet_, label);
    setText(s_, l, text);
    need(sheet_, panel).setScrollOffset(gui::Point(0, 0));
    s_.fitTextToWidget(&l);
}

// One catalogue query yields both the picture's name and the description; pass null for about when
// only the picture is wanted. The table number has to suit the name: this code uses 0 for frames,
// 1 for suspensions, 2 for drivetrains, 7 for gearbox types, 8 for gears and 9 for add-ons.
std::string StartWindows::picture(const std::string& name, int table, std::string* about) {
    std::string pic, text;
    data_.getComponentPictureAndAbout(name, pic, text, table);
    if (about) *about = text;
    return pic;
}

// Buttons use their own image, named after the row's picture with a prefix: a picture called
// "frame.dds" in the list becomes "button_frame.dds" here. Both images must exist under these
// names.
void StartWindows::setButtonPicture(const std::string& button, const std::string& pictureName) {
    need<gui::Button>(sheet_, button).setImage("button_" + pictureName);
}

// A prompt takes the colour that stands out on its combo (setText picks it).
void StartWindows::setPrompt(const std::string& combo, int word) { setText(s_, need(sheet_, combo), s_.getWord(word)); }

// Rebuilds one picture list from the names in the order given. Row 0 is the first name, and so on,
// which lets a caller carry a combo's index over to the new list.
void StartWindows::fillPictureList(const std::string& list, const std::vector<std::string>& names, int table) {
    gui::List& l = need<gui::List>(sheet_, list);
    l.clearItems();
    // One picture query per row: the window gets a breath before and after.
    s_.pumpWindowMessage();
    // The rows carry pictures and no text, so the name of a picked row has to be read from the
    // matching combo.
    for (const std::string& name : names) wheelScrolls(l.createImageItem(picture(name, table), kPictureRow));
    s_.pumpWindowMessage();
    updateListHorizontalScroll(&l);
    setScrollButtonSize(l.getVScrollBar(), 2, static_cast<float>(names.size()));
}

// Gives every combo and every picture list the same rows in one pass, so row 3 is the same part in
// each of them. The lists are emptied here but the combos are not: the caller must clear those
// first, or the new rows would follow the old ones and the indexes would no longer match the
// lists. The lock combos are disabled inside the row loop, so an empty name list leaves them as
// they were.
void StartWindows::fillChoices(const std::list<std::string>& names, int table, const std::vector<std::string>& combos,
                               const std::vector<std::string>& lists, const std::vector<std::string>& lockCombos) {
    const std::string font = s_.getFontName(1, 12);
    std::vector<gui::ComboBox*> targets;
    for (const std::string& c : combos) targets.push_back(&need<gui::ComboBox>(sheet_, c));
    std::vector<gui::List*> pictureLists;
    for (const std::string& l : lists) {
        pictureLists.push_back(&need<gui::List>(sheet_, l));
        pictureLists.back()->clearItems();
    }
    // One picture query per row: the window gets a breath before and after.
    s_.pumpWindowMessage();
    for (const std::string& name : names) {
        for (gui::ComboBox* combo : targets)
            wheelScrolls(combo->createTextItem(name, font, common::boxTextColour(*combo)));
        // The picture query is made once per name and its result shared by all the lists. The
        // suspensions, for instance, fill four combos and two lists with a single query per row;
        // with no list to fill, no query is made.
        if (!pictureLists.empty()) {
            const std::string pic = picture(name, table);
            for (gui::List* list : pictureLists) wheelScrolls(list->createImageItem(pic, kPictureRow));
        }
        // The next choice stays locked until this one is made.
        for (const std::string& lock : lockCombos) need(sheet_, lock).setEnabled(false);
    }
    s_.pumpWindowMessage();
    const float count = static_cast<float>(names.size());
    // The scroll bars are set up after the rows are in, from the number of names. The combos below
    // get the same count for the bar of their drop lists.
    for (gui::List* list : pictureLists) {
        updateListHorizontalScroll(list);
        setScrollButtonSize(list->getVScrollBar(), 2, count);
    }
    for (gui::ComboBox* combo : targets) setScrollButtonSize(combo->getDropDownList()->getVScrollBar(), 11, count);
}

// Word 1777 is a pattern, and the word for the kind of component is put into it before the notice
// goes out. The function returns nothing, which lets the OK methods leave with "return
// refuse(...)".
void StartWindows::refuse(int kindWord) {
    notice_(1221, formatPattern(s_.getWord(1777), 1777, s_.getWord(kindWord)));
}

// Calls start at once, before it returns, so the callers' lambdas may hold their local start
// record by reference. Storing start for later would leave that reference dangling. The last
// argument is used for the log line only.
void StartWindows::handOver(const std::string& window, const std::function<void(ComponentDesigners&)>& start,
                            const std::string& what) {
    if (designers_)
        start(*designers_);
    else
        logMessage("No " + what + " designer to take the start window's choices");
    // Runs with or without a designer: the window closes even when the choices had nowhere to go
    // and only the log tells of it.
    need(sheet_, window).hide();
}

// ---- binding ----

void StartWindows::bind() {
    // Texts first, then handlers. Handlers are added and none is removed here, so this is a step
    // for setting up the sheet and not for each opening of a window.
    applyTexts();
    auto click = [this](const std::string& name, std::function<void(const std::string&)> f) {
        // The stored handler keeps its own copy of f, because the parameter is gone when click
        // returns. It passes on the name of the widget that raised the event, which is how one
        // method can serve a whole family of widgets.
        need(sheet_, name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [f](const gui::EventArgs& a) {
            guiGuarded([&] { f(a.widget->getName()); });
        });
    };
    auto change = [this](const std::string& name, std::function<void(const std::string&)> f) {
        // Same scheme as for clicks, but for the changed event, which combos, lists and check
        // boxes share here. The method that receives the name decides what kind of widget it was.
        need(sheet_, name).addKindEventHandler(gui::KIND_EVENT_CHANGED, [f](const gui::EventArgs& a) {
            guiGuarded([&] { f(a.widget->getName()); });
        });
    };
    // A second click on a selector's chosen picture leaves the choice as it is.
    auto changeList = [&](const std::string& name, std::function<void(const std::string&)> f) {
        change(name, std::move(f));
        need<gui::List>(sheet_, name).setUnselectable(true);
    };
    // One handler per family serves the start window and the designer's own combos and
    // boxes: start combos, selector lists, then the designer's (the gearbox's lists last).
    auto chassis = [this](const std::string& n) { onChassisStartEvent(n); };
    for (const ChassisKind& k : kChassisKinds) change(k.combo, chassis);
    for (const ChassisKind& k : kChassisKinds) changeList(k.list, chassis);
    for (const char* combo : kChassisDesignerCombos) change(combo, chassis);
    for (const ChassisKind& k : kChassisKinds) click(k.button, chassis);
    click("Button_Design_Start_Chassis_OK", [this](const std::string&) { onChassisStartOK(); });

    auto engine = [this](const std::string& n) { onEngineStartEvent(n); };
    for (const EngineKind& k : kEngineKinds) change(k.combo, engine);
    for (const EngineKind& k : kEngineKinds) changeList(k.list, engine);
    for (const char* combo : kEngineDesignerCombos) change(combo, engine);
    for (const EngineKind& k : kEngineKinds) click(k.button, engine);
    click("Button_Design_Start_Engine_OK", [this](const std::string&) { onEngineStartOK(); });

    auto gearbox = [this](const std::string& n) { onGearboxStartEvent(n); };
    // Unlike the chassis and engine, the gearbox has no table of kinds: onGearboxStartEvent
    // compares these names as literals. A name changed here must be changed there and in
    // appendStartWindowWidgets too, or its event falls through every branch.
    for (const char* w : {"Combo_Design_Start_Gearbox_Type", "Combo_Design_Start_Gearbox_Gears",
                          "Combo_Design_GearBox_Specs_Type", "Combo_Design_GearBox_Specs_Gears"})
        change(w, gearbox);
    for (const char* w : {"List_Design_Start_Gearbox_Selectors_Type", "List_Design_Start_Gearbox_Selectors_Gears"})
        changeList(w, gearbox);
    for (const char* box : kGearboxDesignerAddonBoxes) change(box, gearbox);
    for (const char* box : kGearboxStartAddonBoxes) change(box, gearbox);
    for (const char* w : {"Button_Start_Gearbox_Type_Button", "Button_Start_Gearbox_Gears_Button",
                          "Button_Start_Gearbox_Addons_Button"})
        click(w, gearbox);
    click("Button_Design_Start_Gearbox_OK", [this](const std::string&) { onGearboxStartOK(); });
    // The names are put together the same way in toggleStartSelectors, which finds the kind by
    // building them again and comparing.
    for (const char* kind : {"Chassis", "Engine", "Gearbox"})
        click(std::string("Button_Design_Design_Start_") + kind + "_Switch_To_Combos",
              [this](const std::string& n) { toggleStartSelectors(n); });
}

// Finds the window from the button's name. "Button_Design_Design_Start_Engine_Switch_To_Combos"
// shows "Image_Design_Start_Engine_Component" and flips "Panel_Design_Start_Engine_Selectors"; the
// other two kinds do not match and are skipped. The component image is shown in both directions,
// whether the selectors appear or disappear.
void StartWindows::toggleStartSelectors(const std::string& button) {
    for (const char* kind : {"Chassis", "Engine", "Gearbox"}) {
        const std::string k = kind;
        if (button != "Button_Design_Design_Start_" + k + "_Switch_To_Combos") continue;
        need(sheet_, "Image_Design_Start_" + k + "_Component").show();
        gui::Widget& selectors = need(sheet_, "Panel_Design_Start_" + k + "_Selectors");
        selectors.setVisible(!selectors.getVisible());
    }
}

void StartWindows::applyTexts() {
    // window groups 5, 6 and 7: the start windows' own words
    for (const FixedText& t : kStartWindowTexts) {
        gui::Widget& w = need(sheet_, t.widget);
        // The suffix is joined to the word after the lookup, so punctuation and the like stay out
        // of the word list.
        setText(s_, w, s_.getWord(t.word) + t.suffix, 12, false, t.fixed);
    }
    for (const RatingPanel& p : kRatingPanels) {
        // Every label of a panel starts with this stem, and a rating row adds its image name and
        // "Rating". appendStartWindowWidgets builds the same names, so the two must be changed
        // together.
        const std::string label = std::string("Label_") + p.prefix + "_Info_";
        for (const RatingRow& row : p.rows) {
            const StarLabel& star = starLabel(row.image);
            setText(s_, need(sheet_, label + row.image + "Rating"), s_.getWord(star.word) + star.suffix, 12, false,
                    star.fixed);
        }
        // The extra star is a pointer that is null for panels without one; it is tested before it
        // is used to build a name.
        if (p.extraStar) {
            const StarLabel& star = starLabel(p.extraStar);
            setText(s_, need(sheet_, label + p.extraStar + "Rating"), s_.getWord(star.word) + star.suffix);
        }
        if (p.hasYear) setText(s_, need(sheet_, label + "Year"), s_.getWord(12985), 12, false, true);
        setText(s_, need(sheet_, label + "Pros"), s_.getWord(12981));
        setText(s_, need(sheet_, label + "Recommended"), s_.getWord(12980));
    }
    for (const char* box : {"TextBox_Design_Start_Chassis_Name", "TextBox_Design_Start_Gearbox_Name"})
        need<gui::TextBox>(sheet_, box).setDefaultFont(s_.getFontName(1, 12, true));
}

// ---- chassis ----

void StartWindows::openChassisStart() {
    // The order matters: the old rows go first, then prompts, pages and texts are reset, then the
    // rows are filled in, and the window is shown near the end. Clearing after the fill would
    // empty the new lists.
    need(sheet_, "Win_Design_Chassis_DesignPicker").hide();
    gui::Widget& window = need(sheet_, "Win_Design_Start_Chassis");
    // Frame, front and rear suspension, drivetrain.
    for (int kind : {0, 2, 3, 1}) need<gui::ComboBox>(sheet_, kChassisKinds[kind].combo).clearItems();
    for (const ChassisKind& k : kChassisKinds) need<gui::List>(sheet_, k.list).clearItems();
    for (const ChassisKind& k : kChassisKinds) setText(s_, need(sheet_, k.button), s_.getWord(k.prompt) + ":");
    for (const ChassisKind& k : kChassisKinds) need<gui::Button>(sheet_, k.button).setImage(std::string());
    // The designer's combos are emptied along with the start window's because fillChoices adds to
    // them as well. One old row left at the top would move each index by one, and the designer
    // would receive a different part from the one picked.
    for (const char* combo : {"Combo_Design_Chassis_Design_Frame", "Combo_Design_Chassis_Design_Drivetrain",
                              "Combo_Design_Chassis_Design_Front_Suspension",
                              "Combo_Design_Chassis_Design_Rear_Suspension"})
        need<gui::ComboBox>(sheet_, combo).clearItems();
    // Frame, front and rear suspension, drivetrain.
    for (int kind : {0, 2, 3, 1}) setPrompt(kChassisKinds[kind].combo, kChassisKinds[kind].prompt);
    // The comparison is between addresses, so the loop has to go by reference: with a copy in k no
    // panel would match and all four would be hidden. Only the frame's page ends up open.
    for (const ChassisKind& k : kChassisKinds) need(sheet_, k.panel).setVisible(&k == &kChassisKinds[0]);
    setText(s_, need(sheet_, "Label_Design_Start_Chassis_About"), s_.getWord(12999));
    setText(s_, need(sheet_, "Label_Start_Chassis_About_SelectorHeader"), s_.getWord(12998));
    need(sheet_, "Panel_Design_Start_Chassis_About").setScrollOffset(gui::Point(0, 0));
    // Skill and year come from the snapshot, as they do when chassisSelectorButton rebuilds a list
    // later. Both queries must use the same values for the row indexes to agree.
    const float skill = snapshot_.skillChassis;
    const int year = snapshot_.currentYear;
    std::list<std::string> frames, suspensions, drivetrains;
    data_.fillFrameList(year, frames, skill);
    data_.fillSuspensionList(year, suspensions, skill);
    data_.fillDrivetrainList(year, drivetrains, skill);
    // The designer's combos get the same rows: the choices travel to them by index.
    fillChoices(frames, 0, {kChassisKinds[0].combo, "Combo_Design_Chassis_Design_Frame"}, {kChassisKinds[0].list});
    // One suspension list serves front and rear: kinds 2 and 3 both draw on table 1, so their
    // combos, the designer's pair and the two picture lists are filled together.
    fillChoices(suspensions, 1,
                {kChassisKinds[2].combo, kChassisKinds[3].combo, "Combo_Design_Chassis_Design_Front_Suspension",
                 "Combo_Design_Chassis_Design_Rear_Suspension"},
                {kChassisKinds[2].list, kChassisKinds[3].list});
    fillChoices(drivetrains, 2, {kChassisKinds[1].combo, "Combo_Design_Chassis_Design_Drivetrain"},
                {kChassisKinds[1].list});
    // The box starts with a generated name, so OK has one to hand on even if nothing is typed. The
    // first argument tells the component: 1 here, 2 for the engine and 3 for the gearbox.
    setText(s_, need(sheet_, "TextBox_Design_Start_Chassis_Name"), data_.generateComponentDesignName(1, 0, ""), 12,
            false, true);
    need(sheet_, "Image_Design_Start_Chassis_Component").show();
    // An optional hook, tested before the call, as is the tutorial's below. The numbers follow the
    // window groups: 7 for the chassis, 6 for the engine, 5 for the gearbox.
    if (initWindowGroup) initWindowGroup(7);
    // The layout question is asked anew at each opening, and its answer is passed on reversed.
    showWindow(window, !customLayout_());
    if (offerChassisTutorial) offerChassisTutorial();
    s_.fitTextToWidget(&window);
}

// Finds the kind whose combo, button or list raised the event, does its work, then runs the
// estimate once and leaves. A name that belongs to no kind goes through the loop without effect.
// The combo's branch sets the description and the button's picture; the list's branch copies its
// row to that combo.
void StartWindows::onChassisStartEvent(const std::string& widget) {
    // A choice in the designer changes nothing in the start window: only the estimate runs.
    if (isOneOf(widget, std::begin(kChassisDesignerCombos), std::end(kChassisDesignerCombos))) {
        if (designers_) designers_->estimateChassisDesign();
        return;
    }
    for (int kind = 0; kind < 4; ++kind) {
        const ChassisKind& k = kChassisKinds[kind];
        if (widget == k.combo) {
            gui::ComboBox& combo = need<gui::ComboBox>(sheet_, k.combo);
            std::string about;
            std::string pic = picture(combo.getText(), k.table, &about);
            showAbout("Label_Design_Start_Chassis_About", "Panel_Design_Start_Chassis_About", about);
            setButtonPicture(k.button, pic);
        } else if (widget == k.button) {
            chassisSelectorButton(kind);
        } else if (widget == k.list) {
            // A change event can also arrive with nothing selected, for instance when rows go
            // away. Then nothing was chosen, and the estimate is skipped.
            if (!chassisListPick(kind)) return;
        } else {
            continue;
        }
        if (designers_) designers_->estimateChassisDesign();
        return;
    }
}

// Opens the page of one kind, puts its prompts in the header and description, and rebuilds its
// picture list from the catalogue. The choice itself is kept in the combo, which is why the list
// can be thrown away and filled again.
void StartWindows::chassisSelectorButton(int kind) {
    const ChassisKind& k = kChassisKinds[kind];
    for (const ChassisKind& other : kChassisKinds) need(sheet_, other.panel).setVisible(&other == &k);
    gui::Widget& header = need(sheet_, "Label_Start_Chassis_About_SelectorHeader");
    setText(s_, header, s_.getWord(k.headerPrompt));
    showAbout("Label_Design_Start_Chassis_About", "Panel_Design_Start_Chassis_About", s_.getWord(k.aboutPrompt));
    s_.fitTextToWidget(&header);
    gui::List& list = need<gui::List>(sheet_, k.list);
    // This has to be asked before fillPictureList runs: that call empties the list, and its
    // selection would be gone.
    if (selectedIndex(list) < 0) need(sheet_, "Image_Design_Start_Chassis_Component").show();
    std::list<std::string> names;
    const float skill = snapshot_.skillChassis;
    // The table decides and not the kind, so front and rear suspension (kinds 2 and 3, both table
    // 1) share one query. The combo still has its rows from the opening of the window; the new
    // list lines up with them because it is asked for with the snapshot's year and skill again.
    if (k.table == 0) data_.fillFrameList(snapshot_.currentYear, names, skill);
    if (k.table == 1) data_.fillSuspensionList(snapshot_.currentYear, names, skill);
    if (k.table == 2) data_.fillDrivetrainList(snapshot_.currentYear, names, skill);
    fillPictureList(k.list, toVector(names), k.table);
    // The rebuilt list takes over the combo's choice (and shows its panel anew).
    int chosen = selectedIndex(need<gui::ComboBox>(sheet_, k.combo));
    // With no choice yet the index is -1 and the list stays unselected. Otherwise row n of the
    // combo is row n of the list, since both were filled from the same query.
    if (chosen >= 0) list.selectItem(chosen);
}

// Copies the picked row to the combo and shows the part's ratings. Returns false when no row is
// selected, which tells onChassisStartEvent to skip the estimate.
bool StartWindows::chassisListPick(int kind) {
    const ChassisKind& k = kChassisKinds[kind];
    int index = selectedIndex(need<gui::List>(sheet_, k.list));
    if (index < 0) return false;
    need(sheet_, "Image_Design_Start_Chassis_Component").hide();
    gui::ComboBox& combo = need<gui::ComboBox>(sheet_, k.combo);
    // The combo must be set before its text is read: the picture rows have no text, so the part's
    // name can only come from the combo's row of the same index.
    combo.selectItem(index);
    const std::string name = combo.getText();
    gui::Widget& header = need(sheet_, "Label_Start_Chassis_About_SelectorHeader");
    setText(s_, header, formatPattern(s_.getWord(12997), 12997, name));
    s_.fitTextToWidget(&header);
    need<gui::Button>(sheet_, k.button).clearText();
    showChassisComponentRatings(kind, name);
    return true;
}

void StartWindows::onChassisStartOK() {
    // Complete when every combo holds a chosen row (its index is what is handed on).
    ChassisStart start;
    // The order has to follow kChassisKinds: 0 frame, 1 drivetrain, 2 front suspension, 3 rear
    // suspension. All four are plain ints, so a swapped pair would compile and hand the designer a
    // row number from another list.
    int* picks[] = {&start.frame, &start.drivetrain, &start.frontSuspension, &start.rearSuspension};
    for (int kind = 0; kind < 4; ++kind) {
        *picks[kind] = selectedIndex(need<gui::ComboBox>(sheet_, kChassisKinds[kind].combo));
        // The first missing choice ends the method. The notice goes out, nothing reaches the
        // designer, and the window stays open with the other choices in place.
        if (*picks[kind] < 0) return refuse(10844);
    }
    start.name = need<gui::TextUser>(sheet_, "TextBox_Design_Start_Chassis_Name").getText();
    handOver("Win_Design_Start_Chassis", [&](ComponentDesigners& d) { d.startChassis(start); }, "chassis");
}

// ---- engine ----

void StartWindows::openEngineStart() {
    need(sheet_, "Win_Design_Engine_DesignPicker").hide();
    // From here the method follows the chassis version, with one difference: only the layouts can
    // be filled now. The other four lists depend on the layout, so they are filled by
    // engineLayoutPicked, and their combos and buttons start out locked.
    gui::Widget& window = need(sheet_, "Win_Design_Start_Engine");
    // Layout, cylinders, fuel, induction, valve.
    const int promptOrder[] = {0, 1, 2, 4, 3};
    // The array holds kind numbers and not positions: induction is kind 4 and valves are kind 3,
    // but on the window induction comes first. That is why 4 stands before 3.
    for (int kind : promptOrder) need<gui::ComboBox>(sheet_, kEngineKinds[kind].combo).clearItems();
    for (const char* combo : {"Combo_Design_Engine_Layout_Layout", "Combo_Design_Engine_Layout_Cylinders",
                              "Combo_Design_Engine_Performance_FuelType", "Combo_Design_Engine_Performance_Valve",
                              "Combo_Design_Engine_Performance_ForceIndu"})
        need<gui::ComboBox>(sheet_, combo).clearItems();
    for (int kind : promptOrder) setPrompt(kEngineKinds[kind].combo, kEngineKinds[kind].prompt);
    // Only the layout's page is open; the other four wait for a layout.
    for (const EngineKind& k : kEngineKinds) {
        gui::Button& button = need<gui::Button>(sheet_, k.button);
        // True for the first entry alone, by address, so k must remain a reference to the table's
        // own element.
        const bool layout = &k == &kEngineKinds[0];
        if (layout) {
            setText(s_, button, s_.getWord(k.prompt));
            s_.fitTextToWidget(&button);
            button.setImage(std::string());
        } else {
            button.clearText();
            button.setImage("LockedButton.dds");
            // Two separate locks are set for the four later kinds: their buttons here, their
            // combos in fillChoices. engineListPick opens the buttons when a layout is picked from
            // the pictures; engineLayoutPicked opens the combos.
            button.setEnabled(false);
        }
    }
    gui::Image& placeholder = need<gui::Image>(sheet_, "Image_Design_Start_Engine_Component");
    placeholder.setImage("DesignEngineBaseImage.dds");
    placeholder.show();
    for (const EngineKind& k : kEngineKinds) need(sheet_, k.panel).setVisible(&k == &kEngineKinds[0]);
    gui::Widget& about = need(sheet_, "Label_Design_Start_Engine_About");
    gui::Widget& header = need(sheet_, "Label_Start_Engine_About_SelectorHeader");
    setText(s_, about, s_.getWord(12925));
    setText(s_, header, s_.getWord(12924));
    need(sheet_, "Panel_Design_Start_Engine_About").setScrollOffset(gui::Point(0, 0));
    s_.fitTextToWidget(&about);
    s_.fitTextToWidget(&header);
    need<gui::List>(sheet_, kEngineKinds[0].list).clearItems();
    std::list<std::string> layouts;
    // The layouts are asked for by skill alone; unlike the chassis lists, no year is passed.
    data_.fillEngineList(layouts, 1, snapshot_.skillEngine);
    // The other four wait for a layout; with no layout they keep their state.
    fillChoices(layouts, kEngineKinds[0].table, {kEngineKinds[0].combo, "Combo_Design_Engine_Layout_Layout"},
                {kEngineKinds[0].list},
                {kEngineKinds[1].combo, kEngineKinds[2].combo, kEngineKinds[4].combo, kEngineKinds[3].combo});
    setText(s_, need(sheet_, "TextBox_Design_Start_Engine_Name"), data_.generateComponentDesignName(2, 0, ""), 12,
            false, true);
    if (initWindowGroup) initWindowGroup(6);
    showWindow(window, !customLayout_());
}

void StartWindows::onEngineStartEvent(const std::string& widget) {
    // While the designers hold their events back, the whole method does nothing, and that covers
    // the start window's widgets as well as the designer's own.
    if (designers_ && designers_->designEventsSuppressed()) return;
    // The designer's combos stay with the designer: a layout refills its other four.
    if (isOneOf(widget, std::begin(kEngineDesignerCombos), std::end(kEngineDesignerCombos))) {
        if (!designers_) return;
        // A new layout in the designer makes its other combos out of date, so they are refilled;
        // any other choice leaves the lists as they are and needs only a new estimate.
        if (widget == kEngineDesignerCombos[0])
            designers_->engineDesignerLayoutPicked();
        else
            designers_->estimateEngineDesign();
        return;
    }
    // A widget name belongs to one kind, so at most one branch runs, though the loop goes on to
    // the end. No estimate is started for the start window's own engine choices, in contrast to
    // the chassis.
    for (int kind = 0; kind < 5; ++kind) {
        const EngineKind& k = kEngineKinds[kind];
        if (widget == k.button) {
            engineSelectorButton(kind);
        } else if (widget == k.list) {
            engineListPick(kind);
        } else if (widget == k.combo && kind == 0) {
            // The layout's combo must be tested before the general combo branch. In that branch it
            // would get its description and picture, but the other four lists would keep the parts
            // of the previous layout.
            engineLayoutPicked();
        } else if (widget == k.combo) {
            std::string about;
            std::string pic = picture(need<gui::ComboBox>(sheet_, k.combo).getText(), k.table, &about);
            showAbout("Label_Design_Start_Engine_About", "Panel_Design_Start_Engine_About", about);
            setButtonPicture(k.button, pic);
        }
    }
}

void StartWindows::engineSelectorButton(int kind) {
    const EngineKind& k = kEngineKinds[kind];
    for (const EngineKind& other : kEngineKinds) need(sheet_, other.panel).setVisible(&other == &k);
    // The page is switched in any case, but with a part already chosen the method stops here, so
    // that the header and description of that part are not overwritten by prompts. Unlike
    // chassisSelectorButton, it does not rebuild the list.
    if (selectedIndex(need<gui::List>(sheet_, k.list)) >= 0) return;
    need(sheet_, "Image_Design_Start_Engine_Component").show();
    gui::Widget& header = need(sheet_, "Label_Start_Engine_About_SelectorHeader");
    setText(s_, header, s_.getWord(k.headerPrompt));
    showAbout("Label_Design_Start_Engine_About", "Panel_Design_Start_Engine_About", s_.getWord(k.aboutPrompt));
    s_.fitTextToWidget(&header);
}

// Makes the four dependent choices start again whenever the layout changes. The order is: empty
// the combos and show their prompts, fetch the new child lists, fill combos and picture lists,
// then unlock the combos.
void StartWindows::engineLayoutPicked() {
    const EngineKind& layoutKind = kEngineKinds[0];
    const std::string layout = need<gui::ComboBox>(sheet_, layoutKind.combo).getText();
    // The old selections have to go with the old rows. An index kept from the previous layout, say
    // cylinder row 2, could stand for another part in the new list or lie beyond its end, and OK
    // hands on only the index.
    for (int kind = 1; kind < 5; ++kind) {
        need<gui::ComboBox>(sheet_, kEngineKinds[kind].combo).clearItems();
        setPrompt(kEngineKinds[kind].combo, kEngineKinds[kind].prompt);
    }
    std::string about;
    std::string pic = picture(layout, layoutKind.table, &about);
    std::vector<std::string> cylinders, fuels, inductions, valves;
    // A single call returns the names for all four kinds, limited by the layout and the engine
    // skill. The order of the four output vectors matters, as they all have the same type.
    data_.fillEngineChildLists(layout, cylinders, fuels, inductions, valves, snapshot_.skillEngine);
    setButtonPicture(layoutKind.button, pic);
    showAbout("Label_Design_Start_Engine_About", "Panel_Design_Start_Engine_About", about);
    for (int kind = 1; kind < 5; ++kind) need<gui::List>(sheet_, kEngineKinds[kind].list).clearItems();
    // Kinds 1 cylinders, 2 fuel, 4 induction, 3 valves: the catalogue's order.
    const std::pair<int, const std::vector<std::string>*> children[] = {
        {1, &cylinders}, {2, &fuels}, {4, &inductions}, {3, &valves}};
    for (const auto& [kind, names] : children) {
        const EngineKind& k = kEngineKinds[kind];
        // The catalogue returns vectors here but fillChoices takes a list, hence the copy. Only
        // the start window's widgets are filled; the designer's four combos are the designer's own
        // business.
        fillChoices(std::list<std::string>(names->begin(), names->end()), k.table, {k.combo}, {k.list});
        // Undoes the lock set by openEngineStart. It runs once for each kind, even when the new
        // layout offers no parts for it.
        need(sheet_, k.combo).setEnabled(true);
    }
}

// Copies a picked picture row to its combo and shows the ratings. For kinds 1 to 4 that is all; a
// pick of kind 0, the layout, goes on to unlock the buttons of the others.
void StartWindows::engineListPick(int kind) {
    const EngineKind& k = kEngineKinds[kind];
    int index = selectedIndex(need<gui::List>(sheet_, k.list));
    if (index < 0) return;
    need(sheet_, "Image_Design_Start_Engine_Component").hide();
    gui::ComboBox& combo = need<gui::ComboBox>(sheet_, k.combo);
    combo.selectItem(index);
    const std::string name = combo.getText();
    gui::Widget& header = need(sheet_, "Label_Start_Engine_About_SelectorHeader");
    setText(s_, header, formatPattern(s_.getWord(12997), 12997, name));
    if (kind > 0) {
        s_.fitTextToWidget(&header);
        need<gui::Button>(sheet_, k.button).clearText();
        showEngineComponentRatings(kind, name);
        return;
    }
    // A new layout unlocks its children, none of them chosen yet.
    for (int child = 1; child < 5; ++child) {
        // Picking another layout comes through here too, so the buttons drop the pictures of
        // earlier choices and show their prompts again. A cylinder picture chosen for the first
        // layout does not stay on its button under the second.
        gui::Button& button = need<gui::Button>(sheet_, kEngineKinds[child].button);
        button.setImage(std::string());
        button.setEnabled(true);
        setText(s_, button, s_.getWord(kEngineKinds[child].prompt));
    }
    need<gui::Button>(sheet_, k.button).clearText();
    showEngineComponentRatings(kind, name);
    // Several buttons and the header have new words by now, so the whole window is fitted at once.
    // The other kinds change only the header and fit just that.
    s_.fitTextToWidget(&need(sheet_, "Win_Design_Start_Engine"));
}

void StartWindows::onEngineStartOK() {
    // Tested in the window's order; handed on as indexes (the designer's lists match).
    EngineStart start;
    // The order follows kEngineKinds, where valves are kind 3 and induction is kind 4. It differs
    // from the order in which engineLayoutPicked fills them (1, 2, 4, 3), so the two lists must
    // not be copied from each other.
    int* picks[] = {&start.layout, &start.cylinders, &start.fuel, &start.valves, &start.induction};
    for (int kind = 0; kind < 5; ++kind) {
        *picks[kind] = selectedIndex(need<gui::ComboBox>(sheet_, kEngineKinds[kind].combo));
        if (*picks[kind] < 0) return refuse(10845);
    }
    // Reached only when all five indexes are zero or more; the name is passed on as it stands in
    // the box.
    start.name = need<gui::TextUser>(sheet_, "TextBox_Design_Start_Engine_Name").getText();
    handOver("Win_Design_Start_Engine", [&](ComponentDesigners& d) { d.startEngine(start); }, "engine");
}

// ---- gearbox ----

void StartWindows::openGearboxStart() {
    need(sheet_, "Win_Design_Gearbox_DesignPicker").hide();
    gui::Widget& window = need(sheet_, "Win_Design_Start_Gearbox");
    // The start window's combos and the designer's are emptied together, since fillChoices adds
    // the types to both sides below and the choice travels between them as an index.
    for (const char* combo : {"Combo_Design_Start_Gearbox_Type", "Combo_Design_Start_Gearbox_Gears",
                              "Combo_Design_GearBox_Specs_Type", "Combo_Design_GearBox_Specs_Gears"})
        need<gui::ComboBox>(sheet_, combo).clearItems();
    setPrompt("Combo_Design_Start_Gearbox_Type", 915);
    setPrompt("Combo_Design_Start_Gearbox_Gears", 855);
    gui::Image& placeholder = need<gui::Image>(sheet_, "Image_Design_Start_Gearbox_Component");
    placeholder.setImage("DesignGearboxBaseImage.dds");
    placeholder.show();
    gui::Widget& about = need(sheet_, "Label_Design_Start_Gearbox_About");
    setText(s_, about, s_.getWord(12827));
    s_.fitTextToWidget(&about);
    need(sheet_, "Panel_Design_Start_Gearbox_About").setScrollOffset(gui::Point(0, 0));
    gui::Button& type = need<gui::Button>(sheet_, "Button_Start_Gearbox_Type_Button");
    setText(s_, type, s_.getWord(915));
    s_.fitTextToWidget(&type);
    type.setImage(std::string());
    for (const char* b : {"Button_Start_Gearbox_Gears_Button", "Button_Start_Gearbox_Addons_Button"}) {
        gui::Button& button = need<gui::Button>(sheet_, b);
        button.clearText();
        button.setImage("LockedButton.dds");
        // Gears and add-ons stay closed until a type is picked from the picture list; that branch
        // of onGearboxStartEvent gives both buttons their prompts and enables them.
        button.setEnabled(false);
    }
    need(sheet_, "Panel_Design_Start_Gearbox_Type").show();
    need(sheet_, "Panel_Design_Start_Gearbox_Gears").hide();
    need(sheet_, "Panel_Design_Start_Gearbox_Addons").hide();
    gui::Widget& header = need(sheet_, "Label_Start_Gearbox_About_SelectorHeader");
    setText(s_, header, s_.getWord(12831));
    s_.fitTextToWidget(&header);
    need<gui::List>(sheet_, "List_Design_Start_Gearbox_Selectors_Type").clearItems();
    // Reserve gears come ticked. Each box that changes raises its click, which shows its own
    // pros and cons, so the reserve gears come last: a reset that changes them ends on theirs.
    for (const char* addon : {"Limited", "Overdrive", "Transaxle", "Reserves"})
        need<gui::CheckBox>(sheet_, std::string("CheckBox_Start_GearBox_Specs_") + addon)
            .setChecked(std::string(addon) == "Reserves");
    // Overdrive from 1932 and limited slip from 1955, unless the game ignores the years.
    const int year = snapshot_.currentYear;
    // When this is set, the year is not looked at and every gate opens.
    const bool anyYear = data_.disableTechYears;
    // All hidden first, then those of the year shown, the designer's and the assisted
    // window's boxes with the start window's.
    auto eachWidget = [this](const YearGate& gate, bool visible) {
        for (const char* w : gate.startWidgets) need(sheet_, w).setVisible(visible);
        for (const char* w : gate.otherWidgets) need(sheet_, w).setVisible(visible);
    };
    for (const YearGate& gate : kAddonYearGates) eachWidget(gate, false);
    // The test is strict: a gate whose last hidden year is 1931 stays closed in 1931 and opens in
    // 1932. Closed ones need no work here, as the loop before has hidden them.
    for (const YearGate& gate : kAddonYearGates)
        if (anyYear || year > gate.lastHiddenYear) eachWidget(gate, true);
    std::list<std::string> types;
    // The third argument selects what is listed: 1 gives the types, for which no type name is
    // needed, and 2, used in gearboxTypePicked, gives the gears of the type named in the fourth.
    data_.fillTransmissionList(year, types, 1, std::string(), snapshot_.skillTransmission);
    fillChoices(types, 7, {"Combo_Design_Start_Gearbox_Type", "Combo_Design_GearBox_Specs_Type"},
                {"List_Design_Start_Gearbox_Selectors_Type"}, {"Combo_Design_Start_Gearbox_Gears"});
    // The gears' drop list is sized with the types, before it has rows of its own.
    setScrollButtonSize(need<gui::ComboBox>(sheet_, "Combo_Design_Start_Gearbox_Gears").getDropDownList()->getVScrollBar(),
                        11, static_cast<float>(types.size()));
    setText(s_, need(sheet_, "TextBox_Design_Start_Gearbox_Name"), data_.generateComponentDesignName(3, 0, ""), 12,
            false, true);
    gui::Widget& typeHeader = need(sheet_, "Label_Start_Gearbox_Type_SelectorHeader");
    setText(s_, typeHeader, s_.getWord(12793));
    s_.fitTextToWidget(&typeHeader);
    if (initWindowGroup) initWindowGroup(5);
    showWindow(window, !customLayout_());
}

void StartWindows::onGearboxStartEvent(const std::string& widget) {
    // The designer's type refills its gears; its gears and add-ons re-run its estimate.
    if (widget == "Combo_Design_GearBox_Specs_Type") {
        if (designers_) designers_->gearboxDesignerTypePicked();
        return;
    }
    if (widget == "Combo_Design_GearBox_Specs_Gears" ||
        isOneOf(widget, std::begin(kGearboxDesignerAddonBoxes), std::end(kGearboxDesignerAddonBoxes))) {
        if (designers_) designers_->estimateGearboxDesign();
        return;
    }
    // Everything below concerns the start window. The branches compare full names one after
    // another, and whatever matches none of them is looked up in the add-on table at the end.
    const std::string about = "Label_Design_Start_Gearbox_About", aboutPanel = "Panel_Design_Start_Gearbox_About";
    gui::Widget& header = need(sheet_, "Label_Start_Gearbox_About_SelectorHeader");
    gui::Widget& placeholder = need(sheet_, "Image_Design_Start_Gearbox_Component");
    // Shows one of the three pages and hides the others. One side is turned into a std::string so
    // that the characters are compared; two char pointers would be compared by address.
    auto showPanel = [this](const char* shown) {
        for (const char* p : {"Panel_Design_Start_Gearbox_Type", "Panel_Design_Start_Gearbox_Gears",
                              "Panel_Design_Start_Gearbox_Addons"})
            need(sheet_, p).setVisible(std::string(p) == shown);
    };
    if (widget == "Combo_Design_Start_Gearbox_Type") {
        gearboxTypePicked();
    } else if (widget == "List_Design_Start_Gearbox_Selectors_Type") {
        int index = selectedIndex(need<gui::List>(sheet_, widget));
        // No selected row means nothing was picked, so the placeholder stays and the two buttons
        // remain as they are.
        if (index < 0) return;
        placeholder.hide();
        gui::ComboBox& combo = need<gui::ComboBox>(sheet_, "Combo_Design_Start_Gearbox_Type");
        combo.selectItem(index);
        setText(s_, header, formatPattern(s_.getWord(12997), 12997, combo.getText()));
        need<gui::Button>(sheet_, "Button_Start_Gearbox_Type_Button").clearText();
        // The type decides which gears exist, so these buttons open only now. The gears' combo is
        // unlocked elsewhere, in gearboxTypePicked, once its rows have been filled.
        const std::pair<const char*, int> unlocked[] = {{"Button_Start_Gearbox_Gears_Button", 855},
                                                        {"Button_Start_Gearbox_Addons_Button", 12830}};
        for (const auto& [name, word] : unlocked) {
            gui::Button& b = need<gui::Button>(sheet_, name);
            b.setImage(std::string());
            b.setEnabled(true);
            setText(s_, b, s_.getWord(word));
        }
        showGearboxTypeRatings(combo.getText());
    } else if (widget == "Button_Start_Gearbox_Type_Button") {
        showPanel("Panel_Design_Start_Gearbox_Type");
        // The prompts come back only while no type is chosen. With a choice made, its description
        // and header stay when the user returns to this page.
        if (selectedIndex(need<gui::List>(sheet_, "List_Design_Start_Gearbox_Selectors_Type")) < 0) {
            placeholder.show();
            showAbout(about, aboutPanel, s_.getWord(12827));
            setText(s_, header, s_.getWord(12924));
            s_.fitTextToWidget(&header);
        }
        gui::Widget& typeHeader = need(sheet_, "Label_Start_Gearbox_Type_SelectorHeader");
        setText(s_, typeHeader, s_.getWord(12793));
        s_.fitTextToWidget(&typeHeader);
    } else if (widget == "Combo_Design_Start_Gearbox_Gears") {
        std::string text;
        std::string pic = picture(need<gui::ComboBox>(sheet_, widget).getText(), 8, &text);
        showAbout(about, aboutPanel, text);
        setButtonPicture("Button_Start_Gearbox_Gears_Button", pic);
    } else if (widget == "List_Design_Start_Gearbox_Selectors_Gears") {
        int index = selectedIndex(need<gui::List>(sheet_, widget));
        if (index < 0) return;
        placeholder.hide();
        gui::ComboBox& combo = need<gui::ComboBox>(sheet_, "Combo_Design_Start_Gearbox_Gears");
        // The same row is selected in the combo first, then the name is read from it, as the
        // picture rows have no text of their own. That name goes into the header and the three
        // patterns below.
        combo.selectItem(index);
        const std::string name = combo.getText();
        setText(s_, header, formatPattern(s_.getWord(12997), 12997, name));
        need<gui::Button>(sheet_, "Button_Start_Gearbox_Gears_Button").clearText();
        gui::TextUser& info = need<gui::TextUser>(sheet_, "Label_Start_Gearbox_GearsRatings_Info");
        gui::TextUser& pros = need<gui::TextUser>(sheet_, "Label_Start_Gearbox_GearsRatings_Pros");
        gui::TextUser& cons = need<gui::TextUser>(sheet_, "Label_Start_Gearbox_GearsRatings_Cons");
        const std::string font = s_.getFontName(1, 12);
        info.setText(formatPattern(s_.getWord(12808), 12808, name), font, gui::ColourValue::White);
        pros.setText(formatPattern(s_.getWord(12807), 12807, name), font, gui::ColourValue::Green);
        cons.setText(formatPattern(s_.getWord(12806), 12806, name), font, kConsColour);
        // The casts are needed because a braced list in a range-for must have elements of one
        // type, and header is a Widget while the other three are TextUser.
        for (gui::Widget* w : {&header, static_cast<gui::Widget*>(&info), static_cast<gui::Widget*>(&pros),
                               static_cast<gui::Widget*>(&cons)})
            s_.fitTextToWidget(w);
    } else if (widget == "Button_Start_Gearbox_Gears_Button") {
        showPanel("Panel_Design_Start_Gearbox_Gears");
        if (selectedIndex(need<gui::List>(sheet_, "List_Design_Start_Gearbox_Selectors_Gears")) < 0) {
            placeholder.show();
            showAbout(about, aboutPanel, s_.getWord(12826));
            setText(s_, header, s_.getWord(12794));
            s_.fitTextToWidget(&header);
        }
        gui::Widget& gearsHeader = need(sheet_, "Label_Start_Gearbox_Gears_SelectorHeader");
        setText(s_, gearsHeader, s_.getWord(12624) + ":");
        s_.fitTextToWidget(&gearsHeader);
    } else if (widget == "Button_Start_Gearbox_Addons_Button") {
        showPanel("Panel_Design_Start_Gearbox_Addons");
        showAbout(about, aboutPanel, s_.getWord(12825));
        // The reserve gears are ticked when the window opens, so the page normally starts with an
        // add-on that already has a picture. The button then shows that picture in place of its
        // prompt; with the box unticked it keeps what it has.
        if (need<gui::CheckBox>(sheet_, "CheckBox_Start_GearBox_Specs_Reserves").getChecked()) {
            gui::Button& b = need<gui::Button>(sheet_, "Button_Start_Gearbox_Addons_Button");
            b.clearText();
            setButtonPicture("Button_Start_Gearbox_Addons_Button", picture(s_.getWord(13158), 9));
        }
        gui::Widget& addonsHeader = need(sheet_, "Label_Start_Gearbox_Addons_SelectorHeader");
        setText(s_, addonsHeader, s_.getWord(12791));
        setText(s_, header, s_.getWord(12790));
        s_.fitTextToWidget(&addonsHeader);
        s_.fitTextToWidget(&header);
    } else {
        for (const GearboxAddon& a : kGearboxAddons)
            if (widget == a.box) gearboxAddonClicked(widget);
    }
}

// Refills the gears for the type now shown in the combo. The old gears are cleared first, because
// fillChoices only adds to a combo and their indexes mean nothing for another type.
void StartWindows::gearboxTypePicked() {
    const std::string type = need<gui::ComboBox>(sheet_, "Combo_Design_Start_Gearbox_Type").getText();
    gui::ComboBox& gears = need<gui::ComboBox>(sheet_, "Combo_Design_Start_Gearbox_Gears");
    gears.clearItems();
    setPrompt("Combo_Design_Start_Gearbox_Gears", 855);
    std::string about;
    std::string pic = picture(type, 7, &about);
    std::list<std::string> sets;
    data_.fillTransmissionList(snapshot_.currentYear, sets, 2, type, snapshot_.skillTransmission);
    setButtonPicture("Button_Start_Gearbox_Type_Button", pic);
    showAbout("Label_Design_Start_Gearbox_About", "Panel_Design_Start_Gearbox_About", about);
    fillChoices(sets, 8, {"Combo_Design_Start_Gearbox_Gears"}, {"List_Design_Start_Gearbox_Selectors_Gears"});
    // Opens the lock that openGearboxStart put on this combo through fillChoices. It comes last,
    // when the new rows are in.
    gears.setEnabled(true);
}

void StartWindows::gearboxAddonClicked(const std::string& box) {
    for (const GearboxAddon& a : kGearboxAddons) {
        if (box != a.box) continue;
        // The flag marks a line as a pro (true) or a con (false). The pros belong to the add-on
        // clicked, while the cons are one common set for all of them.
        std::vector<std::pair<int, bool>> pros, cons;
        for (int word : a.pros) pros.emplace_back(word, true);
        for (int word : kAddonConsWords) cons.emplace_back(word, false);
        // The rows grow with the GUI scale, as the fonts of their lines do.
        const float high = 82 * s_.guiScale();
        // Both measures follow the scale: at 1 a row is 82 high with a width value of 180, at 1.5
        // it is 123 with 270.
        fillRatingLines(s_, sheet_, "List_Start_Gearbox_AddonRatings_Info_Pros", pros, high, true,
                        180 * s_.guiScale());
        fillRatingLines(s_, sheet_, "List_Start_Gearbox_AddonRatings_Info_Cons", cons, high, true,
                        180 * s_.guiScale());
        // The designer's box of the same add-on follows at once.
        const std::string designerBox = "CheckBox_GearBox_Specs_" + box.substr(std::string("CheckBox_Start_GearBox_Specs_").size());
        // The designer's name is the start window's with the prefix swapped:
        // "CheckBox_Start_GearBox_Specs_Overdrive" gives "CheckBox_GearBox_Specs_Overdrive". The
        // state is copied and not flipped, so the two boxes agree after ticking and after
        // unticking, whatever the designer's box held before.
        need<gui::CheckBox>(sheet_, designerBox).setChecked(need<gui::CheckBox>(sheet_, box).getChecked());
    }
}

void StartWindows::onGearboxStartOK() {
    GearboxStart start;
    start.type = selectedIndex(need<gui::ComboBox>(sheet_, "Combo_Design_Start_Gearbox_Type"));
    // Gears depend on the type, so they are read only when a type is chosen. The test below looks
    // at the type first and stops there if it is missing, so the unread gears do not matter.
    if (start.type >= 0) start.gears = selectedIndex(need<gui::ComboBox>(sheet_, "Combo_Design_Start_Gearbox_Gears"));
    if (start.type < 0 || start.gears < 0) return refuse(10846);
    start.name = need<gui::TextUser>(sheet_, "TextBox_Design_Start_Gearbox_Name").getText();
    // The add-ons are optional and cannot cause a refusal. They are read from the start window's
    // boxes, which openGearboxStart resets each time, so a tick from an earlier design is not
    // carried over.
    auto ticked = [this](const char* box) { return need<gui::CheckBox>(sheet_, box).getChecked(); };
    start.transaxle = ticked("CheckBox_Start_GearBox_Specs_Transaxle");
    start.overdrive = ticked("CheckBox_Start_GearBox_Specs_Overdrive");
    start.reserves = ticked("CheckBox_Start_GearBox_Specs_Reserves");
    start.limitedSlip = ticked("CheckBox_Start_GearBox_Specs_Limited");
    handOver("Win_Design_Start_Gearbox", [&](ComponentDesigners& d) { d.startGearbox(start); }, "gearbox");
}

// ---- the widget list ----

void appendStartWindowWidgets(std::vector<StudioWidget>& v) {
    // Built on the first call and kept until the program ends. All names must be in before the
    // loop at the end hands out pointers: a later push_back could move the strings and leave those
    // pointers dangling. Further calls find the vector filled and reuse it.
    static std::vector<std::string> names;  // the list holds pointers into these
    if (names.empty()) {
        for (const ChassisKind& k : kChassisKinds)
            for (const char* n : {k.combo, k.button, k.panel, k.list}) names.emplace_back(n);
        for (const EngineKind& k : kEngineKinds)
            for (const char* n : {k.combo, k.button, k.panel, k.list}) names.emplace_back(n);
        for (const GearboxAddon& a : kGearboxAddons) names.emplace_back(a.box);
        for (const YearGate& g : kAddonYearGates)
            for (const char* n : g.startWidgets) names.emplace_back(n);
        for (const FixedText& t : kStartWindowTexts) names.emplace_back(t.widget);
        for (const RatingPanel& p : kRatingPanels) {
            const std::string info = std::string(p.prefix) + "_Info_";
            // Each rating row stands for two widgets, a label and an image: a row R under prefix P
            // gives "Label_P_Info_RRating" and "Image_P_Info_RRating". The extra star is treated
            // as one more row.
            std::vector<std::string> rows;
            for (const RatingRow& row : p.rows) rows.emplace_back(row.image);
            if (p.extraStar) rows.emplace_back(p.extraStar);
            for (const std::string& r : rows) {
                names.push_back("Label_" + info + r + "Rating");
                names.push_back("Image_" + info + r + "Rating");
            }
            for (const char* n : {"Ratings", "Pros", "Recommended"}) names.push_back("Label_" + info + n);
            // Panels with a year have a caption and a separate value label; applyTexts sets only
            // the caption.
            if (p.hasYear) {
                names.push_back("Label_" + info + "Year");
                names.push_back("Label_" + info + "YearVAL");
            }
            names.push_back("List_" + info + "Pros");
            names.push_back("List_" + info + "RecommendedText");
        }
        for (const char* kind : {"Chassis", "Engine", "Gearbox"}) {
            const std::string k = kind;
            for (const std::string& n :
                 {"Label_Start_" + k + "_About_SelectorHeader", "Panel_Design_Start_" + k + "_About",
                  "Label_Design_Start_" + k + "_About", "Image_Design_Start_" + k + "_Component",
                  "TextBox_Design_Start_" + k + "_Name", "Button_Design_Start_" + k + "_OK",
                  "Button_Design_Design_Start_" + k + "_Switch_To_Combos", "Panel_Design_Start_" + k + "_Selectors"})
                names.push_back(n);
        }
        // The gearbox widgets are written out by hand, since no table holds them as kChassisKinds
        // and kEngineKinds do for the others. A new gearbox widget has to be added here as well as
        // in its handler.
        for (const char* n :
             {"Combo_Design_Start_Gearbox_Type", "Combo_Design_Start_Gearbox_Gears",
              "List_Design_Start_Gearbox_Selectors_Type", "List_Design_Start_Gearbox_Selectors_Gears",
              "Button_Start_Gearbox_Type_Button", "Button_Start_Gearbox_Gears_Button",
              "Button_Start_Gearbox_Addons_Button", "Panel_Design_Start_Gearbox_Type",
              "Panel_Design_Start_Gearbox_Gears", "Panel_Design_Start_Gearbox_Addons",
              "Label_Start_Gearbox_Type_SelectorHeader", "Label_Start_Gearbox_Gears_SelectorHeader",
              "Label_Start_Gearbox_Addons_SelectorHeader", "Label_Start_Gearbox_GearsRatings_Info",
              "Label_Start_Gearbox_GearsRatings_Pros", "Label_Start_Gearbox_GearsRatings_Cons",
              "List_Start_Gearbox_AddonRatings_Info_Pros", "List_Start_Gearbox_AddonRatings_Info_Cons"})
            names.emplace_back(n);
    }
    // Appends to whatever v already holds and does not look for duplicates. The entries point into
    // the static vector, so they stay valid after this function returns, provided that names is
    // left unchanged.
    for (const std::string& n : names) v.push_back({"", n.c_str()});
}

}  // namespace studio
