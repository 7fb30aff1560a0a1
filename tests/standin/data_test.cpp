// The stand-in data kit: its trees are reproducible, the program's own loaders read them, and
// the inspector's check finds them sound and finds what is planted in them.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "datakit.h"
#include "editor/stadview.h"
#include "inspect_check.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "model/datapath.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;
using ::vellamore::testing::read_bytes;

// Makes whole installations with make_installation and judges them by raw sizes and bytes, through
// the program's loaders, and through the inspector's check command run inside this process with
// its output captured. The KitTree tests share one tree, made before the first of them and removed
// after the last, so a test that changes a file there has to put it back. The other tests use
// temporary directories of their own or only pass arguments that must be refused. For the check
// command both the exit code and the printed text matter: 0 is a sound tree, 1 a tree with
// violations, 2 a call that could not be carried out.
void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every regular file below a directory, by relative path, with its bytes.
std::map<std::string, std::string> tree_contents(const fs::path& root) {
    // The map sorts by relative path, so two trees compare equal whatever order the file system
    // lists them in. Directories leave no entry of their own.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = read_bytes(entry.path());
    return files;
}

struct CheckRun {
    int exit_code;
    std::string out;
};

CheckRun run_check(std::vector<std::string> args) {
    // The command reads its arguments as a program would, with its own name in argv[0].
    args.insert(args.begin(), "check");
    // The pointers are collected only after the insert above, because inserting moves the strings
    // and would leave earlier pointers dangling. The strings belong to the by-value parameter, so
    // they are writable and outlive the call.
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    ::testing::internal::CaptureStdout();
    // The code is saved before the output is fetched. Fetching also ends the capture, which must
    // happen once per run, since GoogleTest allows only one stdout capture at a time.
    int code = inspect_check_command(static_cast<int>(argv.size()), argv.data());
    return {code, ::testing::internal::GetCapturedStdout()};
}

// One kit installation with seed 7, made once for the whole suite.
class KitTree : public ::testing::Test {
  protected:
    // Runs once before the first KitTree test. The outcome is stored rather than asserted here,
    // and each test opens by asserting made_ with messages_ as the explanation, so a failed
    // installation is reported with its cause.
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-kit");
        // Both trees lie under root_, so removing root_ clears them together.
        KitOptions options{(root_ / "work").string(), (root_ / "data").string(), 7};
        std::ostringstream err;
        made_ = make_installation(options, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static fs::path work() { return root_ / "work"; }
    static fs::path data() { return root_ / "data"; }
    // Gives the working copy of a team in the main universe, the one the check command reads
    // through --work, not the read-only copy under data().
    static fs::path team_file(const std::string& stem) {
        return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY) / (stem + ".t35");
    }

    // Static because GoogleTest builds a new fixture object for each test, and ordinary members
    // would not carry the tree from one test to the next.
    static fs::path root_;
    static bool made_;
    static std::string messages_;
};

fs::path KitTree::root_;
bool KitTree::made_ = false;
std::string KitTree::messages_;

// Two fresh runs with the same seed, so that nothing another test did to the suite's tree
// can hide a difference.
TEST(DataKit, SameSeedGivesByteIdenticalTrees) {
    fs::path trees[2] = {make_temp_dir("vellamore-kit-a"), make_temp_dir("vellamore-kit-b")};
    std::map<std::string, std::string> contents[2];
    for (int i = 0; i < 2; ++i) {
        // The seed is the same but the directories differ, so a path that found its way into a
        // file would show up as a difference too.
        KitOptions options{(trees[i] / "work").string(), (trees[i] / "data").string(), 7};
        std::ostringstream err;
        ASSERT_TRUE(make_installation(options, err)) << err.str();
        // The bytes are held in memory, so each tree can be deleted before the comparison.
        contents[i] = tree_contents(trees[i]);
        fs::remove_all(trees[i]);
    }
    // The names are compared first and with ASSERT. A file present in only one tree then stops the
    // test here, and the lookup in contents[1] below finds an entry for each name instead of
    // inserting an empty one.
    std::vector<std::string> names[2];
    for (int i = 0; i < 2; ++i)
        for (const auto& [name, bytes] : contents[i])
            names[i].push_back(name);
    ASSERT_EQ(names[0], names[1]);
    // Two empty trees would also be equal, so a floor on the number of files keeps the test
    // meaningful.
    EXPECT_GT(names[0].size(), 90u);
    // Comparing inside EXPECT_TRUE makes a failure print just the file name, where EXPECT_EQ would
    // print both contents, which for hhstats.dat is more than 11 million bytes each.
    for (const auto& [name, bytes] : contents[0])
        EXPECT_TRUE(bytes == contents[1][name]) << name << " differs";
}

