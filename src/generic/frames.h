// Sprite frames that the program draws and the stand-in kit paints, named once for both.
#pragma once

#include "generic/animate.h"

namespace vellamore {

// The slider knob of the scouting and manager-profile screens: a frame of the second sprite
// set ("misc2.ani").
constexpr int SLIDER_KNOB_SET = SPRITE_SET_MISC2;
constexpr int SLIDER_KNOB_FRAME = 40;

} // namespace vellamore
