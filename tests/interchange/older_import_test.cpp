// Importing older team and universe files into the working tree: stand-in files written byte by
// byte (kitolder.h) in a fresh temporary directory that is the current directory meanwhile.
#include "interchange/oldimport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "interchange/oldformats.h"
#include "kitolder.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "older_fixture.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using testing::m30_universe;
using testing::maj_universe;
using testing::t30_team;
using testing::v20_team;

// 2 to the power of 40 bytes, so that the real disk plays no part in the results. The one is 64
// bits wide before the shift, because shifting an int that far is undefined.
constexpr std::uint64_t PLENTY = std::uint64_t{1} << 40;

// The imports use relative paths, a current universe and a free space figure that are global to
// the process. The fixture sets these up for each test and undoes them afterwards, so tests in the
// same process do not affect one another.
class OlderImportTest : public ::testing::Test {
  protected:
    // The old directory is saved before the move, as TearDown needs it to get back. The temporary
    // directory is checked before anything is created, so a failure there cannot put test files
    // into the directory the tests were started from.
    void SetUp() override {
        old_directory_ = fs::current_path();
        root_ = testing::make_temp_dir("vellamore-older-import");
        ASSERT_FALSE(root_.empty());
        fs::current_path(root_);
        fs::create_directories("teams35/U");
        fs::create_directories("old");
        universe_ = std::make_unique<UniverseRecord>();
        set_field_text(universe_->directory, "U");
        // Only a plain pointer is handed over. The fixture keeps ownership, so TearDown has to
        // clear the pointer before universe_ is destroyed.
        set_current_universe(universe_.get());
        set_free_disk_space_override(PLENTY);
    }
    // The process leaves the temporary directory before it is removed, so that it is not left
    // standing in a directory that no longer exists.
    void TearDown() override {
        set_free_disk_space_override(std::nullopt);
        set_current_universe(nullptr);
        fs::current_path(old_directory_);
        fs::remove_all(root_);
    }

    // Pool entries 0..count-1 in use, each with its team file.
    void fill_pool(int count) {
        // Entry i is named by its own number, so after fill_pool(28) the next free entry and the
        // next free number are both 28. The files hold just the word "team": they only take up the
        // names and could not be read as team records.
        for (int i = 0; i < count; ++i) {
            set_field_text(universe_->team_pool[i], std::to_string(i));
            std::ofstream("teams35/U/" + std::to_string(i) + ".t35") << "team";
        }
    }

    // A record read whole from a file, or null when the file has another size.
    template <typename Record> static std::unique_ptr<Record> record_file(const fs::path& path) {
        const std::string bytes = testing::read_bytes(path);
        // The size is checked before the copy, so memcpy cannot read past the bytes. The null lets
        // a test stop with an assertion instead of comparing fields of a half-filled record.
        if (bytes.size() != sizeof(Record)) return nullptr;
        auto record = std::make_unique<Record>();
        std::memcpy(record.get(), bytes.data(), sizeof(Record));
        return record;
    }
    static std::unique_ptr<TeamRecord> team_file(const fs::path& path) {
        return record_file<TeamRecord>(path);
    }
    static std::unique_ptr<UniverseRecord> universe_file(const fs::path& path) {
        return record_file<UniverseRecord>(path);
    }
    // Counts what lies directly in the directory; a subdirectory counts as one entry. The tests
    // use it to show that a refused import left nothing new behind.
    static std::size_t entries(const fs::path& directory) {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(directory)) ++n;
        return n;
    }

    fs::path old_directory_;
    fs::path root_;
    std::unique_ptr<UniverseRecord> universe_;
};

