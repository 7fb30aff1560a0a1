/*
 * Runs the player editor as a chain of pages that share one working copy of a player.
 * edit_player_stats has a player picked, copies him out of the cached team and runs pages for as
 * long as the returned code names one; tabs, bar buttons, RESTORE and DONE all move on by
 * returning such a code. The pages share their setup, text and event functions, which look up
 * current_page to learn what a field number means, so it must be set before a screen runs. Edits
 * reach the team only through DONE, which then asks for the next player.
 */
#include "shell/editplay.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "editor/playedit.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "model/utility.h"
#include "season/fieldlist.h"
#include "shell/pickplay.h"
#include "statistics/statform.h"

namespace vellamore {

namespace {

// ---- field tables ----

constexpr std::uint16_t BOX_FILL = 4;
constexpr std::uint16_t BOX_HIGHLIGHT = 16;
constexpr std::uint16_t LEFT_FILL = 6;
constexpr std::uint16_t RIGHT_FILL = 7;
constexpr int BOX_HEIGHT = 13;
// One more than BOX_HEIGHT, which leaves a one-pixel gap between the rows of a column.
constexpr int STEP = 14;
constexpr std::uint8_t BUTTON_INK = 82;

// Takes left before top, while the layout's own calls take top before left; the swap happens here.
void box(ScreenLayout& l, int left, int top, int width, std::uint16_t fill = BOX_FILL) {
    l.box(fill, top, left, width, BOX_HEIGHT, BOX_HIGHLIGHT);
}
void column(ScreenLayout& l, int left, int top, int count, int width, std::uint16_t fill = BOX_FILL) {
    for (int k = 0; k < count; ++k) box(l, left, top + STEP * k, width, fill);
}

// Fields 0-12: the portrait, then the names and the number, then the identity line.
void add_header(ScreenLayout& l) {
    l.box(RESTORE_COLOUR, 112, 39, 125, 127, RESTORE_COLOUR);
    constexpr int FIRST_LINE[3][2] = {{193, 153}, {347, 93}, {441, 87}};
    for (const auto& [left, width] : FIRST_LINE) box(l, left, 136, width);
    constexpr int SECOND_LINE[9][2] = {{193, 79}, {273, 42}, {316, 30}, {347, 30}, {378, 23},
                                       {402, 23}, {426, 23}, {450, 35}, {486, 42}};
    for (const auto& [left, width] : SECOND_LINE) box(l, left, 170, width);
}
void add_bar_buttons(ScreenLayout& l) {
    for (int left : {32, 184, 336, 488}) l.button(BUTTON_BAR, 451, left, 120, 29, 0);
}
void add_modes(ScreenLayout& l) {
    for (int top : {265, 290, 315}) l.sprite(SPRITE_BUTTON_SMALL, top, 50);
}
void add_tabs(ScreenLayout& l) {
    for (int top : {350, 375, 400}) l.sprite(SPRITE_BUTTON_WIDE, top, 50);
}
void add_situations(ScreenLayout& l) {
    for (int k = 0; k < PLAYER_SITUATIONS; ++k) l.sprite(SPRITE_BUTTON_SMALL, 209 + 19 * k, 401);
}
// A grid of three columns (total, vs left, vs right): `by_rows` numbers the fields row by row.
void add_split_grid(ScreenLayout& l, const int (&lefts)[3], int top, int rows, int width,
                    bool by_rows) {
    // The fill marks the column, so it stays the same whichever way the fields are numbered. For a
    // grid of three rows starting at 13, numbering by columns gives the middle column 16-18;
    // numbering by rows would give it 14, 17 and 20.
    constexpr std::uint16_t FILLS[3] = {BOX_FILL, LEFT_FILL, RIGHT_FILL};
    if (by_rows) {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 3; ++c) box(l, lefts[c], top + STEP * r, width, FILLS[c]);
    } else {
        for (int c = 0; c < 3; ++c) column(l, lefts[c], top, rows, width, FILLS[c]);
    }
}

// The order of the calls decides the field numbers, and the button table, the alignment rules and
// the text and typing functions go by those numbers. A box added in the middle would shift the
// fields after it, so the ranges noted beside the calls must be kept.
ScreenLayout batting_1_layout() {
    ScreenLayout l(EDIT_PAGE_FIRST_PICTURE);
    add_header(l);
    add_split_grid(l, {274, 319, 364}, 206, 3, 40, false); // 13-21
    column(l, 494, 206, 4, 30);                            // 22-25
    add_split_grid(l, {274, 319, 383}, 285, 7, 40, true);  // 26-46
    add_bar_buttons(l);                                    // 47-50
    add_modes(l);                                          // 51-53
    add_tabs(l);                                           // 54-56
    return l;
}
ScreenLayout batting_2_layout() {
    ScreenLayout l(EDIT_PAGE_FIRST_PICTURE + 1);
    add_header(l);
    column(l, 279, 204, 9, 45); // 13-21
    column(l, 464, 204, 9, 45); // 22-30
    column(l, 464, 350, 6, 30); // 31-36
    column(l, 274, 350, 6, 20); // 37-42
    add_bar_buttons(l);         // 43-46
    add_modes(l);               // 47-49
    add_tabs(l);                // 50-52
    return l;
}
// Shared by the two pages that show one situation at a time. They differ only in the picture and
// in where the three-row column stands. The range 27-37 relies on PLAYER_SITUATIONS being 11.
ScreenLayout situation_layout(int picture, int rates_left, int rates_top) {
    ScreenLayout l(static_cast<std::uint16_t>(picture));
    add_header(l);
    column(l, rates_left, rates_top, 3, 45); // 13-15
    column(l, 321, 224, 7, 45);              // 16-22
    add_bar_buttons(l);                      // 23-26
    add_situations(l);                       // 27-37
    add_modes(l);                            // 38-40
    add_tabs(l);                             // 41-43
    return l;
}
ScreenLayout pitching_1_layout() {
    ScreenLayout l(EDIT_PAGE_FIRST_PICTURE + 3);
    add_header(l);
    box(l, 326, 190, 50);                                  // 13
    box(l, 326, 204, 50);                                  // 14
    box(l, 486, 190, 50);                                  // 15
    box(l, 486, 204, 50);                                  // 16
    // The two columns are parallel: the box beside field n is n + 4, which click_data_field uses
    // to redraw the partner of a clicked field.
    column(l, 375, 239, 4, 90);                            // 17-20
    column(l, 466, 239, 4, 30);                            // 21-24
    add_split_grid(l, {258, 295, 332}, 239, 3, 35, false); // 25-33
    add_split_grid(l, {334, 399, 464}, 314, 7, 45, false); // 34-54
    add_bar_buttons(l);                                    // 55-58
    add_modes(l);                                          // 59-61
    add_tabs(l);                                           // 62-64
    return l;
}
ScreenLayout pitching_2_layout() {
    ScreenLayout l(EDIT_PAGE_FIRST_PICTURE + 4);
    add_header(l);
    column(l, 312, 204, 8, 45); // 13-20
    column(l, 486, 204, 8, 45); // 21-28
    column(l, 274, 336, 6, 20); // 29-34
    column(l, 429, 336, 5, 30); // 35-39
    column(l, 547, 336, 3, 30); // 40-42
    add_bar_buttons(l);         // 43-46
    add_modes(l);               // 47-49
    add_tabs(l);                // 50-52
    // On the screen this continues the column of 40-42, since 336 + 3 * 14 = 378, but it is added
    // last, so the buttons keep 43-52.
    column(l, 547, 378, 2, 30); // 53-54
    return l;
}
// This page has no mode, tab or situation buttons, so its fields end with the four bar buttons.
ScreenLayout fielding_layout() {
    ScreenLayout l(EDIT_PAGE_FIRST_PICTURE + 6);
    add_header(l);
    column(l, 346, 204, 6, 45);             // 13-18
    column(l, 411, 204, 6, 45, LEFT_FILL);  // 19-24
    box(l, 411, 308, 45, LEFT_FILL);        // 25
    column(l, 470, 204, 6, 45, RIGHT_FILL); // 26-31
    box(l, 470, 308, 45, RIGHT_FILL);       // 32
    box(l, 319, 328, 30);                   // 33
    box(l, 487, 328, 30);                   // 34
    add_bar_buttons(l);                     // 35-38
    return l;
}

// The index is the page's distance from EDIT_PAGE_BATTING_1 and also picks its screen number and
// picture, so the order here must follow the page codes. The table must stay above descriptors,
// which is built from it at start-up.
std::array<ScreenLayout, EDIT_PAGES> layouts = {
    batting_1_layout(),
    batting_2_layout(),
    situation_layout(EDIT_PAGE_FIRST_PICTURE + 2, 254, 342),
    pitching_1_layout(),
    pitching_2_layout(),
    situation_layout(EDIT_PAGE_FIRST_PICTURE + 5, 264, 343),
    fielding_layout(),
};

// ---- working state ----

std::unique_ptr<TeamRecord> edit_team;
// The player as edited so far. Page changes leave it alone, so edits made on one page are seen on
// the next.
PlayerRecord edited_player{};
// The player as he was loaded. RESTORE goes back to this, undoing the edits of all pages, not just
// those of the current one.
PlayerRecord restore_copy{};
std::uint8_t edit_team_slot = PICK_NONE;
std::uint8_t edit_player_slot = 0;
std::uint8_t recalculate_ratings = 0;
// What has been typed into the selected field so far; it is emptied when another field is
// selected.
std::array<char, 10> entry_buffer = {};
std::uint16_t last_selected_field = NO_FIELD;
std::int32_t edit_situation = 0;
int current_page = EDIT_PAGE_BATTING_1;

// Page codes, screen numbers and pictures run in parallel: the third page has offset 2, so its
// screen is SCREEN_EDIT_BATTING_1 + 2 and its picture EDIT_PAGE_FIRST_PICTURE + 2.
int page_offset(int page) { return page - EDIT_PAGE_BATTING_1; }
int screen_of(int page) { return SCREEN_EDIT_BATTING_1 + page_offset(page); }
int picture_of(int page) { return EDIT_PAGE_FIRST_PICTURE + page_offset(page); }
const EditPageButtons& buttons() { return edit_page_buttons(current_page); }

bool in_gm_mode() { return current_universe != nullptr && current_universe->gm_mode == 1; }

bool is_bar_button(int field) {
    const EditPageButtons& b = buttons();
    return field == b.done || field == b.first_other || field == b.first_other + 1 ||
           field == b.restore;
}
// A negative first means that the page lacks the group. Without that test, a first of -1 with a
// count of 3 would claim fields 0 and 1.
bool in_group(int field, int first, int count) { return first >= 0 && field >= first && field < first + count; }
bool is_mode(int field) { return in_group(field, buttons().first_mode, 3); }
bool is_tab(int field) { return in_group(field, buttons().first_tab, 3); }
bool is_situation(int field) { return in_group(field, buttons().first_situation, PLAYER_SITUATIONS); }

// Finds the tab that leads to the page already shown, or gives -1 if none of the page's tab codes
// matches it.
int own_tab() {
    const EditPageButtons& b = buttons();
    for (int k = 0; k < 3; ++k)
        if (b.tab_codes[k] == current_page) return b.first_tab + k;
    return -1;
}

const char* page_button_label(int code) {
    if (code == EDIT_PAGE_PITCHING_1) return "EDIT PITCHING";
    if (code == EDIT_PAGE_FIELDING) return "EDIT FIELDING";
    return "EDIT BATTING";
}

// The header fields are the same on each page and are settled first. Beyond them a number means
// something else on each page, so the page is tested too: field 37 is centred on the second
// batting page but right-aligned elsewhere.
std::uint8_t field_alignment(int field) {
    switch (field) {
    case EDIT_LAST_NAME_FIELD:
    case EDIT_FIRST_NAME_FIELD:
    case 4: return ALIGN_LEFT;
    case 3:
    case 5:
    case 6:
    case 7:
    case EDIT_BATS_FIELD:
    case EDIT_THROWS_FIELD:
    case EDIT_POSITION_FIELD:
    case EDIT_SECOND_POSITION_FIELD: return ALIGN_CENTRE;
    default: break;
    }
    if (current_page == EDIT_PAGE_PITCHING_1 && field >= 17 && field <= 20) return ALIGN_LEFT;
    if (current_page == EDIT_PAGE_PITCHING_1 && field >= 21 && field <= 24) return ALIGN_CENTRE;
    if (current_page == EDIT_PAGE_BATTING_2 && field >= 37 && field <= 42) return ALIGN_CENTRE;
    if (current_page == EDIT_PAGE_PITCHING_2 && field >= 29 && field <= 34) return ALIGN_CENTRE;
    return ALIGN_RIGHT;
}

void page_text(int field, int, TextStyle& style, char* text) {
    // Computed before the button test, but a bar button then replaces the alignment with centred.
    const std::uint8_t alignment = field_alignment(field);
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, alignment, alignment};
    text[0] = '\0';
    const EditPageButtons& b = buttons();
    if (is_bar_button(field)) {
        style.ink = BUTTON_INK;
        style.alignment = ALIGN_CENTRE;
        const char* label = field == b.done      ? "DONE"
                            : field == b.restore ? "RESTORE"
                                                 : page_button_label(b.other_codes[field - b.first_other]);
        std::strcpy(text, label);
        return;
    }
    // These buttons are sprites without a caption, so their text stays empty.
    if (is_mode(field) || is_tab(field) || is_situation(field)) return;
    edit_field_text(current_page, field, edited_player, edit_situation, text, FIELD_TEXT_BYTES);
    upper_case_text(text);
}

