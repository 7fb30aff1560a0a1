// A stored schedule ".SCH": read into an empty league schedule, then sorted, ordered by day
// and night and counted as a new season does.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "kit_universe.h"
#include "season/schedule.h"
#include "season/startnew.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put_file("extras35/2A.SCH", data, size);
    auto league = std::make_unique<LeagueRecord>(current_universe->leagues[0]);
    clear_schedule(*league);
    fuzz::guarded([&league] {
        if (read_stored_schedule(stored_schedule_path(2, 0), *league) > 0) {
            sort_schedule(*league);
            order_all_days(*league);
            schedule_length(*league);
            for (int index = 0; index < LEAGUE_TEAMS; ++index)
                count_team_games_from(*league, make_team_code(0, index), 0);
        }
    });
    return 0;
}
