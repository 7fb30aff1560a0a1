// Dirty rectangles, presenting, the live palette and the fades.
#include "generic/sctrans.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "generic/svgac.h"
#include "generic/system.h"
#include "platform/display.h"
#include "platform/files.h"

namespace vellamore {

// Keeps the picture in memory and the picture in video memory in step while sending as little as
// it can. The drawing wrappers note each touched rectangle in dirty_rects; presenting copies the
// list to merged_rects, joins close neighbours, sends those areas and empties the list. The list
// does not say which buffer was drawn into, so the buffer presented next must be the one the
// rectangles belong to. The cursor is put into that buffer just for the transfer. The fades scale
// live_palette on its way to the adapter and leave the array itself unchanged.
std::array<DirtyRect, MAX_DIRTY_RECTS> dirty_rects{};
std::uint8_t dirty_rect_count = 0;
// Entries are valid up to the count returned by merge_dirty_rects; those behind it are leftovers.
std::array<DirtyRect, MAX_DIRTY_RECTS> merged_rects{};
std::uint8_t full_transfer_pending = 0;
std::array<std::uint8_t, 768> live_palette{};
std::uint8_t palette_faded = 0;
void (*set_mouse_position_hook)(int x, int y) = nullptr;

namespace {

std::uint32_t area(const DirtyRect& r) {
    return static_cast<std::uint32_t>(r.width) * static_cast<std::uint32_t>(r.height);
}

// Bottom and right are the first row and column outside the box, so sizes need no + 1. Tops 10 and
// 25 with heights 20 and 10 give bottoms 30 and 35, so the box has top 10 and height 25.
DirtyRect bounding_box(const DirtyRect& a, const DirtyRect& b) {
    std::int32_t top = std::min(a.top, b.top);
    std::int32_t left = std::min(a.left, b.left);
    std::int32_t bottom = std::max(a.top + a.height, b.top + b.height);
    std::int32_t right = std::max(a.left + a.width, b.left + b.width);
    return {top, left, bottom - top, right - left};
}

// One pass over the pairs; merges the first pair that qualifies and reports it.
bool merge_one_pair(int& n) {
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            DirtyRect box = bounding_box(merged_rects[i], merged_rects[j]);
            // Two 10 x 10 rectangles with 5 columns between them have a 250-pixel box, below 100 +
            // 100 + 100, and merge; with 10 columns between them the box is 300 and they stay
            // apart.
            if (area(box) < area(merged_rects[i]) + area(merged_rects[j]) + MERGE_SLACK_PIXELS) {
                merged_rects[i] = box;
                std::copy(merged_rects.begin() + j + 1, merged_rects.begin() + n,
                          merged_rects.begin() + j);
                --n;
                // The search must start again: the grown rectangle may now qualify with one it was
                // already compared with.
                return true;
            }
        }
    }
    return false;
}

void present_with_cursor(std::uint8_t* screen) {
    // Returns before transfer_dirty_rects, so the recorded rectangles are kept.
    if (screen == nullptr) {
        return;
    }
    MouseState& mouse = mouse_state;
    if (mouse.cursor_image == nullptr || mouse.save_under == nullptr) {
        transfer_dirty_rects(screen);
        return;
    }
    mouse.cursor_visible = 0; // the mouse handler keeps still during the transfer
    // Read once, so that saving, drawing and restoring all use the same place even if the mouse
    // moves meanwhile.
    int x = mouse.mouse_x;
    int y = mouse.mouse_y;
    int width = mouse.cursor_width;
    int height = mouse.cursor_height;
    // The background has to be saved before the cursor covers it; save_under is packed, with the
    // cursor width as its pitch.
    move_rect(mouse.save_under, screen, x, y, width, SCREEN_WIDTH, 0, 0, width, height, height);
    put_image_keyed(screen, mouse.cursor_image, SCREEN_WIDTH, height, width, x, y,
                    mouse.cursor_transparent);
    // A partial transfer must carry the cursor too, or video memory would not show it where
    // the handler will erase it. (An empty list sends the whole screen anyway.)
    if (dirty_rect_count > 0) {
        // If this is the 50th entry the list becomes full and the whole screen goes out, cursor
        // included.
        add_dirty_rect(y, x, height, width);
    }
    transfer_dirty_rects(screen);
    put_image(screen, mouse.save_under, SCREEN_WIDTH, height, width, x, y);
    mouse.drawn_x = static_cast<std::int16_t>(x);
    mouse.drawn_y = static_cast<std::int16_t>(y);
    if (set_mouse_position_hook != nullptr) {
        set_mouse_position_hook(x, y);
    }
    mouse.cursor_visible = 1;
}

// The accumulators hold components times 24, which keeps the fractions between steps. A component
// of 63 starts fade_out at 1512; after one step it is 1449, uploaded as 60.
void upload_scaled_palette(const std::array<std::uint32_t, 768>& accumulators) {
    std::array<std::uint8_t, 768> upload{};
    for (std::size_t i = 0; i < upload.size(); ++i) {
        upload[i] = static_cast<std::uint8_t>(accumulators[i] / FADE_STEPS);
    }
    set_palette_range(upload.data(), 0, 256);
}

} // namespace

