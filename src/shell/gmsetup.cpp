#include "shell/gmsetup.h"

#include <memory>

#include "model/fixed_text.h"

namespace vellamore {

std::array<std::uint8_t, TEAM_CACHE_SLOTS> human_list = [] {
    std::array<std::uint8_t, TEAM_CACHE_SLOTS> list{};
    list.fill(NO_CACHE_SLOT);
    return list;
}();
std::array<std::uint8_t, TEAM_CACHE_SLOTS> computer_list = human_list;
std::uint8_t human_list_count = 0;
std::uint8_t computer_list_count = 0;

namespace {

// Fills the list with the slots of the cached teams whose human-managed byte is (or is not)
// set; returns how many.
int list_teams(std::array<std::uint8_t, TEAM_CACHE_SLOTS>& list, bool human) {
    list.fill(NO_CACHE_SLOT);
    int count = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        if (team == nullptr) continue;
        if ((team->human_managed != 0) != human) continue;
        list[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(slot);
    }
    return count;
}

} // namespace

int count_human_teams() {
    const int count = list_teams(human_list, true);
    human_list_count = static_cast<std::uint8_t>(count);
    return count;
}

int list_computer_teams() {
    const int count = list_teams(computer_list, false);
    computer_list_count = static_cast<std::uint8_t>(count);
    return count;
}

void reset_gm_record(TeamRecord& team) {
    GmRecord gm = team.gm;
    if (team.human_managed == 0) set_field_text(gm.name, field_text(team.name));
    gm.seasons_completed = 0;
    gm.best_wins = 255;
    gm.best_losses = 255;
    gm.worst_wins = 255;
    gm.worst_losses = 255;
    gm.wins = 0;
    gm.losses = 0;
    gm.postseason_wins = 0;
    gm.postseason_losses = 0;
    gm.series_won = 0;
    gm.series_lost = 0;
    gm.finals_won = 0;
    gm.finals_lost = 0;
    gm.rating = 0;
    team.gm = gm;
}

void reset_all_gm_records() {
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (copy_cached_team(slot, *team, 255) == 0) continue;
        reset_gm_record(*team);
        store_team(*team);
    }
    teams_modified = 1;
}

} // namespace vellamore
