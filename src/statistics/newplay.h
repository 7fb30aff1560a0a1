// The Select a Player popup (screen 107): a scrolled list of one team's pitchers, or of the
// batters of the game being set up, drawn over the head-to-head screen.
#pragma once

#include <array>
#include <cstdint>

#include "model/team.h"

namespace vellamore {

constexpr int SELECT_PLAYER_OVERLAY = 215;
constexpr int SELECT_PLAYER_ROWS = 10; // fields 0-9
constexpr int SELECT_PLAYER_CAPTION = 10;
constexpr int SELECT_PLAYER_FIELDS = 11;
constexpr int PLAYER_LIST_SIZE = 40;
constexpr std::size_t PLAYER_LIST_NAME_BYTES = 23;
// Kinds of list: the team's pitchers, or (any other kind) the batters of the game.
constexpr int PLAYER_LIST_PITCHERS = 0;
constexpr int PLAYER_LIST_BATTERS = 22;
constexpr std::uint8_t NO_PLAYER_SLOT = 255;

extern std::array<std::uint8_t, PLAYER_LIST_SIZE> player_list_slots;
extern std::array<std::array<char, PLAYER_LIST_NAME_BYTES>, PLAYER_LIST_SIZE> player_list_names;
extern std::uint8_t player_list_count;
// The slot chosen in the popup (NO_PLAYER_SLOT: none).
extern std::uint8_t chosen_player_slot;

// The side of the team in game_record: 1 when its code is the game's home code, else 0.
int game_side_of(const TeamRecord& team);

// Fills the list: kind 0 every used pitcher slot in slot order; other kinds the side's nine
// batting-order places, then its first seven bench entries, then (without the designated
// hitter) every other used slot. Slots 255 and from 40 are skipped; at most 40 entries.
// Returns the number of entries.
int fill_player_list(int kind, const TeamRecord& team);

// The menus while the head-to-head screen or its popup is up: Help without its topic item,
// Opt with Music only.
void restrict_head_to_head_menus();

// Runs the popup over the current picture: 256 with chosen_player_slot set, or a menu code.
int select_player(int kind, const TeamRecord& team);

void register_select_player_screen();

} // namespace vellamore
