/*
 * Carries both leagues of current_universe from the final standings to one overall champion by
 * filling participant slots and by inserting or removing schedule entries. Progress is read from
 * the slots themselves: a filled slot means its step is done, so the settling functions can be
 * called again and return early. Seeding comes first. After that record_series_game raises the win
 * counters, the settling functions compare them with the wins needed and fill the next slot, and
 * the next round is inserted. The final lives entirely in the first league's record and schedule,
 * whichever league its teams come from.
 */
#include "season/playoffs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string_view>
#include <utility>

#include "editor/editsvc.h"
#include "engine/backgame.h"
#include "engine/initgame.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "season/schedule.h"
#include "season/standing.h"
#include "season/tiebreak.h"

namespace vellamore {

namespace {

constexpr int SLOT_SECOND_ROUND_A = 4; // winner of slot 0 against slot 3; hosts first
constexpr int SLOT_SECOND_ROUND_B = 5; // winner of slot 1 against slot 2
constexpr int SCHEDULE_MODE_POSTSEASON_ONLY = 4;

// The pointer is not checked here, so a universe must be loaded before the bracket functions run.
// Only cached_slot_of_code tests for null itself.
UniverseRecord& universe() {
    return *current_universe;
}
LeagueRecord& league_one() {
    return current_universe->leagues[0];
}
LeagueRecord& league_two() {
    return current_universe->leagues[1];
}

// Compares addresses, so the argument must be the record inside current_universe. A copy of the
// second league would be numbered 0 and its teams would get first-league codes.
int league_number(const LeagueRecord& league) {
    return &league == &current_universe->leagues[1] ? 1 : 0;
}

bool is_set(const LeagueRecord& league, int slot) {
    return league.postseason_teams[slot] != NO_TEAM;
}

// An empty slot yields NO_TEAM, and callers pass that on to functions that have to cope with it.
std::uint8_t slot_code(const LeagueRecord& league, int slot) {
    return league.postseason_teams[slot];
}

void set_slot(LeagueRecord& league, int slot, std::uint8_t code) {
    league.postseason_teams[slot] = code;
}

// A team index of the league as the league's team code; NO_TEAM stays NO_TEAM.
std::uint8_t code_of(const LeagueRecord& league, std::uint8_t index) {
    // NO_TEAM is passed through rather than packed into a code, so that is_set still sees a slot
    // filled from it as empty.
    return index == NO_TEAM ? NO_TEAM : make_team_code(league_number(league), index);
}

// Integer division gives the majority: 5 games need 3 wins and 7 need 4. An even length of 4 also
// needs 3, which can always be reached because such a series is laid out with 5 games.
int wins_needed(int length) {
    return length / 2 + 1;
}

// A universe whose post-season has one league only: no final is played there.
bool single_league_universe() {
    return count_leagues_in_use(universe()) < 2 || universe().leagues_in_use == 1;
}

// The leader of the league's one division: the first position of divisions 0, 1, 2 that holds
// a team.
std::uint8_t single_division_leader(const LeagueRecord& league) {
    // standings_order holds team indices in blocks of DIVISION_TEAMS positions, so each multiple
    // of that size is a division's first place.
    for (int division = 0; division < DIVISIONS; ++division) {
        const std::uint8_t index = league.standings_order[division * DIVISION_TEAMS];
        if (index != NO_TEAM) return index;
    }
    return NO_TEAM;
}

// The entry starts out cleared and gets only the night flag. It therefore counts as unplayed for
// any_game_unplayed and remove_unplayed_games until the played flag is set.
void insert_postseason_game(LeagueRecord& league, int day, std::uint8_t home,
                            std::uint8_t visitor) {
    ScheduleEntry entry;
    clear_schedule_entry(entry);
    entry.day = static_cast<std::uint16_t>(day);
    entry.flags = SCHEDULE_NIGHT;
    entry.home = home;
    entry.visitor = visitor;
    insert_game(league, entry);
}

// The first entry of the current day or later.
int first_entry_from_today(const LeagueRecord& league) {
    const std::uint16_t today = universe().current_day;
    // The loop moves on from the search result past any entries of earlier days. The result can be
    // SCHEDULE_SIZE, in which case remove_unplayed_games has nothing to do.
    int i = schedule_search(league, today);
    while (i < SCHEDULE_SIZE && league.schedule[i].day < today)
        ++i;
    return i;
}

// Removes, from the index on, every unplayed game that involves one of the two codes (the
// second may be NO_TEAM), or every unplayed game when `all` is set.
void remove_unplayed_games(LeagueRecord& league, int from, std::uint8_t a, std::uint8_t b,
                           bool all) {
    // The NO_TEAM test matters because callers pass it for a series that is still open. Without
    // it, an entry with an empty side would count as a match.
    auto involved = [&](std::uint8_t code) { return code != NO_TEAM && (code == a || code == b); };
    int i = from;
    while (i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY) {
        const ScheduleEntry& entry = league.schedule[i];
        const bool unplayed = (entry.flags & SCHEDULE_PLAYED) == 0;
        // Played games stay in the schedule even with `all` set, so final_scheduled can still find
        // a series whose remaining games have been removed.
        if (unplayed && (all || involved(entry.home) || involved(entry.visitor)))
            remove_game(league, i); // the next entry has moved into place i
        else
            ++i;
    }
}

// The general manager's series counters of both teams of a decided series, in their cached
// records.
void count_gm_series(std::uint8_t winner, std::uint8_t loser, bool final) {
    // Called once for each decided second round and once for the final, so a finalist that won a
    // second round gains a series win first and a finals win or loss later. Each team is updated
    // only if the cache returns a record for it.
    if (TeamRecord* team = cached_team(team_code_slot(winner))) {
        if (final)
            team->gm.finals_won = static_cast<std::uint16_t>(team->gm.finals_won + 1);
        else
            team->gm.series_won = static_cast<std::uint16_t>(team->gm.series_won + 1);
    }
    if (TeamRecord* team = cached_team(team_code_slot(loser))) {
        if (final)
            team->gm.finals_lost = static_cast<std::uint16_t>(team->gm.finals_lost + 1);
        else
            team->gm.series_lost = static_cast<std::uint16_t>(team->gm.series_lost + 1);
    }
    teams_modified = 1;
}

// Works on a separate record, so clearing the simulated block and replacing the file stem leave
// the cached team as it is. The slot must be looked up before the stem is replaced, since the
// lookup matches on the stem.
void write_copy(std::uint8_t code, std::string_view name) {
    const std::uint8_t slot = cached_slot_of_code(code);
    if (slot == NO_CACHE_SLOT) return;
    auto team = std::make_unique<TeamRecord>();
    copy_cached_team(slot, *team, 255);
    clear_simulated_block(*team);
    set_field_text(team->file_stem, name);
    write_team_copy(*team, code);
}

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal with three iterators would otherwise read past
    // the end of a shorter second text.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because toupper is undefined for negative char values other
               // than EOF.
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool index_in_use(const LeagueRecord& league, int index) {
    return !field_text(league.team_stems[index]).empty();
}

} // namespace

// ---- the end of the regular season --------------------------------------------------------

int end_regular_season() {
    tiebreak_days = 0;
    // There are no standings to work from in this mode. seed_postseason finds the participants
    // already in the slots and schedules the series they form.
    if (universe().schedule_mode == SCHEDULE_MODE_POSTSEASON_ONLY) {
        seed_postseason(league_one());
        seed_postseason(league_two());
        return 1;
    }

    // The order has to be settled first, because the single-division leader and the seeds are read
    // from standings_order.
    order_standings(league_one());
    order_standings(league_two());
    int ties = find_division_ties(league_one());
    // Called on its own line rather than joined with ||, so that the second league's ties are
    // looked for even when the first league already has one. The wild-card check below follows the
    // same pattern.
    if (find_division_ties(league_two())) ties = 1;
    if (!ties) {
        // Wild cards are examined only when neither league has a division tie left.
        ties = find_wildcard_tie(league_one());
        if (find_wildcard_tie(league_two())) ties = 1;
    }
    if (ties) {
        // Returning here leaves the slots unseeded, so seeding waits for a later call that finds
        // no ties. The later rounds are moved only when some game is still to be played.
        if (any_game_unplayed()) shift_postseason_days(tiebreak_days);
        return 0;
    }

    // One league of one division: its leader is the league champion, and the overall
    // champion follows on the same day. With two leagues every league is seeded, a
    // one-division league then crowning its leader there.
    if (count_leagues_in_use(universe()) == 1) {
        // The league in use may be either one. An empty league has 0 divisions and is skipped. If
        // the league in use has two or three divisions, the loop ends without a result and normal
        // seeding follows.
        for (LeagueRecord* league : {&league_one(), &league_two()}) {
            if (count_divisions(*league) != 1) continue;
            set_slot(*league, POSTSEASON_CHAMPION,
                     code_of(*league, single_division_leader(*league)));
            return 1;
        }
    }

    seed_postseason(league_one());
    seed_postseason(league_two());
    return 0;
}

void seed_postseason(LeagueRecord& league) {
    bool seeded = false;
    // One complete pair is enough, since schedule_first_round inserts games only for pairs with
    // both teams set.
    if ((is_set(league, 0) && is_set(league, 3)) || (is_set(league, 1) && is_set(league, 2))) {
        schedule_first_round(league);
        seeded = true;
    }
    if (is_set(league, SLOT_SECOND_ROUND_A) && is_set(league, SLOT_SECOND_ROUND_B)) {
        schedule_league_series_when_ready(league);
        seeded = true;
    }
    if (is_set(league_one(), POSTSEASON_CHAMPION) && is_set(league_two(), POSTSEASON_CHAMPION)) {
        // end_regular_season calls this function for both leagues, so only the first league's call
        // inserts the final. Otherwise it would be scheduled twice.
        if (&league == &league_one()) schedule_final();
        seeded = true;
    } else if (is_set(league, POSTSEASON_CHAMPION)) {
        seeded = true; // a champion chosen for a post-season-only season plays only the final
    }

    if (!seeded) {
        switch (count_divisions(league)) {
        case 3:
            seed_four_teams(league);
            schedule_first_round(league);
            break;
        case 2: {
            std::array<std::uint8_t, 2> leaders{NO_TEAM, NO_TEAM};
            int found = 0;
            // Collects the winners of the two divisions that hold teams, whichever they are: with
            // teams in divisions 0 and 2, division 1 is passed over.
            for (int division = 0; division < DIVISIONS && found < 2; ++division)
                if (league.division_teams[division] > 0)
                    leaders[found++] =
                        code_of(league, league.standings_order[division * DIVISION_TEAMS]);
            // The draw decides only which winner takes slot 4 and so hosts the first block of the
            // series.
            const int draw = random_below(100);
            if (draw < 50) std::swap(leaders[0], leaders[1]);
            set_slot(league, SLOT_SECOND_ROUND_A, leaders[0]);
            set_slot(league, SLOT_SECOND_ROUND_B, leaders[1]);
            schedule_league_series_when_ready(league);
            break;
        }
        case 1: {
            const std::uint8_t leader = code_of(league, single_division_leader(league));
            // The league champion is set in either case, so that the day loop goes on to
            // finish the post-season.
            set_slot(league, POSTSEASON_CHAMPION, leader);
            // The overall champion is kept in the first league's record even when the team belongs
            // to the second league.
            if (universe().leagues_in_use == 1)
                set_slot(league_one(), POSTSEASON_OVERALL_CHAMPION, leader);
            break;
        }
        default:
            break;
        }
    }

    // Runs after the seeding above so that slots filled a moment ago are included. Empty slots are
    // skipped.
    for (int slot = 0; slot < POSTSEASON_SEEDS; ++slot)
        if (is_set(league, slot)) write_playoffs_copy(slot_code(league, slot));
}

void seed_four_teams(LeagueRecord& league) {
    std::array<std::uint8_t, 3> leaders{};
    for (int division = 0; division < DIVISIONS; ++division)
        leaders[division] = league.standings_order[division * DIVISION_TEAMS];

    std::uint8_t wild_card = NO_TEAM;
    for (int division = 0; division < DIVISIONS; ++division) {
        // A division with fewer than two teams has no runner-up to offer.
        if (league.division_teams[division] < 2) continue;
        const std::uint8_t runner_up = league.standings_order[division * DIVISION_TEAMS + 1];
        if (runner_up == NO_TEAM) continue;
        // The strict comparison keeps the earlier division's runner-up on equal wins: with 88, 91
        // and 91 wins, division 1 supplies the wild card.
        if (wild_card == NO_TEAM || team_wins(league, runner_up) > team_wins(league, wild_card))
            wild_card = runner_up;
    }

    // Most wins first; equal wins keep the division order.
    auto order = [&](int earlier, int later) {
        if (team_wins(league, leaders[later]) > team_wins(league, leaders[earlier]))
            std::swap(leaders[earlier], leaders[later]);
    };
    order(0, 1);
    order(0, 2);
    order(1, 2);

    // The wild card must not meet its own division's winner in the first round.
    if (wild_card != NO_TEAM && leaders[0] != NO_TEAM &&
        wild_card / DIVISION_TEAMS == leaders[0] / DIVISION_TEAMS)
        std::swap(leaders[0], leaders[1]);

    // Integer division of a team index gives its division, which is how the swap above recognises
    // a shared one. After such a swap slot 1 holds the winner from the wild card's division, who
    // meets slot 2, while the wild card in slot 3 meets slot 0.
    for (int slot = 0; slot < 3; ++slot)
        set_slot(league, slot, code_of(league, leaders[slot]));
    set_slot(league, 3, code_of(league, wild_card));
}

void schedule_first_round(LeagueRecord& league) {
    // Half is rounded down, and the two loops below insert half games and then half + 1. With
    // length 5 and first day 190, the lower seeds host on days 190 and 191, day 192 is free, and
    // the higher seeds host on days 193 to 195. Length 4 gives the same five games, and length 1
    // gives a single game on day 191.
    const int half = universe().series_length[0] / 2;
    const int day = universe().round_first_day[0];
    const bool pair_one_two = is_set(league, 1) && is_set(league, 2);
    const bool pair_zero_three = is_set(league, 0) && is_set(league, 3);

    // The lower seeds host the first games, then one day off, then the higher seeds host the
    // rest.
    for (int d = day; d < day + half; ++d) {
        if (pair_one_two)
            insert_postseason_game(league, d, slot_code(league, 2), slot_code(league, 1));
        if (pair_zero_three)
            insert_postseason_game(league, d, slot_code(league, 3), slot_code(league, 0));
    }
    for (int d = day + half + 1; d <= day + 2 * half + 1; ++d) {
        if (pair_one_two)
            insert_postseason_game(league, d, slot_code(league, 1), slot_code(league, 2));
        if (pair_zero_three)
            insert_postseason_game(league, d, slot_code(league, 0), slot_code(league, 3));
    }
}

void schedule_second_round(LeagueRecord& league) {
    insert_series(league, universe().round_first_day[1], slot_code(league, SLOT_SECOND_ROUND_A),
                  slot_code(league, SLOT_SECOND_ROUND_B), universe().series_length[1]);
}

// Does not look for a final that is already in the schedule. settle_league_series and
// postseason_finished ask final_scheduled first, and a new caller must do so too, or the games are
// inserted twice.
void schedule_final() {
    LeagueRecord& first = league_one();
    std::uint8_t home = slot_code(first, POSTSEASON_CHAMPION);
    std::uint8_t visitor = slot_code(league_two(), POSTSEASON_CHAMPION);

    // No final against a league without a champion: with one league in use its champion is
    // the overall champion; otherwise the final waits for the other champion.
    if (home == NO_TEAM || visitor == NO_TEAM) {
        if (single_league_universe()) {
            const std::uint8_t champion = home != NO_TEAM ? home : visitor;
            if (champion != NO_TEAM) set_slot(first, POSTSEASON_OVERALL_CHAMPION, champion);
        }
        return;
    }

    // Stored before the draw may swap the two codes, so this slot holds the second league's
    // champion whoever hosts first. postseason_finished reads the final's win counters on that
    // basis.
    set_slot(first, POSTSEASON_FINAL_OPPONENT, visitor);
    write_series_copy(home);
    write_series_copy(visitor);

    const int draw = random_below(1000);
    // Swaps only the local codes, which decides the first host and leaves the slots alone.
    if (draw > 500) std::swap(home, visitor);
    insert_series(first, universe().round_first_day[2] + 1, home, visitor,
                  universe().series_length[2]);
}

void insert_series(LeagueRecord& league, int day, std::uint8_t home, std::uint8_t visitor,
                   int length) {
    // With length 7 from day 200, the first team hosts on days 200 and 201, the other on 203 to
    // 205, and the first again on 207 and 208. The swap changes the park, and the extra 1 in the
    // day step leaves the free day.
    for (int games : series_segments(length)) {
        for (int i = 0; i < games; ++i)
            insert_postseason_game(league, day + i, home, visitor);
        std::swap(home, visitor);
        day += games + 1;
    }
}

std::vector<int> series_segments(int length) {
    // Rounding up to an odd number keeps the layout in step with wins_needed: length 4 becomes 5
    // games with 3 wins needed, so one side must get there. Length 0 becomes a single game.
    const int games = length % 2 == 1 ? length : length + 1;
    switch (games) {
    case 1:
        return {1};
    case 3:
        return {1, 2};
    case 5:
        return {2, 3};
    case 7:
        return {2, 3, 2};
    case 9:
        return {2, 2, 2, 3};
    default:
        break;
    }
    // Handles odd counts above 9. For 11 games, (11 - 3) / 2 gives four blocks of two, and the
    // block of three brings the total to 11.
    std::vector<int> segments(static_cast<std::size_t>((games - 3) / 2), 2);
    segments.push_back(3);
    return segments;
}

int settle_first_round(LeagueRecord& league) {
    if (is_set(league_one(), POSTSEASON_OVERALL_CHAMPION) || is_set(league, POSTSEASON_CHAMPION))
        return 1;
    // Also covers a two-division league, whose second-round slots are filled at seeding. Returning
    // here keeps the removal below away from second-round games once both slots are set.
    if (is_set(league, SLOT_SECOND_ROUND_A) && is_set(league, SLOT_SECOND_ROUND_B)) return 1;
    // An empty league counts as finished, so that it does not hold up the other one in
    // advance_postseason_round.
    if (count_divisions(league) == 0) return 1;

    const int needed = wins_needed(universe().series_length[0]);
    auto settle_pair = [&](int higher, int lower, int winner_slot) {
        // A pair already decided is left alone, so its winner is moved on only once.
        if (!is_set(league, higher) || !is_set(league, lower) || is_set(league, winner_slot))
            return;
        // An exact match is enough because record_series_game adds one win at a time. Once the
        // winner stands in a second-round slot, its later wins are counted there and this counter
        // no longer moves.
        if (league.postseason_wins[higher] == needed)
            set_slot(league, winner_slot, slot_code(league, higher));
        else if (league.postseason_wins[lower] == needed)
            set_slot(league, winner_slot, slot_code(league, lower));
    };
    settle_pair(0, 3, SLOT_SECOND_ROUND_A);
    settle_pair(1, 2, SLOT_SECOND_ROUND_B);

    // Naming the winners is enough, since a winner's remaining games are those of the series just
    // decided. This has to happen before the second round is inserted, or the new games would be
    // removed as well. While one pair is open its code is NO_TEAM and matches nothing.
    if (is_set(league, SLOT_SECOND_ROUND_A) || is_set(league, SLOT_SECOND_ROUND_B))
        remove_unplayed_games(league, first_entry_from_today(league),
                              slot_code(league, SLOT_SECOND_ROUND_A),
                              slot_code(league, SLOT_SECOND_ROUND_B), false);

    return is_set(league, SLOT_SECOND_ROUND_A) && is_set(league, SLOT_SECOND_ROUND_B) ? 1 : 0;
}

// Both leagues are settled before either result is tested, so a league that is still playing does
// not keep the other's winners from moving on.
void advance_postseason_round() {
    const int first_done = settle_first_round(league_one());
    const int second_done = settle_first_round(league_two());
    if (!first_done || !second_done) return;
    for (LeagueRecord* league : {&league_one(), &league_two()})
        if (!final_scheduled(slot_code(*league, SLOT_SECOND_ROUND_A),
                             slot_code(*league, SLOT_SECOND_ROUND_B)))
            schedule_league_series_when_ready(*league);
}

int settle_second_round(LeagueRecord& league) {
    // This early return also means that the removal and the general manager's counters below run
    // only once for each league. A champion crowned at seeding returns here without a series being
    // counted.
    if (is_set(league_one(), POSTSEASON_OVERALL_CHAMPION) || is_set(league, POSTSEASON_CHAMPION))
        return 1;
    if (count_divisions(league) == 0) return 1;

    const int needed = wins_needed(universe().series_length[1]);
    if (is_set(league, SLOT_SECOND_ROUND_A) && is_set(league, SLOT_SECOND_ROUND_B)) {
        if (league.postseason_wins[SLOT_SECOND_ROUND_A] == needed)
            set_slot(league, POSTSEASON_CHAMPION, slot_code(league, SLOT_SECOND_ROUND_A));
        else if (league.postseason_wins[SLOT_SECOND_ROUND_B] == needed)
            set_slot(league, POSTSEASON_CHAMPION, slot_code(league, SLOT_SECOND_ROUND_B));
    }
    if (!is_set(league, POSTSEASON_CHAMPION)) return 0;

    const std::uint8_t champion = slot_code(league, POSTSEASON_CHAMPION);
    // One code is enough, because the champion's remaining games are all against the opponent just
    // beaten.
    remove_unplayed_games(league, first_entry_from_today(league), champion, NO_TEAM, false);

    if (universe().gm_mode == 1) {
        const std::uint8_t a = slot_code(league, SLOT_SECOND_ROUND_A);
        const std::uint8_t b = slot_code(league, SLOT_SECOND_ROUND_B);
        count_gm_series(champion, champion == a ? b : a, false);
    }
    return 1;
}

int postseason_finished() {
    LeagueRecord& first = league_one();
    LeagueRecord& second = league_two();
    if (is_set(first, POSTSEASON_OVERALL_CHAMPION)) return 1;

    // A universe of one league: its champion is the overall champion.
    for (auto [empty, other] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
        if (count_divisions(*empty) != 0) continue;
        if (!is_set(*other, POSTSEASON_CHAMPION)) return 0;
        set_slot(first, POSTSEASON_OVERALL_CHAMPION, slot_code(*other, POSTSEASON_CHAMPION));
        return 1;
    }

    if (!is_set(first, POSTSEASON_CHAMPION) || !is_set(second, POSTSEASON_CHAMPION)) return 0;
    const std::uint8_t first_champion = slot_code(first, POSTSEASON_CHAMPION);
    const std::uint8_t second_champion = slot_code(second, POSTSEASON_CHAMPION);
    // A final inserted now has no results yet, so the decision is left to a later call.
    if (!final_scheduled(first_champion, second_champion)) {
        schedule_final();
        return 0;
    }

    const int needed = wins_needed(universe().series_length[2]);
    // Both sides of the final are counted in the first league's record: its own champion in the
    // champion slot, the other league's in the opponent slot.
    if (first.postseason_wins[POSTSEASON_CHAMPION] == needed)
        set_slot(first, POSTSEASON_OVERALL_CHAMPION, first_champion);
    else if (first.postseason_wins[POSTSEASON_FINAL_OPPONENT] == needed)
        set_slot(first, POSTSEASON_OVERALL_CHAMPION, slot_code(first, POSTSEASON_FINAL_OPPONENT));
    if (!is_set(first, POSTSEASON_OVERALL_CHAMPION)) return 0;

    // Every unplayed game from today on can go, because the final is the last series and stands in
    // this schedule.
    remove_unplayed_games(first, first_entry_from_today(first), NO_TEAM, NO_TEAM, true);

    if (universe().gm_mode == 1) {
        const std::uint8_t champion = slot_code(first, POSTSEASON_OVERALL_CHAMPION);
        count_gm_series(champion, champion == first_champion ? second_champion : first_champion,
                        true);
    }
    return 1;
}

// ---- the post-season steps of the day loop ------------------------------------------------

void record_series_game(LeagueRecord& league) {
    if (game_record == nullptr) return;
    const GameRecord& game = *game_record;
    const bool visitors_won = game.runs[0] > game.runs[1];
    const std::uint8_t winner = visitors_won ? game.visiting_code : game.home_code;
    const std::uint8_t loser = visitors_won ? game.home_code : game.visiting_code;

    // Searching from the top finds the team's current round. A team seeded in slot 0 that has
    // reached slot 4 gets its win there, and slot 0 keeps its first-round total. The break limits
    // the game to one counter, and a code found in no slot changes nothing.
    for (int slot = POSTSEASON_SLOTS - 1; slot >= 0; --slot)
        if (slot_code(league, slot) == winner) {
            league.postseason_wins[slot] =
                static_cast<std::uint8_t>(league.postseason_wins[slot] + 1);
            break;
        }
    for (int slot = POSTSEASON_SLOTS - 1; slot >= 0; --slot)
        if (slot_code(league, slot) == loser) {
            league.postseason_losses[slot] =
                static_cast<std::uint8_t>(league.postseason_losses[slot] + 1);
            break;
        }
}

void settle_league_series() {
    // Both calls run before the test, so each league is settled whatever the other returns. With
    // an empty league schedule_final inserts nothing and crowns the only champion there is.
    const int first_done = settle_second_round(league_one());
    const int second_done = settle_second_round(league_two());
    if (first_done && second_done &&
        !final_scheduled(slot_code(league_one(), POSTSEASON_CHAMPION),
                         slot_code(league_two(), POSTSEASON_CHAMPION)))
        schedule_final();
}

// Checks the slots but not the schedule, so a second call before the series is decided would
// insert its games again. advance_postseason_round guards against that with final_scheduled.
void schedule_league_series_when_ready(LeagueRecord& league) {
    if (is_set(league, SLOT_SECOND_ROUND_A) && is_set(league, SLOT_SECOND_ROUND_B) &&
        !is_set(league, POSTSEASON_CHAMPION))
        schedule_second_round(league);
}

int final_scheduled(std::uint8_t a, std::uint8_t b) {
    // Leaves out regular-season meetings of the same two teams: with a last day of 180, only
    // entries from day 182 on count. Played and unplayed games both count, so a series stays known
    // as scheduled while it is under way.
    const int after = universe().season_last_day + 1;
    for (const LeagueRecord* league : {&league_one(), &league_two()}) {
        for (int i = 0; i < SCHEDULE_SIZE; ++i) {
            const ScheduleEntry& entry = league->schedule[i];
            // The used entries stand together at the front, so the first unused one ends this
            // league's search.
            if (entry.day == SCHEDULE_UNUSED_DAY) break;
            if (entry.day <= after) continue;
            if ((entry.home == a && entry.visitor == b) || (entry.home == b && entry.visitor == a))
                return 1;
        }
    }
    return 0;
}

int count_divisions(const LeagueRecord& league) {
    int divisions = 0;
    for (int division = 0; division < DIVISIONS; ++division)
        if (league.division_teams[division] != 0) ++divisions;
    return divisions;
}

int postseason_under_way() {
    for (const LeagueRecord* league : {&league_one(), &league_two()}) {
        if (is_set(*league, 0) && is_set(*league, 3)) return 1;
        if (is_set(*league, 1) && is_set(*league, 2)) return 1;
        if (is_set(*league, SLOT_SECOND_ROUND_A) && is_set(*league, SLOT_SECOND_ROUND_B)) return 1;
    }
    return is_set(league_one(), POSTSEASON_CHAMPION) && is_set(league_two(), POSTSEASON_CHAMPION)
               ? 1
               : 0;
}

int any_game_unplayed() {
    for (const LeagueRecord* league : {&league_one(), &league_two()})
        for (int i = 0; i < SCHEDULE_SIZE && league->schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
            if ((league->schedule[i].flags & SCHEDULE_PLAYED) == 0) return 1;
    return 0;
}

// ---- statistics copies --------------------------------------------------------------------

void write_playoffs_copy(std::uint8_t code) {
    write_copy(code, PLAYOFFS_COPY_NAME);
}

void write_series_copy(std::uint8_t code) {
    write_copy(code, SERIES_COPY_NAME);
}

// Matches on the file stem, not on the code. An empty stem is rejected first, so that an unused
// league index cannot match a cached record whose stem is blank.
std::uint8_t cached_slot_of_code(std::uint8_t code) {
    if (current_universe == nullptr || !is_league_team_code(code)) return NO_CACHE_SLOT;
    const LeagueRecord& league = league_of_code(universe(), code);
    const std::string_view stem = field_text(league.team_stems[team_code_index(code)]);
    if (stem.empty()) return NO_CACHE_SLOT;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        if (team != nullptr && same_text_ignoring_case(field_text(team->file_stem), stem))
            return static_cast<std::uint8_t>(slot);
    }
    return NO_CACHE_SLOT;
}

void clear_simulated_block(TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        PlayerRecord& simulated = team.players[PLAYER_BLOCK_SIMULATED][slot];
        // The reset must come before the identity is copied, or it would wipe it out again.
        simulated = PlayerRecord{};
        copy_player_identity(team.players[PLAYER_BLOCK_HISTORICAL][slot], simulated);
    }
}

