// Sprite sets: the frame table across two sets, frame numbers out of range, drawing with the
// frame's transparent colour, and files that end before their frames do.
#include "generic/animate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "asset_fixture.h"
#include "generic/sctrans.h"

namespace vellamore {
namespace {

using testing_assets::AssetTest;
using testing_assets::make_frame;

class AnimateTest : public AssetTest {
  protected:
    void write_sets() {
        misc_ = {make_frame(4, 3, 0, 11), make_frame(2, 2, 0, 12), make_frame(5, 1, 0, 13)};
        misc2_ = {make_frame(3, 3, 7, 21), make_frame(6, 2, 0, 22)};
        misc2_[0].pixels[4] = 7; // the centre pixel is transparent
        ASSERT_TRUE(write_sprite_set(data_file("anms35\\misc.ani"), misc_));
        ASSERT_TRUE(write_sprite_set(data_file("anms35\\misc2.ani"), misc2_));
    }
    std::vector<SpriteFrame> misc_, misc2_;
};

TEST_F(AnimateTest, TwoSetsShareOneTableInLoadOrder) {
    write_sets();
    load_sprite_sets();
    EXPECT_EQ(sprite_frames.first[0], 0u);
    EXPECT_EQ(sprite_frames.first[1], 3u); // the frames of misc.ani come first
    EXPECT_EQ(sprite_frame_count, 5u);

    const SpriteFrame* frame = sprite_frame(1, 1);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->width(), 6);
    EXPECT_EQ(frame->pixels, misc2_[1].pixels);
    ASSERT_NE(sprite_frame(0, 2), nullptr);
    EXPECT_EQ(sprite_frame(0, 2)->pixels, misc_[2].pixels);

    // Past the end of a set (even where the next set's frames lie), negative, another set.
    EXPECT_EQ(sprite_frame(0, 3), nullptr);
    EXPECT_EQ(sprite_frame(1, 2), nullptr);
    EXPECT_EQ(sprite_frame(0, -1), nullptr);
    EXPECT_EQ(sprite_frame(2, 0), nullptr);

    free_sprite_sets();
    EXPECT_EQ(sprite_frame_count, 0u);
    EXPECT_EQ(sprite_frame(0, 0), nullptr);
}

TEST_F(AnimateTest, DrawingKeysOutTheTransparentColourAndRecordsTheArea) {
    write_sets();
    load_sprite_sets();
    std::memset(work_screen, 1, SCREEN_BYTES);
    dirty_rect_count = 0;

    draw_sprite_frame(1, 0, 50, 60, work_screen);
    EXPECT_EQ(work_pixel(60, 50), 21);
    EXPECT_EQ(work_pixel(61, 51), 1); // transparent
    EXPECT_EQ(work_pixel(62, 52), 21);
    EXPECT_EQ(work_pixel(63, 52), 1);
    ASSERT_EQ(dirty_rect_count, 1);
    EXPECT_EQ(dirty_rects[0].top, 50);
    EXPECT_EQ(dirty_rects[0].left, 60);

    // A frame out of range draws nothing; one over the edge is cut.
    std::vector<std::uint8_t> before(work_screen, work_screen + SCREEN_BYTES);
    draw_sprite_frame(0, 3, 0, 0, work_screen);
    draw_sprite_frame(1, 99, 0, 0, work_screen);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), work_screen));
    draw_sprite_frame(0, 0, 478, 638, work_screen);
    EXPECT_EQ(work_pixel(639, 479), 11);
}

TEST_F(AnimateTest, ShortOrMissingSpriteFilesAreFatal) {
    write_sets();
    // A frame that says 10 x 10 with only 50 pixels behind it, and a count larger than the
    // frames present.
    std::vector<std::uint8_t> bytes = {1, 0};
    SpriteFrame big = make_frame(10, 10, 0, 4);
    bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(&big.header),
                 reinterpret_cast<const std::uint8_t*>(&big.header) + sizeof big.header);
    bytes.insert(bytes.end(), 50, 4);
    std::ofstream(root_ / "anms35" / "misc2.ani", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    EXPECT_EXIT(load_sprite_sets(), ::testing::ExitedWithCode(8), "anms35\\\\misc2.ani");

    std::vector<std::uint8_t> counted = {3, 0};
    std::ofstream(root_ / "anms35" / "misc2.ani", std::ios::binary)
        .write(reinterpret_cast<const char*>(counted.data()), 2);
    EXPECT_EXIT(load_sprite_set(1, 1), ::testing::ExitedWithCode(8), "misc2.ani");

    std::filesystem::remove(root_ / "anms35" / "misc.ani");
    EXPECT_EXIT(load_sprite_set(0, 0), ::testing::ExitedWithCode(8), "misc.ani");
}

} // namespace
} // namespace vellamore
