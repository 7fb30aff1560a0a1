// Schedule generators: what every generated season must hold (games per pair and per team,
// balanced hosting, one game a day per team, the All-Star break), the series search and the
// day and night flags.
#include "season/schedgen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/universe.h"
#include "season/schedule.h"

namespace vellamore {
namespace {

// Runs the schedule generators on leagues built from division sizes alone, then counts what the
// schedule holds and compares it with the totals asked for. The fixture points the current
// universe at a record it owns, a shape fills the team slots and empties both schedules, a
// generator writes entries, and a tally turns them back into counts per team and pair. Tests of
// the series search replace the random source with scripted draws and set the pair and credit
// tables by hand. The night-flag tests insert games one by one, run the flag pass and read the
// flags back.
struct Shape {
    const char* name;
    // Teams in each division, by league; 0 is an empty division.
    std::uint8_t divisions[2][3];
};

// What a generated schedule holds, counted from its entries.
struct Tally {
    std::map<std::pair<int, int>, int> pair_games; // by (lower, higher) index
    std::map<std::pair<int, int>, int> hosted;     // (host, guest)
    std::map<int, int> team_games;
    std::set<int> league_game_days;
    std::vector<int> all_star_days;
    int first_day = -1;
    int last_day = -1;
    // Broken rules are collected as text while the count goes on; the tests ask for an empty list
    // and print its first entry otherwise.
    std::vector<std::string> faults;
};

Tally tally(const LeagueRecord& league) {
    Tally t;
    std::map<int, std::set<int>> teams_of_day;
    // -1 lies below day 0, so the first entry cannot count as out of order. Equal days pass, since
    // many games share a day.
    int previous_day = -1;
    for (int i = 0; i < SCHEDULE_SIZE; ++i) {
        const ScheduleEntry e = league.schedule[i];
        if (e.day == SCHEDULE_UNUSED_DAY) {
            // The first unused entry ends the schedule. The rest is still scanned, because a game
            // behind it would be missing from the counts below.
            for (int k = i; k < SCHEDULE_SIZE; ++k)
                if (league.schedule[k].day != SCHEDULE_UNUSED_DAY)
                    t.faults.push_back("used entry behind an unused one at " + std::to_string(k));
            break;
        }
        if (e.day < previous_day) t.faults.push_back("out of order at " + std::to_string(i));
        previous_day = e.day;
        // The All-Star entry carries side codes in place of team numbers. It is set aside before
        // the day range and the team counts, so its day does not show up among the league game
        // days.
        if (e.home == ALL_STAR_FIRST || e.home == ALL_STAR_SECOND) {
            t.all_star_days.push_back(e.day);
            continue;
        }
        if (t.first_day < 0) t.first_day = e.day;
        t.last_day = e.day;
        t.league_game_days.insert(e.day);
        const int h = e.home, v = e.visitor;
        // The mask keeps the index within 0 to 31 whatever the entry holds (255 becomes 31). An
        // empty stem means that no team has the slot.
        if (league.team_stems[h & 31][0] == 0 || league.team_stems[v & 31][0] == 0 || h == v)
            t.faults.push_back("bad teams at " + std::to_string(i));
        // A set's insert reports false for a value it already holds, so a team's second game on
        // one day is a fault: a generated season may hold no doubleheader.
        for (int team : {h, v})
            if (!teams_of_day[e.day].insert(team).second)
                t.faults.push_back("team " + std::to_string(team) + " twice on day " +
                                   std::to_string(e.day));
        // The lower index goes first here, so 3 at 5 and 5 at 3 count as one pair, while hosted
        // keeps them apart for the hosting check.
        t.pair_games[{std::min(h, v), std::max(h, v)}] += 1;
        t.hosted[{h, v}] += 1;
        t.team_games[h] += 1;
        t.team_games[v] += 1;
    }
    return t;
}

std::vector<int> teams_of(const LeagueRecord& league) {
    std::vector<int> teams;
    for (int i = 0; i < LEAGUE_TEAMS; ++i)
        if (team_in_use(league, i)) teams.push_back(i);
    return teams;
}

class SchedgenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        set_current_universe(universe.get());
        universe->season_year = 1996;
        // Starts with no teams and empty schedules; a test that needs teams calls shape again.
        shape({"", {{0, 0, 0}, {0, 0, 0}}});
        set_random_seed(1234);
    }
    // The fixture owns the universe and only lends it to the global pointer, so the pointer is
    // cleared before the member is freed. Clearing the hook keeps a script from being used after
    // the test that owns it.
    void TearDown() override {
        set_random_hook(nullptr, nullptr);
        set_current_universe(nullptr);
    }

