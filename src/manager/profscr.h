// The manager profile (screen 56): four of the current team's 15 profile settings at a time,
// each a slider over a track with its two percentages, labels and description
// (manager/profile.h).
#pragma once

namespace vellamore {

constexpr int PROFILE_PICTURE = 59; // "profile.cmp"

// Places shared with the stand-in picture. Row r (0..3) lies 86 r below row 0: its track at
// y 107, 17 high, from x 180 to 479; its knob's top at y 129. The strip behind the sliders
// (373 x 74 from x 144, y 90) looks alike in every row, so one saved copy serves each row.
constexpr int PROFILE_ROWS = 4;
constexpr int PROFILE_ROW_PITCH = 86;
constexpr int PROFILE_TRACK_TOP = 107;
constexpr int PROFILE_TRACK_HEIGHT = 17;
constexpr int PROFILE_KNOB_TOP = 129;
constexpr int PROFILE_STRIP_LEFT = 144;
constexpr int PROFILE_STRIP_TOP = 90;
constexpr int PROFILE_STRIP_WIDTH = 373;
constexpr int PROFILE_STRIP_HEIGHT = 74;
// The percentages left and right of the track, 80 x 15 at y 108 + 86 r.
constexpr int PROFILE_LEFT_PERCENT_X = 60;
constexpr int PROFILE_RIGHT_PERCENT_X = 520;
constexpr int PROFILE_PERCENT_TOP = 108;
constexpr int PROFILE_SCROLL_X = 606;

void register_profile_screen();

} // namespace vellamore
