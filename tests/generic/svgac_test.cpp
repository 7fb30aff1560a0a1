// The video layer: clipping blits, the banked window, the driver file and whole-screen copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include "generic/svgac.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "screen_fixture.h"

namespace vellamore {
namespace {

using testing::ScreenTest;

// ---- Clipping of the blit primitives ----

struct BlitCase {
    const char* name;
    // May lie outside the destination on any side; the blit must then cut the rectangle.
    int x, y;          // destination position
    int source_x, source_y; // for move_rect
};

// Reference: every source pixel inside the source lands at its place if that is inside the
// destination.
std::vector<std::uint8_t> reference_move(std::vector<std::uint8_t> destination, int dw, int dh,
                                         const std::vector<std::uint8_t>& source, int sw, int sh,
                                         int sx, int sy, int dx, int dy, int w, int h, int key) {
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            // Both positions come from the same r and c, so a pixel cut on one side is dropped on
            // the other as well.
            int fx = sx + c, fy = sy + r, tx = dx + c, ty = dy + r;
            // Columns are tested on their own, since fx equal to sw would otherwise index the
            // first pixel of the next row.
            if (fx < 0 || fy < 0 || fx >= sw || fy >= sh) continue;
            if (tx < 0 || ty < 0 || tx >= dw || ty >= dh) continue;
            std::uint8_t v = source[static_cast<std::size_t>(fy * sw + fx)];
            // A negative key switches transparency off, so one reference serves the plain and the
            // keyed blits.
            if (key >= 0 && v == key) continue;
            destination[static_cast<std::size_t>(ty * dw + tx)] = v;
        }
    }
    return destination;
}

TEST(BlitClipping, EveryPrimitiveKeepsToItsBuffers) {
    // The two widths differ, so a blit that mixed up its strides would give a different picture.
    constexpr int DW = 12, DH = 7, SW = 9, SH = 6, W = 5, H = 4;
    // Source and destination limits can both cut the same side. With all corners out, columns need
    // c >= 3 for the destination and c >= 2 for the source, which leaves 3 and 4; rows need r >=
    // 3. Two pixels remain, at destination row 1, columns 0 and 1, taken from source row 0,
    // columns 1 and 2.
    const BlitCase cases[] = {
        {"inside", 3, 2, 1, 1},          {"left edge", -2, 1, 0, 0},
        {"top edge", 4, -3, 2, 0},       {"right edge", 9, 3, 4, 2},
        {"bottom edge", 2, 5, 0, 3},     {"all corners out", -3, -2, -2, -3},
        {"wholly outside", 40, 40, 0, 0}, {"wholly before", -5, -4, 0, 0},
        {"source past its end", 1, 1, 7, 4},
    };
    std::vector<std::uint8_t> source(SW * SH);
    // The values run from 1 to 54, so neither the fill 0xAA nor the key 0xEE occurs by chance.
    std::iota(source.begin(), source.end(), 1);
    source[10] = 0xEE; // one pixel in the transparent colour
    for (const BlitCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> blank(DW * DH, 0xAA);

        // Exact-size buffers: any write or read outside them is caught by the sanitizer too.
        std::vector<std::uint8_t> d1 = blank, d2 = blank;
        move_rect(d1.data(), source.data(), c.source_x, c.source_y, DW, SW, c.x, c.y, W, H, DH, SH);
        EXPECT_EQ(d1, reference_move(blank, DW, DH, source, SW, SH, c.source_x, c.source_y, c.x,
                                     c.y, W, H, -1));
        move_rect_keyed(d2.data(), source.data(), c.source_x, c.source_y, DW, SW, c.x, c.y, W, H,
                        0xEE, DH, SH);
        EXPECT_EQ(d2, reference_move(blank, DW, DH, source, SW, SH, c.source_x, c.source_y, c.x,
                                     c.y, W, H, 0xEE));

        // A packed W x H image (the first W x H bytes of the source, rows following at once).
        std::vector<std::uint8_t> image(source.begin(), source.begin() + W * H);
        std::vector<std::uint8_t> d3 = blank, d4 = blank;
        // The image calls take height before width, the reverse of move_rect.
        put_image(d3.data(), image.data(), DW, H, W, c.x, c.y, DH);
        EXPECT_EQ(d3, reference_move(blank, DW, DH, image, W, H, 0, 0, c.x, c.y, W, H, -1));
        put_image_keyed(d4.data(), image.data(), DW, H, W, c.x, c.y, 0xEE, DH);
        EXPECT_EQ(d4, reference_move(blank, DW, DH, image, W, H, 0, 0, c.x, c.y, W, H, 0xEE));
    }
}

