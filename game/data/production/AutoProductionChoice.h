#pragma once
// The two lists of the windows that limit a factory's automatic production, as the office's
// Mega Manager and the world map both show them: the player's designs still offered, one
// page of 40 at a time, and the designs the factories are to be limited to, in the order
// they were added. Add, Remove and Clear only move designs between them; nothing is stored
// before Apply hands the model list to the factories.
#include <string>
#include <vector>

#include "data/catalogue/CatalogueRecords.h"

class GameData;

namespace production {

class AutoProductionChoice {
public:
    static constexpr int kRowsPerPage = 40;

    // A design that may be offered: the player's own (not a rebadge bought from another
    // company) and finished (not in development).
    static bool listable(const CarInfoStruct& car);
    // "YearBuilt Trim Name", the text of a row of either list.
    static std::string rowText(const CarInfoStruct& car);
    static std::vector<std::string> rowTexts(const std::vector<CarInfoStruct>& cars);

    // New lists on page 1: the designs offered, less those among the limits already stored.
    void reset(std::vector<CarInfoStruct> designs, std::vector<CarInfoStruct> limits);
    // The listable designs shown on the current page.
    std::vector<CarInfoStruct> pageDesigns() const;
    // Moves the design shown at row (from 0) of the current page to the end of the limits;
    // false when there is none.
    bool add(int row);
    // Moves the limit at row (from 0) back to the end of the offer; false when there is none.
    bool remove(int row);
    // Every design offered again, no limits; the page stays where it still exists.
    void clear(std::vector<CarInfoStruct> designs);
    // One page on (step 1) or back (step -1), within 1 and the page count.
    void turn(int step);
    void setPage(int page) { page_ = page; }

    // The model list stored with the limits: "0", then ",<Car_ID>" for each limit in order;
    // a marque limit stores no models.
    std::string modelList(bool byMarque) const;

    int page() const { return page_; }
    // The offered designs (listable or not) / 40 + 1: a multiple of 40 has an empty last page.
    int pageCount() const { return static_cast<int>(designs_.size()) / kRowsPerPage + 1; }
    const std::vector<CarInfoStruct>& designs() const { return designs_; }
    const std::vector<CarInfoStruct>& limits() const { return limits_; }

private:
    // After a design left the offer: back to the last page when the current one is gone.
    void keepPage();

    std::vector<CarInfoStruct> designs_, limits_;
    int page_ = 1;
};

// Stores the same limits on every factory of the list, one factory at a time: a factory that
// refuses keeps its own, the others take the new ones. False when any refused, and for no
// factories.
bool storeAutoProductionLimits(GameData& data, const std::vector<int>& factories, int marque, int region,
                               const std::string& models);

}  // namespace production
