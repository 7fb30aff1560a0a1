// The watch screens' texts, their counts of played games, and the box score shown while a game
// is half played.
#include "season/watchscr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/initgame.h"
#include "generic/pickers.h"
#include "generic/fields.h"
#include "generic/screens2.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "season/schedscr.h"
#include "season/standing.h"
#include "season/trophy.h"

namespace vellamore {
namespace {

class WatchScreensTest : public ::testing::Test {
  protected:
    void SetUp() override {
        universe = std::make_unique<UniverseRecord>();
        std::memset(universe.get(), 0, sizeof(UniverseRecord));
        for (LeagueRecord& league : universe->leagues) {
            std::memset(league.standings_order, 255, sizeof(league.standings_order));
            std::memset(league.postseason_teams, 255, sizeof(league.postseason_teams));
            for (ScheduleEntry& e : league.schedule) e.day = SCHEDULE_UNUSED_DAY;
        }
        set_field_text(universe->leagues[0].name, "FIRST");
        set_field_text(universe->leagues[1].name, "SECOND");
        universe->games_per_team = 100;
        current_universe = universe.get();
    }
    void TearDown() override { current_universe = nullptr; }

    void add_team(int league, int index, const char* name, int wins, int losses) {
        LeagueRecord& l = universe->leagues[league];
        set_field_text(l.team_names[index], name);
        set_field_text(l.team_stems[index], name);
        l.home_wins[index] = static_cast<std::uint8_t>(wins);
        l.away_losses[index] = static_cast<std::uint8_t>(losses);
        ++l.division_teams[index / 10];
    }
    std::string text(int screen, int field, int column = 0) {
        char out[FIELD_TEXT_BYTES];
        watch_field_text(screen, field, column, out);
        return out;
    }

