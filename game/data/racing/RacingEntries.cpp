// The player's racing entry of a series: funding a team of its own, reading an entry for
// the racing screen and the rivals' planner, and ending an entry with its supply contracts.
// Ending an entry is one unit (its contracts go with it); names are bound values.
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/racing/RacingSupport.h"

namespace racing {

// Writes the player's row (CompID 0) of one series: the row with the lowest rowid is updated, or a
// new one inserted when there is none. designColumn is null when no design is supplied; otherwise
// it must be exactly "CarID" or "EngineID", because it is joined into the SQL text and the insert
// makes a placeholder only for those two names. There is no guarded block here, so the caller
// supplies it, as saveRacingBudget does.
float writePlayerEntry(GameData& gd, const PlayerEntry& e, const char* designColumn, long long design) {
    const std::int64_t next = gd.readInt64("SELECT MAX(IndexID) FROM RacingBudget", {}, 0) + 1;
    // -1 stands for no entry yet and leads to the insert below; a found rowid leads to the update.
    const std::int64_t row = gd.readInt64("SELECT rowid FROM RacingBudget WHERE CompID = 0 AND Series = ? "
                                          "ORDER BY rowid LIMIT 1",
                                          {e.series}, -1);
    // Only a new row takes these two, as its StartMonth and DeathMonth; an update leaves the
    // stored months alone. Both stay 0 when the series has no row in Racing.
    int start = 0, end = 0;
    for (db::Query q = gd.query("SELECT StartTurn, EndTurn FROM Racing WHERE IndexID = ?", {e.series}); q.next();) {
        start = q.integer(0);
        end = q.integer(1);
        break;
    }
    // The slider runs linearly from least to greatest: with least 20000, greatest 100000 and
    // slider 0.25 the budget is 80000 * 0.25 + 20000 = 40000.
    const float budget = static_cast<float>(e.greatest - e.least) * e.slider + static_cast<float>(e.least);
    const double b = sixDecimals(budget), s = sixDecimals(e.slider), level = sixDecimals(e.fundingLevel);
    const double df = sixDecimals(e.driverFocus), tf = sixDecimals(e.teamFocus), wf = sixDecimals(e.winFocus),
                 gf = sixDecimals(e.teamGrowFocus), sf = sixDecimals(e.teamSizeFocus);
    // Nothing has been written up to here, so another involvement type leaves the table untouched
    // and still gets its budget back.
    if (e.involvement != 1 && e.involvement != 2) return budget;
    // Type 1 keeps the driver and team focuses, type 2 the growth and size focuses.
    const char* a = e.involvement == 1 ? "DriverFocus" : "TeamGrowFocus";
    const char* c = e.involvement == 1 ? "TeamFocus" : "TeamSizeFocus";
    // av belongs to column a and cv to column c, so the choices must stay in step. The pair of the
    // other type is not named in either statement, and an update therefore keeps its stored
    // values.
    const double av = e.involvement == 1 ? df : gf, cv = e.involvement == 1 ? tf : sf;
    // A supplied design takes its column; the other design column of a new row is empty.
    const std::string carValue = designColumn && std::string(designColumn) == "CarID" ? "?" : "''";
    // The empty text matters to getPlayerRacingInfo, which takes a design column as unused when
    // its text is empty.
    const std::string engineValue = designColumn && std::string(designColumn) == "EngineID" ? "?" : "''";
    if (row >= 0) {
        // Without a design column the update does not mention CarID or EngineID, so a design
        // chosen earlier survives a change of budget.
        const std::string designSet = designColumn ? std::string(", ") + designColumn + " = ?" : std::string();
        const std::string sql = std::string("UPDATE RacingBudget SET Funding = ?, FundingSlider = ?, SeriesFundMod = ?, "
                                            "LockBudget = ?, ") +
                                a + " = ?, " + c + " = ?, WinFocus = ?, InteractionType = ?, Marque = ?, TeamName = ?" +
                                designSet + " WHERE rowid = ?";
        // The values follow the order of the placeholders: design stands between the team name and
        // the rowid because designSet is appended there. The two calls differ only in that value.
        if (designColumn)
            gd.run(sql, {b, s, level, e.lock, av, cv, wf, e.involvement, e.marque, e.teamName, design,
                         static_cast<long long>(row)});
        else
            gd.run(sql, {b, s, level, e.lock, av, cv, wf, e.involvement, e.marque, e.teamName,
                         static_cast<long long>(row)});
    } else {
        // FundingSlider comes before Funding here, the reverse of the update, hence s before b in
        // the values below. CarID and EngineID are neighbours, so the single design value falls in
        // the same place whichever of them holds the placeholder.
        const std::string sql = std::string("INSERT INTO RacingBudget (IndexID, Series, CompID, FundingSlider, Funding, "
                                            "CarID, EngineID, LockBudget, SeriesFundMod, ") +
                                a + ", " + c + ", WinFocus, InteractionType, Marque, StartMonth, DeathMonth, TeamName) "
                                "VALUES (?, ?, 0, ?, ?, " + carValue + ", " + engineValue +
                                ", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        if (designColumn)
            gd.run(sql, {static_cast<long long>(next), e.series, s, b, design, e.lock, level, av, cv, wf, e.involvement,
                         e.marque, start, end, e.teamName});
        else
            gd.run(sql, {static_cast<long long>(next), e.series, s, b, e.lock, level, av, cv, wf, e.involvement,
                         e.marque, start, end, e.teamName});
    }
    // The caller gets the float as interpolated, not the value passed through sixDecimals that
    // went into the row.
    return budget;
}

}  // namespace racing

