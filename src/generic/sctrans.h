// Presenting: the dirty-rectangle list that keeps transfers to video memory small, the
// drawing wrappers that record what they touch, showing the work or overlay screen with the
// mouse cursor drawn in, the live palette and its files, and the fades to and from black.
#pragma once

#include <array>
#include <cstdint>

namespace vellamore {

// A rectangle of the 640 x 480 screen, in pixels.
struct DirtyRect {
    std::int32_t top;
    std::int32_t left;
    std::int32_t height;
    std::int32_t width;
};

constexpr int MAX_DIRTY_RECTS = 50;
// Two rectangles merge when their bounding box is smaller than their areas plus this.
constexpr std::uint32_t MERGE_SLACK_PIXELS = 100;
constexpr int FADE_STEPS = 24;

extern std::array<DirtyRect, MAX_DIRTY_RECTS> dirty_rects;
extern std::uint8_t dirty_rect_count;
extern std::array<DirtyRect, MAX_DIRTY_RECTS> merged_rects;
// The next transfer sends the whole buffer.
extern std::uint8_t full_transfer_pending;
// What the program means the screen to look like: 256 x (red, green, blue), each 0..63.
extern std::array<std::uint8_t, 768> live_palette;
// 1 after a fade-out until the next fade-in.
extern std::uint8_t palette_faded;

// Records a rectangle, cut to the screen (one wholly outside it is not recorded). When 50 are
// recorded already it is dropped: a full list sends the whole screen anyway.
void add_dirty_rect(int top, int left, int height, int width);
void request_full_transfer();
// Merges the recorded rectangles into merged_rects; returns how many there are.
int merge_dirty_rects();
// Sends a 640 x 480 buffer to video memory: the whole of it when the list is empty or full or
// a full transfer was requested, else the merged rectangles; then empties the list.
void transfer_dirty_rects(const std::uint8_t* buffer);

// The drawing wrappers: record the destination rectangle, then draw (generic/vga.h).
void blit_sprite(std::uint8_t* destination, const std::uint8_t* image, int pitch, int height,
                 int width, int x, int y, std::uint8_t transparent);
void blit_opaque(std::uint8_t* destination, const std::uint8_t* image, int pitch, int height,
                 int width, int x, int y);
// The same two with width before height, the order the statistics, manager, editor and
// interchange screens pass them in; a different name, since the argument types cannot tell the
// orders apart.
inline void blit_sprite_wh(std::uint8_t* destination, const std::uint8_t* image, int pitch,
                           int width, int height, int x, int y, std::uint8_t transparent) {
    blit_sprite(destination, image, pitch, height, width, x, y, transparent);
}
inline void blit_opaque_wh(std::uint8_t* destination, const std::uint8_t* image, int pitch,
                           int width, int height, int x, int y) {
    blit_opaque(destination, image, pitch, height, width, x, y);
}
void copy_rect(std::uint8_t* destination, const std::uint8_t* source, int source_x, int source_y,
               int destination_pitch, int source_pitch, int destination_x, int destination_y,
               int width, int height);
void copy_rect_keyed(std::uint8_t* destination, const std::uint8_t* source, int source_x,
                     int source_y, int destination_pitch, int source_pitch, int destination_x,
                     int destination_y, int width, int height, std::uint8_t transparent);

// Shows the work (overlay) screen with the cursor drawn in at the mouse position; the buffer
// itself never keeps the cursor, and the cursor is left shown. Before the cursor is set up
// the screen is sent without one.
void present_screen();
void present_overlay_screen();
void copy_work_to_overlay();

// Reads "extras35\<name>" (768 bytes) into live_palette; nothing is sent to the adapter. A
// missing or short file is the fatal error naming the path.
void load_palette(const char* name);
// 24 steps from the live palette to black (fade_out) or from black to it (fade_in), each
// uploaded at the start of a retrace and followed by pace_ms (pause).
void fade_out(int pause_ms);
void fade_in(int pause_ms);

// Set by the mouse module: stores the mouse position, applying the limits. Presenting puts
// the position back through it. Null: the position is left as it is.
extern void (*set_mouse_position_hook)(int x, int y);

} // namespace vellamore
