/*
 * Turns the current universe into one ready for a new season. start_season drives the work: it
 * stores the loaded team, wipes the old season's records and files, fills the schedules in the way
 * its mode asks for, and reloads the team. The order matters, because the reset empties the
 * schedules and the postseason days are counted from the last scheduled game. The functions share
 * current_universe, the cached team records, which are changed in place, and the choices held in
 * new_season_games, new_season_length and postseason_picks.
 */
#include "season/startnew.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/manager.h"
#include "engine/outcome.h"
#include "model/averages.h"
#include "model/boxarch.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/stutil.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/playoffs.h"
#include "season/schedgen.h"
#include "season/schedule.h"
#include "season/startscr.h"

namespace vellamore {


// ---- new season ---------------------------------------------------------------------------

namespace {

constexpr std::uint16_t ALL_STAR_DAY_TWO_DIVISIONS = 107;
constexpr std::uint16_t ALL_STAR_DAY_OTHER = 103;
constexpr int POSTSEASON_COPY_SECOND_LEAGUE = 32; // second-league codes: 32 + index
constexpr int SAVED_GAMES = 30;

// Division sizes of the stored schedules' structures: first league, then second.
struct StoredStructure {
    // Indexed by league, then by division.
    std::uint8_t sizes[2][3];
};
// An entry's index is the schedule number that stored_schedule_number returns and
// stored_schedule_path puts in the file name, so the order here has to match the files.
constexpr StoredStructure STORED_STRUCTURES[3] = {
    {{{7, 7, 0}, {6, 6, 0}}},
    {{{7, 7, 0}, {7, 7, 0}}},
    {{{5, 4, 5}, {5, 4, 5}}},
};

// The user's team buffer when the shell has none at a new season.
std::unique_ptr<TeamRecord> own_current_team;

// Does not check for null: the functions that go through it need a current universe.
UniverseRecord& universe() {
    return *current_universe;
}

// Compares addresses, so it works only on the universe's own two records; a copy of the second
// league would count as league 0.
int league_number(const LeagueRecord& league) {
    return &league == &current_universe->leagues[1] ? 1 : 0;
}

void remove_universe_file(const std::string& name) {
    const auto directory = team_directory();
    if (!directory) return;
    remove_file_if_readable(*directory + name);
}

// One player's blocks for the new season. In the general-manager mode a player who has
// played (experience above 0) gets last season's simulated line as his historical line and
// added to his career, except in the mode's first season; otherwise the playing and career
// records start again from the historical one. The simulated block starts empty.
void start_player_blocks(TeamRecord& team, int slot) {
    const UniverseRecord& u = universe();
    PlayerRecord& historical = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    PlayerRecord& simulated = team.players[PLAYER_BLOCK_SIMULATED][slot];
    PlayerRecord& career = team.players[PLAYER_BLOCK_CAREER][slot];
    PlayerRecord& playing = team.players[PLAYER_BLOCK_PLAYING][slot];

    // In this mode the playing record is left as it is. A player without experience, or any player
    // in the mode's first season, keeps his historical and career records too.
    if (u.gm_mode == 1) {
        if (playing.experience > 0 && u.season_year != u.gm_start_year) {
            // Last season's line has to be saved here, before the simulated block is emptied
            // below.
            historical = simulated;
            add_player_statistics(historical, career);
            copy_player_identity(historical, career);
        }
    } else {
        playing = historical;
        career = historical;
    }

    simulated = PlayerRecord{};
    // Emptying the block also wiped the player's identity, so it is put back from the historical
    // record.
    copy_player_identity(historical, simulated);
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        team.players[block][slot].injury = 0;
}

// True for a code of the given league whose team slot has a file stem. The range and league tests
// run first, so the index is taken only from a valid team code.
bool code_of_league_in_use(const LeagueRecord& league, int number, std::uint8_t code) {
    if (!is_league_team_code(code) || team_code_league(code) != number) return false;
    return !field_text(league.team_stems[team_code_index(code)]).empty();
}

void load_stored_schedules() {
    const int number = stored_schedule_number();
    // The schedules then stay empty, as reset_season left them.
    if (number < 0) return; // the screen offers mode 0 only for the stored structures
    for (int league = 0; league < 2; ++league) {
        const std::string path = stored_schedule_path(number, league);
        // A rejected file (-1) leaves that league without games; the other league is still read.
        if (read_stored_schedule(path, universe().leagues[league]) < 0)
            debug_log("bad schedule file " + path);
    }
}

// The second league's generated games get the league bit on both codes (the All-Star codes
// have it already).
void mark_second_league_codes() {
    // Stops at the first entry without a home team. Setting a bit that is already set changes
    // nothing, which is why the All-Star codes can pass through too.
    LeagueRecord& league = universe().leagues[1];
    for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].home != NO_TEAM; ++i) {
        league.schedule[i].home =
            static_cast<std::uint8_t>(league.schedule[i].home | SECOND_LEAGUE_BIT);
        league.schedule[i].visitor =
            static_cast<std::uint8_t>(league.schedule[i].visitor | SECOND_LEAGUE_BIT);
    }
}

} // namespace

