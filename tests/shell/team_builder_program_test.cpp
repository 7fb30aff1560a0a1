// The create-team wizard and the roster editor in the whole program, run headless with a
// script from the title screen in a stand-in installation: players are dragged from the pool
// onto the team's rows, the wizard names and stores its team, the roster editor saves or
// gives up its changes; the files are checked after Exit to System.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "editor/colors.h"
#include "editor/newteam.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "program_tree.h"
#include "shell/createtm.h"
#include "shell/poolpage.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::joined;
using ::vellamore::testing::read_bytes;
using ::vellamore::testing::read_whole_record;

// Walks from the title screen to an item of the fifth menu: one DOWN per item number, so item 0 is
// reached with none. utilities_item(4, 76) gives twelve steps: six to the menu, four DOWNs, ENTER
// and the check for screen 76. The screen check has to stay the last step, since the full-pool
// test cuts it off by position.
std::vector<std::string> utilities_item(int item, int screen) {
    std::vector<std::string> steps = {"expect-screen 74", "key ESC", "key RIGHT", "key RIGHT", "key RIGHT",
                                      "key RIGHT"};
    for (int i = 0; i < item; ++i) steps.push_back("key DOWN");
    steps.push_back("key ENTER");
    steps.push_back("expect-screen " + std::to_string(screen));
    return steps;
}
const std::vector<std::string> CREATE_TEAM = utilities_item(0, 58);
const std::vector<std::string> ADD_PLAYERS = utilities_item(4, 76);
// Names no screen at its start, so the same keys can follow any editor page as well as the title
// screen.
const std::vector<std::string> EXIT_FROM_SCREEN = {"key ESC", "key UP", "key ENTER"};
// Built from the constant above when the program starts. Constants of one source file are
// initialized in the order they are defined, so EXIT_FROM_SCREEN has to stay above this line.
const std::vector<std::string> EXIT_TO_SYSTEM = joined({{"expect-screen 74"}, EXIT_FROM_SCREEN});
// The status bar's three buttons.
const std::vector<std::string> OTHER_PAGE = {"click 150 465"};
const std::vector<std::string> DONE = {"click 320 465"};
const std::vector<std::string> RESTORE = DONE; // the roster editor's middle button
const std::vector<std::string> NEW_SOURCE = {"click 490 465"};

// The y coordinate of a list row, six units below its top edge so that the pointer lands inside
// the row and not on its border. Pool and team lists share these rows, so one function serves both
// ends of a drag.
int row_y(int row) { return POOL_ROW_TOP + POOL_ROW_PITCH * row + 6; }
// Pool row `from` dragged onto team row `to`.
std::string drag_in(int from, int to) {
    // The pool list is hit at x 400 and the team list at x 100. The removal test swaps the two to
    // drag a player the other way.
    return "drag 400 " + std::to_string(row_y(from)) + " 100 " + std::to_string(row_y(to));
}
// Pool rows 0..count-1 onto team rows 0..count-1.
std::vector<std::string> drag_rows(int count) {
    std::vector<std::string> steps;
    // Pool row and team row advance together, so drag_rows(15) fills team rows 0 to 14 and the
    // next free one is row 14 + 1.
    for (int row = 0; row < count; ++row) steps.push_back(drag_in(row, row));
    return steps;
}

// The script knows single keys, so the text becomes one step per character, and a space has to be
// spelled out by name. The backspaces go first to clear what the field already shows; an empty
// text therefore leaves the field emptied, which the test of the empty names uses.
std::vector<std::string> type_into(int x, int y, const std::string& text, int backspaces = 14) {
    std::vector<std::string> steps = {"click " + std::to_string(x) + " " + std::to_string(y)};
    steps.insert(steps.end(), backspaces, "key BACKSPACE");
    for (char c : text) steps.push_back(c == ' ' ? "key SPACE" : std::string("key ") + c);
    return steps;
}
// The name popup filled in and accepted.
std::vector<std::string> name_team(const std::string& name, const std::string& town, const std::string& abbreviation) {
    return joined({{"expect-screen 60"}, type_into(380, 139, name), type_into(380, 175, town),
                   type_into(377, 211, abbreviation), {"click 349 256"}});
}

