// The vehicle designer: inputs, estimate column, windows and tabs, ratings, build,
// assisted vehicle and slider summary. The start window and the format lists are in
// VehicleFormatLists.cpp.
#include "screens/studio/VehicleDesigner.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/GuiTextFitting.h"
#include "core/TextFitting.h"
#include "core/Units.h"
#include "core/WordFormat.h"
#include "core/ContentLists.h"
#include "base/Log.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/design/BodySizeAndAero.h"
#include "data/design/VehicleBuild.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/TextUser.h"
#include "gui/WidgetDesc.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/DesignPicks.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/DesignTradingTables.h"
#include "screens/studio/SliderFiles.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/VehicleModificationWindow.h"
#include "screens/studio/VehicleWindowTexts.h"

namespace studio {

namespace {

// The 22 sliders in the order of the input record, with their summary boxes.
struct SliderRow {
    // The widget name of the scroll bar. Its change event runs the estimate, and its value is a
    // fraction, 0.4 for 40 percent.
    const char* slider;
    // The box that shows the slider as a percent. It is also read back: the summary's Apply button
    // and the saved sets take their values from this text.
    const char* summary;
    // A pointer to the member of the input record, so loops can read and write in.*field without
    // naming each of the 22 values.
    float VehicleDesignInputs::*field;
};
// The positions are used as numbers throughout the file: 0 to 5 interior, 6 to 9 materials, 10 to
// 14 design, 15 pace, 16 to 21 testing. Moving a row means changing the groups, kPaceRow,
// kPresetElements, the loops up to 15, 16, 21 and 22, and the per-row arrays of the assisted
// vehicle.
const SliderRow kSliders[22] = {
    {"HScrollBar_Design_Car_Inter_Style", "TextBox_Design_Car_Inter_Style_Sum", &VehicleDesignInputs::Scroll_InteriorStyle},
    {"HScrollBar_Design_Car_Inter_Innovation", "TextBox_Design_Car_Inter_Innovation_Sum",
     &VehicleDesignInputs::Scroll_InteriorInno},
    {"HScrollBar_Design_Car_Inter_Lux", "TextBox_Design_Car_Inter_Lux_Sum", &VehicleDesignInputs::Scroll_InteriorLux},
    {"HScrollBar_Design_Car_Inter_Comf", "TextBox_Design_Car_Inter_Comf_Sum", &VehicleDesignInputs::Scroll_InteriorComf},
    {"HScrollBar_Design_Car_Inter_Safe", "TextBox_Design_Car_Inter_Safe_Sum", &VehicleDesignInputs::Scroll_InteriorSafe},
    {"HScrollBar_Design_Car_Inter_Tech", "TextBox_Design_Car_Inter_Tech_Sum", &VehicleDesignInputs::Scroll_InteriorTech},
    {"HScrollBar_Design_Car_Materials_MatQual", "TextBox_Design_Car_Materials_MatQual_Sum",
     &VehicleDesignInputs::Scroll_MatMatQual},
    {"HScrollBar_Design_Car_Matieral_InterQual", "TextBox_Design_Car_Matieral_InterQual_Sum",
     &VehicleDesignInputs::Scroll_MatMatInterQual},
    {"HScrollBar_Design_Car_Matieral_PaintQual", "TextBox_Design_Car_Matieral_PaintQual_Sum",
     &VehicleDesignInputs::Scroll_MatPaintQual},
    {"HScrollBar_Design_Car_Matieral_ManuTech", "TextBox_Design_Car_Matieral_ManuTech_Sum",
     &VehicleDesignInputs::Scroll_MatManuTech},
    {"HScrollBar_Design_Car_Design_Style", "TextBox_Design_Car_Design_Style_Sum", &VehicleDesignInputs::Scroll_DesignStyle},
    {"HScrollBar_Design_Car_Design_Lux", "TextBox_Design_Car_Design_Lux_Sum", &VehicleDesignInputs::Scroll_DesignLux},
    {"HScrollBar_Design_Car_Design_Safety", "TextBox_Design_Car_Design_Safety_Sum",
     &VehicleDesignInputs::Scroll_DesignSafety},
    {"HScrollBar_Design_Car_Design_Cargo", "TextBox_Design_Car_Design_Cargo_Sum", &VehicleDesignInputs::Scroll_DesignCargo},
    {"HScrollBar_Design_Car_Design_Dependability", "TextBox_Design_Car_Design_Dependability_Sum",
     &VehicleDesignInputs::Scroll_DesignDepend},
    {"HScrollBar_Design_Car_Design_Deadline", "TextBox_Design_Car_Test_Pace_Sum", &VehicleDesignInputs::SlidersDesignPace},
    {"HScrollBar_Design_Car_Test_Demo", "TextBox_Design_Car_Test_Demo_Sum", &VehicleDesignInputs::Scroll_TestDemo},
    {"HScrollBar_Design_Car_Test_Performance", "TextBox_Design_Car_Test_Performance_Sum",
     &VehicleDesignInputs::Scroll_TestPerform},
    {"HScrollBar_Design_Car_Test_FuelEcon", "TextBox_Design_Car_Test_FuelEcon_Sum", &VehicleDesignInputs::Scroll_TestFuel},
    {"HScrollBar_Design_Car_Test_Comfort", "TextBox_Design_Car_Test_Comfort_Sum", &VehicleDesignInputs::Scroll_TestComf},
    {"HScrollBar_Design_Car_Test_Ulitity", "TextBox_Design_Car_Test_Ulitity_Sum", &VehicleDesignInputs::Scroll_TestUtil},
    {"HScrollBar_Design_Car_Test_Reliablity", "TextBox_Design_Car_Test_Reliablity_Sum",
     &VehicleDesignInputs::Scroll_TestReli},
};
// The pace slider is treated apart: it rests at 0.5 where the other sliders reset to 0.4, and it
// is hidden when the estimate offers no choice of pace.
const int kPaceRow = 15;
// The elements of a saved vehicle set, by the rows of kSliders.
const char* const kPresetElements[22] = {
    "Scroll_InteriorStyle", "Scroll_InteriorInno",  "Scroll_InteriorLux",     "Scroll_InteriorComf",
    "Scroll_InteriorSafe",  "Scroll_InteriorTech",  "Scroll_MatMatQual",      "Scroll_MatMatInterQual",
    "Scroll_MatPaintQual",  "Scroll_MatManuTech",   "Scroll_DesignStyle",     "Scroll_DesignLux",
    "Scroll_DesignSafety",  "Scroll_DesignCargo",   "Scroll_DesignDepend",    "DesignPace",
    "Scroll_TestDemo",      "Scroll_TestPerform",   "Scroll_TestFuel",        "Scroll_TestComf",
    "Scroll_TestUtil",      "Scroll_TestReli"};
// The three buyer choices. Their defaults, used wherever one is missing or reset, are item 2 for
// gender, item 4 for income and item 2 for age.
const char* const kGender = "Combo_Design_Car_Design_Demo_Gender";
const char* const kIncome = "Combo_Design_Car_Design_Demo_Income";
const char* const kAge = "Combo_Design_Car_Design_Demo_Age";

// The thirteen results of the estimate column: index in vehicleEstimate, caption word,
// what follows the caption, the two star images and the two labels.
struct ResultRow {
    // Index into the values of showEstimate() and into vehicleEstimate. It differs from the row's
    // own position, because the rows stand in the order they are written: row 0 has slot 11, row
    // 12 has slot 0.
    int slot;
    int word;
    const char* after;
    const char* image;
    const char* imageAssisted;
    const char* label;
    const char* labelAssisted;
    // A demanding design earns few stars: a requirement of 80 is shown as 20 out of 100, while a
    // plain rating of 80 is shown as 80.
    bool requirement;  // stars show how easy: 100 - value
};
// showEstimate() writes these in three runs, rows 0 to 6, 7 to 10 and 11 to 12, and treats the
// first two rows differently from the rest. A row moved across one of those borders changes how
// and when it is shown.
const ResultRow kResults[13] = {
    {11, 667, ":", "Image_Design_Car_EST_Overall", "Image_Design_Car_EST_Overall_Assisted",
     "Label_Design_Car_EST_Overall", "Label_Design_Car_EST_Overall_Assisted", false},
    {12, 12707, "", "Image_Design_Car_EST_Specific", "Image_Design_Car_EST_SpecificType_Assisted",
     "Label_Design_Car_EST_Specific", "Label_Design_Car_EST_SpecificType_Assisted", false},
    {10, 676, ":", "Image_Design_Car_EST_DependabilityRating", "Image_Design_Car_EST_DependabilityRating_Assisted",
     "Label_Design_Car_ETS_DependabilityRating", "Label_Design_Car_ETS_DependabilityRating_Assisted", false},
    {9, 669, ":", "Image_Design_Car_EST_DrivabilityRating", "Image_Design_Car_EST_DrivabilityRating_Assisted",
     "Label_Design_Car_ETS_DrivabilityRating", "Label_Design_Car_ETS_DrivabilityRating_Assisted", false},
    {8, 2032, "", "Image_Design_Car_EST_CargoReq", "Image_Design_Car_EST_CargoReq_Assisted",
     "Label_Design_Car_EST_CargoReq", "Label_Design_Car_EST_CargoReq_Assisted", false},
    {7, 620, "", "Image_Design_Car_EST_FuelRating", "Image_Design_Car_EST_FuelRating_Assisted",
     "Label_Design_Car_ETS_FuelRating", "Label_Design_Car_ETS_FuelRating_Assisted", false},
    {6, 668, ":", "Image_Design_Car_EST_PerformanceRating", "Image_Design_Car_EST_PerformanceRating_Assisted",
     "Label_Design_Car_ETS_PerformanceRating", "Label_Design_Car_ETS_PerformanceRating_Assisted", false},
    {5, 2422, ":", "Image_Design_Car_EST_LuxuryRating", "Image_Design_Car_EST_LuxuryRating_Assisted",
     "Label_Design_Car_ETS_LuxuryRating", "Label_Design_Car_ETS_LuxuryRating_Assisted", false},
    {4, 619, " ", "Image_Design_Car_EST_SafetyRate", "Image_Design_Car_EST_SafetyRate_Assisted",
     "Label_Design_Car_ETS_SafetyRate", "Label_Design_Car_ETS_SafetyRate_Assisted", false},
    {3, 770, "", "Image_Design_Car_EST_DesignReq", "Image_Design_Car_EST_DesignReq_Assisted",
     "Label_Design_Car_EST_DesignReq", "Label_Design_Car_EST_DesignReq_Assisted", true},
    {2, 771, "", "Image_Design_Car_EST_ManuReq", "Image_Design_Car_EST_ManuReq_Assisted",
     "Label_Design_Car_EST_ManuReq", "Label_Design_Car_EST_ManuReq_Assisted", true},
    {1, 673, ":", "Image_Design_Car_EST_PowerRate", "Image_Design_Car_EST_PowerRate_Assisted",
     "Label_Design_Car_ETS_PowerRate", "Label_Design_Car_ETS_PowerRate_Assisted", false},
    {0, 623, "", "Image_Design_Car_EST_QualityRating", "Image_Design_Car_EST_QualityRating_Assisted",
     "Label_Design_Car_ETS_QualityRating", "Label_Design_Car_ETS_QualityRating_Assisted", false},
};

// Must stay in the order of the gold array in showEstimate(): luxury, safety, dependability,
// quality, fuel, performance, power, drivability, cargo. The names end in either "Recommended" or
// "Recommend", so they cannot be derived from the star images.
const char* const kGold[9] = {
    "Image_Design_Car_EST_LuxuryRating_Recommended",      "Image_Design_Car_EST_SafetyRate_Recommended",
    "Image_Design_Car_EST_DependabilityRating_Recommended", "Image_Design_Car_EST_QualityRating_Recommend",
    "Image_Design_Car_EST_FuelRating_Recommend",           "Image_Design_Car_EST_PerformanceRating_Recommend",
    "Image_Design_Car_EST_PowerRate_Recommended",          "Image_Design_Car_EST_DrivabilityRating_Recommended",
    "Image_Design_Car_EST_CargoReq_Recommend"};

// handleVehicleDesignerButton() picks these by index: 0 interior, 1 materials, 2 design focus, 3
// testing.
const char* const kTabs[4] = {"Win_Design_Car_Interior", "Win_Design_Car_Material", "Win_Design_Car_Design",
                              "Win_Design_Car_Testing"};

// Fixed captions of the vehicle windows (size 12, white).
const std::pair<const char*, int> kCaptions[] = {
    {"Button_Design_Design_Car_ADV_OpenALLWindows", 28606},
    {"Label_Start_Auto_Type_SelectorHeader", 914},
    {"Label_Design_Car_Design_Demo_Gender", 28632},
    {"Label_Design_Car_Design_Demo_Income", 28633},
    {"Label_Design_Car_Design_Demo_Age", 28634},
};

const char* const kDesignerButtons[] = {
    "Button_Design_Car_ADV_Format",   "Button_Design_Car_ADV_Interior", "Button_Design_Car_ADV_Materials",
    "Button_Design_Car_ADV_DesignFocus", "Button_Design_Car_ADV_Test", "Button_Design_Car_ADV_Ratings",
    "Button_Design_Car_ADV_Cancel",   "Button_Design_Car_EST_Build",    "Button_Design_Design_Car_ADV_OpenALLWindows",
    "Button_Assisted_Auto_Ratings",   "Button_CancelConfirm_DeleteVehicle", "Button_Designer_ViewRatings"};

// Groups of the assisted summary sliders (indexes into kSliders).
const int kPriceGroup[10] = {16, 17, 18, 19, 20, 21, 6, 7, 8, 9};
// The groups overlap: row 21 is also in the price group, row 1 in the style group, and rows 7 and
// 16 are in both price and style. For a shared slider the target moved last decides.
const int kComplexityGroup[4] = {1, 5, 12, 21};
const int kStyleGroup[6] = {0, 1, 3, 7, 10, 16};

// Formats with one decimal, so a slider at 0.4 reads "40.0" in its summary box once multiplied by
// 100.
std::string oneDecimal(float v) { return formatPattern("{0:.1f}", 0, v); }

}  // namespace

// ---- no design room ----

namespace {

// The body of a studio without a design room: there never is one.
class NoBody : public VehicleBodyScene {
public:
    // Answering false here stops the estimate, the ratings window and the build before they
    // measure anything, so the empty figures below are not rated.
    bool hasBody() override { return false; }
    void openBodyDesign(const std::string&) override {}
    VehicleBodyFigures measure() override { return VehicleBodyFigures(); }
    int saveBody() override { return -1; }
    void destroyBody() override {}
    int passengers() override { return 0; }
};

}  // namespace

// ---- construction and binding ----

VehicleDesigner::VehicleDesigner(StudioServices& services, GameData& data, StudioScreen& screen, gui::Sheet& sheet,
                                 const StudioSnapshot& snapshot, std::unique_ptr<VehicleBodyScene> body)
    : s_(services), gd_(data), screen_(screen), sheet_(sheet), snap_(snapshot), body_(std::move(body)) {
    // After this line body_ is never null, which is why the rest of the class calls it without a
    // test.
    if (!body_) body_ = std::make_unique<NoBody>();
    // An id of -1 means that no part is chosen; the estimate and the build both test for it.
    vehicleChassis.Chassis_ID = vehicleEngine.Engine_ID = vehicleGearbox.Gearbox_ID = -1;
    // The estimate's error band: the wider the less the company knows of bodies.
    const float g = gd_.rndEstimationGap;
    const float skill = snap_.skillBody;
    // With a gap of 0.2 and a skill of 45, h is 0.3 and the width 0.5: the bias lies between
    // -0.025 and 0.025 and the spread is 2.5 points. Above a skill of 75, or with next to no gap,
    // nothing is drawn.
    if (g > 0.01f && skill <= 75) {
        const double h = (75 - skill) / 100.0, width = g + h;
        const double r = gd_.random().nextRealExclusive(1.0);
        // A single draw per designer object, centred on zero and measured in star fractions. It is
        // added to each result's stars, so repeated estimates of one design err the same way
        // instead of flickering.
        vehicleEstimateBias = static_cast<float>((r * width - (h * 0.5 + g * 0.5)) * 0.1);
        // Measured in rating points, unlike the bias, and shown as the range behind each caption.
        vehicleEstimateSpread = static_cast<float>(width * 5);
    }
    // The call returns four factory figures and just the overall value is kept. It is fetched
    // before world() is first used, since world() copies it.
    float efficiency = 0, quality = 0, speed = 0;
    gd_.getPlayerFactoryValuesInCity(hqFactoryOverallValue, efficiency, quality, speed,
                                     std::to_string(gd_.getHQIDFromCompanyID(0)));
    std::int64_t amounts[4] = {0, 0, 0, 0};
    int locks[4] = {0, 0, 0, 0};
    gd_.getResearchTeamAmounts(amounts, locks);
    // Compares the fourth research amount with a base sum scaled by F(1.04); the twelfths cancel
    // out. With an amount of 600000 and a factor of 2 the ratio is 0.25. It is worked out once
    // here and passed on with each build.
    vehicleResearchFundingRatio =
        static_cast<float>((amounts[3] / 12.0) / (world().F(1.04f) * 1200000 / 12.0));
}

VehicleDesigner::~VehicleDesigner() = default;

std::string VehicleDesigner::word(int id) { return s_.getWord(id); }

// The fit must follow the text, because it measures what the label holds at that moment.
void VehicleDesigner::setLabel(const std::string& name, const std::string& text, int size, bool withoutOffset) {
    gui::Widget& label = w(name);
    setText(s_, label, text, size, false, withoutOffset);
    s_.fitTextToWidget(&label);
}

// A text given directly wins over the word id, which lets callers pass id 0 with a message they
// have already formatted. The title is set each time because the same error window serves
// different refusals.
void VehicleDesigner::showError(int textId, const std::string& text, int titleId) {
    gui::Window& win = w<gui::Window>("Win_Design_Error");
    win.setTitleBarText(word(titleId), s_.getFontName(1, 14), gui::ColourValue::White);
    setText(s_, need(win, "Label_Win_Design_Error"), text.empty() ? word(textId) : text);
    s_.fitTextToWidget(&win);
    showWindow(win);
}

// Binds the player's unit settings and the word lookup to the shared conversion, so callers pass
// just the kind, the unit and the value. The second value is used where one label has two
// readings, such as the times to 100 km/h and to 60 mph.
std::string VehicleDesigner::convert(int kind, const std::string& unit, float value, float second) {
    return ::convertUnits(s_.settings().units, [this](int id) { return word(id); }, kind, unit, value, second, false);
}

// Returns a fraction, not a percent; the summary boxes and saved sets multiply or divide by 100.
float VehicleDesigner::sliderValue(const std::string& name) { return w<gui::HScrollBar>(name).getPercentage(); }
void VehicleDesigner::setSlider(const std::string& name, float value) { w<gui::HScrollBar>(name).setPercentage(value); }

// Returns -1 when the combo has no selected item, which callers must handle: the gather falls back
// to default buyers and the saved sets store 0.
int VehicleDesigner::comboIndex(const std::string& name) {
    gui::ListItem* item = w<gui::ComboBox>(name).getSelectedItem();
    return item ? item->getIndex() : -1;
}
void VehicleDesigner::selectCombo(const std::string& name, int index) { w<gui::ComboBox>(name).selectItem(index); }
std::string VehicleDesigner::comboText(const std::string& name) { return w<gui::ComboBox>(name).getText(); }
// Writes the text directly instead of choosing an item. The type and marque combos are read back
// through comboText(), so this is enough to carry a choice from one window to another.
void VehicleDesigner::setComboText(const std::string& name, const std::string& text) {
    w<gui::ComboBox>(name).setText(text, s_.getFontName(1, 12), common::boxTextColour(w(name)));
}

bool VehicleDesigner::customLayout() { return s_.customLayouts().rnd; }

// Callers pass !customLayout() as the second argument where a window should be centred unless the
// player has a layout of their own.
void VehicleDesigner::showDesignWindow(const std::string& name, bool centre) { showWindow(w(name), centre); }

// On a 1920 by 1080 screen, windows of 600 by 400 land at x 205, 810 and then 1415, where 1415 +
// 600 passes the edge; the third therefore goes to 205, 480, which is 75 + 400 + 5. The window
// must already have its final size.
void VehicleDesigner::placeWindowCascaded(gui::Widget& window) {
    // Left to right 5 apart; a new row 5 below the row's tallest window, back to the top
    // when the next row would leave the screen.
    if (cascadeX_ + window.getWidth() > s_.viewportWidth()) {
        cascadeX_ = 205;
        cascadeY_ += cascadeRowHeight_ + 5;
        // The new row starts without a height, so its tallest window is measured among its own
        // windows only.
        cascadeRowHeight_ = 0;
    }
    if (cascadeY_ + window.getHeight() > s_.viewportHeight() - 40) cascadeX_ = 205, cascadeY_ = 75;
    window.setPosition(static_cast<float>(cascadeX_), static_cast<float>(cascadeY_));
    cascadeX_ += static_cast<int>(window.getWidth()) + 5;
    cascadeRowHeight_ = std::max(cascadeRowHeight_, static_cast<int>(window.getHeight()));
}

// Hooks up the vehicle windows' widgets; the handlers capture this object, so it must outlive
// them. Run it once per sheet, since each call adds the handlers again.
void VehicleDesigner::bind() {
    using Handler = std::function<void(const std::string&)>;
    // Handlers receive the name of the widget that fired, so one method can serve many buttons and
    // branch on the name. The callback is copied into the handler because this lambda's arguments
    // are gone when the event comes.
    auto click = [this](const std::string& name, Handler f) {
        w(name).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [f](const gui::EventArgs& a) {
            guiGuarded([&] { f(a.widget->getName()); });
        });
    };
    auto changed = [this](const std::string& name, Handler f) {
        w(name).addKindEventHandler(gui::KIND_EVENT_CHANGED, [f](const gui::EventArgs& a) {
            guiGuarded([&] { f(a.widget->getName()); });
        });
    };
    // Turns a member function into a callback that can be stored, with this object bound to it.
    auto member = [this](void (VehicleDesigner::*f)(const std::string&)) {
        return [this, f](const std::string& n) { (this->*f)(n); };
    };
    for (const auto& [name, id] : kCaptions) setText(s_, w(name), word(id));
    addCarSliderEndLabels(sheet_);
    // The picker's buttons come here after the studio has shown their window.
    click("Button_Design_Auto_DesignPicker_Assisted", member(&VehicleDesigner::applyAssistedVehicleDesign));
    changed("Combo_Design_Start_Auto_Type", member(&VehicleDesigner::onVehicleStartEvent));
    changed("List_Design_Start_Auto_Selectors_Type", member(&VehicleDesigner::onVehicleStartEvent));
    // A second click on the chosen type's picture leaves the choice as it is.
    w<gui::List>("List_Design_Start_Auto_Selectors_Type").setUnselectable(true);
    for (const char* b : {"Button_Design_Start_Auto_Chassis", "Button_Design_Start_Auto_Engine",
                          "Button_Design_Start_Auto_Gearbox"})
        click(b, member(&VehicleDesigner::onVehicleStartEvent));
    for (const char* b : {"Button_Design_Start_Auto_OK", "Button_Car_Design_Format_Chassis_Select",
                          "Button_Car_Design_Format_Engine_Select", "Button_Car_Design_Format_Gearbox_Select"})
        click(b, member(&VehicleDesigner::confirmFormatSelection));
    for (const char* kind : {"Chassis", "Engine", "Gearbox"}) {
        const std::string k = kind;
        click("Button_Car_Design_Format_" + k + "_PageLeft", member(&VehicleDesigner::onFormatPageButton));
        click("Button_Car_Design_Format_" + k + "_PageRight", member(&VehicleDesigner::onFormatPageButton));
        changed("List_Car_Design_Format_" + k, member(&VehicleDesigner::onFormatListSelection));
    }
    changed("List_Car_Design_Format_Car", member(&VehicleDesigner::onFormatListSelection));
    // The same estimate answers each slider and buyer choice. Code that sets many of them at once
    // must therefore raise slidersSetByCode or estimateSuspended first, or the design is rated
    // again for each change.
    auto estimate = [this](const std::string&) { estimateVehicleDesign(); };
    for (const SliderRow& r : kSliders) changed(r.slider, estimate);
    for (const char* c : {kGender, kIncome, kAge}) changed(c, estimate);
    for (const char* b : kDesignerButtons) click(b, member(&VehicleDesigner::handleVehicleDesignerButton));
    click("Button_Design_Car_ADV_DesignBody", member(&VehicleDesigner::handleVehicleDesignerButton));
    click("Button_Assisted_Auto_DesignBody", member(&VehicleDesigner::handleVehicleDesignerButton));
    click("Button_Design_Vehicle_GDC_Build", member(&VehicleDesigner::buildVehicleDesign));
    click("Button_Assisted_Auto_BuildIt", member(&VehicleDesigner::buildVehicleDesign));
    // The type combo, the three target sliders and the picker's button share one method, which
    // tells them apart by widget name.
    changed("Combo_Assisted_Design_Auto_VehicleType", member(&VehicleDesigner::applyAssistedVehicleDesign));
    for (const char* b : {"HScrollBar_Assisted_Auto_Price", "HScrollBar_Assisted_Auto_Complexity",
                          "HScrollBar_Assisted_Auto_Style"})
        changed(b, member(&VehicleDesigner::applyAssistedVehicleDesign));
    for (const char* b : {"Button_Design_Car_SliderSummery", "Button_Design_Car_Sum_Apply", "Button_Design_Car_Sum_Clone",
                          "Button_Car_Design_Format_Car_Select"})
        click(b, member(&VehicleDesigner::handleVehicleSliderSummaryButton));
}

