// Dragging a row onto another field, and the pixel routines behind drag images and gauges.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "generic/drag.h"
#include "generic/input.h"
#include "platform/input.h"
#include "toolkit_fixture.h"

namespace vellamore::testing {
namespace {

constexpr int SOURCE_ROW = 0; // drag source and target, first column 100 pixels wide
constexpr int TARGET_ROW = 1; // target only
constexpr int PLAIN_BOX = 2;  // no drag role
constexpr std::uint16_t ROW_FILL = 20;
constexpr std::uint16_t ROW_HIGHLIGHT = 21;

std::array<std::uint16_t, 23> drag_words = {
    ROW_FILL, 100, 50, 300, 20, ROW_HIGHLIGHT, 1, 22, // source row
    ROW_FILL, 140, 50, 300, 20, ROW_HIGHLIGHT, 1, 22, // target row
    30,       200, 50, 100, 20, 31,                   // box
    151,                                              // the rows' column break
};
std::array<std::uint8_t, 3> drag_roles = {DRAG_SOURCE_AND_TARGET, DROP_TARGET, DRAG_NONE};
constexpr FieldEntry drag_fields[] = {
    {FIELD_ROW, 0}, {FIELD_ROW, 8}, {FIELD_BOX, 16}, {FIELD_END, 0}};
constexpr BackgroundEntry kept[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

void row_text(int, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 200, NO_SHADOW, ALIGN_LEFT, 0};
    text[0] = 'A';
    text[1] = '\0';
}
const ScreenDescriptor drag_screen =
    make_screen_descriptor(kept, drag_fields, drag_words, drag_roles, nullptr, row_text, nullptr);

int widest_drag_image = 0;
void note_drag_image() { widest_drag_image = std::max(widest_drag_image, drag_cursor_width()); }

class DragTest : public ToolkitTest {
  protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        set_current_descriptor(&drag_screen);
        for (int field = 0; field < 3; ++field) draw_field(field);
        show_cursor(1); // a hidden cursor does not follow the mouse
        widest_drag_image = 0;
        host::add_poll_hook(note_drag_image);
    }
    void TearDown() override {
        host::remove_poll_hook(note_drag_image);
        ToolkitTest::TearDown();
    }
    // Presses the left button at (x, y), then moves to (to_x, to_y) and lets go there.
    static int drag(std::uint8_t& slot, int x, int y, int to_x, int to_y,
                    std::uint16_t buttons = host::MOUSE_LEFT) {
        host::push_mouse(x, y, buttons);
        host::pump_events();
        host::push_mouse(to_x, to_y, buttons);
        host::push_mouse(to_x, to_y, 0);
        return drag_between_fields(slot);
    }
};

TEST_F(DragTest, DroppingARowOnATargetRowNamesTheTarget) {
    std::uint8_t slot = NO_FIELD;
    EXPECT_EQ(drag(slot, 100, 110, 100, 150), KEY_ENTER);
    EXPECT_EQ(selected_field, TARGET_ROW);
    EXPECT_EQ(slot, SOURCE_ROW);
    EXPECT_GE(widest_drag_image, 100) << "the whole first column is dragged";
    // The arrow is the cursor again and the image is gone.
    EXPECT_EQ(drag_offset_x, 0);
    EXPECT_EQ(drag_offset_y, 0);
    EXPECT_TRUE(drag_cursor_image().empty());
    EXPECT_EQ(mouse_buttons_last, 0);
}

TEST_F(DragTest, ReleasingOffEveryFieldRedrawsTheHighlightedRow) {
    draw_field_highlighted(SOURCE_ROW);
    ASSERT_EQ(work_pixel(300, 110), ROW_HIGHLIGHT);
    std::uint8_t slot = SOURCE_ROW;
    EXPECT_EQ(drag(slot, 100, 110, 500, 400), KEY_ENTER);
    EXPECT_EQ(selected_field, NO_FIELD);
    EXPECT_EQ(work_pixel(300, 110), ROW_FILL);
}

TEST_F(DragTest, ReleasingOnAFieldWithoutADropRoleLeavesThatField) {
    std::uint8_t slot = NO_FIELD;
    EXPECT_EQ(drag(slot, 100, 110, 100, 210), KEY_ENTER);
    EXPECT_EQ(selected_field, PLAIN_BOX) << "the caller checks the role before acting";
}

TEST_F(DragTest, NoDragStartsFromATargetOnlyFieldOrWithTheRightButton) {
    struct Case {
        int x, y;
        std::uint16_t buttons;
        std::uint16_t selected; // after the press
    };
    // A press on no field leaves the field chosen before it, as every hit test does.
    for (const Case& c : {Case{100, 150, host::MOUSE_LEFT, TARGET_ROW},
                          Case{100, 110, host::MOUSE_RIGHT, PLAIN_BOX},
                          Case{500, 400, host::MOUSE_LEFT, PLAIN_BOX}}) {
        std::uint8_t slot = PLAIN_BOX;
        selected_field = PLAIN_BOX;
        EXPECT_EQ(drag(slot, c.x, c.y, c.x, c.y, c.buttons), EVENT_MOUSE_DOWN) << c.y;
        EXPECT_EQ(slot, PLAIN_BOX);
        EXPECT_EQ(selected_field, c.selected) << c.y;
        EXPECT_EQ(widest_drag_image, 0);
        host::pump_events();
    }
}

// Two 150-pixel boxes that can be dragged, one against the right edge, one against the bottom.
std::array<std::uint16_t, 12> edge_words = {
    ROW_FILL, 300, 485, 150, 20, ROW_HIGHLIGHT, // right edge: x 485..634
    ROW_FILL, 455, 200, 150, 20, ROW_HIGHLIGHT, // bottom edge: y 455..474
};
std::array<std::uint8_t, 2> edge_roles = {DRAG_SOURCE_AND_TARGET, DRAG_SOURCE_AND_TARGET};
constexpr FieldEntry edge_fields[] = {{FIELD_BOX, 0}, {FIELD_BOX, 6}, {FIELD_END, 0}};
const ScreenDescriptor edge_screen =
    make_screen_descriptor(kept, edge_fields, edge_words, edge_roles, nullptr, row_text, nullptr);

// Where the drag image and its arrow stood while the button was held.
int image_left = -1, image_top = -1, image_height = 0, arrow_x = -1, arrow_y = -1;
void note_drag_place() {
    if (drag_cursor_width() == 0) return;
    image_height = drag_cursor_height();
    image_left = mouse_state.mouse_x;
    image_top = mouse_state.mouse_y;
    arrow_x = mouse_state.mouse_x + drag_offset_x;
    arrow_y = mouse_state.mouse_y + drag_offset_y;
}

TEST_F(DragTest, NearTheEdgesTheImageStaysUnderThePointer) {
    set_current_descriptor(&edge_screen);
    draw_field(0);
    draw_field(1);
    host::add_poll_hook(note_drag_place);
    struct Case {
        int x, y;         // pressed and released here
        bool arrow_fits;  // the arrow can stand where the image's arrow was
    };
    // At the bottom the image's arrow reaches below the arrow's own limit, which then holds it.
    for (const Case& c : {Case{620, 310, true}, Case{270, 470, false}}) {
        SCOPED_TRACE(c.x);
        image_left = image_top = arrow_x = arrow_y = -1;
        std::uint8_t slot = NO_FIELD;
        ASSERT_EQ(drag(slot, c.x, c.y, c.x, c.y), KEY_ENTER);
        ASSERT_GE(image_left, 0) << "a drag image was the cursor";
        // The image sits against the edge (its limit), holding the point pressed.
        EXPECT_LE(image_left, c.x);
        EXPECT_GT(image_left + widest_drag_image, c.x);
        EXPECT_LE(image_top, c.y);
        EXPECT_GT(image_top + image_height, c.y);
        // After the drop the arrow is where the image's arrow was.
        EXPECT_EQ(mouse_state.mouse_x, arrow_x);
        if (c.arrow_fits) {
            EXPECT_EQ(mouse_state.mouse_y, arrow_y);
        }
        host::pump_events();
    }
    host::remove_poll_hook(note_drag_place);
}

TEST_F(DragTest, DragImageHoldsTheRectangleAndTheArrow) {
    std::vector<std::uint8_t> screen(SCREEN_BYTES, 7);
    std::vector<std::uint8_t> image;
    int width = 0;
    int height = 0;
    int arrow_x = 0;
    int arrow_y = 0;
    ASSERT_TRUE(make_drag_cursor_into(10, 20, 100, 10, screen.data(), 60, 25, image, width,
                                      height, arrow_x, arrow_y));
    const SpriteFrame* arrow = sprite_frame(SPRITE_SET_MISC, FRAME_ARROW_CURSOR);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(width, std::max(110, 60 + arrow->width()) - 10);
    EXPECT_EQ(height, std::max(30, 25 + arrow->height()) - 20);
    EXPECT_EQ(arrow_x, 50);
    EXPECT_EQ(arrow_y, 5);
    EXPECT_EQ(image[0], 7);
    EXPECT_FALSE(make_drag_cursor_into(600, 20, 100, 10, screen.data(), 0, 0, image, width,
                                       height, arrow_x, arrow_y))
        << "a rectangle leaving the screen is refused";
    EXPECT_TRUE(image.empty());
}

TEST_F(DragTest, PixelRoutinesTouchOnlyTheirColumns) {
    constexpr int pitch = 8;
    std::array<std::uint8_t, pitch * 2> bar{};
    bar.fill(1);
    bar[3] = 0; // the key colour stays
    silhouette_rect(bar.data(), 1, 0, pitch, 4, 1, 9, 0);
    EXPECT_EQ((std::array<std::uint8_t, pitch>{1, 1, 9, 0, 9, 9, 1, 1}),
              (std::array<std::uint8_t, pitch>{bar[0], bar[1], bar[2], bar[3], bar[4], bar[5],
                                               bar[6], bar[7]}));
    EXPECT_EQ(bar[pitch + 2], 1) << "rows below the rectangle are left";

    std::array<std::uint8_t, 4> row = {0, 5, 0, 5};
    const std::array<std::uint8_t, 2> painted = {8, 8};
    overlay_except_key(row.data(), 0, 0, 4, 2, 1, painted.data(), 0);
    EXPECT_EQ(row, (std::array<std::uint8_t, 4>{0, 8, 0, 5}));

    std::array<std::uint8_t, 6> block = {4, 3, 4, 3, 4, 3};
    recolour_rect(block.data(), 0, 0, 3, 2, 255, 4);
    EXPECT_EQ(block, (std::array<std::uint8_t, 6>{255, 3, 255, 3, 255, 3}));
}

TEST_F(DragTest, SavedScreenAreaComesBackUnchanged) {
    work_screen[50 * SCREEN_WIDTH + 40] = 77;
    SavedScreenArea area;
    ASSERT_TRUE(save_screen_area(area, work_screen, 40, 50, 10, 5));
    work_screen[50 * SCREEN_WIDTH + 40] = 0;
    restore_screen_area(area, work_screen);
    EXPECT_EQ(work_pixel(40, 50), 77);
    EXPECT_FALSE(save_screen_area(area, work_screen, 635, 0, 10, 5));
}

} // namespace
} // namespace vellamore::testing
