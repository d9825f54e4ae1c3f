/*
 * Reads XML and plain-text lists through a ContentContext and appends their entries to a shared
 * ContentLists. The loaders do not depend on one another; all but the tips loader check the mod's
 * overrides to choose a file. XML lists go through openList or openLanguageList, which decide
 * whether a failure throws, falls back to English or leaves the list as it was. Predesigned
 * vehicles need a second read from disk, because their XML only names the body file. Articles are
 * drawn later, at random, from the loaded list.
 */
#include "core/ContentLists.h"

#include <fstream>
#include <stdexcept>

#include "base/Log.h"
#include "core/RandomGenerator.h"
#include "base/XmlFile.h"
#include "os/Portability.h"

namespace {

// Opens name from group and parses it; logs the reader's line on a parse error. A mod's
// replacement list is asked for in "General" like the others but lies in the mod's folder, so
// with fromMod the group "Mod" is searched when "General" does not hold it. A shipped list
// that cannot be opened ends the start-up (std::runtime_error); a mod's missing list is only
// left out, so one broken mod does not stop the game from starting.
bool openList(ContentContext& c, const std::string& name, const std::string& group,
              const char* readerError, XmlFile& file, std::string& error, bool fromMod = false) {
    std::string text;
    if (!c.source.read(name, group, text, error) && !(fromMod && c.source.read(name, "Mod", text, error))) {
        if (!fromMod) throw std::runtime_error("Could not read " + name + ": " + error);
        logMessage("Could not read the mod's " + name + ", left out: " + error);
        return false;
    }
    if (!file.parse(text, error)) {
        logMessage(std::string(readerError) + error);
        return false;
    }
    return true;
}

// Opens the language file, falling back to English with the log line of a miss.
bool openLanguageList(ContentContext& c, const std::string& name, const std::string& englishName,
                      const std::string& group, const char* readerError, XmlFile& file) {
    std::string text, error;
    if (c.source.read(name, group, text, error)) {
        // Only a file that cannot be read falls back to English; one that opens but does not parse
        // is logged and gives no list.
        if (file.parse(text, error)) return true;
        logMessage(std::string(readerError) + error);
        return false;
    }
    logMessage("\nException Occured File Does Not Found " + name + " \n" + error);
    // fromMod stays false here, so an unreadable English file throws, even when the file first
    // asked for was a mod's.
    return openList(c, englishName, "General", readerError, file, error);
}

void readPredesigns(ContentContext& c, const std::string& fileName, bool fromMod, ContentLists& lists) {
    XmlFile file;
    std::string error;
    // Must come before openList, which throws when a shipped list cannot be read.
    if (fileName.empty()) return;
    if (!openList(c, fileName, "General", "RapidXML Error, Load Predesign Cars ERROR: ", file, error, fromMod)) return;
    for (XmlNode* p = xml::child(file.root("Predesigns"), "prebuilt"); p; p = xml::next(p)) {
        PredesignedCar car;
        car.author = xml::attr(p, "author");
        car.designName = xml::attr(p, "designName");
        car.baseMesh = xml::attr(p, "baseMesh");
        car.startYear = xml::toInt(xml::attr(p, "startYear", "1900"));
        car.deathYear = xml::toInt(xml::attr(p, "deathYear", "2020"));
        car.fromMod = fromMod;
        std::string body = xml::text(p);
        if (!os::isPlainName(body)) continue;  // body files stay in their folder
        car.bodyFilePath = fromMod ? c.mediaFolder + "/Mods/" + c.mod.modName + "/PredesignedCars/" + body
                                   : c.mediaFolder + "/PredesignedCars/" + body;
        // The reader appends, so bodyLines keeps its initial empty string at index 0 and "REV 1"
        // lands at index 1. The car is declared inside the loop, so no lines carry over to the
        // next vehicle.
        if (readSavedCarFile(car.bodyFilePath, car.bodyLines) == 1) lists.predesignedCars.push_back(car);
    }
}

}  // namespace

void loadPredesignedCars(ContentContext& c, const std::string& fileName, ContentLists& lists) {
    if (c.mod.overrides[kOverridePremades]) {
        // Cleared before the read, so a second call with the same context does not append the
        // mod's vehicles again; those of fileName are appended at each call.
        c.mod.overrides[kOverridePremades] = false;
        readPredesigns(c, c.mod.fileNames[kOverridePremades], true, lists);
    }
    readPredesigns(c, fileName, false, lists);
}

void loadTips(ContentContext& c, ContentLists& lists) {
    logMessage("Parsing DYK");
    XmlFile file;
    if (!openLanguageList(c, "dyk_" + c.language + ".xml", "dyk_English.xml", "General",
                          "RapidXML Error, aof loaddyk Exception ERROR: ", file))
        return;
    for (XmlNode* d = xml::child(file.root("DYKHeader"), "dyk"); d; d = xml::next(d))
        lists.tips.push_back(xml::text(d));
}

void loadNameList(ContentContext& c, ContentLists& lists) {
    std::string path = c.mediaFolder + "/Scripts/NounList.txt";
    if (c.modActive && c.mod.overrides[kOverrideNameList]) {
        path = c.mediaFolder + "/Mods/" + c.mod.modName + "/" + c.mod.fileNames[kOverrideNameList];
        logMessage(path);
    }
    // Binary mode keeps any \r on every platform, and the loop below drops it. A blank line still
    // adds an empty name, and a file that does not open adds none.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::string name;
        for (char ch : line)
            if (ch != '\r' && ch != '\n') name += ch;
        lists.names.push_back(name);
    }
}

