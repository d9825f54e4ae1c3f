#pragma once
// Body files: a designed body kept in the player's "SavedCars/" folder as
// "<vehicle type>_<name>.car", read by both body designers and by the predesigned
// bodies. Text lines: "REV 1", the vehicle type, the body mesh, its length, width and
// height, then the body's part record ("-1", mesh, material list, position x y z,
// orientation x y z w, pose weight list), one "NEWACCESSORY" + part record or
// "NEWDECAL", "-1", "DECAL" + decal record per piece on the body, and "AERO" with the
// drag. Lines end with "\n" except the last; "\r\n" is read as well. Bodies are never
// written over: saving under a taken name is refused.
#include <optional>
#include <string>
#include <vector>

#include "screens/bodydesign/BodyTextForms.h"

namespace body {

// The body itself or an accessory: its mesh, the text forms of its materials and pose
// weights, and its place (accessories relative to the body).
struct BodyPart {
    std::string mesh;
    std::string materials;
    float position[3] = {0, 0, 0};
    float orientation[4] = {0, 0, 0, 1};  // x, y, z, w
    std::string poses;
};

// A decal as it is projected: its material, centre (in the body mesh's space), the axis
// and angle of its turn, and its size.
struct BodyDecal {
    std::string material;
    float position[3] = {0, 0, 0};
    Axis axis;
    float angle = 0, width = 1, height = 1;
};

struct SavedBody {
    std::string vehicleType;
    float length = 0, width = 0, height = 0;
    BodyPart body;
    // The pieces on the body in their order: an accessory or a decal each.
    struct Piece {
        bool decal = false;
        BodyPart part;
        BodyDecal decalRecord;
    };
    std::vector<Piece> pieces;
    float drag = 0;
};

// The file's text.
std::string savedBodyText(const SavedBody& body);

// The largest size of a number a body file may hold: its sizes and places run to a few
// hundred units, its turns and weights lie within 1; no designed body comes near.
constexpr float kLargestBodyNumber = 1e6f;
// The designers' message for a body file refused for its numbers.
constexpr int kBadBodyNumberWord = 37871;

enum class ReadBodyResult { Read, NotABodyFile, BadNumber };
// Reads a body file's text: the first line must be exactly "REV 1" (an empty text is no
// body file). Numbers are the leading decimal numbers of their lines; a "NEWDECAL"
// record whose third line is not "DECAL" is passed over; lines that start no record
// (and a missing "AERO") are passed over. A size, place, turn, drag or pose weight that is
// not finite or beyond kLargestBodyNumber makes the file BadNumber, and out is left empty.
ReadBodyResult readBodyText(const std::string& text, SavedBody& out);
// The same from a file; a file that cannot be read is no body file.
ReadBodyResult readBodyFile(const std::string& path, SavedBody& out);
// The first three lines of a file (line ends stripped); fewer when the file is shorter.
std::vector<std::string> bodyFileHead(const std::string& path);

// The file name for a vehicle type and a typed name ("Type_Name.car", "Type_.car" for no
// name), or "" when the type is empty or either holds a character other than letters (of
// any script), digits, blanks and "-" — so a type from a mod's content or a hostile name
// never reaches outside the folder.
std::string savedBodyFileName(const std::string& vehicleType, const std::string& name);
// The characters a body's save name takes as it is typed: ASCII letters, digits, the
// blank and "-".
bool isBodyNameChar(char32_t c);
// The full path of a listed file name inside the folder, or "" when the name is not a
// plain "*.car" name of that folder.
std::string bodyFilePath(const std::string& folder, const std::string& fileName);

enum class SaveBodyResult { Saved, Exists, BadName, NotWritten };
// Writes a body under folder (with a trailing "/"), named by its vehicle type and the
// typed name: never over an existing file; a file that cannot be written is reported,
// not passed off as saved, and leaves nothing behind.
SaveBodyResult saveBodyFile(const std::string& folder, const std::string& name, const SavedBody& body);

// The regular "*.car" files of the folder, by name; none when it cannot be opened.
std::optional<std::vector<std::string>> listBodyFiles(const std::string& folder);
// Deletes a listed body file; false when the name is no body file of the folder or the
// file cannot be removed.
bool deleteBodyFile(const std::string& folder, const std::string& fileName);

}  // namespace body
