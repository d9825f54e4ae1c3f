// A vehicle model's next generation and a vehicle project's profit after its share of the
// design costs.
#include <cstdlib>

#include "base/Log.h"
#include "data/core/GameData.h"

// The result is the stored NewGenerationCreated value itself, which setNewGenerationModelID writes
// as the next model's id, so treat it as a car id and not as a yes or no flag. It stays 0 when the
// read ends in an error.
int GameData::hasNewGen(const std::string& carId) {
    int next = 0;
    guarded("Exception Occured hasNewGen.\n", [&] {
        next = static_cast<int>(readInt64("SELECT NewGenerationCreated FROM CarInfo WHERE Car_ID = ?",
                                          {std::atoll(carId.c_str())}, 0));
    });
    return next;
}

// Links a model to its successor by writing the successor's id into the older model's row;
// hasNewGen reads it back.
void GameData::setNewGenerationModelID(const std::string& carId, const std::string& nextCarId) {
    guarded("Exception Occured setNewGenerationModelID.\n", [&] {
        // The order of the two values matters: the first is the id to store, the second picks the
        // row. Text without leading digits becomes 0 in atoll.
        run("UPDATE CarInfo SET NewGenerationCreated = ? WHERE Car_ID = ?",
            {std::atoll(nextCarId.c_str()), std::atoll(carId.c_str())});
    });
}

// Takes the car's own design cost and a share of its chassis, engine and gearbox design costs off
// the stored profit. With a profit of 1000, an own cost of 200, and a chassis that cost 300 and is
// used by three costed cars, the chassis share is 100 and the result 700 before engine and
// gearbox.
std::int64_t GameData::getSelectedProjectProfits(int carId) {
    // Both live outside the lambda so that the profit already read survives an error in a later
    // query.
    std::int64_t designCost = 0, profit = 0;
    const bool ok = guarded("getSelectedProjectProfits", [&] {
        std::int64_t chassis = 0, engine = 0, gearbox = 0;
        {
            // The inner block ends this query before the component queries start. The column order
            // must match the indexes 0 to 4 read below.
            db::Query q = query("SELECT designcost, Chassis_ID, Engine_ID, Gearbox_ID, "
                                "HistoricalReportsProjectProfits FROM CarInfo WHERE Car_ID = ?", {carId});
            if (q.next()) {
                designCost = q.int64(0);
                chassis = q.int64(1);
                engine = q.int64(2);
                gearbox = q.int64(3);
                profit = q.int64(4);
            }
        }
        // Each component's design cost is shared evenly by every vehicle built on it.
        struct Share {
            // Counts just the vehicles that have a design cost of their own, so one without it
            // does not make the others' shares smaller.
            const char* count;
            const char* cost;
            std::int64_t id;
        } shares[] = {
            {"SELECT COUNT(*) FROM CarInfo WHERE Chassis_ID = ? AND designcost IS NOT NULL AND designcost != ''",
             "SELECT Design_Cost FROM ChassisInfo WHERE Chassis_ID = ?", chassis},
            {"SELECT COUNT(*) FROM CarInfo WHERE Engine_ID = ? AND designcost IS NOT NULL AND designcost != ''",
             "SELECT designcost FROM EngineInfo WHERE Engine_ID = ?", engine},
            {"SELECT COUNT(*) FROM CarInfo WHERE Gearbox_ID = ? AND designcost IS NOT NULL AND designcost != ''",
             "SELECT Design_Cost FROM GearboxInfo WHERE Gearbox_ID = ?", gearbox},
        };
        for (const auto& s : shares) {
            const std::int64_t users = readInt64(s.count, {static_cast<long long>(s.id)}, 0);
            // With no costed vehicle on the component nothing is charged, and the division below
            // never meets a zero.
            if (users <= 0) continue;
            // Whole-number division drops the remainder: a cost of 100 over 3 users adds 33.
            for (db::Query q = query(s.cost, {static_cast<long long>(s.id)}); q.next();) designCost += q.int64(0) / users;
        }
    });
    // After an error the profit is given as read, without deductions.
    return ok ? profit - designCost : profit;
}

