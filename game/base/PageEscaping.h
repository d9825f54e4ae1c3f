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
