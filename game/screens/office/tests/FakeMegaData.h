#pragma once
// A small world for the Mega Manager's tests: three cities, their factory and branch, and a
// record of every data operation the window runs.
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/office/MegaManagerData.h"

namespace {

// Cities: 10 Brenton (factory and branch), 20 Coldwater (branch only), 30 Ashford (factory only).
// The combos list them by country, then name, as the game data does.
class FakeMegaData : public office::MegaManagerData {
public:
    std::vector<std::string> calls;
    int last = 30;
    bool failWrites = false;
    std::set<int> refusingFactories;  // factories whose production writes fail
    int year_ = 1930;
    std::vector<FactoryModCarItem> factoryCars, branchCars;
    std::map<int, office::LineUse> use;
    office::FactoryFigures figures{60, 30, 20, 1950};
    std::map<int, BranchCarStruct> offers;  // by car, in city 10
    std::map<int, std::array<std::int64_t, 9>> budgets;
    bool lockAll = false;
    std::map<int, bool> locks;

    // Distances keep their km.
    std::string distanceText(std::int64_t km) override { return std::to_string(km) + " km"; }
    // A company without a factory or a branch has no city of its own.
    bool noCities = false, noFactoryCities = false;
    // A second Brenton in Norland (a map may name two cities alike).
    bool namesake = false;
    std::vector<office::MegaCity> factoryCities() override {
        if (noCities || noFactoryCities) return {};
        if (namesake) return {{30, "Ashford", "Norland"}, {10, "Brenton", "Norland"}, {40, "Brenton", "Norland"}};
        return {{30, "Ashford", "Norland"}, {10, "Brenton", "Norland"}};
    }
    std::vector<office::MegaCity> branchCities() override {
        if (noCities) return {};
        return {{10, "Brenton", "Norland"}, {20, "Coldwater", "Suden"}};
    }
    int lastFactoryCity() override { return last; }
    void setLastFactoryCity(int c) override { add("setLastFactoryCity(" + std::to_string(c) + ")"); }
    int factoryId(int c) override { return c == 10 ? 5 : c == 30 ? 6 : 0; }
    std::int64_t factoryState(int c) override { return c == 30 ? -3 : factoryId(c); }
    std::int64_t branchId(int c) override { return c == 10 ? 101 : c == 20 ? 102 : 0; }
    int warCity = 0, munitionsFactory = 0;
    bool foreignAtWar(int c) override { return c == warCity; }
    bool makesMunitions(int fid) override { return fid == munitionsFactory; }
    // The filters: the base model and the marque (its trim) narrow the lists.
    std::vector<office::CarFilter> filters;
    std::vector<FactoryModCarItem> cars(int fid, bool production, int city, const office::CarFilter& f) override {
        filters.push_back(f);
        std::vector<FactoryModCarItem> out;
        for (const FactoryModCarItem& c : production ? (fid == 5 ? factoryCars : std::vector<FactoryModCarItem>{})
                                                     : (city == 10 || city == 20 ? branchCars : std::vector<FactoryModCarItem>{}))
            if ((f.base.empty() || c.baseName == f.base) && (f.marque.empty() || c.trim == f.marque)) out.push_back(c);
        return out;
    }
    // Charts: every page written is recorded; the save's folder holds a blank and a "#".
    bool writesCharts = true;
    bool writeChart(int kind, const std::string& cities, bool districtWriter, const std::string& carType,
                    const std::string& price, const std::string& carId) override {
        add("writeChart(" + std::to_string(kind) + "," + cities + "," + (districtWriter ? "district" : "city") + "," +
            carType + "," + price + "," + carId + ")");
        return writesCharts;
    }
    std::string saveFolder() override { return "My #1 Save"; }
    // Competition: the entries of any type asked for, the player's own being car 7.
    std::vector<BranchCarStruct> rivals;
    std::vector<std::string> competitionAsked;
    std::vector<BranchCarStruct> competition(const std::string& type, const std::vector<int>& cities) override {
        std::string c;
        for (int i : cities) c += (c.empty() ? "" : ",") + std::to_string(i);
        competitionAsked.push_back(type + "@" + c);
        return rivals;
    }
    bool playersCar(int carId) override { return carId == 7; }
    std::array<std::vector<std::string>, 3> filterChoices() override { return {{{"Sedan", "Van"}, {"Arrow", "Bolt"}, {"Velt", "Zephyr"}}}; }
    // Line use by (car, city) first, then by car.
    std::map<std::pair<int, int>, office::LineUse> cityUse;
    office::LineUse lineUse(int carId, int city) override {
        if (cityUse.count({carId, city})) return cityUse[{carId, city}];
        return use.count(carId) ? use[carId] : office::LineUse{0, 5, 0, 0};
    }
    std::map<int, office::FactoryFigures> factoryFiguresById;
    office::FactoryFigures factoryFigures(int fid) override {
        return factoryFiguresById.count(fid) ? factoryFiguresById[fid] : figures;
    }
    // The picked entry's figures by Car_ID; a car without a row has none bought in.
    std::map<int, office::FactoryCarFigures> carFigures;
    office::FactoryCarFigures factoryCarFigures(const FactoryModCarItem& c, int, int) override {
        return carFigures.count(c.carId) ? carFigures[c.carId] : office::FactoryCarFigures{};
    }
    std::map<int, office::BranchCarFigures> branchFigures;
    std::vector<int> distancesAsked;
    std::map<std::pair<int, int>, office::BranchCarFigures> cityCarFigures;  // by (city, car)
    office::BranchCarFigures branchCarFigures(int city, int carId, int maxDistance) override {
        distancesAsked.push_back(maxDistance);
        if (cityCarFigures.count({city, carId})) return cityCarFigures[{city, carId}];
        return branchFigures.count(carId) ? branchFigures[carId] : office::BranchCarFigures{};
    }
    bool boughtIn(int, int) override { return false; }
    std::vector<int> manuReqs;  // the Manu_Req of every production write
    bool setProduction(int city, int fid, const FactoryModCarItem& car, int staff, int amount, int lines,
                       float speed) override {
        add("setProduction(" + join({city, fid, car.carId, staff, amount, lines}) + "," + num(speed) + ")");
        manuReqs.push_back(static_cast<int>(car.manufacturingRequirement));
        return !failWrites && !refusingFactories.count(fid);
    }
    std::string flag = "flag.png";
    // Ashford (30) has figures of its own only when asked for.
    bool ashfordFigures = false;
    bool cityFigures(int city, office::CityFigures& c) override {
        if (city == 30 && ashfordFigures) {
            c = {"", "", "Ashford", "Norland", "50000", "1.0", "900", "1.0", "20", "10", "1.0", "0.8", "1.2", "5", "90",
                 "1", "0.1"};
            return true;
        }
        if (city != 10) return false;
        c = {flag, "city.png", "Brenton", "Norland", "1234567", "1.01", "2500", "1.09", "80.5", "30", "1.0",
             "1.65", "0.5", "5", "310", "-1", "1.125"};
        return true;
    }
    BranchCarStruct offer(int city, int carId) override {
        BranchCarStruct b;
        if (city == 10 && offers.count(carId)) b = offers[carId];
        b.carId = carId;
        return b;
    }
    bool offerCar(int city, std::int64_t branch, const BranchCarStruct& car, int distance, int lock) override {
        add("offerCar(" + join({city, static_cast<int>(branch), car.carId, static_cast<int>(car.sellPrice), distance, lock}) + ")");
        return !failWrites;
    }
    bool withdrawCar(int city, int carId) override {
        add("withdrawCar(" + join({city, carId}) + ")");
        return !failWrites;
    }
    bool marketing(int city, int kind, std::int64_t& budget, std::int64_t& capita, std::int64_t& population) override {
        budget = budgets.count(city) ? budgets[city][static_cast<size_t>(kind)] : 0;
        capita = 2000;
        population = 1000000;
        return true;
    }
    bool saveMarketing(int city, int kind, std::int64_t budget, float share) override {
        add("saveMarketing(" + join({city, kind, static_cast<int>(budget)}) + "," + num(share) + ")");
        return !failWrites;
    }
    bool saveMarketingEverywhere(int kind, float share) override {
        add("saveMarketingEverywhere(" + join({kind}) + "," + num(share) + ")");
        return !failWrites;
    }
    std::array<std::int64_t, 9> marketingBudgets(int city) override {
        return budgets.count(city) ? budgets[city] : std::array<std::int64_t, 9>{};
    }
    std::int64_t population(int) override { return 1000000; }
    bool marketingLock(int city) override { return lockAll || locks[city]; }
    bool lockAllMarketing() override { return lockAll; }
    bool setMarketingLock(int city, bool lock, bool all) override {
        add("setMarketingLock(" + join({city, lock ? 1 : 0, all ? 1 : 0}) + ")");
        return !failWrites;
    }
    bool cloneDistribution(int from, int to) override { return add("cloneDistribution(" + join({from, to}) + ")"), !failWrites; }
    bool cloneMarketing(int from, int to) override { return add("cloneMarketing(" + join({from, to}) + ")"), !failWrites; }
    int year() override { return year_; }
    bool autoProducing = false;
    bool autoProduce() override { return autoProducing; }
    bool noMarketing() override { return false; }
    bool yearFactorsFrozen() override { return false; }
    int staffingDivisor() override { return 20; }
    void logAction(const std::string& text) override { add("log(" + text + ")"); }
    // Districts: all cities, the two countries, and one district of the player's own whose
    // list text carries quotes and an empty piece.
    std::vector<std::pair<std::string, std::string>> countryDistricts() override {
        return {{"None", ""}, {"All Cities", "30,10,20"}, {"Norland", "30,10"}, {"Suden", "20"}};
    }
    std::vector<std::pair<std::string, std::string>> customDistricts() override { return {{"None", ""}, {"Coast", "\"10\",,20"}}; }
    std::vector<std::vector<int>> districtsAsked;
    office::DistrictFigures district;
    office::DistrictFigures districtInfo(const std::vector<int>& cities, const std::string&) override {
        districtsAsked.push_back(cities);
        office::DistrictFigures d = district;
        for (int c : cities)
            if (branchId(c)) d.branches.emplace_back(branchId(c), c);
        return d;
    }