// Run it once per kind and sheet: the items are cleared first, but the change handler is added on
// each call.
void VehicleDesigner::fillFormatSortCombo(int kind) {
    // The position of a word in its list becomes the item's index, so a new sort order belongs in
    // the matching place of the handler too. Kinds are 0 chassis, 1 engine and 2 gearbox.
    static const std::pair<const char*, std::vector<int>> sorts[] = {
        {"Combo_Design_Format_Chassis_Sort", {13941, 132, 2184, 1439, 1440, 1556}},
        {"Combo_Design_Format_Engine_Sort", {13941, 132, 2184, 673, 12562, 873, 1556}},
        {"Combo_Design_Format_Gearbox_Sort", {13941, 132, 2184, 855, 3437, 1556}}};
    if (kind < 0 || kind > 2) return;
    gui::ComboBox& c = w<gui::ComboBox>(sorts[kind].first);
    c.clearItems();
    // The normal font: the longest order names would not fit their boxes in the fixed-width one.
    for (int id : sorts[kind].second)
        c.createTextItem(word(id), s_.getFontName(1, 12), common::boxTextColour(c))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, [](const gui::EventArgs& a) { scrollListByWheel(a); });
    // Item 0 is chosen before the handler is bound: setting the group up reloads no list
    // (one opened from a fit panel keeps its designs in development).
    c.selectItem(0);
    c.addKindEventHandler(gui::KIND_EVENT_CHANGED, [this](const gui::EventArgs& a) {
        guiGuarded([&] { onFormatSortChanged(a.widget->getName()); });
    });
}

