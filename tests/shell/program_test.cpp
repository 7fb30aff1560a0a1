// The whole program, run headless with an input script in a stand-in installation made by the
// data kit: the start-up reaches the title screen, the menus open, Exit to System and the
// fantasy draft end the program with their exit codes and with "system.35" written, keys that
// screens pass up do not start Main-menu items, missing essential files end the program before
// anything is written, universes are loaded and erased, and a game handed to the play program
// is booked at the next start.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "model/utility.h"
#include "../test_files.h"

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

    static fs::path work() { return root_ / "work"; }
    static fs::path data() { return root_ / "data"; }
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
    // cache (records, ratings); only the end of the main-menu loop writes those changes. GM Set
    // Up, which the start opens next, is not built yet: its refusal waits for a key.
    const ProgramRun run = run_program(then({"expect-screen 74", "key ESC", "key DOWN", "key DOWN",
                                             "key DOWN", "key ENTER", "key ENTER"},
                                            EXIT_TO_SYSTEM));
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
    const ProgramRun run = run_program(then({"key ENTER", "expect-screen 74", "key ESC", "key DOWN",
                                             "key DOWN", "key DOWN", "key ENTER", "key ENTER"},
                                            EXIT_TO_SYSTEM));
    ASSERT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    EXPECT_TRUE(read_bytes(file) == short_bytes);
    EXPECT_TRUE(read_bytes(work() / "teams35" / "gm_0" / (stem + ".t35")) == short_bytes);
    const std::string log = read_bytes(work() / "debug.txt");
    const std::string told = "team files not read whole, not played or saved: " + name;
    EXPECT_NE(log.find(told), std::string::npos) << log;
    EXPECT_EQ(log.find(told), log.rfind(told)) << "named once";
}

// The sum of the at-bats of the simulated season's block, by which a booked game shows.
long simulated_at_bats(const TeamRecord& team) {
    long sum = 0;
    for (const PlayerRecord& player : team.players[1]) sum += player.at_bats[0] + player.at_bats[1];
    return sum;
}

TEST_F(Program, AGameThePlayProgramFinishedIsBookedAtTheNextStart) {
    auto universe_before = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(universe_before);
    const ScheduleEntry first = universe_before->leagues[0].schedule[0];
    ASSERT_EQ(first.day, universe_before->current_day) << "the kit's season stands on its first day";
    ASSERT_EQ(first.flags & SCHEDULE_PLAYED, 0);
    const auto stem = [&](std::uint8_t code) {
        return std::string(field_text(universe_before->leagues[0].team_stems[team_code_index(code)]));
    };
    const fs::path home_file = universe() / (stem(first.home) + ".t35");
    const fs::path visitor_file = universe() / (stem(first.visitor) + ".t35");
    const auto home_before = read_record<TeamRecord>(home_file);
    const auto visitor_before = read_record<TeamRecord>(visitor_file);
    ASSERT_TRUE(home_before && visitor_before);

    // Handed over as the program hands over a league game, and played by the play program.
    const std::string setup = "game-setup --work . --data '" + data().string() + "' --home " +
                              std::to_string(team_code_index(first.home)) + " --visitor " +
                              std::to_string(team_code_index(first.visitor)) + " --seed 4 --write";
    ProgramRun run = run_tool("vellamore-inspect", setup);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    run = run_tool("vellamore-play", "");
    ASSERT_EQ(run.exit_code, 0) << run.err;
    ASSERT_TRUE(fs::exists(work() / "game.35"));

    run = run_program(EXIT_TO_SYSTEM);
    EXPECT_EQ(run.exit_code, RUN_STATE_EXIT) << run.err;
    EXPECT_FALSE(fs::exists(work() / "game.35"));

    const auto universe_after = read_record<UniverseRecord>(majors());
    ASSERT_TRUE(universe_after);
    const ScheduleEntry booked = universe_after->leagues[0].schedule[0];
    EXPECT_EQ(booked.home, first.home);
    EXPECT_EQ(booked.visitor, first.visitor);
    EXPECT_NE(booked.flags & SCHEDULE_PLAYED, 0);
    EXPECT_NE(booked.runs[0], booked.runs[1]) << "a finished game has a winner";

    const auto home_after = read_record<TeamRecord>(home_file);
    const auto visitor_after = read_record<TeamRecord>(visitor_file);
    ASSERT_TRUE(home_after && visitor_after);
    const int home_won = booked.runs[1] > booked.runs[0] ? 1 : 0;
    EXPECT_EQ(home_after->home_wins, home_before->home_wins + home_won);
    EXPECT_EQ(home_after->home_losses, home_before->home_losses + 1 - home_won);
    EXPECT_EQ(visitor_after->away_wins, visitor_before->away_wins + 1 - home_won);
    EXPECT_EQ(visitor_after->away_losses, visitor_before->away_losses + home_won);
    EXPECT_GT(simulated_at_bats(*home_after), simulated_at_bats(*home_before));
    EXPECT_GT(simulated_at_bats(*visitor_after), simulated_at_bats(*visitor_before));
}

} // namespace
} // namespace vellamore
