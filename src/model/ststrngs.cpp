/*
 * Turns numbers, player facts and season days into short display texts and edits the text a user
 * types. The formatters write at the caller's pointer, end the text with a null and return the
 * address of that null, so the next piece can be appended by passing the result on, as the
 * won-lost and date functions do. No formatter is told the buffer's size, so the caller must
 * supply room for the longest result plus the null. The case functions rewrite text in place
 * without changing its length, and the key functions change a null-terminated buffer by one
 * character and report whether they did.
 */
#include "model/ststrngs.h"

#include <array>
#include <climits>
#include <cstring>

#include "model/fixed_text.h"
#include "model/player.h"
#include "model/universe.h"

namespace vellamore {

namespace {

constexpr std::array<const char*, 3> hand_letters = {"L", "R", "S"};

constexpr std::array<const char*, 9> month_names = {
    "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

constexpr std::array<const char*, 9> month_abbreviations = {
    "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

constexpr std::array<const char*, 16> position_names = {
    "P",  "C",  "1B", "2B", "3B",    "SS",   "LF",   "CF",
    "RF", "DH", "OF", "IF", "OF/IF", "C/OF", "C/IF", "C/FB"};

constexpr std::array<const char*, 4> ordinal_suffixes = {"ST", "ND", "RD", "TH"};

constexpr std::array<const char*, 12> grade_letters = {"L", "J", "H", "F", "B", "D",
                                                       "A", "C", "G", "E", "K", "I"};

// Types 10 and 11 are never shown (pitch_type_name gives a blank for them).
constexpr std::array<const char*, 12> pitch_type_names = {
    "FASTBALL", "CURVE",       "CHANGEUP", "",            "SLIDER",   "SCREWBALL",
    "SINKER",   "SPLITFINGER", "FORKBALL", "KNUCKLEBALL", "SPITBALL", "PALMBALL"};

constexpr uint8_t KEY_BACKSPACE = 8;
constexpr unsigned CALENDAR_APRIL = 3;
constexpr unsigned CALENDAR_DECEMBER = 11;
constexpr uint32_t YEAR_OFFSET_BASE = 1870;
// The name widths follow the record's fields, so a changed field size also moves the cut in
// player_full_name_of.
constexpr std::size_t FIRST_NAME_WIDTH = sizeof(PlayerRecord::first_name);
constexpr std::size_t LAST_NAME_WIDTH = sizeof(PlayerRecord::last_name);
// sizeof counts bytes, so this is the number of months only while each entry of month_start_days
// is one byte. It must not exceed the nine entries of the two month tables, which
// season_month_of's result indexes.
constexpr std::size_t SEASON_MONTHS = sizeof(month_start_days);

char* put_text(const char* text, char* out) {
    while (*text) *out++ = *text++;
    *out = 0;
    return out;
}

// Takes text that has no terminator, such as a full fixed-width field. The source must not overlap
// the output, because memcpy does not allow it.
char* put_text(std::string_view text, char* out) {
    std::memcpy(out, text.data(), text.size());
    out += text.size();
    *out = 0;
    return out;
}

// Exactly `width` digits of n, with leading zeros.
char* put_padded_digits(uint32_t n, unsigned width, char* out) {
    // Digits are filled from the right; those of n beyond the width are dropped. With n = 50 and
    // width 3 the result is "050".
    for (unsigned i = width; i > 0; --i) {
        out[i - 1] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    out[width] = 0;
    return out + width;
}

// These tests cover ASCII only and ignore the locale, so to_upper and to_lower leave every other
// byte as it is.
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// Capitalises every word in place; is_word_break says which characters start a new word.
template <typename Break> void capitalise_by_words(char* text, Break is_word_break) {
    for (std::size_t i = 0; text[i]; ++i) {
        bool word_start = i == 0 || is_word_break(text[i - 1]);
        text[i] = word_start ? to_upper(text[i]) : to_lower(text[i]);
    }
}

// The month (0 = April .. 8 = December) of a season day.
unsigned season_month_of(uint16_t day) {
    unsigned m = 0;
    // The comparison is strict: a day equal to a month's entry still belongs to the month before.
    // Entry 0 is never compared, so early days fall to April.
    for (std::size_t i = 1; i < SEASON_MONTHS; ++i)
        if (month_start_days[i] < day) ++m;
    return m;
}

uint32_t season_day_of_month(uint16_t day, unsigned month) {
    // Day 0 is April 1, hence the added 1. In later months the first day is one above the month's
    // entry, so plain subtraction already starts at 1.
    return month == 0 ? day + 1u : day - month_start_days[month];
}

} // namespace

// --- Numbers --------------------------------------------------------------------------------

char* format_number(uint32_t n, char* out) {
    // Ten digits hold the largest 32-bit value, 4294967295. The loop body runs before its test, so
    // 0 gives "0".
    char digits[10];
    unsigned count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (count > 0) *out++ = digits[--count];
    *out = 0;
    return out;
}

char* format_count_or_dash(uint32_t n, char* out) {
    return n == 0 ? put_text("-", out) : format_number(n, out);
}

char* format_percent(uint32_t n, char* out) { return put_text("%", format_number(n, out)); }

char* format_won_lost(uint32_t won, uint32_t lost, char* out) {
    out = format_number(won, out);
    out = put_text("-", out);
    return format_number(lost, out);
}

// Shows n as a count of decimal fractions, without a leading zero: 305 with 3 decimals gives
// ".305", 1250 gives "1.250". With no decimals the point still follows a nonzero number, so 5
// gives "5.".
char* format_fixed(uint32_t n, unsigned decimals, char* out) {
    // Ten to the ninth is the largest power of ten that fits the 32-bit scale.
    if (decimals > 9) decimals = 9;
    if (decimals == 0) {
        if (n == 0) return put_text("0", out);
        return put_text(".", format_number(n, out));
    }
    uint32_t scale = 1;
    for (unsigned i = 0; i < decimals; ++i) scale *= 10;
    uint32_t whole = n / scale;
    if (whole != 0) out = format_number(whole, out);
    out = put_text(".", out);
    return put_padded_digits(n % scale, decimals, out);
}

char* format_thousands(int32_t n, char* out) {
    // Negating in 64 bits keeps the lowest int32_t value, whose magnitude has no int32_t form,
    // from overflowing.
    uint32_t magnitude =
        n < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(n)) : static_cast<uint32_t>(n);
    char digits[10];
    unsigned count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) *out++ = '-';
    while (count > 0) {
        *out++ = digits[--count];
        // count is the number of digits still to come, so 1234567 gets commas with 6 and 3 left:
        // "1,234,567".
        if (count > 0 && count % 3 == 0) *out++ = ',';
    }
    *out = 0;
    return out;
}

char* format_ordinal(uint32_t n, char* out) {
    // The teens take "TH" in every hundred: 11TH, 111TH, 212TH.
    uint32_t last_two = n % 100;
    uint32_t last = n % 10;
    std::size_t suffix = 3;
    if (last_two < 10 || last_two > 19) {
        if (last >= 1 && last <= 3) suffix = last - 1;
    }
    return put_text(ordinal_suffixes[suffix], format_number(n, out));
}

char* format_year_offset(uint8_t n, char* out) { return format_number(n + YEAR_OFFSET_BASE, out); }

// Characters other than digits are skipped, so "1,250" gives 1250. A minus sign counts wherever it
// stands. Empty text gives -1.
int parse_number(std::string_view text) {
    int64_t value = 0;
    bool any_digit = false;
    bool minus = false;
    for (char c : text) {
        if (c == '-') minus = true;
        if (!is_digit(c)) continue;
        any_digit = true;
        value = value * 10 + (c - '0');
        // Clamping after each digit keeps value far below the 64-bit limit, however long the text
        // is.
        if (value > INT_MAX) value = INT_MAX;
    }
    if (!any_digit) value = -1;
    return static_cast<int>(minus ? -value : value);
}

// --- Player facts ---------------------------------------------------------------------------

char* format_injury_value(uint8_t injury, char* out) {
    if (injury == 0) return put_text("-", out);
    if (injury <= INJURY_OUT_MAX) return format_number(injury, out);
    // Values above INJURY_OUT_MAX show their excess followed by R: INJURY_OUT_MAX + 5 gives "5R".
    return put_text("R", format_number(injury - INJURY_OUT_MAX, out));
}

char* format_injury(const PlayerRecord& player, char* out) {
    return format_injury_value(player.injury, out);
}

char* position_name(unsigned code, char* out) {
    return put_text(code < position_names.size() ? position_names[code] : "", out);
}

char* hand_letter(unsigned hand, char* out) {
    return put_text(hand_letters[hand < 2 ? hand : 2], out);
}

char* pitch_type_name(unsigned type, char* out) {
    return put_text(type < 10 ? pitch_type_names[type] : " ", out);
}

char* grade_letter(unsigned value, char* out) {
    // Zero and values above 12 are shown as value 7, the letter A.
    if (value == 0 || value > grade_letters.size()) value = 7;
    return put_text(grade_letters[value - 1], out);
}

char* player_full_name_of(std::string_view first, std::string_view last, char* out) {
    char* start = out;
    out = put_text(first.substr(0, FIRST_NAME_WIDTH), out);
    out = put_text(" ", out);
    out = put_text(last.substr(0, LAST_NAME_WIDTH), out);
    // Capitalising runs over the joined name from its start and keeps the length, so the end
    // pointer in out stays valid.
    capitalise_name(start);
    return out;
}

char* player_full_name(const PlayerRecord& player, char* out) {
    return player_full_name_of(field_text(player.first_name), field_text(player.last_name), out);
}

char* copy_name_capitalised(std::string_view text, char* out) {
    char* end = put_text(text, out);
    capitalise_name(out);
    return end;
}

// --- Season dates ---------------------------------------------------------------------------

char* month_name(unsigned calendar_month, char* out) {
    // Calendar months count from 0 = January; those outside April to December give an empty text.
    if (calendar_month < CALENDAR_APRIL || calendar_month > CALENDAR_DECEMBER)
        return put_text("", out);
    return put_text(month_names[calendar_month - CALENDAR_APRIL], out);
}

char* format_season_date(uint16_t day, char* out) {
    unsigned month = season_month_of(day);
    out = put_text(month_names[month], out);
    out = put_text(" ", out);
    return format_number(season_day_of_month(day, month), out);
}

char* format_season_date_short(uint16_t day, char* out) {
    unsigned month = season_month_of(day);
    out = put_text(month_abbreviations[month], out);
    out = put_text(" ", out);
    return format_number(season_day_of_month(day, month), out);
}

// --- Case -----------------------------------------------------------------------------------

std::size_t upcase(char* text) {
    std::size_t length = 0;
    for (; text[length]; ++length) text[length] = to_upper(text[length]);
    return length;
}

void capitalise_words(char* text) {
    capitalise_by_words(text, [](char before) { return before == ' '; });
}

void capitalise_words_and_initials(char* text) {
    capitalise_by_words(text, [](char before) { return before == ' ' || before == '.'; });
}

// Besides word starts and initials, raises the letter after "Mc", "Mac" and "O'": "MCDONALD"
// becomes "McDonald". The look-back reads characters this loop has already rewritten, so the
// prefix matches only with a raised M or O; "TOMCAT" becomes "Tomcat". Going from left to right is
// therefore essential.
void capitalise_name(char* text) {
    for (std::size_t i = 0; text[i]; ++i) {
        char c = to_lower(text[i]);
        bool up = i == 0 || text[i - 1] == ' ' || text[i - 1] == '.';
        if (i >= 2) {
            std::string_view two(text + i - 2, 2);
            up = up || two == "Mc" || two == "O'";
        }
        if (i >= 3) up = up || std::string_view(text + i - 3, 3) == "Mac";
        text[i] = up ? to_upper(c) : c;
    }
}

// --- Text entry -----------------------------------------------------------------------------

namespace {

// The text-entry key of an event, or -1 for extended keys and mouse events.
int entry_key(int key) { return key >= 0 && key <= 255 ? key : -1; }

int remove_last_character(char* buffer) {
    std::size_t length = std::strlen(buffer);
    if (length == 0) return 0;
    buffer[length - 1] = 0;
    return 1;
}

// max_length leaves out the terminator, so the buffer needs max_length + 1 bytes. A full buffer
// stays unchanged and gives 0.
int append_character(char* buffer, char c, std::size_t max_length) {
    std::size_t length = std::strlen(buffer);
    if (length >= max_length) return 0;
    buffer[length] = c;
    buffer[length + 1] = 0;
    return 1;
}

} // namespace

// Letters are stored in upper case; digits and spaces are also accepted. Returns 1 only when the
// buffer changed, so other keys, a backspace on empty text and a character beyond the limit give
// 0.
int edit_text_key(char* buffer, int key, std::size_t max_length) {
    int code = entry_key(key);
    if (code < 0) return 0;
    char c = to_upper(static_cast<char>(code));
    if (c == KEY_BACKSPACE) return remove_last_character(buffer);
    if (is_upper(c) || is_digit(c) || c == ' ') return append_character(buffer, c, max_length);
    return 0;
}

int edit_number_key(char* buffer, int key, std::size_t max_length) {
    int code = entry_key(key);
    if (code < 0) return 0;
    char c = static_cast<char>(code);
    if (c == KEY_BACKSPACE) return remove_last_character(buffer);
    if (is_digit(c)) return append_character(buffer, c, max_length);
    return 0;
}

} // namespace vellamore
