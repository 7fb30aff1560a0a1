// The start of a game over two hand-built teams: staff lists and the starter over the rest
// codes, lineups and substitutes, entry bookkeeping, pre-game injuries, the option bytes, the
// park key, the check of a record read back, and the exact sequence of draws of a set-up.
#include "engine/initgame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/playstate.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {
namespace {

constexpr std::uint8_t NONE = GAME_NO_PLAYER;
// The two sides index the per-side arrays of the game record, such as `batting_order[HOME]`, and
// are passed as the side argument of the set-up calls.
constexpr int VISITORS = 0;
constexpr int HOME = 1;

// Hands out scripted results in order (n - 1, the highest, once they run out) and records the
// n of every draw asked for.
struct ScriptedDraws {
    // Each result must lie in 0..n-1 for the draw that will receive it; the hook hands it over
    // without a check.
    std::vector<int> results;
    std::vector<std::uint32_t> asked;

    // The length of `asked` doubles as the read position, so it is taken before the new n is
    // pushed. With results {0, 49} and draws of 1000, 100, 1000 the caller gets 0, 49 and then
    // 999, the fallback. Against a risk per 1000 that fallback is a miss, so an exhausted script
    // hurts nobody.
    static int hook(std::uint32_t n, void* context) {
        auto* self = static_cast<ScriptedDraws*>(context);
        const std::size_t i = self->asked.size();
        self->asked.push_back(n);
        return i < self->results.size() ? self->results[i] : static_cast<int>(n) - 1;
    }
};

// Slots of the fixture teams.
constexpr int ROTATION_FIRST = 0;   // slots 0..4 the rotation
constexpr int LONG_FIRST = 5;       // 5..7 long relievers
constexpr int SHORT_RELIEVER = 8;   // 8 the short reliever
constexpr int CLOSER = 9;           // 9 the closer
constexpr int FIELDERS_FIRST = 10;  // 10..17 the fielders at positions 1..8
constexpr int DH_SLOT = 18;         // 18 the designated hitter
constexpr int BENCH_FIRST = 19;     // 19..23 the bench
// Slots 10..23: eight fielders, the designated hitter and five on the bench.
constexpr int POSITION_PLAYERS = 14;

// A player in every block, with a historical line (block 0), a playing record (block 4) and a
// current season (block 1) of `current_pa` plate appearances.
void add_player(TeamRecord& team, int slot, int position, int historical_pa, int current_pa) {
    // Every block is filled, because the engine reads different blocks for different questions and
    // a test may change just one of them afterwards.
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        PlayerRecord& p = team.players[block][slot];
        set_field_text(p.last_name, (position == 0 ? "ARM" : "BAT") + std::to_string(slot));
        p.position = static_cast<std::uint8_t>(position);
        p.second_position = static_cast<std::uint8_t>(position);
        p.record_year = 1996;
        p.month_availability = AVAILABLE_ALL_SEASON;
        p.endurance = 5;
        set_player_throws(p, 1);
        p.late_close = 6;
        p.scoring_position = 6;
        // Only the simulated block gets the current season's count; all the other blocks, the
        // playing record among them, carry the historical one.
        const int pa = block == PLAYER_BLOCK_SIMULATED ? current_pa : historical_pa;
        if (position == 0) {
            p.faced[0] = static_cast<std::uint16_t>(pa / 2);
            // The second half takes what the first leaves, so an odd total is kept whole: 25
            // splits into 12 and 13.
            p.faced[1] = static_cast<std::uint16_t>(pa - pa / 2);
        } else {
            p.at_bats[0] = static_cast<std::uint16_t>(pa / 2);
            p.at_bats[1] = static_cast<std::uint16_t>(pa - pa / 2);
            // An eighth of the total in each half makes everybody a .250 hitter: 600 plate
            // appearances give 75 hits in 300 at bats on either side. No bat is better than
            // another until a test changes the hits.
            p.hits[0] = p.hits[1] = static_cast<std::uint16_t>(pa / 8);
        }
    }
}

