/*
 * Shows a team's scouting emphasis as sliders and lets the user drag their knobs, change to
 * another team or restore the saved values. The screen works on callup_team, which setup takes and
 * each drag writes to directly, so drawing and hit testing work from the same values. Events go
 * through scouting_event to act_on; once a result lacks RESULT_STAY, the team is stored and freed.
 * There is no way out that drops the changes: RESTORE has to be used before leaving.
 */
#include "shell/scoutscr.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "generic/animate.h"
#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/drag.h"
#include "generic/frames.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/mouse.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/vga.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "platform/input.h"
#include "shell/barkeys.h"
#include "shell/gmteam.h"
#include "shell/setupkit.h"

namespace vellamore {

namespace {

constexpr int SLIDERS = SCOUTING_POSITIONS;
constexpr int LEFT_COLUMN_SLIDERS = 6;
constexpr int KNOB_SET = SLIDER_KNOB_SET;
constexpr int KNOB_FRAME = SLIDER_KNOB_FRAME;
constexpr std::uint16_t BAR_COLOUR = 85;
// The bar starts 22 rows above the knob's top and is 19 rows high, which leaves 3 clear rows
// between bar and knob.
constexpr int BAR_ROWS = 19;
constexpr int BAR_ABOVE_KNOB = 22;
// The picture's groove colours, transparent in the knob cursor.
constexpr std::array<std::uint8_t, 11> GROOVE_COLOURS = {39,  96,  97,  98,  99, 100,
                                                         101, 102, 103, 111, 116};

constexpr int FIELD_TEAM_NAME = 0;
constexpr int FIELD_OTHER_TEAM = 1;
constexpr int FIELD_RESTORE = 2;
constexpr int FIELD_COUNT = 3;

// The fields are added in the order of FIELD_TEAM_NAME, FIELD_OTHER_TEAM and FIELD_RESTORE, and
// their numbers depend on it. The name box starts at 320 - 157 = 163, which centres its 315
// columns on x 320.
SetupFields make_scouting_fields() {
    SetupFields table = start_setup_fields(SCOUTING_PICTURE);
    add_setup_box(table, 320 - 315 / 2, 42, 315, 25, RESTORE_COLOUR, RESTORE_COLOUR);
    add_setup_bar_button(table, 150, 140);
    add_setup_bar_button(table, 350, 140);
    finish_setup_fields(table);
    return table;
}
// Built at run time, so it has to stand above scouting_screen, which is made from it: globals of
// one source file are initialised in the order they are defined.
SetupFields scouting_fields = make_scouting_fields();
std::vector<std::uint8_t> scouting_drag_classes;
constexpr BackgroundEntry scouting_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Pixels of the knob being dragged. mouse_state.cursor_image points into this vector during a
// drag, so it must not be resized or cleared until another cursor is set.
std::vector<std::uint8_t> knob_cursor;


// A value of a team file above 100 is shown as 100, so bar and knob stay in the groove.
int shown_value(int slider) {
    // Without a team the sliders count as 0 instead of reading a team that is not there.
    if (!callup_team) return 0;
    return std::min<int>(100, callup_team->gm.scouting_emphasis[static_cast<std::size_t>(slider)]);
}
// Value 0 puts the centre on the start of the groove and 100 puts it SCOUTING_GROOVE_LENGTH
// further right; values between are rounded down to a whole pixel.
int knob_centre(int slider) {
    return scouting_groove_start(slider) + shown_value(slider) * SCOUTING_GROOVE_LENGTH / 100;
}

// The area reaches a knob's width past both ends of the groove, because at 0 and at 100 half the
// knob hangs over the end. It covers bar and knob together: for slider 0 it starts at row 129 - 22
// = 107.
void clear_slider(int slider) {
    const SliderKnobSize knob = slider_knob_size();
    const int start = scouting_groove_start(slider);
    fill_rect(scouting_knob_top(slider) - BAR_ABOVE_KNOB, start - knob.width,
              BAR_ABOVE_KNOB + knob.height, SCOUTING_GROOVE_LENGTH + 2 * knob.width,
              RESTORE_COLOUR);
}

void draw_slider(int slider) {
    // Clearing first removes the old knob and the rest of a longer bar when the value has gone
    // down.
    clear_slider(slider);
    const int top = scouting_knob_top(slider);
    const int start = scouting_groove_start(slider);
    fill_rect(top - BAR_ABOVE_KNOB, start, BAR_ROWS, knob_centre(slider) - start, BAR_COLOUR);
    draw_sprite_frame(KNOB_SET, KNOB_FRAME, top, knob_centre(slider) - slider_knob_size().width / 2,
                      work_screen);
    screen_redrawn = 1;
}

void draw_sliders() {
    for (int slider = 0; slider < SLIDERS; ++slider) draw_slider(slider);
}

void restrict_options() {
    // Only "Select New Team(s)" and the music stay.
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xff7f}) set_options_menu_mask(mask);
}

