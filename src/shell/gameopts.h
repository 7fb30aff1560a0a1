// The pre-game options screen: who controls each side and with which device, the rules in
// force, day or night, and the switches, counters and four-way choice the play program reads.
// All of them are bytes of the game record; the screen edits them under a few rules that keep
// them consistent and, on DONE, remembers them in the system record for the next game.
//
// The screen is run by number (SCREEN_GAME_OPTIONS) and returns RESULT_ACCEPT for DONE or a
// menu code; SELECT STADIUM leads to the ballpark screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/initgame.h"

namespace vellamore {

constexpr int GAME_OPTIONS_PICTURE = 5;

// The fields (label / check box pairs act alike).
constexpr int OPTIONS_HOME_NAME = 0;
constexpr int OPTIONS_VISITORS_NAME = 1;
constexpr int OPTIONS_HOME_MODE_LABELS = 2;      // 2-4, check boxes 40-42
constexpr int OPTIONS_HOME_CONTROLLER_LABELS = 5; // 5-8, check boxes 43-46
constexpr int OPTIONS_HOME_SWITCH_LABELS = 9;    // 9-11, check boxes 47-49
constexpr int OPTIONS_VISITORS_MODE_LABELS = 12; // 12-14, check boxes 50-52
constexpr int OPTIONS_VISITORS_CONTROLLER_LABELS = 15; // 15-18, check boxes 53-56
constexpr int OPTIONS_VISITORS_SWITCH_LABELS = 19;     // 19-21, check boxes 57-59
constexpr int OPTIONS_SWITCH_LABELS = 22;        // 22-34, check boxes 60-72
constexpr int OPTIONS_CHOICE_LABELS = 35;        // 35-38, check boxes 73-76
constexpr int OPTIONS_CHECK_BOX_OFFSET = 38;     // check box = label + 38 for fields 2-38
constexpr int OPTIONS_FIRST_MINUS = 39;
constexpr int OPTIONS_FIRST_PLUS = 77;
constexpr int OPTIONS_FIRST_VALUE = 78;
constexpr int OPTIONS_DONE = 79;
constexpr int OPTIONS_SELECT_STADIUM = 80;
constexpr int OPTIONS_SWITCH_21149_LABEL = 81;
constexpr int OPTIONS_SWITCH_21149_BOX = 82;
constexpr int OPTIONS_SECOND_MINUS = 83;
constexpr int OPTIONS_SECOND_PLUS = 84;
constexpr int OPTIONS_SECOND_VALUE = 85;
constexpr int OPTIONS_THIRD_MINUS = 86;
constexpr int OPTIONS_THIRD_PLUS = 87;
constexpr int OPTIONS_THIRD_VALUE = 88;
constexpr int OPTIONS_SWITCH_20856_LABEL = 89;
constexpr int OPTIONS_SWITCH_20856_BOX = 90;
constexpr int OPTIONS_FIELD_COUNT = 91;

// The screen place of a field: left, top, width, height.
struct OptionsFieldPlace {
    int left, top, width, height;
};
OptionsFieldPlace options_field_place(int field);

// One remembered option: the system record byte that keeps the game record byte.
struct OptionSave {
    std::size_t system_offset;
    std::size_t game_offset;
};
// What DONE copies into the system record, in the order it is copied.
extern const std::array<OptionSave, 24> saved_option_map;

// The byte of the game record at an offset.
std::uint8_t game_option_byte(const GameRecord& game, std::size_t offset);

// The rules. Each returns false (nothing changed) for a choice a rule forbids; side 1 is the
// home team, 0 the visitors.
void choose_control_mode(GameRecord& game, int side, std::uint8_t mode);
bool choose_controller(GameRecord& game, int side, std::uint8_t controller,
                       const std::uint8_t joystick_present[2]);
bool toggle_side_switch(GameRecord& game, int side, std::uint8_t bit);
// A 0/1 option byte of the game record (20905, 20840, 21135..21149, 20856).
bool toggle_option(GameRecord& game, std::size_t offset);
// Minus (-1) or plus (+1) on counter 0..2 (bytes 21146..21148, kept 0..9).
bool step_counter(GameRecord& game, int counter, int step);

// Option bytes taken from the system record that no check box can show (control modes over 2,
// controllers over 3, counters over 9, the four-way choice over 3, switches other than 0 and
// 1) become 0.
void clear_unknown_options(GameRecord& game);

// The copy of the options into the system record (saved_option_map).
void save_game_options();

void register_game_options_screen();

} // namespace vellamore
