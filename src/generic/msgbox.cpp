// The message box, drawn into the overlay screen so the work screen keeps the picture under it.
#include "generic/msgbox.h"

#include <string>

#include "generic/animate.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/vga.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace vellamore {

ShownMessage last_message;

namespace {

void remember_message(const char* line1, const char* line2, const char* line3, int mode) {
    last_message.lines[0] = line1 != nullptr ? line1 : "";
    last_message.lines[1] = line2 != nullptr ? line2 : "";
    last_message.lines[2] = line3 != nullptr ? line3 : "";
    last_message.mode = mode;
    ++last_message.count;
}

void draw_message_box() {
    const SpriteFrame* box = sprite_frame(SPRITE_SET_MISC2, FRAME_MESSAGE_BOX);
    if (box == nullptr || overlay_screen == nullptr) return;
    blit_sprite(overlay_screen, box->pixels.data(), SCREEN_WIDTH, box->height(), box->width(),
                MESSAGE_BOX_X, MESSAGE_BOX_Y, box->transparent());
}

void draw_message_lines() {
    TextStyle style;
    style.font = FONT_MAIN;
    style.ink = MESSAGE_TEXT_INK;
    style.shadow = 0;
    style.alignment = ALIGN_LEFT;
    style.grid_alignment = ALIGN_LEFT;
    for (int n = 0; n < 3; ++n) {
        const char* text = last_message.lines[n].c_str();
        if (*text == '\0') continue; // an empty line leaves its row blank
        const int x = MESSAGE_CENTRE_X - text_width(style, text) / 2;
        draw_overlay_text(style, MESSAGE_LINE_Y[n], x, text);
    }
}

// Waits for a key or a button, for at most MESSAGE_WAIT_CHECKS checks and, on a real clock,
// MESSAGE_WAIT_MS; true when the user answered.
bool wait_for_answer() {
    const std::uint32_t start = host::now_ms();
    for (int check = 0; check < MESSAGE_WAIT_CHECKS; ++check) {
        if (input_waiting() != 0) return true;
        if (host::now_ms() - start >= MESSAGE_WAIT_MS) return false;
        idle_wait_step();
    }
    return false;
}

// The key or click that closed the box is the box's: the keys are read, a button is waited
// out to its release, and the release is not left for the next poll, so a second box or the
// screen behind does not take it as its own.
void take_answer() {
    flush_keyboard();
    while (mouse_state.buttons != 0) {
        idle_wait_step();
        host::pump_events();
    }
    mouse_buttons_last = 0;
}

} // namespace

void show_message(const char* line1, const char* line2, const char* line3, int mode) {
    remember_message(line1, line2, line3, mode);
    if (overlay_screen == nullptr || work_screen == nullptr) return; // no screen yet
    copy_work_to_overlay();
    draw_message_box();
    draw_message_lines();
    present_overlay_screen();
    if (mode != 1) return;
    if (wait_for_answer()) take_answer();
    // The whole work screen goes back, so no part of the box is left on the screen.
    request_full_transfer();
    present_screen();
}

void show_message_lines(std::string_view lines) {
    std::string line[3];
    for (std::string& text : line) {
        const std::size_t cut = lines.find('\n');
        text = std::string(lines.substr(0, cut));
        lines = cut == std::string_view::npos ? std::string_view() : lines.substr(cut + 1);
    }
    show_message(line[0].c_str(), line[1].c_str(), line[2].c_str(), 1);
}

} // namespace vellamore
