// The season day loop and the take-back of a game played in the play program.
#include "season/back.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/backgame.h"
#include "engine/hhstats.h"
#include "engine/initgame.h"
#include "engine/invariants.h"
#include "engine/pitching.h"
#include "engine/watchhook.h"
#include "generic/random.h"
#include "generic/scrolbar.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/attend.h"
#include "season/gmyear.h"
#include "season/notable.h"
#include "season/playoffs.h"
#include "season/schedule.h"
#include "season/seasonui.h"
#include "season/startscr.h"

namespace vellamore {

namespace {

constexpr int FULL_REDRAW = 2;
constexpr int UPDATE = 1;
constexpr std::uint8_t NOT_SHOWN = 255;
constexpr int LAST_RAIN_FREE_DAYS = 5; // the last days of the regular season are never rained out

// What the watch screen showed last: the screen is forgotten at each start of the loop, the
// league and selection only when the program starts.
std::uint8_t last_shown_screen = NOT_SHOWN;
std::uint8_t last_shown_league = NOT_SHOWN;
std::uint8_t last_shown_selection = NOT_SHOWN;

UniverseRecord& universe() {
    return *current_universe;
}

bool slot_set(const LeagueRecord& league, int slot) {
    return league.postseason_teams[slot] != NO_TEAM;
}

// Whether either league has both slots set.
bool either_league_has(int a, int b) {
    for (const LeagueRecord& league : universe().leagues)
        if (slot_set(league, a) && slot_set(league, b)) return true;
    return false;
}

bool either_league_has(int a) {
    return slot_set(universe().leagues[0], a) || slot_set(universe().leagues[1], a);
}

bool in_schedule(int index) {
    return index >= 0 && index < SCHEDULE_SIZE;
}

// The first entry of the day (or the first one after it), from schedule_search.
int first_entry_of_day(const LeagueRecord& league, std::uint16_t day) {
    int i = schedule_search(league, day);
    while (in_schedule(i) && league.schedule[i].day < day)
        ++i;
    return i;
}

bool played(const ScheduleEntry& entry) {
    return (entry.flags & SCHEDULE_PLAYED) != 0;
}

bool postseason_day() {
    return universe().current_day > universe().season_last_day;
}

int move_rained_out_game(LeagueRecord& league, int index, const ScheduleEntry& moved) {
    remove_game(league, index);
    insert_game(league, moved);
    return 1;
}

bool same_two_teams(const ScheduleEntry& a, const ScheduleEntry& b) {
    return (a.home == b.home && a.visitor == b.visitor) ||
           (a.home == b.visitor && a.visitor == b.home);
}

void tell_game_booked(const ScheduleEntry& entry) {
    if (season_ui.game_booked != nullptr && game_record != nullptr)
        season_ui.game_booked(*game_record, entry);
}

// A team without players (the stand-in of a team file that did not load whole) cannot take
// the field: the game is not played and the day loop stops, with a message naming the team.
bool refuse_team_without_players(const ScheduleEntry& entry) {
    const std::uint8_t code = team_without_players(entry.visitor, entry.home);
    if (code == NO_TEAM) return false;
    const std::string name = team_name_of_code(code);
    debug_log("game of day " + std::to_string(entry.day) + " not played: " + name +
              " has no players");
    const std::string line = name + " HAS NO PLAYERS.";
    if (season_ui.show_message != nullptr)
        season_ui.show_message("THIS GAME CANNOT BE PLAYED:", line.c_str(), "");
    return true;
}

// Simulates and books the game of the entry at the index; returns the watch screens' result.
int simulate_scheduled_game(LeagueRecord& league, int index, std::uint8_t* watch_league,
                            std::uint8_t* watch_selection, std::uint8_t* watch_screen) {
    UniverseRecord& u = universe();
    ScheduleEntry& entry = league.schedule[index];
    const bool postseason = postseason_day();

    allocate_game_record();
    GameRecord& game = *game_record;
    game.home_code = entry.home;
    game.visiting_code = entry.visitor;
    game.kind = postseason ? GAME_KIND_POSTSEASON : GAME_KIND_REGULAR;
    game.night_game = entry.flags & SCHEDULE_NIGHT;
    set_game_leagues();
    // No team of an earlier game may stand in for a team the cache lacks.
    home_team = nullptr;
    visiting_team = nullptr;
    load_game_team_pointers();
    if (home_team == nullptr || visiting_team == nullptr || home_team == visiting_team) {
        debug_log("cant play the game of day " + std::to_string(entry.day) + " between teams " +
                  std::to_string(entry.visitor) + " and " + std::to_string(entry.home));
        entry.flags = static_cast<std::uint8_t>(entry.flags | SCHEDULE_PLAYED);
        free_game_record();
        return RESULT_STAY;
    }

    const int result = simulate_game(watch_league, watch_selection, watch_screen);
    game.game_length = static_cast<std::int16_t>(game_length());
    game.attendance = attendance(game);
    store_game_result(league, index);
    entry.flags = static_cast<std::uint8_t>(entry.flags | SCHEDULE_PLAYED);
    home_team->last_game_day = u.current_day;
    visiting_team->last_game_day = u.current_day;
    if (check_notable_game() == 1)
        entry.flags = static_cast<std::uint8_t>(entry.flags | SCHEDULE_ARCHIVED);
    if (postseason) {
        record_series_game(league);
        add_game_to_postseason_stats(game);
    }
    tell_game_booked(entry);
    free_game_record();
    return result;
}

// The steps of a day whose games are all played: the day advances, injuries count down, and
// after the regular season the post-season moves on. RESULT_ACCEPT when the champion is
// decided, else the result unchanged.
int close_day(int result, std::uint8_t* watch_league, std::uint8_t* watch_selection,
              std::uint8_t* watch_screen) {
    UniverseRecord& u = universe();
    u.current_day = static_cast<std::uint16_t>(u.current_day + 1);
    count_down_injuries();
    reload_current_team();
    if (u.current_day <= u.season_last_day) return result;

    if (u.current_day == u.season_last_day + 1 && u.schedule_mode != SCHEDULE_MODE_POSTSEASON)
        end_regular_season();
    if (either_league_has(0, 3) || either_league_has(1, 2)) advance_postseason_round();
    if (either_league_has(4, 5)) settle_league_series();
    if (either_league_has(POSTSEASON_CHAMPION) && postseason_finished() == 1) {
        refresh_watch_screen(watch_league, watch_selection, watch_screen, UPDATE);
        result = RESULT_ACCEPT;
        // In the general-manager mode the season awards, the season records, the teams' year
        // and the Hall of Fame follow, before the trophy screen.
        if (u.gm_mode == 1) gm_close_season();
    }
    return result;
}

} // namespace

bool is_all_star_entry(const ScheduleEntry& entry) {
    return entry.home == ALL_STAR_FIRST || entry.visitor == ALL_STAR_FIRST ||
           entry.home == ALL_STAR_SECOND || entry.visitor == ALL_STAR_SECOND;
}

// ---- the loop ----

int play_season_days() {
    if (current_universe == nullptr) return HEADLESS_STOP;
    UniverseRecord& u = universe();
    LeagueRecord& first = u.leagues[0];
    LeagueRecord& second = u.leagues[1];

    last_shown_screen = NOT_SHOWN;
    std::uint8_t watch_league = 0;
    std::uint8_t watch_selection = 0;
    std::uint8_t watch_screen =
        single_division_leagues(u) ? SCREEN_WATCH_STANDINGS_10 : SCREEN_WATCH_STANDINGS;
    load_stadium_configs();
    const std::uint8_t music_on = system_record != nullptr ? system_record->music_on : 0;
    if (system_record != nullptr) system_record->music_on = 0;
    season_ui.stop_music();
    set_watch_refresh_hook(refresh_watch_screen);

    int result = RESULT_STAY;
    while (result == RESULT_STAY) {
        if (u.current_day < u.play_until_day) {
            result = play_schedule_day(first, &watch_league, &watch_selection, &watch_screen);
            // While the final is under way only the first league's schedule, which holds it,
            // is played.
            if (result == RESULT_STAY && !slot_set(first, POSTSEASON_FINAL_OPPONENT))
                result = play_schedule_day(second, &watch_league, &watch_selection, &watch_screen);
            if (result == RESULT_STAY)
                result =
                    refresh_watch_screen(&watch_league, &watch_selection, &watch_screen, UPDATE);
            if (!slot_set(first, POSTSEASON_OVERALL_CHAMPION) && day_games_played() == 1)
                result = close_day(result, &watch_league, &watch_selection, &watch_screen);
        }
        if (u.current_day >= u.play_until_day && result == RESULT_STAY)
            result = refresh_watch_screen(&watch_league, &watch_selection, &watch_screen, 0);
    }

    set_watch_refresh_hook(nullptr);
    free_stadium_configs();
    if (result == RESULT_ACCEPT) {
        season_ui.stop_music();
        result = season_ui.run_trophy_screen();
    }
    if (system_record != nullptr) system_record->music_on = music_on;
    season_ui.start_next_music_track();
    reload_current_team();
    return result;
}

int play_schedule_day(LeagueRecord& league, std::uint8_t* watch_league,
                      std::uint8_t* watch_selection, std::uint8_t* watch_screen) {
    const std::uint16_t day = universe().current_day;
    int i = first_entry_of_day(league, day);
    int result = RESULT_STAY;
    while (in_schedule(i) && league.schedule[i].day == day && result == RESULT_STAY) {
        const ScheduleEntry& entry = league.schedule[i];
        if (played(entry)) {
            ++i;
            continue;
        }
        // The All-Star game is played in the play program: the loop stops at it every time
        // until it comes back played.
        if (is_all_star_entry(entry)) return MENU_ALL_STAR_MATCHUP;
        if (refuse_team_without_players(entry)) return MENU_MAIN_MENU;
        if (check_rain_out(league, i) == 1) continue; // entry i now holds the next game
        if (entry.flags & SCHEDULE_USER_MANAGED) {
            const int kind = postseason_day() ? GAME_KIND_POSTSEASON : GAME_KIND_REGULAR;
            result = season_ui.play_league_game(entry, kind);
        } else {
            result =
                simulate_scheduled_game(league, i, watch_league, watch_selection, watch_screen);
        }
        if (played(league.schedule[i])) ++i;
    }
    return result;
}

// ---- rain-outs ----

int check_rain_out(LeagueRecord& league, int index) {
    if (!in_schedule(index)) return 0;
    const ScheduleEntry entry = league.schedule[index];
    if (is_all_star_entry(entry)) return 0;
    const int park = team_code_index(entry.home);
    if (park >= LEAGUE_TEAMS || league.closed_park[park] != 0) return 0;

    const UniverseRecord& u = universe();
    const int month = static_cast<int>(season_day_month(u.current_day, u.season_year)) -
                      static_cast<int>(SEASON_FIRST_MONTH);
    const int m = std::clamp(month, 0, static_cast<int>(rain_out_chance.size()) - 1);
    const int r = random_below(1000);
    if (u.current_day + LAST_RAIN_FREE_DAYS < u.season_last_day && rain_out_chance[m] > r) {
        if (reschedule_rained_out_game(league, index) == 1) {
            if (season_ui.game_rained_out != nullptr) season_ui.game_rained_out(entry);
            return 1;
        }
    }
    return 0;
}

int reschedule_rained_out_game(LeagueRecord& league, int index) {
    if (!in_schedule(index)) return 0;
    const ScheduleEntry g = league.schedule[index];
    const int last = universe().season_last_day;
    const std::uint16_t all_star = all_star_day();
    const int length = schedule_length(league);

    // A doubleheader on a later day on which the two teams play a single game.
    int j = first_entry_of_day(league, static_cast<std::uint16_t>(g.day + 1));
    while (j < length && played(league.schedule[j]))
        ++j;
    for (; j < length && league.schedule[j].day < last; ++j) {
        const ScheduleEntry& e = league.schedule[j];
        if (played(e) || !same_two_teams(e, g) ||
            doubleheader_status(league, e) != DOUBLEHEADER_NONE)
            continue;
        ScheduleEntry moved;
        clear_schedule_entry(moved);
        moved.day = e.day;
        moved.home = e.home;
        moved.visitor = e.visitor;
        const std::uint8_t night = (e.flags & SCHEDULE_NIGHT) ^ SCHEDULE_NIGHT;
        moved.flags = static_cast<std::uint8_t>(night | (g.flags & SCHEDULE_USER_MANAGED));
        return move_rained_out_game(league, index, moved);
    }

    // Else the first later day free for both teams, away from the All-Star break.
    for (int d = g.day + 1; d < last; ++d) {
        if (all_star != SCHEDULE_UNUSED_DAY && d + 1 >= all_star && d <= all_star + 1) {
            d = all_star + 2;
            if (d >= last) break;
        }
        if (team_plays_on_day(league, g.home, d) || team_plays_on_day(league, g.visitor, d))
            continue;
        ScheduleEntry moved = g;
        moved.day = static_cast<std::uint16_t>(d);
        return move_rained_out_game(league, index, moved);
    }
    return 0;
}

// ---- the days ----

void count_down_injuries() {
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        TeamRecord* team = cached_team(slot);
        if (team == nullptr) continue;
        for (int p = 0; p < TEAM_PLAYER_SLOTS; ++p) {
            if (!player_present(team->players[PLAYER_BLOCK_HISTORICAL][p])) continue;
            const std::uint8_t injury = team->players[PLAYER_BLOCK_PLAYING][p].injury;
            if (injury == 0) continue;
            const std::uint8_t next = injury == 129 ? 0 : static_cast<std::uint8_t>(injury - 1);
            for (int block : {PLAYER_BLOCK_PLAYING, PLAYER_BLOCK_HISTORICAL, PLAYER_BLOCK_SIMULATED,
                              PLAYER_BLOCK_CAREER})
                team->players[block][p].injury = next;
        }
    }
}

