// Screenshots as PNG files: 640 x 480 palette indices with a palette of 6-bit components.
#pragma once

#include <cstdint>
#include <string>

namespace vellamore::host {

// Writes an 8-bit paletted PNG (components widened to 8 bits: 63 becomes 255). The path is a
// DOS or host path. False when the file cannot be written.
bool write_png(const std::string& path, const std::uint8_t* pixels, int width, int height,
               const std::uint8_t* palette);
// The adapter's present contents (video memory and palette).
bool write_screen_png(const std::string& path);

// Widens a 6-bit component to 8 bits.
constexpr std::uint8_t widen_component(std::uint8_t c) {
    c &= 0x3F;
    return static_cast<std::uint8_t>((c << 2) | (c >> 4));
}

} // namespace vellamore::host