// Returns true only when the guarded block succeeds and the involvement type is 1 or 2. An empty
// team name is replaced by the marque before the entry is built, so both branches of the write
// store the same name.
bool GameData::saveRacingBudget(int series, float slider, std::int64_t greatest, std::int64_t least, int lock,
                                float fundingLevel, float driverFocus, float teamFocus, float winFocus,
                                float teamGrowFocus, float teamSizeFocus, int involvement, std::string marque,
                                std::string teamName) {
    if (teamName.empty()) teamName = marque;
    const racing::PlayerEntry entry{series,      slider,    greatest, least,         lock,
                                    fundingLevel, driverFocus, teamFocus, winFocus,  teamGrowFocus,
                                    teamSizeFocus, involvement, marque,  teamName};
    // Only the two involvement types have an entry to keep; the engineer limit is still
    // worked out anew, and the caller learns that nothing was saved.
    const bool kept = involvement == 1 || involvement == 2;
    if (!kept) logMessage("\nRacing budget not saved: involvement type " + std::to_string(involvement) + " has no entry.\n");
    // One write and the engineer limit, which logs its own failure: no unit to hold together.
    return guarded("saving racingBudget", [&] {
               // The guarded call stands to the left of &&, so it runs for an unkept type as well;
               // with kept first, the engineer limit would be skipped. The null column means no
               // design is supplied: an existing row keeps its own and a new row starts without
               // one.
               racing::writePlayerEntry(*this, entry, nullptr, 0);
               updatePlayerMaxRacingEngineers("0");
           }) &&
           kept;
}

// Fills the outputs from the company's lowest-rowid entry in the series. Funding, design and
// focuses get defaults first, but lock, marque and teamName are assigned only when a row is found,
// so a caller must set those three beforehand if it reads them without an entry.
void GameData::getPlayerRacingInfo(int company, int series, std::string& funding, std::string& designName,
                                   int& lock, float& driverFocus, float& teamFocus, float& winFocus,
                                   float& teamGrowFocus, float& teamSizeFocus, int& designId, std::string& marque,
                                   std::string& teamName) {
    funding = "0";
    designName.clear();
    driverFocus = teamFocus = winFocus = teamGrowFocus = teamSizeFocus = 0.5f;
    designId = -1;
    guarded("getPlayerRacingInfo..", [&] {
        bool vehicle = false;
        bool found = false;
        for (db::Query q = query("SELECT CAST(Funding AS INTEGER), CarID, EngineID, LockBudget, DriverFocus, TeamFocus, "
                                 "WinFocus, TeamGrowFocus, TeamSizeFocus, Marque, TeamName FROM RacingBudget WHERE "
                                 "CompID = ? AND Series = ? ORDER BY rowid LIMIT 1",
                                 {company, series});
             q.next();) {
            found = true;
            funding = addThousandsSeparators(std::to_string(q.int64(0)));
            // The columns are read as text because an unused one holds the empty text. A vehicle
            // takes precedence over an engine. The id's own text serves as the name for now and
            // remains if the lookup below finds no such design.
            const std::string car = q.text(1), engine = q.text(2);
            if (!car.empty()) {
                vehicle = true;
                designId = q.integer(1);
                designName = car;
            } else if (!engine.empty()) {
                designId = q.integer(2);
                designName = engine;
            }
            lock = q.integer(3);
            driverFocus = static_cast<float>(q.real(4));
            teamFocus = static_cast<float>(q.real(5));
            winFocus = static_cast<float>(q.real(6));
            teamGrowFocus = static_cast<float>(q.real(7));
            teamSizeFocus = static_cast<float>(q.real(8));
            marque = q.text(9);
            teamName = q.text(10);
        }
        // This leaves only the lambda. An entry without a design keeps its funding and focuses,
        // with an empty design name and id -1.
        if (!found || designName.empty()) return;
        if (vehicle) {
            for (db::Query q = query("SELECT YearBuilt, Trim, Name FROM CarInfo WHERE Car_ID = ?", {designId}); q.next();)
                designName = q.text(0) + " " + q.text(1) + " " + q.text(2);
        } else {
            for (db::Query q = query("SELECT Name FROM EngineInfo WHERE Engine_ID = ?", {designId}); q.next();)
                designName = q.text(0);
        }
    });
}

// Deletes a company's entry in a series along with the vehicle and engine contracts it points to.
// The contract ids are stored only in the entry as far as this step reads them, so they are
// fetched before the row is deleted.
bool GameData::endRacing(int series, int company) {
    return monthStep("endRacing", [&] {
        long long car = -1, engine = -1;
        for (db::Query q = query("SELECT NMCCarContractGrantedID, NMCEngineContractGrantedID FROM RacingBudget WHERE "
                                 "CompID = ? AND Series = ? ORDER BY rowid LIMIT 1",
                                 {company, series});
             q.next();) {
            car = q.int64(0);
            engine = q.int64(1);
        }
        // -1 means no contract. With car 12 and engine -1 only contract 12 goes; the second
        // condition keeps a row numbered -1 from matching.
        run("DELETE FROM ContractsGranted WHERE IndexID IN (?, ?) AND IndexID <> -1", {car, engine});
        run("DELETE FROM RacingBudget WHERE CompID = ? AND Series = ?", {company, series});
        // The engineer limit is the player's alone, and it is worked out after the entry has gone.
        if (company == 0) updatePlayerMaxRacingEngineers("0");
    });
}
