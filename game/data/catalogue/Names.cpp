// Invented names: random company and model names, model names no design uses yet, and
// default names for new chassis, engine and gearbox designs. A search for a free name
// draws until it finds one; design names turn to long numbers after a thousand clashes.
#include <cstdlib>

#include "base/Log.h"
#include "data/core/GameData.h"
#include "data/core/LocalText.h"
#include "base/TextConversion.h"

namespace {

// Clashes a design name takes letter-and-number forms for before it turns to numbers.
const int kNameAttempts = 1000;

}  // namespace

std::string GameData::generateRandomName(int mode) {
    auto letter = [&] { return std::string(1, static_cast<char>('A' + random_->nextIntUpTo(25))); };
    const auto& nouns = services_ ? services_->nounList() : std::vector<std::string>();
    for (;;) {
        std::string result;
        std::uint32_t r1 = random_->nextIntUpTo(10);
        if (r1 == 0 && mode != 1) {
            if (random_->nextIntUpTo(1) != 0) {
                result = letter();
            } else if (random_->nextIntUpTo(1) != 0) {
                std::uint32_t n = random_->nextIntUpTo(10000);
                result = letter() + std::to_string(n);
            } else {
                result = std::to_string(random_->nextIntUpTo(10000));
            }
        } else {
            std::uint32_t r4 = random_->nextIntUpTo(4);
            if ((r4 == 0 && mode == 1) || nouns.empty()) {
                // Letters only; also the form used when the name list is empty.
                std::uint32_t count = random_->nextIntUpTo(4) + 1;
                for (std::uint32_t i = 0; i < count; ++i) result += letter();
            } else {
                result = nouns[random_->nextIntUpTo(static_cast<std::uint32_t>(nouns.size() - 1))];
                if (result.size() > 17) result.resize(17);
            }
        }
        if (mode != 1) return result;
        std::uint32_t p = random_->nextIntUpTo(9);
        if (p == 1) result = formatText(services_->getWord(4999), result);
        if (p == 2) result = formatText(services_->getWord(4998), result);
        bool clash = false;
        guarded("generateRandomName", [&] {
            auto& st = *statement_;
            st.Prepare("SELECT COUNT(*) FROM CompanyList WHERE COMPANY_NAME = ?");
            st.BindString(1, result);
            clash = st.FetchRow() && st.GetColumnInt64(0) > 0;
            st.FreeQuery();
        });
        if (!clash) return result;
    }
}

std::string GameData::generateUniqueRandomName() {
    for (;;) {
        std::string name = generateRandomName(0);
        if (!duplicateNameChecker(name, 0, -1, "", "", "")) return name;
    }
}

std::string GameData::generateComponentDesignName(int kind, int company, const std::string& text) {
    static const char* const kTables[] = {"ChassisInfo", "EngineInfo", "GearboxInfo"};
    static const char* const kPrefixes[] = {"C-", "E-", "T-"};
    auto letter = [&] { return std::string(1, static_cast<char>('A' + random_->nextIntUpTo(25))); };
    const std::string L = letter();
    const std::uint32_t q = random_->nextIntUpTo(4);
    std::string N, P = "A-";
    if (kind >= 1 && kind <= 3) {
        P = kPrefixes[kind - 1];
        std::int64_t count = 0;
        guarded("generateComponentDesignName", [&] {
            count = readInt64(std::string("SELECT COUNT(*) FROM ") + kTables[kind - 1] + " WHERE Company_ID = " +
                                  intToString(company), 0);
        });
        N = std::to_string(count + 1);
    }
    auto standing = [&] { return services_->getWord(random_->nextIntUpTo(1) != 0 ? 337 : 14846); };
    std::string name;
    switch (q) {
        case 0: name = L + "-" + N + " " + text; break;
        case 1: name = text + " " + standing() + " " + P + L + N; break;
        case 2: name = standing() + " " + P + N; break;
        case 3: name = P + L + N + " " + text + generateRandomName(0); break;
        default:
            if (random_->nextIntUpTo(1) != 0) name = P + L + N;
            else name = P + L + (random_->nextIntUpTo(1) != 0 ? "-" : " ") + N;
            break;
    }
    // The leading blank goes before the check, so the name checked is the name returned.
    if (!name.empty() && name[0] == ' ') name.erase(0, 1);
    const std::string base = name;
    for (int attempt = 0; duplicateNameChecker(name, kind, company, "", "", ""); ++attempt) {
        if (attempt <= kNameAttempts) {
            std::uint32_t n = random_->nextIntUpTo(99999);
            name = base + letter() + std::to_string(n);
        } else {
            name = doubleToString(random_->nextRealExclusive(99999999999.0));
        }
    }
    return name;
}

bool GameData::duplicateNameChecker(std::string name, int kind, int company, const std::string& modelYear,
                                    const std::string& trim, const std::string& subName) {
    if (!name.empty() && name.back() == ' ') name.pop_back();
    bool taken = false;
    // The model year is a number; an empty one (or none) asks about every year.
    const bool anyYear = modelYear.empty();
    const int year = anyYear ? 0 : std::atoi(modelYear.c_str());
    guarded("duplicateNameChecker", [&] {
        if (kind == 0) {
            // The name alone, then with its sub-name; each answer is kept as soon as it is known,
            // so an error in a later question leaves the earlier one.
            const char* sameModel =
                "SELECT EXISTS (SELECT 1 FROM CarInfo WHERE Name = ?1 AND (?2 = 1 OR YearBuilt = ?3) AND "
                "(?4 = '' OR Trim = ?4) AND (?5 = '' OR SubName = ?5))";
            taken = readInt64(sameModel, {name, anyYear ? 1 : 0, year, trim, subName}, 0) > 0;
            if (taken) return;
            taken = readInt64(sameModel, {name + " " + subName, anyYear ? 1 : 0, year, trim, subName}, 0) > 0;
            if (taken) return;
            // Another company's own design under this base name (-1: any company's).
            taken = readInt64("SELECT COUNT(*) FROM CarInfo WHERE BaseName = ? AND Company_ID != ? AND "
                              "RoyalityModel = -1 AND RebadgeBuyFromCompID = -1 AND ShareSource = -1",
                              {name, company}, 0) > 0;
        } else if (kind >= 1 && kind <= 3) {
            static const char* const kTables[] = {"ChassisInfo", "EngineInfo", "GearboxInfo"};
            // A stored name may end in a blank (the checked one never does): both count as taken.
            taken = readInt64(std::string("SELECT COUNT(*) FROM ") + kTables[kind - 1] +
                                  " WHERE Name = ?1 OR Name = ?1 || ' '",
                              {name}, 0) > 0;
        } else if (kind == 4) {
            // The log shows the query as it reads for this name; the name itself is bound.
            logMessage("SELECT COUNT(*) FROM CarInfo WHERE BaseName = '" + name + "'");
            taken = readInt64("SELECT COUNT(*) FROM CarInfo WHERE BaseName = ?", {name}, 0) > 0;
        }
    });
    return taken;
}
