// Statistics block arithmetic: adding records, team totals, the statistics copy and the
// average players of a league and of the universe.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/stutil.h"

namespace vellamore {
namespace {

// Gives access by byte offset, so the tests can check stretches of a record without naming the
// members, padding included.
const std::uint8_t* bytes(const PlayerRecord& p) {
    return reinterpret_cast<const std::uint8_t*>(&p);
}

// Every byte set from its offset, small enough that doubling a word or byte is still exact
// except where a test means to wrap.
PlayerRecord patterned_record(int seed) {
    PlayerRecord p;
    auto* raw = reinterpret_cast<std::uint8_t*>(&p);
    // The loop writes all bytes of the otherwise uninitialised record with values from 1 to 100.
    // None is zero, so a cleared or skipped field shows up, and two seeds that do not differ by a
    // multiple of 100 give records that differ at every patterned byte.
    for (std::size_t i = 0; i < sizeof p; ++i)
        raw[i] = static_cast<std::uint8_t>((i * 37 + seed) % 100 + 1);
    set_field_text(p.last_name, "SMITH");
    set_field_text(p.first_name, "JOHN");
    // The last decimal digit of an innings value counts thirds and must be 0, 1 or 2, which the
    // byte pattern does not ensure. 62 stands for 6 innings and 2 thirds.
    p.innings_pitched = 62;
    return p;
}

// Byte ranges [first, last) that the addition and the statistics copy leave alone.
struct Range {
    std::size_t first, last;
};
// These are offsets into the memory layout of PlayerRecord, so adding, moving or resizing a member
// means working them out again. The addition and the copy tests both use the table, so a range may
// list only bytes that neither operation touches.
constexpr Range not_added[] = {
    {0, 22},    {26, 30},   {31, 38},   {78, 80},   {109, 110}, {255, 257}, {269, 271},
    {295, 297}, {299, 300}, {389, 394}, {395, 398}, {401, 403}, {404, 423},
};

TEST(AddPlayerStatistics, RecordAddedToItselfDoublesTheListedFields) {
    PlayerRecord p = patterned_record(11);
    const PlayerRecord before = p;
    // Source and destination are the same object, so a field that the addition handled twice would
    // come out four times as large instead of doubled.
    add_player_statistics(p, p);

    for (const Range& range : not_added)
        for (std::size_t i = range.first; i < range.last; ++i)
            EXPECT_EQ(bytes(p)[i], bytes(before)[i]) << "byte " << i;
    EXPECT_EQ(field_text(p.last_name), "SMITH");

// Multiplying a narrow field by 2 gives an int, so the expected value is cast back to the field's
// own type to wrap as the stored one does. The reference has to be removed because decltype of an
// array element such as p.at_bats[0] is a reference type.
#define EXPECT_DOUBLED(field)                                                                      \
    EXPECT_EQ(p.field, static_cast<std::remove_reference_t<decltype(p.field)>>(before.field * 2))  \
        << #field
    // The first and last element of every run of added fields.
    EXPECT_DOUBLED(birth_year);
    EXPECT_DOUBLED(record_year);
    EXPECT_DOUBLED(experience);
    EXPECT_DOUBLED(at_bats[0]);
    EXPECT_DOUBLED(strikeouts[1]);
    EXPECT_DOUBLED(games);
    EXPECT_DOUBLED(runs);
    EXPECT_DOUBLED(sacrifice_bunts);
    EXPECT_DOUBLED(intentional_walks);
    EXPECT_DOUBLED(stolen_bases);
    EXPECT_DOUBLED(grounded_into_double_plays);
    EXPECT_DOUBLED(late_close);
    EXPECT_DOUBLED(scoring_position);
    EXPECT_DOUBLED(sit_at_bats[0]);
    EXPECT_DOUBLED(sit_at_bats[10]);
    EXPECT_DOUBLED(sit_hits[0]);
    EXPECT_DOUBLED(sit_strikeouts[10]);
    EXPECT_DOUBLED(putouts[0]);
    EXPECT_DOUBLED(double_plays[1]);
    EXPECT_DOUBLED(passed_balls);
    EXPECT_DOUBLED(steal_attempts_against);
    EXPECT_DOUBLED(faced[0]);
    EXPECT_DOUBLED(home_runs_allowed[1]);
    EXPECT_DOUBLED(earned_runs);
    EXPECT_DOUBLED(endurance);
    EXPECT_DOUBLED(pitcher_games);
    EXPECT_DOUBLED(games_started);
    EXPECT_DOUBLED(shutouts);
    EXPECT_DOUBLED(fly_balls_induced_opposite);
    EXPECT_DOUBLED(sit_faced[0]);
    EXPECT_DOUBLED(sit_faced[10]);
    EXPECT_DOUBLED(sit_hits_allowed[0]);
    EXPECT_DOUBLED(sit_strikeouts_pitched[10]);
    EXPECT_DOUBLED(injury);
    EXPECT_DOUBLED(games_in_a_row);
    EXPECT_DOUBLED(legacy_value);
    EXPECT_DOUBLED(retire_flag);
#undef EXPECT_DOUBLED
    EXPECT_EQ(p.innings_pitched, 131); // 6.2 + 6.2 = 12.4 -> 13.1

    // Rating nibbles, each doubled on its own within 4 bits; only the high nibble of the two
    // streak / day-night bytes.
    const auto doubled_nibbles = [](std::uint8_t byte) {
        // Each half is doubled and masked before the halves are joined, so the low one cannot
        // carry into the high one. 0x9A gives 0x24: A doubled is 20, kept as 4, and 9 doubled is
        // 18, kept as 2. Doubling the whole byte would give 0x34.
        return static_cast<std::uint8_t>(((byte & 0x0f) * 2 & 0x0f) | ((byte >> 4) * 2 & 0x0f)
                                                                          << 4);
    };
    EXPECT_EQ(p.speed_power, doubled_nibbles(before.speed_power));
    EXPECT_EQ(p.bunt_contact, doubled_nibbles(before.bunt_contact));
    EXPECT_EQ(p.arm_range, doubled_nibbles(before.arm_range));
    EXPECT_EQ(p.control_velocity, doubled_nibbles(before.control_velocity));
    EXPECT_EQ(p.pitch_qualities[0], doubled_nibbles(before.pitch_qualities[0]));
    EXPECT_EQ(p.pitch_qualities[1], doubled_nibbles(before.pitch_qualities[1]));
    EXPECT_EQ(p.pit_late_close_scoring_position,
              doubled_nibbles(before.pit_late_close_scoring_position));
    EXPECT_EQ(p.pickoff_release, doubled_nibbles(before.pickoff_release));
    // The streak half of these shared bytes must survive while the day-night half is summed, so
    // the addition cannot treat the byte as one number.
    EXPECT_EQ(player_streak(p), player_streak(before));
    EXPECT_EQ(player_day_night(p), (player_day_night(before) * 2) & 0x0f);
    EXPECT_EQ(player_pit_streak(p), player_pit_streak(before));
    EXPECT_EQ(player_pit_day_night(p), (player_pit_day_night(before) * 2) & 0x0f);
}

// Sums are neither clamped nor reported when they overflow: 80000 - 65536 leaves 14464 in a word,
// 300 - 256 leaves 44 in a byte, and 9 + 9 leaves 2 in a four-bit rating. The signed birth_year
// adds normally across zero.
TEST(AddPlayerStatistics, WrapsAtTheFieldWidth) {
    PlayerRecord source{};
    PlayerRecord destination{};
    source.at_bats[0] = 40000;
    destination.at_bats[0] = 40000;
    source.sit_hits[3] = 200;
    destination.sit_hits[3] = 100;
    source.birth_year = -2;
    destination.birth_year = 1;
    set_player_speed(source, 9);
    set_player_speed(destination, 9);
    set_player_power(destination, 15);
    set_player_power(source, 1);
    add_player_statistics(source, destination);
    EXPECT_EQ(destination.at_bats[0], 14464);
    EXPECT_EQ(destination.sit_hits[3], 44);
    EXPECT_EQ(destination.birth_year, -1);
    EXPECT_EQ(player_speed(destination), 2);
    EXPECT_EQ(player_power(destination), 0); // no carry into the other nibble or byte
    EXPECT_EQ(destination.bunt_contact, 0);
}

TEST(AddPlayerStatistics, InningsCarryThirds) {
    struct Case {
        std::uint16_t destination, source, expected;
    };
    // The stored numbers are added first. A last digit of 3 or more then means three thirds have
    // become a whole inning, so 7 is added: 62 + 22 = 84 becomes 91, and 102 + 31 = 133 becomes
    // 140. Two valid values add at most 4 thirds, so one carry is enough.
    const Case cases[] = {
        {62, 22, 91},   // 6.2 + 2.2 = 8.4 -> 9.1
        {102, 31, 140}, // 10.2 + 3.1 = 13.3 -> 14.0
        {12, 12, 31},   // 1.2 + 1.2 -> 3.1
        {11, 11, 22},   // no carry
        {100, 2, 102},  {0, 0, 0},
    };
    for (const Case& c : cases) {
        PlayerRecord source{};
        PlayerRecord destination{};
        source.innings_pitched = c.source;
        destination.innings_pitched = c.destination;
        add_player_statistics(source, destination);
        EXPECT_EQ(destination.innings_pitched, c.expected) << c.destination << " + " << c.source;
    }
}

std::unique_ptr<TeamRecord> empty_team() {
    // make_unique zeroes the record, so the slots start with an empty last name, which marks them
    // as unused. The caller owns the team.
    return std::make_unique<TeamRecord>();
}

void place_player(TeamRecord& team, int slot, const char* name, std::uint8_t position) {
    // The name goes into each block, so the slot counts as used whichever block a test asks for.
    // Statistics are left for the test to fill in.
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        PlayerRecord& p = team.players[block][slot];
        set_field_text(p.last_name, name);
        p.position = position;
        p.team_code = 0x23;
    }
}

bool all_zero(const PlayerRecord& p) {
    for (std::size_t i = 0; i < sizeof p; ++i)
        if (bytes(p)[i] != 0) return false;
    return true;
}

TEST(TeamTotals, AddsTheUsedSlotsOfTheChosenBlock) {
    auto team = empty_team();
    place_player(*team, 0, "ARM", 0);
    // Slot 1 stays empty between two used ones, so totals that stopped at the first empty slot
    // would miss this player.
    place_player(*team, 2, "BAT", 6);
    team->players[1][0].innings_pitched = 52;
    team->players[1][0].wins = 3;
    team->players[1][2].at_bats[1] = 40;
    team->players[1][2].hits[1] = 12;
    // Statistics left in an empty slot do not count.
    team->players[1][1].at_bats[1] = 500;
    team->players[0][2].at_bats[1] = 99; // another block

    // The output starts full of non-zero bytes, so the exact sums below also prove that
    // team_totals clears it before adding.
    PlayerRecord out = patterned_record(5);
    ASSERT_EQ(team_totals(*team, PLAYER_BLOCK_SIMULATED, out), 1);
    EXPECT_EQ(out.at_bats[1], 40);
    EXPECT_EQ(out.hits[1], 12);
    EXPECT_EQ(out.innings_pitched, 52);
    EXPECT_EQ(out.wins, 3);
    // The totals take over the team code of the players but not their names, so the result does
    // not pass for a player.
    EXPECT_EQ(out.team_code, 0x23);
    EXPECT_EQ(out.last_name[0], 0);
}

TEST(TeamTotals, EmptyTeamAndOtherBlocks) {
    auto team = empty_team();
    PlayerRecord out = patterned_record(3);
    // A team without players is a success with zero totals. The 0 result is kept for blocks that
    // cannot be totalled.
    EXPECT_EQ(team_totals(*team, PLAYER_BLOCK_CAREER, out), 1);
    EXPECT_TRUE(all_zero(out));

    place_player(*team, 0, "ARM", 0);
    team->players[PLAYER_BLOCK_RATINGS][0].at_bats[0] = 100;
    // The output is filled again because the call before left it zero, which would hide a missing
    // clear.
    out = patterned_record(3);
    // The ratings block is refused although it holds a used slot with at-bats, yet the output is
    // still cleared.
    EXPECT_EQ(team_totals(*team, PLAYER_BLOCK_RATINGS, out), 0);
    EXPECT_TRUE(all_zero(out));
    EXPECT_EQ(team_totals(*team, -1, out), 0);
}

TEST(CopyPlayerStatistics, CopiesTheStatisticsAndKeepsTheRest) {
    // Seeds 40 and 7 differ by 33, so the patterned bytes of the two records differ everywhere,
    // and each check can tell a copied field from a kept one.
    const PlayerRecord source = patterned_record(40);
    PlayerRecord destination = patterned_record(7);
    const PlayerRecord before = destination;
    // The destination comes first here, the reverse of add_player_statistics. Both parameters are
    // player records, so swapped arguments would still compile when neither is const.
    copy_player_statistics(destination, source);

    // Copied.
    EXPECT_EQ(destination.at_bats[0], source.at_bats[0]);
    EXPECT_EQ(destination.strikeouts[1], source.strikeouts[1]);
    EXPECT_EQ(destination.experience, source.experience);
    EXPECT_EQ(destination.sacrifice_bunts, source.sacrifice_bunts);
    EXPECT_EQ(destination.stolen_bases, source.stolen_bases);
    EXPECT_EQ(destination.grounded_into_double_plays, source.grounded_into_double_plays);
    EXPECT_EQ(destination.double_plays[1], source.double_plays[1]);
    EXPECT_EQ(destination.steal_attempts_against, source.steal_attempts_against);
    EXPECT_EQ(destination.home_runs_allowed[1], source.home_runs_allowed[1]);
    EXPECT_EQ(destination.fly_balls_induced_opposite, source.fly_balls_induced_opposite);
    EXPECT_EQ(destination.speed_power, source.speed_power);
    EXPECT_EQ(destination.pickoff_release, source.pickoff_release);
    EXPECT_EQ(destination.injury, source.injury);
    EXPECT_EQ(destination.retire_flag, source.retire_flag);
    EXPECT_EQ(player_day_night(destination), player_day_night(source));
    EXPECT_EQ(player_pit_day_night(destination), player_pit_day_night(source));

    // Kept.
    EXPECT_EQ(field_text(destination.last_name), "SMITH");
    // The copy covers fewer fields than the addition: birth_year, intentional_walks, the sit_
    // arrays, arm_range and legacy_value are summed there but kept here.
    EXPECT_EQ(destination.birth_year, before.birth_year);
    EXPECT_EQ(destination.intentional_walks, before.intentional_walks);
    EXPECT_EQ(destination.sit_at_bats[4], before.sit_at_bats[4]);
    EXPECT_EQ(destination.sit_strikeouts_pitched[10], before.sit_strikeouts_pitched[10]);
    EXPECT_EQ(destination.arm_range, before.arm_range);
    EXPECT_EQ(destination.legacy_value, before.legacy_value);
    EXPECT_EQ(player_streak(destination), player_streak(before));
    EXPECT_EQ(player_pit_streak(destination), player_pit_streak(before));
    for (const Range& range : not_added)
        for (std::size_t i = range.first; i < range.last; ++i)
            EXPECT_EQ(bytes(destination)[i], bytes(before)[i]) << "byte " << i;
}

// A block-0 player for the averages.
PlayerRecord averaged_player(std::uint8_t position, std::uint8_t bats, std::uint16_t at_bats,
                             std::uint16_t faced, std::uint16_t innings) {
    PlayerRecord p{};
    // The name is needed because a slot with an empty last name is not counted as a player.
    // Position 0 makes the record a pitcher.
    set_field_text(p.last_name, "PLAYER");
    p.position = position;
    set_player_bats(p, bats);
    p.at_bats[0] = at_bats;
    p.faced[0] = faced;
    p.innings_pitched = innings;
    return p;
}

TEST(AverageStatistics, DividesEachFieldByItsGroup) {
    PlayerRecord a = averaged_player(6, 1, 100, 0, 0);
    a.putouts[0] = 50;
    set_player_speed(a, 6);
    set_player_power(a, 8);
    a.birth_year = 1960;
    PlayerRecord b = averaged_player(2, 0, 51, 0, 0);
    b.putouts[0] = 40;
    set_player_speed(b, 9);
    set_player_power(b, 3);
    b.birth_year = 1971;
    // This pitcher also batted. His 7 at-bats join the batting sum, but he does not raise the
    // number of batters it is divided by.
    PlayerRecord c = averaged_player(0, 1, 7, 300, 100);
    c.putouts[0] = 12;
    set_player_speed(c, 3);
    c.birth_year = 1965;
    PlayerRecord d = averaged_player(0, 0, 0, 201, 92);
    d.birth_year = 1970;

    // The accumulator has to start at zero, since accumulate_statistics only adds. The head counts
    // are not taken from it but passed to average_statistics separately.
    StatisticsAccumulator sums{};
    for (const PlayerRecord* p : {&a, &b, &c, &d})
        accumulate_statistics(*p, sums);

    PlayerRecord out{};
    out.sacrifice_bunts = 77;
    average_statistics(out, sums, 2, 2);
    // Divisions drop the remainder: 158 / 2 is 79 at-bats, 102 / 4 is 25 putouts and 501 / 2 is
    // 250 batters faced.
    EXPECT_EQ(out.at_bats[0], (100 + 51 + 7) / 2); // batting fields: by the batters
    EXPECT_EQ(out.putouts[0], (50 + 40 + 12) / 4); // fielding: by all players
    EXPECT_EQ(out.faced[0], (300 + 201) / 2);      // pitching: by the pitchers
    EXPECT_EQ(player_speed(out), (6 + 9 + 3) / 4);
    EXPECT_EQ(player_power(out), (8 + 3) / 2);
    EXPECT_EQ(out.birth_year, (1960 + 1971 + 1965 + 1970) / 4);
    EXPECT_EQ(out.sacrifice_bunts, 77); // summed but never averaged
    // 10.0 and 9.2 innings average 9.2 (29 thirds), a valid innings value.
    EXPECT_EQ(out.innings_pitched, 92);

    PlayerRecord untouched{};
    // If either group is empty the output is left as it was, even for fields of the group that has
    // players. This also avoids a division by zero.
    average_statistics(untouched, sums, 2, 0);
    EXPECT_TRUE(all_zero(untouched));
    average_statistics(untouched, sums, 0, 2);
    EXPECT_TRUE(all_zero(untouched));
}

// Two teams in the team cache: slot 0 of the first league and slot 31 (index 1 of the second).
// The cache's previous contents are put back afterwards.
class CachedTeams : public ::testing::Test {
  protected:
    void SetUp() override {
        // saved_ holds only null pointers at this point, so the swap both keeps the old cache and
        // leaves an empty one for the test.
        std::swap(saved_, team_cache);
        auto first = empty_team();
        auto second = empty_team();
        first->players[0][0] = averaged_player(6, 1, 100, 0, 0);  // right-handed batter
        first->players[0][1] = averaged_player(2, 0, 50, 0, 0);   // left-handed batter
        first->players[0][2] = averaged_player(0, 1, 0, 300, 0);  // right-handed pitcher
        second->players[0][5] = averaged_player(6, 1, 200, 0, 0); // right-handed batter
        second->players[0][6] = averaged_player(0, 1, 0, 100, 0); // right-handed pitcher
        second->players[0][7] = averaged_player(0, 2, 0, 500, 0); // switch-hitting pitcher
        // A record left in a slot whose block-0 name is empty is no player.
        second->players[0][8] = averaged_player(0, 1, 0, 9000, 0);
        // Clearing the first byte is enough to empty the name. The 9000 batters faced would badly
        // distort the averages if the slot were counted.
        second->players[0][8].last_name[0] = 0;
        team_cache[0] = std::move(first);
        team_cache[31] = std::move(second);
    }
    // The second swap moves the test teams into saved_, where they are freed together with the
    // fixture.
    void TearDown() override { std::swap(saved_, team_cache); }

