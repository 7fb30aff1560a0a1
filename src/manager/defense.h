// The starting defence of the current team against left- or right-handed starters: which
// batting place plays each fielding position, and the exchanges a pair of clicked rows makes,
// as functions over a team record.
//
// Rows 0..8 show the positions C, 1B, 2B, 3B, SS, LF, CF, RF and DH (position codes 1..9);
// rows 9..16 show eight entries of the other players from the first visible one.
#pragma once

#include <cstdint>

#include "manager/batorder.h"
#include "model/team.h"

namespace vellamore {

constexpr int DEFENSE_POSITION_ROWS = 9;
constexpr int DEFENSE_FIRST_LIST_ROW = 9;
constexpr int DEFENSE_VISIBLE_LIST_ROWS = 8;
constexpr int DEFENSE_ROWS = 17;

// The batting place (0..8) of the lineup [dh][hand] whose position is code row + 1; -1 when
// no place carries it (the row is then empty and takes no part).
int place_of_position_row(const TeamRecord& team, int dh, int hand, int row);

// After an exchange or the computer's lineup: when the first bench entry is no longer
// `previous_first`, he is brought back to the front from bench places 2..7.
void keep_first_pinch_hitter(TeamRecord& team, int dh, int hand, std::uint8_t previous_first);

using DefenseView = LineupView;
void build_defense_view(const TeamRecord& team, int dh, int hand, DefenseView& view);
std::uint8_t defense_row_player(const TeamRecord& team, const DefenseView& view, int row);
int defense_row_takes_part(const TeamRecord& team, const DefenseView& view, int row);

// Two position rows change position codes (the batting order stays); a position row and a
// listed player put him into that place (as on the batting order); two list rows give 0.
// The first pinch hitter stays first. 1 when the exchange is made.
int exchange_defense_rows(TeamRecord& team, const DefenseView& view, int row_a, int row_b);

// The computer's lineup for the viewed hand, keeping the first pinch hitter.
void advise_defense(TeamRecord& team, int hand);

} // namespace vellamore