// ---- inputs ----

bool VehicleDesigner::gatherVehicleDesignInputs(VehicleDesignInputs& in) {
    // The test sliders are read after the buyer choices, whose default items may be chosen here.
    for (int i = 0; i < 16; ++i) in.*(kSliders[i].field) = sliderValue(kSliders[i].slider);
    // Read together before any default is chosen below, so the test sees the three combos as the
    // player left them.
    const int gender = comboIndex(kGender), income = comboIndex(kIncome), age = comboIndex(kAge);
    if (gender >= 0 && income >= 0 && age >= 0) {
        in.DemoGender = gender;
        in.DemoIncome = income;
        in.DemoAge = age;
    } else {
        // A combo without a choice: the defaults for all three, and the default item in
        // each combo that has none.
        in.DemoGender = 2;
        in.DemoIncome = 4;
        in.DemoAge = 2;
        // The estimate is also these combos' change handler, so a selection here can lead back
        // into this method; the nested call then finds this combo already chosen.
        if (gender < 0) selectCombo(kGender, 2);
        if (income < 0) selectCombo(kIncome, 4);
        if (age < 0) selectCombo(kAge, 2);
    }
    for (int i = 16; i < 22; ++i) in.*(kSliders[i].field) = sliderValue(kSliders[i].slider);
    // The boxes are rewritten from the values just read, which keeps them in step with the sliders
    // on each gather.
    showVehicleInputSummary(in);
    return true;
}

// A slider at 0.375 is written as "37.5". Code that reads the boxes must do so before a gather
// overwrites them.
void VehicleDesigner::showVehicleInputSummary(VehicleDesignInputs in) {
    for (const SliderRow& r : kSliders)
        setBoxText(w(r.summary), oneDecimal(in.*(r.field) * 100), s_.getFontName(1, 12));
}

void VehicleDesigner::resetVehicleDesignInputs() {
    // Rows 0 to 14 here and 16 to 21 below go to 0.4, leaving out the pace, which rests at 0.5. No
    // batch flag is raised in this method, so the change events are not held back by it.
    for (int i = 0; i < 15; ++i) setSlider(kSliders[i].slider, 0.4f);
    setSlider(kSliders[kPaceRow].slider, 0.5f);
    selectCombo(kGender, 2);
    selectCombo(kIncome, 4);
    selectCombo(kAge, 2);
    for (int i = 16; i < 22; ++i) setSlider(kSliders[i].slider, 0.4f);
    // The name typed in the start window carries over to the designer; the sub-name starts empty.
    setBoxText(w("TextBox_Design_Car_CarName"), w<gui::TextBox>("TextBox_Design_Start_Auto_Name").getText(),
               s_.getFontName(1, 12));
    setBoxText(w("TextBox_Design_Car_CarSubName"), std::string(), s_.getFontName(1, 12));
}

// ---- estimate ----

VehicleChassis VehicleDesigner::chassisWithParts(const ChassisRecord& record) {
    // Builds a fresh extended record on each call from the stored chassis and the ratings of its
    // frame, suspensions and drivetrain. The estimate, the ratings window and the build each ask
    // for it, so none of them works from an outdated part.
    VehicleChassis c;
    c.record = record;
    // The suspension text is "front|rear"; one name serves both ends.
    const std::string& text = record.suspension;
    // "Leaf|Coil" gives "Leaf" in front and "Coil" at the rear; "Leaf" alone gives "Leaf" for
    // both, because substr up to npos returns the whole text.
    const auto bar = text.find('|');
    const std::string front = text.substr(0, bar);
    const std::string rear = bar == std::string::npos ? text : text.substr(text.rfind('|') + 1);
    gd_.subComponentsDataForCarDesigner(record.Frame_Type, c.frameSafety, front, c.frontSteering, c.frontBraking, rear,
                                        c.rearSteering, c.rearBraking, record.Drivetrain, c.driveRide, c.susBraking,
                                        static_cast<int>(record.Chassis_ID));
    return c;
}

// Date and economy as the design calculations want them. The date comes from the studio's snapshot
// and the factory value from the constructor, while the rates are asked for anew on each call; the
// build then puts a freshly read year over the snapshot's.
DesignWorld VehicleDesigner::world() {
    DesignWorld d;
    d.year = snap_.currentYear;
    d.month = snap_.currentMonth;
    d.frozen = gd_.fewMoreTurns;
    d.carPriceRate = gd_.getCarPriceRate();
    d.interestRate = gd_.getGlobalInterestRate();
    d.qualityFactor = gd_.qualityVariance;
    d.overallVAL = hqFactoryOverallValue;
    return d;
}

// Copies the skills from the snapshot, so the estimate, the ratings window and the build are given
// the same ones.
DesignSkills VehicleDesigner::skills() {
    DesignSkills k;
    k.SKILL_RND = snap_.skillRnD;
    k.DESIGN_ENGINE = snap_.skillEngine;
    k.DESIGN_CHASSIS = snap_.skillChassis;
    k.DESIGN_TRANSMISSION = snap_.skillTransmission;
    k.DESIGN_BODY = snap_.skillBody;
    k.DESIGN_LUX = snap_.skillLux;
    k.DESIGN_SAFETY = snap_.skillSafety;
    return k;
}

// Bundles what the calculations need to know about changing an existing vehicle. The base figures
// are set back to 0 after a build or a confirmed cancel, so the next design does not inherit them.
VehicleModification VehicleDesigner::modification() {
    VehicleModification m;
    m.baseCarDesignReq = baseCarDesignReq;
    m.baseCarMonthsLeft = baseCarMonthsLeft;
    m.baseCarCompletionTime = baseCarCompletionTime;
    m.chassisChangeShare = chassisChangeShare;
    m.engineChangeShare = engineChangeShare;
    m.gearboxChangeShare = gearboxChangeShare;
    m.subModelMode = subModelMode;
    return m;
}

