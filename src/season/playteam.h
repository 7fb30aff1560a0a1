// The post-season teams screen: for a season that is a post-season only, the user drags teams
// from a list of all teams into the empty brackets of both leagues. Its picks go into
// postseason_picks (season/startscr.h), which the new season copies into the leagues'
// participant slots.
#pragma once

#include <array>
#include <cstdint>

namespace vellamore {

constexpr int PLAYOFF_TEAMS_PICTURE = 43;

// The fields: the bracket boxes 0..13, the list rows 14..29, DONE.
constexpr int PLAYOFF_BRACKET_BOXES = 14;
constexpr int PLAYOFF_FIRST_ROW = 14;
constexpr int PLAYOFF_ROWS = 16;
constexpr int PLAYOFF_DONE = 30;
constexpr int PLAYOFF_FIELDS = 31;

constexpr int POSTSEASON_CANDIDATES = 60;

// The teams offered: TeamCodes (bit 0x20 for the second league), their indexes without the
// league bit, and their number.
extern std::array<std::uint8_t, POSTSEASON_CANDIDATES> candidate_codes;
extern std::array<std::uint8_t, POSTSEASON_CANDIDATES> candidate_indexes;
extern int candidate_count;

// Lists the teams of the first and then the second league whose file stem is a valid name and
// whose file "teams35\<universe>\<stem>.t35" can be opened; returns their number.
int list_postseason_candidates(std::array<std::uint8_t, POSTSEASON_CANDIDATES>& codes,
                               std::array<std::uint8_t, POSTSEASON_CANDIDATES>& indexes);

// The index into postseason_picks of a bracket box (0..13), -1 for any other field.
int bracket_pick_index(int field);

// What a drop does to the picks: from a list row onto a box the team is placed there; from a
// box onto another box the team moves; from a box onto the list or outside it is taken out;
// onto the field it started from nothing changes. source and target are fields (NO_FIELD
// for none); the list row's team is the candidate list_first_row + row.
void drop_playoff_team(int source, int target);

// how 1: the background screen copied back; 2: the picture loaded again; reset scrolls the
// list back to its top.
void redraw_playoff_teams(int how, bool reset);

// Puts the screen under SCREEN_PLAYOFF_TEAMS.
void register_playoff_teams_screen();

} // namespace vellamore