void draw_content() {
    draw_status_bar();
    if (!callup_team) {
        draw_menu_bar();
        return;
    }
    draw_sliders();
    for (int field = 0; field < FIELD_COUNT; ++field) draw_field(field);
    draw_menu_bar();
}

void scouting_setup(const ScreenDescriptor*, int) {
    restrict_options();
    selected_field = NO_FIELD;
    // The team has to be taken before drawing, as draw_content leaves out sliders and fields when
    // there is none.
    take_first_human_team();
    draw_content();
}

// For the return from a help page or the team choice, which may have replaced picture, menu masks
// and current screen; all of these are set again before the content is drawn.
void redraw_full() {
    selected_field = NO_FIELD;
    restrict_options();
    make_screen_current(SCREEN_SCOUTING);
    current_screen_number = SCREEN_SCOUTING;
    load_screen_image(SCOUTING_PICTURE);
    draw_content();
    present_screen();
}

// Enough when only values have changed and the picture still stands, since each slider clears its
// own area.
void redraw_plain() {
    draw_sliders();
    for (int field = 0; field < FIELD_COUNT; ++field) draw_field(field);
    present_screen();
}

void scouting_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field == FIELD_TEAM_NAME) {
        style.font = FONT_TITLE;
        if (callup_team) put_field_text(text, field_text(callup_team->name));
    } else if (field == FIELD_OTHER_TEAM) {
        std::strcpy(text, "OTHER TEAM");
    } else if (field == FIELD_RESTORE) {
        std::strcpy(text, "RESTORE");
    }
}

// ---- Dragging a knob ----

int knob_under_pointer() {
    const SliderKnobSize knob = slider_knob_size();
    const int x = mouse_state.mouse_x;
    const int y = mouse_state.mouse_y;
    for (int slider = 0; slider < SLIDERS; ++slider) {
        const int left = knob_centre(slider) - knob.width / 2;
        const int top = scouting_knob_top(slider);
        if (x >= left && x < left + knob.width && y >= top && y < top + knob.height) return slider;
    }
    return -1;
}

// The knob as it stands on the screen, the groove showing through it made transparent.
void make_knob_cursor(int slider) {
    const SliderKnobSize knob = slider_knob_size();
    const int left = knob_centre(slider) - knob.width / 2;
    const int top = scouting_knob_top(slider);
    knob_cursor.assign(static_cast<std::size_t>(knob.width * knob.height), DRAG_IMAGE_TRANSPARENT);
    for (int row = 0; row < knob.height; ++row)
        for (int column = 0; column < knob.width; ++column) {
            const int x = left + column;
            const int y = top + row;
            if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) continue;
            const std::uint8_t colour = work_screen[static_cast<std::size_t>(y * SCREEN_WIDTH + x)];
            const bool groove = std::find(GROOVE_COLOURS.begin(), GROOVE_COLOURS.end(), colour) !=
                                GROOVE_COLOURS.end();
            knob_cursor[static_cast<std::size_t>(row * knob.width + column)] =
                groove ? DRAG_IMAGE_TRANSPARENT : colour;
        }
    force_cursor(0);
    mouse_state.cursor_image = knob_cursor.data();
    mouse_state.cursor_width = static_cast<std::uint16_t>(knob.width);
    mouse_state.cursor_height = static_cast<std::uint16_t>(knob.height);
    mouse_state.cursor_transparent = DRAG_IMAGE_TRANSPARENT;
    force_cursor(1);
}

// Needs a team; act_on has turned back without one before a drag can start.
void set_value(int slider, int value) {
    callup_team->gm.scouting_emphasis[static_cast<std::size_t>(slider)] =
        static_cast<std::uint8_t>(std::clamp(value, 0, 100));
}

