// Input events and the hit test.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "cursor_fixture.h"
#include "generic/input.h"
#include "generic/msgbox.h"
#include "generic/scrshot.h"
#include "model/stload.h"
#include "platform/clock.h"

namespace vellamore::testing {
namespace {

// A screen's fields and word table: (type, word index) pairs ended by type 0.
constexpr std::uint16_t RESERVED_TYPE = 8;
constexpr std::array<std::uint16_t, 18> test_fields = {
    FIELD_BOX,    0,  // 0: top 100, left 50, 60 x 20
    FIELD_BOX,    6,  // 1: overlaps field 0 at its lower right
    FIELD_ROW,    12, // 2: nine columns
    FIELD_BUTTON, 20, // 3: style 0 (a bar button, 27 high whatever its height)
    FIELD_BUTTON, 26, // 4: style 2
    FIELD_SPRITE_BUTTON, 32, // 5: wide
    RESERVED_TYPE, 0, // 6: never hit
    FIELD_BOX,    35, // 7: top reads negative
    0,            0,
};
constexpr std::array<std::uint16_t, 49> test_words = {
    9, 100, 50, 60, 20, 10,              // 0
    9, 110, 90, 60, 20, 10,              // 6
    9, 200, 186, 438, 12, 10, 8, 41,     // 12
    0, 300, 10, 80, 5, 0,                // 20
    2, 300, 100, 50, 20, 2,              // 26
    1, 400, 300,                         // 32
    9, 0xFFF0, 500, 30, 10, 10,          // 35
    296, 327, 358, 401, 444, 487, 539, 582, // 41: the row's column breaks
};

bool test_screen_field(int field, FieldGeometry& geometry) {
    const std::size_t k = static_cast<std::size_t>(field) * 2;
    if (k + 1 >= test_fields.size() || test_fields[k] == 0) {
        return false;
    }
    geometry.type = test_fields[k];
    geometry.q = test_words.data() + test_fields[k + 1];
    geometry.words = test_words.data();
    return true;
}

int music_starts = 0;
int music_stops = 0;
int view_marks = 0;
bool player_info = false;

class InputTest : public MouseCursorTest {
  protected:
    void SetUp() override {
        MouseCursorTest::SetUp();
        input_hooks = InputHooks{};
        input_hooks.screen_field = test_screen_field;
        input_hooks.player_info_enabled = [] { return player_info; };
        input_hooks.mark_stats_view_items = [] { ++view_marks; };
        input_hooks.start_next_music_track = [] { ++music_starts; };
        input_hooks.stop_music = [] { ++music_stops; };
        music_starts = music_stops = view_marks = 0;
        player_info = false;
        selected_field = NO_FIELD;
        selected_column = NO_COLUMN;
        mouse_buttons_last = 0;
        stats_view_mode = 0;
        screenshot_number = 0;
        system = SystemRecord{};
        system_record = &system;
        show_cursor(1);
    }
    void TearDown() override {
        system_record = nullptr;
        input_hooks = InputHooks{};
        MouseCursorTest::TearDown();
    }
    // A click of the button at the cursor position (x, y): pressed in one poll, released in
    // the next, whose result is returned.
    static int click_at(int x, int y, std::uint16_t button) {
        set_mouse_position(x, y);
        mouse_to(host::mouse_x(), host::mouse_y(), button);
        EXPECT_EQ(poll_input(), EVENT_MOUSE_DOWN);
        mouse_to(host::mouse_x(), host::mouse_y(), 0);
        return poll_input();
    }

