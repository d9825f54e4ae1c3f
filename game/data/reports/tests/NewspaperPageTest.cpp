#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "base/PageEscaping.h"
#include "data/reports/tests/PageChecks.h"
#include "core/RandomGenerator.h"
#include "data/testing/DataFixture.h"

namespace fs = std::filesystem;

class NewspaperTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        for (const auto& e : fs::directory_iterator(VT_SITES_TEMPLATES))
            fs::copy_file(e.path(), user + "Sites/" + e.path().filename().string(), fs::copy_options::overwrite_existing);
        services->words = {{114, "${0}"},          {1868, "Gas price: {0}"}, {19978, "Stock market"},
                           {19985, "Price {0} cents"}, {19986, "{0} {1}"},   {19999, "Previous edition"},
                           {19996, "March"},         {19998, "January"},    {19987, "December"},
                           {19667, "Welcome"},       {19668, "{0} is founded by {1}."}, {214, "Not available"}};
        // One article for every year, so each fill-in is known.
        services->articles = {{1800, 2100, "Tyres & <tubes>"}};
    }
    std::string page(const std::string& name) { return readFile(gd->reportFolder + name); }
    // The newspaper's eleven fill-ins, read back through a template that only lists them.
    std::vector<std::string> fillIns() {
        writeFile(user + "Sites/newspaper.html", "{0}|@|{1}|@|{2}|@|{3}|@|{4}|@|{5}|@|{6}|@|{7}|@|{8}|@|{9}|@|{10}");
        gd->reportTemplatesRead_ = false;
        gd->generateNewspaper();
        std::vector<std::string> parts;
        const std::string text = page("newspaper.html");
        std::size_t from = 0;
        for (std::size_t at; (at = text.find("|@|", from)) != std::string::npos; from = at + 3)
            parts.push_back(text.substr(from, at - from));
        parts.push_back(text.substr(from));
        return parts;
    }
    const std::string article = "Tyres &amp; &lt;tubes&gt;";
};

// The news items fill the front page, then alternate between the two columns; what is
// left empty takes a period article, and each story of the second column brings one more
// article to the side column. Texts go in as filed, escaped, their line ends as they are.
TEST_F(NewspaperTest, ItemsFillTheFrontPageAndColumnsAndArticlesTheRest) {
    ASSERT_TRUE(makeGame("Paper", 1950, 1));
    const int t = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true);
    const std::vector<NewsItem> items = {{1, 1, 1950, "War <ends>", "Peace\nat last", "War.png"},
                                         {1, 1, 1950, "Second", "Body two", ""},
                                         {1, 1, 1950, "Third", "Body three", "Fire 1.jpg"},
                                         {1, 1, 1950, "Fourth", "Body four", ""}};
    auto story = [](const std::string& head, const std::string& body, const std::string& image) {
        return "<h2><b>" + head + "</b></h2>\n" + (image.empty() ? "" : "<img src=\"" + image + "\" width=\"95%\" />\n") +
               "<br>" + body + "\n<br><br>\n";
    };
    struct Case {
        std::size_t items;
        std::string headline, picture, front, first, second, side;
    };
    const std::string warHead = "<h2>War &lt;ends&gt;</h2>", warPicture = "<img src=\"War.png\" alt=\"\" width=\"95%\"><br>";
    for (const Case& c : std::vector<Case>{
             {0, "", "", article, article, article, article},
             {1, warHead, warPicture, "Peace\nat last", article, article, article},
             {2, warHead, warPicture, "Peace\nat last", "<hr>" + story("Second", "Body two", ""), article, article},
             {3, warHead, warPicture, "Peace\nat last", "<hr>" + story("Second", "Body two", ""),
              story("Third", "Body three", "Fire%201.jpg"), article + "<br>\n" + article},
             // The fourth item goes back to the first column.
             {4, warHead, warPicture, "Peace\nat last",
              "<hr>" + story("Second", "Body two", "") + "<hr>" + story("Fourth", "Body four", ""),
              story("Third", "Body three", "Fire%201.jpg"), article + "<br>\n" + article}}) {
        gd->newsItems.assign(items.begin(), items.begin() + c.items);
        const std::vector<std::string> f = fillIns();
        ASSERT_EQ(f.size(), 11u);
        EXPECT_EQ(f[0], "newspaper-" + std::to_string(t - 2) + ".html");
        EXPECT_EQ(f[1], "Previous edition");
        EXPECT_EQ(f[4], c.headline) << c.items;
        EXPECT_EQ(f[5], c.picture) << c.items;
        EXPECT_EQ(f[6], c.front) << c.items;
        EXPECT_EQ(f[7], c.first) << c.items;
        EXPECT_EQ(f[8], c.second) << c.items;
        EXPECT_EQ(f[10], c.side) << c.items;
        EXPECT_TRUE(gd->newsItems.empty()) << c.items;
    }
    // Without an article for the year the fill-ins stay empty.
    services->articles = {{1800, 1900, "Old"}};
    gd->newsItems.clear();
    const std::vector<std::string> f = fillIns();
    for (int i : {6, 7, 8, 10}) EXPECT_EQ(f[i], "") << i;
}

