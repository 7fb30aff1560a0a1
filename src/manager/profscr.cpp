// The manager profile (screen 56). Row r has six fields (6 r the left percentage, which
// raises the value; 6 r + 1 and 6 r + 2 the labels; 6 r + 3 the right percentage, which
// lowers it; 6 r + 4 and 6 r + 5 the description), then RESTORE and the team name. The
// sliders are drawn over the picture: the saved strip put back, the filled part of the track
// painted, the knob on top; a knob can be dragged.
#include "manager/profscr.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/drag.h"
#include "generic/fields.h"
#include "generic/font.h"
#include "generic/frames.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/mouse.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "manager/profile.h"
#include "manager/rosterscr.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "platform/input.h"
#include "season/fieldlist.h"

namespace vellamore {

namespace {

constexpr int FIELDS_PER_ROW = 6;
constexpr int RESTORE = PROFILE_ROWS * FIELDS_PER_ROW; // 24
constexpr int TITLE = RESTORE + 1;
constexpr int FIELDS = TITLE + 1;
constexpr int LAST_FIRST_SETTING = MANAGER_PROFILE_SIZE - PROFILE_ROWS; // 11
constexpr std::uint16_t PERCENT_FILL = 126, PERCENT_HIGHLIGHT = 125;
constexpr std::uint8_t BAR_COLOUR = 85;
constexpr std::uint8_t LABEL_INK = 5, DESCRIPTION_INK = 6;
constexpr int SCROLL_TOP = PROFILE_STRIP_TOP + 14;
constexpr int SCROLL_BOTTOM = PROFILE_STRIP_TOP + PROFILE_ROWS * PROFILE_ROW_PITCH - 28;
// All of the Opt menu off but "Select New Team(s)" and "Music On/Off".
constexpr int OPTIONS_MASK = 0xff60;

using ProfileFields = FieldList<1 + FIELDS * 6, FIELDS>;

ProfileFields make_fields() {
    ProfileFields list(PROFILE_PICTURE);
    for (int r = 0; r < PROFILE_ROWS; ++r) {
        const int dy = PROFILE_ROW_PITCH * r;
        list.box(PROFILE_LEFT_PERCENT_X, PROFILE_PERCENT_TOP + dy, 80, 15, PERCENT_FILL, PERCENT_HIGHLIGHT);
        list.box(PROFILE_TRACK_LEFT, 91 + dy, 150, 14, RESTORE_COLOUR, RESTORE_COLOUR);
        list.box(PROFILE_TRACK_LEFT + 150, 91 + dy, 150, 14, RESTORE_COLOUR, RESTORE_COLOUR);
        list.box(PROFILE_RIGHT_PERCENT_X, PROFILE_PERCENT_TOP + dy, 80, 15, PERCENT_FILL, PERCENT_HIGHLIGHT);
        list.box(PROFILE_STRIP_LEFT, 154 + dy, PROFILE_STRIP_WIDTH, 11, RESTORE_COLOUR, RESTORE_COLOUR);
        list.box(PROFILE_STRIP_LEFT, 165 + dy, PROFILE_STRIP_WIDTH, 11, RESTORE_COLOUR, RESTORE_COLOUR);
    }
    list.button(BUTTON_BAR, 250, 451, 140, 29, 0); // RESTORE
    list.box(20, 38, 580, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

ProfileFields profile_fields = make_fields();
std::array<std::uint8_t, FIELDS> profile_drag_classes = {};
constexpr BackgroundEntry profile_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

int first_setting = 0;
std::uint32_t thumb_percent = 0;
std::vector<std::uint8_t> strip; // the picture behind row 0's slider
std::unique_ptr<TeamRecord> restore_copy;

int row_setting(int row) { return first_setting + row; }
int row_offset(int row) { return PROFILE_ROW_PITCH * row; }
int shown_value(int row) { return current_team == nullptr ? 0 : profile_value(*current_team, row_setting(row)); }

int knob_left(int row) { return profile_knob_centre(shown_value(row)) - slider_knob_size().width / 2; }
int knob_top(int row) { return PROFILE_KNOB_TOP + row_offset(row); }

void save_strip() {
    strip.assign(static_cast<std::size_t>(PROFILE_STRIP_WIDTH * PROFILE_STRIP_HEIGHT), 0);
    if (background_screen == nullptr) return;
    move_rect(strip.data(), background_screen, PROFILE_STRIP_LEFT, PROFILE_STRIP_TOP, PROFILE_STRIP_WIDTH,
              SCREEN_WIDTH, 0, 0, PROFILE_STRIP_WIDTH, PROFILE_STRIP_HEIGHT, PROFILE_STRIP_HEIGHT);
}

// The strip put back, the filled part of the track (its non-zero pixels) painted, the knob
// on top unless it is being dragged, then the row's six fields.
void draw_row(int row, bool with_knob) {
    const int top = PROFILE_STRIP_TOP + row_offset(row);
    if (strip.size() == static_cast<std::size_t>(PROFILE_STRIP_WIDTH * PROFILE_STRIP_HEIGHT))
        put_image(work_screen, strip.data(), SCREEN_WIDTH, PROFILE_STRIP_HEIGHT, PROFILE_STRIP_WIDTH,
                  PROFILE_STRIP_LEFT, top);
    const int filled = profile_knob_centre(shown_value(row)) - PROFILE_TRACK_LEFT;
    const int track_top = PROFILE_TRACK_TOP + row_offset(row);
    for (int y = track_top; y < track_top + PROFILE_TRACK_HEIGHT; ++y)
        for (int x = PROFILE_TRACK_LEFT; x < PROFILE_TRACK_LEFT + filled; ++x) {
            std::uint8_t& pixel = work_screen[static_cast<std::size_t>(y * SCREEN_WIDTH + x)];
            if (pixel != 0) pixel = BAR_COLOUR;
        }
    if (with_knob) draw_sprite_frame(SLIDER_KNOB_SET, SLIDER_KNOB_FRAME, knob_top(row), knob_left(row), work_screen);
    add_dirty_rect(top, PROFILE_STRIP_LEFT, PROFILE_STRIP_HEIGHT, PROFILE_STRIP_WIDTH);
    screen_redrawn = 1;
    for (int k = 0; k < FIELDS_PER_ROW; ++k) draw_field(row * FIELDS_PER_ROW + k);
}

void set_up_scroller() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, PROFILE_SCROLL_X, PROFILE_ROWS, MANAGER_PROFILE_SIZE,
                        static_cast<std::uint32_t>(first_setting));
}

void draw_rows() {
    set_up_scroller();
    for (int row = 0; row < PROFILE_ROWS; ++row) draw_row(row, true);
}

void percent_text(int value, char* text) { std::snprintf(text, FIELD_TEXT_BYTES, "%d%%", value); }

void profile_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field == RESTORE) {
        copy_text(text, FIELD_TEXT_BYTES, "RESTORE");
        return;
    }
    if (field == TITLE) {
        if (current_team == nullptr) return;
        style.font = FONT_TITLE;
        copy_text(text, FIELD_TEXT_BYTES, field_text(current_team->name));
        upper_case_text(text);
        return;
    }
    const int row = field / FIELDS_PER_ROW;
    if (row >= PROFILE_ROWS) return;
    const ProfileLabels& labels = PROFILE_LABELS[row_setting(row)];
    const int value = shown_value(row);
    switch (field % FIELDS_PER_ROW) {
    case 0: percent_text(value, text); break;
    case 1:
    case 2:
        style.ink = LABEL_INK;
        style.shadow = 0;
        style.alignment = field % FIELDS_PER_ROW == 1 ? ALIGN_LEFT : ALIGN_RIGHT;
        copy_text(text, FIELD_TEXT_BYTES, field % FIELDS_PER_ROW == 1 ? labels.left : labels.right);
        break;
    case 3: percent_text(100 - value, text); break;
    default:
        style.font = FONT_SMALLER;
        style.ink = DESCRIPTION_INK;
        copy_text(text, FIELD_TEXT_BYTES, field % FIELDS_PER_ROW == 4 ? labels.line1 : labels.line2);
        break;
    }
}

