// Season awards from the cached teams' simulated season, the awards file, Hall-of-Fame
// eligibility, induction, the rewrite that drops far-off entries and the inducted list.
#include "season/awards.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/values.h"
#include "platform/files.h"
#include "season/yearin.h"
#include "statistics/statlead.h"
#include "gm_fixture.h"
#include "unreadable_file.h"

namespace vellamore {
namespace {

using testing_support::GmFixture;
using testing_support::run_with_unreadable_file;

// Ignores the requested bound and returns the int behind the context pointer, so a test steers
// later draws by changing its own variable without installing the hook again. That variable must
// outlive every draw made through the hook.
int fixed_draw(std::uint32_t, void* context) { return *static_cast<int*>(context); }

// A file that cannot be opened gives an empty string, so a search for a log line in it fails the
// expectation instead of throwing.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class AwardsTest : public GmFixture {
  protected:
    // The hook goes first: its context points at a local of the test body, which no longer exists
    // by the time the base class cleans up.
    void TearDown() override {
        set_random_hook(nullptr, nullptr);
        GmFixture::TearDown();
    }

    // Runs and runs batted in are filled with half the hits, rounded down (190 hits give 95 of
    // each), so a hitter has a plausible value unless the test overrides them. The returned
    // reference is the record in the team, and changes made through it before the awards are
    // chosen count.
    static PlayerRecord& hitter(TeamRecord& team, int slot, const std::string& last, int ab,
                                int hits, int hr) {
        PlayerRecord& p = add_player(team, slot, "A", last, 8);
        p.at_bats[1] = static_cast<std::uint16_t>(ab);
        p.hits[1] = static_cast<std::uint16_t>(hits);
        p.home_runs[1] = static_cast<std::uint16_t>(hr);
        p.runs = static_cast<std::uint16_t>(hits / 2);
        p.runs_batted_in = static_cast<std::uint16_t>(hits / 2);
        return p;
    }

    // Innings are given in tenths, so 2400 stands for 240 innings, while earned runs are plain
    // counts.
    static PlayerRecord& pitcher(TeamRecord& team, int slot, const std::string& last, int wins,
                                 int losses, int innings, int earned) {
        PlayerRecord& p = add_player(team, slot, "P", last, 0);
        p.wins = static_cast<std::uint16_t>(wins);
        p.losses = static_cast<std::uint16_t>(losses);
        p.innings_pitched = static_cast<std::uint16_t>(innings);
        p.earned_runs = static_cast<std::uint16_t>(earned);
        p.pitcher_games = 30;
        return p;
    }

