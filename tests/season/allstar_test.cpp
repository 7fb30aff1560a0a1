// Choosing the All-Star teams: the scores, which place a player may take, the one-pass
// selection and the two team files by the year's parity.
#include "season/allstar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "kit_universe_fixture.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {
namespace {

// A position player of the position with a full season: 550 at-bats, 150 hits, 50 walks.
PlayerRecord hitter(std::uint8_t position, std::uint16_t home_runs) {
    // Value-initialising zeroes every field not set here, so two hitters differ only in what a
    // test changes, and score differences can be traced to that change.
    PlayerRecord p{};
    set_field_text(p.last_name, "HITTER");
    p.position = position;
    p.at_bats[1] = 550;
    p.hits[1] = 150;
    // At-bats plus walks come to 600, above the 550 used as the divisor for a short season, so
    // this player's score is not scaled down.
    p.walks[1] = 50;
    p.home_runs[1] = home_runs;
    // The 80 returns as 80 * 8 in the expected short-season score, so a change here has to be made
    // there too.
    p.runs = 80;
    p.runs_batted_in = 80;
    p.arm_range = 0x77; // arm 7, range 7: no defence bonus anywhere
    return p;
}

PlayerRecord pitcher(std::uint8_t endurance) {
    PlayerRecord p{};
    set_field_text(p.last_name, "ARM");
    p.position = 0;
    // Endurance decides the role: 5 and up fits a starter's place, 4 does not. The statistics stay
    // zero until a test needs a score.
    p.endurance = endurance;
    return p;
}

TEST(AllStarScore, HittersAndPitchers) {
    // An empty record scores 0, which keeps it apart from a player who is present but has done
    // nothing: the idle one below still gets ALL_STAR_SCORE_MIN.
    EXPECT_EQ(all_star_score(PlayerRecord{}), 0);
    EXPECT_EQ(all_star_score(hitter(2, 0)) >= ALL_STAR_SCORE_MIN, true);
    PlayerRecord idle = hitter(2, 0);
    idle.at_bats[1] = idle.hits[1] = idle.walks[1] = 0;
    idle.runs = idle.runs_batted_in = 0;
    EXPECT_EQ(all_star_hitter_score(idle), ALL_STAR_SCORE_MIN);

    // Past 30 home runs each one is worth 50 more (besides its 35 and the slugging).
    const PlayerRecord thirty = hitter(2, 30);
    const PlayerRecord thirty_one = hitter(2, 31);
    // Subtracting cancels what the two players share. Hits, walks and at-bats are equal, so the
    // on-base part drops out and only the 31st home run and the slugging it changes remain.
    EXPECT_EQ(all_star_hitter_score(thirty_one) - all_star_hitter_score(thirty),
              35 + 50 + bat_slugging(thirty_one, SPLIT_TOTAL) - bat_slugging(thirty, SPLIT_TOTAL));

    // 500 at-bats and 20 walks: the score is scaled by 520 / 550.
    PlayerRecord short_season = hitter(2, 10);
    short_season.at_bats[1] = 500;
    short_season.walks[1] = 20;
    const int v = 10 * 35 + bat_on_base(short_season, SPLIT_TOTAL) +
                  bat_slugging(short_season, SPLIT_TOTAL) + 80 * 8;
    // The 520 is 500 at-bats plus 20 walks. The product is formed before the division because 520
    // / 550 in integers would be 0.
    EXPECT_EQ(all_star_hitter_score(short_season), 520 * v / 550);

    // A shortstop's range and arm count double a third baseman's.
    PlayerRecord shortstop = hitter(5, 10);
    shortstop.arm_range = 0xa9; // arm 9, range 10
    PlayerRecord plain = hitter(5, 10);
    // The plain shortstop has arm 7 and range 7, which earn nothing, so the difference is the
    // defence bonus alone.
    EXPECT_EQ(all_star_hitter_score(shortstop) - all_star_hitter_score(plain), 200 + 100);

    // A starter: 15 wins, 150 strikeouts, 200 innings, ERA 3.00.
    PlayerRecord starter = pitcher(8);
    starter.wins = 15;
    starter.strikeouts_pitched[1] = 150;
    // Innings are kept in tenths: 2000 means 200 innings, and the expected score adds the stored
    // number as it stands.
    starter.innings_pitched = 2000;
    starter.earned_runs = 67; // 67 x 9 / 200 = 3.015
    // The role is asserted first because the expected score, with its factor of 120 / 100, holds
    // for a starter.
    ASSERT_EQ(pitcher_role(starter), PITCHER_ROLE_STARTER);
    const int era = pit_era(starter);
    // Wins give 750, strikeouts 750 and innings 2000, together 3500. The ERA term comes off before
    // the whole is raised by a fifth, and the division truncates last.
    EXPECT_EQ(all_star_pitcher_score(starter), (15 * 50 + 150 * 5 + 2000 - era * 5) * 120 / 100);
}

TEST(AllStarSlots, WhoMayTakeWhichPlace) {
    struct Case {
        PlayerRecord candidate;
        PlayerRecord holder;
        int expected;
        const char* what;
    };
    PlayerRecord left_fielder = hitter(6, 10);
    PlayerRecord few_at_bats = hitter(6, 10);
    few_at_bats.at_bats[1] = 439; // below 80 percent of 550
    PlayerRecord enough_at_bats = hitter(6, 10);
    // 80 percent of 550 is exactly 440, so together with 439 this pins the limit as inclusive.
    enough_at_bats.at_bats[1] = 440;
    const Case cases[] = {
        {pitcher(5), pitcher(9), 1, "endurance 5 is a starter"},
        {pitcher(4), pitcher(9), 0, "endurance 4 is no starter"},
        {pitcher(4), pitcher(1), 1, "relievers among relievers"},
        {pitcher(9), hitter(6, 0), 0, "a pitcher in a fielder's place"},
        {few_at_bats, left_fielder, 0, "too few at-bats for the holder's place"},
        {enough_at_bats, left_fielder, 1, "80 percent of the holder's at-bats"},
        {hitter(7, 10), left_fielder, 0, "another position"},
    };
    // The holder stands for the kind of place: endurance 9 marks a starter's, endurance 1 a
    // reliever's, the same values prepare_all_star_slots puts into places 4 and 5.
    for (const Case& c : cases) EXPECT_EQ(all_star_slot_fits(c.candidate, c.holder, 0), c.expected) << c.what;
}

TEST(AllStarSelection, BestMarginWinsAndLaterSlotOnEqualMargins) {
    auto all_star = std::make_unique<TeamRecord>();
    std::memset(all_star.get(), 0, sizeof(TeamRecord));
    prepare_all_star_slots(*all_star);
    EXPECT_EQ(all_star->players[0][4].endurance, 9);
    EXPECT_EQ(all_star->players[0][5].endurance, 1);
    EXPECT_EQ(all_star->players[0][10].position, 1);
    EXPECT_EQ(all_star->players[0][17].position, 8);
    EXPECT_EQ(all_star->players[0][24].position, 7);

    // Two equal catchers hold both catcher places (10 and 18).
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        // Both holders are identical in every block, so a challenger beats each by the same margin
        // and only the tie rule decides between places 10 and 18.
        all_star->players[block][10] = hitter(1, 5);
        all_star->players[block][18] = hitter(1, 5);
    }
    auto team = std::make_unique<TeamRecord>();
    std::memset(team.get(), 0, sizeof(TeamRecord));
    team->team_code = SECOND_LEAGUE_BIT | 3;
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        // With 25 home runs against 5 the margin is 20 x 35 = 700 plus the gain in slugging.
        // At-bats are equal, so the 80 percent rule does not stand in the way.
        team->players[block][0] = hitter(1, 25);
        set_field_text(team->players[block][0].last_name, "SLUGGER");
    }
    select_all_stars(1, *all_star, *team);
    EXPECT_EQ(field_text(all_star->players[1][18].last_name), "SLUGGER");
    EXPECT_EQ(field_text(all_star->players[1][10].last_name), "HITTER");
    // The team carries the second league's bit, so the chosen player is marked ALL_STAR_SECOND,
    // and this must reach every block of the place.
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        EXPECT_EQ(all_star->players[block][18].team_code, ALL_STAR_SECOND);
}

