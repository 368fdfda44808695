// The goal of the long game of computer players.
#include "tools/economy_script/soak_goal.h"

namespace {

// Only a row taken at exactly this step matches; a step between two rows gives nullptr, which
// callers must test. The pointer leads into `rows` and holds only while that vector is unchanged.
const CENSUS_ROW* RowAt(const std::vector<CENSUS_ROW>& rows, uint32_t step)
{
    for (const CENSUS_ROW& row : rows) {
        if (row.step == step)
            return &row;
    }
    return nullptr;
}

std::string Player(size_t p)
{
    return "player " + std::to_string(p);
}

// Compares two rows only, the one at the start step and the last; a dip between them goes unseen.
void CheckGrowth(const std::vector<CENSUS_ROW>& rows, std::vector<std::string>& faults)
{
    const CENSUS_ROW* from = RowAt(rows, GROWTH_FROM_STEP);
    const CENSUS_ROW& last = rows.back();
    // A last row at the start step itself would be compared with itself and blame each player that
    // has a headquarters, so it counts as a game too short.
    if (from == nullptr || last.step <= GROWTH_FROM_STEP) {
        faults.push_back("the game did not run past step " + std::to_string(GROWTH_FROM_STEP));
        return;
    }
    // Players are matched by index, so both rows must list them in the same order.
    for (size_t p = 0; p < last.players.size(); ++p) {
        const PLAYER_CENSUS& then = from->players[p];
        const PLAYER_CENSUS& now = last.players[p];
        if (now.headquarters && now.land <= then.land && now.Soldiers() <= then.Soldiers())
            faults.push_back(Player(p) + " grew neither land (" + std::to_string(then.land) + " -> " +
                             std::to_string(now.land) + ") nor soldiers (" + std::to_string(then.Soldiers()) +
                             " -> " + std::to_string(now.Soldiers()) + ") from step " +
                             std::to_string(GROWTH_FROM_STEP));
    }
}

void CheckProduction(const std::vector<CENSUS_ROW>& rows, std::vector<std::string>& faults)
{
    // With a last row at step 300000 the windows start at 50000, 100000 and so on up to 250000.
    for (uint32_t start = PRODUCTION_WINDOW; start < rows.back().step; start += PRODUCTION_WINDOW) {
        const CENSUS_ROW* from = RowAt(rows, start);
        const CENSUS_ROW* to = RowAt(rows, start + PRODUCTION_WINDOW);
        // A game ending at 275000 has no row at 300000, so its unfinished window is passed over.
        if (from == nullptr || to == nullptr)
            continue;
        for (size_t p = 0; p < from->players.size(); ++p) {
            const PLAYER_CENSUS& then = from->players[p];
            const PLAYER_CENSUS& end = to->players[p];
            // Only the row at the start decides ownership; a deposit lost or won later in the
            // window changes nothing.
            if (!then.coal_deposit || !then.iron_deposit)
                continue;
            const std::string window = " from step " + std::to_string(start) + " to " +
                                       std::to_string(start + PRODUCTION_WINDOW) + " though it owns coal and iron ore";
            // The counts are read as running totals: equal values at both ends mean that nothing
            // was made between.
            if (end.coal_made == then.coal_made)
                faults.push_back(Player(p) + " made no coal" + window);
            if (end.iron_made == then.iron_made)
                faults.push_back(Player(p) + " made no iron" + window);
        }
    }
}

// Judges each row by itself, so a task that stays stale is reported again at each later row.
void CheckTasks(const std::vector<CENSUS_ROW>& rows, std::vector<std::string>& faults)
{
    for (const CENSUS_ROW& row : rows) {
        for (size_t p = 0; p < row.players.size(); ++p) {
            if (row.players[p].stale_tasks != 0)
                faults.push_back(Player(p) + " holds " + std::to_string(row.players[p].stale_tasks) +
                                 " tasks older than " + std::to_string(STALE_TASK_STEPS) + " steps at step " +
                                 std::to_string(row.step));
        }
    }
}

}  // namespace

std::vector<std::string> SoakGoalFaults(const std::vector<CENSUS_ROW>& rows)
{
    std::vector<std::string> faults;
    // The checks below call rows.back(), which needs at least one row.
    if (rows.empty())
        return {"no census was taken"};
    CheckGrowth(rows, faults);
    CheckProduction(rows, faults);
    CheckTasks(rows, faults);
    return faults;
}
