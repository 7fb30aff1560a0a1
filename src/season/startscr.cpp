/*
 * Works out which kinds of season the current universe's leagues allow and keeps the choices for
 * the next one within bounds. Control runs from mode_allowed, which filters by team and division
 * counts, to new_season_defaults, which writes a preset together with its minimum and maximum into
 * the shared globals. The step functions then move a value inside that stored range, so they
 * depend on the presets having been set for the chosen mode first. can_build_schedule gives the
 * last answer before a start, and load_stored_season_choices applies the same rules to values kept
 * in the universe.
 */
#include "season/startscr.h"

#include <algorithm>
#include <cstdio>

#include "engine/watchhook.h"
#include "generic/screens2.h" // RESULT_ACCEPT, RESULT_CANCEL
#include "model/universe.h"
#include "season/playoffs.h"

namespace vellamore {

// Starts without a mode, for which can_build_schedule answers 0 whatever the leagues look like.
std::uint8_t new_season_mode = SCHEDULE_MODE_NONE;
std::uint8_t new_season_games = 0;
std::uint8_t new_season_games_min = 0;
std::uint8_t new_season_games_max = 0;
std::array<std::uint8_t, SERIES_ROUNDS> new_season_length{};
std::array<std::uint8_t, SERIES_ROUNDS> new_season_length_min{};
std::array<std::uint8_t, SERIES_ROUNDS> new_season_length_max{};
// Filled at start-up, because a slot counts as empty only by comparison with NO_TEAM.
std::array<std::uint8_t, POSTSEASON_PICKS> postseason_picks = [] {
    std::array<std::uint8_t, POSTSEASON_PICKS> picks{};
    picks.fill(NO_TEAM);
    return picks;
}();

namespace {

constexpr int FULL_SEASON_GAMES = 162;
constexpr int SHORT_SEASON_GAMES = 81;
constexpr int ROUND_ROBIN_MOST_PRESET = 5;
constexpr int ROUND_ROBIN_MOST = 10;
// Marks that neither league has two teams to play each other. A real quotient cannot reach it: two
// teams give 162 / 1 = 162.
constexpr int NO_OPPONENT_LIMIT = 255;

struct Range {
    std::uint8_t value;
    std::uint8_t minimum;
    std::uint8_t maximum;
};

// With minimum and maximum both 0 the buttons cannot move the value, and the check of stored
// values accepts only 0.
constexpr Range NO_ROUND = {0, 0, 0};
constexpr Range FIRST_ROUND = {5, 1, 9};
constexpr Range LATER_ROUND = {7, 1, 9};

// The seeds of a league's bracket: 0 meets 3 and 1 meets 2; their winners go to slots 4
// and 5, which meet for the league champion in slot 6.
constexpr int SEED_A = 0;
constexpr int SEED_B = 1;
constexpr int SEED_C = 2;
constexpr int SEED_D = 3;
constexpr int WINNER_AD = 4;
constexpr int WINNER_BC = 5;

bool gm_mode(const UniverseRecord& universe) {
    return universe.gm_mode != 0;
}

// True just for the counts 1, 1, 1. A league of 1, 1, 0 does not match and is left to the
// team-count tests.
bool one_team_per_division(const LeagueRecord& league) {
    return league.division_teams[0] == 1 && league.division_teams[1] == 1 &&
           league.division_teams[2] == 1;
}

bool even(int n) {
    return n % 2 == 0;
}

// The division sizes of the universe match one of the stored schedules' structures.
bool stored_schedule_structure(const UniverseRecord& universe) {
    struct Structure {
        std::uint8_t first[3];
        std::uint8_t second[3];
    };
    static constexpr Structure structures[] = {
        {{7, 7, 0}, {6, 6, 0}},
        {{7, 7, 0}, {7, 7, 0}},
        {{5, 4, 5}, {5, 4, 5}},
    };
    // Both leagues must match the same row, position by position. Divisions of 6, 6 in the first
    // league and 7, 7 in the second match none, since the first row wants them the other way
    // round.
    for (const Structure& s : structures) {
        if (std::equal(s.first, s.first + 3, universe.division_teams[0]) &&
            std::equal(s.second, s.second + 3, universe.division_teams[1]))
            return true;
    }
    return false;
}

void set_games(Range games) {
    new_season_games = games.value;
    new_season_games_min = games.minimum;
    new_season_games_max = games.maximum;
}

void set_length(int round, Range length) {
    new_season_length[round] = length.value;
    new_season_length_min[round] = length.minimum;
    new_season_length_max[round] = length.maximum;
}

void clear_choices() {
    set_games(NO_ROUND);
    for (int round = 0; round < SERIES_ROUNDS; ++round)
        set_length(round, NO_ROUND);
}

// Games per opponent of the round-robin mode: the most that keeps a team within a full
// season in both leagues.
Range round_robin_games(int first_teams, int second_teams) {
    // A team meets one opponent fewer than its league has teams, and the division rounds down so
    // that the total stays within 162. Leagues of 20 and 18 give 162 / 19 = 8 and 162 / 17 = 9, so
    // 8 holds for both and the preset is 4 of 1..8.
    int most = first_teams > 1 ? FULL_SEASON_GAMES / (first_teams - 1) : NO_OPPONENT_LIMIT;
    if (second_teams > 1) most = std::min(most, FULL_SEASON_GAMES / (second_teams - 1));
    int games = most == NO_OPPONENT_LIMIT ? 0 : most / 2;
    // Small leagues are capped: two leagues of 14 give 162 / 13 = 12, which becomes 5 of 1..10.
    // The no-limit mark ends up here as well, and after the cap the casts to a byte lose nothing.
    if (most > ROUND_ROBIN_MOST) {
        games = ROUND_ROBIN_MOST_PRESET;
        most = ROUND_ROBIN_MOST;
    }
    return {static_cast<std::uint8_t>(games), 1, static_cast<std::uint8_t>(most)};
}

void generated_schedule_defaults(int mode, const UniverseRecord& universe) {
    const LeagueRecord& first = universe.leagues[0];
    const LeagueRecord& second = universe.leagues[1];
    if (mode == SCHEDULE_MODE_81_GAMES) {
        set_games({SHORT_SEASON_GAMES, SHORT_SEASON_GAMES, SHORT_SEASON_GAMES});
    } else if (mode == SCHEDULE_MODE_ROUND_ROBIN) {
        set_games(round_robin_games(league_team_count(first), league_team_count(second)));
    } else {
        set_games({FULL_SEASON_GAMES, 1, FULL_SEASON_GAMES});
    }
    // The league with more divisions sets the rounds for both, so the test for 3 has to come
    // before the one for 2. Counts of 3 and 1 give lengths 5, 7, 7; counts of 2 and 0 give 0, 7,
    // 0, since the final needs both leagues.
    const int f = count_divisions(first);
    const int s = count_divisions(second);
    if (f == 3 || s == 3) {
        set_length(SERIES_ROUND_1, FIRST_ROUND);
        set_length(SERIES_ROUND_2, LATER_ROUND);
    } else if (f == 2 || s == 2) {
        set_length(SERIES_ROUND_1, NO_ROUND);
        set_length(SERIES_ROUND_2, LATER_ROUND);
    } else {
        set_length(SERIES_ROUND_1, NO_ROUND);
        set_length(SERIES_ROUND_2, NO_ROUND);
    }
    set_length(SERIES_FINAL, f >= 1 && s >= 1 ? LATER_ROUND : NO_ROUND);
}

bool picked_in_either_league(int slot) {
    return postseason_picks[PICKS_FIRST_LEAGUE + slot] != NO_TEAM ||
           postseason_picks[PICKS_SECOND_LEAGUE + slot] != NO_TEAM;
}

int postseason_only_defaults(PlayoffTeamsScreenFunction run_playoff_teams) {
    // Cleared before the screen runs, so that a cancelled screen leaves games and lengths at 0
    // instead of the values of the mode chosen before.
    clear_choices();
    if (run_playoff_teams == nullptr) return RESULT_CANCEL;
    const int result = run_playoff_teams();
    if (result != RESULT_ACCEPT) return result;
    // A pick in one league is enough to call for a round. Picks only in slots 4 and 5 give lengths
    // 0, 7, 7, and a pick among 0..3 gives 5, 7, 7. Whether the picks fit together is tested
    // later, by can_build_schedule.
    if (picked_in_either_league(SEED_A) || picked_in_either_league(SEED_B) ||
        picked_in_either_league(SEED_C) || picked_in_either_league(SEED_D)) {
        set_length(SERIES_ROUND_1, FIRST_ROUND);
        set_length(SERIES_ROUND_2, LATER_ROUND);
    }
    if (picked_in_either_league(WINNER_AD) || picked_in_either_league(WINNER_BC)) {
        set_length(SERIES_ROUND_2, LATER_ROUND);
    }
    set_length(SERIES_FINAL, LATER_ROUND);
    return RESULT_STAY;
}

// One league's nine picks form a bracket to a league champion.
bool league_bracket_valid(const std::uint8_t* picks) {
    auto picked = [picks](int slot) { return picks[slot] != NO_TEAM; };
    // Slots behind the league champion's are not looked at. A league with nothing picked fails, so
    // the final cannot lack a side.
    const bool any = std::any_of(picks, picks + POSTSEASON_CHAMPION + 1,
                                 [](std::uint8_t code) { return code != NO_TEAM; });
    if (!any) return false;
    const bool any_seed = std::any_of(picks, picks + POSTSEASON_SEEDS,
                                      [](std::uint8_t code) { return code != NO_TEAM; });
    // A champion picked outright leaves nothing to play for within the league, so seeds beside it
    // would contradict it.
    if (picked(POSTSEASON_CHAMPION) && any_seed) return false;

    const bool pair_ad = picked(SEED_A) && picked(SEED_D);
    const bool pair_bc = picked(SEED_B) && picked(SEED_C);
    // A seed without its opponent has nobody to play. Past this line the two pair flags describe
    // the four seeds completely.
    if (picked(SEED_A) != picked(SEED_D) || picked(SEED_B) != picked(SEED_C)) return false;
    // A team in slot 4 stands for the winner of 0 against 3, so those seeds must be empty, and its
    // opponent must come from slot 5 or from the pair 1 and 2. Picks in 4, 1 and 2 pass; 4 alone
    // fails.
    if (picked(WINNER_AD)) {
        if (picked(SEED_A) || picked(SEED_D)) return false;
        if (!picked(WINNER_BC) && !pair_bc) return false;
    }
    if (picked(WINNER_BC)) {
        if (picked(SEED_B) || picked(SEED_C)) return false;
        if (!picked(WINNER_AD) && !pair_ad) return false;
    }
    // The winner of a pair needs an opponent too: picks in 0 and 3 alone fail, while 0, 3 and 5 or
    // all four seeds pass.
    if (pair_ad && !picked(WINNER_BC) && !pair_bc) return false;
    if (pair_bc && !picked(WINNER_AD) && !pair_ad) return false;
    return true;
}

// No team stands in two bracket places of either league.
bool picks_distinct() {
    // One flag for each value a byte can hold, shared by both leagues, so a code picked once in
    // each league fails as well. NO_TEAM is skipped because empty slots may repeat.
    std::array<bool, 256> seen{};
    for (int league_start : {PICKS_SECOND_LEAGUE, PICKS_FIRST_LEAGUE}) {
        for (int slot = 0; slot <= POSTSEASON_CHAMPION; ++slot) {
            const std::uint8_t code = postseason_picks[league_start + slot];
            if (code == NO_TEAM) continue;
            if (seen[code]) return false;
            seen[code] = true;
        }
    }
    return true;
}

bool picks_form_bracket() {
    return picks_distinct() &&
           league_bracket_valid(postseason_picks.data() + PICKS_SECOND_LEAGUE) &&
           league_bracket_valid(postseason_picks.data() + PICKS_FIRST_LEAGUE);
}

bool valid_round(int round) {
    return round >= 0 && round < SERIES_ROUNDS;
}

// Stops before the post-season mode, so the result can go to new_season_defaults without a screen
// function. The lowest allowed number wins.
std::uint8_t first_allowed_mode() {
    for (int mode = SCHEDULE_MODE_STORED; mode <= SCHEDULE_MODE_GENERATED; ++mode) {
        if (mode_allowed(mode)) return static_cast<std::uint8_t>(mode);
    }
    return SCHEDULE_MODE_NONE;
}

} // namespace

// Overwrites values and ranges together, including steps made with the buttons. A caller that
// wants other values has to put them in afterwards, as load_stored_season_choices does.
int new_season_defaults(int mode, PlayoffTeamsScreenFunction run_playoff_teams) {
    if (current_universe == nullptr) {
        clear_choices();
        return RESULT_STAY;
    }
    const UniverseRecord& universe = *current_universe;
    switch (mode) {
    case SCHEDULE_MODE_STORED: {
        set_games({FULL_SEASON_GAMES, FULL_SEASON_GAMES, FULL_SEASON_GAMES});
        // Round 1 needs 3 divisions in both leagues here, where the generated modes are content
        // with one such league. Two leagues of 7, 7 give lengths 0, 7, 7.
        const bool three_divisions =
            count_divisions(universe.leagues[0]) == 3 && count_divisions(universe.leagues[1]) == 3;
        set_length(SERIES_ROUND_1, three_divisions ? FIRST_ROUND : NO_ROUND);
        set_length(SERIES_ROUND_2, LATER_ROUND);
        set_length(SERIES_FINAL, LATER_ROUND);
        return RESULT_STAY;
    }
    case SCHEDULE_MODE_81_GAMES:
    case SCHEDULE_MODE_ROUND_ROBIN:
    case SCHEDULE_MODE_GENERATED:
        generated_schedule_defaults(mode, universe);
        return RESULT_STAY;
    case SCHEDULE_MODE_POSTSEASON:
        return postseason_only_defaults(run_playoff_teams);
    default:
        clear_choices();
        return RESULT_STAY;
    }
}

int mode_allowed(int mode) {
    if (current_universe == nullptr) return 0;
    const UniverseRecord& universe = *current_universe;
    const LeagueRecord& first = universe.leagues[0];
    const LeagueRecord& second = universe.leagues[1];
    const int first_teams = league_team_count(first);
    const int second_teams = league_team_count(second);
    // Counts both leagues together, so one may be empty. Leagues of 14 and 0 teams get past this
    // test, and as 0 is even they also pass the even tests below.
    if (first_teams + second_teams < 2) return 0;

    switch (mode) {
    case SCHEDULE_MODE_STORED:
        return stored_schedule_structure(universe) ? 1 : 0;
    case SCHEDULE_MODE_81_GAMES:
    case SCHEDULE_MODE_GENERATED:
        return !one_team_per_division(first) && !one_team_per_division(second) &&
                       even(first_teams) && even(second_teams)
                   ? 1
                   : 0;
    // Odd team counts pass here, 7 and 5 for example. A league of exactly one team is refused
    // because it has no opponent, while an empty one is accepted.
    case SCHEDULE_MODE_ROUND_ROBIN:
        return !one_team_per_division(first) && !one_team_per_division(second) &&
                       first_teams != 1 && second_teams != 1
                   ? 1
                   : 0;
    case SCHEDULE_MODE_POSTSEASON:
        return gm_mode(universe) ? 0 : 1;
    default:
        return 0;
    }
}

// Asks less than mode_allowed for modes 0 to 3: the division structure is not tested again, so the
// mode should be one that was allowed. The picks are tested at each call, since they can change
// after the mode was chosen.
int can_build_schedule(int mode) {
    if (current_universe == nullptr || mode == SCHEDULE_MODE_NONE) return 0;
    const UniverseRecord& universe = *current_universe;
    const int first_teams = league_team_count(universe.leagues[0]);
    const int second_teams = league_team_count(universe.leagues[1]);
    if (first_teams + second_teams == 0) return 0;

    switch (mode) {
    case SCHEDULE_MODE_STORED:
    case SCHEDULE_MODE_ROUND_ROBIN:
        return 1;
    case SCHEDULE_MODE_81_GAMES:
    case SCHEDULE_MODE_GENERATED:
        return even(first_teams) && even(second_teams) ? 1 : 0;
    case SCHEDULE_MODE_POSTSEASON:
        if (gm_mode(universe)) return 0;
        return picks_form_bracket() ? 1 : 0;
    default:
        return 0;
    }
}

void reset_new_season_choices() {
    // A later general-manager season skips the presets, so its games, lengths and ranges stay as
    // they were. The lengths and ranges also stay when no mode is allowed.
    const bool later_gm_season = current_universe != nullptr && gm_mode(*current_universe) &&
                                 current_universe->season_year != current_universe->gm_start_year;
    if (!later_gm_season) new_season_games = 0;
    new_season_mode = first_allowed_mode();
    if (!later_gm_season && new_season_mode != SCHEDULE_MODE_NONE) {
        new_season_defaults(new_season_mode);
    }
    postseason_picks.fill(NO_TEAM);
}

namespace {

bool within(std::uint8_t value, std::uint8_t minimum, std::uint8_t maximum) {
    return value >= minimum && value <= maximum;
}

} // namespace

bool load_stored_season_choices() {
    // Without a universe there is nothing to load or repair: the globals stay untouched and the
    // caller gets no warning.
    if (current_universe == nullptr) return true;
    UniverseRecord& u = *current_universe;
    const int mode = u.schedule_mode;
    // The bound keeps out mode 4, whose presets want a screen function. The presets run before the
    // comparison because they install the ranges that the stored values are measured against: mode
    // 1 allows 81..81, so a stored 80 is refused.
    bool sound = mode <= SCHEDULE_MODE_GENERATED && mode_allowed(mode) == 1;
    if (sound) {
        new_season_defaults(mode);
        sound = within(u.games_per_team, new_season_games_min, new_season_games_max);
        for (int round = 0; round < SERIES_ROUNDS; ++round)
            sound = sound && within(u.series_length[round], new_season_length_min[round],
                                    new_season_length_max[round]);
    }
    if (sound) {
        // The stored values go in last, since the presets have just overwritten the globals.
        new_season_mode = static_cast<std::uint8_t>(mode);
        new_season_games = u.games_per_team;
        for (int round = 0; round < SERIES_ROUNDS; ++round) new_season_length[round] = u.series_length[round];
        return true;
    }
    // A failed check can leave the refused mode's presets behind, so they are set afresh. When no
    // mode is allowed, this clears everything and the universe gets mode 255 with no games and no
    // rounds.
    new_season_mode = first_allowed_mode();
    new_season_defaults(new_season_mode);
    u.schedule_mode = new_season_mode;
    u.games_per_team = new_season_games;
    for (int round = 0; round < SERIES_ROUNDS; ++round) u.series_length[round] = new_season_length[round];
    return false;
}

void lower_new_season_games() {
    // The strict comparison also keeps the byte from wrapping below 0 when the range is 0..0.
    if (new_season_games > new_season_games_min) --new_season_games;
}

void raise_new_season_games() {
    if (new_season_games < new_season_games_max) ++new_season_games;
}

void lower_series_length(int round) {
    if (!valid_round(round)) return;
    std::uint8_t& length = new_season_length[round];
    // The final stops on the minimum itself: 7 goes to 5, 3 and 1 and stays there. The test for
    // above 0 keeps the byte from wrapping.
    if (round == SERIES_FINAL) {
        if (length != new_season_length_min[round] && length > 0)
            length = static_cast<std::uint8_t>(length >= 2 ? length - 2 : 0);
        return;
    }
    // From 5 the steps are 3 and 1. A length of 2 drops by one only, so that it lands on 1 and not
    // on 0, which means no round.
    if (length > new_season_length_min[round])
        length = static_cast<std::uint8_t>(length <= 2 ? length - 1 : length - 2);
}

void raise_series_length(int round) {
    if (!valid_round(round)) return;
    std::uint8_t& length = new_season_length[round];
    // An odd length below the maximum of 9 reaches 9 at most, as 7 does, and the next press ends
    // here. The step from 0 to 1 below keeps lengths odd, so that a series cannot end level.
    if (length >= new_season_length_max[round]) return;
    if (round != SERIES_FINAL && length == 0) {
        length = 1;
    } else {
        length = static_cast<std::uint8_t>(length + 2);
    }
}

char* schedule_mode_text(char* out, int mode) {
    static constexpr const char* names[SCHEDULE_MODES] = {
        "162 GAME SEASON",
        "81 GAME SEASON",
        "ROUND ROBIN (VARIABLE LENGTH)",
        "GENERATED SCHEDULE",
        "PLAYOFFS AND CHAMPIONSHIP",
    };
    // SCHEDULE_MODE_NONE lies outside the table and gets the fallback text. The buffer must hold
    // NEW_SEASON_TEXT_SIZE characters; the longest name has 29 and fits with its terminator.
    const char* name = mode >= 0 && mode < SCHEDULE_MODES ? names[mode] : "SCHEDULE NOT SELECTED";
    std::snprintf(out, NEW_SEASON_TEXT_SIZE, "%s", name);
    return out;
}

char* league_structure_text(char* out) {
    int first = 0;
    int second = 0;
    if (current_universe != nullptr) {
        first = count_divisions(current_universe->leagues[0]);
        second = count_divisions(current_universe->leagues[1]);
    }
    // Only a count of 1 takes the singular, so 2 and 0 give "2 DIVISIONS, 0 DIVISIONS".
    std::snprintf(out, NEW_SEASON_TEXT_SIZE, "%d DIVISION%s, %d DIVISION%s", first,
                  first == 1 ? "" : "S", second, second == 1 ? "" : "S");
    return out;
}

int even_first_two_divisions() {
    if (current_universe == nullptr) return 0;
    const auto& teams = current_universe->division_teams;
    // The third division is left out: 5, 4, 5 gives 5 + 4 = 9 and so 0, although the league's 14
    // teams are an even number.
    return even(teams[0][0] + teams[0][1]) && even(teams[1][0] + teams[1][1]) ? 1 : 0;
}

int usable_league_sizes() {
    if (current_universe == nullptr) return 0;
    const int first = league_team_count(current_universe->leagues[0]);
    const int second = league_team_count(current_universe->leagues[1]);
    // An empty league is accepted beside a filled one: 0 and 8 teams give 1, while 1 and 9 give 0.
    return first != 1 && second != 1 && first + second > 0 ? 1 : 0;
}

} // namespace vellamore
