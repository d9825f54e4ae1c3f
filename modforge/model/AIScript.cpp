/*
 * Loads the rival companies of an AI script into a map keyed by company ID and writes such a map
 * back as XML. Four name tables tie attributes to the array slots of AICompany, and reading and
 * writing both walk them, so the two directions share one spelling and one order. A load fills a
 * map of its own and hands it over once the document has been walked to the end. A save checks the
 * logo names first, builds the XML in memory and passes the bytes to saveWholeFile.
 */
#include "model/AIScript.h"
#include "model/OpenXml.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

#include "model/ComponentsModel.h"
#include "model/MapProject.h"

// The position in a table is the slot in the company's array, and the text is the attribute name
// looked up in the file. XML names are case-sensitive, so the spelling, "safety" in lower case
// included, has to stay as the files have it.
const char* const kAISkillNames[5] = {"Manufactoring", "RnD", "Admin", "Marketing", "Dealers"};
const char* const kAIDesignNames[6] = {"Engine", "Chassis", "Transmission", "Body", "Lux", "safety"};
const char* const kAIImageNames[4] = {"GeneralGlobal", "Quality", "Racing", "Work"};
// Slots 0 to 7 are the ratings and 8 to 18 the other eleven values, in the order of
// QuickBehaviour::ratings and QuickAggression::values.
const char* const kAIBehaviourNames[19] = {
    "Rating_Performance", "Rating_Drivability", "Rating_Luxury", "Rating_Safety", "Rating_Fuel",
    "Rating_Power", "Rating_Cargo", "Rating_Dependability", "DesignAggression", "SellAggression",
    "BuildAggression", "MarketingAggression", "CostAggression", "QualityAggression", "PriceAggression",
    "ExpansionAggression", "ClusterSpace", "ExportDesigns", "ImportDesigns"};

namespace {

// N is deduced from the names and from the array, so tables of different lengths don't compile. A
// missing element or attribute gives empty text and so 0, not the -1 that leaves the value to the
// game.
template <size_t N>
void readInts(const QDomElement& e, const char* const (&names)[N], int (&out)[N]) {
    for (size_t i = 0; i < N; ++i) out[i] = e.attribute(QLatin1String(names[i])).toInt();
}

template <size_t N>
void writeInts(QXmlStreamWriter& w, const char* element, const char* const (&names)[N], const int (&v)[N]) {
    // The attributes can follow because the writer keeps the tag open until something other than
    // an attribute is written.
    w.writeEmptyElement(QLatin1String(element));
    for (size_t i = 0; i < N; ++i) w.writeAttribute(QLatin1String(names[i]), QString::number(v[i]));
}

}  // namespace

bool readAIScript(const QString& fileName, AICompanyList& companies, FileProblem& problem) {
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "AINode", QStringLiteral("Error Base Video"),
                                         QStringLiteral("AI Script is malformed."), problem);
    if (root.isNull()) return false;
    AICompanyList read;
    for (QDomElement e = root.firstChildElement(QStringLiteral("Company")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Company"))) {
        AICompany c;
        c.ID = e.attribute(QStringLiteral("ID")).toInt();
        c.OwnerID = e.attribute(QStringLiteral("OwnerID")).toInt();
        c.HQ = e.attribute(QStringLiteral("HQ")).toInt();
        c.Founded = e.attribute(QStringLiteral("Founded")).toInt();
        c.Death = e.attribute(QStringLiteral("Death")).toInt();
        c.Name = e.attribute(QStringLiteral("Name"));
        c.Logo = e.attribute(QStringLiteral("Logo"));
        const QDomElement funds = e.firstChildElement(QStringLiteral("Funds"));
        c.OnHand = funds.attribute(QStringLiteral("OnHand")).toLongLong();
        c.Credit = funds.attribute(QStringLiteral("Credit")).toInt();
        c.Loans = funds.attribute(QStringLiteral("Loans")).toLongLong();
        readInts(e.firstChildElement(QStringLiteral("Skills")), kAISkillNames, c.skills);
        readInts(e.firstChildElement(QStringLiteral("Design")), kAIDesignNames, c.design);
        readInts(e.firstChildElement(QStringLiteral("Image")), kAIImageNames, c.image);
        const QDomElement behaviour = e.firstChildElement(QStringLiteral("Behavior"));
        // Read as a real and cut to a whole number, so "1.0" gives 1 where toInt would give 0.
        c.GenericDesigner = int(behaviour.attribute(QStringLiteral("GenericDesigner")).toDouble());
        for (int i = 0; i < 19; ++i)
            c.behaviour[i] = behaviour.attribute(QLatin1String(kAIBehaviourNames[i])).toDouble();
        // A second company with the same ID replaces the first.
        read.insert(c.ID, c);
    }
    companies = read;
    return true;
}

bool writeAIScript(const QString& fileName, const AICompanyList& companies, QString* error) {
    // Runs before any XML is built, so a refused list leaves the file on disk as it was. An empty
    // logo passes.
    for (const AICompany& c : companies)
        if (!c.Logo.isEmpty() && !isPlainFileName(c.Logo)) {
            if (error) *error = QStringLiteral("The logo \"%1\" of %2 must be a plain file name.").arg(c.Logo, c.Name);
            return false;
        }
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("AINode"));
    for (auto it = companies.constBegin(); it != companies.constEnd(); ++it) {
        const AICompany& c = it.value();
        w.writeStartElement(QStringLiteral("Company"));
        // The map key is what goes into the file, not c.ID.
        w.writeAttribute(QStringLiteral("ID"), QString::number(it.key()));
        w.writeAttribute(QStringLiteral("Name"), c.Name);
        // Worked out rather than stored: company 3 with OwnerID 3 gets "1", with OwnerID 5 it gets
        // "0". The reader doesn't look at it.
        w.writeAttribute(QStringLiteral("Active"), it.key() == c.OwnerID ? QStringLiteral("1") : QStringLiteral("0"));
        w.writeAttribute(QStringLiteral("OwnerID"), QString::number(c.OwnerID));
        w.writeAttribute(QStringLiteral("HQ"), QString::number(c.HQ));
        w.writeAttribute(QStringLiteral("Founded"), QString::number(c.Founded));
        w.writeAttribute(QStringLiteral("Death"), QString::number(c.Death));
        w.writeAttribute(QStringLiteral("Logo"), c.Logo);
        w.writeEmptyElement(QStringLiteral("Funds"));
        w.writeAttribute(QStringLiteral("OnHand"), QString::number(c.OnHand));
        w.writeAttribute(QStringLiteral("Credit"), QString::number(c.Credit));
        w.writeAttribute(QStringLiteral("Loans"), QString::number(c.Loans));
        writeInts(w, "Skills", kAISkillNames, c.skills);
        writeInts(w, "Design", kAIDesignNames, c.design);
        writeInts(w, "Image", kAIImageNames, c.image);
        w.writeEmptyElement(QStringLiteral("Behavior"));
        w.writeAttribute(QStringLiteral("GenericDesigner"), QString::number(c.GenericDesigner));
        for (int i = 0; i < 19; ++i)
            w.writeAttribute(QLatin1String(kAIBehaviourNames[i]), QString::number(c.behaviour[i], 'g', 6));
        w.writeEndElement();
    }
    w.writeEndDocument();
    return saveWholeFile(fileName, bytes, error);
}