// ---- drawing ----

void highlight_page_marks() {
    const EditPageButtons& b = buttons();
    if (own_tab() >= 0) draw_field_highlighted(own_tab());
    // Only modes 0-2 have a button; a higher value in the record leaves all three unmarked rather
    // than highlighting a field beyond the group.
    if (b.first_mode >= 0 && edited_player.rating_mode <= 2) draw_field_highlighted(b.first_mode + edited_player.rating_mode);
    if (b.first_situation >= 0) draw_field_highlighted(b.first_situation + edit_situation);
}

void draw_page_portrait() {
    if (work_screen != nullptr) draw_portrait(work_screen, edited_player.portrait, 111, 39);
}

// Fields `first` onward in their normal look, then the page's marks.
void draw_page_fields(int first) {
    field_look = LOOK_NORMAL;
    for (int field = first; field < buttons().field_count; ++field) draw_field(field);
    highlight_page_marks();
    if (first == 0) draw_page_portrait();
}

void draw_whole_page() {
    restrict_options_menu_to_music();
    draw_status_bar();
    draw_page_fields(0);
    draw_menu_bar();
}

void forget_selection() {
    selected_field = NO_FIELD;
    last_selected_field = NO_FIELD;
    entry_buffer.fill('\0');
}

// Kind 2, used after help, also drops the selection and the half-typed entry. Kind 0, used when
// the mode or situation changes, keeps both.
void redraw_page(int kind) {
    if (kind == 2) forget_selection();
    redraw_season_screen(screen_of(current_page), picture_of(current_page), kind, draw_whole_page);
}
void redraw_after_help() { redraw_page(2); }

