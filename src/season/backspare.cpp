/*
 * Works on the shared season state: the current universe's schedules and standings, the current
 * game record and the home and visiting team pointers. The play-off and series routines read team
 * codes from the standings or take them from the caller, let one random draw settle the home side,
 * insert the games and then move the current day. The booking and marked-game routines start from
 * schedule_search and walk forward through a league's entries. Routines that need the universe
 * return without effect when none is loaded.
 */
#include "season/backspare.h"

#include <memory>
#include <utility>

#include "engine/initgame.h"
#include "engine/watchhook.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "season/back.h"
#include "season/playoffs.h"
#include "season/schedule.h"

namespace vellamore {

namespace {

constexpr int BLANK_GLYPH = 65;
// Indexes into the universe's round_first_day and series_length, which are read with the same
// round number.
constexpr int SERIES_ROUND_ONE = 0;
constexpr int SERIES_FINAL_ROUND = 2;

// These own the records; home_team and visiting_team merely point at them and may point elsewhere.
std::unique_ptr<TeamRecord> home_buffer;
std::unique_ptr<TeamRecord> visiting_buffer;

int league_number(const LeagueRecord& league) {
    // The league is told by its address, not its contents, so a copy of the second league would
    // count as league 0. The caller must have a current universe.
    return &league == &current_universe->leagues[1] ? 1 : 0;
}

// The team code at a standings position of the league (NO_TEAM for an empty place).
std::uint8_t standings_code(const LeagueRecord& league, int position) {
    const std::uint8_t index = league.standings_order[position];
    // An order entry of LEAGUE_TEAMS or more marks an empty place and must not be made into a
    // code.
    return index < LEAGUE_TEAMS ? make_team_code(league_number(league), index) : NO_TEAM;
}

// The first home team of a series or game: the first named unless the draw swaps them.
void draw_home_side(std::uint8_t& first, std::uint8_t& second) {
    // With draws from 0 to 999, the values 501 to 999 swap the sides and 0 to 500 keep them.
    const int draw = random_below(1000);
    if (draw > 500) std::swap(first, second);
}

} // namespace

void allocate_game_team_buffers() {
    free_game_team_buffers();
    home_buffer = std::make_unique<TeamRecord>();
    visiting_buffer = std::make_unique<TeamRecord>();
    home_team = home_buffer.get();
    visiting_team = visiting_buffer.get();
}

void free_game_team_buffers() {
    // Only pointers at the buffers owned here are cleared, so a team set from elsewhere stays. The
    // comparison has to come before the reset, after which the buffer's address is gone.
    if (home_team != nullptr && home_team == home_buffer.get()) home_team = nullptr;
    if (visiting_team != nullptr && visiting_team == visiting_buffer.get()) visiting_team = nullptr;
    home_buffer.reset();
    visiting_buffer.reset();
}

void store_game_teams() {
    if (home_team != nullptr) store_team(*home_team);
    if (visiting_team != nullptr) store_team(*visiting_team);
}

int any_marked_game_today() {
    if (current_universe == nullptr) return 0;
    const std::uint16_t today = current_universe->current_day;
    for (const LeagueRecord& league : current_universe->leagues) {
        // The walk relies on entries standing in day order: earlier days are passed over, and a
        // later day, an unused entry or the table's end stops it.
        for (int i = schedule_search(league, today);
             i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY &&
             league.schedule[i].day <= today;
             ++i) {
            const ScheduleEntry& entry = league.schedule[i];
            if (entry.day == today && (entry.flags & SCHEDULE_USER_MANAGED)) return 1;
        }
    }
    return 0;
}

int poll_once() {
    poll_input();
    return RESULT_STAY;
}

int sprite_text_width(std::uint8_t font, const char* text) {
    // The flag is stripped before the range test, so font byte 0x82 gives set 2.
    const int k = font & ~FONT_SPRITE_FLAG;
    if ((font & FONT_SPRITE_FLAG) == 0 || k >= SPRITE_FONT_COUNT || text == nullptr) return 0;
    const auto& glyphs = sprite_fonts[static_cast<std::size_t>(k)];
    int width = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        // Read as unsigned, so characters above 127 do not turn into negative codes.
        const int code = static_cast<unsigned char>(*c);
        const int index = code == ' ' ? BLANK_GLYPH : code - FIRST_GLYPH_CHARACTER;
        if (index < 0 || index >= GLYPH_COUNT) continue;
        const SpriteFrame* glyph = glyphs[static_cast<std::size_t>(index)].get();
        // The last glyph gets its extra column too: glyphs 5 and 7 wide give 6 + 8 = 14.
        if (glyph != nullptr) width += glyph->width() + 1;
    }
    return width;
}

