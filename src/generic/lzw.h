// The LZW codec of the older ".lzw" pictures: the variable-width scheme of the Unix compress
// program without its file header. Codes of 9 to 12 bits are packed least significant bit
// first; 0-255 are bytes, 256 clears the code table, new strings take 257 up to 4095. Codes
// travel in groups: while the width stays the same, eight codes fill exactly n_bits bytes;
// when the width changes, or after a clear, the group is closed (padded to its full n_bits
// bytes) and the next code starts a new group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vellamore {

constexpr int LZW_INIT_BITS = 9;
constexpr int LZW_MAX_BITS = 12;
constexpr int LZW_CLEAR = 256;
constexpr int LZW_FIRST = 257;
constexpr int LZW_CODE_LIMIT = 4096; // codes stay below this
constexpr int LZW_HASH_SIZE = 5003;  // a prime
constexpr long LZW_CHECK_GAP = 1000; // input bytes between checks of the compression ratio

// Decodes `n` bytes of code stream into `output` (`output_size` bytes) and returns the number
// of bytes written. Expansion stops at the end of the output block. A corrupt stream ends the
// expansion where it goes wrong (a code not yet defined, a first code that is not a byte, a
// string longer than the table can hold), keeping what was expanded before.
std::size_t lzw_expand(const std::uint8_t* stream, std::size_t n, std::uint8_t* output,
                       std::size_t output_size);

// Encodes `count` bytes; `output` is replaced by the code stream. Returns its length. The
// code table is cleared whenever the compression ratio stops improving (checked every 1,000
// input bytes once the table is full).
std::size_t lzw_compress(const std::uint8_t* data, std::size_t count,
                         std::vector<std::uint8_t>& output);

} // namespace vellamore
