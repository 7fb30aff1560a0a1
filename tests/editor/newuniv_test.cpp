/*
 * Checks how a new universe gets its numbered directory under teams35 and is then filled from a
 * source universe. The fixture makes a temporary directory current, so relative paths reach the
 * hard disk tree at teams35 and the CD tree at data/vell35/teams35. The copying tests call
 * create_universe_directory before write_new_universe, because the copy lands in the directory
 * whose number the first call left in the record. Results are checked in the record and on disk.
 */
#include "editor/newuniv.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/datapath.h"
#include "model/fixed_text.h"
#include "model/universe.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Runs in a fresh temporary directory, which is the current directory meanwhile; "data\" is
// the data prefix.
class NewUniverseTest : public testing::Test {
  protected:
    void SetUp() override {
        // Saved before anything can fail, since TearDown runs even after a fatal failure in SetUp.
        old_directory_ = fs::current_path();
        // mkdtemp overwrites the X's in place, so this must be a writable array and not a pointer
        // to a literal.
        char pattern[] = "/tmp/vellamore-newuniv-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::current_path(root_);
        fs::create_directories("teams35");
        fs::create_directories("data/vell35/teams35");
        set_data_path((root_ / "data").string() + "/");
    }
    void TearDown() override {
        set_data_path("");
        // Leaves the temporary directory before it is deleted; root_ is absolute, so the removal
        // works from anywhere.
        fs::current_path(old_directory_);
        fs::remove_all(root_);
    }

    // A source universe "SRC" below the given tree, its majors file cut to `size` bytes.
    static void make_source(const fs::path& below, std::size_t size) {
        const fs::path dir = below / "teams35" / "SRC";
        fs::create_directories(dir);
        // The record's raw bytes become the file, so `size` must not exceed
        // sizeof(UniverseRecord), or the write would read past the allocation.
        auto record = std::make_unique<UniverseRecord>();
        set_field_text(record->directory, "SRC");
        set_field_text(record->display_name, "OLD NAME");
        // The pool entry names the team file written below, so a copy can be seen to bring its
        // teams along.
        set_field_text(record->team_pool[0], "ONE");
        record->leagues_in_use = 2;
        std::ofstream(dir / "SRC.m35", std::ios::binary)
            .write(reinterpret_cast<const char*>(record.get()), static_cast<std::streamsize>(size));
        std::ofstream(dir / "ONE.t35") << "team";
    }

    fs::path old_directory_;
    fs::path root_;
};

TEST_F(NewUniverseTest, TheDirectoryTakesTheLowestFreeNumber) {
    struct Case {
        const char* what;
        // A trailing "f" marks a plain file: "1f" makes a file named 1, which blocks that number
        // just as a directory does.
        std::vector<std::string> taken;
        int expected;
    };
    const Case cases[] = {
        {"none taken", {}, 0},
        {"a gap", {"0", "2"}, 1},
        {"a plain file takes its number", {"0", "1f"}, 2},
        {"0 to 3", {"0", "1", "2", "3"}, 4},
    };
    for (const Case& c : cases) {
        fs::remove_all("teams35");
        fs::create_directories("teams35");
        for (const std::string& name : c.taken) {
            if (name.back() == 'f')
                std::ofstream("teams35/" + name.substr(0, name.size() - 1));
            else
                fs::create_directories("teams35/" + name);
        }
        auto universe = std::make_unique<UniverseRecord>();
        EXPECT_EQ(create_universe_directory(*universe), c.expected) << c.what;
        EXPECT_EQ(field_text(universe->directory), std::to_string(c.expected)) << c.what;
        EXPECT_TRUE(fs::is_directory("teams35/" + std::to_string(c.expected))) << c.what;
    }
}

TEST_F(NewUniverseTest, WithEveryNumberTakenNothingIsMade) {
    for (int n = 0; n < NO_FREE_UNIVERSE_NUMBER; ++n)
        fs::create_directories("teams35/" + std::to_string(n));
    auto universe = std::make_unique<UniverseRecord>();
    // With all lower numbers taken, the constant itself comes back as the failure result and the
    // record's directory field stays empty.
    EXPECT_EQ(create_universe_directory(*universe), NO_FREE_UNIVERSE_NUMBER);
    EXPECT_TRUE(field_empty(universe->directory));
    EXPECT_FALSE(fs::exists("teams35/255"));
}

TEST_F(NewUniverseTest, ACopyTakesTheSourceWithTheNewNamesFromEitherTree) {
    for (int location : {NEW_UNIVERSE_FROM_HARD_DISK, NEW_UNIVERSE_FROM_CD}) {
        // Both trees are emptied on each pass, so the source exists only in the tree under test
        // and a search in the wrong one fails.
        fs::remove_all("teams35");
        fs::remove_all("data/vell35/teams35");
        fs::create_directories("teams35");
        make_source(location == NEW_UNIVERSE_FROM_CD ? "data/vell35" : ".", sizeof(UniverseRecord));
        auto universe = std::make_unique<UniverseRecord>();
        set_field_text(universe->display_name, "NEW NAME");
        // Name, league name and year are set only in the new record, while the pool and
        // leagues_in_use are set only in the source. The checks below can therefore tell which
        // side each value came from.
        set_field_text(universe->leagues[1].name, "SECOND");
        universe->source_year = 1990;
        // The only other directory that can be here is SRC, which is no number, so 0 is free.
        ASSERT_EQ(create_universe_directory(*universe), 0);
        ASSERT_EQ(write_new_universe(*universe, "SRC", location), NewUniverseResult::written);
        std::ifstream in("teams35/0/0.m35", std::ios::binary);
        auto copy = std::make_unique<UniverseRecord>();
        in.read(reinterpret_cast<char*>(copy.get()), sizeof(UniverseRecord));
        ASSERT_EQ(in.gcount(), static_cast<std::streamsize>(sizeof(UniverseRecord)));
        EXPECT_EQ(field_text(copy->directory), "0");
        EXPECT_EQ(field_text(copy->display_name), "NEW NAME");
        EXPECT_EQ(field_text(copy->leagues[1].name), "SECOND");
        EXPECT_EQ(copy->source_year, 1990);
        EXPECT_EQ(field_text(copy->team_pool[0]), "ONE");
        EXPECT_EQ(copy->leagues_in_use, 2);
        EXPECT_TRUE(fs::exists("teams35/0/ONE.t35"));
        // The majors file is renamed after the new directory, so no copy may remain under the
        // source's name.
        EXPECT_FALSE(fs::exists("teams35/0/SRC.m35"));
    }
}

TEST_F(NewUniverseTest, ASourceMajorsFileCutShortMakesNothing) {
    for (int location : {NEW_UNIVERSE_FROM_HARD_DISK, NEW_UNIVERSE_FROM_CD}) {
        fs::remove_all("teams35");
        fs::remove_all("data/vell35/teams35");
        fs::create_directories("teams35");
        make_source(location == NEW_UNIVERSE_FROM_CD ? "data/vell35" : ".", 1000);
        auto universe = std::make_unique<UniverseRecord>();
        set_field_text(universe->display_name, "NEW NAME");
        ASSERT_EQ(create_universe_directory(*universe), 0);
        EXPECT_EQ(write_new_universe(*universe, "SRC", location),
                  NewUniverseResult::source_unreadable);
        // The directory made two steps earlier must be gone again, so a failed copy doesn't use up
        // number 0.
        EXPECT_FALSE(fs::exists("teams35/0"));
    }
}

} // namespace
} // namespace vellamore
