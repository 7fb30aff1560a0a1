// The rules of the start-new-season screen: modes offered, presets, the season check and the
// post-season bracket.
#include "season/startscr.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/watchhook.h"
#include "model/universe.h"

namespace vellamore {
namespace {

using Divisions = std::array<std::uint8_t, 3>;

// Exercises the rules that turn a league structure and a mode into a number of games, series
// lengths and their permitted ranges. The choices live in globals, which Choices gathers into one
// value so that a whole preset can be compared and printed at once. Tests set the divisions first,
// then ask which modes are allowed, load presets or check the season. Post-season picks are a
// further global array, filled directly or by a fake screen function, and both the presets and the
// bracket check read them. The last tests cover the button steps, the reset on each visit and the
// texts.
struct Choices {
    int games, games_min, games_max;
    std::array<int, 3> round_1, round_2, final_round; // value, min, max
};

// Copies the globals at the moment of the call, so it has to run after the function under test. A
// round that is not played shows as three zeros.
Choices current_choices() {
    Choices c{new_season_games, new_season_games_min, new_season_games_max, {}, {}, {}};
    std::array<int, 3>* rounds[] = {&c.round_1, &c.round_2, &c.final_round};
    for (int r = 0; r < SERIES_ROUNDS; ++r) {
        *rounds[r] = {new_season_length[r], new_season_length_min[r], new_season_length_max[r]};
    }
    return c;
}

bool operator==(const Choices& a, const Choices& b) {
    return a.games == b.games && a.games_min == b.games_min && a.games_max == b.games_max &&
           a.round_1 == b.round_1 && a.round_2 == b.round_2 && a.final_round == b.final_round;
}

// EXPECT_EQ prints a failed comparison through this operator. A value is followed by its range, as
// in "games 162(162..162) 5(1..9)", so a wrong limit can be told from a wrong preset.
std::ostream& operator<<(std::ostream& out, const Choices& c) {
    auto range = [&out](const std::array<int, 3>& r) {
        out << " " << r[0] << "(" << r[1] << ".." << r[2] << ")";
    };
    out << "games " << c.games << "(" << c.games_min << ".." << c.games_max << ")";
    range(c.round_1);
    range(c.round_2);
    range(c.final_round);
    return out;
}

class NewSeasonRules : public ::testing::Test {
  protected:
    void SetUp() override {
        universe = std::make_unique<UniverseRecord>();
        set_current_universe(universe.get());
        // The picks are global and not part of the universe, so a new record does not clear them.
        // They are emptied before and after each test to keep one test's bracket out of the next.
        postseason_picks.fill(NO_TEAM);
    }
    void TearDown() override {
        set_current_universe(nullptr);
        postseason_picks.fill(NO_TEAM);
    }

    // Teams per division, in the leagues and in the universe's copies.
    void structure(Divisions first, Divisions second) {
        // Both copies are written together, so a rule gets the same structure whichever of them it
        // reads.
        for (int d = 0; d < 3; ++d) {
            universe->leagues[0].division_teams[d] = first[d];
            universe->leagues[1].division_teams[d] = second[d];
            universe->division_teams[0][d] = first[d];
            universe->division_teams[1][d] = second[d];
        }
    }

    // Picks of one league (0 first, 1 second): slot and team code.
    static void pick(int league, std::initializer_list<std::pair<int, std::uint8_t>> picks) {
        // Each league has its own stretch of the picks array. Slots 0..3 are the seeds, 4 and 5
        // the second-round places and 6 the champion; codes of the second league carry 0x20.
        const int start = league == 0 ? PICKS_FIRST_LEAGUE : PICKS_SECOND_LEAGUE;
        for (auto [slot, code] : picks)
            postseason_picks[start + slot] = code;
    }

