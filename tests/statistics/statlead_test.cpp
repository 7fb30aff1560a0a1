// Leader categories (text and sort key), qualification by schedule mode and statistics kind,
// position filters and the insertion sort of the leaders list.
#include "statistics/statlead.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/universe.h"

namespace vellamore {
namespace {

// The value, qualification and sort functions read their settings from globals, so SetUp puts each
// of those used here back to a known state. The default is a career list of batters with
// qualification off, over a universe of 162 games per team.
class StatleadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        universe = std::make_unique<UniverseRecord>();
        // Zeroing leaves schedule mode 0, no source year and no season days, so a test sets just
        // the fields it depends on.
        std::memset(universe.get(), 0, sizeof(UniverseRecord));
        universe->games_per_team = 162;
        set_current_universe(universe.get());
        leader_group = LEADER_GROUP_BATTING;
        leader_kind = LEADER_KIND_CAREER;
        leader_qualify = 0;
        leader_direction = LEADER_MOST;
        leader_view = LEADER_VIEW_ALL;
        leader_position_filter = LEADER_FILTER_ALL_BATTERS;
    }
    void TearDown() override {
        // The global universe pointer is cleared here, before the fixture's unique_ptr frees the
        // record it points to.
        set_current_universe(nullptr);
        leader_rows.clear();
        leader_count = 0;
    }
    std::unique_ptr<UniverseRecord> universe;
};

// With no walks, sacrifices or hit batsmen in the record, the at-bats are all the plate
// appearances there are, so pa can be set exactly on a threshold. They go to index 1, the side
// against right-handers.
PlayerRecord batter_with_plate_appearances(int pa) {
    PlayerRecord p{};
    set_field_text(p.last_name, "BATTER");
    p.position = 8;
    p.at_bats[1] = static_cast<std::uint16_t>(pa);
    return p;
}

// Innings are stored as the displayed figure without its point, the last digit counting outs: 1132
// stands for 113.2, one out short of 1140.
PlayerRecord pitcher_with_innings(int innings) {
    PlayerRecord p{};
    set_field_text(p.last_name, "PITCHER");
    p.position = 0;
    p.innings_pitched = static_cast<std::uint16_t>(innings);
    return p;
}

// A hand-built batter with different lines against left- and right-handed pitchers.
PlayerRecord sample_batter() {
    PlayerRecord p{};
    set_field_text(p.last_name, "SAMPLE");
    p.position = 6;
    // Index 0 holds the line against left-handers and index 1 the one against right-handers; a
    // total is their sum. The fields without an index have no split.
    p.at_bats[0] = 100; p.at_bats[1] = 300;
    p.hits[0] = 30;     p.hits[1] = 90;
    p.doubles[0] = 5;   p.doubles[1] = 20;
    p.triples[0] = 1;   p.triples[1] = 2;
    p.home_runs[0] = 4; p.home_runs[1] = 16;
    p.walks[0] = 10;    p.walks[1] = 40;
    p.strikeouts[0] = 25; p.strikeouts[1] = 50;
    p.intentional_walks = 7;
    p.sacrifice_flies = 4;
    p.sacrifice_bunts = 2;
    p.hit_by_pitch = 6;
    p.runs = 70;
    p.runs_batted_in = 80;
    p.stolen_bases = 9;
    p.caught_stealing = 3;
    p.grounded_into_double_plays = 11;
    p.pinch_at_bats = 8;
    p.pinch_hits = 3;
    p.pinch_home_runs = 1;
    p.games = 120;
    return p;
}

// The key is the number the list is sorted by. For a rate it is the shown text without the point,
// so .300 goes with 300 and 3.72 with 372.
struct Expected {
    int category;
    int split;
    const char* text;
    std::uint32_t key;
};