// The market box lists the listed companies by market value, at most fifteen; the cover
// price rises by 5 every 25 years from 1900; the dateline names the month.
TEST_F(NewspaperTest, MarketBoxCoverPriceAndDateline) {
    ASSERT_TRUE(makeGame("Paper", 1950, 1, {}, "<i>Acme</i>"));
    gd->setGasRate("1.25");
    gd->exec("UPDATE CompanyList SET ACTIVE = 1, STOCKS_ISSUED = 1000, STOCKS_PRICE = 12.5 WHERE ID = 0;");
    gd->exec("UPDATE CompanyList SET ACTIVE = 1, STOCKS_ISSUED = 5000, STOCKS_PRICE = 3 WHERE ID = 1;");
    // Not listed (one share) and ended: left out.
    gd->exec("UPDATE CompanyList SET ACTIVE = 1, STOCKS_ISSUED = 1, STOCKS_PRICE = 900 WHERE ID = 2;");
    gd->exec("INSERT INTO CompanyList (ID, COMPANY_NAME, ACTIVE, STOCKS_ISSUED, STOCKS_PRICE) VALUES "
             "(7, 'Gone', -1, 9000, 100);");
    // Market values 15,000 (company 1) before 12,500 (the player).
    const std::string bolt = escapeHtmlText(value("SELECT COMPANY_NAME FROM CompanyList WHERE ID = 1;"));
    EXPECT_EQ(fillIns()[9], "<h3>Stock market</h3><br>Gas price: 1.25<br><br><b>" + bolt +
                                "</b> -- $3.00<br><b>&lt;i&gt;Acme&lt;/i&gt;</b> -- $12.50<br><br><hr>");
    gd->exec("UPDATE CompanyList SET STOCKS_ISSUED = 0;");
    EXPECT_EQ(fillIns()[9], "<h3>Stock market</h3><br>Gas price: 1.25<br><br><br><hr>");
    // The fuel price in the general form: no trailing zeros, six significant digits.
    for (const auto& [rate, shown] : std::vector<std::pair<const char*, const char*>>{
             {"1.5", "1.5"}, {"2", "2"}, {"0.123456789", "0.123457"}}) {
        gd->setGasRate(rate);
        EXPECT_EQ(fillIns()[9], std::string("<h3>Stock market</h3><br>Gas price: ") + shown + "<br><br><br><hr>") << rate;
    }

    struct Date {
        int year, month;
        std::string cover, dateline;
    };
    for (const Date& d : std::vector<Date>{{1899, 3, "Price 0 cents", "March 1899"},
                                           {1900, 1, "Price 5 cents", "January 1900"},
                                           {1924, 12, "Price 5 cents", "December 1924"},
                                           {1950, 3, "Price 15 cents", "March 1950"}}) {
        gd->currentYear = d.year;
        gd->currentTurn = d.month;
        const std::vector<std::string> f = fillIns();
        EXPECT_EQ(f[3], d.cover) << d.year;
        EXPECT_EQ(f[2], d.dateline) << d.year;
    }
    EXPECT_EQ(gd->monthNameText(1), "January");
    EXPECT_EQ(gd->monthNameText(12), "December");
    EXPECT_EQ(gd->monthNameText(0), "");
    EXPECT_EQ(gd->monthNameText(13), "");
}

