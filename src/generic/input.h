// The toolkit's input events: each pass of a screen loop polls once and gets one event code
// from the waiting keys, a mouse button released over a field, or a button held; a few global
// function keys are handled on the spot. The hit test finds the field of the current screen
// under the mouse.
//
// (The host's keyboard queue and mouse state are platform/input.h, namespace vellamore::host.)
#pragma once

#include <cstdint>

#include "model/team.h" // stats_view_mode

namespace vellamore {

// Event codes. 1..255 are the keys' characters; an extended key is EXTENDED_KEY_BASE + its
// scan code.
constexpr int EVENT_NONE = 0;
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_ENTER = 13; // also: a left-button release over a field, a scroll bar used
constexpr int KEY_ESC = 27;
constexpr int EXTENDED_KEY_BASE = 512;
constexpr int KEY_F1 = 571;
constexpr int KEY_F2 = 572;
constexpr int KEY_F3 = 573;
constexpr int KEY_F4 = 574;
constexpr int KEY_F5 = 575;
constexpr int KEY_F6 = 576;
constexpr int KEY_F7 = 577;
constexpr int KEY_F8 = 578;
constexpr int KEY_F9 = 579;
constexpr int KEY_F10 = 580;
constexpr int KEY_F11 = 645;
constexpr int KEY_F12 = 646;
constexpr int KEY_HOME = 583;
constexpr int KEY_UP = 584;
constexpr int KEY_PAGE_UP = 585;
constexpr int KEY_LEFT = 587;
constexpr int KEY_RIGHT = 589;
constexpr int KEY_END = 591;
constexpr int KEY_DOWN = 592;
constexpr int KEY_PAGE_DOWN = 593;
constexpr int EVENT_RIGHT_CLICK = 570; // the right button released over a field
constexpr int EVENT_MOUSE_DOWN = 1537; // a button held, nothing else this poll

constexpr std::uint16_t NO_FIELD = 255;
constexpr std::uint8_t NO_COLUMN = 255;

// The field types the hit test knows.
constexpr std::uint16_t FIELD_ROW = 5;
constexpr std::uint16_t FIELD_BOX = 6;
constexpr std::uint16_t FIELD_BUTTON = 7;
constexpr std::uint16_t FIELD_SPRITE_BUTTON = 11;

// The last result of poll_input.
extern int event_code;
// The field of the last hit (NO_FIELD: none), or the code of a scroll bar that was used: the
// scroll codes need 16 bits.
extern std::uint16_t selected_field;
// The column of a row field that was hit (NO_COLUMN: none or not a row).
extern std::uint8_t selected_column;
// 1 when the last hit test found a field.
extern std::uint8_t field_hit;
// The buttons held at the previous poll (bit 0 left, bit 1 right).
extern std::uint16_t mouse_buttons_last;

// One field of the current screen as the hit test reads it: its type, its geometry q (the
// screen's word table from the field's word index on) and the word table itself (a row's
// column breaks are found through q[7]).
struct FieldGeometry {
    std::uint16_t type = 0;
    const std::uint16_t* q = nullptr;
    const std::uint16_t* words = nullptr;
};

// What the poll reaches in modules that come later in the build. A hook that is not set does
// nothing (the readers answer "no field" and "disabled").
struct InputHooks {
    // Field `field` of the current screen; false at the end of its field list.
    bool (*screen_field)(int field, FieldGeometry& geometry) = nullptr;
    // Whether the Opt menu's "Player Info...F1" item is enabled.
    bool (*player_info_enabled)() = nullptr;
    // Marks the Opt menu's statistics view items after every poll.
    void (*mark_stats_view_items)() = nullptr;
    // The ballpark music: start the next track, stop. (The stream is fed by the event pump's
    // poll hooks, which every poll here runs.)
    void (*start_next_music_track)() = nullptr;
    void (*stop_music)() = nullptr;
};
extern InputHooks input_hooks;

// The event poll of every screen loop: keys (only the last of those waiting counts; F1, F7,
// F11 and F12 are handled here and swallowed, F2-F4 set stats_view_mode and pass on), else a
// mouse-button release over a field, else EVENT_MOUSE_DOWN while a button is held. Stored in
// event_code too. Never sleeps.
int poll_input();
// Keys only, with the F1, F2-F4 and F7 handling and the music; no screenshots, no mouse.
int poll_keys();
// Keys only, with the F11/F12 screenshots and the music; no F1, F2-F4 or F7 handling.
int poll_keys_and_shots();
// 1 when a mouse button is held or a key is waiting (the key stays waiting).
int input_waiting();
// KEY_ENTER or EVENT_RIGHT_CLICK when the buttons held at the previous poll are released over
// a field (KEY_ENTER when the cursor is hidden, whatever lies under it), else 0. Remembers the
// buttons for the next poll.
int poll_mouse_release();
// The same when a button is pressed.
int poll_mouse_press();
// KEY_ENTER (left) or EVENT_RIGHT_CLICK (right, by mouse_buttons_last) when the mouse position
// plus the drag offsets lies on a field of the current screen; the first field in the list
// that holds it wins. Sets selected_field, selected_column and field_hit; when nothing is hit
// selected_field keeps its value and the result is 0.
int hit_test_fields();
// Reads and drops every waiting key.
void flush_keyboard();
// The longest sleep of one idle pass: short enough that timers checked between passes and
// the music fed by the polls keep their pace.
constexpr std::uint32_t IDLE_WAIT_MS = 10;
// One idle pass of a loop that waits for the user: on the SDL backend the process sleeps until
// input arrives or IDLE_WAIT_MS pass, so a screen left alone costs next to no processor time;
// under the headless backend's virtual clock it returns at once. Not for poll_input itself.
void idle_wait_step();

} // namespace vellamore