// A team of ten pitchers and fourteen position players with its rotation, relievers, closer,
// the four batting orders and benches filled in.
void build_team(TeamRecord& team, std::uint8_t code, int current_pa) {
    std::memset(static_cast<void*>(&team), 0, sizeof(TeamRecord));
    team.team_code = code;
    team.league = team_code_league(code);
    set_field_text(team.file_stem, code == 0 ? "VISIT" : "HOME");
    // Zero is a real slot number, so the lists just cleared would name slot 0 at every place. They
    // are refilled with NONE before the real entries go in.
    std::memset(team.rotation, NONE, sizeof(team.rotation));
    std::memset(team.long_relievers, NONE, sizeof(team.long_relievers));
    std::memset(team.short_relievers, NONE, sizeof(team.short_relievers));
    std::memset(team.bench, NONE, sizeof(team.bench));
    std::memset(team.reserve_list, NONE, sizeof(team.reserve_list));
    for (int slot = 0; slot <= CLOSER; ++slot) add_player(team, slot, 0, 800, current_pa);
    for (int i = 0; i < POSITION_PLAYERS; ++i) {
        const int slot = FIELDERS_FIRST + i;
        // The first nine get positions 1..9 in order, and the bench starts again at 2: i = 9 (slot
        // 19) gives 1 + 1 = 2, slot 20 gives 3, and so on to slot 23 with 6. The substitute tests
        // rely on slot 20 sharing position 3 with slot 12.
        const int position = i < 8 ? i + 1 : i == 8 ? 9 : 1 + (i % 8);
        add_player(team, slot, position, 600, current_pa);
    }
    for (int i = 0; i < 5; ++i) team.rotation[i] = static_cast<std::uint8_t>(ROTATION_FIRST + i);
    for (int i = 0; i < 3; ++i) team.long_relievers[i] = static_cast<std::uint8_t>(LONG_FIRST + i);
    team.short_relievers[0] = SHORT_RELIEVER;
    team.closer = CLOSER;
    for (int dh = 0; dh < 2; ++dh)
        for (int hand = 0; hand < 2; ++hand) {
            for (int place = 0; place < 8; ++place) {
                // Place p holds slot 10 + p at position p + 1 in all four tables, so a test that
                // wants to know which table was used has to change one of them.
                team.batting_orders[dh][hand][place] = static_cast<std::uint8_t>(FIELDERS_FIRST + place);
                team.batting_positions[dh][hand][place] = static_cast<std::uint8_t>(place + 1);
            }
            // Without the designated hitter the ninth place stays NONE at position 0, which marks
            // it as the pitcher's; `init_game_lineup` puts the starter there.
            team.batting_orders[dh][hand][8] = dh ? DH_SLOT : NONE;
            team.batting_positions[dh][hand][8] = dh ? 9 : 0;
            for (int i = 0; i < 5; ++i)
                team.bench[dh][hand][i] = static_cast<std::uint8_t>(BENCH_FIRST + i);
        }
    team.rotation_pointer = 0;
}

// Owns two teams, a universe and a system record, and points the engine's globals at them for one
// test. Each test gets fresh records, so it may hurt players or empty lists without affecting the
// next.
class GameSetupTest : public ::testing::Test {
  protected:
    std::unique_ptr<TeamRecord> visitors = std::make_unique<TeamRecord>();
    std::unique_ptr<TeamRecord> home = std::make_unique<TeamRecord>();
    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
    SystemRecord system{};
    ScriptedDraws draws;

    // These initialisers run when the fixture is constructed, before `SetUp` replaces the globals,
    // so they hold the values that `TearDown` must put back.
    UniverseRecord* saved_universe = current_universe;
    SystemRecord* saved_system = system_record;
    TeamRecord* saved_home = home_team;
    TeamRecord* saved_visitors = visiting_team;

    void SetUp() override {
        // Everybody is well ahead of his historical pace: fielders carry a pre-game risk of 330
        // per 1000, pitchers one of 105.
        build_team(*visitors, 0x00, 100);
        // Codes 0x00 and 0x01 both lack the second-league bit, so the two teams play in the first
        // league.
        build_team(*home, 0x01, 100);
        set_field_text(universe->directory, "TESTU");
        universe->current_day = 10;
        universe->season_first_day = 0;
        universe->season_last_day = 180;
        universe->season_year = 1996;
        // Code 0 belongs to a real team here, the visitors, so an unused postseason place must
        // hold NO_TEAM and not zero.
        for (auto& league : universe->leagues)
            std::memset(league.postseason_teams, NO_TEAM, sizeof(league.postseason_teams));
        set_current_universe(universe.get());
        system.injuries_on = 1;
        system_record = &system;
        home_team = home.get();
        visiting_team = visitors.get();
        // The record has to exist before its codes can be written, and the codes must be in it
        // before `set_game_leagues`, which derives both leagues from them.
        allocate_game_record();
        game_record->home_code = 0x01;
        game_record->visiting_code = 0x00;
        set_game_leagues();
    }

    void TearDown() override {
        // The hook's context points at `draws`, a member of this fixture. It is taken out here so
        // that no later draw can reach a destroyed object.
        set_random_hook(nullptr, nullptr);
        free_game_record();
        free_stadium_configs();
        // The globals still point into records this fixture owns, so they are put back before the
        // members are destroyed.
        set_current_universe(saved_universe);
        system_record = saved_system;
        home_team = saved_home;
        visiting_team = saved_visitors;
    }

    // Clearing `asked` also rewinds the script to its first result, so a test may call this
    // several times and check each stretch of draws on its own. Until the first call no hook is
    // set and the draws come from the generator itself.
    void script(std::vector<int> results) {
        draws.results = std::move(results);
        draws.asked.clear();
        set_random_hook(&ScriptedDraws::hook, &draws);
    }

    GameRecord& game() { return *game_record; }
    PlayerRecord& block0(TeamRecord& team, int slot) { return team.players[0][slot]; }
    // Writes the code into every block, and 0 heals the player everywhere. A test can then tell an
    // engine call that changes a single block from one that changes them all.
    void set_injury(TeamRecord& team, int slot, std::uint8_t injury) {
        for (auto& block : team.players) block[slot].injury = injury;
    }
    // Staff and starter of the home side, as the set-up makes them.
    std::uint8_t home_starter() {
        // The staff lists are made first, since the starter is chosen from them. The choice may
        // move the team's `rotation_pointer`, so a second call need not give the same pitcher.
        init_game_staff(*home, HOME);
        return pick_game_starter(*home, HOME);
    }
};

// ---- the starter over the rest codes ----