void page_setup(const ScreenDescriptor*, int) {
    forget_selection();
    draw_whole_page();
}

// ---- the player being edited ----

void ask_recalculation() {
    // Cleared first, so an answer given for the previous player never carries over. In GM mode the
    // question is skipped and the value stays 0.
    recalculate_ratings = 0;
    if (in_gm_mode()) return;
    const int answer = ask_yes_no("DO YOU WANT TO RECALCULATE", "THE PLAYER'S RATINGS BASED",
                                  "ON HIS NEW STATISTICS?", YES_NO_IMAGE);
    recalculate_ratings = answer == RESULT_ACCEPT ? 1 : 0;
}

// A fresh copy of the chosen team from the cache, so that players stored earlier count.
void load_chosen_player() {
    if (!edit_team) edit_team = std::make_unique<TeamRecord>();
    // Copies the whole team, because done_pressed later stores the whole team with only the edits
    // applied.
    copy_cached_team(edit_team_slot, *edit_team, 255);
    // The remainder keeps the index within the block's TEAM_PLAYER_SLOTS entries.
    edited_player = edit_team->players[PLAYER_BLOCK_HISTORICAL][edit_player_slot % TEAM_PLAYER_SLOTS];
    restore_copy = edited_player;
}

// A result other than RESULT_STAY means that no player was chosen; it is handed up unchanged and
// ends the editor.
int pick_next_player() {
    const int result = pick_player(edit_team_slot, edit_player_slot);
    if (result != RESULT_STAY) return result;
    load_chosen_player();
    ask_recalculation();
    return RESULT_STAY;
}

