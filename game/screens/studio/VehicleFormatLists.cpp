// The vehicle start window, the format lists (pages of the company's chassis, engines
// and gearboxes in fixed-width columns), their choosers and the confirmation that takes
// a chosen part into the vehicle.
#include <algorithm>
#include <cmath>
#include <functional>
#include <list>
#include <map>

#include "app/GuiTextFitting.h"
#include "core/TextFitting.h"
#include "core/Units.h"
#include "core/WordFormat.h"
#include "base/TextConversion.h"
#include "data/core/GameData.h"
#include "data/core/GameServices.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Image.h"
#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/Root.h"
#include "gui/ScrollBar.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/studio/AssistedDesigns.h"
#include "screens/studio/ChoiceLists.h"
#include "screens/studio/DesignerPanels.h"
#include "screens/studio/FixedColumns.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/RatingStars.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/StudioWiring.h"
#include "screens/studio/VehicleDesigner.h"

namespace studio {

namespace {

// The index 0, 1 or 2 is the kind number passed around this code, and the text is a piece of
// widget names such as "List_Car_Design_Format_Engine" or "Panel_ViewParts_EngineSelect". A
// changed spelling or order would break those lookups and the branches that test for kind 0, 1 and
// 2.
const char* const kKinds[3] = {"Chassis", "Engine", "Gearbox"};

// The orderings of the sort combos' items (appended to the list queries' ORDER BY).
const std::vector<std::string> kChassisOrder = {
    "YearBuilt DESC, Name ",          "Name, YearBuilt DESC",
    "Unit_Manu_Cost, YearBuilt DESC, Name", "ChassisMaxEngineLength DESC, YearBuilt DESC, Name",
    "ChassisMaxEngineWidth DESC, YearBuilt DESC, Name", "Creator_ID, YearBuilt DESC, Name"};
// The position in the table is the position in the sort combo, so item 3 orders by hp. The engine
// list has seven orderings where the other two have six, and openEngineSelector checks its index
// against seven for that reason.
const std::vector<std::string> kEngineOrder = {
    "yearbuilt DESC, Name ",          "Name, yearbuilt DESC",          "unitcost, yearbuilt DESC, Name",
    "hp DESC, yearbuilt DESC, Name",  "fuelmilage DESC, yearbuilt DESC, Name", "size_cc DESC, yearbuilt DESC, Name",
    "Creator_ID, yearbuilt DESC, Name"};
// Six entries, matching the upper bound in openGearboxSelector. An added ordering needs that bound
// raised too, or the new combo item falls back to entry 0.
const std::vector<std::string> kGearboxOrder = {
    "YearBuilt DESC, Name ",          "Name, YearBuilt DESC",        "Manu_Cost, YearBuilt DESC, Name",
    "Gears DESC, YearBuilt DESC, Name", "MaxTorqueInput DESC, YearBuilt DESC, Name",
    "Creator_ID, YearBuilt DESC, Name"};

// These buttons share one chooser panel, and one of them is shown per caller. The first entry must
// stay the button that confirms into the vehicle, because onVehicleStartEvent shows the front one
// and hides the others.
const std::vector<std::string> kChassisSelects = {
    "Button_Car_Design_Format_Chassis_Select", "Button_Car_Design_Format_Chassis_Select_Sum",
    "Button_Car_Design_Format_ChassisFit_Select", "Button_Car_Design_Format_EngineTest_ChassisSelect",
    "Button_Car_Design_Format_GearboxTest_ChassisSelect"};
// Same rule as for the chassis: the front entry confirms into the vehicle, and the others serve
// the summary, fit and test callers that openEngineSelector tells apart.
const std::vector<std::string> kEngineSelects = {
    "Button_Car_Design_Format_Engine_Select", "Button_Car_Design_Format_Engine_Select_Sum",
    "Button_Car_Design_Format_EngineFit_Select", "Button_Car_Design_Format_EngineTest_EngineSelect",
    "Button_Car_Design_Format_GearboxTest_EngineSelect"};
// The front entry again confirms into the vehicle. The list is shorter than the other two, as
// openGearboxSelector knows one clone caller and two test callers but no fit caller.
const std::vector<std::string> kGearboxSelects = {
    "Button_Car_Design_Format_Gearbox_Select", "Button_Car_Design_Format_Gearbox_Select_Sum",
    "Button_Car_Design_Format_Gearbox_VehicleTest_Select", "Button_Car_Design_Format_Gearbox_Select_EngineTest"};

// Parallel to the values array in showTypeStars: entry i shows value i. The eight ratings come
// first and the six regions after them, so a name moved here has to move there as well.
const char* const kStarImages[14] = {
    "Image_Start_Auto_TypeRatings_Info_PerformanceRating", "Image_Start_Auto_TypeRatings_Info_DrivabilityRating",
    "Image_Start_Auto_TypeRatings_Info_Luxury_Rating",     "Image_Start_Auto_TypeRatings_Info_SafetyRating",
    "Image_Start_Auto_TypeRatings_Info_FuelRating",        "Image_Start_Auto_TypeRatings_Info_PowerRating",
    "Image_Start_Auto_TypeRatings_Info_CargoRating",       "Image_Start_Auto_TypeRatings_Info_DependabilityRating",
    "Image_Start_Auto_TypeRatings_Info_NARating",          "Image_Start_Auto_TypeRatings_Info_EURating",
    "Image_Start_Auto_TypeRatings_Info_ASRating",          "Image_Start_Auto_TypeRatings_Info_AFRating",
    "Image_Start_Auto_TypeRatings_Info_AURating",          "Image_Start_Auto_TypeRatings_Info_SARating"};
// Whole-number division plus one, so an empty list still has one page. The page label then reads
// page 1 of 1, and the paging buttons keep a valid range to clamp to.
int pageCount(std::size_t size) { return static_cast<int>(size) / VehicleDesigner::kPageRows + 1; }

}  // namespace

// Finds the design with the given id and returns its position counted from 1. That count fits the
// format lists, whose row 0 is the heading. The selectors turn the position into a page and a row,
// so a part chosen earlier is selected again when its chooser reopens.
template <class Rec>
int VehicleDesigner::locate(const std::vector<Rec>& list, std::int64_t id) {
    // -1 marks a part not chosen yet. The first design is then the one to preselect.
    if (id == -1) return 1;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Rec& r = list[i];
        std::int64_t rid;
        // Each record type names its id field differently, so the field is picked at compile time
        // and only the branch for the actual type has to compile. Any type other than the first
        // two is read as a gearbox and needs a Gearbox_ID.
        if constexpr (std::is_same_v<Rec, ChassisRecord>)
            rid = r.Chassis_ID;
        else if constexpr (std::is_same_v<Rec, EngineRecord>)
            rid = r.Engine_ID;
        else
            rid = r.Gearbox_ID;
        if (rid == id) return static_cast<int>(i) + 1;
    }
    // An id that has left the list, or an empty list, also gives 1. Callers that select the row
    // have already returned on an empty list.
    return 1;
}

// ---- start window ----

void VehicleDesigner::prepareStartWindow() {
    // The types on offer depend on the game's current year. The same sequence goes to the combo
    // and the picture list further down, and onVehicleStartEvent relies on this when it uses a
    // list row as a combo index.
    std::list<std::string> types;
    gd_.fillCarTypeList(types, snap_.currentYear);
    w<gui::ComboBox>("Combo_Design_Start_Auto_Type").clearItems();
    // Only its picture is set: the first type's pick hides it again.
    w<gui::Image>("Image_Design_Start_Auto_Component").setImage("DesignVehicleBaseImage.dds");
    // A vehicle change prepared in the modification window does not carry into a new design.
    std::fill(std::begin(screen_.vehicleChange().figures), std::end(screen_.vehicleChange().figures), 0);
    // This general text stands only until a type is picked; onVehicleStartEvent then replaces it
    // with the type's own text in the same label.
    gui::Widget& about = w("Label_Design_Start_Auto_About");
    setText(s_, about, word(2060));
    // Fitted once its panel is back at the top, as a type's own text is.
    w("Panel_Design_Start_Auto_About").setScrollOffset(gui::Point(0, 0));
    s_.fitTextToWidget(&about);
    // The types as pictures, as the other start windows show their parts; the vehicle design
    // button emptied the picture list before the picker opened.
    fillChoiceList(s_, gd_, sheet_, {types.begin(), types.end()}, {{"Combo_Design_Start_Auto_Type"}},
                   "List_Design_Start_Auto_Selectors_Type", -1);
    setLabel("Label_Start_Auto_Type_SelectorHeader", word(914));
    setLabel("Label_Start_Auto_About_SelectorHeader", word(12789));
    // Parts are chosen in a fixed order: a type opens the chassis button, a confirmed chassis
    // opens the engine button, and a confirmed engine opens the gearbox button. All three
    // therefore start locked, without text and behind the lock picture.
    for (const char* b : {"Button_Design_Start_Auto_Chassis", "Button_Design_Start_Auto_Engine",
                          "Button_Design_Start_Auto_Gearbox"}) {
        gui::Button& button = w<gui::Button>(b);
        button.clearText();
        button.setImage("LockedButton.dds");
        button.setEnabled(false);
    }
    // The advice compares chosen parts with a type's wishes, so lines from an earlier design would
    // be wrong here. fillAdviceList writes it anew after each confirmed part.
    w<gui::List>("List_Start_Auto_TypeRatings_Info_RecommendedText").clearItems();
    // The name box starts with a generated name that the player can overwrite, so a design can go
    // ahead without typing one.
    setBoxText(w("TextBox_Design_Start_Auto_Name"), gd_.generateUniqueRandomName(), s_.getFontName(1, 12, true));
    resetVehicleDesignInputs();
    screen_.initWindowGroup(4);
    showWindow(w("Win_Design_Start_Auto"), !customLayout());
    // An empty list selects nothing and the window waits for a type.
    w<gui::List>("List_Design_Start_Auto_Selectors_Type").selectItem(0);
}