TEST_F(GameSetupTest, StarterFollowsTheRotationAndItsRestCodes) {
    struct Case {
        const char* what;
        // A place in the rotation, 0..4, or 255 for a team that has not played yet.
        std::uint8_t pointer;
        // One code for each rotation place. In these cases small numbers are injuries, and codes
        // above 128 are rest with the days left added: 129 is one day, 130 two.
        std::array<std::uint8_t, 5> rotation_injuries;
        std::array<std::uint8_t, 3> long_injuries;
        int starter;
        // The pointer moves to the place after the chosen starter, wrapping after place 4, and
        // stays where it was when a long reliever starts.
        int pointer_after;
    };
    // Two cases are easy to misread. With codes 131, 130, 129, 132, 129 both slots 2 and 4 have a
    // day left, and the earlier one starts. With nobody rested and the pointer at 3, slot 0 starts
    // although slot 3 has the same code 130: the last resort does not begin at the pointer.
    const Case cases[] = {
        {"all rested: the pointer's place", 2, {0, 0, 0, 0, 0}, {0, 0, 0}, 2, 3},
        {"a new team's pointer 255 starts at place 0", 255, {0, 0, 0, 0, 0}, {0, 0, 0}, 0, 1},
        {"a resting starter is passed over", 2, {0, 0, 130, 0, 0}, {0, 0, 0}, 3, 4},
        {"the pointer wraps", 4, {0, 0, 0, 0, 131}, {0, 0, 0}, 0, 1},
        {"all resting: the one with a day left first", 0, {131, 130, 129, 132, 129}, {0, 0, 0}, 2, 3},
        {"all resting two days: a rested long reliever", 1, {130, 130, 131, 130, 132}, {0, 0, 0},
         LONG_FIRST, 1},
        {"no rested reliever: the first resting starter", 3, {130, 131, 130, 130, 132},
         {131, 130, 140}, 0, 1},
        {"starters hurt: the first rested long reliever", 0, {5, 5, 9, 5, 5}, {130, 0, 0},
         LONG_FIRST + 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pointer and codes are all written again for each case, because the same team is used
        // throughout and the call below moves its pointer.
        home->rotation_pointer = c.pointer;
        for (int i = 0; i < 5; ++i) set_injury(*home, ROTATION_FIRST + i, c.rotation_injuries[i]);
        for (int i = 0; i < 3; ++i) set_injury(*home, LONG_FIRST + i, c.long_injuries[i]);
        EXPECT_EQ(home_starter(), c.starter);
        EXPECT_EQ(home->rotation_pointer, c.pointer_after);
    }
}

TEST_F(GameSetupTest, StarterWhoMayNotPitchThisMonthIsSkippedThenDeferred) {
    // Regular season, the universe playing from own counts: a starter with own counts but no
    // April bit is skipped while another can go, and only listed while fewer than four are.
    universe->stats_option = 1;
    game().kind = GAME_KIND_REGULAR;
    game().day = 5; // April
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        // Set in every block, so the result does not depend on which block the eligibility check
        // reads.
        home->players[block][0].rating_mode = 1;
        home->players[block][0].month_availability = 2; // May only
    }
    // Slot 0 is passed over although the pointer stands on it, so slot 1 starts and the pointer
    // goes on to 2.
    EXPECT_EQ(home_starter(), 1);
    EXPECT_EQ(home->rotation_pointer, 2);
    EXPECT_EQ(game().starters[HOME][4], NONE) << "four are eligible: the other stays out";

    // With slots 1 and 2 hurt only 3 and 4 remain eligible. The deferred slot 0 is put behind
    // them, not back at its own place in the rotation.
    set_injury(*home, 1, 10);
    set_injury(*home, 2, 10);
    // The first part left the pointer at 2; it goes back to 0 so that both lists are made from the
    // same starting point.
    home->rotation_pointer = 0;
    init_game_staff(*home, HOME);
    EXPECT_EQ(game().starters[HOME][0], 3);
    EXPECT_EQ(game().starters[HOME][1], 4);
    EXPECT_EQ(game().starters[HOME][2], 0) << "fewer than four eligible: the deferred joins";
}

TEST_F(GameSetupTest, MissingArmsLetReserveRelieversIntoTheLists) {
    // A hurt starter opens list A to a long reliever off the active roster; a hurt closer
    // opens list B to a short one.
    home->long_relievers[3] = 30;
    home->short_relievers[1] = 31;
    add_player(*home, 30, 0, 100, 0);
    add_player(*home, 31, 0, 100, 0);
    // Being named here is what takes slots 30 and 31 off the active roster, although the relief
    // lists still name them.
    home->reserve_list[0] = 30;
    home->reserve_list[1] = 31;

    init_game_staff(*home, HOME);
    EXPECT_EQ(game().relief_a[HOME][3], NONE) << "nobody missing: reserves stay down";
    EXPECT_EQ(game().closer[HOME], CLOSER);

    set_injury(*home, 2, 7);
    set_injury(*home, CLOSER, 3);
    init_game_staff(*home, HOME);
    // The list closes up over the hurt slot 2 and reads 0, 1, 3, 4, NONE, so its fourth entry is
    // slot 4.
    EXPECT_EQ(game().starters[HOME][3], 4);
    EXPECT_EQ(game().starters[HOME][4], NONE);
    EXPECT_EQ(game().relief_a[HOME][3], 30);
    EXPECT_EQ(game().closer[HOME], NONE);
    EXPECT_EQ(game().relief_b[HOME][0], SHORT_RELIEVER);
    // The reserve joins behind the regular short reliever and does not take over the closer's
    // place, which stays NONE.
    EXPECT_EQ(game().relief_b[HOME][1], 31);
}

