// A scratch installation for the picture, sprite and font tests: a fresh directory that is
// both the current directory (for "extras35\") and the data directory (for "scrns35\",
// "ovrlys35\", "anms35\"), with the screens allocated and cleared.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "generic/animate.h"
#include "generic/font.h"
#include "generic/vga.h"
#include "model/datapath.h"

namespace vellamore::testing_assets {

namespace fs = std::filesystem;

// Reproducible noise without the program's generator (whose sequence other tests pin).
inline std::vector<std::uint8_t> noise(std::size_t count, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    return bytes;
}

// A picture with areas, gradients and edges, like a screen panel.
inline std::vector<std::uint8_t> panel(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t value = static_cast<std::uint8_t>((x / 40 + y / 30) % 7 + 16);
            if (x % 97 == 0 || y % 61 == 0) value = 255;
            if (y > 200 && y < 260) value = static_cast<std::uint8_t>(x & 0xFF);
            pixels[static_cast<std::size_t>(y) * width + x] = value;
        }
    }
    return pixels;
}

inline SpriteFrame make_frame(int width, int height, std::uint8_t transparent, std::uint8_t fill,
                              int rise = 0) {
    SpriteFrame frame;
    frame.header.kind = static_cast<std::uint16_t>((transparent << 8) | 1);
    frame.header.height = static_cast<std::uint16_t>(height);
    frame.header.width = static_cast<std::uint16_t>(width);
    frame.header.rise = static_cast<std::uint16_t>(rise);
    frame.pixels.assign(static_cast<std::size_t>(width) * height, fill);
    return frame;
}

class AssetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::testing::FLAGS_gtest_death_test_style = "threadsafe";
        previous_cwd_ = fs::current_path();
        previous_data_ = data_path();
        std::string pattern = (fs::temp_directory_path() / "vellamore-images-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        for (const char* sub : {"scrns35", "ovrlys35", "anms35", "extras35"}) {
            fs::create_directories(root_ / sub);
        }
        fs::current_path(root_);
        set_data_path(root_.string());
        allocate_screens();
        zero_bytes(work_screen, SCREEN_BYTES);
        zero_bytes(overlay_screen, SCREEN_BYTES);
        zero_bytes(background_screen, SCREEN_BYTES);
        free_sprite_sets();
        clear_font_tables();
    }
    void TearDown() override {
        free_sprite_sets();
        clear_font_tables();
        set_data_path(previous_data_);
        fs::current_path(previous_cwd_);
        fs::remove_all(root_);
    }

    // Data-directory paths the way the program builds them.
    std::string data_file(const std::string& dos_relative) const {
        return data_path() + dos_relative;
    }

    static std::uint8_t work_pixel(int x, int y) {
        return work_screen[static_cast<std::size_t>(y) * SCREEN_WIDTH + x];
    }

    fs::path root_;

  private:
    fs::path previous_cwd_;
    std::string previous_data_;
};

} // namespace vellamore::testing_assets
