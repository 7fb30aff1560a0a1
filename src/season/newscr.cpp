// The start-new-season screen.
#include "season/newscr.h"

#include <array>
#include <cstring>

#include "generic/animate.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "season/fieldlist.h"
#include "season/gmyear.h"
#include "season/seasonui.h"
#include "season/startnew.h"
#include "season/startscr.h"

namespace vellamore {

namespace {

constexpr int CHECK_MARK_FRAME = 41; // sprite set 0
constexpr std::uint8_t OFFERED_INK = 24;
constexpr std::uint8_t NOT_OFFERED_INK = 29;
constexpr std::uint8_t LEAGUE_NAME_INK = 25;
constexpr int RATING_OPTIONS = 3;
// The values on dark boxes and on the panel: white.
constexpr std::uint8_t VALUE_INK = 6;
// The value boxes of the four -/+ rows.
constexpr std::array<int, 4> ROW_TOPS = {301, 341, 360, 400};

using NewSeasonFields = FieldList<1 + NEW_SEASON_FIELDS * 6, NEW_SEASON_FIELDS>;

NewSeasonFields make_new_season_fields() {
    // Field numbers follow the order of these calls, so a field put in between shifts all later
    // ones away from the NEW_SEASON_ constants. The calls make 29 fields, needing 1 + 29 * 6 = 175
    // words; FieldList::add silently drops a field that no longer fits.
    NewSeasonFields list(NEW_SEASON_PICTURE);
    list.box(36, 175, 289, 16, 85, 85);
    for (int k = 0; k < 5; ++k) list.box(360, 108 + 19 * k, 259, 15, 87, 87);
    // Each row adds three fields in the order minus, value, plus. The arithmetic modulo 3 in the
    // text and click routines depends on this.
    for (int top : ROW_TOPS) {
        list.button(BUTTON_PLAIN, 192, top, 16, 15, 1);
        list.box(210, top, 30, 15, 85, 85);
        list.button(BUTTON_PLAIN, 243, top, 16, 15, 1);
    }
    list.box(192, 219, 21, 16, 20, 20);
    list.box(192, 237, 21, 16, 20, 20);
    list.box(192, 261, 21, 16, 20, 20);
    list.button(BUTTON_BAR, 240, 451, 160, 29, 0);
    list.box(32, 218, 110, 15, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(32, 236, 110, 15, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(75, 103, 208, 16, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(550, 350, 21, 16, 20, 20);
    for (int k = 0; k < RATING_OPTIONS; ++k) list.box(507, 256 + 18 * k, 21, 16, 20, 20);
    return list;
}

// Must outlive the screen, because the descriptor below keeps pointers into its word and field
// arrays.
NewSeasonFields new_season_fields = make_new_season_fields();
std::array<std::uint8_t, NEW_SEASON_FIELDS> new_season_drag_classes = {};
constexpr BackgroundEntry new_season_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

bool gm_mode() { return current_universe != nullptr && current_universe->gm_mode != 0; }

void set_busy(bool busy) {
    if (season_ui.set_busy_cursor != nullptr) season_ui.set_busy_cursor(busy);
}

// The round of a -/+ row field (-1 for the games), and whether it is the "+".
int row_of(int field) { return (field - NEW_SEASON_GAMES_MINUS) / 3 - 1; }

bool checked(int field) {
    // Callers must have a current universe; the set-up and run callbacks leave early without one.
    const UniverseRecord& u = *current_universe;
    if (field == NEW_SEASON_FIRST_DH || field == NEW_SEASON_FIRST_DH + 1)
        return u.leagues[field - NEW_SEASON_FIRST_DH].designated_hitter != 0;
    if (field == NEW_SEASON_INJURIES) return system_record != nullptr && system_record->injuries_on != 0;
    if (field == NEW_SEASON_HEAD_TO_HEAD) return u.head_to_head != 0;
    // The rating fields mirror a single value, so at most one of them is checked.
    if (field >= NEW_SEASON_FIRST_RATING && field < NEW_SEASON_FIRST_RATING + RATING_OPTIONS)
        return u.stats_option == field - NEW_SEASON_FIRST_RATING;
    return false;
}

bool is_switch(int field) {
    // The second range runs to the end of the list: the head-to-head switch and the rating options
    // have to remain the last fields.
    return (field >= NEW_SEASON_FIRST_DH && field <= NEW_SEASON_INJURIES) ||
           (field >= NEW_SEASON_HEAD_TO_HEAD && field < NEW_SEASON_FIELDS);
}

void draw_new_season_field(int field) {
    // The box goes first: it would otherwise cover the mark, and drawing it again is what removes
    // the mark of a switch just turned off.
    draw_field(field);
    if (is_switch(field) && checked(field)) draw_check_mark(field);
}

void draw_new_season_fields() {
    restrict_options_menu_to_music();
    draw_status_bar();
    for (int field = 0; field < NEW_SEASON_FIELDS; ++field) draw_new_season_field(field);
    draw_menu_bar();
}

// Fixes how at 2, because the help page has replaced the palette, and has the plain signature the
// menu helper expects.
void new_season_after_help() { redraw_new_season(2); }

void new_season_text(int field, int, TextStyle& style, char* text) {
    // The common style; the branches below change the ink or, for the league names, the whole
    // style.
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    // Fields without a branch, such as the switches, and all fields without a universe keep this
    // empty text.
    text[0] = '\0';
    if (current_universe == nullptr) return;
    if (field == NEW_SEASON_MODE_NAME) {
        style.ink = VALUE_INK;
        schedule_mode_text(text, new_season_mode);
    } else if (field < NEW_SEASON_GAMES_MINUS) {
        const int mode = field - NEW_SEASON_FIRST_MODE;
        // The same test that choose_mode applies to a click, so the ink shows beforehand which
        // modes will be refused.
        style.ink = mode_allowed(mode) == 1 ? OFFERED_INK : NOT_OFFERED_INK;
        schedule_mode_text(text, mode);
    } else if (field < NEW_SEASON_FIRST_DH) {
        // At offset 7 from the first minus the column is 1, a value, and row_of gives 7 / 3 - 1 =
        // 1, so the length of round 1 is shown. Offsets 0 to 2 give -1, the games row.
        const int column = (field - NEW_SEASON_GAMES_MINUS) % 3;
        if (column == 0) {
            std::strcpy(text, "-");
        } else if (column == 2) {
            std::strcpy(text, "+");
        } else {
            style.ink = VALUE_INK;
            const int round = row_of(field);
            format_number(round < 0 ? new_season_games : new_season_length[static_cast<std::size_t>(round)], text);
        }
    } else if (field == NEW_SEASON_START) {
        std::strcpy(text, "START NEW SEASON");
    } else if (field == NEW_SEASON_FIRST_LEAGUE_NAME || field == NEW_SEASON_FIRST_LEAGUE_NAME + 1) {
        style = TextStyle{FONT_MAIN, LEAGUE_NAME_INK, NO_SHADOW, ALIGN_LEFT, ALIGN_CENTRE};
        // Copied before being put in capitals, so the league's stored name keeps its own case.
        copy_text(text, FIELD_TEXT_BYTES,
                  field_text(current_universe->leagues[field - NEW_SEASON_FIRST_LEAGUE_NAME].name));
        upcase(text);
    } else if (field == NEW_SEASON_STRUCTURE) {
        style.ink = VALUE_INK;
        league_structure_text(text);
    }
}

int run_playoff_teams_screen() { return run_screen(SCREEN_PLAYOFF_TEAMS); }

int choose_mode(int mode) {
    // A refused mode leaves the earlier choice and its games and lengths untouched; the redraw
    // only clears away the message.
    if (mode_allowed(mode) != 1) {
        show_message("THIS SCHEDULE IS NOT", "COMPATIBLE WITH THE CURRENT", "LEAGUE SETUP.", 1);
        redraw_new_season(1);
        return RESULT_STAY;
    }
    // The mode is set before its defaults are taken and stays set even when the playoff teams
    // screen leads elsewhere.
    new_season_mode = static_cast<std::uint8_t>(mode);
    const int result = new_season_defaults(mode, run_playoff_teams_screen);
    if (result != RESULT_STAY) return result;
    // The play-off choice may have put another screen up, so the palette and picture are loaded
    // again; for other modes the background copy is enough.
    redraw_new_season(mode == SCHEDULE_MODE_POSTSEASON ? 2 : 1);
    return RESULT_STAY;
}

void press_minus_or_plus(int field) {
    const int round = row_of(field);
    const bool plus = (field - NEW_SEASON_GAMES_MINUS) % 3 == 2;
    if (round < 0) {
        plus ? raise_new_season_games() : lower_new_season_games();
    } else {
        plus ? raise_series_length(round) : lower_series_length(round);
    }
    // Draws the value between the two buttons: one field before a plus, one after a minus. With
    // the first round's minus at offset 3 and plus at offset 5, both redraw offset 4.
    draw_field(field - (plus ? 1 : -1));
}

void flip_switch(int field) {
    // The switches write straight into the universe or system record, so a change holds even if
    // the new season is then not started.
    UniverseRecord& u = *current_universe;
    if (field == NEW_SEASON_FIRST_DH || field == NEW_SEASON_FIRST_DH + 1) {
        LeagueRecord& league = u.leagues[field - NEW_SEASON_FIRST_DH];
        league.designated_hitter = league.designated_hitter != 0 ? 0 : 1;
    } else if (field == NEW_SEASON_INJURIES) {
        if (system_record != nullptr) system_record->injuries_on = system_record->injuries_on != 0 ? 0 : 1;
    } else if (field == NEW_SEASON_HEAD_TO_HEAD) {
        u.head_to_head = u.head_to_head != 0 ? 0 : 1;
    } else {
        // Choosing a rating replaces the earlier one, so all the options are drawn again to move
        // the mark. Clicking the one already chosen changes nothing.
        u.stats_option = static_cast<std::uint8_t>(field - NEW_SEASON_FIRST_RATING);
        for (int k = 0; k < RATING_OPTIONS; ++k) draw_new_season_field(NEW_SEASON_FIRST_RATING + k);
        return;
    }
    draw_new_season_field(field);
}

// The checks and questions run from the schedule test to the all-star question, and start_season
// is reached only when each lets the start go on. Until then the current season is not replaced.
int start_pressed() {
    draw_field_highlighted(NEW_SEASON_START);
    // Shows the pressed button before the schedule test and any message.
    present_screen();
    if (can_build_schedule(new_season_mode) != 1) {
        show_message("THE CURRENT SCHEDULE CAN NOT", "BE BUILT AS YOU HAVE ARRANGED IT.", "", 1);
        draw_field(NEW_SEASON_START);
        if (new_season_mode != SCHEDULE_MODE_POSTSEASON) return RESULT_STAY;
        // In the postseason mode the defaults are taken again, which can offer the playoff teams
        // screen for another arrangement; other modes simply stay for the user to change the
        // values.
        const int result = new_season_defaults(SCHEDULE_MODE_POSTSEASON, run_playoff_teams_screen);
        if (result == RESULT_STAY) redraw_new_season(2);
        return result;
    }
    UniverseRecord& u = *current_universe;
    if (u.head_to_head != 0)
        show_message("USING HEAD-TO-HEAD STATS", "WILL YIELD SLOWER REPLAYS", "WHEN SIMULATING SEASON PLAY", 1);
    int result = ask_yes_no("THIS WILL ERASE THE", "CURRENT SEASON. DO YOU", "WANT TO DO THIS?", YES_NO_IMAGE);
    // A "no" stays on this screen, whereas any result other than yes or no, such as a menu choice,
    // is passed on and leaves it.
    if (result == RESULT_CANCEL) {
        redraw_new_season(1);
        return RESULT_STAY;
    }
    if (result != RESULT_ACCEPT) return result;
    teams_modified = 1;
    if (gm_mode()) {
        // The general-manager mode is not asked about an all-star game, so a flag left from an
        // earlier season is cleared here.
        u.all_star_game = 0;
        result = RESULT_STAY;
    } else {
        result = ask_all_star_game(new_season_mode);
    }
    if (result != RESULT_STAY) return result;
    set_busy(true);
    // Kept in the universe because the general-manager year turn starts later seasons from this
    // stored mode.
    u.schedule_mode = new_season_mode;
    start_season(new_season_mode);
    reload_current_team();
    set_busy(false);
    return MENU_PLAY_LEAGUE_GAMES;
}

int new_season_click(int field) {
    if (field >= NEW_SEASON_FIRST_MODE && field < NEW_SEASON_GAMES_MINUS)
        return choose_mode(field - NEW_SEASON_FIRST_MODE);
    if (field >= NEW_SEASON_GAMES_MINUS && field < NEW_SEASON_FIRST_DH) {
        // Column 1 is the value box, which does not react to a click.
        if ((field - NEW_SEASON_GAMES_MINUS) % 3 != 1) press_minus_or_plus(field);
        return RESULT_STAY;
    }
    if (field == NEW_SEASON_START) return start_pressed();
    // What remains, such as the mode name, league names and structure, is ignored.
    if (is_switch(field)) flip_switch(field);
    return RESULT_STAY;
}

int new_season_run(int event) {
    if (current_universe == nullptr) return RESULT_CANCEL;
    // A general-manager season already set up: the year closes at once.
    if (gm_mode() && current_universe->games_per_team != 0) return RESULT_ACCEPT;
    int result = RESULT_STAY;
    // A handled event returns even when its result is RESULT_STAY, so it never also counts as a
    // click. F5 lies within the ignored keys up to F6, so this screen does not print.
    if (season_menu_event(event, result, KEY_F6, SCREEN_NEW_SEASON, new_season_after_help)) return result;
    // The bound also keeps out NO_FIELD, the value set-up gives selected_field before anything is
    // chosen.
    if (event == KEY_ENTER && selected_field < NEW_SEASON_FIELDS) return new_season_click(selected_field);
    return RESULT_STAY;
}

void new_season_setup(const ScreenDescriptor*, int) {
    restrict_options_menu_to_music();
    selected_field = NO_FIELD;
    // Nothing is drawn without a universe; the run callback then cancels the screen.
    if (current_universe == nullptr) return;
    // Has to precede the drawing, which reads the mode, games and series lengths from these
    // choices.
    reset_new_season_choices();
    draw_new_season_fields();
}

const ScreenDescriptor new_season_screen{
    new_season_background,          new_season_fields.fields.data(), new_season_fields.words.data(),
    new_season_drag_classes.data(), new_season_setup,                new_season_text,
    new_season_run,                 new_season_fields.words.size(),  new_season_drag_classes.size()};

} // namespace

int start_new_season() {
    if (current_universe == nullptr) return RESULT_STAY; // back to the title screen
    UniverseRecord& u = *current_universe;
    // Whether a general-manager season is set up, as the screen opens: then the screen
    // accepts at once and the year closes. A first season started on the screen is played
    // before its year closes.
    const bool gm_season_set_up = gm_mode() && u.games_per_team != 0;
    // Skipped in the first year, when the season year still equals the start year. Damaged
    // settings only bring up the message; the screen still runs.
    if (gm_mode() && u.season_year != u.gm_start_year && !load_stored_season_choices())
        show_message("THE STORED SEASON SETTINGS", "WERE DAMAGED: THE SEASON STARTS", "WITH THE PRESET SCHEDULE.", 1);
    const int result = run_screen(SCREEN_NEW_SEASON);
    // With a season set up beforehand the screen's own result is dropped, and the year turn
    // supplies the menu code instead.
    if (!gm_season_set_up) return result;
    return gm_new_season_step();
}

int ask_all_star_game(int mode) {
    UniverseRecord& u = *current_universe;
    // Cleared first, so every way out except a yes leaves no all-star game. The caller must have a
    // current universe.
    u.all_star_game = 0;
    if (u.leagues_in_use < 2 || mode == SCHEDULE_MODE_POSTSEASON || mode == SCHEDULE_MODE_ROUND_ROBIN)
        return RESULT_STAY;
    const int result = ask_yes_no("WOULD YOU LIKE TO SCHEDULE AN", "ALL-STAR MATCHUP TO BE PLAYED",
                                  "IN THE ACTION GAME?", YES_NO_IMAGE);
    if (result == RESULT_ACCEPT) u.all_star_game = 1;
    // Here a "no" also gives RESULT_STAY, which tells start_pressed to go on, unlike the erase
    // question, where it stops the start. Other results pass through and end the start.
    if (result == RESULT_ACCEPT || result == RESULT_CANCEL) return RESULT_STAY;
    return result;
}

void draw_check_mark(int field) {
    FieldGeometry g;
    // A field that is missing or has type 0 gets no mark.
    if (!current_field(field, g) || g.type == 0) return;
    draw_sprite_frame(SPRITE_SET_MISC, CHECK_MARK_FRAME, g.q[WORD_TOP], g.q[WORD_LEFT], work_screen);
    // The mark goes into the work screen only; this flag records that it has changed.
    screen_redrawn = 1;
}

void redraw_new_season(int how) {
    redraw_season_screen(SCREEN_NEW_SEASON, NEW_SEASON_PICTURE, how, draw_new_season_fields);
}

// The descriptor is passed by address and lasts for the whole program. It must be registered
// before start_new_season runs the screen by its number.
void register_new_season_screen() { register_screen(SCREEN_NEW_SEASON, &new_season_screen); }

} // namespace vellamore
