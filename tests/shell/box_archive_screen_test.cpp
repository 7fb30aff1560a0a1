// The box-score archive browser over the stand-in universe: a special archive of 23 games
// shows ten a page, the scroll bar reaches the last games, a game opened from a scrolled list
// is the one of its row, and leaving its box score with DONE brings the list back to the top.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/initgame.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/yesno.h"
#include "generic/scrolbar.h"
#include "model/boxarch.h"
#include "model/fixed_text.h"
#include "shell_screen_fixture.h"
#include "statistics/batbox.h"
#include "statistics/getbox.h"

namespace vellamore {
namespace {

using testing::Script;

class BoxArchiveScreen : public testing::ShellTeamsTest {
  protected:
    void SetUp() override {
        ShellTeamsTest::SetUp();
        register_box_archive_screen();
        // The question box reaches the menu bar as the program connects it.
        popup_menu_hooks.run_menu_bar = run_menu_bar;
        // 23 games between the first two teams of the first league, told apart by their day.
        const LeagueRecord& league = current_universe->leagues[0];
        std::ofstream out(universe_dir() / "special.b35", std::ios::binary);
        for (int n = 0; n < 23; ++n) {
            GameRecord game{};
            set_field_text(game.universe_name, field_text(current_universe->directory));
            game.visiting_code = 0;
            game.home_code = 1;
            set_field_text(game.visiting_stem, field_text(league.team_stems[0]));
            set_field_text(game.home_stem, field_text(league.team_stems[1]));
            game.day = static_cast<std::uint16_t>(10 + n);
            game.notable_category = 16;
            game.pitcher_of_record[0] = game.pitcher_of_record[1] = 255;
            game.save_pitcher[0] = game.save_pitcher[1] = 255;
            // The first game is of another universe.
            if (n == 0) set_field_text(game.universe_name, "ELSEWHER");
            out.write(reinterpret_cast<const char*>(&game), GAME_RECORD_SIZE);
        }
    }
    void TearDown() override {
        popup_menu_hooks = PopupMenuHooks{};
        ShellTeamsTest::TearDown();
    }
};

TEST_F(BoxArchiveScreen, TheScrollBarReachesTheLastGamesAndDoneComesBackToTheTop) {
    std::uint32_t last_page_first = 0, after_done_first = 99, opened_index = 99;
    std::uint16_t opened_day = 0;
    Script script;
    for (int i = 0; i < 15; ++i) script.click(313, 385); // the down arrow, one row at a time
    script.then([&] { last_page_first = list_first_row; })
        .click(100, 120) // the first row shown: game 13
        .then([&] {
            opened_index = box_record_index;
            opened_day = box_game != nullptr ? box_game->day : 0;
        })
        .click(75, 465) // DONE
        .then([&] { after_done_first = list_first_row; })
        .key(KEY_ESC)
        .key(KEY_ENTER);
    play(std::move(script));
    const int result = run_screen(SCREEN_BOX_ARCHIVE);
    EXPECT_TRUE(script_finished());
    EXPECT_EQ(result, menu_code(MENU_MAIN, 0));
    EXPECT_EQ(last_page_first, 13u);
    EXPECT_EQ(opened_index, 13u);
    EXPECT_EQ(opened_day, 23);
    EXPECT_EQ(after_done_first, 0u);
}

// A game of another universe opens the deletion question: a menu code chosen inside it leaves
// the browser with the game kept, YES deletes it and the games after it move up.
TEST_F(BoxArchiveScreen, AForeignGameIsOfferedForDeletion) {
    Script script;
    script.click(100, 120).key(KEY_ESC).key(KEY_ENTER);
    play(std::move(script));
    EXPECT_EQ(run_screen(SCREEN_BOX_ARCHIVE), menu_code(MENU_MAIN, 0));
    EXPECT_TRUE(script_finished());
    EXPECT_EQ(archive_game_count(BOX_ARCHIVE_SPECIAL), 23);

    std::string first_entry;
    Script yes;
    yes.click(100, 120)
        .click(248, 239) // YES
        .then([&] {
            GameRecord game{};
            read_archived_game(game, 0, BOX_ARCHIVE_SPECIAL);
            first_entry = archive_entry_text(game);
        })
        .key(KEY_ESC)
        .key(KEY_ENTER);
    play(std::move(yes));
    EXPECT_EQ(run_screen(SCREEN_BOX_ARCHIVE), menu_code(MENU_MAIN, 0));
    EXPECT_TRUE(script_finished());
    EXPECT_EQ(archive_game_count(BOX_ARCHIVE_SPECIAL), 22);
    EXPECT_EQ(first_entry.substr(0, 9), "APRIL 12,") << first_entry;
}

} // namespace
} // namespace vellamore