void VehicleDesigner::estimateVehicleDesign() {
    // The two flags stop different things: estimateSuspended returns before the body is even
    // measured, while slidersSetByCode lets it be measured and then returns before any input is
    // gathered.
    if (estimateSuspended || !body_->hasBody()) return;
    const VehicleBodyFigures figures = body_->measure();
    if (slidersSetByCode) return;
    // The gather comes first: it keeps the summary boxes and the default buyers in step with
    // the sliders even while a part is missing.
    VehicleDesignInputs in;
    gatherVehicleDesignInputs(in);
    // Without all three parts there is nothing to rate yet; the column keeps what it showed.
    if (vehicleChassis.Chassis_ID == -1 || vehicleEngine.Engine_ID == -1 || vehicleGearbox.Gearbox_ID == -1) return;
    // The type is found by the text of the start window's combo. The assisted window writes its
    // own choice into that combo, so this one lookup serves both ways of designing.
    const CarTypeRecord type = gd_.getCarTypeData(comboText("Combo_Design_Start_Auto_Type"));
    VehicleEstimate e = estimateVehicle(in, chassisWithParts(vehicleChassis), vehicleEngine, vehicleGearbox, type,
                                        figures, skills(), world(), gd_.getDifficulty(), modification());
    // The pace slider is offered only where it changes something; elsewhere it sits at 0.5,
    // and its caption, end words and help go with it.
    gui::Widget& pace = w(kSliders[kPaceRow].slider);
    // The companions are searched for without insisting that they exist, and a missing one is
    // skipped; the slider itself goes through w().
    auto paceRow = [this](bool visible) {
        for (const char* n : {"Label_Design_Car_Design_Deadline", "Label_Design_Car_Design_Deadline_ValueLabelLonger",
                              "Label_Design_Car_Design_Deadline_ValueLabelShorter",
                              "Button_Design_Car_Design_Deadline_Help"})
            if (gui::Widget* companion = sheet_.findWidget(n, false)) companion->setVisible(visible);
    };
    // Compared with a small tolerance below, because a scroll bar's fraction need not come back as
    // exactly 0.5.
    const float paceAt = sliderValue(kSliders[kPaceRow].slider);
    if (e.paceOffered && !pace.getVisible()) {
        pace.show();
        paceRow(true);
    } else if (!e.paceOffered && (pace.getVisible() || paceAt < 0.499f || paceAt > 0.501f)) {
        // Hidden before it is moved: the move can run this estimate again through the slider's
        // change handler, and that pass then finds the slider hidden at 0.5 and leaves it alone.
        pace.hide();
        setSlider(kSliders[kPaceRow].slider, 0.5f);
        paceRow(false);
    }
    // Without power the figures are not shown: the column and lastEstimate keep the last design
    // that had some.
    if (!e.hasPower) return;
    lastEstimate = e;
    showEstimate(e, type, in);
}

void VehicleDesigner::showEstimate(const VehicleEstimate& e, const CarTypeRecord& type, const VehicleDesignInputs& in) {
    // Recommended stars: what the type's chosen buyers ask for.
    const VehicleRecommendation g = recommendedRatings(type, in);
    // Listed in the order of kGold, since the loop below pairs the two by index.
    const float gold[9] = {g.Luxury, g.Safety,      g.Dependability, g.Quality, g.Fuel,
                           g.Performance, g.Power, g.Drivability,   g.Cargo};
    for (int i = 0; i < 9; ++i) setRatingGoldStars(sheet_, kGold[i], gold[i]);
    // This label belongs to the ratings window, which the estimate otherwise leaves alone; a
    // vehicle that cannot reach 62 mph leaves its old text in place here.
    if (e.reaches62Mph) setLabel("Label_Car_Rating_BreakingVAL", brakingText(e.braking));

    // The assisted window's one warning: each failing check of speed, torque and smoothness
    // writes it in turn, so the last one stands; a fast enough vehicle hides it first.
    const std::vector<int>& warnings = e.warnings;
    // The gearbox warning is a pattern that takes the dependability and quality lost to too much
    // torque; the other warnings are plain words. The assisted label and the full list both use
    // this.
    auto warningText = [&](int id) {
        return id == kWarnGearboxTorque ? formatPattern(word(id), id, e.torqueLossDependability, e.torqueLossQuality)
                                        : word(id);
    };
    gui::TextUser& assisted = w<gui::TextUser>("Label_Design_Car_EST_Warning_Assisted");
    if (std::find(warnings.begin(), warnings.end(), kWarnTooSlow) == warnings.end()) assisted.hide();
    for (int id : warnings) {
        if (id != kWarnTooSlow && id != kWarnGearboxTorque && id != kWarnRough) continue;
        assisted.setText(warningText(id), s_.getFontName(1, 12), gui::ColourValue(1, 0.7f, 0.7f, 1));
        s_.fitTextToWidget(&assisted);
        assisted.show();
    }

    // The order is that of ResultRow::slot: quality at 0, power at 1, up to overall at 11 and the
    // type rating at 12.
    const int values[13] = {e.Quality, e.Power,       e.ManuReq,     e.DesignReq,     e.Safety,  e.Luxury, e.Performance,
                            e.Fuel,    e.Cargo,       e.Drivability, e.Dependability, e.Overall, e.TypeRating};
    // Checked once for the whole pass. It decides whether the first two rows also set the assisted
    // window's stars; the other rows set both images regardless.
    const bool assistedShown = w("Win_Design_Auto_Assisted").getVisible();
    const float bias = vehicleEstimateBias, spread = vehicleEstimateSpread;
    // Rows of kResults from..to-1: stars, then both labels.
    auto showResults = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const ResultRow& r = kResults[i];
            const int value = values[r.slot];
            // Each result is kept as its stars are set; Overall and the type rating are kept
            // with dependability, after their own display.
            if (i == 2)
                for (int k = 0; k < 2; ++k) vehicleEstimate[kResults[k].slot] = values[kResults[k].slot];
            if (i >= 2) vehicleEstimate[r.slot] = value;
            // A rating of 70 with a bias of 0.02 gives 0.72 of the stars; a requirement of 70
            // gives 0.30 + 0.02 = 0.32.
            const float star = bias + (r.requirement ? 100 - value : value) / 100.0f;
            if (i < 2) {
                setRatingStars(sheet_, r.image, star);
                if (assistedShown) setRatingStars(sheet_, r.imageAssisted, star);
            } else {
                setRatingStarsImage(w<gui::Image>(r.image), star);
                setRatingStarsImage(w<gui::Image>(r.imageAssisted), star);
            }
            // A value of 70 with a spread of 2.5 reads " (67-72)", because both ends are cut to
            // whole numbers; without a spread it reads " (70)". The low end is held at 0.
            const float lo = value - spread, hi = value + spread;
            std::string text = word(r.word) + r.after;
            if (lo != hi)
                text += formatPattern(" ({0}-{1})", 0, std::max(0, static_cast<int>(lo)), static_cast<int>(hi));
            else
                text += formatPattern(" ({0})", 0, static_cast<int>(hi));
            // Both labels are written even while the assisted window is closed, so its captions
            // are already there when it opens.
            setLabel(r.label, text);
            setLabel(r.labelAssisted, text);
        }
    };
    // Overall and the type rating, then dependability to performance.
    showResults(0, 7);

    // Warnings, each followed by an empty line (the estimate's list ends with the old-parts check).
    const int year = gd_.getCurrentYear(true);
    std::string list;
    for (int id : warnings) list += warningText(id) + "\n\n";
    auto& warningLabel = w<gui::TextUser>("Label_Design_Vehicle_WarningOne");
    // A first guess of 18 units for each 20 characters plus 20: a list of 200 characters gets a
    // height of 200. The text is laid out within this height and measured afterwards.
    warningLabel.setHeight(static_cast<float>(list.size()) / 20.0f * 18.0f + 20.0f);
    warningLabel.setText(list, s_.getFontName(1, 12, true), gui::ColourValue(1, 0.7f, 0.7f, 1));
    // The height by the text's length is a guess: short lines wrap into more rows than it counts.
    const float needed =
        warningLabel.getTextLayout().height + (warningLabel.getHeight() - warningLabel.getTextRect().height);
    // The height needed is the laid-out text plus the margin between the label and its text area.
    // The guess is raised where it is too small and never lowered.
    if (needed > warningLabel.getHeight()) warningLabel.setHeight(needed);
    s_.fitTextToWidget(&warningLabel);

    // Luxury to the manufacturing requirement.
    showResults(7, 11);

    // Costs and the finish date.
    const std::string designCost = formatPattern(word(114), 114, addThousandsSeparators(std::to_string(e.designCost)));
    // The pattern of word 114 wraps the amount, which has been grouped in thousands beforehand.
    const std::string unitCost = formatPattern(word(114), 114, addThousandsSeparators(std::to_string(e.unitCost)));
    setLabel("Label_Design_Car_EST_DesigntCostVAL", designCost);
    setLabel("Label_Design_Car_EST_UnitCostVAL", unitCost);
    setLabel("Label_Design_Car_EST_DesigntCostVAL_Assisted", designCost);
    setLabel("Label_Design_Car_EST_UnitCostVAL_Assisted", unitCost);
    // Starting in month 11, a design of 15 months gives 11 + 3 = 14 and one year more; 14 is past
    // December, so it becomes month 2 of the second year after. One correction is enough, since
    // the sum is at most 12 + 11.
    int month = snap_.currentMonth + e.months % 12, finishYear = year + e.months / 12;
    if (month > 12) month -= 12, ++finishYear;
    const std::string months = formatPattern(word(340), 340, e.months);
    const std::string date = std::to_string(month) + "/" + std::to_string(finishYear);
    // Two-digit months and finish month leave out the player's font offset.
    const bool wide = e.months >= 10 && month >= 10;
    setLabel("Label_Design_Car_ETS_FinishDate_VAL", months + "\n" + date, 12, wide);
    setLabel("Label_Design_Car_ETS_FinishDate_VAL_Assisted", months + " " + date, 12, wide);
    // The build window's date is written here too, which is why pressing Build runs the estimate
    // before that window is shown.
    setLabel("Label_Design_Ready_To_Build_CompleteDate", formatPattern(word(12691), 12691, months, date), 18);

    // Power and quality.
    showResults(11, 13);
}

// The distance always arrives in feet. The player's speed unit picks the caption, 60-0 or 100-0,
// and the length conversion picks the unit shown.
std::string VehicleDesigner::brakingText(int feet) {
    return std::string(s_.settings().units.speed == "mph" ? "60-0: " : "100-0: ") +
           convert(10, "ft", static_cast<float>(feet));
}

// ---- windows and tabs ----

void VehicleDesigner::hideVehicleWindows() {
    // window group 4: the vehicle designer's windows
    for (const char* name : {"Panel_Design_Car", "Window_CancelConfirm", "Panel_VehicleAndComponentsDesignLeft",
                             "Panel_VehicleAndComponentsDesignLeft_Vehicle", "Win_Design_Start_Auto",
                             "Win_Design_Car_Interior", "Win_Design_Car_Material", "Win_Design_Car_Design",
                             "Win_Design_Car_Testing", "Win_Design_Car_Ratings", "Win_CarSummery",
                             "Win_BuildComponentMenu", "Win_Design_Auto_Assisted"})
        w(name).hide();
    // The next window placed starts at the top left again. The values repeat those in
    // placeWindowCascaded() and must change with them.
    cascadeX_ = 205, cascadeY_ = 75, cascadeRowHeight_ = 0;
}

