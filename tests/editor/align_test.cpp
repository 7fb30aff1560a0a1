/*
 * Drives the alignment screens' logic through its global slot arrays and then checks what reached
 * the team files, the league tables and the universe record. A test either loads the columns from
 * the leagues or empties them and places pool entries by hand, then applies the alignment or
 * rebuilds the tables. Results are mostly read back from disk, so a change that stayed in the
 * cache would not pass. The arrays, the cache and the free-space setting are shared by the whole
 * process, which is why the fixture resets what a test may have left behind.
 */
#include "editor/align.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../season/kit_universe_fixture.h"
#include "editor/addteams.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "platform/files.h"

namespace vellamore {
namespace {

// The kit's universe: 5, 4 and 5 teams in the divisions of each league, its 28 teams in pool
// entries 0..27 (the first league's first).
class AlignmentTest : public KitUniverseTest {
  protected:
    // The two change marks are globals that outlive a test. Without the reset, the later checks
    // for the value 1 could pass or fail because of an earlier test. The base set-up runs first,
    // since the team list is made from the universe it puts in place.
    void SetUp() override {
        KitUniverseTest::SetUp();
        alignment_changed = 0;
        teams_removed = 0;
        list_alignment_teams();
    }
    // A test that ends early on a failed assertion still passes through here, so the 1000-byte
    // disk limit cannot leak into the next test's writes.
    void TearDown() override {
        set_free_disk_space_override(std::nullopt);
        KitUniverseTest::TearDown();
    }
    // Reads the team afresh from its file and bypasses the cache. The pointer is never null: after
    // a failed read the test is marked as failed, but callers can still dereference the record.
    static std::unique_ptr<TeamRecord> disk_team(std::string_view stem) {
        auto team = std::make_unique<TeamRecord>();
        const std::string path = "teams35\\" + std::string(KIT_UNIVERSE_DIRECTORY) + "\\" + std::string(stem) + ".t35";
        // EXPECT is needed here, because a fatal ASSERT returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(host::read_exact(path, team.get(), sizeof *team)) << path;
        return team;
    }
    // Clears the columns of both screens, pool entry and team number alike, so a test sees just
    // the teams it places itself.
    static void empty_all_slots() {
        alignment_slot_pool_index.fill(ALIGNMENT_EMPTY);
        alignment_slot_team.fill(ALIGNMENT_EMPTY);
        alignment_10_slot_pool_index.fill(ALIGNMENT_EMPTY);
        alignment_10_slot_team.fill(ALIGNMENT_EMPTY);
    }
    // Writes one number to both arrays. That works because in this universe a team's number in the
    // alignment list equals its pool entry: slot 16 loads with 0 in both. Gaps are not closed
    // here; a test that leaves one calls compact_alignment_slots itself.
    static void place(int slot, int pool) {
        alignment_slot_pool_index[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(pool);
        alignment_slot_team[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(pool);
    }
    // The same for the one-division screen, where slots 0..9 belong to the first league and 10..19
    // to the second.
    static void place_10(int slot, int pool) {
        alignment_10_slot_pool_index[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(pool);
        alignment_10_slot_team[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(pool);
    }
    // Each league's first ten pool teams in the one-division screen's column: 10 + 10 teams.
    static void align_ten_and_ten() {
        empty_all_slots();
        for (int k = 0; k < 10; ++k) {
            // The second league's pool entries start at 14, after the first league's 5 + 4 + 5
            // teams, so k = 9 puts pool 9 in slot 9 and pool 23 in slot 19. Pool entries 10..13
            // and 24..27 stay without a place.
            place_10(k, k);
            place_10(10 + k, 14 + k);
        }
        // The result names the placements that were dropped, so an empty one means that the twenty
        // teams were all taken.
        EXPECT_TRUE(apply_alignment_10().empty());
    }
    // Every player of every block carries the team's code.
    static void expect_players_carry(const TeamRecord& team, std::uint8_t code) {
        // An empty last name marks a free slot, whose code is not checked. A mismatch ends this
        // helper at the first wrong player, but the calling test goes on.
        for (const auto& block : team.players)
            for (const PlayerRecord& player : block)
                if (player.last_name[0] != '\0') {
                    ASSERT_EQ(player.team_code, code) << field_text(team.name);
                }
    }
};

// A column holds eight slots while a division spans ten codes, so the numbers do not run in step.
// Slot 0 is the first of division 1 and gives 10; slot 47 is the eighth of the second league's
// division 0 and gives 32 + 7 = 39. On the one-division screen slot 19 is league 1, index 9, hence
// 32 + 9 = 41.
TEST_F(AlignmentTest, SlotsGiveTheirTeamsTheseCodes) {
    struct Case {
        bool one_division;
        int slot;
        int code;
    };
    const Case cases[] = {
        {false, 16, 0},  {false, 23, 7},  {false, 0, 10},  {false, 7, 17},  {false, 8, 20},
        {false, 15, 27}, {false, 40, 32}, {false, 47, 39}, {false, 24, 42}, {false, 32, 52},
        {true, 0, 0},    {true, 9, 9},    {true, 10, 32},  {true, 19, 41},
    };
    for (const Case& c : cases) {
        const int league = c.one_division ? alignment_10_slot_league(c.slot) : alignment_slot_league(c.slot);
        const int index = c.one_division ? alignment_10_slot_index(c.slot) : alignment_slot_index(c.slot);
        EXPECT_EQ(make_team_code(league, index), c.code) << c.one_division << " slot " << c.slot;
    }
}

TEST_F(AlignmentTest, TheCachedTeamsFillTheirColumnsAndCloseUpWhenOneLeaves) {
    EXPECT_TRUE(load_alignment_from_leagues().empty());
    // Division 0 of the first league in the right column, division 1 on the left, 2 in the middle.
    EXPECT_EQ(alignment_slot_pool_index[16], 0);
    // Five teams fill slots 16..20, so 21 is the first free one. In the same way pools 5..8 take
    // slots 0..3 and leave slot 4 empty. The second league repeats the layout 24 slots further on.
    EXPECT_EQ(alignment_slot_pool_index[20], 4);
    EXPECT_EQ(alignment_slot_pool_index[21], ALIGNMENT_EMPTY);
    EXPECT_EQ(alignment_slot_pool_index[0], 5);
    EXPECT_EQ(alignment_slot_pool_index[4], ALIGNMENT_EMPTY);
    EXPECT_EQ(alignment_slot_pool_index[8], 9);
    EXPECT_EQ(alignment_slot_pool_index[24 + 16], 14);
    EXPECT_EQ(alignment_slot_team[16], 0);
    EXPECT_STREQ(alignment_team_names[alignment_slot_team[16]].data(), "HERONS");

    // Emptying the pool index alone is enough for the close-up to treat the slot as free. Pools 2,
    // 3 and 4 then move from slots 18..20 to 17..19, and the move itself sets alignment_changed.
    alignment_slot_pool_index[17] = ALIGNMENT_EMPTY; // the second of five leaves
    compact_alignment_slots();
    EXPECT_EQ(alignment_changed, 1);
    EXPECT_EQ(alignment_slot_pool_index[17], 2);
    EXPECT_EQ(alignment_slot_pool_index[19], 4);
    EXPECT_EQ(alignment_slot_pool_index[20], ALIGNMENT_EMPTY);
}

TEST_F(AlignmentTest, ASavedAlignmentCopiesATeamPlacedTwiceAndTakesOutTheTeamsLeftOut) {
    EXPECT_TRUE(load_alignment_from_leagues().empty());
    place(21, 0);                                  // HERONS again, sixth in division 0
    alignment_slot_pool_index[17] = ALIGNMENT_EMPTY; // GALES taken out
    // The column 0, empty, 2, 3, 4, 0 becomes 0, 2, 3, 4, 0. The second HERONS thus ends at index
    // 4, and FOXES, which is pool 2, at index 1; the codes below follow from these places.
    compact_alignment_slots();
    EXPECT_TRUE(apply_alignment().empty());

    // The copy: the first free number as its stem, the universe's abbreviation as its tag.
    EXPECT_EQ(field_text(current_universe->team_pool[28]), "0");
    const auto copy = disk_team("0");
    EXPECT_EQ(field_text(copy->name), "HERONS");
    EXPECT_EQ(field_text(copy->tag), "VEL");
    EXPECT_EQ(copy->team_code, 4); // fifth in the column after the close-up
    expect_players_carry(*copy, 4);
    EXPECT_EQ(field_text(first_league->team_stems[4]), "0");
    // The others of division 0 moved up; GALES keeps file and pool entry but no league.
    EXPECT_EQ(disk_team("FOXES")->team_code, 1);
    expect_players_carry(*disk_team("FOXES"), 1);
    const auto gales = disk_team("GALES");
    // A team left out loses its code, league and division together, so its file does not point at
    // a place that another team now holds.
    EXPECT_EQ(gales->team_code, NO_TEAM);
    EXPECT_EQ(gales->league, NO_TEAM);
    EXPECT_EQ(gales->division, NO_TEAM);
    EXPECT_EQ(field_text(current_universe->team_pool[1]), "GALES");
    // Division 1 sits at 10..13, division 2 at 20..24.
    EXPECT_EQ(disk_team("COMETS")->team_code, 10);
    EXPECT_EQ(disk_team("COMETS")->division, 1);
    // Fifth in division 2 gives 20 + 4 = 24; THUNDER has the same place in the second league, 32
    // higher.
    EXPECT_EQ(disk_team("OTTERS")->team_code, 24);
    EXPECT_EQ(disk_team("THUNDER")->team_code, 32 + 24);
    // Still five: GALES left the division and the copy joined it.
    EXPECT_EQ(first_league->division_teams[0], 5);
    EXPECT_EQ(current_universe->division_teams[0][0], 5);
    EXPECT_EQ(current_universe->division_teams[1][2], 5);
    EXPECT_EQ(current_universe->leagues_in_use, 2);
    // The cache is looked up by team code. Code 4 must now find the new copy, and the assertion
    // guards the dereference that follows.
    ASSERT_NE(cached_team(4), nullptr);
    EXPECT_EQ(field_text(cached_team(4)->file_stem), "0");
}

TEST_F(AlignmentTest, APlacementWithoutRoomForItsCopyIsDroppedAndNamed) {
    EXPECT_TRUE(load_alignment_from_leagues().empty());
    place(21, 0);
    // Too little room for another team file. The five teams that already have files are still
    // placed, so just the sixth placement is dropped, and pool entry 28 must stay empty rather
    // than name a file that was not made.
    set_free_disk_space_override(std::uint64_t{1000});
    const std::vector<std::string> dropped = apply_alignment();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0], "HERONS");
    EXPECT_EQ(first_league->division_teams[0], 5);
    EXPECT_TRUE(field_empty(current_universe->team_pool[28]));
}

TEST_F(AlignmentTest, TenAndTenTeamsInOneDivisionTakeCodesFromZeroAndFromThirtyTwo) {
    align_ten_and_ten();
    EXPECT_EQ(disk_team("HERONS")->team_code, 0);
    EXPECT_EQ(disk_team("QUARRY")->team_code, 9); // pool 9, tenth of the first league
    EXPECT_EQ(disk_team("QUARRY")->division, 0);
    EXPECT_EQ(disk_team("HORNETS")->team_code, 32);
    expect_players_carry(*disk_team("WARDENS"), 41);
    EXPECT_EQ(disk_team("OTTERS")->team_code, NO_TEAM); // beyond the ten
    for (int l = 0; l < 2; ++l) {
        // The ten teams count as division 0 wherever they stood before. Divisions 1 and 2 must
        // drop to zero, or the leagues would not be recognised as having a single division.
        EXPECT_EQ(current_universe->division_teams[l][0], 10);
        EXPECT_EQ(current_universe->division_teams[l][1], 0);
        EXPECT_EQ(current_universe->division_teams[l][2], 0);
    }
    EXPECT_TRUE(single_division_leagues());
}

// A column of the three-division screen has eight slots, so a ninth team in a league would have no
// place to go.
TEST_F(AlignmentTest, EightTeamsMaySwitchToThreeDivisionsAndNineMayNot) {
    empty_all_slots();
    for (int k = 0; k < 8; ++k) place_10(k, k);
    EXPECT_EQ(league_structure_change_allowed(3), 1);
    place_10(8, 8);
    EXPECT_EQ(league_structure_change_allowed(3), 0);
    // The second league holds a single team here, yet the change is refused because that team
    // stands in the tenth place. The rule goes by the place taken, not by the number of teams.
    alignment_10_slot_pool_index[8] = ALIGNMENT_EMPTY;
    place_10(19, 20);
    EXPECT_EQ(league_structure_change_allowed(3), 0);

    // One division only: refused with a team at the top of a left or middle column.
    for (int slot : {0, 8, 24, 32}) {
        empty_all_slots();
        place(16, 0);
        // A team in the right column alone does not stand in the way. Checking this before each
        // further placement shows that the added team causes the refusal.
        EXPECT_EQ(league_structure_change_allowed(1), 1);
        place(slot, 1);
        EXPECT_EQ(league_structure_change_allowed(1), 0) << slot;
    }
}

TEST_F(AlignmentTest, EightTeamsOfOneDivisionLandInTheRightColumnOfThreeDivisions) {
    empty_all_slots();
    for (int k = 0; k < 8; ++k) place_10(k, k);
    // The leagues are the link between the two screens: applying writes the eight teams as
    // division 0, and loading then puts division 0 into slots 16..23.
    apply_alignment_10();
    EXPECT_TRUE(load_alignment_from_leagues().empty());
    for (int k = 0; k < 8; ++k) EXPECT_EQ(alignment_slot_pool_index[static_cast<std::size_t>(16 + k)], k);
    EXPECT_EQ(alignment_slot_pool_index[0], ALIGNMENT_EMPTY);
}

TEST_F(AlignmentTest, ANineTeamDivisionKeepsItsNinthOutOfTheThreeDivisionColumns) {
    empty_all_slots();
    for (int k = 0; k < 9; ++k) place_10(k, k);
    apply_alignment_10();
    // The ninth team is reported by name, but it stays in its league: the one-division load at the
    // end still finds room for it.
    const std::vector<std::string> left_out = load_alignment_from_leagues();
    ASSERT_EQ(left_out.size(), 1u);
    EXPECT_EQ(left_out[0], "OSPREYS"); // pool 8, the ninth
    EXPECT_EQ(alignment_slot_pool_index[23], 7);
    EXPECT_EQ(alignment_slot_pool_index[24], ALIGNMENT_EMPTY); // nothing spilled into the second league
    EXPECT_TRUE(load_alignment_10_from_leagues().empty());
}

TEST_F(AlignmentTest, RebuildingRenumbersEachDivisionOfTenAndStampsThePlayers) {
    // Removing leaves HERONS, GALES, LANTERNS and ANCHORS in division 0, and the rebuild then
    // closes the gap: LANTERNS goes from 3 to 2 and ANCHORS from 4 to 3. Division 1 keeps its
    // start at 10, so COMETS does not move.
    remove_team("FOXES"); // index 2 of division 0
    EXPECT_EQ(teams_removed, 1);
    rebuild_league_tables();
    EXPECT_EQ(disk_team("LANTERNS")->team_code, 2);
    expect_players_carry(*disk_team("ANCHORS"), 3);
    EXPECT_EQ(disk_team("COMETS")->team_code, 10);
    EXPECT_EQ(field_text(first_league->team_stems[3]), "ANCHORS");
    // The entry freed at the end of the division must be cleared, or ANCHORS' old place would
    // still name a team.
    EXPECT_TRUE(field_empty(first_league->team_stems[4]));
    EXPECT_EQ(first_league->division_teams[0], 4);
    EXPECT_EQ(first_league->division_teams[1], 4);
    EXPECT_EQ(current_universe->division_teams[0][2], 5);
    ASSERT_NE(cached_team(3), nullptr);
    EXPECT_EQ(field_text(cached_team(3)->name), "ANCHORS");
}

// With ten teams in a division, index 9 is still division 0, as the rebuild has to respect. QUARRY
// moves from 9 to 8, and WARDENS keeps 32 + 9 = 41 because its own league lost no one.
TEST_F(AlignmentTest, RebuildingAOneDivisionLeagueOfTenKeepsItsTeamsInTheirLeague) {
    align_ten_and_ten();
    remove_team("HERONS");
    rebuild_league_tables();
    EXPECT_EQ(current_universe->division_teams[0][0], 9);
    EXPECT_EQ(current_universe->division_teams[1][0], 10);
    EXPECT_EQ(disk_team("QUARRY")->team_code, 8);
    EXPECT_EQ(disk_team("OSPREYS")->team_code, 7);
    EXPECT_EQ(disk_team("WARDENS")->team_code, 41);
}

} // namespace
} // namespace vellamore

namespace vellamore {
namespace {

// A team file that does not read whole loads as a stand-in: saves and renumbering never write
// the stand-in over it, and the teams that move into its old place are written.
TEST_F(AlignmentTest, AStandInOfADamagedFileIsNeverWrittenAndDoesNotBlockOthers) {
    // The file is cut before the cache is emptied and filled again, so that the reload meets the
    // short file. GALES has code 1, which is the index its mark is looked up by.
    std::filesystem::resize_file(universe_dir() / "GALES.t35", 100);
    free_all_teams();
    load_all_teams();
    ASSERT_EQ(team_cache_unread[1], 1);

    remove_team("HERONS");
    rebuild_league_tables();
    // The size is the proof: writing a record would have made the file longer than 100 bytes. The
    // league table still moves GALES up to index 0, though its file is left alone.
    EXPECT_EQ(std::filesystem::file_size(universe_dir() / "GALES.t35"), 100u);
    EXPECT_EQ(disk_team("FOXES")->team_code, 1); // into the stand-in's old index
    EXPECT_EQ(field_text(first_league->team_stems[0]), "GALES");

    // The removal changed the teams, so the list has to be made again before the columns are
    // loaded.
    list_alignment_teams();
    EXPECT_TRUE(load_alignment_from_leagues().empty());
    const std::vector<std::string> dropped = apply_alignment();
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0], "GALES");
    EXPECT_EQ(std::filesystem::file_size(universe_dir() / "GALES.t35"), 100u);
    // With GALES dropped the others close up once more, and FOXES goes from 1 to 0.
    EXPECT_EQ(disk_team("FOXES")->team_code, 0);
}

} // namespace
} // namespace vellamore
