// The kit's pictures of the toolkit's and the shell's screens: the boxes, tracks and labels lie
// where the screens' fields are, the overlays enclose what the screens draw on them, and the
// labels the program leaves to the picture are painted inside their boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generic/vga.h"
#include "kitassets.h"
#include "kitdraw.h"

namespace vellamore {
namespace {

struct Box {
    int left, top, width, height;
};

// A picture with its screen place, so that boxes are given in screen coordinates.
struct Picture {
    KitPictureLayout layout;
    KitCanvas canvas;

    explicit Picture(int image) : layout(kit_picture_layout(image)), canvas(kit_picture(image)) {}
    std::uint8_t at(int x, int y) const { return canvas_get(canvas, x - layout.x, y - layout.y); }
    int count(Box box, std::uint8_t colour) const {
        int n = 0;
        for (int y = box.top; y < box.top + box.height; ++y)
            for (int x = box.left; x < box.left + box.width; ++x)
                if (at(x, y) == colour) ++n;
        return n;
    }
    bool filled(Box box, std::uint8_t colour) const {
        return count(box, colour) == box.width * box.height;
    }
};

Box grown(Box box, int by) {
    return {box.left - by, box.top - by, box.width + 2 * by, box.height + 2 * by};
}

std::string where(int image, Box box) {
    return "image " + std::to_string(image) + " box " + std::to_string(box.left) + "," +
           std::to_string(box.top) + " " + std::to_string(box.width) + "x" +
           std::to_string(box.height);
}

TEST(KitPictures, HelpPictureHoldsTheTextRowsTheScrollTrackAndTheBarButtons) {
    const Picture help(75);
    ASSERT_EQ(help.layout.kind, KitPictureKind::screen);
    // Twenty rows of 16 at 15 apart make one area of the rows' fill, framed by something else.
    const Box rows{34, 106, 532, 15 * 19 + 16};
    EXPECT_TRUE(help.filled(rows, 113));
    for (const auto& [x, y] : {std::pair{33, 200}, {566, 200}, {300, 105}, {300, 407}})
        EXPECT_NE(help.at(x, y), 113) << x << "," << y;
    // The track's columns as the scroller draws them, on every row between top and bottom.
    const std::pair<int, std::uint8_t> columns[] = {
        {0, KC_TRACK_OUTLINE}, {2, KC_TRACK_LIGHT}, {10, KC_TRACK_LINE}, {12, KC_TRACK_GROOVE},
        {18, KC_TRACK_BODY},   {23, KC_TRACK_DARK}, {26, KC_TRACK_OUTLINE}};
    for (const auto& [column, colour] : columns)
        EXPECT_TRUE(help.filled({580 + column, 131, 1, 394 - 131}, colour)) << "column " << column;
    // The arrows' places above and below the track are not track.
    EXPECT_NE(help.at(580 + 18, 120), KC_TRACK_BODY);
    EXPECT_NE(help.at(580 + 18, 400), KC_TRACK_BODY);
    // INDEX (x 180) and DONE (x 360) are labelled on the status bar, each within its place.
    for (int left : {180, 360}) {
        EXPECT_GT(help.count({left, 451, 100, 29}, KC_WHITE), 20) << left;
        EXPECT_EQ(help.count({left - 40, 451, 40, 29}, KC_WHITE), 0) << left;
    }
}

// Every box a screen draws on an overlay lies inside it, and the overlay lies on the screen.
TEST(KitPictures, OverlaysEncloseTheBoxesTheScreensDrawOnThem) {
    struct Case {
        int image;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        {76,
         {{208, 181, 27, 21}, {208, 215, 27, 21}, {335, 215, 176, 21}, {240, 254, 100, 27},
          {380, 254, 100, 27}, {207, 180, 26, 13}, {207, 214, 26, 13}}},
        {11, {{160, 165, 292, 12}, {160, 178, 292, 12}, {160, 191, 292, 12}, {219, 229, 58, 21},
              {335, 229, 58, 21}}},
        {40, {{33, 302, 139, 22}, {457, 374, 139, 22}, {273, 412, 87, 22}}},
    };
    for (const Case& c : cases) {
        const KitPictureLayout layout = kit_picture_layout(c.image);
        ASSERT_EQ(layout.kind, KitPictureKind::overlay) << c.image;
        EXPECT_LE(layout.x + layout.width, SCREEN_WIDTH) << c.image;
        EXPECT_LE(layout.y + layout.height, SCREEN_HEIGHT) << c.image;
        for (const Box& box : c.boxes) {
            EXPECT_GE(box.left, layout.x) << where(c.image, box);
            EXPECT_GE(box.top, layout.y) << where(c.image, box);
            EXPECT_LE(box.left + box.width, layout.x + layout.width) << where(c.image, box);
            EXPECT_LE(box.top + box.height, layout.y + layout.height) << where(c.image, box);
        }
    }
    // The program draws the print popup at (200, 150), the yes/no box at (150, 145).
    EXPECT_EQ(kit_picture_layout(76).x, 200);
    EXPECT_EQ(kit_picture_layout(76).y, 150);
    EXPECT_EQ(kit_picture_layout(11).x, 150);
    EXPECT_EQ(kit_picture_layout(11).y, 145);
}

// Boxes painted in the fill the screen gives them, at the screen's places (an overlay's boxes
// through its place on the screen).
TEST(KitPictures, BoxesArePaintedWhereTheScreensFieldsAre) {
    struct Case {
        int image;
        Box box;
        std::uint8_t fill;
    };
    const Case cases[] = {
        {76, {208, 181, 27, 21}, 87},   {76, {208, 215, 27, 21}, 87},
        {76, {335, 215, 176, 21}, 85},  {11, {160, 165, 292, 38}, 116},
        {3, {157, 58, 332, 15}, 29},    {3, {107, 118, 140, 13}, 83},
        {3, {253, 216, 140, 13}, 124},  {3, {399, 370, 140, 13}, 126},
        {3, {252, 82, 142, 15}, 126},   {3, {252, 236, 142, 15}, 126},
        {107, {157, 58, 330, 14}, 29},  {107, {180, 244, 140, 13}, 83},
        {107, {326, 118, 140, 13}, 126}, {107, {326, 102, 140, 13}, 126},
        {71, {257, 132, 28, 13}, 20},   {71, {453, 118, 28, 13}, 20},
        {71, {539, 196, 28, 13}, 20},   {44, {264, 155, 138, 13}, 126},
        {44, {264, 281, 138, 13}, 126}, {216, {232, 134, 176, 21}, 85},
        {216, {232, 214, 20, 15}, 87},  {216, {232, 231, 20, 15}, 87},
        {68, {15, 246, 337, 13}, 121},  {68, {15, 372, 337, 13}, 121},
        {68, {52, 187, 21, 22}, 87},    {68, {175, 187, 21, 22}, 87},
    };
    for (const Case& c : cases) {
        const Picture picture(c.image);
        EXPECT_TRUE(picture.filled(c.box, c.fill)) << where(c.image, c.box);
    }
    // List rows 14 apart with 13 rows each: the row between two boxes shows the frame.
    const Picture picker(3);
    EXPECT_NE(picker.at(150, 118 + 13), 83);
    // The universe list's scroll track at x 410 between y 170 and 270.
    const Picture universes(44);
    EXPECT_TRUE(universes.filled({410 + 18, 171, 1, 98}, KC_TRACK_BODY));
    EXPECT_NE(universes.at(410 + 18, 160), KC_TRACK_BODY);
    // The import list's track at x 360 between y 270 and 368.
    const Picture import(68);
    EXPECT_TRUE(import.filled({360 + 18, 271, 1, 96}, KC_TRACK_BODY));
}

// The program draws no text in these boxes (or draws over a light plate in dark ink); their
// labels come from the picture and stay inside the box.
TEST(KitPictures, LabelsThePictureCarriesLieInsideTheirBoxes) {
    struct Case {
        int image;
        Box box;
        std::uint8_t ink;
    };
    std::vector<Case> cases;
    for (int v = 0; v < 3; ++v) cases.push_back({71, {70, 104 + 14 * v, 186, 13}, KC_NAVY_INK});
    for (int k = 0; k < 2; ++k) cases.push_back({71, {307, 104 + 14 * k, 146, 13}, KC_NAVY_INK});
    for (const KitTitleButton& button : kit_title_buttons)
        cases.push_back({22, {button.left, button.top, button.width, button.height}, KC_GOLD});
    // Labels beside boxes: the print popup's choices, the save-name options.
    cases.push_back({76, {240, 181, 80, 21}, KC_WHITE});
    cases.push_back({76, {240, 215, 80, 21}, KC_WHITE});
    cases.push_back({216, {256, 214, 150, 15}, KC_WHITE});
    cases.push_back({216, {256, 231, 150, 15}, KC_WHITE});
    for (const Case& c : cases) {
        const Picture picture(c.image);
        const int inside = picture.count(c.box, c.ink);
        EXPECT_GT(inside, 15) << where(c.image, c.box);
        EXPECT_EQ(picture.count(grown(c.box, 2), c.ink), inside) << where(c.image, c.box);
    }
}

// The title picture's buttons: the rectangles the title screen hits, raised, each label
// centred on its button.
TEST(KitPictures, TitlePictureButtonsAreRaisedAtTheScreensRectanglesWithCentredLabels) {
    const Box expected[5] = {{134, 121, 175, 30}, {331, 121, 175, 30}, {134, 175, 175, 30},
                             {331, 175, 175, 30}, {238, 221, 162, 23}};
    const Picture title(22);
    for (int i = 0; i < 5; ++i) {
        const KitTitleButton& button = kit_title_buttons[static_cast<std::size_t>(i)];
        const Box box = expected[i];
        EXPECT_EQ(button.left, box.left) << i;
        EXPECT_EQ(button.top, box.top) << i;
        EXPECT_EQ(button.width, box.width) << i;
        EXPECT_EQ(button.height, box.height) << i;
        EXPECT_EQ(title.at(box.left, box.top), KC_BEVEL_LIGHT) << i;
        EXPECT_EQ(title.at(box.left + box.width - 1, box.top + box.height - 1), KC_BEVEL_DARK) << i;
        int first = SCREEN_WIDTH, last = -1, top = SCREEN_HEIGHT, bottom = -1;
        for (int y = box.top; y < box.top + box.height; ++y)
            for (int x = box.left; x < box.left + box.width; ++x)
                if (title.at(x, y) == KC_GOLD) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(last, first) << i;
        EXPECT_LE(std::abs((first - box.left) - (box.left + box.width - 1 - last)), 3) << i;
        EXPECT_LE(std::abs((top - box.top) - (box.top + box.height - 1 - bottom)), 3) << i;
    }
}

TEST(KitPictures, CreditsAreFiveDifferentFullScreenPagesInTheirPalette) {
    const std::vector<std::string> palettes = kit_palette_names();
    EXPECT_NE(std::find(palettes.begin(), palettes.end(), "credits.pal"), palettes.end());
    std::vector<std::vector<std::uint8_t>> pages;
    for (int image = 100; image <= 104; ++image) {
        const Picture page(image);
        ASSERT_EQ(page.layout.kind, KitPictureKind::screen) << image;
        // A heading in the title lettering near the top, and lines of text below it.
        EXPECT_GT(page.count({0, 60, SCREEN_WIDTH, 70}, KC_GOLD), 200) << image;
        EXPECT_GT(page.count({0, 140, SCREEN_WIDTH, 40}, KC_WHITE), 100) << image;
        for (const auto& other : pages) EXPECT_NE(page.canvas.pixels, other) << image;
        pages.push_back(page.canvas.pixels);
    }
}

} // namespace
} // namespace vellamore
