/*
 * Converts contract requests between an XML file and four lists of records: cars, engines, chassis
 * and gearboxes. Loading checks that the file opens, parses and has the expected root, then one
 * shared loop fills a list per element kind, with a lambda reading the fields that kind adds.
 * Saving builds the whole text in memory from the records and hands it to the shared file writer.
 * The two directions are tied by attribute names alone, so a field needs the same name in its
 * reader and its writer. Content that has no record field is dropped on the next save.
 */
#include "model/ContractsModel.h"

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

#include "model/ComponentsModel.h"

namespace {

// An absent or malformed attribute gives 0, as toInt returns 0 when it fails: "12" gives 12, while
// "" and "3.5" give 0.
int integer(const QDomElement& e, const char* name) { return e.attribute(QLatin1String(name)).toInt(nullptr, 10); }
// Absent or unreadable text gives 0.0 here, so a missing modifier loads as 0, unlike the
// multipliers below.
double real(const QDomElement& e, const char* name) { return e.attribute(QLatin1String(name)).toDouble(); }
// The contract size and payment multipliers: 1 when absent, as the game takes them.
double multiplier(const QDomElement& e, const char* name) {
    // The default depends on the attribute being absent, not on its value: no unitPrice gives 1,
    // but unitPrice="" is present and parses to 0.
    return e.hasAttribute(QLatin1String(name)) ? real(e, name) : 1.0;
}
// A localisation flag: absent means plain text, as the game reads it, so a hand-written
// file's names never turn into word ids on the next save.
int flag(const QDomElement& e, const char* name) { return integer(e, name); }
// An absent attribute reads as "", which splits into one empty entry, so the result is not an
// empty list. "A/B" gives two entries, as the slash is the separator.
QStringList list(const QDomElement& e, const char* name) { return splitNameList(e.attribute(QLatin1String(name))); }

// Reads the attributes shared by the four kinds. T is any record with these field names, so no
// common base class is needed.
template <class T>
void readCommon(const QDomElement& e, T& r) {
    r.name = e.attribute(QStringLiteral("for"));
    r.type = integer(e, "type");
    r.military = integer(e, "military");
    r.birth = integer(e, "birth");
    r.death = integer(e, "death");
    r.unitNumbers = multiplier(e, "unitNumbers");
    r.unitPrice = multiplier(e, "unitPrice");
    r.localName = flag(e, "localName");
}

// Walks the direct children of root named kind and appends one record for each, in file order.
// Elements of other names are skipped, so kinds may be mixed in the file. Entries already in out
// are kept.
template <class T, class Read>
void readAll(const QDomElement& root, const char* kind, QList<T>& out, Read read) {
    for (QDomElement e = root.firstChildElement(QLatin1String(kind)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(kind))) {
        // A fresh record per element keeps values from leaking from one entry into the next.
        T r;
        readCommon(e, r);
        read(e, r);
        out.append(r);
    }
}

// An empty list is written as the text that tells the game the author left it open.
QString joined(const QStringList& list, const char* empty) {
    // The test is on the number of entries, not their text. With "-1" as the marker, an empty list
    // writes "-1", but a list holding one empty entry writes "". A marker that is read back
    // becomes an ordinary entry, {"-1"}, and is written out unchanged.
    return list.isEmpty() ? QString::fromLatin1(empty) : joinNameList(list);
}

// Thin layer over the stream writer that adds attributes to the element opened last. It holds a
// reference, so the stream must outlive it.
class Writer {
public:
    explicit Writer(QXmlStreamWriter& w) : w(w) {}
    template <class T>
    void start(const char* kind, const T& r) {
        // The empty element stays open for attributes until the next element starts or the
        // document ends. The caller therefore adds the rest of a record's attributes straight
        // after start(), before starting another record.
        w.writeEmptyElement(QLatin1String(kind));
        text("for", r.name);
        number("type", r.type);
        number("military", r.military);
        number("birth", r.birth);
        number("death", r.death);
    }
    void text(const char* name, const QString& value) { w.writeAttribute(QLatin1String(name), value); }
    void number(const char* name, int value) { text(name, QString::number(value)); }
    void real(const char* name, double value) { text(name, QString::number(value, 'g', 6)); }
    template <class T>
    void units(const T& r) {
        real("unitNumbers", r.unitNumbers);
        real("unitPrice", r.unitPrice);
    }

private:
    QXmlStreamWriter& w;
};

}  // namespace

