// vellamore-season over the data kit's universe: every game is consistent, every win has its
// loss, what it prints is what it wrote back, a full season looks like baseball, and bad
// arguments or a tree without a universe are refused.
#include "season.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "datakit.h"
#include "model/fixed_text.h"
#include "model/team.h"
#include "model/universe.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;

template <typename Record> std::unique_ptr<Record> read_record(const fs::path& path) {
    auto record = std::make_unique<Record>();
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(record.get()), sizeof(Record));
    if (in.gcount() != static_cast<std::streamsize>(sizeof(Record))) return nullptr;
    return record;
}

struct SeasonRun {
    int code;
    std::string out;
    std::string err;
};

SeasonRun run_tool(const std::vector<std::string>& args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, err;
    const int code = run_season_tool(views, out, err);
    return {code, out.str(), err.str()};
}

std::string last_line(const std::string& text) {
    std::string line, last;
    std::istringstream lines(text);
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return last;
}

class SeasonTool : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-season");
        KitOptions options{(root_ / "pristine").string(), (root_ / "data").string(), 7};
        std::ostringstream err;
        made_ = make_installation(options, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        fs::remove_all(work());
        fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(work()); }

    static fs::path work() { return root_ / "work"; }
    static fs::path universe_dir() {
        return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY);
    }
    static std::vector<std::string> args(std::vector<std::string> more) {
        std::vector<std::string> all = {"--work", work().string(), "--data",
                                        (root_ / "data").string()};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }

    static fs::path root_;
    static bool made_;
    static std::string messages_;
};

fs::path SeasonTool::root_;
bool SeasonTool::made_ = false;
std::string SeasonTool::messages_;

// Twenty games a team: 28 teams, 280 games. What the last line counts must be what the files
// hold afterwards: each team 20 decisions in its record, in its league's standings and among
// its starting pitchers, and the universe 20 days further on.
TEST_F(SeasonTool, ATwentyGameSeasonBooksEveryGameOnceAndWritesItBack) {
    const std::string majors = std::string(KIT_UNIVERSE_DIRECTORY) + ".m35";
    auto before = read_record<UniverseRecord>(universe_dir() / majors);
    ASSERT_TRUE(before);
    const int first_day = before->current_day;
    const SeasonRun run = run_tool(args({"--seed", "5", "--games", "20"}));
    EXPECT_EQ(run.code, SEASON_OK) << run.out << run.err;
    EXPECT_EQ(last_line(run.out), "season: 280 games, 280 wins, 280 losses, 0 invariant violations")
        << run.out;

    auto universe = read_record<UniverseRecord>(universe_dir() / majors);
    ASSERT_TRUE(universe);
    EXPECT_EQ(universe->current_day, first_day + 20);
    EXPECT_GE(universe->season_last_day, first_day + 19);
    int teams = 0;
    for (int league = 0; league < 2; ++league) {
        const LeagueRecord& record = universe->leagues[league];
        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            if (field_empty(record.team_stems[index])) continue;
            ++teams;
            SCOPED_TRACE(std::string(field_text(record.team_stems[index])));
            auto team = read_record<TeamRecord>(
                universe_dir() / (std::string(field_text(record.team_stems[index])) + ".t35"));
            ASSERT_TRUE(team);
            const int wins = team->home_wins + team->away_wins;
            const int losses = team->home_losses + team->away_losses;
            EXPECT_EQ(wins + losses, 20);
            EXPECT_EQ(record.home_wins[index] + record.away_wins[index], wins);
            EXPECT_EQ(record.home_losses[index] + record.away_losses[index], losses);
            EXPECT_EQ(record.streaks[index], team->streak);
            int started = 0, decisions = 0;
            for (const PlayerRecord& p : team->players[PLAYER_BLOCK_SIMULATED]) {
                started += p.games_started;
                decisions += p.wins + p.losses;
            }
            EXPECT_EQ(started, 20);
            EXPECT_EQ(decisions, 20);
            EXPECT_EQ(team->last_game_day, first_day + 19);
        }
    }
    EXPECT_EQ(teams, KIT_TEAMS);
}

