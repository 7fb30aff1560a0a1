/*
 * Books a league's games day by day from a matrix of games each pair still owes.
 * schedule_by_opponent fills that matrix directly and the by-total functions fill it through
 * spread_games; both then let schedule_day call pick_series until it returns 0, and go on to
 * further days until no team has games left. The matrix and the hosting credits are shared globals
 * that a new run overwrites, so one league must be finished before the next is begun. Entries
 * already in the league's schedule are not cleared by the generators. set_night_flags is a
 * separate pass for the finished schedule, since it looks at whole days.
 */
#include "season/schedgen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "generic/msgbox.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "season/schedule.h"

namespace vellamore {

// One byte per pair, so at most 255 games. Both halves must change together, because the search
// may meet a pair in either order.
std::uint8_t pair_games[LEAGUE_TEAMS][LEAGUE_TEAMS];
std::uint8_t home_balance[LEAGUE_TEAMS][LEAGUE_TEAMS];

namespace {

// Both credits of a pair always add up to 200. As the team with the larger credit hosts and a
// series has at most 4 games, credits stay within 96 to 104 and the byte cannot wrap.
constexpr std::uint8_t HOME_BALANCE_START = 100;
constexpr int MAX_CONSECUTIVE_DAYS = 12; // a team that played 12 days in a row gets a day off
// 30 x 30 ordered pairs; the later stages in pair_taken are multiples of it.
constexpr int FULL_SEARCH = 900;         // every pair examined once
constexpr int SPREAD_STALL_LIMIT = 30;
// Two teams that have not played yet both get this value and so count as having been in the same
// division's parks.
constexpr std::uint8_t NO_DIVISION = 255;

// Weekdays of season_day_weekday.
constexpr unsigned SUNDAY = 0, MONDAY = 1, TUESDAY = 2, WEDNESDAY = 3, THURSDAY = 4, FRIDAY = 5,
                   SATURDAY = 6;
// Chances per 1000 that a lone game on a Tuesday or Wednesday stays a day game.
constexpr int TUESDAY_DAY_GAME = 200;
constexpr int WEDNESDAY_DAY_GAME = 333;

// Filling by bytes works because the elements are single bytes. Each run starts here, so credits
// from the other league do not decide who hosts.
void reset_home_balance() {
    std::memset(home_balance, HOME_BALANCE_START, sizeof(home_balance));
}

bool all_star_season() {
    return current_universe != nullptr && current_universe->all_star_game;
}

// The progress box, once a week of schedule.
void show_weekly_progress(const LeagueRecord& league, std::uint16_t day) {
    if (day % 7 != 0) return;
    const std::string title = std::string(field_text(league.name)) + " " + "LEAGUE";
    char date[32] = {};
    format_season_date(day, date);
    show_message(title.c_str(), "SCHEDULING GAMES FOR THE WEEK OF", date, 0);
}

// Puts the games on consecutive days. The pair holds the visitor in its high byte, so 0x0512 is
// team 5 visiting team 18. Flags start at 0 until set_night_flags runs.
void insert_series(LeagueRecord& league, std::uint16_t day, int games, std::uint16_t pair) {
    for (int g = 0; g < games; ++g) {
        ScheduleEntry entry;
        clear_schedule_entry(entry);
        entry.day = static_cast<std::uint16_t>(day + g);
        entry.flags = 0;
        entry.visitor = static_cast<std::uint8_t>(pair >> 8);
        entry.home = static_cast<std::uint8_t>(pair & 0xff);
        insert_game(league, entry);
    }
}

// Starts every series of the day.
void schedule_day(LeagueRecord& league, std::uint16_t day, std::uint32_t break_day) {
    // Each booked series changes both the schedule and pair_games, so every turn starts a new
    // search with fresh facts.
    for (;;) {
        std::uint16_t pair = 0xffff;
        const int games = pick_series(league, day, pair, break_day);
        if (games == 0) return;
        insert_series(league, day, games, pair);
    }
}

// What the pair search asks of each team on one day. The schedule does not change while a
// series is searched, so each answer is worked out once, when first needed.
struct DayFacts {
    // An object serves one call of pick_series; once a series is inserted its answers are out of
    // date.
    const LeagueRecord& league;
    std::uint16_t day;
    bool known[LEAGUE_TEAMS] = {};
    bool can_start[LEAGUE_TEAMS] = {}; // free on the day and the next, not 12 days in a row
    bool park_known[LEAGUE_TEAMS] = {};
    std::uint8_t park[LEAGUE_TEAMS] = {};
    int remaining[LEAGUE_TEAMS] = {};

