// The rival companies of a new game, read from the chosen AI script.
#include <memory>
#include <stdexcept>

#include "base/Log.h"
#include "data/core/ContentText.h"
#include "data/core/GameData.h"
#include "data/core/SavedRanges.h"
#include "os/Portability.h"
#include "base/TextConversion.h"

namespace {

// Script values read per company: the child element (null: the Company itself) and
// its attributes, in the order of the CompanyList and AIData columns they fill.
struct ScriptGroup {
    // Also decides the number limit in need(), which compares the element's name with "Funds".
    const char* element;
    std::vector<const char*> attributes;
};

// parseAIDb() relies on these positions: the ID is value 0, the name value 1, and the eight
// entries put the first funds value at index 8.
const ScriptGroup kCompanyHead = {nullptr, {"ID", "Name", "Active", "OwnerID", "HQ", "Founded", "Death", "Logo"}};
const ScriptGroup kFunds = {"Funds", {"OnHand", "Credit", "Loans"}};
const ScriptGroup kSkills = {"Skills", {"Manufactoring", "RnD", "Admin", "Marketing", "Dealers"}};
// Attribute names are matched as spelt, including the small s of safety; XML names are
// case-sensitive.
const ScriptGroup kDesign = {"Design", {"Engine", "Chassis", "Transmission", "Body", "Lux", "safety"}};
const ScriptGroup kImage = {"Image", {"GeneralGlobal", "Quality", "Racing", "Work"}};
// These names serve twice, as attributes of Behavior and as columns of AIData. GenericDesigner
// must stay first, because the loop that fills open values starts at the second entry.
const char* const kBehaviour[] = {
    "GenericDesigner", "Rating_Performance", "Rating_Drivability", "Rating_Luxury", "Rating_Safety",
    "Rating_Fuel", "Rating_Power", "Rating_Cargo", "Rating_Dependability", "DesignAggression", "SellAggression",
    "BuildAggression", "MarketingAggression", "CostAggression", "QualityAggression", "PriceAggression",
    "ExpansionAggression", "ClusterSpace", "ExportDesigns", "ImportDesigns"};

// Same order as the attributes of kSkills; the values are matched to columns by position alone.
// The design and image columns pair with kDesign and kImage in the same way.
const char* const kSkillColumns[] = {"SKILL_MANUFACTORING", "SKILL_RND", "SKILL_ADMIN", "SKILL_MARKETING",
                                     "SKILL_DEALER"};
const char* const kDesignColumns[] = {"DESIGN_ENGINE", "DESIGN_CHASSIS", "DESIGN_TRANSMISSION",
                                      "DESIGN_BODY", "DESIGN_LUX", "DESIGN_SAFETY"};
const char* const kImageColumns[] = {"IMAGE_GLOBAL_GENERAL", "IMAGE_QUALITY", "IMAGE_RACING", "IMAGE_WORK"};

// Ranges of the skill, image and design values a script leaves open, by difficulty.
const char* const kSkillExpression[] = {" ABS(RANDOM()%10) + 10   ", " ABS(RANDOM()%15) + 17   ",
                                        " ABS(RANDOM()%20) + 25  "};
// Indexed by difficulty: 10 to 19, 15 to 24 and 20 to 29. The skill ranges above are 10 to 19, 17
// to 31 and 25 to 44.
const char* const kDesignExpression[] = {" ABS(RANDOM()%10) + 10   ", " ABS(RANDOM()%10) + 15   ",
                                         " ABS(RANDOM()%10) + 20   "};

// Rivals' headquarters by era of the current year.
struct RivalHeadquarters {
    int fromYear;
    std::uint64_t value, monthly;
    int eraYear, lines;
    // Used for four factory arguments in a row.
    float ratings;
    int branchConstruction, branchMonthly, branchEmployees;
};
// Newest era first, as the search takes the first row that fits; 1965 skips 1980 and takes 1950.
const RivalHeadquarters kRivalHeadquarters[] = {
    {1980, 25000000, 1500000, 1980, 15, 25, 2200000, 550000, 73},
    {1950, 17500000, 500000, 1950, 15, 22, 1275000, 18000, 47},
    {1930, 10000000, 250000, 1930, 15, 20, 425000, 9000, 30},
    {0, 4000000, 25000, 1900, 10, 15, 22000, 2000, 5},
};

// The head line a database error of the set-up is logged under (it has no leading blank line).
const char* const kParseAIDbHead = "Exception Occured creating database in parseAIDb.\n";

// A company's money (its funds, credit and loans) may run far above its other figures.
constexpr double kLargestFunds = 1e15;

// A value of the script: its text and its name are the company's only texts; every other
// value is a number, stored as written, that must be finite and within what the rules carry.
std::string need(XmlNode* node, const char* name, const std::string& company) {
    // A missing attribute is an error, never a default: a script that wants a value drawn must
    // write -1.
    const char* value = xml::attrOrNull(node, name);
    if (!value) throw std::runtime_error(std::string("<") + node->name() + "> lacks \"" + name + "\"");
    const std::string attribute = name;
    if (attribute == "Name" || attribute == "Logo") return value;
    // Names the attribute and the company, so the message of a refused number points to its place
    // in the script.
    const std::string where = content::attributeOf(node, name) + " of the company " + company;
    // The founding and last years are kept as the years of a save are (-1: drawn at random).
    if (attribute == "Founded" || attribute == "Death") {
        content::numberWithin(value, data::kFirstStoredYear, data::kLastStoredYear, where);
        return value;
    }
    // The lower bound is the negative limit, which lets through the -1 that marks an open value.
    const double limit = std::string(node->name()) == "Funds" ? kLargestFunds : content::kLargestContentNumber;
    content::numberWithin(value, -limit, limit, where);
    return value;
}

// Appends to out, so the order in which the caller reads its groups is the order of the columns.
void readGroup(XmlNode* company, const ScriptGroup& group, std::vector<std::string>& out) {
    XmlNode* node = group.element ? xml::child(company, group.element) : company;
    // Only a named child can be absent here, so group.element is not null when the message is
    // built.
    if (!node) throw std::runtime_error(std::string("a Company lacks <") + group.element + ">");
    const std::string name = "\"" + xml::attr(company, "Name") + "\"";
    for (const char* a : group.attributes) out.push_back(need(node, a, name));
}

// Builds the placeholder list: 3 gives "?, ?, ?" and 0 gives an empty string.
std::string marks(size_t count) {
    std::string m;
    for (size_t i = 0; i < count; ++i) m += i ? ", ?" : "?";
    return m;
}

}  // namespace

