// Wind, direction and trivia of the ballpark screens.
#include "editor/parkinfo.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/utility.h"

namespace vellamore {

std::uint16_t trivia_pick = 0;

namespace {

// Two lines a fact; a fact of one line has an empty second line.
constexpr std::array<const char*, 74> TRIVIA_LINES = {
    // BOSTON, three facts
    "The high wall in left field turns long fly balls", "into doubles and short singles.",
    "Left field is shallow, so right-handed pull hitters", "aim for the wall all season.",
    "Right field curves away deep, a hard place", "to hit one out for left-handed batters.",
    // DETROIT
    "The upper deck hangs over the field, so some", "fly balls land in the front row.",
    // CHICAGO (N), three facts
    "Ivy covers the outfield walls: a ball lost in it", "is a ground-rule double.",
    "When the wind blows out, fly balls carry", "and scores run high.",
    "When the wind blows in from the lake,", "pitchers have the upper hand.",
    // HOUSTON
    "Under the roof the air stays still:", "the ball never carries.",
    // KANSAS CITY, two facts
    "Fountains beyond the outfield fence", "are a landmark of the park.",
    "Deep alleys reward fast outfielders", "and hitters who run well.",
    // LOS ANGELES, two facts
    "Heavy evening air keeps the ball in the park.", "",
    "Wide foul territory coupled with poor ball flight", "makes this is a real pitcher's park.",
    // PITTSBURGH, two facts
    "The rivers meet just beyond the outfield.", "",
    "A hard artificial surface speeds up", "ground balls through the infield.",
    // SAN FRANCISCO
    "Cold wind off the bay swirls around", "the park and knocks down fly balls.",
    // MINNESOTA, two facts
    "The light roof makes fly balls hard to find", "for visiting fielders.",
    "A tall plastic wall in right field", "turns home runs into long singles.",
    // MILWAUKEE
    "A friendly park for hitters in the summer months.", "",
    // OAKLAND
    "Large foul areas give fielders room", "to catch many pop-ups.",
    // ATLANTA
    "Warm, thin air lets the ball carry well:", "a hitter's park.",
    // CALIFORNIA
    "Mild nights and a deep outfield", "make it a fair park for both sides.",
    // SAN DIEGO
    "Sea air at night keeps the scores low.", "",
    // MONTREAL
    "The artificial turf is fast,", "and the ball bounces high.",
    // NEW YORK (A), two facts
    "A short porch in right field invites", "left-handed hitters to pull the ball.",
    "Left center field is so deep that", "right-handed power hitters lose home runs.",
    // ST. LOUIS
    "Summer heat and a fast surface", "favour teams that run.",
    // NEW YORK (N)
    "Airplanes fly low over the stands", "all through the game.",
    // TEXAS
    "Hot summer nights and a steady breeze", "help the ball carry.",
    // TORONTO
    "The roof opens in good weather", "and closes when it turns cold.",
    // PHILADELPHIA
    "A round stadium with symmetrical fences", "and a hard artificial surface.",
    // CINCINNATI
    "Balls skip quickly off the turf", "into the gaps.",
    // CHICAGO (A)
    "A neat park where the ball carries well", "in the summer heat.",
    // BALTIMORE
    "A brick warehouse stands beyond", "the right field wall.",
    // FLORIDA
    "Afternoon rain showers and heavy air", "slow the game down.",
    // SEATTLE
    "Under the roof, no rain falls", "and no wind blows.",
    // CLEVELAND
    "Cool air off the lake in April", "keeps the early scores low.",
    // COLORADO
    "The thin mountain air makes this", "the best hitter's park of all.",
};

// first_line is an index into TRIVIA_LINES, two lines to a fact. A fact put in or taken out there
// moves the first_line of every later park.
struct TriviaEntry {
    const char* name;
    int first_line;
    int variants; // 1: one fact; 2: the next one when the pick is odd; 3: pick mod 3
};
constexpr TriviaEntry TRIVIA_PARKS[] = {
    {"BOSTON", 0, 3},         {"DETROIT", 6, 1},        {"CHICAGO (N)", 8, 3},
    {"HOUSTON", 14, 1},       {"KANSAS CITY", 16, 2},   {"LOS ANGELES", 20, 2},
    {"PITTSBURGH", 24, 2},    {"SAN FRANCISCO", 28, 1}, {"MINNESOTA", 30, 2},
    {"MILWAUKEE", 34, 1},     {"OAKLAND", 36, 1},       {"ATLANTA", 38, 1},
    {"CALIFORNIA", 40, 1},    {"SAN DIEGO", 42, 1},     {"MONTREAL", 44, 1},
    {"NEW YORK (A)", 46, 2},  {"ST. LOUIS", 50, 1},     {"NEW YORK (N)", 52, 1},
    {"TEXAS", 54, 1},         {"TORONTO", 56, 1},       {"PHILADELPHIA", 58, 1},
    {"CINCINNATI", 60, 1},    {"CHICAGO (A)", 62, 1},   {"BALTIMORE", 64, 1},
    {"FLORIDA", 66, 1},       {"SEATTLE", 68, 1},       {"CLEVELAND", 70, 1},
    {"COLORADO", 72, 1},
};

// The first line of the stadium's fact, or -1 for a stadium without trivia.
int trivia_first_line(std::string_view name) {
    for (const TriviaEntry& entry : TRIVIA_PARKS) {
        if (!same_name_ignoring_case(name, entry.name)) continue;
        // With a pick of 5 Boston gives 0 + 2 * (5 % 3) = 4, its third fact, and Kansas City, 5
        // being odd, gives 16 + 2 = 18, its second.
        if (entry.variants == 3) return entry.first_line + 2 * (trivia_pick % 3);
        if (entry.variants == 2 && (trivia_pick & 1) != 0) return entry.first_line + 2;
        return entry.first_line;
    }
    return -1;
}

// Zero counts as positive, so a component of 0 would grow upwards.
int sign_of(int value) { return value < 0 ? -1 : 1; }

// Grows one component away from zero while the length is below the speed; a step past the
// speed is taken back.
void grow_component(std::int8_t& component, std::int8_t& x, std::int8_t& y, int speed) {
    // component is a reference to x or y itself, so each step changes the length measured here.
    while (vector_length(x, y) != speed) {
        const int before = component;
        const int after = before + sign_of(before);
        // A step beyond 127 either way would not fit the signed byte, so growth stops there even
        // when the speed is not reached.
        if (after < -127 || after > 127) return;
        component = static_cast<std::int8_t>(after);
        if (vector_length(x, y) > speed) {
            component = static_cast<std::int8_t>(before);
            return;
        }
    }
}

// The wind of a speed in a direction 0..7.
void build_wind(GameRecord& game, int direction, int speed) {
    // The vector is built afresh from direction and speed, so nothing of the earlier components
    // survives. Even directions lie on an axis and take the speed as it is; odd ones split it over
    // both components.
    std::int8_t x = 0;
    std::int8_t y = 0;
    switch (direction) {
    case 0: y = static_cast<std::int8_t>(speed); break;
    case 2: x = static_cast<std::int8_t>(speed); break;
    case 4: y = static_cast<std::int8_t>(-speed); break;
    case 6: x = static_cast<std::int8_t>(-speed); break;
    default: {
        // 707 / 1000 stands for the sine of 45 degrees, cut down to an integer. Speed 5 gives 3,
        // and (3, 3) has length 4, so x grows to 4 and (4, 3) has length 5. Speed 10 gives (7, 7),
        // which already rounds to 10.
        const int g = speed * 707 / 1000;
        const int sx = direction == 5 || direction == 7 ? -1 : 1;
        const int sy = direction == 3 || direction == 5 ? -1 : 1;
        // At speed 1 the product is cut to 0; the least component of 1 keeps the direction, and
        // (1, 1) still rounds to length 1.
        x = static_cast<std::int8_t>(sx * std::max(g, 1));
        y = static_cast<std::int8_t>(sy * std::max(g, 1));
        grow_component(x, x, y, speed);
        grow_component(y, x, y, speed);
        break;
    }
    }
    game.wind_x = x;
    game.wind_y = y;
}

} // namespace

// Counts up to the first b whose square reaches n, then takes b or b - 1, whichever square is
// nearer. For 7, b is 3 with distances 2 above and 3 below, giving 3; for 6 they are 3 and 2,
// giving 2. The two distances add up to an odd number, so there is no tie. The count takes about
// as many steps as the root, which suits the small sums vector_length passes.
std::uint32_t isqrt(std::uint32_t n) {
    if (n == 0) return 0;
    std::uint32_t b = 1;
    while (b * b < n) ++b;
    const std::uint32_t above = b * b - n;
    const std::uint32_t below = n - (b - 1) * (b - 1);
    return above > below ? b - 1 : b;
}

std::uint8_t vector_length(std::int8_t x, std::int8_t y) {
    // The largest sum, from (-128, -128), is 32768 and its root 181, so the byte loses nothing.
    const std::uint32_t squares = static_cast<std::uint32_t>(x * x) + static_cast<std::uint32_t>(y * y);
    return static_cast<std::uint8_t>(isqrt(squares) & 0xff);
}

int direction8(std::int8_t x, std::int8_t y) {
    const int ax = std::abs(static_cast<int>(x));
    const int ay = std::abs(static_cast<int>(y));
    // A direction lies on an axis when one component is more than three times the other: (10, 31)
    // is 0, while (10, 30) is already the diagonal 1. The axis tests must come before the sign
    // tests, which would take (1, 50) for a diagonal. Only (0, 0) falls through to calm.
    if (y > 0 && y > 3 * ax) return 0;
    if (y < 0 && ay > 3 * ax) return 4;
    if (x > 0 && x > 3 * ay) return 2;
    if (x < 0 && ax > 3 * ay) return 6;
    if (x > 0 && y > 0) return 1;
    if (x > 0 && y < 0) return 3;
    if (x < 0 && y > 0) return 7;
    if (x < 0 && y < 0) return 5;
    return WIND_CALM;
}

const char* wind_direction_text(int direction) {
    constexpr const char* TEXTS[9] = {
        "BLOWING OUT",         "BLOWING OUT TO RIGHT", "BLOWING TO RIGHT FIELD",
        "BLOWING IN TO RIGHT", "BLOWING IN",           "BLOWING IN TO LEFT",
        "BLOWING TO LEFT FIELD", "BLOWING OUT TO LEFT", "CALM"};
    // A negative direction gives the empty text too.
    return direction >= 0 && direction <= WIND_CALM ? TEXTS[direction] : "";
}

void change_wind_speed(GameRecord& game, bool up) {
    // Speed and direction are both read back from the vector, and the new vector is snapped to one
    // of the eight directions. Thus (10, 4) reads as speed 11 in direction 1, and one step up
    // makes it (9, 8), of length 12.
    const int speed = vector_length(game.wind_x, game.wind_y);
    const int direction = direction8(game.wind_x, game.wind_y);
    if ((up && speed >= WIND_MAX_SPEED) || (!up && speed == 0)) return;
    // Calm has no direction to keep, so the first step up has to choose one.
    if (speed == 0) {
        game.wind_x = 0;
        game.wind_y = 1;
        return;
    }
    if (speed == 1 && !up) {
        game.wind_x = 0;
        game.wind_y = 0;
        return;
    }
    // A vector whose length rounds to a speed but whose direction is calm cannot occur.
    build_wind(game, direction == WIND_CALM ? 0 : direction, up ? speed + 1 : speed - 1);
}

void rotate_wind(GameRecord& game, bool forward) {
    const int speed = vector_length(game.wind_x, game.wind_y);
    if (speed == 0) return;
    const int direction = direction8(game.wind_x, game.wind_y);
    if (direction == WIND_CALM) return;
    // Adding 7 goes one step back without a negative remainder: from 0 it gives 7.
    const int next = forward ? (direction + 1) % 8 : (direction + 7) % 8;
    build_wind(game, next, speed);
}

void draw_trivia_pick() {
    const int pick = random_below(65535);
    trivia_pick = static_cast<std::uint16_t>(pick);
}

void stadium_trivia_line(const StadiumConfigRecord& stadium, int line, char* buffer) {
    // The buffer is left alone on a bad line number as well. This differs from a fact with an
    // empty second line, which does overwrite the buffer with an empty text.
    if (buffer == nullptr || line < 0 || line > 1) return;
    const int first = trivia_first_line(field_text(stadium.name));
    if (first < 0) return;
    const char* text = TRIVIA_LINES[static_cast<std::size_t>(first + line)];
    // strncpy fills the rest of the buffer with zeros but puts no terminator after a text that is
    // too long, so the last byte is set by hand.
    std::strncpy(buffer, text, TRIVIA_LINE_SIZE - 1);
    buffer[TRIVIA_LINE_SIZE - 1] = '\0';
}

} // namespace vellamore
