// The month's motoring magazine: the era's cover, the reviews of the player's vehicles, the
// class challenge (the vehicles of a class drawn in one country put through three tests), the
// rivals' news, the all-time records and the last year's awards by region. Every stored text
// (names, news, classes, countries) is escaped before it reaches a page.
#include <algorithm>
#include <list>
#include <map>
#include <vector>

#include "core/Units.h"
#include "base/Log.h"
#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"
#include "data/reports/ReviewPages.h"
#include "os/Portability.h"

namespace {

// The records table: each group's heading word, then (superlative kind, label word) rows.
const struct {
    // Both this and the second number of each row go through reportWord; the first number of a row
    // is handed to getSuperlatives as it stands. Swapping the two in a row would look up a record
    // by its label's number.
    int heading;
    std::vector<std::pair<int, int>> records;
} kRecordGroups[] = {
    {2922, {{1, 2923}, {2, 2924}, {3, 2925}, {4, 2926}, {5, 2927}, {6, 2928}}},
    {661, {{7, 2930}, {8, 2931}, {9, 2932}, {10, 2933}, {11, 2934}, {12, 2935}}},
    {668, {{13, 2937}, {14, 2938}, {15, 2939}, {16, 2940}, {17, 2942}}},
};

// The magazine's contents links: the section's anchor id and its word.
const struct {
    const char* id;
    int word;
    // The link's left offset in pixels, written into its inline style. The entries step by 50, so
    // a link added at the end would take 275.
    int left;
} kContents[] = {{"alinkForReviews2", 10932, 25}, {"alinkForChallenge2", 10931, 75}, {"alinkForAINews2", 3573, 125},
                 {"alinkForBest2", 10929, 175},   {"alinkForAwards2", 10928, 225}};

// "1952 Deluxe Tourer", escaped for the page.
std::string vehicleLabel(const CarInfoStruct& car) {
    // The three parts are joined first and escaped as one string, so the result goes into a page
    // as it is. Escaping it again would show the entities as text.
    return escapeHtmlText(std::to_string(car.YearBuilt) + " " + car.Trim + " " + car.Name);
}

// A ranking read from the highest score down; among equal scores the one entered last first.
template <class Visit>
void fromTheTop(const std::multimap<float, size_t>& ranking, Visit&& visit) {
    // Places count entries, not distinct scores, so a tie still gives two places. With a at 5, b
    // at 5 and c at 3 entered in that order, the visits are b first, a second, c third.
    int place = 0;
    for (auto it = ranking.rbegin(); it != ranking.rend(); ++it) visit(++place, it->second);
}

}  // namespace

// The bounds rise and the first one above the year wins, so each bound belongs to the next cover:
// 1939 gives MagazineCover1920 and 1940 gives MagazineCover1940. The number in a name is not
// always the decade, as 1999 still gives MagazineCover1980. The name has no extension; the
// single-page layout adds .jpg itself.
std::string reports::magazineCover(int year) {
    if (year < 1910) return "MagazineCover1900";
    if (year < 1925) return "MagazineCover1910";
    if (year < 1940) return "MagazineCover1920";
    if (year < 1950) return "MagazineCover1940";
    if (year < 1960) return "MagazineCover1950";
    if (year < 1970) return "MagazineCover1960";
    if (year < 1980) return "MagazineCover1970";
    if (year < 2000) return "MagazineCover1980";
    return "MagazineCover2000";
}

// Gives table rows only, without the table around them. The single-page layout supplies its own
// table tag, and the sectioned layout passes the rows to a page template.
std::string GameData::magazineRecordRows() {
    const std::string cell = "<td style=\"border: 1px solid black;\">";
    std::string rows;
    for (const auto& group : kRecordGroups) {
        rows += "<tr><td style=\"border: 1px solid black;\" colspan=\"2\"><center><b>" + reportWord(group.heading) +
                "</b></center></td></tr>";
        // A record names the vehicle that holds it: stored text, escaped.
        for (const auto& [kind, label] : group.records)
            rows += "<tr>" + cell + reportWord(label) + "</td>" + cell + escapeHtmlText(getSuperlatives(kind)) +
                    "</td></tr>";
    }
    return rows;
}

