// Fonts and text drawing: four one-colour bitmap fonts (".fnt" under "extras35\" of the
// current directory), coloured and optionally shadowed as they are drawn, and twelve sprite
// fonts (".ani" under "anms35\" of the data directory) whose glyphs are ready-made pictures.
//
// Every font covers the 95 printable characters 32-126 (glyph index = code - 32). A bitmap
// font file is a uint16 glyph count, then per glyph three bytes (height, width, data size)
// and data-size bytes holding height rows of width bits, most significant bit first, each
// row starting on a byte boundary. A sprite font file is a sprite set (generic/animate.h)
// whose frame i is the glyph of character 32 + i.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generic/animate.h"

namespace vellamore {

// Font numbers: 0-3 the bitmap fonts, 0x80 + k the sprite fonts.
constexpr std::uint8_t FONT_MAIN = 0;
constexpr std::uint8_t FONT_THIN = 1;
constexpr std::uint8_t FONT_FAT = 2;
constexpr std::uint8_t FONT_SMALLER = 3;
constexpr std::uint8_t FONT_BUTTON = 0x80; // the bar-button font
constexpr std::uint8_t FONT_BUTTON_HIGHLIGHT = 0x81;
constexpr std::uint8_t FONT_MENU = 0x82;
constexpr std::uint8_t FONT_MENU_HIGHLIGHT = 0x83;
constexpr std::uint8_t FONT_TITLE = 0x84;
constexpr std::uint8_t FONT_FLASHY = 0x85;
constexpr std::uint8_t FONT_PORTRAIT = 0x86;
constexpr std::uint8_t FONT_DROP_GRAY = 0x87;
constexpr std::uint8_t FONT_TROPHY = 0x88;
constexpr std::uint8_t FONT_BIG = 0x89;
constexpr std::uint8_t FONT_COLUMN = 0x8A;
constexpr std::uint8_t FONT_TIME = 0x8B;
constexpr std::uint8_t FONT_SPRITE_FLAG = 0x80;

constexpr int BITMAP_FONT_COUNT = 4;
constexpr int SPRITE_FONT_COUNT = 12;
constexpr int GLYPH_COUNT = 95;
constexpr int FIRST_GLYPH_CHARACTER = 32;

// The file names: asset_names[FIRST_BITMAP_FONT_ASSET + font] for the bitmap fonts and
// asset_names[FIRST_SPRITE_FONT_ASSET + k] for sprite font 0x80 + k (generic/animate.h).
constexpr int FIRST_BITMAP_FONT_ASSET = 2;
constexpr int FIRST_SPRITE_FONT_ASSET = 6;

// The five style bytes every field-text callback fills.
constexpr std::uint8_t NO_SHADOW = 255;
constexpr std::uint8_t ALIGN_LEFT = 0;
constexpr std::uint8_t ALIGN_CENTRE = 1;
constexpr std::uint8_t ALIGN_RIGHT = 2;
constexpr std::uint8_t ALIGN_MASK = 0x7F;
constexpr std::uint8_t ALIGN_NO_VERTICAL_CENTRE = 0x80; // text boxes only
struct TextStyle {
    std::uint8_t font = FONT_MAIN;
    std::uint8_t ink = 0;             // bitmap fonts
    std::uint8_t shadow = NO_SHADOW;  // bitmap fonts; NO_SHADOW: none
    std::uint8_t alignment = ALIGN_LEFT; // low 7 bits: left, centred, right of x; bit 7 above
    std::uint8_t grid_alignment = ALIGN_LEFT; // used when fields go into the character grid
};
static_assert(sizeof(TextStyle) == 5);

// One glyph of a bitmap font: `bitmap` holds data_size bytes; not loaded: `loaded` false.
struct BitmapGlyph {
    std::uint8_t height = 0;
    std::uint8_t width = 0;
    std::uint8_t data_size = 0;
    bool loaded = false;
    std::vector<std::uint8_t> bitmap;
};

extern std::array<std::array<BitmapGlyph, GLYPH_COUNT>, BITMAP_FONT_COUNT> bitmap_fonts;
extern std::array<std::array<std::unique_ptr<SpriteFrame>, GLYPH_COUNT>, SPRITE_FONT_COUNT>
    sprite_fonts;
// 0-11 the sprite fonts' heights (that of the last frame in the file), 12-15 the bitmap
// fonts' (that of the glyph of character 32).
extern std::array<std::uint8_t, 16> font_heights;

// The height of a font by its number (0 for a number that names no font).
int font_height(std::uint8_t font);

// Empties both glyph tables.
void clear_font_tables();
// Loads the four bitmap fonts, then the twelve sprite fonts. A missing or malformed file (one
// that ends early, or a glyph whose data are shorter than its rows) is the fatal error naming
// it. Glyphs past the 95th are not read.
void load_fonts();
void free_fonts();

// Writes a bitmap font file of the glyphs (in character order from 32; each glyph's data size
// is the length of its bitmap, which must hold its rows). The file is rewritten whole or not at
// all; false when a glyph is malformed or writing fails. The stand-in data are made with it.
bool write_bitmap_font(const std::string& path, const std::vector<BitmapGlyph>& glyphs);

// Draws a zero-terminated text with its top at y; x is its left end, centre or right end as
// the alignment says (a centred text starts half its width, rounded down, left of x). Into the
// work screen or the overlay screen; cut to the buffer; no dirty rectangle is recorded.
// Characters outside 32-126, or without a loaded glyph, are skipped with no advance.
void draw_text(const TextStyle& style, int y, int x, const char* text);
void draw_overlay_text(const TextStyle& style, int y, int x, const char* text);
// The same into any 640 x 480 buffer.
void draw_text_into(std::uint8_t* destination, const TextStyle& style, int y, int x,
                    const char* text);

// The advance of one character: the frame width of a sprite glyph or the width byte of a
// bitmap glyph; 0 when there is none.
int char_width(const TextStyle& style, char character);
// The sum of the character widths.
int text_width(const TextStyle& style, const char* text);
// Shortens the text in place to the longest start whose width does not exceed the limit (a
// text exactly as wide as the limit stays whole).
void fit_text(const TextStyle& style, int limit, char* text);

// Draws one bitmap-font glyph at (x, y) in the ink colour, with a shadow one pixel right and
// below the ink unless the shadow colour is NO_SHADOW (the shadow adds one row below the glyph
// but no column). Returns the advance: the glyph's width, 0 when it has no width or height.
int draw_bitmap_glyph(int y, int x, int font, char character, std::uint8_t ink,
                      std::uint8_t shadow, std::uint8_t* destination);

} // namespace vellamore