TEST_F(KitTree, FilesHaveTheirFixedSizes) {
    ASSERT_TRUE(made_) << messages_;
    EXPECT_EQ(fs::file_size(work() / "system.35"), sizeof(SystemRecord));
    // 26 entries of 94 bytes, which RecordTemplateHoldsOlderRecordsThatBeatTheirPredecessors takes
    // apart.
    EXPECT_EQ(fs::file_size(work() / "records.set"), 2444u);
    // 1920 rows of 6144 bytes.
    EXPECT_EQ(fs::file_size(work() / "stats35" / "hhstats.dat"), 11796480u);
    std::string hh = read_bytes(work() / "stats35" / "hhstats.dat");
    // Random counts in the first 1760 batter rows (at-bats 15..54), zeros after them.
    ASSERT_EQ(hh.size(), 11796480u);
    // Two bytes, low one first: 0x0F then 0x00 gives 15. The casts keep a byte above 127 from
    // turning negative when char is signed.
    const int first_at_bats = static_cast<unsigned char>(hh[0]) | static_cast<unsigned char>(hh[1]) << 8;
    EXPECT_GE(first_at_bats, 15);
    EXPECT_LE(first_at_bats, 54);
    // 1760 * 6144 = 10813440, so the last 983040 bytes, 160 rows, must all be zero.
    const std::size_t zero_rows_start = std::size_t{1760} * 6144;
    EXPECT_EQ(std::count(hh.begin() + static_cast<long>(zero_rows_start), hh.end(), '\0'),
              static_cast<long>(hh.size() - zero_rows_start));
    for (const char* key : stadium_keys)
        EXPECT_EQ(fs::file_size(data() / "sdms35" / (std::string(key) + ".cfg")), 1063u) << key;
    std::string universe_dir(KIT_UNIVERSE_DIRECTORY);
    EXPECT_EQ(fs::file_size(work() / "teams35" / universe_dir / (universe_dir + ".m35")),
              sizeof(UniverseRecord));
    // The read-only copy of the universe is the working one; the second read-only universe is
    // the same under another name.
    const fs::path read_only = data() / "vell35" / "teams35";
    // Comparing the maps covers file names as well as bytes, so a file missing or added on either
    // side fails as well.
    EXPECT_EQ(tree_contents(work() / "teams35" / universe_dir), tree_contents(read_only / universe_dir));
    const std::string second(KIT_SECOND_UNIVERSE_DIRECTORY);
    // Only the team files must match byte for byte. The .m35 file carries the universe's own
    // directory and display name, so it is checked field by field below.
    for (const auto& entry : fs::directory_iterator(read_only / universe_dir)) {
        if (entry.path().extension() != ".t35") continue;
        EXPECT_EQ(read_bytes(read_only / second / entry.path().filename()), read_bytes(entry.path()));
    }
    const std::string second_majors = read_bytes(read_only / second / (second + ".m35"));
    ASSERT_EQ(second_majors.size(), sizeof(UniverseRecord));
    UniverseRecord copy{};
    // Copied into a real record because the string's buffer promises no alignment for one. The
    // size asserted just before keeps the copy inside the buffer.
    std::memcpy(&copy, second_majors.data(), sizeof copy);
    EXPECT_EQ(field_text(copy.directory), second);
    EXPECT_EQ(field_text(copy.display_name), std::string(KIT_SECOND_UNIVERSE_NAME));
    // The abbreviation stays that of the first universe; the directory and the display name are
    // what change.
    EXPECT_EQ(field_text(copy.abbreviation), std::string(KIT_UNIVERSE_ABBREVIATION));
    // Beside it, read-only only: one division of ten teams in each league.
    const fs::path one_division = data() / "vell35" / "teams35" / std::string(KIT_ONE_DIVISION_DIRECTORY);
    EXPECT_FALSE(fs::exists(work() / "teams35" / std::string(KIT_ONE_DIVISION_DIRECTORY)));
    int team_files = 0;
    for (const auto& entry : fs::directory_iterator(one_division))
        if (entry.path().extension() == ".t35") {
            EXPECT_EQ(entry.file_size(), sizeof(TeamRecord)) << entry.path();
            ++team_files;
        }
    // Two leagues of ten teams.
    EXPECT_EQ(team_files, 20);
    const std::string one_majors = read_bytes(one_division / (std::string(KIT_ONE_DIVISION_DIRECTORY) + ".m35"));
    ASSERT_EQ(one_majors.size(), sizeof(UniverseRecord));
    UniverseRecord one{};
    std::memcpy(&one, one_majors.data(), sizeof one);
    // The division sizes stand in two places, in each league and in the universe's own table. Both
    // must say 10 for the first division, and the table's other two must add up to 0.
    for (int l = 0; l < 2; ++l) {
        EXPECT_EQ(one.leagues[l].division_teams[0], 10);
        EXPECT_EQ(one.division_teams[l][0], 10);
        EXPECT_EQ(one.division_teams[l][1] + one.division_teams[l][2], 0);
    }
}

