// The leaders screen in process over the stand-in universe, which has no post-season copies:
// SIM PLAYOFFS and SIM CHAMPS say so and change nothing.
#include <gtest/gtest.h>

#include "generic/input.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "statistics/cardpop.h"
#include "statistics/statlead.h"
#include "statistics/statscr.h"
#include "../shell/shell_screen_fixture.h"

namespace vellamore {
namespace {

using testing::Script;

class LeadersScreenTest : public testing::ShellTeamsTest {
  protected:
    void SetUp() override {
        ShellTeamsTest::SetUp();
        register_leaders_screen();
        register_situational_screen();
        register_card_screens();
    }
};

TEST_F(LeadersScreenTest, PostSeasonKindsWithoutCopiesSaySoAndKeepTheList) {
    for (int x : {388, 412}) {
        int rows_before = -1;
        int rows_after = -1;
        std::uint8_t kind_after = 255;
        Script script;
        script.then([&] { rows_before = leader_count; })
            .click(574, x)    // SIM PLAYOFFS / SIM CHAMPS
            .key('X')         // ends the message's wait; the screen ignores it
            .quiet()
            .then([&] {
                rows_after = leader_count;
                kind_after = leader_kind;
            })
            .key(KEY_ESC)
            .key(KEY_ENTER);  // leave through Main
        play(script);
        last_message = ShownMessage{};
        const int result = leaders_menu();
        EXPECT_NE(result, RESULT_STAY);
        EXPECT_EQ(last_message.lines[0], "THERE AREN'T ANY POST SEASON");
        EXPECT_EQ(last_message.lines[1], "TEAMS IN THE CURRENT DATABASE.");
        EXPECT_GT(rows_before, 0);
        EXPECT_EQ(rows_after, rows_before);
        EXPECT_EQ(kind_after, LEADER_KIND_HISTORICAL);
        EXPECT_EQ(leader_count, 0); // given up when the screen was left
    }
}

} // namespace
} // namespace vellamore
