// The month end's copies of the month into the tables the report pages and charts read:
// the player's month in detail (sales per branch, production per line, stock, racing,
// marketing) and every company's month in brief (fiscals, vehicles, city charts).
// Each copy is one savepoint: a failed statement leaves no half-copied month behind.
#include "data/core/GameData.h"

void GameData::historicalPlayerReportInfo() {
    const int y = getCurrentYear(true), m = getCurrentTurn(true);
    const int key = y * 12 + m;
    guarded("historicalPlayerReportInfo", [&] {
        db::Savepoint savepoint(*statement_, "reportHistory");
        // Every distribution row of the player, sold or not; the branch-wide costs repeat on
        // each of the branch's rows, with the row count to share them out.
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice, Cost_Transport, "
            "Cost_Labor, Cost_Branch, VehiclesSoldAtBranch, Employees, PossibleMissedSales, Costs_ImportTax) "
            "SELECT ?, cd.City_ID, cd.Car_ID, cd.Sold_This_Month, cd.SellPrice, cd.Transport_Cost, "
            "bi.Employees * bi.Employee_Wage, bi.Monthly_Cost, IFNULL(bc.vehicles, 1), bi.Employees, "
            "cd.Possible_Sales, IFNULL(cd.Import_Taxes, 0) FROM CarDistro cd "
            "LEFT JOIN BranchInfo bi ON bi.Branch_ID = cd.Branch_ID "
            "LEFT JOIN (SELECT Branch_ID, COUNT(*) AS vehicles FROM CarDistro WHERE Company_ID = 0 "
            "GROUP BY Branch_ID) bc ON bc.Branch_ID = cd.Branch_ID WHERE cd.Company_ID = 0;");
        statement_->BindInt(1, key);
        statement_->ExecuteAndFree();
        // Fleet contract deliveries of the month (city 0).
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerSales (Turn, CityID, CarID, Sales, UnitPrice, Cost_Transport, "
            "Cost_Labor, Cost_Branch, VehiclesSoldAtBranch, Employees, PossibleMissedSales) "
            "SELECT ?, 0, UnitID, UnitsSoldThisMonth, UnitPrice, 0, 0, 0, 0, 0, 0 FROM ContractsGranted "
            "WHERE CompID = 0 AND RequestType <= 1 AND UnitsSoldThisMonth > 0;");
        statement_->BindInt(1, key);
        statement_->ExecuteAndFree();
        // Production lines (component contract lines build no vehicles), with the stock of
        // the line's city and the line's share of its factory's cost.
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost, "
            "Cost_Labor, Cost_FactoryLines, Employees, Cost_TotalFactoryWithAllUsedLines) "
            "SELECT ?, cm.City_ID, cm.Car_ID, cm.CurrentMonth_Build, cm.Reserve + IFNULL(rs.Amount, 0), cm.Unit_Cost, "
            "cm.Current_Employees * cm.Wages, "
            "fi.Monthly_Cost * (cm.Lines + IFNULL(2 * (cm.Lines / (1.0 * fi.CarsInProduction)), 1)) "
            " / (fi.MaxCarsInProduction * 1.0 + IFNULL(2 * (cm.Lines / (1.0 * fi.CarsInProduction)), 1)) "
            " + (fi.DifferentComponentsUsed * (fi.Monthly_Cost * 0.02)) "
            " * IFNULL(2 * (cm.Lines / (1.0 * fi.CarsInProduction)), 1), "
            "cm.Current_Employees, "
            "(fi.Monthly_Cost - fi.Monthly_Cost * 0.1) * (2.0 / (fi.MaxCarsInProduction + 2.0)) + fi.Monthly_Cost * 0.1 "
            " + fi.DifferentComponentsUsed * (fi.Monthly_Cost * 0.02) "
            "FROM CarManufactor cm LEFT JOIN FactoryInfo fi ON fi.Factory_ID = cm.Factory_ID "
            "LEFT JOIN ReserveStorage rs ON rs.CityID = cm.City_ID AND rs.CarID = cm.Car_ID AND rs.CompanyID = 0 "
            "WHERE cm.Company_ID = 0 AND cm.EngineContract = 0 AND cm.ChassisContract = 0 "
            "AND cm.GearboxContract = 0 AND cm.Car_ID != -1;");
        statement_->BindInt(1, key);
        statement_->ExecuteAndFree();
        // Stock held where no line builds the vehicle.
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerProduction (Turn, CityID, CarID, Produced, Inventory, UnitCost, "
            "Cost_Labor, Cost_FactoryLines, Employees, Cost_TotalFactoryWithAllUsedLines) "
            "SELECT ?, rs.CityID, rs.CarID, 0, rs.Amount, 0, 0, 0, 0, 0 FROM ReserveStorage rs "
            "WHERE rs.CompanyID = 0 AND NOT EXISTS (SELECT 1 FROM HistoricalReportPlayerProduction p "
            "WHERE p.Turn = ? AND p.CityID = rs.CityID AND p.CarID = rs.CarID);");
        statement_->BindInt(1, key);
        statement_->BindInt(2, key);
        statement_->ExecuteAndFree();
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerRacing (Year, Month, SeriesID, Funding, Wins, Income) "
            "SELECT ?, ?, rb.Series, rb.Funding, rh.PlayerWins, rb.Income FROM RacingHistory rh "
            "LEFT JOIN RacingBudget rb ON rb.Series = rh.Series AND rb.CompID = 0 "
            "WHERE rh.CompID = 0 AND rh.Turn = ? AND rh.Year = ?;");
        statement_->BindInt(1, y);
        statement_->BindInt(2, m);
        statement_->BindInt(3, m);
        statement_->BindInt(4, y);
        statement_->ExecuteAndFree();
        statement_->Prepare(
            "INSERT INTO HistoricalReportPlayerMarketing (Year, Month, CityID, CarID, Newspaper, NewspaperEfficiency, "
            "Billboards, BillboardsEfficiency, Magazines, MagazinesEfficiency, Sporting, SportingEfficiency, Events, "
            "EventsEfficiency, Radio, RadioEfficiency, TV, TVEfficiency, Internet, InternetEfficiency, Misc, "
            "MiscEfficiency, Cost_Labor) "
            "SELECT ?, ?, City, -1, NewspaperBudget, NewspaperEfficency, BillboardsBudget, BillboardsEfficency, "
            "MagsBudget, MagsEfficency, SportsBudget, SportsEfficency, EventsBudget, EventsEfficency, RadioBudget, "
            "RadioEfficency, TVBudget, TVEfficency, InternetBudget, InternetEfficency, MiscBudget, MiscEfficency, "
            "Employees * Wages FROM Marketing WHERE CompanyID = 0;");
        statement_->BindInt(1, y);
        statement_->BindInt(2, m);
        statement_->ExecuteAndFree();
        savepoint.Release();
    });
}

