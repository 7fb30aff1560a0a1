// The computer manager: lineups, batting orders, benches, the pitching staff, roster limits and
// the filling of holes, over teams built in code.
#include "engine/manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/universe.h"

namespace {

using namespace vellamore;

constexpr std::uint8_t NONE = TEAM_NO_PLAYER;

// ---- fixture ----

std::unique_ptr<TeamRecord> empty_team() {
    auto team = std::make_unique<TeamRecord>();
    std::memset(team->rotation, NONE, 5 + 8 + 8 + 1); // rotation, relief lists, closer
    std::memset(team->batting_orders, NONE, sizeof(team->batting_orders));
    std::memset(team->bench, NONE, sizeof(team->bench));
    std::memset(team->reserve_list, NONE, sizeof(team->reserve_list));
    std::memset(team->manager_profile, MANAGER_PROFILE_DEFAULT, sizeof(team->manager_profile));
    return team;
}

// Batting lines are the same against both hands.
PlayerRecord& add_batter(TeamRecord& team, int slot, int position, int second, int at_bats,
                         int hits, int home_runs, int walks, int speed, int arm, int range) {
    PlayerRecord& p = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    set_field_text(p.last_name, "BATTER");
    p.position = static_cast<std::uint8_t>(position);
    p.second_position = static_cast<std::uint8_t>(second);
    set_player_bats(p, 1);
    for (int k = 0; k < 2; ++k) {
        p.at_bats[k] = static_cast<std::uint16_t>(at_bats);
        p.hits[k] = static_cast<std::uint16_t>(hits);
        p.home_runs[k] = static_cast<std::uint16_t>(home_runs);
        p.walks[k] = static_cast<std::uint16_t>(walks);
    }
    set_player_speed(p, static_cast<std::uint8_t>(speed));
    set_player_arm(p, static_cast<std::uint8_t>(arm));
    set_player_range(p, static_cast<std::uint8_t>(range));
    p.late_close = 6;
    p.scoring_position = 6;
    return p;
}

// innings x 10; batters faced and strikeouts split evenly.
PlayerRecord& add_pitcher(TeamRecord& team, int slot, int endurance, int control, int innings,
                          int earned_runs, int faced, int strikeouts, int saves) {
    PlayerRecord& p = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    set_field_text(p.last_name, "PITCHER");
    p.position = 0;
    p.endurance = static_cast<std::uint8_t>(endurance);
    set_player_control(p, static_cast<std::uint8_t>(control));
    p.innings_pitched = static_cast<std::uint16_t>(innings);
    p.earned_runs = static_cast<std::uint16_t>(earned_runs);
    for (int k = 0; k < 2; ++k) {
        p.faced[k] = static_cast<std::uint16_t>(faced / 2);
        p.strikeouts_pitched[k] = static_cast<std::uint16_t>(strikeouts / 2);
    }
    p.saves = static_cast<std::uint16_t>(saves);
    return p;
}

// A full team of 40: slots 0..14 regulars (two per position at 1..7, one right fielder),
// slots 15..23 seldom-used position players (fewer at-bats the higher the slot), slots 24..29
// starters, 30..33 short relievers with saves, 34..39 seldom-used pitchers (fewer batters
// faced the higher the slot). The roster limits send 23..15 and 39..34 to the reserve list.
std::unique_ptr<TeamRecord> full_team() {
    auto team = empty_team();
    for (int slot = 0; slot < 15; ++slot) {
        const int position = 1 + slot % 8;
        const int second = slot % 3 == 0 ? 12 : 0;
        add_batter(*team, slot, position, second, 500 - 7 * slot, 140 - 3 * slot, 10 + slot % 5,
                   40 + slot, 2 + slot % 8, 3 + slot % 5, 4 + slot % 6);
    }
    for (int slot = 15; slot < 24; ++slot)
        add_batter(*team, slot, 1 + slot % 8, 0, 200 - 5 * slot, 20 - slot / 2, 1, 5, 5, 5, 5);
    for (int slot = 24; slot < 30; ++slot)
        add_pitcher(*team, slot, 7 + slot % 2, 6, 1800, 5 * slot - 60, 800, 150, 0);
    for (int slot = 30; slot < 34; ++slot)
        add_pitcher(*team, slot, 3, 4 + slot % 4, 700, 25 + slot, 300, 60, 5 * (slot - 29));
    for (int slot = 34; slot < 40; ++slot)
        add_pitcher(*team, slot, 5, 5, 200, 15, 500 - 10 * slot, 10, 0);
    return team;
}

int place_of(const TeamRecord& team, int dh, int hand, int position) {
    for (int place = 0; place < BATTING_PLACES; ++place)
        if (team.batting_positions[dh][hand][place] == position) return place;
    return -1;
}

int player_at(const TeamRecord& team, int dh, int hand, int position) {
    const int place = place_of(team, dh, hand, position);
    return place < 0 ? -1 : team.batting_orders[dh][hand][place];
}

class ManagerTest : public ::testing::Test {
  protected:
    void SetUp() override { set_current_universe(universe.get()); }
    void TearDown() override { set_current_universe(nullptr); }
    void set_dh(int first, int second) {
        universe->leagues[0].designated_hitter = static_cast<std::uint8_t>(first);
        universe->leagues[1].designated_hitter = static_cast<std::uint8_t>(second);
    }
    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
};

// ---- the whole re-management ----

// Checks one lineup of a fully managed team: every fielding position once, distinct active
// position players, a bench of others, and with the pitcher batting the empty ninth place.
void expect_sound_lineup(const TeamRecord& team, int dh, int hand) {
    SCOPED_TRACE(testing::Message() << "dh " << dh << " hand " << hand);
    std::set<int> positions, players;
    for (int place = 0; place < BATTING_PLACES; ++place) {
        const int position = team.batting_positions[dh][hand][place];
        const int slot = team.batting_orders[dh][hand][place];
        positions.insert(position);
        if (position == 0) {
            EXPECT_EQ(place, 8) << "the pitcher bats ninth";
            EXPECT_EQ(slot, NONE);
            continue;
        }
        ASSERT_LT(slot, 40) << "place " << place;
        EXPECT_NE(team.players[0][slot].position, 0) << "a pitcher in the field";
        EXPECT_EQ(on_reserve_list(team, static_cast<std::uint8_t>(slot)), 0);
        players.insert(slot);
    }
    EXPECT_EQ(positions, (dh ? std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                             : std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(players.size(), dh ? 9u : 8u);
    int bench = 0;
    for (int i = 0; i < BENCH_SIZE; ++i) {
        const int slot = team.bench[dh][hand][i];
        if (slot == NONE) continue;
        ++bench;
        EXPECT_TRUE(players.insert(slot).second) << "bench player " << slot << " twice";
        EXPECT_EQ(on_reserve_list(team, static_cast<std::uint8_t>(slot)), 0);
    }
    EXPECT_EQ(bench, dh ? 6 : 7) << "all 15 active position players are in the tables";
}

TEST_F(ManagerTest, AutoManageFillsEveryTableSoundly) {
    for (const int dh : {0, 1}) {
        SCOPED_TRACE(dh ? "DH league" : "pitcher-bats league");
        set_dh(dh, 0);
        auto team = full_team();
        auto_manage_team(*team);

        // Roster limits: the least used go off the active roster, least used first.
        const std::uint8_t reserve[15] = {39, 38, 37, 36, 35, 34, 23, 22,
                                          21, 20, 19, 18, 17, 16, 15};
        EXPECT_EQ(0, std::memcmp(team->reserve_list, reserve, 15));

        for (int d = 0; d < 2; ++d)
            for (int hand = 0; hand < 2; ++hand)
                expect_sound_lineup(*team, d, hand);

        std::set<int> staff;
        for (const int slot : team->rotation) {
            ASSERT_GE(slot, 24);
            ASSERT_LT(slot, 34) << "an active pitcher";
            staff.insert(slot);
        }
        EXPECT_EQ(staff.size(), 5u);
        ASSERT_NE(team->closer, NONE);
        EXPECT_TRUE(staff.insert(team->closer).second) << "closer in the rotation";
        EXPECT_EQ(team->players[0][team->closer].position, 0);
        // Every other pitcher, reserve players included, is in exactly one relief list.
        int relievers = 0;
        for (const std::uint8_t* list : {team->long_relievers, team->short_relievers})
            for (int i = 0; i < 8; ++i)
                if (list[i] != NONE) {
                    ++relievers;
                    EXPECT_TRUE(staff.insert(list[i]).second) << "pitcher " << int(list[i]);
                    EXPECT_EQ(team->players[0][list[i]].position, 0);
                }
        EXPECT_EQ(relievers, 16 - 6);
    }
}

// ---- scores ----

TEST(PositionFit, NaturalSecondAndCoveredPositions) {
    struct Case {
        int primary, second, position, fit;
    };
    const Case cases[] = {
        {2, 0, 2, 0},                                               // own position
        {2, 6, 6, 1},  {4, 3, 3, 1},                                // second position
        {2, 13, 1, 1}, {2, 14, 1, 1}, {2, 15, 1, 1}, {2, 11, 1, 2}, // catcher
        {4, 15, 2, 1}, {4, 11, 2, 1}, {4, 12, 2, 1}, {4, 14, 2, 1}, {4, 13, 2, 2}, // first base
        {2, 11, 3, 1}, {2, 12, 4, 1}, {2, 14, 5, 1}, {2, 15, 5, 2}, {2, 10, 3, 2}, // 2B, 3B, SS
        {2, 10, 6, 1}, {2, 12, 7, 1}, {2, 13, 8, 1}, {2, 11, 8, 2}, {2, 14, 6, 2}, // outfield
        {7, 0, 6, 1},  {6, 0, 8, 1},  {8, 0, 7, 1},  {7, 0, 4, 2}, // outfielders anywhere out there
        {0, 0, 3, 2},  {0, 0, 9, 0},  {5, 11, 9, 0}, // the designated hitter fits everyone
    };
    for (const Case& c : cases) {
        PlayerRecord p{};
        p.position = static_cast<std::uint8_t>(c.primary);
        p.second_position = static_cast<std::uint8_t>(c.second);
        EXPECT_EQ(position_fit(p, c.position), c.fit)
            << "primary " << c.primary << " second " << c.second << " at " << c.position;
    }
}

TEST(LineupScore, WeightsFitAndExperienceCuts) {
    auto team = empty_team();
    // .300 on-base and slugging in 100 at-bats; speed 5, arm 4, range 6; plate appearances
    // are raised by sacrifice bunts, which leave both rates alone.
    PlayerRecord& p = add_batter(*team, 0, 2, 6, 50, 15, 0, 0, 5, 4, 6);
    struct Case {
        int pa, position, w0, w1, score;
    };
    // At first base: 300 + 350 = 650; x 60 / 50 + 60 = 840; natural + 200 = 1040. In left,
    // his second position, (780 + 50) is halved; at second base, out of position, (780 + 80)
    // is cut to an eighth; as the DH everyone is a natural and no defence counts. Last, speed
    // and on-base alone, defence weightless.
    const Case cases[] = {
        {401, 2, 50, 50, 1040}, {400, 2, 50, 50, 780}, {276, 2, 50, 50, 780}, {275, 2, 50, 50, 519},
        {151, 2, 50, 50, 519},  {150, 2, 50, 50, 259}, {401, 6, 50, 50, 415}, {401, 3, 50, 50, 107},
        {401, 9, 50, 50, 980},  {401, 2, 100, 0, 340},
    };
    for (const Case& c : cases) {
        p.sacrifice_bunts = static_cast<std::uint16_t>(c.pa - 100);
        team->manager_profile[PROFILE_SPEED_OR_POWER] = static_cast<std::uint8_t>(c.w0);
        team->manager_profile[PROFILE_DEFENCE_OR_HITTERS] = static_cast<std::uint8_t>(c.w1);
        EXPECT_EQ(lineup_player_score(*team, p, c.position, 1), c.score)
            << c.pa << " PA at " << c.position << " w0 " << c.w0 << " w1 " << c.w1;
    }
    // Nothing at all still scores 1, so an empty-handed candidate is still taken.
    PlayerRecord& blank = add_batter(*team, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(lineup_player_score(*team, blank, 2, 0), 1);

    // A damaged file's counters (hits and home runs far beyond one at-bat): the score leaves
    // int's range on the way (slugging 262,140,000 x 110), yet ranks him first, without overflow.
    PlayerRecord& damaged = add_batter(*team, 2, 2, 6, 1, 65535, 65535, 65535, 255, 255, 255);
    team->manager_profile[PROFILE_SPEED_OR_POWER] = 50;
    team->manager_profile[PROFILE_DEFENCE_OR_HITTERS] = 100;
    EXPECT_GT(lineup_player_score(*team, damaged, 2, 1), lineup_player_score(*team, p, 2, 1));
}

// ---- lineups ----

// Eight naturals at 1..8 in slots 0..7 of equal quality.
void add_eight_naturals(TeamRecord& team) {
    for (int slot = 0; slot < 8; ++slot)
        add_batter(team, slot, slot + 1, 0, 400, 100, 10, 40, 5, 5, 5);
}

TEST_F(ManagerTest, EqualCandidatesKeepTheLowerSlot) {
    set_dh(1, 1);
    auto team = empty_team();
    add_eight_naturals(*team);
    // Two more catchers, equal to the first.
    std::memcpy(&team->players[0][12], &team->players[0][0], sizeof(PlayerRecord));
    std::memcpy(&team->players[0][10], &team->players[0][0], sizeof(PlayerRecord));
    for (int slot = 20; slot < 27; ++slot)
        add_pitcher(*team, slot, 7, 6, 1800, 80, 800, 150, 3);
    build_lineup(*team, 1);
    EXPECT_EQ(player_at(*team, 1, 1, 1), 0) << "catcher";
    EXPECT_EQ(player_at(*team, 1, 1, 9), 10) << "the DH: the first of the two equal catchers left";

    build_pitching_staff(*team);
    const std::uint8_t rotation[5] = {20, 23, 21, 22, 24};
    EXPECT_EQ(0, std::memcmp(team->rotation, rotation, 5));
    EXPECT_EQ(team->closer, 25);

    // Equal least-used players: the lower slot goes to the reserve list first.
    auto roster = empty_team();
    for (int slot = 0; slot < 17; ++slot)
        add_batter(*roster, slot, 1 + slot % 8, 0, 300, 80, 5, 20, 5, 5, 5);
    roster->players[0][9].at_bats[0] = roster->players[0][4].at_bats[0] = 10;
    trim_position_players(*roster);
    EXPECT_EQ(roster->reserve_list[6], 4);
    EXPECT_EQ(roster->reserve_list[7], 9);
    EXPECT_EQ(roster->reserve_list[8], NONE);
}

// A natural catcher with a thin line still catches: a slugger from another position, whose
// score out of position beats the catcher's cut one, stays out from behind the plate.
TEST_F(ManagerTest, ANaturalCatcherWithAThinLineCatchesBeforeASluggerOutOfPosition) {
    set_dh(0, 0);
    auto team = empty_team();
    add_batter(*team, 0, 1, 0, 20, 0, 0, 0, 3, 4, 4); // the only catcher, 20 hitless at-bats
    for (int slot = 1; slot < 8; ++slot)
        add_batter(*team, slot, slot + 1, 0, 400, 100, 10, 40, 5, 5, 5);
    add_batter(*team, 8, 7, 0, 600, 400, 200, 90, 8, 9, 5); // a second centre fielder, a slugger
    build_lineup(*team, 0);
    EXPECT_EQ(player_at(*team, 0, 0, 1), 0);
    EXPECT_EQ(position_fit(team->players[0][8], 1), 2) << "the slugger is out of position there";

    // Without a natural catcher the best of the others catches, as before.
    team->players[0][0].position = 3;
    build_lineup(*team, 0);
    EXPECT_NE(player_at(*team, 0, 0, 1), -1);
    EXPECT_NE(player_at(*team, 0, 0, 1), NONE);
}

TEST_F(ManagerTest, OutfielderMovesToHisOwnPosition) {
    set_dh(0, 0);
    auto team = empty_team();
    for (int slot = 0; slot < 5; ++slot)
        add_batter(*team, slot, slot + 1, 0, 400, 100, 10, 40, 5, 5, 5);
    add_batter(*team, 5, 8, 0, 500, 180, 40, 80, 8, 5, 5); // a right fielder, the best hitter
    add_batter(*team, 6, 7, 0, 400, 110, 10, 40, 5, 5, 5); // centre fielders
    add_batter(*team, 7, 7, 0, 400, 90, 5, 30, 5, 5, 5);
    for (int place = 0; place < 9; ++place)
        team->batting_positions[0][0][place] =
            static_cast<std::uint8_t>(place == 8 ? 0 : place + 1);
    build_lineup(*team, 0);
    // The slugger is picked first, in left; the weaker centre fielder would play right.
    EXPECT_EQ(player_at(*team, 0, 0, 8), 5);
    EXPECT_EQ(player_at(*team, 0, 0, 6), 7);
    EXPECT_EQ(player_at(*team, 0, 0, 7), 6);
    // The previous order of positions is kept: place n fields position n + 1.
    for (int place = 0; place < 8; ++place)
        EXPECT_EQ(team->batting_positions[0][0][place], place + 1);
    EXPECT_EQ(team->batting_orders[0][0][8], NONE);
    EXPECT_EQ(team->batting_positions[0][0][8], 0);
}

TEST_F(ManagerTest, BetterGloveDesignatedHitterTakesTheField) {
    set_dh(1, 0);
    auto team = empty_team();
    add_eight_naturals(*team);
    add_batter(*team, 1, 2, 0, 500, 190, 45, 90, 5, 1, 1); // slugging first baseman
    PlayerRecord& glove = add_batter(*team, 8, 2, 0, 400, 100, 10, 40, 5, 8, 8);
    glove.putouts[0] = 990;
    glove.errors[0] = 10;
    build_lineup(*team, 0);
    EXPECT_EQ(player_at(*team, 1, 0, 2), 8) << "the glove plays first";
    EXPECT_EQ(player_at(*team, 1, 0, 9), 1) << "the slugger is the DH";
}

TEST_F(ManagerTest, BattingOrderPutsEachKindOfHitterInHisPlace) {
    set_dh(1, 1);
    auto team = empty_team();
    add_eight_naturals(*team);
    add_batter(*team, 3, 4, 0, 500, 150, 45, 50, 3, 5, 5).late_close = 10;   // the slugger
    add_batter(*team, 6, 7, 0, 400, 110, 0, 90, 10, 5, 5).stolen_bases = 60; // the lead-off man
    // Designated hitters by trade: out of position anywhere in the field.
    add_batter(*team, 8, 9, 0, 400, 80, 5, 30, 5, 5, 5);    // bench
    add_batter(*team, 9, 9, 0, 400, 130, 25, 60, 5, 5, 5);  // DH
    add_batter(*team, 10, 9, 0, 400, 120, 20, 50, 5, 5, 5); // best clutch hitter of the bench
    build_lineup(*team, 1);
    order_batting_lineup(*team, 1);
    EXPECT_EQ(team->batting_orders[1][1][3], 3) << "cleanup";
    EXPECT_EQ(team->batting_orders[1][1][0], 6) << "lead-off";
    EXPECT_EQ(team->batting_orders[1][1][2], 9) << "the DH bats third";
    EXPECT_EQ(team->bench[1][1][0], 10) << "first pinch hitter";
    // Players and positions travel together.
    EXPECT_EQ(player_at(*team, 1, 1, 4), 3);
    EXPECT_EQ(player_at(*team, 1, 1, 7), 6);
    EXPECT_EQ(player_at(*team, 1, 1, 9), 9);
}

TEST_F(ManagerTest, SameHandTrioIsBrokenUp) {
    auto team = empty_team();
    // Places 6..8 bat left, the others right; place 9 is empty.
    for (int place = 0; place < 8; ++place) {
        add_batter(*team, place, place + 1, 0, 400, 100, 10, 40, 5, 5, 5);
        set_player_bats(team->players[0][place], place >= 5 ? 0 : 1);
        team->batting_orders[1][0][place] = static_cast<std::uint8_t>(place);
        team->batting_positions[1][0][place] = static_cast<std::uint8_t>(place + 1);
    }
    spread_lineup_hands(*team, 0, 1);
    const std::uint8_t order[8] = {0, 1, 2, 3, 6, 5, 4, 7};
    EXPECT_EQ(0, std::memcmp(team->batting_orders[1][0], order, 8));
    EXPECT_EQ(team->batting_positions[1][0][6], 5) << "the position goes with the player";
}

// ---- pitching staff ----

TEST_F(ManagerTest, RotationOrderCloserAndReliefLists) {
    auto team = empty_team();
    // Starters ranked best first by ERA: slots 6, 5, 4, 3, 2.
    for (int slot = 0; slot < 7; ++slot)
        add_pitcher(*team, slot, 8, 6, 1800, 200 - 20 * slot, 800, 150, 0);
    add_pitcher(*team, 7, 3, 9, 700, 20, 300, 60, 30); // the closer, though slot 8 has more saves
    add_pitcher(*team, 8, 3, 2, 700, 60, 300, 60, 35);
    // Nine more short men: the short list takes eight, the last goes to the long list.
    for (int slot = 9; slot < 18; ++slot)
        add_pitcher(*team, slot, 3, 5, 500, 30, 250, 40, 0);
    team->long_relievers[3] = 7; // a stale entry of the closer
    build_pitching_staff(*team);

    const std::uint8_t rotation[5] = {6, 3, 5, 4, 2};
    EXPECT_EQ(0, std::memcmp(team->rotation, rotation, 5));
    EXPECT_EQ(team->closer, 7);
    const std::uint8_t longs[8] = {0, 1, 16, 17, NONE, NONE, NONE, NONE};
    const std::uint8_t shorts[8] = {8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(0, std::memcmp(team->long_relievers, longs, 8));
    EXPECT_EQ(0, std::memcmp(team->short_relievers, shorts, 8));
}

// ---- roster limits ----

TEST(RosterLimits, SurplusBeyondTheReserveRangesIsLeftActive) {
    auto team = empty_team();
    // 25 position players and 15 pitchers: 10 and 5 too many.
    for (int slot = 0; slot < 25; ++slot)
        add_batter(*team, slot, 1 + slot % 8, 0, 100 + slot, 20, 1, 5, 5, 5, 5);
    for (int slot = 25; slot < 40; ++slot)
        add_pitcher(*team, slot, 5, 5, 500, 20, 400 - 2 * slot, 40, 0);
    std::memset(team->gm.name, 'G', sizeof(team->gm.name));
    trim_active_roster(*team);
    const std::uint8_t reserve[15] = {39, 38, 37, 36, 35, NONE, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(0, std::memcmp(team->reserve_list, reserve, 15));
    EXPECT_EQ(team->gm.name[0], 'G') << "nothing written past the reserve list";
}

// ---- holes ----

// The caller's part when a player drops out: his entries in one setting's tables become holes.
void take_out_of_lineups(TeamRecord& team, int dh, int slot) {
    for (int hand = 0; hand < 2; ++hand) {
        for (int i = 0; i < BATTING_PLACES; ++i)
            if (team.batting_orders[dh][hand][i] == slot) team.batting_orders[dh][hand][i] = NONE;
        for (int i = 0; i < BENCH_SIZE; ++i)
            if (team.bench[dh][hand][i] == slot) team.bench[dh][hand][i] = NONE;
    }
}

int appearances(const TeamRecord& team, int dh, int hand, int slot) {
    int seen = 0;
    for (int i = 0; i < BATTING_PLACES; ++i)
        seen += team.batting_orders[dh][hand][i] == slot;
    for (int i = 0; i < BENCH_SIZE; ++i)
        seen += team.bench[dh][hand][i] == slot;
    return seen;
}

TEST_F(ManagerTest, GapsAreFilledFromThePlayersInNoTable) {
    for (const int dh : {0, 1}) {
        SCOPED_TRACE(dh ? "DH league" : "pitcher-bats league");
        set_dh(dh, dh);
        auto team = full_team();
        auto_manage_team(*team);

        // A starter is hurt: out of the lineups, onto the reserve list in place of slot 15,
        // who is active again and stands in no table.
        const int place = 2;
        const std::uint8_t hurt = team->batting_orders[dh][0][place];
        const int position = team->batting_positions[dh][0][place];
        take_out_of_lineups(*team, dh, hurt);
        ASSERT_EQ(team->reserve_list[14], 15);
        team->reserve_list[14] = hurt;
        // A starting pitcher was dropped from the staff.
        const std::uint8_t dropped = team->rotation[1];
        team->rotation[1] = NONE;

        fill_lineup_gaps(*team);
        EXPECT_EQ(team->batting_orders[dh][0][place], 15);
        EXPECT_EQ(team->batting_positions[dh][0][place], position)
            << "he plays the hole's position";
        EXPECT_EQ(appearances(*team, dh, 1, 15), 1) << "the hole against right-handers too";
        EXPECT_EQ(appearances(*team, dh, 1, hurt), 0);
        EXPECT_EQ(team->rotation[1], dropped);
    }
}

TEST_F(ManagerTest, SixteenthPositionPlayerGoesToTheReserveList) {
    set_dh(1, 1);
    auto team = full_team();
    auto_manage_team(*team);
    ASSERT_EQ(team->bench[1][0][6], NONE) << "a free bench place he must not take";
    team->reserve_list[10] = NONE; // slot 19: active again, in no table, 15 others active
    fill_lineup_gaps(*team);
    EXPECT_EQ(team->reserve_list[10], 19);
    EXPECT_EQ(appearances(*team, 1, 0, 19), 0);
    EXPECT_EQ(appearances(*team, 1, 1, 19), 0);
}

TEST_F(ManagerTest, PlayerInOneHandsTablesIsNotAddedThereTwice) {
    set_dh(0, 0);
    auto team = full_team();
    auto_manage_team(*team);
    // One player is taken off the bench against left-handers only; a starter against
    // right-handers is hurt, leaving a hole there, and slot 15 comes back from the reserve.
    const std::uint8_t benched = team->bench[0][0][3];
    team->bench[0][0][3] = NONE;
    const std::uint8_t hurt = team->batting_orders[0][1][0] != benched
                                  ? team->batting_orders[0][1][0]
                                  : team->batting_orders[0][1][1];
    take_out_of_lineups(*team, 0, hurt);
    team->reserve_list[14] = hurt;

    fill_lineup_gaps(*team);
    for (int hand = 0; hand < 2; ++hand)
        for (const int slot : {int(benched), 15})
            EXPECT_EQ(appearances(*team, 0, hand, slot), 1) << "slot " << slot << " hand " << hand;
}

// ---- designated hitter ----

TEST_F(ManagerTest, TeamUsesDhByItsLeaguesByte) {
    auto team = empty_team();
    struct Case {
        int league, first, second, uses;
    };
    const Case cases[] = {
        {0, 1, 0, 1},   {0, 0, 1, 0}, {1, 0, 1, 1},
        {1, 1, 0, 0},   {1, 0, 2, 0}, // only the value 1 means the designated hitter
        {255, 0, 1, 1},               // a team in no league reads the second league's byte
    };
    for (const Case& c : cases) {
        team->league = static_cast<std::uint8_t>(c.league);
        set_dh(c.first, c.second);
        EXPECT_EQ(team_uses_dh(*team), c.uses) << c.league << " " << c.first << " " << c.second;
    }
    set_current_universe(nullptr);
    EXPECT_EQ(team_uses_dh(*team), 0) << "no universe loaded";
}

} // namespace