// The value follows the pointer (the knob's left edge) while the button is held and the
// pointer stays beside the groove; leaving it sideways puts the value at that end.
void drag_knob(int slider) {
    teams_modified = 1;
    const int half = slider_knob_size().width / 2;
    const int start = scouting_groove_start(slider);
    const int lowest = start - half;
    // Between these limits x - start + half is the distance from lowest, so the formula in the
    // loop gives 0 at lowest and exactly 100 at highest.
    const int highest = lowest + SCOUTING_GROOVE_LENGTH;
    make_knob_cursor(slider);
    clear_slider(slider);
    present_screen();
    for (;;) {
        const int x = mouse_state.mouse_x;
        if (x < lowest) {
            set_value(slider, 0);
            break;
        }
        if (x > highest) {
            set_value(slider, 100);
            break;
        }
        set_value(slider, (x - start + half) * 100 / SCOUTING_GROOVE_LENGTH);
        // Tested after the value is set, so the position at which the button is released still
        // counts.
        if (mouse_state.buttons == 0) break;
        // The loop holds up the screen's normal event handling, so it pumps events itself to see
        // the mouse move and the button come up.
        host::pump_events();
        idle_wait_step();
    }
    draw_sliders();
    // The pointer is put on the middle of the knob's final place, so that pressing again takes
    // hold of the same knob.
    set_mouse_position(knob_centre(slider), scouting_knob_top(slider) + slider_knob_size().height / 2);
    // The arrow has to replace the knob cursor before knob_cursor is cleared, or the cursor would
    // point at pixels that are gone.
    set_cursor_image(FRAME_ARROW_CURSOR, 1);
    knob_cursor.clear();
    present_screen();
}

// ---- Events ----

int other_team() {
    // Both a choice and a cancel come back to this screen and need the full redraw; any other code
    // is passed on and ends the screen.
    const int result = choose_working_team(false);
    if (result == RESULT_ACCEPT || result == RESULT_CANCEL) {
        redraw_full();
        return RESULT_STAY;
    }
    return result;
}

int show_scouting_help() {
    const int result = show_help(SCREEN_SCOUTING);
    if (result == RESULT_STAY) redraw_full();
    return result;
}

int act_on(int event) {
    if (!callup_team) {
        show_message("NO TEAM IS HUMAN MANAGED.", "", "", 1);
        return RESULT_CANCEL;
    }
    // Knobs are tried before the menu bar, but not while the pointer is on a menu title, so that a
    // press there still opens the menu.
    if (mouse_state.buttons != 0 && menu_title_at_mouse() == 0) {
        const int slider = knob_under_pointer();
        if (slider >= 0) {
            drag_knob(slider);
            return RESULT_STAY;
        }
    }
    const int bar = open_menu_bar(event);
    // A code chosen in the bar takes the place of the event, so F6 and F10 work the same from the
    // keyboard and from the menu.
    const int code = bar >= 0 ? bar : event;
    if (code >= KEY_F1 && code <= KEY_F5) return RESULT_STAY;
    if (code == KEY_F6) return other_team();
    if (code == KEY_F10) return show_scouting_help();
    if (code == KEY_ENTER && selected_field == FIELD_OTHER_TEAM) return other_team();
    // The whole team record is copied back, not only the slider values, and the working team stays
    // in use.
    if (code == KEY_ENTER && selected_field == FIELD_RESTORE) {
        *callup_team = *callup_team_saved;
        redraw_plain();
        return RESULT_STAY;
    }
    // Keys and clicks that mean nothing here; a code chosen in the bar leaves.
    return bar >= 0 ? code : RESULT_STAY;
}

void leave() {
    if (!callup_team) return;
    // The order matters: the working team is stored first, then the user's team is reloaded if
    // need be, and only then is the working copy freed.
    store_team(*callup_team);
    reload_user_team_if_working();
    free_working_team();
}

int scouting_event(int event) {
    const int result = act_on(event);
    // RESULT_STAY is tested as a bit, so every result without it, menu codes included, saves the
    // team on the way out.
    if ((result & RESULT_STAY) == 0) leave();
    return result;
}

const ScreenDescriptor scouting_screen =
    setup_descriptor(scouting_background, scouting_fields, scouting_drag_classes, scouting_setup,
                     scouting_text, scouting_event);

} // namespace

int scouting_groove_start(int slider) { return slider < LEFT_COLUMN_SLIDERS ? 101 : 334; }
// The second column starts again at the height of the first: slider 0 gives 129 and slider 5 gives
// 404, then slider 6 gives 330 - 201 = 129 and slider 7 gives 184, level with slider 1.
int scouting_knob_top(int slider) {
    return slider < LEFT_COLUMN_SLIDERS ? 129 + 55 * slider : 55 * slider - 201;
}

void register_scouting_screen() { register_screen(SCREEN_SCOUTING, &scouting_screen); }

} // namespace vellamore