// One branch for each button, chosen by widget name. A button that is bound in bind() but has no
// branch here does nothing.
void VehicleDesigner::handleVehicleDesignerButton(const std::string& button) {
    // A second press closes the tab. The group is set up before the tab is shown, and the placing
    // comes last, so a tab that is closed and reopened takes the next place in the cascade, not
    // its old one.
    auto toggleTab = [this](const char* name) {
        gui::Window& tab = w<gui::Window>(name);
        if (tab.getVisible()) {
            tab.hide();
            return;
        }
        screen_.initWindowGroup(11);
        tab.show();
        tab.bringToFront();
        placeWindowCascaded(tab);
    };
    if (button == "Button_Design_Car_ADV_Format") {
        // The format window needs a vehicle type, so the request is refused with a message until
        // one is picked.
        if (w<gui::List>("List_Design_Start_Auto_Selectors_Type").getSelection().empty()) {
            showError(1222);
            return;
        }
        screen_.toggleBodyDesignPanels(button);
        screen_.initWindowGroup(4);
        showDesignWindow("Win_Design_Start_Auto", !customLayout());
        for (const char* b : {"Button_Design_Start_Auto_Chassis", "Button_Design_Start_Auto_Engine",
                              "Button_Design_Start_Auto_Gearbox"})
            w(b).setEnabled(true);
    } else if (button == "Button_Design_Car_ADV_DesignBody" || button == "Button_Assisted_Auto_DesignBody") {
        body_->openBodyDesign(button);
    } else if (button == "Button_Design_Car_ADV_Interior") {
        toggleTab(kTabs[0]);
    } else if (button == "Button_Design_Car_ADV_Materials") {
        toggleTab(kTabs[1]);
    } else if (button == "Button_Design_Car_ADV_DesignFocus") {
        toggleTab(kTabs[2]);
    } else if (button == "Button_Design_Car_ADV_Test") {
        toggleTab(kTabs[3]);
    } else if (button == "Button_Design_Design_Car_ADV_OpenALLWindows") {
        // Each tab is switched on its own: with the interior tab open, this closes it and opens
        // the other three.
        for (const char* tab : kTabs) toggleTab(tab);
    } else if (button == "Button_Design_Car_ADV_Ratings" || button == "Button_Assisted_Auto_Ratings" ||
               button == "Button_Designer_ViewRatings") {
        gui::Window& ratings = w<gui::Window>("Win_Design_Car_Ratings");
        if (ratings.getVisible()) {
            ratings.hide();
        } else if (body_->hasBody()) {
            // Filled when opened. Sliders moved while the window is open do not refill it; closing
            // and opening it does.
            fillVehicleRatingsWindow();
            screen_.initWindowGroup(12);
            showWindow(ratings, !customLayout());
        } else {
            showError(1233);
        }
    } else if (button == "Button_Design_Car_EST_Build") {
        // The modification's own build drives the window itself: only its set-up is needed.
        // The further-trims box starts unticked for it too: left ticked from a menu closed
        // without building, the quick trim's build would reopen the vehicle window inside it.
        screen_.initWindowGroup(14);
        w<gui::CheckBox>("CheckBox_Design_Vehicle_GDC_DesignTrims").setChecked(false);
        // A build run by code stops here, before the estimate and before the menu would appear on
        // the screen.
        if (autoBuildInProgress) return;
        estimateVehicleDesign();
        showDesignWindow("Win_BuildComponentMenu", true);
        // Puts the keyboard in the name box with the cursor behind the last character, so the
        // player can go on typing at once.
        auto& nameBox = w<gui::TextBox>("TextBox_Design_Car_CarName");
        sheet_.setKeyboardListener(&nameBox);
        nameBox.setCursorIndex(nameBox.getText().size());
        // The build window is shared with the three component designers, so their panels are
        // hidden before the vehicle's own is shown.
        for (const char* p : {"Panel_Game_Design_Chassis_BuiltIt", "Panel_Game_Design_Engine_BuiltIt",
                              "Panel_Game_Design_Gearbox_BuiltIt"})
            w(p).hide();
        w("Panel_Game_Design_Vehicle_BuiltIt").show();
        // The vehicle's own name box in the place the components' boxes share; its marque sits lower.
        for (const char* other : {"TextBox_Design_Chassis_ChassisName", "TextBox_Design_Engine_EngineName",
                                  "TextBox_Design_GearBox_GearBoxName", "Button_Design_Chassis_RandomName",
                                  "Button_Design_Engine_RandomName", "Button_Design_GearBox_RandomName",
                                  "Label_Design_Chassis_ChassisName", "Label_Design_Engine_EngineName",
                                  "Label_Design_GearBox_GearBoxName"})
            w(other).hide();
        for (const char* own : {"TextBox_Design_Car_CarName", "Button_Design_Car_RandomName", "Label_Design_Car_CarName"})
            w(own).show();
        setLabel("Label_Design_Ready_To_Build_Component", formatPattern(word(12692), 12692, word(10842)));
        screen_.moveChainOn(16012, 16013);
    } else if (button == "Button_Design_Car_ADV_Cancel") {
        screen_.initWindowGroup(15);
        gui::Window& confirm = w<gui::Window>("Window_CancelConfirm");
        showWindow(confirm);
        // The confirmation window is shared too, so just the vehicle's delete button stays
        // visible. Nothing is thrown away until that button is pressed.
        for (const char* b : {"Button_CancelConfirm_DeleteChassis", "Button_CancelConfirm_DeleteEngine",
                              "Button_CancelConfirm_DeleteGearbox"})
            w(b).hide();
        w("Button_CancelConfirm_DeleteVehicle").show();
    } else if (button == "Button_CancelConfirm_DeleteVehicle") {
        screen_.hideWindowGroup(4);
        screen_.toggleBodyDesignPanels(button);
        // Forgets the vehicle being modified. If the id or its requirement stayed, the next new
        // design would be rated and stored as a change to the old one.
        baseCarCompletionTime = baseCarDesignReq = 0;
        baseCarId = -1;
        w<gui::CheckBox>("CheckBox_ModVehicle_NewGen_Replace").setChecked(false);
        if (baseCarImage > 0) baseCarImage = 0;
        if (body_->hasBody()) body_->destroyBody();
        w("Window_CancelConfirm").hide();
        w("Win_BuildComponentMenu").hide();
        screen_.endVehicleChain();
    }
}

// ---- ratings window ----

void VehicleDesigner::fillVehicleRatingsWindow() {
    // Works the figures out anew at the ratings stage instead of using lastEstimate, because the
    // ratings window needs the aero test and the timed acceleration.
    const VehicleChassis chassis = chassisWithParts(vehicleChassis);
    VehicleDesignInputs in;
    gatherVehicleDesignInputs(in);
    const CarTypeRecord type = gd_.getCarTypeData(comboText("Combo_Design_Start_Auto_Type"));
    // The body is measured before its aero test, whose frontal area and drag are then read.
    VehicleBodyFigures b = body_->measure();
    body_->testAerodynamics();
    const VehicleBodyFigures tested = body_->measure();
    // Just the two aero figures come from the second measurement; length, width, height and the
    // rest stay as they were before the test.
    b.frontalArea = tested.frontalArea, b.dragCoefficient = tested.dragCoefficient;
    vehiclePassengers = body_->passengers();
    const VehicleEstimate e = estimateVehicle(in, chassis, vehicleEngine, vehicleGearbox, type, b, skills(), world(),
                                              gd_.getDifficulty(), modification(), DesignStage::Ratings);
    setLabel("Label_Car_Rating_LengthVAL", convert(5, "in", b.length));
    setLabel("Label_Car_Rating_WidthVAL", convert(5, "in", b.width));
    setLabel("Label_Car_Rating_HeightVAL", convert(5, "in", b.height));
    setLabel("Label_Car_Rating_WeightVAL", convert(4, "kg", static_cast<float>(e.weight)));
    setLabel("Label_Car_Rating_CargoVAL", convert(6, "L", static_cast<float>(e.cargoSpace)));
    setLabel("Label_Car_Rating_PassVAL", formatPattern(word(12501), 12501, vehiclePassengers));
    std::string engine = vehicleEngine.Name + " ";
    // Engines that are not flagged as having a displacement get no size in their description, so
    // no meaningless volume is shown.
    if (vehicleEngine.UsesDisplacement >= 1)
        engine += convert(7, "cc", static_cast<float>(vehicleEngine.size_cc)) + " ";
    engine += vehicleEngine.Layout + " " + vehicleEngine.Cylinders;
    setLabel("Label_Car_Rating_EngineVAL", engine);
    setLabel("Label_Car_Rating_TrannyVAL",
             vehicleGearbox.Name + " " + std::to_string(vehicleGearbox.Gears) + " Speed " + vehicleGearbox.GearboxType);
    // Power is quoted at 0.8 and torque at 0.4 of the engine's maximum speed: for an engine of
    // 5000 RPM the labels read "@4000 RPM" and "@2000 RPM".
    setLabel("Label_Car_Rating_HPVAL", convert(2, "hp", static_cast<float>(vehicleEngine.hp)) + " @" +
                                           std::to_string(static_cast<int>(0.8 * vehicleEngine.rpm)) + " RPM");
    setLabel("Label_Car_Rating_TorqueVAL", convert(3, "ft-lbs", static_cast<float>(vehicleEngine.torque)) + " @" +
                                               std::to_string(static_cast<int>(0.4 * vehicleEngine.rpm)) + " RPM");
    setLabel("Label_Car_Rating_RedLineVAL", std::to_string(vehicleEngine.rpm) + " RPMs");
    setLabel("Label_Car_Rating_FuelVAL", word(12562) + ": " + convert(1, "mpg", e.mpg));
    setLabel("Label_Car_Rating_TopSpeedVAL", convert(8, "km/h", static_cast<float>(e.topSpeedWhole)));
    // A vehicle that never reaches the test speed has neither an acceleration time nor a braking
    // distance, so both labels show word 1234 instead of a number.
    const bool slow = !e.reaches62Mph;
    // The unit service shows the seconds to 60 mph or to 100 km/h, as the player counts.
    setLabel("Label_Car_Rating_AccelVAL",
             slow || !e.accelerationTimed ? word(1234)
                                          : convert(9, "", e.ratingsAcceleration100, e.ratingsAcceleration60));
    setLabel("Label_Car_Rating_BreakingVAL", slow ? word(1234) : brakingText(e.braking));
    setLabel("Label_Car_Rating_TowVAL", convert(4, "kg", static_cast<float>(e.towing)));
    setLabel("Label_Car_Rating_RoadholdVAL", formatPattern("{0:.4f}", 0, e.handling) + "g");
    setLabel("Label_Car_Rating_AerodragVAL", formatPattern("{0:.3f}", 0, b.dragCoefficient));
    s_.fitTextToWidget(&w("Win_Design_Car_Ratings"));
}

// ---- build ----