// Mode 0 reads stored schedules, 2 generates by opponent, 1 and 3 generate by total, and 4 goes
// straight to the postseason; another value only resets the season and reloads the team.
void start_season(int mode) {
    if (current_team == nullptr) {
        own_current_team = std::make_unique<TeamRecord>();
        current_team = own_current_team.get();
    } else if (current_team_loaded == 1) {
        // The user's copy is stored before the reset, which works on the cached records.
        store_team(*current_team);
    }

    reset_season();
    UniverseRecord& u = universe();
    LeagueRecord& first = u.leagues[0];
    LeagueRecord& second = u.leagues[1];

    switch (mode) {
    case 0:
        load_stored_schedules();
        u.games_per_team = new_season_games;
        // Needs the games just loaded, since it counts from the last scheduled day. The All-Star
        // game is added afterwards, and ordering the days comes last so that it takes in that
        // game.
        set_postseason_days();
        if (u.all_star_game)
            add_all_star_game(count_divisions(first) == 2 ? ALL_STAR_DAY_TWO_DIVISIONS
                                                          : ALL_STAR_DAY_OTHER);
        order_all_days(first);
        order_all_days(second);
        break;
    case 2:
        u.games_per_team = new_season_games;
        u.season_first_day = GENERATED_FIRST_DAY;
        for (LeagueRecord* league : {&first, &second})
            if (league_team_count(*league) >= 1) schedule_by_opponent(*league, new_season_games);
        set_postseason_days();
        break;
    case 1:
    case 3:
        u.games_per_team = new_season_games;
        u.season_first_day = GENERATED_FIRST_DAY;
        u.current_day = GENERATED_FIRST_DAY;
        // A league with fewer than two teams gets no games.
        for (LeagueRecord* league : {&first, &second})
            if (league_team_count(*league) >= 2) schedule_by_total(*league, new_season_games);
        set_postseason_days();
        break;
    case 4:
        setup_postseason_only();
        end_regular_season();
        break;
    default:
        break;
    }

    // Stored schedules need no marking: read_stored_schedule accepts only codes that already
    // belong to the file's league.
    if (mode >= 1 && mode <= 3) mark_second_league_codes();
    if (mode >= 1 && mode <= 4) {
        set_night_flags(first);
        set_night_flags(second);
    }
    // The buffer still holds the team as it was before the reset, so it is read again.
    reload_current_team();
}

