// The title screen: the main-menu picture with five picture buttons for the most common choices
// and the menu bar for everything else. The main-menu loop shows it whenever a handler returns
// RESULT_STAY; it returns the menu code the loop dispatches next. Also here: the credits, a
// slide show of five pictures started from the Main menu, and the title splash.
#pragma once

#include <cstdint>

#include "generic/fields.h"

namespace vellamore {

// The main-menu picture, which has the buttons' labels painted in.
constexpr int TITLE_PICTURE = 22;

// The five picture buttons (fields of the screen).
constexpr int TITLE_EXHIBITION_BUTTON = 0;
constexpr int TITLE_EXIT_BUTTON = 1;
constexpr int TITLE_DRAFT_BUTTON = 2;
constexpr int TITLE_GM_BUTTON = 3;
constexpr int TITLE_TIPS_BUTTON = 4;
constexpr int TITLE_BUTTON_COUNT = 5;

// How redraw_title_screen gets its picture back.
constexpr int TITLE_REDRAW_FROM_BACKGROUND = 1; // copy the background screen into the work screen
constexpr int TITLE_REDRAW_RELOAD_PICTURE = 2;  // load the picture again
constexpr int TITLE_REDRAW_RELOAD_PALETTE = 3;  // load the palette and the picture, fade in

// The credits: pictures 100-104, each shown until a key or for this long.
constexpr int CREDITS_FIRST_PICTURE = 100;
constexpr int CREDITS_PICTURES = 5;
constexpr std::uint32_t CREDITS_PICTURE_SECONDS = 15;
// The splash: picture 110 for 11 seconds or until a key.
constexpr int TITLE_SPLASH_PICTURE = 110;
constexpr std::uint32_t TITLE_SPLASH_MS = 11000;

extern const ScreenDescriptor title_screen;
// Puts the title screen under SCREEN_TITLE.
void register_title_screen();

// The screen's callbacks.
void title_screen_setup(const ScreenDescriptor* screen, int flags);
void title_screen_text(int field, int column, TextStyle& style, char* text);
// Enter or a click on a button: the button's main-menu code (the exhibition game, the exit,
// the fantasy draft, the general-manager mode), except that the draft is refused with a
// message in the general-manager mode, and the manager-tips button runs the tips screen (left
// with its own button, or not there at all: the title screen stays). Esc, a press on a menu
// title and F10 open the menu bar or help; the Opt codes of F1-F6 do nothing here. RESULT_STAY
// for everything else.
int title_screen_event(int event);

// Makes the title screen current again and redraws it (TITLE_REDRAW_*): the picture, the
// buttons, the menu bar; then presents it.
void redraw_title_screen(int mode);
// A button's pressed picture (sprite set 1), and the overlay drawn over all five buttons.
void draw_title_button_pressed(int button);
void draw_title_buttons();

// The credits slide show: Esc ends it, any other key goes on to the next picture at once.
// Returns RESULT_STAY (back to the title screen).
int show_credits();
// The title picture for a few seconds, then the main-menu palette.
void show_title_splash();

} // namespace vellamore
