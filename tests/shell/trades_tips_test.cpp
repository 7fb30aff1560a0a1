// The trades screen and the manager tips in the whole program, run headless with a script
// from the title screen. "system.35" names the user's team and the trade pair (the first two
// teams); the teams are brought to 16 pitchers, since the stand-in teams hold 18 and no
// trade of theirs would pass the roster limits. The team files are checked after Exit to
// System; the tips are checked by the clip file they open and by shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "manager/broster.h"
#include "manager/rosterscr.h"
#include "manager/showvell.h"
#include "manager/tradescr.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/team.h"
#include "season/yearend.h"
#include "program_tree.h"
#include "shot_pixels.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::joined;
using ::vellamore::testing::read_bytes;
using ::vellamore::testing::read_whole_record;

// These codes are matched against team_code inside the team files, not against file names. SetUp
// stores A as the first trade team and B as the second, so A's list and offers are on side 0 of
// the trades screen and B's on side 1.
constexpr std::uint8_t TEAM_A = 0;
constexpr std::uint8_t TEAM_B = 1;
// What run() must return for each script here that leaves through the menu bar. The runs with a
// clip file moved away end on an error instead, so they look at err and ignore the return value.
constexpr int EXIT_TO_SYSTEM = 8;

// From a screen to a Manager item (the fourth menu); from the title screen with the check.
std::vector<std::string> to_manager_item(int item) {
    // Esc opens the menu bar at its first menu and three Rights reach the fourth, with its first
    // item selected. Each further item costs one Down: item 6 takes four keys, six Downs and
    // Enter, eleven steps in all.
    std::vector<std::string> steps = {"key ESC", "key RIGHT", "key RIGHT", "key RIGHT"};
    for (int i = 0; i < item; ++i) steps.push_back("key DOWN");
    steps.push_back("key ENTER");
    return steps;
}
// For the start of a run only, since it first insists on the title screen, 74. In the middle of a
// script use to_manager_item(), which makes no assumption about the screen it starts from.
std::vector<std::string> manager_item(int item) { return joined({{"expect-screen 74"}, to_manager_item(item)}); }
// Up from the first item of the newly opened menu wraps round to the exit item, so the script need
// not know how many items lie between.
const std::vector<std::string> EXIT_FROM_SCREEN = {"key ESC", "key UP", "key ENTER"};

std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }
// The row is a place in the displayed list, not a player slot. Tests get the slot behind a row
// from list_pitchers() or list_batters(), which must match the kind of player the screen is
// showing.
std::string click_list_row(int side, int row) {
    return click(TRADE_SIDE_LEFT[side] + 60, TRADE_LIST_TOP + TRADE_ROW_PITCH * row + 6);
}
// Comes after click_list_row() on the same side: the first click picks the player up and this one
// puts him on the offer row. Offers are counted from 0 and have the same pitch as the list rows.
std::string click_offer(int side, int offer) {
    return click(TRADE_SIDE_LEFT[side] + 60, TRADE_OFFER_TOP + TRADE_ROW_PITCH * offer + 6);
}
std::string click_button(int button) {
    return click(TRADE_BUTTON_LEFT[button] + TRADE_BUTTON_WIDTH / 2, TRADE_BUTTON_TOP + TRADE_BUTTON_HEIGHT / 2);
}
// The button indices run from left to right as A's acceptance, the rejection and B's acceptance.
const std::string ACCEPT_A = click_button(0);
const std::string REJECT = click_button(1);
const std::string ACCEPT_B = click_button(2);
// The screen opens on the position players. A script that leaves this click out must therefore
// take its rows from list_batters().
const std::string SEE_PITCHERS = click(245, 465);

// The palette indices of a shot; empty when unreadable.
std::vector<std::uint8_t> shot_indices(const fs::path& path) { return ::vellamore::testing::read_shot(path).pixels; }
// Shots are 640 pixels wide and stored row by row, so (2, 1) is index 642. The index is not
// checked, which is why callers first assert that the shot is not empty.
std::uint8_t at(const std::vector<std::uint8_t>& pixels, int x, int y) {
    return pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)];
}

