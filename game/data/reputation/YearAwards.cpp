// The year awards: per region a category award for every vehicle type offered there and
// a vehicle of the year among those winners; then a global award per type among the
// regional winners and a global vehicle of the year. Winners' company and vehicle images
// rise; the player's wins reach the action log and one memo.
#include "data/reputation/YearAwards.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "db/EachRow.h"

namespace reputation {
namespace {

const char* const kRegionPictures[] = {"Global_Awards.png", "NA_Awards.jpg", "EU_Awards.jpg", "SA_Awards.jpg",
                                       "AF_Awards.jpg",     "AS_Awards.jpg", "AU_Awards.jpg"};

// The price term: 0.1 x (326 Y - 61840) / unit cost, at most 10. The database divides: a
// whole-number cost gives the truncated quotient, no cost or 0 no value (counted as 0).
const char* const kPriceTerm = "MIN(10.0, 0.1 * IFNULL((326 * ?1 - 61840) / unitcost, 0))";

// Whether each region (1 to 6) has an offer, and the vehicles offered there by type, from one
// read of the offers (nothing the awards write touches them). A vehicle id is read as a whole
// number, as a column of ids is; the candidates are a set, so their order and repeats do not
// matter to the winner's search.
struct RegionOffers {
    bool offered[7] = {};
    std::map<std::string, std::set<std::int64_t>> byType[7];
};

RegionOffers regionOffers(db::SQLiteDatabase& database) {
    RegionOffers offers;
    std::map<std::int64_t, int> regionOf;
    db::eachRow(database, "SELECT each_row(City_ID, REGION) FROM CitiesInfo WHERE REGION IN (1, 2, 3, 4, 5, 6)", {},
                [&](const db::RowNumbers& row) { regionOf[row.int64(0)] = row.integer(1); });
    db::eachRow(database, "SELECT each_row(City_ID, Car_ID, CarType) FROM CarDistro", {},
                [&](const db::RowNumbers& row) {
                    // Only a whole-number city id equals a city's.
                    if (row.type(0) != db::ColumnType::Integer) return;
                    const auto city = regionOf.find(row.int64(0));
                    if (city == regionOf.end()) return;
                    offers.offered[city->second] = true;
                    // Only text equals a type's name; a blob of the same bytes does not.
                    if (row.type(2) != db::ColumnType::Text) return;
                    offers.byType[city->second][std::string(row.text(2))].insert(row.int64(1));
                });
    return offers;
}

struct Winner {
    std::int64_t car = 0, company = 0;
    std::string name;
    bool firstPass = true;
};

class Awards {
public:
    explicit Awards(GameData& gd) : gd_(gd), st_(gd.statement()) {}

    void run();

private:
    std::string word(int id) { return gd_.services() ? gd_.services()->getWord(id) : std::to_string(id); }
    std::string regionName(int region) {
        return regionNameOf(gd_.services() ? gd_.services()->selectedMap() : nullptr, region, std::to_string(region));
    }
    // The best eligible candidate: built this year, else in the last ten years.
    bool findWinner(const std::vector<std::int64_t>& candidates, const std::string* type, int wealth, Winner& out);
    void give(const Winner& w, int region, int priority, const std::string& category, const std::string& typeName);