// ---- spare operations ---------------------------------------------------------------------

void order_standings_by_margin() {
    for (LeagueRecord* league : {&league_one(), &league_two()}) {
        // All positions are emptied first, because the insertion below takes NO_TEAM as a free
        // place.
        for (auto& position : league->standings_order)
            position = NO_TEAM;
        auto margin = [&](int index) {
            return team_wins(*league, index) - team_losses(*league, index);
        };

        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            if (!index_in_use(*league, index)) continue;
            // Rounds the index down to the first position of its division, so teams are placed
            // only within their own block.
            const int base = index / DIVISION_TEAMS * DIVISION_TEAMS;
            for (int p = base; p < base + DIVISION_TEAMS; ++p) {
                const std::uint8_t there = league->standings_order[p];
                // Passing over equal margins puts the later index behind the earlier one.
                if (there != NO_TEAM && margin(there) >= margin(index)) continue;
                // Shifts from the last position downwards so that no entry is overwritten before
                // it has moved. The position that drops out is still free, since a block has as
                // many positions as it has possible indices.
                for (int q = base + DIVISION_TEAMS - 1; q > p; --q)
                    league->standings_order[q] = league->standings_order[q - 1];
                league->standings_order[p] = static_cast<std::uint8_t>(index);
                break;
            }
        }

        for (int base = 0; base < LEAGUE_TEAMS; base += DIVISION_TEAMS) {
            const std::uint8_t leader = league->standings_order[base];
            if (leader == NO_TEAM) continue;
            league->games_behind[leader] = 0;
            for (int p = base + 1; p < base + DIVISION_TEAMS; ++p) {
                const std::uint8_t team = league->standings_order[p];
                if (team == NO_TEAM) continue;
                // This sum is twice the games behind, and times 5 it becomes tenths of a game. A
                // leader at 90-60 and a team at 87-62 give 3 + 2 = 5, stored as 25 for 2.5 games.
                // It cannot be negative, because the teams were just ordered by margin.
                const int behind = (team_wins(*league, leader) - team_wins(*league, team)) +
                                   (team_losses(*league, team) - team_losses(*league, leader));
                league->games_behind[team] = static_cast<std::int16_t>(behind * 5);
            }
        }
    }
}

int compare_two_pairs(int a, int b, int c, int d) {
    // With 5, 3, 1, 2 the first pair is descending, so 3 > 2 decides and gives -1. When a equals b
    // the other branch compares a with c. There is no 0 result: four equal values give 1.
    return (a > b ? b > d : a < c) ? -1 : 1;
}

} // namespace vellamore
