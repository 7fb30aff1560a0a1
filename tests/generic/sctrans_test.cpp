// Dirty rectangles, presenting with the cursor, palettes and fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "screen_fixture.h"

namespace vellamore {
namespace {

using testing::ScreenTest;

// Follows drawing from recorded rectangles to video memory, then adds the mouse cursor and the
// palette fades. add_dirty_rect and the drawing wrappers fill one shared list, merge_dirty_rects
// condenses it into merged_rects, and transfer_dirty_rects copies the outcome and empties the
// list. The list, the full-transfer flag, the screens and video memory are globals, so SetUp gives
// them known values before each test. The fade tests watch the palettes sent to the adapter
// through an observer that keeps a copy of each.
class DirtyRectTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        dirty_rect_count = 0;
        full_transfer_pending = 0;
        std::memset(host::video_memory(), 0, host::VIDEO_BYTES);
        // Video memory starts at 0 and the work screen at 1, so every transferred pixel can be
        // counted.
        std::fill(work_screen, work_screen + SCREEN_BYTES, 1);
    }
    void TearDown() override {
        dirty_rect_count = 0;
        ScreenTest::TearDown();
    }
    // Looks only at the first SCREEN_BYTES of video memory, the part that a whole-screen transfer
    // fills.
    static int video_count(std::uint8_t value) {
        return static_cast<int>(
            std::count(host::video_memory(), host::video_memory() + SCREEN_BYTES, value));
    }
};

struct MergeCase {
    const char* name;
    std::vector<DirtyRect> rects; // top, left, height, width
    std::vector<DirtyRect> merged;
};

bool same(const DirtyRect& a, const DirtyRect& b) {
    return a.top == b.top && a.left == b.left && a.height == b.height && a.width == b.width;
}

TEST_F(DirtyRectTest, MergesNearRectanglesOnly) {
    // Two rectangles merge when the area of their bounding box is below the sum of their areas
    // plus 100. With a gap of 10 the box is 10 x 30 = 300, not below 300, so they stay. In the
    // chain the first pair gives 10 x 22, and adding the third gives 340, below 220 + 100 + 100.
    const MergeCase cases[] = {
        {"2-pixel gap merges (220 < 300)", {{0, 0, 10, 10}, {0, 12, 10, 10}}, {{0, 0, 10, 22}}},
        {"far apart stay (1100)", {{0, 0, 10, 10}, {0, 100, 10, 10}},
         {{0, 0, 10, 10}, {0, 100, 10, 10}}},
        {"equal to the sum plus 100 stays", {{0, 0, 10, 10}, {0, 20, 10, 10}},
         {{0, 0, 10, 10}, {0, 20, 10, 10}}},
        {"a chain of three restarts and merges", {{0, 0, 10, 10}, {0, 12, 10, 10}, {0, 24, 10, 10}},
         {{0, 0, 10, 34}}},
        {"a merge pulls the rest down", {{0, 0, 10, 10}, {200, 200, 5, 5}, {0, 11, 10, 10}},
         {{0, 0, 10, 21}, {200, 200, 5, 5}}},
        {"one inside another", {{50, 50, 100, 100}, {60, 60, 5, 5}}, {{50, 50, 100, 100}}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        dirty_rect_count = 0;
        for (const DirtyRect& r : c.rects) add_dirty_rect(r.top, r.left, r.height, r.width);
        int n = merge_dirty_rects();
        // Must stop the test on a mismatch, as the loop below uses n to index c.merged.
        ASSERT_EQ(n, static_cast<int>(c.merged.size()));
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(same(merged_rects[i], c.merged[i])) << "rectangle " << i;
        }
    }
}

TEST_F(DirtyRectTest, RecordedRectanglesAreCutToTheScreen) {
    add_dirty_rect(-5, 630, 10, 20); // cut to top 0, left 630, 5 x 10
    add_dirty_rect(500, 0, 10, 10);  // wholly below the screen: not recorded
    add_dirty_rect(0, 0, 0, 10);     // empty
    ASSERT_EQ(dirty_rect_count, 1);
    // Height 10 from row -5 leaves rows 0 to 4, and width 20 from column 630 leaves columns 630 to
    // 639.
    EXPECT_TRUE(same(dirty_rects[0], {0, 630, 5, 10}));
}

TEST_F(DirtyRectTest, PartialTransferSendsOnlyTheMergedRectangles) {
    add_dirty_rect(100, 100, 10, 10);
    add_dirty_rect(300, 500, 2, 3);
    transfer_dirty_rects(work_screen);
    // 10 x 10 and 2 x 3 pixels. A higher count would mean that the area between the rectangles was
    // sent too.
    EXPECT_EQ(video_count(1), 100 + 6);
    EXPECT_EQ(host::video_memory()[105 * 640 + 105], 1);
    EXPECT_EQ(host::video_memory()[301 * 640 + 502], 1);
    EXPECT_EQ(dirty_rect_count, 0);
}

