// The implode / explode compression of the picture files (".cmp") and of compressed records:
// the PKWARE Data Compression Library format, through StormLib.
//
// StormLib's entry points have two habits these wrappers hide. Both refuse an output buffer
// smaller than the input. Implode stores the data raw (not as an implode stream) when the
// stream would not fit its output buffer, and explode copies its input raw when the input is
// exactly as long as the output buffer. So implode is always given room for the largest
// stream the format can produce and checks that a real stream came out, and explode is
// never given an output buffer of the input's length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vellamore::host {

// The most bytes an implode stream of `size` input bytes can take (every byte a 9-bit
// literal, plus the stream's header and end mark), with some room to spare.
std::size_t implode_bound(std::size_t size);

// Compresses `in_size` bytes into one implode stream (binary mode; StormLib picks a dictionary
// of 1024, 2048 or 4096 bytes from the input's size). `out` is replaced by the stream. Returns
// false (and leaves `out` empty) when the library fails or the input is too large for it.
bool implode(const std::uint8_t* in, std::size_t in_size, std::vector<std::uint8_t>& out);

// Expands one implode stream into `out`, which holds `out_capacity` bytes: a longer stream is
// cut at the end of `out`, a shorter or damaged one leaves what was expanded so far (the rest
// of `out` is not touched). Returns the number of bytes written (0 for an empty or unreadable
// stream).
std::size_t explode_into(const std::uint8_t* in, std::size_t in_size, std::uint8_t* out,
                         std::size_t out_capacity);

// The same into a vector: `out` is resized to the bytes expanded (at most `expected_size`).
// Returns that count.
std::size_t explode(const std::uint8_t* in, std::size_t in_size, std::vector<std::uint8_t>& out,
                    std::size_t expected_size);

} // namespace vellamore::host
