// Sprite frames that the program draws and the stand-in kit paints, named once for both.
#pragma once

#include "generic/animate.h"

namespace vellamore {

// The slider knob of the scouting and manager-profile screens: a frame of the second sprite
// set ("misc2.ani").
constexpr int SLIDER_KNOB_SET = SPRITE_SET_MISC2;
constexpr int SLIDER_KNOB_FRAME = 40;

// The knob's size from the loaded sprite set; the kit's 15 x 25 until it is loaded.
struct SliderKnobSize {
    int width = 15;
    int height = 25;
};
inline SliderKnobSize slider_knob_size() {
    const SpriteFrame* frame = sprite_frame(SLIDER_KNOB_SET, SLIDER_KNOB_FRAME);
    if (frame == nullptr || frame->width() <= 0 || frame->height() <= 0) return {};
    return {frame->width(), frame->height()};
}

} // namespace vellamore