// A new game's first paper opens with the welcome story; each month end writes the paper
// and keeps last month's; a paper that cannot be written shows the error page and keeps
// the news for the next one.
TEST_F(NewspaperTest, WelcomeStoryMonthEndAndBrokenTemplate) {
    ASSERT_TRUE(makeGame("Paper", 1950, 1, {}, "Bolt <b>&</b> Sons"));
    const std::string first = page("newspaper.html");
    EXPECT_TRUE(wellFormed(first));
    EXPECT_TRUE(gd->newsItems.empty());
    EXPECT_NE(first.find("<h2>Welcome</h2>"), std::string::npos);
    EXPECT_NE(first.find("Bolt &lt;b&gt;&amp;&lt;/b&gt; Sons is founded by Pat."), std::string::npos) << first;
    EXPECT_TRUE(std::regex_search(first, std::regex("<img src=\"Office([0-9]|1[0-7])\\.jpg\"")));
    EXPECT_NE(first.find(article), std::string::npos);
    // The first set rewrites the error page too. Its paper draws on the game's generator: the
    // office picture first, then one period article for each of the side column and the
    // empty second column (one article, so one word each). An item the start month filed
    // before the set follows the welcome story, which stays the front page.
    {
        RandomGenerator expected = gd->random();
        const unsigned picture = expected.nextIntUpTo(17);
        for (int i = 0; i < 2; ++i) expected.nextIntUpTo(0);
        fs::remove(user + "Sites/error.html");
        gd->addNewsItem(gd->getCurrentTurn(true), gd->getCurrentYear(true), 1, "Start month", "Filed first", "");
        gd->generateInitialHTMLReports();
        EXPECT_NE(readFile(user + "Sites/error.html").find("Not available"), std::string::npos);  // rewritten
        EXPECT_EQ(gd->random().nextInt(), expected.nextInt());
        const std::string welcomed = page("newspaper.html");
        EXPECT_NE(welcomed.find("<img src=\"Office" + std::to_string(picture) + ".jpg\""), std::string::npos);
        const std::size_t front = welcomed.find("<h2>Welcome</h2>"), filed = welcomed.find("<hr><h2><b>Start month</b></h2>");
        EXPECT_NE(front, std::string::npos) << welcomed;
        EXPECT_NE(filed, std::string::npos) << welcomed;
        EXPECT_EQ(welcomed.find("<h2>Start month</h2>"), std::string::npos) << welcomed;
        EXPECT_TRUE(gd->newsItems.empty());
        fs::remove(gd->reportFolder + "newspaper-" + std::to_string(gd->getCurrentYear(true) * 12 +
                                                                    gd->getCurrentTurn(true) - 2) + ".html");
        ASSERT_TRUE(fs::exists(gd->reportFolder + "newspaper.html"));
        writeFile(gd->reportFolder + "newspaper.html", first);
    }

    gd->currentTurn += 1;
    const int t = gd->getCurrentYear(true) * 12 + gd->getCurrentTurn(true);
    gd->addNewsItem(gd->getCurrentTurn(true), gd->getCurrentYear(true), 1, "<script>alert(1)</script>", "Body", "");
    gd->generateHTMLReport();
    const std::string paper = page("newspaper.html");
    EXPECT_TRUE(wellFormed(paper));
    EXPECT_EQ(paper.find("<script>alert"), std::string::npos);
    EXPECT_NE(paper.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(page("newspaper-" + std::to_string(t - 2) + ".html"), first);

    // A database error moves the last paper aside under the month it showed, as a month end does.
    fs::remove(gd->reportFolder + "newspaper-" + std::to_string(t - 2) + ".html");
    gd->exec("ALTER TABLE CompanyList RENAME COLUMN STOCKS_PRICE TO Hidden");
    log.clear();
    gd->generateNewspaper();
    gd->exec("ALTER TABLE CompanyList RENAME COLUMN Hidden TO STOCKS_PRICE");
    EXPECT_TRUE(logged("\nException Occured generateNewspaper \n"));
    EXPECT_EQ(page("newspaper-" + std::to_string(t - 2) + ".html"), paper);
    EXPECT_NE(page("newspaper.html").find("class=\"error\""), std::string::npos);

    gd->addNewsItem(1, 1950, 1, "Kept", "Body", "");
    writeFile(user + "Sites/newspaper.html", "<p>{0}</p><script>function f() { return 1; }</script>");
    gd->reportTemplatesRead_ = false;
    log.clear();
    gd->generateNewspaper();
    EXPECT_TRUE(logged("newspaper.html"));
    EXPECT_NE(page("newspaper.html").find("class=\"error\""), std::string::npos);
    ASSERT_EQ(gd->newsItems.size(), 1u);
    EXPECT_EQ(gd->newsItems[0].headline, "Kept");
}