TEST_F(StatleadTest, EveryBattingCategoryShowsItsValueAndKey) {
    // Counts kept without a split are shown whole even for one side: category 13 against
    // left-handers still gives 7. Category 32 adds them whole as well, 100 + 10 + 6 + 4 + 2 = 122
    // against left-handers and 400 + 50 + 6 + 4 + 2 = 462 in total. Category 5 adds the rounded
    // rates, 386 + 528 = 914. Category 33 lies past the last one and gives an empty text and key
    // 0.
    const PlayerRecord p = sample_batter();
    // Total: AB 400, H 120, 2B 25, 3B 3, HR 20, BB 50, TB 120 + 25 + 6 + 60 = 211, 1B 72.
    const std::vector<Expected> table = {
        {0, SPLIT_TOTAL, "400", 400},  {0, SPLIT_VS_LEFT, "100", 100},
        {1, SPLIT_TOTAL, ".300", 300}, {1, SPLIT_VS_RIGHT, ".300", 300},
        {2, SPLIT_TOTAL, ".386", 386}, // (120 + 50 + 6) / (400 + 50 + 6)
        {3, SPLIT_TOTAL, ".528", 528}, {3, SPLIT_VS_LEFT, ".490", 490},
        {4, SPLIT_TOTAL, ".228", 228}, {5, SPLIT_TOTAL, ".914", 914},
        {6, SPLIT_TOTAL, "120", 120},  {6, SPLIT_VS_LEFT, "30", 30},
        {7, SPLIT_TOTAL, "72", 72},    {7, SPLIT_VS_LEFT, "20", 20},
        {8, SPLIT_TOTAL, "25", 25},    {9, SPLIT_TOTAL, "3", 3},
        {10, SPLIT_TOTAL, "20", 20},   {10, SPLIT_VS_RIGHT, "16", 16},
        {11, SPLIT_TOTAL, "211", 211}, {12, SPLIT_TOTAL, "50", 50},
        {13, SPLIT_VS_LEFT, "7", 7},   {14, SPLIT_TOTAL, "4", 4},
        {15, SPLIT_TOTAL, "2", 2},     {16, SPLIT_VS_LEFT, "6", 6},
        {17, SPLIT_TOTAL, "75", 75},   {18, SPLIT_TOTAL, ".187", 187}, // 75000 / 400 truncated
        {19, SPLIT_VS_LEFT, "70", 70}, {20, SPLIT_TOTAL, "80", 80},
        {21, SPLIT_TOTAL, "79", 79},   // (72 + 25 + 3 + 20 + 50) x 211 / 450
        {22, SPLIT_TOTAL, "130", 130}, {22, SPLIT_VS_LEFT, "146", 146},
        {23, SPLIT_TOTAL, "9", 9},     {24, SPLIT_TOTAL, "3", 3},
        {25, SPLIT_TOTAL, ".750", 750}, {26, SPLIT_TOTAL, "11", 11},
        {27, SPLIT_TOTAL, "8", 8},     {28, SPLIT_TOTAL, ".375", 375},
        {29, SPLIT_TOTAL, "3", 3},     {30, SPLIT_TOTAL, "1", 1},
        {31, SPLIT_TOTAL, "120", 120}, {32, SPLIT_TOTAL, "462", 462},
        {32, SPLIT_VS_LEFT, "122", 122}, {33, SPLIT_TOTAL, "", 0},
    };
    for (const Expected& e : table) {
        // The buffer starts with other text so that a category which leaves it unwritten fails,
        // above all the one expected to be empty.
        char text[LEADER_TEXT_SIZE] = "junk";
        EXPECT_EQ(batting_leader_value(p, e.category, e.split, text), e.key)
            << "category " << e.category << " split " << e.split;
        EXPECT_STREQ(text, e.text) << "category " << e.category << " split " << e.split;
    }
}

