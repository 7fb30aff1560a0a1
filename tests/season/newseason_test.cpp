// Starting a new season: every schedule mode erases the old season (day counters, standings,
// team records, injuries, post-season state and files) and fills the schedule; stored
// schedules are read whole entries only, at most a full schedule, and refused when a team
// code is not in use; the player blocks move on by the general manager's rules.
#include "season/startnew.h"

#include <gtest/gtest.h>

#include <fstream>

#include "league_fixture.h"
#include "model/boxarch.h"
#include "season/startscr.h"

namespace vellamore {
namespace {

using testing_support::Game;
using testing_support::games_of;
namespace fs = std::filesystem;

// The entry is cleared first so that the fields not passed in, such as the runs, hold the cleared
// state and not leftover stack bytes. These entries go to disk byte for byte, so a stray value
// would end up in the schedule file.
ScheduleEntry entry(int day, std::uint8_t visitor, std::uint8_t home, std::uint8_t flags = 0) {
    ScheduleEntry e;
    clear_schedule_entry(e);
    e.day = static_cast<std::uint16_t>(day);
    e.visitor = visitor;
    e.home = home;
    e.flags = flags;
    return e;
}

// Writes the entries as they lie in memory, which is the layout the schedule reader expects, and
// replaces a file left by an earlier step. The path is relative and lands in the scratch tree,
// because the fixture has already changed the working directory. extra_bytes adds a tail shorter
// than an entry, to imitate a file that stops partway through one.
void write_entries(const std::string& path, const std::vector<ScheduleEntry>& entries,
                   std::size_t extra_bytes = 0) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(entries.data()),
              static_cast<std::streamsize>(entries.size() * sizeof(ScheduleEntry)));
    const std::string tail(extra_bytes, '\x01');
    out.write(tail.data(), static_cast<std::streamsize>(tail.size()));
}

class NewSeasonTest : public testing_support::LeagueFixture {
  protected:
    // The base set-up has to come first: it makes the scratch directory and the current universe.
    // After that no team is the user's, no post-season pick is made, and the round lengths are 5,
    // 7 and 7, on which the expected round days further down depend.
    void SetUp() override {
        LeagueFixture::SetUp();
        system.current_team_code = NO_TEAM;
        system_record = &system;
        new_season_length = {5, 7, 7};
        postseason_picks.fill(NO_TEAM);
    }
    // These globals point into the fixture or, for current_team, at a local of a test body that
    // has already ended. They are cleared here so that nothing later in the process follows a dead
    // pointer.
    void TearDown() override {
        system_record = nullptr;
        current_team = nullptr;
        current_team_loaded = 0;
        LeagueFixture::TearDown();
    }

    // The stored schedules' structure 0: divisions of 7, 7 and 6, 6.
    void make_stored_structure() {
        // Divisions start ten indexes apart, so the first league holds codes 0 to 6 and 10 to 16.
        // The second holds 0x20 to 0x25 and 0x2A to 0x2F, its league bit being 0x20. Codes in the
        // schedule files below have to fall in these ranges to be accepted.
        make_league(0, {7, 7, 0});
        make_league(1, {6, 6, 0});
    }

    // Everything a season leaves behind.
    void play_a_season() {
        // The values set here differ from those a new season should show, so a field the reset
        // forgets fails in expect_a_clean_season. The two methods have to be kept in step: a field
        // added to one needs its counterpart in the other.
        universe->current_day = 150;
        universe->play_until_day = 170;
        for (int l = 0; l < 2; ++l) {
            LeagueRecord& lg = league(l);
            lg.schedule[0] = entry(4, code(l, 0), code(l, 1), SCHEDULE_PLAYED);
            lg.postseason_teams[4] = code(l, 1);
            lg.postseason_wins[4] = 2;
            // Runs over the whole league table, including indexes that hold no team, because the
            // reset is expected to clear those slots as well.
            for (int i = 0; i < LEAGUE_TEAMS; ++i) {
                set_record(l, i, 40, 30);
                lg.streaks[i] = 3;
                lg.games_behind[i] = 25;
                lg.standings_order[i] = static_cast<std::uint8_t>(i);
                lg.recent_results[i] = 0x155;
            }
            // Zeroed norms prove that the new season stores them again: the check later wants
            // 10000 in the last of these eight.
            for (int k = 0; k < 8; ++k)
                lg.norms[0][0][k] = 0;
        }
        for (auto& team : team_cache) {
            if (!team) continue;
            team->home_wins = 20;
            team->away_losses = 15;
            team->streak = -2;
            team->recent_results = 0x3ff;
            team->games_behind = 40;
            team->rotation_pointer = 3;
            for (int block = 0; block < PLAYER_BLOCKS; ++block)
                team->players[block][0].injury = 12;
            // Slot 1 gets at-bats but no injury, so the later check can tell that the statistics
            // are wiped while the player's name stays.
            team->players[PLAYER_BLOCK_SIMULATED][1].at_bats[0] = 321;
        }
        for (const char* name : {"playoffs.3", "series.35", "playoffs.61", "game.2", "special.b35"})
            std::ofstream(dir_file(name)) << "x";
    }

