// The box-score printout.
#include "statistics/boxprint.h"

#include <cstdio>
#include <cstring>

#include "generic/print.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "statistics/batbox.h"
#include "statistics/pitbox.h"

namespace vellamore {

namespace {

// The section headings are fixed strings spaced for these widths, so both must change together: 20
// blanks stand before AB, and 19 characters plus a four-wide innings text end under the P of IP.
constexpr std::size_t BATTER_NAME_WIDTH = 20;
constexpr std::size_t PITCHER_NAME_WIDTH = 19;
constexpr std::size_t LINE_NAME_WIDTH = 14;
constexpr int LINE_SCORE_COLUMNS = 10;

// Any side but 1 gives the visitors. The row functions dereference the result, so both teams must
// be open before a row is composed.
const TeamRecord* side_team(int side) { return side == 1 ? box_home_team : box_visiting_team; }

// Cuts as well as pads: a 23-character text loses its last 3 at width 20, which keeps the counters
// after it in their columns.
std::string fitted(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

std::string capitalised_words(std::string_view from) {
    std::string text(from);
    capitalise_words(text.data());
    return text;
}

std::string team_name(int side) {
    const TeamRecord* team = side_team(side);
    return team == nullptr ? std::string() : capitalised_words(field_text(team->name));
}

// Right-aligned in two places plus a blank, so 7 becomes " 7 " and 12 becomes "12 "; the headings
// count on three characters a cell.
std::string cell(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%2d ", value);
    return text;
}

std::string three_wide(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

// The initial and the last name ("J. Smith"); the initial only when the first name starts
// with a letter's place that is neither NUL nor a blank.
std::string initial_and_last_name(const PlayerRecord& player) {
    const std::string_view last = field_text(player.last_name);
    std::string name(last.size(), ' ');
    copy_name_capitalised(last, name.data());
    // The buffer was sized for the whole field text; this drops whatever lies after the
    // terminator, so that nothing hidden sits inside the string when the initial is joined on.
    name.resize(std::strlen(name.c_str()));
    capitalise_words(name.data());
    const char first = player.first_name[0];
    if (first != '\0' && first != ' ') name = std::string(1, first) + ". " + name;
    return name;
}

std::string position_text(std::uint8_t position) {
    // The two entry codes lie beyond the fielding positions, so they are answered here before
    // position_name is asked.
    if (position == ENTERED_AS_PINCH_RUNNER) return "PR";
    if (position == ENTERED_AS_PINCH_HITTER) return "PH";
    char text[FORMAT_TEXT_SIZE] = {};
    position_name(position, text);
    return text;
}

std::string batter_line(int side, std::uint8_t entry) {
    // The starter bit must come off before the entry can index a slot: 133 is the starter in slot
    // 5, a plain 5 a substitute in the same slot.
    const int slot = entry & ~BOX_STARTER_MARK;
    std::string name = (entry & BOX_STARTER_MARK) != 0 ? "" : " ";
    name += initial_and_last_name(side_team(side)->players[0][slot]);
    name += " (" + position_text(box_game->entered_position[side][slot]) + ")";
    std::string line = fitted(name, BATTER_NAME_WIDTH);
    // The printed order differs from the screen's column numbers: 12 (runs) follows 1 (at bats),
    // and 8 (walks) comes before 7 (strikeouts). The list must match the heading in
    // batting_section and the one in batting_totals_line. Passed balls have no screen column and
    // come straight from the game record.
    for (int column : {1, 12, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11}) line += cell(batting_column_value(side, slot, column));
    line += cell(box_game->box[side].passed_balls[slot]);
    return line;
}

// Goes through all the slots, not box_list, so players left out of the batting list count as well.
int column_sum_all_slots(int side, int column) {
    int total = 0;
    for (int slot = 0; slot < BOX_LIST_SIZE; ++slot) total += batting_column_value(side, slot, column);
    return total;
}

std::string batting_totals_line(int side) {
    std::string line = fitted("TOTALS", BATTER_NAME_WIDTH);
    // Errors too over all 40 slots: the printed total has the pitchers' errors.
    for (int column : {1, 12, 2, 3, 4, 5, 6, 8, 7, 9, 10, 11}) line += cell(column_sum_all_slots(side, column));
    int passed_balls = 0;
    for (int slot = 0; slot < BOX_LIST_SIZE; ++slot) passed_balls += box_game->box[side].passed_balls[slot];
    return line + cell(passed_balls);
}

std::string innings_text(int innings_x10) {
    char text[FORMAT_TEXT_SIZE];
    // The value is an integer with one implied decimal place, so 72 is printed as 7.2.
    format_fixed(static_cast<std::uint32_t>(innings_x10), 1, text);
    return text;
}

std::string pitcher_line(int side, int slot) {
    const GameRecord& game = *box_game;
    std::string name = initial_and_last_name(side_team(side)->players[0][slot]);
    // The record names one pitcher per side, and the score decides whether he is shown as winner
    // or loser. An absent pitcher comes back as NO_BOX_SLOT, which matches no slot, so no row is
    // marked.
    if (slot == checked_box_slot(game.pitcher_of_record[side]))
        name += game.runs[side] > game.runs[1 - side] ? " (W)" : " (L)";
    if (slot == checked_box_slot(game.save_pitcher[side])) name += " (S)";
    std::string line = fitted(name, PITCHER_NAME_WIDTH);
    std::string innings = innings_text(pitching_column_value(side, slot, 1));
    // Right-aligns the innings in four places, so 7.2 and 10.1 end in the same column.
    if (innings.size() < 4) innings.insert(0, 4 - innings.size(), ' ');
    line += innings + " ";
    for (int column : {5, 6, 7, 8, 2, 9, 4, 3, 10, 11}) line += cell(pitching_column_value(side, slot, column));
    return line;
}

std::string pitching_totals_line(int side) {
    std::string line = fitted("TOTALS", PITCHER_NAME_WIDTH);
    const std::string innings = innings_text(pitching_total_value(side, 1));
    line += innings.size() == 3 ? " " + innings + " " : innings + " ";
    for (int column : {5, 6, 7, 8, 2, 9, 4, 3, 10, 11}) line += cell(pitching_total_value(side, column));
    return line;
}

int inning_runs(const GameRecord& game, int side, int inning) {
    // line_runs is a running score: with 2, 2, 5 after three innings the third brought 5 - 2 = 3.
    // The first inning is taken as it is because element 0 holds the total and must not be
    // subtracted.
    const auto& runs = game.line_runs[side];
    return inning == 1 ? runs[1] : runs[inning] - runs[inning - 1];
}

std::string pair_text(std::uint8_t visitors, std::uint8_t home) {
    return std::string(field_text(box_visiting_team->abbreviation)) + " (" +
           std::to_string(visitors) + ") " + std::string(field_text(box_home_team->abbreviation)) +
           " (" + std::to_string(home) + ")";
}

std::string attendance_in_thousands(std::int32_t attendance) {
    // Negative values are cleared before the unsigned conversion below, which would turn them into
    // huge numbers.
    if (attendance < 0) attendance = 0;
    char thousands[FORMAT_TEXT_SIZE];
    format_number(static_cast<std::uint32_t>(attendance / 1000), thousands);
    char rest[8];
    // Three digits with leading zeros keep the group complete: 34056 becomes 34 and 056, printed
    // as "34,056".
    std::snprintf(rest, sizeof rest, "%03d", static_cast<int>(attendance % 1000));
    return std::string(thousands) + "," + rest;
}

bool box_score_open() {
    return box_game != nullptr && box_home_team != nullptr && box_visiting_team != nullptr;
}

} // namespace

std::string box_score_title() {
    const GameRecord& game = *box_game;
    const std::string visitors = team_name(0) + " " + std::to_string(game.runs[0]);
    const std::string home = team_name(1) + " " + std::to_string(game.runs[1]);
    char date[FORMAT_TEXT_SIZE];
    format_season_date(game.day, date);
    capitalise_words(date);
    // The winner is named first; with equal runs the visitors lead.
    const bool home_first = game.runs[1] > game.runs[0];
    return (home_first ? home + ", " + visitors : visitors + ", " + home) + " / " + date;
}

std::string batting_section(int side) {
    side &= 1;
    // build_batting_list works from box_side, so the side has to be set before the call. Both
    // shared values stay changed afterwards; write_box_score puts them back.
    box_side = static_cast<std::uint8_t>(side);
    build_batting_list();
    std::string text = team_name(side) + " Batters\n";
    text += "                    AB  R  H  D  T HR BI BB SO SB CS  E PB\n";
    for (int i = 0; i < box_list_count; ++i) text += batter_line(side, box_list[static_cast<std::size_t>(i)]) + "\n";
    text += "\n" + batting_totals_line(side) + "\n\n";
    return text;
}

std::string pitching_section(int side) {
    side &= 1;
    box_side = static_cast<std::uint8_t>(side);
    // Refills the same box_list with pitchers, so a batting list built earlier is gone from here
    // on.
    build_pitching_list();
    std::string text = team_name(side) + " Pitchers\n";
    text += "                     IP  H  D  T HR ER  R BB SO BK WP\n";
    for (int i = 0; i < box_list_count; ++i) text += pitcher_line(side, box_list[static_cast<std::size_t>(i)]) + "\n";
    text += "\n" + pitching_totals_line(side) + "\n\n";
    return text;
}

std::string line_score_text() {
    const GameRecord& game = *box_game;
    const int innings = box_innings(game);
    // Only ten innings fit. A longer game shows its last ten: with 12 innings the columns run from
    // 3 to 12.
    const int first = innings > 10 ? innings - 9 : 1;
    std::string text(LINE_NAME_WIDTH, ' ');
    for (int inning = first; inning < first + LINE_SCORE_COLUMNS; ++inning)
        text += inning == 10 && innings == 9 ? "  X" : three_wide(inning);
    text += "    R  H  E\n";
    // Narrowed below by the runs of the ninth: a home team that won by scoring in the ninth did
    // bat, so its number is printed, and only a scoreless ninth becomes an X.
    const bool home_won_without_ninth = innings == 9 && game.runs[1] > game.runs[0];
    for (int side = 0; side < 2; ++side) {
        std::string row = team_name(side);
        if (row.size() > LINE_NAME_WIDTH) row.resize(LINE_NAME_WIDTH);
        row = fitted(row, LINE_NAME_WIDTH);
        for (int inning = first; inning < first + LINE_SCORE_COLUMNS; ++inning) {
            // Columns past the end of the game stay blank but keep their width, so the totals line
            // up.
            if (inning > innings) {
                row += "   ";
                continue;
            }
            const int runs = inning_runs(game, side, inning);
            row += side == 1 && inning == 9 && home_won_without_ninth && runs == 0 ? "  X"
                                                                                 : three_wide(runs);
        }
        row += " -" + three_wide(game.runs[side]) + three_wide(game.hits[side]) +
               three_wide(game.errors[side]);
        text += row + "\n";
    }
    return text;
}

std::string box_score_footer() {
    const GameRecord& game = *box_game;
    std::string text = "Time: " + game_length_text(game.game_length) +
                       "                   DP: " + pair_text(game.double_plays[0], game.double_plays[1]) +
                       "\n";
    text += "Attendance: " + attendance_in_thousands(game.attendance) +
            "           LOB: " + pair_text(game.left_on_base[0], game.left_on_base[1]) + "\n\n";
    return text;
}

std::string write_box_score() {
    if (!box_score_open()) return {};
    const std::uint8_t side = box_side;
    const auto list = box_list;
    const std::uint8_t count = box_list_count;
    std::string text = "\n" + box_score_title() + "\n\n";
    // Each section sets the side, builds its own list and returns finished text, so the result
    // does not depend on the order in which the operands are evaluated.
    text += batting_section(0) + pitching_section(0) + batting_section(1) + pitching_section(1);
    text += line_score_text() + "\n" + box_score_footer();
    box_side = side;
    box_list = list;
    box_list_count = count;
    return text;
}

int print_box_score(std::string_view name) {
    if (!box_score_open()) return 0;
    return print_text_appending(name, write_box_score());
}

} // namespace vellamore
