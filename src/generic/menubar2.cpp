// The menu bar: drawing, hit tests and the tracking loop.
#include "generic/menubar2.h"

#include <array>
#include <cstdint>

#include "generic/font.h"
#include "generic/input.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/vga.h"
#include "model/universe.h"

namespace vellamore {

namespace {

// Draws the menu bar into the work screen and an opened menu into the overlay, so copying the work
// screen over the overlay removes the menu again. run_menu_bar sets the enable masks, picks the
// first menu and calls track_pull_down until the result no longer asks for another title. Drawing
// and hit tests share the geometry in menu_records. The universe's mode is asked for anew each
// time; general-manager mode changes the colours and puts GM Options in League's position, so
// positions and menu numbers differ there.
constexpr int RESULT_OPEN_TITLE = 0x8000;
constexpr int TITLE_HEIGHT = 25;
constexpr int BAR_HEIGHT = 29;
constexpr int ITEM_HEIGHT = 24;
constexpr int STATUS_BAR_Y = 451;

// Palette indices, initialised by position: the field order must match the order of the numbers in
// both tables below.
struct BarColours {
    std::uint8_t light, face, highlight, dark, edge, item, item_highlight, border, fill, left_line;
};
constexpr BarColours NORMAL_COLOURS{91, 92, 94, 95, 90, 92, 94, 90, 92, 108};
constexpr BarColours GM_COLOURS{86, 87, 89, 89, 85, 87, 89, 85, 87, 108};

bool gm_mode_on() { return current_universe != nullptr && current_universe->gm_mode == 1; }
const BarColours& colours() { return gm_mode_on() ? GM_COLOURS : NORMAL_COLOURS; }

// The menu shown at a title position and back.
int menu_at_position(int position) { return position == 1 && gm_mode_on() ? MENU_GM_OPTIONS : position; }
// The inverse of menu_at_position. Menus 1 and 7 both give position 1, so stepping sideways can
// work on positions alone.
int position_of_menu(int menu) { return menu == MENU_GM_OPTIONS ? 1 : menu; }

const MenuRecord& record_of(int menu) { return menu_records[static_cast<std::size_t>(menu)]; }
int pull_down_width(int menu) { return menu == MENU_UTILITIES ? 220 : 190; }
int item_width(int menu) { return pull_down_width(menu) - 6; }

void put_pixel(std::uint8_t* buffer, int x, int y, std::uint8_t colour) {
    // Clips for all the drawing below, which may therefore run past the screen edges.
    if (buffer == nullptr || x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT) return;
    buffer[static_cast<std::size_t>(y) * SCREEN_WIDTH + x] = colour;
}

void fill_rect(std::uint8_t* buffer, int x, int y, int width, int height, std::uint8_t colour) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) put_pixel(buffer, column, row, colour);
}

// Draws a piece of rows coloured by `rows`, with rounded corners on the given side(s): a
// corner pixel is black when it lies outside a radius-3 rounding.
template <std::size_t N>
void draw_piece(std::uint8_t* buffer, int x, int y, int width, const std::array<std::uint8_t, N>& rows,
                bool round_left, bool round_right) {
    for (int row = 0; row < static_cast<int>(N); ++row) {
        // Counts the black pixels at a rounded side: rows 0, 1, 2 give 3, 2, 1, and in a 25-row
        // piece rows 22, 23, 24 give 1, 2, 3. The rows between give 0.
        const int from_edge = row < 3 ? 3 - row : (row >= static_cast<int>(N) - 3 ? row - (static_cast<int>(N) - 4) : 0);
        for (int column = 0; column < width; ++column) {
            std::uint8_t colour = rows[static_cast<std::size_t>(row)];
            if (round_left && column < from_edge) colour = 0;
            if (round_right && width - 1 - column < from_edge) colour = 0;
            put_pixel(buffer, x + column, y + row, colour);
        }
    }
}

std::array<std::uint8_t, TITLE_HEIGHT> normal_tab_rows() {
    const BarColours& c = colours();
    std::array<std::uint8_t, TITLE_HEIGHT> rows{};
    for (int r = 0; r < TITLE_HEIGHT; ++r) {
        std::uint8_t colour = c.face;
        if (r <= 3 || r == 18) colour = c.light;
        else if (r == 5) colour = c.highlight;
        else if (r >= 20) colour = c.dark;
        rows[static_cast<std::size_t>(r)] = colour;
    }
    return rows;
}

