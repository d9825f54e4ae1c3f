#pragma once
// Material scripts for map art: a list of material names, each with one DDS texture,
// written as single-pass, single-texture materials and read back.
#include <QByteArray>
#include <QMap>
#include <QString>

// Name -> texture file, ordered by character code (upper case before lower case).
using MaterialList = QMap<QString, QString>;

QByteArray writeMaterialScript(const MaterialList& list);
// Keeps every block that names a material and then a texture; other lines are ignored.
MaterialList parseMaterialScript(const QString& text);

// Why a name or texture would break the script (empty text when it is fine): a name
// must be one word without braces; a texture a plain file name ending in ".dds".
QString materialNameProblem(const QString& name);
QString textureNameProblem(const QString& texture);
