// Scroll bars: the scroll codes applied to a list, the thumb, and the mouse on the bar.
#include <gtest/gtest.h>

#include <vector>

#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/input.h"
#include "generic/mouse.h"
#include "generic/scrolbar.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

// Checks a scroll bar from both ends: scroll codes applied to a list's first row and highlight,
// and mouse presses turned into those codes. A mouse call leaves its code in selected_field and,
// for a drag, the thumb's place in a percentage; list_scroll_keys then turns these into a new
// first row and redraws the bar. mouse_at makes the opening press, and the poll hook feeds the
// queued moves while the drag waits inside the mouse call. A drag test therefore presses first and
// fills moves afterwards, or the press's own pump could use up a move.
struct Move {
    int x, y;
    std::uint16_t buttons;
};
std::vector<Move> moves;
std::size_t next_move = 0;
int spare_polls = 0;

// One scripted mouse move per poll; a button still held long after the script lets go, so a
// drag that waits for the release cannot hang the test.
void play_moves() {
    if (next_move < moves.size()) {
        const Move m = moves[next_move++];
        set_mouse_position(m.x, m.y);
        host::push_mouse(host::mouse_x(), host::mouse_y(), m.buttons);
    } else if (++spare_polls == 500) {
        // Sent once, on the 500th poll after the queue is empty. A test that finds spare_polls
        // below 500 knows the script's own release ended the drag.
        host::push_mouse(host::mouse_x(), host::mouse_y(), 0);
    }
}

class ScrollBarTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        moves.clear();
        next_move = 0;
        spare_polls = 0;
        // Added after the queue is cleared, so no poll can play moves left by the last test.
        host::add_poll_hook(play_moves);
        selected_field = NO_FIELD;
    }
    void TearDown() override {
        // Removed before the base tear-down, so polls made there play nothing.
        host::remove_poll_hook(play_moves);
        ToolkitTest::TearDown();
    }
    static void mouse_at(int x, int y, std::uint16_t buttons) {
        set_mouse_position(x, y);
        host::push_mouse(host::mouse_x(), host::mouse_y(), buttons);
        // Takes the event in at once, so the press is already current when the bar is asked about
        // it.
        host::pump_events();
    }
    // The sizes are read from the sprites so that the expected positions follow the art. Set 0
    // must hold frames 2 and 4, as their sizes are read straight off the result.
    static int thumb_height() { return sprite_frame(0, 4)->height(); }
    static int arrow_width() { return sprite_frame(0, 2)->width(); }
    static int arrow_height() { return sprite_frame(0, 2)->height(); }

    // TOP and BOTTOM bound the track alone: the up arrow lies above TOP and the down arrow below
    // BOTTOM.
    static constexpr int TOP = 100, BOTTOM = 300, X = 400;
};

