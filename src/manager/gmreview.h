// General-manager review: the rating that condenses a general manager's record of wins,
// losses and titles into one number. The year end stores it in the record (GmRecord +67) and
// the review screen ranks the general managers by it.
#pragma once

#include <cstdint>
#include <vector>

namespace vellamore {

struct GmRecord;

// 0 without regular-season games; else the winning percentage r = wins x 1000 / games, and
// when seasons completed is not 0, r + (1000 - r) x (pennants + championships) / 3 / seasons:
// a general manager who wins both every season closes two thirds of the gap to 1000, and
// titles count less the longer he has served. Unsigned arithmetic, divisions rounding down;
// 0..1000 for any sensible record. Reads the record only.
std::uint32_t gm_rating(const GmRecord& gm);

// The review's list: a copy of the general-manager record of every cached team (slot order),
// its rating field replaced by a fresh gm_rating, then ordered highest rating first. The list
// holds as many entries as the cache holds teams, whatever the league tables count.
std::vector<GmRecord> gm_review_list();
// The ordering: for each i, for each j but the last, entries i and j change places when j's
// rating is below i's. Highest first; equal ratings stay in the order this leaves them.
void order_gm_review(std::vector<GmRecord>& list);

} // namespace vellamore