// Fills the lists from a file. Every failure returns before the first readAll, so the lists are
// then unchanged and both error strings are set; on success both are empty.
bool ContractsModel::loadContracts(const QString& fileName, QString& errorTitle, QString& errorText) {
    errorTitle.clear();
    errorText.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        errorTitle = QStringLiteral("Could Not open file!!!!");
        errorText = QStringLiteral("We had a problem reading this file!");
        return false;
    }
    QDomDocument doc;
    if (!doc.setContent(&file)) {
        errorTitle = QStringLiteral("Could Not open file!!!!");
        errorText = QStringLiteral("This file is not valid xml!");
        return false;
    }
    // The root's name is what identifies a contracts file, so well-formed XML with another root is
    // refused here.
    const QDomElement root = doc.firstChildElement(QStringLiteral("ContractingEngines"));
    if (root.isNull()) {
        errorTitle = QStringLiteral("Error opening file!!!");
        errorText = QStringLiteral("This file is a components xml for the game!");
        return false;
    }
    readAll(root, "engine", engines, [](const QDomElement& e, EngineContractEntry& r) {
        r.ccModifier = real(e, "ccModifier");
        r.weightModifier = real(e, "weightModifier");
        r.fuelModifier = real(e, "fuelModifier");
        r.hpModifier = real(e, "hpModifier");
        r.widthModifier = real(e, "widthModifier");
        r.lengthModifier = real(e, "lengthModifier");
        r.minTorqueModifier = real(e, "minTorqueModifier");
        r.fuelLimit = list(e, "fuelLimit");
        r.layoutLimit = list(e, "layoutLimit");
        r.cylinderLimit = list(e, "cylinderLimit");
        r.localizeFuel = flag(e, "localizeFuel");
        r.localizeLayout = flag(e, "localizeLayout");
        r.localizeCylinder = flag(e, "localizeCylinder");
    });
    readAll(root, "car", cars, [](const QDomElement& e, CarContractEntry& r) {
        r.ccModifier = real(e, "ccModifier");
        r.weightModifier = real(e, "weightModifier");
        r.fuelModifier = real(e, "fuelModifier");
        r.hpModifier = real(e, "hpModifier");
        r.cargoSpecModifier = real(e, "cargoSpecModifier");
        r.latgModifier = real(e, "latgModifier");
        r.minTorqueModifier = real(e, "minTorqueModifier");
        r.topSpeedModifier = real(e, "topSpeedModifier");
        r.fuelLimit = list(e, "fuelLimit");
        r.vehicleTypeLimit = list(e, "vehicleTypeLimit");
        r.localizeFuel = flag(e, "localizeFuel");
        r.localizeType = flag(e, "localizeType");
    });
    readAll(root, "chassis", chassis, [](const QDomElement& e, ChassisContractEntry& r) {
        r.weightModifier = real(e, "weightModifier");
        r.minWidthModifier = real(e, "minWidthModifier");
        r.maxWidthModifier = real(e, "maxWidthModifier");
        r.minLengthModifier = real(e, "minLengthModifier");
        r.maxLengthModifier = real(e, "maxLengthModifier");
    });
    readAll(root, "gearbox", gearboxes, [](const QDomElement& e, GearboxContractEntry& r) {
        r.weightModifier = real(e, "weightModifier");
        r.gearLimit = list(e, "gearLimit");
        r.typeLimit = list(e, "typeLimit");
        r.localizeGear = flag(e, "localizeGear");
        r.localizeType = flag(e, "localizeType");
    });
    return true;
}

