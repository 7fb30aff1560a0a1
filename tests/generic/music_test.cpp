// The ballpark music: the order of the tracks, the end of a track and the pause before it
// repeats, and the switches that keep it off.
#include <gtest/gtest.h>

#include "generic/music.h"
#include "generic/sound.h"
#include "platform/audio.h"
#include "sound_fixture.h"

namespace vellamore {
namespace {

using testing::SoundTest;

// What has been streamed so far is the start of the track.
bool streamed_start_of(const std::vector<std::uint8_t>& captured,
                       const std::vector<std::uint8_t>& track) {
    return !captured.empty() && captured.size() <= track.size() &&
           std::equal(captured.begin(), captured.end(), track.begin());
}

TEST_F(SoundTest, NextTrackFollowsTheOrderAndWrapsAfterTheLast) {
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 0, 1};
    for (int track : expected) {
        host::clear_captured_audio();
        start_next_music_track();
        EXPECT_EQ(music_track, track);
        EXPECT_EQ(music_playing, 1);
        EXPECT_TRUE(streamed_start_of(host::captured_audio(), track_bytes(track)))
            << MUSIC_TRACK_NAMES[static_cast<std::size_t>(track)];
        stop_music();
        EXPECT_EQ(music_playing, 0);
    }
    // While music plays the index moves on but the playing track is kept.
    start_next_music_track();
    host::clear_captured_audio();
    start_next_music_track();
    EXPECT_EQ(music_track, 3);
    EXPECT_TRUE(host::captured_audio().empty());
}

TEST_F(SoundTest, EndedTrackPlaysOutThenRepeatsAfterThePause) {
    start_next_music_track();
    const std::vector<std::uint8_t> track = track_bytes(1);
    // The whole track fits one buffer: the file is at its end at once, but the music goes on
    // until the queued sound has been played.
    poll_music();
    EXPECT_EQ(music_playing, 1) << "the last buffer must not be cut";
    EXPECT_EQ(host::captured_audio(), track);
    std::uint32_t started = host::backend().now_ms();
    while (music_playing != 0 && host::backend().now_ms() - started < 60000) {
        advance_clock(100);
        poll_music();
    }
    EXPECT_EQ(music_playing, 0);
    EXPECT_GE(host::backend().now_ms() - started, track.size() * 1000 / host::AUDIO_SAMPLE_RATE);
    EXPECT_EQ(music_wait, MUSIC_PAUSE_POLLS);

    host::clear_captured_audio();
    for (int i = 0; i < MUSIC_PAUSE_POLLS; ++i) {
        host::pump_events(); // not connected: the pump alone plays nothing
        poll_music();
    }
    EXPECT_EQ(music_playing, 0);
    EXPECT_EQ(music_wait, 0);
    connect_music_poll();
    host::pump_events();
    host::remove_poll_hook(poll_music);
    EXPECT_EQ(music_playing, 1);
    EXPECT_EQ(music_track, 1) << "the same track repeats";
    EXPECT_TRUE(streamed_start_of(host::captured_audio(), track));
}

TEST_F(SoundTest, SwitchOffStartsNoStreamAndKeepsTheWait) {
    record_.music_on = 0;
    start_next_music_track();
    for (int i = 0; i < 150; ++i) poll_music();
    EXPECT_EQ(music_playing, 0);
    EXPECT_EQ(music_track, 0);
    EXPECT_EQ(music_wait, 100);
    EXPECT_TRUE(host::captured_audio().empty());
}

TEST_F(SoundTest, DisallowedMusicDoesNotRestart) {
    music_wait = 0;
    allow_music(0);
    poll_music();
    EXPECT_EQ(music_playing, 0);
    allow_music(1);
    poll_music();
    EXPECT_EQ(music_playing, 1);
    EXPECT_EQ(music_track, 0);
}

TEST_F(SoundTest, MissingTrackOrNoDeviceLeavesTheMusicOff) {
    std::filesystem::remove(root_ / "music35" / MUSIC_TRACK_NAMES[1]);
    start_next_music_track();
    EXPECT_EQ(music_playing, 0);

    sound_shutdown();
    host::set_audio_capture(false);
    sound_startup("", "");
    music_wait = 0;
    start_next_music_track();
    poll_music();
    EXPECT_EQ(music_playing, 0);
    EXPECT_EQ(music_track, 1) << "no device: the index stays";
    EXPECT_EQ(music_wait, 0);
}

} // namespace
} // namespace vellamore
