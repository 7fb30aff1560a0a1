// Field drawing on the demonstration screen: column geometry, fills and restores, the frames
// of every button style, sprite buttons, where field texts are anchored, and descriptor data
// that point outside their tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "generic/fields.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

using FieldsTest = ToolkitTest;

std::vector<std::uint8_t> work_copy() { return {work_screen, work_screen + SCREEN_BYTES}; }
void clear_work() { zero_bytes(work_screen, SCREEN_BYTES); }

// The row starts at 186 and is 438 wide, so it ends before 624. Column 0 is 296 - 186 - 1 = 109
// wide because of the free pixel. The last column has no break after it and runs to the row's
// edge: 624 - 582 = 42.
TEST_F(FieldsTest, RowColumnsSpanTheirBreaksWithOnePixelFreeBeforeEach) {
    show_demo();
    FieldGeometry row;
    ASSERT_TRUE(current_field(DEMO_ROW, row));
    int start = 0;
    int width = 0;
    ASSERT_TRUE(row_column_span(row, 0, start, width));
    EXPECT_EQ(start, 186);
    EXPECT_EQ(width, 109);
    ASSERT_TRUE(row_column_span(row, 8, start, width));
    EXPECT_EQ(start, 582);
    EXPECT_EQ(width, 42);
    // Eight breaks make nine columns, 0 to 8, so 9 is the first number to be refused.
    EXPECT_FALSE(row_column_span(row, 9, start, width));

    clear_work();
    draw_field(DEMO_ROW);
    EXPECT_EQ(work_pixel(186, 41), 20);
    EXPECT_EQ(work_pixel(294, 41), 20);
    EXPECT_EQ(work_pixel(295, 41), 0); // the free pixel before the first break
    EXPECT_EQ(work_pixel(296, 41), 20);
    EXPECT_EQ(work_pixel(623, 55), 20);
    EXPECT_EQ(work_pixel(624, 41), 0);
    // One call for each column, in order. The count holds only if show_demo() leaves the record
    // empty, whatever it has drawn itself.
    ASSERT_EQ(demo.text_calls.size(), 9u);
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(demo.text_calls[column], std::make_pair(DEMO_ROW, column));
    }
    EXPECT_EQ(screen_redrawn, 1);
}

TEST_F(FieldsTest, RestoreColourShowsTheBackgroundPictureAgain) {
    show_demo();
    // The values run from 1 to 251, and 251 does not divide the row of 640 pixels. A copy that is
    // off by a row or a few pixels therefore does not match.
    for (std::size_t i = 0; i < SCREEN_BYTES; ++i) {
        background_screen[i] = static_cast<std::uint8_t>(i % 251 + 1);
    }
    std::memset(work_screen, 7, SCREEN_BYTES);
    // Without text there is no ink over the restored pixels, and each one can be compared.
    demo.text = "";
    draw_field(DEMO_RESTORE_BOX);
    // The box covers x 20 to 139 and y 140 to 159. The loop goes one pixel further on each side,
    // where the 7 must remain, so a restore that is a pixel too large is caught.
    for (int y = 139; y <= 160; ++y) {
        for (int x = 19; x <= 140; ++x) {
            const bool inside = y >= 140 && y < 160 && x >= 20 && x < 140;
            const std::size_t at = static_cast<std::size_t>(y) * SCREEN_WIDTH + x;
            ASSERT_EQ(work_screen[at], inside ? background_screen[at] : 7) << x << "," << y;
        }
    }
    // Only the fill word of this box is 0xFFFF, the restore value. Its highlight word is 32 and
    // fills like any other colour.
    draw_field_highlighted(DEMO_RESTORE_BOX); // a colour for the highlight
    EXPECT_EQ(work_pixel(20, 140), 32);
}

TEST_F(FieldsTest, PressedLookOnABoxOnlyMarksTheScreen) {
    show_demo();
    clear_work();
    // Drawing a field sets this flag, so it is cleared to make sure that the 1 checked below comes
    // from draw_button_pressed().
    screen_redrawn = 0;
    draw_button_pressed(DEMO_BOX);
    EXPECT_EQ(screen_redrawn, 1);
    EXPECT_TRUE(demo.text_calls.empty());
    EXPECT_EQ(work_copy(), std::vector<std::uint8_t>(SCREEN_BYTES, 0));
}