// Every built-in park has its panorama, whole, with its palette; no two windows of the
// panoramas look alike, so a view shows where it looks.
TEST_F(KitTree, EachParkHasAPanoramaWhoseWindowsDiffer) {
    ASSERT_TRUE(made_) << messages_;
    // One set for all the parks, so a window must differ from those of other parks as well as from
    // those of its own.
    std::set<std::string> windows;
    for (const char* key : stadium_keys) {
        const fs::path file = data() / "sdms35" / "hires" / (std::string(key) + ".sdm");
        // An ASSERT, because the windows below are cut at computed offsets and need the whole
        // picture to be there.
        ASSERT_EQ(fs::file_size(file), PANORAMA_SIZE) << key;
        EXPECT_TRUE(fs::exists(work() / "extras35" / (std::string(key) + ".pal"))) << key;
        const std::string pixels = read_bytes(file);
        // Whole windows a step apart and at the corners.
        for (const auto& [top, left] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{8, 8},
                                        std::pair{VIEW_MAX_TOP, VIEW_MAX_LEFT}, std::pair{VIEW_MAX_TOP, 0}}) {
            std::string window;
            // The picture is stored row by row with one byte per pixel, so row r of a window
            // starts at (top + r) * PANORAMA_WIDTH + left.
            for (int row = 0; row < VIEW_HEIGHT; ++row)
                window.append(pixels, static_cast<std::size_t>(top + row) * PANORAMA_WIDTH + left, VIEW_WIDTH);
            // insert reports false in second when an equal window is already in the set.
            EXPECT_TRUE(windows.insert(window).second) << key << " at " << top << ", " << left;
        }
    }
}

