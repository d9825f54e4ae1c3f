// The month's newspaper: the news items the month's operations filed, laid out as a
// front-page story and two columns, filled up with period articles, beside a market box
// of the fuel price and the most valuable listed companies.
#include <fmt/format.h>

#include "core/RandomGenerator.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

const int marketHeadingWord = 19978, fuelPriceWord = 1868, coverPriceWord = 19985, datelineWord = 19986,
          previousEditionWord = 19999;
const int moneyWord = 114;

// A stored or content text as page text: escaped, so that no name can change the markup.
std::string paragraphText(const std::string& text) { return escapeHtmlText(text); }

}  // namespace

std::string GameData::monthNameText(int month) {
    if (month < 1 || month > 12) return {};
    return word(19999 - month);
}

void GameData::generateNewspaper() {
    const int t = getCurrentYear(true) * 12 + getCurrentTurn(true);
    runReportWriter("generateNewspaper", "newspaper", t - 2, &GameData::writeNewspaper);
}

void GameData::writeNewspaper() {
    const int year = getCurrentYear(true), month = getCurrentTurn(true);
    const int t = year * 12 + month;
    RandomGenerator& articles = random();
    const std::vector<NewsArticle> none;
    const std::vector<NewsArticle>& pool = services_ ? services_->newsArticles() : none;
    auto article = [&] { return paragraphText(getRandomNewsArticle(pool, year, articles)); };
    auto story = [](const NewsItem& item) {
        std::string text = "<h2><b>" + paragraphText(item.headline) + "</b></h2>\n";
        if (!item.image.empty()) text += "<img src=\"" + urlEncodePath(item.image) + "\" width=\"95%\" />\n";
        return text + "<br>" + paragraphText(item.body) + "\n<br><br>\n";
    };

    // The first item is the front page; the others alternate between the two columns,
    // and each story of the second column brings one more article to the side column.
    std::string headline, picture, frontBody, first, second, side;
    for (std::size_t i = 0; i < newsItems.size(); ++i) {
        const NewsItem& item = newsItems[i];
        if (i == 0) {
            headline = "<h2>" + paragraphText(item.headline) + "</h2>";
            if (!item.image.empty())
                picture = "<img src=\"" + urlEncodePath(item.image) + "\" alt=\"\" width=\"95%\"><br>";
            frontBody = paragraphText(item.body);
        } else if (i % 2 == 1) {
            first += "<hr>" + story(item);
        } else {
            if (!second.empty()) second += "<hr>";
            second += story(item);
            if (!side.empty()) side += "<hr>";
            side += article() + "<br>\n";
        }
    }
    side += article();
    if (frontBody.empty()) frontBody = article();
    if (first.empty()) first = article();
    if (second.empty()) second = article();

    // The fuel price in the general form (at most six significant digits, no trailing zeros).
    std::string market = formatText(reportWord(fuelPriceWord), fmt::format("{:g}", getGasRate())) + "<br><br>";
    for (db::Query q = query("SELECT COMPANY_NAME, STOCKS_PRICE FROM CompanyList WHERE ACTIVE = 1 AND STOCKS_ISSUED > 1 "
                             "ORDER BY STOCKS_ISSUED * STOCKS_PRICE DESC LIMIT 15;");
         q.next();)
        market += "<b>" + escapeHtmlText(q.text(0)) + "</b> -- " +
                  escapeHtmlText(formatText(word(moneyWord), fmt::format("{:.2f}", q.real(1)))) + "<br>";
    market = "<h3>" + reportWord(marketHeadingWord) + "</h3><br>" + market + "<br><hr>";

    // The cover price rises by five every 25 years from 1900.
    const std::string cover = formatText(reportWord(coverPriceWord), (year - 1875) / 25 * 5);
    const std::string dateline = formatText(reportWord(datelineWord), escapeHtmlText(monthNameText(month)), year);
    const std::string older = "newspaper-" + std::to_string(t - 2) + ".html";
    reports::keepOlderCopy(reportFolder, "newspaper", t - 2);
    if (!writeReportPage("generateNewspaper", "newspaper.html", "newspaper.html",
                         {urlEncodePath(older), reportWord(previousEditionWord), dateline, cover, headline, picture,
                          frontBody, first, second, market, side}))
        return;  // the items stay for the next newspaper
    newsItems.clear();
}
