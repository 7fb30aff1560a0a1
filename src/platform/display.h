// The emulated display adapter: 640 x 480 bytes of video memory and a palette of 256 colours
// of 6-bit red, green and blue components, shown by the current backend. The toolkit's video
// layer (generic/svgac.h) writes the memory and the palette; presenting hands both to the
// backend, which shows them (a window) or keeps them for screenshots (headless).
#pragma once

#include <cstddef>
#include <cstdint>

namespace vellamore::host {

constexpr int VIDEO_WIDTH = 640;
constexpr int VIDEO_HEIGHT = 480;
constexpr std::size_t VIDEO_BYTES = 307200;
constexpr std::size_t PALETTE_BYTES = 768;
// The adapter's memory: five 64 KB banks, of which the first VIDEO_BYTES are shown.
constexpr std::size_t VIDEO_MEMORY_BYTES = 5 * 65536;
constexpr int RETRACES_PER_SECOND = 60;

// The adapter's memory (VIDEO_MEMORY_BYTES); the picture is its first VIDEO_BYTES bytes,
// 640-byte rows without gaps. Zero at start.
std::uint8_t* video_memory();
// The adapter's palette registers, PALETTE_BYTES bytes of 0..63.
const std::uint8_t* video_palette();
// Sets count entries from first on; components are cut to their low 6 bits, as the adapter's
// registers keep them. Entries past 255 are ignored.
void set_video_palette(int first, int count, const std::uint8_t* rgb);

// Called with the whole palette (PALETTE_BYTES) each time set_video_palette changes it; for
// tests and diagnostics. Null: nobody is told.
using PaletteObserver = void (*)(const std::uint8_t* palette);
void set_palette_observer(PaletteObserver observer);

// Puts the adapter into its 640 x 480 x 256 mode: the backend opens its display.
void open_display();
// Leaves the graphics mode (the fatal-error path): the backend may close its window.
void set_text_mode();
// Hands the video memory and the palette to the backend to be shown.
void present();
// Waits for the start of the next vertical retrace: the next 1/60 s tick of the clock.
void wait_retrace();

} // namespace vellamore::host
