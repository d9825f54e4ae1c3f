/*
 * Reads a car body's size and drag from its text file, and fetches model and saved-design values
 * from the database. The body reader turns each figure line into a number in two steps: the number
 * at the start of the line is cut out and parsed, then for sizes cut to a whole number within int
 * range. The GameData methods share the one statement member; each prepares, binds, fetches at
 * most one row and frees the query inside guarded. Their defaults are set before the query, so a
 * lookup without a row returns those.
 */
#include "data/design/BodySizeAndAero.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/ContentLists.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/design/VehicleEstimate.h"

namespace {

// Takes the line by value because stripLineEndings edits in place; the caller's string keeps its
// ending.
std::string withoutEnding(std::string line) {
    stripLineEndings(line);
    return line;
}

// The longest leading decimal number: blanks skipped, "." as the point, an optional exponent;
// 0 when the line does not begin with one (hex, "inf" and "nan" are not numbers here).
double leadingNumber(const std::string& line) {
    // An empty or blank line has no first character to look at and counts as 0.
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    std::size_t end = i;
    if (line[end] == '+' || line[end] == '-') ++end;
    // Records whether a digit was seen on either side of the point, so ".5" gives 0.5 and "5."
    // gives 5, but "-" or "." alone gives 0.
    bool digits = false;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]))) ++end, digits = true;
    if (end < line.size() && line[end] == '.')
        for (++end; end < line.size() && std::isdigit(static_cast<unsigned char>(line[end]));) ++end, digits = true;
    if (!digits) return 0;
    if (end < line.size() && (line[end] == 'e' || line[end] == 'E')) {
        // The exponent is scanned with its own index and joined to the number only if a digit
        // follows: "2e3" gives 2000, while "2e" and "2e+" stay 2.
        std::size_t e = end + 1;
        if (e < line.size() && (line[e] == '+' || line[e] == '-')) ++e;
        if (e < line.size() && std::isdigit(static_cast<unsigned char>(line[e]))) {
            while (e < line.size() && std::isdigit(static_cast<unsigned char>(line[e]))) ++e;
            end = e;
        }
    }
    // Only the checked part is passed on. strtod given the whole line would also accept hex and
    // "inf"; here "0x1F" is cut to "0".
    return std::strtod(line.substr(i, end - i).c_str(), nullptr);
}

// A size beyond what a whole number holds (a modded body's "1e99") is taken at the nearest end
// rather than cast, which would be undefined.
int truncatedSize(double v) {
    if (v >= 2147483647.0) return 2147483647;
    // The lowest int is written as a subtraction because 2147483648 by itself does not fit an int.
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace

bool readBodySizeAndAero(GameData& gd, const std::vector<PredesignedCar>& bodies, const std::string& carType, int year, int& length, int& width, int& height,
                         float& drag) {
    // The model is drawn anew on each call, so two calls with the same type and year can describe
    // different bodies.
    const std::string model = gd.getRandomAcceptableCarMesh(carType, year);
    std::vector<std::string> files;
    // Without a model nothing is collected, so a body with an empty baseMesh cannot match by
    // accident.
    if (!model.empty())
        for (const PredesignedCar& car : bodies)
            if (car.baseMesh == model && car.startYear <= year && year <= car.deathYear)
                files.push_back(car.bodyFilePath);
    if (files.empty()) {
        logMessage("No bodies");
        return false;
    }
    std::ifstream in(files.front());
    std::string line;
    if (!in || !std::getline(in, line) || withoutEnding(line) != "REV 1") return false;
    std::string skipped;
    std::getline(in, skipped);
    std::getline(in, skipped);
    // The order is that of the lines in the file, length, width, height; "182.9" is stored as 182.
    int* sizes[3] = {&length, &width, &height};
    for (int* size : sizes) {
        std::getline(in, line);
        *size = truncatedSize(leadingNumber(withoutEnding(line)));
    }
    // Each value line is consumed together with its marker, so it is never tested as a marker
    // itself. A file without a marker leaves drag as the caller set it and still returns true.
    while (std::getline(in, line)) {
        if (withoutEnding(line) != "AERO") continue;
        std::string value;
        if (!std::getline(in, value)) value.clear();
        drag = static_cast<float>(leadingNumber(withoutEnding(value)));
    }
    return true;
}

// A model without a row counts as carrying one passenger.
int GameData::getModelPassengerAmount(const std::string& modelName) {
    int passengers = 1;
    guarded("getModelPassengerAmount..", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Passengers FROM CarModels WHERE Name = ?");
        st.BindString(1, modelName);
        if (st.FetchRow()) passengers = st.GetColumnInt(0);
        st.FreeQuery();
    });
    return passengers;
}

// Goes from the mesh to the model's name; an empty string means no row was found.
std::string GameData::getModelNameFromModel(const std::string& mesh) {
    std::string name;
    guarded("getModelPassengerAmount..", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Name FROM CarModels WHERE Model = ?");
        st.BindString(1, mesh);
        if (st.FetchRow()) name = st.GetColumnString(0);
        st.FreeQuery();
    });
    return name;
}

// Fills out only when the car has a row; otherwise it is left alone and the result is false.
bool GameData::getCarsScrollsForTrim(int carId, VehicleDesignInputs& out) {
    bool found = false;
    guarded("getCarsScrollsForTrim..", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Scroll_InteriorStyle, Scroll_InteriorInno, Scroll_InteriorLux, Scroll_InteriorComf, "
                   "Scroll_InteriorSafe, Scroll_InteriorTech, Scroll_MatMatQual, Scroll_MatMatInterQual, "
                   "Scroll_MatPaintQual, Scroll_MatManuTech, Scroll_DesignStyle, Scroll_DesignLux, Scroll_DesignSafety, "
                   "Scroll_DesignCargo, Scroll_DesignDepend, Scroll_TestDemo, Scroll_TestPerform, Scroll_TestFuel, "
                   "Scroll_TestComf, Scroll_TestUtil, Scroll_TestReli, SlidersDesignPace, DemoGender, DemoIncome, "
                   "DemoAge FROM CarInfo WHERE Car_ID = ?");
        st.BindInt(1, carId);
        if (st.FetchRow()) {
            // The pointers follow the SELECT's column order, 0 to 21. A column added or moved
            // there must move here too, along with the three integer indexes after the loop.
            float* sliders[22] = {&out.Scroll_InteriorStyle, &out.Scroll_InteriorInno,   &out.Scroll_InteriorLux,
                                  &out.Scroll_InteriorComf,  &out.Scroll_InteriorSafe,   &out.Scroll_InteriorTech,
                                  &out.Scroll_MatMatQual,    &out.Scroll_MatMatInterQual, &out.Scroll_MatPaintQual,
                                  &out.Scroll_MatManuTech,   &out.Scroll_DesignStyle,    &out.Scroll_DesignLux,
                                  &out.Scroll_DesignSafety,  &out.Scroll_DesignCargo,    &out.Scroll_DesignDepend,
                                  &out.Scroll_TestDemo,      &out.Scroll_TestPerform,    &out.Scroll_TestFuel,
                                  &out.Scroll_TestComf,      &out.Scroll_TestUtil,       &out.Scroll_TestReli,
                                  &out.SlidersDesignPace};
            for (int i = 0; i < 22; ++i) *sliders[i] = static_cast<float>(st.GetColumnDouble(i));
            out.DemoGender = st.GetColumnInt(22);
            out.DemoIncome = st.GetColumnInt(23);
            out.DemoAge = st.GetColumnInt(24);
            found = true;
        }
        st.FreeQuery();
    });
    return found;
}