TEST_F(DirtyRectTest, WholeScreenGoesWhenNothingIsRecordedTheListIsFullOrItWasRequested) {
    // Nothing recorded.
    transfer_dirty_rects(work_screen);
    // An empty list sends everything rather than nothing, so drawing that was not recorded still
    // reaches the screen.
    EXPECT_EQ(video_count(1), static_cast<int>(SCREEN_BYTES));

    // A full list: the 51st rectangle is dropped and the whole screen is sent.
    std::fill(work_screen, work_screen + SCREEN_BYTES, 2);
    // The last row used is 50 x 9 = 450, still on the screen, so the 51st rectangle is dropped for
    // lack of room and not for its position.
    for (int i = 0; i < 51; ++i) add_dirty_rect(i * 9, 0, 1, 1);
    EXPECT_EQ(dirty_rect_count, MAX_DIRTY_RECTS);
    transfer_dirty_rects(work_screen);
    EXPECT_EQ(video_count(2), static_cast<int>(SCREEN_BYTES));

    // A requested full transfer wins over a short list, and is honoured once.
    std::fill(work_screen, work_screen + SCREEN_BYTES, 3);
    request_full_transfer();
    // On its own this rectangle would send a single pixel, so a full count below can only come
    // from the request.
    add_dirty_rect(0, 0, 1, 1);
    transfer_dirty_rects(work_screen);
    EXPECT_EQ(video_count(3), static_cast<int>(SCREEN_BYTES));
    EXPECT_EQ(full_transfer_pending, 0);
}

TEST_F(DirtyRectTest, WrappersRecordTheDestinationRectangle) {
    std::vector<std::uint8_t> image(4 * 3, 9);
    // blit_sprite takes height before width and copy_rect width before height. Both take x before
    // y, while a DirtyRect starts with top, so column 10, row 20 is recorded as 20, 10.
    blit_sprite(work_screen, image.data(), SCREEN_WIDTH, 3, 4, 10, 20, 0);
    copy_rect(overlay_screen, work_screen, 0, 0, SCREEN_WIDTH, SCREEN_WIDTH, 300, 200, 7, 5);
    ASSERT_EQ(dirty_rect_count, 2);
    EXPECT_TRUE(same(dirty_rects[0], {20, 10, 3, 4}));
    EXPECT_TRUE(same(dirty_rects[1], {200, 300, 5, 7}));
    EXPECT_EQ(work_screen[21 * 640 + 11], 9);
}

// Points the global mouse_state at arrays inside this fixture. TearDown must put the saved copy
// back, or the state would keep pointers to arrays that no longer exist.
class CursorTest : public DirtyRectTest {
  protected:
    void SetUp() override {
        DirtyRectTest::SetUp();
        saved_ = mouse_state;
        // A 3 x 2 cursor whose middle column is transparent (colour 0).
        mouse_state.cursor_image = cursor_;
        // Needs one byte for each cursor pixel, 3 x 2 = 6, including the transparent ones.
        mouse_state.save_under = save_under_;
        mouse_state.cursor_width = 3;
        mouse_state.cursor_height = 2;
        mouse_state.cursor_transparent = 0;
        mouse_state.mouse_x = 200;
        mouse_state.mouse_y = 100;
        // Starts at 0 so that the 1 expected after presenting is the work of present_screen.
        mouse_state.cursor_visible = 0;
    }
    void TearDown() override {
        mouse_state = saved_;
        DirtyRectTest::TearDown();
    }
    const std::uint8_t cursor_[6] = {7, 0, 7, 7, 0, 7};
    std::uint8_t save_under_[6] = {};
    MouseState saved_;
};

TEST_F(CursorTest, PresentingDrawsTheCursorIntoVideoMemoryOnly) {
    add_dirty_rect(0, 0, 5, 5); // far from the cursor: its rectangle must be sent too
    present_screen();
    const std::uint8_t* video = host::video_memory();
    EXPECT_EQ(video[100 * 640 + 200], 7);
    EXPECT_EQ(video[100 * 640 + 201], 1); // transparent: the picture shows through
    EXPECT_EQ(video[101 * 640 + 202], 7);
    // 0 is the cleared video memory; a copied work screen pixel would be 1.
    EXPECT_EQ(video[300 * 640 + 300], 0); // not part of the transfer
    // The work screen never keeps the cursor; the save-under holds what lies beneath it.
    EXPECT_EQ(std::count(work_screen, work_screen + SCREEN_BYTES, 1),
              static_cast<long>(SCREEN_BYTES));
    EXPECT_TRUE(std::all_of(save_under_, save_under_ + 6, [](std::uint8_t b) { return b == 1; }));
    EXPECT_EQ(mouse_state.cursor_visible, 1);
    EXPECT_EQ(mouse_state.drawn_x, 200);
    EXPECT_EQ(mouse_state.drawn_y, 100);
}

