/*
 * Reads the components file and the starting popularity file into plain records, writes both back,
 * and loads the numbered words of the localization. Tables of attribute names and member pointers
 * drive the component kinds in both directions: the same rows that fill a record on load decide
 * the attributes and their order on save. Where a kind needs more than a plain copy, such as
 * slash-separated lists, flags or a default other than 0, its read method and saveComponents add
 * the difference around the tables. The saves build the whole document in memory and finish in
 * saveWholeFile, which replaces the old file in one step.
 */
#include "model/ComponentsModel.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <cmath>

#include "model/LocalizationModel.h"

namespace {

// One attribute of an element kind: the member it holds, or a fixed text written in
// place of a text member (the kinds' "type").
template <class T>
struct Attr {
    // A row has one of the three member pointers set and the other two null; readers and writers
    // test them in the order text, integer, real and take the last for granted.
    const char* name;
    QString T::*text = nullptr;
    int T::*integer = nullptr;
    double T::*real = nullptr;
    // Counts on writing alone. On reading, the file's own text still goes into the member.
    const char* fixed = nullptr;
    // The overloads pick the kind from the member's type, so a table row needs no more than a name
    // and a pointer. A fixed text can go with a text member and no other.
    Attr(const char* n, QString T::*m, const char* f = nullptr) : name(n), text(m), fixed(f) {}
    Attr(const char* n, int T::*m) : name(n), integer(m) {}
    Attr(const char* n, double T::*m) : name(n), real(m) {}
};

// Malformed or empty text gives 0, and so does a number with a fraction: "12.5" reads as 0, not
// 12.
int toInt(const QString& s) { return s.toInt(nullptr, 10); }
double toReal(const QString& s) { return s.toDouble(); }
// Six significant digits: 0.123456789 becomes 0.123457, and 1234567 becomes 1.23457e+06.
QString real6(double v) { return QString::number(v, 'g', 6); }

// A real truncated toward zero; one that does not fit an int (huge, infinite, not a
// number) counts as malformed and gives 0, as a malformed integer does.
int truncatedInt(double v) {
    // The bounds are open because the fraction is cut off: 2147483647.9 still fits as 2147483647,
    // and -2147483648.9 as -2147483648. The test has to come first, since casting a real that
    // doesn't fit is undefined.
    return std::isfinite(v) && v > -2147483649.0 && v < 2147483648.0 ? static_cast<int>(v) : 0;
}

// An absent attribute reads as empty text and overwrites the member with that or with 0, so the
// struct's own default is lost. Kinds that need another default have to put it back after this
// call. Members without a row are left alone, which lets a second table be read into the same
// record.
template <class T>
void readInto(T& r, const QDomElement& e, const std::vector<Attr<T>>& attrs) {
    for (const Attr<T>& a : attrs) {
        const QString v = e.attribute(QLatin1String(a.name));
        if (a.text) r.*a.text = v;
        else if (a.integer) r.*a.integer = toInt(v);
        else r.*a.real = toReal(v);
    }
}

template <class T>
T readRecord(const QDomElement& e, const std::vector<Attr<T>>& attrs) {
    T r;
    readInto(r, e, attrs);
    return r;
}

// Leaves the element's tag open, so a caller can go on adding attributes with writeAttribute until
// it starts the next element or ends the section. The layouts, gearboxes, accessories and car
// types depend on that.
template <class T>
void writeRecord(QXmlStreamWriter& w, const char* element, const T& r, const std::vector<Attr<T>>& attrs) {
    w.writeEmptyElement(QLatin1String(element));
    for (const Attr<T>& a : attrs) {
        QString v;
        // Tested first because a row with a fixed text has its text member set as well.
        if (a.fixed) v = QLatin1String(a.fixed);
        else if (a.text) v = r.*a.text;
        else if (a.integer) v = QString::number(r.*a.integer);
        else v = real6(r.*a.real);
        w.writeAttribute(QLatin1String(a.name), v);
    }
}

// Takes the head by value, so the rows are added to a copy and the shared static table stays as it
// is.
template <class T>
std::vector<Attr<T>> tail(std::vector<Attr<T>> head, std::initializer_list<Attr<T>> more) {
    head.insert(head.end(), more);
    return head;
}

// Written attribute orders, one table per kind.
const std::vector<Attr<ChassisComponent>>& chassisAttrs() {
    using C = ChassisComponent;
    // Built on the first call and shared after that, which is why a reference can be returned. The
    // row order is the attribute order in the saved file; the order of the struct's members plays
    // no part.
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "frame"}, {"year", &C::year}, {"death", &C::death},
        {"str", &C::str}, {"performance", &C::performance}, {"safety", &C::safety}, {"durability", &C::durability},
        {"weight", &C::weight}, {"design", &C::design}, {"manu", &C::manu}, {"cost", &C::cost},
        {"skill", &C::skill}, {"popindex", &C::popindex}, {"selectionIndex", &C::selectionIndex},
        {"picture", &C::picture}, {"about", &C::about}, {"localName", &C::localName},
        {"localDesc", &C::localDesc}, {"localParam", &C::localParam}};
    return a;
}

