#pragma once
// UTF-8 texts of the widget tree: decoding for measuring and drawing, encoding of
// typed code points. Invalid bytes decode to U+FFFD instead of failing.
#include <string>

namespace gui {

// Decodes UTF-8 into code points; each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);
// Encodes one code point as UTF-8 (surrogates and values above U+10FFFF become U+FFFD).
std::string encodeUtf8(char32_t codePoint);
// Encodes code points as UTF-8.
std::string encodeUtf8(const std::u32string& text);

}  // namespace gui