void VehicleDesigner::buildVehicleDesign(const std::string& button) {
    // The assisted window's names and marque are first copied into the full designer's boxes. From
    // there on one set of widgets is read, whichever button was pressed.
    const bool assisted = button == "Button_Assisted_Auto_BuildIt";
    gui::TextBox& name = w<gui::TextBox>("TextBox_Design_Car_CarName");
    gui::TextBox& subName = w<gui::TextBox>("TextBox_Design_Car_CarSubName");
    if (assisted) {
        setBoxText(name, w<gui::TextBox>("TextBox_Design_Car_CarName_Assisted").getText(), s_.getFontName(1, 12));
        setComboText("Combo_Design_Car_CarMarquee", comboText("Combo_Design_Car_CarMarquee_Assisted"));
        setBoxText(subName, w<gui::TextBox>("TextBox_Design_Car_CarSubName_Assisted").getText(),
                   s_.getFontName(1, 12));
    }
    auto refuse = [this](int title, const std::string& text) {
        showError(0, text, title);
        s_.playSound("Error");
    };
    const std::string marque = comboText("Combo_Design_Car_CarMarquee");
    // A trim keeps the model year of its base vehicle, so its name is compared within that year;
    // another design is compared within the current one.
    const int year = subModelMode ? baseCarModelYear : snap_.currentYear;
    if (gd_.duplicateNameChecker(name.getText(), 0, 0, std::to_string(year), marque, subName.getText())) {
        refuse(1221, formatPattern(word(14863), 14863, word(10842)));
        return;
    }
    if (!body_->hasBody()) {
        refuse(1221, word(1237));
        return;
    }
    // An unpopular fuel asks first; the build goes on while the warning is open (its Yes
    // brings the player back here) and never asks during a refit. Under the player's own
    // layout, as it stands now, the warning opens where the player left it.
    gui::Widget& fuelWarning = w("Window_UnpopularFuelType");
    if (gd_.fuelPopWarning == 0 && vehicleEngine.Engine_ID != -1 &&
        gd_.getFuelPopularity(vehicleEngine.Fueltype) < 0.1 && !fuelWarning.getVisible() &&
        !w("Win_Mod_Refit").getVisible() && !autoBuildInProgress) {
        showWindow(fuelWarning, !customLayout());
        // The warning window has two Yes buttons. The one ending in "_Auto" leads back to the
        // vehicle build, so it is shown and the other is hidden.
        w("Button_UnpopularFuelType_Yes_Auto").show();
        w("Button_UnpopularFuelType_Yes").hide();
        return;
    }
    w("Win_Design_Car_Body_SaveCar").hide();
    if (vehicleChassis.Chassis_ID == -1 || vehicleEngine.Engine_ID == -1 || vehicleGearbox.Gearbox_ID == -1) {
        // Names the first missing part in the order chassis, engine, gearbox, the order in which
        // they are picked.
        refuse(373, word(vehicleChassis.Chassis_ID == -1 ? 12616 : vehicleEngine.Engine_ID == -1 ? 12615 : 12614));
        return;
    }
    // A vehicle is stored under one of the table's types: in a year without types an
    // assisted vehicle gets here with its parts taken by hand and the type combo showing
    // its prompt or nothing.
    const std::string carType = comboText("Combo_Design_Start_Auto_Type");
    const CarTypeRecord type = gd_.getCarTypeData(carType);
    if (type.CarType.empty()) {
        refuse(373, word(1222));
        return;
    }
    // The window closes only after the checks above have passed; a refusal up to here leaves it
    // open with its contents.
    w("Win_BuildComponentMenu").hide();
    // An assisted vehicle is built for the default buyers. They are chosen before the gather below
    // so that the stored inputs carry them.
    if (assisted) {
        selectCombo(kGender, 2);
        selectCombo(kAge, 2);
        selectCombo(kIncome, 4);
    }
    VehicleDesignInputs in;
    gatherVehicleDesignInputs(in);
    // The aero test must come before the measurement, which then already holds its frontal area
    // and drag.
    body_->testAerodynamics();
    const VehicleBodyFigures figures = body_->measure();

    VehicleBuildRequest request;
    request.name = name.getText();
    request.subName = subName.getText();
    request.marque = marque;
    request.carType = carType;
    // The body's rows go in with the vehicle: a body that cannot be stored stops the build.
    request.storeBody = [this] { return body_->saveBody(); };
    request.difficulty = gd_.getDifficulty();
    request.baseCarId = baseCarId;
    request.baseCarModelYear = baseCarModelYear;
    request.subModel = subModelMode;
    request.baseCarImage = baseCarImage;
    gui::CheckBox& replace = w<gui::CheckBox>("CheckBox_ModVehicle_NewGen_Replace");
    request.replaceBase = replace.getChecked();
    request.researchFundingRatio = vehicleResearchFundingRatio;
    const std::string fullName = request.name + " " + request.subName;
    // Captures this function's locals by reference, so it may run only while buildVehicle() below
    // is running. It must not be kept for later.
    request.alsoRecord = [&](std::int64_t) {
        const int month = gd_.getCurrentTurn(true), y = gd_.getCurrentYear(true);
        gd_.insertPlayerAction(1, word(17068),
                               formatPattern(word(17069), 17069, month, y, carType, marque, fullName), "newCar.png");
    };
    DesignWorld d = world();
    // The year is read directly here and replaces the snapshot's, so the stored vehicle and the
    // player's log entry agree on it.
    d.year = gd_.getCurrentYear(true);
    const VehicleBuildResult r = buildVehicle(gd_, request, in, chassisWithParts(vehicleChassis), vehicleEngine,
                                              vehicleGearbox, type, figures, skills(), d, modification());
    // The name was checked at the top, but the build can still report it as taken, and the answer
    // to the player is then the same.
    if (r.outcome == VehicleBuildOutcome::NameTaken) {
        refuse(1221, formatPattern(word(14863), 14863, word(10842)));
        return;
    }
    // The ratings window's times and braking follow the figures just worked out.
    if (!r.figures.reaches62Mph) {
        setLabel("Label_Car_Rating_AccelVAL", word(1234));
        setLabel("Label_Car_Rating_BreakingVAL", word(1234));
    } else {
        setLabel("Label_Car_Rating_BreakingVAL", brakingText(r.figures.braking));
    }
    if (r.outcome != VehicleBuildOutcome::Built) {
        // Nothing was stored: the design stays open so the player loses nothing.
        refuse(1221, word(28641));
        return;
    }
    lastBuiltCarId = r.id;
    lastBuiltReadyMonth = r.readyMonth;
    lastBuiltReadyYear = r.readyYear;
    // Cleared only after the vehicle is stored: after a refusal the flag still holds, and the
    // player can try again with the same trim.
    subModelMode = false;
    if (DesignerPanels* panels = screen_.designerPanels()) panels->refreshBottomPanel();
    hideVehicleWindows();
    if (baseCarImage > 0) baseCarImage = 0;
    // Drops the base vehicle's figures, as a confirmed cancel does, so the next design starts as a
    // new one. The request and the calculation have used them by now.
    baseCarMonthsLeft = baseCarCompletionTime = baseCarDesignReq = 0;
    baseCarId = -1;
    replace.setChecked(false);
    const std::string company = gd_.getCompanyNameByID(0);
    gd_.insertAINews(company, formatPattern(word(2334), 2334, company, carType, marque, fullName,
                                            convert(2, "hp", static_cast<float>(vehicleEngine.hp)),
                                            convert(1, "mpg", r.figures.mpg), r.figures.Overall));
    // The body is destroyed only after it has been stored with the vehicle; the failing paths
    // above return earlier and keep it.
    body_->destroyBody();
    gui::CheckBox& trims = w<gui::CheckBox>("CheckBox_Design_Vehicle_GDC_DesignTrims");
    if (trims.getChecked()) {
        // Both callbacks are optional and are tested before the call. This one gets the new
        // vehicle's id and runs after the old design has been put away, so it may open the
        // designer again.
        if (designFurtherTrims) designFurtherTrims(r.id);
        trims.setChecked(false);
    }
    if (afterBuild) afterBuild();
    s_.playSound("Success");
    setBoxText(subName, std::string(), s_.getFontName(1, 12));
}

void VehicleDesigner::buildDespiteUnpopularFuel() {
    // The assisted window builds through its own button, so its names and default buyers
    // are applied as on the first press.
    if (w("Win_Design_Auto_Assisted").getVisible()) {
        gui::Widget& build = w("Button_Assisted_Auto_BuildIt");
        gui::EventArgs args;
        args.widget = &build;
        args.button = gui::MB_Left;
        build.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
    } else {
        // This name is not the assisted build button's, so the names already in the full
        // designer's boxes are used as they stand.
        buildVehicleDesign("Button_UnpopularFuelType_Yes_Auto");
    }
}

// ---- assisted vehicle ----

