// Box-score archives: whole game records back to back in "teams35\<u>\alltime.box" and
// "teams35\<u>\special.b35". Each test works in a fresh temporary directory holding
// "teams35/ALPHA/" and a loaded universe named ALPHA.
#include "model/boxarch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "model/fixed_text.h"
#include "model/stload.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// A team code is a team's index in its league's table, with SECOND_LEAGUE_BIT added for the second
// league. SetUp stores the names at these same places, so TIGERS means leagues[0].team_stems[2]
// and BEARS means leagues[1].team_stems[5]. Change a code and its slot together, or the games stop
// belonging to the test universe.
constexpr std::uint8_t TIGERS = 2;                    // first league, index 2
constexpr std::uint8_t BEARS = SECOND_LEAGUE_BIT | 5; // second league, index 5
constexpr std::uint8_t HAWKS = 7;                     // first league, index 7
constexpr std::size_t RECORD = GAME_RECORD_SIZE;

// Builds a game that belongs to the ALPHA universe. Index 0 of runs, hits and errors is the
// visitor and index 1 the home team. Hits follow from the runs, so a 3 to 2 game gets 7 and 7
// hits, and games with different scores also differ in hits.
std::unique_ptr<GameRecord> make_game(std::uint16_t day, std::uint8_t visitor, std::uint8_t home,
                                      std::uint8_t visitor_runs, std::uint8_t home_runs) {
    auto game = std::make_unique<GameRecord>();
    game->day = day;
    game->visiting_code = visitor;
    game->home_code = home;
    game->runs[0] = visitor_runs;
    game->runs[1] = home_runs;
    game->hits[0] = static_cast<std::uint8_t>(visitor_runs + 4);
    game->hits[1] = static_cast<std::uint8_t>(home_runs + 5);
    game->errors[0] = 1;
    game->errors[1] = 2;
    set_field_text(game->universe_name, "ALPHA");
    // The stems are lower case here while SetUp stores "TIGERS", "HAWKS" and "Bears", so games
    // match their universe only when case is ignored. Any code other than TIGERS and BEARS gets
    // the hawks name.
    set_field_text(game->home_stem, home == TIGERS ? "tigers" : home == BEARS ? "bears" : "hawks");
    set_field_text(game->visiting_stem, visitor == TIGERS  ? "tigers"
                                        : visitor == BEARS ? "bears"
                                                           : "hawks");
    game->carried_21158[100] = 0x5a; // a carried byte must survive every copy
    return game;
}

// Copies the day, both codes, runs, hits and errors, so the entry agrees with the record it came
// from in each field a search could compare. Tests then alter one field to make a near miss. The
// archived flag is set from the start because the unmark tests check when it goes away.
ScheduleEntry entry_of(const GameRecord& game) {
    ScheduleEntry entry{};
    entry.day = game.day;
    entry.flags = SCHEDULE_PLAYED | SCHEDULE_ARCHIVED;
    entry.visitor = game.visiting_code;
    entry.home = game.home_code;
    entry.runs[0] = game.runs[0];
    entry.runs[1] = game.runs[1];
    entry.hits[0] = game.hits[0];
    entry.hits[1] = game.hits[1];
    entry.errors[0] = game.errors[0];
    entry.errors[1] = game.errors[1];
    return entry;
}

// Takes the raw bytes of the whole record, so a comparison also covers fields the tests don't
// name, such as the carried byte set in make_game.
std::vector<char> bytes_of(const GameRecord& game) {
    const char* begin = reinterpret_cast<const char*>(&game);
    return std::vector<char>(begin, begin + RECORD);
}

