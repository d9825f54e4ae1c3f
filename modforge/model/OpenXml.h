#pragma once
// Opening one of the tool's XML files: read and parse it, and check its root element. The
// texts are the editors' own messages.
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>
#include <cmath>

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

// The same for the script readers, which hand the message and its title out apart.
inline QDomElement openScriptRoot(const QString& fileName, QDomDocument& doc, const char* rootName,
                                  const QString& parseTitle, const QString& malformed, QString* error,
                                  QString* title) {
    FileProblem problem;
    QDomElement root = openXmlRoot(fileName, doc, rootName, parseTitle, malformed, problem);
    if (root.isNull() && error) *error = problem.text;
    if (root.isNull() && title) *title = problem.title;
    return root;
}

// Strict reading of numeric attributes for the script readers: a value that is present
// but is no (finite) number refuses the file, with the element's line named, instead of
// reading as 0.
struct XmlValueError {
    QString text;
};

// "Line N: " followed by what is wrong with the element.
inline QString lineProblem(const QDomElement& e, const QString& what) {
    return QStringLiteral("Line %1: %2").arg(e.lineNumber()).arg(what);
}

// A numeric text of the element (an attribute's, or its own when `name` is empty) read by
// `convert`; throws XmlValueError naming the line when it does not convert.
template <class T, class Convert>
T numberText(const QDomElement& e, const QString& name, const QString& text, const char* kind, Convert convert) {
    bool ok = false;
    const T v = convert(text.trimmed(), &ok);
    if (ok) return v;
    const QString where = name.isEmpty() ? QStringLiteral("<%1>").arg(e.tagName())
                                         : QStringLiteral("\"%1\" of <%2>").arg(name, e.tagName());
    throw XmlValueError{lineProblem(e, QStringLiteral("%1 is not %2: \"%3\".").arg(where, QLatin1String(kind), text))};
}

// The attribute as a 32-bit whole number or a finite real; `missing` when it is absent. Throws XmlValueError when it is there and is no such number.
inline int intAttribute(const QDomElement& e, const QString& name, int missing = 0) {
    if (!e.hasAttribute(name)) return missing;
    return numberText<int>(e, name, e.attribute(name), "a whole number",
                           [](const QString& t, bool* ok) { return t.toInt(ok); });
}
inline double finiteReal(const QString& t, bool* ok) {
    const double v = t.toDouble(ok);
    if (!std::isfinite(v)) *ok = false;
    return v;
}
inline double realAttribute(const QDomElement& e, const QString& name, double missing = 0) {
    if (!e.hasAttribute(name)) return missing;
    return numberText<double>(e, name, e.attribute(name), "a number", finiteReal);
}
