// The video layer over the host adapter: the driver file's checks, bank selection through the
// 64 KB window, the copies to video memory, the palette upload and the retrace wait.
#include "generic/svgac.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <new>
#include <vector>

#include "platform/display.h"
#include "platform/files.h"

namespace vellamore {

MouseState mouse_state;
std::function<void(int, int)> video_bank_observer;

namespace {

constexpr std::size_t DRIVER_OFFSET_WORDS = 4;
constexpr std::size_t INFO_BLOCK_BYTES = 7; // "MTM", version, granularity
constexpr int VESA_MODE_640X480 = 0x101;
constexpr std::uint16_t VESA_TOTAL_MEMORY_64K = 16; // the emulated adapter has 1 MB

std::vector<std::uint8_t> driver_image;
bool driver_loaded = false;
std::array<std::uint32_t, DRIVER_OFFSET_WORDS> driver_entries{};

std::array<std::uint8_t, 256> controller_info{};
std::array<std::uint8_t, 256> mode_info{};

std::uint16_t read_u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t read_u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void write_u16(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value & 0xFF);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

bool usable_granularity(unsigned kb) {
    return kb == 1 || kb == 2 || kb == 4 || kb == 8 || kb == 16 || kb == 32 || kb == 64;
}

std::uint8_t* video_base() { return host::video_memory(); }

// The bytes of a row run from `offset` on that lie in one window: up to the window's end.
std::size_t bytes_left_in_window(std::uint32_t offset) {
    return VIDEO_WINDOW_BYTES - offset % VIDEO_WINDOW_BYTES;
}

// Copies count bytes of one row to video memory from `offset` on, splitting the run where it
// crosses the end of the window and selecting the next bank for the rest.
template <bool Keyed>
void copy_run_to_video(std::uint32_t offset, const std::uint8_t* source, std::size_t count,
                       std::uint8_t transparent) {
    while (count > 0) {
        std::size_t part = std::min(count, bytes_left_in_window(offset));
        std::uint8_t* window = video_address(static_cast<int>(offset / SCREEN_WIDTH),
                                             static_cast<int>(offset % SCREEN_WIDTH));
        if constexpr (Keyed) {
            for (std::size_t i = 0; i < part; ++i) {
                if (source[i] != transparent) window[i] = source[i];
            }
        } else {
            std::memcpy(window, source, part);
        }
        offset += static_cast<std::uint32_t>(part);
        source += part;
        count -= part;
    }
}

template <bool Keyed>
void copy_rect_rows(int source_x, int source_row, int source_pitch, const std::uint8_t* source,
               int destination_x, int destination_row, int width, int height,
               std::uint8_t transparent) {
    if (source == nullptr || source_pitch <= 0) {
        return;
    }
    // Clip to the source (source_pitch columns, 480 rows) and to the screen.
    int cut_x = std::max({0, -source_x, -destination_x});
    int cut_y = std::max({0, -source_row, -destination_row});
    source_x += cut_x;
    destination_x += cut_x;
    width -= cut_x;
    source_row += cut_y;
    destination_row += cut_y;
    height -= cut_y;
    width = std::min({width, source_pitch - source_x, SCREEN_WIDTH - destination_x});
    height = std::min({height, SCREEN_HEIGHT - source_row, SCREEN_HEIGHT - destination_row});
    if (width <= 0 || height <= 0) {
        return;
    }
    mouse_state.current_bank = NO_BANK; // the mouse handler may have moved the window
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = source +
                                   static_cast<std::ptrdiff_t>(source_row + row) * source_pitch +
                                   source_x;
        auto offset = static_cast<std::uint32_t>((destination_row + row) * SCREEN_WIDTH +
                                                 destination_x);
        copy_run_to_video<Keyed>(offset, from, static_cast<std::size_t>(width), transparent);
    }
}

} // namespace

// ---- Driver and VESA ----

int load_video_driver(const char* path) {
    if (path == nullptr || *path == '\0') {
        return VIDEO_DRIVER_CANNOT_OPEN;
    }
    // The size of what the path names decides before anything is opened: a directory opens
    // on this host, and its "length" would size the buffer.
    const std::optional<std::uint64_t> length = host::file_size(path);
    if (!length) {
        return host::directory_exists(path) || std::filesystem::exists(host::host_path(path))
                   ? VIDEO_DRIVER_UNREADABLE
                   : VIDEO_DRIVER_CANNOT_OPEN;
    }
    if (*length == 0 || *length > VIDEO_DRIVER_MAX_BYTES) {
        return VIDEO_DRIVER_UNREADABLE;
    }
    host::File file(path, "rb");
    if (!file.is_open()) {
        return VIDEO_DRIVER_CANNOT_OPEN;
    }
    std::vector<std::uint8_t> image;
    try {
        image.resize(static_cast<std::size_t>(*length));
    } catch (const std::bad_alloc&) {
        return VIDEO_DRIVER_NO_MEMORY;
    }
    if (!file.read_exact(image.data(), image.size())) {
        return VIDEO_DRIVER_UNREADABLE;
    }
    file.close();

    // The four entry offsets, and an information block that lies inside the file: a file too
    // short for either cannot hold the signature.
    if (image.size() < DRIVER_OFFSET_WORDS * 4) {
        return VIDEO_DRIVER_BAD_SIGNATURE;
    }
    std::array<std::uint32_t, DRIVER_OFFSET_WORDS> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i] = read_u32(image.data() + i * 4);
    }
    std::uint32_t info = entries[2];
    if (info > image.size() || image.size() - info < INFO_BLOCK_BYTES) {
        return VIDEO_DRIVER_BAD_SIGNATURE;
    }
    const std::uint8_t* block = image.data() + info;
    if (std::memcmp(block, "MTM", 3) != 0) {
        return VIDEO_DRIVER_BAD_SIGNATURE;
    }
    if (read_u16(block + 3) < VIDEO_DRIVER_MIN_VERSION) {
        return VIDEO_DRIVER_OLD_VERSION;
    }
    std::uint16_t granularity = read_u16(block + 5);
    if ((granularity & 0xFF) == 0xFF) {
        // Ask the adapter: the window granularity of the 640 x 480 x 256 mode.
        granularity = read_u16(vesa_mode_info(VESA_MODE_640X480).data() + 4);
        mouse_state.vesa_memory_product =
            static_cast<std::uint16_t>(read_u16(vesa_controller_info().data() + 18) * granularity);
    }
    // An unusable granularity would never reach 64 by doubling: the window then moves in
    // whole 64 KB steps, as the host adapter's own does.
    mouse_state.granularity_kb = usable_granularity(granularity) ? granularity : 64;
    driver_image = std::move(image);
    driver_entries = entries;
    driver_loaded = true;
    mouse_state.current_bank = NO_BANK;
    return VIDEO_DRIVER_OK;
}

