#pragma once
// What a player would notice on a screen, as the click-through tests read every screen they
// visit: a visible caption left empty (a button without text or picture, a window without
// title); a word id, a widget's name or an unfilled pattern in place of words; a text that
// does not fit its widget, measured in the GUI's own fonts, where the player cannot scroll
// to the rest; a text that a widget drawn after it covers; and a text whose colour is too
// close to what it is drawn on. With the widest values (WidestValueTexts.h) each text is also
// read with its values at their widest, as shown and at the largest GUI scale the settings
// offer (every place and font twice the size). Each finding is kept once, with the stage it
// was first seen on.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Events.h"
#include "gui/Fonts.h"
#include "gui/Image.h"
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
#include "app/tests/WidestValueTexts.h"

namespace scripted {

class ScreenScan {
public:
    ScreenScan() {
        if (!current()) current() = this;
    }
    ~ScreenScan() {
        if (current() == this) current() = nullptr;
    }
    ScreenScan(const ScreenScan&) = delete;
    ScreenScan& operator=(const ScreenScan&) = delete;
    // The scan the window test's screenshots are read with (the first one made), or null.
    static ScreenScan*& current() {
        static ScreenScan* scan = nullptr;
        return scan;
    }

    // Contrast ratio below which a text counts as unreadable on its background (black on
    // white is 21, the same colour 1).
    static constexpr float kLeastContrast = 2.5f;

    // The largest GUI scale the settings window and the settings editor offer.
    static constexpr float kLargestGuiScale = 2.0f;

