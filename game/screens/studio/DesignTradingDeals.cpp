// The design trading window's chosen offer: its terms in the deal panel, its
// technical data, and the deals its buttons make.
#include <cmath>
#include <cstdlib>

#include "app/GuiTextFitting.h"
#include "core/Units.h"
#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/catalogue/CatalogueRecords.h"
#include "data/catalogue/DesignRecords.h"
#include "data/design/DemographicText.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/RadioButton.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/Utf8.h"
#include "gui/Window.h"
#include "screens/studio/DesignTrading.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/DesignTradingTables.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

using namespace trading;

namespace {

// Looks the radio button up by its widget name at each call, so the answer follows what the player
// has chosen now rather than a stored state.
bool selected(const gui::Sheet& sh, const char* radio) { return need<gui::RadioButton>(sh, radio).getSelected(); }
// Used where money or counts go into a sentence. The editable boxes get plain digits instead,
// because leadingSignedWholeNumber stops at the first character that is no digit.
std::string grouped(std::int64_t v) { return addThousandsSeparators(std::to_string(v)); }
// The value is cut, not rounded: 67.9 shows as "67/100".
std::string rating(double v) { return std::to_string(static_cast<long long>(v)) + "/100"; }
// A share of a cost, cut toward zero.
std::int64_t share(double fraction, std::int64_t cost) { return static_cast<std::int64_t>(fraction * static_cast<double>(cost)); }
// Ids for s_.getWord. The first two replace a figure that has no value to show: displacement when
// the engine does not use it, acceleration when the stored time is zero or less. The third is the
// pattern that the fuel economy text is put into.
constexpr int kNoDisplacementWord = 108, kNotTestedWord = 2361, kFuelEconomyWord = 1705;
// A label of the technical data and its font: size, and whether the player's offset is left out.
struct Row {
    // The field order matters: fillDetails builds its rows with brace lists in the order label,
    // text, size, withoutOffset, and most of them stop after the text and take the defaults below.
    const char* label;
    std::string text;
    // Long texts lower this; the vehicle's engine line drops to 10 when it is too wide for 12.
    int size = 12;
    // Set for texts that are long by nature or turn out long, so that the player's font offset
    // cannot widen them further.
    bool withoutOffset = false;
};

}  // namespace

namespace trading {

// The included file is pasted in as the initialiser, so it may hold only comma separated entries
// that convert to const char*.
const std::vector<const char*> kAllWindowWidgets = {
#include "screens/studio/DesignTradingWidgets.inc"
};

// Accepts digits with at most one point and nothing else, so signs, blanks and exponents are
// refused. "12.5", ".5" and "5." pass; an empty text and a lone "." do not. On false, value keeps
// what the caller had in it.
bool parseFilterNumber(const std::string& text, double& value) {
    std::size_t digits = 0, points = 0;
    for (char c : text) {
        // The second point ends the check at once, so "1.2.3" is refused rather than read as 1.2.
        if (c == '.') {
            if (++points > 1) return false;
        } else if (c >= '0' && c <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    // Catches the texts the loop lets through without a number in them: the empty one and the
    // single point.
    if (digits == 0) return false;
    // strtod alone would also take signs, exponents, leading blanks and words such as "inf", and
    // would stop quietly at the first odd character. The loop above has already ruled those out.
    value = std::strtod(text.c_str(), nullptr);
    return true;
}

// Reads the digits at the front, after optional blanks, and ignores whatever follows: "  250
// units" gives 250. No digits at the front, or an empty text, gives 0, so a caller cannot tell
// that from a typed 0.
std::int64_t leadingWholeNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::int64_t value = 0;
    // The first character that is not a digit ends the number; it is not treated as an error.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so the result never exceeds kLargestAmount however many digits
        // were typed.
        if (value > kLargestAmount) return kLargestAmount;
    }
    return value;
}

// As leadingWholeNumber, with one optional sign before the digits: "-1" gives -1, "+7" gives 7,
// "12 cars" gives 12. Since the digits are capped before the sign is applied, the result lies
// between -kLargestAmount and kLargestAmount.
std::int64_t leadingSignedWholeNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    // Noted before the sign is stepped over, because the digits are read from a substring that no
    // longer contains it.
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // No blanks between the sign and its digits: "- 5" holds no number.
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return 0;
    // The test above guarantees a digit at i, so the blank skipping in leadingWholeNumber has
    // nothing to skip here.
    const std::int64_t value = leadingWholeNumber(text.substr(i));
    return negative ? -value : value;
}

}  // namespace trading

// Puts the amount into the pattern of word 114. The technical data asks for separators on design
// costs and leaves them out of unit costs.
std::string DesignTradingWindow::money(std::int64_t amount, bool separators) {
    const std::string digits = std::to_string(amount);
    return formatPattern(s_.getWord(114), 114, separators ? addThousandsSeparators(digits) : digits);
}

// The leading :: reaches the free function. The unit names the measure the value is stored in, and
// the player's unit setting goes along for the conversion. The second value is fixed at 0 here, so
// a quantity made of two numbers has to call convertUnits itself, as the vehicle's acceleration
// does.
std::string DesignTradingWindow::units(int kind, const std::string& unit, float value) {
    return ::convertUnits(s_.settings().units, [this](int id) { return s_.getWord(id); }, kind, unit, value, 0, false);
}

// The screen may have no designer panels, in which case there is nothing to refresh and the deal
// goes on.
void DesignTradingWindow::refreshBottomPanel() {
    if (DesignerPanels* panels = screen_.designerPanels()) panels->refreshBottomPanel();
}