void draw_profile_fields() {
    set_manager_menu_mask(0xffff);
    set_options_menu_mask(OPTIONS_MASK);
    draw_status_bar();
    save_strip();
    draw_rows();
    draw_field(RESTORE);
    draw_field(TITLE);
    draw_menu_bar();
}

void redraw(int how) {
    selected_field = NO_FIELD;
    redraw_season_screen(SCREEN_MANAGER_PROFILE, PROFILE_PICTURE, how, draw_profile_fields);
}

void take_restore_copy() {
    copy_current_team(restore_copy);
}

void profile_setup(const ScreenDescriptor*, int) {
    take_restore_copy();
    first_setting = 0;
    thumb_percent = 0;
    selected_field = NO_FIELD;
    draw_profile_fields();
}

// ---- Dragging a knob ----

int knob_under_pointer() {
    const SliderKnobSize knob = slider_knob_size();
    const int x = mouse_state.mouse_x;
    const int y = mouse_state.mouse_y;
    for (int row = 0; row < PROFILE_ROWS; ++row)
        if (x >= knob_left(row) && x < knob_left(row) + knob.width && y >= knob_top(row) &&
            y < knob_top(row) + knob.height)
            return row;
    return -1;
}

void set_row_value(int row, int value) {
    if (current_team == nullptr || value == shown_value(row)) return;
    current_team->manager_profile[row_setting(row)] = static_cast<std::uint8_t>(std::clamp(value, 0, 100));
}