// Handles the start window by widget name. The picture list passes its pick on to the type combo,
// the combo resets the parts for the new type, and the three part buttons open their choosers. Any
// other name is ignored.
void VehicleDesigner::onVehicleStartEvent(const std::string& widget) {
    if (widget == "Combo_Design_Start_Auto_Type") {
        const std::string type = comboText(widget);
        std::string picture, about;
        gd_.getCarTypePictureAndAbout(type, picture, about);
        gui::Widget& label = w("Label_Design_Start_Auto_About");
        setText(s_, label, about);
        // Fitted once its panel is back at the top.
        w("Panel_Design_Start_Auto_About").setScrollOffset(gui::Point(0, 0));
        s_.fitTextToWidget(&label);
        // A new type drops all the parts. Only the ids are reset; the other fields keep the values
        // of the last part, so code that asks whether a part is chosen must test the id against
        // -1. locate and the OK button do so.
        vehicleChassis.Chassis_ID = vehicleEngine.Engine_ID = vehicleGearbox.Gearbox_ID = -1;
        // The chassis is the first part to choose, so its button opens as soon as a type is known.
        // The empty picture name takes the lock off it.
        gui::Button& chassis = w<gui::Button>("Button_Design_Start_Auto_Chassis");
        chassis.setEnabled(true);
        chassis.setImage(std::string());
        // The engine depends on the chassis bay, and the gearbox comes after the engine. Both are
        // locked again here, because an earlier type may already have opened them.
        for (const char* b : {"Button_Design_Start_Auto_Engine", "Button_Design_Start_Auto_Gearbox"}) {
            gui::Button& locked = w<gui::Button>(b);
            locked.setEnabled(false);
            locked.clearText();
            locked.setImage("LockedButton.dds");
        }
        setLabel("Button_Design_Start_Auto_Chassis", word(916));
        setLabel("Label_Start_Auto_TypeRatings_Info_Ratings", formatPattern(word(12788), 12788, type));
        return;
    }
    if (widget == "List_Design_Start_Auto_Selectors_Type") {
        std::vector<gui::ListItem*> selected = w<gui::List>(widget).getSelection();
        // A selection event can arrive with nothing selected, and front() on an empty vector is
        // undefined, so this test has to come first.
        if (selected.empty()) return;
        w("Image_Design_Start_Auto_Component").hide();
        // The list row is used directly as the combo index. This holds only while both are filled
        // with the same types in the same order, as prepareStartWindow does. The combo is where
        // fillAdviceList later reads the type.
        selectCombo("Combo_Design_Start_Auto_Type", selected.front()->getIndex());
        const std::string type = comboText("Combo_Design_Start_Auto_Type");
        setLabel("Label_Start_Auto_About_SelectorHeader", formatPattern(word(12997), 12997, type));
        // One record supplies the year shown below and all fourteen star images.
        const CarTypeRecord t = gd_.getCarTypeData(type);
        // The year keeps the label's own font and colour.
        gui::TextUser& year = w<gui::TextUser>("Label_Start_Auto_TypeRatings_Info_YearVAL");
        year.setText(intToString(t.Year));
        s_.fitTextToWidget(&w("Label_Start_Auto_TypeRatings_Info_YearVAL"));
        showTypeStars(t);
        return;
    }
    // -1 stays when the name matches none of the three part buttons.
    // "Button_Design_Start_Auto_Engine" gives 1, the index of "Engine" in kKinds.
    int kind = -1;
    for (int k = 0; k < 3; ++k)
        if (widget == std::string("Button_Design_Start_Auto_") + kKinds[k]) kind = k;
    if (kind < 0) return;
    // The kind's list goes first: the format lists' group is never set up over an earlier chooser's designs.
    if (kind == 0) formatChassisList.clear();
    if (kind == 1) formatEngineList.clear();
    if (kind == 2) formatGearboxList.clear();
    // The Select buttons are set before the chooser opens. The selectors leave them alone for the
    // start window's callers, so a button left over from a fit or test chooser would otherwise
    // still be showing.
    const std::vector<std::string>& selects = kind == 0 ? kChassisSelects : kind == 1 ? kEngineSelects : kGearboxSelects;
    for (const std::string& b : selects) w(b).setVisible(b == selects.front());
    // The selector loads the list, draws the page and selects the row. When it returns false it
    // has already shown an error, and the chooser panel stays closed.
    const bool offered = kind == 0 ? openChassisSelector(widget)
                                   : kind == 1 ? openEngineSelector(widget) : openGearboxSelector(widget);
    if (!offered) return;
    // The chooser's Select buttons, list and sort orders, then the parts window's own words.
    screen_.initWindowGroup(12);
    // Runs after group 12, so the words it sets are the ones that remain where both groups touch
    // the same widget.
    screen_.initWindowGroup(1);
    showPartsChooser(sheet_, std::string("Panel_ViewParts_") + kKinds[kind] + "Select", !customLayout());
}

// Shows the type's wishes and regional popularities as stars. The popularities are stored on a
// scale ten times smaller than the one the stars take, so 0.7 is passed as 7.
void VehicleDesigner::showTypeStars(const CarTypeRecord& t) {
    // The buyers' wishes as stored; the regions' popularities count tenfold.
    const float values[14] = {t.Rating_Performance, t.Rating_Drivability, t.Rating_Luxury, t.Rating_Safety,
                              t.Rating_Fuel,        t.Rating_Power,       t.Rating_Cargo,  t.Rating_Dependability,
                              t.NApop * 10,         t.EUpop * 10,         t.ASpop * 10,    t.AFpop * 10,
                              t.AUpop * 10,         t.SApop * 10};
    // The loop bound, kStarImages and the array above must all keep the same length.
    for (int i = 0; i < 14; ++i) setRatingStars(sheet_, kStarImages[i], values[i]);
}

// ---- format pages ----

void VehicleDesigner::drawFormatPage(int kind) {
    // Draws the current page of one kind's list from the records already in memory; the designs
    // are not queried again. Row 0 becomes the heading and the designs follow from row 1, an
    // offset that the selection, confirmation and selector code all count on.
    const std::string k = kKinds[kind];
    gui::List& list = w<gui::List>("List_Car_Design_Format_" + k);
    list.clearItems();
    const std::string font = s_.getFontName(2, 12);
    std::vector<int> headers;
    // Holds the cells of every design in the list, not just those on the page, because the column
    // widths are measured over all of them.
    std::vector<std::vector<std::string>> rows;
    // Many designs share a company, so each company's name is looked up once per drawing and then
    // taken from this map.
    std::map<int, std::string> creators;
    auto creator = [&](int id) {
        auto it = creators.find(id);
        if (it == creators.end()) it = creators.emplace(id, gd_.getCompanyNameByID(id)).first;
        return it->second;
    };
    auto cost = [&](std::int64_t c) { return formatPattern(word(114), 114, longLongToString(c)); };
    int page = 1, count = 1;
    if (kind == 0) {
        // Word ids of the headings, one for each cell pushed per row, in the same order. The
        // chassis rows have five cells; a column added to the rows needs its heading here too.
        headers = {700, 10915, 132, 12745, 1556};
        for (const ChassisRecord& c : formatChassisList)
            rows.push_back({cost(c.Unit_Manu_Cost), intToString(c.YearBuilt), c.Name,
                            convert(5, "in", static_cast<float>(c.ChassisMaxEngineLength)) + " x " +
                                convert(5, "in", static_cast<float>(c.ChassisMaxEngineWidth)),
                            creator(c.Creator_ID)});
        page = formatChassisPage, count = formatChassisPageCount;
    } else if (kind == 1) {
        // Seven headings for seven cells. The sixth cell joins layout, cylinders and displacement
        // into one text.
        headers = {700, 10915, 132, 673, 2480, 2397, 1556};
        for (const EngineRecord& e : formatEngineList) {
            // A layout equal to word 13056 stands without its cylinder text. Otherwise the two are
            // joined: a layout "V" with cylinders "8" gives "V8 ", and the trailing space parts it
            // from the size that follows.
            std::string layout = e.Layout == word(13056) ? e.Layout + " " : e.Layout + e.Cylinders + " ";
            // An engine that does not use displacement gets word 108 in place of a size, so no
            // meaningless figure in cc is shown.
            layout += e.UsesDisplacement < 1 ? word(108) : convert(7, "cc", static_cast<float>(e.size_cc));
            rows.push_back({cost(e.unitcost), intToString(e.yearbuilt), e.Name,
                            convert(2, "hp", static_cast<float>(e.hp)),
                            convert(1, "mpg", e.fuelmilage), layout, creator(e.Creator_ID)});
        }
        page = formatEnginePage, count = formatEnginePageCount;
    } else {
        // Six headings for six cells; the fifth joins the number of gears and the gearbox type.
        headers = {700, 10915, 132, 3440, 131, 1556};
        for (const GearboxRecord& g : formatGearboxList)
            rows.push_back({cost(g.Manu_Cost), intToString(g.YearBuilt), g.Name,
                            convert(3, "ft-lbs", static_cast<float>(g.MaxTorqueInput)),
                            intToString(g.Gears) + word(2327) + g.GearboxType, creator(g.Creator_ID)});
        page = formatGearboxPage, count = formatGearboxPageCount;
    }
    std::vector<std::string> headerCells;
    for (int id : headers) headerCells.push_back(word(id));
    // Measured over the headings and all rows rather than one page, so the columns stay in the
    // same place while the player turns pages. The measuring uses the same font as the drawing, as
    // another font would break the alignment.
    const std::vector<int> widths = fixedColumnWidths(headerCells, rows, font);
    // The heading goes in first and takes row 0. It passes false where the design rows pass true.
    addFixedColumnLine(list, fixedColumnLine(headerCells, widths, font), font, false);
    s_.pumpWindowMessage();
    // Keeps the rows of the current page by their index in the whole list. If kPageRows were 50,
    // page 1 would show indexes 0 to 49 and page 2 indexes 50 to 99. A last page that is not full
    // simply ends with the list.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<int>(i) >= kPageRows * (page - 1) && static_cast<int>(i) <= kPageRows * page - 1)
            addFixedColumnLine(list, fixedColumnLine(rows[i], widths, font), font, true);
    s_.pumpWindowMessage();
    // The scroll bars are handled after the rows are in, since the long fixed-width lines decide
    // whether a horizontal bar is needed.
    updateListHorizontalScroll(&list);
    setScrollButtonSize(list.getVScrollBar(), 12, 40);
    showListHorizontalScrollIfNeeded(&list);
    // Reads the page and count taken from the kind's own members above, so callers must set both
    // before they draw.
    setLabel("Label_Car_Design_Format_" + k + "_Page", formatPattern(word(13812), 13812, page, count));
}