// Shows the selected row in three steps: new name suggestions, the deal panel, then the technical
// data. The company value picks the panel: 0 shows the sell side with the company's own terms, a
// positive value is the seller itself, and a negative one means the seller must be found from the
// design. Without a chosen company or a selected row it returns before changing anything.
void DesignTradingWindow::showContractOfferDetails() {
    gui::Sheet& sh = sheet();
    if (!need<gui::ComboBox>(sh, "Combo_Contract_Company").getSelectedItem()) return;
    if (need<gui::List>(sh, "List_Contract_Models").getSelection().empty()) return;
    // Both naming boxes get a new name at every call, so a name typed for the previously shown
    // offer is replaced. The licence and purchase panels have separate boxes, and either may be
    // the one shown next.
    for (const char* box : {"TextBox_Contract_NameModel", "TextBox_Contract_Purchase_NameModel"})
        need<gui::TextUser>(sh, box).setText(data_.generateUniqueRandomName(), s_.getFontName(1, 12, true),
                                             common::boxTextColour(need(sh, box)));
    // The technical data is about to be filled, so the panel standing in for it has to go.
    need(sh, "Panel_Contract_Specs_NoComponents").hide();
    const int company = selectedCompany();
    const std::int64_t design = selectedDesign();
    if (company == 0) {
        // These are filled by the data call. manu and cost are needed even when the design is not
        // listed, because showSellPanels works out its suggested prices from them.
        int price = 0, manu = 0;
        std::int64_t fee = 0, cost = 0;
        const bool listed = data_.iscomponentforsell(contractOfferKind, design, 0, price, fee, manu, cost);
        showSellPanels(listed, price, fee, manu, cost);
    } else if (company < 0 || design >= 1) {
        // With a negative company value the combo names no single seller, so the design's own
        // company is looked up. The contract query below needs a real company id.
        const int seller = company < 0 ? data_.getCompanyIDFromPartID(static_cast<int>(design), contractOfferKind) : company;
        std::int64_t fee = 0;
        int price = 0;
        // The seller's name starts as the combo's text, and the design's name starts empty; both
        // are handed to the contract query before showBuyPanels puts them into its sentences.
        std::string designName, sellerName = need<gui::ComboBox>(sh, "Combo_Contract_Company").getText();
        const bool held =
            data_.getcomponentcontractsellingdata(contractOfferKind, design, seller, fee, price, designName, sellerName);
        // Note the order: the query takes fee before price, while showBuyPanels takes price before
        // fee. Both fit in the same integer type, so swapping them would compile.
        showBuyPanels(held, price, fee, sellerName, designName);
        if (company < 0)
            for (const char* l : {"Label_Contract_Buy_Amount", "Label_Contract_Buy_Amount_Puchase",
                                  "Label_Contract_Buy_Amount_Puchase_HowMany"})
                s_.fitTextToWidget(&need(sh, l));
    }
    // Runs whichever branch was taken, and also when neither was, so the technical data does not
    // depend on the terms.
    fillDetails(design);
    // Comes last because it has to see the texts written by the steps before it.
    s_.fitTextToWidget(&need(sh, kWindow));
}

// Words the offer for the deal type chosen by the radio buttons. held says that a contract for
// this design already exists; the licence and purchase panels then state that and hide what is
// needed to make a new deal.
void DesignTradingWindow::showBuyPanels(bool held, std::int64_t price, std::int64_t fee, const std::string& company,
                                        const std::string& design) {
    gui::Sheet& sh = sheet();
    // Each flag excludes the ones before it, so at most one is true and the branches below need no
    // further checks.
    const bool licence = selected(sh, "RadioButton_Radio_Contract_License");
    const bool purchase = !licence && selected(sh, "RadioButton_Radio_Contract_Purchase");
    const bool sharing = !licence && !purchase && selected(sh, "RadioButton_Radio_Contract_PlatformSharing");
    // No deal type chosen: the panels stay as they are instead of all being hidden.
    if (!licence && !purchase && !sharing) return;
    // Licence and platform sharing use the same panel, so each of them must set the label and
    // buttons the other may have left behind.
    const char* shownPanel = purchase ? "Panel_Contract_PurchaseBuy" : "Panel_Contract_Buy";
    // Compared as std::string, since comparing the two const char pointers would compare
    // addresses, not names.
    for (const char* p : kDealPanels) need(sh, p).setVisible(std::string(p) == shownPanel);
    const char* const naming[] = {"Combo_Contract_Buy_Marque_Assign", "Label_Contract_NameModel",
                                  "TextBox_Contract_NameModel", "Button_Contract_NameModel_RandomName"};
    const char* const purchaseNaming[] = {
        "Combo_Contract_Buy_Marque_Assign_Purchase", "Label_Contract_Purchase_NameModel",
        "TextBox_Contract_Purchase_NameModel",       "Button_Contract_Purchase_NameModel_RandomName",
        "Label_Contract_Buy_Amount_Puchase_HowMany", "TextBox_Contract_Buy_Amount_Puchase_HowMany",
        "Button_Contract_Buy_Purchase"};
    // A held licence shows only the seller and the running price. An open offer also names the
    // design and the signing fee, and brings the naming widgets and the buy button.
    if (licence) {
        gui::Widget& label = need(sh, "Label_Contract_Buy_Amount");
        setText(s_, label,
                held ? formatPattern(s_.getWord(2624), 2624, company, grouped(price))
                     : formatPattern(s_.getWord(12605), 12605, company, design, grouped(fee), grouped(price)));
        for (const char* w : naming) need(sh, w).setVisible(!held);
        need(sh, "Button_Contract_Buy").setVisible(!held);
        need(sh, "Button_Contract_Buy_Help").setVisible(!held);
    } else if (purchase) {
        gui::Widget& label = need(sh, "Label_Contract_Buy_Amount_Puchase");
        setText(s_, label,
                held ? formatPattern(s_.getWord(2970), 2970, company)
                     : formatPattern(s_.getWord(12431), 12431, company, design, grouped(fee)));
        // The monthly figure belongs to an amount typed for an earlier offer. It comes back when
        // the player types in the amount box.
        need<gui::TextUser>(sh, "Label_Contract_Buy_Amount_Puchase_PerMonth").setText(std::string());
        if (!held) setText(s_, need(sh, "Label_Contract_Buy_Amount_Puchase_HowMany"), s_.getWord(12430));
        for (const char* w : purchaseNaming) need(sh, w).setVisible(!held);
        need(sh, "Button_Contract_Buy_Purchase_Help").hide();
    } else {
        // The text is the same whether or not a contract is held. The button is shown explicitly
        // because the licence branch, or a completed deal, may have hidden it.
        setText(s_, need(sh, "Label_Contract_Buy_Amount"), s_.getWord(5015));
        need(sh, "Button_Contract_Buy").show();
        for (const char* w : naming) need(sh, w).setVisible(!held);
    }
}

