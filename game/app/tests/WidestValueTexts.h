#pragma once
// The widest values a text can show, for the window tests' reading of every screen
// (ScreenScan): a text is read again with each value it holds at its widest, where the
// fixture's own values (a short city, a young company) would fit where a player's may not.
//   - names: a city, a country, a city with its country or a company (a marque is a company)
//     named in the text stands for the widest name of its kind the game can show, measured
//     in the text's font; the game draws a city with its country in smaller fonts past 22
//     and 32 letters, so such a pair stands for the widest pair of as many letters as its own
//     (up to 22, 23 to 32, more); a name padded to a column's width takes its room from
//     the padding;
//   - money: a figure grows a hundredfold, the figures of a company grown for decades and
//     of a later year's prices (a figure of 0 stands for a loss in the tens of millions);
//   - dates: a month number grows to 12, a month's name to the widest month, a count of
//     months to two digits.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "gui/Fonts.h"
#include "gui/Root.h"
#include "gui/TextLayout.h"
#include "gui/Utf8.h"

namespace scripted {

class WidestValues {
public:
    // A city named with its country ("London, United Kingdom") stands for the widest such
    // pair, not for the widest city beside the widest country.
    enum Kind { City, Country, CityAndCountry, Company, MonthName, kKinds };

    // A name of a kind: found in texts when shown (a name the game shows now), and always a
    // candidate for the widest of its kind.
    void addName(Kind kind, const std::string& name, bool shown = true) {
        if (name.size() < 3) return;
        auto& all = candidates_[kind];
        if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
        if (shown) shownNames_.push_back({name, kind});
        sorted_ = false;
        widest_.clear();
    }
    // The words after a count of months ("7 months").
    void setMonthsWord(const std::string& word) { monthsWord_ = word; }

    bool empty() const { return shownNames_.empty() && monthsWord_.empty(); }

