// The kit's own drawing: a canvas of palette indexes, rectangles and bevels, and text from the
// kit's two glyph tables. The bitmap fonts, the sprite fonts, the sprite sets and the pictures
// are all drawn with it, so a label painted into a picture looks exactly like the same text
// drawn by the program in the matching bitmap font.
//
// The glyph tables are the kit's own designs:
//  - the regular face: 5 x 7 capitals and digits on a 9-row cell (2 rows of descenders),
//    proportional, used by "main.fnt", "fat.fnt" (emboldened) and the sprite fonts;
//  - the small face: 3 x 5 capitals and digits on a 7-row cell, used by "thin.fnt" and
//    "smaller.fnt" and for the pictures' corner labels.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vellamore {

// ---- colours ----
//
// The interface colours keep the indexes the toolkit and the screens draw with; the kit's
// palettes give each of them the look its role needs (kitpalettes.cpp). Entries 48-51 and
// 58-63 belong to the team colours and are never drawn by the kit.
constexpr std::uint8_t KC_BLACK = 0;       // ink, shadows, dark bevel edges
constexpr std::uint8_t KC_NAVY_RING = 1;   // ring of a highlighted plain box
constexpr std::uint8_t KC_RED = 2;
constexpr std::uint8_t KC_GREEN = 3;
constexpr std::uint8_t KC_PALE_BLUE = 4;   // fill of total columns
constexpr std::uint8_t KC_GOLD = 5;        // highlighted faces, button ink
constexpr std::uint8_t KC_WHITE = 6;       // plain box face, message ink
constexpr std::uint8_t KC_LIGHT_MID_GREY = 7; // pressed face
constexpr std::uint8_t KC_GREY = 8;        // pressed inner light
constexpr std::uint8_t KC_LIGHT_GREY = 9;  // pressed light, plain box ring
constexpr std::uint8_t KC_DARK_GREY = 10;  // pressed dark, pressed ink
constexpr std::uint8_t KC_TRACK_LIGHT = 17; // scroll track light columns, light ink
constexpr std::uint8_t KC_CREAM_INK = 18;
constexpr std::uint8_t KC_TRACK_BODY = 19;
constexpr std::uint8_t KC_TRACK_GROOVE = 22;
constexpr std::uint8_t KC_NAVY_INK = 24;   // captions, names
constexpr std::uint8_t KC_TRACK_SHADE = 26;
constexpr std::uint8_t KC_TRACK_DARK = 28;
constexpr std::uint8_t KC_BEVEL_LIGHT = 33; // the raised button bevel
constexpr std::uint8_t KC_BEVEL_FACE = 38;
constexpr std::uint8_t KC_BEVEL_DARK = 47;
constexpr std::uint8_t KC_BUTTON_INK = 82;  // pale yellow
constexpr std::uint8_t KC_MARK_INK = 99;    // dark red
constexpr std::uint8_t KC_TRACK_OUTLINE = 111;
constexpr std::uint8_t KC_TRACK_LINE = 119;
constexpr std::uint8_t KC_HIGHLIGHT = 125;  // burnt orange
constexpr std::uint8_t KC_ROW_FILL = 126;   // cream
// The kit's picture ramps: 16 shades each, from dark to light. The panel ramp takes the tint
// of its palette, so each palette group has its own look.
constexpr std::uint8_t KC_PANEL_RAMP = 128;
constexpr std::uint8_t KC_GREY_RAMP = 144;
constexpr std::uint8_t KC_GRASS_RAMP = 160;
constexpr std::uint8_t KC_CLAY_RAMP = 176;
constexpr int KC_RAMP_SHADES = 16;
// The colour every kit sprite and overlay treats as transparent.
constexpr std::uint8_t KC_TRANSPARENT = 255;

// ---- canvas ----

// A picture being drawn: width x height palette indexes, row after row.
struct KitCanvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