void loadNewsArticles(ContentContext& c, ContentLists& lists) {
    logMessage("Parsing Newspaper Articles");
    std::string name = "NewspaperArticles_" + c.language + ".xml";
    std::string group = "General";
    if (c.modActive && c.mod.uses(kOverrideNewspaper)) {
        name = c.mod.fileNames[kOverrideNewspaper];
        group = "Mod";
        logMessage("mod:" + name);
    } else {
        logMessage(name);
    }
    XmlFile file;
    if (!openLanguageList(c, name, "NewspaperArticles_English.xml", group,
                          "RapidXML Error, aof fillrandomnewsarticles Exception ERROR: ", file))
        return;
    for (XmlNode* n = xml::child(file.root("articles"), "news"); n; n = xml::next(n)) {
        // A missing year reads as 0, so an article without EndYear matches no year above 0.
        NewsArticle a{xml::toInt(xml::attr(n, "StartYear")), xml::toInt(xml::attr(n, "EndYear")), xml::text(n)};
        // With localization "1" the element holds a word number instead of the article: the text
        // 812 is replaced by word 812.
        if (xml::attr(n, "localization") == "1") a.text = c.word(xml::toInt(a.text));
        lists.newsArticles.push_back(a);
    }
}

void loadPlayerLogos(ContentContext& c, ContentLists& lists) {
    const bool fromMod = c.mod.uses(kOverridePlayerLogos);
    std::string name = fromMod ? c.mod.fileNames[kOverridePlayerLogos] : "PlayerLogos.xml";
    XmlFile file;
    std::string error;
    if (!openList(c, name, "General", "RapidXML Error, aof loadplayerlogos Exception ERROR: ", file, error, fromMod)) return;
    XmlNode* root = file.root("LogoFiles");
    // Checked apart from the loop, which would pass over a missing root without a log line.
    if (!root) {
        logMessage(name + " is refused: it has no LogoFiles element");
        return;
    }
    for (XmlNode* l = xml::child(root, "Logo"); l; l = xml::next(l)) {
        if (!xml::has(l, "Name") || xml::text(l).empty()) {
            logMessage(name + ": a logo without its name or file is left out");
            continue;
        }
        // emplace leaves an existing key alone, so a repeated name keeps its first file, also
        // across calls.
        lists.playerLogos.emplace(xml::attr(l, "Name"), xml::text(l));
    }
}

std::string getRandomNewsArticle(const ContentLists& lists, int year, RandomGenerator& random) {
    return getRandomNewsArticle(lists.newsArticles, year, random);
}

std::string getRandomNewsArticle(const std::vector<NewsArticle>& articles, int year, RandomGenerator& random) {
    if (articles.empty()) return {};
    // On an empty list size() - 1 would wrap around, hence the return above.
    const auto last = static_cast<std::uint32_t>(articles.size() - 1);
    // Draws may repeat, so an empty result does not prove that no article fits: with even draws
    // and 1 fitting article in 100, all fifty miss with a chance of 0.99^50, about 0.6.
    for (int draw = 0; draw < 50; ++draw) {
        const NewsArticle& a = articles[random.nextIntUpTo(last)];
        if (a.StartYear <= year && year <= a.EndYear) return a.text;
    }
    return {};
}

void stripLineEndings(std::string& text) {
    auto removeAll = [&text](const std::string& what) {
        for (std::size_t p; (p = text.find(what)) != std::string::npos;) text.erase(p, what.size());
    };
    auto endsWith = [&text](const char* end) {
        std::string e(end);
        return text.size() >= e.size() && text.compare(text.size() - e.size(), e.size(), e) == 0;
    };
    // The ending decides which sequence is removed from the whole text, so a\rb\n becomes a\rb.
    // \r\n must be tested before \n, which would also match it and leave the \r behind. Text that
    // does not end in a break is unchanged.
    if (endsWith("\r\n"))
        removeAll("\r\n");
    else if (endsWith("\n"))
        removeAll("\n");
    else if (endsWith("\r"))
        removeAll("\r");
}

int readSavedCarFile(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return -1;
    stripLineEndings(line);
    if (line != "REV 1") return -1;
    lines.push_back("REV 1");
    // Copies up to count lines and returns false when the file ends early; lines copied before
    // that stay.
    auto take = [&](int count) {
        for (int i = 0; i < count; ++i) {
            if (!std::getline(in, line)) return false;
            stripLineEndings(line);
            lines.push_back(line);
        }
        return true;
    };
    // The result is not tested, so a file that ends within these sixteen lines still returns 1
    // with the lines it had.
    take(16);
    while (std::getline(in, line)) {
        stripLineEndings(line);
        lines.push_back(line);
        // Lines copied by take are not compared with the headings, so an accessory line that reads
        // "AERO" does not start a block.
        if (line == "NEWACCESSORY") {
            take(11);
        } else if (line == "NEWDECAL") {
            // Eight more lines belong to the block only when the second line after the heading is
            // "DECAL". The order of the && matters: back() is that second line only once both
            // reads have succeeded.
            if (take(1) && take(1) && lines.back() == "DECAL") take(8);
        } else if (line == "AERO") {
            take(1);
        }
    }
    return 1;
}