void VehicleDesigner::applyAssistedVehicleDesign(const std::string& widget) {
    if (widget == "Button_Design_Auto_DesignPicker_Assisted") {
        // Every opening starts a fresh vehicle: a new name, the targets low, the marque list
        // at the company, and the year's second type, whose choice takes the parts.
        // The shares a part change takes back to those of entering the studio.
        chassisChangeShare = 0.75f;
        // Together with the chassis share above and the fixed 0.15 in showModificationPick(),
        // these add up to 1.00, a completely new vehicle.
        engineChangeShare = gearboxChangeShare = 0.05f;
        modifyChassisPick = false;
        gui::ComboBox& types = w<gui::ComboBox>("Combo_Assisted_Design_Auto_VehicleType");
        types.clearItems();
        gui::TextBox& nameBox = w<gui::TextBox>("TextBox_Design_Car_CarName_Assisted");
        // The random name goes into both name boxes, so a switch to the full designer keeps it.
        setBoxText(nameBox, gd_.generateUniqueRandomName(), s_.getFontName(1, 12, true));
        setBoxText(w("TextBox_Design_Car_CarName"), nameBox.getText(), s_.getFontName(1, 12, true));
        sheet_.setKeyboardListener(&nameBox);
        nameBox.setCursorIndex(nameBox.getText().size());
        for (const std::string& n : gd_.getCarTypes(snap_.currentYear))
            types.createTextItem(n, s_.getFontName(1, 12), common::boxTextColour(types))
                ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, [](const gui::EventArgs& a) { scrollListByWheel(a); });
        setComboScrollButtonSize(&types, 11);
        // The targets move no designer slider until a type is chosen.
        estimateSuspended = summaryByCode_ = true;
        for (const char* b : {"HScrollBar_Assisted_Auto_Complexity", "HScrollBar_Assisted_Auto_Style",
                              "HScrollBar_Assisted_Auto_Price"})
            setSlider(b, 0.15f);
        gui::ComboBox& marques = w<gui::ComboBox>("Combo_Design_Car_CarMarquee_Assisted");
        if (marques.getNumberOfItems() > 0) marques.selectItem(0);
        // Both flags must be down before the type is chosen below: that choice comes back into
        // this method as a change of the type combo and has to run in full, parts and estimate
        // included.
        estimateSuspended = summaryByCode_ = false;
        // The second vehicle type of the year, or its only one: left without a type, the
        // vehicle would be designed and stored with none (through its body designer's cancel
        // or the switch to the full designer, which both take this combo's type).
        if (types.getNumberOfItems() > 0) types.selectItem(types.getNumberOfItems() > 1 ? 1 : 0);
        return;
    }
    // The summary sliders set below only show their groups' means; they move no slider.
    if (summaryByCode_) return;
    // Held until the end of the method, so moving up to 22 sliders costs a single estimate at the
    // last line.
    estimateSuspended = true;
    const float price = sliderValue("HScrollBar_Assisted_Auto_Price");
    const float complexity = sliderValue("HScrollBar_Assisted_Auto_Complexity");
    const float style = sliderValue("HScrollBar_Assisted_Auto_Style");
    if (widget == "HScrollBar_Assisted_Auto_Complexity") {
        // A target gives the same value to each slider of its group and overwrites whatever was
        // set there by hand.
        for (int i : kComplexityGroup) setSlider(kSliders[i].slider, complexity);
    } else if (widget == "HScrollBar_Assisted_Auto_Style") {
        for (int i : kStyleGroup) setSlider(kSliders[i].slider, style);
    } else if (widget == "HScrollBar_Assisted_Auto_Price") {
        for (int i : kPriceGroup) setSlider(kSliders[i].slider, price);
    } else if (widget == "Combo_Assisted_Design_Auto_VehicleType") {
        w("Game_Design_Car_Est_Details_Assisted").hide();
        // A new type is a new vehicle: its body is made again.
        if (body_->hasBody()) body_->destroyBody();
        const std::string typeName = comboText("Combo_Assisted_Design_Auto_VehicleType");
        CarTypeRecord type;
        gd_.generateRandomCarType(typeName, type, false);
        // Marque and type are copied into the full designer's combos, because the estimate and the
        // build read them there.
        setComboText("Combo_Design_Car_CarMarquee", comboText("Combo_Design_Car_CarMarquee_Assisted"));
        setComboText("Combo_Design_Start_Auto_Type", typeName);
        auto around = [this](float r) {
            // Between three quarters of the wish and the wish itself: a wish of 0.8 gives a slider
            // from 0.6 up to just below 0.8, never more than the type asks for.
            return static_cast<float>(r * 0.75 + gd_.random().nextRealExclusive(1.0) * r * 0.25);
        };
        // Sliders from the type's wishes, each with its own draw, in the order of the record.
        const float lux = type.Rating_Luxury, safe = type.Rating_Safety, cargo = type.Rating_Cargo,
                    dep = type.Rating_Dependability;
        // One wish for each of rows 0 to 14 of kSliders: safety at 4 and 12, cargo at 13,
        // dependability at 14, and luxury for the rest.
        const float byRow[15] = {lux, lux, lux, lux, safe, lux, lux, lux, lux, lux, lux, lux, safe, cargo, dep};
        for (int i = 0; i < 15; ++i) setSlider(kSliders[i].slider, around(byRow[i]));
        setSlider(kSliders[kPaceRow].slider, 0.5f);
        selectCombo(kGender, 2);
        selectCombo(kIncome, 4);
        selectCombo(kAge, 2);
        // Rows 16 to 21 in order: buyers, performance, fuel, comfort, utility, reliability.
        const float tests[6] = {dep, type.Rating_Performance, type.Rating_Fuel, lux, cargo, dep};
        for (int i = 0; i < 6; ++i) setSlider(kSliders[16 + i].slider, around(tests[i]));

        // The old parts are dropped first, so a search that fails leaves no part of the previous
        // type behind. The engine search further down also relies on -1 to see that nothing was
        // found.
        vehicleChassis.Chassis_ID = vehicleEngine.Engine_ID = vehicleGearbox.Gearbox_ID = -1;
        if (DesignPicks* picks = screen_.designPicks()) {
            picks->estimateVehicleChassis.Chassis_ID = -1;
            picks->estimateVehicleEngine.Engine_ID = -1;
            picks->estimateVehicleGearbox.Gearbox_ID = -1;
        }
        // No test engine held: the gearbox designer has no torque to check against.
        if (DesignerPanels* designers = screen_.designerPanels()) designers->pickIds[1] = -1;
        std::vector<ChassisRecord> chassis;
        std::vector<EngineRecord> engines;
        std::vector<GearboxRecord> gearboxes;
        gd_.retrieveChassisForCompanies(chassis, 0, type, false);
        gd_.retrieveEnginesForCompanies(engines, type, 0, false);
        gd_.retrieveGearboxesForCompanies(gearboxes, type, 0, false);
        // Also lowers estimateSuspended, which the early return would otherwise leave raised and
        // so block later estimates. The estimate itself is not run, as a part is missing.
        auto fail = [this](int text) {
            showError(text);
            w("Win_Design_Auto_Assisted").hide();
            estimateSuspended = false;
        };
        // Takes the first rated chassis in the order the list arrives, so the choice depends on
        // how the data layer sorts it.
        auto firstChassis =
            std::find_if(chassis.begin(), chassis.end(), [](const ChassisRecord& c) { return c.Overall > 0; });
        if (firstChassis == chassis.end()) return fail(2487);
        vehicleChassis = *firstChassis;
        auto fits = std::find_if(engines.begin(), engines.end(), [&](const EngineRecord& e) {
            return e.overallRating > 0 && e.length <= vehicleChassis.ChassisMaxEngineLength &&
                   e.width <= vehicleChassis.ChassisMaxEngineWidth;
        });
        if (fits != engines.end()) {
            vehicleEngine = *fits;
        } else {
            // No engine fits that chassis: the smallest engine, then the best chassis it fits.
            int maxLength = 10000, maxWidth = 10000;
            // An engine replaces the last pick only if neither side is larger: after 60 by 50, one
            // of 55 by 60 is passed over and one of 50 by 45 is taken. Between equals the later
            // one stays. With no rated engine the id remains -1.
            for (const EngineRecord& e : engines)
                if (e.overallRating > 0 && e.length <= maxLength && e.width <= maxWidth) {
                    vehicleEngine = e;
                    maxLength = e.length;
                    maxWidth = e.width;
                }
            // The first chassis whose bay takes the engine just found; the first pick is then
            // replaced, because its bay was too small for each rated engine.
            auto bay = std::find_if(chassis.begin(), chassis.end(), [&](const ChassisRecord& c) {
                return c.ChassisMaxEngineLength >= maxLength && c.ChassisMaxEngineWidth >= maxWidth;
            });
            if (bay == chassis.end() || vehicleEngine.Engine_ID == -1) return fail(2488);
            vehicleChassis = *bay;
        }
        // The limit must be above the engine's torque: with 200 from the engine, a gearbox rated
        // for exactly 200 does not pass. If none does, the first rated gearbox is taken all the
        // same, and the estimate's torque warning can tell the player.
        auto strong = std::find_if(gearboxes.begin(), gearboxes.end(), [&](const GearboxRecord& g) {
            return g.OverallRating > 0 && g.MaxTorqueInput > vehicleEngine.torque;
        });
        if (strong == gearboxes.end())
            strong = std::find_if(gearboxes.begin(), gearboxes.end(),
                                  [](const GearboxRecord& g) { return g.OverallRating > 0; });
        if (strong == gearboxes.end()) return fail(2489);
        vehicleGearbox = *strong;
        // Each tile shows the part's name over the picture of its main trait: drivetrain for the
        // chassis, layout for the engine, type for the gearbox. The numbers tell the lookup which
        // kind of component to search.
        const std::pair<const char*, std::pair<std::string, std::string>> buttons[] = {
            {"Button_Design_Assisted_Auto_Chassis", {vehicleChassis.Name, buttonPicture(vehicleChassis.Drivetrain, 2)}},
            {"Button_Design_Assisted_Auto_Engine", {vehicleEngine.Name, buttonPicture(vehicleEngine.Layout, 3)}},
            {"Button_Design_Assisted_Auto_Gearbox",
             {vehicleGearbox.Name, buttonPicture(vehicleGearbox.GearboxType, 7)}}};
        for (const auto& [b, shown] : buttons) {
            gui::Button& button = w<gui::Button>(b);
            button.setImage(shown.second);
            button.setVerticalTextAlignment(gui::VerticalTextAlignment::Bottom);
            // A long name shrinks until its lines fit the tile, as on the start window's tiles.
            setTileText(s_, button, shown.first, 14, gui::ColourValue(1, 0.65f, 0, 1));
        }
        // Reads the sliders as they now stand, so the targets show the values just drawn. The
        // count must match the group's length, since the array arrives as a pointer.
        auto mean = [this](const int* group, int n) {
            float sum = 0;
            for (int i = 0; i < n; ++i) sum += sliderValue(kSliders[group[i]].slider);
            return sum / n;
        };
        // Without this flag, setting the complexity target to its mean would come back into this
        // method and flatten the whole group to that mean.
        summaryByCode_ = true;
        w<gui::HScrollBar>("HScrollBar_Assisted_Auto_Complexity").setPercentage(mean(kComplexityGroup, 4));
        w<gui::HScrollBar>("HScrollBar_Assisted_Auto_Style").setPercentage(mean(kStyleGroup, 6));
        w<gui::HScrollBar>("HScrollBar_Assisted_Auto_Price").setPercentage(mean(kPriceGroup, 10));
        summaryByCode_ = false;
    }
    // Must be lowered before the next line, or the estimate would return at once.
    estimateSuspended = false;
    estimateVehicleDesign();
}

// ---- slider summary ----

void VehicleDesigner::handleVehicleSliderSummaryButton(const std::string& button) {
    if (button == "Button_Design_Car_SliderSummery") {
        screen_.initWindowGroup(3);
        showDesignWindow("Win_CarSummery", !customLayout());
    } else if (button == "Button_Design_Car_Sum_Apply") {
        // A box's leading whole number is its percent; the slider holds a value above 100 at its end.
        auto percent = [this](const char* box) {
            // Decimals are dropped: a box reading "37.5" sets the slider to 0.37.
            return static_cast<float>(trading::leadingWholeNumber(w<gui::TextBox>(box).getText())) / 100.0f;
        };
        // In the summary's order, the reliability test last: its change runs the one estimate.
        slidersSetByCode = true;
        // While the flag is up, no gather runs, so the boxes still to be read keep what the player
        // typed. For the last row it is lowered first; that box is read before the slider moves,
        // and the estimate may then rewrite them.
        for (int i = 0; i < 22; ++i) {
            if (i == 21) slidersSetByCode = false;
            setSlider(kSliders[i].slider, percent(kSliders[i].summary));
        }
        s_.playSound("Success");
    } else if (button == "Button_Design_Car_Sum_Clone") {
        openCloneList();
    } else if (button == "Button_Car_Design_Format_Car_Select") {
        std::vector<gui::ListItem*> selected = w<gui::List>("List_Car_Design_Format_Car").getSelection();
        if (selected.empty()) return;
        // Matched through the stored index and not by position in vehicleTrimList, because the
        // list on screen has a heading line above the vehicles.
        const int index = selected.front()->getIndex();
        auto car = std::find_if(vehicleTrimList.begin(), vehicleTrimList.end(),
                                [&](const TrimListItem& t) { return t.index == index; });
        VehicleDesignInputs stored;
        if (car == vehicleTrimList.end() || !gd_.getCarsScrollsForTrim(car->carId, stored)) {
            // An unknown row and a vehicle without stored sliders are treated alike: the sound
            // plays, nothing changes and the chooser stays open for another pick.
            s_.playSound("Error");
            return;
        }
        applyStoredInputs(stored, true);
        s_.playSound("Success");
        w("Win_View_Parts").hide();
    }
}

