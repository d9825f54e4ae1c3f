// The rules that keep local pages inside the Sites folder.
#include <gtest/gtest.h>

#include "browser/LocalFileRules.h"

using namespace browser;

TEST(LocalFileRules, FolderAddressIsEscapedAndEndsInSlash) {
    EXPECT_EQ(folderAddress("/game/Veltrano/Sites"), "file:///game/Veltrano/Sites/");
    EXPECT_EQ(folderAddress("/a b/Sites/"), "file:///a%20b/Sites/");
    EXPECT_EQ(folderAddress("relative/Sites"), "");
    EXPECT_EQ(folderAddress(""), "");
}

TEST(LocalFileRules, BlockEveryLocalFileThenAllowTheRootOnly) {
    EXPECT_EQ(localFileRules(""), R"([{"trigger":{"url-filter":"^file:"},"action":{"type":"block"}}])");
    // Regular-expression characters of the path are escaped, and the match is exact in case.
    EXPECT_EQ(localFileRules("/g.1/Sites(x)"),
              R"([{"trigger":{"url-filter":"^file:"},"action":{"type":"block"}},)"
              R"({"trigger":{"url-filter":"^file:///g\\.1/Sites\\(x\\)/","url-filter-is-case-sensitive":true},)"
              R"("action":{"type":"ignore-previous-rules"}}])");
}