// These three fix the kind number, so the selectors can draw their own list without passing an
// index.
void VehicleDesigner::fillChassisFormatPage() { drawFormatPage(0); }
void VehicleDesigner::fillEngineFormatPage() { drawFormatPage(1); }
void VehicleDesigner::fillGearboxFormatPage() { drawFormatPage(2); }

// Turns one page and redraws. The name decides both the list and the direction; a button that
// matches none of the six names does nothing.
void VehicleDesigner::onFormatPageButton(const std::string& button) {
    // Pointers, so that the chosen entry changes the member itself. The order follows kKinds, as k
    // indexes both arrays.
    int* pages[3] = {&formatChassisPage, &formatEnginePage, &formatGearboxPage};
    const int counts[3] = {formatChassisPageCount, formatEnginePageCount, formatGearboxPageCount};
    for (int k = 0; k < 3; ++k) {
        const std::string prefix = std::string("Button_Car_Design_Format_") + kKinds[k];
        // The page is held between 1 and the page count: on page 3 of 3 the right button leaves 3,
        // and on page 1 the left button leaves 1. The page is drawn again in either case.
        if (button == prefix + "_PageRight") *pages[k] = std::min(*pages[k] + 1, counts[k]);
        else if (button == prefix + "_PageLeft") *pages[k] = std::max(*pages[k] - 1, 1);
        else continue;
        // Reached only for a matching button, since the last branch above continues with the next
        // kind. The new page number must be stored first, because drawFormatPage reads it from the
        // member.
        drawFormatPage(k);
        return;
    }
}

// Shows the details of the design or vehicle picked in a chooser and keeps that chooser beside
// them. The vehicle list is matched by car id, and the part lists by row and page.
void VehicleDesigner::onFormatListSelection(const std::string& listName) {
    StudioWiring* wiring = screen_.studioWiring();
    PortfolioView* view = wiring ? wiring->portfolio() : nullptr;
    // The wiring or its portfolio view may not be there. With no view there is nowhere to show
    // details, so the selection is left without effect.
    if (!view) return;
    if (listName == "List_Car_Design_Format_Car") {
        const auto selected = w<gui::List>(listName).getSelection();
        if (selected.empty()) return;
        // Row 0 is the heading, so row 1 is the first entry of vehicleTrimList. A row outside the
        // list gives the id -1.
        const int row = selected.front()->getIndex();
        // The heading row stands for no vehicle.
        const int carId = row >= 1 && row <= static_cast<int>(vehicleTrimList.size())
                              ? vehicleTrimList[static_cast<std::size_t>(row - 1)].carId
                              : -1;
        // The flag is raised only around the click below, so the view button's handler finds it
        // set while it runs. It has to be lowered afterwards, or later openings of the view would
        // also find it set.
        view->keepWindowPosition = true;
        w("Button_View_Auto").fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK);
        view->keepWindowPosition = false;
        // Counted from 1, with 0 for not found; the loop stops at the first match. viewCarList is
        // ordered separately from the trim list, so the row number cannot be used. The search
        // comes after the click and sees the list as the click has left it.
        int position = 0;
        for (std::size_t i = 0; i < view->viewCarList.size() && position == 0; ++i)
            if (view->viewCarList[i].Car_ID == carId) position = static_cast<int>(i) + 1;
        view->showEntry(position);
        // The vehicle list stays in view beside the vehicle's page.
        showChooserBesideDetails(sheet_, "Panel_ViewParts_CarSelect");
        return;
    }
    for (int k = 0; k < 3; ++k) {
        if (listName != std::string("List_Car_Design_Format_") + kKinds[k]) continue;
        const auto selected = w<gui::List>(listName).getSelection();
        if (selected.empty()) return;
        const int row = selected.front()->getIndex();
        // Each kind keeps its own page number, and the row alone does not identify a design beyond
        // page 1.
        const int page = k == 0 ? formatChassisPage : k == 1 ? formatEnginePage : formatGearboxPage;
        // The heading row stands for no design; the page shows the design's full row.
        const std::size_t at = static_cast<std::size_t>(row - 1 + kPageRows * (page - 1));
        // The test on row must come first. Row 0 on page 1 gives -1, which becomes a huge unsigned
        // number, but row 0 on page 2 gives the last index of page 1, a valid design that was not
        // picked.
        if (row >= 1 && k == 0 && at < formatChassisList.size()) {
            // The format list's record is used only for its id. The view takes a different item
            // type, which is loaded afresh for the one design picked.
            ChassisListItem item;
            gd_.getAllSelectedChassisInfoByID(static_cast<int>(formatChassisList[at].Chassis_ID), item);
            view->showChassis(item);
        } else if (row >= 1 && k == 1 && at < formatEngineList.size()) {
            EngineListItem item;
            gd_.getAllSelectedEngineInfoByID(static_cast<int>(formatEngineList[at].Engine_ID), item);
            view->showEngine(item);
        } else if (row >= 1 && k == 2 && at < formatGearboxList.size()) {
            GearboxListItem item;
            gd_.getAllSelectedGearInfoByID(static_cast<int>(formatGearboxList[at].Gearbox_ID), item);
            view->showGearbox(item);
        }
        // Runs for the heading row as well: the chooser stays in place even when no design was
        // shown.
        showChooserBesideDetails(sheet_, std::string("Panel_ViewParts_") + kKinds[k] + "Select");
        return;
    }
}

// ---- choosers ----

bool VehicleDesigner::openChassisSelector(const std::string& widget) {
    // Loads, sorts and draws the chassis list for the widget that asked. The widget name decides
    // the query, the Select button, the preselected row and whether an empty list is an error.
    // Returns false only after showing that error, and the caller should then open nothing.
    const int item = comboIndex("Combo_Design_Format_Chassis_Sort");
    // A combo without a selection or with an index past the table falls back to the first
    // ordering, so the lookup stays within the six entries.
    const std::string order = kChassisOrder[item >= 0 && item < 6 ? item : 0];
    // The start and modification windows need a real chassis to go on, so for them an empty list
    // is an error.
    const bool start = widget == "Button_Design_Start_Auto_Chassis" || widget == "Button_ModVehicle_Chassis";
    const bool fitOrTest = widget == "Button_Design_Engine_ChassisFit_SelectChassis" ||
                           widget == "Button_Design_Engine_EstimateVehicle_SelectChassis" ||
                           widget == "Button_Design_Gearbox_EstimateVehicle_SelectChassis" ||
                           widget == "Button_Design_Chassis_Sum_Clone";
    // The vehicle's own chassis buttons set the format lists up before loading, even when
    // the list then comes out empty.
    if (start) screen_.initWindowGroup(12);
    // Emptied before the query, so the test for an empty list below speaks of this query alone.
    formatChassisList.clear();
    gd_.retrieveCarFormatChassisID(formatChassisList, order, !fitOrTest);
    // A sort change is neither of the two cases, so it may end with an empty page and no message.
    if ((start || fitOrTest) && formatChassisList.empty()) {
        showError(0, formatPattern(word(1780), 1780, word(10844)));
        return false;
    }
    // Count and page are set before any drawing. Page 1 is the default, and only the start
    // window's button moves to another page below.
    formatChassisPageCount = pageCount(formatChassisList.size());
    formatChassisPage = 1;
    // Stays empty for the start window, the modification window and a sort change. The Select
    // buttons are then left as they are, so sorting a list keeps the button its opener had shown.
    std::string shown;
    if (widget == "Button_Design_Engine_ChassisFit_SelectChassis") shown = "Button_Car_Design_Format_ChassisFit_Select";
    if (widget == "Button_Design_Engine_EstimateVehicle_SelectChassis")
        shown = "Button_Car_Design_Format_EngineTest_ChassisSelect";
    if (widget == "Button_Design_Gearbox_EstimateVehicle_SelectChassis")
        shown = "Button_Car_Design_Format_GearboxTest_ChassisSelect";
    if (widget == "Button_Design_Chassis_Sum_Clone") shown = "Button_Car_Design_Format_Chassis_Select_Sum";
    if (!shown.empty())
        for (const std::string& b : kChassisSelects) w(b).setVisible(b == shown);
    gui::List& list = w<gui::List>("List_Car_Design_Format_Chassis");
    if (widget == "Button_Design_Start_Auto_Chassis") {
        // Reopening the chooser returns to the chassis already chosen. With an id of -1 this is
        // position 1, the first design on page 1.
        const int p = locate(formatChassisList, vehicleChassis.Chassis_ID);
        // Position to page: if kPageRows were 50, position 50 would give 49 / 50 + 1 = page 1 and
        // position 51 would give 50 / 50 + 1 = page 2. The row selected below is then 50 and 1,
        // already counting the heading as row 0.
        formatChassisPage = (p - 1) / kPageRows + 1;
        fillChassisFormatPage();
        list.selectItem(p - kPageRows * (formatChassisPage - 1));
    } else {
        fillChassisFormatPage();
        // In effect the case of a changed sort order: the first design is selected, which is row 1
        // below the heading.
        if (!start && !fitOrTest && !formatChassisList.empty()) list.selectItem(1);
    }
    return true;
}

