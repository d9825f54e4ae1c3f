// The quarterly reputation pass. Pass A moves the independent companies (images, company
// skills, design skills, vehicle images); pass B the marques, from their own record and
// their owner's marketing and skills. Every write is queued and applied at the end, so
// each query sees the database as it stood before the pass.
#include "data/reputation/ImageMaker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "data/core/GameData.h"
#include "data/core/LocalText.h"

namespace reputation {
namespace {

using Value = std::variant<std::int64_t, double, std::string>;

// One deferred write: the statement and the values bound to its placeholders in order. run()
// executes them in the order they were queued, so a statement that computes from a column, such as
// SKILL_RND + ?, works on what the column holds at that moment.
struct Update {
    std::string sql;
    std::vector<Value> values;
};

// Values the pass writes carry six decimals of their single-precision result.
double stored(double value) {
    // 64 characters are enough for the largest float in this format: a sign, 39 digits, the point,
    // six decimals and the terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(static_cast<float>(value)));
    return std::strtod(text, nullptr);
}

// The state of one run. The methods share one statement, so a query has to be read out and freed
// before the next is prepared. Several members describe the company at hand: images() must come
// before companySkills(), designSkill() and vehicleImages(), and in pass A researchFactors() comes
// before them all.
class Pass {
public:
    explicit Pass(GameData& gd) : gd_(gd), st_(gd.statement()) {}

    void run();

private:
    struct Company {
        std::int64_t id = 0, owner = 0;
        std::string name;
        double work = 0, quality = 0, racing = 0, global = 0;
        double marketingSkill = 0, manufacturing = 0, admin = 0, dealer = 0;
        double design[6] = {};  // engine, chassis, transmission, body, luxury, safety
    };

    void prepare(const std::string& sql, const std::vector<Value>& values) {
        st_.Prepare(sql);
        for (size_t i = 0; i < values.size(); ++i) {
            // SQLite numbers its parameters from 1. A numbered placeholder such as ?1 takes one
            // value however often it appears, so the list holds one entry per number, not per use.
            const int at = static_cast<int>(i) + 1;
            if (auto* n = std::get_if<std::int64_t>(&values[i])) st_.BindInt64(at, *n);
            else if (auto* d = std::get_if<double>(&values[i])) st_.BindDouble(at, *d);
            else st_.BindString(at, std::get<std::string>(values[i]));
        }
    }
    // Returns the first column of the first row, or 0 when there is no row or the value is null.
    // An AVG over no rows therefore arrives as 0, which the skill methods treat as having no
    // designs.
    double real(const std::string& sql, const std::vector<Value>& values = {}) {
        prepare(sql, values);
        double v = st_.FetchRow() && !st_.IsColumnNull(0) ? st_.GetColumnDouble(0) : 0.0;
        st_.FreeQuery();
        return v;
    }
    // Collects the ids before any company is handled, because the work on a company reuses the
    // same statement and would end a query still being read.
    std::vector<std::int64_t> ids(std::int64_t active) {
        std::vector<std::int64_t> out;
        prepare("SELECT ID FROM CompanyList WHERE ACTIVE = ? ORDER BY ID", {active});
        while (st_.FetchRow()) out.push_back(st_.GetColumnInt64(0));
        st_.FreeQuery();
        return out;
    }
    void queue(std::string sql, std::vector<Value> values) { pending_.push_back({std::move(sql), std::move(values)}); }
    // A column name cannot be bound as a parameter, so it is joined into the SQL; callers pass
    // literals from this code. The value goes through stored() here, so callers hand over the
    // unrounded result.
    void setCompany(const Company& c, const char* column, double value) {
        queue(std::string("UPDATE CompanyList SET ") + column + " = ? WHERE ID = ?", {stored(value), c.id});
    }

    Company readCompany(std::int64_t id);
    void researchFactors(const Company& c);
    void images(Company& c, bool marque);
    void companySkills(const Company& c);
    void marqueSkills(const Company& c);
    double designSkill(const Company& c, int kind, bool marque);
    void unlockLines(int kind, double old, double now);
    void vehicleSkills(const Company& c, bool marque);
    void vehicleImages(const Company& c);
    double marketingLevel(std::int64_t company, double divisor);

