#pragma once
// The showroom over the tiny world of the data tests: the menu screens' recording framework
// stand-in, a game founded in 1900 with a few finished designs of the player's (their
// figures, yearly and monthly sales and awards written by the test), every sheet lookup
// guarded, and small helpers to press, select and read the screen's widgets.
#include <memory>
#include <string>
#include <vector>

#include "screens/common/tests/ScreenFixture.h"
#include "screens/showroom/ShowroomScreen.h"

class ShowroomFixture : public ScreenFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Founds a game in the year (unless one is open) and enters the showroom on it, with
    // tutorials off unless the test switched them on; bodies "build" for the ids listed in
    // builtBodies.
    showroom::ShowroomScreen& enterShowroom(int year = 1900, const std::string& save = "Showroom");
    template <class T = gui::Widget>
    T& w(const std::string& name) {
        T* found = dynamic_cast<T*>(screen->sheet()->findWidget(name));
        if (!found) throw std::runtime_error("no widget " + name);
        return *found;
    }
    void press(const std::string& name);
    void select(const std::string& list, int row);
    bool shown(const std::string& name) { return w(name).isVisibleInTree(); }
    std::string textOf(const std::string& name);
    std::vector<std::string> rowsOf(const std::string& list);
    void exec(const std::string& sql) { gd->run(sql, {}); }
    void frames(int count);
    // Adds n finished designs of the player named "Model <k>", built in 1900 + k % 10; the
    // first one's engine, gearbox and figures are the test's fixture. Returns the first id.
    int addDesigns(int n);

    std::unique_ptr<showroom::ShowroomScreen> screen;
    std::vector<int> builtBodies, bodyRequests, showroomSteps, highlightedSteps;
    int voicePauses = 0;
};
