/*
 * Writes a workshop item's details as XML bytes and reads them back into a form's values. Both
 * directions spell out the same element names, so a name changed on one side has to change on the
 * other. Reading collects everything in local copies and hands them over once the root element has
 * been opened; the test for the workshop id comes after that, so a manifest without one fails but
 * still fills the form.
 */
#include "model/WorkshopManifest.h"
#include "model/OpenXml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

const QStringList& workshopLanguages() {
    // A manifest stores a position in this list, not a name, so inserting or moving an entry would
    // make manifests already written point at another language. The list is built on the first
    // call and shared by reference.
    static const QStringList kLanguages = {
        QStringLiteral("arabic"),    QStringLiteral("bulgarian"), QStringLiteral("schinese"),
        QStringLiteral("tchinese"),  QStringLiteral("czech"),     QStringLiteral("danish"),
        QStringLiteral("dutch"),     QStringLiteral("english"),   QStringLiteral("finnish"),
        QStringLiteral("french"),    QStringLiteral("german"),    QStringLiteral("greek"),
        QStringLiteral("hungarian"), QStringLiteral("italian"),   QStringLiteral("japanese"),
        QStringLiteral("korean"),    QStringLiteral("norwegian"), QStringLiteral("polish"),
        QStringLiteral("portuguese"), QStringLiteral("brazilian"), QStringLiteral("romanian"),
        QStringLiteral("russian"),   QStringLiteral("spanish"),   QStringLiteral("swedish"),
        QStringLiteral("thai"),      QStringLiteral("turkish"),   QStringLiteral("ukrainian")};
    return kLanguages;
}

QByteArray writeWorkshopManifest(const WorkshopManifest& m) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("WorkshopManifest"));
    w.writeTextElement(QStringLiteral("title"), m.title);
    w.writeTextElement(QStringLiteral("description"), m.description);
    w.writeTextElement(QStringLiteral("type"), m.type);
    w.writeTextElement(QStringLiteral("itemPath"), m.itemPath);
    w.writeTextElement(QStringLiteral("itemImage"), m.itemImage);
    w.writeTextElement(QStringLiteral("tags"), m.tags);
    w.writeTextElement(QStringLiteral("language"), QString::number(m.language));
    w.writeTextElement(QStringLiteral("visibility"), m.visibility);
    w.writeTextElement(QStringLiteral("PublishID"), QString::number(m.publishId));
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

bool readWorkshopManifest(const QString& fileName, WorkshopManifest& out, ManifestPresence& present,
                          FileProblem& problem) {
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "WorkshopManifest", QStringLiteral("Error Base Video"),
                                         QStringLiteral("Workshop Manifest is malformed."), problem);
    if (root.isNull()) return false;
    auto take = [&](const char* name, bool& found, QString& value) {
        const QDomElement e = root.firstChildElement(QLatin1String(name));
        found = !e.isNull();
        if (found) value = e.text();
    };
    // Starting from the caller's values is what lets an absent element keep what the form already
    // shows.
    WorkshopManifest m = out;
    ManifestPresence p;
    QString language, id;
    take("title", p.title, m.title);
    take("description", p.description, m.description);
    take("type", p.type, m.type);
    take("itemPath", p.itemPath, m.itemPath);
    take("itemImage", p.itemImage, m.itemImage);
    take("tags", p.tags, m.tags);
    take("language", p.language, language);
    take("visibility", p.visibility, m.visibility);
    take("PublishID", p.publishId, id);
    // The number is converted just when its element was there: empty text would become 0 and
    // overwrite the form's language or id.
    if (p.language) m.language = language.toInt();
    if (p.publishId) m.publishId = id.toULongLong();
    out = m;
    present = p;
    // Tested after the hand-over above, so the caller can still use the other values when this
    // returns false.
    if (!p.publishId) {
        problem = {QStringLiteral("Error"), QStringLiteral("Missing Publish ID!")};
        return false;
    }
    return true;
}
