// The program's own mouse cursor.
#include "generic/cursor.h"

#include <cstdint>
#include <vector>

#include "generic/animate.h"
#include "generic/mouse.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "platform/display.h"

namespace vellamore {

namespace {

// The pixels under the cursor. It holds a whole screen, so any cursor image fits: the drag
// images can be as large as a field plus the arrow.
std::vector<std::uint8_t> save_under_buffer;
// Whether the cursor image counts as locked (nothing to lock on this machine; kept so that
// release happens in the order the shut-down expects).
bool image_locked = false;

// Takes frame n of sprite set 0 as the image and sets the limits that keep it on the screen.
// False (and nothing changed) when there is no such frame or it does not fit the screen.
bool take_cursor_frame(int frame) {
    const SpriteFrame* sprite = sprite_frame(SPRITE_SET_MISC, frame);
    if (sprite == nullptr || sprite->width() > host::VIDEO_WIDTH ||
        sprite->height() > host::VIDEO_HEIGHT ||
        sprite->pixels.size() < static_cast<std::size_t>(sprite->width()) * sprite->height()) {
        return false;
    }
    MouseState& mouse = mouse_state;
    mouse.cursor_height = static_cast<std::uint16_t>(sprite->height());
    mouse.cursor_width = static_cast<std::uint16_t>(sprite->width());
    mouse.cursor_transparent = sprite->transparent();
    mouse.cursor_image = sprite->pixels.data();
    cursor_is_drag_image = 0;
    set_mouse_limits(0, host::VIDEO_WIDTH - 1 - sprite->width(), 0,
                     host::VIDEO_HEIGHT - 1 - sprite->height());
    image_locked = true;
    return true;
}

// Video memory changed outside a transfer: let the display show it.
void show_video_memory() { host::present(); }

} // namespace

void cursor_startup() {
    take_cursor_frame(CURSOR_ARROW);
    save_under_buffer.assign(host::VIDEO_BYTES, 0);
    mouse_state.save_under = save_under_buffer.data();
    if (mouse_reset_and_install() == 0) {
        no_mouse_exit();
    }
    mouse_locked = 1;
    platform_hooks.release_mouse = release_mouse;
    set_mouse_position_hook = set_mouse_position;
    const int width = mouse_state.cursor_width;
    const int height = mouse_state.cursor_height;
    set_mouse_limits(0, host::VIDEO_WIDTH - 1 - width, 0, host::VIDEO_HEIGHT - 1 - height);
    set_mouse_position(0, 0);
    mouse_state.drawn_x = 0;
    mouse_state.drawn_y = 0;
}

int show_cursor(int on) {
    MouseState& mouse = mouse_state;
    const int previous = mouse.cursor_visible != 0 ? 1 : 0;
    if (on != 0 && previous == 0) {
        draw_cursor_now();
        mouse.cursor_visible = 1;
        show_video_memory();
    } else if (on == 0 && previous != 0) {
        mouse.cursor_visible = 0;
        erase_cursor_now();
        show_video_memory();
    }
    return previous;
}

void force_cursor(int on) {
    if (on != 0) {
        draw_cursor_now();
        mouse_state.cursor_visible = 1;
    } else {
        mouse_state.cursor_visible = 0;
        erase_cursor_now();
    }
    show_video_memory();
}

void set_cursor_image(int frame, int show) {
    show_cursor(0);
    image_locked = false;
    take_cursor_frame(frame);
    drag_offset_x = 0;
    drag_offset_y = 0;
    MouseState& mouse = mouse_state;
    int x = mouse.mouse_x;
    int y = mouse.mouse_y;
    bool moved = false;
    if (x + mouse.cursor_width >= host::VIDEO_WIDTH - 1) {
        x = host::VIDEO_WIDTH - 1 - mouse.cursor_width;
        moved = true;
    }
    if (y + mouse.cursor_height >= host::VIDEO_HEIGHT - 1) {
        y = host::VIDEO_HEIGHT - 1 - mouse.cursor_height;
        moved = true;
    }
    if (moved) {
        set_mouse_position(x, y);
    }
    if (show != 0) {
        show_cursor(1);
    }
}

void free_cursor_buffer() {
    mouse_state.save_under = nullptr;
    save_under_buffer.clear();
    save_under_buffer.shrink_to_fit();
}

void release_mouse() {
    mouse_reset();
    set_mouse_position_hook = nullptr;
    if (mouse_locked != 0) {
        mouse_locked = 0;
    }
    image_locked = false;
    free_cursor_buffer();
}

} // namespace vellamore