// Shows the company's own offer: the current terms if the design is listed, otherwise suggested
// ones. manu and design are amounts of money here, the basis of the suggestions; design is not the
// design's id. Platform sharing has no sell panel, so that choice leaves everything unchanged.
void DesignTradingWindow::showSellPanels(bool listed, int price, std::int64_t fee, int manu, std::int64_t design) {
    gui::Sheet& sh = sheet();
    const bool licence = selected(sh, "RadioButton_Radio_Contract_License");
    const bool purchase = !licence && selected(sh, "RadioButton_Radio_Contract_Purchase");
    if (!licence && !purchase) return;
    const std::string small = s_.getFontName(1, 10, true);
    // Writes a recommended range into the label, then fits it, since grouped amounts can grow
    // wide.
    auto recommend = [&](const char* label, std::int64_t low, std::int64_t high) {
        gui::TextUser& l = need<gui::TextUser>(sh, label);
        l.setText(formatPattern(s_.getWord(1422), 1422, grouped(low), grouped(high)), small, gui::ColourValue::White);
        s_.fitTextToWidget(&need(sh, label));
    };
    // A listed design is shown in the listed colour, one not on offer in green.
    auto status = [&](const char* label, const std::string& text, bool red) {
        need<gui::TextUser>(sh, label).setText(text, s_.getFontName(1, 12), red ? kListedRed : gui::ColourValue::Green);
        s_.fitTextToWidget(&need(sh, label));
    };
    const char* shownPanel = licence ? "Panel_Contract_Sell" : "Panel_Contract_Sell_Purchase";
    for (const char* p : kDealPanels) need(sh, p).setVisible(std::string(p) == shownPanel);
    // Terms for a licence are a unit price taken from manu and a signing fee taken from the design
    // cost. With manu 1000 and a design cost of 200000, the boxes start at 60 and 25000, and the
    // recommended ranges are 20 to 100 and 10000 to 40000.
    if (licence) {
        status("Label_Contract_isSell",
               listed ? formatPattern(s_.getWord(2627), 2627, grouped(fee), grouped(price)) : s_.getWord(1413), listed);
        // Written without separators because the box is read back by leadingSignedWholeNumber when
        // the offer is made; a grouping mark would end the number early.
        need<gui::TextUser>(sh, "TextBox_Contracting_Sell").setText(std::to_string(listed ? price : share(0.06, manu)));
        need<gui::TextUser>(sh, "TextBox_Contracting_SigningFee").setText(std::to_string(listed ? fee : share(0.125, design)));
        // A withdrawal makes sense only for a design that is on offer.
        need(sh, "Button_Contract_Remove").setVisible(listed);
        recommend("Label_Contracting_SigningFeeFor_Recommend", share(0.05, design), share(0.2, design));
        recommend("Label_Contracting_SellFor_Recommend", share(0.02, manu), share(0.1, manu));
    } else {
        status("Label_Contract_isSell_Purchase",
               listed ? formatPattern(s_.getWord(11038), 11038, grouped(price)) : s_.getWord(1413), listed);
        // A purchase sells whole units, so the suggestion lies above the cost and there is no
        // signing fee. With manu 1000 the box starts at 1500 and the range reads 1200 to 2000.
        need<gui::TextUser>(sh, "TextBox_Contracting_Sell_Purchase").setText(std::to_string(listed ? price : share(1.5, manu)));
        need(sh, "Button_Contract_Sell_Purchase_Remove").setVisible(listed);
        recommend("Label_Contracting_SellFor_Recommend_Purchase", share(1.2, manu), share(2.0, manu));
    }
}

