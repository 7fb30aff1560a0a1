#include "manager/scouting.h"

#include <cstdint>

#include "generic/random.h"
#include "model/team.h"

namespace vellamore {

namespace {

unsigned emphasis_sum(const std::uint8_t (&emphasis)[SCOUTING_POSITIONS]) {
    unsigned sum = 0;
    for (std::uint8_t value : emphasis) sum += value;
    return sum;
}

} // namespace

void normalise_scouting_emphasis(TeamRecord& team) {
    // Work on a copy of the 11 bytes: the packed record's members are not referenced.
    std::uint8_t emphasis[SCOUTING_POSITIONS];
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) emphasis[i] = team.gm.scouting_emphasis[i];

    unsigned sum = emphasis_sum(emphasis);
    if (sum == 0) sum = 1;
    for (std::uint8_t& value : emphasis) value = static_cast<std::uint8_t>(value * 100u / sum);

    // Rounding down leaves the sum at or below 100; the last points go to random categories.
    sum = emphasis_sum(emphasis);
    while (sum < 100) {
        int index = random_below(SCOUTING_POSITIONS);
        if (emphasis[index] < 100) {
            ++emphasis[index];
            ++sum;
        }
    }
    while (sum > 100) {
        int index = random_below(SCOUTING_POSITIONS);
        if (emphasis[index] > 0) {
            --emphasis[index];
            --sum;
        }
    }

    for (int i = 0; i < SCOUTING_POSITIONS; ++i) team.gm.scouting_emphasis[i] = emphasis[i];
}

} // namespace vellamore
