#pragma once
// How the design skills of a company blend with those of a company or marque it takes in.
#include <cstdint>

// The six design skill columns of `CompanyList`, in the order the blend reads and writes them.
constexpr const char* kMergedDesignSkillColumns =
    "DESIGN_ENGINE, DESIGN_CHASSIS, DESIGN_TRANSMISSION, DESIGN_BODY, DESIGN_LUX, DESIGN_SAFETY";
constexpr int kMergedDesignSkillCount = 6;

// One skill after the blend: the mean of both when the other's is higher, else 95 % of our own;
// cut to a whole number either way.
inline std::int64_t mergedDesignSkill(std::int64_t ours, std::int64_t theirs) {
    return ours < theirs ? static_cast<std::int64_t>((ours + theirs) * 0.5) : static_cast<std::int64_t>(ours * 0.95);
}