// One pixel to look at after a field has been drawn in one look on a cleared screen.
struct PixelCase {
    const char* name;
    int field;
    int look; // 0 normal, 1 highlighted, 2 pressed
    int x;
    int y;
    std::uint8_t colour;
};

// The points follow from the boxes. A button at left 20 and 100 wide has its right edge at x 119,
// and the plain button's inner ring lies one pixel in, at x 21 and 118 and y 241 and 262. With
// depth 2 the bevel takes x 20 and 21, so its inner edge is read at 22. With depth 3 the right
// side takes 117 to 119, so the inner one is at 116.
TEST_F(FieldsTest, ButtonFramesOfEveryStyleAndLook) {
    // Buttons: plain at (20, 240) 100 x 24; bevel (20, 280) 100 x 25 depth 2; flat bevel
    // (20, 320) 100 x 24 depth 3; style 39 (20, 360) 100 x 24 depth 2.
    const PixelCase cases[] = {
        {"plain outer ring", DEMO_PLAIN_BUTTON, 0, 20, 240, 9},
        {"plain inner corner", DEMO_PLAIN_BUTTON, 0, 21, 241, 127},
        {"plain inner left", DEMO_PLAIN_BUTTON, 0, 21, 250, 6},
        {"plain inner top right", DEMO_PLAIN_BUTTON, 0, 118, 241, 6},
        {"plain inner top", DEMO_PLAIN_BUTTON, 0, 50, 241, 5},
        {"plain inner bottom", DEMO_PLAIN_BUTTON, 0, 50, 262, 7},
        {"plain inner right", DEMO_PLAIN_BUTTON, 0, 118, 250, 7},
        {"plain face", DEMO_PLAIN_BUTTON, 0, 30, 250, 6},
        {"plain lit ring", DEMO_PLAIN_BUTTON, 1, 20, 240, 1},
        {"plain lit face", DEMO_PLAIN_BUTTON, 1, 30, 250, 127},
        {"plain lit inner bottom", DEMO_PLAIN_BUTTON, 1, 50, 262, 5},
        // Depth 0: the inner pass covers the whole box.
        {"plain pressed edge", DEMO_PLAIN_BUTTON, 2, 20, 240, 8},
        {"plain pressed face", DEMO_PLAIN_BUTTON, 2, 30, 250, 7},
        {"bevel light", DEMO_BEVEL_BUTTON, 0, 20, 290, 87},
        {"bevel corner", DEMO_BEVEL_BUTTON, 0, 118, 281, 87},
        {"bevel dark", DEMO_BEVEL_BUTTON, 0, 119, 290, 0},
        {"bevel inner light", DEMO_BEVEL_BUTTON, 0, 22, 290, 86},
        {"bevel face", DEMO_BEVEL_BUTTON, 0, 30, 290, 89},
        {"bevel lit light", DEMO_BEVEL_BUTTON, 1, 20, 290, 125},
        {"bevel lit face", DEMO_BEVEL_BUTTON, 1, 30, 290, 5},
        {"bevel pressed light", DEMO_BEVEL_BUTTON, 2, 20, 290, 9},
        {"bevel pressed dark", DEMO_BEVEL_BUTTON, 2, 119, 290, 10},
        {"bevel pressed inner light", DEMO_BEVEL_BUTTON, 2, 22, 290, 8},
        {"flat light", DEMO_FLAT_BUTTON, 0, 20, 330, 33},
        {"flat has no corner pixel", DEMO_FLAT_BUTTON, 0, 118, 321, 38},
        {"flat inner dark", DEMO_FLAT_BUTTON, 0, 116, 330, 47},
        {"style 39 has no frame", DEMO_BARE_BUTTON, 0, 20, 360, 0},
        {"style 39 lit light", DEMO_BARE_BUTTON, 1, 20, 370, 125},
        {"style 39 lit dark", DEMO_BARE_BUTTON, 1, 119, 370, 8},
        {"style 39 lit face", DEMO_BARE_BUTTON, 1, 30, 370, 5},
    };
    show_demo();
    // The texts are centred on the buttons, so they are left empty to keep ink off the pixels
    // read.
    demo.text = "";
    for (const PixelCase& c : cases) {
        // Many cases share a button, and without the clearing a colour left by the look drawn
        // before could pass for the expected one.
        clear_work();
        if (c.look == 0) draw_field(c.field);
        if (c.look == 1) draw_field_highlighted(c.field);
        if (c.look == 2) draw_button_pressed(c.field);
        EXPECT_EQ(work_pixel(c.x, c.y), c.colour) << c.name;
    }
    // The table reads just one pixel of the unlit style 39 button. Here the whole screen must stay
    // blank, face and edges included.
    clear_work();
    draw_field(DEMO_BARE_BUTTON);
    EXPECT_EQ(work_copy(), std::vector<std::uint8_t>(SCREEN_BYTES, 0));
}

