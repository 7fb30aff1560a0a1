// Screen descriptors and the drawing of their fields.
//
// Every screen is described by a static ScreenDescriptor: its background picture, its list of
// fields whose geometry sits in a table of 16-bit words, the drag roles of the fields, and
// three callbacks (set-up, field text, run). Fields are the clickable and text-bearing areas:
// table rows split into columns, text boxes, buttons and small sprite buttons. This module
// draws them in their normal, highlighted and pressed looks, asking the screen's field-text
// callback for every text. The screen table and the loop that runs a descriptor are in
// generic/screens2.h; the hit test over the same geometry is in generic/input.h.
//
// Descriptor data are checked where they are used as indexes: a field number past the end of
// the list, a word index past the word table, a drag class past its table or a row whose
// column breaks lie outside the table draws (and hits) nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "generic/font.h"
#include "generic/input.h" // FIELD_ROW, FIELD_BOX, FIELD_BUTTON, FIELD_SPRITE_BUTTON

namespace vellamore {

// Background list entries: kind, then the word index of the image number.
constexpr std::uint16_t BACKGROUND_END = 0;
constexpr std::uint16_t BACKGROUND_IMAGE = 1; // load the full-screen image word[index]
constexpr std::uint16_t BACKGROUND_KEEP = 2;  // the current picture stays (popups)
struct BackgroundEntry {
    std::uint16_t kind;
    std::uint16_t word_index;
};

// Field list entries: type (0 ends the list), then where the geometry starts in the words.
constexpr std::uint16_t FIELD_END = 0;
struct FieldEntry {
    std::uint16_t type;
    std::uint16_t word_index;
};
constexpr int MAX_SCREEN_FIELDS = 91;

// Word offsets of a field's geometry (q = words + word index).
constexpr int WORD_FILL = 0;  // rows, boxes: fill colour; buttons, sprite buttons: style
constexpr int WORD_TOP = 1;
constexpr int WORD_LEFT = 2;
constexpr int WORD_WIDTH = 3;
constexpr int WORD_HEIGHT = 4;
constexpr int WORD_HIGHLIGHT_FILL = 5; // rows, boxes; buttons: the depth in the low byte
constexpr int WORD_BREAK_COUNT = 6;    // rows: number of column breaks
constexpr int WORD_BREAKS = 7;         // rows: word index of the break x positions

// A fill colour that restores the rectangle from the background screen instead of filling.
constexpr std::uint16_t RESTORE_COLOUR = 0xFFFF;

// Button styles.
constexpr std::uint16_t BUTTON_BAR = 0;      // drawn with the menu bar's pieces
constexpr std::uint16_t BUTTON_PLAIN = 1;    // a plain framed box
constexpr std::uint16_t BUTTON_BEVEL = 2;    // bevelled box with single-pixel corners
constexpr std::uint16_t BUTTON_BEVEL_FLAT = 3; // bevelled box without them
// Sprite button styles.
constexpr std::uint16_t SPRITE_BUTTON_SMALL = 0;
constexpr std::uint16_t SPRITE_BUTTON_WIDE = 1;

// Drag classes, one byte per field (bit 7 ignored).
constexpr std::uint8_t DRAG_NONE = 0;
constexpr std::uint8_t DRAG_SOURCE = 1;
constexpr std::uint8_t DROP_TARGET = 2;
constexpr std::uint8_t DRAG_SOURCE_AND_TARGET = 3;

// The field-text callback's buffer: at most 99 characters and a terminating zero.
constexpr int FIELD_TEXT_BYTES = 100;

// field_look values: the look of the field being drawn, for the field-text callbacks.
constexpr std::uint8_t LOOK_NORMAL = 0;
constexpr std::uint8_t LOOK_HIGHLIGHTED = 1;
constexpr std::uint8_t LOOK_PRESSED = 2;
constexpr std::uint8_t LOOK_LIST_ROW = 255;

struct ScreenDescriptor;
// set-up (descriptor, flags): draws the screen's own content with its fields.
using ScreenSetupFunction = void (*)(const ScreenDescriptor* screen, int flags);
// field text (field, column, style, text): fills the style and the 100-byte text.
using FieldTextFunction = void (*)(int field, int column, TextStyle& style, char* text);
// run (event) -> result (RESULT_STAY, also as a bit, keeps the screen loop going).
using ScreenRunFunction = int (*)(int event);

struct ScreenDescriptor {
    const BackgroundEntry* backgrounds = nullptr;
    const FieldEntry* fields = nullptr;
    std::uint16_t* words = nullptr; // writable: screens may change colours while they run
    std::uint8_t* drag_classes = nullptr;
    ScreenSetupFunction setup = nullptr;
    FieldTextFunction field_text = nullptr;
    ScreenRunFunction run = nullptr;
    // The sizes of the word and drag-class tables, against which indexes are checked (a field
    // whose words lie past word_count is not drawn; make_screen_descriptor fills both).
    std::size_t word_count = 0;
    std::size_t drag_class_count = 0;
};

// A descriptor whose table sizes come from the tables themselves.
template <std::size_t WORDS, std::size_t DRAGS>
constexpr ScreenDescriptor make_screen_descriptor(const BackgroundEntry* backgrounds,
                                                  const FieldEntry* fields,
                                                  std::array<std::uint16_t, WORDS>& words,
                                                  std::array<std::uint8_t, DRAGS>& drag_classes,
                                                  ScreenSetupFunction setup,
                                                  FieldTextFunction field_text,
                                                  ScreenRunFunction run) {
    return ScreenDescriptor{backgrounds, fields, words.data(), drag_classes.data(), setup,
                            field_text,  run,    WORDS,        DRAGS};
}

// The descriptor of the current screen (null: none).
extern const ScreenDescriptor* current_screen;
// Set by every field drawer, so that the screen loop presents after the run callback.
extern std::uint8_t screen_redrawn;
// The look of the field being drawn, set before its text is asked for.
extern std::uint8_t field_look;

// Makes the descriptor current and lets the hit test walk its fields (the screen table's
// make_screen_current and select_screen come here).
void set_current_descriptor(const ScreenDescriptor* screen);

// The geometry of a field of the current screen; false past the end of its list. A field
// whose words do not fit the word table is returned with type 0 (drawn and hit by nothing).
bool current_field(int field, FieldGeometry& geometry);
// The same for any descriptor.
bool descriptor_field(const ScreenDescriptor* screen, int field, FieldGeometry& geometry);
// Number of fields before the end marker of the current screen (at most 255).
int current_field_count();
// The drag class of a field of the current screen (bit 7 dropped; DRAG_NONE past the table).
std::uint8_t field_drag_class(int field);

// Start x and width of column `column` of a row field (column 0 at the row's left, column i at
// break i - 1; one pixel free before each break; the last column reaches the row's right).
// False when the column does not exist.
bool row_column_span(const FieldGeometry& row, int column, int& start, int& width);

// Field drawing on the current screen.
void draw_field(int field);
void draw_field_highlighted(int field);
// A button in its pressed look; for other types only screen_redrawn is set.
void draw_button_pressed(int field);
// Asks the callback for the text of the field (a column of a row) and draws it.
void draw_field_text(int field, int column, int highlighted);
// Draws the given text with the given style where the field's normal-look text goes (column 0
// of a row).
void draw_field_text(int field, const char* text, const TextStyle& style);

// Fills a rectangle of the work screen, or restores it from the background screen when the
// colour is RESTORE_COLOUR; nothing when height or width is 0 or less. Records it as dirty.
void fill_rect(int top, int left, int height, int width, std::uint16_t colour);
void draw_sprite_button(int style, int top, int left, int highlighted);

// The frames of buttons (also for screens that draw them outside fields).
struct BevelColours {
    std::uint8_t light, dark, face, inner_light, inner_dark;
};
constexpr BevelColours BEVEL_NORMAL = {87, 0, 89, 86, 0};
constexpr BevelColours BEVEL_FLAT_NORMAL = {33, 47, 38, 33, 47};
constexpr BevelColours BEVEL_HIGHLIGHTED = {125, 8, 5, 125, 8};
constexpr BevelColours BEVEL_PRESSED = {9, 10, 7, 8, 10};
void draw_bevel_box(int top, int left, int width, int height, int depth,
                    const BevelColours& colours, bool corners);
void draw_plain_box(int top, int left, int width, int height, bool highlighted);

// Printing a screen as text: the 34 x 80 character grid of a printed page (row, column).
constexpr int TEXT_GRID_ROWS = 34;
constexpr int TEXT_GRID_COLUMNS = 80;
using TextGrid = std::array<std::array<char, TEXT_GRID_COLUMNS>, TEXT_GRID_ROWS>;
// Writes the texts of the printable fields of a screen (its registered descriptor; only some
// of the screens 0-19 have printable fields) into the grid, each column of a row and each box
// at the character position of its top-left corner, cut to its width.
void render_field_as_text(int screen_number, TextGrid& grid);
// Reads a ".pag" page file into the grid: digits and capitals at their position on the line (a
// tab counts two), everything else only advances. A missing file changes nothing.
void read_pag_grid(const char* path, TextGrid& grid);

// The menu bar's pieces, drawn by the menu bar module; a piece that is not set draws nothing.
struct BarPieceHooks {
    void (*draw_raised_bar)(int left, int top, int width) = nullptr;
    void (*draw_pressed_bar)(int left, int top, int width) = nullptr;
    void (*draw_bar_left_end)(int x, int top) = nullptr;
    void (*draw_bar_right_end)(int x, int top) = nullptr;
};
extern BarPieceHooks bar_piece_hooks;

} // namespace vellamore
