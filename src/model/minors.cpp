#include "model/minors.h"

#include <cstring>
#include <memory>
#include <vector>

#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/genplay.h"
#include "model/simstats.h"
#include "model/stload.h"
#include "model/universe.h"
#include "model/utility.h"
#include "platform/files.h"

namespace vellamore {

namespace {

// Generator codes of the scouting categories SP, RP, CL, LF, CF, RF, C, 1B, 2B, 3B, SS.
constexpr int SCOUTING_CODES[SCOUTING_POSITIONS] = {16, 17, 18, 6, 7, 8, 1, 2, 3, 4, 5};
constexpr int SCOUTING_DEFAULT_CODE = 16;

// A kept prospect: both records a year older, a new season line from his profile, and
// available again.
void renew_kept_prospect(MinorsEntry& entry) {
    entry.line.age = static_cast<std::uint8_t>(entry.line.age + 1);
    entry.profile.age = static_cast<std::uint8_t>(entry.profile.age + 1);
    make_simulated_stats(entry.profile, entry.line);
    entry.line.team_code = MINORS_AVAILABLE;
    entry.profile.team_code = MINORS_AVAILABLE;
}

// A new prospect in place of the old one. Both records start cleared, so nothing of the
// replaced prospect survives in a field the generator does not write.
void replace_prospect(MinorsEntry& entry, const TeamRecord& team) {
    int code = choose_scouting_position(team);
    entry = MinorsEntry{};
    generate_player(entry.profile, code);
    entry.line = entry.profile;
    make_simulated_stats(entry.profile, entry.line);
    entry.line.team_code = MINORS_AVAILABLE;
    entry.profile.team_code = MINORS_AVAILABLE;
}

} // namespace

std::string minors_file_path() {
    if (current_universe == nullptr) return "";
    std::string_view directory = field_text(current_universe->directory);
    if (!host::is_valid_file_stem(directory)) return "";
    return "teams35\\" + std::string(directory) + "\\minors.pla";
}

void create_blank_minors_file() {
    std::string path = minors_file_path();
    std::vector<std::uint8_t> zeros(MINORS_FILE_SIZE, 0);
    if (path.empty() || !host::write_file_atomic(path, zeros.data(), zeros.size()))
        debug_log("cant create blank");
}

int choose_scouting_position(const TeamRecord& team) {
    auto copy = std::make_unique<TeamRecord>(team);
    normalise_scouting_emphasis(*copy);
    int r = random_below(100);
    int sum = 0;
    for (int i = 0; i < SCOUTING_POSITIONS; ++i) {
        sum += copy->gm.scouting_emphasis[i];
        if (sum > r) return SCOUTING_CODES[i];
    }
    return SCOUTING_DEFAULT_CODE;
}

void update_minors() {
    if (current_universe != nullptr) current_universe->minors_updated = 1;
    std::string path = minors_file_path();
    // The whole file is read, the cached teams' blocks refilled in memory and the file
    // rewritten at once, so an interrupted refill never leaves a half-written file.
    std::vector<MinorsEntry> entries(MINORS_TEAM_BLOCKS * MINORS_PROSPECTS);
    if (path.empty() || !host::read_exact(path, entries.data(), MINORS_FILE_SIZE)) {
        debug_log("cant update minors");
        return;
    }
    for (int slot = 0; slot < MINORS_TEAM_BLOCKS; ++slot) {
        const TeamRecord* cached = cached_team(slot);
        if (cached == nullptr) continue;
        auto team = std::make_unique<TeamRecord>(*cached);
        for (int i = 0; i < MINORS_PROSPECTS; ++i) {
            MinorsEntry& entry = entries[static_cast<std::size_t>(slot) * MINORS_PROSPECTS + i];
            if (entry.line.team_code == MINORS_KEPT)
                renew_kept_prospect(entry);
            else
                replace_prospect(entry, *team);
        }
    }
    if (!host::write_file_atomic(path, entries.data(), MINORS_FILE_SIZE))
        debug_log("cant update minors");
}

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