    static fs::path dir_file(const std::string& name) {
        return fs::path("teams35") / DIRECTORY / name;
    }

    void expect_a_clean_season() {
        for (int l = 0; l < 2; ++l) {
            SCOPED_TRACE(l);
            const LeagueRecord& lg = league(l);
            for (int i = 0; i < LEAGUE_TEAMS; ++i) {
                // The counters cannot be negative, so a sum of 0 means that wins and losses are
                // both 0.
                EXPECT_EQ(team_wins(lg, i) + team_losses(lg, i), 0);
                EXPECT_EQ(lg.streaks[i], 0);
                EXPECT_EQ(lg.games_behind[i], 0);
                EXPECT_EQ(lg.standings_order[i], NO_TEAM);
                // The league's copy of the recent results starts from 0x4000 while the team
                // record's copy, checked below, starts from 0. The two are not interchangeable.
                EXPECT_EQ(lg.recent_results[i], 0x4000);
            }
            EXPECT_EQ(lg.norms[0][0][7], 10000) << "norms stored again";
        }
        for (auto& team : team_cache) {
            if (!team) continue;
            SCOPED_TRACE(field_text(team->file_stem));
            EXPECT_EQ(team->home_wins + team->away_wins + team->home_losses + team->away_losses, 0);
            EXPECT_EQ(team->streak, 0);
            EXPECT_EQ(team->recent_results, 0);
            EXPECT_EQ(team->games_behind, 0);
            EXPECT_EQ(team->rotation_pointer, 0);
            for (int block = 0; block < PLAYER_BLOCKS; ++block)
                EXPECT_EQ(team->players[block][0].injury, 0);
            EXPECT_EQ(team->players[PLAYER_BLOCK_SIMULATED][1].at_bats[0], 0);
            EXPECT_EQ(field_text(team->players[PLAYER_BLOCK_SIMULATED][1].last_name), "PLAYER1");
        }
        for (const char* name : {"playoffs.3", "series.35", "playoffs.61", "game.2", "special.b35"})
            EXPECT_FALSE(fs::exists(dir_file(name))) << name;
        // The reset changes cached team records, so it has to leave them marked as modified. The
        // fixture's tear-down puts the flag back to 0 for the next test.
        EXPECT_EQ(teams_modified, 1);
        EXPECT_EQ(universe->play_until_day, 0);
    }

    // Codes of every used entry are teams of the entry's league.
    void expect_codes_of_their_leagues() {
        for (int l = 0; l < 2; ++l)
            for (const Game& g : games_of(league(l))) {
                // An All-Star game carries the special codes 253 and 254, which belong to no
                // league's team table, so it is left out. Looking at the home side is enough to
                // recognise it.
                if (g.home == ALL_STAR_FIRST || g.home == ALL_STAR_SECOND) continue;
                EXPECT_EQ(team_code_league(static_cast<std::uint8_t>(g.home)), l) << g;
                EXPECT_EQ(team_code_league(static_cast<std::uint8_t>(g.visitor)), l) << g;
            }
    }

    SystemRecord system{};
};