    // Each division has ten slots: sizes 5, 4 and 5 fill 0 to 4, 10 to 13 and 20 to 24. The sizes
    // are written to the league and to the universe, which both hold them. Old stems are wiped
    // first, so a smaller shape keeps no team of a larger one.
    void shape(const Shape& s) {
        for (int l = 0; l < 2; ++l) {
            LeagueRecord& league = universe->leagues[l];
            std::memset(league.team_stems, 0, sizeof(league.team_stems));
            for (int d = 0; d < 3; ++d) {
                league.division_teams[d] = s.divisions[l][d];
                universe->division_teams[l][d] = s.divisions[l][d];
                for (int k = 0; k < s.divisions[l][d]; ++k)
                    set_field_text(league.team_stems[d * 10 + k], "T" + std::to_string(d * 10 + k));
            }
            clear_schedule(league);
        }
    }

    // Both pair credits: hosting within 4 games either way.
    void expect_balanced_hosting(const Tally& t, const LeagueRecord& league) {
        for (int a : teams_of(league))
            for (int b : teams_of(league)) {
                if (a >= b) continue;
                // Without a game at h against v there is no key, and the count is 0. A pair with 5
                // games at one team and none at the other therefore exceeds the limit of 4.
                auto at = [&](int h, int v) {
                    auto it = t.hosted.find({h, v});
                    return it == t.hosted.end() ? 0 : it->second;
                };
                EXPECT_LE(std::abs(at(a, b) - at(b, a)), 4) << a << " v " << b;
            }
    }

    LeagueRecord& league(int l = 0) { return universe->leagues[l]; }

    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
};

// Both leagues of each shape have an even number of teams: 8 and 6, 14 and 12, 14 and 14.
const Shape EVEN_SHAPES[] = {
    {"2x1", {{8, 0, 0}, {6, 0, 0}}},
    {"2x2", {{7, 7, 0}, {6, 6, 0}}},
    {"2x3", {{5, 4, 5}, {5, 5, 4}}},
};

// Each league is generated by its own call, yet both must keep the same break, because the
// universe holds a single all_star_day.
TEST_F(SchedgenTest, ByTotalGivesEveryTeamItsGamesWithAnAllStarBreak) {
    for (const Shape& s : EVEN_SHAPES) {
        SCOPED_TRACE(s.name);
        shape(s);
        universe->all_star_game = 1;
        for (LeagueRecord& l : universe->leagues)
            schedule_by_total(l, 162);
        EXPECT_EQ(universe->all_star_day, 94);

        for (int l = 0; l < 2; ++l) {
            const Tally t = tally(league(l));
            // The message is evaluated only when the check fails, so front is not called on an
            // empty list.
            EXPECT_TRUE(t.faults.empty()) << t.faults.front();
            EXPECT_EQ(t.first_day, 2);
            for (int team : teams_of(league(l))) {
                // at throws for a team without a single game, so a team left out altogether fails
                // the test too.
                EXPECT_EQ(t.team_games.at(team), 162) << team;
            }
            expect_balanced_hosting(t, league(l));
            // One All-Star game in each league, on day 94; days 93 to 95 without league games.
            EXPECT_EQ(t.all_star_days, std::vector<int>{94});
            for (int day = 93; day <= 95; ++day) {
                EXPECT_EQ(t.league_game_days.count(day), 0u) << day;
            }
        }
    }
}

