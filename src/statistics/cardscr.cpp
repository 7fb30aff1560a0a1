// The pages of the player card as screens: their field tables, the shared set-up, redraw and
// run callback, and show_player_card, which runs the page of each page code until the user
// leaves. The texts are card_field_text's (cardpop.cpp).
#include <array>
#include <cstdio>

#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "model/utility.h"
#include "statistics/cardpop.h"
#include "statistics/statform.h"

namespace vellamore {

namespace {

// Runs the seven card pages through one shared set of callbacks that take the current page's field
// numbers and result codes from the pages table. show_player_card saves the screen and loops:
// run_page sets page, card_team, card_slot and card_image, run_screen works through card_setup,
// card_text and card_event, and the code that comes back picks the next page or ends the loop. A
// field's number is its place in the order in which a layout function adds fields, so a layout,
// its row in pages and the field tests in card_text have to change together.
constexpr std::uint16_t BOX_FILL = 126;
constexpr int BOX_HEIGHT = 13;
constexpr int GRID_LEFT = 180;

// ---- field tables ----

// The identity line in two rows right of the portrait, spaced so that every text keeps its
// own place on a printed page too.
void add_header(ScreenLayout& l) {
    // Top, left and width of fields 0-11. The layouts call add_header first, because card_text and
    // the header rules count on these numbers.
    static constexpr int PLACES[12][3] = {
        {48, 178, 100}, {48, 290, 80}, {48, 380, 40}, {48, 430, 40},  // names, number, portrait
        {72, 178, 44},  {72, 230, 30}, {72, 268, 30}, {72, 306, 20},  // year, age, exp, bats
        {72, 334, 20},  {72, 362, 12}, {72, 382, 40}, {72, 430, 40}}; // throws, -, positions
    for (const auto& place : PLACES)
        l.box(BOX_FILL, place[0], place[1], place[2], BOX_HEIGHT, BOX_FILL);
}
int add_title(ScreenLayout& l) { return l.box(RESTORE_COLOUR, 88, 178, 417, 18, RESTORE_COLOUR); }
void add_row(ScreenLayout& l, int top, int count, int left = GRID_LEFT, int pitch = 42,
             int width = 38) {
    // With the defaults the boxes start at 180, 222, 264 and so on, 4 pixels apart; ten of them
    // end at 180 + 9 * 42 + 38 = 596.
    for (int i = 0; i < count; ++i) l.box(BOX_FILL, top, left + pitch * i, width, BOX_HEIGHT, BOX_FILL);
}
void add_buttons(ScreenLayout& l) {
    // The order gives the meaning: DONE first, then the two buttons that answer with
    // other_codes[0] and other_codes[1].
    for (int left : {60, 265, 470}) l.button(BUTTON_BEVEL, 402, left, 110, 24);
}
void add_tabs(ScreenLayout& l) {
    for (int left : {60, 150, 240}) l.sprite(SPRITE_BUTTON_WIDE, 382, left);
}
// Situation k at the left column (0..10), the complements 11..13 beside 8..10.
void add_selectors(ScreenLayout& l) {
    for (int k = 0; k < 14; ++k) {
        // A complement shares the row of stored situation k - 3: k = 11 gives row 8, so its button
        // stands at top 232, left 390, beside the one for k = 8.
        const int row = k < 11 ? k : k - 3;
        l.sprite(SPRITE_BUTTON_SMALL, 104 + 16 * row, k < 11 ? 180 : 390);
    }
}
// Three rows (total, vs left, vs right) of three rates and seven counts: the rates first,
// row by row, then the counts row by row.
void add_split_grid(ScreenLayout& l, int top) {
    // Two passes keep the numbers in blocks: from first field 12 the rates are 12-20 and the
    // counts 21-41, although both share the same three lines on the screen.
    for (int r = 0; r < 3; ++r) add_row(l, top + 18 * r, 3);
    for (int r = 0; r < 3; ++r) add_row(l, top + 18 * r, 7, GRID_LEFT + 3 * 42);
}

ScreenLayout batter_1_layout() {
    ScreenLayout l(CARD_IMAGE_BASE);
    add_header(l);
    add_split_grid(l, 215);  // 12-41
    add_row(l, 300, 4, GRID_LEFT, 70, 30); // 42-45
    // The title comes after the statistics here and on batter page 2, so its number is 46, where
    // the other pages have 12. The pages table carries this number.
    add_title(l);            // 46
    add_buttons(l);          // 47-49
    add_tabs(l);             // 50-52
    return l;
}
ScreenLayout batter_2_layout() {
    ScreenLayout l(CARD_IMAGE_BASE);
    add_header(l);
    add_row(l, 120, 6); // 12-17
    add_row(l, 165, 9); // 18-26
    add_row(l, 210, 5); // 27-31
    add_row(l, 255, 4); // 32-35
    add_row(l, 300, 6); // 36-41
    add_title(l);       // 42
    add_buttons(l);     // 43-45
    add_tabs(l);        // 46-48
    return l;
}
// Serves the third page of both sides, which is why their rows in pages have the same title,
// button, tab and selector numbers.
ScreenLayout situation_layout() {
    ScreenLayout l(CARD_IMAGE_BASE);
    add_header(l);
    add_title(l);        // 12
    add_row(l, 312, 10); // 13-22
    add_buttons(l);      // 23-25
    add_selectors(l);    // 26-39
    add_tabs(l);         // 40-42
    return l;
}
ScreenLayout pitcher_1_layout() {
    ScreenLayout l(CARD_IMAGE_BASE);
    add_header(l);
    add_title(l);                            // 12
    add_row(l, 120, 4, GRID_LEFT, 60, 50);   // 13-16
    // The pitch names stand 100 apart: the longest ("KNUCKLEBALL") keeps a space before the
    // next one on a printed page too.
    add_row(l, 165, 4, GRID_LEFT, 100, 90);  // 17-20
    // The same pitch of 100 as the names above puts each of these boxes at the left edge of its
    // pitch name: field 22 at 280, under field 18.
    add_row(l, 183, 4, GRID_LEFT, 100, 30);  // 21-24
    add_split_grid(l, 230);                  // 25-54
    add_buttons(l);                          // 55-57
    add_tabs(l);                             // 58-60
    return l;
}
ScreenLayout pitcher_2_layout() {
    ScreenLayout l(CARD_IMAGE_BASE);
    add_header(l);
    add_title(l);                          // 12
    add_row(l, 120, 11, GRID_LEFT, 38, 36); // 13-23
    add_row(l, 165, 5);                    // 24-28
    add_row(l, 210, 6);                    // 29-34
    add_row(l, 255, 8);                    // 35-42
    add_buttons(l);                        // 43-45
    add_tabs(l);                           // 46-48
    // Added last although it stands above the buttons, so the buttons and tabs keep the numbers
    // 43-48.
    add_row(l, 300, 2);                    // 49-50
    return l;
}
ScreenLayout fielding_layout() {
    ScreenLayout l(CARD_IMAGE_BASE);
    add_header(l);
    add_title(l); // 12
    // One box per call, so the fields are numbered down each column and not across the rows.
    for (int r = 0; r < 6; ++r) add_row(l, 120 + 18 * r, 1, 300);     // 13-18
    for (int r = 0; r < 7; ++r) add_row(l, 120 + 18 * r, 1, 370);     // 19-25
    for (int r = 0; r < 7; ++r) add_row(l, 120 + 18 * r, 1, 440);     // 26-32
    add_row(l, 120, 1, 540, 0, 30);                                   // 33
    add_row(l, 138, 1, 540, 0, 30);                                   // 34
    add_buttons(l);                                                   // 35-37
    return l;
}

// ---- pages ----

struct CardPage {
    int screen;
    int code;
    int title;
    int first_button;        // DONE, then the two other card kinds
    // The results of the second and third buttons: the first page of another side or the fielding
    // page.
    int other_codes[2];
    int first_tab;           // -1: no tabs
    // In field order from first_tab. One of them is the page's own code, by which own_tab finds
    // the tab to highlight.
    int tab_codes[3];
    int first_selector;      // -1: no situation selector
    // Null where first_selector is -1, so it may be followed only after is_selector has said yes.
    std::int32_t* situation; // the page's kept situation
    // The portrait lies 10 pixels below and 9 right of the overlay's corner on all seven pages,
    // also on pitcher page 1, where both are moved by 2.
    int overlay_y, overlay_x, portrait_y, portrait_x;
};

constexpr int NO_TABS = -1;

// In the order of the page codes, because run_page takes code - CARD_BATTER_1 as the index: 257 is
// entry 0 and 263 entry 6. layouts and descriptors follow the same order.
std::array<CardPage, 7> pages = {{
    {SCREEN_BATTER_CARD_1, CARD_BATTER_1, 46, 47, {CARD_PITCHER_1, CARD_FIELDING}, 50,
     {CARD_BATTER_1, CARD_BATTER_2, CARD_BATTER_3}, -1, nullptr, 33, 31, 43, 40},
    {SCREEN_BATTER_CARD_2, CARD_BATTER_2, 42, 43, {CARD_PITCHER_1, CARD_FIELDING}, 46,
     {CARD_BATTER_1, CARD_BATTER_2, CARD_BATTER_3}, -1, nullptr, 33, 31, 43, 40},
    {SCREEN_BATTER_CARD_3, CARD_BATTER_3, 12, 23, {CARD_PITCHER_1, CARD_FIELDING}, 40,
     {CARD_BATTER_1, CARD_BATTER_2, CARD_BATTER_3}, 26, &card_situation, 33, 31, 43, 40},
    {SCREEN_PITCHER_CARD_1, CARD_PITCHER_1, 12, 55, {CARD_BATTER_1, CARD_FIELDING}, 58,
     {CARD_PITCHER_1, CARD_PITCHER_2, CARD_PITCHER_3}, -1, nullptr, 35, 33, 45, 42},
    {SCREEN_PITCHER_CARD_2, CARD_PITCHER_2, 12, 43, {CARD_BATTER_1, CARD_FIELDING}, 46,
     {CARD_PITCHER_1, CARD_PITCHER_2, CARD_PITCHER_3}, -1, nullptr, 33, 31, 43, 40},
    {SCREEN_PITCHER_CARD_3, CARD_PITCHER_3, 12, 23, {CARD_BATTER_1, CARD_FIELDING}, 40,
     {CARD_PITCHER_1, CARD_PITCHER_2, CARD_PITCHER_3}, 26, &card_pitching_situation, 33, 31,
     43, 40},
    {SCREEN_FIELDING_CARD, CARD_FIELDING, 12, 35, {CARD_BATTER_1, CARD_PITCHER_1}, NO_TABS,
     {0, 0, 0}, -1, nullptr, 33, 31, 43, 40},
}};

// Must stay above descriptors: objects in one source file are set up from top to bottom, and
// make_descriptors reads these layouts.
std::array<ScreenLayout, 7> layouts = {batter_1_layout(),  batter_2_layout(),
                                       situation_layout(), pitcher_1_layout(),
                                       pitcher_2_layout(), situation_layout(),
                                       fielding_layout()};

// The page being run.
const CardPage* page = nullptr;

// The caller's team, not a copy; run_page sets it before a page starts, and shown_record follows
// it without a test.
TeamRecord* card_team = nullptr;
std::uint8_t card_slot = 0;
std::uint8_t card_image = CARD_IMAGE_BASE;

// Looked up again at each use, so a change of the viewed block shows at the next draw without
// starting the page again.
PlayerRecord& shown_record() { return team_player(*card_team, stats_view_block(), card_slot); }

bool is_button(const CardPage& p, int field) {
    return field >= p.first_button && field < p.first_button + 3;
}
bool is_tab(const CardPage& p, int field) {
    // The test for NO_TABS is needed: with first_tab at -1 the range alone would take fields 0 and
    // 1 for tabs.
    return p.first_tab != NO_TABS && field >= p.first_tab && field < p.first_tab + 3;
}
bool is_selector(const CardPage& p, int field) {
    // Without the first test, a first_selector of -1 would claim the fields 0-12, and the callers
    // would then follow a null situation pointer.
    return p.first_selector >= 0 && field >= p.first_selector && field < p.first_selector + 14;
}

void card_text(int field, int, TextStyle& style, char* text) {
    text[0] = '\0';
    // Right alignment is the default, for the columns of numbers; the tests further down change it
    // for the other texts.
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_RIGHT, ALIGN_RIGHT};
    if (page == nullptr || card_team == nullptr) return;
    if (is_button(*page, field)) {
        static constexpr const char* KIND_LABELS[3] = {"BATTING", "PITCHING", "FIELDING"};
        // Code 0 stands for DONE. On batter page 1, field 48 gives other_codes[48 - 47 - 1], the
        // first of the two.
        const int code = field == page->first_button ? 0 : page->other_codes[field - page->first_button - 1];
        style.alignment = ALIGN_CENTRE;
        // The label's colours follow field_look, so press has to set it before it draws the
        // button.
        style.ink = field_look == LOOK_NORMAL ? 82 : field_look == LOOK_HIGHLIGHTED ? 10 : 9;
        style.shadow = field_look == LOOK_NORMAL ? 0 : field_look == LOOK_HIGHLIGHTED ? 7 : 10;
        // The last case needs no test of its own, since other_codes holds just the batter, pitcher
        // and fielding codes.
        const char* label = code == 0                ? "DONE"
                            : code == CARD_BATTER_1  ? KIND_LABELS[0]
                            : code == CARD_PITCHER_1 ? KIND_LABELS[1]
                                                     : KIND_LABELS[2];
        std::snprintf(text, FIELD_TEXT_BYTES, "%s", label);
        return;
    }
    card_field_text(page->screen, shown_record(), field, text);
    if (field == page->title) {
        style.font = FONT_PORTRAIT;
        style.alignment = ALIGN_CENTRE;
    } else if (field == 0 || field == 1 || field == 3) {
        // These header texts start at their left edge; the rest of the header is centred by the
        // next case.
        style.alignment = ALIGN_LEFT;
    } else if (field < 12) {
        style.alignment = ALIGN_CENTRE;
    } else if (page->screen == SCREEN_PITCHER_CARD_1 && field >= 17 && field <= 20) {
        style.alignment = ALIGN_LEFT;
    } else if ((page->screen == SCREEN_PITCHER_CARD_1 && field >= 21 && field <= 24) ||
               (page->screen == SCREEN_BATTER_CARD_2 && field >= 12 && field <= 17) ||
               (page->screen == SCREEN_PITCHER_CARD_2 && field >= 29 && field <= 34)) {
        style.alignment = ALIGN_CENTRE;
    }
}

int own_tab(const CardPage& p) {
    for (int i = 0; i < 3; ++i)
        if (p.tab_codes[i] == p.code) return p.first_tab + i;
    // Reached on the fielding page, whose tab codes are 0 and match no page code.
    return NO_FIELD;
}

// The fields, the title's text, the buttons, the tabs with the page's own highlighted and the
// chosen situation highlighted.
void draw_card_fields() {
    const CardPage& p = *page;
    // A look left over from a press would give the button labels their highlighted ink.
    field_look = LOOK_NORMAL;
    for (int field = 0; field < current_field_count(); ++field) {
        if (field == p.title) {
            // The title gets its text alone, without the box that draw_field would handle as well.
            draw_field_text(field, 0, 0);
        } else if (p.first_tab != NO_TABS && field == own_tab(p)) {
            draw_field_highlighted(field);
        } else if (is_selector(p, field) && field - p.first_selector == *p.situation) {
            // The situation pointer is read after is_selector in the same condition, which keeps
            // pages without a selector away from the null.
            draw_field_highlighted(field);
        } else {
            draw_field(field);
        }
    }
}

void draw_card_page(bool with_overlay) {
    const CardPage& p = *page;
    if (with_overlay && work_screen != nullptr) {
        // The overlay has to come first: fields, portrait and menu bar are drawn on top of it.
        draw_overlay_image(card_image, p.overlay_y, p.overlay_x, work_screen);
        request_full_transfer();
    }
    draw_card_fields();
    if (work_screen != nullptr)
        draw_portrait(work_screen, shown_record().portrait, p.portrait_y, p.portrait_x);
    draw_menu_bar();
    request_full_transfer();
}

void card_setup(const ScreenDescriptor*, int) {
    field_look = LOOK_NORMAL;
    if (page->screen != SCREEN_FIELDING_CARD) set_help_menu_mask(0xfffd);
    set_options_menu_mask(0xfffe);
    set_options_menu_mask(0xffdf);
    draw_card_page(true);
}

int leave_page(int result) {
    // The page goes on, so the menu masks narrowed in card_setup stay as they are.
    if (result == RESULT_STAY) return result;
    if (page->screen == SCREEN_FIELDING_CARD)
        set_options_menu_mask(0xffff);
    else
        set_help_menu_mask(0xffff);
    return result;
}

int print_page() {
    // Starts as RESULT_STAY, so the page stays open if the dialog ends without storing a menu
    // code.
    int menu_code = RESULT_STAY;
    if (print_current_screen_dialog(page->screen, &menu_code) == 1) {
        draw_card_page(true);
        return RESULT_STAY;
    }
    return menu_code;
}

int press(int field, int result) {
    // Set before the drawing for card_text's ink and put back right after it, so that later draws
    // are normal. The result is handed through, which lets card_click show the press and answer in
    // one statement.
    field_look = LOOK_HIGHLIGHTED;
    draw_field_highlighted(field);
    field_look = LOOK_NORMAL;
    present_screen();
    return result;
}

int card_click(int field) {
    const CardPage& p = *page;
    // DONE must be tested before is_button, which is true for it too and would lead to
    // other_codes[-1].
    if (field == p.first_button) return press(field, CARD_LEAVE);
    if (is_button(p, field)) return press(field, p.other_codes[field - p.first_button - 1]);
    if (is_tab(p, field)) {
        const int code = p.tab_codes[field - p.first_tab];
        if (code == p.code) {
            // The page is already open, so its tab is highlighted again and nothing is restarted.
            draw_field_highlighted(field);
            return RESULT_STAY;
        }
        // Takes the highlight off the old tab before the new one gets it, so two tabs are not lit
        // at once.
        draw_field(own_tab(p));
        return press(field, code);
    }
    if (is_selector(p, field)) {
        // The press is shown first, then the situation is stored: on batter page 3, field 37
        // stores 37 - 26 = 11. It outlives the page and is used again on the next card.
        press(field, RESULT_STAY);
        *p.situation = field - p.first_selector;
        // Redraws all fields, since the numbers, the title and the old highlight depend on the
        // situation.
        draw_card_fields();
        return RESULT_STAY;
    }
    if (field == 3) draw_card_fields();
    return RESULT_STAY;
}

int card_bar_result(int code) {
    if (code == KEY_F2 || code == KEY_F3 || code == KEY_F4) {
        // The redraw fetches the record of the block now viewed; the page itself goes on.
        draw_card_fields();
        return RESULT_STAY;
    }
    if (code == KEY_F5) return print_page();
    // These keys are used up here. What is left is a menu code, which ends the page and then the
    // card.
    if (code == RESULT_STAY || code == KEY_F1 || code == KEY_F6 || code == KEY_F10 ||
        (code >= KEY_F7 && code <= KEY_F9))
        return RESULT_STAY;
    return code;
}

int card_event(int event) {
    int result = RESULT_STAY;
    if (event == KEY_ESC) {
        result = card_bar_result(run_menu_bar(0));
    } else if (event == EVENT_MOUSE_DOWN) {
        // A mouse press counts here just on a menu title; a chosen field arrives as KEY_ENTER with
        // selected_field.
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0)
            result = card_bar_result(run_menu_bar(1));
    } else if (event == KEY_F2 || event == KEY_F3 || event == KEY_F4) {
        draw_card_fields();
        present_screen();
    } else if (event == KEY_F5) {
        result = print_page();
    } else if (event == KEY_ENTER) {
        result = card_click(selected_field);
    }
    // The single way out, so that a result that ends the page passes through the reset of the menu
    // masks.
    return leave_page(result);
}

