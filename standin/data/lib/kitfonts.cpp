// The kit's fonts: the four bitmap fonts of the working tree and the twelve sprite fonts of
// the data tree, all drawn from the glyph tables of kitdraw.h.
#include <cctype>
#include <string>

#include "datakit.h"
#include "kitassets.h"

namespace vellamore {

namespace {

// The glyph of a character in one bitmap font.
const GlyphPattern& bitmap_font_pattern(int font, char character) {
    switch (font) {
    case FONT_THIN:
        // Standings show half games behind as "@", which this font draws as a half sign.
        return character == '@' ? kit_half_sign() : kit_glyph(KitFace::small, character);
    case FONT_SMALLER:
        return kit_glyph(KitFace::small,
                         static_cast<char>(std::toupper(static_cast<unsigned char>(character))));
    default:
        return kit_glyph(KitFace::regular, character);
    }
}

// A glyph as a bitmap font stores it: height rows of width bits, the advance as the width
// (one free column after the ink).
BitmapGlyph bitmap_glyph_of(const GlyphPattern& pattern, bool bold) {
    BitmapGlyph glyph;
    const int width = pattern.width + (bold ? 1 : 0) + 1;
    const int row_bytes = (width + 7) / 8;
    glyph.height = static_cast<std::uint8_t>(pattern.height);
    glyph.width = static_cast<std::uint8_t>(width);
    glyph.data_size = static_cast<std::uint8_t>(pattern.height * row_bytes);
    glyph.bitmap.assign(glyph.data_size, 0);
    for (int y = 0; y < pattern.height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool ink = bold ? kit_bold_ink(pattern, x, y) : pattern.ink(x, y);
            if (ink)
                glyph.bitmap[static_cast<std::size_t>(y * row_bytes + x / 8)] |=
                    static_cast<std::uint8_t>(0x80u >> (x % 8));
        }
    glyph.loaded = true;
    return glyph;
}

// How each sprite font looks. The bar and menu fonts are sized for the 25-row title tabs and
// 24-row items, the title, flashy, big and trophy fonts for the 21- to 30-row name boxes.
struct SpriteFontLook {
    int scale;
    bool bold;
    std::uint8_t ink;
    std::uint8_t shadow;
    std::uint8_t outline;
    const std::uint8_t* ramp;
    int ramp_count;
};

constexpr std::uint8_t FLASHY_RAMP[] = {KC_WHITE, KC_GOLD, KC_GOLD, 80};
constexpr std::uint8_t TROPHY_RAMP[] = {KC_BUTTON_INK, KC_GOLD, KC_GOLD, 53};

constexpr std::array<SpriteFontLook, SPRITE_FONT_COUNT> SPRITE_FONT_LOOKS = {{
    {1, false, KC_WHITE, KC_BLACK, KIT_NO_COLOUR, nullptr, 0},          // button
    {1, false, KC_GOLD, KC_BLACK, KIT_NO_COLOUR, nullptr, 0},           // buttonhi
    {1, false, KC_WHITE, KC_BLACK, KIT_NO_COLOUR, nullptr, 0},          // menu
    {1, false, KC_NAVY_INK, KIT_NO_COLOUR, KIT_NO_COLOUR, nullptr, 0},  // menuhi
    {2, false, KC_GOLD, KC_BLACK, KIT_NO_COLOUR, nullptr, 0},           // title
    {2, false, KC_GOLD, KIT_NO_COLOUR, KC_BLACK, FLASHY_RAMP, 4},       // flashy
    {1, true, KC_WHITE, KC_BLACK, KIT_NO_COLOUR, nullptr, 0},           // portfont
    {1, false, KC_LIGHT_MID_GREY, KIT_NO_COLOUR, KIT_NO_COLOUR, nullptr, 0}, // dropgray
    {2, true, KC_GOLD, KIT_NO_COLOUR, KC_BLACK, TROPHY_RAMP, 4},        // trophy
    {2, false, KC_WHITE, KC_BLACK, KIT_NO_COLOUR, nullptr, 0},          // big
    {1, false, KC_BUTTON_INK, KC_BLACK, KIT_NO_COLOUR, nullptr, 0},     // colfont
    {1, true, KC_TRACK_LIGHT, KC_BLACK, KIT_NO_COLOUR, nullptr, 0},     // timefont
}};

KitTextStyle sprite_font_style(int k) {
    const SpriteFontLook& look = SPRITE_FONT_LOOKS[static_cast<std::size_t>(k)];
    KitTextStyle style;
    style.face = KitFace::regular;
    style.scale = look.scale;
    style.bold = look.bold;
    style.ink = look.ink;
    style.shadow = look.shadow;
    style.outline = look.outline;
    style.gap = look.scale;
    style.ink_ramp = look.ramp;
    style.ink_ramp_count = look.ramp_count;
    return style;
}

} // namespace

std::vector<BitmapGlyph> kit_bitmap_font(int font) {
    std::vector<BitmapGlyph> glyphs;
    if (font < 0 || font >= BITMAP_FONT_COUNT) return glyphs;
    for (int i = 0; i < GLYPH_COUNT; ++i) {
        const char character = static_cast<char>(FIRST_GLYPH_CHARACTER + i);
        glyphs.push_back(bitmap_glyph_of(bitmap_font_pattern(font, character), font == FONT_FAT));
    }
    return glyphs;
}

bool write_bitmap_fonts(const std::string& work_dir) {
    if (!kit_glyph_tables_ok() || !make_directories(kit_path(work_dir, "extras35"))) return false;
    for (int font = 0; font < BITMAP_FONT_COUNT; ++font) {
        const std::string name =
            asset_names[static_cast<std::size_t>(FIRST_BITMAP_FONT_ASSET + font)];
        if (!write_bitmap_font(kit_path(work_dir, "extras35\\" + name), kit_bitmap_font(font)))
            return false;
    }
    return true;
}

std::vector<SpriteFrame> kit_sprite_font(int k) {
    std::vector<SpriteFrame> frames;
    if (k < 0 || k >= SPRITE_FONT_COUNT) return frames;
    const KitTextStyle style = sprite_font_style(k);
    const int height = kit_glyph_cell_height(style);
    for (int i = 0; i < GLYPH_COUNT; ++i) {
        const GlyphPattern& glyph = kit_glyph(KitFace::regular, static_cast<char>(32 + i));
        KitCanvas canvas = make_canvas(kit_glyph_advance(style, glyph), height, KC_TRANSPARENT);
        kit_draw_glyph(canvas, style, 0, 0, glyph);
        SpriteFrame frame;
        frame.header.kind = static_cast<std::uint16_t>((KC_TRANSPARENT << 8) | 1);
        frame.header.height = static_cast<std::uint16_t>(canvas.height);
        frame.header.width = static_cast<std::uint16_t>(canvas.width);
        frame.header.rise = 0;
        frame.pixels = std::move(canvas.pixels);
        frames.push_back(std::move(frame));
    }
    return frames;
}

bool write_sprite_fonts(const std::string& data_dir) {
    if (!kit_glyph_tables_ok() || !make_directories(kit_path(data_dir, "anms35"))) return false;
    for (int k = 0; k < SPRITE_FONT_COUNT; ++k) {
        const std::string name = asset_names[static_cast<std::size_t>(FIRST_SPRITE_FONT_ASSET + k)];
        if (!write_sprite_set(kit_path(data_dir, "anms35\\" + name), kit_sprite_font(k)))
            return false;
    }
    return true;
}

} // namespace vellamore