    void scan(gui::Sheet* sheet, const std::string& stage) {
        if (!sheet) return;
        if (widestSource_) widest_ = widestSource_();
        shown_ = gui::Rect(0, 0, sheet->getWidth(), sheet->getHeight());
        for (gui::Widget* child : sheet->getChildren()) walk(child, stage);
    }
    // Reads every text again with the widest values the source gives (asked anew at each scan,
    // as the game's names change while a test plays).
    void useWidestValues(std::function<WidestValues()> source) { widestSource_ = std::move(source); }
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
    // text under a widget that scrolls by the wheel. managedBars: a list that has the bar
    // shows it once a row needs it (the lists size their bars to their rows).
    static bool scrolls(const gui::Widget& w, bool across, bool managedBars = false) {
        for (const gui::Widget* p = &w; p; p = p->getParent()) {
            if (auto* list = dynamic_cast<const gui::List*>(p)) {
                gui::ScrollBar* bar = across ? static_cast<gui::ScrollBar*>(list->getHScrollBar())
                                             : static_cast<gui::ScrollBar*>(list->getVScrollBar());
                return bar && (bar->getVisible() || managedBars);
            }
            if (auto* panel = dynamic_cast<const gui::Panel*>(p); panel && panel->getScrollable() && !across) return true;
            if (p != &w && p->hasWidgetEventHandlers(gui::WIDGET_EVENT_MOUSE_WHEEL)) return true;
        }
        return false;
    }
    static gui::Rect scaled(const gui::Rect& r, float s) { return gui::Rect(r.x * s, r.y * s, r.width * s, r.height * s); }
    // The segments in fonts of a GUI scale: "Sans.12" at 2 is "Sans.24".
    static std::vector<gui::TextSegment> inFontsOfScale(std::vector<gui::TextSegment> segments, float s) {
        for (gui::TextSegment& seg : segments) {
            const size_t dot = seg.font.rfind('.');
            if (dot == std::string::npos) continue;
            const int size = std::atoi(seg.font.c_str() + dot + 1);
            if (size > 0) seg.font = seg.font.substr(0, dot + 1) + std::to_string(std::min(48, static_cast<int>(size * s)));
        }
        return segments;
    }
    static gui::TextLayout layoutOf(const gui::TextUser& t, const std::vector<gui::TextSegment>& segments, float s) {
        const float wrap = t.getWrapWidth() > 0 ? t.getWrapWidth() : (t.getWordWrap() ? t.getTextRect().width : 0.0f);
        return gui::layoutText(segments, wrap * s, gui::Root::getSingleton().getFonts());
    }
    // One reading of a text: its layout at a GUI scale (1 as shown) and what the finding says
    // about it ("" as shown).
    struct Reading {
        gui::TextLayout layout;
        float scale = 1;
        bool widened = false;
        std::string tag;
    };
    void checkFit(const gui::TextUser& t, const std::string& stage) {
        // Typed text follows the caret.
        if (dynamic_cast<const gui::TextBox*>(&t)) return;
        Reading shown{t.getTextLayout(), 1, false, ""};
        if (!fits(t, shown, stage) || !uncovered(t, shown, stage) || widest_.empty()) return;
        const std::vector<gui::TextSegment> wide = widest_.widen(t.getTextSegments());
        std::string wideText;
        for (const gui::TextSegment& seg : wide) wideText += seg.text;
        if (wideText != t.getText()) {
            Reading widened{layoutOf(t, wide, 1), 1, true, " with the widest values (\"" + shortText(wideText) + "\")"};
            if (!fits(t, widened, stage) || !uncovered(t, widened, stage)) return;
        }
        const float s = kLargestGuiScale;
        Reading large{layoutOf(t, inFontsOfScale(wide, s), s), s, true, " at GUI scale 2 with the widest values"};
        fits(t, large, stage);
    }
    // Whether the reading's text fits where it is drawn; a finding when not.
    bool fits(const gui::TextUser& t, const Reading& r, const std::string& stage) {
        const gui::TextLayout& layout = r.layout;
        const float s = r.scale;
        // A text that grows its widget to its lines is as tall as it needs (its containers
        // may still cut it).
        const bool grows = r.widened && t.getGrowsToText();
        // One line may be a little taller than its place: only the blank above and below
        // the letters is cut. More lines must all fit.
        const float lineSlack = layout.lines.size() > 1 ? 2.0f : std::max(2.0f, layout.height * 0.3f);
        const gui::Rect own = scaled(t.getTextRect(), s);
        // The place's extent from the text place's left edge: lo to hi across, its height down.
        auto cut = [&](float lo, float hi, float height, bool& across) {
            across = !inkFits(t, layout, own.width, lo, hi);
            return across || layout.height > height + lineSlack;
        };
        auto report = [&](bool across, const gui::Rect& place) {
            note(stage,
                 t.getName() + ": \"" + shortText(t) + "\" is " +
                     std::to_string(int(across ? layout.width : layout.height)) + " px " + (across ? "wide" : "high") +
                     " in a place of " + std::to_string(int(across ? place.width : place.height)) + r.tag,
                 t.getName() + (across ? " wide" : " high") + (r.widened ? std::to_string(r.scale) : ""));
        };
        // Drawn within its widget: the margins beside the text's place are drawn too, but a
        // drop-down's drop button is drawn over whatever of its caption runs past the place.
        // Cut by its own widget: only a list row can be scrolled to its end.
        const bool row = dynamic_cast<const gui::ListItem*>(&t) != nullptr;
        const float right = dynamic_cast<const gui::ComboBox*>(&t) ? own.width : t.getWidth() * s - own.x;
        bool across = false;
        if (cut(-own.x, right, grows ? 1e9f : own.height, across)) {
            if (!row || !scrolls(t, across, r.widened)) {
                report(across, own);
                return false;
            }
            return true;
        }
        // Cut by the containers that show it (a list clips its rows, a panel its labels); a
        // window resting half off the screen (a side panel that slides out) is not cut.
        const gui::Rect screen = scaled(t.getScreenRect(), s);
        gui::Rect area = screen;
        for (const gui::Widget* p = t.getParent(); p && p->getParent(); p = p->getParent()) {
            const gui::Rect ps = p->getScreenRect(), pc = p->getClientRect();
            area = area.intersect(scaled(gui::Rect(ps.x + pc.x, ps.y + pc.y, pc.width, pc.height), s));
        }
        // Scrolled out of its container's view: seen when scrolled back.
        if (area.empty()) return true;
        const float placeX = screen.x + own.x;
        const float height = std::min(grows ? 1e9f : own.height, area.bottom() - (screen.y + own.y));
        if (cut(area.x - placeX, area.right() - placeX, height, across) && !scrolls(t, across, r.widened)) {
            report(across, area);
            return false;
        }
        return true;
    }
    // The screen boxes of a reading's letters, placed as the painter places them.
    static std::vector<gui::Rect> inkBoxes(const gui::TextUser& t, const gui::TextLayout& layout) {
        std::vector<gui::Rect> boxes;
        gui::Fonts& fonts = gui::Root::getSingleton().getFonts();
        const gui::Rect place = t.getTextRect();
        const gui::Point at = t.getScreenPosition();
        float y = at.y + place.y;
        if (t.getVerticalTextAlignment() == gui::VerticalTextAlignment::Center) y += (place.height - layout.height) / 2;
        if (t.getVerticalTextAlignment() == gui::VerticalTextAlignment::Bottom) y += place.height - layout.height;
        y = std::floor(y);
        for (const gui::TextLine& line : layout.lines) {
            float x = at.x + place.x;
            if (t.getHorizontalTextAlignment() == gui::HorizontalTextAlignment::Center) x += (place.width - line.width) / 2;
            if (t.getHorizontalTextAlignment() == gui::HorizontalTextAlignment::Right) x += place.width - line.width;
            x = std::floor(x);
            const float baseline = std::floor(y + line.ascender);
            for (const gui::TextRun& run : line.runs) {
                float pen = std::floor(x + run.x);
                for (char32_t c : run.text) {
                    const gui::GlyphBitmap& g = fonts.getGlyph(run.font, c);
                    if (g.width > 0 && g.height > 0)
                        boxes.emplace_back(pen + g.left, baseline - g.top, static_cast<float>(g.width),
                                           static_cast<float>(g.height));
                    pen += g.advance;
                }
            }
            y += line.height;
        }
        return boxes;
    }
    // Where a widget's text is drawn, as seen through its containers.
    static gui::Rect seenArea(const gui::Widget& w) {
        gui::Rect area = w.getScreenRect();
        for (const gui::Widget* p = w.getParent(); p && p->getParent(); p = p->getParent()) {
            const gui::Rect ps = p->getScreenRect(), pc = p->getClientRect();
            area = area.intersect(gui::Rect(ps.x + pc.x, ps.y + pc.y, pc.width, pc.height));
        }
        return area;
    }
    // What a widget draws over what lies below it: a button's face, a picture, a field, a
    // filled panel; a text's letters; for a clear panel, what its children draw.
    static void drawnAreas(const gui::Widget& w, std::vector<std::pair<gui::Rect, const gui::Widget*>>& out) {
        if (!w.getVisible() || w.isOverlay()) return;
        const std::string& kind = w.getClass();
        const gui::Skin& skin = gui::getSkin(w.getSkinTypeName());
        const gui::Rect seen = seenArea(w);
        if (seen.empty()) return;
        if (kind == "Button") {
            const auto& b = static_cast<const gui::Button&>(w);
            if (skin.buttonTop.a > 0.5f || !b.getImageName().empty()) out.emplace_back(seen, &w);
            return;
        }
        if (kind == "Image") {
            if (!static_cast<const gui::Image&>(w).getImageName().empty()) out.emplace_back(seen, &w);
            return;
        }
        if (kind == "TextBox" || kind == "TextArea" || kind == "ComboBox" || kind == "List" || kind == "HScrollBar" ||
            kind == "VScrollBar") {
            out.emplace_back(seen, &w);
            return;
        }
        if (auto* text = dynamic_cast<const gui::TextUser*>(&w)) {
            if (kind == "Label" && skin.fillsLabels) {
                out.emplace_back(seen, &w);
                return;
            }
            for (const gui::Rect& box : inkBoxes(*text, text->getTextLayout()))
                if (!box.intersect(seen).empty()) out.emplace_back(box.intersect(seen), &w);
            return;
        }
        if ((kind == "Panel" || kind == "Window") && skin.frameTop.a > 0.5f) {
            out.emplace_back(seen, &w);
            return;
        }
        for (const gui::Widget* c : w.getChildren()) drawnAreas(*c, out);
    }
    // Whether the reading's letters are clear of every widget of its window drawn after it
    // (later in its parent's children, or later than one of its containers); a finding when not.
    bool uncovered(const gui::TextUser& t, const Reading& r, const std::string& stage) {
        if (dynamic_cast<const gui::ListItem*>(&t) || t.getParent() == nullptr) return true;
        const gui::Rect seen = seenArea(t);
        std::vector<gui::Rect> ink;
        for (const gui::Rect& box : inkBoxes(t, r.layout))
            if (!box.intersect(seen).empty()) ink.push_back(box.intersect(seen));
        if (ink.empty()) return true;
        std::vector<std::pair<gui::Rect, const gui::Widget*>> above;
        // Windows stand over one another and over the sheet by design: only what one window,
        // or the sheet's own layer, draws over its texts counts.
        for (const gui::Widget* node = &t; node->getParent() && !dynamic_cast<const gui::Window*>(node);
             node = node->getParent()) {
            const gui::Widget* parent = node->getParent();
            const bool sheetLayer = dynamic_cast<const gui::Sheet*>(parent) != nullptr;
            const std::vector<gui::Widget*> siblings = parent->getChildren();
            auto it = std::find(siblings.begin(), siblings.end(), node);
            // A part of its owner (a title bar) is drawn over the owner's children.
            if (it == siblings.end()) break;
            for (++it; it < siblings.end(); ++it)
                if (!(sheetLayer && dynamic_cast<const gui::Window*>(*it))) drawnAreas(**it, above);
        }
        // Letters over letters always clash. A widget laid over the whole text (a notice over
        // the buttons it stands for) hides it on purpose, and a line a few pixels thick (a
        // dragged box's edge) crosses it: what counts is a widget over some of its letters.
        std::map<const gui::Widget*, size_t> under;
        for (const auto& [area, widget] : above) {
            if (area.width <= 4 || area.height <= 4) continue;
            for (const gui::Rect& box : ink) {
                const gui::Rect both = box.intersect(area);
                if (both.width >= 2 && both.height >= 2) ++under[widget];
            }
        }
        for (const auto& [widget, letters] : under) {
            const std::string& kind = widget->getClass();
            const bool lettersOver = (kind == "Label" && !gui::getSkin(widget->getSkinTypeName()).fillsLabels) ||
                                     kind == "CheckBox" || kind == "RadioButton";
            if (letters > 0 && (lettersOver || letters < ink.size())) {
                note(stage, t.getName() + ": \"" + shortText(t) + "\" is covered by " + widget->getName() + r.tag,
                     t.getName() + " covered" + (r.widened ? " widened" : ""));
                return false;
            }
        }
        return true;
    }
    // Whether every line's letters, placed in the text's place as the painter places them,
    // lie between lo and hi (measured from the place's left edge): a line's advance past its
    // last letter may be cut, its ink may not.
    static bool inkFits(const gui::TextUser& t, const gui::TextLayout& layout, float width, float lo, float hi) {
        gui::Fonts& fonts = gui::Root::getSingleton().getFonts();
        for (const gui::TextLine& line : layout.lines) {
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
                note(stage, t.getName() + ": \"" + shortText(t) + "\" is hard to read on its background",
                     t.getName() + " faint");
                return;
            }
        }
    }
    static std::string shortText(std::string s) {
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s.size() > 40 ? s.substr(0, 37) + "..." : s;
    }
    static std::string shortText(const gui::TextUser& t) { return shortText(t.getText()); }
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
            // A picture tile (a button as tall as a part's picture) stands empty while its part
            // is still to be chosen; a button wholly past the sheet's edge (a closed side panel's)
            // is not seen, and is worded when it comes out.
            if (button && !part && text.empty() && button->getImageName().empty() && w->getWidth() > 30 &&
                w->getHeight() < 48 && w->getSkinTypeName().find("Image") == std::string::npos &&
                !w->getScreenRect().intersect(shown_).empty())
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
    // A finding once: by its key (a widget and the kind of finding) where the same widget
    // shows another text of the same fault at each stage.
    void note(const std::string& stage, const std::string& what, const std::string& key = std::string()) {
        if (noticed_.insert(key.empty() ? what : key).second) findings_.push_back(stage + ": " + what);
    }

    std::vector<std::string> findings_;
    std::set<std::string> noticed_;
    std::function<WidestValues()> widestSource_;
    WidestValues widest_;
    gui::Rect shown_;
};

}  // namespace scripted