    DayFacts(const LeagueRecord& l, std::uint16_t d) : league(l), day(d) {
        // Summed at once for all teams, before pick_series takes the chosen series out of
        // pair_games.
        for (int t = 0; t < LEAGUE_TEAMS; ++t)
            remaining[t] = remaining_games(t);
    }

    // The limit is tested only when a series starts, so a series already begun may carry a team
    // past 12 days.
    bool free_to_start(int team) {
        if (!known[team]) {
            const auto code = static_cast<std::uint8_t>(team);
            can_start[team] = !team_plays_on_day(league, code, day) &&
                              !team_plays_on_day(league, code, day + 1) &&
                              consecutive_game_days(league, code, day) < MAX_CONSECUTIVE_DAYS;
            known[team] = true;
        }
        return can_start[team];
    }

    std::uint8_t last_park(int team) {
        if (!park_known[team]) {
            park[team] = last_park_division(league, static_cast<std::uint8_t>(team), day);
            park_known[team] = true;
        }
        return park[team];
    }
};

bool pair_eligible(DayFacts& facts, int e, int f) {
    // The matrix is checked before the schedule, so pairs with nothing left to play cost no
    // schedule lookups.
    return team_in_use(facts.league, e) && team_in_use(facts.league, f) && e != f &&
           pair_games[e][f] > 0 && facts.free_to_start(e) && facts.free_to_start(f);
}

// The preferences, given up one after the other as the search grows longer: not just met,
// last games in the same division's parks, both with the most games left.
bool pair_taken(bool met, bool same_parks, bool e_most, bool f_most, int i) {
    // Each 900 steps are one full round of the pairs. In the first round all four preferences must
    // hold; after 900 one team with the most games is enough; after 1800 the parks stop mattering
    // if both have the most; after 2700 one is enough again; after 3600 any pair that did not just
    // meet will do. A pair that met yesterday has to wait until after step 4500, and then still
    // needs a team with the most games left.
    if (!met && same_parks && e_most && f_most) return true;
    if (!met && same_parks && e_most && i > 900) return true;
    if (!met && same_parks && f_most && i > 900) return true;
    if (!met && e_most && f_most && i > 1800) return true;
    if (!met && e_most && i > 2700) return true;
    if (!met && f_most && i > 2700) return true;
    if (!met && i > 3600) return true;
    if (e_most && i > 4500) return true;
    if (f_most && i > 4500) return true;
    // This last stage takes any eligible pair, so a search that has seen one is sure to end.
    return i > 5400;
}

// Series of 3 in midweek and on Saturdays, 4 on Sundays, Mondays and Thursdays; a pair's last
// games are split into even series.
int series_length(std::uint16_t day, int left) {
    // Expects left to be at least 1, which pair_eligible ensures, and returns 1 to 4. Below the
    // weekday's threshold the whole rest is played as one series.
    const unsigned w = season_day_weekday(day);
    int n = left;
    if ((w == SATURDAY || w == TUESDAY || w == WEDNESDAY || w == FRIDAY) && left >= 3)
        n = 3;
    else if ((w == SUNDAY || w == MONDAY || w == THURSDAY) && left >= 4)
        n = 4;
    // These tests override the weekday. Eight games left on a Wednesday would give 3, but become
    // 4, and the remaining 4 are then played as 2 and 2; five become 3 and 2.
    if (left == 8) n = 4;
    if (left == 6 || left == 5) n = 3;
    if (left == 4) n = 2;
    return n;
}

std::uint16_t schedule_to_end(LeagueRecord& league, std::uint16_t b) {
    std::uint16_t day = GENERATED_FIRST_DAY;
    const bool first = &league == first_league;
    do {
        show_weekly_progress(league, day);
        schedule_day(league, day, b);
        day += 1;
        // Tested after the step to the next day, so day b - 2 itself starts nothing. With b = 94,
        // series start on day 91, the day becomes 92 and jumps to 96.
        if (day == b - 2 && all_star_season()) {
            current_universe->all_star_day = b;
            // Done in the first league's run alone, since add_all_star_game writes into both
            // leagues and a second call would add the game twice.
            if (first) add_all_star_game(b);
            day += 4;
        }
    } while (most_remaining_games(league) != 0);
    return day;
}

} // namespace

// The range is checked before the stem is read, so any int may be passed.
bool team_in_use(const LeagueRecord& league, int index) {
    return index >= 0 && index < LEAGUE_TEAMS && league.team_stems[index][0] != 0;
}

void schedule_by_opponent(LeagueRecord& league, int n) {
    std::memset(pair_games, 0, sizeof(pair_games));
    reset_home_balance();
    // Clamped because the matrix holds bytes; a negative n means no games. With 4 teams and n = 6
    // each team plays 18.
    const auto games = static_cast<std::uint8_t>(std::clamp(n, 0, 255));
    for (int a = 0; a < LEAGUE_TEAMS; ++a)
        for (int b = 0; b < LEAGUE_TEAMS; ++b)
            if (a != b && team_in_use(league, a) && team_in_use(league, b))
                pair_games[a][b] = games;

    std::uint16_t day = GENERATED_FIRST_DAY;
    do {
        show_weekly_progress(league, day);
        // NO_BREAK_DAY is so large that the shortening in pick_series cannot apply, even when the
        // season has an All-Star game.
        schedule_day(league, day, NO_BREAK_DAY);
        day += 1;
    } while (most_remaining_games(league) != 0);
}

std::uint16_t schedule_by_total(LeagueRecord& league, int t) {
    // Estimates the day when half of the games are played, at six games in seven days: for t =
    // 162, 81 x 7 / 6 gives 94.
    int b = ((t / 2) * 7) / 6;
    if (b < 4) b = 6;
    return schedule_by_total_with_break(league, t, static_cast<std::uint16_t>(b));
}

std::uint16_t schedule_by_total_with_break(LeagueRecord& league, int t, std::uint16_t b) {
    // spread_games clears pair_games itself. Its result is not used, so a matrix that fell short
    // is scheduled as it is.
    spread_games(league, t);
    reset_home_balance();
    return schedule_to_end(league, b);
}

int spread_games(LeagueRecord& league, int t) {
    // Counts each game once although it fills two cells: 162 games for 30 teams make 2430.
    const int goal = t * league_team_count(league) / 2;
    int counts[LEAGUE_TEAMS] = {};
    std::memset(pair_games, 0, sizeof(pair_games));
    int fewest_pair = 0;
    int fewest_count = 0;
    std::uint8_t stall = 0;
    int placed = 0;

    while (placed < goal) {
        bool candidate = false;
        for (int a = 0; a < LEAGUE_TEAMS; ++a) {
            for (int c = 0; c < LEAGUE_TEAMS; ++c) {
                if (!team_in_use(league, a) || !team_in_use(league, c) || a == c) continue;
                // Only two teams that both stand at the fewest count may be paired, which keeps
                // all totals close together. The counts are updated within the pass, so later
                // pairs are judged by the new minimum.
                if (counts[a] != fewest_count || counts[c] != fewest_count) continue;
                // Keeps a team from exceeding t and also stops the rest of a pass from placing
                // games beyond the goal.
                if (counts[a] >= t || counts[c] >= t) continue;
                candidate = true;
                // Normally a pair must also have met least often. After 30 refusals since the last
                // placed game the next candidate is taken anyway, as the least-met pairs may be
                // out of reach while their teams have different counts.
                if (stall == SPREAD_STALL_LIMIT || pair_games[a][c] == fewest_pair) {
                    stall = 0;
                    placed += 1;
                    pair_games[a][c] += 1;
                    pair_games[c][a] += 1;
                    counts[a] += 1;
                    counts[c] += 1;
                    fewest_pair = fewest_pair_games(league);
                    fewest_count = fewest_team_games(league, counts);
                } else {
                    stall += 1;
                }
            }
        }
        // Without a single pair of teams at the fewest count the next pass would be the same
        // as this one: the teams left short have nobody to play.
        if (!candidate) break;
    }
    return placed;
}

// Walks all ordered pairs from a random start: f moves every step and e every 30 steps, both
// wrapping around. Starting at e = 28 and f = 5, step 30 is back at f = 5 with e = 29, and step 60
// has e = 0.
int pick_series(LeagueRecord& league, std::uint16_t day, std::uint16_t& pair, std::uint32_t b) {
    pair = 0xffff;
    const int most = most_remaining_games(league);
    int e = random_below(LEAGUE_TEAMS);
    int f = random_below(LEAGUE_TEAMS);
    int i = 0;
    bool seen = false;
    DayFacts facts(league, day);

    for (;;) {
        if (pair_eligible(facts, e, f)) {
            const auto ce = static_cast<std::uint8_t>(e);
            const auto cf = static_cast<std::uint8_t>(f);
            // Looks two days back, which cannot go below day 0 because generated seasons start on
            // day 2.
            const bool met = teams_meet_on_day(league, day - 1, ce, cf) ||
                             teams_meet_on_day(league, day - 2, ce, cf);
            const bool same_parks = facts.last_park(e) == facts.last_park(f);
            if (pair_taken(met, same_parks, facts.remaining[e] == most, facts.remaining[f] == most,
                           i)) {
                const int left = pair_games[e][f];
                int n = series_length(day, left);
                if (all_star_season() && day < b) {
                    // Shortens the series so that its last game is on day b - 2 at the latest.
                    // With b = 94 on day 91, a series of 4 is cut to 2 and covers days 91 and 92.
                    while (day + static_cast<std::uint32_t>(n) > b - 1 && n > 0)
                        --n;
                }
                pair_games[e][f] = static_cast<std::uint8_t>(pair_games[e][f] - n);
                pair_games[f][e] = static_cast<std::uint8_t>(pair_games[f][e] - n);
                // On equal credit e hosts. For e = 3, f = 7 and 100 each, a series of 3 gives pair
                // 7 x 256 + 3 = 1795 and credits 97 and 103, so team 7 hosts the next series
                // whichever of the two is e.
                if (home_balance[f][e] > home_balance[e][f]) {
                    pair = static_cast<std::uint16_t>(e * 256 + f);
                    home_balance[f][e] = static_cast<std::uint8_t>(home_balance[f][e] - n);
                    home_balance[e][f] = static_cast<std::uint8_t>(home_balance[e][f] + n);
                } else {
                    pair = static_cast<std::uint16_t>(f * 256 + e);
                    home_balance[e][f] = static_cast<std::uint8_t>(home_balance[e][f] - n);
                    home_balance[f][e] = static_cast<std::uint8_t>(home_balance[f][e] + n);
                }
                return n;
            }
            // Remembers that an eligible pair exists although it was refused for now, so the
            // search goes on into the looser stages.
            seen = true;
        }
        f = (f + 1) % LEAGUE_TEAMS;
        i += 1;
        if (i % LEAGUE_TEAMS == 0) e = (e + 1) % LEAGUE_TEAMS;
        // A whole round without an eligible pair settles the day, since nothing changes during the
        // search; pair is still 0xFFFF then.
        if (i > FULL_SEARCH && !seen) return 0;
    }
}

// Both leagues get the same entry, with the same home team. Without a current universe nothing
// happens.
void add_all_star_game(std::uint16_t day) {
    if (current_universe == nullptr) return;
    current_universe->all_star_day = day;
    ScheduleEntry entry;
    clear_schedule_entry(entry);
    entry.day = day;
    entry.flags = SCHEDULE_NIGHT | SCHEDULE_USER_MANAGED;
    const bool odd_year = (current_universe->season_year % 2) != 0;
    entry.home = odd_year ? ALL_STAR_FIRST : ALL_STAR_SECOND;
    entry.visitor = odd_year ? ALL_STAR_SECOND : ALL_STAR_FIRST;
    insert_game(*first_league, entry);
    insert_game(*second_league, entry);
}

// Relies on the games being sorted by day with the unused entries behind them, because a day is
// taken as one unbroken run.
void set_night_flags(LeagueRecord& league) {
    int i = 0;
    while (i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY) {
        const std::uint16_t day = league.schedule[i].day;
        int end = i;
        while (end < SCHEDULE_SIZE && league.schedule[end].day == day)
            ++end;

        // Every game of the day gets its flag first; ordering the day while walking it would
        // move games past the walk.
        for (int k = i; k < end; ++k) {
            ScheduleEntry entry = league.schedule[k];
            const std::uint8_t status = doubleheader_status(league, entry);
            if (entry.home == ALL_STAR_FIRST || entry.visitor == ALL_STAR_FIRST) {
                entry.flags |= SCHEDULE_NIGHT;
            } else if (status != DOUBLEHEADER_NO_GAME) {
                // The old night bit is cleared first, so running the pass again decides afresh.
                // The first game of a doubleheader gets no further test and stays a day game.
                entry.flags &= static_cast<std::uint8_t>(~SCHEDULE_NIGHT);
                bool night = false;
                if (status == DOUBLEHEADER_SECOND) {
                    night = true;
                } else if (status == DOUBLEHEADER_NONE) {
                    const unsigned w = season_day_weekday(day);
                    if (w == TUESDAY) {
                        const int draw = random_below(1000);
                        // Draws 0 to 199 leave a day game and 200 to 999 make a night game. Other
                        // weekdays use no random number.
                        night = draw >= TUESDAY_DAY_GAME;
                    } else if (w == WEDNESDAY) {
                        const int draw = random_below(1000);
                        night = draw >= WEDNESDAY_DAY_GAME;
                    } else {
                        night = w >= MONDAY && w <= FRIDAY;
                    }
                }
                if (night) entry.flags |= SCHEDULE_NIGHT;
            }
            league.schedule[k] = entry;
        }
        // Must follow the whole loop over the day, when all its flags are final.
        order_day_night(league, day);
        i = end;
    }
}

// The diagonal is zero, so a team adds nothing for itself. An index outside the league gives 0.
int remaining_games(int index) {
    if (index < 0 || index >= LEAGUE_TEAMS) return 0;
    int games = 0;
    for (int other = 0; other < LEAGUE_TEAMS; ++other)
        games += pair_games[index][other];
    return games;
}

// The generators stop when this reaches 0, which a league without teams gives at once.
int most_remaining_games(const LeagueRecord& league) {
    int most = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t)
        if (team_in_use(league, t)) most = std::max(most, remaining_games(t));
    return most;
}