    GameData& gd_;
    db::SQLiteStatement& st_;
    int year_ = 0;
    std::int64_t nextIndex_ = 1;
    int counter_ = 1;
    std::vector<std::string> memoLines_;
};

bool Awards::findWinner(const std::vector<std::int64_t>& candidates, const std::string* type, int wealth,
                        Winner& out) {
    if (candidates.empty()) return false;
    std::string list;
    for (size_t i = 0; i < candidates.size(); ++i) list += (i ? ", ?" : "?") + std::to_string(i + 10);
    const std::string value =
        type ? std::string("CarTypeRating + 0.2 * Rating_Overall + (1.5 - ?2 / 4.0) * ") + kPriceTerm
             : std::string("0.2 * CarTypeRating + 0.6 * Rating_Overall + ") + kPriceTerm;
    for (int pass = 1; pass <= 2; ++pass) {
        std::string sql = "SELECT Car_ID, Company_ID, YearBuilt || ' ' || Trim || ' ' || Name FROM CarInfo WHERE "
                          "Completion_Time <= 0 AND Status = 1 AND RoyalityComp < 0 AND RebadgeBuyFromCompID < 0 AND " +
                          std::string(pass == 1 ? "YearBuilt = ?1" : "YearBuilt >= ?1 - 10") + " AND Car_ID IN (" +
                          list + ")" + (type ? " AND CarType = ?3" : "") + " ORDER BY " + value +
                          " DESC NULLS LAST, Car_ID LIMIT 1";
        st_.Prepare(sql);
        st_.BindInt(1, year_);
        st_.BindInt(2, wealth);
        if (type) st_.BindString(3, *type);
        for (size_t i = 0; i < candidates.size(); ++i) st_.BindInt64(static_cast<int>(i) + 10, candidates[i]);
        if (st_.FetchRow()) {
            out.car = st_.GetColumnInt64(0);
            out.company = st_.GetColumnInt64(1);
            out.name = st_.GetColumnString(2);
            out.firstPass = pass == 1;
            st_.FreeQuery();
            return true;
        }
        st_.FreeQuery();
    }
    return false;
}

void Awards::give(const Winner& w, int region, int priority, const std::string& category,
                  const std::string& typeName) {
    st_.Prepare("INSERT INTO YearAwards (IndexID, Year, Priority, CarID, CompID, Catagory, CarName, Location) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    st_.BindInt64(1, nextIndex_);
    st_.BindInt(2, year_);
    st_.BindInt(3, priority);
    st_.BindInt64(4, w.car);
    st_.BindInt64(5, w.company);
    st_.BindString(6, category);
    st_.BindString(7, w.name);
    st_.BindInt(8, region);
    st_.ExecuteAndFree();

    const bool ofYear = priority == 0;
    double companyBonus = 0, vehicleBonus = 0;
    if (region > 0 && !ofYear) companyBonus = w.firstPass ? 0.1 : 0.05, vehicleBonus = w.firstPass ? 0.5 : 0.25;
    else if (region > 0) companyBonus = w.firstPass ? 0.2 : 0.15, vehicleBonus = 1.5;
    else if (!ofYear) companyBonus = w.firstPass ? 0.5 : 0.4, vehicleBonus = 3;
    else companyBonus = w.firstPass ? 1 : 0.75, vehicleBonus = 5;
    st_.Prepare("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = IMAGE_GLOBAL_GENERAL + ?1, IMAGE_QUALITY = "
                "IMAGE_QUALITY + ?1, IMAGE_WORK = IMAGE_WORK + ?1 WHERE ID = ?2");
    st_.BindDouble(1, companyBonus);
    st_.BindInt64(2, w.company);
    st_.ExecuteAndFree();
    st_.Prepare("UPDATE CarInfo SET VehicleImg = VehicleImg + ? WHERE Car_ID = ?");
    st_.BindDouble(1, vehicleBonus);
    st_.BindInt64(2, w.car);
    st_.ExecuteAndFree();

    if (w.company == 0) {
        const std::string where = region > 0 ? regionName(region) : word(3614);
        memoLines_.push_back(formatText(word(14871), w.name, category, where));
        std::string history;
        if (region > 0) history = formatText(word(10843), w.name, ofYear ? word(3596) : typeName, where);
        else history = formatText(word(10849), w.name, ofYear ? word(10842) : typeName);
        gd_.insertPlayerAction(true, "", history, kRegionPictures[region]);
    }
    ++nextIndex_;
    ++counter_;
}

void Awards::run() {
    year_ = gd_.getCurrentYear(true);
    const int month = gd_.getCurrentTurn(true);
    std::vector<std::pair<std::string, int>> types;
    st_.Prepare("SELECT CarType, IFNULL(CAST(WealthIndex AS INTEGER), 0) FROM CarTypes WHERE Year <= ?1 AND "
                "Death >= ?1 ORDER BY CarType");
    st_.BindInt(1, year_);
    while (st_.FetchRow()) types.emplace_back(st_.GetColumnString(0), st_.GetColumnInt(1));
    st_.FreeQuery();
    nextIndex_ = gd_.readInt64("SELECT IFNULL(MAX(IndexID), 0) + 1 FROM YearAwards", 1);
    std::map<std::string, std::vector<std::int64_t>> regionalWinners;

    const RegionOffers offers = regionOffers(gd_.database());
    for (int region = 1; region <= 6; ++region) {
        counter_ = 1;
        std::vector<std::int64_t> winners;
        if (!offers.offered[region]) continue;
        for (const auto& [type, wealth] : types) {
            std::vector<std::int64_t> candidates;
            if (const auto it = offers.byType[region].find(type); it != offers.byType[region].end())
                candidates.assign(it->second.begin(), it->second.end());
            Winner w;
            if (!findWinner(candidates, &type, wealth, w)) continue;
            regionalWinners[type].push_back(w.car);
            give(w, region, counter_, formatText(word(3611), type), type);
            winners.push_back(w.car);
        }
        Winner w;
        if (findWinner(winners, nullptr, 0, w)) give(w, region, 0, word(3596), "");
    }

    std::vector<std::int64_t> winners;
    for (const auto& [type, wealth] : types) {
        Winner w;
        if (!findWinner(regionalWinners[type], &type, wealth, w)) continue;
        give(w, 0, counter_, formatText(word(3611), type), type);
        winners.push_back(w.car);
    }
    Winner w;
    if (findWinner(winners, nullptr, 0, w)) {
        give(w, 0, 0, word(3596), "");
        if (w.firstPass)
            gd_.addNewsItem(1, year_, 1, word(19980),
                            formatText(word(19979), gd_.getCompanyNameByID(static_cast<int>(w.company)), w.name),
                            "GlobalAwards.jpg");
    }

    if (!memoLines_.empty()) {
        std::string body = "\n";
        for (const std::string& line : memoLines_) body += "\n" + line + "\n";
        body += "\n\n";
        int memoMonth = month + 1, memoYear = year_;
        if (memoMonth == 13) memoMonth = 1, ++memoYear;
        gd_.insertMemo(8, word(3612), formatText(word(3613), body), memoMonth, memoYear, 0, "", 0, 0, true, 3);
    }
    st_.SqlStatement("UPDATE CompanyList SET IMAGE_GLOBAL_GENERAL = 100 WHERE IMAGE_GLOBAL_GENERAL > 100");
    st_.SqlStatement("UPDATE CompanyList SET IMAGE_QUALITY = 100 WHERE IMAGE_QUALITY > 100");
    st_.SqlStatement("UPDATE CompanyList SET IMAGE_WORK = 100 WHERE IMAGE_WORK > 100");
    st_.SqlStatement("UPDATE CarInfo SET VehicleImg = 100 WHERE VehicleImg > 100");
}

}  // namespace

void awardYearAwards(GameData& gd) {
    // No money moves: a failed run keeps the awards and bonuses it gave (the month end runs it
    // once a year, and undoes a failed month whole).
    gd.guarded("Exception Occured awardYearAwards.\n", [&] {
        try {
            Awards(gd).run();
        } catch (...) {
            gd.statement().FreeQuery();
            throw;
        }
    });
}

}  // namespace reputation

void GameData::awardYearAwards() { reputation::awardYearAwards(*this); }