TEST_F(StatleadTest, EveryPitchingAndFieldingCategoryShowsItsValueAndKey) {
    PlayerRecord p{};
    set_field_text(p.last_name, "ARM");
    // 9.2 innings are 29 outs, so the earned run average is 4 x 27 / 29 = 3.72.
    p.innings_pitched = 92; // 9.2
    p.earned_runs = 4;
    p.runs_allowed = 5;
    p.pitcher_games = 3; p.games_started = 2; p.wins = 1; p.losses = 1; p.saves = 0;
    p.complete_games = 1; p.shutouts = 0;
    p.faced[0] = 10;  p.faced[1] = 30;
    p.hits_allowed[0] = 1; p.hits_allowed[1] = 3;
    p.doubles_allowed[1] = 1; p.triples_allowed[0] = 0; p.home_runs_allowed[1] = 1;
    p.walks_allowed[0] = 0; p.walks_allowed[1] = 1;
    p.strikeouts_pitched[0] = 4; p.strikeouts_pitched[1] = 8;
    p.balks = 1; p.wild_pitches = 2; p.hit_batters = 1;
    // Index 1 of the putouts must not leak into the fielding figures: category 30 shows 3, not 53,
    // and the fielding average is (3 + 6) / (3 + 6 + 1) = .900.
    p.putouts[0] = 3; p.putouts[1] = 50; p.assists[0] = 6; p.double_plays[0] = 1;
    p.errors[0] = 1;
    // AB against 39; TB 4 + 1 + 3 = 8; RATIO (5 x 90000 / 96 + 5) / 10 = 469.
    const std::vector<Expected> pitching = {
        {0, SPLIT_TOTAL, "9.2", 92},   {1, SPLIT_TOTAL, "3.72", 372},
        {2, SPLIT_TOTAL, "4", 4},      {3, SPLIT_TOTAL, "5", 5},
        {4, SPLIT_TOTAL, "3", 3},      {5, SPLIT_TOTAL, "2", 2},
        {6, SPLIT_TOTAL, "1", 1},      {7, SPLIT_TOTAL, "1", 1},
        {8, SPLIT_TOTAL, "0", 0},      {9, SPLIT_TOTAL, "1", 1},
        {10, SPLIT_TOTAL, "0", 0},     {11, SPLIT_TOTAL, "40", 40},
        {11, SPLIT_VS_LEFT, "10", 10}, {12, SPLIT_TOTAL, "39", 39},
        {13, SPLIT_TOTAL, ".293", 293}, // 12 / 41
        {14, SPLIT_TOTAL, ".025", 25}, {15, SPLIT_TOTAL, ".103", 103},
        {15, SPLIT_VS_LEFT, ".100", 100},
        {16, SPLIT_TOTAL, ".146", 146}, // (4 + 1 + 1) / (39 + 1 + 1)
        {16, SPLIT_VS_RIGHT, ".133", 133}, // (3 + 1) / (29 + 1): no hit batters in a split
        {17, SPLIT_TOTAL, ".205", 205}, {18, SPLIT_TOTAL, ".351", 351},
        {19, SPLIT_VS_LEFT, "4.69", 469}, // always both sides
        {20, SPLIT_TOTAL, "12", 12},   {21, SPLIT_TOTAL, "1", 1},
        {22, SPLIT_TOTAL, "2", 2},     {23, SPLIT_TOTAL, "1", 1},
        {24, SPLIT_TOTAL, "0", 0},     {25, SPLIT_TOTAL, "1", 1},
        {26, SPLIT_TOTAL, "8", 8},     {27, SPLIT_TOTAL, "1", 1},
        {28, SPLIT_TOTAL, "2", 2},     {29, SPLIT_TOTAL, "1", 1},
        {30, SPLIT_TOTAL, "3", 3},     {31, SPLIT_TOTAL, "6", 6},
        {32, SPLIT_TOTAL, "1", 1},     {33, SPLIT_TOTAL, "1", 1},
        {34, SPLIT_TOTAL, ".900", 900}, {35, SPLIT_TOTAL, "", 0},
    };
    for (const Expected& e : pitching) {
        char text[LEADER_TEXT_SIZE] = "junk";
        EXPECT_EQ(pitching_leader_value(p, e.category, e.split, text), e.key)
            << "category " << e.category << " split " << e.split;
        EXPECT_STREQ(text, e.text) << "category " << e.category;
    }

    PlayerRecord c{};
    set_field_text(c.last_name, "CATCHER");
    c.position = 1;
    // Fielding average (700 + 50) / (700 + 50 + 5) = .993; the 9 putouts at index 1 stay out of
    // it. Category 5 is 45 caught of 100 attempts.
    c.putouts[0] = 700; c.putouts[1] = 9; c.assists[0] = 50; c.double_plays[0] = 8;
    c.errors[0] = 5; c.passed_balls = 4; c.runners_caught = 45; c.steal_attempts_against = 100;
    // The split column is a filler here, since fielding_leader_value takes no split.
    const std::vector<Expected> fielding = {
        {0, 0, "700", 700}, {1, 0, "50", 50},     {2, 0, "8", 8},     {3, 0, "5", 5},
        {4, 0, ".993", 993}, {5, 0, ".450", 450}, {6, 0, "4", 4},     {7, 0, "", 0},
    };
    for (const Expected& e : fielding) {
        char text[LEADER_TEXT_SIZE] = "junk";
        EXPECT_EQ(fielding_leader_value(c, e.category, text), e.key) << "category " << e.category;
        EXPECT_STREQ(text, e.text) << "category " << e.category;
    }
}

