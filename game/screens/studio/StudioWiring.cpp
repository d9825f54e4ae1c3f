/*
 * Connects the studio's part windows and carries an assisted vehicle design over to the advanced
 * designer. bind() builds the portfolio, the two modification windows and the loader in an order
 * that lets the later ones be handed the earlier ones. A click on the assisted window's switch
 * button checks the tutorial and the three parts, flips the panels through the screen, then copies
 * marque, names, type and part pictures into the start window. Filling the marque combos, that
 * switch and the widget list share one table of combo names, whose order matters.
 */
#include "screens/studio/StudioWiring.h"

#include <list>

#include "app/GuiTextFitting.h"
#include "base/TextConversion.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/ChoiceLists.h"
#include "screens/studio/DesignTradingTables.h"
#include "screens/studio/PartsModification.h"
#include "screens/studio/PortfolioView.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"
#include "screens/studio/VehicleDesigner.h"

namespace studio {

// Positions matter: index 0 is read as the assisted vehicle's marque in
// switchAssistedVehicleToAdvanced, and fillMarqueCombos selects the first marque in indexes 5 to
// 7. A change to the table has to keep those places.
const char* const kMarqueCombos[8] = {
    "Combo_Design_Car_CarMarquee_Assisted",     "Combo_Design_Car_CarMarquee",
    "Combo_Design_GearBox_CarMarquee",          "Combo_Design_Engine_CarMarquee",
    "Combo_Design_Chassis_CarMarquee",          "Combo_Design_GearBox_CarMarquee_Assisted",
    "Combo_Design_Engine_CarMarquee_Assisted",  "Combo_Design_Chassis_CarMarquee_Assisted",
};


// Binds nothing yet; the handlers and the helper windows come with bind().
StudioWiring::StudioWiring(StudioServices& services, GameData& data, gui::Sheet& sheet, StudioScreen& screen)
    : s_(services), data_(data), sheet_(sheet), screen_(screen) {}

// Has to run once per sheet, as a second call would add the switch handler again. It must also
// come before StudioScreen::holdDesignWindowClicks, which takes this button's click handlers so
// that window group 4 can bind them back.
void StudioWiring::bind() {
    need(sheet_, "Button_Assisted_Auto_SwitchToAdvance")
        .addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            guiGuarded([&] { switchAssistedVehicleToAdvanced(a.widget->getName()); });
        });
    (portfolio_ = std::make_unique<PortfolioView>(s_, data_, sheet_, screen_))->bind();
    (parts_ = std::make_unique<PartsModification>(s_, data_, sheet_, screen_, *portfolio_))->bind();
    // Without a vehicle designer this window is not built, and the loader below is handed a null
    // pointer in its place.
    if (VehicleDesigner* vehicle = screen_.vehicleDesigner())
        (vehicles_ = std::make_unique<VehicleModificationWindow>(s_, data_, sheet_, screen_, *portfolio_, *vehicle))
            ->bind();
    (loader_ = std::make_unique<PartLoader>(s_, data_, sheet_, screen_, *portfolio_, *parts_, vehicles_.get()))->bind();
    // Every visit starts the assisted vehicle without a sub-name.
    need<gui::TextBox>(sheet_, "TextBox_Design_Car_CarSubName_Assisted").setText(std::string());
}

// Empties the marque combos and gives them one item per company marque, in the same order
// throughout. The font is shared, while the text colour is asked for combo by combo.
void fillMarqueCombos(StudioServices& services, GameData& data, gui::Sheet& sheet) {
    std::vector<gui::ComboBox*> combos;
    for (const char* name : kMarqueCombos) {
        combos.push_back(&need<gui::ComboBox>(sheet, name));
        combos.back()->clearItems();
    }
    const std::string font = services.getFontName(2, 12, true);
    // The selection for the assisted component windows sits inside this loop, after an item has
    // been created, so an empty list of marques leads to no attempt to select item 0.
    for (const std::string& name : data.getCompanyMarques()) {
        for (gui::ComboBox* combo : combos)
            combo->createTextItem(name, font, common::boxTextColour(*combo))
                ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        // The assisted component windows show the company's own name.
        for (int i = 5; i < 8; ++i) combos[static_cast<std::size_t>(i)]->selectItem(0);
    }
    for (gui::ComboBox* combo : combos) setComboScrollButtonSize(combo, 5);
}