// The returned options are already escaped, while firstReview comes back raw, so each caller
// escapes it when writing it into an attribute. Call this once per magazine and keep both results:
// another call generates the reviews again and draws further from the game's generator. With no
// reviews both strings are empty.
std::string GameData::magazineReviewOptions(std::string& firstReview) {
    std::list<ReviewEntry> reviews;
    // New reviews draw their quotes from the game's generator.
    generateHTMLReviews(reviews);
    std::string options;
    // Cleared so that a value left over from the caller cannot pass for the first review; the loop
    // below fills it only while it is empty.
    firstReview.clear();
    for (const ReviewEntry& review : reviews) {
        const std::string address = "./" + review.page;
        // An address starts with "./" and so is never empty, which makes this test true for the
        // first entry alone.
        if (firstReview.empty()) firstReview = address;
        options += "<option value=\"" + escapeHtmlAttribute(address) + "\">" + escapeHtmlText(review.label) +
                   "</option>\n";
    }
    return options;
}

// Builds the magazine in one of two layouts and returns true only when magazine.html was written.
// The sections are composed as strings from the inside out: each is filled separately, then all
// are handed to the base page at the end.
bool GameData::generateMagazine() {
    const std::string cover = reports::magazineCover(getCurrentYear(true));
    // Without services_ the sectioned layout is used. The single-page layout has its own return
    // here, so on that path no class challenge is drawn and no rivals' news is read.
    if (services_ && services_->smallReportBrowser()) return generateSinglePageMagazine(cover);
    const std::string writer = "generateMagazine";
    try {
        auto w = [&](int id) { return reportWord(id); };
        const std::string section1 = onDemandPage(writer, "magazine.html", "MagazinePage1.html",
                                                  {w(10933), w(10932), w(10931), w(3573), w(10929), w(10928), w(10927)});
        const std::string section2 = onDemandPage(writer, "magazine.html", "MagazinePage2.html", {w(10926), w(10925), w(10924)});
        std::string firstReview;
        // Must run before the next two sections: the third takes the list of options and the
        // fourth the address of the review shown first.
        const std::string options = magazineReviewOptions(firstReview);
        const std::string section3 =
            onDemandPage(writer, "magazine.html", "MagazinePage3.html", {w(10932), options, w(10923)});
        const std::string section4 = onDemandPage(writer, "magazine.html", "MagazinePage4.html",
                                                  {w(10932), escapeHtmlAttribute(firstReview)});
        // A class challenge that cannot be drawn this month leaves the last one in place.
        generateHTMLClassChallenge();
        // The rivals' news; a failed read leaves the column empty.
        std::string news;
        guarded(writer, [&] {
            for (db::Query q = query("SELECT News FROM AINews"); q.next();)
                news += "<li>" + escapeHtmlText(q.text(0)) + "</li><br>";
        });
        const std::string section7 = onDemandPage(writer, "magazine.html", "MagazinePage7.html", {w(3573), news});
        const std::string section10 =
            onDemandPage(writer, "magazine.html", "MagazinePage10.html", {w(10929), magazineRecordRows()});
        // The numbers are award regions. The picture names beside the same numbers in
        // generateSinglePageMagazine show them: 7 global, 1 Europe and 2 Asia here, then 4 North
        // America, 6 Australia, 5 South America and 3 Africa in the next section.
        const std::string section11 = onDemandPage(writer, "magazine.html", "MagazinePage11.html",
                                                   {w(3612), getYearAwards(7), getYearAwards(1), getYearAwards(2), w(3576)});
        const std::string section12 =
            onDemandPage(writer, "magazine.html", "MagazinePage12.html",
                         {w(3612), getYearAwards(4), getYearAwards(6), getYearAwards(5), getYearAwards(3)});
        std::string links;
        for (const auto& c : kContents)
            links += std::string("&emsp;<a href=\"#\" id=\"") + c.id +
                     "\" style=\"font-weight: bold; color: white; position: relative; top: 8px; left: " +
                     std::to_string(c.left) + "px;\">" + w(c.word) + "</a>";
        // The values are matched to the template by their order in this list, so words 10931 and
        // 10921 each appear twice to fill two neighbouring entries. Dropping a repeat would shift
        // everything after it.
        const std::string page = onDemandPage(writer, "magazine.html", "MagazineOSXBase.html",
                                              {cover, section1, section2, section3, section4, w(10931), w(10931), section7,
                                               w(10921), w(10921), section10, section11, section12, links});
        os::createFolders(reportFolder);
        // Only magazine.html is written here. The class challenge has already written its own
        // pages by this point, so a failure here does not take them back.
        if (!reports::writePageSet(reportFolder, {{"magazine.html", page}})) {
            logMessage("\n" + writer + ": magazine.html could not be written\n");
            return false;
        }
        return true;
    } catch (const reports::PageNotWritten&) {
        return false;
    }
}

