// The detail windows of one player branch or factory: the branch's month of staff, sales,
// costs and profit; the vehicles a factory city builds or holds; the factory's last month.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/core/GameData.h"
#include "data/world/CityLists.h"

namespace {

// Accepts the text when it parses to exactly one city id. A failed parse, an empty list or a list
// of two ids gives nullopt, and the three callers in this unit then return before touching their
// out parameters.
std::optional<int> cityOf(const std::string& text) {
    auto ids = parseCityList(text);
    if (!ids || ids->size() != 1) return std::nullopt;
    return ids->front();
}

}  // namespace

// Reads the branch row, then the month's car sales, then the marketing row, and adds them up at
// the end. Revenue, units sold, transport cost, cost of goods and marketing budget are added to
// with +=, so the caller has to pass them in as zero. The other figures are assigned; those from
// the branch row keep the caller's value when the city has no branch.
void GameData::getBranchDetails(std::string cityId, int& dealers, int& employees, std::int64_t& staffCost,
                                std::int64_t& unitsSold, std::int64_t& costOfGoods, std::int64_t& transportCost,
                                std::int64_t& runningCost, std::int64_t& marketingBudget,
                                std::int64_t& marketingStaffCost, std::int64_t& revenue, std::int64_t& totalCost,
                                std::int64_t& profit, int& builder) {
    const auto city = cityOf(cityId);
    if (!city) return;
    guarded("\nException Viewing Branch Detail Generatoion \n", [&] {
        const std::int64_t branch = getBranch(0, std::to_string(*city));
        for (db::Query q = query("SELECT Current_Dealer, Employees, Employee_Wage, Monthly_Cost, Creator_ID FROM "
                                 "BranchInfo WHERE Branch_ID = ?",
                                 {branch});
             q.next();) {
            dealers = static_cast<int>(q.int64(0));
            employees = static_cast<int>(q.int64(1));
            staffCost = static_cast<std::int64_t>(static_cast<std::int32_t>(q.int64(1)) *
                                                  static_cast<std::int32_t>(q.int64(2)));
            runningCost = q.int64(3);
            builder = static_cast<int>(q.int64(4));
        }
        // The sales rows are collected here and priced in a second pass, so that no CarInfo lookup
        // runs while the CarDistro query is still open.
        std::vector<std::pair<std::int64_t, std::int32_t>> sold;
        for (db::Query q = query("SELECT SellPrice, Sold_This_Month, Transport_LASTTURN_Cost, Car_ID FROM CarDistro "
                                 "WHERE Company_ID = 0 AND City_ID = ? ORDER BY Car_Name",
                                 {*city});
             q.next();) {
            const auto price = static_cast<std::int32_t>(q.int64(0));
            const auto units = static_cast<std::int32_t>(q.int64(1));
            // Price is widened to 64 bits before the multiplication: 30,000 x 100,000 is
            // 3,000,000,000, which a 32-bit product could not hold.
            revenue += static_cast<std::int64_t>(price) * units;
            unitsSold += units;
            transportCost += q.int64(2);
            sold.emplace_back(q.int64(3), units);
        }
        // Goods are charged by the units sold this month, not by the units built. A car without a
        // CarInfo row adds nothing to the cost.
        for (const auto& [car, units] : sold)
            for (db::Query q = query("SELECT unitcost FROM CarInfo WHERE Car_ID = ?", {car}); q.next();)
                costOfGoods += static_cast<std::int64_t>(static_cast<std::int32_t>(q.int64(0))) * units;
        marketingStaffCost = 0;
        for (db::Query q = query("SELECT NewspaperBudget + BillboardsBudget + MagsBudget + SportsBudget + EventsBudget + "
                                 "RadioBudget + TVBudget + InternetBudget + MiscBudget, Employees, Wages FROM Marketing "
                                 "WHERE CompanyID = 0 AND City = ?",
                                 {*city});
             q.next();) {
            marketingBudget += q.int64(0);
            marketingStaffCost += static_cast<std::int64_t>(static_cast<std::int32_t>(q.int64(1)) *
                                                            static_cast<std::int32_t>(q.int64(2)));
        }
        // Has to follow all the loops above, since it uses their sums. Budget 60, marketing staff
        // 40, branch staff 200, goods 500, transport 50 and running cost 150 make 1,000; revenue
        // of 1,200 then leaves a profit of 200, and lower revenue gives a negative profit.
        totalCost = marketingBudget + marketingStaffCost + staffCost + costOfGoods + transportCost + runningCost;
        profit = revenue - totalCost;
    });
}