int game_length() {
    const GameRecord& game = *game_record;
    const int runs = game.runs[0] + game.runs[1];
    const int draw = random_below(1000);
    const int per_inning = draw % 7 + 14;
    const int minutes = 3 * runs + per_inning * (game.inning - 7) + 100;
    return (minutes / 60) * 100 + minutes % 60;
}

void store_game_result(LeagueRecord& league, int index) {
    if (!in_schedule(index) || game_record == nullptr) return;
    const GameRecord& game = *game_record;
    ScheduleEntry& entry = league.schedule[index];
    for (int side = 0; side < GAME_SIDES; ++side) {
        entry.runs[side] = game.runs[side];
        entry.hits[side] = game.hits[side];
        entry.errors[side] = game.errors[side];
    }
}

void load_game_team_pointers() {
    if (game_record == nullptr) return;
    if (TeamRecord* home = cached_team(team_code_slot(game_record->home_code))) home_team = home;
    if (TeamRecord* visitors = cached_team(team_code_slot(game_record->visiting_code)))
        visiting_team = visitors;
}

int league_day_played(const LeagueRecord& league) {
    const std::uint16_t day = universe().current_day;
    for (int i = first_entry_of_day(league, day); in_schedule(i) && league.schedule[i].day == day;
         ++i)
        if (!played(league.schedule[i])) return 0;
    return 1;
}

