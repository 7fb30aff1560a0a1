// The kit's panoramas "sdms35\hires\<key>.sdm" of the 28 built-in parks: 2216 x 936 pixels in
// the colours of the park's own palette "<key>.pal": sky, the stands, the wall by the fences,
// grass with mowing stripes and the infield. A sparse grain drawn from the pixel's place and
// the park gives every window of every panorama its own picture, so a view shows where it looks.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// Every eighth pixel of every eighth row carries a grain dot: a window anywhere shows its own.
constexpr int GRAIN_STEP = 8;

struct ParkLayout {
    int sky_bottom, stands_bottom, wall_bottom, section, stripe;
};

ParkLayout park_layout(int park) {
    const int stands_bottom = 400 + (park % 7) * 8;
    return {120 + park * 3, stands_bottom, stands_bottom + 30 + (park % 3) * 6, 96 + park * 4, 70 + park};
}

// One row without its grain: sky, the stands in sections with aisles, the wall with its seams,
// or grass in mowing stripes with the clay of the infield at the bottom middle.
void paint_row(std::uint8_t* row, int y, const ParkLayout& park) {
    auto run = [row](int from, int to, std::uint8_t colour) {
        if (to > from) std::memset(row + from, colour, static_cast<std::size_t>(to - from));
    };
    if (y < park.sky_bottom) {
        run(0, PANORAMA_WIDTH, static_cast<std::uint8_t>(KC_GREY_RAMP + 9 + y * 5 / 200));
        return;
    }
    if (y < park.stands_bottom) {
        const std::uint8_t seats = static_cast<std::uint8_t>(KC_PANEL_RAMP + 3 + (y / 6) % 10);
        for (int x = 0; x < PANORAMA_WIDTH; x += park.section) {
            run(x, std::min(x + 6, PANORAMA_WIDTH), KC_GREY_RAMP + 6);
            run(std::min(x + 6, PANORAMA_WIDTH), std::min(x + park.section, PANORAMA_WIDTH), seats);
        }
        return;
    }
    if (y < park.wall_bottom) {
        for (int x = 0; x < PANORAMA_WIDTH; x += 150) {
            run(x, std::min(x + 2, PANORAMA_WIDTH), KC_GRASS_RAMP);
            run(std::min(x + 2, PANORAMA_WIDTH), std::min(x + 150, PANORAMA_WIDTH), KC_GRASS_RAMP + 2);
        }
        return;
    }
    for (int x = 0; x < PANORAMA_WIDTH; x += park.stripe) {
        const std::uint8_t grass = static_cast<std::uint8_t>(KC_GRASS_RAMP + 6 + 3 * ((x / park.stripe) % 2));
        run(x, std::min(x + park.stripe, PANORAMA_WIDTH), grass);
    }
    // The clay ring of the infield: |dx| / 420 + |dy| / 120 between 0.78 and 1.
    const int dy = std::abs(y - 800);
    if (dy <= 120) {
        const int outer = 420 * (120 - dy) / 120;
        const int inner = std::max(0, 420 * (94 - dy) / 120);
        const int centre = PANORAMA_WIDTH / 2;
        run(centre - outer, centre - inner, KC_CLAY_RAMP + 8);
        run(centre + inner, centre + outer, KC_CLAY_RAMP + 8);
    }
}

} // namespace

void paint_kit_panorama(int park, std::vector<std::uint8_t>& picture) {
    picture.resize(PANORAMA_SIZE);
    const ParkLayout layout = park_layout(park);
    for (int y = 0; y < PANORAMA_HEIGHT; ++y) {
        std::uint8_t* row = picture.data() + static_cast<std::size_t>(y) * PANORAMA_WIDTH;
        paint_row(row, y, layout);
        if (y % GRAIN_STEP != 0) continue;
        for (int x = 0; x < PANORAMA_WIDTH; x += GRAIN_STEP) {
            const std::uint32_t g = grain(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                                          static_cast<std::uint32_t>(park));
            row[x] = static_cast<std::uint8_t>(row[x] + 1 + (g & 1));
        }
    }
}

bool write_panoramas(const std::string& data_dir) {
    std::vector<std::uint8_t> picture;
    for (int park = 0; park < BUILT_IN_STADIUMS; ++park) {
        paint_kit_panorama(park, picture);
        const std::string relative = std::string("sdms35\\hires\\") + stadium_keys[park] + ".sdm";
        if (!write_kit_file(data_dir, relative, picture.data(), picture.size())) return false;
    }
    return true;
}

} // namespace vellamore
