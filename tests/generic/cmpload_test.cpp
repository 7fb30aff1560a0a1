// Compressed pictures: full-screen images and overlays read back exactly, overlays keyed and
// cut to their buffer, and malformed files refused with the fatal error; the record store.
#include "generic/cmpload.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "asset_fixture.h"
#include "platform/compress.h"

namespace vellamore {
namespace {

using testing_assets::AssetTest;
using testing_assets::noise;
using testing_assets::panel;

class CmpLoadTest : public AssetTest {
  protected:
    // Writes raw bytes under the data directory (for files the writer would never make).
    void write_raw(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(root_ / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    }
    static std::vector<std::uint8_t> header_bytes(const CmpHeader& header) {
        std::vector<std::uint8_t> bytes(sizeof header);
        std::memcpy(bytes.data(), &header, sizeof header);
        return bytes;
    }
};

TEST_F(CmpLoadTest, FullScreenImageFillsWorkAndBackgroundScreens) {
    const std::vector<std::uint8_t> picture = panel(640, 480);
    ASSERT_TRUE(write_cmp_image(screen_image_path(0), picture.data(), 640, 480, CMP_KIND_COMPRESSED));
    load_screen_image(0);
    EXPECT_EQ(std::memcmp(work_screen, picture.data(), SCREEN_BYTES), 0);
    EXPECT_EQ(std::memcmp(background_screen, picture.data(), SCREEN_BYTES), 0);
}

TEST_F(CmpLoadTest, FullScreenStreamLongerThanTheScreenIsCut) {
    // 641 x 480 of noise: more than the screen holds, and a stream larger than its data.
    const std::vector<std::uint8_t> picture = noise(641 * 480, 5);
    ASSERT_TRUE(write_cmp_image(screen_image_path(22), picture.data(), 641, 480, 1));
    load_screen_image(22);
    EXPECT_EQ(std::memcmp(work_screen, picture.data(), SCREEN_BYTES), 0);
}

TEST_F(CmpLoadTest, OverlayIsKeyedAndCutToTheBuffer) {
    // A 16 x 16 overlay: colour 0 (kind 0x0001) in a checkerboard, colour 9 elsewhere.
    std::vector<std::uint8_t> picture(256);
    for (int i = 0; i < 256; ++i) picture[static_cast<std::size_t>(i)] = ((i / 16 + i) % 2) ? 9 : 0;
    ASSERT_TRUE(write_cmp_image(overlay_image_path(11), picture.data(), 16, 16, 0x0001));
    std::memset(work_screen, 3, SCREEN_BYTES);

    draw_overlay_image(11, 100, 200, work_screen);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const std::uint8_t image = picture[static_cast<std::size_t>(y * 16 + x)];
            ASSERT_EQ(work_pixel(200 + x, 100 + y), image == 0 ? 3 : 9) << x << "," << y;
        }
    }
    EXPECT_EQ(work_pixel(199, 100), 3);
    EXPECT_EQ(work_pixel(216, 100), 3);

