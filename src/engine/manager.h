// The computer manager of a team record: it fills the manager tables of the team header the
// way a manager would - the active roster limits, the starting lineups with their fielding
// positions against left- and right-handed pitchers, the batting orders, the benches, the
// five-man rotation, the closer and the two relief lists. The game set-up, the engine's
// in-game decisions and the team-management screens ("advise") use these tables.
//
// Every choice is greedy by an integer score computed from the player's historical line
// (block 0) and the team's manager profile; a later candidate replaces the best only when it
// is strictly better, so ties keep the lower player slot (or the earlier place).
//
// Hand arguments are the opposing pitcher's throwing hand, 0 left or 1 right; they also pick
// the statistics split (vs left, vs right). Nothing here keeps state between calls; the caller
// marks the team changed and stores it.
#pragma once

#include <cstdint>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// How well a player suits a fielding position (0 P .. 8 RF, 9 DH): 0 his own position (and
// always for the designated hitter), 1 his second position or one his second or primary
// position covers (OF, IF, OF/IF, C/OF, C/IF, C/FB, any outfielder in the outfield), 2 out of
// position. The engine uses it for fielding as well.
int position_fit(const PlayerRecord& player, int position);

// 1 when the team's league uses the designated hitter, else 0 (also while no universe is
// loaded). Header league 0 is the first league, any other value the second.
int team_uses_dh(const TeamRecord& team);

// The fielder score of a player for a position against a pitcher hand: hitting weighed by the
// speed-or-power setting, defence by the defence-or-hitters setting, then cut for playing out
// of position and for little experience. At least 1.
int lineup_player_score(const TeamRecord& team, const PlayerRecord& player, int position, int hand);

// The nine places, their fielding positions and the bench of the team's designated-hitter
// setting against one pitcher hand.
void build_lineup(TeamRecord& team, int hand);

// Batting order of the nine chosen players (cleanup hitter first, then lead-off, third, fifth,
// second, sixth to eighth), then the best clutch hitter to the head of the bench.
void order_batting_lineup(TeamRecord& team, int hand);

// Breaks up three batters in a row (places 6-8 and 7-9) of the same batting hand, then of the
// same speed class, by exchanging the middle one with a later-order batter who differs.
void spread_lineup_hands(TeamRecord& team, int hand, int dh);

// Rotation, closer and relief lists.
void build_pitching_staff(TeamRecord& team);
// The closer: the available pitcher outside the rotation with the best saves and control
// for his ERA. Stored in the header and taken out of the relief lists; returns the slot (255
// when there is none).
std::uint8_t choose_closer(TeamRecord& team);
// Every pitcher outside the rotation but the closer, reserve players included, in slot order
// into a relief list of eight: the long list for endurance 4 and up, the short list for the
// others, each overflowing into the other; the rest are left out.
void build_relief_lists(TeamRecord& team);
// Closer and relief lists only, keeping the rotation (used by converters and imports).
void choose_bullpen_roles(TeamRecord& team);

// Puts active players who stand in no table into free places: surplus players onto the
// reserve list, the others into holes of the batting orders, benches and pitching staff.
void fill_lineup_gaps(TeamRecord& team);

// Roster limits: the surplus position players (beyond 15) and pitchers (beyond 10), the least
// used first, go to the reserve list (entries 6..14, resp. 0..5; as many as fit). The best
// natural catcher (best_natural_catcher) is never among them.
void trim_position_players(TeamRecord& team);
void trim_pitchers(TeamRecord& team);

// The full re-management of a computer team (the All-Star teams): roster limits, both
// lineups and batting orders, the pitching staff, then both designated-hitter settings made
// alike.
void auto_manage_team(TeamRecord& team);

// Makes the team's other designated-hitter setting from its own (the DH setting when its
// league uses the designated hitter, else the pitcher-bats setting), for both pitcher hands:
// batting orders, positions and benches are copied; towards the pitcher-bats setting the last
// DH place is taken out (the DH becomes the last bench entry), the places behind it move up
// and the ninth place becomes the pitcher's; towards the DH setting the ninth place becomes
// the DH, taken from the bench by the best batting average against that hand. Every place of
// the pitcher-bats setting whose position is the pitcher's then holds no player.
void sync_dh_lineups(TeamRecord& team);

} // namespace vellamore