// ---- actions ----

int press(int field, int result) {
    draw_field_highlighted(field);
    present_screen();
    return result;
}

// Checks the edits, stores them and goes on to the next player. If the check fails, the page's own
// code is returned: the page opens again with the edits kept, and a situation page starts again at
// situation 0.
int done_pressed(int field) {
    press(field, RESULT_STAY);
    // The third batting page is checked for the situation being shown, the other pages by the
    // check of the player's full statistics.
    const int passed = current_page == EDIT_PAGE_BATTING_3
                           ? validate_situational_hits(edited_player, edit_situation)
                           : validate_player_stats(edited_player);
    if (passed == 0) {
        draw_field(field);
        return current_page;
    }
    apply_player_edits(*edit_team, edit_player_slot, edited_player, recalculate_ratings == 1,
                       in_gm_mode());
    teams_modified = 1;
    // The team must be in the cache before the next pick, because load_chosen_player copies it
    // from there; otherwise a second player of the same team would bring back the old record.
    store_team(*edit_team);
    selected_field = NO_FIELD;
    const int result = pick_next_player();
    // The next player opens on the page that suits him, not on the one just left.
    return result == RESULT_STAY ? first_edit_page(edited_player) : result;
}

// A click on a button of the page: the page's next code, or RESULT_STAY.
int click_button(int field) {
    const EditPageButtons& b = buttons();
    if (field == b.done) return done_pressed(field);
    if (field == b.restore) {
        edited_player = restore_copy;
        // Returning the current page makes the caller run it again, which redraws it with the
        // restored values.
        return press(field, current_page);
    }
    if (field == b.first_other || field == b.first_other + 1)
        return press(field, b.other_codes[field - b.first_other]);
    if (is_mode(field)) {
        // The mode is part of the player record, so it is carried to the other pages and RESTORE
        // puts it back as well.
        edited_player.rating_mode = static_cast<std::uint8_t>(field - b.first_mode);
        redraw_page(0);
    } else if (is_tab(field)) {
        const int code = b.tab_codes[field - b.first_tab];
        // The tab of the current page does nothing; another tab returns its code and so changes
        // the page.
        if (code != current_page) return press(field, code);
    } else if (is_situation(field)) {
        edit_situation = field - b.first_situation;
        redraw_page(0);
    }
    return RESULT_STAY;
}

