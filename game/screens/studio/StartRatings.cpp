// The start windows' rating panels: where a sub-component stands in its component
// table as star pictures, its strong and weak points, and the vehicle types it suits.
#include <algorithm>

#include "app/GuiTextFitting.h"
#include "core/WordFormat.h"
#include "data/core/GameData.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StartWindowTables.h"
#include "screens/studio/StartWindows.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

const gui::ColourValue kConsColour(1.0f, 0.7f, 0.7f, 1.0f);

RatingLines ratingLines(const std::vector<RatingRow>& rows, const std::vector<float>& ratings) {
    RatingLines out;
    for (size_t i = 0; i < rows.size() && i < ratings.size(); ++i) {
        const RatingRow& row = rows[i];
        if (ratings[i] > 0.75f) {
            out.lines.emplace_back(row.pros, true);
            out.columns.insert(out.columns.end(), row.typesOnPros.begin(), row.typesOnPros.end());
        } else if (ratings[i] < 0.25f) {
            if (row.cons) out.lines.emplace_back(row.cons, false);
            out.columns.insert(out.columns.end(), row.typesOnCons.begin(), row.typesOnCons.end());
        }
    }
    return out;
}

void fillRatingLines(StudioServices& s, gui::Sheet& sheet, const std::string& list,
               const std::vector<std::pair<int, bool>>& lines, float height, bool fixedFont, float wrapWidth) {
    gui::List& l = need<gui::List>(sheet, list);
    l.clearItems();
    const std::string font = s.getFontName(1, 12, fixedFont);
    // A row is as wide as its unbroken text, and the list has no horizontal bar to reach
    // what lies past its edge: the lines break within what the list shows beside its
    // vertical bar, however wide they were asked to be.
    const float shown = l.getWidth() - kRatingLineMargin;
    for (const auto& [word, strength] : lines) {
        gui::ListTextItem* item =
            l.createTextItem(s.getWord(word), font, strength ? gui::ColourValue::Green : kConsColour, height);
        item->setWordWrap(true);
        item->setWrapWidth(std::min(wrapWidth, shown));
        item->setVerticalTextAlignment(gui::VerticalTextAlignment::Top);
    }
}

namespace {

void fillRecommended(StudioServices& s, gui::Sheet& sheet, const std::string& list,
                     const std::list<std::string>& types) {
    gui::List& l = need<gui::List>(sheet, list);
    l.clearItems();
    const std::string font = s.getFontName(1, 12);
    s.pumpWindowMessage();
    const float scale = s.guiScale();
    for (const std::string& type : types) {
        gui::ListTextItem* item =
            l.createTextItem({gui::TextSegment(font, gui::ColourValue::White, type)}, gui::Size(130 * scale, 20 * scale));
        item->setWrapWidth(130 * scale);
    }
    s.pumpWindowMessage();
    updateListHorizontalScroll(&l);
    setScrollButtonSize(l.getVScrollBar(), 7, static_cast<float>(types.size()));
}

}  // namespace

void fillRatingPanel(StudioServices& s, GameData& data, gui::Sheet& sheet, int currentYear, const std::string& prefix,
                     const std::string& name, const std::vector<RatingRow>& rows, const std::vector<float>& ratings,
                     int year, float lineHeight, bool fixedLines) {
    const std::string info = prefix + "_Info_";
    gui::Widget& header = need(sheet, "Label_" + info + "Ratings");
    setText(s, header, formatPattern(s.getWord(12984), 12984, name));
    s.fitTextToWidget(&header);
    if (year >= 0) setText(s, need(sheet, "Label_" + info + "YearVAL"), std::to_string(year));
    for (size_t i = 0; i < rows.size() && i < ratings.size(); ++i)
        setRatingStars(sheet, "Image_" + info + rows[i].image + "Rating", ratings[i]);
    RatingLines lines = ratingLines(rows, ratings);
    // The rows grow with the GUI scale, as the fonts of their lines do.
    fillRatingLines(s, sheet, "List_" + info + "Pros", lines.lines, lineHeight * s.guiScale(), fixedLines,
                    180 * s.guiScale());
    std::list<std::string> types;
    for (const char* column : lines.columns) data.vehicleRecommendation(column, currentYear, types);
    fillRecommended(s, sheet, "List_" + info + "RecommendedText", types);
}

std::vector<float> chassisComponentRatings(GameData& data, int kind, const std::string& name, int& year) {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
    year = 0;
    if (kind == 0) {
        // strength, safety, durability, weight, design, manufacturing, cost, performance
        data.chassisFrameDataMaxMin(name, a, b, c, d, e, f, g, h, year);
        return {a, h, b, c, d, e, f, g};
    }
    if (kind == 1) {
        // handling, driveability, durability, weight, performance, manufacturing, design, cost
        data.fillChassisDrivetrainDataMaxMin(name, a, b, c, d, e, f, g, h, year);
        return {a, b, e, c, d, f, g, h};
    }
    // handling, braking, comfort, performance, durability, manufacturing, design, cost
    data.fillChassisSuspensionDataMaxMin(name, a, b, c, d, e, f, g, h, year);
    return {a, b, c, d, e, g, f, h};
}