// Gathers the rows and stars of the design's family first and writes them in the two loops at the
// end, so a new figure needs only an entry in its family's list. Each family has its own set of
// widgets.
void DesignTradingWindow::fillDetails(std::int64_t design) {
    gui::Sheet& sh = sheet();
    // The kinds repeat the four families in the same order, counted from 1: kinds 1 and 5 are
    // chassis, 2 and 6 engines, 4 and 8 vehicles. For kind 0 the remainder is -1, no branch
    // matches and nothing is written.
    const int family = (contractOfferKind - 1) % 4;
    // The data calls take an int id, while the offer list carries 64 bits.
    const int id = static_cast<int>(design);
    std::vector<Row> labels;
    std::vector<std::pair<const char*, double>> stars;
    if (family == 0) {
        ChassisListItem c;
        data_.getAllSelectedChassisInfoByID(id, c);
        // The unit given to units is the one the figure is stored in, so it must match the record:
        // engine bay sizes are in inches, while the chassis length and width are in centimetres.
        labels = {{"Label_Contract_Specs_Chassis_Name", c.name},
                  {"Label_Contract_Specs_Chassis_FrameType_Val", c.frameType},
                  {"Label_Contract_Specs_Chassis_DrivetrainVAL", c.drivetrain},
                  {"Label_Contract_Specs_Chassis_FRSVAL", c.frSuspension},
                  {"Label_Contract_Specs_Chassis_RRSVAL", c.rrSuspension},
                  {"Label_Contract_Specs_Chassis_EngineLengthVAL", units(5, "in", static_cast<float>(c.maxEngineLength))},
                  {"Label_Contract_Specs_Chassis_EngineWidthVAL", units(5, "in", static_cast<float>(c.maxEngineWidth))},
                  {"Label_Contract_Specs_LengthVal", units(5, "cm", static_cast<float>(c.lengthCM))},
                  {"Label_Contract_Specs_WidthVal", units(5, "cm", static_cast<float>(c.widthCM))},
                  {"Label_Contract_Specs_WeightVAL", units(4, "kg", static_cast<float>(c.weightKG))},
                  {"Label_Contract_Specs_Overall_StrengthVAL", rating(c.strength)},
                  {"Label_Contract_Specs_Overall_ComfortVAL", rating(c.comfort)},
                  {"Label_Contract_Specs_Overal_PerformanceVAL", rating(c.performance)},
                  {"Label_Contract_Specs_Overall_DependabiltyVAL", rating(c.dependability)},
                  {"Label_Contract_Specs_OverallRatingVal", rating(c.overall)},
                  {"Label_Contract_Specs_ManuReqVal", rating(c.reqManu)},
                  {"Label_Contract_Specs_CostVAL", money(c.unitCost, false)},
                  {"Label_Contract_Specs_DesignYearVAL", std::to_string(c.yearBuilt)},
                  {"Label_Contract_Specs_DesignCostVAL", money(c.designCost, true)}};
        // Stars take a share of 1, hence the division by 100.0, which also avoids integer
        // division. The manufacturing requirement is turned round because a low one is good: a
        // requirement of 30 gives 0.7.
        stars = {{"Image_Contract_Specs_Overall_StrengthVAL", c.strength / 100.0},
                 {"Image_Contract_Specs_Overall_ComfortVAL", c.comfort / 100.0},
                 {"Image_Contract_Specs_Overall_PerformanceVAL", c.performance / 100.0},
                 {"Image_Contract_Specs_Overall_DependabiltyVAL", c.dependability / 100.0},
                 {"Image_Contract_Specs_Overall_OverallVAL", c.overall / 100.0},
                 {"Image_Contract_Specs_Overall_ManuReqVAL", (100 - c.reqManu) / 100.0}};
    } else if (family == 1) {
        EngineListItem e;
        data_.getAllSelectedEngineInfoByID(id, e);
        // An induction name of more than 20 letters leaves out the player's font offset; letters
        // are counted after decoding, so accents do not count twice. Bore and stroke are floored
        // to whole millimetres, 82.9 showing as 82mm.
        labels = {{"Label_EngineSpec_NameVAL", e.name},
                  {"Label_EngineSpec_LayoutVAL", e.layout + " " + e.cylinders},
                  {"Label_EngineSpec_InductionVAL", e.induction, 12, gui::decodeUtf8(e.induction).size() > 20},
                  {"Label_EngineSpec_FuelVAL", e.valve + " " + e.fuelType},
                  {"Label_EngineSpec_EngineSpecLengthVAL", units(5, "in", static_cast<float>(e.length))},
                  {"Label_EngineSpec_EngineSpecWidthVAL", units(5, "in", static_cast<float>(e.width))},
                  {"Label_EngineSpecView_DisplacementVal", e.usesDisplacement < 1
                                                                ? s_.getWord(kNoDisplacementWord)
                                                                : units(7, "cc", static_cast<float>(e.sizeCC))},
                  {"Label_EngineSpecView_BoreStrokeVal",
                   s_.getWord(2370) + std::to_string(static_cast<long long>(std::floor(e.bore))) + "mm " + s_.getWord(2369) +
                       std::to_string(static_cast<long long>(std::floor(e.stroke))) + "mm "},
                  {"Label_EngineSpecView_HPVal", units(2, "hp", static_cast<float>(e.hp))},
                  {"Label_EngineSpecView_TorqueVAL", units(3, "ft-lbs", static_cast<float>(e.torque))},
                  {"Label_EngineSpecView_RPMsVAL", std::to_string(e.rpm) + " RPM"},
                  {"Label_EngineSpecView_FuelMilageVAL", units(1, "mpg", e.fuelMileage)},
                  {"Label_EngineSpecView_WeightVAL", units(4, "lbs", static_cast<float>(e.weight))},
                  {"Label_EngineSpecView_UnitCostVAL", money(e.unitCost, false)},
                  {"Label_EngineSpecView_PowerVal", rating(e.enginePower)},
                  {"Label_EngineSpecView_FuelEcoVal", rating(e.engineFuelEco)},
                  {"Label_EngineSpecView_SmoothVal", rating(e.ratingSmooth)},
                  {"Label_EngineSpecView_ReliabilityVAL", rating(e.engineReliability)},
                  {"Label_EngineSpecView_OverallVAL", rating(e.overallRating)},
                  {"Label_EngineSpecView_DesignYearVAL", std::to_string(e.yearBuilt)},
                  {"Label_EngineSpecView_ManuVAL", rating(e.manuReq)},
                  {"Label_EngineSpecView_DesignCostVAL", money(e.designCost, true)}};
        stars = {{"Image_EngineSpecView_ManuVAL", e.manuReq / 100.0},
                 {"Image_EngineSpecView_PowerVal", e.enginePower / 100.0},
                 {"Image_EngineSpecView_FuelEcoVal", e.engineFuelEco / 100.0},
                 {"Image_EngineSpecView_ReliabilityVAL", e.engineReliability / 100.0},
                 {"Image_EngineSpecView_OverallVAL", e.overallRating / 100.0},
                 {"Image_EngineSpecView_SmoothVal", e.ratingSmooth / 100.0}};
    } else if (family == 2) {
        GearboxListItem g;
        data_.getAllSelectedGearInfoByID(id, g);
        // overdrive is compared with 0 because it is stored as a number, whereas limited and
        // transaxle go to boolToString as they are.
        labels = {{"Label_GearboxSpec_NameVAL", g.name},
                  {"Label_GearboxSpec_Gears_Val", std::to_string(g.gears)},
                  {"Label_GearboxSpec_FormatVAL", g.gearboxType},
                  {"Label_GearboxSpec_OverdriveVAL", boolToString(g.overdrive != 0)},
                  {"Label_GearboxSpec_LimitedVAL", boolToString(g.limited)},
                  {"Label_GearboxSpecView_TransaxleVal", boolToString(g.transaxle)},
                  {"Label_GearboxSpecView_WeightVal", units(4, "lbs", static_cast<float>(g.weight))},
                  {"Label_GearboxSpecView_PerformanceVAL", rating(g.performanceRating)},
                  {"Label_GearboxSpecView_Fuel_EcoVAL", rating(g.fuelRating)},
                  {"Label_GearboxSpecView_PowerVAL", rating(g.powerRating)},
                  {"Label_GearboxSpecView_ReliablityVAL", rating(g.reliabilityRating)},
                  {"Label_GearboxSpecView_ComfortRatingVal", rating(g.comfortRating)},
                  {"Label_GearboxSpecView_OverallVAL", rating(g.overallRating)},
                  {"Label_GearboxSpecView_ManuReqVal", rating(g.manuReq)},
                  {"Label_GearboxSpecView_CostVal", money(g.manuCost, false)},
                  {"Label_GearboxSpecView_YearVAL", std::to_string(g.yearBuilt)},
                  {"Label_GearboxSpecView_MaxTorqueVal", units(3, "ft-lbs", static_cast<float>(g.maxTorqueInput))},
                  {"Label_GearboxSpecView_DesignCostVAL", money(g.designCost, true)}};
        // As with the chassis, the manufacturing requirement is reversed so that more stars mean
        // easier to build.
        stars = {{"Image_GearboxSpecView_PerformanceVAL", g.performanceRating / 100.0},
                 {"Image_GearboxSpecView_Fuel_EcoVAL", g.fuelRating / 100.0},
                 {"Image_GearboxSpecView_PowerVAL", g.powerRating / 100.0},
                 {"Image_GearboxSpecView_ReliablityVAL", g.reliabilityRating / 100.0},
                 {"Image_GearboxSpecView_OverallVAL", g.overallRating / 100.0},
                 {"Image_GearboxSpecView_ComfortRating", g.comfortRating / 100.0},
                 {"Image_GearboxSpecView_ManuReqVal", (100 - g.manuReq) / 100.0}};
    } else if (family == 3) {
        CarInfoStruct v;
        data_.reteiveEntireCarData(id, v);
        // Used by both forms of the engine line: alone when the engine has no displacement to
        // show, otherwise after the size and fuel.
        const std::string layout = v.engineLayout + v.engineCylinders;
        // Counted in letters: an accented name is not longer for its bytes.
        const bool longEngine = gui::decodeUtf8(v.engineFueltype + v.engineLayout + v.engineCylinders).size() + 9 > 26;
        // convertUnits and getDemographicText are free functions without access to the services,
        // so they are handed this word lookup.
        auto word = [this](int w) { return s_.getWord(w); };
        // The acceleration bypasses units because it passes two stored times, and a first time of
        // zero or less shows the untested word instead. The unit cost adds the rebadge purchase
        // price to the vehicle's own cost. The power and demographic lines join several parts and
        // so always leave out the player's font offset.
        labels = {{"Label_VehicleSpecView_NameVAL", v.Name},
                  {"Label_VehicleSpecView_CarType_Val", v.CarType},
                  {"Label_VehicleSpecView_EngineVAL", v.engineName},
                  {"Label_VehicleSpecView_GearboxVAL", v.gearboxName},
                  {"Label_VehicleSpecView_ChassisVAL", v.chassisName},
                  {"Label_VehicleSpecView_GearFormatVAL", v.gearboxType},
                  {"Label_VehicleSpecView_EngineSpecsVAL",
                   v.engineUsesDisplacement < 1
                       ? layout + " "
                       : units(7, "cc", static_cast<float>(v.engineSize_cc)) + " " + v.engineFueltype + " " + layout + " ",
                   longEngine ? 10 : 12, longEngine},
                  {"Label_VehicleSpecView_LengthVal", units(5, "in", v.Spec_Length)},
                  {"Label_VehicleSpecView_WidthVal", units(5, "in", v.Spec_Width)},
                  {"Label_VehicleSpecView_WeightVAL", units(4, "kg", static_cast<float>(v.Spec_Weight))},
                  {"Label_VehicleSpecView_EnginePowerVAL",
                   units(2, "hp", static_cast<float>(v.Spec_HP)) + " " +
                       units(3, "ft-lbs", static_cast<float>(v.Spec_Torque)) + " @" + std::to_string(v.Spec_RPM) + "RPMs",
                   12, true},
                  {"Label_VehicleSpecView_AccellerationVAL",
                   v.Spec_AccellerationHund <= 0
                       ? s_.getWord(kNotTestedWord)
                       : ::convertUnits(s_.settings().units, word, 9, std::string(), v.Spec_AccellerationHund,
                                        v.Spec_AccellerationSix, false)},
                  {"Label_VehicleSpecView_FuelEconVAL",
                   formatPattern(s_.getWord(kFuelEconomyWord), kFuelEconomyWord, units(1, "mpg", v.Spec_Fuel))},
                  {"Label_VehicleSpecView_CargoVAL", units(6, "L", v.Spec_Cargo)},
                  {"Label_VehicleSpecView_Rating_PerformanceVal", rating(v.Rating_Performance)},
                  {"Label_VehicleSpecView_Rating_DrivabilityVal", rating(v.Rating_Drivability)},
                  {"Label_VehicleSpecView_Rating_LuxVAL", rating(v.Rating_Luxury)},
                  {"Label_VehicleSpecView_Rating_SafetyVAL", rating(v.Rating_Safety)},
                  {"Label_VehicleSpecView_Rating_FuelVAL", rating(v.Rating_Fuel)},
                  {"Label_VehicleSpecView_Rating_PowerVAL", rating(v.Rating_Power)},
                  {"Label_VehicleSpecView_Rating_CargoVAL", rating(v.Rating_Cargo)},
                  {"Label_VehicleSpecView_Rating_QualityVAL", rating(v.Rating_Quality)},
                  {"Label_VehicleSpecView_Rating_DependabilityVAL", rating(v.Rating_Dependability)},
                  {"Label_VehicleSpecView_Rating_OverallVAL", rating(v.Rating_Overall)},
                  {"Label_VehicleSpecView_Rating_YearVAL", std::to_string(v.YearBuilt)},
                  {"Label_VehicleSpecView_Rating_CostVAL", money(v.unitcost + v.rebadgeBuyPriceTotal, false)},
                  {"Label_VehicleSpecView_Rating_DesignCostVAL", money(v.designcost, true)},
                  {"Label_VehicleSpecView_Rating_ManuReqVAL", rating(v.manureq)},
                  {"Label_VehicleSpecView_Rating_SpecVAL", rating(v.CarTypeRating)},
                  {"Label_VehicleSpecView_Rating_DemographicsVAL",
                   getDemographicText(1, v.DemoAge, word) + " " + getDemographicText(2, v.DemoGender, word) + " " +
                       getDemographicText(3, v.DemoIncome, word),
                   12, true}};
        // The manufacturing requirement is again subtracted from 100; the other ratings go in
        // directly.
        stars = {{"Image_VehicleSpecView_Rating_PerformanceVal", v.Rating_Performance / 100.0},
                 {"Image_VehicleSpecView_Rating_DrivabilityVal", v.Rating_Drivability / 100.0},
                 {"Image_VehicleSpecView_Rating_LuxVAL", v.Rating_Luxury / 100.0},
                 {"Image_VehicleSpecView_Rating_SafetyVAL", v.Rating_Safety / 100.0},
                 {"Image_VehicleSpecView_Rating_FuelVAL", v.Rating_Fuel / 100.0},
                 {"Image_VehicleSpecView_Rating_PowerVAL", v.Rating_Power / 100.0},
                 {"Image_VehicleSpecView_Rating_CargoVAL", v.Rating_Cargo / 100.0},
                 {"Image_VehicleSpecView_Rating_QualityVAL", v.Rating_Quality / 100.0},
                 {"Image_VehicleSpecView_Rating_DependabilityVAL", v.Rating_Dependability / 100.0},
                 {"Image_VehicleSpecView_Rating_OverallVAL", v.Rating_Overall / 100.0},
                 {"Image_VehicleSpecView_Rating_SpecVAL", v.CarTypeRating / 100.0},
                 {"Image_VehicleSpecView_Rating_ManuReqVAL", (100 - v.manureq) / 100.0}};
    }
    // size and withoutOffset come from the row, so a text that needs narrower lettering is settled
    // where its row is built, not here.
    for (const Row& r : labels) setText(s_, need(sh, r.label), r.text, r.size, false, r.withoutOffset);
    for (const auto& [image, value] : stars) setRatingStars(sh, image, static_cast<float>(value));
}

