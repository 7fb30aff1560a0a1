/*
 * Follows the building of a new team: source teams are written to disk, their players are gathered
 * into two sorted global pools, and pool entries are copied into the rows of the new team until
 * the roster check passes. The order matters, because a pool lists what the files held when it was
 * filled, while a copy goes back to the source file. In a new team, pitcher rows 0..15 are slots
 * 0..15 and batter rows 0..23 are slots 16..39. The last tests cover adding to an existing team
 * and borrowing players from another universe.
 */
#include "editor/newteam.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/colors.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// The values set the order of a pool, which sorts by position first: a catcher comes before a
// first baseman whatever their names.
constexpr std::uint8_t CATCHER = 1;
constexpr std::uint8_t FIRST_BASE = 2;
constexpr std::uint8_t SECOND_BASE = 3;
constexpr std::uint8_t PITCHER = 0;

// The names are borrowed pointers, so the strings behind them must live until put_player has
// copied them.
struct Player {
    const char* last;
    const char* first;
    std::uint8_t position;
};

// Puts a player into a slot of all five blocks; block 0's stolen bases mark which one he is.
void put_player(TeamRecord& team, int slot, const Player& p, std::uint16_t mark = 0) {
    // The mark goes into each of the five blocks, so a test can read it from whichever block it
    // wants to check.
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        PlayerRecord& record = team.players[block][slot];
        set_field_text(record.last_name, p.last);
        set_field_text(record.first_name, p.first);
        record.position = p.position;
        // A code that is neither the empty mark 255 nor the code of a team under test, so a copied
        // player who kept his old code would be noticed.
        record.team_code = 3;
        record.stolen_bases = mark;
    }
}

// A universe "U" (the loaded and the own one) in a fresh temporary directory, the current
// directory meanwhile, with the system record naming it.
class NewTeamTest : public testing::Test {
  protected:
    void SetUp() override {
        old_directory_ = fs::current_path();
        char pattern[] = "/tmp/vellamore-newteam-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::current_path(root_);
        fs::create_directories("teams35/U");
        universe_ = std::make_unique<UniverseRecord>();
        set_field_text(universe_->directory, "U");
        set_current_universe(universe_.get());
        system_ = std::make_unique<SystemRecord>();
        set_field_text(system_->universe_directory, "U");
        system_record = system_.get();
        teams_modified = 0;
        // Begun once the universe and the system record are in place. The least counts after it
        // are globals that one of the tests changes, so they are set afresh each time.
        begin_roster_editing();
        min_batters = NEW_TEAM_MIN_BATTERS;
        min_pitchers = NEW_TEAM_MIN_PITCHERS;
    }
    // The globals point to records this fixture owns. They are closed and set to null here, before
    // the members are destroyed, so none is left dangling for the next test.
    void TearDown() override {
        release_pools();
        close_universe();
        set_current_universe(nullptr);
        system_record = nullptr;
        fs::current_path(old_directory_);
        fs::remove_all(root_);
    }

