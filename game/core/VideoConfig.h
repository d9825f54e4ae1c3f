#pragma once
// VideoConfig.xml: the player's display, interface, unit and game-menu settings. The
// settings editor program reads and writes the same file, so element names, value
// forms and defaults are a contract.
#include <string>

#include "core/ResourceSource.h"
#include "core/Units.h"

// The settings the file carries that live in the framework. Constructor values are
// the framework's before any read.
struct VideoSettings {
    int renderSystem = 1;  // 1 OpenGL, 2 Direct3D 9 (which falls back to OpenGL here)
    int shadows = 4;
    bool shaders = true;
    bool compositor = false;
    bool hardMouse = false;
    float mapSensitivity = 0.5f;
    float mouseSensitivity = 0.5f;
    bool tutorials = true;
    int fontSizeOffset = 0;
    float guiScale = 1.0f;
    int disableAutoScale = 0;
    bool borderless = false;
    bool ld = false;
    int autoSave = 0;
    bool deleteOldReports = true;
    bool lockSeasons = false;
    bool saveOnExit = false;
    bool disableHotkeys = false;
    bool autoSaveGUI = true;
    bool powerOfTwo = true;
    int frameRateLimit = 60;
    int monitorIndex = 0;
    std::string modName;
    std::string modFolder;
    bool modActive = false;
    UnitSettings units;
};

// The texts the reader hands back to its caller (elements 2 to 8).
struct VideoOptions {
    std::string colourDepth;
    std::string fsaa;
    std::string fpm;
    std::string fullscreen;
    std::string vsync;
    std::string videoMode;
    std::string language;
};

// The six game-menu options, as texts (autosave index and five switches).
struct GameMenuOptions {
    std::string autoSave, deleteOldReports, lockSeasons, saveOnExit, disableHotkeys, autoSaveGUI;
};

class VideoConfig {
public:
    // path: where the file is written; the reader opens "VideoConfig.xml" in "General".
    VideoConfig(ResourceSource& source, std::string path);

    // Reads the file into settings and options. Returns true for OpenGL and whenever
    // the read fails; sets error to 1 on failure (the caller applies the defaults).
    bool read(VideoSettings& settings, VideoOptions& options, int& error);
    // Writes the whole file; elements without an argument come from settings.
    void write(bool useOpenGL, const VideoOptions& options, const VideoSettings& settings) const;
    // Rewrites the file with new game-menu options and everything else as stored.
    void writeGameOptions(VideoSettings& settings, GameMenuOptions options);
    // Rewrites the file with a new tutorials switch and sets it in settings.
    void setTutorialsEnabled(VideoSettings& settings, bool on);

    const std::string& path() const { return path_; }

private:
    void rewrite(VideoSettings& settings, const GameMenuOptions* options, const bool* tutorials);

    ResourceSource& source_;
    std::string path_;
};

// The texts every caller uses after a failed read.
void applyDefaultOptions(VideoOptions& options);
// The settings the start-up and the partial writers use after a failed read.
void applyDefaultSettings(VideoSettings& settings);
