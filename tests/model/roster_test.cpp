// Roster lists, the reserve list, availability, pitcher roles, identity copies and the mapping
// of team codes to team-cache slots.
#include "model/roster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "model/fixed_text.h"
#include "model/universe.h"

namespace {

using namespace vellamore;

// A team whose slots are filled in order: `pitchers` pitchers, then `batters` position
// players. Pitcher i has 100 + i games pitched, batter i has 300 + i at-bats (all against
// right-handers), so later slots rank higher.
std::unique_ptr<TeamRecord> make_roster(int pitchers, int batters) {
    auto team = std::make_unique<TeamRecord>();
    // 255 marks a free entry; a list left at zero would name slot 0 in each of its entries.
    std::memset(team->reserve_list, 255, sizeof(team->reserve_list));
    int slot = 0;
    for (int i = 0; i < pitchers; ++i, ++slot) {
        PlayerRecord& p = team->players[0][slot];
        set_field_text(p.last_name, "PITCHER");
        p.position = 0;
        p.pitcher_games = static_cast<std::uint16_t>(100 + i);
    }
    for (int i = 0; i < batters; ++i, ++slot) {
        PlayerRecord& p = team->players[0][slot];
        set_field_text(p.last_name, "BATTER");
        p.position = static_cast<std::uint8_t>(1 + i % 9);
        p.at_bats[1] = static_cast<std::uint16_t>(300 + i);
    }
    return team;
}

std::vector<int> reserve_entries(const TeamRecord& team) {
    std::vector<int> entries;
    for (int i = 0; i < RESERVE_LIST_SIZE; ++i) {
        if (team.reserve_list[i] != 255) entries.push_back(team.reserve_list[i]);
    }
    return entries;
}

// A code is a league bit, 0x20, plus an index of 0 to 29 in the low five bits. 0x25 gives slot 30
// + 5 = 35, while 0x1e and 0x3e carry index 30 and give 255. A bit above 0x20, as in 0x45, also
// gives 255 although the low bits look valid.
TEST(RosterCodes, CodesMapToCacheSlots) {
    struct Case {
        std::uint8_t code;
        std::uint8_t slot;
    } cases[] = {
        {0x00, 0},    {0x1d, 29},   {0x1e, 255}, {0x1f, 255}, {0x20, 30},  {0x25, 35},
        {0x3d, 59},   {0x3e, 255},  {0x3f, 255}, {253, 255},  {254, 255},  {255, 255},
        {0x45, 255},  {0x80, 255},
    };
    TeamRecord team{};
    for (const Case& c : cases) {
        EXPECT_EQ(team_code_slot(c.code), c.slot) << int(c.code);
        team.team_code = c.code;
        EXPECT_EQ(team_cache_slot(team), c.slot) << int(c.code);
    }
}

TEST(RosterCodes, StampTeamCodeMarksUsedSlotsInEveryBlock) {
    // make_roster fills block 0 only, so slots 0 and 1 have empty names in the later blocks.
    // Expecting the code there too shows that block 0 decides which slots are in use.
    auto team = make_roster(1, 1);
    team->team_code = 0x27;
    team->players[3][5].team_code = 9; // an unused slot keeps what it had
    stamp_team_code(*team);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        EXPECT_EQ(team->players[block][0].team_code, 0x27);
        EXPECT_EQ(team->players[block][1].team_code, 0x27);
    }
    EXPECT_EQ(team->players[3][5].team_code, 9);
}

TEST(ReserveList, TenPitchersAndFifteenBattersStayActive) {
    auto team = make_roster(10, 15);
    // The list starts full of entries naming slot 3, so an empty result proves that the rebuild
    // clears old entries even when it has nobody to reserve.
    std::memset(team->reserve_list, 3, sizeof(team->reserve_list));
    EXPECT_EQ(rebuild_reserve_list(*team), 1);
    EXPECT_TRUE(reserve_entries(*team).empty());
}

TEST(ReserveList, TheLeastUsedAreReservedPitchersFirst) {
    // Slots 0..12 pitchers, 13..30 batters: pitchers 0..2 and batters 13..15 have the least.
    auto team = make_roster(13, 18);
    // Pitcher 12 has the most games, but they were simulated for a longer season:
    // 112 x 115 / 162 = 79 ranks him last of all.
    team->players[0][12].season_scaled = 1;
    rebuild_reserve_list(*team);
    // Thirteen pitchers are three over ten and eighteen batters three over fifteen. Each group is
    // listed from best to worst: games 101, 100, 79, then at-bats 302, 301, 300. Slot 13 is a
    // catcher but goes all the same, because the catcher in slot 22 has 309.
    EXPECT_EQ(reserve_entries(*team), (std::vector<int>{1, 0, 12, 15, 14, 13}));
    for (int slot : {0, 1, 12, 13, 14, 15}) EXPECT_EQ(on_reserve_list(*team, slot), 1) << slot;
    EXPECT_EQ(on_reserve_list(*team, 2), 0);
    // Free entries hold 255 themselves, so a plain search would find a match; asking for "no
    // player" must still answer 0.
    EXPECT_EQ(on_reserve_list(*team, 255), 0);
}

