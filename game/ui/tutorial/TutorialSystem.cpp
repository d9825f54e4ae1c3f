/*
 * Fills and places the tutorial window and lays coloured frames over the widgets a step points at.
 * The shared prologue first brings the sheet into a known state; the text methods then size and
 * fill the label, and the placing and raising methods put the windows where the player sees them.
 * The words, font names, size offset and scale stored by setLocalization feed the font choice and
 * label heights, so they have to be set before a text is. The sheet is passed in by the caller and
 * not kept.
 */
#include "tutorial/TutorialSystem.h"

#include "gui/Image.h"
#include "gui/Root.h"
#include "gui/Sheet.h"
#include "gui/TextUser.h"
#include "gui/Window.h"

namespace {

const char* const kWindow = "Window_TutorialNormal";
const char* const kTextPanel = "Panel_TutorialNormalText";
const char* const kTextLabel = "Label_TutorialStuff_TutorialNormalText";
const char* const kFramesWindow = "transparentTutorial";
const char* const kVoiceAndGo[] = {"Button_TutorialStuff_TutorialNormal_PlayAudio",
                                   "CheckBox_TutorialStuff_TutorialNormal_AutoPlayAudio",
                                   "Button_TutorialStuff_TutorialNormalGo",
                                   "Label_TutorialStuff_TutorialNormal_AutoPlayAudio"};
// The highlight pictures' line width, kept when they are stretched.
constexpr float kFrameLine = 6;
const char* const kFrames[] = {"Image_Tutorial_HighlightYellow", "Image_Tutorial_HighlightRed",
                               "Image_Tutorial_HighlightGreen", "Image_Tutorial_HighlightBlue"};

}  // namespace

TutorialSystem::TutorialSystem(std::function<bool(const std::string&)> fontExists)
    : fontExists_(std::move(fontExists)) {
    // The default reaches for the GUI root only when a font is looked up, so constructing the
    // object does not need the root yet.
    if (!fontExists_)
        fontExists_ = [](const std::string& name) { return gui::Root::getSingleton().getFonts().exists(name); };
}

TutorialSystem::~TutorialSystem() = default;

void TutorialSystem::setLocalization(std::unordered_map<int, std::string> words, std::string fontName,
                                     std::string monoFontName, int fontSizeOffset, float guiScale) {
    // Values are only stored here: a page already on show keeps its label height and font until
    // its text is set again.
    words_ = std::move(words);
    fontName_ = std::move(fontName);
    monoFontName_ = std::move(monoFontName);
    fontSizeOffset_ = fontSizeOffset;
    guiScale_ = guiScale;
}

// operator[] adds the missing id to the map, which is why this method cannot be const.
std::string TutorialSystem::getWord(int id) { return words_[id]; }

std::string TutorialSystem::getFontName(int size) const {
    // The offset is added before scaling and the cast drops the fraction: size 14 with offset 1 at
    // scale 1.25 is 18.75, so 18. The loop then tries 18 down to 10, and if none is known the
    // result ends in the unscaled 15.
    const int unscaled = size + fontSizeOffset_;
    const int scaled = static_cast<int>(static_cast<float>(unscaled) * guiScale_);
    for (int s = scaled; s >= scaled - 8; --s) {
        std::string name = fontName_ + "." + std::to_string(s);
        if (fontExists_(name)) return name;
    }
    return fontName_ + "." + std::to_string(unscaled);
}

void TutorialSystem::setTutorialText(const std::string& text, gui::Sheet& sheet) {
    auto* label = dynamic_cast<gui::TextUser*>(sheet.findWidget(kTextLabel));
    if (!label) return;
    // Bytes, not characters: a text with multi-byte letters gets a taller label.
    const float bytesScaled = static_cast<float>(text.size()) * guiScale_;
    // 16 units of height per 12 scaled bytes plus a fixed 80: 300 bytes at scale 1 give 300 / 12 *
    // 16 + 80 = 480.
    label->setHeight(static_cast<float>(static_cast<double>(bytesScaled) / 12.0 * 16.0 + 80.0));
    label->setText(text, getFontName(14), gui::ColourValue::White);
}