std::vector<float> engineComponentRatings(GameData& data, int kind, const std::string& name, int& year,
                                          float& popularity) {
    float a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0, i = 0;
    year = 0;
    popularity = 0;
    switch (kind) {
    case 0:  // cost, design, manufacturing, reliability, weight, width, length, smoothness
        data.fillEngineLayoutDataMaxMin(name, a, b, c, d, e, f, g, h, year);
        return {a, b, c, e, f, d, g, h};
    case 1:  // cost, design, manufacturing, power, fuel, reliability, weight, smoothness
        data.fillEngineCylDataMaxMin(name, a, b, c, d, e, f, g, h, year);
        return {a, b, c, d, e, f, g, h};
    case 2:  // cost, design, manufacturing, power, fuel, reliability, weight, smoothness
        data.fillEngineFuelDataMaxMin(name, a, b, c, d, e, f, g, h, year, popularity);
        return {h, f, d, e, g, b, c, a};
    case 3:  // cost, design, manufacturing, fuel, reliability, weight, revs, smoothness, size
        data.fillEngineValveDataMaxMin(name, a, b, c, d, e, f, g, h, i);
        year = -1;
        return {a, b, c, d, e, f, g, h, i};
    default:  // cost, design, manufacturing, power, fuel, reliability, weight
        data.fillEngineInduDataMaxMin(name, a, b, c, d, e, f, g, year);
        return {g, f, e, d, c, b, a};
    }
}

std::vector<float> gearboxTypeRatings(GameData& data, const std::string& type, int& year) {
    float weight = 0, complexity = 0, smoothness = 0, comfort = 0, fuel = 0, performance = 0, cost = 0;
    year = 0;
    data.fillGearboxDataMaxMin(type, weight, complexity, smoothness, comfort, fuel, performance, cost, year);
    // Complexity shows twice: as manufacturing and as design.
    return {cost, complexity, complexity, weight, fuel, comfort, performance, smoothness};
}

void StartWindows::showChassisComponentRatings(int kind, const std::string& name) {
    if (kind < 0 || kind > 3) return;
    int year = 0;
    const std::vector<float> ratings = chassisComponentRatings(data_, kind, name, year);
    const RatingPanel& panel = kRatingPanels[kind];
    fillRatingPanel(s_, data_, sheet_, snapshot_.currentYear, panel.prefix, name, panel.rows, ratings, year,
                    panel.lineHeight, panel.fixedLines);
    // The other kinds' years are fitted; the frame's label is left as the sheet sizes it.
    if (kind != 0) s_.fitTextToWidget(&need(sheet_, "Label_" + std::string(panel.prefix) + "_Info_YearVAL"));
    if (moveTutorialOn) moveTutorialOn(15001, 15002);
    if (kind == 0) s_.fitTextToWidget(&need(sheet_, "Win_Design_Start_Chassis"));
}

void StartWindows::showEngineComponentRatings(int kind, const std::string& name) {
    if (kind < 0 || kind > 4) return;
    int year = 0;
    float popularity = 0;
    const std::vector<float> ratings = engineComponentRatings(data_, kind, name, year, popularity);
    const RatingPanel& panel = kRatingPanels[4 + kind];
    fillRatingPanel(s_, data_, sheet_, snapshot_.currentYear, panel.prefix, name, panel.rows, ratings, year,
                    panel.lineHeight, panel.fixedLines);
    if (kind == 2) setRatingStars(sheet_, "Image_Start_Engine_FuelRatings_Info_FuelPopRating", popularity);
    // Cylinders, fuel and induction show a year, fitted; the valves show none.
    if (kind == 1 || kind == 2 || kind == 4)
        s_.fitTextToWidget(&need(sheet_, "Label_" + std::string(panel.prefix) + "_Info_YearVAL"));
    if (kind == 0) s_.fitTextToWidget(&need(sheet_, "Win_Design_Start_Engine"));
}

void StartWindows::showGearboxTypeRatings(const std::string& type) {
    int year = 0;
    const std::vector<float> ratings = gearboxTypeRatings(data_, type, year);
    const RatingPanel& panel = kRatingPanels[9];
    fillRatingPanel(s_, data_, sheet_, snapshot_.currentYear, panel.prefix, type, panel.rows, ratings, year,
                    panel.lineHeight, panel.fixedLines);
    gui::Widget& header = need(sheet_, "Label_Start_Gearbox_About_SelectorHeader");
    s_.fitTextToWidget(&header);
    s_.fitTextToWidget(&need(sheet_, "Win_Design_Start_Gearbox"));
}

}  // namespace studio
