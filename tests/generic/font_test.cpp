// Fonts: loading the sixteen fonts, measuring and fitting text, alignment, shadows, sprite
// glyphs drawn above the line, and font files that are refused.
#include "generic/font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "asset_fixture.h"

namespace vellamore {
namespace {

using testing_assets::AssetTest;
using testing_assets::make_frame;

// A glyph drawn as rows of 'X' (ink) and '.'.
BitmapGlyph glyph_from_rows(const std::vector<std::string>& rows, int width) {
    BitmapGlyph glyph;
    glyph.height = static_cast<std::uint8_t>(rows.size());
    glyph.width = static_cast<std::uint8_t>(width);
    const int row_bytes = (width + 7) / 8;
    glyph.bitmap.assign(rows.size() * static_cast<std::size_t>(row_bytes), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == 'X') {
                glyph.bitmap[r * static_cast<std::size_t>(row_bytes) + c / 8] |=
                    static_cast<std::uint8_t>(0x80 >> (c % 8));
            }
        }
    }
    glyph.data_size = static_cast<std::uint8_t>(glyph.bitmap.size());
    return glyph;
}

class FontTest : public AssetTest {
  protected:
    void SetUp() override {
        AssetTest::SetUp();
        // Bitmap fonts: every glyph 6 wide and 8 high, the space 3 wide, "A" a small shape,
        // "W" one row of 101 ink pixels, "E" 8 wide with ink in its first and last columns.
        std::vector<BitmapGlyph> glyphs(GLYPH_COUNT, glyph_from_rows(std::vector<std::string>(8), 6));
        glyphs[0] = glyph_from_rows(std::vector<std::string>(8), 3);
        glyphs['A' - 32] = glyph_from_rows({".X.", "XXX", "X.X"}, 4);
        glyphs['W' - 32] = glyph_from_rows({std::string(101, 'X')}, 101);
        glyphs['E' - 32] = glyph_from_rows({"X......X", "........"}, 8);
        glyphs['I' - 32] = glyph_from_rows({"XX"}, 2);
        for (int font = 0; font < BITMAP_FONT_COUNT; ++font) {
            std::vector<BitmapGlyph> file = glyphs;
            if (font == 3) file.resize(100, glyphs[1]); // more glyphs than the table holds
            ASSERT_TRUE(write_bitmap_font(std::string("extras35\\") +
                                              asset_names[static_cast<std::size_t>(FIRST_BITMAP_FONT_ASSET + font)],
                                          file));
        }
        // Sprite fonts: 7 x 9 glyphs of colour 40 on transparent 0; "A" of the title font is
        // 5 x 4 with rise 3; the last frame of each font is 12 high.
        std::vector<SpriteFrame> frames(GLYPH_COUNT, make_frame(7, 9, 0, 40));
        frames[GLYPH_COUNT - 1] = make_frame(7, 12, 0, 40);
        for (int k = 0; k < SPRITE_FONT_COUNT; ++k) {
            std::vector<SpriteFrame> file = frames;
            if (FONT_SPRITE_FLAG + k == FONT_TITLE) {
                file['A' - 32] = make_frame(5, 4, 0, 41, 3);
                file['A' - 32].pixels[0] = 0;
            }
            ASSERT_TRUE(write_sprite_set(data_file(std::string("anms35\\") +
                                                   asset_names[static_cast<std::size_t>(FIRST_SPRITE_FONT_ASSET + k)]),
                                         file));
        }
    }

    static TextStyle style(std::uint8_t font, std::uint8_t alignment = ALIGN_LEFT,
                           std::uint8_t shadow = NO_SHADOW) {
        TextStyle s;
        s.font = font;
        s.ink = 15;
        s.shadow = shadow;
        s.alignment = alignment;
        return s;
    }
};

TEST_F(FontTest, LoadsEveryFontWithItsHeight) {
    load_fonts();
    EXPECT_EQ(font_height(FONT_MAIN), 8);       // the space's height
    EXPECT_EQ(font_height(FONT_SMALLER), 8);
    EXPECT_EQ(font_height(FONT_TITLE), 12);     // the last frame's height
    EXPECT_EQ(font_height(FONT_TIME), 12);
    EXPECT_EQ(font_height(0x8C), 0);            // no such font
    EXPECT_TRUE(bitmap_fonts[3][GLYPH_COUNT - 1].loaded); // the file's extra glyphs are left
    EXPECT_EQ(char_width(style(FONT_BUTTON), 'A'), 7);
    free_fonts();
    EXPECT_EQ(char_width(style(FONT_BUTTON), 'A'), 0);
    EXPECT_FALSE(bitmap_fonts[0][0].loaded);
}

TEST_F(FontTest, MeasuresAndFitsText) {
    load_fonts();
    const TextStyle main = style(FONT_MAIN);
    EXPECT_EQ(text_width(main, "A A"), 4 + 3 + 4);
    EXPECT_EQ(text_width(main, "A\x01\x7f" "A"), 8); // characters without glyphs take no room
    EXPECT_EQ(text_width(style(FONT_COLUMN), "AB"), 14);

    struct Case {
        int limit;
        const char* expected;
    };
    // "BCD" is 18 wide.
    for (const Case& c : {Case{0, ""}, Case{-5, ""}, Case{18, "BCD"}, Case{17, "BC"}, Case{12, "BC"},
                          Case{11, "B"}, Case{100, "BCD"}}) {
        char text[8] = "BCD";
        fit_text(main, c.limit, text);
        EXPECT_STREQ(text, c.expected) << "limit " << c.limit;
    }
}