    // The text of each segment with its values at their widest, in the segment's font.
    std::vector<gui::TextSegment> widen(const std::vector<gui::TextSegment>& segments) const {
        std::vector<gui::TextSegment> out = segments;
        for (gui::TextSegment& s : out) s.text = widen(s.text, s.font);
        return out;
    }
    std::string widen(const std::string& text, const std::string& font) const {
        return widenDates(widenMoney(widenNames(text, font)));
    }

private:
    struct Shown {
        std::string name;
        Kind kind;
    };
    static bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80); }

    // The band of letters a city with its country is drawn in one font for.
    static int letterBand(Kind kind, const std::string& name) {
        if (kind != CityAndCountry) return 0;
        const size_t letters = gui::decodeUtf8(name).size();
        return letters <= 22 ? 0 : letters <= 32 ? 1 : 2;
    }
    const std::string& widestOf(Kind kind, const std::string& font, const std::string& shown) const {
        const int band = letterBand(kind, shown);
        const std::string key = std::to_string(kind) + "|" + std::to_string(band) + "|" + font;
        auto it = widest_.find(key);
        if (it != widest_.end()) return it->second;
        gui::Fonts& fonts = gui::Root::getSingleton().getFonts();
        std::string best;
        float bestWidth = -1;
        for (const std::string& name : candidates_[kind]) {
            if (letterBand(kind, name) != band) continue;
            const float w = fonts.exists(font) ? fonts.getTextWidth(name, font) : static_cast<float>(name.size());
            if (w > bestWidth) best = name, bestWidth = w;
        }
        return widest_[key] = best;
    }

    std::string widenNames(const std::string& text, const std::string& font) const {
        if (!sorted_) {
            // The longest first: a company named after its city stays the company.
            std::stable_sort(shownNames_.begin(), shownNames_.end(),
                             [](const Shown& a, const Shown& b) { return a.name.size() > b.name.size(); });
            byFirst_.clear();
            for (size_t k = 0; k < shownNames_.size(); ++k) byFirst_[shownNames_[k].name[0]].push_back(k);
            sorted_ = true;
        }
        std::string out;
        for (size_t i = 0; i < text.size();) {
            const Shown* hit = nullptr;
            auto starting = byFirst_.find(text[i]);
            if (starting != byFirst_.end() && (i == 0 || !wordChar(text[i - 1])))
                for (size_t k : starting->second) {
                    const Shown& s = shownNames_[k];
                    if (text.compare(i, s.name.size(), s.name) == 0 &&
                        (i + s.name.size() == text.size() || !wordChar(text[i + s.name.size()]))) {
                        hit = &s;
                        break;
                    }
                }
            if (hit) {
                const std::string& wide = widestOf(hit->kind, font, hit->name);
                out += wide;
                i += hit->name.size();
                i += paddingTaken(text, i, hit->name, wide, font);
            } else {
                out += text[i++];
            }
        }
        return out;
    }

    // A name padded to a column's width (two blanks or more after it) is padded less when
    // wider: the blanks it takes, leaving one, from those after text[at].
    static size_t paddingTaken(const std::string& text, size_t at, const std::string& name, const std::string& wide,
                               const std::string& font) {
        size_t blanks = 0;
        while (at + blanks < text.size() && text[at + blanks] == ' ') ++blanks;
        if (blanks < 2) return 0;
        gui::Fonts& fonts = gui::Root::getSingleton().getFonts();
        const bool measured = fonts.exists(font);
        const float blank = measured ? fonts.getTextWidth(" ", font) : 1.0f;
        const float more = measured ? fonts.getTextWidth(wide, font) - fonts.getTextWidth(name, font)
                                    : static_cast<float>(wide.size()) - static_cast<float>(name.size());
        if (more <= 0 || blank <= 0) return 0;
        return std::min(blanks - 1, static_cast<size_t>(std::ceil(more / blank)));
    }

    static std::string grouped(const std::string& digits) {
        std::string out;
        for (size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
            out += digits[i];
        }
        return out;
    }
    // "$1,234", "$-1,234", "-$1,234", "$12.50", "$1234".
    static std::string widenMoney(const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size();) {
            if (text[i] != '$') {
                out += text[i++];
                continue;
            }
            size_t j = i + 1;
            const bool minus = j < text.size() && text[j] == '-';
            if (minus) ++j;
            std::string digits;
            bool commas = false;
            while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) ||
                                       (text[j] == ',' && j + 1 < text.size() &&
                                        std::isdigit(static_cast<unsigned char>(text[j + 1])) && !digits.empty()))) {
                if (text[j] == ',') commas = true;
                else digits += text[j];
                ++j;
            }
            if (digits.empty()) {
                out += text[i++];
                continue;
            }
            const bool zero = digits.find_first_not_of('0') == std::string::npos;
            std::string wide = zero ? "99999999" : digits + "00";
            out += '$';
            if (minus || zero) out += '-';
            out += commas || digits.size() <= 3 ? grouped(wide) : wide;
            i = j;
        }
        return out;
    }

    std::string widenDates(const std::string& text) const {
        std::string out;
        auto digit = [&](size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
        for (size_t i = 0; i < text.size();) {
            // A month number before "/" and a year of four digits.
            if (digit(i) && (i == 0 || (!digit(i - 1) && text[i - 1] != '/' && text[i - 1] != '.'))) {
                size_t j = i;
                while (digit(j)) ++j;
                const std::string number = text.substr(i, j - i);
                const bool date = number.size() <= 2 && j + 5 <= text.size() && text[j] == '/' && digit(j + 1) &&
                                  digit(j + 2) && digit(j + 3) && digit(j + 4) && !digit(j + 5);
                const bool months = !monthsWord_.empty() && number.size() == 1 &&
                                    text.compare(j, monthsWord_.size(), monthsWord_) == 0;
                if (date) {
                    out += "12";
                } else if (months) {
                    out += "11";
                } else {
                    out += number;
                }
                i = j;
                continue;
            }
            out += text[i++];
        }
        return out;
    }

    std::array<std::vector<std::string>, kKinds> candidates_;
    mutable std::vector<Shown> shownNames_;
    mutable bool sorted_ = false;
    mutable std::map<char, std::vector<size_t>> byFirst_;  // shown names by their first letter
    mutable std::map<std::string, std::string> widest_;
    std::string monthsWord_;
};

}  // namespace scripted
