// Review sentences: copied from the reviews file into the save when a game is created,
// and drawn at random among those that fit a rated quality, a value and a vehicle type.
#include <cstdint>
#include <stdexcept>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "os/Portability.h"

namespace {

// The rated qualities, in the order that numbers the sentences.
const char* const kReviewTypes[] = {"Performance", "Driveability", "Luxury",        "Safety",  "Fuel",        "Power",
                                    "Cargo",       "Quality",      "Dependability", "Overall", "Introductions"};

}  // namespace

bool GameData::parseReviews() {
    logMessage("Parsing reviews");
    const ModInfo& mod = services_->mod();
    std::string file;
    auto text =
        readCatalogueFile(mod.overrides[kOverrideReviews], mod.fileNames[kOverrideReviews], "Reviews.xml", &file);
    if (!text) {
        logXmlError("parsereviews", "the reviews file cannot be opened");
        return false;
    }
    try {
        XmlFile doc;
        content::parse(doc, *text);
        auto* root = doc.root("ReviewText");
        if (!root) throw std::runtime_error("the reviews file has no \"ReviewText\" root element");
        db::Savepoint unit(*statement_, "parseReviews");
        bool ok = guarded("Exception Occured creating database in parseReviews.\n", [&] {
            int index = 0;
            for (const char* type : kReviewTypes) {
                for (auto* n = xml::child(xml::child(root, type), "review"); n; n = xml::next(n)) {
                    os::pumpWindowMessage();
                    std::string sentence = n->value();
                    if (content::intOf(content::required(n, "localization")) == 1)
                        sentence = services_->getWord(content::intOf(sentence));
                    std::string vehicleType = "-1";
                    if (const char* localize = xml::attrOrNull(n, "localizeType")) {
                        vehicleType = content::required(n, "vehicleType");
                        if (content::intOf(localize) == 1) vehicleType = services_->getWord(content::intOf(vehicleType));
                    }
                    // The bounds a 32-bit rating is compared with, stored as written: such numbers,
                    // or the file is refused.
                    const std::string bounds[2] = {content::required(n, "minVal"), content::required(n, "maxVal")};
                    for (const char* a : {"minVal", "maxVal"})
                        content::numberWithin(xml::attrOrNull(n, a), INT32_MIN, INT32_MAX,
                                              content::attributeOf(n, a) + " in <" + type + ">");
                    execBound("INSERT INTO Reviews (IndexID, Type, Min, Max, Review, VehicleType) VALUES (?, ?, ?, ?, ?, ?)",
                              {std::to_string(index++), type, bounds[0], bounds[1], sentence, vehicleType});
                }
            }
        });
        if (ok) unit.Release();
        return ok;
    } catch (const std::exception& e) {
        logXmlError("parsereviews", e.what());
        refuseContentFile(file, e.what());
        return false;
    }
}

std::string GameData::getReviewQuote(int value, const std::string& type, const std::string& vehicleType) {
    std::vector<std::int64_t> fitting;
    std::string quote = "error";
    guarded("Exception Occured creating getReviewQuote.\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT IndexID FROM Reviews WHERE Min <= ?1 AND Max >= ?1 AND Type = ?2 AND (VehicleType = ?3 OR "
                   "VehicleType = '-1')");
        st.BindInt(1, value);
        st.BindString(2, type);
        st.BindString(3, vehicleType);
        while (st.FetchRow()) fitting.push_back(st.GetColumnInt64(0));
        st.FreeQuery();
        // The draw is made even when nothing fits, so the month's later draws do not shift.
        std::uint32_t k = random_->nextIntUpTo(static_cast<std::uint32_t>(fitting.size()) - 1u);
        if (k >= fitting.size()) return;
        st.Prepare("SELECT Review FROM Reviews WHERE IndexID = ?");
        st.BindInt64(1, fitting[k]);
        if (st.FetchRow()) quote = st.GetColumnString(0);
        st.FreeQuery();
    });
    return quote;
}