TEST_F(FontTest, AlignmentPlacesTheTextAroundX) {
    load_fonts();
    // "W" is 101 wide: centred at 200 it covers 150..250 (half the width rounded down), right
    // aligned it ends at 199.
    draw_text(style(FONT_MAIN, ALIGN_CENTRE), 10, 200, "W");
    EXPECT_EQ(work_pixel(149, 10), 0);
    EXPECT_EQ(work_pixel(150, 10), 15);
    EXPECT_EQ(work_pixel(250, 10), 15);
    EXPECT_EQ(work_pixel(251, 10), 0);
    draw_text(style(FONT_MAIN, ALIGN_RIGHT | ALIGN_NO_VERTICAL_CENTRE), 20, 200, "W");
    EXPECT_EQ(work_pixel(98, 20), 0);
    EXPECT_EQ(work_pixel(99, 20), 15);
    EXPECT_EQ(work_pixel(199, 20), 15);
    EXPECT_EQ(work_pixel(200, 20), 0);
    // Into the overlay screen only; and cut at the screen's edge without harm.
    draw_overlay_text(style(FONT_MAIN), 30, 0, "W");
    EXPECT_EQ(overlay_screen[30 * SCREEN_WIDTH + 5], 15);
    EXPECT_EQ(work_pixel(5, 30), 0);
    draw_text(style(FONT_MAIN), 479, 600, "WWW");
    draw_text(style(FONT_MAIN, ALIGN_RIGHT), -3, 50, "WW");
    EXPECT_EQ(work_pixel(639, 479), 15);
}

TEST_F(FontTest, ShadowFallsRightAndBelowTheInkOnly) {
    load_fonts();
    // "E": ink at columns 0 and 7 of row 0, nothing in row 1.
    EXPECT_EQ(draw_bitmap_glyph(100, 300, FONT_MAIN, 'E', 15, 4, work_screen), 8);
    EXPECT_EQ(work_pixel(300, 100), 15);
    EXPECT_EQ(work_pixel(301, 100), 4);
    EXPECT_EQ(work_pixel(300, 101), 4);
    EXPECT_EQ(work_pixel(301, 101), 4);
    EXPECT_EQ(work_pixel(307, 100), 15);
    EXPECT_EQ(work_pixel(307, 101), 4);
    EXPECT_EQ(work_pixel(308, 100), 0); // no shadow past the last column
    EXPECT_EQ(work_pixel(308, 101), 0);
    EXPECT_EQ(work_pixel(302, 100), 0);

    // Two ink pixels side by side: the second stays ink; the shadow adds a third row.
    draw_text(style(FONT_MAIN, ALIGN_LEFT, 4), 200, 10, "I");
    EXPECT_EQ(work_pixel(10, 200), 15);
    EXPECT_EQ(work_pixel(11, 200), 15);
    EXPECT_EQ(work_pixel(10, 201), 4);
    EXPECT_EQ(work_pixel(11, 201), 4);

    // Without a shadow the glyph is one row shorter: "A" leaves the row below it alone.
    draw_text(style(FONT_MAIN), 300, 10, "A");
    EXPECT_EQ(work_pixel(10, 302), 15);
    EXPECT_EQ(work_pixel(10, 303), 0);
    draw_text(style(FONT_MAIN, ALIGN_LEFT, 4), 310, 10, "A");
    EXPECT_EQ(work_pixel(10, 313), 4);
}

TEST_F(FontTest, SpriteGlyphsRiseAboveTheLine) {
    load_fonts();
    std::memset(work_screen, 2, SCREEN_BYTES);
    draw_text(style(FONT_TITLE), 100, 50, "AB");
    EXPECT_EQ(work_pixel(51, 96), 2);  // above the glyph
    EXPECT_EQ(work_pixel(51, 97), 41); // its top row: 100 - 3
    EXPECT_EQ(work_pixel(50, 97), 2);  // its transparent pixel
    EXPECT_EQ(work_pixel(51, 100), 41);
    EXPECT_EQ(work_pixel(51, 101), 2);
    EXPECT_EQ(work_pixel(55, 100), 40); // "B" follows 5 pixels on, at the line
    EXPECT_EQ(work_pixel(55, 99), 2);
}

TEST_F(FontTest, MalformedOrMissingFontFilesAreFatal) {
    // "A" claims two rows of data but holds one byte.
    std::vector<BitmapGlyph> glyphs(GLYPH_COUNT, glyph_from_rows({"X", "X"}, 1));
    std::vector<std::uint8_t> bytes = {1, 0, 2, 1, 1, 0x80};
    std::ofstream(root_ / "extras35" / "thin.fnt", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    EXPECT_EXIT(load_fonts(), ::testing::ExitedWithCode(8), "extras35\\\\thin.fnt");

    // Fewer glyphs than counted.
    bytes = {5, 0, 1, 1, 1, 0x80};
    std::ofstream(root_ / "extras35" / "thin.fnt", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    EXPECT_EXIT(load_fonts(), ::testing::ExitedWithCode(8), "thin.fnt");

    ASSERT_TRUE(write_bitmap_font("extras35\\thin.fnt", glyphs));
    std::filesystem::remove(root_ / "anms35" / "flashy.ani");
    EXPECT_EXIT(load_fonts(), ::testing::ExitedWithCode(8), "anms35\\\\flashy.ani");
}

} // namespace
} // namespace vellamore
