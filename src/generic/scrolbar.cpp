// Scroll bars: drawing, the mouse on the bar, and applying the scroll codes.
#include "generic/scrolbar.h"

#include <algorithm>

#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/drag.h"
#include "generic/fields.h"
#include "generic/input.h"
#include "generic/mouse.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "generic/vga.h"
#include "platform/input.h"

namespace vellamore {

// A scroll action goes through in two halves. The mouse functions test the pointer against
// geometry passed by the caller and leave a scroll code in selected_field, plus a percent after a
// thumb drag, without moving the list. The key functions then take that code, let
// apply_scroll_code change the first row, redraw the rows when asked, draw the bar and present.
// The thumb's place is worked out afresh from first, count and visible each time, so a screen must
// pass the same values for drawing and for hit-testing.
std::uint32_t list_first_row = 0;
std::uint32_t list_thumb_percent = 0;

namespace {

// Sprite frames of the bars (set 0 unless said otherwise).
constexpr int FRAME_UP_ARROW = 2;
constexpr int FRAME_DOWN_ARROW = 3;
constexpr int FRAME_THUMB = 4; // set 0 vertical, set 1 horizontal
constexpr int FRAME_LEFT_ARROW = 5;  // set 1
constexpr int FRAME_RIGHT_ARROW = 6; // set 1
constexpr int FRAME_LEFT_PRESSED = 7;  // set 1
constexpr int FRAME_RIGHT_PRESSED = 8; // set 1
constexpr int FRAME_UP_PRESSED = 8;
constexpr int FRAME_DOWN_PRESSED = 9;
constexpr int FRAME_DRAG_POINTER = 10;
constexpr int FRAME_CAP_TOP = 30;
constexpr int FRAME_CAP_BOTTOM = 31;
constexpr int FRAME_CAP_LEFT = 32;
constexpr int FRAME_CAP_RIGHT = 33;

constexpr int TRACK_THICKNESS_V = 27;
constexpr int TRACK_THICKNESS_H = 26;

struct Size {
    int width = 0;
    int height = 0;
};

// A missing sprite counts as 0 by 0, so the layout sums still work and an arrow without a picture
// cannot be hit.
Size frame_size(int set, int frame) {
    const SpriteFrame* sprite = sprite_frame(set, frame);
    return sprite != nullptr ? Size{sprite->width(), sprite->height()} : Size{};
}

// Draws a frame with its top-left corner at (x, y); rows_left_out drops its last rows.
void draw_frame(int set, int frame, int x, int y, int rows_left_out = 0) {
    const SpriteFrame* sprite = sprite_frame(set, frame);
    if (sprite == nullptr || work_screen == nullptr) return;
    const int height = std::max(0, sprite->height() - rows_left_out);
    // There is no clipping: a frame that would cross a screen edge is left out whole, which keeps
    // the blit inside work_screen.
    if (x < 0 || y < 0 || x + sprite->width() > SCREEN_WIDTH || y + height > SCREEN_HEIGHT) return;
    blit_sprite(work_screen, sprite->pixels.data(), SCREEN_WIDTH, height, sprite->width(), x, y,
                sprite->transparent());
}

void put_pixel(int x, int y, std::uint8_t colour) {
    if (work_screen == nullptr || x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT) return;
    work_screen[static_cast<std::size_t>(y) * SCREEN_WIDTH + x] = colour;
}

// The colour depends on the column alone. Columns without a band of their own, 4 to 9 and 15 to
// 21, fall through to 19.
std::uint8_t vertical_track_colour(int column) {
    if (column == 0 || column == 25 || column == 26) return 111;
    if (column >= 1 && column <= 3) return 17;
    if (column == 10) return 119;
    if (column >= 11 && column <= 13) return 22;
    if (column == 14 || column == 22) return 26;
    if (column == 23 || column == 24) return 28;
    return 19;
}

// These are the vertical bands moved by one: row 0 here matches column 1 there. Change both
// functions together to keep the two bars alike.
std::uint8_t horizontal_track_colour(int row) {
    if (row <= 2) return 17;
    if (row == 9) return 119;
    if (row >= 10 && row <= 12) return 22;
    if (row == 13 || row == 21) return 26;
    if (row == 22 || row == 23) return 28;
    if (row >= 24) return 111;
    return 19;
}

// The body's span; when its end lies before its start it is 4 pixels around that end.
void body_span(int& from, int& to) {
    if (to < from) {
        // The start is taken from the old end before that end moves: 50 and 40 become 38 and 42.
        from = to - 2;
        to = to + 2;
    }
}

void draw_vertical_track(int x, int top, int bottom) {
    const Size top_cap = frame_size(0, FRAME_CAP_TOP);
    const Size bottom_cap = frame_size(0, FRAME_CAP_BOTTOM);
    // The body starts on the top cap's last row and stops just above the bottom cap. With caps 10
    // high, top 100 and bottom 200 it fills rows 109 to 190, and the bottom cap takes 191 to 200.
    int from = top + top_cap.height - 1;
    int to = bottom - bottom_cap.height + 1;
    body_span(from, to);
    for (int y = from; y < to; ++y)
        for (int column = 0; column < TRACK_THICKNESS_V; ++column) put_pixel(x + column, y, vertical_track_colour(column));
    // put_pixel writes straight into work_screen and reports nothing, so the whole track is marked
    // here. The order is row, column, height, width.
    add_dirty_rect(top, x, bottom - top + 1, TRACK_THICKNESS_V);
    // The caps come after the body, to cover the row they share and the small body of a very short
    // bar.
    draw_frame(0, FRAME_CAP_TOP, x, top);
    draw_frame(0, FRAME_CAP_BOTTOM, x, bottom - bottom_cap.height + 1);
}

void draw_horizontal_track(int start, int end, int y) {
    const Size left_cap = frame_size(0, FRAME_CAP_LEFT);
    const Size right_cap = frame_size(0, FRAME_CAP_RIGHT);
    int from = start + left_cap.width - 1;
    int to = end - right_cap.width + 1;
    body_span(from, to);
    for (int row = 0; row < TRACK_THICKNESS_H; ++row)
        for (int x = from; x < to; ++x) put_pixel(x, y + row, horizontal_track_colour(row));
    add_dirty_rect(y, start, TRACK_THICKNESS_H, end - start + 1);
    draw_frame(0, FRAME_CAP_LEFT, start, y);
    draw_frame(0, FRAME_CAP_RIGHT, end - right_cap.width, y);
}

void draw_vertical_bar(int top, int bottom, int x, int thumb_y) {
    const Size up = frame_size(0, FRAME_UP_ARROW);
    draw_vertical_track(x, top, bottom);
    // The arrows lie outside the track: this one ends just above top, the other starts at bottom.
    // The hit test in list_scroll_mouse relies on these places.
    draw_frame(0, FRAME_UP_ARROW, x, top - up.height);
    draw_frame(0, FRAME_DOWN_ARROW, x, bottom);
    draw_frame(0, FRAME_THUMB, x + 4, thumb_y, 1);
}

void draw_horizontal_bar(int start, int end, int y, int thumb_x) {
    const Size left = frame_size(1, FRAME_LEFT_ARROW);
    draw_horizontal_track(start, end, y);
    draw_frame(1, FRAME_LEFT_ARROW, start - left.width, y);
    draw_frame(1, FRAME_RIGHT_ARROW, end, y);
    // The thumb goes last, over the track. column_scroll_mouse copies it from exactly this spot,
    // so the offset of 4 must match there.
    draw_frame(1, FRAME_THUMB, thumb_x, y + 4);
}

// The pause between two steps of a held click on the bar, ended early by a waiting key, so
// that a held arrow or page area steps at a human pace.
void step_pause() {
    start_ms_timer();
    while (!host::key_waiting() && ms_elapsed(SCROLL_STEP_MS) == 0) idle_wait_step();
}

// A pressed arrow is shown for the pause.
void pressed_pause() {
    // step_pause presents nothing itself, so the pressed frame has to reach the screen before the
    // wait.
    present_screen();
    step_pause();
}

// Waits, servicing the music through the event pump, until no button is held.
void wait_for_release() {
    while (mouse_state.buttons != 0) {
        host::pump_events();
        idle_wait_step();
    }
}

std::uint32_t drag_percent(int offset, int span) {
    // A thumb as long as its track leaves no room to move; this also avoids dividing by zero.
    // Otherwise an offset of 40 in a span of 80 gives 50.
    if (span <= 0) return 0;
    return static_cast<std::uint32_t>(std::clamp(offset * 100 / span, 0, 100));
}

int scroll_result(std::uint16_t code) {
    selected_field = code;
    return KEY_ENTER;
}

// A page area waits as the arrows do: the screens ask again on every poll while the button is
// held, so without the pause one click would page to the end of the list.
int page_result(std::uint16_t code) {
    step_pause();
    return scroll_result(code);
}

// Fields must be numbered without gaps from first_field, one for each visible row.
void redraw_rows(int first_field, std::uint32_t visible, std::uint16_t highlighted) {
    for (std::uint32_t row = 0; row < visible; ++row) {
        const int field = first_field + static_cast<int>(row);
        if (field == highlighted) draw_field_highlighted(field);
        else draw_field(field);
    }
}

} // namespace

int thumb_position(int start, int end, int thumb_size, std::uint32_t first, std::uint32_t count,
                   std::uint32_t visible) {
    // Besides covering a list that fits, this keeps count - visible above zero for the division
    // below.
    if (count <= visible) return start;
    const std::uint32_t span = static_cast<std::uint32_t>(std::max(0, end - start - thumb_size));
    // With start 10, end 110, a thumb of 20, 30 rows and 10 visible, first 5 gives 10 + 5 * 80 /
    // 20 = 30. first is not clamped: above count - visible it would push the thumb past its end.
    return start + static_cast<int>(first * span / (count - visible));
}

bool apply_scroll_code(std::uint32_t& first, std::uint32_t percent, std::uint16_t code,
                       std::uint32_t count, int first_field, std::uint32_t visible,
                       std::uint16_t& highlighted, bool columns) {
    // For example SCROLL_LINE_UP, 0xffff, less 5 is SCROLL_COLUMN_LEFT, 0xfffa, so one set of
    // tests serves both directions.
    const std::uint16_t shift = columns ? 5 : 0; // the column codes lie five below the row codes
    const std::uint32_t n = count;
    const std::uint32_t v = visible;
    const int last_field = first_field + static_cast<int>(v) - 1;
    if (code == static_cast<std::uint16_t>(SCROLL_THUMB - shift)) {
        if (v >= n) return false;
        // Adding 50 rounds to the nearest row: with 30 rows and 10 visible, 33 percent gives 710 /
        // 100 = 7 and 100 percent gives 20, the last possible first row.
        first = (percent * (n - v) + 50) / 100;
        highlighted = NO_FIELD;
        return true;
    }
    if (code == static_cast<std::uint16_t>(SCROLL_PAGE_DOWN - shift)) {
        if (first + v >= n) return false;
        // The last page stays full: from row 15 with 10 of 30 visible the result is 20, not 25.
        // The test above ensures that n - v cannot wrap below zero.
        first = std::min(first + v, n - v);
        highlighted = NO_FIELD;
        return true;
    }
    if (code == static_cast<std::uint16_t>(SCROLL_PAGE_UP - shift)) {
        if (first == 0) return false;
        // The values are unsigned, so the comparison comes before the subtraction; a partial page
        // stops at row 0.
        first = first > v ? first - v : 0;
        highlighted = NO_FIELD;
        return true;
    }
    if (code == static_cast<std::uint16_t>(SCROLL_LINE_DOWN - shift)) {
        if (first + v >= n) return false;
        ++first;
        // The highlight follows its entry, which moves up one field. If it was on the top field,
        // the entry has left the view and nothing stays highlighted.
        highlighted = highlighted == NO_FIELD || highlighted <= first_field ? NO_FIELD : highlighted - 1;
        return true;
    }
    if (code == static_cast<std::uint16_t>(SCROLL_LINE_UP - shift)) {
        if (first == 0) return false;
        --first;
        // The reverse case: the entry moves down one field, and one on the last field drops out of
        // view.
        highlighted = highlighted != NO_FIELD && highlighted < last_field ? highlighted + 1 : NO_FIELD;
        return true;
    }
    return false;
}

void list_scroller_setup(int top, int bottom, int x, std::uint32_t visible, std::uint32_t count,
                         std::uint32_t first) {
    // An empty or reversed span draws nothing, which is what reset_scrollers relies on.
    if (top >= bottom) return;
    const Size thumb = frame_size(0, FRAME_THUMB);
    draw_vertical_bar(top, bottom, x, thumb_position(top, bottom, thumb.height, first, count, visible));
}

// Here bottom comes before top, unlike in the other functions. The thumb is drawn where the caller
// says, and presenting is left to the caller.
void draw_list_scroller(int thumb_y, int x, int bottom, int top) {
    if (top >= bottom) return;
    draw_vertical_track(x, top, bottom);
    draw_frame(0, FRAME_THUMB, x + 4, thumb_y, 1);
}

// Returns 0 when the pointer is on no active part. The button itself is not checked, so call this
// only while it is held. percent changes only after a thumb drag.
int list_scroll_mouse(std::uint32_t first, std::uint32_t& percent, int x, int top, int bottom,
                      std::uint32_t count, std::uint32_t visible) {
    if (top >= bottom) return 0;
    const Size arrow = frame_size(0, FRAME_UP_ARROW);
    const Size thumb = frame_size(0, FRAME_THUMB);
    const int mx = mouse_state.mouse_x;
    const int my = mouse_state.mouse_y;
    if (mx <= x || mx >= x + arrow.width) return 0;
    const int above = top - my;
    // The active area is a triangle that narrows away from the track: with x 300 and an arrow 27
    // wide, 5 pixels above top only columns 306 to 321 count.
    if (above > 0 && above < arrow.height && mx > x + above && mx < x + arrow.width - above) {
        draw_frame(0, FRAME_UP_PRESSED, x, top - arrow.height);
        pressed_pause();
        return scroll_result(SCROLL_LINE_UP);
    }
    const int below = my - bottom;
    if (below > 0 && below < arrow.height && mx > x + below && mx < x + arrow.width - below) {
        draw_frame(0, FRAME_DOWN_PRESSED, x, bottom);
        pressed_pause();
        return scroll_result(SCROLL_LINE_DOWN);
    }
    const int thumb_y = thumb_position(top, bottom, thumb.height, first, count, visible);
    if (my >= top && my < thumb_y) return page_result(SCROLL_PAGE_UP);
    if (my > thumb_y + thumb.height && my < bottom) return page_result(SCROLL_PAGE_DOWN);
    if (my >= thumb_y && my < thumb_y + thumb.height) {
        show_cursor(0);
        // The track is drawn without its thumb because the pointer takes the thumb's place during
        // the drag. The bar stays so until list_scroll_keys draws it again.
        draw_vertical_track(x, top, bottom);
        present_screen();
        set_cursor_image(FRAME_DRAG_POINTER, 0);
        set_mouse_position(x + 4, thumb_y);
        // The pointer is held to one column and to the thumb's own range, so its row can be read
        // as the thumb's top edge.
        set_mouse_limits(x + 4, x + 4, top, bottom - thumb.height);
        show_cursor(1);
        wait_for_release();
        show_cursor(0);
        // The percent must be read before the pointer is moved away below. For a track from 100 to
        // 300 and a thumb of 20, a release at 190 gives 90 * 100 / 180 = 50.
        percent = drag_percent(mouse_state.mouse_y - top, bottom - top - thumb.height);
        set_mouse_limits(0, SCREEN_WIDTH - 1, 0, SCREEN_HEIGHT - 1);
        set_mouse_position(mouse_state.mouse_x + 13, mouse_state.mouse_y + 3);
        set_cursor_image(FRAME_ARROW_CURSOR, 1);
        return scroll_result(SCROLL_THUMB);
    }
    return 0;
}

void list_scroll_keys(std::uint32_t& first, std::uint32_t percent, std::uint16_t code,
                      std::uint32_t count, int first_field, std::uint32_t visible, int top,
                      int bottom, int x, std::uint16_t& highlighted, int redraw) {
    // The row codes are the five highest 16-bit values, so one lower bound is enough to turn away
    // field numbers and column codes.
    if (code < SCROLL_THUMB) return;
    if (apply_scroll_code(first, percent, code, count, first_field, visible, highlighted) && redraw != 0) {
        redraw_rows(first_field, visible, highlighted);
    }
    // The bar is drawn even when the list did not move, since a pressed arrow or a thumbless track
    // may still be showing.
    list_scroller_setup(top, bottom, x, visible, count, first);
    present_screen();
}

void column_scroller_setup(int start, int end, int y, std::uint32_t visible, std::uint32_t count,
                           std::uint32_t first) {
    if (start >= end) return;
    const Size thumb = frame_size(1, FRAME_THUMB);
    draw_horizontal_bar(start, end, y, thumb_position(start, end, thumb.width, first, count, visible));
}

int column_scroll_mouse(std::uint32_t first, std::uint32_t& percent, int y, int start, int end,
                        std::uint32_t count, std::uint32_t visible) {
    if (start >= end) return 0;
    const Size arrow = frame_size(1, FRAME_LEFT_ARROW);
    const Size thumb = frame_size(1, FRAME_THUMB);
    const int mx = mouse_state.mouse_x;
    const int my = mouse_state.mouse_y;
    const bool arrow_row = my > y - 4 && my < y + arrow.height - 4;
    // Unlike the vertical arrows, these are hit anywhere in a plain rectangle.
    if (arrow_row && mx > start - arrow.width && mx < start) {
        draw_frame(1, FRAME_LEFT_PRESSED, start - arrow.width, y);
        pressed_pause();
        return scroll_result(SCROLL_COLUMN_LEFT);
    }
    if (arrow_row && mx > end && mx < end + arrow.width) {
        draw_frame(1, FRAME_RIGHT_PRESSED, end, y);
        pressed_pause();
        return scroll_result(SCROLL_COLUMN_RIGHT);
    }
    const int thumb_x = thumb_position(start, end, thumb.width, first, count, visible);
    const bool thumb_row = my > y && my < y + thumb.height;
    if (!thumb_row) return 0;
    if (mx > thumb_x && mx < thumb_x + thumb.width) {
        // Where the thumb was gripped is remembered, so that the pointer can return to the same
        // spot on it after the drag.
        const int offset_x = mx - thumb_x;
        const int offset_y = my - y;
        // The pointer is a copy of the thumb as it stands on the screen, taken before the
        // track is drawn over it, and put where the thumb was.
        show_cursor(0);
        if (!make_picture_cursor(work_screen, thumb_x, y + 4, thumb.width, thumb.height)) {
            set_cursor_image(FRAME_DRAG_POINTER, 0);
        }
        set_mouse_limits(start, end - thumb.width, y + 4, y + 4);
        set_mouse_position(thumb_x, y + 4);
        draw_horizontal_track(start, end, y);
        present_screen();
        show_cursor(1);
        wait_for_release();
        show_cursor(0);
        percent = drag_percent(mouse_state.mouse_x - start, end - start - thumb.width);
        // The limits are lifted before the pointer is placed, because the grip offset can lie
        // beyond the range allowed during the drag.
        set_mouse_limits(0, SCREEN_WIDTH - 1, 0, SCREEN_HEIGHT - 1);
        set_mouse_position(mouse_state.mouse_x + offset_x, y + offset_y);
        set_cursor_image(FRAME_ARROW_CURSOR, 1);
        // The copied picture is released only after the arrow has replaced it as the pointer
        // image.
        free_drag_cursor();
        return scroll_result(SCROLL_COLUMN_THUMB);
    }
    if (mx > start && mx < thumb_x) return page_result(SCROLL_PAGE_LEFT);
    if (mx > thumb_x + thumb.width && mx < end) return page_result(SCROLL_PAGE_RIGHT);
    return 0;
}

void column_scroll_keys(std::uint32_t& first, std::uint32_t percent, std::uint16_t code,
                        std::uint32_t count, int first_field, std::uint32_t visible, int start,
                        int end, int y, std::uint16_t& highlighted, int redraw) {
    // An upper bound is needed here as well, since the row codes lie directly above; without it
    // they would redraw this bar too.
    if (code < SCROLL_COLUMN_THUMB || code > SCROLL_COLUMN_LEFT) return;
    if (apply_scroll_code(first, percent, code, count, first_field, visible, highlighted, true) &&
        redraw != 0) {
        redraw_rows(first_field, visible, highlighted);
    }
    column_scroller_setup(start, end, y, visible, count, first);
    present_screen();
}

// list_first_row and list_thumb_percent keep their values; a new list must set its own.
void reset_scrollers() {
    list_scroller_setup(0, 0, 0, 0, 0, 0);
    column_scroller_setup(0, 0, 0, 0, 0, 0);
}

} // namespace vellamore
