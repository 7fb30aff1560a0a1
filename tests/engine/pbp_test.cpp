// "How they scored": the text written from scoring-play logs that are built play by play with
// the real log writer, as the engine builds them.
#include "engine/pbp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>

#include "engine/playhalf.h"
#include "engine/playlog.h"
#include "model/fixed_text.h"
#include "model/stload.h"

namespace vellamore {
namespace {

// Builds half-innings play by play in the game record's log and compares the "How they scored"
// text, and a few queries on the log, with what those plays should give. The record and both teams
// are reached through globals that the fixture points at its own objects. A test starts a
// half-inning, logs its plays, marks the slot as kept and then asks for the text; a half-inning
// that was not kept does not appear in it. The last test needs no game and checks how a stored
// last name is turned into its printed form.
constexpr int PITCHER = 20;
constexpr int ALPHA = 1, BRAVO = 2, CHARLIE = 3, DELTA = 4;

class HowTheyScored : public ::testing::Test {
  protected:
    // The fixture owns both teams; the globals set in SetUp only borrow them.
    std::unique_ptr<TeamRecord> visitors = std::make_unique<TeamRecord>();
    std::unique_ptr<TeamRecord> home = std::make_unique<TeamRecord>();
    // Index handed to log_play for the next play of the half-inning; start_half puts it back to 0.
    int plays = 0;

    void SetUp() override {
        allocate_game_record();
        visiting_team = visitors.get();
        home_team = home.get();
        set_field_text(visitors->abbreviation, "VIS");
        set_field_text(home->abbreviation, "HOM");
        for (TeamRecord* team : {visitors.get(), home.get()}) {
            name(*team, PITCHER, "HURLER");
            name(*team, ALPHA, "ALPHA");
            name(*team, BRAVO, "BRAVO");
            name(*team, CHARLIE, "CHARLIE");
            name(*team, DELTA, "DELTA");
        }
        // Two bytes, one for each side, so slot 20 pitches for both teams.
        std::memset(game_record->current_pitcher, PITCHER, 2);
    }
    void TearDown() override {
        free_game_record();
        // Cleared because the teams are destroyed with the fixture and the globals would be left
        // dangling.
        visiting_team = nullptr;
        home_team = nullptr;
    }

    // The name goes into the historical block, which is where play_name is shown to find it in the
    // last test.
    static void name(TeamRecord& team, int slot, const char* last) {
        set_field_text(team.players[PLAYER_BLOCK_HISTORICAL][slot].last_name, last);
    }
    GameRecord& g() { return *game_record; }

