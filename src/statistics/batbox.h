// The batting box score (screen 19): one archived game's batters of one side with their game
// counters and a totals row, and the box-score state the pitching box score and the printout
// share while a box score is open.
//
// show_box_score reads the game from an archive into its own record and takes private copies
// of both teams from the team cache, so the names shown are the ones the slots hold now. A
// game that cannot be read, is of another universe or names a team the cache does not hold
// is not shown (0x4000); the archive browser then offers to delete it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/initgame.h"
#include "model/team.h"

namespace vellamore {

constexpr int BATTING_BOX_PICTURE = 18;
constexpr int BATTING_BOX_HELP = 19;
constexpr int BATTING_BOX_ROWS = 16;      // fields 0-15
constexpr int BATTING_BOX_TOTALS = 16;
constexpr int BATTING_BOX_TITLE = 17;
constexpr int BATTING_BOX_TEAM_NAME = 18;
constexpr int BATTING_BOX_OTHER_TEAM = 19;
constexpr int BATTING_BOX_SEE_PITCHERS = 20;
constexpr int BATTING_BOX_DELETE = 21;
constexpr int BATTING_BOX_SAVE = 22;
constexpr int BATTING_BOX_DONE = 23;
constexpr int BATTING_BOX_FIELDS = 24;
constexpr int BATTING_BOX_COLUMNS = 13;

constexpr int BOX_LIST_SIZE = 40;
constexpr std::uint8_t BOX_STARTER_MARK = 128;
constexpr std::uint8_t BOX_LIST_UNUSED = 255;
constexpr std::uint8_t NO_BOX_SLOT = 255;
// Positions at entry beyond the fielding positions.
constexpr std::uint8_t ENTERED_AS_PINCH_HITTER = 10;
constexpr std::uint8_t ENTERED_AS_PINCH_RUNNER = 11;
// The line arrays hold innings 1..39 (element 0 is the total).
constexpr int BOX_MAX_INNINGS = 39;

// ---- the box-score state ----
extern GameRecord* box_game;
extern std::uint8_t box_archive;        // 0 special archive, 1 all-time archive
extern std::uint32_t box_record_index;
extern TeamRecord* box_home_team;
extern TeamRecord* box_visiting_team;
extern std::uint8_t box_side;           // 0 visitors, 1 home
extern TeamRecord* box_team;            // the team of box_side
extern std::array<std::uint8_t, BOX_LIST_SIZE> box_list;
extern std::uint8_t box_list_count;

// 256 when the user left with DONE or deleted the game, a menu code chosen on the screens,
// 0x4000 when the game is not shown.
int show_box_score(int archive, std::uint32_t index);

// box_list for box_side of box_game: batting places 0..9 in order, in each the starter (with
// BOX_STARTER_MARK) and then his substitutes by sequence number; pitchers are left out when
// the game used the designated hitter.
void build_batting_list();
// 1 when box_list holds the slot (starter mark ignored), else 0.
int in_batting_list(int slot);

// A slot byte of the game record (decisions, batting order, bench, current pitcher) as a slot
// 0..39, or NO_BOX_SLOT for 255 and every other value from 40.
std::uint8_t checked_box_slot(std::uint8_t value);
// The game's innings, at most BOX_MAX_INNINGS.
int box_innings(const GameRecord& game);
// The cache slot of a league team's code, or -1 for any other code.
int box_team_cache_slot(std::uint8_t code);
// The sum of both elements of a per-slot pair counter.
int pair_sum(const std::uint8_t (&pair)[2]);

// Name column of a batting row: the full name, one blank in front for a substitute, the
// position at entry in brackets, capitalised word by word ("Al Vance (ss)").
std::string batting_row_name(const TeamRecord& team, std::uint8_t list_entry, int side);
// Columns 1-12 of a slot's row, and of the totals row (errors over the listed slots only).
int batting_column_value(int side, int slot, int column);
int batting_total_value(int side, int column);
// The title: home abbreviation and runs, then the visitors', upper case ("BOS 5, NYY 3").
std::string box_title_text();

// What both box-score screens do with the menu bar, F5 and F10. Returns true when the event
// was one of them, with `result` what the screen returns (RESULT_STAY to stay). `redraw` is
// the screen's own redraw (mode 1 after the print target, 2 after help).
bool box_screen_bar_event(int event, int help_topic, void (*redraw)(int mode), int& result);
// DELETE: the game leaves its archive and, for the special archive, its schedule entries
// lose the archived mark. RESULT_ACCEPT when deleted; otherwise a message and RESULT_STAY.
int delete_shown_box_score();
// SAVE: appends the game to the all-time archive unless it comes from it (a message when it
// cannot be saved).
void save_shown_box_score();

// The helpers of the box-score and archive screens: a text into a field's 100-byte buffer, the
// Opt menu they keep (Print Options and Music), whether a menu code is one of the function
// keys the bar gives for Opt and Help items, and a button drawn pressed and shown.
void copy_box_text(char* text, const std::string& from);
void set_box_options_menu();
bool is_box_bar_key(int code);
void press_box_field(int field);

void register_box_score_screens();

} // namespace vellamore
