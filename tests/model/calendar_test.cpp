// The season calendar: day 0 is April 1 and days run on through the months without gaps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "model/universe.h"

namespace vellamore {
namespace {

// Months count from 0 here, so index 1 is February, 3 is April and 11 is December.
TEST(Calendar, DaysInMonthWithTheLeapYearRules) {
    EXPECT_EQ(days_in_month(1, 1900), 28u); // divisible by 100, not by 400
    EXPECT_EQ(days_in_month(1, 2000), 29u); // divisible by 400
    EXPECT_EQ(days_in_month(1, 1996), 29u);
    EXPECT_EQ(days_in_month(1, 1995), 28u);
    EXPECT_EQ(days_in_month(0, 1995), 31u);
    EXPECT_EQ(days_in_month(3, 1995), 30u);
    EXPECT_EQ(days_in_month(7, 1995), 31u);
    EXPECT_EQ(days_in_month(10, 1995), 30u);
    EXPECT_EQ(days_in_month(11, 1995), 31u);
    EXPECT_EQ(days_in_month(12, 2000), 29u); // past December: counted like February
    EXPECT_EQ(days_in_month(12, 1999), 28u);
}

// Weekdays count from 0 for Sunday. The pairs around February check that the leap day is counted:
// January 1, 1996 is a Monday (1), and 31 + 29 = 60 days later, four weekdays on, March 1 is a
// Friday (5). In 1900, which has no leap day, 59 days move Monday only three weekdays, to Thursday
// (4).
TEST(Calendar, WeekdayOfMonthStartMatchesTheRealCalendar) {
    struct Case {
        unsigned month, year, weekday;
    };
    for (const Case c : {Case{0, 1995, 0}, Case{0, 1996, 1}, Case{2, 1996, 5}, Case{3, 1995, 6},
                         Case{3, 1996, 1}, Case{1, 2000, 2}, Case{2, 2000, 3}, Case{0, 1900, 1},
                         Case{2, 1900, 4}, Case{3, 2024, 1}}) {
        EXPECT_EQ(weekday_of_month_start(c.month, c.year), c.weekday)
            << "month " << c.month << " of " << c.year;
    }
}

TEST(Calendar, SeasonDayWeekdayCountsFromAprilFirst) {
    EXPECT_EQ(season_day_weekday(0, 1995), 6u);  // Saturday, April 1, 1995
    // Thirty days after a Saturday: (6 + 30) mod 7 = 1.
    EXPECT_EQ(season_day_weekday(30, 1995), 1u); // Monday, May 1
    EXPECT_EQ(season_day_weekday(7, 1995), 6u);

    // The one-argument form takes its year from the current universe. With 1996 set, day 0 gives
    // 1, where 1995 would give 6.
    auto universe = std::make_unique<UniverseRecord>();
    universe->season_year = 1996;
    set_current_universe(universe.get());
    EXPECT_EQ(season_day_weekday(0), 1u); // Monday, April 1, 1996
    // Unset before the unique_ptr frees the record, so that no later test finds it as the current
    // universe.
    set_current_universe(nullptr);
}

// Month and day of month both count from 0. August 1 is day 30 + 31 + 30 + 31 = 122, so day 152
// gives month 7 and day 30, which is August 31.
TEST(Calendar, SeasonDaysToMonthAndDay) {
    struct Case {
        unsigned day, month, day_of_month;
    };
    for (const Case c : {Case{0, 3, 0}, Case{29, 3, 29}, Case{30, 4, 0}, Case{152, 7, 30},
                         Case{153, 8, 0}, Case{244, 11, 0}}) {
        EXPECT_EQ(season_day_month(c.day, 1995), c.month) << "day " << c.day;
        EXPECT_EQ(season_day_of_month(c.day, 1995), c.day_of_month) << "day " << c.day;
    }
}

TEST(Calendar, SplitSeasonDayUsesTheMonthStartTable) {
    struct Case {
        unsigned day;
        std::uint8_t month, day_of_month;
    };
    // April counts from 0; later months give day - the last day of the month before.
    for (const Case c : {Case{0, 0, 0}, Case{29, 0, 29}, Case{30, 1, 1}, Case{152, 4, 31},
                         Case{153, 5, 1}, Case{244, 7, 31}, Case{300, 1, 15}}) {
        // No case expects 99, so an output that is left unwritten fails the check.
        std::uint8_t month = 99;
        std::uint8_t day_of_month = 99;
        split_season_day(c.day, month, day_of_month);
        EXPECT_EQ(month, c.month) << "day " << c.day;
        EXPECT_EQ(day_of_month, c.day_of_month) << "day " << c.day;
    }
}

// Both ends of the window count: day 153 is September 1, and day 180 is the last regular day set
// here.
TEST(Calendar, RostersExpandFromSeptemberFirstToTheLastRegularDay) {
    auto universe = std::make_unique<UniverseRecord>();
    universe->season_last_day = 180;
    struct Case {
        std::uint16_t day;
        bool expanded;
    };
    for (const Case c : {Case{0, false}, Case{152, false}, Case{153, true}, Case{180, true},
                         Case{181, false}}) {
        universe->current_day = c.day;
        EXPECT_EQ(rosters_expanded(*universe), c.expanded) << "day " << c.day;
    }

    // A season that ends before September never expands them.
    universe->season_last_day = 150;
    universe->current_day = 153;
    EXPECT_FALSE(rosters_expanded(*universe));

    EXPECT_FALSE(rosters_expanded()); // no universe loaded
    // The current day is still 153, so restoring the last day to 180 puts it back inside the
    // window for the call without an argument.
    universe->season_last_day = 180;
    set_current_universe(universe.get());
    EXPECT_TRUE(rosters_expanded());
    set_current_universe(nullptr);
}

} // namespace
} // namespace vellamore
