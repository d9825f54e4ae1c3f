// The component lists the design screens offer: what is on the market in a year and
// within a company's design skill (or unlocked by the player), the sub-components an
// engine layout or gearbox type allows, and pictures and descriptions.
#include "data/core/ContentText.h"
#include "data/core/GameData.h"

namespace {

// getComponentPictureAndAbout uses its table number as the index here, from 0 for frames to 10 for
// inductions. Reordering the entries changes what callers' numbers mean, and adding one also needs
// the upper limit in that method raised.
const char* const kPictureTables[] = {"ChassisFrameComponents", "SuspensionComponents", "DrivetrainComponents",
                                      "LayoutComponents",       "CylinderComponents",   "FuelComponents",
                                      "ValveComponents",        "GearboxComponents",    "GearsComponents",
                                      "AddonsComponents",       "InductionComponents"};

// fillEngineList counts from 1, so kind 3 reads entry 2, FuelComponents.
const char* const kEngineTables[] = {"LayoutComponents", "CylinderComponents", "FuelComponents",
                                     "InductionComponents", "ValveComponents"};

// The alive-and-skill condition with the skill as parameter ?<mark>; skill -1 lists every alive
// row. The skill is bound as the float itself: written as text it would be rounded to six
// decimals and a non-finite skill from a damaged save would break the statement.
std::string skillCondition(float skill, int mark) {
    // A skill of 42.5 with mark 2 gives (SkillReq <= ?2 OR playerUnlocked = 1) AND Year <= ?1 AND
    // Death >= ?1. The brackets matter: AND binds tighter than OR, so without them a row within
    // the skill would be listed in any year. Both year limits are inclusive.
    std::string alive = "Year <= ?1 AND Death >= ?1";
    // With -1 the text has no skill parameter, so callers must make the same test before they bind
    // one.
    if (skill == -1.0f) return alive;
    return "(SkillReq <= ?" + std::to_string(mark) + " OR playerUnlocked = 1) AND " + alive;
}

}  // namespace

namespace {
// Appends the first column of every row of a query whose ?1 is the year and whose ?2, when the
// skill is asked for, is the skill.
void appendNames(db::SQLiteStatement& st, const std::string& sql, int year, bool bindSkill, float skill,
                 std::list<std::string>& out) {
    // Adds to out without clearing it, so a caller that reuses a list keeps its old entries.
    // bindSkill must say whether the SQL really contains ?2. The shared statement is freed at the
    // end, ready for the next Prepare.
    st.Prepare(sql);
    st.BindInt(1, year);
    if (bindSkill) st.BindDouble(2, skill);
    while (st.FetchRow()) out.push_back(st.GetColumnString(0));
    st.FreeQuery();
}
}  // namespace

// A frame the player has unlocked is listed even above the skill, but still within its years. The
// suspension and drivetrain lists work the same way.
void GameData::fillFrameList(int year, std::list<std::string>& out, float skill) {
    guarded("Exception Occured Filling FrameList.\n", [&] {
        appendNames(*statement_, "SELECT Name FROM ChassisFrameComponents WHERE " + skillCondition(skill, 2) + " ORDER BY Name",
                    year, skill != -1.0f, skill, out);
    });
}

void GameData::fillSuspensionList(int year, std::list<std::string>& out, float skill) {
    guarded("Exception Occured Filling SuspensionList.\n", [&] {
        appendNames(*statement_, "SELECT Name FROM SuspensionComponents WHERE " + skillCondition(skill, 2) + " ORDER BY Name",
                    year, skill != -1.0f, skill, out);
    });
}

void GameData::fillDrivetrainList(int year, std::list<std::string>& out, float skill) {
    guarded("Exception Occured Filling DriveList.\n", [&] {
        appendNames(*statement_, "SELECT Name FROM DrivetrainComponents WHERE " + skillCondition(skill, 2) + " ORDER BY Name",
                    year, skill != -1.0f, skill, out);
    });
}

