#pragma once
// What a player would notice on a screen, as the click-through tests read every screen they
// visit: a visible caption left empty (a button without text or picture, a window without
// title); a word id, a widget's name or an unfilled pattern in place of words; a text that
// does not fit its widget, measured in the GUI's own fonts, where the player cannot scroll
// to the rest; and a text whose colour is too close to what it is drawn on. Each finding is
// kept once, with the stage it was first seen on.
#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "gui/Button.h"
#include "gui/Events.h"
#include "gui/Fonts.h"
#include "gui/Root.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Panel.h"
#include "gui/ScrollBar.h"
#include "gui/Sheet.h"
#include "gui/Skin.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

namespace scripted {

class ScreenScan {
public:
    // Contrast ratio below which a text counts as unreadable on its background (black on
    // white is 21, the same colour 1).
    static constexpr float kLeastContrast = 2.5f;

    void scan(gui::Sheet* sheet, const std::string& stage) {
        if (!sheet) return;
        for (gui::Widget* child : sheet->getChildren()) walk(child, stage);
    }
    const std::vector<std::string>& findings() const { return findings_; }

    // WCAG's relative luminance and contrast ratio of two opaque colours.
    static float luminance(const gui::ColourValue& c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    }
    static float contrast(const gui::ColourValue& a, const gui::ColourValue& b) {
        const float la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
    }

private:
    static gui::ColourValue mix(const gui::ColourValue& a, const gui::ColourValue& b) {
        return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, (a.a + b.a) / 2};
    }
    // What a widget's text is drawn on, as the painter fills it; false where the text lies
    // over a picture or the 3D scene, which the scan cannot see.
    static bool backgroundOf(const gui::Widget& w, gui::ColourValue& out) {
        const std::string& kind = w.getClass();
        const gui::Skin& skin = gui::getSkin(w.getSkinTypeName());
        if (kind == "Button") {
            auto& b = static_cast<const gui::Button&>(w);
            if (!b.getImageName().empty()) return false;
            out = mix(skin.buttonTop, skin.buttonBottom);
            return out.a > 0.5f;
        }
        if (kind == "TitleBar") {
            out = mix(skin.titleTop, skin.titleBottom);
            return out.a > 0.5f;
        }
        if (kind == "TextBox" || kind == "TextArea" || kind == "ComboBox") {
            out = skin.field;
            return out.a > 0.5f;
        }
        if (kind == "ListTextItem") {
            const auto& item = static_cast<const gui::ListItem&>(w);
            const gui::Widget* list = item.getParent();
            while (list && list->getClass() != "List" && list->getClass() != "MenuPanel") list = list->getParent();
            const gui::Skin& listSkin = gui::getSkin(list ? list->getSkinTypeName() : w.getSkinTypeName());
            out = item.getSelected() ? listSkin.selection : listSkin.field;
            return out.a > 0.5f;
        }
        // A label of a skin that fills its labels lies on that skin's field.
        if (kind == "Label" && skin.fillsLabels) {
            out = skin.field;
            return true;
        }
        // Labels, check boxes and radio buttons: the nearest filled container.
        for (const gui::Widget* p = w.getParent(); p; p = p->getParent()) {
            const gui::Skin& s = gui::getSkin(p->getSkinTypeName());
            const std::string& pk = p->getClass();
            gui::ColourValue fill = pk == "Window" || pk == "Panel"   ? mix(s.frameTop, s.frameBottom)
                                    : pk == "List" || pk == "MenuPanel" ? s.field
                                                                        : gui::ColourValue::ZERO;
            if (fill.a > 0.5f) {
                out = fill;
                return true;
            }
            if (pk == "Image") return false;
        }
        return false;
    }
    // Whether the player can bring the rest of a widget's text into view: a list row of a
    // list with the scroll bar it needs, a text in a scrolling panel (up and down), or a
    // text under a widget that scrolls by the wheel.
    static bool scrolls(const gui::Widget& w, bool across) {
        for (const gui::Widget* p = &w; p; p = p->getParent()) {
            if (auto* list = dynamic_cast<const gui::List*>(p)) {
                gui::ScrollBar* bar = across ? static_cast<gui::ScrollBar*>(list->getHScrollBar())
                                             : static_cast<gui::ScrollBar*>(list->getVScrollBar());
                return bar && bar->getVisible();
            }
            if (auto* panel = dynamic_cast<const gui::Panel*>(p); panel && panel->getScrollable() && !across) return true;
            if (p != &w && p->hasWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_WHEEL)) return true;
        }
        return false;
    }
    void checkFit(const gui::TextUser& t, const std::string& stage) {
        // Typed text follows the caret.
        if (dynamic_cast<const gui::TextBox*>(&t)) return;
        const gui::TextLayout& layout = t.getTextLayout();
        // One line may be a little taller than its place: only the blank above and below
        // the letters is cut. More lines must all fit.
        const float lineSlack = layout.lines.size() > 1 ? 2.0f : std::max(2.0f, layout.height * 0.3f);
        // The place's extent from the text place's left edge: lo to hi across, its height down.
        auto cut = [&](float lo, float hi, float height, bool& across) {
            across = !inkFits(t, lo, hi);
            return across || layout.height > height + lineSlack;
        };
        auto report = [&](bool across, const gui::Rect& place) {
            note(stage, t.getName() + ": \"" + shortText(t) + "\" is " +
                            std::to_string(int(across ? layout.width : layout.height)) + " px " +
                            (across ? "wide" : "high") + " in a place of " +
                            std::to_string(int(across ? place.width : place.height)));
        };
        // Drawn within its widget: the margins beside the text's place are drawn too.
        // Cut by its own widget: only a list row can be scrolled to its end.
        const gui::Rect own = t.getTextRect();
        const bool row = dynamic_cast<const gui::ListItem*>(&t) != nullptr;
        bool across = false;
        if (cut(-own.x, t.getWidth() - own.x, own.height, across)) {
            if (!row || !scrolls(t, across)) report(across, own);
            return;
        }
        // Cut by the containers that show it (a list clips its rows, a panel its labels); a
        // window resting half off the screen (a side panel that slides out) is not cut.
        const gui::Rect screen = t.getScreenRect();
        gui::Rect area = screen;
        for (const gui::Widget* p = t.getParent(); p && p->getParent(); p = p->getParent()) {
            const gui::Rect ps = p->getScreenRect(), pc = p->getClientRect();
            area = area.intersect(gui::Rect(ps.x + pc.x, ps.y + pc.y, pc.width, pc.height));
        }
        // Scrolled out of its container's view: seen when scrolled back.
        if (area.empty()) return;
        const float placeX = screen.x + own.x;
        const float height = std::min(own.height, area.bottom() - (screen.y + own.y));
        if (cut(area.x - placeX, area.right() - placeX, height, across) && !scrolls(t, across)) report(across, area);
    }
    // Whether every line's letters, placed in the text's place as the painter places them,
    // lie between lo and hi (measured from the place's left edge): a line's advance past its
    // last letter may be cut, its ink may not.
    static bool inkFits(const gui::TextUser& t, float lo, float hi) {
        const float width = t.getTextRect().width;
        gui::Fonts& fonts = gui::Root::getSingleton().getFonts();
        for (const gui::TextLine& line : t.getTextLayout().lines) {
            if (line.runs.empty()) continue;
            float offset = 0;
            if (t.getHorizontalTextAlignment() == gui::HorizontalTextAlignment::Center) offset = (width - line.width) / 2;
            if (t.getHorizontalTextAlignment() == gui::HorizontalTextAlignment::Right) offset = width - line.width;
            offset = std::floor(offset);
            float left = line.width, right = 0;
            for (const gui::TextRun& run : line.runs) {
                float pen = run.x;
                for (char32_t c : run.text) {
                    const gui::GlyphBitmap& g = fonts.getGlyph(run.font, c);
                    if (g.width > 0) {
                        left = std::min(left, pen + g.left);
                        right = std::max(right, pen + g.left + g.width);
                    }
                    pen += g.advance;
                }
            }
            if (right > left && (offset + left < lo - 0.5f || offset + right > hi + 0.5f)) return false;
        }
        return true;
    }
    void checkContrast(const gui::TextUser& t, const std::string& stage) {
        gui::ColourValue back;
        if (!backgroundOf(t, back)) return;
        for (const gui::TextSegment& s : t.getTextSegments()) {
            if (s.text.find_first_not_of(" \t\n") == std::string::npos || s.colour.a < 0.5f) continue;
            if (contrast(s.colour, back) < kLeastContrast) {
                note(stage, t.getName() + ": \"" + shortText(t) + "\" is hard to read on its background");
                return;
            }
        }
    }
    static std::string shortText(const gui::TextUser& t) {
        std::string s = t.getText();
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s.size() > 40 ? s.substr(0, 37) + "..." : s;
    }
    // part: a piece another widget is built from (a scroll bar's slider, a title bar).
    void walk(gui::Widget* w, const std::string& stage, bool part = false) {
        if (!w->getVisible()) return;
        static const std::regex bareId("^\\s*[0-9]{3,6}\\s*$");
        static const std::regex pattern("\\{[0-9]+(:[^}]*)?\\}");
        std::string text;
        bool hasText = false;
        if (auto* window = dynamic_cast<gui::Window*>(w); window && window->getTitleBarVisible()) {
            text = window->getTitleBarText();
            hasText = true;
            if (text.empty() && w->getName().rfind("Window_WebBrowser", 0) != 0)
                note(stage, w->getName() + ": a window without title");
        }
        if (auto* user = dynamic_cast<gui::TextUser*>(w)) {
            text = user->getText();
            hasText = true;
            auto* button = dynamic_cast<gui::Button*>(w);
            if (button && !part && text.empty() && button->getImageName().empty() && w->getWidth() > 30 &&
                w->getSkinTypeName().find("Image") == std::string::npos)
                note(stage, w->getName() + ": a button without caption");
            if (!text.empty()) {
                checkFit(*user, stage);
                checkContrast(*user, stage);
            }
        }
        if (hasText && !text.empty()) {
            // Widgets named for a value, a year or a rating show bare figures by design.
            if (std::regex_match(text, bareId) && dynamic_cast<gui::TextBox*>(w) == nullptr &&
                w->getName().find("VAL") == std::string::npos && w->getName().find("Val") == std::string::npos &&
                w->getName().find("Year") == std::string::npos && w->getName().find("Rating") == std::string::npos)
                note(stage, w->getName() + ": shows \"" + text + "\"");
            if (std::regex_search(text, pattern)) note(stage, w->getName() + ": unfilled \"" + text + "\"");
            if (text.rfind("Button_", 0) == 0 || text.rfind("Label_", 0) == 0 || text.rfind("Window_", 0) == 0)
                note(stage, w->getName() + ": shows its name \"" + text + "\"");
        }
        for (gui::Widget* piece : w->getComponents())
            if (!piece->isOverlay()) walk(piece, stage, true);
        for (gui::Widget* child : w->getChildren()) walk(child, stage);
    }
    void note(const std::string& stage, const std::string& what) {
        if (noticed_.insert(what).second) findings_.push_back(stage + ": " + what);
    }

    std::vector<std::string> findings_;
    std::set<std::string> noticed_;
};

}  // namespace scripted
