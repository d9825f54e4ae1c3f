#include "data/design/BodySizeAndAero.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/ContentLists.h"
#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/design/VehicleEstimate.h"

namespace {

// The line without its line ending, wherever that ending's characters stand.
std::string withoutEnding(std::string line) {
    std::string out;
    for (char c : line)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

double leadingNumber(const std::string& line) { return std::strtod(line.c_str(), nullptr); }

}  // namespace

bool readBodySizeAndAero(GameData& gd, const std::vector<PredesignedCar>& bodies, const std::string& carType, int year, int& length, int& width, int& height,
                         float& drag) {
    const std::string model = gd.getRandomAcceptableCarMesh(carType, year);
    std::vector<std::string> files;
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
    int* sizes[3] = {&length, &width, &height};
    for (int* size : sizes) {
        std::getline(in, line);
        *size = static_cast<int>(leadingNumber(withoutEnding(line)));
    }
    while (std::getline(in, line)) {
        if (withoutEnding(line) != "AERO") continue;
        std::string value;
        if (!std::getline(in, value)) value.clear();
        drag = static_cast<float>(leadingNumber(withoutEnding(value)));
    }
    return true;
}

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