    // Over the bottom-right corner and over the top-left one: only the part on the screen.
    draw_overlay_image(11, 470, 630, work_screen);
    EXPECT_EQ(work_pixel(639, 479), picture[9 * 16 + 9] == 0 ? 3 : 9);
    draw_overlay_image(11, -8, -8, work_screen);
    EXPECT_EQ(work_pixel(0, 0), picture[8 * 16 + 8] == 0 ? 3 : 9);
}

TEST_F(CmpLoadTest, OverlayTransparentColourComesFromTheKindsHighByte) {
    const std::vector<std::uint8_t> picture = {5, 6, 5, 6};
    ASSERT_TRUE(write_cmp_image(overlay_image_path(75), picture.data(), 2, 2, 0x0501));
    std::memset(work_screen, 1, SCREEN_BYTES);
    draw_overlay_image(75, 0, 0, work_screen);
    EXPECT_EQ(work_pixel(0, 0), 1);
    EXPECT_EQ(work_pixel(1, 0), 6);
    EXPECT_EQ(work_pixel(0, 1), 1);
    EXPECT_EQ(work_pixel(1, 1), 6);
}

TEST_F(CmpLoadTest, MissingOrMalformedPicturesAreFatalNamingTheFile) {
    const std::vector<std::uint8_t> picture = panel(16, 16);
    std::vector<std::uint8_t> stream;
    ASSERT_TRUE(host::implode(picture.data(), picture.size(), stream));
    CmpHeader good{};
    good.kind = 1;
    good.height = 16;
    good.width = 16;
    good.compressed_size = static_cast<std::uint32_t>(stream.size());
    good.expanded_size = 256;

    struct Case {
        const char* name;
        CmpHeader header;
        std::size_t data_bytes; // how much of the stream follows the header
    };
    CmpHeader lying_size = good;
    lying_size.expanded_size = 300; // not 16 x 16
    CmpHeader past_end = good;
    past_end.compressed_size += 1;
    CmpHeader huge = good;
    huge.compressed_size = 0xFFFFFFF0u;
    const std::vector<Case> cases = {
        {"expanded size is not height x width", lying_size, stream.size()},
        {"compressed size past the end", past_end, stream.size()},
        {"compressed size far past the end", huge, stream.size()},
        {"stream cut short", good, stream.size() - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = header_bytes(c.header);
        bytes.insert(bytes.end(), stream.begin(), stream.begin() + static_cast<long>(c.data_bytes));
        write_raw("ovrlys35/yesno.cmp", bytes);
        EXPECT_EXIT(draw_overlay_image(11, 0, 0, work_screen), ::testing::ExitedWithCode(8),
                    "Unable to access file '.*ovrlys35\\\\yesno.cmp'");
    }
    // A header cut short, for either kind of picture, and a file that is not there.
    write_raw("scrns35/backgrd.cmp", std::vector<std::uint8_t>(10, 0));
    EXPECT_EXIT(load_screen_image(0), ::testing::ExitedWithCode(8), "scrns35\\\\backgrd.cmp");
    EXPECT_EXIT(load_screen_image(1), ::testing::ExitedWithCode(8), "scrns35\\\\stand3.cmp");
    EXPECT_EXIT(draw_overlay_image(90, 0, 0, work_screen), ::testing::ExitedWithCode(8),
                "Unable to access file");
}

TEST_F(CmpLoadTest, StoredRecordsComeBackPlainOrImploded) {
    std::vector<std::uint8_t> team(84944);
    for (std::size_t i = 0; i < team.size(); ++i) team[i] = static_cast<std::uint8_t>((i % 423) & 0x3F);
    std::vector<std::uint8_t> back(team.size());

    StoredRecord plain;
    ASSERT_EQ(store_record(plain, team.data(), team.size()), 1);
    EXPECT_EQ(plain.header.compressed, 0); // memory is plentiful here

    StoredRecord packed;
    ASSERT_EQ(store_record_imploded(packed, team.data(), team.size()), 1);
    EXPECT_EQ(packed.header.compressed, 1);
    EXPECT_LT(packed.header.stored_size, team.size());

    for (const StoredRecord* stored : {&plain, &packed}) {
        ASSERT_EQ(write_record_file("record.tmp", *stored), 1);
        StoredRecord read;
        read_record_file("record.tmp", read);
        ASSERT_EQ(fetch_record(read, back.data(), back.size()), 1);
        EXPECT_EQ(back, team);
    }
    // Asked for a size other than the one stored: refused, and the record is left zeroed.
    EXPECT_EQ(fetch_record(packed, back.data(), 1000), 0);
    EXPECT_EXIT(read_record_file("missing.tmp", packed), ::testing::ExitedWithCode(8), "missing.tmp");
}

} // namespace
} // namespace vellamore
