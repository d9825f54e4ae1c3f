#pragma once
// The ordered material names offered for painting and trimming vehicle bodies. The
// order is what the colour pickers show.
#include <string>
#include <vector>

std::vector<std::string> getPaintMaterials();
std::vector<std::string> getGlassMaterials();
std::vector<std::string> getInteriorMaterials();
std::vector<std::string> getMetalMaterials();