// Draws one vehicle row at random, gathers the vehicles of that class in that city's country,
// ranks them in three tests and adds up the points. Both pages are composed in memory and written
// at the end, so stopping early leaves the files untouched.
bool GameData::generateHTMLClassChallenge() {
    const std::string writer = "creating generateHTMLClassChallenge";
    std::vector<reports::PageText> pages;
    // A return inside the guarded block leaves only the block, not the method. This flag tells a
    // finished challenge from one that stopped early without an error.
    bool drawn = false;
    try {
        const bool read = guarded(writer, [&] {
            std::string carType;
            // Stays at -1 when CarDistro has no rows, which ends the draw below.
            int city = -1;
            // SQLite's own random order: the draw leaves the game's generator alone.
            for (db::Query q = query("SELECT CarType, City_ID FROM CarDistro ORDER BY RANDOM() LIMIT 1"); q.next();) {
                carType = q.text(0);
                city = q.integer(1);
            }
            if (city < 0) return;
            const std::string country = getCityCountryFromID(city);
            if (readInt64("SELECT COUNT(*) FROM CitiesInfo WHERE City_COUNTRY = ?", {country}, 0) == 0) return;
            // At most twelve rivals' vehicles of the class there, the newest designs first; all the player's.
            const std::string ofClass = "SELECT DISTINCT Car_ID FROM CarDistro WHERE CarType = ? AND City_ID IN (SELECT "
                                        "City_ID FROM CitiesInfo WHERE City_COUNTRY = ?) AND Company_ID ";
            // DISTINCT in the query lets a vehicle with rows in several cities of the country
            // enter once. Rivals go in before the player's vehicles, and since ties are read last
            // entry first, the player's vehicle beats a rival with an equal score in a test.
            std::vector<int> ids;
            for (db::Query q = query(ofClass + "!= 0 ORDER BY Car_ID DESC LIMIT 12", {carType, country}); q.next();)
                ids.push_back(q.integer(0));
            // This query has no limit, so the field can exceed twelve: twelve rivals and five of
            // the player's vehicles make seventeen.
            for (db::Query q = query(ofClass + "= 0", {carType, country}); q.next();) ids.push_back(q.integer(0));
            std::vector<CarInfoStruct> cars;
            // From here on a vehicle is known by its index in cars; the rankings and the points
            // use the same index.
            for (int id : ids) {
                CarInfoStruct car;
                reteiveEntireCarData(id, car);
                cars.push_back(car);
            }
            if (cars.empty()) return;

            const std::string escapedClass = escapeHtmlText(carType), escapedCountry = escapeHtmlText(country);
            // The line break is added after the word is escaped, so it stays a tag. The values put
            // into the text are escaped separately, before formatting.
            std::string introduction =
                formatText(escapeHtmlText(word(3580)) + "<br>", escapedClass, escapedCountry, std::to_string(cars.size()));
            for (const CarInfoStruct& car : cars) introduction += "<br>" + vehicleLabel(car);
            introduction += "<br><br>" + reportWord(3581);

            // Three tests, then the result by points: n x n - place + 1 points for each place.
            std::vector<float> points(cars.size(), 0.0f);
            // These hold the vehicles named in the text. Second and third start with stand-by
            // words, so a field of one or two still gives a full sentence.
            CarInfoStruct first, second, third;
            // If no vehicle qualifies for the first test, its paragraph is still written from this
            // untouched entry; the value 1 sends it down the branch that prints an engine size.
            first.engineUsesDisplacement = 1;
            second.Trim = word(3584);
            second.Name = word(3585);
            third.Trim = word(3586);
            third.Name = word(3587);
            // Turns a place into its variable, place 1 being index 0. The three tests and the
            // final result all write through it, so each text must be composed before the next
            // ranking overwrites the names.
            CarInfoStruct* holders[3] = {&first, &second, &third};
            std::multimap<float, size_t> tests[3], result;
            // Equal scores: the one entered later is read first from the top.
            for (size_t i = 0; i < cars.size(); ++i) {
                const CarInfoStruct& c = cars[i];
                // The score divides by weight, so a vehicle of zero weight sits out this test. It
                // earns no points here but still enters the other two.
                if (c.Spec_Weight != 0) {
                    // Braking and acceleration count against the vehicle. Top speed 100,
                    // performance 50, braking 40, acceleration 10, torque 100 and drivability 40
                    // give 100 + 50 - 20 - 50 + 100 + 40 = 220.
                    const double sum = c.Spec_TopSpeed + c.Rating_Performance - c.Spec_Braking * 0.5 -
                                       c.Spec_AccellerationSix * 5.0 + c.Spec_Torque + c.Rating_Drivability;
                    // The sum is scaled by power to weight: 220 with 100 hp and a weight of 2000
                    // scores 11. The cast keeps the ratio fractional, as a whole-number division
                    // would turn 100 / 2000 into 0.
                    tests[0].emplace(static_cast<float>(sum * (static_cast<float>(c.Spec_HP) / c.Spec_Weight)), i);
                }
                // This test and the next take every vehicle, so their count equals the size of
                // cars.
                tests[1].emplace(static_cast<float>(c.Rating_Luxury + c.Rating_Quality + c.Rating_Cargo), i);
                // Dependability counts twice and the whole sum is multiplied by fuel economy.
                // Safety 50, dependability 40, quality 60, braking 40 and cargo 30 give 200, which
                // at 25 mpg scores 5000.
                tests[2].emplace(static_cast<float>((c.Rating_Safety + 2.0 * c.Rating_Dependability + c.Rating_Quality -
                                                     c.Spec_Braking * 0.5 + c.Rating_Cargo) *
                                                    c.Spec_Fuel),
                                 i);
            }
            const WordLookup lookup = [this](int id) { return word(id); };
            auto units = [&](int kind, const char* unit, float value) {
                return escapeHtmlText(convertUnits(unitSettings(), lookup, kind, unit, value, 0, false));
            };
            auto text = [](const std::string& t) { return escapeHtmlText(t); };
            // Each test's paragraph names its first three places; fewer entries keep the earlier names.
            auto paragraph = [&](int t) {
                if (t == 0) {
                    // The engine speed shown is four fifths of Spec_RPM with the fraction cut off:
                    // 4001 gives 3200.8 and prints as 3200.
                    const std::string power = units(2, "hp", static_cast<float>(first.Spec_HP)) + " @ " +
                                              std::to_string(static_cast<int>(first.Spec_RPM * 0.8)) + "RPMs";
                    const std::string layout = text(first.engineLayout + first.engineCylinders);
                    // A value below 1 prints the layout and cylinders alone; otherwise the
                    // converted size comes before them.
                    const std::string engine =
                        first.engineUsesDisplacement < 1
                            ? layout
                            : units(7, "cc", static_cast<float>(first.engineSize_cc)) + " " + layout;
                    return formatText(reportWord(3582), text(first.Trim), text(first.Name), power, engine,
                                      text(first.CarType), text(second.Trim), text(second.Name), text(third.Trim),
                                      text(third.Name));
                }
                if (t == 1)
                    return formatText(reportWord(3583), text(first.Trim), text(first.Name), text(first.CarType),
                                      text(second.Trim), text(second.Name), text(third.Trim), text(third.Name));
                return formatText(reportWord(3588), text(first.Trim), text(first.Name), text(first.CarType),
                                  units(1, "mpg", first.Spec_Fuel), text(second.Trim), text(second.Name),
                                  text(third.Trim), text(third.Name));
            };
            std::string tested[3];
            // The order of the tests matters: the final ranking is filled during the last one,
            // when the earlier two have already added their points.
            for (int t = 0; t < 3; ++t) {
                // Counted per test, because the first may have fewer entries than the others.
                const float n = static_cast<float>(tests[t].size());
                std::string list = t == 0 ? "<br><br>" : "<br>";
                fromTheTop(tests[t], [&](int place, size_t i) {
                    points[i] += n * n - static_cast<float>(place) + 1;
                    if (place <= 3) *holders[place - 1] = cars[i];
                    list += "<br>" + std::to_string(place) + ") " + vehicleLabel(cars[i]);
                    // After the last test every vehicle stands with its points total.
                    if (t == 2) result.emplace(points[i], i);
                });
                // The paragraph reads the names that the ranking above has just stored, so it has
                // to come after it.
                tested[t] = paragraph(t) + list;
            }
            std::string results = "<br>";
            // Equal totals are read last entry first, and entries were made in the order of the
            // last test. Of two vehicles level on points, the one placed lower in that test
            // therefore comes out ahead.
            fromTheTop(result, [&](int place, size_t i) {
                if (place <= 3) *holders[place - 1] = cars[i];
                results += "<br>" + std::to_string(place) + ") " + vehicleLabel(cars[i]);
            });
            // The names run from third place up to the winner, so the arguments are in the reverse
            // of the tests' order. This text is put in front of the list that the loop has just
            // built.
            results = formatText(reportWord(3589), text(third.Trim), text(third.Name), text(second.Trim),
                                 text(second.Name), text(first.CarType), escapedCountry, text(first.Trim),
                                 text(first.Name)) +
                      results;
            pages.push_back({"classChallenge1.html", onDemandPage(writer, "classChallenge1.html", "MagazineClassOne.html",
                                                                  {reportWord(10922), introduction, tested[0]})});
            pages.push_back({"classChallenge2.html", onDemandPage(writer, "classChallenge2.html", "MagazineClassTwo.html",
                                                                  {tested[1], tested[2], results})});
            // Set last, so it holds only when both pages have been composed.
            drawn = true;
        });
        if (!read || !drawn) return false;
    } catch (const reports::PageNotWritten&) {
        return false;
    }
    os::createFolders(reportFolder);
    // Both pages go out in one call, as the second continues the first: the introduction and first
    // test, then the other tests and the result.
    if (!reports::writePageSet(reportFolder, pages)) {
        logMessage("\n" + writer + ": the class challenge pages could not be written\n");
        return false;
    }
    return true;
}