// Here manu is written before design, while the chassis table has them the other way round.
const std::vector<Attr<SuspensionComponent>>& suspensionAttrs() {
    using C = SuspensionComponent;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "suspension"}, {"year", &C::year}, {"death", &C::death},
        {"steering", &C::steering}, {"braking", &C::braking}, {"comfort", &C::comfort},
        {"performance", &C::performance}, {"durability", &C::durability}, {"manu", &C::manu},
        {"design", &C::design}, {"cost", &C::cost}, {"skill", &C::skill}, {"popindex", &C::popindex},
        {"selectionIndex", &C::selectionIndex}, {"picture", &C::picture}, {"about", &C::about},
        {"localName", &C::localName}, {"localDesc", &C::localDesc}, {"localParam", &C::localParam}};
    return a;
}

// The odd spelling of duriblity is the attribute's name; correcting it in the text would make
// existing files read as 0.
const std::vector<Attr<DrivetrainComponent>>& drivetrainAttrs() {
    using C = DrivetrainComponent;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "drivetrain"}, {"year", &C::year}, {"death", &C::death},
        {"ridePerformance", &C::ridePerformance}, {"rideSteering", &C::rideSteering},
        {"duriblity", &C::duriblity}, {"weight", &C::weight}, {"carPerformance", &C::carPerformance},
        {"engineWidth", &C::engineWidth}, {"engineLength", &C::engineLength}, {"manu", &C::manu},
        {"design", &C::design}, {"cost", &C::cost}, {"skill", &C::skill}, {"popindex", &C::popindex},
        {"selectionIndex", &C::selectionIndex}, {"picture", &C::picture}, {"about", &C::about},
        {"localName", &C::localName}, {"localDesc", &C::localDesc}, {"localParam", &C::localParam}};
    return a;
}

// The layout's three name lists are written from the lists, so they are not in here.
const std::vector<Attr<EngineLayoutComponent>>& layoutHead() {
    using C = EngineLayoutComponent;
    // Stops at selectionIndex because the three name lists are written next, between this table
    // and layoutTail.
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "layout"}, {"year", &C::year}, {"death", &C::death},
        {"valve", &C::valve}, {"cost", &C::cost}, {"designcost", &C::designcost}, {"design", &C::design},
        {"manu", &C::manu}, {"reliability", &C::reliability}, {"weight", &C::weight}, {"finish", &C::finish},
        {"width", &C::width}, {"length", &C::length}, {"smooth", &C::smooth}, {"skill", &C::skill},
        {"popindex", &C::popindex}, {"selectionIndex", &C::selectionIndex}};
    return a;
}
// Written by a loop in saveComponents that knows nothing of fixed texts, so a row with one would
// save the member instead.
const std::vector<Attr<EngineLayoutComponent>>& layoutTail() {
    using C = EngineLayoutComponent;
    static const std::vector<Attr<C>> a = {
        {"layoutfuel", &C::layoutfuel}, {"layoutpower", &C::layoutpower}, {"picture", &C::picture},
        {"about", &C::about}, {"useDisplacement", &C::useDisplacement},
        {"layoutCylinderLengthArrangment", &C::layoutCylinderLengthArrangment}, {"turbine", &C::turbine},
        {"localName", &C::localName}, {"localDesc", &C::localDesc}, {"localParam", &C::localParam}};
    return a;
}

const std::vector<Attr<CylinderComponent>>& cylinderAttrs() {
    using C = CylinderComponent;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "cylinder"}, {"year", &C::year}, {"death", &C::death},
        {"cylcost", &C::cylcost}, {"designcost", &C::designcost}, {"design", &C::design}, {"manu", &C::manu},
        {"power", &C::power}, {"fuel", &C::fuel}, {"reliability", &C::reliability}, {"weight", &C::weight},
        {"finish", &C::finish}, {"numbercyl", &C::numbercyl}, {"smooth", &C::smooth}, {"skill", &C::skill},
        {"popindex", &C::popindex}, {"selectionIndex", &C::selectionIndex}, {"picture", &C::picture},
        {"about", &C::about}, {"localName", &C::localName}, {"localDesc", &C::localDesc},
        {"localParam", &C::localParam}};
    return a;
}

// An absent popLink would come out of this table as empty text; readFuel replaces it with "-1".
const std::vector<Attr<FuelComponent>>& fuelAttrs() {
    using C = FuelComponent;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "fuel"}, {"year", &C::year}, {"death", &C::death},
        {"cost", &C::cost}, {"designcost", &C::designcost}, {"design", &C::design}, {"manu", &C::manu},
        {"power", &C::power}, {"fuel", &C::fuel}, {"reliability", &C::reliability}, {"weight", &C::weight},
        {"finish", &C::finish}, {"rpm", &C::rpm}, {"smooth", &C::smooth}, {"skill", &C::skill},
        {"popindex", &C::popindex}, {"selectionIndex", &C::selectionIndex}, {"popLink", &C::popLink},
        {"picture", &C::picture}, {"about", &C::about}, {"localName", &C::localName},
        {"localDesc", &C::localDesc}, {"localParam", &C::localParam}};
    return a;
}

