// File-system operations of the model: whether a universe directory or a path exists,
// whether the sibling product's disc is there, copying a universe's directory, drawing a
// player's portrait, the append-only debug log "debug.txt", and a few small shared helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generic/vga.h" // SCREEN_WIDTH, SCREEN_HEIGHT: the work screen the portrait is drawn into

namespace vellamore {

// Portrait file "port35\portrait.ani" below the data root: a uint16 count, then one frame per
// portrait, each a 12-byte frame header and 128 rows of 125 palette indexes.
constexpr int PORTRAIT_WIDTH = 125;
constexpr int PORTRAIT_HEIGHT = 128;
constexpr std::uint32_t PORTRAIT_FRAME_SIZE = 16012;
constexpr std::uint32_t PORTRAIT_HEADER_SIZE = 12;
constexpr std::uint32_t PORTRAIT_FIRST_FRAME = 2;

// Result of the directory copies when the copy could not start at all (a name that cannot
// be a path, or a missing source or destination directory).
constexpr int COPY_NOT_STARTED = -1;

// Two names equal when compared with A-Z folded to a-z (the way DOS names compare).
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// 1 when "teams35\" holds a directory (without extension) of that name in any case.
int universe_dir_exists(std::string_view name);
// 1 when the path (which may hold "*" and "?") names any file or directory.
int path_exists(std::string_view path);
// 1 when the data root holds a file or directory without extension of that name, any case.
int data_root_has_entry(std::string_view name);
// Where the sibling product's disc lies: the directory VELLAMORE_SIBLING_DISC names (ending in
// a separator), else the data root.
std::string sibling_disc_path();
// 1 when the sibling product's disc is there: its directory holds "pastera" in any case.
int pastera_cd_present();

// Copy every regular file of one directory into another (which must exist), each file read
// whole and written whole under the same name; subdirectories are not copied. The result is
// the number of files that could not be copied (0 = the copy is complete), or
// COPY_NOT_STARTED. The caller removes a half-made copy.
//   copy_cd_universe: "<data root>vell35\teams35\<source>\" to "teams35\<destination>\"
//   copy_universe:    "teams35\<source>\" to "teams35\<destination>\"
// Both refuse directory names that are not valid file stems.
int copy_cd_universe(std::string_view source, std::string_view destination);
int copy_universe(std::string_view source, std::string_view destination);
int copy_directory(std::string_view source_path, std::string_view destination_path);

// Draws portrait `number` (above 813: portrait 0) opaque into the 640 x 480 screen buffer with
// its top-left corner at (left, top), clipped to the buffer. 1 when drawn, 0 when the
// portrait file or that portrait is missing (nothing is drawn then).
int draw_portrait(std::uint8_t* screen, unsigned number, int top, int left);

// The clean-up of a file that is meant to go: it is removed only after it could be opened
// for reading (so a file of the wrong kind or that its owner may not read stays). 1 when
// removed, 0 when there is no such file, -1 when it is there but was left (a debug-log line
// names it).
int remove_file_if_readable(std::string_view path);

// Appends "<message> \n" to "debug.txt"; when the file cannot be written the user is told
// with the message box "couldnt open the debug file".
void debug_log(std::string_view message);

// buffer[x + y * stride], or 255 for a null buffer.
std::uint8_t pixel_at(const std::uint8_t* buffer, int x, int y, int stride);
// a * b / c, or a * b when c is 0.
std::int32_t scale_product(std::int32_t a, std::int32_t b, std::int32_t c);
// The largest block the heap gives out, probing down from 16 MB.
std::uint32_t largest_free_block();

} // namespace vellamore