TEST_F(GameSetupTest, SideWithoutAnyListedPitcherGetsAnEmergencyPitcher) {
    // Every list that could supply a pitcher is emptied, while the ten pitchers themselves stay on
    // the team for the emergency search to find.
    std::memset(home->rotation, NONE, sizeof(home->rotation));
    std::memset(home->long_relievers, NONE, sizeof(home->long_relievers));
    std::memset(home->short_relievers, NONE, sizeof(home->short_relievers));
    home->closer = NONE;
    set_injury(*home, 0, 20); // out: the next pitcher who can play is taken
    init_game_staff(*home, HOME);
    start_game_pitcher(home_league, *home, HOME);
    EXPECT_EQ(game().current_pitcher[HOME], 1);
    EXPECT_EQ(game().starting_pitcher[HOME], 1);
    EXPECT_EQ(game().appeared[HOME][1], 1);
}

// ---- lineups ----

TEST_F(GameSetupTest, LineupTakesTheOpposingStartersHandAndFillsThePitchersPlace) {
    game().designated_hitter = 0;
    // The visitors' starter throws left: the home side uses its tables against left-handers.
    for (int block = 0; block < PLAYER_BLOCKS; ++block) set_player_throws(visitors->players[block][0], 0);
    // The indexes are designated hitter, then the opposing pitcher's hand, 0 for left. The first
    // two places are swapped in this one table only, so slot 11 leading off proves that it was the
    // table used.
    home->batting_orders[0][0][0] = 11;
    home->batting_orders[0][0][1] = 10;
    // Both starters have to be in before the lineup is made: it needs the hand of the visitors'
    // pitcher to choose the table, and its own side's pitcher to fill the ninth place.
    init_game_staff(*visitors, VISITORS);
    init_game_staff(*home, HOME);
    start_game_pitcher(visiting_league, *visitors, VISITORS);
    start_game_pitcher(home_league, *home, HOME);
    init_game_lineup(*home, HOME);

    EXPECT_EQ(game().batting_order[HOME][0], 11);
    EXPECT_EQ(game().batting_order[HOME][8], game().current_pitcher[HOME]);
    EXPECT_EQ(game().batting_positions[HOME][8], 0);
    // An entry holds the batting place in its low four bits and the order of entry at that place,
    // counted from 1, in the high four. The first man at place index 8 is therefore 8 + 16 = 24.
    EXPECT_EQ(game().entry[HOME][game().current_pitcher[HOME]], 8 + 16)
        << "the pitcher who bats is entered at his place";
    for (int place = 0; place < 8; ++place) {
        const int slot = game().batting_order[HOME][place];
        EXPECT_EQ(game().appeared[HOME][slot], 1);
        EXPECT_EQ(game().entry[HOME][slot], place + 16);
    }
    for (int i = 0; i < 5; ++i) EXPECT_NE(game().bench[HOME][i], NONE);
    EXPECT_EQ(game().bench[HOME][5], NONE);
}

TEST_F(GameSetupTest, HurtStarterIsReplacedByTheBestFitFromTheBench) {
    game().designated_hitter = 1;
    set_injury(*home, 12, 4); // the second baseman (place 3) is out
    // Bench: 19 plays first base with the best bat, 20 second base with the weakest.
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        // In the historical line this makes slot 20 a .133 hitter (40 of 300) and slot 19 a .467
        // hitter (140 of 300), so only the matching position can bring slot 20 in.
        home->players[block][20].hits[0] = home->players[block][20].hits[1] = 40;
        home->players[block][19].hits[0] = home->players[block][19].hits[1] = 140;
    }
    init_game_staff(*visitors, VISITORS);
    init_game_staff(*home, HOME);
    start_game_pitcher(visiting_league, *visitors, VISITORS);
    start_game_pitcher(home_league, *home, HOME);
    init_game_lineup(*home, HOME);

    EXPECT_EQ(game().batting_order[HOME][2], 20) << "his own position x10 beats a better bat";
    EXPECT_EQ(game().appeared[HOME][20], 1);
    // The bench was 19, 20, 21, 22, 23 and becomes 19, 21, 22, 23, NONE. It is kept without gaps.
    EXPECT_EQ(game().bench[HOME][0], 19);
    EXPECT_EQ(game().bench[HOME][1], 21) << "the bench moved up behind the substitute";
    EXPECT_EQ(game().bench[HOME][3], 23);
    EXPECT_EQ(game().bench[HOME][4], NONE);
    EXPECT_EQ(game().batting_order[HOME][8], DH_SLOT);
    EXPECT_EQ(game().entry[HOME][game().current_pitcher[HOME]], GAME_PLACE_NOT_BATTING + 16)
        << "with the designated hitter the pitcher does not bat";
}