// Same course as openChassisSelector, with a size limit added: the query receives the longest and
// widest engine the bay takes. Where that limit comes from depends on the widget that asked.
bool VehicleDesigner::openEngineSelector(const std::string& widget) {
    const int item = comboIndex("Combo_Design_Format_Engine_Sort");
    const std::string order = kEngineOrder[item >= 0 && item < 7 ? item : 0];
    // Both buttons belong to a vehicle with a chassis, so the limit set below from vehicleChassis
    // applies to them unchanged.
    const bool start = widget == "Button_Design_Start_Auto_Engine" || widget == "Button_ModVehicle_Engine";
    const bool fit = widget == "Button_Design_Chassis_EngineFit_SelectEngine";
    const bool test = widget == "Button_Design_Chassis_EstimateVehicle_SelectEngine" ||
                      widget == "Button_Design_Gearbox_EstimateVehicle_SelectEngine";
    const bool clone = widget == "Button_Design_Engine_Sum_Clone";
    // The default limit is the bay of the vehicle's chassis. The following lines replace it for
    // callers that are not filling this vehicle.
    int maxLength = vehicleChassis.ChassisMaxEngineLength, maxWidth = vehicleChassis.ChassisMaxEngineWidth;
    // For a fit or a clone the engine need not suit the vehicle's chassis, so the limit is set
    // high enough to leave size out of the choice.
    if (fit || clone) maxLength = maxWidth = 9999;
    // The test estimates carry a bay of their own, separate from the chassis held for the vehicle.
    if (test) maxLength = estimateBayLength, maxWidth = estimateBayWidth;
    // The sort combo calls without a chassis being certain. Resetting the id to -1 leaves the old
    // bay sizes in the record, so without this line the list could be cut to a chassis no longer
    // chosen.
    if (!start && !fit && !test && !clone && vehicleChassis.Chassis_ID == -1) maxLength = maxWidth = 9999;
    // The Select button that confirms into the caller's slot; the test and clone lists show it
    // even when they come out empty, the fit list only once it holds an engine.
    auto showSelect = [this](const std::string& shown) {
        for (const std::string& b : kEngineSelects) w(b).setVisible(b == shown);
    };
    if (widget == "Button_Design_Chassis_EstimateVehicle_SelectEngine")
        showSelect("Button_Car_Design_Format_EngineTest_EngineSelect");
    if (widget == "Button_Design_Gearbox_EstimateVehicle_SelectEngine")
        showSelect("Button_Car_Design_Format_GearboxTest_EngineSelect");
    if (clone) showSelect("Button_Car_Design_Format_Engine_Select_Sum");
    // The record list is emptied before the query for the same reason as the chassis list: the
    // check that follows must not see rows of an earlier caller.
    formatEngineList.clear();
    gd_.retrieveCarFormatEngineID(formatEngineList, order, maxLength, maxWidth, !(fit || test || clone));
    // The clone list and a sort change may come out empty without a message; the other callers
    // cannot continue without an engine. The fit has its own error text.
    if ((start || fit || test) && formatEngineList.empty()) {
        showError(fit ? 12734 : 1781);
        return false;
    }
    formatEnginePageCount = pageCount(formatEngineList.size());
    formatEnginePage = 1;
    if (fit) showSelect("Button_Car_Design_Format_EngineFit_Select");
    gui::List& list = w<gui::List>("List_Car_Design_Format_Engine");
    if (widget == "Button_Design_Start_Auto_Engine") {
        // Same position, page and row arithmetic as in openChassisSelector, here with the engine
        // already chosen for the vehicle.
        const int p = locate(formatEngineList, vehicleEngine.Engine_ID);
        formatEnginePage = (p - 1) / kPageRows + 1;
        fillEngineFormatPage();
        list.selectItem(p - kPageRows * (formatEnginePage - 1));
    } else {
        fillEngineFormatPage();
        // Left over is the sort combo, which selects the first engine below the heading.
        if (!start && !fit && !test && !clone && !formatEngineList.empty()) list.selectItem(1);
    }
    return true;
}

// The third selector, without a size limit. Torque is not checked here: the list offers gearboxes
// whatever the chosen engine delivers, while the assisted choice in confirmFormatSelection does
// compare the two.
bool VehicleDesigner::openGearboxSelector(const std::string& widget) {
    const int item = comboIndex("Combo_Design_Format_Gearbox_Sort");
    const std::string order = kGearboxOrder[item >= 0 && item < 6 ? item : 0];
    const bool start = widget == "Button_Design_Start_Auto_Gearbox" || widget == "Button_ModVehicle_Gearbox";
    const bool test = widget == "Button_Design_Chassis_EstimateVehicle_SelectGearbox" ||
                      widget == "Button_Design_Engine_EstimateVehicle_SelectGearbox";
    // This name is spelt "GearBox" with a capital B, unlike the format widgets' names. The
    // comparison is case-sensitive, so the spelling has to be kept.
    const bool clone = widget == "Button_Design_GearBox_Sum_Clone";
    auto showSelect = [this](const std::string& shown) {
        for (const std::string& b : kGearboxSelects) w(b).setVisible(b == shown);
    };
    // The clone list shows its Select button even when empty, the test lists once they hold a gearbox.
    if (clone) showSelect("Button_Car_Design_Format_Gearbox_Select_Sum");
    formatGearboxList.clear();
    gd_.retrieveCarFormatGearboxID(formatGearboxList, order, std::string(), !(test || clone));
    // Start, modification and test callers need at least one gearbox; the clone list and a sort
    // change go on with an empty page.
    if ((start || test) && formatGearboxList.empty()) {
        showError(0, formatPattern(word(1780), 1780, word(10846)));
        return false;
    }
    formatGearboxPageCount = pageCount(formatGearboxList.size());
    formatGearboxPage = 1;
    if (widget == "Button_Design_Chassis_EstimateVehicle_SelectGearbox")
        showSelect("Button_Car_Design_Format_Gearbox_VehicleTest_Select");
    if (widget == "Button_Design_Engine_EstimateVehicle_SelectGearbox")
        showSelect("Button_Car_Design_Format_Gearbox_Select_EngineTest");
    if (widget == "Button_Design_Start_Auto_Gearbox") {
        // The list cannot be empty here, as this caller has returned above in that case, so
        // position 1 is a real design when none was chosen before.
        const int p = locate(formatGearboxList, vehicleGearbox.Gearbox_ID);
        formatGearboxPage = (p - 1) / kPageRows + 1;
        fillGearboxFormatPage();
        w<gui::List>("List_Car_Design_Format_Gearbox").selectItem(p - kPageRows * (formatGearboxPage - 1));
    } else {
        // The other callers get the first page drawn without a row being selected.
        fillGearboxFormatPage();
    }
    return true;
}

// Reloads the list in the new order by passing the combo's own name to the selector. That name
// matches no button, so the selector treats it as a plain reload: back to page 1, the Select
// buttons untouched and no error for an empty list. The result is not needed for the same reason.
void VehicleDesigner::onFormatSortChanged(const std::string& combo) {
    if (combo == "Combo_Design_Format_Chassis_Sort") openChassisSelector(combo);
    else if (combo == "Combo_Design_Format_Engine_Sort") openEngineSelector(combo);
    else if (combo == "Combo_Design_Format_Gearbox_Sort") openGearboxSelector(combo);
}

// ---- confirmation ----

