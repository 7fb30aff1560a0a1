// The head-to-head screen's record of a batter against a pitcher, its player lists and the
// exchange of the teams' roles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/initgame.h"
#include "generic/screens2.h"
#include "model/fixed_text.h"
#include "statistics/hhstats.h"
#include "statistics/newplay.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Plants an entry in an otherwise zero file and looks it up by the two player ids, then passes the
// record to the boxes of the screen. An id without an entry must give zeros, not a neighbour's
// counts.
TEST(HeadToHeadPair, ReadsTheEntryOfTheIdsAndZerosForIdsWithoutOne) {
    const fs::path dir = testing::make_temp_dir("vellamore-h2h");
    ASSERT_FALSE(dir.empty());
    const fs::path file = dir / "hhstats.dat";
    {
        std::string bytes(HHSTATS_FILE_SIZE, '\0');
        // At-bats lead the entry with 10, the third byte holds the 4 hits, and the last two bytes
        // come back as 2 walks and 3 strikeouts.
        const unsigned char entry[8] = {10, 0, 4, 1, 0, 1, 2, 3};
        bytes.replace(12456, 8, reinterpret_cast<const char*>(entry), 8);
        // The same counts where pitcher id 1920 would lie were it read as column 768.
        bytes.replace(2 * 6144 + 767 * 8, 8, reinterpret_cast<const char*>(entry), 8);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    ASSERT_TRUE(load_head_to_head_file(file.string()));
    PlayerRecord batter{}, pitcher{};
    batter.player_id = 2;
    pitcher.player_id = 45; // column 5 + 16 = 21: 2 x 6144 + 21 x 8 = 12456
    HeadToHeadRecord r = head_to_head_pair(batter, pitcher);
    EXPECT_EQ(r.at_bats, 10);
    EXPECT_EQ(r.hits, 4);
    EXPECT_EQ(r.doubles, 1);
    EXPECT_EQ(r.home_runs, 1);
    EXPECT_EQ(r.walks, 2);
    EXPECT_EQ(r.strikeouts, 3);
    // A row holds 6144 / 8 = 768 entries, so id 1920 must not be turned into the last column, 767,
    // where the second planted entry lies.
    for (std::uint32_t id : {1920u, PLAYER_ID_NONE}) {
        pitcher.player_id = id;
        r = head_to_head_pair(batter, pitcher);
        EXPECT_EQ(r.at_bats, 0) << id;
        EXPECT_EQ(r.hits, 0) << id;
    }
    pitcher.player_id = 45;
    batter.player_id = PLAYER_ID_NONE;
    EXPECT_EQ(head_to_head_pair(batter, pitcher).at_bats, 0);

    // The boxes of 4 hits in 10 at-bats with a double, a home run and 2 walks: average .400,
    // slugging 4 + 1 + 3 = 8 bases of 10, on base 6 of 12.
    batter.player_id = 2;
    // Slots 3 and 5 match those given to the view below, and the batter is copied after his id is
    // back to 2. The view keeps raw pointers to both teams, so they must outlive it.
    auto teams = std::make_unique<std::array<TeamRecord, 2>>();
    (*teams)[0].players[0][3] = batter;
    (*teams)[1].players[0][5] = pitcher;
    head_to_head_view = HeadToHeadView{&(*teams)[0], &(*teams)[1], 3, 5, head_to_head_pair(batter, pitcher)};
    register_head_to_head_screens();
    const std::pair<int, const char*> boxes[] = {{6, ".400"}, {7, ".800"}, {8, ".500"}, {9, "10"},
                                                 {10, "4"},  {14, "3"},   {15, "2"}};
    for (const auto& [field, shown] : boxes) {
        TextStyle style;
        char text[FIELD_TEXT_BYTES];
        screen_descriptor(SCREEN_HEAD_TO_HEAD)->field_text(field, 0, style, text);
        EXPECT_STREQ(text, shown) << field;
    }
    // The view is global and would otherwise point into teams freed at the end of the test.
    head_to_head_view = HeadToHeadView{};
    close_head_to_head_file();
    fs::remove_all(dir);
}

// Builds a game between two teams of thirty named players, slots 0 to 19 batters and 20 to 29
// pitchers. In the arrays of the game record side 0 is the visitors and side 1 the home team.
class PlayerListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        allocate_game_record();
        home = std::make_unique<TeamRecord>();
        visitors = std::make_unique<TeamRecord>();
        home->team_code = 3;
        visitors->team_code = 0x24;
        game_record->home_code = 3;
        game_record->visiting_code = 0x24;
        for (TeamRecord* team : {home.get(), visitors.get()})
            for (int slot = 0; slot < 30; ++slot) {
                set_field_text(team->players[0][slot].first_name, "AL");
                set_field_text(team->players[0][slot].last_name, "PLAYER" + std::to_string(slot));
                team->players[0][slot].position = slot >= 20 ? 0 : 5;
            }
        for (auto& side : game_record->bench)
            for (std::uint8_t& slot : side) slot = 255;
        for (int side = 0; side < 2; ++side)
            for (int place = 0; place < 9; ++place)
                game_record->batting_order[side][place] = static_cast<std::uint8_t>(10 + place);
        // Stale entries: a slot past the roster, one emptied since, and 255.
        game_record->batting_order[1][8] = 45;
        game_record->bench[1][0] = 2;
        game_record->bench[1][1] = 35;
        game_record->bench[1][2] = 1;
        game_record->bench[1][8] = 3; // beyond the first seven bench entries
        game_record->current_pitcher[0] = 21;
        game_record->current_pitcher[1] = 22;
    }
    void TearDown() override { free_game_record(); }
    std::vector<int> listed() const {
        return std::vector<int>(player_list_slots.begin(), player_list_slots.begin() + player_list_count);
    }
    std::unique_ptr<TeamRecord> home, visitors;
};

