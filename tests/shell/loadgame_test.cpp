// The saved-games listing, the texts of its rows and detail lines, the refusal of files that
// are no whole game, and the screen's choosing by pairs of clicks, on the kit's universe.
#include "shell/loadgame.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/initgame.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"
#include "season/seasonui.h"
#include "shell_screen_fixture.h"
#include "../test_files.h"

namespace vellamore::testing {
namespace {

namespace fs = std::filesystem;

constexpr int ROW_X = 200;
// The row pitch is 14 pixels, so row 0 is clicked at y 101 and row 1 at y 115.
int row_y(int row) { return 101 + 14 * row; }
constexpr int LOAD_X = 320, LOAD_Y = 465;
// The detail lines' box, where only their gold ink is drawn over the picture.
constexpr int DETAILS_LEFT = 122, DETAILS_TOP = 263, DETAILS_WIDTH = 364, DETAILS_HEIGHT = 69;
// The details count as drawn when a pixel of this colour index is found in the box, so the check
// works only while the picture beneath has no such pixel there.
constexpr std::uint8_t DETAIL_INK = 5;

class SavedGames : public ShellTeamsTest {
  protected:
    // The listing is a global that outlives a test, so it is emptied here, or one test's count and
    // choice would carry over into the next.
    void SetUp() override {
        ShellTeamsTest::SetUp();
        saved_games = SavedGameTable{};
    }

