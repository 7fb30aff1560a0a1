/*
 * Checks the text routines that turn numbers, dates, names and codes into display text, change
 * letter case in place, parse numbers and handle typed keys. Most tests are tables: a loop hands
 * each row's input to the routine under test and compares the text left behind, naming the row on
 * failure. The formatters write into a caller's buffer and return the address of the closing NUL,
 * so calls can be chained to build one line. The key editors change a NUL-terminated buffer and
 * report with 1 or 0 whether the key altered it. The tests share no state, so their order does not
 * matter.
 */
#include "model/ststrngs.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>

#include "model/fixed_text.h"
#include "model/player.h"

namespace vellamore {
namespace {

struct FormatCase {
    const char* what;
    // Each lambda fixes the value to format and takes only the output buffer, so routines with
    // different parameters fit one table.
    std::function<char*(char*)> format;
    const char* expected;
};

// Every case writes into a buffer of exactly FORMAT_TEXT_SIZE (the sanitizer build catches a
// write past it) and must return a pointer to the text's NUL.
TEST(Formatting, TableOfCases) {
    // Some rows pin down less obvious rules. Injury values up to 128 print as they are, while
    // larger ones print the excess over 128 with an R, so 130 gives 2R. Season dates count from 0
    // at April 1: April to August hold 153 days, so day 153 is September 1. Days past the season
    // stay in December, so 65535 - 244 + 1 gives DECEMBER 65292. A year offset is added to 1870.
    const FormatCase cases[] = {
        {"number 0", [](char* o) { return format_number(0, o); }, "0"},
        {"number 40000", [](char* o) { return format_number(40000, o); }, "40000"},
        {"number past 99999", [](char* o) { return format_number(4294967295u, o); },
         "4294967295"},
        {"count 0", [](char* o) { return format_count_or_dash(0, o); }, "-"},
        {"count 7", [](char* o) { return format_count_or_dash(7, o); }, "7"},
        {"percent", [](char* o) { return format_percent(45, o); }, "45%"},
        {"won-lost", [](char* o) { return format_won_lost(12, 7, o); }, "12-7"},
        {"won-lost widest", [](char* o) { return format_won_lost(4294967295u, 4294967295u, o); },
         "4294967295-4294967295"},

        {"fixed .300", [](char* o) { return format_fixed(300, 3, o); }, ".300"},
        {"fixed .000", [](char* o) { return format_fixed(0, 3, o); }, ".000"},
        {"fixed .005", [](char* o) { return format_fixed(5, 3, o); }, ".005"},
        {"fixed 1.000", [](char* o) { return format_fixed(1000, 3, o); }, "1.000"},
        {"fixed 1.050", [](char* o) { return format_fixed(1050, 3, o); }, "1.050"},
        {"fixed 3.45", [](char* o) { return format_fixed(345, 2, o); }, "3.45"},
        {"fixed ERA cap", [](char* o) { return format_fixed(9999, 2, o); }, "99.99"},
        {"fixed 4.5", [](char* o) { return format_fixed(45, 1, o); }, "4.5"},
        {"fixed innings .1", [](char* o) { return format_fixed(1, 1, o); }, ".1"},
        {"fixed no decimals", [](char* o) { return format_fixed(300, 0, o); }, "300."},
        {"fixed no decimals 0", [](char* o) { return format_fixed(0, 0, o); }, "0"},
        {"fixed beyond seven digits", [](char* o) { return format_fixed(123456789, 3, o); },
         "123456.789"},
        {"fixed decimals capped", [](char* o) { return format_fixed(4294967295u, 12, o); },
         "4.294967295"},

        {"thousands 0", [](char* o) { return format_thousands(0, o); }, "0"},
        {"thousands 999", [](char* o) { return format_thousands(999, o); }, "999"},
        {"thousands 1,234,567", [](char* o) { return format_thousands(1234567, o); },
         "1,234,567"},
        {"thousands -1,000", [](char* o) { return format_thousands(-1000, o); }, "-1,000"},
        {"thousands -5,000", [](char* o) { return format_thousands(-5000, o); }, "-5,000"},
        {"thousands lowest", [](char* o) { return format_thousands(INT32_MIN, o); },
         "-2,147,483,648"},

        {"ordinal 1", [](char* o) { return format_ordinal(1, o); }, "1ST"},
        {"ordinal 2", [](char* o) { return format_ordinal(2, o); }, "2ND"},
        {"ordinal 3", [](char* o) { return format_ordinal(3, o); }, "3RD"},
        {"ordinal 4", [](char* o) { return format_ordinal(4, o); }, "4TH"},
        {"ordinal 0", [](char* o) { return format_ordinal(0, o); }, "0TH"},
        {"ordinal 11", [](char* o) { return format_ordinal(11, o); }, "11TH"},
        {"ordinal 12", [](char* o) { return format_ordinal(12, o); }, "12TH"},
        {"ordinal 13", [](char* o) { return format_ordinal(13, o); }, "13TH"},
        {"ordinal 21", [](char* o) { return format_ordinal(21, o); }, "21ST"},
        {"ordinal 22", [](char* o) { return format_ordinal(22, o); }, "22ND"},
        {"ordinal 101", [](char* o) { return format_ordinal(101, o); }, "101ST"},
        {"ordinal 111", [](char* o) { return format_ordinal(111, o); }, "111TH"},
        {"ordinal 112", [](char* o) { return format_ordinal(112, o); }, "112TH"},
        {"ordinal 113", [](char* o) { return format_ordinal(113, o); }, "113TH"},
        {"year offset", [](char* o) { return format_year_offset(125, o); }, "1995"},

        {"injury healthy", [](char* o) { return format_injury_value(0, o); }, "-"},
        {"injury 128 days", [](char* o) { return format_injury_value(128, o); }, "128"},
        {"injury playing hurt", [](char* o) { return format_injury_value(130, o); }, "2R"},
        {"injury widest", [](char* o) { return format_injury_value(255, o); }, "127R"},

        {"position P", [](char* o) { return position_name(0, o); }, "P"},
        {"position OF/IF", [](char* o) { return position_name(12, o); }, "OF/IF"},
        {"position C/FB", [](char* o) { return position_name(15, o); }, "C/FB"},
        {"position out of table", [](char* o) { return position_name(16, o); }, ""},
        {"hand left", [](char* o) { return hand_letter(0, o); }, "L"},
        {"hand right", [](char* o) { return hand_letter(1, o); }, "R"},
        {"hand other", [](char* o) { return hand_letter(7, o); }, "S"},
        {"pitch fastball", [](char* o) { return pitch_type_name(0, o); }, "FASTBALL"},
        {"pitch type 3", [](char* o) { return pitch_type_name(3, o); }, ""},
        {"pitch knuckleball", [](char* o) { return pitch_type_name(9, o); }, "KNUCKLEBALL"},
        {"pitch spitball hidden", [](char* o) { return pitch_type_name(10, o); }, " "},
        {"pitch palmball hidden", [](char* o) { return pitch_type_name(11, o); }, " "},
        {"grade 1", [](char* o) { return grade_letter(1, o); }, "L"},
        {"grade 12", [](char* o) { return grade_letter(12, o); }, "I"},
        {"grade 0", [](char* o) { return grade_letter(0, o); }, "A"},
        {"grade 13", [](char* o) { return grade_letter(13, o); }, "A"},

        {"full name", [](char* o) { return player_full_name_of("K.C.", "PINE", o); },
         "K.C. Pine"},
        {"full name Mc", [](char* o) { return player_full_name_of("JOHN", "MCDONALD", o); },
         "John McDonald"},
        // Names read from full-width fields without a NUL: 9 and 13 characters.
        {"full name widest",
         [](char* o) { return player_full_name_of("ABCDEFGHIJK", "ABCDEFGHIJKLMNOP", o); },
         "Abcdefghi Abcdefghijklm"},
        {"name O'", [](char* o) { return copy_name_capitalised("O'NEIL", o); }, "O'Neil"},
        {"name Mac", [](char* o) { return copy_name_capitalised("MACDONALD", o); },
         "MacDonald"},
        {"name Mack", [](char* o) { return copy_name_capitalised("MACK", o); }, "MacK"},

        {"month April", [](char* o) { return month_name(3, o); }, "APRIL"},
        {"month December", [](char* o) { return month_name(11, o); }, "DECEMBER"},
        {"month March", [](char* o) { return month_name(2, o); }, ""},
        {"month January next", [](char* o) { return month_name(12, o); }, ""},
        {"date day 0", [](char* o) { return format_season_date(0, o); }, "APRIL 1"},
        {"date day 29", [](char* o) { return format_season_date(29, o); }, "APRIL 30"},
        {"date day 30", [](char* o) { return format_season_date(30, o); }, "MAY 1"},
        {"date day 153", [](char* o) { return format_season_date(153, o); }, "SEPTEMBER 1"},
        {"date day 244", [](char* o) { return format_season_date(244, o); }, "DECEMBER 1"},
        {"date widest", [](char* o) { return format_season_date(65535, o); }, "DECEMBER 65292"},
        {"short date day 0", [](char* o) { return format_season_date_short(0, o); }, "APR 1"},
        {"short date day 153", [](char* o) { return format_season_date_short(153, o); },
         "SEP 1"},
    };
    for (const FormatCase& c : cases) {
        char buffer[FORMAT_TEXT_SIZE];
        // Filling the buffer with a non-zero byte keeps a stray zero on the stack from standing in
        // for a NUL the formatter failed to write.
        std::memset(buffer, 'x', sizeof buffer);
        char* end = c.format(buffer);
        EXPECT_STREQ(buffer, c.expected) << c.what;
        // For a row that expects empty text this means the formatter returns the start of the
        // buffer, not a null pointer.
        EXPECT_EQ(end, buffer + std::strlen(buffer)) << c.what;
    }
}

// Chaining needs the returned pointer to be the NUL itself. One byte further and the first NUL
// would stay in place, cutting the joined text off after 3RD.
TEST(Formatting, RoutinesJoinThroughTheReturnedEnd) {
    char buffer[FORMAT_TEXT_SIZE];
    char* end = format_ordinal(3, buffer);
    // The first call returned buffer + 3, so this one overwrites the NUL after 3RD and no
    // separator appears between the two parts.
    end = format_won_lost(90, 72, end);
    EXPECT_STREQ(buffer, "3RD90-72");
}

// The same formatting rules as in the table above, but with the values read out of a PlayerRecord.
TEST(Formatting, PlayerFactsComeFromTheRecord) {
    PlayerRecord player{};
    set_field_text(player.first_name, "BOB");
    set_field_text(player.last_name, "O'MALLEY");
    player.injury = 130;
    char buffer[FORMAT_TEXT_SIZE];
    format_injury(player, buffer);
    EXPECT_STREQ(buffer, "2R");
    player_full_name(player, buffer);
    EXPECT_STREQ(buffer, "Bob O'Malley");

    // Names that fill their fields without a NUL stop at the field widths.
    std::memset(player.first_name, 'X', sizeof player.first_name);
    // With both fields full, only the field width can end the copy. A routine looking for a NUL
    // would read on into the members that follow.
    std::memset(player.last_name, 'Y', sizeof player.last_name);
    char* end = player_full_name(player, buffer);
    EXPECT_STREQ(buffer, "Xxxxxxxxx Yyyyyyyyyyyyy");
    // Nine characters, one blank and thirteen characters make 23, so the buffer needs at least 24
    // bytes with the NUL.
    EXPECT_EQ(end - buffer, 23);
}

// These routines change letters only and never the length, so the caller's buffer needs no spare
// room.
TEST(Case, InPlaceConversions) {
    struct CaseCase {
        const char* what;
        void (*convert)(char*);
        const char* input;
        const char* expected;
    };
    // The rows separate three levels of capitalising. Words raise only the letter after a blank,
    // giving J.d., the second routine also raises the letter after a full stop, giving J.D., and
    // the name routine adds the letter after Mc, Mac and O'. The Mc rule holds only at the start
    // of a word, so SMCALLY becomes Smcally, and there is no exception list, so MACK becomes MacK.
    const CaseCase cases[] = {
        {"words", capitalise_words, "NEW YORK", "New York"},
        {"words from lower case", capitalise_words, "new york", "New York"},
        {"words keep initials low", capitalise_words, "J.D. SMITH", "J.d. Smith"},
        {"words and initials", capitalise_words_and_initials, "J.D. SMITH", "J.D. Smith"},
        {"name Mc", capitalise_name, "MCDONALD", "McDonald"},
        {"name O'", capitalise_name, "O'NEIL", "O'Neil"},
        {"name Mac", capitalise_name, "MACDONALD", "MacDonald"},
        {"name Mack keeps its rule", capitalise_name, "MACK", "MacK"},
        {"name initials", capitalise_name, "K.C. PINE", "K.C. Pine"},
        {"name Mc inside a word", capitalise_name, "SMCALLY", "Smcally"},
        {"empty text", capitalise_name, "", ""},
    };
    for (const CaseCase& c : cases) {
        // String literals must not be written to, so each row is converted in a copy of its own.
        // For the empty row data() points straight at the NUL, which has to stay as it is.
        std::string text = c.input;
        c.convert(text.data());
        EXPECT_EQ(text, c.expected) << c.what;
    }

    char mixed[] = "abc Def-9 z";
    // The return value is the length of the text: eleven characters here, counting the blanks, the
    // hyphen and the digit that upcase leaves alone.
    EXPECT_EQ(upcase(mixed), 11u);
    EXPECT_STREQ(mixed, "ABC DEF-9 Z");
}

TEST(ParseNumber, DigitsAnywhereAndTheSign) {
    struct ParseCase {
        const char* text;
        int expected;
    };
    // Digits are collected in order and other characters skipped, so 4 2x gives 42, and a minus
    // sign anywhere negates the result, so 1-2 gives -12. Text without digits yields -1, which a
    // lone minus sign turns into 1. Values too large for an int stop at INT_MAX before the sign is
    // applied, so the lowest result is -INT_MAX and not INT_MIN.
    const ParseCase cases[] = {
        {"42", 42},           {"1-2", -12},        {"4 2x", 42},
        {"", -1},             {"abc", -1},         {"-", 1},
        {"007", 7},           {"99999999999", INT_MAX}, {"-99999999999", -INT_MAX},
    };
    for (const ParseCase& c : cases) EXPECT_EQ(parse_number(c.text), c.expected) << c.text;
}

constexpr int KEY_BACKSPACE = 8;
// Key codes above 255 whose low byte is a letter. An editor that narrowed the code to a char
// before testing it would type that letter.
constexpr int KEY_RIGHT = 512 + 0x4D; // low byte 'M'
constexpr int KEY_F8 = 512 + 0x42;    // low byte 'B'
constexpr int MOUSE_HELD = 1537;

TEST(TextEntry, LettersDigitsAndBlankUpToTheLimit) {
    // The limit passed to the editors counts characters without the NUL, so a limit of 8 needs
    // nine bytes.
    char buffer[9] = "";
    EXPECT_EQ(edit_text_key(buffer, 'a', 8), 1);
    EXPECT_EQ(edit_text_key(buffer, '7', 8), 1);
    EXPECT_EQ(edit_text_key(buffer, ' ', 8), 1);
    EXPECT_EQ(edit_text_key(buffer, '-', 8), 0);
    EXPECT_EQ(edit_text_key(buffer, 13, 8), 0);
    EXPECT_STREQ(buffer, "A7 ");

    // Eight letters fill the buffer to its limit. A further letter is then refused and the text
    // kept, but backspace still works and makes room for exactly one more.
    std::strcpy(buffer, "ABCDEFGH");
    EXPECT_EQ(edit_text_key(buffer, 'Z', 8), 0);
    EXPECT_STREQ(buffer, "ABCDEFGH");
    EXPECT_EQ(edit_text_key(buffer, KEY_BACKSPACE, 8), 1);
    EXPECT_STREQ(buffer, "ABCDEFG");
    EXPECT_EQ(edit_text_key(buffer, 'Z', 8), 1);
    EXPECT_STREQ(buffer, "ABCDEFGZ");

    char empty[4] = "";
    // Backspace on empty text returns 0 because nothing changed. Removing a character regardless
    // would write in front of the buffer.
    EXPECT_EQ(edit_text_key(empty, KEY_BACKSPACE, 3), 0);
    EXPECT_EQ(edit_number_key(empty, KEY_BACKSPACE, 3), 0);
}

TEST(TextEntry, ExtendedKeysAndMouseEventsTypeNothing) {
    // 512 + KEY_BACKSPACE has the backspace code in its low byte, so a narrowed comparison would
    // delete the B. The -1 covers negative codes.
    for (int key : {KEY_RIGHT, KEY_F8, MOUSE_HELD, 512 + KEY_BACKSPACE, -1}) {
        // Two characters against a limit of 8 leave room to type, so a 0 can only come from the
        // key being refused, not from a full buffer.
        char text[9] = "AB";
        EXPECT_EQ(edit_text_key(text, key, 8), 0) << key;
        EXPECT_EQ(edit_number_key(text, key, 8), 0) << key;
        EXPECT_STREQ(text, "AB") << key;
    }
}

TEST(TextEntry, NumberKeysTakeDigitsOnly) {
    char buffer[4] = "";
    EXPECT_EQ(edit_number_key(buffer, '1', 3), 1);
    EXPECT_EQ(edit_number_key(buffer, 'a', 3), 0);
    EXPECT_EQ(edit_number_key(buffer, ' ', 3), 0);
    EXPECT_EQ(edit_number_key(buffer, '2', 3), 1);
    EXPECT_EQ(edit_number_key(buffer, '3', 3), 1);
    // The refused letter and blank used up no room, so this is the fourth digit against a limit of
    // 3.
    EXPECT_EQ(edit_number_key(buffer, '4', 3), 0);
    EXPECT_STREQ(buffer, "123");
    EXPECT_EQ(edit_number_key(buffer, KEY_BACKSPACE, 3), 1);
    EXPECT_STREQ(buffer, "12");
}

} // namespace
} // namespace vellamore