void add_dirty_rect(int top, int left, int height, int width) {
    if (dirty_rect_count >= MAX_DIRTY_RECTS) {
        return;
    }
    // Added in 64 bits, so a large size cannot overflow. The far edges are taken before top and
    // left are raised to 0: top -10 with height 30 gives bottom 20, and so 20 visible rows.
    long long bottom = std::min<long long>(static_cast<long long>(top) + height, SCREEN_HEIGHT);
    long long right = std::min<long long>(static_cast<long long>(left) + width, SCREEN_WIDTH);
    top = std::max(top, 0);
    left = std::max(left, 0);
    if (bottom <= top || right <= left) {
        return; // nothing of it is on the screen
    }
    dirty_rects[dirty_rect_count++] = {top, left, static_cast<std::int32_t>(bottom - top),
                                       static_cast<std::int32_t>(right - left)};
}

// The request stays pending until a transfer with a non-null buffer carries it out.
void request_full_transfer() { full_transfer_pending = 1; }

// Works on a copy and leaves dirty_rects as recorded. Each merge lowers n by one, so the loop
// ends.
int merge_dirty_rects() {
    int n = dirty_rect_count;
    std::copy(dirty_rects.begin(), dirty_rects.begin() + n, merged_rects.begin());
    while (merge_one_pair(n)) {
    }
    return n;
}

// A null buffer sends nothing and still empties the list, but a pending full transfer survives it.
void transfer_dirty_rects(const std::uint8_t* buffer) {
    if (buffer != nullptr) {
        if (dirty_rect_count == 0 || dirty_rect_count >= MAX_DIRTY_RECTS ||
            full_transfer_pending != 0) {
            copy_buffer_to_video(buffer, SCREEN_BYTES);
            full_transfer_pending = 0;
        } else {
            int n = merge_dirty_rects();
            for (int i = 0; i < n; ++i) {
                const DirtyRect& r = merged_rects[i];
                copy_rect_to_video(r.left, r.top, SCREEN_WIDTH, buffer, r.left, r.top, r.width,
                                   r.height);
            }
        }
        host::present();
    }
    dirty_rect_count = 0;
}

// The recorder takes top before left, hence y before x. It does its own clipping, so positions
// partly off the screen may be passed.
void blit_sprite(std::uint8_t* destination, const std::uint8_t* image, int pitch, int height,
                 int width, int x, int y, std::uint8_t transparent) {
    add_dirty_rect(y, x, height, width);
    put_image_keyed(destination, image, pitch, height, width, x, y, transparent);
}

void blit_opaque(std::uint8_t* destination, const std::uint8_t* image, int pitch, int height,
                 int width, int x, int y) {
    add_dirty_rect(y, x, height, width);
    put_image(destination, image, pitch, height, width, x, y);
}

// Only the destination rectangle is recorded, since the source is just read.
void copy_rect(std::uint8_t* destination, const std::uint8_t* source, int source_x, int source_y,
               int destination_pitch, int source_pitch, int destination_x, int destination_y,
               int width, int height) {
    add_dirty_rect(destination_y, destination_x, height, width);
    move_rect(destination, source, source_x, source_y, destination_pitch, source_pitch,
              destination_x, destination_y, width, height);
}

void copy_rect_keyed(std::uint8_t* destination, const std::uint8_t* source, int source_x,
                     int source_y, int destination_pitch, int source_pitch, int destination_x,
                     int destination_y, int width, int height, std::uint8_t transparent) {
    add_dirty_rect(destination_y, destination_x, height, width);
    move_rect_keyed(destination, source, source_x, source_y, destination_pitch, source_pitch,
                    destination_x, destination_y, width, height, transparent);
}

void present_screen() { present_with_cursor(work_screen); }

void present_overlay_screen() { present_with_cursor(overlay_screen); }

// Records no rectangle: if the list holds others, presenting the overlay sends only those unless
// request_full_transfer was called.
void copy_work_to_overlay() {
    if (work_screen != nullptr && overlay_screen != nullptr) {
        std::memcpy(overlay_screen, work_screen, SCREEN_BYTES);
    }
}

void load_palette(const char* name) {
    // A null name counts as empty, because a std::string must not be built from a null pointer.
    std::string path = std::string("extras35\\") + (name != nullptr ? name : "");
    std::array<std::uint8_t, 768> colours{};
    if (!host::read_exact(path, colours.data(), colours.size())) {
        fatal_error(path.c_str(), 0);
    }
    live_palette = colours;
}

// Each step takes one 24th off, so the first upload is already darker and the last is exactly
// zero.
void fade_out(int pause_ms) {
    std::array<std::uint32_t, 768> accumulators{};
    for (std::size_t i = 0; i < accumulators.size(); ++i) {
        accumulators[i] = static_cast<std::uint32_t>(live_palette[i]) * FADE_STEPS;
    }
    for (int step = 0; step < FADE_STEPS; ++step) {
        for (std::size_t i = 0; i < accumulators.size(); ++i) {
            accumulators[i] -= live_palette[i];
        }
        upload_scaled_palette(accumulators);
        // A negative pause becomes 0; cast to unsigned it would turn into a huge one.
        pace_ms(static_cast<std::uint32_t>(std::max(pause_ms, 0)));
    }
    palette_faded = 1;
}

// Starts from zero, not from what is on the screen. A component of 10 is uploaded as 0 for two
// steps, as 1 at the third (30 / 24), and as exactly 10 at the last.
void fade_in(int pause_ms) {
    std::array<std::uint32_t, 768> accumulators{};
    for (int step = 0; step < FADE_STEPS; ++step) {
        for (std::size_t i = 0; i < accumulators.size(); ++i) {
            accumulators[i] += live_palette[i];
        }
        upload_scaled_palette(accumulators);
        pace_ms(static_cast<std::uint32_t>(std::max(pause_ms, 0)));
    }
    palette_faded = 0;
}

} // namespace vellamore