TEST_F(NewSeasonTest, EveryModeErasesTheSeasonAndFillsTheSchedule) {
    struct Case {
        int mode;
        int games;
        int current_day;
    };
    // The last column is the day the new season stands on afterwards, which depends on the mode.
    // Mode 4 plays no regular season, so its games count is 0 and the checks on season length are
    // skipped for it.
    const Case cases[] = {{0, 162, 0}, {1, 8, 2}, {2, 1, 0}, {3, 6, 2}, {4, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        // Teams of the previous case would otherwise stay in the cache. The universe is then
        // overwritten in place, so the current-universe pointer stays valid, but the directory
        // name is lost and is set again, and make_league counts the leagues from 0.
        free_all_teams();
        *universe = UniverseRecord{};
        set_field_text(universe->directory, DIRECTORY);
        make_stored_structure();
        write_entries("extras35/0A.SCH",
                      {entry(3, 0, 1, SCHEDULE_NIGHT), entry(3, 2, 3), entry(9, 10, 4)});
        write_entries("extras35/0N.SCH",
                      {entry(5, 0x20, 0x21), entry(12, 0x2A, 0x2B, SCHEDULE_NIGHT)});
        play_a_season();
        universe->schedule_mode = static_cast<std::uint8_t>(c.mode);
        new_season_games = static_cast<std::uint8_t>(c.games);
        if (c.mode == 4) {
            // Four teams fill the first slots of the first league's bracket, while the second
            // league's champion is picked outright. Its code 0x2B is the league bit with index 11,
            // the second team of the second division.
            const std::uint8_t first[4] = {0, 1, 10, 11};
            std::copy(first, first + 4, postseason_picks.begin() + PICKS_FIRST_LEAGUE);
            postseason_picks[PICKS_SECOND_LEAGUE + POSTSEASON_CHAMPION] = 0x2B;
        }

        start_season(c.mode);

        expect_a_clean_season();
        EXPECT_EQ(universe->current_day, c.current_day);
        EXPECT_FALSE(games_of(league(0)).empty());
        expect_codes_of_their_leagues();
        if (c.mode != 4) {
            EXPECT_EQ(universe->games_per_team, c.games);
            EXPECT_EQ(universe->season_last_day, last_scheduled_day());
            const int last = universe->season_last_day;
            EXPECT_EQ(universe->round_first_day[0], last + 2);
            // The gap to the next round is 2 + 4 * length / 3 in whole numbers. A first round of 5
            // games gives 2 + 6 = 8, so the second starts at last + 10; its 7 games give 2 + 9 =
            // 11, so the third starts at last + 21.
            EXPECT_EQ(universe->round_first_day[1], last + 10);
            EXPECT_EQ(universe->round_first_day[2], last + 21);
            for (int l = 0; l < 2; ++l)
                for (int s = 0; s < POSTSEASON_SLOTS; ++s)
                    EXPECT_EQ(league(l).postseason_teams[s], NO_TEAM);
        }
        if (c.mode == 1 || c.mode == 3) {
            // Every team plays its games; the second league's codes carry the league bit.
            for (int l = 0; l < 2; ++l)
                for (int i : {0, 6, 10}) {
                    // The second league's first division has only six teams, indexes 0 to 5, so
                    // index 6 exists in the first league alone.
                    if (l == 1 && i == 6) continue;
                    EXPECT_EQ(count_team_games_from(league(l), code(l, i), 0), c.games)
                        << l << " " << i;
                }
        }
    }
}

TEST_F(NewSeasonTest, StoredSchedulesAreReadWithTheirFlagsAndTheAllStarGame) {
    make_stored_structure();
    EXPECT_EQ(stored_schedule_number(), 0);
    // The path is built with a backslash while the files here are written with a forward slash, so
    // the reader has to translate the separator to find them.
    EXPECT_EQ(stored_schedule_path(0, 0), "extras35\\0A.SCH");
    EXPECT_EQ(stored_schedule_path(2, 1), "extras35\\2N.SCH");
    write_entries("extras35/0A.SCH",
                  {entry(3, 0, 1, SCHEDULE_NIGHT), entry(3, 2, 3), entry(160, 16, 4)});
    write_entries("extras35/0N.SCH",
                  {entry(5, 0x20, 0x21), entry(158, 0x2A, 0x2B, SCHEDULE_NIGHT)});
    universe->schedule_mode = 0;
    universe->all_star_game = 1;
    new_season_games = 162;

    start_season(0);

    // Day games of a day first; the All-Star game on day 107 with two divisions (the second
    // All-Star team at home in an even year).
    const std::vector<Game> first = {{3, 2, 3}, {3, 0, 1}, {107, 253, 254}, {160, 16, 4}};
    EXPECT_EQ(games_of(league(0)), first);
    // The night game was first in the file and moved to position 1 behind the day game, so its
    // flag must have moved with it.
    EXPECT_EQ(league(0).schedule[1].flags, SCHEDULE_NIGHT);
    // Two stored games and the All-Star game, which is put into both leagues' schedules.
    EXPECT_EQ(games_of(league(1)).size(), 3u);
    // The second league ends on day 158. The season's last day is the later of the two leagues'
    // last days.
    EXPECT_EQ(universe->season_last_day, 160);
    EXPECT_EQ(universe->all_star_day, 107);
}

TEST_F(NewSeasonTest, StoredScheduleWithAForeignCodeIsRefused) {
    make_stored_structure();
    const std::vector<ScheduleEntry> bad_files[] = {
        {entry(3, 0, 1), entry(4, 7, 1)},    // index 7 holds no team
        {entry(3, 0, 1), entry(4, 0x22, 1)}, // a second-league code
        {entry(3, 0, 1), entry(4, 253, 1)},  // no All-Star game in a stored schedule
    };
    for (const auto& bad : bad_files) {
        // Clearing first means that a game found afterwards can only come from this file. The good
        // entry at the head of each bad file must not survive either: a refusal drops the whole
        // file.
        clear_schedule(league(0));
        write_entries("extras35/0A.SCH", bad);
        EXPECT_EQ(read_stored_schedule("extras35\\0A.SCH", league(0)), -1);
        EXPECT_TRUE(games_of(league(0)).empty());
    }
    // The second league's file needs the league bit.
    write_entries("extras35/0N.SCH", {entry(3, 0, 1)});
    EXPECT_EQ(read_stored_schedule("extras35\\0N.SCH", league(1)), -1);
    // A missing file counts as 0 entries read, which callers can tell apart from the -1 of a
    // refused one.
    EXPECT_EQ(read_stored_schedule("extras35\\9A.SCH", league(0)), 0) << "missing";

    // A refused file leaves its league without games; the other league is read.
    write_entries("extras35/0A.SCH", bad_files[0]);
    write_entries("extras35/0N.SCH", {entry(6, 0x20, 0x21)});
    new_season_games = 162;
    start_season(0);
    EXPECT_TRUE(games_of(league(0)).empty());
    EXPECT_EQ(games_of(league(1)), (std::vector<Game>{{6, 0x20, 0x21}}));
    // With the first league empty, the last day comes from the second league's single game.
    EXPECT_EQ(universe->season_last_day, 6);
}

TEST_F(NewSeasonTest, StoredScheduleTakesAtMostAFullScheduleOfWholeEntries) {
    make_stored_structure();
    std::vector<ScheduleEntry> many;
    for (int i = 0; i < SCHEDULE_SIZE + 100; ++i)
        many.push_back(entry(i / 10, 0, 1));
    write_entries("extras35/0A.SCH", many, 5); // a part entry at the end
    // Entries beyond the limit are dropped without refusing the file. Entry SCHEDULE_SIZE - 1
    // still has its own day, so it is the head of the file that is kept, in order.
    EXPECT_EQ(read_stored_schedule("extras35\\0A.SCH", league(0)), SCHEDULE_SIZE);
    EXPECT_EQ(league(0).schedule[SCHEDULE_SIZE - 1].day, (SCHEDULE_SIZE - 1) / 10);

    // An entry without a day ends the schedule.
    clear_schedule(league(0));
    // The third entry names index 7, which holds no team and would get the file refused. A result
    // of 1 shows that reading stops at the unused day before that code is looked at.
    write_entries("extras35/0A.SCH",
                  {entry(1, 0, 1), entry(SCHEDULE_UNUSED_DAY, 255, 255), entry(2, 7, 7)});
    EXPECT_EQ(read_stored_schedule("extras35\\0A.SCH", league(0)), 1);
    EXPECT_EQ(games_of(league(0)).size(), 1u);

    // Another division structure has no stored schedule.
    universe->division_teams[1][1] = 5;
    EXPECT_EQ(stored_schedule_number(), -1);
}

TEST_F(NewSeasonTest, PostSeasonOnlySeasonSchedulesThePickedBracket) {
    make_league(0, {3, 3, 0});
    make_league(1, {3, 3, 0});
    universe->schedule_mode = 4;
    universe->all_star_game = 1;
    const std::uint8_t first[9] = {0, 1, 10, 11, 255, 255, 255, 255, 255};
    // The second league is picked straight into slots 4 and 5, so it plays no first round. Its
    // teams are index 2 and index 12, and its series waits for the second round's first day.
    const std::uint8_t second[9] = {255, 255, 255, 255, 0x22, 0x2C, 255, 255, 255};
    std::copy(first, first + 9, postseason_picks.begin() + PICKS_FIRST_LEAGUE);
    std::copy(second, second + 9, postseason_picks.begin() + PICKS_SECOND_LEAGUE);
    new_season_length = {3, 5, 7};

    start_season(4);

    EXPECT_EQ(universe->current_day, 1);
    EXPECT_EQ(universe->season_last_day, 0);
    EXPECT_EQ(universe->round_first_day[0], 2);
    // In this mode the gap is 3 + 4 * length / 3, one day more than in the other modes. Three
    // games give 3 + 4 and lead from day 2 to day 9; five games give 3 + 6 and lead to day 18.
    EXPECT_EQ(universe->round_first_day[1], 2 + 3 + 4);
    EXPECT_EQ(universe->round_first_day[2], 9 + 3 + 6);
    EXPECT_EQ(universe->all_star_game, 0);
    for (int s = 0; s < 9; ++s) {
        EXPECT_EQ(league(0).postseason_teams[s], first[s]);
        EXPECT_EQ(league(1).postseason_teams[s], second[s]);
    }
    // Lower seeds host the first game on day 2; the second league's round starts on day 9.
    const auto round_1 = games_of(league(0));
    // Four teams make two series, and at 3 games a series that is 6 entries.
    ASSERT_EQ(round_1.size(), 6u);
    EXPECT_EQ(round_1[0].day, 2);
    EXPECT_EQ(games_of(league(1)).front(), (Game{9, 0x2C, 0x22}));
    EXPECT_TRUE(fs::exists(dir_file("playoffs.11")));
}

TEST_F(NewSeasonTest, PlayerBlocksMoveOnByTheGeneralManagersRules) {
    make_league(0, {1, 0, 0});
    TeamRecord& team = *team_cache[0];
    auto prepare = [&] {
        // Block n gets 100 * (n + 1) at-bats, so 100 to 500 tell which block a later value came
        // from. The reset overwrites the blocks, which is why prepare runs again before each step.
        for (int block = 0; block < PLAYER_BLOCKS; ++block)
            team.players[block][0].at_bats[0] = static_cast<std::uint16_t>(100 * (block + 1));
        team.players[PLAYER_BLOCK_PLAYING][0].experience = 2;
    };
    auto at_bats = [&](int block) { return int{team.players[block][0].at_bats[0]}; };

    // Outside the mode the playing and career records start again from the historical one.
    prepare();
    reset_league_season(league(0));
    EXPECT_EQ(at_bats(0), 100);
    EXPECT_EQ(at_bats(1), 0);
    EXPECT_EQ(at_bats(2), 100);
    EXPECT_EQ(at_bats(4), 100);

    // The mode's first season keeps the blocks.
    universe->gm_mode = 1;
    // Equal start and season years mark the mode's first season, when no finished season exists to
    // be moved on.
    universe->gm_start_year = universe->season_year = 1996;
    prepare();
    reset_league_season(league(0));
    EXPECT_EQ(at_bats(0), 100);
    EXPECT_EQ(at_bats(1), 0);
    EXPECT_EQ(at_bats(2), 300);
    EXPECT_EQ(at_bats(4), 500);

    // Later: the finished season becomes the historical line and joins the career.
    universe->season_year = 1997;
    prepare();
    reset_league_season(league(0));
    // Block 0 now has the 200 that block 1 held, and block 2 has its own 300 plus that 200.
    EXPECT_EQ(at_bats(0), 200);
    EXPECT_EQ(at_bats(1), 0);
    EXPECT_EQ(at_bats(2), 500);
    EXPECT_EQ(at_bats(4), 500);
    EXPECT_EQ(field_text(team.players[PLAYER_BLOCK_CAREER][0].last_name), "PLAYER0");

    // A player without experience keeps his blocks.
    prepare();
    // This has to follow prepare, which sets the experience to 2. The year is still past the first
    // season, so only the missing experience keeps the blocks at 100 and 300 and not 200 and 500.
    team.players[PLAYER_BLOCK_PLAYING][0].experience = 0;
    reset_league_season(league(0));
    EXPECT_EQ(at_bats(0), 100);
    EXPECT_EQ(at_bats(2), 300);
}

TEST_F(NewSeasonTest, UsersTeamIsStoredBeforeAndTakenAgainAfter) {
    make_league(0, {2, 0, 0});
    make_league(1, {2, 0, 0});
    // A working copy that differs from the cached team in name and wins, as after an edit by the
    // user. Code 1 below ties it to cache slot 1.
    TeamRecord mine = *team_cache[1];
    set_field_text(mine.name, "CHANGED");
    mine.home_wins = 9;
    current_team = &mine;
    current_team_loaded = 1;
    system.current_team_code = 1;
    new_season_games = 1;

    start_season(2);

    EXPECT_EQ(field_text(team_cache[1]->name), "CHANGED");
    EXPECT_EQ(field_text(mine.name), "CHANGED");
    // The 9 wins are gone, so the copy was read back after the reset. Had it kept its old
    // contents, storing it later would bring last season's record back.
    EXPECT_EQ(mine.home_wins, 0) << "the working copy holds the new season";
    EXPECT_EQ(leagues_with_teams(), 2);
    set_last_game_days(44);
    // The cache has 30 places for a league, so 31 is index 1 of the second league: the day reaches
    // both leagues' teams.
    EXPECT_EQ(team_cache[31]->last_game_day, 44);
}

} // namespace
} // namespace vellamore
