#include "model/stutil.h"

#include <cstddef>
#include <cstring>

#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {

namespace {

// How a statistics field is stored, and so how it is added, summed and averaged.
enum class FieldKind : std::uint8_t {
    word,        // uint16, 16-bit wrap
    signed_word, // int16, 16-bit wrap
    byte,        // uint8, 8-bit wrap
    low_nibble,  // low 4 bits of a rating byte, 4-bit wrap
    high_nibble, // high 4 bits
    innings,     // innings x 10 whose last digit counts thirds
};

// Whose count an average divides by; fields without a group are summed but not averaged.
enum class AverageGroup : std::uint8_t { none, batters, all_players, pitchers };

// A run of equal fields of the player record, first to last inclusive.
struct StatisticsField {
    std::size_t offset;
    std::size_t length; // bytes
    FieldKind kind;
    AverageGroup group;
    bool copied; // part of copy_player_statistics
};

constexpr std::size_t field_width(FieldKind kind) {
    return kind == FieldKind::word || kind == FieldKind::signed_word || kind == FieldKind::innings
               ? 2
               : 1;
}

constexpr std::size_t element_count(const StatisticsField& field) {
    return field.length / field_width(field.kind);
}

#define STAT_FIELDS(first, last, kind, group, copied)                                              \
    StatisticsField {                                                                              \
        offsetof(PlayerRecord, first),                                                             \
            offsetof(PlayerRecord, last) + sizeof(PlayerRecord::last) -                            \
                offsetof(PlayerRecord, first),                                                     \
            FieldKind::kind, AverageGroup::group, copied                                           \
    }

// Every field that is added, with the average it takes part in and whether the statistics
// copy takes it. Not listed (never added): the names, height, weight, age, portrait,
// availability, the number shown, the hand byte, the positions, the further sacrifice counter
// (78), the home/away and turf/grass ratings (109, 299), the pitch types, the good starts
// (269), the intentional walks issued (295), the streak ratings (low nibbles of 108 and 298),
// the player id, the own-counts flag, 395..397, 401 and 404..422.
constexpr StatisticsField statistics_fields[] = {
    STAT_FIELDS(birth_year, birth_year, signed_word, all_players, false),
    STAT_FIELDS(record_year, record_year, word, all_players, false),
    STAT_FIELDS(experience, experience, byte, all_players, true),
    // Batting.
    STAT_FIELDS(at_bats, strikeouts, word, batters, true),
    STAT_FIELDS(speed_power, speed_power, low_nibble, all_players, true), // speed
    STAT_FIELDS(speed_power, speed_power, high_nibble, batters, true),    // power
    STAT_FIELDS(bunt_contact, bunt_contact, low_nibble, batters, true),
    STAT_FIELDS(bunt_contact, bunt_contact, high_nibble, batters, true),
    STAT_FIELDS(games, games, word, all_players, true),
    STAT_FIELDS(runs, sacrifice_flies, word, batters, true),
    STAT_FIELDS(sacrifice_bunts, sacrifice_bunts, word, none, true),
    STAT_FIELDS(intentional_walks, intentional_walks, word, none, false),
    STAT_FIELDS(stolen_bases, grounded_into_double_plays, word, batters, true),
    STAT_FIELDS(late_close, scoring_position, byte, batters, true),
    STAT_FIELDS(streak_day_night, streak_day_night, high_nibble, all_players, true), // day/night
    STAT_FIELDS(sit_at_bats, sit_at_bats, word, none, false),
    STAT_FIELDS(sit_hits, sit_strikeouts, byte, none, false),
    // Fielding.
    STAT_FIELDS(putouts, double_plays, word, all_players, true),
    STAT_FIELDS(passed_balls, steal_attempts_against, word, batters, true),
    STAT_FIELDS(arm_range, arm_range, low_nibble, all_players, false),
    STAT_FIELDS(arm_range, arm_range, high_nibble, all_players, false),
    // Pitching.
    STAT_FIELDS(faced, home_runs_allowed, word, pitchers, true),
    STAT_FIELDS(innings_pitched, innings_pitched, innings, pitchers, true),
    STAT_FIELDS(earned_runs, earned_runs, word, pitchers, true),
    STAT_FIELDS(endurance, endurance, byte, pitchers, true),
    STAT_FIELDS(control_velocity, control_velocity, low_nibble, pitchers, true),
    STAT_FIELDS(control_velocity, control_velocity, high_nibble, pitchers, true),
    STAT_FIELDS(pitch_qualities[0], pitch_qualities[0], low_nibble, pitchers, true),
    STAT_FIELDS(pitch_qualities[0], pitch_qualities[0], high_nibble, pitchers, true),
    STAT_FIELDS(pitch_qualities[1], pitch_qualities[1], low_nibble, pitchers, true),
    STAT_FIELDS(pitch_qualities[1], pitch_qualities[1], high_nibble, pitchers, true),
    STAT_FIELDS(pitcher_games, games_started, word, pitchers, true),
    STAT_FIELDS(shutouts, fly_balls_induced_opposite, word, pitchers, true),
    STAT_FIELDS(pit_late_close_scoring_position, pit_late_close_scoring_position, low_nibble,
                pitchers, true),
    STAT_FIELDS(pit_late_close_scoring_position, pit_late_close_scoring_position, high_nibble,
                pitchers, true),
    STAT_FIELDS(pit_streak_day_night, pit_streak_day_night, high_nibble, pitchers, true),
    STAT_FIELDS(pickoff_release, pickoff_release, low_nibble, pitchers, true),
    STAT_FIELDS(pickoff_release, pickoff_release, high_nibble, pitchers, true),
    STAT_FIELDS(sit_faced, sit_faced, word, none, false),
    STAT_FIELDS(sit_hits_allowed, sit_strikeouts_pitched, byte, none, false),
    // Status.
    STAT_FIELDS(injury, injury, byte, all_players, true),
    STAT_FIELDS(games_in_a_row, games_in_a_row, byte, pitchers, true),
    STAT_FIELDS(legacy_value, legacy_value, signed_word, all_players, false),
    STAT_FIELDS(retire_flag, retire_flag, byte, all_players, true),
};

#undef STAT_FIELDS

constexpr std::size_t summed_elements() {
    std::size_t count = 0;
    for (const StatisticsField& field : statistics_fields)
        count += element_count(field);
    return count;
}
static_assert(summed_elements() == StatisticsAccumulator::SUMS,
              "one accumulator sum for every added field");

// Raw access to the record's bytes: the fields are packed, so values are copied out and in.
const unsigned char* record_bytes(const PlayerRecord& p) {
    return reinterpret_cast<const unsigned char*>(&p);
}
unsigned char* record_bytes(PlayerRecord& p) {
    return reinterpret_cast<unsigned char*>(&p);
}

// The element's value as the kind reads it (a signed word as its signed value).
std::int32_t read_element(const PlayerRecord& p, std::size_t offset, FieldKind kind) {
    const unsigned char* at = record_bytes(p) + offset;
    switch (kind) {
    case FieldKind::word:
    case FieldKind::innings: {
        std::uint16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case FieldKind::signed_word: {
        std::int16_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    case FieldKind::byte:
        return *at;
    case FieldKind::low_nibble:
        return low_nibble(*at);
    case FieldKind::high_nibble:
        return high_nibble(*at);
    }
    return 0;
}

// Stores a value into the element, truncated to its width (a nibble leaves the other half of
// its byte alone).
void write_element(PlayerRecord& p, std::size_t offset, FieldKind kind, std::int32_t value) {
    unsigned char* at = record_bytes(p) + offset;
    switch (kind) {
    case FieldKind::word:
    case FieldKind::signed_word:
    case FieldKind::innings: {
        const auto word = static_cast<std::uint16_t>(value);
        std::memcpy(at, &word, sizeof word);
        return;
    }
    case FieldKind::byte:
        *at = static_cast<std::uint8_t>(value);
        return;
    case FieldKind::low_nibble:
        *at = with_low_nibble(*at, static_cast<std::uint8_t>(value));
        return;
    case FieldKind::high_nibble:
        *at = with_high_nibble(*at, static_cast<std::uint8_t>(value));
        return;
    }
}

// Innings x 10 in thirds of an inning and back; averages are taken in thirds so that they
// stay valid innings (a last digit of 0, 1 or 2).
std::int32_t innings_to_thirds(std::int32_t innings) {
    return innings / 10 * 3 + innings % 10;
}
std::int32_t thirds_to_innings(std::int32_t thirds) {
    return thirds / 3 * 10 + thirds % 3;
}

std::size_t element_offset(const StatisticsField& field, std::size_t index) {
    return field.offset + index * field_width(field.kind);
}

int group_count(AverageGroup group, int batters, int pitchers) {
    switch (group) {
    case AverageGroup::batters:
        return batters;
    case AverageGroup::pitchers:
        return pitchers;
    case AverageGroup::all_players:
        return batters + pitchers;
    case AverageGroup::none:
        return 0;
    }
    return 0;
}

// Cache slots of a league: 0..29 for league 0, 30..59 for league 1.
bool league_slots(int league, int& first, int& last) {
    if (league != 0 && league != 1) return false;
    first = league * LEAGUE_TEAMS;
    last = first + LEAGUE_TEAMS - 1;
    return true;
}

// One average player in the making: the sums and how many batters and pitchers went in.
struct AveragePlayer {
    StatisticsAccumulator sums;
    int batters = 0;
    int pitchers = 0;
};

void add_to_average(const PlayerRecord& player, AveragePlayer& average) {
    accumulate_statistics(player, average.sums);
    if (player_is_pitcher(player))
        ++average.pitchers;
    else
        ++average.batters;
}

// Sorts every used block-0 player of the team cache slots first..last into the right-handed
// batters' average or the other one, and into the all-players average.
void average_slots(int first, int last, PlayerRecord& right_out, PlayerRecord& other_out,
                   PlayerRecord& all_out) {
    right_out = PlayerRecord{};
    other_out = PlayerRecord{};
    all_out = PlayerRecord{};

    AveragePlayer right;
    AveragePlayer other;
    AveragePlayer all;
    for (int slot = first; slot <= last; ++slot) {
        const TeamRecord* team = team_cache[slot].get();
        if (team == nullptr) continue;
        for (int i = 0; i < TEAM_PLAYER_SLOTS; ++i) {
            const PlayerRecord& player = team->players[PLAYER_BLOCK_HISTORICAL][i];
            if (!player_present(player)) continue;
            add_to_average(player, player_bats(player) == 1 ? right : other);
            add_to_average(player, all);
        }
    }
    average_statistics(right_out, right.sums, right.batters, right.pitchers);
    average_statistics(other_out, other.sums, other.batters, other.pitchers);
    average_statistics(all_out, all.sums, all.batters, all.pitchers);
}

} // namespace

void add_player_statistics(const PlayerRecord& source, PlayerRecord& destination) {
    for (const StatisticsField& field : statistics_fields) {
        for (std::size_t i = 0; i < element_count(field); ++i) {
            const std::size_t offset = element_offset(field, i);
            const std::int32_t added = read_element(source, offset, field.kind);
            const std::int32_t present = read_element(destination, offset, field.kind);
            if (field.kind == FieldKind::innings) {
                write_element(destination, offset, field.kind,
                              add_innings(static_cast<std::uint16_t>(present),
                                          static_cast<std::uint16_t>(added)));
            } else {
                write_element(destination, offset, field.kind, present + added);
            }
        }
    }
}

int team_totals(const TeamRecord& team, int block, PlayerRecord& out) {
    out = PlayerRecord{};
    if (block < PLAYER_BLOCK_HISTORICAL || block > PLAYER_BLOCK_CAREER) return 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!team_slot_used(team, slot)) continue;
        out.team_code = team.players[PLAYER_BLOCK_HISTORICAL][slot].team_code;
        add_player_statistics(team.players[block][slot], out);
    }
    return 1;
}

