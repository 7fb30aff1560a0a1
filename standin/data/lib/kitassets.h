// The stand-in assets the screen toolkit loads:
//  - in the working tree: the four bitmap fonts and every palette under "extras35\", and the
//    configuration file "gnek35.cfg";
//  - in the data tree: the sprite sets "misc.ani" and "misc2.ani" and the twelve sprite fonts
//    under "anms35\", and every picture of image_names under "scrns35\" (full screens) or
//    "ovrlys35\" (overlays).
// All of it is drawn from the kit's own glyph tables and shapes (kitdraw.h); nothing depends
// on the seed, so every run writes the same bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generic/animate.h"
#include "generic/font.h"
#include "kitdraw.h"

namespace vellamore {

// ---- bitmap fonts ("extras35\main.fnt", "thin.fnt", "fat.fnt", "smaller.fnt") ----

// The 95 glyphs of bitmap font 0-3 (FONT_MAIN .. FONT_SMALLER) in character order from 32:
// main the regular face, thin the small face with the half sign at "@", fat the regular face
// emboldened, smaller the small face in capitals only. Each glyph's width is its advance.
std::vector<BitmapGlyph> kit_bitmap_font(int font);
bool write_bitmap_fonts(const std::string& work_dir);

// ---- sprite fonts ("anms35\button.ani" .. "timefont.ani") ----

// The 95 frames of sprite font 0x80 + k (k = 0..11). Every frame of a font has the font's
// height, so the toolkit's font height (that of the last frame) is the height of all glyphs.
std::vector<SpriteFrame> kit_sprite_font(int k);
bool write_sprite_fonts(const std::string& data_dir);

// ---- sprite sets ("anms35\misc.ani", "misc2.ani") ----

// The frames the screens use, by set. Set 0:
constexpr int KIT_MISC_FRAMES = 42;
constexpr int KIT_FRAME_SCROLL_UP = 2;            // 27 x 14, a triangle
constexpr int KIT_FRAME_SCROLL_DOWN = 3;
constexpr int KIT_FRAME_SCROLL_THUMB = 4;         // 19 x 24
constexpr int KIT_FRAME_BUSY_CURSOR = 7;          // 16 x 16, like the arrow (frame 6)
constexpr int KIT_FRAME_SCROLL_UP_PRESSED = 8;
constexpr int KIT_FRAME_SCROLL_DOWN_PRESSED = 9;
constexpr int KIT_FRAME_THUMB_POINTER = 10;
constexpr int KIT_FRAME_TRACK_TOP = 30;           // 27 x 6
constexpr int KIT_FRAME_TRACK_BOTTOM = 31;
constexpr int KIT_FRAME_TRACK_LEFT = 32;          // 6 x 26
constexpr int KIT_FRAME_TRACK_RIGHT = 33;
constexpr int KIT_FRAME_CHECK_MARK = 41;          // 12 x 11
// Set 1:
constexpr int KIT_MISC2_FRAMES = 42;
constexpr int KIT_FRAME2_CRITERION_MARK = 3;      // 12 x 11
constexpr int KIT_FRAME2_COLUMN_THUMB = 4;        // 24 x 18
constexpr int KIT_FRAME2_SCROLL_LEFT = 5;         // 22 x 26
constexpr int KIT_FRAME2_SCROLL_RIGHT = 6;
constexpr int KIT_FRAME2_SCROLL_LEFT_PRESSED = 7;
constexpr int KIT_FRAME2_SCROLL_RIGHT_PRESSED = 8;
constexpr int KIT_FRAME2_CHOICE_MARK = 12;        // 11 x 11
constexpr int KIT_FRAME2_OPTION_MARK = 14;        // 12 x 11
constexpr int KIT_FRAME2_MINUS = 15;              // 26 x 13
constexpr int KIT_FRAME2_PLUS = 16;
constexpr int KIT_FRAME2_MINUS_PRESSED = 17;
constexpr int KIT_FRAME2_PLUS_PRESSED = 18;
constexpr int KIT_FRAME2_TITLE_BALL = 25;         // 16 x 16
constexpr int KIT_FRAME2_YES = 38;                // 58 x 21
constexpr int KIT_FRAME2_NO = 39;
constexpr int KIT_FRAME2_KNOB = 40;               // 15 x 25, the slider knob
constexpr int KIT_MESSAGE_BOX_WIDTH = 340;
constexpr int KIT_MESSAGE_BOX_HEIGHT = 120;
constexpr int KIT_SMALL_SPRITE_BUTTON_WIDTH = 41;
constexpr int KIT_WIDE_SPRITE_BUTTON_WIDTH = 81;
constexpr int KIT_SPRITE_BUTTON_HEIGHT = 13;

// The frames of set 0 or 1.
std::vector<SpriteFrame> kit_sprite_set(int set);
bool write_sprite_sets(const std::string& data_dir);

// ---- palettes ("extras35\<name>") ----

using KitPalette = std::array<std::uint8_t, 768>;
// Every palette a screen loads: the palette groups' files, "main.pal", "credits.pal",
// "title.pal" and one "<key>.pal" per built-in stadium (the stadium view's group).
std::vector<std::string> kit_palette_names();
// The palette of a name: the interface colours (entries 0-127), the four picture ramps
// (128-191, the panel ramp tinted by the name), the team colour samples (192-251) and a few
// plain colours (252-255).
KitPalette kit_palette(std::string_view name);
bool write_palettes(const std::string& work_dir);

// ---- configuration ("gnek35.cfg") ----

// No video driver (the emulated adapter needs none), no sound paths, no joysticks.
bool write_config_file(const std::string& work_dir);

// ---- pictures ("scrns35\", "ovrlys35\") ----

enum class KitPictureKind { none, screen, overlay };

// A picture's kind and size; for an overlay also where the program draws it (top-left).
struct KitPictureLayout {
    KitPictureKind kind = KitPictureKind::none;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};
KitPictureLayout kit_picture_layout(int image);

// The five picture buttons of the title picture (image 22) and the frames of sprite set 1
// that show them pressed.
struct KitTitleButton {
    int left, top, width, height;
    const char* label;
    int pressed_frame, pressed_x, pressed_y;
};
extern const std::array<KitTitleButton, 5> kit_title_buttons;
// The close area at the top of the manager tips panel (image 79) and its pressed frame.
extern const KitTitleButton kit_tips_close_area;

// Painting a picture: the painter of its number draws what the screen expects (boxes,
// labels), or the plain panel of its kind; then the corner label (the picture's numbers and
// name, small) is added. A screen that gets its own picture adds its painter to the table in
// kitpictures.cpp.
using KitPicturePainter = void (*)(KitCanvas& canvas, int image);
void paint_plain_screen(KitCanvas& canvas, int image);
void paint_plain_overlay(KitCanvas& canvas, int image);
void paint_title_picture(KitCanvas& canvas, int image);
// "72/209 BATPOP1.CMP": every number that names the file, and the file name.
std::string kit_picture_label(int image);
// The finished picture of a number (an empty canvas for a number without a name).
KitCanvas kit_picture(int image);
// Writes every picture once (numbers sharing a file name write it once).
bool write_pictures(const std::string& data_dir);
// "port35\portrait.ani": the portraits 0..813 as the cards draw them (a 16-bit count, then
// per portrait a 12-byte frame header and 125 x 128 pixels).
bool write_portraits(const std::string& data_dir);

} // namespace vellamore
