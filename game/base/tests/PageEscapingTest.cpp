// Report page escaping of names and texts.
#include <gtest/gtest.h>

#include "base/PageEscaping.h"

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

TEST(PageEscaping, UrlEncodedFileNames) {
    EXPECT_EQ(urlEncodePath("carReport5.html#carReportID30"), "carReport5.html#carReportID30");
    EXPECT_EQ(urlEncodePath("My \"Save\"<x>/a b.html"), "My%20%22Save%22%3Cx%3E/a%20b.html");
    EXPECT_EQ(urlEncodePath("javascript:alert('x')"), "javascript%3Aalert%28%27x%27%29");
    EXPECT_EQ(urlEncodePath("\xc3\xa9"), "%C3%A9");
}

TEST(PageEscaping, DoubleQuotedScriptStrings) {
    EXPECT_EQ(escapeJsDoubleQuoted("Plain 9"), "Plain 9");
    EXPECT_EQ(escapeJsDoubleQuoted("a\"b\\c'd"), "a\\\"b\\\\c\\'d");
    EXPECT_EQ(escapeJsDoubleQuoted("</script><b>&"), "\\x3C/script\\x3E\\x3Cb\\x3E\\x26");
    EXPECT_EQ(escapeJsDoubleQuoted("a\nb"), "a\\nb");
}
