// Converting the older ".lzw" pictures to ".cmp", and raw dumps of the screen.
//
// A ".lzw" file is a uint32 (not used), a uint32 n (the size of the code stream) and n bytes
// of LZW code stream (generic/lzw.h) that expand to the picture's pixels row after row:
// 640 x 480 for a screen picture, 1108 x 468 for a wide one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vellamore {

constexpr int WIDE_IMAGE_WIDTH = 1108;
constexpr int WIDE_IMAGE_HEIGHT = 468;
constexpr std::size_t WIDE_IMAGE_BYTES = 518544; // 1108 x 468

// The ".cmp" name of a picture file: its file name up to its last "." followed by ".cmp"
// ("park1.lzw" -> "park1.cmp", "park.a.lzw" -> "park.a.cmp"); a name without a "." gets
// ".cmp" added. Dots in directory names do not count.
std::string cmp_name_for(const std::string& path);

// Converts one ".lzw" picture (wide nonzero: 1108 x 468, else 640 x 480) into a ".cmp" file
// beside it (kind 1, no transparent colour) and then deletes the ".lzw". When the source
// cannot be opened or read whole, "\nError: <path> could not be opened." is printed on the
// console and nothing changes; when the ".cmp" cannot be written the source is kept. The
// source is deleted only after the new file is complete and closed. Returns 1 when the
// picture was converted, else 0.
int convert_image_to_cmp(const char* path, int wide);

// Writes the 307,200 bytes of the work screen to "a:screen.<n>" and the live palette (768
// bytes) to "a:pal.<n>", both raw. Returns 0 when a file cannot be written, else 1.
int dump_screen(int n);

// Writes a ".lzw" picture file of `count` pixels (the stand-in data and tests make the older
// pictures with it). False when it cannot be written.
bool write_lzw_image(const std::string& path, const std::uint8_t* pixels, std::size_t count);

} // namespace vellamore