    std::unique_ptr<UniverseRecord> universe;
};

TEST_F(NewSeasonRules, ModesOfferedByLeagueStructure) {
    struct Case {
        const char* name;
        Divisions first, second;
        bool gm;
        // Indexed by mode: stored, 81 games, round robin, generated, post-season only.
        std::array<int, 5> allowed;
    };
    // The rows differ in what rules a mode out. General-manager play bars the post-season mode, a
    // league of 13 leaves only round robin and post-season, and divisions of one team leave
    // post-season alone. With a single team in all, nothing is offered.
    const Case cases[] = {
        {"14 + 12 in 7, 7 and 6, 6", {7, 7, 0}, {6, 6, 0}, false, {1, 1, 1, 1, 1}},
        {"14 + 14 in 5, 4, 5", {5, 4, 5}, {5, 4, 5}, false, {1, 1, 1, 1, 1}},
        {"14 + 14 in 7, 7", {7, 7, 0}, {7, 7, 0}, true, {1, 1, 1, 1, 0}},
        {"an odd league", {5, 4, 5}, {5, 4, 4}, false, {0, 0, 1, 0, 1}},
        {"one team in each division", {1, 1, 1}, {4, 4, 4}, false, {0, 0, 0, 0, 1}},
        {"a league of one team", {1, 0, 0}, {5, 0, 0}, false, {0, 0, 0, 0, 1}},
        {"two teams in all", {2, 0, 0}, {0, 0, 0}, false, {0, 1, 1, 1, 1}},
        {"one team in all", {1, 0, 0}, {0, 0, 0}, false, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        structure(c.first, c.second);
        universe->gm_mode = c.gm ? 1 : 0;
        for (int mode = 0; mode < SCHEDULE_MODES; ++mode)
            EXPECT_EQ(mode_allowed(mode), c.allowed[mode]) << c.name << ", mode " << mode;
        EXPECT_EQ(mode_allowed(SCHEDULE_MODE_NONE), 0) << c.name;
    }
}

TEST_F(NewSeasonRules, PresetsOfEachMode) {
    struct Case {
        const char* name;
        int mode;
        Divisions first, second;
        Choices expected;
    };
    // Modes with a fixed number of games have equal limits, as in 162, 162, 162, so the buttons
    // cannot move them. The rounds follow the structure: three divisions play all of them, two
    // skip the first, one division in each league goes straight to the final, and a lone league
    // has no final.
    const Case cases[] = {
        {"stored, three divisions",
         0,
         {5, 4, 5},
         {5, 4, 5},
         {162, 162, 162, {5, 1, 9}, {7, 1, 9}, {7, 1, 9}}},
        {"stored, two divisions",
         0,
         {7, 7, 0},
         {6, 6, 0},
         {162, 162, 162, {0, 0, 0}, {7, 1, 9}, {7, 1, 9}}},
        {"81 games, two divisions",
         1,
         {7, 7, 0},
         {6, 6, 0},
         {81, 81, 81, {0, 0, 0}, {7, 1, 9}, {7, 1, 9}}},
        {"round robin, 14 a league",
         2,
         {5, 4, 5},
         {5, 4, 5},
         {5, 1, 10, {5, 1, 9}, {7, 1, 9}, {7, 1, 9}}},
        {"round robin, 30 in one league",
         2,
         {10, 10, 10},
         {0, 0, 0},
         {2, 1, 5, {5, 1, 9}, {7, 1, 9}, {0, 0, 0}}},
        {"generated, one division each",
         3,
         {10, 0, 0},
         {10, 0, 0},
         {162, 1, 162, {0, 0, 0}, {0, 0, 0}, {7, 1, 9}}},
        {"no mode",
         SCHEDULE_MODE_NONE,
         {5, 4, 5},
         {5, 4, 5},
         {0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        structure(c.first, c.second);
        EXPECT_EQ(new_season_defaults(c.mode), RESULT_STAY) << c.name;
        EXPECT_EQ(current_choices(), c.expected) << c.name;
    }
}

// The post-season teams screen, played by the tests: the picks it makes and its answer.
std::vector<std::pair<int, std::uint8_t>> screen_picks;
int screen_answer = 256;
int screen_runs = 0;
// The screen is handed over as a function without arguments, so each case passes its picks and
// answer through the variables above.
int fake_playoff_teams_screen() {
    ++screen_runs;
    for (auto [index, code] : screen_picks)
        postseason_picks[index] = code;
    return screen_answer;
}

TEST_F(NewSeasonRules, PostseasonOnlyPresetsFollowTheRoundsPicked) {
    structure({5, 4, 5}, {5, 4, 5});
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::uint8_t>> picks; // picks array index, code
        int answer;
        int result;
        Choices expected;
    };
    // The earliest round with a pick decides where play starts, and a pick in either league is
    // enough. Slot 6 gives the final alone, slots 4 and 5 add the second round, and a seed brings
    // in all three. Answer 256 leads to presets, while 0x25 is returned unchanged and leaves every
    // value at zero.
    const Case cases[] = {
        {"champions only",
         {{PICKS_FIRST_LEAGUE + 6, 1}, {PICKS_SECOND_LEAGUE + 6, 0x21}},
         256,
         0x4000,
         {0, 0, 0, {0, 0, 0}, {0, 0, 0}, {7, 1, 9}}},
        {"second round",
         {{PICKS_FIRST_LEAGUE + 4, 1}, {PICKS_FIRST_LEAGUE + 5, 2}},
         256,
         0x4000,
         {0, 0, 0, {0, 0, 0}, {7, 1, 9}, {7, 1, 9}}},
        {"a seed in the second league",
         {{PICKS_SECOND_LEAGUE + 3, 0x23}},
         256,
         0x4000,
         {0, 0, 0, {5, 1, 9}, {7, 1, 9}, {7, 1, 9}}},
        {"left through the menu",
         {{PICKS_FIRST_LEAGUE + 0, 1}},
         0x25,
         0x25,
         {0, 0, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        // The fake screen adds its picks to those already there, so slots left by the previous
        // case would count towards the rounds of this one.
        postseason_picks.fill(NO_TEAM);
        new_season_defaults(0); // values from another mode are cleared first
        screen_picks = c.picks;
        screen_answer = c.answer;
        EXPECT_EQ(new_season_defaults(SCHEDULE_MODE_POSTSEASON, &fake_playoff_teams_screen),
                  c.result)
            << c.name;
        EXPECT_EQ(current_choices(), c.expected) << c.name;
    }
    // The picks left by the screen are kept for the next visit of it.
    EXPECT_EQ(postseason_picks[PICKS_FIRST_LEAGUE + 0], 1);
    // Without a screen to run, the mode is cancelled.
    EXPECT_EQ(new_season_defaults(SCHEDULE_MODE_POSTSEASON), 257);
}

TEST_F(NewSeasonRules, SeasonCheckOfEachMode) {
    // The second league has 13 teams. The stored and round-robin modes pass the check, while the
    // 81-game and generated ones need the even league set up further down.
    structure({5, 4, 5}, {5, 4, 4});
    EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_NONE), 0);
    EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_STORED), 1);
    EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_ROUND_ROBIN), 1);
    EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_81_GAMES), 0); // 13 teams in the second league
    EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_GENERATED), 0);
    EXPECT_EQ(can_build_schedule(7), 0);
    structure({5, 4, 5}, {5, 4, 5});
    EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_81_GAMES), 1);
    EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_GENERATED), 1);

    pick(0, {{6, 1}});
    pick(1, {{6, 0x22}});
    EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_POSTSEASON), 1);
    // The same two champions that passed a moment ago are refused once general-manager play is on.
    universe->gm_mode = 1;
    EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_POSTSEASON), 0);
    universe->gm_mode = 0;

    // The champions picked above are still in the array, so the post-season mode is refused here
    // for want of teams, not of picks.
    structure({0, 0, 0}, {0, 0, 0});
    for (int mode = 0; mode < SCHEDULE_MODES; ++mode)
        EXPECT_EQ(can_build_schedule(mode), 0) << "no teams, mode " << mode;
}

