// Screenshots in PCX format: version 5, 8 bits a pixel, one plane, run-length encoded, with
// the 256-colour palette at the end.
#pragma once

#include <cstdint>

namespace vellamore {

// The number of the next screenshot file ("<n>.pcx"); wraps after 255.
extern std::uint8_t screenshot_number;

// Writes height rows of width pixels (row-major, pitch width) and a palette of 6-bit
// components. False, and nothing written, when the file cannot be created.
bool write_pcx(const char* path, int height, int width, const std::uint8_t* pixels,
               const std::uint8_t* palette);
// Writes the work screen (which nonzero) or the overlay screen (0) with the live palette to
// "<screenshot_number>.pcx" in the current directory, then advances the number (also when the
// file could not be written).
void save_screenshot(int which);

} // namespace vellamore