    GameData& gd_;
    db::SQLiteStatement& st_;
    int year_ = 0, month_ = 0;
    int nextYear_ = 0, nextMonth_ = 0;
    int cities_ = 0;
    double liveSeries_ = 1;
    // Research effects for chassis, engine, transmission and body, set by researchFactors(). Pass
    // B does not set them again, so marques work with the factors of the last company of pass A.
    double fC_ = 0, fE_ = 0, fT_ = 0, fB_ = 0;
    // Both are set by images() for the current company: a_ is the marketing level that
    // companySkills() compares with the marketing skill, r_ the racing share that designSkill()
    // adds to a design skill.
    double a_ = 0, r_ = 0;
    std::vector<Update> pending_;
    std::vector<std::string> unlocks_;  // the player's components newly within reach
};

// An id without a row gives a company with an empty name and zeros. As writes are queued, the
// result stays the state before the pass even after methods have moved the company's values.
Pass::Company Pass::readCompany(std::int64_t id) {
    Company c;
    c.id = id;
    prepare("SELECT IMAGE_WORK, IMAGE_QUALITY, IMAGE_RACING, IMAGE_GLOBAL_GENERAL, SKILL_MARKETING, COMPANY_NAME, "
            "DESIGN_ENGINE, DESIGN_CHASSIS, DESIGN_TRANSMISSION, DESIGN_BODY, DESIGN_LUX, DESIGN_SAFETY, "
            "SKILL_MANUFACTORING, SKILL_ADMIN, SKILL_DEALER, OWNER_ID FROM CompanyList WHERE ID = ?",
            {id});
    if (st_.FetchRow()) {
        c.work = st_.GetColumnDouble(0);
        c.quality = st_.GetColumnDouble(1);
        c.racing = st_.GetColumnDouble(2);
        c.global = st_.GetColumnDouble(3);
        c.marketingSkill = st_.GetColumnDouble(4);
        c.name = st_.GetColumnString(5);
        // Columns 6 to 11 must keep the order of design[]: designSkill() indexes the first three
        // by kind, and vehicleSkills() reads the last three from index 3.
        for (int k = 0; k < 6; ++k) c.design[k] = st_.GetColumnDouble(6 + k);
        c.manufacturing = st_.GetColumnDouble(12);
        c.admin = st_.GetColumnDouble(13);
        c.dealer = st_.GetColumnDouble(14);
        c.owner = st_.GetColumnInt64(15);
    }
    st_.FreeQuery();
    return c;
}

// Company 0 takes its factors from its research rows; the others get a flat 0.5. A matching strike
// leaves all four at 0, as does an area without a row.
void Pass::researchFactors(const Company& c) {
    if (c.id != 0) {
        fC_ = fE_ = fT_ = fB_ = 0.5;
        return;
    }
    fC_ = fE_ = fT_ = fB_ = 0;
    const bool strike = real("SELECT COUNT(*) FROM Strike WHERE CompanyID = 0 AND TypeID = -1 AND "
                             "Type IN (2, 3, 4, 5, 6, 9)") > 0;
    if (!strike) {
        prepare("SELECT Type, Effect FROM Researching WHERE CompanyID = 0 AND Type <> 5", {});
        while (st_.FetchRow()) {
            const int type = st_.GetColumnInt(0);
            const double effect = st_.GetColumnDouble(1);
            if (type == 1) fC_ = effect;
            else if (type == 2) fE_ = effect;
            else if (type == 3) fT_ = effect;
            else if (type == 4) fB_ = effect;
        }
        st_.FreeQuery();
    }
    // Queued even during a strike. Percent is read from the row when the statement runs, and a
    // Percent of 0 still leaves a maximum of 5.
    queue("UPDATE Researching SET MaxEmployees = 25 * ? * Percent + 5 WHERE CompanyID = 0 AND Type <> 5",
          {static_cast<double>(gd_.yearFactor1_05)});
}

// Averages the nine summed efficiencies over the company's marketing rows, divides by divisor and
// scales by 100. An average sum of 3 gives 50 with divisor 6 and 37.5 with divisor 8; no rows give
// 0.
double Pass::marketingLevel(std::int64_t company, double divisor) {
    return 100.0 * real("SELECT AVG((NewspaperEfficency + BillboardsEfficency + MagsEfficency + SportsEfficency + "
                        "EventsEfficency + RadioEfficency + TVEfficency + InternetEfficency + MiscEfficency) / ?) "
                        "FROM Marketing WHERE CompanyID = ?",
                        {divisor, company});
}

// Builds a numerator and a count for work (W), quality (Q), racing (P) and the general image (R)
// from recent vehicles, their parts and racing. Each quotient is a target that step() moves the
// image toward. Images of 0 are raised in c itself, so vehicleImages() later sees the raised
// values.
void Pass::images(Company& c, bool marque) {
    // Recent means this year and the two before it: in 1950 the test YearBuilt > 1947 admits 1948
    // to 1950. The queries below must use the same limit, or the numerators and counts would cover
    // different vehicles.
    std::int64_t n = static_cast<std::int64_t>(
        real("SELECT COUNT(*) FROM CarInfo WHERE Trim = ? AND YearBuilt > ?", {c.name, std::int64_t(year_ - 3)}));
    std::int32_t W = 0, Q = 0, P = 0, R = 0;
    // Grouping by chassis sums the vehicle figures over the vehicles that share a chassis, while
    // the chassis figures outside SUM enter once per group.
    prepare("SELECT SUM(c.Rating_Overall + 21 * c.Rating_Luxury + c.Rating_Safety + 2 * c.designreq), "
            "h.Overall_Comfort + h.Overall_Strength + h.Overall + 2 * h.Req_Design, "
            "SUM(3 * c.Rating_Quality + 3 * c.Rating_Dependability + c.manureq + c.Rating_Overall), "
            "3 * h.Overall_Dependabilty + h.Overall_Strength + h.Req_Manu + h.Overall, "
            "SUM(3 * c.Rating_Performance + 3 * c.Rating_Drivability), h.Overall_Performance, COUNT(*), "
            "SUM(10 * c.Rating_Overall) FROM CarInfo c JOIN ChassisInfo h ON c.Chassis_ID = h.Chassis_ID "
            "WHERE c.Trim = ? AND c.YearBuilt > ? GROUP BY h.Chassis_ID",
            {c.name, std::int64_t(year_ - 3)});
    while (st_.FetchRow()) {
        auto col = [&](int i) { return static_cast<std::int32_t>(st_.GetColumnDouble(i)); };
        W += col(0) + col(1);
        Q += col(2) + col(3);
        // Pass A counts the chassis performance once per vehicle, pass B once per chassis. Three
        // vehicles on a chassis rated 40 add 120 in pass A and 40 in pass B.
        P += col(4) + (marque ? col(5) : static_cast<std::int32_t>(st_.GetColumnDouble(5) * st_.GetColumnInt(6)));
        R += col(7);
    }
    st_.FreeQuery();
    // The constant parts keep the divisors above 0 when there are no recent vehicles, and weigh
    // more the fewer there are. With n = 2 the counts are 55, 22, 19 and 50; with n = 0 they are
    // 5, 6, 3 and 30.
    std::int32_t workCount = static_cast<std::int32_t>(25 * n + 5), qualityCount = static_cast<std::int32_t>(8 * n + 6),
                 racingCount = static_cast<std::int32_t>(8 * n + 3), globalCount = static_cast<std::int32_t>(10 * n + 30);
    // The engine and gearbox of the recent vehicle with the lowest id.
    prepare("SELECT e.engineFuelEco + e.overallRating + 2 * e.desighnreq, 5 * e.engineReliability + "
            "e.overallRating + e.manureq, 5 * e.enginePower FROM EngineInfo e WHERE e.Engine_ID = (SELECT Engine_ID "
            "FROM CarInfo WHERE Trim = ?1 AND YearBuilt > ?2 ORDER BY Car_ID LIMIT 1)",
            {c.name, std::int64_t(year_ - 3)});
    if (st_.FetchRow()) {
        W += static_cast<std::int32_t>(st_.GetColumnDouble(0));
        Q += static_cast<std::int32_t>(st_.GetColumnDouble(1));
        P += static_cast<std::int32_t>(st_.GetColumnDouble(2));
        // The counts grow only when an engine row was found, so a missing engine does not lower
        // the quotients. The gearbox below follows the same rule.
        workCount += 4, qualityCount += 7, racingCount += 6;
    }
    st_.FreeQuery();
    prepare("SELECT g.FuelRating + g.OverallRating + 2 * g.Design_Req, 5 * g.ReliabiltyRating + g.OverallRating + "
            "g.Manu_Req, 2 * g.PerformanceRating + 2 * g.PowerRating FROM GearboxInfo g WHERE g.Gearbox_ID = "
            "(SELECT Gearbox_ID FROM CarInfo WHERE Trim = ?1 AND YearBuilt > ?2 ORDER BY Car_ID LIMIT 1)",
            {c.name, std::int64_t(year_ - 3)});
    if (st_.FetchRow()) {
        W += static_cast<std::int32_t>(st_.GetColumnDouble(0));
        Q += static_cast<std::int32_t>(st_.GetColumnDouble(1));
        P += static_cast<std::int32_t>(st_.GetColumnDouble(2));
        workCount += 4, qualityCount += 7, racingCount += 5;
    }
    st_.FreeQuery();

    std::int32_t racingNumerator = 0;
    // Used with >=, so racing looks back over seven years including the current one.
    const std::int64_t since = year_ - 6;
    if (!marque) {
        const double wins = real(
            "SELECT TOTAL(h.PlayerWins * r.Popularity) FROM RacingHistory h JOIN Racing r ON h.Series = r.IndexID "
            "WHERE h.Year >= ?1 AND (h.Marque = ?2 OR h.CarID IN (SELECT Car_ID FROM CarInfo WHERE Company_ID = ?3) "
            "OR h.EngineID IN (SELECT Engine_ID FROM EngineInfo WHERE Company_ID = ?3))",
            {since, c.name, c.id});
        // In pass A race wins, weighted by the popularity of the series, are added to the
        // vehicles' performance, and the divisor stays the one built from vehicles and parts. Cars
        // and engines made by the company count even when they raced under another marque.
        P = static_cast<std::int32_t>(P + 0.3 * wins);
        const auto titles = static_cast<std::int32_t>(real(
            "SELECT COUNT(*) FROM RacingChamps WHERE ManuChamp = 1 AND Year >= ?1 AND (Marque = ?2 OR CarID IN "
            "(SELECT Car_ID FROM CarInfo WHERE Company_ID = ?3) OR EngineID IN (SELECT Engine_ID FROM EngineInfo "
            "WHERE Company_ID = ?3))",
            {since, c.name, c.id}));
        racingNumerator = P + 20 * titles;
        a_ = marketingLevel(c.id, 6.0);
    } else {
        const double wins = real("SELECT TOTAL(h.PlayerWins * r.Popularity) FROM RacingHistory h JOIN Racing r ON "
                                 "h.Series = r.IndexID WHERE h.Marque = ? AND h.Year >= ?",
                                 {c.name, since});
        const double tracks = real("SELECT TOTAL(r.Tracks - h.PlayerWins) FROM RacingHistory h JOIN Racing r ON "
                                   "h.Series = r.IndexID WHERE h.Marque = ? AND h.Year >= ?",
                                   {c.name, since});
        const auto titles = static_cast<std::int32_t>(
            real("SELECT COUNT(*) FROM RacingChamps WHERE Marque = ? AND Year >= ? AND ManuChamp = 1", {c.name, since}));
        racingNumerator = 3 * P + static_cast<std::int32_t>(100.0 * wins) + 300 * titles;
        // Pass B replaces the divisor with the races not won plus the titles. With P = 50,
        // weighted wins of 2, 30 races not won and one title the target is (150 + 200 + 300) / 31,
        // about 21. Without racing history the count is 0.
        racingCount = static_cast<std::int32_t>(tracks) + titles;
        a_ = marketingLevel(c.owner, 8.0);
    }
    // A small marketing lift added to both a rise and a fall: a level of 60 gives 0.02.
    const double m = a_ / 3000.0;
    // The part of the racing budgets not aimed at winning, spread over the live series. Two
    // budgets with WinFocus 0.4 and four live series give 1.2 / 4 / 6 = 0.05.
    r_ = real("SELECT TOTAL(1 - WinFocus) FROM RacingBudget WHERE Marque = ?", {c.name}) / liveSeries_ / 6.0;

    // An image of 0 counts as 1 for the whole pass of this company (racing: 0 or less in pass A).
    if (c.work == 0) c.work = 1;
    if (c.quality == 0) c.quality = 1;
    if (c.global == 0) c.global = 1;
    if (marque ? c.racing == 0 : c.racing <= 0) c.racing = 1;

    const double dFall = marque ? 0.25 : 0.4;
    // Moves one image by a small step. With old = 40, a target of 90 and m = 0.02 a rise gives
    // 0.02 + 40.25 + 0.2 = 40.47; a fall with d = 0.4 gives 39.62. Unless rises is set, the target
    // must exceed old by more than 0.5 to lift it. With strictFall, a target from old up to that
    // margin writes nothing.
    auto step = [&](const char* column, double old, std::int32_t numerator, std::int32_t count, float cap,
                    double d, bool rises, bool strictFall) {
        // A cap of 110 lets an image of 99.8 still clear the 0.5 margin and reach 100. With a cap
        // of 100 that margin is out of reach from 99.5 on.
        float v = std::min(static_cast<float>(numerator) / static_cast<float>(count), cap);
        double rise = std::min(100.0, m + (old + 0.25) + (v - old) / 250.0);
        double fall = std::max(1.0, m + (old - d));
        const bool up = rises ? v > old : v > old + 0.5;
        const bool down = strictFall ? old > v : old >= v;
        if (up) setCompany(c, column, rise);
        else if (down) setCompany(c, column, fall);
    };
    step("IMAGE_WORK", c.work, W, workCount, 110.0f, 0.4, false, true);
    step("IMAGE_QUALITY", c.quality, Q, qualityCount, 110.0f, dFall, false, true);
    // In pass B the count can be negative when wins outnumber tracks, which sets the image
    // straight to 100, or 0, which leaves it unchanged and avoids the division. In pass A it is at
    // least 3.
    if (racingCount < 0) setCompany(c, "IMAGE_RACING", 100.0);
    else if (racingCount > 0) step("IMAGE_RACING", c.racing, racingNumerator, racingCount, 100.0f, dFall, !marque, false);
    // Uses the three images as they were before the steps above. The target is a weighted mean in
    // which a recent vehicle's overall rating counts as much as one image: images of 50 and two
    // vehicles rated 50 give (1500 + 1000) / 50 = 50.
    const auto globalNumerator = static_cast<std::int32_t>(10.0 * (c.racing + c.work + c.quality) + R);
    step("IMAGE_GLOBAL_GENERAL", c.global, globalNumerator, globalCount, 100.0f, dFall, false, true);
}

// Moves the five general skills of an independent company. Marketing and manufacturing are
// computed here and written as values; research, administration and dealers are changed in SQL,
// where the WHERE clause keeps the skill in range.
void Pass::companySkills(const Company& c) {
    // Marketing.
    double old = c.marketingSkill, value = old;
    // The move is 0.5 plus a tenth of the gap between level and skill. A skill of 50 goes to 51.5
    // at level 60 but to 49.5 at level 40; below level 30 it loses a flat 0.1.
    if (a_ > 0.6 * old) value = (a_ - old) / 10.0 + (old + 0.5);
    else if (a_ < 0.6 * old) value = old - 0.1;
    if (value > 100) value = 100;
    if (value < 0) value = 0.1;
    setCompany(c, "SKILL_MARKETING", value);
    // Manufacturing.
    old = c.manufacturing;
    const double p = real("SELECT TOTAL((1.35 - Speed) * (Moral / 100.0) * (Lines / 1.35)) FROM CarManufactor WHERE "
                          "Company_ID = ? AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0",
                          {c.id});
    // Output within 2 percent of the skill changes nothing. A skill of 40 with p = 90 becomes
    // 40.25 + 0.2 = 40.45.
    if (p > 1.02 * old) setCompany(c, "SKILL_MANUFACTORING", std::min(100.0, (p - old) / 250.0 + (old + 0.25)));
    else if (p < 0.98 * old) setCompany(c, "SKILL_MANUFACTORING", old - 0.25 < 0 ? 0.1 : old - 0.25);
    // Research.
    double step = 0;
    if (c.id == 0) {
        double k = 0;
        const std::int64_t since = year_ - 1;
        k += real("SELECT COUNT(*) FROM EngineInfo WHERE Company_ID = 0 AND Status = 1 AND yearbuilt >= ? AND "
                  "Engineers > 0", {since});
        for (const char* table : {"ChassisInfo", "GearboxInfo", "CarInfo"})
            k += real(std::string("SELECT COUNT(*) FROM ") + table +
                          " WHERE Company_ID = 0 AND Status = 1 AND YearBuilt >= ? AND Engineers > 0",
                      {since});
        // The mean factor is cut to a whole number first. Factors adding up to 9 give 2, so four
        // recent projects yield 2 / 12 + 0.08, about 0.247, and none yields about 0.087. With
        // neither research nor projects the skill loses 0.08.
        const double e = std::trunc((fE_ + fC_ + fT_ + fB_) * 0.25);
        step = k > 0 ? e / 12.0 + 0.02 * k : e / 12.0 - 0.08;
    } else {
        step = gd_.random().nextRealExclusive(0.25);
    }
    queue("UPDATE CompanyList SET SKILL_RND = ROUND(SKILL_RND + ?, 6) WHERE ID = ? AND SKILL_RND > 0.25 AND "
          "SKILL_RND < 100",
          {step, c.id});
    // Administration and dealers.
    const double branches = real("SELECT COUNT(*) FROM BranchInfo WHERE Company_ID = ?", {c.id});
    // Truncation means an average of 98.9 passes the test for 98 below, while 97.9 does not.
    const double morale = std::trunc(real("SELECT AVG(Employee_Moral) FROM BranchInfo WHERE Company_ID = ?", {c.id}));
    // Branches in two thirds of the cities count as 100: 30 branches with 90 cities give 50. The
    // 0.9 and 1.1 factors below leave a band around the skill in which it stays put.
    const double coverage = branches / (cities_ / 1.5) * 100.0;
    if (0.9 * c.admin > coverage)
        queue("UPDATE CompanyList SET SKILL_ADMIN = SKILL_ADMIN - 0.5 WHERE ID = ? AND SKILL_ADMIN > 0.5", {c.id});
    else if (coverage > 1.1 * c.admin && morale >= 98)
        queue("UPDATE CompanyList SET SKILL_ADMIN = SKILL_ADMIN + 0.7 WHERE ID = ? AND SKILL_ADMIN < 99.3", {c.id});
    // The dealer resources per branch times 100; a company without branches gets 0 instead of a
    // division by zero.
    const double d =
        branches > 0 ? 100.0 * real("SELECT TOTAL(Dealer_Resources) FROM BranchInfo WHERE Company_ID = ?", {c.id}) /
                           branches
                     : 0.0;
    if (0.95 * c.dealer > d)
        queue("UPDATE CompanyList SET SKILL_DEALER = SKILL_DEALER - 0.3 WHERE ID = ? AND SKILL_DEALER > 0.5", {c.id});
    else if (d > c.dealer)
        queue("UPDATE CompanyList SET SKILL_DEALER = SKILL_DEALER + 0.5 WHERE ID = ? AND SKILL_DEALER < 99.5", {c.id});
}

// Copies the owner's five skills to the marque, or 10 each if the owner has no row. The owner's
// moves from pass A are still queued, so the marque receives the skills from before this pass.
void Pass::marqueSkills(const Company& c) {
    double skills[5] = {10, 10, 10, 10, 10};
    prepare("SELECT SKILL_MARKETING, SKILL_MANUFACTORING, SKILL_ADMIN, SKILL_DEALER, SKILL_RND FROM CompanyList "
            "WHERE ID = ?",
            {c.owner});
    if (st_.FetchRow())
        for (int i = 0; i < 5; ++i) skills[i] = st_.GetColumnDouble(i);
    st_.FreeQuery();
    queue("UPDATE CompanyList SET SKILL_MARKETING = ?, SKILL_MANUFACTORING = ?, SKILL_ADMIN = ?, SKILL_DEALER = ?, "
          "SKILL_RND = ? WHERE ID = ?",
          {skills[0], skills[1], skills[2], skills[3], skills[4], c.id});
}

// kind 0 engine, 1 chassis, 2 transmission. Returns the skill as it will be written (the
// old value when it stays).
double Pass::designSkill(const Company& c, int kind, bool marque) {
    static const char* const kColumns[] = {"DESIGN_ENGINE", "DESIGN_CHASSIS", "DESIGN_TRANSMISSION"};
    // Indexed by kind, like kColumns and design[]. The texts end in AND so that the company
    // condition, which differs between the passes, can be appended.
    static const char* const kAverages[] = {
        "SELECT AVG(overallRating) FROM EngineInfo WHERE Status = 1 AND yearbuilt >= ?1 AND "
        "RebadgeBuyFromCompID = -1 AND RoyalityComp = -1 AND ",
        "SELECT AVG(Overall) FROM ChassisInfo WHERE Status = 1 AND YearBuilt >= ?1 AND "
        "RebadgeBuyFromCompID = -1 AND RoyalityComp = -1 AND ",
        "SELECT AVG(OverallRating) FROM GearboxInfo WHERE Status = 1 AND YearBuilt >= ?1 AND "
        "RebadgeBuyFromCompID = -1 AND RoyalityComp = -1 AND "};
    const double f = kind == 0 ? fE_ : kind == 1 ? fC_ : fT_;
    const double v = real(std::string(kAverages[kind]) + (marque ? "Creator_ID = ?2" : "Company_ID = ?2"),
                          {std::int64_t(year_ - 5), c.id});
    const double old = c.design[kind];
    const float s = static_cast<float>(old + r_);
    double value = 0;
    // The lower bound of 0.1 covers engines in pass A and chassis and transmissions in pass B, and
    // is dropped when the skill is in the rising branch.
    bool floor = (kind == 0 && !marque) || (kind != 0 && marque);
    // With old = 40, r_ = 0.05 and f = 0.5, an average of 60 gives 40.625, no designs give 40.15
    // and an average of 30 gives 40.225. The last branch thus still raises the skill once 0.85 * f
    // outweighs 0.25. From 95.5 on the first branch is closed, and outside 1 to 99 the skill may
    // stay as it is.
    if (v > 1.02 * old && old < 95.5) {
        value = s + 0.25 + 0.65 * f;
        floor = false;
    } else if (v < 1) {
        value = s - 0.1 + 0.4 * f;
    } else if (old > 1 && old < 99) {
        value = s - 0.25 + 0.85 * f;
    } else {
        return old;
    }
    if (floor && value < 0.1) value = 0.1;
    setCompany(c, kColumns[kind], value);
    return stored(value);
}

// The player's components of one area that the step from old to now has brought within
// reach, and in the quarter that opens in March this year's components within reach.
void Pass::unlockLines(int kind, double old, double now) {
    static const std::vector<const char*> kTables[] = {
        {"LayoutComponents", "CylinderComponents", "FuelComponents", "ValveComponents", "InductionComponents"},
        {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents"},
        {"GearboxComponents", "GearsComponents"}};
    auto collect = [&] {
        while (st_.FetchRow())
            unlocks_.push_back(formatText(gd_.word(14877), st_.GetColumnString(0), st_.GetColumnString(1)));
        st_.FreeQuery();
    };
    // The second condition takes requirements strictly between the old and new skill: a step from
    // 40 to 40.6 reports 40.3, and a falling skill reports nothing. In March the first also
    // reports the new year's components whose requirement was met long ago.
    for (const char* table : kTables[kind]) {
        prepare(std::string("SELECT Type, Name FROM ") + table +
                    " WHERE playerUnlocked = 0 AND ((Year = ?1 AND ?2 = 3 AND SkillReq <= ?3) OR "
                    "(Year <= ?1 AND SkillReq < ?3 AND SkillReq > ?4)) ORDER BY IndexID",
                {std::int64_t(nextYear_), std::int64_t(nextMonth_), now, old});
        collect();
    }
    // Add-ons have no skill condition here. Tying them to one kind lists them once, not three
    // times.
    if (kind == 2 && month_ == 2) {
        prepare("SELECT Type, Name FROM AddonsComponents WHERE Year = ? ORDER BY IndexID", {std::int64_t(nextYear_)});
        collect();
    }
}

// Moves the body, luxury and safety skills by the average ratings of the company's vehicles, much
// as designSkill() does but without the racing share. Pass A limits the average to its own designs
// of recent years; pass B takes all with Status 1.
void Pass::vehicleSkills(const Company& c, bool marque) {
    prepare(std::string("SELECT AVG(Rating_Overall), AVG(Rating_Luxury), AVG(Rating_Safety) FROM CarInfo WHERE "
                        "Trim = ? AND Status = 1") +
                (marque ? "" : " AND YearBuilt >= ? AND RebadgeBuyFromCompID = -1 AND RoyalityComp = -1"),
            marque ? std::vector<Value>{c.name} : std::vector<Value>{c.name, std::int64_t(year_ - 5)});
    double averages[3] = {};
    if (st_.FetchRow())
        for (int i = 0; i < 3; ++i) averages[i] = st_.IsColumnNull(i) ? 0.0 : st_.GetColumnDouble(i);
    st_.FreeQuery();
    static const char* const kColumns[] = {"DESIGN_BODY", "DESIGN_LUX", "DESIGN_SAFETY"};
    for (int i = 0; i < 3; ++i) {
        const double v = averages[i], old = c.design[3 + i];
        // With old = 40 and fB_ = 0.5, an average of 60 gives 40.575, no vehicles give 40.1 in
        // pass A and 40.2 in pass B, and an average of 30 gives 40.175. Outside 1 to 99 the third
        // branch writes nothing.
        if (v > 1.02 * old && old < 95.5) setCompany(c, kColumns[i], 0.65 * fB_ + (old + 0.25));
        else if (v == 0) setCompany(c, kColumns[i], 0.4 * fB_ + (marque ? old : old - 0.1));
        else if (old > 1 && old < 99) {
            double value = 0.85 * fB_ + (old - 0.25);
            if (marque && value < 0.1) value = 0.1;
            setCompany(c, kColumns[i], value);
        }
    }
}

void Pass::vehicleImages(const Company& c) {
    const double k = real("SELECT AVG(NewspaperEfficency + BillboardsEfficency + MagsEfficency + SportsEfficency + "
                          "EventsEfficency + RadioEfficency + TVEfficency + InternetEfficency + MiscEfficency) "
                          "FROM Marketing WHERE CompanyID = ?",
                          {c.id});
    // The company's pull on its vehicles' images, with the general image counted twice and racing
    // half. Four images of 50 without marketing give 225.
    const double weight =
        static_cast<double>(static_cast<float>(2 * c.global + c.quality + c.work + k)) + 0.5 * c.racing;
    struct Vehicle {
        std::int64_t id;
        double image;
        std::int64_t type, dependability, quality;
    };
    std::vector<Vehicle> vehicles;
    prepare("SELECT Car_ID, VehicleImg, CarTypeRating, Rating_Dependability, Rating_Quality FROM CarInfo WHERE "
            "Trim = ? AND Status > 0 AND Completion_Time <= 0 ORDER BY Car_ID",
            {c.name});
    while (st_.FetchRow())
        vehicles.push_back({st_.GetColumnInt64(0), st_.GetColumnDouble(1), st_.GetColumnInt64(2),
                            st_.GetColumnInt64(3), st_.GetColumnInt64(4)});
    st_.FreeQuery();
    for (const Vehicle& car : vehicles) {
        const double v = car.image;
        const std::int64_t e = 3 * car.dependability, u = 2 * car.quality;
        // A weighted mean: type rating 60, dependability 50 and quality 40 give (60 + 150 + 80) /
        // 6, about 48.3. An image of 30 is then well below the score, one of 70 well above it.
        const double score = static_cast<double>(car.type + e + u) / 6.0;
        double design = 0, company = 0;
        if (score > 1.2 * v) {
            design = static_cast<double>(e + u) / 2000.0 + 0.25;
            company = weight / 2200.0;
        } else if (0.85 * v > score) {
            design = static_cast<double>(e + u) / 2000.0 - 0.5;
            company = weight / 2200.0;
        } else {
            design = static_cast<double>(e + u) / 5000.0 - 0.25;
            company = weight / 1100.0;
        }
        const float target = static_cast<float>(v + design + company);
        // A quarter of the intended move bounds the random draw. For an image of 30, a score of
        // 48.3 and weight 225, design is 0.365 and company about 0.102, so limit is about 0.117.
        // It is negative when a negative design part outweighs the company part.
        const float limit = static_cast<float>((target - v) * 0.25);
        double image = v + gd_.random().nextRealExclusive(limit);
        if (image <= 1) image = 1;
        if (image >= 100) image = 100;
        if (image != v) queue("UPDATE CarInfo SET VehicleImg = ? WHERE Car_ID = ?", {stored(image), car.id});
    }
}

// Handles the independent companies, then the marques, and changes the database only after both.
// The first direct updates must stay behind the passes, since unlockLines() reads SkillReq and
// researchFactors() reads Effect.
void Pass::run() {
    year_ = gd_.getCurrentYear(true);
    month_ = gd_.getCurrentTurn(true);
    nextYear_ = month_ == 12 ? year_ + 1 : year_;
    nextMonth_ = month_ == 12 ? 1 : month_ + 1;
    cities_ = gd_.getTotalCities();
    liveSeries_ = real("SELECT COUNT(*) FROM Racing WHERE Year <= ?1 AND Death > ?1", {std::int64_t(year_)});
    // images() divides by this, so a year without live series counts as one.
    if (liveSeries_ <= 0) liveSeries_ = 1;

    for (std::int64_t id : ids(1)) {
        Company c = readCompany(id);
        researchFactors(c);
        images(c, false);
        companySkills(c);
        for (int kind = 0; kind < 3; ++kind) {
            const double now = designSkill(c, kind, false);
            // designSkill() leaves c unchanged, so c.design[kind] is still the old skill and the
            // pair gives the range crossed in this pass.
            if (c.id == 0) unlockLines(kind, c.design[kind], now);
        }
        vehicleSkills(c, false);
        vehicleImages(c);
    }
    for (std::int64_t id : ids(0)) {
        Company c = readCompany(id);
        images(c, true);
        vehicleSkills(c, true);
        vehicleImages(c);
        for (int kind = 2; kind >= 0; --kind) designSkill(c, kind, true);
        marqueSkills(c);
    }

    // Lowers the requirement of components already out and not yet withdrawn, for example from
    // 40.3 to 40.12. The limit of 0.18 keeps it above 0.
    for (const char* table : {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                              "LayoutComponents", "CylinderComponents", "FuelComponents", "ValveComponents",
                              "InductionComponents", "GearboxComponents", "GearsComponents"}) {
        prepare(std::string("UPDATE ") + table +
                    " SET SkillReq = SkillReq - 0.18 WHERE SkillReq > 0.18 AND Year < ?1 AND Death > ?1",
                {std::int64_t(year_)});
        st_.ExecuteAndFree();
    }
    st_.SqlStatement("UPDATE Researching SET Effect = 0 WHERE Type <> 5");
    for (const Update& update : pending_) {
        prepare(update.sql, update.values);
        st_.ExecuteAndFree();
    }
    if (!unlocks_.empty()) {
        std::string body = gd_.word(14876) + "\n";
        for (std::string line : unlocks_) {
            if (line.empty()) continue;
            // The cast is needed because toupper is undefined for a negative char, which bytes
            // outside ASCII can be.
            line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
            body += "\n" + line;
        }
        gd_.insertMemo(6, gd_.word(14875), body, nextMonth_, nextYear_, 0, "", 0, 0, true, 1);
    }
    // designSkill() and vehicleSkills() set no upper limit, so the cap has to run after the queued
    // writes.
    for (const char* column : {"DESIGN_ENGINE", "DESIGN_CHASSIS", "DESIGN_TRANSMISSION", "DESIGN_BODY", "DESIGN_LUX",
                               "DESIGN_SAFETY"})
        st_.SqlStatement(std::string("UPDATE CompanyList SET ") + column + " = 100 WHERE " + column + " > 100");
}

}  // namespace

void imageMaker(GameData& gd) {
    gd.guarded("imageMaker", [&] {
        Pass pass(gd);
        try {
            pass.run();
        } catch (...) {
            // Closes a query left open on the shared statement before the exception goes on to
            // guarded().
            gd.statement().FreeQuery();
            throw;
        }
    });
}

}  // namespace reputation

void GameData::imageMaker() { reputation::imageMaker(*this); }
