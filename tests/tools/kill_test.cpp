// The season tool and the program killed with SIGKILL at seeded moments of their saves: the
// season tool while it plays a short season (the notable-game archive, the season's save of
// every team and the universe) and a general manager's season (the universe copy, the year
// end's files, the save with "system.35"), the program while it takes back a played game and
// shuts down
// (the booking's save with the removal of "game.35", the save of the teams, the universe and
// "system.35"). Each kill leaves its own copy of the working tree. Afterwards every record file
// there is whole, the program starts on the tree and leaves it again, `vellamore-inspect
// check` finds no violation, and the teams' won-lost records add up to the played games of
// the schedule: no save was left half made, none was made twice.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../save_walk.h"
#include "datakit.h"
#include "engine/initgame.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/backend.h"
#include "realseason.h"
#include "shell/startup.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using namespace vellamore::testing;

constexpr int KILLS_PER_PROGRAM = 25;
constexpr int CHILDREN_AT_ONCE = 8;

fs::path binary_dir() {
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
}

int run_command(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

template <typename Record> bool read_whole(const fs::path& path, Record& record) {
    const std::string bytes = read_bytes(path);
    if (bytes.size() != sizeof(Record)) return false;
    std::memcpy(&record, bytes.data(), sizeof(Record));
    return true;
}

// Every record file of the tree has its exact size; the first one that has not, else "".
std::string file_not_whole(const fs::path& tree) {
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        if (!entry.is_regular_file()) continue;
        const std::string extension = entry.path().extension().string();
        const std::string name = entry.path().filename().string();
        std::uintmax_t size = 0;
        if (extension == ".t35") size = sizeof(TeamRecord);
        else if (extension == ".m35") size = sizeof(UniverseRecord);
        else if (name == "system.35") size = SYSTEM_RECORD_SIZE;
        else if (name == "game.35") size = GAME_RECORD_SIZE;
        else continue;
        if (entry.file_size() != size) return fs::relative(entry.path(), tree).string();
    }
    return "";
}

// The teams' games (wins and losses) against twice the played league games of the schedule,
// in the universe "system.35" names.
std::string won_lost_against_schedule(const fs::path& tree) {
    auto system = std::make_unique<SystemRecord>();
    if (!read_whole(tree / "system.35", *system)) return "no system.35";
    const std::string d(field_text(system->universe_directory));
    auto universe = std::make_unique<UniverseRecord>();
    if (!read_whole(tree / "teams35" / d / (d + ".m35"), *universe)) return "no majors file";
    long played = 0, team_games = 0;
    for (const LeagueRecord& league : universe->leagues) {
        for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
            if (league.schedule[i].flags & SCHEDULE_PLAYED) ++played;
        for (const auto& stem : league.team_stems) {
            const std::string name(field_text(stem));
            if (name.empty()) continue;
            auto team = std::make_unique<TeamRecord>();
            if (!read_whole(tree / "teams35" / d / (name + ".t35"), *team)) return name + " unread";
            team_games += team->home_wins + team->home_losses + team->away_wins + team->away_losses;
        }
    }
    if (team_games == 2 * played) return "";
    return std::to_string(team_games) + " team games for " + std::to_string(played) + " played";
}

// Seeded moments among the steps of a whole run, each once.
std::vector<std::uint64_t> seeded_moments(std::uint64_t steps, int count, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<std::uint64_t> step(1, steps);
    std::set<std::uint64_t> moments;
    while (static_cast<int>(moments.size()) < count && moments.size() < steps)
        moments.insert(step(generator));
    return {moments.begin(), moments.end()};
}

