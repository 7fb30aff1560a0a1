// Box scores of hand-made game records: the batting and pitching lists, the totals with their
// innings carry, the decisions, the line score and the footer values, the printout's whole
// text, and the archive entry texts.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"
#include "platform/printer.h"
#include "statistics/batbox.h"
#include "statistics/boxprint.h"
#include "statistics/getbox.h"
#include "statistics/pitbox.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Builds hand-made game records and checks the batting and pitching lists, totals, decisions, line
// score, printout and archive buttons against literal expected values. The tested code takes its
// game and teams from globals (box_game, box_home_team, box_visiting_team, box_team, box_side), so
// SetUp points these at records the fixture owns and TearDown clears them before the records are
// freed. A test fills the records with enter() and line(), sets box_side where it matters, then
// calls a build function, which leaves its result in the shared box_list and box_list_count. The
// derived fixtures add a complete game to print, or archive files in a temporary directory.
class BoxScoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game = std::make_unique<GameRecord>();
        home = std::make_unique<TeamRecord>();
        visitors = std::make_unique<TeamRecord>();
        set_field_text(home->name, "RED SOX");
        set_field_text(home->abbreviation, "BOS");
        set_field_text(visitors->name, "YANKEES");
        set_field_text(visitors->abbreviation, "NYY");
        // A zeroed record would name slot 0 as pitcher of record for both sides. 255 is beyond the
        // 40 slots, so no decision is given until a test sets one.
        game->pitcher_of_record[0] = game->pitcher_of_record[1] = 255;
        game->save_pitcher[0] = game->save_pitcher[1] = 255;
        box_game = game.get();
        box_home_team = home.get();
        box_visiting_team = visitors.get();
        box_side = 1;
        box_team = box_home_team;
    }
    void TearDown() override {
        box_game = nullptr;
        box_home_team = box_visiting_team = box_team = nullptr;
    }

    // Sides are numbered as in the record's arrays: 1 is the home team, 0 the visitors.
    TeamRecord& team(int side) { return side == 1 ? *home : *visitors; }
    // A player of the side entering at a batting place with a sequence number and position.
    void enter(int side, int slot, const char* first, const char* last, int place, int sequence,
               int position) {
        PlayerRecord& player = team(side).players[0][slot];
        set_field_text(player.first_name, first);
        set_field_text(player.last_name, last);
        game->appeared[side][slot] = 1;
        // The sequence number goes in the high four bits and the batting place in the low four, so
        // both must stay within 0 to 15. Sequence 3 in place 0 gives 48; sequence 5 in place 9
        // gives 89.
        game->entry[side][slot] = static_cast<std::uint8_t>(sequence << 4 | place);
        game->entered_position[side][slot] = static_cast<std::uint8_t>(position);
    }
    // Compares only the first box_list_count entries, since whatever lies beyond the count is not
    // part of the list.
    std::vector<int> listed() const {
        return std::vector<int>(box_list.begin(), box_list.begin() + box_list_count);
    }
    // Takes the runs of single innings but stores running totals, because that is the form
    // line_runs holds: {0, 1, 0} becomes 0, 1, 1 at indexes 1 to 3. Index 0 gets the final score,
    // which is also copied to runs. Innings after the last one given keep what they held before.
    void line(int side, std::initializer_list<int> innings) {
        int inning = 0;
        int total = 0;
        for (int runs : innings) {
            total += runs;
            game->line_runs[side][++inning] = static_cast<std::uint8_t>(total);
        }
        game->line_runs[side][0] = static_cast<std::uint8_t>(total);
        game->runs[side] = static_cast<std::uint8_t>(total);
    }

    std::unique_ptr<GameRecord> game;
    std::unique_ptr<TeamRecord> home, visitors;
};

