// The kit's canvas and text drawing.
#include <algorithm>
#include <cstdlib>

#include "kitdraw.h"

namespace vellamore {

// Draws shapes and text into canvases of palette indexes that the caller owns; nothing is
// remembered between calls. Shapes and glyph pixels end in canvas_fill and stamped pixels in
// canvas_put, and both cut to the canvas, so the code above them passes coordinates without
// checking them. Text is drawn glyph by glyph, and the drawing steps by the same kit_glyph_advance
// that the measuring adds up. That shared advance keeps centred and right-aligned text in line
// with its measured width, so a change to cell size or gap belongs there.
KitCanvas make_canvas(int width, int height, std::uint8_t fill) {
    KitCanvas canvas;
    canvas.width = std::max(width, 0);
    canvas.height = std::max(height, 0);
    canvas.pixels.assign(static_cast<std::size_t>(canvas.width) * canvas.height, fill);
    return canvas;
}

void canvas_put(KitCanvas& canvas, int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
    canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x] = colour;
}

std::uint8_t canvas_get(const KitCanvas& canvas, int x, int y) {
    if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return KC_TRANSPARENT;
    return canvas.pixels[static_cast<std::size_t>(y) * canvas.width + x];
}

void canvas_fill(KitCanvas& canvas, int x, int y, int width, int height, std::uint8_t colour) {
    // Cutting both edges keeps the rest of the rectangle in place: x = -3 with width 10 fills
    // columns 0 to 6.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + width, canvas.width);
    const int bottom = std::min(y + height, canvas.height);
    for (int row = top; row < bottom; ++row)
        std::fill_n(canvas.pixels.begin() + static_cast<std::ptrdiff_t>(row) * canvas.width + left,
                    std::max(right - left, 0), colour);
}

void canvas_ring(KitCanvas& canvas, int x, int y, int width, int height, std::uint8_t colour) {
    // An empty rectangle must stop here, since with height 0 the top and bottom edges would still
    // be drawn as full rows.
    if (width <= 0 || height <= 0) return;
    canvas_fill(canvas, x, y, width, 1, colour);
    canvas_fill(canvas, x, y + height - 1, width, 1, colour);
    canvas_fill(canvas, x, y, 1, height, colour);
    canvas_fill(canvas, x + width - 1, y, 1, height, colour);
}

void canvas_bevel(KitCanvas& canvas, int x, int y, int width, int height, std::uint8_t light,
                  std::uint8_t dark, std::uint8_t face, int depth) {
    // The face goes down first over the whole box, and the rings are then painted over its border.
    canvas_fill(canvas, x, y, width, height, face);
    for (int d = 0; d < depth; ++d) {
        const int w = width - 2 * d;
        const int h = height - 2 * d;
        // A box thinner than two depths runs out of room: at 5 x 5 the rings are 5, 3 and 1 pixels
        // wide, then the loop ends.
        if (w <= 0 || h <= 0) break;
        canvas_fill(canvas, x + d, y + d, w, 1, light);
        canvas_fill(canvas, x + d, y + d, 1, h, light);
        // Dark is drawn after light, so it takes the bottom-left and top-right corners of each
        // ring.
        canvas_fill(canvas, x + d, y + height - 1 - d, w, 1, dark);
        canvas_fill(canvas, x + width - 1 - d, y + d, 1, h, dark);
    }
}

void canvas_shaded(KitCanvas& canvas, int x, int y, int width, int height, std::uint8_t ramp,
                   int first_shade, int last_shade) {
    if (height <= 0) return;
    // Both end shades count, so shades 10 to 7 over 8 rows make 4 steps of two rows each: rows 0-1
    // get 10, rows 6-7 get 7.
    const int steps = std::abs(last_shade - first_shade) + 1;
    for (int row = 0; row < height; ++row) {
        const int step = row * steps / height;
        const int shade = first_shade <= last_shade ? first_shade + step : first_shade - step;
        // The clamp keeps an out-of-range shade from running into the entries of the neighbouring
        // ramp.
        canvas_fill(canvas, x, y + row, width, 1,
                    static_cast<std::uint8_t>(ramp + std::clamp(shade, 0, KC_RAMP_SHADES - 1)));
    }
}

void canvas_stamp(KitCanvas& canvas, const KitCanvas& image, int x, int y) {
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column) {
            const std::uint8_t colour = canvas_get(image, column, row);
            if (colour != KC_TRANSPARENT) canvas_put(canvas, x + column, y + row, colour);
        }
}

