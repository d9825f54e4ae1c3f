#pragma once
// The figures of a vehicle modification that the designer carries over from the vehicle
// it modifies: the design months still owed, after the stored deadline's adjustment.

namespace design {

// A completion time as the modification reads it: below -1 made positive (-1 stays).
int carriedCompletionTime(int completionTime);
// The development months a modification carries over: the completion time (made
// positive as above) less g, the months a deadline L bought for a vehicle of year Y
// (s = L + 0.05; g = (0.5 / s - 0.45) x (Y - 1840) / 15 before 2020, x 12 from 2020;
// with s <= 0, (Y - 1840) / 15 x 9.55 or 114), less (L - 0.5) / 0.2 more for a deadline
// of 0.5 or above, and always less one month.
int carriedDesignMonths(int completionTime, float deadline, int yearBuilt);

}  // namespace design
