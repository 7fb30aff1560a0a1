// The scoring-play log: entry packing, the runners carried from play to play, and its limits.
#include "engine/playlog.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/initgame.h"

namespace vellamore {
namespace {

// An advance word holds four 3-bit fields: first, second and third base from bit 0 up, then the
// batter at bits 9 to 11. A single is 1 + 8 + 64 + 512 = 585, one base for everybody. A home run
// is 3 + 24 + 192 + 2048 = 2267, since the batter needs 4 to get home. A runner's 3 also stands
// for an out, as in 24 = 3 << 3 for the runner on second.
TEST(AdvanceWord, NamedWordsPackTheirFields) {
    struct Case {
        const char* what;
        std::uint32_t word, expected;
    };
    const Case cases[] = {
        {"single", ADVANCE_SINGLE, 585},
        {"double", ADVANCE_DOUBLE, 1170},
        {"triple", ADVANCE_TRIPLE, 1755},
        {"home run", ADVANCE_HOME_RUN, 2267},
        {"batter to first", ADVANCE_BATTER_TO_FIRST, 512},
        {"walk forcing the runner on first", ADVANCE_WALK, 513},
        {"walk, first and second forced", ADVANCE_WALK_FIRST_AND_SECOND, 521},
        {"every runner one base", ADVANCE_ALL_RUNNERS_ONE, 73},
        {"steal of second", ADVANCE_STEAL_OF_SECOND, 1},
        {"runner on first out", ADVANCE_RUNNER_ON_FIRST_OUT, 3},
        {"runner on second out", ADVANCE_RUNNER_ON_SECOND_OUT, 24},
        {"runner on third out", ADVANCE_RUNNER_ON_THIRD_OUT, 192},
        {"force at home", ADVANCE_FORCE_AT_HOME, 713},
        {"force at home, double play", ADVANCE_FORCE_AT_HOME_DOUBLE_PLAY, 201},
        {"force at second", ADVANCE_FORCE_AT_SECOND, 515},
    };
    for (const Case& c : cases) EXPECT_EQ(c.word, c.expected) << c.what;

    EXPECT_EQ(advance_field(ADVANCE_HOME_RUN, ADVANCE_FIELD_BATTER), ADVANCE_BATTER_HOME_RUN);
    EXPECT_EQ(advance_field(ADVANCE_FORCE_AT_HOME, ADVANCE_FIELD_THIRD), 3u);
    // Replacing a field has to clear its old bits first: second base goes from 1 to 2, so 8 leaves
    // the word and 16 enters.
    EXPECT_EQ(with_advance_field(ADVANCE_SINGLE, ADVANCE_FIELD_SECOND, 2), 585u - 8 + 16);
    // 9 is 1001 in binary; only the low three bits are kept, which leaves 1 in the batter field.
    EXPECT_EQ(with_advance_field(ADVANCE_NOBODY, ADVANCE_FIELD_BATTER, 9), 1u << 9); // 3 bits
}

// The code ranges lie end to end, so widening one shifts all that follow. Doubles take spots 0 to
// 6 as 16 to 22, which is why triples start at 23.
TEST(PlayCodes, RangesByFielderAndSpot) {
    EXPECT_EQ(play_double(0), 16);
    EXPECT_EQ(play_double(6), 22);
    EXPECT_EQ(play_triple(0), 23);
    EXPECT_EQ(play_home_run(6), 36);
    EXPECT_EQ(play_ground_ball(0), 37);
    EXPECT_EQ(play_pop_up(0), 46);
    EXPECT_EQ(play_line_drive(8), 63);
    EXPECT_EQ(play_fly_ball(8), 72);
    EXPECT_EQ(play_fly_ball(8) + 1, PLAY_WALK);
    EXPECT_EQ(PLAY_CODE_LAST, 82);
}

class PlayLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game->inning = 4;
        game->side_at_bat = 1;
        clear_log_runner_bytes(*game);
    }
    // k selects the logged half-inning and i the play within it.
    PlayLogEntry entry(int k, int i) const { return game->play_log[k][i]; }
    void play(int code, std::uint32_t advance, int batter, int outs_after = 0) {
        // Outs must be set before the call, because the entry takes its outs-after value from the
        // game record.
        game->outs = static_cast<std::uint8_t>(outs_after);
        log_play(*game, plays, batter, 7, code, advance);
    }

    std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
    int plays = 0;
};

TEST_F(PlayLogTest, EntriesPackSidePitcherOutsBatterAndCode) {
    play(PLAY_STRIKEOUT, ADVANCE_NOBODY, 38, 2);
    play(PLAY_STRIKEOUT, ADVANCE_NOBODY, 39, 3);
    EXPECT_EQ(plays, 2);
    EXPECT_EQ(game->log_innings[0], 4);
    const PlayLogEntry e = entry(0, 1);
    EXPECT_EQ(play_side_at_bat(e), 1);
    EXPECT_EQ(play_pitcher_slot(e), 7);
    EXPECT_EQ(play_outs_after(e), 3); // the strikeout that ends the half-inning
    EXPECT_EQ(play_batter_slot(e), 39);
    EXPECT_EQ(e.code, PLAY_STRIKEOUT);
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(play_base_empty(e.runners[j]));
}

