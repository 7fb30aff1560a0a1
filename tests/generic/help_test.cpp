// The help viewer driven through the headless backend: where each topic opens, the index and
// its jumps, F10 and INDEX, DONE, a menu choice inside help, the scroll bar to the last page,
// printing the page, and a missing help file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/mouse.h"
#include "generic/print.h"
#include "generic/scrolbar.h"
#include "kithelp.h"
#include "platform/input.h"
#include "platform/printer.h"
#include "scripted_steps.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

// The script of the test (scripted_steps.h); its fallback clicks CANCEL on the print popup and
// DONE on help.
auto& steps = scripted.steps;
auto& next_step = scripted.next;
auto& fallback_used = scripted.fallback_used;

// A click takes two polls: the press, then the release over the field; the release is acted on
// in the poll after the one that gives it, so one idle step follows.
void idle() {
    steps.push_back([] {});
}
void click(int x, int y) {
    steps.push_back([x, y] { mouse_to(x, y, host::MOUSE_LEFT); });
    steps.push_back([x, y] { mouse_to(x, y, 0); });
    idle();
}
void click_row(int row) {
    click(100, HELP_ROW_TOP + HELP_ROW_STEP * row + 7);
}
void click_done() {
    click(410, 458);
}
void click_index() {
    click(230, 458);
}
void key(int code) {
    steps.push_back([code] { host::push_key(code); });
}
void then(std::function<void()> action) {
    steps.push_back(std::move(action));
}

// The text and colour the viewer shows in a row now.
struct Row {
    std::string text;
    std::uint8_t ink;
};
Row row_shown(int row) {
    TextStyle style;
    char text[FIELD_TEXT_BYTES] = {};
    help_screen.field_text(row, 0, style, text);
    return {text, style.ink};
}

std::vector<std::string> read_lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class HelpTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(write_help_text(root_.string()));
        help_lines_ = read_lines(help_path());
        connect_menu_bar();
        for (auto& record : menu_records)
            record.enable_mask = 0xffff;
        mouse_buttons_last = 0;
        scripted.reset({{430, 267}, {410, 458}});
        host::add_poll_hook(run_scripted_step);
        show_demo(SCREEN_PLAYER_ROSTER); // the screen help is called from
    }
    void TearDown() override {
        host::remove_poll_hook(run_scripted_step);
        input_hooks = InputHooks{};
        bar_piece_hooks = BarPieceHooks{};
        std::filesystem::remove(root_ / "SCREEN.TXT");
        ToolkitTest::TearDown();
    }
    static std::string help_path() { return (root_ / "extras35" / "help.txt").string(); }

    std::vector<std::string> help_lines_;
};

TEST_F(HelpTest, StartLinesFollowTheTopicLengths) {
    build_help_topic_starts();
    EXPECT_EQ(help_topic_starts[0], 62u);
    EXPECT_EQ(help_topic_starts[1], 106u);
    EXPECT_EQ(help_topic_starts[61], 2369u);
    struct Case {
        int topic;
        int index_line; // -1: the index itself
    };
    const Case cases[] = {{6, 1},   {68, 0},  {18, 31}, {34, 31}, {76, 42}, {77, 42},
                          {67, 53}, {62, 44}, {11, 22}, {24, 16}, {0, -1},  {5, -1},
                          {7, -1},  {74, -1}, {92, -1}, {-1, -1}, {300, -1}};
    for (const Case& c : cases) {
        const std::uint32_t expected =
            c.index_line < 0 ? 0u : help_topic_starts[static_cast<std::size_t>(c.index_line)];
        EXPECT_EQ(help_first_line(c.topic), expected) << "topic " << c.topic;
    }
}

TEST_F(HelpTest, OpensAtTheTopicOfTheCallerAndDoneReturnsStay) {
    std::uint32_t first_row = 0;
    Row heading, body;
    then([&] {
        first_row = list_first_row;
        heading = row_shown(0);
        body = row_shown(2);
    });
    click_done();
    EXPECT_EQ(show_help(SCREEN_GAME_OPTIONS), RESULT_STAY);
    EXPECT_EQ(first_row, 106u);
    EXPECT_EQ(heading.text, help_lines_[106]);
    EXPECT_EQ(heading.ink, HELP_PLAIN_INK);
    ASSERT_EQ(body.text.substr(0, 1), " ");
    EXPECT_EQ(body.text, help_lines_[108]);
    EXPECT_EQ(body.ink, HELP_INDENTED_INK);
    EXPECT_FALSE(fallback_used);
}

TEST_F(HelpTest, DoneGivesTheCallerItsOptMenuBack) {
    menu_records[MENU_OPT].enable_mask = 0xff7e; // the caller's: Player Info and F8 off
    std::uint32_t inside = 0;
    then([&] { inside = menu_records[MENU_OPT].enable_mask; });
    click_done();
    EXPECT_EQ(show_help(SCREEN_GAME_OPTIONS), RESULT_STAY);
    EXPECT_EQ(inside & 0xffffu, 0x0050u); // only Print and Music inside help
    EXPECT_EQ(menu_records[MENU_OPT].enable_mask, 0xff7eu);
    EXPECT_FALSE(fallback_used);
}

TEST_F(HelpTest, TeamColoursHelpLoadsTheAddTeamsPalette) {
    click_done();
    EXPECT_EQ(show_help(SCREEN_TEAM_COLORS), RESULT_STAY);
    EXPECT_EQ(screen_palette_group, screen_palette_group_of(SCREEN_ADD_TEAMS));
}

