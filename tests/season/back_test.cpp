// The season day loop and the take-back: rain-outs and where a rained-out game goes, the daily
// injury step, game lengths, the watch-screen dispatcher, the All-Star day, and the take-back
// of games the play program returns (booked once, written before "game.35" goes; refused
// files kept with a log line).
#include "season/back.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "engine/initgame.h"
#include "engine/invariants.h"
#include "engine/backgame.h"
#include "generic/msgbox.h"
#include "generic/random.h"
#include "league_fixture.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "season/schedgen.h"
#include "season/schedule.h"
#include "season/seasonui.h"
#include "model/datapath.h"
#include "../save_walk.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;
using testing_support::LeagueFixture;

constexpr std::uint8_t DAY_GAME = 0;

ScheduleEntry game_on(int day, int visitor, int home, std::uint8_t flags = DAY_GAME) {
    ScheduleEntry e;
    clear_schedule_entry(e);
    e.day = static_cast<std::uint16_t>(day);
    e.visitor = static_cast<std::uint8_t>(visitor);
    e.home = static_cast<std::uint8_t>(home);
    e.flags = flags;
    return e;
}

// The entries of a day: (visitor, home, flags).
struct DayGame {
    int visitor, home, flags;
    bool operator==(const DayGame&) const = default;
};
std::ostream& operator<<(std::ostream& out, const DayGame& g) {
    return out << "{" << g.visitor << " at " << g.home << ", flags " << g.flags << "}";
}

std::vector<DayGame> games_on(const LeagueRecord& league, int day) {
    std::vector<DayGame> out;
    for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
        if (league.schedule[i].day == day)
            out.push_back(
                {league.schedule[i].visitor, league.schedule[i].home, league.schedule[i].flags});
    return out;
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int index_of(const LeagueRecord& league, int day, int visitor, int home) {
    for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i) {
        const ScheduleEntry& e = league.schedule[i];
        if (e.day == day && e.visitor == visitor && e.home == home) return i;
    }
    return -1;
}

// ---- rain-outs, injuries, lengths, the dispatcher: a universe in memory -----------------------

class DayLoopRules : public LeagueFixture {
  protected:
    void SetUp() override {
        LeagueFixture::SetUp();
        make_league(0, {8, 0, 0});
        universe->season_year = 1996;
        universe->season_last_day = 100;
        universe->current_day = 10;
        reset_season_ui();
    }
    void TearDown() override {
        reset_season_ui();
        LeagueFixture::TearDown();
    }
    void add(const ScheduleEntry& e, int l = 0) { ASSERT_TRUE(insert_game(league(l), e)); }
};