int day_games_played() {
    return league_day_played(universe().leagues[0]) == 1 &&
                   league_day_played(universe().leagues[1]) == 1
               ? 1
               : 0;
}

void forget_shown_watch_screen() { last_shown_screen = NOT_SHOWN; }

int refresh_watch_screen(std::uint8_t* watch_league, std::uint8_t* watch_selection,
                         std::uint8_t* watch_screen, int flags) {
    if (current_universe == nullptr) return RESULT_STAY;
    if (*watch_league > 1) *watch_league = 0;
    if (postseason_under_way() == 1) {
        const bool first_round = either_league_has(0) || either_league_has(1);
        *watch_screen = first_round ? SCREEN_WATCH_POSTSEASON_4 : SCREEN_WATCH_POSTSEASON_2;
        if (slot_set(universe().leagues[*watch_league], 4)) *watch_selection = 0;
        if (slot_set(universe().leagues[0], POSTSEASON_CHAMPION) &&
            slot_set(universe().leagues[1], POSTSEASON_CHAMPION)) {
            *watch_selection = 0;
            *watch_league = 0;
        }
    }
    // Only the scores keep their list's place between refreshes.
    if (*watch_screen != SCREEN_WATCH_SCORES) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    if (*watch_screen != last_shown_screen || *watch_league != last_shown_league ||
        *watch_selection != last_shown_selection) {
        flags |= FULL_REDRAW;
        last_shown_screen = *watch_screen;
        last_shown_league = *watch_league;
        last_shown_selection = *watch_selection;
    }
    if (season_ui.refresh_watch == nullptr) return RESULT_STAY;
    return season_ui.refresh_watch(watch_league, watch_selection, watch_screen, flags);
}

