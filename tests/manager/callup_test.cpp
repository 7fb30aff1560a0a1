// Minor-league call-ups, the computer's roster fill at the season turn, the entries of
// displaced players and the computer's scouting emphasis.
#include "manager/callup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>

#include "../season/kit_universe_fixture.h"
#include "manager/scouting.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/minors.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/universe.h"
#include "model/values.h"
#include "season/awards.h"
#include "season/yearend.h"

namespace vellamore {
namespace {

// Each test starts on the kit universe with a fresh minors file and with teams 0 and 1 run by the
// computer; a test that needs a human team sets the flag on team 1 itself.
class CallupTest : public KitUniverseTest {
  protected:
    void SetUp() override {
        KitUniverseTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the lines below would work on a universe that was not set up.
        if (HasFatalFailure()) return;
        create_blank_minors_file();
        update_minors();
        team(0).human_managed = 0;
        team(1).human_managed = 0;
    }
    static TeamRecord& team(int slot) { return *team_cache[slot]; }
    static std::string name_of(const PlayerRecord& p) {
        return std::string(field_text(p.first_name)) + " " + std::string(field_text(p.last_name));
    }
    // Removes the first n pitchers or position players of the team.
    static void remove_first(TeamRecord& t, bool pitchers, int n) {
        // Walks the slots upwards. If fewer than n men match, it removes those and stops without
        // complaint, so a test that needs exact numbers has to assert the counts afterwards.
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS && n > 0; ++slot)
            if (team_slot_used(t, slot) && team_slot_is_pitcher(t, slot) == pitchers) {
                remove_player(t, slot);
                --n;
            }
    }
};

// Team 0 loses six men of each kind and has one more turned into a placeholder, while team 1 is
// short as well but human. The run must bring team 0 to both limits, keep the minors entries in
// step with the roster and leave team 1 byte for byte as it was.
TEST_F(CallupTest, ComputerTeamShortOfPlayersIsFilledFromItsProspects) {
    TeamRecord& short_team = team(0);
    remove_first(short_team, true, 6);
    remove_first(short_team, false, 6);
    int placeholder = -1;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS && placeholder < 0; ++slot)
        if (team_slot_used(short_team, slot) && !team_slot_is_pitcher(short_team, slot)) placeholder = slot;
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        set_field_text(short_team.players[block][placeholder].last_name, "empty");
    ASSERT_EQ(count_pitchers(short_team), 12);
    ASSERT_EQ(count_position_players(short_team), 16);

    TeamRecord& human = team(1);
    human.human_managed = 1;
    remove_first(human, true, 3);
    // Taken after the three removals, so the comparison at the end shows that the gaps of a human
    // team stay open.
    const auto human_before = std::make_unique<TeamRecord>(human);
    // Zeroed here so that the final value of 1 counts this run alone: team 0 was changed, team 1
    // was not.
    teams_modified = 0;

    run_computer_callups();

    const TeamRecord& filled = team(0);
    EXPECT_EQ(count_pitchers(filled), ROSTER_PITCHER_LIMIT);
    EXPECT_EQ(count_position_players(filled), ROSTER_BATTER_LIMIT);
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        EXPECT_FALSE(player_is_placeholder(filled.players[PLAYER_BLOCK_HISTORICAL][slot])) << slot;
    // Every entry that now carries the team's code stands on its roster.
    int called_up = 0;
    for (int i = 0; i < MINORS_PROSPECTS; ++i) {
        PlayerRecord a{};
        PlayerRecord b{};
        // An entry is a pair: a holds the man's own line and b his profile. Both carry the team
        // code and must agree on it.
        ASSERT_EQ(read_prospect(i, a, b), 1);
        EXPECT_EQ(a.team_code, b.team_code);
        // A kept prospect must be worth more than 110 to this team by his profile, so 110 itself
        // fails, and he must not stand on the roster too.
        if (a.team_code == MINORS_KEPT) {
            EXPECT_GT(team_rating_value(filled, b), 110) << name_of(a);
            EXPECT_EQ(prospect_on_roster(filled, a), 0) << name_of(a);
        }
        if (a.team_code != filled.team_code) continue;
        ++called_up;
        EXPECT_EQ(prospect_on_roster(filled, a), 1) << name_of(a);
    }
    // Twelve removed men and one placeholder make 13 places to fill. It is a lower bound, so
    // further call-ups are accepted.
    EXPECT_GE(called_up, 13);
    EXPECT_EQ(std::memcmp(&team(1), human_before.get(), sizeof(TeamRecord)), 0);
    EXPECT_EQ(teams_modified, 1);
}

