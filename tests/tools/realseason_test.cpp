// vellamore-season over the data kit's universe with the program's own season: a short
// round-robin season plays to a champion with every game consistent and every entry played,
// the same seed prints the same season, the All-Star game goes through the hand-off and the
// take-back, and a season that cannot be set up as asked writes nothing.
#include "realseason.h"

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
#include "model/universe.h"
#include "season/back.h"
#include "inspect_check.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;
using ::vellamore::testing::read_bytes;

std::unique_ptr<UniverseRecord> read_universe(const fs::path& path) {
    auto record = std::make_unique<UniverseRecord>();
    const std::string bytes = read_bytes(path);
    if (bytes.size() != sizeof(UniverseRecord)) return nullptr;
    std::memcpy(record.get(), bytes.data(), sizeof(UniverseRecord));
    return record;
}

std::string last_line(const std::string& text) {
    std::string line, last;
    std::istringstream lines(text);
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return last;
}

// The figures of a season's "all games" line of the league totals.
struct LeagueLine {
    double avg = 0, era = 0, runs = 0, errors = 0, triples = 0, steals = 0, caught = 0, home = 0;
};

std::vector<LeagueLine> league_lines(const std::string& text) {
    static const std::regex line(
        R"(all games +AVG (\.\d+) .* R/G ([\d.]+) .* ERA ([\d.]+) +E/G ([\d.]+) +3B/G ([\d.]+) +)"
        R"(SB/G ([\d.]+) +CS/G ([\d.]+) +home (\.\d+))");
    std::vector<LeagueLine> lines;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), line);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        lines.push_back({std::stod(m[1]), std::stod(m[3]), std::stod(m[2]), std::stod(m[4]),
                         std::stod(m[5]), std::stod(m[6]), std::stod(m[7]), std::stod(m[8])});
    }
    return lines;
}

struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

class RealSeason : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-realseason");
        KitOptions options{(root_ / "pristine").string(), (root_ / "data").string(), 7};
        std::ostringstream err;
        made_ = make_installation(options, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override { ASSERT_TRUE(made_) << messages_; }

    static fs::path work() { return root_ / "work"; }
    static fs::path majors_file() {
        const std::string d(KIT_UNIVERSE_DIRECTORY);
        return work() / "teams35" / d / (d + ".m35");
    }

    // The tool on a fresh copy of the kit's working tree.
    static ToolRun run(std::vector<std::string> args) {
        fs::remove_all(work());
        fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
        std::vector<std::string> full = {"--work", work().string(), "--data",
                                         (root_ / "data").string()};
        full.insert(full.end(), args.begin(), args.end());
        std::vector<std::string_view> views(full.begin(), full.end());
        std::ostringstream out, err;
        const int code = run_real_season_tool(views, out, err);
        return {code, out.str(), err.str()};
    }

    static fs::path root_;
    static bool made_;
    static std::string messages_;
};

fs::path RealSeason::root_;
bool RealSeason::made_ = false;
std::string RealSeason::messages_;

