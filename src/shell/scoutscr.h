// The scouting emphasis screen (48): 11 sliders, one for each category a human-managed team's
// scouts look for (SP, RP, CL, LF, CF, RF, C, 1B, 2B, 3B, SS). A knob dragged along its groove
// sets that category's value 0..100 at once; the values are kept as set (they are normalised
// where the minors use them). The team goes into the cache when another team is chosen or the
// screen is left.
#pragma once

namespace vellamore {

constexpr int SCOUTING_PICTURE = 50;
constexpr int SCOUTING_GROOVE_LENGTH = 199;

// The left end of slider i's groove and the top of its knob.
int scouting_groove_start(int slider);
int scouting_knob_top(int slider);

void register_scouting_screen();

} // namespace vellamore
