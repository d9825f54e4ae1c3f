// The month's costs of every active company: wages, running costs, construction,
// research and design, marketing, racing, management, storage, bought-in parts, import
// taxes, benefits, dividends, loans, bonds and the credit line; then the settlement of
// loans, bonds and credit. The whole month's booking is one unit: a database error
// leaves every company as it was.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"
#include "db/EachRow.h"

namespace {

// Whether the offers' table lets an offer have no company. The schema's does not; a table
// that did would have such offers written as the player's, by a statement that reads every
// offer of the span, which the month otherwise spares.
bool offersMayLackACompany(GameData& gd) {
    // The count is 1 when the column exists and accepts NULL, else 0. The fallback of 1 leans
    // towards running the additional statement for offers of no company in makeExpenditures.
    return gd.readInt64("SELECT COUNT(*) FROM pragma_table_info('CarDistro') WHERE name = 'Company_ID' AND \"notnull\" = 0",
                        {}, 1) != 0;
}

// One company's cost lines of the month.
struct CompanyCosts {
    // Whole amounts that start at 0, so a cost that does not apply to a company (boughtIn for a
    // rival, bondPayment when m is not 11) is booked as 0. factoryCountPlusOne starts at 1, which
    // means no factory. staff gathers employees from several tables and must be complete before
    // the administrative headcount is worked out from it.
    std::int64_t boughtIn = 0, branchWages = 0, branchRunning = 0, branchCount = 0, staff = 0, lineWages = 0,
                 reserve = 0, manufacturing = 0, factoryRunning = 0, factoryCountPlusOne = 1, construction = 0,
                 importTax = 0, design = 0, engineerWages = 0, rnd = 0, marketingWages = 0, marketingBudget = 0,
                 loansTotal = 0, loanPayment = 0, yearlyDebt = 0, bondsTotal = 0, bondPayment = 0, dividend = 0,
                 misc = 0, racing = 0, owned = 0, benefits = 0;
};

// The four design tables with their development-time column and cost column.
struct DesignTable {
    // These strings are pasted into SQL as they stand, so they must stay constants of the program.
    const char* table;
    // A rival's design holds -2 here when it has just been finished; makeExpenditures charges it
    // and sets the column to 0.
    const char* timeColumn;
    const char* costColumn;
    // The condition for a player's design still being worked on and paid by the month. A chassis
    // must also have engineers; the other three kinds have no such condition.
    const char* playerFilter;
};
// The order is relied on elsewhere: the index is also that of CompanyRows::activeDesigns and
// finishing, of the table names in the administrative count, and, for the first three, of
// boughtParts and partColumns. Cars stay last because they are not parts.
const DesignTable kDesignTables[] = {
    {"ChassisInfo", "Finished_Turns", "Design_Cost", "Finished_Turns > 0 AND Status = 1 AND Engineers > 0"},
    {"EngineInfo", "finDate", "designcost", "finDate > 0 AND Status = 1"},
    {"GearboxInfo", "Finish_Turns", "Design_Cost", "Finish_Turns > 0 AND Status = 1"},
    {"CarInfo", "Completion_Time", "designcost", "Completion_Time > 0 AND Status = 1"},
};

// The detour through float is part of the result: 16,777,217 comes out as 16,777,216, since a
// float keeps 24 significant bits. The gathered and the queried figures both pass through here, so
// they round alike. An infinity or a NaN gives 0.
std::int64_t truncFloat(double v) {
    float f = static_cast<float>(v);
    return std::isfinite(f) ? static_cast<std::int64_t>(f) : 0;
}

// A sum's whole part as SQL reads a real as an integer (clamped at the ends of the range).
std::int64_t wholePart(double sum) {
    // The bounds are tested before the cast because casting a double outside the range is
    // undefined in C++.
    if (sum <= static_cast<double>(INT64_MIN)) return INT64_MIN;
    // INT64_MAX as a double rounds up to 2^63, which no longer fits, hence >= and not >.
    if (sum >= static_cast<double>(INT64_MAX)) return INT64_MAX;
    // The cast drops the fraction towards zero, so 12.9 gives 12 and -12.9 gives -12. A NaN would
    // pass both tests above; TableScan::add marks such a scan as not plain, so its sums are not
    // used.
    return static_cast<std::int64_t>(sum);
}

// One company's rows of the tables the month reads company by company, summed as SQL's
// TOTALs sum them and counted as its COUNTs count them.
struct CompanyRows {
    // What the manufacturing cost needs of one line without a contract. Both places that build it
    // do so by position, with the discount ahead of the three ids, so a change of the field order
    // must be made there too.
    struct Line {
        double built, unitCost, discount;
        int chassis, engine, gearbox;
    };
    // The sums stay real until the whole table is read; cutting each row to a whole number would
    // give another total than SQL's.
    double branchWages = 0, branchRunning = 0, branchStaff = 0;
    std::int64_t branches = 0;
    // lineWages and reserve come from lines with all three contract columns 0, contracted from
    // lines with at least one of them 1, and lineStaff from both and from lines that are neither.
    double lineWages = 0, reserve = 0, contracted = 0, lineStaff = 0;
    // The order matters because the manufacturing cost is cut to a whole number after each line.
    std::vector<Line> ownLines;  // in rowid order
    // running covers factories with Finish_Turns at or below 0 and building those above 0.
    // munitions ignores Finish_Turns, so a finished munitions factory counts in running as well.
    double running = 0, munitions = 0, building = 0;
    std::int64_t factories = 0;
    double marketingWages = 0, marketingBudget = 0, marketingStaff = 0;
    double misc = 0;
    // Designs with Status = 1, by the index of kDesignTables.
    std::int64_t activeDesigns[4] = {};
    bool finishing[4] = {};  // a design of the kind just marked finished
};

// The rows of those tables by company, from one scan of each in place of a read of every
// company's rows through its index. SQL reads a company's rows in rowid order and TOTAL
// adds each value as a real in turn (an integer as its real, NULL not at all): so does a
// scan in rowid order. A table whose scan is not plain (a company that is not an integer, a
// figure that is text or a blob or a sum that is not a number, rows out of rowid order, or a
// SQLite whose TOTAL compensates its rounding) is read company by company as before.
struct GatheredRows {
    // True when the whole scan was plain. When false, the company entries may hold part of that
    // table's sums, which must not be used; the caller then queries the table for each company.
    bool branches = false, lines = false, factories = false, marketing = false, misc = false, designs = false;
    // A company with no row in the scanned tables has no entry, so a lookup must allow for a miss.
    std::unordered_map<std::int64_t, CompanyRows> companies;
};

// Collects one table's rows into the shared GatheredRows and notes whether the result can stand in
// for SQL's own totals. Each scanned table needs its own object, since the last rowid seen belongs
// to one table. The queries put the rowid at place 0 and the company at place 1.
class TableScan {
public:
    explicit TableScan(GatheredRows& out) : out_(out) {}
    // The row's company; null for a row of none, and (the scan then not plain) for a row out
    // of order or whose company is not an integer.
    CompanyRows* company(const db::RowNumbers& row) {
        // After the first row that is not plain the sums are worthless, so the remaining rows are
        // skipped.
        if (!plain) return nullptr;
        const db::ColumnType type = row.type(1);
        // Rowids must rise strictly; a repeated one fails the test as well as a smaller one.
        if (row.int64(0) <= last_ || (type != db::ColumnType::Integer && type != db::ColumnType::Null)) {
            plain = false;
            return nullptr;
        }
        // Set before the check for a missing company, so rows of no company take part in the order
        // test too.
        last_ = row.int64(0);
        // A row of no company is no company's.
        return type == db::ColumnType::Null ? nullptr : &out_.companies[row.int64(1)];
    }
    // Adds one figure the way TOTAL does. Text and blobs are left to SQL's own conversion by
    // giving up the scan.
    void add(double& sum, const db::RowNumbers& row, int place) {
        switch (row.type(place)) {
            case db::ColumnType::Integer: sum += static_cast<double>(row.int64(place)); break;
            case db::ColumnType::Real: sum += row.real(place); break;
            case db::ColumnType::Null: break;
            default: plain = false;
        }
        // Adding infinities of opposite sign gives a NaN, after which the sum says nothing.
        if (std::isnan(sum)) plain = false;
    }
    // Reads a condition computed in the query. A comparison with NULL gives NULL, which counts as
    // not holding, just as it would in a WHERE clause.
    static bool holds(const db::RowNumbers& row, int place) {
        return row.type(place) == db::ColumnType::Integer && row.int64(place) != 0;
    }
    // The number is major * 1000000 + minor * 1000 + patch, so this asks for a library before
    // 3.43.0. From there on SUM and TOTAL compensate rounding, and a simple addition could differ
    // in the last digits.
    bool plain = sqlite3_libversion_number() < 3043000;

private:
    GatheredRows& out_;
    // The lowest possible value, so that a first row with a negative rowid still counts as in
    // order.
    std::int64_t last_ = INT64_MIN;
};

// The parts bought in from other companies (by id, their unit cost) are read by the same scans
// of the chassis, engines and gearboxes, whether or not those are plain.
GatheredRows gatherCompanyRows(db::SQLiteDatabase& database, std::unordered_map<int, int> (&boughtParts)[3]) {
    // Runs the scans one after another into the same company map; each sets its own flag, so one
    // unusual table costs just that table's shortcut.
    GatheredRows g;
    auto scan = [&](const std::string& sql, const std::function<void(TableScan&, const db::RowNumbers&)>& take) {
        // A new object for each query resets the last rowid and the flag.
        TableScan t(g);
        // If the library's TOTAL rules the shortcut out, the table is not read here at all.
        if (t.plain)
            db::eachRow(database, sql, {}, [&](const db::RowNumbers& row) { take(t, row); });
        return t.plain;
    };
    g.branches = scan("SELECT each_row(rowid, Company_ID, Employees*Employee_Wage, Monthly_Cost, Branch_ID IS NOT NULL, "
                      "Employees) FROM BranchInfo",
                      [](TableScan& t, const db::RowNumbers& row) {
                          if (CompanyRows* c = t.company(row)) {
                              t.add(c->branchWages, row, 2);
                              t.add(c->branchRunning, row, 3);
                              // COUNT(Branch_ID) skips NULL ids, so the test for NOT NULL adds 1
                              // or 0.
                              c->branches += TableScan::holds(row, 4);
                              t.add(c->branchStaff, row, 5);
                          }
                      });
    // Place 2 is true when all three contract columns are 0, place 3 when at least one is 1. A
    // line with a contract value of 2 and no 1 falls in neither group, yet its employees still
    // count.
    g.lines = scan(
        "SELECT each_row(rowid, Company_ID, EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0, "
        "EngineContract = 1 OR ChassisContract = 1 OR GearboxContract = 1, Current_Employees*Wages, Reserve, "
        "CurrentMonth_Build, Unit_Cost, Chassis_ID, Engine_ID, Gearbox_ID, PRODUCTION_DISCOUNT, "
        "CurrentMonth_Build*Unit_Cost, Current_Employees) FROM CarManufactor",
        [](TableScan& t, const db::RowNumbers& row) {
            if (CompanyRows* c = t.company(row)) {
                if (TableScan::holds(row, 2)) {
                    t.add(c->lineWages, row, 4);
                    t.add(c->reserve, row, 5);
                    // The discount is at place 11, behind the part ids, but goes third to match
                    // the field order of Line.
                    c->ownLines.push_back(CompanyRows::Line{row.real(6), row.real(7), row.real(11), row.integer(8),
                                                            row.integer(9), row.integer(10)});
                }
                if (TableScan::holds(row, 3)) t.add(c->contracted, row, 12);
                t.add(c->lineStaff, row, 13);
            }
        });
    // A tenth of Monthly_Cost is fixed, nine tenths follow the use of capacity, and each different
    // component adds 2%. With a cost of 1000, 48 cars of at most 98 and 2 components: 900 * 50 /
    // 100 + 100 + 40 = 590. The added 2.0 makes the division real and keeps a maximum of 0 from
    // dividing by zero.
    g.factories = scan(
        "SELECT each_row(rowid, Company_ID, Finish_Turns <= 0, (Monthly_Cost - Monthly_Cost * 0.1) * "
        "IFNULL((CarsInProduction + 2.0) / (MaxCarsInProduction + 2.0), 0) + Monthly_Cost * 0.1 + "
        "DifferentComponentsUsed * (Monthly_Cost * 0.02), Factory_ID IS NOT NULL, MunitionsProduction = 1, "
        "Monthly_Cost, Finish_Turns > 0, MonthlyConstructCosts) FROM FactoryInfo",
        [](TableScan& t, const db::RowNumbers& row) {
            if (CompanyRows* c = t.company(row)) {
                if (TableScan::holds(row, 2)) {
                    t.add(c->running, row, 3);
                    c->factories += TableScan::holds(row, 4);
                }
                // Charges the full Monthly_Cost, whether or not the factory is finished.
                if (TableScan::holds(row, 5)) t.add(c->munitions, row, 6);
                if (TableScan::holds(row, 7)) t.add(c->building, row, 8);
            }
        });
    // One budget column that is NULL makes that row's whole budget sum NULL, so it adds nothing;
    // its wages and employees still count.
    g.marketing = scan(
        "SELECT each_row(rowid, CompanyID, Employees*Wages, NewspaperBudget + BillboardsBudget + MagsBudget + "
        "SportsBudget + EventsBudget + RadioBudget + TVBudget + InternetBudget + MiscBudget, Employees) FROM Marketing",
        [](TableScan& t, const db::RowNumbers& row) {
            if (CompanyRows* c = t.company(row)) {
                t.add(c->marketingWages, row, 2);
                t.add(c->marketingBudget, row, 3);
                t.add(c->marketingStaff, row, 4);
            }
        });
    g.misc = scan("SELECT each_row(rowid, CompanyID, Active = 1, Cost) FROM MiscExpenditures",
                  [](TableScan& t, const db::RowNumbers& row) {
                      if (CompanyRows* c = t.company(row); c && TableScan::holds(row, 2)) t.add(c->misc, row, 3);
                  });
    // The id and unit cost of each kind of part, in the order of the first three design tables.
    // They land at places 5 and 6.
    const char* partColumns[] = {"Chassis_ID, Unit_Manu_Cost", "Engine_ID, unitcost", "Gearbox_ID, Manu_Cost"};
    // One flag covers four tables, so it begins with the library test and is carried from table to
    // table.
    g.designs = sqlite3_libversion_number() < 3043000;
    // The three part tables are read even when the counts are given up, because boughtParts is
    // needed either way. The car table has no parts to offer and is skipped in that case.
    for (int i = 0; i < 4 && (g.designs || i < 3); ++i) {
        const bool parts = i < 3;
        TableScan t(g);
        // Once an earlier design table was not plain, the later scans collect parts and no counts.
        t.plain = g.designs;
        db::eachRow(database,
                    std::string("SELECT each_row(rowid, Company_ID, Status = 1, ") + kDesignTables[i].timeColumn +
                        " = -2" + (parts ? std::string(", RebadgeBuyFromCompID > -1, ") + partColumns[i] : "") +
                        ") FROM " + kDesignTables[i].table,
                    {}, [&](const db::RowNumbers& row) {
                        // Must come before t.company, which returns null for each row after the
                        // scan stops being plain. With a repeated id emplace keeps the first cost.
                        if (parts && TableScan::holds(row, 4)) boughtParts[i].emplace(row.integer(5), row.integer(6));
                        if (CompanyRows* c = t.company(row)) {
                            c->activeDesigns[i] += TableScan::holds(row, 2);
                            c->finishing[i] = c->finishing[i] || TableScan::holds(row, 3);
                        }
                    });
        g.designs = t.plain;
    }
    return g;
}

}  // namespace