// Builds the file's text without touching the disk. Records are grouped by kind and keep their
// list order within it; the loader looks up each kind by name, so the order of the groups does not
// matter to it.
QByteArray ContractsModel::contractsText(const QList<CarContractEntry>& cars, const QList<EngineContractEntry>& engines,
                                         const QList<ChassisContractEntry>& chassis,
                                         const QList<GearboxContractEntry>& gearboxes) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("ContractingEngines"));
    Writer w(xml);
    for (const CarContractEntry& r : cars) {
        w.start("car", r);
        w.real("ccModifier", r.ccModifier);
        w.real("weightModifier", r.weightModifier);
        w.real("fuelModifier", r.fuelModifier);
        w.real("hpModifier", r.hpModifier);
        w.real("cargoSpecModifier", r.cargoSpecModifier);
        w.real("latgModifier", r.latgModifier);
        w.real("minTorqueModifier", r.minTorqueModifier);
        w.real("topSpeedModifier", r.topSpeedModifier);
        // The marker for an open list depends on the element and attribute: "-2" for a car's
        // fuels, "-1" for its vehicle types.
        w.text("fuelLimit", joined(r.fuelLimit, "-2"));
        w.text("vehicleTypeLimit", joined(r.vehicleTypeLimit, "-1"));
        // start() does not write localName, so each loop has to. Without it the flag would read
        // back as 0 and the name as plain text.
        w.number("localName", r.localName);
        w.number("localizeFuel", r.localizeFuel);
        w.number("localizeType", r.localizeType);
        w.units(r);
    }
    for (const EngineContractEntry& r : engines) {
        w.start("engine", r);
        w.real("ccModifier", r.ccModifier);
        w.real("weightModifier", r.weightModifier);
        w.real("fuelModifier", r.fuelModifier);
        w.real("hpModifier", r.hpModifier);
        w.real("widthModifier", r.widthModifier);
        w.real("lengthModifier", r.lengthModifier);
        w.real("minTorqueModifier", r.minTorqueModifier);
        w.text("fuelLimit", joined(r.fuelLimit, "-1"));
        w.text("layoutLimit", joined(r.layoutLimit, "-1"));
        w.text("cylinderLimit", joined(r.cylinderLimit, "-1"));
        w.number("localName", r.localName);
        w.number("localizeFuel", r.localizeFuel);
        w.number("localizeLayout", r.localizeLayout);
        w.number("localizeCylinder", r.localizeCylinder);
        w.units(r);
    }
    for (const ChassisContractEntry& r : chassis) {
        w.start("chassis", r);
        w.real("weightModifier", r.weightModifier);
        w.real("minLengthModifier", r.minLengthModifier);
        w.real("maxLengthModifier", r.maxLengthModifier);
        w.real("minWidthModifier", r.minWidthModifier);
        w.real("maxWidthModifier", r.maxWidthModifier);
        w.number("localName", r.localName);
        w.units(r);
    }
    for (const GearboxContractEntry& r : gearboxes) {
        w.start("gearbox", r);
        w.real("weightModifier", r.weightModifier);
        // Open gearbox lists are written as "". That loads as one empty entry, which joins to ""
        // again, so the text is stable over repeated saves.
        w.text("typeLimit", joined(r.typeLimit, ""));
        w.text("gearLimit", joined(r.gearLimit, ""));
        w.number("localName", r.localName);
        w.number("localizeType", r.localizeType);
        w.number("localizeGear", r.localizeGear);
        w.units(r);
    }
    // Closes the last record and the root element; bytes is not a complete document before this
    // call.
    xml.writeEndDocument();
    return bytes;
}

bool ContractsModel::saveContracts(const QString& fileName, const QList<CarContractEntry>& cars,
                                   const QList<EngineContractEntry>& engines,
                                   const QList<ChassisContractEntry>& chassis,
                                   const QList<GearboxContractEntry>& gearboxes, QString* error) {
    // The text is complete before the file is touched, and the result and error come straight from
    // saveWholeFile.
    return saveWholeFile(fileName, contractsText(cars, engines, chassis, gearboxes), error);
}
