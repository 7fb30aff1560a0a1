// The message box, drawn into the overlay screen so the work screen keeps the picture under it.
#include "generic/msgbox.h"

#include "generic/animate.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/sctrans.h"
#include "generic/vga.h"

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

} // namespace

void show_message(const char* line1, const char* line2, const char* line3, int mode) {
    remember_message(line1, line2, line3, mode);
    if (overlay_screen == nullptr || work_screen == nullptr) return; // no screen yet
    copy_work_to_overlay();
    draw_message_box();
    draw_message_lines();
    present_overlay_screen();
    if (mode != 1) return;
    // The key that ends the wait stays waiting for the caller's next poll.
    for (int check = 0; check < MESSAGE_WAIT_CHECKS; ++check) {
        if (input_waiting() != 0) break;
        idle_wait_step();
    }
    present_screen();
}

} // namespace vellamore