// The pitcher limit must win over the lack of a closer: two fielders' places are open, and neither
// may go to a pitcher.
TEST_F(CallupTest, SixteenPitchersWithoutACloserGetNoMorePitchers) {
    TeamRecord& t = team(0);
    // The closers become relievers (a closer has endurance 2 or less).
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        if (team_slot_used(t, slot) && team_slot_is_pitcher(t, slot) &&
            pitcher_role(t.players[PLAYER_BLOCK_PLAYING][slot]) == PITCHER_ROLE_CLOSER)
            t.players[PLAYER_BLOCK_PLAYING][slot].endurance = 3;
    while (count_pitchers(t) > ROSTER_PITCHER_LIMIT) remove_first(t, true, 1);
    // The loop above takes one pitcher per pass, so it cannot overshoot the limit; a roster that
    // began below it fails here.
    ASSERT_EQ(count_pitchers(t), ROSTER_PITCHER_LIMIT);
    remove_first(t, false, 2);

    fill_computer_roster(t);
    EXPECT_EQ(count_pitchers(t), ROSTER_PITCHER_LIMIT);
    EXPECT_GT(count_position_players(t), 20); // the fielders are filled up
}

// A called-up prospect is aged from his own minor-league line: a pitcher's first playing line
// follows his own walks and strikeouts and keeps his control; a batter is aged as a batter.
TEST_F(CallupTest, ACalledUpProspectIsAgedFromHisOwnLine) {
    TeamRecord& t = team(0);
    int pitchers = 0, batters = 0;
    // Runs until three men of each kind have been called up. Entries of a kind that already has
    // its three are skipped while the search goes on for the other kind.
    for (int entry = 0; entry < MINORS_PROSPECTS && (pitchers < 3 || batters < 3); ++entry) {
        PlayerRecord a{};
        PlayerRecord b{};
        ASSERT_EQ(read_prospect(entry, a, b), 1);
        const bool pitcher = a.position == 0;
        if ((pitcher ? pitchers : batters) >= 3) continue;
        // A man of the same kind goes first, which opens a slot and keeps the balance of pitchers
        // and fielders. Each prospect is checked within his own pass, so a later removal may take
        // him out again.
        remove_first(t, pitcher, 1);
        const int slot = first_free_slot(t);
        call_up_prospect(t, slot, entry);
        SCOPED_TRACE(name_of(a));
        const PlayerRecord& line = t.players[PLAYER_BLOCK_HISTORICAL][slot];
        const PlayerRecord& playing = t.players[PLAYER_BLOCK_PLAYING][slot];
        ASSERT_EQ(field_text(playing.last_name), field_text(a.last_name));
        if (pitcher) {
            ++pitchers;
            // All four numbers have to match together to fail; a man who merely shares one of them
            // passes.
            EXPECT_FALSE(playing.walks_allowed[0] == 20 && playing.walks_allowed[1] == 50 &&
                         playing.strikeouts_pitched[0] == 30 &&
                         playing.strikeouts_pitched[1] == 75);
            EXPECT_LE(std::abs(player_control(playing) - player_control(line)), 2);
        } else {
            ++batters;
            EXPECT_GE(playing.games, 45);
            for (int s : {SPLIT_VS_LEFT, SPLIT_VS_RIGHT})
                EXPECT_GE(bat_average(playing, s), 220) << s;
        }
    }
    // The loop also ends when the entries run out, so these counts prove that both kinds were
    // really tested.
    EXPECT_EQ(pitchers, 3);
    EXPECT_EQ(batters, 3);
}