// Counts every mention of a slot in the line-ups, benches, pitching lists and reserve list. A
// player in two batting orders and on one bench, but not in reserve, gives 3; 0 means that no
// table refers to the slot any more.
int places_held(const TeamRecord& team, std::uint8_t slot) {
    int count = 0;
    for (const auto& by_dh : team.batting_orders)
        for (const auto& by_hand : by_dh)
            for (std::uint8_t entry : by_hand) count += entry == slot;
    for (const auto& by_dh : team.bench)
        for (const auto& by_hand : by_dh)
            for (std::uint8_t entry : by_hand) count += entry == slot;
    for (std::uint8_t entry : team.rotation) count += entry == slot;
    for (std::uint8_t entry : team.long_relievers) count += entry == slot;
    for (std::uint8_t entry : team.short_relievers) count += entry == slot;
    count += team.closer == slot;
    return count + on_reserve_list(team, slot);
}

// Turns a slot back into the row to click: with rows {7, 3, ...}, slot 3 is on row 1. The result
// is -1 if the slot is not listed, and it can lie below the rows visible without scrolling, so
// callers check it against the visible count.
int row_of(const std::uint8_t rows[TEAM_PLAYER_SLOTS], std::uint8_t slot) {
    for (int row = 0; row < TEAM_PLAYER_SLOTS; ++row)
        if (rows[row] == slot) return row;
    return -1;
}

// The lowest unused slot, where a one-sided trade is expected to put the incoming player; -1 when
// the team is full.
int first_free_slot(const TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        if (!team_slot_used(team, slot)) return slot;
    return -1;
}

// Players are followed by name because a trade puts a different man into the same slot, so slot
// numbers alone cannot show who moved.
std::string last_name(const TeamRecord& team, int slot) {
    return std::string(field_text(team.players[PLAYER_BLOCK_HISTORICAL][slot].last_name));
}

// SetUp prepares the files under work() before the program starts; the program loads and stores
// those same files, and the tests read them again afterwards. Records read before run() are
// separate copies and serve as the "before" state.
class Trades : public ::vellamore::testing::ProgramTree<Trades> {
  protected:
    void SetUp() override {
        ProgramTree<Trades>::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so without this
        // check the code below would go on with a tree that was not set up.
        if (HasFatalFailure()) return;
        auto system = read_whole_record<SystemRecord>(work() / "system.35");
        ASSERT_TRUE(system);
        // The roster screen opens on the current team, so this makes it show A, the team whose
        // placeholder is later exchanged there.
        system->current_team_code = TEAM_A;
        system->trade_teams[0] = TEAM_A;
        system->trade_teams[1] = TEAM_B;
        write_record(work() / "system.35", *system);
        // Every team, so that a pair chosen on the screen can trade too.
        for (const auto& entry : fs::directory_iterator(work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY)))
            if (entry.path().extension() == ".t35") bring_to_16_pitchers(entry.path());
    }

    // Replaces the whole file with the record's raw bytes, so Record must be a plain fixed-layout
    // struct. Binary mode keeps bytes that look like line ends from being translated.
    template <typename Record> static void write_record(const fs::path& path, const Record& record) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&record), sizeof(record));
    }

    // Two reserve pitchers who neither start nor close leave the team (and its relief lists),
    // freeing two slots and two reserve entries.
    static void bring_to_16_pitchers(const fs::path& file) {
        ASSERT_FALSE(file.empty());
        auto team = read_whole_record<TeamRecord>(file);
        ASSERT_TRUE(team);
        // Goes from the highest slot down and stops as soon as 16 pitchers are left, so a team
        // with 18 loses two. A team that already has 16 or fewer loses none.
        for (int slot = TEAM_PLAYER_SLOTS - 1; slot >= 0 && count_pitchers(*team) > 16; --slot) {
            const auto s = static_cast<std::uint8_t>(slot);
            // Only a pitcher on the reserve list who is not the closer may go; the next line also
            // spares the starters. This leaves the rotation and the closer naming players who
            // still exist.
            if (!team_slot_is_pitcher(*team, slot) || !on_reserve_list(*team, s) || team->closer == s) continue;
            if (std::find(std::begin(team->rotation), std::end(team->rotation), s) != std::end(team->rotation)) continue;
            remove_player(*team, slot);
            // Both relief lists are cleared of the slot too, so that neither goes on naming a
            // pitcher who has left.
            for (std::uint8_t& entry : team->long_relievers)
                if (entry == s) entry = TEAM_NO_PLAYER;
            for (std::uint8_t& entry : team->short_relievers)
                if (entry == s) entry = TEAM_NO_PLAYER;
        }
        // Fails if too few pitchers could be spared, or if the team started with fewer than 16.
        // The trade tests depend on the exact number: 16 and three more make the 19 that is
        // refused.
        ASSERT_EQ(count_pitchers(*team), 16);
        write_record(file, *team);
    }

    // Reads the team files until one holds the wanted code, so tests need not know how files are
    // named. The path is empty if no team has that code.
    static fs::path team_file(std::uint8_t code) {
        const fs::path dir = work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY);
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".t35") continue;
            auto team = read_whole_record<TeamRecord>(entry.path());
            if (team && team->team_code == code) return entry.path();
        }
        return {};
    }
    static std::unique_ptr<TeamRecord> read_team(std::uint8_t code) { return read_whole_record<TeamRecord>(team_file(code)); }
};

