/*
 * Converts six kinds of game list between files and in-memory records. The XML readers share one
 * path: openXmlRoot checks the root, eachChild walks the elements, and a local list is filled that
 * replaces the caller's at the end. Logos and music are maps with one entry per key, so their
 * readers go through insertNoting, which reports replaced duplicates. The writers return bytes and
 * leave saving to the caller. reviewPatternProblem and musicListProblem are separate checks that
 * the readers and writers here do not run themselves.
 */
#include "model/TextLists.h"

#include <QTextStream>
#include <QXmlStreamWriter>

#include "model/MapProject.h"
#include "model/OpenXml.h"

// A row's position is its category index, used for ReviewLists and for kReviewFileOrder, so moving
// a row means adjusting that order as well. The last number is a count, not the highest
// placeholder: Introduction with 5 takes {0} to {4}.
const ReviewCategory kReviewCategories[kReviewCategoryCount] = {
    {"Introduction", "Introductions", "intro", 5}, {"Performance", "Performance", "perf", 9},
    {"Driveability", "Driveability", "drive", 3},  {"Luxury", "Luxury", "lux", 2},
    {"Safety", "Safety", "safe", 2},               {"Fuel", "Fuel", "fuel", 3},
    {"Power", "Power", "power", 2},                {"Cargo", "Cargo", "cargo", 3},
    {"Quality", "Quality", "qual", 2},             {"Dependability", "Dependability", "depend", 2},
    {"Overall", "Overall", "overall", 3},
};

// Each index must appear exactly once: readReviews and writeReviews both walk this table, so a
// category left out would be neither read nor written.
const int kReviewFileOrder[kReviewCategoryCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};

namespace {

// The whole text must be a decimal number; "12a" or an empty text gives the fallback.
int number(const QString& text, int fallback = 0) {
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : fallback;
}

// Absent and unreadable are told apart: with missing = 3000, an element without the attribute
// gives 3000, while an attribute holding "abc" gives number's own fallback, 0.
int numberAttribute(const QDomElement& e, const char* name, int missing) {
    const QString key = QLatin1String(name);
    return e.hasAttribute(key) ? number(e.attribute(key)) : missing;
}

// Gives the XML writers one common frame. The fill callback writes the root element and its
// content; the bytes are complete only after writeEndDocument, so they are returned after it.
template <class Fill>
QByteArray writeXml(Fill fill) {
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    fill(w);
    w.writeEndDocument();
    return bytes;
}

// Inserts into a keyed list; when the key is there already, the earlier entry is dropped
// and a note says which (its line and the key), as the list holds one entry per key.
template <class List, class Value>
void insertNoting(List& list, QMap<QString, int>& lines, const QString& key, const Value& value,
                  const QDomElement& e, const QString& what, QStringList& notes) {
    const auto first = lines.constFind(key);
    if (first != lines.constEnd())
        notes << QStringLiteral("Line %1: %2 \"%3\" is listed again; the entry of line %4 is dropped and this one "
                                  "kept.")
                       .arg(e.lineNumber())
                       .arg(what, key)
                       .arg(*first);
    lines.insert(key, e.lineNumber());
    list.insert(key, value);
}

// Visits direct children of that name in file order, not deeper ones. A null parent has no
// children, so callers may pass the result of a failed lookup and simply get no calls.
template <class Each>
void eachChild(const QDomElement& parent, const char* name, Each each) {
    const QString tag = QLatin1String(name);
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) each(e);
}

}  // namespace

// ---- Magazine reviews ----

bool readReviews(const QString& fileName, ReviewLists& lists, FileProblem& problem) {
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "ReviewText", QStringLiteral("Error Processing Reviews File"),
                                         QStringLiteral("Reviews file is malformed."), problem);
    if (root.isNull()) return false;
    ReviewLists read;
    for (int category : kReviewFileOrder) {
        // A category element missing from the file leaves that category empty and is no error.
        // Categories are found by name, so their order in the file does not matter for reading.
        const QDomElement list = root.firstChildElement(QLatin1String(kReviewCategories[category].element));
        eachChild(list, "review", [&](const QDomElement& e) {
            ReviewEntry r;
            r.minVal = numberAttribute(e, "minVal", 0);
            r.maxVal = numberAttribute(e, "maxVal", 0);
            r.localization = numberAttribute(e, "localization", 0);
            r.localizeType = numberAttribute(e, "localizeType", 0);
            // Kept as text, since it may be a word id as well as a number; absent means "-1",
            // every vehicle type.
            r.vehicleType = e.hasAttribute(QStringLiteral("vehicleType")) ? e.attribute(QStringLiteral("vehicleType"))
                                                                         : QStringLiteral("-1");
            r.text = e.text();
            read[category].append(r);
        });
    }
    lists = read;
    return true;
}