TEST_F(SchedgenTest, NoSeriesStartsDuringTheBreak) {
    shape(EVEN_SHAPES[1]);
    universe->all_star_game = 1;
    schedule_by_total(league(0), 162);
    // A game on day 92 belongs to a series that started before it: the pair also plays on 91.
    for (int i = 0; i < schedule_length(league(0)); ++i) {
        const ScheduleEntry e = league(0).schedule[i];
        if (e.day == 92) {
            EXPECT_TRUE(teams_meet_on_day(league(0), 91, e.home, e.visitor));
        }
        // Day 94 passes because this loop reads the raw entries, the All-Star game among them; 93
        // and 95 do not.
        EXPECT_TRUE(e.day <= 92 || e.day >= 96 || e.day == 94) << e.day;
    }
}

TEST_F(SchedgenTest, WithoutAnAllStarGameThereIsNoBreak) {
    shape(EVEN_SHAPES[0]);
    universe->all_star_game = 0;
    const std::uint16_t end = schedule_by_total(league(0), 40);
    const Tally t = tally(league(0));
    EXPECT_TRUE(t.all_star_days.empty());
    EXPECT_TRUE(t.faults.empty()) << t.faults.front();
    // The day after the last day on which a series started: its games may run on 3 more days.
    EXPECT_GE(t.last_day + 1, end);
    // If the last series starts on day 50, end is 51. One game makes last_day + 1 equal to 51, and
    // four games run to day 53 and make it 54, which is end + 3.
    EXPECT_LE(t.last_day + 1, end + 3);
    for (int team : teams_of(league(0)))
        EXPECT_EQ(t.team_games.at(team), 40);
}

TEST_F(SchedgenTest, ByOpponentGivesEveryPairItsGames) {
    const Shape shapes[] = {
        {"2x1", {{8, 0, 0}, {6, 0, 0}}},
        {"2x2", {{7, 7, 0}, {5, 5, 0}}},
        {"2x3", {{5, 4, 5}, {3, 2, 2}}},
        {"odd", {{5, 0, 0}, {3, 4, 0}}},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        shape(s);
        universe->all_star_game = 1; // no break in this mode
        for (LeagueRecord& l : universe->leagues)
            schedule_by_opponent(l, 9);
        for (int l = 0; l < 2; ++l) {
            const Tally t = tally(league(l));
            EXPECT_TRUE(t.faults.empty()) << t.faults.front();
            EXPECT_TRUE(t.all_star_days.empty());
            EXPECT_EQ(t.first_day, 2);
            const std::vector<int> teams = teams_of(league(l));
            // Five teams with 9 games a pair play 9 * 4 = 36 games each.
            for (int team : teams)
                EXPECT_EQ(t.team_games.at(team), 9 * (static_cast<int>(teams.size()) - 1));
            for (const auto& [pair, games] : t.pair_games)
                EXPECT_EQ(games, 9);
            // The loop above sees only pairs that met at least once, so the number of pairs is
            // what reveals one that never did: five teams must give 10.
            EXPECT_EQ(t.pair_games.size(), teams.size() * (teams.size() - 1) / 2);
            expect_balanced_hosting(t, league(l));
        }
    }
}

TEST_F(SchedgenTest, AFullLeagueStaysWithinTheSchedule) {
    shape({"30", {{10, 10, 10}, {0, 0, 0}}});
    universe->all_star_game = 1;
    schedule_by_total(league(0), 162);
    const Tally t = tally(league(0));
    EXPECT_TRUE(t.faults.empty()) << t.faults.front();
    // Each game serves two teams, so 30 teams with 162 games need 2430 entries, and the All-Star
    // game makes 2431.
    EXPECT_EQ(schedule_length(league(0)), 30 * 162 / 2 + 1);
    for (int team : teams_of(league(0)))
        EXPECT_EQ(t.team_games.at(team), 162);
}

// Three teams of 3 games fill 9 places, which is 4 games at most, and the result has to stay below
// even that. Four teams of 5 fill 20 places and come out whole at 10 games.
TEST_F(SchedgenTest, SpreadGamesStopsWhenTheTeamsLeftShortHaveNobodyToPlay) {
    shape({"3", {{3, 0, 0}, {0, 0, 0}}});
    // Three teams of three games: once two have met, the third has nobody at its count.
    EXPECT_LT(spread_games(league(0), 3), 4);
    shape({"4", {{4, 0, 0}, {0, 0, 0}}});
    EXPECT_EQ(spread_games(league(0), 5), 10);
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(remaining_games(a), 5);
}

// ---- the series search ----