// Rates whose divisor is zero must give a fixed text instead of dividing, and an average below one
// is shown without a leading zero.
TEST_F(StatleadTest, EmptyLinesAndEraEdges) {
    char text[LEADER_TEXT_SIZE];
    PlayerRecord none = batter_with_plate_appearances(0);
    none.walks[0] = 3;
    batting_leader_value(none, 1, SPLIT_TOTAL, text);
    EXPECT_STREQ(text, ".000");
    batting_leader_value(none, 4, SPLIT_TOTAL, text);
    EXPECT_STREQ(text, ".000");
    // With no at-bats slugging is 0, so category 5, on base plus slugging, falls back to the
    // on-base key of category 2. Both calls write to the same buffer in an unspecified order,
    // which is why the keys alone are compared.
    EXPECT_EQ(batting_leader_value(none, 5, SPLIT_TOTAL, text),
              batting_leader_value(none, 2, SPLIT_TOTAL, text));

    PlayerRecord arm = pitcher_with_innings(0);
    // Earned runs without a single out have no finite average, so the text is capped at 99.99;
    // with no earned runs either it is .00.
    arm.earned_runs = 3;
    pitching_leader_value(arm, 1, SPLIT_TOTAL, text);
    EXPECT_STREQ(text, "99.99");
    arm.earned_runs = 0;
    pitching_leader_value(arm, 1, SPLIT_TOTAL, text);
    EXPECT_STREQ(text, ".00");
    // 10.1 innings are 31 outs: 27 / 31 = .87, key 87.
    arm.innings_pitched = 101;
    arm.earned_runs = 1;
    EXPECT_EQ(pitching_leader_value(arm, 1, SPLIT_TOTAL, text), 87u);
    EXPECT_STREQ(text, ".87");
}

// One universe setup with the games it should demand; what names the row in a failure message.
struct QualifyCase {
    const char* what;
    int schedule_mode;
    int games;
    std::uint8_t kind;
    int first_day, current_day, last_day;
    int source_year;
    int expected_games;
};

TEST_F(StatleadTest, QualifyingGamesBySchedulesAndKinds) {
    // Mode 2 multiplies the games by the opponents in the player's league: 12 x 13 = 156. A
    // simulated season scales by the days played: (43 - 10) / (110 - 10) of 162 is 53 after
    // truncation. A current day before the first one counts as a full season, not a negative
    // share. The historical kind goes by the source year and ignores both the days and the
    // schedule.
    const std::vector<QualifyCase> cases = {
        {"games per team", 0, 150, LEADER_KIND_CAREER, 0, 0, 0, 0, 150},
        {"zero games per team", 1, 0, LEADER_KIND_PLAYOFFS, 0, 0, 0, 0, 162},
        {"per opponent, 14 teams", 2, 12, LEADER_KIND_CHAMPIONSHIP, 0, 0, 0, 0, 156},
        {"per opponent, none", 2, 0, LEADER_KIND_CAREER, 0, 0, 0, 0, 162},
        {"a third into the season", 0, 162, LEADER_KIND_SIMULATED, 10, 43, 110, 0, 53},
        {"first day", 0, 162, LEADER_KIND_SIMULATED, 10, 10, 110, 0, 0},
        {"season over", 0, 162, LEADER_KIND_SIMULATED, 10, 110, 110, 0, 162},
        {"before the first day", 0, 162, LEADER_KIND_SIMULATED, 10, 5, 110, 0, 162},
        {"historical 1994", 0, 162, LEADER_KIND_HISTORICAL, 10, 43, 110, 1994, 114},
    };
    for (const QualifyCase& c : cases) {
        universe->schedule_mode = static_cast<std::uint8_t>(c.schedule_mode);
        universe->games_per_team = static_cast<std::uint8_t>(c.games);
        universe->season_first_day = static_cast<std::uint16_t>(c.first_day);
        universe->current_day = static_cast<std::uint16_t>(c.current_day);
        universe->season_last_day = static_cast<std::uint16_t>(c.last_day);
        universe->source_year = static_cast<std::uint16_t>(c.source_year);
        // The batter's team code is 0, a team of the first league, whose two divisions make 14
        // teams. Counting the second league's 4 teams instead would give 12 x 3 = 36 games.
        universe->leagues[0].division_teams[0] = 7;
        universe->leagues[0].division_teams[1] = 7;
        universe->leagues[1].division_teams[0] = 4; // the second league is smaller
        const PlayerRecord batter = batter_with_plate_appearances(0);
        EXPECT_EQ(leader_qualifying_games(batter, c.kind), c.expected_games) << c.what;
    }
}