// An absent power would come out of this table as 0; readValve replaces it with 1.0.
const std::vector<Attr<ValveComponent>>& valveAttrs() {
    using C = ValveComponent;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "valve"}, {"year", &C::year}, {"death", &C::death},
        {"limit", &C::limit}, {"cost", &C::cost}, {"designcost", &C::designcost}, {"design", &C::design},
        {"manu", &C::manu}, {"fuel", &C::fuel}, {"reliability", &C::reliability}, {"weight", &C::weight},
        {"finish", &C::finish}, {"rpm", &C::rpm}, {"smooth", &C::smooth}, {"size", &C::size},
        {"power", &C::power}, {"skill", &C::skill}, {"popindex", &C::popindex},
        {"selectionIndex", &C::selectionIndex}, {"picture", &C::picture}, {"about", &C::about},
        {"localName", &C::localName}, {"localDesc", &C::localDesc}, {"localParam", &C::localParam}};
    return a;
}

const std::vector<Attr<InductionComponent>>& inductionAttrs() {
    using C = InductionComponent;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "induction"}, {"year", &C::year}, {"death", &C::death},
        {"cost", &C::cost}, {"designcost", &C::designcost}, {"design", &C::design}, {"manu", &C::manu},
        {"power", &C::power}, {"fuel", &C::fuel}, {"reliability", &C::reliability}, {"weight", &C::weight},
        {"finish", &C::finish}, {"skill", &C::skill}, {"popindex", &C::popindex},
        {"selectionIndex", &C::selectionIndex}, {"picture", &C::picture}, {"about", &C::about},
        {"localName", &C::localName}, {"localDesc", &C::localDesc}, {"localParam", &C::localParam}};
    return a;
}

// The possible gears and add-ons follow this part in the file, and gearboxTail comes after them.
const std::vector<Attr<GearboxComponent>>& gearboxHead() {
    using C = GearboxComponent;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "transmission"}, {"year", &C::year}, {"death", &C::death},
        {"shift", &C::shift}, {"costs", &C::costs}, {"designcosts", &C::designcosts}, {"weight", &C::weight},
        {"complex", &C::complex}, {"smooth", &C::smooth}, {"comfort", &C::comfort}, {"fuel", &C::fuel},
        {"performance", &C::performance}, {"skill", &C::skill}, {"popindex", &C::popindex},
        {"selectionIndex", &C::selectionIndex}};
    return a;
}
// Holds text and integer members only. The loop that writes it has no branch for reals, so a real
// row here would go through a null member pointer.
const std::vector<Attr<GearboxComponent>>& gearboxTail() {
    using C = GearboxComponent;
    static const std::vector<Attr<C>> a = {{"picture", &C::picture},     {"about", &C::about},
                                           {"localName", &C::localName}, {"localDesc", &C::localDesc},
                                           {"localParam", &C::localParam}};
    return a;
}

const std::vector<Attr<GearsComponent>>& gearsAttrs() {
    using C = GearsComponent;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type, "gears"}, {"year", &C::year}, {"death", &C::death},
        {"gears", &C::gears}, {"skill", &C::skill}, {"popindex", &C::popindex},
        {"selectionIndex", &C::selectionIndex}, {"picture", &C::picture}, {"about", &C::about},
        {"localName", &C::localName}, {"localDesc", &C::localDesc}, {"localParam", &C::localParam}};
    return a;
}

// Used for reading; a save takes the add-ons from kAddons. The type has no fixed text here and is
// kept as read.
const std::vector<Attr<GearboxAddon>>& addonAttrs() {
    using C = GearboxAddon;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type}, {"year", &C::year}, {"death", &C::death},
        {"popindex", &C::popindex}, {"selectionIndex", &C::selectionIndex}, {"picture", &C::picture},
        {"about", &C::about}, {"localName", &C::localName}, {"localDesc", &C::localDesc},
        {"localParam", &C::localParam}};
    return a;
}

// The type carries no fixed text, so what was read is what is written.
const std::vector<Attr<CarModel>>& carModelAttrs() {
    using C = CarModel;
    static const std::vector<Attr<C>> a = {
        {"name", &C::name}, {"type", &C::type}, {"model", &C::model}, {"year", &C::year}, {"death", &C::death},
        {"designreq", &C::designreq}, {"pass", &C::pass}, {"localName", &C::localName},
        {"localDesc", &C::localDesc}, {"localParam", &C::localParam}};
    return a;
}

// For a decal the width and height are written right after this part, ahead of accessoryTail.
const std::vector<Attr<AccessoryModel>>& accessoryHead() {
    using C = AccessoryModel;
    static const std::vector<Attr<C>> a = {{"name", &C::name}, {"type", &C::type}, {"model", &C::model},
                                           {"year", &C::year}, {"death", &C::death}, {"image", &C::image}};
    return a;
}
// Integer members only, because the loop that writes this table reads the integer pointer without
// a test.
const std::vector<Attr<AccessoryModel>>& accessoryTail() {
    using C = AccessoryModel;
    static const std::vector<Attr<C>> a = {{"localName", &C::localName}, {"localDesc", &C::localDesc},
                                           {"localParam", &C::localParam}, {"autoMirror", &C::autoMirror},
                                           {"autoPaint", &C::autoPaint}};
    return a;
}