// ---- the take-back ----

namespace {

constexpr const char* PLAY_PROGRAM_COPY = "game.0";

// The entry a returned league game belongs to: an unplayed entry of the game's own day with
// the same visiting and home team, the one marked user-managed first. -1 when there is none
// (a game kept from an earlier day is never booked into a later meeting of its teams).
int returned_game_entry(const LeagueRecord& league, const GameRecord& game) {
    const std::uint16_t day = game.day;
    int found = -1;
    for (int i = first_entry_of_day(league, day); in_schedule(i) && league.schedule[i].day == day;
         ++i) {
        const ScheduleEntry& e = league.schedule[i];
        if (played(e) || e.home != game.home_code || e.visitor != game.visiting_code) continue;
        if (e.flags & SCHEDULE_USER_MANAGED) return i;
        if (found < 0) found = i;
    }
    return found;
}

void mark_taken_back(ScheduleEntry& entry) {
    entry.flags =
        static_cast<std::uint8_t>((entry.flags | SCHEDULE_PLAYED) & ~SCHEDULE_USER_MANAGED);
}

// Both leagues' All-Star entries of the game's day get the result. false when neither has one.
bool book_all_star_game() {
    const std::uint16_t day = game_record->day;
    const ScheduleEntry* booked = nullptr;
    for (LeagueRecord& league : universe().leagues) {
        for (int i = first_entry_of_day(league, day);
             in_schedule(i) && league.schedule[i].day == day; ++i) {
            ScheduleEntry& entry = league.schedule[i];
            if (played(entry) || !is_all_star_entry(entry)) continue;
            mark_taken_back(entry);
            store_game_result(league, i);
            if (booked == nullptr) booked = &entry;
            break;
        }
    }
    if (booked != nullptr) tell_game_booked(*booked); // one game, though in both schedules
    return booked != nullptr;
}

// Books the returned league game into the entry, as the day loop books a simulated game.
void book_league_game(LeagueRecord& league, int index) {
    UniverseRecord& u = universe();
    GameRecord& game = *game_record;
    attach_game_teams(team_code_slot(game.home_code), team_code_slot(game.visiting_code));
    TeamRecord& home = *home_team;
    TeamRecord& visitors = *visiting_team;
    ScheduleEntry& entry = league.schedule[index];
    mark_taken_back(entry);
    store_game_result(league, index);

    load_stadium_configs();
    game.attendance = attendance(game);
    free_stadium_configs();

    for (int slot = 0; slot < GAME_SLOTS; ++slot) {
        home.players[PLAYER_BLOCK_PLAYING][slot].injury = game.box[1].injury_days[slot];
        visitors.players[PLAYER_BLOCK_PLAYING][slot].injury = game.box[0].injury_days[slot];
    }
    const std::uint8_t home_rest = pitcher_rest_code(1);
    home.players[PLAYER_BLOCK_PLAYING][game.current_pitcher[1]].injury = home_rest;
    const std::uint8_t visitors_rest = pitcher_rest_code(0);
    visitors.players[PLAYER_BLOCK_PLAYING][game.current_pitcher[0]].injury = visitors_rest;

    settle_pitcher_decisions();
    record_team_win_loss(home, visitors);
    record_league_standings(game);
    if (game.kind == GAME_KIND_REGULAR) {
        add_game_to_season_stats(home, 1);
        add_game_to_season_stats(visitors, 0);
    }
    propagate_injury_status();
    teams_modified = 1;
    home.last_game_day = u.current_day;
    visitors.last_game_day = u.current_day;
    if (game.kind == GAME_KIND_POSTSEASON) {
        record_series_game(league);
        add_game_to_postseason_stats(game);
    }
    if (u.gm_mode == 1) {
        count_gm_game_result(home, 1);
        count_gm_game_result(visitors, 0);
    }
    if (check_notable_game() == 1)
        entry.flags = static_cast<std::uint8_t>(entry.flags | SCHEDULE_ARCHIVED);
    tell_game_booked(entry);
}

// Everything booked reaches the disk in one save with the removal of the hand-off file (and,
// for a league game, the play program's saved copy): the game is booked once or not at all.
void write_booked_season(bool league_game) {
    teams_modified = 1;
    UniverseSave save;
    save.add_teams();
    save.add_universe(true);
    save.remove_with_save(HANDED_GAME_FILE);
    const auto directory = team_directory();
    if (league_game && directory) save.remove_with_save(*directory + PLAY_PROGRAM_COPY);
    save.commit_or_die();
}

// Why the last "game.35" was kept, for the start-up's message.
std::string kept_game_reason;

void keep_returned_game(const std::string& logged, const std::string& reason) {
    debug_log(logged);
    kept_game_reason = reason;
}

bool league_team_cached(std::uint8_t code) {
    return is_league_team_code(code) && cached_team(team_code_slot(code)) != nullptr;
}

// Reads "game.35" into game_record when it holds a whole record; false (logged) otherwise.
bool read_returned_game() {
    const auto size = host::file_size(HANDED_GAME_FILE);
    if (!size || *size != GAME_RECORD_SIZE) {
        keep_returned_game("game.35 is not a whole game record, not taken back",
                           "IT IS NOT A WHOLE GAME RECORD.");
        return false;
    }
    allocate_game_record();
    if (!host::read_exact(HANDED_GAME_FILE, game_record, GAME_RECORD_SIZE)) {
        keep_returned_game("game.35 cannot be read, not taken back", "IT CANNOT BE READ.");
        return false;
    }
    return true;
}

// Which returned game books what: the outcome of the checks.
enum class TakeBack { Refuse, Drop, AllStar, League };

// A finished league game's counters must balance before any of them is booked into the
// statistics (its decisions are settled by the booking itself).
bool counters_balance(const GameRecord& game) {
    InvariantOptions options;
    options.decisions_settled = false;
    const std::vector<std::string> faults = check_game_invariants(game, options);
    if (faults.empty()) return true;
    keep_returned_game("game.35 not taken back: " + faults.front() +
                           (faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) +
                                                    " more)"
                                              : ""),
                       "ITS COUNTERS DO NOT BALANCE.");
    return false;
}

