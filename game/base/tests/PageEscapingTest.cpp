// Report page escaping of names and texts.
#include <gtest/gtest.h>

#include "base/PageEscaping.h"

// Both forms escape &, < and >. Quotes are escaped only in the attribute form, as the O'Hara row
// shows, because there they could end the value.
TEST(PageEscaping, TextAndAttributeForms) {
    struct Case {
        const char* in;
        const char* text;
        const char* attribute;
    };
    const Case cases[] = {
        {"", "", ""},
        {"Motors & Co", "Motors &amp; Co", "Motors &amp; Co"},
        {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;", "&lt;script&gt;x&lt;/script&gt;"},
        {"O'Hara \"Fast\"", "O'Hara \"Fast\"", "O&#39;Hara &quot;Fast&quot;"},
        {"&amp;", "&amp;amp;", "&amp;amp;"},  // already escaped text is escaped again
        {"Citro\xc3\xabn", "Citro\xc3\xabn", "Citro\xc3\xabn"},  // UTF-8 passes through
    };
    for (const Case& c : cases) {
        EXPECT_EQ(escapeHtmlText(c.in), c.text) << c.in;
        EXPECT_EQ(escapeHtmlAttribute(c.in), c.attribute) << c.in;
    }
}

TEST(PageEscaping, ScriptStringsCannotLeaveTheStringOrTheScriptBlock) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Ace's Motors", R"(Ace\'s Motors)"},
        {R"(back\)", R"(back\\)"},  // a trailing backslash cannot swallow the closing quote
        {R"(say "hi")", R"(say \"hi\")"},
        {"</script><script>alert(1)</script>",
         R"(\u003C/script\u003E\u003Cscript\u003Ealert(1)\u003C/script\u003E)"},
        {"<!--", R"(\u003C!--)"},
        {"a&b", R"(a\u0026b)"},
        {"line\nbreak\r\tend", R"(line\nbreak\r\tend)"},
        {"bell\x07 del\x7f", R"(bell\u0007 del\u007F)"},
        {"sep\xe2\x80\xa8par\xe2\x80\xa9", R"(sep\u2028par\u2029)"},
        {"Soci\xc3\xa9t\xc3\xa9 \xe2\x80\x93 \xe6\x9d\xb1", "Soci\xc3\xa9t\xc3\xa9 \xe2\x80\x93 \xe6\x9d\xb1"},
    };
    for (const Case& c : cases) EXPECT_EQ(escapeScriptString(c.in), c.out) << c.in;
}

TEST(PageEscaping, UrlEncodedFileNames) {
    // A save named "Run #2": its folder is part of the address, never a fragment of it.
    EXPECT_EQ(urlEncodePath("Run #2/racingCurrentCharts.html"), "Run%20%232/racingCurrentCharts.html");
    // The slash stays as the folder separator, while quotes, angle brackets and spaces are
    // percent-encoded.
    EXPECT_EQ(urlEncodePath("My \"Save\"<x>/a b.html"), "My%20%22Save%22%3Cx%3E/a%20b.html");
    // With its colon encoded, the text cannot be read as an address scheme.
    EXPECT_EQ(urlEncodePath("javascript:alert('x')"), "javascript%3Aalert%28%27x%27%29");
    // Encoding goes byte by byte: this one letter is two UTF-8 bytes, so it gives two escapes.
    EXPECT_EQ(urlEncodePath("\xc3\xa9"), "%C3%A9");
}