TEST_F(NewSeasonRules, PostseasonPicksMustFormABracket) {
    structure({5, 4, 5}, {5, 4, 5});
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::uint8_t>> first; // slot, code; the second league
        int result;                                      // sends its champion only
    };
    // Seeds 0 and 3 play for slot 4, and seeds 1 and 2 for slot 5. Each second-round place must be
    // filled exactly once, by a direct pick or by its pair of seeds: {0, 3, 5} works, {0, 3}
    // leaves slot 5 open, and {4, 0, 3, 5} fills slot 4 twice. A champion stands without other
    // picks in his league.
    const Case cases[] = {
        {"a champion", {{6, 1}}, 1},
        {"two pairs of seeds", {{0, 1}, {3, 2}, {1, 3}, {2, 4}}, 1},
        {"the second round", {{4, 1}, {5, 2}}, 1},
        {"seeds 0 and 3 against slot 5", {{0, 1}, {3, 2}, {5, 3}}, 1},
        {"seeds 1 and 2 against slot 4", {{1, 1}, {2, 2}, {4, 3}}, 1},
        {"nobody", {}, 0},
        {"a champion with seeds", {{6, 1}, {0, 2}, {3, 3}}, 0},
        {"a seed without his opponent", {{0, 1}, {5, 2}}, 0},
        {"one pair of seeds alone", {{0, 1}, {3, 2}}, 0},
        {"slot 4 alone", {{4, 1}}, 0},
        {"slot 4 beside the seeds who would fill it", {{4, 1}, {0, 2}, {3, 3}, {5, 4}}, 0},
        {"slot 5 beside the seeds who would fill it", {{5, 1}, {1, 2}, {2, 3}, {4, 4}}, 0},
        {"a team twice in the league", {{0, 1}, {3, 2}, {1, 1}, {2, 4}}, 0},
        {"the other league's champion again", {{6, 0x21}}, 0},
    };
    for (const Case& c : cases) {
        postseason_picks.fill(NO_TEAM);
        // The second league holds a valid champion in every case, so the result depends on the
        // first league's picks. It also provides the code that the last case repeats.
        pick(1, {{6, 0x21}});
        for (auto [slot, code] : c.first)
            pick(0, {{slot, code}});
        EXPECT_EQ(can_build_schedule(SCHEDULE_MODE_POSTSEASON), c.result) << c.name;
    }
}

