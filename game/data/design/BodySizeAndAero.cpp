#include "data/design/BodySizeAndAero.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include "app/ContentLists.h"
#include "base/Log.h"
#include "data/core/GameData.h"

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
    guarded("getModelPassengerAmount", [&] {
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
    guarded("getModelNameFromModel", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Name FROM CarModels WHERE Model = ?");
        st.BindString(1, mesh);
        if (st.FetchRow()) name = st.GetColumnString(0);
        st.FreeQuery();
    });
    return name;
}
