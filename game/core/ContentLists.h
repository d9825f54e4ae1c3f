#pragma once
// The content lists read once at start-up: predesigned vehicles, did-you-know tips,
// the name list, newspaper articles and player logos. A mod may replace each.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/MapList.h"
#include "core/ResourceSource.h"

class RandomGenerator;

struct PredesignedCar {
    std::string author, designName, baseMesh;
    std::string bodyFilePath;
    int startYear = 1900;
    int deathYear = 2020;
    bool fromMod = false;
    std::vector<std::string> bodyLines{std::string()};
};

struct NewsArticle {
    int StartYear = 0;
    int EndYear = 0;
    std::string text;
};

struct ContentLists {
    std::vector<PredesignedCar> predesignedCars;
    std::vector<std::string> tips;
    std::vector<std::string> names;
    std::vector<NewsArticle> newsArticles;
    std::map<std::string, std::string> playerLogos;
};

// Where the lists come from: the engine's groups, the active mod and the words.
struct ContentContext {
    ResourceSource& source;
    ModInfo& mod;
    bool modActive;
    std::string language;
    std::function<std::string(int)> word;
    std::string mediaFolder = "./media";
};

// Appends the predesigned vehicles: the mod's list first when it overrides it, then
// fileName's. Vehicles whose body file is not valid are left out.
void loadPredesignedCars(ContentContext& c, const std::string& fileName, ContentLists& lists);
// Appends the tips of the current language ("dyk_<language>.xml", English fallback).
void loadTips(ContentContext& c, ContentLists& lists);
// Appends the name list, one name per line.
void loadNameList(ContentContext& c, ContentLists& lists);
// Appends the newspaper articles of the language or the mod.
void loadNewsArticles(ContentContext& c, ContentLists& lists);
// Fills the player logos (first of a name wins).
void loadPlayerLogos(ContentContext& c, ContentLists& lists);
// An article whose years cover year, by up to 50 draws; empty after 50 misses.
std::string getRandomNewsArticle(const ContentLists& lists, int year, RandomGenerator& random);
std::string getRandomNewsArticle(const std::vector<NewsArticle>& articles, int year, RandomGenerator& random);

// Appends a saved body file's lines when its first line is "REV 1" and returns 1;
// returns -1 (lines unchanged) otherwise or when the file cannot be opened.
int readSavedCarFile(const std::string& path, std::vector<std::string>& lines);
// Removes line-break characters from one line read from a file.
void stripLineEndings(std::string& text);
