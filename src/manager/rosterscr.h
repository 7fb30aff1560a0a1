// The player roster (screen 54) and pitching staff (screen 55): the user's current team split
// into the active roster and the reserves, a pair of clicked rows in different groups
// exchanging an active player with a reserve (rules in manager/broster.h).
#pragma once

#include <cstdint>
#include <memory>

#include "generic/font.h"
#include "model/team.h"

namespace vellamore {

constexpr int PLAYER_ROSTER_PICTURE = 56; // "broster.cmp"
constexpr int PITCHING_STAFF_PICTURE = 57; // "proster.cmp"

// Field places shared with the stand-in pictures: rows 13 high, 14 apart, from x 20, y 94,
// 600 wide; the team name above them.
constexpr int ROSTER_ROW_LEFT = 20;
constexpr int ROSTER_ROW_TOP = 94;
constexpr int ROSTER_ROW_PITCH = 14;
constexpr int ROSTER_ROW_HEIGHT = 13;
constexpr int ROSTER_ROW_WIDTH = 600;

void register_roster_screens();

// What the manager screens share.
struct ManagerScreenKeys {
    int screen_number;               // printing and help
    void (*redraw)(int how);         // 1 from the background, 2 the picture loaded again
    void (*take_restore_copy)();     // after another team was chosen
    std::uint8_t (*card_slot)();     // the player F1 shows (255 none)
};
// F1 the player card, F2..F4 the statistics view (redrawn), F5 printing, F6 another team, F10
// help; any other code is returned, RESULT_STAY for the keys handled.
int manager_screen_key(int code, const ManagerScreenKeys& keys);
// The first steps of a two-click exchange on a list screen: a click without a mark marks the
// row, a click on the mark takes it off (both drawn); true when the click was one of these.
// Otherwise it names a second row, which the caller exchanges with the mark or marks instead
// (`move_row_mark`).
bool mark_row_click(std::uint8_t& pending, int field);
// The mark moved from its row to another (both drawn).
void move_row_mark(std::uint8_t& pending, int field);
// A press on a list screen: a drag from one row to another acts as a click on its source
// (`click_row`) followed by the click on the drop row, returned as KEY_ENTER with
// selected_field the drop row; a press on neither gives `other_press` a chance (a scroll bar),
// when it is set. Other events come back as they are.
int manager_press_event(int event, std::uint8_t pending, void (*click_row)(int), int (*other_press)());
// The events all the list screens treat alike: right click the card of `row_slot`, F1..F6 and
// F10 by `manager_screen_key`, Esc and a press on the menu bar its items. RESULT_STAY for the
// rest.
int manager_shared_event(int event, const ManagerScreenKeys& keys, std::uint8_t row_slot);
// KEY_ENTER on a list screen: a row (fields below `rows`) is clicked, a scroll code scrolls
// (when `scroll` is set), any other field is a button.
int manager_enter_event(int rows, void (*click_row)(int), void (*scroll)(std::uint16_t), int (*button)(int));
// The restore copy of current_team taken (again); nothing without a current team.
void copy_current_team(std::unique_ptr<TeamRecord>& copy);
// Leaving a manager screen (any result but RESULT_STAY): the lineups of both designated-hitter
// settings made to agree when `sync`, the team stored in the cache, the restore copy freed.
int leave_manager_screen(int result, bool sync, std::unique_ptr<TeamRecord>& restore_copy);
// The player card of a slot; redraws (how 1) when it comes back.
int show_manager_card(std::uint8_t slot, void (*redraw)(int how));
// The block the statistics view names; the career block only in the general-manager mode.
int manager_stats_block();
// The player's name ("First Last", capitalised) into a field text.
void put_manager_player_name(char* text, const TeamRecord& team, std::uint8_t slot);
void put_manager_number(char* text, long value);
// A pitcher row's column (name, injury, throws, IP, ERA, W-L, SV, K, BB, endurance) from the
// block of the statistics view; an unavailable pitcher in the unavailable ink.
void put_manager_pitcher_column(const TeamRecord& team, std::uint8_t slot, int column, TextStyle& style,
                                char* text);

} // namespace vellamore
