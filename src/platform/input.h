// The host input layer: the keyboard queue of DOS key codes, the mouse state with its motion
// counters, and the event pump that every wait loop calls.
//
// Keys are queued the way the DOS keyboard service hands them out: a character is one read; an
// extended key (function keys, arrows, page keys) is two reads, 0 and then its scan code.
// Keys and mouse events are pushed by the backend (SDL input, the headless script) or directly
// by in-process tests.
//
// Mouse events are queued and taken up by pump_events: each one updates the position and the
// buttons, adds its motion to the counters and then runs the mouse hook (the program's mouse
// handler), as the mouse driver called its event handler.
#pragma once

#include <cstdint>

namespace vellamore::host {

// Key codes as pushed: 1..255 a character, EXTENDED_KEY + scan code an extended key.
constexpr int EXTENDED_KEY = 512;
constexpr int SCAN_F1 = 0x3B; // F1..F10 are 0x3B..0x44
constexpr int SCAN_F11 = 0x85;
constexpr int SCAN_F12 = 0x86;
constexpr int SCAN_HOME = 0x47;
constexpr int SCAN_UP = 0x48;
constexpr int SCAN_PAGE_UP = 0x49;
constexpr int SCAN_LEFT = 0x4B;
constexpr int SCAN_RIGHT = 0x4D;
constexpr int SCAN_END = 0x4F;
constexpr int SCAN_DOWN = 0x50;
constexpr int SCAN_PAGE_DOWN = 0x51;
constexpr int SCAN_INSERT = 0x52;
constexpr int SCAN_DELETE = 0x53;

// Buttons: bit 0 left, bit 1 right.
constexpr std::uint16_t MOUSE_LEFT = 1;
constexpr std::uint16_t MOUSE_RIGHT = 2;
// Condition mask of a mouse event, as the mouse driver reports it to its handler.
constexpr std::uint16_t MOUSE_MOVED = 0x01;
constexpr std::uint16_t MOUSE_LEFT_PRESSED = 0x02;
constexpr std::uint16_t MOUSE_LEFT_RELEASED = 0x04;
constexpr std::uint16_t MOUSE_RIGHT_PRESSED = 0x08;
constexpr std::uint16_t MOUSE_RIGHT_RELEASED = 0x10;

// Gathers the backend's events (window input, the next script step), then takes up the queued
// mouse events, running the mouse hook for each.
void pump_events();

// Lets the process sleep until the backend has input or ms milliseconds pass (the SDL
// backend); returns at once under the headless backend, whose clock is virtual. The input that
// woke it is taken up by the next pump_events.
void wait_for_input(std::uint32_t ms);

// Work that must run on every input poll (the music stream is refilled this way), run by
// pump_events after the mouse events, in the order added. Adding a hook twice adds it once.
using PollHook = void (*)();
void add_poll_hook(PollHook hook);
void remove_poll_hook(PollHook hook);

// Queues a key (see the codes above); false, and nothing queued, for any other value.
bool push_key(int code);
// Whether a key read is waiting (after an extended key's 0, its scan code is waiting).
bool key_waiting();
// The next read of the keyboard: a character, or 0 and then the scan code. 0 when empty.
int read_key();
// Drops every waiting key.
void clear_keys();

// Queues a mouse event: the pointer at (x, y) of the 640 x 480 screen (cut to it) with the
// given buttons held. Taken up by the next pump_events.
void push_mouse(int x, int y, std::uint16_t buttons);
// The pointer position and the buttons after the mouse events taken up so far.
int mouse_x();
int mouse_y();
std::uint16_t mouse_buttons();
// The motion counters, as the mouse driver's function 0Bh: the motion since the last read
// (one count a pixel), set back to 0 by the read.
void read_mouse_motion(int& dx, int& dy);
// Puts the host pointer where the program has put its own (the driver's "set position"): the
// motion counters restart from there and the window's pointer is moved along, so that the next
// motion, a scripted click at an absolute point included, lands where it is made.
void warp_pointer(int x, int y);

// The program's mouse handler, run by the pump for every mouse event with its condition mask
// and the buttons held. Null: no handler.
using MouseHook = void (*)(std::uint16_t condition_mask, std::uint16_t buttons);
void set_mouse_hook(MouseHook hook);

// The number of the screen the program stands on, set by the screen toolkit; the headless
// script checks it ("expect-screen") and names it when the script runs out.
void set_current_screen_number(int number);
int current_screen_number();

// Drops the queued keys and mouse events and resets the mouse state and the screen number
// (for tests).
void reset_input();

// What a click on the window's close button does; by default the program ends with code 0.
using QuitHandler = void (*)();
void set_quit_handler(QuitHandler handler);
void request_quit();

} // namespace vellamore::host