TEST_F(DayLoopRules, RainOutChanceByParkMonthAndDay) {
    struct Case {
        const char* name;
        bool closed;
        int day, last, draw;
        int moved;
        std::vector<std::uint32_t> asked;
    };
    const Case cases[] = {
        {"closed park, never", true, 10, 100, 0, 0, {}},
        {"April, below the chance", false, 10, 100, 79, 1, {1000}},
        {"April, at the chance", false, 10, 100, 80, 0, {1000}},
        {"June chance 20", false, 70, 100, 20, 0, {1000}},
        {"day + 5 at the last day: drawn, not moved", false, 95, 100, 0, 0, {1000}},
        {"day + 5 below the last day", false, 94, 100, 0, 1, {1000}},
        {"post-season", false, 101, 100, 0, 0, {1000}},
        {"November counts as October", false, 215, 300, 79, 1, {1000}},
        {"November, at October's chance", false, 215, 300, 80, 0, {1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear_schedule(league(0));
        universe->current_day = static_cast<std::uint16_t>(c.day);
        universe->season_last_day = static_cast<std::uint16_t>(c.last);
        league(0).closed_park[1] = c.closed ? 1 : 0;
        add(game_on(c.day, 0, 1));
        draws.asked.clear();
        draws.answers = {c.draw};
        EXPECT_EQ(check_rain_out(league(0), 0), c.moved);
        EXPECT_EQ(draws.asked, c.asked);
        EXPECT_EQ(games_on(league(0), c.day).empty(), c.moved == 1);
    }
}

TEST_F(DayLoopRules, AllStarGameIsNeverRainedOut) {
    add_all_star_game(10);
    ASSERT_TRUE(is_all_star_entry(league(0).schedule[0]));
    EXPECT_EQ(check_rain_out(league(0), 0), 0);
    EXPECT_TRUE(draws.asked.empty());
    EXPECT_EQ(games_on(league(0), 10).size(), 1u);
}

// The day's last game rained out becomes the second game of a doubleheader on the next day
// the two teams meet once, at that day's park, with the opposite night flag.
TEST_F(DayLoopRules, LastGameOfTheDayBecomesALaterDoubleheader) {
    add(game_on(10, 0, 1));
    add(game_on(10, 2, 3));
    add(game_on(11, 4, 5));
    add(game_on(12, 3, 2, DAY_GAME)); // the same two teams, 2 at home
    draws.answers = {0};

    EXPECT_EQ(check_rain_out(league(0), index_of(league(0), 10, 2, 3)), 1);
    EXPECT_EQ(games_on(league(0), 10), (std::vector<DayGame>{{0, 1, 0}}));
    EXPECT_EQ(games_on(league(0), 12), (std::vector<DayGame>{{3, 2, 0}, {3, 2, SCHEDULE_NIGHT}}));
}

TEST_F(DayLoopRules, WithoutALaterMeetingTheGameTakesTheFirstFreeDayAwayFromTheAllStarBreak) {
    add(game_on(10, 2, 3, SCHEDULE_NIGHT));
    add(game_on(11, 2, 4)); // team 2 busy on day 11
    add(game_on(16, 3, 5)); // team 3 busy on day 16
    add_all_star_game(13);  // days 12, 13 and 14 are the break
    draws.answers = {0};

    EXPECT_EQ(check_rain_out(league(0), index_of(league(0), 10, 2, 3)), 1);
    EXPECT_TRUE(games_on(league(0), 10).empty());
    EXPECT_EQ(index_of(league(0), 12, 2, 3), -1);
    EXPECT_EQ(games_on(league(0), 15), (std::vector<DayGame>{{2, 3, SCHEDULE_NIGHT}}));
}

TEST_F(DayLoopRules, NoDayLeftPlaysTheGameAsScheduled) {
    universe->season_last_day = 17;
    for (int d = 11; d < 17; ++d)
        add(game_on(d, 2, 4 + d % 2)); // team 2 busy every day
    add(game_on(10, 2, 3));
    draws.answers = {0};
    EXPECT_EQ(check_rain_out(league(0), index_of(league(0), 10, 2, 3)), 0);
    EXPECT_EQ(games_on(league(0), 10), (std::vector<DayGame>{{2, 3, 0}}));
}

// The doubleheader keeps the rained-out game's own user mark, whatever the other game has.
TEST_F(DayLoopRules, DoubleheaderKeepsTheMovedGamesUserMark) {
    struct Case {
        std::uint8_t moved_flags, later_flags;
        std::vector<DayGame> expected;
    };
    const Case cases[] = {
        {SCHEDULE_USER_MANAGED,
         DAY_GAME,
         {{3, 2, 0}, {3, 2, SCHEDULE_NIGHT | SCHEDULE_USER_MANAGED}}},
        {DAY_GAME, SCHEDULE_USER_MANAGED, {{3, 2, SCHEDULE_USER_MANAGED}, {3, 2, SCHEDULE_NIGHT}}},
    };
    for (const Case& c : cases) {
        clear_schedule(league(0));
        add(game_on(10, 2, 3, c.moved_flags));
        add(game_on(12, 3, 2, c.later_flags));
        draws.answers = {0};
        EXPECT_EQ(check_rain_out(league(0), 0), 1);
        EXPECT_EQ(games_on(league(0), 12), c.expected);
    }
}

// A game whose team the cache lacks is not played by whichever team an earlier game left in
// home_team or visiting_team: it is passed over with a log line.
TEST_F(DayLoopRules, GameOfATeamMissingFromTheCacheIsPassedOver) {
    league(0).closed_park[0] = 1;
    add(game_on(10, 9, 0));
    home_team = visiting_team = team_cache[1].get(); // left over from an earlier game
    std::uint8_t l = 0, selection = 0, screen = SCREEN_WATCH_STANDINGS;
    EXPECT_EQ(play_schedule_day(league(0), &l, &selection, &screen), RESULT_STAY);
    EXPECT_TRUE(league(0).schedule[0].flags & SCHEDULE_PLAYED);
    EXPECT_EQ(team_cache[0]->home_wins + team_cache[0]->home_losses, 0);
    EXPECT_EQ(team_cache[1]->home_wins + team_cache[1]->away_losses, 0);
    EXPECT_NE(read_file("debug.txt").find("cant play the game of day 10"), std::string::npos);
    EXPECT_EQ(league_day_played(league(0)), 1);
}

TEST_F(DayLoopRules, InjuriesCountDownInBlocksZeroToTwoAndFour) {
    TeamRecord& team = *team_cache[0];
    const std::uint8_t before[] = {1, 5, 128, 129, 130};
    const std::uint8_t after[] = {0, 4, 127, 0, 129};
    for (int p = 0; p < 5; ++p) {
        for (int block = 0; block < PLAYER_BLOCKS; ++block) {
            set_field_text(team.players[block][p].last_name, "HURT");
            team.players[block][p].injury = before[p];
        }
    }
    team.players[PLAYER_BLOCK_HISTORICAL][6].injury = 7; // an empty slot stays as it is
    team.players[PLAYER_BLOCK_PLAYING][6].injury = 7;

    count_down_injuries();
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        for (int block : {0, 1, 2, 4})
            EXPECT_EQ(team.players[block][p].injury, after[p]);
        EXPECT_EQ(team.players[PLAYER_BLOCK_RATINGS][p].injury, before[p]);
    }
    EXPECT_EQ(team.players[PLAYER_BLOCK_PLAYING][6].injury, 7);
}

TEST_F(DayLoopRules, GameLengthFromRunsAndInnings) {
    struct Case {
        int runs, innings, draw, length;
    };
    const Case cases[] = {{10, 9, 0, 238}, {10, 9, 6, 250}, {10, 9, 13, 250}, {4, 12, 7, 302}};
    for (const Case& c : cases) {
        game_record->runs[0] = static_cast<std::uint8_t>(c.runs / 2);
        game_record->runs[1] = static_cast<std::uint8_t>(c.runs - c.runs / 2);
        game_record->inning = static_cast<std::uint8_t>(c.innings);
        draws.asked.clear();
        draws.answers = {c.draw};
        EXPECT_EQ(game_length(), c.length);
        EXPECT_EQ(draws.asked, (std::vector<std::uint32_t>{1000}));
    }
}

struct Refresh {
    int screen, league, selection, flags;
    bool operator==(const Refresh&) const = default;
};
std::vector<Refresh> refreshes;
int record_refresh(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen, int flags) {
    refreshes.push_back({*screen, *league, *selection, flags});
    return RESULT_STAY;
}

TEST_F(DayLoopRules, WatchDispatcherTurnsToTheBracketAndAsksForFullRedraws) {
    make_league(1, {8, 0, 0});
    season_ui.refresh_watch = record_refresh;
    refreshes.clear();
    std::uint8_t l = 1, selection = 1, screen = SCREEN_WATCH_SCORES;
    refresh_watch_screen(&l, &selection, &screen, 1);
    refresh_watch_screen(&l, &selection, &screen, 1); // nothing changed: no full redraw
    league(0).postseason_teams[0] = code(0, 0);
    league(0).postseason_teams[3] = code(0, 3);
    refresh_watch_screen(&l, &selection, &screen, 0);
    league(0).postseason_teams[0] = league(0).postseason_teams[3] = NO_TEAM;
    league(1).postseason_teams[4] = code(1, 0);
    league(1).postseason_teams[5] = code(1, 1);
    refresh_watch_screen(&l, &selection, &screen, 0);
    league(0).postseason_teams[6] = code(0, 2);
    league(1).postseason_teams[6] = code(1, 0);
    refresh_watch_screen(&l, &selection, &screen, 0);

    const int full = 2;
    ASSERT_EQ(refreshes.size(), 5u);
    EXPECT_EQ(refreshes[0].flags & full, full);
    EXPECT_EQ(refreshes[1], (Refresh{SCREEN_WATCH_SCORES, 1, 1, 1}));
    EXPECT_EQ(refreshes[2], (Refresh{SCREEN_WATCH_POSTSEASON_4, 1, 1, full}));
    // The shown league's second round is set: the selection goes back to 0.
    EXPECT_EQ(refreshes[3], (Refresh{SCREEN_WATCH_POSTSEASON_2, 1, 0, full}));
    // Both league champions: the first league.
    EXPECT_EQ(refreshes[4], (Refresh{SCREEN_WATCH_POSTSEASON_2, 0, 0, full}));
}

// ---- the loop and the take-back on the data kit's universe -------------------------------------

template <typename Record> std::unique_ptr<Record> read_record(const fs::path& path) {
    auto record = std::make_unique<Record>();
    const std::string bytes = read_file(path);
    if (bytes.size() != sizeof(Record)) return nullptr;
    std::memcpy(record.get(), bytes.data(), sizeof(Record));
    return record;
}

template <typename Record> void write_record(const fs::path& path, const Record& record) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&record), sizeof(Record));
}

