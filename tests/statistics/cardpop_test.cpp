// The player card: the texts of every page for one rich record (complements, differences that
// stop at 0, the repertoire repair, the catcher's "-" columns), and the card run over a
// caller's picture: pages through their tabs and buttons, F3, DONE giving the caller's view
// back, the kept situation, the portrait, and the right clicks of the leaders' list that open
// nothing.
#include "statistics/cardpop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "generic/input.h"
#include "generic/scrolbar.h"
#include "kitassets.h"
#include "kitdraw.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/averages.h"
#include "model/utility.h"
#include "statistics/statlead.h"
#include "statistics/statscr.h"
#include "../shell/shell_screen_fixture.h"
#include "../test_files.h"

namespace vellamore {
namespace {

PlayerRecord rich_record() {
    PlayerRecord r{};
    set_field_text(r.last_name, "STONE");
    set_field_text(r.first_name, "Ada");
    r.record_year = 1995;
    r.age = 27;
    r.portrait = 12;
    r.traits = 0x0C; // bats switch (2), throws right
    r.position = 2;  // first base
    r.second_position = 1;
    r.at_bats[0] = 100;
    r.at_bats[1] = 300;
    r.hits[0] = 30;
    r.hits[1] = 90;
    r.sit_at_bats[8] = 150;
    r.sit_hits[8] = 200; // more home hits than hits: an edited record
    r.sit_at_bats[9] = 40;
    r.sit_hits[9] = 10;
    r.month_availability = 0x05;
    r.putouts[0] = 50;
    r.putouts[1] = 20;
    r.errors[1] = 0;
    r.passed_balls = 4;
    r.runners_caught = 9;
    r.faced[0] = 6;
    r.faced[1] = 4;
    r.walks_allowed[1] = 2;
    r.pitch_types[0] = 0x32; // pitch 1 type 2, pitch 2 type 3 (no name)
    r.pitch_types[1] = 0xC5; // pitch 3 type 5, pitch 4 type 12 (no pitch)
    r.pitch_qualities[0] = 0xE7; // quality 2: 14
    r.pitch_qualities[1] = 0x96;
    return r;
}

std::string text_of(int screen, PlayerRecord& r, int field) {
    char text[FIELD_TEXT_BYTES] = {};
    card_field_text(screen, r, field, text);
    return text;
}

TEST(CardTexts, EveryPageShowsTheRecord) {
    PlayerRecord r = rich_record();
    struct Case {
        int screen, field;
        const char* text;
    };
    const Case cases[] = {
        {SCREEN_BATTER_CARD_1, 0, "STONE"},  {SCREEN_BATTER_CARD_1, 7, "S"},
        {SCREEN_BATTER_CARD_1, 8, "R"},      {SCREEN_BATTER_CARD_1, 10, "1B"},
        {SCREEN_BATTER_CARD_1, 11, "C"},     {SCREEN_BATTER_CARD_1, 46, "ADA STONE"},
        {SCREEN_BATTER_CARD_1, 12, ".300"},  {SCREEN_BATTER_CARD_1, 21, "400"},
        {SCREEN_BATTER_CARD_1, 28, "100"},   {SCREEN_BATTER_CARD_1, 36, "90"},
        {SCREEN_BATTER_CARD_2, 12, "Y"},     {SCREEN_BATTER_CARD_2, 13, "N"},
        {SCREEN_BATTER_CARD_2, 14, "Y"},     {SCREEN_BATTER_CARD_2, 42, "ADA STONE"},
        {SCREEN_FIELDING_CARD, 13, "70"},    {SCREEN_FIELDING_CARD, 19, "50"},
        {SCREEN_FIELDING_CARD, 26, "20"},    {SCREEN_FIELDING_CARD, 17, "4"},
        {SCREEN_FIELDING_CARD, 18, "9"},     {SCREEN_FIELDING_CARD, 23, "-"},
        {SCREEN_FIELDING_CARD, 24, "-"},     {SCREEN_FIELDING_CARD, 30, "4"},
        {SCREEN_FIELDING_CARD, 31, "9"},     {SCREEN_FIELDING_CARD, 25, "1.000"},
        {SCREEN_FIELDING_CARD, 32, "1.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text_of(c.screen, r, c.field), c.text) << c.screen << " field " << c.field;
    r.putouts[1] = 0; // no chances at the second position
    EXPECT_EQ(text_of(SCREEN_FIELDING_CARD, r, 32), ".000");
}

TEST(CardTexts, SituationPagesTakeComplementsThatStopAtZero) {
    PlayerRecord r = rich_record();
    card_situation = 11; // away: totals minus home
    EXPECT_EQ(text_of(SCREEN_BATTER_CARD_3, r, 16), "250");
    EXPECT_EQ(text_of(SCREEN_BATTER_CARD_3, r, 17), "0"); // 120 hits minus 200 at home
    card_situation = 12; // the other surface
    EXPECT_EQ(text_of(SCREEN_BATTER_CARD_3, r, 16), "360");
    EXPECT_EQ(text_of(SCREEN_BATTER_CARD_3, r, 13), ".306"); // 110 of 360
    card_situation = 4; // nothing in August
    EXPECT_EQ(text_of(SCREEN_BATTER_CARD_3, r, 13), ".000");
    card_situation = 0;

    // 10 faced, 2 walks, 2 hits, one a double.
    r.sit_faced[3] = 10;
    r.sit_walks_allowed[3] = 2;
    r.sit_hits_allowed[3] = 2;
    r.sit_doubles_allowed[3] = 1;
    card_pitching_situation = 3;
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_3, r, 13), ".250");
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_3, r, 14), ".375");
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_3, r, 15), ".400");
    // Away faced: 10 faced in all minus 12 at home stops at 0, and so does BF - BB.
    r.sit_faced[8] = 12;
    card_pitching_situation = 11;
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_3, r, 16), "0");
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_3, r, 13), ".000");
    card_pitching_situation = 0;
}