// Places count from 0, so 0 to 8 are the batting order and 9 is a pitcher who does not bat. The
// slots are entered out of sequence on purpose: Pratt (sequence 2) must come before Reed (sequence
// 3) although Reed has the lower slot.
TEST_F(BoxScoreTest, BattingListGoesByPlaceThenEntryWithSubstitutesIndented) {
    enter(1, 7, "AL", "VANCE", 0, 1, 5);       // starter in place 0
    enter(1, 3, "BO", "REED", 0, 3, 5);        // his second substitute
    enter(1, 12, "CY", "PRATT", 0, 2, 10);     // pinch hitter who stayed in the field
    game->box[1].errors[12][1] = 1;
    enter(1, 2, "DON", "MACK", 1, 1, 5);       // place 1
    enter(1, 20, "ED", "NOLL", 8, 1, 0);       // a pitcher batting in place 8
    enter(1, 21, "FRED", "OTT", 9, 1, 0);      // a pitcher outside the order follows place 8
    game->box[1].errors[21][0] = 2;
    build_batting_list();
    // The first man in a place carries 128 on top of his slot number, so slot 7 is stored as 135.
    // Substitutes are stored as the bare slot, and their row names get a leading blank.
    EXPECT_EQ(listed(), (std::vector<int>{7 | 128, 12, 3, 2 | 128, 20 | 128, 21 | 128}));
    EXPECT_EQ(batting_row_name(*home, box_list[0], 1), "Al Vance (ss)");
    EXPECT_EQ(batting_row_name(*home, box_list[1], 1), " Cy Pratt (ph)");
    EXPECT_EQ(batting_row_name(*home, box_list[2], 1), " Bo Reed (ss)");
    EXPECT_EQ(in_batting_list(21), 1);
    // Column 11 is errors, summed over both halves of each slot's pair: 1 for slot 12 plus 2 for
    // slot 21 makes 3.
    EXPECT_EQ(batting_total_value(1, 11), 3);

    // With the designated hitter no pitcher is listed, and the errors total leaves theirs out
    // while the other totals run over every slot.
    game->designated_hitter = 1;
    // Slot 20 is a pitcher and drops out of the list below, yet his 2 at bats must still reach the
    // column 1 total. The errors total falls from 3 to 1 because slot 21's two are left out.
    game->box[1].at_bats[20][0] = 2;
    build_batting_list();
    EXPECT_EQ(listed(), (std::vector<int>{7 | 128, 12, 3, 2 | 128}));
    EXPECT_EQ(in_batting_list(21), 0);
    EXPECT_EQ(batting_total_value(1, 11), 1);
    EXPECT_EQ(batting_total_value(1, 1), 2);
}

// The order comes from the sequence numbers and not from the slots, so slot 29 ends up last.
// Number 4 belongs to a man entered at position 10, and the search must go on past him to number 5
// instead of stopping at the gap. Slots 29 and 34 share number 5, and only 29 is listed.
TEST_F(BoxScoreTest, PitchingListFollowsSequenceNumbersSkippingGaps) {
    enter(0, 30, "A", "ONE", 9, 1, 0);
    enter(0, 31, "B", "TWO", 9, 2, 0);
    enter(0, 32, "C", "THREE", 9, 3, 0);
    enter(0, 33, "D", "HITTER", 9, 4, 10); // a pinch hitter took number 4
    enter(0, 29, "E", "FIVE", 9, 5, 0);
    enter(0, 34, "F", "ALSO", 9, 5, 0);    // equal number: only the lowest slot
    // The list is built for the side in box_side, which SetUp left at the home team, while the
    // pitchers above were entered for the visitors.
    box_side = 0;
    build_pitching_list();
    EXPECT_EQ(listed(), (std::vector<int>{30, 31, 32, 29}));
}