// Paths and record helpers for the tests that compare files from before and after a run. Records
// are read and written as their raw bytes, so a file is exactly one record long and the structs'
// layout is the file format.
class TeamBuilder : public ::vellamore::testing::ProgramTree<class TeamBuilderTag> {
  protected:
    static fs::path universe_dir() { return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY); }
    // The majors file carries the name of its own directory, so a copy of a universe under another
    // directory needs its file renamed as well.
    static fs::path majors() { return universe_dir() / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35"); }
    static std::unique_ptr<UniverseRecord> read_universe() { return read_whole_record<UniverseRecord>(majors()); }
    static void write_universe(const UniverseRecord& universe, const fs::path& path) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the next statement reads it.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(&universe), sizeof universe);
    }
    static std::unique_ptr<TeamRecord> read_team(const fs::path& path) { return read_whole_record<TeamRecord>(path); }
    static fs::path team_path(const LeagueRecord& league, int index) {
        // Teams are found through the stem the league lists, not by a number; the same stem plus
        // ".t35" is the file name.
        return universe_dir() / (std::string(field_text(league.team_stems[index])) + ".t35");
    }
    // The user's team is the first league's first team.
    static void choose_user_team() {
        // Reads the whole record, changes one field and writes it back, so the other settings of
        // the installation survive. It has to come before run(). A failed ASSERT here leaves only
        // this helper, not the test that called it.
        auto system = read_whole_record<SystemRecord>(work() / "system.35");
        ASSERT_NE(system, nullptr);
        system->current_team_code = 0;
        std::ofstream(work() / "system.35", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(system.get()), sizeof(SystemRecord));
    }
    // Every team file of the universe, by name, as bytes.
    static std::vector<std::string> team_files() {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(universe_dir()))
            if (entry.path().extension() == ".t35") files.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so without the sort two listings of the same
        // files could compare unequal.
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(TeamBuilder, TheWizardWritesANamedTeamInNoLeagueAndItsPoolEntry) {
    const auto before = read_universe();
    ASSERT_NE(before, nullptr);
    // The wizard is expected to take the first empty entry of the pool, so its index is worked out
    // from the file as it was before the run.
    int free_entry = 0;
    while (free_entry < 64 && !field_empty(before->team_pool[free_entry])) ++free_entry;
    // With all 64 entries taken the index would be 64, one past the end of the array read below.
    ASSERT_LT(free_entry, 64);
    std::string err;
    // Fifteen batters are dragged on page 58 and ten pitchers on page 59; DONE on the second page
    // then brings up the name popup.
    const int code = run(joined({CREATE_TEAM, drag_rows(15), OTHER_PAGE, {"expect-screen 59"}, drag_rows(10),
                                 DONE,
                                 name_team("sluggers", "new town", "slgx"), EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = read_universe();
    ASSERT_NE(after, nullptr);
    // The pool entry holds the stem of the new team's file, so "0" here and "0.t35" on the disk
    // have to agree.
    EXPECT_EQ(field_text(after->team_pool[free_entry]), "0");
    const auto team = read_team(universe_dir() / "0.t35");
    ASSERT_NE(team, nullptr);
    // The names were typed in lower case and are stored in upper case.
    EXPECT_EQ(field_text(team->name), "SLUGGERS");
    EXPECT_EQ(field_text(team->home_town), "NEW TOWN");
    // Four letters were typed, "slgx", and the first three are kept.
    EXPECT_EQ(field_text(team->abbreviation), "SLG");
    EXPECT_EQ(field_text(team->file_stem), "0");
    EXPECT_EQ(field_text(team->tag), field_text(after->abbreviation));
    EXPECT_EQ(field_text(team->stadium), "FENWAY");
    // 255 marks a team that belongs nowhere: no code, no league and no division.
    EXPECT_EQ(team->team_code, 255);
    EXPECT_EQ(team->league, 255);
    EXPECT_EQ(team->division, 255);
    EXPECT_EQ(find_primary_preset(*team), 0);
    EXPECT_EQ(find_secondary_preset(*team), 0);
    EXPECT_EQ(count_position_players(*team), 15);
    EXPECT_EQ(count_pitchers(*team), 10);
    // Pitchers in 0..9, position players in 16..30; every other slot empty in all blocks.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        // Fifteen position players starting at slot 16 end at slot 30, hence the limit of 31;
        // slots 10 to 15 lie between the two groups and stay empty.
        const bool used = slot < 10 || (slot >= 16 && slot < 31);
        EXPECT_EQ(team_slot_used(*team, slot), used) << slot;
        if (used) continue;
        // Each block holds its own copy of the player record, so an empty slot has to be marked in
        // all of them.
        for (int block = 0; block < PLAYER_BLOCKS; ++block) EXPECT_EQ(team->players[block][slot].team_code, 255);
    }
    // No league lists it, and the leagues' teams are as they were.
    for (int league = 0; league < 2; ++league)
        EXPECT_EQ(std::memcmp(after->leagues[league].team_stems, before->leagues[league].team_stems,
                              sizeof before->leagues[league].team_stems),
                  0);
}

TEST_F(TeamBuilder, AnEmptiedNameIsStoredAsNoNameAndEmptiedTownAndAbbreviationStayEmpty) {
    std::string err;
    // The empty texts send just the backspaces, so whatever the popup offers is erased before it
    // is accepted. Only the team name gets a substitute text.
    const int code = run(joined({CREATE_TEAM, drag_rows(15), OTHER_PAGE, {"expect-screen 59"}, drag_rows(10), DONE,
                                 name_team("", "", ""), EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto team = read_team(universe_dir() / "0.t35");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(field_text(team->name), "NO NAME");
    EXPECT_EQ(field_text(team->home_town), "");
    EXPECT_EQ(field_text(team->abbreviation), "");
}

TEST_F(TeamBuilder, DoneIsRefusedWithTooFewBattersOrPitchersAndLeavingDiscardsTheTeam) {
    const std::vector<std::string> files = team_files();
    const std::string majors_before = read_bytes(majors());
    std::string err;
    // 14 batters: the batter message; 15 and no pitchers: the pitcher message. A key closes
    // each, and the page stays.
    const int code = run(joined({CREATE_TEAM, drag_rows(14), DONE, {"key ENTER", "expect-screen 58"},
                                 {drag_in(20, 14)}, DONE, {"key ENTER", "expect-screen 58"}, EXIT_FROM_SCREEN}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    EXPECT_EQ(team_files(), files);
    const auto after = read_universe();
    ASSERT_NE(after, nullptr);
    auto before = std::make_unique<UniverseRecord>();
    // The bytes are copied into a record so that single fields of the old state can be addressed.
    std::memcpy(before.get(), majors_before.data(), sizeof(UniverseRecord));
    // Only the pool is compared, not the whole majors file, so other fields may differ after the
    // run without failing this test.
    EXPECT_EQ(std::memcmp(after->team_pool, before->team_pool, sizeof before->team_pool), 0);
}

TEST_F(TeamBuilder, AFullTeamPoolIsToldAndTheWizardDoesNotOpen) {
    auto universe = read_universe();
    ASSERT_NE(universe, nullptr);
    // The bytes of a real team, used as the content of every filler file so that each filled pool
    // entry names a readable team.
    const std::string a_team = read_bytes(team_path(universe->leagues[0], 0));
    for (int i = 0; i < 64; ++i) {
        if (!field_empty(universe->team_pool[i])) continue;
        // The stem comes from the entry's index, so it is unique: entry 5 becomes "X5" with the
        // file "X5.t35".
        const std::string stem = "X" + std::to_string(i);
        set_field_text(universe->team_pool[i], stem);
        std::ofstream(universe_dir() / (stem + ".t35"), std::ios::binary) << a_team;
    }
    write_universe(*universe, majors());
    // Listed after the filler files are written, so that a difference later can only come from the
    // run.
    const std::vector<std::string> files = team_files();
    std::string err;
    // Everything but the last step, the check for screen 58, because the wizard's page must not
    // appear. The ENTER that follows closes the message, and the title screen is checked next.
    const std::vector<std::string> open_wizard(CREATE_TEAM.begin(), CREATE_TEAM.end() - 1);
    const int code = run(joined({open_wizard, {"key ENTER"}, EXIT_TO_SYSTEM}), &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    EXPECT_EQ(team_files(), files);
}

// A second universe "AAA" on the hard disk (listed first), a copy of the kit's with the first
// league's first team replaced by another whose last names are marked, and one team file cut
// short.
class TeamBuilderSources : public TeamBuilder {
  protected:
    void SetUp() override {
        // The base class prepares the installation first; the copy below is made from its files.
        TeamBuilder::SetUp();
        const fs::path copy = work() / "teams35" / "AAA";
        fs::create_directories(copy);
        for (const auto& entry : fs::directory_iterator(universe_dir()))
            if (entry.path().extension() == ".t35") fs::copy_file(entry.path(), copy / entry.path().filename());
        auto universe = read_universe();
        ASSERT_NE(universe, nullptr);
        // The copied majors file has to name its new directory; its league and team lists stay the
        // same because the team files keep their stems.
        set_field_text(universe->directory, "AAA");
        write_universe(*universe, copy / "AAA.m35");
        cut_stem_ = std::string(field_text(universe->leagues[1].team_stems[0]));
        // One byte less than a full record is enough to make the file unreadable as a team while
        // it still exists and is listed. It is taken from the second league, so the marked team of
        // the first league stays whole.
        fs::resize_file(copy / (cut_stem_ + ".t35"), sizeof(TeamRecord) - 1);
        marked_stem_ = std::string(field_text(universe->leagues[0].team_stems[0]));
        auto marked = read_team(copy / (marked_stem_ + ".t35"));
        ASSERT_NE(marked, nullptr);
        // The changed first letter moves these players towards the front of a pool sorted by last
        // name, where the drags from the top rows reach them. All blocks are changed alike so that
        // the copies of a player agree, and empty slots are skipped because a zero first letter is
        // what marks them empty.
        for (int block = 0; block < PLAYER_BLOCKS; ++block)
            for (auto& player : marked->players[block])
                if (player.last_name[0] != 0) player.last_name[0] = 'A';
        std::ofstream(copy / (marked_stem_ + ".t35"), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(marked.get()), sizeof(TeamRecord));
    }
    // File stems without extension, filled in by SetUp: the shortened team's and the marked
    // team's.
    std::string cut_stem_;
    std::string marked_stem_;
};

// NEW SOURCE: the universe selection's first row and LOAD.
const std::vector<std::string> CHOOSE_FIRST_UNIVERSE = joined(
    {NEW_SOURCE, {"expect-screen 42", "click 300 160", "click 245 327"}});

TEST_F(TeamBuilderSources, ATeamFromAnotherUniverseIsStoredInTheOwnOneAndTheSourceIsLeftAsItWas) {
    // Taken before the run so that the other universe's majors file can be compared byte for byte
    // afterwards.
    const std::string source_majors = read_bytes(work() / "teams35" / "AAA" / "AAA.m35");
    std::string err;
    // The cut team is told (a key closes the message) and its players are left out.
    const int code = run(joined({CREATE_TEAM, CHOOSE_FIRST_UNIVERSE, {"key ENTER", "expect-screen 58"},
                                 drag_rows(15), OTHER_PAGE, {"key ENTER", "expect-screen 59"}, drag_rows(10), DONE,
                                 name_team("far", "away", "far"), EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto own = read_universe();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(field_text(own->directory), std::string(KIT_UNIVERSE_DIRECTORY));
    const auto team = read_team(universe_dir() / "0.t35");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(field_text(team->name), "FAR");
    EXPECT_EQ(count_position_players(*team), 15);
    EXPECT_EQ(count_pitchers(*team), 10);
    // The first catchers of the pool are the marked team's, read from the other universe.
    const auto marked = read_team(work() / "teams35" / "AAA" / (marked_stem_ + ".t35"));
    ASSERT_NE(marked, nullptr);
    bool from_source = false;
    // Slot 16 is the first position player's slot, filled by the first drag. Its whole record is
    // looked for among the marked team's slots in block 0; because the names were altered only in
    // the copy, a match shows that the player came from there.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        from_source = from_source || std::memcmp(&marked->players[0][slot], &team->players[0][16], sizeof(PlayerRecord)) == 0;
    EXPECT_TRUE(from_source);
    // The new team is numbered in the user's own universe, and no file of that name may turn up in
    // the source.
    EXPECT_FALSE(fs::exists(work() / "teams35" / "AAA" / "0.t35"));
    EXPECT_EQ(read_bytes(work() / "teams35" / "AAA" / "AAA.m35"), source_majors);
    // The system record names the own universe again.
    auto system = read_whole_record<SystemRecord>(work() / "system.35");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(field_text(system->universe_directory), std::string(KIT_UNIVERSE_DIRECTORY));
}

TEST_F(TeamBuilder, AddedPlayersAreSavedWithTheTeamsCodeOnYesAndTheFileIsKeptOnNo) {
    choose_user_team();
    const auto universe = read_universe();
    ASSERT_NE(universe, nullptr);
    const fs::path file = team_path(universe->leagues[0], 0);
    // Kept as raw bytes for the second half of the test, where the file has to come out identical.
    const std::string bytes_before = read_bytes(file);
    const auto before = read_team(file);
    ASSERT_NE(before, nullptr);
    // A pool player dropped on the first row replaces that player; YES saves.
    std::string err;
    // Leaving with a change brings up the question on screen 12; the click at x 248 is YES, the
    // one at x 364 further down is NO.
    int code = run(joined({ADD_PLAYERS, {drag_in(20, 0)}, EXIT_FROM_SCREEN, {"expect-screen 12", "click 248 239"}}), &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto saved = read_team(file);
    ASSERT_NE(saved, nullptr);
    std::uint8_t shown[NEW_TEAM_BATTER_SLOTS];
    // Maps the rows on the screen to slots of the record. It is asked of the team as it was before
    // the run, since the dropped player takes over the slot of the player shown in row 0.
    list_shown_batters(*before, shown);
    const int slot = shown[0];
    EXPECT_NE(std::memcmp(&saved->players[0][slot], &before->players[0][slot], sizeof(PlayerRecord)), 0);
    // A pool player may come from another team, so the code in every block has to be rewritten to
    // that of the team that took him.
    for (int block = 0; block < PLAYER_BLOCKS; ++block) EXPECT_EQ(saved->players[block][slot].team_code, before->team_code);
    // A replacement leaves the number of players unchanged; a larger count would mean the player
    // had been added in a slot of his own.
    EXPECT_EQ(count_position_players(*saved), count_position_players(*before));

    // The same change answered NO leaves the file as it was.
    SetUp();
    // The run above saved its change, so this half relies on the repeated SetUp to bring back the
    // first state of the files that bytes_before describes. The user's team has to be chosen again
    // for the same reason.
    choose_user_team();
    code = run(joined({ADD_PLAYERS, {drag_in(20, 0)}, EXIT_FROM_SCREEN, {"expect-screen 12", "click 364 239"}}), &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    EXPECT_EQ(read_bytes(file), bytes_before);
}

TEST_F(TeamBuilder, LeavingAfterRestoreAsksNothingAndKeepsTheFile) {
    choose_user_team();
    const auto universe = read_universe();
    ASSERT_NE(universe, nullptr);
    const fs::path file = team_path(universe->leagues[0], 0);
    const std::string bytes_before = read_bytes(file);
    std::string err;
    // A question would find no more script and end the run with another code.
    const int code = run(joined({ADD_PLAYERS, {drag_in(20, 0), drag_in(21, 3)}, RESTORE, EXIT_FROM_SCREEN}), &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    EXPECT_EQ(read_bytes(file), bytes_before);
}

TEST_F(TeamBuilder, F6SavesTheTeamAndTheNextTeamChosenIsEditedAndSavedInItsTurn) {
    choose_user_team();
    const auto universe = read_universe();
    ASSERT_NE(universe, nullptr);
    const fs::path first = team_path(universe->leagues[0], 0);
    std::map<std::string, std::string> before;
    // Every team file is kept by name, because the click on the selection screen does not tell the
    // test which team will be edited second.
    for (const std::string& name : team_files()) before[name] = read_bytes(universe_dir() / name);
    const std::vector<std::string> yes = {"expect-screen 12", "click 248 239"};
    std::string err;
    // F6 asks the save question at once and then opens the team selection, screen 2. The second
    // team gets pool row 21 on its first row and is saved by the question on leaving.
    const int code = run(joined({ADD_PLAYERS, {drag_in(20, 0), "key F6"}, yes, {"expect-screen 2", "click 176 125"} /* another team than the user's */,
                                 {"expect-screen 76", drag_in(21, 0)}, EXIT_FROM_SCREEN, yes}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    EXPECT_NE(read_bytes(first), before[first.filename().string()]);
    // Exactly one other team changed, its new player carrying its code in every block.
    int changed = 0;
    for (const auto& [name, bytes] : before) {
        // Skips the first team, which was checked above, and the files that are still identical;
        // what remains is the team edited second.
        if (name == first.filename().string() || read_bytes(universe_dir() / name) == bytes) continue;
        ++changed;
        // Despite its name, old_team is the file as it stands after the run; old_record below
        // holds the bytes from before it.
        const auto old_team = read_team(universe_dir() / name);
        auto old_record = std::make_unique<TeamRecord>();
        std::memcpy(old_record.get(), bytes.data(), sizeof(TeamRecord));
        std::uint8_t shown[NEW_TEAM_BATTER_SLOTS];
        // The rows are listed from the earlier record, so shown[0] is the slot whose player was
        // replaced.
        list_shown_batters(*old_record, shown);
        for (int block = 0; block < PLAYER_BLOCKS; ++block)
            EXPECT_EQ(old_team->players[block][shown[0]].team_code, old_record->team_code);
        EXPECT_NE(std::memcmp(&old_team->players[0][shown[0]], &old_record->players[0][shown[0]], sizeof(PlayerRecord)), 0);
    }
    EXPECT_EQ(changed, 1);
}

TEST_F(TeamBuilder, HelpAndPrintingComeBackToEachOfTheFourPages) {
    choose_user_team();
    // DONE of the help viewer sits on the status bar at x 360..460; the printer is chosen in
    // the print popup.
    const auto help_and_print = [](int screen) {
        // The starting screen is checked again after the help and after the printing, so a return
        // to a wrong page stops the script there.
        const std::string here = "expect-screen " + std::to_string(screen);
        return std::vector<std::string>{"key F10", "expect-screen 27", "click 410 465", here,
                                        "key F5",  "polls 2",          "expect-screen 72", "click 290 267",
                                        "polls 2", here};
    };
    // One UP more than EXIT_FROM_SCREEN, so ENTER picks the item above the exit, which leads back
    // to the title screen. ADD_PLAYERS needs that, as it begins by checking for screen 74.
    const std::vector<std::string> to_title = {"key ESC", "key UP", "key UP", "key ENTER"};
    std::string err;
    const int code = run(joined({CREATE_TEAM, help_and_print(58), OTHER_PAGE, help_and_print(59), to_title,
                                 ADD_PLAYERS, help_and_print(76), OTHER_PAGE, help_and_print(77),
                                 EXIT_FROM_SCREEN}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    // Four pages of 34 lines, each with the rows of its players.
    std::vector<std::string> lines;
    std::istringstream printed(read_bytes(work() / "prn.txt"));
    for (std::string line; std::getline(printed, line);) lines.push_back(line);
    // The printouts of one run are gathered in a single file, 4 * 34 = 136 lines, in the order the
    // pages were visited.
    ASSERT_EQ(lines.size(), 4u * 34);
    for (int page = 0; page < 4; ++page) {
        int rows = 0;
        for (int k = 0; k < 34; ++k) rows += lines[static_cast<std::size_t>(page * 34 + k)].find('.') != std::string::npos;
        EXPECT_GE(rows, 10) << "page " << page;
    }
}

std::string upper(std::string text) {
    // toupper is undefined for negative values other than EOF, so the character goes through
    // unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

TEST_F(TeamBuilder, ARightClickShowsTheCardOfAPoolPlayerAndOfATeamPlayerButNotOfAnEmptyRow) {
    // The pool's first row: the catcher first by last name over the universe's teams.
    const auto universe = read_universe();
    ASSERT_NE(universe, nullptr);
    std::string first_catcher;
    for (const LeagueRecord& league : universe->leagues)
        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            // A league may have fewer teams than places; an empty stem has no file to read.
            if (field_empty(league.team_stems[index])) continue;
            const auto team = read_team(team_path(league, index));
            ASSERT_NE(team, nullptr);
            for (const PlayerRecord& p : team->players[0]) {
                // Skips empty slots and players whose position is not 1, the catchers' code.
                if (p.last_name[0] == 0 || p.position != 1) continue;
                const std::string last = upper(std::string(field_text(p.last_name)));
                // Keeps the smallest name in upper case, so that upper and lower case letters do
                // not affect the order.
                if (first_catcher.empty() || last < first_catcher) first_catcher = last;
            }
        }
    const std::vector<std::string> print = {"key F5", "polls 2", "expect-screen 72", "click 290 267", "polls 2"};
    const std::vector<std::string> card_done = {"click 115 414", "polls 2", "expect-screen 58"};
    const std::string pool_row = "rclick 400 " + std::to_string(row_y(0));
    const std::string team_row = "rclick 100 " + std::to_string(row_y(0));
    std::string err;
    // The first right click hits team row 0 while it is still empty and must leave screen 58 up.
    // The same click is repeated after the drag, when it has to open the card, screen 101. Both
    // cards are printed before they are closed.
    const int code = run(joined({CREATE_TEAM, {team_row, "polls 2", "expect-screen 58", pool_row, "polls 3",
                                               "expect-screen 101"},
                                 print, card_done, {drag_in(0, 0), team_row, "polls 3", "expect-screen 101"},
                                 print, card_done, EXIT_FROM_SCREEN}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const std::string printed = upper(read_bytes(work() / "prn.txt"));
    const std::size_t first = printed.find(first_catcher);
    ASSERT_NE(first, std::string::npos) << first_catcher;
    // Searching from first + 1 passes over the hit already found, so a second occurrence is
    // required.
    EXPECT_NE(printed.find(first_catcher, first + 1), std::string::npos); // on both cards
}

// The last line the season tool printed.
std::string season_summary(const fs::path& work, const fs::path& data, const fs::path& out) {
    // The shell changes to the work directory before it starts the tool, so "--work ." means that
    // directory, and a relative data or output path would be resolved against it too. Error output
    // goes into the same file as the normal output.
    const std::string command = "cd '" + work.string() + "' && '" +
                                (::vellamore::testing::program_binary_dir() / "vellamore-season").string() +
                                "' --work . --data '" + data.string() + "' --mode 3 --games 20 >'" + out.string() +
                                "' 2>&1";
    if (std::system(command.c_str()) != 0) return "season tool failed: " + read_bytes(out);
    std::string text = read_bytes(out);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // With the trailing newlines gone, the last newline left stands before the last line: "a\nb"
    // gives "b". When there is none, rfind returns npos, and npos + 1 wraps to 0, so the single
    // line is returned whole.
    return text.substr(text.rfind('\n') + 1);
}

TEST_F(TeamBuilder, ARemovedPitcherIsGoneFromEveryBlockAndTheStaffOnceSavedAndTheUniversePlays) {
    choose_user_team();
    const auto universe = read_universe();
    ASSERT_NE(universe, nullptr);
    const fs::path file = team_path(universe->leagues[0], 0);
    const auto before = read_team(file);
    ASSERT_NE(before, nullptr);
    std::uint8_t shown[NEW_TEAM_PITCHER_SLOTS];
    list_shown_pitchers(*before, shown);
    // Worked out before the run, because once the pitcher is removed the rows no longer lead to
    // his slot.
    const int slot = shown[0];
    std::string err;
    const int code = run(joined({ADD_PLAYERS, OTHER_PAGE, {"expect-screen 77"},
                                 {"drag 100 " + std::to_string(row_y(0)) + " 400 " + std::to_string(row_y(0))},
                                 EXIT_FROM_SCREEN, {"expect-screen 12", "click 248 239"}}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto saved = read_team(file);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(count_pitchers(*saved), count_pitchers(*before) - 1);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) EXPECT_EQ(saved->players[block][slot].last_name[0], 0);
    // The staff lists hold slot numbers, so a number left behind would point at an empty slot.
    for (std::uint8_t s : saved->rotation) EXPECT_NE(s, slot);
    for (std::uint8_t s : saved->long_relievers) EXPECT_NE(s, slot);
    for (std::uint8_t s : saved->short_relievers) EXPECT_NE(s, slot);
    EXPECT_NE(saved->closer, slot);
    // The leading space matters: without it, "10 invariant violations" would match as well.
    EXPECT_NE(season_summary(work(), data(), shot("season.txt")).find(" 0 invariant violations"), std::string::npos);
}

// Before the wizard opens: the free space for one team file (beyond the margin) and a free
// entry of the team pool. Each refusal is told and opens no screen.
TEST(CreateTeamChecks, TooLittleDiskSpaceAndAFullPoolAreToldInThatOrder) {
    // The current directory belongs to the whole process, so it is kept here and put back at the
    // end for the tests that follow.
    const fs::path old_directory = fs::current_path();
    const fs::path root = ::vellamore::testing::make_temp_dir("vellamore-create-team");
    ASSERT_FALSE(root.empty());
    fs::current_path(root);
    fs::create_directories("teams35/U");
    auto universe = std::make_unique<UniverseRecord>();
    set_field_text(universe->directory, "U");
    for (int i = 0; i < 64; ++i) {
        set_field_text(universe->team_pool[i], "T" + std::to_string(i));
        std::ofstream("teams35/U/T" + std::to_string(i) + ".t35") << "team";
    }
    // The global refers to the record owned by this test, so it is cleared below before the record
    // is destroyed.
    set_current_universe(universe.get());
    struct Case {
        std::uint64_t free;
        const char* first_line;
    };
    // The pool is full in both cases. One byte below the limit the disk message appears, which
    // shows that the space is checked first; at exactly the limit the space suffices and the pool
    // message follows.
    for (const Case& c : {Case{sizeof(TeamRecord) + DISK_SPACE_MARGIN - 1, "YOU DO NOT HAVE ENOUGH HARD DISK"},
                          Case{sizeof(TeamRecord) + DISK_SPACE_MARGIN, "THERE IS NO MORE SLOTS"}}) {
        set_free_disk_space_override(c.free);
        // Read anew in each pass, so the comparison below proves exactly one further message.
        const int shown = last_message.count;
        EXPECT_EQ(create_team(), RESULT_STAY);
        EXPECT_EQ(last_message.count, shown + 1);
        EXPECT_EQ(last_message.lines[0], c.first_line);
    }
    // Takes the override away so that later tests in this process do not see the pretended disk
    // space.
    set_free_disk_space_override(std::nullopt);
    set_current_universe(nullptr);
    // The directory is left before it is deleted; otherwise the process would stand in a directory
    // that no longer exists.
    fs::current_path(old_directory);
    fs::remove_all(root);
}

} // namespace
} // namespace vellamore
