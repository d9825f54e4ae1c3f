#pragma once
// The finance screen over the tiny world of the data tests: the menu screens' recording
// framework stand-in, a game founded in 1900 whose bank offers the test sets, every sheet
// lookup guarded (a word the screen asks for without English text fails the test), and
// small helpers to press, type, select and read the screen's widgets and the save.
#include <cstdint>
#include <memory>
#include <string>

#include "screens/common/tests/ScreenFixture.h"
#include "screens/finance/FinanceScreen.h"

class FinanceFixture : public ScreenFixture {
protected:
    void TearDown() override;
    // Founds a game in the year (the offers of its first month already made) and enters
    // the finance screen on it.
    finance::FinanceScreen& enterFinance(int year = 1900);
    template <class T = gui::Widget>
    T& w(const std::string& name) {
        T* found = dynamic_cast<T*>(screen->sheet()->findWidget(name));
        if (!found) throw std::runtime_error("no widget " + name);
        return *found;
    }
    void press(const std::string& name);
    void type(const std::string& box, const std::string& text);
    void select(const std::string& list, int row);
    void slide(const std::string& bar, float position);
    bool shown(const std::string& name) { return w(name).isVisibleInTree(); }
    std::string textOf(const std::string& name);
    // A whole-number column of the player's company row.
    std::int64_t company(const std::string& column, int id = 0);
    std::int64_t number(const std::string& sql);
    // Runs SQL on the open game.
    void exec(const std::string& sql) { gd->run(sql, {}); }
    // Runs frames until a requested save or switch has been carried out.
    void frames(int count);
    // The last player action's recent-report text.
    std::string lastAction();

    std::unique_ptr<finance::FinanceScreen> screen;
};