// The name lists feed the generator's cuts and the capitalisation rules.
TEST_F(KitTree, NameListsHoldLongAndPrefixedNames) {
    ASSERT_TRUE(made_) << messages_;
    // The number is the record length in bytes, closing zero included, so first names have room
    // for 8 characters and last names for 13.
    const std::pair<const char*, std::size_t> lists[] = {
        {"firstm.txt", 9}, {"firstf.txt", 9}, {"last1.txt", 14}, {"last2.txt", 14},
        {"last3.txt", 14}, {"last4.txt", 14}, {"last5.txt", 14}};
    for (const auto& [file, record] : lists) {
        std::string bytes = read_bytes(data() / "NAMES35" / file);
        ASSERT_EQ(bytes.size() % record, 0u) << file;
        EXPECT_LT(bytes.size(), 100000u) << file;
        EXPECT_GE(bytes.size() / record, 300u) << file;
        std::set<std::size_t> lengths;
        int prefixed = 0;
        for (std::size_t at = 0; at < bytes.size(); at += record) {
            // Going through c_str() cuts the record at its first zero and drops whatever padding
            // follows.
            std::string name = bytes.substr(at, record).c_str();
            // The last byte must be zero, or a reader that expects a terminated string would run
            // on into the next record.
            ASSERT_EQ(bytes[at + record - 1], '\0') << file << " record at " << at;
            ASSERT_FALSE(name.empty()) << file;
            lengths.insert(name.size());
            // rfind with position 0 can match only at the start, so this is a prefix test: O'NEIL
            // counts, an O' further in does not.
            if (name.rfind("MC", 0) == 0 || name.rfind("MAC", 0) == 0 || name.rfind("O'", 0) == 0)
                ++prefixed;
        }
        if (record == 14) {
            // 13 is the longest name a 14-byte record can hold, so names at the limit and one
            // below it must both occur.
            EXPECT_TRUE(lengths.count(12) && lengths.count(13)) << file;
            EXPECT_GT(prefixed, 10) << file;
        }
    }
}