TEST_F(HelpTest, IndexLinesJumpToTheirTopicsAndF10AndIndexGoBack) {
    build_help_topic_starts();
    std::vector<std::uint32_t> seen;
    auto look = [&] { then([&] { seen.push_back(list_first_row); }); };
    look();       // the index
    click_row(3); // index line 3
    look();
    click_row(0); // a topic line: nothing happens
    click_row(19);
    look();
    key(KEY_F10);
    look();
    click_row(5);
    look();
    click_index();
    look();
    click_done();
    EXPECT_EQ(show_help(SCREEN_STANDINGS), RESULT_STAY); // no page of its own: the index
    const std::vector<std::uint32_t> expected = {0, help_topic_starts[3], help_topic_starts[3],
                                                 0, help_topic_starts[5], 0};
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(fallback_used);
}

TEST_F(HelpTest, AMenuChoiceInsideHelpLeavesWithItsCode) {
    const int season_x = 175 + 54;
    const int standings_y = 27 + 24 * 4 + 12;
    // Pressed on the Season title, dragged down onto "Standings" and let go there.
    steps.push_back([=] { mouse_to(season_x, 10, host::MOUSE_LEFT); });
    steps.push_back([=] { mouse_to(season_x, 10, host::MOUSE_LEFT); });
    steps.push_back([=] { mouse_to(season_x, standings_y, host::MOUSE_LEFT); });
    steps.push_back([=] { mouse_to(season_x, standings_y, 0); });
    EXPECT_EQ(show_help(SCREEN_GAME_OPTIONS), menu_code(MENU_SEASON, 4));
    EXPECT_FALSE(fallback_used);
}

TEST_F(HelpTest, HelpOnInsideHelpGoesToTheIndex) {
    std::uint32_t after = 1;
    // Esc opens the bar at "Main"; Left moves to "Opt", Left again to "Help", Enter chooses.
    key(KEY_ESC);
    key(KEY_LEFT);
    key(KEY_LEFT);
    key(KEY_ENTER);
    then([&] { after = list_first_row; });
    click_done();
    EXPECT_EQ(show_help(SCREEN_TRADES), RESULT_STAY);
    EXPECT_EQ(after, 0u);
    EXPECT_FALSE(fallback_used);
}

TEST_F(HelpTest, ThumbDraggedToTheBottomShowsTheLastPage) {
    // A short text whose last line is known: 100 lines, so the list counts 101 items.
    {
        std::ofstream out(help_path(), std::ios::trunc);
        for (int n = 0; n < 99; ++n)
            out << " line number " << n << "\n";
        out << "THE LAST LINE\n";
    }
    std::vector<Row> rows;
    std::uint32_t first_row = 0;
    // The thumb of the index page is at the top of the track.
    const int thumb_x = HELP_SCROLL_X + 13;
    steps.push_back([=] { mouse_to(thumb_x, HELP_SCROLL_TOP + 2, host::MOUSE_LEFT); });
    steps.push_back([] { host::push_mouse(host::mouse_x(), 470, host::MOUSE_LEFT); });
    steps.push_back([] { host::push_mouse(host::mouse_x(), host::mouse_y(), 0); });
    idle();
    then([&] {
        first_row = list_first_row;
        for (int r = 0; r < HELP_VISIBLE_ROWS; ++r)
            rows.push_back(row_shown(r));
    });
    click_done();
    EXPECT_EQ(show_help(SCREEN_STANDINGS), RESULT_STAY); // opens at the index, line 0
    EXPECT_EQ(help_line_count(), 1); // the text is dropped when the viewer closes
    EXPECT_EQ(first_row, 81u);       // 101 items, 20 rows
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0].text, " line number 81");
    EXPECT_EQ(rows[18].text, "THE LAST LINE");
    EXPECT_EQ(rows[19].text, ""); // past the end of the file
    EXPECT_FALSE(fallback_used);
}

TEST_F(HelpTest, F5PrintsTheHelpPageAndTheViewerStays) {
    std::uint32_t first_row = 99;
    const ScreenDescriptor* current_after = nullptr;
    key(KEY_F5);
    click(208 + 13, 215 + 10); // the file choice
    click(240 + 50, 254 + 13); // DONE, with the name "SCREEN"
    then([&] {
        first_row = list_first_row;
        current_after = current_screen;
    });
    click_done();
    EXPECT_EQ(show_help(SCREEN_TEAM_NAMES), RESULT_STAY);
    EXPECT_EQ(current_after, &help_screen);
    build_help_topic_starts();
    EXPECT_EQ(first_row, help_topic_starts[43]);
    const std::vector<std::string> page = read_lines((root_ / "SCREEN.TXT").string());
    ASSERT_EQ(page.size(), 34u);
    // The first text row starts at pixel x 37: column 4.
    bool found = false;
    for (const std::string& line : page) {
        if (line.substr(4, help_lines_[help_topic_starts[43]].size()) ==
            help_lines_[help_topic_starts[43]]) {
            found = true;
        }
    }
    EXPECT_TRUE(found) << "the topic's heading is not on the page";
    EXPECT_FALSE(fallback_used);
}

TEST_F(HelpTest, MissingHelpFileIsReportedAndTheCallerStays) {
    std::filesystem::remove(help_path());
    EXPECT_EQ(show_help(SCREEN_GAME_OPTIONS), RESULT_STAY);
    EXPECT_EQ(last_message.lines[0], "HELP FILE NOT FOUND");
    EXPECT_EQ(last_message.mode, 1);
    EXPECT_NE(current_screen_number, SCREEN_HELP);
}

} // namespace
} // namespace vellamore::testing