TEST_F(GameSetupTest, EmptyPlaceIsAlwaysFilledWithAnUnusedPlayer) {
    game().designated_hitter = 1;
    // The table with the designated hitter against right-handers is the one in use, since every
    // pitcher of the fixture throws right.
    home->batting_orders[1][1][4] = NONE; // the shortstop's place names nobody
    std::memset(home->bench, NONE, sizeof(home->bench));
    init_game_staff(*visitors, VISITORS);
    init_game_staff(*home, HOME);
    start_game_pitcher(visiting_league, *visitors, VISITORS);
    start_game_pitcher(home_league, *home, HOME);
    init_game_lineup(*home, HOME);

    // Nobody on the bench: the first position player who neither bats nor has appeared.
    const int filled = game().batting_order[HOME][4];
    // Slots 10..13 are already batting, and 14 is the man whose name was just removed from the
    // order, so he is the first unused one and returns to his own place.
    EXPECT_EQ(filled, 14);
    EXPECT_EQ(game().entry[HOME][filled], 4 + 16);
    for (int place = 0; place < GAME_BATTING_PLACES; ++place)
        EXPECT_LT(game().batting_order[HOME][place], GAME_SLOTS);
}

TEST_F(GameSetupTest, ExhibitionHealsEveryBlockAndDrawsNoInjuries) {
    game().kind = GAME_KIND_EXHIBITION;
    set_injury(*home, 3, 40);
    set_injury(*visitors, 12, 150);
    // An empty script still installs the hook, so any draw would be recorded and would show in
    // `asked`.
    script({});
    init_game_record();
    EXPECT_TRUE(draws.asked.empty());
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        EXPECT_EQ(home->players[block][3].injury, 0);
        EXPECT_EQ(visitors->players[block][12].injury, 0);
    }
}

// ---- entries ----

TEST_F(GameSetupTest, MarkPlayerEnteredRecordsPlaceSequenceAndPosition) {
    GameRecord& g = game();
    for (int place = 0; place < 8; ++place) {
        // Order and position are stored before the call, because position 255 tells
        // `mark_player_entered` to read the position from the lineup place.
        g.batting_order[HOME][place] = static_cast<std::uint8_t>(FIELDERS_FIRST + place);
        g.batting_positions[HOME][place] = static_cast<std::uint8_t>(place + 1);
        mark_player_entered(HOME, FIELDERS_FIRST + place, place, 255, 0);
    }
    g.batting_positions[HOME][8] = 9;
    mark_player_entered(HOME, DH_SLOT, 8, 255, 0);
    EXPECT_EQ(g.entry[HOME][12], 2 + 16);
    EXPECT_EQ(g.entered_position[HOME][12], 3) << "position 255 is the place's";

    // Place 255 leaves the place to be found from position 0, the pitcher's. No place in this
    // lineup has that position, so he is entered as not batting.
    mark_player_entered(HOME, 0, 255, 0, 0);
    EXPECT_EQ(g.entry[HOME][0], GAME_PLACE_NOT_BATTING + 16) << "a pitcher who does not bat";
    EXPECT_EQ(g.entered_position[HOME][0], 0);
    mark_player_entered(HOME, 5, 255, 0, 0);
    EXPECT_EQ(g.entry[HOME][5], GAME_PLACE_NOT_BATTING + 32) << "the second pitcher";

    // The last argument marks a pinch hitter, whose position is stored as GAME_POSITION_PINCH and
    // not taken from the lineup. He is the second man at place 3: 3 + 32 = 35.
    mark_player_entered(HOME, 20, 3, 255, 1);
    EXPECT_EQ(g.entry[HOME][20], 3 + 32);
    EXPECT_EQ(g.entered_position[HOME][20], GAME_POSITION_PINCH);
    mark_player_entered(HOME, 20, 6, 7, 0);
    EXPECT_EQ(g.entry[HOME][20], 3 + 32) << "the same pinch hitter cannot enter twice";
    EXPECT_EQ(g.entered_position[HOME][20], GAME_POSITION_PINCH);

    // Without a designated hitter the pitcher's place is found by his position.
    g.batting_positions[VISITORS][8] = 0;
    g.batting_order[VISITORS][8] = 2;
    mark_player_entered(VISITORS, 2, 8, 255, 0);
    const std::uint8_t before = g.entry[VISITORS][2];
    mark_player_entered(VISITORS, 2, 255, 0, 0);
    EXPECT_EQ(g.entry[VISITORS][2], before) << "a pitcher who bats changes nothing";
    // The order still names slot 2 at place 8. The reliever finds that place through its position
    // 0 and becomes its second man, 8 + 32 = 40.
    mark_player_entered(VISITORS, 6, 255, 0, 0);
    EXPECT_EQ(g.entry[VISITORS][6], 8 + 32) << "his reliever takes the same place";

    // A place whose sequence is full takes nobody more.
    g.entry[HOME][30] = static_cast<std::uint8_t>(5 + 16 * 15);
    // The entry planted for slot 30 is 5 + 240 = 245, the fifteenth man at place 5. A sixteenth
    // would need 5 + 256 = 261, which no longer fits in a byte, so the call leaves slot 31
    // unentered.
    mark_player_entered(HOME, 31, 5, 255, 1);
    EXPECT_EQ(g.entry[HOME][31], 0);
}