TEST_F(Trades, StartersOfBothTeamsChangePlacesAndKeepTheirRotationPlaces) {
    const auto a = read_team(TEAM_A);
    const auto b = read_team(TEAM_B);
    ASSERT_TRUE(a && b);
    std::uint8_t rows_a[TEAM_PLAYER_SLOTS], rows_b[TEAM_PLAYER_SLOTS];
    list_pitchers(*a, rows_a, 0);
    list_pitchers(*b, rows_b, 0);
    const std::uint8_t starter_a = a->rotation[0];
    const std::uint8_t starter_b = b->rotation[0];
    const int row_a = row_of(rows_a, starter_a);
    const int row_b = row_of(rows_b, starter_b);
    // The scripts click without scrolling, so both starters must be on rows visible when the list
    // opens.
    ASSERT_TRUE(row_a >= 0 && row_a < TRADE_LIST_ROWS && row_b >= 0 && row_b < TRADE_LIST_ROWS);
    const std::string name_a = last_name(*a, starter_a);
    const std::string name_b = last_name(*b, starter_b);
    // Picks a pitcher other than the starter: row 0 normally, row 1 when the starter himself is on
    // row 0.
    const int withdrawn_row = row_a == 0 ? 1 : 0;
    const std::uint8_t withdrawn = rows_a[withdrawn_row];

    // ACCEPT A before the offers are made stays in force; a second pitcher offered and dragged
    // back from his offer to an empty one is withdrawn; the second acceptance trades.
    const fs::path offered = shot("offered.png");
    // The drag stays in one column and goes 14 pixels down, from the second offer row, where the
    // withdrawn pitcher was put, to the empty one below it.
    const int offer_x = TRADE_SIDE_LEFT[0] + 60;
    const std::string drag_back = "drag " + std::to_string(offer_x) + " " + std::to_string(TRADE_OFFER_TOP + 20) +
                                  " " + std::to_string(offer_x) + " " + std::to_string(TRADE_OFFER_TOP + 34);
    std::string err;
    ASSERT_EQ(run(joined({manager_item(6),
                          {"expect-screen 57", SEE_PITCHERS, ACCEPT_A, click_list_row(0, row_a), click_offer(0, 0),
                           click_list_row(0, withdrawn_row), click_offer(0, 1), drag_back, click_list_row(1, row_b),
                           click_offer(1, 0), "shot " + offered.string(), ACCEPT_B,
                           "expect-screen 57"},
                          EXIT_FROM_SCREEN}),
                  &err),
              EXIT_TO_SYSTEM)
        << err;
    const auto a_after = read_team(TEAM_A);
    const auto b_after = read_team(TEAM_B);
    ASSERT_TRUE(a_after && b_after);
    // The two men swap slots: B's starter now sits in the slot A's starter had, and the other way
    // round. The rotation stores slot numbers, so its first entry stays the same while the man
    // behind it changes.
    EXPECT_EQ(last_name(*a_after, starter_a), name_b);
    EXPECT_EQ(last_name(*b_after, starter_b), name_a);
    EXPECT_EQ(a_after->rotation[0], starter_a);
    EXPECT_EQ(b_after->rotation[0], starter_b);
    // The player record carries its own team code, which must be changed to the new team when he
    // moves.
    EXPECT_EQ(a_after->players[PLAYER_BLOCK_HISTORICAL][starter_a].team_code, TEAM_A);
    EXPECT_EQ(b_after->players[PLAYER_BLOCK_HISTORICAL][starter_b].team_code, TEAM_B);
    EXPECT_EQ(count_pitchers(*a_after), 16);
    EXPECT_EQ(count_pitchers(*b_after), 16);
    // The pitcher dragged off the offers must still be in his old slot; had the withdrawal failed,
    // he would have gone to B.
    EXPECT_EQ(last_name(*a_after, withdrawn), last_name(*a, withdrawn));

    // Before the trade both offers showed on the offer rows (their fill), and the list of
    // pitchers carried its ERA heading's ink.
    const std::vector<std::uint8_t> pixels = shot_indices(offered);
    // The shot was taken after the offers were made but before ACCEPT_B, because that second
    // acceptance carries out the trade.
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(at(pixels, TRADE_SIDE_LEFT[0] + 285, TRADE_OFFER_TOP + 1), 126);
    EXPECT_EQ(at(pixels, TRADE_SIDE_LEFT[1] + 285, TRADE_OFFER_TOP + 1), 126);
    EXPECT_EQ(at(pixels, TRADE_SIDE_LEFT[0] + 255, TRADE_LIST_TOP + 1), 83);
}