TEST_F(FieldsTest, SpriteButtonsDrawTheirFrames) {
    struct Case {
        int field;
        bool highlighted;
        int frame;
        int left;
    } const cases[] = {{DEMO_SMALL_SPRITE, false, FRAME_SMALL_BUTTON, 20},
                       {DEMO_SMALL_SPRITE, true, FRAME_SMALL_BUTTON_HIGHLIGHT, 20},
                       {DEMO_WIDE_SPRITE, false, FRAME_WIDE_BUTTON, 100},
                       {DEMO_WIDE_SPRITE, true, FRAME_WIDE_BUTTON_HIGHLIGHT, 100}};
    show_demo();
    for (const Case& c : cases) {
        clear_work();
        // The frame drawn directly at the button's place is the reference, and the field must then
        // give the same whole screen, with nothing drawn around it.
        draw_sprite_frame(SPRITE_SET_MISC, c.frame, 420, c.left, work_screen);
        const std::vector<std::uint8_t> expected = work_copy();
        // If the frame were missing, both screens would be blank and equal, and the comparison
        // would prove nothing.
        ASSERT_NE(expected, std::vector<std::uint8_t>(SCREEN_BYTES, 0));
        clear_work();
        c.highlighted ? draw_field_highlighted(c.field) : draw_field(c.field);
        EXPECT_EQ(work_copy(), expected) << c.field << " " << c.highlighted;
    }
    EXPECT_TRUE(demo.text_calls.empty());
}

// Where a field's text lands, against draw_text at the expected anchor.
TEST_F(FieldsTest, TextAnchorsAndStyles) {
    show_demo();
    const int th = font_height(FONT_MAIN);
    // The low row below is th - 3 high. At th = 3 that would be 0, which in the table means the
    // demo's own height.
    ASSERT_GT(th, 3);
    // Integer division rounds towards zero, which differs for a text taller than its row: -3 / 2
    // gives -1, while halving downwards gives -2. The text in the low row must then start at 40 -
    // 2 + 1 = 39.
    auto down = [](int value) { return static_cast<int>(std::floor(value / 2.0)); };
    struct Case {
        const char* name;
        int field;
        int column;
        int highlighted;
        std::uint8_t alignment;
        int row_height; // 0: as the demo has it
        int y;
        int x;
        bool bar_font; // the button font, ink and shadow 0, whatever the callback chose
    };
    const int tall = th - 3; // a row lower than its font: the halving must round down
    // Left text starts 3 pixels in (20 + 3 = 23, 186 + 3 = 189), and right text is anchored 4
    // before the end (20 + 120 - 4 = 136, 582 + 42 - 4 = 620). Buttons are anchored at their
    // middle, 20 + 50 = 70, and the highlighted bevel button one pixel further right. Half of its
    // height of 25 is 12, with 1 added; the plain button's 24 gives 12 alone.
    const Case cases[] = {
        {"box top-aligned", DEMO_BOX, 0, 0, ALIGN_NO_VERTICAL_CENTRE, 0, 101, 23, false},
        {"box centred", DEMO_BOX, 0, 0, ALIGN_CENTRE, 0, 100 + down(20 - th) + 2, 80, false},
        {"box right", DEMO_BOX, 0, 0, ALIGN_RIGHT, 0, 100 + down(20 - th) + 2, 136, false},
        {"row first column", DEMO_ROW, 0, 0, ALIGN_LEFT, 0, 40 + down(16 - th) + 1, 189, false},
        {"row last column right", DEMO_ROW, 8, 0, ALIGN_RIGHT, 0, 40 + down(16 - th) + 1, 620,
         false},
        {"row lower than its font", DEMO_ROW, 1, 0, ALIGN_LEFT, tall, 40 + down(tall - th) + 1,
         299, false},
        {"bevel odd height", DEMO_BEVEL_BUTTON, 0, 0, ALIGN_LEFT, 0, 280 + 12 - th / 2 + 1, 70,
         false},
        {"bevel highlighted", DEMO_BEVEL_BUTTON, 0, 1, ALIGN_RIGHT, 0, 280 + 12 - th / 2 + 1, 71,
         false},
        {"plain even height", DEMO_PLAIN_BUTTON, 0, 0, ALIGN_LEFT, 0, 240 + 12 - th / 2, 70, false},
        {"bar button", DEMO_BAR_BUTTON, 0, 0, ALIGN_LEFT, 0, 210, 70, true},
        {"bar button highlighted", DEMO_BAR_BUTTON, 0, 1, ALIGN_RIGHT, 0, 213, 70, true},
    };
    demo.text = "AB";
    for (const Case& c : cases) {
        // Written for every case, so that the low row of one case does not carry over into the
        // next.
        demo_words[DEMO_WORD_ROW + WORD_HEIGHT] = static_cast<std::uint16_t>(c.row_height != 0 ? c.row_height : 16);
        demo.style = TextStyle{FONT_MAIN, 200, 201, c.alignment, 2};
        clear_work();
        draw_field_text(c.field, c.column, c.highlighted);
        const std::vector<std::uint8_t> drawn = work_copy();

        // Rows and boxes keep the style the callback chose. Other buttons keep its font and
        // colours but are centred, even where the case asks for right alignment, and the bar
        // button takes nothing from it.
        TextStyle expected_style = demo.style;
        if (c.bar_font) {
            expected_style = TextStyle{c.highlighted ? FONT_BUTTON_HIGHLIGHT : FONT_BUTTON, 0, 0,
                                       ALIGN_CENTRE, 0};
        } else if (c.field >= DEMO_BAR_BUTTON) {
            expected_style.alignment = ALIGN_CENTRE;
        }
        clear_work();
        draw_text(expected_style, c.y, c.x, "AB");
        // A blank reference would also match a draw_field_text() that drew nothing.
        ASSERT_NE(work_copy(), std::vector<std::uint8_t>(SCREEN_BYTES, 0)) << c.name;
        EXPECT_EQ(drawn, work_copy()) << c.name;
    }
}

