/*
 * Shows the ranked general managers and the details of the one chosen. Setup takes a fresh list
 * from gm_review_list into review_list, and the text callback maps each field number to a detail
 * box or, offset by first_row, to a ranking row. Choosing a row changes selected_entry and
 * scrolling changes first_row; both then repaint the whole screen from that shared state. Events
 * enter through review_run, which empties the list as soon as a result without RESULT_STAY ends
 * the screen.
 */
#include "shell/gmrevscr.h"

#include <cstring>
#include <vector>

#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/cmpload.h"
#include "generic/vga.h"
#include "manager/gmreview.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "shell/barkeys.h"
#include "shell/setupkit.h"

namespace vellamore {

namespace {

constexpr int DETAIL_BOXES = 9;
// Fields 0 to 8 are the detail boxes and 9 to 14 the ranking rows, 15 in all. DETAIL_BOXES has to
// equal GM_REVIEW_FIRST_ROW, because review_text splits the fields at the first and subtracts the
// second.
constexpr int FIELD_COUNT = GM_REVIEW_FIRST_ROW + GM_REVIEW_ROWS;
constexpr int ROW_TOP = 345;
constexpr int ROW_PITCH = 14;
constexpr int SCROLL_X = 410;
constexpr int SCROLL_TOP = ROW_TOP + 14;
constexpr int SCROLL_BOTTOM = ROW_TOP + 5 * ROW_PITCH - 1;

SetupFields make_review_fields() {
    SetupFields table = start_setup_fields(GM_REVIEW_PICTURE);
    add_setup_box(table, 92, 108, 260, 17, RESTORE_COLOUR, RESTORE_COLOUR);
    // Box 0 is the wide line at 108; the other eight stand 21 apart, from 141 for box 1 to 288 for
    // box 8.
    for (int box = 1; box < DETAIL_BOXES; ++box)
        add_setup_box(table, 92, 141 + 21 * (box - 1), 69, 17, RESTORE_COLOUR, RESTORE_COLOUR);
    for (int row = 0; row < GM_REVIEW_ROWS; ++row)
        add_setup_row(table, 41, ROW_TOP + ROW_PITCH * row, 362, 13, 126, 125, {84, 336});
    finish_setup_fields(table);
    return table;
}
SetupFields review_fields = make_review_fields();
std::vector<std::uint8_t> review_drag_classes;
constexpr BackgroundEntry review_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

std::vector<GmRecord> review_list;
// An index into the whole list, not a visible row, so the choice survives scrolling.
std::size_t selected_entry = 0; // review_list.size(): none
std::uint32_t first_row = 0, thumb_percent = 0;

std::string fixed_text_of(std::uint32_t value, unsigned decimals) {
    char text[16] = {};
    format_fixed(value, decimals, text);
    return text;
}
// Negative values become 0 before the cast, which would otherwise wrap them to huge unsigned
// numbers.
std::string number_text(long value) {
    char text[16] = {};
    format_number(static_cast<std::uint32_t>(value < 0 ? 0 : value), text);
    return text;
}
std::string won_lost_text(long won, long lost) {
    char text[32] = {};
    format_won_lost(static_cast<std::uint32_t>(won < 0 ? 0 : won),
                    static_cast<std::uint32_t>(lost < 0 ? 0 : lost), text);
    return text;
}
// A season's record; while none is stored (255), the running regular-season record.
std::string season_text(const GmRecord& gm, std::uint8_t wins, std::uint8_t losses) {
    // One missing half is enough to fall back, so a stored number is never paired with 255.
    if (wins == 255 || losses == 255) return won_lost_text(gm.wins, gm.losses);
    return won_lost_text(wins, losses);
}

void restrict_options() {
    // Printing and the music only.
    for (int mask : {0xfffe, 0xfff1, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

void set_up_scroll_bar() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, GM_REVIEW_ROWS,
                        static_cast<std::uint32_t>(review_list.size()), first_row);
}

void draw_review_fields() {
    for (int field = 0; field < FIELD_COUNT; ++field) {
        // With first_row 3 and selected_entry 5 the highlight falls on field 11. When the chosen
        // entry is scrolled out of view no row is highlighted, though its details stay in the
        // boxes.
        const bool chosen_row = field >= GM_REVIEW_FIRST_ROW &&
                                first_row + static_cast<std::uint32_t>(field - GM_REVIEW_FIRST_ROW) ==
                                    selected_entry;
        if (chosen_row) draw_field_highlighted(field);
        else draw_field(field);
    }
}

void review_setup(const ScreenDescriptor*, int) {
    restrict_options();
    selected_field = NO_FIELD;
    // The list is filled before the scroll bar and the fields are drawn: the bar needs its size
    // and the fields take their text from it. Entry 0 is then chosen, so the top of the ranking
    // shows its details at once.
    review_list = gm_review_list();
    selected_entry = 0;
    first_row = thumb_percent = 0;
    draw_status_bar();
    set_up_scroll_bar();
    draw_review_fields();
    draw_menu_bar();
}

void redraw(bool reload) {
    restrict_options();
    make_screen_current(SCREEN_GM_REVIEW);
    current_screen_number = SCREEN_GM_REVIEW;
    // Help asks for the picture to be loaded again; the other callers make do with the saved
    // background.
    if (reload) load_screen_image(GM_REVIEW_PICTURE);
    else restore_background_picture();
    draw_status_bar();
    set_up_scroll_bar();
    draw_review_fields();
    draw_menu_bar();
    present_screen();
}

void review_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    std::string words;
    if (field < DETAIL_BOXES) {
        if (selected_entry < review_list.size()) words = gm_detail_text(review_list[selected_entry], field);
    } else if (field < FIELD_COUNT) {
        const std::size_t index = first_row + static_cast<std::size_t>(field - GM_REVIEW_FIRST_ROW);
        // Rows past the end of a short list keep the empty text set above.
        if (index >= review_list.size()) return;
        const GmRecord& gm = review_list[index];
        if (column != 1) style.alignment = ALIGN_CENTRE;
        // Ranks count from 1 over the whole list: with first_row 6 the top row shows 7.
        if (column == 0) words = number_text(static_cast<long>(index) + 1);
        else if (column == 1) words = std::string(field_text(gm.name));
        else words = gm_rating_text(static_cast<std::uint32_t>(gm.rating));
    }
    put_field_text(text, words);
}

int choose_row(int field) {
    const std::size_t index = first_row + static_cast<std::size_t>(field - GM_REVIEW_FIRST_ROW);
    // An empty row leaves the earlier choice as it was.
    if (index >= review_list.size()) return RESULT_STAY;
    selected_entry = index;
    redraw(false);
    return RESULT_STAY;
}

int scroll(std::uint16_t code) {
    // Needed only for the call; the redraw works out the highlight from selected_entry instead.
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(first_row, thumb_percent, code, static_cast<std::uint32_t>(review_list.size()),
                     GM_REVIEW_FIRST_ROW, GM_REVIEW_ROWS, SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X,
                     highlighted, 0);
    redraw(false);
    return RESULT_STAY;
}

// Handles menu codes and plain keys alike. They differ in the last line: an unhandled code from
// the bar is returned to leave the screen, while an unhandled key stays.
int act_on_code(int code, bool from_bar) {
    if (code >= KEY_F1 && code <= KEY_F4) return RESULT_STAY;
    if (code == KEY_F6) return RESULT_STAY;
    if (code == KEY_F5) {
        int menu_code = 0;
        // A result of 0 hands on the code the dialog put in menu_code; any other result repaints
        // this screen.
        if (print_current_screen_dialog(SCREEN_GM_REVIEW, &menu_code) == 0) return menu_code;
        redraw(false);
        return RESULT_STAY;
    }
    if (code == KEY_F10) {
        const int result = show_help(SCREEN_GM_REVIEW);
        if (result == RESULT_STAY) redraw(true);
        return result;
    }
    return from_bar ? code : RESULT_STAY;
}

int review_event(int event) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        // On KEY_ENTER selected_field holds the part of the bar that was hit, and scroll takes it
        // as its code. Other clicks end here.
        if (list_scroll_mouse(first_row, thumb_percent, SCROLL_X, SCROLL_TOP, SCROLL_BOTTOM,
                              static_cast<std::uint32_t>(review_list.size()), GM_REVIEW_ROWS) == KEY_ENTER)
            return scroll(selected_field);
        return RESULT_STAY;
    }
    const int bar = open_menu_bar(event);
    if (bar >= 0) return act_on_code(bar, true);
    if (event == KEY_ENTER && selected_field >= GM_REVIEW_FIRST_ROW && selected_field < FIELD_COUNT)
        return choose_row(selected_field);
    if (event == KEY_ENTER && selected_field >= SCROLL_THUMB) return scroll(selected_field);
    return act_on_code(event, false);
}

