// Trades between two teams: the offers (three per side, pair i of A's and B's offers), the
// roster limits a trade must keep and its execution, as functions over team records.
#pragma once

#include <cstdint>

#include "model/team.h"

namespace vellamore {

constexpr int TRADE_OFFERS = 3;
constexpr int TRADE_MAX_POSITION_PLAYERS = 24;
constexpr int TRADE_MAX_PITCHERS = 16;

// Empty offers behind filled ones, pitchers before position players; order otherwise kept.
void normalise_trade_offers(const TeamRecord& team, std::uint8_t offers[TRADE_OFFERS]);

// Adds a player to the first free offer place; 0 when he is offered already, is not a used
// slot of the team, or no place is free.
int add_trade_offer(const TeamRecord& team, std::uint8_t offers[TRADE_OFFERS], std::uint8_t slot);

// The last line of the refusal message ("BATTERS ON ONE TEAM.", "PITCHERS ON ONE TEAM.",
// "PLAYERS ON ONE TEAM." for a receiver without enough free slots), or nullptr when the trade
// keeps both teams within 24 position players and 16 pitchers and each has room for the
// players it takes into new slots.
const char* check_trade_limits(const TeamRecord& a, const TeamRecord& b, const std::uint8_t offers_a[TRADE_OFFERS],
                               const std::uint8_t offers_b[TRADE_OFFERS]);

// Carries the trade out pair by pair: two players of a kind change slots completely (taking
// over each other's places); any other departing player leaves an "EMPTY" placeholder in his
// slot and goes into the receiver's first free slot and first free reserve entry. Both teams'
// codes are then stamped into their players. Check the limits first.
void execute_trade(TeamRecord& a, TeamRecord& b, const std::uint8_t offers_a[TRADE_OFFERS],
                   const std::uint8_t offers_b[TRADE_OFFERS]);

// A trade needs two different cached teams: 1 when the codes name two distinct cached slots.
int trade_pair_valid(std::uint8_t code_a, std::uint8_t code_b);

} // namespace vellamore