// The knob becomes the cursor (its top-left the mouse position) and follows the mouse while
// the button is held and the knob stays over the track; a knob pulled past either end takes
// that end's value, however far the mouse jumped. Then the pointer is put back where it held the knob.
void drag_knob(int row) {
    teams_modified = 1;
    const SliderKnobSize knob = slider_knob_size();
    const int grip_x = mouse_state.mouse_x - knob_left(row);
    const int grip_y = mouse_state.mouse_y - knob_top(row);
    if (!make_drag_cursor(knob_left(row), knob_top(row), knob.width, knob.height, work_screen,
                          mouse_state.mouse_x, mouse_state.mouse_y))
        return;
    force_cursor(1);
    draw_row(row, false);
    present_screen();
    // A press that does not move keeps the value (the formula rounds the knob's own place down).
    const int start_x = mouse_state.mouse_x;
    for (;;) {
        const int x = mouse_state.mouse_x;
        const int before = shown_value(row);
        if (x != start_x) set_row_value(row, profile_value_at(x, knob.width));
        if (!profile_drag_in_range(x, knob.width) || mouse_state.buttons == 0) break;
        if (shown_value(row) != before) {
            draw_row(row, false);
            present_screen();
        }
        host::pump_events();
        idle_wait_step();
    }
    show_cursor(0);
    set_cursor_image(CURSOR_ARROW, 0);
    free_drag_cursor();
    set_mouse_position(knob_left(row) + grip_x, knob_top(row) + grip_y);
    show_cursor(1);
    mouse_buttons_last = 0;
    draw_row(row, true);
    present_screen();
}

// ---- Events ----

void click(int field) {
    if (current_team == nullptr) return;
    const int row = field / FIELDS_PER_ROW;
    const int kind = field % FIELDS_PER_ROW;
    if (row >= PROFILE_ROWS || (kind != 0 && kind != 3)) return;
    step_profile_setting(*current_team, row_setting(row), kind == 0 ? 1 : 0);
    draw_row(row, true);
    present_screen();
}

void scroll(std::uint16_t code) {
    std::uint32_t first = static_cast<std::uint32_t>(first_setting);
    std::uint16_t ignored = NO_FIELD;
    apply_scroll_code(first, thumb_percent, code, MANAGER_PROFILE_SIZE, 0, PROFILE_ROWS, ignored);
    first_setting = std::clamp(static_cast<int>(first), 0, LAST_FIRST_SETTING);
    draw_rows();
    present_screen();
}

int press_scroll_bar() {
    const int event = list_scroll_mouse(static_cast<std::uint32_t>(first_setting), thumb_percent, PROFILE_SCROLL_X,
                                        SCROLL_TOP, SCROLL_BOTTOM, MANAGER_PROFILE_SIZE, PROFILE_ROWS);
    return event != 0 ? event : EVENT_MOUSE_DOWN;
}

int enter(int field) {
    // Every click counts as a change of the team, also one that changes nothing.
    teams_modified = 1;
    if (field >= SCROLL_THUMB && field != NO_FIELD) {
        scroll(static_cast<std::uint16_t>(field));
    } else if (field == RESTORE) {
        if (current_team != nullptr && restore_copy) *current_team = *restore_copy;
        draw_rows();
        present_screen();
    } else {
        click(field);
    }
    return RESULT_STAY;
}

std::uint8_t no_card() { return TEAM_NO_PLAYER; }
const ManagerScreenKeys profile_keys{SCREEN_MANAGER_PROFILE, redraw, take_restore_copy, no_card};

int handle_event(int event) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        const int row = knob_under_pointer();
        if (row >= 0) {
            drag_knob(row);
            return RESULT_STAY;
        }
        event = press_scroll_bar();
    }
    if (event == KEY_ENTER) return enter(selected_field);
    // F1..F5 do nothing here (their Opt items are off); F6 picks another team, F10 is help.
    if (event >= KEY_F1 && event <= KEY_F5) return RESULT_STAY;
    return manager_shared_event(event, profile_keys, TEAM_NO_PLAYER);
}

// Leaving stores the team (no lineup synchronisation) and frees the strip and the copy.
int profile_run(int event) {
    const int result = leave_manager_screen(handle_event(event), false, restore_copy);
    if (result != RESULT_STAY) {
        strip.clear();
        strip.shrink_to_fit();
    }
    return result;
}

const ScreenDescriptor profile_screen{
    profile_background,          profile_fields.fields.data(), profile_fields.words.data(),
    profile_drag_classes.data(), profile_setup,                profile_text,
    profile_run,                 profile_fields.words.size(),  profile_drag_classes.size()};

} // namespace

void register_profile_screen() { register_screen(SCREEN_MANAGER_PROFILE, &profile_screen); }

} // namespace vellamore
