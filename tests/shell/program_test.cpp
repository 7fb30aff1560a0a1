// The whole program, run headless with an input script in a stand-in installation made by the
// data kit: the start-up reaches the title screen, the menus open, Exit to System and the
// fantasy draft end the program with their exit codes and with "system.35" written, keys that
// screens pass up do not start Main-menu items, missing essential files end the program before
// anything is written, universes are loaded and erased, a waiting message box takes its own
// key and leaves the screen as it was, and a game handed to the play program is booked at the
// next start.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "datakit.h"
#include "editor/parkinfo.h"
#include "engine/initgame.h"
#include "manager/gmreview.h"
#include "model/fixed_text.h"
#include "model/minors.h"
#include "model/player.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "model/boxarch.h"
#include "model/datapath.h"
#include "model/utility.h"
#include "../save_walk.h"
#include "../test_files.h"
#include "platform/files_commit.h"
#include "platform/headless/script.h"
#include "shell/gmrevscr.h"
#include "statistics/batbox.h"
#include "statistics/boxprint.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::read_bytes;

fs::path binary_dir() {
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
}

template <typename Record> std::unique_ptr<Record> read_record(const fs::path& path) {
    const std::string bytes = read_bytes(path);
    if (bytes.size() != sizeof(Record)) return nullptr;
    auto record = std::make_unique<Record>();
    std::memcpy(record.get(), bytes.data(), sizeof(Record));
    return record;
}

template <typename Record> void write_record(const fs::path& path, const Record& record) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&record), sizeof(Record));
}

struct ProgramRun {
    int exit_code = -1;
    std::string err;
};

// Script lines that reach the title screen and leave through Main, "Exit to System" (the
// last item, one step up from the first).
const std::vector<std::string> EXIT_TO_SYSTEM = {"expect-screen 74", "key ESC", "key UP",
                                                 "key ENTER"};

// Main "DU Radarevud" (item 3), which opens GM Set Up.
const std::vector<std::string> START_GM_MODE = {"expect-screen 74", "key ESC", "key DOWN",
                                                "key DOWN", "key DOWN", "key ENTER",
                                                "expect-screen 44"};
// Exit to System from a screen: the bar opens on Main, its last item is one step up.
const std::vector<std::string> EXIT_FROM_SCREEN = {"key ESC", "key UP", "key ENTER"};
std::vector<std::string> then(std::vector<std::string> steps,
                              const std::vector<std::string>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// One kit installation for the suite, copied fresh into the working tree of each test.
class Program : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "vellamore-program-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::ostringstream err;
        made_ = make_installation({(root_ / "pristine").string(), data().string(), 7}, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        ASSERT_TRUE(fs::exists(binary_dir() / "vellamore")) << binary_dir();
        fs::remove_all(work());
        fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
    }

  public:
    static fs::path work() { return root_ / "work"; }
    static fs::path data() { return root_ / "data"; }
    static fs::path data_dir() { return data(); }
    static fs::path universe() { return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY); }
    static fs::path majors() { return universe() / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35"); }

    // Runs a program of the build in the working tree; the script (when given) is written
    // next to it.
    static ProgramRun run_tool(const std::string& program, const std::string& arguments,
                        const std::vector<std::string>& script = {}) {
        std::string environment;
        if (program == "vellamore") {
            std::ofstream out(root_ / "script.txt", std::ios::trunc);
            for (const std::string& line : script) out << line << "\n";
            environment = "VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT='" +
                          (root_ / "script.txt").string() + "' VELLAMORE_SEED=3 ";
        }
        const std::string command = "cd '" + work().string() + "' && " + environment + "'" +
                                    (binary_dir() / program).string() + "' " + arguments +
                                    " >'" + (root_ / "out.txt").string() + "' 2>'" +
                                    (root_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        ProgramRun run;
        run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = read_bytes(root_ / "err.txt");
        return run;
    }
    static ProgramRun run_program(const std::vector<std::string>& script) {
        return run_tool("vellamore", "'" + data().string() + "'", script);
    }

    static std::unique_ptr<SystemRecord> system_file() {
        return read_record<SystemRecord>(work() / "system.35");
    }

    // A second universe of the working tree: the kit's universe under another name.
    static void make_working_copy(const std::string& name) {
        const fs::path to = work() / "teams35" / name;
        fs::copy(universe(), to, fs::copy_options::recursive);
        fs::rename(to / majors().filename(), to / (name + ".m35"));
        auto record = read_record<UniverseRecord>(to / (name + ".m35"));
        ASSERT_TRUE(record);
        set_field_text(record->directory, name);
        write_record(to / (name + ".m35"), *record);
    }

    static fs::path root() { return root_; }

  protected:
    static inline fs::path root_;
    static inline bool made_ = false;
    static inline std::string messages_;
};

TEST_F(Program, ExitToSystemFromTheTitleScreenAfterOpeningEveryMenu) {
    // The introduction has not been seen yet: it plays before the title screen.
    auto before = system_file();
    ASSERT_TRUE(before);
    before->intro_shown = 0;
    write_record(work() / "system.35", *before);

    // The introduction ends at a key (the movie reads it). Then the bar opens on Main; RIGHT
    // walks through every other title and back to Main.
    std::vector<std::string> script = {"key SPACE", "expect-screen 74", "key ESC"};
    for (int i = 0; i < 7; ++i) script.push_back("key RIGHT");
    script.insert(script.end(), {"key ESC", "shot " + (root_ / "title.png").string()});
    const ProgramRun run = run_program(then(script, EXIT_TO_SYSTEM));
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;

    const auto after = system_file();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->run_state, RUN_STATE_EXIT);
    EXPECT_EQ(after->intro_shown, 1);
    EXPECT_TRUE(fs::exists(root_ / "title.png"));
    EXPECT_TRUE(fs::exists(majors()));

    // Seen once: the next start goes straight to the title screen.
    const ProgramRun again = run_program(EXIT_TO_SYSTEM);
    EXPECT_EQ(again.exit_code, RUN_STATE_EXIT) << again.err;
}

TEST_F(Program, TwoMessageBoxesInARowNeedTwoKeysAndLeaveNothingBehind) {
    // League, "Add/Remove Teams" warns first, then says that the universe cannot be backed up
    // (a file stands where the backup directory goes): two waiting boxes in a row. Each takes
    // its own ENTER, and the title screen comes back as it was, without a pixel of either box.
    std::ofstream(work() / "teams35" / "xxxxxxxx") << "in the way";
    const fs::path before = root_ / "before.png", first = root_ / "first.png",
                   second = root_ / "second.png", after = root_ / "after.png";
    const ProgramRun run = run_program(then(
        {"expect-screen 74", "shot " + before.string(), "key ESC", "key RIGHT", "key DOWN",
         "key DOWN", "key DOWN", "key ENTER", "shot " + first.string(), "key ENTER",
         "shot " + second.string(), "key ENTER", "shot " + after.string()},
        EXIT_TO_SYSTEM));
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const std::string title = read_bytes(before);
    ASSERT_FALSE(title.empty());
    EXPECT_NE(read_bytes(first), title) << "the warning is shown";
    EXPECT_NE(read_bytes(second), title) << "the second box is shown: the first ENTER was the warning's";
    EXPECT_NE(read_bytes(second), read_bytes(first));
    EXPECT_EQ(read_bytes(after), title);
}

