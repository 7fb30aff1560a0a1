// The screen table, the screen runner and the palette groups.
#include "generic/screens2.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/input.h"
#include "generic/mouse.h"
#include "generic/msgbox.h"
#include "generic/music.h"
#include "generic/sctrans.h"
#include "platform/input.h"

namespace vellamore {

const ScreenDescriptor* screen_table[SCREEN_COUNT] = {};
int screen_palette_group = NO_PALETTE_GROUP;
std::uint8_t current_screen_number = NO_SCREEN_NUMBER;
ScreenHooks screen_hooks;

namespace {

constexpr int PALETTE_GROUP_COUNT = 19;
constexpr std::array<const char*, PALETTE_GROUP_COUNT> GROUP_FILES = {
    "action.pal", "league.pal", "gmc.pal",      "season.pal", "manager.pal",
    "util.pal",   "",           "mainmenu.pal", "",           "trophy.pal",
    "",           "editcolo.pal", "",           "",           "",
    "overlay.pal", "pickplay.pal", "namepop.pal", "choose.pal"};

struct GroupScreens {
    int group;
    std::initializer_list<int> screens;
};

// The group of every screen; the rest keep the palette that is loaded.
const std::array<std::int8_t, SCREEN_COUNT> screen_groups = [] {
    std::array<std::int8_t, SCREEN_COUNT> groups{};
    // The zeros the array starts with would name a real group, so screens absent from the table
    // have to be set to NO_PALETTE_GROUP first.
    groups.fill(NO_PALETTE_GROUP);
    const GroupScreens table[] = {
        {0, {6, 7, 22, 24, 68}},
        {1, {39, 40, 43, 75, 82}},
        {2, {44, 46, 47, 48, 49, 50, 67, 73}},
        {3, {0, 1, 3, 4, 11, 14, 17, 18, 19, 20, 30, 31, 32, 33, 34, 35, 36, 37, 41, 78, 80}},
        {4, {8, 9, 10, 51, 52, 53, 54, 55, 56, 57}},
        {5, {58, 59, 61, 63, 66, 76, 77, 92, 93, 94, 95, 96, 97, 98, 99, 100}},
        {7, {23, 74}},
        {9, {25}},
        {PALETTE_GROUP_STADIUM, {15}},
        {11, {62}},
        {15, {42}},
        {16, {64}},
        {17, {60, 108}},
        {18, {2, 5, 79, 81}},
    };
    // Screen numbers index the array directly and must be below SCREEN_COUNT. A screen listed
    // under two groups would get the later one.
    for (const GroupScreens& entry : table) {
        for (int screen : entry.screens) groups[static_cast<std::size_t>(screen)] = static_cast<std::int8_t>(entry.group);
    }
    return groups;
}();

// For these screens screen_event_loop neither starts nor stops music, so what the screen beneath
// was playing goes on.
constexpr int POPUP_SCREENS[] = {12, 38, 42, 45, 64, 70, 71, 72, 73, 88, 89, 101, 102, 103, 104, 105, 106, 107};
// The tips and trophy movies and the watch screens bring no music of their own.
constexpr int QUIET_SCREENS[] = {23, 25, 30, 31, 32, 80};

std::string stadium_palette;

bool listed(const int* first, const int* last, int number) {
    for (const int* p = first; p != last; ++p) {
        if (*p == number) return true;
    }
    return false;
}

// Screen numbers are bytes.
int screen_byte(int number) { return number & 0xFF; }

void refuse_screen(int number) {
    char line[40];
    std::snprintf(line, sizeof line, "SCREEN %d", number);
    show_message("THIS SCREEN IS NOT AVAILABLE.", line, "", 1);
}

void tell_host(int number) { host::set_current_screen_number(number); }

// An installed hook replaces the real player entirely; end_music follows the same rule.
void start_music() {
    if (screen_hooks.start_next_music_track != nullptr) {
        screen_hooks.start_next_music_track();
    } else {
        start_next_music_track();
    }
}

void end_music() {
    if (screen_hooks.stop_music != nullptr) {
        screen_hooks.stop_music();
    } else {
        stop_music();
    }
}

} // namespace

bool register_screen(int number, const ScreenDescriptor* screen) {
    if (number < 0 || number >= SCREEN_COUNT) return false;
    screen_table[number] = screen;
    return true;
}

const ScreenDescriptor* screen_descriptor(int number) {
    if (number < 0 || number >= SCREEN_COUNT) return nullptr;
    return screen_table[number];
}

// Switches the descriptor, the pending transfer and the host's number together, but leaves
// current_screen_number alone. An empty table slot makes the current descriptor null, which
// draw_screen accepts by drawing nothing.
void make_screen_current(int number) {
    number = screen_byte(number);
    set_current_descriptor(screen_descriptor(number));
    request_full_transfer();
    tell_host(number);
}

// Changes only the descriptor: no transfer is requested and the host is not told.
void select_screen(int number) { set_current_descriptor(screen_descriptor(screen_byte(number))); }

int is_popup_screen(int number) {
    return listed(std::begin(POPUP_SCREENS), std::end(POPUP_SCREENS), number) ? 1 : 0;
}

int screen_palette_group_of(int number) {
    if (number < 0 || number >= SCREEN_COUNT) return NO_PALETTE_GROUP;
    return screen_groups[static_cast<std::size_t>(number)];
}

const char* palette_group_file(int group) {
    // The pointer belongs to stadium_palette, so it holds only until set_stadium_palette_file next
    // changes the name.
    if (group == PALETTE_GROUP_STADIUM) return stadium_palette.c_str();
    if (group < 0 || group >= PALETTE_GROUP_COUNT) return "";
    return GROUP_FILES[static_cast<std::size_t>(group)];
}

void set_stadium_palette_file(const char* name) { stadium_palette = name != nullptr ? name : ""; }

int load_screen_palette(int number) {
    const int group = screen_palette_group_of(screen_byte(number));
    if (group == NO_PALETTE_GROUP) return 0;
    // A group that is already loaded is skipped to avoid a needless fade. The stadium group is the
    // exception, because its file name can change while the group number stays the same.
    if (group == screen_palette_group && group != PALETTE_GROUP_STADIUM) return 0;
    const char* file = palette_group_file(group);
    if (file[0] == '\0') return 0; // the stadium view has not named its palette
    screen_palette_group = group;
    show_cursor(0);
    // The old picture is faded out before the colours change. Nothing here fades back in;
    // run_screen does that once the new screen has been presented.
    fade_out(0);
    load_palette(file);
    return 1;
}

void forget_palette_group() { screen_palette_group = NO_PALETTE_GROUP; }

void draw_screen() {
    const ScreenDescriptor* screen = current_screen;
    if (screen == nullptr) return;
    if (screen->backgrounds != nullptr) {
        // A descriptor has one entry before the end marker; the walk stops after a few anyway.
        constexpr int BACKGROUND_WALK_LIMIT = 4;
        const BackgroundEntry* entry = screen->backgrounds;
        for (int i = 0; i < BACKGROUND_WALK_LIMIT && entry->kind != BACKGROUND_END; ++i, ++entry) {
            // Other entry kinds, such as BACKGROUND_KEEP, load nothing. The index is checked
            // against word_count before the image number is read.
            if (entry->kind == BACKGROUND_IMAGE && screen->words != nullptr &&
                entry->word_index < screen->word_count) {
                load_screen_image(screen->words[entry->word_index]);
            }
        }
    }
    if (screen_hooks.reset_scrollers != nullptr) screen_hooks.reset_scrollers();
    if (screen->setup != nullptr) screen->setup(screen, 0);
    set_cursor_image(CURSOR_ARROW, 1);
    request_full_transfer();
}

// Feeds input to the run callback until a result comes back without the RESULT_STAY bit. Popups
// leave the music alone; a quiet screen starts none but still stops it at the end.
int screen_event_loop(int number) {
    number = screen_byte(number);
    const bool popup = is_popup_screen(number) != 0;
    if (!popup && !listed(std::begin(QUIET_SCREENS), std::end(QUIET_SCREENS), number)) {
        start_music();
    }
    // Drops keys typed before the screen appeared, so they do not act on it.
    flush_keyboard();
    // The run callback may run other screens, which change current_screen: the loop keeps
    // handing its events to its own screen.
    const ScreenDescriptor* screen = screen_descriptor(number);
    int result = RESULT_STAY;
    do {
        screen_redrawn = 0;
        const int event = poll_input();
        // A screen without a run callback gets RESULT_CANCEL, which ends the loop after one pass.
        result = screen != nullptr && screen->run != nullptr ? screen->run(event) : RESULT_CANCEL;
        if (screen_redrawn != 0) present_screen();
        // No input, or a button held that changed nothing: sleep until the user does something.
        const bool idle = event == EVENT_NONE || (event == EVENT_MOUSE_DOWN && screen_redrawn == 0);
        // A held button that caused a redraw does not sleep, so dragging keeps running at full
        // pace.
        if ((result & RESULT_STAY) != 0 && idle) idle_wait_step();
    } while ((result & RESULT_STAY) != 0);
    if (!popup) end_music();
    return result;
}

// On return, current_screen and current_screen_number are not put back; only the host's number is.
// A caller that goes on using them must restore them itself, as print_current_screen_dialog does.
int run_screen(int number) {
    number = screen_byte(number);
    const ScreenDescriptor* screen = screen_descriptor(number);
    if (screen == nullptr) {
        refuse_screen(number);
        return RESULT_NO_SCREEN;
    }
    const int caller = host::current_screen_number();
    set_current_descriptor(screen);
    if (screen_hooks.reset_options_menu != nullptr) screen_hooks.reset_options_menu(0);
    // Turns the Manager menu's "Select New Team(s)...F6" off.
    if (screen_hooks.set_manager_menu_mask != nullptr) screen_hooks.set_manager_menu_mask(0xFF7F);
    load_screen_palette(number);
    draw_screen();
    show_cursor(1);
    present_screen();
    // The picture is drawn and presented while the palette is still dark, so the fade reveals a
    // finished screen. It is skipped when nothing was faded out.
    if (palette_faded == 1) fade_in(0);
    current_screen_number = static_cast<std::uint8_t>(number);
    tell_host(number);
    const int result = screen_event_loop(number);
    set_cursor_image(CURSOR_ARROW, 1);
    // The caller's screen is the one the user stands on again.
    tell_host(caller);
    return result;
}

// Shows a screen again without an event loop, a palette load or music. It returns the screen
// number, even when the screen is missing and only the message was shown.
int reenter_screen(int number, int flags) {
    number = screen_byte(number);
    const ScreenDescriptor* screen = screen_descriptor(number);
    if (screen == nullptr) {
        refuse_screen(number);
        return number;
    }
    set_current_descriptor(screen);
    // Flag 2 asks for a full redraw with the background, and setup then receives 0. Without it
    // only setup runs, and it gets the flags themselves.
    if ((flags & 2) != 0) {
        draw_screen();
    } else if (screen->setup != nullptr) {
        screen->setup(screen, flags);
    }
    show_cursor(1);
    present_screen();
    current_screen_number = static_cast<std::uint8_t>(number);
    tell_host(number);
    return number;
}

void warp_mouse_to_field(int field, int column) {
    screen_redrawn = 1;
    FieldGeometry g;
    if (!current_field(field, g) || g.type == 0) return;
    int x = static_cast<std::int16_t>(g.q[WORD_LEFT]);
    const int y = static_cast<std::int16_t>(g.q[WORD_TOP]) + 4;
    if (g.type == FIELD_ROW) {
        int start = x;
        int width = 0;
        // The column's start is taken only when the span exists; otherwise x remains the left edge
        // of the row.
        if (row_column_span(g, column, start, width)) x = start;
        x += 1;
    } else if (g.type == FIELD_BOX) {
        x += 1;
    } else {
        x += 4;
    }
    set_mouse_position(x, y);
}

} // namespace vellamore