// Innings are held as tens for whole innings plus a units digit of 0 to 2 for thirds. 42 and 22
// are 4.2 and 2.2: the thirds add to 4, which leaves 1 and carries 1, giving 7.1 or 71. Plain
// addition would give 64.
TEST_F(BoxScoreTest, InningsAddWithTheirThirdsCarried) {
    EXPECT_EQ(add_innings(42, 22), 71);
    EXPECT_EQ(add_innings(0, 1), 1);
    EXPECT_EQ(add_innings(71, 20), 91);
    game->box[1].innings_pitched[0] = 42;
    game->box[1].innings_pitched[5] = 22;
    game->box[1].innings_pitched[39] = 2;
    // Slots 0, 5 and 39 hold 4.2, 2.2 and 0.2. The first two make 7.1, and two more thirds
    // complete the inning for 8.0. Slot 39 is there to prove that the sum reaches the last slot.
    EXPECT_EQ(innings_total(*game, 1), 80);
}

// The winner and the save come from the side that won, the loser from the other side. In the 3-3
// case the visitors count as winners, so slots 4, 5 and 6 are expected. In the 5-2 case the home
// save in slot 7 is ignored because the home team lost. Slot 39 is still accepted, while 40, 200
// and 255 all give NO_BOX_SLOT.
TEST_F(BoxScoreTest, DecisionsCountATieAsAVisitorsWinAndIgnoreSlotsFromForty) {
    struct Case {
        int visitor_runs, home_runs;
        std::uint8_t record_visitors, record_home, save_visitors, save_home;
        std::uint8_t winner, loser, save;
    } cases[] = {
        {3, 3, 4, 5, 6, 7, 4, 5, 6},
        {2, 5, 4, 5, 6, 7, 5, 4, 7},
        {5, 2, 255, 40, 255, 7, NO_BOX_SLOT, NO_BOX_SLOT, NO_BOX_SLOT},
        {1, 2, 4, 39, 6, 200, 39, 4, NO_BOX_SLOT},
    };
    for (const Case& c : cases) {
        game->runs[0] = static_cast<std::uint8_t>(c.visitor_runs);
        game->runs[1] = static_cast<std::uint8_t>(c.home_runs);
        game->pitcher_of_record[0] = c.record_visitors;
        game->pitcher_of_record[1] = c.record_home;
        game->save_pitcher[0] = c.save_visitors;
        game->save_pitcher[1] = c.save_home;
        EXPECT_EQ(winning_pitcher(*game), c.winner) << c.visitor_runs << "-" << c.home_runs;
        EXPECT_EQ(losing_pitcher(*game), c.loser) << c.visitor_runs << "-" << c.home_runs;
        EXPECT_EQ(saving_pitcher(*game), c.save) << c.visitor_runs << "-" << c.home_runs;
    }
}

// A cell is the difference between two neighbouring running totals. The home side has only eight
// innings here, so its ninth total is still 0 and the cell shows "-". Column 10 is empty in a
// nine-inning game.
TEST_F(BoxScoreTest, LineScoreMarksAMissingHomeNinthAndSumsExtraInnings) {
    line(0, {0, 1, 0, 0, 0, 0, 0, 0, 0});
    line(1, {2, 0, 0, 0, 0, 0, 0, 0});
    game->inning = 9;
    EXPECT_EQ(line_score_cell(*game, 0, 2), "1");
    EXPECT_EQ(line_score_cell(*game, 1, 1), "2");
    EXPECT_EQ(line_score_cell(*game, 1, 9), "-");
    EXPECT_EQ(line_score_cell(*game, 0, 10), "");

    // Column 10 gathers everything after the ninth: the visitors' running total goes from 1 after
    // nine innings to 3 after eleven, so it shows 2. The home side scored nothing more and shows
    // 0, not an empty cell.
    line(0, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2});
    line(1, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    game->inning = 11;
    EXPECT_EQ(line_score_cell(*game, 1, 9), "1");
    EXPECT_EQ(line_score_cell(*game, 0, 10), "2");
    EXPECT_EQ(line_score_cell(*game, 1, 10), "0");
}