TEST_F(OlderImportTest, AV20TeamTakesTheFirstFreeEntryAndItsNumber) {
    fill_pool(28);
    ASSERT_TRUE(write_older_file(v20_team("IMPORTED"), "old/CLUB.V20"));
    // The old text must be gone after a successful import, so a caller can use the same string for
    // one import after another.
    std::string message = "stale";
    ASSERT_TRUE(import_v20_team("old/CLUB.V20", message)) << message;
    EXPECT_EQ(message, "");
    EXPECT_EQ(field_text(universe_->team_pool[28]), "28");
    auto team = team_file("teams35/U/28.t35");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(field_text(team->name), "IMPORTED");
    // The team's stem follows its new file name, 28, and not the source's CLUB.
    EXPECT_EQ(field_text(team->file_stem), "28");
    EXPECT_EQ(team->team_code, NO_TEAM);
    // The file has 25 players, so slot 3 is in use and slot 30 is not. Both are looked at in the
    // four blocks the conversion fills; block 3 is expected to be empty even at slot 3.
    for (int block : {0, 1, 2, 4}) {
        EXPECT_EQ(team->players[block][3].record_year, 1994) << block;
        EXPECT_EQ(team->players[block][30].record_year, 0) << block; // an empty slot stays empty
    }
    EXPECT_EQ(team->players[3][3].record_year, 0);

    // The entry's own number already taken by a stray file: the first free number instead.
    std::ofstream("teams35/U/29.t35") << "stray";
    // Entries 0 to 28 are taken now, so the team gets entry 29, but 29.t35 exists and it is
    // written as 30.t35. Entry and number may therefore differ, and the entry's text is what leads
    // to the file.
    ASSERT_TRUE(import_v20_team_alt("old/CLUB.V20", message)) << message;
    EXPECT_EQ(field_text(universe_->team_pool[29]), "30");
    EXPECT_TRUE(fs::exists("teams35/U/30.t35"));
}

TEST_F(OlderImportTest, TeamImportsThatCannotGoAheadSayWhyAndWriteNothing) {
    ASSERT_TRUE(write_older_file(v20_team("X"), "old/GOOD.V20"));
    OlderFile short_file = v20_team("X");
    // One byte less than the full size is enough to be refused.
    short_file.bytes.pop_back();
    ASSERT_TRUE(write_older_file(short_file, "old/SHORT.V20"));
    OlderFile no_position = v20_team("X");
    no_position.bytes[v20_player_offset(12) + 31] = 0x0c; // position 12
    ASSERT_TRUE(write_older_file(no_position, "old/BADPOS.V20"));

    struct Case {
        const char* what;
        const char* path;
        int pool;
        std::uint64_t free;
        const char* message;
    };
    // The first case is one byte short of the needed space, and the import after the loop has
    // exactly that sum and succeeds, so the limit itself counts as enough. The messages name the
    // file without its directory.
    const Case cases[] = {
        {"disk full", "old/GOOD.V20", 0, DISK_SPACE_MARGIN + IMPORT_TEAM_DISK_SPACE - 1,
         IMPORT_DISK_SPACE_MESSAGE},
        {"pool full", "old/GOOD.V20", 64, PLENTY, IMPORT_POOL_FULL_MESSAGE},
        {"missing file", "old/NONE.V20", 0, PLENTY, "THE FILE NONE.V20\nCOULD NOT BE READ WHOLE."},
        {"short file", "old/SHORT.V20", 0, PLENTY, "THE FILE SHORT.V20\nCOULD NOT BE READ WHOLE."},
        {"bad position", "old/BADPOS.V20", 0, PLENTY,
         "THE FILE BADPOS.V20\nHOLDS A PLAYER OF NO POSITION."},
    };
    for (const Case& c : cases) {
        // Directory and pool are emptied together before each case, because fill_pool only adds.
        // Files or entries left from the case with 64 would spoil the counts of the cases after
        // it.
        fs::remove_all("teams35/U");
        fs::create_directories("teams35/U");
        std::memset(universe_->team_pool, 0, sizeof universe_->team_pool);
        fill_pool(c.pool);
        set_free_disk_space_override(c.free);
        std::string message;
        EXPECT_FALSE(import_v20_team(c.path, message)) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(entries("teams35/U"), static_cast<std::size_t>(c.pool)) << c.what;
        // With room in the pool, this looks at the first free entry, which must still be empty.
        // With all 64 taken, 64 % 64 leads back to entry 0, which must still begin with its own
        // '0'.
        EXPECT_EQ(universe_->team_pool[c.pool % 64][0], c.pool == 64 ? '0' : 0) << c.what; // untouched
    }
    // Just enough free space goes ahead.
    set_free_disk_space_override(DISK_SPACE_MARGIN + IMPORT_TEAM_DISK_SPACE);
    std::memset(universe_->team_pool, 0, sizeof universe_->team_pool);
    fs::remove_all("teams35/U");
    fs::create_directories("teams35/U");
    std::string message;
    EXPECT_TRUE(import_v20_team("old/GOOD.V20", message)) << message;
}

