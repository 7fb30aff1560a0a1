// The general managers' review (screen 50): every general manager of the universe ranked by
// his rating, and the details of the one chosen in the ranking.
#pragma once

#include <string>

#include "model/team.h"

namespace vellamore {

constexpr int GM_REVIEW_PICTURE = 52;
constexpr int GM_REVIEW_ROWS = 6;
constexpr int GM_REVIEW_FIRST_ROW = 9;

// A rating as the review shows it: tenths with one decimal and no leading zero (523 "52.3",
// 5 ".5", 0 ".0").
std::string gm_rating_text(std::uint32_t rating);
// The text of detail box 0..8 of a general manager.
std::string gm_detail_text(const GmRecord& gm, int box);

void register_gm_review_screen();

} // namespace vellamore
