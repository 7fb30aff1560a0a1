// The kit's panoramas "sdms35\hires\<key>.sdm" of the 28 built-in parks: 2216 x 936 pixels in
// the colours of the park's own palette "<key>.pal": sky, the stands, the wall by the fences,
// grass with mowing stripes and the infield. A fine grain drawn from the pixel's place and the
// park gives every window of every panorama its own picture, so a view shows where it looks.
#include <cstdint>
#include <string>
#include <vector>

#include "datakit.h"
#include "editor/stadview.h"
#include "kitcommon.h"
#include "kitdraw.h"
#include "model/stload.h"

namespace vellamore {

namespace {

std::uint32_t grain(std::uint32_t x, std::uint32_t y, std::uint32_t park) {
    std::uint32_t h = x * 73856093u ^ y * 19349663u ^ (park + 1) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

std::uint8_t pixel(int x, int y, int park, int stands_bottom, int wall_bottom) {
    const std::uint32_t g = grain(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                  static_cast<std::uint32_t>(park));
    if (y < 120 + park * 3) // sky, lighter toward the horizon
        return static_cast<std::uint8_t>(KC_GREY_RAMP + 9 + y * 5 / 200 + (g & 1));
    if (y < stands_bottom) {
        // Seats in blocks, aisles between the sections.
        const int section = 96 + park * 4;
        if (x % section < 6) return static_cast<std::uint8_t>(KC_GREY_RAMP + 6);
        return static_cast<std::uint8_t>(KC_PANEL_RAMP + 3 + ((g >> 3) % 10));
    }
    if (y < wall_bottom) // the outfield wall, a padded green with seams
        return static_cast<std::uint8_t>(KC_GRASS_RAMP + ((x % 150 < 2) ? 0 : 2 + (g & 1)));
    // Infield: a clay diamond round the grass square at the bottom middle.
    const int dx = x - PANORAMA_WIDTH / 2;
    const int dy = y - 800;
    const int reach = (dx < 0 ? -dx : dx) * 100 / 420 + (dy < 0 ? -dy : dy) * 100 / 120;
    if (reach <= 100 && reach > 78) return static_cast<std::uint8_t>(KC_CLAY_RAMP + 7 + (g & 3));
    const int stripe = (x / (70 + park)) % 2;
    return static_cast<std::uint8_t>(KC_GRASS_RAMP + 6 + 3 * stripe + (g & 1));
}

} // namespace

bool write_panoramas(const std::string& data_dir) {
    std::vector<std::uint8_t> picture(PANORAMA_SIZE);
    for (int park = 0; park < BUILT_IN_STADIUMS; ++park) {
        const int stands_bottom = 400 + (park % 7) * 8;
        const int wall_bottom = stands_bottom + 30 + (park % 3) * 6;
        for (int y = 0; y < PANORAMA_HEIGHT; ++y)
            for (int x = 0; x < PANORAMA_WIDTH; ++x)
                picture[static_cast<std::size_t>(y) * PANORAMA_WIDTH + x] =
                    pixel(x, y, park, stands_bottom, wall_bottom);
        const std::string relative = std::string("sdms35\\hires\\") + stadium_keys[park] + ".sdm";
        if (!write_kit_file(data_dir, relative, picture.data(), picture.size())) return false;
    }
    return true;
}

} // namespace vellamore
