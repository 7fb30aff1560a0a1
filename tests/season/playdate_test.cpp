// The rules of the Play League Games screen: the first marked game, the featured game's text,
// season days of calendar dates and what the six date buttons make of the play-until day.
#include "season/playdate.h"

#include <gtest/gtest.h>

#include <string>

#include "model/universe.h"
#include "small_universe_fixture.h"

namespace vellamore {
namespace {

// Checks the day arithmetic behind the play-until screen against a small universe whose schedule
// entries the tests add by hand. Where a rule depends on the calendar, a test sets the universe's
// current and play-until days first, then calls the function and compares a text, an index or a
// day. The days count from 0 on April 1, so day 40 reads as May 11. The schedules and both days
// are shared state, and later steps within a test build on what earlier ones left.
class PlayDate : public testing_support::SmallUniverse {
  protected:
    // The returned std::string holds its own copy of the text, so the result outlives the local
    // buffer.
    std::string featured() {
        char text[FEATURED_GAME_TEXT_SIZE + 20];
        return featured_game_text(text);
    }
};

TEST_F(PlayDate, FirstMarkedGameFindsTheFirstMarkOnOrAfterTheDay) {
    add(0, 3, 0, 1, SCHEDULE_USER_MANAGED);
    add(0, 5, 2, 3);
    add(0, 5, 1, 0, SCHEDULE_USER_MANAGED);
    add(0, 9, 3, 2, SCHEDULE_USER_MANAGED);
    // Entries are numbered in the order added, so day 4 gives index 2: entry 1 on day 5 is
    // unmarked and is passed over, although it comes first on that day.
    struct Case {
        int day;
        std::uint16_t index;
    } cases[] = {{0, 0}, {3, 0}, {4, 2}, {5, 2}, {6, 3}, {9, 3}, {10, NO_MARKED_GAME}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(first_marked_game(static_cast<std::uint16_t>(c.day), 0), c.index);
    }
    EXPECT_EQ(first_marked_game(0, 1), NO_MARKED_GAME) << "the second league has none";
}

TEST_F(PlayDate, AFullScheduleIsScannedToItsLastEntryAndNoFurther) {
    LeagueRecord& l = universe->leagues[0];
    // Ten games a day from day 1 fill the whole array, leaving no free entry to end the scan; only
    // the array's size can stop it.
    for (int i = 0; i < SCHEDULE_SIZE; ++i) l.schedule[i] = ScheduleEntry{static_cast<std::uint16_t>(1 + i / 10), 0, 0, 1};
    EXPECT_EQ(first_marked_game(5, 0), NO_MARKED_GAME);
    l.schedule[SCHEDULE_SIZE - 1].flags = SCHEDULE_USER_MANAGED;
    EXPECT_EQ(first_marked_game(5, 0), SCHEDULE_SIZE - 1);
}

TEST_F(PlayDate, FeaturedGameTexts) {
    EXPECT_EQ(featured(), "NO FEATURED GAMES");
    add(1, 40, make_team_code(1, 2), make_team_code(1, 3), SCHEDULE_USER_MANAGED);
    EXPECT_EQ(featured(), "MAY 11 BC AT BD") << "the second league's when the first has none";
    add(0, 40, 1, 0, SCHEDULE_USER_MANAGED);
    EXPECT_EQ(featured(), "MAY 11 AB AT AA") << "the first league's on equal days";
    // Moving past day 40 takes both leagues' earlier marked games out of the search, so the game
    // of day 50 is next.
    universe->current_day = 41;
    add(0, 50, ALL_STAR_SECOND, ALL_STAR_FIRST, SCHEDULE_USER_MANAGED);
    EXPECT_EQ(featured(), "MAY 21 ALL-STAR MATCHUP");
}

TEST_F(PlayDate, TeamsOutsideTheNameTablesShowNoName) {
    add(0, 10, 31, 0, SCHEDULE_USER_MANAGED); // index 31: past the 30 names
    // The missing name leaves its separators in place, hence two spaces before AT.
    EXPECT_EQ(featured(), "APRIL 11  AT AA");
    universe->current_day = 11;
    add(0, 12, 1, 7, SCHEDULE_USER_MANAGED); // index 7: no stem
    EXPECT_EQ(featured(), "APRIL 13 AB AT ");
}

// Month and day both count from 0, so (4, 0) is May 1, 30 days after April 1. September 1 is 30 +
// 31 + 30 + 31 + 31 = 153.
TEST_F(PlayDate, SeasonDaysOfCalendarDates) {
    EXPECT_EQ(season_day_of_date(3, 0), 0);   // April 1
    EXPECT_EQ(season_day_of_date(4, 0), 30);  // May 1
    EXPECT_EQ(season_day_of_date(8, 0), 153); // September 1
    EXPECT_EQ(season_day_of_date(10, 29), 243); // November 30
    EXPECT_EQ(season_day_of_date(11, 0), 244); // December 1
}

TEST_F(PlayDate, TheDateButtons) {
    universe->season_last_day = 161;
    universe->round_first_day[0] = 164;
    universe->round_first_day[1] = 172;
    universe->round_first_day[2] = 183;
    universe->series_length[0] = 5;
    universe->series_length[2] = 7;
    add(1, 40, make_team_code(1, 0), make_team_code(1, 1), SCHEDULE_USER_MANAGED);
    add(0, 45, 0, 1, SCHEDULE_USER_MANAGED);
    const std::uint16_t november_30 = season_day_of_date(10, 29);
    // A target day replaces the play-until day only when it lies ahead: the regular season's end
    // gives 161 + 1 = 162 from day 20, but 170 stays 170. A featured game on day 40 gives 41, the
    // day after it.
    struct Case {
        const char* what;
        int button;
        int current, play_until;
        int expected;
    } cases[] = {
        {"one more day", DATE_ONE_MORE_DAY, 10, 20, 21},
        {"one more day stops at November 30", DATE_ONE_MORE_DAY, 10, november_30, november_30},
        {"end of the regular season", DATE_END_OF_REGULAR_SEASON, 10, 20, 162},
        {"end of the regular season, already past", DATE_END_OF_REGULAR_SEASON, 170, 170, 170},
        {"end of the first round", DATE_END_OF_FIRST_ROUND, 10, 20, 172},
        {"start of the final", DATE_START_OF_FINAL, 10, 20, 183},
        {"start of the final, already past", DATE_START_OF_FINAL, 190, 195, 195},
        {"end of the season, beyond November", DATE_END_OF_SEASON, 10, 20, 183 + 7 + 5},
        {"the featured game: the second league's on day 40", DATE_NEXT_FEATURED_GAME, 10, 20, 41},
        {"no featured game left", DATE_NEXT_FEATURED_GAME, 46, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        universe->current_day = static_cast<std::uint16_t>(c.current);
        universe->play_until_day = static_cast<std::uint16_t>(c.play_until);
        EXPECT_EQ(play_until_after_button(c.button), c.expected);
    }
    universe->series_length[0] = 0; // no first round: its end is the final's start
    // The play-until day is still 50 from the last case, well before the expected 183.
    universe->current_day = 10;
    EXPECT_EQ(play_until_after_button(DATE_END_OF_FIRST_ROUND), 183);
}

TEST_F(PlayDate, OpeningMovesANewSeasonToItsFirstScheduledDay) {
    add(0, 2, 0, 1);
    add(1, 1, make_team_code(1, 0), make_team_code(1, 1));
    universe->current_day = 0;
    universe->play_until_day = 0;
    prepare_play_league_games();
    EXPECT_EQ(universe->current_day, 1) << "the earlier of the two leagues' first days";
    EXPECT_EQ(universe->play_until_day, 1);
    // Once the season is under way both days are left alone, even though the scheduled games are
    // on days 1 and 2.
    universe->current_day = 30;
    universe->play_until_day = 35;
    prepare_play_league_games();
    EXPECT_EQ(universe->current_day, 30);
    EXPECT_EQ(universe->play_until_day, 35);
}

} // namespace
} // namespace vellamore