// The normal tab's pattern moved down three rows below a black gap: the bands at rows 0 to 3 and
// 18 come to 3 to 6 and 21, and the highlight at 5 comes to 8. draw_title lowers the text by the
// same three rows.
std::array<std::uint8_t, TITLE_HEIGHT> open_tab_rows() {
    const BarColours& c = colours();
    std::array<std::uint8_t, TITLE_HEIGHT> rows{};
    for (int r = 0; r < TITLE_HEIGHT; ++r) {
        std::uint8_t colour = c.face;
        if (r <= 2) colour = 0;
        else if ((r >= 3 && r <= 6) || r == 21) colour = c.edge;
        else if (r == 8 || r >= 23) colour = c.highlight;
        rows[static_cast<std::size_t>(r)] = colour;
    }
    return rows;
}

std::array<std::uint8_t, BAR_HEIGHT> raised_bar_rows() {
    const BarColours& c = colours();
    std::array<std::uint8_t, BAR_HEIGHT> rows{};
    for (int r = 0; r < BAR_HEIGHT; ++r) {
        std::uint8_t colour = c.face;
        if (r == 0 || r == 7) colour = c.highlight;
        else if ((r >= 1 && r <= 5) || r == 23) colour = c.light;
        else if (r >= 25) colour = c.dark;
        rows[static_cast<std::size_t>(r)] = colour;
    }
    return rows;
}

std::array<std::uint8_t, BAR_HEIGHT> pressed_bar_rows() {
    const BarColours& c = colours();
    std::array<std::uint8_t, BAR_HEIGHT> rows{};
    for (int r = 0; r < BAR_HEIGHT; ++r) {
        std::uint8_t colour = c.face;
        if (r <= 2) colour = 0;
        else if (r == 3 || r == 10 || r == 28) colour = c.highlight;
        else if ((r >= 4 && r <= 8) || r == 26) colour = c.edge;
        rows[static_cast<std::size_t>(r)] = colour;
    }
    return rows;
}

// Each row has one colour across, so only the rounded corners tell the pieces apart. Keep width at
// least left_end + right_end, or the middle vanishes and the ends overlap.
template <std::size_t N>
void draw_bar(std::uint8_t* buffer, int x, int y, int width, const std::array<std::uint8_t, N>& rows,
              int left_end, int right_end) {
    draw_piece(buffer, x, y, left_end, rows, true, false);
    draw_piece(buffer, x + left_end, y, width - left_end - right_end, rows, false, false);
    draw_piece(buffer, x + width - right_end, y, right_end, rows, false, true);
}

// Only the open look goes to the overlay. The work screen keeps the normal tab, ready to be copied
// back when the menu closes.
void draw_title(int menu, bool open) {
    const MenuRecord& record = record_of(menu);
    const int x = static_cast<int>(record.title_x);
    const int width = static_cast<int>(record.title_width);
    TextStyle style{};
    style.alignment = ALIGN_CENTRE;
    if (open) {
        draw_bar(overlay_screen, x, 0, width, open_tab_rows(), 7, 6);
        style.font = FONT_BUTTON_HIGHLIGHT;
        draw_overlay_text(style, 10, x + width / 2, menu_title_label(menu));
    } else {
        draw_bar(work_screen, x, 0, width, normal_tab_rows(), 7, 6);
        style.font = FONT_BUTTON;
        draw_text(style, 7, x + width / 2, menu_title_label(menu));
    }
}

void draw_item(int menu, int item, bool highlighted) {
    const MenuRecord& record = record_of(menu);
    const int x = static_cast<int>(record.pull_down_x);
    const BarColours& c = colours();
    fill_rect(overlay_screen, x + 2, 27 + ITEM_HEIGHT * item, item_width(menu), ITEM_HEIGHT,
              highlighted ? c.item_highlight : c.item);
    TextStyle style{};
    // The disabled font wins over the highlighted one, though the highlight colour is still drawn
    // behind a disabled item.
    if (!menu_item_enabled(menu, item)) style.font = FONT_DROP_GRAY;
    else style.font = highlighted ? FONT_MENU_HIGHLIGHT : FONT_MENU;
    draw_overlay_text(style, 34 + ITEM_HEIGHT * item, x + 7, menu_item_label(menu, item));
}