class AllStarTeamsTest : public KitUniverseTest {};

TEST_F(AllStarTeamsTest, FilesByTheYearsParity) {
    struct Case {
        std::uint16_t year;
        int home_league;
    };
    // In an odd year the first file holds league 0, in an even year league 1; the second file
    // holds the other one.
    for (const Case c : {Case{1997, 0}, Case{1996, 1}}) {
        SCOPED_TRACE(c.year);
        current_universe->season_year = c.year;
        build_all_star_teams(1);
        ASSERT_NE(home_team, nullptr);
        // The teams are released before the files are opened, so everything checked below comes
        // from disk and not from memory.
        free_all_star_teams();
        EXPECT_EQ(home_team, nullptr);

        for (int file = 1; file <= 2; ++file) {
            const int league = file == 1 ? c.home_league : 1 - c.home_league;
            const LeagueRecord& l = current_universe->leagues[league];
            const std::uint8_t code = league == 0 ? ALL_STAR_FIRST : ALL_STAR_SECOND;
            auto team = std::make_unique<TeamRecord>();
            const auto bytes = file_bytes(work() / "teams35" / ("allstar" + std::to_string(file) + ".t35"));
            // The file is one raw TeamRecord. Its size must match before the memcpy, which reads
            // sizeof(TeamRecord) bytes whatever the file's length.
            ASSERT_EQ(bytes.size(), sizeof(TeamRecord));
            std::memcpy(team.get(), bytes.data(), sizeof(TeamRecord));

            EXPECT_EQ(field_text(team->name), field_text(l.name));
            EXPECT_EQ(field_text(team->file_stem), file == 1 ? "allstar1" : "allstar2");
            EXPECT_EQ(team->team_code, code);
            EXPECT_EQ(team->league, league);
            EXPECT_EQ(field_text(team->stadium), "FENWAY");
            // The tag also follows the year: 1997 takes the league's abbreviation, 1996 the tag of
            // the league's first team.
            EXPECT_EQ(field_text(team->tag), c.year % 2 == 1 ? field_text(l.abbreviation)
                                                              : field_text(l.team_tags[0]));
            EXPECT_EQ(team->manager_profile[7], MANAGER_PROFILE_DEFAULT);

            // Every place is filled from the league's own players; 25..39 stay empty.
            std::set<std::pair<std::string, int>> league_players;
            // League 0 owns the first LEAGUE_TEAMS cache slots and league 1 the next. A slot may
            // be empty, hence the null test. Birth year joins the last name in the key to tell
            // namesakes apart.
            for (int slot = league * LEAGUE_TEAMS; slot < (league + 1) * LEAGUE_TEAMS; ++slot)
                if (const TeamRecord* t = cached_team(slot))
                    for (const PlayerRecord& p : t->players[PLAYER_BLOCK_HISTORICAL])
                        league_players.insert({std::string(field_text(p.last_name)), p.birth_year});
            for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
                const PlayerRecord& p = team->players[PLAYER_BLOCK_HISTORICAL][slot];
                if (slot >= ALL_STAR_PLACES) {
                    EXPECT_FALSE(player_present(p)) << slot;
                    continue;
                }
                ASSERT_TRUE(player_present(p)) << slot;
                // Position 0 is a pitcher, so this demands pitchers in places 0 to 9 and fielders
                // in all the filled places after them.
                EXPECT_EQ(slot < 10, p.position == 0) << slot;
                EXPECT_TRUE(league_players.count({std::string(field_text(p.last_name)), p.birth_year}))
                    << slot;
                for (int block = 0; block < PLAYER_BLOCKS; ++block) {
                    EXPECT_EQ(team->players[block][slot].team_code, code);
                    EXPECT_EQ(team->players[block][slot].injury, 0);
                }
            }
            EXPECT_NE(team->rotation[0], TEAM_NO_PLAYER); // the computer managed it
        }
    }
}

// A file that cannot be written is reported to the caller, which tells the user, instead of
// ending the program; the teams are built all the same and released by the caller.
TEST_F(AllStarTeamsTest, AFileThatCannotBeWrittenIsReported) {
    for (const char* blocked : {"allstar1.t35", "allstar2.t35"}) {
        SCOPED_TRACE(blocked);
        const auto path = work() / "teams35" / blocked;
        // A directory under the file's own name makes opening it for writing fail, without relying
        // on permissions, which would not stop a privileged user.
        std::filesystem::create_directories(path);
        EXPECT_FALSE(build_all_star_teams(1));
        EXPECT_NE(home_team, nullptr);
        free_all_star_teams();
        EXPECT_EQ(home_team, nullptr);
        EXPECT_TRUE(std::filesystem::is_directory(path));
        // The obstacle goes before the next round, so that each round blocks one file only and the
        // last build finds both names free.
        std::filesystem::remove_all(path);
    }
    EXPECT_TRUE(build_all_star_teams(1));
    free_all_star_teams();
}

} // namespace
} // namespace vellamore