// Each threshold is tested at the exact value and just below it. A batter needs 3.1 plate
// appearances per game, truncated, and a pitcher one inning per game.
TEST_F(StatleadTest, QualificationAtTheThresholds) {
    universe->source_year = 1994;
    // 1994 had 114 games: 114 x 31 / 10 = 353 plate appearances, or 114.0 innings, stored as 1140.
    EXPECT_EQ(leader_qualifies(batter_with_plate_appearances(353), LEADER_KIND_HISTORICAL), 1);
    EXPECT_EQ(leader_qualifies(batter_with_plate_appearances(352), LEADER_KIND_HISTORICAL), 0);
    EXPECT_EQ(leader_qualifies(pitcher_with_innings(1140), LEADER_KIND_HISTORICAL), 1);
    EXPECT_EQ(leader_qualifies(pitcher_with_innings(1132), LEADER_KIND_HISTORICAL), 0);

    // Schedule mode 2: 12 games against each of 13 opponents, 156 games, 483 plate
    // appearances; a player of the second league (3 teams) needs 24 games' worth.
    universe->schedule_mode = 2;
    // The source year is still 1994, but the career kind does not look at it, so the limits below
    // come from the schedule: 156 x 31 / 10 = 483 and 156.0 innings.
    universe->games_per_team = 12;
    universe->leagues[0].division_teams[0] = 14;
    universe->leagues[1].division_teams[0] = 3;
    EXPECT_EQ(leader_qualifies(batter_with_plate_appearances(483), LEADER_KIND_CAREER), 1);
    EXPECT_EQ(leader_qualifies(batter_with_plate_appearances(482), LEADER_KIND_CAREER), 0);
    EXPECT_EQ(leader_qualifies(pitcher_with_innings(1560), LEADER_KIND_CAREER), 1);
    EXPECT_EQ(leader_qualifies(pitcher_with_innings(1552), LEADER_KIND_CAREER), 0);
    PlayerRecord second = batter_with_plate_appearances(74); // 24 x 31 / 10 = 74
    // The first argument puts the player in the second league, where 2 opponents x 12 games = 24.
    second.team_code = make_team_code(1, 2);
    EXPECT_EQ(leader_qualifies(second, LEADER_KIND_CAREER), 1);
    second.at_bats[1] = 73;
    EXPECT_EQ(leader_qualifies(second, LEADER_KIND_CAREER), 0);

    // The kind is the caller's: the same player qualifies for a season just begun.
    universe->season_first_day = 10;
    // Current day and first day are equal, so no games are due yet and the limit is 0 plate
    // appearances. The career kind ignores the days and still asks for the full number.
    universe->current_day = 10;
    universe->season_last_day = 100;
    EXPECT_EQ(leader_qualifies(batter_with_plate_appearances(0), LEADER_KIND_SIMULATED), 1);
    EXPECT_EQ(leader_qualifies(batter_with_plate_appearances(0), LEADER_KIND_CAREER), 0);
}

TEST_F(StatleadTest, SeasonLengthsOfHistoricalYears) {
    // The years are picked at the steps of the table, such as 1960 and 1961 on either side of the
    // change from 154 to 162. The shortened seasons 1981, 1994 and 1995 have lengths of their own,
    // and 1870, before the 50 games of 1871, gets 90.
    const std::vector<std::pair<int, int>> years = {
        {1871, 50},  {1870, 90},  {1874, 90},  {1875, 70},  {1878, 60},  {1879, 80},
        {1882, 85},  {1883, 95},  {1885, 110}, {1886, 120}, {1887, 125}, {1890, 130},
        {1891, 140}, {1892, 150}, {1897, 132}, {1899, 154}, {1900, 140}, {1960, 154},
        {1961, 162}, {1981, 110}, {1993, 162}, {1994, 114}, {1995, 144}, {2020, 162},
    };
    for (auto [year, games] : years) EXPECT_EQ(season_games_for_year(year), games) << year;
}

