/*
 * Works out the design months to carry over: the completion time, with values below -1 made
 * positive, less the months the pace had added and less one.
 */
#include "data/design/VehicleModificationRules.h"

namespace design {

int carriedCompletionTime(int completionTime) { return completionTime < -1 ? -completionTime : completionTime; }

int carriedDesignMonths(int completionTime, float deadline, int yearBuilt) {
    int months = carriedCompletionTime(completionTime);
    const float s = deadline + 0.05f;
    float g = 0;
    if (yearBuilt < 2020) {
        const float b = (yearBuilt - 1840) / 15.0f;
        g = s > 0 ? (0.5f / s - 0.45f) * b : b * 9.55f;
    } else {
        // At s = 0.05 the formula reaches 9.55 * 12, about 114.
        g = s > 0 ? (0.5f / s - 0.45f) * 12 : 114;
    }
    const int bought = static_cast<int>(g);
    if (months > bought) {
        if (deadline < 0.5f)
            months -= bought;
        else if (bought > 0)
            months -= static_cast<int>((deadline - 0.5f) / 0.2f) + bought;
    }
    return months - 1;
}

}  // namespace design
