#pragma once
// The saved body file: a vehicle body the player kept from the body designer, loaded
// into later designs. A text file in the player's "SavedCars/" folder named
// "<vehicle type>_<name>.car": "REV 1", the vehicle type, the body mesh, length, width,
// height, the body's part record, then "NEWACCESSORY" + part record or "NEWDECAL" +
// decal record for each part hanging under the body, and "AERO" with the drag value.
// The scene is read into these records by the body designer; this file only writes,
// names and checks them, so it runs without an engine.
#include <string>
#include <vector>

namespace studio {

// A part: the body itself or an accessory (eleven lines).
struct BodyPart {
    std::string mesh;
    // Sub-mesh name and the material it shows, in the mesh's sub-mesh order.
    std::vector<std::pair<std::string, std::string>> materials;
    float position[3] = {0, 0, 0};
    float orientation[4] = {0, 0, 0, 1};  // x, y, z, w
    // Pose name and its animation time.
    std::vector<std::pair<std::string, float>> poses;
};

// A decal projected onto the body (ten lines).
struct BodyDecal {
    std::string material;
    float position[3] = {0, 0, 0};
    float direction[3] = {0, 0, 1};  // the projection direction
    float rotation = 0, width = 1, height = 1;
};

struct SavedBody {
    std::string vehicleType;
    float length = 0, width = 0, height = 0;
    BodyPart body;
    // The parts under the body in their order: an accessory or a decal each.
    struct Child {
        bool decal = false;
        BodyPart part;
        BodyDecal decalRecord;
    };
    std::vector<Child> children;
    float drag = 0;
};

// The file's text; lines end with "\n" except the last.
std::string savedBodyText(const SavedBody& body);

// The file's name for a vehicle type and a typed name, or "" when either would reach
// outside the folder or carries characters a file name must not (only letters, digits,
// space, hyphen and the type's own letters pass; no "..", no separators).
std::string savedBodyFileName(const std::string& vehicleType, const std::string& name);

enum class SaveBodyResult { Saved, Exists, BadName, NotWritten };
// Writes a body under folder (with a trailing "/"): never over an existing file; a file
// that cannot be written is reported, not passed off as saved.
SaveBodyResult saveBodyFile(const std::string& folder, const std::string& name, const SavedBody& body);

// Whether a saved body file is of the current format (its first line is "REV 1",
// whatever its line ends).
bool isCurrentBodyFile(const std::string& text);

// The projection axis code of a decal: 1 along Z, 2 along X, 0 otherwise (Y).
int decalAxisCode(const float direction[3]);

}  // namespace studio
