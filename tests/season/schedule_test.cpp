// Schedule operations: inserting and removing games in day order, day games before night
// games, a full schedule, doubleheaders and the day searches.
#include "season/schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/fixed_text.h"
#include "model/universe.h"

namespace vellamore {
namespace {

// Builds schedule entries by hand, passes them to the schedule functions and reads the resulting
// slots back as day and home pairs. The fixture makes one universe current for each test, because
// some functions are handed a league while others take no argument and work on the current
// universe. Insertion and removal start from cleared schedules or from one filled to its last
// slot; the ordering tests write slots directly so that the order starts out wrong. Used entries
// stand at the front, so schedule_length also shows whether a shift gained or lost one.
ScheduleEntry game(std::uint16_t day, std::uint8_t visitor, std::uint8_t home,
                   std::uint8_t flags = 0) {
    ScheduleEntry entry;
    clear_schedule_entry(entry);
    entry.day = day;
    entry.visitor = visitor;
    entry.home = home;
    entry.flags = flags;
    return entry;
}

class ScheduleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Day 0 is a real day in fill(), so a zeroed slot would not read as unused. Clearing both
        // leagues writes the unused mark before a test inserts anything.
        set_current_universe(universe.get());
        for (LeagueRecord& l : universe->leagues)
            clear_schedule(l);
    }
    // The global pointer is reset before the fixture's unique_ptr frees the record, so it does not
    // dangle between tests.
    void TearDown() override { set_current_universe(nullptr); }

    LeagueRecord& league(int l = 0) { return universe->leagues[l]; }

    // (day, home) of the first n entries.
    std::vector<std::pair<int, int>> day_home(int n, int l = 0) {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < n; ++i)
            out.emplace_back(int{league(l).schedule[i].day}, int{league(l).schedule[i].home});
        return out;
    }

    // Every slot used, one game a day; days 0..2499.
    void fill(int l) {
        // Day equals index here, so after a shift the day found in a slot tells which slot it came
        // from.
        for (int i = 0; i < SCHEDULE_SIZE; ++i)
            league(l).schedule[i] = game(static_cast<std::uint16_t>(i), 1, 2);
    }

    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
};

TEST_F(ScheduleTest, ClearingEmptiesEntriesAndBothLeaguesPostseason) {
    league(0).schedule[7] = game(3, 1, 2, SCHEDULE_PLAYED);
    league(0).schedule[7].runs[1] = 5;
    league(1).postseason_teams[4] = 0x21;
    league(1).postseason_wins[4] = 3;
    league(0).postseason_losses[8] = 2;
    // Only the first league is passed, yet the post-season values planted in the second league
    // must be gone as well.
    clear_schedule(league(0));

    const ScheduleEntry& e = league(0).schedule[7];
    EXPECT_EQ(e.day, SCHEDULE_UNUSED_DAY);
    EXPECT_EQ(e.flags, 0);
    EXPECT_EQ(e.visitor, NO_TEAM);
    EXPECT_EQ(e.home, NO_TEAM);
    EXPECT_EQ(e.runs[1], 0);
    EXPECT_EQ(league(1).postseason_teams[4], NO_TEAM);
    EXPECT_EQ(league(1).postseason_wins[4], 0);
    EXPECT_EQ(league(0).postseason_losses[8], 0);
    EXPECT_EQ(schedule_length(league(0)), 0);
}

TEST_F(ScheduleTest, InsertKeepsDaysInOrderAndDayGamesBeforeNightGames) {
    ASSERT_TRUE(insert_game(league(), game(5, 1, 10, SCHEDULE_NIGHT)));
    EXPECT_EQ(day_home(1), (std::vector<std::pair<int, int>>{{5, 10}}));

    insert_game(league(), game(5, 2, 11, SCHEDULE_NIGHT)); // night after night: insertion order
    insert_game(league(), game(5, 3, 12));                 // a day game goes in front
    insert_game(league(), game(3, 4, 13));
    insert_game(league(), game(9, 5, 14));
    // Day 5 now holds home teams 12 (day), 10 and 11 (night). The new day game goes between 12 and
    // 10: behind its equals, ahead of the night games.
    insert_game(league(), game(5, 6, 15)); // behind the other day game
    EXPECT_EQ(day_home(6), (std::vector<std::pair<int, int>>{
                               {3, 13}, {5, 12}, {5, 15}, {5, 10}, {5, 11}, {9, 14}}));
    EXPECT_EQ(schedule_length(league()), 6);
}

TEST_F(ScheduleTest, PlayedGamesOfADayAreNotMoved) {
    insert_game(league(), game(4, 1, 10, SCHEDULE_NIGHT | SCHEDULE_PLAYED));
    insert_game(league(), game(4, 2, 11, SCHEDULE_NIGHT));
    // An unplayed day game would normally go ahead of both night games. Here it passes 11 but
    // stops behind 10, which is already played, giving 10, 12, 11.
    insert_game(league(), game(4, 3, 12));
    EXPECT_EQ(day_home(3), (std::vector<std::pair<int, int>>{{4, 10}, {4, 12}, {4, 11}}));
}

