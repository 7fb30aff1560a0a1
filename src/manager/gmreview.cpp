/*
 * Rates the general managers of the cached teams and returns their records ranked by that rating.
 * The list is made of copies, so neither the fresh ratings nor the sorting touch the cached teams.
 */
#include "manager/gmreview.h"

#include <utility>

#include "model/stload.h"
#include "model/team.h"

namespace vellamore {

std::uint32_t gm_rating(const GmRecord& gm) {
    std::uint32_t wins = static_cast<std::uint32_t>(gm.wins);
    std::uint32_t games = wins + static_cast<std::uint32_t>(gm.losses);
    if (games == 0) return 0;
    std::uint32_t rating = wins * 1000u / games;

    std::uint32_t seasons = static_cast<std::uint32_t>(gm.seasons_completed);
    if (seasons != 0) {
        std::uint32_t titles = static_cast<std::uint32_t>(gm.series_won) + gm.finals_won;
        // For 90 wins, 72 losses and one title in one season, 555 gains 445 x 1 / 3 = 148 and
        // becomes 703.
        rating += (1000u - rating) * titles / 3u / seasons;
    }
    return rating;
}

std::vector<GmRecord> gm_review_list() {
    std::vector<GmRecord> list;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        const TeamRecord* team = cached_team(slot);
        if (team == nullptr) continue;
        GmRecord entry = team->gm;
        entry.rating = static_cast<decltype(entry.rating)>(gm_rating(entry));
        list.push_back(entry);
    }
    order_gm_review(list);
    return list;
}

void order_gm_review(std::vector<GmRecord>& list) {
    // After pass i the entries 0..i stand in descending order; the last entry is placed by the
    // final pass. Writing j + 1 keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i < list.size(); ++i)
        for (std::size_t j = 0; j + 1 < list.size(); ++j) {
            const auto rating_i = static_cast<std::uint32_t>(list[i].rating);
            const auto rating_j = static_cast<std::uint32_t>(list[j].rating);
            if (rating_j < rating_i) std::swap(list[i], list[j]);
        }
}

} // namespace vellamore