// Handles the widget named by the event: a licence or sharing deal, the typed purchase amount, a
// purchase, or a change to the company's own offers. The deals follow one order: check the name,
// book the deal, and only then refresh, play the sound and log. Stopping before the booking
// therefore leaves no trace of success.
void DesignTradingWindow::handleContractDealAction(const std::string& name) {
    gui::Sheet& sh = sheet();
    if (need<gui::List>(sh, "List_Contract_Models").getSelection().empty()) return;
    // Taken before anything is booked, because refilling the list later replaces the rows that the
    // selection refers to.
    std::int64_t design = selectedDesign();
    // The same family index as in fillDetails; it is used unchecked as an array index, so the kind
    // must be 1 or more by the time a deal button can be pressed.
    const Family& family = kFamilies[(contractOfferKind - 1) % 4];
    // True stops the deal, with the error already shown. An empty name is not looked up and counts
    // as free. The marque and the current year go into the check together with the name.
    auto nameTaken = [&](const char* box, const char* marque) {
        const std::string model = need<gui::TextUser>(sh, box).getText();
        if (model.empty() ||
            !data_.duplicateNameChecker(model, family.nameFamily, 0, std::to_string(screen_.snapshot().currentYear),
                                        need<gui::ComboBox>(sh, marque).getText(), std::string()))
            return false;
        screen_.showError(formatPattern(s_.getWord(14863), 14863, s_.getWord(10842)), true);
        return true;
    };
    // Found from the design rather than from the combo, whose choice may stand for more than one
    // company.
    const int seller = data_.getCompanyIDFromPartID(static_cast<int>(design), contractOfferKind);
    const std::string sellerName = data_.getCompanyNameByID(seller);
    // The one place where deals are booked. It captures the design and adds the offer kind, so
    // callers give only the terms; they must return when it gives false.
    auto implement = [&](bool buy, std::int64_t fee, int price, bool licence, bool sharing, int count,
                         const std::string& marque, const std::string& model) {
        if (data_.contractImplement(buy, design, contractOfferKind, fee, price, 0, licence, sharing, count, marque, model))
            return true;
        // Nothing was booked: say so, log nothing and play no success.
        screen_.showError(s_.getWord(kDealFailedWord), true);
        return false;
    };
    // Marks the row as dealt without querying the offers again. The segments are copied,
    // recoloured and set back, which keeps their text and fonts. With no selection, or a row that
    // is not a text item, it does nothing.
    auto colourSelectedGreen = [&] {
        auto sel = need<gui::List>(sh, "List_Contract_Models").getSelection();
        if (auto* item = sel.empty() ? nullptr : dynamic_cast<gui::TextUser*>(sel.front())) {
            std::vector<gui::TextSegment> segments = item->getTextSegments();
            for (gui::TextSegment& s : segments) s.colour = gui::ColourValue::Green;
            item->setText(segments);
        }
    };

    // One button serves two deal types: whatever is not a licence goes out as platform sharing.
    // Fee and price are 0, as the buyer does not set the terms.
    if (name == "Button_Contract_Buy") {
        const bool licence = selected(sh, "RadioButton_Radio_Contract_License");
        if (nameTaken("TextBox_Contract_NameModel", "Combo_Contract_Buy_Marque_Assign")) return;
        if (!implement(true, 0, 0, true, !licence, 0, need<gui::ComboBox>(sh, "Combo_Contract_Buy_Marque_Assign").getText(),
                       need<gui::TextUser>(sh, "TextBox_Contract_NameModel").getText()))
            return;
        refreshBottomPanel();
        s_.playSound("Success");
        // Replaces the offer's sentence, which no longer applies once the deal is made; the text
        // differs in length, so it is fitted again.
        setText(s_, need(sh, "Label_Contract_Buy_Amount"), formatPattern(s_.getWord(2220), 2220, sellerName), 14);
        s_.fitTextToWidget(&need(sh, "Label_Contract_Buy_Amount"));
        // Prevents a second click from booking the same deal again while the row stays selected.
        need(sh, "Button_Contract_Buy").hide();
        for (const char* p : kDealPanels) need(sh, p).setVisible(std::string(p) == "Panel_Contract_Buy");
        logDeal(design, (contractOfferKind - 1) % 4, sellerName);
        // Sharing queries the offers again, while a licence keeps the list and only recolours the
        // row. The refill comes after logDeal and after the texts, which still describe the design
        // just dealt for.
        if (selected(sh, "RadioButton_Radio_Contract_PlatformSharing")) fillContractModelList();
        if (licence) colourSelectedGreen();
        need(sh, "Button_Contract_Buy_Help").hide();
    } else if (name == "TextBox_Contract_Buy_Amount_Puchase_HowMany") {
        // Runs on typing in the box, so half finished input is normal: an empty box counts as 0.
        const std::int64_t amount = leadingSignedWholeNumber(need<gui::TextUser>(sh, name).getText());
        gui::Widget& label = need(sh, "Label_Contract_Buy_Amount_Puchase_PerMonth");
        // Whole division plus one, so the figure is never 0 for an amount of 0 or more: 100 units
        // show 9 a month, 5 units show 1, and an empty box shows 1.
        setText(s_, label, formatPattern(s_.getWord(14469), 14469, grouped(amount / 12 + 1)));
        s_.fitTextToWidget(&label);
    } else if (name == "Button_Contract_Buy_Purchase") {
        if (nameTaken("TextBox_Contract_Purchase_NameModel", "Combo_Contract_Buy_Marque_Assign_Purchase")) return;
        // The number before anything else counts; below one unit nothing is bought.
        const std::int64_t amount =
            leadingSignedWholeNumber(need<gui::TextUser>(sh, "TextBox_Contract_Buy_Amount_Puchase_HowMany").getText());
        // Also covers text without a leading number, which reads as 0, and negative amounts. It
        // returns silently, without an error message.
        if (amount < 1) return;
        // Neither licence nor sharing is set, which is how a purchase is told apart; the count is
        // the typed number of units.
        if (!implement(true, 0, 0, false, false, static_cast<int>(amount),
                       need<gui::ComboBox>(sh, "Combo_Contract_Buy_Marque_Assign_Purchase").getText(),
                       need<gui::TextUser>(sh, "TextBox_Contract_Purchase_NameModel").getText()))
            return;
        refreshBottomPanel();
        s_.playSound("Success");
        // The same sentence, word 2970, that showBuyPanels uses for a held purchase, so the panel
        // reads alike now and when the design is selected again.
        setText(s_, need(sh, "Label_Contract_Buy_Amount_Puchase"), formatPattern(s_.getWord(2970), 2970, sellerName), 14);
        s_.fitTextToWidget(&need(sh, "Label_Contract_Buy_Amount_Puchase"));
        need<gui::TextUser>(sh, "Label_Contract_Buy_Amount_Puchase_PerMonth").setText(std::string());
        // Hides the widgets that showBuyPanels hides for a held purchase, the buy button among
        // them, so the deal cannot be booked twice from this view. A widget added to that list
        // belongs here too.
        for (const char* w : {"Button_Contract_Buy_Purchase", "Button_Contract_Buy_Purchase_Help",
                              "Combo_Contract_Buy_Marque_Assign_Purchase", "Label_Contract_Purchase_NameModel",
                              "TextBox_Contract_Purchase_NameModel", "Button_Contract_Purchase_NameModel_RandomName",
                              "Label_Contract_Buy_Amount_Puchase_HowMany", "TextBox_Contract_Buy_Amount_Puchase_HowMany"})
            need(sh, w).hide();
        need(sh, "Panel_Contract_PurchaseBuy").show();
        need(sh, "Panel_Contract_Sell_Purchase").hide();
        logDeal(design, (contractOfferKind - 1) % 4, sellerName);
        // The list is not queried again after a purchase, so the page and the selection stay where
        // they are.
        colourSelectedGreen();
    } else {
        // The company's own offers: price and fee boxes, or a withdrawal.
        struct Offer {
            // Matched against the name of the widget that raised the event.
            const char* button;
            // True for licence terms with a signing fee, false for the sale of built units.
            bool licence;
            // True takes the offer back, and the price boxes are then not read.
            bool withdraw;
            // The word logged as the player's action once the change is booked.
            int word;
        };
        // The four buttons differ only in these values, so a further one needs a row here rather
        // than another branch.
        static const Offer offers[] = {{"Button_Contract_Sell", true, false, 17082},
                                       {"Button_Contract_Remove", true, true, 17147},
                                       {"Button_Contract_Sell_Purchase", false, false, 16992},
                                       {"Button_Contract_Sell_Purchase_Remove", false, true, 16991}};
        const Offer* offer = nullptr;
        for (const Offer& o : offers)
            if (name == o.button) offer = &o;
        // Names of widgets that make no deal end here, before anything is read or booked.
        if (!offer) return;
        // Taking back a purchase offer is expressed by a price of -1, taking back a licence by a
        // price and fee of 0.
        std::int64_t fee = 0, price = offer->withdraw && !offer->licence ? -1 : 0;
        // Read with their sign, so a term shown as -1 is offered as -1.
        auto typed = [&](const char* box) { return leadingSignedWholeNumber(need<gui::TextUser>(sh, box).getText()); };
        if (!offer->withdraw) {
            // Each deal type has its own price box, and the hidden one may still hold a value from
            // another design, so the right one must be read.
            price = typed(offer->licence ? "TextBox_Contracting_Sell" : "TextBox_Contracting_Sell_Purchase");
            if (offer->licence) fee = typed("TextBox_Contracting_SigningFee");
        }
        // An offer has no buyer's side yet: the count is 0, and the marque and model name are
        // empty.
        if (!implement(false, fee, static_cast<int>(price), offer->licence, false, 0, std::string(), std::string())) return;
        refreshBottomPanel();
        // Logged with an empty history text, unlike the deals in logDeal, which describe the
        // design and its seller.
        data_.insertPlayerAction(0, s_.getWord(offer->word), std::string(), "whiteCheck.png");
        if (!offer->licence) s_.playSound("Success");
        // Fetches the offers again so the rows reflect the new terms. That drops the selection,
        // which is why bringDesignBack follows and not the other way round.
        fillContractModelList();
        if (offer->licence) s_.playSound("Success");
        // Uses the id kept from the start of the method, since the old row is gone.
        bringDesignBack(design);
    }
}