TEST_F(ScheduleTest, OrderAllDaysOrdersEveryDay) {
    const ScheduleEntry entries[] = {
        game(1, 1, 10, SCHEDULE_NIGHT), game(1, 2, 11), game(2, 3, 12, SCHEDULE_NIGHT),
        game(2, 4, 13, SCHEDULE_NIGHT), game(2, 5, 14), game(7, 6, 15)};
    // Writing the slots directly bypasses the ordering done by insert_game. Days already ascend,
    // but on days 1 and 2 a night game precedes the day game; 12 and 13, both night games, must
    // keep their order.
    for (int i = 0; i < 6; ++i)
        league().schedule[i] = entries[i];
    order_all_days(league());
    EXPECT_EQ(day_home(6), (std::vector<std::pair<int, int>>{
                               {1, 11}, {1, 10}, {2, 14}, {2, 12}, {2, 13}, {7, 15}}));
}

TEST_F(ScheduleTest, AFullScheduleRefusesAnInsert) {
    fill(0);
    EXPECT_EQ(schedule_length(league()), SCHEDULE_SIZE);
    EXPECT_FALSE(insert_game(league(), game(3, 7, 8)));
    // Nothing moved, nothing spilled into the second league.
    EXPECT_EQ(league(0).schedule[3].home, 2);
    EXPECT_EQ(league(0).schedule[4].day, 4);
    EXPECT_EQ(league(0).schedule[SCHEDULE_SIZE - 1].day, SCHEDULE_SIZE - 1);
    EXPECT_EQ(schedule_length(league(1)), 0);
    // A shift running past the last slot of the first league could damage the second league's
    // record, so its schedule and name are checked too.
    EXPECT_EQ(league(1).name[0], 0);

    // One slot free: the insert fits and fills it.
    remove_game(league(), 0);
    EXPECT_TRUE(insert_game(league(), game(3, 7, 8)));
    // The removal moved days 1..2499 to indexes 0..2498. The insert at index 3 pushes day 4 and
    // later back up by one, so day 2499 is in the last slot again.
    EXPECT_EQ(schedule_length(league()), SCHEDULE_SIZE);
    EXPECT_EQ(league().schedule[3].home, 8); // behind the day-3 game, which moved to index 2
}

TEST_F(ScheduleTest, RemovingFromAFullScheduleFreesTheLastSlot) {
    // In both leagues: behind the first league's schedule lies the second league's record,
    // behind the second's nothing.
    set_field_text(league(1).name, "SECOND");
    for (int l = 0; l < 2; ++l) {
        fill(l);
        remove_game(league(l), 10);
        EXPECT_EQ(league(l).schedule[10].day, 11);
        // Closing the gap at index 10 moves day 2499 from index 2499 to 2498. The slot it left
        // must be cleared, or the last game would appear twice.
        EXPECT_EQ(league(l).schedule[SCHEDULE_SIZE - 2].day, SCHEDULE_SIZE - 1);
        EXPECT_EQ(league(l).schedule[SCHEDULE_SIZE - 1].day, SCHEDULE_UNUSED_DAY);
        EXPECT_EQ(league(l).schedule[SCHEDULE_SIZE - 1].home, NO_TEAM);
        EXPECT_EQ(schedule_length(league(l)), SCHEDULE_SIZE - 1);

        fill(l);
        // Nothing lies behind this entry to shift down, so removal amounts to clearing the slot.
        remove_game(league(l), SCHEDULE_SIZE - 1); // the very last slot
        EXPECT_EQ(league(l).schedule[SCHEDULE_SIZE - 1].day, SCHEDULE_UNUSED_DAY);
        EXPECT_EQ(schedule_length(league(l)), SCHEDULE_SIZE - 1);
    }
    EXPECT_EQ(field_text(league(1).name), "SECOND");
}

TEST_F(ScheduleTest, RemovingTheLastUsedEntryShortensTheSchedule) {
    for (std::uint16_t d = 1; d <= 4; ++d)
        insert_game(league(), game(d, 1, 2));
    remove_game(league(), 3);
    EXPECT_EQ(schedule_length(league()), 3);
    EXPECT_EQ(league().schedule[3].day, SCHEDULE_UNUSED_DAY);
    remove_game(league(), 0);
    EXPECT_EQ(day_home(2), (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}}));
    // One below the first index and one past the last: both calls must leave the two remaining
    // games alone.
    remove_game(league(), -1);
    remove_game(league(), SCHEDULE_SIZE);
    EXPECT_EQ(schedule_length(league()), 2);
}