TEST_F(StatleadTest, PositionFilters) {
    struct Case {
        int position;
        std::uint8_t filter;
        int match;
    };
    PlayerRecord starter = pitcher_with_innings(1500);
    // This pitcher with endurance 8 falls under filter 16 and not 17. His position code 0 must
    // also keep him out of the infielders and the batters.
    starter.endurance = 8;
    EXPECT_EQ(leader_position_matches(starter, 16), 1);
    EXPECT_EQ(leader_position_matches(starter, 17), 0);
    EXPECT_EQ(leader_position_matches(starter, LEADER_FILTER_ALL_PITCHERS), 1);
    EXPECT_EQ(leader_position_matches(starter, LEADER_FILTER_ALL_BATTERS), 0);
    EXPECT_EQ(leader_position_matches(starter, LEADER_FILTER_INFIELDERS), 0);
    // Positions above 9 need care: 13 counts as both infielder and outfielder, 14 as neither, 10
    // and 12 as outfielders and 15 as an infielder. Position 1 is taken as an infielder, while 9
    // matches neither group but is still a batter. A filter such as 7 asks for exactly that
    // position.
    const std::vector<Case> cases = {
        {13, LEADER_FILTER_OUTFIELDERS, 1}, {13, LEADER_FILTER_INFIELDERS, 1},
        {14, LEADER_FILTER_INFIELDERS, 0},  {14, LEADER_FILTER_OUTFIELDERS, 0},
        {1, LEADER_FILTER_INFIELDERS, 1},   {1, LEADER_FILTER_OUTFIELDERS, 0},
        {15, LEADER_FILTER_INFIELDERS, 1},  {12, LEADER_FILTER_OUTFIELDERS, 1},
        {10, LEADER_FILTER_OUTFIELDERS, 1}, {9, LEADER_FILTER_INFIELDERS, 0},
        {9, LEADER_FILTER_OUTFIELDERS, 0},  {7, 7, 1},
        {7, 8, 0},                          {9, LEADER_FILTER_ALL_BATTERS, 1},
        {5, LEADER_FILTER_ALL_PITCHERS, 0},
    };
    for (const Case& c : cases) {
        PlayerRecord p = batter_with_plate_appearances(10);
        p.position = static_cast<std::uint8_t>(c.position);
        EXPECT_EQ(leader_position_matches(p, c.filter), c.match)
            << "position " << c.position << " filter " << int(c.filter);
    }
}

// Home-run counts of the sorted list.
std::vector<int> sorted_home_runs() {
    // Index 0 alone is read, which equals the total because the rows of the sort test leave index
    // 1 at zero.
    std::vector<int> out;
    for (int i = 0; i < leader_count; ++i) out.push_back(leader_rows[i].home_runs[0]);
    return out;
}

// Fills the global list directly, without teams or a cache. The count has to follow the vector,
// since sort_leaders and the loops of these tests go by it.
void gather(const std::vector<PlayerRecord>& rows) {
    leader_rows = rows;
    leader_count = static_cast<int>(rows.size());
}

