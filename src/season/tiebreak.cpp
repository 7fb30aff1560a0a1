/*
 * Turns ties at the end of the regular season into extra games. A search through the standings
 * collects the tied team indices in a list, schedule_tiebreak_games picks the fixed pattern for
 * their number, and the pattern reorders the teams by random draws before it inserts night games.
 * Game days are counted from season_last_day at the moment of insertion, so shift_postseason_days,
 * which moves that day, belongs after the games are in.
 */
#include "season/tiebreak.h"

#include <algorithm>
#include <utility>

#include "generic/random.h"
#include "model/fixed_text.h"
#include "season/playoffs.h"
#include "season/schedule.h"

namespace vellamore {

// Holds the length of the longest pattern scheduled, not a sum: patterns start on the same day and
// run side by side.
std::uint8_t tiebreak_days = 0;

namespace {

// The tied teams of one pattern, a, b, c, ... in list order.
using Tied = std::array<std::uint8_t, 8>;

enum : int { A, B, C, D, E, F, G, H };

bool index_in_use(const LeagueRecord& league, int index) {
    return !field_text(league.team_stems[index]).empty();
}

// Compares addresses, so the record must be the universe's own; a copy of the second league would
// count as league 0.
int league_number(const LeagueRecord& league) {
    return current_universe != nullptr && &league == &current_universe->leagues[1] ? 1 : 0;
}

// Fills from the front without gaps, which tied_teams relies on. An index that finds no free entry
// is dropped.
void append(TieList& list, int index) {
    for (auto& entry : list)
        if (entry == NO_TEAM) {
            entry = static_cast<std::uint8_t>(index);
            return;
        }
}

int tied_count(const TieList& list) {
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [](std::uint8_t entry) { return entry != NO_TEAM; }));
}

// Takes the first eight entries, enough for the largest pattern. With fewer teams the rest are
// NO_TEAM, and a pattern must not use those positions.
Tied tied_teams(const TieList& list) {
    Tied tied{};
    std::copy_n(list.begin(), tied.size(), tied.begin());
    return tied;
}

// Each exchange has a draw of its own, taken in the listed order.
void exchange_on_draw(Tied& tied, int x, int y, int threshold) {
    // A draw equal to the threshold changes nothing: 500 exchanges from 501 up and 400 from 401
    // up, so the lower threshold exchanges more often.
    const int draw = random_below(1000);
    if (draw > threshold) std::swap(tied[x], tied[y]);
}

// A game on the day `offset` days after the last regular-season day.
void insert_tiebreak_game(LeagueRecord& league, const Tied& tied, int offset, int host,
                          int visitor) {
    const int number = league_number(league);
    ScheduleEntry entry;
    // Cleared first, so that the fields not set below hold no leftover values.
    clear_schedule_entry(entry);
    entry.day = static_cast<std::uint16_t>(current_universe->season_last_day + offset);
    entry.flags = SCHEDULE_NIGHT;
    entry.home = make_team_code(number, tied[host]);
    entry.visitor = make_team_code(number, tied[visitor]);
    insert_game(league, entry);
}

} // namespace

int find_division_ties(LeagueRecord& league) {
    std::array<TieList, DIVISIONS> lists;
    for (auto& list : lists)
        list.fill(NO_TEAM);
    // Unused places are left out because they could show 0 games behind as well. The games-behind
    // values must be up to date before this runs.
    for (int index = 0; index < LEAGUE_TEAMS; ++index)
        if (index_in_use(league, index) && league.games_behind[index] == 0)
            append(lists[index / DIVISION_TEAMS], index);

    int found = 0;
    // The order of the divisions fixes which tie uses which random draws, so changing it changes
    // the outcome for the same random sequence. A sole leader gives a count of 1 and no games.
    for (int division : {1, 2, 0})
        if (tied_count(lists[division]) >= 2 && schedule_tiebreak_games(league, lists[division]))
            found = 1;
    return found;
}

int find_wildcard_tie(LeagueRecord& league) {
    if (count_divisions(league) != DIVISIONS) return 0;

    // The mark to reach is the highest win total among the runners-up. If no division has one, it
    // stays -1, no team matches and the list remains empty.
    int best = -1;
    for (int division = 0; division < DIVISIONS; ++division) {
        if (league.division_teams[division] < 2) continue;
        const std::uint8_t runner_up = league.standings_order[division * DIVISION_TEAMS + 1];
        if (runner_up == NO_TEAM) continue;
        best = std::max(best, team_wins(league, runner_up));
    }

    TieList list;
    list.fill(NO_TEAM);
    for (int division = 0; division < DIVISIONS; ++division) {
        // Position 0 is the division leader and is skipped; the cap keeps the positions from
        // running into the next division's places. With runners-up on 90, 88 and 90 wins and a
        // third-placed team also on 90, three teams are tied.
        const int teams = std::min<int>(league.division_teams[division], DIVISION_TEAMS);
        for (int position = 1; position < teams; ++position) {
            const std::uint8_t index = league.standings_order[division * DIVISION_TEAMS + position];
            if (index != NO_TEAM && team_wins(league, index) == best) append(list, index);
        }
    }
    if (tied_count(list) < 2) return 0;
    return schedule_tiebreak_games(league, list);
}

