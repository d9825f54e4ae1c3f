#pragma once
// TEMPORARY: findings of the screen reading (ScreenScan) with the widest values that are known
// and not mended yet, by the window and the widget they name. The reading passes over them so
// that every other text is still held; each entry goes when its window is laid out for it, and
// the list with the last one.
#include <string>

namespace scripted {

struct PendingFinding {
    const char* window;  // the window the widget lies in
    const char* widget;
    const char* what;    // what is wrong there, for the reader of this list
};

inline const PendingFinding kPendingFindings[] = {
    // The standings' columns with a 40-letter team and supplier name run past the window.
    {"Win_CurrentRaces", "Label_CurrentResultsListing", "the standings' last column cut"},
    // A memo choice naming the longest branch city takes a third line.
    {"Window_ActionMemo", "Label_ActionMemo_ChoiceOne", "a long city's choice cut at its foot"},
    // The city production list does not scroll sideways; a long model name runs past it.
    {"Window_FactoryMod_CarSelector", "List_FactoryMod_CarSelection_AviableCars", "a long model's row cut"},
    // The contracts-held panel is drawn over the end of the platform-sharing choice's caption.
    {"Win_Mod_Contract", "Label_Radio_Contract_PlatformSharing", "the caption partly covered"},
    // The catalogue's model line at GUI scale 2 with a 40-letter marque; widening it would
    // put it out of line with the values below it.
    {"Window_MarqueCatalog", "Label_Mag_MarqCatalog_Model", "a long marque's model cut at scale 2"},
};

// Whether a finding on this widget of this window is one of the pending ones.
inline bool pendingFinding(const std::string& window, const std::string& widget) {
    for (const PendingFinding& p : kPendingFindings)
        if (window == p.window && widget.rfind(p.widget, 0) == 0) return true;
    return false;
}

}  // namespace scripted
