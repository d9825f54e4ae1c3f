// Body models, accessories and vehicle types of the catalogue, single design lookups,
// and the saved bodies of built vehicles (one body row, one row per attached part).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "base/TextConversion.h"

namespace {

// Appends column 0 of a query whose texts are bound in order and whose ?9 is the year.
void appendRows(db::SQLiteStatement& st, const std::string& sql, const std::vector<std::string>& texts, int year,
                std::list<std::string>& out) {
    st.Prepare(sql);
    // Text i goes to parameter i + 1, so the first fills ?1. At most eight fit, because the year
    // has ?9.
    for (size_t i = 0; i < texts.size(); ++i) st.BindString(static_cast<int>(i) + 1, texts[i]);
    // The fixed number works even with no texts bound, and one bind serves both uses of ?9 in
    // kAlive.
    st.BindInt(9, year);
    while (st.FetchRow()) out.push_back(st.GetColumnString(0));
    // The statement is shared by the queries of this class, so it is released before the next one
    // prepares it.
    st.FreeQuery();
}

// Column 0 of the first row of a query with one bound text, "" when none.
std::string firstText(db::SQLiteStatement& st, const std::string& sql, const std::string& key) {
    std::string out;
    st.Prepare(sql);
    st.BindString(1, key);
    // Later matches are ignored, and without an ORDER BY in the query it is not defined which of
    // several rows comes first.
    if (st.FetchRow()) out = st.GetColumnString(0);
    st.FreeQuery();
    return out;
}

// Both ends count: a model with Year 1920 and Death 1930 is still offered in 1930 and gone in
// 1931. The leading space lets the text follow WHERE or AND directly.
const char* const kAlive = " Year <= ?9 AND Death >= ?9";

}  // namespace

// Adds to the list without clearing it, so the caller passes an empty one for a fresh listing. The
// entries are display names, which getCarBaseMesh turns into mesh files.
void GameData::getBodyMeshList(std::list<std::string>& out, const std::string& bodyType, int year) {
    guarded("Exception Occured Getting Body Mesh List.\n", [&] {
        appendRows(*statement_, std::string("SELECT Name FROM CarModels WHERE Type = ?1 AND") + kAlive + " ORDER BY Name",
                   {bodyType}, year, out);
    });
}

// The map serves as a set of mesh files: each value is 1, and models that share a mesh collapse
// into one key.
std::map<std::string, int> GameData::acceptableCarMeshes(const std::string& bodyType, int year) {
    std::map<std::string, int> meshes;
    guarded("Exception Occured Getting acceptableCarMeshes.\n", [&] {
        std::list<std::string> rows;
        appendRows(*statement_, std::string("SELECT Model FROM CarModels WHERE Type = ?1 AND") + kAlive, {bodyType}, year,
                   rows);
        for (const auto& m : rows) meshes[m] = 1;
    });
    return meshes;
}

// The draw is made by SQLite over rows, not distinct meshes, so a mesh used by two matching models
// is twice as likely. The result is empty when no model fits the type and year.
std::string GameData::getRandomAcceptableCarMesh(const std::string& bodyType, int year) {
    std::list<std::string> rows;
    guarded("Exception Occured Getting acceptableCarMeshes.\n", [&] {
        appendRows(*statement_, std::string("SELECT Model FROM CarModels WHERE Type = ?1 AND") + kAlive +
                                    " ORDER BY RANDOM() LIMIT 1", {bodyType}, year, rows);
    });
    return rows.empty() ? "" : rows.front();
}

// No year is checked, so the name of a model past its Death still resolves. An unknown name gives
// an empty string.
std::string GameData::getCarBaseMesh(const std::string& name) {
    std::string mesh;
    guarded("Exception Occured getCarBaseMesh.\n",
            [&] { mesh = firstText(*statement_, "SELECT Model FROM CarModels WHERE Name = ?", name); });
    return mesh;
}

// Supplies the type names that fillAccessoriesList takes as its filter; DISTINCT keeps a type with
// many accessories to one entry.
void GameData::fillAccessoriesTypeList(std::list<std::string>& out, int year) {
    guarded("Exception Occured fillAccessoriesTypeList.\n", [&] {
        appendRows(*statement_, std::string("SELECT DISTINCT Type FROM AccessoryModels WHERE") + kAlive + " ORDER BY Type",
                   {}, year, out);
    });
}

// Appends in whatever order the database returns, as the query has no ORDER BY.
void GameData::fillAccessoriesList(std::list<std::string>& out, const std::string& type, int year) {
    guarded("Exception Occured fillAccessoriesTypeList.\n", [&] {
        appendRows(*statement_, std::string("SELECT Name FROM AccessoryModels WHERE Type = ?1 AND") + kAlive, {type},
                   year, out);
    });
}

std::string GameData::getImageofAccessory(const std::string& name) {
    std::string image;
    guarded("Exception Occured getImageofAccessory.\n",
            [&] { image = firstText(*statement_, "SELECT Image FROM AccessoryModels WHERE Name = ?", name); });
    return image;
}

std::string GameData::getAccessoryMeshFilename(const std::string& name) {
    std::string mesh;
    guarded("Exception Occured getAccessoryMeshFilename.\n",
            [&] { mesh = firstText(*statement_, "SELECT Model FROM AccessoryModels WHERE Name = ?", name); });
    return mesh;
}