// The "aval" attribute follows this part in the file. An absent weight or size gives 0 here, which
// readCarType then turns into 1.0.
const std::vector<Attr<CarType>>& carTypeHead() {
    using C = CarType;
    static const std::vector<Attr<C>> a = {
        {"type", &C::type}, {"Rating_Performance", &C::Rating_Performance},
        {"Rating_Drivability", &C::Rating_Drivability}, {"Rating_Luxury", &C::Rating_Luxury},
        {"Rating_Safety", &C::Rating_Safety}, {"Rating_Fuel", &C::Rating_Fuel}, {"Rating_Power", &C::Rating_Power},
        {"Rating_Cargo", &C::Rating_Cargo}, {"Rating_Dependability", &C::Rating_Dependability},
        {"weight", &C::weight}, {"size", &C::size}, {"popNA", &C::popNA}, {"popEU", &C::popEU},
        {"popSA", &C::popSA}, {"popAF", &C::popAF}, {"popAS", &C::popAS}, {"popAU", &C::popAU}, {"pop", &C::pop}};
    return a;
}
// The pass row serves the save. On a load it goes through toInt, which gives 0 for "4.0", and
// readCarType reads the attribute again as a real.
const std::vector<Attr<CarType>>& carTypeTail() {
    using C = CarType;
    static const std::vector<Attr<C>> a = {
        {"wealth", &C::wealth}, {"age", &C::age}, {"about", &C::about}, {"picture", &C::picture},
        {"cargo", &C::cargo}, {"pass", &C::pass}, {"year", &C::year}, {"death", &C::death},
        {"localName", &C::localName}, {"localDesc", &C::localDesc}, {"localParam", &C::localParam},
        {"milFleet", &C::milFleet}, {"civFleet", &C::civFleet}, {"civ", &C::civ},
        {"selectionIndex", &C::selectionIndex}};
    return a;
}

// Reads every element of one name under the first section of its name.
template <class F>
void eachElement(const QDomElement& root, const char* section, const char* element, F read) {
    // A missing section gives a null element, whose first child is null too, so the loop doesn't
    // run and the list stays empty. A second section of the same name is not looked at, and
    // neither are elements nested deeper than its direct children.
    QDomElement s = root.firstChildElement(QLatin1String(section));
    for (QDomElement e = s.firstChildElement(QLatin1String(element)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(element)))
        read(e);
}

// Opens and parses a file whose document element must be rootName.
bool parseFile(const QString& fileName, const char* rootName, QDomDocument& doc, FileProblem& problem) {
    // The three ways to fail, which are opening, parsing and a wrong document element, each set
    // their own title and text in `problem`; on success it is left as it was.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = {QStringLiteral("Could Not open file!!!!"), QStringLiteral("We had a problem reading this file!")};
        return false;
    }
    // The false turns namespace processing off, so tag names are compared just as they stand in
    // the file, with any prefix.
    if (!doc.setContent(&file, false)) {
        problem = {QStringLiteral("Error opening file!!!!"), QStringLiteral("This file is not valid xml!")};
        return false;
    }
    if (doc.documentElement().tagName() != QLatin1String(rootName)) {
        problem = {QStringLiteral("Error opening file!!!!"),
                   QStringLiteral("This file is a components xml for the game!")};
        return false;
    }
    return true;
}

// All members are text, so a value such as "0.2" goes into the file as it stands here, without
// passing through a number.
struct FixedAddon {
    const char *name, *year, *popindex, *selectionIndex, *picture, *about;
};
// The four gearbox add-ons every saved file carries.
const FixedAddon kAddons[] = {
    {"13156", "1890", "0.2", "-1", "TransaxleGearAddon.dds", "13165"},
    {"13157", "1890", "0.5", "-2", "TransversedGearAddon.dds", "13166"},
    {"13158", "1932", "0.85", "-3", "OverdriveGearAddon.dds", "13167"},
    {"13159", "1955", "0.25", "-4", "LimitedSlipGearAddon.dds", "13168"},
};

}  // namespace

// Empty parts are kept so that joining gives back the same text: "4//8" becomes three parts, the
// middle one empty. Empty text becomes a list with one empty string, not an empty list.
QStringList splitNameList(const QString& text) { return text.split(QLatin1Char('/'), Qt::KeepEmptyParts); }

// The reverse of splitNameList. An empty list and a list with one empty string both give empty
// text.
QString joinNameList(const QStringList& list) { return list.join(QLatin1Char('/')); }

// QSaveFile writes to a temporary file and commit renames it over fileName, so until that moment
// the old file is whole. The other saves in this folder end here. `error` may be null, in which
// case the result alone tells of a failure.
bool saveWholeFile(const QString& fileName, const QByteArray& bytes, QString* error) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error) *error = file.errorString();
        return false;
    }
    // The write only fills the file's buffer; a disk that fills up shows in the flush, and a
    // commit after a failed flush would put the cut-short file in place of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        // The message is fetched before cancelWriting, while it still belongs to the step that
        // failed.
        if (error) *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