TEST_F(ScrollBarTest, CodesMoveTheFirstRowAndTheHighlight) {
    // 20 items in 8 rows, rows are fields 10..17.
    struct Case {
        std::uint32_t first;
        std::uint16_t code;
        std::uint32_t percent;
        // A field number, not an item: with first row 5, field 12 shows item 7. After a line down
        // the first row is 6 and item 7 is on field 11, so the highlight follows it until it
        // leaves fields 10 to 17. A page or thumb move that changes the first row clears the
        // highlight, and a move that changes nothing keeps it.
        std::uint16_t highlighted;
        std::uint32_t want_first;
        std::uint16_t want_highlighted;
        bool moved;
    };
    // The largest first row is 20 - 8 = 12. A page down from 10 would reach 18 and is held at 12,
    // a page up from 3 is held at 0, and the thumb at 50 percent gives half of 12, which is 6. An
    // unknown code changes nothing.
    const Case cases[] = {
        {10, SCROLL_PAGE_DOWN, 0, 12, 12, NO_FIELD, true}, // stops with the last item on the last row
        {12, SCROLL_PAGE_DOWN, 0, 12, 12, 12, false},
        {0, SCROLL_PAGE_DOWN, 0, 12, 8, NO_FIELD, true},
        {3, SCROLL_PAGE_UP, 0, 12, 0, NO_FIELD, true},
        {0, SCROLL_PAGE_UP, 0, 12, 0, 12, false},
        {5, SCROLL_LINE_DOWN, 0, 12, 6, 11, true},
        {5, SCROLL_LINE_DOWN, 0, 10, 6, NO_FIELD, true}, // the first row scrolls off
        {5, SCROLL_LINE_DOWN, 0, NO_FIELD, 6, NO_FIELD, true},
        {12, SCROLL_LINE_DOWN, 0, 12, 12, 12, false},
        {5, SCROLL_LINE_UP, 0, 12, 4, 13, true},
        {5, SCROLL_LINE_UP, 0, 17, 4, NO_FIELD, true}, // the last row scrolls off
        {0, SCROLL_LINE_UP, 0, 12, 0, 12, false},
        {0, SCROLL_THUMB, 100, 12, 12, NO_FIELD, true},
        {0, SCROLL_THUMB, 50, 12, 6, NO_FIELD, true},
        {7, SCROLL_THUMB, 0, 12, 0, NO_FIELD, true},
        {7, 0x1234, 0, 12, 7, 12, false},
    };
    for (const Case& c : cases) {
        // Copies, because the call changes both through references and the messages below still
        // need the starting values.
        std::uint32_t first = c.first;
        std::uint16_t highlighted = c.highlighted;
        EXPECT_EQ(apply_scroll_code(first, c.percent, c.code, 20, 10, 8, highlighted), c.moved)
            << std::hex << c.code << std::dec << " from " << c.first;
        EXPECT_EQ(first, c.want_first) << std::hex << c.code << std::dec << " from " << c.first;
        EXPECT_EQ(highlighted, c.want_highlighted) << std::hex << c.code << std::dec << " from " << c.first;
    }
    // The column codes mirror the row codes.
    std::uint32_t first = 10;
    std::uint16_t highlighted = NO_FIELD;
    // With the last argument true the column codes apply, under the same limit: 10 + 8 is 18, held
    // at 12.
    EXPECT_TRUE(apply_scroll_code(first, 0, SCROLL_PAGE_RIGHT, 20, 0, 8, highlighted, true));
    EXPECT_EQ(first, 12u);
    EXPECT_FALSE(apply_scroll_code(first, 0, SCROLL_PAGE_DOWN, 20, 0, 8, highlighted, true));
}

TEST_F(ScrollBarTest, ListNoLongerThanItsRowsDoesNotScroll) {
    for (std::uint16_t code : {SCROLL_LINE_UP, SCROLL_LINE_DOWN, SCROLL_PAGE_UP, SCROLL_PAGE_DOWN, SCROLL_THUMB}) {
        // Eight items just fill the rows. With 0 or 5 the unsigned count minus rows would wrap to
        // a huge number, so the limit must not come from a plain subtraction.
        for (std::uint32_t count : {0u, 5u, 8u}) {
            std::uint32_t first = 0;
            std::uint16_t highlighted = 12;
            // The percentage is 100 for every code, so the thumb code asks for the end of the list
            // and must still stay at 0.
            EXPECT_FALSE(apply_scroll_code(first, 100, code, count, 10, 8, highlighted));
            EXPECT_EQ(first, 0u);
            EXPECT_EQ(highlighted, 12);
        }
    }
    EXPECT_EQ(thumb_position(TOP, BOTTOM, 24, 0, 5, 8), TOP);
    // First row 12 is the last possible one, so the thumb's top is its height, 24, above BOTTOM:
    // 300 - 24 = 276.
    EXPECT_EQ(thumb_position(TOP, BOTTOM, 24, 12, 20, 8), BOTTOM - 24);
}

