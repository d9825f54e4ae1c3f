#include "screens/office/OfficeReportSettings.h"

#include "data/core/GameData.h"
#include "screens/common/ScreenServices.h"
#include "screens/common/SheetAccess.h"

namespace office {

namespace {

using common::need;

const char* const kBoxPrefix = "CheckBox_ReportsGeneration_Settings_";
const char* const kLabelPrefix = "Label_ReportsGeneration_Settings_";

struct ReportBox {
    const char* ending;
    int row;
    int word;
    const char* labelEnding;  // null: the box's own ending
};

// The box of each report row. "SalesReport_Vehicle" writes row 1 and "SalesReport_City"
// row 2, each labelled with the other row's name, as the window has always shown them.
const ReportBox kBoxes[] = {
    {"AutoReport", 0, 13925, nullptr},
    {"SalesReport_Vehicle", 1, 14178, nullptr},
    {"SalesReport_City", 2, 14174, nullptr},
    {"SalesReport_District", 3, 11005, nullptr},
    {"RevenuesReport_Summary", 4, 14176, nullptr},
    {"RevenuesReport_Licenses", 5, 14179, nullptr},
    {"RevenuesReport_Contract", 6, 14180, nullptr},
    {"ReportsReportTwo_StockHoldings", 7, 13911, nullptr},
    {"RevenuesReport_Dividend", 8, 14181, nullptr},
    {"ExpenseReport_Summary", 9, 14183, nullptr},
    {"ExpenseReport_Factory", 10, 2158, nullptr},
    {"ExpenseReport_Branch", 11, 442, nullptr},
    {"ExpenseReport_Racing", 12, 1819, nullptr},
    {"ExpenseReport_Marketing", 13, 102, nullptr},
    {"ReportsReport_MarketingEfficiency", 14, 14196, nullptr},
    {"ReportsReport_EmployeeBreakdown", 15, 14201, nullptr},
    {"ReportsReportTwo_PensionsReport", 16, 10904, "ReportsReportTwo_PensionPayments"},
    {"ReportsReportTwo_WarrantyAndParts", 17, 13924, nullptr},
    {"ReportsReportTwo_CostOfDelivery", 18, 13913, nullptr},
    {"ReportsReportTwo_OutsourcedContracts", 19, 12407, nullptr},
    {"ReportsReport_Quarterly", 20, 14199, nullptr},
    {"ReportsReport_Annual", 21, 14200, nullptr},
    {"ReportsReport_BodyStyleDemand", 22, 14195, nullptr},
    {"ReportsReport_LaborSkill", 23, 2447, nullptr},
    {"ReportsReport_Image", 24, 14198, nullptr},
    {"ReportsReport_VehicleClassMarketshare", 25, 14202, nullptr},
    {"ReportsReport_CompanyDirectory", 26, 14203, nullptr},
    {"ReportsReportTwo_AllTimeMarketShare", 27, 14205, nullptr},
    {"ReportsReportTwo_LastTwelveMonthsShare", 28, 14206, nullptr},
    {"ChartReport_AllTimeMarketshare", 29, 1364, nullptr},
    {"ChartReport_RecentWorldMarketshare", 30, 14190, nullptr},
    {"ChartReport_MonthlyExpensesRevenuesProfits", 31, 14191, nullptr},
    {"ChartReport_YearlyProfitLoss", 32, 14192, nullptr},
    {"ChartReport_VehicleSales", 33, 14193, nullptr},
    {"ChartReport_Networth", 34, 10999, nullptr},
};

// A group box and its members' rows, in the order a change passes its state on.
struct ReportGroup {
    const char* ending;
    int word;
    int first, last;
};

const ReportGroup kGroups[] = {
    {"ALL_SalesReport", 14174, 1, 3},      {"ALL_RevenuesReport", 14175, 4, 8},
    {"ALL_ExpenseReport", 14182, 9, 19},   {"ALL_ReportsReport", 14194, 20, 21},
    {"ALL_ReportsReportTwo", 14204, 22, 28}, {"ALL_Charts", 14188, 29, 34},
};

std::string boxName(const char* ending) { return std::string(kBoxPrefix) + ending; }

gui::CheckBox& box(gui::Sheet& sheet, const char* ending) { return need<gui::CheckBox>(sheet, boxName(ending)); }

}  // namespace

void ReportSettingsWindow::open(gui::Sheet& sheet, bool centre) {
    common::guiGuarded([&] {
        auto& w = need<gui::Window>(sheet, "Window_ReportsGeneration_Settings");
        // In front of the report window it was opened from, which keeps the focus.
        w.show();
        if (centre) w.center();
        w.bringToFront();
        if (!filled_) fill(sheet);
    });
}

void ReportSettingsWindow::fill(gui::Sheet& sheet) {
    // Boxes are set from the save before the handler is bound, so filling writes nothing back.
    // Group by group, the charts before the quarterly/annual and second reports; a group box
    // is only ever checked here, otherwise it keeps the sheet's state.
    const auto setFromSave = [&](const ReportBox& b) {
        box(sheet, b.ending).setChecked(data_.isReportEnabled(b.row) != 0);
    };
    setFromSave(kBoxes[0]);
    for (int gi : {0, 1, 2, 5, 3, 4}) {
        const ReportGroup& g = kGroups[gi];
        bool all = true;
        for (int row = g.first; row <= g.last; ++row) {
            setFromSave(kBoxes[row]);
            all = all && box(sheet, kBoxes[row].ending).getChecked();
        }
        if (all) box(sheet, g.ending).setChecked(true);
    }
    common::setText(s_, need(sheet, "Label_ReportsGeneration_SettingHeader"), s_.getWord(14173));
    for (const ReportBox& b : kBoxes)
        common::setText(s_, need(sheet, std::string(kLabelPrefix) + (b.labelEnding ? b.labelEnding : b.ending)),
                        s_.getWord(b.word));
    for (const ReportGroup& g : kGroups)
        common::setText(s_, need(sheet, std::string(kLabelPrefix) + g.ending), s_.getWord(g.word));
    for (const ReportBox& b : kBoxes) {
        const std::string name = boxName(b.ending);
        need(sheet, name).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                                [this, &sheet, name](const gui::EventArgs&) { boxChanged(sheet, name); });
    }
    for (const ReportGroup& g : kGroups) {
        const std::string name = boxName(g.ending);
        need(sheet, name).addKindEventHandler(gui::KIND_EVENT_CHANGED,
                                                [this, &sheet, name](const gui::EventArgs&) { boxChanged(sheet, name); });
    }
    s_.fitTextToWidget(&need(sheet, "Window_ReportsGeneration_Settings"));
    filled_ = true;
}

void ReportSettingsWindow::boxChanged(gui::Sheet& sheet, const std::string& name) {
    common::guiGuarded([&] {
        for (const ReportBox& b : kBoxes)
            if (name == boxName(b.ending)) {
                data_.updateReportsGenerator(b.row, box(sheet, b.ending).getChecked() ? 1 : 0);
                return;
            }
        for (const ReportGroup& g : kGroups)
            if (name == boxName(g.ending)) {
                const bool checked = box(sheet, g.ending).getChecked();
                // Each member changed this way writes its own row through its own event.
                for (int row = g.first; row <= g.last; ++row) {
                    gui::CheckBox& member = box(sheet, kBoxes[row].ending);
                    if (member.getChecked() != checked) member.setChecked(checked);
                }
                return;
            }
    });
}

}  // namespace office
