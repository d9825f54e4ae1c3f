// Hostile files, seeded: saves with damaged bytes, values and tables (of a game in 1950 and of
// one late in the calendar), and content files with damaged numbers, tags and ends. Each is
// refused with the file untouched, or is played through a whole month end; either way no value
// the load would refuse is stored and no game starts with part of its map's cities. Run under
// the sanitizers (scripts/test-sanitized.sh) it also holds the code to no undefined behaviour;
// scripts/soak-corrupt-inputs.sh runs it longer.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <random>
#include <regex>

#include <sqlite3.h>

#include "data/core/SavedRanges.h"
#include "data/testing/DataFixture.h"
#include "turn/WholeMonth.h"

namespace {

// A count or seed from the environment, for longer runs; the default otherwise.
std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// Numbers that break what reads them: beyond 32 and 64 bits, beyond a float, infinite, no
// number at all, and the edges the rules divide or multiply by.
const char* const kHostile[] = {"2147483648", "9223372036854775807", "-9223372036854775808", "4294967296",
                                "1e308",      "1e999",               "-1e999",               "1e39",
                                "nan",        "inf",                 "",                     "abc",
                                "-1",         "0",                   "-0",                   "0.000001"};

class CorruptInputSoak : public DataFixture {
public:
    void SetUp() override {
        DataFixture::SetUp();
        rng.seed(setting("VT_SOAK_SEED", 71));
    }

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); }
    std::string hostile() { return kHostile[pick(std::size(kHostile))]; }

    // The first value that is not a finite number in any column of the open game ("" if none).
    std::string nonFiniteValue() {
        for (const std::string& table : column("SELECT name FROM sqlite_master WHERE type = 'table'"))
            for (const std::string& c : column("SELECT name FROM pragma_table_info('" + table + "')"))
                if (value("SELECT COUNT(*) FROM \"" + table + "\" WHERE typeof(\"" + c + "\") = 'real' AND abs(\"" + c +
                          "\") > 1.7976931348623157e308") != "0")
                    return table + "." + c;
        return {};
    }

    // What of the open game its load would refuse ("" if nothing).
    std::string valueBeyondTheRanges() {
        auto bad = data::findValueTheGameCannotPlay(gd->database());
        return bad ? *bad : std::string();
    }

    // Cities of a started game: none while the table is missing, else every city of the map.
    void expectWholeCityList(const std::string& what) {
        if (value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'CitiesInfo'") == "0") return;
        const std::string cities = value("SELECT COUNT(*) FROM CitiesInfo");
        EXPECT_TRUE(cities == "0" || cities == "3") << what << ": " << cities << " cities";
    }

    // Runs SQL on a save file; a damage the database will not take (a text in a key column)
    // just leaves the file as it was.
    static void damageWith(const std::string& path, const std::string& sql) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    // One damage of a save, as SQL run on its file or as bytes changed; its description.
    std::string damageSave(const std::string& path, const std::vector<std::string>& keys,
                           const std::vector<std::pair<std::string, std::string>>& columns) {
        switch (pick(6)) {
            case 0:
            case 1: {  // a GameInfo value
                const std::string key = keys[pick(keys.size())], v = hostile();
                damageWith(path, "UPDATE GameInfo SET GameInfo_Data = '" + v + "' WHERE GameInfo_Varible = '" + key + "'");
                return "GameInfo " + key + " = " + v;
            }
            case 2: {  // a value in a table the month reads
                const auto& [table, c] = columns[pick(columns.size())];
                const std::string v = hostile();
                const bool text = v.empty() || std::isalpha(static_cast<unsigned char>(v[0]));
                damageWith(path, "UPDATE \"" + table + "\" SET \"" + c + "\" = " + (text ? "'" + v + "'" : v) +
                                     " WHERE rowid IN (SELECT rowid FROM \"" + table + "\" ORDER BY random() LIMIT 1)");
                return table + "." + c + " = " + v;
            }
            case 3: {  // bytes of the file
                std::string file = readFile(path);
                const int flips = 1 + static_cast<int>(pick(8));
                for (int i = 0; i < flips; ++i) file[100 + pick(file.size() - 100)] ^= static_cast<char>(1 + pick(255));
                writeFile(path, file);
                return std::to_string(flips) + " bytes changed";
            }
            case 4: {  // a table or a row the game needs
                const std::string& table = columns[pick(columns.size())].first;
                const bool drop = pick(2) == 0;
                damageWith(path, (drop ? "DROP TABLE \"" : "DELETE FROM \"") + table + "\"");
                return (drop ? "dropped " : "emptied ") + table;
            }
            default: {  // a GameInfo key given twice, the second far out
                const std::string key = keys[pick(keys.size())], v = hostile();
                damageWith(path, "INSERT INTO GameInfo (GameInfo_Varible, GameInfo_Data) VALUES ('" + key + "', '" + v +
                                     "')");
                return "GameInfo " + key + " again = " + v;
            }
        }
    }

    std::mt19937_64 rng;
};