TEST(CardTexts, PageOneRepairsTheRepertoireInTheShownRecord) {
    PlayerRecord r = rich_record();
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_1, r, 18), "SLIDER");
    EXPECT_EQ(player_pitch_type(r, 2), 4); // kept as 4
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_1, r, 22), "1");
    EXPECT_EQ(player_pitch_quality(r, 2), 1);
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_1, r, 20), " "); // type 12: no pitch
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_1, r, 24), "");
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_1, r, 34), "10");
    EXPECT_EQ(text_of(SCREEN_PITCHER_CARD_1, r, 41), "6");
    EXPECT_EQ(player_pitch_quality(r, 4), 9); // no pitch: its quality stays
}

TEST(CardTexts, PageImagesWrapAsBytes) {
    EXPECT_EQ(card_page_image(CARD_BATTER_1, CARD_IMAGE_BASE), 72);
    EXPECT_EQ(card_page_image(CARD_BATTER_2, CARD_IMAGE_BASE), 210);
    EXPECT_EQ(card_page_image(CARD_PITCHER_3, CARD_IMAGE_BASE), 214);
    EXPECT_EQ(card_page_image(CARD_FIELDING, CARD_IMAGE_BASE), 74);
    EXPECT_EQ(card_page_image(CARD_PITCHER_3, 120), 6); // 120 + 142 - 256
}

// ---- the card over a screen ----

using testing::Script;

class CardRunTest : public testing::ShellScreenTest {
  protected:
    void SetUp() override {
        ShellScreenTest::SetUp();
        ASSERT_TRUE(write_portraits(std::filesystem::current_path().string()));
        register_card_screens();
        team_ = std::make_unique<TeamRecord>();
        std::memset(team_.get(), 0, sizeof(TeamRecord));
        for (int block = 0; block < PLAYER_BLOCKS; ++block) {
            team_->players[block][5] = rich_record();
            team_->players[block][5].at_bats[0] = static_cast<std::uint16_t>(10 + block);
        }
        team_->players[0][6] = rich_record();
        team_->players[0][6].position = 0;
        stats_view_mode = 0;
    }
    void TearDown() override {
        stats_view_mode = 0;
        ShellScreenTest::TearDown();
    }
    std::unique_ptr<TeamRecord> team_;
};

