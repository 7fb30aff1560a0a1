// Digital sound over the host audio stream.
#include "generic/sound.h"

#include <array>
#include <cstdio>
#include <vector>

#include "generic/system.h"
#include "platform/audio.h"
#include "platform/files.h"

namespace vellamore {

namespace {

// A slot holds the stream (the only sample kind in use) or nothing.
struct SampleSlot {
    // The mark by which start_stream and play_file_sample find a free slot.
    bool used = false;
    std::int32_t rate = host::AUDIO_SAMPLE_RATE;
    std::int32_t volume = 127;
    std::int32_t loops = 1;
};

bool started = false;
bool driver_installed = false;
bool stream_handle = false; // the stream's sample is allocated (there is a device)
int stream_slot = -1;       // the slot of the stream in progress, -1 none
std::array<SampleSlot, SOUND_SLOTS> slots{};
host::File stream_file;
std::vector<std::uint8_t> stream_buffers[2];

// Also turns away NO_SLOT (255) and SOUND_SLOTS (3), so the result of a failed start can be passed
// on to the slot functions without effect.
bool valid_slot(int slot) { return slot >= 0 && slot < SOUND_SLOTS; }

} // namespace

// Counts as started even without a device; stream_handle then stays false and start_stream
// refuses. Slots taken earlier are all emptied.
void sound_startup(const char*, const char*) {
    started = true;
    driver_installed = host::open_audio_stream();
    slots = {};
    stream_handle = driver_installed;
    stream_slot = -1;
    for (auto& buffer : stream_buffers) {
        buffer.assign(STREAM_BUFFER_SIZE, 0);
    }
}

void sound_shutdown() {
    if (stream_slot >= 0) {
        // Done while the device is still open, because it stops the host stream and closes the
        // file.
        stop_stream(stream_slot);
    }
    for (auto& buffer : stream_buffers) {
        buffer = {};
    }
    host::close_audio_stream();
    started = false;
    driver_installed = false;
    stream_handle = false;
}

bool sound_is_started() { return started; }
bool digital_sound_installed() { return driver_installed; }

// Searches from slot 2 down while play_file_sample searches from 0 up, so the two compete only for
// the last free slot. No sound data is read here: refill_stream must be called to feed the stream.
std::uint8_t start_stream(const char* path) {
    int slot = SOUND_SLOTS - 1;
    while (slot >= 0 && slots[slot].used) {
        --slot;
    }
    if (slot < 0 || !stream_handle || stream_slot >= 0 || path == nullptr) {
        return NO_SLOT;
    }
    // Opened in a local first, so a failure leaves the slots and stream state untouched.
    host::File file(path, "rb");
    if (!file.is_open()) {
        return NO_SLOT;
    }
    stream_file = std::move(file);
    slots[slot] = SampleSlot{};
    slots[slot].used = true;
    stream_slot = slot;
    host::stop_audio_stream();
    return static_cast<std::uint8_t>(slot);
}

void stop_stream(int slot) {
    if (!valid_slot(slot)) {
        return;
    }
    if (slot == stream_slot) {
        host::stop_audio_stream();
        // Reaching the end of the file does not clear this; until the slot is stopped or freed,
        // start_stream refuses another stream.
        stream_slot = -1;
        stream_file.close();
    }
    slots[slot] = SampleSlot{};
}

std::int32_t refill_stream() {
    if (stream_slot < 0 || !stream_file.is_open()) {
        return 1;
    }
    int index = host::stream_buffer_ready();
    if (index < 0) {
        return 1;
    }
    std::vector<std::uint8_t>& buffer = stream_buffers[index];
    if (buffer.size() != STREAM_BUFFER_SIZE) {
        buffer.assign(STREAM_BUFFER_SIZE, 0);
    }
    // A 300000-byte file gives 131072, 131072, 37856 and then 0.
    std::size_t read = std::fread(buffer.data(), 1, buffer.size(), stream_file.get());
    // Passes the count read, so old bytes behind a short read are not queued.
    host::load_stream_buffer(index, buffer.data(), read);
    return static_cast<std::int32_t>(read);
}

// Turns false once the queue runs dry, even though the stream still holds its slot.
bool stream_sounding() { return stream_slot >= 0 && host::queued_audio_bytes() > 0; }

void set_sample_rate(int slot, std::int32_t rate) {
    if (valid_slot(slot)) slots[slot].rate = rate;
}
void set_sample_volume(int slot, std::int32_t volume) {
    if (valid_slot(slot)) slots[slot].volume = volume;
}
void set_sample_loops(int slot, std::int32_t count) {
    if (valid_slot(slot)) slots[slot].loops = count;
}

// The data is only tested for null; a null pointer gives the same result as no free slot.
int play_file_sample(const std::uint8_t* data) {
    if (data == nullptr) {
        return SOUND_SLOTS;
    }
    for (int slot = 0; slot < SOUND_SLOTS; ++slot) {
        if (!slots[slot].used) {
            slots[slot] = SampleSlot{};
            slots[slot].used = true;
            return slot;
        }
    }
    return SOUND_SLOTS;
}

void free_slot(int slot) {
    if (!valid_slot(slot)) {
        return;
    }
    // Resetting the slot alone would leave stream_slot set and the file open.
    if (slot == stream_slot) {
        stop_stream(slot);
    }
    slots[slot] = SampleSlot{};
}

void connect_sound_hooks() {
    platform_hooks.sound_startup = sound_startup;
    platform_hooks.sound_shutdown = sound_shutdown;
}

} // namespace vellamore
