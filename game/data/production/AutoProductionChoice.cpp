// The designs offered to and chosen for a factory's automatic production, and storing the
// choice on several factories at once.
#include "data/production/AutoProductionChoice.h"

#include <algorithm>
#include <utility>

#include "data/core/GameData.h"

namespace production {

bool AutoProductionChoice::listable(const CarInfoStruct& c) {
    // The flags are set by the design readers; the raw fields cover records made elsewhere.
    return !c.isRebadge && c.RebadgeBuyFromCompID < 0 && !c.isDesigning && c.Completion_Time <= 0;
}

std::string AutoProductionChoice::rowText(const CarInfoStruct& c) {
    return std::to_string(c.YearBuilt) + " " + c.Trim + " " + c.Name;
}

std::vector<std::string> AutoProductionChoice::rowTexts(const std::vector<CarInfoStruct>& cars) {
    std::vector<std::string> texts;
    for (const CarInfoStruct& c : cars) texts.push_back(rowText(c));
    return texts;
}

void AutoProductionChoice::reset(std::vector<CarInfoStruct> designs, std::vector<CarInfoStruct> limits) {
    designs_ = std::move(designs);
    limits_ = std::move(limits);
    // A design already limited to is not offered again, so no design is in both lists.
    designs_.erase(std::remove_if(designs_.begin(), designs_.end(),
                                  [&](const CarInfoStruct& d) {
                                      return std::any_of(limits_.begin(), limits_.end(),
                                                         [&](const CarInfoStruct& l) { return l.Car_ID == d.Car_ID; });
                                  }),
                   designs_.end());
    page_ = 1;
}

std::vector<CarInfoStruct> AutoProductionChoice::pageDesigns() const {
    std::vector<CarInfoStruct> rows;
    int position = 0;
    for (const CarInfoStruct& c : designs_) {
        if (!listable(c)) continue;
        if (position >= (page_ - 1) * kRowsPerPage && position < page_ * kRowsPerPage) rows.push_back(c);
        ++position;
    }
    return rows;
}

bool AutoProductionChoice::add(int row) {
    if (row < 0) return false;
    const int wanted = (page_ - 1) * kRowsPerPage + row;
    int position = 0;
    for (auto it = designs_.begin(); it != designs_.end(); ++it) {
        if (!listable(*it)) continue;
        if (position++ != wanted) continue;
        limits_.push_back(*it);
        designs_.erase(it);
        keepPage();
        return true;
    }
    return false;
}

bool AutoProductionChoice::remove(int row) {
    if (row < 0 || static_cast<size_t>(row) >= limits_.size()) return false;
    designs_.push_back(limits_[static_cast<size_t>(row)]);
    limits_.erase(limits_.begin() + row);
    return true;
}

void AutoProductionChoice::clear(std::vector<CarInfoStruct> designs) {
    designs_ = std::move(designs);
    limits_.clear();
    keepPage();
}

void AutoProductionChoice::turn(int step) { page_ = std::clamp(page_ + step, 1, pageCount()); }

void AutoProductionChoice::keepPage() { page_ = std::clamp(page_, 1, pageCount()); }

std::string AutoProductionChoice::modelList(bool byMarque) const {
    std::string models = "0";
    if (!byMarque)
        for (const CarInfoStruct& c : limits_) models += "," + std::to_string(c.Car_ID);
    return models;
}

bool storeAutoProductionLimits(GameData& data, const std::vector<int>& factories, int marque, int region,
                               const std::string& models) {
    if (factories.empty() || !data.isOpen()) return false;
    // Limits move no money or stock: each factory takes them on its own, and one that refuses
    // keeps its old ones while the others are stored.
    bool stored = true;
    for (int factory : factories)
        if (!data.setAutoProductionFactoryRestrictions(factory, marque, region, models)) stored = false;
    return stored;
}

}  // namespace production
