#pragma once
// The shipped sheets of the main menu and the new-game screen, the English words of
// the catalogue, and a fixture language in which every word reads "«id»" (patterns keep
// their "{0}"), so a test can tell which texts came from the words.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/Sheet.h"
#include "localization/ScreenTexts.h"

namespace uitest {

std::unique_ptr<gui::Sheet> loadSheet(const std::string& name);
// The English catalogue as generated into the language file.
const std::map<int, std::string>& englishWords();
// The fixture language's word for an id.
std::string fixtureWord(int id);
// Font names the tests can read: "N12", "N14", "N12 fixed", "M12".
std::string fixtureFont(int type, int size, bool withoutOffset);

// A walk's services over a word function; records the ids asked for.
struct FixtureServices {
    std::function<std::string(int)> words = fixtureWord;
    int fontSizeOffset = 0;
    bool customLayout = false;
    int currentYear = 1934;
    std::string powerUnit = "hp";
    std::vector<int> asked;
    ui::TextContext context();
    int pumps = 0;
};

// Every text a sheet shows: widget name -> text, window titles as "title:<window>".
std::map<std::string, std::string> shownTexts(const gui::Sheet& sheet);

}  // namespace uitest
