// The LZW streams: any bytes expanded into a block; the bytes themselves compressed and
// expanded again must come back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "generic/lzw.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out(65536);
    lzw_expand(data, size, out.data(), out.size());
    std::vector<std::uint8_t> stream;
    lzw_compress(data, size, stream);
    std::vector<std::uint8_t> back(size + 1);
    const std::size_t got = lzw_expand(stream.data(), stream.size(), back.data(), back.size());
    if (got != size || std::memcmp(back.data(), data, size) != 0) std::abort();
    return 0;
}
