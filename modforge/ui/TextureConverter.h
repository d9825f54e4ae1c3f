#pragma once
// The outside DDS texture converter "Dexel", which the main menu and the player logo page
// start. It is looked for beside the program, never in the working folder.
#include <QString>

class QWidget;

QString textureConverterPath();
// Starts the converter detached, without arguments; tells the author when it is not
// there or does not start.
void startTextureConverter(QWidget* parent);
