// Loading the fonts, measuring and drawing text.
#include "generic/font.h"

#include <cstring>
#include <optional>
#include <string>

#include "generic/system.h"
#include "generic/vga.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

// Fonts are loaded from disk into shared glyph tables, and the measuring and drawing code reads
// only those tables. Loading fills the one-colour glyphs, the sprite frames and the byte heights;
// until then every text measures 0 and draws nothing. A font number and character become a glyph
// through two lookups that give null for anything absent, so callers skip it without an error.
// Work-screen and overlay drawing share one routine and differ only in the destination buffer. The
// font writer applies the same size rules as the loader, so its files can be read back.
std::array<std::array<BitmapGlyph, GLYPH_COUNT>, BITMAP_FONT_COUNT> bitmap_fonts;
std::array<std::array<std::unique_ptr<SpriteFrame>, GLYPH_COUNT>, SPRITE_FONT_COUNT> sprite_fonts;
std::array<std::uint8_t, 16> font_heights{};

namespace {

constexpr int FIRST_BITMAP_HEIGHT = 12; // font_heights index of bitmap font 0
// Marks the pixels of the scratch frame that no ink or shadow touched. Ink of colour 255 could not
// be told apart from them.
constexpr std::uint8_t GLYPH_TRANSPARENT = 255;

// 0x8B gives 11 and passes. 0x8C gives 12 and fails, and as it is also past the bitmap fonts it
// names no font at all.
bool is_sprite_font(std::uint8_t font) {
    return (font & FONT_SPRITE_FLAG) != 0 && (font & ~FONT_SPRITE_FLAG) < SPRITE_FONT_COUNT;
}

bool is_bitmap_font(int font) { return font >= 0 && font < BITMAP_FONT_COUNT; }

// The glyph index of a character, or -1 outside 32-126.
int glyph_index(char character) {
    // Going through unsigned char keeps bytes above 127 from turning negative where char is
    // signed: byte 0xE9 becomes 233 and fails the upper bound. 'A' is 65 and gives index 33.
    const int code = static_cast<unsigned char>(character);
    if (code < FIRST_GLYPH_CHARACTER || code >= FIRST_GLYPH_CHARACTER + GLYPH_COUNT) {
        return -1;
    }
    return code - FIRST_GLYPH_CHARACTER;
}

const SpriteFrame* sprite_glyph(std::uint8_t font, char character) {
    const int index = glyph_index(character);
    if (!is_sprite_font(font) || index < 0) {
        return nullptr;
    }
    return sprite_fonts[font & ~FONT_SPRITE_FLAG][static_cast<std::size_t>(index)].get();
}

const BitmapGlyph* bitmap_glyph(int font, char character) {
    const int index = glyph_index(character);
    if (!is_bitmap_font(font) || index < 0) {
        return nullptr;
    }
    // A file with fewer than 95 glyphs leaves its last slots unloaded, so the flag has to be
    // tested before a glyph is handed out.
    const BitmapGlyph& glyph =
        bitmap_fonts[static_cast<std::size_t>(font)][static_cast<std::size_t>(index)];
    return glyph.loaded ? &glyph : nullptr;
}

// Rounds up to whole bytes: a width of 8 takes 1 byte, 9 takes 2, and 0 takes none.
int row_bytes(int width) { return (width + 7) / 8; }

// Heights are kept in bytes; without the cap a frame 300 high would be stored as 44.
std::uint8_t clamp_height(int height) { return static_cast<std::uint8_t>(height > 255 ? 255 : height); }

void load_bitmap_font(int font) {
    const std::string path =
        std::string("extras35\\") + asset_names[static_cast<std::size_t>(FIRST_BITMAP_FONT_ASSET + font)];
    host::File file(path, "rb");
    // Read in the machine's own byte order, while write_bitmap_font puts the low byte first; the
    // two agree on a little-endian machine.
    std::uint16_t count = 0;
    if (!file.is_open() || !file.read_exact(&count, sizeof count)) {
        fatal_error(path.c_str(), 0);
    }
    auto& glyphs = bitmap_fonts[static_cast<std::size_t>(font)];
    const int wanted = count < GLYPH_COUNT ? count : GLYPH_COUNT;
    for (int i = 0; i < wanted; ++i) {
        std::uint8_t sizes[3];
        if (!file.read_exact(sizes, sizeof sizes)) {
            fatal_error(path.c_str(), 0);
        }
        BitmapGlyph& glyph = glyphs[static_cast<std::size_t>(i)];
        glyph.height = sizes[0];
        glyph.width = sizes[1];
        glyph.data_size = sizes[2];
        // The drawing reads height whole rows: data that stop short of them are a bad file.
        if (glyph.data_size < glyph.height * row_bytes(glyph.width)) {
            fatal_error(path.c_str(), 0);
        }
        glyph.bitmap.assign(glyph.data_size, 0);
        // A glyph with no data has nothing to read but still counts as loaded.
        if (glyph.data_size != 0 && !file.read_exact(glyph.bitmap.data(), glyph.bitmap.size())) {
            fatal_error(path.c_str(), 0);
        }
        glyph.loaded = true;
    }
    font_heights[static_cast<std::size_t>(FIRST_BITMAP_HEIGHT + font)] = glyphs[0].height;
}

void load_sprite_font(int k) {
    const std::string path = data_path() + "anms35\\" +
                             asset_names[static_cast<std::size_t>(FIRST_SPRITE_FONT_ASSET + k)];
    std::vector<SpriteFrame> frames;
    if (!read_sprite_file(path, GLYPH_COUNT, frames)) {
        fatal_error(path.c_str(), 0);
    }
    auto& glyphs = sprite_fonts[static_cast<std::size_t>(k)];
    // The frame number is used directly as the glyph index, so this relies on read_sprite_file
    // delivering at most GLYPH_COUNT frames.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        glyphs[i] = std::make_unique<SpriteFrame>(std::move(frames[i]));
    }
    // The height comes from the glyph table because the frames were moved out of the vector above;
    // the vector's size is still valid.
    font_heights[static_cast<std::size_t>(k)] =
        frames.empty() ? 0 : clamp_height(glyphs[frames.size() - 1]->height());
}

} // namespace

