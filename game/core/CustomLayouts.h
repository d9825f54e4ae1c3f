#pragma once
// CustomGUISize.xml: which screens use a custom window layout ("Custom_<sheet>.sheet")
// and the resolution the layouts were saved at.
#include <string>

#include "core/ResourceSource.h"

// The eleven custom-layout flags, in file order of the framework.
struct CustomLayoutFlags {
    bool mainmenu = false, standalone = false, rnd = false, worldmap = false, racing = false,
         showroom = false, finance = false, office = false, endturn = false, ng = false,
         bankrupt = false;
};

// One screen that can keep a layout: its number, default sheet and flag.
struct CustomLayoutScreen {
    int number;
    const char* sheet;  // the default sheet's file name in media/GuiSheets/
    bool CustomLayoutFlags::*flag;
};

// The screen of number 1..8, or null.
const CustomLayoutScreen* customLayoutScreen(int number);

// Writes the settings file with the flags and resolution; false when it cannot.
bool writeCustomLayoutSettings(const std::string& path, const CustomLayoutFlags& flags,
                               unsigned width, unsigned height);

// Reads "CustomGUISize.xml" from "General". A file of another version or resolution,
// or without its root, is replaced by one with every flag off (flags unchanged).
void loadCustomLayoutSettings(ResourceSource& source, const std::string& path,
                              CustomLayoutFlags& flags, unsigned width, unsigned height);