TEST(ReserveList, AStaffOfThirtyPitchersFillsTheListWithoutOverflow) {
    auto team = make_roster(30, 10);
    // Twenty pitchers are surplus but the list has fifteen entries. This keeps the record's bytes
    // from gm to the end, so that a write running past the list shows up.
    std::uint8_t after[sizeof(TeamRecord) - offsetof(TeamRecord, gm)];
    std::memcpy(after, &team->gm, sizeof(after));
    rebuild_reserve_list(*team);
    EXPECT_EQ(reserve_entries(*team).size(), 15u);
    for (int slot : reserve_entries(*team)) EXPECT_LT(slot, 20) << "the 15 least used pitchers";
    EXPECT_EQ(std::memcmp(after, &team->gm, sizeof(after)), 0) << "nothing beyond the list changed";
}

// Catchers bat less than the others. A team whose four catchers have the fewest at-bats keeps
// the best of them active, both when the reserve list is rebuilt and when the roster is
// trimmed; the surplus is then the other catchers and the least used of the rest. A
// placeholder "EMPTY" catcher is no catcher.
TEST(ReserveList, TheBestNaturalCatcherStaysActive) {
    constexpr std::uint8_t CATCHER = 1;
    // Slots 10..28: fifteen batters of 300 + i at-bats, then catchers of 10, 40, 20, 30.
    auto make_team = [] {
        auto team = make_roster(10, 19);
        // Among the nineteen batters make_roster gives position 1 to slots 10, 19 and 28. The
        // first two are moved to position 2 here, which leaves slots 25 to 28 as the only
        // catchers.
        for (int slot = 10; slot < 25; ++slot)
            if (team->players[0][slot].position == CATCHER) team->players[0][slot].position = 2;
        const std::uint16_t catcher_at_bats[] = {10, 40, 20, 30};
        for (int i = 0; i < 4; ++i) {
            PlayerRecord& c = team->players[0][25 + i];
            c.position = CATCHER;
            c.at_bats[1] = catcher_at_bats[i];
        }
        return team;
    };
    auto team = make_team();
    EXPECT_EQ(best_natural_catcher(*team), 26);
    rebuild_reserve_list(*team);
    // Nineteen batters are four too many. By at-bats alone slots 25 to 28 would all go; slot 26,
    // with 40, is kept, and slot 10, with 300 the least used of the others, takes its place.
    EXPECT_EQ(reserve_entries(*team), (std::vector<int>{10, 28, 27, 25}));

    auto trimmed = make_team();
    trim_active_roster(*trimmed);
    std::vector<int> reserved = reserve_entries(*trimmed);
    // Only the choice of players is compared here, not the order in which trimming reserves them.
    std::sort(reserved.begin(), reserved.end());
    EXPECT_EQ(reserved, (std::vector<int>{10, 25, 27, 28}));

    auto placeholder = make_team();
    set_field_text(placeholder->players[0][26].last_name, "EMPTY");
    EXPECT_EQ(best_natural_catcher(*placeholder), 28);
    for (int slot = 25; slot < 29; ++slot) placeholder->players[0][slot].position = 2;
    EXPECT_EQ(best_natural_catcher(*placeholder), 255);
}

TEST(RosterLists, ReservePlayersGoLastAndPlaceholdersCanBeSkipped) {
    auto team = make_roster(2, 5); // batters in slots 2..6
    set_field_text(team->players[0][6].last_name, "Empty");
    // The entry sits behind four free ones, so a scan that stopped at the first 255 would miss it.
    team->reserve_list[4] = 3;
    std::uint8_t out[40];

    EXPECT_EQ(list_batters(*team, out, 1), 4);
    EXPECT_EQ((std::vector<int>(out, out + 5)), (std::vector<int>{2, 4, 5, 3, 255}));
    // The buffer starts uninitialised, so 255 in its last byte means that the rest of it is filled
    // and not just closed with one terminator.
    EXPECT_EQ(out[39], 255);

    EXPECT_EQ(list_batters(*team, out, 0), 5);
    EXPECT_EQ((std::vector<int>(out, out + 6)), (std::vector<int>{2, 4, 5, 6, 3, 255}));

    EXPECT_EQ(list_pitchers(*team, out, 1), 2);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 1);
    EXPECT_EQ(out[2], 255);

    EXPECT_EQ(count_position_players(*team), 5) << "placeholders count";
    EXPECT_EQ(count_pitchers(*team), 2);
}

