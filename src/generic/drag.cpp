// Drag and drop between fields, drag images and pixel routines.
#include "generic/drag.h"

#include <algorithm>
#include <cstddef>

#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/input.h"
#include "generic/mouse.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/vga.h"
#include "platform/input.h"

namespace vellamore {

namespace {

// Runs a drag from button press to release: it cuts the source field out of the work screen,
// merges it with the arrow into one picture, makes that picture the mouse cursor and follows it
// until the buttons come up. drag_image owns the cursor's pixels while mouse_state points at them,
// so it may not be resized or freed until another cursor is in place. The drag offsets tell where
// the arrow's tip lies inside the picture. The result reaches the caller through selected_field,
// not through the return value. The remaining routines recolour, overlay, save and restore
// rectangles of pixels.
constexpr std::uint16_t RIGHT_BUTTON = 2;

std::vector<std::uint8_t> drag_image;
int drag_image_width = 0;
int drag_image_height = 0;

// DRAG_SOURCE_AND_TARGET passes both this test and is_target, so such a field can be picked up and
// dropped on.
bool is_source(std::uint8_t drag_class) {
    return drag_class == DRAG_SOURCE || drag_class == DRAG_SOURCE_AND_TARGET;
}
bool is_target(std::uint8_t drag_class) {
    return drag_class == DROP_TARGET || drag_class == DRAG_SOURCE_AND_TARGET;
}

// The field under the mouse (plus the drag offsets), NO_FIELD when none; a miss leaves
// selected_field as it was, as every hit test does.
std::uint16_t field_under_mouse() {
    hit_test_fields();
    // field_hit has to be asked first, since selected_field alone may still name a field from an
    // earlier hit.
    return field_hit != 0 ? selected_field : NO_FIELD;
}

// Makes a packed picture the cursor, its colour 255 transparent; it is kept in drag_image.
void take_picture_as_cursor(std::vector<std::uint8_t> image, int width, int height) {
    // The old cursor is erased while mouse_state still holds its size and position; after the new
    // width and height are set, the erase would work on the wrong rectangle. The new picture stays
    // hidden until someone shows it.
    force_cursor(0);
    drag_image = std::move(image);
    drag_image_width = width;
    drag_image_height = height;
    mouse_state.cursor_transparent = DRAG_IMAGE_TRANSPARENT;
    mouse_state.cursor_width = static_cast<std::uint16_t>(width);
    mouse_state.cursor_height = static_cast<std::uint16_t>(height);
    // The pointer is taken after the move, because the move replaces the vector's buffer.
    mouse_state.cursor_image = drag_image.data();
    cursor_is_drag_image = 1;
}

// The rectangle that is dragged: the whole field, or the first column of a row.
bool source_rectangle(int field, int& left, int& top, int& width, int& height) {
    FieldGeometry geometry;
    if (!current_field(field, geometry) || geometry.q == nullptr || geometry.type == 0) {
        return false;
    }
    left = geometry.q[WORD_LEFT];
    top = geometry.q[WORD_TOP];
    height = geometry.q[WORD_HEIGHT];
    width = geometry.q[WORD_WIDTH];
    if (geometry.type == FIELD_ROW) {
        int start = 0;
        int column_width = 0;
        // If the span of column 0 cannot be found, the width of the whole row stays in force.
        if (row_column_span(geometry, 0, start, column_width)) width = column_width;
    }
    return width > 0 && height > 0;
}

std::uint8_t field_fill_colour(int field) {
    FieldGeometry geometry;
    // The fallback equals the transparent colour, so recolouring the drag picture with it changes
    // nothing.
    if (!current_field(field, geometry) || geometry.q == nullptr) return DRAG_IMAGE_TRANSPARENT;
    return static_cast<std::uint8_t>(geometry.q[WORD_FILL] & 0xFF);
}

// Follows the mouse until every button is released: a target class field becomes the target,
// empty space clears both the target and selected_field.
std::uint16_t follow_drag() {
    std::uint16_t target = NO_FIELD;
    // Pumping before the loop brings the button state up to date, so a button already released
    // ends the drag at once.
    host::pump_events(); // the event pump also feeds the music
    while (mouse_state.buttons != 0) {
        hit_test_fields();
        if (field_hit == 0) {
            selected_field = NO_FIELD;
            target = NO_FIELD;
        } else if (is_target(field_drag_class(selected_field))) {
            // A field of another class leaves target alone. Passing over target field 4 and
            // releasing on non-target field 9 returns 4 with selected_field 9; the caller then
            // sees an invalid drop and redraws field 4.
            target = selected_field;
        }
        idle_wait_step();
        host::pump_events();
    }
    // The release itself: where the arrow was when the buttons came up.
    hit_test_fields();
    if (field_hit == 0) selected_field = NO_FIELD;
    return target;
}

} // namespace

bool make_drag_cursor_into(int left, int top, int width, int height, const std::uint8_t* source,
                           int hot_x, int hot_y, std::vector<std::uint8_t>& image,
                           int& image_width, int& image_height, int& arrow_x, int& arrow_y) {
    image.clear();
    const SpriteFrame* arrow = sprite_frame(SPRITE_SET_MISC, FRAME_ARROW_CURSOR);
    // The field's rectangle must lie wholly on the screen because its rows are copied without
    // clipping. The hot spot is not limited, as it only moves the arrow within the picture.
    if (arrow == nullptr || source == nullptr || width <= 0 || height <= 0 || left < 0 ||
        top < 0 || left + width > SCREEN_WIDTH || top + height > SCREEN_HEIGHT) {
        return false;
    }
    // The picture is the smallest rectangle holding both field and arrow. With left 100, width 80,
    // hot_x 175 and an arrow 12 wide, it runs from 100 to 187: image_width is 87, into_x 0 and
    // arrow_x 75. With hot_x 90 it starts at 90, so into_x is 10 and arrow_x 0.
    const int min_x = std::min(left, hot_x);
    const int min_y = std::min(top, hot_y);
    image_width = std::max(left + width, hot_x + arrow->width()) - min_x;
    image_height = std::max(top + height, hot_y + arrow->height()) - min_y;
    image.assign(static_cast<std::size_t>(image_width) * image_height, DRAG_IMAGE_TRANSPARENT);
    const int into_x = left - min_x;
    const int into_y = top - min_y;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from =
            source + static_cast<std::size_t>(top + row) * SCREEN_WIDTH + left;
        std::copy(from, from + width,
                  image.begin() + static_cast<std::ptrdiff_t>(into_y + row) * image_width +
                      into_x);
    }
    arrow_x = hot_x - min_x;
    arrow_y = hot_y - min_y;
    for (int row = 0; row < arrow->height(); ++row) {
        for (int column = 0; column < arrow->width(); ++column) {
            const std::uint8_t value =
                arrow->pixels[static_cast<std::size_t>(row) * arrow->width() + column];
            // Skipped pixels keep the field's picture, which was copied first, visible around the
            // arrow.
            if (value == arrow->transparent()) continue;
            image[static_cast<std::size_t>(arrow_y + row) * image_width + arrow_x + column] =
                value;
        }
    }
    return true;
}

