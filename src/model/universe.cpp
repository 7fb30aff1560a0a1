/*
 * Answers calendar, schedule and standings questions from the fixed universe and league records.
 * Most functions read a record the caller passes; the overloads without one go through
 * current_universe and fall back to year 0, false or 0 while it is null. The schedule functions
 * depend on entries sorted by day with the unused ones last. is_gm_universe is the one function
 * here that writes to a record.
 */
#include "model/universe.h"

#include <algorithm>

#include "model/fixed_text.h"

namespace vellamore {

UniverseRecord* current_universe = nullptr;
LeagueRecord* first_league = nullptr;
LeagueRecord* second_league = nullptr;

// The league pointers point into the record itself, so it must stay alive and in place while it is
// current.
void set_current_universe(UniverseRecord* universe) {
    current_universe = universe;
    first_league = universe ? &universe->leagues[0] : nullptr;
    second_league = universe ? &universe->leagues[1] : nullptr;
}

// ---- Calendar ----

namespace {

bool leap_year(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

} // namespace

// The mask leaves indexes up to 31 but the table holds 30 names, so the code is tested first: 255
// would give index 31.
std::string_view league_team_name(const UniverseRecord& universe, std::uint8_t code) {
    if (!is_league_team_code(code)) return {};
    return field_text(league_of_code(universe, code).team_names[team_code_index(code)]);
}

unsigned days_in_month(unsigned month, unsigned year) {
    switch (month) {
    case 0: case 2: case 4: case 6: case 7: case 9: case 11:
        return 31;
    case 3: case 5: case 8: case 10:
        return 30;
    default: // February, and any month number past December
        return leap_year(year) ? 29 : 28;
    }
}

// January 1 moves on one weekday a year and one more after a leap year. April 2023: 2023 + 505 -
// 20 + 5 = 2513, plus 31 + 28 + 31 gives 2603, and 2603 % 7 = 6, a Saturday.
unsigned weekday_of_month_start(unsigned month, unsigned year) {
    unsigned a = year + year / 4 - year / 100 + year / 400;
    for (unsigned m = 0; m < month; ++m) a += days_in_month(m, year);
    // The year terms already count this year's February 29 from January 1 on.
    if (leap_year(year)) a -= 1;
    return a % 7;
}

unsigned season_day_weekday(unsigned day, unsigned year) {
    return (day + weekday_of_month_start(SEASON_FIRST_MONTH, year)) % 7;
}

unsigned season_day_weekday(unsigned day) {
    const unsigned year = current_universe ? current_universe->season_year : 0;
    return season_day_weekday(day, year);
}

// Day 153 loses 30 + 31 + 30 + 31 + 31 and ends in month 8, September, with 0 left. Months past
// December count on from 12.
unsigned season_day_month(unsigned day, unsigned year) {
    unsigned month = SEASON_FIRST_MONTH;
    while (day >= days_in_month(month, year)) {
        day -= days_in_month(month, year);
        ++month;
    }
    return month;
}

unsigned season_day_of_month(unsigned day, unsigned year) {
    unsigned month = SEASON_FIRST_MONTH;
    while (day >= days_in_month(month, year)) {
        day -= days_in_month(month, year);
        ++month;
    }
    return day;
}

void split_season_day(unsigned day, std::uint8_t& month, std::uint8_t& day_of_month) {
    const std::uint8_t byte_day = static_cast<std::uint8_t>(day);
    std::uint8_t m = 0;
    // The number of entries below the day is the month: day 29 passes none and stays in April, day
    // 30 passes entry 1 and becomes month 1, day 1.
    for (int entry = 1; entry <= 7; ++entry) {
        if (month_start_days[entry] < byte_day) ++m;
    }
    month = m;
    day_of_month = static_cast<std::uint8_t>(byte_day - month_start_days[m]);
}

bool rosters_expanded(const UniverseRecord& universe) {
    return universe.current_day >= SEPTEMBER_FIRST_DAY &&
           universe.current_day <= universe.season_last_day;
}

bool rosters_expanded() { return current_universe && rosters_expanded(*current_universe); }

// ---- Schedule ----

std::uint16_t schedule_search(const LeagueRecord& league, std::uint16_t day) {
    // The walk back starts from the last probe, so middle outlives the loop. If entries 1249 to
    // 1252 are of the wanted day, the first probe hits 1250 and the walk ends at 1248.
    int low = 0;
    int high = SCHEDULE_SIZE;
    int middle = 0;
    while (low < high) {
        middle = (low + high) / 2;
        const std::uint16_t probed = league.schedule[middle].day;
        if (probed > day) {
            high = middle;
        } else if (probed < day) {
            low = middle + 1;
        } else {
            break;
        }
    }
    // Back to the last entry before the day: the probe may have landed inside a run of
    // entries of that day, or just behind the last earlier one.
    while (middle > 0 && league.schedule[middle].day >= day) --middle;
    return static_cast<std::uint16_t>(middle);
}

// Played and unplayed games count alike, since the flags are not looked at.
int count_team_games_from(const LeagueRecord& league, std::uint8_t code, std::uint16_t day) {
    int i = schedule_search(league, day);
    while (i < SCHEDULE_SIZE && league.schedule[i].day < day) ++i;
    int games = 0;
    for (; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i) {
        if (league.schedule[i].home == code || league.schedule[i].visitor == code) ++games;
    }
    return games;
}

// ---- Standings ----

namespace {

bool valid_index(int index) { return index >= 0 && index < LEAGUE_TEAMS; }

} // namespace

int team_wins(const LeagueRecord& league, int index) {
    if (!valid_index(index)) return 0;
    return league.home_wins[index] + league.away_wins[index];
}

int team_losses(const LeagueRecord& league, int index) {
    if (!valid_index(index)) return 0;
    return league.home_losses[index] + league.away_losses[index];
}

int league_team_count(const LeagueRecord& league) {
    return league.division_teams[0] + league.division_teams[1] + league.division_teams[2];
}

bool single_division_leagues(const UniverseRecord& universe) {
    return universe.division_teams[0][1] == 0 && universe.division_teams[0][2] == 0 &&
           universe.division_teams[1][1] == 0 && universe.division_teams[1][2] == 0;
}

bool single_division_leagues() {
    return current_universe && single_division_leagues(*current_universe);
}

std::uint8_t magic_number(const UniverseRecord& universe, std::uint8_t code) {
    if (!is_league_team_code(code)) return 0; // All-Star teams, no team
    const int index = team_code_index(code);
    const LeagueRecord& league = league_of_code(universe, code);

    const int division = index <= 9 ? 0 : index <= 19 ? 1 : 2;
    const int first = division * DIVISION_TEAMS;
    // A division holds at most ten indexes, whatever its stored count says.
    const int size = std::min<int>(league.division_teams[division], DIVISION_TEAMS);

    int games = universe.games_per_team;
    // In this mode the stored count is per opponent, and a team is not its own opponent: 12 games
    // in a league of 14 make 12 * 13 = 156.
    if (universe.schedule_mode == 2) {
        int opponents = league_team_count(league);
        if (opponents != 0) --opponents;
        games *= opponents;
    }

    // Wins and losses are counted in full: in a long schedule they pass 255.
    const int wins = team_wins(league, index);
    int fewest_losses = -1;
    for (int other = first; other < first + size; ++other) {
        if (other == index) continue;
        const int losses = team_losses(league, other);
        if (fewest_losses < 0 || losses < fewest_losses) fewest_losses = losses;
    }
    if (fewest_losses < 0) fewest_losses = 255; // alone in the division

    // The 1 makes the title outright, not shared: 162 games, 90 wins and a best rival with 60
    // losses give 13, and 103 wins beat the rival's possible 102. Clamping comes before the cast
    // because -102 would turn into 154 as a byte.
    const int magic = games - wins - fewest_losses + 1;
    return static_cast<std::uint8_t>(std::clamp(magic, 0, 255));
}

std::uint8_t magic_number(std::uint8_t code) {
    return current_universe ? magic_number(*current_universe, code) : 0;
}

// The name is rewritten even when the answer is 0, so the record cannot be const.
int is_gm_universe(UniverseRecord& universe) {
    for (char& c : universe.directory) {
        if (c == 0) break;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return field_text(universe.directory).starts_with("GM_") ? 1 : 0;
}

} // namespace vellamore
