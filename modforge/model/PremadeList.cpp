/*
 * Reads and writes the XML list of premade vehicles, tests a single entry, and looks into the
 * first lines of a car file for its base mesh. The list reader reports the first failure as a
 * title and a text, and hands out the list only once the document has been accepted. Neither
 * reader nor writer applies the entry test, so incomplete entries pass through both unchanged.
 */
#include "model/PremadeList.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

// All three conditions must hold. The endings are compared with case, so "sedan.CAR" does not
// pass.
bool passesEntryChecks(const PremadeVehicle& v) {
    return v.carFile.endsWith(QLatin1String(".car")) && v.baseMesh.endsWith(QLatin1String(".mesh")) &&
           !v.designName.isEmpty();
}

QByteArray writePremadeList(const QVector<PremadeVehicle>& list) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    // Both branches leave a Predesigns root, which the reader insists on, so an empty list reads
    // back as an empty list.
    if (list.isEmpty()) {
        w.writeEmptyElement(QStringLiteral("Predesigns"));
    } else {
        w.writeStartElement(QStringLiteral("Predesigns"));
        for (const PremadeVehicle& v : list) {
            w.writeStartElement(QStringLiteral("prebuilt"));
            w.writeAttribute(QStringLiteral("startYear"), QString::number(v.startYear));
            w.writeAttribute(QStringLiteral("deathYear"), QString::number(v.deathYear));
            w.writeAttribute(QStringLiteral("baseMesh"), v.baseMesh);
            w.writeAttribute(QStringLiteral("author"), v.author);
            w.writeAttribute(QStringLiteral("designName"), v.designName);
            w.writeCharacters(v.carFile);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
    return bytes;
}

bool readPremadeList(const QString& fileName, QVector<PremadeVehicle>& out, FileProblem& problem) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = {QStringLiteral("File Error"), QStringLiteral("Whopse, opening %1 failed.").arg(fileName)};
        return false;
    }
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    if (!doc.setContent(&file, false, &message, &line, &column)) {
        problem = {QStringLiteral("Error Base Video"),
                   QStringLiteral("Error Message: %1\nLine: %2\nColumn: %3").arg(message).arg(line).arg(column)};
        return false;
    }
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Predesigns")) {
        problem = {QStringLiteral("Error"), QStringLiteral("Premades file is malformed.")};
        return false;
    }
    QVector<PremadeVehicle> list;
    for (QDomElement e = root.firstChildElement(QStringLiteral("prebuilt")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("prebuilt"))) {
        PremadeVehicle v;
        // A year that is absent or not a whole number becomes 0 and does not refuse the file.
        v.startYear = e.attribute(QStringLiteral("startYear")).toInt();
        v.deathYear = e.attribute(QStringLiteral("deathYear")).toInt();
        v.baseMesh = e.attribute(QStringLiteral("baseMesh"));
        v.author = e.attribute(QStringLiteral("author"));
        v.designName = e.attribute(QStringLiteral("designName"));
        v.carFile = e.text();
        list << v;
    }
    out = list;
    return true;
}

// Sets baseMesh only when the result is Current; in the other two cases the caller's text stays as
// it was. An empty name counts as Unreadable without trying to open anything.
CarFileHead readCarFileHead(const QString& fileName, QString& baseMesh) {
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return CarFileHead::Unreadable;
    // Each call moves on by one line, so the order of the calls below is the file's layout. The
    // line end is cut off because the revision is compared exactly. Past the end of the file it
    // gives an empty text, so a file that stops after its first line is still Current, with an
    // empty base mesh.
    auto line = [&] {
        QByteArray l = file.readLine();
        if (l.endsWith('\n')) l.chop(1);
        if (l.endsWith('\r')) l.chop(1);
        return QString::fromUtf8(l);
    };
    if (line() != QLatin1String("REV 1")) return CarFileHead::OutOfDate;
    // Called only to step over the second line; without it the next call would return the wrong
    // line as the mesh.
    line();  // the body type
    baseMesh = line();
    return CarFileHead::Current;
}
