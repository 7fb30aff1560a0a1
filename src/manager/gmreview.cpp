#include "manager/gmreview.h"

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
        rating += (1000u - rating) * titles / 3u / seasons;
    }
    return rating;
}

} // namespace vellamore
