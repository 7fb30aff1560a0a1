// Screen descriptors and the drawing of their fields.
#include "generic/fields.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "generic/animate.h"
#include "generic/sctrans.h"
#include "generic/screens2.h"
#include "generic/vga.h"
#include "platform/files.h"

namespace vellamore {

// Draws the fields of a screen from its descriptor and renders some screens as a character grid. A
// field number is turned into checked geometry by descriptor_field; the background or frame is
// then put on work_screen, and the text comes from the screen's field_text callback and goes on
// top. Drawing works on current_screen, so set_current_descriptor has to come first. The text grid
// path takes its descriptor by screen number instead and leaves current_screen alone.
const ScreenDescriptor* current_screen = nullptr;
// Raised to 1 by the drawing functions, some of them even when the field turns out not to be
// drawable. Nothing here lowers it again.
std::uint8_t screen_redrawn = 0;
// Set before the text callback runs, so that a callback can tell which look it is supplying text
// for.
std::uint8_t field_look = LOOK_NORMAL;
// Each hook is tested for null before it is called, so a bar button can be drawn with some of its
// pieces absent.
BarPieceHooks bar_piece_hooks;

namespace {

// The walk stops here even if a field list lost its end marker.
constexpr int FIELD_WALK_LIMIT = 255;

// Halving rounds down, also for negative values (a font taller than its row).
int floor_half(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

// Positions are read as signed so that a field partly off the screen is cut, not wrapped.
int position(std::uint16_t word) { return static_cast<std::int16_t>(word); }

// How many words a field of a type needs from its word index on.
std::size_t words_needed(std::uint16_t type) {
    // The result is a count, hence the + 1 on the last offset used. An unlisted type gives 0,
    // which descriptor_field takes as "not drawable".
    switch (type) {
    case FIELD_ROW: return WORD_BREAKS + 1;
    case FIELD_BOX:
    case FIELD_BUTTON: return WORD_HIGHLIGHT_FILL + 1;
    case FIELD_SPRITE_BUTTON: return WORD_LEFT + 1;
    default: return 0;
    }
}

// The breaks lie elsewhere in the same word table, so they need their own bounds check. A row with
// n breaks has columns 0 to n; keeping n below NO_COLUMN means that no real column number equals
// that marker.
bool row_breaks_fit(const ScreenDescriptor& screen, const std::uint16_t* q) {
    const std::size_t first = q[WORD_BREAKS];
    const std::size_t count = q[WORD_BREAK_COUNT];
    return count < NO_COLUMN && first + count <= screen.word_count;
}

// The geometry of a drawable field, false for the rest (also for an unknown field number).
bool drawable_field(int field, FieldGeometry& geometry) {
    // current_field also returns true for a listed field whose data is unusable, leaving type 0,
    // so both tests are needed before g.q may be read.
    return current_field(field, geometry) && geometry.type != 0;
}

// Unchecked: g must have passed drawable_field or an equal test, and the offset must lie within
// what words_needed counted for its type.
std::uint16_t word(const FieldGeometry& g, int offset) { return g.q[offset]; }

// Places one text inside its field and draws it. Both style and text are modified on the way, so
// callers hand over copies of their own. A type without text, such as a sprite button, draws
// nothing.
void draw_text_at(const FieldGeometry& g, int column, bool highlighted, TextStyle& style,
                  char* text) {
    // The callback may have filled the whole buffer, so the end is forced before the text is used
    // as a string.
    text[FIELD_TEXT_BYTES - 1] = '\0';
    const int top = position(word(g, WORD_TOP));
    const int left = position(word(g, WORD_LEFT));
    const int height = word(g, WORD_HEIGHT);
    int x = left;
    int width = word(g, WORD_WIDTH);
    int y = top;
    int th = font_height(style.font);
    switch (g.type) {
    case FIELD_ROW:
        if (!row_column_span(g, column, x, width)) return;
        // With a height of 20 and a font height of 11 this gives top + 4 + 1. A font taller than
        // the row gives a negative half, which moves the text up.
        y = top + floor_half(height - th) + 1;
        break;
    case FIELD_BOX:
        y = (style.alignment & ALIGN_NO_VERTICAL_CENTRE) != 0 ? top + 1
                                                               : top + floor_half(height - th) + 2;
        break;
    case FIELD_BUTTON:
        // Buttons centre their text whatever alignment the callback chose.
        style.alignment = ALIGN_CENTRE;
        // A bar button overrides font and colours too. Its y is a fixed offset from the top, so
        // th, measured with the font that was replaced, plays no part.
        if (word(g, WORD_FILL) == BUTTON_BAR) {
            style.font = highlighted ? FONT_BUTTON_HIGHLIGHT : FONT_BUTTON;
            style.ink = 0;
            style.shadow = 0;
            style.grid_alignment = 0;
            y = top + (highlighted ? 13 : 10);
        } else {
            y = top + floor_half(height) - floor_half(th);
            // The highlighted text moves one pixel down and one to the right. An odd height
            // already moves it down in the normal look, so there only the sideways step shows.
            if (highlighted || height % 2 == 1) ++y;
            if (highlighted) ++x;
        }
        break;
    default:
        return;
    }
    // The anchor is the left end, right end or middle of the text. For x = 100 and width = 50 it
    // is 103, 146 or 125.
    int anchor = x + 3;
    switch (style.alignment & ALIGN_MASK) {
    case ALIGN_RIGHT: anchor = x + width - 4; break;
    case ALIGN_CENTRE: anchor = x + floor_half(width); break;
    default: break;
    }
    fit_text(style, width, text);
    draw_text(style, y, anchor, text);
}

// Draws the frame (or bar) of a button in one of its looks.
void draw_button_frame(const FieldGeometry& g, std::uint8_t look) {
    // For a button the two fill words are not colours: the first holds the frame style, the low
    // byte of the second the bevel depth.
    const std::uint16_t style = word(g, WORD_FILL);
    const int top = position(word(g, WORD_TOP));
    const int left = position(word(g, WORD_LEFT));
    const int width = word(g, WORD_WIDTH);
    const int height = word(g, WORD_HEIGHT);
    const int depth = word(g, WORD_HIGHLIGHT_FILL) & 0xFF;
    // Tested before the style, so every button style shows the same bevel while pressed.
    if (look == LOOK_PRESSED) {
        draw_bevel_box(top, left, width, height, depth, BEVEL_PRESSED, true);
        return;
    }
    const bool highlighted = look == LOOK_HIGHLIGHTED;
    switch (style) {
    case BUTTON_BAR: {
        auto bar = highlighted ? bar_piece_hooks.draw_pressed_bar : bar_piece_hooks.draw_raised_bar;
        if (bar != nullptr) bar(left, top, width);
        // The ends are swapped on purpose, so that neighbouring bar buttons join.
        if (bar_piece_hooks.draw_bar_left_end != nullptr) {
            bar_piece_hooks.draw_bar_left_end(left + width - 1, top);
        }
        if (bar_piece_hooks.draw_bar_right_end != nullptr) {
            bar_piece_hooks.draw_bar_right_end(left - 5, top);
        }
        add_dirty_rect(top, left, height, width);
        return;
    }
    case BUTTON_PLAIN:
        draw_plain_box(top, left, width, height, highlighted);
        return;
    case BUTTON_BEVEL:
        draw_bevel_box(top, left, width, height, depth, highlighted ? BEVEL_HIGHLIGHTED : BEVEL_NORMAL,
                       true);
        return;
    case BUTTON_BEVEL_FLAT:
        if (highlighted) {
            draw_bevel_box(top, left, width, height, depth, BEVEL_HIGHLIGHTED, true);
        } else {
            draw_bevel_box(top, left, width, height, depth, BEVEL_FLAT_NORMAL, false);
        }
        return;
    default:
        // No frame in the normal look, the bevelled highlight.
        if (highlighted) draw_bevel_box(top, left, width, height, depth, BEVEL_HIGHLIGHTED, true);
        return;
    }
}

// Common path of the normal and highlighted looks. The background goes first because it would
// otherwise cover the text. The looks differ in fill word, frame or sprite and in the text's
// highlight flag.
void draw_field_look(int field, std::uint8_t look) {
    screen_redrawn = 1;
    FieldGeometry g;
    if (!drawable_field(field, g)) return;
    const bool highlighted = look != LOOK_NORMAL;
    const std::uint16_t fill = word(g, highlighted ? WORD_HIGHLIGHT_FILL : WORD_FILL);
    switch (g.type) {
    case FIELD_ROW: {
        const int top = position(word(g, WORD_TOP));
        const int height = word(g, WORD_HEIGHT);
        // Runs up to and including the break count, since n breaks make n + 1 columns. Filling
        // column by column leaves the pixel before each break untouched, so divider lines there
        // survive.
        for (int column = 0; column <= word(g, WORD_BREAK_COUNT); ++column) {
            int start = 0;
            int width = 0;
            row_column_span(g, column, start, width);
            fill_rect(top, start, height, width, fill);
            draw_field_text(field, column, highlighted ? 1 : 0);
        }
        return;
    }
    case FIELD_BOX:
        fill_rect(position(word(g, WORD_TOP)), position(word(g, WORD_LEFT)), word(g, WORD_HEIGHT),
                  word(g, WORD_WIDTH), fill);
        draw_field_text(field, 0, highlighted ? 1 : 0);
        return;
    case FIELD_BUTTON:
        draw_button_frame(g, look);
        draw_field_text(field, 0, highlighted ? 1 : 0);
        return;
    case FIELD_SPRITE_BUTTON:
        draw_sprite_button(word(g, WORD_FILL), position(word(g, WORD_TOP)),
                           position(word(g, WORD_LEFT)), highlighted ? 1 : 0);
        return;
    default:
        return;
    }
}

} // namespace

// Keeps the pointer without copying, so the descriptor must outlive its time as current screen.
// The hook makes input look fields up in the same descriptor that drawing uses.
void set_current_descriptor(const ScreenDescriptor* screen) {
    current_screen = screen;
    input_hooks.screen_field = &current_field;
}

bool current_field(int field, FieldGeometry& geometry) {
    return descriptor_field(current_screen, field, geometry);
}

// True means that the field number is in the list; only a non-zero geometry.type means that its
// words can be used. The geometry is cleared first, so no failure leaves old pointers in it.
bool descriptor_field(const ScreenDescriptor* screen, int field, FieldGeometry& geometry) {
    geometry = FieldGeometry{};
    if (screen == nullptr || screen->fields == nullptr || field < 0 || field >= FIELD_WALK_LIMIT) {
        return false;
    }
    // Walks from the start because the list has no stored length: an end marker at or before the
    // wanted entry means that the number is too high, and nothing past the marker is read.
    for (int i = 0; i <= field; ++i) {
        if (screen->fields[i].type == FIELD_END) return false;
    }
    const FieldEntry entry = screen->fields[field];
    const std::size_t needed = words_needed(entry.type);
    // With 40 words in the table, a field at index 35 that needs 5 words fits, while one that
    // needs 6 is reported without geometry.
    if (needed == 0 || screen->words == nullptr ||
        static_cast<std::size_t>(entry.word_index) + needed > screen->word_count) {
        return true; // known to the list, but nothing to draw or hit
    }
    const std::uint16_t* q = screen->words + entry.word_index;
    if (entry.type == FIELD_ROW && !row_breaks_fit(*screen, q)) return true;
    geometry.type = entry.type;
    geometry.q = q;
    geometry.words = screen->words;
    return true;
}

// Stops at the same limit as descriptor_field, so the highest field number either accepts is 254.
int current_field_count() {
    const ScreenDescriptor* screen = current_screen;
    if (screen == nullptr || screen->fields == nullptr) return 0;
    int count = 0;
    while (count < FIELD_WALK_LIMIT && screen->fields[count].type != FIELD_END) ++count;
    return count;
}

// The classes have a count of their own, so a field beyond that table is simply not draggable.
std::uint8_t field_drag_class(int field) {
    const ScreenDescriptor* screen = current_screen;
    if (screen == nullptr || screen->drag_classes == nullptr || field < 0 ||
        static_cast<std::size_t>(field) >= screen->drag_class_count) {
        return DRAG_NONE;
    }
    // The top bit is not part of the class: 0x82 gives class 2.
    return static_cast<std::uint8_t>(screen->drag_classes[field] & 0x7F);
}

// Gives the start and width of one column. For left 10, width 100 and breaks at 40 and 70, the
// columns are 10 wide 29, 40 wide 29 and 70 wide 40. On false, start and width are unchanged.
bool row_column_span(const FieldGeometry& row, int column, int& start, int& width) {
    if (row.type != FIELD_ROW || row.q == nullptr) return false;
    const int breaks = row.q[WORD_BREAK_COUNT];
    if (column < 0 || column > breaks) return false;
    const std::uint16_t* break_x = row.words + row.q[WORD_BREAKS];
    const int left = position(row.q[WORD_LEFT]);
    start = column == 0 ? left : break_x[column - 1];
    // An inner column ends one pixel short of its break; the last one runs to the full width of
    // the row.
    const int end = column < breaks ? break_x[column] - 1 : left + row.q[WORD_WIDTH];
    // Breaks that are out of order or too close give width 0, which fill_rect ignores.
    width = std::max(0, end - start);
    return true;
}

void draw_field(int field) {
    field_look = LOOK_NORMAL;
    draw_field_look(field, LOOK_NORMAL);
}

void draw_field_highlighted(int field) {
    field_look = LOOK_HIGHLIGHTED;
    draw_field_look(field, LOOK_HIGHLIGHTED);
}

// Works on buttons only; for another field field_look keeps its value. The text is drawn as
// highlighted, so it shifts together with the pressed frame.
void draw_button_pressed(int field) {
    screen_redrawn = 1;
    FieldGeometry g;
    if (!drawable_field(field, g) || g.type != FIELD_BUTTON) return;
    field_look = LOOK_PRESSED;
    draw_button_frame(g, LOOK_PRESSED);
    draw_field_text(field, 0, 1);
}

// Asks the callback for the text and style of one column. Unlike the overload that takes a text,
// it adds no dirty rectangle itself.
void draw_field_text(int field, int column, int highlighted) {
    FieldGeometry g;
    if (!drawable_field(field, g)) return;
    char text[FIELD_TEXT_BYTES] = {};
    TextStyle style{0, 0, 0, 0, 0};
    // drawable_field has already failed if there is no current screen, so only the callback needs
    // a test. Without one the text stays empty.
    if (current_screen->field_text != nullptr) {
        current_screen->field_text(field, column, style, text);
    }
    draw_text_at(g, column, highlighted != 0, style, text);
}

// Draws a caller's text in place of the callback's, in the normal look and, for a row, in column
// 0. The background is not repainted, so earlier text stays beneath.
void draw_field_text(int field, const char* text, const TextStyle& style) {
    FieldGeometry g;
    if (text == nullptr || !drawable_field(field, g)) return;
    char copy[FIELD_TEXT_BYTES] = {};
    // Copies at most one byte less than the buffer, which starts zeroed, so a longer text is cut
    // and still terminated.
    std::strncpy(copy, text, FIELD_TEXT_BYTES - 1);
    TextStyle chosen = style;
    draw_text_at(g, 0, false, chosen, copy);
    add_dirty_rect(position(word(g, WORD_TOP)), position(word(g, WORD_LEFT)), word(g, WORD_HEIGHT),
                   word(g, WORD_WIDTH));
    screen_redrawn = 1;
}

// Nothing is drawn or marked dirty for an empty rectangle or without a work screen.
void fill_rect(int top, int left, int height, int width, std::uint16_t colour) {
    if (height <= 0 || width <= 0 || work_screen == nullptr) return;
    // Compared as a full 16-bit value before the colour is narrowed to a byte below. The rectangle
    // is then copied from the same place in background_screen, which wipes whatever was drawn over
    // it.
    if (colour == RESTORE_COLOUR) {
        if (background_screen == nullptr) return;
        move_rect(work_screen, background_screen, left, top, SCREEN_WIDTH, SCREEN_WIDTH, left, top,
                  width, height);
    } else {
        const std::vector<std::uint8_t> block(static_cast<std::size_t>(height) * width,
                                              static_cast<std::uint8_t>(colour));
        put_image(work_screen, block.data(), SCREEN_WIDTH, height, width, left, top);
    }
    add_dirty_rect(top, left, height, width);
}

void draw_sprite_button(int style, int top, int left, int highlighted) {
    // Any style other than the wide one is drawn as the small button.
    const bool wide = style == SPRITE_BUTTON_WIDE;
    int frame = wide ? FRAME_WIDE_BUTTON : FRAME_SMALL_BUTTON;
    if (highlighted != 0) frame = wide ? FRAME_WIDE_BUTTON_HIGHLIGHT : FRAME_SMALL_BUTTON_HIGHLIGHT;
    screen_redrawn = 1;
    if (work_screen == nullptr) return;
    draw_sprite_frame(SPRITE_SET_MISC, frame, top, left, work_screen);
}

// Builds the box in a block of its own and puts it on the screen in one go. The outer edge is
// drawn first, then an inner panel set in by depth overwrites the middle. depth must not be
// negative, as it is used as an index into the block.
void draw_bevel_box(int top, int left, int width, int height, int depth,
                    const BevelColours& c, bool corners) {
    screen_redrawn = 1;
    if (width <= 0 || height <= 0 || work_screen == nullptr) return;
    const int w = width;
    const int h = height;
    const int d = depth;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(w) * h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            std::uint8_t colour = c.face;
            // Light is tested before dark, so the top right and bottom left corner pixels come out
            // light. With corners set, one more pixel is added diagonally inside the top right and
            // bottom right corners.
            if (i == 0 || j == 0 || (corners && i == w - 2 && j == 1)) {
                colour = c.light;
            } else if (j == h - 1 || i == w - 1 || (corners && i == w - 2 && j == h - 2)) {
                colour = c.dark;
            }
            block[static_cast<std::size_t>(j) * w + i] = colour;
        }
    }
    // For a 20 x 10 box of depth 3 the panel covers columns 3 to 16 and rows 3 to 6. Depth 0
    // overwrites the outer edge as well; a depth of half the height or more leaves the loop empty.
    for (int j = d; j <= h - d - 1; ++j) {
        for (int i = d; i <= w - d - 1; ++i) {
            std::uint8_t colour = c.face;
            if (i == d || j == d) {
                colour = c.inner_light;
            } else if (i == w - d - 1 || j == h - d - 1) {
                colour = c.inner_dark;
            }
            block[static_cast<std::size_t>(j) * w + i] = colour;
        }
    }
    put_image(work_screen, block.data(), SCREEN_WIDTH, h, w, left, top);
    add_dirty_rect(top, left, h, w);
}