int wins_and_losses(const TeamRecord& t) {
    return t.home_wins + t.away_wins + t.home_losses + t.away_losses;
}

class DayLoopOnKit : public ::testing::Test {
  protected:
    static constexpr int DAY = 10;

    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-dayloop");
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
        saved_cwd_ = fs::current_path();
        fs::current_path(work());
        set_data_path((root_ / "data").string());
        load_system_record();
        load_universe();
        load_all_teams();
        reset_season_ui();
        set_random_seed(21);
        UniverseRecord& u = *current_universe;
        u.season_last_day = 50;
        u.current_day = DAY;
        u.play_until_day = DAY + 1;
        u.all_star_game = 0;
        for (LeagueRecord& l : u.leagues) {
            clear_schedule(l);
            for (auto& closed : l.closed_park)
                closed = 1; // no rain in these tests
        }
    }
    void TearDown() override {
        reset_season_ui();
        free_game_record();
        free_all_teams();
        home_team = visiting_team = nullptr;
        set_current_universe(nullptr);
        set_data_path("");
        fs::current_path(saved_cwd_);
        fs::remove_all(work());
    }

    static fs::path work() { return root_ / "work"; }
    static fs::path game_file() { return work() / "game.35"; }
    static fs::path universe_dir() {
        return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY);
    }
    static fs::path majors_file() {
        return universe_dir() / (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35");
    }
    static LeagueRecord& first() { return current_universe->leagues[0]; }
    static TeamRecord& team(int index) { return *team_cache[index]; }
    static std::string debug_text() { return read_file(work() / "debug.txt"); }

    // Day 10 in the first league: 1 at 0, 3 at 2 (flags as given), 11 at 10.
    void schedule_day(std::uint8_t middle_flags) {
        ASSERT_TRUE(insert_game(first(), game_on(DAY, 1, 0)));
        ASSERT_TRUE(insert_game(first(), game_on(DAY, 3, 2, middle_flags)));
        ASSERT_TRUE(insert_game(first(), game_on(DAY, 11, 10)));
    }
    ScheduleEntry& entry(int visitor, int home) {
        return first().schedule[index_of(first(), DAY, visitor, home)];
    }
    // "game.35" for the game 3 at 2, set up as the launcher sets it up, played to its end when
    // `finished`.
    void hand_off_middle_game(bool finished) {
        ASSERT_TRUE(hand_off_league_game(entry(3, 2), GAME_KIND_REGULAR));
        if (finished) {
            std::string problem;
            ASSERT_TRUE(finish_handed_game(&problem)) << problem;
        }
    }

    static fs::path root_;
    static bool made_;
    static std::string messages_;
    fs::path saved_cwd_;
};