bool is_button(int field) { return is_bar_button(field) || is_mode(field) || is_tab(field) || is_situation(field); }

bool is_pitch_type(int field) { return current_page == EDIT_PAGE_PITCHING_1 && field >= 17 && field <= 20; }

// Redraws what a click has just changed. For a pitch type that is the field and its partner four
// further on, so a click on 18 also redraws 22.
void click_data_field(int field) {
    if (is_pitch_type(field)) {
        draw_field_highlighted(field);
        draw_field(field + 4);
        highlight_page_marks();
        return;
    }
    // A position changes the catcher's columns too: the whole page is drawn again.
    draw_page_fields(0);
}

int page_event(int event) {
    int result = RESULT_STAY;
    if (season_menu_event(event, result, KEY_F6, screen_of(current_page), redraw_after_help))
        return result;
    // Besides Enter, only codes above EVENT_NONE and below 256 go on as typed characters.
    if (event != KEY_ENTER && (event <= EVENT_NONE || event >= 256)) return RESULT_STAY;
    const int field = selected_field;
    // Also turns away a selection that is not a field of this page.
    if (field >= buttons().field_count) return RESULT_STAY;
    // On a change of field the old highlight is cleared and the typed text dropped, so that
    // characters meant for one field are not continued in the next.
    if (field != last_selected_field) {
        if (last_selected_field != NO_FIELD) draw_page_fields(1);
        last_selected_field = static_cast<std::uint16_t>(field);
        entry_buffer.fill('\0');
    }
    if (event == KEY_ENTER && is_button(field)) return click_button(field);
    // click_player_field returns true for a field that a click changes directly. The selection is
    // then dropped, so later keys are not typed into that field.
    if (event == KEY_ENTER && click_player_field(edited_player, current_page, field)) {
        click_data_field(field);
        selected_field = NO_FIELD;
        return RESULT_STAY;
    }
    if (event != KEY_ENTER)
        type_into_field(edited_player, current_page, field, edit_situation, entry_buffer.data(), event);
    draw_field_highlighted(field);
    highlight_page_marks();
    // Field 4 is the only one here whose typing redraws the portrait, which the page otherwise
    // draws only when it is drawn whole.
    if (field == 4) draw_page_portrait();
    return RESULT_STAY;
}