TEST_F(OlderImportTest, AT30TeamImportedTwiceGivesTwoTeamsOfNoLeague) {
    fill_pool(3);
    ASSERT_TRUE(write_older_file(t30_team("ORIGIN"), "old/ORIGIN.T30"));
    std::string message;
    // The same file is imported twice without an error: the numbers 3 and 4 replace its stem
    // ORIGIN, so the two copies do not collide.
    ASSERT_TRUE(import_t30_team("old/ORIGIN.T30", message)) << message;
    ASSERT_TRUE(import_t30_team("old/ORIGIN.T30", message)) << message;
    EXPECT_EQ(field_text(universe_->team_pool[3]), "3");
    EXPECT_EQ(field_text(universe_->team_pool[4]), "4");
    auto team = team_file("teams35/U/4.t35");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(field_text(team->file_stem), "4");
    // The file itself carries the code 0x03. A team imported on its own belongs to no league of
    // this universe, so the code is dropped for the team and for its players, block 3 included.
    EXPECT_EQ(team->team_code, NO_TEAM);
    EXPECT_EQ(team->league, NO_TEAM);
    EXPECT_EQ(team->division, NO_TEAM);
    EXPECT_EQ(team->human_managed, 0);
    EXPECT_EQ(team->players[3][0].team_code, NO_TEAM);
}

TEST_F(OlderImportTest, AMajUniverseBecomesADirectoryWithItsTeams) {
    // The number is the old league slot: ALPHA in the first division, BETA first in the second.
    // With -1 GAMMA stands only in the pool, so its file is imported but it gets no league code.
    ASSERT_TRUE(write_older_file(maj_universe("OLDWORLD", {{"ALPHA", 0}, {"BETA", 8}, {"GAMMA", -1}}),
                                 "old/OLD.MAJ"));
    // The universe says GAMMA while the file is called gamma.V20, so the file must be found
    // whatever its case.
    for (const char* stem : {"ALPHA", "BETA", "gamma"})
        ASSERT_TRUE(write_older_file(v20_team(stem), std::string("old/") + stem + ".V20"));
    std::string message;
    ASSERT_TRUE(import_maj_universe("old/OLD.MAJ", message)) << message;
    auto universe = universe_file("teams35/OLDWORLD/OLDWORLD.m35");
    ASSERT_NE(universe, nullptr);
    EXPECT_EQ(field_text(universe->directory), "OLDWORLD");
    EXPECT_EQ(universe->source_year, 1994);
    EXPECT_EQ(universe->season_year, 1995);
    EXPECT_EQ(field_text(universe->leagues[0].team_stems[10]), "BETA");
    EXPECT_EQ(universe->leagues[0].schedule[0].day, SCHEDULE_UNUSED_DAY);
    // Entry 2499 of the second league and entry 0 of the first are the two ends of the schedules,
    // which shows that both leagues were marked and not just the first.
    EXPECT_EQ(universe->leagues[1].schedule[2499].day, SCHEDULE_UNUSED_DAY);
    const std::pair<const char*, std::uint8_t> codes[] = {{"ALPHA", 0}, {"BETA", 10}, {"GAMMA", NO_TEAM}};
    for (const auto& [stem, code] : codes) {
        // The new files are named by the universe's spelling, so gamma.V20 becomes GAMMA.t35. The
        // code has to be the same in the team and in its players.
        auto team = team_file(std::string("teams35/OLDWORLD/") + stem + ".t35");
        ASSERT_NE(team, nullptr) << stem;
        EXPECT_EQ(team->team_code, code) << stem;
        EXPECT_EQ(team->players[0][0].team_code, code) << stem;
        EXPECT_EQ(field_text(team->file_stem), stem);
    }

    // The same name again: the first free number; the named universe is left alone.
    const auto before = fs::last_write_time("teams35/OLDWORLD/OLDWORLD.m35");
    // The directory OLDWORLD exists now, so the universe goes to 0, the first free number, as
    // directory and file name alike. The teams keep their stems, since these need to be unique
    // only within one directory.
    ASSERT_TRUE(import_maj_universe("old/OLD.MAJ", message)) << message;
    EXPECT_TRUE(fs::exists("teams35/0/0.m35"));
    EXPECT_TRUE(fs::exists("teams35/0/ALPHA.t35"));
    EXPECT_EQ(fs::last_write_time("teams35/OLDWORLD/OLDWORLD.m35"), before);
}

