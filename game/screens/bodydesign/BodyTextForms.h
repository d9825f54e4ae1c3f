#pragma once
// The text forms in which a body's pieces are stored, alike in the save database's
// SavedCars rows and in body files: the material list ("Body=CarBase_White1,Glass=..."),
// the pose weight list ("Section_Component_Label@0.500000;...") and the decal axis code.
#include <string>
#include <utility>
#include <vector>

namespace body {

// Sub-mesh name and the material it shows, in the mesh's sub-mesh order.
using MaterialList = std::vector<std::pair<std::string, std::string>>;
// Pose name and its weight (the time position of its animation).
using PoseWeights = std::vector<std::pair<std::string, float>>;

// "sub=material" items joined by ",".
std::string materialListText(const MaterialList& materials);
// What an item of one piece (no "=") of a material list does: nothing (accessories), paint
// the sub-mesh "Body" with the whole text (the body designer's body rows and files), or
// with that item (the showroom's body).
enum class LoneMaterial { Ignored, WholeTextPaintsBody, ItemPaintsBody };
// Reads a material list. Items are split at "=" (empty pieces dropped); an item of two
// or more pieces names the sub-mesh and its material; an item of one piece is read by lone.
MaterialList parseMaterialList(const std::string& text, LoneMaterial lone);

// How a weight is written: the database rows' "%f" (0.500000) or a text stream's
// default (0.5), as the stand-alone designer's body files hold them.
enum class NumberForm { Fixed, Stream };
// "name@weight;" for each pose, in order; no poses give the empty text.
std::string poseWeightText(const PoseWeights& poses, NumberForm form);
// Reads a pose weight list: items split at ";", each at "@"; a weight is the leading
// decimal number of its text (0 when there is none); an item without a weight takes
// the one of the item before it (0 for the first).
PoseWeights parsePoseWeights(const std::string& text);

// The leading decimal number of a text (optional sign, digits, point, exponent); 0 when
// the text does not start with one, infinite when it lies beyond a float's range.
float leadingNumber(const std::string& text);
// A float as a text stream writes it by default (six significant digits, fixed or
// exponent form), whatever the locale.
std::string streamNumber(float value);

struct Axis {
    float x = 0, y = 0, z = 1;
    bool operator==(const Axis& o) const { return x == o.x && y == o.y && z == o.z; }
};
// The axis code of a decal's turn: 1 the Z axis, 2 the X axis, 0 the Y axis, and the
// negated axes as the negated codes (-1, -2; -3 for -Y), so a decal twin turned about
// the negated X axis keeps its sign; any other axis is written as the Z axis.
int axisCode(const Axis& axis);
// The axis of a stored code: 2 X, 0 Y, -1, -2, -3 the negated axes, anything else Z.
Axis axisOfCode(float code);
// The axis of a code line of a body file: the text is compared, so "2.0" reads as Z.
Axis axisOfCodeText(const std::string& text);

}  // namespace body
