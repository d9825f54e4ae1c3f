#pragma once
// Records of the marque and company registry.
#include <string>

// One row of a company's group: its id and its logo.
struct MarqueIdLogo {
    int id = 0;
    std::string logo;
};
