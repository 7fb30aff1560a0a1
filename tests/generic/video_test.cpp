// Video playback: tip clips and their keys, the introduction with its palettes, background
// movies composed into the work screen, and a missing movie.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "generic/sctrans.h"
#include "generic/sound.h"
#include "model/stload.h"
#include "platform/audio.h"
#include "generic/svgac.h"
#include "generic/video.h"
#include "kitmedia.h"
#include "platform/display.h"
#include "platform/headless/png_shot.h"
#include "platform/input.h"
#include "screen_fixture.h"
#include "model/datapath.h"

namespace vellamore {
namespace {

// The playback tests write small movies into a scratch directory, play them and check pixels,
// palettes, cursor calls or captured sound. Most clips have one flat colour per frame, so a single
// pixel tells which frame is on show. The tip and introduction players return only when playback
// is over, so keys and screenshots are injected by a poll hook that watches movie_frame.
// push_at_frame and shot_at_frame arm that hook, and the fixture disarms both before each test.
constexpr int CLIP_WIDTH = 64;
constexpr int CLIP_HEIGHT = 48;

// A clip of `count` frames; frame i is filled with colour 10 + i, so each frame changes all.
std::vector<KitMovieFrame> numbered_frames(int width, int height, int count) {
    std::vector<KitMovieFrame> frames(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // One byte per pixel. The colour is cut to a byte, so frames stay distinct up to a count
        // of 246, where the last one gets 10 + 245 = 255.
        frames[i].pixels.assign(static_cast<std::size_t>(width) * height,
                                static_cast<std::uint8_t>(10 + i));
        // Each frame has the same ramp, with components from 0 to 63. Component 3 is 3, so a test
        // that still finds 0 there after playback knows the clip's palette was not loaded.
        for (std::size_t c = 0; c < 768; ++c) frames[i].palette[c] = static_cast<std::uint8_t>(c % 64);
    }
    return frames;
}

// Pushes a key once the movie has shown the given number of frames; optionally takes a shot.
int key_to_push = 0;
// -1 means nothing is armed; the same holds for shot_at_frame.
int push_at_frame = -1;
std::string shot_path;
int shot_at_frame = -1;
// Several polls can happen while one frame is up, so each trigger disarms itself after firing. A
// test that plays a clip again must set push_at_frame again.
void push_key_during_movie() {
    if (push_at_frame >= 0 && movie_frame == push_at_frame) {
        host::push_key(key_to_push);
        push_at_frame = -1;
    }
    if (shot_at_frame >= 0 && movie_frame == shot_at_frame) {
        host::write_screen_png(shot_path);
        shot_at_frame = -1;
    }
}

// The arguments in the order of the calls; one tip clip should leave {0, 1}.
std::vector<int> cursor_calls;
void record_cursor(int visible) { cursor_calls.push_back(visible); }

// The PLTE chunk of a PNG file (the chunks are not compressed).
std::vector<std::uint8_t> png_palette(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    // Skips the 8-byte PNG signature. A chunk is a 4-byte length, a 4-byte type, the data and a
    // 4-byte checksum, so at least 8 bytes must remain to read a chunk's head.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        // The length is stored high byte first and counts the data alone.
        std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                             (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        if (std::memcmp(bytes.data() + at + 4, "PLTE", 4) == 0 && at + 8 + length <= bytes.size()) {
            return {bytes.begin() + static_cast<std::ptrdiff_t>(at + 8),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + 8 + length)};
        }
        // 12 covers length, type and checksum: an IHDR chunk at 8 with 13 data bytes puts the next
        // chunk at 33.
        at += 12 + length;
    }
    // Without a complete PLTE chunk the result is empty, which matches no full palette.
    return {};
}

// Puts a movie palette in the form of a PLTE chunk's bytes, so the two compare as whole vectors of
// 768 components.
std::vector<std::uint8_t> widened(const std::array<std::uint8_t, 768>& palette) {
    std::vector<std::uint8_t> out;
    for (std::uint8_t c : palette) out.push_back(host::widen_component(c));
    return out;
}

// Movies are written below directory_ and looked up through the data path, so SetUp points one at
// the other. The poll hook and the cursor hook are global; TearDown removes them before the base
// fixture takes the screen down.
class MoviePlaybackTest : public testing::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        previous_data_ = data_path();
        set_data_path(directory_.string());
        host::add_poll_hook(push_key_during_movie);
        push_at_frame = shot_at_frame = -1;
        cursor_calls.clear();
        movie_cursor_hook = record_cursor;
    }
    void TearDown() override {
        host::remove_poll_hook(push_key_during_movie);
        movie_cursor_hook = nullptr;
        set_data_path(previous_data_);
        ScreenTest::TearDown();
    }
    std::string previous_data_;
};

