#pragma once
// The tool's button icons, compiled into the program from modforge/icons (drawn by
// tools/gen_tool_icons.py) under ":/.png/<name>".
#include <QIcon>

// The icon of that resource name, such as "globe-icon.png".
QIcon toolIcon(const char* name);

// Gives the button the icon, shown at size x size pixels.
class QAbstractButton;
void setToolIcon(QAbstractButton* button, const char* name, int size);