struct Script {
    std::vector<int> values;
    // The range of each draw asked for, which also tells a test how many draws were made.
    std::vector<std::uint32_t> asked;
    std::size_t next = 0;
};

// Takes the place of the random source. Once the values run out each draw is 0, so a search that
// draws longer than its list stays repeatable.
int scripted(std::uint32_t n, void* context) {
    auto* s = static_cast<Script*>(context);
    s->asked.push_back(n);
    return s->next < s->values.size() ? s->values[s->next++] : 0;
}

class PickSeriesTest : public SchedgenTest {
  protected:
    // The base class must run first, as it makes the universe current. No pair has games left to
    // start with, and 100 in both directions of home_balance stands for equal hosting credit.
    void SetUp() override {
        SchedgenTest::SetUp();
        shape({"6", {{6, 0, 0}, {0, 0, 0}}});
        std::memset(pair_games, 0, sizeof(pair_games));
        std::memset(home_balance, 100, sizeof(home_balance));
    }
    // Games left are kept in both directions, so the two entries must agree whichever team of the
    // pair is drawn first.
    void set_pair(int a, int b, int games) {
        pair_games[a][b] = static_cast<std::uint8_t>(games);
        pair_games[b][a] = static_cast<std::uint8_t>(games);
    }
    // The hook is in place for this one call only, so nothing done around it uses up the script. b
    // is the day of the break.
    int pick(std::uint16_t day, std::uint16_t& pair, std::vector<int> draws,
             std::uint32_t b = NO_BREAK_DAY) {
        script.values = std::move(draws);
        set_random_hook(scripted, &script);
        const int n = pick_series(league(0), day, pair, b);
        set_random_hook(nullptr, nullptr);
        return n;
    }
    void add_game(std::uint16_t day, int visitor, int home) {
        ScheduleEntry e;
        clear_schedule_entry(e);
        e.day = day;
        e.visitor = static_cast<std::uint8_t>(visitor);
        e.home = static_cast<std::uint8_t>(home);
        insert_game(league(0), e);
    }
    Script script;
};

// pair comes back with the visitor in the high byte and the host in the low byte: 5 * 256 + 3 is
// team 5 at team 3. The games of the series are taken off both directions of pair_games.
TEST_F(PickSeriesTest, TheFirstDrawIsTheFirstTeamWhoHostsOnEqualCredit) {
    set_pair(3, 5, 2);
    std::uint16_t pair = 0;
    EXPECT_EQ(pick(10, pair, {3, 5}), 2);
    EXPECT_EQ(script.asked, (std::vector<std::uint32_t>{30, 30}));
    EXPECT_EQ(pair, 5 * 256 + 3); // team 3, drawn first, hosts team 5
    EXPECT_EQ(pair_games[3][5], 0);
    EXPECT_EQ(pair_games[5][3], 0);
    // Each game costs the host one credit and gives the visitor one: two games turn 100 and 100
    // into 98 and 102.
    EXPECT_EQ(home_balance[3][5], 98);
    EXPECT_EQ(home_balance[5][3], 102);

    // Now team 5 has the credit and hosts, whichever team is drawn first.
    set_pair(3, 5, 1);
    EXPECT_EQ(pick(12, pair, {3, 5}), 1);
    EXPECT_EQ(pair, 3 * 256 + 5);
}

// With 7 games left the weekday decides: 4 from a Sunday or Monday, 3 from a Saturday or Tuesday.
// With 4 left the series has 2 games, which leaves 2 for another.
TEST_F(PickSeriesTest, SeriesLengthByGamesLeftAndWeekday) {
    // 1996: day 0 (April 1) is a Monday, so day 5 is a Saturday and day 6 a Sunday.
    const struct {
        int left;
        std::uint16_t day;
        int length;
    } cases[] = {
        {8, 5, 4}, {8, 6, 4}, {6, 6, 3}, {5, 6, 3}, {4, 6, 2}, {4, 5, 2}, {7, 5, 3},
        {7, 6, 4}, {7, 7, 4}, {7, 8, 3}, {3, 6, 3}, {2, 5, 2}, {1, 6, 1},
    };
    for (const auto& c : cases) {
        // A pick uses up games, so the count is written anew for each case. The hosting credit is
        // not reset, and the host is not checked here.
        set_pair(0, 1, c.left);
        std::uint16_t pair = 0;
        EXPECT_EQ(pick(c.day, pair, {0, 1}), c.length) << c.left << " left on day " << c.day;
    }
}

