// The park weather of a game. The draws are made one per statement in the order below, which
// every later draw of the game depends on.
#include "engine/ground.h"

#include <algorithm>

#include "generic/random.h"
#include "model/draws.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {

namespace {

constexpr int CALENDAR_MONTHS = 12;

// The calendar month (0 January .. 11) of the game's day.
int game_month(const GameRecord& game) {
    const unsigned year = current_universe != nullptr ? current_universe->season_year : 0;
    const unsigned month = season_day_month(game.day, year);
    return static_cast<int>(std::min<unsigned>(month, CALENDAR_MONTHS - 1));
}

// Wind and weather are bytes: a draw past their range stays at its end instead of wrapping
// round (a base wind of 120 drawn to 130 must not blow -126).
std::int8_t wind_byte(int value) { return static_cast<std::int8_t>(std::clamp(value, -128, 127)); }
std::uint8_t weather_byte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// A park without a configuration of its own: the default climate.
void default_climate(GameRecord& game) {
    game.park_value = DEFAULT_PARK_VALUE;
    game.second_park_value = 0;
    const int second = random_below(21);
    game.weather[1] = static_cast<std::uint8_t>(80 - second);
    const int first = random_below(21);
    game.weather[0] = static_cast<std::uint8_t>(80 - first);
    const int x = random_below(21);
    game.wind_x = static_cast<std::int8_t>(10 - x);
    const int y = random_below(21);
    game.wind_y = static_cast<std::int8_t>(10 - y);
}

void park_climate(GameRecord& game, const StadiumConfigRecord& park, int month) {
    game.park_value = park.park_value;
    game.second_park_value = park.park_value_2;
    game.park_surface = park.surface;

    const int h = park.monthly_weather_b[month];
    const int t = park.monthly_weather_a[month];
    if (park.roof_closed == 1) {
        game.wind_x = 0;
        game.wind_y = 0;
        game.weather[1] = static_cast<std::uint8_t>(h & 0xff);
        game.weather[0] = static_cast<std::uint8_t>(t);
        return;
    }

    const int bx = park.wind_x;
    const int by = park.wind_y;
    const int x = random_peaked(bx - 10, bx, bx + 10, 9, 9);
    game.wind_x = wind_byte(x);
    const int y = random_peaked(by - 10, by, by + 10, 9, 9);
    game.wind_y = wind_byte(y);

    int second;
    int first;
    if (game.night_game == 0) {
        second = random_peaked(std::max(h - 10, 0), h, h + 20, 12, 8);
        first = random_peaked(std::max(t - 5, 0), t, t + 25, 19, 5);
    } else {
        second = random_peaked(std::max(h - 15, 0), h, h + 10, 8, 10);
        first = random_peaked(std::max(t - 10, 0), t, t + 15, 15, 7);
    }
    game.weather[1] = weather_byte(second);
    game.weather[0] = weather_byte(first);
}

} // namespace

void set_game_weather(GameRecord& game) {
    const int month = game_month(game);
    const std::uint8_t index = find_stadium_index(field_text(game.park_key));
    const StadiumConfigRecord* park =
        index != NO_STADIUM ? stadium_configs[index].get() : nullptr;
    if (park == nullptr) {
        default_climate(game);
    } else {
        park_climate(game, *park, month);
    }
}

} // namespace vellamore
