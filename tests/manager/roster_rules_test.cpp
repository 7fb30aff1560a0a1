// The exchange rules of the roster, staff, batting order, defence and rotation screens over a
// small hand-made team.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "manager/batorder.h"
#include "manager/broster.h"
#include "manager/defense.h"
#include "manager/rotation.h"
#include "model/player.h"
#include "model/roster.h"
#include "small_team.h"

namespace vellamore {
namespace {

// Apart from the scrolling table, the tests start from a fresh make_small_team record, exchange
// two players by screen row, slot or staff field, and read the lineups, benches, reserve list and
// pitching tables to see where both went. The lists hold a slot number per row, so row_of searches
// them for a player's row and gives -1 when he is not listed. Batting and defence rows are read
// through a view built for one designated hitter setting and one hand. A result of 1 means the
// exchange was made, 0 that it was not.
int row_of(const std::uint8_t rows[TEAM_PLAYER_SLOTS], std::uint8_t slot) {
    for (int row = 0; row < TEAM_PLAYER_SLOTS; ++row)
        if (rows[row] == slot) return row;
    return -1;
}

// Compares the raw bytes of both records, so a refused exchange that touched a table no other
// expectation names still fails the test.
bool same_team(const TeamRecord& a, const TeamRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Slot 3 bats fourth in all four lineups and slot 15 is on the reserve list. One exchange must
// rewrite the four lineups and the reserve entry together, or a player would be active and in
// reserve at once.
TEST(RosterExchange, ActiveAndReserveChangePlacesEverywhere) {
    auto team = make_small_team();
    std::uint8_t rows[TEAM_PLAYER_SLOTS];
    list_batters(*team, rows, 0);
    ASSERT_GE(row_of(rows, 15), ROSTER_ACTIVE_ROWS); // the reserves fill rows 15..17
    // The second argument is 0 for rows filled by list_batters and 1 for rows filled by
    // list_pitchers.
    ASSERT_EQ(exchange_rows(*team, 0, rows, row_of(rows, 3), row_of(rows, 15)), 1);
    for (int dh = 0; dh < 2; ++dh)
        for (int hand = 0; hand < 2; ++hand) {
            EXPECT_EQ(team->batting_orders[dh][hand][3], 15);
            // Place 3 was set up with position 3 + 1 = 4, and the newcomer takes over that code.
            EXPECT_EQ(team->batting_positions[dh][hand][3], 4); // the place keeps its position
        }
    EXPECT_EQ(times_in(team->reserve_list, 3), 1);
    EXPECT_EQ(times_in(team->reserve_list, 15), 0);
    // A bench player goes the same way.
    list_batters(*team, rows, 0);
    // The rows are listed again first, because slots 3 and 15 have changed groups. Here the
    // reserve's row comes first, so the order of the two rows must not matter.
    ASSERT_EQ(exchange_rows(*team, 0, rows, row_of(rows, 16), row_of(rows, 10)), 1);
    // The benches hold slots 9 to 14 in entries 0 to 5, so slot 10 was entry 1.
    EXPECT_EQ(team->bench[1][0][1], 16);
    EXPECT_EQ(times_in(team->reserve_list, 10), 1);
}

// Rows 0 and 14 are both active and rows 15 and 17 both reserves. An exchange needs one row from
// each group and a player in both.
TEST(RosterExchange, RowsOfOneGroupOrEmptyRowsChangeNothing) {
    auto team = make_small_team();
    const auto before = std::make_unique<TeamRecord>(*team);
    std::uint8_t rows[TEAM_PLAYER_SLOTS];
    list_batters(*team, rows, 0);
    EXPECT_EQ(exchange_rows(*team, 0, rows, 0, 14), 0);
    EXPECT_EQ(exchange_rows(*team, 0, rows, 15, 17), 0);
    EXPECT_EQ(exchange_rows(*team, 0, rows, 2, 20), 0); // row 20 is empty
    list_pitchers(*team, rows, 0);
    // Slots 20 to 29 are the ten active pitchers, so rows 0 and 9 belong to one group.
    EXPECT_EQ(exchange_rows(*team, 1, rows, 0, 9), 0);
    EXPECT_TRUE(same_team(*team, *before));
}

TEST(RosterExchange, GroupsByRowNumberNeverPutAPlayerInTwoPlaces) {
    // Only 12 players are active, so rows 12..14 (the active group) show reserves.
    auto team = make_small_team();
    // Entries 0 to 4 already hold 15, 16, 17, 30 and 31, so the three extra reserves go behind
    // them.
    team->reserve_list[5] = 12;
    team->reserve_list[6] = 13;
    team->reserve_list[7] = 14;
    std::uint8_t rows[TEAM_PLAYER_SLOTS];
    list_batters(*team, rows, 0);
    // Both slots are noted before the exchange, since the test fixes the rows and not which
    // reserves appear in them.
    const std::uint8_t upper = rows[13];
    const std::uint8_t lower = rows[16];
    ASSERT_TRUE(on_reserve_list(*team, upper) && on_reserve_list(*team, lower));
    // Row 13 counts as active by its number although its player is a reserve, so the exchange is
    // made. Each of the two must still have exactly one reserve entry afterwards, neither doubled
    // nor lost.
    ASSERT_EQ(exchange_rows(*team, 0, rows, 13, 16), 1);
    for (int slot = 0; slot < 18; ++slot) EXPECT_LE(times_in(team->reserve_list, slot), 1) << slot;
    EXPECT_EQ(times_in(team->reserve_list, upper), 1);
    EXPECT_EQ(times_in(team->reserve_list, lower), 1);
}

TEST(RosterExchange, PlaceholderLeavesTheTeamWhenExchangedForARealReserve) {
    auto team = make_small_team();
    // The last name EMPTY marks a placeholder. Slot 4 keeps its lineup places until a real player
    // takes them over.
    name_slot(*team, 4, "EMPTY", 5);
    std::uint8_t rows[TEAM_PLAYER_SLOTS];
    const int before = list_batters(*team, rows, 0);
    ASSERT_EQ(exchange_rows(*team, 0, rows, row_of(rows, 4), row_of(rows, 15)), 1);
    // A placeholder does not move to the reserve list as slot 3 does in the first test. His slot
    // is freed and his table entries go, so the list is one player shorter.
    EXPECT_FALSE(team_slot_used(*team, 4));
    EXPECT_EQ(times_in_team(*team, 4), 0);
    EXPECT_EQ(team->batting_orders[0][1][4], 15);
    EXPECT_EQ(list_batters(*team, rows, 0), before - 1);
}

TEST(StaffExchange, ReserveTakesTheRoleAndTheActivePitcherGoesInReserve) {
    auto team = make_small_team();
    std::uint8_t rows[TEAM_PLAYER_SLOTS];
    list_pitchers(*team, rows, 0);
    // Slot 22 is the third starter, rotation entry 2, and only the reserve list needs changing
    // besides that entry.
    ASSERT_EQ(exchange_rows(*team, 1, rows, row_of(rows, 22), row_of(rows, 30)), 1);
    EXPECT_EQ(team->rotation[2], 30);
    EXPECT_EQ(times_in(team->reserve_list, 22), 1);
    EXPECT_EQ(times_in(team->reserve_list, 30), 0);
}

TEST(StaffExchange, StaleCloserEntryOfTheReservePassesToTheActivePitcher) {
    auto team = make_small_team();
    team->closer = 31; // a reserve still listed as closer
    // Both slot numbers are replaced in the pitching tables: 31 takes the entry of 27 in short
    // relief, and the closer entry that named 31 now names 27. Replacing only one of them would
    // leave a pitcher listed twice.
    exchange_staff_pitchers(*team, 27, 31);
    EXPECT_EQ(team->short_relievers[0], 31);
    EXPECT_EQ(team->closer, 27);
}

TEST(StaffExchange, PlaceholderLeavesEveryRoleAndTheTablesCloseUp) {
    struct Case {
        const char* name;
        bool also_long_relief; // a second role besides the rotation
    };
    // Slot 21 starts in rotation entry 1 and, in the second case, in long relief as well. The
    // newcomer still ends with a single entry, so a placeholder's second role is cleared and not
    // handed on.
    for (const Case c : {Case{"one role", false}, Case{"two roles", true}}) {
        SCOPED_TRACE(c.name);
        auto team = make_small_team();
        name_slot(*team, 21, "EMPTY", 0);
        if (c.also_long_relief) team->long_relievers[2] = 21;
        exchange_staff_pitchers(*team, 21, 30);
        EXPECT_FALSE(team_slot_used(*team, 21));
        EXPECT_EQ(times_in_team(*team, 21), 0);
        EXPECT_EQ(times_in_team(*team, 30), 1); // his one role, off the reserve list
        // A filled entry directly after an empty one would be a gap, so each filled place needs a
        // filled neighbour before it.
        for (int i = 1; i < ROTATION_SIZE; ++i)
            if (team->rotation[i] != TEAM_NO_PLAYER) {
                EXPECT_NE(team->rotation[i - 1], TEAM_NO_PLAYER);
            }
        // A newcomer put into the freed slot later inherits nothing.
        add_player(*team, 21, 0);
        // Adding a player writes only his record. An entry of 21 left behind in a table would
        // therefore give the newcomer a role at once.
        EXPECT_EQ(times_in_team(*team, 21), 0);
    }
}

TEST(BattingOrder, ExchangingPlacesMovesPlayersWithTheirPositions) {
    auto team = make_small_team();
    const auto before = std::make_unique<TeamRecord>(*team);
    BattingOrderView view;
    build_batting_view(*team, 1, 0, view);
    // Between two batting places the position codes travel with the men: slot 3 goes to the top
    // with position 4, and slot 0 goes to place 3 with position 1.
    ASSERT_EQ(exchange_batting_rows(*team, view, 3, 0), 1);
    EXPECT_EQ(team->batting_orders[1][0][0], 3);
    EXPECT_EQ(team->batting_positions[1][0][0], 4);
    EXPECT_EQ(team->batting_orders[1][0][3], 0);
    EXPECT_EQ(team->batting_positions[1][0][3], 1);
    // The lineup against the other hand is a separate table and must keep its bytes.
    EXPECT_EQ(std::memcmp(team->batting_orders[1][1], before->batting_orders[1][1], BATTING_PLACES), 0);
    // The same exchange made again, through the same view, restores the record byte for byte.
    ASSERT_EQ(exchange_batting_rows(*team, view, 0, 3), 1);
    EXPECT_TRUE(same_team(*team, *before));
}

TEST(BattingOrder, BenchPlayerTakesThePlaceAndTheReplacedManTheBenchEntry) {
    auto team = make_small_team();
    BattingOrderView view;
    build_batting_view(*team, 1, 1, view);
    ASSERT_EQ(batting_row_player(*team, view, BATORDER_PINCH_ROW), 9); // the first bench player
    // The pinch row shows bench entry 0 and the list starts at entry 1, so the second list row is
    // entry 2, which is 9 + 2 = slot 11.
    const int row = BATORDER_FIRST_LIST_ROW + 1;                     // list entry 2: slot 11
    ASSERT_EQ(batting_row_player(*team, view, row), 11);
    ASSERT_EQ(exchange_batting_rows(*team, view, row, 5), 1);
    EXPECT_EQ(team->batting_orders[1][1][5], 11);
    // A man from the bench has no position code of his own in this lineup, so he takes the code of
    // the place, 5 + 1 = 6.
    EXPECT_EQ(team->batting_positions[1][1][5], 6);
    EXPECT_EQ(team->bench[1][1][2], 5);
    EXPECT_EQ(team->batting_orders[1][0][5], 5); // the other lineups stay
}

TEST(BattingOrder, ReservePlayerReplacesTheManEverywhereOrFillsOnlyTheEmptyPlace) {
    auto team = make_small_team();
    // Place 2 is occupied, and its man goes on the reserve list. He must then leave all four
    // lineups, not just the one named by the arguments.
    put_player_in_place(*team, 1, 0, 2, 15);
    for (int dh = 0; dh < 2; ++dh)
        for (int hand = 0; hand < 2; ++hand) EXPECT_EQ(team->batting_orders[dh][hand][2], 15);
    EXPECT_EQ(times_in(team->reserve_list, 2), 1);
    EXPECT_EQ(times_in(team->reserve_list, 15), 0);

    // Into an empty place he goes there only: other empty entries (the pitcher's places,
    // the benches' tails) stay empty.
    team->batting_orders[1][0][6] = TEAM_NO_PLAYER;
    // The place is emptied for both hands, so a fill that replaced every matching empty entry
    // would show up in the other lineup.
    team->batting_orders[1][1][6] = TEAM_NO_PLAYER;
    put_player_in_place(*team, 1, 0, 6, 16);
    EXPECT_EQ(team->batting_orders[1][0][6], 16);
    EXPECT_EQ(team->batting_orders[1][1][6], TEAM_NO_PLAYER);
    EXPECT_EQ(team->batting_orders[0][0][8], TEAM_NO_PLAYER);
    EXPECT_EQ(team->bench[1][0][6], TEAM_NO_PLAYER);
    // The single entry is the new batting place, which also proves that slot 16 has left the
    // reserve list.
    EXPECT_EQ(times_in_team(*team, 16), 1);
}

TEST(BattingOrder, FirstPinchHitterStaysInHisRowAndChangesWithAListPlayer) {
    auto team = make_small_team();
    BattingOrderView view;
    build_batting_view(*team, 1, 0, view);
    // Scrolling by one shifts the list only: its first row now shows bench entry 1 + 1 = 2, slot
    // 11, while the pinch row stays at entry 0, slot 9.
    view.first_visible = 1;
    EXPECT_EQ(batting_row_player(*team, view, BATORDER_PINCH_ROW), 9);
    EXPECT_EQ(batting_row_player(*team, view, BATORDER_FIRST_LIST_ROW), 11);
    ASSERT_EQ(exchange_batting_rows(*team, view, BATORDER_FIRST_LIST_ROW, BATORDER_PINCH_ROW), 1);
    EXPECT_EQ(team->bench[1][0][0], 11);
    EXPECT_EQ(team->bench[1][0][2], 9);
    // Two rows of the scrolled part only move the pending mark.
    EXPECT_EQ(exchange_batting_rows(*team, view, BATORDER_FIRST_LIST_ROW, BATORDER_FIRST_LIST_ROW + 1), 0);
}

// Without the designated hitter place 8 holds no player, and with him slot 8 bats there. In the
// list, bench entries 1 to 5 fill the first five rows, so the row at offset 5 is the first
// reserve.
TEST(BattingOrder, PitchersPlaceWithoutDesignatedHitterTakesNoPart) {
    auto team = make_small_team();
    BattingOrderView view;
    build_batting_view(*team, 0, 0, view);
    EXPECT_FALSE(batting_row_takes_part(*team, view, 8));
    EXPECT_EQ(exchange_batting_rows(*team, view, 8, 0), 0);
    build_batting_view(*team, 1, 0, view);
    EXPECT_TRUE(batting_row_takes_part(*team, view, 8));
    // Reserves are listed but unavailable before the rosters expand.
    EXPECT_FALSE(batting_row_takes_part(*team, view, BATORDER_FIRST_LIST_ROW + 5));
}

TEST(BattingOrder, ScrollingTheListAtShortAndLongLengths) {
    struct Case {
        int length, first;
        ListScroll move;
        // The percentage matters for thumb moves only; the other moves pass 0.
        int percent, expected;
    };
    // The expected values fit a window of eight rows: a list of 15 can start at 15 - 8 = 7 at
    // most, and lists of up to eight stay at 0. A page is seven rows, so 10 goes back to 3. Half
    // of 7 is 3.5, which the thumb rounds to 4.
    const Case cases[] = {
        {0, 0, ListScroll::line_down, 0, 0},   {0, 0, ListScroll::page_down, 0, 0},
        {0, 0, ListScroll::thumb, 100, 0},     {1, 0, ListScroll::line_down, 0, 0},
        {8, 0, ListScroll::line_down, 0, 0},   {8, 0, ListScroll::thumb, 100, 0},
        {9, 0, ListScroll::line_down, 0, 1},   {9, 1, ListScroll::line_down, 0, 1},
        {9, 0, ListScroll::page_down, 0, 1},   {9, 0, ListScroll::thumb, 100, 1},
        {15, 0, ListScroll::page_down, 0, 7},  {15, 7, ListScroll::page_down, 0, 7},
        {15, 7, ListScroll::page_up, 0, 0},    {15, 3, ListScroll::line_up, 0, 2},
        {15, 0, ListScroll::thumb, 50, 4},     {15, 0, ListScroll::thumb, 100, 7},
        {15, 0, ListScroll::line_up, 0, 0},    {20, 10, ListScroll::page_up, 0, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scroll_batting_list(c.first, c.length, c.move, c.percent), c.expected)
            << "length " << c.length << " first " << c.first << " move " << static_cast<int>(c.move);
}

// Defence rows stand for positions, not batting places: row 2 is code 3 and row 4 is code 5.
// Exchanging them swaps the codes at the places holding them and leaves the batting order alone.
TEST(Defense, ExchangingPositionRowsSwapsOnlyThePositionCodes) {
    auto team = make_small_team();
    DefenseView view;
    build_defense_view(*team, 1, 1, view);
    ASSERT_EQ(exchange_defense_rows(*team, view, 2, 4), 1); // 2B and SS
    EXPECT_EQ(team->batting_positions[1][1][2], 5);
    EXPECT_EQ(team->batting_positions[1][1][4], 3);
    for (int place = 0; place < BATTING_PLACES; ++place) EXPECT_EQ(team->batting_orders[1][1][place], place);
    EXPECT_EQ(team->batting_positions[1][0][2], 3); // the other hand stays
}

TEST(Defense, ListPlayerTakesThePositionAndTheFirstPinchHitterStays) {
    auto team = make_small_team();
    DefenseView view;
    build_defense_view(*team, 1, 0, view);
    // Here the list starts with bench entry 0, unlike the batting screen, where the first pinch
    // hitter has a row of his own.
    ASSERT_EQ(defense_row_player(*team, view, DEFENSE_FIRST_LIST_ROW), 9);
    ASSERT_EQ(exchange_defense_rows(*team, view, 0, DEFENSE_FIRST_LIST_ROW + 2), 1); // slot 11 catches
    EXPECT_EQ(team->batting_orders[1][0][0], 11);
    EXPECT_EQ(team->bench[1][0][0], 9);
    // The replaced catcher goes to bench entry 2, where slot 11 came from, so slot 9 stays first.
    EXPECT_EQ(team->bench[1][0][2], 0);
    EXPECT_EQ(exchange_defense_rows(*team, view, DEFENSE_FIRST_LIST_ROW, DEFENSE_FIRST_LIST_ROW + 1), 0);
}

TEST(Defense, MissingPositionAndDesignatedHitterRowsAreEmptyAndInert) {
    auto team = make_small_team();
    team->batting_positions[1][0][6] = 3; // a second 2B: centre field is missing
    DefenseView view;
    build_defense_view(*team, 1, 0, view);
    // Row 6 looks for code 7, which place 6 held before it was overwritten. With no place to find,
    // the result is -1 and the row can neither show nor exchange a player.
    EXPECT_EQ(place_of_position_row(*team, 1, 0, 6), -1);
    EXPECT_EQ(defense_row_player(*team, view, 6), TEAM_NO_PLAYER);
    EXPECT_EQ(exchange_defense_rows(*team, view, 6, 0), 0);
    build_defense_view(*team, 0, 0, view);
    EXPECT_EQ(place_of_position_row(*team, 0, 0, 8), -1);
    EXPECT_FALSE(defense_row_takes_part(*team, view, 8));
}

TEST(Defense, AdviceKeepsTheFirstPinchHitter) {
    auto team = make_small_team();
    // Entries 0 and 4 trade their players, 9 and 13. The bench stays free of duplicates, and its
    // first man differs from the one the team is built with.
    team->bench[0][1][0] = 13;
    team->bench[0][1][4] = 9;
    advise_defense(*team, 1);
    EXPECT_EQ(team->bench[0][1][0], 13);
    int filled = 0;
    for (int place = 0; place < BATTING_PLACES; ++place) filled += team->batting_orders[0][1][place] != TEAM_NO_PLAYER;
    EXPECT_EQ(filled, 8); // the pitcher's place has no player
}

TEST(Rotation, RefusalsLeaveTheStaffAsItWas) {
    struct Case {
        const char* name;
        int starters; // active starters in the rotation
        StaffField a, b;
        int made;
    };
    const StaffField rot0{StaffTable::rotation, 0};
    const StaffField rot4{StaffTable::rotation, 4};
    // Long relief is filled in entries 0 to 2 at most here, so entry 5 is empty.
    const StaffField empty_long{StaffTable::long_relief, 5};
    const StaffField long0{StaffTable::long_relief, 0};
    const StaffField closer{StaffTable::closer, 0};
    // Taking a starter out is refused at four and allowed at five, whichever field is named first.
    // The closer may change with a reliever but not with an empty entry.
    const Case cases[] = {
        {"four starters, one to an empty entry", 4, rot0, empty_long, 0},
        {"four starters, an empty entry onto one", 4, empty_long, rot0, 0},
        {"five starters, one to an empty entry", 5, rot0, empty_long, 1},
        {"closer to an empty entry", 5, closer, empty_long, 0},
        {"empty entry onto the closer", 5, empty_long, closer, 0},
        {"closer and a reliever", 5, closer, long0, 1},
        {"empty rotation place and a reserve", 4, rot4, {StaffTable::long_relief, 2}, 0},
        {"empty rotation place and an active reliever", 4, rot4, long0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto team = make_small_team();
        if (c.starters == 4) team->rotation[4] = TEAM_NO_PLAYER;
        team->long_relievers[2] = 30; // a reserve-list reliever
        const auto before = std::make_unique<TeamRecord>(*team);
        // Checks the setup first: emptying rotation entry 4 must leave four active starters.
        EXPECT_EQ(count_active_starters(*team), c.starters);
        EXPECT_EQ(exchange_staff_fields(*team, c.a, c.b), c.made);
        if (!c.made) {
            EXPECT_TRUE(same_team(*team, *before));
        }
    }
}

TEST(Rotation, StarterAndReserveRelieverChangeRolesAndReserveStatus) {
    auto team = make_small_team();
    team->long_relievers[2] = 30;
    // Slot 30 is both in long relief and on the reserve list. The starter takes over the two
    // entries together, so the rotation never holds a reserve.
    ASSERT_EQ(exchange_staff_fields(*team, {StaffTable::rotation, 1}, {StaffTable::long_relief, 2}), 1);
    EXPECT_EQ(team->rotation[1], 30);
    EXPECT_EQ(team->long_relievers[2], 21);
    EXPECT_FALSE(on_reserve_list(*team, 30));
    EXPECT_TRUE(on_reserve_list(*team, 21));
    // A starter moved to an empty relief entry leaves his place empty, shown last.
    ASSERT_EQ(exchange_staff_fields(*team, {StaffTable::rotation, 0}, {StaffTable::short_relief, 6}), 1);
    // The rotation was 20, 30, 22, 23, 24. Once 20 leaves, the others move up one place and the
    // last entry is empty.
    EXPECT_EQ(team->rotation[4], TEAM_NO_PLAYER);
    EXPECT_EQ(team->rotation[0], 30);
    // Entry 6 was the target, but only entries 0 and 1 were filled, so the table closes up and 20
    // lands in entry 2.
    EXPECT_EQ(team->short_relievers[2], 20);
}

TEST(Rotation, ReliefListRowsCountFilledEntriesAndOneMoreBelowEight) {
    auto team = make_small_team();
    team->long_relievers[2] = 30;                 // a reserve-list pitcher counts
    team->long_relievers[3] = 5;                  // a position player does not
    team->long_relievers[4] = 200;                // nor a damaged entry
    // Slots 25, 26 and 30 count, which makes three rows and one more for adding a pitcher.
    EXPECT_EQ(relief_list_rows(*team, StaffTable::long_relief), 4);
    EXPECT_EQ(relief_list_rows(*team, StaffTable::short_relief), 3);
    for (int i = 0; i < RELIEVER_LIST_SIZE; ++i) team->short_relievers[i] = static_cast<std::uint8_t>(20 + i);
    // With every entry filled by a pitcher there is no room for a further row.
    EXPECT_EQ(relief_list_rows(*team, StaffTable::short_relief), RELIEVER_LIST_SIZE);
    std::fill(std::begin(team->short_relievers), std::end(team->short_relievers), TEAM_NO_PLAYER);
    EXPECT_EQ(relief_list_rows(*team, StaffTable::short_relief), 1);
    // Only the two relief tables have list rows, so another table gives 0.
    EXPECT_EQ(relief_list_rows(*team, StaffTable::rotation), 0);
}

} // namespace
} // namespace vellamore