TEST_F(StatleadTest, SortKeepsEqualKeysInProbeOrder) {
    std::vector<PlayerRecord> rows;
    // The games field tags the two equal rows, so their order after the sort can be told apart.
    for (int hr : {5, 7, 5}) {
        PlayerRecord p = batter_with_plate_appearances(10);
        p.home_runs[0] = static_cast<std::uint16_t>(hr);
        rows.push_back(p);
    }
    rows[0].games = 1; // the first 5
    rows[2].games = 3; // the second 5
    gather(rows);
    sort_leaders(10, SPLIT_TOTAL, LEADER_MOST);
    EXPECT_EQ(sorted_home_runs(), (std::vector<int>{7, 5, 5}));
    // The second 5 ends up ahead of the first: equal keys do not keep their gathered order. A
    // stable sort in place of this insertion sort would fail here.
    EXPECT_EQ(leader_rows[1].games, 3);
    EXPECT_EQ(leader_rows[2].games, 1);

    std::vector<PlayerRecord> many;
    for (int hr : {3, 9, 1, 4, 4, 8, 0, 12, 6, 2}) {
        PlayerRecord p = batter_with_plate_appearances(10);
        p.home_runs[0] = static_cast<std::uint16_t>(hr);
        many.push_back(p);
    }
    gather(many);
    sort_leaders(10, SPLIT_TOTAL, LEADER_LEAST);
    EXPECT_EQ(sorted_home_runs(), (std::vector<int>{0, 1, 2, 3, 4, 4, 6, 8, 9, 12}));
    // This sort starts from the ascending result of the one before, so the input is in fully
    // reversed order.
    sort_leaders(10, SPLIT_TOTAL, LEADER_MOST);
    EXPECT_EQ(sorted_home_runs(), (std::vector<int>{12, 9, 8, 6, 4, 4, 3, 2, 1, 0}));
}

// Qualification works through the sort key: a large raise is added to one group of players, so a
// single comparison ranks by group first and by value within it.
TEST_F(StatleadTest, QualifyingHittersRankFirstInBothDirections) {
    // Career view of a 162-game schedule: 502 plate appearances qualify.
    auto hitter = [](int ab, int hits, int tag) {
        PlayerRecord p = batter_with_plate_appearances(ab);
        p.hits[1] = static_cast<std::uint16_t>(hits);
        p.games = static_cast<std::uint16_t>(tag);
        return p;
    };
    // The averages are .400, .250, .300 and .100 by tag. The hitters with 600 at-bats pass the
    // limit of 162 x 31 / 10 = 502, those with 100 and 50 do not.
    gather({hitter(100, 40, 1), hitter(600, 150, 2), hitter(600, 180, 3), hitter(50, 5, 4)});
    leader_qualify = 1;
    // The value functions read this global to decide which group gets the raise, so it has to
    // agree with the direction passed to sort_leaders.
    leader_direction = LEADER_MOST;
    sort_leaders(1, SPLIT_TOTAL, LEADER_MOST);
    std::vector<int> tags;
    for (int i = 0; i < leader_count; ++i) tags.push_back(leader_rows[i].games);
    EXPECT_EQ(tags, (std::vector<int>{3, 2, 1, 4})); // .300, .250 qualify; then .400, .100

    leader_direction = LEADER_LEAST;
    sort_leaders(1, SPLIT_TOTAL, LEADER_LEAST);
    tags.clear();
    for (int i = 0; i < leader_count; ++i) tags.push_back(leader_rows[i].games);
    // With LEAST the raise goes to those who do not qualify, so .250 and .300 still come first,
    // followed by .100 and .400.
    EXPECT_EQ(tags, (std::vector<int>{2, 3, 4, 1}));

    char text[LEADER_TEXT_SIZE];
    leader_direction = LEADER_MOST;
    // The key is a raise of 100000 for qualifying plus the average of 250.
    EXPECT_EQ(batting_leader_value(hitter(600, 150, 0), 1, SPLIT_TOTAL, text), 100250u);
    EXPECT_STREQ(text, ".250"); // the text keeps the bare value

    // The by-position view puts the matching players ahead as well.
    leader_view = LEADER_VIEW_BY_POSITION;
    leader_position_filter = 7;
    PlayerRecord centre = hitter(600, 150, 0);
    centre.position = 7;
    // A match with the position filter adds 200000 to the 100000 for qualifying, so position
    // outweighs qualification.
    EXPECT_EQ(batting_leader_value(centre, 1, SPLIT_TOTAL, text), 300250u);
    leader_direction = LEADER_LEAST;
    // For LEAST the raises turn round: the matching, qualifying player keeps the bare 250, while
    // the hitter below misses both the position (8, not 7) and the limit and gets 300000 + 400.
    EXPECT_EQ(batting_leader_value(centre, 1, SPLIT_TOTAL, text), 250u);
    EXPECT_EQ(batting_leader_value(hitter(100, 40, 0), 1, SPLIT_TOTAL, text), 300400u);
}

} // namespace
} // namespace vellamore