// Parses the file and fills the catalogue one kind at a time. A file that can't be parsed leaves
// the catalogue empty, with the reason in problem_. Malformed numbers don't stop a load; they read
// as 0.
ComponentsModel::ComponentsModel(const QString& fileName) {
    QDomDocument doc;
    if (!parseFile(fileName, "Components", doc, problem_)) return;
    // Set once the document element is known to be right. Missing sections don't clear it, so a
    // file with no sections at all still counts as loaded and gives empty lists.
    loaded = true;
    const QDomElement root = doc.documentElement();
    eachElement(root, "ChassisComponents", "chassis", [&](const QDomElement& e) { readChassis(e); });
    eachElement(root, "SuspensionComponents", "suspension", [&](const QDomElement& e) { readSuspension(e); });
    eachElement(root, "DrivetrainComponents", "drivetrain", [&](const QDomElement& e) { readDrivetrain(e); });
    // The engine section holds four kinds and is walked once for each. Elements of different kinds
    // may be mixed in the file: the order within a kind is kept, the order between kinds is not.
    eachElement(root, "EngineComponents", "layout", [&](const QDomElement& e) { readEngineLayout(e); });
    eachElement(root, "EngineComponents", "cylinder", [&](const QDomElement& e) { readCylinder(e); });
    eachElement(root, "EngineComponents", "fuel", [&](const QDomElement& e) { readFuel(e); });
    eachElement(root, "EngineComponents", "valve", [&](const QDomElement& e) { readValve(e); });
    eachElement(root, "EngineComponents", "induction", [&](const QDomElement& e) { readInduction(e); });
    eachElement(root, "GearboxComponents", "gearbox", [&](const QDomElement& e) { readGearbox(e); });
    eachElement(root, "GearboxComponents", "gears", [&](const QDomElement& e) { readGears(e); });
    eachElement(root, "GearboxComponents", "addons", [&](const QDomElement& e) { readGearboxAddon(e); });
    // Both this section and NewCarType hold elements called "car"; the section name is what keeps
    // the two kinds apart.
    eachElement(root, "CarModels", "car", [&](const QDomElement& e) { readCarModel(e); });
    eachElement(root, "AccessoriesModels", "access", [&](const QDomElement& e) { readAccessoryModel(e); });
    eachElement(root, "NewCarType", "car", [&](const QDomElement& e) { readCarType(e); });
}

void ComponentsModel::readChassis(const QDomElement& e) { components.chassis.append(readRecord(e, chassisAttrs())); }
void ComponentsModel::readSuspension(const QDomElement& e) {
    components.suspensions.append(readRecord(e, suspensionAttrs()));
}
void ComponentsModel::readDrivetrain(const QDomElement& e) {
    components.drivetrains.append(readRecord(e, drivetrainAttrs()));
}

// Reads the two halves of the table into one record, then takes the three name lists, which have
// no rows of their own.
void ComponentsModel::readEngineLayout(const QDomElement& e) {
    EngineLayoutComponent r = readRecord(e, layoutHead());
    readInto(r, e, layoutTail());
    if (!e.hasAttribute(QStringLiteral("turbine"))) r.turbine = 0;
    r.possiblecyl = e.attribute(QStringLiteral("possiblecyl"));
    r.possiblefuel = e.attribute(QStringLiteral("possiblefuel"));
    r.possibleinduction = e.attribute(QStringLiteral("possibleinduction"));
    // "a/b" gives the list a, b. From here on the lists are what counts, since a save rebuilds the
    // texts from them.
    r.possiblecylList = splitNameList(r.possiblecyl);
    r.possiblefuelList = splitNameList(r.possiblefuel);
    r.possibleinductionList = splitNameList(r.possibleinduction);
    components.engineLayouts.append(r);
}

void ComponentsModel::readCylinder(const QDomElement& e) { components.cylinders.append(readRecord(e, cylinderAttrs())); }

void ComponentsModel::readFuel(const QDomElement& e) {
    FuelComponent r = readRecord(e, fuelAttrs());
    // The table read has already replaced the member's default with empty text, so it is set
    // again. An attribute that is present but empty stays empty.
    if (!e.hasAttribute(QStringLiteral("popLink"))) r.popLink = QStringLiteral("-1");
    components.fuels.append(r);
}

void ComponentsModel::readValve(const QDomElement& e) {
    ValveComponent r = readRecord(e, valveAttrs());
    // Needed because the table read gives 0 for an absent attribute; a power of "0" in the file is
    // kept as 0.
    if (!e.hasAttribute(QStringLiteral("power"))) r.power = 1.0;
    components.valves.append(r);
}

void ComponentsModel::readInduction(const QDomElement& e) {
    components.inductions.append(readRecord(e, inductionAttrs()));
}

// Turns the slash-separated add-on ids into flags and the gears into a list, the forms that
// saveComponents writes from.
void ComponentsModel::readGearbox(const QDomElement& e) {
    GearboxComponent r = readRecord(e, gearboxHead());
    readInto(r, e, gearboxTail());
    r.possiblegears = e.attribute(QStringLiteral("possiblegears"));
    r.possibleaddons = e.attribute(QStringLiteral("possibleaddons"));
    // "13156/13159" sets addonTransaxle and addonLimited and leaves the other two at 0. The order
    // and repeats make no difference, and an id not named here is passed over, so a later save
    // drops it.
    for (const QString& part : splitNameList(r.possibleaddons)) {
        if (part == QLatin1String("13156")) r.addonTransaxle = 1;
        else if (part == QLatin1String("13157")) r.addonReverse = 1;
        else if (part == QLatin1String("13158")) r.addonOverdrive = 1;
        else if (part == QLatin1String("13159")) r.addonLimited = 1;
    }
    r.possiblegearsList = splitNameList(r.possiblegears);
    components.gearboxes.append(r);
}

void ComponentsModel::readGears(const QDomElement& e) { components.gears.append(readRecord(e, gearsAttrs())); }
void ComponentsModel::readGearboxAddon(const QDomElement& e) {
    components.gearboxAddons.append(readRecord(e, addonAttrs()));
}
void ComponentsModel::readCarModel(const QDomElement& e) { components.carModels.append(readRecord(e, carModelAttrs())); }

