// The video layer: the adapter's video memory reached through a 64 KB window one bank at a
// time, the video driver file that selects banks, the palette upload, the vertical retrace,
// and the state shared with the mouse handler (which draws the cursor straight into video
// memory through the same bank logic).
//
// On this machine the adapter is the host display (platform/display.h): 640 x 480 bytes of
// video memory seen as 640-byte rows without gaps, and a 256-entry palette of 6-bit colours.
// The window at bank b shows bytes b x 65,536 .. b x 65,536 + 65,535 of that memory.
//
// The screen buffers and the blit primitives are in generic/vga.h (included here).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "generic/vga.h"

namespace vellamore {

constexpr std::size_t VIDEO_WINDOW_BYTES = 65536;
constexpr std::uint16_t NO_BANK = 0xFF; // the current bank before the next address selects one

// Results of load_video_driver.
constexpr int VIDEO_DRIVER_OK = 1;
constexpr int VIDEO_DRIVER_CANNOT_OPEN = 8001;
constexpr int VIDEO_DRIVER_UNREADABLE = 8002; // empty or not readable whole
constexpr int VIDEO_DRIVER_NO_MEMORY = 8003;
constexpr int VIDEO_DRIVER_BAD_SIGNATURE = 8004;
constexpr int VIDEO_DRIVER_OLD_VERSION = 8005;
constexpr std::uint16_t VIDEO_DRIVER_MIN_VERSION = 0x0100;
// A driver is a few kilobytes; a larger "driver" is not one and is not read into memory.
constexpr std::uint64_t VIDEO_DRIVER_MAX_BYTES = 1024 * 1024;

// The state shared by the mouse handler, the cursor routines and the video primitives.
struct MouseState {
    std::uint16_t spare_0 = 0;
    std::int16_t mouse_x = 0; // the cursor's top-left pixel
    std::int16_t mouse_y = 0;
    std::int16_t upper_x_limit = 639;
    std::int16_t upper_y_limit = 479;
    std::int16_t lower_x_limit = 0;
    std::int16_t lower_y_limit = 0;
    std::uint16_t event_count = 0;
    std::int16_t drawn_x = 0; // where the cursor was last drawn in video memory
    std::int16_t drawn_y = 0;
    std::uint16_t buttons = 0;    // of the last event: bit 0 left, bit 1 right
    std::uint16_t event_mask = 0; // of the last event
    std::uint16_t cursor_visible = 0; // 0: the handler neither moves nor draws the cursor
    std::uint16_t cursor_height = 0;
    std::uint16_t cursor_width = 0;
    std::uint8_t cursor_transparent = 0;
    const std::uint8_t* cursor_image = nullptr; // height x width bytes; null until set up
    std::uint8_t* save_under = nullptr;         // the screen pixels under the cursor
    std::uint16_t freeze_x = 0; // while set, the handler does not change that coordinate
    std::uint16_t freeze_y = 0;
    std::uint16_t row_counter = 0;
    std::uint16_t busy = 0; // the handler is running
    std::uint16_t current_bank = NO_BANK;
    std::uint16_t vesa_memory_product = 0; // computed, never used
    std::uint16_t granularity_kb = 64;
    std::uint32_t movie_playing = 0; // set while a video is open
};
extern MouseState mouse_state;

// ---- Driver and VESA ----

// Reads the whole driver file: four 32-bit offsets (initialise, select bank, information
// block, a fourth), the information block starting "MTM", a version of at least 0x0100 and the
// window granularity in KB (low byte 0xFF: ask the VESA mode information of mode 0x101). The
// driver's entries are not run on this machine: the host adapter maps the window itself, and
// the driver only supplies its granularity. Returns VIDEO_DRIVER_OK or one of the codes above.
// Only a regular file of 1 to VIDEO_DRIVER_MAX_BYTES bytes is read: a directory, a device or
// a larger file is VIDEO_DRIVER_UNREADABLE; nothing at the path is VIDEO_DRIVER_CANNOT_OPEN.
int load_video_driver(const char* path);
void unload_video_driver();
bool video_driver_loaded();
// Puts the adapter into its 640 x 480 x 256 mode (the host display is opened).
void init_video_driver();

// The VESA controller information (begins "VESA"; 16-bit total memory in 64 KB units at byte
// 18) and the mode information (16-bit window granularity in KB at byte 4), as the emulated
// adapter reports them.
const std::array<std::uint8_t, 256>& vesa_controller_info();
const std::array<std::uint8_t, 256>& vesa_mode_info(int mode);
int vesa_present();

// Called with the value handed to the driver's bank-select entry (the bank x 64 / granularity)
// and the 64 KB bank number, whenever a bank is actually selected. For tests and diagnostics.
extern std::function<void(int driver_value, int bank)> video_bank_observer;

// ---- Raw video primitives (none records a dirty rectangle) ----

// Selects the 64 KB bank; nothing happens when it is already the current bank.
void select_video_bank(int bank);
// The window address of pixel (column, row), selecting its bank first. Only the bytes up to
// the end of the window (offset 65,535 of the bank) may be reached through it.
std::uint8_t* video_address(int row, int column);
// Copies a rectangle of a 640 x 480 source buffer to the same-sized video memory at
// (destination_x, destination_row), clipped to both; rows that cross a window boundary are
// split there. The keyed form skips the transparent colour.
void copy_rect_to_video(int source_x, int source_row, int source_pitch, const std::uint8_t* source,
                        int destination_x, int destination_row, int width, int height);
void copy_rect_to_video_keyed(int source_x, int source_row, int source_pitch,
                              const std::uint8_t* source, int destination_x,
                              int destination_row, int width, int height,
                              std::uint8_t transparent);
// Copies size bytes from the start of the buffer to the start of video memory, bank by bank
// (at most the 307,200 bytes of the screen).
void copy_buffer_to_video(const std::uint8_t* buffer, std::size_t size);
// Waits for the start of the next vertical retrace (a 1/60 s tick of the host clock).
void wait_vertical_retrace();
// Waits for the retrace, then sets count palette entries from first on (RGB triples of 6-bit
// components) and shows them. Entries past 255 are not written.
void set_palette_range(const std::uint8_t* colours, int first, int count);

} // namespace vellamore