// Vehicle types have no skill condition, so the 0.0f is a filler that is never bound.
void GameData::fillCarTypeList(std::list<std::string>& out, int year) {
    guarded("Exception Occured Filling Car List.\n", [&] {
        appendNames(*statement_, "SELECT CarType FROM CarTypes WHERE Year <= ?1 AND Death >= ?1 ORDER BY CarType", year,
                    false, 0.0f, out);
    });
}

// Uses the game's current year, where the chassis lists take the year from the caller.
void GameData::fillEngineList(std::list<std::string>& out, int kind, float skill) {
    // Checked before the table name is looked up, since kind - 1 indexes an array of five. Any
    // other kind leaves out as it was.
    if (kind < 1 || kind > 5) return;
    guarded("Exception Occured Filling Engine List.\n", [&] {
        appendNames(*statement_,
                    std::string("SELECT Name FROM ") + kEngineTables[kind - 1] + " WHERE " + skillCondition(skill, 2) +
                        " ORDER BY Name",
                    getCurrentYear(true), skill != -1.0f, skill, out);
    });
}

// Reads the layout's row first, then looks up each component it names. The three slash-separated
// lists set the order of cylinders, fuels and inductions, while valves come sorted by name. All
// four vectors are added to, not cleared.
void GameData::fillEngineChildLists(const std::string& layout, std::vector<std::string>& cylinders,
                                    std::vector<std::string>& fuels, std::vector<std::string>& inductions,
                                    std::vector<std::string>& valves, float skill) {
    guarded("Exception Occured Filling Engine Children.\n", [&] {
        auto& st = *statement_;
        const int y = getCurrentYear(true);
        // The layout's values are copied out because the same statement is prepared again for each
        // child. For an unknown layout the lists stay empty and the limit stays 0.
        std::string lists[3];
        int valveLimit = 0;
        st.Prepare("SELECT Engine_PossibleCyl, Engine_PossibleFuel, Engine_PossibleInduction, Engine_LayoutValveLimit "
                   "FROM LayoutComponents WHERE Name = ?");
        st.BindString(1, layout);
        if (st.FetchRow()) {
            for (int i = 0; i < 3; ++i) lists[i] = st.GetColumnString(i);
            valveLimit = st.GetColumnInt(3);
        }
        st.FreeQuery();
        // Children pass on SkillReq alone: an unlocked child the skill does not cover is not offered.
        const bool bySkill = skill != -1.0f;
        // The numbered parameters let ?2 stand before ?1 in the text and still receive the right
        // values.
        const std::string skillPart = bySkill ? "SkillReq <= ?2 AND " : "";
        const char* tables[3] = {"CylinderComponents", "FuelComponents", "InductionComponents"};
        std::vector<std::string>* outs[3] = {&cylinders, &fuels, &inductions};
        for (int i = 0; i < 3; ++i) {
            // One query per piece, which has to match a Name exactly. The years are compared in
            // code, both ends inclusive, so a piece that is unknown or out of its years is dropped
            // silently.
            for (const auto& piece : content::splitSlashes(lists[i])) {
                st.Prepare(std::string("SELECT Year, Death FROM ") + tables[i] + " WHERE " + skillPart + "Name = ?1");
                st.BindString(1, piece);
                if (bySkill) st.BindDouble(2, skill);
                while (st.FetchRow())
                    if (st.GetColumnInt(0) <= y && st.GetColumnInt(1) >= y) outs[i]->push_back(piece);
                st.FreeQuery();
            }
        }
        // Valve_Limit has to equal the layout's limit; a lower one does not match.
        st.Prepare("SELECT Year, Name, Death FROM ValveComponents WHERE " + skillPart + "Valve_Limit = ?1 ORDER BY Name");
        st.BindInt(1, valveLimit);
        if (bySkill) st.BindDouble(2, skill);
        while (st.FetchRow())
            if (st.GetColumnInt(0) <= y && st.GetColumnInt(2) >= y) valves.push_back(st.GetColumnString(1));
        st.FreeQuery();
    });
}