TEST_F(CallupTest, CallUpIntoAnOccupiedSlotRecordsTheDisplacedPlayer) {
    TeamRecord& t = team(0);
    retired_entries.fill(RetiredEntry{});
    hall_of_fame_entries.fill(HallOfFameEntry{});

    // A newcomer without a year in the majors leaves no entry.
    t.players[PLAYER_BLOCK_CAREER][1].experience = 0;
    call_up_prospect(t, 1, 0);
    // An empty name marks an unused entry, so the veteran below can still take index 0.
    EXPECT_EQ(retired_entries[0].name[0], 0);

    // A twelve-year man with a great career gets both entries.
    PlayerRecord& career = t.players[PLAYER_BLOCK_CAREER][2];
    // The figures give a career average of 2700 / 9000, or 300 in thousandths, which is the
    // career_value expected below. Index 0 of at bats and hits is zeroed so that the kit's own
    // numbers do not shift it.
    career.experience = 12;
    career.position = 3;
    career.at_bats[0] = 0;
    career.at_bats[1] = 9000;
    career.hits[0] = 0;
    career.hits[1] = 2700;
    career.home_runs[1] = 500;
    career.runs = 1800;
    career.runs_batted_in = 1800;
    ASSERT_EQ(hall_of_fame_eligible(career), 1);
    // Copied to a string now, because career refers into the slot that the call-up overwrites.
    const std::string veteran = name_of(career);
    PlayerRecord a{};
    PlayerRecord b{};
    ASSERT_EQ(read_prospect(1, a, b), 1);
    call_up_prospect(t, 2, 1);

    EXPECT_EQ(field_text(retired_entries[0].name), veteran);
    EXPECT_EQ(retired_entries[0].years, 12);
    EXPECT_EQ(retired_entries[0].career_value, 300);
    EXPECT_EQ(field_text(hall_of_fame_entries[0].name), veteran);
    const int year = current_universe->season_year;
    // The induction year is held to a window of five years: for a season year of 2040 it would be
    // 2045 to 2049, both ends included.
    EXPECT_GE(hall_of_fame_entries[0].induction_year, year + 5);
    EXPECT_LE(hall_of_fame_entries[0].induction_year, year + 9);

    // The prospect holds the slot: his line as block 0, empty simulated and career lines.
    EXPECT_EQ(name_of(t.players[PLAYER_BLOCK_HISTORICAL][2]), name_of(a));
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        EXPECT_EQ(field_text(t.players[block][2].last_name), field_text(a.last_name)) << block;
    for (int block : {PLAYER_BLOCK_SIMULATED, PLAYER_BLOCK_CAREER}) {
        EXPECT_EQ(t.players[block][2].at_bats[0] + t.players[block][2].at_bats[1], 0);
        EXPECT_EQ(t.players[block][2].innings_pitched, 0);
    }
    for (int block : {PLAYER_BLOCK_SIMULATED, PLAYER_BLOCK_RATINGS, PLAYER_BLOCK_PLAYING})
        EXPECT_EQ(t.players[block][2].rating_mode, 1) << block;
    // Read again, because a is a copy made before the call-up; the new team code is in the stored
    // entry.
    ASSERT_EQ(read_prospect(1, a, b), 1);
    EXPECT_EQ(a.team_code, t.team_code);

    // Both gathered entries reach their files.
    ASSERT_TRUE(append_retired_entries());
    ASSERT_TRUE(append_hall_of_fame_entries());
    // Exactly one entry long: the cleared array elements are not written.
    EXPECT_EQ(file_bytes(universe_dir() / "retired.pla").size(), RETIRED_ENTRY_SIZE);
    EXPECT_EQ(file_bytes(universe_dir() / "hallof.fam").size(), HALL_OF_FAME_ENTRY_SIZE);

    // A full roster takes nobody into "the first free slot"; the entry stays in the minors.
    ASSERT_EQ(read_prospect(2, a, b), 1);
    const std::uint8_t status = a.team_code;
    ASSERT_EQ(first_free_slot(t), NO_FREE_SLOT);
    call_up_prospect(t, NO_FREE_SLOT, 2);
    ASSERT_EQ(read_prospect(2, a, b), 1);
    EXPECT_EQ(a.team_code, status);
}

TEST_F(CallupTest, EqualProspectsKeepTheEarlierEntry) {
    TeamRecord& t = team(0);
    // Every entry but two is called up elsewhere; the two are the same shortstop.
    PlayerRecord shortstop{};
    PlayerRecord profile{};
    ASSERT_EQ(read_prospect(0, shortstop, profile), 1);
    shortstop.position = profile.position = 5;
    for (int i = 0; i < MINORS_PROSPECTS; ++i) {
        PlayerRecord a = shortstop;
        PlayerRecord b = profile;
        // Entries 3 and 7 differ in nothing but their number, so only the tie rule can decide
        // their order.
        a.team_code = b.team_code = (i == 3 || i == 7) ? MINORS_AVAILABLE : 0x21;
        ASSERT_EQ(write_prospect(i, a, b), 1);
    }
    build_callup_lists(t);
    EXPECT_EQ(batter_prospects[0], 3);
    EXPECT_EQ(batter_prospects[1], 7);
    EXPECT_EQ(batter_prospects[2], NO_PROSPECT);
    // Checked only if the line is worth more than zero to this team, which depends on the kit's
    // data.
    if (team_stats_value(t, shortstop) > 0) {
        EXPECT_EQ(best_prospect_for(t, 5), 3);
    }
    EXPECT_EQ(best_prospect_for(t, 4), NO_PROSPECT);
    // Both available men are position players: they are counted under 1, and 0 finds none.
    EXPECT_EQ(count_team_prospects(t, 1), 2);
    EXPECT_EQ(count_team_prospects(t, 0), 0);
}

