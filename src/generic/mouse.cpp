// The mouse handler and the driver-level cursor routines.
#include "generic/mouse.h"

#include "generic/svgac.h"
#include "platform/display.h"
#include "platform/input.h"

namespace vellamore {

std::int16_t drag_offset_x = 0;
std::int16_t drag_offset_y = 0;
std::uint8_t mouse_locked = 0;
std::uint8_t cursor_is_drag_image = 0;

namespace {

enum class CursorPass { save, draw, erase };

// One pass over the cursor rectangle at (x, y) in video memory, row by row through the 64 KB
// window: a fresh bank selection first (someone else may have moved the window), then a new
// bank whenever the address wraps to the start of the window. Pixels off the screen are left
// alone (the limits keep the cursor on it, but scroll bars may set others).
void cursor_pass(CursorPass pass, int x, int y) {
    MouseState& mouse = mouse_state;
    const int width = mouse.cursor_width;
    const int height = mouse.cursor_height;
    if (mouse.save_under == nullptr || (pass == CursorPass::draw && mouse.cursor_image == nullptr)) {
        return;
    }
    mouse.current_bank = NO_BANK;
    for (int j = 0; j < height; ++j) {
        const int row = y + j;
        if (row < 0 || row >= host::VIDEO_HEIGHT) {
            continue;
        }
        int column = x < 0 ? 0 : x;
        if (column >= host::VIDEO_WIDTH) {
            continue;
        }
        std::uint8_t* address = video_address(row, column);
        std::uint32_t offset = static_cast<std::uint32_t>(row) * host::VIDEO_WIDTH + column;
        for (; column < x + width && column < host::VIDEO_WIDTH; ++column) {
            const std::size_t k = static_cast<std::size_t>(j) * width + (column - x);
            switch (pass) {
            case CursorPass::save:
                mouse.save_under[k] = *address;
                break;
            case CursorPass::draw:
                if (mouse.cursor_image[k] != mouse.cursor_transparent) {
                    *address = mouse.cursor_image[k];
                }
                break;
            case CursorPass::erase:
                *address = mouse.save_under[k];
                break;
            }
            ++offset;
            ++address;
            if (offset % VIDEO_WINDOW_BYTES == 0 && column + 1 < host::VIDEO_WIDTH) {
                address = video_address(row, column + 1);
            }
        }
    }
}

// Clamps one coordinate; both comparisons look at the unclamped value.
int clamp_to_limits(int value, int lower, int upper) {
    int result = value;
    if (value >= upper) {
        result = upper;
    }
    if (value <= lower) {
        result = lower;
    }
    return result;
}

} // namespace

int mouse_reset_and_install() {
    mouse_state.mouse_x = 0;
    mouse_state.mouse_y = 0;
    host::warp_pointer(0, 0); // a reset starts the counters at 0
    host::set_mouse_hook(mouse_event_handler);
    mouse_state.cursor_visible = 0;
    return 1;
}

void mouse_reset() { host::set_mouse_hook(nullptr); }

void set_mouse_position(int x, int y) {
    MouseState& mouse = mouse_state;
    // A drag image's limits already hold it on the screen: a second width would throw the
    // image and the pointer away from each other near the right and bottom edges.
    const int back_x = cursor_is_drag_image != 0 ? 0 : mouse.cursor_width;
    const int back_y = cursor_is_drag_image != 0 ? 0 : mouse.cursor_height;
    if (x < mouse.lower_x_limit) {
        x = mouse.lower_x_limit;
    } else if (x > mouse.upper_x_limit) {
        x = mouse.upper_x_limit - back_x;
    }
    if (y < mouse.lower_y_limit) {
        y = mouse.lower_y_limit;
    } else if (y > mouse.upper_y_limit) {
        y = mouse.upper_y_limit - back_y;
    }
    mouse.mouse_x = static_cast<std::int16_t>(x);
    mouse.mouse_y = static_cast<std::int16_t>(y);
    host::warp_pointer(x + drag_offset_x, y + drag_offset_y);
}

void set_mouse_limits(int lower_x, int upper_x, int lower_y, int upper_y) {
    mouse_state.lower_x_limit = static_cast<std::int16_t>(lower_x);
    mouse_state.upper_x_limit = static_cast<std::int16_t>(upper_x);
    mouse_state.lower_y_limit = static_cast<std::int16_t>(lower_y);
    mouse_state.upper_y_limit = static_cast<std::int16_t>(upper_y);
}

void draw_cursor_now() {
    MouseState& mouse = mouse_state;
    cursor_pass(CursorPass::save, mouse.mouse_x, mouse.mouse_y);
    cursor_pass(CursorPass::draw, mouse.mouse_x, mouse.mouse_y);
    mouse.drawn_x = mouse.mouse_x;
    mouse.drawn_y = mouse.mouse_y;
}

void erase_cursor_now() { cursor_pass(CursorPass::erase, mouse_state.drawn_x, mouse_state.drawn_y); }

void redraw_cursor_if_moved() {
    if (mouse_state.mouse_x != mouse_state.drawn_x || mouse_state.mouse_y != mouse_state.drawn_y) {
        erase_cursor_now();
        draw_cursor_now();
    }
}

void get_mouse_position(int& x, int& y) {
    x = mouse_state.mouse_x;
    y = mouse_state.mouse_y;
}

void move_mouse_to(int row, int column) { set_mouse_position(column + 5, row); }

void mouse_event_handler(std::uint16_t condition_mask, std::uint16_t buttons) {
    MouseState& mouse = mouse_state;
    if (mouse.busy != 0) {
        return; // a nested event is dropped; its motion stays in the counters
    }
    mouse.busy = 1;
    mouse.event_mask = condition_mask;
    mouse.buttons = buttons;
    ++mouse.event_count;
    if (mouse.cursor_visible != 0) {
        // Motion is read only while the cursor is shown, so motion made while it is hidden
        // moves it at the first event after it is shown again.
        int dx = 0;
        int dy = 0;
        host::read_mouse_motion(dx, dy);
        int x = mouse.mouse_x;
        int y = mouse.mouse_y;
        if (mouse.freeze_y == 0) {
            y += dy;
        }
        if (mouse.freeze_x == 0) {
            x += dx;
        }
        y = clamp_to_limits(y, mouse.lower_y_limit, mouse.upper_y_limit);
        x = clamp_to_limits(x, mouse.lower_x_limit, mouse.upper_x_limit);
        mouse.mouse_x = static_cast<std::int16_t>(x);
        mouse.mouse_y = static_cast<std::int16_t>(y);
        // Where a limit or a frozen axis held the position back, the host pointer is put
        // back on it, so that later motion is counted from where the cursor is.
        // (The host pointer stands for the hot spot: the drag image's arrow while dragging.)
        const int hot_x = x + drag_offset_x;
        const int hot_y = y + drag_offset_y;
        if (hot_x != host::mouse_x() || hot_y != host::mouse_y()) host::warp_pointer(hot_x, hot_y);
        if (mouse.cursor_visible != 0) {
            erase_cursor_now();
            draw_cursor_now();
        }
    }
    mouse.busy = 0;
}

} // namespace vellamore