// Writes all category elements, also those without reviews, in the file's order. Texts are not
// checked here; reviewPatternProblem has to be asked beforehand.
QByteArray writeReviews(const ReviewLists& lists) {
    return writeXml([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("ReviewText"));
        for (int category : kReviewFileOrder) {
            w.writeStartElement(QLatin1String(kReviewCategories[category].element));
            for (const ReviewEntry& r : lists[category]) {
                w.writeStartElement(QStringLiteral("review"));
                w.writeAttribute(QStringLiteral("minVal"), QString::number(r.minVal));
                w.writeAttribute(QStringLiteral("maxVal"), QString::number(r.maxVal));
                w.writeAttribute(QStringLiteral("localization"), QString::number(r.localization));
                w.writeAttribute(QStringLiteral("localizeType"), QString::number(r.localizeType));
                w.writeAttribute(QStringLiteral("vehicleType"), r.vehicleType);
                w.writeCharacters(r.text);
                w.writeEndElement();
            }
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// Scans from left to right and returns the first problem found. The index i stands on the brace
// being judged and is moved past each pair or placeholder once that is dealt with. For "{{{0}}}"
// the first two braces are a pair, {0} is a placeholder, and the last two are a pair again, so the
// text passes.
QString reviewPatternProblem(const QString& text, int values) {
    bool automatic = false, numbered = false;
    int nextAutomatic = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A closing brace met here belongs to no placeholder, because the end of the loop jumps
        // over the one that closes a placeholder. It is valid only when doubled.
        if (c == QLatin1Char('}')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('}')) {
                ++i;
                continue;
            }
            return QStringLiteral("A closing brace stands alone; write }} for a brace in the text.");
        }
        if (c != QLatin1Char('{')) continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('{')) {
            ++i;
            continue;
        }
        // Another opening brace before the closing one means this one was left open: in "{a {0}"
        // the brace found at the end belongs to {0}.
        const int close = text.indexOf(QLatin1Char('}'), i + 1);
        const int nextOpen = text.indexOf(QLatin1Char('{'), i + 1);
        if (close < 0 || (nextOpen >= 0 && nextOpen < close))
            return QStringLiteral("An opening brace is not closed; write {{ for a brace in the text.");
        const QString inside = text.mid(i + 1, close - i - 1);
        int index = 0;
        // Empty placeholders count up by themselves: the text "{} and {}" uses values 0 and 1, so
        // it needs a category with at least two values.
        if (inside.isEmpty()) {
            automatic = true;
            index = nextAutomatic++;
        } else {
            // At most four digits are accepted, so toInt below can not overflow. Signs, spaces and
            // format suffixes fail the digit test.
            bool digits = inside.size() <= 4;
            for (QChar d : inside) digits = digits && d >= QLatin1Char('0') && d <= QLatin1Char('9');
            // A leading zero is refused, as in {01}; the size test lets the single digit {0}
            // through.
            if (!digits || (inside.size() > 1 && inside[0] == QLatin1Char('0')))
                return QStringLiteral("The placeholder {%1} is not a value number; a placeholder holds only its "
                                      "number, such as {0}.")
                    .arg(inside);
            numbered = true;
            index = inside.toInt();
        }
        // Tested after each placeholder, so the mix is found whichever form comes first.
        if (automatic && numbered)
            return QStringLiteral("Numbered placeholders and {} can not be mixed; number every placeholder.");
        // Numbers start at 0, so with values = 3 the placeholder {2} is the last valid one and {3}
        // is reported.
        if (index >= values)
            return QStringLiteral("The placeholder {%1} is beyond this category's values {0} to {%2}.")
                .arg(index)
                .arg(values - 1);
        // Continues after the closing brace, which would otherwise be taken for one standing
        // alone.
        i = close;
    }
    return QString();
}