    // Reads back through the awards file, so the expectations check what was stored and not a
    // result still in memory. An index with nothing written gives value 0.
    static AwardEntry award(int index) {
        AwardEntry e{};
        read_award(e, index);
        return e;
    }
};

TEST_F(AwardsTest, AwardsOfBothLeaguesGoToTheKnownLeaders) {
    universe().season_first_day = 0;
    universe().season_last_day = 180;
    universe().current_day = 181; // the season is over: 162 games, 502 plate appearances
    // The leaders screen last showed a 50-game historical season: the awards still ask for a
    // full simulated season's plate appearances.
    leader_kind = LEADER_KIND_HISTORICAL;
    universe().source_year = 1871;

    // Both league tables are built around 162 games. WINNERS is the only team of the three with a
    // winning record, which decides who can be most valuable player; OTHERS at 80-82 leaves the
    // second league without a candidate.
    TeamRecord& winners = add_team(0, 0, "WINNERS", "WIN", 95, 67);
    TeamRecord& losers = add_team(0, 1, "LOSERS", "LOS", 60, 102);
    TeamRecord& others = add_team(1, 3, "OTHERS", "OTH", 80, 82);

    PlayerRecord& star = hitter(winners, 0, "STAR", 560, 190, 30);
    star.stolen_bases = 20;
    PlayerRecord& giant = hitter(losers, 0, "GIANT", 600, 230, 55); // the best, on a loser
    giant.walks[1] = 100;
    giant.runs = 140;
    giant.runs_batted_in = 170;
    hitter(winners, 1, "SHORT", 300, 120, 2);                        // .400, too few
    PlayerRecord& runner = hitter(losers, 1, "RUNNER", 520, 150, 1);
    runner.stolen_bases = 80;
    runner.experience = 0;
    PlayerRecord& ace = pitcher(winners, 2, "ACE", 22, 5, 2400, 60);
    pitcher(losers, 2, "WORKHORSE", 15, 14, 2200, 80);
    PlayerRecord& kid = pitcher(losers, 3, "KID", 3, 2, 300, 10);
    kid.experience = 0;
    // The second league: a rookie with a negative value first, a better rookie later.
    PlayerRecord& bad = pitcher(others, 0, "BAD", 0, 10, 100, 60);
    bad.experience = 0;
    PlayerRecord& good = hitter(others, 1, "GOOD", 510, 150, 12);
    good.experience = 0;
    // These assertions guard the setup: if the value formula changes and the ranking no longer
    // holds, the test stops here instead of reporting a wrong award.
    ASSERT_LT(season_value(bad), 0);
    // Pitchers count for the most valuable player too: ACE leads the winning team.
    ASSERT_GT(season_value(giant), season_value(ace));
    ASSERT_GT(season_value(ace), season_value(star));
    ASSERT_GT(season_value(runner), season_value(kid));

    choose_season_awards();

    auto winner = [](int index) { return std::string(field_text(award(index).name)); };
    // GIANT has the highest value but plays for a 60-102 team, so the award passes to the best
    // player of the winning team, ACE ahead of STAR.
    EXPECT_EQ(winner(AWARD_MOST_VALUABLE), "P ACE");
    EXPECT_EQ(award(AWARD_MOST_VALUABLE).value, season_value(ace));
    EXPECT_EQ(field_text(award(AWARD_MOST_VALUABLE).abbreviation), "WIN");
    EXPECT_EQ(winner(AWARD_PITCHER), "P ACE");
    EXPECT_EQ(winner(AWARD_ROOKIE), "A RUNNER");
    EXPECT_EQ(winner(AWARD_BATTING_TITLE), "A GIANT");
    // The average is stored in thousandths: 230 hits in 600 at bats is .3833, kept as 383. SHORT's
    // 120 for 300 would be 400, but he lacks the plate appearances.
    EXPECT_EQ(award(AWARD_BATTING_TITLE).value, 383);
    EXPECT_EQ(winner(AWARD_HOME_RUNS), "A GIANT");
    EXPECT_EQ(award(AWARD_HOME_RUNS).value, 55);
    EXPECT_EQ(winner(AWARD_STOLEN_BASES), "A RUNNER");
    EXPECT_EQ(winner(AWARD_WINS), "P ACE");
    EXPECT_EQ(award(AWARD_WINS).value, 22);
    // Manager: wins x 1000 / team average; WINNERS 95 / .360, LOSERS 60 / .339.
    EXPECT_EQ(winner(AWARD_MANAGER), "GM WIN");
    // The averages come from the hitters added above: WINNERS (190 + 120) / (560 + 300) = 310 /
    // 860, LOSERS (230 + 150) / (600 + 520) = 380 / 1120.
    EXPECT_EQ(award(AWARD_MANAGER).value, award_team_value(winners));
    EXPECT_GT(award_team_value(winners), award_team_value(losers));

    // The second league's awards follow the first league's in the same file, one full set of
    // categories further on.
    const int second = AWARD_CATEGORIES;
    EXPECT_EQ(winner(second + AWARD_ROOKIE), "A GOOD");
    EXPECT_EQ(winner(second + AWARD_MOST_VALUABLE), ""); // a losing team only
    EXPECT_EQ(award(second + AWARD_MOST_VALUABLE).value, 0);
    EXPECT_EQ(winner(second + AWARD_BATTING_TITLE), "A GOOD");
    // The manager award has no winning-record condition: OTHERS gets it at 80-82, although the
    // same record rules out a most valuable player.
    EXPECT_EQ(field_text(award(second + AWARD_MANAGER).abbreviation), "OTH");
    EXPECT_EQ(file_bytes("awards.sea").size(), AWARD_FILE_ENTRIES * AWARD_ENTRY_SIZE);
}

TEST_F(AwardsTest, AwardsFileIsCreatedOnTheFirstWrite) {
    AwardEntry e{};
    // A nonzero value is put in first to show that reading from a missing file clears the caller's
    // entry. The read must not create the file either.
    e.value = 9;
    read_award(e, 3);
    EXPECT_EQ(e.value, 0);
    EXPECT_FALSE(host::file_exists(universe_path("awards.sea")));
    e.value = 41;
    set_field_text(e.name, "JOE DOE");
    // Writing one entry creates the file at its full size, with the entries around it empty, as
    // the check of entry 11 shows.
    ASSERT_EQ(write_award(e, 12), 1);
    EXPECT_EQ(file_bytes("awards.sea").size(), AWARD_FILE_ENTRIES * AWARD_ENTRY_SIZE);
    EXPECT_EQ(award(12).value, 41);
    EXPECT_EQ(field_text(award(12).name), "JOE DOE");
    EXPECT_EQ(award(11).value, 0);
    // The entry count is one past the last valid index, so the write is refused with 0.
    EXPECT_EQ(write_award(e, AWARD_FILE_ENTRIES), 0);
    delete_awards();
    EXPECT_FALSE(host::file_exists(universe_path("awards.sea")));
}

TEST_F(AwardsTest, HallOfFameEligibilityCountsTheFinalSeason) {
    TeamRecord& team = add_team(0, 2, "VETS", "VET");
    add_player(team, 0, "OLD", "ARM", 0);
    PlayerRecord& career = team.players[PLAYER_BLOCK_CAREER][0];
    career.experience = 10;
    career.innings_pitched = 12500; // 1250 innings: a value of exactly 1000
    // Both limits are inclusive: ten years and a value of 1000 are just enough. The next steps
    // lower one at a time, to 9 years and then to 1249 innings, and either alone is enough to
    // refuse him.
    EXPECT_EQ(counting_stats_value(career), 1000);
    EXPECT_EQ(hall_of_fame_eligible(career), 1);
    career.experience = 9;
    EXPECT_EQ(hall_of_fame_eligible(career), 0);
    career.experience = 10;
    career.innings_pitched = 12490;
    EXPECT_EQ(hall_of_fame_eligible(career), 0);

    // 1249 career innings and a final season of 20 more reach the mark.
    team.players[PLAYER_BLOCK_SIMULATED][0].innings_pitched = 200;
    // The simulated season is added to the career innings, 12490 + 200 = 12690, while the
    // experience stays at 10 and is not raised for the final season.
    PlayerRecord with_final{};
    career_with_final_season(team, 0, with_final);
    EXPECT_EQ(with_final.innings_pitched, 12690);
    EXPECT_EQ(with_final.experience, 10);
    EXPECT_EQ(hall_of_fame_eligible(with_final), 1);

    // Retiring now, he is inducted with the final season counted.
    ASSERT_EQ(induct_if_eligible(team, 0), 1);
    HallOfFameEntry e{};
    ASSERT_EQ(read_hall_entry(e, 0), 1);
    EXPECT_EQ(field_text(e.name), "OLD ARM");
    EXPECT_EQ(field_text(e.team_name), "VETS");
    EXPECT_EQ(e.years, 10);
    // Without the final season he is back at 12490 and refused, which also shows that the first
    // induction did not add the 200 to the stored career record. The refused call appends nothing,
    // so the file still holds one entry.
    team.players[PLAYER_BLOCK_SIMULATED][0].innings_pitched = 0;
    EXPECT_EQ(induct_if_eligible(team, 0), 0);
    EXPECT_EQ(file_bytes("hallof.fam").size(), HALL_OF_FAME_ENTRY_SIZE);
}

TEST_F(AwardsTest, InductionEntriesAndTheirTeamNames) {
    int draw = 3;
    set_random_hook(&fixed_draw, &draw);
    add_team(1, 4, "HOMETOWN", "HOM");
    // A full-width team name in the league table, without its NUL.
    std::memset(universe().leagues[0].team_names[7], 'Z', 15);

    PlayerRecord p{};
    set_field_text(p.first_name, "JOHNNY");
    set_field_text(p.last_name, "BENCHWARMER");
    p.experience = 14;
    p.position = 2;
    p.team_code = make_team_code(1, 4);
    // A team code found in the league table takes its name from there, and the name passed in is
    // used only when the code points outside the table, as with NO_TEAM below.
    ASSERT_EQ(induct_player(p, "IGNORED"), 1);
    p.team_code = make_team_code(0, 7);
    ASSERT_EQ(induct_player(p, "IGNORED"), 1);
    p.team_code = NO_TEAM; // index 31: beyond the team table
    ASSERT_EQ(induct_player(p, "OWN CLUB"), 1);

    ASSERT_EQ(file_bytes("hallof.fam").size(), 3 * HALL_OF_FAME_ENTRY_SIZE);
    HallOfFameEntry e{};
    ASSERT_EQ(read_hall_entry(e, 0), 1);
    EXPECT_EQ(e.years, 14);
    EXPECT_EQ(e.position, 2);
    // The year is the season year plus 5 plus the draw, here 3.
    EXPECT_EQ(e.induction_year, SEASON_YEAR + 8);
    EXPECT_EQ(field_text(e.name), "JOHNNY BENCHWARMER");
    EXPECT_EQ(field_text(e.team_name), "HOMETOWN");
    ASSERT_EQ(read_hall_entry(e, 1), 1);
    // The fifteen letters come back as fourteen: the copy is cut to leave room for the NUL and
    // does not run on into the next name in the table.
    EXPECT_EQ(field_text(e.team_name), std::string(14, 'Z'));
    ASSERT_EQ(read_hall_entry(e, 2), 1);
    EXPECT_EQ(field_text(e.team_name), "OWN CLUB");
    EXPECT_EQ(read_hall_entry(e, 3), 0);

    // The induction year runs 5..9 seasons ahead.
    draw = 0;
    EXPECT_EQ(make_hall_of_fame_entry(p, "").induction_year, SEASON_YEAR + 5);
    draw = 4;
    EXPECT_EQ(make_hall_of_fame_entry(p, "").induction_year, SEASON_YEAR + 9);
}

TEST_F(AwardsTest, AwardsWrittenInARowAllRemainAndAnUnreadableFileKeepsItsBytes) {
    AwardEntry first{};
    first.value = 300;
    set_field_text(first.name, "FIRST WINNER");
    AwardEntry second{};
    second.value = 44;
    set_field_text(second.name, "SECOND WINNER");
    ASSERT_EQ(write_award(first, 2), 1);
    ASSERT_EQ(write_award(second, 9), 1);
    EXPECT_EQ(field_text(award(2).name), "FIRST WINNER");
    EXPECT_EQ(field_text(award(9).name), "SECOND WINNER");

    // A file that cannot be read is not replaced by empty entries and the one award.
    const std::vector<char> before = file_bytes("awards.sea");
    // The lambda runs while the file cannot be read, and its 0 says the award was refused. Taking
    // an unreadable file for a missing one would replace the two stored winners with empty
    // entries.
    EXPECT_EQ(run_with_unreadable_file(universe_path("awards.sea"), [] {
                  AwardEntry third{};
                  third.value = 7;
                  return write_award(third, 5);
              }),
              0);
    EXPECT_EQ(file_bytes("awards.sea"), before);
    EXPECT_NE(read_text("debug.txt").find("award 5 not written"), std::string::npos);
}

TEST_F(AwardsTest, UnreadableHallOfFameIsNotRewritten) {
    std::vector<HallOfFameEntry> inductees(3);
    for (std::size_t i = 0; i < inductees.size(); ++i) {
        inductees[i].induction_year = static_cast<std::uint16_t>(2020 + i);
        set_field_text(inductees[i].name, "INDUCTEE " + std::to_string(i));
    }
    write_bytes("hallof.fam", inductees.data(), inductees.size() * sizeof(HallOfFameEntry));
    const std::vector<char> before = file_bytes("hallof.fam");
    // A missing file also makes the rewrite return 0, so the unchanged bytes and the log line are
    // what show that this file was found and deliberately left alone.
    EXPECT_EQ(run_with_unreadable_file(universe_path("hallof.fam"), [] { return rewrite_hall_of_fame(); }), 0);
    EXPECT_EQ(file_bytes("hallof.fam"), before);
    EXPECT_NE(read_text("debug.txt").find("the Hall of Fame is left as it is"), std::string::npos);
}

TEST_F(AwardsTest, RewriteDropsFarOffEntriesAndTheListShowsPastInductions) {
    EXPECT_EQ(rewrite_hall_of_fame(), 0);
    EXPECT_FALSE(host::file_exists(universe_path("hallof.fam")));

    // The years sit on both sides of two limits: 2029 and 2030 for the inducted list, 2230 and
    // 2231 for the rewrite. The repeated 2029 tests how ties are ordered.
    const std::vector<int> years = {2025, 2029, 2030, 2031, 2027, 2029, 2230, 2231, 9999};
    std::vector<HallOfFameEntry> entries;
    for (std::size_t i = 0; i < years.size(); ++i) {
        HallOfFameEntry e{};
        e.induction_year = static_cast<std::uint16_t>(years[i]);
        set_field_text(e.name, "PLAYER " + std::to_string(i));
        entries.push_back(e);
    }
    // The entries are written directly because an induction only gives years 5 to 9 seasons ahead,
    // which cannot reach these limits.
    write_bytes("hallof.fam", entries.data(), entries.size() * sizeof(HallOfFameEntry));

    ASSERT_EQ(rewrite_hall_of_fame(), 1);
    ASSERT_EQ(file_bytes("hallof.fam").size(), 7 * HALL_OF_FAME_ENTRY_SIZE);
    HallOfFameEntry last{};
    // Entries 7 and 8 (2231 and 9999) are dropped and the rest keep their order, so 2230 is now
    // last.
    ASSERT_EQ(read_hall_entry(last, 6), 1);
    EXPECT_EQ(last.induction_year, 2230);

    ASSERT_EQ(list_inducted(), 4);
    std::vector<std::pair<int, int>> listed;
    for (const InductedPlayer& p : inducted_players) listed.emplace_back(p.index, p.year);
    // Each pair is the entry's position in the file and its year, newest year first. The two of
    // 2029 stay in file order, 1 before 5, and 2030 and later are not yet listed.
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{
                          {1, 2029}, {5, 2029}, {4, 2027}, {0, 2025}}));

    delete_hall_of_fame();
    EXPECT_EQ(list_inducted(), 0);
}

} // namespace
} // namespace vellamore
