// Design teams for tests of the workforce rules that count only a team at work: a design of one of
// the four design tables with Status 1, progress still to go and engineers.
#pragma once

#include <string>

struct DesignTable {
    const char *table, *id, *progress;
};

inline const DesignTable kDesignTables[] = {{"CarInfo", "Car_ID", "Completion_Time"},
                                            {"ChassisInfo", "Chassis_ID", "Finished_Turns"},
                                            {"EngineInfo", "Engine_ID", "finDate"},
                                            {"GearboxInfo", "Gearbox_ID", "Finish_Turns"}};

struct DesignTeam {
    const char* what;
    int company, status, progress, engineers;
};

// The row of a team as design id of a table, paid 0, at the given morale.
inline std::string designTeamInsert(const DesignTable& t, int id, const DesignTeam& team, int morale) {
    return std::string("INSERT INTO ") + t.table + " (" + t.id + ", Company_ID, Status, " + t.progress +
           ", Engineers, Wages, Moral) VALUES (" + std::to_string(id) + ", " + std::to_string(team.company) + ", " +
           std::to_string(team.status) + ", " + std::to_string(team.progress) + ", " + std::to_string(team.engineers) +
           ", 0, " + std::to_string(morale) + ")";
}

// The query of that team's morale.
inline std::string designTeamMorale(const DesignTable& t, int id) {
    return std::string("SELECT Moral FROM ") + t.table + " WHERE " + t.id + " = " + std::to_string(id);
}
