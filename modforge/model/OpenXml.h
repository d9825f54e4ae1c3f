#pragma once
// Opening one of the tool's XML files: read and parse it, and check its root element. The
// texts are the editors' own messages.
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>

#include "model/ComponentsModel.h"

// The parsed document's root when the file opens, parses and has the root named rootName;
// otherwise a null element and the problem: a parse error titled parseTitle, a file of
// another root described by malformed.
inline QDomElement openXmlRoot(const QString& fileName, QDomDocument& doc, const char* rootName,
                               const QString& parseTitle, const QString& malformed, FileProblem& problem) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = {QStringLiteral("File Error"), QStringLiteral("Whopse, opening %1 failed.").arg(fileName)};
        return {};
    }
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(&file, &message, &line, &column)) {
        problem = {parseTitle,
                   QStringLiteral("Error Message: %1\nLine: %2\nColumn: %3").arg(message).arg(line).arg(column)};
        return {};
    }
    QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String(rootName)) {
        problem = {QStringLiteral("Error"), malformed};
        return {};
    }
    return root;
}

// The same for the script editors, which report only the message.
inline QDomElement openScriptRoot(const QString& fileName, QDomDocument& doc, const char* rootName,
                                  const QString& malformed, QString* error) {
    FileProblem problem;
    QDomElement root = openXmlRoot(fileName, doc, rootName, QStringLiteral("Error"), malformed, problem);
    if (root.isNull() && error) *error = problem.text;
    return root;
}