TEST(BlitClipping, ScreensAreTheDefaultExtent) {
    std::vector<std::uint8_t> screen(SCREEN_BYTES, 0);
    std::vector<std::uint8_t> image(20 * 20, 7);
    // No destination height is passed, so the default must stop the image at the last screen row.
    put_image(screen.data(), image.data(), SCREEN_WIDTH, 20, 20, 630, 470);
    EXPECT_EQ(screen[479 * 640 + 639], 7);
    EXPECT_EQ(screen[470 * 640 + 629], 0);
    // From column 630 and row 470, 10 of 20 columns and 10 of 20 rows fit: 100 pixels.
    EXPECT_EQ(std::count(screen.begin(), screen.end(), 7), 100);
}

// ---- The banked window ----

class VideoTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A driver left loaded could scale the values that the observer records.
        unload_video_driver();
        std::memset(host::video_memory(), 0, host::VIDEO_BYTES);
        // The observer captures this fixture, so TearDown must remove it before the object is
        // gone. Each pair holds the value handed to the driver and then the plain bank number.
        video_bank_observer = [this](int value, int bank) { selections_.push_back({value, bank}); };
    }
    void TearDown() override {
        video_bank_observer = nullptr;
        unload_video_driver();
        ScreenTest::TearDown();
    }

    // Builds a minimal 32-byte driver. The block at 16 holds three signature letters, then version
    // and granularity with the low byte first, so version 0x0100 is stored as 0, 1.
    static std::vector<std::uint8_t> driver_file(const char* signature, std::uint16_t version,
                                                 std::uint16_t granularity) {
        std::vector<std::uint8_t> file(32, 0);
        file[8] = 16; // the information block follows the four offsets
        std::memcpy(file.data() + 16, signature, 3);
        file[19] = version & 0xFF;
        file[20] = version >> 8;
        file[21] = granularity & 0xFF;
        file[22] = granularity >> 8;
        return file;
    }

    std::vector<std::pair<int, int>> selections_;
};

TEST_F(VideoTest, RowCrossingABankIsSplitAtTheBoundary) {
    // Row 102 starts at offset 65,280: from column 256 on it lies in bank 1.
    std::vector<std::uint8_t> screen(SCREEN_BYTES);
    for (std::size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<std::uint8_t>(i * 7);
    // Columns 200 to 255 of row 102 lie in bank 0 and columns 256 to 299 in bank 1, so the row
    // needs two copies of 56 and 44 pixels.
    copy_rect_to_video(200, 102, SCREEN_WIDTH, screen.data(), 200, 102, 100, 2);
    const std::uint8_t* video = host::video_memory();
    for (int row = 102; row < 104; ++row) {
        // Ten columns on either side are checked as well, to catch a copy that runs too wide.
        for (int x = 190; x < 310; ++x) {
            std::size_t at = static_cast<std::size_t>(row * 640 + x);
            EXPECT_EQ(video[at], x >= 200 && x < 300 ? screen[at] : 0) << row << "," << x;
        }
    }
    // Row 102 selects bank 0 and then bank 1; row 103 stays in bank 1.
    std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 1}};
    EXPECT_EQ(selections_, expected);
}

TEST_F(VideoTest, KeyedCopySkipsTheTransparentColourAcrossTheBoundary) {
    std::vector<std::uint8_t> screen(SCREEN_BYTES, 9);
    screen[102 * 640 + 256] = 0; // the first pixel of bank 1
    // 5 is neither the picture's colour nor the key, so it marks the pixels that the copy left
    // alone.
    std::memset(host::video_memory() + 102 * 640, 5, 640);
    copy_rect_to_video_keyed(250, 102, SCREEN_WIDTH, screen.data(), 250, 102, 10, 1, 0);
    const std::uint8_t* row = host::video_memory() + 102 * 640;
    EXPECT_EQ(row[255], 9);
    EXPECT_EQ(row[256], 5);
    EXPECT_EQ(row[257], 9);
    // The copy covers columns 250 to 259, so this is the first pixel beyond it.
    EXPECT_EQ(row[260], 5);
}

TEST_F(VideoTest, VideoAddressReachesEveryPixelThroughItsBank) {
    *video_address(479, 639) = 42;
    *video_address(102, 255) = 43;
    *video_address(102, 256) = 44;
    // Read from video memory directly and not through the window, so a wrong bank shows up as a
    // missing value.
    EXPECT_EQ(host::video_memory()[SCREEN_BYTES - 1], 42);
    EXPECT_EQ(host::video_memory()[65535], 43);
    EXPECT_EQ(host::video_memory()[65536], 44);
    // The calls went to banks 4, 0 and 1, and the last one stays selected.
    EXPECT_EQ(mouse_state.current_bank, 1);
}

TEST_F(VideoTest, WholeScreenCopySelectsBanksInTurn) {
    std::vector<std::uint8_t> screen(SCREEN_BYTES);
    for (std::size_t i = 0; i < screen.size(); ++i) screen[i] = static_cast<std::uint8_t>(i / 641);
    copy_buffer_to_video(screen.data(), SCREEN_BYTES);
    // 307,200 bytes fill four windows of 65,536 and part of a fifth, and each bank is selected
    // once.
    std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
    EXPECT_EQ(selections_, expected);
    EXPECT_EQ(std::memcmp(host::video_memory(), screen.data(), SCREEN_BYTES), 0);
}

