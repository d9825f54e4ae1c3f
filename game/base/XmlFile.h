#pragma once
// One way to read the game's XML settings and content files: the whole text is kept
// in a buffer the parser works in, and the lookups below follow the readers' rules
// (exact names, first match, atoi/atof numbers).
#include <string>
#include <vector>

#include <rapidxml.hpp>

using XmlNode = rapidxml::xml_node<char>;

class XmlFile {
public:
    // Parses text with the parser's default flags; on a malformed text returns false
    // and puts the parser's message in error.
    bool parse(const std::string& text, std::string& error);
    // The first top-level element with this name, or null.
    XmlNode* root(const char* name) const;
    // The first top-level element, whatever its name, or null.
    XmlNode* first() const;

private:
    std::vector<char> buffer_;
    rapidxml::xml_document<char> doc_;
};

namespace xml {

// The first child element with this name, or null (a null parent gives null).
XmlNode* child(const XmlNode* parent, const char* name);
// The next sibling element with the same name, or null.
XmlNode* next(const XmlNode* node);
// The element's text; empty for a null node.
std::string text(const XmlNode* node);
// True when the element has this attribute.
bool has(const XmlNode* node, const char* name);
// The attribute's text, or null when it is absent: for readers that must tell a
// missing attribute from an empty one.
const char* attrOrNull(const XmlNode* node, const char* name);
// The attribute's text, or fallback when it is absent.
std::string attr(const XmlNode* node, const char* name, const std::string& fallback = "");
// Leading decimal digits with an optional sign, 0 when there are none (atoi rules).
int toInt(const std::string& text);
// atof rules, in the C locale.
double toReal(const std::string& text);
// Escapes &, <, >, " and ' for element text and attribute values.
std::string escape(const std::string& text);

}  // namespace xml