class KillDuringSaves : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_walk_dir("vellamore-kill");
        std::ostringstream err;
        made_ = !root_.empty() &&
                make_installation({(root_ / "pristine").string(), (root_ / "data").string(), 7}, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void SetUp() override { ASSERT_TRUE(made_) << messages_; }

    static fs::path tree(const std::string& name) { return root_ / "trees" / name; }
    static fs::path fresh_tree(const std::string& name, const fs::path& from) {
        fs::remove_all(tree(name));
        fs::create_directories(tree(name).parent_path());
        fs::copy(from, tree(name), fs::copy_options::recursive);
        return tree(name);
    }

    // Runs `save_in(tree)` once whole for its step count, then killed at seeded moments, each
    // in a fresh copy of `from`, some children at a time. Returns the killed trees.
    static std::vector<fs::path> kill_at_seeded_moments(
        const std::string& name, const fs::path& from,
        const std::function<void(const fs::path&)>& save_in, unsigned seed,
        bool league_games_only = true) {
        const fs::path whole_tree = fresh_tree(name + "-whole", from);
        const ChildSave whole = run_save_in_child([&] { save_in(whole_tree); }, StepFault::None,
                                                  0, root_ / (name + "-whole.err"));
        EXPECT_TRUE(whole.exited && whole.exit_code == 0) << whole.err;
        if (league_games_only) {
            EXPECT_EQ(won_lost_against_schedule(whole_tree), "");
        }
        std::vector<fs::path> trees;
        if (whole.steps == 0) return trees;
        const std::vector<std::uint64_t> moments =
            seeded_moments(whole.steps, KILLS_PER_PROGRAM, seed);
        for (std::size_t first = 0; first < moments.size(); first += CHILDREN_AT_ONCE) {
            std::vector<StartedChild> children;
            for (std::size_t i = first; i < moments.size() && i < first + CHILDREN_AT_ONCE; ++i) {
                const fs::path killed_tree =
                    fresh_tree(name + "-" + std::to_string(moments[i]), from);
                trees.push_back(killed_tree);
                children.push_back(start_save_in_child([&, killed_tree] { save_in(killed_tree); },
                                                       StepFault::Kill, moments[i],
                                                       killed_tree.string() + ".err"));
            }
            for (const StartedChild& child : children) {
                const ChildSave ended = finish_save_in_child(child);
                EXPECT_TRUE(ended.killed) << child.err_file << ": " << ended.err;
            }
        }
        return trees;
    }

    // What each killed tree must show afterwards. The won-lost records match the schedule when
    // it holds league games only (post-season games are not in them).
    static void check_killed_tree(const fs::path& killed, bool league_games_only = true) {
        SCOPED_TRACE(killed.filename().string());
        EXPECT_EQ(file_not_whole(killed), "");
        std::ofstream(killed.string() + ".script") << "expect-screen 74\nkey ESC\nkey UP\nkey ENTER\n";
        const std::string quiet = " >'" + killed.string() + ".out' 2>&1";
        const int program = run_command(
            "cd '" + killed.string() + "' && VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT='" +
            killed.string() + ".script' VELLAMORE_SEED=3 '" + (binary_dir() / "vellamore").string() +
            "' '" + (root_ / "data").string() + "'" + quiet);
        EXPECT_EQ(program, RUN_STATE_EXIT) << read_bytes(killed.string() + ".out");
        EXPECT_EQ(file_not_whole(killed), "");
        const int check = run_command("'" + (binary_dir() / "vellamore-inspect").string() +
                                      "' check --work '" + killed.string() + "'" + quiet);
        EXPECT_EQ(check, 0) << read_bytes(killed.string() + ".out");
        if (league_games_only) {
            EXPECT_EQ(won_lost_against_schedule(killed), "");
        }
        EXPECT_FALSE(fs::exists(killed / "game.35")) << "the played game is booked";
        for (const auto& entry : fs::recursive_directory_iterator(killed))
            EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }

    static inline fs::path root_;
    static inline bool made_ = false;
    static inline std::string messages_;
};

// A short round-robin season to the end of its regular season, or, in the general-manager
// mode, a season to its champion with the turn and the close of the year (the universe copy,
// the awards, the record book, the Hall of Fame, the teams' year) before the save.
std::function<void(const fs::path&)> season_tool_run(const fs::path& data, bool gm) {
    return [data, gm](const fs::path& work) {
        RealSeasonOptions options;
        options.work = work.string();
        options.data = data.string();
        options.data_given = true;
        options.seed = 3;
        options.mode = 2;
        options.games = 1;
        options.until_champion = gm;
        options.gm = gm;
        std::ostringstream out, err;
        run_real_season(options, out, err);
    };
}

TEST_F(KillDuringSaves, TheSeasonToolKilledAnywhereLeavesATreeTheProgramStartsOn) {
    for (const fs::path& killed : kill_at_seeded_moments(
             "season", root_ / "pristine", season_tool_run(root_ / "data", false), 19))
        check_killed_tree(killed);
}

TEST_F(KillDuringSaves, TheSeasonToolKilledInAGeneralManagersYearLeavesATreeTheProgramStartsOn) {
    for (const fs::path& killed : kill_at_seeded_moments(
             "gm", root_ / "pristine", season_tool_run(root_ / "data", true), 29, false))
        check_killed_tree(killed, false);
}

TEST_F(KillDuringSaves, TheProgramKilledDuringATakeBackOrItsShutDownLeavesATreeItStartsOn) {
    // A working tree with a game the play program finished, waiting to be taken back.
    const fs::path handed = fresh_tree("handed", root_ / "pristine");
    const std::string d(KIT_UNIVERSE_DIRECTORY);
    auto universe = std::make_unique<UniverseRecord>();
    ASSERT_TRUE(read_whole(handed / "teams35" / d / (d + ".m35"), *universe));
    const ScheduleEntry first = universe->leagues[0].schedule[0];
    const std::string quiet = " >'" + (root_ / "setup.out").string() + "' 2>&1";
    ASSERT_EQ(run_command("cd '" + handed.string() + "' && '" +
                          (binary_dir() / "vellamore-inspect").string() +
                          "' game-setup --work . --data '" + (root_ / "data").string() +
                          "' --home " + std::to_string(team_code_index(first.home)) +
                          " --visitor " + std::to_string(team_code_index(first.visitor)) +
                          " --seed 4 --write" + quiet),
              0)
        << read_bytes(root_ / "setup.out");
    ASSERT_EQ(run_command("cd '" + handed.string() + "' && '" +
                          (binary_dir() / "vellamore-play").string() + "'" + quiet),
              0)
        << read_bytes(root_ / "setup.out");

    const std::string data = (root_ / "data").string();
    const auto start_and_leave = [data](const fs::path& work) {
        fs::current_path(work);
        host::select_backend(host::BackendKind::headless);
        std::string program = "vellamore";
        std::string data_root = data;
        char* argv[] = {program.data(), data_root.data()};
        start_up(2, argv);
        system_record->run_state = RUN_STATE_EXIT;
        shut_down();
    };
    const fs::path previous = fs::current_path();
    const std::vector<fs::path> killed = kill_at_seeded_moments("program", handed, start_and_leave, 23);
    fs::current_path(previous);
    for (const fs::path& tree : killed) check_killed_tree(tree);
}

} // namespace
} // namespace vellamore
