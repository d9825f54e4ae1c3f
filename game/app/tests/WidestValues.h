#pragma once
// The widest value a label can show, put in its place for the text scan: the label keeps the
// font and colour the screen gave its own value, so the scan measures what a player could see.
#include <string>
#include <utility>
#include <vector>

#include "gui/Sheet.h"
#include "gui/TextUser.h"

namespace scripted {

// False when the sheet has no such text widget.
inline bool showWidest(gui::Sheet* sheet, const std::string& name, const std::string& widest) {
    auto* t = sheet ? dynamic_cast<gui::TextUser*>(sheet->findWidget(name, false)) : nullptr;
    if (!t) return false;
    const std::vector<gui::TextSegment>& now = t->getTextSegments();
    if (now.empty())
        t->setText(widest);
    else
        t->setText(widest, now.front().font, now.front().colour);
    return true;
}

inline bool showWidest(gui::Sheet* sheet, const std::vector<std::pair<std::string, std::string>>& values) {
    bool all = true;
    for (const auto& [name, widest] : values) all = showWidest(sheet, name, widest) && all;
    return all;
}

}  // namespace scripted