// Writes the player's record of a completed purchase, licence or sharing deal. The design is read
// again from the data for the one or two facts its sentence mentions, such as the drivetrain of a
// chassis or the power of an engine. A family outside 0 to 2 is treated as a vehicle.
void DesignTradingWindow::logDeal(std::int64_t design, int family, const std::string& seller) {
    const int month = data_.getCurrentTurn(true), year = data_.getCurrentYear(true);
    const int id = static_cast<int>(design);
    std::string history;
    if (family == 0) {
        ChassisListItem c;
        data_.getAllSelectedChassisInfoByID(id, c);
        // The arguments must stay in the order the pattern expects, and that differs by family:
        // the seller comes before the drivetrain here, but last for the other three.
        history = formatPattern(s_.getWord(17075), 17075, month, year, seller, c.drivetrain);
    } else if (family == 1) {
        EngineListItem e;
        data_.getAllSelectedEngineInfoByID(id, e);
        history = formatPattern(s_.getWord(17077), 17077, month, year, units(2, "hp", static_cast<float>(e.hp)), e.layout,
                                e.cylinders, seller);
    } else if (family == 2) {
        GearboxListItem g;
        data_.getAllSelectedGearInfoByID(id, g);
        history = formatPattern(s_.getWord(17079), 17079, month, year, g.gears, g.gearboxType, seller);
    } else {
        CarInfoStruct v;
        data_.reteiveEntireCarData(id, v);
        history = formatPattern(s_.getWord(17081), 17081, month, year, v.CarType, v.Name, seller);
    }
    // Titles and history texts alternate in the word list: family 0 uses 17074 and 17075, family 2
    // uses 17078 and 17079. The history ids above are written out, so both have to change
    // together.
    data_.insertPlayerAction(1, s_.getWord(17074 + 2 * family), history, "whiteCheck.png");
}

