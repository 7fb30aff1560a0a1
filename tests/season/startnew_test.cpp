// Making a team's other designated-hitter setting from its own.
#include "season/startnew.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/manager.h"
#include "model/fixed_text.h"
#include "model/universe.h"

namespace {

using namespace vellamore;

constexpr std::uint8_t NONE = TEAM_NO_PLAYER;

// Position players in slots 0..19; player i hits .200 + i/1000 against both hands.
std::unique_ptr<TeamRecord> roster() {
    auto team = std::make_unique<TeamRecord>();
    std::memset(team->batting_orders, NONE, sizeof(team->batting_orders));
    std::memset(team->bench, NONE, sizeof(team->bench));
    for (int slot = 0; slot < 20; ++slot) {
        PlayerRecord& p = team->players[PLAYER_BLOCK_HISTORICAL][slot];
        set_field_text(p.last_name, "BATTER");
        p.position = static_cast<std::uint8_t>(1 + slot % 8);
        for (int k = 0; k < 2; ++k) {
            p.at_bats[k] = 1000;
            p.hits[k] = static_cast<std::uint16_t>(200 + slot);
        }
    }
    return team;
}

void set_lineup(TeamRecord& team, int dh, int hand, const std::uint8_t (&slots)[9],
                const std::uint8_t (&positions)[9]) {
    std::memcpy(team.batting_orders[dh][hand], slots, 9);
    std::memcpy(team.batting_positions[dh][hand], positions, 9);
}

class SyncDhLineups : public ::testing::Test {
  protected:
    void SetUp() override { set_current_universe(universe.get()); }
    void TearDown() override { set_current_universe(nullptr); }
    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
};

TEST_F(SyncDhLineups, DhTakenOutForThePitcherBatsSetting) {
    universe->leagues[1].designated_hitter = 1;
    auto team = roster();
    team->league = 1;
    // Against left-handers the DH (slot 13) bats fourth; against right-handers ninth.
    set_lineup(*team, 1, 0, {10, 11, 12, 13, 14, 15, 16, 17, 18}, {8, 6, 4, 9, 3, 1, 2, 5, 7});
    set_lineup(*team, 1, 1, {10, 11, 12, 14, 15, 16, 17, 18, 13}, {8, 6, 4, 3, 1, 2, 5, 7, 9});
    const std::uint8_t bench[7] = {0, 1, 2, 3, 4, 5, NONE};
    std::memcpy(team->bench[1][0], bench, 7);
    std::memcpy(team->bench[1][1], bench, 7);
    team->batting_orders[0][0][2] = 19; // stale pitcher-bats tables are replaced
    team->bench[0][1][0] = 19;

    sync_dh_lineups(*team);

    for (int hand = 0; hand < 2; ++hand) {
        SCOPED_TRACE(hand);
        const std::uint8_t order[9] = {10, 11, 12, 14, 15, 16, 17, 18, NONE};
        const std::uint8_t positions[9] = {8, 6, 4, 3, 1, 2, 5, 7, 0};
        const std::uint8_t bench0[7] = {0, 1, 2, 3, 4, 5, 13};
        EXPECT_EQ(0, std::memcmp(team->batting_orders[0][hand], order, 9));
        EXPECT_EQ(0, std::memcmp(team->batting_positions[0][hand], positions, 9));
        EXPECT_EQ(0, std::memcmp(team->bench[0][hand], bench0, 7));
        EXPECT_EQ(0, std::memcmp(team->bench[1][hand], bench, 7)) << "own setting unchanged";
    }
    EXPECT_EQ(team->batting_orders[1][0][3], 13);
}

TEST_F(SyncDhLineups, BestBenchAverageBecomesTheDh) {
    auto team = roster(); // first league, no designated hitter
    set_lineup(*team, 0, 0, {10, 11, 12, 13, 14, 15, 16, 17, NONE}, {1, 2, 3, 4, 5, 6, 7, 8, 0});
    // The pitcher's place holds a stale player; it must not become one.
    set_lineup(*team, 0, 1, {10, 11, 12, 13, 14, 15, 16, 17, 5}, {1, 2, 3, 4, 5, 6, 7, 8, 0});
    // Vs left: slot 9 and slot 3 hit alike (.350), the earlier bench place wins; slot 30 is
    // an empty slot and is passed over. Vs right: nobody on the bench.
    team->players[0][9].hits[0] = 350;
    team->players[0][3].hits[0] = 350;
    const std::uint8_t bench[7] = {8, 30, 9, 3, 4, 6, 7};
    std::memcpy(team->bench[0][0], bench, 7);

    sync_dh_lineups(*team);

    const std::uint8_t order_left[9] = {10, 11, 12, 13, 14, 15, 16, 17, 9};
    const std::uint8_t dh_positions[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::uint8_t bench_left[7] = {8, 30, 3, 4, 6, 7, NONE};
    EXPECT_EQ(0, std::memcmp(team->batting_orders[1][0], order_left, 9));
    EXPECT_EQ(0, std::memcmp(team->batting_positions[1][0], dh_positions, 9));
    EXPECT_EQ(0, std::memcmp(team->bench[1][0], bench_left, 7));

    EXPECT_EQ(team->batting_orders[1][1][8], NONE) << "an empty bench gives no DH";
    EXPECT_EQ(team->batting_positions[1][1][8], 9);
    EXPECT_EQ(team->batting_orders[0][1][8], NONE) << "the pitcher's place holds nobody";
    EXPECT_EQ(team->bench[0][0][2], 9) << "own setting unchanged";
}

} // namespace
