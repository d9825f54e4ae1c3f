// The remote page addresses: the file's web addresses over the defaults.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/WebPages.h"

TEST(WebPages, FileAddressesReplaceDefaultsAndOnlyWebAddressesAreTaken) {
    TempFolder folder("webpages");
    folder.write("WebPages.xml", R"(<WebPages>
        <NewsPage>https://news.example.org/game?a=1&amp;b=2</NewsPage>
        <ManualPage>file:///etc/passwd</ManualPage>
        <ChatBase>http://chat.example.org</ChatBase>
    </WebPages>)");
    FolderResourceSource source;
    source.addFolder("General", folder.path());
    WebPages pages;
    readWebPages(source, pages);
    EXPECT_EQ(pages.newsPage, "https://news.example.org/game?a=1&b=2");
    EXPECT_EQ(pages.chatBase, "http://chat.example.org");
    EXPECT_EQ(pages.manualPage, WebPages().manualPage) << "a local file is not a web page";
    EXPECT_EQ(pages.startPage, WebPages().startPage);
}

TEST(WebPages, MissingOrMalformedFileKeepsEveryDefault) {
    TempFolder folder("webpages");
    FolderResourceSource source;
    source.addFolder("General", folder.path());
    WebPages pages;
    readWebPages(source, pages);
    EXPECT_EQ(pages.chatPage, WebPages().chatPage);
    folder.write("WebPages.xml", "<WebPages><NewsPage>https://x</WebPages>");
    readWebPages(source, pages);
    EXPECT_EQ(pages.newsPage, WebPages().newsPage);
}

// The page in place of a local page that cannot be shown stands on its own: the words are
// escaped and nothing else is loaded.
TEST(WebPages, MissingPageCarriesTheWordsEscapedAndLoadsNothing) {
    const std::string page = missingPageHtml("Not written: <b>Smith & Sons</b>");
    EXPECT_NE(page.find("Not written: &lt;b&gt;Smith &amp; Sons&lt;/b&gt;"), std::string::npos) << page;
    for (const char* loads : {"href", "src=", "url("}) EXPECT_EQ(page.find(loads), std::string::npos) << loads;
}
