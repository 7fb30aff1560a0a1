// The year-in-review screen of a general-manager universe: the players who retired at the last
// year end, the season records set this season or the last and the career records set at the
// last year end, each list in its own rows with its own scroll bar; F5 prints the screen.
#pragma once

namespace vellamore {

struct TextStyle;

constexpr int YEAR_IN_REVIEW_PICTURE = 51;
constexpr int YEAR_IN_REVIEW_FIELDS = 20;
constexpr int YEAR_IN_REVIEW_SEASON_FIRST = 0;   // fields 0..4: season-record lines
constexpr int YEAR_IN_REVIEW_CAREER_FIRST = 5;   // fields 5..9: career-record lines
constexpr int YEAR_IN_REVIEW_RETIRED_FIRST = 10; // fields 10..18: retired players
constexpr int YEAR_IN_REVIEW_YEAR_FIELD = 19;

// Builds the three lists again from the files and puts each at its first line.
void build_year_in_review_lists();
// The text of a field from the lists as last built: a row below its list's end is empty.
void year_in_review_text(int field, int column, TextStyle& style, char* text);

void register_year_in_review_screen();

} // namespace vellamore
