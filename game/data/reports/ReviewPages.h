#pragma once
// One reviewed vehicle as the magazine's review selector lists it.
#include <string>

struct ReviewEntry {
    // YearBuilt, Trim and Name joined by blanks, as stored (the page showing it escapes it).
    std::string label;
    // The review page's file name in the report folder: Car_ID + "-Review.html".
    std::string page;
};
