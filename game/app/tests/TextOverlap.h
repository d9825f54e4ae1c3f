#pragma once
// Texts drawn over one another, as a player would see two captions on one spot: within each
// window or panel of a sheet, the letters of every visible text, placed line by line as the
// painter places them and cut by the containers that show them, against those of every
// other text. Each pair is kept once, with the stage it was first seen on.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "gui/Fonts.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

namespace scripted {

class TextOverlap {
public:
    void scan(gui::Sheet* sheet, const std::string& stage) {
        if (!sheet) return;
        for (gui::Widget* top : sheet->getChildren()) {
            std::vector<Ink> inks;
            collect(top, inks);
            for (std::size_t i = 0; i < inks.size(); ++i)
                for (std::size_t j = i + 1; j < inks.size(); ++j)
                    if (inks[i].owner != inks[j].owner && !inks[i].box.intersect(inks[j].box).empty())
                        note(stage, inks[i], inks[j]);
        }
    }
    const std::vector<std::string>& findings() const { return findings_; }

private:
    struct Ink {
        const gui::Widget* owner;
        std::string text;
        gui::Rect box;
    };

    // The visible texts of a widget, its pieces (a title bar, a button's caption) and children.
    void collect(gui::Widget* w, std::vector<Ink>& out) {
        if (!w->getVisible()) return;
        if (auto* t = dynamic_cast<gui::TextUser*>(w); t && !t->getText().empty()) addLines(*t, out);
        for (gui::Widget* piece : w->getComponents())
            if (!piece->isOverlay()) collect(piece, out);
        for (gui::Widget* child : w->getChildren()) collect(child, out);
    }
    // One box per line: from its first letter's ink to its last's, from the highest letter
    // top to the lowest letter bottom, cut to what its containers show.
    static void addLines(const gui::TextUser& t, std::vector<Ink>& out) {
        const gui::TextLayout& layout = t.getTextLayout();
        const gui::Rect screen = t.getScreenRect();
        gui::Rect area = t.getTextRect();
        area.x += screen.x;
        area.y += screen.y;
        gui::Rect shown = screen;
        for (const gui::Widget* p = t.getParent(); p && p->getParent(); p = p->getParent()) {
            const gui::Rect ps = p->getScreenRect(), pc = p->getClientRect();
            shown = shown.intersect(gui::Rect(ps.x + pc.x, ps.y + pc.y, pc.width, pc.height));
        }
        if (shown.empty()) return;
        gui::Fonts& fonts = gui::Root::getSingleton().getFonts();
        float y = area.y;
        if (t.getVerticalTextAlignment() == gui::VerticalTextAlignment::Center) y += (area.height - layout.height) / 2;
        if (t.getVerticalTextAlignment() == gui::VerticalTextAlignment::Bottom) y += area.height - layout.height;
        y = std::floor(y);
        for (const gui::TextLine& line : layout.lines) {
            float x = area.x;
            const gui::HorizontalTextAlignment across = t.getHorizontalTextAlignment();
            if (across == gui::HorizontalTextAlignment::Center) x += (area.width - line.width) / 2;
            if (across == gui::HorizontalTextAlignment::Right) x += area.width - line.width;
            x = std::floor(x);
            const float baseline = std::floor(y + line.ascender);
            float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
            for (const gui::TextRun& run : line.runs) {
                float pen = std::floor(x + run.x);
                for (char32_t c : run.text) {
                    const gui::GlyphBitmap& g = fonts.getGlyph(run.font, c);
                    if (g.width > 0 && g.height > 0) {
                        left = std::min(left, pen + g.left);
                        right = std::max(right, pen + g.left + g.width);
                        top = std::min(top, baseline - g.top);
                        bottom = std::max(bottom, baseline - g.top + g.height);
                    }
                    pen += g.advance;
                }
            }
            y += line.height;
            if (right <= left) continue;
            const gui::Rect box = gui::Rect(left, top, right - left, bottom - top).intersect(shown);
            if (!box.empty()) out.push_back({&t, t.getText(), box});
        }
    }
    static std::string shortText(const std::string& text) {
        std::string s = text;
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s.size() > 40 ? s.substr(0, 37) + "..." : s;
    }
    void note(const std::string& stage, const Ink& a, const Ink& b) {
        const std::string what = a.owner->getName() + " (\"" + shortText(a.text) + "\") and " + b.owner->getName() +
                                 " (\"" + shortText(b.text) + "\") are drawn over each other";
        if (noticed_.insert(what).second) findings_.push_back(stage + ": " + what);
    }

    std::vector<std::string> findings_;
    std::set<std::string> noticed_;
};

}  // namespace scripted
