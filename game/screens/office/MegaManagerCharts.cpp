// The Mega Manager's chart buttons: each writes a chart page about the current city, or the
// chosen country or district, and opens it in the office's second report window.
#include "base/PageEscaping.h"
#include "base/TextConversion.h"
#include "gui/TextUser.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"
#include "screens/office/MegaManager.h"

namespace office {

using common::need;

const char* const kChartButtons[5] = {"Button_MM_MarketingHeader_Graph", "Button_MM_BranchSelected_CompetitionHeader_Graph",
                                      "Button_MM_SellFor_SellPrice_Graph", "Button_MM_BranchSelecterVehicle_Header_Graph",
                                      "Button_MM_CarSelector_Header_Graph"};

namespace {

struct Chart {
    const char* button;
    int kind;
    const char* page;
    bool districtWriter;  // a district's chart goes to the district writer (the marketing one never)
};
const Chart kCharts[5] = {{"Button_MM_MarketingHeader_Graph", 6, "/selectedMarketingChartsView.html", false},
                          {"Button_MM_BranchSelected_CompetitionHeader_Graph", 4, "/branchCarTypeListCompetitionView.html", true},
                          {"Button_MM_SellFor_SellPrice_Graph", 7, "/cityForSalePerCapita.html", true},
                          {"Button_MM_BranchSelecterVehicle_Header_Graph", 3, "/branchCompetitionListCompanyView.html", true},
                          {"Button_MM_CarSelector_Header_Graph", 5, "/selectedFactoryChartsView.html", true}};

std::string joined(const std::vector<int>& ids) {
    std::string text;
    for (int id : ids) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

}  // namespace

// The address of a page of the save's report folder. The folders may hold blanks or "#", so
// the path is percent-encoded (a "#" would start the address's fragment).
std::string chartPageAddress(const std::string& sitesPath, const std::string& saveFolder, const std::string& page) {
    const std::string prefix = "file://";
    std::string sites = sitesPath;
    if (sites.compare(0, prefix.size(), prefix) == 0) sites.erase(0, prefix.size());
    if (sites.empty() || sites.back() != '/') sites += '/';
    return prefix + urlEncodePath(sites + saveFolder) + page;
}

void MegaManager::chartButton(const std::string& button) {
    const Chart* chart = nullptr;
    for (const Chart& c : kCharts)
        if (button == c.button) chart = &c;
    if (!chart) return;
    const bool district = districtMode();
    std::string cities;
    if (district) {
        // The sell-price chart covers the district's branch cities, the others all its cities.
        std::vector<int> ids = districtCityIds_;
        if (chart->kind == 7) {
            ids.clear();
            for (const auto& [branch, city] : district_.branches) ids.push_back(city);
        }
        if (ids.empty()) return;
        cities = joined(ids);
    } else {
        // With no city the writer is asked for city -1; it refuses it, and the refusal is shown.
        cities = std::to_string(cityId_);
    }
    std::string carType, price, carId;
    if (chart->kind == 4 || chart->kind == 7) carType = lastPicked_.carType;
    if (chart->kind == 3) carType = "0";
    if (chart->kind == 7) {
        // The box's text as it stands: the page reads its leading digits and prints only the number.
        price = need<gui::TextUser>(sheet_, "TextBox_MM_SellFor_SellPrice").getText();
        if (!district) carId = std::to_string(lastPicked_.carId);
    }
    if (!data_.writeChart(chart->kind, cities, district && chart->districtWriter, carType, price, carId))
        return error(30603);
    s_.attachBrowser(3, &sheet_, "Window_WebBrowser_ReportsB", "Image_WebBrowser_ReportsB", s_.sitesPath());
    s_.loadURL(3, chartPageAddress(s_.sitesPath(), data_.saveFolder(), chart->page));
    auto& window = need<gui::Window>(sheet_, "Window_WebBrowser_ReportsB");
    common::setTitle(s_, window, s_.getWord(14169));
    if (hooks_.place) hooks_.place(window);
}

}  // namespace office