// The tables cover what the accessories share; the size and the skill are read by hand because the
// file may leave them out.
void ComponentsModel::readAccessoryModel(const QDomElement& e) {
    AccessoryModel r = readRecord(e, accessoryHead());
    readInto(r, e, accessoryTail());
    // The presence of the width marks a decal, whatever its value, so width="0" counts as well. A
    // decal without a height gets 0.
    if (e.hasAttribute(QStringLiteral("width"))) {
        r.isDecal = 1;
        r.width = toInt(e.attribute(QStringLiteral("width")));
        r.height = toInt(e.attribute(QStringLiteral("height")));
    }
    if (e.hasAttribute(QStringLiteral("Skill"))) r.skill = toInt(e.attribute(QStringLiteral("Skill")));
    components.accessories.append(r);
}

void ComponentsModel::readCarType(const QDomElement& e) {
    CarType r = readRecord(e, carTypeHead());
    readInto(r, e, carTypeTail());
    // Any mix of upper and lower case counts as true; an absent attribute or another text, "1"
    // included, gives false.
    r.aval = e.attribute(QStringLiteral("aval")).toLower() == QLatin1String("true");
    // Replaces the value from the table: "4.7" gave 0 there and gives 4 here. A number too large
    // for an int gives 0.
    r.pass = truncatedInt(toReal(e.attribute(QStringLiteral("pass"))));
    // Tells an absent attribute from a 0 that was written: without the test both would read as 0.
    r.weight = e.hasAttribute(QStringLiteral("weight")) ? toReal(e.attribute(QStringLiteral("weight"))) : 1.0;
    r.size = e.hasAttribute(QStringLiteral("size")) ? toReal(e.attribute(QStringLiteral("size"))) : 1.0;
    components.carTypes.append(r);
}

// Writes the records of `d`, not those the model holds, in a fixed order of sections. A section is
// written even when its list is empty. Numbers go out with at most six significant digits, so a
// load followed by a save can shorten a real.
bool ComponentsModel::saveComponents(const QString& fileName, const ComponentsData& d, QString* error) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Components"));

    w.writeStartElement(QStringLiteral("ChassisComponents"));
    for (const auto& r : d.chassis) writeRecord(w, "chassis", r, chassisAttrs());
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("SuspensionComponents"));
    for (const auto& r : d.suspensions) writeRecord(w, "suspension", r, suspensionAttrs());
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("DrivetrainComponents"));
    for (const auto& r : d.drivetrains) writeRecord(w, "drivetrain", r, drivetrainAttrs());
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("EngineComponents"));
    for (const auto& r : d.engineLayouts) {
        // The name lists sit between the head and the tail of a layout's attributes.
        EngineLayoutComponent copy = r;
        // Done on a copy because the caller's record is const: the texts are rebuilt from the
        // lists, and whatever was read into them is replaced.
        copy.possiblecyl = joinNameList(r.possiblecylList);
        copy.possiblefuel = joinNameList(r.possiblefuelList);
        copy.possibleinduction = joinNameList(r.possibleinductionList);
        using C = EngineLayoutComponent;
        // The head and the three texts go out in one call. The tag is still open afterwards, so
        // the loop below can add the rest to the same element.
        writeRecord(w, "layout", copy,
                    tail(layoutHead(), {{"possiblecyl", &C::possiblecyl},
                                        {"possiblefuel", &C::possiblefuel},
                                        {"possibleinduction", &C::possibleinduction}}));
        for (const auto& a : layoutTail()) {
            // The same choice by member kind as in writeRecord, without the fixed text, since no
            // row of the tail has one.
            QString v = a.text ? copy.*a.text : a.integer ? QString::number(copy.*a.integer) : real6(copy.*a.real);
            w.writeAttribute(QLatin1String(a.name), v);
        }
    }
    for (const auto& r : d.cylinders) writeRecord(w, "cylinder", r, cylinderAttrs());
    for (const auto& r : d.fuels) writeRecord(w, "fuel", r, fuelAttrs());
    for (const auto& r : d.valves) writeRecord(w, "valve", r, valveAttrs());
    for (const auto& r : d.inductions) writeRecord(w, "induction", r, inductionAttrs());
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("GearboxComponents"));
    for (const auto& r : d.gearboxes) {
        writeRecord(w, "gearbox", r, gearboxHead());
        w.writeAttribute(QStringLiteral("possiblegears"), joinNameList(r.possiblegearsList));
        // Rebuilt from the flags in this order, so ids read as "13159/13156" are saved as
        // "13156/13159". With no flag set the attribute is written empty.
        QStringList addons;
        if (r.addonTransaxle) addons << QStringLiteral("13156");
        if (r.addonReverse) addons << QStringLiteral("13157");
        if (r.addonOverdrive) addons << QStringLiteral("13158");
        if (r.addonLimited) addons << QStringLiteral("13159");
        w.writeAttribute(QStringLiteral("possibleaddons"), addons.join(QLatin1Char('/')));
        // Has to come after the two lists to keep the attribute order. Text and integer are the
        // two cases, as gearboxTail has no reals.
        for (const auto& a : gearboxTail())
            w.writeAttribute(QLatin1String(a.name), a.text ? r.*a.text : QString::number(r.*a.integer));
    }
    for (const auto& r : d.gears) writeRecord(w, "gears", r, gearsAttrs());
    // Written from the fixed table and not from d.gearboxAddons, so a save gives these four even
    // when the list is empty or was changed.
    for (const FixedAddon& a : kAddons) {
        w.writeEmptyElement(QStringLiteral("addons"));
        const std::pair<const char*, const char*> attrs[] = {
            {"name", a.name},         {"type", "addon"},      {"year", a.year},       {"death", "2222"},
            {"popindex", a.popindex}, {"selectionIndex", a.selectionIndex},        {"picture", a.picture},
            {"about", a.about},       {"localName", "1"},     {"localDesc", "1"},     {"localParam", "0"}};
        // The pairs are written in the order listed. Their texts are plain Latin-1 constants, so
        // no conversion of numbers takes place.
        for (const auto& [k, v] : attrs) w.writeAttribute(QLatin1String(k), QLatin1String(v));
    }
    w.writeEndElement();

    w.writeStartElement(QStringLiteral("CarModels"));
    for (const auto& r : d.carModels) writeRecord(w, "car", r, carModelAttrs());
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("AccessoriesModels"));
    for (const auto& r : d.accessories) {
        writeRecord(w, "access", r, accessoryHead());
        // Keeps the two attributes out of ordinary accessories. If they were written there, the
        // next load would see a width and take the accessory for a decal.
        if (r.isDecal) {
            w.writeAttribute(QStringLiteral("width"), QString::number(r.width));
            w.writeAttribute(QStringLiteral("height"), QString::number(r.height));
        }
        // Reads the integer pointer without a test, which holds as long as accessoryTail has
        // integer rows only.
        for (const auto& a : accessoryTail()) w.writeAttribute(QLatin1String(a.name), QString::number(r.*a.integer));
    }
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("NewCarType"));
    for (const auto& r : d.carTypes) {
        writeRecord(w, "car", r, carTypeHead());
        // A fixed value: r.aval is not consulted, so a type that was read as false is saved as
        // "True".
        w.writeAttribute(QStringLiteral("aval"), QStringLiteral("True"));
        for (const auto& a : carTypeTail()) {
            QString v = a.text ? r.*a.text : a.integer ? QString::number(r.*a.integer) : real6(r.*a.real);
            w.writeAttribute(QLatin1String(a.name), v);
        }
    }
    w.writeEndElement();
    w.writeEndDocument();
    return saveWholeFile(fileName, bytes, error);
}

