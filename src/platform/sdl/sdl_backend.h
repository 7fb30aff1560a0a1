// What the SDL backend shows, for checking it: the window's pixels read back.
#pragma once

#include <cstdint>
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

} // namespace vellamore::host
