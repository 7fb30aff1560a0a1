// The team pickers (one team, several teams) in their two layouts, and the position picker:
// popup screens of the screen table with their entries.
//
// Three-division universes use 24 slots a league, 8 a division (screens 2 and 5): the slots of
// a league hold its division 1, 2 and 0 teams in that order, in cache order. Single-division
// universes use 10 slots a league (screens 79 and 81).
#pragma once

#include <array>
#include <cstdint>

#include "generic/fields.h"

namespace vellamore {

constexpr std::uint8_t EMPTY_PICK = 255;
constexpr int PICK_LIST_SIZE = 60;
// The teams chosen in the pickers (EMPTY_PICK = none; all empty at start-up).
extern std::array<std::uint8_t, PICK_LIST_SIZE> picked_team_code;

constexpr int DIVISION_SLOTS = 8;
constexpr int WIDE_LEAGUE_SLOTS = 24;
constexpr int NARROW_LEAGUE_SLOTS = 10;
// The picker lists: league team indexes (EMPTY_PICK for an empty slot) and marks (1: the team
// is human-managed and the universe is in general-manager mode).
struct PickerList {
    std::array<std::uint8_t, 61> index{};
    std::array<std::uint8_t, 61> mark{};
};
extern PickerList wide_picker_list;   // 24 slots a league
extern PickerList narrow_picker_list; // 10 slots a league

// Rebuilds both lists from the team cache. A team past its division's (or league's) slots, or
// with a division byte above 2, is left out with a debug-log line.
void build_picker_lists();
// The TeamCode of a slot of a layout (EMPTY_PICK when the slot is empty).
std::uint8_t slot_team_code(const PickerList& list, int slots_per_league, int slot);

// The multi-team selection: codes in picking order, EMPTY_PICK after them.
struct TeamSelection {
    std::array<std::uint8_t, PICK_LIST_SIZE> codes{};
    int wanted = 0;
    int count = 0;
};
extern TeamSelection team_selection;
void clear_team_selection(int wanted);
// Adds a code not yet chosen, or removes one that was (the later ones move up). Returns true
// when the code is chosen afterwards.
bool toggle_team_selection(std::uint8_t code);

// RESULT_ACCEPT when a team was chosen (then picked_team_code[0], the system record's current
// team and current_team hold it), or a menu code.
int choose_team(const char* caption);
// RESULT_ACCEPT when `wanted` teams were chosen (copied to out in picking order, EMPTY_PICK
// after them), or a menu code (out untouched).
int choose_teams(int wanted, std::uint8_t* out, const char* caption);

// Registers the pickers' screens (2, 5, 79, 81 and the position picker 38) in the table.
void register_picker_screens();
// The position picker's result for field f is POSITION_PICK_BASE + f (16: "CANCEL").
constexpr int POSITION_PICK_BASE = 1000;

} // namespace vellamore