// Copies a stored vehicle's sliders and buyers into the designer. Without the reliability value,
// the caller has to finish with setReliabilityTest(), because no change made here up to that point
// runs the estimate.
void VehicleDesigner::applyStoredInputs(const VehicleDesignInputs& stored, bool withReliability) {
    // One batch: only the last slider's change runs the estimate.
    slidersSetByCode = true;
    for (int i = 0; i < 21; ++i) setSlider(kSliders[i].slider, stored.*(kSliders[i].field));
    selectCombo(kGender, stored.DemoGender);
    selectCombo(kAge, stored.DemoAge);
    selectCombo(kIncome, stored.DemoIncome);
    slidersSetByCode = false;
    if (withReliability) setReliabilityTest(stored.*(kSliders[21].field));
}

// Kept apart so that callers can do more work between the other sliders and this one, whose change
// starts the estimate.
void VehicleDesigner::setReliabilityTest(float value) { setSlider(kSliders[21].slider, value); }

// Fills the chooser with the vehicles whose sliders can be copied. The text is padded into columns
// by measured width, and vehicleTrimList is kept so that the Select button can find the vehicle
// behind a row.
void VehicleDesigner::openCloneList() {
    gui::List& list = w<gui::List>("List_Car_Design_Format_Car");
    list.clearItems();
    vehicleTrimList.clear();
    screen_.initWindowGroup(12);
    screen_.initWindowGroup(1);
    showPartsChooser(sheet_, "Panel_ViewParts_CarSelect", !customLayout());
    // The parts modification window's order: newest, marque, dearest, best rated, type.
    static const TrimOrder kCloneOrders[5] = {TrimOrder::YearBuiltDesc, TrimOrder::MarqueNewestName,
                                              TrimOrder::UnitCostDesc, TrimOrder::RatingOverallDesc,
                                              TrimOrder::CarTypeAsc};
    gui::ListItem* order = w<gui::ComboBox>("Combo_ModParts_OrderBy").getSelectedItem();
    // With nothing selected the index is -1; that or an index beyond the five known orders falls
    // back to newest first.
    const int orderIndex = order ? order->getIndex() : -1;
    gd_.retreiveTrimLists(vehicleTrimList, true,
                          orderIndex >= 0 && orderIndex < 5 ? kCloneOrders[orderIndex] : TrimOrder::YearBuiltDesc);
    const std::string font = s_.getFontName(2, 12);
    // The headings are the first row, so they count towards the column widths and take item 0 of
    // the list.
    std::vector<std::vector<std::string>> rows = {{word(132), word(131), word(1395), word(840), word(123)}};
    for (const TrimListItem& t : vehicleTrimList)
        rows.push_back({std::to_string(t.yearBuilt) + " " + t.trim + " " + t.name, t.carType,
                        std::to_string(t.carTypeRating), std::to_string(t.overallRating),
                        formatPattern(word(114), 114, std::to_string(t.unitCost))});
    auto width = [&](const std::string& t) { return static_cast<int>(gui::Text::getTextWidth(t, font)); };
    // Column widths are divided by this below, so a font that measures as 0 is counted as 1.
    int glyph = width("A");
    if (glyph == 0) glyph = 1;
    std::vector<int> widest(5, 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) widest[c] = std::max(widest[c], width(row[c]));
    const std::function<float(const std::string&)> measure = [&](const std::string& t) {
        return static_cast<float>(width(t));
    };
    for (const auto& row : rows) {
        // A column whose widest text is 120 wide, with a glyph of 8, gets 120 / 8 + 2 = 17
        // characters; shorter cells are filled up with spaces to that width. A negative padding
        // counts as none.
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
            line += row[c] + std::string(static_cast<std::size_t>(std::max(0, paddingSpaces(row[c], widest[c] / glyph + 2,
                                                                                             measure))),
                                         ' ') +
                    " |  ";
        gui::ListTextItem* item = list.createTextItem(line, font, gui::ColourValue::White);
        item->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, [](const gui::EventArgs& a) { scrollListByWheel(a); });
    }
    fitListScrollBars(&list, 13);
    // Item 0 is the heading line, so item 1 is the first vehicle.
    if (!vehicleTrimList.empty()) list.selectItem(1);
}

// Shows a part just picked in the modification window; kind 0 is the chassis, 1 the engine, 2 the
// gearbox. The parts have to be picked in that order.
void VehicleDesigner::showModificationPick(int kind) {
    const gui::ColourValue lightRed(1, 0.7f, 0.7f, 1);
    auto show = [&](const char* name, const std::string& text, bool red) {
        gui::TextUser& label = w<gui::TextUser>(name);
        label.setText(text, s_.getFontName(1, 12), red ? lightRed : gui::ColourValue::White);
        s_.fitTextToWidget(&label);
    };
    const char* const names[3] = {"Label_ModVehicle_Chassis", "Label_ModVehicle_Engine", "Label_ModVehicle_Gearbox"};
    const char* const buttons[3] = {"Button_ModVehicle_Chassis", "Button_ModVehicle_Engine", "Button_ModVehicle_Gearbox"};
    const char* const amounts[3] = {"Label_ModVehicle_ChassisModAmount", "Label_ModVehicle_EngineModAmount",
                                    "Label_ModVehicle_GearboxModAmount"};
    const std::string picked[3] = {vehicleChassis.Name, vehicleEngine.Name, vehicleGearbox.Name};
    const std::string pictures[3] = {buttonPicture(vehicleChassis.Drivetrain, 2), buttonPicture(vehicleEngine.Layout, 3),
                                     buttonPicture(vehicleGearbox.GearboxType, 7)};
    show(names[kind], picked[kind], false);
    w<gui::Button>(buttons[kind]).setImage(pictures[kind]);
    // A chassis shows how large a share of it changes, for example 75 for a share of 0.75; engine
    // and gearbox show a fixed text.
    show(amounts[kind], kind == 0 ? formatPattern(word(12666), 12666, static_cast<int>(chassisChangeShare * 100))
                                  : word(12665),
         true);
    // A new chassis asks for a new engine and gearbox, a new engine for a new gearbox.
    for (int later = kind + 1; later < 3; ++later) {
        // After a chassis is picked, the engine's button is enabled and the gearbox's disabled;
        // after an engine, the gearbox's is enabled. After a gearbox this loop does not run at
        // all.
        show(names[later], std::string(), false);
        show(amounts[later], std::string(), false);
        w<gui::Button>(buttons[later]).setImage(std::string());
        w<gui::Button>(buttons[later]).setEnabled(later == kind + 1);
    }
    // The shares of the three parts plus a fixed 0.15: with 0.75, 0.05 and 0.05 the total is 1.00
    // and the label gets 100.
    const float total = chassisChangeShare + engineChangeShare + gearboxChangeShare + 0.15f;
    show("Label_ModVehicle_ChangeAmount", formatPattern(word(12664), 12664, static_cast<int>(total * 100)), true);
}

std::string VehicleDesigner::buttonPicture(const std::string& component, int kind) {
    // Just the picture name is used, the description is dropped. A picture "x.png" becomes
    // "button_x.png", so each such picture needs a button version under that name.
    std::string picture, about;
    gd_.getComponentPictureAndAbout(component, picture, about, kind);
    return "button_" + picture;
}

}  // namespace studio

namespace studio {

// ---- saved slider sets ----

std::vector<std::pair<std::string, std::string>> VehicleDesigner::vehiclePresetValues() {
    // Pairs of element name and text for a saved set. The pace is added after the other sliders,
    // out of its row order; applyVehiclePreset() looks values up by name, so the order does not
    // matter for reading.
    std::vector<std::pair<std::string, std::string>> values;
    for (int i = 0; i < 22; ++i) {
        if (i == kPaceRow) continue;
        // The summary box's text is saved and not the slider's own value, so the set holds
        // percents with one decimal such as "40.0".
        values.emplace_back(kPresetElements[i], w<gui::TextUser>(kSliders[i].summary).getText());
    }
    values.emplace_back(kPresetElements[kPaceRow], w<gui::TextUser>(kSliders[kPaceRow].summary).getText());
    // A combo without a choice is saved as item 0, since -1 would be refused when the set is
    // loaded.
    values.emplace_back("DemoGender", std::to_string(std::max(0, comboIndex(kGender))));
    values.emplace_back("DemoAge", std::to_string(std::max(0, comboIndex(kAge))));
    // The income choice is saved under the name "DemoWealth"; loading uses the same name.
    values.emplace_back("DemoWealth", std::to_string(std::max(0, comboIndex(kIncome))));
    return values;
}

void VehicleDesigner::applyVehiclePreset(const std::vector<std::pair<std::string, std::string>>& values) {
    // A hand-edited file may hold anything: the sliders keep their own range, and a buyer
    // choice outside its combo is left as it is.
    auto position = [&](const char* element) {
        // Decimals count here, so "37.5" becomes 0.375. The namespace must be written out: inside
        // the class, the plain name would find the member that reads a scroll bar instead.
        return static_cast<float>(leadingNumber(studio::sliderValue(values, element)) / 100.0);
    };
    auto choose = [&](const char* combo, const char* element) {
        const double index = leadingWholePart(studio::sliderValue(values, element));
        // The comparison is made in double, before the cast, so a huge number from the file is
        // turned away while it still has its real value.
        if (index >= 0 && index < static_cast<double>(w<gui::ComboBox>(combo).getNumberOfItems()))
            selectCombo(combo, static_cast<int>(index));
    };
    slidersSetByCode = true;
    // The rows up to 20 and the buyers are set while the estimate is held back; the last slider
    // follows after the flag is lowered, and its change rates the finished set once.
    for (int i = 0; i < 21; ++i) setSlider(kSliders[i].slider, position(kPresetElements[i]));
    choose(kGender, "DemoGender");
    choose(kAge, "DemoAge");
    choose(kIncome, "DemoWealth");
    slidersSetByCode = false;
    setSlider(kSliders[21].slider, position(kPresetElements[21]));
}

// Links the shared designer panels with this vehicle designer. The callbacks keep a pointer to
// this object and the two click handlers keep a reference to the panels, so both objects must live
// for as long as these can be called.
void VehicleDesigner::bindPresets(DesignerPanels& designers) {
    designers.buildVehicleDespiteFuel = [this] { buildDespiteUnpopularFuel(); };
    designers.vehicleSetValues = [this] { return vehiclePresetValues(); };
    designers.loadVehicleSet = [this](const std::vector<SliderValue>& v) { applyVehiclePreset(v); };
    // Saving and loading run through the panels' shared windows, told by the kind that it concerns
    // a vehicle; they come back here through the callbacks set above.
    w("Button_Design_Car_Sum_SaveDesign").addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                               [&designers](const gui::EventArgs&) {
                                                                   guiGuarded([&] { designers.openSaveWindow(SliderKind::Vehicle); });
                                                               });
    w("Button_Design_Car_Sum_LoadDesign").addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK,
                                                               [&designers](const gui::EventArgs&) {
                                                                   guiGuarded([&] { designers.openLoader(SliderKind::Vehicle); });
                                                               });
}

}  // namespace studio