TEST_F(ScrollBarTest, KeysRedrawTheBarWithTheNewRow) {
    std::uint32_t first = 10;
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(first, 0, SCROLL_PAGE_DOWN, 20, 10, 8, TOP, BOTTOM, X, highlighted, 0);
    EXPECT_EQ(first, 12u);
    // The thumb now sits at the bottom of the track: its pixels replace the track's there.
    const std::uint8_t at_bottom = work_pixel(X + 12, BOTTOM - thumb_height() / 2);
    // Draws the bar again for first row 0. The thumb goes back to the top, so the same pixel must
    // now show the track.
    list_scroller_setup(TOP, BOTTOM, X, 8, 20, 0);
    EXPECT_NE(work_pixel(X + 12, BOTTOM - thumb_height() / 2), at_bottom);
}

TEST_F(ScrollBarTest, MouseOnTheArrowsAndThePages) {
    // First row 6 is half of the largest, 12, which leaves a page area on each side of the thumb
    // to click in.
    list_scroller_setup(TOP, BOTTOM, X, 8, 20, 6);
    const int thumb_y = thumb_position(TOP, BOTTOM, thumb_height(), 6, 20, 8);
    std::uint32_t percent = 0;
    struct Case {
        int x, y;
        int result;
        std::uint16_t code;
    };
    const Case cases[] = {
        {X + arrow_width() / 2, TOP - arrow_height() / 2, KEY_ENTER, SCROLL_LINE_UP},
        {X + arrow_width() / 2, BOTTOM + arrow_height() / 2, KEY_ENTER, SCROLL_LINE_DOWN},
        {X + 12, TOP + 1, KEY_ENTER, SCROLL_PAGE_UP},
        {X + 12, BOTTOM - 1, KEY_ENTER, SCROLL_PAGE_DOWN},
        {X + 1, TOP - 1, 0, NO_FIELD},               // the corner beside the up triangle
        {X + arrow_width() - 2, BOTTOM + 2, 0, NO_FIELD}, // and beside the down one
        {X, TOP + 1, 0, NO_FIELD},                   // left of the bar
        {X + 12, thumb_y + thumb_height(), 0, NO_FIELD}, // the row just under the thumb
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a miss leaves NO_FIELD and not the code of the hit before it.
        selected_field = NO_FIELD;
        mouse_at(c.x, c.y, host::MOUSE_LEFT);
        EXPECT_EQ(list_scroll_mouse(6, percent, X, TOP, BOTTOM, 20, 8), c.result) << c.x << "," << c.y;
        EXPECT_EQ(selected_field, c.code) << c.x << "," << c.y;
    }
    EXPECT_EQ(list_scroll_mouse(6, percent, 0, 0, 0, 20, 8), 0); // no bar
}

TEST_F(ScrollBarTest, ThumbDraggedToTheBottomShowsTheLastPage) {
    list_first_row = 0;
    list_thumb_percent = 0;
    list_scroller_setup(TOP, BOTTOM, X, 8, 20, 0);
    // With first row 0 the thumb starts at TOP, so this press lands on it, 5 pixels below its
    // upper edge.
    mouse_at(X + 10, TOP + 5, host::MOUSE_LEFT);
    // During the drag the pointer stands for the thumb's top left corner. At BOTTOM minus the
    // thumb's height the thumb touches the end of the track, which reads as 100 percent; the
    // second move lets go there.
    moves = {{X + 4, BOTTOM - thumb_height(), host::MOUSE_LEFT}, {X + 4, BOTTOM - thumb_height(), 0}};
    EXPECT_EQ(list_scroll_mouse(0, list_thumb_percent, X, TOP, BOTTOM, 20, 8), KEY_ENTER);
    EXPECT_EQ(selected_field, SCROLL_THUMB);
    EXPECT_EQ(list_thumb_percent, 100u);
    EXPECT_LT(spare_polls, 500);
    std::uint16_t highlighted = 12;
    list_scroll_keys(list_first_row, list_thumb_percent, selected_field, 20, 10, 8, TOP, BOTTOM, X,
                     highlighted, 0);
    // 100 percent of the largest first row, 20 - 8, is 12.
    EXPECT_EQ(list_first_row, 12u);
    EXPECT_EQ(highlighted, NO_FIELD);
    // The same drag over a list that fits leaves the first row alone.
    std::uint32_t first = 0;
    // Five items in eight rows leave nothing to scroll, even at 100 percent.
    list_scroll_keys(first, 100, SCROLL_THUMB, 5, 10, 8, TOP, BOTTOM, X, highlighted, 0);
    EXPECT_EQ(first, 0u);
}