// Kind 1 lists gearbox types, kind 4 gears from the whole table, and kind 2 the gears that
// gearboxType allows. Other kinds add nothing, and gearboxType matters for kind 2 alone.
void GameData::fillTransmissionList(int year, std::list<std::string>& out, int kind, const std::string& gearboxType,
                                    float skill) {
    guarded("Exception Occured Filling Transmission List.\n", [&] {
        auto& st = *statement_;
        if (kind == 1) {
            appendNames(st, "SELECT Name FROM GearboxComponents WHERE " + skillCondition(skill, 2) + " ORDER BY Name", year,
                        skill != -1.0f, skill, out);
        } else if (kind == 4) {
            // The skill is bound here whatever its value, and playerUnlocked plays no part.
            appendNames(st,
                        "SELECT Name FROM GearsComponents WHERE SkillReq <= ?2 AND Year <= ?1 AND Death >= ?1 "
                        "ORDER BY Name",
                        year, true, skill, out);
        } else if (kind == 2) {
            std::string list;
            bool found = false;
            st.Prepare("SELECT Gearbox_PossibleGears FROM GearboxComponents WHERE Name = ?2 AND Year <= ?1 AND Death >= ?1");
            st.BindInt(1, year);
            st.BindString(2, gearboxType);
            // Should several rows share the name, the last one read supplies the list.
            while (st.FetchRow()) {
                list = st.GetColumnString(0);
                found = true;
            }
            st.FreeQuery();
            // Leaves just the lambda: a type that is unknown or not on the market in that year
            // adds no gears.
            if (!found) return;
            for (const auto& piece : content::splitSlashes(list)) {
                // Without a skill limit the pieces are taken as the gearbox lists them, with no
                // look at GearsComponents, so their years are not checked either.
                if (skill <= -1.0f) {
                    out.push_back(piece);
                    continue;
                }
                // The name already takes ?2, so the skill moves to ?3. One fetched row is enough
                // to show that the gear is available.
                st.Prepare("SELECT Name FROM GearsComponents WHERE Name = ?2 AND " + skillCondition(skill, 3));
                st.BindInt(1, year);
                st.BindString(2, piece);
                if (skill != -1.0f) st.BindDouble(3, skill);
                bool alive = st.FetchRow();
                st.FreeQuery();
                if (alive) out.push_back(piece);
            }
        }
    });
}

// Both outputs keep what they held when the table number is out of range or the name has no row,
// so a caller should set them beforehand.
void GameData::getComponentPictureAndAbout(const std::string& name, std::string& picture, std::string& about,
                                           int table) {
    if (table < 0 || table > 10) return;
    guarded("Exception Occured getting about and pictures.\n", [&] {
        auto& st = *statement_;
        st.Prepare(std::string("SELECT Picture, About FROM ") + kPictureTables[table] + " WHERE Name = ?");
        st.BindString(1, name);
        while (st.FetchRow()) {
            picture = st.GetColumnString(0);
            about = st.GetColumnString(1);
        }
        st.FreeQuery();
    });
}

// An unknown type leaves both strings unchanged, as in getComponentPictureAndAbout. The years are
// not checked, so a type off the market still gives its picture and text.
void GameData::getCarTypePictureAndAbout(const std::string& carType, std::string& picture, std::string& about) {
    guarded("Exception Occured getting about and pictures.\n", [&] {
        auto& st = *statement_;
        st.Prepare("SELECT Picture, About FROM CarTypes WHERE CarType = ?");
        st.BindString(1, carType);
        while (st.FetchRow()) {
            picture = st.GetColumnString(0);
            about = st.GetColumnString(1);
        }
        st.FreeQuery();
    });
}