void GameData::etMonthlyBreakdown(int year, int monthIndex) {
    // Stamped with the month being entered: a row of month m holds the month before it.
    const int month = monthIndex + 1;
    const int key = year * 12 + month;
    guarded("etMonthlyBreakdown ", [&] {
        db::Savepoint savepoint(*statement_, "monthlyBreakdown");
        statement_->Prepare(
            "INSERT INTO MonthlyFiscalsBreakdown (CompanyID, Income, Expenses, Taxes_Paid, Year, Month, CostOfSales, "
            "CostAdministration, CostOfLabor, CostOfMarketing, CostOfRacing, CostOfWarranties, Interest_Income) "
            "SELECT ID, INCOME_TURN, COST_TOTAL_TURN, TAX_PAYMENT + IMPORT_TAX, ?, ?, "
            "COST_TURN_EMPLOYEE + COST_TURN_MANFACTORING, COST_TURN_ADMIN, COST_TURN_EMPLOYEE, COST_TURN_MARKETING, "
            "COST_TURN_RACING, IFNULL(MonthlyWarrantyExpenses, 0), IFNULL(INCOME_INTEREST, 0) "
            "FROM CompanyList WHERE ACTIVE > 0;");
        statement_->BindInt(1, year);
        statement_->BindInt(2, month);
        statement_->ExecuteAndFree();
        // Units times the average price over the vehicle's rows, truncated; fleet deliveries
        // count only for contracts of kind 1.
        statement_->Prepare(
            "INSERT INTO MonthlyAutoBreakdown (CompanyID, CarID, Sales, Income, Year, Month, Produced, Inventory) "
            "SELECT ci.Company_ID, ci.Car_ID, IFNULL(d.sales, 0) + IFNULL(g.sales, 0), "
            "CAST(IFNULL(d.sales, 0) * IFNULL(d.price, 0) + IFNULL(g.price, 0) * IFNULL(g.sales, 0) AS INTEGER), "
            "?, ?, IFNULL(l.built, 0), IFNULL(l.stock, 0) + IFNULL(r.stock, 0) FROM CarInfo ci "
            "LEFT JOIN (SELECT Car_ID, TOTAL(Sold_This_Month) AS sales, AVG(SellPrice) AS price FROM CarDistro "
            "GROUP BY Car_ID) d ON d.Car_ID = ci.Car_ID "
            "LEFT JOIN (SELECT Car_ID, TOTAL(CurrentMonth_Build) AS built, TOTAL(Reserve) AS stock FROM CarManufactor "
            "GROUP BY Car_ID) l ON l.Car_ID = ci.Car_ID "
            "LEFT JOIN (SELECT CarID, TOTAL(Amount) AS stock FROM ReserveStorage GROUP BY CarID) r ON r.CarID = ci.Car_ID "
            "LEFT JOIN (SELECT UnitID, TOTAL(UnitsSoldThisMonth) AS sales, AVG(UnitPrice) AS price FROM ContractsGranted "
            "WHERE RequestType = 1 GROUP BY UnitID) g ON g.UnitID = ci.Car_ID "
            "WHERE ci.Status = 1 GROUP BY ci.Car_ID, ci.Company_ID;");
        statement_->BindInt(1, year);
        statement_->BindInt(2, month);
        statement_->ExecuteAndFree();
        statement_->Prepare(
            "INSERT INTO MonthlyAutoBreakdownForCityCharts (CompanyID, CarID, CityID, Sales, Units, Turn) "
            "SELECT Company_ID, Car_ID, City_ID, Sold_This_Month * SellPrice, Sold_This_Month, ? FROM CarDistro;");
        statement_->BindInt(1, key);
        statement_->ExecuteAndFree();
        // The city charts keep twelve months.
        statement_->Prepare("DELETE FROM MonthlyAutoBreakdownForCityCharts WHERE Turn = ?;");
        statement_->BindInt(1, key - 12);
        statement_->ExecuteAndFree();
        savepoint.Release();
    });
}
