// The pitching box score.
#include "statistics/pitbox.h"

#include <cstring>

#include "generic/cmpload.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "statistics/batbox.h"

namespace vellamore {

// ---- the list and the numbers ----

void build_pitching_list() {
    // Lists the shown side's pitchers in the order they entered. Each pass looks for one sequence
    // number among the slots that appeared with entered position 0. The list is emptied before the
    // null test, so having no game leaves an empty list and not the previous one.
    box_list.fill(BOX_LIST_UNUSED);
    box_list_count = 0;
    if (box_game == nullptr) return;
    const GameRecord& game = *box_game;
    const int side = box_side & 1;
    for (int sequence = 1; sequence <= 15; ++sequence) {
        int found = -1;
        bool later = false;
        for (int slot = 0; slot < BOX_LIST_SIZE; ++slot) {
            if (game.appeared[side][slot] == 0 || game.entered_position[side][slot] != 0) continue;
            const int number = entry_sequence(game.entry[side][slot]);
            // The lowest slot with the number is taken.
            if (number == sequence && found < 0) found = slot;
            // Remembers that a higher number exists, so that a gap does not end the search. With
            // numbers 1, 2 and 4, pass 3 finds nobody but sees the 4, pass 4 adds that pitcher,
            // and pass 5 finds nothing higher and stops.
            if (number > sequence) later = true;
        }
        if (found >= 0) {
            box_list[box_list_count++] = static_cast<std::uint8_t>(found);
        } else if (!later) {
            break;
        }
    }
}

int add_innings(int total, int innings_x10) {
    total += innings_x10;
    if (total % 10 > 2) total += 7;
    return total;
}

// Goes through add_innings slot by slot, so that the outs are carried before the next pitcher is
// added.
int innings_total(const GameRecord& game, int side) {
    int total = 0;
    for (int slot = 0; slot < BOX_LIST_SIZE; ++slot)
        total = add_innings(total, game.box[side & 1].innings_pitched[slot]);
    return total;
}

// The column numbers are those of the pitcher rows on the screen. Column 0 is the name and gives 0
// here, as do unknown columns and slots out of range. Columns 3 to 8 are stored as pairs and need
// pair_sum, while the others are single counters; column 1 is in the times-ten form of
// add_innings.
int pitching_column_value(int side, int slot, int column) {
    if (box_game == nullptr || slot < 0 || slot >= BOX_LIST_SIZE) return 0;
    const BoxCounters& c = box_game->box[side & 1];
    switch (column) {
    case 1: return c.innings_pitched[slot];
    case 2: return c.earned_runs[slot];
    case 3: return pair_sum(c.strikeouts_pitched[slot]);
    case 4: return pair_sum(c.walks_allowed[slot]);
    case 5: return pair_sum(c.hits_allowed[slot]);
    case 6: return pair_sum(c.doubles_allowed[slot]);
    case 7: return pair_sum(c.triples_allowed[slot]);
    case 8: return pair_sum(c.home_runs_allowed[slot]);
    case 9: return c.runs_allowed[slot];
    case 10: return c.balks[slot];
    case 11: return c.wild_pitches[slot];
    default: return 0;
    }
}

int pitching_total_value(int side, int column) {
    if (box_game == nullptr) return 0;
    // Innings cannot be summed like the other columns: 0.2 and 0.2 would add up to 0.4 when they
    // make 1.1.
    if (column == 1) return innings_total(*box_game, side);
    int total = 0;
    // Runs over all slots and not over box_list, so the totals depend neither on the scroll
    // position nor on who is listed.
    for (int slot = 0; slot < BOX_LIST_SIZE; ++slot) total += pitching_column_value(side, slot, column);
    return total;
}

// Equal runs count as a visitors' win.
int decision_side(const GameRecord& game) { return game.runs[0] >= game.runs[1] ? 0 : 1; }

std::uint8_t winning_pitcher(const GameRecord& game) {
    return checked_box_slot(game.pitcher_of_record[decision_side(game)]);
}
// Takes the opposite of the winner's side, so the two pitchers come from different teams; with
// equal runs the loser is the home team's.
std::uint8_t losing_pitcher(const GameRecord& game) {
    return checked_box_slot(game.pitcher_of_record[1 - decision_side(game)]);
}
// The save is read from the winning side, and its slot number is meaningful only with that side's
// team.
std::uint8_t saving_pitcher(const GameRecord& game) {
    return checked_box_slot(game.save_pitcher[decision_side(game)]);
}

// line_runs holds running scores: entries 1 to 9 are the score after each inning and entry 0 is
// the final total. An inning's runs are therefore the difference of two neighbours: 2 after the
// third and 5 after the fourth puts 3 in column 4.
std::string line_score_cell(const GameRecord& game, int side, int column) {
    side &= 1;
    const auto& runs = game.line_runs[side];
    if (column == 1) return std::to_string(runs[1]);
    if (column >= 2 && column <= 9) {
        // The home team did not bat in the ninth when it led after the visitors' ninth.
        if (side == 1 && column == 9 && game.line_runs[0][9] < game.line_runs[1][8]) return "-";
        return std::to_string(runs[column] - runs[column - 1]);
    }
    // All extra innings share column 10. A final total of 7 with 5 after nine shows 2; a game that
    // ended earlier leaves the cell empty.
    if (column == 10 && game.inning >= 10) return std::to_string(runs[0] - runs[9]);
    return {};
}

// The length is hours times 100 plus minutes, not a count of minutes: 245 gives 2:45, and 305
// gives 3:05 with the zero put in by hand. A negative length shows as 0:00.
std::string game_length_text(std::int16_t length) {
    if (length < 0) length = 0;
    const int minutes = length % 100;
    std::string text = std::to_string(length / 100) + ":";
    if (minutes < 10) text += "0";
    return text + std::to_string(minutes);
}

// A negative attendance is shown as 0.
std::string attendance_text(std::int32_t attendance) {
    char text[FORMAT_TEXT_SIZE];
    format_thousands(attendance < 0 ? 0 : attendance, text);
    return text;
}

// ---- the screen ----

namespace {

constexpr std::uint16_t ROW_FILL = 126;
constexpr std::uint16_t ROW_HIGHLIGHT = 20;
constexpr std::uint8_t TEAM_NAME_INK = 5;
constexpr int SCROLL_TOP = 110;
constexpr int SCROLL_BOTTOM = 206;
constexpr int SCROLL_X = 523;

// Breaks are the x positions between columns, so n breaks make n + 1 columns. The eleven here give
// columns 0 to 11, matching pitching_column_value; the ten line score breaks give the name, nine
// innings and the extra innings.
constexpr std::uint16_t PITCHER_BREAKS[] = {201, 244, 275, 306, 337, 368, 392, 416, 440, 471, 495};
constexpr std::uint16_t LINE_BREAKS[] = {156, 182, 208, 234, 260, 286, 312, 338, 364, 390};
constexpr std::uint16_t RHE_BREAKS[] = {457, 488};
constexpr std::size_t PITCHER_BREAK_COUNT = std::size(PITCHER_BREAKS);
constexpr std::size_t LINE_BREAK_COUNT = std::size(LINE_BREAKS);
constexpr std::size_t RHE_BREAK_COUNT = std::size(RHE_BREAKS);

enum class Kind { row, box, button };
// Readable form of a field's layout, which make_tables packs into words. breaks is an index into
// the three break blocks and is read for rows only.
struct FieldSpec {
    Kind kind;
    std::uint16_t fill, top, left, width, height, highlight;
    int breaks; // 0 pitcher columns, 1 line score, 2 runs-hits-errors (rows only)
};

// Evaluated at compile time, both to size the word table and to fill it, so a changed field kind
// alters both together.
constexpr FieldSpec spec_of(int field) {
    constexpr std::uint16_t R = RESTORE_COLOUR;
    if (field < PITCHING_BOX_ROWS)
        return {Kind::row, ROW_FILL, static_cast<std::uint16_t>(95 + 14 * field), 26, 492, 13,
                ROW_HIGHLIGHT, 0};
    switch (field) {
    case PITCHING_BOX_TOTALS: return {Kind::row, R, 221, 26, 492, 13, R, 0};
    case PITCHING_BOX_TITLE: return {Kind::box, R, 33, 200, 350, 40, R, 0};
    case PITCHING_BOX_WINNER: return {Kind::box, R, 279, 59, 215, 13, R, 0};
    case PITCHING_BOX_LOSER: return {Kind::box, R, 293, 59, 215, 13, R, 0};
    case PITCHING_BOX_SAVE_FIELD: return {Kind::box, R, 307, 59, 215, 13, R, 0};
    case PITCHING_BOX_LENGTH: return {Kind::box, R, 279, 367, 152, 13, R, 0};
    case PITCHING_BOX_ATTENDANCE: return {Kind::box, R, 293, 367, 152, 13, R, 0};
    case PITCHING_BOX_PARK: return {Kind::box, R, 307, 367, 152, 13, R, 0};
    case PITCHING_BOX_LINE_VISITORS: return {Kind::row, R, 345, 26, 392, 13, R, 1};
    case PITCHING_BOX_LINE_HOME: return {Kind::row, R, 359, 26, 392, 13, R, 1};
    case PITCHING_BOX_TOTALS_VISITORS: return {Kind::row, R, 345, 426, 92, 13, R, 2};
    case PITCHING_BOX_TOTALS_HOME: return {Kind::row, R, 359, 426, 92, 13, R, 2};
    case PITCHING_BOX_OTHER_TEAM: return {Kind::button, BUTTON_BAR, 451, 255, 110, 29, 0, 0};
    case PITCHING_BOX_SEE_BATTERS: return {Kind::button, BUTTON_BAR, 451, 385, 120, 29, 0, 0};
    case PITCHING_BOX_DELETE: return {Kind::button, BUTTON_BAR, 451, 525, 90, 29, 0, 0};
    case PITCHING_BOX_SAVE: return {Kind::button, BUTTON_BAR, 451, 145, 90, 29, 0, 0};
    case PITCHING_BOX_TEAM_NAME: return {Kind::box, R, 79, 26, 174, 13, R, 0};
    case PITCHING_BOX_LEFT_ON_BASE: return {Kind::box, R, 243, 59, 215, 13, R, 0};
    case PITCHING_BOX_DOUBLE_PLAYS: return {Kind::box, R, 257, 59, 215, 13, R, 0};
    // PITCHING_BOX_DONE has no case of its own and lands here, as would a new field number added
    // without a case.
    default: return {Kind::button, BUTTON_BAR, 451, 25, 100, 29, 0, 0};
    }
}

// A row has two words more than a box or button: the number of its breaks and where they start.
constexpr std::size_t words_of(const FieldSpec& field) { return field.kind == Kind::row ? 8 : 6; }
constexpr std::size_t fields_words() {
    // Starts at 1 because word 0 holds the picture number.
    std::size_t total = 1;
    for (int field = 0; field < PITCHING_BOX_FIELDS; ++field) total += words_of(spec_of(field));
    return total;
}
// Must be the index at which make_tables begins to write the breaks, because the rows store
// positions worked out from it before those words exist.
constexpr std::size_t FIRST_BREAK_WORD = fields_words();
constexpr std::size_t WORD_COUNT =
    FIRST_BREAK_WORD + PITCHER_BREAK_COUNT + LINE_BREAK_COUNT + RHE_BREAK_COUNT;

struct Tables {
    std::array<std::uint16_t, WORD_COUNT> words{};
    std::array<FieldEntry, PITCHING_BOX_FIELDS + 1> fields{};
};
constexpr Tables make_tables() {
    Tables t;
    t.words[0] = PITCHING_BOX_PICTURE;
    // The blocks follow one another as pitcher, line score and runs-hits-errors. The copy loops at
    // the end of this function have to keep the same order, or rows would point at the wrong
    // breaks.
    const std::size_t break_words[3] = {FIRST_BREAK_WORD, FIRST_BREAK_WORD + PITCHER_BREAK_COUNT,
                                        FIRST_BREAK_WORD + PITCHER_BREAK_COUNT + LINE_BREAK_COUNT};
    const std::size_t break_counts[3] = {PITCHER_BREAK_COUNT, LINE_BREAK_COUNT, RHE_BREAK_COUNT};
    std::size_t at = 1;
    for (int field = 0; field < PITCHING_BOX_FIELDS; ++field) {
        const FieldSpec s = spec_of(field);
        const std::uint16_t type =
            s.kind == Kind::row ? FIELD_ROW : s.kind == Kind::box ? FIELD_BOX : FIELD_BUTTON;
        // The entry is made before the words are written, while at still points to the field's
        // first word.
        t.fields[static_cast<std::size_t>(field)] = {type, static_cast<std::uint16_t>(at)};
        for (std::uint16_t value : {s.fill, s.top, s.left, s.width, s.height, s.highlight})
            t.words[at++] = value;
        if (s.kind == Kind::row) {
            // Rows of the same sort share one block of breaks, so all the pitcher rows and the
            // totals row carry the same start.
            t.words[at++] = static_cast<std::uint16_t>(break_counts[s.breaks]);
            t.words[at++] = static_cast<std::uint16_t>(break_words[s.breaks]);
        }
    }
    for (std::uint16_t x : PITCHER_BREAKS) t.words[at++] = x;
    for (std::uint16_t x : LINE_BREAKS) t.words[at++] = x;
    for (std::uint16_t x : RHE_BREAKS) t.words[at++] = x;
    t.fields[PITCHING_BOX_FIELDS] = {FIELD_END, 0};
    return t;
}
constexpr Tables pitching_tables = make_tables();
std::array<std::uint16_t, WORD_COUNT> pitching_words = pitching_tables.words;
std::array<std::uint8_t, PITCHING_BOX_FIELDS> pitching_drag_classes = {};
constexpr BackgroundEntry pitching_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

void number_text(int value, char* text) {
    // A negative value would become a huge number in the unsigned cast, so it is shown as 0.
    format_number(static_cast<std::uint32_t>(value < 0 ? 0 : value), text);
}

const TeamRecord* side_team(int side) { return side == 1 ? box_home_team : box_visiting_team; }

// A missing team or a slot from BOX_LIST_SIZE up gives an empty name, which leaves the winner,
// loser or save field blank.
std::string pitcher_name(int side, std::uint8_t slot) {
    const TeamRecord* team = side_team(side);
    if (team == nullptr || slot >= BOX_LIST_SIZE) return {};
    char name[FIELD_TEXT_BYTES] = {};
    player_full_name(team->players[0][slot], name);
    return name;
}

void row_text(int field, int column, TextStyle& style, char* text) {
    // The totals row has no text in column 0. Innings take the fixed-point format with one
    // decimal, the other columns the whole-number one.
    if (field == PITCHING_BOX_TOTALS) {
        if (column == 1) {
            format_fixed(static_cast<std::uint32_t>(pitching_total_value(box_side, 1)), 1, text);
        } else if (column > 1) {
            number_text(pitching_total_value(box_side, column), text);
        }
        return;
    }
    // The row shown depends on the scroll position: with list_first_row at 2, field 0 shows the
    // third pitcher. Rows past the end stay blank.
    const std::uint32_t index = list_first_row + static_cast<std::uint32_t>(field);
    if (index >= box_list_count) return;
    // The mark bit has to be cleared before the value can index players and counters.
    const int slot = box_list[index] & ~BOX_STARTER_MARK;
    if (column == 0) {
        // Only the name is moved to the left; the numbers keep the centring set by
        // pitching_box_field_text.
        style.alignment = ALIGN_LEFT;
        style.grid_alignment = ALIGN_LEFT;
        copy_box_text(text, pitcher_name(box_side, static_cast<std::uint8_t>(slot)));
        capitalise_words_and_initials(text);
    } else if (column == 1) {
        format_fixed(static_cast<std::uint32_t>(pitching_column_value(box_side, slot, 1)), 1, text);
    } else {
        number_text(pitching_column_value(box_side, slot, column), text);
    }
}

void pitching_box_field_text(int field, int column, TextStyle& style, char* text) {
    // Style and empty text are set before any return, so a field with nothing to show is drawn
    // blank and does not keep the text of the field before it.
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (box_game == nullptr || box_team == nullptr) return;
    const GameRecord& game = *box_game;
    const int winner = decision_side(game);
    // The pitcher rows and the totals row come first in the numbering, so one comparison sends
    // them all to row_text.
    if (field <= PITCHING_BOX_TOTALS) {
        row_text(field, column, style, text);
        return;
    }
    const bool left = field == PITCHING_BOX_WINNER || field == PITCHING_BOX_LOSER ||
                      field == PITCHING_BOX_SAVE_FIELD || field == PITCHING_BOX_DOUBLE_PLAYS ||
                      field == PITCHING_BOX_TEAM_NAME ||
                      ((field == PITCHING_BOX_LINE_VISITORS || field == PITCHING_BOX_LINE_HOME) &&
                       column == 0);
    if (left) {
        style.alignment = ALIGN_LEFT;
        style.grid_alignment = ALIGN_LEFT;
    }
    switch (field) {
    case PITCHING_BOX_TITLE:
        style.font = FONT_TITLE;
        copy_box_text(text, box_title_text());
        return;
    // A slot number means something only within its own team, so the side passed for the name must
    // be the one the slot was read from: winner here and for the save, 1 - winner for the loser.
    case PITCHING_BOX_WINNER: copy_box_text(text, pitcher_name(winner, winning_pitcher(game))); return;
    case PITCHING_BOX_LOSER: copy_box_text(text, pitcher_name(1 - winner, losing_pitcher(game))); return;
    case PITCHING_BOX_SAVE_FIELD: copy_box_text(text, pitcher_name(winner, saving_pitcher(game))); return;
    case PITCHING_BOX_LENGTH: copy_box_text(text, game_length_text(game.game_length)); return;
    case PITCHING_BOX_ATTENDANCE: copy_box_text(text, attendance_text(game.attendance)); return;
    // The park is shown under the home team's name, with (N) added only when night_game is exactly
    // 1.
    case PITCHING_BOX_PARK: {
        std::string park(field_text(box_home_team->name));
        if (game.night_game == 1) park += " (N)";
        copy_box_text(text, park);
        return;
    }
    case PITCHING_BOX_LINE_VISITORS:
    case PITCHING_BOX_LINE_HOME: {
        const int side = field == PITCHING_BOX_LINE_HOME ? 1 : 0;
        // Column 0 is the team name, and the later columns are the inning cells.
        copy_box_text(text, column == 0 ? std::string(field_text(side_team(side)->name))
                                    : line_score_cell(game, side, column));
        return;
    }
    case PITCHING_BOX_TOTALS_VISITORS:
    case PITCHING_BOX_TOTALS_HOME: {
        const int side = field == PITCHING_BOX_TOTALS_HOME ? 1 : 0;
        // Entry 0 of each line array is the game total; the order of the values must match the
        // three columns of the row.
        const std::uint8_t values[3] = {game.line_runs[side][0], game.line_hits[side][0],
                                        game.line_errors[side][0]};
        if (column >= 0 && column < 3) number_text(values[column], text);
        return;
    }
    case PITCHING_BOX_OTHER_TEAM: std::strcpy(text, "OTHER TEAM"); return;
    case PITCHING_BOX_SEE_BATTERS: std::strcpy(text, "SEE BATTERS"); return;
    case PITCHING_BOX_DELETE: std::strcpy(text, "DELETE"); return;
    case PITCHING_BOX_SAVE: std::strcpy(text, "SAVE"); return;
    case PITCHING_BOX_DONE: std::strcpy(text, "DONE"); return;
    case PITCHING_BOX_TEAM_NAME:
        style.ink = TEAM_NAME_INK;
        style.shadow = 0;
        copy_box_text(text, std::string(field_text(box_team->name)));
        upper_case_text(text);
        return;
    case PITCHING_BOX_LEFT_ON_BASE: number_text(game.left_on_base[box_side & 1], text); return;
    case PITCHING_BOX_DOUBLE_PLAYS: number_text(game.double_plays[box_side & 1], text); return;
    default: return;
    }
}

void set_up_scroller() {
    // Passes the current first row, so setting the scroller up again keeps the place in the list.
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, PITCHING_BOX_SCROLL_ROWS,
                        box_list_count, list_first_row);
}

void draw_pitching_fields() {
    for (int field = 0; field < PITCHING_BOX_FIELDS; ++field) draw_field(field);
}

// Draws the whole screen again after something has covered it. Mode 1 copies between the two
// screen buffers, mode 2 loads the picture, and any other mode leaves the picture alone. The
// picture has to come before the status bar, scroller and fields, which are drawn on top of it.
void redraw_pitching_box(int mode, bool reset) {
    set_box_options_menu();
    make_screen_current(SCREEN_PITCHING_BOX);
    current_screen_number = SCREEN_PITCHING_BOX;
    if (mode == 1) {
        copy_bytes(work_screen, background_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
    } else if (mode == 2) {
        load_screen_image(PITCHING_BOX_PICTURE);
    }
    draw_status_bar();
    // Has to precede set_up_scroller, which reads list_first_row.
    if (reset) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    set_up_scroller();
    draw_pitching_fields();
    selected_field = NO_FIELD;
    draw_menu_bar();
}

// Gives box_screen_bar_event a callback that takes only the mode; the list goes back to its top
// just when the picture is loaded again.
void redraw_pitching_box_for(int mode) { redraw_pitching_box(mode, mode == 2); }

void pitching_box_setup(const ScreenDescriptor*, int) {
    set_box_options_menu();
    draw_status_bar();
    // The list is built before the scroller, which needs box_list_count.
    build_pitching_list();
    list_first_row = 0;
    list_thumb_percent = 0;
    // With no game the fields are skipped, and pitching_box_run closes the screen at its first
    // event.
    if (box_game != nullptr) {
        set_up_scroller();
        draw_pitching_fields();
    }
    selected_field = NO_FIELD;
    draw_menu_bar();
}

// What SEE BATTERS gives back to the entry.
constexpr int SEE_BATTERS_RESULT = 255;

int pitching_box_click(std::uint16_t field) {
    switch (field) {
    case PITCHING_BOX_OTHER_TEAM:
        press_box_field(field);
        // The side must flip first: the team pointer and the list both follow box_side, and the
        // scroller then needs the new list's length.
        box_side = static_cast<std::uint8_t>(1 - (box_side & 1));
        box_team = box_side == 1 ? box_home_team : box_visiting_team;
        build_pitching_list();
        set_up_scroller();
        draw_pitching_fields();
        return RESULT_STAY;
    case PITCHING_BOX_SEE_BATTERS: press_box_field(field); return SEE_BATTERS_RESULT;
    case PITCHING_BOX_DELETE: {
        press_box_field(field);
        const int result = delete_shown_box_score();
        // A result of RESULT_STAY keeps the screen open, so it is redrawn at the same scroll
        // position; any other result ends the screen and needs no drawing.
        if (result == RESULT_STAY) redraw_pitching_box(1, false);
        return result;
    }
    case PITCHING_BOX_SAVE:
        press_box_field(field);
        save_shown_box_score();
        redraw_pitching_box(1, false);
        return RESULT_STAY;
    case PITCHING_BOX_DONE: press_box_field(field); return RESULT_ACCEPT;
    default: break;
    }
    // Field numbers from SCROLL_THUMB up belong to the scroller. The fields are drawn again
    // afterwards because the first row may have moved; a click on any other field does nothing.
    if (field >= SCROLL_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, field, box_list_count, 0,
                         PITCHING_BOX_SCROLL_ROWS, SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X,
                         highlighted, 0);
        draw_pitching_fields();
    }
    return RESULT_STAY;
}

int pitching_box_run(int event) {
    if (box_game == nullptr) return RESULT_ACCEPT;
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        // The scroller code sees a press first, and only one it returns as KEY_ENTER goes on to
        // pitching_box_click.
        event = list_scroll_mouse(list_first_row, list_thumb_percent, SCROLL_X, SCROLL_TOP,
                                  SCROLL_BOTTOM, box_list_count, PITCHING_BOX_SCROLL_ROWS);
        if (event != KEY_ENTER) return RESULT_STAY;
    }
    int result = RESULT_STAY;
    // A true return means the event was dealt with and result holds the answer, so it must not
    // also be treated as a click.
    if (box_screen_bar_event(event, PITCHING_BOX_HELP, redraw_pitching_box_for, result)) return result;
    if (event == KEY_ENTER) return pitching_box_click(selected_field);
    return RESULT_STAY;
}

const ScreenDescriptor pitching_box_screen =
    make_screen_descriptor(pitching_background, pitching_tables.fields.data(), pitching_words,
                           pitching_drag_classes, pitching_box_setup, pitching_box_field_text,
                           pitching_box_run);

} // namespace

// Sets only the game, the archive and the record index. box_side, box_team and the two team
// pointers must already be right; with a game shown, box_home_team may not be null, because the
// park field reads its name directly.
int show_pitching_box(GameRecord* game, int archive, std::uint32_t index) {
    box_game = game;
    box_archive = static_cast<std::uint8_t>(archive);
    box_record_index = index;
    register_pitching_box_screen();
    const int result = run_screen(SCREEN_PITCHING_BOX);
    // The value 255 is private to this screen: SEE BATTERS reaches the caller as RESULT_STAY,
    // while other results pass through unchanged.
    return result == SEE_BATTERS_RESULT ? RESULT_STAY : result;
}

void register_pitching_box_screen() { register_screen(SCREEN_PITCHING_BOX, &pitching_box_screen); }

} // namespace vellamore