// Game length is stored as hours times 100 plus minutes, so 245 is 2:45 and not 245 minutes.
// Negative lengths and attendances are shown as zero.
TEST(BoxScoreValues, LengthAndAttendanceOfOddRecords) {
    const std::pair<std::int16_t, const char*> lengths[] = {
        {245, "2:45"}, {59, "0:59"}, {-30, "0:00"}, {1005, "10:05"}, {0, "0:00"}};
    for (const auto& [length, text] : lengths) EXPECT_EQ(game_length_text(length), text) << length;
    EXPECT_EQ(attendance_text(31245), "31,245");
    EXPECT_EQ(attendance_text(-5), "0");
}

// A designated-hitter game the home team won without batting in the ninth, with a pitcher's
// error, 845 spectators, and a visiting staff that got two outs.
class BoxPrintTest : public BoxScoreTest {
  protected:
    void SetUp() override {
        BoxScoreTest::SetUp();
        game->designated_hitter = 1;
        game->day = 74; // June 14
        game->inning = 9;
        line(0, {0, 1, 0, 0, 0, 0, 0, 0, 0});
        line(1, {2, 0, 0, 0, 0, 0, 0, 0});
        // line() was given eight home innings, so the ninth total is set by hand. Repeating the
        // score of 2 means no runs were added, and with the home team ahead the printed cell
        // becomes X.
        game->line_runs[1][9] = 2;
        game->hits[0] = 4;
        game->hits[1] = 7;
        game->errors[1] = 1;
        game->game_length = 245;
        game->attendance = 845;
        game->double_plays[0] = 1;
        game->left_on_base[0] = 5;
        game->left_on_base[1] = 3;

        enter(0, 1, "JOHN", "SMITH", 0, 1, 8);
        // An empty first name must print without an initial, as " O'neil (PR)". Sequence 2 in
        // place 0 makes him Smith's substitute, hence the leading blank.
        enter(0, 2, "", "O'NEIL", 0, 2, 11);
        enter(0, 10, "KEN", "ADAMS", 9, 1, 0);
        // At bats and hits are stored in two parts that the printout adds: 3 and 1 print as 4 at
        // bats.
        game->box[0].at_bats[1][0] = 3;
        game->box[0].at_bats[1][1] = 1;
        game->box[0].hits[1][1] = 2;
        game->box[0].runs[1] = 1;
        // Two outs are stored as 2, with no whole innings, and print as ".2" without a leading
        // zero.
        game->box[0].innings_pitched[10] = 2;
        game->box[0].hits_allowed[10][0] = 3;
        game->box[0].runs_allowed[10] = 2;
        game->box[0].earned_runs[10] = 2;
        game->pitcher_of_record[0] = 10;

        enter(1, 4, "LEN", "DYKSTRA", 0, 1, 7);
        enter(1, 20, "MEL", "STOTTLEMYRE", 9, 1, 0);
        enter(1, 21, "RON", "DAVIS", 9, 2, 0);
        game->box[1].at_bats[4][0] = 4;
        game->box[1].hits[4][0] = 3;
        game->box[1].home_runs[4][1] = 1;
        game->box[1].runs_batted_in[4] = 2;
        game->box[1].passed_balls[4] = 1;
        game->box[1].errors[20][0] = 1; // the pitcher's error counts in the printed total
        // 7.2 and 1.1 are chosen so that the thirds make exactly one inning: the staff total must
        // print as 9.0.
        game->box[1].innings_pitched[20] = 72;
        game->box[1].innings_pitched[21] = 11;
        game->box[1].strikeouts_pitched[20][0] = 6;
        game->box[1].walks_allowed[21][1] = 1;
        game->pitcher_of_record[1] = 20;
        game->save_pitcher[1] = 21;
    }
};