bool make_drag_cursor(int left, int top, int width, int height, const std::uint8_t* source,
                      int hot_x, int hot_y) {
    std::vector<std::uint8_t> image;
    int image_width = 0;
    int image_height = 0;
    int arrow_x = 0;
    int arrow_y = 0;
    if (!make_drag_cursor_into(left, top, width, height, source, hot_x, hot_y, image,
                               image_width, image_height, arrow_x, arrow_y)) {
        return false;
    }
    // The picture is complete before the cursor is touched, so a failure above leaves the old
    // cursor as it was.
    take_picture_as_cursor(std::move(image), image_width, image_height);
    drag_offset_x = static_cast<std::int16_t>(arrow_x);
    drag_offset_y = static_cast<std::int16_t>(arrow_y);
    // The mouse position is the picture's top left corner, so this puts the copied field exactly
    // over the original.
    set_mouse_position(std::min(left, hot_x), std::min(top, hot_y));
    // The picture may touch the right and bottom edges: at 87 wide, the largest x is 640 - 87 =
    // 553.
    set_mouse_limits(0, SCREEN_WIDTH - image_width, 0, SCREEN_HEIGHT - image_height);
    return true;
}

bool make_picture_cursor(const std::uint8_t* source, int left, int top, int width, int height) {
    if (source == nullptr || width <= 0 || height <= 0 || left < 0 || top < 0 ||
        left + width > SCREEN_WIDTH || top + height > SCREEN_HEIGHT) {
        return false;
    }
    std::vector<std::uint8_t> image(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = source + static_cast<std::size_t>(top + row) * SCREEN_WIDTH + left;
        std::copy(from, from + width, image.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    take_picture_as_cursor(std::move(image), width, height);
    // Without an arrow in the picture the hot spot is its top left corner. Position and limits are
    // left as they were.
    drag_offset_x = 0;
    drag_offset_y = 0;
    return true;
}

void free_drag_cursor() {
    // The cursor still points here when set_cursor_image found no arrow frame and kept the old
    // image. The empty test matters because data() of an empty vector may be null and would match
    // a null cursor image.
    if (mouse_state.cursor_image == drag_image.data() && !drag_image.empty()) {
        mouse_state.cursor_image = nullptr; // never leave the cursor on freed pixels
    }
    drag_image.clear();
    drag_image.shrink_to_fit();
    drag_image_width = 0;
    drag_image_height = 0;
}

const std::vector<std::uint8_t>& drag_cursor_image() { return drag_image; }
int drag_cursor_width() { return drag_image_width; }
int drag_cursor_height() { return drag_image_height; }

int drag_between_fields(std::uint8_t& highlighted_slot) {
    // EVENT_MOUSE_DOWN tells the caller that no drag took place, so the press can be handled as a
    // plain click.
    if ((mouse_state.buttons & RIGHT_BUTTON) != 0) return EVENT_MOUSE_DOWN;
    const std::uint16_t source = field_under_mouse();
    if (source == NO_FIELD || !is_source(field_drag_class(source))) return EVENT_MOUSE_DOWN;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    if (!source_rectangle(source, left, top, width, height)) return EVENT_MOUSE_DOWN;
    // The press position is saved now because make_drag_cursor moves the mouse to the field's
    // corner.
    const int x0 = mouse_state.mouse_x;
    const int y0 = mouse_state.mouse_y;

    if (highlighted_slot != NO_FIELD) draw_field(highlighted_slot);
    highlighted_slot = static_cast<std::uint8_t>(source);

    if (!make_drag_cursor(left, top, width, height, work_screen, left + width / 2,
                          top + height / 2)) {
        return EVENT_MOUSE_DOWN;
    }
    // Within the limits, this brings the arrow's tip back to the press, give or take a pixel. A
    // press at x = 150 in a field 80 wide puts the picture at 111 and the tip, 40 further in, at
    // 151.
    set_mouse_position(x0 - width / 2 + 1, y0 - height / 2 + 1);
    // Only the text and the arrow stay opaque: the field's own background shows through.
    recolour_rect(drag_image.data(), 0, 0, drag_image_width, drag_image_height,
                  DRAG_IMAGE_TRANSPARENT, field_fill_colour(source));
    force_cursor(1);
    present_screen();

    const std::uint16_t target = follow_drag();
    mouse_buttons_last = 0;

    // The drop is judged by the field under the arrow at the release, not by the last target
    // passed. On a valid drop nothing is redrawn here, and selected_field names the receiving
    // field.
    const bool valid = selected_field != NO_FIELD && is_target(field_drag_class(selected_field));
    if (!valid) {
        if (target != NO_FIELD) draw_field(target);
        if (highlighted_slot != NO_FIELD) draw_field(highlighted_slot);
        present_screen();
    }
    // Back to the arrow, with the pointer where the arrow's tip was: the arrow and its limits
    // first, so that the drag image's limits do not hold the tip back near the edges.
    show_cursor(0);
    // The tip is worked out before set_cursor_image, which clears both offsets.
    const int tip_x = mouse_state.mouse_x + drag_offset_x;
    const int tip_y = mouse_state.mouse_y + drag_offset_y;
    set_cursor_image(CURSOR_ARROW, 0);
    set_mouse_position(tip_x, tip_y);
    show_cursor(1);
    // Freed only after the arrow has replaced the drag picture as the cursor.
    free_drag_cursor();
    // KEY_ENTER is returned for a failed drop too; only selected_field and its class tell the two
    // apart.
    return KEY_ENTER;
}

// The three extra arguments are ignored; the fields come from the shared field state as in the
// other overload.
int drag_between_fields(std::uint8_t& highlighted_slot, const std::uint8_t* /*drag_classes*/,
                        const FieldEntry* /*fields*/, const std::uint16_t* /*words*/) {
    return drag_between_fields(highlighted_slot);
}

void recolour_rect(std::uint8_t* image, int x, int y, int width, int height,
                   std::uint8_t new_colour, std::uint8_t old_colour) {
    if (image == nullptr) return;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            // The rectangle's width is also the row length, which suits a packed picture handled
            // whole, as the drag picture is with x and y 0.
            std::uint8_t& pixel = image[static_cast<std::size_t>(row) * width + column];
            if (pixel == old_colour) pixel = new_colour;
        }
    }
}

