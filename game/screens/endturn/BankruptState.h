#pragma once
// The game-over screen as a screen of the program: the bankruptcy scene ("Bankrupt.scene",
// not shown to a dismissed player), the game-over music, and its sheet (BankruptScreen).
#include <memory>

#include "screens/common/ScreenState.h"

namespace endturn {
class BankruptScreen;
}  // namespace endturn
class FrameworkMonthScreenServices;

class BankruptState : public ScreenState {
public:
    BankruptState();
    ~BankruptState() override;

    void enter() override;
    void exit() override;
    void resume() override;
    void update(double timeSinceLastFrame) override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    endturn::BankruptScreen* screen() const { return screen_.get(); }

private:
    std::unique_ptr<FrameworkMonthScreenServices> services_;
    std::unique_ptr<endturn::BankruptScreen> screen_;
    bool resumed_ = false;
};

AppState* makeBankruptState();
