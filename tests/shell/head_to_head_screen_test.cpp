// The head-to-head screen over the stand-in universe, as the game-day screens open it: New
// Batter and New Pitcher pick the players from the Select a Player popup, the boxes show the
// counts the head-to-head file holds for the pair, and DONE goes back to the caller.
#include <gtest/gtest.h>

#include <string>

#include "engine/initgame.h"
#include "model/ststrngs.h"
#include "shell_screen_fixture.h"
#include "statistics/hhstats.h"
#include "statistics/newplay.h"

namespace vellamore {
namespace {

using testing::Script;

// Sets up a game between the teams in the first two cache slots; in the arrays kept by side, index
// 0 is the visitors and 1 the home team. The game record has to be allocated before its fields are
// filled, and a missing team ends SetUp with a fatal failure, which keeps the test body from
// running.
class HeadToHeadScreen : public testing::ShellTeamsTest {
  protected:
    void SetUp() override {
        ShellTeamsTest::SetUp();
        register_head_to_head_screens();
        allocate_game_record();
        home = cached_team(0);
        visitors = cached_team(1);
        ASSERT_NE(home, nullptr);
        ASSERT_NE(visitors, nullptr);
        game_record->home_code = home->team_code;
        game_record->visiting_code = visitors->team_code;
        game_record->designated_hitter = 1;
        for (auto& side : game_record->bench)
            for (std::uint8_t& slot : side) slot = 255;
        for (int place = 0; place < 9; ++place) {
            game_record->batting_order[0][place] = visitors->batting_orders[1][1][place];
            game_record->batting_order[1][place] = home->batting_orders[1][1][place];
        }
        game_record->current_pitcher[0] = visitors->rotation[0];
        game_record->current_pitcher[1] = home->rotation[0];
    }
    void TearDown() override {
        // The game record and the head-to-head file are let go before the base fixture takes down
        // what it set up.
        free_game_record();
        close_head_to_head_file();
        ShellTeamsTest::TearDown();
    }
    // Asks the screen's own descriptor for a field's text, so the test compares what the screen
    // supplies for that box. The local buffer is copied into the returned string.
    static std::string field_text_of(int field) {
        TextStyle style;
        char text[FIELD_TEXT_BYTES];
        screen_descriptor(SCREEN_HEAD_TO_HEAD)->field_text(field, 0, style, text);
        return text;
    }
    TeamRecord* home = nullptr;
    TeamRecord* visitors = nullptr;
};

TEST_F(HeadToHeadScreen, NewBatterAndNewPitcherShowThePairsCountsFromTheFile) {
    fill_player_list(PLAYER_LIST_BATTERS, *visitors);
    // Read before the next fill_player_list, which puts the pitchers' slots into the same
    // player_list_slots.
    const std::uint8_t second_batter = player_list_slots[1];
    fill_player_list(PLAYER_LIST_PITCHERS, *home);
    const std::uint8_t third_pitcher = player_list_slots[2];
    const PlayerRecord& batter = visitors->players[0][second_batter];
    const PlayerRecord& pitcher = home->players[0][third_pitcher];
    ASSERT_NE(batter.player_id, PLAYER_ID_NONE);
    ASSERT_NE(pitcher.player_id, PLAYER_ID_NONE);

    std::string at_bats, hits, popup_screen;
    HeadToHeadView seen;
    Script script;
    // The steps run inside show_head_to_head, so the lambdas see the screen's state while it is
    // open. Popup rows are 14 apart: y 160 is the second and 174 the third, matching indexes 1 and
    // 2 of the lists read above.
    script.click(130, 332) // New Batter
        .then([&] { popup_screen = std::to_string(current_screen_number); })
        .click(300, 160)   // the second row
        .click(505, 332)   // New Pitcher
        .click(300, 174)   // the third row
        .then([&] {
            // Copied before the click on DONE, while the picked pair is still on the screen.
            seen = head_to_head_view;
            at_bats = field_text_of(9);
            hits = field_text_of(10);
        })
        .click(180, 465);  // DONE
    play(std::move(script));
    // Opens on the visitors' first place in the order and the home team's current pitcher; the
    // script's picks then choose the pair checked below.
    const int result = show_head_to_head(*visitors, *home, game_record->batting_order[0][0],
                                         game_record->current_pitcher[1]);
    EXPECT_TRUE(script_finished());
    EXPECT_EQ(result, RESULT_ACCEPT);
    EXPECT_EQ(popup_screen, "107");
    EXPECT_EQ(seen.batter_slot, second_batter);
    EXPECT_EQ(seen.pitcher_slot, third_pitcher);

    HeadToHeadRecord expected{};
    ASSERT_TRUE(read_head_to_head_record(batter.player_id, pitcher.player_id, expected))
        << "the kit's file has counts for its players";
    // A floor on the count, so that a pair without at bats cannot pass by matching zeros with
    // zeros.
    EXPECT_GE(expected.at_bats, 15);
    EXPECT_EQ(at_bats, std::to_string(expected.at_bats));
    EXPECT_EQ(hits, std::to_string(expected.hits));
}

} // namespace
} // namespace vellamore
