/*
 * Turns a year into node names to hide, a poster material and a desk part count through fixed year
 * thresholds, leaving the scene itself to the caller.
 */
#include "screens/studio/DesignRoomDressing.h"

RoomDressing roomDressing(int year) {
    static const char* const kToolBoxes[] = {"ToolBox_Large",   "ToolBox_Small",   "ToolBox_Large01", "ToolBox_Large02",
                                             "ToolBox_Small01", "ToolBox_Small02", "ToolBox_Large03", "ToolBox_Small03"};
    RoomDressing d;
    if (year < 1960)
        for (const char* box : kToolBoxes) d.hiddenNodes.push_back(box);
    if (year < 1950) {
        d.hiddenNodes.push_back("Lift_R");
        d.hiddenNodes.push_back("Lift_L");
    }
    if (year < 1970) d.hiddenNodes.push_back("Computer");
    static const char* const kPosters[] = {"Poster",   "Poster10", "Poster20", "Poster30",  "Poster40",  "Poster50",
                                           "Poster60", "Poster70", "Poster80", "Poster90", "Poster200", "Poster210"};
    // Clamping both ends keeps the index within the twelve posters: 1905 gives 0, 1987 gives 87 /
    // 10 = 8 (Poster80), 2025 gives 11.
    int decade = year < 1910 ? 0 : (year >= 2010 ? 11 : (year - 1900) / 10);
    d.posterMaterial = kPosters[decade];
    d.metalDeskParts = year < 1940 ? 0 : (year < 1950 ? 1 : 7);
    return d;
}
