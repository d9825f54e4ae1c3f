/*
 * Fills several combo boxes in one pass over the names, so that all of them and the picture list
 * keep the same row order. Rows are appended to whatever a list already holds, so a caller that
 * wants a fresh list clears it first. Scroll bars are sized last, once the rows exist.
 */
#include "screens/studio/ChoiceLists.h"

#include "app/GuiTextFitting.h"
#include "data/core/GameData.h"
#include "gui/ComboBox.h"
#include "gui/List.h"
#include "os/Portability.h"
#include "screens/common/SheetAccess.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

void fillChoiceList(StudioServices& s, GameData& data, gui::Sheet& sheet, const std::vector<std::string>& names,
                    const std::vector<ChoiceCombo>& combos, const char* pictureList, int pictureTable) {
    const std::string font = s.getFontName(1, 12);
    std::vector<gui::ComboBox*> targets;
    for (const ChoiceCombo& c : combos) targets.push_back(&need<gui::ComboBox>(sheet, c.name));
    gui::List* list = pictureList ? &need<gui::List>(sheet, pictureList) : nullptr;
    os::pumpWindowMessage();
    // Declared outside the loop because a lookup that finds no picture leaves the text as it was,
    // and the row then shows the picture before it.
    std::string picture, about;
    for (const std::string& name : names) {
        for (gui::ComboBox* combo : targets)
            combo->createTextItem(name, font, common::boxTextColour(*combo))
                ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
        if (!list) continue;
        if (pictureTable < 0)
            data.getCarTypePictureAndAbout(name, picture, about);
        else
            data.getComponentPictureAndAbout(name, picture, about, pictureTable);
        list->createImageItem(picture, gui::Size(256, 128))
            ->addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_WHEEL, scrollListByWheel);
    }
    os::pumpWindowMessage();
    if (list) {
        updateListHorizontalScroll(list);
        setScrollButtonSize(list->getVScrollBar(), 2, static_cast<float>(names.size()));
    }
    for (std::size_t i = 0; i < combos.size(); ++i) {
        // The two counts differ when a combo already held rows: 3 old rows and 10 names give 13 by
        // items, 10 by names.
        const float count = combos[i].sizeByItems ? static_cast<float>(targets[i]->getNumberOfItems())
                                                  : static_cast<float>(names.size());
        setScrollButtonSize(targets[i]->getDropDownList()->getVScrollBar(), combos[i].visibleRows, count);
    }
}

}  // namespace studio
