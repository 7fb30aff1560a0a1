// The save-name popup: before a team or a universe is written out as text, it asks for a file
// name of up to 8 characters and for one of two options. What the options mean belongs to the
// caller (the text exports take the first for the historical statistics, the second for the
// simulated ones); the popup only reports which one was chosen.
#pragma once

#include <cstddef>
#include <string>

namespace vellamore {

constexpr std::size_t SAVE_NAME_LENGTH = 8;
constexpr int SAVE_NAME_PICTURE = 216;

// The popup's fields.
constexpr int SAVE_NAME_FIELD = 0;
constexpr int SAVE_OPTION_0_FIELD = 1;
constexpr int SAVE_OPTION_1_FIELD = 2;
constexpr int SAVE_DONE_FIELD = 3;
constexpr int SAVE_CANCEL_FIELD = 4;

// Its results besides RESULT_CANCEL (257) and the menu codes.
constexpr int SAVE_NAME_OPTION_0 = 258;
constexpr int SAVE_NAME_OPTION_1 = 259;

// Runs the popup with the name as its default (cut to 8 characters). After DONE the name holds
// what was entered, or the default when the entry was emptied, and the result is
// SAVE_NAME_OPTION_0 or SAVE_NAME_OPTION_1 (the option it starts with); CANCEL (257) or a menu
// code chosen from the menu bar (returned as it came) leave the name as it was.
int ask_save_name(std::string& name);

// Puts the popup under SCREEN_SAVE_NAME (ask_save_name does it too).
void register_save_name_screen();

} // namespace vellamore