TEST_F(ScheduleTest, DoubleheaderStatus) {
    // The games are inserted in their final order, so the indexes in the cases match the order of
    // these calls. Team 11 also hosts on day 7, which must not count towards its day 6
    // doubleheader.
    insert_game(league(), game(6, 1, 10));
    insert_game(league(), game(6, 2, 11));
    insert_game(league(), game(6, 2, 11, SCHEDULE_NIGHT));
    insert_game(league(), game(7, 3, 11));
    const struct {
        int index;
        std::uint8_t status;
    } cases[] = {
        {0, DOUBLEHEADER_NONE},   // another pair plays that day, but team 10 hosts once
        {1, DOUBLEHEADER_FIRST},  // team 11's day game
        {2, DOUBLEHEADER_SECOND}, // and its night game
        {3, DOUBLEHEADER_NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doubleheader_status(league(), league().schedule[c.index]), c.status) << c.index;
    // Index 4 is the first unused slot, which has a status of its own rather than counting as a
    // single game.
    EXPECT_EQ(doubleheader_status(league(), league().schedule[4]), DOUBLEHEADER_NO_GAME);
}

TEST_F(ScheduleTest, DaySearches) {
    // Day 5 is left out on purpose: it breaks the run of games that consecutive_game_days counts.
    for (std::uint16_t d : {2, 3, 4, 6})
        insert_game(league(), game(d, 1, 2));
    insert_game(league(), game(3, 3, 4));
    insert_game(league(), game(4, 4, 3));

    EXPECT_TRUE(team_plays_on_day(league(), 1, 2));
    EXPECT_TRUE(team_busy_on_day(league(), 2, 6));
    EXPECT_FALSE(team_plays_on_day(league(), 1, 5));
    EXPECT_FALSE(team_plays_on_day(league(), 3, 2));
    EXPECT_FALSE(team_plays_on_day(league(), 1, -1));

    // The day comes before the teams in this call, but last in team_plays_on_day. Teams 3 and 4
    // swap home and visitor between days 3 and 4, and either way round counts as a meeting.
    EXPECT_TRUE(teams_meet_on_day(league(), 3, 4, 3));
    EXPECT_TRUE(teams_meet_on_day(league(), 4, 4, 3));
    // Teams 1 and 3 both play on day 3, but against other opponents.
    EXPECT_FALSE(teams_meet_on_day(league(), 3, 1, 3));
    EXPECT_FALSE(teams_meet_on_day(league(), -1, 1, 2));

    // Counting starts on the day before the one given and runs back to the first day without a
    // game. From day 7 it finds day 6 and stops at 5; from day 6 it stops at once, although the
    // team plays on day 6 itself.
    EXPECT_EQ(consecutive_game_days(league(), 1, 5), 3); // days 4, 3, 2
    EXPECT_EQ(consecutive_game_days(league(), 1, 7), 1);
    EXPECT_EQ(consecutive_game_days(league(), 1, 6), 0);
    EXPECT_EQ(consecutive_game_days(league(), 3, 5), 2);
    EXPECT_EQ(consecutive_game_days(league(), 1, 0), 0);
}

TEST_F(ScheduleTest, LastScheduledAndAllStarDays) {
    EXPECT_EQ(last_scheduled_day(), 0);
    EXPECT_EQ(all_star_day(), SCHEDULE_UNUSED_DAY);
    insert_game(league(1), game(170, 0x21, 0x22));
    // The result is the later last day of the two leagues: 170 against nothing, then 170 against
    // 120, then 180 against 170.
    EXPECT_EQ(last_scheduled_day(), 170); // the first league is empty
    insert_game(league(0), game(120, 1, 2));
    EXPECT_EQ(last_scheduled_day(), 170);
    insert_game(league(0), game(180, 1, 2));
    EXPECT_EQ(last_scheduled_day(), 180);

    insert_game(league(0), game(94, ALL_STAR_SECOND, ALL_STAR_FIRST, SCHEDULE_NIGHT));
    EXPECT_EQ(all_star_day(), 94);
}

TEST_F(ScheduleTest, SortKeepsTheOrderOfEqualDays) {
    const ScheduleEntry entries[] = {game(9, 1, 10), game(2, 2, 11), game(9, 3, 12), game(2, 4, 13),
                                     game(5, 5, 14)};
    for (int i = 0; i < 5; ++i)
        league().schedule[i] = entries[i];
    sort_schedule(league());
    // Six entries are read although five were stored. The sixth shows that unused slots stay
    // behind the games, with day 0xffff and no team.
    EXPECT_EQ(day_home(6), (std::vector<std::pair<int, int>>{
                               {2, 11}, {2, 13}, {5, 14}, {9, 10}, {9, 12}, {0xffff, 255}}));
}

TEST_F(ScheduleTest, TeamIndexInUseFollowsTheDivisionCounts) {
    // A team index is ten times the division plus the place in it. Counts of 3, 0 and 10 therefore
    // put 0..2 and 20..29 in use, while -1 and 30 lie outside the table.
    league().division_teams[0] = 3;
    league().division_teams[1] = 0;
    league().division_teams[2] = 10;
    for (int index : {0, 2, 20, 29})
        EXPECT_TRUE(team_index_in_use(league(), index)) << index;
    for (int index : {3, 9, 10, 19, -1, 30})
        EXPECT_FALSE(team_index_in_use(league(), index)) << index;
}

} // namespace
} // namespace vellamore