// During spread_games the matrix counts games already placed, so this is the least number of
// meetings so far. Fewer than two teams give 0.
int fewest_pair_games(const LeagueRecord& league) {
    int fewest = -1;
    for (int a = 0; a < LEAGUE_TEAMS; ++a)
        for (int b = 0; b < LEAGUE_TEAMS; ++b)
            if (a != b && team_in_use(league, a) && team_in_use(league, b) &&
                (fewest < 0 || pair_games[a][b] < fewest))
                fewest = pair_games[a][b];
    return fewest < 0 ? 0 : fewest;
}

int fewest_team_games(const LeagueRecord& league, const int (&counts)[LEAGUE_TEAMS]) {
    int fewest = -1;
    for (int t = 0; t < LEAGUE_TEAMS; ++t)
        if (team_in_use(league, t) && (fewest < 0 || counts[t] < fewest)) fewest = counts[t];
    return fewest < 0 ? 0 : fewest;
}

// Walks back from the position found for the day, so the first hit is the team's latest game. A
// visitor takes on the host's division, and the result is capped at 2. A negative start skips the
// loop and gives 255.
std::uint8_t last_park_division(const LeagueRecord& league, std::uint8_t team, std::uint16_t day) {
    for (int i = schedule_search(league, day); i >= 0; --i) {
        const ScheduleEntry& entry = league.schedule[i];
        if (entry.home == team || entry.visitor == team)
            return static_cast<std::uint8_t>(
                std::min(team_code_index(entry.home) / DIVISION_TEAMS, 2));
    }
    return NO_DIVISION;
}

} // namespace vellamore