// ---- text ----

namespace {

int face_rows(KitFace face) {
    return face == KitFace::regular ? REGULAR_FACE_ROWS : SMALL_FACE_ROWS;
}

// The space the shadow or the outline adds to a glyph's cell.
int effect_margin(const KitTextStyle& style) {
    // An outline needs a pixel on both sides of the ink, a shadow only one at the right and
    // bottom. Neither grows with the scale.
    if (style.outline != KIT_NO_COLOUR) return 2;
    return style.shadow != KIT_NO_COLOUR ? 1 : 0;
}

bool ink_at(const KitTextStyle& style, const GlyphPattern& glyph, int x, int y) {
    return style.bold ? kit_bold_ink(glyph, x, y) : glyph.ink(x, y);
}

std::uint8_t ink_colour(const KitTextStyle& style, int row, int rows) {
    if (style.ink_ramp == nullptr || style.ink_ramp_count <= 0 || rows <= 0) return style.ink;
    // Splits the rows evenly among the colours: with 9 rows and 3 colours, rows 0-2 take the first
    // and rows 6-8 the last.
    return style.ink_ramp[row * style.ink_ramp_count / rows];
}

} // namespace

int kit_glyph_cell_width(const KitTextStyle& style, const GlyphPattern& glyph) {
    // A 5-column glyph, bold at scale 2 with an outline, takes (5 + 1) * 2 + 2 = 14 pixels.
    return (glyph.width + (style.bold ? 1 : 0)) * style.scale + effect_margin(style);
}

int kit_glyph_cell_height(const KitTextStyle& style) {
    return face_rows(style.face) * style.scale + effect_margin(style);
}

int kit_glyph_advance(const KitTextStyle& style, const GlyphPattern& glyph) {
    return kit_glyph_cell_width(style, glyph) + style.gap;
}

// The gap after the last glyph is counted too, so right-aligned text with a gap of 1 leaves one
// empty pixel before x.
int kit_text_width(const KitTextStyle& style, std::string_view text) {
    int width = 0;
    for (char c : text)
        width += kit_glyph_advance(style, kit_glyph(style.face, c));
    return width;
}

void kit_draw_glyph(KitCanvas& canvas, const KitTextStyle& style, int x, int y,
                    const GlyphPattern& glyph) {
    const int s = style.scale;
    const int columns = glyph.width + (style.bold ? 1 : 0);
    const int rows = face_rows(style.face);
    // The ink starts one pixel in when an outline surrounds it.
    const int inset = style.outline != KIT_NO_COLOUR ? 1 : 0;
    const std::uint8_t effect = style.outline != KIT_NO_COLOUR ? style.outline : style.shadow;
    if (effect != KIT_NO_COLOUR) {
        // The whole effect is drawn before any ink; in a single pass, the outline of one pixel
        // would cover the ink of its neighbour.
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                if (!ink_at(style, glyph, column, row)) continue;
                const int px = x + inset + column * s;
                const int py = y + inset + row * s;
                if (style.outline != KIT_NO_COLOUR)
                    canvas_fill(canvas, px - 1, py - 1, s + 2, s + 2, effect);
                else
                    canvas_fill(canvas, px + 1, py + 1, s, s, effect);
            }
    }
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (ink_at(style, glyph, column, row))
                canvas_fill(canvas, x + inset + column * s, y + inset + row * s, s, s,
                            ink_colour(style, row, rows));
}

int kit_draw_text(KitCanvas& canvas, const KitTextStyle& style, int x, int y,
                  std::string_view text) {
    for (char c : text) {
        const GlyphPattern& glyph = kit_glyph(style.face, c);
        kit_draw_glyph(canvas, style, x, y, glyph);
        x += kit_glyph_advance(style, glyph);
    }
    // The last gap is included, so another text drawn from here keeps the same spacing.
    return x;
}

void kit_draw_text_centred(KitCanvas& canvas, const KitTextStyle& style, int x, int y,
                           std::string_view text) {
    kit_draw_text(canvas, style, x - kit_text_width(style, text) / 2, y, text);
}

void kit_draw_text_right(KitCanvas& canvas, const KitTextStyle& style, int x, int y,
                         std::string_view text) {
    kit_draw_text(canvas, style, x - kit_text_width(style, text), y, text);
}

} // namespace vellamore
