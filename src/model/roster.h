// Small shared operations over a team record: team codes to team-cache slots, stamping a
// team's code into its players, copying a player's identity, a pitcher's role, the lists of
// batters and pitchers with the players off the active roster last, the reserve list that
// holds those players, and the rule that decides who may play.
//
// A slot is used when its block-0 last name is set; it holds a pitcher when its block-0
// primary position is 0 and a position player otherwise.
#pragma once

#include <cstdint>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// Pitcher roles, the codes the player generator takes for pitchers.
constexpr std::uint8_t PITCHER_ROLE_STARTER = 16;
constexpr std::uint8_t PITCHER_ROLE_RELIEVER = 17;
constexpr std::uint8_t PITCHER_ROLE_CLOSER = 18;

// Players who stay on the active roster when the computer builds the reserve list.
constexpr int ACTIVE_PITCHERS = 10;
constexpr int ACTIVE_POSITION_PLAYERS = 15;

// The cache slot of a code: the team index for the first league, index + 30 for the second.
// 255 for a code that names no league team (255, the All-Star codes, an index of 30 or 31,
// stray high bits).
std::uint8_t team_code_slot(std::uint8_t code);
// The cache slot of a team from its header code, by the same rule.
std::uint8_t team_cache_slot(const TeamRecord& team);

// Writes the header's team code into every used slot of all five blocks.
void stamp_team_code(TeamRecord& team);

// The computer's roster limit: surplus position players and pitchers go to the reserve list.
void trim_active_roster(TeamRecord& team);

// Cuts the source's last name to 12 and first name to 8 characters, then copies the
// identity and rating bytes (names, 22..37, 66, 67, 106..109, 220, 253..258, 297..300,
// 389..406) into the destination; the destination's statistics stay as they are.
void copy_player_identity(PlayerRecord& source, PlayerRecord& destination);

// PITCHER_ROLE_STARTER when endurance is above 5 and innings x 10 above 1000; else
// PITCHER_ROLE_RELIEVER when endurance is above 2 or innings x 10 below 250; else
// PITCHER_ROLE_CLOSER.
std::uint8_t pitcher_role(const PlayerRecord& player);

// Used slots that are pitchers, resp. position players ("EMPTY" placeholders count).
int count_pitchers(const TeamRecord& team);
int count_position_players(const TeamRecord& team);

// The used batters (position not 0), resp. pitchers, in slot order with the reserve-list
// players moved behind the others; with skip_placeholders 1 the "EMPTY" placeholders are
// left out. out[count..39] are 255. Returns the count.
int list_batters(const TeamRecord& team, std::uint8_t out[TEAM_PLAYER_SLOTS], int skip_placeholders);
int list_pitchers(const TeamRecord& team, std::uint8_t out[TEAM_PLAYER_SLOTS], int skip_placeholders);

// Moves the entries of list[0..count-1] that are on the reserve list behind the others; the
// others keep their order.
void reserves_last(const TeamRecord& team, int count, std::uint8_t* list);

// The team's best natural catcher: of the used position players whose primary position is
// catcher ("EMPTY" placeholders left out), the one with the most at-bats (the lower slot of
// equals); 255 when there is none. The computer keeps him on the active roster, since
// catchers bat less than the others and would otherwise all be reserved.
std::uint8_t best_natural_catcher(const TeamRecord& team);

// The computer's choice of the reserve list: the ten pitchers with the most games pitched and
// the fifteen position players with the most at-bats stay active, the best natural catcher
// always among them, the others (as many as fit) go on the list. Returns 1.
int rebuild_reserve_list(TeamRecord& team);

// 1 when the slot is on the reserve list; 0 for 255 and otherwise.
int on_reserve_list(const TeamRecord& team, std::uint8_t slot);
// 0 for 255; 1 when rosters are expanded (September 1 to the last regular-season day) or the
// slot is not on the reserve list.
int player_available(const TeamRecord& team, std::uint8_t slot);

} // namespace vellamore
