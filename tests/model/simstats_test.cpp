// Simulated season lines drawn from generated profiles: the season's size, the split by the
// batter's hand, the pitching line or its absence, and the agreement of profile and line.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "generic/random.h"
#include "model/averages.h"
#include "model/genplay.h"
#include "model/names.h"
#include "model/player.h"
#include "model/simstats.h"
#include "name_fixture.h"

namespace vellamore {
namespace {

using testing_names::NameListsTest;

constexpr int SEASON = 2031;

class SimulatedStatsTest : public NameListsTest {
  protected:
    void SetUp() override {
        NameListsTest::SetUp();
        write_standard_lists();
        universe_->season_year = SEASON;
        open_name_files();
    }

    struct Pair {
        PlayerRecord profile;
        PlayerRecord line;
    };

    // A generated profile and the line drawn from it (the line starts as a copy).
    static Pair simulated(int code, int games = -1, int bats = -1) {
        Pair pair{};
        generate_player(pair.profile, code);
        if (games >= 0) pair.profile.games = static_cast<std::uint16_t>(games);
        if (bats >= 0) set_player_bats(pair.profile, static_cast<std::uint8_t>(bats));
        pair.line = pair.profile;
        make_simulated_stats(pair.profile, pair.line);
        return pair;
    }

    static int plate_appearances(const PlayerRecord& line) {
        return bat_at_bats(line, SPLIT_TOTAL) + bat_walks(line, SPLIT_TOTAL);
    }
};

bool pitching_words_clear(const PlayerRecord& line) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&line);
    auto all_zero = [bytes](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (bytes[i] != 0) return false;
        return true;
    };
    return all_zero(offsetof(PlayerRecord, faced), offsetof(PlayerRecord, endurance)) &&
           all_zero(offsetof(PlayerRecord, pitcher_games),
                    offsetof(PlayerRecord, pit_late_close_scoring_position)) &&
           all_zero(offsetof(PlayerRecord, sit_faced), offsetof(PlayerRecord, player_id));
}

TEST_F(SimulatedStatsTest, SeasonSizeFollowsTheProfilesGames) {
    // A full season is about 600 plate appearances (spread 3/5 .. 6/5), 100 games about 400 to
    // 450 before the spread. The limits of the line may take away some walks.
    set_random_seed(17);
    long full = 0, part = 0;
    constexpr int N = 300;
    for (int i = 0; i < N; ++i) {
        const int pa_full = plate_appearances(simulated(7, 150).line);
        const int pa_part = plate_appearances(simulated(7, 100).line);
        EXPECT_GE(pa_full, 600 * 3 / 5 - 40);
        EXPECT_LE(pa_full, 600 * 6 / 5 + 10);
        EXPECT_GE(pa_part, 400 * 3 / 5 - 40);
        EXPECT_LE(pa_part, 450 * 6 / 5 + 10);
        full += pa_full;
        part += pa_part;
    }
    EXPECT_GT(full / N, 500);
    EXPECT_LT(full / N, 650);
    EXPECT_GT(part / N, 340);
    EXPECT_LT(part / N, 480);
    EXPECT_GT(full, part * 5 / 4);
}

TEST_F(SimulatedStatsTest, LeftHandedBattersFaceMoreRightHandedPitching) {
    set_random_seed(23);
    long left_share = 0, right_share = 0;
    for (int i = 0; i < 200; ++i) {
        const PlayerRecord lefty = simulated(6, 150, 0).line;
        const PlayerRecord righty = simulated(6, 150, 1).line;
        left_share += 1000 * (lefty.at_bats[1] + lefty.walks[1]) / plate_appearances(lefty);
        right_share += 1000 * (righty.at_bats[1] + righty.walks[1]) / plate_appearances(righty);
    }
    EXPECT_GT(left_share, right_share + 200 * 40);
}

TEST_F(SimulatedStatsTest, PositionPlayersHaveNoPitchingLine) {
    set_random_seed(31);
    for (int code : {1, 2, 5, 8, 9}) {
        for (int i = 0; i < 40; ++i) {
            const Pair pair = simulated(code);
            EXPECT_TRUE(pitching_words_clear(pair.line)) << "code " << code;
            EXPECT_EQ(player_pitch_type(pair.line, 4), 15);
            EXPECT_EQ(player_pitch_type(pair.profile, 4), 15);
            EXPECT_GT(bat_at_bats(pair.line, SPLIT_TOTAL), 0);
        }
    }
}

TEST_F(SimulatedStatsTest, PitchersGetAConsistentPitchingLine) {
    set_random_seed(41);
    for (int code : {16, 17, 18}) {
        for (int i = 0; i < 100; ++i) {
            const PlayerRecord line = simulated(code).line;
            EXPECT_EQ(line.games, line.pitcher_games);
            EXPECT_GT(line.games, 0);
            EXPECT_LE(line.shutouts, line.complete_games);
            EXPECT_LE(line.saves, line.games);
            EXPECT_GE(line.runs_allowed, line.earned_runs);
            EXPECT_LT(line.earned_runs, 200);
            EXPECT_GT(pit_batters_faced(line, SPLIT_TOTAL), 0);
            EXPECT_LE(line.innings_pitched % 10, 2);
        }
    }
}