int review_run(int event) {
    const int result = review_event(event);
    // Tests the RESULT_STAY bit, so the list lives as long as the screen stays; the next setup
    // fills it again.
    if ((result & RESULT_STAY) == 0) review_list.clear();
    return result;
}

const ScreenDescriptor review_screen = setup_descriptor(
    review_background, review_fields, review_drag_classes, review_setup, review_text, review_run);

} // namespace

std::string gm_rating_text(std::uint32_t rating) { return fixed_text_of(rating, 1); }

std::string gm_detail_text(const GmRecord& gm, int box) {
    // Boxes 2 and 3 count regular season and postseason together, box 8 the postseason alone.
    const long wins = static_cast<long>(gm.wins) + gm.postseason_wins;
    const long losses = static_cast<long>(gm.losses) + gm.postseason_losses;
    switch (box) {
    case 0:
        return std::string(field_text(gm.name)) + ", " +
               gm_rating_text(static_cast<std::uint32_t>(gm.rating));
    case 1: return number_text(gm.seasons_completed);
    case 2: return won_lost_text(wins, losses);
    case 3: {
        const long games = wins + losses;
        // Tenths of a percent, rounded down: 50 wins and 32 losses give 50000 / 82 = 609, shown as
        // "60.9". Without any games the result is 0, which avoids dividing by zero.
        const long percent = games > 0 && wins > 0 ? wins * 1000 / games : 0;
        return fixed_text_of(static_cast<std::uint32_t>(percent), 1);
    }
    case 4: return season_text(gm, gm.best_wins, gm.best_losses);
    case 5: return season_text(gm, gm.worst_wins, gm.worst_losses);
    case 6: return number_text(gm.series_won);
    case 7: return number_text(gm.finals_won);
    case 8: return won_lost_text(gm.postseason_wins, gm.postseason_losses);
    default: return {};
    }
}

void register_gm_review_screen() { register_screen(SCREEN_GM_REVIEW, &review_screen); }

} // namespace vellamore
