#pragma once
// The outer size and drag of a typical body of a vehicle type: a predesigned body of one
// of the type's models that exists in the year, read from its saved body file.
#include <string>
#include <vector>

class GameData;
struct PredesignedCar;

// Reads the first of the predesigned bodies of a random model of the type valid in the year:
// length, width and height (lines 4 to 6, truncated) and the drag (the line after each
// "AERO"; the last wins). False, with the outputs untouched, when there is no such body
// or its file is not a "REV 1" body; "No bodies" is logged when none exists.
bool readBodySizeAndAero(GameData& gd, const std::vector<PredesignedCar>& bodies, const std::string& carType, int year, int& length, int& width, int& height,
                         float& drag);
