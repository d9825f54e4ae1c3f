#pragma once
// The racing screen over the tiny world of the data tests: the menus' recording framework
// stand-in, a game founded in 1900 whose year factors are 1 (a series of funding level 1
// then offers 20000 to 120000), four series of the three supply kinds, a few of the
// player's engines and vehicles, every sheet lookup guarded, and helpers to press, select
// and read the screen's widgets and the save.
#include <memory>
#include <string>

#include "screens/common/tests/ScreenFixture.h"
#include "screens/racing/RacingScreen.h"

class RacingFixture : public ScreenFixture {
protected:
    void TearDown() override;
    racing::RacingScreen& enterRacing(int year = 1900);
    template <class T = gui::Widget>
    T& w(const std::string& name) {
        T* found = dynamic_cast<T*>(screen->sheet()->findWidget(name));
        if (!found) throw std::runtime_error("no widget " + name);
        return *found;
    }
    void press(const std::string& name);
    void type(const std::string& box, const std::string& text);
    // Selects the row of a list or combo box whose text is given.
    void choose(const std::string& widget, const std::string& text);
    void slide(const std::string& bar, float position);
    bool shown(const std::string& name) { return w(name).isVisibleInTree(); }
    std::string textOf(const std::string& name);
    // The texts of a list's rows, "|" after each.
    std::string rows(const std::string& list);
    // A column of the player's entry in a series ("" without one).
    std::string entry(const std::string& column, int series);
    std::string lastAction();

    std::unique_ptr<racing::RacingScreen> screen;
};