fs::path DayLoopOnKit::root_;
bool DayLoopOnKit::made_ = false;
std::string DayLoopOnKit::messages_;

std::vector<GameRecord> booked_games;
void keep_booked(const GameRecord& game, const ScheduleEntry&) {
    booked_games.push_back(game);
}

// The whole way of a game the user plays himself: the loop plays the games before it, hands it
// off and stops; the take-back books it and writes it out before "game.35" goes; the next loop
// plays the rest of the day and moves on.
TEST_F(DayLoopOnKit, UserManagedGameIsHandedOffPlayedAndTakenBack) {
    schedule_day(SCHEDULE_USER_MANAGED);
    headless_finish_user_games = true;
    booked_games.clear();
    season_ui.game_booked = keep_booked;

    EXPECT_EQ(play_season_days(), RESULT_CANCEL);
    EXPECT_TRUE(entry(1, 0).flags & SCHEDULE_PLAYED);
    EXPECT_FALSE(entry(3, 2).flags & SCHEDULE_PLAYED);
    EXPECT_FALSE(entry(11, 10).flags & SCHEDULE_PLAYED);
    EXPECT_EQ(current_universe->current_day, DAY);
    EXPECT_EQ(system_record->run_state, RUN_STATE_PLAY_GAME);
    auto returned = read_record<GameRecord>(game_file());
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->game_over, 1);
    ASSERT_EQ(booked_games.size(), 1u);

    const int games_before = wins_and_losses(team(2)) + wins_and_losses(team(3));
    finish_returned_game();
    EXPECT_FALSE(fs::exists(game_file()));
    const ScheduleEntry& taken = entry(3, 2);
    EXPECT_EQ(taken.flags & (SCHEDULE_PLAYED | SCHEDULE_USER_MANAGED), SCHEDULE_PLAYED);
    EXPECT_EQ(taken.runs[0], returned->runs[0]);
    EXPECT_EQ(taken.runs[1], returned->runs[1]);
    EXPECT_EQ(taken.hits[1], returned->hits[1]);
    EXPECT_EQ(wins_and_losses(team(2)) + wins_and_losses(team(3)), games_before + 2);
    ASSERT_EQ(booked_games.size(), 2u);
    EXPECT_TRUE(check_game_invariants(booked_games[1]).empty());

    // Written before "game.35" was removed: the majors file and the team files.
    auto universe_on_disk = read_record<UniverseRecord>(majors_file());
    ASSERT_TRUE(universe_on_disk);
    EXPECT_TRUE(universe_on_disk->leagues[0].schedule[index_of(first(), DAY, 3, 2)].flags &
                SCHEDULE_PLAYED);
    auto home_on_disk = read_record<TeamRecord>(
        universe_dir() / (std::string(field_text(team(2).file_stem)) + ".t35"));
    ASSERT_TRUE(home_on_disk);
    EXPECT_EQ(wins_and_losses(*home_on_disk), wins_and_losses(team(2)));

    // Taken back once only: the next loop plays the rest of the day and moves on.
    EXPECT_EQ(play_season_days(), HEADLESS_STOP);
    EXPECT_TRUE(entry(11, 10).flags & SCHEDULE_PLAYED);
    EXPECT_EQ(current_universe->current_day, DAY + 1);
    EXPECT_EQ(booked_games.size(), 3u);
}

