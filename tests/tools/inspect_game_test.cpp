// vellamore-inspect game-setup over a stand-in universe made by the data kit in a temporary
// directory: complete lineups on both sides, the same seed gives the same game, --write leaves
// a sound "game.35" and nothing else, and bad arguments are refused.
#include "inspect_game.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "datakit.h"
#include "engine/initgame.h"
#include "platform/files.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::read_bytes;

// Only standard output is kept in out; run_setup captures standard error as well but throws its
// text away.
struct SetupRun {
    int exit_code;
    std::string out;
};

// Runs the command inside the test process and captures what it prints. The argv pointers point
// into the strings of args, which is why args is taken by value and the command name is inserted
// before the first pointer is taken: a later insert could move the strings and leave the pointers
// dangling.
SetupRun run_setup(std::vector<std::string> args) {
    args.insert(args.begin(), "game-setup");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int code = inspect_game_setup_command(static_cast<int>(argv.size()), argv.data());
    std::string out = ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    return {code, out};
}

// The batting-order lines of each side: "    <place>. <position>  slot <n> <name>".
std::vector<std::vector<std::string>> batting_positions(const std::string& out) {
    std::vector<std::vector<std::string>> sides;
    std::istringstream lines(out);
    std::string line;
    bool in_order = false;
    while (std::getline(lines, line)) {
        // Each heading opens a new side, so the result has as many lists as the output has
        // headings, in printed order. The match is on the whole line; a change to the heading's
        // wording gives no sides at all.
        if (line == "  batting order:") {
            sides.emplace_back();
            in_order = true;
            continue;
        }
        if (!in_order) continue;
        // Entries are indented by four spaces. A line with less, such as "  starter: slot 3", ends
        // the current order, and what follows is skipped until the next heading.
        if (line.rfind("    ", 0) != 0) {
            in_order = false;
            continue;
        }
        std::istringstream words(line);
        std::string place, position, slot_word;
        // A line that runs out of words before the number leaves slot at -1, which the range check
        // below reports.
        int slot = -1;
        // "    4. 1B  slot 12 SMITH" is read as place "4.", position "1B", the word "slot" and
        // slot 12; the name is left unread.
        words >> place >> position >> slot_word >> slot;
        EXPECT_EQ(slot_word, "slot") << line;
        EXPECT_GE(slot, 0) << line;
        EXPECT_LT(slot, 40) << line;
        sides.back().push_back(position);
    }
    return sides;
}

// One kit universe (two leagues of 14 teams) for the whole suite.
class GameSetupInspect : public ::testing::Test {
  protected:
    // Builds the universe once, because the tests only need to read it. The directories come
    // first, since the writers put their files there, and the fixed seed 11 asks the kit for the
    // same universe in every run.
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "vellamore-gamesetup-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the string itself, so root_ may be taken from pattern
        // only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        KitOptions options{(root_ / "work").string(), (root_ / "data").string(), 11};
        ASSERT_TRUE(make_directories(options.work_dir));
        ASSERT_TRUE(make_directories(options.data_dir));
        ASSERT_TRUE(write_name_lists(options.data_dir, options.seed));
        ASSERT_TRUE(write_stadium_configs(options.data_dir));
        ASSERT_TRUE(write_system_record(options.work_dir, KIT_UNIVERSE_DIRECTORY));
        ASSERT_TRUE(write_universe(options));
    }
    static void TearDownTestSuite() {
        // With an error code passed in, a failed removal does not throw out of the tear-down.
        std::error_code error;
        fs::remove_all(root_, error);
    }
    static std::string work() { return (root_ / "work").string(); }
    static std::string data() { return (root_ / "data").string(); }
    // Supplies a complete set of arguments for a game between two team indexes; whatever is in
    // more goes after them, as "--write" does.
    static SetupRun setup(int home, int visitor, const std::string& seed,
                          std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--work",    work(), "--data", data(),
                                         "--home",    std::to_string(home),
                                         "--visitor", std::to_string(visitor),
                                         "--seed",    seed};
        args.insert(args.end(), more.begin(), more.end());
        return run_setup(args);
    }

    static fs::path root_;
};

fs::path GameSetupInspect::root_;

