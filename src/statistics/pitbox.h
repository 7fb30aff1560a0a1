// The pitching box score (screen 20), the second page of an open box score: the pitchers of
// the listed side in the order they pitched, the line score of both teams, the decisions, the
// game's length, attendance and park, and the side's runners left on base and double plays.
// It works on the box-score state of the batting box score.
#pragma once

#include <cstdint>
#include <string>

#include "engine/initgame.h"

namespace vellamore {

constexpr int PITCHING_BOX_PICTURE = 19;
constexpr int PITCHING_BOX_HELP = 20;
constexpr int PITCHING_BOX_ROWS = 9; // fields 0-8
constexpr int PITCHING_BOX_TOTALS = 9;
constexpr int PITCHING_BOX_TITLE = 10;
constexpr int PITCHING_BOX_WINNER = 11;
constexpr int PITCHING_BOX_LOSER = 12;
constexpr int PITCHING_BOX_SAVE_FIELD = 13;
constexpr int PITCHING_BOX_LENGTH = 14;
constexpr int PITCHING_BOX_ATTENDANCE = 15;
constexpr int PITCHING_BOX_PARK = 16;
constexpr int PITCHING_BOX_LINE_VISITORS = 17;
constexpr int PITCHING_BOX_LINE_HOME = 18;
constexpr int PITCHING_BOX_TOTALS_VISITORS = 19;
constexpr int PITCHING_BOX_TOTALS_HOME = 20;
constexpr int PITCHING_BOX_OTHER_TEAM = 21;
constexpr int PITCHING_BOX_SEE_BATTERS = 22;
constexpr int PITCHING_BOX_DELETE = 23;
constexpr int PITCHING_BOX_SAVE = 24;
constexpr int PITCHING_BOX_TEAM_NAME = 25;
constexpr int PITCHING_BOX_LEFT_ON_BASE = 26;
constexpr int PITCHING_BOX_DOUBLE_PLAYS = 27;
constexpr int PITCHING_BOX_DONE = 28;
constexpr int PITCHING_BOX_FIELDS = 29;
// The scroller moves the list by five rows' worth.
constexpr int PITCHING_BOX_SCROLL_ROWS = 5;

// Runs screen 20 on the game of the open box score; SEE BATTERS comes back as 0x4000.
int show_pitching_box(GameRecord* game, int archive, std::uint32_t index);

// box_list for the pitchers of box_side: by sequence number, the starter first, gaps skipped;
// at equal numbers the lowest slot.
void build_pitching_list();

// Adds innings x 10 to a total the way innings count: after each addition a last digit above
// 2 carries into the next whole inning (4.2 + 2.2 = 7.1).
int add_innings(int total, int innings_x10);
// The side's innings total over all 40 slots.
int innings_total(const GameRecord& game, int side);

// A pitcher column (1-11) of a slot, and the totals over all 40 slots (column 1 with the
// carry).
int pitching_column_value(int side, int slot, int column);
int pitching_total_value(int side, int column);

// The decisions: the side whose pitcher of record won (the visitors on equal runs), and the
// slots of the winner, the loser and the save (NO_BOX_SLOT for none).
int decision_side(const GameRecord& game);
std::uint8_t winning_pitcher(const GameRecord& game);
std::uint8_t losing_pitcher(const GameRecord& game);
std::uint8_t saving_pitcher(const GameRecord& game);

// Cell of the line score: column 1-9 the runs of that inning (home ninth "-" when the home team
// did not bat), column 10 the runs of all extra innings (empty before the tenth).
std::string line_score_cell(const GameRecord& game, int side, int column);

// "2:45" for a stored 245; hours, ":" and two minute digits, 0:00 for a negative length.
std::string game_length_text(std::int16_t length);
// Attendance with a comma between groups of three digits; a negative one reads 0.
std::string attendance_text(std::int32_t attendance);

void register_pitching_box_screen();

} // namespace vellamore