// The comparison is exact, so every blank counts, including the one that ends each player and
// totals row. A staff total below one inning sits two columns further left than the pitcher rows
// above it, and an attendance under a thousand keeps a 0 before the comma. Neither pitching side
// appears among the batters, because the game uses the designated hitter.
constexpr const char* DH_GAME_TEXT =
    "\n"
    "Red Sox 2, Yankees 1 / June 14\n"
    "\n"
    "Yankees Batters\n"
    "                    AB  R  H  D  T HR BI BB SO SB CS  E PB\n"
    "J. Smith (RF)        4  1  2  0  0  0  0  0  0  0  0  0  0 \n"
    " O'neil (PR)         0  0  0  0  0  0  0  0  0  0  0  0  0 \n"
    "\n"
    "TOTALS               4  1  2  0  0  0  0  0  0  0  0  0  0 \n"
    "\n"
    "Yankees Pitchers\n"
    "                     IP  H  D  T HR ER  R BB SO BK WP\n"
    "K. Adams (L)         .2  3  0  0  0  2  2  0  0  0  0 \n"
    "\n"
    "TOTALS             .2  3  0  0  0  2  2  0  0  0  0 \n"
    "\n"
    "Red Sox Batters\n"
    "                    AB  R  H  D  T HR BI BB SO SB CS  E PB\n"
    "L. Dykstra (CF)      4  0  3  0  0  1  2  0  0  0  0  0  1 \n"
    "\n"
    "TOTALS               4  0  3  0  0  1  2  0  0  0  0  1  1 \n"
    "\n"
    "Red Sox Pitchers\n"
    "                     IP  H  D  T HR ER  R BB SO BK WP\n"
    "M. Stottlemyre (W)  7.2  0  0  0  0  0  0  0  6  0  0 \n"
    "R. Davis (S)        1.1  0  0  0  0  0  0  1  0  0  0 \n"
    "\n"
    "TOTALS              9.0  0  0  0  0  0  0  1  6  0  0 \n"
    "\n"
    "                1  2  3  4  5  6  7  8  9  X    R  H  E\n"
    "Yankees         0  1  0  0  0  0  0  0  0    -  1  4  0\n"
    "Red Sox         2  0  0  0  0  0  0  0  X    -  2  7  1\n"
    "\n"
    "Time: 2:45                   DP: NYY (1) BOS (0)\n"
    "Attendance: 0,845           LOB: NYY (5) BOS (3)\n"
    "\n";

// Printing lists batters and pitchers of both teams, while the screen keeps its own list in the
// same globals. The list is therefore built first and copied, to check that printing puts back
// both box_side and box_list.
TEST_F(BoxPrintTest, WholeTextOfADesignatedHitterGame) {
    box_side = 1;
    build_batting_list();
    const auto list_before = box_list;
    EXPECT_EQ(write_box_score(), DH_GAME_TEXT);
    // The screen's list is given back as it was.
    EXPECT_EQ(box_side, 1);
    EXPECT_EQ(box_list, list_before);
}