TEST_F(PlayerListTest, PitchersInSlotOrderAndTheGamesBattersFirst) {
    EXPECT_EQ(fill_player_list(PLAYER_LIST_PITCHERS, *home), 10);
    EXPECT_EQ(listed(), (std::vector<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_STREQ(player_list_names[0].data(), "AL PLAYER20");

    // A copy of the home team is the home side too: the side goes by the team's code.
    const auto copy = std::make_unique<TeamRecord>(*home);
    game_record->designated_hitter = 1;
    // Eight valid places of the order come first, then bench slots 2 and 1 in bench order: ten in
    // all. Slots 45, 35 and 255 are skipped, and so is bench entry 8.
    fill_player_list(PLAYER_LIST_BATTERS, *copy);
    EXPECT_EQ(listed(), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 2, 1}));

    game_record->designated_hitter = 0;
    // Without the designated hitter the other named players follow, pitchers included, making 30.
    // After the ten of the game comes slot 0, the lowest not yet listed.
    EXPECT_EQ(fill_player_list(PLAYER_LIST_BATTERS, *copy), 30);
    EXPECT_EQ(std::vector<int>(player_list_slots.begin(), player_list_slots.begin() + 11),
              (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 2, 1, 0}));
}

TEST_F(PlayerListTest, OtherTeamTwiceShowsTheBattingSidesFirstPlaceAgainstTheOtherPitcher) {
    // Slots 14 and 29 differ from what the game record gives, so the test shows that a swap takes
    // new slots from it and does not carry the old ones over.
    head_to_head_view.batter_team = visitors.get();
    head_to_head_view.pitcher_team = home.get();
    head_to_head_view.batter_slot = 14;
    head_to_head_view.pitcher_slot = 29;
    swap_head_to_head_teams();
    EXPECT_EQ(head_to_head_view.batter_team, home.get());
    EXPECT_EQ(head_to_head_view.batter_slot, 10);
    EXPECT_EQ(head_to_head_view.pitcher_slot, 21);
    swap_head_to_head_teams();
    EXPECT_EQ(head_to_head_view.batter_team, visitors.get());
    EXPECT_EQ(head_to_head_view.batter_slot, 10);
    EXPECT_EQ(head_to_head_view.pitcher_slot, 22);
    // Slots of the record that name nobody.
    game_record->batting_order[1][0] = 255;
    // After two swaps the visitors bat, so the next one reads the home order and the visitors'
    // pitcher, the two entries spoiled here.
    game_record->current_pitcher[0] = 40;
    swap_head_to_head_teams();
    EXPECT_EQ(head_to_head_view.batter_slot, NO_PLAYER_SLOT);
    EXPECT_EQ(head_to_head_view.pitcher_slot, NO_PLAYER_SLOT);
    EXPECT_EQ(head_to_head_view.record.at_bats, 0);
    head_to_head_view = HeadToHeadView{};
}

} // namespace
} // namespace vellamore