void copy_player_statistics(PlayerRecord& destination, const PlayerRecord& source) {
    for (const StatisticsField& field : statistics_fields) {
        if (!field.copied) continue;
        for (std::size_t i = 0; i < element_count(field); ++i) {
            const std::size_t offset = element_offset(field, i);
            write_element(destination, offset, field.kind,
                          read_element(source, offset, field.kind));
        }
    }
}

void count_league_position(int league, std::uint8_t position, int& out) {
    out = 0;
    int first = 0;
    int last = 0;
    if (!league_slots(league, first, last)) return;
    for (int slot = first; slot <= last; ++slot) {
        const TeamRecord* team = team_cache[slot].get();
        if (team == nullptr) continue;
        for (int i = 0; i < TEAM_PLAYER_SLOTS; ++i) {
            const PlayerRecord& player = team->players[PLAYER_BLOCK_HISTORICAL][i];
            if (player_present(player) && player.position == position) ++out;
        }
    }
}

void accumulate_statistics(const PlayerRecord& player, StatisticsAccumulator& accumulator) {
    std::size_t sum = 0;
    for (const StatisticsField& field : statistics_fields) {
        for (std::size_t i = 0; i < element_count(field); ++i, ++sum) {
            std::int32_t value = read_element(player, element_offset(field, i), field.kind);
            if (field.kind == FieldKind::innings) value = innings_to_thirds(value);
            accumulator.sums[sum] += value;
        }
    }
}

void average_statistics(PlayerRecord& out, const StatisticsAccumulator& accumulator, int batters,
                        int pitchers) {
    if (batters <= 0 || pitchers <= 0) return;
    std::size_t sum = 0;
    for (const StatisticsField& field : statistics_fields) {
        const int count = group_count(field.group, batters, pitchers);
        for (std::size_t i = 0; i < element_count(field); ++i, ++sum) {
            if (count == 0) continue;
            std::int32_t value = accumulator.sums[sum] / count;
            if (field.kind == FieldKind::innings) value = thirds_to_innings(value);
            write_element(out, element_offset(field, i), field.kind, value);
        }
    }
}

void league_averages(int league, PlayerRecord& right_out, PlayerRecord& other_out,
                     PlayerRecord& all_out) {
    int first = 0;
    int last = -1;
    league_slots(league, first, last);
    average_slots(first, last, right_out, other_out, all_out);
}

void universe_averages(PlayerRecord& other_out, PlayerRecord& right_out, PlayerRecord& all_out) {
    average_slots(0, TEAM_CACHE_SLOTS - 1, right_out, other_out, all_out);
}

} // namespace vellamore