TEST_F(GameSetupInspect, EachSideBatsNineWithEveryFieldingPositionOnce) {
    // One game in each league: the kit's leagues differ in their designated-hitter rule.
    for (auto [home, visitor] : {std::pair{0, 1}, std::pair{30, 31}}) {
        SCOPED_TRACE(home);
        const SetupRun run = setup(home, visitor, "5");
        ASSERT_EQ(run.exit_code, 0) << run.out;
        // The rule is taken from the command's own output, so this test checks that the lineup
        // agrees with the printed rule, not which league has it.
        const bool dh = run.out.find("designated hitter 1") != std::string::npos;
        const auto sides = batting_positions(run.out);
        ASSERT_EQ(sides.size(), 2u) << run.out;
        for (const auto& positions : sides) {
            // Nine entries, eight fielding positions once each and one DH or P add up exactly: 8 +
            // 1 = 9 leaves no room for a repeated or unknown position.
            ASSERT_EQ(positions.size(), 9u) << run.out;
            for (const char* fielding : {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"})
                EXPECT_EQ(std::count(positions.begin(), positions.end(), fielding), 1)
                    << fielding << "\n" << run.out;
            EXPECT_EQ(std::count(positions.begin(), positions.end(), dh ? "DH" : "P"), 1)
                << run.out;
        }
        EXPECT_NE(run.out.find("park: "), std::string::npos);
        EXPECT_NE(run.out.find("  starter: slot "), std::string::npos);
        EXPECT_NE(run.out.find("pre-game injuries:"), std::string::npos);
    }
}

TEST_F(GameSetupInspect, SameSeedSameGameAndWriteLeavesOnlyASoundGameFile) {
    const fs::path game_file = fs::path(work()) / "game.35";
    const fs::path majors = fs::path(work()) / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY) /
                            (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35");
    const std::string majors_before = read_bytes(majors);
    // The file found below must come from this test's own runs, not from an earlier one.
    fs::remove(game_file);

    const SetupRun first = setup(2, 3, "77");
    const SetupRun again = setup(2, 3, "77", {"--write"});
    ASSERT_EQ(first.exit_code, 0);
    ASSERT_EQ(again.exit_code, 0);
    // One comparison covers two rules: the same seed prints the same text, and "--write" adds just
    // its closing line.
    EXPECT_EQ(again.out, first.out + "wrote game.35\n");
    EXPECT_EQ(read_bytes(majors), majors_before);

    const std::string bytes = read_bytes(game_file);
    // The copy below takes bytes.size() bytes into one record, so a file of another size has to
    // stop the test here.
    ASSERT_EQ(bytes.size(), GAME_RECORD_SIZE);
    auto game = std::make_unique<GameRecord>();
    std::memcpy(static_cast<void*>(game.get()), bytes.data(), bytes.size());
    EXPECT_EQ(validate_game_record(*game), 1);
    EXPECT_EQ(game->home_code, 2);
    EXPECT_EQ(game->visiting_code, 3);
    for (int side = 0; side < 2; ++side) {
        // batting_order leads from a place to an index into entry, and the low four bits of that
        // entry must lead back to the place, counted from 0. For place 3 an entry of 0x23 fits,
        // since 0x23 & 0x0f is 3.
        for (int place = 0; place < GAME_BATTING_PLACES; ++place)
            EXPECT_EQ(game->entry[side][game->batting_order[side][place]] & 0x0f, place);
        EXPECT_NE(game->entry[side][game->current_pitcher[side]], 0);
    }
    // The working directory is shared by the whole suite, so the game must not stay behind for
    // another test.
    fs::remove(game_file);
}

TEST_F(GameSetupInspect, BadArgumentsAndMissingTeamsAreRefused) {
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--work", work(), "--home", "0", "--visitor", "1"},
        {"--work", work(), "--home", "0", "--visitor", "0", "--seed", "1"},
        {"--work", work(), "--home", "60", "--visitor", "1", "--seed", "1"},
        {"--work", work(), "--home", "x", "--visitor", "1", "--seed", "1"},
        {"--work", work(), "--home", "0", "--visitor", "1", "--seed", "1", "--colour", "red"},
        {"--work", work(), "--home", "0", "--visitor", "1", "--seed", "1", "--kind", "friendly"},
        // The kit fills divisions of 5, 5 and 4 teams: index 5 of the first league is empty.
        {"--work", work(), "--home", "5", "--visitor", "1", "--seed", "1"},
        {"--work", data(), "--home", "0", "--visitor", "1", "--seed", "1"},
        {"--work", (root_ / "nowhere").string(), "--home", "0", "--visitor", "1", "--seed", "1"},
    };
    // The command runs in this process, so a working directory left changed after a refusal would
    // carry over into the next case and the other tests.
    const fs::path before = fs::current_path();
    for (const auto& args : bad) {
        std::string joined;
        for (const std::string& a : args) joined += a + " ";
        EXPECT_EQ(run_setup(args).exit_code, 2) << joined;
        EXPECT_EQ(fs::current_path(), before) << joined;
    }
}

} // namespace
} // namespace vellamore