TEST_F(Trades, OneSidedTradeLeavesAPlaceholderThatTheRosterLaterRemoves) {
    const auto a = read_team(TEAM_A);
    const auto b = read_team(TEAM_B);
    ASSERT_TRUE(a && b);
    std::uint8_t rows_a[TEAM_PLAYER_SLOTS];
    list_batters(*a, rows_a, 0);
    // The list gives slots, so this is the slot of the man on row 0, the row the script clicks. He
    // must hold a place and not be in reserve, or there would be nothing for the placeholder to
    // keep.
    const std::uint8_t leaving = rows_a[0];
    ASSERT_GT(places_held(*a, leaving), 0) << "the first listed batter plays";
    ASSERT_FALSE(on_reserve_list(*a, leaving));
    const std::uint8_t position = a->players[PLAYER_BLOCK_HISTORICAL][leaving].position;
    const std::string name = last_name(*a, leaving);
    const int free_b = first_free_slot(*b);
    ASSERT_GE(free_b, 0);

    // A REJECT in between clears the offer and the acceptance: both are needed again. The
    // user's team is loaded by the roster first; opened again after the trade, the roster
    // stores that team when it is left: it must be the traded one.
    std::string err;
    // If A's acceptance outlived REJECT, the first ACCEPT_B would count as the second one. After
    // the offer is made again, B accepts first and A completes the trade, the opposite order to
    // the previous test.
    ASSERT_EQ(run(joined({manager_item(0), {"expect-screen 54"}, to_manager_item(6),
                          {"expect-screen 57", click_list_row(0, 0), click_offer(0, 0), ACCEPT_A, REJECT, ACCEPT_B,
                           click_list_row(0, 0), click_offer(0, 0), ACCEPT_B, ACCEPT_A, "expect-screen 57"},
                          to_manager_item(0), {"expect-screen 54"}, EXIT_FROM_SCREEN}),
                  &err),
              EXIT_TO_SYSTEM)
        << err;
    const auto a_after = read_team(TEAM_A);
    const auto b_after = read_team(TEAM_B);
    ASSERT_TRUE(a_after && b_after);
    const PlayerRecord& placeholder = a_after->players[PLAYER_BLOCK_HISTORICAL][leaving];
    EXPECT_EQ(field_text(placeholder.last_name), PLACEHOLDER_LAST_NAME);
    EXPECT_EQ(placeholder.position, position);
    // The placeholder takes over the same slot number, so line-ups and benches that name the slot
    // need no change and the count stays equal.
    EXPECT_EQ(places_held(*a_after, leaving), places_held(*a, leaving)) << "the placeholder keeps his places";
    // B gave nobody, so the newcomer takes B's lowest free slot and starts on its reserve list
    // instead of in a line-up.
    EXPECT_EQ(last_name(*b_after, free_b), name);
    EXPECT_TRUE(on_reserve_list(*b_after, static_cast<std::uint8_t>(free_b)));
    EXPECT_EQ(b_after->players[PLAYER_BLOCK_HISTORICAL][free_b].team_code, TEAM_B);
    EXPECT_EQ(count_position_players(*b_after), count_position_players(*b) + 1);

    // Later the roster exchanges the placeholder for a reserve: the slot is left empty and in
    // no table.
    std::uint8_t rows[TEAM_PLAYER_SLOTS];
    // The rows are listed afresh from the traded team, since the placeholder need not be on the
    // row his predecessor had.
    list_batters(*a_after, rows, 0);
    const int placeholder_row = row_of(rows, leaving);
    ASSERT_TRUE(placeholder_row >= 0 && placeholder_row < ROSTER_ACTIVE_ROWS);
    // Active players fill the first ROSTER_ACTIVE_ROWS rows, so the row at that index is the first
    // reserve. Clicking the placeholder and then this row exchanges the two.
    const std::uint8_t reserve = rows[ROSTER_ACTIVE_ROWS];
    ASSERT_NE(reserve, TEAM_NO_PLAYER);
    const auto roster_row = [](int row) { return click(100, ROSTER_ROW_TOP + ROSTER_ROW_PITCH * row + 6); };
    ASSERT_EQ(run(joined({manager_item(0),
                          {"expect-screen 54", roster_row(placeholder_row), roster_row(ROSTER_ACTIVE_ROWS),
                           "expect-screen 54"},
                          EXIT_FROM_SCREEN}),
                  &err),
              EXIT_TO_SYSTEM)
        << err;
    const auto a_final = read_team(TEAM_A);
    ASSERT_TRUE(a_final);
    // Once replaced, the placeholder is gone altogether: his slot is free, no table names it, and
    // the reserve who took his places is off the reserve list.
    EXPECT_FALSE(team_slot_used(*a_final, leaving));
    EXPECT_EQ(places_held(*a_final, leaving), 0);
    EXPECT_FALSE(on_reserve_list(*a_final, reserve));
}