// ---- Name list ----

bool readNameList(const QString& fileName, QStringList& names, FileProblem& problem) {
    // Unlike the XML readers, this one adds to the names already in the caller's list; clear it
    // first to replace them. Opening is the only step that reports a failure, and nothing has been
    // added by then.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        problem = {QStringLiteral("File Error"), QStringLiteral("Whopse, opening %1 failed.").arg(fileName)};
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    // UTF-8 is the starting assumption; a UTF-16 or UTF-32 byte-order mark at the start of the
    // file overrides it.
    in.setAutoDetectUnicode(true);
    while (!in.atEnd()) names.append(in.readLine());
    return true;
}

QByteArray writeNameList(const QStringList& names) {
    QByteArray bytes;
    // The line feed after the last name adds no empty name when read back: "A\nB\n" gives two
    // names. An empty name keeps its place as an empty line, but a name holding a line feed would
    // come back as two.
    for (const QString& n : names) bytes += n.toUtf8() + '\n';
    return bytes;
}

// ---- Newspaper articles ----

bool readNewsArticles(const QString& fileName, QVector<NewsArticleEntry>& articles, FileProblem& problem) {
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "articles", QStringLiteral("Error Processing Newspaper File"),
                                         QStringLiteral("Newspaper file is malformed."), problem);
    if (root.isNull()) return false;
    QVector<NewsArticleEntry> read;
    eachChild(root, "news", [&](const QDomElement& e) {
        // The values follow the field order of NewsArticleEntry, so reordering its fields would
        // swap them here. An article without years gets 1890 to 3000 instead of the record's
        // zeros.
        read.append({numberAttribute(e, "localization", 0), numberAttribute(e, "StartYear", 1890),
                     numberAttribute(e, "EndYear", 3000), e.text()});
    });
    articles = read;
    return true;
}

QByteArray writeNewsArticles(const QVector<NewsArticleEntry>& articles) {
    return writeXml([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("articles"));
        for (const NewsArticleEntry& a : articles) {
            w.writeStartElement(QStringLiteral("news"));
            w.writeAttribute(QStringLiteral("localization"), QString::number(a.localization));
            w.writeAttribute(QStringLiteral("StartYear"), QString::number(a.startYear));
            w.writeAttribute(QStringLiteral("EndYear"), QString::number(a.endYear));
            w.writeCharacters(a.text);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// ---- Did-you-know tips ----

bool readTips(const QString& fileName, QStringList& tips, FileProblem& problem) {
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "DYKHeader", QStringLiteral("Error DYK Script"),
                                         QStringLiteral("DYK Script is malformed."), problem);
    if (root.isNull()) return false;
    QStringList read;
    // An empty "dyk" element is kept as an empty tip, so positions match the file.
    eachChild(root, "dyk", [&](const QDomElement& e) { read.append(e.text()); });
    tips = read;
    return true;
}

QByteArray writeTips(const QStringList& tips) {
    return writeXml([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("DYKHeader"));
        for (const QString& t : tips) w.writeTextElement(QStringLiteral("dyk"), t);
        w.writeEndElement();
    });
}

// ---- Player logos ----

const char* const kLogoPictureFilters[2] = {"*.dds", "*.png"};

// The comparison heeds case: "badge.png" passes, "badge.PNG" does not. The endings repeat those of
// kLogoPictureFilters, so a new picture kind has to be added in both places.
bool isLogoPicture(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".dds")) || fileName.endsWith(QLatin1String(".png"));
}

bool readPlayerLogos(const QString& fileName, LogoList& logos, FileProblem& problem, QStringList* merged) {
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "LogoFiles", QStringLiteral("Error Logo Script"),
                                         QStringLiteral("Logo Script is malformed."), problem);
    if (root.isNull()) return false;
    LogoList read;
    QMap<QString, int> lines;
    QStringList notes;
    eachChild(root, "Logo", [&](const QDomElement& e) {
        // The picture name is taken as it stands in the file; only writePlayerLogos checks that it
        // is a plain one.
        insertNoting(read, lines, e.attribute(QStringLiteral("Name")), e.text(), e, QStringLiteral("the logo"), notes);
    });
    logos = read;
    if (merged) *merged = notes;
    return true;
}