// The files the take-back's save writes or removes.
bool take_back_file(const std::string& relative) {
    const fs::path path(relative);
    const std::string extension = path.extension().string();
    return relative == "game.35" || relative == "system.35" || extension == ".t35" ||
           extension == ".m35" || path.filename() == "game.0";
}

// The take-back's save fails at each of its steps in turn, as one failed step or as a disk
// that is full from there on. The program then ends with "SYSTEM ERROR" naming a file, or
// goes on when nothing it needed failed; every file is its old or its new self; and after the
// next start's recovery the files are all as before the take-back ("game.35" in place, which
// the next start books as the whole run did) or all as after a whole one ("game.35" gone).
TEST_F(DayLoopOnKit, TakeBackSavesAllOrNothingWhateverStepFails) {
    using namespace vellamore::testing;
    schedule_day(SCHEDULE_USER_MANAGED);
    hand_off_middle_game(true);
    std::ofstream(universe_dir() / "game.0") << "the play program's copy";
    teams_modified = 1;
    save_all_teams();
    save_universe_record(*current_universe);
    const WalkTree tree(work());
    const fs::path& root = tree.root();
    const FileSnapshot before = snapshot_files(root, take_back_file);
    const fs::path err = root / "err.txt";

    const ChildSave whole = run_save_in_child([] { finish_returned_game(); }, StepFault::None, 0, err);
    ASSERT_TRUE(whole.exited && whole.exit_code == 0) << whole.err;
    const FileSnapshot after = snapshot_files(root, take_back_file);
    ASSERT_EQ(after.count("game.35"), 0u);
    ASSERT_EQ(after.count("teams35/" + std::string(KIT_UNIVERSE_DIRECTORY) + "/game.0"), 0u);
    ASSERT_NE(after, before);
    ASSERT_GT(whole.steps, 10u);

    // A full disk fails every write and sync from its step on. The steps of a staged file come
    // in fours (create, write, sync, rename): starting at every third step meets each kind.
    for (StepFault fault : {StepFault::Fail, StepFault::DiskFull}) {
        const std::uint64_t stride = fault == StepFault::Fail ? 1 : 3;
        for (std::uint64_t n = 1; n <= whole.steps; n += stride) {
            SCOPED_TRACE((fault == StepFault::Fail ? "step " : "disk full from step ") +
                         std::to_string(n));
            restore_files(root, before, take_back_file);
            const ChildSave run = run_save_in_child([] { finish_returned_game(); }, fault, n, err);
            const FileSnapshot now = snapshot_files(root, take_back_file);
            EXPECT_EQ(file_neither_old_nor_new(now, before, after), "");
            if (run.exit_code != 0) {
                EXPECT_EQ(run.exit_code, 8);
                EXPECT_NE(run.err.find("SYSTEM ERROR"), std::string::npos) << run.err;
            }
            recover_unfinished_saves();
            const FileSnapshot recovered = snapshot_files(root, take_back_file);
            EXPECT_TRUE(recovered == before || recovered == after)
                << file_neither_old_nor_new(recovered, before, before);
            if (run.exit_code == 0) {
                EXPECT_TRUE(recovered == after);
            }
            // Nothing booked: the next start books the game once, as the whole run did.
            if (recovered == before && n % 16 == 1) {
                run_save_in_child([] { finish_returned_game(); }, StepFault::None, 0, err);
                EXPECT_TRUE(snapshot_files(root, take_back_file) == after);
            }
        }
    }
}