TEST_F(CardRunTest, PagesFollowTheirTabsAndButtonsAndDoneGivesTheViewBack) {
    std::vector<int> screens;
    int view_inside = -1;
    const auto seen = [&screens] { screens.push_back(host::current_screen_number()); };
    Script script;
    script.then(seen)
        .key(KEY_F3)
        .quiet()
        .then([&] { view_inside = stats_view_mode; })
        .click(190, 388).then(seen)   // page 2
        .click(280, 388).then(seen)   // page 3
        .click(200, 109).then(seen)   // situation 0 ... then the away games
        .click(400, 237).then(seen)
        .click(300, 414).then(seen)   // PITCHING
        .click(525, 414).then(seen)   // FIELDING
        .click(115, 414);             // DONE
    play(script);
    const int result = show_player_card(*team_, 5, CARD_IMAGE_BASE);
    EXPECT_EQ(result, RESULT_STAY);
    EXPECT_EQ(screens, (std::vector<int>{101, 102, 103, 103, 103, 104, 71}));
    EXPECT_EQ(view_inside, 1);
    EXPECT_EQ(stats_view_mode, 0); // the view of before the card
    EXPECT_EQ(card_situation, 11);  // kept for the next card
    card_situation = 0;
}

TEST_F(CardRunTest, APitcherOpensOnPageOneWithThePortraitOfThePortraitFile) {
    std::vector<std::uint8_t> portrait_row;
    Script script;
    script.then([&] {
        EXPECT_EQ(host::current_screen_number(), SCREEN_PITCHER_CARD_1);
        // The overlay of page 1 lies at (33, 35): its inner ring six pixels in.
        EXPECT_EQ(work_screen[(35 + 6) * SCREEN_WIDTH + 33 + 6], KC_PANEL_RAMP + 10);
        // Portrait 12 at (42, 45): its first row as the portrait file holds it.
        portrait_row.assign(work_screen + 45 * SCREEN_WIDTH + 42,
                            work_screen + 45 * SCREEN_WIDTH + 42 + PORTRAIT_WIDTH);
    });
    script.click(115, 414);
    play(script);
    EXPECT_EQ(show_player_card(*team_, 6, CARD_IMAGE_BASE), RESULT_STAY);
    const std::string file = testing::read_bytes("port35/portrait.ani");
    const std::size_t at = PORTRAIT_FIRST_FRAME + 12 * PORTRAIT_FRAME_SIZE + PORTRAIT_HEADER_SIZE;
    ASSERT_GE(file.size(), at + PORTRAIT_WIDTH);
    EXPECT_EQ(portrait_row, std::vector<std::uint8_t>(file.begin() + static_cast<long>(at),
                                                      file.begin() + static_cast<long>(at) + PORTRAIT_WIDTH));
    EXPECT_EQ(show_player_card(*team_, 40, CARD_IMAGE_BASE), RESULT_STAY); // opens nothing
}

TEST_F(CardRunTest, RightClicksOnRowsWithoutACachedPlayerOpenNothing) {
    team_cache[31] = std::make_unique<TeamRecord>(*team_);
    replace_leader_rows(4);
    for (PlayerRecord& row : leader_rows) row = team_->players[0][5];
    leader_rows[0].team_code = 255;                      // past the cache
    leader_rows[1].team_code = 0x3E;                     // index 30 of the second league
    leader_rows[2].team_code = 0x21;                     // slot 31, but another name
    set_field_text(leader_rows[2].last_name, "NOBODY");
    leader_rows[3].team_code = 0x21;                     // slot 31, the player
    list_first_row = 0;
    leader_view = LEADER_VIEW_ALL;
    int opened = 0;
    Script script;
    script.then([&] { ++opened; }).click(115, 414);
    play(script);
    for (int row = 0; row < 3; ++row) EXPECT_EQ(open_card_of_row(row, nullptr), RESULT_STAY);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(open_card_of_row(3, nullptr), RESULT_STAY);
    EXPECT_EQ(opened, 1);
    team_cache[31].reset();
    free_leader_rows();
}

} // namespace
} // namespace vellamore
