// The manager tips (screen 23): 31 topics in a scrolled list; a picked topic's clip plays in a
// window over the panel. Opened from the title screen; returns RESULT_ACCEPT when closed.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vellamore {

constexpr int TIPS_PICTURE = 79; // "maindim.cmp"
constexpr int TIP_TOPICS = 31;
constexpr int TIP_VISIBLE_ROWS = 11;

// Places shared with the stand-in picture: the topic boxes and the close area at the panel's top.
constexpr int TIP_ROW_LEFT = 206;
constexpr int TIP_ROW_TOP = 184;
constexpr int TIP_ROW_WIDTH = 188;
constexpr int TIP_ROW_HEIGHT = 13;
constexpr int TIP_ROW_PITCH = 14;
constexpr int TIP_CLOSE_LEFT = 204;
constexpr int TIP_CLOSE_TOP = 158;
constexpr int TIP_CLOSE_WIDTH = 223;
constexpr int TIP_CLOSE_HEIGHT = 24;
constexpr int TIP_SCROLL_X = 398;
// The pressed close area: a frame of the second sprite set, drawn at the close area's place.
constexpr int TIP_CLOSE_PRESSED_FRAME = 41;

struct TipTopic {
    std::string_view title;
    std::uint8_t clip;
};
extern const std::array<TipTopic, TIP_TOPICS> tip_topics;

void register_manager_tips_screen();

} // namespace vellamore