TEST_F(CallupTest, EntryTeamNamesByTheTeamCode) {
    PlayerRecord p{};
    set_field_text(p.first_name, "ABCDEFGH");
    set_field_text(p.last_name, "IJKLMNOPQRST");
    p.position = 0;
    p.experience = 7;
    // Innings are in tenths: 900 is 90 innings, and 30 earned runs * 9 / 90 gives 3.00, which
    // becomes a career_value of 300.
    p.innings_pitched = 900;
    p.earned_runs = 30; // ERA 3.00
    struct Case {
        std::uint8_t code;
        std::string team;
    };
    // The code's low five bits pick the team and the next bit the league: 0x22 is 32 + 2, so
    // league 1 and team 2. A code that names no league team falls back to the name passed in.
    const Case cases[] = {
        {0x02, std::string(field_text(current_universe->leagues[0].team_names[2]))},
        {0x22, std::string(field_text(current_universe->leagues[1].team_names[2]))},
        {0x1f, "OWN TEAM"}, // index 31: no league team
        {NO_TEAM, "OWN TEAM"},
    };
    for (const Case& c : cases) {
        p.team_code = c.code;
        const RetiredEntry entry = make_retired_entry(p, "OWN TEAM");
        EXPECT_EQ(field_text(entry.team_name), c.team) << int(c.code);
        EXPECT_EQ(field_text(entry.name), "ABCDEFGH IJKLMNOPQRST");
        EXPECT_EQ(entry.career_value, 300);
        EXPECT_EQ(entry.years, 7);
    }
}

TEST_F(CallupTest, ComputerScoutingFollowsWeaknessesAndLeavesHumanTeamsAlone) {
    TeamRecord& computer = team(0);
    TeamRecord& human = team(1);
    human.human_managed = 1;
    std::uint8_t human_emphasis[SCOUTING_POSITIONS];
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) {
        // A different value for each position, so that a shift or a swap shows as well as an
        // overwrite.
        human.gm.scouting_emphasis[i] = static_cast<std::uint8_t>(i * 7);
        human_emphasis[i] = static_cast<std::uint8_t>(i * 7);
    }
    // The computer team loses its closers.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        if (team_slot_used(computer, slot) && team_slot_is_pitcher(computer, slot) &&
            pitcher_role(computer.players[PLAYER_BLOCK_PLAYING][slot]) == PITCHER_ROLE_CLOSER)
            remove_player(computer, slot);

    update_computer_scouting();

    const auto after = std::make_unique<TeamRecord>(team(0));
    EXPECT_EQ(after->gm.scouting_emphasis[2], 100); // no closer
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) {
        EXPECT_GE(after->gm.scouting_emphasis[i], 1) << i;
        EXPECT_LE(after->gm.scouting_emphasis[i], 100) << i;
        EXPECT_EQ(team(1).gm.scouting_emphasis[i], human_emphasis[i]) << i;
    }
    // The raw weights each run from 1 to 100 on their own; normalising changes the copy in place
    // into shares that must add up to exactly 100, with nothing lost to rounding.
    normalise_scouting_emphasis(*after);
    int sum = 0;
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) sum += after->gm.scouting_emphasis[i];
    EXPECT_EQ(sum, 100);

    // A designated hitter does not count; starters worth 650 or more give SP the least.
    auto small = std::make_unique<TeamRecord>();
    std::memset(small.get(), 0, sizeof(TeamRecord));
    compute_computer_scouting(*small);
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) EXPECT_EQ(small->gm.scouting_emphasis[i], 100);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        set_field_text(small->players[block][0].last_name, "DH");
        // One man at position 9 is the whole roster, and the result has to be the same as for the
        // empty team.
        small->players[block][0].position = 9;
    }
    compute_computer_scouting(*small);
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) EXPECT_EQ(small->gm.scouting_emphasis[i], 100);
}

} // namespace
} // namespace vellamore