// Finds the design in contractOffers, pages forward to it and selects its row. It counts from the
// first page, so the list must be standing there on entry. With kRowsPerPage at 40, the 85th offer
// takes two page turns, 85 to 45 to 5, and row 5 is selected.
void DesignTradingWindow::bringDesignBack(std::int64_t design) {
    // Counted from 1 because the offers' rows start at 1 in the list; row 0 is not an offer. Hence
    // the q - 1 when indexing the vector.
    std::size_t q = 1;
    while (q <= contractOffers.size() && contractOffers[q - 1].first != design) ++q;
    // A design the filters no longer list counts as one past the last offer: the pages turn
    // to where it would stand, and there is no row there to select.
    while (q > static_cast<std::size_t>(kRowsPerPage)) {
        // Raises the button's own click event, so the page is turned by the same handler that
        // serves the player and the page state stays in step with the rows.
        gui::Widget& right = need(sheet(), "Button_Contract_OutsourceParts_PageRight");
        gui::EventArgs args;
        args.widget = &right;
        right.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
        q -= kRowsPerPage;
    }
    // Looked up after the page turns, when the list holds the rows of the page arrived at.
    gui::List& list = need<gui::List>(sheet(), "List_Contract_Models");
    // The number of items includes row 0, so q is a valid row only while it is below that count;
    // otherwise nothing is selected.
    if (q < list.getNumberOfItems()) list.selectItem(static_cast<int>(q));
}

}  // namespace studio