    // A team file of universe U listed at index `index` of a league.
    void write_team(const std::string& stem, const TeamRecord& team, int league = 0, int index = 0,
                    std::size_t size = sizeof(TeamRecord)) {
        // The stem is entered just in the loaded universe's table, which is how the pools come to
        // find the file. A second call with the same stem and index replaces the file.
        set_field_text(universe_->leagues[league].team_stems[index], stem);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete before anything reads it. A smaller size cuts the record short on purpose.
        std::ofstream("teams35/U/" + stem + ".t35", std::ios::binary)
            .write(reinterpret_cast<const char*>(&team), static_cast<std::streamsize>(size));
    }
    // The record's own flag goes into the file, and a size below the full record makes a universe
    // that cannot be read whole.
    static void write_universe(const std::string& directory, std::uint8_t gm_mode, std::size_t size) {
        fs::create_directories("teams35/" + directory);
        auto record = std::make_unique<UniverseRecord>();
        set_field_text(record->directory, directory);
        record->gm_mode = gm_mode;
        std::ofstream("teams35/" + directory + "/" + directory + ".m35", std::ios::binary)
            .write(reinterpret_cast<const char*>(record.get()), static_cast<std::streamsize>(size));
    }
    static std::unique_ptr<TeamRecord> new_team() {
        auto team = std::make_unique<TeamRecord>();
        init_new_team(*team);
        return team;
    }
    // The source team SRC: batters in slots 0..19, pitchers in 20..39.
    void write_source_team() {
        auto team = std::make_unique<TeamRecord>();
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            // Numbers from 100 up have three digits each, so the order of the names is the order
            // of the slots. Batter pool entry n is therefore slot n and pitcher pool entry n is
            // slot 20 + n; entry 10 of the pitchers is P130.
            const std::string last = "P" + std::to_string(100 + slot);
            // The position alone decides which pool a player goes to. Here the batters stand in
            // the low slots, the reverse of a new team, so a copy that kept the source slot would
            // go wrong.
            put_player(*team, slot, {last.c_str(), "X", slot < 20 ? CATCHER : PITCHER});
        }
        write_team("SRC", *team);
    }
    // Rows 0..count-1 of the new team's batters (pitchers) filled from the pool.
    static void fill_rows(TeamRecord& team, bool pitchers, int count) {
        // Pool entry n goes into row n, so the pools must be filled first. A failed copy ends this
        // helper, not the test that called it.
        for (int row = 0; row < count; ++row)
            ASSERT_TRUE(copy_pool_player_to_new_team(team, pitchers ? pitcher_pool : batter_pool, row, row));
    }

    fs::path old_directory_;
    fs::path root_;
    std::unique_ptr<UniverseRecord> universe_;
    std::unique_ptr<SystemRecord> system_;
};

TEST_F(NewTeamTest, ANewTeamHasItsNamesEmptyListsAndEmptySlots) {
    const auto team = new_team();
    EXPECT_EQ(field_text(team->name), "NEW TEAM");
    EXPECT_EQ(field_text(team->home_town), "HOME TOWN");
    EXPECT_EQ(field_text(team->abbreviation), "NEW");
    EXPECT_EQ(field_text(team->file_stem), "NEWTEAM");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(team.get());
    struct Run {
        int from, to;
        std::uint8_t value;
    };
    // Both ends of a run are included, and the runs join without a gap from byte 43 to 343. Raw
    // offsets are used because the record goes to disk as it is, so its layout has to hold as well
    // as its values.
    for (const Run& run : {Run{43, 111, 0}, Run{112, 249, 255}, Run{250, 277, 0}, Run{278, 288, 30},
                           Run{289, 328, 0}, Run{329, 343, 50}}) {
        for (int at = run.from; at <= run.to; ++at) EXPECT_EQ(bytes[at], run.value) << "byte " << at;
    }
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            // A free slot is marked twice, by an empty last name and by the code 255, in each of
            // the blocks.
            EXPECT_EQ(team->players[block][slot].last_name[0], 0);
            EXPECT_EQ(team->players[block][slot].team_code, 255);
        }
}

TEST_F(NewTeamTest, PoolsSortByPositionThenNamesIgnoringCaseAndLeaveOutTeamsNotReadWhole) {
    auto first = std::make_unique<TeamRecord>();
    put_player(*first, 0, {"BAKER", "A", SECOND_BASE});
    put_player(*first, 1, {"smith", "john", FIRST_BASE});
    put_player(*first, 2, {"zed", "Z", PITCHER});
    put_player(*first, 5, {"SMITH", "adam", FIRST_BASE});
    write_team("ONE", *first, 0, 0);
    auto second = std::make_unique<TeamRecord>();
    put_player(*second, 0, {"Adams", "b", FIRST_BASE});
    put_player(*second, 1, {"able", "c", PITCHER});
    put_player(*second, 2, {"Moss", "d", CATCHER});
    write_team("TWO", *second, 1, 0);
    // One byte short is enough to leave a team out. CUT has the same players as TWO, so each would
    // appear twice if it were read.
    write_team("CUT", *second, 0, 1, sizeof(TeamRecord) - 1);

    EXPECT_EQ(fill_batter_pool(batter_pool), 1);
    EXPECT_EQ(fill_pitcher_pool(pitcher_pool), 1);
    std::vector<std::string> batters, pitchers;
    for (const PoolEntry& e : batter_pool) batters.emplace_back(field_text(e.record.last_name));
    for (const PoolEntry& e : pitcher_pool) pitchers.emplace_back(field_text(e.record.last_name));
    // Moss leads as a catcher, then come the first basemen, and BAKER is last as a second baseman
    // in spite of his name. SMITH and smith are equal once case is ignored, so the first names
    // decide and adam comes before john.
    EXPECT_EQ(batters, (std::vector<std::string>{"Moss", "Adams", "SMITH", "smith", "BAKER"}));
    EXPECT_EQ(pitchers, (std::vector<std::string>{"able", "zed"}));
    // Each entry knows where he came from.
    EXPECT_EQ(batter_pool[2].stem, "ONE");
    EXPECT_EQ(batter_pool[2].slot, 5);
    EXPECT_EQ(batter_pool[1].stem, "TWO");
    EXPECT_EQ(batter_pool[1].directory, "U");
}