// Call it once the schedules are filled. A series of n games is given 4n / 3 days, rounded down,
// plus a gap of two. With a last day of 180 and both early rounds at 7 games, the rounds start on
// day 182, on 182 + 2 + 9 = 193 and on 193 + 2 + 9 = 204.
void set_postseason_days() {
    UniverseRecord& u = universe();
    u.season_last_day = last_scheduled_day();
    for (int round = 0; round < SERIES_ROUNDS; ++round)
        u.series_length[round] = new_season_length[round];
    const int round_1 = u.season_last_day + 2;
    const int round_2 = round_1 + 2 + (4 * new_season_length[SERIES_ROUND_1]) / 3;
    const int final = round_2 + 2 + (4 * new_season_length[SERIES_ROUND_2]) / 3;
    u.round_first_day[0] = static_cast<std::uint16_t>(round_1);
    u.round_first_day[1] = static_cast<std::uint16_t>(round_2);
    u.round_first_day[2] = static_cast<std::uint16_t>(final);
}

// Clears both leagues and deletes the files that belong to the season being replaced: postseason
// copies, saved games and the special box score archive.
void reset_season() {
    UniverseRecord& u = universe();
    teams_modified = 1;
    u.play_until_day = 0;
    u.current_day = 0;
    delete_postseason_copies();
    clear_schedule(u.leagues[0]);
    clear_schedule(u.leagues[1]);
    reset_league_season(u.leagues[0]);
    reset_league_season(u.leagues[1]);
    delete_saved_games();
    delete_special_archive();
}

void delete_postseason_copies() {
    for (int n = 0; n < LEAGUE_TEAMS; ++n) {
        // For n = 5 the files are playoffs.5, series.5, playoffs.37 and series.37.
        for (int code : {n, n + POSTSEASON_COPY_SECOND_LEAGUE}) {
            remove_universe_file("playoffs." + std::to_string(code));
            remove_universe_file("series." + std::to_string(code));
        }
    }
}

void delete_saved_games() {
    for (int n = 0; n < SAVED_GAMES; ++n)
        remove_universe_file("game." + std::to_string(n));
}

void delete_special_archive() {
    const auto path = box_archive_path(BOX_ARCHIVE_SPECIAL);
    if (path) remove_file_if_readable(*path);
}

// The running totals are shared by both leagues, so they are cleared at the start, filled team by
// team and turned into this league's norms before the next league is handled.
void reset_league_season(LeagueRecord& league) {
    // The second league's teams follow the first league's in the team cache.
    const int base = league_number(league) * LEAGUE_TEAMS;
    clear_league_totals();
    for (int index = 0; index < LEAGUE_TEAMS; ++index) {
        league.streaks[index] = 0;
        league.home_wins[index] = 0;
        league.away_wins[index] = 0;
        league.home_losses[index] = 0;
        league.away_losses[index] = 0;
        league.games_behind[index] = 0;
        league.standings_order[index] = NO_TEAM;
        league.recent_results[index] = RECENT_RESULTS_NEW_SEASON;

        // The cached record is changed in place: it is the team's record for the run.
        TeamRecord* team = cached_team(base + index);
        // The league's own entries above are reset even for a slot without a team.
        if (team == nullptr) continue;
        clear_team_season(*team);
        sync_dh_lineups(*team);
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
            start_player_blocks(*team, slot);
        // Comes after the player blocks are rolled over, so the totals are built from the new
        // season's records.
        add_team_to_league_totals(*team);
    }
    store_league_norms(league);
}

void clear_team_season(TeamRecord& team) {
    team.home_wins = 0;
    team.away_wins = 0;
    team.home_losses = 0;
    team.away_losses = 0;
    team.streak = 0;
    team.recent_results = 0;
    team.games_behind = 0;
    team.rotation_pointer = 0;
}

// Builds the norms in the same way as reset_league_season, but leaves the team and player records
// as they are.
void recompute_league_norms(LeagueRecord& league) {
    const int base = league_number(league) * LEAGUE_TEAMS;
    clear_league_totals();
    for (int index = 0; index < LEAGUE_TEAMS; ++index)
        if (TeamRecord* team = cached_team(base + index)) add_team_to_league_totals(*team);
    store_league_norms(league);
}

