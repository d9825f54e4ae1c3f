#pragma once
// The finance screen as a screen of the program: the safe room of the year under its camera,
// the room's four objects lit under the pointer and clicked, the GUI manager, the input and
// the frames. The windows and handlers are FinanceScreen's; this class lives as long as the
// program.
#include <memory>
#include <string>

#include "screens/common/ScreenState.h"

namespace finance {
class FinanceScreen;
}  // namespace finance
class FrameworkScreenServices;
class RoomScene;

class FinancialState : public ScreenState {
public:
    FinancialState();
    ~FinancialState() override;

    void enter() override;
    void exit() override;
    // Back on top of the stack: the screen quits in its next frame.
    void resume() override;
    void update(double timeSinceLastFrame) override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The screen's logic and its room, for the program's tests; null before the first enter.
    finance::FinanceScreen* screen() const { return screen_.get(); }
    RoomScene* room() const { return room_.get(); }
    // The object lit under the pointer, empty when none.
    const std::string& highlightedObject() const { return highlighted_; }

private:
    std::string objectUnderPointer();
    void highlight(const std::string& object);

    std::unique_ptr<FrameworkScreenServices> services_;
    std::unique_ptr<finance::FinanceScreen> screen_;
    std::unique_ptr<RoomScene> room_;
    std::string highlighted_;
};

// Makes the finance screen for the screen table.
AppState* makeFinancialState();
