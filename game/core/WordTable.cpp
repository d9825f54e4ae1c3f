/*
 * Fills the word table and the language list from XML files and looks words up by id. The three
 * public loaders share loadFile and differ in file prefix, log name and whether the root's
 * language and fonts are taken. Since insert never overwrites, the order of the loads decides
 * which text an id shows.
 */
#include "core/WordTable.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/XmlFile.h"
#include "base/TextConversion.h"

void WordTable::loadMain(ResourceSource& source, const std::string& language) {
    loadFile(source, "", language, "localizationmap", true);
}

void WordTable::loadReviews(ResourceSource& source, const std::string& language) {
    loadFile(source, "Reviews_", language, "reviewwordssupplement", false);
}

void WordTable::loadMapNews(ResourceSource& source, const std::string& language) {
    loadFile(source, "Map_News_", language, "turneventswordssupplemnt", false);
}

// Only a failed read leads to English, under the same prefix: "Reviews_Deutsch.xml" is followed by
// "Reviews_English.xml". A file that opens but does not parse adds nothing. The inner call passes
// fallBack as false, which ends the recursion after one retry.
void WordTable::loadFile(ResourceSource& source, const std::string& prefix,
                         const std::string& language, const char* readerName, bool mainFile, bool fallBack) {
    std::string text, error;
    if (!source.read(prefix + language + ".xml", "General", text, error)) {
        logMessage("\nCould not find language file in settings. Defaulting to English. \n" + error);
        // English is tried once more, whatever the language was.
        if (fallBack) loadFile(source, prefix, "English", readerName, mainFile, false);
        return;
    }
    XmlFile file;
    XmlNode* root = nullptr;
    if (file.parse(text, error)) root = file.root("Localization");
    if (!error.empty()) {
        logMessage(std::string("RapidXML Error, aof ") + readerName + " Exception ERROR: " + error);
        // These are the words of earlier loads; this file has added none yet.
        for (const auto& [id, word] : words_) logMessage("id: " + std::to_string(id) + " Text: " + word);
        return;
    }
    if (!root) return;
    if (mainFile) {
        // Goes in before the words, so a word element with id 0 cannot replace the language.
        insert(0, xml::attr(root, "language"));
        fontName = xml::text(xml::child(root, "font"));
        monoFontName = xml::text(xml::child(root, "monofont"));
    }
    for (XmlNode* w = xml::child(root, "word"); w; w = xml::next(w)) {
        if (!xml::has(w, "id")) continue;
        insert(xml::toInt(xml::attr(w, "id")), xml::text(w));
    }
}

void WordTable::loadLanguageList(ResourceSource& source) {
    // An exception for malformed XML leaves from here, before the English entry is considered. An
    // unreadable file, a wrong root or a list of incomplete entries returns normally.
    readLanguageList(source);
    // Whatever became of the list, English is always there to choose.
    if (languages.empty()) {
        logMessage("LanguageList.xml gives no language; English is kept");
        languages.emplace("English", LanguageEntry{"English", "English", "100", ""});
    }
}

void WordTable::readLanguageList(ResourceSource& source) {
    std::string text, error;
    if (!source.read("LanguageList.xml", "General", text, error)) {
        logMessage("\nCould not find language list. \n" + error);
        return;
    }
    XmlFile file;
    if (!file.parse(text, error)) throw std::runtime_error("LanguageList.xml is not well-formed XML: " + error);
    XmlNode* root = file.root("Lang");
    if (!root) {
        logMessage("LanguageList.xml is refused: it has no Lang element");
        return;
    }
    for (XmlNode* l = xml::child(root, "language"); l; l = xml::next(l)) {
        if (!xml::has(l, "name") || !xml::has(l, "percent")) {
            logMessage("LanguageList.xml: a language without its name or percent is left out: " + xml::text(l));
            continue;
        }
        LanguageEntry e{xml::attr(l, "name"), xml::text(l), xml::attr(l, "percent"), xml::attr(l, "font")};
        languages.emplace(e.name, e);
    }
}

std::string WordTable::getWord(int id, bool escape) {
    std::string& text = words_[id];
    // The text is tested, not the id's presence, so a word loaded as empty is logged too.
    if (text.empty() && id != 14080 && id != 14081) logMessage("MISSING WORD!\nid: " + std::to_string(id));
    std::string result = escape ? escapeSqlApostrophes(text) : text;
    // formatWord takes its pattern from here, so formatted words carry the id as well.
    return showIds ? std::to_string(id) + " " + result : result;
}

std::string fontNameFor(const std::string& base, int size, float guiScale,
                        const std::function<bool(const std::string&)>& fontExists) {
    // The cast drops the fraction: size 15 at scale 1.5 gives 22, and the names tried run from
    // base.22 down to base.13.
    int s = static_cast<int>(static_cast<float>(size) * guiScale);
    for (int k = 0; k < 10; ++k) {
        std::string name = base + "." + std::to_string(s - k);
        if (fontExists && fontExists(name)) return name;
    }
    return base + "." + std::to_string(s - 9);
}
