// Reading a headless shot (640 x 480, 8-bit paletted PNG) back: its palette indices and the
// RGB of its palette, so a test can check what stands at a known place of the screen.
#pragma once

#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace vellamore::testing {

struct Shot {
    std::vector<std::uint8_t> pixels;            // 640 x 480 palette indices; empty when unreadable
    std::array<std::uint8_t, 256 * 3> palette{}; // the 8-bit RGB of each entry

    std::uint8_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)];
    }
};

inline Shot read_shot(const std::filesystem::path& path) {
    Shot shot;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return shot;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
        png_colorp colours = nullptr;
        int count = 0;
        if (png_get_image_width(png, info) == 640 && png_get_image_height(png, info) == 480 &&
            png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE &&
            png_get_PLTE(png, info, &colours, &count) != 0) {
            png_bytepp rows = png_get_rows(png, info);
            shot.pixels.resize(640 * 480);
            for (int y = 0; y < 480; ++y) std::memcpy(&shot.pixels[static_cast<std::size_t>(y) * 640], rows[y], 640);
            for (int n = 0; n < count && n < 256; ++n) {
                shot.palette[static_cast<std::size_t>(n) * 3] = colours[n].red;
                shot.palette[static_cast<std::size_t>(n) * 3 + 1] = colours[n].green;
                shot.palette[static_cast<std::size_t>(n) * 3 + 2] = colours[n].blue;
            }
        }
    }
    png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    std::fclose(file);
    return shot;
}

} // namespace vellamore::testing