TEST_F(Trades, RefusedTradeChangesNothingAndAnotherTradeNeedsBothAcceptancesAgain) {
    // B would take in three pitchers for nothing, 19 in all: refused. After REJECT, A's first
    // listed pitcher goes for B's, accepted twice again.
    const auto a = read_team(TEAM_A);
    const auto b = read_team(TEAM_B);
    ASSERT_TRUE(a && b);
    std::uint8_t rows_a[TEAM_PLAYER_SLOTS], rows_b[TEAM_PLAYER_SLOTS];
    list_pitchers(*a, rows_a, 0);
    list_pitchers(*b, rows_b, 0);
    std::string err;
    // After the refusal, the two polls let the message appear and Enter dismisses it, leaving the
    // trades screen open. A then accepts and REJECT cancels that, so the new offers start with no
    // acceptance in force and B's alone does not trade.
    ASSERT_EQ(run(joined({manager_item(6),
                          {"expect-screen 57", SEE_PITCHERS, click_list_row(0, 0), click_offer(0, 0),
                           click_list_row(0, 1), click_offer(0, 1), click_list_row(0, 2), click_offer(0, 2), ACCEPT_A,
                           ACCEPT_B, "polls 2", "key ENTER", "expect-screen 57", ACCEPT_A, REJECT,
                           click_list_row(0, 0), click_offer(0, 0), click_list_row(1, 0), click_offer(1, 0), ACCEPT_B,
                           ACCEPT_A, "expect-screen 57"},
                          EXIT_FROM_SCREEN}),
                  &err),
              EXIT_TO_SYSTEM)
        << err;
    const auto a_after = read_team(TEAM_A);
    const auto b_after = read_team(TEAM_B);
    ASSERT_TRUE(a_after && b_after);
    EXPECT_EQ(last_name(*a_after, rows_a[0]), last_name(*b, rows_b[0]));
    EXPECT_EQ(last_name(*b_after, rows_b[0]), last_name(*a, rows_a[0]));
    // Rows 1 and 2 were offered only in the refused trade, so those pitchers must still be in A's
    // slots.
    for (int row : {1, 2}) EXPECT_EQ(last_name(*a_after, rows_a[row]), last_name(*a, rows_a[row]));
    EXPECT_EQ(count_pitchers(*a_after), 16);
    EXPECT_EQ(count_pitchers(*b_after), 16);
    EXPECT_EQ(count_position_players(*b_after), count_position_players(*b));
}