// The checks come first: until the tutorial, the designer and the three parts have passed, no
// panel is switched and no field is copied, so a refusal leaves the assisted design as it was.
void StudioWiring::switchAssistedVehicleToAdvanced(const std::string& button) {
    // The cast turns the range test into one comparison: steps 0 to 199 are refused, while -1
    // becomes a very large unsigned number and passes.
    if (s_.settings().tutorials && s_.tutorialStep() != -1 && static_cast<unsigned>(screen_.tutorialStep()) <= 199u) {
        screen_.showError(s_.getWord(10070), true);
        return;
    }
    VehicleDesigner* vehicle = screen_.vehicleDesigner();
    if (!vehicle) return;
    // An ID of -1 means the part has not been chosen. The first gap in the order chassis, engine,
    // gearbox picks the word, so with engine and gearbox both open the notice uses 12615. 0 means
    // nothing is missing.
    const int missing = vehicle->vehicleChassis.Chassis_ID == -1  ? 12616
                        : vehicle->vehicleEngine.Engine_ID == -1  ? 12615
                        : vehicle->vehicleGearbox.Gearbox_ID == -1 ? 12614
                                                                   : 0;
    if (missing) {
        screen_.showNotice(373, s_.getWord(missing));
        s_.fitTextToWidget(&need(sheet_, "Win_Design_Error"));
        s_.playSound("Error");
        return;
    }
    std::list<std::string> types;
    data_.fillCarTypeList(types, screen_.snapshot().currentYear);
    const std::string marque = need<gui::ComboBox>(sheet_, kMarqueCombos[0]).getText();
    // The switch button's name is in kMarqueKeepers, so the toggle does not select the first
    // marque. It opens the designer when Panel_Design_Car is hidden, and would close it otherwise.
    screen_.toggleBodyDesignPanels(button);
    // The picture list was emptied by the vehicle button that opened the assisted window.
    need<gui::ComboBox>(sheet_, "Combo_Design_Start_Auto_Type").clearItems();
    fillChoiceList(s_, data_, sheet_, {types.begin(), types.end()}, {{"Combo_Design_Start_Auto_Type"}},
                   "List_Design_Start_Auto_Selectors_Type", -1);
    // Each part's button shows its defining sub-component's picture under its name.
    const gui::ColourValue orange(1.0f, 0.65f, 0.0f, 1.0f);
    // component and name refer to strings in the designer's own records, so nothing is copied and
    // the array must not outlive this call. table tells getComponentPictureAndAbout where to look:
    // 2 for the drivetrain, 3 for the layout, 7 for the gearbox type.
    const struct {
        const char* button;
        const std::string& component;
        int table;
        const std::string& name;
    } parts[] = {{"Button_Design_Start_Auto_Chassis", vehicle->vehicleChassis.Drivetrain, 2, vehicle->vehicleChassis.Name},
                 {"Button_Design_Start_Auto_Engine", vehicle->vehicleEngine.Layout, 3, vehicle->vehicleEngine.Name},
                 {"Button_Design_Start_Auto_Gearbox", vehicle->vehicleGearbox.GearboxType, 7,
                  vehicle->vehicleGearbox.Name}};
    for (const auto& part : parts) {
        std::string picture, about;
        data_.getComponentPictureAndAbout(part.component, picture, about, part.table);
        gui::Button& b = need<gui::Button>(sheet_, part.button);
        b.setImage("button_" + picture);
        setTileText(s_, b, part.name, 14, orange);
    }
    need<gui::Button>(sheet_, "Button_Design_Start_Auto_Gearbox")
        .setVerticalTextAlignment(gui::VerticalTextAlignment::Bottom);
    // The true leaves the player's font offset out for the two name boxes; the font for the marque
    // and type combos is requested without that flag.
    const std::string fixed = s_.getFontName(1, 12, true);
    for (const auto& [from, to] : {std::pair<const char*, const char*>{"TextBox_Design_Car_CarSubName_Assisted",
                                                                       "TextBox_Design_Car_CarSubName"},
                                   {"TextBox_Design_Car_CarName_Assisted", "TextBox_Design_Car_CarName"}})
        setBoxText(need(sheet_, to), need<gui::TextUser>(sheet_, from).getText(), fixed);
    const std::string font = s_.getFontName(1, 12);
    // Written as text over the combo; this call selects no list item.
    need<gui::TextUser>(sheet_, "Combo_Design_Car_CarMarquee")
        .setText(marque, font, common::boxTextColour(need(sheet_, "Combo_Design_Car_CarMarquee")));
    const std::string type = need<gui::ComboBox>(sheet_, "Combo_Assisted_Design_Auto_VehicleType").getText();
    need<gui::TextUser>(sheet_, "Combo_Design_Start_Auto_Type")
        .setText(type, font, common::boxTextColour(need(sheet_, "Combo_Design_Start_Auto_Type")));
    // The type's text is the key to its record. The year and the stars are both taken from it, so
    // they match the type just written.
    const CarTypeRecord t = data_.getCarTypeData(type);
    need<gui::TextUser>(sheet_, "Label_Start_Auto_TypeRatings_Info_YearVAL").setText(intToString(t.Year));
    s_.fitTextToWidget(&need(sheet_, "Label_Start_Auto_TypeRatings_Info_YearVAL"));
    vehicle->showTypeStars(t);
}