// No handler of its own: a database error passes to the month end, which fails the month and
// rolls it back whole.
void GameData::updateEffectiveLobbying() {
    // The three steps must run in this order: lift to 5% of the spending, grow, then cap. With
    // spending of 10000 and an effect of 100, the first step gives 500 and the second 550 + 10 =
    // 560; the next call gives 616 + 10 = 626.
    exec("UPDATE CompanyList SET EFFECT_COST_LOBBYING = COST_LOBBYING * 0.05 WHERE ACTIVE = 1 AND "
         "EFFECT_COST_LOBBYING < COST_LOBBYING * 0.05");
    // The added 10 keeps an effect of 0 growing, where 10% alone would leave it at 0.
    exec("UPDATE CompanyList SET EFFECT_COST_LOBBYING = CAST(EFFECT_COST_LOBBYING * 1.10 AS INTEGER) + 10 WHERE "
         "ACTIVE = 1 AND EFFECT_COST_LOBBYING < COST_LOBBYING");
    // Takes back what the growth step overshot: 9500 grows to 10460 and is cut to 10000. It also
    // lowers the effect at once when the spending has been reduced.
    exec("UPDATE CompanyList SET EFFECT_COST_LOBBYING = COST_LOBBYING WHERE ACTIVE = 1 AND EFFECT_COST_LOBBYING > "
         "COST_LOBBYING");
}

