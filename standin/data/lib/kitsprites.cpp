// The kit's sprite sets: "misc.ani" (set 0: cursors, vertical scroll bar, sprite buttons,
// check mark) and "misc2.ani" (set 1: horizontal scroll bar, marks, minus and plus, the
// message box, the title picture's pressed buttons, the yes/no buttons, the slider knob).
// Frames no screen draws are small grey boxes, so that a wrong frame number shows.
#include <string>
#include <string_view>

#include "datakit.h"
#include "kitassets.h"

namespace vellamore {

namespace {

// Takes the canvas by value so that its pixels can be moved into the frame without a copy; callers
// hand over theirs with std::move. The kind word carries the transparent colour in its high byte
// and 1 in its low byte, and the size is narrowed to 16 bits.
SpriteFrame frame_of(KitCanvas canvas) {
    SpriteFrame frame;
    frame.header.kind = static_cast<std::uint16_t>((KC_TRANSPARENT << 8) | 1);
    frame.header.height = static_cast<std::uint16_t>(canvas.height);
    frame.header.width = static_cast<std::uint16_t>(canvas.width);
    frame.pixels = std::move(canvas.pixels);
    return frame;
}

// A picture drawn as text rows separated by '|': '.' transparent, 'X' black, 'o' white,
// 's' gold, 'n' navy, 'r' red.
KitCanvas canvas_from_art(std::string_view art) {
    // The first row sets the width, so the other rows must be equally long. Art without a '|'
    // makes find return npos, which turns negative as an int, and the whole string then counts as
    // one row.
    int width = static_cast<int>(art.find('|'));
    if (width < 0) width = static_cast<int>(art.size());
    // The last row has no '|' after it, so one is added to the length before dividing by a row
    // plus its bar. The arrow cursor has 16 rows of 16: 271 characters, (271 + 1) / 17 = 16.
    const int height = static_cast<int>((art.size() + 1) / static_cast<std::size_t>(width + 1));
    KitCanvas canvas = make_canvas(width, height, KC_TRANSPARENT);
    int x = 0, y = 0;
    for (char c : art) {
        if (c == '|') {
            ++y;
            x = 0;
            continue;
        }
        std::uint8_t colour = KC_TRANSPARENT;
        switch (c) {
        case 'X': colour = KC_BLACK; break;
        case 'o': colour = KC_WHITE; break;
        case 's': colour = KC_GOLD; break;
        case 'n': colour = KC_NAVY_INK; break;
        case 'r': colour = KC_RED; break;
        // '.' lands here and stays transparent, as does a letter missing from the list above.
        default: break;
        }
        // The column advances for transparent pixels too, or the rest of the row would slide left.
        canvas_put(canvas, x++, y, colour);
    }
    return canvas;
}

constexpr std::string_view ARROW_CURSOR = "X...............|XX..............|XoX.............|"
                                          "XooX............|XoooX...........|XooooX..........|"
                                          "XoooooX.........|XooooooX........|XoooooooX.......|"
                                          "XooooooooX......|XoooooXXXXX.....|XooXooX.........|"
                                          "XoX.XooX........|XX..XooX........|X....XooX.......|"
                                          ".....XXX........";

constexpr std::string_view BUSY_CURSOR = ".XXXXXXXXXXXXXX.|.XooooooooooooX.|..XooooooooooX..|"
                                         "...XooooooooX...|....XooooooX....|.....XooooX.....|"
                                         "......XooX......|.......XX.......|.......XX.......|"
                                         "......XssX......|.....XssssX.....|....XssssssX....|"
                                         "...XssssssssX...|..XssssssssssX..|.XssssssssssssX.|"
                                         ".XXXXXXXXXXXXXX.";

constexpr std::string_view CHECK_MARK = "...........X|..........XX|.........XX.|........XX..|"
                                        ".......XX...|X.....XX....|XX...XX.....|.XX.XX......|"
                                        "..XXX.......|...X........|............";

constexpr std::string_view CHOICE_MARK = "....XXX....|..XXnnnXX..|.XnnnnnnnX.|.XnnnnnnnX.|"
                                         "XnnnnnnnnnX|XnnnnnnnnnX|XnnnnnnnnnX|.XnnnnnnnX.|"
                                         ".XnnnnnnnX.|..XXnnnXX..|....XXX....";

// Fills a slot until a real picture replaces it; both set builders start by putting one in each
// slot.
KitCanvas spare_frame() {
    KitCanvas canvas = make_canvas(8, 8, KC_LIGHT_MID_GREY);
    canvas_ring(canvas, 0, 0, 8, 8, KC_DARK_GREY);
    return canvas;
}

// ---- the vertical scroll bar (27 wide) ----

constexpr int TRACK_WIDTH = 27;
// The slanting sides meet before this height is used up: the rows at distance 13 and 14 from the
// track have no columns left, so the two rows at the arrow's tip stay transparent.
constexpr int ARROW_HEIGHT = 14;

// The track's colour in column c (vertical) or row c (horizontal), as the scroller draws
// its body.
std::uint8_t vertical_track_colour(int c) {
    if (c == 0 || c >= 25) return KC_TRACK_OUTLINE;
    // Relies on column 0 having returned above, so this covers columns 1 to 3. The columns no test
    // catches, 4 to 9 and 15 to 21, take the body colour.
    if (c <= 3) return KC_TRACK_LIGHT;
    if (c == 10) return KC_TRACK_LINE;
    if (c <= 13 && c >= 11) return KC_TRACK_GROOVE;
    if (c == 14 || c == 22) return KC_TRACK_SHADE;
    if (c == 23 || c == 24) return KC_TRACK_DARK;
    return KC_TRACK_BODY;
}

// The same bands as the vertical track moved one place: row r has the colour of column r + 1.
// There is therefore no outline at row 0, the groove lies at rows 10 to 12, and rows 24 and 25
// close the track.
std::uint8_t horizontal_track_colour(int r) {
    if (r <= 2) return KC_TRACK_LIGHT;
    if (r == 9) return KC_TRACK_LINE;
    if (r >= 10 && r <= 12) return KC_TRACK_GROOVE;
    if (r == 13 || r == 21) return KC_TRACK_SHADE;
    if (r == 22 || r == 23) return KC_TRACK_DARK;
    if (r >= 24) return KC_TRACK_OUTLINE;
    return KC_TRACK_BODY;
}

// The arrow above (up) or below (down) the track: a triangle whose row at distance d from
// the track spans the columns strictly between d and 27 - d, as the scroller's hit test has it.
KitCanvas scroll_arrow(bool up, bool pressed) {
    KitCanvas canvas = make_canvas(TRACK_WIDTH, ARROW_HEIGHT, KC_TRANSPARENT);
    const std::uint8_t face = pressed ? KC_TRACK_GROOVE : KC_TRACK_BODY;
    const std::uint8_t mark = pressed ? KC_GOLD : KC_WHITE;
    for (int row = 0; row < ARROW_HEIGHT; ++row) {
        // Distance from the track, counted from 1: the up arrow has its base in its last row, the
        // down arrow in its first. One loop can so draw both directions.
        const int d = up ? ARROW_HEIGHT - row : row + 1;
        for (int column = d + 1; column < TRACK_WIDTH - d; ++column) {
            // The outline runs along both slanting sides and across the base row that touches the
            // track. It is tested before the mark, so the mark first shows at distance 2.
            const bool edge = column == d + 1 || column == TRACK_WIDTH - d - 1 ||
                              (up ? row == ARROW_HEIGHT - 1 : row == 0);
            // A smaller triangle inside the face, four pixels in from the outline at each side:
            // columns 7 to 19 at distance 2, narrowing to the single column 13 at distance 8.
            const bool inner = column > d + 4 && column < TRACK_WIDTH - d - 5 && d < 9;
            canvas_put(canvas, column, row,
                       edge ? KC_TRACK_OUTLINE : inner ? mark : face);
        }
    }
    return canvas;
}

// Draws the thumb of either bar. The grip lines run across the direction of travel, so the
// horizontal bar's thumb asks for vertical ones. Width and height must both exceed 10, because a
// line starts 5 pixels in and stops 5 short of the far side.
KitCanvas scroll_thumb(int width, int height, std::uint8_t face, bool vertical_grip) {
    KitCanvas canvas = make_canvas(width, height, face);
    canvas_bevel(canvas, 0, 0, width, height, KC_TRACK_LINE, KC_TRACK_OUTLINE, face, 2);
    // Three lines two pixels apart about the middle: a thumb 24 high gets them at rows 10, 12 and
    // 14.
    for (int i = -2; i <= 2; i += 2) {
        if (vertical_grip)
            canvas_fill(canvas, width / 2 + i, 5, 1, height - 10, KC_TRACK_SHADE);
        else
            canvas_fill(canvas, 5, height / 2 + i, width - 10, 1, KC_TRACK_SHADE);
    }
    return canvas;
}

// The end caps: the track's body with a rounded outline across its end.
KitCanvas vertical_cap(bool top) {
    KitCanvas canvas = make_canvas(TRACK_WIDTH, 6, KC_TRANSPARENT);
    // Paints plain track first, so that the cap continues the bands of the track body it joins.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < TRACK_WIDTH; ++column)
            canvas_put(canvas, column, row, vertical_track_colour(column));
    const int end = top ? 0 : 5;
    const int next = top ? 1 : 4;
    // The outline must cover the end row before its two corner pixels are cleared again. The
    // pixels one step inward then carry the outline round the corner, which gives the rounded
    // look.
    canvas_fill(canvas, 0, end, TRACK_WIDTH, 1, KC_TRACK_OUTLINE);
    canvas_put(canvas, 0, end, KC_TRANSPARENT);
    canvas_put(canvas, TRACK_WIDTH - 1, end, KC_TRANSPARENT);
    canvas_put(canvas, 1, next, KC_TRACK_OUTLINE);
    canvas_put(canvas, TRACK_WIDTH - 2, next, KC_TRACK_OUTLINE);
    return canvas;
}

// The vertical cap turned on its side: the end is a column instead of a row, and the bands run
// along the rows. The 26 rows match the range that horizontal_track_colour describes.
KitCanvas horizontal_cap(bool left) {
    constexpr int rows = 26;
    KitCanvas canvas = make_canvas(6, rows, KC_TRANSPARENT);
    for (int row = 0; row < rows; ++row)
        canvas_fill(canvas, 0, row, 6, 1, horizontal_track_colour(row));
    const int end = left ? 0 : 5;
    const int next = left ? 1 : 4;
    canvas_fill(canvas, end, 0, 1, rows, KC_TRACK_OUTLINE);
    canvas_put(canvas, end, 0, KC_TRANSPARENT);
    canvas_put(canvas, end, rows - 1, KC_TRANSPARENT);
    canvas_put(canvas, next, 1, KC_TRACK_OUTLINE);
    canvas_put(canvas, next, rows - 2, KC_TRACK_OUTLINE);
    return canvas;
}

// The arrows beside the horizontal track: 22 x 26 boxes with a triangle pointing out.
KitCanvas column_arrow(bool left, bool pressed) {
    constexpr int width = 22, height = 26;
    KitCanvas canvas = make_canvas(width, height, KC_TRANSPARENT);
    // Swapping the light and dark edge colours makes the pressed box look sunk; the darker groove
    // colour serves as its face.
    if (pressed)
        canvas_bevel(canvas, 0, 0, width, height, KC_TRACK_OUTLINE, KC_TRACK_LINE,
                     KC_TRACK_GROOVE, 2);
    else
        canvas_bevel(canvas, 0, 0, width, height, KC_TRACK_LINE, KC_TRACK_OUTLINE,
                     KC_TRACK_BODY, 2);
    const std::uint8_t mark = pressed ? KC_GOLD : KC_WHITE;
    const int shift = pressed ? 1 : 0;
    // Seven columns, growing by two pixels from the tip to the base. For the left arrow the tip is
    // one pixel at column 7, row 13, and the base is column 13, rows 7 to 19; the right arrow
    // mirrors this from column 14 back to 8.
    for (int i = 0; i < 7; ++i) {
        const int column = left ? 7 + i : 14 - i;
        canvas_fill(canvas, column + shift, 13 - i + shift, 1, 2 * i + 1, mark);
    }
    return canvas;
}

// ---- buttons and marks ----

KitCanvas sprite_button(int width, bool highlighted) {
    KitCanvas canvas = make_canvas(width, KIT_SPRITE_BUTTON_HEIGHT, KC_TRANSPARENT);
    if (highlighted)
        canvas_bevel(canvas, 0, 0, width, KIT_SPRITE_BUTTON_HEIGHT, KC_HIGHLIGHT, KC_GREY,
                     KC_GOLD, 1);
    else
        canvas_bevel(canvas, 0, 0, width, KIT_SPRITE_BUTTON_HEIGHT, KC_LIGHT_GREY,
                     KC_DARK_GREY, KC_LIGHT_MID_GREY, 1);
    return canvas;
}

KitCanvas minus_plus(bool plus, bool pressed) {
    constexpr int width = 26, height = 13;
    KitCanvas canvas = make_canvas(width, height, KC_TRANSPARENT);
    if (pressed)
        canvas_bevel(canvas, 0, 0, width, height, KC_DARK_GREY, KC_LIGHT_GREY,
                     KC_LIGHT_MID_GREY, 2);
    else
        canvas_bevel(canvas, 0, 0, width, height, KC_BEVEL_LIGHT, KC_BEVEL_DARK, KC_BEVEL_FACE,
                     2);
    // Pressed, the sign moves one pixel right and down together with the sunk bevel.
    const int shift = pressed ? 1 : 0;
    const std::uint8_t ink = pressed ? KC_BLACK : KC_WHITE;
    canvas_fill(canvas, 8 + shift, 6 + shift, 10, 1, ink);
    // The upright crosses the bar at its own middle: rows 2 to 10 about row 6. Plus is thus the
    // minus picture with one more stroke.
    if (plus) canvas_fill(canvas, 13 + shift, 2 + shift, 1, 9, ink);
    return canvas;
}

KitTextStyle label_style(std::uint8_t ink, std::uint8_t shadow) {
    KitTextStyle style;
    style.ink = ink;
    style.shadow = shadow;
    return style;
}

// A raised button with its label, as the yes/no box shows them.
KitCanvas labelled_button(int width, int height, std::string_view label) {
    KitCanvas canvas = make_canvas(width, height, KC_BEVEL_FACE);
    canvas_bevel(canvas, 0, 0, width, height, KC_BEVEL_LIGHT, KC_BEVEL_DARK, KC_BEVEL_FACE, 2);
    const KitTextStyle style = label_style(KC_GOLD, KC_BLACK);
    // Halves the height left over by the glyph cell and then goes one row lower. The pressed title
    // buttons add two rows instead, which is their one-pixel shift.
    kit_draw_text_centred(canvas, style, width / 2, (height - kit_glyph_cell_height(style)) / 2 + 1,
                          label);
    return canvas;
}

// The message box: a dark framed panel; the toolkit writes its three lines at rows 40, 60 and
// 80, centred, in white with a black shadow.
KitCanvas message_box() {
    KitCanvas canvas = make_canvas(KIT_MESSAGE_BOX_WIDTH, KIT_MESSAGE_BOX_HEIGHT, KC_BLACK);
    // The bevel is inset by one pixel, so the black the canvas was filled with remains as an outer
    // rim. The gold ring lies 7 pixels in from each side, clear of the 3-pixel bevel.
    canvas_bevel(canvas, 1, 1, KIT_MESSAGE_BOX_WIDTH - 2, KIT_MESSAGE_BOX_HEIGHT - 2,
                 KC_BEVEL_LIGHT, KC_BEVEL_DARK, KC_BEVEL_FACE, 3);
    canvas_ring(canvas, 7, 7, KIT_MESSAGE_BOX_WIDTH - 14, KIT_MESSAGE_BOX_HEIGHT - 14, KC_GOLD);
    return canvas;
}

// A title button pressed: the button's box sunk, its label moved one pixel down and right,
// the rest of the frame (from the frame's corner to the box) transparent.
KitCanvas title_button_pressed(const KitTitleButton& button) {
    // The frame reaches from (pressed_x, pressed_y) to the button's lower right corner, so that
    // point must not lie right of or below the button's own corner. With left 100, width 80 and
    // pressed_x 90 the frame is 90 wide and the box starts at column 10.
    const int width = button.left + button.width - button.pressed_x;
    const int height = button.top + button.height - button.pressed_y;
    KitCanvas canvas = make_canvas(width, height, KC_TRANSPARENT);
    const int x = button.left - button.pressed_x;
    const int y = button.top - button.pressed_y;
    canvas_bevel(canvas, x, y, button.width, button.height, KC_DARK_GREY, KC_LIGHT_GREY,
                 KC_LIGHT_MID_GREY, 2);
    const KitTextStyle style = label_style(KC_BLACK, KIT_NO_COLOUR);
    kit_draw_text_centred(canvas, style, x + button.width / 2 + 1,
                          y + (button.height - kit_glyph_cell_height(style)) / 2 + 2,
                          button.label);
    return canvas;
}

// A baseball: white with a black rim and red stitches.
KitCanvas baseball() {
    constexpr int size = 16;
    KitCanvas canvas = make_canvas(size, size, KC_TRANSPARENT);
    // Distances in half pixels from pixel centres, squared, to stay in integers.
    auto distance2 = [](int x, int y, int cx2, int cy2) {
        // Pixel x has its centre at 2x + 1 half pixels, so the ball's centre, 16, falls between
        // columns 7 and 8 and the picture comes out symmetrical.
        const int dx = 2 * x + 1 - cx2;
        const int dy = 2 * y + 1 - cy2;
        return dx * dx + dy * dy;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int d = distance2(x, y, 16, 16);
            // Outside a radius of 7.5 pixels the canvas stays transparent. Even (0, 7) is out,
            // with 15 * 15 + 1 = 226 against 225, so the outermost rows and columns are empty and
            // the ball is 14 pixels across.
            if (d > 15 * 15) continue;
            // The rim is the ring between radius 6.5 and 7.5: on row 7, column 1 gives 170, above
            // 169, and is black, while column 2 gives 122 and is white.
            std::uint8_t colour = d > 13 * 13 ? KC_BLACK : KC_WHITE;
            // The stitches are arcs of two circles centred on the middle of the left and right
            // sides, with radii from 4.5 to 5.5 pixels. On row 7 they colour columns 4 and 11.
            // Testing for white first keeps the black rim unbroken where an arc meets it.
            const int left = distance2(x, y, 0, 16);
            const int right = distance2(x, y, 32, 16);
            if (colour == KC_WHITE && ((left >= 9 * 9 && left <= 11 * 11) ||
                                       (right >= 9 * 9 && right <= 11 * 11)))
                colour = KC_RED;
            canvas_put(canvas, x, y, colour);
        }
    return canvas;
}

KitCanvas slider_knob() {
    constexpr int width = 15, height = 25;
    KitCanvas canvas = make_canvas(width, height, KC_LIGHT_MID_GREY);
    canvas_bevel(canvas, 0, 0, width, height, KC_LIGHT_GREY, KC_DARK_GREY, KC_LIGHT_MID_GREY, 2);
    // The odd width gives a true middle, column 7; the line runs from row 4 to row 20.
    canvas_fill(canvas, width / 2, 4, 1, height - 8, KC_DARK_GREY);
    return canvas;
}

// A canvas's place in the list is its frame number, so the frames are collected in list order at
// the end. Slots not named below keep their grey box.
std::vector<SpriteFrame> misc_frames() {
    std::vector<KitCanvas> canvases(KIT_MISC_FRAMES);
    for (KitCanvas& canvas : canvases)
        canvas = spare_frame();
    canvases[KIT_FRAME_SCROLL_UP] = scroll_arrow(true, false);
    canvases[KIT_FRAME_SCROLL_DOWN] = scroll_arrow(false, false);
    canvases[KIT_FRAME_SCROLL_THUMB] = scroll_thumb(19, 24, KC_TRACK_LIGHT, false);
    canvases[FRAME_ARROW_CURSOR] = canvas_from_art(ARROW_CURSOR);
    canvases[KIT_FRAME_BUSY_CURSOR] = canvas_from_art(BUSY_CURSOR);
    canvases[KIT_FRAME_SCROLL_UP_PRESSED] = scroll_arrow(true, true);
    canvases[KIT_FRAME_SCROLL_DOWN_PRESSED] = scroll_arrow(false, true);
    // Same size and grip as the plain thumb, in gold, so either can stand in the other's place.
    canvases[KIT_FRAME_THUMB_POINTER] = scroll_thumb(19, 24, KC_GOLD, false);
    canvases[KIT_FRAME_TRACK_TOP] = vertical_cap(true);
    canvases[KIT_FRAME_TRACK_BOTTOM] = vertical_cap(false);
    canvases[KIT_FRAME_TRACK_LEFT] = horizontal_cap(true);
    canvases[KIT_FRAME_TRACK_RIGHT] = horizontal_cap(false);
    canvases[FRAME_SMALL_BUTTON_HIGHLIGHT] = sprite_button(KIT_SMALL_SPRITE_BUTTON_WIDTH, true);
    canvases[FRAME_WIDE_BUTTON_HIGHLIGHT] = sprite_button(KIT_WIDE_SPRITE_BUTTON_WIDTH, true);
    canvases[FRAME_SMALL_BUTTON] = sprite_button(KIT_SMALL_SPRITE_BUTTON_WIDTH, false);
    canvases[FRAME_WIDE_BUTTON] = sprite_button(KIT_WIDE_SPRITE_BUTTON_WIDTH, false);
    canvases[KIT_FRAME_CHECK_MARK] = canvas_from_art(CHECK_MARK);
    std::vector<SpriteFrame> frames;
    // The canvases are emptied by the move and must not be used after this loop.
    for (KitCanvas& canvas : canvases)
        frames.push_back(frame_of(std::move(canvas)));
    return frames;
}

// The schedules' game icons (set 1, frames 0-2): a sun for a day game, a moon for a night
// game and a "2" for a doubleheader, 14 x 14 on a transparent ground.
constexpr int GAME_ICON_SIZE = 14;
KitCanvas game_icon(int kind) {
    KitCanvas canvas = make_canvas(GAME_ICON_SIZE, GAME_ICON_SIZE, KC_TRANSPARENT);
    // With an even size there is no middle pixel; 7 is the first one past the centre, so offsets
    // run from -7 to 6.
    const int c = GAME_ICON_SIZE / 2;
    for (int y = 0; y < GAME_ICON_SIZE; ++y)
        for (int x = 0; x < GAME_ICON_SIZE; ++x) {
            const int dx = x - c;
            const int dy = y - c;
            const int d2 = dx * dx + dy * dy;
            if (kind == 0 && d2 <= 16) canvas_put(canvas, x, y, KC_GOLD);
            // The rays are eight single pixels around the disc of radius 4: offset 6 along the
            // axes (36) and offset 4 on the diagonals (32). Their neighbours fall outside the
            // range, 25 and 49 on the axes, 18 and 50 on the diagonals.
            if (kind == 0 && d2 > 25 && d2 <= 42 && (dx == 0 || dy == 0 || dx == dy || dx == -dy))
                canvas_put(canvas, x, y, KC_GOLD);
            const int ex = x - c - 3;
            // A crescent: the disc of radius 6 less a disc of radius 5 centred three columns
            // further right. On the middle row this leaves columns 1 to 4.
            if (kind == 1 && d2 <= 36 && ex * ex + dy * dy > 25) canvas_put(canvas, x, y, KC_BUTTON_INK);
        }
    // Unlike the other two, this icon fills its whole square with white, so nothing behind it
    // shows through.
    if (kind == 2) {
        canvas_fill(canvas, 0, 0, GAME_ICON_SIZE, GAME_ICON_SIZE, KC_WHITE);
        canvas_ring(canvas, 0, 0, GAME_ICON_SIZE, GAME_ICON_SIZE, KC_BLACK);
        KitTextStyle style;
        style.ink = KC_BLACK;
        kit_draw_text_centred(canvas, style, c, 3, "2");
    }
    return canvas;
}

std::vector<SpriteFrame> misc2_frames() {
    std::vector<KitCanvas> canvases(KIT_MISC2_FRAMES);
    for (KitCanvas& canvas : canvases)
        canvas = spare_frame();
    // The icon's kind is also its frame number, so the order sun, moon, "2" must stay as it is.
    for (int kind = 0; kind < 3; ++kind) canvases[static_cast<std::size_t>(kind)] = game_icon(kind);
    canvases[KIT_FRAME2_CRITERION_MARK] = canvas_from_art(CHECK_MARK); // also the marked game
    canvases[KIT_FRAME2_COLUMN_THUMB] = scroll_thumb(24, 18, KC_TRACK_LIGHT, true);
    canvases[KIT_FRAME2_SCROLL_LEFT] = column_arrow(true, false);
    canvases[KIT_FRAME2_SCROLL_RIGHT] = column_arrow(false, false);
    canvases[KIT_FRAME2_SCROLL_LEFT_PRESSED] = column_arrow(true, true);
    canvases[KIT_FRAME2_SCROLL_RIGHT_PRESSED] = column_arrow(false, true);
    canvases[FRAME_MESSAGE_BOX] = message_box();
    canvases[KIT_FRAME2_CHOICE_MARK] = canvas_from_art(CHOICE_MARK);
    canvases[KIT_FRAME2_OPTION_MARK] = canvas_from_art(CHECK_MARK);
    canvases[KIT_FRAME2_MINUS] = minus_plus(false, false);
    canvases[KIT_FRAME2_PLUS] = minus_plus(true, false);
    canvases[KIT_FRAME2_MINUS_PRESSED] = minus_plus(false, true);
    canvases[KIT_FRAME2_PLUS_PRESSED] = minus_plus(true, true);
    // Frame numbers come from the button table and index the list unchecked, so they must be below
    // KIT_MISC2_FRAMES. A button whose pressed frame is the ball gets no sunk box; the baseball
    // fills that slot below.
    for (const KitTitleButton& button : kit_title_buttons)
        if (button.pressed_frame != KIT_FRAME2_TITLE_BALL)
            canvases[static_cast<std::size_t>(button.pressed_frame)] = title_button_pressed(button);
    canvases[KIT_FRAME2_TITLE_BALL] = baseball();
    canvases[KIT_FRAME2_YES] = labelled_button(58, 21, "YES");
    canvases[KIT_FRAME2_NO] = labelled_button(58, 21, "NO");
    canvases[KIT_FRAME2_KNOB] = slider_knob();
    // The tips panel's close area is described like a title button, so the same painter makes its
    // pressed frame.
    canvases[static_cast<std::size_t>(kit_tips_close_area.pressed_frame)] = title_button_pressed(kit_tips_close_area);
    std::vector<SpriteFrame> frames;
    for (KitCanvas& canvas : canvases)
        frames.push_back(frame_of(std::move(canvas)));
    return frames;
}

} // namespace

// Builds the frames afresh at each call. A set number other than the two known ones gives an empty
// list, not an error.
std::vector<SpriteFrame> kit_sprite_set(int set) {
    if (set == SPRITE_SET_MISC) return misc_frames();
    if (set == SPRITE_SET_MISC2) return misc2_frames();
    return {};
}

bool write_sprite_sets(const std::string& data_dir) {
    // The folder has to exist before the first set is written into it.
    if (!make_directories(kit_path(data_dir, "anms35"))) return false;
    for (int set = 0; set < SPRITE_SET_COUNT; ++set) {
        // The set number doubles as the index of its file name, so the sets' names must lead
        // asset_names in set order.
        const std::string name = asset_names[static_cast<std::size_t>(set)];
        // Stops at the first set that cannot be written; a set written before it stays on the
        // disk.
        if (!write_sprite_set(kit_path(data_dir, "anms35\\" + name), kit_sprite_set(set)))
            return false;
    }
    return true;
}

} // namespace vellamore