void TutorialSystem::placeBesideWindow(gui::Sheet& sheet, const std::string& windowName) {
    gui::Window* tutorial = sheet.getWindow(kWindow);
    gui::Window* window = sheet.getWindow(windowName);
    if (!tutorial || !window) return;
    const int w = static_cast<int>(window->getWidth());
    const int t = static_cast<int>(tutorial->getWidth());
    const float s = sheet.getWidth();
    // The 20 is the gap of 10 between the windows and another 10 at the right. Widths 400 and 300
    // on a sheet 1024 wide give n = 720, the window at x = 152 and the tutorial at 152 + 400 + 10
    // = 562.
    const int n = w + t + 20;
    if (s > static_cast<float>(n)) {
        // This window has to move first, because the tutorial's place is computed from its new x.
        // Its height on the sheet stays, and the tutorial takes the same y.
        window->setPosition((s - static_cast<float>(n)) * 0.5f, window->getPosition().y);
        tutorial->setPosition(static_cast<float>(w) + window->getPosition().x + 10, window->getPosition().y);
    } else {
        // Here the named window is left where it was, so the tutorial may cover it.
        tutorial->center();
    }
}

void TutorialSystem::prologue(gui::Sheet& sheet) {
    for (const char* name : kVoiceAndGo)
        if (gui::Widget* w = sheet.findWidget(name)) w->show();
    gui::Window* window = sheet.getWindow(kWindow);
    if (window) window->hide();
    if (gui::Window* frames = sheet.getWindow(kFramesWindow)) frames->hide();
    if (window)
        if (gui::Widget* panel = window->findWidget(kTextPanel)) panel->scrollPointIntoView({0, 0});
    // Steps show just the frames they lay, so one left over from the step before would otherwise
    // stay visible.
    for (const char* frame : kFrames)
        if (gui::Widget* w = sheet.findWidget(frame)) w->hide();
}

void TutorialSystem::setTitle(gui::Sheet& sheet, const std::string& title) {
    if (gui::Window* window = sheet.getWindow(kWindow)) window->setTitleBarText(title, getFontName(14), gui::ColourValue::White);
}

void TutorialSystem::setSizedText(gui::Sheet& sheet, const std::string& text, float divisor, int fontSize) {
    auto* label = dynamic_cast<gui::TextUser*>(sheet.findWidget(kTextLabel));
    if (!label) return;
    // 15 units per divisor bytes after scaling, plus 30: 240 bytes at scale 1 with divisor 12 give
    // 330. The divisor must not be zero.
    label->setHeight(static_cast<float>(text.size()) * guiScale_ / divisor * 15.0f + 30.0f);
    label->setText(text, getFontName(fontSize), gui::ColourValue::White);
}

void TutorialSystem::highlight(gui::Sheet& sheet, const char* frameName, const char* targetName) {
    gui::Widget* frame = sheet.findWidget(frameName);
    gui::Widget* target = sheet.findWidget(targetName);
    if (!frame || !target) return;
    frame->show();
    // The frame sits in its own window: place it so its screen position is the target's.
    const gui::Point at = target->getScreenPosition(), now = frame->getScreenPosition(), rel = frame->getPosition();
    // Adding the screen distance to the relative position cancels the parent's own offset: a frame
    // at 10 in its parent and 110 on screen, with a target at 300, moves to 10 + 300 - 110 = 200.
    frame->setPosition(rel.x + at.x - now.x, rel.y + at.y - now.y);
    frame->setSize(target->getSize());
}

void TutorialSystem::showFramesWindow(gui::Sheet& sheet) {
    if (gui::Window* frames = sheet.getWindow(kFramesWindow)) {
        // The frames lie over the windows they point at, which still take the pointer, and
        // keep their line width over any widget; a player's layout saved before the sheets
        // said so gets it here.
        frames->setPointerPasses(true);
        // Only a border of 0 is replaced, so a width the sheet itself sets is kept and repeated
        // calls change nothing.
        for (const char* frame : kFrames)
            if (auto* image = dynamic_cast<gui::Image*>(frames->findWidget(frame)); image && image->getImageBorder() == 0)
                image->setImageBorder(kFrameLine);
        frames->bringToFront();
        frames->show();
    }
}

void TutorialSystem::showTutorialWindow(gui::Sheet& sheet, bool centre) {
    if (gui::Window* window = sheet.getWindow(kWindow)) {
        window->show();
        if (centre) window->center();
        // Whichever window is raised last lies on top, so the order of this call and
        // showFramesWindow decides whether the frames cover the tutorial window.
        window->bringToFront();
    }
}
