#pragma once
// The outside DDS texture converter "Dexel", which the main menu and the player logo page
// start. It is looked for beside the program, never in the working folder, so a program
// that happens to lie in the folder ModForge was started from is never run.
#include <QString>

QString textureConverterPath();
// Starts the converter detached, without arguments; whether it started is not told.
void startTextureConverter();