TEST_F(SeasonTool, TheSameSeedPlaysTheSameSeason) {
    const SeasonRun first = run_tool(args({"--seed", "9", "--games", "4"}));
    fs::remove_all(work());
    fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
    const SeasonRun second = run_tool(args({"--seed", "9", "--games", "4"}));
    EXPECT_EQ(first.code, SEASON_OK) << first.out;
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out.find(" standings\n"), std::string::npos);
    EXPECT_TRUE(
        std::regex_search(first.out, std::regex("AVG \\.\\d{3}  OBP \\.\\d{3}  SLG \\.\\d{3}")))
        << first.out;
}

// Ten seeds, thirty games a team each: every game keeps its invariants (runs, outs, batters
// faced and putouts against the box, every counter against the box), and each season's wins
// equal its losses and its games.
TEST_F(SeasonTool, TenSeededSeasonsKeepEveryGameConsistent) {
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        fs::remove_all(work());
        fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
        SeasonOptions options;
        options.work = work().string();
        options.data = (root_ / "data").string();
        options.data_given = true;
        options.seed = seed;
        options.games = 30;
        std::ostringstream out, err;
        SeasonResult result;
        EXPECT_EQ(play_round_robin_season(options, out, err, &result), SEASON_OK)
            << last_line(out.str()) << err.str();
        EXPECT_EQ(result.games, KIT_TEAMS * 30 / 2);
        EXPECT_EQ(result.violations, 0);
        EXPECT_EQ(result.wins, result.games);
        EXPECT_EQ(result.losses, result.games);
        EXPECT_EQ(result.all.team_games, 2 * result.games);
    }
}

// A whole season of 162 games a team: the engine's numbers stay where baseball's are.
TEST_F(SeasonTool, AFullSeasonLooksLikeBaseball) {
    SeasonOptions options;
    options.work = work().string();
    options.data = (root_ / "data").string();
    options.data_given = true;
    options.seed = 5;
    std::ostringstream out, err;
    SeasonResult result;
    const int code = play_round_robin_season(options, out, err, &result);
    EXPECT_EQ(code, SEASON_OK) << last_line(out.str()) << err.str();
    EXPECT_EQ(result.games, KIT_TEAMS * 162 / 2);
    EXPECT_EQ(result.wins, result.games);
    EXPECT_EQ(result.losses, result.games);
    EXPECT_EQ(result.violations, 0);
    const SeasonTotals& t = result.all;
    EXPECT_GE(batting_average(t), 0.240);
    EXPECT_LE(batting_average(t), 0.290);
    EXPECT_GE(runs_per_game(t), 3.5);
    EXPECT_LE(runs_per_game(t), 5.8);
    // Generated pitchers' home/away ratings are drawn 5..9, and the outcome tables read a
    // pitcher's 6 as neutral, so the average pitcher is about 5% better at home: the stand-in
    // universe's home sides win a little more often than in real seasons: close to 0.60, and
    // one season's share of its some 2300 games varies by about 0.01 either way.
    EXPECT_GE(home_winning_percentage(t), 0.50);
    EXPECT_LE(home_winning_percentage(t), 0.62);
    EXPECT_EQ(t.team_games, 2 * result.games);
}

TEST_F(SeasonTool, RefusesBadArgumentsAndATreeWithoutAUniverse) {
    const fs::path empty = root_ / "empty";
    fs::create_directories(empty);
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--work"},
        {"--seed", "5"},
        {"--work", work().string(), "--games", "0"},
        {"--work", work().string(), "--games", "256"},
        {"--work", work().string(), "--games", "ten"},
        {"--work", work().string(), "--innings", "9"},
        {"--work", (root_ / "missing").string()},
        {"--work", empty.string()},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& a : c)
            line += a + " ";
        SCOPED_TRACE(line);
        const SeasonRun run = run_tool(c);
        EXPECT_EQ(run.code, SEASON_BAD_ARGUMENTS);
        EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace vellamore
