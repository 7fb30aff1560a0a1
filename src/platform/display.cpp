// The emulated display adapter: its memory and palette registers, shown through the backend.
#include "platform/display.h"

#include <array>

#include "platform/backend.h"
#include "platform/clock.h"

namespace vellamore::host {

namespace {

// Five whole 64 KB banks, so that every address of the window of the last bank is memory.
std::array<std::uint8_t, VIDEO_MEMORY_BYTES> memory{};
std::array<std::uint8_t, PALETTE_BYTES> palette{};
PaletteObserver palette_observer = nullptr;

} // namespace

std::uint8_t* video_memory() { return memory.data(); }

const std::uint8_t* video_palette() { return palette.data(); }

void set_video_palette(int first, int count, const std::uint8_t* rgb) {
    if (rgb == nullptr || first < 0) {
        return;
    }
    for (int i = 0; i < count && first + i < 256; ++i) {
        for (int c = 0; c < 3; ++c) {
            palette[static_cast<std::size_t>(first + i) * 3 + c] = rgb[i * 3 + c] & 0x3F;
        }
    }
    if (palette_observer != nullptr) {
        palette_observer(palette.data());
    }
}

void set_palette_observer(PaletteObserver observer) { palette_observer = observer; }

void open_display() { backend().open_display(); }

void set_text_mode() { backend().close_display(); }

void present() { backend().present(memory.data(), palette.data()); }

void wait_retrace() {
    // Retrace k starts at k x 1000 / 60 ms (rounded up to whole milliseconds); wait for the
    // first one after now, so the caller always starts at the beginning of a retrace.
    std::uint64_t now = now_ms();
    std::uint64_t next_tick = now * RETRACES_PER_SECOND / 1000 + 1;
    std::uint64_t target = (next_tick * 1000 + RETRACES_PER_SECOND - 1) / RETRACES_PER_SECOND;
    sleep_until_ms(static_cast<std::uint32_t>(target));
}

} // namespace vellamore::host