// Draws a one-pixel ring, a shaded second ring inside it and a flat face, with fixed palette
// colours instead of a BevelColours set.
void draw_plain_box(int top, int left, int width, int height, bool highlighted) {
    screen_redrawn = 1;
    if (width <= 0 || height <= 0 || work_screen == nullptr) return;
    const int w = width;
    const int h = height;
    const std::uint8_t face = highlighted ? 127 : 6;
    const std::uint8_t ring = highlighted ? 1 : 9;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(w) * h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            std::uint8_t colour = face;
            if (i == 0 || i == w - 1 || j == 0 || j == h - 1) {
                // The order of the tests matters: once the outer ring and the face are dealt with,
                // the remaining branches see only pixels of the second ring.
                colour = ring;
            } else if (i > 1 && i < w - 2 && j > 1 && j < h - 2) {
                colour = face;
            } else if (i == 1 && j == 1) {
                colour = 127;
            } else if ((i == 1 && j < h - 2) || (i == w - 2 && j == 1)) {
                colour = 6;
            } else if (highlighted) {
                colour = 5;
            } else {
                // In a normal 20 x 10 box, columns 2 to 17 of row 1 get 5, while row 8 and the
                // right side from row 2 down get 7.
                colour = (j == 1 && i > 1 && i < w - 2) ? 5 : 7;
            }
            block[static_cast<std::size_t>(j) * w + i] = colour;
        }
    }
    put_image(work_screen, block.data(), SCREEN_WIDTH, h, w, left, top);
    add_dirty_rect(top, left, h, w);
}

