// The screen toolkit as a fresh start leaves it, for fixtures that run screens: screens
// allocated and black, the kit's fonts and sprite sets loaded, the cursor started at (0, 0), an
// empty screen table and no current screen, palette group or screen hooks.
#pragma once

#include "generic/cursor.h"
#include "generic/font.h"
#include "generic/mouse.h"
#include "generic/screens2.h"
#include "generic/svgac.h"
#include "generic/vga.h"

namespace vellamore::testing {

inline void start_toolkit_fresh() {
    allocate_screens();
    zero_bytes(work_screen, SCREEN_BYTES);
    zero_bytes(background_screen, SCREEN_BYTES);
    free_sprite_sets();
    clear_font_tables();
    load_fonts();
    load_sprite_sets();
    mouse_state = MouseState{};
    drag_offset_x = 0;
    drag_offset_y = 0;
    cursor_startup();
    for (int n = 0; n < SCREEN_COUNT; ++n) register_screen(n, nullptr);
    set_current_descriptor(nullptr);
    forget_palette_group();
    current_screen_number = NO_SCREEN_NUMBER;
    screen_hooks = ScreenHooks{};
}

} // namespace vellamore::testing
