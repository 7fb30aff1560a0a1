// The player generator: the properties every generated player has, by generator code, and
// the order of its draws (a digest of a fixed seed's players).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "generic/random.h"
#include "model/aging.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/genplay.h"
#include "model/names.h"
#include "model/player.h"
#include "model/stload.h"
#include "model/team.h"
#include "name_fixture.h"

namespace vellamore {
namespace {

using testing_names::NameListsTest;

// The type expected in the fourth pitch slot of a position player. It lies above 9, the highest
// type a pitcher's slot may hold, so the two cannot be confused.
constexpr std::uint8_t NO_PITCH = 15;
// Birth years are checked against this season: ages 18 to 27 give 2012 back to 2003.
constexpr int SEASON = 2030;

// Gives each test the surroundings that generation draws on: name lists, a season year and league
// norms. Tests set their own random seed, since the fixture sets none.
class GeneratorTest : public NameListsTest {
  protected:
    void SetUp() override {
        // The base fixture is set up first because the lines below use its universe_ and name
        // lists. The lists are written before open_name_files() opens them.
        NameListsTest::SetUp();
        write_standard_lists();
        universe_->season_year = SEASON;
        // League norms per 10000 plate appearances, as a real league has them.
        const std::uint16_t norms[2][2][6] = {
            {{1663, 410, 56, 199, 916, 1756}, {1646, 484, 50, 283, 939, 1622}},
            {{1710, 455, 69, 243, 1023, 1450}, {1608, 467, 43, 302, 824, 1763}},
        };
        // All leagues get the same figures, so the results do not depend on which league's norms
        // are used.
        for (LeagueRecord& league : universe_->leagues)
            for (int t = 0; t < 2; ++t)
                for (int b = 0; b < 2; ++b)
                    for (int o = 0; o < 6; ++o) league.norms[t][b][o] = norms[t][b][o];
        open_name_files();
    }