// Adds the entries to those already in startingPops, without clearing them first. A file that
// can't be parsed returns false before any entry is touched, with the reason in problem_.
bool ComponentsModel::loadStartingPops(const QString& fileName) {
    QDomDocument doc;
    if (!parseFile(fileName, "StartingPops", doc, problem_)) return false;
    const QDomElement root = doc.documentElement();
    for (QDomElement y = root.firstChildElement(QStringLiteral("year")); !y.isNull();
         y = y.nextSiblingElement(QStringLiteral("year"))) {
        // The year stands on the outer element and is copied into each entry below it. An absent
        // or malformed one counts as year 0.
        const int year = toInt(y.attribute(QStringLiteral("y")));
        for (QDomElement c = y.firstChildElement(QStringLiteral("comp")); !c.isNull();
             c = c.nextSiblingElement(QStringLiteral("comp"))) {
            AIStartingPop p;
            p.year = year;
            p.aiPopFuel = static_cast<float>(toReal(c.attribute(QStringLiteral("aiPopFuel"))));
            p.aiPopPerformance = static_cast<float>(toReal(c.attribute(QStringLiteral("aiPopPerformance"))));
            p.aiPopLuxury = static_cast<float>(toReal(c.attribute(QStringLiteral("aiPopLuxury"))));
            p.aiPopCosts = static_cast<float>(toReal(c.attribute(QStringLiteral("aiPopCosts"))));
            p.popindex = static_cast<float>(toReal(c.attribute(QStringLiteral("popindex"))));
            p.selectionIndex = toInt(c.attribute(QStringLiteral("selectionIndex")));
            // The fallback is the index as text, so an entry for selector 12 without a name is
            // called "12".
            p.name = c.hasAttribute(QStringLiteral("name")) ? c.attribute(QStringLiteral("name"))
                                                            : c.attribute(QStringLiteral("selectionIndex"));
            const QString key = startingPopKey(p.year, p.selectionIndex);
            // Looked up before the insert, which replaces the old entry without a word. Two
            // entries for selector 12 in 1900 share the key "1900-12": the second wins and a note
            // with its line is kept. An entry left by an earlier load counts as given before, too.
            if (startingPops.contains(key))
                mergedPops_ << QStringLiteral("Line %1: the popularity of selector %2 in %3 is given again; the earlier "
                                              "entry is dropped and this one kept.")
                                   .arg(c.lineNumber())
                                   .arg(p.selectionIndex)
                                   .arg(p.year);
            startingPops.insert(key, p);
        }
    }
    return true;
}

