// PCX screenshots: the header, the run-length encoding and the numbered files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "generic/scrshot.h"
#include "generic/sctrans.h"
#include "screen_fixture.h"

namespace vellamore {
namespace {

using testing::ScreenTest;
using Bytes = std::vector<std::uint8_t>;

// Writes pictures with write_pcx and compares the resulting files byte by byte. For the run-length
// cases, encode supplies an all-zero palette and cuts off the header and the trailer, so only the
// pixel data is compared. The header and palette case reads a whole file instead. The numbering
// case goes through save_screenshot and depends on the shared work_screen, overlay_screen and
// screenshot_number.
class PcxTest : public ScreenTest {
  protected:
    // The encoded pixel data of a picture: what lies between the header and the palette.
    Bytes encode(int height, int width, const Bytes& pixels) {
        Bytes palette(768, 0);
        EXPECT_TRUE(write_pcx("t.pcx", height, width, pixels.data(), palette.data()));
        Bytes file = read_file("t.pcx");
        EXPECT_GE(file.size(), 128u + 769u);
        return Bytes(file.begin() + 128, file.end() - 769);
    }
};

TEST_F(PcxTest, RunsAreCutAt63AndNeverCrossARow) {
    struct Case {
        const char* name;
        int height, width;
        Bytes pixels;
        Bytes encoded;
    };
    // A count byte is 0xC0 plus the run length: 200 pixels are three runs of 63 (0xFF) and one of
    // 11 (0xCB). Values from 192 up would read as counts, so even a single one follows 0xC1.
    const Case cases[] = {
        {"200 equal pixels", 1, 200, Bytes(200, 5),
         {0xFF, 5, 0xFF, 5, 0xFF, 5, 0xCB, 5}},
        {"a single high value needs a count", 1, 1, {200}, {0xC1, 200}},
        {"a single low value stands alone", 1, 3, {191, 192, 0}, {191, 0xC1, 192, 0}},
        {"exactly 63", 1, 63, Bytes(63, 9), {0xFF, 9}},
        {"64 leaves a run of one", 1, 64, Bytes(64, 9), {0xFF, 9, 9}},
        {"rows end runs", 2, 3, Bytes(6, 7), {0xC3, 7, 0xC3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encode(c.height, c.width, c.pixels), c.encoded);
    }
}

TEST_F(PcxTest, HeaderAndPalette) {
    Bytes pixels(640 * 480, 0);
    Bytes palette(768);
    for (int i = 0; i < 768; ++i) palette[i] = static_cast<std::uint8_t>(i % 64);
    ASSERT_TRUE(write_pcx("h.pcx", 480, 640, pixels.data(), palette.data()));
    Bytes file = read_file("h.pcx");
    ASSERT_GT(file.size(), 128u + 769u);
    Bytes expected_header(128, 0);
    // Two-byte fields have the low byte first: 0x7F, 2 is 639 and 0xDF, 1 is 479, the last column
    // and row.
    const std::pair<int, int> fields[] = {{0, 10},  {1, 5},  {2, 1},   {3, 8},  {8, 0x7F},
                                          {9, 2},   {10, 0xDF}, {11, 1}, {12, 0x80}, {13, 2},
                                          {14, 0xE0}, {15, 1}, {65, 1},  {66, 0x80}, {67, 2}};
    for (auto [at, value] : fields) expected_header[at] = static_cast<std::uint8_t>(value);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 128), expected_header);
    // Located from the end, because the encoded pixels before it vary in length.
    std::size_t trailer = file.size() - 769;
    EXPECT_EQ(file[trailer], 12);
    for (int i = 0; i < 768; ++i) {
        // Six-bit entries are stored times four, so 63 becomes 252.
        ASSERT_EQ(file[trailer + 1 + i], (i % 64) * 4) << i;
    }
    EXPECT_FALSE(write_pcx("no/such/dir/x.pcx", 1, 1, pixels.data(), palette.data()));
}

TEST_F(PcxTest, ScreenshotsAreNumberedAndWrapAfter255) {
    std::fill(work_screen, work_screen + SCREEN_BYTES, 1);
    std::fill(overlay_screen, overlay_screen + SCREEN_BYTES, 2);
    // The highest number, so the first save must wrap the counter to 0.
    screenshot_number = 255;
    save_screenshot(1); // the work screen as 255.pcx
    EXPECT_EQ(screenshot_number, 0);
    save_screenshot(0); // the overlay screen as 0.pcx
    EXPECT_EQ(screenshot_number, 1);
    Bytes work = read_file("255.pcx");
    Bytes overlay = read_file("0.pcx");
    ASSERT_GT(work.size(), 130u);
    ASSERT_GT(overlay.size(), 130u);
    EXPECT_EQ(work[128], 0xFF); // a run of 63 ...
    EXPECT_EQ(work[129], 1);    // ... of colour 1
    EXPECT_EQ(overlay[129], 2);
    // The counter names the next file, which must not exist yet.
    EXPECT_FALSE(std::filesystem::exists("1.pcx"));
}

} // namespace
} // namespace vellamore