// Picks the script of the chosen option, checks all its companies in memory, then stores them,
// draws the open values, decides who is active, adjusts the funds and builds headquarters. It
// needs the player's row to exist already. An unknown option, an unreadable or faulty script, or a
// database error returns false, which ends the founding.
bool GameData::parseAIDb(std::string aiStartOption, std::string companyName) {
    logMessage("Parsing AI DB");
    ModInfo& mod = services_->mod();
    const MapInfo* map = services_->selectedMap();
    std::string file, group;
    int rivals = 0;
    // A mod that brings AI files for the map replaces the map's own options completely. An option
    // the mod does not know leaves file empty and fails below; there is no fallback to the map.
    if (mod.active && mod.chosenMapHasAIFiles) {
        auto it = mod.chosenMapAIFiles.find(aiStartOption);
        if (it != mod.chosenMapAIFiles.end()) {
            file = it->second.FileName;
            rivals = it->second.AINumber;
            group = "Mod";
        }
    } else if (map) {
        auto it = map->AIStartingOptions.find(aiStartOption);
        if (it != map->AIStartingOptions.end()) {
            file = it->second.file;
            rivals = it->second.number;
            group = "General";
        }
    }
    if (file.empty()) {
        logXmlError("parseaidb", "no rival set-up named \"" + aiStartOption + "\"");
        return false;
    }
    // Stores the number the option asks for, which can be more than the number of rivals that end
    // up active.
    if (!guarded(kParseAIDbHead, [&] {
            statement_->SqlStatement("INSERT INTO GameInfo (GameInfo_Varible,GameInfo_Data) VALUES ('StartingAIAmount', " +
                                     std::to_string(rivals) + ")");
        }))
        return false;
    startingAIAmount = rivals;
    // The group found with the file decides whether it is looked up among the mod's resources or
    // the general ones.
    auto text = services_->readResource(group, file);
    if (!text) {
        logXmlError("parseaidb", "cannot open " + file);
        return false;
    }

    auto& st = *statement_;
    try {
        XmlFile doc;
        content::parse(doc, *text);
        XmlNode* root = doc.root("AINode");
        if (!root) throw std::runtime_error("no AINode root in " + file);
        // Every company is read and checked before the first is stored: a script with one
        // bad value adds no rival at all.
        struct Rival {
            // Both lists are matched by position to the column lists built further down: 70 values
            // for CompanyList and 27 for AIData.
            std::vector<std::string> company, ai;
        };
        std::vector<Rival> rivalRows;
        for (XmlNode* c = xml::child(root, "Company"); c; c = xml::next(c)) {
            Rival r;
            std::vector<std::string>& values = r.company;
            readGroup(c, kCompanyHead, values);
            // A rival never shares the player's company name (compared as typed).
            if (values[1] == companyName) values[1] = generateRandomName(0) + " AG";
            readGroup(c, kFunds, values);
            // OnHand sits at index 8, so inserting at 9 moves Credit to 10 and Loans to 11, as the
            // column list expects.
            values.insert(values.begin() + 9, "0");  // EQUITY after FUNDS_ONHAND
            readGroup(c, kSkills, values);
            // DEALERSHIPS_TOTAL and DEALERSHIPS_LASTYEAR.
            values.insert(values.end(), {"0", "0"});
            // One zero for each cost and income column; the count must change whenever that column
            // list does.
            values.insert(values.end(), 36, "0");
            readGroup(c, kDesign, values);
            // The four STOCKS columns, which stand between design and image.
            values.insert(values.end(), 4, "0");
            readGroup(c, kImage, values);
            values.push_back("0");
            // The company's ID links its AIData row to its CompanyList row through CompID.
            r.ai = {values[0]};
            XmlNode* behaviour = xml::child(c, "Behavior");
            if (!behaviour) throw std::runtime_error("a Company lacks <Behavior>");
            for (const char* a : kBehaviour) r.ai.push_back(need(behaviour, a, "\"" + xml::attr(c, "Name") + "\""));
            // Starting contents of the two state slots: name and position of each, then their
            // variable data, still empty.
            r.ai.insert(r.ai.end(), {"Empty", "-1", "Empty", "-1", "", ""});
            rivalRows.push_back(std::move(r));
        }
        return guarded(kParseAIDbHead, [&] {
            // Unlike the player's insert this list includes DEATH, so the later columns sit one
            // place further on.
            std::string companyColumns = "ID, COMPANY_NAME, ACTIVE, OWNER_ID, HQ_ID, FOUNDED, DEATH, LOGO, "
                                         "FUNDS_ONHAND, EQUITY, CREDIT, LOANS";
            for (const char* c : kSkillColumns) companyColumns += std::string(", ") + c;
            companyColumns += ", DEALERSHIPS_TOTAL, DEALERSHIPS_LASTYEAR";
            // These 36 names take the 36 zeros put into the row above.
            for (const char* c : {"COST_TOTAL_MANUFACTORING", "COST_YTD_MANUFACTORING", "COST_TURN_MANFACTORING",
                                  "COST_LASTTURN_MANUFACTORING", "COST_CONSTRUCTION", "COST_CONSTRUCTION_LASTTURN",
                                  "COST_CONSTRUCTION_YTD", "COST_CONSTRUCTION_LASTYEAR", "COST_TOTAL_RND",
                                  "COST_YTD_RND", "COST_TURN_RND", "COST_LASTTURN_RND", "COST_TOTAL_ADMIN",
                                  "COST_YTD_ADMIN", "COST_TURN_ADMIN", "COST_LASTTURN_ADMIN", "COST_TOTAL_MARKETING",
                                  "COST_YTD_MARKETING", "COST_TURN_MARKETING", "COST_LASTTURN_MARKETING",
                                  "COST_TOTAL_EMPLOYEE", "COST_LASTYEAR_EMPLOYEE", "COST_TURN_EMPLOYEE",
                                  "COST_LASTTURN_EMPLOYEE", "COST_TOTAL_RACING", "COST_LASTYEAR_RACING",
                                  "COST_TURN_RACING", "COST_LASTTURN_RACING", "COST_TOTAL_YTD", "COST_TOTAL_LASTYEAR",
                                  "COST_TOTAL_TURN", "COST_TOTAL_LASTTURN", "INCOME_TURN", "INCOME_LASTTURN",
                                  "INCOME_YTD", "INCOME_LASTYEAR"})
                companyColumns += std::string(", ") + c;
            for (const char* c : kDesignColumns) companyColumns += std::string(", ") + c;
            companyColumns += ", STOCKS_AVALIABLE, STOCKS_ISSUED, STOCKS_SELFOWNED, STOCKS_PRICE";
            for (const char* c : kImageColumns) companyColumns += std::string(", ") + c;
            companyColumns += ", FLAGS";
            std::string aiColumns = "CompID";
            for (const char* c : kBehaviour) aiColumns += std::string(", ") + c;
            aiColumns += ", StateI, sIPosition, StateII, sIIPosition, siVariableData, siiVariableData";

            for (const Rival& r : rivalRows) {
                execBound("INSERT INTO CompanyList (" + companyColumns + ") VALUES (" + marks(r.company.size()) + ")",
                          r.company);
                execBound("INSERT INTO AIData (" + aiColumns + ") VALUES (" + marks(r.ai.size()) + ")", r.ai);
                os::pumpWindowMessage();
            }

            // The difficulty indexes the three-entry expression tables below, so it must be 0, 1
            // or 2; playercreation() has refused anything else before calling here.
            int y = getCurrentYear(true);
            const int d = getDifficulty();
            std::string D = std::to_string(d);
            // Has to run before the next statement, which overwrites the DEATH = -1 that both look
            // for and adds its draw to the FOUNDED set here. A founding year from the script is
            // replaced too when DEATH is -1.
            st.SqlStatement("UPDATE CompanyList SET FOUNDED= (RANDOM()%110) + 1870   WHERE DEATH = -1 AND ID != 0 ");
            st.SqlStatement("UPDATE CompanyList SET DEATH= (RANDOM()%110) + FOUNDED   WHERE DEATH = -1 AND ID != 0 ");
            // Needs the founding year settled first. Founded in 1920 at difficulty 1 gives 2000000
            // * (21 + 1) = 44000000.
            st.SqlStatement("UPDATE CompanyList SET FUNDS_ONHAND=  2000000 * ( (FOUNDED - 1899) + " + D +
                            " )  WHERE FUNDS_ONHAND = -1 AND FOUNDED > 1899 AND ID != 0 ");
            // Companies founded before 1900 get the amount the formula above gives for 1900:
            // 4000000 at difficulty 1.
            st.SqlStatement("UPDATE CompanyList SET FUNDS_ONHAND=  2000000 * ( " + std::to_string(d + 1) +
                            " )  WHERE FUNDS_ONHAND = -1 AND FOUNDED < 1900 AND ID != 0 ");
            // SQLite's RANDOM() is signed and the remainder keeps the sign, so this gives 6, 7 or
            // 8.
            st.SqlStatement("UPDATE CompanyList SET CREDIT= RANDOM()%2 + 7   WHERE CREDIT = -1 AND ID != 0 ");
            // Only rows still at -1 are filled, so a value given by the script stays. RANDOM() is
            // evaluated per row, so companies draw separately.
            auto fill = [&](const char* column, const char* expression) {
                st.SqlStatement(std::string("UPDATE CompanyList SET ") + column + " = " + expression + " WHERE " +
                                column + " = -1 ");
            };
            for (const char* c : kSkillColumns) fill(c, kSkillExpression[d]);
            for (const char* c : kDesignColumns) fill(c, kDesignExpression[d]);
            // Image values share the ranges of the skills, not those of the designs.
            for (const char* c : kImageColumns) fill(c, kSkillExpression[d]);
            st.SqlStatement("UPDATE AIData SET GenericDesigner = RANDOM()%1 WHERE GenericDesigner = -1 ");
            // Starts at 1 because GenericDesigner was filled just above. The draw gives 2 to 99,
            // stored as 0.02 to 0.99.
            for (size_t i = 1; i < std::size(kBehaviour); ++i)
                st.SqlStatement(std::string("UPDATE AIData SET ") + kBehaviour[i] +
                                " =  ( ABS(RANDOM()%98) + 2 ) / 100.0  WHERE " + kBehaviour[i] + " = -1 ");
            os::pumpWindowMessage();

            std::string Y = std::to_string(y);
            st.SqlStatement("UPDATE CompanyList SET ACTIVE=-1   WHERE DEATH < " + Y + " AND ID != 0 ");
            // With a count of 0 or more the script's own Active values are dropped and the rivals
            // are drawn afresh; a negative count keeps them, apart from companies whose last year
            // has passed.
            if (rivals >= 0) {
                st.SqlStatement("UPDATE CompanyList SET ACTIVE=-1   WHERE ID != 0 ");
                std::vector<std::string> chosen;
                // Takes only companies whose last year lies after the current one. If fewer
                // qualify than asked for, all of them are taken; a limit of 0 takes none.
                st.Prepare("SELECT ID  FROM  CompanyList WHERE ACTIVE =-1 AND DEATH > " + Y +
                           " ORDER BY RANDOM() LIMIT " + std::to_string(rivals) + ";");
                while (st.FetchRow()) chosen.push_back(st.GetColumnString(0));
                // The IDs are copied out and the shared statement is released before the updates
                // run.
                st.FreeQuery();
                for (const auto& id : chosen) execBound("UPDATE CompanyList SET ACTIVE=1   WHERE ID = ?", {id});
            }
            // Chosen companies founded later than the current year wait as -3. They count towards
            // the number drawn: with 10 chosen and 3 of them founded later, 7 start active.
            st.SqlStatement("UPDATE CompanyList SET ACTIVE=-3  WHERE FOUNDED > " + Y + " AND ACTIVE!=-1  ");

            // Read after the player's starting loan, if there was one, has changed the funds.
            double playerFunds = static_cast<double>(readInt64("SELECT FUNDS_ONHAND FROM CompanyList WHERE ID = 0", 0));
            double a = aiStartingFunds;
            // Grows with the length of the company's life: funds of 4000000, a factor of 0.5 and
            // 40 years add 1000000 * 0.5 * 40 = 20000000, times the year factor.
            st.SqlStatement("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND +  CAST( (((FUNDS_ONHAND/4) * " +
                            doubleToString(a) + ") * (DEATH- FOUNDED))  * " + doubleToString(yearFactor1_015) +
                            " AS INTEGER) WHERE ID > 0 ");
            // The player's funds times the same factor mark the level below which a company is
            // topped up. At a factor of 1 and player funds of 4000000, a rival with 3000000 gets a
            // quarter of the threshold and reaches 4000000; with chosen starting money its own
            // funds are doubled instead.
            std::string threshold = doubleToString(playerFunds * a);
            if (!newGameOptions.StartingMoney)
                st.SqlStatement("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND + CAST (" + threshold +
                                "/4 AS INTEGER) WHERE FUNDS_ONHAND < " + threshold + " ");
            else
                st.SqlStatement("UPDATE CompanyList SET FUNDS_ONHAND = FUNDS_ONHAND * 2 WHERE FUNDS_ONHAND < " +
                                threshold + " ");

            // Companies waiting as -3 are not in this list, so they get no headquarters here. The
            // player is left out because playercreation() has already dealt with that.
            std::vector<int> active;
            st.Prepare("SELECT ID  FROM  CompanyList WHERE ACTIVE =1 AND ID != 0  ;");
            while (st.FetchRow()) active.push_back(st.GetColumnInt(0));
            st.FreeQuery();
            // The oldest era is the fallback if no row fits; the index must follow the table's
            // last row.
            const RivalHeadquarters* hq = &kRivalHeadquarters[3];
            for (const auto& row : kRivalHeadquarters)
                if (y >= row.fromYear) {
                    hq = &row;
                    break;
                }
            for (int id : active) {
                std::string city = std::to_string(readInt64("SELECT HQ_ID  FROM  CompanyList WHERE ID = " +
                                                            std::to_string(id) + " ;", 0));
                // The value, ratings and number of lines follow the era, while the five sliders
                // are fixed at 0.1 for each rival and difficulty.
                insertNewFactory(id, city, hq->value, 0, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, hq->ratings, hq->ratings,
                                 hq->ratings, hq->ratings, 1.0f, 0, hq->monthly, 1, hq->eraYear, hq->lines,
                                 "HQ Facility", 0);
                insertNewBranch(id, city, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.15f, hq->branchConstruction,
                                hq->branchMonthly, 50, hq->branchEmployees, hq->branchEmployees);
                os::pumpWindowMessage();
            }
            // Comes last so that the player ends up active whatever the updates above did to the
            // row.
            st.SqlStatement("UPDATE CompanyList SET ACTIVE=1  WHERE ID = 0 ");
        });
    } catch (const std::exception& e) {
        logXmlError("parseaidb", e.what());
        // The reason goes to the log and along with the refused file. An error thrown while the
        // script is read or checked arrives here before any rival has been stored.
        refuseContentFile(file, e.what());
        return false;
    }
}
