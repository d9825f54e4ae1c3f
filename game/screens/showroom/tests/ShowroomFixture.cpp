#include "ShowroomFixture.h"

#include "gui/List.h"
#include "gui/ListItem.h"
#include "gui/TextUser.h"

void ShowroomFixture::SetUp() {
    ScreenFixture::SetUp();
    fake->video.tutorials = false;
}

void ShowroomFixture::TearDown() {
    // The screen holds on to the framework and game it was built with, so it leaves and is
    // destroyed before the base fixture tears down.
    if (screen) screen->exit();
    screen.reset();
    ScreenFixture::TearDown();
}

showroom::ShowroomScreen& ShowroomFixture::enterShowroom(int year, const std::string& save) {
    // With a game already open, year and save are ignored.
    if (!gd || !gd->isOpen()) {
        EXPECT_TRUE(makeGame(save, year, 1));
    }
    screen = std::make_unique<showroom::ShowroomScreen>(*fake, *gd);
    // The list is searched at each request, so a test may fill builtBodies after entering; while
    // it is empty every body is refused.
    screen->setBodyBuilder([this](int carId) {
        bodyRequests.push_back(carId);
        return std::find(builtBodies.begin(), builtBodies.end(), carId) != builtBodies.end();
    });
    showroom::ShowroomScreen::TutorialPages pages;
    pages.show = [this](int step, gui::Sheet& sheet) {
        showroomSteps.push_back(step);
        fake->tutorial.showShowroomStep(step, sheet);
    };
    pages.highlight = [this](int step, gui::Sheet& sheet) {
        highlightedSteps.push_back(step);
        fake->tutorial.highlightShowroomStep(step, sheet);
    };
    pages.pauseVoice = [this] { ++voicePauses; };
    screen->setTutorialPages(std::move(pages));
    screen->enter();
    return *screen;
}

void ShowroomFixture::press(const std::string& name) {
    gui::Widget& widget = w(name);
    gui::EventArgs args;
    args.widget = &widget;
    widget.fireWidgetEvent(gui::WIDGET_EVENT_MOUSE_CLICK, args);
}

void ShowroomFixture::select(const std::string& list, int row) { w<gui::List>(list).selectItem(row); }

std::string ShowroomFixture::textOf(const std::string& name) { return w<gui::TextUser>(name).getText(); }

std::vector<std::string> ShowroomFixture::rowsOf(const std::string& list) {
    std::vector<std::string> rows;
    // Items that are not text are skipped, so an index here can differ from the list's row.
    for (gui::ListItem* item : w<gui::List>(list).getItems())
        if (auto* t = dynamic_cast<gui::TextUser*>(item)) rows.push_back(t->getText());
    return rows;
}

void ShowroomFixture::frames(int count) {
    for (int i = 0; i < count; ++i) screen->update();
}

int ShowroomFixture::addDesigns(int n) {
    // Ids follow the highest stored one, or start at 1 in an empty table: with 40 stored, three
    // designs get 41 to 43 and 41 is returned.
    const int first = std::stoi(value("SELECT IFNULL(MAX(Car_ID), 0) + 1 FROM CarInfo"));
    const int engine = std::stoi(value("SELECT IFNULL(MAX(Engine_ID), 0) + 1 FROM EngineInfo"));
    const int gearbox = std::stoi(value("SELECT IFNULL(MAX(Gearbox_ID), 0) + 1 FROM GearboxInfo"));
    exec("INSERT INTO EngineInfo (Engine_ID, Company_ID, Name, Layout, Cylinders, Fueltype, size_cc, UsesDisplacement) "
         "VALUES (" + std::to_string(engine) + ", 0, 'Flathead', 'Inline', '4', 'Petrol', 2400, 1)");
    exec("INSERT INTO GearboxInfo (Gearbox_ID, Company_ID, Name, Gears, GearboxType) VALUES (" + std::to_string(gearbox) +
         ", 0, 'Crash', '3', 'Manual')");
    // Years repeat every ten designs, so k = 13 gives 1903. The zero braking and acceleration
    // figures read as "Not tested" in the information panel.
    for (int k = 0; k < n; ++k)
        exec("INSERT INTO CarInfo (Car_ID, Company_ID, Name, Trim, BaseName, CarType, YearBuilt, Status, Engine_ID, "
             "Gearbox_ID, Chassis_ID, Completion_Time, Spec_Length, Spec_Width, Spec_Height, Spec_Weight, Spec_Cargo, "
             "Spec_HP, Spec_Torque, Spec_RPM, Spec_Fuel, Spec_TopSpeed, Spec_AccellerationSix, Spec_AccellerationHund, "
             "Spec_Towing, Spec_Braking, Spec_LateralG) VALUES (" +
             std::to_string(first + k) + ", 0, 'Model " + std::to_string(k) + "', 'Base', 'Model', 'Sedan', " +
             std::to_string(1900 + k % 10) + ", 1, " + std::to_string(engine) + ", " + std::to_string(gearbox) +
             ", 0, 0, 150, 60, 55, 900, 300, 20, 50, 6000, 18.5, 70, 0, 0, 400, 0, 0.75)");
    return first;
}
