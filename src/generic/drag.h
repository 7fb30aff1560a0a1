// Drag and drop between the fields of the current screen, the drag image that serves as the
// cursor while a row is dragged, and small pixel routines that recolour or paint parts of an
// image (slider bars, emphasis gauges, saved screen areas).
#pragma once

#include <cstdint>
#include <vector>

#include "generic/fields.h"

namespace vellamore {

// The transparent colour of a drag image.
constexpr std::uint8_t DRAG_IMAGE_TRANSPARENT = 255;

// Called by a run callback on EVENT_MOUSE_DOWN. Returns EVENT_MOUSE_DOWN when no drag starts
// (the right button is held, or the press is not on a field whose drag class is DRAG_SOURCE or
// DRAG_SOURCE_AND_TARGET); otherwise follows the drag until every button is released and
// returns KEY_ENTER (13) with the field under the release in selected_field (NO_FIELD when it
// was on no field). The caller must check the drop field's role before acting on it.
// highlighted_slot names the field the caller shows highlighted (NO_FIELD: none); it becomes
// the source of the drag. The drag classes and geometry are those of the current screen.
int drag_between_fields(std::uint8_t& highlighted_slot);
// The same with the caller's tables named, as screens pass them; they must be the current
// screen's (the bounded readers of generic/fields.h are used).
int drag_between_fields(std::uint8_t& highlighted_slot, const std::uint8_t* drag_classes,
                        const FieldEntry* fields, const std::uint16_t* words);

// Builds the drag image of the rectangle (left, top, width, height) of a 640-pixel-wide source
// with the arrow drawn at (hot_x, hot_y) into `image`, without making it the cursor. Returns
// the image's width and height and where the arrow sits in it. False (image empty) when the
// arrow is not loaded or the rectangle is empty or leaves the screen.
bool make_drag_cursor_into(int left, int top, int width, int height, const std::uint8_t* source,
                           int hot_x, int hot_y, std::vector<std::uint8_t>& image,
                           int& image_width, int& image_height, int& arrow_x, int& arrow_y);
// Makes such an image the cursor: erases the cursor, sets the drag offsets to the arrow's
// place, the limits to keep the image on the screen and the mouse to the image's top-left.
// False, the cursor left as it was, when the image cannot be built.
bool make_drag_cursor(int left, int top, int width, int height, const std::uint8_t* source,
                      int hot_x, int hot_y);
// Makes a plain copy of the rectangle (left, top, width, height) of a 640-pixel-wide source
// the cursor (no arrow, drag offsets 0, colour 255 transparent): a horizontal scroll thumb
// follows the pointer this way. The cursor is erased first; limits and position are the
// caller's. False, the cursor left as it was, when the rectangle is empty or leaves the screen.
bool make_picture_cursor(const std::uint8_t* source, int left, int top, int width, int height);
// Frees the drag image (after the arrow has been made the cursor again).
void free_drag_cursor();
// The current drag image (empty when none), its width and height.
const std::vector<std::uint8_t>& drag_cursor_image();
int drag_cursor_width();
int drag_cursor_height();

// In a block whose pitch is `width`, the rectangle (x, y, width, height) gets new_colour
// wherever it holds old_colour (used on whole images, x and y 0).
void recolour_rect(std::uint8_t* image, int x, int y, int width, int height,
                   std::uint8_t new_colour, std::uint8_t old_colour);
// Paints every pixel that is not key_colour with `colour`, over columns x + 1 to x + width of
// rows y to y + height - 1.
void silhouette_rect(std::uint8_t* buffer, int x, int y, int pitch, int width, int height,
                     std::uint8_t colour, std::uint8_t key_colour);
// Copies a packed width x height image over columns x + 1 to x + width of each row, except
// where the destination holds key_colour.
void overlay_except_key(std::uint8_t* destination, int x, int y, int pitch, int width,
                        int height, const std::uint8_t* image, std::uint8_t key_colour);

// A rectangle of a 640 x 480 screen kept aside to be put back later.
struct SavedScreenArea {
    std::uint16_t kind = 0;
    std::uint16_t height = 0;
    std::uint16_t width = 0;
    std::uint16_t y = 0;
    std::uint16_t x = 0;
    std::vector<std::uint8_t> pixels;
};
// False (area emptied) when the rectangle is empty or leaves the screen.
bool save_screen_area(SavedScreenArea& area, const std::uint8_t* screen, int x, int y,
                      int width, int height);
// Copies the saved pixels back (blit_opaque); nothing for an empty area.
void restore_screen_area(const SavedScreenArea& area, std::uint8_t* screen);

} // namespace vellamore
