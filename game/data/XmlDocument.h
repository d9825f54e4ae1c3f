#pragma once
// A content file parsed in place: the text buffer and the document that points into it
// live together, so a reader cannot release one before the other.
#include <string>
#include <vector>

#include "rapidxml.hpp"

class XmlDocument {
public:
    using Node = rapidxml::xml_node<char>;
    // Parses the text; throws rapidxml::parse_error on malformed XML.
    explicit XmlDocument(const std::string& text) : buffer_(text.begin(), text.end()) {
        buffer_.push_back('\0');
        document_.parse<0>(buffer_.data());
    }
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // The first top-level element of that name, or null.
    Node* root(const char* name) { return document_.first_node(name); }

    // The first child element of that name, or null (also for a null parent).
    static Node* child(Node* parent, const char* name) { return parent ? parent->first_node(name) : nullptr; }
    // The next sibling element of the same name, or null.
    static Node* next(Node* node) { return node->next_sibling(node->name()); }
    // An attribute's text, or null when the element lacks it.
    static const char* attr(Node* node, const char* name) {
        auto* a = node ? node->first_attribute(name) : nullptr;
        return a ? a->value() : nullptr;
    }

private:
    std::vector<char> buffer_;
    rapidxml::xml_document<char> document_;
};