TEST_F(FieldsTest, LongTextsAreCutToTheirColumn) {
    show_demo();
    demo.text = std::string(150, 'W');
    demo.style = TextStyle{FONT_MAIN, 200, NO_SHADOW, ALIGN_LEFT, 0};
    clear_work();
    draw_field_text(DEMO_ROW, 8, 0); // column 582..623
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            if (work_pixel(x, y) != 0) {
                ASSERT_GE(x, 582);
                // The limit is the column's width of 42 counted from the start of the text at 582
                // + 3, so ink may reach x 626, three pixels past the column.
                ASSERT_LT(x, 585 + 42);
            }
        }
    }
}

TEST_F(FieldsTest, DescriptorIndexesOutsideTheirTablesDrawNothing) {
    show_demo();
    clear_work();
    draw_field(DEMO_FIELD_COUNT); // the end marker
    draw_field(200);
    draw_field(-1);
    draw_field_highlighted(DEMO_FIELD_COUNT + 3);
    EXPECT_TRUE(demo.text_calls.empty());

    // Column breaks that lie past the word table.
    demo_words[DEMO_WORD_ROW + WORD_BREAKS] = DEMO_WORD_COUNT - 2;
    // The breaks now start at word 63 of 65, so two of the eight can be read. The row is then left
    // out altogether, its fill included.
    draw_field(DEMO_ROW);
    EXPECT_EQ(work_copy(), std::vector<std::uint8_t>(SCREEN_BYTES, 0));
    demo_words[DEMO_WORD_ROW + WORD_BREAKS] = DEMO_WORD_BREAKS;

    // A word table shorter than the fields' geometry.
    ScreenDescriptor short_words = demo_screen;
    // The table now ends after word 17. The restoring box needs words 15 to 20 and is cut off
    // after its first three, while the box before it, with words 9 to 14, is still whole.
    short_words.word_count = DEMO_WORD_RESTORE_BOX + 3;
    short_words.drag_class_count = 1;
    register_screen(SCREEN_DEFENSE, &short_words);
    demo.number = SCREEN_DEFENSE;
    make_screen_current(SCREEN_DEFENSE);
    draw_field(DEMO_RESTORE_BOX);
    EXPECT_EQ(work_copy(), std::vector<std::uint8_t>(SCREEN_BYTES, 0));
    draw_field(DEMO_BOX);
    EXPECT_EQ(work_pixel(20, 100), 30);
    EXPECT_EQ(field_drag_class(0), DRAG_SOURCE);
    EXPECT_EQ(field_drag_class(1), DRAG_NONE); // past the drag table

    // Back on the full tables. The count of ten leaves out the end marker, and the number just
    // past the last field has no drag class.
    make_screen_current(SCREEN_PLAYER_ROSTER);
    EXPECT_EQ(current_field_count(), DEMO_FIELD_COUNT);
    EXPECT_EQ(field_drag_class(DEMO_SMALL_SPRITE), DRAG_SOURCE_AND_TARGET); // bit 7 dropped
    EXPECT_EQ(field_drag_class(DEMO_FIELD_COUNT), DRAG_NONE);
}

