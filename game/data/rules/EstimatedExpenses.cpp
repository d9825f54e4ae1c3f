// The office's estimate of what a company spends this month: wages of every staff group,
// running costs, production, construction, design and research, marketing, payments,
// racing, benefits, administration, storage and a size-dependent overhead.
#include <unordered_map>

#include "data/core/GameData.h"

// Adds up one company's spending for the current month from many small queries and returns it as a
// whole number. The queries share one statement, so each is freed before the next is prepared.
// Headcount, wages, production and reserves grow in running totals, and the administration,
// storage and overhead formulas near the end depend on them, so those must stay last. Company 0 is
// the player, who alone gets the rebadge, stored reserve and research terms. The result is
// assigned in the block's last statement, so a step that throws leaves it at 0.
std::int64_t GameData::getEstimatedExpenses(std::string companyText) {
    std::int64_t result = 0;
    guarded("Getting Estimated Expenses..", [&] {
        auto& st = *statement_;
        // The company arrives as decimal text; anything else names no company.
        int company = -1;
        try {
            std::size_t used = 0;
            company = std::stoi(companyText, &used);
            // stoi stops at the first character it cannot use, so without this length check "12x"
            // would pass as company 12.
            if (used != companyText.size()) company = -1;
        } catch (const std::exception&) {
        }
        const bool player = company == 0;
        const int m = getCurrentTurn(true), y = getCurrentYear(true);
        const int m0 = m == 0 ? 12 : m;
        // The month before the current one, wrapping from 1 to 12; the benefits term reads that
        // month's row.
        const int pm = m - 1 <= 0 ? 12 : m - 1;
        const int difficulty = getDifficulty();
        // Scale for companies other than the player: 0.85 at difficulty 1, 0.75 at difficulty 2,
        // otherwise 1. Only some terms take it; loans, dividends and branch wages, for example,
        // count in full.
        const float u = player ? 1.0f : difficulty == 1 ? 0.85f : difficulty == 2 ? 0.75f : 1.0f;
        const float f10105 = yearFactor(1.0105f), f1014 = yearFactor(1.014f), f102 = yearFactor(1.02f);
        const MapInfo* map = services_ ? services_->selectedMap() : nullptr;
        const float fsa = map ? map->FactorySizeAdjust : 1.0f, bda = map ? map->BranchDealerAdjust : 1.0f;

        // One-row sums of the company's rows; reals are cut toward zero.
        auto sum = [&](const std::string& sql, int columns, std::initializer_list<int> ints) {
            // A missing row and a NULL column both read as 0, so callers may index the result
            // without checking it.
            std::vector<double> values(columns, 0.0);
            st.Prepare(sql);
            int index = 1;
            for (int v : ints) st.BindInt(index++, v);
            if (st.FetchRow())
                for (int c = 0; c < columns; ++c) values[c] = st.IsColumnNull(c) ? 0.0 : st.GetColumnDouble(c);
            st.FreeQuery();
            return values;
        };
        auto whole = [](double v) { return static_cast<std::int64_t>(v); };

        // Turns false only when there are cities and their City_GOVERN total is negative; the
        // racing term is then left at 0.
        bool governed = true;
        st.Prepare("SELECT TOTAL(City_GOVERN), COUNT(*) FROM CitiesInfo");
        if (st.FetchRow() && st.GetColumnInt64(1) > 0) governed = st.GetColumnDouble(0) >= 0;
        st.FreeQuery();

        // Prices of the parts bought in from other companies, by kind and id.
        std::unordered_map<int, double> boughtChassis, boughtEngines, boughtGearboxes;
        // Loaded up front because the production loop below holds the shared statement open and
        // cannot run a price query per line.
        auto bought = [&](const char* sql, std::unordered_map<int, double>& into) {
            st.Prepare(sql);
            while (st.FetchRow()) into[st.GetColumnInt(0)] = st.GetColumnDouble(1);
            st.FreeQuery();
        };
        bought("SELECT Chassis_ID, Unit_Manu_Cost FROM ChassisInfo WHERE RebadgeBuyFromCompID > -1", boughtChassis);
        bought("SELECT Engine_ID, unitcost FROM EngineInfo WHERE RebadgeBuyFromCompID > -1", boughtEngines);
        bought("SELECT Gearbox_ID, Manu_Cost FROM GearboxInfo WHERE RebadgeBuyFromCompID > -1", boughtGearboxes);

        std::int64_t rebadge = 0;
        if (player) {
            for (const char* sql :
                 {"SELECT TOTAL(RebadgeMovedThisMonth * Unit_Manu_Cost) FROM ChassisInfo WHERE Company_ID = ? AND "
                  "RebadgeMovedThisMonth > 0",
                  "SELECT TOTAL(RebadgeMovedThisMonth * unitcost) FROM EngineInfo WHERE Company_ID = ? AND "
                  "RebadgeMovedThisMonth > 0",
                  "SELECT TOTAL(RebadgeMovedThisMonth * Manu_Cost) FROM GearboxInfo WHERE Company_ID = ? AND "
                  "RebadgeMovedThisMonth > 0",
                  "SELECT TOTAL(RebadgeMovedThisMonth * unitcost) FROM CarInfo WHERE Company_ID = ? AND "
                  "RebadgeMovedThisMonth > 0"})
                rebadge += whole(sum(sql, 1, {company})[0]);
        }

        auto branches = sum("SELECT TOTAL(Employees * Employee_Wage), TOTAL(Monthly_Cost), COUNT(*), TOTAL(Employees) "
                            "FROM BranchInfo WHERE Company_ID = ?", 4, {company});
        const std::int64_t BW = whole(branches[0]);
        const std::int64_t BC = whole(static_cast<float>(branches[1]) * u);
        const std::int64_t B = whole(branches[2]);
        std::int64_t H = whole(branches[3]);

        std::int64_t LW = 0, RES = 0, PR = 0;
        st.Prepare("SELECT Current_Employees, Wages, Reserve, CurrentMonth_Build, Unit_Cost, Chassis_ID, Engine_ID, "
                   "Gearbox_ID, EngineContract, ChassisContract, GearboxContract FROM CarManufactor WHERE Company_ID = ?");
        st.BindInt(1, company);
        while (st.FetchRow()) {
            // Counted before the contract test, so the staff of contract lines enter the headcount
            // even though their wages and reserves are skipped below.
            H += st.GetColumnInt64(0);
            bool contract = st.GetColumnInt(8) == 1 || st.GetColumnInt(9) == 1 || st.GetColumnInt(10) == 1;
            double build = st.GetColumnDouble(3), unitCost = st.GetColumnDouble(4);
            if (contract) {
                PR += whole(build * unitCost);
                continue;
            }
            LW += whole(st.GetColumnDouble(0) * st.GetColumnDouble(1));
            RES += whole(st.GetColumnDouble(2));
            double parts = 0;
            auto add = [&](const std::unordered_map<int, double>& prices, int id) {
                auto p = prices.find(id);
                if (p != prices.end()) parts += p->second;
            };
            add(boughtChassis, st.GetColumnInt(5));
            add(boughtEngines, st.GetColumnInt(6));
            add(boughtGearboxes, st.GetColumnInt(7));
            // Parts bought in are taken off the unit cost. With 50 cars at 1,000 each and 400 of
            // bought parts, the line adds 50 * 600 = 30,000; a contract line would add the full
            // 50,000. If the parts cost as much as the car or more, the line adds nothing.
            if (parts < unitCost) PR += whole(build * (unitCost - parts));
        }
        st.FreeQuery();
        if (player) RES += whole(sum("SELECT TOTAL(Amount) FROM ReserveStorage WHERE CompanyID = ?", 1, {company})[0]);

        // A finished factory pays 10% of its monthly cost regardless, the other 90% by how full it
        // is, and 2% more per different component. At cost 1,000, with 8 of 18 cars and 2
        // components: 900 * 10 / 20 + 100 + 40 = 590. The 2.0 also forces real division.
        auto factories = sum(
            "SELECT TOTAL((Monthly_Cost - Monthly_Cost * 0.1) * IFNULL((CarsInProduction + 2.0) / "
            "(MaxCarsInProduction + 2.0), 0) + Monthly_Cost * 0.1 + DifferentComponentsUsed * (Monthly_Cost * 0.02)), "
            "COUNT(*) FROM FactoryInfo WHERE Company_ID = ? AND Finish_Turns <= 0", 2, {company});
        std::int64_t FR = whole(u * static_cast<float>(factories[0]));
        // One more than the number of finished factories, so the formulas below treat a company
        // without factories as having one.
        const std::int64_t F = whole(factories[1]) + 1;
        // Munitions factories add their whole monthly cost on top of the share above, without the
        // scale u.
        FR += whole(sum("SELECT TOTAL(Monthly_Cost) FROM FactoryInfo WHERE Company_ID = ? AND MunitionsProduction = 1",
                        1, {company})[0]);
        PR += FR;

        std::int64_t CO = whole(static_cast<float>(sum("SELECT TOTAL(MonthlyConstructCosts) FROM FactoryInfo WHERE "
                                                       "Company_ID = ? AND Finish_Turns > 0", 1, {company})[0]) * u);
        // Counts only work that ends after the current month. In month 3, a row for month 4 of the
        // same year gives y * 12 + 3 and just passes; a row for month 3 falls one short.
        double upgrades = sum("SELECT TOTAL(MonthlyCosts) FROM DelayedActions WHERE CompanyID = ? AND (Type = "
                              "'FactoryResize' OR Type = 'UpgradeFactory') AND Year * 12 + Turn - 1 >= ?",
                              1, {company, y * 12 + m})[0];
        CO = whole(static_cast<float>(upgrades) * u + static_cast<float>(CO));

        double DS = 0, EW = 0, engineers = 0;
        // Each design project costs an even monthly share of its budget plus its current overrun:
        // 1,200,000 over 24 turns is about 50,000. The tiny addend makes the division real and
        // keeps the divisor from being zero.
        for (const char* sql :
             {"SELECT TOTAL(IFNULL(Design_Cost / (Org_Turns + 0.000001), 0) + Current_Overrun), TOTAL(Engineers * Wages), "
              "TOTAL(Engineers) FROM ChassisInfo WHERE Company_ID = ? AND Finished_Turns > 0 AND Status = 1",
              "SELECT TOTAL(IFNULL(designcost / (Org_Turns + 0.000001), 0) + Current_Overrun), TOTAL(Engineers * Wages), "
              "TOTAL(Engineers) FROM EngineInfo WHERE Company_ID = ? AND finDate > 0 AND Status = 1",
              "SELECT TOTAL(IFNULL(Design_Cost / (Org_Turns + 0.000001), 0) + Current_Overrun), TOTAL(Engineers * Wages), "
              "TOTAL(Engineers) FROM GearboxInfo WHERE Company_ID = ? AND Finish_Turns > 0 AND Status = 1",
              "SELECT TOTAL(IFNULL(designcost / (Org_Turns + 0.000001), 0) + Current_Overrun), TOTAL(Engineers * Wages), "
              "TOTAL(Engineers) FROM CarInfo WHERE Company_ID = ? AND Completion_Time > 0 AND Status = 1"}) {
            auto design = sum(sql, 3, {company});
            DS += design[0];
            EW += design[1];
            engineers += design[2];
        }
        if (player) {
            // Researching is read without a company filter, which is why only the player may reach
            // this query.
            auto research = sum("SELECT TOTAL(Amount / 12.0), TOTAL(Employees * Wages), TOTAL(Employees) FROM Researching",
                                3, {});
            DS += research[0];
            EW += research[1];
            engineers += research[2];
        }
        H += whole(engineers);

        auto marketing = sum("SELECT TOTAL(NewspaperBudget + BillboardsBudget + MagsBudget + SportsBudget + EventsBudget + "
                             "RadioBudget + TVBudget + InternetBudget + MiscBudget), TOTAL(Employees * Wages), "
                             "TOTAL(Employees) FROM Marketing WHERE CompanyID = ?", 3, {company});
        H += whole(marketing[2]);

        const std::int64_t LO = whole(sum("SELECT TOTAL(LOANMTHPAYMENT) FROM Loans WHERE CompID = ?", 1, {company})[0]);
        std::int64_t BO = 0;
        // Bonds fall due in month 12 only. Those maturing next year repay their principal, later
        // ones pay their coupon, and a bond never does both.
        if (m == 12)
            BO = whole(sum("SELECT TOTAL(CASE WHEN MATURITY > ?2 THEN COUPONPAYOUT ELSE 0 END) + TOTAL(CASE WHEN "
                           "MATURITY = ?2 THEN BONDS ELSE 0 END) FROM Bonds WHERE CompID = ?1", 1, {company, y + 1})[0]);
        std::int64_t DV = 0;
        // Dividends are paid in months 3, 6, 9 and 12, on issued shares less those the company
        // holds itself.
        if (m % 3 == 0)
            DV = whole(sum("SELECT DIVIDEND_AMOUNT * (STOCKS_ISSUED - STOCKS_SELFOWNED) FROM CompanyList WHERE ID = ?", 1,
                           {company})[0]);
        const std::int64_t MI = whole(static_cast<float>(sum("SELECT TOTAL(Cost) FROM MiscExpenditures WHERE "
                                                             "CompanyID = ? AND Active = 1", 1, {company})[0]) * u);
        std::int64_t RA = 0;
        // Funding is spread evenly and the DeathMonth itself is not charged: 800,000 from month 3
        // to month 11 gives 100,000 in each of months 3 to 10.
        if (governed)
            RA = whole(sum("SELECT TOTAL(IFNULL(Funding / (DeathMonth - StartMonth), 0)) FROM RacingBudget WHERE "
                           "CompID = ? AND StartMonth <= ?2 AND ?2 <= DeathMonth - 1", 1, {company, m0})[0]);
        const double K = sum("SELECT COUNT(*) FROM CompanyList WHERE OWNER_ID = ? AND ACTIVE >= 0", 1, {company})[0];
        // Grows with the number of companies owned: one gives 1, four give 2.
        const double k = (K + 2) / 3.0;
        const std::int64_t BE = whole(sum("SELECT FactoryCosts + BranchCosts + EngineeringCosts + MarketingCosts + "
                                          "AdminCosts FROM EmployeeBenefitsMonthly WHERE CompID = ? AND Turn = ?", 1,
                                          {company, pm})[0]);

        auto admin = sum("SELECT ADMIN_WAGES, COST_LOBBYING FROM CompanyList WHERE ID = ?", 2, {company});
        // Administrative staff. With 10 branches, F = 2, all factors 1 and a headcount of 1,250,
        // this is 30 + 3 + 16 = 49; the next line adds 1,250 / 100 = 12 in whole numbers, making
        // 61, which u = 0.85 cuts to 51.
        float staffBracket = (((B * 3) * bda + bda * 3 + (F * 8) * fsa) * f102);
        std::int64_t A = whole(u * static_cast<double>(whole(staffBracket * k + static_cast<double>(H / 100))));
        const double AD = admin[0] * static_cast<double>(A) + admin[1];
        // Storage is charged per full hundred in reserve, so 1,250 vehicles pay for 12 and fewer
        // than 100 pay nothing.
        const std::int64_t ST = whole(f10105 * 500 * static_cast<float>(RES / 100) * u);

        // All wages enter the estimate here, so they must not be added again below. Before wages,
        // F = 2 and 10 branches in 1900 with all factors 1 give 3,300 - 0.5 * 2,650 + 470 = 2,445.
        double OV = static_cast<double>((F * 650) * f1014 * fsa + (B * 200) * f1014 * bda) -
                    0.5 * static_cast<double>((F * 750) * fsa / 10 + (B * 250) * bda) +
                    static_cast<double>((F * 60) * fsa + (B * 35) * bda) * (y - 1899) * k +
                    (static_cast<double>(LW) + AD + static_cast<double>(BW) + EW + marketing[1]);
        // PR already holds the factory running costs and CO the upgrades, so neither appears as a
        // term of its own.
        result = whole(OV) + ST + BE + RA + LO + MI + rebadge + DV + BO + CO + whole(marketing[0]) + whole(DS) + PR + BC;
    });
    return result;
}