// An entry holds the bases as they stood before its play, each runner byte combining a slot with
// the bases he advances. Logging a play also fills in the runners of the following entry.
TEST_F(PlayLogTest, RunnersAreCarriedFromPlayToPlay) {
    play(PLAY_SINGLE_LEFT, ADVANCE_SINGLE, 5);     // 5 on first
    play(play_double(3), ADVANCE_DOUBLE, 6);       // 5 to third, 6 on second
    play(PLAY_WALK, ADVANCE_WALK, 9);   // 9 on first; nobody forced
    play(play_home_run(2), ADVANCE_HOME_RUN, 11);  // everybody home

    EXPECT_EQ(entry(1, 0).runners[0], 0); // no log slot of another half-inning written
    const PlayLogEntry dbl = entry(0, 1);
    EXPECT_EQ(play_runner_slot(dbl.runners[0]), 5);
    EXPECT_EQ(play_runner_advance(dbl.runners[0]), 2);
    EXPECT_TRUE(play_base_empty(dbl.runners[1]));

    const PlayLogEntry walk = entry(0, 2);
    // ADVANCE_WALK carries a 1 for the runner on first, but with that base empty it moves nobody.
    EXPECT_TRUE(play_base_empty(walk.runners[0]));
    EXPECT_EQ(walk.runners[1], 6); // did not move: advance 0
    EXPECT_EQ(walk.runners[2], 5);

    const PlayLogEntry homer = entry(0, 3);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(play_runner_advance(homer.runners[j]), 3) << j;
    EXPECT_EQ(play_runner_slot(homer.runners[0]), 9);
    // Entry 4 has no play yet; its bases were already prepared when the home run was logged.
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(play_base_empty(entry(0, 4).runners[j])) << j;
}

TEST_F(PlayLogTest, RunnersPutOutAndRunnersWhoScoreBothLeaveTheBases) {
    play(PLAY_SINGLE_LEFT, ADVANCE_SINGLE, 1);
    play(PLAY_SINGLE_RIGHT, ADVANCE_SINGLE, 2);   // 1 on second, 2 on first
    play(PLAY_SINGLE_CENTRE, ADVANCE_SINGLE, 3);  // loaded: 1 third, 2 second, 3 first
    // Ground ball, force at home and the batter doubled up at first: outs 0 -> 2.
    play(PLAY_GROUNDED_INTO_DOUBLE_PLAY, ADVANCE_FORCE_AT_HOME_DOUBLE_PLAY, 4, 2);
    const PlayLogEntry dp = entry(0, 3);
    EXPECT_EQ(dp.code, PLAY_GROUNDED_INTO_DOUBLE_PLAY);
    EXPECT_EQ(play_outs_after(dp), 2);
    // 3 is also what a runner scoring on a home run gets, so this field alone does not tell an out
    // from a run.
    EXPECT_EQ(play_runner_advance(dp.runners[2]), 3); // out at home
    const PlayLogEntry after = entry(0, 4);
    // The word 201 is 1 + 8 + 192: the runners on first and second move up one, and the batter
    // field stays 0.
    EXPECT_EQ(after.runners[1], 3);
    EXPECT_EQ(after.runners[2], 2);
    EXPECT_TRUE(play_base_empty(after.runners[0])); // the batter was out
    // A single scores the runner from third (third + 1 reaches home): he leaves the bases too.
    play(PLAY_SINGLE_LEFT, ADVANCE_SINGLE, 8, 2);
    EXPECT_EQ(play_runner_advance(entry(0, 4).runners[2]), 1);
    const PlayLogEntry next = entry(0, 5);
    EXPECT_EQ(next.runners[0], 8);
    EXPECT_TRUE(play_base_empty(next.runners[1]));
    EXPECT_EQ(next.runners[2], 3);
}

TEST_F(PlayLogTest, OnlyTheFirstEighteenPlaysAndEighteenScoringHalvesAreLogged) {
    // Batters 0 to 17 fill the slot; the nineteenth call leaves both the count and the log
    // unchanged.
    for (int n = 0; n < 19; ++n) play(PLAY_SINGLE_LEFT, ADVANCE_SINGLE, n);
    EXPECT_EQ(plays, 18);
    EXPECT_EQ(play_batter_slot(entry(0, 17)), 17);
    // Nothing spilled into the next slot, which a later half-inning starts from.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(entry(1, 0).runners[j], 0) << j;

    // log_kept_count is also the index of the half-inning being written, so 18 points past the
    // last slot, 17.
    game->log_kept_count = 18;
    plays = 0;
    const auto before = game->play_log[17][0];
    play(PLAY_WALK, ADVANCE_WALK, 3);
    EXPECT_EQ(plays, 0);
    EXPECT_EQ(game->play_log[17][0].code, before.code);
    clear_log_runner_bytes(*game); // no slot to prepare
    EXPECT_EQ(game->play_log[17][0].runners[0], before.runners[0]);
}

// This overload takes the code and advance first, then batter and pitcher, and works on the
// globals game_record and plays_this_half.
TEST_F(PlayLogTest, TheEngineFormWritesTheGameBeingPlayed) {
    game_record = game.get();
    plays_this_half = 0;
    game->log_kept_count = 2;
    // Clear only after setting log_kept_count, which picks the slot to prepare; SetUp prepared
    // slot 0, not slot 2.
    clear_log_runner_bytes(*game);
    log_play(PLAY_HIT_BY_PITCH, ADVANCE_WALK, 12, 30);
    // The fixture frees the record after the test, so the global must not keep pointing at it.
    game_record = nullptr;
    EXPECT_EQ(plays_this_half, 1);
    EXPECT_EQ(game->log_innings[2], 4);
    EXPECT_EQ(entry(2, 0).code, PLAY_HIT_BY_PITCH);
    EXPECT_EQ(play_pitcher_slot(entry(2, 0)), 30);
    EXPECT_EQ(entry(2, 1).runners[0], 12);
    plays_this_half = 0;
}

} // namespace
} // namespace vellamore
