// Choosing, erasing and copying universes on a copy of the stand-in installation, whose
// universe lies both on the hard disk (in use) and in the read-only tree; and the disc prompts.
#include "shell/univsel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "generic/input.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/music.h"
#include "generic/screens2.h"
#include "model/fixed_text.h"
#include "model/universe.h"
#include "shell_screen_fixture.h"

namespace vellamore::testing {
namespace {

namespace fs = std::filesystem;

// Drives the universe selection screen with scripted clicks and keys, and calls its list, erase,
// copy and disc prompt functions directly, then checks both the outcome and the files left on
// disk. A test first adds what it needs to the hard disk tree, queues its input through the
// fixture, and runs the call that consumes it. Results come back through return values and output
// arguments, but also through shared globals such as universe_list, last_message and
// music_allowed, so loops over cases reset what an earlier case could leave behind. The expected
// counts rely on a hard disk tree that starts with the kit's universe alone.
const std::string KIT = std::string(KIT_UNIVERSE_DIRECTORY);

// Click points in screen pixels; they have to follow the screen's layout, or a script clicks
// beside its target. ROW_X is the middle of the list row measured in the colour test: 264 + 138 /
// 2 = 333.
constexpr int ROW_X = 333;
// Rows are 14 pixels apart and the first starts at y 155, so 161 hits the middle of its 13 lines.
// Row 5, for example, gives 161 + 70 = 231.
int row_y(int row) { return 161 + 14 * row; }
constexpr int CD_X = 280, HD_X = 426, SOURCE_Y = 129;
constexpr int LOAD_X = 245, CANCEL_X = 353, ERASE_X = 462, BUTTONS_Y = 327;
constexpr int YES_X = 248, NO_X = 364, ANSWER_Y = 239;

class UniverseSelectionTest : public ShellUniverseTest {
  protected:
    // A file that cannot be opened gives an empty vector, so callers check the size before they
    // index into the bytes.
    static std::vector<char> bytes_of(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write_bytes(const fs::path& path, const std::vector<char>& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A universe directory holding a copy of the kit's majors file under another display
    // name (cut to `size` bytes when given), and one team file.
    static void add_universe(const fs::path& tree, const std::string& directory,
                             const std::string& display_name, std::size_t size = UNIVERSE_RECORD_SIZE) {
        // Starting from the kit's real record keeps every other field valid, so a listing can only
        // differ through the directory name, the display name or the size. A failed ASSERT here
        // leaves this helper only; the calling test carries on.
        std::vector<char> majors = bytes_of(work() / "teams35" / KIT / (KIT + ".m35"));
        ASSERT_EQ(majors.size(), UNIVERSE_RECORD_SIZE);
        // All 15 bytes are cleared and at most 14 copied, which leaves a terminating zero even for
        // a name that is too long and no remainder of the kit's name behind a shorter one.
        std::memset(majors.data() + offsetof(UniverseRecord, display_name), 0, 15);
        std::memcpy(majors.data() + offsetof(UniverseRecord, display_name), display_name.data(),
                    std::min<std::size_t>(display_name.size(), 14));
        // Cutting comes last because the display name is written at its offset in the full record;
        // a size of 100 then leaves a majors file that is too short to be listed.
        majors.resize(size);
        write_bytes(tree / directory / (directory + ".m35"), majors);
        write_bytes(tree / directory / "team1.t35", {'t'});
    }
    static fs::path hard_disk() { return work() / "teams35"; }

    struct Chosen {
        int result;
        int source;
        std::string directory, display_name;
    };
    // Queues the input before opening the screen, since choose_universe runs until the script
    // makes it return. The names start as "kept", so a test can tell names left alone from names
    // filled in. The check for a finished script catches a screen that closed before it had used
    // all the input.
    Chosen choose(Script script) {
        play(std::move(script));
        Chosen chosen{0, -1, "kept", "kept"};
        chosen.result = choose_universe(chosen.directory, chosen.display_name, chosen.source);
        EXPECT_TRUE(script_finished());
        return chosen;
    }
};

// Five directories are added but only two join the kit's: TOOLONGNAME has 11 characters, SHORT has
// a majors file of 100 bytes, and NOMAJORS has a team file alone.
TEST_F(UniverseSelectionTest, OnlyDirectoriesWithAWholeMajorsFileAndAPlainNameAreListed) {
    add_universe(hard_disk(), "SECOND", "Second World");
    add_universe(hard_disk(), "lower", "Lower Case");
    add_universe(hard_disk(), "TOOLONGNAME", "Too Long");
    add_universe(hard_disk(), "SHORT", "Short File", 100);
    fs::create_directories(hard_disk() / "NOMAJORS");
    write_bytes(hard_disk() / "NOMAJORS" / "team1.t35", {'t'});

    ASSERT_EQ(list_universes(UNIVERSE_SOURCE_HARD_DISK), 3);
    // The order matters as well as the content: SECOND comes ahead of the kit's universe, which is
    // why other tests that add SECOND reach it by clicking row 0.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"SECOND", "Second World"}, {KIT, std::string(KIT_UNIVERSE_NAME)}, {"lower", "Lower Case"}};
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(universe_list[n].directory, expected[n].first) << "the name as found on disk";
        EXPECT_EQ(universe_list[n].display_name, expected[n].second);
    }
    // The read-only tree has the kit's universe, its one-division universe and its copy under
    // another name.
    ASSERT_EQ(list_universes(UNIVERSE_SOURCE_CD), 3);
    EXPECT_EQ(universe_list[0].directory, KIT);
    EXPECT_EQ(universe_list[1].directory, std::string(KIT_ONE_DIVISION_DIRECTORY));
    EXPECT_EQ(universe_list[1].display_name, std::string(KIT_ONE_DIVISION_NAME));
    EXPECT_EQ(universe_list[2].directory, std::string(KIT_SECOND_UNIVERSE_DIRECTORY));
    EXPECT_EQ(universe_list[2].display_name, std::string(KIT_SECOND_UNIVERSE_NAME));
}

TEST_F(UniverseSelectionTest, TheUniverseInUseIsColouredOnlyInTheHardDiskList) {
    add_universe(hard_disk(), "SECOND", "Second World");
    constexpr int ROW_LEFT = 264, ROW_WIDTH = 138, ROW_HEIGHT = 13;
    // Looks for a colour within one row's own area. Row 1 covers y 169 to 181, so ink from the
    // neighbouring rows cannot count.
    auto row_has = [](int row, std::uint8_t colour) {
        return ShellScreenTest::area_has(ROW_LEFT, 155 + 14 * row, ROW_WIDTH, ROW_HEIGHT, colour);
    };
    bool hard_disk_row[2] = {};
    // Starts as true, the opposite of what is expected, so the test fails if the step that
    // measures it does not run.
    bool cd_row = true;
    bool cd_named = false;
    Script script;
    // The colours have to be sampled from inside the script, while the list is still on the
    // screen. The steps write to locals by reference, so these must outlive the call to choose.
    script.then([&] {
        hard_disk_row[0] = row_has(0, UNIVERSE_IN_USE_INK);
        hard_disk_row[1] = row_has(1, UNIVERSE_IN_USE_INK);
    });
    script.click(CD_X, SOURCE_Y).then([&] {
        cd_row = row_has(0, UNIVERSE_IN_USE_INK);
        // Shows that the CD row was drawn at all; an empty row would also lack the in-use colour
        // and let the other check pass for the wrong reason.
        cd_named = row_has(0, 0);
    });
    script.click(CANCEL_X, BUTTONS_Y);
    const Chosen chosen = choose(script);
    EXPECT_FALSE(hard_disk_row[0]) << "SECOND is not in use";
    EXPECT_TRUE(hard_disk_row[1]) << "the kit's universe is";
    EXPECT_FALSE(cd_row);
    EXPECT_TRUE(cd_named) << "the CD row shows its name in the plain colour";
    EXPECT_EQ(chosen.result, RESULT_STAY);
    EXPECT_EQ(chosen.source, UNIVERSE_SOURCE_NONE);
}

TEST_F(UniverseSelectionTest, OnlyLoadWithAChosenUniverseFillsTheNames) {
    // Cancelling and loading both return RESULT_STAY, so the result alone does not show whether a
    // universe was chosen; the source and the two names do.
    struct Case {
        const char* what;
        Script script;
        int result, source;
        std::string directory, display_name;
    };
    const std::string name(KIT_UNIVERSE_NAME);
    // The hard disk list has one entry here, so row 0 is the kit's universe and row 5 is empty. In
    // the last case Esc and Enter take item 0 of the main menu: the result becomes that menu code,
    // and the row chosen before it is dropped.
    Case cases[] = {
        {"CANCEL", Script{}.click(ROW_X, row_y(0)).click(CANCEL_X, BUTTONS_Y), RESULT_STAY,
         UNIVERSE_SOURCE_NONE, "kept", "kept"},
        {"LOAD without a choice", Script{}.click(LOAD_X, BUTTONS_Y), RESULT_STAY,
         UNIVERSE_SOURCE_NONE, "kept", "kept"},
        {"an empty row, then LOAD", Script{}.click(ROW_X, row_y(5)).click(LOAD_X, BUTTONS_Y),
         RESULT_STAY, UNIVERSE_SOURCE_NONE, "kept", "kept"},
        {"LOAD from the hard disk", Script{}.click(ROW_X, row_y(0)).click(LOAD_X, BUTTONS_Y),
         RESULT_STAY, UNIVERSE_SOURCE_HARD_DISK, KIT, name},
        {"LOAD from the CD",
         Script{}.click(CD_X, SOURCE_Y).click(ROW_X, row_y(0)).click(LOAD_X, BUTTONS_Y),
         RESULT_STAY, UNIVERSE_SOURCE_CD, KIT, name},
        {"a choice forgotten by switching the source",
         Script{}.click(ROW_X, row_y(0)).click(CD_X, SOURCE_Y).click(LOAD_X, BUTTONS_Y),
         RESULT_STAY, UNIVERSE_SOURCE_NONE, "kept", "kept"},
        {"a menu choice", Script{}.click(ROW_X, row_y(0)).key(KEY_ESC).key(KEY_ENTER),
         menu_code(MENU_MAIN, 0), UNIVERSE_SOURCE_NONE, "kept", "kept"},
    };
    for (Case& c : cases) {
        const Chosen chosen = choose(c.script);
        EXPECT_EQ(chosen.result, c.result) << c.what;
        EXPECT_EQ(chosen.source, c.source) << c.what;
        EXPECT_EQ(chosen.directory, c.directory) << c.what;
        EXPECT_EQ(chosen.display_name, c.display_name) << c.what;
        EXPECT_TRUE(menu_item_enabled(MENU_HELP, 1)) << c.what << ": the Help menu is given back";
    }
}

TEST_F(UniverseSelectionTest, EraseAnsweredNoKeepsTheUniverseAndYesRemovesIt) {
    add_universe(hard_disk(), "SECOND", "Second World");
    std::size_t listed_after_no = 0, listed_after_yes = 0;
    bool kept = false;
    Script script;
    script.click(ROW_X, row_y(0)).click(ERASE_X, BUTTONS_Y).click(NO_X, ANSWER_Y);
    // The file has to be checked between the two answers, because the second round erases it
    // before choose returns.
    script.then([&] {
        listed_after_no = universe_list.size();
        kept = fs::exists(hard_disk() / "SECOND" / "SECOND.m35");
    });
    // The row is clicked again so that the second round does not depend on a choice surviving the
    // answer No.
    script.click(ROW_X, row_y(0)).click(ERASE_X, BUTTONS_Y).click(YES_X, ANSWER_Y);
    script.then([&] { listed_after_yes = universe_list.size(); });
    script.click(CANCEL_X, BUTTONS_Y);
    EXPECT_EQ(choose(script).result, RESULT_STAY);
    EXPECT_TRUE(kept);
    EXPECT_EQ(listed_after_no, 2u);
    EXPECT_EQ(listed_after_yes, 1u);
    EXPECT_FALSE(fs::exists(hard_disk() / "SECOND"));
    EXPECT_TRUE(fs::exists(hard_disk() / KIT / (KIT + ".m35")));
}

TEST_F(UniverseSelectionTest, ErasingTheUniverseInUseOrFromTheCdIsRefused) {
    struct Case {
        const char* what;
        Script script;
        int messages;
        std::string first_line;
    };
    // Without SECOND, row 0 is the kit's universe in both lists. The space answers the message, so
    // the case that shows none has no such key; an extra one would be input the screen did not ask
    // for.
    Case cases[] = {
        {"in use", Script{}.click(ROW_X, row_y(0)).click(ERASE_X, BUTTONS_Y).key(' '), 1,
         "You can't erase the universe you"},
        {"from the CD",
         Script{}.click(CD_X, SOURCE_Y).click(ROW_X, row_y(0)).click(ERASE_X, BUTTONS_Y).key(' '),
         1, "YOU CANNOT ERASE FROM"},
        {"nothing chosen", Script{}.click(ERASE_X, BUTTONS_Y), 0, ""},
    };
    for (Case& c : cases) {
        // The message record outlives a call, so without this reset the last case would still see
        // the count and text of the one before it.
        last_message = ShownMessage{};
        // Each script gets its closing click here, which is why the cases are not const.
        c.script.click(CANCEL_X, BUTTONS_Y);
        EXPECT_EQ(choose(c.script).result, RESULT_STAY) << c.what;
        EXPECT_EQ(last_message.count, c.messages) << c.what;
        EXPECT_EQ(last_message.lines[0], c.first_line) << c.what;
        EXPECT_TRUE(fs::exists(hard_disk() / KIT / (KIT + ".m35"))) << c.what;
        EXPECT_TRUE(fs::exists(data_root() / "vell35" / "teams35" / KIT / (KIT + ".m35")))
            << c.what;
    }
}

TEST_F(UniverseSelectionTest, EraseTouchesOnlyThePlainFilesOfOneUniverseDirectory) {
    // Names that are not plain directory names erase nothing.
    for (const char* name : {"", ".", "..", "../teams35", "A/B", "A\\B", "TOOLONGNAME", "C:X"}) {
        EXPECT_FALSE(erase_universe(name)) << name;
    }
    EXPECT_TRUE(fs::exists(hard_disk() / KIT / (KIT + ".m35")));

    // A link to a directory elsewhere is not followed.
    const fs::path outside = work() / "outside";
    // The file outside is named like a team file, so an erase that went through the link would
    // find something to remove.
    write_bytes(outside / "keep.t35", {'k'});
    fs::create_directory_symlink(outside, hard_disk() / "LINKED");
    EXPECT_FALSE(erase_universe("LINKED"));
    EXPECT_TRUE(fs::exists(outside / "keep.t35"));

    // A subdirectory is not emptied, so its parent stays.
    add_universe(hard_disk(), "NESTED", "Nested");
    write_bytes(hard_disk() / "NESTED" / "SUB" / "inner.t35", {'i'});
    // False does not mean that nothing changed: the files directly in NESTED are already gone when
    // the remaining subdirectory keeps the directory from being removed.
    EXPECT_FALSE(erase_universe("NESTED"));
    EXPECT_TRUE(fs::exists(hard_disk() / "NESTED" / "SUB" / "inner.t35"));
    EXPECT_FALSE(fs::exists(hard_disk() / "NESTED" / "NESTED.m35"));

    // The name is matched without regard to case.
    add_universe(hard_disk(), "SECOND", "Second World");
    EXPECT_TRUE(erase_universe("second"));
    EXPECT_FALSE(fs::exists(hard_disk() / "SECOND"));
}

TEST_F(UniverseSelectionTest, ACdUniverseIsCopiedIntoTheFirstFreeNumber) {
    // An empty directory is enough to make number 0 taken, although it holds no universe and does
    // not appear in the list below.
    fs::create_directories(hard_disk() / "0");
    ASSERT_EQ(copy_universe_from_cd(KIT), 1);
    const fs::path copy = hard_disk() / "1";
    EXPECT_FALSE(fs::exists(copy / (KIT + ".m35")));
    // The copy is renamed inside as well as outside: the majors file takes the new directory's
    // name and so does the directory field in its record, while the display name stays the kit's.
    const std::vector<char> majors = bytes_of(copy / "1.m35");
    ASSERT_EQ(majors.size(), UNIVERSE_RECORD_SIZE);
    EXPECT_STREQ(majors.data() + offsetof(UniverseRecord, directory), "1");
    EXPECT_STREQ(majors.data() + offsetof(UniverseRecord, display_name), KIT_UNIVERSE_NAME.data());
    const auto files_in = [](const fs::path& dir) {
        return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    };
    // Equal counts show that the majors file was renamed and not duplicated, and that no other
    // file was left behind.
    EXPECT_EQ(files_in(copy), files_in(data_root() / "vell35" / "teams35" / KIT));
    ASSERT_EQ(list_universes(UNIVERSE_SOURCE_HARD_DISK), 2);
    EXPECT_EQ(universe_list[0].directory, "1");

    // With 0 and 1 in use, 2 is the next free number, so that is where a leftover of either failed
    // copy would appear.
    EXPECT_EQ(copy_universe_from_cd("../teams35"), 0);
    EXPECT_EQ(copy_universe_from_cd("MISSING"), 0) << "nothing to copy";
    EXPECT_FALSE(fs::exists(hard_disk() / "2")) << "the failed copy is removed";
}

TEST_F(UniverseSelectionTest, NoCopyWithoutDiskSpace) {
    set_free_disk_space_override(1000);
    // The refusal shows a message that waits for a key, so the key must be queued before the call.
    play(Script{}.key(' '));
    EXPECT_EQ(copy_universe_from_cd(KIT), 0);
    EXPECT_EQ(last_message.lines[0], "YOU DO NOT HAVE ENOUGH HARD DISK");
    EXPECT_FALSE(fs::exists(hard_disk() / "0"));
}

TEST_F(UniverseSelectionTest, TheSiblingDiscIsAskedForAtMostThreeTimes) {
    const fs::path disc = data_root() / "PASTERA";
    struct Case {
        const char* what;
        Script script;
        int result;
        int messages;
        std::uint8_t music_allowed;
    };
    // A try that is confirmed shows two messages, the prompt and the wait, so three tries give 6.
    // Esc ends at the first prompt, before any wait, which gives 1 and leaves music switched off.
    Case cases[] = {
        {"Esc", Script{}.key(KEY_ESC), 0, 1, 0},
        {"found on the third try",
         Script{}.key(KEY_ENTER).key(KEY_ENTER).then([disc] {
             fs::create_directories(disc);
             host::push_key(KEY_ENTER);
         }),
         1, 6, 1},
        {"three tries", Script{}.key(KEY_ENTER).key(KEY_ENTER).key(KEY_ENTER), 0, 6, 1},
    };
    for (Case& c : cases) {
        // The second case creates the disc's directory; if it stayed, the third would find the
        // disc on its first try.
        fs::remove_all(disc);
        last_message = ShownMessage{};
        play(c.script);
        EXPECT_EQ(ask_for_sibling_cd(), c.result) << c.what;
        EXPECT_EQ(last_message.count, c.messages) << c.what;
        EXPECT_EQ(music_allowed, c.music_allowed) << c.what;
        EXPECT_TRUE(script_finished()) << c.what;
        // Undoes the Esc case, which leaves music off, so each case starts with music allowed.
        allow_music(1);
    }
}

TEST_F(UniverseSelectionTest, TheGameDiscIsAskedForUntilTheSiblingDiscIsGone) {
    const fs::path disc = data_root() / "PASTERA";
    fs::create_directories(disc);
    // The first Enter is given while the directory still exists, so the prompt must come back. The
    // next step removes the directory before it pushes the second Enter; in the other order the
    // disc could still be found and a third prompt would have no key to answer it.
    play(Script{}.key(KEY_ENTER).then([disc] {
        fs::remove_all(disc);
        host::push_key(KEY_ENTER);
    }));
    ask_for_game_cd();
    EXPECT_EQ(last_message.count, 4) << "two prompts, each followed by the wait";
    EXPECT_EQ(last_message.lines[1], "PLEASE WAIT -- LOADING CD");
    EXPECT_EQ(music_allowed, 1);
}

} // namespace
} // namespace vellamore::testing
