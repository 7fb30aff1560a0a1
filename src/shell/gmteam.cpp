/*
 * Holds one human-managed team as a working copy outside the team cache, with a second copy as the
 * state to restore. take_first_human_team has to succeed first, since a null callup_team means
 * there is no working team. Choosing another team stores the current one before it is replaced,
 * and the user's loaded team can then be refreshed from the cache.
 */
#include "shell/gmteam.h"

#include <array>

#include "engine/manager.h"
#include "generic/msgbox.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/utility.h"

namespace vellamore {

std::unique_ptr<TeamRecord> callup_team;
std::unique_ptr<TeamRecord> callup_team_saved;

bool take_first_human_team() {
    callup_team = std::make_unique<TeamRecord>();
    callup_team_saved = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        if (team == nullptr || team->human_managed == 0) continue;
        *callup_team = *team;
        *callup_team_saved = *team;
        return true;
    }
    free_working_team();
    return false;
}

void free_working_team() {
    callup_team.reset();
    callup_team_saved.reset();
}

int choose_working_team(bool fill_gaps) {
    std::array<std::uint8_t, PICK_LIST_SIZE> picked{}; // choose_teams fills the whole list
    picked.fill(EMPTY_PICK);
    const int result = choose_teams(1, picked.data(), "CHOOSE A TEAM");
    if (result != RESULT_ACCEPT) return result;
    const TeamRecord* chosen = cached_team(team_code_slot(picked[0]));
    // Leaves before anything is stored, so the working team and the cache stay as they were.
    if (chosen == nullptr || !callup_team) return RESULT_CANCEL;
    if (fill_gaps) fill_lineup_gaps(*callup_team);
    // Stored before the computer-managed test, so the edits are kept even when the chosen team is
    // refused.
    store_team(*callup_team);
    *callup_team_saved = *callup_team;
    if (chosen->human_managed == 0) {
        show_message("THAT TEAM IS COMPUTER MANAGED.", "", "", 1);
        return RESULT_ACCEPT;
    }
    *callup_team = *chosen;
    *callup_team_saved = *chosen;
    return RESULT_ACCEPT;
}

void reload_user_team_if_working() {
    if (current_team == nullptr || current_team_loaded == 0 || !callup_team) return;
    if (same_name_ignoring_case(field_text(current_team->file_stem),
                                field_text(callup_team->file_stem)))
        reload_current_team();
}

} // namespace vellamore
