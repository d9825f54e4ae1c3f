#pragma once
// For text tests: the word each widget must show, held as the test's own data so that a
// screen showing another id fails.
//
//   const gui::testing::WordRow rows[] = {{"Label_Price", 17, ": ", false}, ...};
//   gui::testing::expectWordedWidgets(*sheet, rows, [&](int id) { return words.get(id); });
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

namespace gui::testing {

// A widget (a window when `title` is set), its word and the literal that follows the word.
struct WordRow {
    const char* widget;
    int word;
    const char* literal;
    bool title;
};

// Each row's widget, or the title bar of a title row's window, shows wordOf(word) + literal.
template <std::size_t N, class WordOf>
void expectWordedWidgets(const Sheet& sheet, const WordRow (&rows)[N], WordOf wordOf) {
    for (const WordRow& r : rows) {
        SCOPED_TRACE(r.widget);
        const std::string expected = wordOf(r.word) + r.literal;
        if (r.title) {
            const Window* window = sheet.getWindow(r.widget, false);
            EXPECT_NE(window, nullptr);
            if (window) { EXPECT_EQ(window->getTitleBarText(), expected); }
            continue;
        }
        auto* text = dynamic_cast<const TextUser*>(sheet.findWidget(r.widget, false));
        EXPECT_NE(text, nullptr);
        if (text) { EXPECT_EQ(text->getText(), expected); }
    }
}

}  // namespace gui::testing
