// The All-Star screen.
#include "season/allstarscr.h"

#include <array>

#include "generic/font.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "model/universe.h"
#include "season/allstar.h"
#include "season/fieldlist.h"
#include "season/schedscr.h"

namespace vellamore {

namespace {

constexpr int FRAME_CHOSEN_MARK = 5;
constexpr int HELP_TOPIC = 4;
constexpr std::array<int, 3> CHOICE_TOP = {154, 180, 206};

using AllStarFields = FieldList<1 + ALL_STAR_FIELDS * 6, ALL_STAR_FIELDS>;

// The order of these calls sets the field numbers the rest of the screen counts on: 0..2 are the
// wide choice boxes, 3 is the PLAY BALL button and 4..6 are the small check boxes beside the
// choices.
AllStarFields make_all_star_fields() {
    AllStarFields list(ALL_STAR_PICTURE);
    for (int top : CHOICE_TOP) list.box(211, top, 200, 21, RESTORE_COLOUR, RESTORE_COLOUR);
    list.button(BUTTON_BAR, 260, 451, 120, 29, 0);
    for (int top : CHOICE_TOP) list.box(189, top + 1, 21, 21, 0x7e, 0x7e);
    return list;
}

AllStarFields all_star_fields = make_all_star_fields();
std::array<std::uint8_t, ALL_STAR_FIELDS> all_star_drag = {};
constexpr BackgroundEntry all_star_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

void all_star_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field == ALL_STAR_PLAY_BALL) copy_text(text, FIELD_TEXT_BYTES, "PLAY BALL");
}

void draw_all_star_fields() {
    restrict_options_menu_to_music();
    draw_status_bar();
    for (int field = 0; field < ALL_STAR_FIELDS; ++field) draw_field(field);
    // The mark goes on the check box of the chosen basis, so it is drawn after the fields. The
    // remainder keeps the index inside CHOICE_TOP, since all_star_basis is a global byte that
    // other code can set.
    draw_sprite(FRAME_CHOSEN_MARK, 189, CHOICE_TOP[all_star_basis % 3] + 1);
    draw_menu_bar();
}

void all_star_setup(const ScreenDescriptor*, int) {
    // The basis outlives the screen, so an earlier choice is dropped here, before the first
    // drawing places the mark.
    all_star_basis = 0;
    draw_all_star_fields();
}

void redraw_all_star(int how) {
    redraw_season_screen(SCREEN_ALL_STAR, ALL_STAR_PICTURE, how, draw_all_star_fields);
}

int all_star_help() {
    const int result = show_help(HELP_TOPIC);
    // The screen is needed again only when the user stays; another result goes up through
    // all_star_run unchanged.
    if (result == RESULT_STAY) redraw_all_star(2);
    return result;
}

int all_star_run(int event) {
    if (event == KEY_ENTER) {
        const int field = selected_field;
        if (field == ALL_STAR_PLAY_BALL) {
            draw_field_highlighted(ALL_STAR_PLAY_BALL);
            present_screen();
            return RESULT_ACCEPT;
        }
        if (field >= 0 && field < ALL_STAR_FIELDS) {
            // A choice box and its check box lie four numbers apart, so the remainder gives one
            // basis for both: fields 1 and 5 both give 1. Field 3 would give 3, which is no basis,
            // but it has already returned above.
            all_star_basis = static_cast<std::uint8_t>(field % ALL_STAR_FIRST_CHECK_BOX);
            redraw_all_star(0);
        }
        return RESULT_STAY;
    }
    if (event == KEY_F10) return all_star_help();
    // Only the menu bar opened with the mouse leads away; Esc stays.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() != 0 && mouse_button_down() != 0) {
        const int code = run_menu_bar(1);
        // These menu codes are swallowed and leave the screen as it is, F10 opens the help, and
        // any other code is handed on as the result.
        if (code >= KEY_F1 && code <= KEY_F6) return RESULT_STAY;
        if (code == KEY_F10) return all_star_help();
        return code;
    }
    return RESULT_STAY;
}

const ScreenDescriptor all_star_screen{
    all_star_background,  all_star_fields.fields.data(), all_star_fields.words.data(),
    all_star_drag.data(), all_star_setup,                all_star_text,
    all_star_run,         all_star_fields.words.size(),  all_star_drag.size()};

bool league_has_teams(const LeagueRecord& league) {
    for (std::uint8_t count : league.division_teams)
        if (count != 0) return true;
    return false;
}

} // namespace

int run_all_star_screen() { return run_screen(SCREEN_ALL_STAR); }

int all_star_matchup_possible() {
    // The pointer is tested before the leagues are read. The game needs exactly two leagues, and
    // each must have a division with teams in it.
    if (current_universe == nullptr || current_universe->leagues_in_use != 2) return 0;
    return league_has_teams(current_universe->leagues[0]) &&
                   league_has_teams(current_universe->leagues[1])
               ? 1
               : 0;
}

void register_all_star_screen() {
    register_screen(SCREEN_ALL_STAR, &all_star_screen);
    register_screen(SCREEN_ALL_STAR_28, &all_star_screen);
}

} // namespace vellamore
