// Digital sound: three sample slots and one streamed sample fed from a file through two
// alternating buffers (platform/audio.h). Only the stream is used, by the ballpark music.
//
// Without an audio device every call does nothing and reports nothing playing: the program
// runs silently, as it did without a digital driver.
#pragma once

#include <cstdint>

namespace vellamore {

constexpr int SOUND_SLOTS = 3;
constexpr std::uint8_t NO_SLOT = 255;
constexpr std::uint32_t STREAM_BUFFER_SIZE = 0x20000;

// Starts the audio device and the stream machinery. The two paths (from the configuration
// file) are not used.
void sound_startup(const char* first_path, const char* second_path);
// Stops the stream and releases the audio device.
void sound_shutdown();
// Whether sound_startup ran, and whether it found an audio device.
bool sound_is_started();
bool digital_sound_installed();

// Opens the file (a DOS path) as the stream in the highest free slot and returns the slot;
// NO_SLOT when no slot is free, there is no device, a stream already plays, or the file
// cannot be opened.
std::uint8_t start_stream(const char* path);
// Ends the stream in the slot (0-2): the queued sound is dropped and the file closed.
void stop_stream(int slot);
// Feeds the stream: 1 when no buffer is free (or no stream plays), else the bytes read into
// the free buffer and queued (0 at the end of the file).
std::int32_t refill_stream();
// The sound of the stream not yet played.
bool stream_sounding();

void set_sample_rate(int slot, std::int32_t rate);
void set_sample_volume(int slot, std::int32_t volume);
void set_sample_loops(int slot, std::int32_t count);

// Takes the lowest free slot for a sample held in memory and returns it; SOUND_SLOTS when
// none is free. Such samples are not sounded (the program plays only the stream).
int play_file_sample(const std::uint8_t* data);
// Empties the slot (0-2); the stream's slot is stopped first.
void free_slot(int slot);

// Sets platform_hooks.sound_startup and sound_shutdown to the functions above, so that the
// configuration start-up and the shut-down paths start and stop the sound.
void connect_sound_hooks();

} // namespace vellamore
