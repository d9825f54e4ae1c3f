#pragma once
// Ratings from 0 (worst) to 1 (best) drawn as a row of stars: one Image widget showing
// one of ten pictures, from half a star to five. Three threshold sets: A for the start
// windows, panels and views, B for the designers' estimate rows, and C, in gold, for
// what a vehicle type recommends.
#include <string>

#include "gui/Image.h"
#include "gui/Sheet.h"

namespace studio {

enum class StarSet { A, B, C };

// The picture of a rating in a set; "" for a rating that is not a number.
std::string ratingStarPicture(StarSet set, float rating);

// The picture of a rating in a set on an Image widget; a rating that is not a number
// leaves the picture as it is.
void setStarPicture(gui::Image& image, StarSet set, float rating);
// Set A on the studio sheet's Image widget of that name.
void setRatingStars(const gui::Sheet& sheet, const std::string& image, float rating);
// Set B on an Image widget.
void setRatingStarsImage(gui::Image& image, float rating);
// Set C (gold) on the studio sheet's Image widget of that name.
void setRatingGoldStars(const gui::Sheet& sheet, const std::string& image, float rating);

}  // namespace studio
