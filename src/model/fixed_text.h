// Bounded access to the fixed-width text fields of the file records.
// A field of n bytes holds at most n - 1 characters and is NUL-terminated; a field read
// from a file may lack the NUL, so reads stop at the width as well.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace vellamore {

// The text of a field: up to the first NUL, never beyond the field's width.
template <std::size_t N> std::string_view field_text(const char (&field)[N]) {
    const void* nul = std::memchr(field, 0, N);
    std::size_t length = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : N;
    return std::string_view(field, length);
}

inline std::string_view field_text(const char* field, std::size_t width) {
    const void* nul = std::memchr(field, 0, width);
    std::size_t length =
        nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - field) : width;
    return std::string_view(field, length);
}

// Writes text into a field: at most N - 1 characters, the rest of the field zeroed.
template <std::size_t N> void set_field_text(char (&field)[N], std::string_view text) {
    std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), length);
}

inline void set_field_text(char* field, std::size_t width, std::string_view text) {
    std::size_t length = text.size() < width - 1 ? text.size() : width - 1;
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), length);
}

template <std::size_t N> bool field_empty(const char (&field)[N]) { return field[0] == 0; }

} // namespace vellamore