void setup_postseason_only() {
    UniverseRecord& u = universe();
    for (int slot = 0; slot < POSTSEASON_SLOTS; ++slot) {
        u.leagues[0].postseason_teams[slot] = postseason_picks[PICKS_FIRST_LEAGUE + slot];
        u.leagues[1].postseason_teams[slot] = postseason_picks[PICKS_SECOND_LEAGUE + slot];
    }
    u.current_day = 1;
    u.season_last_day = 0;
    const int length_1 = new_season_length[SERIES_ROUND_1];
    const int length_2 = new_season_length[SERIES_ROUND_2];
    const int round_1 = 2;
    // With 5 games in round one and 7 in round two, the rounds start on day 2, on 2 + 3 + 6 = 11
    // and on 11 + 3 + 9 = 23. After a round of length 0 the next one is set to day 2.
    const int round_2 = length_1 > 0 ? round_1 + 3 + (4 * length_1) / 3 : 2;
    const int final = length_2 > 0 ? round_2 + 3 + (4 * length_2) / 3 : 2;
    u.round_first_day[0] = static_cast<std::uint16_t>(round_1);
    u.round_first_day[1] = static_cast<std::uint16_t>(round_2);
    u.round_first_day[2] = static_cast<std::uint16_t>(final);
    for (int round = 0; round < SERIES_ROUNDS; ++round)
        u.series_length[round] = new_season_length[round];
    u.all_star_game = 0;
}

// All six division sizes must agree, in order: 5, 4, 5 in both leagues gives 2, while 5, 5, 4
// gives -1.
int stored_schedule_number() {
    const UniverseRecord& u = universe();
    for (int number = 0; number < 3; ++number) {
        bool same = true;
        for (int league = 0; league < 2; ++league)
            for (int division = 0; division < DIVISIONS; ++division)
                if (u.division_teams[league][division] !=
                    STORED_STRUCTURES[number].sizes[league][division])
                    same = false;
        if (same) return number;
    }
    return -1;
}

// Number 1 gives 1A.SCH for the first league and 1N.SCH for the second.
std::string stored_schedule_path(int number, int league) {
    return "extras35\\" + std::to_string(number) + (league == 0 ? "A" : "N") + ".SCH";
}

// Returns the number of games copied, 0 when the file cannot be opened or holds none, and -1 when
// reading fails or a game names a team that is not in use in this league.
int read_stored_schedule(std::string_view path, LeagueRecord& league) {
    host::File file(path, "rb");
    if (!file.is_open()) return 0;
    const std::uint64_t whole = file_length(file) / SCHEDULE_ENTRY_SIZE;
    // The limit is applied in 64 bits, before the conversion to int, so a very long file cannot
    // overflow it. A partial entry at the end is ignored.
    const int entries = static_cast<int>(std::min<std::uint64_t>(whole, SCHEDULE_SIZE));
    if (entries == 0) return 0;

    // Games are checked in a separate buffer, so a rejected file leaves the league's schedule
    // untouched.
    std::vector<ScheduleEntry> stored(static_cast<std::size_t>(entries));
    if (!file.read_exact(stored.data(), stored.size() * SCHEDULE_ENTRY_SIZE)) return -1;
    file.close();

    const int number = league_number(league);
    int used = 0;
    while (used < entries && stored[used].day != SCHEDULE_UNUSED_DAY) {
        if (!code_of_league_in_use(league, number, stored[used].home) ||
            !code_of_league_in_use(league, number, stored[used].visitor))
            return -1;
        ++used;
    }
    // Copies only the used entries; those behind them keep their contents, so the schedule should
    // have been cleared beforehand.
    std::copy_n(stored.begin(), used, league.schedule);
    return used;
}

// Covers the cached teams of both leagues and skips empty slots; clear_team_season does not touch
// this day.
void set_last_game_days(std::uint16_t day) {
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (TeamRecord* team = cached_team(slot)) team->last_game_day = day;
}

// Gives 0, 1 or 2; a league counts as soon as it has one team.
int leagues_with_teams() {
    int leagues = 0;
    for (const LeagueRecord& league : universe().leagues)
        if (league_team_count(league) > 0) ++leagues;
    return leagues;
}

} // namespace vellamore
