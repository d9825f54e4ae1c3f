#pragma once
// The Mega Manager window: the player's factory, branch and marketing cities walked one at a
// time, with the factory's production controls, the branch's vehicles with price and shipping,
// the city's marketing budgets and information, and the copy of one branch city's
// distribution or marketing to the current city. Logic over the office sheet's widgets only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/market/FactoryListRecords.h"
#include "gui/Colour.h"
#include "screens/office/MegaManagerData.h"
#include "screens/mapview/WorldMapRules.h"
#include "screens/office/MegaManagerRules.h"

class ScreenServices;
namespace gui {
class List;
class Sheet;
class Window;
}  // namespace gui

namespace office {

// District mode's figures: the City_IDs of a district's list text ("," between them, quotes
// and empty pieces dropped); the next index of the ring 1..n-1 of a district combo; and the
// spending per inhabitant of a district in the money format.
std::vector<int> districtCities(const std::string& list);
int districtStep(int index, int count, int step);
// The six competition columns of an entry (name, price, sold, type rating, rating, type).
std::array<std::string, 6> competitionColumns(const BranchCarStruct& entry, const std::string& money,
                                              const std::string& noFigure);
// The five chart buttons, and the address of a chart page in the save's report folder.
extern const char* const kChartButtons[5];
std::string chartPageAddress(const std::string& sitesPath, const std::string& saveFolder, const std::string& page);
// The six filter combos: the factory list's type, base and marque, then the branch list's.
extern const char* const kFilterCombos[6];
// The positions of the entries a branch list shows: every vehicle, or with merged trims the
// first of each model (its year and base name).
std::vector<size_t> shownBranchEntries(const std::vector<FactoryModCarItem>& cars, bool mergeTrims);

// The district star ladders are the world map's.
using mapview::DistrictRating;
using mapview::districtStars;
std::string perInhabitantText(std::int64_t total, double averagePopulation, size_t cities, ScreenServices& services);

class MegaManager {
public:
    struct Hooks {
        std::function<void(gui::Window&)> place;    // show, centre (unless custom layout) and raise
        std::function<void()> updateBottomPanel;
        // Fills the automatic production panel, shown on the factory page while the month's
        // automatic production runs.
        std::function<void()> autoProduction;
    };
    MegaManager(ScreenServices& services, gui::Sheet& sheet, MegaManagerData& data, Hooks hooks);

    // Binds the window's handlers and writes its fixed texts; once per sheet.
    void bind();
    // Opens the window on the factory city last picked (else the first city).
    void open();
    // The window's one handler, by widget name.
    void event(const std::string& widget);

    int currentCity() const { return cityId_; }
    // A country, all cities or one of the player's districts is chosen instead of a city.
    bool districtMode();
    // The City_IDs of the chosen country or district, in its order; empty in city mode.
    const std::vector<int>& districtCityIds() const { return districtCityIds_; }
    const FactoryModCarItem& selectedCar() const { return selected_; }
    // The player's finished factories of the chosen country or district, as (Factory_ID, City_ID).
    const std::vector<std::pair<int, int>>& districtFactories() const { return district_.factories; }
    // Refills the factory page's list (the city's or the district's) after a contract line came or went.
    void refreshFactoryList();
    // The factory page's lines of bought-in stock (-1: not bought in) and the warning naming the smallest.
    void showBoughtInStock(int chassis, int engine, int gearbox) { fillOutsourcedInventory(chassis, engine, gearbox); }

private:
    void showPanel(const std::string& button);
    void moveCity(int step);
    void cityChosen(const std::string& combo);
    void refreshCity();
    void showCityInformation();
    // Factory panel.
    void fillFactoryPanel();
    std::int64_t showProductionStatus();
    // The city combo names no city of the player's (it shows the no-selection word).
    bool combo585(const char* combo);
    size_t columnWidth(int word, size_t least);
    void fillCarPage(gui::List& list, const std::string& header, const std::vector<std::string>& rows);
    void showFactoryPage();
    void showSelectedVehicle();
    void showAllFactoryRows();
    void factoryRowSelected();
    LineSetUp setUp();
    // The picked vehicle's figures in a factory, without lines or bar positions.
    LineSetUp vehicleSetUp(int factoryId);
    void previewProduction(bool speedSlider);
    void fillFactorySelection();
    bool fillOutsourcedInventory(int chassis, int engine, int gearbox);
    void showFactoryWarning();
    void updateWearWarning(const LineSetUp& s, int lines);
    void applyProduction();
    void fitProductionAmount();
    void focusAmount();
    // Branch panel.
    void fillBranchPanel();
    void showBranchPage();
    std::vector<const FactoryModCarItem*> rowCars(const FactoryModCarItem& car);
    void showPickedBranchCar();
    void branchRowSelected();
    const FactoryModCarItem* selectedBranchCar();
    // Offers the picked vehicle at the typed price in this city, or at every branch.
    void addCar(bool everyBranch);
    void fillBranchFigures(const FactoryModCarItem& car, const BranchCarStruct& offer, const BranchCarFigures& f);
    void removeCar();
    // The picked vehicle over the branches of the chosen country or district.
    void showDistrictBranchCarSelection();
    // Refills the branch list for the district; any trigger but the page's own button returns
    // to the vehicle picked last while it is still listed.
    void refreshDistrictBranchCarList(const std::string& trigger);
    // The plus and minus buttons beside the price box.
    void onSellPriceStep(const std::string& button);
    // The vehicle's offer in the current city, or over the district's branches.
    BranchCarStruct branchOffer(int carId);
    District districtBranches() const;
    void writeSuggestion(const PriceSuggestion& suggestion);
    // Year, marque and name of the picked vehicle, shrinking above 18 characters and taking
    // size 10 above tenAbove; the marque is left out above 30.
    void showVehicleName(int year, const std::string& trim, const std::string& name, size_t tenAbove);
    // Marketing panel.
    void fillMarketingPanel();
    void marketingSummary();
    void chooseMarketingKind();
    std::uint64_t totalMarketingMaximum(std::int64_t capita, std::int64_t population, int year);
    // The slider and the box at the budget of the kind in view.
    void showMarketingAmount();
    void marketingSlider();
    void saveMarketing(bool everywhere);
    void lockChanged(bool all);
    // Copy window.
    void openClone(bool marketing);
    void clonePreview(bool marketing);
    void cloneNow(bool marketing);

