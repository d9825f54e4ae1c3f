#pragma once
// The pointer of the window tests: a point of the window as the input library reports it.
#include <OISMouse.h>

namespace scripted {

// The pointer moved to the window point (x, y). With the system pointer the pointer itself is
// moved, and the event carries the input library's own position, which starts 6 px up-left of
// it; with the software cursor the device moves so the sped-up cursor lands on the point.
OIS::MouseState pointerAt(float x, float y);

}  // namespace scripted
