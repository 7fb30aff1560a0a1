// The stored schedules and the kit universe's schedule, from the program's own generator.
#include "kitschedules.h"

#include <memory>
#include <string>

#include "datakit.h"
#include "generic/random.h"
#include "kitcommon.h"
#include "model/fixed_text.h"
#include "model/universe.h"
#include "season/schedgen.h"
#include "season/schedule.h"

namespace vellamore {

namespace {

// Each structure's schedules draw from a seed of their own, clear of the kit's other stages.
constexpr std::uint32_t STORED_SCHEDULE_STAGE = 16;

// Puts the universe and the generator state back as they were.
struct ScheduleGlobalsGuard {
    UniverseRecord* universe_before = current_universe;
    std::uint32_t random_before = random_state();
    ~ScheduleGlobalsGuard() {
        set_current_universe(universe_before);
        set_random_seed(random_before);
    }
};

void remove_all_star_games(LeagueRecord& league) {
    for (int i = schedule_length(league) - 1; i >= 0; --i) {
        const ScheduleEntry& entry = league.schedule[i];
        if (entry.home == ALL_STAR_FIRST || entry.home == ALL_STAR_SECOND) remove_game(league, i);
    }
}

// The second league's entries get its league bit (the All-Star codes already have it).
void mark_second_league(LeagueRecord& league) {
    for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].home != NO_TEAM; ++i) {
        league.schedule[i].home |= SECOND_LEAGUE_BIT;
        league.schedule[i].visitor |= SECOND_LEAGUE_BIT;
    }
}

// A universe of the structure's shape: a team (with an invented stem) on every filled index.
void shape_universe(UniverseRecord& universe, const StoredScheduleStructure& structure) {
    universe = UniverseRecord{};
    universe.season_year = KIT_SEASON_YEAR;
    universe.leagues_in_use = 2;
    universe.all_star_game = 1;
    for (int l = 0; l < 2; ++l) {
        LeagueRecord& league = universe.leagues[l];
        for (int d = 0; d < DIVISIONS; ++d) {
            universe.division_teams[l][d] = structure.division_teams[l][d];
            league.division_teams[d] = structure.division_teams[l][d];
            for (int k = 0; k < structure.division_teams[l][d]; ++k) {
                const int index = d * DIVISION_TEAMS + k;
                const std::string stem = "TEAM" + std::to_string(l * 100 + index);
                set_field_text(league.team_stems[index], stem);
            }
        }
        clear_schedule(league);
    }
}

bool write_league_schedule(const std::string& work_dir, const std::string& relative,
                           const LeagueRecord& league) {
    const int length = schedule_length(league);
    return write_kit_file(work_dir, relative, &league.schedule[0],
                          static_cast<std::size_t>(length) * sizeof(ScheduleEntry));
}

// The post-season rounds follow the last regular-season day, each after the longest series
// of the round before it could take.
void set_postseason_days(UniverseRecord& universe) {
    const std::uint16_t last = last_scheduled_day();
    universe.season_last_day = last;
    universe.round_first_day[0] = static_cast<std::uint16_t>(last + 2);
    universe.round_first_day[1] = static_cast<std::uint16_t>(universe.round_first_day[0] + 2 +
                                                             (4 * universe.series_length[0]) / 3);
    universe.round_first_day[2] = static_cast<std::uint16_t>(universe.round_first_day[1] + 2 +
                                                             (4 * universe.series_length[1]) / 3);
}

} // namespace

std::string stored_schedule_path(const StoredScheduleStructure& structure, int league) {
    return std::string("extras35\\") + structure.stem + (league == 0 ? "A" : "N") + ".SCH";
}

bool write_stored_schedules(const std::string& work_dir, std::uint32_t seed) {
    ScheduleGlobalsGuard guard;
    auto universe = std::make_unique<UniverseRecord>();
    // Current before it is shaped: emptying a schedule also resets the current leagues'
    // post-season state.
    set_current_universe(universe.get());
    for (std::size_t s = 0; s < stored_schedule_structures.size(); ++s) {
        const StoredScheduleStructure& structure = stored_schedule_structures[s];
        shape_universe(*universe, structure);
        set_random_seed(kit_stage_seed(seed, static_cast<KitStage>(STORED_SCHEDULE_STAGE + s)));

        // The break is laid around the day on which the season will put its All-Star game;
        // the stored files themselves hold no All-Star game.
        for (LeagueRecord& league : universe->leagues)
            schedule_by_total_with_break(league, STORED_SCHEDULE_GAMES, structure.all_star_day);
        for (LeagueRecord& league : universe->leagues)
            remove_all_star_games(league);
        mark_second_league(universe->leagues[1]);
        for (LeagueRecord& league : universe->leagues)
            set_night_flags(league);

        for (int l = 0; l < 2; ++l)
            if (!write_league_schedule(work_dir, stored_schedule_path(structure, l),
                                       universe->leagues[l]))
                return false;
    }
    return true;
}

void build_universe_schedule(UniverseRecord& universe) {
    ScheduleGlobalsGuard guard;
    set_current_universe(&universe);
    universe.play_until_day = 0;
    universe.current_day = 0;
    for (LeagueRecord& league : universe.leagues)
        clear_schedule(league);

    const int games = universe.games_per_team;
    switch (universe.schedule_mode) {
    case 1:
    case 3:
        universe.season_first_day = GENERATED_FIRST_DAY;
        universe.current_day = GENERATED_FIRST_DAY;
        for (LeagueRecord& league : universe.leagues)
            if (league_team_count(league) >= 2) schedule_by_total(league, games);
        break;
    case 2:
        universe.season_first_day = GENERATED_FIRST_DAY;
        for (LeagueRecord& league : universe.leagues)
            if (league_team_count(league) >= 1) schedule_by_opponent(league, games);
        break;
    default: // a stored schedule is read when the season starts; mode 4 has no regular season
        return;
    }
    mark_second_league(universe.leagues[1]);
    for (LeagueRecord& league : universe.leagues)
        set_night_flags(league);
    set_postseason_days(universe);
}

} // namespace vellamore