TEST_F(NewTeamTest, ADroppedPlayerClosesUpToTheFirstFreeSlotOfHisGroup) {
    write_source_team();
    fill_batter_pool(batter_pool);
    fill_pitcher_pool(pitcher_pool);
    struct Case {
        bool pitcher;
        int used_rows, row;
        int slot;
    };
    // The row aimed at does not leave a gap. With 3 batters in place a drop on row 5 lands in slot
    // 16 + 3 = 19, and with 4 pitchers a drop on row 7 lands in slot 4. Rows 23 and 15 are the
    // last of their groups.
    for (const Case& c : {Case{false, 3, 5, 19}, Case{true, 4, 7, 4}, Case{false, 0, 23, 16},
                          Case{true, 0, 15, 0}}) {
        auto team = new_team();
        fill_rows(*team, c.pitcher, c.used_rows);
        const PoolEntry& entry = (c.pitcher ? pitcher_pool : batter_pool)[10];
        ASSERT_TRUE(copy_pool_player_to_new_team(*team, c.pitcher ? pitcher_pool : batter_pool, c.row, 10));
        for (int block = 0; block < PLAYER_BLOCKS; ++block)
            EXPECT_EQ(field_text(team->players[block][c.slot].last_name), field_text(entry.record.last_name));
        EXPECT_EQ(c.pitcher ? count_pitchers(*team) : count_position_players(*team), c.used_rows + 1);
    }
    // A drop on a used row replaces that player; rows outside the group are refused.
    auto team = new_team();
    fill_rows(*team, false, 3);
    // Row 1 is slot 17 and already taken, so the count stays at 3.
    ASSERT_TRUE(copy_pool_player_to_new_team(*team, batter_pool, 1, 12));
    EXPECT_EQ(field_text(team->players[2][17].last_name), field_text(batter_pool[12].record.last_name));
    EXPECT_EQ(count_position_players(*team), 3);
    // Row 16 would be the first batter's slot, and a pool index equal to the pool's size is one
    // past its end; both are refused.
    EXPECT_FALSE(copy_pool_player_to_new_team(*team, pitcher_pool, 16, 0));
    EXPECT_FALSE(copy_pool_player_to_new_team(*team, batter_pool, 0, static_cast<int>(batter_pool.size())));
}

TEST_F(NewTeamTest, RemovingAPlayerMovesTheRestUpAndEmptiesTheLastSlotInEveryBlock) {
    write_source_team();
    fill_pitcher_pool(pitcher_pool);
    fill_batter_pool(batter_pool);
    auto team = new_team();
    fill_rows(*team, true, 5);
    fill_rows(*team, false, 2);
    // Kept as a copy, because the removal changes the slot the text was read from.
    const std::string third(field_text(team->players[0][3].last_name));
    // Pitchers 3 and 4 move to slots 2 and 3. Slot 4 must then be emptied, or its old player would
    // be in the team twice.
    remove_new_team_pitcher(*team, 2);
    EXPECT_EQ(field_text(team->players[0][2].last_name), third);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        EXPECT_EQ(team->players[block][4].last_name[0], 0);
        EXPECT_EQ(team->players[block][4].team_code, 255);
    }
    // Row 0 is slot 16. The second batter moves there from slot 17, and the pitchers' slots do not
    // take part.
    remove_new_team_batter(*team, 0);
    EXPECT_EQ(count_position_players(*team), 1);
    EXPECT_TRUE(team_slot_used(*team, 16));
    EXPECT_FALSE(team_slot_used(*team, 17));
}