TEST_F(Program, TheRefusalToEraseTheUniverseInUseGoesAtItsKey) {
    // On Select a Universe, ERASE on the universe in use is refused in a waiting box. Its
    // ENTER closes it and nothing else: the screen is as it was before the click.
    const fs::path before = root_ / "before.png", box = root_ / "box.png",
                   after = root_ / "after.png";
    const ProgramRun run = run_program(
        {"expect-screen 74", "key ESC", "key RIGHT", "key ENTER", "expect-screen 42",
         "click 300 160", "polls 2", "shot " + before.string(), "click 460 327",
         "shot " + box.string(), "key ENTER", "move 300 160", "polls 2",
         "shot " + after.string(), "expect-screen 42", "key ESC", "key UP", "key ENTER"});
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const std::string shown = read_bytes(before);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(read_bytes(box), shown) << "the refusal is shown";
    EXPECT_EQ(read_bytes(after), shown);
    EXPECT_TRUE(fs::exists(majors()));
}

TEST_F(Program, FantasyDraftEndsWithExitCodeSix) {
    const ProgramRun run = run_program({"expect-screen 74", "key ESC", "key DOWN", "key DOWN",
                                 "key ENTER"});
    EXPECT_EQ(run.exit_code, RUN_STATE_DRAFT) << run.err;
    const auto after = system_file();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->run_state, RUN_STATE_DRAFT);
}

TEST_F(Program, FantasyDraftIsRefusedWithOneTeam) {
    auto record = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(record);
    for (LeagueRecord& league : record->leagues)
        for (int d = 0; d < 3; ++d) league.division_teams[d] = 0;
    record->leagues[0].division_teams[0] = 1;
    write_record(majors(), *record);

    // The refusal waits for a key; then the title screen is back.
    const ProgramRun run = run_program(then({"expect-screen 74", "key ESC", "key DOWN", "key DOWN",
                                      "key ENTER", "key ENTER"},
                                     EXIT_TO_SYSTEM));
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
}

TEST_F(Program, FunctionKeysOnTheTitleScreenStartNothing) {
    const ProgramRun run =
        run_program(then({"expect-screen 74", "key F8", "key F6", "key F9", "expect-screen 74"},
                         EXIT_TO_SYSTEM));
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
}

TEST_F(Program, AUsersTeamThatIsNotInTheUniverseIsForgottenAndPickedAgain) {
    auto record = system_file();
    ASSERT_TRUE(record);
    record->current_team_code = make_team_code(0, 5); // the kit leaves index 5 empty
    write_record(work() / "system.35", *record);

    // Manager, "Player Roster" needs the user's team: the team picker asks; it is left through
    // the menu bar for Main, "Main Menu" (two steps up from the first item).
    const ProgramRun run = run_program(then({"expect-screen 74", "key ESC", "key RIGHT",
                                             "key RIGHT", "key RIGHT", "key ENTER",
                                             "expect-screen 2", "key ESC", "key UP", "key UP",
                                             "key ENTER"},
                                            EXIT_TO_SYSTEM));
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto after = system_file();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->current_team_code, NO_TEAM);
}