std::vector<char> file_bytes(const fs::path& path) {
    // The size is read before the file is opened, and a missing file makes file_size throw, which
    // fails the test instead of returning an empty result.
    std::vector<char> bytes(fs::file_size(path));
    std::ifstream in(path, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void write_bytes(const fs::path& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes one record at its index into an existing (possibly sparse) file.
void put_record_at(const fs::path& path, std::uint64_t index, const GameRecord& game) {
    // Opening for both input and output keeps the present contents, where a plain output stream
    // would empty the file. This mode doesn't create a file, so callers must make it first.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(index * RECORD));
    out.write(reinterpret_cast<const char*>(&game), RECORD);
}

// Makes every write past `bytes` fail (EFBIG instead of the SIGXFSZ signal) while it lives.
class FileSizeLimit {
  public:
    // The limit holds for the whole process, so keep the object in a narrow scope around the one
    // call that should fail.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // The signal has to be ignored before the limit drops, because the default action of
        // SIGXFSZ ends the process.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowering the soft limit alone leaves the hard limit in place, so the destructor can
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first and the handler second, so no write can meet the low limit
        // while the default signal action is in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }

  private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};

// The fixture changes state shared by the whole process: the working directory, the current
// universe and, in some tests, the free-space override. Its tests therefore can't run side by side
// in one process, and TearDown must undo each of these.
class BoxArchiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/boxarch-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        saved_cwd_ = fs::current_path();
        // The archive paths are relative ("teams35/..."), so moving into the fresh directory keeps
        // the tests' files inside it.
        fs::current_path(root_);
        fs::create_directories("teams35/ALPHA");

        universe_ = std::make_unique<UniverseRecord>();
        set_field_text(universe_->directory, "ALPHA");
        set_field_text(universe_->leagues[0].team_stems[2], "TIGERS");
        set_field_text(universe_->leagues[0].team_stems[7], "HAWKS");
        set_field_text(universe_->leagues[1].team_stems[5], "Bears");
        // A zeroed entry would count as day 0, which is a day a search can ask for. Marking the
        // slots as unused leaves only the entries a test fills in itself.
        for (LeagueRecord& league : universe_->leagues) {
            for (ScheduleEntry& entry : league.schedule)
                entry.day = SCHEDULE_UNUSED_DAY;
        }
        // The fixture goes on owning the record; TearDown sets the current universe to null before
        // universe_ is destroyed.
        set_current_universe(universe_.get());
    }

    void TearDown() override {
        set_free_disk_space_override(std::nullopt);
        set_current_universe(nullptr);
        // The working directory is restored before the temporary tree is removed, so the process
        // isn't left standing in a deleted directory.
        fs::current_path(saved_cwd_);
        fs::remove_all(root_);
    }

    static fs::path special() { return "teams35/ALPHA/special.b35"; }
    static fs::path alltime() { return "teams35/ALPHA/alltime.box"; }

    // Lays the records end to end and replaces the whole file, so tests of reading, deleting and
    // searching don't depend on append_box_archive.
    static void write_archive(const fs::path& path,
                              const std::vector<std::unique_ptr<GameRecord>>& games) {
        std::vector<char> bytes;
        for (const auto& game : games) {
            const std::vector<char> one = bytes_of(*game);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        write_bytes(path, bytes);
    }

    fs::path root_;
    fs::path saved_cwd_;
    std::unique_ptr<UniverseRecord> universe_;
};

// ---- counting and reading ----

TEST_F(BoxArchiveTest, PartialTrailingRecordIsNeitherCountedNorRead) {
    std::vector<std::unique_ptr<GameRecord>> games;
    for (int i = 0; i < 3; ++i)
        games.push_back(make_game(10 + i, TIGERS, BEARS, i, 0));
    write_archive(special(), games);
    std::vector<char> bytes = file_bytes(special());
    // The file is now three records and 100 bytes long. Dividing by the record size and dropping
    // the rest gives 3.
    bytes.resize(bytes.size() + 100, 'x');
    write_bytes(special(), bytes);

    EXPECT_EQ(archive_game_count(BOX_ARCHIVE_SPECIAL), 3);
    EXPECT_EQ(archive_game_count(7), 3); // any number but 1 is the special archive
    EXPECT_EQ(archive_game_count(BOX_ARCHIVE_ALL_TIME), 0);

    // The buffer starts with a game unlike any in the file, so equality after the read shows that
    // the whole record was replaced.
    auto buffer = make_game(99, HAWKS, HAWKS, 9, 9);
    ASSERT_TRUE(read_archived_game(*buffer, 2, BOX_ARCHIVE_SPECIAL));
    EXPECT_EQ(bytes_of(*buffer), bytes_of(*games[2]));

    // Record 3 is only 100 bytes long; a failed read leaves the buffer as it was.
    const std::vector<char> before = bytes_of(*buffer);
    EXPECT_FALSE(read_archived_game(*buffer, 3, BOX_ARCHIVE_SPECIAL));
    EXPECT_FALSE(read_archived_game(*buffer, -1, BOX_ARCHIVE_SPECIAL));
    EXPECT_FALSE(read_archived_game(*buffer, 0, BOX_ARCHIVE_ALL_TIME)); // missing file
    EXPECT_EQ(bytes_of(*buffer), before);
}

TEST_F(BoxArchiveTest, RecordsPastTheLimitAreNeitherCountedNorRead) {
    { std::ofstream create(special(), std::ios::binary); }
    // The file holds one record more than the limit, so a count taken from its length alone would
    // be too high by one. Extending by resize leaves a hole that reads as zeros, which avoids
    // writing the full length.
    fs::resize_file(special(), (ARCHIVE_MAX_GAMES + 1) * RECORD); // sparse: all zero
    // Day 150 marks the last readable index; the records around it are zero, so a read from a
    // wrong offset would give day 0.
    put_record_at(special(), ARCHIVE_MAX_GAMES - 1, *make_game(150, TIGERS, BEARS, 1, 2));

    EXPECT_EQ(archive_game_count(BOX_ARCHIVE_SPECIAL), ARCHIVE_MAX_GAMES);
    auto buffer = std::make_unique<GameRecord>();
    ASSERT_TRUE(read_archived_game(*buffer, ARCHIVE_MAX_GAMES - 1, BOX_ARCHIVE_SPECIAL));
    EXPECT_EQ(buffer->day, 150);
    // This record is present in full in the file, so the refusal comes from the limit and not from
    // a short read.
    EXPECT_FALSE(read_archived_game(*buffer, ARCHIVE_MAX_GAMES, BOX_ARCHIVE_SPECIAL));
}

TEST_F(BoxArchiveTest, FileLengthRewindsToTheStart) {
    write_bytes(special(), std::vector<char>(1234, 'a'));
    host::File file("teams35\\ALPHA\\special.b35", "rb");
    // Moving to 1000 first makes the position check meaningful: a result of 0 can't come from a
    // file that was still at its start.
    ASSERT_TRUE(file.seek(1000));
    EXPECT_EQ(file_length(file), 1234u);
    EXPECT_EQ(std::ftell(file.get()), 0);
    host::File closed;
    EXPECT_EQ(file_length(closed), 0u);
}

// ---- appending ----

TEST_F(BoxArchiveTest, AppendAddsWholeRecordsInOrder) {
    auto first = make_game(20, TIGERS, BEARS, 3, 4);
    auto second = make_game(21, BEARS, TIGERS, 5, 6);
    EXPECT_EQ(append_box_archive(*first), 1); // creates the file
    EXPECT_EQ(append_box_archive(*second), 1);

    std::vector<char> expected = bytes_of(*first);
    const std::vector<char> tail = bytes_of(*second);
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(file_bytes(alltime()), expected);
    EXPECT_FALSE(fs::exists(special()));
}

TEST_F(BoxArchiveTest, AppendNeedsTheRecordAndFiveMegabytesFree) {
    auto game = make_game(20, TIGERS, BEARS, 3, 4);
    // One byte below the need, which is the record plus the margin. The append must give up before
    // it creates the file, and the exact amount further down must be enough.
    set_free_disk_space_override(RECORD + DISK_SPACE_MARGIN - 1);
    EXPECT_EQ(append_box_archive(*game), 0);
    EXPECT_FALSE(fs::exists(alltime()));
    set_free_disk_space_override(RECORD + DISK_SPACE_MARGIN);
    EXPECT_EQ(append_box_archive(*game), 1);
    EXPECT_EQ(fs::file_size(alltime()), RECORD);
}

TEST_F(BoxArchiveTest, FailedAppendLeavesTheArchiveAtItsFormerLength) {
    auto first = make_game(20, TIGERS, BEARS, 3, 4);
    ASSERT_EQ(append_box_archive(*first), 1);
    {
        // The first record already fills RECORD bytes, so 1000 bytes remain below the limit. The
        // second write starts and then breaks off, which is the case where the file has to be cut
        // back. The block ends the limit before the third append.
        FileSizeLimit limit(RECORD + 1000); // the second record is cut off after 1000 bytes
        EXPECT_EQ(append_box_archive(*make_game(21, BEARS, TIGERS, 0, 0)), 0);
    }
    EXPECT_EQ(fs::file_size(alltime()), RECORD);

    // A torn record left behind would shift this one off its place.
    auto third = make_game(22, HAWKS, TIGERS, 7, 1);
    ASSERT_EQ(append_box_archive(*third), 1);
    auto buffer = std::make_unique<GameRecord>();
    ASSERT_TRUE(read_archived_game(*buffer, 1, BOX_ARCHIVE_ALL_TIME));
    EXPECT_EQ(bytes_of(*buffer), bytes_of(*third));
}

// ---- deleting ----

TEST_F(BoxArchiveTest, DeleteKeepsTheOtherRecordsInOrder) {
    std::vector<std::unique_ptr<GameRecord>> games;
    for (int i = 0; i < 4; ++i)
        games.push_back(make_game(30 + i, TIGERS, BEARS, i, 1));
    write_archive(alltime(), games);

    EXPECT_EQ(delete_archived_game(1, BOX_ARCHIVE_ALL_TIME), 1);
    // The same removal on the list gives the expected file: days 30, 31, 32, 33 become 30, 32, 33.
    games.erase(games.begin() + 1);
    std::vector<char> expected;
    for (const auto& game : games) {
        const std::vector<char> one = bytes_of(*game);
        expected.insert(expected.end(), one.begin(), one.end());
    }
    EXPECT_EQ(file_bytes(alltime()), expected);
    EXPECT_FALSE(fs::exists("teams35/ALPHA/temp.box"));
}

// An archive without games stays as a file of length zero; it isn't removed. A further delete
// finds a count of 0 and returns 0.
TEST_F(BoxArchiveTest, DeletingTheOnlyRecordLeavesAnEmptyArchive) {
    std::vector<std::unique_ptr<GameRecord>> games;
    games.push_back(make_game(30, TIGERS, BEARS, 1, 2));
    write_archive(special(), games);

    EXPECT_EQ(delete_archived_game(0, BOX_ARCHIVE_SPECIAL), 1);
    ASSERT_TRUE(fs::exists(special()));
    EXPECT_EQ(fs::file_size(special()), 0u);
    EXPECT_EQ(delete_archived_game(0, BOX_ARCHIVE_SPECIAL), 0); // now empty: nothing to do
}

TEST_F(BoxArchiveTest, DeleteOfNoRecordChangesNothing) {
    EXPECT_EQ(delete_archived_game(0, BOX_ARCHIVE_SPECIAL), 0); // missing archive
    EXPECT_FALSE(fs::exists(special()));

    std::vector<std::unique_ptr<GameRecord>> games;
    games.push_back(make_game(30, TIGERS, BEARS, 1, 2));
    write_archive(special(), games);
    const std::vector<char> before = file_bytes(special());
    // With one record the valid index is 0, so 1 is the first index past the end and -1 lies
    // before the start. Both must leave the bytes alone.
    EXPECT_EQ(delete_archived_game(1, BOX_ARCHIVE_SPECIAL), 0);
    EXPECT_EQ(delete_archived_game(-1, BOX_ARCHIVE_SPECIAL), 0);
    EXPECT_EQ(file_bytes(special()), before);
}

TEST_F(BoxArchiveTest, DeleteKeepsRecordsBeyondTheCountedOnes) {
    // Two records lie past the counted range. Deleting has to copy to the real end of the file,
    // because a copy that stopped at the counted games would drop both.
    constexpr std::uint64_t records = ARCHIVE_MAX_GAMES + 2;
    { std::ofstream create(special(), std::ios::binary); }
    fs::resize_file(special(), records * RECORD);
    put_record_at(special(), 0, *make_game(1, TIGERS, BEARS, 0, 0));
    auto counted_last = make_game(100, TIGERS, BEARS, 1, 0);
    auto beyond_1 = make_game(101, BEARS, TIGERS, 2, 0);
    auto beyond_2 = make_game(102, HAWKS, TIGERS, 3, 0);
    put_record_at(special(), ARCHIVE_MAX_GAMES - 1, *counted_last);
    put_record_at(special(), ARCHIVE_MAX_GAMES, *beyond_1);
    put_record_at(special(), ARCHIVE_MAX_GAMES + 1, *beyond_2);

    ASSERT_EQ(delete_archived_game(0, BOX_ARCHIVE_SPECIAL), 1);

    const std::vector<char> bytes = file_bytes(special());
    // This must be an ASSERT: record_at makes iterators from the offsets without a check and would
    // run past a shorter buffer.
    ASSERT_EQ(bytes.size(), (records - 1) * RECORD);
    auto record_at = [&](std::uint64_t index) {
        return std::vector<char>(bytes.begin() + static_cast<std::ptrdiff_t>(index * RECORD),
                                 bytes.begin() + static_cast<std::ptrdiff_t>((index + 1) * RECORD));
    };
    // Removing record 0 moves each later record down by one, so the last counted game goes from
    // ARCHIVE_MAX_GAMES - 1 to ARCHIVE_MAX_GAMES - 2. The first uncounted game thereby moves into
    // the counted range.
    EXPECT_EQ(record_at(ARCHIVE_MAX_GAMES - 2), bytes_of(*counted_last));
    EXPECT_EQ(record_at(ARCHIVE_MAX_GAMES - 1), bytes_of(*beyond_1));
    EXPECT_EQ(record_at(ARCHIVE_MAX_GAMES), bytes_of(*beyond_2));
}

TEST_F(BoxArchiveTest, FailedCopyLeavesTheArchiveAsItWas) {
    std::vector<std::unique_ptr<GameRecord>> games;
    for (int i = 0; i < 3; ++i)
        games.push_back(make_game(30 + i, TIGERS, BEARS, i, 1));
    write_archive(special(), games);
    const std::vector<char> before = file_bytes(special());
    {
        // Deleting record 0 leaves two records to copy, and the limit allows one and 500 bytes of
        // the next. The old archive must stay in place until the copy is complete, and the partial
        // temp.box must be removed.
        FileSizeLimit limit(RECORD + 500); // the copy fails inside its second record
        EXPECT_EQ(delete_archived_game(0, BOX_ARCHIVE_SPECIAL), 0);
    }
    EXPECT_EQ(file_bytes(special()), before);
    EXPECT_FALSE(fs::exists("teams35/ALPHA/temp.box"));
}

// ---- finding the game of a schedule entry ----

TEST_F(BoxArchiveTest, FindsGamesAmongRecordsOfTheSameDay) {
    // Days 3, six games on day 5, 9: the binary search lands inside the run of day 5.
    std::vector<std::unique_ptr<GameRecord>> games;
    // Records stand in rising day order, as a binary search needs. Index 0 is day 3, indexes 1 to
    // 6 are day 5 with visitor runs 0 to 5, and index 7 is day 9. The runs and the hits derived
    // from them tell the six games of day 5 apart.
    games.push_back(make_game(3, TIGERS, BEARS, 0, 0));
    for (int i = 0; i < 6; ++i)
        games.push_back(make_game(5, TIGERS, BEARS, i, 10));
    games.push_back(make_game(9, BEARS, HAWKS, 2, 2));
    write_archive(special(), games);

    // Same day, visitor and score as record 3, but another home team, so a search that trusted the
    // day alone would wrongly return an index.
    ScheduleEntry unknown_same_day = entry_of(*games[3]);
    unknown_same_day.home = HAWKS;
    ScheduleEntry absent_day = entry_of(*games[3]);
    absent_day.day = 4;
    ScheduleEntry after_last = entry_of(*games[7]);
    after_last.day = 10;
    ScheduleEntry before_first = entry_of(*games[0]);
    before_first.day = 2;

    struct Case {
        const char* what;
        ScheduleEntry entry;
        int index;
    };
    // The first and last games of day 5 need a look in both directions from wherever the search
    // lands, up to the edges of the run.
    const Case cases[] = {
        {"first record", entry_of(*games[0]), 0},
        {"first game of a shared day", entry_of(*games[1]), 1},
        {"middle game of a shared day", entry_of(*games[4]), 4},
        {"last game of a shared day", entry_of(*games[6]), 6},
        {"last record", entry_of(*games[7]), 7},
        {"no game matches on its day", unknown_same_day, -1},
        {"day between records", absent_day, -1},
        {"day after every record", after_last, -1},
        {"day before every record", before_first, -1},
    };
    // Both search functions must agree on each case, since the special archive is the one searched
    // either way.
    for (const Case& c : cases) {
        EXPECT_EQ(find_special_game(c.entry), c.index) << c.what;
        EXPECT_EQ(find_archived_game(c.entry, BOX_ARCHIVE_SPECIAL), c.index) << c.what;
    }
    // Without the file the search must report -1, the same answer as for a game that isn't found.
    fs::remove(special());
    EXPECT_EQ(find_special_game(entry_of(*games[0])), -1);
}

// ---- clearing the archive mark ----

TEST_F(BoxArchiveTest, UnmarkClearsOnlyTheMatchingEntry) {
    auto archived = make_game(5, TIGERS, BEARS, 3, 2);
    std::vector<std::unique_ptr<GameRecord>> games;
    games.push_back(make_game(4, TIGERS, BEARS, 3, 2));
    games.push_back(make_game(5, HAWKS, TIGERS, 1, 0));
    games.push_back(make_game(5, TIGERS, BEARS, 3, 2));
    write_archive(special(), games);

    // Day 4 holds the same pairing and score, day 5 a look-alike with another score first.
    LeagueRecord& league = universe_->leagues[0];
    // Differs from the archived game by one home run, and so by one home hit: 3 to 1 with 6 home
    // hits against 3 to 2 with 7.
    auto look_alike = make_game(5, TIGERS, BEARS, 3, 1);
    // Entry 0 fails on the day, entry 1 on the teams and entry 2 on the score, so entry 3 is the
    // first full match for record 2.
    league.schedule[0] = entry_of(*games[0]);
    league.schedule[1] = entry_of(*games[1]);
    league.schedule[2] = entry_of(*look_alike);
    league.schedule[3] = entry_of(*archived);
    league.schedule[4] = entry_of(*archived); // a second identical game: only the first clears
    league.schedule[4].flags |= SCHEDULE_NIGHT;

    // The arguments are the day and the record's index in the special archive. Record 2 is the day
    // 5 game of TIGERS at BEARS, 3 to 2.
    EXPECT_EQ(unmark_special_game(league, 5, 2), 1);
    const std::uint8_t kept = SCHEDULE_PLAYED | SCHEDULE_ARCHIVED;
    EXPECT_EQ(league.schedule[0].flags, kept);
    EXPECT_EQ(league.schedule[1].flags, kept);
    EXPECT_EQ(league.schedule[2].flags, kept);
    // The archive bit alone is cleared; the entry still counts as played.
    EXPECT_EQ(league.schedule[3].flags, SCHEDULE_PLAYED);
    EXPECT_EQ(league.schedule[4].flags, kept | SCHEDULE_NIGHT);

    // The record of another league's game finds nothing here.
    EXPECT_EQ(unmark_special_game(universe_->leagues[1], 5, 2), 0);
}

TEST_F(BoxArchiveTest, UnmarkWithoutAReadableRecordLeavesTheScheduleAlone) {
    std::vector<std::unique_ptr<GameRecord>> games;
    games.push_back(make_game(5, TIGERS, BEARS, 3, 2));
    write_archive(special(), games);
    LeagueRecord& league = universe_->leagues[0];
    // A zeroed or stale buffer taken for the record would match this all-zero entry of day 0.
    league.schedule[0] = ScheduleEntry{};
    // The archive bit is set so that a wrong match would show up as a cleared flag.
    league.schedule[0].flags = SCHEDULE_ARCHIVED;
    league.schedule[1] = entry_of(*games[0]);

    EXPECT_EQ(unmark_special_game(league, 0, 1), 0); // record 1 does not exist
    // Entry 1 matches record 0 in full, yet index 1 has no record, so the day by itself must not
    // be enough to clear the mark.
    EXPECT_EQ(unmark_special_game(league, 5, 1), 0);
    EXPECT_EQ(league.schedule[0].flags, SCHEDULE_ARCHIVED);
    EXPECT_EQ(league.schedule[1].flags, SCHEDULE_PLAYED | SCHEDULE_ARCHIVED);
}

// ---- games of this universe and the archive list ----

TEST_F(BoxArchiveTest, GameBelongsToTheUniverseByNamesIgnoringCase) {
    struct Case {
        const char* what;
        void (*change)(GameRecord&);
        int expected;
    };
    // Each case starts from a game that belongs and changes one thing. The code picks the slot and
    // the stem must equal the name there: visitor code HAWKS leads to "HAWKS" while the stem still
    // says "tigers". Code 31 lies outside the table and must give 0 without a lookup.
    const Case cases[] = {
        {"names as stored", [](GameRecord&) {}, 1},
        {"other case",
         [](GameRecord& g) {
             set_field_text(g.universe_name, "alpha");
             set_field_text(g.home_stem, "BEARS");
         },
         1},
        {"other universe", [](GameRecord& g) { set_field_text(g.universe_name, "BETA"); }, 0},
        {"home team renamed", [](GameRecord& g) { set_field_text(g.home_stem, "cubs"); }, 0},
        {"visitor code of another team", [](GameRecord& g) { g.visiting_code = HAWKS; }, 0},
        {"visitor code in the wrong league",
         [](GameRecord& g) { g.visiting_code = SECOND_LEAGUE_BIT | TIGERS; }, 0},
        {"code past the league's table", [](GameRecord& g) { g.home_code = 31; }, 0},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps one change from carrying over into the next.
        auto game = make_game(40, TIGERS, BEARS, 1, 2);
        c.change(*game);
        EXPECT_EQ(game_in_current_universe(*game), c.expected) << c.what;
    }
}

TEST_F(BoxArchiveTest, SummaryOfOwnAndForeignGames) {
    // The unequal score shows up swapped sides: home_runs comes from runs[1], which is 6, and
    // visitor_runs from runs[0], which is 4.
    auto game = make_game(77, TIGERS, BEARS, 4, 6);
    game->notable_category = 16;
    ArchiveSummaryEntry summary{};
    archived_game_summary(*game, summary);
    EXPECT_EQ(summary.category, 16);
    EXPECT_EQ(summary.reserved, 0);
    EXPECT_EQ(summary.home_runs, 6);
    EXPECT_EQ(summary.visitor_runs, 4);
    EXPECT_EQ(summary.home_code, BEARS);
    EXPECT_EQ(summary.visiting_code, TIGERS);
    EXPECT_EQ(summary.day, 77);

    set_field_text(game->universe_name, "BETA");
    // The fields are filled with a value the function wouldn't produce here. For a foreign game it
    // writes 255 to category and reserved, and the runs and day checked below keep their old
    // contents, so a caller must look at category before using them.
    ArchiveSummaryEntry foreign{0x1234, 0x1234, 0x1234, 0x1234, 0x1234, 0x1234, 0x1234};
    archived_game_summary(*game, foreign);
    EXPECT_EQ(foreign.category, 255);
    EXPECT_EQ(foreign.reserved, 255);
    EXPECT_EQ(foreign.home_runs, 0x1234);
    EXPECT_EQ(foreign.day, 0x1234);
}

// ---- a directory name that cannot be a path ----

TEST_F(BoxArchiveTest, BadDirectoryNameTouchesNoFile) {
    // "teams35\..\x\" would lead out of the universes' tree.
    fs::create_directories("x");
    std::vector<std::unique_ptr<GameRecord>> games;
    games.push_back(make_game(5, TIGERS, BEARS, 3, 2));
    // A valid archive waits at the place the bad name leads to, so a path that got through would
    // give a count of 1 and a found game.
    write_archive("x/special.b35", games);
    const std::vector<char> before = file_bytes("x/special.b35");
    set_field_text(universe_->directory, "..\\x");

    // An empty optional is how a bad name is reported, and each archive function below must turn
    // it into its own failure value: 0, false or -1.
    EXPECT_FALSE(box_archive_path(BOX_ARCHIVE_SPECIAL).has_value());
    EXPECT_EQ(archive_game_count(BOX_ARCHIVE_SPECIAL), 0);
    auto buffer = std::make_unique<GameRecord>();
    EXPECT_FALSE(read_archived_game(*buffer, 0, BOX_ARCHIVE_SPECIAL));
    EXPECT_EQ(append_box_archive(*games[0]), 0);
    EXPECT_EQ(delete_archived_game(0, BOX_ARCHIVE_SPECIAL), 0);
    EXPECT_EQ(find_special_game(entry_of(*games[0])), -1);
    EXPECT_EQ(file_bytes("x/special.b35"), before);
    EXPECT_FALSE(fs::exists("x/alltime.box"));

    // With no current universe there is neither a directory to build a path from nor a name to
    // compare, so both calls must return 0 without following the null pointer.
    set_current_universe(nullptr);
    EXPECT_EQ(archive_game_count(BOX_ARCHIVE_SPECIAL), 0);
    EXPECT_EQ(game_in_current_universe(*games[0]), 0);
}

} // namespace
} // namespace vellamore
