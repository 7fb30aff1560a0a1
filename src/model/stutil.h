// Statistics block arithmetic: adding one player record's statistics into another (careers
// grow this way, and team totals are formed for the leaders and award screens), a
// field-by-field copy of a player's statistics, and the averaging that builds an average
// player of a league or of the whole universe.
#pragma once

#include <array>
#include <cstdint>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// Sums of every field that add_player_statistics adds, 32 bits each (the rating nibbles each
// summed on their own, innings pitched in thirds of an inning so that their average is a valid
// innings value). Value-initialise it before the first accumulate_statistics.
struct StatisticsAccumulator {
    static constexpr int SUMS = 258;
    std::array<std::int32_t, SUMS> sums{};
};

// destination += source over the statistics fields: 16-bit fields wrap at 16 bits, bytes at
// 8 bits, each rating nibble is added on its own and kept to 4 bits, and innings pitched are
// added in thirds (three thirds make a whole inning). The names and the identity fields
// outside the list stay (callers adding a season into a career copy the identity back with
// copy_player_identity). Source and destination may be the same record.
void add_player_statistics(const PlayerRecord& source, PlayerRecord& destination);

// out becomes the team's totals over block 0..2: zeroed, then every used slot's record of the
// block added in, with out's team code that of the players. 1 when made; 0 for another block,
// which leaves out zeroed.
int team_totals(const TeamRecord& team, int block, PlayerRecord& out);

// Copies the statistics fields (counters, rates' counts and the statistical ratings) of the
// source into the destination; the identity and the situational counters stay.
void copy_player_statistics(PlayerRecord& destination, const PlayerRecord& source);

// The number of used block-0 players with the primary position code among the cached teams of
// league 0 (team cache slots 0..29) or league 1 (30..59); 0 for another league.
void count_league_position(int league, std::uint8_t position, int& out);

// Adds the player's summed fields into the accumulator.
void accumulate_statistics(const PlayerRecord& player, StatisticsAccumulator& accumulator);

// Writes the averages of the accumulator into out when both counts are above 0: the batting
// fields divided by the batters, the pitching fields by the pitchers, the fielding line and
// the general ones by all players. Fields without an average keep their value.
void average_statistics(PlayerRecord& out, const StatisticsAccumulator& accumulator, int batters,
                        int pitchers);

// Average players of the used block-0 players of the cached teams of league 0 or 1 (its 30
// team cache slots) or of the whole universe (all 60 slots): one of the right-handed batters,
// one of the others (left or switch) and one of all players, each from the batters and
// pitchers that bat that way. An average without both batters and pitchers stays zeroed; the
// three out records are zeroed first (all three for a league other than 0 or 1).
void league_averages(int league, PlayerRecord& right_out, PlayerRecord& other_out,
                     PlayerRecord& all_out);
void universe_averages(PlayerRecord& other_out, PlayerRecord& right_out, PlayerRecord& all_out);

} // namespace vellamore