// Every used entry of both schedules is played.
int unplayed_entries(const UniverseRecord& u) {
    int unplayed = 0;
    for (const LeagueRecord& l : u.leagues)
        for (int i = 0; i < SCHEDULE_SIZE && l.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
            if (!(l.schedule[i].flags & SCHEDULE_PLAYED)) ++unplayed;
    return unplayed;
}

// Played entries of both schedules up to the day.
int played_entries(const UniverseRecord& u, int last_day = SCHEDULE_UNUSED_DAY) {
    int played = 0;
    for (const LeagueRecord& l : u.leagues)
        for (int i = 0; i < SCHEDULE_SIZE && l.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
            if ((l.schedule[i].flags & SCHEDULE_PLAYED) && l.schedule[i].day <= last_day)
                ++played;
    return played;
}

TEST_F(RealSeason, RoundRobinSeasonPlaysToAChampionAndRepeatsWithItsSeed) {
    const std::vector<std::string> args = {"--seed", "5", "--mode", "2", "--games", "1"};
    const ToolRun first = run(args);
    ASSERT_EQ(first.code, SEASON_OK) << first.err << first.out;
    EXPECT_EQ(first.err, "");

    std::smatch m;
    const std::string summary = last_line(first.out);
    ASSERT_TRUE(std::regex_match(
        summary, m,
        std::regex(R"(season: (\d+) games \((\d+) regular season\), (\d+) wins, (\d+) losses, 0 invariant violations)")))
        << summary;
    EXPECT_EQ(m[3], m[4]);
    const int regular = std::stoi(m[2]);
    EXPECT_GE(regular, 2 * 91); // 14 teams a league meet once (and tie-breaks)
    EXPECT_GT(std::stoi(m[1]), regular); // and the post-season
    EXPECT_NE(first.out.find("champion: "), std::string::npos);
    EXPECT_NE(first.out.find("final: "), std::string::npos);
    EXPECT_NE(first.out.find("rain-outs: "), std::string::npos);

    auto u = read_universe(majors_file());
    ASSERT_TRUE(u);
    EXPECT_NE(u->leagues[0].postseason_teams[POSTSEASON_OVERALL_CHAMPION], NO_TEAM);
    EXPECT_EQ(unplayed_entries(*u), 0);
    EXPECT_EQ(played_entries(*u, u->season_last_day), regular);
    EXPECT_EQ(played_entries(*u), std::stoi(m[1])); // each game once, in one schedule

    const ToolRun second = run(args);
    EXPECT_EQ(second.out, first.out);
}

TEST_F(RealSeason, AllStarGameIsHandedOffPlayedAndTakenBack) {
    const ToolRun r =
        run({"--seed", "9", "--mode", "3", "--games", "12", "--until", "regular", "--all-star"});
    ASSERT_EQ(r.code, SEASON_OK) << r.err << r.out;
    EXPECT_NE(r.out.find("All-Star game, day "), std::string::npos) << r.out;

    auto u = read_universe(majors_file());
    ASSERT_TRUE(u);
    int all_star_games = 0;
    for (const LeagueRecord& l : u->leagues)
        for (int i = 0; i < SCHEDULE_SIZE && l.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
            if (is_all_star_entry(l.schedule[i])) {
                ++all_star_games;
                EXPECT_EQ(l.schedule[i].flags & (SCHEDULE_PLAYED | SCHEDULE_USER_MANAGED),
                          SCHEDULE_PLAYED);
                EXPECT_NE(l.schedule[i].runs[0], l.schedule[i].runs[1]);
            }
    EXPECT_EQ(all_star_games, 2);
    // Stopped at the end of the regular season: the post-season is seeded, not played.
    EXPECT_EQ(u->current_day, u->season_last_day + 1);
    EXPECT_FALSE(fs::exists(work() / "game.35"));
}

TEST_F(RealSeason, PostseasonOnlySeasonEndsWithAChampion) {
    const ToolRun r = run({"--seed", "3", "--mode", "4"});
    ASSERT_EQ(r.code, SEASON_OK) << r.err << r.out;
    EXPECT_NE(r.out.find("first round: "), std::string::npos);
    EXPECT_NE(r.out.find("champion: "), std::string::npos);
    EXPECT_NE(last_line(r.out).find(" 0 wins, 0 losses, 0 invariant violations"),
              std::string::npos);
}

// The stand-in universe has the shape of a stored schedule, so its 162-game season can be read.
// The home teams win a little more than half of a full season's games, as in the major leagues,
// and not more: the average pitcher is as good away as at home.
TEST_F(RealSeason, StoredScheduleSeasonEndsWithAChampion) {
    const ToolRun r = run({"--seed", "3", "--mode", "0"});
    ASSERT_EQ(r.code, SEASON_OK) << r.err << r.out;
    EXPECT_NE(r.out.find("champion: "), std::string::npos);
    EXPECT_NE(last_line(r.out).find(" 0 invariant violations"), std::string::npos) << r.out;
    const std::vector<LeagueLine> lines = league_lines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    EXPECT_GE(lines[0].home, 0.500);
    EXPECT_LE(lines[0].home, 0.560);
}

// Three general-manager seasons on a copy "gm_0" of the universe: each is closed by its awards,
// records and Hall of Fame and opened by the turn of the year, and the copy is left consistent.
TEST_F(RealSeason, GeneralManagerSeasonsRunOneAfterAnother) {
    const ToolRun r = run({"--seed", "5", "--mode", "2", "--games", "1", "--gm", "--seasons", "3"});
    ASSERT_EQ(r.code, SEASON_OK) << r.err << r.out;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("general-manager universe: "), std::string::npos);

    const auto count = [&](const std::regex& pattern) {
        return std::distance(std::sregex_iterator(r.out.begin(), r.out.end(), pattern),
                             std::sregex_iterator());
    };
    EXPECT_EQ(count(std::regex(R"(\nchampion: \S)")), 3);
    EXPECT_EQ(count(std::regex(R"(\naward, [^\n]*most valuable player: \S)")), 6);
    EXPECT_EQ(count(std::regex(R"(\nrecords broken: \d+)")), 3);
    EXPECT_EQ(count(std::regex(R"(\nretirements: \d+)")), 3);
    EXPECT_EQ(count(std::regex(R"(\nhall of fame inductees: \d+)")), 3);
    EXPECT_EQ(count(std::regex(R"(\nseason: \d+ games \(\d+ regular season\), (\d+) wins, \1 losses, 0 invariant violations)")),
              3);
    EXPECT_NE(r.out.find("season 3, year "), std::string::npos);

    const fs::path gm = work() / "teams35" / "gm_0";
    ASSERT_TRUE(fs::exists(gm / "gm_0.m35")) << r.out;
    EXPECT_EQ(fs::file_size(gm / "awards.sea"), 26u * 30u);
    EXPECT_EQ(fs::file_size(gm / "records.use"), 2444u);
    for (const char* name : {"retired.pla", "hallof.fam"}) {
        ASSERT_TRUE(fs::exists(gm / name)) << name;
        EXPECT_EQ(fs::file_size(gm / name) % 43, 0u) << name;
    }
    EXPECT_GT(fs::file_size(gm / "retired.pla"), 0u);
    auto u = read_universe(gm / "gm_0.m35");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->gm_mode, 1);
    EXPECT_EQ(u->season_year, u->gm_start_year + 3);
    EXPECT_NE(u->leagues[0].postseason_teams[POSTSEASON_OVERALL_CHAMPION], NO_TEAM);
    // The universe it was copied from keeps its own season.
    EXPECT_EQ(read_bytes(majors_file()),
              read_bytes(root_ / "pristine" / fs::relative(majors_file(), work())));

    // The working tree now names the general-manager universe, and its teams are consistent.
    std::string w = work().string();
    std::string command = "check", flag = "--work";
    char* argv[] = {command.data(), flag.data(), w.data(), nullptr};
    ::testing::internal::CaptureStdout();
    const int checked = inspect_check_command(3, argv);
    const std::string report = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(checked, 0) << report;
    EXPECT_NE(last_line(report).find(" 0 invariant violations"), std::string::npos) << report;
}

// Ten general-manager years still play like the plain season of the same seed: the league's
// averages, errors, triples and steals stay within a fifth of it over the ten seasons (and no season
// strays by a third), and no lineup puts a player out of position at catcher while a natural
// catcher is healthy.
// Three games against each opponent keep it short; the league ages over the ten years (errors
// fall with it), which the margins allow for.
TEST_F(RealSeason, TenGeneralManagerYearsKeepTheLeaguesFigures) {
    const std::vector<std::string> args = {"--seed", "1", "--mode", "2", "--games", "3"};
    const ToolRun plain = run(args);
    ASSERT_EQ(plain.code, SEASON_OK) << plain.err << plain.out;
    std::vector<std::string> gm_args = args;
    gm_args.insert(gm_args.end(), {"--gm", "--seasons", "10"});
    const ToolRun gm = run(gm_args);
    ASSERT_EQ(gm.code, SEASON_OK) << gm.err << gm.out;

    const std::vector<LeagueLine> base = league_lines(plain.out);
    const std::vector<LeagueLine> years = league_lines(gm.out);
    ASSERT_EQ(base.size(), 1u) << plain.out;
    ASSERT_EQ(years.size(), 10u) << gm.out;
    struct Figure {
        const char* name;
        double LeagueLine::*value;
    };
    const Figure figures[] = {{"AVG", &LeagueLine::avg},     {"ERA", &LeagueLine::era},
                              {"R/G", &LeagueLine::runs},    {"E/G", &LeagueLine::errors},
                              {"3B/G", &LeagueLine::triples}, {"SB/G", &LeagueLine::steals}};
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        const double reference = base[0].*f.value;
        double sum = 0;
        for (std::size_t y = 0; y < years.size(); ++y) {
            const double ratio = years[y].*f.value / reference;
            EXPECT_GT(ratio, 2.0 / 3) << "season " << y + 1;
            EXPECT_LT(ratio, 4.0 / 3) << "season " << y + 1;
            sum += ratio;
        }
        EXPECT_NEAR(sum / static_cast<double>(years.size()), 1.0, 0.2);
    }
    // The aged lines catch fewer runners than the plain lines do (the caught stealing drawn with
    // them runs lower), but steals must not come with a flood of runners thrown out.
    for (std::size_t y = 0; y < years.size(); ++y)
        EXPECT_LT(years[y].caught, base[0].caught * 1.2) << "season " << y + 1;

    const auto count = [](const std::string& text, const std::regex& pattern) {
        return std::distance(std::sregex_iterator(text.begin(), text.end(), pattern),
                             std::sregex_iterator());
    };
    EXPECT_EQ(count(gm.out, std::regex(R"(\nlineups with a catcher out of position: 0\n)")), 10);
    EXPECT_EQ(count(gm.out, std::regex(R"(\ncatcher out of position: )")), 0) << gm.out;
    EXPECT_EQ(plain.out.rfind("lineups with a catcher out of position: 0\n", 0), 0u) << plain.out;
}

