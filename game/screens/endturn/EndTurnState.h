#pragma once
// The month-end screen as a screen of the program: its scene manager, camera and GUI manager
// over the screen's sheet, the input, and the month end over fifteen frames (EndTurnScreen).
// The object lives as long as the program, so successive month ends show successive tips.
#include <memory>

#include "screens/common/ScreenState.h"

namespace endturn {
class EndTurnScreen;
}  // namespace endturn
class FrameworkMonthScreenServices;

class EndTurnState : public ScreenState {
public:
    EndTurnState();
    ~EndTurnState() override;

    void enter() override;
    void exit() override;
    void resume() override;
    void update(double timeSinceLastFrame) override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The screen's logic, for the program's tests; null before the first enter.
    endturn::EndTurnScreen* screen() const { return screen_.get(); }

private:
    void changeTo(const std::string& name);

    std::unique_ptr<FrameworkMonthScreenServices> services_;
    std::unique_ptr<endturn::EndTurnScreen> screen_;
    bool resumed_ = false;
};

// Makes the month-end screen for the screen table.
AppState* makeEndTurnState();
