// The head-to-head statistics screen (screen 100): what one batter has done against one
// pitcher over his career, from the head-to-head file, with the batting average, slugging and
// on-base rates. The game-day screens open it with F8 while a game is being set up; the user
// can pick another batter or pitcher (the Select a Player popup) or swap the teams' roles.
//
// The teams are the caller's records, borrowed and not changed. The side of a team in the
// game is told by its code, so a caller may pass its own copy of a team.
#pragma once

#include <cstdint>

#include "engine/hhstats.h"
#include "model/team.h"

namespace vellamore {

constexpr int HEAD_TO_HEAD_PICTURE = 208;
constexpr int HEAD_TO_HEAD_FIELDS = 20;
constexpr int HEAD_TO_HEAD_NEW_BATTER = 16;
constexpr int HEAD_TO_HEAD_NEW_PITCHER = 17;
constexpr int HEAD_TO_HEAD_DONE = 18;
constexpr int HEAD_TO_HEAD_OTHER_TEAM = 19;

// Shows the batter of the batter team's slot against the pitcher of the pitcher team's slot.
// Callers pass the batting team with the slot of its first batting-order place and the other
// team with the slot of its current pitcher. Returns 256 after DONE, or the menu code chosen
// (also inside the Select a Player popup); callers go back to their own screen on 256.
int show_head_to_head(const TeamRecord& batter_team, const TeamRecord& pitcher_team,
                      int batter_slot, int pitcher_slot);

// The record of the batter against the pitcher as the screen shows it: zeros when either has
// no id, or the file holds no record for the pair or cannot be read.
HeadToHeadRecord head_to_head_pair(const PlayerRecord& batter, const PlayerRecord& pitcher);

// The screen's state: the two teams, the players' slots and the record shown.
struct HeadToHeadView {
    const TeamRecord* batter_team = nullptr;
    const TeamRecord* pitcher_team = nullptr;
    std::uint8_t batter_slot = 0;
    std::uint8_t pitcher_slot = 0;
    HeadToHeadRecord record{};
};
extern HeadToHeadView head_to_head_view;

// OTHER TEAM: the teams change roles; the batter becomes the first batting-order place of the
// new batting team's side in game_record, the pitcher the other side's current pitcher, and the
// record is read again. A slot of the record that names nobody (255, or from 40) shows an
// empty name, no portrait and zero counts.
void swap_head_to_head_teams();

void register_head_to_head_screens();

} // namespace vellamore