void draw_pull_down_box(int menu) {
    const MenuRecord& record = record_of(menu);
    const int x = static_cast<int>(record.pull_down_x);
    const int width = pull_down_width(menu);
    const int count = static_cast<int>(record.item_count);
    const int height = ITEM_HEIGHT * count + 4;
    const BarColours& c = colours();
    const int border_right = width - 4; // 186, or 216 for Utilities
    fill_rect(overlay_screen, x, 26, 1, height - 3, c.left_line);
    fill_rect(overlay_screen, x + 1, 26, border_right, 1, c.border);
    fill_rect(overlay_screen, x + 1, 27, 1, height - 4, c.border);
    fill_rect(overlay_screen, x + border_right, 27, 1, height - 4, c.border);
    fill_rect(overlay_screen, x + 2, 27, border_right - 2, height - 4, c.fill);
    // The shadow right of the border and under the items.
    fill_rect(overlay_screen, x + border_right + 1, 26, 3, 1, 0);
    fill_rect(overlay_screen, x + border_right + 1, 29, 3, height - 3, 0);
    // With seven items this strip starts at row 194, the last item's bottom row. draw_item paints
    // over that part later, leaving rows 195 to 197 as shadow below the items.
    fill_rect(overlay_screen, x + 2, 26 + height - 4, border_right + 2, 4, 0);
}

// The box must come before the items because its fill covers their area. NO_FIELD matches no
// index, so it leaves every item unhighlighted.
void draw_open_menu(int menu, int item) {
    draw_title(menu, true);
    draw_pull_down_box(menu);
    const int count = static_cast<int>(record_of(menu).item_count);
    for (int i = 0; i < count; ++i) draw_item(menu, i, i == item);
    present_overlay_screen();
}

// The item whose area holds the mouse (the last such), or 255.
int item_at_mouse(int menu) {
    const MenuRecord& record = record_of(menu);
    const int x = mouse_state.mouse_x;
    const int y = mouse_state.mouse_y;
    const int left = static_cast<int>(record.pull_down_x) + 2;
    const int right = static_cast<int>(record.pull_down_x) + pull_down_width(menu) - 2;
    int found = NO_FIELD;
    if (x < left || x > right) return found;
    for (int i = 0; i < static_cast<int>(record.item_count); ++i) {
        // Item 0 owns rows 27 to 50 and item 1 rows 51 to 74: no gap and no overlap.
        if (y >= 27 + ITEM_HEIGHT * i && y <= 50 + ITEM_HEIGHT * i) found = i;
    }
    return found;
}

void move_highlight(int menu, int& item, int to) {
    // The tracking loop calls this repeatedly while a button is held; without the test each call
    // would redraw and present.
    if (to == item) return;
    if (item != NO_FIELD) draw_item(menu, item, false);
    item = to;
    if (item != NO_FIELD) draw_item(menu, item, true);
    present_overlay_screen();
}

int neighbour_menu(int menu, int step) {
    // Adding the position count keeps the left side of % from going negative: left of Main is (0 -
    // 1 + 7) % 7 = 6, Opt.
    const int position = (position_of_menu(menu) + step + MENU_TITLE_POSITIONS) % MENU_TITLE_POSITIONS;
    return menu_at_position(position);
}

} // namespace

int menu_title_at_mouse() {
    const int x = mouse_state.mouse_x;
    if (mouse_state.mouse_y >= TITLE_HEIGHT) return 0;
    for (int position = 0; position < MENU_TITLE_POSITIONS; ++position) {
        const int menu = menu_at_position(position);
        const MenuRecord& record = record_of(menu);
        const int left = static_cast<int>(record.title_x);
        // A title's first column belongs to no title: Main answers to columns 1 to 74, League to
        // 76 to 174, and column 75 gives 0.
        if (x >= left + 1 && x <= left + static_cast<int>(record.title_width) - 1) return menu + 1;
    }
    return 0;
}

int mouse_button_down() { return mouse_state.buttons != 0 ? 1 : 0; }

