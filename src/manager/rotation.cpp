/*
 * Exchanges two places in the pitching tables of a team record and supplies the counts that the
 * exchange rules and the relief lists rest on. Both fields become pointers to their entries, the
 * move is tested in both directions on the unchanged team, and only then are the entries written
 * and the tables normalised. An entry counts as filled only when holds_pitcher finds a used
 * pitcher slot behind it; anything else is treated as empty. No state is kept here between calls.
 */
#include "manager/rotation.h"

#include "manager/broster.h"
#include "model/roster.h"

namespace vellamore {

namespace {

// An index outside its table gives nullptr, which exchange_staff_fields answers with a refusal, so
// a field with index -1 changes nothing.
std::uint8_t* field_entry(TeamRecord& team, StaffField field) {
    switch (field.table) {
    case StaffTable::rotation:
        return field.index >= 0 && field.index < ROTATION_SIZE ? &team.rotation[field.index] : nullptr;
    case StaffTable::long_relief:
        return field.index >= 0 && field.index < RELIEVER_LIST_SIZE ? &team.long_relievers[field.index] : nullptr;
    case StaffTable::short_relief:
        return field.index >= 0 && field.index < RELIEVER_LIST_SIZE ? &team.short_relievers[field.index] : nullptr;
    case StaffTable::closer: return field.index == 0 ? &team.closer : nullptr;
    }
    return nullptr;
}

bool holds_pitcher(const TeamRecord& team, std::uint8_t entry) {
    const std::uint8_t slot = checked_slot(entry);
    return slot != TEAM_NO_PLAYER && team_slot_used(team, slot) && team_slot_is_pitcher(team, slot);
}

// Whether putting `incoming` into `field` (whose entry is `own`) breaks a rule of the staff.
bool move_refused(const TeamRecord& team, StaffField field, std::uint8_t own, std::uint8_t incoming) {
    const bool incoming_empty = !holds_pitcher(team, incoming);
    if (field.table == StaffTable::rotation) {
        // At exactly four, even a trade inside the rotation is refused: four pitchers and an empty
        // fifth place cannot change order. With five, one may leave.
        if (incoming_empty && count_active_starters(team) == 4) return true;
        if (!holds_pitcher(team, own) && !incoming_empty && on_reserve_list(team, incoming)) return true;
    }
    return field.table == StaffTable::closer && incoming_empty;
}

} // namespace

int count_active_starters(const TeamRecord& team) {
    int count = 0;
    for (const std::uint8_t entry : team.rotation)
        if (holds_pitcher(team, entry) && !on_reserve_list(team, entry)) ++count;
    return count;
}

int relief_list_rows(const TeamRecord& team, StaffTable table) {
    if (table != StaffTable::long_relief && table != StaffTable::short_relief) return 0;
    const auto& list = table == StaffTable::long_relief ? team.long_relievers : team.short_relievers;
    int filled = 0;
    for (const std::uint8_t entry : list) filled += holds_pitcher(team, entry) ? 1 : 0;
    // Three filled entries give 4 rows, seven give 8, and eight stay at 8.
    return filled < RELIEVER_LIST_SIZE ? filled + 1 : filled;
}

int exchange_staff_fields(TeamRecord& team, StaffField a, StaffField b) {
    std::uint8_t* entry_a = field_entry(team, a);
    std::uint8_t* entry_b = field_entry(team, b);
    if (entry_a == nullptr || entry_b == nullptr || entry_a == entry_b) return 0;
    const std::uint8_t value_a = *entry_a;
    const std::uint8_t value_b = *entry_b;
    if (move_refused(team, a, value_a, value_b) || move_refused(team, b, value_b, value_a)) return 0;
    *entry_a = holds_pitcher(team, value_b) ? value_b : TEAM_NO_PLAYER;
    *entry_b = holds_pitcher(team, value_a) ? value_a : TEAM_NO_PLAYER;
    if (holds_pitcher(team, value_a) && holds_pitcher(team, value_b)) swap_in_reserve_list(team, value_a, value_b);
    normalise_pitching_tables(team);
    return 1;
}

} // namespace vellamore