namespace {

// The printable fields of the screens 0-19: first field and the field after the last.
struct PrintRange {
    int first;
    int end;
};
// Indexed by screen number. Equal bounds mean that the screen prints nothing; {3, 34} prints
// fields 3 to 33.
constexpr std::array<PrintRange, 20> print_ranges = {{{3, 34},
                                                      {22, 53},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 27},
                                                      {0, 16},
                                                      {0, 13},
                                                      {0, 16},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {4, 101},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0}}};

// Converts pixels to character cells of 4 x 8, with an origin at x = 10, y = 4. At top 20, x 50
// and width 82 the text goes to row 2, column 10, with room for 20 characters.
void put_grid_text(TextGrid& grid, int top, int x, int width, const TextStyle& style,
                   const char* text) {
    const int row = top < 4 ? 0 : (top - 4) / 8;
    // The last grid row is never written here, nor are the last two columns, which the loop below
    // leaves out.
    if (row >= TEXT_GRID_ROWS - 1) return;
    const int column = x < 10 ? 0 : (x - 10) / 4;
    const int space = std::max(0, (width - 2) / 4);
    const int length = std::min(static_cast<int>(std::strlen(text)), space);
    int start = column + 1;
    // Uses grid_alignment, which is separate from the alignment used on screen. With column 10,
    // space 20 and 6 characters, the text starts at 11 by default, 17 centred and 24
    // right-aligned.
    if (style.grid_alignment == ALIGN_CENTRE) {
        start = column + (space - length) / 2;
    } else if (style.grid_alignment == ALIGN_RIGHT) {
        start = column + space - length;
    }
    for (int i = 0; i < length; ++i) {
        const int at = start + i;
        if (at >= 0 && at < TEXT_GRID_COLUMNS - 2) grid[row][at] = text[i];
    }
}

