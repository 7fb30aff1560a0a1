// The general manager's screens without a human-managed team: Scouting Emphasis and Call Up
// Minors say so and leave every team as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "model/stload.h"
#include "shell/callupscr.h"
#include "shell/scoutscr.h"
#include "shell_screen_fixture.h"

namespace vellamore {
namespace {

using testing::Script;

// Starts from the base fixture's cached teams and takes the human flag off each, so that the
// screens find no human-managed team to work on.
class NoHumanTeam : public testing::ShellTeamsTest {
  protected:
    void SetUp() override {
        ShellTeamsTest::SetUp();
        register_scouting_screen();
        register_callup_screens();
        for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot)
            if (TeamRecord* team = cached_team(slot)) team->human_managed = 0;
        // Zeroed last, so that a nonzero value after a run comes from the screen and not from the
        // set-up.
        teams_modified = 0;
    }
    // Joins the raw bytes of the cached teams in slot order, empty slots skipped, so that a change
    // to any field shows as a difference between two calls.
    static std::vector<char> cache_bytes() {
        std::vector<char> bytes;
        for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
            const TeamRecord* team = cached_team(slot);
            if (team == nullptr) continue;
            const char* at = reinterpret_cast<const char*>(team);
            bytes.insert(bytes.end(), at, at + sizeof(TeamRecord));
        }
        return bytes;
    }
};

TEST_F(NoHumanTeam, TheScreensSaySoAndStoreNothing) {
    for (int screen : {int{SCREEN_SCOUTING}, int{SCREEN_CALLUP_BATTERS}}) {
        SCOPED_TRACE(screen);
        const std::vector<char> before = cache_bytes();
        // Emptied for each pass; otherwise the first screen's message would still be there to
        // satisfy the check on the second.
        last_message = ShownMessage{};
        Script script;
        script.quiet().key(KEY_ENTER).quiet();
        play(std::move(script));
        EXPECT_EQ(run_screen(screen), RESULT_CANCEL);
        EXPECT_EQ(last_message.lines[0], "NO TEAM IS HUMAN MANAGED.");
        EXPECT_TRUE(cache_bytes() == before);
        EXPECT_EQ(teams_modified, 0);
    }
}

} // namespace
} // namespace vellamore
