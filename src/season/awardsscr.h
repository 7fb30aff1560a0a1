// The awards screen of a general-manager universe: both leagues' eight awards of the season
// from "awards.sea" and a scrolling list of the Hall of Fame's inductees, latest first; F5
// prints the screen.
#pragma once

#include <string>

namespace vellamore {

struct AwardEntry;
struct HallOfFameEntry;
struct TextStyle;

constexpr int AWARDS_PICTURE = 70;
constexpr int AWARDS_FIELDS = 24;
constexpr int AWARDS_FIRST_LEAGUE_NAME = 16;
constexpr int AWARDS_FIRST_INDUCTEE_ROW = 18;
constexpr int AWARDS_INDUCTEE_ROWS = 5;
constexpr int AWARDS_YEAR_FIELD = 23;

// An award's line: the winner's name with words and initials capitalised, ", ", the team's
// abbreviation and, for the batting title (an average) and the home-run, stolen-base and wins
// titles (counts), the value; empty for an entry without a name.
std::string award_line(const AwardEntry& entry, int category);
// An inductee's line: his name as a person's name, his position, team, years played and the
// year of his induction.
std::string inductee_line(const HallOfFameEntry& entry);

// The list of inductees built again from "hallof.fam", at its top.
void build_inductee_list();
void awards_text(int field, int column, TextStyle& style, char* text);

void register_awards_screen();

} // namespace vellamore