    // The picked vehicle's competition.
    void fillCompetition();
    // Chart buttons.
    void chartButton(const std::string& button);
    // Car list filters.
    void bindCarFilters();
    CarFilter carFilter(bool factory);
    void carFilterChanged(const std::string& widget);
    // District mode.
    void fillDistrictCombos();
    void leaveDistrictMode();
    void districtSelected(const std::string& combo);
    void moveDistrict(int step);
    void showDistrictPanels(const std::string& trigger = "");
    void showDistrictMarketing();
    // The budget labels, their total and the spending per inhabitant of the district.
    void districtMarketingSums();
    // District mode of the factory page: the vehicles of the district's factories, the picked
    // one summed over them, its lines handed out over them as the bars move (written on make
    // changes), and the bars fitted to a typed amount.
    struct DistrictFactory {
        int factory = 0, city = 0;
        LineUse use;
    };
    // The district's factories that may build: none making munitions, none abroad under a
    // hostile government; with the vehicle's line use in each.
    std::vector<DistrictFactory> districtProductionFactories(int carId);
    District districtFactoryPairs() const;
    std::vector<LineSetUp> districtSetUps(const std::vector<DistrictFactory>& factories);
    void refreshDistrictFactoryCarList();
    void showDistrictFactoryCarSelection();
    void updateDistrictProduction(bool makeChanges);
    void fitDistrictAmount();

    void error(int word, const std::string& text = "");
    void setLabel(const std::string& name, const std::string& text, int size = 12);
    // Normal font of size 12, with or without the player's font offset, then fitted.
    void setPlain(const std::string& name, const std::string& text, bool noOffset = false,
                  const gui::ColourValue& colour = gui::ColourValue::White);
    std::string money(std::int64_t amount);
    std::string plainMoney(std::int64_t amount);
    bool visible(const std::string& name);
    void pageButton(const std::string& button);

    ScreenServices& s_;
    gui::Sheet& sheet_;
    MegaManagerData& data_;
    Hooks hooks_;
    // City ring by City_ID, with the texts the combos show; parallel id lists of the combos.
    std::map<int, std::string> cities_;
    std::vector<int> factoryComboIds_, branchComboIds_, cloneIds_;
    int cityId_ = -1;
    int factoryId_ = 0;
    std::vector<FactoryModCarItem> carList_;
    int factoryPage_ = 1, factoryPages_ = 1, branchPage_ = 1, branchPages_ = 1;
    FactoryModCarItem selected_;
    // The factory page's picked entry in its factory, and the monthly build last previewed.
    FactoryCarFigures carFigures_;
    std::int64_t productionCapacity_ = 0;
    int selectedBranchCarId_ = -1;
    // The last vehicle picked in district mode, over the district's branches.
    BranchCarStruct currentBranchCar_;
    // The vehicle picked last in the factory or the branch list (the charts' vehicle).
    FactoryModCarItem lastPicked_;
    // Positions in carList_ of the branch list's rows (one a model when variants are folded).
    std::vector<size_t> branchShown_;
    // The entries the branch list's pages count, the factory's contracted components among them.
    size_t branchEntries_ = 0;
    int competitionPage_ = 1, competitionPages_ = 1;
    int marketingKind_ = 9;
    std::int64_t marketingBudget_ = 0;
    std::uint64_t marketingMax_ = 1;
    bool quiet_ = false;
    bool opening_ = false;  // the window is being opened
    // District mode: the two combos' entries, the chosen district's name, cities and figures.
    std::vector<std::pair<std::string, std::string>> countryDistricts_, customDistricts_;
    std::string districtName_;
    std::vector<int> districtCityIds_;
    DistrictFigures district_;
    bool productionBlocked_ = false;  // the current city's factory is stopped by war or munitions
    // Set while an apply runs again after fitting the sliders to a typed amount.
    bool amountRecheck_ = false;  // set while code moves widgets whose handlers must not run
};

}  // namespace office