TEST(TipMovieName, ClipNumbersHaveTwoDigits) {
    EXPECT_EQ(tip_movie_name(7), "vx07mix.smk");
    EXPECT_EQ(tip_movie_name(12), "vx12mix.smk");
    EXPECT_EQ(tip_movie_name(1), "vx01mix.smk");
}

TEST_F(MoviePlaybackTest, OnlyEscEndsATipClipAfterTheCurrentFrame) {
    struct Case {
        int key;
        int frames_shown;
    };
    // Pushed after the first frame, a key is read once the second frame is shown.
    const Case cases[] = {{27, 2}, {'a', 4}, {host::EXTENDED_KEY + host::SCAN_F1, 4}, {13, 4}};
    ASSERT_TRUE(write_kit_movie(directory_.string(), "video35\\vx12mix.smk",
                                numbered_frames(CLIP_WIDTH, CLIP_HEIGHT, 4), CLIP_WIDTH,
                                CLIP_HEIGHT, 10));
    for (const Case& c : cases) {
        key_to_push = c.key;
        push_at_frame = 1;
        cursor_calls.clear();
        play_tip_movie(12);
        EXPECT_EQ(movie_frame, c.frames_shown) << "key " << c.key;
        EXPECT_EQ(mouse_state.movie_playing, 0u);
        EXPECT_EQ(cursor_calls, (std::vector<int>{0, 1}));
        // The clip is drawn at (205, 183) and shown in video memory.
        const std::uint8_t* video = host::video_memory();
        // Frame n on show has colour 10 + n - 1: Esc stops at the second frame and leaves 11, a
        // full run of four leaves 13.
        EXPECT_EQ(video[183 * 640 + 205], 10 + c.frames_shown - 1);
        // The clip's last pixel is (268, 230); the next check looks at row 231, just below it.
        EXPECT_EQ(video[(183 + CLIP_HEIGHT - 1) * 640 + 205 + CLIP_WIDTH - 1],
                  10 + c.frames_shown - 1);
        EXPECT_EQ(video[(183 + CLIP_HEIGHT) * 640 + 205], 0) << "nothing below the clip";
        // Drops whatever is still queued, so one case's key cannot act on the next clip.
        host::clear_keys();
    }
    // The clip keeps the screen's palette.
    EXPECT_EQ(host::video_palette()[3], 0);
}

TEST_F(MoviePlaybackTest, IntroShowsBothPalettesAndAnyKeyEndsIt) {
    const std::vector<KitMovieFrame> frames = kit_intro_frames(35);
    ASSERT_TRUE(write_kit_movie(directory_.string(), "video35\\intro1.smk", frames, 640, 480, 10));
    shot_path = (directory_ / "first.png").string();
    // The first frame has to be caught by the hook, as play_intro_movie() returns with the last
    // frame on show.
    shot_at_frame = 1;
    play_intro_movie();
    EXPECT_EQ(movie_frame, 3);
    ASSERT_TRUE(host::write_screen_png((directory_ / "last.png").string()));
    std::vector<std::uint8_t> first = png_palette(directory_ / "first.png");
    std::vector<std::uint8_t> last = png_palette(directory_ / "last.png");
    EXPECT_EQ(first, widened(frames.front().palette));
    EXPECT_EQ(last, widened(frames.back().palette));
    // Guards the two checks above: with equal palettes in the kit they would pass even if the
    // palette never changed during playback.
    EXPECT_NE(first, last);
    EXPECT_EQ(live_palette, frames.back().palette);
    EXPECT_EQ(std::memcmp(host::video_memory(), frames.back().pixels.data(), SCREEN_BYTES), 0);

    // One plain and one extended key, as both must end the introduction, unlike a tip clip. The
    // screenshot trigger has already disarmed itself in the first run.
    for (int key : {int{' '}, host::EXTENDED_KEY + host::SCAN_F1}) {
        key_to_push = key;
        push_at_frame = 1;
        play_intro_movie();
        EXPECT_EQ(movie_frame, 2) << "key " << key << " (pushed after the first frame)";
        EXPECT_FALSE(host::key_waiting()) << "the keys are dropped";
    }
}