    // District mode: the cars its branches may offer, offers over them by car, the branches'
    // own distances and whether they follow their districts' shipping; per-city figures by
    // (city, car), falling back to branchFigures by car.
    std::vector<FactoryModCarItem> districtCarList;
    std::map<int, BranchCarStruct> districtOffers;
    std::map<std::int64_t, int> branchDistances;
    bool followsDistrictShipping = false;
    std::vector<std::string> districtBranchesAsked;
    std::vector<FactoryModCarItem> districtCars(const District& branches, const office::CarFilter& f) override {
        std::string b;
        for (const auto& [branch, city] : branches) b += (b.empty() ? "" : ",") + std::to_string(branch);
        districtBranchesAsked.push_back(b);
        std::vector<FactoryModCarItem> out;
        for (const FactoryModCarItem& c : districtCarList)
            if ((f.base.empty() || c.baseName == f.base) && (f.marque.empty() || c.trim == f.marque)) out.push_back(c);
        return out;
    }
    BranchCarStruct districtOffer(const District&, int carId) override {
        BranchCarStruct b = districtOffers.count(carId) ? districtOffers[carId] : BranchCarStruct{};
        b.carId = carId;
        return b;
    }
    int branchShippingDistance(std::int64_t branch) override { return branchDistances.count(branch) ? branchDistances[branch] : 0; }
    bool districtFollowsShipping(const District&) override { return followsDistrictShipping; }
    // District factories: governments by city (1 when not set), the factory list's cars are
    // districtFactoryRows (factoryCars when none are set) through the filters, figures by car, and
    // every district write recorded as one call with a share per factory.
    std::map<int, int> governments;
    int government(int city) override { return governments.count(city) ? governments[city] : 1; }
    std::vector<std::string> districtFactoriesAsked;
    std::vector<FactoryModCarItem> districtFactoryCars(const District& factories, const office::CarFilter& f) override {
        std::string list;
        for (const auto& [factory, city] : factories) list += (list.empty() ? "" : ",") + std::to_string(factory);
        districtFactoriesAsked.push_back(list);
        filters.push_back(f);
        std::vector<FactoryModCarItem> out;
        for (const FactoryModCarItem& c : districtFactoryRows.empty() ? factoryCars : districtFactoryRows)
            if ((f.base.empty() || c.baseName == f.base) && (f.marque.empty() || c.trim == f.marque)) out.push_back(c);
        return out;
    }
    // The district's own rows, their lines summed over its factories.
    std::vector<FactoryModCarItem> districtFactoryRows;
    std::map<int, office::FactoryCarFigures> districtFigures;
    office::FactoryCarFigures districtCarFigures(const FactoryModCarItem& c, const District&) override {
        return districtFigures.count(c.carId) ? districtFigures[c.carId] : office::FactoryCarFigures{};
    }

private:
    void add(const std::string& c) { calls.push_back(c); }
    static std::string join(std::initializer_list<int> v) {
        std::string s;
        for (int i : v) s += (s.empty() ? "" : ",") + std::to_string(i);
        return s;
    }
    static std::string num(float f) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", static_cast<double>(f));
        return b;
    }
};

}  // namespace
