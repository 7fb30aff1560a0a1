// The message box: drawn over the work screen in the overlay, removed by the next presentation,
// and in waiting mode held until a key or a click, which the box takes for itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/display.h"
#include "generic/input.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

// Each test calls show_message and then reads the result straight from pixel buffers: video memory
// for what is visible, the overlay for the box and its text, and the work screen to prove it stays
// untouched. The helpers supply a probe pixel inside the box and copies of overlay rows, which are
// compared before and after a call. In waiting mode the call returns only after input, so a test
// queues the key or click first, and a poll hook supplies the later release.
class MessageBoxTest : public ToolkitTest {
  protected:
    // A pixel of the box frame that is drawn (not its transparent colour), in screen terms.
    static bool opaque_box_pixel(int& x, int& y) {
        const SpriteFrame* box = sprite_frame(SPRITE_SET_MISC2, FRAME_MESSAGE_BOX);
        if (box == nullptr) return false;
        for (int row = 0; row < box->height(); ++row) {
            for (int column = 0; column < box->width(); ++column) {
                const std::uint8_t value =
                    box->pixels[static_cast<std::size_t>(row) * box->width() + column];
                // Zero is skipped as well as the transparent colour, because the tests read a
                // shown value of 0 as "no box here"; a box pixel of colour 0 could not be told
                // apart from that.
                if (value != box->transparent() && value != 0) {
                    x = MESSAGE_BOX_X + column;
                    y = MESSAGE_BOX_Y + row;
                    return true;
                }
            }
        }
        // Without a usable pixel x and y keep the caller's values, so callers assert the result
        // before probing.
        return false;
    }
    static std::uint8_t shown(int x, int y) {
        return host::video_memory()[static_cast<std::size_t>(y) * SCREEN_WIDTH + x];
    }
    // Returns a copy of full-width rows, so a later show_message cannot alter a snapshot already
    // taken. The caller keeps top + count within the screen.
    static std::vector<std::uint8_t> overlay_rows(int top, int count) {
        const auto* start = overlay_screen + static_cast<std::size_t>(top) * SCREEN_WIDTH;
        return {start, start + static_cast<std::size_t>(count) * SCREEN_WIDTH};
    }
};

TEST_F(MessageBoxTest, ModeZeroShowsTheBoxUntilTheNextPresentation) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(opaque_box_pixel(x, y));
    show_message("Please Wait", "Saving Teams", "", 0);
    EXPECT_EQ(last_message.lines[1], "Saving Teams");
    EXPECT_EQ(last_message.mode, 0);
    EXPECT_NE(shown(x, y), 0) << "the box is on the screen while the work goes on";
    EXPECT_EQ(work_pixel(x, y), 0) << "the work screen is not drawn on";
    present_screen();
    EXPECT_EQ(shown(x, y), 0) << "presenting the work screen removes the box";
}

TEST_F(MessageBoxTest, ModeOneTakesTheKeyThatEndsItAndRemovesTheBox) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(opaque_box_pixel(x, y));
    present_screen();
    const std::vector<std::uint8_t> before(host::video_memory(), host::video_memory() + SCREEN_BYTES);
    // Queued before the call, since nothing else in this test would end the wait.
    host::push_key('Y');
    show_message("TO SEE A PLAYER'S STATS, RIGHT", "CLICK ON THE PLAYER.", "", 1);
    EXPECT_EQ(last_message.count, 1);
    EXPECT_FALSE(host::key_waiting()) << "the key is the box's, not the next poll's";
    const std::vector<std::uint8_t> after(host::video_memory(), host::video_memory() + SCREEN_BYTES);
    EXPECT_EQ(after, before) << "no pixel of the box is left on the screen";
}

// The button goes up two pumps after it went down.
int pumps_until_release = 0;
void release_soon() {
    // The counter stops at 0, so the release is pushed once. Set to 3, it goes 2, 1, 0 over three
    // calls and the third pushes the release.
    if (pumps_until_release > 0 && --pumps_until_release == 0) {
        host::push_mouse(host::mouse_x(), host::mouse_y(), 0);
    }
}

TEST_F(MessageBoxTest, ModeOneTakesTheWholeClickThatEndsIt) {
    host::add_poll_hook(release_soon);
    host::push_mouse(300, 300, host::MOUSE_LEFT);
    pumps_until_release = 3;
    show_message("YOUR PRINTER IS NOT RESPONDING.", "PLEASE, CHECK THE PRINTER",
                 "CONNECTED TO THE LPT1 PORT.", 1);
    host::remove_poll_hook(release_soon);
    EXPECT_EQ(last_message.lines[2], "CONNECTED TO THE LPT1 PORT.");
    EXPECT_EQ(mouse_state.buttons, 0) << "the box waits for the release";
    EXPECT_EQ(poll_input(), EVENT_NONE) << "the release is not a click for the screen behind";
}

TEST_F(MessageBoxTest, AnEmptyLineLeavesItsRowBlank) {
    const int rows = font_height(FONT_MAIN);
    ASSERT_GT(rows, 0);
    // A box without text is the baseline: it holds the frame's own pixels, so any later difference
    // in these rows comes from text.
    show_message("", "", "", 0);
    const auto blank_first = overlay_rows(MESSAGE_LINE_Y[0], rows);
    const auto blank_second = overlay_rows(MESSAGE_LINE_Y[1], rows);
    const auto blank_third = overlay_rows(MESSAGE_LINE_Y[2], rows);
    show_message("FIRST", "", "THIRD", 0);
    EXPECT_NE(overlay_rows(MESSAGE_LINE_Y[0], rows), blank_first);
    EXPECT_EQ(overlay_rows(MESSAGE_LINE_Y[1], rows), blank_second);
    EXPECT_NE(overlay_rows(MESSAGE_LINE_Y[2], rows), blank_third);
}

TEST_F(MessageBoxTest, LinesAreCentredOnTheMiddleOfTheScreen) {
    // The columns the text changes are balanced about x 320.
    const auto rows = font_height(FONT_MAIN);
    // The bounds start crossed, so if no pixel changes they stay that way and the ASSERT_GE below
    // fails.
    int leftmost = SCREEN_WIDTH;
    int rightmost = -1;
    show_message("", "", "", 0);
    const auto blank = overlay_rows(MESSAGE_LINE_Y[1], rows);
    show_message("", "MIDDLE", "", 0);
    const auto drawn = overlay_rows(MESSAGE_LINE_Y[1], rows);
    for (std::size_t n = 0; n < drawn.size(); ++n) {
        if (drawn[n] == blank[n]) continue;
        const int column = static_cast<int>(n % SCREEN_WIDTH);
        leftmost = std::min(leftmost, column);
        rightmost = std::max(rightmost, column);
    }
    ASSERT_GE(rightmost, leftmost);
    // Changed columns 290 to 351, for example, give 641 / 2 = 320 after integer division. The
    // tolerance of 3 leaves room for rounding and for uneven blank columns at the edges of the
    // letters.
    EXPECT_LE(std::abs((leftmost + rightmost) / 2 - MESSAGE_CENTRE_X), 3);
}

} // namespace
} // namespace vellamore::testing
