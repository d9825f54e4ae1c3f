/*
 * Lists the window sizes a screen can hold and reads a size text back into numbers. Both sides
 * rely on the same " x " separator, so a change to one needs the other.
 */
#include "DisplayModes.h"

#include <QComboBox>
#include <QStringList>

void fillResolutionList(int availableWidth, int availableHeight, QComboBox* combo) {
    static const int kSizes[][2] = {{7680, 4320}, {3840, 2160}, {2560, 1440}, {2560, 1600}, {1920, 1080},
                                    {1920, 1200}, {1680, 1050}, {1600, 900},  {1600, 1200}, {1440, 900},
                                    {1366, 768},  {1360, 768},  {1280, 720},  {1280, 768},  {1280, 800},
                                    {1280, 1024}, {1152, 864}};
    for (const auto& s : kSizes)
        if (availableWidth >= s[0] && availableHeight >= s[1]) combo->addItem(QString("%1 x %2").arg(s[0]).arg(s[1]));
    // Added without a size check, so the list is never empty.
    combo->addItem("1024 x 768");
}

bool splitResolution(const QString& text, int& width, int& height) {
    const QStringList parts = text.split(" x ");
    if (parts.size() != 2) return false;
    width = height = 0;
    // For "1280 x 800" width is still 0 and takes 1280; height then takes 800.
    for (const QString& p : parts) (width == 0 ? width : height) = p.toInt();
    return true;
}
