/*
 * Runs the editing of the user's team over two pages, batters then pitchers, and settles what
 * becomes of the changes on leaving. A copy of current_team taken on entry is both the measure of
 * change and the state that a CANCEL answer brings back. The pages call back through
 * pool_page_hooks, which are set before the first page and cleared before the copy is freed.
 * RESULT_ACCEPT from the pages starts another round; any other code leaves once changes, if there
 * are any, are saved or given up.
 */
#include "shell/addplay.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "editor/newteam.h"
#include "engine/manager.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/utility.h"
#include "shell/poolpage.h"

namespace vellamore {

namespace {

std::unique_ptr<TeamRecord> team_backup;

const TeamRecord* backup_of_team() { return team_backup.get(); }

void take_backup() {
    if (current_team == nullptr) return;
    if (!team_backup) team_backup = std::make_unique<TeamRecord>();
    *team_backup = *current_team;
}

// A team edited and then put back to the same bytes counts as unchanged, so no question is asked
// for it.
bool team_changed() {
    return current_team != nullptr && team_backup &&
           std::memcmp(current_team, team_backup.get(), sizeof(TeamRecord)) != 0;
}

int ask_to_save() {
    return ask_yes_no("DO YOU WISH TO SAVE THE CURRENT", "TEAM AS IT NOW EXISTS?", "", YES_NO_IMAGE);
}

// The checked team goes into the cache and its file.
bool save_checked_team() {
    // A team that fails the check is neither stored nor written, and both callers treat false like
    // a question left unanswered.
    if (validate_team_roster(*current_team, false) == 0) return false;
    teams_modified = 1;
    store_team(*current_team);
    write_team_file(*current_team);
    return true;
}

// F6: the source put away and the own universe loaded; the team saved or given up; another team
// chosen; the source loaded again.
int switch_team() {
    // Copied as text before the universes are swapped, since it is needed again after the team
    // choice.
    const std::string source = system_record != nullptr ? std::string(field_text(system_record->universe_directory)) : "";
    current_universe->gm_mode = loaded_universe_gm_flag;
    restore_own_universe();
    const int answer = ask_to_save();
    if (answer == RESULT_CANCEL) {
        *current_team = *team_backup;
    } else if (answer != RESULT_ACCEPT || !save_checked_team()) {
        redraw_pool_page(2);
        return RESULT_STAY;
    }
    const int chosen = choose_team("CHOOSE A TEAM");
    if (chosen == RESULT_ACCEPT) set_least_roster_counts(*current_team);
    // The own universe is loaded at this point, so only a different source has to be fetched
    // again.
    if (!same_name_ignoring_case(source, own_universe_dir)) load_source_universe(source);
    if (chosen == RESULT_ACCEPT) take_backup();
    if (chosen != RESULT_ACCEPT && chosen != RESULT_CANCEL && chosen != RESULT_STAY) return chosen;
    redraw_pool_page(2);
    return RESULT_STAY;
}

} // namespace

int add_players_to_team() {
    if (current_team == nullptr || current_universe == nullptr) return RESULT_STAY;
    begin_roster_editing();
    take_backup();
    set_least_roster_counts(*current_team);
    pool_page_hooks.switch_team = switch_team;
    pool_page_hooks.restore_copy = backup_of_team;
    int result = RESULT_ACCEPT;
    do {
        if (result == RESULT_ACCEPT) {
            result = run_add_batters_page();
            if (result == RESULT_ACCEPT) result = run_add_pitchers_page();
        }
        // The continue goes to the loop's test, so leaving with an unchanged team asks nothing.
        if (result == RESULT_ACCEPT || !team_changed()) continue;
        const int answer = ask_to_save();
        if (answer == RESULT_CANCEL) {
            *current_team = *team_backup;
        } else if (answer != RESULT_ACCEPT || !save_checked_team()) {
            result = RESULT_ACCEPT; // back to the position players, nothing lost
        }
    } while (result == RESULT_ACCEPT);
    fill_lineup_gaps(*current_team);
    pool_page_hooks.switch_team = nullptr;
    pool_page_hooks.restore_copy = nullptr;
    release_pools();
    team_backup.reset();
    return result;
}

} // namespace vellamore
