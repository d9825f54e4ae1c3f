/*
 * Turns a list of material names and textures into script text, reads such text back, and tells
 * why a name or texture would not fit. The reader works line by line: it pairs a material line
 * with the next texture line and skips the rest. Neither the writer nor the reader calls the two
 * checks, so a caller has to apply them before writing.
 */
#include "model/MaterialScript.h"

#include <QRegularExpression>
#include <QStringList>

QByteArray writeMaterialScript(const MaterialList& list) {
    QString out;
    for (auto it = list.cbegin(); it != list.cend(); ++it) {
        out += QStringLiteral("material ") + it.key() + QLatin1Char('\n');
        out += QStringLiteral("{\n\ttechnique\n\t{\n\t\tpass\n\t\t{\n");
        out += QStringLiteral("\t\t\tambient 1.3 1.3 1.3 1\n\t\t\tdiffuse 1.3 1.3 1.3 1\n\t\t\tspecular 0 0 0 10 0\n");
        out += QStringLiteral("\n\n\t\t\ttexture_unit\n\t\t\t{\n");
        out += QStringLiteral("\t\t\t\ttexture ") + it.value() + QLatin1Char('\n');
        out += QStringLiteral("\t\t\t}\n\t\t}\n\t}\n}\n\n\n");
    }
    return out.toLocal8Bit();
}

MaterialList parseMaterialScript(const QString& text) {
    MaterialList list;
    QString pending;
    bool named = false;
    const QString material = QStringLiteral("material "), texture = QStringLiteral("texture ");
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Stripping the indentation and any trailing carriage return lets nested lines match at
        // their start. The blank at the end of the keyword keeps "texture_unit" from counting as a
        // texture.
        const QString line = raw.simplified();
        // Every occurrence of the keyword goes; names this tool writes hold no blanks, so never the keyword.
        if (line.startsWith(material)) {
            pending = QString(line).remove(material);
            named = true;
        } else if (line.startsWith(texture) && named) {
            list.insert(pending, QString(line).remove(texture));
            // Until the next material line, further textures are ignored. A material name met
            // twice keeps its later texture.
            named = false;
        }
    }
    return list;
}

QString materialNameProblem(const QString& name) {
    static const QRegularExpression bad(QStringLiteral("[\\s{}]"));
    if (name.isEmpty()) return QStringLiteral("A material needs a name.");
    if (name.contains(bad)) return QStringLiteral("Material names can not hold blanks or braces.");
    return {};
}

QString textureNameProblem(const QString& texture) {
    // The ending is compared with case, so "wall.DDS" is refused.
    if (!texture.endsWith(QLatin1String(".dds"))) return QStringLiteral("Texture files must be in .dds format!");
    static const QRegularExpression bad(QStringLiteral("[\\s{}]"));
    // A folder is fine: the game finds "art/x.dds" inside the map's art archive.
    if (texture.contains(bad)) return QStringLiteral("Texture files can not hold blanks or braces.");
    return {};
}
