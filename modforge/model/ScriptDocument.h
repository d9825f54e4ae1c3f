#pragma once
// Opening an editor's script file: read and parse it, and check its root element. The
// texts are the editors' own messages.
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>

// The parsed document's root when the file opens, parses and has the root named rootName;
// otherwise a null element, with the message in error (when given). malformed is the
// message for a file of another root.
inline QDomElement openScriptRoot(const QString& fileName, QDomDocument& doc, const char* rootName,
                                  const QString& malformed, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Whopse, opening %1 failed.").arg(fileName);
        return {};
    }
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(&file, &message, &line, &column)) {
        if (error) *error = QStringLiteral("Error Message: %1\nLine: %2\nColumn: %3").arg(message).arg(line).arg(column);
        return {};
    }
    QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String(rootName)) {
        if (error) *error = malformed;
        return {};
    }
    return root;
}
