// Design progress: restarting an ended chassis, engine or gearbox, and how long the
// player's designs in development still need (with the tutorials' hint codes).
#include <algorithm>

#include "data/core/GameData.h"

namespace {

// Months to wait for a design with t months left (t > 0): at least one, else rounded.
int waitOf(double t) { return t < 1.0 ? 1 : static_cast<int>(t + 0.5); }

}  // namespace

// Undoes the sign flip checkComponentAndRemove makes on retiring: a gearbox ended with 6 turns
// left holds -6 and returns to 6, so it counts as in development again. Call it only for an ended
// design, as a live 6 would become -6.
void GameData::changeComponentStatus(int kind, int id) {
    const char* sql = nullptr;
    switch (kind) {
        case 2: sql = "UPDATE GearboxInfo SET Status = 1, Finish_Turns = -1 * Finish_Turns WHERE Gearbox_ID = ?"; break;
        case 3: sql = "UPDATE EngineInfo SET Status = 1, finDate = -1 * finDate WHERE Engine_ID = ?"; break;
        case 4: sql = "UPDATE ChassisInfo SET Status = 1, Finished_Turns = -1 * Finished_Turns WHERE Chassis_ID = ?"; break;
        // Kind 1, the vehicle in checkComponentAndRemove, has no restart here.
        default: return;
    }
    guarded("changeComponentStatus", [&] { run(sql, {id}); });
}

int GameData::tutorialMonthlyWait(bool vehicles, bool wantWait) {
    int wait = 0, code = 0;
    const bool ok = guarded("tutorialMonthlyWait", [&] {
        if (vehicles) {
            for (db::Query q = query("SELECT Completion_Time FROM CarInfo WHERE Company_ID = 0 AND Completion_Time > 0 "
                                     "AND Status = 1 ORDER BY Completion_Time DESC LIMIT 1");
                 q.next();)
                wait = waitOf(q.real(0));
            // Leaves only the lambda; code is still 0, so vehicles yield a wait, 0 when none is in
            // development.
            return;
        }
        bool chassis = false;
        int bayWidth = 0, bayLength = 0;
        for (db::Query q = query("SELECT Finished_Turns, ChassisMaxEngineWidth, ChassisMaxEngineLength FROM ChassisInfo "
                                 "WHERE Company_ID = 0 AND Finished_Turns > 0 AND Status = 1 ORDER BY Finished_Turns "
                                 "DESC LIMIT 1");
             q.next();) {
            chassis = true;
            wait = waitOf(q.real(0));
            bayWidth = q.integer(1);
            bayLength = q.integer(2);
        }
        if (!chassis) code = -1;
        bool engine = false;
        for (db::Query q = query("SELECT finDate, width, length FROM EngineInfo WHERE Company_ID = 0 AND finDate > 0 AND "
                                 "Status = 1 ORDER BY finDate DESC LIMIT 1");
             q.next();) {
            engine = true;
            wait = std::max(wait, waitOf(q.real(0)));
            // Without a chassis the bay is 0 by 0 and would reject any real engine. An engine both
            // too wide and too long gives -4.
            if (chassis) {
                if (q.integer(1) > bayWidth)
                    code = -4;
                else if (q.integer(2) > bayLength)
                    code = -5;
            }
        }
        if (!engine) code = -2;
        bool gearbox = false;
        for (db::Query q = query("SELECT Finish_Turns FROM GearboxInfo WHERE Company_ID = 0 AND Finish_Turns > 0 AND "
                                 "Status = 1 ORDER BY Finish_Turns DESC LIMIT 1");
             q.next();) {
            gearbox = true;
            wait = std::max(wait, waitOf(q.real(0)));
        }
        // Later checks overwrite earlier codes: with nothing in development, -1 becomes -2 and
        // then -3.
        if (!gearbox) code = -3;
    });
    // After a database error the code may be half worked out, so the wait gathered so far is
    // returned.
    if (ok && code != 0 && !wantWait) return code;
    return wait;
}