TEST_F(OlderImportTest, AShortMajFileLeavesTheNormTablesZero) {
    ASSERT_TRUE(write_older_file(maj_universe("SHORTU", {{"ALPHA", 0}}, OlderKind::Maj2DivShort),
                                 "old/S.MAJ"));
    ASSERT_TRUE(write_older_file(v20_team("A"), "old/ALPHA.V20"));
    std::string message;
    // The caller says nothing about the short form, so the import has to tell it from the file
    // itself.
    ASSERT_TRUE(import_maj_universe("old/S.MAJ", message)) << message;
    auto universe = universe_file("teams35/SHORTU/SHORTU.m35");
    ASSERT_NE(universe, nullptr);
    for (int l = 0; l < 2; ++l)
        for (int i = 0; i < 8; ++i) EXPECT_EQ(universe->leagues[l].norms[1][1][i], 0);
}

TEST_F(OlderImportTest, AThreeDivisionMajUsesTheSecondTeamConverter) {
    OlderFile file = maj_universe("THREE", {{"ALPHA", 17}}, OlderKind::Maj3Div);
    // The builder does not write the divisions byte. With 3 here, slot 17 is the second place of
    // the third division and gives code 2 * 10 + 1 = 21.
    put_fields(file, 0, {{525, 1, 3}});
    ASSERT_TRUE(write_older_file(file, "old/T.MAJ"));
    ASSERT_TRUE(write_older_file(v20_team("A"), "old/ALPHA.V20"));
    std::string message;
    ASSERT_TRUE(import_maj3_universe("old/T.MAJ", message)) << message;
    auto team = team_file("teams35/THREE/ALPHA.t35");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->team_code, 21);
    EXPECT_EQ(team->division, 2);
    // 100 is the value the second team converter sets, so it shows which of the two was used.
    EXPECT_EQ(team->gm.scouting_emphasis[0], 100);
}

TEST_F(OlderImportTest, DamagedUniversesAreRefusedWithNothingLeftBehind) {
    for (const char* stem : {"ALPHA", "BETA"})
        ASSERT_TRUE(write_older_file(v20_team(stem), std::string("old/") + stem + ".V20"));
    // A .MAJ division has 8 slots, so 9 is the smallest count that does not fit.
    OlderFile big_division = maj_universe("BIGDIV", {{"ALPHA", 0}});
    put_fields(big_division, 0, {{526, 1, 9}});
    struct Case {
        const char* what;
        OlderFile file;
        std::uint64_t free;
        const char* message;
    };
    // In the first four cases ALPHA is named and its file exists, so one good team must not be
    // enough to leave a directory behind. The pair ALPHA and alpha counts as one name because case
    // is ignored, and the message shows the second spelling. The bad stem stands only in the pool,
    // so pool entries are checked too.
    const Case cases[] = {
        {"missing team file", maj_universe("NOTEAM", {{"ALPHA", 0}, {"MISSING", 1}}), PLENTY,
         "THE FILE MISSING.V20\nCOULD NOT BE READ WHOLE."},
        {"stem that is no name", maj_universe("BADSTEM", {{"ALPHA", 0}, {"..\\x", -1}}), PLENTY,
         "THE UNIVERSE NAMES A TEAM FILE\nTHAT CANNOT BE USED:\n..\\x"},
        {"stem twice", maj_universe("TWICE", {{"ALPHA", 0}, {"alpha", 1}}), PLENTY,
         "THE UNIVERSE NAMES THE TEAM FILE\nalpha TWICE."},
        {"division of nine", big_division, PLENTY, "THE FILE BAD.MAJ\nHOLDS DAMAGED LEAGUE TABLES."},
        {"disk full", maj_universe("FULL", {{"ALPHA", 0}}),
         DISK_SPACE_MARGIN + IMPORT_UNIVERSE_DISK_SPACE - 1, IMPORT_DISK_SPACE_MESSAGE},
    };
    for (const Case& c : cases) {
        // The cases share one file name, overwritten in each round, so that the messages can be
        // compared as fixed texts.
        ASSERT_TRUE(write_older_file(c.file, "old/BAD.MAJ"));
        set_free_disk_space_override(c.free);
        std::string message;
        EXPECT_FALSE(import_maj_universe("old/BAD.MAJ", message)) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(entries("teams35"), 1u) << c.what; // only "U"
    }
    // Exactly the needed space is enough, as with single teams; the last case above had one byte
    // less.
    set_free_disk_space_override(DISK_SPACE_MARGIN + IMPORT_UNIVERSE_DISK_SPACE);
    std::string message;
    ASSERT_TRUE(write_older_file(maj_universe("JUST", {{"ALPHA", 0}}), "old/BAD.MAJ"));
    EXPECT_TRUE(import_maj_universe("old/BAD.MAJ", message)) << message;
}