void copy_game_file_names() {
    if (game_record == nullptr || current_universe == nullptr) return;
    GameRecord& game = *game_record;
    const UniverseRecord& u = *current_universe;
    set_field_text(game.universe_name, field_text(u.directory));
    // The code selects both the league and the team's place in its stem table, so it is tested
    // before either is looked up.
    if (is_league_team_code(game.home_code))
        set_field_text(game.home_stem, field_text(league_of_code(u, game.home_code)
                                                      .team_stems[team_code_index(game.home_code)]));
    if (is_league_team_code(game.visiting_code))
        set_field_text(game.visiting_stem,
                       field_text(league_of_code(u, game.visiting_code)
                                      .team_stems[team_code_index(game.visiting_code)]));
}

int code_minus_eight(int v) {
    // 31 stays 31, 32 becomes 24 and 40 becomes 32. Results 24 to 31 can come from two inputs, so
    // the shift can't be undone from the result alone.
    return v >= 32 ? v - 8 : v;
}

void book_final_in_second_league() {
    if (current_universe == nullptr || game_record == nullptr) return;
    LeagueRecord& second = current_universe->leagues[1];
    const std::uint8_t opponent =
        current_universe->leagues[0].postseason_teams[POSTSEASON_FINAL_OPPONENT];
    const std::uint16_t today = current_universe->current_day;
    int i = schedule_search(second, today);
    // Stops at the first entry that is neither before today nor played, which may lie on a later
    // day; the day is therefore tested again below.
    while (i < SCHEDULE_SIZE && second.schedule[i].day != SCHEDULE_UNUSED_DAY &&
           (second.schedule[i].day < today || (second.schedule[i].flags & SCHEDULE_PLAYED)))
        ++i;
    if (i >= SCHEDULE_SIZE || opponent == NO_TEAM) return;
    ScheduleEntry& entry = second.schedule[i];
    // Only this one entry is considered. If today's first unplayed game is between other teams,
    // nothing is booked, even when the opponent plays later in the day.
    if (entry.day != today || (entry.home != opponent && entry.visitor != opponent)) return;
    store_game_result(second, i);
    entry.flags = static_cast<std::uint8_t>(entry.flags | SCHEDULE_PLAYED);
}

void schedule_division_playoff_games(LeagueRecord& league) {
    if (current_universe == nullptr) return;
    UniverseRecord& u = *current_universe;
    bool inserted = false;
    for (int division = 0; division < 2; ++division) {
        if (league.division_teams[division] < 2) continue;
        // Each division fills DIVISION_TEAMS places of the standings order, so division 1's leader
        // stands at place DIVISION_TEAMS.
        const int first_place = division * DIVISION_TEAMS;
        const std::uint8_t second_index = league.standings_order[first_place + 1];
        // The index is checked before it is used to look up the games behind.
        if (second_index >= LEAGUE_TEAMS || league.games_behind[second_index] != 0) continue;
        std::uint8_t visitor = standings_code(league, first_place);
        std::uint8_t home = standings_code(league, first_place + 1);
        if (visitor == NO_TEAM) continue;
        draw_home_side(visitor, home);
        ScheduleEntry entry;
        clear_schedule_entry(entry);
        entry.day = u.season_last_day;
        entry.visitor = visitor;
        entry.home = home;
        // insert_game stands first in the "or" so that it still runs for division 1 after division
        // 0 has inserted a game.
        inserted = insert_game(league, entry) || inserted;
    }
    if (inserted) u.current_day = u.season_last_day;
}

void schedule_first_round_series(LeagueRecord& league) {
    if (current_universe == nullptr) return;
    UniverseRecord& u = *current_universe;
    std::uint8_t home = standings_code(league, 0);
    std::uint8_t visitor = standings_code(league, DIVISION_TEAMS);
    // Without both leaders the routine leaves before the draw, so neither the schedule nor the
    // current day changes.
    if (home == NO_TEAM || visitor == NO_TEAM) return;
    draw_home_side(home, visitor);
    const int day = u.round_first_day[SERIES_ROUND_ONE];
    insert_series(league, day, home, visitor, u.series_length[SERIES_ROUND_ONE]);
    u.current_day = static_cast<std::uint16_t>(day);
}

void schedule_final_series(std::uint8_t a, std::uint8_t b) {
    if (current_universe == nullptr) return;
    UniverseRecord& u = *current_universe;
    // The codes are by-value copies, so the swap is not seen by the caller.
    draw_home_side(a, b);
    const int day = u.round_first_day[SERIES_FINAL_ROUND];
    insert_series(u.leagues[0], day, a, b, u.series_length[SERIES_FINAL_ROUND]);
    u.current_day = static_cast<std::uint16_t>(day);
}

} // namespace vellamore
