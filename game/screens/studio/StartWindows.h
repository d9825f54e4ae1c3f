#pragma once
// The advanced start windows of chassis, engine and gearbox designs: the picker's
// Advance button fills a window with what the company may use this year, the player
// picks every sub-component from picture lists or combo boxes (each pick shows its
// description and a rating panel that places it within its component table), and OK
// hands the name and the picked rows to the component's designer.
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "gui/Colour.h"
#include "gui/Sheet.h"
#include "screens/studio/DesignerHandOff.h"
#include "screens/studio/StudioScreen.h"

class GameData;
class StudioServices;

namespace studio {

// The light red of weak points in the rating panels.
extern const gui::ColourValue kConsColour;

// One star row of a rating panel: the star image's suffix, the texts shown above 0.75
// (pros) and below 0.25 (cons, 0 for none), and the vehicle-type rating columns asked
// for a recommendation with each.
struct RatingRow {
    const char* image;
    int pros;
    int cons;
    std::vector<const char*> typesOnPros;
    std::vector<const char*> typesOnCons;
};

// The lines a rating panel shows for a set of ratings: pros and cons texts in row order
// (true for a strength) and the vehicle-type columns to ask, in the order asked.
struct RatingLines {
    std::vector<std::pair<int, bool>> lines;
    std::vector<const char*> columns;
};
// Strict thresholds: 0.75 and 0.25 themselves add nothing.
RatingLines ratingLines(const std::vector<RatingRow>& rows, const std::vector<float>& ratings);

// Fills the rating panel whose widgets are named "Label_" + prefix + "_Info_Ratings",
// "..._YearVAL" (year -1: none), "Image_" + prefix + "_Info_" + row + "Rating" and the
// lists "List_" + prefix + "_Info_Pros" and "..._RecommendedText": the heading with the
// component's name, the stars, the pros and cons lines (fixedLines: size 12 whatever the
// player's font offset) and the vehicle types of the asked columns for currentYear.
void fillRatingPanel(StudioServices& s, GameData& data, gui::Sheet& sheet, int currentYear, const std::string& prefix,
                     const std::string& name, const std::vector<RatingRow>& rows, const std::vector<float>& ratings,
                     int year, float lineHeight, bool fixedLines);
// Fills a list with pros (green) and cons (light red) lines of words, each row height
// high, its text broken at wrapWidth or, where the list is narrower, within the width
// the list shows beside its vertical bar (its width less kRatingLineMargin).
void fillRatingLines(StudioServices& s, gui::Sheet& sheet, const std::string& list,
                     const std::vector<std::pair<int, bool>>& lines, float height, bool fixedFont, float wrapWidth);
// The vertical bar (16) and a row's text margins (2 each side) beside a rating line.
constexpr float kRatingLineMargin = 20;
// A sub-component's ratings against its table, in the order of its panel's rows, and
// its year. Chassis kind 0 frame, 1 drivetrain, 2 and 3 suspension; engine kind 0
// layout, 1 cylinders, 2 fuel (also its popularity), 3 valves (year -1), 4 induction.
std::vector<float> chassisComponentRatings(GameData& data, int kind, const std::string& name, int& year);
std::vector<float> engineComponentRatings(GameData& data, int kind, const std::string& name, int& year,
                                          float& popularity);
std::vector<float> gearboxTypeRatings(GameData& data, const std::string& type, int& year);

class StartWindows {
public:
    using Notice = std::function<void(int titleId, const std::string& text)>;
    StartWindows(StudioServices& services, GameData& data, gui::Sheet& sheet, const StudioSnapshot& snapshot,
                 ComponentDesigners* const& designers, std::function<bool()> customLayout, Notice notice);

    // Sets the windows' fixed texts and binds their handlers (once per sheet).
    void bind();
    // The advanced chassis tutorial's step moved on by a choice (from, to), given by the studio.
    std::function<void(int from, int to)> moveTutorialOn;
    // Sets up a window group's texts and handlers once, given by the studio.
    std::function<void(unsigned group)> initWindowGroup;
    // Offers the advanced chassis tutorial once the chassis start window shows, given by the studio.
    std::function<void()> offerChassisTutorial;

    // The pickers' Advance buttons, once the studio has let them through: the start
    // window is reset, filled and shown.
    void openChassisStart();
    void openEngineStart();
    void openGearboxStart();

    // One handler per window, told apart by the name of the widget that fired.
    void onChassisStartEvent(const std::string& widget);
    void onChassisStartOK();
    void onEngineStartEvent(const std::string& widget);
    void onEngineStartOK();
    void onGearboxStartEvent(const std::string& widget);
    void onGearboxStartOK();

    // Rating panels: chassis kind 0 frame .. 3 rear suspension; engine kind 0 layout,
    // 1 cylinders, 2 fuel, 3 valves, 4 induction.
    void showChassisComponentRatings(int kind, const std::string& name);
    void showEngineComponentRatings(int kind, const std::string& name);
    void showGearboxTypeRatings(const std::string& type);
    // A start window's switch button: its placeholder picture shows and its picture
    // selectors hide (the start combos remain) or show again.
    void toggleStartSelectors(const std::string& button);

private:
    struct Selector;
    void fillChoices(const std::list<std::string>& names, int table, const std::vector<std::string>& combos,
                     const std::vector<std::string>& lists, const std::vector<std::string>& lockCombos = {});
    void fillPictureList(const std::string& list, const std::vector<std::string>& names, int table);
    void showAbout(const std::string& label, const std::string& panel, const std::string& text);
    std::string picture(const std::string& name, int table, std::string* about = nullptr);
    void setButtonPicture(const std::string& button, const std::string& pictureName);
    void setPrompt(const std::string& combo, int word);
    void applyTexts();
    // False when the list has no row chosen (nothing done).
    bool chassisListPick(int kind);
    void chassisSelectorButton(int kind);
    void engineSelectorButton(int kind);
    void engineListPick(int kind);
    void engineLayoutPicked();
    void gearboxTypePicked();
    void gearboxAddonClicked(const std::string& box);
    void refuse(int kindWord);
    void handOver(const std::string& window, const std::function<void(ComponentDesigners&)>& start,
                  const std::string& what);

    StudioServices& s_;
    GameData& data_;
    gui::Sheet& sheet_;
    const StudioSnapshot& snapshot_;
    ComponentDesigners* const& designers_;
    std::function<bool()> customLayout_;
    Notice notice_;
};

// Appends every widget the start windows look up to the studio's list.
void appendStartWindowWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
