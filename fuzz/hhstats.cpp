// "stats35\hhstats.dat", the head-to-head file. It is far larger than an input, so the input
// is laid over a zeroed file of the full size: four bytes of offset, then the bytes put
// there. An offset with its top bit set cuts the file short there instead.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/hhstats.h"
#include "fuzz_support.h"

using namespace vellamore;

namespace {

constexpr std::size_t FILE_SIZE = 11796480;
constexpr const char* PATH = "stats35/hhstats.dat";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    static bool made = false;
    if (!made) {
        fuzz::put_file(PATH, nullptr, 0);
        made = true;
    }
    const std::uint32_t choice = fuzz::input_u32(data, size, 0);
    const std::uint8_t* bytes = size > 4 ? data + 4 : data;
    const std::size_t count = size > 4 ? size - 4 : 0;
    const std::size_t offset = (choice & 0x7fffffffu) % FILE_SIZE;
    const bool cut = (choice & 0x80000000u) != 0;
    const int fd = open(PATH, O_WRONLY);
    if (fd < 0) return 0;
    bool laid = ftruncate(fd, 0) == 0 && ftruncate(fd, cut ? offset : FILE_SIZE) == 0;
    if (laid && !cut) {
        const std::size_t room = FILE_SIZE - offset;
        laid = pwrite(fd, bytes, count < room ? count : room, static_cast<off_t>(offset)) >= 0;
    }
    close(fd);
    if (!laid) return 0;
    fuzz::guarded([&] {
        load_head_to_head_file("stats35\\hhstats.dat");
        HeadToHeadRecord record{};
        read_head_to_head_record(fuzz::input_u32(bytes, count, 0), fuzz::input_u32(bytes, count, 4),
                                 record);
        head_to_head_line(fuzz::input_u32(bytes, count, 8), fuzz::input_u32(bytes, count, 12));
        close_head_to_head_file();
    });
    return 0;
}
