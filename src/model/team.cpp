/*
 * Judges a team slot by its historical record alone, whichever block the view mode selects.
 */
#include "model/team.h"

namespace vellamore {

std::uint8_t stats_view_mode = 0;

// Modes above the career block fall back to block 0.
int stats_view_block() { return stats_view_mode <= PLAYER_BLOCK_CAREER ? stats_view_mode : 0; }

namespace {

bool valid_slot(int slot) { return slot >= 0 && slot < TEAM_PLAYER_SLOTS; }

} // namespace

bool team_slot_used(const TeamRecord& team, int slot) {
    // The range check comes first, so an out-of-range slot never indexes players.
    return valid_slot(slot) && player_present(team.players[PLAYER_BLOCK_HISTORICAL][slot]);
}

bool team_slot_is_pitcher(const TeamRecord& team, int slot) {
    return team_slot_used(team, slot) &&
           player_is_pitcher(team.players[PLAYER_BLOCK_HISTORICAL][slot]);
}

} // namespace vellamore
