// The toolkit's input events and the hit test.
#include "generic/input.h"

#include <algorithm>

#include "generic/mouse.h"
#include "generic/msgbox.h"
#include "generic/scrshot.h"
#include "generic/svgac.h"
#include "model/stload.h"
#include "platform/input.h"

namespace vellamore {

int event_code = 0;
std::uint16_t selected_field = NO_FIELD;
std::uint8_t selected_column = NO_COLUMN;
std::uint8_t field_hit = 0;
std::uint16_t mouse_buttons_last = 0;
InputHooks input_hooks;

namespace {

// A screen has at most 91 fields; the walk stops here even if a list lost its end marker.
constexpr int MAX_FIELDS = 255;

// The last of the waiting keys: a character, or EXTENDED_KEY_BASE + the scan code that
// follows a 0. 0 when none is waiting.
int read_waiting_keys() {
    int key = 0;
    while (host::key_waiting()) {
        key = host::read_key();
        if (key == 0) {
            key = EXTENDED_KEY_BASE + host::read_key();
        }
    }
    return key;
}

int handle_screenshot_keys(int key) {
    if (key == KEY_F11) {
        save_screenshot(1);
        return 0;
    }
    if (key == KEY_F12) {
        save_screenshot(0);
        return 0;
    }
    return key;
}

void toggle_music() {
    if (system_record == nullptr) {
        return;
    }
    const std::uint8_t on = system_record->music_on != 0 ? 0 : 1;
    system_record->music_on = on;
    if (on == 1) {
        if (input_hooks.start_next_music_track != nullptr) {
            input_hooks.start_next_music_track();
        }
    } else if (input_hooks.stop_music != nullptr) {
        input_hooks.stop_music();
    }
}

// F1 (a hint about the player cards), F2-F4 (the statistics view) and F7 (the music).
int handle_function_keys(int key) {
    switch (key) {
    case KEY_F1:
        if (input_hooks.player_info_enabled != nullptr && input_hooks.player_info_enabled()) {
            show_message("TO SEE A PLAYER'S STATS, RIGHT", "CLICK ON THE PLAYER.", "", 1);
        }
        return 0;
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
        stats_view_mode = static_cast<std::uint8_t>(key - KEY_F2);
        return key;
    case KEY_F7:
        toggle_music();
        return 0;
    default:
        return key;
    }
}

void mark_stats_view() {
    if (input_hooks.mark_stats_view_items != nullptr) {
        input_hooks.mark_stats_view_items();
    }
}

// Word values are 16 bits; a top or left that reads negative counts as 0.
int edge(std::uint16_t word) { return std::max(0, static_cast<int>(static_cast<std::int16_t>(word))); }

struct HitBox {
    int top;
    int left;
    int bottom;
    int right;
};

// The clickable box of a field; false for the types that are not hit-tested.
bool field_box(const FieldGeometry& field, HitBox& box) {
    const std::uint16_t* q = field.q;
    const int top = edge(q[1]);
    const int left = edge(q[2]);
    box.top = top + 1;
    box.left = left + 1;
    switch (field.type) {
    case FIELD_ROW:
    case FIELD_BOX:
        box.bottom = top + q[4] - 1;
        box.right = left + q[3] - 1;
        return true;
    case FIELD_BUTTON:
        box.bottom = q[0] != 0 ? top + q[4] : top + 27;
        box.right = left + q[3] - 1;
        return true;
    case FIELD_SPRITE_BUTTON:
        box.bottom = top + 12;
        box.right = left + (q[0] == 0 ? 40 : 80);
        return true;
    default:
        return false;
    }
}

// The column of a row field that holds x: column i runs from its start (the row's left, or
// break i - 1) to its end (break i, or the row's right end for the last), edges included.
std::uint8_t row_column(const FieldGeometry& field, int x) {
    const std::uint16_t* q = field.q;
    const int left = edge(q[2]);
    const int breaks = std::min<int>(q[6], NO_COLUMN - 1);
    const std::uint16_t* break_x = field.words + q[7];
    for (int i = 0; i <= breaks; ++i) {
        const int start = i == 0 ? left : break_x[i - 1];
        const int end = i < breaks ? break_x[i] : left + q[3];
        if (x >= start && x <= end) {
            return static_cast<std::uint8_t>(i);
        }
    }
    return NO_COLUMN;
}

int button_event(std::uint16_t buttons) { return (buttons & 1) != 0 ? KEY_ENTER : EVENT_RIGHT_CLICK; }

} // namespace

int hit_test_fields() {
    field_hit = 0;
    if (input_hooks.screen_field == nullptr) {
        return 0;
    }
    const int x = mouse_state.mouse_x + drag_offset_x;
    const int y = mouse_state.mouse_y + drag_offset_y;
    FieldGeometry field;
    for (int number = 0; number < MAX_FIELDS && input_hooks.screen_field(number, field); ++number) {
        HitBox box{};
        if (field.q == nullptr || !field_box(field, box)) {
            continue;
        }
        if (y < box.top || y > box.bottom || x < box.left || x > box.right) {
            continue;
        }
        selected_field = static_cast<std::uint16_t>(number);
        selected_column = NO_COLUMN;
        if (field.type == FIELD_ROW && field.words != nullptr) {
            selected_column = row_column(field, x);
        }
        field_hit = 1;
        return button_event(mouse_buttons_last);
    }
    return 0;
}

int poll_mouse_release() {
    const std::uint16_t buttons = mouse_state.buttons;
    int result = 0;
    if (mouse_buttons_last != 0 && buttons == 0) {
        // mouse_buttons_last still names the button that was released.
        result = mouse_state.cursor_visible != 0 ? hit_test_fields() : KEY_ENTER;
    }
    mouse_buttons_last = buttons;
    return result;
}

int poll_mouse_press() {
    const std::uint16_t buttons = mouse_state.buttons;
    const bool pressed = mouse_buttons_last == 0 && buttons != 0;
    // Updated first, so that the hit test sees the button that went down.
    mouse_buttons_last = buttons;
    if (!pressed) {
        return 0;
    }
    return mouse_state.cursor_visible != 0 ? hit_test_fields() : KEY_ENTER;
}

// Every poll pumps the events first: that runs the mouse handler and the poll hooks, which
// keep the music stream fed.
int poll_input() {
    host::pump_events();
    int event = read_waiting_keys();
    event = handle_screenshot_keys(event);
    event = handle_function_keys(event);
    mark_stats_view();
    if (event == 0) {
        event = poll_mouse_release();
    }
    if (event == 0 && mouse_state.buttons != 0) {
        event = EVENT_MOUSE_DOWN;
    }
    event_code = event;
    return event;
}

int poll_keys() {
    host::pump_events();
    int event = handle_function_keys(read_waiting_keys());
    mark_stats_view();
    return event;
}

int poll_keys_and_shots() {
    host::pump_events();
    int event = handle_screenshot_keys(read_waiting_keys());
    return event;
}

int input_waiting() {
    host::pump_events();
    return mouse_state.buttons != 0 || host::key_waiting() ? 1 : 0;
}

void flush_keyboard() {
    // No pump first: the headless script gives its next key at a pump, and a flush must only
    // drop what was typed before it.
    while (host::key_waiting()) {
        host::read_key();
    }
}

void idle_wait_step() { host::wait_for_input(IDLE_WAIT_MS); }

} // namespace vellamore