    // The start of the half-inning that makes the `half`-th half-inning of the game (1 = top
    // of the first).
    void start_half(int half) {
        // Sets the state as it stands just before the half-inning, and start_half_inning moves it
        // on. For half 18 that is 17 half-innings played and inning 9, which stays 9 for the
        // bottom; for half 3 it is inning 1, which becomes 2 for the top.
        g().half_innings = static_cast<std::uint8_t>(half - 1);
        g().inning = static_cast<std::uint8_t>(half / 2);
        start_half_inning();
        plays = 0;
    }
    void play(int code, std::uint32_t advance, int batter, int outs_after) {
        // The outs are stored before logging, so log_play sees the count as it stands after the
        // play.
        g().outs = static_cast<std::uint8_t>(outs_after);
        log_play(g(), plays, batter, PITCHER, code, advance);
    }
    // Without this the next start_half writes over the same slot.
    void keep() { ++g().log_kept_count; }
    std::string text() {
        std::ostringstream out;
        write_how_they_scored(out);
        return out.str();
    }
};

TEST_F(HowTheyScored, LeadOffHomeRunIsTheWholeRally) {
    start_half(1);
    play(play_home_run(3), ADVANCE_HOME_RUN, ALPHA, 0);
    // The three outs after the home run are logged but not expected in the text, which ends with
    // the last scoring play.
    play(PLAY_STRIKEOUT, ADVANCE_NOBODY, BRAVO, 1);
    play(play_fly_ball(7), ADVANCE_NOBODY, CHARLIE, 2);
    play(play_ground_ball(5), ADVANCE_NOBODY, DELTA, 3);
    keep();
    EXPECT_EQ(text(), "HOW THEY SCORED...\n"
                      "\n"
                      "Top of the 1st:\n"
                      " Hurler pitching with no outs,\n"
                      " Alpha homers to center.  VIS 1, HOM 0\n");
}

// A walk-off ends its half-inning with fewer than three outs. The slot it was written into
// held an earlier half-inning's plays; they are not part of it and are not written.
TEST_F(HowTheyScored, WalkOffStopsAtTheLastRealPlay) {
    start_half(1); // a scoreless half-inning whose slot is not kept
    // Six plays fill entries 0 to 5. The walk-off overwrites 0 and 1, so home runs remain behind
    // it and would show up as extra runs if they were counted.
    for (int i = 0; i < 6; ++i) play(play_home_run(i), ADVANCE_HOME_RUN, DELTA, 0);
    // Lets the ninth start tied at 0-0 whatever the plays above did to the visitors' score.
    g().runs[0] = 0;
    start_half(18); // the bottom of the ninth, tied 0-0
    ASSERT_EQ(g().side_at_bat, 1);
    ASSERT_EQ(g().inning, 9);
    play(play_triple(3), ADVANCE_TRIPLE, ALPHA, 0);
    play(PLAY_SINGLE_CENTRE, ADVANCE_SINGLE, BRAVO, 0); // the run scores, the game is over
    keep();

    EXPECT_EQ(plays_in_half(g(), 0), 2);
    // Play indexes start at 0, so the second of the two plays is number 1.
    EXPECT_EQ(last_scoring_play(g(), 0), 1);
    EXPECT_EQ(runs_on_play(g(), 0, 1), 1);
    EXPECT_EQ(text(), "HOW THEY SCORED...\n"
                      "\n"
                      "Bottom of the 9th:\n"
                      " Hurler pitching with no outs,\n"
                      " Alpha triples to center.\n"
                      " Bravo singles to center, scoring Alpha.  HOM 1, VIS 0\n");
}

TEST_F(HowTheyScored, RallyStartsAtThePlayThatBeganWithTheBasesEmpty) {
    start_half(3);
    play(PLAY_WALK, ADVANCE_BATTER_TO_FIRST, ALPHA, 0);
    play(PLAY_STRIKEOUT, ADVANCE_NOBODY, BRAVO, 1);
    // Bravo's strikeout began with Alpha on first; so does Charlie's single.
    play(PLAY_SINGLE_RIGHT, ADVANCE_SINGLE, CHARLIE, 1);
    // A double with runners on first and second: Alpha scores from second, Charlie is thrown
    // out at home, Delta stands on second.
    play(play_double(2), pack_advance(3, 2, 0, 2), DELTA, 2);
    play(PLAY_STRIKEOUT, ADVANCE_NOBODY, ALPHA, 3);
    keep();

    // Play 0, the walk, is the one play here that began with nobody on base.
    EXPECT_EQ(first_play_of_rally(g(), 0), 0);
    EXPECT_EQ(last_scoring_play(g(), 0), 3);
    const RebuiltAdvance double_play = play_advances(g(), 0, 3);
    // The rebuilt word differs from the logged one in its first number, 4 instead of 3. That
    // number belongs to Charlie, the runner from first who is thrown out at home.
    EXPECT_EQ(double_play.word, pack_advance(4, 2, 0, 2));
    EXPECT_EQ(text(), "HOW THEY SCORED...\n"
                      "\n"
                      "Top of the 2nd:\n"
                      " Hurler pitching with no outs,\n"
                      " Alpha walks.\n"
                      " Bravo strikes out.\n"
                      " Charlie singles to right, moving Alpha to 2nd.\n"
                      " Delta doubles to left center, scoring Alpha, \n"
                      "  Charlie thrown out trying to score.  VIS 1, HOM 0\n");
}

TEST_F(HowTheyScored, FieldersChoiceAndForcedRunners) {
    start_half(2);
    play(PLAY_SINGLE_LEFT, ADVANCE_SINGLE, ALPHA, 0);
    // The same advance serves here with second base empty and on the next play with it occupied;
    // the text names just the runners who are really there.
    play(PLAY_WALK, ADVANCE_WALK_FIRST_AND_SECOND, BRAVO, 0);
    play(PLAY_HIT_BY_PITCH, ADVANCE_WALK_FIRST_AND_SECOND, CHARLIE, 0); // bases loaded
    // Ground ball to short with the bases loaded: force at home, Delta safe at first.
    play(play_ground_ball(5), ADVANCE_FORCE_AT_HOME, DELTA, 1);
    // The force removed Alpha, leaving Bravo on third, Charlie on second and Delta on first. The
    // sentence opens with the pitcher, so the batter passed here is not named.
    play(PLAY_WILD_PITCH, ADVANCE_ALL_RUNNERS_ONE, ALPHA, 1);
    play(PLAY_STRIKEOUT, ADVANCE_NOBODY, ALPHA, 2);
    play(PLAY_STRIKEOUT, ADVANCE_NOBODY, BRAVO, 3);
    keep();
    // A wrapped sentence keeps the space after its comma at the end of the line, and its
    // continuation is indented by two spaces.
    EXPECT_EQ(text(), "HOW THEY SCORED...\n"
                      "\n"
                      "Bottom of the 1st:\n"
                      " Hurler pitching with no outs,\n"
                      " Alpha singles to left.\n"
                      " Bravo walks, moving Alpha to 2nd.\n"
                      " Charlie is hit by the pitch, moving Alpha to 3rd, \n"
                      "  Bravo to 2nd.\n"
                      " Delta hits into a fielder's choice, moving Bravo to 3rd, \n"
                      "  Charlie to 2nd.\n"
                      " Hurler throws a wild pitch scoring Bravo, \n"
                      "  Charlie to 3rd, Delta to 2nd.  HOM 1, VIS 0\n");
}

TEST_F(HowTheyScored, HeadingsOfLaterInnings) {
    struct Case {
        int inning;
        const char* heading;
    };
    for (const Case& c : {Case{2, "Top of the 2nd:"}, Case{3, "Top of the 3rd:"},
                          Case{11, "Top of the 11th:"}, Case{21, "Top of the 21th:"}}) {
        // Each case reuses the first slot, so the text holds no heading from an earlier case.
        g().log_kept_count = 0;
        // The top of inning n is half-inning 2n - 1: inning 11 is half-inning 21.
        start_half(2 * c.inning - 1);
        play(play_home_run(0), ADVANCE_HOME_RUN, ALPHA, 0);
        keep();
        const std::string t = text();
        // The newlines on both sides make the heading match as a whole line.
        EXPECT_NE(t.find(std::string("\n") + c.heading + "\n"), std::string::npos) << t;
    }
}

TEST_F(HowTheyScored, PitchingChangeIsNamedAndScoreRunsOn) {
    name(*home, 21, "RELIEF");
    start_half(1);
    play(play_home_run(1), ADVANCE_HOME_RUN, ALPHA, 0);
    // Calls log_play directly because play() passes PITCHER; the outs stay at 0 from the play
    // before.
    log_play(g(), plays, BRAVO, 21, play_home_run(5), ADVANCE_HOME_RUN);
    keep();
    start_half(2);
    play(play_home_run(6), ADVANCE_HOME_RUN, CHARLIE, 0);
    keep();
    // The leading side is printed first, even when the other side has just scored: the home run in
    // the bottom half gives VIS 2, HOM 1.
    EXPECT_EQ(text(), "HOW THEY SCORED...\n"
                      "\n"
                      "Top of the 1st:\n"
                      " Hurler pitching with no outs,\n"
                      " Alpha homers to left.  VIS 1, HOM 0\n"
                      " Relief pitching,\n"
                      " Bravo homers to right.  VIS 2, HOM 0\n"
                      "\n"
                      "Bottom of the 1st:\n"
                      " Hurler pitching with no outs,\n"
                      " Charlie homers down the right field line.  VIS 2, HOM 1\n");
}

TEST(PlayName, ThirteenLettersWithoutATerminator) {
    auto team = std::make_unique<TeamRecord>();
    std::memset(team->players[PLAYER_BLOCK_HISTORICAL][5].last_name, 'W', 13);
    // A read running past the 13 letters would pick up this X and lengthen the name.
    team->players[PLAYER_BLOCK_HISTORICAL][5].first_name[0] = 'X'; // right behind it
    EXPECT_EQ(play_name(*team, 5), "Wwwwwwwwwwwww");
    EXPECT_EQ(play_name(*team, 45), "");
    // The letter after a space keeps its capital too.
    set_field_text(team->players[PLAYER_BLOCK_HISTORICAL][6].last_name, "MC DONALD");
    EXPECT_EQ(play_name(*team, 6), "Mc Donald");
}

} // namespace
} // namespace vellamore