// The program's own loaders take the kit's tree as it is.
TEST_F(KitTree, ProgramLoadsTheUniverseAndItsTeams) {
    ASSERT_TRUE(made_) << messages_;
    // The loaders are given no path, so the test steps into the working tree for them. It steps
    // back before the first assertion that follows, so a failure cannot leave later tests in the
    // wrong directory.
    fs::path previous = fs::current_path();
    fs::current_path(work());
    load_system_record();
    load_universe();
    load_all_teams();
    fs::current_path(previous);
    ASSERT_NE(current_universe, nullptr);

    EXPECT_EQ(field_text(current_universe->directory), KIT_UNIVERSE_DIRECTORY);
    EXPECT_EQ(system_record->intro_shown, 1);
    EXPECT_EQ(current_universe->games_per_team, 162);
    EXPECT_EQ(current_universe->leagues_in_use, 2);
    for (int l = 0; l < 2; ++l) {
        const LeagueRecord& league = current_universe->leagues[l];
        // Only the first league plays with the designated hitter.
        EXPECT_EQ(league.designated_hitter, l == 0 ? 1 : 0);
        EXPECT_EQ(league.division_teams[0], 5);
        EXPECT_EQ(league.division_teams[1], 4);
        EXPECT_EQ(league.division_teams[2], 5);
        EXPECT_EQ(league_team_count(league), 14);
        // A generated 162-game schedule: every team plays 162 games, none of them played yet.
        int games = 0;
        for (const ScheduleEntry& entry : league.schedule)
            if (entry.day != SCHEDULE_UNUSED_DAY) {
                ++games;
                EXPECT_EQ(entry.flags & SCHEDULE_PLAYED, 0);
            }
        // Each game fills the day of two teams: 14 * 162 / 2 = 1134 entries, or 1135 when the
        // universe has an all-star game.
        EXPECT_EQ(games, 14 * 162 / 2 + (current_universe->all_star_game ? 1 : 0));
        for (int ph = 0; ph < 2; ++ph)
            for (int bh = 0; bh < 2; ++bh) {
                EXPECT_EQ(league.norms[ph][bh][6], league.norms[ph][bh][3]);
                EXPECT_EQ(league.norms[ph][bh][7], 10000);
                EXPECT_GT(league.norms[ph][bh][0], 500); // singles per 10000
            }
    }

    set_data_path(data().string());
    std::set<std::string> parks;
    int teams = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        TeamRecord* team = cached_team(slot);
        // Slots without a team or without a first player are passed over. The count against
        // KIT_TEAMS after the loop catches a team skipped by mistake.
        if (team == nullptr || !player_present(team->players[0][0])) continue;
        ++teams;
        SCOPED_TRACE(std::string(field_text(team->file_stem)));
        // Working the slot out from the record must lead back to the slot the team was found in.
        EXPECT_EQ(team_cache_slot(*team), slot);
        EXPECT_EQ(count_pitchers(*team), KIT_PITCHERS);
        EXPECT_EQ(count_position_players(*team), KIT_POSITION_PLAYERS);
        // 10 pitchers and 15 position players stay active.
        EXPECT_EQ(std::count(std::begin(team->reserve_list), std::end(team->reserve_list),
                             TEAM_NO_PLAYER),
                  0);
        int sum = 0;
        for (std::uint8_t share : team->gm.scouting_emphasis)
            sum += share;
        EXPECT_EQ(sum, 100);
        for (int hand = 0; hand < 2; ++hand) {
            // With the designated hitter every position 1..9 is filled once; without it the
            // eight fielders bat and the pitcher's place is empty.
            for (int dh = 0; dh < 2; ++dh) {
                // A set, so a position given to two batters counts once and leaves the size below
                // the expected 9 or 8.
                std::set<int> positions;
                for (int place = 0; place < 9; ++place) {
                    std::uint8_t batter = team->batting_orders[dh][hand][place];
                    int position = team->batting_positions[dh][hand][place];
                    // An empty place must carry position 0 and is kept out of the set, which is
                    // why the order without the designated hitter ends at 8.
                    if (batter == TEAM_NO_PLAYER) {
                        EXPECT_EQ(position, 0);
                        continue;
                    }
                    EXPECT_FALSE(team_slot_is_pitcher(*team, batter));
                    // The batting orders may draw only on active players.
                    EXPECT_EQ(on_reserve_list(*team, batter), 0);
                    positions.insert(position);
                }
                EXPECT_EQ(positions.size(), dh ? 9u : 8u);
            }
        }
        for (std::uint8_t starter : team->rotation)
            EXPECT_TRUE(team_slot_is_pitcher(*team, starter));
    }
    EXPECT_EQ(teams, KIT_TEAMS);
    // The data path, the team cache and the current universe are global, so they are reset for
    // later tests. The checks since the loading was confirmed are all EXPECTs, which lets this run
    // even after one has failed.
    set_data_path("");
    free_all_teams();
    set_current_universe(nullptr);
}

// Every record of the template was set before the kit's season, by someone, beating the one
// before it (a lower ERA, a higher figure everywhere else).
TEST_F(KitTree, RecordTemplateHoldsOlderRecordsThatBeatTheirPredecessors) {
    ASSERT_TRUE(made_) << messages_;
    std::string bytes = read_bytes(work() / "records.set");
    ASSERT_EQ(bytes.size(), 26u * 94u);
    for (int n = 0; n < 26; ++n) {
        SCOPED_TRACE(n);
        const char* entry = bytes.data() + n * 94;
        // The numbers sit at odd places such as offset 39, so they are copied out instead of being
        // read through an int pointer.
        auto int_at = [&](int offset) {
            std::int32_t value;
            std::memcpy(&value, entry + offset, 4);
            return value;
        };
        // An entry is two halves of 47 bytes, the record and the one it beat. Each holds 24 and 15
        // bytes of text, then the year and the figure as 4-byte integers: 24 + 15 + 4 + 4 = 47.
        // The year is therefore at 39 and again at 86, the figure at 43 and at 90.
        EXPECT_FALSE(field_text(entry, 24).empty());
        EXPECT_FALSE(field_text(entry + 24, 15).empty());
        EXPECT_FALSE(field_text(entry + 47, 24).empty());
        EXPECT_LT(int_at(39), KIT_SEASON_YEAR - 1);
        EXPECT_LT(int_at(86), int_at(39));
        // The 26 entries run through the same 13 categories twice, so this holds for n = 8 and n =
        // 21.
        bool lower_is_better = n % 13 == 8; // the ERA
        if (lower_is_better)
            EXPECT_LT(int_at(43), int_at(90));
        else
            EXPECT_GT(int_at(43), int_at(90));
    }
}

