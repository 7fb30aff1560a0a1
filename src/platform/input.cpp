// The keyboard queue, the mouse state and the event pump.
#include "platform/input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/backend.h"
#include "platform/display.h"

namespace vellamore::host {

namespace {

// Queued events hold the whole state after the event, an absolute position and the buttons held,
// not a change. push_mouse appends them, and dispatch_mouse_events compares each with the pointer
// and button state to find what happened.
struct MouseEvent {
    int x;
    int y;
    std::uint16_t buttons;
};

// One element is one read: an extended key takes two neighbouring elements, 0 first and then the
// scan code.
std::deque<std::uint8_t> keys;
std::deque<MouseEvent> mouse_events;
int pointer_x = 0;
int pointer_y = 0;
std::uint16_t buttons_held = 0;
// Motion sums up over many events until read_mouse_motion or warp_pointer sets it back to 0.
int motion_x = 0;
int motion_y = 0;
MouseHook mouse_hook = nullptr;
int screen_number = 0;
QuitHandler quit_handler = nullptr;
std::vector<PollHook> poll_hooks;

// Must run before the event is stored in the pointer and button state, since it compares the two.
// With the left button held, an event at the same place with only the right button gives 0x04 |
// 0x08 = 0x0C.
std::uint16_t condition_mask(const MouseEvent& event) {
    std::uint16_t mask = 0;
    if (event.x != pointer_x || event.y != pointer_y) {
        mask |= MOUSE_MOVED;
    }
    std::uint16_t pressed = event.buttons & ~buttons_held;
    std::uint16_t released = buttons_held & ~event.buttons;
    if (pressed & MOUSE_LEFT) mask |= MOUSE_LEFT_PRESSED;
    if (released & MOUSE_LEFT) mask |= MOUSE_LEFT_RELEASED;
    if (pressed & MOUSE_RIGHT) mask |= MOUSE_RIGHT_PRESSED;
    if (released & MOUSE_RIGHT) mask |= MOUSE_RIGHT_RELEASED;
    return mask;
}

// Takes up the queued mouse events; true when the handler ran (it may have drawn the cursor).
bool dispatch_mouse_events() {
    bool handled = false;
    // Runs until the queue is empty, so an event pushed by the hook itself is taken up in the same
    // pump.
    while (!mouse_events.empty()) {
        MouseEvent event = mouse_events.front();
        mouse_events.pop_front();
        std::uint16_t mask = condition_mask(event);
        if (mask == 0) {
            continue; // nothing changed: the driver reports no event
        }
        // The motion needs the old position, so it is added before the pointer moves. The state is
        // complete before the hook runs, so mouse_x and mouse_buttons already give the new values
        // there.
        motion_x += event.x - pointer_x;
        motion_y += event.y - pointer_y;
        pointer_x = event.x;
        pointer_y = event.y;
        buttons_held = event.buttons;
        if (mouse_hook != nullptr) {
            mouse_hook(mask, buttons_held);
            handled = true;
        }
    }
    return handled;
}

} // namespace

void pump_events() {
    backend().pump();
    if (dispatch_mouse_events()) {
        present();
    }
    // A copy: a hook may add or remove hooks.
    std::vector<PollHook> hooks = poll_hooks;
    // A hook removed during this loop still runs this time; one added first runs at the next pump.
    for (PollHook hook : hooks) {
        hook();
    }
}

void wait_for_input(std::uint32_t ms) { backend().wait_for_input(ms); }

void add_poll_hook(PollHook hook) {
    if (hook != nullptr && std::find(poll_hooks.begin(), poll_hooks.end(), hook) == poll_hooks.end()) {
        poll_hooks.push_back(hook);
    }
}

void remove_poll_hook(PollHook hook) {
    std::erase(poll_hooks, hook);
}

bool push_key(int code) {
    if (code >= 1 && code <= 255) {
        keys.push_back(static_cast<std::uint8_t>(code));
        return true;
    }
    // F1 is 512 + 0x3B = 571 and is queued as 0, 0x3B. Plain 512 is refused, as its scan code
    // would be 0.
    if (code >= EXTENDED_KEY + 1 && code <= EXTENDED_KEY + 255) {
        keys.push_back(0);
        keys.push_back(static_cast<std::uint8_t>(code - EXTENDED_KEY));
        return true;
    }
    return false;
}

bool key_waiting() { return !keys.empty(); }

// A 0 means either an empty queue or the first half of an extended key; key_waiting, asked before
// the read, tells them apart.
int read_key() {
    if (keys.empty()) {
        return 0;
    }
    int code = keys.front();
    keys.pop_front();
    return code;
}

void clear_keys() { keys.clear(); }

void push_mouse(int x, int y, std::uint16_t buttons) {
    x = std::clamp(x, 0, VIDEO_WIDTH - 1);
    y = std::clamp(y, 0, VIDEO_HEIGHT - 1);
    mouse_events.push_back({x, y, static_cast<std::uint16_t>(buttons & (MOUSE_LEFT | MOUSE_RIGHT))});
}

int mouse_x() { return pointer_x; }
int mouse_y() { return pointer_y; }
std::uint16_t mouse_buttons() { return buttons_held; }

void read_mouse_motion(int& dx, int& dy) {
    dx = motion_x;
    dy = motion_y;
    motion_x = 0;
    motion_y = 0;
}

void warp_pointer(int x, int y) {
    x = std::clamp(x, 0, VIDEO_WIDTH - 1);
    y = std::clamp(y, 0, VIDEO_HEIGHT - 1);
    // The counters restart even when the pointer is already there; only the backend call is
    // skipped then.
    motion_x = 0;
    motion_y = 0;
    if (x == pointer_x && y == pointer_y) return;
    pointer_x = x;
    pointer_y = y;
    backend().warp_pointer(x, y);
}

void set_mouse_hook(MouseHook hook) { mouse_hook = hook; }

void set_current_screen_number(int number) { screen_number = number; }
int current_screen_number() { return screen_number; }

// The mouse hook, the poll hooks and the quit handler stay set.
void reset_input() {
    keys.clear();
    mouse_events.clear();
    pointer_x = 0;
    pointer_y = 0;
    buttons_held = 0;
    motion_x = 0;
    motion_y = 0;
    screen_number = 0;
}

void set_quit_handler(QuitHandler handler) { quit_handler = handler; }

void request_quit() {
    // A handler that returns lets the program go on.
    if (quit_handler != nullptr) {
        quit_handler();
        return;
    }
    std::fflush(nullptr);
    std::exit(0);
}

} // namespace vellamore::host