// Appends without looking for repeats. The trading combos name their window in the first field;
// the other entries made here leave it empty.
void appendWiringWidgets(std::vector<StudioWidget>& widgets) {
    for (const char* combo : kMarqueCombos) widgets.push_back({"", combo});
    for (const char* n : {"TextBox_Design_Car_CarSubName_Assisted", "TextBox_Design_Car_CarName_Assisted",
                          "Combo_Assisted_Design_Auto_VehicleType", "HScrollBar_Assisted_Auto_Complexity",
                          "HScrollBar_Assisted_Auto_Style", "HScrollBar_Assisted_Auto_Price",
                          "Button_Design_Auto_DesignPicker_Assisted", "Button_Assisted_Auto_SwitchToAdvance",
                          "Button_Design_Start_Chassis_View",
                          "Button_Design_Start_Engine_View", "Button_Design_Start_Gearbox_View",
                          "Button_Design_Start_Auto_View", "Button_View_Chassis",
                          "Button_View_Engine", "Button_View_GearBox", "Button_View_Auto", "Win_View_Parts",
                          "Panel_ViewParts_ChassisSelect", "Panel_ViewParts_EngineSelect",
                          "Panel_ViewParts_GearboxSelect", "Panel_ViewParts_CarSelect", "Panel_ViewParts_ViewPanel"})
        widgets.push_back({"", n});
    // The trading window's filter and sort combos (the company combo is the window's own).
    for (const char* c : trading::kListingCombos)
        if (std::string(c) != "Combo_Contract_Company") widgets.push_back({"Win_Mod_Contract", c});
    appendPortfolioWidgets(widgets);
    appendPartsModificationWidgets(widgets);
    appendPartLoaderWidgets(widgets);
    // Listed whether or not bind() built the vehicle modification window, which depends on there
    // being a vehicle designer.
    appendVehicleModificationWidgets(widgets);
}

}  // namespace studio