TEST_F(KitTree, CheckFindsTheKitSound) {
    ASSERT_TRUE(made_) << messages_;
    CheckRun run = run_check({"--work", work().string()});
    // 28 teams of 40 players make 1120. The whole output is compared, so an extra line of any kind
    // fails the test.
    EXPECT_EQ(run.out, "28 teams, 1120 players, 0 invariant violations\n");
    EXPECT_EQ(run.exit_code, 0);
}

// Each fault planted into one team file is found and named; the file is put back afterwards.
TEST_F(KitTree, CheckFindsPlantedViolations) {
    ASSERT_TRUE(made_) << messages_;
    struct Plant {
        const char* what;
        const char* reported;                                // a piece of the violation line
        std::function<void(TeamRecord&, TeamRecord&)> plant; // (HERONS, BISON)
    };
    const Plant plants[] = {
        {"name missing in one block", "HERONS slot 5 career: no name",
         [](TeamRecord& t, TeamRecord&) { t.players[2][5].last_name[0] = 0; }},
        {"code not stamped", "HERONS slot 7 playing: team code 33",
         [](TeamRecord& t, TeamRecord&) { t.players[4][7].team_code = 33; }},
        {"rating above 12", "HERONS slot 3 historical: speed 13",
         [](TeamRecord& t, TeamRecord&) { set_player_speed(t.players[0][3], 13); }},
        {"endurance 0", "HERONS slot 30 ratings: endurance 0",
         [](TeamRecord& t, TeamRecord&) { t.players[3][30].endurance = 0; }},
        {"slot above 39", "HERONS rotation[2]: slot 40",
         [](TeamRecord& t, TeamRecord&) { t.rotation[2] = 40; }},
        {"player on two teams", "BISON slot 9: the same player as HERONS slot 9",
         [](TeamRecord& t, TeamRecord& other) {
             // The player is copied in every block so that the blocks still agree with each other,
             // and then gets BISON's team code. Otherwise the wrong code would be reported too,
             // and the test expects exactly one violation.
             for (int block = 0; block < PLAYER_BLOCKS; ++block) {
                 other.players[block][9] = t.players[block][9];
                 other.players[block][9].team_code = other.team_code;
             }
         }},
    };
    const std::string herons = read_bytes(team_file("HERONS"));
    const std::string bison = read_bytes(team_file("BISON"));
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.what);
        auto first = std::make_unique<TeamRecord>();
        auto second = std::make_unique<TeamRecord>();
        // Each round starts from the saved bytes, so the faults never add up.
        std::memcpy(first.get(), herons.data(), sizeof(TeamRecord));
        std::memcpy(second.get(), bison.data(), sizeof(TeamRecord));
        plant.plant(*first, *second);
        write_file(team_file("HERONS"),
                   std::string(reinterpret_cast<char*>(first.get()), sizeof(TeamRecord)));
        write_file(team_file("BISON"),
                   std::string(reinterpret_cast<char*>(second.get()), sizeof(TeamRecord)));
        CheckRun run = run_check({"--work", work().string()});
        // Both files go back as soon as the check has run, before its result is judged.
        write_file(team_file("HERONS"), herons);
        write_file(team_file("BISON"), bison);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_NE(run.out.find(plant.reported), std::string::npos) << run.out;
        // Exactly one violation: a planted fault must not set off a second report.
        EXPECT_NE(run.out.find("28 teams, 1120 players, 1 invariant violations\n"),
                  std::string::npos)
            << run.out;
    }
    // A team file that cannot be read is itself one violation, and its 40 players drop out of the
    // count: 27 * 40 = 1080.
    fs::remove(team_file("OWLS"));
    CheckRun missing = run_check({"--work", work().string()});
    EXPECT_EQ(missing.exit_code, 1);
    EXPECT_NE(missing.out.find("cannot read OWLS.t35"), std::string::npos) << missing.out;
    EXPECT_NE(missing.out.find("27 teams, 1080 players, 1 invariant violations"), std::string::npos)
        << missing.out;
    // The read-only copy serves as the backup, since FilesHaveTheirFixedSizes holds it equal to
    // the working one.
    write_file(team_file("OWLS"), read_bytes(data() / "vell35" / "teams35" /
                                            std::string(KIT_UNIVERSE_DIRECTORY) / "OWLS.t35"));
}

