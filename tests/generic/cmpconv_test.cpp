// Converting ".lzw" pictures to ".cmp": the result reads back as the picture, the name is cut
// at the file name's last dot, the source goes only once the new file is written; screen dumps.
#include "generic/cmpconv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "asset_fixture.h"
#include "generic/cmpload.h"
#include "generic/sctrans.h"
#include "platform/compress.h"

namespace vellamore {
namespace {

using testing_assets::AssetTest;
using testing_assets::panel;
namespace fs = std::filesystem;

using CmpConvTest = AssetTest;

// Reads the whole file in binary mode, so no byte is translated. A file that cannot be opened
// yields an empty vector, which then fails the comparison with the expected bytes.
std::vector<std::uint8_t> file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CmpName, CutsAtTheLastDotOfTheFileName) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Only a dot after the last separator counts. "park.a.lzw" loses just ".lzw", while
    // "old.set\park" has its only dot in the directory part, so ".cmp" is appended instead of the
    // path being cut to "old.cmp". Backslash, slash and upper-case extensions are covered too.
    for (const Case& c : {Case{"park1.lzw", "park1.cmp"}, Case{"park.a.lzw", "park.a.cmp"},
                          Case{"old.set\\park", "old.set\\park.cmp"},
                          Case{"old.set\\park.LZW", "old.set\\park.cmp"},
                          Case{"a:pic.lzw", "a:pic.cmp"}, Case{"/tmp/x.y/p.q.lzw", "/tmp/x.y/p.q.cmp"}}) {
        EXPECT_EQ(cmp_name_for(c.path), c.expected) << c.path;
    }
}

TEST_F(CmpConvTest, ConvertsScreenAndWidePicturesAndDeletesTheSource) {
    fs::create_directories(root_ / "old.set");
    struct Case {
        int wide;
        int width;
        int height;
    };
    // The writer below is given only bytes and a length, 307200 for 640 x 480 and 518544 for 1108
    // x 468, so the dimensions checked in the header have to come out of the conversion. Both
    // rounds use the same names, so the second also replaces the ".cmp" left by the first.
    for (const Case& c : {Case{0, 640, 480}, Case{1, 1108, 468}}) {
        SCOPED_TRACE(c.wide);
        const std::vector<std::uint8_t> picture = panel(c.width, c.height);
        ASSERT_TRUE(write_lzw_image("old.set\\park.a.lzw", picture.data(), picture.size()));
        ASSERT_EQ(convert_image_to_cmp("old.set\\park.a.lzw", c.wide), 1);
        EXPECT_FALSE(fs::exists(root_ / "old.set" / "park.a.lzw"));

        CmpHeader header;
        std::vector<std::uint8_t> compressed;
        ASSERT_TRUE(read_cmp_file("old.set\\park.a.cmp", header, compressed));
        EXPECT_EQ(header.kind, 1);
        EXPECT_EQ(header.height, c.height);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.expanded_size, picture.size());
        std::vector<std::uint8_t> back;
        // Expanding the stream again proves the pixels survived, which the header checks alone
        // would not show.
        host::explode(compressed.data(), compressed.size(), back, header.expanded_size);
        EXPECT_EQ(back, picture);
    }
}

TEST_F(CmpConvTest, SourceStaysWhenItCannotBeReadOrTheResultCannotBeWritten) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(convert_image_to_cmp("none.lzw", 0), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\nError: none.lzw could not be opened.");
    EXPECT_FALSE(fs::exists(root_ / "none.cmp"));

    // A stream size larger than the file: refused the same way, nothing changes.
    const std::vector<std::uint8_t> lying = {0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 1, 2, 3};
    std::ofstream(root_ / "short.lzw", std::ios::binary)
        .write(reinterpret_cast<const char*>(lying.data()), static_cast<long>(lying.size()));
    ::testing::internal::CaptureStdout();
    // The message is captured only to keep it out of the test output; the return value and the
    // surviving source are what count here.
    EXPECT_EQ(convert_image_to_cmp("short.lzw", 0), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(fs::exists(root_ / "short.lzw"));

    // The place of the ".cmp" is taken by a directory: the write fails, the source is kept.
    const std::vector<std::uint8_t> picture = panel(640, 480);
    ASSERT_TRUE(write_lzw_image("park.lzw", picture.data(), picture.size()));
    fs::create_directories(root_ / "park.cmp");
    EXPECT_EQ(convert_image_to_cmp("park.lzw", 0), 0);
    EXPECT_TRUE(fs::exists(root_ / "park.lzw"));
}

TEST_F(CmpConvTest, ScreenDumpWritesTheWorkScreenAndPaletteRaw) {
    // The palette is a global that outlives the fixture, so it is put back at the end for later
    // tests.
    const auto saved_palette = live_palette;
    // 251 does not divide the row length: each 640-byte row starts 138 values further on than the
    // one before, so a shifted or repeated row would show.
    for (std::size_t i = 0; i < SCREEN_BYTES; ++i) work_screen[i] = static_cast<std::uint8_t>(i % 251);
    for (std::size_t i = 0; i < live_palette.size(); ++i) live_palette[i] = static_cast<std::uint8_t>(i % 64);
    ASSERT_EQ(dump_screen(7), 1);
    // The dump number becomes the extension, and comparing the whole file also rules out any
    // header or trailing bytes.
    EXPECT_EQ(file_bytes(root_ / "screen.7"), std::vector<std::uint8_t>(work_screen, work_screen + SCREEN_BYTES));
    EXPECT_EQ(file_bytes(root_ / "pal.7"), std::vector<std::uint8_t>(live_palette.begin(), live_palette.end()));
    live_palette = saved_palette;
}

} // namespace
} // namespace vellamore