std::array<ScreenDescriptor, 7> make_descriptors() {
    std::array<ScreenDescriptor, 7> descriptors{};
    for (std::size_t i = 0; i < descriptors.size(); ++i)
        descriptors[i] = layouts[i].descriptor(POPUP_BACKGROUND, card_setup, card_text, card_event);
    return descriptors;
}
std::array<ScreenDescriptor, 7> descriptors = make_descriptors();

int run_page(int code, TeamRecord& team, std::uint8_t slot, std::uint8_t image) {
    // The code must be a page code; the loop in show_player_card tests this before each call.
    const std::size_t index = static_cast<std::size_t>(code - CARD_BATTER_1);
    page = &pages[index];
    card_team = &team;
    card_slot = slot;
    card_image = image;
    return run_screen(page->screen);
}

} // namespace

int show_player_card(TeamRecord& team, int slot, std::uint8_t image_base) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return RESULT_STAY;
    const std::uint8_t view = stats_view_mode;
    // Kept because run_page overwrites page, and a caller that has a page of its own needs it
    // back.
    const CardPage* caller_page = page;
    // The side is chosen from the historical block, whichever block is viewed: position 0 opens
    // the pitcher side.
    int code = team_player(team, PLAYER_BLOCK_HISTORICAL, slot).position == 0 ? CARD_PITCHER_1
                                                                             : CARD_BATTER_1;
    // Saves the caller's screen, from which the loop and later the caller redraw.
    if (work_screen != nullptr && background_screen != nullptr)
        copy_bytes(background_screen, work_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
    // Codes 257-263 lead to another page: PITCHING on a batter page returns 260 and runs pages[3].
    // CARD_LEAVE is 256, just below the range, and ends the loop.
    while (code >= CARD_BATTER_1 && code <= CARD_FIELDING) {
        // Each page starts on the caller's screen again, so nothing of the page before shows
        // beside the new overlay.
        if (work_screen != nullptr && background_screen != nullptr)
            copy_bytes(work_screen, background_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
        code = run_page(code, team, static_cast<std::uint8_t>(slot),
                        card_page_image(code, image_base));
    }
    page = caller_page;
    // The user may have changed the view inside the card; the caller gets back the one it had.
    stats_view_mode = view;
    return code == CARD_LEAVE ? RESULT_STAY : code;
}

void register_card_screens() {
    // Pairs the entries by index and passes addresses into descriptors, which lasts as long as the
    // program.
    for (std::size_t i = 0; i < pages.size(); ++i)
        register_screen(pages[i].screen, &descriptors[i]);
}

} // namespace vellamore