TEST_F(DayLoopOnKit, WithoutTheFlagAUserManagedGameStopsTheLoopUnplayed) {
    schedule_day(SCHEDULE_USER_MANAGED);
    EXPECT_EQ(play_season_days(), HEADLESS_STOP);
    EXPECT_FALSE(entry(3, 2).flags & SCHEDULE_PLAYED);
    EXPECT_FALSE(fs::exists(game_file()));
    EXPECT_NE(debug_text().find("left unplayed"), std::string::npos);
}

TEST_F(DayLoopOnKit, UnfinishedGameIsDroppedWithoutBooking) {
    schedule_day(SCHEDULE_USER_MANAGED);
    hand_off_middle_game(false);
    const int games_before = wins_and_losses(team(2));
    finish_returned_game();
    EXPECT_FALSE(fs::exists(game_file()));
    EXPECT_EQ(entry(3, 2).flags, SCHEDULE_USER_MANAGED);
    EXPECT_EQ(wins_and_losses(team(2)), games_before);
}

// A file that is no whole, sound game of today's schedule books nothing and is kept.
TEST_F(DayLoopOnKit, RefusedGameFilesAreKeptWithALogLine) {
    struct Case {
        const char* name;
        void (*spoil)(const fs::path& file);
        const char* logged;
    };
    const Case cases[] = {
        {"short file", [](const fs::path& file) { fs::resize_file(file, GAME_RECORD_SIZE - 1); },
         "not a whole game record"},
        {"pitcher slot 40",
         [](const fs::path& file) {
             auto game = read_record<GameRecord>(file);
             game->current_pitcher[1] = 40;
             write_record(file, *game);
         },
         "current pitcher is slot 40"},
        {"a team that is not in the universe",
         [](const fs::path& file) {
             auto game = read_record<GameRecord>(file);
             game->home_code = 29;
             write_record(file, *game);
         },
         "teams are not in the universe"},
        {"counters that do not balance",
         [](const fs::path& file) {
             auto game = read_record<GameRecord>(file);
             game->hits[0] = 250;
             write_record(file, *game);
         },
         "not taken back: "},
        // Kept from day 10 while the universe went on to day 11, where the teams meet again.
        {"a game of an earlier day",
         [](const fs::path&) {
             first().schedule[index_of(first(), DAY, 3, 2)].flags = SCHEDULE_PLAYED;
             ASSERT_TRUE(insert_game(first(), game_on(DAY + 1, 3, 2, SCHEDULE_USER_MANAGED)));
             current_universe->current_day = DAY + 1;
         },
         "no unplayed game of its teams on day 10"},
    };
    schedule_day(SCHEDULE_USER_MANAGED);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        current_universe->current_day = DAY;
        fs::remove(work() / "debug.txt");
        hand_off_middle_game(true);
        c.spoil(game_file());
        const std::string bytes = read_file(game_file());
        const int games_before = wins_and_losses(team(2));

        EXPECT_EQ(finish_returned_game(), ReturnedGame::Kept);
        EXPECT_FALSE(kept_returned_game_reason().empty());
        EXPECT_TRUE(read_file(game_file()) == bytes);
        // The game of the teams on the current day is still to be played.
        const ScheduleEntry& today =
            first().schedule[index_of(first(), current_universe->current_day, 3, 2)];
        EXPECT_FALSE(today.flags & SCHEDULE_PLAYED);
        EXPECT_EQ(today.runs[0] + today.runs[1], 0);
        EXPECT_EQ(wins_and_losses(team(2)), games_before);
        EXPECT_NE(debug_text().find(c.logged), std::string::npos) << debug_text();
        fs::remove(game_file());
        entry(3, 2).flags = SCHEDULE_USER_MANAGED;
    }
}

