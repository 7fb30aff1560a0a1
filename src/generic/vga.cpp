// The screen buffers and the blit primitives. Every primitive cuts its rectangle to the
// extents of the buffers it touches, so no caller can write or read past a buffer.
#include "generic/vga.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "generic/system.h"

namespace vellamore {

std::uint8_t* work_screen = nullptr;
std::uint8_t* overlay_screen = nullptr;
std::uint8_t* background_screen = nullptr;

namespace {

std::unique_ptr<std::uint8_t[]> overlay_storage;
std::unique_ptr<std::uint8_t[]> background_storage;
std::unique_ptr<std::uint8_t[]> work_storage;

std::unique_ptr<std::uint8_t[]> allocate_screen() {
    std::unique_ptr<std::uint8_t[]> screen(new (std::nothrow) std::uint8_t[SCREEN_BYTES]());
    if (!screen) {
        fatal_error("", 1);
    }
    return screen;
}

// The part of a width x height rectangle that fits: the rectangle at (dx, dy) of a destination
// of dw x dh pixels, fed from (sx, sy) of a source of sw x sh pixels. After clipping, all four
// positions are inside their buffers and width/height are what remains (0 or less: nothing).
struct Clip {
    int sx, sy, dx, dy, width, height;
};

Clip clip_rect(int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh, int width,
               int height) {
    Clip c{sx, sy, dx, dy, width, height};
    // Cut on the left and the top: whichever of source and destination starts further out.
    int cut_x = std::max({0, -c.sx, -c.dx});
    int cut_y = std::max({0, -c.sy, -c.dy});
    c.sx += cut_x;
    c.dx += cut_x;
    c.width -= cut_x;
    c.sy += cut_y;
    c.dy += cut_y;
    c.height -= cut_y;
    // Cut on the right and the bottom (computed in 64 bits: callers may pass large values).
    long long fit_w = std::min<long long>({c.width, static_cast<long long>(sw) - c.sx,
                                           static_cast<long long>(dw) - c.dx});
    long long fit_h = std::min<long long>({c.height, static_cast<long long>(sh) - c.sy,
                                           static_cast<long long>(dh) - c.dy});
    c.width = static_cast<int>(std::max<long long>(fit_w, 0));
    c.height = static_cast<int>(std::max<long long>(fit_h, 0));
    return c;
}

void copy_row_keyed(std::uint8_t* destination, const std::uint8_t* source, int count,
                    std::uint8_t transparent) {
    for (int i = 0; i < count; ++i) {
        if (source[i] != transparent) {
            destination[i] = source[i];
        }
    }
}

template <bool Keyed>
void blit(std::uint8_t* destination, const std::uint8_t* source, int source_x, int source_y,
          int destination_pitch, int source_pitch, int source_rows, int destination_x,
          int destination_y, int destination_rows, int width, int height,
          std::uint8_t transparent) {
    if (destination == nullptr || source == nullptr || destination_pitch <= 0 ||
        source_pitch <= 0) {
        return;
    }
    Clip c = clip_rect(source_x, source_y, source_pitch, source_rows, destination_x, destination_y,
                       destination_pitch, destination_rows, width, height);
    if (c.width <= 0 || c.height <= 0) {
        return;
    }
    const std::uint8_t* from = source + static_cast<std::ptrdiff_t>(c.sy) * source_pitch + c.sx;
    std::uint8_t* to = destination + static_cast<std::ptrdiff_t>(c.dy) * destination_pitch + c.dx;
    for (int row = 0; row < c.height; ++row) {
        if constexpr (Keyed) {
            copy_row_keyed(to, from, c.width, transparent);
        } else {
            std::memmove(to, from, static_cast<std::size_t>(c.width));
        }
        from += source_pitch;
        to += destination_pitch;
    }
}

} // namespace

void allocate_screens() {
    if (!overlay_storage) {
        overlay_storage = allocate_screen();
        overlay_screen = overlay_storage.get();
    }
    if (!background_storage) {
        background_storage = allocate_screen();
        background_screen = background_storage.get();
    }
    if (!work_storage) {
        work_storage = allocate_screen();
        work_screen = work_storage.get();
    }
}

void free_screens() {
    background_storage.reset();
    background_screen = nullptr;
    work_storage.reset();
    work_screen = nullptr;
    overlay_storage.reset();
    overlay_screen = nullptr;
}

void put_image(std::uint8_t* destination, const std::uint8_t* image, int destination_pitch,
               int height, int width, int x, int y, int destination_rows) {
    if (width <= 0 || height <= 0) {
        return;
    }
    // The packed image is a source of pitch width and height rows read from (0, 0).
    blit<false>(destination, image, 0, 0, destination_pitch, width, height, x, y, destination_rows,
                width, height, 0);
}

void put_image_keyed(std::uint8_t* destination, const std::uint8_t* image, int destination_pitch,
                     int height, int width, int x, int y, std::uint8_t transparent,
                     int destination_rows) {
    if (width <= 0 || height <= 0) {
        return;
    }
    blit<true>(destination, image, 0, 0, destination_pitch, width, height, x, y, destination_rows,
               width, height, transparent);
}

void move_rect(std::uint8_t* destination, const std::uint8_t* source, int source_x, int source_y,
               int destination_pitch, int source_pitch, int destination_x, int destination_y,
               int width, int height, int destination_rows, int source_rows) {
    blit<false>(destination, source, source_x, source_y, destination_pitch, source_pitch,
                source_rows, destination_x, destination_y, destination_rows, width, height, 0);
}

void move_rect_keyed(std::uint8_t* destination, const std::uint8_t* source, int source_x,
                     int source_y, int destination_pitch, int source_pitch, int destination_x,
                     int destination_y, int width, int height, std::uint8_t transparent,
                     int destination_rows, int source_rows) {
    blit<true>(destination, source, source_x, source_y, destination_pitch, source_pitch,
               source_rows, destination_x, destination_y, destination_rows, width, height,
               transparent);
}

void zero_bytes(void* pointer, std::ptrdiff_t count) {
    if (pointer != nullptr && count > 0) {
        std::memset(pointer, 0, static_cast<std::size_t>(count));
    }
}

void copy_bytes(void* destination, const void* source, std::ptrdiff_t count) {
    if (destination != nullptr && source != nullptr && count > 0) {
        std::memmove(destination, source, static_cast<std::size_t>(count));
    }
}

} // namespace vellamore
