/*
 * Overlays configured web addresses on the defaults already held in a WebPages, and builds the
 * substitute HTML page. A table pairs each element name with the member it fills, so one loop
 * serves every address and a further page needs just a member and a row.
 */
#include "core/WebPages.h"

#include "base/Log.h"
#include "base/PageEscaping.h"
#include "base/XmlFile.h"

namespace {

struct Row {
    const char* element;
    std::string WebPages::*address;
};

const Row kRows[] = {
    {"StartPage", &WebPages::startPage},         {"NewsPage", &WebPages::newsPage},
    {"ManualPage", &WebPages::manualPage},       {"TranslationPage", &WebPages::translationPage},
    {"JapaneseTutorialsPage", &WebPages::japaneseTutorialsPage},
    {"ChatBase", &WebPages::chatBase},           {"ChatPage", &WebPages::chatPage},
};

bool isWebAddress(const std::string& text) {
    return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
}

}  // namespace

void readWebPages(ResourceSource& source, WebPages& pages) {
    std::string text, error;
    if (!source.read("WebPages.xml", "General", text, error)) {
        logMessage("No WebPages.xml, the default page addresses apply: " + error);
        return;
    }
    XmlFile file;
    if (!file.parse(text, error)) {
        logMessage("RapidXML Error, readWebPages Exception ERROR: " + error);
        return;
    }
    XmlNode* root = file.root("WebPages");
    for (const Row& row : kRows) {
        XmlNode* node = xml::child(root, row.element);
        // An absent element keeps its default silently; one present with empty text fails the
        // prefix test and is logged.
        if (!node) continue;
        std::string address = xml::text(node);
        if (isWebAddress(address)) pages.*row.address = address;
        else logMessage(std::string("WebPages.xml: ") + row.element + " is not a web address, default kept");
    }
}

std::string missingPageHtml(const std::string& message) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
           "body{background:#f4f1ea;color:#222;font-family:sans-serif;margin:0}"
           "p{max-width:40em;margin:4em auto;padding:0 2em;font-size:1.2em;line-height:1.5}"
           "</style></head><body><p id=\"missing\">" +
           escapeHtmlText(message) + "</p></body></html>\n";
}
