// Text formatting and text entry: numbers, averages, ordinals, records, injuries, positions,
// handedness, pitches, season dates, upper case and the capitalisation of names, a lenient
// number parser and the key handlers of the text-entry fields.
//
// The formatting routines write a NUL-terminated text into the caller's buffer and return a
// pointer to that NUL, so texts can be joined by passing the end on. Each routine notes the
// most characters it writes (the NUL not counted); FORMAT_TEXT_SIZE holds any of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/player.h"

namespace vellamore {

// A buffer of this size holds the text of any single routine below except
// copy_name_capitalised, whose text is as long as its input.
constexpr std::size_t FORMAT_TEXT_SIZE = 24;

// --- Numbers --------------------------------------------------------------------------------

// Decimal without leading zeros, "0" for 0. At most 10 characters.
char* format_number(uint32_t n, char* out);
// "-" for 0, else format_number. At most 10 characters.
char* format_count_or_dash(uint32_t n, char* out);
// format_number and "%". At most 11 characters.
char* format_percent(uint32_t n, char* out);
// Won and lost joined by "-": 12 and 7 give "12-7". At most 21 characters.
char* format_won_lost(uint32_t won, uint32_t lost, char* out);
// n with a point before its last `decimals` digits and no leading zero before the point:
// (300, 3) ".300", (345, 2) "3.45", (1000, 3) "1.000". With 0 decimals the digits are followed
// by a point ("300."), and 0 gives "0". Decimals above 9 count as 9. At most 11 characters.
char* format_fixed(uint32_t n, unsigned decimals, char* out);
// Digits in groups of three separated by ",", "-" in front when negative: -5000 gives
// "-5,000". At most 14 characters.
char* format_thousands(int32_t n, char* out);
// format_number and its suffix: 1ST, 2ND, 3RD, 4TH; 11TH to 19TH, also in every later hundred
// (111TH). At most 12 characters.
char* format_ordinal(uint32_t n, char* out);
// The year n + 1870 of a stored year byte. 4 characters.
char* format_year_offset(uint8_t n, char* out);

// The value of all decimal digits of the text read left to right, other characters skipped,
// negated when a "-" occurs anywhere ("1-2" gives -12). A text without digits gives -1, or 1
// when it holds a "-". Values beyond the int range stop at its largest magnitude.
int parse_number(std::string_view text);

// --- Player facts ---------------------------------------------------------------------------

// The injury byte as shown: 0 "-"; 1..128 the days out; above 128 the days left followed by
// "R" (playing hurt or a pitcher resting: 130 gives "2R"). At most 4 characters.
char* format_injury_value(uint8_t injury, char* out);
// format_injury_value of the player's injury byte (+394).
char* format_injury(const PlayerRecord& player, char* out);

// "P", "C", "1B" .. "C/FB" for the position codes 0..15; an empty text for any other code.
// At most 5 characters.
char* position_name(unsigned code, char* out);
// 0 "L", 1 "R", any other value "S" (switch). 1 character.
char* hand_letter(unsigned hand, char* out);
// The pitch name of types 0..9 (type 3 is an empty text); " " for 10 and above.
// At most 11 characters.
char* pitch_type_name(unsigned type, char* out);
// The grade letter of a rating 1..12; 0 and values above 12 give the letter of 7. 1 character.
char* grade_letter(unsigned value, char* out);

// First name, " ", last name, capitalised as a name ("K.C. Pine"). The names are taken up to
// the widths of the record's fields (9 and 13, for fields read without their NUL), so at most
// 23 characters.
char* player_full_name_of(std::string_view first, std::string_view last, char* out);
// player_full_name_of the player's first (+13) and last (+0) names.
char* player_full_name(const PlayerRecord& player, char* out);
// A copy of the text capitalised as a name. Writes text.size() characters.
char* copy_name_capitalised(std::string_view text, char* out);

// --- Season dates ---------------------------------------------------------------------------

// The month's name for calendar months 3 (April) to 11 (December); an empty text for any
// other month. At most 9 characters.
char* month_name(unsigned calendar_month, char* out);
// "APRIL 1" for season day 0, "MAY 1" for day 30, "SEPTEMBER 1" for day 153. At most
// 14 characters.
char* format_season_date(uint16_t day, char* out);
// The same with the short month names: "APR 1". At most 9 characters.
char* format_season_date_short(uint16_t day, char* out);

// --- Case -----------------------------------------------------------------------------------

// a-z to A-Z in place; returns the length of the text.
std::size_t upcase(char* text);
// In place: the first character and every one after a blank upper case, all others lower
// case ("NEW YORK" gives "New York").
void capitalise_words(char* text);
// capitalise_words with a "." also starting a new word ("J.D. SMITH" gives "J.D. Smith").
void capitalise_words_and_initials(char* text);
// In place, as a person's name: lower case, except the first character and those after a
// blank, ".", "Mc", "O'" or "Mac" ("MCDONALD" McDonald, "O'NEIL" O'Neil, "MACK" MacK).
void capitalise_name(char* text);

// --- Text entry -----------------------------------------------------------------------------
// The key handlers of the editing screens. The buffer holds a NUL-terminated text and has room
// for max_length characters and the NUL. Only codes 0..255 are keys here: extended keys
// (arrows, function keys: 512 and above) and mouse events change nothing.

// Backspace (8) removes the last character; a-z (upper-cased), A-Z, 0-9 and the blank are
// appended while the text is shorter than max_length. Returns 1 when the buffer changed.
int edit_text_key(char* buffer, int key, std::size_t max_length);
// Backspace removes the last character; 0-9 are appended while the text is shorter than
// max_length. Returns 1 when the buffer changed.
int edit_number_key(char* buffer, int key, std::size_t max_length);

} // namespace vellamore
