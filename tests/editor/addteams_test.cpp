/*
 * Tests adding teams to a universe, removing them, and the backup that undoes both. Each test
 * works on the kit universe set up by the base fixture and usually uses that universe as its own
 * source. Rows for add_team_from_source come from the list that list_source_teams filled, so
 * listing comes first. Results are checked both in the global tables and in the files on disk,
 * since the two can differ.
 */
#include "editor/addteams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../season/kit_universe_fixture.h"
#include "editor/editsvc.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "platform/files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

class AddTeamsTest : public KitUniverseTest {
  protected:
    // The base fixture goes first because it builds the universe. The globals set afterwards
    // outlive a single test, so each test starts them from known values.
    void SetUp() override {
        KitUniverseTest::SetUp();
        teams_removed = 0;
        source_on_cd = 0;
        set_field_text(add_source_dir.data(), 9, KIT_UNIVERSE_DIRECTORY);
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early, possibly with the flag still set, so it is cleared
        // here as well.
        source_on_cd = 0;
        KitUniverseTest::TearDown();
    }
    // Maps each file name to its bytes. Comparing two such maps shows added, missing and changed
    // files alike, and the map's sorting makes the directory's own order irrelevant.
    static std::map<std::string, std::vector<char>> universe_files() {
        std::map<std::string, std::vector<char>> files;
        for (const auto& entry : fs::directory_iterator(universe_dir()))
            files[entry.path().filename().string()] = file_bytes(entry.path());
        return files;
    }
    // Finds a team by stem so that tests need not rely on the list's order. Gives -1 when the stem
    // is not listed.
    static int source_row_of(std::string_view stem) {
        for (int row = 0; row < source_team_count; ++row)
            if (field_text(source_team_stems[static_cast<std::size_t>(row)].data(), 9) == stem) return row;
        return -1;
    }
    static std::unique_ptr<TeamRecord> team_file(std::string_view stem) {
        auto team = std::make_unique<TeamRecord>();
        const std::string path = "teams35\\" + std::string(KIT_UNIVERSE_DIRECTORY) + "\\" + std::string(stem) + ".t35";
        if (!host::read_exact(path, team.get(), sizeof *team)) return nullptr;
        return team;
    }
    // Reads the universe afresh from disk, apart from current_universe. A failed read marks the
    // test as failed but does not stop it.
    static std::unique_ptr<UniverseRecord> disk_universe() {
        auto universe = std::make_unique<UniverseRecord>();
        const std::string dir(KIT_UNIVERSE_DIRECTORY);
        EXPECT_TRUE(host::read_exact("teams35\\" + dir + "\\" + dir + ".m35", universe.get(), sizeof *universe));
        return universe;
    }
};

// Ten slots make a division, and slots 2 and 13 start empty. In the first division T3 moves to
// slot 2 and so on up to T9 in slot 8, which leaves slot 9 free. The second division closes up
// from 13 in the same way, without pulling T20 in from the third.
TEST_F(AddTeamsTest, RemovingIndexTwoOfADivisionClosesUpThatDivisionOnly) {
    LeagueRecord league{};
    for (int i = 0; i < 30; ++i)
        if (i != 2 && i != 10 + 3) set_field_text(league.team_stems[i], "T" + std::to_string(i));
    set_field_text(league.team_names[4], "FOUR");
    compact_league_tables(league);
    for (int i = 2; i < 9; ++i) EXPECT_EQ(field_text(league.team_stems[i]), "T" + std::to_string(i + 1)) << i;
    EXPECT_TRUE(field_empty(league.team_stems[9]));   // the division's last stays free
    // The names have to move with their stems, so the name at 4 follows its team to 3.
    EXPECT_EQ(field_text(league.team_names[3]), "FOUR");
    EXPECT_EQ(field_text(league.team_stems[10]), "T10"); // the next division keeps its first
    EXPECT_EQ(field_text(league.team_stems[13]), "T14");
    EXPECT_TRUE(field_empty(league.team_stems[19]));
    EXPECT_EQ(field_text(league.team_stems[29]), "T29");
}

// The kit's 28 teams fill pool entries 0 to 27, so the addition lands in entry 28 and the count
// becomes 29. HERONS is taken as a stem already, and the copy gets the file stem "0" while keeping
// its team name.
TEST_F(AddTeamsTest, ATeamAddedFromTheUniverseItselfIsASecondCopyInNoLeague) {
    EXPECT_EQ(list_source_teams(KIT_UNIVERSE_DIRECTORY), 28);
    EXPECT_EQ(field_text(add_source_name.data(), 15), KIT_UNIVERSE_NAME);
    const int row = source_row_of("HERONS");
    ASSERT_GE(row, 0);
    EXPECT_EQ(add_team_from_source(row), ADD_TEAM_DONE);
    const auto copy = team_file("0");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(field_text(copy->name), "HERONS");
    EXPECT_EQ(field_text(copy->file_stem), "0");
    EXPECT_EQ(copy->team_code, NO_TEAM);
    EXPECT_EQ(field_text(disk_universe()->team_pool[28]), "0");
    EXPECT_EQ(list_universe_teams(), 29);
    EXPECT_EQ(teams_removed, 0);
    EXPECT_EQ(first_league->division_teams[0], 5); // the leagues are as they were
}

