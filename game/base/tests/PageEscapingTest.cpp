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
