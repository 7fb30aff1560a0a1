#include "season/attend.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "generic/random.h"
#include "model/draws.h"
#include "model/fixed_text.h"

namespace vellamore {

namespace {

constexpr std::uint32_t SELL_OUT_LOW_PERCENT = 90;
constexpr unsigned CROWD_FALL_OFF = 8;

struct ParkSeats {
    std::uint32_t capacity;
    std::uint32_t fill; // per cent
};

int clamp_to_int(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Capacity and fill of a built-in park; the default park when its configuration is not loaded.
ParkSeats park_seats(std::uint8_t index) {
    const StadiumConfigRecord* config =
        index < BUILT_IN_STADIUMS ? stadium_configs[index].get() : nullptr;
    if (config == nullptr) {
        return {static_cast<std::uint32_t>(DEFAULT_PARK_CAPACITY), DEFAULT_PARK_FILL};
    }
    return {static_cast<std::uint32_t>(config->capacity), config->average_fill};
}

bool sell_out_game(const GameRecord& game) {
    return game.kind == GAME_KIND_POSTSEASON || game.kind == GAME_KIND_ALL_STAR;
}

} // namespace

int attendance(const GameRecord& game) {
    // Drawn for every game, so that the draws that follow do not depend on the park.
    int crowd = random_below(UNKNOWN_PARK_CROWD_LIMIT);
    const std::uint8_t index = find_stadium_index(field_text(game.park_key));
    if (index == NO_STADIUM) return crowd;

    // The products of capacity and fill are unsigned 32-bit numbers.
    const ParkSeats park = park_seats(index);
    const std::uint32_t c = park.capacity;
    if (sell_out_game(game)) {
        const std::uint32_t low = c * SELL_OUT_LOW_PERCENT / 100;
        const std::uint32_t mode = (low + c) / 2;
        crowd = random_bell(static_cast<int>(low), static_cast<int>(mode), static_cast<int>(c));
    } else {
        const std::uint32_t average = c * park.fill / 100;
        crowd = random_peaked(static_cast<int>(c * park.fill / 200), static_cast<int>(average),
                              static_cast<int>(c), CROWD_FALL_OFF, CROWD_FALL_OFF);
    }
    if (static_cast<std::uint32_t>(crowd) == c) {
        const int standing = random_below(STANDING_ROOM_LIMIT);
        crowd = static_cast<int>(c + static_cast<std::uint32_t>(standing));
    }
    return crowd;
}

int gate_revenue(const TeamRecord& team, const GameRecord& game, int from_data_root) {
    auto config = std::make_unique<StadiumConfigRecord>();
    if (read_stadium_config(field_text(team.stadium), *config, from_data_root) != 1) return 0;
    const std::int64_t crowd = game.attendance;
    return clamp_to_int(crowd * config->ticket_price_1 + crowd * config->ticket_price_2);
}

int ticket_demand(const TeamRecord& team, const StadiumConfigRecord& configuration) {
    const std::int64_t g = team.games_behind;
    std::int64_t e = (g * g / 5) * (200 - static_cast<std::int64_t>(configuration.demand_base)) + 1;
    // A demand base above 200 can bring the divisor to 0; it then counts as for a team level
    // with its leader.
    if (e == 0) e = 1;
    std::int64_t v = 101000 / e;
    if (configuration.ticket_price_1 != 0) v = v * 200 / configuration.ticket_price_1;
    if (configuration.ticket_price_2 != 0) v = v * 200 / configuration.ticket_price_2;
    return clamp_to_int(v);
}

} // namespace vellamore
