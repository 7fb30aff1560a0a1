// Printing a screen as text. F5 (or "Print Options...F5") opens a small popup that asks whether
// the page goes to the printer or to a text file of up to 8 characters; the screen's rows and
// boxes are then written into a page of 34 lines of 80 columns at the character positions that
// correspond to where their texts are drawn, with fixed column headers for some screens, and the
// page goes to the printer device "prn" (platform/printer.h) or to "<name>.TXT".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generic/fields.h" // TextGrid, ScreenDescriptor

namespace vellamore {

// The popup's fields.
constexpr int PRINT_PRINTER_FIELD = 0; // the printer choice box
constexpr int PRINT_FILE_FIELD = 1;    // the file choice box
constexpr int PRINT_NAME_FIELD = 2;    // the file name
constexpr int PRINT_DONE_FIELD = 3;
constexpr int PRINT_CANCEL_FIELD = 4;
// Where the popup's picture goes, and the choice mark (sprite set 1) beside the chosen box.
constexpr int PRINT_POPUP_IMAGE = 76;
constexpr int PRINT_POPUP_X = 200;
constexpr int PRINT_POPUP_Y = 150;
constexpr int PRINT_MARK_FRAME = 17;
constexpr int PRINT_MARK_X = 207;
constexpr int PRINT_MARK_PRINTER_Y = 180;
constexpr int PRINT_MARK_FILE_Y = 214;

// The file name: at most 8 characters; "SCREEN" when nothing else is given.
constexpr std::size_t PRINT_NAME_LENGTH = 8;
inline constexpr const char* DEFAULT_PRINT_NAME = "SCREEN";
inline constexpr const char* PRINT_FILE_EXTENSION = ".TXT";

// A printed line holds 79 characters; column 79 of the grid is the end of the string.
constexpr int PRINT_LINE_CHARACTERS = TEXT_GRID_COLUMNS - 1;

// The statistical leaders screen prints its fields 12 to 18 whatever their type, right-aligned.
constexpr int PRINT_LEADERS_FIRST_FIELD = 12;
constexpr int PRINT_LEADERS_LAST_FIELD = 18;

extern const ScreenDescriptor print_options_screen;
// Puts the popup under SCREEN_PRINT_OPTIONS (ask_print_target does it on first use too).
void register_print_screen();

// Runs the popup: RESULT_ACCEPT (256) when the user pressed DONE (name: the file name, "SCREEN"
// when the file was chosen with an empty name, or "" for the printer), RESULT_STAY (0x4000) for
// CANCEL, or the result of the menu bar opened from inside it (name unchanged). The Opt menu is
// given back as it was when the popup opened.
int ask_print_target(std::string& name);

// The page of a screen: every row blank in columns 0-78 with the end in column 79, the column
// headers of the screen number, then the texts of the screen's rows and boxes (and, for the
// leaders screen, its fields 12 to 18) at the character positions of their anchors, cut to their
// fields' widths and to column 78. Draws nothing and touches no file; a null screen gives the
// headers only.
TextGrid build_print_grid(int screen_number, const ScreenDescriptor* screen);
// The page as it is written: each row's 79 characters, a blank and a line end.
std::string print_grid_text(const TextGrid& grid);

// Prints the current screen (its descriptor in current_screen) as the page of screen_number: an
// empty name goes to the printer, any other to "<name>.TXT" in the current directory (an
// existing file is replaced whole; a name that is not 1 to 8 letters, digits, '_' or '-' writes
// nothing and is reported like a file that cannot be written). 1 when the page was printed, else 0; a printer that does not
// respond, a file that cannot be written or a printer command that fails is reported in a
// message box.
int print_screen(int screen_number, std::string_view name);

// Prints a composed text: an empty name sends it to the printer, any other appends it to
// "<name>.txt" in the current directory (the same name rule and messages as print_screen), so
// several printouts collect in one file. 1 when printed, else 0.
int print_text_appending(std::string_view name, const std::string& text);

// What a screen does on KEY_F5 (or menu code 575): asks for the target and, on DONE, prints the
// screen of screen_number (the descriptor that was current when it was called). Returns 1 when
// the caller must redraw its screen: the popup was left with DONE or CANCEL (the work screen has
// then been copied back from the background screen, so the popup's picture is gone, and the
// caller draws its own content again) and stays on its screen. Returns 0 when the popup was left
// through the menu bar: *menu_code then holds the menu code, which the caller returns from its
// run callback like any other menu choice. Without a menu_code pointer a menu choice is dropped
// and treated as CANCEL (1). Key codes the bar gives for the Opt and Help items (571-580) are
// treated as CANCEL as well: the popup cannot act on them.
int print_current_screen_dialog(int screen_number, int* menu_code = nullptr);

} // namespace vellamore
