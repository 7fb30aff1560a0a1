// The rotation and bullpen (screen 53): the current team's five-man rotation, long- and
// short-relief lists and closer; two picked fields exchange their pitchers (manager/rotation.h).
#pragma once

namespace vellamore {

constexpr int ROTATION_PICTURE = 58; // "rotation.cmp"

// Field places shared with the stand-in picture: rows 13 high, 14 apart, from x 20, 580 wide;
// the rotation from y 94, the long list from y 179, the short list from y 293, the closer at
// y 406; each relief list's scroll bar right of its rows.
constexpr int ROTATION_ROW_LEFT = 20;
constexpr int ROTATION_ROW_WIDTH = 580;
constexpr int ROTATION_TOP = 94;
constexpr int LONG_RELIEF_TOP = 179;
constexpr int SHORT_RELIEF_TOP = 293;
constexpr int CLOSER_TOP = 406;
constexpr int ROTATION_SCROLL_X = 606;

void register_rotation_screen();

} // namespace vellamore