TEST(RosterLists, ReservesLastKeepsTheOthersInOrder) {
    TeamRecord team{};
    std::memset(team.reserve_list, 255, sizeof(team.reserve_list));
    team.reserve_list[0] = 10;
    team.reserve_list[1] = 30;
    std::uint8_t list[] = {10, 11, 30, 12, 13};
    reserves_last(team, 5, list);
    EXPECT_EQ((std::vector<int>(list, list + 3)), (std::vector<int>{11, 12, 13}));
    // The order of the two reserves is left open: the sum 10 + 30 = 40 holds for either.
    EXPECT_EQ(list[3] + list[4], 40);
}

TEST(Availability, ReservePlayersPlayOnlyWhileRostersAreExpanded) {
    auto universe = std::make_unique<UniverseRecord>();
    universe->season_last_day = 180;
    set_current_universe(universe.get());
    auto team = make_roster(3, 3);
    team->reserve_list[0] = 4;
    struct Case {
        std::uint16_t day;
        int reserve, active;
    } cases[] = {{152, 0, 1}, {153, 1, 1}, {180, 1, 1}, {181, 0, 1}};
    // Reserve players can play from day 153 to the season's last day, both included; 152 and 181
    // are the days just outside.
    for (const Case& c : cases) {
        universe->current_day = c.day;
        EXPECT_EQ(player_available(*team, 4), c.reserve) << c.day;
        EXPECT_EQ(player_available(*team, 5), c.active) << c.day;
        EXPECT_EQ(player_available(*team, 255), 0) << c.day;
    }
    // The global still points at the local record, which is destroyed when the test returns.
    set_current_universe(nullptr);
}

TEST(PitcherRole, EnduranceAndInnings) {
    struct Case {
        std::uint8_t endurance;
        std::uint16_t innings;
        std::uint8_t role;
    } cases[] = {
        {6, 1000, PITCHER_ROLE_RELIEVER}, {6, 1001, PITCHER_ROLE_STARTER},
        {5, 2000, PITCHER_ROLE_RELIEVER}, {3, 900, PITCHER_ROLE_RELIEVER},
        {2, 249, PITCHER_ROLE_RELIEVER},  {2, 250, PITCHER_ROLE_CLOSER},
        {1, 600, PITCHER_ROLE_CLOSER},
    };
    // The limits differ in kind: endurance 6 must exceed 1000 to make a starter, while endurance 2
    // is a closer at exactly 250. Endurance 5 stays a reliever even at 2000.
    for (const Case& c : cases) {
        PlayerRecord p{};
        p.endurance = c.endurance;
        p.innings_pitched = c.innings;
        EXPECT_EQ(pitcher_role(p), c.role) << int(c.endurance) << " " << c.innings;
    }
}

TEST(PlayerIdentity, CopiesIdentityAndRatingsButNotStatistics) {
    PlayerRecord source, destination;
    // 0xAA leaves both names without a terminator, so the copy has to cut them; 0x11 in the
    // destination marks the bytes it did not write.
    std::memset(&source, 0xAA, sizeof(source));
    std::memset(&destination, 0x11, sizeof(destination));
    copy_player_identity(source, destination);
    const auto* s = reinterpret_cast<const std::uint8_t*>(&source);
    const auto* d = reinterpret_cast<const std::uint8_t*>(&destination);
    EXPECT_EQ(s[12], 0) << "last name cut to 12 in the source";
    EXPECT_EQ(s[21], 0) << "first name cut to 8 in the source";
    EXPECT_EQ(field_text(destination.last_name).size(), 12u);
    EXPECT_EQ(field_text(destination.first_name).size(), 8u);
    auto identity = [](int i) {
        return i <= 37 || i == 66 || i == 67 || (i >= 106 && i <= 109) || i == 220 ||
               (i >= 253 && i <= 258) || (i >= 297 && i <= 300) || (i >= 389 && i <= 406);
    };
    // The source is read after the call, so its two new terminators belong to the expected bytes.
    // Going through the whole record catches both a missed identity byte and a statistic copied by
    // mistake.
    for (int i = 0; i < static_cast<int>(sizeof(PlayerRecord)); ++i) {
        EXPECT_EQ(d[i], identity(i) ? s[i] : 0x11) << "byte " << i;
    }
}

} // namespace
