/*
 * Checks how a new team gets a file name and an entry in the current universe's team pool, and how
 * it is then tagged and written. The pool and the .t35 files in teams35/U can disagree, and the
 * tests set up such mismatches. The name search avoids numbers found in either place, whereas a
 * pool entry counts as taken only while its file exists.
 */
#include "editor/teamfile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "model/fixed_text.h"
#include "model/universe.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// A universe "U" in a fresh temporary directory, which is the current directory meanwhile.
class TeamFileTest : public testing::Test {
  protected:
    void SetUp() override {
        old_directory_ = fs::current_path();
        char pattern[] = "/tmp/vellamore-teamfile-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::current_path(root_);
        fs::create_directories("teams35/U");
        universe_ = std::make_unique<UniverseRecord>();
        set_field_text(universe_->directory, "U");
        set_field_text(universe_->abbreviation, "UNI");
        // Only a raw pointer is handed over, so universe_ must outlive its use; TearDown resets it
        // before the fixture is destroyed.
        set_current_universe(universe_.get());
    }
    void TearDown() override {
        set_current_universe(nullptr);
        fs::current_path(old_directory_);
        fs::remove_all(root_);
    }
    static void make_team_file(const std::string& stem) {
        std::ofstream("teams35/U/" + stem + ".t35") << "team";
    }

    fs::path old_directory_;
    fs::path root_;
    std::unique_ptr<UniverseRecord> universe_;
};

TEST_F(TeamFileTest, TheNameIsTheLowestNumberNeitherInThePoolNorOnDisk) {
    EXPECT_EQ(make_team_file_name(), "0");
    set_field_text(universe_->team_pool[5], "0");   // an entry without a file still takes it
    make_team_file("1");                            // a file without an entry too
    set_field_text(universe_->team_pool[9], "2");
    // The pool blocks 0 and 2 and the disk blocks 1, so 3 is the first number free in both.
    EXPECT_EQ(make_team_file_name(), "3");
}

TEST_F(TeamFileTest, ThePoolIsFullOnlyWhenEveryEntryHasItsFile) {
    for (int i = 0; i < 64; ++i) {
        const std::string stem = "T" + std::to_string(i);
        set_field_text(universe_->team_pool[i], stem);
        make_team_file(stem);
    }
    EXPECT_EQ(team_pool_full(*universe_), 1);
    EXPECT_EQ(first_free_pool_entry(), TEAM_POOL_FULL);
    auto team = std::make_unique<TeamRecord>();
    EXPECT_EQ(store_new_team(*team), TEAM_POOL_FULL);
    // A refused store must leave the team without a file stem.
    EXPECT_EQ(team->file_stem[0], 0);

    fs::remove("teams35/U/T7.t35"); // an entry whose file is gone is free again
    EXPECT_EQ(team_pool_full(*universe_), 0);
    EXPECT_EQ(first_free_pool_entry(), 7);
}

TEST_F(TeamFileTest, AStoredTeamTakesStemTagAndPoolEntryAndIsWritten) {
    set_field_text(universe_->team_pool[0], "OLD");
    make_team_file("OLD");
    // Entry 0 has its file and is kept, so the new team goes into entry 1 and replaces the
    // unusable name.
    set_field_text(universe_->team_pool[1], "../x"); // no path: the entry counts as free
    auto team = std::make_unique<TeamRecord>();
    set_field_text(team->name, "NEW TEAM");
    ASSERT_EQ(store_new_team(*team), 1);
    // The stem is the lowest free number and not the entry's index, so entry 1 holds "0".
    EXPECT_EQ(field_text(team->file_stem), "0");
    EXPECT_EQ(field_text(team->tag), "UNI");
    EXPECT_EQ(field_text(universe_->team_pool[1]), "0");
    EXPECT_EQ(fs::file_size("teams35/U/0.t35"), sizeof(TeamRecord));
}

} // namespace
} // namespace vellamore