// The line score has ten inning columns, so a twelve-inning game drops innings 1 and 2 from the
// heading. Their runs still count in the R column: the visitors show a single 1, in the twelfth,
// but a total of 3. The hits and errors come from SetUp.
TEST_F(BoxPrintTest, TwelveInningsHeadTheLineScoreWithInningsThreeToTwelve) {
    line(0, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    line(1, {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    game->inning = 12;
    const std::string text = line_score_text();
    EXPECT_EQ(text.substr(0, text.find('\n')),
              "                3  4  5  6  7  8  9 10 11 12    R  H  E");
    EXPECT_NE(text.find("Yankees         0  0  0  0  0  0  0  0  0  1 -  3  4  0"), std::string::npos)
        << text;
}

TEST_F(BoxPrintTest, TwoPrintoutsAppendToOneFileAndAnEmptyNameGoesToThePrinter) {
    const fs::path saved = fs::current_path();
    // A directory of its own: tests run in parallel processes.
    const fs::path dir = testing::make_temp_dir("vellamore-boxprint");
    ASSERT_FALSE(dir.empty());
    // The printout's file name is relative, so the test works from inside its temporary directory.
    // The printing code adds ".txt" to the name.
    fs::current_path(dir);
    EXPECT_EQ(print_box_score("GAMES"), 1);
    EXPECT_EQ(print_box_score("GAMES"), 1);
    std::ifstream in(dir / "GAMES.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), std::string(DH_GAME_TEXT) + DH_GAME_TEXT);

    // Emptied first, so that the text found afterwards can only come from the call with the empty
    // name.
    host::clear_printed_text();
    EXPECT_EQ(print_box_score(""), 1);
    EXPECT_EQ(host::last_printed_text(), DH_GAME_TEXT);

    // A name that cannot be a file writes nothing and says so.
    const int messages = last_message.count;
    EXPECT_EQ(print_box_score("../X"), 0);
    EXPECT_EQ(last_message.count, messages + 1);
    // The working directory is left before it is deleted, because some systems refuse to remove a
    // directory that is in use.
    fs::current_path(saved);
    fs::remove_all(dir);
}

// DELETE and SAVE on the files of a universe of the test's own.
class BoxArchiveButtons : public BoxScoreTest {
  protected:
    void SetUp() override {
        BoxScoreTest::SetUp();
        saved_cwd_ = fs::current_path();
        // A directory of its own: the fixture's tests run in parallel processes.
        root_ = testing::make_temp_dir("vellamore-boxbuttons");
        ASSERT_FALSE(root_.empty());
        fs::create_directories(root_ / "teams35" / "ALPHA");
        fs::current_path(root_);
        universe_ = std::make_unique<UniverseRecord>();
        set_field_text(universe_->directory, "ALPHA");
        // Marks every schedule entry unused, so that the one filled in below is the only entry
        // that can match the game.
        for (LeagueRecord& league : universe_->leagues)
            for (ScheduleEntry& entry : league.schedule) entry.day = SCHEDULE_UNUSED_DAY;
        set_current_universe(universe_.get());
        game->day = 5;
        game->visiting_code = 2;
        game->home_code = 7;
        game->runs[0] = 3;
        game->hits[0] = 8;
        // Day, teams, runs and hits repeat those of the game, which lets DELETE find the entry
        // that belongs to the record. SCHEDULE_ARCHIVED is the mark it should remove, and
        // SCHEDULE_PLAYED must survive.
        ScheduleEntry& entry = universe_->leagues[0].schedule[0];
        entry = ScheduleEntry{};
        entry.day = 5;
        entry.flags = SCHEDULE_PLAYED | SCHEDULE_ARCHIVED;
        entry.visitor = 2;
        entry.home = 7;
        entry.runs[0] = 3;
        entry.hits[0] = 8;
        other_ = *game;
        // The second record differs from the first only in the home runs scored, so a test can
        // tell which of the two was left in the file.
        other_.runs[1] = 9;
        std::ofstream out(special(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(game.get()), GAME_RECORD_SIZE);
        out.write(reinterpret_cast<const char*>(&other_), GAME_RECORD_SIZE);
    }
    // The current universe is a raw pointer into universe_, so it is cleared before the fixture
    // frees that record. The disk space override is global too and would otherwise reach later
    // tests.
    void TearDown() override {
        set_free_disk_space_override(std::nullopt);
        set_current_universe(nullptr);
        fs::current_path(saved_cwd_);
        fs::remove_all(root_);
        BoxScoreTest::TearDown();
    }
    static fs::path special() { return "teams35/ALPHA/special.b35"; }
    static fs::path alltime() { return "teams35/ALPHA/alltime.box"; }
    // A file that cannot be opened gives an empty string, the same as an empty file, so tests that
    // care about the difference ask fs::exists.
    static std::string bytes_of(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::uint8_t flags() const { return universe_->leagues[0].schedule[0].flags; }

    fs::path saved_cwd_, root_;
    std::unique_ptr<UniverseRecord> universe_;
    GameRecord other_{};
};

// A directory with the temporary file's name blocks the rewrite. The archive must then stay byte
// for byte the same and the schedule must keep its mark, or the game would be in the archive with
// nothing pointing to it. Once the directory is gone the same call succeeds: the file shrinks to
// the second record and only SCHEDULE_PLAYED remains.
TEST_F(BoxArchiveButtons, DeleteWhoseRewriteFailsKeepsTheGameAndItsScheduleMark) {
    box_archive = 0;
    box_record_index = 0;
    const std::string before = bytes_of(special());
    fs::create_directory("teams35/ALPHA/temp.box"); // the rewrite cannot make its copy
    const int messages = last_message.count;
    EXPECT_EQ(delete_shown_box_score(), RESULT_STAY);
    EXPECT_EQ(last_message.count, messages + 1);
    EXPECT_EQ(last_message.lines[1], "THE BOX SCORE COULD NOT BE DELETED.");
    EXPECT_EQ(bytes_of(special()), before);
    EXPECT_EQ(flags(), SCHEDULE_PLAYED | SCHEDULE_ARCHIVED);

    fs::remove("teams35/ALPHA/temp.box");
    EXPECT_EQ(delete_shown_box_score(), RESULT_ACCEPT);
    EXPECT_EQ(bytes_of(special()), before.substr(GAME_RECORD_SIZE));
    EXPECT_EQ(flags(), SCHEDULE_PLAYED);
}

// With box_archive at 1 the shown game already comes from the all-time archive, so saving must not
// even create the file.
TEST_F(BoxArchiveButtons, SaveAppendsUnlessTheGameIsFromTheAllTimeArchiveOrThereIsNoRoom) {
    box_archive = 1;
    save_shown_box_score();
    EXPECT_FALSE(fs::exists(alltime()));

    box_archive = 0;
    // The free space is faked, here as 2 to the power 40 bytes, so the result does not depend on
    // the disk the test runs on.
    set_free_disk_space_override(std::uint64_t{1} << 40);
    save_shown_box_score();
    save_shown_box_score(); // twice saved, twice kept
    const std::string one(reinterpret_cast<const char*>(game.get()), GAME_RECORD_SIZE);
    EXPECT_EQ(bytes_of(alltime()), one + one);

    // With only 1000 bytes reported free, the save is refused with a message and the file keeps
    // its two records.
    set_free_disk_space_override(std::uint64_t{1000});
    save_shown_box_score();
    EXPECT_EQ(last_message.lines[1], "NOT ENOUGH HARD DISK SPACE");
    EXPECT_EQ(bytes_of(alltime()).size(), 2 * GAME_RECORD_SIZE);
}

// Numbers without a label, such as 0 and 14, give an empty string and not a null pointer. A zeroed
// game record gets a fixed text instead of an entry made from its fields.
TEST(ArchiveEntries, NotableCategoriesHaveTheirLabels) {
    EXPECT_STREQ(notable_category_label(1), "HIT FOR THE CYCLE");
    EXPECT_STREQ(notable_category_label(10), "10+  NING SHUTOUT");
    EXPECT_STREQ(notable_category_label(16), "PLAYOFF GAME");
    EXPECT_STREQ(notable_category_label(14), "");
    EXPECT_STREQ(notable_category_label(0), "");
    GameRecord game{};
    EXPECT_EQ(archive_entry_text(game), "NOT COMPATIBLE W/ CURRENT SETUP");
}

// With no current universe there is no archive to read from. The call must return RESULT_STAY and
// leave box_game null, so that nothing later works on a record that was never loaded.
TEST(BoxScoreEntry, AGameThatCannotBeReadIsNotShown) {
    set_current_universe(nullptr);
    EXPECT_EQ(show_box_score(0, 0), RESULT_STAY);
    EXPECT_EQ(box_game, nullptr);
    EXPECT_EQ(show_box_score(1, 5000), RESULT_STAY);
}

} // namespace
} // namespace vellamore
