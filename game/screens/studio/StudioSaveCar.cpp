// The dialog that keeps a finished body as a saved body file for later designs.
#include "gui/TextBox.h"
#include "gui/Window.h"
#include "screens/studio/NameFilters.h"
#include "screens/studio/StudioScreen.h"
#include "screens/studio/StudioServices.h"
#include "screens/studio/StudioSheet.h"

namespace studio {

void StudioScreen::bindSaveCarDialog() {
    gui::Window& dialog = need<gui::Window>(*sheet_, "Win_Design_Car_Body_SaveCar");
    for (const char* b : {"Button_SaveCar", "Button_DontCar"})
        need(dialog, b).addWidgetEventHandler(gui::WIDGET_EVENT_MOUSE_CLICK, [this](const gui::EventArgs& a) {
            guiGuarded([&] { onSaveCarDialog(a.widget->getName()); });
        });
}

void StudioScreen::openSaveCarDialog() {
    initWindowGroup(13);
    gui::Window& dialog = need<gui::Window>(*sheet_, "Win_Design_Car_Body_SaveCar");
    setBoxText(need(dialog, "TextBox_SaveCar"), std::string(), s_.getFontName(1, 12));
    need(dialog, "Label_SaveCar_Warning").hide();
    showWindow(dialog, !customLayout());
}

void StudioScreen::onSaveCarDialog(const std::string& button) {
    gui::Window& dialog = need<gui::Window>(*sheet_, "Win_Design_Car_Body_SaveCar");
    if (button == "Button_DontCar") {
        dialog.hide();
        return;
    }
    if (button != "Button_SaveCar") return;
    // Without a body in the design room there is nothing to keep: the dialog only closes.
    std::optional<body::SavedBody> kept = bodyOfScene ? bodyOfScene() : std::nullopt;
    if (!kept) {
        dialog.hide();
        return;
    }
    const std::string name = need<gui::TextBox>(dialog, "TextBox_SaveCar").getText();
    int warning = 0;
    switch (body::saveBodyFile(s_.userFolder() + "SavedCars/", name, *kept)) {
    case body::SaveBodyResult::Saved: break;
    case body::SaveBodyResult::Exists: warning = 2603; break;
    case body::SaveBodyResult::BadName: warning = 28003; break;
    case body::SaveBodyResult::NotWritten: warning = 28004; break;
    }
    gui::Widget& label = need(dialog, "Label_SaveCar_Warning");
    if (!warning) {
        label.hide();
        dialog.hide();
        return;
    }
    // The dialog stays open: the player picks another name or leaves without keeping it.
    need<gui::TextUser>(dialog, "Label_SaveCar_Warning")
        .setText(s_.getWord(warning), s_.getFontName(1, 12), gui::ColourValue(1.0f, 0.35f, 0.35f, 1.0f));
    s_.fitTextToWidget(&label);
    label.show();
}

}  // namespace studio