    // Writes exactly the size asked for, which lets a test make a file shorter or longer than a
    // record. The stream closes on return, so the code under test then sees the whole file.
    static void write_file(const fs::path& path, const void* data, std::size_t size) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A saved game of two kit teams (first league, indexes 0 and 1) with the given facts.
    static std::unique_ptr<GameRecord> game(std::uint8_t kind, std::uint8_t night,
                                            std::uint8_t inning) {
        auto record = std::make_unique<GameRecord>();
        record->visiting_code = make_team_code(0, 0);
        record->home_code = make_team_code(0, 1);
        record->kind = kind;
        record->night_game = night;
        record->inning = inning;
        // The two scores differ so that a swap of the sides would show: runs[0] is printed first,
        // giving "3 TO 4".
        record->runs[0] = 3;
        record->runs[1] = 4;
        return record;
    }
    // Takes the expected name from the loaded universe instead of spelling it out, so the tests
    // hold whatever the kit calls its teams.
    static std::string upper_name(std::uint8_t code) {
        std::string name(league_team_name(*current_universe, code));
        // The cast to unsigned char is needed because toupper is undefined for negative values
        // other than EOF, which a plain char can hold.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return name;
    }
    // Copies only the first count entries, so whatever lies in the table behind them does not
    // enter the comparison.
    static std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (int i = 0; i < saved_games.count; ++i)
            names.emplace_back(saved_games.names[static_cast<std::size_t>(i)].data());
        return names;
    }
};

TEST_F(SavedGames, DetailLinesSayTheTeamsKindScoreInningAndTimeOfDay) {
    const std::string visitors = upper_name(make_team_code(0, 0));
    const std::string home = upper_name(make_team_code(0, 1));
    ASSERT_FALSE(visitors.empty());
    ASSERT_FALSE(home.empty());
    struct Case {
        std::uint8_t kind, night, inning;
        const char* kind_line;
        const char* inning_line;
        const char* time_line;
    };
    // An all-star game and the unknown kind 9 leave only the kind line blank; the other four lines
    // are still filled. A night_game of 2 reads as a day game, so just 1 means night, and inning
    // 12 takes TH although it ends in 2.
    const Case cases[] = {
        {GAME_KIND_POSTSEASON, 1, 7, "POST SEASON GAME", "7TH INNING", "NIGHT GAME"},
        {GAME_KIND_REGULAR, 0, 1, "REGULAR SEASON GAME", "1ST INNING", "DAY GAME"},
        {GAME_KIND_EXHIBITION, 2, 12, "EXHIBITION GAME", "12TH INNING", "DAY GAME"},
        {GAME_KIND_ALL_STAR, 1, 3, "", "3RD INNING", "NIGHT GAME"},
        {9, 0, 2, "", "2ND INNING", "DAY GAME"},
    };
    for (const Case& c : cases) {
        // Without the cast the kind would be printed as a character, not as a number.
        SCOPED_TRACE(static_cast<int>(c.kind));
        const auto record = game(c.kind, c.night, c.inning);
        const auto lines = saved_game_details(*record);
        EXPECT_EQ(lines[0], visitors + " AT " + home);
        EXPECT_EQ(lines[1], c.kind_line);
        EXPECT_EQ(lines[2], "3 TO 4");
        EXPECT_EQ(lines[3], c.inning_line);
        EXPECT_EQ(lines[4], c.time_line);
        EXPECT_EQ(saved_game_row(*record), visitors + " AT " + home + " 3 TO 4");
    }
}

TEST_F(SavedGames, AllStarTeamsAreNamedByTheirLeaguesAndStrayCodesNameNoGame) {
    auto record = game(GAME_KIND_ALL_STAR, 1, 5);
    // The second league's team is made the visitor, so a result that merely followed league order
    // would come out the wrong way round.
    record->visiting_code = ALL_STAR_SECOND;
    record->home_code = ALL_STAR_FIRST;
    std::string second(field_text(current_universe->leagues[1].name));
    std::string first(field_text(current_universe->leagues[0].name));
    for (std::string* name : {&first, &second})
        for (char& c : *name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(saved_game_details(*record)[0], second + " AT " + first);

    // Past the 30 names of a league, an unnamed index (the kit leaves 5 empty), a code with
    // high bits, no team: the row and every detail line stay empty.
    for (std::uint8_t stray : {std::uint8_t{0x1f}, std::uint8_t{5}, std::uint8_t{0x45},
                               std::uint8_t{0x80}, NO_TEAM}) {
        SCOPED_TRACE(static_cast<int>(stray));
        // Only the home code is replaced and the visiting code stays good, which shows that one
        // bad code is enough to blank the row and all the detail lines.
        auto bad = game(GAME_KIND_REGULAR, 0, 4);
        bad->home_code = stray;
        EXPECT_EQ(saved_game_row(*bad), "");
        for (const std::string& line : saved_game_details(*bad)) EXPECT_EQ(line, "");
    }
}

TEST_F(SavedGames, TheFirstSavedGameComesFirstWhereverTheListingPutsIt) {
    const auto record = game(GAME_KIND_REGULAR, 0, 1);
    // Capitals come first in the listing's name order.
    for (const char* name : {"GAME.2", "GAME.5", "game.0"})
        write_file(universe_dir() / name, record.get(), GAME_RECORD_SIZE);
    // The name fits the pattern, but a directory must not count: the listing answers 3, not 4.
    fs::create_directory(universe_dir() / "game.7"); // no file
    EXPECT_EQ(list_saved_games(), 3);
    // The first saved game changes places with the top entry and is not inserted above it. In name
    // order the files are GAME.2, GAME.5, game.0; exchanging the first and the last gives game.0,
    // GAME.5, GAME.2, while an insertion would have left GAME.2 second.
    EXPECT_EQ(listed(), (std::vector<std::string>{"game.0", "GAME.5", "GAME.2"}));
}

TEST_F(SavedGames, TheListingStopsAtItsTableAndPassesOverLongNames) {
    const auto record = game(GAME_KIND_REGULAR, 0, 1);
    // In capitals this name would sort ahead of every "game." name, so if it were taken it would
    // show as the first entry.
    write_file(universe_dir() / "GAME.ABCDEFGHIJKLMNO", record.get(), GAME_RECORD_SIZE); // 20
    std::vector<std::string> expected;
    // Numbers from 10 to 39 all have two digits, so name order and number order agree. There is no
    // game.0 among them, so no entry is moved to the top.
    for (int n = 10; n < 40; ++n) {
        const std::string name = "game." + std::to_string(n);
        write_file(universe_dir() / name, record.get(), GAME_RECORD_SIZE);
        // The names expected are the lowest ones, as many as the table holds; the later files are
        // dropped.
        if (expected.size() < SAVED_GAME_SLOTS) expected.push_back(name);
    }
    EXPECT_EQ(list_saved_games(), SAVED_GAME_SLOTS);
    EXPECT_EQ(listed(), expected);
}

TEST_F(SavedGames, OnlyAWholeGameRecordIsReadOrHandedOver) {
    const auto record = game(GAME_KIND_REGULAR, 0, 1);
    // One byte more than a record gives the "long" case its extra byte, and the shorter cases
    // write a leading part of the same good record.
    std::vector<char> bytes(GAME_RECORD_SIZE + 1);
    std::memcpy(bytes.data(), record.get(), GAME_RECORD_SIZE);
    struct Case {
        const char* what;
        std::size_t size; // 0: no file at all
    };
    // A size of 0 stands for no file, so the case called "empty" writes a single byte.
    const Case cases[] = {{"short", GAME_RECORD_SIZE - 1}, {"long", GAME_RECORD_SIZE + 1},
                          {"empty", 1}, {"missing", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = universe_dir() / "game.3";
        // Clears the file of the round before, without which the "missing" case would still find
        // the long one.
        fs::remove(path);
        if (c.size != 0) write_file(path, bytes.data(), c.size);
        const std::string before = read_bytes(path);
        // An older hand-off must not be taken for this one.
        write_file(work() / HANDED_GAME_FILE, record.get(), GAME_RECORD_SIZE);

        auto read = std::make_unique<GameRecord>();
        // Starts from a real team code, so NO_TEAM afterwards proves that the failed read itself
        // reset the record.
        read->home_code = 1;
        EXPECT_FALSE(read_saved_game("game.3", *read));
        EXPECT_EQ(read->home_code, NO_TEAM);
        EXPECT_EQ(read->visiting_code, NO_TEAM);
        EXPECT_FALSE(hand_over_saved_game("game.3"));
        // A refused hand-over also removes the earlier hand-off file, so a stale game cannot be
        // picked up in its place.
        EXPECT_FALSE(fs::exists(work() / HANDED_GAME_FILE));
        EXPECT_EQ(read_bytes(path), before) << "the saved game is only read";
    }
    // Names that are not plain file names of the universe directory are never opened.
    write_file(work() / "teams35" / "game.4", record.get(), GAME_RECORD_SIZE);
    auto read = std::make_unique<GameRecord>();
    // The file just written is a whole game, so the refusal has to come from the name and not from
    // the contents.
    EXPECT_FALSE(read_saved_game("..\\game.4", *read));
    EXPECT_FALSE(read_saved_game("", *read));
}

TEST_F(SavedGames, ARowChosenTwiceIsLetGoAndLoadGameWithoutAChoiceStays) {
    const auto saved = game(GAME_KIND_POSTSEASON, 1, 7);
    write_file(universe_dir() / "game.1", saved.get(), GAME_RECORD_SIZE);
    // Both flags start at the opposite of what is expected, so a step that never ran would fail
    // the test.
    bool details_after_first = false;
    bool details_after_second = true;
    int chosen_after_first = -1;
    int chosen_after_second = -1;
    Script script;
    // The steps are only queued here and run inside load_saved_game. The lambdas look at the
    // screen between two clicks and write to the locals above, which must therefore outlive the
    // run.
    script.click(LOAD_X, LOAD_Y) // nothing chosen: nothing happens
        .click(ROW_X, row_y(0))
        .then([&] {
            chosen_after_first = saved_games.chosen;
            details_after_first = area_has(DETAILS_LEFT, DETAILS_TOP, DETAILS_WIDTH,
                                           DETAILS_HEIGHT, DETAIL_INK);
        })
        .click(ROW_X, row_y(0))
        .then([&] {
            chosen_after_second = saved_games.chosen;
            details_after_second = area_has(DETAILS_LEFT, DETAILS_TOP, DETAILS_WIDTH,
                                            DETAILS_HEIGHT, DETAIL_INK);
        })
        .click(ROW_X, row_y(1)) // past the list: nothing to choose
        .key(KEY_ESC)
        .key(KEY_ENTER); // Main, its first item
    // The script has to be in place before the screen starts, since load_saved_game returns only
    // once a step has led out of it.
    play(script);
    const int result = load_saved_game();
    EXPECT_TRUE(script_finished());
    EXPECT_EQ(result, menu_code(MENU_MAIN, 0));
    EXPECT_EQ(chosen_after_first, 0);
    EXPECT_TRUE(details_after_first);
    EXPECT_EQ(chosen_after_second, NO_SAVED_GAME);
    EXPECT_FALSE(details_after_second);
    // The click past the list left no choice behind. With the menu state and the absent hand-off
    // file below, this shows that leaving by the menu starts no game.
    EXPECT_EQ(saved_games.chosen, NO_SAVED_GAME);
    EXPECT_EQ(system_record->run_state, RUN_STATE_MENU);
    EXPECT_FALSE(fs::exists(work() / HANDED_GAME_FILE));
}

} // namespace
} // namespace vellamore::testing
