/*
 * Turns a body's material lists, pose weights and axis codes into short texts and back. Both list
 * readers cut their text with splitDroppingEmpty, first into items and then into pieces, so
 * doubled or trailing separators leave no entry. Nothing escapes a separator, so a name that holds
 * one does not read back as it was written. The functions share no state.
 */
#include "screens/bodydesign/BodyTextForms.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace body {

namespace {

std::vector<std::string> splitDroppingEmpty(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string item;
    for (char c : text) {
        if (c == sep) {
            if (!item.empty()) out.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.empty()) out.push_back(item);
    return out;
}

}  // namespace

std::string materialListText(const MaterialList& materials) {
    std::string out;
    for (const auto& [sub, material] : materials) out += (out.empty() ? "" : ",") + sub + "=" + material;
    return out;
}

MaterialList parseMaterialList(const std::string& text, LoneMaterial lone) {
    MaterialList out;
    for (const std::string& item : splitDroppingEmpty(text, ',')) {
        const std::vector<std::string> pieces = splitDroppingEmpty(item, '=');
        // Pieces after the second are ignored, and an item of "=" alone adds nothing. For
        // "Red,Glass=Blue" the item "Red" adds Body with "Red" under ItemPaintsBody, but Body with
        // "Red,Glass=Blue" under WholeTextPaintsBody; Glass with "Blue" follows either way.
        if (pieces.size() >= 2)
            out.emplace_back(pieces[0], pieces[1]);
        else if (pieces.size() == 1 && lone != LoneMaterial::Ignored)
            out.emplace_back("Body", lone == LoneMaterial::ItemPaintsBody ? pieces[0] : text);
    }
    return out;
}

std::string streamNumber(float value) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

std::string poseWeightText(const PoseWeights& poses, NumberForm form) {
    std::string out;
    for (const auto& [name, weight] : poses) {
        std::string number;
        if (form == NumberForm::Fixed) {
            // The longest finite float takes a sign, 39 digits, a point and six decimals, 47
            // characters, so it fits with its closing null.
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(weight));
            number = buffer;
        } else {
            number = streamNumber(weight);
        }
        out += name + "@" + number + ";";
    }
    return out;
}

float leadingNumber(const std::string& text) {
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    // Read as a double so that a text such as "1e39", too large for a float, still parses and
    // reaches the range check below.
    double value = 0;
    if (!(in >> value)) return 0;
    // Beyond a float's range the number reads as infinite, which the body reader refuses.
    if (std::fabs(value) > FLT_MAX) return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

PoseWeights parsePoseWeights(const std::string& text) {
    PoseWeights out;
    float previous = 0;
    for (const std::string& item : splitDroppingEmpty(text, ';')) {
        const std::vector<std::string> pieces = splitDroppingEmpty(item, '@');
        if (pieces.empty()) continue;
        const float weight = pieces.size() > 1 ? leadingNumber(pieces[1]) : previous;
        out.emplace_back(pieces[0], weight);
        previous = weight;
    }
    return out;
}

int axisCode(const Axis& a) {
    // The comparison is exact, so an axis even slightly off, such as (0.999, 0, 0), ends at the
    // last return.
    if (a == Axis{0, 0, 1}) return 1;
    if (a == Axis{1, 0, 0}) return 2;
    if (a == Axis{0, 1, 0}) return 0;
    if (a == Axis{0, 0, -1}) return -1;
    if (a == Axis{-1, 0, 0}) return -2;
    if (a == Axis{0, -1, 0}) return -3;
    return 1;
}

Axis axisOfCode(float code) {
    if (code == 2) return {1, 0, 0};
    if (code == 0) return {0, 1, 0};
    if (code == -1) return {0, 0, -1};
    if (code == -2) return {-1, 0, 0};
    if (code == -3) return {0, -1, 0};
    return {0, 0, 1};
}

Axis axisOfCodeText(const std::string& text) {
    for (const char* code : {"2", "0", "-1", "-2", "-3"})
        if (text == code) return axisOfCode(static_cast<float>(std::atoi(code)));
    return {0, 0, 1};
}

}  // namespace body
