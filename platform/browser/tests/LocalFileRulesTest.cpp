// The rules that keep local pages inside the Sites folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "browser/LocalFileRules.h"

using namespace browser;

TEST(LocalFileRules, FolderAddressIsEscapedAndEndsInSlash) {
    EXPECT_EQ(folderAddress("/game/Veltrano/Sites"), "file:///game/Veltrano/Sites/");
    EXPECT_EQ(folderAddress("/a b/Sites/"), "file:///a%20b/Sites/");
    // A path without a leading "/" gets no address, and localFileRules then leaves out its
    // exception, so every local file stays blocked.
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

TEST(LocalFileRules, DecidedOnTheDecodedPathWithLinksResolved) {
    namespace fs = std::filesystem;
    fs::path base = fs::temp_directory_path() / ("vt-rules-" + std::to_string(::getpid()));
    fs::create_directories(base / "Sites" / "Save");
    // Sites2 begins with the same text as Sites, so comparing prefixes alone would let it in; the
    // check also wants a "/" right after the root.
    fs::create_directories(base / "Sites2");
    fs::create_directories(base / "outside");
    for (const char* f : {"Sites/page.html", "Sites/Save/news.html", "Sites2/x.html", "outside/secret.html"})
        std::ofstream(base / f) << "x";
    fs::create_symlink(base / "outside", base / "Sites" / "link");
    // Addresses are compared after their links are resolved, so the root has to be resolved too:
    // the temporary folder may itself lie behind a link.
    const std::string root = resolvedFolder((base / "Sites").string());
    ASSERT_EQ(root, fs::canonical(base / "Sites").string());
    const std::string sites = folderAddress(root);
    // For example, Save/%2e%2e/%2e%2e/outside/secret.html decodes to a path that climbs from Save
    // past Sites to a file that exists, so the root comparison is what refuses it.
    struct Case {
        std::string address;
        bool allowed;
    } cases[] = {
        {sites + "page.html", true},
        {sites + "Save/news.html?x=1#top", true},
        {sites + "Save/../page.html", true},
        {sites + "Save/..%2fpage.html", false},  // an encoded "/" is never part of a file name
        {"https://example.invalid/", true},  // not a local file: other rules decide
        {sites + "..%2foutside%2fsecret.html", false},
        {sites + "%2e%2e%2foutside%2fsecret.html", false},
        {sites + "Save/%2e%2e/%2e%2e/outside/secret.html", false},
        {sites + "link/secret.html", false},
        {sites + "LINK/secret.html", false},  // no such file
        {sites + "missing.html", false},
        {sites + "page.html%00.png", false},
        {folderAddress((base / "Sites2").string()) + "x.html", false},
        {"file://localhost" + root + "/page.html", false},
        {"FILE:///etc/passwd", false},
        {"file:", false},
    };
    for (const Case& c : cases) EXPECT_EQ(localAddressAllowed(c.address, root), c.allowed) << c.address;
    // With an empty root even the page allowed above is refused.
    EXPECT_FALSE(localAddressAllowed(sites + "page.html", ""));
    EXPECT_EQ(resolvedFolder("relative"), "");
    fs::remove_all(base);
}
