// What the game set-up screens share: the building of their field tables, the side the user
// edits, and the player card and head-to-head figures they open.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/initgame.h"
#include "generic/fields.h"
#include "generic/screens2.h"

namespace vellamore {

// A screen's word table (word 0 its picture) and field list, built field by field.
struct SetupFields {
    std::vector<std::uint16_t> words;
    std::vector<FieldEntry> fields; // ends with FIELD_END once finished
};
SetupFields start_setup_fields(int picture);
void add_setup_box(SetupFields& table, int left, int top, int width, int height,
                   std::uint16_t fill, std::uint16_t highlight);
// A button on the status bar (top 451, 29 high).
void add_setup_bar_button(SetupFields& table, int left, int width);
// A table row; its columns start at left and at each break.
void add_setup_row(SetupFields& table, int left, int top, int width, int height,
                   std::uint16_t fill, std::uint16_t highlight, std::initializer_list<int> breaks);
void finish_setup_fields(SetupFields& table);
// A descriptor over a finished table and a drag-class table of the screen's field count.
ScreenDescriptor setup_descriptor(const BackgroundEntry* backgrounds, SetupFields& table,
                                  std::vector<std::uint8_t>& drag_classes,
                                  ScreenSetupFunction setup, FieldTextFunction text,
                                  ScreenRunFunction run);

// The side the set-up screens show: the home side (1) when current_team is the home team (by
// file stem, without regard to case), else the visitors (0).
int shown_game_side();
// The team record of a side (home_team or visiting_team).
TeamRecord* game_side_team(int side);
// "OTHER TEAM": the other side's team record becomes current_team.
void switch_shown_side();

// A player card of a team's slot (RESULT_STAY after its DONE, else the menu code chosen in it)
// and the head-to-head figures of a batter against a pitcher (RESULT_ACCEPT after its DONE,
// else the menu code chosen in it).
int open_player_card(const TeamRecord& team, int slot);
int open_head_to_head(const TeamRecord& batting, const TeamRecord& pitching, int batter, int pitcher);

// Mode 1 of the set-up screens' redraws: the picture copied back from the background screen.
void restore_background_picture();

// Copies a text into a field text, upper case, cut to the buffer.
void put_field_text(char* text, std::string_view from);
// A number as a field text.
void put_number(char* text, long value);
// A player's name as the set-up screens show it ("First Last", capitalised), empty for 255.
void put_player_name(char* text, const TeamRecord& team, int block, std::uint8_t slot);

} // namespace vellamore
