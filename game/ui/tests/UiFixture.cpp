#include "UiFixture.h"

#include <rapidxml.hpp>

#include <fstream>
#include <sstream>

#include "gui/Root.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

namespace uitest {

std::unique_ptr<gui::Sheet> loadSheet(const std::string& name) {
    // The font catalogue is loaded in the initialiser of a static, so it happens once per process
    // and before the first sheet is read.
    static const bool fonts = gui::Root::getSingleton().getFonts().loadCatalogue(
                                  std::string(VT_CONTENT_DIR) + "/media/fonts/Fonts.xml",
                                  gui::Fonts::systemFontFolders()) > 0;
    (void)fonts;
    auto sheet = gui::Sheet::loadFromFile(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/" + name);
    sheet->setSize(1024, 768);
    return sheet;
}

const std::map<int, std::string>& englishWords() {
    static const std::map<int, std::string> words = [] {
        std::ifstream in(std::string(VT_CONTENT_DIR) + "/localization/English.xml");
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        std::vector<char> xml(text.begin(), text.end());
        // rapidxml parses in place and needs a writable, zero-terminated buffer, hence the copy
        // into a vector. Node values point into it, so each word is copied to a string before it
        // goes.
        xml.push_back('\0');
        rapidxml::xml_document<> doc;
        doc.parse<0>(xml.data());
        std::map<int, std::string> out;
        for (auto* w = doc.first_node("Localization")->first_node("word"); w; w = w->next_sibling("word"))
            out[std::atoi(w->first_attribute("id")->value())] = w->value();
        return out;
    }();
    return words;
}

std::string fixtureWord(int id) {
    std::string text = "\xC2\xAB" + std::to_string(id) + "\xC2\xBB";
    auto it = englishWords().find(id);
    // An id missing from the English catalogue still gets its bracketed number, only without a
    // placeholder.
    if (it != englishWords().end() && it->second.find("{0}") != std::string::npos) text += " {0}";
    return text;
}

std::string fixtureFont(int type, int size, bool withoutOffset) {
    return (type == 2 ? "M" : "N") + std::to_string(size) + (withoutOffset ? " fixed" : "");
}

// The callbacks capture this and read the fields when called, so the fixture must outlive the
// context and stay at the same address.
ui::TextContext FixtureServices::context() {
    ui::TextContext c;
    c.word = [this](int id) {
        asked.push_back(id);
        return words(id);
    };
    c.fontName = fixtureFont;
    c.versionText = [] { return std::string("7.1.2"); };
    c.modName = [] { return std::string("Default"); };
    c.fontSizeOffset = [this] { return fontSizeOffset; };
    c.customLayout = [this] { return customLayout; };
    // Monospace: a text is padded with blanks to n characters, a longer one is kept.
    c.padToWidth = [](const std::string& text, int n, const std::string&) {
        // The length test comes first, which keeps n - text.size() from wrapping below zero.
        return text.size() >= static_cast<std::size_t>(n) ? text : text + std::string(n - text.size(), ' ');
    };
    c.pumpWindowMessage = [this] { ++pumps; };
    c.currentYear = [this] { return currentYear; };
    c.powerUnit = [this] { return powerUnit; };
    return c;
}

namespace {
void collect(const gui::Widget& w, std::map<std::string, std::string>& out) {
    if (auto* t = dynamic_cast<const gui::TextUser*>(&w)) {
        std::string text = t->getText();
        // Unnamed widgets are keyed by class and text so that they still show up. Widgets sharing
        // a key leave one entry, the last visited.
        if (!text.empty()) out[w.getName().empty() ? "(unnamed " + w.getClass() + " '" + text + "')" : w.getName()] = text;
    }
    if (auto* win = dynamic_cast<const gui::Window*>(&w)) {
        std::string title = win->getTitleBarText();
        if (!title.empty()) out["title:" + w.getName()] = title;
    }
    for (const gui::Widget* child : w.getChildren()) collect(*child, out);
}
}  // namespace

std::map<std::string, std::string> shownTexts(const gui::Sheet& sheet) {
    std::map<std::string, std::string> out;
    collect(sheet, out);
    return out;
}

}  // namespace uitest