void silhouette_rect(std::uint8_t* buffer, int x, int y, int pitch, int width, int height,
                     std::uint8_t colour, std::uint8_t key_colour) {
    if (buffer == nullptr) return;
    for (int row = y; row < y + height; ++row) {
        // Columns run from x + 1 to x + width: x 10 and width 3 change columns 11, 12 and 13.
        // overlay_except_key has the same shift, so equal coordinates meet the same pixels in
        // both.
        for (int column = x + 1; column <= x + width; ++column) {
            std::uint8_t& pixel = buffer[static_cast<std::size_t>(row) * pitch + column];
            if (pixel != key_colour) pixel = colour;
        }
    }
}

void overlay_except_key(std::uint8_t* destination, int x, int y, int pitch, int width,
                        int height, const std::uint8_t* image, std::uint8_t key_colour) {
    if (destination == nullptr || image == nullptr) return;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            std::uint8_t& pixel =
                destination[static_cast<std::size_t>(y + row) * pitch + x + 1 + column];
            // The key colour is looked up in the destination, not in the image: the image appears
            // only where the destination holds something else.
            if (pixel != key_colour) pixel = image[static_cast<std::size_t>(row) * width + column];
        }
    }
}

bool save_screen_area(SavedScreenArea& area, const std::uint8_t* screen, int x, int y,
                      int width, int height) {
    // Clearing first means a refused rectangle leaves no pixels, and restore_screen_area does
    // nothing with such an area.
    area = SavedScreenArea{};
    if (screen == nullptr || width <= 0 || height <= 0 || x < 0 || y < 0 ||
        x + width > SCREEN_WIDTH || y + height > SCREEN_HEIGHT) {
        return false;
    }
    area.height = static_cast<std::uint16_t>(height);
    area.width = static_cast<std::uint16_t>(width);
    area.y = static_cast<std::uint16_t>(y);
    area.x = static_cast<std::uint16_t>(x);
    area.pixels.resize(static_cast<std::size_t>(width) * height);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* from = screen + static_cast<std::size_t>(y + row) * SCREEN_WIDTH + x;
        std::copy(from, from + width,
                  area.pixels.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    return true;
}

void restore_screen_area(const SavedScreenArea& area, std::uint8_t* screen) {
    if (screen == nullptr || area.pixels.empty()) return;
    // The saved rectangle was checked against the screen when it was taken, so it goes back to the
    // same place at full size.
    blit_opaque(screen, area.pixels.data(), SCREEN_WIDTH, area.height, area.width, area.x,
                area.y);
}

} // namespace vellamore
