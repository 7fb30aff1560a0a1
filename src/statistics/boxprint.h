// The printout of an open box score: a title with both teams and the date, the batters and
// pitchers of the visitors, then of the home team, the line score and a footer with the
// game's length, double plays, attendance and runners left on base, as plain text.
#pragma once

#include <string>
#include <string_view>

namespace vellamore {

// The whole text of the box score open in the box-score state (empty when none is open).
// box_side and box_list are used while it is composed and are given back as they were.
std::string write_box_score();
// Its parts, for the side given.
std::string box_score_title();
std::string batting_section(int side);
std::string pitching_section(int side);
std::string line_score_text();
std::string box_score_footer();

// Composes the text and prints it once: an empty name to the printer, any other appended to
// "<name>.txt". A target that cannot be written is reported by the print layer. 1 when
// printed, else 0.
int print_box_score(std::string_view name);

} // namespace vellamore
