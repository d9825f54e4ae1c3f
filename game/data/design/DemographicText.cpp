/*
 * Maps a kind and an index to a fixed text or a word number, which the caller's function turns
 * into text.
 */
#include "data/design/DemographicText.h"

std::string getDemographicText(int kind, int index, const std::function<std::string(int)>& word) {
    if (kind == 1) {
        switch (index) {
            case 0: return "<25";
            case 1: return word(3402);
            case 2: return word(3403);
            case 3: return ">55";
            default: return std::string();
        }
    }
    // Index 0 asks for word 3407, index 2 for 3405.
    if (kind == 2 && index >= 0 && index <= 2) return word(3407 - index);
    // Income words run downwards from the lowest bracket.
    if (kind == 3 && index >= 0 && index <= 7) return word(3400 - index);
    return std::string();
}
