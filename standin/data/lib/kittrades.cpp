// The painters of the trades picture and the manager tips panel. The program draws the rows,
// buttons, headings and team names itself; the pictures carry the wells under the rows, the
// labels of the offer and list areas, the tips panel with its topic boxes and its close area.
#include <string_view>

#include "kitassets.h"
#include "kitscreens.h"
#include "manager/showvell.h"
#include "manager/tradescr.h"

namespace vellamore {

const KitTitleButton kit_tips_close_area = {TIP_CLOSE_LEFT,  TIP_CLOSE_TOP,           TIP_CLOSE_WIDTH,
                                            TIP_CLOSE_HEIGHT, "CLOSE",                TIP_CLOSE_PRESSED_FRAME,
                                            TIP_CLOSE_LEFT,  TIP_CLOSE_TOP};

namespace {

KitTextStyle gold_ink() {
    KitTextStyle style;
    style.ink = KC_GOLD;
    style.shadow = KC_BLACK;
    return style;
}

// A dark well one pixel round a block of rows.
void rows_well(KitCanvas& c, int left, int top, int width, int rows) {
    canvas_fill(c, left - 1, top - 1, width + 2, rows * TRADE_ROW_PITCH + 1, KC_PANEL_RAMP + 1);
}

} // namespace

void paint_trades_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    for (int left : TRADE_SIDE_LEFT) {
        rows_well(c, left, TRADE_OFFER_TOP, TRADE_OFFER_WIDTH, 3);
        rows_well(c, left, TRADE_LIST_TOP, TRADE_LIST_WIDTH, TRADE_LIST_ROWS);
        kit_draw_text(c, gold_ink(), left, TRADE_HEADING_TOP, "PLAYER");
    }
    // The bevel buttons are drawn by the program; the picture frames their row.
    canvas_ring(c, 40, TRADE_BUTTON_TOP - 8, 560, TRADE_BUTTON_HEIGHT + 16, KC_PANEL_RAMP + 10);
    KitTextStyle hint = gold_ink();
    hint.face = KitFace::small;
    kit_draw_text_centred(c, hint, 320, 370, "PICK A PLAYER FROM A LIST, THEN AN EMPTY OFFER OF HIS TEAM");
    kit_draw_text_centred(c, hint, 320, 386, "DRAG AN OFFER BACK TO TAKE IT BACK; BOTH SIDES ACCEPT TO TRADE");
}

void paint_tips_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    kit_draw_text_centred(c, kit_title_style(3), 320, 60, "MANAGER TIPS");
    // The panel: the close area on top, then the topic boxes and the scroll bar's column.
    const int panel_left = TIP_CLOSE_LEFT - 6;
    const int panel_top = TIP_CLOSE_TOP - 6;
    const int panel_bottom = TIP_ROW_TOP + TIP_VISIBLE_ROWS * TIP_ROW_PITCH + 6;
    canvas_bevel(c, panel_left, panel_top, TIP_CLOSE_WIDTH + 12, panel_bottom - panel_top, KC_BEVEL_LIGHT,
                 KC_BEVEL_DARK, KC_PANEL_RAMP + 2, 2);
    const KitTitleButton& close = kit_tips_close_area;
    canvas_bevel(c, close.left, close.top, close.width, close.height, KC_BEVEL_LIGHT, KC_BEVEL_DARK,
                 KC_BEVEL_FACE, 2);
    kit_draw_text_centred(c, gold_ink(), close.left + close.width / 2,
                          close.top + (close.height - kit_glyph_cell_height(gold_ink())) / 2 + 1, close.label);
    for (int row = 0; row < TIP_VISIBLE_ROWS; ++row)
        canvas_fill(c, TIP_ROW_LEFT, TIP_ROW_TOP + TIP_ROW_PITCH * row, TIP_ROW_WIDTH, TIP_ROW_HEIGHT, KC_WHITE);
    KitTextStyle hint = gold_ink();
    hint.face = KitFace::small;
    kit_draw_text_centred(c, hint, 320, panel_bottom + 12, "PICK A TOPIC TO SEE ITS CLIP");
}

} // namespace vellamore
