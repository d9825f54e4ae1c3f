#pragma once
// The founded game the studio's window tests start from: a run folder of their own with the
// built content and a fresh copy of the player's folder, the framework started under a real
// window, and a company founded in 1975 on the shipped world.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/FrameworkGameServices.h"
#include "app/MapInfo.h"
#include "app/OF.h"
#include "data/core/GameData.h"

struct StudioWindowWorld {
    std::filesystem::path testFolder;  // where the screenshots go
    OF* of = nullptr;
    std::unique_ptr<FrameworkGameServices> services;
    GameData* data = nullptr;
};

// A fatal failure ends the calling test: call it under ASSERT_NO_FATAL_FAILURE.
inline void foundStudioWindowWorld(StudioWindowWorld& w, const std::string& runName, const std::string& saveName,
                                   const std::string& windowTitle) {
    namespace fs = std::filesystem;
    w.testFolder = fs::current_path();
    const fs::path run = w.testFolder / runName;
    fs::remove_all(run);
    fs::create_directories(run);
    for (const char* shared : {"configure", "localization", "media"})
        fs::create_directory_symlink(fs::path(VT_BIN_DIR_PATH) / shared, run / shared);
    fs::copy(fs::path(VT_SOURCE_DIR_PATH) / "content" / "Veltrano", run / "Veltrano", fs::copy_options::recursive);
    ASSERT_EQ(chdir(run.c_str()), 0);
    std::ofstream(fs::path("Veltrano") / "Settings" / "localSelected") << "English";

    w.of = new OF();
    w.services = std::make_unique<FrameworkGameServices>(*w.of);
    w.data = new GameData(w.services.get());
    w.of->setGameRandom(&w.data->random());
    w.of->startUp(windowTitle);
    const MapInfo* map = w.services->findMap("VeltranoWorld");
    ASSERT_TRUE(map && !map->AIStartingOptions.empty());
    w.services->selectMap(map);
    NewGameOptions options;
    ASSERT_TRUE(w.data->createDB(saveName, 1975, 1, options, true));
    ASSERT_TRUE(w.data->playercreation("Pat", "Acme Motors", "logo.png", 2, map->AIStartingOptions.begin()->first));
}