// Both kinds share one table: font 0x82 reads entry 2, font 2 reads entry 14.
int font_height(std::uint8_t font) {
    if (is_sprite_font(font)) {
        return font_heights[font & ~FONT_SPRITE_FLAG];
    }
    if (is_bitmap_font(font)) {
        return font_heights[static_cast<std::size_t>(FIRST_BITMAP_HEIGHT + font)];
    }
    return 0;
}

// The table owns the sprite frames, so a SpriteFrame pointer taken earlier is dangling after this
// call.
void clear_font_tables() {
    for (auto& font : bitmap_fonts) {
        for (BitmapGlyph& glyph : font) {
            glyph = BitmapGlyph{};
        }
    }
    for (auto& font : sprite_fonts) {
        for (auto& glyph : font) {
            glyph.reset();
        }
    }
    font_heights.fill(0);
}

void load_fonts() {
    for (int font = 0; font < BITMAP_FONT_COUNT; ++font) {
        load_bitmap_font(font);
    }
    for (int k = 0; k < SPRITE_FONT_COUNT; ++k) {
        load_sprite_font(k);
    }
}

void free_fonts() { clear_font_tables(); }

// The glyph is composed in a scratch frame and copied in one keyed step, so pixels without ink or
// shadow leave the destination as it was.
int draw_bitmap_glyph(int y, int x, int font, char character, std::uint8_t ink,
                      std::uint8_t shadow, std::uint8_t* destination) {
    const BitmapGlyph* glyph = bitmap_glyph(font, character);
    if (glyph == nullptr || glyph->width == 0 || glyph->height == 0) {
        return 0;
    }
    const bool shadowed = shadow != NO_SHADOW;
    const int width = glyph->width;
    // A shadowed glyph 8 wide and 10 high gets a frame of 8 x 11.
    const int height = glyph->height + (shadowed ? 1 : 0);
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(width) * height, GLYPH_TRANSPARENT);
    // Drops shadow pixels that fall off the right or bottom edge. Without the column test, a
    // shadow right of the last column would land at the start of the next row.
    auto set = [&](int column, int row, std::uint8_t colour) {
        if (column < width && row < height) {
            frame[static_cast<std::size_t>(row) * width + column] = colour;
        }
    };
    const int bytes_per_row = row_bytes(width);
    for (int row = 0; row < glyph->height; ++row) {
        const std::uint8_t* bits = glyph->bitmap.data() + row * bytes_per_row;
        for (int column = 0; column < width; ++column) {
            // The leftmost pixel is the top bit: column 10 is tested in byte 1 with mask 0x20.
            if ((bits[column / 8] & (0x80 >> (column % 8))) == 0) {
                continue;
            }
            // Ink is set in reading order, after every shadow cast onto its pixel from the
            // left or above, so the shadow shows only right of and below the ink.
            set(column, row, ink);
            if (shadowed) {
                set(column + 1, row, shadow);
                set(column, row + 1, shadow);
                set(column + 1, row + 1, shadow);
            }
        }
    }
    // Note the order of the arguments: height before width, but x before y, whereas this function
    // takes y first.
    put_image_keyed(destination, frame.data(), SCREEN_WIDTH, height, width, x, y,
                    GLYPH_TRANSPARENT);
    return width;
}

