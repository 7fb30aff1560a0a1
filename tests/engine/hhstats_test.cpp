// Head-to-head statistics: record positions and id checks, the file held in memory only for a
// universe that uses it, and the lines of the batting places.
#include "engine/hhstats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"
#include "model/datapath.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Each row below fixes the formula batter x 6144 + (pitcher / 40 x 16 + pitcher % 40) x 8. Pitcher
// 1643 is group 41, remainder 3, so his record for batter 2 starts at 12288 + 659 x 8 = 17560. A
// remainder of 16 or more must give no offset, because it would otherwise run into the next
// group's records.
TEST(HeadToHeadOffset, EachGroupOfFortyPitcherIdsOwnsSixteenRecords) {
    struct Case {
        std::uint32_t batter, pitcher;
        std::optional<std::uint64_t> offset;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1, 0, 6144},
        {0, 15, 15 * 8},
        {0, 40, 16 * 8},
        {2, 41 * 40 + 3, 2 * 6144 + (41 * 16 + 3) * 8},
        {1919, 1919 - 24, 1919 * 6144ull + (47 * 16 + 15) * 8}, // the last record of the file
        {0, 16, std::nullopt},   // remainder 16: no record
        {0, 39, std::nullopt},
        {1920, 0, std::nullopt}, // batter id out of range
        {0, 1920, std::nullopt}, // pitcher id out of range
        {PLAYER_ID_NONE, 0, std::nullopt},
        {0, PLAYER_ID_NONE, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(head_to_head_offset(c.batter, c.pitcher), c.offset) << c.batter << " " << c.pitcher;
    // The last record must end exactly where the file does: 47 x 16 + 15 = 767 is the last of the
    // 768 records in a batter's 6144 bytes.
    EXPECT_EQ(*head_to_head_offset(1919, 1895) + HHSTATS_RECORD_SIZE, HHSTATS_FILE_SIZE);
}

// A file of zeros with a few records set, cut to the size given.
struct Record {
    std::uint32_t batter, pitcher;
    HeadToHeadRecord counts;
};

// The caller must keep size at or below HHSTATS_FILE_SIZE, since the write takes that many bytes
// from a buffer of the full size.
void write_file(const fs::path& path, const std::vector<Record>& records, std::size_t size) {
    fs::create_directories(path.parent_path());
    // The buffer is full-sized even when a shorter file is wanted, so the copy of the last record
    // stays inside it.
    std::vector<char> bytes(HHSTATS_FILE_SIZE, 0);
    for (const Record& r : records) {
        // The position is worked out here by hand, so an error in head_to_head_offset cannot hide
        // in the test data. Nothing checks the remainder: pitcher 139 would land on the record of
        // pitcher 163, as 3 x 16 + 19 = 4 x 16 + 3.
        const std::uint64_t at = r.batter * 6144ull + ((r.pitcher / 40) * 16 + r.pitcher % 40) * 8;
        std::memcpy(bytes.data() + at, &r.counts, sizeof r.counts);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
}

// Counts run at-bats, hits, doubles, triples, home runs, walks, strikeouts. Batters 7 and 8 share
// a pitcher but differ in their counts, which exposes a read from the wrong batter's row.
const std::vector<Record> RECORDS = {
    {7, 123, {40, 12, 3, 1, 2, 5, 9}},
    {8, 123, {11, 2, 0, 0, 1, 1, 4}},
    {1919, 1895, {250, 80, 20, 5, 15, 30, 40}},
};

class HeadToHeadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("vellamore_hh_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The seed and test name can repeat from one run to the next, so leftovers of an aborted
        // run are removed first.
        fs::remove_all(dir);
        fs::create_directories(dir);
        old_cwd = fs::current_path();
        set_current_universe(universe.get());
    }
    void TearDown() override {
        // The loaded file outlives a single test, so it is dropped here before the next one
        // starts.
        close_head_to_head_file();
        // Tests may have moved into the temporary directory; leaving it comes before remove_all,
        // as some platforms refuse to delete the working directory.
        fs::current_path(old_cwd);
        set_data_path("");
        set_current_universe(nullptr);
        // The derived fixture sets these three pointers to objects it owns. They are cleared here,
        // before its members are destroyed, so no global is left dangling.
        game_record = nullptr;
        home_team = nullptr;
        visiting_team = nullptr;
        fs::remove_all(dir);
    }
    std::string file() const { return (dir / "stats35" / "hhstats.dat").string(); }

    fs::path dir;
    fs::path old_cwd;
    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
};

TEST_F(HeadToHeadTest, RecordsAndLinesFromALoadedFile) {
    write_file(file(), RECORDS, HHSTATS_FILE_SIZE);
    ASSERT_TRUE(load_head_to_head_file(file()));

    HeadToHeadRecord r;
    ASSERT_TRUE(read_head_to_head_record(1919, 1895, r));
    EXPECT_EQ(r.at_bats, 250);
    EXPECT_EQ(r.strikeouts, 40);

    const HeadToHeadLineEntry line = head_to_head_line(7, 123);
    EXPECT_EQ(line.hits, 12);
    EXPECT_EQ(line.doubles, 3);
    EXPECT_EQ(line.triples, 1);
    EXPECT_EQ(line.home_runs, 2);
    EXPECT_EQ(line.walks, 5);
    EXPECT_EQ(line.strikeouts, 9);
    EXPECT_EQ(line.plate_appearances, 45); // at-bats + walks

    // Ids without a record read zero, even where the offset would land inside the file.
    EXPECT_FALSE(read_head_to_head_record(7, 139, r)); // remainder 19
    // r still held 250 at-bats from the read above, so a failed read must clear the caller's
    // record and not just return false.
    EXPECT_EQ(r.at_bats, 0);
    EXPECT_EQ(head_to_head_line(PLAYER_ID_NONE, 123).plate_appearances, 0);
}

TEST_F(HeadToHeadTest, AShortFileLeavesTheSourceEmpty) {
    // One missing byte is enough for refusal, although the record of batter 7 asked for below lies
    // whole within the shortened file.
    write_file(file(), RECORDS, HHSTATS_FILE_SIZE - 1);
    EXPECT_FALSE(load_head_to_head_file(file()));
    EXPECT_FALSE(head_to_head_loaded());
    HeadToHeadRecord r;
    EXPECT_FALSE(read_head_to_head_record(7, 123, r));
    EXPECT_EQ(r.hits, 0);
}

TEST_F(HeadToHeadTest, TheFileIsReadOnlyForAUniverseThatUsesIt) {
    write_file(file(), RECORDS, HHSTATS_FILE_SIZE);
    // open_head_to_head_file gets no path, so the working directory is what lets it find
    // stats35/hhstats.dat.
    fs::current_path(dir);

    universe->head_to_head = 0;
    open_head_to_head_file();
    EXPECT_FALSE(head_to_head_loaded());

    // Switched on later in the run: the first read loads it.
    universe->head_to_head = 1;
    // Batter 8 has 11 at-bats and 1 walk, hence 12. No open call comes between the switch and this
    // read.
    EXPECT_EQ(head_to_head_line(8, 123).plate_appearances, 12);
    EXPECT_TRUE(head_to_head_loaded());
    close_head_to_head_file();
    EXPECT_FALSE(head_to_head_loaded());

    open_head_to_head_file();
    EXPECT_TRUE(head_to_head_loaded());
}

TEST_F(HeadToHeadTest, TheDataPrefixIsTheSecondPlace) {
    write_file(file(), RECORDS, HHSTATS_FILE_SIZE);
    // This working directory has no stats35 folder, so the file can be found only through the data
    // path set below.
    const fs::path elsewhere = dir / "work";
    fs::create_directories(elsewhere);
    fs::current_path(elsewhere);
    set_data_path(dir.string());
    universe->head_to_head = 1;
    open_head_to_head_file();
    EXPECT_TRUE(head_to_head_loaded());
    EXPECT_EQ(head_to_head_line(7, 123).hits, 12);
}

// ---- batting places ----

class HeadToHeadLinesTest : public HeadToHeadTest {
  protected:
    void SetUp() override {
        // The base set-up must run first: it creates the directory that file() builds its path
        // from.
        HeadToHeadTest::SetUp();
        write_file(file(), RECORDS, HHSTATS_FILE_SIZE);
        ASSERT_TRUE(load_head_to_head_file(file()));
        universe->head_to_head = 1;
        game_record = game.get();
        visiting_team = visitors.get();
        home_team = home.get();
        // Visitors bat: places 0..8 hold slots 10..18 with ids 0..8; the home pitcher is
        // slot 2 with id 123.
        for (int place = 0; place < 9; ++place) {
            game->batting_order[0][place] = static_cast<std::uint8_t>(10 + place);
            visitors->players[PLAYER_BLOCK_HISTORICAL][10 + place].player_id = place;
        }
        game->current_pitcher[1] = 2;
        home->players[PLAYER_BLOCK_HISTORICAL][2].player_id = 123;
        home->players[PLAYER_BLOCK_PLAYING][2].player_id = PLAYER_ID_NONE; // block 0 counts
    }
    std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
    std::unique_ptr<TeamRecord> visitors = std::make_unique<TeamRecord>();
    std::unique_ptr<TeamRecord> home = std::make_unique<TeamRecord>();
};

TEST_F(HeadToHeadLinesTest, ABattingPlaceGetsTheLineOfItsBatterAgainstTheOpposingPitcher) {
    // The slot is looked up in the side's batting order to find the place, and the pitcher comes
    // from the other side's current_pitcher entry.
    load_head_to_head_line(*visitors, 0, 17); // place 7, id 7
    EXPECT_EQ(game->head_to_head[0][7].hits, 12);
    EXPECT_EQ(game->head_to_head[0][7].plate_appearances, 45);

    // A pinch hitter takes place 8: his own id's line replaces the starter's.
    game->batting_order[0][8] = 30;
    visitors->players[PLAYER_BLOCK_HISTORICAL][30].player_id = 7;
    // The stale 99 proves that the line is overwritten.
    game->head_to_head[0][8].hits = 99;
    load_head_to_head_line(*visitors, 0, 30);
    EXPECT_EQ(game->head_to_head[0][8].hits, 12);

    // A generated player has no rows: his line is zero.
    visitors->players[PLAYER_BLOCK_HISTORICAL][17].player_id = PLAYER_ID_NONE;
    load_head_to_head_line(*visitors, 0, 17);
    EXPECT_EQ(game->head_to_head[0][7].plate_appearances, 0);
}

TEST_F(HeadToHeadLinesTest, ANewPitcherReloadsAllNinePlaces) {
    PlayerRecord pitcher{};
    pitcher.player_id = 123;
    // Batter 0 has an all-zero record against pitcher 123, so this 77 must be replaced by zero and
    // not left standing.
    game->head_to_head[0][0].hits = 77;
    load_head_to_head_lines(0, pitcher);
    EXPECT_EQ(game->head_to_head[0][0].hits, 0);
    EXPECT_EQ(game->head_to_head[0][7].walks, 5);
    EXPECT_EQ(game->head_to_head[0][8].plate_appearances, 12);

    // An id whose remainder by 40 is 16 or more has no records: all nine are zero.
    pitcher.player_id = 176;
    // 176 is 4 x 40 + 16, the first remainder without a record. Places 7 and 8 still hold counts
    // from the previous pitcher, so the zeros show that a missing record clears old lines.
    load_head_to_head_lines(0, pitcher);
    for (int place = 0; place < 9; ++place)
        EXPECT_EQ(game->head_to_head[0][place].plate_appearances, 0) << place;
}

TEST_F(HeadToHeadLinesTest, AUniverseWithoutHeadToHeadStatisticsReadsNoLine) {
    universe->head_to_head = 0;
    PlayerRecord pitcher{};
    pitcher.player_id = 123;
    load_head_to_head_lines(0, pitcher);
    // SetUp has already loaded the file, and batter 7 has counts against this pitcher, so only the
    // universe's switch keeps place 7 at zero.
    load_head_to_head_line(*visitors, 0, 17);
    for (int place = 0; place < 9; ++place)
        EXPECT_EQ(game->head_to_head[0][place].plate_appearances, 0) << place;
}

} // namespace
} // namespace vellamore
