// Profiles of a marque and of a company for the finance screen: headquarters, founding
// year, an estimated value (a base that grows with the years, the image and what the row's
// designs, stock and royalty designs are worth, with a random spread), the standing of the
// image among all current rows, and counts of facilities and designs. Read only.
#include <string>
#include <vector>

#include "base/FastPow.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace {

// Fills the caller's reference arguments from SQL along the same path for a marque and for a
// company. Each method reads the CompanyList row, adds designWorth and royaltyDesigns into one
// asset sum, looks up the headquarters city, and passes score and sum to profileValueEstimate. It
// then grades the image and appends facilityCounts. The marque version finds designs by the name
// in Trim, the company version by Company_ID. The marque is graded against the best value among
// the rows, the company by its place in a sorted list. The estimate draws from random_, so
// repeated calls can give different values.
struct DesignWorth {
    std::int64_t assets = 0, sales = 0;
};

// What the designs selected by `where` (bound to `key`) are worth: design costs, a third of
// the unit cost of the cars waiting in production and in storage, and the month's sales.
DesignWorth designWorth(GameData& gd, const std::string& where, const db::Value& key) {
    DesignWorth w;
    std::vector<std::pair<std::int64_t, std::int64_t>> designs;
    // The list is read to its end before the per-car queries begin. `where` is pasted into the
    // statement, so it must be fixed text with one placeholder; anything variable belongs in
    // `key`.
    for (db::Query q = gd.query("SELECT Car_ID, designcost FROM CarInfo WHERE " + where, {key});
         q.next();)
        designs.emplace_back(q.int64(0), q.int64(1));
    for (const auto& [car, cost] : designs) {
        w.assets += cost;
        // Reset for each car, so stored cars of a design without a CarManufactor row add nothing.
        std::int64_t third = 0;
        for (db::Query q = gd.query("SELECT Reserve, Unit_Cost FROM CarManufactor WHERE Car_ID = ?", {car});
             q.next();) {
            // Multiplies before dividing, which keeps the remainder small: 10 cars at 100 give
            // 1000 / 3 = 333.
            w.assets += q.int64(0) * q.int64(1) / 3;
            // Kept for the storage loop below, which therefore has to run second. It is already
            // cut to a whole number, so 10 stored cars at 100 count 10 * 33 = 330. With several
            // rows the last one read sets it.
            third = q.int64(1) / 3;
        }
        for (db::Query q = gd.query("SELECT Amount FROM ReserveStorage WHERE CarID = ?", {car}); q.next();)
            w.assets += q.int64(0) * third;
        // TOTAL gives 0.0 instead of NULL when the car has no rows, and the cast turns the real
        // sum back into an integer.
        w.sales += gd.readInt64("SELECT CAST(TOTAL(SellPrice * Sold_This_Month) AS INTEGER) FROM CarDistro WHERE Car_ID = ?",
                                {car}, 0);
    }
    return w;
}

// Sums the design costs of chassis, engines and gearboxes whose RoyalityComp is `id`. The one
// bound value serves all three subqueries through ?1, and TOTAL keeps an empty table from turning
// the whole sum into NULL.
std::int64_t royaltyDesigns(GameData& gd, int id) {
    return gd.readInt64("SELECT (SELECT CAST(TOTAL(Design_Cost) AS INTEGER) FROM ChassisInfo WHERE RoyalityComp = ?1) + "
                        "(SELECT CAST(TOTAL(designcost) AS INTEGER) FROM EngineInfo WHERE RoyalityComp = ?1) + (SELECT "
                        "CAST(TOTAL(Design_Cost) AS INTEGER) FROM GearboxInfo WHERE RoyalityComp = ?1)",
                        {id}, 0);
}

// One number per line: factories, branches and vehicles, then the components together.
std::string facilityCounts(GameData& gd, const std::string& where, int a, int b) {
    // `where` has to use both ?1 and ?2, since every count binds a and b. Table names come from
    // the fixed lists here. The text ends without a line break, so callers add one before
    // appending more.
    std::string text;
    for (const char* t : {"FactoryInfo", "BranchInfo", "CarInfo"})
        text += std::to_string(gd.readInt64(std::string("SELECT COUNT(*) FROM ") + t + " WHERE " + where, {a, b}, 0)) + "\n";
    std::int64_t components = 0;
    for (const char* t : {"ChassisInfo", "EngineInfo", "GearboxInfo"})
        components += gd.readInt64(std::string("SELECT COUNT(*) FROM ") + t + " WHERE " + where, {a, b}, 0);
    return text + std::to_string(components);
}

}  // namespace