// An unknown type gives a record with its defaults. Available, About, Picture, Death and
// SelectedableIndex are not queried and keep their defaults even for a known type, so Death stays
// 0 and cannot be used for a date check.
CarTypeRecord GameData::getCarTypeData(const std::string& carType) {
    CarTypeRecord r;
    guarded("getCarTypeData..", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT IndexID, CarType, Rating_Performance, Rating_Drivability, Rating_Luxury, Rating_Safety, "
                   "Rating_Fuel, Rating_Power, Rating_Cargo, Rating_Dependability, PopularityValue, Cargo, NApop, EUpop, "
                   "SApop, AFpop, ASpop, AUpop, Size, Weight, WealthIndex, AgeIndex, Year, MilitaryFleet, CivilFleet, "
                   "Civil FROM CarTypes WHERE CarType = ?");
        st.BindString(1, carType);
        if (st.FetchRow()) {
            r.IndexID = st.GetColumnInt(0);
            r.CarType = st.GetColumnString(1);
            // The pointers must follow the SELECT order exactly, since the loop below pairs them
            // with columns 2 to 19 by position. A column added to one list alone would shift every
            // later value into the wrong field.
            float* reals[] = {&r.Rating_Performance, &r.Rating_Drivability, &r.Rating_Luxury, &r.Rating_Safety,
                              &r.Rating_Fuel, &r.Rating_Power, &r.Rating_Cargo, &r.Rating_Dependability,
                              &r.PopularityValue, &r.Cargo, &r.NApop, &r.EUpop, &r.SApop, &r.AFpop, &r.ASpop,
                              &r.AUpop, &r.Size, &r.Weight};
            int column = 2;
            for (float* v : reals) *v = static_cast<float>(st.GetColumnDouble(column++));
            r.WealthIndex = st.GetColumnInt(column++);
            r.AgeIndex = st.GetColumnInt(column++);
            r.Year = st.GetColumnInt(column++);
            // Read as a real and cut to a whole number, so 2.7 becomes 2.
            r.MilitaryFleet = static_cast<int>(st.GetColumnDouble(column++));
            r.CivilFleet = static_cast<int>(st.GetColumnDouble(column++));
            r.Civil = static_cast<int>(st.GetColumnDouble(column++));
        }
        st.FreeQuery();
    });
    return r;
}

int GameData::getVehicleCompletionTime(int carId) {
    int months = 0;
    guarded("getVehicleCompletionTime..", [&] {
        months = static_cast<int>(readInt64("SELECT Completion_Time FROM CarInfo WHERE Car_ID = " + intToString(carId), 0));
    });
    return months;
}

// Kind 1 stores a base body and returns its new id; kind 2 stores a part whose FatherID is bodyId.
// The body must therefore be saved first and its id passed with each part. A part returns -1 even
// when stored, so -1 signals failure only for a body.
int GameData::addBuiltCarMesh(int kind, const std::string& mesh, const std::string& material, float x, float y, float z,
                              float w, float qx, float qy, float qz, const std::string& animationWeights, int bodyId) {
    if (kind != 1 && kind != 2) return -1;
    // A place, turn or pose weight that is no finite number would be kept as its text ("inf",
    // "nan") and read back as something else: the row is refused.
    const float numbers[] = {x, y, z, w, qx, qy, qz};
    bool finite = std::all_of(std::begin(numbers), std::end(numbers), [](float v) { return std::isfinite(v); });
    for (std::size_t at = animationWeights.find('@'); finite && at != std::string::npos;
         at = animationWeights.find('@', at + 1))
        finite = std::fabs(std::strtod(animationWeights.c_str() + at + 1, nullptr)) <= FLT_MAX;  // read as a float
    if (!finite) {
        logMessage("addBuiltCarMesh: a part of " + mesh + " with a number that is not finite is refused");
        return -1;
    }
    int result = -1;
    guarded("addBuiltCarMesh..", [&] {
        // The next id is one above the highest stored: 41 gives 42. A part gets no id of its own
        // and is inserted with NULL.
        int id = kind == 1 ? static_cast<int>(readInt64("SELECT MAX(IndexID) FROM SavedCars", 0)) + 1 : -1;
        // The numeric ids are joined into the SQL, while the texts are bound, so a quote in a mesh
        // or material name cannot break the statement. The scalar w comes before qx in the
        // parameters but is bound last, to match Rot_W.
        execBound("INSERT INTO SavedCars (IndexID, FatherID, Mesh, Material, Pos_X, Pos_Y, Pos_Z, Rot_X, Rot_Y, Rot_Z, "
                  "Rot_W, AnimationWeights) VALUES (" + std::string(kind == 1 ? intToString(id) : "NULL") + ", " +
                      (kind == 2 ? intToString(bodyId) : "NULL") + ", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {mesh, material, floatToString(x), floatToString(y), floatToString(z), floatToString(qx),
                   floatToString(qy), floatToString(qz), floatToString(w), animationWeights});
        // A body id is handed out only once its row exists.
        if (kind == 1) result = id;
    });
    return result;
}