TEST_F(CursorTest, OverlayScreenIsPresentedTheSameWay) {
    std::fill(overlay_screen, overlay_screen + SCREEN_BYTES, 4);
    present_overlay_screen();
    EXPECT_EQ(host::video_memory()[100 * 640 + 201], 4);
    EXPECT_EQ(host::video_memory()[100 * 640 + 200], 7);
    // The cursor's 7 is in video memory at this spot, but the overlay buffer must still hold its
    // own 4.
    EXPECT_EQ(overlay_screen[100 * 640 + 200], 4);
}

// ---- Palettes and fades ----

std::vector<std::vector<std::uint8_t>> uploads;
// Copies the bytes during the call, so each step can still be checked after the whole fade has
// run.
void record_upload(const std::uint8_t* palette) {
    uploads.emplace_back(palette, palette + host::PALETTE_BYTES);
}

class FadeTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The vector is global and outlives the fixture, so uploads of an earlier test would shift
        // the indices.
        uploads.clear();
        host::set_palette_observer(record_upload);
    }
    void TearDown() override {
        host::set_palette_observer(nullptr);
        ScreenTest::TearDown();
    }
};

TEST_F(FadeTest, FadeOutScalesDownToBlackAndFadeInEndsAtTheLivePalette) {
    for (std::size_t i = 0; i < live_palette.size(); ++i) {
        live_palette[i] = static_cast<std::uint8_t>(i % 64);
    }
    // Replaces the 0 that the loop put here with the largest six-bit value, for the worked numbers
    // below.
    live_palette[0] = 63;
    const std::array<std::uint8_t, 768> live = live_palette;

    fade_out(0);
    ASSERT_EQ(uploads.size(), static_cast<std::size_t>(FADE_STEPS));
    // An entry of 63 shows 60, 57, 55, ...; every step is floor(c x (24 - k) / 24).
    EXPECT_EQ(uploads[0][0], 60);
    EXPECT_EQ(uploads[1][0], 57);
    EXPECT_EQ(uploads[2][0], 55);
    for (int k = 1; k <= FADE_STEPS; ++k) {
        for (std::size_t i = 0; i < live.size(); ++i) {
            // Multiplying comes before dividing: 63 x 23 / 24 gives 60, whereas 23 / 24 alone
            // would be 0 in integers.
            ASSERT_EQ(uploads[k - 1][i], live[i] * (FADE_STEPS - k) / FADE_STEPS) << k << " " << i;
        }
    }
    EXPECT_TRUE(std::all_of(uploads.back().begin(), uploads.back().end(),
                            [](std::uint8_t c) { return c == 0; }));
    EXPECT_EQ(palette_faded, 1);
    EXPECT_EQ(live_palette, live); // the live palette itself is not changed

    // Emptied so that index k - 1 means step k of the fade in.
    uploads.clear();
    fade_in(0);
    ASSERT_EQ(uploads.size(), static_cast<std::size_t>(FADE_STEPS));
    for (int k = 1; k <= FADE_STEPS; ++k) {
        for (std::size_t i = 0; i < live.size(); ++i) {
            // The scale now rises from 1/24 to 24/24: an entry of 63 starts at 2 and ends at 63.
            ASSERT_EQ(uploads[k - 1][i], live[i] * k / FADE_STEPS) << k << " " << i;
        }
    }
    EXPECT_TRUE(std::equal(live.begin(), live.end(), host::video_palette()));
    EXPECT_EQ(palette_faded, 0);
}

TEST_F(FadeTest, FadeTakesTwentyFourRetraces) {
    std::uint32_t before = host::now_ms();
    fade_out(0);
    std::uint32_t took = host::now_ms() - before;
    // At 60 retraces a second, 24 of them take 400 ms; the upper bound of 417 ms allows about one
    // more.
    EXPECT_GE(took, 24u * 1000 / 60);
    EXPECT_LE(took, 25u * 1000 / 60 + 1);
}

TEST_F(FadeTest, PaletteFileIsReadWhole) {
    std::vector<std::uint8_t> colours(768);
    // 767 / 13 is 59, so all entries stay within six bits.
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = static_cast<std::uint8_t>(i / 13);
    write_file("extras35/game.pal", colours);
    load_palette("game.pal");
    EXPECT_TRUE(std::equal(colours.begin(), colours.end(), live_palette.begin()));
    EXPECT_TRUE(uploads.empty()); // nothing goes to the adapter
}

TEST_F(FadeTest, MissingOrShortPaletteIsFatal) {
    // The pattern is a regular expression inside a string literal, so four backslashes match one
    // in the message.
    EXPECT_EXIT(load_palette("none.pal"), ::testing::ExitedWithCode(8),
                "Unable to access file 'extras35\\\\none.pal'");
    // 68 bytes short of the 768 a palette needs; a partial palette must end the program too.
    write_file("extras35/short.pal", std::vector<std::uint8_t>(700, 1));
    EXPECT_EXIT(load_palette("short.pal"), ::testing::ExitedWithCode(8), "short.pal");
}

} // namespace
} // namespace vellamore