// The profile's hits-allowed word is a singles rate, as the generator writes it: the line's
// hits allowed are those singles and the doubles, triples and home runs allowed together.
TEST_F(SimulatedStatsTest, HitsAllowedCountTheExtraBaseHits) {
    set_random_seed(81);
    Pair pair{};
    generate_player(pair.profile, 16);
    pair.profile.endurance = 7; // a starter of 200 innings: some 900 batters faced
    pair.profile.innings_pitched = 2000;
    for (int k = 0; k < 2; ++k) {
        pair.profile.hits_allowed[k] = 16; // singles
        pair.profile.doubles_allowed[k] = 5;
        pair.profile.triples_allowed[k] = 1;
        pair.profile.home_runs_allowed[k] = 3;
        pair.profile.walks_allowed[k] = 8;
        pair.profile.strikeouts_pitched[k] = 17;
    }
    pair.line = pair.profile;
    make_simulated_stats(pair.profile, pair.line);
    const PlayerRecord& s = pair.line;
    for (int k = 0; k < 2; ++k) {
        const double faced = s.faced[k];
        ASSERT_GT(faced, 100) << k;
        const int extra_base = s.doubles_allowed[k] + s.triples_allowed[k] + s.home_runs_allowed[k];
        EXPECT_NEAR((s.hits_allowed[k] - extra_base) * 100 / faced, 16, 1.5) << k;
        EXPECT_NEAR(s.hits_allowed[k] * 100 / faced, 25, 1.5) << k;
    }
}

TEST_F(SimulatedStatsTest, NoSplitHasMoreThanTenTriples) {
    set_random_seed(53);
    for (int i = 0; i < 300; ++i) {
        PlayerRecord profile{};
        generate_player(profile, 7);
        // A speedster's profile: 12 triples per 100, and enough singles that the line's
        // average needs no raising (which may add a triple of its own).
        profile.triples[0] = 12;
        profile.triples[1] = 12;
        profile.hits[0] = 30;
        profile.hits[1] = 30;
        PlayerRecord line = profile;
        make_simulated_stats(profile, line);
        EXPECT_LE(line.triples[0], 10);
        EXPECT_LE(line.triples[1], 10);
    }
}

TEST_F(SimulatedStatsTest, ProfileAndLineAgree) {
    set_random_seed(61);
    for (int code : {0, 4, 16}) {
        const Pair pair = simulated(code);
        const PlayerRecord& p = pair.profile;
        const PlayerRecord& s = pair.line;
        EXPECT_EQ(p.arm_range, s.arm_range);
        EXPECT_EQ(p.bunt_contact, s.bunt_contact);
        EXPECT_EQ(p.speed_power, s.speed_power);
        EXPECT_EQ(p.control_velocity, s.control_velocity);
        EXPECT_EQ(p.endurance, s.endurance);
        EXPECT_EQ(std::memcmp(p.pitch_types, s.pitch_types, 2), 0);
        EXPECT_EQ(std::memcmp(p.pitch_qualities, s.pitch_qualities, 2), 0);
        for (const PlayerRecord* r : {&p, &s}) {
            EXPECT_EQ(r->player_id, PLAYER_ID_NONE);
            EXPECT_EQ(r->month_availability, AVAILABLE_ALL_SEASON);
            EXPECT_EQ(r->rating_mode, 1);
            EXPECT_EQ(r->season_scaled, 1);
        }
        EXPECT_EQ(s.record_year, SEASON - 1);
        EXPECT_EQ(s.injury, 0);
        // Balanced ratings: arm and range, bunt and speed, control and velocity within 5.
        EXPECT_LE(std::abs(player_arm(s) - player_range(s)), 5);
        EXPECT_LE(std::abs(player_bunt(s) - player_speed(s)), 5);
        EXPECT_LE(std::abs(player_control(s) - player_velocity(s)), 5);
        // The season was played at the primary position only.
        EXPECT_EQ(s.putouts[1] + s.assists[1] + s.errors[1], 0);
    }
}

TEST_F(SimulatedStatsTest, ProfilesWithoutASeasonStillGiveASmallLine) {
    // No games and no innings: a tiny line, nothing negative wrapped into a huge count.
    set_random_seed(71);
    for (int code : {6, 16}) {
        for (int bats : {0, 1, 2}) {
            PlayerRecord profile{};
            generate_player(profile, code);
            profile.games = 0;
            profile.innings_pitched = 0;
            set_player_bats(profile, static_cast<std::uint8_t>(bats));
            PlayerRecord line = profile;
            make_simulated_stats(profile, line);
            EXPECT_LT(bat_at_bats(line, SPLIT_TOTAL), 100) << code << " " << bats;
            EXPECT_LT(line.earned_runs, 100) << code;
            EXPECT_LT(pit_batters_faced(line, SPLIT_TOTAL), 2000) << code;
        }
    }
}

} // namespace
} // namespace vellamore
