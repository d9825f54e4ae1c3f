// The stored bodies of built vehicles (a base row and its accessory and decal rows in
// SavedCars) and the body model and accessory rules the body designer asks about.
// Names from content files are bound values, so any character in them matches.
#include "data/catalogue/CarMeshPart.h"
#include "data/core/GameData.h"

int GameData::getCarMeshID(int carId) {
    int body = -1;
    // A NULL id reads as 0 like any integer column; only a missing row gives -1.
    guarded("getCarMeshID..", [&] {
        for (db::Query q = query("SELECT MeshID FROM CarInfo WHERE Car_ID = ?", {carId}); q.next();) {
            body = q.integer(0);
            break;
        }
    });
    return body;
}

std::list<CarMeshPart> GameData::getCarMeshParts(int bodyId) {
    std::list<CarMeshPart> parts;
    guarded("getCarMeshParts..", [&] {
        const std::string columns = "SELECT Mesh, Material, Pos_X, Pos_Y, Pos_Z, Rot_X, Rot_Y, Rot_Z, Rot_W, "
                                    "AnimationWeights FROM SavedCars WHERE ";
        auto read = [](const db::Query& q) {
            CarMeshPart p;
            p.Mesh = q.text(0);
            p.Material = q.text(1);
            float* figures[] = {&p.Pos_X, &p.Pos_Y, &p.Pos_Z, &p.Rot_X, &p.Rot_Y, &p.Rot_Z, &p.Rot_W};
            for (int i = 0; i < 7; ++i) *figures[i] = static_cast<float>(q.real(2 + i));
            p.AnimationWeights = q.text(9);
            return p;
        };
        // The base body first (only one, should the id be doubled), then its parts.
        for (db::Query q = query(columns + "IndexID = ?", {bodyId}); q.next();) {
            parts.push_back(read(q));
            break;
        }
        for (db::Query q = query(columns + "FatherID = ?", {bodyId}); q.next();) parts.push_back(read(q));
    });
    return parts;
}

bool GameData::meshAvailableChecker(int year, const std::string& mesh) {
    bool available = false;
    guarded("meshAvailableChecker", [&] {
        // Each year is read as an integer, as every other reader of the column does, so a
        // year written "1925x" or "1925.5" counts as 1925 here too.
        for (db::Query q = query("SELECT Year FROM CarModels WHERE Model = ?", {mesh}); q.next();)
            if (q.integer(0) <= year) {
                available = true;
                break;
            }
    });
    return available;
}

bool GameData::isModelOfType(const std::string& bodyType, const std::string& mesh) {
    bool ofType = false;
    guarded("meshAvailableChecker", [&] {
        ofType = readInt64("SELECT 1 FROM CarModels WHERE Type = ? AND Model = ? LIMIT 1", {bodyType, mesh}, 0) == 1;
    });
    return ofType;
}

void GameData::getDecalInfo(const std::string& name, std::string& model, int& width, int& height) {
    guarded("Exception Occured getDecalInfo.\n", [&] {
        // Every row overwrites the last: with a doubled name the last row wins.
        for (db::Query q = query("SELECT Model, Width, Height FROM AccessoryModels WHERE Name = ?", {name}); q.next();) {
            model = q.text(0);
            width = q.integer(1);
            height = q.integer(2);
        }
    });
}

bool GameData::getAccessoriesAutoMirror(const std::string& section) {
    bool mirror = true;
    guarded("getAccessoriesAutoMirror", [&] {
        // A NULL flag reads as 0, so off; only an unknown section keeps the default.
        for (db::Query q = query("SELECT AutoMirror FROM AccessoryModels WHERE Type = ?", {section}); q.next();) {
            mirror = q.integer(0) != 0;
            break;
        }
    });
    return mirror;
}

bool GameData::getAccessoriesAutoPaint(const std::string& mesh) {
    bool paint = true;
    guarded("getAccessoriesAutoPaint", [&] {
        for (db::Query q = query("SELECT AutoPaint FROM AccessoryModels WHERE Model = ?", {mesh}); q.next();) {
            paint = q.integer(0) != 0;
            break;
        }
    });
    return paint;
}