int track_pull_down(int menu, int& item) {
    const int count = static_cast<int>(record_of(menu).item_count);
    draw_open_menu(menu, item);
    for (;;) {
        const int key = poll_keys_and_shots();
        const std::uint16_t buttons = mouse_state.buttons;
        // Must be read before the next line overwrites it: a release is no button now after a
        // nonzero value on the pass before.
        const bool was_down = mouse_buttons_last != 0;
        mouse_buttons_last = buttons;
        switch (key) {
        case KEY_UP:
            // Up wraps from the first item to the last but ignores a menu without a highlight,
            // where Down starts at item 0. Neither skips disabled items.
            if (item != NO_FIELD) move_highlight(menu, item, item == 0 ? count - 1 : item - 1);
            continue;
        case KEY_DOWN:
            move_highlight(menu, item, item == NO_FIELD || item == count - 1 ? 0 : item + 1);
            continue;
        case KEY_PAGE_UP:
            if (item != NO_FIELD) move_highlight(menu, item, 0);
            continue;
        case KEY_PAGE_DOWN:
            if (item != NO_FIELD) move_highlight(menu, item, count - 1);
            continue;
        case KEY_LEFT:
            // A menu reached by key opens with its first item highlighted; one reached by the
            // mouse opens with none.
            item = 0;
            return RESULT_OPEN_TITLE + neighbour_menu(menu, -1);
        case KEY_RIGHT:
            item = 0;
            return RESULT_OPEN_TITLE + neighbour_menu(menu, 1);
        case KEY_ENTER:
            // With nothing highlighted, Enter only highlights the first item and a second Enter
            // chooses it. On a disabled item it does nothing.
            if (item == NO_FIELD) move_highlight(menu, item, 0);
            else if (menu_item_enabled(menu, item)) return menu_code(menu, item);
            continue;
        case KEY_ESC:
            return RESULT_STAY;
        default:
            break;
        }
        if (key != 0) continue;
        const int title = menu_title_at_mouse();
        if (buttons != 0) {
            // Dragging along the titles with the button held opens each menu as the pointer enters
            // its title.
            if (title != 0 && title - 1 != menu) {
                item = NO_FIELD;
                return RESULT_OPEN_TITLE + (title - 1);
            }
            move_highlight(menu, item, title != 0 ? NO_FIELD : item_at_mouse(menu));
        } else if (was_down) {
            if (item == NO_FIELD) {
                // Off the titles, title is 0 and title - 1 is -1, which matches no menu, so
                // letting go there closes the pull-down. Letting go on the menu's own title keeps
                // it open with the first item highlighted.
                if (title - 1 != menu) return RESULT_STAY;
                move_highlight(menu, item, 0);
            } else if (menu_item_enabled(menu, item)) {
                return menu_code(menu, item);
            }
        }
        idle_wait_step(); // nothing was typed: sleep until the user does something
    }
}

int run_menu_bar(int from_mouse) {
    if (gm_mode_on()) {
        set_gm_challenge_menus();
    } else {
        set_league_menus();
    }
    int menu = 0;
    int item = 0;
    if (from_mouse != 0) {
        menu = menu_title_at_mouse() - 1;
        if (menu < 0) return RESULT_STAY;
        // Counts the opening press as held, so a button let go before the first poll is still seen
        // as a release. Opening by key stores 0 instead, so that no earlier press is taken for a
        // click.
        mouse_buttons_last = 1;
        item = NO_FIELD;
    } else {
        mouse_buttons_last = 0;
    }
    copy_work_to_overlay();
    int result = RESULT_STAY;
    for (;;) {
        result = track_pull_down(menu, item);
        // Wipes the pull-down just tracked, before either the next one is drawn or the overlay is
        // presented for the last time.
        copy_work_to_overlay();
        request_full_transfer();
        // Menu codes end at 7 * 16 + 15 = 127, so they never contain this bit. 0x8003 asks for
        // Manager next.
        if ((result & RESULT_OPEN_TITLE) == 0) break;
        menu = result & 0x7fff;
    }
    present_overlay_screen();
    if (result != RESULT_STAY) {
        // Opt code 99 gives 99 >> 4 = 6 and comes back as KEY_F4. Codes that match none of these
        // tests reach the caller unchanged.
        if ((result >> 4) == MENU_OPT) result = opt_menu_command(result);
        else if (result == menu_code(MENU_MANAGER, 7)) result = KEY_F6;
        else if (result == menu_code(MENU_HELP, 0)) result = KEY_F10;
    }
    return result;
}

void draw_menu_bar() {
    for (int position = 0; position < MENU_TITLE_POSITIONS; ++position) draw_title(menu_at_position(position), false);
    // Blackens rows 25 and 26 below the titles; an open pull-down starts at row 26.
    fill_rect(work_screen, 0, TITLE_HEIGHT, SCREEN_WIDTH, 2, 0);
}

void draw_status_bar() { draw_raised_bar(0, STATUS_BAR_Y, SCREEN_WIDTH); }

void draw_raised_bar(int x, int y, int width) { draw_bar(work_screen, x, y, width, raised_bar_rows(), 8, 6); }
void draw_pressed_bar(int x, int y, int width) { draw_bar(work_screen, x, y, width, pressed_bar_rows(), 8, 6); }
void draw_bar_left_end(int x, int y) { draw_piece(work_screen, x, y, 6, raised_bar_rows(), false, true); }
void draw_bar_right_end(int x, int y) { draw_piece(work_screen, x, y, 6, raised_bar_rows(), true, false); }

} // namespace vellamore