TEST_F(VideoTest, DriverGranularityScalesTheBankHandedToIt) {
    // Banks count in 64 KB steps, but the driver counts in steps of its own granularity. At 32 KB,
    // bank 3 becomes 3 x 64 / 32 = 6; at 4 KB it becomes 48.
    struct Case {
        std::uint16_t granularity;
        int expected_for_bank_3;
    };
    // 0xFF asks the adapter, whose window moves in 64 KB steps; 3 KB is no usable granularity.
    const Case cases[] = {{64, 3}, {32, 6}, {4, 48}, {1, 192}, {0x00FF, 3}, {3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.granularity);
        write_file("drv.bin", driver_file("MTM", 0x0100, c.granularity));
        ASSERT_EQ(load_video_driver("drv.bin"), VIDEO_DRIVER_OK);
        // Emptied after loading, so only the two calls below are counted.
        selections_.clear();
        select_video_bank(3);
        select_video_bank(3); // the same bank again is not handed on
        ASSERT_EQ(selections_.size(), 1u);
        EXPECT_EQ(selections_[0].first, c.expected_for_bank_3);
        // The plain bank number stays 3 whatever the granularity; only the value for the driver is
        // scaled.
        EXPECT_EQ(selections_[0].second, 3);
        unload_video_driver();
    }
}

TEST_F(VideoTest, DriverFileIsChecked) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int expected;
    };
    std::vector<std::uint8_t> outside = driver_file("MTM", 0x0100, 64);
    // Only two bytes remain from offset 30, and the fields up to the granularity need seven.
    outside[8] = 30; // the block would run past the end of the file
    // An empty file counts as unreadable, while one with too few bytes or a misplaced block is
    // reported like a wrong signature. Version 0x00FF is just below the accepted 0x0100.
    const Case cases[] = {
        {"empty", {}, VIDEO_DRIVER_UNREADABLE},
        {"signature", driver_file("MTX", 0x0100, 64), VIDEO_DRIVER_BAD_SIGNATURE},
        {"old version", driver_file("MTM", 0x00FF, 64), VIDEO_DRIVER_OLD_VERSION},
        {"block outside the file", outside, VIDEO_DRIVER_BAD_SIGNATURE},
        {"too short for the offsets", {1, 2, 3}, VIDEO_DRIVER_BAD_SIGNATURE},
        {"good", driver_file("MTM", 0x0100, 64), VIDEO_DRIVER_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file("drv.bin", c.bytes);
        EXPECT_EQ(load_video_driver("drv.bin"), c.expected);
        // After any refusal no driver may count as loaded.
        EXPECT_EQ(video_driver_loaded(), c.expected == VIDEO_DRIVER_OK);
        unload_video_driver();
    }
    EXPECT_EQ(load_video_driver("missing.drv"), VIDEO_DRIVER_CANNOT_OPEN);
    EXPECT_EQ(load_video_driver(""), VIDEO_DRIVER_CANNOT_OPEN);
}

TEST_F(VideoTest, OnlyARegularFileOfADriversSizeIsRead) {
    // A directory opens for reading on this host and reports an enormous length; a file
    // larger than any driver is not read into memory either.
    std::filesystem::create_directory("drivers");
    EXPECT_EQ(load_video_driver("drivers"), VIDEO_DRIVER_UNREADABLE);
    std::vector<std::uint8_t> large = driver_file("MTM", 0x0100, 64);
    // The contents are still a valid driver, so the single byte over the limit is the only ground
    // for refusal.
    large.resize(VIDEO_DRIVER_MAX_BYTES + 1);
    write_file("large.drv", large);
    EXPECT_EQ(load_video_driver("large.drv"), VIDEO_DRIVER_UNREADABLE);
    // Exactly the limit is still accepted.
    large.resize(VIDEO_DRIVER_MAX_BYTES);
    write_file("large.drv", large);
    EXPECT_EQ(load_video_driver("large.drv"), VIDEO_DRIVER_OK);
    unload_video_driver();
    EXPECT_FALSE(video_driver_loaded());
}

TEST_F(VideoTest, PaletteUploadKeepsSixBitsAndWaitsForARetrace) {
    // 64 + 5 is 69, whose low six bits are 5.
    const std::uint8_t colours[6] = {63, 0, 64 + 5, 1, 2, 3};
    std::uint32_t before = host::now_ms();
    // The array holds only two entries, so the count must be cut to 2 before reading, not just
    // before writing.
    set_palette_range(colours, 254, 3); // the third entry would be past 255
    // The clock moves only if the upload waited.
    EXPECT_GT(host::now_ms(), before);
    const std::uint8_t* palette = host::video_palette();
    EXPECT_EQ(palette[254 * 3 + 0], 63);
    EXPECT_EQ(palette[254 * 3 + 2], 5);
    EXPECT_EQ(palette[255 * 3 + 2], 3);
}

} // namespace
} // namespace vellamore