void unload_video_driver() {
    driver_loaded = false;
    driver_image.clear();
    driver_image.shrink_to_fit();
    driver_entries = {};
    mouse_state.granularity_kb = 64;
}

bool video_driver_loaded() { return driver_loaded; }

void init_video_driver() {
    host::open_display();
    mouse_state.current_bank = NO_BANK;
}

const std::array<std::uint8_t, 256>& vesa_controller_info() {
    controller_info.fill(0);
    std::memcpy(controller_info.data(), "VESA", 4);
    write_u16(controller_info.data() + 4, 0x0102); // VBE 1.2
    write_u16(controller_info.data() + 18, VESA_TOTAL_MEMORY_64K);
    return controller_info;
}

const std::array<std::uint8_t, 256>& vesa_mode_info(int mode) {
    mode_info.fill(0);
    if (mode == VESA_MODE_640X480) {
        write_u16(mode_info.data() + 0, 0x001B); // supported, colour, graphics
        mode_info[2] = 0x07;                      // window A readable and writable
        write_u16(mode_info.data() + 4, 64);      // granularity in KB
        write_u16(mode_info.data() + 6, 64);      // window size in KB
        write_u16(mode_info.data() + 8, 0xA000);  // window A segment
        write_u16(mode_info.data() + 16, SCREEN_WIDTH);
    }
    return mode_info;
}

int vesa_present() { return std::memcmp(vesa_controller_info().data(), "VESA", 4) == 0 ? 1 : 0; }

// ---- Raw video primitives ----

void select_video_bank(int bank) {
    if (bank == mouse_state.current_bank) {
        return;
    }
    mouse_state.current_bank = static_cast<std::uint16_t>(bank);
    // The driver counts its window in granularity units: the bank x 64 / granularity, formed by
    // doubling the bank and a copy of the granularity until the copy reaches 64.
    int value = bank;
    for (unsigned granularity = mouse_state.granularity_kb; granularity < 64; granularity *= 2) {
        value *= 2;
    }
    if (video_bank_observer) {
        video_bank_observer(value, bank);
    }
}

std::uint8_t* video_address(int row, int column) {
    row = std::clamp(row, 0, SCREEN_HEIGHT - 1);
    column = std::clamp(column, 0, SCREEN_WIDTH - 1);
    auto offset = static_cast<std::uint32_t>(row * SCREEN_WIDTH + column);
    int bank = static_cast<int>(offset / VIDEO_WINDOW_BYTES);
    select_video_bank(bank);
    std::uint8_t* window = video_base() + static_cast<std::size_t>(bank) * VIDEO_WINDOW_BYTES;
    return window + offset % VIDEO_WINDOW_BYTES;
}

void copy_rect_to_video(int source_x, int source_row, int source_pitch, const std::uint8_t* source,
                        int destination_x, int destination_row, int width, int height) {
    copy_rect_rows<false>(source_x, source_row, source_pitch, source, destination_x, destination_row,
                     width, height, 0);
}

void copy_rect_to_video_keyed(int source_x, int source_row, int source_pitch,
                              const std::uint8_t* source, int destination_x,
                              int destination_row, int width, int height,
                              std::uint8_t transparent) {
    copy_rect_rows<true>(source_x, source_row, source_pitch, source, destination_x, destination_row,
                    width, height, transparent);
}

void copy_buffer_to_video(const std::uint8_t* buffer, std::size_t size) {
    if (buffer == nullptr) {
        return;
    }
    size = std::min(size, SCREEN_BYTES);
    mouse_state.current_bank = NO_BANK;
    std::size_t full_banks = size / VIDEO_WINDOW_BYTES;
    for (std::size_t bank = 0; bank < full_banks; ++bank) {
        select_video_bank(static_cast<int>(bank));
        std::memcpy(video_base() + bank * VIDEO_WINDOW_BYTES, buffer + bank * VIDEO_WINDOW_BYTES,
                    VIDEO_WINDOW_BYTES);
    }
    // The rest goes in whole 32-bit words.
    std::size_t rest = (size % VIDEO_WINDOW_BYTES) / 4 * 4;
    select_video_bank(static_cast<int>(full_banks));
    std::memcpy(video_base() + full_banks * VIDEO_WINDOW_BYTES,
                buffer + full_banks * VIDEO_WINDOW_BYTES, rest);
}

void wait_vertical_retrace() { host::wait_retrace(); }

void set_palette_range(const std::uint8_t* colours, int first, int count) {
    wait_vertical_retrace();
    host::set_video_palette(first, count, colours);
    host::present();
}

} // namespace vellamore