void VehicleDesigner::fillAdviceList(bool gearbox, bool engine, bool chassis) {
    // Rebuilds the advice by comparing the chosen parts with the type's wishes. The flags run
    // gearbox, engine, chassis, the reverse of the order of choosing, so a call after the chassis
    // alone is (false, false, true). A flag must be set only for a part that is chosen, as the
    // records may hold old values.
    gui::List& list = w<gui::List>("List_Start_Auto_TypeRatings_Info_RecommendedText");
    list.clearItems();
    const CarTypeRecord t = gd_.getCarTypeData(comboText("Combo_Design_Start_Auto_Type"));
    // One comparison: a part's rating, the type's wish for the same quality, and the word ids to
    // show when the part is clearly above or clearly below it.
    struct Line {
        int rating;
        float wish;
        int above, below;
    };
    std::vector<Line> lines;
    // The gearbox lines come first, then engine and chassis, so the part chosen last stands at the
    // top. Several parts may be compared with the same wish, and each then gives its own line.
    if (gearbox) {
        const GearboxRecord& g = vehicleGearbox;
        lines.insert(lines.end(), {{g.ComfortRating, t.Rating_Luxury, 12749, 12750},
                                   {g.FuelRating, t.Rating_Fuel, 12751, 12752},
                                   {g.PerformanceRating, t.Rating_Performance, 12753, 12754},
                                   {g.PowerRating, t.Rating_Power, 12755, 12756},
                                   {g.ReliabiltyRating, t.Rating_Dependability, 12747, 12748}});
    }
    if (engine) {
        // Smoothness is what the engine adds to the wish for luxury, as comfort is for the gearbox
        // and the chassis.
        const EngineRecord& e = vehicleEngine;
        lines.insert(lines.end(), {{e.engineFuelEco, t.Rating_Fuel, 12757, 12758},
                                   {e.enginePower, t.Rating_Power, 12759, 12760},
                                   {e.engineReliability, t.Rating_Dependability, 12761, 12762},
                                   {e.Rating_Smooth, t.Rating_Luxury, 12763, 12764}});
    }
    if (chassis) {
        // Strength is compared with the wish for safety. In these rows too the word for above
        // comes before the word for below, although its id is the higher one.
        const ChassisRecord& c = vehicleChassis;
        lines.insert(lines.end(), {{c.Overall_Dependabilty, t.Rating_Dependability, 12769, 12765},
                                   {c.Overall_Comfort, t.Rating_Luxury, 12770, 12766},
                                   {c.Overall_Performance, t.Rating_Performance, 12771, 12767},
                                   {c.Overall_Strength, t.Rating_Safety, 12772, 12768}});
    }
    // Scaled with the interface, so the rows keep their proportion to the text at other scales.
    const gui::Size rowSize(150 * s_.guiScale(), 80 * s_.guiScale());
    auto line = [&](int id, const gui::ColourValue& colour) {
        list.createTextItem({gui::TextSegment(s_.getFontName(1, 12, true), colour, word(id))}, rowSize);
    };
    for (const Line& l : lines) {
        // Wishes are fractions and ratings run on a scale of a hundred. A wish of 0.5 becomes 50:
        // a rating of 61 exceeds 60 and gives the green line, 41 gives 49.2 and the pale red one,
        // and 42 gives 50.4 and no line. With a wish of 0, any rating above 0 counts as above.
        const double wish = l.wish * 100.0;
        if (l.rating > wish * 1.2)
            line(l.above, gui::ColourValue::Green);
        else if (l.rating * 1.2 < wish)
            line(l.below, gui::ColourValue(1, 0.7f, 0.7f, 1));
    }
}