TEST_F(NewSeasonRules, ButtonStepsStayWithinTheRanges) {
    // One step of room on either side makes the third raise and the third lower run into the
    // limits: 82, 82, 82, then 81, 80, 80.
    new_season_games = 81;
    new_season_games_min = 80;
    new_season_games_max = 82;
    std::vector<int> games;
    for (int i = 0; i < 3; ++i) {
        raise_new_season_games();
        games.push_back(new_season_games);
    }
    for (int i = 0; i < 3; ++i) {
        lower_new_season_games();
        games.push_back(new_season_games);
    }
    EXPECT_EQ(games, (std::vector<int>{82, 82, 82, 81, 80, 80}));

    // Sets the value and range of one round, then records the start and the value after each step,
    // so the list is one longer than the number of steps. Writing the range each time keeps the
    // walks independent.
    auto walk = [](int round, int start, int minimum, void (*step)(int), int steps) {
        new_season_length[round] = static_cast<std::uint8_t>(start);
        new_season_length_min[round] = static_cast<std::uint8_t>(minimum);
        new_season_length_max[round] = 9;
        std::vector<int> seen = {start};
        for (int i = 0; i < steps; ++i) {
            step(round);
            seen.push_back(new_season_length[round]);
        }
        return seen;
    };
    // Lengths move through the odd numbers, so that a series cannot end level, with 0 below 1 for
    // a round that is not played.
    EXPECT_EQ(walk(SERIES_ROUND_1, 0, 0, raise_series_length, 6),
              (std::vector<int>{0, 1, 3, 5, 7, 9, 9}));
    EXPECT_EQ(walk(SERIES_ROUND_2, 9, 1, lower_series_length, 5),
              (std::vector<int>{9, 7, 5, 3, 1, 1}));
    // An even start drops to the next odd length, 1, before reaching 0. Whether 0 can be reached
    // depends on the minimum: with a minimum of 1 the walk stays at 1.
    EXPECT_EQ(walk(SERIES_ROUND_1, 2, 0, lower_series_length, 2), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(walk(SERIES_FINAL, 5, 1, raise_series_length, 3), (std::vector<int>{5, 7, 9, 9}));
    EXPECT_EQ(walk(SERIES_FINAL, 5, 1, lower_series_length, 3), (std::vector<int>{5, 3, 1, 1}));
    EXPECT_EQ(walk(SERIES_FINAL, 1, 0, lower_series_length, 1), (std::vector<int>{1, 0}));
}

TEST_F(NewSeasonRules, EachVisitStartsFromTheFirstModeAllowed) {
    structure({7, 7, 0}, {6, 6, 0});
    // A leftover pick is planted to show that the reset empties the bracket as well as choosing a
    // mode.
    postseason_picks[4] = 3;
    reset_new_season_choices();
    EXPECT_EQ(new_season_mode, SCHEDULE_MODE_STORED);
    EXPECT_EQ(new_season_games, 162);
    EXPECT_EQ(postseason_picks[4], NO_TEAM);

    // With 13 teams in the second league, modes 0 and 1 are not allowed, so the search ends at
    // round robin, mode 2.
    structure({5, 4, 5}, {5, 4, 4});
    reset_new_season_choices();
    EXPECT_EQ(new_season_mode, SCHEDULE_MODE_ROUND_ROBIN);

    // A later general-manager season keeps the games it was given and chooses only the mode.
    universe->gm_mode = 1;
    // A season year after the start year makes this a later season. The 120 games set below must
    // survive the reset, even though no mode is left: one-team divisions rule out the schedules
    // and general-manager play rules out the post-season.
    universe->gm_start_year = 1996;
    universe->season_year = 1997;
    new_season_games = 120;
    structure({1, 1, 1}, {1, 1, 1});
    reset_new_season_choices();
    EXPECT_EQ(new_season_mode, SCHEDULE_MODE_NONE);
    EXPECT_EQ(new_season_games, 120);
}

TEST_F(NewSeasonRules, Texts) {
    char text[NEW_SEASON_TEXT_SIZE];
    EXPECT_STREQ(schedule_mode_text(text, 2), "ROUND ROBIN (VARIABLE LENGTH)");
    EXPECT_STREQ(schedule_mode_text(text, 4), "PLAYOFFS AND CHAMPIONSHIP");
    EXPECT_STREQ(schedule_mode_text(text, SCHEDULE_MODE_NONE), "SCHEDULE NOT SELECTED");
    // Divisions without teams are not counted, so 9, 0, 0 reads as one division, in the singular.
    structure({5, 4, 5}, {9, 0, 0});
    EXPECT_STREQ(league_structure_text(text), "3 DIVISIONS, 1 DIVISION");
}

} // namespace
} // namespace vellamore
