// The kit's music tracks and movies: deterministic bytes, and movies that the player decodes
// back to the frames, palettes and changed rectangles they were made from.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "generic/music.h"
#include "generic/video.h"
#include "kitmedia.h"
#include "platform/backend.h"
#include "platform/movie.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Writes the kit's music and movies into a temporary directory and checks them by comparing the
// bytes of two runs, by sample statistics, and by playing movies through the host's movie
// functions. Each test has a directory of its own, and SetUp selects the headless backend before a
// movie is opened. Playing a movie means setting a destination buffer once and then, for each
// frame, reading the palette, decoding, reading the changed rectangle and advancing.
std::vector<std::uint8_t> read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class MediaKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        host::select_backend(host::BackendKind::headless);
        std::string pattern = (fs::temp_directory_path() / "vellamore-media-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and pattern then holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        fs::remove_all(root_, ignored);
    }
    fs::path root_;
};

TEST_F(MediaKitTest, SameSeedWritesSameBytes) {
    for (const char* tree : {"a", "b"}) {
        ASSERT_TRUE(write_music_tracks((root_ / tree).string(), 35));
        ASSERT_TRUE(write_movies((root_ / tree).string(), 35));
    }
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root_ / "a")) {
        if (!entry.is_regular_file()) continue;
        // A twin that does not exist reads as no bytes at all, so a file missing from b fails the
        // comparison too.
        fs::path twin = root_ / "b" / fs::relative(entry.path(), root_ / "a");
        EXPECT_EQ(read_bytes(entry.path()), read_bytes(twin)) << entry.path();
        ++files;
    }
    // The count keeps the loop from passing on an empty tree.
    EXPECT_EQ(files, MUSIC_TRACKS + 2 + static_cast<int>(kit_tip_clips().size()));
    // A neighbouring seed must change the movie; otherwise a generator that ignored its seed would
    // pass the comparison above.
    EXPECT_NE(encode_kit_movie(kit_intro_frames(35), 640, 480, 10),
              encode_kit_movie(kit_intro_frames(36), 640, 480, 10));
}

TEST_F(MediaKitTest, MusicTracksAreSecondsOfUnsigned8BitSound) {
    ASSERT_TRUE(write_music_tracks(root_.string(), 35));
    for (const char* name : MUSIC_TRACK_NAMES) {
        std::vector<std::uint8_t> samples = read_bytes(root_ / "music35" / name);
        // One byte per sample at 22050 samples a second: 2 seconds are 44100 bytes and 10 seconds
        // 220500.
        EXPECT_GE(samples.size(), 2u * 22050) << name;
        EXPECT_LE(samples.size(), 10u * 22050) << name;
        // Centred on 128 at the start (no click), and really sounding.
        ASSERT_FALSE(samples.empty());
        EXPECT_NEAR(samples.front(), 128, 2);
        auto [low, high] = std::minmax_element(samples.begin(), samples.end());
        // Silence would sit near 128 throughout, so the samples must span more than 100 of the 255
        // steps.
        EXPECT_GT(*high - *low, 100) << name;
    }
}

TEST_F(MediaKitTest, IntroDecodesToItsFramesPalettesAndChanges) {
    const std::vector<KitMovieFrame> source = kit_intro_frames(35);
    ASSERT_TRUE(write_kit_movie(root_.string(), "intro1.smk", source, 640, 480, 10));
    host::MovieHandle movie = host::open_movie_file((root_ / "intro1.smk").string(), false);
    ASSERT_NE(movie, nullptr);
    ASSERT_EQ(host::movie_frame_count(*movie), 3);
    EXPECT_EQ(host::movie_width(*movie), 640);
    EXPECT_EQ(host::movie_height(*movie), 480);
    // One byte per pixel, kept between frames, so after each decode it must equal the full source
    // picture even where only a small rectangle changed.
    std::vector<std::uint8_t> screen(640 * 480, 0);
    host::set_movie_destination(*movie, screen.data(), 0, 0, 640, 480);
    // The second frame keeps the palette of the first.
    const bool palette_changes[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        // The palette of a frame is known before the frame is drawn.
        EXPECT_EQ(host::movie_palette_changed(*movie), palette_changes[i]) << i;
        EXPECT_EQ(host::movie_palette(*movie), source[i].palette) << i;
        ASSERT_TRUE(host::decode_movie_frame(*movie)) << i;
        EXPECT_EQ(screen, source[i].pixels) << "frame " << i << " (rows upside down?)";
        host::MovieRect rect = host::movie_changed_rect(*movie);
        if (i == 0) {
            EXPECT_EQ(rect.width, 640);
            EXPECT_EQ(rect.height, 480);
        } else {
            // The block moved: the rectangle spans its old and new places, no more.
            EXPECT_GT(rect.width, 0);
            EXPECT_LT(rect.width, 640);
            EXPECT_LT(rect.height, 480);
        }
        host::advance_movie(*movie);
    }
    // The third advance has moved past the last frame, so there is nothing left to decode and no
    // palette change to report.
    EXPECT_FALSE(host::decode_movie_frame(*movie));
    EXPECT_FALSE(host::movie_palette_changed(*movie));
}

TEST_F(MediaKitTest, MoviesCoverTheirUses) {
    ASSERT_TRUE(write_movies(root_.string(), 35));
    for (int clip : kit_tip_clips()) {
        host::MovieHandle movie =
            host::open_movie_file((root_ / "video35" / tip_movie_name(clip)).string(), false);
        ASSERT_NE(movie, nullptr) << clip;
        EXPECT_LE(host::movie_width(*movie), 435);
        EXPECT_LE(host::movie_height(*movie), 297);
        EXPECT_GT(host::movie_frame_count(*movie), 1);
    }
    host::MovieHandle trophy = host::open_movie_file((root_ / "video35/trophy.smk").string(), false);
    ASSERT_NE(trophy, nullptr);
    // The picture must reach at least to the far edges of the background area, which starts at an
    // offset.
    EXPECT_GE(host::movie_width(*trophy), BACKGROUND_MOVIE_X + BACKGROUND_MOVIE_WIDTH);
    EXPECT_GE(host::movie_height(*trophy), BACKGROUND_MOVIE_Y + BACKGROUND_MOVIE_HEIGHT);
    EXPECT_TRUE(fs::exists(root_ / "video35" / "vx07mix.smk"));
    EXPECT_TRUE(fs::exists(root_ / "video35" / "vx34mix.smk"));
    EXPECT_FALSE(fs::exists(root_ / "video35" / "vx05mix.smk"));
}

} // namespace
} // namespace vellamore
