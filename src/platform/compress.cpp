// Implode and explode through StormLib, with its raw-copy shortcuts kept out of the way.
#include "platform/compress.h"

#include <StormLib.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace vellamore::host {

namespace {

// StormLib counts in int; keep every buffer well inside that.
constexpr std::size_t LARGEST_INPUT = INT_MAX / 4;

} // namespace

std::size_t implode_bound(std::size_t size) {
    // A literal costs 9 bits in binary mode; a quarter more than the input covers it and the
    // header and end mark of the stream with room to spare.
    return size + size / 4 + 64;
}

bool implode(const std::uint8_t* in, std::size_t in_size, std::vector<std::uint8_t>& out) {
    out.clear();
    if (in_size > LARGEST_INPUT || (in == nullptr && in_size != 0)) {
        return false;
    }
    // StormLib wants a real input pointer even for no bytes.
    std::uint8_t nothing = 0;
    void* input = in_size == 0 ? &nothing : const_cast<std::uint8_t*>(in);
    std::vector<std::uint8_t> stream(implode_bound(in_size));
    int size = static_cast<int>(stream.size());
    if (SCompImplode(stream.data(), &size, input, static_cast<int>(in_size)) == 0) {
        return false;
    }
    // A stream that filled the whole buffer means StormLib gave up and stored the data raw,
    // which explode could not read back. With the bound above it does not happen.
    if (size <= 0 || static_cast<std::size_t>(size) >= stream.size()) {
        return false;
    }
    stream.resize(static_cast<std::size_t>(size));
    out = std::move(stream);
    return true;
}

std::size_t explode_into(const std::uint8_t* in, std::size_t in_size, std::uint8_t* out,
                         std::size_t out_capacity) {
    if (in == nullptr || in_size == 0 || out == nullptr || out_capacity == 0 ||
        in_size > LARGEST_INPUT || out_capacity > LARGEST_INPUT) {
        return 0;
    }
    void* input = const_cast<std::uint8_t*>(in);
    // StormLib refuses an output buffer shorter than the input and copies the input raw into
    // one of the same length; expand straight into `out` only when it is longer than the input.
    if (out_capacity > in_size) {
        int size = static_cast<int>(out_capacity);
        if (SCompExplode(out, &size, input, static_cast<int>(in_size)) == 0 || size < 0) {
            return 0;
        }
        return std::min(static_cast<std::size_t>(size), out_capacity);
    }
    std::vector<std::uint8_t> scratch(in_size + 1);
    int size = static_cast<int>(scratch.size());
    if (SCompExplode(scratch.data(), &size, input, static_cast<int>(in_size)) == 0 || size < 0) {
        return 0;
    }
    std::size_t written = std::min(static_cast<std::size_t>(size), out_capacity);
    std::memcpy(out, scratch.data(), written);
    return written;
}

std::size_t explode(const std::uint8_t* in, std::size_t in_size, std::vector<std::uint8_t>& out,
                    std::size_t expected_size) {
    out.assign(expected_size, 0);
    std::size_t written = explode_into(in, in_size, out.data(), out.size());
    out.resize(written);
    return written;
}

} // namespace vellamore::host
