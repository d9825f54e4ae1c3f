/*
 * Parses XML in place with RapidXML and offers lookups that accept null nodes, so calls can be
 * chained without a check between them. Nodes and attributes point into the XmlFile's buffer and
 * document, so they can be used only while that object lives and until its next parse.
 */
#include "base/XmlFile.h"

#include "base/TextConversion.h"

#include <cstdlib>
#include <cstring>

bool XmlFile::parse(const std::string& text, std::string& error) {
    buffer_.assign(text.begin(), text.end());
    // The parser needs a zero-terminated text and writes into it, hence the private copy.
    buffer_.push_back('\0');
    doc_.clear();
    try {
        doc_.parse<0>(buffer_.data());
    } catch (const rapidxml::parse_error& e) {
        error = e.what();
        // Drops nodes built before the error, so root and first give null after a failed parse.
        doc_.clear();
        return false;
    }
    return true;
}

XmlNode* XmlFile::root(const char* name) const { return doc_.first_node(name); }

XmlNode* XmlFile::first() const { return doc_.first_node(); }

namespace xml {

XmlNode* child(const XmlNode* parent, const char* name) {
    return parent ? parent->first_node(name) : nullptr;
}

XmlNode* next(const XmlNode* node) {
    return node ? node->next_sibling(node->name(), node->name_size()) : nullptr;
}

std::string text(const XmlNode* node) {
    return node ? std::string(node->value(), node->value_size()) : std::string();
}

bool has(const XmlNode* node, const char* name) { return node && node->first_attribute(name); }

const char* attrOrNull(const XmlNode* node, const char* name) {
    const rapidxml::xml_attribute<char>* a = node ? node->first_attribute(name) : nullptr;
    return a ? a->value() : nullptr;
}

std::string attr(const XmlNode* node, const char* name, const std::string& fallback) {
    const rapidxml::xml_attribute<char>* a = node ? node->first_attribute(name) : nullptr;
    return a ? std::string(a->value(), a->value_size()) : fallback;
}

int toInt(const std::string& text) { return std::atoi(text.c_str()); }

double toReal(const std::string& text) { return readDecimal(text.c_str(), nullptr); }

// One pass over the input, so the & of an added entity is not escaped again: a<b becomes a&lt;b.
std::string escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace xml