// A number can be valid for only one kind of font, so the order of the two lookups does not affect
// the result.
int char_width(const TextStyle& style, char character) {
    if (const SpriteFrame* frame = sprite_glyph(style.font, character)) {
        return frame->width();
    }
    if (const BitmapGlyph* glyph = bitmap_glyph(style.font, character)) {
        return glyph->width;
    }
    return 0;
}

int text_width(const TextStyle& style, const char* text) {
    int width = 0;
    for (const char* c = text; c != nullptr && *c != 0; ++c) {
        width += char_width(style, *c);
    }
    return width;
}

// Adds characters until the limit is reached or passed, then takes back one if it was passed. With
// characters 8 wide and a limit of 20 the sum runs 8, 16, 24 and two characters stay; a limit of
// 16 stops at exactly two. A negative limit gives an empty text, the test on taken guarding the
// decrement.
void fit_text(const TextStyle& style, int limit, char* text) {
    if (text == nullptr) {
        return;
    }
    int width = 0;
    std::size_t taken = 0;
    while (width < limit && text[taken] != 0) {
        width += char_width(style, text[taken]);
        ++taken;
    }
    // The character that pushed the sum past the limit goes too.
    if (width > limit && taken > 0) {
        --taken;
    }
    text[taken] = 0;
}

// Everything is assembled in memory first, so a rejected glyph leaves an existing file untouched.
// The data_size and loaded members are ignored; the size written is the bitmap's length.
bool write_bitmap_font(const std::string& path, const std::vector<BitmapGlyph>& glyphs) {
    if (glyphs.size() > 0xFFFF) {
        return false;
    }
    std::vector<std::uint8_t> bytes;
    const auto count = static_cast<std::uint16_t>(glyphs.size());
    bytes.push_back(static_cast<std::uint8_t>(count & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(count >> 8));
    for (const BitmapGlyph& glyph : glyphs) {
        const std::size_t size = glyph.bitmap.size();
        // The size must fit its single byte and cover all rows, the same minimum load_bitmap_font
        // insists on: 10 rows of width 9 need 20 bytes.
        if (size > 255 || size < static_cast<std::size_t>(glyph.height * row_bytes(glyph.width))) {
            return false;
        }
        bytes.push_back(glyph.height);
        bytes.push_back(glyph.width);
        bytes.push_back(static_cast<std::uint8_t>(size));
        bytes.insert(bytes.end(), glyph.bitmap.begin(), glyph.bitmap.end());
    }
    return host::write_file_atomic(path, bytes.data(), bytes.size());
}

void draw_text_into(std::uint8_t* destination, const TextStyle& style, int y, int x,
                    const char* text) {
    if (text == nullptr) {
        return;
    }
    // Bit 7 concerns only the vertical placement in text boxes and must not disturb the
    // comparison.
    const int alignment = style.alignment & ALIGN_MASK;
    if (alignment != ALIGN_LEFT) {
        const int width = text_width(style, text);
        // For a text 15 wide, centring moves x left by 7 and right alignment by 15. A masked value
        // other than left or centre is treated as right.
        x -= alignment == ALIGN_CENTRE ? width / 2 : width;
    }
    for (const char* c = text; *c != 0; ++c) {
        // A number that names no font takes the bitmap branch, where each character returns an
        // advance of 0.
        if (is_sprite_font(style.font)) {
            const SpriteFrame* frame = sprite_glyph(style.font, *c);
            if (frame == nullptr) {
                continue;
            }
            // A frame without pixels draws nothing but still advances by its width.
            if (!frame->pixels.empty()) {
                put_image_keyed(destination, frame->pixels.data(), SCREEN_WIDTH, frame->height(),
                                frame->width(), x, y - frame->rise(), frame->transparent());
            }
            x += frame->width();
        } else {
            x += draw_bitmap_glyph(y, x, style.font, *c, style.ink, style.shadow, destination);
        }
    }
}

void draw_text(const TextStyle& style, int y, int x, const char* text) {
    draw_text_into(work_screen, style, y, x, text);
}

void draw_overlay_text(const TextStyle& style, int y, int x, const char* text) {
    draw_text_into(overlay_screen, style, y, x, text);
}

} // namespace vellamore