TakeBack classify_returned_game(const GameRecord& game) {
    if (game.game_over != 1 || game.kind == GAME_KIND_EXHIBITION ||
        game.kind > GAME_KIND_ALL_STAR) {
        debug_log("game.35 unfinished or an exhibition, dropped");
        return TakeBack::Drop;
    }
    std::string fault;
    if (validate_game_record(game, &fault) != 1) {
        keep_returned_game("game.35 not taken back: " + fault, "IT IS NOT A SOUND GAME RECORD.");
        return TakeBack::Refuse;
    }
    // An All-Star game books its line score only; a league game books every counter.
    if (game.kind == GAME_KIND_ALL_STAR) return TakeBack::AllStar;
    if (!counters_balance(game)) return TakeBack::Refuse;
    if (!league_team_cached(game.home_code) || !league_team_cached(game.visiting_code) ||
        game.home_code == game.visiting_code) {
        keep_returned_game("game.35 not taken back: its teams are not in the universe",
                           "ITS TEAMS ARE NOT IN THE UNIVERSE.");
        return TakeBack::Refuse;
    }
    return TakeBack::League;
}

ReturnedGame take_back_read_game() {
    switch (classify_returned_game(*game_record)) {
    case TakeBack::Refuse:
        return ReturnedGame::Kept;
    case TakeBack::Drop:
        host::remove_file(HANDED_GAME_FILE);
        return ReturnedGame::Dropped;
    case TakeBack::AllStar:
        if (!book_all_star_game()) debug_log("game.35 All-Star game has no entry on its day, dropped");
        write_booked_season(false);
        return ReturnedGame::Booked;
    case TakeBack::League:
        break;
    }
    LeagueRecord& league = universe().leagues[game_record->schedule_league == 0 ? 0 : 1];
    const int index = returned_game_entry(league, *game_record);
    if (index < 0) {
        keep_returned_game("game.35 not taken back: no unplayed game of its teams on day " +
                               std::to_string(game_record->day),
                           "NO GAME OF ITS TEAMS ON ITS DAY.");
        return ReturnedGame::Kept;
    }
    book_league_game(league, index);
    write_booked_season(true);
    home_team = nullptr;
    visiting_team = nullptr;
    game_team_copied = {0, 0};
    return ReturnedGame::Booked;
}

} // namespace

ReturnedGame finish_returned_game() {
    kept_game_reason.clear();
    if (current_universe == nullptr || !host::file_exists(HANDED_GAME_FILE))
        return ReturnedGame::None;
    if (!head_to_head_loaded()) open_head_to_head_file();
    const ReturnedGame outcome = read_returned_game() ? take_back_read_game() : ReturnedGame::Kept;
    free_game_record();
    return outcome;
}

const std::string& kept_returned_game_reason() {
    return kept_game_reason;
}

} // namespace vellamore
