// The shipped default world for the benchmarks: a temporary player folder over the shipped
// content, a seeded GameData, and every database error logged meanwhile kept in `errors`.
// A set-up that fails throws BenchFailure, which a benchmark turns into its error.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/MapList.h"
#include "base/Log.h"
#include "data/core/FolderServices.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

struct BenchFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ShippedWorld {
    std::string root, user;
    std::unique_ptr<FolderServices> services;
    std::unique_ptr<GameData> gd;
    std::map<std::string, MapInfo> maps;
    std::vector<std::string> errors;

    // folderPattern is a mkdtemp pattern such as "/tmp/vt_bench_XXXXXX".
    explicit ShippedWorld(std::string folderPattern) {
        setLogSink([this](const std::string& line) {
            if (line.find("Exception") != std::string::npos) errors.push_back(line);
        });
        root = std::string(mkdtemp(folderPattern.data())) + "/";
        user = root + "Veltrano/";
        os::createFolders(user + "SaveGames");
        os::createFolders(user + "Sites");
        const std::string shipped = std::string(VT_CONTENT_SCRIPTS) + "/../";
        services = std::make_unique<FolderServices>(shipped, user);
        services->addGroupFolder("General", shipped + "Scripts");
        services->addGroupFolder("General", shipped + "Text");
        loadMapList(shipped + "Maps", [](int) { return std::string("Region"); }, maps);
        services->selectMap(&services->addMap(maps["VeltranoWorld"]));
        gd = std::make_unique<GameData>(services.get());
        gd->random().seed(1);
    }
    ~ShippedWorld() {
        setLogSink(nullptr);
        gd.reset();
        services.reset();
        os::removeFolderTree(root, true);
    }
    // A new game in that year with the player's company founded; nothing is saved on exit.
    void found(int year, NewGameOptions options) {
        if (!gd->createDB("Bench", year, 1, options, true)) fail("the new game was not created");
        if (!gd->playercreation("Pat", "Bench Motors", "l", 1, "B10 VeltranoWorldRivals.xml"))
            fail("the player was not created");
        gd->saveOnExit = false;
    }
    [[noreturn]] void fail(const std::string& why) { throw BenchFailure(why); }
};
