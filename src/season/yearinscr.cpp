// The year-in-review screen.
#include "season/yearinscr.h"

#include <array>
#include <string>

#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "model/universe.h"
#include "season/fieldlist.h"
#include "season/yearin.h"

namespace vellamore {

namespace {

// Rows are 13 high on a pitch of 14, which leaves one free line between them. The lists end at 16
// + 562 = 578, just left of the bars at 582.
constexpr int LIST_LEFT = 16;
constexpr int LIST_WIDTH = 562;
constexpr int ROW_PITCH = 14;
constexpr int BAR_X = 582;

using ReviewFields = FieldList<1 + YEAR_IN_REVIEW_FIELDS * 6, YEAR_IN_REVIEW_FIELDS>;

ReviewFields make_review_fields() {
    ReviewFields list(YEAR_IN_REVIEW_PICTURE);
    for (int k = 0; k < 5; ++k)
        list.box(LIST_LEFT, 250 + ROW_PITCH * k, LIST_WIDTH, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    for (int k = 0; k < 5; ++k)
        list.box(LIST_LEFT, 339 + ROW_PITCH * k, LIST_WIDTH, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    for (int k = 0; k < 9; ++k)
        list.box(LIST_LEFT, 104 + ROW_PITCH * k, LIST_WIDTH, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(250, 42, 340, 25, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

ReviewFields review_fields = make_review_fields();
std::array<std::uint8_t, YEAR_IN_REVIEW_FIELDS> review_drag = {};
constexpr BackgroundEntry review_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

ScrolledList season_list{YEAR_IN_REVIEW_SEASON_FIRST, 5, BAR_X, 265, 297};
ScrolledList career_list{YEAR_IN_REVIEW_CAREER_FIRST, 5, BAR_X, 360, 390};
ScrolledList retired_list{YEAR_IN_REVIEW_RETIRED_FIRST, 9, BAR_X, 124, 210};
// The list the next scroll code moves: the last whose bar took the mouse.
ScrolledList* scrolled_list = &retired_list;

void draw_review_fields() {
    restrict_options_menu_to_print_and_music();
    draw_status_bar();
    for (const ScrolledList* list : {&retired_list, &season_list, &career_list})
        list->draw_bar();
    for (int field = 0; field < YEAR_IN_REVIEW_FIELDS; ++field)
        draw_field(field);
    draw_menu_bar();
}

// The lists are built first because the drawing shows them as last built. Clearing selected_field
// keeps a field left from before from reaching scroll when Enter is the first key.
void review_setup(const ScreenDescriptor*, int) {
    build_year_in_review_lists();
    selected_field = NO_FIELD;
    draw_review_fields();
}

// how 1: from the background copy (after printing); 2: the picture loaded again and the lists
// back at their first lines (after help).
void redraw_review(int how) {
    // Resetting a list with the count it already has moves it to its first line without reading
    // the files again.
    if (how == 2)
        for (ScrolledList* list : {&retired_list, &season_list, &career_list})
            list->reset(list->count);
    redraw_season_screen(SCREEN_YEAR_IN_REVIEW, YEAR_IN_REVIEW_PICTURE, how, draw_review_fields);
}
void redraw_review_after_help() {
    redraw_review(2);
}

// Enter comes here directly and moves the list whose bar was used last, or the retired list when
// no bar has been used since the lists were built.
int scroll_chosen_list() {
    scrolled_list->scroll(selected_field); // other fields are no scroll code and stay
    return RESULT_STAY;
}

// A held button away from the menu titles goes to the first bar that takes it.
int offer_mouse_to_bars() {
    for (ScrolledList* list : {&season_list, &career_list, &retired_list}) {
        if (list->take_mouse()) {
            // Set before the scroll, which goes through this pointer, and kept for a later Enter.
            scrolled_list = list;
            return scroll_chosen_list();
        }
    }
    return RESULT_STAY;
}

int review_run(int event) {
    // A press on a menu title falls through to season_menu_code; anywhere else it goes to the bars
    // and does not reach the menu code.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) return offer_mouse_to_bars();
    if (event == KEY_ENTER) return scroll_chosen_list();
    const int code = season_menu_code(event);
    if (code == 0) return RESULT_STAY;
    return printable_season_menu_result(code, SCREEN_YEAR_IN_REVIEW, redraw_review, KEY_F6,
                                        redraw_review_after_help);
}

// Holds pointers into review_fields and review_drag, so both have to be defined above it: objects
// of one file are initialised from top to bottom.
const ScreenDescriptor review_screen{review_background,
                                     review_fields.fields.data(),
                                     review_fields.words.data(),
                                     review_drag.data(),
                                     review_setup,
                                     year_in_review_text,
                                     review_run,
                                     review_fields.words.size(),
                                     review_drag.size()};

// The upper bound is exclusive: the retired list takes fields from 10 up to, but not including, 10
// + 9 = 19, so the year field belongs to no list and gives nullptr.
const ScrolledList* list_of_field(int field) {
    for (const ScrolledList* list : {&season_list, &career_list, &retired_list})
        if (field >= list->first_field && field < list->first_field + static_cast<int>(list->rows))
            return list;
    return nullptr;
}

} // namespace

void build_year_in_review_lists() {
    // A file that cannot be read gives a count of 0 and so an empty list, whatever text its buffer
    // still holds.
    retired_list.reset(static_cast<std::uint32_t>(list_retired_players()));
    season_list.reset(static_cast<std::uint32_t>(list_season_records()));
    career_list.reset(static_cast<std::uint32_t>(list_career_records()));
    scrolled_list = &retired_list;
}

void year_in_review_text(int field, int, TextStyle& style, char* text) {
    // Style and empty text are set first so that each early return leaves a blank field.
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field == YEAR_IN_REVIEW_YEAR_FIELD) {
        style = TextStyle{FONT_TITLE, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
        if (current_universe != nullptr)
            copy_text(text, FIELD_TEXT_BYTES, std::to_string(current_universe->season_year));
        return;
    }
    const ScrolledList* list = list_of_field(field);
    if (list == nullptr) return;
    // Only lines below the list's count: the buffers keep the lines of an earlier, longer list.
    const int line = list->line_of(field);
    if (line < 0) return;
    const auto index = static_cast<std::size_t>(line);
    // The buffer is chosen by the address of the list object, so a further list needs its own
    // branch here or it would show retired players.
    const ReviewLine& shown = list == &season_list   ? season_record_lines[index]
                              : list == &career_list ? career_record_lines[index]
                                                     : retired_player_lines[index];
    copy_text(text, FIELD_TEXT_BYTES, std::string_view(shown.data()));
}

void register_year_in_review_screen() {
    register_screen(SCREEN_YEAR_IN_REVIEW, &review_screen);
}

} // namespace vellamore