TEST_F(NewTeamTest, APoolEntryCopiesTheRecordOfHisOwnSlotNotTheFirstOfHisName) {
    auto source = std::make_unique<TeamRecord>();
    put_player(*source, 3, {"SAME", "JOE", CATCHER}, 11);
    put_player(*source, 7, {"same", "joe", CATCHER}, 22);
    write_team("SRC", *source);
    fill_batter_pool(batter_pool);
    ASSERT_EQ(batter_pool.size(), 2u);
    // The two names are equal without regard to case, so their order in the pool is not relied on;
    // the player wanted is found by his slot.
    const int second = batter_pool[0].slot == 7 ? 0 : 1;
    auto team = new_team();
    ASSERT_TRUE(copy_pool_player_to_new_team(*team, batter_pool, 0, second));
    EXPECT_EQ(team->players[4][16].stolen_bases, 22);
    // Once he is gone from his file he is not copied.
    put_player(*source, 7, {"OTHER", "JOE", CATCHER}, 33);
    write_team("SRC", *source);
    EXPECT_FALSE(copy_pool_player_to_new_team(*team, batter_pool, 1, second));
    EXPECT_EQ(count_position_players(*team), 1);
}

TEST_F(NewTeamTest, TheRosterCheckNamesTheBattersFirstAndTheEditorsLeastCountsFollowTheTeam) {
    struct Case {
        int batters, pitchers;
        RosterShortage shortage;
    };
    // With 14 and 9 both groups are short, and the batters are the ones reported. 24 and 16 fill
    // the forty slots.
    for (const Case& c : {Case{14, 10, RosterShortage::batters}, Case{14, 9, RosterShortage::batters},
                          Case{15, 9, RosterShortage::pitchers}, Case{15, 10, RosterShortage::none},
                          Case{24, 16, RosterShortage::none}}) {
        auto team = new_team();
        for (int i = 0; i < c.pitchers; ++i) put_player(*team, i, {"P", "X", PITCHER});
        for (int i = 0; i < c.batters; ++i) put_player(*team, 16 + i, {"B", "X", CATCHER});
        EXPECT_EQ(roster_shortage(*team), c.shortage) << c.batters << " " << c.pitchers;
    }
    // The roster editor: a team of 12 may stay at 12, not 11; a team of 20 must keep 15.
    struct Least {
        int batters, pitchers, min_batters, min_pitchers;
    };
    for (const Least& c : {Least{12, 8, 12, 8}, Least{20, 14, 15, 10}}) {
        auto team = new_team();
        for (int i = 0; i < c.pitchers; ++i) put_player(*team, i, {"P", "X", PITCHER});
        for (int i = 0; i < c.batters; ++i) put_player(*team, 16 + i, {"B", "X", CATCHER});
        // The least count is the smaller of what the team has and the usual 15 or 10: 12 batters
        // give 12, while 20 give 15.
        set_least_roster_counts(*team);
        EXPECT_EQ(min_batters, c.min_batters);
        EXPECT_EQ(min_pitchers, c.min_pitchers);
        EXPECT_EQ(roster_shortage(*team), RosterShortage::none);
        // Clearing the name in block 0 is enough to free the slot. The team of 12 drops to 11 and
        // is short, while the team of 20 still has 19.
        team->players[0][16].last_name[0] = '\0';
        EXPECT_EQ(roster_shortage(*team), c.batters <= 15 ? RosterShortage::batters : RosterShortage::none);
    }
}

TEST_F(NewTeamTest, APassingCheckWithResetGivesTheNewTeamsColoursParkAndNoLeague) {
    write_source_team();
    fill_pitcher_pool(pitcher_pool);
    fill_batter_pool(batter_pool);
    auto team = new_team();
    // Exactly the least that passes, so one player fewer in either group would already fail the
    // check.
    fill_rows(*team, true, 10);
    fill_rows(*team, false, 15);
    ASSERT_EQ(validate_team_roster(*team, true), 1);
    EXPECT_EQ(field_text(team->stadium), "FENWAY");
    EXPECT_EQ(team->team_code, 255);
    EXPECT_EQ(team->league, 255);
    EXPECT_EQ(team->division, 255);
    EXPECT_EQ(find_primary_preset(*team), 0);
    EXPECT_EQ(std::memcmp(team->primary_colors, primary_color_presets[0], PRIMARY_COLOR_BYTES), 0);
    EXPECT_EQ(std::memcmp(team->secondary_colors, secondary_color_presets[0], SECONDARY_COLOR_BYTES), 0);
    EXPECT_NE(team->rotation[0], 255); // the staff is built
}

