#pragma once
// Records of the monthly vehicle market: the demand of one car type, a car's fixed
// market data with the working values of the offer being scored, one scored offer,
// and the results handed to production and shipping.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// One car type's buyers: its rating weights and regional popularity, plus working
// values rewritten for every offer before use (all cars of a type share one record).
struct CarTypeDemand {
    std::int64_t demand = 0;
    double regionalPopularity = 0.0;
    double cityGas = 0.0;
    std::string name;
    float wPerformance = 0, wDrivability = 0, wLuxury = 0, wSafety = 0, wFuel = 0, wPower = 0, wCargo = 0,
          wDependability = 0;
    std::int32_t wealthIndex = 0;
    std::uint64_t priceCeiling = 0;
    float popNA = 0, popSA = 0, popEU = 0, popAF = 0, popAS = 0, popAU = 0;
};

// A car's fixed market data, then the working values of the offer being scored.
struct CarSalesEntry {
    CarTypeDemand* typeDemand = nullptr;
    std::int64_t carId = 0;
    std::int32_t companyId = 0;
    std::int32_t rPerformance = 0, rDrivability = 0, rLuxury = 0, rSafety = 0, rFuel = 0, rPower = 0, rCargo = 0,
                 rQuality = 0, rDependability = 0, rOverall = 0;
    std::int32_t typeIndex = 0;  // the car type, by its place among the month's types
    std::int32_t topSpeed = 0;
    std::int32_t engineId = 0;
    double agePenalty = 0.0;
    std::int32_t unitCost = 0;
    double fuelPopularity = 0.0;
    double marketing = 0.0;
    double qualityFactor = 1.0;
    std::int32_t vehicleImage = 0;
    std::int32_t age = 0;
    std::int32_t automatic = 0;
    // Working part.
    std::int64_t sellPrice = 0;
    std::int32_t score = 0, staffing = 0, morale = 0, dealersTerm = 0, salesTerm = 0, focusTerm = 0;
    std::int64_t effectivePrice = 0;
    double imageQuality = 0, imageWork = 0, imageRacing = 0, imageGeneral = 0;
};

// One scored offer, in CarDistro row order.
struct SalesOfferEntry {
    std::int32_t score = 0;
    std::int32_t agePenalty = 0;
    double band = 0;
    double speedFactor = 0;
    double priceFactor = 1;
    double marketUnits = 0;
    double staffFactor = 0;
    double costDivisor = 0;
    double dumping = 0;
    std::int32_t indexId = 0;
    std::int32_t companyId = 0;
    std::int32_t carId = 0;
    std::int32_t recycledSales = 0;
    std::int32_t typeIndex = 0;
    std::int32_t sellPrice = 0;
    std::int32_t cityId = 0;       // the branch's city
    std::int64_t cityTypeKey = 0;  // the branch's city and the car type: offers that share buyers
};

// One step of an offer's score as the sales breakdown lists it: its text id, its formula
// ("{0}" marks a figure) with the figures, and the result after the step (a label row has
// neither formula nor result).
struct ScoreStep {
    int word = 0;
    std::string formula;
    std::vector<std::string> figures;
    std::string result;
};

// A look at the market for one vehicle in one city: when the city has no offer of it, an
// offer at price through the player's branch there joins the others; the steps of that
// vehicle's score in the city are kept.
struct MarketPreview {
    std::int32_t cityId = 0;
    std::int32_t carId = 0;
    std::int32_t price = 0;
    std::vector<ScoreStep> steps;
};

// The market worked out: every scored offer in CarDistro order with the units it sells
// (its recycled sales included), and the used vehicles sold per car type name.
struct MarketOutcome {
    std::vector<SalesOfferEntry> offers;
    std::vector<std::int64_t> units;
    std::vector<std::string> typeNames;  // by type index
    std::map<std::string, std::int32_t> usedSold;
};

// The month's potential units of one offer (by CarDistro Index_ID).
struct OfferSales {
    std::int32_t carId = 0;
    std::int64_t units = 0;
};

// The month's potential units by offer, read as a map in offer order. The entries sit in one
// sorted list that each month's market refills in place, its room kept: a month of some 95,000
// offers allocates nothing, where a map took a node per offer.
class OfferSalesMap {
public:
    using value_type = std::pair<int, OfferSales>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    OfferSalesMap() = default;
    OfferSalesMap(std::initializer_list<value_type> entries) { assign(entries.begin(), entries.end()); }
    OfferSalesMap& operator=(std::initializer_list<value_type> entries) {
        assign(entries.begin(), entries.end());
        return *this;
    }
    OfferSalesMap& operator=(const std::map<int, OfferSales>& entries) {
        assign(entries.begin(), entries.end());
        return *this;
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    iterator find(int offer) {
        auto it = lowerBound(offer);
        return it != entries_.end() && it->first == offer ? it : entries_.end();
    }
    const_iterator find(int offer) const { return const_cast<OfferSalesMap*>(this)->find(offer); }
    OfferSales& at(int offer) {
        auto it = find(offer);
        if (it == entries_.end()) throw std::out_of_range("no such offer");
        return it->second;
    }
    const OfferSales& at(int offer) const { return const_cast<OfferSalesMap*>(this)->at(offer); }
    OfferSales& operator[](int offer) {
        auto it = lowerBound(offer);
        if (it == entries_.end() || it->first != offer) it = entries_.insert(it, value_type{offer, OfferSales{}});
        return it->second;
    }

    // A month's refill, as a map built anew from its offers: beginRefill empties the list
    // (keeping its room); add gives the offer's entry, a new one holding carId and no units,
    // the one already there when the offer comes again. Offers come in order; one that does
    // not gets an entry of its own, summed into the first at endRefill, which sorts them.
    void beginRefill(std::size_t offers) {
        entries_.clear();
        entries_.reserve(offers);
        inOrder_ = true;
    }
    OfferSales& add(int offer, std::int32_t carId) {
        if (inOrder_ && !entries_.empty() && entries_.back().first == offer) return entries_.back().second;
        if (!entries_.empty() && entries_.back().first >= offer) inOrder_ = false;
        entries_.push_back(value_type{offer, OfferSales{carId, 0}});
        return entries_.back().second;
    }
    void endRefill() { settle(true); }

private:
    // Entries given as a map is: the first of an offer's holds.
    template <class It>
    void assign(It first, It last) {
        entries_.clear();
        for (; first != last; ++first) entries_.emplace_back(first->first, first->second);
        inOrder_ = false;
        settle(false);
    }
    // Sorts entries that came out of order by offer, keeping the first of each offer, with the
    // units of the others added to it where sum is set.
    void settle(bool sum);
    iterator lowerBound(int offer);

    std::vector<value_type> entries_;
    bool inOrder_ = true;
};

// What the rivals' shipping did to one offer: the units still wanted, and for an offer
// served from a stock pool the units delivered and their carriage.
struct RivalShipment {
    std::int64_t offer = 0;
    bool served = false;
    std::int64_t delivered = 0, left = 0;
    double cost = 0;
};

// The month's potential units of one car over all its offers.
struct CarSalesTotal {
    std::int64_t units = 0;
    bool dumping = false;
};
