// PNG screenshots through libpng.
#include "platform/headless/png_shot.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/display.h"
#include "platform/files.h"

namespace vellamore::host {

namespace {

// libpng reports errors by jumping back here, so this function holds no objects with
// destructors: the caller owns the file and the row pointers.
bool encode_png(std::FILE* file, png_bytep* rows, int width, int height, const png_color* colours) {
    // With no error handlers given, libpng uses its own, which jump to the point set by setjmp
    // below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // The jump point has to be set before the calls that can fail. An error in any of them returns
    // here with a nonzero value, and the structures are freed on this one path.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    // Eight bits per palette index means one byte per pixel, so the rows can point straight into
    // the caller's pixels.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, 256);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool write_png(const std::string& path, const std::uint8_t* pixels, int width, int height,
               const std::uint8_t* palette) {
    if (pixels == nullptr || palette == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    std::vector<png_color> colours(256);
    // Each entry takes three bytes, so entry 2 is read from bytes 6 to 8 and the palette must hold
    // 768 bytes.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = {widen_component(palette[i * 3]), widen_component(palette[i * 3 + 1]),
                      widen_component(palette[i * 3 + 2])};
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Rows lie width bytes apart with no padding: in a 640-wide picture row 2 starts at byte
        // 1280.
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * width);
    }
    File file(path, "wb");
    if (!file.is_open()) {
        return false;
    }
    bool encoded = encode_png(file.get(), rows.data(), width, height, colours.data());
    // Closed before the result is judged, since buffered bytes may be written only now and a full
    // disk may show only here.
    bool closed = file.close();
    if (!encoded || !closed) {
        // A partly written picture is removed rather than left to pass for a screenshot.
        remove_file(path);
        return false;
    }
    return true;
}

bool write_screen_png(const std::string& path) {
    return write_png(path, video_memory(), VIDEO_WIDTH, VIDEO_HEIGHT, video_palette());
}

} // namespace vellamore::host