TEST_F(Program, MissingEssentialFilesEndTheProgramWithoutWritingAnything) {
    struct Case {
        const char* what;
        fs::path missing;
        const char* named; // in the message
    };
    const std::string majors_name = majors().filename().string();
    const Case cases[] = {
        {"system record", work() / "system.35", "system.35"},
        {"majors file", majors(), majors_name.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        fs::remove(c.missing);
        const std::string system_before = read_bytes(work() / "system.35");
        const ProgramRun run = run_program(EXIT_TO_SYSTEM);
        EXPECT_EQ(run.exit_code, 8);
        EXPECT_NE(run.err.find("SYSTEM ERROR"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(read_bytes(work() / "system.35"), system_before) << "nothing written";
        EXPECT_FALSE(fs::exists(c.missing));
    }
}

TEST_F(Program, LoadEraseUniverseErasesACopyAndLoadsAnother) {
    make_working_copy("SECOND");
    make_working_copy("THIRD");
    // Listed in name order: SECOND (row 0), THIRD (row 1), VELLAMOR.
    const ProgramRun run = run_program(then(
        {"expect-screen 74", "key ESC", "key RIGHT", "key ENTER", "expect-screen 42",
         "click 300 174", "click 460 327", "expect-screen 12", "click 240 238", // erase THIRD
         "expect-screen 42", "click 300 160", "click 242 327"},                 // load SECOND
        EXIT_TO_SYSTEM));
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    EXPECT_FALSE(fs::exists(work() / "teams35" / "THIRD"));
    EXPECT_TRUE(fs::exists(work() / "teams35" / "SECOND" / "SECOND.m35"));
    EXPECT_TRUE(fs::exists(majors()));
    const auto after = system_file();
    ASSERT_TRUE(after);
    EXPECT_EQ(std::string(field_text(after->universe_directory)), "SECOND");
    EXPECT_EQ(after->current_team_code, NO_TEAM);
}

TEST_F(Program, TheGmModeStartsOnACopyWhoseChangedTeamsAreWrittenAtTheEnd) {
    // Main "DU Radarevud" copies the universe to "gm_0" and then changes every team in the
    // cache (records, ratings); only the end of the main-menu loop writes those changes. The
    // start opens GM Set Up, which is left through the menu bar for Exit to System.
    const ProgramRun run = run_program(then(START_GM_MODE, EXIT_FROM_SCREEN));
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto after = system_file();
    ASSERT_TRUE(after);
    EXPECT_TRUE(same_name_ignoring_case(field_text(after->universe_directory), "gm_0"));
    const fs::path copy = work() / "teams35" / "gm_0";
    auto gm_universe = read_record<UniverseRecord>(copy / "gm_0.m35");
    ASSERT_TRUE(gm_universe);
    EXPECT_EQ(gm_universe->gm_mode, 1);
    int teams = 0;
    for (const auto& entry : fs::directory_iterator(universe())) {
        if (entry.path().extension() != ".t35") continue;
        ++teams;
        EXPECT_NE(read_bytes(copy / entry.path().filename()), read_bytes(entry.path()))
            << entry.path().filename() << " kept as copied";
    }
    EXPECT_EQ(teams, KIT_TEAMS);
}

// Season "Games of Note" (item 6): a box and a label switch their criteria, the followed
// team chosen in the picker brings the screen back; at the next start a click on its name
// stops following it. The switches reach "system.35" at Exit to System.
TEST_F(Program, GamesOfNoteSwitchesAndTheFollowedTeamAreKeptInTheSystemRecord) {
    auto record = system_file();
    ASSERT_TRUE(record);
    for (std::uint8_t& on : record->notable_game_criteria) on = 0;
    record->box_score_team = NO_TEAM;
    write_record(work() / "system.35", *record);
    const std::vector<std::string> open_screen = {
        "expect-screen 74", "key ESC",  "key RIGHT", "key RIGHT", "key DOWN", "key DOWN",
        "key DOWN",         "key DOWN", "key DOWN",  "key DOWN",  "key ENTER", "expect-screen 17"};

    ProgramRun run = run_program(then(
        then(open_screen, {"click 44 268", "polls 2",      // box 0: criterion 0
                           "click 339 115", "polls 2",     // label of box 5: criterion 9
                           "click 339 115", "polls 2",     // ... and back
                           "click 344 346", "polls 2",     // box 12: the picker
                           "expect-screen 5", "click 468 125", "polls 3", "expect-screen 17"}),
        EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    record = system_file();
    ASSERT_TRUE(record);
    std::vector<int> on;
    for (int i = 0; i < NOTABLE_GAME_CRITERIA; ++i)
        if (record->notable_game_criteria[i] != 0) on.push_back(i);
    EXPECT_EQ(on, (std::vector<int>{0, 12}));
    const std::uint8_t followed = record->box_score_team;
    ASSERT_TRUE(is_league_team_code(followed)) << static_cast<int>(followed);
    auto universe_record = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(universe_record);
    EXPECT_FALSE(league_team_name(*universe_record, followed).empty());

    run = run_program(then(then(open_screen, {"click 530 344", "polls 2"}), EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    record = system_file();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->box_score_team, NO_TEAM);
    EXPECT_EQ(record->notable_game_criteria[12], 0);
    EXPECT_EQ(record->notable_game_criteria[0], 1);
}

// GM Set Up after Main "DU Radarevud": the one human-managed team dragged onto the computer
// list is computer-managed in its file of the "gm_0" copy, its record reset.
TEST_F(Program, AHumanTeamDraggedOffTheHumanListIsComputerManagedInItsTeamFile) {
    auto universe_record = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(universe_record);
    const std::string stem(field_text(universe_record->leagues[0].team_stems[0]));
    ASSERT_FALSE(stem.empty());
    auto team = read_record<TeamRecord>(universe() / (stem + ".t35"));
    ASSERT_TRUE(team);
    team->human_managed = 1;
    set_field_text(team->gm.name, "PAT");
    team->gm.wins = 80;
    team->gm.rating = 7;
    write_record(universe() / (stem + ".t35"), *team);

    const ProgramRun run = run_program(
        then(then(START_GM_MODE, {"drag 60 126 480 200", "polls 3"}), EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto after = read_record<TeamRecord>(work() / "teams35" / "gm_0" / (stem + ".t35"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->human_managed, 0);
    EXPECT_EQ(field_text(after->gm.name), field_text(after->name));
    const GmRecord& gm = after->gm;
    EXPECT_EQ(gm.seasons_completed, 0);
    EXPECT_EQ(gm.best_wins, 255);
    EXPECT_EQ(gm.best_losses, 255);
    EXPECT_EQ(gm.worst_wins, 255);
    EXPECT_EQ(gm.worst_losses, 255);
    EXPECT_EQ(gm.wins, 0);
    EXPECT_EQ(gm.losses, 0);
    EXPECT_EQ(gm.postseason_wins, 0);
    EXPECT_EQ(gm.postseason_losses, 0);
    EXPECT_EQ(gm.series_won + gm.series_lost + gm.finals_won + gm.finals_lost, 0);
    EXPECT_EQ(gm.rating, 0);
}

// The sum of the at-bats of the simulated season's block, by which a booked game shows.
long simulated_at_bats(const TeamRecord& team) {
    long sum = 0;
    for (const PlayerRecord& player : team.players[1]) sum += player.at_bats[0] + player.at_bats[1];
    return sum;
}

// The kit season's first game of its first day, handed over as the program hands over a
// league game ("game.35" written by vellamore-inspect), and its two teams as they were.
struct FirstDayGame {
    ScheduleEntry entry{};
    fs::path home_file, visitor_file;
    std::unique_ptr<TeamRecord> home_before, visitor_before;
};

class HandedGame : public Program {
  protected:
    static void hand_over_first_day_game(FirstDayGame& game) {
        auto universe_before = read_record<UniverseRecord>(majors());
        ASSERT_TRUE(universe_before);
        game.entry = universe_before->leagues[0].schedule[0];
        ASSERT_EQ(game.entry.day, universe_before->current_day)
            << "the kit's season stands on its first day";
        ASSERT_EQ(game.entry.flags & SCHEDULE_PLAYED, 0);
        const auto stem = [&](std::uint8_t code) {
            return std::string(
                field_text(universe_before->leagues[0].team_stems[team_code_index(code)]));
        };
        game.home_file = universe() / (stem(game.entry.home) + ".t35");
        game.visitor_file = universe() / (stem(game.entry.visitor) + ".t35");
        game.home_before = read_record<TeamRecord>(game.home_file);
        game.visitor_before = read_record<TeamRecord>(game.visitor_file);
        ASSERT_TRUE(game.home_before && game.visitor_before);
        const std::string setup =
            "game-setup --work . --data '" + data().string() + "' --home " +
            std::to_string(team_code_index(game.entry.home)) + " --visitor " +
            std::to_string(team_code_index(game.entry.visitor)) + " --seed 4 --write";
        const ProgramRun run = run_tool("vellamore-inspect", setup);
        ASSERT_EQ(run.exit_code, 0) << run.err;
        ASSERT_TRUE(fs::exists(work() / "game.35"));
    }

    // The play program finishes the game in "game.35"; the next start books it.
    static void play_and_expect_booked(const FirstDayGame& game) {
        ProgramRun run = run_tool("vellamore-play", "");
        ASSERT_EQ(run.exit_code, 0) << run.err;
        ASSERT_TRUE(fs::exists(work() / "game.35"));

        run = run_program(EXIT_TO_SYSTEM);
        EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
        EXPECT_FALSE(fs::exists(work() / "game.35"));

        const auto universe_after = read_record<UniverseRecord>(majors());
        ASSERT_TRUE(universe_after);
        const ScheduleEntry booked = universe_after->leagues[0].schedule[0];
        EXPECT_EQ(booked.home, game.entry.home);
        EXPECT_EQ(booked.visitor, game.entry.visitor);
        EXPECT_NE(booked.flags & SCHEDULE_PLAYED, 0);
        EXPECT_NE(booked.runs[0], booked.runs[1]) << "a finished game has a winner";

        const auto home_after = read_record<TeamRecord>(game.home_file);
        const auto visitor_after = read_record<TeamRecord>(game.visitor_file);
        ASSERT_TRUE(home_after && visitor_after);
        const TeamRecord& home_before = *game.home_before;
        const TeamRecord& visitor_before = *game.visitor_before;
        const int home_won = booked.runs[1] > booked.runs[0] ? 1 : 0;
        EXPECT_EQ(home_after->home_wins, home_before.home_wins + home_won);
        EXPECT_EQ(home_after->home_losses, home_before.home_losses + 1 - home_won);
        EXPECT_EQ(visitor_after->away_wins, visitor_before.away_wins + 1 - home_won);
        EXPECT_EQ(visitor_after->away_losses, visitor_before.away_losses + home_won);
        EXPECT_GT(simulated_at_bats(*home_after), simulated_at_bats(home_before));
        EXPECT_GT(simulated_at_bats(*visitor_after), simulated_at_bats(visitor_before));
    }
};

TEST_F(HandedGame, AGameThePlayProgramFinishedIsBookedAtTheNextStart) {
    FirstDayGame game;
    hand_over_first_day_game(game);
    play_and_expect_booked(game);
}

// Main "Load Saved Game" lists the universe's saved games with "game.0" first (row 0); a
// damaged one (row 3) is refused with a message and the screen stays; LOAD GAME on "game.0"
// hands it over whole and ends the program with exit code 3, and the play program's finished
// game is booked at the next start.
TEST_F(HandedGame, ASavedGameIsHandedOverWholeAndADamagedOneIsRefused) {
    FirstDayGame game;
    hand_over_first_day_game(game);
    const std::string sound = read_bytes(work() / "game.35");
    ASSERT_EQ(sound.size(), sizeof(GameRecord));
    fs::remove(work() / "game.35");
    std::string late = sound; // a post-season night game in the seventh inning
    late[offsetof(GameRecord, kind)] = static_cast<char>(GAME_KIND_POSTSEASON);
    late[offsetof(GameRecord, night_game)] = 1;
    late[offsetof(GameRecord, inning)] = 7;
    std::string other = sound; // told apart from "game.0" by its score
    other[offsetof(GameRecord, runs)] = 9;
    const std::string damaged = sound.substr(0, 1000);
    const std::pair<const char*, const std::string*> files[] = {
        {"game.2", &other}, {"game.5", &late}, {"game.0", &sound}, {"game.9", &damaged}};
    for (const auto& [name, bytes] : files) {
        std::ofstream out(universe() / name, std::ios::binary);
        out << *bytes;
    }
    const ProgramRun run = run_program({"expect-screen 74", "key ESC", "key DOWN", "key ENTER",
                                        "expect-screen 24", "click 200 143", "polls 2",
                                        "click 320 465", "polls 2", "key ENTER", "polls 2",
                                        "expect-screen 24", "click 200 101", "polls 2",
                                        "click 320 465", "polls 2"});
    ASSERT_EQ(run.exit_code, RUN_STATE_PLAY_GAME) << run.err;
    EXPECT_EQ(read_bytes(work() / "game.35"), sound);
    EXPECT_EQ(read_bytes(universe() / "game.9"), damaged) << "saved games are only read";
    const auto after = system_file();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->run_state, RUN_STATE_PLAY_GAME);

    play_and_expect_booked(game);
}

// The game set-up from the title screen: an exhibition between the first two teams of the
// picker, through the configuration, the options (a counter twice up, the night flag), the
// ballpark (wind, humidity and park value each a step up), the stadium view, a new starting
// pitcher and an exchange of two positions, to PLAY BALL. A run that only passes the same
// screens gives the values the steps are measured against.
std::vector<std::string> exhibition_set_up(bool adjust) {
    std::vector<std::string> steps = {"expect-screen 74", "click 200 135", "expect-screen 5",
                                      "click 150 124",    "click 150 138", "expect-screen 68",
                                      "click 320 465",    "expect-screen 6"};
    auto add = [&steps](std::initializer_list<const char*> more) {
        for (const char* step : more) steps.emplace_back(step);
    };
    if (adjust) add({"click 547 350", "click 547 350", "click 100 241"});
    add({"click 100 465", "expect-screen 22"});
    if (adjust) add({"click 572 130", "click 572 178", "click 572 226"});
    add({"click 130 465", "expect-screen 15", "polls 5", "key ENTER", "click 500 465",
         "expect-screen 22", "click 500 465", "expect-screen 6", "click 500 465", "expect-screen 7",
         "click 320 465", "expect-screen 9"});
    if (adjust) add({"click 100 66", "click 100 180"});
    add({"click 500 465", "expect-screen 7", "click 100 465", "expect-screen 10"});
    if (adjust) add({"click 100 66", "click 100 82"});
    add({"click 540 465", "expect-screen 7", "click 520 465"});
    return steps;
}

TEST_F(Program, AnExhibitionSetUpOnItsScreensIsHandedOffAndLeavesTheUniverseAsItWas) {
    std::vector<std::pair<fs::path, std::string>> before;
    for (const auto& entry : fs::directory_iterator(universe())) before.emplace_back(entry.path(), read_bytes(entry.path()));
    const auto system_before = system_file();
    ASSERT_TRUE(system_before);

    ProgramRun run = run_program(exhibition_set_up(false));
    ASSERT_EQ(run.exit_code, RUN_STATE_PLAY_GAME) << run.err;
    const auto plain = read_record<GameRecord>(work() / "game.35");
    ASSERT_TRUE(plain);
    SetUp();
    run = run_program(exhibition_set_up(true));
    ASSERT_EQ(run.exit_code, RUN_STATE_PLAY_GAME) << run.err;
    const auto game = read_record<GameRecord>(work() / "game.35");
    ASSERT_TRUE(game);

    const auto universe_record = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(universe_record);
    EXPECT_EQ(game->kind, GAME_KIND_EXHIBITION);
    EXPECT_NE(game->home_code, game->visiting_code);
    EXPECT_EQ(game->home_code, plain->home_code);
    for (const auto& [code, stem] : {std::pair{game->home_code, std::string(field_text(game->home_stem))},
                                     std::pair{game->visiting_code, std::string(field_text(game->visiting_stem))}}) {
        const LeagueRecord& league = universe_record->leagues[team_code_league(code)];
        EXPECT_EQ(stem, field_text(league.team_stems[team_code_index(code)]));
    }
    EXPECT_FALSE(field_text(game->park_key).empty());
    EXPECT_EQ(std::string(field_text(game->park_key)), std::string(field_text(plain->park_key)));
    EXPECT_EQ(validate_game_record(*game), 1);

    // Options, weather and park as adjusted.
    EXPECT_EQ(game->option_bytes[GAME_OPTION_COUNTERS], plain->option_bytes[GAME_OPTION_COUNTERS] + 2);
    EXPECT_EQ(game->night_game, 1 - plain->night_game);
    EXPECT_EQ(vector_length(game->wind_x, game->wind_y), vector_length(plain->wind_x, plain->wind_y) + 1);
    EXPECT_EQ(game->weather[1], plain->weather[1] + 1);
    EXPECT_EQ(game->weather[0], plain->weather[0]);
    EXPECT_EQ(game->park_value, plain->park_value + 100);
    // The home side (the user's) starts its first long reliever, who stays in his list; its
    // catcher and first baseman exchanged positions.
    EXPECT_NE(game->current_pitcher[1], plain->current_pitcher[1]);
    EXPECT_EQ(game->current_pitcher[1], game->relief_a[1][0]);
    EXPECT_EQ(game->starting_pitcher[1], game->relief_a[1][0]);
    EXPECT_EQ(game->current_pitcher[0], plain->current_pitcher[0]);
    for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
        const std::uint8_t position = plain->batting_positions[1][place];
        const std::uint8_t swapped = position == 1 ? 2 : position == 2 ? 1 : position;
        EXPECT_EQ(game->batting_positions[1][place], swapped) << place;
    }
    const auto system = system_file();
    ASSERT_TRUE(system);
    EXPECT_EQ(system->run_state, RUN_STATE_PLAY_GAME);
    EXPECT_EQ(system->game_options_21[0], game->option_bytes[GAME_OPTION_COUNTERS]);
    EXPECT_EQ(system->last_game_night, 1);

    // Played, and taken back at the next start: an exhibition is not booked.
    run = run_tool("vellamore-play", "");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    run = run_program(EXIT_TO_SYSTEM);
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    EXPECT_FALSE(fs::exists(work() / "game.35"));
    for (const auto& [path, bytes] : before) EXPECT_TRUE(read_bytes(path) == bytes) << path.filename();
}

// The first game of the kit's season handed over as the program hands over a league game, and
// played by the play program into "game.35".
void play_first_game_in_the_play_program(const ScheduleEntry& first) {
    const std::string setup = "game-setup --work . --data '" + Program::data_dir().string() +
                              "' --home " + std::to_string(team_code_index(first.home)) +
                              " --visitor " + std::to_string(team_code_index(first.visitor)) +
                              " --seed 4 --write";
    ProgramRun run = Program::run_tool("vellamore-inspect", setup);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    run = Program::run_tool("vellamore-play", "");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_TRUE(fs::exists(Program::work() / "game.35"));
}

// A played game kept from an earlier day is not booked into the next meeting of its two teams
// on the universe's day: it stays in "game.35", and the start-up shows why in a message box
// that waits for the user before the title screen.
TEST_F(Program, AKeptGameOfAnEarlierDayIsNotBookedAndTheStartUpSaysSo) {
    auto universe_before = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(universe_before);
    const ScheduleEntry first = universe_before->leagues[0].schedule[0];
    play_first_game_in_the_play_program(first);
    auto game = read_record<GameRecord>(work() / "game.35");
    ASSERT_TRUE(game);
    ASSERT_EQ(game->day, universe_before->current_day);
    game->day = static_cast<std::uint16_t>(game->day - 1);
    write_record(work() / "game.35", *game);
    const std::string kept = read_bytes(work() / "game.35");

    // The box waits before the title screen: a script that expects the title at once fails.
    ProgramRun run = run_program(EXIT_TO_SYSTEM);
    EXPECT_EQ(run.exit_code, host::SCRIPT_EXIT_MISMATCH) << run.err;
    // A click ends the wait, and the program goes on to the title screen.
    run = run_program(then({"click 2 470"}, EXIT_TO_SYSTEM));
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    EXPECT_TRUE(read_bytes(work() / "game.35") == kept);
    const auto universe_after = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(universe_after);
    EXPECT_EQ(universe_after->leagues[0].schedule[0].flags & SCHEDULE_PLAYED, 0);
    EXPECT_NE(read_bytes(work() / "debug.txt").find("no unplayed game of its teams on day"),
              std::string::npos);
}

// A save killed after its commit record was written: the next start completes it before it
// reads anything, so the program starts on the new files, and nothing of the save is left.
TEST_F(Program, ASaveKilledAfterItsCommitRecordIsCompletedAtTheNextStart) {
    using namespace vellamore::testing;
    auto universe_record = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(universe_record);
    const std::string stem(field_text(universe_record->leagues[0].team_stems[0]));
    const fs::path team_file = universe() / (stem + ".t35");
    auto team = read_record<TeamRecord>(team_file);
    ASSERT_TRUE(team);
    team->home_wins = static_cast<std::uint16_t>(team->home_wins + 5);
    universe_record->play_until_day = static_cast<std::uint16_t>(universe_record->current_day + 3);

    const fs::path previous = fs::current_path();
    fs::current_path(work());
    static bool recorded = false;
    const ChildSave killed = run_save_in_child(
        [&] {
            const std::string directory(KIT_UNIVERSE_DIRECTORY);
            host::FileCommit commit("teams35\\" + directory + "\\" + SAVE_COMMIT_FILE);
            commit.stage("teams35\\" + directory + "\\" + stem + ".t35", team.get(),
                         sizeof(TeamRecord));
            commit.stage("teams35\\" + directory + "\\" + directory + ".m35",
                         universe_record.get(), sizeof(UniverseRecord));
            // Killed at the first rename after the record reached the disk: the record's own
            // atomic rewrite renames it into place, the next rename is the commit's first.
            host::observe_file_steps([](std::uint64_t, host::FileStep kind) {
                if (kind == host::FileStep::Rename) {
                    if (recorded) raise(SIGKILL);
                    recorded = true;
                }
            });
            commit.commit();
        },
        StepFault::None, 0, root() / "child.txt");
    fs::current_path(previous);
    ASSERT_TRUE(killed.killed) << killed.err;
    ASSERT_TRUE(fs::exists(universe() / SAVE_COMMIT_FILE));

    const ProgramRun run = run_program(EXIT_TO_SYSTEM);
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    auto team_after = read_record<TeamRecord>(team_file);
    auto universe_after = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(team_after && universe_after);
    EXPECT_EQ(team_after->home_wins, team->home_wins);
    EXPECT_EQ(universe_after->play_until_day, universe_record->play_until_day);
    EXPECT_FALSE(fs::exists(universe() / SAVE_COMMIT_FILE));
    for (const auto& entry : fs::directory_iterator(universe()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
}

// After a post-season played with vellamore-season: Season > Games of Note > SEE BOX SCORES.
// A game made foreign is offered for deletion and YES deletes it; the next game is opened,
// printed to the printer and to "BOX.txt", its pitchers shown, the other team listed, saved
// into the all-time archive and deleted; the saved copy opens from the all-time archive.
TEST_F(Program, BoxScoresAreBrowsedPrintedSavedAndDeleted) {
    const ProgramRun season = run_tool("vellamore-season", "--work '" + work().string() +
                                                               "' --data '" + data().string() +
                                                               "' --seed 3 --mode 4");
    ASSERT_EQ(season.exit_code, 0) << season.err;
    const fs::path special = universe() / "special.b35";
    const std::string archived = read_bytes(special);
    ASSERT_GE(archived.size(), 3 * GAME_RECORD_SIZE);
    const std::string shown = archived.substr(GAME_RECORD_SIZE, GAME_RECORD_SIZE);
    std::string foreign = archived;
    std::memcpy(&foreign[offsetof(GameRecord, universe_name)], "ELSEWHER", 9);
    {
        std::ofstream out(special, std::ios::binary | std::ios::trunc);
        out << foreign;
    }
    const auto schedule_before = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(schedule_before);

    const std::vector<std::string> open_browser = {
        "expect-screen 74", "key ESC",  "key RIGHT", "key RIGHT", "key DOWN", "key DOWN",
        "key DOWN",         "key DOWN", "key DOWN",  "key DOWN",  "key ENTER", "expect-screen 17",
        "click 320 465",    "polls 3",  "expect-screen 34"};
    const std::string shots = (root_ / "box").string();
    std::vector<std::string> steps = {
        "shot " + shots + "34.png",
        "click 100 120", "polls 3", "expect-screen 12", "click 248 239", "polls 3", "expect-screen 34",
        "click 100 120", "polls 3", "expect-screen 19", "shot " + shots + "19.png",
        "key F5", "polls 2", "expect-screen 72", "click 290 267", "polls 3", "expect-screen 19",
        "key F5", "polls 2", "click 220 225", "polls 2", "click 400 225", "polls 2"};
    for (int i = 0; i < 6; ++i) steps.push_back("key BACKSPACE");
    steps.insert(steps.end(), {"key B", "key O", "key X", "click 290 267", "polls 3", "expect-screen 19",
                               "click 445 465", "polls 3", "expect-screen 20", "shot " + shots + "20.png",
                               "click 310 465", "polls 2", "click 190 465", "polls 2",
                               "click 570 465", "polls 3", "expect-screen 34",
                               "click 320 465", "polls 2", "click 100 120", "polls 3",
                               "expect-screen 19", "click 75 465", "polls 3", "expect-screen 34"});
    const ProgramRun run = run_program(then(then(open_browser, steps), EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;

    EXPECT_EQ(read_bytes(special), archived.substr(2 * GAME_RECORD_SIZE));
    EXPECT_EQ(read_bytes(universe() / "alltime.box"), shown);
    for (const char* shot : {"34.png", "19.png", "20.png"})
        EXPECT_GT(fs::file_size(root_ / ("box" + std::string(shot))), 0u) << shot;

    // Only the deleted game's schedule entry lost its archived mark.
    auto game = std::make_unique<GameRecord>();
    std::memcpy(game.get(), shown.data(), GAME_RECORD_SIZE);
    const auto schedule_after = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(schedule_after);
    int unmarked = 0;
    for (int league = 0; league < 2; ++league)
        for (int i = 0; i < SCHEDULE_SIZE; ++i) {
            const ScheduleEntry before = schedule_before->leagues[league].schedule[i];
            const ScheduleEntry after = schedule_after->leagues[league].schedule[i];
            if (before.flags == after.flags) continue;
            ++unmarked;
            EXPECT_EQ(before.flags & ~after.flags, SCHEDULE_ARCHIVED);
            EXPECT_TRUE(game_matches_entry(*game, after));
        }
    EXPECT_EQ(unmarked, 1);

    // Each printout is the text built here from the record and the team files.
    const fs::path saved_cwd = fs::current_path();
    fs::current_path(work());
    set_data_path(data().string());
    load_system_record();
    load_universe();
    load_all_teams();
    auto home = std::make_unique<TeamRecord>();
    auto visitors = std::make_unique<TeamRecord>();
    ASSERT_EQ(copy_cached_team(box_team_cache_slot(game->home_code), *home, 255), 1);
    ASSERT_EQ(copy_cached_team(box_team_cache_slot(game->visiting_code), *visitors, 255), 1);
    box_game = game.get();
    box_home_team = home.get();
    box_visiting_team = visitors.get();
    const std::string expected = write_box_score();
    box_game = nullptr;
    box_home_team = box_visiting_team = nullptr;
    free_all_teams();
    set_current_universe(nullptr);
    set_data_path("");
    fs::current_path(saved_cwd);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(read_bytes(work() / "prn.txt"), expected);
    EXPECT_EQ(read_bytes(work() / "BOX.txt"), expected);
}

// A team file a few bytes short loads as a stand-in without players: the start names it
// once in a message box (which waits for its key), and even when every cached team changes
// (the general-manager start) the stand-in is never written over a file.
TEST_F(Program, ATeamFileThatDidNotLoadWholeIsNamedOnceAndNeverWritten) {
    auto universe_record = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(universe_record);
    const std::string stem(field_text(universe_record->leagues[0].team_stems[3]));
    const std::string name(field_text(universe_record->leagues[0].team_names[3]));
    const fs::path file = universe() / (stem + ".t35");
    fs::resize_file(file, sizeof(TeamRecord) - 5);
    const std::string short_bytes = read_bytes(file);

    // The first key answers the message box: without it the title screen is not reached.
    const ProgramRun run =
        run_program(then(then({"key ENTER"}, START_GM_MODE), EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    EXPECT_TRUE(read_bytes(file) == short_bytes);
    EXPECT_TRUE(read_bytes(work() / "teams35" / "gm_0" / (stem + ".t35")) == short_bytes);
    const std::string log = read_bytes(work() / "debug.txt");
    const std::string told = "team files not read whole, not played or saved: " + name;
    EXPECT_NE(log.find(told), std::string::npos) << log;
    EXPECT_EQ(log.find(told), log.rfind(told)) << "named once";
}

// ---- The general manager's screens ----

// Every team file a universe's league tables name, with its stem.
std::vector<std::pair<std::string, TeamRecord>> universe_teams(const fs::path& directory,
                                                                const std::string& stem) {
    std::vector<std::pair<std::string, TeamRecord>> teams;
    auto record = read_record<UniverseRecord>(directory / (stem + ".m35"));
    if (!record) return teams;
    for (const LeagueRecord& league : record->leagues)
        for (const auto& team_stem : league.team_stems) {
            const std::string name(field_text(team_stem));
            if (name.empty()) continue;
            auto team = read_record<TeamRecord>(directory / (name + ".t35"));
            if (team) teams.emplace_back(name, *team);
        }
    return teams;
}
int human_teams(const std::vector<std::pair<std::string, TeamRecord>>& teams) {
    int count = 0;
    for (const auto& [stem, team] : teams) count += team.human_managed != 0 ? 1 : 0;
    return count;
}

// GM Set Up: the first computer team dragged onto the human list asks for its general
// manager's name; the team's name is erased, a new one typed.
std::vector<std::string> name_first_computer_team(const std::string& name) {
    std::vector<std::string> steps = then(START_GM_MODE, {"drag 480 126 60 126", "polls 2",
                                                          "expect-screen 45"});
    for (int k = 0; k < 15; ++k) steps.push_back("key BACKSPACE");
    for (char c : name) steps.push_back(std::string("key ") + (c == ' ' ? "SPACE" : std::string(1, c)));
    return steps;
}

TEST_F(Program, TheNamedGeneralManagerTakesOverTheTeamOnlyAfterDone) {
    const int human_before = human_teams(universe_teams(universe(), std::string(KIT_UNIVERSE_DIRECTORY)));
    const fs::path gm_universe = work() / "teams35" / "gm_0";

    // 25 characters typed: the entry holds 23.
    const ProgramRun run = run_program(then(
        then(name_first_computer_team("ACE JONES OF THE NORTHERN"), {"click 330 218", "polls 2"}),
        EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto teams = universe_teams(gm_universe, "gm_0");
    EXPECT_EQ(human_teams(teams), human_before + 1);
    int named = 0;
    for (const auto& [stem, team] : teams)
        if (team.human_managed != 0 && field_text(team.gm.name) == "ACE JONES OF THE NORTHE") ++named;
    EXPECT_EQ(named, 1);
}

TEST_F(Program, LeavingTheNamePopupThroughTheMenuBarLeavesEveryTeamAsItWas) {
    const int human_before = human_teams(universe_teams(universe(), std::string(KIT_UNIVERSE_DIRECTORY)));
    const ProgramRun run = run_program(then(name_first_computer_team("ZED"), EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto teams = universe_teams(work() / "teams35" / "gm_0", "gm_0");
    ASSERT_FALSE(teams.empty());
    EXPECT_EQ(human_teams(teams), human_before);
    for (const auto& [stem, team] : teams) EXPECT_NE(field_text(team.gm.name), "ZED") << stem;
}

// The kit universe's first team made human-managed before the general-manager mode starts,
// with a known scouting emphasis; returns its stem.
std::string make_first_team_human(const fs::path& universe_dir, const fs::path& majors_file,
                                  const std::array<std::uint8_t, 11>& emphasis) {
    auto universe_record = read_record<UniverseRecord>(majors_file);
    if (!universe_record) return {};
    const std::string stem(field_text(universe_record->leagues[0].team_stems[0]));
    auto team = read_record<TeamRecord>(universe_dir / (stem + ".t35"));
    if (!team) return {};
    team->human_managed = 1;
    std::memcpy(team->gm.scouting_emphasis, emphasis.data(), emphasis.size());
    write_record(universe_dir / (stem + ".t35"), *team);
    return stem;
}

// GM Options is the second title of the bar in the general-manager mode.
const std::vector<std::string> OPEN_SCOUTING = {"key ESC", "key RIGHT", "key DOWN", "key ENTER",
                                                "expect-screen 48"};

TEST_F(Program, TheShortstopKnobDraggedPastItsGrooveStoresOneHundredAndNothingElse) {
    // SP holds 150, more than the screen shows; SS starts at 0 (its knob at the groove start,
    // x 334, top 349).
    const std::array<std::uint8_t, 11> emphasis = {150, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    const std::string stem = make_first_team_human(universe(), majors(), emphasis);
    ASSERT_FALSE(stem.empty());
    const ProgramRun run = run_program(
        then(then(then(START_GM_MODE, OPEN_SCOUTING), {"drag 334 360 620 360", "polls 2"}),
             EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto after = read_record<TeamRecord>(work() / "teams35" / "gm_0" / (stem + ".t35"));
    ASSERT_TRUE(after);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(after->gm.scouting_emphasis[k], emphasis[k]) << k;
    EXPECT_EQ(after->gm.scouting_emphasis[10], 100);
}

TEST_F(Program, AKnobFollowsThePointerAndRestoreTakesTheValuesBack) {
    const std::array<std::uint8_t, 11> emphasis = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    const std::string stem = make_first_team_human(universe(), majors(), emphasis);
    ASSERT_FALSE(stem.empty());
    // SP's knob (centre 101 + 19 = 120, top 129) to x 200: (200 - 101 + 7) x 100 / 199 = 53.
    // RESTORE (x 350 on the status bar) then brings 10 back; RP's knob moved after it stays.
    // RP: centre 120, top 184, to x 150: (150 - 101 + 7) x 100 / 199 = 28.
    const ProgramRun run = run_program(then(
        then(then(START_GM_MODE, OPEN_SCOUTING),
             {"drag 120 140 200 140", "polls 2", "click 420 465", "polls 2",
              "drag 120 195 150 195", "polls 2"}),
        EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto after = read_record<TeamRecord>(work() / "teams35" / "gm_0" / (stem + ".t35"));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->gm.scouting_emphasis[0], 10);
    EXPECT_EQ(after->gm.scouting_emphasis[1], 28);
    for (int k = 2; k < 11; ++k) EXPECT_EQ(after->gm.scouting_emphasis[k], 10) << k;
}

// ---- Call-ups, on a general-manager universe that has played a season ----

// One general-manager season on a copy "gm_0" of the kit universe (its minors renewed), the
// first team of the first league then handed to a human general manager.
class CallUps : public Program {
  protected:
    void SetUp() override {
        Program::SetUp();
        const ProgramRun season =
            run_tool("vellamore-season", "--work '" + work().string() + "' --data '" + data().string() +
                                             "' --seed 5 --mode 2 --games 1 --gm --seasons 1");
        ASSERT_EQ(season.exit_code, 0) << season.err;
        auto universe_record = read_record<UniverseRecord>(gm() / "gm_0.m35");
        ASSERT_TRUE(universe_record);
        ASSERT_EQ(universe_record->minors_updated, 1);
        stem_ = std::string(field_text(universe_record->leagues[0].team_stems[0]));
        auto team = read_record<TeamRecord>(team_file());
        ASSERT_TRUE(team);
        team->human_managed = 1;
        write_record(team_file(), *team);
        team_before_ = *team;
        minors_before_ = read_bytes(gm() / "minors.pla");
        ASSERT_EQ(minors_before_.size(), MINORS_FILE_SIZE);
    }
    static fs::path gm() { return work() / "teams35" / "gm_0"; }
    fs::path team_file() const { return gm() / (stem_ + ".t35"); }
    static std::size_t file_size_or_zero(const fs::path& path) {
        return fs::exists(path) ? static_cast<std::size_t>(fs::file_size(path)) : 0;
    }
    // Entry i of the team's 25 (the first team owns entries 0..24).
    static MinorsEntry entry_of(const std::string& minors, int i) {
        MinorsEntry entry{};
        std::memcpy(&entry, minors.data() + minors_entry_offset(0, i), sizeof entry);
        return entry;
    }
    // The n-th listed batting prospect (available or kept), or -1.
    int batting_prospect(int n) const {
        for (int i = 0; i < MINORS_PROSPECTS; ++i) {
            const MinorsEntry entry = entry_of(minors_before_, i);
            const std::uint8_t status = entry.line.team_code;
            if ((status == MINORS_AVAILABLE || status == MINORS_KEPT) && entry.profile.position != 0 &&
                n-- == 0)
                return i;
        }
        return -1;
    }
    // The slot of the n-th position player on the roster, or -1.
    int roster_batter(int n) const {
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            const PlayerRecord& p = team_before_.players[0][slot];
            if (player_present(p) && p.position != 0 && n-- == 0) return slot;
        }
        return -1;
    }
    static std::vector<std::string> open_callups(std::vector<std::string> steps) {
        std::vector<std::string> all = {"expect-screen 74", "key ESC", "key RIGHT", "key DOWN",
                                        "key DOWN", "key ENTER", "expect-screen 46"};
        all.insert(all.end(), steps.begin(), steps.end());
        return then(all, EXIT_FROM_SCREEN);
    }
    // Prospect row r and roster row r of screen 46, at the name column.
    static std::string prospect_row(int r) { return "100 " + std::to_string(356 + 14 * r); }
    static std::string roster_row(int r) { return "100 " + std::to_string(112 + 14 * r); }

    std::string stem_;
    TeamRecord team_before_{};
    std::string minors_before_;
};

TEST_F(CallUps, AProspectDroppedOnARosterRowTakesTheSlotAndTheVeteranRetires) {
    const int entry = batting_prospect(0);
    const int slot = roster_batter(0);
    ASSERT_GE(entry, 0);
    ASSERT_GE(slot, 0);
    const std::size_t retired_before = file_size_or_zero(gm() / "retired.pla");
    const ProgramRun run =
        run_program(open_callups({"drag " + prospect_row(0) + " " + roster_row(0), "polls 2"}));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;

    const auto after = read_record<TeamRecord>(team_file());
    ASSERT_TRUE(after);
    const MinorsEntry before = entry_of(minors_before_, entry);
    const PlayerRecord& line = after->players[0][slot];
    EXPECT_EQ(field_text(line.last_name), field_text(before.line.last_name));
    EXPECT_EQ(field_text(line.first_name), field_text(before.line.first_name));
    EXPECT_EQ(line.at_bats[0] + line.at_bats[1], before.line.at_bats[0] + before.line.at_bats[1]);
    for (int block : {1, 3, 4}) EXPECT_EQ(after->players[block][slot].rating_mode, 1) << block;
    for (int block : {1, 2}) {
        const PlayerRecord& p = after->players[block][slot];
        EXPECT_EQ(field_text(p.last_name), field_text(before.line.last_name)) << block;
        EXPECT_EQ(p.at_bats[0] + p.at_bats[1], 0) << block;
        EXPECT_EQ(p.hits[0] + p.hits[1], 0) << block;
    }
    const std::string minors = read_bytes(gm() / "minors.pla");
    EXPECT_EQ(entry_of(minors, entry).line.team_code, after->team_code);
    EXPECT_EQ(entry_of(minors, entry).profile.team_code, after->team_code);
    const std::size_t expected = team_before_.players[0][slot].experience > 0 ? 43 : 0;
    EXPECT_EQ(file_size_or_zero(gm() / "retired.pla"), retired_before + expected);
}

TEST_F(CallUps, KeepInTheReportMarksTheProspectKeptAndCutChangesNothing) {
    const int first = batting_prospect(0);
    const int second = batting_prospect(1);
    ASSERT_GE(second, 0);
    // KEEP at x 320, CUT at x 230 (y 241, 40 x 30).
    const ProgramRun run = run_program(open_callups(
        {"rclick " + prospect_row(1), "polls 2", "expect-screen 73", "click 340 256", "polls 2",
         "expect-screen 46", "rclick " + prospect_row(0), "polls 2", "expect-screen 73",
         "click 250 256", "polls 2", "expect-screen 46"}));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const std::string minors = read_bytes(gm() / "minors.pla");
    EXPECT_EQ(entry_of(minors, second).line.team_code, MINORS_KEPT);
    EXPECT_EQ(entry_of(minors, second).profile.team_code, MINORS_KEPT);
    EXPECT_EQ(entry_of(minors, first).line.team_code, entry_of(minors_before_, first).line.team_code);
}

TEST_F(CallUps, RestoreAfterTwoCallUpsGivesTheRosterAndBothProspectsBack) {
    const int first = batting_prospect(0);
    const int second = batting_prospect(1);
    ASSERT_GE(second, 0);
    const std::size_t retired_before = file_size_or_zero(gm() / "retired.pla");
    const std::size_t hall_before = file_size_or_zero(gm() / "hallof.fam");
    // RESTORE on the status bar at x 250.
    const ProgramRun run = run_program(open_callups(
        {"drag " + prospect_row(0) + " " + roster_row(0), "polls 2",
         "drag " + prospect_row(0) + " " + roster_row(1), "polls 2", "click 300 465", "polls 2"}));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto after = read_record<TeamRecord>(team_file());
    ASSERT_TRUE(after);
    for (int block = 0; block < 3; ++block)
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
            EXPECT_EQ(field_text(after->players[block][slot].last_name),
                      field_text(team_before_.players[block][slot].last_name))
                << block << " " << slot;
    const std::string minors = read_bytes(gm() / "minors.pla");
    for (int entry : {first, second})
        EXPECT_EQ(entry_of(minors, entry).line.team_code, MINORS_AVAILABLE) << entry;
    EXPECT_EQ(file_size_or_zero(gm() / "retired.pla"), retired_before);
    EXPECT_EQ(file_size_or_zero(gm() / "hallof.fam"), hall_before);
}

// GM Review printed to "GM.TXT": the ranking in rating order with one decimal, the first
// manager's name and rating in the box at the top.
TEST_F(CallUps, TheReviewPrintsTheRankingInRatingOrder) {
    std::vector<GmRecord> expected;
    for (const auto& [stem, team] : universe_teams(gm(), "gm_0")) {
        GmRecord entry = team.gm;
        entry.rating = static_cast<std::int32_t>(gm_rating(entry));
        expected.push_back(entry);
    }
    ASSERT_GE(expected.size(), 2u);
    order_gm_review(expected);
    std::vector<std::string> steps = {"expect-screen 74", "key ESC", "key RIGHT", "key DOWN",
                                      "key DOWN", "key DOWN", "key ENTER", "expect-screen 50",
                                      "key F5", "polls 2", "click 221 225", "click 415 225"};
    for (int k = 0; k < 6; ++k) steps.push_back("key BACKSPACE");
    steps = then(steps, {"key G", "key M", "click 290 267", "polls 2", "expect-screen 50"});
    const ProgramRun run = run_program(then(steps, EXIT_FROM_SCREEN));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const std::string page = read_bytes(work() / "GM.TXT");
    ASSERT_FALSE(page.empty());

    auto upper = [](std::string_view text) {
        std::string result(text);
        for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return result;
    };
    const std::string first_name = upper(field_text(expected[0].name));
    EXPECT_NE(page.find(first_name + ", " +
                        gm_rating_text(static_cast<std::uint32_t>(expected[0].rating))),
              std::string::npos)
        << page;
    // Each shown row holds its place, name and rating, the rows in rating order.
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::size_t last_line = 0;
    for (std::size_t k = 0; k < std::min<std::size_t>(6, expected.size()); ++k) {
        const std::string name = upper(field_text(expected[k].name));
        const std::string rating = gm_rating_text(static_cast<std::uint32_t>(expected[k].rating));
        std::size_t found = lines.size();
        for (std::size_t at = last_line + 1; at < lines.size() && found == lines.size(); ++at)
            if (lines[at].find(" " + name + " ") != std::string::npos &&
                lines[at].find(rating) != std::string::npos &&
                lines[at].find(std::to_string(k + 1)) != std::string::npos)
                found = at;
        ASSERT_LT(found, lines.size()) << k << " " << name << " " << rating << "\n" << page;
        last_line = found;
    }
}

// A team with all 40 slots used: a prospect dropped on an empty roster row has nowhere to go.
TEST_F(CallUps, OnAnEmptyRowOfAFullTeamNobodyIsCalledUp) {
    TeamRecord full = team_before_;
    int pitcher = -1;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS && pitcher < 0; ++slot)
        if (player_present(full.players[0][slot]) && full.players[0][slot].position == 0) pitcher = slot;
    ASSERT_GE(pitcher, 0);
    int batters = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        PlayerRecord& p = full.players[0][slot];
        if (!player_present(p)) {
            for (int block = 0; block < 5; ++block) full.players[block][slot] = full.players[block][pitcher];
        } else if (p.position != 0 && ++batters > 15) {
            p.position = 0; // at most 15 position players, so row 15 stays empty
        }
    }
    write_record(team_file(), full);
    const int entry = batting_prospect(0);
    ASSERT_GE(entry, 0);
    const std::size_t retired_before = file_size_or_zero(gm() / "retired.pla");
    const ProgramRun run =
        run_program(open_callups({"drag " + prospect_row(0) + " " + roster_row(15), "polls 2"}));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto after = read_record<TeamRecord>(team_file());
    ASSERT_TRUE(after);
    for (int block = 0; block < 5; ++block)
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
            EXPECT_EQ(field_text(after->players[block][slot].last_name),
                      field_text(full.players[block][slot].last_name))
                << block << " " << slot;
    EXPECT_EQ(read_bytes(gm() / "minors.pla"), minors_before_);
    EXPECT_EQ(file_size_or_zero(gm() / "retired.pla"), retired_before);
}

// Two human-managed teams: a call-up on the first, F6 to the second (the kit's second team,
// the picker's East row 1 at 468, 139), RESTORE there. The first team keeps its call-up and
// its displaced veteran is recorded; RESTORE drops only what the second team gathered.
TEST_F(CallUps, ChangingTeamRecordsTheDisplacedPlayersBeforeRestoreCanDropThem) {
    auto universe_record = read_record<UniverseRecord>(gm() / "gm_0.m35");
    ASSERT_TRUE(universe_record);
    const fs::path second_file =
        gm() / (std::string(field_text(universe_record->leagues[0].team_stems[1])) + ".t35");
    auto second = read_record<TeamRecord>(second_file);
    ASSERT_TRUE(second);
    second->human_managed = 1;
    write_record(second_file, *second);
    const int entry = batting_prospect(0);
    const int slot = roster_batter(0);
    ASSERT_GE(entry, 0);
    ASSERT_GE(slot, 0);
    ASSERT_GT(team_before_.players[0][slot].experience, 0);
    const std::size_t retired_before = file_size_or_zero(gm() / "retired.pla");

    const ProgramRun run = run_program(open_callups(
        {"drag " + prospect_row(0) + " " + roster_row(0), "polls 2", "key F6", "polls 2",
         "click 468 139", "polls 3", "expect-screen 46", "click 300 465", "polls 2"}));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    const auto after = read_record<TeamRecord>(team_file());
    ASSERT_TRUE(after);
    const MinorsEntry prospect = entry_of(minors_before_, entry);
    EXPECT_EQ(field_text(after->players[0][slot].last_name), field_text(prospect.line.last_name));
    EXPECT_EQ(entry_of(read_bytes(gm() / "minors.pla"), entry).line.team_code, after->team_code);
    EXPECT_EQ(file_size_or_zero(gm() / "retired.pla"), retired_before + 43);
}

} // namespace
} // namespace vellamore
