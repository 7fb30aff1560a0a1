// The rules of the schedule screens: a day's games, a team's day in its schedule, marking
// games, and the probable starters.
#include "season/schedscr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/initgame.h"
#include "generic/screens2.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/team.h"
#include "small_universe_fixture.h"

namespace vellamore {
namespace {

// Checks the lookups and marking rules behind the schedule screens on a small universe whose games
// each test adds by hand, as league, day, visitor, home and flags. The lookups turn a day and a
// team code into a league, an entry and a set of status bits, and marking changes the flags of the
// entry found that way. The calendar test goes through a drawn screen, so drawing must come before
// the click. The starter test combines a team's rotation with the games it plays before the one
// asked about.
class Schedules : public testing_support::SmallUniverse {};

TEST_F(Schedules, TheGamesOfADayStartAtItsFirstEntry) {
    add(0, 1, 0, 1);
    add(0, 4, 2, 3);
    add(0, 4, 1, 0);
    const LeagueRecord& league = universe->leagues[0];
    EXPECT_EQ(first_entry_of_day(league, 4), 1) << "entry 0 is the only earlier game";
    EXPECT_EQ(games_on_day(4, league), 2);
    EXPECT_EQ(games_on_day(1, league), 1);
    EXPECT_EQ(games_on_day(2, league), 0);
}

TEST_F(Schedules, ATeamsDayStatus) {
    add(0, 1, 0, 1);
    add(0, 2, 1, 2, SCHEDULE_NIGHT | SCHEDULE_USER_MANAGED);
    add(0, 3, 1, 3, SCHEDULE_PLAYED);
    add(0, 4, 0, 1);
    // The second game is at night, yet the status expected for day 4 has no night bit: it
    // describes the first game and adds only the doubleheader bit.
    add(0, 4, 0, 1, SCHEDULE_NIGHT);
    // The All-Star game stands in both leagues and counts for each team. Teams of the first league
    // are at home here because ALL_STAR_FIRST is the host, and those of the second are away.
    add(0, 5, ALL_STAR_SECOND, ALL_STAR_FIRST, SCHEDULE_NIGHT | SCHEDULE_USER_MANAGED);
    add(1, 5, ALL_STAR_SECOND, ALL_STAR_FIRST, SCHEDULE_NIGHT | SCHEDULE_USER_MANAGED);
    struct Case {
        int day;
        std::uint8_t code;
        std::uint8_t status;
    } cases[] = {
        {1, 1, DAY_HOME},
        {1, 0, DAY_AWAY},
        {1, 2, 0},
        {2, 1, DAY_AWAY | DAY_NIGHT | DAY_MARKED},
        {3, 3, DAY_HOME | DAY_PLAYED},
        {4, 1, DAY_HOME | DAY_DOUBLEHEADER},
        {5, 2, DAY_ALL_STAR | DAY_HOME | DAY_NIGHT | DAY_MARKED},
        {5, make_team_code(1, 2), DAY_ALL_STAR | DAY_AWAY | DAY_NIGHT | DAY_MARKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "day " << c.day << " team " << int(c.code));
        EXPECT_EQ(team_day_status(static_cast<std::uint16_t>(c.day), c.code), c.status);
    }
}

TEST_F(Schedules, MarkingADoubleheaderMarksEachGameAndTheAllStarGameKeepsItsMark) {
    add(0, 4, 0, 1);
    add(0, 4, 0, 1, SCHEDULE_NIGHT);
    add(0, 6, 2, 3, SCHEDULE_PLAYED);
    ScheduleEntry& all_star = add(0, 7, ALL_STAR_SECOND, ALL_STAR_FIRST, SCHEDULE_USER_MANAGED);
    const LeagueRecord& league = universe->leagues[0];
    // The last argument picks the game within the day, 0 for the first and 1 for the second, so
    // one half of a doubleheader can be marked without the other.
    toggle_team_game_mark(4, 1, 0);
    EXPECT_EQ(league.schedule[0].flags & SCHEDULE_USER_MANAGED, SCHEDULE_USER_MANAGED);
    EXPECT_EQ(league.schedule[1].flags & SCHEDULE_USER_MANAGED, 0);
    toggle_team_game_mark(4, 1, 1);
    EXPECT_EQ(league.schedule[1].flags & SCHEDULE_USER_MANAGED, SCHEDULE_USER_MANAGED);
    toggle_team_game_mark(4, 1, 0);
    EXPECT_EQ(league.schedule[0].flags & SCHEDULE_USER_MANAGED, 0) << "a second click clears it";
    toggle_team_game_mark(6, 2, 0);
    EXPECT_EQ(league.schedule[2].flags, SCHEDULE_PLAYED) << "a played game is not marked";
    // The mark must survive both ways in: through a team's day and through the entry itself.
    toggle_team_game_mark(7, 0, 0);
    toggle_game_mark(all_star);
    EXPECT_EQ(all_star.flags, SCHEDULE_USER_MANAGED);
}

// On the watched team's calendar a click on a day toggles that game's mark, except for the
// game the day loop is playing now: its mark stays as it was when it began.
TEST_F(Schedules, TheGameUnderWayKeepsItsMarkOnTheTeamCalendar) {
    constexpr int today = 12;
    ScheduleEntry& running = add(0, today, 0, 1);
    ScheduleEntry& later = add(0, today + 1, 1, 2);
    // A game counts as under way when it is on the current day and the game record holds its two
    // teams. Both are set here, and freeing the record alone ends that state.
    universe->current_day = today;
    allocate_game_record();
    game_record->home_code = 1;
    game_record->visiting_code = 0;
    const unsigned month = season_day_month(today, universe->season_year);
    // The click below passes only a cell number, so the team and month it applies to come from
    // this drawing.
    draw_team_calendar(1, month);
    // The cell is the day of the month plus the weekday on which the month starts: day 13 with a
    // start of 1 is cell 14. Both days use the month drawn, so today and tomorrow must lie in the
    // same one.
    const auto cell_of = [&](unsigned day) {
        return static_cast<int>(season_day_of_month(day, universe->season_year) +
                                weekday_of_month_start(month, universe->season_year));
    };
    EXPECT_EQ(act_on_team_calendar_cell(cell_of(today), nullptr, nullptr), RESULT_STAY);
    EXPECT_EQ(running.flags & SCHEDULE_USER_MANAGED, 0) << "the game being played";
    act_on_team_calendar_cell(cell_of(today + 1), nullptr, nullptr);
    EXPECT_EQ(later.flags & SCHEDULE_USER_MANAGED, SCHEDULE_USER_MANAGED);
    // Once no game is under way, the same click marks it.
    free_game_record();
    act_on_team_calendar_cell(cell_of(today), nullptr, nullptr);
    EXPECT_EQ(running.flags & SCHEDULE_USER_MANAGED, SCHEDULE_USER_MANAGED);
}

TEST_F(Schedules, DuringTheFinalEveryTeamsGamesAreInTheFirstLeague) {
    // From this day on a second-league team is looked up in the first league's schedule; day 180
    // still leads to its own league.
    universe->round_first_day[2] = 190;
    const std::uint8_t second = make_team_code(1, 0);
    add(1, 180, second, make_team_code(1, 1));
    add(0, 190, second, 0);
    EXPECT_EQ(&team_schedule_league(second, 180), &universe->leagues[1]);
    EXPECT_EQ(&team_schedule_league(second, 190), &universe->leagues[0]);
    EXPECT_EQ(team_day_status(190, second), DAY_AWAY);
    // The index counts within the first league, where the game on day 190 is the only entry.
    EXPECT_EQ(team_game_index(190, second, 0), 0);
}

TEST_F(Schedules, ProbableStarters) {
    auto team = std::make_unique<TeamRecord>();
    std::memset(team.get(), 0, sizeof(TeamRecord));
    // Names and hands follow the slot number, so the text returned shows which slot was chosen:
    // even slots throw left, odd ones right.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        set_field_text(team->players[0][slot].first_name, "P" + std::to_string(slot));
        set_field_text(team->players[0][slot].last_name, "X");
        set_player_throws(team->players[0][slot], slot % 2);
    }
    // Team 1 plays on days 1 and 2; the games asked about are on day 3 (a doubleheader).
    add(0, 1, 0, 1);
    add(0, 2, 1, 2);
    ScheduleEntry& first = add(0, 3, 0, 1);
    ScheduleEntry& second = add(0, 3, 2, 1, SCHEDULE_NIGHT);
    const LeagueRecord& league = universe->leagues[0];
    // The turn is the pointer plus the team's earlier games, wrapped at the rotation's length.
    // Pointer 1 and two games give 3, which wraps to turn 0 of three, slot 10. The second game
    // adds one and gives slot 11. With five starters, 0 + 2 is turn 2, slot 12.
    struct Case {
        const char* what;
        std::array<std::uint8_t, 5> rotation;
        std::uint8_t pointer;
        bool second_game;
        const char* name;
        const char* hand;
    } cases[] = {
        {"two games before, pointer 1: turn 3 of 3", {10, 11, 12, 255, 255}, 1, false, "P10 X", "L"},
        {"the second game of a doubleheader: one more", {10, 11, 12, 255, 255}, 1, true, "P11 X", "R"},
        {"a full rotation", {10, 11, 12, 13, 14}, 0, false, "P12 X", "L"},
        {"a gap in the rotation shows nobody", {10, 255, 12, 255, 255}, 1, false, "", ""},
        {"a damaged slot shows nobody", {45, 11, 12, 255, 255}, 1, false, "", ""},
        {"no rotation", {255, 255, 255, 255, 255}, 0, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 5; ++i) team->rotation[i] = c.rotation[static_cast<std::size_t>(i)];
        team->rotation_pointer = c.pointer;
        // Both buffers start with text, so the cases that show nobody also prove that the call
        // empties them.
        char name[64] = "stale";
        char hand[4] = "?";
        const bool shown = probable_starter(league, c.second_game ? second : first, *team, 1, name, hand);
        EXPECT_EQ(shown, c.name[0] != '\0');
        EXPECT_STREQ(name, c.name);
        EXPECT_STREQ(hand, c.hand);
    }
}

} // namespace
} // namespace vellamore
