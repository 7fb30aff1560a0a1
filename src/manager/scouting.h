// Scouting emphasis: how a team's scouts divide their effort between the 11 categories SP,
// RP, CL, LF, CF, RF, C, 1B, 2B, 3B and SS (GmRecord +28, team header +278..+288). The values
// stored on a team need not add up to 100; they are normalised where they are used.
#pragma once

#include "model/minors.h" // normalise_scouting_emphasis lives with the minors update, its other user

namespace vellamore {

struct TeamRecord;

// The emphasis of one computer team from the weaknesses of its roster: per category the
// strength of its players (team_rating_value of their rating records; starters and relievers
// summed, the other categories their best man plus a damped share of the rest), and
// 100 - min(99, strength x 100 / d) with d 650 for SP, 1040 for RP and 140 for the others.
// Players named "EMPTY" and positions other than the eight fielding ones and the three
// pitcher roles are left out. Stored as computed, not normalised.
void compute_computer_scouting(TeamRecord& team);

// Every computer-managed cached team gets its emphasis computed; human-managed teams keep
// theirs. Every team is stored back.
void update_computer_scouting();

} // namespace vellamore