TEST_F(PickSeriesTest, SeriesBeforeTheBreakEndTwoDaysBeforeIt) {
    universe->all_star_game = 1;
    set_pair(0, 1, 8);
    std::uint16_t pair = 0;
    // Two days before day 94 is day 92, so a series from day 91 has room for 2 games although 8
    // are left; 6 remain.
    EXPECT_EQ(pick(91, pair, {0, 1}, 94), 2);
    EXPECT_EQ(pair_games[0][1], 6);
    // Without an All-Star game the break day passed in does not shorten the series: 6 left give 3.
    universe->all_star_game = 0;
    EXPECT_EQ(pick(91, pair, {0, 1}, 94), 3);
}

TEST_F(PickSeriesTest, TeamsThatJustMetArePassedOverForAnAlternative) {
    // Teams 0 and 1 met yesterday; 2 and 3 met three days ago. All four have games left.
    add_game(9, 0, 1);
    add_game(7, 2, 3);
    set_pair(0, 1, 3);
    set_pair(2, 3, 3);
    std::uint16_t pair = 0;
    EXPECT_EQ(pick(10, pair, {0, 1}), 3);
    EXPECT_TRUE(pair == 2 * 256 + 3 || pair == 3 * 256 + 2) << pair;
    // The pair passed over keeps its games, while 2 and 3 have used up theirs. That leaves 0
    // against 1 as the only pair for the next pick.
    EXPECT_EQ(pair_games[0][1], 3);

    // Without an alternative they meet again, once the search has gone long enough.
    EXPECT_EQ(pick(10, pair, {0, 1}), 3);
    EXPECT_TRUE(pair == 0 * 256 + 1 || pair == 1 * 256 + 0) << pair;
}

TEST_F(PickSeriesTest, BlockedTeamsStartNoSeries) {
    set_pair(0, 1, 3);
    set_pair(2, 3, 3);
    add_game(13, 0, 1); // play tomorrow
    for (std::uint16_t d = 0; d < 12; ++d)
        add_game(d, 2, 4); // twelve days in a row
    set_pair(3, 4, 0);
    std::uint16_t pair = 0;
    // Each pair with games left has a blocked team: 0 and 1 play on day 13, and 2 has played on
    // days 0 to 11. The search must give up with length 0 and take no games off.
    EXPECT_EQ(pick(12, pair, {0, 0}), 0);
    EXPECT_EQ(pair, 0xffff);
    EXPECT_EQ(pair_games[0][1], 3);
    EXPECT_EQ(pair_games[2][3], 3);
}

// ---- the All-Star game and the night flags ----

TEST_F(SchedgenTest, AllStarGameInBothLeagues) {
    for (int year : {1995, 1996}) {
        // shape empties both schedules, so this year's All-Star game is entry 0 in each league.
        shape(EVEN_SHAPES[0]);
        universe->season_year = static_cast<std::uint16_t>(year);
        add_all_star_game(103);
        EXPECT_EQ(universe->all_star_day, 103);
        for (int l = 0; l < 2; ++l) {
            const ScheduleEntry e = league(l).schedule[0];
            EXPECT_EQ(e.day, 103);
            EXPECT_EQ(e.flags, SCHEDULE_NIGHT | SCHEDULE_USER_MANAGED);
            // The first side hosts in odd years such as 1995, the second in even ones.
            EXPECT_EQ(e.home, year % 2 ? ALL_STAR_FIRST : ALL_STAR_SECOND);
            EXPECT_EQ(e.visitor, year % 2 ? ALL_STAR_SECOND : ALL_STAR_FIRST);
        }
    }
}