TEST_F(Trades, AnotherPairChosenWithF6IsStoredAndTradesWithoutTouchingTheFirst) {
    // Whole files are compared, so any change to either team shows, not just a moved player. The
    // script leaves an offer of A's open when it presses F6, and that offer must not reach the
    // file.
    const std::string a_before = read_bytes(team_file(TEAM_A));
    const std::string b_before = read_bytes(team_file(TEAM_B));
    // The picker's third and fourth rows; position players of a kind change slots, which
    // needs no free slot.
    std::string err;
    ASSERT_EQ(run(joined({manager_item(6),
                          {"expect-screen 57", click_list_row(0, 0), click_offer(0, 0), "key F6", "expect-screen 5",
                           "click 150 152", "click 150 166", "polls 3", "expect-screen 57", click_list_row(0, 0),
                           click_offer(0, 0), click_list_row(1, 0), click_offer(1, 0), ACCEPT_A, ACCEPT_B,
                           "expect-screen 57"},
                          EXIT_FROM_SCREEN}),
                  &err),
              EXIT_TO_SYSTEM)
        << err;
    const auto system = read_whole_record<SystemRecord>(work() / "system.35");
    ASSERT_TRUE(system);
    // The test does not know which teams stand on the picker's rows, so it learns their codes from
    // the stored pair. They must differ from A, B and each other, or the checks below would prove
    // nothing.
    const std::uint8_t c = system->trade_teams[0];
    const std::uint8_t d = system->trade_teams[1];
    ASSERT_TRUE(c != TEAM_A && c != TEAM_B && d != TEAM_A && d != TEAM_B && c != d) << int(c) << " " << int(d);
    EXPECT_EQ(read_bytes(team_file(TEAM_A)), a_before);
    EXPECT_EQ(read_bytes(team_file(TEAM_B)), b_before);

    // The new pair's first listed position players changed places; the pristine tree has them.
    const auto c_after = read_team(c);
    const auto d_after = read_team(d);
    ASSERT_TRUE(c_after && d_after);
    std::uint8_t rows_c[TEAM_PLAYER_SLOTS], rows_d[TEAM_PLAYER_SLOTS];
    // The team's path relative to work() is looked up under the pristine tree, which the program
    // did not change. SetUp took out only pitchers, so the pristine file still serves for
    // comparing position players.
    const auto c_before = read_whole_record<TeamRecord>(root_ / "pristine" / team_file(c).lexically_relative(work()));
    const auto d_before = read_whole_record<TeamRecord>(root_ / "pristine" / team_file(d).lexically_relative(work()));
    ASSERT_TRUE(c_before && d_before);
    list_batters(*c_before, rows_c, 0);
    list_batters(*d_before, rows_d, 0);
    EXPECT_EQ(last_name(*c_after, rows_c[0]), last_name(*d_before, rows_d[0]));
    EXPECT_EQ(last_name(*d_after, rows_d[0]), last_name(*c_before, rows_c[0]));
}

TEST_F(Trades, RestoreTakesBothTeamsBackAndTheCardAndHelpReturnToTheScreen) {
    // Read after SetUp, so restoring must bring back the teams with 16 pitchers, not the pristine
    // ones.
    const std::string a_before = read_bytes(team_file(TEAM_A));
    const std::string b_before = read_bytes(team_file(TEAM_B));
    const std::string restore_button = click(400, 465);
    std::string err;
    // The leading "r" turns the list click into an "rclick" step, which opens the player's card,
    // screen 101. The card and the help, screen 27, are each left by a click, and both must lead
    // back to screen 57.
    ASSERT_EQ(run(joined({manager_item(6),
                          {"expect-screen 57", click_list_row(0, 0), click_offer(0, 0), click_list_row(1, 0),
                           click_offer(1, 0), ACCEPT_A, ACCEPT_B, restore_button, "expect-screen 57",
                           "r" + click_list_row(1, 0), "polls 3", "expect-screen 101", "click 115 414", "polls 3",
                           "expect-screen 57", "key F10", "expect-screen 27", "click 410 465", "polls 3",
                           "expect-screen 57"},
                          EXIT_FROM_SCREEN}),
                  &err),
              EXIT_TO_SYSTEM)
        << err;
    EXPECT_EQ(read_bytes(team_file(TEAM_A)), a_before);
    EXPECT_EQ(read_bytes(team_file(TEAM_B)), b_before);
}

