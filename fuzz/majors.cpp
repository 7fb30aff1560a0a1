// The majors file "teams35\<u>\<u>.m35": read at start-up, then its leagues, schedules and
// team table go to the calendar, the standings and the team cache.
#include <cstddef>
#include <cstdint>

#include "kit_universe.h"
#include "model/stload.h"
#include "model/universe.h"
#include "season/schedule.h"

using namespace vellamore;

// The installation is made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    load_system_record();
    fuzz::put_file(fuzz::universe_dir() + "VELLAMOR.m35", data, size);
    fuzz::guarded([] {
        load_universe();
        UniverseRecord& universe = *current_universe;
        rosters_expanded(universe);
        single_division_leagues(universe);
        is_gm_universe(universe);
        season_day_weekday(universe.current_day);
        for (LeagueRecord& league : universe.leagues) {
            schedule_length(league);
            league_team_count(league);
            for (int index = 0; index < LEAGUE_TEAMS; ++index) {
                team_wins(league, index);
                team_losses(league, index);
            }
            count_team_games_from(league, make_team_code(0, 0), universe.current_day);
            sort_schedule(league);
        }
        load_all_teams();
        free_all_teams();
    });
    set_current_universe(nullptr);
    return 0;
}