    std::unique_ptr<UniverseRecord> universe;
};

TEST_F(WatchScreensTest, StandingsRowsFollowTheDivisionsAndAStreakOfNothingReadsL0) {
    add_team(0, 0, "EAST ONE", 5, 1);
    add_team(0, 10, "CENTRAL ONE", 4, 2);
    add_team(0, 20, "WEST ONE", 3, 3);
    add_team(1, 0, "OTHER ONE", 2, 4);
    universe->leagues[0].streaks[20] = 0;
    universe->leagues[0].streaks[0] = 3;
    universe->leagues[0].streaks[10] = -2;
    // The screens' set-ups order the standings before they draw.
    order_all_standings();
    struct Case {
        int screen, field, column;
        const char* shown;
    } cases[] = {
        {SCREEN_WATCH_STANDINGS, 0, STANDINGS_COLUMN_NAME, "East One"},
        {SCREEN_WATCH_STANDINGS, 8, STANDINGS_COLUMN_NAME, "West One"}, // division 2 second
        {SCREEN_WATCH_STANDINGS, 16, STANDINGS_COLUMN_NAME, "Central One"},
        {SCREEN_WATCH_STANDINGS, 1, STANDINGS_COLUMN_NAME, ""},
        {SCREEN_WATCH_STANDINGS, 0, STANDINGS_COLUMN_STREAK, "W3"},
        {SCREEN_WATCH_STANDINGS, 16, STANDINGS_COLUMN_STREAK, "L2"},
        {SCREEN_WATCH_STANDINGS, 8, STANDINGS_COLUMN_STREAK, "L0"},
        {SCREEN_WATCH_STANDINGS, WATCH_STANDINGS_LEAGUE_NAME, 0, "FIRST"},
        {SCREEN_WATCH_STANDINGS, WATCH_STANDINGS_OTHER_LEAGUE, 0, "OTHER LEAGUE"},
        {SCREEN_WATCH_STANDINGS_10, 10, STANDINGS_COLUMN_NAME, "Other One"},
        {SCREEN_WATCH_STANDINGS_10, 10, STANDINGS_COLUMN_WINS, "2"},
        {SCREEN_WATCH_STANDINGS_10, 10, STANDINGS_COLUMN_STREAK, "L0"},
        {SCREEN_WATCH_STANDINGS_10, WATCH_10_WATCH_TEAM, 0, "WATCH TEAM"},
        {SCREEN_WATCH_STANDINGS_10, WATCH_10_FIRST_LEAGUE_NAME + 1, 0, "SECOND"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.screen, c.field, c.column), c.shown)
            << "screen " << c.screen << " field " << c.field << " column " << c.column;
}

TEST_F(WatchScreensTest, BracketsShowEachSlotsTeamWithItsSeriesRecord) {
    add_team(0, 1, "REDS", 90, 72);
    add_team(0, 2, "BLUES", 88, 74);
    add_team(1, 3, "GREENS", 95, 67);
    LeagueRecord& first = universe->leagues[0];
    LeagueRecord& second = universe->leagues[1];
    first.postseason_teams[4] = make_team_code(0, 1);
    first.postseason_wins[4] = 3;
    first.postseason_losses[4] = 1;
    first.postseason_teams[5] = make_team_code(0, 2);
    first.postseason_wins[5] = 1;
    first.postseason_losses[5] = 3;
    first.postseason_teams[POSTSEASON_CHAMPION] = make_team_code(0, 1);
    second.postseason_teams[POSTSEASON_CHAMPION] = make_team_code(1, 3);
    // The final's counters: the first league's champion in slot 6, its opponent in slot 7.
    first.postseason_teams[POSTSEASON_FINAL_OPPONENT] = make_team_code(1, 3);
    first.postseason_wins[POSTSEASON_FINAL_OPPONENT] = 2;
    first.postseason_losses[POSTSEASON_FINAL_OPPONENT] = 0;
    struct Case {
        int screen, field;
        const char* shown;
    } cases[] = {
        {SCREEN_WATCH_POSTSEASON_2, 0, "REDS"},
        {SCREEN_WATCH_POSTSEASON_2, 1, "WON 3, LOST 1"},
        {SCREEN_WATCH_POSTSEASON_2, 3, "WON 1, LOST 3"},
        {SCREEN_WATCH_POSTSEASON_2, 4, ""}, // an empty slot
        {SCREEN_WATCH_POSTSEASON_2, 9, ""}, // a set slot without a game
        {SCREEN_WATCH_POSTSEASON_2, 10, "GREENS"},
        {SCREEN_WATCH_POSTSEASON_2, 11, "WON 2, LOST 0"},
        {SCREEN_WATCH_POSTSEASON_2, 12, ""}, // no overall champion yet
        {SCREEN_WATCH_POSTSEASON_2, 14, "SECOND"},
        {SCREEN_WATCH_POSTSEASON_4, 16, "REDS"},
        {SCREEN_WATCH_POSTSEASON_4, 17, "WON 3, LOST 1"},
        {SCREEN_WATCH_POSTSEASON_4, 26, "GREENS"},
        {SCREEN_WATCH_POSTSEASON_4, 27, "WON 2, LOST 0"},
        {SCREEN_WATCH_POSTSEASON_4, 29, "FIRST"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text(c.screen, c.field), c.shown) << "screen " << c.screen << " field " << c.field;
    first.postseason_teams[POSTSEASON_OVERALL_CHAMPION] = make_team_code(1, 3);
    EXPECT_EQ(text(SCREEN_WATCH_POSTSEASON_4, 28), "GREENS");
}

TEST_F(WatchScreensTest, PlayedGamesCountUpToTodayAndInTheCurrentRound) {
    universe->current_day = 12;
    universe->round_first_day[0] = 10;
    universe->round_first_day[1] = 20;
    const std::uint8_t a = make_team_code(0, 1);
    const std::uint8_t b = make_team_code(0, 2);
    const std::uint8_t c = make_team_code(0, 3);
    struct Game {
        std::uint16_t day;
        std::uint8_t visitor, home;
        bool played;
    } games[] = {{8, a, b, true}, {9, c, a, true}, {10, a, b, true}, {11, b, a, true},
                 {11, c, b, true}, {12, a, b, false}, {13, a, b, false}};
    int i = 0;
    for (const Game& g : games) {
        ScheduleEntry& e = universe->leagues[0].schedule[i++];
        e.day = g.day;
        e.visitor = g.visitor;
        e.home = g.home;
        e.flags = g.played ? SCHEDULE_PLAYED : 0;
    }
    EXPECT_EQ(count_played_to_day(0), 5);
    EXPECT_EQ(count_played_to_day(1), 0);
    EXPECT_EQ(played_series_games(a), 2); // days 10 and 11; days 8 and 9 are the season's
    EXPECT_EQ(played_series_games(c), 1);
    EXPECT_EQ(played_series_games(NO_TEAM), 0);
}

// A box score screen that sets up a game of its own, as the box screens do.
int box_score_with_its_own_game(int, int) {
    allocate_game_record();
    game_record->inning = 3;
    home_team = nullptr;
    visiting_team = nullptr;
    home_league = nullptr;
    visiting_league = nullptr;
    return RESULT_ACCEPT;
}

TEST_F(WatchScreensTest, ABoxScoreShownMidGameLeavesTheRunningGameAsItWas) {
    allocate_game_record();
    game_record->inning = 7;
    game_record->log_innings[0] = 2;
    TeamRecord home{};
    TeamRecord visitors{};
    home_team = &home;
    visiting_team = &visitors;
    home_league = &universe->leagues[1];
    visiting_league = &universe->leagues[0];
    const BoxScoreFunction before = watch_box_score;
    watch_box_score = box_score_with_its_own_game;
    EXPECT_EQ(show_box_score_keeping_game(0, 4), RESULT_ACCEPT);
    watch_box_score = before;
    ASSERT_NE(game_record, nullptr);
    EXPECT_EQ(game_record->inning, 7);
    EXPECT_EQ(game_record->log_innings[0], 2);
    EXPECT_EQ(home_team, &home);
    EXPECT_EQ(visiting_team, &visitors);
    EXPECT_EQ(home_league, &universe->leagues[1]);
    EXPECT_EQ(visiting_league, &universe->leagues[0]);
    free_game_record();
    home_team = visiting_team = nullptr;
    home_league = visiting_league = nullptr;
}

TEST_F(WatchScreensTest, TheTrophyNamesTheChampionFromItsOwnLeague) {
    add_team(0, 4, "Reds", 90, 72);
    add_team(1, 4, "Greens", 95, 67);
    struct Case {
        std::uint8_t code;
        const char* shown;
    } cases[] = {
        {make_team_code(0, 4), "REDS"},
        {make_team_code(1, 4), "GREENS"},
        {make_team_code(0, 5), ""},         // an index without a team
        {NO_TEAM, ""},                      // no champion yet
        {static_cast<std::uint8_t>(0x1f), ""}, // past the team tables
    };
    for (const Case& c : cases) {
        universe->leagues[0].postseason_teams[POSTSEASON_OVERALL_CHAMPION] = c.code;
        EXPECT_EQ(trophy_champion_name(*universe), c.shown) << int{c.code};
    }
}

TEST_F(WatchScreensTest, ATeamPickedInAnotherUniverseIsAskedForAgain) {
    const auto kept = picked_team_code;
    auto team = std::make_unique<TeamRecord>();
    team->team_code = make_team_code(1, 4);
    store_team(*team);
    picked_team_code[0] = make_team_code(1, 4);
    EXPECT_EQ(watched_team(), make_team_code(1, 4));
    picked_team_code[0] = make_team_code(1, 5); // no such team in this universe's cache
    EXPECT_EQ(watched_team(), NO_TEAM);
    picked_team_code[0] = EMPTY_PICK;
    EXPECT_EQ(watched_team(), NO_TEAM);
    free_all_teams();
    picked_team_code = kept;
}

TEST_F(WatchScreensTest, TheCurrentSeriesListsOneFirstRoundSeriesThenTheRound) {
    universe->season_last_day = 100;
    universe->round_first_day[1] = 110;
    LeagueRecord& league = universe->leagues[0];
    for (int slot = 0; slot < 4; ++slot) league.postseason_teams[slot] = make_team_code(0, slot + 1);
    struct Game {
        std::uint16_t day;
        int visitor_slot, home_slot;
    } games[] = {{100, 1, 0}, {102, 3, 0}, {102, 2, 1}, {103, 0, 3}, {110, 4, 5}};
    int n = 0;
    for (const Game& g : games) {
        ScheduleEntry& e = league.schedule[n++];
        e.day = g.day;
        e.visitor = make_team_code(0, g.visitor_slot + 1);
        e.home = make_team_code(0, g.home_slot + 1);
    }
    int indexes[WATCH_PLAYOFFS_ROWS];
    ASSERT_EQ(current_series_entries(0, 0, indexes), 2); // seeds 0 and 3 at home, after day 100
    EXPECT_EQ(indexes[0], 1);
    EXPECT_EQ(indexes[1], 3);
    ASSERT_EQ(current_series_entries(0, 1, indexes), 1);
    EXPECT_EQ(indexes[0], 2);
    // The second round set: its games from its first day, whichever series was shown.
    league.postseason_teams[4] = make_team_code(0, 5);
    league.postseason_teams[5] = make_team_code(0, 6);
    ASSERT_EQ(current_series_entries(0, 1, indexes), 1);
    EXPECT_EQ(indexes[0], 4);
}

} // namespace
} // namespace vellamore
