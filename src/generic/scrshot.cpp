// PCX screenshots (F11 of the work screen, F12 of the overlay screen).
#include "generic/scrshot.h"

#include <string>
#include <vector>

#include "generic/sctrans.h"
#include "generic/vga.h"
#include "platform/files.h"

namespace vellamore {

// Builds a whole PCX image in memory, a 128-byte header, run-length coded rows and a 256-colour
// palette, and then writes it in one go. save_screenshot names each file by this counter, which
// wraps from 255 to 0, so later pictures replace earlier ones of the same number.
std::uint8_t screenshot_number = 0;

namespace {

constexpr std::uint8_t PCX_RUN = 0xC0;
constexpr int PCX_MAX_RUN = 63;

// Low byte first: 320 is stored as 0x40, 0x01.
void put_u16(std::vector<std::uint8_t>& out, std::size_t at, int value) {
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Runs end with the row. 70 pixels of value 5 become FF 05 C7 05, a run of 63 and one of 7.
void encode_row(std::vector<std::uint8_t>& out, const std::uint8_t* row, int width) {
    int x = 0;
    while (x < width) {
        std::uint8_t value = row[x];
        int run = 1;
        while (x + run < width && row[x + run] == value && run < PCX_MAX_RUN) {
            ++run;
        }
        // A single pixel of 0xC0 or more would read as a run count, so it is written as a run of
        // one: 200 becomes C1 C8.
        if (run == 1 && value < PCX_RUN) {
            out.push_back(value);
        } else {
            out.push_back(static_cast<std::uint8_t>(PCX_RUN | run));
            out.push_back(value);
        }
        x += run;
    }
}

} // namespace

bool write_pcx(const char* path, int height, int width, const std::uint8_t* pixels,
               const std::uint8_t* palette) {
    if (path == nullptr || pixels == nullptr || palette == nullptr || width <= 0 || height <= 0 ||
        width > 0xFFFF || height > 0xFFFF) {
        return false;
    }
    std::vector<std::uint8_t> out(128, 0);
    out[0] = 10; // manufacturer
    out[1] = 5;  // version
    out[2] = 1;  // run-length encoding
    out[3] = 8;  // bits a pixel
    put_u16(out, 4, 0);
    put_u16(out, 6, 0);
    // The window's corners are inclusive, hence one less than the size.
    put_u16(out, 8, width - 1);
    put_u16(out, 10, height - 1);
    put_u16(out, 12, width);
    put_u16(out, 14, height);
    out[65] = 1; // planes
    put_u16(out, 66, width);
    for (int y = 0; y < height; ++y) {
        encode_row(out, pixels + static_cast<std::size_t>(y) * width, width);
    }
    // This byte marks the start of the palette after the picture data.
    out.push_back(12);
    for (int i = 0; i < 768; ++i) {
        // The adapter keeps 6 bits of each component; widened to the file's 8 bits.
        out.push_back(static_cast<std::uint8_t>((palette[i] & 0x3F) * 4));
    }
    host::File file(path, "wb");
    if (!file.is_open()) {
        return false;
    }
    bool written = file.write_all(out.data(), out.size());
    // close comes first in the test, so the file is closed even after a failed write.
    return file.close() && written;
}

void save_screenshot(int which) {
    std::string name = std::to_string(screenshot_number) + ".pcx";
    const std::uint8_t* screen = which != 0 ? work_screen : overlay_screen;
    if (screen != nullptr) {
        write_pcx(name.c_str(), SCREEN_HEIGHT, SCREEN_WIDTH, screen, live_palette.data());
    }
    // The number moves on even when nothing was written.
    ++screenshot_number;
}

} // namespace vellamore