TEST_F(ScrollBarTest, AHeldClickOnAPageAreaMovesOnePagePerStep) {
    // The screens ask the bar again on every poll while the button is held: each ask waits
    // 100 ms before it gives its code, so the list pages at a human pace.
    std::uint32_t first = 0;
    std::uint16_t highlighted = NO_FIELD;
    list_scroller_setup(TOP, BOTTOM, X, 8, 40, first);
    mouse_at(X + 12, BOTTOM - 1, host::MOUSE_LEFT);
    // Forty items in eight rows allow first rows up to 32, so the three steps, to 8, 16 and 24,
    // are full pages that never meet the limit.
    for (std::uint32_t step = 1; step <= 3; ++step) {
        const std::uint32_t before = host::now_ms();
        // An assertion that stops the test, since the later steps depend on the first row this one
        // leads to.
        ASSERT_EQ(list_scroll_mouse(first, list_thumb_percent, X, TOP, BOTTOM, 40, 8), KEY_ENTER);
        EXPECT_EQ(selected_field, SCROLL_PAGE_DOWN);
        // An exact match, not a lower bound: it holds only if the clock moves by the waited time
        // and nothing else.
        EXPECT_EQ(host::now_ms() - before, SCROLL_STEP_MS) << "step " << step;
        list_scroll_keys(first, list_thumb_percent, selected_field, 40, 10, 8, TOP, BOTTOM, X,
                         highlighted, 0);
        EXPECT_EQ(first, 8 * step);
    }
    // The horizontal bar's page areas wait the same.
    const int start = 100, end = 500, y = 400;
    column_scroller_setup(start, end, y, 4, 20, 0);
    const SpriteFrame* thumb = sprite_frame(1, 4);
    ASSERT_NE(thumb, nullptr);
    // At first column 0 the thumb is at the left end, so a press two pixels before the right end
    // falls in the page area after it.
    mouse_at(end - 2, y + thumb->height() / 2, host::MOUSE_LEFT);
    const std::uint32_t before = host::now_ms();
    EXPECT_EQ(column_scroll_mouse(0, list_thumb_percent, y, start, end, 20, 4), KEY_ENTER);
    EXPECT_EQ(selected_field, SCROLL_PAGE_RIGHT);
    EXPECT_EQ(host::now_ms() - before, SCROLL_STEP_MS);
}

TEST_F(ScrollBarTest, TheSliderIsTheTrackAndTheThumbWithoutArrows) {
    // Counts the nonzero pixels in the two bands where the arrows would be. The lower band begins
    // at BOTTOM + 1, so row BOTTOM itself is not counted.
    auto arrow_rows_drawn = [] {
        int drawn = 0;
        for (int y = TOP - arrow_height(); y < TOP; ++y)
            for (int x = X; x < X + arrow_width(); ++x) drawn += work_pixel(x, y) != 0;
        for (int y = BOTTOM + 1; y < BOTTOM + arrow_height(); ++y)
            for (int x = X; x < X + arrow_width(); ++x) drawn += work_pixel(x, y) != 0;
        return drawn;
    };
    // The thumb's y comes first here, and BOTTOM before TOP, unlike in the set-up call further
    // down.
    draw_list_scroller(TOP + 20, X, BOTTOM, TOP);
    EXPECT_EQ(arrow_rows_drawn(), 0);
    // Both samples are in the same column, one halfway down the thumb and one on the bare track 20
    // rows above its end.
    EXPECT_NE(work_pixel(X + 12, TOP + 20 + thumb_height() / 2), work_pixel(X + 12, BOTTOM - 20))
        << "the thumb stands out from the track";
    list_scroller_setup(TOP, BOTTOM, X, 8, 20, 0);
    EXPECT_GT(arrow_rows_drawn(), 0) << "the list's bar has its arrows";
}

