// The rules under the start-new-season and post-season teams screens: the stored settings of
// a later general-manager season, and the teams a post-season-only season can be made of.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "model/fixed_text.h"
#include "season/playteam.h"
#include "season/startscr.h"
#include "small_universe_fixture.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Checks two rules against the small universe of two four-team leagues. Stored season settings are
// either taken over whole or replaced by the presets of the first mode offered, and the outcome is
// read from both the new-season globals and the universe. Post-season candidates are listed from
// team files in a temporary directory, where a team counts only if its stem is a plain name and
// its file exists.
class SeasonChoices : public testing_support::SmallUniverse {};

TEST_F(SeasonChoices, StoredSettingsOutsideTheModesRangesGiveThePresetsOfTheFirstOfferedMode) {
    struct Case {
        const char* what;
        int mode, games, round1, round2, final_round;
        bool sound;
    } cases[] = {
        {"a sound generated season", 3, 100, 0, 0, 7, true},
        {"a sound round robin", 2, 10, 0, 0, 5, true},
        {"a mode past the table", 7, 81, 0, 0, 7, false},
        {"stored schedules need another structure", 0, 162, 0, 7, 7, false},
        {"too many games", 1, 90, 0, 0, 7, false},
        {"a final too long", 3, 100, 0, 0, 11, false},
    };
    // Each pass rewrites every stored setting, because a rejected case leaves the presets in the
    // universe.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        universe->schedule_mode = static_cast<std::uint8_t>(c.mode);
        universe->games_per_team = static_cast<std::uint8_t>(c.games);
        universe->series_length[0] = static_cast<std::uint8_t>(c.round1);
        universe->series_length[1] = static_cast<std::uint8_t>(c.round2);
        universe->series_length[2] = static_cast<std::uint8_t>(c.final_round);
        EXPECT_EQ(load_stored_season_choices(), c.sound);
        const int mode = c.sound ? c.mode : SCHEDULE_MODE_81_GAMES; // one division of 4 and 4
        const int games = c.sound ? c.games : 81;
        EXPECT_EQ(new_season_mode, mode);
        EXPECT_EQ(new_season_games, games);
        // A rejected set is also corrected in the universe: stored mode 7 becomes the 81-game
        // mode.
        EXPECT_EQ(universe->schedule_mode, mode) << "stored";
        EXPECT_EQ(universe->games_per_team, games);
        EXPECT_EQ(new_season_length[SERIES_FINAL], c.sound ? c.final_round : 7);
    }
}

TEST_F(SeasonChoices, TeamsWithoutAFileOrWithAStemThatIsNoNameAreNotOffered) {
    const fs::path root = testing::make_temp_dir("vellamore-candidates");
    ASSERT_FALSE(root.empty());
    const fs::path previous = fs::current_path();
    fs::create_directories(root / "teams35" / "SMALL");
    set_field_text(universe->directory, "SMALL");
    for (int league = 0; league < 2; ++league)
        for (int index = 0; index < 4; ++index) {
            const std::string stem(field_text(universe->leagues[league].team_stems[index]));
            std::ofstream(root / "teams35" / "SMALL" / (stem + ".t35")) << "team";
        }
    fs::remove(root / "teams35" / "SMALL" / "S02.t35");            // first league, index 2
    set_field_text(universe->leagues[1].team_stems[1], "../S11"); // not a name
    // This file lies exactly where the stem "../S11" leads from the SMALL directory. A check for
    // existence alone would accept it, so the stem itself has to be refused.
    std::ofstream(root / "teams35" / "S11.t35") << "team";
    fs::current_path(root);
    std::array<std::uint8_t, POSTSEASON_CANDIDATES> codes{};
    std::array<std::uint8_t, POSTSEASON_CANDIDATES> indexes{};
    codes.fill(NO_TEAM);
    const int count = list_postseason_candidates(codes, indexes);
    // The working directory is restored and the files removed before the ASSERT, which leaves the
    // test at once on failure.
    fs::current_path(previous);
    fs::remove_all(root);
    ASSERT_EQ(count, 6);
    // Eight teams less the two spoiled ones give six. Bit 0x20 marks the second league and the low
    // five bits are the index, so 0x22 is index 2 there.
    const std::uint8_t expected[] = {0, 1, 3, 0x20, 0x22, 0x23};
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(codes[static_cast<std::size_t>(i)], expected[i]) << i;
        EXPECT_EQ(indexes[static_cast<std::size_t>(i)], expected[i] & 0x1f) << i;
    }
    // Entries behind the returned count keep what the caller put in them.
    EXPECT_EQ(codes[6], NO_TEAM);
}

} // namespace
} // namespace vellamore
