// The three 640 x 480 screen buffers and the raw blit primitives every drawing routine rests on.
//
// Each buffer holds one byte a pixel (a palette index), row-major with a pitch of 640. The
// primitives copy rectangles between buffers of any pitch. None of them records a dirty
// rectangle (the wrappers in generic/sctrans.h do), and every one of them clips: a rectangle
// that reaches past an edge of its source or destination is cut at that edge, a negative
// position cuts the pixels before 0, and whatever remains lands exactly where it would have
// landed unclipped.
//
// A buffer's extent is its pitch (columns) by its rows. The rows default to 480, the height of
// the screens; a caller that draws into or reads from a smaller buffer (a cursor's save-under
// buffer, a drag image) passes that buffer's rows.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vellamore {

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr std::size_t SCREEN_BYTES = 307200; // 640 x 480
static_assert(SCREEN_BYTES == static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);

// The picture being built: every field, text and image is drawn here; presenting copies it.
extern std::uint8_t* work_screen;
// A copy of the work screen on which menus, message boxes and drop-downs are drawn.
extern std::uint8_t* overlay_screen;
// A copy of the last full-screen image loaded; the restore colour copies from it.
extern std::uint8_t* background_screen;

// Allocates the overlay, background and work screens (zeroed), in that order. Running out of
// memory is the fatal "Not Enough Memory Available" error. Calling it again while the screens
// exist changes nothing.
void allocate_screens();
// Frees the background and work screens, then the overlay screen; the pointers become null.
void free_screens();

// Copies a packed image (height rows of width bytes, each row following the last) into the
// destination at (x, y). The keyed form skips image pixels equal to the transparent colour.
void put_image(std::uint8_t* destination, const std::uint8_t* image, int destination_pitch,
               int height, int width, int x, int y, int destination_rows = SCREEN_HEIGHT);
void put_image_keyed(std::uint8_t* destination, const std::uint8_t* image,
                     int destination_pitch, int height, int width, int x, int y,
                     std::uint8_t transparent, int destination_rows = SCREEN_HEIGHT);

// Copies the width x height rectangle at (source_x, source_y) of the source to
// (destination_x, destination_y) of the destination. The keyed form skips source pixels equal
// to the transparent colour. Source and destination may be the same buffer only when the
// rectangles do not overlap.
void move_rect(std::uint8_t* destination, const std::uint8_t* source, int source_x, int source_y,
               int destination_pitch, int source_pitch, int destination_x, int destination_y,
               int width, int height, int destination_rows = SCREEN_HEIGHT,
               int source_rows = SCREEN_HEIGHT);
void move_rect_keyed(std::uint8_t* destination, const std::uint8_t* source, int source_x,
                     int source_y, int destination_pitch, int source_pitch, int destination_x,
                     int destination_y, int width, int height, std::uint8_t transparent,
                     int destination_rows = SCREEN_HEIGHT, int source_rows = SCREEN_HEIGHT);

// Plain byte moves over memory the caller owns (count bytes; nothing for a count of 0 or less).
void zero_bytes(void* pointer, std::ptrdiff_t count);
void copy_bytes(void* destination, const void* source, std::ptrdiff_t count);

} // namespace vellamore