TEST_F(NewTeamTest, AddingToATeamFillsTheFirstEmptySlotOrReplacesAndTakesTheTeamsCode) {
    write_source_team();
    fill_batter_pool(batter_pool);
    // The slots of this record are free to begin with, but zero is a valid player number in the
    // reserve list, so that list has to be filled with 255 to count as empty. Entry 0 is given a
    // player, which makes entry 1 the next free one.
    auto team = std::make_unique<TeamRecord>();
    std::memset(team->reserve_list, 255, sizeof team->reserve_list);
    team->reserve_list[0] = 30;
    team->team_code = 0x21;
    for (int slot = 0; slot < 5; ++slot) put_player(*team, slot, {"OWN", "X", CATCHER});
    // Slot 5 is left as a gap between used slots, to show that a new player takes the first free
    // slot and not the one after the last player.
    put_player(*team, 6, {"OWN", "Y", CATCHER});

    ASSERT_TRUE(add_player_from_pool(*team, batter_pool, TEAM_NO_PLAYER, 4));
    EXPECT_EQ(field_text(team->players[0][5].last_name), field_text(batter_pool[4].record.last_name));
    EXPECT_EQ(team->reserve_list[1], 5);
    // Slot 6 is in use, so its player is replaced. The reserve list does not grow, as its entries
    // are slot numbers and no slot was added.
    ASSERT_TRUE(add_player_from_pool(*team, batter_pool, 6, 8));
    EXPECT_EQ(field_text(team->players[0][6].last_name), field_text(batter_pool[8].record.last_name));
    EXPECT_EQ(team->reserve_list[2], 255);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        // The pool's players come with code 3; they must take the code of the team they join in
        // each block.
        EXPECT_EQ(team->players[block][5].team_code, 0x21);
        EXPECT_EQ(team->players[block][6].team_code, 0x21);
    }
    // With the forty slots taken there is no free one to find, and the call fails.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) put_player(*team, slot, {"FULL", "X", CATCHER});
    EXPECT_FALSE(add_player_from_pool(*team, batter_pool, TEAM_NO_PLAYER, 0));
}

TEST_F(NewTeamTest, ASourceUniverseCutShortIsRefusedAndAGoodOneComesAndGoesWithItsOwnFlag) {
    universe_->gm_mode = 1;
    // Begun again because the fixture had already started editing before the flag was set to 1.
    begin_roster_editing();
    write_universe("CUT", 0, sizeof(UniverseRecord) - 1);
    write_universe("OK", 0, sizeof(UniverseRecord));
    const UniverseRecord* before = current_universe;
    // The file lacks its last byte. A refusal must leave both the loaded universe and the name in
    // the system record as they were.
    EXPECT_FALSE(load_source_universe("CUT"));
    EXPECT_EQ(current_universe, before);
    EXPECT_EQ(field_text(system_record->universe_directory), "U");

    ASSERT_TRUE(load_source_universe("OK"));
    EXPECT_EQ(field_text(current_universe->directory), "OK");
    // The source's file says 0, but while it is loaded the flag of the user's own universe applies
    // to it.
    EXPECT_EQ(current_universe->gm_mode, 1); // the own flag while it is loaded
    EXPECT_FALSE(own_universe_loaded());
    restore_own_universe();
    EXPECT_TRUE(own_universe_loaded());
    EXPECT_EQ(current_universe->gm_mode, 1);
    // The source got its own flag back when it was written.
    auto source = std::make_unique<UniverseRecord>();
    // Read straight from disk: if the borrowed flag had been saved with the source, this would
    // find 1.
    std::ifstream("teams35/OK/OK.m35", std::ios::binary)
        .read(reinterpret_cast<char*>(source.get()), sizeof(UniverseRecord));
    EXPECT_EQ(source->gm_mode, 0);
}

} // namespace
} // namespace vellamore
