#include "screens/common/SidePanel.h"

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "gui/Button.h"
#include "gui/List.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"
#include "screens/common/PanelServices.h"
#include "screens/common/SheetLookup.h"

namespace common {

namespace {

// The panel's travel and its closed height, before the GUI scale.
constexpr float kTravel = 400;
constexpr float kClosedY = 50;
// Render windows this wide or wider show the pin.
constexpr int kPinWidth = 2000;

struct PanelList {
    const char* list;
    int kind;
};
const PanelList kLists[] = {{"List_SidePanel_Research", 1}, {"List_SidePanel_Contruction", 2},
                            {"List_SidePanel_RecentActivity", 3}};

}  // namespace

SidePanel::SidePanel(PanelServices& services, GameData& data, gui::Sheet& sheet)
    : s_(services), data_(data), sheet_(sheet) {}

void SidePanel::setUp() {
    guiGuarded([&] { setUpUnguarded(); });
}

void SidePanel::setUpUnguarded() {
    bindAndLayOut();
    if (s_.renderWindowWidth() >= kPinWidth) {
        // A panel pinned on another screen opens at once, its lists filled; unpinned, the pin
        // keeps the sheet's own image.
        if (s_.sidePanelPinned()) openPinned();
        bindPin();
    }
    // A kept layout may hold the panel where a pinned visit left it: it starts at its edge.
    place();
}

void SidePanel::bindAndLayOut() {
    auto openOn = [this](gui::Widget& w, int event) {
        w.addWidgetEventHandler(event, [this](const gui::EventArgs&) { guiGuarded([&] { open(); }); });
    };
    openOn(need(sheet_, "SidePanel"), gui::WIDGET_EVENT_MOUSE_ENTER);
    // The arrow covers the strip, and the pointer's entry reaches only the widget it lands
    // on: the arrow opens the panel too.
    openOn(need(sheet_, "Button_SidePanel_Open"), gui::WIDGET_EVENT_MOUSE_ENTER);
    need(sheet_, "Button_SidePanel_Chat").addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
        guiGuarded([&] { chatClicked(a.widget ? a.widget->getName() : std::string()); });
    });
    open_ = false;
    const bool wide = s_.renderWindowWidth() >= kPinWidth;
    need(sheet_, "Button_SidePanel_Chat").setRect(wide ? gui::Rect(55, 565, 305, 40) : gui::Rect(10, 565, 350, 40));
    need(sheet_, "Button_SidePanel_Pin").setVisible(wide);
    need<gui::Button>(sheet_, "Button_SidePanel_Open").setImage("SmallLeftArrow.dds");
}

void SidePanel::openPinned() {
    need<gui::Button>(sheet_, "Button_SidePanel_Pin").setImage("sp_UnpinIcon.dds");
    open();
}

void SidePanel::bindPin() {
    need(sheet_, "Button_SidePanel_Pin").addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs&) {
        guiGuarded([&] { togglePin(); });
    });
}

void SidePanel::place() {
    // Only its edge shows; pinned, it stands open.
    placeClosed();
    if (s_.sidePanelPinned()) {
        auto& side = need(sheet_, "SidePanel");
        side.setPosition(side.getPosition().x - kTravel * s_.guiScale(), side.getPosition().y);
    }
}

void SidePanel::placeClosed() {
    need(sheet_, "SidePanel").setPosition(sheet_.getWidth() - 15, kClosedY * s_.guiScale());
}

void SidePanel::open() {
    if (open_) return;
    auto& side = need<gui::Window>(sheet_, "SidePanel");
    side.setPosition(side.getPosition().x - kTravel * s_.guiScale(), side.getPosition().y);
    need<gui::Button>(sheet_, "Button_SidePanel_Open").setImage("SmallRightArrow.dds");
    side.bringToFront();
    open_ = true;
    for (const PanelList& l : kLists) need<gui::List>(sheet_, l.list).clearItems();
    // Rows are added first and given the wheel afterwards, research first.
    for (const PanelList& l : kLists) {
        auto& list = need<gui::List>(sheet_, l.list);
        if (data_.isOpen())
            for (const std::string& row : data_.getListForSidePanel(l.kind))
                list.createTextItem({gui::TextSegment(s_.getFontName(2, 12), gui::ColourValue::White, row)});
        // Each row is as wide as its text: a long one is reached with the list's own bar.
        list.showHScrollBarIfNeeded();
    }
    // The office's memos button counts the player's memos each time the panel comes out.
    if (auto* memos = dynamic_cast<gui::TextUser*>(optional(sheet_, "Button_SidePanel_Memos")))
        memos->setText(formatText(s_.getWord(2143), data_.isOpen() ? data_.getNumberofMemos() : 0),
                       s_.getFontName(1, 12), gui::ColourValue::White);
    for (const PanelList& l : kLists)
        for (gui::ListItem* item : need<gui::List>(sheet_, l.list).getItems())
            item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    // Last: a tutorial page shown from here frames the lists where the open panel shows them.
    if (opened_) opened_();
}

void SidePanel::close() {
    auto& side = need(sheet_, "SidePanel");
    side.setPosition(side.getPosition().x + kTravel * s_.guiScale(), side.getPosition().y);
    need<gui::Button>(sheet_, "Button_SidePanel_Open").setImage("SmallLeftArrow.dds");
    open_ = false;
}

void SidePanel::refreshRule() {
    if (!s_.sidePanelRefreshRequested() || !s_.sidePanelPinned()) return;
    guiGuarded([&] {
        open_ = false;
        placeClosed();
        open();
    });
    s_.setSidePanelRefreshRequested(false);
}

void SidePanel::closeRule(const gui::Point& pointer) {
    if (!open_ || s_.sidePanelPinned()) return;
    guiGuarded([&] {
        const gui::Widget& side = need(sheet_, "SidePanel");
        const gui::Point p = side.getPosition();
        if (p.x > pointer.x || p.y > pointer.y || pointer.y > p.y + side.getHeight()) close();
    });
}

void SidePanel::togglePin() {
    const bool pinned = !s_.sidePanelPinned();
    s_.setSidePanelPinned(pinned);
    need<gui::Button>(sheet_, "Button_SidePanel_Pin").setImage(pinned ? "sp_UnpinIcon.dds" : "sp_PinIcon.dds");
    if (pinToggled_) pinToggled_(pinned);
}

void SidePanel::chatClicked(const std::string& widget) {
    if (widget == "Button_SidePanel_Chat") pressButton(sheet_, "Button_MenuTutorials_Chat");
}

}  // namespace common