    SystemRecord system{};
};

TEST_F(InputTest, HitTestEdgesColumnsAndOverlaps) {
    struct Case {
        int x, y;
        std::uint16_t field; // NO_FIELD: nothing hit
        std::uint8_t column;
    };
    const Case cases[] = {
        {50, 110, NO_FIELD, NO_COLUMN},  // the left edge itself
        {51, 110, 0, NO_COLUMN},         // just inside it
        {109, 101, 0, NO_COLUMN},        // right edge (left + width - 1), top + 1
        {110, 105, NO_FIELD, NO_COLUMN}, // past the right edge
        {60, 100, NO_FIELD, NO_COLUMN},  // the top edge
        {60, 119, 0, NO_COLUMN},         // bottom (top + height - 1)
        {60, 120, NO_FIELD, NO_COLUMN},
        {100, 115, 0, NO_COLUMN},        // in both boxes: the first in the list wins
        {120, 125, 1, NO_COLUMN},
        {187, 205, 2, 0},                // a row's first column
        {296, 205, 2, 0},                // a break belongs to the column it ends
        {297, 205, 2, 1},
        {600, 211, 2, 8},                // the last column
        {623, 205, 2, 8},                // its right end (left + width - 1)
        {50, 327, 3, NO_COLUMN},         // a bar button reaches top + 27
        {50, 328, NO_FIELD, NO_COLUMN},
        {149, 320, 4, NO_COLUMN},        // other buttons reach top + height
        {120, 321, NO_FIELD, NO_COLUMN},
        {380, 412, 5, NO_COLUMN},        // a wide sprite button: left + 80, top + 12
        {381, 405, NO_FIELD, NO_COLUMN},
        {501, 1, 7, NO_COLUMN},          // a negative top counts as 0
        {501, 0, NO_FIELD, NO_COLUMN},
    };
    for (const Case& c : cases) {
        selected_field = NO_FIELD;
        selected_column = 77;
        mouse_buttons_last = host::MOUSE_LEFT;
        set_mouse_position(c.x, c.y);
        const int result = hit_test_fields();
        EXPECT_EQ(result, c.field == NO_FIELD ? 0 : KEY_ENTER) << c.x << "," << c.y;
        EXPECT_EQ(selected_field, c.field) << c.x << "," << c.y;
        EXPECT_EQ(field_hit, c.field == NO_FIELD ? 0 : 1) << c.x << "," << c.y;
        if (c.field != NO_FIELD) {
            EXPECT_EQ(selected_column, c.column) << c.x << "," << c.y;
        }
    }
}

TEST_F(InputTest, HitTestAddsTheDragOffsetsAndNamesTheRightButton) {
    set_mouse_position(40, 110);
    mouse_buttons_last = host::MOUSE_RIGHT;
    EXPECT_EQ(hit_test_fields(), 0);
    drag_offset_x = 11;
    EXPECT_EQ(hit_test_fields(), EVENT_RIGHT_CLICK);
    EXPECT_EQ(selected_field, 0);
}

TEST_F(InputTest, ReleasesOverFieldsBecomeClicks) {
    EXPECT_EQ(click_at(300, 205, host::MOUSE_LEFT), KEY_ENTER);
    EXPECT_EQ(selected_field, 2);
    EXPECT_EQ(selected_column, 1);
    EXPECT_EQ(event_code, KEY_ENTER);

    EXPECT_EQ(click_at(60, 110, host::MOUSE_RIGHT), EVENT_RIGHT_CLICK);
    EXPECT_EQ(selected_field, 0);

    // A release over no field is nothing, and the last field stays selected.
    EXPECT_EQ(click_at(5, 450, host::MOUSE_LEFT), 0);
    EXPECT_EQ(selected_field, 0);
    EXPECT_EQ(mouse_buttons_last, 0);
    EXPECT_EQ(poll_input(), 0);
}

TEST_F(InputTest, ReleaseWithAHiddenCursorIsEnterWithTheSelectionKept) {
    selected_field = 0x8003; // a scroll bar's code
    set_mouse_position(60, 110);
    show_cursor(0);
    mouse_to(1, 1, host::MOUSE_LEFT);
    EXPECT_EQ(poll_input(), EVENT_MOUSE_DOWN);
    mouse_to(1, 1, 0);
    EXPECT_EQ(poll_input(), KEY_ENTER);
    EXPECT_EQ(selected_field, 0x8003);
    EXPECT_EQ(field_hit, 0);
}

TEST_F(InputTest, OnlyTheLastOfTheWaitingKeysCounts) {
    host::push_key('a');
    host::push_key(KEY_F5);
    host::push_key('c');
    EXPECT_EQ(poll_input(), 'c');
    host::push_key('a');
    host::push_key(KEY_DOWN);
    EXPECT_EQ(poll_input(), KEY_DOWN);
    EXPECT_EQ(event_code, KEY_DOWN);
    EXPECT_EQ(poll_input(), 0);
    EXPECT_EQ(event_code, 0);
}

TEST_F(InputTest, ScreenshotKeysAreSwallowedAndTheSamePollSeesTheRelease) {
    set_mouse_position(60, 110);
    mouse_to(host::mouse_x(), host::mouse_y(), host::MOUSE_LEFT);
    poll_input();
    mouse_to(host::mouse_x(), host::mouse_y(), 0);
    host::push_key(KEY_F11);
    EXPECT_EQ(poll_input(), KEY_ENTER);
    EXPECT_EQ(selected_field, 0);
    EXPECT_TRUE(std::filesystem::exists("0.pcx"));

    host::push_key(KEY_F12);
    EXPECT_EQ(poll_input(), 0);
    EXPECT_TRUE(std::filesystem::exists("1.pcx"));
}

TEST_F(InputTest, FunctionKeysSetTheStatisticsView) {
    const std::array<std::pair<int, int>, 3> keys = {{{KEY_F3, 1}, {KEY_F4, 2}, {KEY_F2, 0}}};
    for (auto [key, mode] : keys) {
        host::push_key(key);
        EXPECT_EQ(poll_input(), key);
        EXPECT_EQ(stats_view_mode, mode);
    }
    EXPECT_EQ(view_marks, 3);
    // Keys the poll does not handle are passed on.
    host::push_key(KEY_F10);
    EXPECT_EQ(poll_input(), KEY_F10);
    EXPECT_EQ(stats_view_mode, 0);
}

TEST_F(InputTest, F7TogglesTheMusicSwitch) {
    host::push_key(KEY_F7);
    EXPECT_EQ(poll_input(), 0);
    EXPECT_EQ(system_record->music_on, 1);
    EXPECT_EQ(music_starts, 1);
    host::push_key(KEY_F7);
    EXPECT_EQ(poll_input(), 0);
    EXPECT_EQ(system_record->music_on, 0);
    EXPECT_EQ(music_stops, 1);
    // Without a system record there is no switch to flip.
    system_record = nullptr;
    host::push_key(KEY_F7);
    EXPECT_EQ(poll_input(), 0);
    EXPECT_EQ(music_starts + music_stops, 2);
}

TEST_F(InputTest, F1ShowsThePlayerHintOnlyWhenPlayerInfoIsEnabled) {
    const int shown = last_message.count;
    host::push_key(KEY_F1);
    EXPECT_EQ(poll_input(), 0);
    EXPECT_EQ(last_message.count, shown);

    player_info = true;
    host::push_key(KEY_F1);
    EXPECT_EQ(poll_input(), 0);
    ASSERT_EQ(last_message.count, shown + 1);
    EXPECT_EQ(last_message.lines[0], "TO SEE A PLAYER'S STATS, RIGHT");
    EXPECT_EQ(last_message.lines[1], "CLICK ON THE PLAYER.");
    EXPECT_EQ(last_message.lines[2], "");
    EXPECT_EQ(last_message.mode, 1);
}

TEST_F(InputTest, KeyOnlyPollsHandleTheirOwnKeys) {
    // Without the mouse and the screenshots, with F2-F4.
    mouse_to(10, 10, host::MOUSE_LEFT);
    host::push_key(KEY_F11);
    EXPECT_EQ(poll_keys(), KEY_F11);
    host::push_key(KEY_F3);
    EXPECT_EQ(poll_keys(), KEY_F3);
    EXPECT_EQ(stats_view_mode, 1);
    EXPECT_EQ(poll_keys(), 0);
    EXPECT_FALSE(std::filesystem::exists("0.pcx"));

    // With the screenshots, without F2-F4.
    host::push_key(KEY_F11);
    EXPECT_EQ(poll_keys_and_shots(), 0);
    EXPECT_TRUE(std::filesystem::exists("0.pcx"));
    host::push_key(KEY_F4);
    EXPECT_EQ(poll_keys_and_shots(), KEY_F4);
    EXPECT_EQ(stats_view_mode, 1);
}

TEST_F(InputTest, WaitingInputAndFlushing) {
    EXPECT_EQ(input_waiting(), 0);
    host::push_key('x');
    EXPECT_EQ(input_waiting(), 1);
    EXPECT_EQ(input_waiting(), 1); // the key is not read
    flush_keyboard();
    EXPECT_EQ(input_waiting(), 0);
    mouse_to(5, 5, host::MOUSE_RIGHT);
    EXPECT_EQ(input_waiting(), 1);
}

TEST_F(InputTest, PressesAreReportedWhenAsked) {
    set_mouse_position(60, 110);
    mouse_to(host::mouse_x(), host::mouse_y(), host::MOUSE_LEFT);
    EXPECT_EQ(poll_mouse_press(), KEY_ENTER);
    EXPECT_EQ(selected_field, 0);
    EXPECT_EQ(poll_mouse_press(), 0); // still held: no new press
}

TEST_F(InputTest, PollsNeverWaitUnderTheVirtualClock) {
    const std::uint32_t before = host::now_ms();
    for (int i = 0; i < 100; ++i) {
        poll_input();
        idle_wait_step();
    }
    EXPECT_EQ(host::now_ms(), before);
}

} // namespace
} // namespace vellamore::testing