// Takes the selected design into the vehicle, or moves on from the start window with OK. Each part
// invalidates those chosen after it: a new chassis drops engine and gearbox, and a new engine
// drops the gearbox. Then the tiles, advice and estimate are brought up to date. Other button
// names do nothing.
void VehicleDesigner::confirmFormatSelection(const std::string& button) {
    const gui::ColourValue orange(1, 0.65f, 0, 1);
    // big: the name in orange at size 14; the start window's tiles also set it at their foot.
    auto showPart = [&](const char* name, const std::string& text, const std::string& picture, bool big,
                        bool foot = true) {
        // Picture and text are always set together, so an empty name with an empty picture clears
        // a tile. Small tiles use white text at size 12.
        gui::Button& b = w<gui::Button>(name);
        b.setImage(picture);
        if (big && foot) b.setVerticalTextAlignment(gui::VerticalTextAlignment::Bottom);
        setTileText(s_, b, text, big ? 14 : 12, big ? orange : gui::ColourValue::White);
    };
    // The selected row of a list as its design's position (the heading row of page 1 is 0,
    // which stands for no design), -1 when nothing is selected.
    auto chosen = [&](int kind, int page) {
        // Counted from 1 over all pages, so the design's index is one less. If kPageRows were 50,
        // row 3 on page 2 would give 53, which is index 52.
        std::vector<gui::ListItem*> sel = w<gui::List>(std::string("List_Car_Design_Format_") + kKinds[kind]).getSelection();
        return sel.empty() ? -1 : sel.front()->getIndex() + kPageRows * (page - 1);
    };
    // Read once at the start. When the assisted window is open, confirming a part also fills in
    // the parts that follow it.
    const bool assisted = w("Win_Design_Auto_Assisted").getVisible();
    if (button == "Button_Car_Design_Format_Chassis_Select") {
        const int p = chosen(0, formatChassisPage);
        // Returns before anything is changed, so pressing Select with no row picked keeps the
        // vehicle as it was.
        if (p < 0) return;
        // The ids are cleared before the position is checked. Position 0 therefore leaves the
        // vehicle without a chassis and the chooser open, while a valid position overwrites the
        // whole record.
        vehicleChassis.Chassis_ID = vehicleEngine.Engine_ID = vehicleGearbox.Gearbox_ID = -1;
        if (p >= 1 && p <= static_cast<int>(formatChassisList.size())) {
            vehicleChassis = formatChassisList[static_cast<std::size_t>(p - 1)];
            w("Win_View_Parts").hide();
        }
        vehicleEngine.Engine_ID = vehicleGearbox.Gearbox_ID = -1;
        // The engine list was loaded for the old chassis's bay, and the gearbox list belongs to
        // the choice after it. Both are loaded again by their own selectors.
        formatEngineList.clear();
        formatGearboxList.clear();
        if (assisted) {
            // The type picked in the assisted window is turned into a record, which the two
            // company queries below take as a criterion.
            CarTypeRecord type;
            gd_.generateRandomCarType(comboText("Combo_Assisted_Design_Auto_VehicleType"), type, false);
            showPart("Button_Design_Assisted_Auto_Chassis", vehicleChassis.Name,
                     buttonPicture(vehicleChassis.Drivetrain, 2), true, false);
            w<gui::Button>("Button_Design_Start_Auto_Chassis").setVerticalTextAlignment(gui::VerticalTextAlignment::Bottom);
            std::vector<EngineRecord> engines;
            std::vector<GearboxRecord> gearboxes;
            gd_.retrieveEnginesForCompanies(engines, type, 0, false);
            gd_.retrieveGearboxesForCompanies(gearboxes, type, 0, false);
            // Takes the first engine that fits in the order the query delivers, not the best one.
            // Length and width may equal the bay's limits exactly.
            auto fit = std::find_if(engines.begin(), engines.end(), [&](const EngineRecord& e) {
                return e.overallRating > 1 && e.length <= vehicleChassis.ChassisMaxEngineLength &&
                       e.width <= vehicleChassis.ChassisMaxEngineWidth;
            });
            // Without a fitting engine the method ends here: the chassis is kept, the engine id is
            // still -1 and the assisted tile is cleared. The steps below for the start window are
            // not reached.
            if (fit == engines.end()) {
                showError(2488);
                showPart("Button_Design_Assisted_Auto_Engine", std::string(), std::string(), false);
                return;
            }
            vehicleEngine = *fit;
            showPart("Button_Design_Assisted_Auto_Engine", vehicleEngine.Name, buttonPicture(vehicleEngine.Layout, 3),
                     false);
            // Remembers whether a fallback gearbox is held, so that a later weak one cannot
            // replace the first.
            bool taken = false;
            for (const GearboxRecord& g : gearboxes) {
                // A strong gearbox rates above 15 and takes more torque than the engine gives;
                // equal torque is not enough. For an engine of 120, a gearbox rated 10 is taken
                // first as a fallback, then one rated 20 that takes 150 replaces it and ends the
                // search.
                const bool strong = g.OverallRating > 15 && g.MaxTorqueInput > vehicleEngine.torque;
                if (strong || (!taken && g.OverallRating > 1)) {
                    vehicleGearbox = g;
                    taken = true;
                    showPart("Button_Design_Assisted_Auto_Gearbox", g.Name, buttonPicture(g.GearboxType, 7), false);
                }
                if (strong) break;
            }
            // Not even a fallback was found. The engine stays chosen, the gearbox id stays -1, and
            // the method ends before the start window is updated.
            if (!taken) {
                showError(2489);
                showPart("Button_Design_Assisted_Auto_Gearbox", std::string(), std::string(), false);
                return;
            }
        }
        // The default share. It is set at each confirmed chassis, so a lower share from an earlier
        // modification does not carry over.
        chassisChangeShare = 0.75f;
        if (modifyChassisPick) {
            if (w("TextBox_ModVehicle_CarSubName").getVisible()) chassisChangeShare = 0.55f;
            // The mark counts for one pick only. It is cleared whether or not the lower share
            // applied, so the next chassis starts from the default again.
            modifyChassisPick = false;
        }
        // The argument follows the order of kKinds: 0 here, 1 for the engine and 2 for the
        // gearbox.
        showModificationPick(0);
        for (const char* b : {"Button_Design_Start_Auto_Engine"}) w(b).setEnabled(true);
        gui::Button& gearbox = w<gui::Button>("Button_Design_Start_Auto_Gearbox");
        // The gearbox was dropped with the old chassis, so its tile goes back behind the lock
        // until an engine is confirmed.
        gearbox.setEnabled(false);
        gearbox.setImage("LockedButton.dds");
        gearbox.clearText();
        w<gui::Button>("Button_Design_Start_Auto_Engine").setImage(std::string());
        showPart("Button_Design_Start_Auto_Chassis", vehicleChassis.Name, buttonPicture(vehicleChassis.Drivetrain, 2),
                 true);
        setLabel("Button_Design_Start_Auto_Engine", word(917));
        setLabel("Label_Assisted_Engine_DesignToSelectedSelection", vehicleChassis.Name);
        // Only the chassis is compared, since the ids of the parts after it were reset above.
        fillAdviceList(false, false, true);
        // The assisted engine designed to this chassis: named, and its size fitted to the bay.
        if (w("Win_Design_Engine_Assisted").getVisible()) {
            setLabel("Label_Assisted_Engine_DesignToSelectedSelection",
                     formatPattern(word(12641), 12641, vehicleChassis.Name));
            // Set again to where it stands: its change fits the design to the new bay.
            gui::HScrollBar& size = w<gui::HScrollBar>("HScrollBar_Assisted_Engine_Size");
            size.setPercentage(size.getPercentage());
        }
        // Comes last, when the vehicle's records and the modification share have their new values.
        estimateVehicleDesign();
    } else if (button == "Button_Car_Design_Format_Engine_Select") {
        const int p = chosen(1, formatEnginePage);
        if (p < 0) return;
        // The chassis stays, as the engine was offered for its bay. Engine and gearbox are cleared
        // before the position is checked, as in the chassis branch.
        vehicleEngine.Engine_ID = vehicleGearbox.Gearbox_ID = -1;
        if (p >= 1 && p <= static_cast<int>(formatEngineList.size())) {
            vehicleEngine = formatEngineList[static_cast<std::size_t>(p - 1)];
            w("Win_View_Parts").hide();
        }
        vehicleGearbox.Gearbox_ID = -1;
        formatGearboxList.clear();
        if (assisted) {
            // The assisted window already has its chassis, so only the gearbox has to be filled in
            // after the new engine.
            CarTypeRecord type;
            gd_.generateRandomCarType(comboText("Combo_Assisted_Design_Auto_VehicleType"), type, false);
            std::vector<GearboxRecord> gearboxes;
            gd_.retrieveGearboxesForCompanies(gearboxes, type, 0, false);
            showPart("Button_Design_Assisted_Auto_Engine", vehicleEngine.Name, buttonPicture(vehicleEngine.Layout, 3),
                     false);
            bool taken = false;
            for (const GearboxRecord& g : gearboxes) {
                const bool strong = g.OverallRating > 15 && g.MaxTorqueInput > vehicleEngine.torque;
                // Same search as after a chassis, except that the fallback must rate above 3 here,
                // where the chassis branch accepts anything above 1. A strong gearbox still
                // replaces the fallback and ends the loop.
                if (strong || (!taken && g.OverallRating > 3)) {
                    vehicleGearbox = g;
                    taken = true;
                    showPart("Button_Design_Assisted_Auto_Gearbox", g.Name, buttonPicture(g.GearboxType, 7), false);
                }
                if (strong) break;
            }
            // With no gearbox found the method ends here. The engine is already stored, and the
            // start window's tiles, advice and estimate are not updated.
            if (!taken) {
                showError(2489);
                showPart("Button_Design_Assisted_Auto_Gearbox", std::string(), std::string(), false);
                return;
            }
        } else if (w("Panel_Design_GearBox").getVisible()) {
            // A gearbox being designed in its panel is estimated again with the new engine in
            // place. The panels may not exist, hence the test on the pointer.
            if (DesignerPanels* designers = screen_.designerPanels()) designers->estimateGearboxDesign();
        }
        engineChangeShare = 0.05f;
        showModificationPick(1);
        gui::Button& gearbox = w<gui::Button>("Button_Design_Start_Auto_Gearbox");
        // The engine was the last condition for the gearbox, so its button now opens and loses the
        // lock picture.
        gearbox.setEnabled(true);
        gearbox.setImage(std::string());
        showPart("Button_Design_Start_Auto_Engine", vehicleEngine.Name, buttonPicture(vehicleEngine.Layout, 3), true);
        setLabel("Button_Design_Start_Auto_Gearbox", word(918));
        setLabel("Label_Assisted_Chassis_DesignToSelectedSelection", vehicleEngine.Name);
        // The gearbox flag stays false, as its record is no longer a chosen part.
        fillAdviceList(false, true, true);
        // The assisted chassis or gearbox designed to this engine.
        if (AssistedDesigns* a = screen_.assistedDesigns()) {
            // At most one of the two is redesigned, and the chassis window goes first if both are
            // open. The button name is passed on so the receiver can tell what started it.
            if (w("Win_Design_Chassis_Assisted").getVisible())
                a->assistedChassisDesign(button);
            else if (w("Win_Design_Gearbox_Assisted").getVisible())
                a->assistedGearboxDesign(button);
        }
        estimateVehicleDesign();
    } else if (button == "Button_Car_Design_Format_Gearbox_Select") {
        // No part depends on the gearbox, so nothing is reset. Position 0 leaves the earlier
        // gearbox in the vehicle and the chooser open, and the lines below then show that one
        // again.
        const int p = chosen(2, formatGearboxPage);
        if (p < 0) return;
        if (p >= 1 && p <= static_cast<int>(formatGearboxList.size())) {
            vehicleGearbox = formatGearboxList[static_cast<std::size_t>(p - 1)];
            w("Win_View_Parts").hide();
        }
        if (assisted)
            showPart("Button_Design_Assisted_Auto_Gearbox", vehicleGearbox.Name,
                     buttonPicture(vehicleGearbox.GearboxType, 7), false);
        gearboxChangeShare = 0.05f;
        showModificationPick(2);
        showPart("Button_Design_Start_Auto_Gearbox", vehicleGearbox.Name, buttonPicture(vehicleGearbox.GearboxType, 7),
                 true);
        // The vehicle has all three kinds of part by now, so the advice covers each of them.
        fillAdviceList(true, true, true);
        estimateVehicleDesign();
    } else if (button == "Button_Design_Start_Auto_OK") {
        // All three ids must be set. This test relies on the resets above writing -1 whenever a
        // part is dropped, as the rest of a dropped record still looks filled.
        if (vehicleChassis.Chassis_ID == -1 || vehicleEngine.Engine_ID == -1 || vehicleGearbox.Gearbox_ID == -1) {
            showError(1783);
            return;
        }
        // The tutorial step is moved before the click further down, because the check after it
        // looks for step 16004.
        screen_.moveChainOn(16003, 16004);
        screen_.toggleBodyDesignPanels(button);
        w("Win_Design_Start_Auto").hide();
        gui::Widget& body = w("Button_Design_Car_ADV_DesignBody");
        // The click is made by code, so the arguments are filled in as for a real left click. A
        // handler that reads the widget or the button then finds both.
        gui::EventArgs args;
        args.widget = &body;
        args.button = gui::MB_Left;
        body.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
        // The chain's page points at the body picker, which the click has just opened.
        if (screen_.tutorialStep() == 16004 && screen_.tutorialChains().vehicleRunning) {
            // Has to follow the click: the picker opens over other windows, and the tutorial page
            // is brought to the front afterwards so that it is not covered. The page is looked up
            // without being required, so a missing one is passed over.
            s_.highlightTutorialStep(16004, &sheet_);
            if (gui::Window* page = sheet_.getWindow("Window_TutorialNormal", false)) page->bringToFront();
        }
    }
}

// ---- the widgets the code looks up ----