// The cursor seen while a thumb is dragged: its size and pixels.
std::vector<std::uint8_t> dragged_pointer;
int dragged_pointer_width = 0;
// A poll hook that acts only while a button is down and a cursor is set. It copies the pixels,
// since the drag image is gone once the drag ends, and each poll overwrites the copy before it.
void note_dragged_pointer() {
    if (mouse_state.buttons == 0 || mouse_state.cursor_image == nullptr) return;
    dragged_pointer_width = mouse_state.cursor_width;
    dragged_pointer.assign(mouse_state.cursor_image,
                           mouse_state.cursor_image +
                               static_cast<std::size_t>(mouse_state.cursor_width) * mouse_state.cursor_height);
}

TEST_F(ScrollBarTest, AHorizontalThumbIsDraggedAsACopyOfItself) {
    const int start = 100, end = 500, y = 300;
    const SpriteFrame* thumb = sprite_frame(1, 4);
    ASSERT_NE(thumb, nullptr);
    column_scroller_setup(start, end, y, 4, 20, 0);
    std::vector<std::uint8_t> on_screen;
    // Read before the press, while the thumb is still in its place 4 rows below y, and row by row
    // so that it can be compared directly with the cursor's pixels.
    for (int row = 0; row < thumb->height(); ++row)
        for (int column = 0; column < thumb->width(); ++column)
            on_screen.push_back(work_pixel(start + column, y + 4 + row));
    mouse_at(start + 5, y + 5, host::MOUSE_LEFT);
    dragged_pointer.clear();
    // Added after the press, so the ordinary cursor shown during mouse_at's pump is not noted.
    host::add_poll_hook(note_dragged_pointer);
    moves = {{end - thumb->width(), y + 4, host::MOUSE_LEFT}, {end - thumb->width(), y + 4, 0}};
    EXPECT_EQ(column_scroll_mouse(0, list_thumb_percent, y, start, end, 20, 4), KEY_ENTER);
    // The fixture's TearDown removes only play_moves, so this hook has to be taken off here.
    host::remove_poll_hook(note_dragged_pointer);
    EXPECT_EQ(selected_field, SCROLL_COLUMN_THUMB);
    EXPECT_EQ(list_thumb_percent, 100u);
    EXPECT_EQ(dragged_pointer_width, thumb->width());
    EXPECT_EQ(dragged_pointer, on_screen) << "the pointer is the thumb's own rectangle";
    // Afterwards the arrow is back, the copy freed, the pointer at its place on the thumb.
    EXPECT_EQ(mouse_state.cursor_width, sprite_frame(0, FRAME_ARROW_CURSOR)->width());
    EXPECT_EQ(cursor_is_drag_image, 0);
    // The press was 5 pixels right of the thumb's corner and 1 below it. With the corner now at
    // (end - width, y + 4), the same offset gives (end - width + 5, y + 5).
    EXPECT_EQ(mouse_state.mouse_x, end - thumb->width() + 5);
    EXPECT_EQ(mouse_state.mouse_y, y + 5);
}

TEST_F(ScrollBarTest, ResetDrawsNothing) {
    reset_scrollers();
    // Zero is what an undrawn pixel holds; two points near the top left corner are sampled, not
    // the whole screen.
    EXPECT_EQ(work_pixel(0, 0), 0);
    EXPECT_EQ(work_pixel(5, 5), 0);
}

} // namespace
} // namespace vellamore::testing