TEST_F(AddTeamsTest, ASourceFileRenamedAfterListingIsToldAndGivesItsPoolEntryBack) {
    list_source_teams(KIT_UNIVERSE_DIRECTORY);
    const int row = source_row_of("GALES");
    ASSERT_GE(row, 0);
    fs::rename(universe_dir() / "GALES.t35", universe_dir() / "GONE.t35");
    // Taken after the rename, so the comparison below covers only what the failed addition did.
    const auto before = universe_files();
    EXPECT_EQ(add_team_from_source(row), ADD_TEAM_UNREADABLE);
    EXPECT_TRUE(field_empty(current_universe->team_pool[28]));
    EXPECT_EQ(universe_files(), before);
}

TEST_F(AddTeamsTest, AFullPoolRefusesTheAddition) {
    list_source_teams(KIT_UNIVERSE_DIRECTORY);
    // Fills entries 28 to 63 in memory, which together with the kit's 28 teams leaves none of the
    // 64 free.
    for (int i = 28; i < 64; ++i) set_field_text(current_universe->team_pool[i], "X" + std::to_string(i));
    EXPECT_EQ(add_team_from_source(0), ADD_TEAM_POOL_FULL);
}

TEST_F(AddTeamsTest, ARemovalWhoseFileIsMissingStillEmptiesTheEntriesAndAsksForRenumbering) {
    fs::remove(universe_dir() / "FOXES.t35");
    // The lower-case spelling also shows that the stem is matched without regard to case.
    remove_team("foxes");
    EXPECT_EQ(teams_removed, 1);
    const auto universe = disk_universe();
    EXPECT_TRUE(field_empty(universe->team_pool[2]));
    // FOXES stood at this index, and the next team of the division has moved up.
    EXPECT_EQ(field_text(universe->leagues[0].team_stems[2]), "LANTERNS");
    // A pool team whose file cannot be read is listed by its stem, so it can be removed too.
    fs::resize_file(universe_dir() / "GALES.t35", 100);
    list_universe_teams();
    EXPECT_EQ(field_text(universe_team_names[1].data(), 15), "GALES");
    // 28 teams less the removed one: the team with the cut file still counts.
    EXPECT_EQ(universe_team_count, 27);
}

TEST_F(AddTeamsTest, RestoreBringsBackEveryFileOfTheMomentOfEntry) {
    ASSERT_TRUE(make_add_teams_backup());
    const auto at_entry = universe_files();
    list_source_teams(KIT_UNIVERSE_DIRECTORY);
    ASSERT_EQ(add_team_from_source(source_row_of("OTTERS")), ADD_TEAM_DONE);
    remove_team("COMETS");
    // Makes sure the addition and the removal really changed the files. Otherwise the comparison
    // after the restore would prove nothing.
    ASSERT_NE(universe_files(), at_entry);
    ASSERT_TRUE(restore_add_teams_backup());
    EXPECT_EQ(universe_files(), at_entry);
    // The cache has to be brought back along with the files: the removed COMETS are in slot 10
    // again.
    ASSERT_NE(cached_team(10), nullptr);
    EXPECT_EQ(field_text(cached_team(10)->name), "COMETS");
    EXPECT_EQ(teams_removed, 1); // kept: leaving still renumbers
    erase_add_teams_backup();
    EXPECT_FALSE(fs::exists(work() / "teams35" / ADD_TEAMS_BACKUP));
}

TEST_F(AddTeamsTest, TheBackupIsEmptiedFirst) {
    fs::create_directories(work() / "teams35" / ADD_TEAMS_BACKUP);
    // A file left from an earlier backup would otherwise come back with the restore as a team file
    // the universe never had.
    std::ofstream(work() / "teams35" / ADD_TEAMS_BACKUP / "stale.t35") << "old";
    ASSERT_TRUE(make_add_teams_backup());
    EXPECT_FALSE(fs::exists(work() / "teams35" / ADD_TEAMS_BACKUP / "stale.t35"));
    ASSERT_TRUE(restore_add_teams_backup());
    EXPECT_FALSE(fs::exists(universe_dir() / "stale.t35"));
}

TEST_F(AddTeamsTest, TheReadOnlyTreeServesAsSource) {
    // The flag stays set for both the listing and the addition, since both have to look in the
    // read-only tree. The copy still lands in the working universe, where team_file reads it.
    source_on_cd = 1;
    EXPECT_EQ(list_source_teams(KIT_UNIVERSE_DIRECTORY), 28);
    ASSERT_EQ(add_team_from_source(source_row_of("THUNDER")), ADD_TEAM_DONE);
    source_on_cd = 0;
    const auto copy = team_file("0");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(field_text(copy->name), "THUNDER");
}

} // namespace
} // namespace vellamore