TEST_F(CorruptInputSoak, DamagedSavesAreRefusedOrPlayedWithNothingOutOfRange) {
    ASSERT_TRUE(makeGame("Soak", 1950, 1));
    ASSERT_EQ(turn::runWholeMonth(*gd), turn::MonthEnd::Outcome::ToOffice);
    std::vector<std::string> keys = column("SELECT DISTINCT GameInfo_Varible FROM GameInfo");
    std::vector<std::pair<std::string, std::string>> columns;
    for (const char* table : {"CitiesInfo", "CompanyList", "CarInfo", "CarDistro", "BranchInfo", "FactoryInfo",
                              "CarManufactor", "CarTypes", "Marketing", "Loans", "ContractsGranted", "EngineInfo"})
        for (const std::string& c : column(std::string("SELECT name FROM pragma_table_info('") + table + "')"))
            columns.emplace_back(table, c);
    gd.reset();  // saved on exit
    const std::string path = user + "SaveGames/Soak.db", early = readFile(path);
    // The same game late in the calendar, in the February the rivals design their race engines,
    // with the year's factors run on past 2020.
    execOnFile(path, "UPDATE GameInfo SET GameInfo_Data = '2150' WHERE GameInfo_Varible = 'Current_Year'; "
                     "UPDATE GameInfo SET GameInfo_Data = '2' WHERE GameInfo_Varible = 'Current_Turn'");
    const std::string late = readFile(path);
    const std::uint64_t saves = setting("VT_SOAK_SAVES", 150);
    int loaded = 0;
    for (std::uint64_t i = 0; i < saves; ++i) {
        writeFile(path, i % 2 == 0 ? early : late);
        const std::string what = std::string(i % 2 == 0 ? "1950: " : "2150: ") + damageSave(path, keys, columns);
        SCOPED_TRACE(std::to_string(i) + ": " + what);
        const std::string damaged = readFile(path);
        std::string message;
        newGameData();
        const int result = gd->loadDB("Soak.db", message);
        if (result != 0) {
            EXPECT_FALSE(message.empty());
            gd.reset();
            EXPECT_EQ(readFile(path), damaged) << "a refused save is left as it was";
            continue;
        }
        ++loaded;
        gd->saveOnExit = false;
        turn::runWholeMonth(*gd);
        EXPECT_EQ(nonFiniteValue(), "");
        EXPECT_EQ(valueBeyondTheRanges(), "");
        gd.reset();
    }
    EXPECT_GT(loaded, 0) << "some damage leaves a save that plays";
}

// The content files a new game reads, each damaged in one place: a number, a tag or its end.
TEST_F(CorruptInputSoak, DamagedContentRefusesTheGameOrStartsAndPlaysItWithNothingOutOfRange) {
    const std::vector<std::string> files = {media + "General/Components.xml",        media + "General/RacingSeries.xml",
                                            media + "General/EngineContracts.xml",   media + "General/Reviews.xml",
                                            media + "General/AI_Tiny.xml",           media + "General/TurnEvents.xml",
                                            media + "Maps/Tiny/Scripts/Cities1900.xml",
                                            media + "Maps/Tiny/Scripts/Cities1950.xml"};
    std::vector<std::string> originals;
    for (const std::string& f : files) originals.push_back(readFile(f));
    const std::regex number("=\"(-?[0-9][0-9.]*)\""), tag("<([A-Za-z]+)");
    const std::uint64_t rounds = setting("VT_SOAK_CONTENT", 150);
    int started = 0;
    for (std::uint64_t i = 0; i < rounds; ++i) {
        const std::size_t f = pick(files.size());
        std::string text = originals[f];
        std::string what = files[f].substr(files[f].rfind('/') + 1) + ": ";
        const std::regex& pattern = pick(4) == 0 ? tag : number;
        std::vector<std::smatch> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
            found.push_back(*it);
        const int kind = static_cast<int>(pick(found.empty() ? 1 : 3));
        if (kind == 0) {  // cut short
            const std::size_t at = pick(text.size());
            text.resize(at);
            what += "cut at " + std::to_string(at);
        } else {
            const std::smatch& m = found[pick(found.size())];
            const std::size_t at = static_cast<std::size_t>(m.position(1));
            const std::string replacement = &pattern == &tag ? m.str(1).substr(0, 1) + "&#x110000;" + m.str(1).substr(1)
                                                             : hostile();
            what += "\"" + m.str(1) + "\" -> \"" + replacement + "\"";
            text.replace(at, static_cast<std::size_t>(m.length(1)), replacement);
        }
        SCOPED_TRACE(std::to_string(i) + ": " + what);
        writeFile(files[f], text);
        const std::string save = "Content" + std::to_string(i);
        const bool made = makeGame(save, pick(2) == 0 ? 1902 : 1955, 1);
        if (gd->isOpen()) {
            EXPECT_EQ(nonFiniteValue(), "");
            expectWholeCityList(what);
            if (made) {
                ++started;
                EXPECT_EQ(value("SELECT COUNT(*) FROM CitiesInfo"), "3");
                turn::runWholeMonth(*gd);
                EXPECT_EQ(nonFiniteValue(), "");
                EXPECT_EQ(valueBeyondTheRanges(), "");
            }
        }
        gd->deleteSaveOnExit = true;
        gd.reset();
        writeFile(files[f], originals[f]);
    }
    EXPECT_GT(started, 0) << "some damage leaves content that plays";
}

}  // namespace