TEST_F(FieldsTest, FillRectClipsAndSkipsEmptyRectangles) {
    clear_work();
    dirty_rect_count = 0;
    // The arguments are top, left, width and height, so only x 630 to 639 and y 470 to 479 are on
    // the screen.
    fill_rect(470, 630, 40, 40, 9); // runs off the bottom right corner
    EXPECT_EQ(work_pixel(639, 479), 9);
    EXPECT_EQ(work_pixel(629, 479), 0);
    // Clipping must shorten the rectangle and not move it: 10 pixels from -5 leave 0 to 4, and 5
    // stays clear.
    fill_rect(-5, -5, 10, 10, 3);
    EXPECT_EQ(work_pixel(0, 0), 3);
    EXPECT_EQ(work_pixel(4, 4), 3);
    EXPECT_EQ(work_pixel(5, 5), 0);
    // An empty rectangle must add no dirty area either, which the pixels alone would not show.
    const int recorded = dirty_rect_count;
    fill_rect(100, 100, 0, 10, 4);
    fill_rect(100, 100, 10, 0, 4);
    EXPECT_EQ(dirty_rect_count, recorded);
    EXPECT_EQ(work_pixel(100, 100), 0);
}

TEST_F(FieldsTest, PrintableFieldsGoIntoTheTextGrid) {
    register_screen(SCREEN_GAME_LINEUP, &demo_screen); // fields 0 to 16 are printed
    // grid_alignment places text in the character grid, apart from the alignment used for pixels.
    // Column 1 gets 40 letters so that it overflows.
    demo.answer = [](int field, int column, TextStyle& style, std::string& text) {
        style.grid_alignment = field == DEMO_BOX ? ALIGN_RIGHT
                               : field == DEMO_RESTORE_BOX ? ALIGN_CENTRE
                                                           : ALIGN_LEFT;
        text = column == 1 ? std::string(40, 'L') : "AB";
    };
    TextGrid grid;
    for (auto& row : grid) row.fill(' ');
    render_field_as_text(SCREEN_GAME_LINEUP, grid);
    // The grid is captured by reference, so the same helper reads what read_pag_grid() puts there
    // later.
    auto line = [&](int row) { return std::string(grid[row].begin(), grid[row].end()); };
    // The row at top 40 is grid row 4; column 0 (x 186) starts at character 44 + 1, column 1
    // (x 296, 30 wide) holds 7 characters from 72, cut again at character 78.
    EXPECT_EQ(line(4).substr(44, 36), " AB" + std::string(25, ' ') + "LLLLLL  ");
    // The box (top 100, x 20, 120 wide: 29 characters from 2) right-aligned, the restoring box
    // centred.
    EXPECT_EQ(line(12).substr(0, 32), std::string(29, ' ') + "AB ");
    // The box has 29 characters from 2, so the centred AB starts at 2 + (29 - 2) / 2 = 15.
    EXPECT_EQ(line(17).substr(0, 18), std::string(15, ' ') + "AB ");
    // The printed range takes in the buttons as well, yet the callback is asked only about the row
    // and the two boxes.
    for (const auto& call : demo.text_calls) EXPECT_LE(call.first, DEMO_RESTORE_BOX);

    // The first lines hold a tab, lower-case letters, a blank and an empty line; the 40 that
    // follow are wider than the grid's 80 characters.
    std::string page = "AB\tC1x\n\n 9z\n";
    for (int i = 0; i < 40; ++i) page += std::string(100, '7') + "\n";
    std::filesystem::create_directories("extras35");
    {
        // The enclosing block closes the stream, so the page is on disk before it is read back.
        std::ofstream out("extras35/lineup.pag", std::ios::binary);
        out << page;
    }
    // Dots tell a cell that was skipped from one in which a blank was written.
    for (auto& row : grid) row.fill('.');
    // The name with a backslash must find the file written above with a slash. The tab, the blank
    // and the lower-case x and z leave the dots under them.
    read_pag_grid("extras35\\lineup.pag", grid);
    EXPECT_EQ(line(0).substr(0, 7), "AB..C1.");
    EXPECT_EQ(line(1).substr(0, 3), "...");
    EXPECT_EQ(line(2).substr(0, 3), ".9.");
    EXPECT_EQ(line(33), std::string(80, '7'));
    const TextGrid before = grid;
    read_pag_grid("extras35\\defense.pag", grid); // missing: nothing changes
    EXPECT_EQ(grid, before);
}