// Base and random part grow by 2 % a year, the image part by 3 %, while assets are added as they
// are. With both powers at 1, a score of 10, a draw of 5000 and assets of 200000 give 20000 +
// 75000 + 200000 = 295000.
std::int64_t GameData::profileValueEstimate(int imageScore, std::int64_t assets) {
    // Years are counted from 1900; with fewMoreTurns set the exponent is fixed at 120, whatever
    // the date.
    const float n = fewMoreTurns ? 120.0f : static_cast<float>(getCurrentYear(true) - 1900);
    const auto r = static_cast<float>(random_->nextIntUpTo(15000));
    return static_cast<std::int64_t>((15000.0f + r) * fastPow(1.02f, n) +
                                     0.5f * 15000.0f * static_cast<float>(imageScore) * fastPow(1.03f, n) +
                                     static_cast<float>(assets));
}

// The name, flag, headquarters, founded and state arguments keep what the caller passed when no
// row matches; images and assets are emptied first.
void GameData::getMarqueInfo(std::string& name, std::string& flag, std::string& headquarters, std::int64_t& value,
                             int marque, std::string& founded, std::string& images, std::string& assets, int owner,
                             int& state) {
    images.clear();
    assets.clear();
    guarded("getting getMarqueInfo..", [&] {
        int score = 0, hq = 0;
        // Without a matching row `name` still holds the caller's text. The flag keeps designWorth
        // from looking up designs under that leftover name.
        bool found = false;
        for (db::Query q = query("SELECT COMPANY_NAME, HQ_ID, IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK, IMAGE_GLOBAL_GENERAL, "
                                 "FOUNDED, ACTIVE FROM CompanyList WHERE ID = ?",
                                 {marque});
             q.next();) {
            found = true;
            name = q.text(0);
            hq = q.integer(1);
            // The general image counts three times and the fraction is dropped: quality 20, racing
            // 10.5, work 5 and general 8 give 59.5, so 59.
            score = static_cast<int>(q.real(3) + q.real(2) + q.real(4) + 3 * q.real(5));
            founded = q.text(6);
            state = q.integer(7);
        }
        const DesignWorth w = found ? designWorth(*this, "Trim = ?", name) : DesignWorth{};
        const std::int64_t sum = w.assets + royaltyDesigns(*this, marque);
        for (db::Query q = query("SELECT City_NAME, City_COUNTRY, City_FLAG FROM CitiesInfo WHERE City_ID = ?", {hq});
             q.next();) {
            headquarters = q.text(0) + ", " + q.text(1);
            flag = q.text(2);
        }
        value = profileValueEstimate(score, sum);
        // These are divisors further down, so they start at 1 and a maximum of 0 is replaced by 1
        // as well.
        double best[4] = {1, 1, 1, 1}, own[4] = {};
        for (db::Query q = query("SELECT MAX(IMAGE_GLOBAL_GENERAL), MAX((IMAGE_QUALITY + DESIGN_LUX) / 2), "
                                 "MAX(IMAGE_RACING), MAX((IMAGE_QUALITY + IMAGE_WORK) / 2) FROM CompanyList WHERE ACTIVE > -1");
             q.next();)
            for (int i = 0; i < 4; ++i) best[i] = q.real(i) == 0 ? 1 : q.real(i);
        // The columns must stay in the same order as in the query for the maxima, because own[i]
        // is divided by best[i]. This row is read whatever its ACTIVE value.
        for (db::Query q = query("SELECT IMAGE_GLOBAL_GENERAL, (IMAGE_QUALITY + DESIGN_LUX) / 2, IMAGE_RACING, "
                                 "(IMAGE_QUALITY + IMAGE_WORK) / 2 FROM CompanyList WHERE ID = ?",
                                 {marque});
             q.next();)
            for (int i = 0; i < 4; ++i) own[i] = q.real(i);
        // Quality and luxury, quality and work, racing, general.
        for (int i : {1, 3, 2, 0})
            images += gradeRatioText(static_cast<float>(own[i] / best[i]), static_cast<int>(own[i])) + "\n";
        // Counts what `owner` holds and `marque` created. The month's sales from designWorth
        // appear only in this text and are not part of the estimated value.
        assets = facilityCounts(*this, "Company_ID = ?1 AND Creator_ID = ?2", owner, marque) + "\n" +
                 formatText(word(113), addThousandsSeparators(std::to_string(w.sales)));
    });
}

