// The host audio stream over the backend's audio queue.
#include "platform/audio.h"

#include <algorithm>

#include "platform/backend.h"

namespace vellamore::host {

namespace {

bool stream_open = false;
int next_buffer = 0;
bool capture_on = true;
std::vector<std::uint8_t> captured;

} // namespace

bool open_audio_stream() {
    if (!stream_open) {
        stream_open = backend().open_audio();
    }
    // Reset even if the stream was already open, so that filling starts again with buffer 0.
    next_buffer = 0;
    return stream_open;
}

void close_audio_stream() {
    if (stream_open) {
        backend().close_audio();
        stream_open = false;
    }
}

bool audio_stream_open() { return stream_open; }

int stream_buffer_ready() {
    if (!stream_open) {
        // A closed stream reports its next buffer as free, so a caller's filling loop goes on
        // without a device.
        return next_buffer;
    }
    return backend().queued_audio() <= STREAM_BUFFER_BYTES ? next_buffer : -1;
}

void load_stream_buffer(int index, const std::uint8_t* samples, std::size_t size) {
    if (stream_open && samples != nullptr && size > 0) {
        // Bytes beyond one buffer are dropped, not kept for the next call.
        backend().queue_audio(samples, std::min(size, STREAM_BUFFER_BYTES));
    }
    // The turn passes even when nothing was queued, which keeps the buffers alternating on a
    // closed stream.
    next_buffer = index == 0 ? 1 : 0;
}

std::size_t queued_audio_bytes() { return stream_open ? backend().queued_audio() : 0; }

void stop_audio_stream() {
    if (stream_open) {
        backend().clear_audio();
    }
    next_buffer = 0;
}

void set_audio_capture(bool on) { capture_on = on; }
bool audio_capture_enabled() { return capture_on; }
const std::vector<std::uint8_t>& captured_audio() { return captured; }
void clear_captured_audio() { captured.clear(); }

void record_captured_audio(const std::uint8_t* samples, std::size_t count) {
    // Samples arriving while capture is off are lost to the recording; earlier ones stay until
    // clear_captured_audio.
    if (capture_on) {
        captured.insert(captured.end(), samples, samples + count);
    }
}

} // namespace vellamore::host
