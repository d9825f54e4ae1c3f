#pragma once
// What a design button checks before it opens its picker, apart from the widgets: which
// main-tutorial steps refuse a kind, and whether the player's designs allow a vehicle.
#include <vector>

namespace studio {

enum DesignKindIndex { kChassisKind = 0, kEngineKind = 1, kGearboxKind = 2, kVehicleKind = 3 };

// While the main tutorial runs, a kind the current studio step does not teach is refused.
bool designKindRefusedAt(int kind, int tutorialStep);

// A design's engine bay (chassis) or engine size, and whether its development is done.
struct ChassisRoom {
    int maxEngineWidth = 0, maxEngineLength = 0;
    bool finished = false;
};
struct EngineSize {
    int width = 0, length = 0;
    bool finished = false;
};

// The first finished chassis (in list order) whose bay takes the narrowest and the
// shortest finished engine, which may be two different engines; -1 when none does.
// With no finished engine both minima stay 5000.
int firstFittingChassis(const std::vector<ChassisRoom>& chassis, const std::vector<EngineSize>& engines);

}  // namespace studio
