// The sound slots and the stream fed through two alternating buffers.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "generic/sound.h"
#include "platform/audio.h"
#include "sound_fixture.h"

namespace vellamore {
namespace {

using testing::SoundTest;

// Checks how the sound slots are shared between samples and one stream, and how a stream is fed
// piece by piece. Samples take the lowest free slot and a stream the highest. refill_stream is
// called repeatedly, with the clock moved on in between, and the captured audio is compared with
// the file.
std::string track_path(int track) {
    return data_path() + "music35\\" + MUSIC_TRACK_NAMES[static_cast<std::size_t>(track)];
}

TEST_F(SoundTest, StreamTakesTheHighestFreeSlotAndRefusesWhenNoneIsLeft) {
    std::array<std::uint8_t, 4> sample{};
    EXPECT_EQ(start_stream(track_path(0).c_str()), 2);
    EXPECT_EQ(start_stream(track_path(1).c_str()), NO_SLOT) << "a stream already plays";
    stop_stream(2);
    // A failed open must not keep a slot: the samples below still get 0, 1 and 2.
    EXPECT_EQ(start_stream((data_path() + "music35\\missing.raw").c_str()), NO_SLOT);
    EXPECT_EQ(play_file_sample(sample.data()), 0);
    EXPECT_EQ(play_file_sample(sample.data()), 1);
    EXPECT_EQ(play_file_sample(sample.data()), 2);
    EXPECT_EQ(play_file_sample(sample.data()), SOUND_SLOTS);
    EXPECT_EQ(start_stream(track_path(0).c_str()), NO_SLOT) << "all slots taken";
    free_slot(1);
    EXPECT_EQ(start_stream(track_path(0).c_str()), 1);
}

TEST_F(SoundTest, RefillFillsBothBuffersThenWaitsForOneToPlay) {
    // Two full buffers and 5000 bytes, so the third refill is short and the fourth finds the end.
    std::vector<std::uint8_t> track(2 * STREAM_BUFFER_SIZE + 5000);
    for (std::size_t i = 0; i < track.size(); ++i) {
        track[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    }
    {
        // The enclosing block closes the file, which writes out its last bytes before the stream
        // opens it.
        std::ofstream out(root_ / "music35" / "long.raw", std::ios::binary);
        out.write(reinterpret_cast<const char*>(track.data()),
                  static_cast<std::streamsize>(track.size()));
    }
    std::uint8_t slot = start_stream((data_path() + "music35\\long.raw").c_str());
    ASSERT_NE(slot, NO_SLOT);
    EXPECT_EQ(refill_stream(), static_cast<std::int32_t>(STREAM_BUFFER_SIZE));
    EXPECT_EQ(refill_stream(), static_cast<std::int32_t>(STREAM_BUFFER_SIZE));
    EXPECT_EQ(refill_stream(), 1) << "both buffers are queued";
    // Once a buffer's worth has played, the other buffer is free again.
    advance_clock(STREAM_BUFFER_SIZE * 1000 / host::AUDIO_SAMPLE_RATE + 1);
    EXPECT_EQ(refill_stream(), static_cast<std::int32_t>(track.size() - 2 * STREAM_BUFFER_SIZE));
    advance_clock(STREAM_BUFFER_SIZE * 1000 / host::AUDIO_SAMPLE_RATE + 1);
    EXPECT_EQ(refill_stream(), 0) << "the end of the file";
    EXPECT_TRUE(stream_sounding());
    // Equality shows that no buffer was skipped, repeated or padded, the short last one included.
    EXPECT_EQ(host::captured_audio(), track);
    stop_stream(slot);
    EXPECT_FALSE(stream_sounding());
    EXPECT_EQ(host::queued_audio_bytes(), 0u);
}

TEST_F(SoundTest, WithoutADeviceEveryCallSucceedsSilently) {
    // The fixture has already started the sound with capture on, so it is shut down before
    // starting without.
    sound_shutdown();
    host::set_audio_capture(false);
    sound_startup("", "");
    EXPECT_TRUE(sound_is_started());
    EXPECT_FALSE(digital_sound_installed());
    EXPECT_EQ(start_stream(track_path(0).c_str()), NO_SLOT);
    // The same answer as for two queued buffers: nothing to do now.
    EXPECT_EQ(refill_stream(), 1);
    stop_stream(2);
    set_sample_volume(2, 127);
    EXPECT_TRUE(host::captured_audio().empty());
}

} // namespace
} // namespace vellamore
