// The minor-league file: created empty, refilled once a year from the cached teams.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/genplay.h"
#include "model/minors.h"
#include "model/names.h"
#include "model/stload.h"
#include "model/universe.h"
#include "model/datapath.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Runs the yearly refill of the minor-league file on real files in a temporary directory. The
// usual path is to put teams into cache slots, create the blank file, call update_minors and read
// the file back as entries; the tests of a second year also edit entries on disk and call it
// again. The current universe, team cache, data path, random seed and working directory are shared
// by the whole process, so the fixture sets them before each test and clears or restores all but
// the seed afterwards.
constexpr const char* UNIVERSE = "MINTEST";
constexpr std::uint16_t SEASON = 1996;

// Scouting category indexes (SP, RP, CL, LF, CF, RF, C, 1B, 2B, 3B, SS).
constexpr int SCOUT_RP = 1;
// Category indexes are not position codes: the tests expect category 6 to give position 1,
// category 1 to give 17 and category 10 to give 5.
constexpr int SCOUT_C = 6;

class MinorsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kept before anything can fail, because TearDown runs and returns here even when an
        // assertion stops SetUp.
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "vellamore-minors-XXXXXX").string();
        // mkdtemp replaces the X's in place, so root_ can be taken from the pattern only after
        // this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "teams35" / UNIVERSE);
        // The code under test is never handed root_; it finds teams35 and debug.txt through the
        // working directory.
        fs::current_path(root_);
        ASSERT_TRUE(write_name_lists((root_ / "data").string(), 3));
        set_data_path((root_ / "data").string());
        universe_ = std::make_unique<UniverseRecord>();
        std::memset(universe_.get(), 0, sizeof(UniverseRecord));
        set_field_text(universe_->directory, UNIVERSE);
        universe_->season_year = SEASON;
        set_current_universe(universe_.get());
        // Seeded before the name files are opened, because opening draws one of the five last-name
        // lists. In the other order that choice would depend on what ran earlier.
        set_random_seed(11);
        open_name_files();
    }

    void TearDown() override {
        close_name_files();
        free_all_teams();
        set_current_universe(nullptr);
        set_data_path("");
        // Leave the directory before it is removed; the next SetUp asks for the working directory,
        // which must still exist.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    // A team in a cache slot whose scouting goes all to one category (or spread when -1).
    TeamRecord& cache_team(int slot, int only_category) {
        // The cache owns the team. The reference holds until the slot is filled again or TearDown
        // frees all teams.
        team_cache[slot] = std::make_unique<TeamRecord>();
        TeamRecord& team = *team_cache[slot];
        std::memset(&team, 0, sizeof(TeamRecord));
        // With 100 percent on one category each draw has to land there, which lets a test predict
        // the position.
        for (int i = 0; i < SCOUTING_POSITIONS; ++i)
            team.gm.scouting_emphasis[i] = only_category < 0 ? 9 : (i == only_category ? 100 : 0);
        return team;
    }

    fs::path minors_path() const { return root_ / "teams35" / UNIVERSE / "minors.pla"; }

    std::vector<MinorsEntry> read_entries() const {
        // The entries start out blank, so a missing or short file leaves blank entries here and
        // shows up in the checks of the caller.
        std::vector<MinorsEntry> entries(MINORS_TEAM_BLOCKS * MINORS_PROSPECTS);
        std::ifstream in(minors_path(), std::ios::binary);
        in.read(reinterpret_cast<char*>(entries.data()), MINORS_FILE_SIZE);
        return entries;
    }
    void write_entries(const std::vector<MinorsEntry>& entries) const {
        // The whole file is replaced, so callers pass the full set they got from read_entries,
        // with their changes made in it.
        std::ofstream out(minors_path(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(entries.data()), MINORS_FILE_SIZE);
    }
    static MinorsEntry& entry(std::vector<MinorsEntry>& entries, int slot, int i) {
        // Blocks follow each other by slot, 25 entries each: slot 4, prospect 7 is entry 107.
        return entries[static_cast<std::size_t>(slot) * MINORS_PROSPECTS + i];
    }
    std::string debug_text() const {
        // If no log has been written the text is empty, and a search in it simply finds nothing.
        std::ifstream in(root_ / "debug.txt");
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path previous_, root_;
    std::unique_ptr<UniverseRecord> universe_;
};

TEST_F(MinorsTest, CreatedFileIsAllZeroBytes) {
    // Old content shows that creating the file replaces it; text left over would break the
    // all-zero check.
    std::ofstream(minors_path()) << "an older file";
    create_blank_minors_file();
    std::ifstream in(minors_path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 1269000u);
    EXPECT_EQ(bytes.find_first_not_of('\0'), std::string::npos);
    // Slot 59, prospect 24 is the last entry: 60 blocks of 25 entries of 846 bytes make 1,269,000,
    // and it starts 846 before the end.
    EXPECT_EQ(minors_entry_offset(59, 24), 1269000u - 846u);
}

TEST_F(MinorsTest, RefillGivesEveryCachedTeamTwentyFiveProspects) {
    // Two slots far apart, so a block written at the wrong offset turns up in a slot that must
    // stay zero.
    cache_team(0, -1);
    cache_team(31, -1);
    create_blank_minors_file();
    update_minors();
    EXPECT_EQ(current_universe->minors_updated, 1);
    std::vector<MinorsEntry> entries = read_entries();
    for (int slot = 0; slot < MINORS_TEAM_BLOCKS; ++slot)
        for (int i = 0; i < MINORS_PROSPECTS; ++i) {
            const MinorsEntry& e = entry(entries, slot, i);
            if (slot == 0 || slot == 31) {
                ASSERT_TRUE(player_present(e.line)) << slot << "/" << i;
                // The season line and the profile are separate records of one person, so their
                // names have to match.
                EXPECT_EQ(field_text(e.line.last_name), field_text(e.profile.last_name));
                EXPECT_EQ(e.line.team_code, MINORS_AVAILABLE);
                EXPECT_EQ(e.profile.team_code, MINORS_AVAILABLE);
                EXPECT_EQ(e.line.record_year, SEASON - 1);
            } else {
                // A slot without a cached team keeps its block as it was.
                const auto* bytes = reinterpret_cast<const unsigned char*>(&e);
                ASSERT_TRUE(
                    std::all_of(bytes, bytes + sizeof(e), [](unsigned char b) { return b == 0; }))
                    << slot << "/" << i;
            }
        }
}

TEST_F(MinorsTest, KeptProspectComesBackAYearOlderAndAvailable) {
    cache_team(4, -1);
    create_blank_minors_file();
    update_minors();
    std::vector<MinorsEntry> entries = read_entries();
    MinorsEntry before = entry(entries, 4, 7);
    // Only the code in the line is changed, the profile still says available. The line alone must
    // decide that he stays.
    entry(entries, 4, 7).line.team_code = MINORS_KEPT;
    write_entries(entries);

    // Neither season_year nor minors_updated is touched between the calls. The refill runs again
    // all the same, and each run adds one year of age while the birth year stays.
    update_minors();
    std::vector<MinorsEntry> after = read_entries();
    const MinorsEntry& kept = entry(after, 4, 7);
    EXPECT_EQ(field_text(kept.line.last_name), field_text(before.line.last_name));
    EXPECT_EQ(field_text(kept.profile.first_name), field_text(before.profile.first_name));
    EXPECT_EQ(kept.line.age, before.line.age + 1);
    EXPECT_EQ(kept.profile.age, before.profile.age + 1);
    EXPECT_EQ(kept.line.birth_year, before.line.birth_year);
    EXPECT_EQ(kept.line.team_code, MINORS_AVAILABLE);
    EXPECT_EQ(kept.profile.team_code, MINORS_AVAILABLE);
    // A new season line was drawn for him.
    EXPECT_NE(std::memcmp(&kept.line.at_bats, &before.line.at_bats, 28), 0);
}

// A prospect another team called up is replaced, and nothing of him survives in the fields
// the generator leaves alone.
TEST_F(MinorsTest, CalledUpProspectIsReplacedByANewOne) {
    cache_team(2, -1);
    create_blank_minors_file();
    update_minors();
    std::vector<MinorsEntry> entries = read_entries();
    MinorsEntry& called = entry(entries, 2, 0);
    // A copy, because the entry itself is changed through the reference just below.
    MinorsEntry before = called;
    called.line.team_code = 0x21; // called up by the second league's team 1
    // These fields are zero after the first refill. Without planted values the test could not tell
    // a cleared entry from one that was merely written over in part.
    std::memset(called.line.reserved_407, 0xab, sizeof(called.line.reserved_407));
    std::memset(called.profile.reserved_407, 0xab, sizeof(called.profile.reserved_407));
    called.line.other_sacrifices = 77;
    called.profile.passed_balls = 55;
    write_entries(entries);

    update_minors();
    std::vector<MinorsEntry> after = read_entries();
    const MinorsEntry& fresh = entry(after, 2, 0);
    ASSERT_TRUE(player_present(fresh.line));
    EXPECT_NE(std::memcmp(&fresh.profile, &before.profile, sizeof(PlayerRecord)), 0);
    EXPECT_EQ(fresh.line.team_code, MINORS_AVAILABLE);
    for (std::uint8_t b : fresh.line.reserved_407)
        EXPECT_EQ(b, 0);
    for (std::uint8_t b : fresh.profile.reserved_407)
        EXPECT_EQ(b, 0);
    EXPECT_EQ(fresh.line.other_sacrifices, 0);
    EXPECT_EQ(fresh.profile.passed_balls, 0);
}

TEST_F(MinorsTest, EmphasisOnOnePositionGivesOnlyThatPosition) {
    cache_team(0, SCOUT_C);
    create_blank_minors_file();
    update_minors();
    std::vector<MinorsEntry> entries = read_entries();
    for (int i = 0; i < MINORS_PROSPECTS; ++i) {
        EXPECT_EQ(entry(entries, 0, i).profile.position, 1) << i;
        EXPECT_EQ(entry(entries, 0, i).line.position, 1) << i;
    }
}

// The first category whose running sum is above the draw: a draw of 0 passes over a first
// category of 0 percent.
TEST_F(MinorsTest, ScoutingSkipsCategoriesOfNoEmphasisEvenForADrawOfZero) {
    TeamRecord& relief = cache_team(0, SCOUT_RP);
    // Looks for a seed whose first draw below 100 is 0, then seeds again so that
    // choose_scouting_position receives that draw. The running sums are 0 and 100: 0 is not above
    // the draw, so the first category is passed over and the second is taken. This needs the
    // function to draw before any other use of the generator.
    std::uint32_t seed = 0;
    for (;; ++seed) {
        set_random_seed(seed);
        if (random_below(100) == 0) break;
    }
    set_random_seed(seed);
    EXPECT_EQ(choose_scouting_position(relief), 17);
    for (int draw = 0; draw < 200; ++draw)
        ASSERT_EQ(choose_scouting_position(relief), 17);

    TeamRecord& shortstop = cache_team(1, 10);
    for (int draw = 0; draw < 200; ++draw)
        ASSERT_EQ(choose_scouting_position(shortstop), 5);
    EXPECT_EQ(shortstop.gm.scouting_emphasis[10], 100); // the team's own record is untouched
}

TEST_F(MinorsTest, MissingOrShortFileIsLoggedAndLeftAlone) {
    cache_team(0, -1);
    // No blank file was created, and the refill must not make one itself.
    update_minors();
    EXPECT_FALSE(fs::exists(minors_path()));
    EXPECT_NE(debug_text().find("cant update minors"), std::string::npos);

    // Three whole entries, 2538 bytes, are still far short of a full file. The unchanged size
    // shows that the refill did not extend it.
    std::ofstream(minors_path(), std::ios::binary) << std::string(846 * 3, '\0');
    update_minors();
    EXPECT_EQ(fs::file_size(minors_path()), 846u * 3);
}

TEST_F(MinorsTest, WithoutAUniverseNothingIsCreated) {
    set_current_universe(nullptr);
    create_blank_minors_file();
    EXPECT_NE(debug_text().find("cant create blank"), std::string::npos);
    // minors_path is built from the constant, so it still names the place where the file would
    // have gone.
    EXPECT_FALSE(fs::exists(minors_path()));
}

} // namespace
} // namespace vellamore