// Builds the magazine as one page from texts held in the code, without the page templates. It
// writes the same magazine.html as the sectioned layout, so the later of the two replaces the
// earlier.
bool GameData::generateSinglePageMagazine(const std::string& coverName) {
    auto w = [&](int id) { return reportWord(id); };
    // The link targets must match the anchor names in the skeleton below. The text uses places 0,
    // 3, 4 and 5, and the two empty arguments keep the later words at those numbers.
    const std::string contents = formatText(
        "<b>{5}</b>\n<br><br>\n<h2><a href=\"#alinkForReviews\" >{0}</a> -- \n<a href=\"#alinkForBest\" >{3}</a> -- \n"
        "<a href=\"#alinkForAwards\">{4}</a>\n</h2>\n<br><br><br><br>\n",
        w(10932), "", "", w(10929), w(10928), w(2634));
    std::string firstReview;
    const std::string options = magazineReviewOptions(firstReview);
    const std::string reviews = formatText(
        "<b>{0}</b>\n<br><br>\n<img src=\"../VehicleReviewMagTop.png\"/><br><br>\n{2}<br><br>\n"
        "<img src=\"../SelectedVehicleReviewMag.png\" /><br><br>\n<select size=\"15\" style=\"border: none; width: 40%; "
        "padding: 10px 10px;\" name=\"reviewSelector\" id=\"reviewSelector\" onmouseup=\"changeReview()\"><br><br>\n{1}"
        "</select>\n<br><br><br><br>\n",
        w(10932), options, w(10923));
    // The frame opens on the first review. Its name and its onload call must match the skeleton's
    // script, which finds the frame as reviewFrame and sets its height to that of the loaded page.
    const std::string frame = formatText(
        "<b>{0}</b>\n<br><br>\n<iframe style=\"overflow: hidden; width: 100%; height:100%; \" height=\"100%\" "
        "src=\"{1}\" frameborder=\"0\" scrolling=\"no\" name=\"reviewFrame\" id=\"reviewFrame\" "
        "onload=\"resizeIframe(this)\"></iframe>\n<br><br><br><br>\n",
        w(10932), escapeHtmlAttribute(firstReview));
    const std::string best = formatText(
        "<b>{0}</b>\n<br><br>\n<img src=\"../MagBestOf.png\" width=\"480px\" /><br><br>\n<table width=\"100%\">\n{1}\n"
        "</table>\n<br><br><br><br>\n",
        w(10929), magazineRecordRows());
    // Indexed directly by region number, 1 to 7, so slot 0 stays empty.
    std::string awards[8];
    for (int region : {2, 1, 7, 3, 5, 6, 4}) awards[region] = getYearAwards(region);
    // Place 4, the text above the first picture, is filled by the last argument; places 1 to 3
    // take the global, Europe and Asia awards.
    const std::string awardsOne = formatText(
        "<b>{0}</b>\n<br><br>\n{4}\n<br><br><img src=\"../MagGlobalAwards.png\" width=\"480px\" />\n<br><table>{1}"
        "</table><br>\n<img src=\"../MagEuroAwards.png\" width=\"480px\" />\t\n<br><table>{2}</table><br>\n"
        "<img src=\"../MagAsiaAwards.png\" width=\"480px\" /><br><table>{3}</table>\n<br><br><br><br>\n",
        w(3612), awards[7], awards[1], awards[2], w(3576));
    const std::string awardsTwo = formatText(
        "<b>{0}</b>\n<br>\n<img src=\"../MagNorthAmericaAwards.png\" width=\"480px\" />\t\n<br>\t<table>{1}</table><br>\n"
        "<img src=\"../MagAustAwards.png\" width=\"480px\" />\n<br><table>{2}</table><br>\n"
        "<img src=\"../MagSouthAmericaAwards.png\" width=\"480px\" />\n<br><table>{3}</table><br>\n"
        "<img src=\"../MagAfricaAwards.png\" width=\"480px\" />\t\n<br><table>{4}</table>",
        w(3612), awards[4], awards[6], awards[5], awards[3]);
    // The skeleton: the review selector's script, the magazine's type faces, the sections.
    std::string skeleton =
        "<html lang=\"en\">\n<head><script type=\"text/javascript\">\n function changeReview()\n{{\nvar e = "
        "document.getElementById(\"reviewSelector\");\nwindow.frames['reviewFrame'].location = e.value;\n}}\nfunction "
        "resizeIframe(obj) {{\nobj.style.height = obj.contentWindow.document.body.scrollHeight + 'px';\n }}\n</script>\n"
        "<style>\n";
    // The first four entries declare the font families that the later ones refer to by name.
    // VeltranoDroidCK follows the main face in each list so that the browser can take from it the
    // characters the main face lacks.
    const struct {
        const char* selector;
        std::vector<const char*> declarations;
    } styles[] = {
        {"@font-face", {"font-family: 'VeltranoDVSC';", "src: url('../DroidSerif-Regular.ttf');"}},
        {"@font-face", {"font-family: 'VeltranoDVSCBold';", "src: url('../DroidSerif-Bold.ttf');"}},
        {"@font-face", {"font-family: 'VeltranoDVSCItalic';", "src: url('../DroidSerif-Italic.ttf');"}},
        {"@font-face", {"font-family: 'VeltranoDroidCK';", "src: url('../DroidSansEnglishAndCJK.ttf');"}},
        {"body", {"font-family: VeltranoDVSC, VeltranoDroidCK,  Helvetica,Franklin Gothic,Utopia;", "font-size: 12px;"}},
        {"b", {"font-family: VeltranoDVSCBold, VeltranoDroidCK,  Helvetica,Franklin Gothic,Utopia;", "font-size: 14px;"}},
        {"i",
         {"font-family: VeltranoDVSCItalic, VeltranoDVSC, VeltranoDroidCK,  Helvetica,Franklin Gothic,Utopia;",
          "font-size: 14px;"}},
        {"h1", {"font-family: VeltranoDVSCBold, VeltranoDroidCK,  Helvetica,Franklin Gothic,Utopia;"}},
    };
    for (const auto& style : styles) {
        // Braces are doubled because the whole skeleton passes through formatText later, where a
        // single brace would open a placeholder.
        skeleton += std::string(style.selector) + "\n{{\n";
        for (const char* declaration : style.declarations) skeleton += std::string(declaration) + "\n";
        skeleton += "}}\n";
    }
    // The cover name gets its folder and .jpg here, so it must arrive bare. The contents links,
    // place 1, stand above the cover picture, place 0.
    skeleton +=
        "</style>\n</head>\n<body bgcolor=\"#FEFEFE\">\n<br><br>\n{1}\n<img src=\"../{0}.jpg\"/><br><br>\n<a "
        "name=\"alinkForReviews\" />{2}\n{3}\n<a name=\"alinkForBest\" />{4}\n<a name=\"alinkForAwards\" />{5}\n{6}\n"
        "</body>\n</html>\n";
    // The arguments follow the skeleton's numbers, 0 for the cover to 6 for the second awards
    // section.
    const std::string page = formatText(skeleton, coverName, contents, reviews, frame, best, awardsOne, awardsTwo);
    os::createFolders(reportFolder);
    if (!reports::writePageSet(reportFolder, {{"magazine.html", page}})) {
        logMessage("\ngenerateSinglePageMagazine: magazine.html could not be written\n");
        return false;
    }
    return true;
}