void GameData::getCompanyProfileInfo(std::string& flag, std::string& headquarters, std::int64_t& value, int company,
                                     std::string& founded, std::string& ranks, std::string& assets) {
    ranks.clear();
    assets.clear();
    guarded("getting getCompanyProfileInfo..", [&] {
        int score = 0, hq = 0;
        for (db::Query q = query("SELECT HQ_ID, IMAGE_QUALITY, IMAGE_RACING, IMAGE_WORK, IMAGE_GLOBAL_GENERAL, FOUNDED FROM "
                                 "CompanyList WHERE ID = ?",
                                 {company});
             q.next();) {
            hq = q.integer(0);
            // Same weighting as in getMarqueInfo, but the column numbers are one lower because
            // this query does not select the name first.
            score = static_cast<int>(q.real(2) + q.real(1) + q.real(3) + 3 * q.real(4));
            founded = q.text(5);
        }
        const std::int64_t sum = designWorth(*this, "Company_ID = ?", company).assets + royaltyDesigns(*this, company);
        for (db::Query q = query("SELECT City_NAME, City_COUNTRY, City_FLAG FROM CitiesInfo WHERE City_ID = ?", {hq});
             q.next();) {
            headquarters = q.text(0) + ", " + q.text(1);
            flag = q.text(2);
        }
        value = profileValueEstimate(score, sum);
        // Quality and work, racing, quality and luxury, general.
        static const char* const kRankings[4] = {
            "SELECT ID, IMAGE_WORK FROM CompanyList WHERE ACTIVE > -1 ORDER BY (IMAGE_QUALITY + IMAGE_WORK) / 2 DESC",
            "SELECT ID, IMAGE_RACING FROM CompanyList WHERE ACTIVE > -1 ORDER BY IMAGE_RACING DESC",
            "SELECT ID, IMAGE_QUALITY FROM CompanyList WHERE ACTIVE > -1 ORDER BY (IMAGE_QUALITY + DESIGN_LUX) / 2 DESC",
            "SELECT ID, IMAGE_GLOBAL_GENERAL FROM CompanyList WHERE ACTIVE > -1 ORDER BY IMAGE_GLOBAL_GENERAL DESC"};
        for (int c = 0; c < 4; ++c) {
            // The row order carries the rank; the second column is only the number shown. In two
            // of the rankings that number is a single image column while the sorting uses an
            // average.
            std::vector<std::pair<int, std::int64_t>> list;
            for (db::Query q = query(kRankings[c]); q.next();) list.emplace_back(q.integer(0), q.int64(1));
            const double n = list.empty() ? 1.0 : static_cast<double>(list.size());
            std::string line;
            for (std::size_t at = 0; at < list.size(); ++at) {
                if (list[at].first != company) continue;
                const double ratio = static_cast<double>(at + 1) / n;
                // Lower is better, and each limit belongs to the next band: place 1 of 10 is 0.1
                // and takes 2427, place 2 of 10 is 0.2 and takes 2428, place 10 takes 2434. A
                // company alone in the list has ratio 1.0 and takes 2434 too.
                const int id = ratio < 0.2 ? 2427 : ratio < 0.3 ? 2428 : ratio < 0.4 ? 2429 : ratio < 0.5 ? 1768
                               : ratio < 0.6 ? 2431 : ratio < 0.75 ? 2432 : ratio < 0.9 ? 2433 : 2434;
                line = "(" + std::to_string(list[at].second) + ") " + word(id);
                break;
            }
            // A company absent from the list adds an empty line, so each ranking keeps its
            // position in the text.
            ranks += (c ? "\n" : "") + line;
        }
        // "?2 = ?2" is true for any number and only gives the second bound value a place; the
        // filter is Company_ID alone.
        assets = facilityCounts(*this, "Company_ID = ?1 AND ?2 = ?2", company, company) + "\n" +
                 std::to_string(readInt64("SELECT COUNT(*) FROM CompanyList WHERE OWNER_ID = ?", {company}, 0));
    });
}
