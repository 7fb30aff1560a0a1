// Vertical and horizontal scroll bars for lists longer than their rows. The bar keeps no list
// state: the screen keeps the first visible row and the thumb percent (list_first_row and
// list_thumb_percent, shared by all list screens) and passes its geometry on every call. A
// mouse action on the bar comes back as KEY_ENTER with a scroll code in selected_field.
#pragma once

#include <cstdint>

namespace vellamore {

constexpr std::uint16_t SCROLL_LINE_UP = 0xffff;
constexpr std::uint16_t SCROLL_LINE_DOWN = 0xfffe;
constexpr std::uint16_t SCROLL_PAGE_UP = 0xfffd;
constexpr std::uint16_t SCROLL_PAGE_DOWN = 0xfffc;
constexpr std::uint16_t SCROLL_THUMB = 0xfffb;
constexpr std::uint16_t SCROLL_COLUMN_LEFT = 0xfffa;
constexpr std::uint16_t SCROLL_COLUMN_RIGHT = 0xfff9;
constexpr std::uint16_t SCROLL_PAGE_LEFT = 0xfff8;
constexpr std::uint16_t SCROLL_PAGE_RIGHT = 0xfff7;
constexpr std::uint16_t SCROLL_COLUMN_THUMB = 0xfff6;

// The pause of a held click on an arrow or a page area before its step is taken.
constexpr std::uint32_t SCROLL_STEP_MS = 100;

extern std::uint32_t list_first_row;
extern std::uint32_t list_thumb_percent;

// Where the thumb starts for a first row: top + first x (bottom - top - thumb) / (n - v), top
// when the list fits.
int thumb_position(int start, int end, int thumb_size, std::uint32_t first, std::uint32_t count,
                   std::uint32_t visible);
// Applies a vertical scroll code (SCROLL_LINE_UP..SCROLL_THUMB, or the column codes with
// `columns`) to the first row and highlighted field; true when it moved anything.
bool apply_scroll_code(std::uint32_t& first, std::uint32_t percent, std::uint16_t code,
                       std::uint32_t count, int first_field, std::uint32_t visible,
                       std::uint16_t& highlighted, bool columns = false);

void list_scroller_setup(int top, int bottom, int x, std::uint32_t visible, std::uint32_t count,
                         std::uint32_t first);
// The track and the thumb at thumb_y, without the arrows (a slider on the profile and
// scouting screens).
void draw_list_scroller(int thumb_y, int x, int bottom, int top);
int list_scroll_mouse(std::uint32_t first, std::uint32_t& percent, int x, int top, int bottom,
                      std::uint32_t count, std::uint32_t visible);
void list_scroll_keys(std::uint32_t& first, std::uint32_t percent, std::uint16_t code,
                      std::uint32_t count, int first_field, std::uint32_t visible, int top,
                      int bottom, int x, std::uint16_t& highlighted, int redraw);

void column_scroller_setup(int start, int end, int y, std::uint32_t visible, std::uint32_t count,
                           std::uint32_t first);
int column_scroll_mouse(std::uint32_t first, std::uint32_t& percent, int y, int start, int end,
                        std::uint32_t count, std::uint32_t visible);
void column_scroll_keys(std::uint32_t& first, std::uint32_t percent, std::uint16_t code,
                        std::uint32_t count, int first_field, std::uint32_t visible, int start,
                        int end, int y, std::uint16_t& highlighted, int redraw);

// Both scrollers set up with all arguments 0 (draws nothing).
void reset_scrollers();

} // namespace vellamore
