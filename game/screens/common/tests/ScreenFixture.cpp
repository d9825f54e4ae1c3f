#include "screens/common/tests/ScreenFixture.h"

#include <rapidxml.hpp>

#include <fstream>
#include <sstream>

#include "app/GuiBrowserSheet.h"
#include "gui/Button.h"
#include "gui/Root.h"
#include "os/Portability.h"

namespace {

std::map<int, std::string> readWords(const std::string& path) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // rapidxml parses in place and needs a writable, zero-terminated buffer; its nodes point into
    // it, so the texts are copied out before it goes. The file must have a Localization root.
    std::vector<char> xml(text.begin(), text.end());
    xml.push_back('\0');
    rapidxml::xml_document<> doc;
    doc.parse<0>(xml.data());
    std::map<int, std::string> words;
    for (auto* w = doc.first_node("Localization")->first_node("word"); w; w = w->next_sibling("word"))
        words[std::atoi(w->first_attribute("id")->value())] = w->value();
    return words;
}

}  // namespace

FakeScreenServices::FakeScreenServices(FolderServices& game, std::string user)
    : words(readWords(VT_MENU_WORDS)), game_(game), user_(std::move(user)) {
    // The tutorial gets a copy of the words, so changing words later does not reach it.
    tutorial.setLocalization(std::unordered_map<int, std::string>(words.begin(), words.end()), "Sans", "Mono", 0, 1);
    languageList["English"] = {"English", "English", "100", ""};
    languageList["Deutsch"] = {"Deutsch", "German", "72", ""};
}

// An unknown id gives an empty text and is noted, so the test runs on until TearDown reports it.
std::string FakeScreenServices::getWord(int id) {
    auto it = words.find(id);
    if (it == words.end()) {
        missingWords.insert(id);
        return std::string();
    }
    return it->second;
}

// Type 2, size 12 without the offset gives "Mono.12 fixed".
std::string FakeScreenServices::getFontName(int type, int size, bool withoutOffset) {
    fontsAsked.emplace_back(size, withoutOffset);
    return (type == 2 ? "Mono." : "Sans.") + std::to_string(size) + (withoutOffset ? " fixed" : "");
}

bool FakeScreenServices::getoptions(VideoOptions& o, int& error) {
    o = VideoOptions{"32", "2", "", "No", "Yes", "1280 x 720 @ 32-bit colour", language};
    error = 0;
    return true;
}

// Searched from the newest load back: after (1, a), (2, b), (1, c), browser 1 gives c. One never
// loaded gives an empty address.
std::string FakeScreenServices::getURL(int b) {
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it)
        if (it->first == b) return it->second;
    return std::string();
}

void FakeScreenServices::createBrowserWindows(gui::Sheet* sheet) {
    BrowserWindowSizes sizes;
    sizes.reportWidth = 1024;
    sizes.reportHeight = 512;
    sizes.newsWidth = sizes.chatWidth = 512;
    sizes.newsHeight = sizes.chatHeight = 256;
    addBrowserWindows(*sheet, sizes);
}

std::string FakeScreenServices::sheetFolder() { return std::string(VT_CONTENT_DIR) + "/media/GuiSheets/"; }

void ScreenFixture::SetUp() {
    DataFixture::SetUp();
    gui::Root::getSingleton().getFonts().loadCatalogue(std::string(VT_CONTENT_DIR) + "/media/fonts/Fonts.xml",
                                                       gui::Fonts::systemFontFolders());
    fake = std::make_unique<FakeScreenServices>(*services, user);
    os::createFolders(user + "Settings");
    os::createFolders(user + "SavedCars");
    guard = std::make_unique<gui::testing::SheetLookupGuard>();
}

void ScreenFixture::TearDown() {
    guard.reset();
    // The message is built only when the check fails, so begin() is not read from an empty set; it
    // names the lowest id alone.
    EXPECT_TRUE(fake->missingWords.empty()) << "word " << *fake->missingWords.begin() << " has no English text";
    DataFixture::TearDown();
}
