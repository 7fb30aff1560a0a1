// The kit's pictures of the player editor: the pick-a-player lists and the seven pages. The
// program draws every box with its text and every sprite button; the pictures carry the labels
// beside them, which must stay out of the boxes, and the words beside the sprite buttons.
#include <gtest/gtest.h>

#include <string>

#include "generic/fields.h"
#include "generic/screens2.h"
#include "generic/vga.h"
#include "kitassets.h"
#include "kitdraw.h"
#include "shell/editplay.h"
#include "shell/pickplay.h"

namespace vellamore {
namespace {

const ScreenDescriptor* editor_screen(int number) {
    if (screen_descriptor(number) == nullptr) register_player_editor_screens();
    return screen_descriptor(number);
}

int ink_in(const KitCanvas& canvas, int left, int top, int width, int height, std::uint8_t ink) {
    int n = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (canvas_get(canvas, x, y) == ink) ++n;
    return n;
}

TEST(EditorPictures, LabelsStayOutOfTheBoxesAndNameTheSpriteButtons) {
    for (int page = 0; page < 7; ++page) {
        const int image = EDIT_PAGE_FIRST_PICTURE + page;
        const ScreenDescriptor* screen = editor_screen(SCREEN_EDIT_BATTING_1 + page);
        ASSERT_NE(screen, nullptr) << image;
        const KitCanvas canvas = kit_picture(image);
        ASSERT_EQ(canvas.width, SCREEN_WIDTH) << image;
        int sprites = 0;
        FieldGeometry g;
        for (int field = 0; descriptor_field(screen, field, g); ++field) {
            const int left = g.q[WORD_LEFT];
            const int top = g.q[WORD_TOP];
            if (g.type == FIELD_BOX) {
                EXPECT_EQ(ink_in(canvas, left, top, g.q[WORD_WIDTH], g.q[WORD_HEIGHT], KC_WHITE), 0)
                    << "image " << image << " field " << field;
            } else if (g.type == FIELD_SPRITE_BUTTON) {
                ++sprites;
                const int width = g.q[WORD_FILL] == SPRITE_BUTTON_WIDE ? KIT_WIDE_SPRITE_BUTTON_WIDTH
                                                                        : KIT_SMALL_SPRITE_BUTTON_WIDTH;
                EXPECT_GT(ink_in(canvas, left + width, top, 90, KIT_SPRITE_BUTTON_HEIGHT, KC_WHITE), 15)
                    << "image " << image << " field " << field;
            }
        }
        // Three modes and three tabs, and the eleven situations on pages 3; none on the
        // fielding page.
        const int expected = page == 6 ? 0 : page == 2 || page == 5 ? 17 : 6;
        EXPECT_EQ(sprites, expected) << image;
    }
}

TEST(EditorPictures, ThePickPictureFramesBothListsAndHeadsThem) {
    const ScreenDescriptor* screen = editor_screen(SCREEN_PICK_PLAYER);
    ASSERT_NE(screen, nullptr);
    const KitCanvas canvas = kit_picture(PICK_PLAYER_PICTURE);
    FieldGeometry first, last;
    ASSERT_TRUE(descriptor_field(screen, 0, first));
    ASSERT_TRUE(descriptor_field(screen, PICK_PLAYER_FIELDS - 1, last));
    // Headings over the team column and over the player column.
    EXPECT_GT(ink_in(canvas, first.q[WORD_LEFT], first.q[WORD_TOP] - 14, 60, 12, KC_GOLD), 15);
    EXPECT_GT(ink_in(canvas, last.q[WORD_LEFT], first.q[WORD_TOP] - 14, 60, 12, KC_GOLD), 15);
    // A dark well right round the last player row.
    EXPECT_EQ(canvas_get(canvas, last.q[WORD_LEFT] - 1, last.q[WORD_TOP] + 5), KC_PANEL_RAMP + 1);
}

} // namespace
} // namespace vellamore