// Works in three stages: prepare the tables and scan them once, compute and write each active
// company's costs in a loop, then settle with statements over whole tables. The settlement depends
// on columns the loop writes, and the loop reads loans and bonds before the settlement reduces or
// deletes them, so the stages cannot change places.
void GameData::makeExpenditures() {
    const int m = getCurrentTurn(true), y = getCurrentYear(true);
    // A turn of 0 counts as month 12 for the racing budgets.
    const int racingMonth = m == 0 ? 12 : m;
    // Turns 0 and 1 both lead back to 12; turn 5 gives 4.
    const int previousMonth = m - 1 <= 0 ? 12 : m - 1;
    const int n = y - 1899;
    // Without services or a selected map both adjustment factors below are 1, which leaves the
    // costs unscaled.
    const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
    const float bda = map ? map->BranchDealerAdjust : 1.0f, fsa = map ? map->FactorySizeAdjust : 1.0f;
    const float yf010 = yearFactor(1.010f), yf014 = yearFactor(1.014f), yf015 = yearFactor(1.015f),
                yf018 = yearFactor(1.018f), yf020 = yearFactor(1.020f);

    monthStep("expenditure making..", [&] {
        auto& st = *statement_;
        // A line with a unit cost below 1 takes the cost of its car. The EXISTS test keeps a line
        // whose car is gone from being set to NULL.
        exec("UPDATE CarManufactor SET Unit_Cost = (SELECT unitcost FROM CarInfo WHERE CarInfo.Car_ID = "
             "CarManufactor.Car_ID) WHERE Unit_Cost < 1 AND EXISTS (SELECT 1 FROM CarInfo WHERE CarInfo.Car_ID = "
             "CarManufactor.Car_ID)");
        // One test for the whole world: if the cities' City_GOVERN values add up to less than 0,
        // no company pays for racing this month. No cities at all give 0, which counts as paid.
        bool racingPaid = readReal("SELECT  TOTAL(City_GOVERN) FROM CitiesInfo ;", 0) >= 0;
        // Limits the last instalment to what is owed: with 300 left and a payment of 500, 300 is
        // booked, and the settlement brings the loan to 0 and deletes it.
        exec("UPDATE Loans SET  LOANMTHPAYMENT = LOANS WHERE LOANS < LOANMTHPAYMENT ");
        // Ids are read as integers: a text stored in their place never becomes SQL.
        std::vector<std::int64_t> companies;
        st.Prepare("SELECT ID FROM CompanyList WHERE ACTIVE > 0;");
        while (st.FetchRow()) companies.push_back(st.GetColumnInt64(0));
        // The ids are copied and the statement is released first, since the loop prepares its own
        // queries on the same statement.
        st.FreeQuery();
        std::unordered_map<int, int> boughtParts[3];
        // After the lines' unit costs are mended above; nothing below writes what it gathers.
        const GatheredRows gathered = gatherCompanyRows(*database_, boughtParts);
        // Must run before the loop, which overwrites most of these columns. COST_TOTAL_TURN still
        // holds the previous booking here; the settlement replaces it later.
        exec("UPDATE CompanyList SET COST_LASTTURN_EMPLOYEE = COST_TURN_EMPLOYEE, COST_LASTTURN_MANAGEMENT = "
             "COST_MANAGEMENT, COST_LASTTURN_LOBBYING = COST_LOBBYING, COST_LASTTURN_RACING = COST_TURN_RACING, "
             "COST_LASTTURN_RND = COST_TURN_RND, COST_LASTTURN_MANUFACTORING = COST_TURN_MANFACTORING, "
             "COST_LASTTURN_ADMIN = COST_TURN_ADMIN, COST_TOTAL_LASTTURN = COST_TOTAL_TURN, COST_LASTTURN_MARKETING = "
             "COST_TURN_MARKETING, COST_LASTTURN_DCBENEFITS = COST_TURN_DCBENEFITS, LAST_IMPORT_TAX = IMPORT_TAX");

        // Stands in for a company that has no entry in the scans: its sums and counts are 0.
        const CompanyRows none;
        for (const std::int64_t id : companies) {
            const std::string c = longLongToString(id);
            const bool player = id == 0;
            CompanyCosts k;
            const auto found = gathered.companies.find(id);
            const CompanyRows& rows = found == gathered.companies.end() ? none : found->second;
            auto total = [&](const std::string& sql) { return readReal(sql, 0); };
            // Only company 0 is charged here for rebadged units moved this month. The four real
            // sums are added first and cut to a whole number once.
            if (player) {
                k.boughtIn = static_cast<std::int64_t>(
                    total("SELECT TOTAL(RebadgeMovedThisMonth * Unit_Manu_Cost) FROM ChassisInfo WHERE Company_ID = 0 "
                          "AND RebadgeMovedThisMonth > 0") +
                    total("SELECT TOTAL(RebadgeMovedThisMonth * unitcost) FROM EngineInfo WHERE Company_ID = 0 AND "
                          "RebadgeMovedThisMonth > 0") +
                    total("SELECT TOTAL(RebadgeMovedThisMonth * Manu_Cost) FROM GearboxInfo WHERE Company_ID = 0 AND "
                          "RebadgeMovedThisMonth > 0") +
                    total("SELECT TOTAL(RebadgeMovedThisMonth * unitcost) FROM CarInfo WHERE Company_ID = 0 AND "
                          "RebadgeMovedThisMonth > 0"));
            }
            // Both ways must give the same figures, so each cut matches its counterpart: wholePart
            // copies SQL's reading of a real as an integer, and the running cost goes through
            // truncFloat in both.
            if (gathered.branches) {
                k.branchWages = wholePart(rows.branchWages);
                k.branchRunning = truncFloat(rows.branchRunning);
                k.branchCount = rows.branches;
                k.staff = wholePart(rows.branchStaff);
            } else {
                st.Prepare("SELECT TOTAL(Employees*Employee_Wage), TOTAL(Monthly_Cost), COUNT(Branch_ID), TOTAL(Employees) "
                           "FROM BranchInfo WHERE Company_ID = " + c);
                if (st.FetchRow()) {
                    k.branchWages = st.GetColumnInt64(0);
                    k.branchRunning = truncFloat(st.GetColumnDouble(1));
                    k.branchCount = st.GetColumnInt64(2);
                    k.staff = st.GetColumnInt64(3);
                }
                st.FreeQuery();
            }
            // Kept as a float and cut after each line, so neither a wider type nor another order
            // of the lines is sure to give the same total.
            float manufacturing = 0;
            auto manufacture = [&](const CompanyRows::Line& line) {
                float built = static_cast<float>(line.built);
                float unitCost = static_cast<float>(line.unitCost);
                float bought = 0;
                for (int i = 0; i < 3; ++i) {
                    // A part id that is missing from its map was not bought from another company,
                    // so nothing is taken off for it.
                    auto it = boughtParts[i].find(i == 0 ? line.chassis : i == 1 ? line.engine : line.gearbox);
                    if (it != boughtParts[i].end()) bought += static_cast<float>(it->second);
                }
                float discount = static_cast<float>(line.discount);
                // Each point of discount takes 3% off, so 5 gives a factor of about 0.85. Rivals
                // pay the full cost whatever their line says.
                float factor = player && discount > 0 ? 1 - discount * 0.03f : 1.0f;
                // Parts bought elsewhere are taken out of the unit cost. A rival's line with unit
                // cost 900, parts of 300 and 10 built adds (900 - 300) * 10 = 6000. When the parts
                // cost as much as the unit or more, the line adds nothing.
                if (bought < unitCost) manufacturing = std::trunc((unitCost - bought) * factor * built + manufacturing);
            };
            if (gathered.lines) {
                k.lineWages = wholePart(rows.lineWages);
                k.reserve = wholePart(rows.reserve);
                for (const CompanyRows::Line& line : rows.ownLines) manufacture(line);
            } else {
                // Shared by both queries below, so wages, reserve and manufacturing cover the same
                // lines.
                const std::string ownLines = " FROM CarManufactor WHERE Company_ID = " + c +
                                             " AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0";
                st.Prepare("SELECT TOTAL(Current_Employees*Wages), TOTAL(Reserve)" + ownLines);
                if (st.FetchRow()) {
                    k.lineWages = st.GetColumnInt64(0);
                    k.reserve = st.GetColumnInt64(1);
                }
                st.FreeQuery();
                st.Prepare("SELECT CurrentMonth_Build, Unit_Cost, Chassis_ID, Engine_ID, Gearbox_ID, PRODUCTION_DISCOUNT" +
                           ownLines);
                while (st.FetchRow())
                    manufacture(CompanyRows::Line{st.GetColumnDouble(0), st.GetColumnDouble(1), st.GetColumnDouble(5),
                                                  st.GetColumnInt(2), st.GetColumnInt(3), st.GetColumnInt(4)});
                st.FreeQuery();
            }
            k.manufacturing = static_cast<std::int64_t>(manufacturing);
            // The player's stored reserves count with the reserves on the lines; together they set
            // the storage cost further down.
            if (player) k.reserve += static_cast<std::int64_t>(total("SELECT TOTAL(Amount) FROM ReserveStorage WHERE CompanyID = " + c));
            // Lines under contract are charged their full unit cost, with no deduction for bought
            // parts and no discount.
            k.manufacturing += static_cast<std::int64_t>(
                gathered.lines ? rows.contracted
                               : total("SELECT TOTAL(CurrentMonth_Build*Unit_Cost) FROM CarManufactor WHERE Company_ID = " +
                                       c + " AND (EngineContract = 1 OR ChassisContract = 1 OR GearboxContract = 1)"));
            double building = rows.building;
            if (gathered.factories) {
                // Running and munitions costs are cut separately, in both ways of reading: 10.6
                // and 5.6 give 15, not 16.
                k.factoryRunning = static_cast<std::int64_t>(rows.running);
                k.factoryCountPlusOne = rows.factories + 1;
                k.factoryRunning += static_cast<std::int64_t>(rows.munitions);
            } else {
                st.Prepare("SELECT TOTAL((Monthly_Cost - Monthly_Cost * 0.1) * IFNULL((CarsInProduction + 2.0) / "
                           "(MaxCarsInProduction + 2.0), 0) + Monthly_Cost * 0.1 + DifferentComponentsUsed * (Monthly_Cost * "
                           "0.02)), COUNT(Factory_ID) FROM FactoryInfo WHERE Finish_Turns <= 0 AND Company_ID = " + c);
                if (st.FetchRow()) {
                    k.factoryRunning = static_cast<std::int64_t>(st.GetColumnDouble(0));
                    k.factoryCountPlusOne = st.GetColumnInt64(1) + 1;
                }
                st.FreeQuery();
                k.factoryRunning += static_cast<std::int64_t>(
                    total("SELECT TOTAL(Monthly_Cost) FROM FactoryInfo WHERE MunitionsProduction = 1 AND Company_ID = " + c));
                building = total("SELECT TOTAL(MonthlyConstructCosts) FROM FactoryInfo WHERE Finish_Turns > 0 AND "
                                 "Company_ID = " + c);
            }
            // An action counts while its month lies after the current one. With y = 1900 and m = 3
            // the limit is 22803: an action of turn 4 gives 22800 + 4 - 1 = 22803 and is charged,
            // one of turn 3 gives 22802 and is not.
            k.construction =
                truncFloat(building) +
                truncFloat(readReal("SELECT TOTAL(MonthlyCosts) FROM DelayedActions WHERE CompanyID = ? AND (Type = "
                                    "'FactoryResize' OR Type = 'UpgradeFactory') AND (Year * 12 + Turn - 1) >= ?",
                                    {static_cast<long long>(id), y * 12 + m}, 0));
            if (importTax)
                k.importTax = static_cast<std::int64_t>(total("SELECT TOTAL(Import_Taxes) FROM CarDistro WHERE Company_ID = " + c));
            // The player pays for a design month by month while it is in work; a rival pays once,
            // when the design is finished.
            for (int kind = 0; kind < 4; ++kind) {
                const DesignTable& t = kDesignTables[kind];
                std::string from = std::string(" FROM ") + t.table + " WHERE Company_ID = " + c;
                if (player) {
                    // Adding 0.000001 makes the division real and also pulls the result slightly
                    // down: 120000 over 12 turns gives 9999.9992, which is booked as 9999 if
                    // nothing else is added. A NULL Current_Overrun drops the design's whole cost
                    // from the sum.
                    st.Prepare(std::string("SELECT TOTAL(IFNULL(") + t.costColumn +
                               " / (Org_Turns + 0.000001), 0) + Current_Overrun), TOTAL(Engineers*Wages), "
                               "TOTAL(Engineers)" + from + " AND " + t.playerFilter);
                    if (st.FetchRow()) {
                        k.design += static_cast<std::int64_t>(st.GetColumnDouble(0));
                        k.engineerWages += st.GetColumnInt64(1);
                        k.staff += st.GetColumnInt64(2);
                    }
                    st.FreeQuery();
                } else if (!gathered.designs || rows.finishing[kind]) {
                    // A rival with no design of the kind just finished has nothing to pay or mark.
                    std::string finished = std::string(" AND ") + t.timeColumn + " = -2";
                    // Three quarters of the design cost and overrun, charged in one sum.
                    k.design += static_cast<std::int64_t>(
                        total(std::string("SELECT TOTAL(") + t.costColumn + " + Current_Overrun)" + from + finished) * 0.75);
                    // Clears the mark after the cost has been read; left at -2, the design would
                    // be charged again next month.
                    exec(std::string("UPDATE ") + t.table + " SET " + t.timeColumn + " = 0 WHERE Company_ID = " + c +
                         finished);
                }
            }
            if (player) {
                // There is no company filter, so each row of Researching is charged to the player.
                // Where Amount is stored as an integer, SQL divides in whole numbers: 1000 / 12
                // gives 83.
                st.Prepare("SELECT TOTAL(Amount/12), TOTAL(Employees*Wages), TOTAL(Employees) FROM Researching");
                if (st.FetchRow()) {
                    k.rnd = static_cast<std::int64_t>(st.GetColumnDouble(0));
                    k.engineerWages += st.GetColumnInt64(1);
                    k.staff += st.GetColumnInt64(2);
                }
                st.FreeQuery();
            }
            // Design costs are booked as part of research; k.design is not written to the company
            // on its own.
            k.rnd += k.design;
            if (gathered.marketing) {
                k.marketingWages = wholePart(rows.marketingWages);
                k.marketingBudget = wholePart(rows.marketingBudget);
                k.staff += wholePart(rows.marketingStaff);
            } else {
                st.Prepare("SELECT TOTAL(Employees*Wages), TOTAL(NewspaperBudget + BillboardsBudget + MagsBudget + "
                           "SportsBudget + EventsBudget + RadioBudget + TVBudget + InternetBudget + MiscBudget), "
                           "TOTAL(Employees) FROM Marketing WHERE CompanyID = " + c);
                if (st.FetchRow()) {
                    k.marketingWages = st.GetColumnInt64(0);
                    k.marketingBudget = st.GetColumnInt64(1);
                    k.staff += st.GetColumnInt64(2);
                }
                st.FreeQuery();
            }
            // Reads the instalments after they were limited at the start of the month. The yearly
            // debt takes twelve of them.
            st.Prepare("SELECT TOTAL(LOANS), TOTAL(LOANMTHPAYMENT), TOTAL(LOANMTHPAYMENT*12) FROM Loans WHERE CompID = " + c);
            if (st.FetchRow()) {
                k.loansTotal = st.GetColumnInt64(0);
                k.loanPayment = st.GetColumnInt64(1);
                k.yearlyDebt += st.GetColumnInt64(2);
            }
            st.FreeQuery();
            // A bond whose maturity is its year of issue divides by 0 and adds nothing.
            st.Prepare("SELECT TOTAL(BONDS), TOTAL((BONDS / (MATURITY - ISSUED)) + (COUPONPAYOUT)) FROM Bonds "
                       "WHERE CompID = " + c);
            if (st.FetchRow()) {
                k.bondsTotal = st.GetColumnInt64(0);
                k.yearlyDebt += st.GetColumnInt64(1);
            }
            st.FreeQuery();
            // When m is 11, bonds maturing after y + 1 pay their coupon and those maturing in y +
            // 1 pay back their face amount. With y = 1950, a bond of 1951 is repaid and then
            // deleted by the settlement, and one of 1955 pays its coupon.
            if (m == 11) {
                k.bondPayment = static_cast<std::int64_t>(
                    readReal("SELECT TOTAL(COUPONPAYOUT) FROM Bonds WHERE CompID = ? AND MATURITY > ?",
                             {static_cast<long long>(id), y + 1}, 0) +
                    readReal("SELECT TOTAL(BONDS) FROM Bonds WHERE CompID = ? AND MATURITY = ?",
                             {static_cast<long long>(id), y + 1}, 0));
                // A rival that has bonds to pay may raise new money; the player's payment is
                // booked as it is.
                if (!player && k.bondPayment > 0) {
                    BondRecord offer;
                    generateBond(static_cast<int>(id), offer);
                    double funds = 0;
                    int hq = 0;
                    st.Prepare("SELECT FUNDS_ONHAND, HQ_ID FROM CompanyList WHERE ID = " + c);
                    if (st.FetchRow()) {
                        funds = st.GetColumnDouble(0);
                        hq = st.GetColumnInt(1);
                    }
                    st.FreeQuery();
                    // A headquarters city with a negative City_GOVERN cancels the payment. A city
                    // that is not found reads as 1, so the payment stands.
                    if (readInt64("SELECT City_GOVERN FROM CitiesInfo WHERE City_ID = " + intToString(hq), 1) < 0)
                        k.bondPayment = 0;
                    // The limit is 90% of the cash on hand: with funds of 1,000,000, a payment of
                    // 950,000 leads to a new issue and one of 900,000 does not.
                    if (offer.amount > 0 && k.bondPayment > funds * 0.9) {
                        // One draw sets both the shorter maturity and the higher rate, so the two
                        // move together.
                        float s = static_cast<float>(random_->nextRealExclusive(0.75) + 0.25);
                        offer.amount = (offer.amount / 10) * 5;
                        // With s = 0.5 a maturity of 21 becomes 20 * 0.5 + 1 = 11. Taking 1 off
                        // and adding it back keeps a maturity of 1 at 1.
                        offer.maturity = static_cast<int>((offer.maturity - 1) * s + 1);
                        // With s = 0.5 the rate rises by (0.25 + 0.25) / 40 = 0.0125.
                        offer.couponRate += (s * s + 0.25f) / 40;
                        // Must follow the changes to the amount and the rate, or the payout would
                        // belong to the old terms.
                        offer.couponPayout = static_cast<std::int64_t>(offer.amount * offer.couponRate);
                        // k.bondsTotal and k.yearlyDebt were read before this call, so the new
                        // issue is not in the figures booked for this month.
                        issueNewBonds(static_cast<int>(id), offer);
                    }
                }
            }
            // Dividends fall in four months of the year and are paid on the shares issued less
            // those the company owns itself.
            if (m == 2 || m == 5 || m == 8 || m == 11)
                k.dividend = static_cast<std::int64_t>(
                    total("SELECT DIVIDEND_AMOUNT * (STOCKS_ISSUED-STOCKS_SELFOWNED) FROM CompanyList WHERE ID = " + c));
            k.misc = truncFloat(gathered.misc ? rows.misc
                                              : total("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE Active = 1 AND "
                                                      "CompanyID = " + c));
            // The funding is spread evenly over the months from StartMonth up to, but not
            // including, DeathMonth: 1200 from 3 to 9 costs 200 in each of months 3 to 8. The
            // minimum of 1 keeps equal months from dividing by zero.
            if (racingPaid)
                k.racing = static_cast<std::int64_t>(
                    readReal("SELECT TOTAL(IFNULL(Funding/MAX(DeathMonth-StartMonth, 1),0)) FROM RacingBudget WHERE "
                             "CompID = ? AND ? BETWEEN StartMonth AND (DeathMonth-1)",
                             {static_cast<long long>(id), racingMonth}, 0));
            // Companies with ACTIVE = 0 count too; those below 0 do not. The number raises both
            // the administrative headcount and the management cost.
            k.owned = readInt64("SELECT COUNT(OWNER_ID) FROM CompanyList  WHERE OWNER_ID = " + c + " AND ACTIVE >= 0", 0);
            // Benefits come from the row of the month before; a company without one pays 0.
            k.benefits = static_cast<std::int64_t>(
                readReal("SELECT FactoryCosts + BranchCosts + EngineeringCosts + MarketingCosts + AdminCosts FROM "
                         "EmployeeBenefitsMonthly WHERE CompID = ? AND Turn = ?",
                         {static_cast<long long>(id), previousMonth}, 0));
            // The last addition to staff, taking in lines with and without contracts. Anything
            // added further down would miss the headcount that follows.
            k.staff += static_cast<std::int64_t>(
                gathered.lines ? rows.lineStaff
                               : total("SELECT TOTAL(Current_Employees) FROM CarManufactor WHERE Company_ID = " + c));

            // Administrative staff.
            const std::int64_t factories = k.factoryCountPlusOne - 1;
            float base = bda * 3 * yf018;
            // One administrator for each full 20 employees, 12 as a base, and a share for owned
            // companies. With both factors at 1, no owned company and 400 staff: 3 * 2 / 3 + 20 +
            // 12 = 34.
            std::int64_t admin = static_cast<std::int64_t>(base * (k.owned + 2) / 3.0 + (k.staff / 20) + 12);
            // The first branch adds 1 and each further one 12 before the factors. Continuing the
            // example, 5 branches give 48 + 1 + 34 = 83.
            if (k.branchCount > 0)
                admin = static_cast<std::int64_t>((k.branchCount * 12 - 12) * yf010 * bda + 1 + admin);
            // Likewise the first factory adds 1 and each further one 25 before the factors: 3
            // factories give 50 + 1 + 83 = 134.
            if (k.factoryCountPlusOne > 1)
                admin = static_cast<std::int64_t>((factories - 1) * 25 * yf015 * fsa + 1 + admin);
            // Must keep the order of kDesignTables, since i also indexes the gathered counts.
            const char* active[] = {"ChassisInfo", "EngineInfo", "GearboxInfo", "CarInfo"};
            for (int i = 0; i < 4; ++i) {
                std::int64_t count = gathered.designs ? rows.activeDesigns[i]
                                                      : readInt64(std::string("SELECT COUNT(*) FROM ") + active[i] +
                                                                      " WHERE Company_ID = " + c + " AND Status = 1",
                                                                  0);
                // Whole-number division lets the headcount rise in steps, even without an active
                // design: with n = 51 each part table adds 8 and the car table 12.
                int years = i < 3 ? n / 6 : n / 4;
                // Cut to a whole number after each table, so a fractional bda loses a little four
                // times, not once.
                admin = static_cast<std::int64_t>(static_cast<float>(count + years) * bda + admin);
            }
            // Charged for each full 30 units in reserve: 95 units count as 3, and fewer than 30
            // cost nothing.
            std::int64_t storage = static_cast<std::int64_t>(yf020 * 500 * static_cast<float>(k.reserve / 30));

            // Management terms.
            float fPlus = static_cast<float>(k.factoryCountPlusOne), b = static_cast<float>(k.branchCount);
            // x is the base cost, yy scales the reduction for administrative skill, and z grows
            // with the years and the owned companies. With factors of 1, y = 1900, no factory,
            // branch or owned company and a skill of 50: 650 - 0.5 * 75 + 60 * 2 / 3 = 652.5,
            // stored as 652.
            float x = fPlus * 650 * yf014 * fsa + b * 200 * yf014 * bda;
            float yy = fPlus * 750 * fsa + b * 250 * bda;
            float z = (fPlus * 60 * fsa + b * 35 * bda) * static_cast<float>(y - 1899);
            std::int64_t r = k.owned + 2;
            // The values below bind to ?1 to ?29 by position, and a number used twice, such as
            // ?11, takes the same value. An UPDATE reads the row as it was before, so the wages
            // use the old ADMIN_EMPS, and the headcount in ?28 first costs money the next time.
            auto L = [](std::int64_t v) { return static_cast<long long>(v); };
            // The management terms enter at six decimals, as their texts always did.
            run("UPDATE CompanyList SET "
                "COST_TURN_EMPLOYEE = (?1 + (ADMIN_EMPS * ADMIN_WAGES) + (FurloughedEmployees * (ADMIN_WAGES/4.0))), "
                "COST_TOTAL_EMPLOYEE = COST_TOTAL_EMPLOYEE + "
                "(?1 + (ADMIN_EMPS * ADMIN_WAGES) + (FurloughedEmployees * (ADMIN_WAGES/4.0))), "
                "COST_MANU_EMPLOYEE = ?2, COST_ADMIN_EMPLOYEE = ADMIN_EMPS * ADMIN_WAGES, COST_BRANCH_EMPLOYEE = ?3, "
                "COST_ENGINEER_EMPLOYEE = ?4, COST_MARKETING_EMPLOYEE = ?5, "
                "COST_FURLOUGHED_EMPLOYEE = FurloughedEmployees * (ADMIN_WAGES/4.0), "
                "COST_MANAGEMENT = CAST((?6 - (IFNULL(SKILL_ADMIN, 0)/100.0) * (?7/10)) + ?8 * (?9/3.0) AS INTEGER), "
                "COST_CONSTRUCTION = COST_CONSTRUCTION + ?10, COST_TURN_RACING = ?11, "
                "COST_TOTAL_RACING = COST_TOTAL_RACING + ?11, COST_TURN_RND = ?12, COST_YTD_RND = COST_YTD_RND + ?12, "
                "COST_TURN_MANFACTORING = ?13, COST_YTD_MANUFACTORING = COST_YTD_MANUFACTORING + ?13, "
                "COST_MANUFACTURING_LINES_FOR_REPORTS = ?14, COST_TURN_ADMIN = ?15, COST_YTD_ADMIN = COST_YTD_ADMIN + ?15, "
                "COST_TURN_MARKETING = ?16, COST_YTD_MARKETING = COST_YTD_MARKETING + ?16, COST_TURN_DCBENEFITS = ?17, "
                "COST_YTD_DCBENEFITS = COST_YTD_DCBENEFITS + ?17, COST_DIVIDEND_PAYOUT = ?18, COST_STORAGE = ?19, "
                "COST_OUTSOURCEDUNITS = ?20, IMPORT_TAX = ?21, PENSION_UNFUNDED = 0, "
                "PENSION_FUNDS = PENSION_FUNDS - PENSION_PAYOUT, COST_Misc_Turn = ?22, LOANMTHPAYMENT = ?23, LOANS = ?24, "
                "BONDPAYMENT = ?25, BONDAMOUNT = ?26, YEARLY_DEBT_AMOUNT = ?27, ADMIN_EMPS = ?28 WHERE ID = ?29",
                {L(k.lineWages + k.branchWages + k.engineerWages + k.marketingWages), L(k.lineWages), L(k.branchWages),
                 L(k.engineerWages), L(k.marketingWages), sixDecimalValue(x), sixDecimalValue(yy), sixDecimalValue(z),
                 L(r), L(k.construction), L(k.racing), L(k.rnd), L(k.manufacturing + k.factoryRunning),
                 L(k.factoryRunning), L(k.branchRunning), L(k.marketingBudget), L(k.benefits), L(k.dividend),
                 L(storage), L(k.boughtIn), L(k.importTax), L(k.misc), L(k.loanPayment), L(k.loansTotal),
                 L(k.bondPayment), L(k.bondsTotal), L(k.yearlyDebt), L(admin), L(id)});
        }

        // Settlement.
        exec("UPDATE CompanyList SET PENSION_UNFUNDED = PENSION_FUNDS*-1 WHERE PENSION_FUNDS < 0 ");
        // Must follow the statement above: funds of -500 become 500 unfunded, which the month's
        // total includes, and then 0.
        exec("UPDATE CompanyList SET PENSION_FUNDS = 0 WHERE PENSION_FUNDS < 0");
        // The minimum payment is the interest alone. A balance of 10000 at a rate of 0.05 pays
        // 500, and the total's statement adds and takes off the same 500, so the balance stays at
        // 10000.
        exec("UPDATE CompanyList SET LOC_PAYMENT = CAST(LOC_BALANCE * LOC_RATE AS INTEGER) WHERE ACTIVE > 0 AND "
             "LOC_MIN_PAYMENT = 1 AND LOC_BALANCE > 0");
        exec("UPDATE CompanyList SET LOC_PAYMENT = LOC_BALANCE WHERE ACTIVE > 0 AND LOC_BALANCE < LOC_PAYMENT");
        // The month's costs come to whole dollars, so the cash moves by exactly the result the
        // month's statement shows.
        exec("UPDATE CompanyList SET COST_TOTAL_TURN = CAST(ROUND(COST_MANAGEMENT + COST_LOBBYING + COST_TURN_TRANSPORT + "
             "COST_TURN_MANFACTORING + COST_TURN_ADMIN + COST_TURN_RND + COST_TURN_EMPLOYEE + COST_CONSTRUCTION + "
             "COST_TURN_MARKETING + LOANMTHPAYMENT + COST_Misc_Turn + COST_TURN_RACING + MonthlyWarrantyExpenses + "
             "IMPORT_TAX + COST_TURN_DCBENEFITS + PENSION_UNFUNDED + LOC_PAYMENT + BONDPAYMENT + COST_STORAGE + "
             "COST_OUTSOURCEDUNITS + COST_DIVIDEND_PAYOUT) AS INTEGER), LOC_BALANCE = CAST((LOC_BALANCE + LOC_BALANCE * LOC_RATE) - "
             "LOC_PAYMENT AS INTEGER) WHERE ACTIVE > 0");
        // Keeps the month's construction and transport figures before the next two statements
        // clear them.
        exec("UPDATE CompanyList SET COST_CONSTRUCTION_LASTTURN = COST_CONSTRUCTION, COST_LASTTURN_TRANSPORT = "
             "COST_TURN_TRANSPORT WHERE ACTIVE > 0");
        // Purchased assets enter the year's total here; they are not part of COST_TOTAL_TURN.
        exec("UPDATE CompanyList SET COST_TOTAL_YTD = COST_TOTAL_YTD + COST_TOTAL_TURN + COST_PURCHASED_ASSETS, "
             "COST_CONSTRUCTION = 0, COST_TOTAL_TRANSPORT = COST_TOTAL_TRANSPORT + COST_TURN_TRANSPORT WHERE ACTIVE > 0");
        exec("UPDATE CompanyList SET COST_TURN_TRANSPORT = 0 WHERE ACTIVE > 0");
        // Runs after the payment has been booked, so a paid-off credit line is not charged again.
        exec("UPDATE CompanyList SET LOC_PAYMENT = 0 WHERE ACTIVE > 0 AND LOC_BALANCE <= 0");
        // An expense goes from 1 to -1 when it is booked and to 0 a month later. This statement
        // must come first; the other way round, an expense would pass from 1 to 0 in the same
        // month.
        exec("UPDATE MiscExpenditures SET Active = 0 WHERE Active = -1");
        exec("UPDATE MiscExpenditures SET Active = -1 WHERE Active = 1");
        // The brackets around the two conditions matter, because further ones are appended with
        // AND, which binds tighter than OR.
        const std::string rollTransport =
            "UPDATE CarDistro SET Transport_LASTTURN_Cost = Transport_Cost ,Transport_Cost = 0 WHERE  ( Transport_Cost "
            "> 0 OR Transport_LASTTURN_Cost != 0) ";
        // The rivals' offers of the span the shipping pass rolled over are left as it left them.
        if (const auto rolled = std::exchange(transportRolledOffers, std::nullopt)) {
            // The exchange has emptied transportRolledOffers, so a span serves one month and
            // cannot be applied to the next by mistake.
            run(rollTransport + "AND Index_ID < ?", {rolled->first});
            run(rollTransport + "AND Index_ID > ?", {rolled->second});
            // The others in the span by the company's index: SQL reads every row of the span
            // for the two cases joined by OR.
            run(rollTransport + "AND Index_ID BETWEEN ? AND ? AND Company_ID = 0", {rolled->first, rolled->second});
            if (offersMayLackACompany(*this))
                run(rollTransport + "AND Index_ID BETWEEN ? AND ? AND Company_ID IS NULL", {rolled->first, rolled->second});
        } else {
            // With no span recorded, each offer that has a cost to roll or to clear is handled
            // here.
            exec(rollTransport);
        }
        // Takes off the instalments that the loop has already booked, so it must come after it.
        exec("UPDATE Loans SET LOANTERM = LOANTERM - 1, LOANS = LOANS - LOANMTHPAYMENT");
        // A loan also ends when its term runs out, whatever its balance.
        exec("DELETE FROM Loans WHERE LOANS <= 0 OR LOANTERM <= 0 ;");
        // Removes the bonds whose face amount came due in this month's bond payment, by the same
        // test of maturity.
        if (m == 11) run("DELETE FROM Bonds WHERE MATURITY = ?", {y + 1});
    });
}
