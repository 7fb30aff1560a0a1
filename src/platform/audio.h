// The host audio stream: unsigned 8-bit mono samples at 22,050 Hz fed to the backend's audio
// queue from two alternating stream buffers, as the sound library refilled the hardware from
// two locked buffers. A buffer counts as free while at most one buffer's worth is queued, so
// one buffer is always waiting behind the one playing.
//
// Without a device (the SDL backend found none, or the headless backend's capture is off)
// every call succeeds and nothing sounds. The headless backend plays the queue out on its
// virtual clock and records every byte queued while capture is on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vellamore::host {

constexpr int AUDIO_SAMPLE_RATE = 22050;
constexpr std::size_t STREAM_BUFFER_BYTES = 131072;

// Opens the backend's audio device; false when there is none.
bool open_audio_stream();
void close_audio_stream();
bool audio_stream_open();

// The index (0 or 1) of the stream buffer to fill next, or -1 while both are queued.
int stream_buffer_ready();
// Queues size bytes as the given buffer (at most STREAM_BUFFER_BYTES are taken); the next
// buffer to fill is the other one.
void load_stream_buffer(int index, const std::uint8_t* samples, std::size_t size);
// The bytes queued and not yet played.
std::size_t queued_audio_bytes();
// Drops what is queued; the next buffer to fill is buffer 0.
void stop_audio_stream();

// Headless capture: on by default. Turned off, the headless backend has no audio device.
void set_audio_capture(bool on);
bool audio_capture_enabled();
// Every byte queued while capture was on, in order.
const std::vector<std::uint8_t>& captured_audio();
void clear_captured_audio();
// Called by the headless backend for what it queues.
void record_captured_audio(const std::uint8_t* samples, std::size_t count);

} // namespace vellamore::host
