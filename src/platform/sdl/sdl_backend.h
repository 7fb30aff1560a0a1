// What the SDL backend shows, for checking it: the window's pixels read back.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vellamore::host {

// The window's current picture as 0xRRGGBB values, row by row, at the window's own size
// (the 640 x 480 picture times the scale). It draws the last presented frame first, so what
// it reads is what the window shows. False when the active backend is not SDL or has no
// window.
bool sdl_read_window(std::vector<std::uint32_t>& pixels, int& width, int& height);
// The integer scale of the window (1 when none is open).
int sdl_window_scale();
// SDL's id of the window (0 when none is open), to address events to it.
std::uint32_t sdl_window_id();

// The exit code when there is no display to open the window on: that of every failed start-up.
constexpr int SDL_NO_DISPLAY_EXIT = 8;

// Whether the video driver SDL started must be refused: its "offscreen" and "dummy" drivers
// show nothing, so a program on them runs where no one can see it. They are taken only when
// SDL_VIDEODRIVER (`requested`, a comma-separated list, empty when unset) names them.
bool video_driver_refused(std::string_view driver, std::string_view requested);

} // namespace vellamore::host
