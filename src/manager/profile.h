// The manager profile: 15 settings of 0..100 (team bytes 329..343), each weighing two
// opposite tendencies of the computer manager; the value rules of the profile screen.
#pragma once

#include <cstdint>

#include "model/team.h"

namespace vellamore {

constexpr int PROFILE_TRACK_LEFT = 180;
constexpr int PROFILE_TRACK_RIGHT = 479;
constexpr int PROFILE_TRACK_SPAN = 299;

// Left label, right label and the two description lines of setting i.
struct ProfileLabels {
    const char* left;
    const char* right;
    const char* line1;
    const char* line2;
};
extern const ProfileLabels PROFILE_LABELS[MANAGER_PROFILE_SIZE];

// The value shown and stepped: a byte above 100 (a damaged file) counts as 100.
int profile_value(const TeamRecord& team, int setting);
// The left percentage raises the value by one (at most 100), the right one lowers it (at
// least 0).
void step_profile_setting(TeamRecord& team, int setting, int up);
// The value a knob of width w dragged to mouse x gives, kept within 0..100.
int profile_value_at(int mouse_x, int knob_width);
// 1 when a knob of width w at mouse x still follows the mouse.
int profile_drag_in_range(int mouse_x, int knob_width);
// The knob's centre x and the filled bar's width for a value.
int profile_knob_centre(int value);

} // namespace vellamore