// Seventeen small boxes, one a grid row, whose text callback notes each field it is asked for.
std::vector<int> printed_fields;
void note_printed_field(int field, int, TextStyle& style, char* text) {
    printed_fields.push_back(field);
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = 'X';
    text[1] = '\0';
}
// One more than the lineup screen prints, so that a field 16 exists and can be seen to be left
// out.
constexpr int PRINT_BOXES = 17;
// Box i takes six words from 6 * i: fill, top, left, width, height and highlight fill. The tops go
// from 12 to 12 + 8 * 16 = 140 in steps of the box height, so the boxes touch but do not overlap.
std::array<std::uint16_t, PRINT_BOXES * 6> print_words = [] {
    std::array<std::uint16_t, PRINT_BOXES * 6> words{};
    for (int i = 0; i < PRINT_BOXES; ++i) {
        const std::uint16_t box[6] = {30, static_cast<std::uint16_t>(12 + 8 * i), 20, 40, 8, 31};
        std::copy(std::begin(box), std::end(box), words.begin() + 6 * i);
    }
    return words;
}();
// One entry more than there are boxes, for the end marker that closes the list.
constexpr std::array<FieldEntry, PRINT_BOXES + 1> print_fields = [] {
    std::array<FieldEntry, PRINT_BOXES + 1> fields{};
    for (int i = 0; i < PRINT_BOXES; ++i)
        fields[static_cast<std::size_t>(i)] = {FIELD_BOX, static_cast<std::uint16_t>(6 * i)};
    fields[PRINT_BOXES] = {FIELD_END, 0};
    return fields;
}();
// One entry will do for all the boxes, since a field past the drag table counts as DRAG_NONE.
std::array<std::uint8_t, 1> print_drag_classes = {0};
constexpr BackgroundEntry print_background[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

TEST_F(FieldsTest, PrintedFieldsEndBeforeTheFieldTheTableNames) {
    const ScreenDescriptor screen =
        make_screen_descriptor(print_background, print_fields.data(), print_words,
                               print_drag_classes, nullptr, note_printed_field, nullptr);
    struct Case {
        int screen;
        int first; // the first field printed
        int end;   // the field after the last printed (or the end of the list)
    };
    // The end is not printed itself: 16 gives fields 0 to 15, and 13 gives 0 to 12. The standings
    // start at field 3 and run to the end of the list, and the choose-team screen prints nothing.
    for (const Case& c : {Case{SCREEN_GAME_LINEUP, 0, 16}, Case{SCREEN_STARTING_PITCHER, 0, 13},
                          Case{SCREEN_STANDINGS, 3, PRINT_BOXES}, Case{SCREEN_CHOOSE_TEAM, 0, 0}}) {
        SCOPED_TRACE(c.screen);
        register_screen(c.screen, &screen);
        // The callback appends to one global list, so each screen has to start with it empty.
        printed_fields.clear();
        TextGrid grid;
        for (auto& row : grid) row.fill(' ');
        render_field_as_text(c.screen, grid);
        std::vector<int> expected;
        for (int field = c.first; field < c.end; ++field) expected.push_back(field);
        EXPECT_EQ(printed_fields, expected);
    }
}

} // namespace
} // namespace vellamore::testing