// Calls the callback of the given screen, which the caller must have checked for null. The style
// matters here only for its grid alignment.
void render_one(const ScreenDescriptor& screen, int field, int column, TextGrid& grid,
                int top, int x, int width) {
    char text[FIELD_TEXT_BYTES] = {};
    TextStyle style{0, 0, 0, 0, 0};
    screen.field_text(field, column, style, text);
    text[FIELD_TEXT_BYTES - 1] = '\0';
    put_grid_text(grid, top, x, width, style, text);
}

} // namespace

// Adds the texts of a screen's printable rows and boxes to the grid; buttons are left out. Cells
// that receive no text keep their content, so clearing the grid is up to the caller.
void render_field_as_text(int screen_number, TextGrid& grid) {
    if (screen_number < 0 || screen_number >= static_cast<int>(print_ranges.size())) return;
    const ScreenDescriptor* screen = screen_descriptor(screen_number);
    if (screen == nullptr || screen->field_text == nullptr) return;
    const PrintRange range = print_ranges[static_cast<std::size_t>(screen_number)];
    for (int field = range.first; field < range.end; ++field) {
        FieldGeometry g;
        // A field list shorter than its range ends the printing early.
        if (!descriptor_field(screen, field, g)) break;
        const int top = position(word(g, WORD_TOP));
        if (g.type == FIELD_ROW) {
            for (int column = 0; column <= word(g, WORD_BREAK_COUNT); ++column) {
                int start = 0;
                int width = 0;
                row_column_span(g, column, start, width);
                render_one(*screen, field, column, grid, top, start, width);
            }
        } else if (g.type == FIELD_BOX) {
            render_one(*screen, field, 0, grid, top, position(word(g, WORD_LEFT)),
                       word(g, WORD_WIDTH));
        }
    }
}

// Lays the characters of a file over the grid. A missing, empty or unreadable file leaves the grid
// unchanged.
void read_pag_grid(const char* path, TextGrid& grid) {
    const auto size = host::file_size(path);
    if (!size || *size == 0) return;
    std::vector<char> bytes(static_cast<std::size_t>(*size));
    if (!host::read_exact(path, bytes.data(), bytes.size())) return;
    int row = 0;
    int position_on_line = 0;
    for (const char c : bytes) {
        if (row >= TEXT_GRID_ROWS) break;
        if (c == '\n') {
            ++row;
            position_on_line = 0;
            continue;
        }
        // Only digits and capital letters are stored. Other characters still take up their place,
        // so the grid shows through there and later characters keep their column.
        const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
        if (kept && position_on_line < TEXT_GRID_COLUMNS) grid[row][position_on_line] = c;
        // A tab counts as two columns: in "A", tab, "B" the letters land in columns 0 and 3.
        // Counting goes on past the right edge, where nothing is stored.
        position_on_line += c == '\t' ? 2 : 1;
    }
}

} // namespace vellamore
