// Telling importable files apart: by extension, exact size and content.
#pragma once

#include <cstdint>
#include <string_view>

namespace vellamore {

// What a file imports.
constexpr std::uint8_t IMPORT_KIND_V20_TEAM = 0;
constexpr std::uint8_t IMPORT_KIND_MAJ_UNIVERSE = 1;     // two divisions a league
constexpr std::uint8_t IMPORT_KIND_V20_TEAM_ALT = 2;     // never detected
constexpr std::uint8_t IMPORT_KIND_MAJ3_UNIVERSE = 3;    // three divisions a league
constexpr std::uint8_t IMPORT_KIND_TALLYHUB = 4;         // the statistics supplier's file
constexpr std::uint8_t IMPORT_KIND_TEXT_TEAM = 5;
constexpr std::uint8_t IMPORT_KIND_TEXT_UNIVERSE = 6;
constexpr std::uint8_t IMPORT_KIND_T30_TEAM = 7;
constexpr std::uint8_t IMPORT_KIND_M30_UNIVERSE = 8;
constexpr std::uint8_t IMPORT_KIND_NONE = 255;

// The exact sizes of the older binary files.
constexpr std::uint64_t T30_TEAM_FILE_SIZE = 47743;
constexpr std::uint64_t M30_UNIVERSE_FILE_SIZE = 58512;
constexpr std::uint64_t V20_TEAM_FILE_SIZE = 11735;
constexpr std::uint64_t MAJ_UNIVERSE_FILE_SIZE = 58917;
constexpr std::uint64_t MAJ_UNIVERSE_FILE_SIZE_SHORT = 58789;
constexpr std::uint64_t MAJ3_UNIVERSE_FILE_SIZE = 59771;

// The kind of the file (a host or DOS path); IMPORT_KIND_NONE when it cannot be read or is
// nothing importable.
std::uint8_t detect_import_kind(std::string_view path);

// 1 when a line of the file holds the supplier's batting heading, else 0.
int is_tallyhub_file(std::string_view path);

// Whether a file name has one of the importable extensions (any case).
bool has_import_extension(std::string_view name);

// The text a list row shows after an entry of the kind: "  (TEAM)", "  (UNIVERSE)",
// "  (TALLYHUB)" or nothing.
std::string_view import_kind_suffix(std::uint8_t kind);

} // namespace vellamore