QByteArray writePlayerLogos(const LogoList& logos, QString* problem) {
    // All pictures are checked before any XML is made, so the caller never gets half a list. An
    // empty result always means refusal, as even a list without logos yields the XML frame.
    for (auto it = logos.cbegin(); it != logos.cend(); ++it)
        if (!isPlainFileName(it.value())) {
            if (problem)
                *problem = QStringLiteral("The picture \"%1\" of the logo \"%2\" must be a plain file name: the game "
                                          "finds it by name in its own folders.")
                               .arg(it.value(), it.key());
            return QByteArray();
        }
    return writeXml([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("LogoFiles"));
        for (auto it = logos.cbegin(); it != logos.cend(); ++it) {
            w.writeStartElement(QStringLiteral("Logo"));
            w.writeAttribute(QStringLiteral("Name"), it.key());
            w.writeCharacters(it.value());
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}

// ---- Music list ----

QString musicLocationCaption(int use) {
    switch (use) {
    case 0: return QStringLiteral("All States");
    case 1: return QStringLiteral("RnD");
    case 2: return QStringLiteral("Intro");
    default: return QStringLiteral("Game Over");
    }
}

// Joins name and place, so one song can be listed for several places: "Theme-All States" and
// "Theme-Intro" are two entries. Uses without a caption of their own share "Game Over" and
// therefore one key.
QString musicKey(const QString& name, int use) { return name + QLatin1Char('-') + musicLocationCaption(use); }

bool readMusicList(const QString& fileName, MusicList& list, FileProblem& problem, QStringList* merged) {
    QDomDocument doc;
    const QDomElement root = openXmlRoot(fileName, doc, "MusicFiles", QStringLiteral("Error Music Script"),
                                         QStringLiteral("Music Script is malformed."), problem);
    if (root.isNull()) return false;
    MusicList read;
    QMap<QString, int> lines;
    QStringList notes;
    eachChild(root, "Music", [&](const QDomElement& e) {
        MusicListEntry m;
        m.name = e.attribute(QStringLiteral("Name"));
        m.file = e.text();
        // Missing or unreadable numbers become 0, and for "Use" that is the playlist.
        m.startYear = number(e.attribute(QStringLiteral("StartYear")));
        m.endYear = number(e.attribute(QStringLiteral("EndYear")));
        m.use = number(e.attribute(QStringLiteral("Use")));
        m.artist = e.attribute(QStringLiteral("Artist"));
        insertNoting(read, lines, musicKey(m.name, m.use), m, e, QStringLiteral("the song"), notes);
    });
    list = read;
    if (merged) *merged = notes;
    return true;
}

// The map's keys can not prevent this clash, since two intro songs with different names have
// different keys. It therefore counts by place alone.
QString musicListProblem(const MusicList& list) {
    const char* const kinds[] = {"RnD", "intro", "gameover"};
    bool seen[3] = {false, false, false};
    for (const MusicListEntry& m : list) {
        // Playlist songs may repeat. The range test also keeps use - 1 within the three-element
        // arrays: use 3 gives index 2, the last.
        if (m.use < 1 || m.use > 3) continue;
        if (seen[m.use - 1])
            return QStringLiteral("Only one %1 song is allowed in the game. You can only have the duplicate play "
                                  "location for \"All.\" ")
                .arg(QLatin1String(kinds[m.use - 1]));
        seen[m.use - 1] = true;
    }
    return QString();
}

// Entries come out in key order, not in the order they were read or added.
QByteArray writeMusicList(const MusicList& list) {
    return writeXml([&](QXmlStreamWriter& w) {
        w.writeStartElement(QStringLiteral("MusicFiles"));
        for (const MusicListEntry& m : list) {
            w.writeStartElement(QStringLiteral("Music"));
            w.writeAttribute(QStringLiteral("Artist"), m.artist);
            w.writeAttribute(QStringLiteral("Name"), m.name);
            w.writeAttribute(QStringLiteral("StartYear"), QString::number(m.startYear));
            w.writeAttribute(QStringLiteral("EndYear"), QString::number(m.endYear));
            w.writeAttribute(QStringLiteral("Use"), QString::number(m.use));
            w.writeCharacters(m.file);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
}
