// The season screens, run in the whole program headless with a script from the title screen in
// a stand-in installation: the Play League Games date screen plays the season to the chosen
// day, the standings show it and print it, and the menus reach them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "model/fixed_text.h"
#include "model/universe.h"
#include "model/stload.h"
#include "season/schedscr.h"
#include "season/standing.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;
using ::vellamore::testing::read_bytes;

fs::path binary_dir() {
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
}

// Script steps: from the title screen to Season items; back to the title screen through Main,
// "Main Menu"; leaving through Main, "Exit to System".
std::vector<std::string> season_item(int item) {
    std::vector<std::string> steps = {"expect-screen 74", "key ESC", "key RIGHT", "key RIGHT"};
    for (int i = 0; i < item; ++i) steps.push_back("key DOWN");
    steps.push_back("key ENTER");
    return steps;
}
const std::vector<std::string> TO_TITLE = {"key ESC", "key UP", "key UP", "key ENTER"};
const std::vector<std::string> EXIT_TO_SYSTEM = {"expect-screen 74", "key ESC", "key UP",
                                                 "key ENTER"};

// After PLAY BALL the day loop shows a watch screen and polls it once a plate appearance and
// once a day; so many polls pass the season to its play-until day, where the loop waits on the
// screen given for a menu choice: Main, "Main Menu".
std::vector<std::string> watch_to_title(int polls, int screen) {
    return {"polls " + std::to_string(polls), "expect-screen " + std::to_string(screen),
            "key ESC", "key UP", "key UP", "key ENTER"};
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> steps;
    for (const auto& part : parts) steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

class SeasonScreens : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-season-screens");
        std::ostringstream err;
        made_ = !root_.empty() &&
                make_installation({(root_ / "pristine").string(), data().string(), 7}, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        if (std::getenv("KEEP_SHOTS") == nullptr) fs::remove_all(root_, ignored);
    }
    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        fs::remove_all(work());
        fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
    }

    static fs::path work() { return root_ / "work"; }
    static fs::path data() { return root_ / "data"; }
    static fs::path universe_dir() { return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY); }
    static fs::path majors() {
        return universe_dir() / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35");
    }
    static fs::path shot(const std::string& name) { return root_ / name; }

    static std::unique_ptr<UniverseRecord> read_universe() {
        const std::string bytes = read_bytes(majors());
        if (bytes.size() != sizeof(UniverseRecord)) return nullptr;
        auto record = std::make_unique<UniverseRecord>();
        std::memcpy(record.get(), bytes.data(), sizeof(UniverseRecord));
        return record;
    }
    static void write_universe(const UniverseRecord& record) {
        std::ofstream out(majors(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&record), sizeof(record));
    }

    // Runs the program on the script; its exit code (the error output in *err).
    static int run(const std::vector<std::string>& script, std::string* err = nullptr) {
        {
            std::ofstream out(root_ / "script.txt", std::ios::trunc);
            for (const std::string& line : script) out << line << "\n";
        }
        const std::string command = "cd '" + work().string() +
                                    "' && VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT='" +
                                    (root_ / "script.txt").string() + "' VELLAMORE_SEED=3 '" +
                                    (binary_dir() / "vellamore").string() + "' '" +
                                    data().string() + "' >/dev/null 2>'" +
                                    (root_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        if (err != nullptr) *err = read_bytes(root_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    static inline fs::path root_;
    static inline bool made_ = false;
    static inline std::string messages_;
};

// Every team's wins and losses of both leagues.
void count_results(const UniverseRecord& u, long& wins, long& losses) {
    wins = losses = 0;
    for (const LeagueRecord& league : u.leagues)
        for (int i = 0; i < LEAGUE_TEAMS; ++i) {
            wins += team_wins(league, i);
            losses += team_losses(league, i);
        }
}

TEST_F(SeasonScreens, PlayBallPlaysToTheEndOfTheRegularSeasonAndTheStandingsShowAndPrintIt) {
    const auto before = read_universe();
    ASSERT_TRUE(before);
    const int end_of_season = before->season_last_day + 1;

    std::string err;
    const int code = run(joined({season_item(0),
                                 {"expect-screen 11", "click 40 280", // end of the regular season
                                  "shot " + shot("date.png").string(), "click 300 460"},
                                 watch_to_title(3000000, 37), season_item(4),
                                 {"expect-screen 0", "shot " + shot("standings.png").string(),
                                  "key F5", "expect-screen 72", "click 290 265", // the printer
                                  "expect-screen 0", "click 320 460",           // the other league
                                  "shot " + shot("other.png").string()},
                                 TO_TITLE, EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, 8) << err;

    const auto after = read_universe();
    ASSERT_TRUE(after);
    // Rained-out games move the end of the regular season on, and the play-until day with it.
    EXPECT_GE(after->play_until_day, end_of_season);
    EXPECT_EQ(after->current_day, after->play_until_day);
    for (const LeagueRecord& league : after->leagues)
        for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day < after->current_day; ++i)
            EXPECT_NE(league.schedule[i].flags & SCHEDULE_PLAYED, 0) << "entry " << i;
    long wins = 0;
    long losses = 0;
    count_results(*after, wins, losses);
    EXPECT_GT(wins, 0);
    EXPECT_EQ(wins, losses);

    // The page printed: the first league's leader with his line.
    LeagueRecord first = after->leagues[0];
    order_standings(first);
    const int leader = first.standings_order[0];
    ASSERT_LT(leader, LEAGUE_TEAMS);
    char name[STANDINGS_TEXT_SIZE];
    standings_column_text(*after, 0, 0, STANDINGS_COLUMN_NAME, name);
    const std::string page = read_bytes(work() / "prn.txt");
    const std::size_t at = page.find(name);
    ASSERT_NE(at, std::string::npos) << page;
    const std::string row = page.substr(at, page.find('\n', at) - at);
    EXPECT_NE(row.find(std::to_string(team_wins(first, leader))), std::string::npos) << row;
    EXPECT_NE(row.find(std::to_string(team_losses(first, leader))), std::string::npos) << row;
    for (const char* picture : {"date.png", "standings.png", "other.png"})
        EXPECT_TRUE(fs::exists(shot(picture))) << picture;
}

// The first unplayed game of the team after the current day in the current month, and the
// centre of its cell on the team schedule.
struct TeamDay {
    int index = -1;
    int x = 0;
    int y = 0;
};
TeamDay team_cell_of_next_game(const UniverseRecord& u, std::uint8_t code) {
    const LeagueRecord& league = u.leagues[team_code_league(code)];
    const unsigned month = season_day_month(u.current_day, u.season_year);
    for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i) {
        const ScheduleEntry& e = league.schedule[i];
        if (e.day <= u.current_day || (e.home != code && e.visitor != code)) continue;
        if (season_day_month(e.day, u.season_year) != month) break;
        const int cell = static_cast<int>(season_day_of_month(e.day, u.season_year) +
                                          weekday_of_month_start(month, u.season_year));
        return {i, 81 + 80 * (cell % 7) + 39, 106 + 50 * (cell / 7) + 24};
    }
    return {};
}

TEST_F(SeasonScreens, MarksMadeOnTheLeagueAndTeamSchedulesAreSaved) {
    auto before = read_universe();
    ASSERT_TRUE(before);
    const std::uint8_t team = before->leagues[0].standings_order[0] < LEAGUE_TEAMS
                                  ? before->leagues[0].standings_order[0]
                                  : 0;
    {
        const std::string bytes = read_bytes(work() / "system.35");
        SystemRecord record{};
        ASSERT_EQ(bytes.size(), sizeof(record));
        std::memcpy(&record, bytes.data(), sizeof(record));
        record.current_team_code = team;
        std::ofstream out(work() / "system.35", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&record), sizeof(record));
    }
    const TeamDay next = team_cell_of_next_game(*before, team);
    ASSERT_GE(next.index, 0) << "the kit's team plays again this month";
    const int first_today = first_entry_of_day(before->leagues[0], before->current_day);
    ASSERT_LT(first_today, SCHEDULE_SIZE);

    std::string err;
    const int code = run(joined({season_item(3),
                                 {"expect-screen 1", "click 277 109", // the day's first game
                                  "shot " + shot("league.png").string()},
                                 TO_TITLE, season_item(2),
                                 {"expect-screen 3", "click " + std::to_string(next.x) + " " +
                                                         std::to_string(next.y),
                                  "shot " + shot("team.png").string()},
                                 TO_TITLE, EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, 8) << err;
    const auto after = read_universe();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->leagues[0].schedule[first_today].flags,
              before->leagues[0].schedule[first_today].flags ^ SCHEDULE_USER_MANAGED);
    EXPECT_EQ(after->leagues[0].schedule[next.index].flags,
              before->leagues[0].schedule[next.index].flags ^ SCHEDULE_USER_MANAGED);
}

// The games of each pair of teams of a league's regular season.
std::map<std::pair<int, int>, int> pair_games(const LeagueRecord& league, int last_day) {
    std::map<std::pair<int, int>, int> games;
    for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day <= last_day; ++i) {
        const ScheduleEntry& e = league.schedule[i];
        if (!is_league_team_code(e.home) || !is_league_team_code(e.visitor)) continue;
        ++games[{std::min(e.home, e.visitor), std::max(e.home, e.visitor)}];
    }
    return games;
}

bool has_all_star_entry(const LeagueRecord& league) {
    for (const ScheduleEntry& e : league.schedule)
        if (e.day != SCHEDULE_UNUSED_DAY && (e.home == ALL_STAR_FIRST || e.visitor == ALL_STAR_FIRST))
            return true;
    return false;
}

constexpr const char* YES = "click 240 238";
constexpr const char* NO = "click 360 238";

TEST_F(SeasonScreens, ANewSeasonInEachOfferedMode) {
    struct Case {
        int mode;
        int games; // per team, per opponent in the round robin
        bool all_star_question;
    } cases[] = {{0, 162, true}, {1, 81, true}, {2, 5, false}, {3, 162, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        SetUp();
        std::vector<std::string> steps = {"expect-screen 14",
                                          "click 480 " + std::to_string(115 + 19 * c.mode),
                                          "click 320 465", "expect-screen 12", YES};
        if (c.all_star_question) steps.insert(steps.end(), {"expect-screen 12", YES});
        steps.push_back("expect-screen 11");
        std::string err;
        ASSERT_EQ(run(joined({season_item(1), steps, TO_TITLE, EXIT_TO_SYSTEM}), &err), 8) << err;
        const auto u = read_universe();
        ASSERT_TRUE(u);
        EXPECT_EQ(u->schedule_mode, c.mode);
        EXPECT_EQ(u->games_per_team, c.games);
        EXPECT_EQ(u->all_star_game, c.all_star_question ? 1 : 0);
        // The kit's leagues have three divisions: rounds of 5, 7 and 7 games.
        EXPECT_EQ(u->series_length[0], 5);
        EXPECT_EQ(u->series_length[1], 7);
        EXPECT_EQ(u->series_length[2], 7);
        const int last = u->season_last_day;
        EXPECT_EQ(u->round_first_day[0], last + 2);
        EXPECT_EQ(u->round_first_day[1], u->round_first_day[0] + 2 + 4 * 5 / 3);
        EXPECT_EQ(u->round_first_day[2], u->round_first_day[1] + 2 + 4 * 7 / 3);
        for (const LeagueRecord& league : u->leagues) {
            EXPECT_EQ(has_all_star_entry(league), c.all_star_question);
            if (c.mode != 2) continue;
            const auto games = pair_games(league, last);
            const int teams = league_team_count(league);
            EXPECT_EQ(static_cast<int>(games.size()), teams * (teams - 1) / 2);
            for (const auto& [pair, count] : games) EXPECT_EQ(count, c.games) << pair.first << "-" << pair.second;
        }
    }
}

TEST_F(SeasonScreens, NoToTheErasingLeavesTheSeasonAsItWas) {
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::directory_iterator(universe_dir()))
        before[entry.path().filename().string()] = read_bytes(entry.path());
    std::string err;
    ASSERT_EQ(run(joined({season_item(1),
                          {"expect-screen 14", "click 480 134", "click 320 465", "expect-screen 12", NO,
                           "expect-screen 14"},
                          TO_TITLE, EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(read_bytes(universe_dir() / name) == bytes) << name << " changed";
}

TEST_F(SeasonScreens, APostseasonOnlySeasonBetweenTeamsDraggedIntoTheBrackets) {
    auto before = read_universe();
    ASSERT_TRUE(before);
    // The first league's first team loses its file: it is not offered.
    std::vector<std::uint8_t> offered;
    std::string missing;
    for (int league = 0; league < 2; ++league)
        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            const std::string stem(field_text(before->leagues[league].team_stems[index]));
            if (stem.empty()) continue;
            if (missing.empty()) {
                missing = stem;
                continue;
            }
            offered.push_back(make_team_code(league, index));
        }
    ASSERT_GT(offered.size(), 16u + 2u);
    fs::remove(universe_dir() / (missing + ".t35"));
    // A page down shows the last sixteen rows.
    const std::uint8_t scrolled = offered[offered.size() - 16];

    std::string err;
    // The start names the team whose file is gone in a message box; a key answers it.
    const int code = run(joined({{"key ENTER"}, season_item(1),
                                 {"expect-screen 14", "click 480 191", "expect-screen 41",
                                  "drag 500 158 70 106",  // row 0 onto the first league's slot 0
                                  "drag 500 172 70 106",  // row 1 replaces it
                                  "drag 70 106 70 106",   // onto its own box: no change
                                  "drag 70 106 320 169",  // box to box: to the league champion
                                  "click 593 300",        // a page down
                                  "drag 500 158 320 341", // the second league's champion
                                  "shot " + shot("bracket.png").string(),
                                  "click 320 465", "expect-screen 14", "click 320 465",
                                  "expect-screen 12", YES, "expect-screen 11"},
                                 TO_TITLE, EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, 8) << err;
    const auto after = read_universe();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->schedule_mode, 4);
    EXPECT_EQ(after->leagues[0].postseason_teams[POSTSEASON_CHAMPION], offered[1]);
    EXPECT_EQ(after->leagues[1].postseason_teams[POSTSEASON_CHAMPION], scrolled);
    for (int slot = 0; slot < POSTSEASON_SEEDS; ++slot) {
        EXPECT_EQ(after->leagues[0].postseason_teams[slot], NO_TEAM) << slot;
        EXPECT_EQ(after->leagues[1].postseason_teams[slot], NO_TEAM) << slot;
    }
    EXPECT_EQ(after->series_length[0], 0);
    EXPECT_EQ(after->series_length[1], 0);
    EXPECT_EQ(after->series_length[2], 7);
    // The new season starts on day 1; the date screen moves it on to the first scheduled day.
    const int first_day = std::min(after->leagues[0].schedule[0].day, after->leagues[1].schedule[0].day);
    EXPECT_GT(first_day, 1);
    EXPECT_EQ(after->current_day, first_day);
}

TEST_F(SeasonScreens, TheFirstGeneralManagerSeasonAsksNoAllStarQuestion) {
    auto u = read_universe();
    ASSERT_TRUE(u);
    u->gm_mode = 1;
    u->gm_start_year = u->season_year;
    u->games_per_team = 0;
    u->all_star_game = 1;
    write_universe(*u);
    std::string err;
    ASSERT_EQ(run(joined({season_item(1),
                          {"expect-screen 14", "click 480 134", "click 320 465", "expect-screen 12", YES,
                           "expect-screen 11"},
                          TO_TITLE, EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
    const auto after = read_universe();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->schedule_mode, 1);
    EXPECT_EQ(after->games_per_team, 81);
    EXPECT_EQ(after->all_star_game, 0);
    EXPECT_EQ(after->season_year, u->season_year) << "the first season is played before its year closes";
    for (const LeagueRecord& league : after->leagues) EXPECT_FALSE(has_all_star_entry(league));
}

TEST_F(SeasonScreens, F10ShowsHelpAndEachScreenComesBack) {
    // DONE of the help viewer sits on the status bar at x 360..460.
    const std::vector<std::string> help = {"key F10", "expect-screen 27", "click 410 465"};
    std::string err;
    ASSERT_EQ(run(joined({season_item(0), {"expect-screen 11"}, help, {"expect-screen 11"},
                          TO_TITLE, season_item(4), {"expect-screen 0"}, help, {"expect-screen 0"},
                          TO_TITLE, season_item(3), {"expect-screen 1"}, help, {"expect-screen 1"},
                          TO_TITLE, season_item(1), {"expect-screen 14"}, help, {"expect-screen 14"},
                          {"click 480 191", "expect-screen 41"}, help, {"expect-screen 41"},
                          TO_TITLE, EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
}

TEST_F(SeasonScreens, APlayedGameMissingFromTheArchiveShowsNoBoxScoreAndTheScheduleStays) {
    auto u = read_universe();
    ASSERT_TRUE(u);
    const std::uint16_t day = u->current_day;
    std::string err;
    ASSERT_EQ(run(joined({season_item(0),
                          {"expect-screen 11", "click 40 257", "click 300 460"}, // one more day
                          watch_to_title(20000, 30), EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
    u = read_universe();
    ASSERT_TRUE(u);
    ASSERT_EQ(u->current_day, day + 1);
    const int first = first_entry_of_day(u->leagues[0], day);
    ASSERT_NE(u->leagues[0].schedule[first].flags & SCHEDULE_PLAYED, 0);
    // Marked as archived, but the archive is gone.
    u->leagues[0].schedule[first].flags |= SCHEDULE_ARCHIVED;
    write_universe(*u);
    fs::remove(universe_dir() / "special.b35");
    const std::uint8_t flags = u->leagues[0].schedule[first].flags;
    const int next = first_entry_of_day(u->leagues[0], static_cast<std::uint16_t>(day + 1));
    const std::uint8_t next_flags = u->leagues[0].schedule[next].flags;

    const unsigned cell = season_day_of_month(day, u->season_year) +
                          weekday_of_month_start(season_day_month(day, u->season_year), u->season_year);
    const std::string day_cell = "click " + std::to_string(76 + 21 * (cell % 7) + 10) + " " +
                                 std::to_string(157 + 17 * (cell / 7) + 8);
    ASSERT_EQ(run(joined({season_item(3),
                          {"expect-screen 1", day_cell, "click 277 109", "expect-screen 1"},
                          TO_TITLE, EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
    const auto after = read_universe();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->leagues[0].schedule[first].flags, flags) << "a played game keeps its flags";
    EXPECT_EQ(after->leagues[0].schedule[next].flags, next_flags) << "the click was on the day chosen";
}

// A game marked for the user goes from PLAY BALL through the game-day screens to the play
// program (exit code 3); the next start books it (played, its mark cleared), and the next
// PLAY BALL finishes its day.
TEST_F(SeasonScreens, AMarkedGameGoesThroughTheGameDayScreensAndIsBookedAtTheNextStart) {
    auto u = read_universe();
    ASSERT_TRUE(u);
    const std::uint16_t day = u->current_day;
    const int marked = first_entry_of_day(u->leagues[0], day);
    ASSERT_LT(marked, SCHEDULE_SIZE);
    u->leagues[0].schedule[marked].flags |= SCHEDULE_USER_MANAGED;
    write_universe(*u);

    std::string err;
    ASSERT_EQ(run(joined({season_item(0),
                          {"expect-screen 11", "click 40 257", "click 300 460", "expect-screen 68",
                           "click 320 465", "expect-screen 6", "click 500 465", "expect-screen 7",
                           "click 520 465"}}),
                  &err),
              3)
        << err;
    ASSERT_TRUE(fs::exists(work() / "game.35"));
    const std::string play = "cd '" + work().string() + "' && VELLAMORE_SEED=4 '" +
                             (binary_dir() / "vellamore-play").string() + "' >/dev/null 2>&1";
    const int status = std::system(play.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ASSERT_EQ(run(EXIT_TO_SYSTEM, &err), 8) << err;
    EXPECT_FALSE(fs::exists(work() / "game.35"));
    u = read_universe();
    ASSERT_TRUE(u);
    const ScheduleEntry booked = u->leagues[0].schedule[marked];
    EXPECT_NE(booked.flags & SCHEDULE_PLAYED, 0);
    EXPECT_EQ(booked.flags & SCHEDULE_USER_MANAGED, 0);
    EXPECT_NE(booked.runs[0], booked.runs[1]) << "a finished game has a winner";

    ASSERT_EQ(run(joined({season_item(0), {"expect-screen 11", "click 40 257", "click 300 460"},
                          watch_to_title(200000, 30), EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
    u = read_universe();
    ASSERT_TRUE(u);
    for (const LeagueRecord& league : u->leagues)
        for (int i = first_entry_of_day(league, day);
             i < SCHEDULE_SIZE && league.schedule[i].day == day; ++i)
            EXPECT_NE(league.schedule[i].flags & SCHEDULE_PLAYED, 0) << "entry " << i;
    long wins = 0;
    long losses = 0;
    count_results(*u, wins, losses);
    EXPECT_EQ(wins, losses);
}

TEST_F(SeasonScreens, TheWatchScreensSwitchInsideAGameAndAMenuChoiceStopsAfterIt) {
    const auto before = read_universe();
    ASSERT_TRUE(before);
    const std::uint16_t day = before->current_day;
    // The status bar's buttons of the standings: WATCH LEAGUE, OTHER LEAGUE, WATCH TEAM; of
    // the scores: WATCH TEAM, OTHER LEAGUE, WATCH STANDINGS.
    const std::string first_button = "click 170 465";
    const std::string middle_button = "click 315 465";
    const std::string last_button = "click 460 465";
    std::string err;
    ASSERT_EQ(run(joined({season_item(0),
                          {"expect-screen 11", "click 40 257", "click 300 460", // one more day
                           "polls 20", "expect-screen 30", "shot " + shot("watch30.png").string(),
                           first_button, "polls 2", "expect-screen 31",
                           "shot " + shot("watch31.png").string(), middle_button, "polls 2",
                           "expect-screen 31", "shot " + shot("watch31b.png").string(),
                           last_button, "polls 2", "expect-screen 30", middle_button, "polls 2",
                           "shot " + shot("watch30b.png").string(), "expect-screen 30",
                           // WATCH TEAM asks for the team first, then shows its calendar.
                           last_button, "polls 2", "expect-screen 5", "click 150 124", "polls 3",
                           "expect-screen 32", "shot " + shot("watch32.png").string(),
                           last_button, "polls 2", "expect-screen 30"},
                          TO_TITLE, EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
    const auto after = read_universe();
    ASSERT_TRUE(after);
    // The game under way when the user chose "Main Menu" was finished and booked; nothing else
    // of the day was played.
    EXPECT_EQ(after->current_day, day);
    int played_today = 0;
    for (const LeagueRecord& league : after->leagues)
        for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
            if (league.schedule[i].day == day && (league.schedule[i].flags & SCHEDULE_PLAYED) != 0)
                ++played_today;
    EXPECT_EQ(played_today, 1);
    long wins = 0;
    long losses = 0;
    count_results(*after, wins, losses);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(losses, 1);
    // Each switch drew another picture: the scores of the other league, the standings of the
    // other league, the team's calendar.
    const std::string s30 = read_bytes(shot("watch30.png"));
    const std::string s31 = read_bytes(shot("watch31.png"));
    const std::string s31b = read_bytes(shot("watch31b.png"));
    const std::string s30b = read_bytes(shot("watch30b.png"));
    ASSERT_FALSE(s30.empty());
    EXPECT_NE(s30, s31);
    EXPECT_NE(s31, s31b);
    EXPECT_NE(s30, s30b);
    EXPECT_NE(read_bytes(shot("watch32.png")), s30b);
}

// Played to April 19, the scores list holds more games than its eleven rows: a click below the
// bar's thumb moves it a page on (other rows, the thumb lower), one above it a page back.
TEST_F(SeasonScreens, TheScoresListScrollsWithItsBar) {
    std::string err;
    ASSERT_EQ(run(joined({season_item(0),
                          {"expect-screen 11", "click 485 315", "click 300 460", "polls 300000",
                           "expect-screen 30", "click 170 465", "polls 2", "expect-screen 31",
                           "move 600 300", "polls 2", "shot " + shot("scores_top.png").string(),
                           "click 308 390", "polls 3", "move 600 300", "polls 2",
                           "shot " + shot("scores_page.png").string(), "click 308 120", "polls 3",
                           "move 600 300", "polls 2", "shot " + shot("scores_back.png").string(),
                           "expect-screen 31"},
                          TO_TITLE, EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
    const std::string top = read_bytes(shot("scores_top.png"));
    ASSERT_FALSE(top.empty());
    EXPECT_NE(read_bytes(shot("scores_page.png")), top);
    EXPECT_EQ(read_bytes(shot("scores_back.png")), top);
}

TEST_F(SeasonScreens, ASeasonPlayedToItsChampionShowsTheBracketsAndTheTrophy) {
    std::string err;
    ASSERT_EQ(run(joined({season_item(0),
                          {"expect-screen 11", "click 40 349", "click 300 460", // end of season
                           "polls 6000000", "expect-screen 25",
                           "shot " + shot("trophy.png").string(), "key F1", "key F10", "polls 5",
                           "expect-screen 25"},
                          TO_TITLE, EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
    const auto after = read_universe();
    ASSERT_TRUE(after);
    const std::uint8_t champion = after->leagues[0].postseason_teams[POSTSEASON_OVERALL_CHAMPION];
    ASSERT_TRUE(is_league_team_code(champion));
    for (const LeagueRecord& league : after->leagues)
        for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
            EXPECT_NE(league.schedule[i].flags & SCHEDULE_PLAYED, 0) << "entry " << i;
    EXPECT_TRUE(fs::exists(shot("trophy.png")));
}

TEST_F(SeasonScreens, TheAllStarDayStopsOnTheAllStarScreenWhoseTeamsAreHandedToThePlayProgram) {
    // A new season in mode 1 with an All-Star game, played to the day after it.
    const std::vector<std::string> new_season = {"expect-screen 14", "click 480 134",
                                                 "click 320 465",    "expect-screen 12", YES,
                                                 "expect-screen 12", YES, "expect-screen 11"};
    std::string err;
    ASSERT_EQ(run(joined({season_item(1), new_season,
                          {"click 40 372", "click 300 460", "polls 3000000", "expect-screen 4",
                           "shot " + shot("allstar.png").string(), "click 199 191", // this season's
                           "click 320 465", "expect-screen 68", "click 320 465", // the options
                           "expect-screen 6", "click 500 465", "expect-screen 7",
                           "click 520 465"}}), // PLAY BALL on the lineups
                  &err),
              3)
        << err;
    const auto u = read_universe();
    ASSERT_TRUE(u);
    ASSERT_NE(u->all_star_day, 0xFFFF);
    EXPECT_EQ(u->current_day, u->all_star_day);
    // The home team by the year: the first league's in an odd year.
    const bool odd_year = u->season_year % 2 == 1;
    const char* files[2] = {"allstar1.t35", "allstar2.t35"};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(files[n]);
        const std::string bytes = read_bytes(work() / "teams35" / files[n]);
        ASSERT_EQ(bytes.size(), sizeof(TeamRecord));
        auto team = std::make_unique<TeamRecord>();
        std::memcpy(team.get(), bytes.data(), sizeof(TeamRecord));
        const bool first_league = (n == 0) == odd_year;
        const std::uint8_t code = first_league ? ALL_STAR_FIRST : ALL_STAR_SECOND;
        EXPECT_EQ(team->team_code, code);
        EXPECT_EQ(field_text(team->name), field_text(u->leagues[first_league ? 0 : 1].name));
        int players = 0;
        for (int slot = 0; slot < 40; ++slot) {
            if (team->players[0][slot].last_name[0] == 0) continue;
            ++players;
            for (int block = 0; block < 5; ++block) {
                EXPECT_EQ(team->players[block][slot].team_code, code) << slot << " " << block;
                EXPECT_EQ(team->players[block][slot].injury, 0) << slot << " " << block;
            }
        }
        EXPECT_EQ(players, 25);
    }

    // The play program plays the game; the next start books it in both leagues and the
    // next PLAY BALL goes on past the day.
    const std::string play = "cd '" + work().string() + "' && '" +
                             (binary_dir() / "vellamore-play").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(play.c_str()), 0);
    ASSERT_EQ(run(joined({season_item(0), {"expect-screen 11", "click 40 257", "click 300 460"},
                          watch_to_title(30000, 30), EXIT_TO_SYSTEM}),
                  &err),
              8)
        << err;
    const auto after = read_universe();
    ASSERT_TRUE(after);
    EXPECT_GT(after->current_day, u->all_star_day);
    for (const LeagueRecord& league : after->leagues) {
        bool found = false;
        for (const ScheduleEntry& e : league.schedule)
            if (e.day == u->all_star_day && (e.home == ALL_STAR_FIRST || e.visitor == ALL_STAR_FIRST)) {
                found = true;
                EXPECT_NE(e.flags & SCHEDULE_PLAYED, 0);
            }
        EXPECT_TRUE(found);
    }
}

// An All-Star file that cannot be written (a directory stands in its place): PLAY BALL tells
// so and the screen comes back; nothing is handed to the play program, and Main "Exit to
// System" (the bar opened with the mouse: Esc stays on the screen) ends the program.
TEST_F(SeasonScreens, AnAllStarTeamThatCannotBeWrittenIsToldAndTheScreenStays) {
    fs::create_directories(work() / "teams35" / "allstar1.t35");
    std::string err;
    ASSERT_EQ(run(joined({season_item(7),
                          {"expect-screen 4", "click 320 465", "polls 3",
                           "shot " + shot("allstar_failed.png").string(), "key ENTER", "polls 3",
                           "expect-screen 4", "drag 35 10 50 181", "polls 3"}}),
                  &err),
              8)
        << err;
    EXPECT_TRUE(fs::is_directory(work() / "teams35" / "allstar1.t35"));
    EXPECT_TRUE(fs::exists(shot("allstar_failed.png")));
}

TEST_F(SeasonScreens, AnAllStarMatchupNeedsTwoLeaguesWithTeams) {
    auto u = read_universe();
    ASSERT_TRUE(u);
    u->leagues_in_use = 1;
    write_universe(*u);
    std::string err;
    // Season "All-Star Matchup": the message, then the title screen.
    ASSERT_EQ(run(joined({season_item(7), {"key ENTER"}, EXIT_TO_SYSTEM}), &err), 8) << err;
    EXPECT_FALSE(fs::exists(work() / "teams35" / "allstar1.t35"));
    u->leagues_in_use = 2;
    u->leagues[1].division_teams[0] = u->leagues[1].division_teams[1] = u->leagues[1].division_teams[2] = 0;
    write_universe(*u);
    ASSERT_EQ(run(joined({season_item(7), {"key ENTER"}, EXIT_TO_SYSTEM}), &err), 8) << err;
    EXPECT_FALSE(fs::exists(work() / "teams35" / "allstar1.t35"));
}

} // namespace
} // namespace vellamore
