// Names of generated players, drawn from the name lists of the installation ("NAMES35\" below
// the data prefix): male first names, female first names and one of five last-name lists.
// The lists are read whole once before a batch of players is generated and released after it.
//
// First-name lists hold 9-byte records, last-name lists 14-byte records, each a name padded
// with NULs. The number of names of a list is its length divided by the record size (a
// remainder is ignored); at most NAME_LIST_MAX_BYTES of a list are used.
#pragma once

#include <cstddef>
#include <string>

#include "model/player.h"

namespace vellamore {

constexpr int NAME_LIST_MALE_FIRST = 0;   // "firstm.txt"
constexpr int NAME_LIST_FEMALE_FIRST = 1; // "firstf.txt"
constexpr int NAME_LIST_LAST = 2;         // "last1.txt" .. "last5.txt"
constexpr int NAME_LISTS = 3;
constexpr int LAST_NAME_LIST_FILES = 5;

constexpr std::size_t FIRST_NAME_RECORD = 9;
constexpr std::size_t LAST_NAME_RECORD = 14;
// The room each list had in the original work area; a longer list is used up to this size.
constexpr std::size_t NAME_LIST_MAX_BYTES = 100000;

// The seasons from which female first names start to appear, one percent more each year up
// to half of all names.
constexpr int FEMALE_NAMES_FROM_YEAR = 2010;
constexpr int FEMALE_NAMES_MAX_PERCENT = 50;

// Names used when a list is missing or empty, so that a generated player always has a last
// name (an empty one would leave his slot looking unused).
constexpr const char* FALLBACK_FIRST_NAME = "JOHN";
constexpr const char* FALLBACK_LAST_NAME = "DOE";

// Reads the three lists; the last-name list is chosen by one draw of random_below(5) each time.
// A list that cannot be opened stays closed. Opening again first closes the open lists.
void open_name_files();
// The path of the first list that is not there: the male first names, then the five last-name
// lists ("" when all are). The female list may be missing: male names stand in for it.
std::string missing_name_list();
// Releases the lists read by open_name_files.
void close_name_files();

// Number of names a list holds (0 when it is closed or empty); list outside 0..2 gives 0.
int name_list_count(int list);
// Which of the five last-name files was read (1..5), 0 when the lists are closed.
int last_name_file_number();

// One random first name of the list (0 male, 1 female): a record chosen by
// random_below(count), at most 8 characters. An empty or missing female list gives a male
// name; an empty or missing male list gives FALLBACK_FIRST_NAME without a draw.
std::string draw_first_name(int list);
// One random last name: a record chosen by random_below(count), at most 13 characters, with
// "*" appended (FALLBACK_LAST_NAME + "*" without a draw when the list is missing or empty).
std::string draw_last_name();

// Writes a random name into the player: the female list is chosen when random_below(100) is
// below the season year (current universe) less 2010, at most 50; then the last name. The
// last name field keeps at most 11 letters and always ends in "*" (the mark of a generated
// player): a longer name has its twelfth character replaced by it.
void draw_player_name(PlayerRecord& player);

} // namespace vellamore
