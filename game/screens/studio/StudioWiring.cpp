#include "screens/studio/StudioWiring.h"

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/TextBox.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

const char* const kMarqueCombos[8] = {
    "Combo_Design_Car_CarMarquee_Assisted",     "Combo_Design_Car_CarMarquee",
    "Combo_Design_GearBox_CarMarquee",          "Combo_Design_Engine_CarMarquee",
    "Combo_Design_Chassis_CarMarquee",          "Combo_Design_GearBox_CarMarquee_Assisted",
    "Combo_Design_Engine_CarMarquee_Assisted",  "Combo_Design_Chassis_CarMarquee_Assisted",
};

namespace {

// The assisted component windows' own marque choice; a sheet without it (the assisted
// windows then build under the build window's marque) is left as it is.
bool optionalCombo(int index) { return index >= 5; }

}  // namespace

StudioWiring::StudioWiring(StudioServices& services, GameData& data, gui::Sheet& sheet)
    : s_(services), data_(data), sheet_(sheet) {}

void StudioWiring::bind() {
    fillMarques();
    // Every visit starts the assisted vehicle without a sub-name.
    need<gui::TextBox>(sheet_, "TextBox_Design_Car_CarSubName_Assisted").setText(std::string());
}

void StudioWiring::fillMarques() {
    std::vector<gui::ComboBox*> combos;
    for (int i = 0; i < 8; ++i) {
        gui::ComboBox* combo = optionalCombo(i) ? dynamic_cast<gui::ComboBox*>(sheet_.findWidget(kMarqueCombos[i], false))
                                                : &need<gui::ComboBox>(sheet_, kMarqueCombos[i]);
        if (combo) combo->clearItems();
        combos.push_back(combo);
    }
    const std::string font = s_.getFontName(2, 12, true);
    for (const std::string& name : data_.getCompanyMarques()) {
        for (gui::ComboBox* combo : combos)
            if (combo)
                combo->createTextItem(name, font, gui::ColourValue::Black)
                    ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        // The assisted component windows show the company's own name.
        for (int i = 5; i < 8; ++i)
            if (combos[static_cast<std::size_t>(i)]) combos[static_cast<std::size_t>(i)]->selectItem(0);
    }
    // The build window reads its marque from the combo's text without choosing one
    // itself, so it starts on the company's name.
    for (int i = 1; i < 5; ++i)
        if (combos[static_cast<std::size_t>(i)]->getNumberOfItems() > 0) combos[static_cast<std::size_t>(i)]->selectItem(0);
    for (gui::ComboBox* combo : combos)
        if (combo)
            setScrollButtonSize(combo->getDropDownList()->getVScrollBar(), 5,
                                static_cast<float>(combo->getNumberOfItems()));
}

void appendWiringWidgets(std::vector<StudioWidget>& widgets) {
    for (int i = 0; i < 5; ++i) widgets.push_back({"", kMarqueCombos[i]});
    widgets.push_back({"", "TextBox_Design_Car_CarSubName_Assisted"});
}

}  // namespace studio
