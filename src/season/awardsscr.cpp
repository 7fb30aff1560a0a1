// The awards screen.
#include "season/awardsscr.h"

#include <array>

#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "season/awards.h"
#include "season/fieldlist.h"

namespace vellamore {

namespace {

// The award rows, one for each category: the first league's entry on the left, the second's
// on the right, on the lines where the printed page puts the awards' names.
constexpr std::array<int, AWARD_CATEGORIES> AWARD_TOP = {114, 128, 156, 170, 198, 226, 240, 268};
constexpr int FIRST_LEAGUE_LEFT = 170;
constexpr int SECOND_LEAGUE_LEFT = 405;
constexpr int AWARD_WIDTH = 225;
constexpr int INDUCTEE_TOP = 320;
constexpr int ROW_PITCH = 14;

using AwardsFields = FieldList<1 + AWARDS_FIELDS * 6, AWARDS_FIELDS>;

// The order of the boxes sets the field numbers that awards_text takes apart: first the award
// rows, league by league, then the two league names, the inductee rows and last the season year.
AwardsFields make_awards_fields() {
    AwardsFields list(AWARDS_PICTURE);
    // The league is the outer loop so that a field's number is also its entry's index in the
    // awards file: the third row on the right is field 10, entry 2 + 8.
    for (int left : {FIRST_LEAGUE_LEFT, SECOND_LEAGUE_LEFT})
        for (int top : AWARD_TOP)
            list.box(left, top, AWARD_WIDTH, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    for (int left : {FIRST_LEAGUE_LEFT, SECOND_LEAGUE_LEFT})
        list.box(left, 92, AWARD_WIDTH, 15, RESTORE_COLOUR, RESTORE_COLOUR);
    for (int k = 0; k < AWARDS_INDUCTEE_ROWS; ++k)
        list.box(40, INDUCTEE_TOP + ROW_PITCH * k, 525, 13, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(250, 42, 340, 25, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

AwardsFields awards_fields = make_awards_fields();
std::array<std::uint8_t, AWARDS_FIELDS> awards_drag = {};
constexpr BackgroundEntry awards_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Keeps the number of inductees and the scroll position. Its line_of turns a row's field number
// into an index of inducted_players, so both must be refreshed together, as build_inductee_list
// does.
ScrolledList inductees{AWARDS_FIRST_INDUCTEE_ROW, AWARDS_INDUCTEE_ROWS, 569, 335, 364};

void draw_awards_fields() {
    restrict_options_menu_to_print_and_music();
    draw_status_bar();
    inductees.draw_bar();
    for (int field = 0; field < AWARDS_FIELDS; ++field)
        draw_field(field);
    draw_menu_bar();
}

void awards_setup(const ScreenDescriptor*, int) {
    // The list comes first, because drawing the fields calls for their text and the inductee rows
    // take it from the list.
    build_inductee_list();
    selected_field = NO_FIELD;
    draw_awards_fields();
}

// how 1: from the background copy (after printing); 2: the picture loaded again and the list
// at its top (after help).
void redraw_awards(int how) {
    if (how == 2) inductees.reset(inductees.count);
    redraw_season_screen(SCREEN_AWARDS, AWARDS_PICTURE, how, draw_awards_fields);
}
// Gives the redraw after help the form without a parameter in which printable_season_menu_result
// is handed it.
void redraw_awards_after_help() {
    redraw_awards(2);
}

int scroll_inductees() {
    inductees.scroll(selected_field); // other fields are no scroll code and stay
    return RESULT_STAY;
}

int awards_run(int event) {
    // A press on a menu title is let through to season_menu_code below; a press elsewhere only
    // matters when the scroll list takes it.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0)
        return inductees.take_mouse() ? scroll_inductees() : RESULT_STAY;
    if (event == KEY_ENTER) return scroll_inductees();
    const int code = season_menu_code(event);
    if (code == 0) return RESULT_STAY;
    return printable_season_menu_result(code, SCREEN_AWARDS, redraw_awards, KEY_F6,
                                        redraw_awards_after_help);
}

const ScreenDescriptor awards_screen{awards_background,
                                     awards_fields.fields.data(),
                                     awards_fields.words.data(),
                                     awards_drag.data(),
                                     awards_setup,
                                     awards_text,
                                     awards_run,
                                     awards_fields.words.size(),
                                     awards_drag.size()};

// The capitalise functions change a character buffer in place, so the text is copied into a local
// one first. The result is a string of its own and outlives that buffer.
std::string capitalised(std::string_view text, void (*capitalise)(char*)) {
    std::array<char, FIELD_TEXT_BYTES> buffer{};
    copy_text(buffer.data(), buffer.size(), text);
    capitalise(buffer.data());
    return buffer.data();
}

} // namespace

std::string award_line(const AwardEntry& entry, int category) {
    const std::string_view name = field_text(entry.name);
    // An entry without a name is an award nobody won or one that could not be read; its row stays
    // blank.
    if (name.empty()) return {};
    // The stored abbreviation may fill all four of its characters, so the larger zeroed buffer
    // leaves room for the end mark that upcase needs.
    std::array<char, 8> abbreviation{};
    copy_text(abbreviation.data(), abbreviation.size(), field_text(entry.abbreviation));
    upcase(abbreviation.data());
    std::string line =
        capitalised(name, capitalise_words_and_initials) + ", " + abbreviation.data();
    char value[16] = {};
    // The caller passes the field number, which runs to 15; the remainder brings the second league
    // back to the categories, so 12 becomes 4, the batting title. Averages get three decimals and
    // the counts after them are plain numbers. The first four awards show no value, as theirs is
    // only a score for choosing.
    const int shown = category % AWARD_CATEGORIES;
    if (shown == AWARD_BATTING_TITLE)
        format_fixed(entry.value, 3, value);
    else if (shown > AWARD_BATTING_TITLE)
        format_number(entry.value, value);
    else
        return line;
    return line + " " + value;
}

// The years are the player's seasons in the majors, and the team name is the one stored at
// induction, so later changes to the league's team table do not show here.
std::string inductee_line(const HallOfFameEntry& entry) {
    char position[16] = {};
    position_name(entry.position, position);
    return capitalised(field_text(entry.name), capitalise_name) + ", " + position + " " +
           std::string(field_text(entry.team_name)) + " " + std::to_string(entry.years) +
           " years played, inducted in " + std::to_string(entry.induction_year);
}

// Reads the file again and puts the list back at its top, with the count that list_inducted
// returns.
void build_inductee_list() {
    inductees.reset(static_cast<std::uint32_t>(list_inducted()));
}

void awards_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field < 0 || field >= AWARDS_FIELDS) return;
    std::string line;
    if (field < 2 * AWARD_CATEGORIES) {
        AwardEntry entry{};
        // The file is read for each row drawn, so a redraw shows what it holds at that moment.
        // Without a file the entry is all zeros and the row is blank.
        read_award(entry, field);
        line = award_line(entry, field);
    } else if (field < AWARDS_FIRST_INDUCTEE_ROW) {
        style = TextStyle{FONT_MAIN, 125, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        if (current_universe != nullptr)
            line = field_text(current_universe->leagues[field - AWARDS_FIRST_LEAGUE_NAME].name);
    } else if (field < AWARDS_YEAR_FIELD) {
        const int shown = inductees.line_of(field);
        HallOfFameEntry entry{};
        // Rows past the end of a short list fail the range test and stay blank, as does a row
        // whose entry can no longer be read.
        if (shown >= 0 && static_cast<std::size_t>(shown) < inducted_players.size() &&
            read_hall_entry(entry, inducted_players[static_cast<std::size_t>(shown)].index) != 0)
            line = inductee_line(entry);
    } else {
        style = TextStyle{FONT_TITLE, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
        if (current_universe != nullptr) line = std::to_string(current_universe->season_year);
    }
    copy_text(text, FIELD_TEXT_BYTES, line);
}

void register_awards_screen() {
    register_screen(SCREEN_AWARDS, &awards_screen);
}

} // namespace vellamore
