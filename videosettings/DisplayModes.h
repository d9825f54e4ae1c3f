#pragma once
// The display-mode controls of the "Engine Settings" page: the list of window sizes
// that fit the screen and the rule that turns a size text into width and height.
#include <QString>

class QComboBox;

// Appends the sizes of the fixed list that fit in the available area, widest first;
// "1024 x 768" always comes last.
void fillResolutionList(int availableWidth, int availableHeight, QComboBox* combo);

// Splits "W x H" into width and height: false unless it splits into exactly two parts.
// A first part that reads as 0 leaves the width to the second part.
bool splitResolution(const QString& text, int& width, int& height);