TEST(InspectCheck, BadArgumentsAndTreesWithoutAUniverse) {
    EXPECT_EQ(run_check({}).exit_code, 2);
    EXPECT_EQ(run_check({"--work"}).exit_code, 2);
    // A misspelt option must be refused, not ignored.
    EXPECT_EQ(run_check({"--wrok", "/tmp"}).exit_code, 2);
    fs::path empty = make_temp_dir("vellamore-check-empty");
    // The directory exists but holds no universe, which counts as a call that cannot be carried
    // out, not as a violation.
    EXPECT_EQ(run_check({"--work", empty.string()}).exit_code, 2);
    fs::remove_all(empty);
}

TEST(DataKitCommand, BadArguments) {
    std::ostringstream out, err;
    auto run = [&](std::vector<std::string_view> args) { return run_data_kit(args, out, err); };
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(run({"--work", "/tmp/x"}), 2);
    // A seed that is not a number is refused even though both directories are given.
    EXPECT_EQ(run({"--work", "/tmp/x", "--data", "/tmp/y", "--seed", "seven"}), 2);
    EXPECT_EQ(run({"--work", "/tmp/x", "--data"}), 2);
    EXPECT_EQ(run({"--help"}), 0);
}

// A working tree that already holds a universe (and perhaps a played season) is written over
// only when asked.
TEST(DataKitCommand, AnExistingInstallationIsKeptWithoutForce) {
    const fs::path root = make_temp_dir("vellamore-kit-force");
    const fs::path work = root / "work";
    fs::create_directories(work);
    const std::string played = "a season in play";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the kit looks for them.
    std::ofstream(work / "system.35", std::ios::binary) << played;
    // The argument list holds string views, so the strings need names that live as long as the
    // list does. A view of a temporary would dangle.
    const std::string work_arg = work.string(), data_arg = (root / "data").string();
    std::ostringstream out, err;

    std::vector<std::string_view> args = {"--work", work_arg, "--data", data_arg};
    EXPECT_EQ(run_data_kit(args, out, err), 2);
    EXPECT_NE(err.str().find("--force"), std::string::npos) << err.str();
    // The refusal must come before anything is written: the old file is untouched and the data
    // directory was not even created.
    EXPECT_EQ(read_bytes(work / "system.35"), played);
    EXPECT_FALSE(fs::exists(root / "data"));

    args.push_back("--force");
    EXPECT_EQ(run_data_kit(args, out, err), 0) << err.str();
    // The placeholder text has been replaced by a full system record.
    EXPECT_EQ(read_bytes(work / "system.35").size(), sizeof(SystemRecord));
    fs::remove_all(root);
}

} // namespace
} // namespace vellamore
