// "extras35\help.txt": shown by the help viewer, paged down to its end and back to the index
// with the keys, then left with DONE (clicked over and over until the viewer has gone).
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/font.h"
#include "generic/help.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/mouse.h"
#include "generic/screens2.h"
#include "generic/vga.h"
#include "platform/headless/script.h"
#include "platform/input.h"

using namespace vellamore;

namespace {

int polls = 0;

void play_help_keys() {
    static const char* const keys[] = {"PGDN", "PGDN", "DOWN", "END", "PGUP", "HOME", "F10"};
    const int step = polls++;
    if (step % 2 == 0 && step / 2 < static_cast<int>(std::size(keys))) {
        host::push_key(*host::key_code_from_name(keys[step / 2]));
        return;
    }
    // DONE on the status bar, pressed and released.
    if (step % 4 == 0) {
        set_mouse_position(410, 458);
        host::push_mouse(host::mouse_x(), host::mouse_y(), host::MOUSE_LEFT);
    } else if (step % 4 == 1) {
        host::push_mouse(host::mouse_x(), host::mouse_y(), 0);
    }
}

} // namespace

// The installation, the screens, fonts, sprites, cursor and menu bar are made ready before the
// first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start(true);
    allocate_screens();
    load_fonts();
    load_sprite_sets();
    cursor_startup();
    connect_menu_bar();
    host::add_poll_hook(play_help_keys);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put_file("extras35/help.txt", data, size);
    polls = 0;
    host::reset_input();
    fuzz::guarded([] { show_help(SCREEN_GAME_OPTIONS); });
    return 0;
}