// The map is flat, while the file nests its entries under years, so the entries are grouped first
// and written second.
bool ComponentsModel::saveStartingPops(const QString& fileName, const StartingPops& pops, QString* error) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(4);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("StartingPops"));
    // Years in the order they first appear in key order, each with its entries in key order.
    QVector<int> years;
    // Holds pointers into `pops`, which stay good because the map is const here and outlives the
    // loop. A QHash has no useful order, so the vector above remembers the order of the years.
    QHash<int, QVector<const AIStartingPop*>> byYear;
    for (const AIStartingPop& p : pops) {
        // The group is chosen by the entry's own year, not by the text of its key.
        auto it = byYear.find(p.year);
        if (it == byYear.end()) {
            years.append(p.year);
            // The iterator is set to the new group so that the append below works for a new year
            // and a known one alike.
            it = byYear.insert(p.year, {});
        }
        it->append(&p);
    }
    // Keys sort as text, so index 10 is written before index 2 within a year, and a year of three
    // digits such as 900 comes after 1900.
    for (int year : years) {
        w.writeStartElement(QStringLiteral("year"));
        w.writeAttribute(QStringLiteral("y"), QString::number(year));
        for (const AIStartingPop* p : byYear.value(year)) {
            w.writeEmptyElement(QStringLiteral("comp"));
            // The floats are widened to double here; six digits cut off the noise this brings, so
            // a stored 0.1 is written as 0.1 and not as 0.100000001.
            w.writeAttribute(QStringLiteral("aiPopFuel"), real6(p->aiPopFuel));
            w.writeAttribute(QStringLiteral("aiPopPerformance"), real6(p->aiPopPerformance));
            w.writeAttribute(QStringLiteral("aiPopLuxury"), real6(p->aiPopLuxury));
            w.writeAttribute(QStringLiteral("aiPopCosts"), real6(p->aiPopCosts));
            w.writeAttribute(QStringLiteral("popindex"), real6(p->popindex));
            w.writeAttribute(QStringLiteral("selectionIndex"), QString::number(p->selectionIndex));
            w.writeAttribute(QStringLiteral("name"), p->name);
        }
        w.writeEndElement();
    }
    w.writeEndDocument();
    return saveWholeFile(fileName, bytes, error);
}

namespace {
// Works for any record with name, localName and selectionIndex members, which is why the car
// types, lacking a name, are handled apart.
template <class T>
void addItems(QVector<SelectorItem>& out, const QVector<T>& list, const char* prefix, const LocalizationModel* words) {
    for (const T& r : list) {
        // A name of "13156" with localName 1 is looked up as word 13156. Without a localization,
        // or with another localName, the stored name is shown as it is.
        QString shown = (r.localName == 1 && words) ? words->getWord(toInt(r.name)) : r.name;
        out.append({QLatin1String(prefix) + shown, r.selectionIndex});
    }
}
}  // namespace

// Appends to both lists without clearing them, so a caller that fills them again has to empty them
// first. The prefixes tell the kinds apart, since all components end up in one list.
void ComponentsModel::componentSelectorItems(QVector<SelectorItem>& list, QVector<SelectorItem>& vehicleTypes,
                                             const LocalizationModel* words) const {
    const ComponentsData& d = components;
    addItems(list, d.chassis, "Chassis Frame-", words);
    addItems(list, d.suspensions, "Suspension-", words);
    addItems(list, d.drivetrains, "Drivetrain-", words);
    addItems(list, d.engineLayouts, "Engine Layout-", words);
    addItems(list, d.cylinders, "Engine Cylinder-", words);
    addItems(list, d.fuels, "Engine Fuel-", words);
    addItems(list, d.valves, "Engine Valves-", words);
    addItems(list, d.inductions, "Engine Induction-", words);
    addItems(list, d.gearboxes, "Gearbox-", words);
    addItems(list, d.gears, "Gearbox Gears-", words);
    addItems(list, d.gearboxAddons, "Gearbox Addons-", words);
    // These go into a list of their own and need no prefix. The type stands in for the name, under
    // the same localName rule.
    for (const CarType& t : d.carTypes) {
        QString shown = (t.localName == 1 && words) ? words->getWord(toInt(t.type)) : t.type;
        vehicleTypes.append({shown, t.selectionIndex});
    }
}

// A failure at any step leaves by an early return with problem_ set, before the first word is
// stored. A caller tells success from failure by problem_, as a constructor returns nothing.
LocalizationModel::LocalizationModel(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem_ = {QStringLiteral("File Error"), QStringLiteral("Whopse, opening %1 failed.").arg(fileName)};
        return;
    }
    QDomDocument doc;
    QString message;
    int line = 0, column = 0;
    // Asks for the message and position as well, so that the error can point at the place in the
    // file.
    if (!doc.setContent(&file, false, &message, &line, &column)) {
        problem_ = {QStringLiteral("Error Processing Localization File"),
                    QStringLiteral("Error Message: %1\nLine: %2\nColumn: %3").arg(message).arg(line).arg(column)};
        return;
    }
    QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Localization")) {
        problem_ = {QStringLiteral("Error"), QStringLiteral("Localization is malformed.")};
        return;
    }
    // Takes the direct "word" children: the id attribute is the number that names and types refer
    // to, and the element's text is the word. An absent or malformed id counts as 0.
    for (QDomElement w = root.firstChildElement(QStringLiteral("word")); !w.isNull();
         w = w.nextSiblingElement(QStringLiteral("word")))
        words.insert(toInt(w.attribute(QStringLiteral("id"))), w.text());
}
