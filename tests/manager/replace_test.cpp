// Replacing a retiring player: the new man's kind, and his five records in the slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "generic/random.h"
#include "manager/replace.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/names.h"
#include "model/roster.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {
namespace {

// Not zero, so the code found in the new records cannot be a leftover of the zeroed team.
constexpr std::uint8_t TEAM_CODE = 0x24;
constexpr int CLOSER_SLOT = 3;
constexpr int CATCHER_SLOT = 7;

// Builds a team in memory with men in just three slots: a closer and a catcher to be replaced, and
// a bystander in slot 0 who must survive.
class ReplaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        universe_ = std::make_unique<UniverseRecord>();
        std::memset(universe_.get(), 0, sizeof(UniverseRecord));
        universe_->season_year = 2040;
        set_current_universe(universe_.get());
        // No name lists: the replacement still gets a name.
        close_name_files();

        team_ = std::make_unique<TeamRecord>();
        std::memset(team_.get(), 0, sizeof(TeamRecord));
        team_->team_code = TEAM_CODE;
        // The old men stand in all five blocks, so a block missed by the replacement would still
        // show an old name.
        for (int block = 0; block < PLAYER_BLOCKS; ++block) {
            PlayerRecord& closer = team_->players[block][CLOSER_SLOT];
            set_field_text(closer.last_name, "OLDARM");
            closer.position = 0;
            closer.endurance = 1;
            closer.innings_pitched = 600;
            closer.games = 60;
            PlayerRecord& catcher = team_->players[block][CATCHER_SLOT];
            set_field_text(catcher.last_name, "OLDMITT");
            catcher.position = 1;
            catcher.at_bats[1] = 300;
            set_field_text(team_->players[block][0].last_name, "STAYS");
        }
    }
    // The universe is registered by plain pointer and belongs to the fixture, so it is
    // unregistered before the member is destroyed.
    void TearDown() override { set_current_universe(nullptr); }

    std::unique_ptr<UniverseRecord> universe_;
    std::unique_ptr<TeamRecord> team_;
};

TEST_F(ReplaceTest, NewPlayerOfTheSameKindInAllFiveBlocks) {
    set_random_seed(12);
    // Makes sure the man set up with endurance 1 really counts as a closer before he is replaced.
    ASSERT_EQ(pitcher_role(team_->players[PLAYER_BLOCK_PLAYING][CLOSER_SLOT]), PITCHER_ROLE_CLOSER);
    replace_with_new_player(*team_, CLOSER_SLOT);
    replace_with_new_player(*team_, CATCHER_SLOT);

    for (int slot : {CLOSER_SLOT, CATCHER_SLOT}) {
        const PlayerRecord& line = team_->players[PLAYER_BLOCK_HISTORICAL][slot];
        EXPECT_EQ(line.position, slot == CLOSER_SLOT ? 0 : 1);
        EXPECT_EQ(field_text(line.last_name).back(), '*');
        // The new man's line is dated to the season before the current one: 2040 - 1.
        EXPECT_EQ(line.record_year, 2039);
        EXPECT_GT(bat_at_bats(line, SPLIT_TOTAL), 0);
        for (int block = 0; block < PLAYER_BLOCKS; ++block) {
            const PlayerRecord& r = team_->players[block][slot];
            SCOPED_TRACE(::testing::Message() << "slot " << slot << " block " << block);
            EXPECT_EQ(field_text(r.last_name), field_text(line.last_name));
            EXPECT_EQ(field_text(r.first_name), field_text(line.first_name));
            EXPECT_EQ(r.birth_year, line.birth_year);
            EXPECT_EQ(r.position, line.position);
            EXPECT_EQ(r.team_code, TEAM_CODE);
            // The simulated and career records carry his identity but no statistics yet. The other
            // three must leave him available all season, in rating mode 1 and without a player id.
            if (block == PLAYER_BLOCK_SIMULATED || block == PLAYER_BLOCK_CAREER) {
                EXPECT_EQ(bat_at_bats(r, SPLIT_TOTAL), 0);
                EXPECT_EQ(r.games, 0);
                EXPECT_EQ(r.innings_pitched, 0);
            } else {
                EXPECT_EQ(r.month_availability, AVAILABLE_ALL_SEASON);
                EXPECT_EQ(r.rating_mode, 1);
                EXPECT_EQ(r.player_id, PLAYER_ID_NONE);
            }
        }
    }
    // The playing record was aged into a full line.
    EXPECT_GT(pit_batters_faced(team_->players[PLAYER_BLOCK_PLAYING][CLOSER_SLOT], SPLIT_TOTAL), 0);
    // Other slots are left alone.
    EXPECT_EQ(field_text(team_->players[PLAYER_BLOCK_PLAYING][0].last_name), "STAYS");
    // Slot 1 was empty from the start and must not gain a man.
    EXPECT_FALSE(player_present(team_->players[PLAYER_BLOCK_HISTORICAL][1]));
}

// The new man is aged from his own season line: a pitcher's first playing line follows his
// own walks and strikeouts, not a default line, and keeps his control; a new catcher is aged
// as a position player (a fielder's games, the .220 floor of a batter).
TEST_F(ReplaceTest, TheNewPlayerIsAgedFromHisOwnLine) {
    // The team is not rebuilt between seeds, so from seed 2 on the men being replaced are
    // themselves the newcomers of the pass before. Six seeds test the bounds on different random
    // players.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        set_random_seed(seed);
        replace_with_new_player(*team_, CLOSER_SLOT);
        replace_with_new_player(*team_, CATCHER_SLOT);
        const PlayerRecord& line = team_->players[PLAYER_BLOCK_HISTORICAL][CLOSER_SLOT];
        const PlayerRecord& pitcher = team_->players[PLAYER_BLOCK_PLAYING][CLOSER_SLOT];
        // True only if all four numbers match, so sharing a single one with the default line is no
        // failure.
        const bool default_line = pitcher.walks_allowed[0] == 20 && pitcher.walks_allowed[1] == 50 &&
                                  pitcher.strikeouts_pitched[0] == 30 &&
                                  pitcher.strikeouts_pitched[1] == 75;
        EXPECT_FALSE(default_line);
        // Ageing may move control, velocity and endurance by at most 2 in either direction from
        // the man's own line.
        EXPECT_LE(std::abs(player_control(pitcher) - player_control(line)), 2);
        EXPECT_LE(std::abs(player_velocity(pitcher) - player_velocity(line)), 2);
        EXPECT_LE(std::abs(int{pitcher.endurance} - int{line.endurance}), 2);

        const PlayerRecord& catcher = team_->players[PLAYER_BLOCK_PLAYING][CATCHER_SLOT];
        EXPECT_GE(catcher.games, 45);
        for (int s : {SPLIT_VS_LEFT, SPLIT_VS_RIGHT}) EXPECT_GE(bat_average(catcher, s), 220) << s;
    }
}

TEST_F(ReplaceTest, SlotOutsideTheRosterChangesNothing) {
    // A copy of the whole record, so a stray write into any field shows and not just one into the
    // player slots.
    auto before = std::make_unique<TeamRecord>(*team_);
    // The first index past the end and the last one before the start, which covers both edges of
    // the valid range.
    replace_with_new_player(*team_, TEAM_PLAYER_SLOTS);
    replace_with_new_player(*team_, -1);
    EXPECT_EQ(std::memcmp(before.get(), team_.get(), sizeof(TeamRecord)), 0);
}

} // namespace
} // namespace vellamore