    std::array<std::unique_ptr<TeamRecord>, TEAM_CACHE_SLOTS> saved_;
};

TEST_F(CachedTeams, LeagueAverages) {
    PlayerRecord right = patterned_record(1);
    PlayerRecord other = patterned_record(2);
    PlayerRecord all = patterned_record(3);
    league_averages(0, right, other, all);
    EXPECT_EQ(right.at_bats[0], 100);
    EXPECT_EQ(right.faced[0], 300);
    // With no pitcher in this group its averages cannot be formed, so the left-handed batter's 50
    // at-bats do not appear either. The all-zero result shows that the patterned output was
    // cleared first.
    EXPECT_TRUE(all_zero(other)); // a left-handed batter but no such pitcher
    // Both batters of the first league count here whatever their hand: (100 + 50) / 2 is 75. The
    // second league's 200 at-bats stay out.
    EXPECT_EQ(all.at_bats[0], 75);
    EXPECT_EQ(all.faced[0], 300);
}

TEST_F(CachedTeams, UniverseAverages) {
    PlayerRecord right = patterned_record(1);
    PlayerRecord other = patterned_record(2);
    PlayerRecord all = patterned_record(3);
    // The first two outputs are in the opposite order from league_averages: the group that is not
    // right-handed comes first.
    universe_averages(other, right, all);
    EXPECT_EQ(right.at_bats[0], 150);
    EXPECT_EQ(right.faced[0], 200);
    EXPECT_EQ(other.at_bats[0], 50);
    // The switch-hitting pitcher falls into this group, which holds everyone who is not
    // right-handed rather than left-handers alone.
    EXPECT_EQ(other.faced[0], 500);
    EXPECT_EQ(all.at_bats[0], 350 / 3);
    EXPECT_EQ(all.faced[0], 900 / 3);
}

TEST_F(CachedTeams, CountLeaguePosition) {
    // The count is overwritten, not added to: neither the -1 here nor the results of earlier calls
    // reach the next one.
    int count = -1;
    count_league_position(0, 0, count);
    EXPECT_EQ(count, 1);
    count_league_position(1, 0, count);
    // Slots 6 and 7 of the second league's team hold pitchers. Slot 8 has the same position but an
    // empty name, so it is left out.
    EXPECT_EQ(count, 2);
    count_league_position(1, 6, count);
    EXPECT_EQ(count, 1);
    // No team of this league is in the cache, so the result is 0 and not an error.
    count_league_position(2, 0, count);
    EXPECT_EQ(count, 0);
}

} // namespace
} // namespace vellamore
