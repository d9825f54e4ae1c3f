#pragma once
// Escaping for the report pages: every name and text a page writer puts into a page
// goes through one of these, so a company called "<b>&Co" shows as written and cannot
// change the page. Texts inside script strings use escapeJsApostrophes
// (TextConversion.h) instead.
#include <string>

// For text between tags: "&", "<" and ">" become entities.
std::string escapeHtmlText(const std::string& text);

// For an attribute value between double or single quotes: as escapeHtmlText, and both
// quote characters become entities too.
std::string escapeHtmlAttribute(const std::string& text);

// For a file name inside an href or src: every byte outside letters, digits and
// "-._~/#" is percent-encoded, so a name cannot end the attribute or leave the folder
// through a scheme.
std::string urlEncodePath(const std::string& text);

// For a label inside a double-quoted script string of a chart page: backslash, both
// quotes and line ends are escaped, and "<", ">", "&" become \x escapes so no name can
// close the script element.
std::string escapeJsDoubleQuoted(const std::string& text);