void appendVehicleDesignerWidgets(std::vector<StudioWidget>& widgets) {
    // Names of the widgets that the vehicle windows use, beyond those handled in the code above.
    // Lookups go by exact text, so spellings such as "Matieral", "Summery" and "Ulitity" have to
    // stay as the layout has them.
    static const char* const kNames[] = {
        "Button_Design_Car_Sum_SaveDesign",
        "Button_Design_Car_Sum_LoadDesign",
        "Win_View_Parts",
        "Panel_ViewParts_ViewPanel",
        "Panel_ViewParts_ChassisSelect",
        "Label_Car_Design_Format_Chassis_Selector",
        "Label_Design_Format_Chassis_Sort",
        "Combo_Design_Format_Chassis_Sort",
        "List_Car_Design_Format_Chassis",
        "Button_Car_Design_Format_Chassis_PageLeft",
        "Label_Car_Design_Format_Chassis_Page",
        "Button_Car_Design_Format_Chassis_PageRight",
        "Button_Car_Design_Format_Chassis_Select",
        "Button_Car_Design_Format_Chassis_Select_Sum",
        "Button_Car_Design_Format_ChassisFit_Select",
        "Button_Car_Design_Format_EngineTest_ChassisSelect",
        "Button_Car_Design_Format_GearboxTest_ChassisSelect",
        "Panel_ViewParts_EngineSelect",
        "Label_Car_Design_Format_Engine_Selector",
        "Label_Design_Format_Engine_Sort",
        "Combo_Design_Format_Engine_Sort",
        "List_Car_Design_Format_Engine",
        "Button_Car_Design_Format_Engine_PageLeft",
        "Label_Car_Design_Format_Engine_Page",
        "Button_Car_Design_Format_Engine_PageRight",
        "Button_Car_Design_Format_Engine_Select",
        "Button_Car_Design_Format_Engine_Select_Sum",
        "Button_Car_Design_Format_EngineFit_Select",
        "Button_Car_Design_Format_EngineTest_EngineSelect",
        "Button_Car_Design_Format_GearboxTest_EngineSelect",
        "Panel_ViewParts_GearboxSelect",
        "Label_Car_Design_Format_Gearbox_Selector",
        "Label_Design_Format_Gearbox_Sort",
        "Combo_Design_Format_Gearbox_Sort",
        "List_Car_Design_Format_Gearbox",
        "Button_Car_Design_Format_Gearbox_PageLeft",
        "Label_Car_Design_Format_Gearbox_Page",
        "Button_Car_Design_Format_Gearbox_PageRight",
        "Button_Car_Design_Format_Gearbox_Select",
        "Button_Car_Design_Format_Gearbox_Select_Sum",
        "Button_Car_Design_Format_Gearbox_VehicleTest_Select",
        "Button_Car_Design_Format_Gearbox_Select_EngineTest",
        "Panel_ViewParts_CarSelect",
        "List_Car_Design_Format_Car",
        "Button_Car_Design_Format_Car_Select",
        "Win_Design_Start_Auto",
        "Label_Start_Auto_Type_SelectorHeader",
        "List_Design_Start_Auto_Selectors_Type",
        "Combo_Design_Start_Auto_Type",
        "Image_Design_Start_Auto_Component",
        "Label_Start_Auto_About_SelectorHeader",
        "Panel_Design_Start_Auto_About",
        "Label_Design_Start_Auto_About",
        "Label_Start_Auto_TypeRatings_Info_Ratings",
        "Label_Start_Auto_TypeRatings_Info_YearVAL",
        "Label_Start_Auto_TypeRatings_Info_PerformanceRating",
        "Image_Start_Auto_TypeRatings_Info_PerformanceRating",
        "Label_Start_Auto_TypeRatings_Info_DrivabilityRating",
        "Image_Start_Auto_TypeRatings_Info_DrivabilityRating",
        "Label_Start_Auto_TypeRatings_Info_Luxury_Rating",
        "Image_Start_Auto_TypeRatings_Info_Luxury_Rating",
        "Label_Start_Auto_TypeRatings_Info_SafetyRating",
        "Image_Start_Auto_TypeRatings_Info_SafetyRating",
        "Label_Start_Auto_TypeRatings_Info_FuelRating",
        "Image_Start_Auto_TypeRatings_Info_FuelRating",
        "Label_Start_Auto_TypeRatings_Info_PowerRating",
        "Image_Start_Auto_TypeRatings_Info_PowerRating",
        "Label_Start_Auto_TypeRatings_Info_CargoRating",
        "Image_Start_Auto_TypeRatings_Info_CargoRating",
        "Label_Start_Auto_TypeRatings_Info_DependabilityRating",
        "Image_Start_Auto_TypeRatings_Info_DependabilityRating",
        "Label_Start_Auto_TypeRatings_Pop_NA",
        "Image_Start_Auto_TypeRatings_Info_NARating",
        "Label_Start_Auto_TypeRatings_Pop_EU",
        "Image_Start_Auto_TypeRatings_Info_EURating",
        "Label_Start_Auto_TypeRatings_Pop_AS",
        "Image_Start_Auto_TypeRatings_Info_ASRating",
        "Label_Start_Auto_TypeRatings_Pop_AF",
        "Image_Start_Auto_TypeRatings_Info_AFRating",
        "Label_Start_Auto_TypeRatings_Pop_AU",
        "Image_Start_Auto_TypeRatings_Info_AURating",
        "Label_Start_Auto_TypeRatings_Pop_SA",
        "Image_Start_Auto_TypeRatings_Info_SARating",
        "Button_Design_Start_Auto_Chassis",
        "Button_Design_Start_Auto_Engine",
        "Button_Design_Start_Auto_Gearbox",
        "List_Start_Auto_TypeRatings_Info_RecommendedText",
        "Button_Design_Start_Auto_OK",
        "Win_Design_Auto_Assisted",
        "Combo_Design_Car_CarMarquee_Assisted",
        "TextBox_Design_Car_CarSubName_Assisted",
        "Assisted_Design_Auto_VehicleType",
        "Combo_Assisted_Design_Auto_VehicleType",
        "Label_Assisted_Auto_Price",
        "HScrollBar_Assisted_Auto_Price",
        "Label_Assisted_Auto_Complexity",
        "HScrollBar_Assisted_Auto_Complexity",
        "Label_Assisted_Auto_Style",
        "HScrollBar_Assisted_Auto_Style",
        "Button_Design_Assisted_Auto_Chassis",
        "Button_Design_Assisted_Auto_Engine",
        "Button_Design_Assisted_Auto_Gearbox",
        "Label_Design_Car_EST_Warning_Assisted",
        "Game_Design_Car_Est_Details_Assisted",
        "Label_Design_Car_EST_Overall_Assisted",
        "Image_Design_Car_EST_Overall_Assisted",
        "Label_Design_Car_EST_SpecificType_Assisted",
        "Image_Design_Car_EST_SpecificType_Assisted",
        "Label_Design_Car_ETS_DependabilityRating_Assisted",
        "Image_Design_Car_EST_DependabilityRating_Assisted",
        "Label_Design_Car_ETS_DrivabilityRating_Assisted",
        "Image_Design_Car_EST_DrivabilityRating_Assisted",
        "Label_Design_Car_EST_CargoReq_Assisted",
        "Image_Design_Car_EST_CargoReq_Assisted",
        "Label_Design_Car_ETS_FuelRating_Assisted",
        "Image_Design_Car_EST_FuelRating_Assisted",
        "Label_Design_Car_ETS_PerformanceRating_Assisted",
        "Image_Design_Car_EST_PerformanceRating_Assisted",
        "Label_Design_Car_ETS_LuxuryRating_Assisted",
        "Image_Design_Car_EST_LuxuryRating_Assisted",
        "Label_Design_Car_ETS_SafetyRate_Assisted",
        "Image_Design_Car_EST_SafetyRate_Assisted",
        "Label_Design_Car_EST_DesignReq_Assisted",
        "Image_Design_Car_EST_DesignReq_Assisted",
        "Label_Design_Car_EST_ManuReq_Assisted",
        "Image_Design_Car_EST_ManuReq_Assisted",
        "Label_Design_Car_ETS_PowerRate_Assisted",
        "Image_Design_Car_EST_PowerRate_Assisted",
        "Label_Design_Car_ETS_QualityRating_Assisted",
        "Image_Design_Car_EST_QualityRating_Assisted",
        "Label_Design_Car_EST_UnitCostVAL_Assisted",
        "Label_Design_Car_EST_DesigntCostVAL_Assisted",
        "Label_Design_Car_ETS_FinishDate_VAL_Assisted",
        "Button_Assisted_Auto_Ratings",
        "Button_Assisted_Auto_BuildIt",
        "Win_BuildComponentMenu",
        "Panel_Game_Design_Vehicle_BuiltIt",
        "Label_Design_Ready_To_Build_Component",
        "TextBox_Design_Car_CarSubName",
        "Combo_Design_Car_CarMarquee",
        "Label_Design_Ready_To_Build_CompleteDate",
        "CheckBox_Design_Vehicle_GDC_DesignTrims",
        "Label_Design_Vehicle_GDC_DesignTrims",
        "Label_Design_Car_CarSubName",
        "Button_Design_Vehicle_GDC_Build",
        "Panel_Design_Car",
        "Button_Design_Car_ADV_Format",
        "Button_Design_Car_ADV_DesignBody",
        "Button_Design_Car_ADV_Interior",
        "Button_Design_Car_ADV_Materials",
        "Button_Design_Car_ADV_DesignFocus",
        "Button_Design_Car_ADV_Test",
        "Button_Design_Design_Car_ADV_OpenALLWindows",
        "Button_Design_Car_ADV_Ratings",
        "Button_Design_Car_SliderSummery",
        "Button_Design_Car_EST_Build",
        "Button_Design_Car_ADV_Cancel",
        "Panel_VehicleAndComponentsDesignLeft",
        "Panel_VehicleAndComponentsDesignLeft_Vehicle",
        "Label_Design_Car_EST_Overall",
        "Image_Design_Car_EST_Overall",
        "Label_Design_Car_EST_Specific",
        "Image_Design_Car_EST_Specific",
        "Label_Design_Car_ETS_DependabilityRating",
        "Image_Design_Car_EST_DependabilityRating",
        "Image_Design_Car_EST_DependabilityRating_Recommended",
        "Label_Design_Car_ETS_DrivabilityRating",
        "Image_Design_Car_EST_DrivabilityRating",
        "Image_Design_Car_EST_DrivabilityRating_Recommended",
        "Label_Design_Car_EST_CargoReq",
        "Image_Design_Car_EST_CargoReq",
        "Image_Design_Car_EST_CargoReq_Recommend",
        "Label_Design_Car_ETS_FuelRating",
        "Image_Design_Car_EST_FuelRating",
        "Image_Design_Car_EST_FuelRating_Recommend",
        "Label_Design_Car_ETS_PerformanceRating",
        "Image_Design_Car_EST_PerformanceRating",
        "Image_Design_Car_EST_PerformanceRating_Recommend",
        "Label_Design_Car_ETS_LuxuryRating",
        "Image_Design_Car_EST_LuxuryRating",
        "Image_Design_Car_EST_LuxuryRating_Recommended",
        "Label_Design_Car_ETS_SafetyRate",
        "Image_Design_Car_EST_SafetyRate",
        "Image_Design_Car_EST_SafetyRate_Recommended",
        "Label_Design_Car_EST_DesignReq",
        "Image_Design_Car_EST_DesignReq",
        "Label_Design_Car_EST_ManuReq",
        "Image_Design_Car_EST_ManuReq",
        "Label_Design_Car_ETS_PowerRate",
        "Image_Design_Car_EST_PowerRate",
        "Image_Design_Car_EST_PowerRate_Recommended",
        "Label_Design_Car_ETS_QualityRating",
        "Image_Design_Car_EST_QualityRating",
        "Image_Design_Car_EST_QualityRating_Recommend",
        "Label_Design_Car_EST_UnitCostVAL",
        "Label_Design_Car_EST_DesigntCostVAL",
        "Label_Design_Car_ETS_FinishDate_VAL",
        "Label_Design_Vehicle_WarningOne",
        "Win_Design_Car_Interior",
        "Label_Design_Car_Inter_Style",
        "HScrollBar_Design_Car_Inter_Style",
        "Label_Design_Car_Inter_Innovation",
        "HScrollBar_Design_Car_Inter_Innovation",
        "Label_Design_Car_Inter_Lux",
        "HScrollBar_Design_Car_Inter_Lux",
        "Label_Design_Car_Inter_Comf",
        "HScrollBar_Design_Car_Inter_Comf",
        "Label_Design_Car_Inter_Safe",
        "HScrollBar_Design_Car_Inter_Safe",
        "Label_Design_Car_Inter_Tech",
        "HScrollBar_Design_Car_Inter_Tech",
        "Win_Design_Car_Material",
        "Label_Design_Car_Materials_MatQual",
        "HScrollBar_Design_Car_Materials_MatQual",
        "Label_Design_Car_Matieral_InterQual",
        "HScrollBar_Design_Car_Matieral_InterQual",
        "Label_Design_Car_Matieral_PaintQual",
        "HScrollBar_Design_Car_Matieral_PaintQual",
        "Label_Design_Car_Matieral_ManuTech",
        "HScrollBar_Design_Car_Matieral_ManuTech",
        "Win_Design_Car_Design",
        "Label_Design_Car_Design_Style",
        "HScrollBar_Design_Car_Design_Style",
        "Label_Design_Car_Design_Lux",
        "HScrollBar_Design_Car_Design_Lux",
        "Label_Design_Car_Design_Safety",
        "HScrollBar_Design_Car_Design_Safety",
        "Label_Design_Car_Design_Cargo",
        "HScrollBar_Design_Car_Design_Cargo",
        "Label_Design_Car_Design_Dependability",
        "HScrollBar_Design_Car_Design_Dependability",
        "Label_Design_Car_Design_Deadline",
        "HScrollBar_Design_Car_Design_Deadline",
        "Label_Design_Car_Design_Demo_Gender",
        "Combo_Design_Car_Design_Demo_Gender",
        "List_Demo_Design_Gender_Male",
        "List_Demo_Design_Gender_Female",
        "List_Demo_Design_Gender_Neutral",
        "Label_Design_Car_Design_Demo_Income",
        "Combo_Design_Car_Design_Demo_Income",
        "List_Demo_Design_Income_LowLow",
        "List_Demo_Design_Income_Low",
        "List_Demo_Design_Income_LowMed",
        "List_Demo_Design_Income_Middle",
        "List_Demo_Design_Income_UpperMiddle",
        "List_Demo_Design_Income_Upper",
        "List_Demo_Design_Income_Wealth",
        "List_Demo_Design_Income_UltraWealthy",
        "Label_Design_Car_Design_Demo_Age",
        "Combo_Design_Car_Design_Demo_Age",
        "List_Demo_Design_Age_Les25",
        "List_Demo_Design_Age_25_35",
        "List_Demo_Design_Age_35_55",
        "List_Demo_Design_Age_55older",
        "Win_Design_Car_Testing",
        "Label_Design_Car_Test_Demo",
        "HScrollBar_Design_Car_Test_Demo",
        "Label_Design_Car_Test_Performance",
        "HScrollBar_Design_Car_Test_Performance",
        "Label_Design_Car_Test_FuelEcon",
        "HScrollBar_Design_Car_Test_FuelEcon",
        "Label_Design_Car_Test_Comfort",
        "HScrollBar_Design_Car_Test_Comfort",
        "Label_Design_Car_Test_Ulitity",
        "HScrollBar_Design_Car_Test_Ulitity",
        "Label_Design_Car_Test_Reliablity",
        "HScrollBar_Design_Car_Test_Reliablity",
        "Win_CarSummery",
        "Label_Design_Car_Inter_Style_Sum",
        "TextBox_Design_Car_Inter_Style_Sum",
        "Label_Design_Car_Inter_Innovation_Sum",
        "TextBox_Design_Car_Inter_Innovation_Sum",
        "Label_Design_Car_Inter_Lux_Sum",
        "TextBox_Design_Car_Inter_Lux_Sum",
        "Label_Design_Car_Inter_Comf_Sum",
        "TextBox_Design_Car_Inter_Comf_Sum",
        "Label_Design_Car_Inter_Safe_Sum",
        "TextBox_Design_Car_Inter_Safe_Sum",
        "Label_Design_Car_Inter_Tech_Sum",
        "TextBox_Design_Car_Inter_Tech_Sum",
        "Label_Design_Car_Materials_MatQual_Sum",
        "TextBox_Design_Car_Materials_MatQual_Sum",
        "Label_Design_Car_Matieral_InterQual_Sum",
        "TextBox_Design_Car_Matieral_InterQual_Sum",
        "Label_Design_Car_Matieral_PaintQual_Sum",
        "TextBox_Design_Car_Matieral_PaintQual_Sum",
        "Label_Design_Car_Matieral_ManuTech_Sum",
        "TextBox_Design_Car_Matieral_ManuTech_Sum",
        "Label_Design_Car_Design_Style_Sum",
        "TextBox_Design_Car_Design_Style_Sum",
        "Label_Design_Car_Design_Lux_Sum",
        "TextBox_Design_Car_Design_Lux_Sum",
        "Label_Design_Car_Design_Safety_Sum",
        "TextBox_Design_Car_Design_Safety_Sum",
        "Label_Design_Car_Design_Cargo_Sum",
        "TextBox_Design_Car_Design_Cargo_Sum",
        "Label_Design_Car_Design_Dependability_Sum",
        "TextBox_Design_Car_Design_Dependability_Sum",
        "Label_Design_Car_Test_Pace_Sum",
        "TextBox_Design_Car_Test_Pace_Sum",
        "Label_Design_Car_Test_Demo_Sum",
        "TextBox_Design_Car_Test_Demo_Sum",
        "Label_Design_Car_Test_Performance_Sum",
        "TextBox_Design_Car_Test_Performance_Sum",
        "Label_Design_Car_Test_FuelEcon_Sum",
        "TextBox_Design_Car_Test_FuelEcon_Sum",
        "Label_Design_Car_Test_Comfort_Sum",
        "TextBox_Design_Car_Test_Comfort_Sum",
        "Label_Design_Car_Test_Ulitity_Sum",
        "TextBox_Design_Car_Test_Ulitity_Sum",
        "Label_Design_Car_Test_Reliablity_Sum",
        "TextBox_Design_Car_Test_Reliablity_Sum",
        "Button_Design_Car_Sum_Apply",
        "Button_Design_Car_Sum_Clone",
        "Win_Design_Car_Ratings",
        "Label_Car_Rating_Dimension",
        "Label_Car_Rating_Specs",
        "Label_Car_Rating_Length",
        "Label_Car_Rating_LengthVAL",
        "Label_Car_Rating_Width",
        "Label_Car_Rating_WidthVAL",
        "Label_Car_Rating_Height",
        "Label_Car_Rating_HeightVAL",
        "Label_Car_Rating_Weight",
        "Label_Car_Rating_WeightVAL",
        "Label_Car_Rating_Cargo",
        "Label_Car_Rating_CargoVAL",
        "Label_Car_Rating_Pass",
        "Label_Car_Rating_PassVAL",
        "Label_Car_Rating_Engine",
        "Label_Car_Rating_EngineVAL",
        "Label_Car_Rating_Tranny",
        "Label_Car_Rating_TrannyVAL",
        "Label_Car_Rating_HP",
        "Label_Car_Rating_HPVAL",
        "Label_Car_Rating_Torque",
        "Label_Car_Rating_TorqueVAL",
        "Label_Car_Rating_RedLine",
        "Label_Car_Rating_RedLineVAL",
        "Label_Car_Rating_Fuel",
        "Label_Car_Rating_FuelVAL",
        "Label_Car_Rating_TopSpeed",
        "Label_Car_Rating_TopSpeedVAL",
        "Label_Car_Rating_Accel",
        "Label_Car_Rating_AccelVAL",
        "Label_Car_Rating_Breaking",
        "Label_Car_Rating_BreakingVAL",
        "Label_Car_Rating_Tow",
        "Label_Car_Rating_TowVAL",
        "Label_Car_Rating_Roadhold",
        "Label_Car_Rating_RoadholdVAL",
        "Label_Car_Rating_Aerodrag",
        "Label_Car_Rating_AerodragVAL",
        "Window_CancelConfirm",
        "Label_CancelConfirm",
        "Button_CancelConfirm_DeleteChassis",
        "Button_CancelConfirm_DeleteEngine",
        "Button_CancelConfirm_DeleteGearbox",
        "Button_CancelConfirm_DeleteVehicle",
        "Win_Design_Error",
        "TextBox_Design_Car_CarName",
        "TextBox_Design_Start_Auto_Name",
        "TextBox_Design_Car_CarName_Assisted",
        "Button_Design_Auto_DesignPicker_Advance",
        "Button_Design_Auto_DesignPicker_Assisted",
    };
    // Adds to the end of the caller's vector and keeps what is already there. Nothing checks for
    // duplicates, so a second call would add every name again. The names are string literals,
    // which live as long as the program.
    for (const char* name : kNames) widgets.push_back({"", name});
}

}  // namespace studio