TEST_F(OlderImportTest, AnM30UniverseTakesItsT30TeamsUnderTheirLeagueCodes) {
    // The stems go to league indexes 0 and 11. These indexes are already the current ones, so WEST
    // gets code 11 without the move that .MAJ slots need.
    ASSERT_TRUE(write_older_file(m30_universe("NEWU", {"EAST", "WEST"}), "old/NEWU.M30"));
    ASSERT_TRUE(write_older_file(t30_team("EAST"), "old/east.t30"));
    ASSERT_TRUE(write_older_file(t30_team("WEST"), "old/WEST.T30"));
    // The universe does not name EXTRA. It is taken because it lies beside the universe file, and
    // so it gets no league code.
    ASSERT_TRUE(write_older_file(t30_team("EXTRA"), "old/extra.t30"));
    std::string message;
    ASSERT_TRUE(import_m30_universe("old/NEWU.M30", message)) << message;
    auto universe = universe_file("teams35/NEWU/NEWU.m35");
    ASSERT_NE(universe, nullptr);
    EXPECT_EQ(field_text(universe->directory), "NEWU");
    EXPECT_EQ(universe->games_per_team, 162);
    const std::pair<const char*, std::uint8_t> codes[] = {{"EAST", 0}, {"WEST", 11}, {"EXTRA", NO_TEAM}};
    for (const auto& [stem, code] : codes) {
        auto team = team_file(std::string("teams35/NEWU/") + stem + ".t35");
        ASSERT_NE(team, nullptr) << stem;
        EXPECT_EQ(team->team_code, code) << stem;
    }

    // A taken name: the next free number, and the universe of that name is not written into.
    ASSERT_TRUE(import_m30_universe("old/NEWU.M30", message)) << message;
    EXPECT_TRUE(fs::exists("teams35/0/0.m35"));
    // Four entries are the universe file and its three teams, the same as after the first import.
    EXPECT_EQ(entries("teams35/NEWU"), 4u);
}

TEST_F(OlderImportTest, AnM30WithoutALeagueTeamsFileOrWithARepeatedStemIsRefused) {
    ASSERT_TRUE(write_older_file(m30_universe("NEWU", {"EAST", "WEST"}), "old/NEWU.M30"));
    ASSERT_TRUE(write_older_file(t30_team("EAST"), "old/east.t30"));
    std::string message;
    EXPECT_FALSE(import_m30_universe("old/NEWU.M30", message));
    // The name in the message is put together from the universe's stem and ".t30", since there is
    // no file on disk to take the spelling from.
    EXPECT_EQ(message, "THE FILE WEST.t30\nCOULD NOT BE READ WHOLE.");
    // The file is found by its name for WEST, but the stem in its header says EAST, and that one
    // counts. Two teams would then be written to the same EAST.t35, so the import is refused.
    ASSERT_TRUE(write_older_file(t30_team("EAST"), "old/west.t30")); // names EAST as well
    EXPECT_FALSE(import_m30_universe("old/NEWU.M30", message));
    EXPECT_EQ(message, "THE UNIVERSE NAMES THE TEAM FILE\nEAST TWICE.");
    // This stem would lead out of the universe's directory, so it cannot serve as a file name. The
    // count at the end covers the three refusals together: only "U" is there.
    ASSERT_TRUE(write_older_file(t30_team("../UP"), "old/west.t30"));
    EXPECT_FALSE(import_m30_universe("old/NEWU.M30", message));
    EXPECT_EQ(entries("teams35"), 1u);
}

} // namespace
} // namespace vellamore