TEST_F(GameSetupTest, EnterStartingPlayersRebuildsTheEntriesFromTheLineups) {
    game().designated_hitter = 1;
    init_game_record();
    GameRecord& g = game();
    g.appeared[HOME][BENCH_FIRST] = 1;
    // 0x23 reads as the second man at place 3. Neither this nor the appearance belongs to the
    // starting lineup, so the rebuild must wipe both.
    g.entry[HOME][BENCH_FIRST] = 0x23;
    enter_starting_players();
    EXPECT_EQ(g.appeared[HOME][BENCH_FIRST], 0);
    EXPECT_EQ(g.entry[HOME][BENCH_FIRST], 0);
    for (int side : {VISITORS, HOME}) {
        for (int place = 0; place < GAME_BATTING_PLACES; ++place)
            EXPECT_EQ(g.entry[side][g.batting_order[side][place]], place + 16);
        EXPECT_EQ(g.entry[side][g.current_pitcher[side]], GAME_PLACE_NOT_BATTING + 16);
    }
}

// ---- pre-game injuries ----

TEST_F(GameSetupTest, PregameInjuryDaysByTheSecondDraw) {
    // Usage 100 after 15 days of a 180-day season against a pace of 600 x 110%: m = 181, a
    // risk of 330 per 1000.
    struct Case {
        // The second draw counted from 1 to 100; the hook returns n - 1.
        int n;
        int days;
    };
    const Case cases[] = {{1, 2},  {25, 2},  {26, 2},  {40, 3},  {41, 4},  {66, 7},
                          {67, 8}, {72, 11}, {80, 14}, {81, 14}, {98, 14}, {100, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // The previous case left him hurt, so he is healed before the next draw.
        set_injury(*home, 12, 0);
        // The hit test is "below the risk": 329 is the highest result that still hurts him at a
        // risk of 330, and the script further down shows 330 missing. Only after a hit is the draw
        // of 100 made, which sets the days.
        script({329, c.n - 1});
        draw_pregame_injury(*home, 12);
        EXPECT_EQ(draws.asked, (std::vector<std::uint32_t>{1000, 100}));
        EXPECT_EQ(home->players[PLAYER_BLOCK_PLAYING][12].injury, c.days);
        EXPECT_EQ(home->players[PLAYER_BLOCK_HISTORICAL][12].injury, 0) << "only block 4";
    }
    script({330});
    set_injury(*home, 12, 0);
    draw_pregame_injury(*home, 12);
    EXPECT_EQ(draws.asked, (std::vector<std::uint32_t>{1000})) << "a draw at the risk misses";
}

TEST_F(GameSetupTest, PregameInjuryDrawIsMadeButNothingHappensWithoutRiskOrInjuries) {
    system.injuries_on = 0;
    script({0});
    // The scripted 0 would hit at any risk above zero, so the missing second draw shows that the
    // switch stopped the injury. The first draw is still made, which keeps the sequence of random
    // numbers the same with injuries on or off.
    draw_pregame_injury(*home, 12);
    EXPECT_EQ(draws.asked, (std::vector<std::uint32_t>{1000}));
    EXPECT_EQ(home->players[PLAYER_BLOCK_PLAYING][12].injury, 0);

    // At most 115% of his pace (here 50 plate appearances: m = 90) is no risk at all.
    system.injuries_on = 1;
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        home->players[block][12].at_bats[0] = home->players[block][12].at_bats[1] = 0;
    // 25 + 25 = 50 plate appearances now stand against the 300 + 300 set in the playing record.
    // That pace plus ten per cent over 15 of 180 days is 55, and 50 of 55 is 90 per cent, under
    // the limit of 115.
    home->players[PLAYER_BLOCK_SIMULATED][12].at_bats[0] = 25;
    home->players[PLAYER_BLOCK_SIMULATED][12].at_bats[1] = 25;
    home->players[PLAYER_BLOCK_PLAYING][12].at_bats[0] = 300;
    home->players[PLAYER_BLOCK_PLAYING][12].at_bats[1] = 300;
    script({0});
    draw_pregame_injury(*home, 12);
    EXPECT_EQ(draws.asked, (std::vector<std::uint32_t>{1000}));
    EXPECT_EQ(home->players[PLAYER_BLOCK_PLAYING][12].injury, 0);
}

TEST_F(GameSetupTest, PregameInjuriesStopAtTwelveFieldersAndEightPitchers) {
    // Everybody at risk and every first draw a hit: fourteen healthy fielders lose two, ten
    // available pitchers lose two.
    std::vector<int> always_hit(200, 0);
    // The vector is passed as a copy, so the same script can be used again for the second round.
    script(always_hit);
    draw_pregame_injuries(HOME, *home);
    EXPECT_EQ(count_healthy_fielders(*home), 12);
    EXPECT_EQ(count_available_pitchers(*home), 8);
    EXPECT_EQ(draws.asked.size(), 8u) << "two fielders and two pitchers, two draws each";

    // Twelve healthy fielders and eight pitchers: nobody is drawn for.
    script(always_hit);
    // The first round left the side exactly at both limits, so the check must stop before a draw
    // is made, not after it.
    draw_pregame_injuries(HOME, *home);
    EXPECT_TRUE(draws.asked.empty());
}

TEST_F(GameSetupTest, ThirteenHealthyFieldersLoseAtMostOne) {
    // One man fewer leaves thirteen healthy, a single step above the limit of twelve.
    set_injury(*visitors, 23, 3);
    std::vector<int> always_hit(200, 0);
    script(always_hit);
    draw_pregame_injuries(VISITORS, *visitors);
    EXPECT_EQ(count_healthy_fielders(*visitors), 12);
    int hurt = 0;
    // Slot 23 is left out of the count because the test hurt him itself; what remains is the work
    // of the draws.
    for (int slot = FIELDERS_FIRST; slot < FIELDERS_FIRST + POSITION_PLAYERS; ++slot)
        if (slot != 23 && visitors->players[PLAYER_BLOCK_PLAYING][slot].injury != 0) ++hurt;
    EXPECT_EQ(hurt, 1);
}

// ---- a whole set-up, draw by draw ----

TEST_F(GameSetupTest, SetUpAsksForItsDrawsInOrder) {
    // No stadium configuration is loaded: the park's default climate draws four times. Then the
    // visitors: fielder 10 is hurt (two draws), 11 is not, 12 is hurt (two draws) and the
    // fielders stop at twelve healthy; every pitcher slot (the sixteen empty ones count as
    // pitchers) draws once while ten are available. Then the home side, nobody hurt.
    set_field_text(home->stadium, "bad-key");
    // The first four results go to the climate. Then 0, 49 hurts slot 10, 999 misses slot 11, and
    // 0, 49 hurts slot 12. After that the script has run out and every draw of 1000 returns 999,
    // so nobody else is hurt.
    std::vector<int> results = {0, 0, 0, 0, 0, 49, 999, 0, 49};
    script(results);
    init_game_options();
    init_game_record();

    std::vector<std::uint32_t> expected = {21, 21, 21, 21, 1000, 100, 1000, 1000, 100};
    // Ten pitchers and sixteen empty slots make 26 draws for the visitors. The home side follows
    // with all 40 slots, 14 + 26, because none of its draws hits.
    expected.insert(expected.end(), 10 + 16, 1000);
    expected.insert(expected.end(), POSITION_PLAYERS + 10 + 16, 1000);
    EXPECT_EQ(draws.asked, expected);

    EXPECT_EQ(field_text(game().park_key), "FENWAY");
    EXPECT_EQ(game().weather[1], 80);
    EXPECT_EQ(game().wind_y, 10);
    // The scripted 49 is the fiftieth of a hundred, which gives five days.
    EXPECT_EQ(visitors->players[PLAYER_BLOCK_PLAYING][10].injury, 5);
    EXPECT_EQ(visitors->players[PLAYER_BLOCK_PLAYING][11].injury, 0);
    EXPECT_EQ(visitors->players[PLAYER_BLOCK_PLAYING][12].injury, 5);
    EXPECT_EQ(count_healthy_fielders(*home), POSITION_PLAYERS);
}

TEST_F(GameSetupTest, SetUpFillsTheLiveStateAndBothSides) {
    init_game_options();
    init_game_record();
    const GameRecord& g = game();
    EXPECT_EQ(field_text(g.universe_name), "TESTU");
    EXPECT_EQ(field_text(g.home_stem), "HOME");
    EXPECT_EQ(field_text(g.visiting_stem), "VISIT");
    EXPECT_EQ(g.day, 10);
    for (int side : {VISITORS, HOME}) {
        EXPECT_EQ(g.batting_place[side], NONE);
        EXPECT_EQ(g.save_pitcher[side], NONE);
        EXPECT_EQ(g.pitcher_of_record[side], NONE);
        EXPECT_EQ(g.warming_pitchers[side][1], NONE);
        EXPECT_EQ(g.current_pitcher[side], g.starting_pitcher[side]);
        EXPECT_LT(g.current_pitcher[side], GAME_SLOTS);
        EXPECT_GT(g.allowance[side], 0);
    }
    // This entry lies deep in the log, so a set-up that filled only the front of it would fail
    // here.
    EXPECT_EQ(g.play_log[17][17].runners[2], PLAY_LOG_EMPTY_BASE);
    EXPECT_EQ(validate_game_record(g), 1);
}

// ---- options and park ----

TEST_F(GameSetupTest, OptionsComeFromTheSystemRecordAndTheKind) {
    auto* sys = reinterpret_cast<std::uint8_t*>(&system);
    // Each byte is given 100 plus its own offset, so an expected value names its source: 112 came
    // from byte 12 of the system record and 130 from byte 30. Byte 103 follows the same rule with
    // 203.
    for (int i = 9; i <= 30; ++i) sys[i] = static_cast<std::uint8_t>(100 + i);
    sys[103] = 203;
    universe->leagues[0].designated_hitter = 1;
    universe->leagues[1].designated_hitter = 0;
    auto byte = [&](std::size_t offset) { return reinterpret_cast<std::uint8_t*>(game_record)[offset]; };

    game().kind = GAME_KIND_REGULAR;
    init_game_options();
    EXPECT_EQ(byte(21137), 112);
    EXPECT_EQ(byte(21143), 120);
    EXPECT_EQ(byte(21145), 118);
    EXPECT_EQ(byte(21151), 203);
    EXPECT_EQ(byte(21157), 130);
    // In a league game these three bytes are fixed at 0, 1 and 0. The exhibition below takes them
    // from system bytes 24, 11 and 13 instead, and the designated hitter from byte 9.
    EXPECT_EQ(byte(21135), 0);
    EXPECT_EQ(byte(21136), 1);
    EXPECT_EQ(byte(21138), 0);
    EXPECT_EQ(game().designated_hitter, 1) << "the home team's league";

    game().kind = GAME_KIND_EXHIBITION;
    init_game_options();
    EXPECT_EQ(game().designated_hitter, 109);
    EXPECT_EQ(byte(21135), 124);
    EXPECT_EQ(byte(21136), 111);
    EXPECT_EQ(byte(21138), 113);

    game().kind = GAME_KIND_ALL_STAR;
    universe->season_year = 1997;
    init_game_options();
    EXPECT_EQ(game().designated_hitter, 1);
}

TEST(ParkKey, OnlyPlainNamesOfOneToEightCharacters) {
    struct Case {
        const char* key;
        bool valid;
    };
    // Letters, digits and the underscore pass, up to eight characters; the ninth is one too many.
    // Hyphen, space, colon, dots and backslash are refused, so a key cannot name a drive or
    // another directory.
    const Case cases[] = {{"fenway", true},  {"3RIVERS", true},   {"my_park", true},
                          {"ABCDEFGH", true}, {"", false},        {"ABCDEFGHI", false},
                          {"bad-key", false}, {"..\\up", false},  {"a b", false},
                          {"c:x", false}};
    for (const Case& c : cases) EXPECT_EQ(valid_park_key(c.key), c.valid) << c.key;
}

TEST_F(GameSetupTest, HomeStadiumBecomesTheParkOnlyWhenItIsAPlainName) {
    // The order matters: the record still holds "yankee" when the empty name is tried, so FENWAY
    // shows that the old key is replaced and not left standing.
    for (auto [stadium, park] : {std::pair{"yankee", "yankee"}, std::pair{"", "FENWAY"},
                                 std::pair{"../etc", "FENWAY"}}) {
        set_field_text(home->stadium, stadium);
        init_game_options();
        EXPECT_EQ(field_text(game().park_key), park) << stadium;
    }
}

// ---- records read back ----

TEST_F(GameSetupTest, RecordWithASlotAbove39IsRejected) {
    init_game_options();
    init_game_record();
    // The record must pass untouched first; otherwise the rejections below would not show that the
    // planted fault caused them.
    ASSERT_EQ(validate_game_record(game()), 1);

    struct Fault {
        const char* what;
        // A plain function pointer is enough, because none of the lambdas captures anything.
        void (*plant)(GameRecord&);
    };
    // Slots run from 0 to 39, so 40 is the first bad one. NONE is also refused in the batting
    // order, where every place must name a player.
    const Fault faults[] = {
        {"batting order", [](GameRecord& g) { g.batting_order[1][4] = 40; }},
        {"batting order none", [](GameRecord& g) { g.batting_order[0][0] = 255; }},
        {"current pitcher", [](GameRecord& g) { g.current_pitcher[0] = 200; }},
        {"bench", [](GameRecord& g) { g.bench[1][21] = 41; }},
        {"closer", [](GameRecord& g) { g.closer[0] = 99; }},
        {"runner", [](GameRecord& g) { g.runners[2].slot = 50; }},
        {"play log count", [](GameRecord& g) { g.log_kept_count = 19; }},
        {"play log batter",
         [](GameRecord& g) {
             // One play has to be counted as kept, or the planted entry would lie outside the part
             // of the log that is checked.
             g.log_kept_count = 1;
             // The batter sits above the two low bits that hold the outs: 45 << 2 is 180, which
             // reads back as slot 45 with no outs.
             g.play_log[0][3].outs_and_batter = static_cast<std::uint8_t>(45 << 2);
         }},
    };
    for (const Fault& fault : faults) {
        GameRecord copy;
        // Every fault goes into a fresh copy, so each rejection is due to one fault alone and the
        // live record stays intact.
        std::memcpy(&copy, game_record, sizeof(copy));
        fault.plant(copy);
        std::string problem;
        EXPECT_EQ(validate_game_record(copy, &problem), 0) << fault.what;
        EXPECT_FALSE(problem.empty()) << fault.what;
    }
}

TEST_F(GameSetupTest, ExhibitionInjuryResetClearsBlockZeroAndTheRotationPointer) {
    // The code goes into all blocks, so the checks below can tell a reset of block 0 from one of
    // the whole player.
    set_injury(*home, 4, 9);
    home->rotation_pointer = 3;
    game().kind = GAME_KIND_REGULAR;
    reset_exhibition_injuries();
    EXPECT_EQ(home->players[0][4].injury, 9) << "league games keep their injuries";

    game().kind = GAME_KIND_ALL_STAR;
    reset_exhibition_injuries();
    EXPECT_EQ(home->players[0][4].injury, 0);
    EXPECT_EQ(home->players[4][4].injury, 9) << "only block 0";
    EXPECT_EQ(home->rotation_pointer, 0);
}

TEST_F(GameSetupTest, LeaguesFollowTheSecondLeagueBitOfEachCode) {
    // The bit is 0x20: 0x21 has it and 0x03 does not, so the two sides end up in different
    // leagues.
    game().home_code = 0x21;
    game().visiting_code = 0x03;
    set_game_leagues();
    EXPECT_EQ(home_league, second_league);
    EXPECT_EQ(visiting_league, first_league);
    game().home_code = ALL_STAR_FIRST;
    // The leagues are worked out only when this is called, so it has to be repeated after every
    // change of a code. ALL_STAR_FIRST carries the bit too and so counts as the second league.
    set_game_leagues();
    EXPECT_EQ(home_league, second_league);
}

} // namespace
} // namespace vellamore
