#pragma once
// Escaping for the report pages: every name and text a page writer puts into a page
// goes through one of these, so a company called "<b>&Co" shows as written and cannot
// change the page. Texts inside script strings use escapeScriptString.
#include <string>

// For text between tags: "&", "<" and ">" become entities.
std::string escapeHtmlText(const std::string& text);

// For an attribute value between double or single quotes: as escapeHtmlText, and both
// quote characters become entities too.
std::string escapeHtmlAttribute(const std::string& text);

// For a text inside a quoted string of an inline script (between '...' or "..."):
// quotes and backslashes are escaped, line breaks and other control characters become
// escapes, and "<", ">" and "&" become \u escapes so neither "</script>" nor "<!--"
// can end or change the script block. U+2028 and U+2029, which end a line in older
// script engines, become escapes too.
std::string escapeScriptString(const std::string& text);

// For a file name inside an href or src: every byte outside letters, digits and
// "-._~/" is percent-encoded, so a name cannot end the attribute or leave the folder
// through a scheme, and a "#" in it (a save named "Run #2") stays part of the name rather
// than starting a fragment; a fragment is added after the name is encoded.
std::string urlEncodePath(const std::string& text);
