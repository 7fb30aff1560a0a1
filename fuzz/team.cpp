// A team file "<stem>.t35": read into the team cache with its checks, then given to the
// computer manager as every computer-managed team is before a game.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/manager.h"
#include "kit_universe.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time. Only
// the first team stays in the league tables, so that each input loads one file.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    const std::string stem = fuzz::first_team_stem();
    for (LeagueRecord& league : current_universe->leagues)
        for (auto& team_stem : league.team_stems) team_stem[0] = '\0';
    set_field_text(current_universe->leagues[0].team_stems[0], stem);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put_file(fuzz::universe_dir() + fuzz::first_team_stem() + ".t35", data, size);
    fuzz::guarded([] {
        load_all_teams();
        if (TeamRecord* team = cached_team(0)) {
            auto copy = std::make_unique<TeamRecord>(*team);
            auto_manage_team(*copy);
            repair_team_header(*copy);
        }
    });
    return 0;
}
