// The racing series file: one Racing row per "series" element, from the game's file or the
// active mod's own.
#include <stdexcept>
#include <vector>

#include "base/Log.h"
#include "base/TextConversion.h"
#include "base/XmlFile.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace {

// Attributes every series must carry; a series lacking one is skipped.
// ("localDesc" may be absent: the texts are then plain, not word ids.)
const char* const kRequired[] = {"id",    "name",  "type",  "supply", "cartype", "ccrestrict", "funding",
                                 "popularity", "country", "start", "end", "birth", "death", "tracks",
                                 "teams", "image", "trophy", "manuInvolve"};

}  // namespace

// Returns true only when the file was read and the database work succeeded. A series lacking an
// attribute does not make it fail. services_ must be set, as it is used without a check.
bool GameData::parseRacingSeries() {
    os::pumpWindowMessage();
    logMessage("Parsing Racing Series");
    const ModInfo& mod = services_->mod();
    // Passed to readCatalogueFile by pointer, and handed to refuseContentFile if the content is
    // rejected below.
    std::string file;
    auto text = readCatalogueFile(mod.overrides[kOverrideRacingSeries], mod.fileNames[kOverrideRacingSeries],
                                  "RacingSeries.xml", &file);
    // A file that cannot be opened is only logged; refuseContentFile is kept for content that was
    // read and then rejected.
    if (!text) {
        logMessage("RapidXML Error, gd parseRacingSeries exception ERROR: the racing series file cannot be opened");
        return false;
    }
    try {
        XmlFile doc;
        os::pumpWindowMessage();
        content::parse(doc, *text);
        os::pumpWindowMessage();
        XmlNode* root = doc.root("RacingSeries");
        // A file of another kind is refused whole, like every malformed content file.
        if (!root) throw std::runtime_error("the racing series file has no \"RacingSeries\" root element");
        // A restriction: absent is none ("-1"); with localised descriptions a word id, -1 for none.
        // Files written by the series editor name them "...Limit"; both names are read.
        auto restriction = [&](XmlNode* n, bool localised, const char* name, const char* editorName) {
            // When an element carries both names, the first one wins and the editor's name is
            // ignored.
            const char* present = xml::has(n, name) ? name : xml::has(n, editorName) ? editorName : nullptr;
            if (!present) return std::string("-1");
            std::string value = xml::attr(n, present);
            if (!localised) return content::mapped(value);
            // With localised descriptions, "-1" stays "-1", while "12" becomes the text of word
            // 12. The test comes before the lookup so that -1 is never used as a word id.
            int id = content::intOf(value);
            return id == -1 ? std::string("-1") : content::mapped(services_->getWord(id));
        };
        // One savepoint covers the whole file, so a failure halfway does not leave the table with
        // only part of the series.
        db::Savepoint unit(*statement_, "parseRacingSeries");
        bool ok = guarded("creating database in parseRacingSeries", [&] {
            auto& st = *statement_;
            for (XmlNode* n = xml::child(root, "series"); n; n = xml::next(n)) {
                os::pumpWindowMessage();
                const char* missing = nullptr;
                for (const char* attribute : kRequired)
                    if (!xml::has(n, attribute)) {
                        missing = attribute;
                        break;
                    }
                if (missing) {
                    // The name may itself be the missing attribute, so it is read with an empty
                    // default.
                    logMessage(std::string("Racing series skipped: no \"") + missing + "\" attribute (" +
                               content::optional(n, "name", "") + ")");
                    continue;
                }
                // Inside the loop this lambda hides the outer text, which holds the file's content
                // and is no longer needed once parsed.
                auto text = [&](const char* a) { return content::mapped(content::optional(n, a, "")); };
                // Numbers as their leading digits; one beyond what the racing rules carry refuses the file.
                const std::string series = " of the series \"" + content::optional(n, "name", "") + "\"";
                // The same bound is used on both sides of zero, for whole and real numbers alike.
                // The attribute and series name go along to identify the value at fault.
                const int limit = static_cast<int>(content::kLargestContentNumber);
                auto number = [&](const char* a) {
                    return content::leadingWholeWithin(content::optional(n, a, ""), -limit, limit,
                                                       content::attributeOf(n, a) + series);
                };
                auto real = [&](const char* a) {
                    const double v = content::leadingRealWithin(content::optional(n, a, ""), -limit, limit,
                                                                content::attributeOf(n, a) + series);
                    // The value is cut to float, written as text and read back, so the column gets
                    // the number that text shows. Widening the float directly would carry its
                    // binary tail along: 0.1 would become 0.10000000149.
                    return std::stod(floatToString(static_cast<float>(v)));
                };
                // Only the value 1 turns localisation on. It decides how the car type and the
                // three restrictions are read.
                const bool localised = number("localDesc") == 1;
                std::string carType = text("cartype");
                // A localised car type is a word id only when it is a number other than 0; an
                // empty text or "0" is stored as it stands.
                if (localised && !carType.empty() && content::intOf(carType) != 0)
                    carType = content::mapped(services_->getWord(content::intOf(carType)));
                // The twenty placeholders are filled by position, so a new column needs its place
                // in the column list, the placeholders and the binds below, with the later binds
                // renumbered.
                st.Prepare("INSERT INTO Racing (IndexID, Name, Type, Supply, CarType, CCLimit, Funding, Popularity, "
                           "Country, StartTurn, EndTurn, Year, Death, Tracks, Teams, Image, ManuInvolvement, "
                           "CylinderRestrictions, FuelRestrictions, InductionRestrictions) VALUES (?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
                st.BindInt(1, number("id"));
                st.BindString(2, text("name"));
                st.BindString(3, text("type"));
                st.BindInt(4, number("supply"));
                st.BindString(5, carType);
                st.BindInt(6, number("ccrestrict"));
                // racingFundingBand takes this value as its funding level: it is a multiplier for
                // the yearly band, not an amount of money.
                st.BindDouble(7, real("funding"));
                st.BindDouble(8, real("popularity"));
                st.BindString(9, text("country"));
                st.BindInt(10, number("start"));
                st.BindInt(11, number("end"));
                // "birth" is stored as Year and, with Death, bounds the years in which
                // megaMenuRacingChanges treats the series as running.
                st.BindInt(12, number("birth"));
                st.BindInt(13, number("death"));
                st.BindInt(14, number("tracks"));
                st.BindInt(15, number("teams"));
                st.BindString(16, text("trophy"));  // read after "image" into the same field
                st.BindInt(17, number("manuInvolve"));
                // For each restriction the game's attribute name comes first and the series
                // editor's second. An element with neither stores "-1".
                st.BindString(18, restriction(n, localised, "cylinderRestriction", "cylinderLimit"));
                st.BindString(19, restriction(n, localised, "fuelRestriction", "fuelLimit"));
                st.BindString(20, restriction(n, localised, "inductionRestriction", "inductionLimit"));
                st.ExecuteAndFree();
            }
        });
        // Only a complete run is released; after a failure the savepoint is left unreleased, so
        // the rows do not stay.
        if (ok) unit.Release();
        os::pumpWindowMessage();
        return ok;
    } catch (const std::exception& e) {
        logMessage(std::string("RapidXML Error, gd parseRacingSeries exception ERROR: ") + e.what());
        // Reached for malformed XML or a wrong root element, among others. The file is refused
        // with the reason, besides the log line.
        refuseContentFile(file, e.what());
        return false;
    }
}
