#include "ui/TextureConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "ui/Dialogs.h"

QString textureConverterPath() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Dexel")); }

void startTextureConverter(QWidget* parent) {
    const QString program = textureConverterPath();
    if (!QFileInfo(program).isExecutable()) {
        Dialogs::current().critical(
            parent, QStringLiteral("Texture Converter"),
            QStringLiteral("The DDS texture converter is not installed: no program \"Dexel\" was found in %1.")
                .arg(QCoreApplication::applicationDirPath()));
        return;
    }
    if (!QProcess::startDetached(program, {}))
        Dialogs::current().critical(parent, QStringLiteral("Texture Converter"),
                                    QStringLiteral("The DDS texture converter %1 could not be started.").arg(program));
}