TEST_F(RealSeason, SeasonThatCannotBeSetUpSaysWhyAndWritesNothing) {
    struct Case {
        std::vector<std::string> args;
        const char* message; // a part of what the tool says
    };
    const Case refused[] = {
        {{"--mode", "2", "--all-star"}, "schedule mode 2 has no All-Star game"},
        {{"--mode", "2", "--games", "11"}, "--games 11: schedule mode 2 takes 1 to 10 games"},
        {{"--mode", "1", "--games", "80"}, "schedule mode 1 takes 81 to 81 games"},
        {{"--mode", "4", "--games", "3"}, "--games does not apply to schedule mode 4"},
        {{"--mode", "5"}, "--mode takes a whole number from 0 to 4, not '5'"},
        {{"--until", "september"}, "--until takes regular or champion, not 'september'"},
        {{"--games"}, "--games needs a value"},
        {{"--games", "many"}, "--games takes a whole number from 1 to 255, not 'many'"},
        {{"--seasons", "0"}, "--seasons takes a whole number from 1 to 100, not '0'"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295"},
        {{"--gm", "--gm"}, "--gm is given twice"},
        {{"--weeks", "3"}, "unknown argument '--weeks'"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.code, SEASON_BAD_ARGUMENTS);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(read_bytes(majors_file()),
                  read_bytes(root_ / "pristine" / fs::relative(majors_file(), work())));
    }
}

// Without the name lists every generated player would be "JOHN DOE*": a data root that lacks
// them is refused before anything is played or written.
TEST_F(RealSeason, ADataRootWithoutTheNameListsIsRefused) {
    const fs::path bare = root_ / "bare-data";
    fs::create_directories(bare);
    fs::remove_all(work());
    fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
    const std::string work_arg = work().string(), data_arg = bare.string();
    const std::vector<std::string_view> args = {"--work", work_arg, "--data", data_arg};
    std::ostringstream out, err;
    EXPECT_EQ(run_real_season_tool(args, out, err), SEASON_BAD_ARGUMENTS);
    EXPECT_NE(err.str().find("firstm.txt"), std::string::npos) << err.str();
    EXPECT_EQ(read_bytes(majors_file()),
              read_bytes(root_ / "pristine" / fs::relative(majors_file(), work())));
}

TEST_F(RealSeason, HelpExplainsTheModesAndTheGames) {
    std::ostringstream out, err;
    const std::vector<std::string_view> args = {"--help"};
    EXPECT_EQ(run_real_season_tool(args, out, err), SEASON_OK);
    for (const char* part : {"0  the stored", "4  post-season only", "--games is each team's",
                             "rewrites that working tree"})
        EXPECT_NE(out.str().find(part), std::string::npos) << part << " in:\n" << out.str();
    EXPECT_EQ(err.str(), "");
}

} // namespace
} // namespace vellamore