// The All-Star game stops the day wherever it stands in it, and is neither rained out nor
// simulated; once it comes back finished both leagues' entries hold its result.
TEST_F(DayLoopOnKit, AllStarDayStopsTheLoopUntilTheGameComesBack) {
    first().closed_park[29] = 0; // the park byte the All-Star codes would point at
    ASSERT_TRUE(insert_game(first(), game_on(DAY, 1, 0)));
    add_all_star_game(DAY); // a night game, behind the day game
    ASSERT_TRUE(insert_game(first(), game_on(DAY, 3, 2, SCHEDULE_NIGHT)));
    const auto all_star = [](const LeagueRecord& l) -> const ScheduleEntry& {
        for (int i = 0; i < SCHEDULE_SIZE; ++i)
            if (is_all_star_entry(l.schedule[i])) return l.schedule[i];
        return l.schedule[SCHEDULE_SIZE - 1];
    };
    ASSERT_TRUE(is_all_star_entry(all_star(first())));

    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(play_season_days(), MENU_ALL_STAR_MATCHUP);
        EXPECT_TRUE(entry(1, 0).flags & SCHEDULE_PLAYED);
        EXPECT_EQ(all_star(first()).day, DAY);
        EXPECT_FALSE(all_star(first()).flags & SCHEDULE_PLAYED);
        EXPECT_FALSE(entry(3, 2).flags & SCHEDULE_PLAYED);
        EXPECT_EQ(current_universe->current_day, DAY);
    }

    auto game = std::make_unique<GameRecord>();
    game->game_over = 1;
    game->kind = GAME_KIND_ALL_STAR;
    game->day = DAY;
    game->home_code = ALL_STAR_SECOND;
    game->visiting_code = ALL_STAR_FIRST;
    game->runs[0] = 3;
    game->runs[1] = 4;
    game->hits[1] = 9;
    write_record(game_file(), *game);
    finish_returned_game();
    EXPECT_FALSE(fs::exists(game_file()));
    for (const LeagueRecord& l : current_universe->leagues) {
        const ScheduleEntry& e = all_star(l);
        EXPECT_EQ(e.flags & (SCHEDULE_PLAYED | SCHEDULE_USER_MANAGED), SCHEDULE_PLAYED);
        EXPECT_EQ(e.runs[1], 4);
        EXPECT_EQ(e.hits[1], 9);
    }
    EXPECT_EQ(play_season_days(), HEADLESS_STOP);
    EXPECT_TRUE(entry(3, 2).flags & SCHEDULE_PLAYED);
    EXPECT_EQ(current_universe->current_day, DAY + 1);
}

// A day without games advances at once; at the play-until day the loop only polls.
// A team whose file did not load whole is a zeroed stand-in without players: the loop plays
// the games before its game, then stops at it with a message naming the team, and the
// stand-in is never saved over the file.
TEST_F(DayLoopOnKit, TeamWithoutPlayersStopsTheLoopAtItsGame) {
    const fs::path file = universe_dir() / (std::string(field_text(first().team_stems[2])) + ".t35");
    fs::resize_file(file, sizeof(TeamRecord) - 3);
    const std::string short_bytes = read_file(file);
    load_all_teams();
    ASSERT_EQ(team_cache_unread[2], 1);
    schedule_day(0);
    last_message = ShownMessage{};

    play_season_days();
    EXPECT_TRUE(entry(1, 0).flags & SCHEDULE_PLAYED);
    EXPECT_FALSE(entry(3, 2).flags & SCHEDULE_PLAYED);
    EXPECT_FALSE(entry(11, 10).flags & SCHEDULE_PLAYED);
    EXPECT_EQ(current_universe->current_day, DAY);
    const std::string name(field_text(first().team_names[2]));
    EXPECT_EQ(last_message.lines[0], "THIS GAME CANNOT BE PLAYED:");
    EXPECT_EQ(last_message.lines[1], name + " HAS NO PLAYERS.");
    EXPECT_NE(debug_text().find(name + " has no players"), std::string::npos);

    teams_modified = 1;
    save_all_teams();
    EXPECT_EQ(read_file(file), short_bytes);
}