int schedule_tiebreak_games(LeagueRecord& league, const TieList& list) {
    int days = 0;
    switch (tied_count(list)) {
    case 2:
        days = schedule_tiebreak_two(league, list);
        break;
    case 3:
        days = schedule_tiebreak_three(league, list);
        break;
    case 4:
        days = schedule_tiebreak_four(league, list);
        break;
    case 5:
        days = schedule_tiebreak_five(league, list);
        break;
    case 6:
        days = schedule_tiebreak_six(league, list);
        break;
    case 7:
        days = schedule_tiebreak_seven(league, list);
        break;
    case 8:
        days = schedule_tiebreak_eight(league, list);
        break;
    default:
        return 0; // nine or ten: the standings order decides
    }
    tiebreak_days = static_cast<std::uint8_t>(std::max<int>(tiebreak_days, days));
    return 1;
}

int schedule_tiebreak_two(LeagueRecord& league, const TieList& list) {
    Tied t = tied_teams(list);
    // The draw only decides who is at home, since the team at B is the host.
    exchange_on_draw(t, A, B, 500);
    insert_tiebreak_game(league, t, 1, B, A);
    return 1;
}

int schedule_tiebreak_three(LeagueRecord& league, const TieList& list) {
    Tied t = tied_teams(list);
    // Each team plays the other two, once at home and once away. With draws of 700 and 200 the
    // list a, b, c becomes b, a, c: a hosts b, c hosts a, and b hosts c.
    exchange_on_draw(t, A, B, 400);
    exchange_on_draw(t, A, C, 400);
    insert_tiebreak_game(league, t, 1, B, A);
    insert_tiebreak_game(league, t, 2, C, B);
    insert_tiebreak_game(league, t, 3, A, C);
    return 3;
}

int schedule_tiebreak_four(LeagueRecord& league, const TieList& list) {
    Tied t = tied_teams(list);
    // The draws decide the pairings as well as the hosts. The first and fourth of the list never
    // meet, nor do the second and third: exchanging only A and D gives b against d and a against
    // c.
    exchange_on_draw(t, A, D, 500);
    exchange_on_draw(t, B, C, 500);
    insert_tiebreak_game(league, t, 1, B, A);
    insert_tiebreak_game(league, t, 1, D, C);
    return 1;
}

int schedule_tiebreak_five(LeagueRecord& league, const TieList& list) {
    Tied t = tied_teams(list);
    exchange_on_draw(t, A, D, 500);
    exchange_on_draw(t, B, E, 500);
    // Works on whichever team the first draw left at D, so the order of the draws matters. The
    // five games form a ring in which each team has one game at home and one away.
    exchange_on_draw(t, C, D, 500);
    insert_tiebreak_game(league, t, 1, A, B);
    insert_tiebreak_game(league, t, 1, C, D);
    insert_tiebreak_game(league, t, 1, E, A);
    insert_tiebreak_game(league, t, 2, B, C);
    insert_tiebreak_game(league, t, 3, D, E);
    return 3;
}

int schedule_tiebreak_six(LeagueRecord& league, const TieList& list) {
    Tied t = tied_teams(list);
    // The three draws touch separate positions, so none depends on another. Each team plays once.
    exchange_on_draw(t, A, D, 500);
    exchange_on_draw(t, B, E, 500);
    exchange_on_draw(t, C, F, 500);
    insert_tiebreak_game(league, t, 1, A, B);
    insert_tiebreak_game(league, t, 1, C, D);
    insert_tiebreak_game(league, t, 1, E, F);
    return 1;
}

int schedule_tiebreak_seven(LeagueRecord& league, const TieList& list) {
    Tied t = tied_teams(list);
    exchange_on_draw(t, A, D, 500);
    exchange_on_draw(t, B, E, 500);
    exchange_on_draw(t, C, F, 500);
    // The second exchange involving B, so it moves whichever team the draw against E left there.
    // The games below form a ring of seven, one at home and one away for each team; G rests on the
    // first day and F on the second.
    exchange_on_draw(t, B, G, 500);
    insert_tiebreak_game(league, t, 1, A, B);
    insert_tiebreak_game(league, t, 1, C, D);
    insert_tiebreak_game(league, t, 1, E, F);
    insert_tiebreak_game(league, t, 2, G, A);
    insert_tiebreak_game(league, t, 2, B, C);
    insert_tiebreak_game(league, t, 2, D, E);
    insert_tiebreak_game(league, t, 3, F, G);
    return 3;
}

int schedule_tiebreak_eight(LeagueRecord& league, const TieList& list) {
    Tied t = tied_teams(list);
    // Each position takes part in one draw, and each team then plays a single game.
    exchange_on_draw(t, A, F, 500);
    exchange_on_draw(t, B, G, 500);
    exchange_on_draw(t, C, H, 500);
    exchange_on_draw(t, D, E, 500);
    insert_tiebreak_game(league, t, 1, A, B);
    insert_tiebreak_game(league, t, 1, C, D);
    insert_tiebreak_game(league, t, 1, E, F);
    insert_tiebreak_game(league, t, 1, G, H);
    return 1;
}

void shift_postseason_days(int n) {
    UniverseRecord& u = *current_universe;
    // Must be compared before season_last_day moves. With last day 180, play-until day 182 and n =
    // 3 the results are 183 and 185; moving the last day first would make the test 183 < 182 and
    // leave 182 behind.
    if (u.season_last_day < u.play_until_day)
        u.play_until_day = static_cast<std::uint16_t>(u.play_until_day + n);
    u.season_last_day = static_cast<std::uint16_t>(u.season_last_day + n);
    for (int round = 0; round < 3; ++round)
        u.round_first_day[round] = static_cast<std::uint16_t>(u.round_first_day[round] + n);
}

} // namespace vellamore
