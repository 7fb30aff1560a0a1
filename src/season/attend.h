// Attendance of a league game, drawn from the home park's seating capacity and average fill,
// and two money formulas over the park's ticket prices and demand base.
#pragma once

#include <cstdint>

#include "engine/initgame.h"
#include "model/stload.h"
#include "model/team.h"

namespace vellamore {

// The crowd of a park that is not one of the built-in parks: a uniform draw below this.
constexpr std::uint32_t UNKNOWN_PARK_CROWD_LIMIT = 45000;
// A built-in park whose configuration is not loaded plays as a park of this many seats,
// filled on average to this per cent: its crowds then average what an unknown park's do.
constexpr std::int32_t DEFAULT_PARK_CAPACITY = 45000;
constexpr std::uint8_t DEFAULT_PARK_FILL = 50;
// A sold-out park takes up to this many more as standing room (0..999).
constexpr std::uint32_t STANDING_ROOM_LIMIT = 1000;

// The attendance of the game, from the park named by its park key among the loaded stadium
// configurations (load_stadium_configs). Post-season and All-Star games draw 90 to 100 per cent
// of capacity; other games draw between half the average fill and a full house, most often
// near the average. A full house gains standing room. A park that is not built in gets a
// uniform 0..44999. Draws: always the uniform one first, then the shaped one, then the
// standing room after a sell-out.
int attendance(const GameRecord& game);

// The gate of the game at the team's home park: the game's attendance times the first price
// plus the attendance times the second price, the park's configuration read from the data
// root (from_data_root 1) or the current directory (0). 0 when the configuration cannot be
// read. Sums beyond the range of int are held at its ends.
int gate_revenue(const TeamRecord& team, const GameRecord& game, int from_data_root);

// Ticket demand of the team at a park: 101000 / ((g x g / 5) x (200 - demand base) + 1) for
// g = the team's games behind x 10, then scaled by 200 / price for each price that is not 0.
int ticket_demand(const TeamRecord& team, const StadiumConfigRecord& configuration);

} // namespace vellamore