TEST_F(MoviePlaybackTest, BackgroundMovieComposesItsAreaAndPresentsEveryFrame) {
    std::vector<KitMovieFrame> frames = numbered_frames(460, 412, 3);
    frames[1] = frames[0]; // a frame without a change
    ASSERT_TRUE(write_kit_movie(directory_.string(), "video35\\trophy.smk", frames, 460, 412, 10));
    open_background_movie("trophy.smk");
    EXPECT_EQ(mouse_state.movie_playing, 1u);
    next_background_movie_frame();
    show_background_movie_frame();
    // The movie has 412 rows but its area only 340, starting at (180, 30). Row 369 is therefore
    // painted and row 370 must stay 0.
    EXPECT_EQ(work_screen[30 * 640 + 180], 10);
    EXPECT_EQ(work_screen[(30 + 339) * 640 + 180 + 277], 10);
    EXPECT_EQ(work_screen[(30 + 340) * 640 + 180], 0) << "only the movie's area";
    EXPECT_EQ(host::video_memory()[30 * 640 + 180], 10);

    work_screen[5 * 640 + 5] = 77; // drawn meanwhile: the unchanged frame still presents it
    EXPECT_EQ(smacker_wait(), 0) << "the virtual clock makes the frame due at once";
    next_background_movie_frame();
    show_background_movie_frame();
    // (5, 5) lies outside the movie's area, so finding 77 there shows that more than the movie's
    // rectangle was presented.
    EXPECT_EQ(host::video_memory()[5 * 640 + 5], 77);
    EXPECT_EQ(movie_finished(), 0);

    next_background_movie_frame();
    show_background_movie_frame();
    EXPECT_EQ(work_screen[30 * 640 + 180], 12);
    // The end is reported while the third and last frame is on show, without a further call to
    // fetch a frame.
    EXPECT_EQ(movie_finished(), 1);
    close_background_movie();
    EXPECT_EQ(mouse_state.movie_playing, 0u);
}

TEST_F(MoviePlaybackTest, SoundIsDecodedOnlyWhenAskedForAndADeviceExists) {
    struct Case {
        bool device;
        int with_sound;
        std::int32_t option;
        bool sounds;
    };
    // Sound is heard if either with_sound or the option is set; the last case sets both and stays
    // silent for want of a device.
    const Case cases[] = {
        {true, 1, 0, true}, {true, 0, 0, false}, {true, 0, 1, true}, {false, 1, 1, false}};
    std::vector<std::uint8_t> sound(3000);
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] = static_cast<std::uint8_t>(i % 200);
    ASSERT_TRUE(write_kit_movie(directory_.string(), "video35\\vx01mix.smk",
                                numbered_frames(CLIP_WIDTH, CLIP_HEIGHT, 3), CLIP_WIDTH,
                                CLIP_HEIGHT, 10, &sound));
    SystemRecord record{};
    // The option is read through this global. It points at a local, so it has to be cleared before
    // the test returns.
    system_record = &record;
    for (const Case& c : cases) {
        // The capture setting plays the part of the device, so it is set before sound_startup().
        // Emptying the buffer before the clip opens keeps the captured bytes to this case alone.
        host::set_audio_capture(c.device);
        sound_startup("", "");
        host::clear_captured_audio();
        record.video_option = c.option;
        open_movie("vx01mix.smk", 0, 0, 0, c.with_sound);
        while (movie_finished() == 0) next_movie_frame();
        close_movie();
        EXPECT_EQ(host::captured_audio(), c.sounds ? sound : std::vector<std::uint8_t>{})
            << "device " << c.device << " with sound " << c.with_sound << " option " << c.option;
        sound_shutdown();
    }
    system_record = nullptr;
    host::set_audio_capture(true);
    host::clear_captured_audio();
}

// EXPECT_EXIT runs the call in a child process, so the exit with code 8 does not end the suite.
// The dot between video35 and trophy matches either path separator.
TEST_F(MoviePlaybackTest, MissingMovieNamesTheFile) {
    EXPECT_EXIT(open_background_movie("trophy.smk"), ::testing::ExitedWithCode(8),
                "Unable to access file '.*video35.trophy\\.smk'");
    EXPECT_EXIT(open_movie("vx07mix.smk", 205, 183, 0, 1), ::testing::ExitedWithCode(8),
                "Unable to access file '.*vx07mix\\.smk'");
}

} // namespace
} // namespace vellamore
