#pragma once
// The office as a screen of the program: the room of the month and season under its
// camera, the office objects hovered (named and lit) and clicked, the GUI manager and
// the frames. The windows and handlers are OfficeScreen's; this class lives as long as
// the program.
#include <memory>
#include <string>

#include "screens/common/ScreenState.h"

namespace office {
class OfficeScreen;
class GameOfficeData;
}  // namespace office
class FrameworkOfficeServices;
class RoomScene;

class OfficeState : public ScreenState {
public:
    OfficeState();
    ~OfficeState() override;

    void enter() override;
    void exit() override;
    void update(double timeSinceLastFrame) override;
    // Back on top after a screen pushed over it: the next frame pops the office too.
    void resume() override;
    // Only a glow that the tutorial's mark turned on or off: the room holds still otherwise.
    bool needsFrame() override;
    bool keyPressed(const OIS::KeyEvent& e) override;
    bool keyReleased(const OIS::KeyEvent& e) override;
    bool mouseMoved(const OIS::MouseEvent& e) override;
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;
    bool mouseReleased(const OIS::MouseEvent& e, OIS::MouseButtonID id) override;

    // The screen's logic and its room, for the program's tests; null before the first enter.
    office::OfficeScreen* screen() const { return screen_.get(); }
    RoomScene* room() const { return room_.get(); }
    // The object lit under the pointer, empty when none.
    const std::string& hoveredObject() const { return hovered_; }
    // The object lit by the tutorial's mark, empty when none.
    const std::string& markedObject() const { return marked_; }

private:
    std::string objectUnderPointer();
    void refreshGlow(const std::string& hovered);
    // Lights the object the tutorial marks now (empty: none) and puts the last one back.
    void markTutorialObject(const std::string& object);

    std::unique_ptr<FrameworkOfficeServices> services_;
    std::unique_ptr<office::GameOfficeData> officeData_;
    std::unique_ptr<office::OfficeScreen> screen_;
    std::unique_ptr<RoomScene> room_;
    std::string hovered_;
    std::string marked_;  // lit by the tutorial's mark
};

// Makes the office for the screen table.
AppState* makeOfficeState();