void write_bytes(const fs::path& path, const void* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Whether every lineup of the team puts nine different players on the field: the eight
// fielding positions once each, and the designated hitter or the pitcher's place (which the
// day's starter takes).
bool fields_nine(const TeamRecord& team) {
    for (int dh = 0; dh < 2; ++dh)
        for (int hand = 0; hand < 2; ++hand) {
            std::set<int> slots, positions;
            for (int place = 0; place < BATTING_PLACES; ++place) {
                const int slot = team.batting_orders[dh][hand][place];
                const int position = team.batting_positions[dh][hand][place];
                positions.insert(position);
                if (position == 0 && slot == TEAM_NO_PLAYER) continue;
                if (slot >= TEAM_PLAYER_SLOTS || !player_present(team.players[0][slot])) return false;
                slots.insert(slot);
            }
            const std::set<int> expected = {1, 2, 3, 4, 5, 6, 7, 8, dh == 1 ? 9 : 0};
            if (slots.size() != (dh == 1 ? 9u : 8u) || positions != expected) return false;
        }
    return true;
}

// A value repaired at load leaves a hole in a lineup (a position out of range set to none) or
// a rotation pitcher in the field: the computer manager rebuilds that team's plan, says so in
// the log, and the team fields nine again.
TEST_F(DayLoopOnKit, TeamRepairedAtLoadIsRemanagedAndFieldsNine) {
    struct Case {
        const char* name;
        void (*damage)(TeamRecord& team);
    };
    const Case cases[] = {
        {"position out of range", [](TeamRecord& t) { t.batting_positions[0][1][4] = 12; }},
        {"rotation pitcher in the field",
         [](TeamRecord& t) {
             t.batting_orders[1][1][2] = t.rotation[0];
             t.batting_positions[1][1][2] = 3;
         }},
    };
    const std::string stem(field_text(first().team_stems[4]));
    const fs::path file = universe_dir() / (stem + ".t35");
    const std::string pristine = read_file(file);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(fields_nine(team(4)));
        TeamRecord damaged = team(4);
        c.damage(damaged);
        ASSERT_FALSE(fields_nine(damaged));
        write_bytes(file, &damaged, sizeof damaged);
        load_all_teams();
        EXPECT_EQ(team_cache_repaired[4], 1);
        EXPECT_EQ(remanage_repaired_teams(), 1);
        EXPECT_TRUE(fields_nine(team(4)));
        EXPECT_FALSE(rotation_pitcher_fields(team(4)));
        EXPECT_EQ(team_cache_repaired[4], 0);
        EXPECT_NE(debug_text().find("team " + stem + " was repaired at load"), std::string::npos);
        write_bytes(file, pristine.data(), pristine.size());
        load_all_teams();
    }
}

TEST_F(DayLoopOnKit, EmptyDaysAdvanceToThePlayUntilDay) {
    current_universe->play_until_day = DAY + 3;
    TeamRecord& t = team(0);
    set_field_text(t.players[PLAYER_BLOCK_HISTORICAL][0].last_name, "HURT");
    t.players[PLAYER_BLOCK_PLAYING][0].injury = 5;
    EXPECT_EQ(play_season_days(), HEADLESS_STOP);
    EXPECT_EQ(current_universe->current_day, DAY + 3);
    EXPECT_EQ(t.players[PLAYER_BLOCK_PLAYING][0].injury, 2);
    EXPECT_EQ(play_season_days(), HEADLESS_STOP);
    EXPECT_EQ(current_universe->current_day, DAY + 3);
}

} // namespace
} // namespace vellamore
