// The implode streams of the pictures and stored records: any bytes exploded; the bytes
// themselves imploded and exploded again must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/compress.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out(65536);
    host::explode_into(data, size, out.data(), out.size());
    std::vector<std::uint8_t> grown;
    host::explode(data, size, grown, 300000);
    if (size == 0) return 0;
    std::vector<std::uint8_t> stream;
    if (!host::implode(data, size, stream)) return 0;
    std::vector<std::uint8_t> back;
    const std::size_t got = host::explode(stream.data(), stream.size(), back, size);
    if (got != size || std::memcmp(back.data(), data, size) != 0) std::abort();
    return 0;
}