KitCanvas make_canvas(int width, int height, std::uint8_t fill);
// Every drawing call cuts what it draws to the canvas.
void canvas_put(KitCanvas& canvas, int x, int y, std::uint8_t colour);
std::uint8_t canvas_get(const KitCanvas& canvas, int x, int y); // KC_TRANSPARENT outside
void canvas_fill(KitCanvas& canvas, int x, int y, int width, int height, std::uint8_t colour);
// A one-pixel ring around the rectangle's edge.
void canvas_ring(KitCanvas& canvas, int x, int y, int width, int height, std::uint8_t colour);
// A raised box: `depth` rings of light on the top and left, dark on the bottom and right,
// the face inside.
void canvas_bevel(KitCanvas& canvas, int x, int y, int width, int height, std::uint8_t light,
                  std::uint8_t dark, std::uint8_t face, int depth);
// Horizontal bands from shade `first_shade` of a ramp at the top to `last_shade` at the bottom.
void canvas_shaded(KitCanvas& canvas, int x, int y, int width, int height, std::uint8_t ramp,
                   int first_shade, int last_shade);
// Copies a canvas onto another at (x, y), skipping the transparent colour.
void canvas_stamp(KitCanvas& canvas, const KitCanvas& image, int x, int y);

// ---- glyphs and text ----

enum class KitFace { regular, small };

constexpr int REGULAR_FACE_ROWS = 9;
constexpr int SMALL_FACE_ROWS = 7;
constexpr int MAX_GLYPH_ROWS = 9;

// One glyph of a face: `width` columns by the face's rows; bit x of rows[y] is the pixel in
// column x (0 = left).
struct GlyphPattern {
    int width = 0;
    int height = 0;
    std::array<std::uint16_t, MAX_GLYPH_ROWS> rows{};
    bool ink(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && ((rows[y] >> x) & 1u) != 0;
    }
};

// Whether the emboldened glyph has ink at (x, y): the glyph's own ink, and the pixel right of
// each ink pixel unless that would close a one-pixel gap between two strokes.
inline bool kit_bold_ink(const GlyphPattern& glyph, int x, int y) {
    return glyph.ink(x, y) || (glyph.ink(x - 1, y) && !glyph.ink(x + 1, y));
}

// The glyph of a character 32-126 (any other character gives the space). `ok` is false when a
// table row does not match its glyph's width: the fonts refuse to be written then.
const GlyphPattern& kit_glyph(KitFace face, char character);
bool kit_glyph_tables_ok();
// The half sign that the thin font draws in place of "@".
const GlyphPattern& kit_half_sign();

constexpr std::uint8_t KIT_NO_COLOUR = 255;

// How text is drawn: the face magnified `scale` times, optionally emboldened (every ink pixel
// doubled one column to the right), with a shadow one pixel right and below or a one-pixel
// outline all round (outline wins), and `gap` pixels after each glyph. The ink may run
// through `ink_ramp_count` colours from `ink_ramp` down the glyph's rows.
struct KitTextStyle {
    KitFace face = KitFace::regular;
    int scale = 1;
    bool bold = false;
    std::uint8_t ink = KC_BLACK;
    std::uint8_t shadow = KIT_NO_COLOUR;
    std::uint8_t outline = KIT_NO_COLOUR;
    int gap = 1;
    const std::uint8_t* ink_ramp = nullptr;
    int ink_ramp_count = 0;
};

// The cell of one glyph (without the gap) and the advance (with it).
int kit_glyph_cell_width(const KitTextStyle& style, const GlyphPattern& glyph);
int kit_glyph_cell_height(const KitTextStyle& style);
int kit_glyph_advance(const KitTextStyle& style, const GlyphPattern& glyph);
int kit_text_width(const KitTextStyle& style, std::string_view text);
// Draws one glyph with its cell's top-left corner at (x, y).
void kit_draw_glyph(KitCanvas& canvas, const KitTextStyle& style, int x, int y,
                    const GlyphPattern& glyph);
// Draws a text with its top-left corner at (x, y); returns the x after it.
int kit_draw_text(KitCanvas& canvas, const KitTextStyle& style, int x, int y,
                  std::string_view text);
// The same centred on x, and ending at x.
void kit_draw_text_centred(KitCanvas& canvas, const KitTextStyle& style, int x, int y,
                           std::string_view text);
void kit_draw_text_right(KitCanvas& canvas, const KitTextStyle& style, int x, int y,
                         std::string_view text);

} // namespace vellamore