// Collects car ids from the city's lines and storage, adds one item per new car, then fills in the
// figures of the whole list. Items the caller already had are filled in as well, with reserve and
// month build added on top, so the list should arrive empty.
void GameData::getFactoryCarList(std::vector<FactoryLineItem>& list, std::string cityId) {
    const auto city = cityOf(cityId);
    if (!city) return;
    guarded("\nException Viewing Factory List Generatoion \n", [&] {
        // Keeps one item per car id. A car with 5 in the lines' reserve and 3 in storage comes
        // from both queries below, yet gets a single item, which ends up with a reserve of 8.
        auto add = [&](int car) {
            if (std::none_of(list.begin(), list.end(), [&](const FactoryLineItem& i) { return i.carId == car; })) {
                FactoryLineItem item;
                item.carId = car;
                list.push_back(item);
            }
        };
        std::vector<int> cars;
        // A line with an empty reserve does not bring its car in here; such a car is listed when
        // ReserveStorage has a row for it in this city.
        for (db::Query q = query("SELECT DISTINCT Car_ID FROM CarManufactor WHERE Company_ID = 0 AND City_ID = ? AND "
                                 "Reserve > 0 AND EngineContract = 0 AND ChassisContract = 0 AND GearboxContract = 0",
                                 {*city});
             q.next();)
            cars.push_back(static_cast<int>(q.int64(0)));
        for (db::Query q = query("SELECT DISTINCT CarID FROM ReserveStorage WHERE CompanyID = 0 AND CityID = ?", {*city});
             q.next();)
            cars.push_back(static_cast<int>(q.int64(0)));
        for (int car : cars) add(car);
        for (FactoryLineItem& item : list) {
            for (db::Query q = query("SELECT Reserve, CurrentMonth_Build FROM CarManufactor WHERE Car_ID = ? AND "
                                     "Company_ID = 0 AND City_ID = ?",
                                     {item.carId, *city});
                 q.next();) {
                item.reserve += static_cast<std::int32_t>(q.int64(0));
                item.currentMonthBuild += static_cast<std::int32_t>(q.int64(1));
            }
            // TOTAL gives 0.0 rather than NULL when no row matches, so a car without storage adds
            // 0. With 12 on the lines and storage rows of 30 and 8, the reserve becomes 50.
            item.reserve += readInt64("SELECT CAST(TOTAL(Amount) AS INTEGER) FROM ReserveStorage WHERE CarID = ? AND "
                                      "CompanyID = 0 AND CityID = ?",
                                      {item.carId, *city}, 0);
            // Limited to the player's own designs: a stored car of another company matches no row
            // and keeps the item's default name, trim and cost.
            for (db::Query q = query("SELECT Name, Trim, unitcost, SubName, YearBuilt FROM CarInfo WHERE Car_ID = ? AND "
                                     "Company_ID = 0",
                                     {item.carId});
                 q.next();) {
                item.name = q.text(0);
                item.trim = q.text(1);
                item.unitCost = static_cast<int>(q.int64(2));
                item.subName = q.text(3);
                item.yearBuilt = static_cast<int>(q.int64(4));
            }
        }
    });
}

// The month cost, labour, material, line cost and employees are added to and must come in as zero;
// the fallback below also depends on that, as it runs when the month cost is still 0. In the
// fallback, a Monthly_Cost of 1,000 with 8 of 18 lines used and DifferentComponentsUsed at 3 gives
// 900 x 10 / 20 + 100 + 60 = 610.
void GameData::getFactoryDetails(std::int64_t& monthCost, std::int64_t& labourCost, std::int64_t& materialCost,
                                 std::int64_t& lineCost, std::int64_t& employees, std::int64_t& furloughed,
                                 int& linesInUse, int& lineCapacity, int& wear, std::int64_t& buildingCost,
                                 std::string cityId, int& builder, int& overall) {
    const auto city = cityOf(cityId);
    if (!city) return;
    guarded("\nException Viewing Factory Details Generatoion \n", [&] {
        // History is keyed by year x 12 + month, and last month is wanted. In month 1 of 1905 the
        // month drops to 0 and becomes 12 of 1904: 1904 x 12 + 12 = 22860, one below the present
        // 22861.
        int month = getCurrentTurn(true) - 1, year = getCurrentYear(true);
        if (month < 1) month = 12, --year;
        for (db::Query q = query("SELECT Produced, UnitCost, Cost_FactoryLines, Cost_Labor, Employees FROM "
                                 "HistoricalReportPlayerProduction WHERE Turn = ? AND CityID = ?",
                                 {year * 12 + month, *city});
             q.next();) {
            // In 64 bits: a large month's units times their cost passes 2^31.
            const std::int64_t materials = q.int64(0) * q.int64(1);
            // Materials, lines and labour make up the month: 1,000 units at 500, 20,000 for lines
            // and 80,000 for labour give 600,000. The parts are also summed on their own below.
            monthCost += materials + q.int64(2) + q.int64(3);
            employees += static_cast<std::int32_t>(q.int64(4));
            labourCost += q.int64(3);
            materialCost += materials;
            lineCost += q.int64(2);
        }
        // Without last month's history, the factory's running cost at its present use.
        if (monthCost == 0)
            monthCost += readInt64("SELECT CAST((Monthly_Cost - Monthly_Cost * 0.1) * IFNULL((CarsInProduction + 2.0) / "
                                   "(MaxCarsInProduction + 2.0), 0) + Monthly_Cost * 0.1 + DifferentComponentsUsed * "
                                   "(Monthly_Cost * 0.02) AS INTEGER) FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?",
                                   {*city}, 0);
        furloughed = 0;
        // This is the player's company-wide pool, not a figure of this city's factory.
        furloughed = readInt64("SELECT FurloughedEmployees FROM CompanyList WHERE ID = 0", {}, 0);
        for (db::Query q = query("SELECT CarsInProduction, MaxCarsInProduction, EquipWearVAL, Built_Cost, Creator_ID, "
                                 "OverallVAL FROM FactoryInfo WHERE Company_ID = 0 AND City_ID = ?",
                                 {*city});
             q.next();) {
            linesInUse = static_cast<int>(q.int64(0));
            lineCapacity = static_cast<int>(q.int64(1));
            // The stored fraction's hundredths, truncated; the small nudge keeps a stored 0.57
            // at 57 hundredths (binary 0.57 x 100 is 56.99999...), so it shows 43, not 44.
            wear = 100 - static_cast<int>(q.real(2) * 100 + 1e-9);
            buildingCost = q.int64(3);
            builder = static_cast<int>(q.int64(4));
            overall = static_cast<int>(q.real(5));
        }
    });
}
