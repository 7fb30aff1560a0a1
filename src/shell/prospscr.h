// The prospect report popup (73): the scout's three lines on a prospect and the buttons CUT
// and KEEP, over the call-up screen that opened it.
#pragma once

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

constexpr int PROSPECT_REPORT_OVERLAY = 15;
constexpr int PROSPECT_REPORT_X = 110;
constexpr int PROSPECT_REPORT_Y = 136;
constexpr int PROSPECT_CUT = 256;
constexpr int PROSPECT_KEEP = 257;

// Runs the popup on the prospect's statistics line with the overlay image given: PROSPECT_CUT,
// PROSPECT_KEEP or the menu code chosen in the bar. Each report line is written anew whenever
// it is drawn.
int run_prospect_report(const TeamRecord& team, const PlayerRecord& player, int image);

void register_prospect_report_screen();

} // namespace vellamore
