// Picture conversion from ".lzw" to ".cmp", and raw screen dumps.
#include "generic/cmpconv.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "generic/cmpload.h"
#include "generic/lzw.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "platform/files.h"

namespace vellamore {

namespace {

// Expands an LZW picture into raw pixels and hands them to write_cmp_image, which compresses them
// again in the other format; the source file is deleted last. cmp_name_for derives the target name
// from the source path. write_lzw_image goes the opposite way and lays down the same eight header
// bytes that read_lzw_stream checks, so the two must change together. dump_screen stands apart: it
// reads only the shared work screen and live palette.
constexpr std::size_t LZW_HEADER_BYTES = 8; // uint32 not used, uint32 stream size

// Reads the code stream of a ".lzw" file; false when the file is missing or shorter than it
// says.
bool read_lzw_stream(const char* path, std::vector<std::uint8_t>& stream) {
    stream.clear();
    std::optional<std::uint64_t> size = host::file_size(path);
    host::File file(path, "rb");
    std::uint32_t words[2] = {0, 0};
    if (!size || !file.is_open() || !file.read_exact(words, sizeof words)) {
        return false;
    }
    const std::uint32_t n = words[1];
    // The subtraction cannot wrap: both words were read, so the file has at least 8 bytes. A
    // 108-byte file may claim at most 100.
    if (n > *size - LZW_HEADER_BYTES) {
        return false;
    }
    stream.resize(n);
    return n == 0 || file.read_exact(stream.data(), stream.size());
}

} // namespace

std::string cmp_name_for(const std::string& path) {
    const std::size_t name_start = path.find_last_of("\\/:");
    const std::size_t first = name_start == std::string::npos ? 0 : name_start + 1;
    const std::size_t dot = path.rfind('.');
    // In "d.1\park" the name starts at 4 and the last dot is at 1, so that dot belongs to the
    // directory and ".cmp" is appended.
    if (dot == std::string::npos || dot < first) {
        return path + ".cmp";
    }
    return path.substr(0, dot + 1) + "cmp";
}

int convert_image_to_cmp(const char* path, int wide) {
    const int height = wide != 0 ? WIDE_IMAGE_HEIGHT : SCREEN_HEIGHT;
    const int width = wide != 0 ? WIDE_IMAGE_WIDTH : SCREEN_WIDTH;
    std::vector<std::uint8_t> stream;
    if (!read_lzw_stream(path, stream)) {
        std::printf("\nError: %s could not be opened.", path);
        std::fflush(stdout);
        return 0;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(height) * width, 0);
    lzw_expand(stream.data(), stream.size(), pixels.data(), pixels.size());

    const std::string target = cmp_name_for(path);
    if (!write_cmp_image(target, pixels.data(), width, height, CMP_KIND_COMPRESSED)) {
        return 0;
    }
    // The new file is complete and closed; a source that is itself the target stays.
    if (host::host_path(target) != host::host_path(path)) {
        host::remove_file(path);
    }
    return 1;
}

int dump_screen(int n) {
    if (work_screen == nullptr) {
        return 0;
    }
    const std::string number = std::to_string(n);
    if (!host::write_file_atomic("a:screen." + number, work_screen, SCREEN_BYTES)) {
        return 0;
    }
    // The screen file is already in place here, so a failed palette write returns 0 and leaves
    // that file behind.
    if (!host::write_file_atomic("a:pal." + number, live_palette.data(), live_palette.size())) {
        return 0;
    }
    return 1;
}

bool write_lzw_image(const std::string& path, const std::uint8_t* pixels, std::size_t count) {
    std::vector<std::uint8_t> stream;
    lzw_compress(pixels, count, stream);
    std::vector<std::uint8_t> bytes(LZW_HEADER_BYTES + stream.size(), 0);
    const std::uint32_t n = static_cast<std::uint32_t>(stream.size());
    // Only bytes 4 to 7 are filled; the first word keeps the 0 from the vector.
    std::memcpy(bytes.data() + 4, &n, sizeof n);
    if (!stream.empty()) {
        std::memcpy(bytes.data() + LZW_HEADER_BYTES, stream.data(), stream.size());
    }
    return host::write_file_atomic(path, bytes.data(), bytes.size());
}

} // namespace vellamore