// Gives one entry per year or month of the car's sales. The rank comes from the yearly totals in
// both cases, so every entry of one call carries the same rank and count.
std::list<SalesHistoryEntry> GameData::getHistoricSalesList(int carId, bool yearly) {
    std::list<SalesHistoryEntry> entries;
    guarded("getHistoricSalesList..", [&] {
        std::int64_t rank = 0, count = 0;
        for (db::Query q = query("SELECT CarID, SUM(Sales) AS Total FROM YearlyAutoBreakdown GROUP BY CarID "
                                 "ORDER BY Total DESC");
             q.next();) {
            // Counting comes before the comparison, so the best seller gets rank 1. With totals of
            // 900, 700 and 400, the car with 700 gets rank 2 of 3. A car without yearly rows keeps
            // rank 0.
            ++count;
            if (rank == 0 && q.int64(0) == carId) rank = count;
        }
        // The yearly query supplies a constant 1 as its third column, so one loop can read both
        // shapes. Neither query sorts its rows.
        db::Query q = yearly ? query("SELECT Sales, Year, 1 FROM YearlyAutoBreakdown WHERE CarID = ?", {carId})
                             : query("SELECT Sales, Year, Month FROM MonthlyAutoBreakdown WHERE CarID = ?", {carId});
        while (q.next()) {
            SalesHistoryEntry e;
            e.sales = q.int64(0);
            e.year = q.integer(1);
            e.month = q.integer(2);
            e.salesRank = rank;
            e.rankedCount = count;
            entries.push_back(e);
        }
    });
    return entries;
}

// Lists the vehicles built on a component, or sharing a car's base name, and on request the
// matching contracts after them. Lines collected before an error are still returned.
std::list<std::string> GameData::getCarsUsingComponent(int id, int kind, bool withContracts, bool idsOnly,
                                                       bool onlyActive, bool onlyFinished) {
    // The vehicle column and the contract kinds of each component kind; kind 4 is a
    // vehicle whose base name its siblings share.
    static const struct {
        const char* column;
        const char* contracts;
    } kKinds[] = {{"Chassis_ID = ?", "RequestType IN (6, 8)"},
                  {"Engine_ID = ?", "RequestType > 1 AND RequestType <= 5"},
                  {"Gearbox_ID = ?", "RequestType IN (7, 9)"},
                  {"BaseName = ?", "RequestType <= 1"}};
    std::list<std::string> lines;
    // This must stay ahead of the table lookup, which uses kind - 1 as its index.
    if (kind < 1 || kind > 4) return lines;
    const auto& k = kKinds[kind - 1];
    guarded("Exception Occured getCarsUsingComponent.\n", [&] {
        auto status = [&](bool active) {
            const std::string w = word(active ? 327 : 328);
            return services_ ? services_->padTextToWidth(w, 10) : w;
        };
        // Only fixed fragments are joined here; the id or base name is bound later to the single
        // placeholder.
        const std::string where = std::string(" WHERE ") + k.column + (onlyActive ? " AND Status = 1" : "") +
                                  (onlyFinished ? " AND Completion_Time <= 0" : "");
        const std::string sql = "SELECT Status, YearBuilt, Trim, Name, Car_ID FROM CarInfo" + where +
                                " ORDER BY Trim, Name, YearBuilt";
        auto add = [&](db::Query& q) {
            while (q.next()) {
                // This choice covers vehicle lines alone; contract lines below keep their status
                // and project name even when only ids are wanted.
                if (idsOnly)
                    lines.push_back(std::to_string(q.integer(4)));
                else
                    lines.push_back(status(q.integer(0) == 1) + q.text(1) + " " + q.text(2) + " " + q.text(3));
            }
        };
        // For kind 4 the id is a car's, so its base name has to be looked up first and then bound
        // in place of the id.
        if (kind == 4) {
            std::string baseName;
            for (db::Query q = query("SELECT BaseName FROM CarInfo WHERE Car_ID = ?", {id}); q.next();) {
                baseName = q.text(0);
                break;
            }
            db::Query q = query(sql, {baseName});
            add(q);
        } else {
            db::Query q = query(sql, {id});
            add(q);
        }
        // Leaves the lambda only; the vehicle lines gathered so far are still returned. The
        // contract query binds the id as passed in, for kind 4 too.
        if (!withContracts) return;
        // The contracts in the order the database gives them.
        for (db::Query q =
                 query(std::string("SELECT Active, ProjectName FROM ContractsGranted WHERE UnitID = ? AND ") + k.contracts,
                       {id});
             q.next();)
            lines.push_back(status(q.integer(0) == 1) + q.text(1));
    });
    return lines;
}
