/*
 * Backs the studio tests with a recording services object, a body without a scene, and a fixture
 * that owns the game data's studio screen. The services answer from the English word file and note
 * what the studio asked for, which tests and the fixture's teardown then inspect. A test enters
 * the studio first, since clicking, running frames and checking tutorial pages all go through the
 * screen made there. Tutorial pages appear on the sheet only after a tutorial system has been
 * attached; until then the step requests are just recorded.
 */
#include "StudioFixture.h"

#include <rapidxml.hpp>

#include <fstream>
#include <sstream>

#include "app/GuiBrowserSheet.h"
#include "data/catalogue/CarMeshPart.h"
#include "core/UserFolders.h"
#include "core/WordFormat.h"
#include "gui/Root.h"
#include "gui/TextUser.h"
#include "os/Portability.h"
#include "tutorial/TutorialSystem.h"

namespace {

// The parser works in place on a writable, zero-terminated buffer, and its nodes point into it, so
// the words are copied out as strings before the buffer goes. An id listed twice keeps its last
// text.
std::map<int, std::string> readWords(const std::string& path) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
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

FakeStudioServices::FakeStudioServices(std::string user)
    : words(readWords(VT_STUDIO_WORDS)), sheets(std::string(VT_CONTENT_DIR) + "/media/GuiSheets/"), user_(std::move(user)) {}

std::string FakeStudioServices::getWord(int id) {
    // The counter starts at -1 and is set once: with three messages let through before the first
    // word, it stays 3 however many follow.
    if (pumpsAtFirstWord < 0) pumpsAtFirstWord = pumps;
    auto it = words.find(id);
    // An entry with empty text counts as missing too; the id is kept so that the teardown can fail
    // the test.
    if (it == words.end() || it->second.empty()) {
        missingWords.insert(id);
        return std::string();
    }
    return it->second;
}

void FakeStudioServices::showTutorialStep(int s, gui::Sheet* sheet) {
    shownSteps.push_back(s);
    if (tutorial && sheet) tutorial->showRnDStep(s, *sheet);
}

void FakeStudioServices::highlightTutorialStep(int s, gui::Sheet* sheet) {
    highlightedSteps.push_back(s);
    if (tutorial && sheet) tutorial->highlightRnDStep(s, *sheet);
}

void FakeStudioServices::createBrowserWindows(gui::Sheet* sheet) {
    BrowserWindowSizes sizes;
    sizes.reportWidth = 1024;
    sizes.reportHeight = 512;
    sizes.newsWidth = sizes.chatWidth = 512;
    sizes.newsHeight = sizes.chatHeight = 256;
    addBrowserWindows(*sheet, sizes);
}

void StudioFixture::SetUp() {
    DataFixture::SetUp();
    gui::Root::getSingleton().getFonts().loadCatalogue(std::string(VT_CONTENT_DIR) + "/media/fonts/Fonts.xml",
                                                       gui::Fonts::systemFontFolders());
    // The user folders as the start-up makes them.
    createUserFolders(user);
    fake = std::make_unique<FakeStudioServices>(user);
    fake->video.autoSaveGUI = false;
    guard = std::make_unique<gui::testing::SheetLookupGuard>();
}

// The screen goes before the things it was built on. The services hold only a plain pointer to the
// tutorial system, so that is cleared before its owner lets go.
void StudioFixture::TearDown() {
    screen.reset();
    fake->tutorial = nullptr;
    tutorial.reset();
    guard.reset();
    // The message is built only when the check fails, so the first element is not read from an
    // empty set.
    EXPECT_TRUE(fake->missingWords.empty()) << "word " << *fake->missingWords.begin() << " has no English text";
    DataFixture::TearDown();
}

// Stores the same row every time; the measured figures do not reach it.
int FakeBody::saveBody() {
    return gd_.addBuiltCarMesh(1, "body_test.mesh", "Body=CarBase_White1", 0, 0, 0, 1, 0, 0, 0, "", -1);
}

// The flag is overwritten either way, so a vehicle without stored parts also clears a body made
// earlier.
bool FakeBody::loadStoredBody(int carId) {
    made = !gd_.getCarMeshParts(gd_.getCarMeshID(carId)).empty();
    return made;
}

studio::StudioScreen& StudioFixture::enterStudio() {
    newGameData();
    // The function returns a reference, and the ASSERT macros need a void function, so a failure
    // here is recorded and the run goes on.
    EXPECT_TRUE(makeGame("Studio", 1960, 1));
    screen = std::make_unique<studio::StudioScreen>(*fake, *gd);
    EXPECT_TRUE(screen->enter());
    return *screen;
}

// Takes hidden widgets as well, as visibility is not checked. A missing name ends only this
// helper, not the calling test.
void StudioFixture::click(const std::string& name) {
    gui::Widget* widget = screen->sheet()->findWidget(name);
    ASSERT_NE(widget, nullptr) << name;
    widget->fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
}

void StudioFixture::addFinishedDesigns() {
    // Rated, so that an assisted vehicle can be built on them.
    gd->run("INSERT INTO EngineInfo (Company_ID, Name, Status, yearbuilt, finDate, width, length, overallRating, torque) "
            "VALUES (0, 'Six', 1, 1959, 0, 60, 90, 50, 100)",
            {});
    // The gearbox takes 300 of torque against the engine's 100.
    gd->run("INSERT INTO GearboxInfo (Company_ID, Name, Status, YearBuilt, Finish_Turns, OverallRating, MaxTorqueInput) "
            "VALUES (0, 'Box', 1, 1959, 0, 50, 300)",
            {});
    // The frame's 80 by 100 engine space holds the 60 by 90 engine above.
    gd->run("INSERT INTO ChassisInfo (Company_ID, Name, Status, YearBuilt, Finished_Turns, ChassisMaxEngineWidth, "
            "ChassisMaxEngineLength, Overall) VALUES (0, 'Frame', 1, 1959, 0, 80, 100, 50)",
            {});
}

void StudioFixture::runFrames(int n) {
    for (int i = 0; i < n; ++i) screen->update();
}

void StudioFixture::showTutorialPages() {
    tutorial = std::make_unique<TutorialSystem>([](const std::string&) { return true; });
    tutorial->setLocalization({fake->words.begin(), fake->words.end()}, "Sans", "Mono", 0, 1.0f);
    // Handed over last, once the words are set; the fixture keeps ownership.
    fake->tutorial = tutorial.get();
}

void StudioFixture::expectStudioPage(int step, int body, int bodyArg, const std::string& voice) {
    SCOPED_TRACE("step " + std::to_string(step));
    gui::Sheet& sheet = *screen->sheet();
    EXPECT_EQ(screen->tutorialStep(), step);
    ASSERT_FALSE(fake->voices.empty());
    EXPECT_EQ(fake->voices.back(), voice);
    EXPECT_TRUE(w("Window_TutorialNormal").getVisible());
    // With no argument word the page must show the body word as it is; otherwise the second word
    // is put into the body's pattern first.
    const std::string text = bodyArg ? formatPattern(fake->getWord(body), body, fake->getWord(bodyArg)) : fake->getWord(body);
    EXPECT_EQ(w<gui::TextUser>("Label_TutorialStuff_TutorialNormalText").getText(), text);
    for (const std::string& target : TutorialSystem::studioFrameTargets(step, sheet)) {
        gui::Widget* framed = sheet.findWidget(target, false);
        // A missing widget ends the check here, while a hidden one is noted and the remaining
        // targets are still looked at.
        ASSERT_NE(framed, nullptr) << target;
        EXPECT_TRUE(framed->isVisibleInTree()) << target << " is framed out of view";
    }
}
