#pragma once
// The studio's design trading window: the licence menu's kinds open the offers of other
// companies' chassis, engines, gearboxes and vehicles (and the company's own) under
// licence, purchase of built units or platform sharing; the filters, sort and pages of
// the offer list; the chosen design's terms and technical data; the deals themselves
// (data/trading's contractImplement); and the view of the supply contracts held.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gui/Sheet.h"
#include "screens/studio/StudioScreen.h"

class GameData;
class StudioServices;

namespace studio {

class DesignTradingWindow {
public:
    static constexpr int kRowsPerPage = 40;

    DesignTradingWindow(StudioServices& services, GameData& data, StudioScreen& screen);

    // At each entry: forgets the last visit's offers and binds the new sheet's menu,
    // switches, radios, combos, list, page buttons, paired unit boxes, the managed
    // contracts' and the deals' widgets (the window group holds those it sets up).
    void bind();
    // The managed contracts' kinds, none chosen (window group 2).
    void fillManageTypes(gui::Sheet& sheet);

    // The menu buttons and the window's switches, by the name of the raising widget.
    void handleContractWindowEvent(const std::string& name);
    void onContractRadioChanged();
    // Queries the offers of the kind with the filter panel's conditions (skipped while a
    // page button redraws) and shows the current page.
    void fillContractModelList();
    void pageContractModelList(const std::string& button);
    // Keeps the other box of a unit pair in step with the one typed into.
    void convertContractFilterUnits(const std::string& box);
    void showContractOfferDetails();
    void handleContractDealAction(const std::string& name);

    int contractOfferKind = 0;
    std::vector<int> contractCompanyIds;
    std::vector<std::pair<std::int64_t, std::string>> contractOffers;
    int contractOffersPage = 1;
    int contractOffersPageCount = 1;
    bool contractOffersPaging = false;

private:
    void bindManageAndDeals(gui::Sheet& sheet);
    // The filter and sort combos, family by family: the no-filter entry, the catalogue's
    // names of the year, the sort orders, the first entry shown, then the handler.
    void fillAndBindFilters(gui::Sheet& sheet);
    void switchKind(int kind, const std::string& source);
    void announceTutorialStep(int step, const char* voice);
    void openManageView(const std::string& source);
    void fillManageList();
    void showManagedContract();
    void orderMoreOrTerminate(bool order);
    int selectedCompany();
    std::int64_t selectedDesign();
    void showBuyPanels(bool held, std::int64_t price, std::int64_t fee, const std::string& company,
                       const std::string& design);
    void showSellPanels(bool listed, int price, std::int64_t fee, int manu, std::int64_t design);
    void fillDetails(std::int64_t design);
    void logDeal(std::int64_t design, int family, const std::string& seller);
    void bringDesignBack(std::int64_t design);
    void refreshBottomPanel();
    std::string money(std::int64_t amount, bool separators);
    std::string units(int kind, const std::string& unit, float value);
    gui::Sheet& sheet() const { return *screen_.sheet(); }

    StudioServices& s_;
    GameData& data_;
    StudioScreen& screen_;
    bool converting_ = false;
};

// Appends the names the window looks up to the studio's widget list.
void appendDesignTradingWidgets(std::vector<StudioWidget>& widgets);

}  // namespace studio
