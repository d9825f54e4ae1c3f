/*
 * Finds the converter in the program's own folder and starts it as a separate process.
 */
#include "ui/TextureConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

QString textureConverterPath() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Dexel")); }

void startTextureConverter() { QProcess::startDetached(textureConverterPath(), {}); }