    // The record starts zeroed, so a field the generator leaves alone reads 0 and not leftover
    // memory.
    static PlayerRecord generated(int code) {
        PlayerRecord player{};
        generate_player(player, code);
        return player;
    }
};

// The second positions a primary position may get (its own included).
std::set<int> allowed_second_positions(int primary) {
    // Second positions use codes above 9 as well, so they cannot be checked against the range of
    // primary positions. The default case serves pitchers, position 0, whose second position is 0
    // too.
    switch (primary) {
    case 1: return {1, 11, 10, 2, 4, 12};
    case 2: return {2, 11, 10, 4, 1, 14};
    case 3: return {3, 5, 2, 11, 4, 14};
    case 4: return {4, 11, 2, 5, 1};
    case 5: return {5, 3, 4, 11, 12, 14};
    case 6: return {6, 7, 2, 8, 10, 4};
    case 7: return {7, 10, 5, 4, 12};
    case 8: return {8, 7, 2, 6, 10, 4};
    case 9: return {9, 11, 10, 2, 4, 12};
    default: return {0};
    }
}

// Both bounds are inclusive. A miss is recorded without stopping, so one bad player reports all of
// its bad ratings, each with its name and generator code.
void expect_rating(int value, int low, int high, const char* what, int code) {
    EXPECT_GE(value, low) << what << " code " << code;
    EXPECT_LE(value, high) << what << " code " << code;
}

// Checks one player against the rules for its code. The ASSERT lines leave only this helper, not
// the calling test, so callers look at HasFailure() afterwards to stop their loops.
void expect_generated_player(const PlayerRecord& p, int code) {
    const int position = generator_position(code);
    ASSERT_EQ(p.position, position) << "code " << code;
    const bool pitcher = position == 0;

    // Age, birth year and the marks of a new player.
    expect_rating(p.age, 18, 27, "age", code);
    EXPECT_EQ(p.birth_year, SEASON - p.age);
    EXPECT_EQ(p.team_code, NO_TEAM);
    EXPECT_EQ(p.experience, 0);
    std::string_view last = field_text(p.last_name);
    ASSERT_FALSE(last.empty());
    // Generated last names end in an asterisk, and the limit of 12 characters below includes it.
    EXPECT_EQ(last.back(), '*');
    EXPECT_LE(last.size(), 12u);

    // Body.
    EXPECT_LE(p.weight, 250);
    EXPECT_GE(p.height, 64);
    EXPECT_LE(p.height, 80);

    // Endurance and the repertoire.
    if (pitcher) {
        expect_rating(p.endurance, 1, 9, "endurance", code);
        std::set<int> pitches;
        // Pitch slots are numbered from 1 to 4, not from 0.
        for (int pitch = 1; pitch <= 4; ++pitch) {
            const int type = player_pitch_type(p, pitch);
            EXPECT_LE(type, 9) << "pitch " << pitch;
            EXPECT_NE(type, 3) << "pitch " << pitch; // no pitch has code 3
            pitches.insert(type);
            expect_rating(player_pitch_quality(p, pitch), 1, 12, "quality", code);
        }
        // The set drops duplicates, so four entries mean four different types.
        EXPECT_EQ(pitches.size(), 4u) << "the four pitches differ";
        EXPECT_GT(p.innings_pitched, 0);
        // The last decimal digit counts single outs, as in the usual notation where 180.2 means
        // 180 innings and two outs. It therefore stays within 0 to 2.
        EXPECT_LE(p.innings_pitched % 10, 2);
        expect_rating(player_control(p), 1, 12, "control", code);
        expect_rating(player_velocity(p), 1, 12, "velocity", code);
        EXPECT_EQ(p.pitcher_games, p.games);
    } else {
        // A position player still has filled pitching fields: the lowest endurance, type 0 in the
        // first slot, NO_PITCH in the fourth and the lowest quality in all four.
        EXPECT_EQ(p.endurance, 1);
        EXPECT_EQ(player_pitch_type(p, 1), 0);
        EXPECT_EQ(player_pitch_type(p, 4), NO_PITCH);
        for (int pitch = 1; pitch <= 4; ++pitch) EXPECT_EQ(player_pitch_quality(p, pitch), 1);
        EXPECT_EQ(p.innings_pitched, 0);
        EXPECT_EQ(p.faced[0] + p.faced[1], 0);
    }
    EXPECT_TRUE(allowed_second_positions(position).count(p.second_position))
        << "code " << code << " second " << int{p.second_position};

    // Ratings.
    expect_rating(player_speed(p), 1, 12, "speed", code);
    expect_rating(player_arm(p), 1, 12, "arm", code);
    expect_rating(player_range(p), 1, 12, "range", code);
    expect_rating(player_contact(p), 1, 12, "contact", code);
    expect_rating(player_power(p), 0, 12, "power", code); // 0 for a profile with hardly any power
    EXPECT_EQ(player_bunt(p), 7);
    expect_rating(p.late_close, 1, 12, "late and close", code);
    expect_rating(p.scoring_position, 1, 12, "scoring position", code);
    expect_rating(player_streak(p), 5, 9, "streak", code);
    expect_rating(player_day_night(p), 5, 9, "day/night", code);
    expect_rating(player_pit_late_close(p), 1, 12, "pitcher late and close", code);
    expect_rating(player_pit_scoring_position(p), 1, 12, "pitcher scoring position", code);
    expect_rating(player_pickoff(p), 1, 12, "pick-off", code);
    expect_rating(player_release(p), 1, 12, "release", code);
    expect_rating(player_pit_streak(p), 1, 12, "pitcher streak", code);
    // A pitcher's home/away and surface ratings read neutral at 6: the draw is centred there.
    expect_rating(player_pit_home_away(p), 4, 8, "pitcher home/away", code);
    expect_rating(player_pit_turf_grass(p), 4, 8, "pitcher turf/grass", code);

    // Profile: rates per 100 plate appearances, fielding chances and error rates.
    EXPECT_EQ(p.at_bats[0], 100);
    EXPECT_EQ(p.at_bats[1], 100);
    // Steals are not drawn separately but follow from the speed rating, so the exact value can be
    // compared.
    EXPECT_EQ(p.stolen_bases, stolen_base_value(player_speed(p)));
    for (int slot = 0; slot < 2; ++slot) {
        // Putouts and assists are fixed, so the errors alone set the fielding average: 50 errors
        // make 800 + 150 + 50 = 1000 chances, or .950.
        EXPECT_EQ(p.putouts[slot], 800);
        EXPECT_EQ(p.assists[slot], 150);
    }
    EXPECT_LE(p.errors[1], 100);
    EXPECT_LE(p.errors[0], p.errors[1]);
    // Ground balls are a share of 100 and fly balls take the rest. At least 5 ground balls and 10
    // fly balls must be neither pulled nor opposite: with 45 ground balls, those two may total 40
    // at most, and for the 55 fly balls 45 at most.
    EXPECT_GE(p.ground_balls, p.ground_balls_pulled + p.ground_balls_opposite + 5);
    EXPECT_GE(100 - p.ground_balls, p.fly_balls_pulled + p.fly_balls_opposite + 10);
    expect_rating(p.generation_factor, 81, 105, "generation factor", code);
    expect_rating(p.random_tag, 0, 999, "random tag", code);
}

// The seed is set once, so the 150 players of each code differ and all 19 codes share one run of
// draws.
TEST_F(GeneratorTest, EveryCodeGivesAConsistentPlayer) {
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    set_random_seed(1234);
    for (int code : codes) {
        for (int i = 0; i < 150; ++i) {
            const PlayerRecord p = generated(code);
            expect_generated_player(p, code);
            if (::testing::Test::HasFailure()) return; // one broken player says enough
        }
    }
}

// The set comparisons are exact: each listed value must turn up at least once in 600 rounds, and
// no other may appear.
TEST_F(GeneratorTest, SpreadOfAgesEnduranceAndSecondPositions) {
    set_random_seed(99);
    std::set<int> ages, endurances, catcher_seconds, home_away;
    int switch_hitters = 0, left_throwers = 0;
    long era_sum = 0;
    for (int i = 0; i < 600; ++i) {
        const PlayerRecord pitcher = generated(16);
        ages.insert(pitcher.age);
        endurances.insert(pitcher.endurance);
        home_away.insert(player_pit_home_away(pitcher));
        // Throwing code 0 is left-handed; batting code 2, counted below, is a switch hitter.
        if (player_throws(pitcher) == 0) ++left_throwers;
        era_sum += pit_era(pitcher);
        const PlayerRecord catcher = generated(1);
        catcher_seconds.insert(catcher.second_position);
        const PlayerRecord shortstop = generated(5);
        if (player_bats(shortstop) == 2) ++switch_hitters;
    }
    EXPECT_EQ(ages, (std::set<int>{18, 19, 20, 21, 22, 23, 24, 25, 26, 27}));
    EXPECT_EQ(endurances, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(home_away, (std::set<int>{4, 5, 6, 7, 8}));
    // A catcher is too heavy for his height to be made an infielder in practice.
    EXPECT_EQ(catcher_seconds, (std::set<int>{1, 10, 2, 4, 12}));
    // 35 % of pitchers throw left; light shortstops switch-hit now and then.
    EXPECT_GT(left_throwers, 150);
    // 35 % of 600 is 210, so each bound lies 60 away, about five standard deviations of 11.7.
    EXPECT_LT(left_throwers, 270);
    EXPECT_GT(switch_hitters, 20);
    EXPECT_LT(switch_hitters, 200);
    // The profile's earned runs come from its rates against the league norms.
    EXPECT_GT(era_sum / 600, 300);
    EXPECT_LT(era_sum / 600, 500);
}

TEST_F(GeneratorTest, ADesignatedHitterHasAFieldersBodyAndBatsLikeAHitter) {
    set_random_seed(4);
    long home_runs = 0, pitcher_home_runs = 0;
    for (int i = 0; i < 300; ++i) {
        const PlayerRecord dh = generated(9);
        EXPECT_EQ(dh.position, 9);
        EXPECT_GE(dh.games, 70);
        EXPECT_LE(dh.games, 185);
        home_runs += dh.home_runs[0] + dh.home_runs[1];
        const PlayerRecord pitcher = generated(0);
        pitcher_home_runs += pitcher.home_runs[0] + pitcher.home_runs[1];
    }
    // Both groups have 300 players with at bats fixed at 100 per slot, so the plain sums compare
    // as rates.
    EXPECT_GT(home_runs, 3 * pitcher_home_runs);
}

// The generator picks the position itself here. Positions 0 to 7 must all occur, and 8 and 9
// never.
TEST_F(GeneratorTest, RandomPositionPlayersAreNeverRightFieldersAndPitchersHaveEndurance) {
    set_random_seed(321);
    std::set<int> positions;
    for (int i = 0; i < 800; ++i) {
        PlayerRecord p{};
        generate_random_player(p);
        positions.insert(p.position);
        ASSERT_LE(p.position, 7);
        // Codes 0 to 9 stand for the position of the same number, so the position can be passed as
        // the code.
        expect_generated_player(p, p.position);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(positions, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Several codes can make one position: 13, 14 and 15 all give a catcher (1), and 16 to 19 a
// pitcher (0).
TEST(GeneratorCodes, PositionsTheCodesMake) {
    const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 7, 3, 7, 1, 1, 1, 0, 0, 0, 0};
    for (int code = 0; code < 20; ++code) EXPECT_EQ(generator_position(code), expected[code]) << code;
    PlayerRecord catcher{};
    catcher.position = 1;
    // The match goes by the position a code makes, not by the code's number: 14 makes position 1,
    // so it fits this catcher.
    EXPECT_EQ(player_matches_code(catcher, 14), 1);
    EXPECT_EQ(player_matches_code(catcher, 2), 0);
}

TEST(HeightText, FeetAndInches) {
    // 73 inches are 6 x 12 + 1. An exact multiple of 12, such as 72, still shows its 0 inches.
    EXPECT_EQ(height_text(73), "6'1\"");
    EXPECT_EQ(height_text(72), "6'0\"");
    EXPECT_EQ(height_text(66), "5'6\"");
}

// FNV-1a over the bytes of the records.
std::uint32_t digest(const PlayerRecord* players, int count) {
    // The hash reads raw memory, including any padding between fields, so the records must be
    // zeroed before they are filled. The multiplication wraps at 32 bits, as FNV-1a intends.
    std::uint32_t h = 2166136261u;
    const auto* bytes = reinterpret_cast<const unsigned char*>(players);
    for (std::size_t i = 0; i < sizeof(PlayerRecord) * static_cast<std::size_t>(count); ++i) {
        h ^= bytes[i];
        h *= 16777619u;
    }
    return h;
}

TEST_F(GeneratorTest, DrawsStayInTheirOrder) {
    // Any change to the order or number of draws changes these players.
    set_random_seed(2024);
    PlayerRecord players[20] = {};
    const int codes[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13, 16, 17, 18, 0, 1, 9, 10, 16};
    // All twenty players come from one stream, so an extra draw in one shifts all that follow.
    // Repeated codes (0, 1, 9 and 16) continue the stream and do not start it again.
    for (int i = 0; i < 20; ++i) generate_player(players[i], codes[i]);
    // The value also depends on the layout of PlayerRecord, the standard name lists and the norms
    // in SetUp, so a change to those can alter it with the draws untouched.
    EXPECT_EQ(digest(players, 20), 3744884763u);
}

TEST_F(GeneratorTest, RatingRecordsForEveryCachedTeam) {
    auto team = std::make_unique<TeamRecord>();
    // Zeroing leaves the unused slots empty, which the check of slot 1 at the end relies on.
    std::memset(team.get(), 0, sizeof(TeamRecord));
    team->team_code = 3;
    set_random_seed(8);
    generate_player(team->players[PLAYER_BLOCK_HISTORICAL][0], 16);
    generate_player(team->players[PLAYER_BLOCK_HISTORICAL][5], 6);
    store_team(*team);

    // Builds the ratings block of the cached teams from their historical block. The checks
    // therefore read the team back through cached_team() and not through the local record.
    make_gm_ratings();

    const TeamRecord* cached = cached_team(3);
    ASSERT_NE(cached, nullptr);
    for (int slot : {0, 5}) {
        const PlayerRecord& rating = cached->players[PLAYER_BLOCK_RATINGS][slot];
        EXPECT_EQ(field_text(rating.last_name),
                  field_text(cached->players[PLAYER_BLOCK_HISTORICAL][slot].last_name));
        EXPECT_EQ(rating.month_availability, AVAILABLE_ALL_SEASON);
        EXPECT_EQ(cached->players[PLAYER_BLOCK_HISTORICAL][slot].month_availability, 255);
    }
    // Slot 1 had no historical player, so no rating record may appear there.
    EXPECT_FALSE(player_present(cached->players[PLAYER_BLOCK_RATINGS][1]));
    // The cache outlives this test, so it is emptied for the next one. The cached pointer must not
    // be used after this.
    free_all_teams();
}

} // namespace
} // namespace vellamore
