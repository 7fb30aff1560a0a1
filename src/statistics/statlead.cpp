/*
 * Turns a player record, a category number and a split into the text of a list cell and the key
 * that cell sorts by, and orders the gathered rows by that key. A category runs through its
 * group's switch to a Cell, then finish writes the text and ranked_key raises the number for
 * qualifying and position-matching players. The settings below steer those raises, so they must be
 * set before a sort starts and stay unchanged until it ends. Sorting recomputes keys through the
 * same functions that fill the cells, with the text going to a scratch buffer.
 */
#include "statistics/statlead.h"

#include <algorithm>

#include "model/averages.h"
#include "model/roster.h"
#include "model/ststrngs.h"
#include "model/universe.h"

namespace vellamore {

// Keys are not stored with the rows: group_key and ranked_key read these settings at each
// computation, so a change takes effect at the next sort without a new gather.
std::uint8_t leader_group = LEADER_GROUP_BATTING;
std::uint8_t leader_kind = LEADER_KIND_HISTORICAL;
std::uint8_t leader_qualify = 0;
std::uint8_t leader_direction = LEADER_MOST;
std::uint8_t leader_view = LEADER_VIEW_ALL;
std::uint8_t leader_position_filter = LEADER_FILTER_ALL_BATTERS;
std::vector<PlayerRecord> leader_rows;
// Kept apart from leader_rows.size(), so an index is valid only when it is below the smaller of
// the two.
int leader_count = 0;

namespace {

constexpr int DEFAULT_SEASON_GAMES = 162;

// Values are whole numbers scaled by the format: 312 as thousandths stands for 0.312, 345 as
// hundredths for 3.45 and 1625 as tenths for 162.5. Sorting compares these integers, so no
// floating point enters the order.
enum class Format { count, thousandths, hundredths, tenths };

// A cell value with the format its text is written in.
struct Cell {
    std::uint32_t value;
    Format format;
};

// The value turns unsigned here, so v must not be negative: -1 would become 4294967295 and outrank
// real numbers.
constexpr Cell count(int v) { return {static_cast<std::uint32_t>(v), Format::count}; }
constexpr Cell thousandths(int v) { return {static_cast<std::uint32_t>(v), Format::thousandths}; }
constexpr Cell hundredths(int v) { return {static_cast<std::uint32_t>(v), Format::hundredths}; }
constexpr Cell tenths(int v) { return {static_cast<std::uint32_t>(v), Format::tenths}; }

void write_cell(const Cell& cell, char* text) {
    switch (cell.format) {
    case Format::count: format_number(cell.value, text); break;
    case Format::thousandths: format_fixed(cell.value, 3, text); break;
    case Format::hundredths: format_fixed(cell.value, 2, text); break;
    case Format::tenths: format_fixed(cell.value, 1, text); break;
    }
}

// The bare value raised so that qualifying and (in the by-position view) matching players
// sort ahead of the others in the chosen direction.
std::uint32_t ranked_key(const PlayerRecord& record, std::uint32_t value) {
    const bool most = leader_direction == LEADER_MOST;
    if (leader_qualify == 1) {
        const bool q = leader_qualifies(record, leader_kind) == 1;
        // The raise goes to whichever side must end up with larger keys. With LEADER_MOST that is
        // the qualifying players; with LEADER_LEAST it is the others, who are pushed back: an ERA
        // of 2.50 that qualifies keeps 250, while 0.00 that does not becomes 100000.
        if (most == q) value += LEADER_QUALIFY_RAISE;
    }
    if (leader_view == LEADER_VIEW_BY_POSITION) {
        const bool p = leader_position_matches(record, leader_position_filter) == 1;
        // Twice the qualifying raise, so position outweighs qualification. With LEADER_MOST the
        // bands start at 300000 (both), 200000 (position only), 100000 (qualified only) and 0.
        // They stay apart as long as bare values are below 100000.
        if (most == p) value += LEADER_POSITION_RAISE;
    }
    return value;
}

// Writes the cell (or an empty text for a category outside the table) and gives the key.
std::uint32_t finish(const PlayerRecord& record, bool known, const Cell& cell, char* text) {
    // The key 0 comes back without raises, so with an unknown category the rows tie with one
    // another.
    if (!known) {
        text[0] = 0;
        return 0;
    }
    write_cell(cell, text);
    return ranked_key(record, cell.value);
}

// The case numbers are the column numbers of the list and must keep the order of BATTING_HEADINGS
// in statscr.cpp. Cases that read a field directly ignore s and show the same number in each
// split. On false, out is left untouched.
bool batting_cell(const PlayerRecord& r, int category, int s, Cell& out) {
    switch (category) {
    case 0: out = count(bat_at_bats(r, s)); break;
    case 1: out = thousandths(bat_average(r, s)); break;
    case 2: out = thousandths(bat_on_base(r, s)); break;
    case 3: out = thousandths(bat_slugging(r, s)); break;
    case 4: out = thousandths(bat_isolated_power(r, s)); break;
    case 5: out = thousandths(bat_production(r, s)); break;
    case 6: out = count(bat_hits(r, s)); break;
    case 7: out = count(bat_singles(r, s)); break;
    case 8: out = count(bat_doubles(r, s)); break;
    case 9: out = count(bat_triples(r, s)); break;
    case 10: out = count(bat_home_runs(r, s)); break;
    case 11: out = count(bat_total_bases(r, s)); break;
    case 12: out = count(bat_walks(r, s)); break;
    case 13: out = count(r.intentional_walks); break;
    case 14: out = count(r.sacrifice_flies); break;
    case 15: out = count(r.sacrifice_bunts); break;
    case 16: out = count(r.hit_by_pitch); break;
    case 17: out = count(bat_strikeouts(r, s)); break;
    case 18: out = thousandths(bat_strikeout_average(r, s)); break;
    case 19: out = count(r.runs); break;
    case 20: out = count(r.runs_batted_in); break;
    case 21: out = count(bat_runs_created(r, s)); break;
    case 22: out = count(bat_runs_produced(r, s)); break;
    case 23: out = count(r.stolen_bases); break;
    case 24: out = count(r.caught_stealing); break;
    case 25: out = thousandths(bat_steal_pct(r)); break;
    case 26: out = count(r.grounded_into_double_plays); break;
    case 27: out = count(r.pinch_at_bats); break;
    case 28: out = thousandths(bat_pinch_average(r)); break;
    case 29: out = count(r.pinch_hits); break;
    case 30: out = count(r.pinch_home_runs); break;
    case 31: out = count(r.games); break;
    case 32: out = count(bat_plate_appearances(r, s)); break;
    default: return false;
    }
    return true;
}

// Numbered like PITCHING_HEADINGS. Cases 30 to 34 repeat the first five fielding categories,
// reading index 0 of the fielding arrays.
bool pitching_cell(const PlayerRecord& r, int category, int s, Cell& out) {
    switch (category) {
    case 0: out = tenths(r.innings_pitched); break;
    case 1: out = hundredths(pit_era(r)); break;
    case 2: out = count(r.earned_runs); break;
    case 3: out = count(r.runs_allowed); break;
    case 4: out = count(r.pitcher_games); break;
    case 5: out = count(r.games_started); break;
    case 6: out = count(r.wins); break;
    case 7: out = count(r.losses); break;
    case 8: out = count(r.saves); break;
    case 9: out = count(r.complete_games); break;
    case 10: out = count(r.shutouts); break;
    case 11: out = count(pit_batters_faced(r, s)); break;
    case 12: out = count(pit_at_bats(r, s)); break;
    case 13: out = thousandths(pit_strikeout_rate(r, s)); break;
    case 14: out = thousandths(pit_walk_rate(r, s)); break;
    case 15: out = thousandths(pit_opp_average(r, s)); break;
    case 16: out = thousandths(pit_opp_on_base(r, s)); break;
    case 17: out = thousandths(pit_opp_slugging(r, s)); break;
    case 18: out = thousandths(pit_opp_production(r, s)); break;
    case 19: out = hundredths(pit_ratio(r)); break;
    case 20: out = count(pit_strikeouts(r, s)); break;
    case 21: out = count(pit_walks(r, s)); break;
    case 22: out = count(pit_singles(r, s)); break;
    case 23: out = count(pit_doubles(r, s)); break;
    case 24: out = count(pit_triples(r, s)); break;
    case 25: out = count(pit_home_runs(r, s)); break;
    case 26: out = count(pit_total_bases(r, s)); break;
    case 27: out = count(r.balks); break;
    case 28: out = count(r.wild_pitches); break;
    case 29: out = count(r.hit_batters); break;
    case 30: out = count(r.putouts[0]); break;
    case 31: out = count(r.assists[0]); break;
    case 32: out = count(r.double_plays[0]); break;
    case 33: out = count(r.errors[0]); break;
    case 34: out = thousandths(fld_fielding_pct(r, FIELDING_PRIMARY)); break;
    default: return false;
    }
    return true;
}

bool fielding_cell(const PlayerRecord& r, int category, Cell& out) {
    switch (category) {
    case 0: out = count(r.putouts[0]); break;
    case 1: out = count(r.assists[0]); break;
    case 2: out = count(r.double_plays[0]); break;
    case 3: out = count(r.errors[0]); break;
    case 4: out = thousandths(fld_fielding_pct(r, FIELDING_PRIMARY)); break;
    // Brings a percentage to the thousandths scale: 35 becomes 350 and reads as 0.350.
    case 5: out = thousandths(fld_caught_stealing_pct(r) * 10); break;
    case 6: out = count(r.passed_balls); break;
    default: return false;
    }
    return true;
}

// Games per team of the universe's schedule: in schedule mode 2 the games per opponent times
// the opponents in the player's league, as the schedule builder and the magic number count
// them. 162 when the schedule gives 0.
int scheduled_team_games(const UniverseRecord& u, const PlayerRecord& record) {
    int games = u.games_per_team;
    if (u.schedule_mode == 2) {
        int opponents = league_team_count(league_of_code(u, record.team_code));
        // A team does not play itself: with 14 teams and 12 games per opponent the season is 13 *
        // 12 = 156 games. A league count of 0 makes the product 0, which the return turns into
        // 162.
        if (opponents != 0) --opponents;
        games *= opponents;
    }
    return games == 0 ? DEFAULT_SEASON_GAMES : games;
}

// The games a simulated season has reached: the share of the regular season already played,
// in unsigned 32-bit arithmetic as the season days are kept.
int games_played_so_far(const UniverseRecord& u, int games) {
    if (u.current_day >= u.season_last_day) return games;
    std::uint32_t share = static_cast<std::uint32_t>(u.current_day - u.season_first_day) * 100u;
    // Guards the division when the season starts and ends on the same day.
    if (u.season_last_day != u.season_first_day)
        share /= static_cast<std::uint32_t>(u.season_last_day - u.season_first_day);
    // The share is a whole percentage and the result is cut down too: on day 45 of a season from
    // day 0 to day 180 it is 4500 / 180 = 25, and 162 games give 162 * 25 / 100 = 40.
    if (share < 100) games = games * static_cast<int>(share) / 100;
    return games;
}

} // namespace

std::uint32_t batting_leader_value(const PlayerRecord& record, int category, int split,
                                   char* text) {
    Cell cell{};
    const bool known = batting_cell(record, category, split, cell);
    return finish(record, known, cell, text);
}

std::uint32_t pitching_leader_value(const PlayerRecord& record, int category, int split,
                                    char* text) {
    Cell cell{};
    const bool known = pitching_cell(record, category, split, cell);
    return finish(record, known, cell, text);
}

std::uint32_t fielding_leader_value(const PlayerRecord& record, int category, char* text) {
    Cell cell{};
    const bool known = fielding_cell(record, category, cell);
    return finish(record, known, cell, text);
}

// The tests run in ascending order and each relies on the earlier ones having failed, so a new
// year has to go in at its place: 1873 gets past the 1871 test and stops at the next one with 90.
// Years before 1871 also give 90, and those after 1995 give 162.
int season_games_for_year(int year) {
    if (year == 1871) return 50;
    if (year < 1875) return 90;
    if (year <= 1876) return 70;
    if (year <= 1878) return 60;
    if (year == 1879) return 80;
    if (year <= 1882) return 85;
    if (year == 1883) return 95;
    if (year <= 1885) return 110;
    if (year == 1886) return 120;
    if (year == 1887) return 125;
    if (year <= 1890) return 130;
    if (year == 1891) return 140;
    if (year == 1892) return 150;
    if (year <= 1897) return 132;
    if (year <= 1899) return 154;
    if (year == 1900) return 140;
    if (year <= 1960) return 154;
    if (year <= 1980) return 162;
    if (year == 1981) return 110;
    if (year <= 1993) return 162;
    if (year == 1994) return 114;
    if (year == 1995) return 144;
    return 162;
}

int leader_qualifying_games(const PlayerRecord& record, std::uint8_t kind) {
    if (current_universe == nullptr) return DEFAULT_SEASON_GAMES;
    const UniverseRecord& u = *current_universe;
    int games = scheduled_team_games(u, record);
    // Career, playoff and championship kinds match neither test and keep the full schedule.
    if (kind == LEADER_KIND_SIMULATED) games = games_played_so_far(u, games);
    if (kind == LEADER_KIND_HISTORICAL) games = season_games_for_year(u.source_year);
    return games;
}

int leader_qualifies(const PlayerRecord& record, std::uint8_t kind) {
    const int games = leader_qualifying_games(record, kind);
    // Innings are stored times ten, so both sides are in tenths: 162 games ask for 1620. Batters
    // need 162 * 31 / 10 = 502 plate appearances, taken from the total split whichever split is on
    // show. When 0 games have been played, the bar is 0.
    if (record.position == 0) return record.innings_pitched >= games * 10 ? 1 : 0;
    return bat_plate_appearances(record, SPLIT_TOTAL) >= games * 31 / 10 ? 1 : 0;
}

// Pitchers are settled before the position codes are compared, so they match by role or the
// all-pitchers filter and never reach the infield and outfield tests.
int leader_position_matches(const PlayerRecord& record, std::uint8_t filter) {
    const std::uint8_t position = record.position;
    if (filter == LEADER_FILTER_ALL_BATTERS) return position != 0 ? 1 : 0;
    if (position == 0)
        return filter == LEADER_FILTER_ALL_PITCHERS || filter == pitcher_role(record) ? 1 : 0;
    if (filter == position) return 1;
    if (filter == LEADER_FILTER_INFIELDERS) {
        switch (position) {
        // Codes 12 and 13 appear here and among the outfielders, so such players match both
        // filters.
        case 1: case 2: case 3: case 4: case 5: case 11: case 12: case 13: case 15: return 1;
        default: return 0;
        }
    }
    if (filter == LEADER_FILTER_OUTFIELDERS) {
        switch (position) {
        case 6: case 7: case 8: case 10: case 12: case 13: return 1;
        default: return 0;
        }
    }
    return 0;
}

namespace {

// Has the LeaderCellFunction signature so that the sort can take it. A group value other than
// pitching or fielding counts as batting.
std::uint32_t group_key(const PlayerRecord& record, int category, int split, char* text) {
    if (leader_group == LEADER_GROUP_PITCHING)
        return pitching_leader_value(record, category, split, text);
    if (leader_group == LEADER_GROUP_FIELDING)
        return fielding_leader_value(record, category, text);
    return batting_leader_value(record, category, split, text);
}

} // namespace

void sort_leaders(int category, int split, std::uint8_t direction) {
    sort_leaders_by(category, split, direction, group_key);
}

// The direction given here should equal leader_direction, because ranked_key places its raises by
// that global and not by this argument.
void sort_leaders_by(int category, int split, std::uint8_t direction, LeaderCellFunction key) {
    char scratch[LEADER_TEXT_SIZE];
    const int count = std::min<int>(leader_count, static_cast<int>(leader_rows.size()));
    const bool most = direction == LEADER_MOST;
    for (int i = 1; i < count; ++i) {
        // A copy is needed, since the shift below overwrites entry i before the record is put
        // back.
        const PlayerRecord taken = leader_rows[i];
        const std::uint32_t k = key(taken, category, split, scratch);
        int lo = 0;
        int hi = i - 1;
        int mid = 0;
        std::uint32_t m = 0;
        while (lo <= hi) {
            mid = (lo + hi) / 2;
            m = key(leader_rows[mid], category, split, scratch);
            // With lo < hi, mid stays below hi, so the range shrinks without becoming empty. The
            // loop therefore ends here, with m holding the key of entry mid.
            if (lo == hi || m == k) break;
            if (most ? m < k : m > k)
                hi = mid;
            else
                lo = mid + 1;
        }
        // Placing 260 into 300, 280, 250 with LEADER_MOST probes 280, then 250, and inserts at
        // index 2, before 250. On a tie the record goes in front of the equal one, so tied rows do
        // not keep their gathered order.
        const int insert_at = (most ? m > k : m < k) ? mid + 1 : mid;
        for (int j = i; j > insert_at; --j)
            leader_rows[j] = leader_rows[j - 1];
        leader_rows[insert_at] = taken;
    }
}

} // namespace vellamore
