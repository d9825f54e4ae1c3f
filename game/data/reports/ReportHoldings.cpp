// The monthly money pages of the additional reports: warranty and parts, cost of delivery
// by model, the share holdings with the listed companies, the pension payment schedule and
// the outsourced components.
#include <cstdint>
#include <map>

#include <fmt/format.h>

#include "base/PageEscaping.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "data/reports/ReportPages.h"

namespace {

// A cell coloured by sign: green for a rise or gain, dark red for a fall or loss.
std::string signedCell(bool up, const std::string& text) {
    // The text goes into the cell as markup without any escaping here, so plain text has to be
    // escaped by the caller first, as the share price change is.
    return std::string("<td align=\"right\"><font color=\"") + (up ? "green" : "#990000") + "\">" + text + "</font></td>";
}

}  // namespace

// Lists the player's models with parts income or warranty expenses this month. There is no catch
// here: a database exception leaves the method before the page is written and passes to the
// caller.
void GameData::reportWarrantyAndParts(int year, int month) {
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    std::string rows;
    // Each amount is cut to a whole number in SQL, so the difference shown agrees with the two
    // figures beside it: 10.9 and 3.2 show as 10 and 3, with 7 as the difference. The filter tests
    // the uncut values, so a model with only 0.5 of income is still listed, with 0.
    statement_->Prepare("SELECT Car_ID, YearBuilt, Trim, Name, CAST(MonthlyPartsIncome AS INTEGER), "
                        "CAST(MonthlyWarrantyExpenses AS INTEGER) FROM CarInfo WHERE Company_ID = 0 AND "
                        "(MonthlyPartsIncome > 0 OR MonthlyWarrantyExpenses > 0);");
    while (statement_->FetchRow()) {
        const std::int64_t parts = statement_->GetColumnInt64(4), warranty = statement_->GetColumnInt64(5);
        const std::string name = statement_->GetColumnString(1) + " " + statement_->GetColumnString(2) + " " +
                                 statement_->GetColumnString(3);
        // The name is joined first and escaped once as a whole, because year, trim and name come
        // straight from the database.
        rows += reports::bodyRow({escapeHtmlText(name), money(parts), money(warranty), money(parts - warranty)});
    }
    statement_->FreeQuery();
    const std::string head = reports::headerCells({word(761), word(13922), word(13921), word(13920)});
    // The template takes its arguments by position, so the empty strings hold places and must
    // stay. If the template cannot be filled, writeReportPage puts the error page under this name
    // instead.
    writeReportPage("additionalReports", "WarrantyAndParts.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(word(13919), month, year), head, head, rows, "", "", "", "", "", ""});
}

// Works out one overhead figure per vehicle built, gathers each model's production or purchase
// cost by car id, then adds transport and divides by units sold. The queries must keep this order,
// because the last one turns the gathered month totals into unit costs.
void GameData::reportCostOfDelivery(int year, int month) {
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    // Overheads: each production line's share of its factory (a factory with nothing in
    // production counts its lines once), and the company's running costs of the month.
    std::int64_t overheads = 0, built = 0;
    // SQLite gives NULL for a division by zero, which IFNULL turns into a factor of 1; the 1.0
    // forces a real division. With a monthly cost of 1000, 10 lines, 20 cars in production, a
    // maximum of 99 and 3 components, the factor is 2 * 10 / 20 = 1, and the share is 1000 * 11 /
    // 100 + 3 * 20 = 170. The LEFT JOIN keeps lines without a factory row, so their vehicles still
    // count as built.
    statement_->Prepare(
        "SELECT (fi.Monthly_Cost * (cm.Lines + IFNULL(2 * (cm.Lines / (1.0 * fi.CarsInProduction)), 1)) / "
        "(fi.MaxCarsInProduction * 1.0 + IFNULL(2 * (cm.Lines / (1.0 * fi.CarsInProduction)), 1))) + "
        "((fi.DifferentComponentsUsed * (fi.Monthly_Cost * 0.02)) * IFNULL(2 * (cm.Lines / (1.0 * fi.CarsInProduction)), 1)), "
        "cm.CurrentMonth_Build FROM CarManufactor cm LEFT JOIN FactoryInfo fi ON fi.Factory_ID = cm.Factory_ID "
        "WHERE cm.Company_ID = 0;");
    while (statement_->FetchRow()) {
        overheads += reports::wholeAmount(statement_->GetColumnDouble(0));
        built += statement_->GetColumnInt64(1);
    }
    statement_->FreeQuery();
    statement_->Prepare("SELECT COST_LOBBYING, COST_MANAGEMENT, COST_CONSTRUCTION, COST_TURN_RND, COST_TURN_ADMIN, "
                        "COST_TURN_MARKETING, COST_TURN_EMPLOYEE, COST_TURN_RACING, MonthlyWarrantyExpenses, COST_STORAGE "
                        "FROM CompanyList WHERE ID = 0;");
    // The loop bound has to match the ten columns selected above; a cost added to the query needs
    // the bound raised as well. Without a company row the overheads stay at the factory shares.
    if (statement_->FetchRow())
        for (int i = 0; i < 10; ++i) overheads += statement_->GetColumnInt64(i);
    statement_->FreeQuery();
    // Integer division drops the remainder, so 1000 over 3 vehicles gives 333. With nothing built
    // the overheads stay undivided, which avoids a division by zero.
    const std::int64_t perVehicle = built != 0 ? overheads / built : overheads;

    struct Model {
        // The cost changes meaning on the way: it is the model's total for the month until the
        // distribution query is read, and the cost of one unit after that if any were sold.
        std::int64_t price = 0, cost = 0, sold = 0;
    };
    // Indexing creates a zeroed entry for a car not met before, so a model found by just one of
    // the queries still gets a row. The map's order also puts the rows in car id order.
    std::map<int, Model> models;
    // TOTAL gives 0.0 where SUM would give NULL, and the grouping leaves one row per car, so the
    // plain assignment below loses nothing.
    statement_->Prepare("SELECT TOTAL(Current_Employees * Wages + Unit_Cost * CurrentMonth_Build), Car_ID FROM CarManufactor "
                        "WHERE Company_ID = 0 GROUP BY Car_ID;");
    while (statement_->FetchRow())
        models[statement_->GetColumnInt(1)].cost = reports::wholeAmount(statement_->GetColumnDouble(0));
    statement_->FreeQuery();
    // Models bought from another company cost what this month's delivery cost.
    statement_->Prepare("SELECT RebadgeMovedThisMonth * unitcost, Car_ID FROM CarInfo WHERE Company_ID = 0 AND Status = 1 "
                        "AND RebadgeBuyFromCompID > -1 AND RebadgeBuyInventory >= 0;");
    // This assigns rather than adds: for a car that also has production rows, the delivery cost
    // replaces the production cost.
    while (statement_->FetchRow())
        models[statement_->GetColumnInt(1)].cost = reports::wholeAmount(statement_->GetColumnDouble(0));
    statement_->FreeQuery();
    // The price is a plain average over the distribution rows, not weighted by the units each one
    // sold, while transport and sales are summed.
    statement_->Prepare("SELECT AVG(SellPrice), TOTAL(Transport_LASTTURN_Cost), TOTAL(Sold_This_Month), Car_ID FROM CarDistro "
                        "WHERE Company_ID = 0 GROUP BY Car_ID;");
    while (statement_->FetchRow()) {
        Model& m = models[statement_->GetColumnInt(3)];
        m.price = reports::wholeAmount(statement_->GetColumnDouble(0));
        // Transport is added to the production or purchase total, so both earlier queries must
        // have run by now.
        m.cost += reports::wholeAmount(statement_->GetColumnDouble(1));
        m.sold = reports::wholeAmount(statement_->GetColumnDouble(2));
        // A total of 90000 plus 10000 transport over 100 sold gives 1000, and with overheads of 50
        // per vehicle the unit cost is 1050. A model without sales keeps its undivided total and
        // gets no overhead share.
        if (m.sold != 0) m.cost = m.cost / m.sold + perVehicle;
    }
    statement_->FreeQuery();
    std::string rows;
    for (const auto& [id, m] : models)
        rows += reports::bodyRow({reports::vehicleLink(id, escapeHtmlText(getCarNameFromID(id, true))), money(m.price),
                                  reports::formatCount(m.sold), money(m.cost)});
    const std::string head = reports::headerCells({word(761), word(13917), word(1343), word(13915)});
    writeReportPage("additionalReports", "CostOfDeliveryByModel.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(word(13914), month, year), head, head, rows, "", "", "", "", "", ""});
}

// Builds two tables in one pass over the previous month's share history: the player's own holdings
// with their gains, and the prices of the listed companies. Companies missing from companyNames
// appear in neither table nor in the totals.
void GameData::reportStockHoldings(int year, int month, const std::map<int, std::string>& companyNames) {
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    auto price = [&](double v) {
        return escapeHtmlText(formatMoney(services_->getWord(114), fmt::format("{:.2f}", static_cast<float>(v))));
    };
    // Months are counted in one running number, the same sum the history query uses, so stepping
    // back a month also works across a year's end.
    const int t = year * 12 + month;
    struct Holding {
        std::int64_t shares = 0;
        // This is the price paid for one share; the amount paid for the holding is worked out
        // below.
        float paid = 0;
    };
    std::map<int, Holding> holdings;
    statement_->Prepare("SELECT CompanyShares, Shares, SharePrice FROM StockOwnership WHERE CompanyID = 0;");
    // emplace keeps the first row for a company, so a second ownership row for the same one would
    // be ignored, not added.
    while (statement_->FetchRow())
        holdings.emplace(statement_->GetColumnInt(0),
                         Holding{statement_->GetColumnInt64(1), static_cast<float>(statement_->GetColumnDouble(2))});
    statement_->FreeQuery();

    std::string rows, publicRows;
    std::int64_t totalPaid = 0, totalValue = 0, totalGain = 0;
    statement_->Prepare("SELECT CompanyID, Change, TotalShares, SharePrice FROM StockHistory WHERE Turn + Year * 12 = ?;");
    // For month 1 of 1901, t is 22813 and the query looks for 22812, which is month 12 of 1900.
    statement_->BindInt(1, t - 1);
    while (statement_->FetchRow()) {
        auto named = companyNames.find(statement_->GetColumnInt(0));
        if (named == companyNames.end()) continue;
        const std::string name = escapeHtmlText(named->second);
        // Change is stored as a ratio around 1: 1.25 becomes 0.25 here and is shown as 25.000. An
        // unchanged price gives 0 and counts as a rise for the colour.
        const double change = statement_->GetColumnDouble(1) - 1, total = statement_->GetColumnDouble(2),
                     current = statement_->GetColumnDouble(3);
        const std::string changeCell =
            signedCell(change >= 0, escapeHtmlText(formatText(services_->getWord(14740),
                                                              fmt::format("{:.3f}", static_cast<float>(change * 100)))));
        auto held = holdings.find(named->first);
        // The test for a zero total protects the percentage below. A holding in such a company is
        // left out of the holdings table and the totals, but the company still gets its public
        // row.
        if (held != holdings.end() && total != 0) {
            const std::int64_t s = held->second.shares;
            const float p = held->second.paid;
            const float paid = static_cast<float>(s) * p;
            // 200 of 1000 shares bought at 10 and now at 12.50 show as 20.00%, with 2000 paid, a
            // value of 2500 and a gain of 500.
            const double value = double(s) * current, gain = value - double(paid);
            // The visible cell mixes a formatted count with a percentage, so data-order carries
            // the bare number of shares for sorting.
            rows += "<tr><td>" + name + "</td><td data-order=\"" + std::to_string(s) + "\">" + reports::formatCount(s) +
                    " (" + fmt::format("{:.2f}", static_cast<float>(double(s) / total * 100)) + "%)</td><td align=\"right\">" +
                    price(current) + "</td><td align=\"right\">" + money(static_cast<std::int64_t>(paid)) +
                    "</td><td align=\"right\">" + price(p) + "</td>" + changeCell +
                    signedCell(value >= double(paid), money(static_cast<std::int64_t>(gain))) + "<td align=\"right\">" +
                    money(static_cast<std::int64_t>(value)) + "</td></tr>\n";
            // The totals are cut to whole amounts after every addition: two values of 2500.75
            // total 5000, not 5001. Gains are cut one by one, so their total can differ slightly
            // from total value less total paid.
            totalPaid = static_cast<std::int64_t>(paid + static_cast<float>(totalPaid));
            totalValue = static_cast<std::int64_t>(value + double(totalValue));
            totalGain += static_cast<std::int64_t>(gain);
        }
        // This stands outside the holding test, so every named company in the month's history gets
        // a public row, whether the player owns shares in it or not. Its last cell is the whole
        // company's value, total shares times price.
        publicRows += "<tr><td>" + name + "</td><td align=\"right\" >" + price(current) + "</td>" + changeCell +
                      "<td align=\"right\">" +
                      money(static_cast<std::int64_t>(double(statement_->GetColumnInt64(2)) * current)) + "</td></tr>";
    }
    statement_->FreeQuery();
    // The summary is filled from its own template before the page. If that fails, the fault is
    // logged and an empty table takes its place, so the rest of the page is still written.
    auto summaryRow = filledReportPage("additionalReports", "StockHoldings.html", "expenseSummaryTableRows.html",
                                       {word(13899), money(totalPaid), word(13898), money(totalValue),
                                        word(13902) + ":", money(totalGain)});
    const std::string summary = "<table class=\"summary\">" + (summaryRow ? *summaryRow : std::string()) + "</table>\n";
    const std::string publicHead = reports::headerCells({word(1319), word(648), word(1317), word(13889)});
    // setReportHeaderButtons links to this table as "#public" behind the page's file name, so the
    // anchor's name must change in both places or in neither.
    const std::string publicTable =
        "<a name=\"public\"></a><center><h1>" + word(3435) + "</h1><h4>" + word(3436) +
        "</h4></center><br><br><table id=\"example2\" class=\"display\" cellspacing=\"0\" width=\"100%\">\n<thead>\n" +
        publicHead + "\n</thead>\n\n<tbody>\n" + publicRows + "\n</tbody>\n<tfoot>\n" + publicHead + "\n</tfoot></table>";
    // The eight headings stand in the order of the cells in each holdings row, which is put
    // together by hand above; a new column has to be added to both.
    const std::string head = reports::headerCells(
        {word(1319), word(535), word(648), word(13905), word(13904), word(13903), word(13902), word(13901)});
    writeReportPage("additionalReports", "StockHoldings.html", "baseReports.html",
                    {reportHeaderLinks_, formatText(word(13900), month, year), head, head, rows, "", "", summary,
                     publicTable, "1", ""});
}

// Groups the yearly benefit costs by the year they arose and shows each with a year 25 later. The
// stored total is taken as a monthly amount: 5000 for 1900 gives 1900, 1925, 60000 and 5000.
void GameData::reportPensionSchedule(int year) {
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto money = [&](std::int64_t v) { return reportMoney(v); };
    std::string rows;
    // The five costs are added within a row before TOTAL sums the rows, so a NULL in one of them
    // makes that row's sum NULL and TOTAL passes over it.
    statement_->Prepare("SELECT Year, TOTAL(FactoryCosts + BranchCosts + EngineeringCosts + MarketingCosts + AdminCosts) "
                        "FROM EmployeeBenefitsYear WHERE CompID = 0 GROUP BY Year;");
    while (statement_->FetchRow()) {
        const int benefitYear = statement_->GetColumnInt(0);
        const std::int64_t total = reports::wholeAmount(statement_->GetColumnDouble(1));
        rows += reports::bodyRow({std::to_string(benefitYear), std::to_string(benefitYear + 25), money(total * 12),
                                  money(total)},
                                 0);
    }
    statement_->FreeQuery();
    const std::string head = reports::headerCells({word(10903), word(10899), word(10902), word(10901)});
    // The file name's spelling has to match the one in indexRows, which is stored in
    // ReportsEnabler and used for the header link. The title names the year before the one passed
    // in.
    writeReportPage("additionalReports", "PensionPaymentSchdule.html", "baseReportsOrdered.html",
                    {reportHeaderLinks_, formatText(word(10900), year - 1), head, head, rows, "", "", "", "",
                     "1, \"asc\"", ""});
}

// Lists the supply contracts for bought chassis, engines, gearboxes and vehicles, running one
// query per kind. An item with two contracts gets two rows, and an item without a contract gets
// none.
void GameData::reportOutsourcedComponents(const std::map<int, std::string>& companyNames) {
    auto word = [&](int id) { return escapeHtmlText(services_->getWord(id)); };
    auto count = [](std::int64_t v) { return reports::formatCount(v); };
    // Vehicle stock is summed up front because statement_ is busy with the contracts when the rows
    // below need it. The other kinds take their stock from the item's own row.
    std::map<int, std::int64_t> reserve;
    statement_->Prepare("SELECT CarID, TOTAL(Amount) FROM ReserveStorage WHERE CompanyID = 0 GROUP BY CarID;");
    while (statement_->FetchRow())
        reserve[statement_->GetColumnInt(0)] = reports::wholeAmount(statement_->GetColumnDouble(1));
    statement_->FreeQuery();
    // The kinds bought: the item table, its id column, the contract kinds and the kind's word.
    struct Kind {
        // These strings are joined into the SQL text, since table and column names cannot be bound
        // as parameters. They must stay fixed text from the table below.
        const char *table, *id, *requests;
        int word;
        bool vehicle;
    };
    // No request type falls under two kinds, so a contract is not listed twice. The conditions
    // with OR need their parentheses because the query joins them to others with AND.
    const Kind kinds[] = {
        {"ChassisInfo", "Chassis_ID", "(g.RequestType = 6 OR g.RequestType = 8)", 660, false},
        {"EngineInfo", "Engine_ID", "(g.RequestType >= 2 AND g.RequestType <= 5)", 661, false},
        {"GearboxInfo", "Gearbox_ID", "(g.RequestType = 7 OR g.RequestType = 9)", 662, false},
        {"CarInfo", "Car_ID", "g.RequestType <= 1", 761, true},
    };
    std::string rows;
    for (const Kind& k : kinds) {
        const std::string table = k.table, id = k.id;
        // Contracts refer to these items by negated id, so a ProjectID of -42 matches item 42. The
        // kinds other than vehicles select three placeholders to keep the column count the same.
        statement_->Prepare("SELECT i.Name, i.RebadgeBuyInventory, g.UnitsNeeded, g.UnitsMovedTotal, g.Active, "
                            "i.RebadgeBuyFromCompID, " +
                            std::string(k.vehicle ? "i.YearBuilt, i.Trim, i.Car_ID" : "0, '', 0") + " FROM " + table +
                            " i INNER JOIN ContractsGranted g ON i." + id + " = g.ProjectID * -1 WHERE i.Company_ID = 0 "
                            "AND i.Status = 1 AND " + k.requests + ";");
        while (statement_->FetchRow()) {
            const int supplier = statement_->GetColumnInt(5);
            // This check also guards the at() call below, which throws for an unknown id. It
            // applies to company 0 too, whose rows appear only if it is in companyNames.
            if (!companyNames.count(supplier)) continue;  // a supplier that has gone
            std::string name = statement_->GetColumnString(0);
            std::int64_t stock = statement_->GetColumnInt64(1);
            if (k.vehicle) {
                name = statement_->GetColumnString(6) + " " + statement_->GetColumnString(7) + " " + name;
                // A car with no reserve rows has a stock of 0; the inventory read from its own row
                // above is discarded.
                auto it = reserve.find(statement_->GetColumnInt(8));
                stock = it == reserve.end() ? 0 : it->second;
            }
            // The player's own company as supplier shows no name.
            const std::string supplierName = supplier == 0 ? std::string() : escapeHtmlText(companyNames.at(supplier));
            rows += reports::bodyRow({escapeHtmlText(name), word(k.word), count(stock), count(statement_->GetColumnInt64(2)),
                                      count(statement_->GetColumnInt64(3)),
                                      statement_->GetColumnInt(4) == 1 ? word(12398) : word(12397), supplierName},
                                     2);
        }
        // The statement is released after each kind, before the next pass prepares its own query
        // on it.
        statement_->FreeQuery();
    }
    const std::string head = reports::headerCells(
        {word(12406), word(131), word(12404), word(12403), word(12402), word(12398), word(12405)});
    writeReportPage("additionalReports", "OutsourcedComponents.html", "baseReportsOrdered.html",
                    {reportHeaderLinks_, word(12399), head, head, rows, "", "", "", "", "1, \"asc\"", ""});
}
