// Telling a general-manager copy of a universe by its directory name, and starting the
// general-manager mode on the data kit's universe: the copy to the first free "gm_<k>", its
// own record book, the minor-league file, and a second start refused.
#include "shell/menus.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "datakit.h"
#include "generic/msgbox.h"
#include "model/fixed_text.h"
#include "model/minors.h"
#include "model/stload.h"
#include "model/utility.h"
#include "season/seasonui.h"

namespace {

using namespace vellamore;

TEST(IsGmUniverse, DirectoryNameBeginsWithGmInAnyCase) {
    struct Case {
        const char* name;
        int gm;
        const char* stored; // the name after the call: upper-cased in place
    };
    const Case cases[] = {
        {"gm_3", 1, "GM_3"}, {"Gm_12", 1, "GM_12"},         {"GM_0", 1, "GM_0"},
        {"gm3", 0, "GM3"},   {"big_gm_", 0, "BIG_GM_"},     {"12", 0, "12"},
        {"", 0, ""},         {"gm_123456", 1, "GM_123456"}, // all nine bytes used, no terminator
    };
    auto universe = std::make_unique<UniverseRecord>();
    for (const Case& c : cases) {
        std::memset(universe->directory, 0, sizeof(universe->directory));
        std::memcpy(universe->directory, c.name, std::strlen(c.name));
        universe->display_name[0] = 'x';
        EXPECT_EQ(is_gm_universe(*universe), c.gm) << c.name;
        EXPECT_EQ(std::string(field_text(universe->directory)), c.stored);
        EXPECT_EQ(universe->display_name[0], 'x') << "nothing beyond the name is touched";
    }
}

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The kit's working tree with its universe and teams loaded, as the program has them at the
// main menu; the directory is restored and everything released afterwards.
class GmStart : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vellamore-gmstart-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::ostringstream err;
        ASSERT_TRUE(make_installation({(root_ / "work").string(), (root_ / "data").string(), 7},
                                      err))
            << err.str();
        saved_ = fs::current_path();
        fs::current_path(root_ / "work");
        reset_season_ui();
        load_system_record();
        load_universe();
        load_all_teams();
    }
    void TearDown() override {
        free_all_teams();
        set_current_universe(nullptr);
        reset_season_ui();
        if (!saved_.empty()) fs::current_path(saved_);
        fs::remove_all(root_);
    }
    static fs::path teams() { return fs::path("teams35"); }

    fs::path root_;
    fs::path saved_;
};

TEST_F(GmStart, CopiesTheUniverseToTheFirstFreeGmNameAndStartsTheMode) {
    const std::string old_name(field_text(current_universe->directory));
    const std::string old_display(field_text(current_universe->display_name));
    const std::uint16_t year = current_universe->season_year;
    fs::create_directory(teams() / "gm_0"); // taken: the copy goes to gm_1

    ASSERT_EQ(start_gm_challenge(), MENU_GM_SET_UP);
    const UniverseRecord& u = *current_universe;
    EXPECT_TRUE(same_name_ignoring_case(field_text(u.directory), "gm_1"));
    EXPECT_TRUE(same_name_ignoring_case(field_text(system_record->universe_directory), "gm_1"));
    EXPECT_EQ(std::string(field_text(u.display_name)), ("gm " + old_display).substr(0, 14));
    EXPECT_EQ(u.gm_mode, 1);
    EXPECT_EQ(u.minors_updated, 0);
    EXPECT_EQ(u.games_per_team, 0);
    EXPECT_EQ(u.gm_start_year, year);

    const fs::path copy = teams() / "gm_1";
    EXPECT_TRUE(fs::exists(copy / "gm_1.m35"));
    EXPECT_FALSE(fs::exists(copy / (old_name + ".m35")));
    EXPECT_EQ(read_bytes(copy / "records.use"), read_bytes("records.set"));
    EXPECT_EQ(read_bytes(copy / "records.use").size(), RECORDS_TEMPLATE_SIZE);
    EXPECT_EQ(fs::file_size(copy / "minors.pla"), MINORS_FILE_SIZE);
    EXPECT_EQ(fs::file_size(copy / "hallof.fam"), 0u);
    // Every team file went along; the original universe stays as it was.
    int team_files = 0;
    for (const auto& entry : fs::directory_iterator(teams() / old_name))
        if (entry.path().extension() == ".t35") {
            ++team_files;
            EXPECT_TRUE(fs::exists(copy / entry.path().filename())) << entry.path();
        }
    EXPECT_GT(team_files, 0);
    EXPECT_TRUE(fs::exists(teams() / old_name / (old_name + ".m35")));
    EXPECT_FALSE(fs::exists(teams() / old_name / "records.use"));
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
        if (const TeamRecord* team = cached_team(slot)) {
            EXPECT_EQ(team->gm.seasons_completed, 0);
            EXPECT_EQ(team->gm.best_wins, 255);
            EXPECT_EQ(team->gm.wins, 0);
        }

    // A second start while the mode is on changes nothing.
    const int shown = last_message.count;
    EXPECT_EQ(start_gm_challenge(), MENU_TITLE_SCREEN);
    EXPECT_GT(last_message.count, shown);
    EXPECT_EQ(last_message.lines[1], "YOU ARE ALREADY IN THE DU RADAREVUD");
    EXPECT_FALSE(fs::exists(teams() / "gm_2"));
}

TEST_F(GmStart, RestartOnAGmCopyReusesItWithoutCopying) {
    ASSERT_EQ(start_gm_challenge(), MENU_GM_SET_UP);
    current_universe->gm_mode = 0; // "Exit DU Radarevud"
    EXPECT_EQ(start_gm_challenge(), MENU_GM_SET_UP);
    EXPECT_TRUE(same_name_ignoring_case(field_text(current_universe->directory), "gm_0"));
    EXPECT_EQ(current_universe->gm_mode, 1);
    EXPECT_FALSE(fs::exists(teams() / "gm_1"));
}

TEST_F(GmStart, MissingTemplateWritesNoRecordBookAndIsLogged) {
    fs::remove("records.set");
    EXPECT_EQ(copy_records_template(*current_universe), 0);
    const std::string dir(field_text(current_universe->directory));
    EXPECT_FALSE(fs::exists(teams() / dir / "records.use"));
    EXPECT_NE(read_bytes("debug.txt").find("cant read records"), std::string::npos);
}

TEST_F(GmStart, FirstFreeNameSkipsTakenOnesInAnyCase) {
    EXPECT_EQ(first_free_gm_directory(), "gm_0");
    fs::create_directory(teams() / "GM_0");
    fs::create_directory(teams() / "gm_1");
    EXPECT_EQ(first_free_gm_directory(), "gm_2");
}

} // namespace