// Which clip a topic wants is found by moving one file away: the run then stops with an error, and
// err must contain that file's name.
class ManagerTips : public ::vellamore::testing::ProgramTree<ManagerTips> {
  protected:
    // The number is padded to two digits, so clip 7 gives video35/vx07mix.smk.
    static fs::path clip_file(int clip) {
        char name[40];
        std::snprintf(name, sizeof name, "video35/vx%02dmix.smk", clip);
        return data() / name;
    }
};

// The fifth title button, at its place on the title picture.
const std::string TIPS_BUTTON = click(319, 232);
// The row is counted from the top of the visible list, so the topic it picks depends on how far
// the list is scrolled; the two agree only before scrolling.
std::string click_topic_row(int row) { return click(TIP_ROW_LEFT + 90, TIP_ROW_TOP + TIP_ROW_PITCH * row + 6); }
const std::string CLOSE_AREA = click(TIP_CLOSE_LEFT + 100, TIP_CLOSE_TOP + 12);

TEST_F(ManagerTips, TopicFourPlaysClipSevenAndTheCloseAreaGoesBackToTheTitle) {
    const fs::path list = shot("tips.png");
    const fs::path picked = shot("picked.png");
    std::string err;
    ASSERT_EQ(run({"expect-screen 74", TIPS_BUTTON, "expect-screen 23", "shot " + list.string(), click_topic_row(4),
                   "shot " + picked.string(), "polls 40", "expect-screen 23", CLOSE_AREA, "polls 2",
                   "expect-screen 74", "key ESC", "key UP", "key ENTER"},
                  &err),
              EXIT_TO_SYSTEM)
        << err;
    // The return value alone would not show that the clip was found, so the error output is
    // searched as well.
    EXPECT_EQ(err.find("Unable to access"), std::string::npos) << err;
    const std::vector<std::uint8_t> before = shot_indices(list);
    const std::vector<std::uint8_t> after = shot_indices(picked);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    // One pixel below the top edge of row 4, the row clicked between the two shots. The same point
    // is read in both, so the change from 255 to 254 comes from the pick.
    const int row_y = TIP_ROW_TOP + TIP_ROW_PITCH * 4 + 1;
    EXPECT_EQ(at(before, TIP_ROW_LEFT + 2, row_y), 255);
    EXPECT_EQ(at(after, TIP_ROW_LEFT + 2, row_y), 254) << "the picked topic is highlighted";

    // Without its clip file the same click stops on the error naming the file it wanted.
    fs::rename(clip_file(7), clip_file(7).string() + ".away");
    run({"expect-screen 74", TIPS_BUTTON, "expect-screen 23", click_topic_row(4), "polls 40"}, &err);
    // The clip goes back before the check, so a failed expectation still leaves the file in place
    // for later runs.
    fs::rename(clip_file(7).string() + ".away", clip_file(7));
    EXPECT_NE(err.find("vx07mix.smk"), std::string::npos) << err;
}

TEST_F(ManagerTips, ScrolledToTheEndTheLastRowIsTheLastTopic) {
    // Page-down clicks on the scroll bar's track under the thumb: 31 topics, 11 rows.
    const std::string page_down = click(TIP_SCROLL_X + 10, TIP_ROW_TOP + TIP_VISIBLE_ROWS * TIP_ROW_PITCH - 20);
    // With 31 topics and 11 visible rows the list can scroll down by at most 20, so its last row,
    // row 10, then shows topic 30, the last counting from 0. That topic plays clip 34, which is
    // why this file is the one moved away.
    fs::rename(clip_file(34), clip_file(34).string() + ".away");
    std::string err;
    run({"expect-screen 74", TIPS_BUTTON, "expect-screen 23", page_down, page_down, page_down,
                            click_topic_row(TIP_VISIBLE_ROWS - 1), "polls 40"},
                           &err);
    fs::rename(clip_file(34).string() + ".away", clip_file(34));
    EXPECT_NE(err.find("vx34mix.smk"), std::string::npos) << err;
}

} // namespace
} // namespace vellamore