std::array<ScreenDescriptor, EDIT_PAGES> make_descriptors() {
    std::array<ScreenDescriptor, EDIT_PAGES> descriptors{};
    for (std::size_t i = 0; i < descriptors.size(); ++i)
        descriptors[i] = layouts[i].descriptor(FULL_SCREEN_BACKGROUND, page_setup, page_text, page_event);
    return descriptors;
}
// The registered screens are pointers into this array, so it must live as long as the program
// runs.
std::array<ScreenDescriptor, EDIT_PAGES> descriptors = make_descriptors();

int run_page(int page) {
    // Set before the screen runs, since setup and drawing already look up the page's buttons. Each
    // visit to a situation page starts at situation 0, including a return to the same page.
    current_page = page;
    if (is_situation_page(page)) edit_situation = 0;
    return run_screen(screen_of(page));
}

} // namespace

int edit_player_stats() {
    // Each run of the editor starts without a team; within a run the slot is kept between picks.
    edit_team_slot = PICK_NONE;
    const int picked = pick_player(edit_team_slot, edit_player_slot);
    if (picked != RESULT_STAY) {
        reload_current_team();
        return picked;
    }
    load_chosen_player();
    ask_recalculation();
    // From here each page returns the code of the next one. A pitcher's first page might lead to a
    // tab, then to DONE and another player's first page; the first code that is not a page ends
    // the loop and becomes the result.
    int code = first_edit_page(edited_player);
    while (is_edit_page(code)) code = run_page(code);
    // Frees the working team; the next run allocates it again in load_chosen_player.
    edit_team.reset();
    // Both ways out reload the user's team, as the stored edits may concern one of its players.
    reload_current_team();
    return code;
}

// Screen numbers are given out by position, matching screen_of, and the player picker is
// registered with them because the editor depends on it.
void register_player_editor_screens() {
    for (std::size_t i = 0; i < descriptors.size(); ++i)
        register_screen(SCREEN_EDIT_BATTING_1 + static_cast<int>(i), &descriptors[i]);
    register_pick_player_screen();
}

} // namespace vellamore