class NightFlagsTest : public SchedgenTest {
  protected:
    void add(std::uint16_t day, int visitor, int home, std::uint8_t flags = 0) {
        ScheduleEntry e;
        clear_schedule_entry(e);
        e.day = day;
        e.visitor = static_cast<std::uint8_t>(visitor);
        e.home = static_cast<std::uint8_t>(home);
        e.flags = flags;
        insert_game(league(0), e);
    }
    // The night flags of the day's games in schedule order.
    std::vector<int> nights(std::uint16_t day) {
        // The tests compare these values with 0 and 1, which relies on SCHEDULE_NIGHT being the
        // lowest bit.
        std::vector<int> out;
        for (int i = 0; i < schedule_length(league(0)); ++i)
            if (league(0).schedule[i].day == day)
                out.push_back(league(0).schedule[i].flags & SCHEDULE_NIGHT);
        return out;
    }
};

TEST_F(NightFlagsTest, EveryGameOfTheDayGetsItsFlag) {
    // 1996: day 7 is a Monday, day 8 a Tuesday, day 12 a Saturday.
    for (int g = 0; g < 7; ++g)
        add(7, 2 * g, 2 * g + 1);
    // The Saturday games start with the flag and the Monday games without it, so the pass has to
    // clear it as well as set it.
    for (int g = 0; g < 7; ++g)
        add(12, 2 * g, 2 * g + 1, SCHEDULE_NIGHT);
    set_night_flags(league(0));
    EXPECT_EQ(nights(7), std::vector<int>(7, 1));
    EXPECT_EQ(nights(12), std::vector<int>(7, 0));
}

TEST_F(NightFlagsTest, OneDrawForEachLoneTuesdayGame) {
    for (int g = 0; g < 6; ++g)
        add(8, 2 * g, 2 * g + 1);
    // The Monday game takes no draw: seven games are in the schedule, but only six draws are
    // expected.
    add(7, 20, 21);
    Script script;
    // Draws below 200 keep a Tuesday game in daylight.
    script.values = {500, 199, 200, 0, 999, 150};
    set_random_hook(scripted, &script);
    set_night_flags(league(0));
    set_random_hook(nullptr, nullptr);
    EXPECT_EQ(script.asked, std::vector<std::uint32_t>(6, 1000));
    // Ordered afterwards: the day games first, then the night games, each in their order.
    EXPECT_EQ(nights(8), (std::vector<int>{0, 0, 0, 1, 1, 1}));
    // Hosts 1, 3, 5, 7, 9 and 11 get the six draws in turn. 199, 0 and 150 keep 3, 7 and 11 in
    // daylight; 200 is no longer below the limit, so 5 plays at night with 1 and 9.
    const int homes[] = {21, 3, 7, 11, 1, 5, 9};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(league(0).schedule[i].home, homes[i]) << i;
}

// The two games of a doubleheader need not be neighbours after the pass: the lone game of host 3
// ends up between the two of host 1.
TEST_F(NightFlagsTest, DoubleheadersAndTheAllStarGame) {
    add(7, 2, 1);                 // Monday, team 1 hosts twice: the first game by day
    add(7, 2, 1, SCHEDULE_NIGHT); // the second at night
    add(7, 4, 3);                 // a lone Monday game at night
    // Entered without the night flag, the All-Star game must still come out as a night game.
    add(94, ALL_STAR_SECOND, ALL_STAR_FIRST);
    set_night_flags(league(0));
    EXPECT_EQ(nights(7), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(league(0).schedule[0].home, 1);
    EXPECT_EQ(league(0).schedule[1].home, 3);
    EXPECT_EQ(league(0).schedule[2].home, 1);
    EXPECT_EQ(nights(94), std::vector<int>{1});
}

TEST_F(SchedgenTest, AGeneratedSeasonIsTheSameForTheSameSeed) {
    shape(EVEN_SHAPES[2]);
    auto run = [&] {
        for (LeagueRecord& l : universe->leagues)
            clear_schedule(l);
        // The seed is set again right before the generator, so both runs start from the same
        // random state and from empty schedules. The entries are compared as bytes, which covers
        // days and flags as well as teams.
        set_random_seed(77);
        schedule_by_total(league(0), 30);
        set_night_flags(league(0));
        return std::vector<std::uint8_t>(
            reinterpret_cast<const std::uint8_t*>(&league(0).schedule[0]),
            reinterpret_cast<const std::uint8_t*>(&league(0).schedule[SCHEDULE_SIZE - 1]));
    };
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace vellamore
