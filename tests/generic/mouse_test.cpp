// The mouse handler and the program's own cursor.
#include <gtest/gtest.h>

#include <vector>

#include "cursor_fixture.h"
#include "generic/sctrans.h"
#include "generic/vga.h"

namespace vellamore::testing {
namespace {

TEST_F(MouseCursorTest, StartupKeepsTheArrowOnTheScreenAndHidden) {
    EXPECT_EQ(mouse_state.cursor_width, 16);
    EXPECT_EQ(mouse_state.cursor_height, 16);
    EXPECT_EQ(mouse_state.upper_x_limit, 623);
    EXPECT_EQ(mouse_state.upper_y_limit, 463);
    EXPECT_EQ(mouse_state.cursor_visible, 0);
    EXPECT_EQ(platform_hooks.release_mouse, &release_mouse);

    // Hidden: the event is counted and its buttons stored, but nothing moves or is drawn.
    mouse_to(100, 50, host::MOUSE_LEFT);
    EXPECT_EQ(mouse_state.event_count, 1);
    EXPECT_EQ(mouse_state.buttons, host::MOUSE_LEFT);
    EXPECT_EQ(mouse_state.mouse_x, 0);
    EXPECT_EQ(mouse_state.mouse_y, 0);
    EXPECT_EQ(video(1, 1), 0);

    // The motion made while hidden is taken up by the first event after showing.
    show_cursor(1);
    mouse_to(101, 50, host::MOUSE_LEFT);
    EXPECT_EQ(mouse_state.mouse_x, 101);
    EXPECT_EQ(mouse_state.mouse_y, 50);
}

TEST_F(MouseCursorTest, HandlerClampsToTheLimitsAndHonoursTheFreezeFlags) {
    show_cursor(1);
    mouse_to(639, 479);
    EXPECT_EQ(mouse_state.mouse_x, 623);
    EXPECT_EQ(mouse_state.mouse_y, 463);

    // The host pointer was put back on the clamped position: motion counts from there.
    EXPECT_EQ(host::mouse_x(), 623);
    EXPECT_EQ(host::mouse_y(), 463);

    // Setting the position moves the host pointer along; a frozen axis holds it back.
    set_mouse_position(100, 100);
    EXPECT_EQ(host::mouse_x(), 100);
    mouse_state.freeze_x = 1;
    mouse_to(50, 100);
    mouse_to(0, 70); // 50 further left, 30 up
    EXPECT_EQ(mouse_state.mouse_x, 100);
    EXPECT_EQ(mouse_state.mouse_y, 70);
    mouse_state.freeze_x = 0;
    mouse_state.freeze_y = 1;
    mouse_to(110, 20);
    EXPECT_EQ(mouse_state.mouse_x, 110);
    EXPECT_EQ(mouse_state.mouse_y, 70);

    // Scroll-bar limits confine the pointer, and the lower limits hold too.
    mouse_state.freeze_y = 0;
    set_mouse_limits(200, 300, 60, 400);
    mouse_to(0, 0);
    EXPECT_EQ(mouse_state.mouse_x, 200);
    EXPECT_EQ(mouse_state.mouse_y, 60);
}

TEST_F(MouseCursorTest, SetMousePositionApplyingTheLimits) {
    struct Case {
        int x, y, expected_x, expected_y;
    };
    const Case cases[] = {
        {700, 0, 607, 0},     // above the upper limit: the limit less the width
        {0, 900, 0, 447},     // likewise with the height
        {-5, -1, 0, 0},       // below the lower limits: the limits
        {623, 463, 623, 463}, // on the limits: kept
    };
    for (const Case& c : cases) {
        set_mouse_position(c.x, c.y);
        int x = 0;
        int y = 0;
        get_mouse_position(x, y);
        EXPECT_EQ(x, c.expected_x) << c.x;
        EXPECT_EQ(y, c.expected_y) << c.y;
    }
    move_mouse_to(40, 30);
    EXPECT_EQ(mouse_state.mouse_x, 35);
    EXPECT_EQ(mouse_state.mouse_y, 40);
    // Only the position is stored: nothing is drawn.
    EXPECT_EQ(video(36, 41), 0);
}

TEST_F(MouseCursorTest, ShowMoveAndHideRestoreThePixelsUnderTheCursor) {
    paint_video_background();
    set_mouse_position(10, 20);
    EXPECT_EQ(show_cursor(1), 0);
    EXPECT_TRUE(cursor_shown_at(10, 20));

    // Showing a shown cursor draws nothing again.
    host::video_memory()[21 * 640 + 11] = 7;
    EXPECT_EQ(show_cursor(1), 1);
    EXPECT_EQ(video(11, 21), 7);
    host::video_memory()[21 * 640 + 11] = mouse_state.cursor_image[16 + 1];

    mouse_to(40, 45); // the pointer moves 30 right, 25 down from where it was put
    EXPECT_TRUE(background_shown(10, 20, 20, 5));
    EXPECT_TRUE(cursor_shown_at(40, 45));
    EXPECT_EQ(mouse_state.drawn_x, 40);
    EXPECT_EQ(mouse_state.drawn_y, 45);

    EXPECT_EQ(show_cursor(0), 1);
    EXPECT_TRUE(background_shown(0, 0, 100, 100));
    EXPECT_EQ(show_cursor(0), 0);

    force_cursor(1);
    EXPECT_EQ(mouse_state.cursor_visible, 1);
    EXPECT_TRUE(cursor_shown_at(40, 45));
    force_cursor(0);
    EXPECT_EQ(mouse_state.cursor_visible, 0);
    EXPECT_TRUE(background_shown(40, 45, 16, 16));
}

TEST_F(MouseCursorTest, CursorAcrossA64KBoundaryIsSavedDrawnAndErased) {
    // Byte 65,536 is row 102, column 256: the rectangle from (250, 95) crosses it.
    paint_video_background();
    std::vector<int> banks;
    video_bank_observer = [&banks](int, int bank) { banks.push_back(bank); };
    set_mouse_position(250, 95);
    show_cursor(1);
    EXPECT_TRUE(cursor_shown_at(250, 95));
    // Row 102 switches to bank 1 at column 256; row 103 starts in bank 1.
    ASSERT_GE(banks.size(), 2u);
    EXPECT_EQ(banks.front(), 0);
    EXPECT_EQ(banks.back(), 1);
    show_cursor(0);
    video_bank_observer = nullptr;
    EXPECT_TRUE(background_shown(250, 95, 16, 16));
}

TEST_F(MouseCursorTest, BusyHandlerDropsTheEventButKeepsItsMotion) {
    show_cursor(1);
    mouse_state.busy = 1;
    mouse_to(40, 30);
    EXPECT_EQ(mouse_state.event_count, 0);
    EXPECT_EQ(mouse_state.mouse_x, 0);
    mouse_state.busy = 0;
    mouse_to(45, 30);
    EXPECT_EQ(mouse_state.event_count, 1);
    EXPECT_EQ(mouse_state.mouse_x, 45);
    EXPECT_EQ(mouse_state.mouse_y, 30);
}

TEST_F(MouseCursorTest, NewImageGetsItsLimitsAndStaysOnTheScreen) {
    set_mouse_position(620, 460);
    drag_offset_x = 12;
    drag_offset_y = -3;
    set_cursor_image(7, 1);
    EXPECT_EQ(mouse_state.cursor_width, 20);
    EXPECT_EQ(mouse_state.cursor_height, 24);
    EXPECT_EQ(mouse_state.upper_x_limit, 619);
    EXPECT_EQ(mouse_state.upper_y_limit, 455);
    EXPECT_EQ(mouse_state.mouse_x, 619);
    EXPECT_EQ(mouse_state.mouse_y, 455);
    EXPECT_EQ(drag_offset_x, 0);
    EXPECT_EQ(drag_offset_y, 0);
    EXPECT_EQ(mouse_state.cursor_visible, 1);

    // A frame that does not exist keeps the image; the cursor is hidden as asked.
    set_cursor_image(40, 0);
    EXPECT_EQ(mouse_state.cursor_width, 20);
    EXPECT_EQ(mouse_state.cursor_visible, 0);
    set_cursor_image(CURSOR_ARROW, 1);
    EXPECT_EQ(mouse_state.cursor_width, 16);
    EXPECT_EQ(mouse_state.upper_x_limit, 623);
}

TEST_F(MouseCursorTest, PresentedCursorIsErasedToThePresentedPicture) {
    for (std::size_t k = 0; k < SCREEN_BYTES; ++k) {
        work_screen[k] = static_cast<std::uint8_t>(1 + k % 61);
    }
    set_mouse_position(300, 200);
    request_full_transfer();
    present_screen();
    EXPECT_EQ(mouse_state.cursor_visible, 1);
    EXPECT_TRUE(cursor_shown_at(300, 200));
    EXPECT_EQ(work_screen[200 * 640 + 301], background_at(301, 200)); // the buffer keeps no cursor
    mouse_to(400, 300);
    EXPECT_TRUE(background_shown(300, 200, 16, 16));
    EXPECT_TRUE(cursor_shown_at(400, 300));
}

TEST_F(MouseCursorTest, ReleaseRemovesTheHandlerAndTheBuffer) {
    show_cursor(1);
    platform_hooks.release_mouse();
    EXPECT_EQ(mouse_state.save_under, nullptr);
    EXPECT_EQ(mouse_locked, 0);
    mouse_to(50, 50);
    EXPECT_EQ(mouse_state.event_count, 0);
    // Presenting after the release sends the picture without a cursor.
    present_screen();
    EXPECT_EQ(video(1, 1), work_screen[641]);
}

} // namespace
} // namespace vellamore::testing
