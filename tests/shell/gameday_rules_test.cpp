// The rules of the game set-up screens, without the screens: wind speed and direction, the
// trivia chosen by a stadium's name, the pre-game option rules and what DONE remembers, the
// pitcher, defence and batting-order moves, the bench scrolling of the batting-order screen and
// the stadium view's window.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "editor/parkinfo.h"
#include "editor/stadview.h"
#include "engine/ground.h"
#include "engine/initgame.h"
#include "generic/random.h"
#include "generic/scrolbar.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"
#include "shell/gameopts.h"
#include "shell/gamesetup.h"

namespace vellamore {
namespace {

// The memset zeroes every byte whatever initial values the record type gives its members, so a
// zero expected further down is a known starting value. The cast to void* tells the compiler that
// a raw write over a class object is intended.
std::unique_ptr<GameRecord> zeroed_game() {
    auto game = std::make_unique<GameRecord>();
    std::memset(static_cast<void*>(game.get()), 0, sizeof(GameRecord));
    return game;
}

TEST(Wind, SquareRootsLengthsAndDirections) {
    struct Root {
        std::uint32_t n, root;
    };
    // The root goes to the nearest whole number, not down, and the pairs sit on either side of
    // each change: 6 has root 2.45 and gives 2, 7 has root 2.65 and gives 3. 32768 is 128 * 128 *
    // 2, the largest sum of squares two signed bytes can make.
    for (const Root r : {Root{0, 0}, Root{1, 1}, Root{2, 1}, Root{3, 2}, Root{6, 2}, Root{7, 3},
                         Root{12, 3}, Root{13, 4}, Root{32768, 181}})
        EXPECT_EQ(isqrt(r.n), r.root) << r.n;

    // Positive x blows toward right field and positive y blows out. Directions count clockwise
    // from 0, straight out, to 7, and 8 stands for no wind.
    struct Case {
        std::int8_t x, y;
        int speed, direction;
        const char* text;
    };
    // The sectors are not equal eighths of a circle: 1, 3 lies about 18 degrees off straight out
    // and still counts as the diagonal, while 1, 4 is direction 0 and 7, 2 is direction 2. The
    // change therefore falls between a ratio of 3 and one of 3.5. The last row needs a length
    // wider than a signed byte, since 181 is past 127.
    const Case cases[] = {
        {3, 3, 4, 1, "BLOWING OUT TO RIGHT"}, {1, 4, 4, 0, "BLOWING OUT"},
        {0, 0, 0, 8, "CALM"},                 {0, -5, 5, 4, "BLOWING IN"},
        {7, 2, 7, 2, "BLOWING TO RIGHT FIELD"}, {-7, 2, 7, 6, "BLOWING TO LEFT FIELD"},
        {3, -3, 4, 3, "BLOWING IN TO RIGHT"}, {-3, -3, 4, 5, "BLOWING IN TO LEFT"},
        {-3, 3, 4, 7, "BLOWING OUT TO LEFT"}, {1, 3, 3, 7 - 7 + 1, "BLOWING OUT TO RIGHT"},
        {-128, -128, 181, 5, "BLOWING IN TO LEFT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(vector_length(c.x, c.y), c.speed);
        EXPECT_EQ(direction8(c.x, c.y), c.direction);
        EXPECT_STREQ(wind_direction_text(c.direction), c.text);
    }
}

TEST(Wind, SpeedAndDirectionSteps) {
    auto game = zeroed_game();
    // Sets the wind directly, without the step functions, so each block starts from a known
    // vector.
    auto wind = [&game](int x, int y) {
        game->wind_x = static_cast<std::int8_t>(x);
        game->wind_y = static_cast<std::int8_t>(y);
    };
    auto is = [&game](int x, int y) { return game->wind_x == x && game->wind_y == y; };

    wind(0, 0);
    change_wind_speed(*game, true);
    EXPECT_TRUE(is(0, 1)) << "calm speeds up blowing out";
    change_wind_speed(*game, false);
    EXPECT_TRUE(is(0, 0)) << "speed 1 slows to calm";
    // A further step down from calm has to stay at calm; going below zero would turn the wind
    // round instead.
    change_wind_speed(*game, false);
    EXPECT_TRUE(is(0, 0));
    rotate_wind(*game, true);
    EXPECT_TRUE(is(0, 0)) << "calm does not turn";

    wind(0, 75);
    change_wind_speed(*game, true);
    EXPECT_TRUE(is(0, 75)) << "no faster than 75";

    // Every speed and direction: a step keeps the direction and changes the speed by one;
    // a turn keeps the speed and moves the direction by one, 7 round to 0.
    for (int direction = 0; direction < 8; ++direction) {
        // The loop ends one short of the maximum because each round speeds the wind up once and
        // expects speed + 1.
        for (int speed = 1; speed < WIND_MAX_SPEED; ++speed) {
            SCOPED_TRACE("direction " + std::to_string(direction) + ", speed " + std::to_string(speed));
            wind(0, speed);
            // The starting vector is reached by turning from straight out, so the test needs no
            // table of expected components. Several vectors can share one rounded speed and
            // direction, which is why the checks compare those two values and not x and y.
            for (int turn = 0; turn < direction; ++turn) rotate_wind(*game, true);
            // These two are ASSERTs because everything after them counts from this start. Low
            // speeds are the tight cases: for a diagonal at speed 2, the pair 1, 1 has length 1
            // and 2, 2 has length 3, so an unequal pair such as 1, 2 is needed, whose root of 5
            // rounds to 2.
            ASSERT_EQ(direction8(game->wind_x, game->wind_y), direction);
            ASSERT_EQ(vector_length(game->wind_x, game->wind_y), speed);
            change_wind_speed(*game, true);
            EXPECT_EQ(direction8(game->wind_x, game->wind_y), direction);
            EXPECT_EQ(vector_length(game->wind_x, game->wind_y), speed + 1);
            rotate_wind(*game, true);
            EXPECT_EQ(direction8(game->wind_x, game->wind_y), (direction + 1) % 8);
            // The first turn back undoes the one forward and the second goes one direction below
            // the start. Adding 7 before the modulo gives 7 for direction 0 without a negative
            // number.
            rotate_wind(*game, false);
            rotate_wind(*game, false);
            EXPECT_EQ(direction8(game->wind_x, game->wind_y), (direction + 7) % 8);
            // Measured after three turns, so a speed lost or gained by rounding in one of them
            // shows here unless another turn makes up for it.
            EXPECT_EQ(vector_length(game->wind_x, game->wind_y), speed + 1);
        }
    }
}

TEST(ParkWeather, DrawsPastTheByteRangeStayAtItsEnd) {
    auto universe = std::make_unique<UniverseRecord>();
    set_current_universe(universe.get());
    const std::uint8_t park = find_stadium_index(stadium_keys[0]);
    auto config = std::make_unique<StadiumConfigRecord>();
    std::memset(static_cast<void*>(config.get()), 0, sizeof(StadiumConfigRecord));
    // Both values lie close to the ends of a signed byte. A sum of 130 that wrapped would be
    // stored as -126 and fail the lower bound on wind_x; -130 would become 126 and fail the upper
    // bound on wind_y.
    config->wind_x = 120;
    config->wind_y = -125;
    // Every month gets the same values, so the result does not depend on the month the game is
    // played in. 250 is near the top of an unsigned byte: 260 would wrap to 4, far below the
    // expected 240.
    for (int month = 0; month < 12; ++month) {
        config->monthly_weather_a[month] = 250;
        config->monthly_weather_b[month] = 250;
    }
    stadium_configs[park] = std::move(config);
    auto game = zeroed_game();
    // The game names its park by key, and this key is the one whose index received the config
    // above.
    set_field_text(game->park_key, stadium_keys[0]);
    // Many seeds are tried because a single draw may stay inside the range and prove nothing about
    // its end. One bound per value is enough, as the byte type itself limits the other side.
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        set_random_seed(seed);
        set_game_weather(*game);
        EXPECT_GE(game->wind_x, 110) << seed;
        EXPECT_LE(game->wind_y, -115) << seed;
        EXPECT_GE(game->weather[0], 240) << seed;
        EXPECT_GE(game->weather[1], 240) << seed;
    }
    // The config table and the current universe are globals that outlive this test. Both are
    // cleared so that a later test finds neither this config nor a pointer to the destroyed
    // universe.
    stadium_configs[park].reset();
    set_current_universe(nullptr);
}

TEST(Trivia, IsChosenByTheStadiumsNameAndThePick) {
    StadiumConfigRecord park{};
    auto first_line = [&park](const char* name, std::uint16_t pick) {
        set_field_text(park.name, name);
        trivia_pick = pick;
        char line[TRIVIA_LINE_SIZE] = "untouched";
        stadium_trivia_line(park, 0, line);
        return std::string(line);
    };
    std::set<std::string> boston;
    // Six picks pass through each remainder of 3 twice, and the set keeps one copy of equal lines,
    // so its size is the number of different first lines.
    for (std::uint16_t pick : {0, 1, 2, 3, 4, 5}) boston.insert(first_line("BOSTON", pick));
    EXPECT_EQ(boston.size(), 3u) << "three facts, by the pick modulo 3";
    // Pick 4 leaves remainder 1, so it must give the same fact as pick 1.
    EXPECT_EQ(first_line("boston", 4), first_line("BOSTON", 1)) << "names compared without case";
    EXPECT_EQ(first_line("DETROIT", 0), first_line("DETROIT", 1)) << "one fact";
    EXPECT_NE(first_line("KANSAS CITY", 0), first_line("KANSAS CITY", 1)) << "odd picks, the other";
    EXPECT_EQ(first_line("ORANGE GROVE PARK", 0), "untouched") << "no trivia: the buffer stays";

    // One fact can span two lines: the middle argument selects the line while name and pick stay
    // the same.
    set_field_text(park.name, "LOS ANGELES");
    trivia_pick = 1;
    char lines[2][TRIVIA_LINE_SIZE] = {};
    stadium_trivia_line(park, 0, lines[0]);
    stadium_trivia_line(park, 1, lines[1]);
    EXPECT_STREQ(lines[0], "Wide foul territory coupled with poor ball flight");
    EXPECT_STREQ(lines[1], "makes this is a real pitcher's park.");
}

TEST(GameOptions, RulesKeepTheChoicesConsistent) {
    auto game = zeroed_game();
    // Element 0 stands for controller 1 and element 1 for controller 2, so here joystick 2 is
    // absent.
    const std::uint8_t only_first_joystick[2] = {1, 0};
    constexpr int HOME = 1, VISITORS = 0;

    // Joysticks: only a present one, never both sides on the same.
    EXPECT_FALSE(choose_controller(*game, HOME, 2, only_first_joystick));
    EXPECT_TRUE(choose_controller(*game, HOME, 1, only_first_joystick));
    // Joystick 1 is present but the home side already holds it. A refused choice leaves the old
    // controller in place, as the next check shows.
    EXPECT_FALSE(choose_controller(*game, VISITORS, 1, only_first_joystick));
    EXPECT_EQ(game->controller[VISITORS], 0);

    // Controller 3 only in control mode 1; it falls back to 0 when the mode becomes 0 or 2.
    EXPECT_FALSE(choose_controller(*game, VISITORS, 3, only_first_joystick));
    choose_control_mode(*game, VISITORS, 1);
    EXPECT_TRUE(choose_controller(*game, VISITORS, 3, only_first_joystick));
    choose_control_mode(*game, VISITORS, 2);
    EXPECT_EQ(game->controller[VISITORS], 0);
    // The fallback took controller 3 away, so mode 1 and the controller are chosen again before
    // the change to mode 0 is tried. Without that, the final 0 would prove nothing.
    choose_control_mode(*game, VISITORS, 1);
    ASSERT_TRUE(choose_controller(*game, VISITORS, 3, only_first_joystick));
    choose_control_mode(*game, VISITORS, 0);
    EXPECT_EQ(game->controller[VISITORS], 0);

    // The side's switches only in mode 0, cleared when it leaves mode 0.
    ASSERT_TRUE(toggle_side_switch(*game, HOME, 2));
    ASSERT_TRUE(toggle_side_switch(*game, HOME, 4));
    // Set directly, not through a toggle. Leaving mode 0 has to remove what the toggles of 2 and 4
    // set and keep this bit, so zeroing the whole byte would fail the check below.
    game->side_switches[HOME] |= 0x80; // a carried bit stays
    choose_control_mode(*game, HOME, 1);
    EXPECT_EQ(game->side_switches[HOME], 0x80);
    EXPECT_FALSE(toggle_side_switch(*game, HOME, 1));

    // 21135 only while a side is in mode 2; cleared when a side goes to 0 and the other is not 2.
    choose_control_mode(*game, HOME, 0);
    choose_control_mode(*game, VISITORS, 0);
    EXPECT_FALSE(toggle_option(*game, 21135));
    choose_control_mode(*game, VISITORS, 2);
    EXPECT_TRUE(toggle_option(*game, 21135));
    EXPECT_EQ(game_option_byte(*game, 21135), 1);
    // The home side is already in mode 0, and choosing it again still runs the clearing rule. The
    // option survives because the rule looks at the other side too.
    choose_control_mode(*game, HOME, 0);
    EXPECT_EQ(game_option_byte(*game, 21135), 1) << "the other side is still in mode 2";
    choose_control_mode(*game, VISITORS, 0);
    EXPECT_EQ(game_option_byte(*game, 21135), 0);

    // 21139 only while both sides are out of mode 0; 21149 only while one is in mode 0.
    EXPECT_FALSE(toggle_option(*game, 21139));
    // Both sides are in mode 0 at this point, which is why 21139 was just refused and 21149 is
    // accepted.
    EXPECT_TRUE(toggle_option(*game, 21149));
    choose_control_mode(*game, HOME, 1);
    EXPECT_EQ(game_option_byte(*game, 21149), 1) << "the visitors are still in mode 0";
    // This takes the last side out of mode 0: the same change clears 21149 and makes 21139
    // available.
    choose_control_mode(*game, VISITORS, 2);
    EXPECT_EQ(game_option_byte(*game, 21149), 0);
    EXPECT_TRUE(toggle_option(*game, 21139));
    choose_control_mode(*game, HOME, 0);
    EXPECT_EQ(game_option_byte(*game, 21139), 0);

    // Counters 0..9.
    EXPECT_FALSE(step_counter(*game, 0, -1));
    // Nine steps lead from 0 to 9 and the tenth is refused. The step below 0 was refused as well,
    // where a plain byte would have wrapped to 255. Counter 2 is the byte at 21148.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(step_counter(*game, 2, 1));
    EXPECT_FALSE(step_counter(*game, 2, 1));
    EXPECT_EQ(game_option_byte(*game, 21148), 9);
}

TEST(GameOptions, BytesNoMarkCanShowBecomeZero) {
    auto game = zeroed_game();
    // The fields hold either a value past their range or one within it. A value out of range
    // becomes 0 and not the nearest valid one: mode 3 turns into 0, not 2.
    game->control_mode[0] = 3;
    game->control_mode[1] = 2;
    game->controller[0] = 4;
    // Controller 3 is kept although this side is in mode 2, where choose_controller would refuse
    // it. The clean-up looks at each byte by itself and does not apply the rules between options.
    game->controller[1] = 3;
    game->option_bytes[GAME_OPTION_COUNTERS] = 10;
    game->option_bytes[GAME_OPTION_COUNTERS + 1] = 9;
    game->option_choice = 4;
    game->designated_hitter = 2;
    game->night_game = 1;
    game->option_bytes[GAME_OPTION_MUSIC] = 200;
    game->option_20856 = 7;
    clear_unknown_options(*game);
    EXPECT_EQ(game->control_mode[0], 0);
    EXPECT_EQ(game->control_mode[1], 2);
    EXPECT_EQ(game->controller[0], 0);
    EXPECT_EQ(game->controller[1], 3);
    EXPECT_EQ(game->option_bytes[GAME_OPTION_COUNTERS], 0);
    EXPECT_EQ(game->option_bytes[GAME_OPTION_COUNTERS + 1], 9);
    EXPECT_EQ(game->option_choice, 0);
    EXPECT_EQ(game->designated_hitter, 0);
    EXPECT_EQ(game->night_game, 1);
    EXPECT_EQ(game->option_bytes[GAME_OPTION_MUSIC], 0);
    EXPECT_EQ(game->option_20856, 0);
}

// What DONE saves and what the next game's set-up reads back: every saved byte returns except
// 21149, 20856 and the night flag (the launcher sets it); 21137 (injuries) is read but saved
// elsewhere.
TEST(GameOptions, TheSavedOptionsSeedTheNextExhibition) {
    auto system = std::make_unique<SystemRecord>();
    std::memset(static_cast<void*>(system.get()), 0, sizeof(SystemRecord));
    auto universe = std::make_unique<UniverseRecord>();
    // Saving and reading back work on the globals system_record and game_record, not on arguments,
    // so the test puts its own records there and restores this pointer at the end.
    SystemRecord* saved_system = system_record;
    system_record = system.get();
    set_current_universe(universe.get());

    auto game = zeroed_game();
    // Counting up from 1 gives neighbouring entries different, nonzero bytes, so two swapped
    // offsets or a skipped copy would show. Many of the values are no valid choice; this path is
    // expected to carry bytes as they are.
    std::uint8_t value = 1;
    for (const OptionSave& save : saved_option_map)
        reinterpret_cast<std::uint8_t*>(game.get())[save.game_offset] = value++;
    game_record = game.get();
    save_game_options();
    const auto* system_bytes = reinterpret_cast<const std::uint8_t*>(system.get());
    for (const OptionSave& save : saved_option_map)
        EXPECT_EQ(system_bytes[save.system_offset], game_option_byte(*game, save.game_offset))
            << save.system_offset;
    // Set after the save, so the injuries option seen in the next game can be traced to this byte
    // and not to the saved map.
    system->injuries_on = 1;

    // The next game starts from zeros, so a nonzero option in it was put there by
    // init_game_options.
    auto next = zeroed_game();
    next->kind = GAME_KIND_EXHIBITION;
    game_record = next.get();
    init_game_options();
    const std::set<std::size_t> not_read = {21149, 20856, 20840};
    for (const OptionSave& save : saved_option_map) {
        // The option numbers are byte offsets into the game record, which is why the same number
        // serves here and in the write through the raw pointer above. Entries that are saved but
        // not read back must still hold the 0 they started with.
        const std::uint8_t expected = not_read.count(save.game_offset) ? 0 : game_option_byte(*game, save.game_offset);
        EXPECT_EQ(game_option_byte(*next, save.game_offset), expected) << save.game_offset;
    }
    EXPECT_EQ(game_option_byte(*next, 21137), 1) << "injuries come from their own byte";

    // The globals must let go of these records before the unique_ptrs free them at the end of the
    // test.
    game_record = nullptr;
    system_record = saved_system;
    set_current_universe(nullptr);
}

// A team with pitchers in slots 0..11: 0..4 the rotation, 5..8 long and 9..11 short relief.
std::unique_ptr<TeamRecord> pitching_team() {
    auto team = std::make_unique<TeamRecord>();
    std::memset(static_cast<void*>(team.get()), 0, sizeof(TeamRecord));
    // Zero is a valid slot number, so the memset alone would place the pitcher in slot 0 on the
    // reserve list. Empty entries need the explicit marker.
    for (auto& slot : team->reserve_list) slot = GAME_NO_PLAYER;
    for (int slot = 0; slot < 20; ++slot) {
        // Every player block gets the same names and positions, so the result does not depend on
        // which block a rule reads. Position 0 marks a pitcher.
        for (auto& block : team->players) {
            set_field_text(block[slot].last_name, "ARM" + std::to_string(slot));
            block[slot].position = slot < 12 ? 0 : 3;
        }
    }
    for (int k = 0; k < 5; ++k) team->rotation[k] = static_cast<std::uint8_t>(k);
    std::memset(team->long_relievers, GAME_NO_PLAYER, sizeof team->long_relievers);
    std::memset(team->short_relievers, GAME_NO_PLAYER, sizeof team->short_relievers);
    return team;
}

// The game that goes with pitching_team, alike for both sides: starters 0 to 4, relief_a 5 to 8
// with its remaining entries empty, relief_b empty, and 11 as closer. Slots 12 to 19 bat in places
// 0 to 7 with positions 1 to 8, and pitcher 0 bats last. The tests rely on these numbers.
std::unique_ptr<GameRecord> pitching_game() {
    auto game = zeroed_game();
    for (int side = 0; side < 2; ++side) {
        std::memset(game->starters[side], GAME_NO_PLAYER, sizeof game->starters[side]);
        std::memset(game->relief_a[side], GAME_NO_PLAYER, sizeof game->relief_a[side]);
        std::memset(game->relief_b[side], GAME_NO_PLAYER, sizeof game->relief_b[side]);
        for (int k = 0; k < 5; ++k) game->starters[side][k] = static_cast<std::uint8_t>(k);
        for (int k = 0; k < 4; ++k) game->relief_a[side][k] = static_cast<std::uint8_t>(5 + k);
        game->closer[side] = 11;
        game->current_pitcher[side] = 0;
        game->starting_pitcher[side] = 0;
        for (int place = 0; place < 9; ++place) {
            game->batting_order[side][place] = static_cast<std::uint8_t>(12 + place);
            game->batting_positions[side][place] = static_cast<std::uint8_t>(place + 1);
        }
        game->batting_positions[side][8] = 0; // no designated hitter: the pitcher bats ninth
        game->batting_order[side][8] = 0;
    }
    return game;
}

TEST(PitcherMoves, StartersInjuriesAndTheRotation) {
    constexpr int HOME = 1;
    const PitcherPlace current{PitcherList::current, 0};
    auto starter = [](int k) { return PitcherPlace{PitcherList::starters, k}; };
    auto relief_a = [](int k) { return PitcherPlace{PitcherList::relief_a, k}; };

    {
        SCOPED_TRACE("a long reliever starts, stays in his list and bats for the pitcher");
        auto team = pitching_team();
        auto game = pitching_game();
        // A move to the current place copies the pitcher instead of exchanging the two, so slot 6
        // appears both as current pitcher and in relief_a. The batting place at the pitcher's
        // position follows him.
        EXPECT_TRUE(move_pitchers(*game, *team, HOME, relief_a(1), current));
        EXPECT_EQ(game->current_pitcher[HOME], 6);
        EXPECT_EQ(game->starting_pitcher[HOME], 6);
        EXPECT_EQ(game->relief_a[HOME][1], 6);
        EXPECT_EQ(game->batting_order[HOME][8], 6);
        EXPECT_EQ(game->batting_order[HOME][0], 12);
        EXPECT_EQ(game->current_pitcher[0], 0) << "the other side is left alone";
    }
    struct Injury {
        std::uint8_t days;
        bool allowed;
    };
    // The answer changes between 127 and 128, so both edges are tried along with a value further
    // out on each side.
    for (const Injury c : {Injury{5, false}, Injury{127, false}, Injury{128, true}, Injury{130, true}}) {
        SCOPED_TRACE("injury " + std::to_string(c.days));
        auto team = pitching_team();
        auto game = pitching_game();
        team->players[PLAYER_BLOCK_PLAYING][7].injury = c.days;
        // Here the current place comes first and the reliever second, the reverse of the case
        // above: the order of the two arguments makes no difference. A refused move leaves pitcher
        // and batting order untouched.
        EXPECT_EQ(move_pitchers(*game, *team, HOME, current, relief_a(2)), c.allowed);
        EXPECT_EQ(game->current_pitcher[HOME], c.allowed ? 7 : 0);
        EXPECT_EQ(game->batting_order[HOME][8], c.allowed ? 7 : 0);
    }
    {
        SCOPED_TRACE("the current pitcher cannot be emptied");
        auto team = pitching_team();
        auto game = pitching_game();
        // relief_a has four pitchers, in entries 0 to 3, so entry 6 is empty. The move is refused
        // in either order.
        EXPECT_FALSE(move_pitchers(*game, *team, HOME, relief_a(6), current));
        EXPECT_FALSE(move_pitchers(*game, *team, HOME, current, relief_a(6)));
        EXPECT_EQ(game->current_pitcher[HOME], 0);
    }
    for (int active : {4, 5}) {
        SCOPED_TRACE(std::to_string(active) + " active starters");
        auto team = pitching_team();
        if (active == 4) team->reserve_list[0] = 4; // the fifth starter is on the reserve list
        auto game = pitching_game();
        EXPECT_EQ(active_starter_count(*team), active);
        const bool allowed = active == 5;
        // Both moves would leave a gap among the starters, which takes five active ones. The
        // second passes with five even though the first has already emptied a place, so the rule
        // goes by the team's active count and not by the starters left in the game's list.
        EXPECT_EQ(move_pitchers(*game, *team, HOME, starter(2), relief_a(5)), allowed);
        EXPECT_EQ(move_pitchers(*game, *team, HOME, relief_a(6), starter(3)), allowed);
        EXPECT_TRUE(move_pitchers(*game, *team, HOME, starter(0), relief_a(0))) << "a pitcher for a pitcher";
        // Between two lists the pitchers change places: slot 5 becomes the first starter and slot
        // 0 takes his relief entry.
        EXPECT_EQ(game->starters[HOME][0], 5);
        EXPECT_EQ(game->relief_a[HOME][0], 0);
    }
}

TEST(PitcherMoves, CompactionMovesTheGapsToTheEnd) {
    auto game = pitching_game();
    // Gaps at the front and in the middle, with the pitchers out of numeric order: 7, 12, 3 must
    // keep that order, so sorting the list would fail.
    const std::uint8_t starters[5] = {255, 7, 255, 12, 3};
    std::memcpy(game->starters[1], starters, 5);
    game->starters[1][5] = 9; // past the five used entries: left alone
    const std::uint8_t relief[8] = {255, 255, 5, 255, 6, 255, 255, 8};
    std::memcpy(game->relief_b[1], relief, 8);
    compact_pitcher_lists(*game, 1);
    const std::uint8_t expected_starters[6] = {7, 12, 3, 255, 255, 9};
    const std::uint8_t expected_relief[8] = {5, 6, 8, 255, 255, 255, 255, 255};
    EXPECT_EQ(std::memcmp(game->starters[1], expected_starters, 6), 0);
    EXPECT_EQ(std::memcmp(game->relief_b[1], expected_relief, 8), 0);
    EXPECT_EQ(game->starters[0][0], 0) << "only the side asked for";
}

TEST(DefenseMoves, PositionsBenchAndBattingOrder) {
    constexpr int SIDE = 0;
    auto game = pitching_game();
    game->bench[SIDE][0] = 30;
    game->bench[SIDE][1] = 31;
    // The rest of the bench needs the empty marker, because a zero would count as player 0 and
    // raise the bench count.
    std::memset(game->bench[SIDE] + 2, GAME_NO_PLAYER, GAME_BENCH_SIZE - 2);
    EXPECT_EQ(game_bench_count(*game, SIDE), 2);

    // Two positions: the players exchange positions, the order stays.
    ASSERT_TRUE(exchange_defense_positions(*game, SIDE, 2, 6)); // 1B (place 1) and LF (place 5)
    // In the starting game, place p holds position p + 1. After the exchange player 13 is still
    // second in the order but now plays position 6.
    EXPECT_EQ(game->batting_positions[SIDE][1], 6);
    EXPECT_EQ(game->batting_positions[SIDE][5], 2);
    EXPECT_EQ(game->batting_order[SIDE][1], 13);
    EXPECT_EQ(place_holding_position(*game, SIDE, 2), 5);

    // A bench player takes the place and its position; the other goes to his bench entry.
    ASSERT_TRUE(bring_in_from_bench(*game, SIDE, 6, 1)); // LF is place 1 now
    EXPECT_EQ(game->batting_order[SIDE][1], 31);
    EXPECT_EQ(game->batting_positions[SIDE][1], 6);
    EXPECT_EQ(game->bench[SIDE][1], 13);

    // A position nobody holds (the DH without the designated hitter): nothing moves.
    EXPECT_EQ(place_holding_position(*game, SIDE, 9), -1);
    EXPECT_FALSE(bring_in_from_bench(*game, SIDE, 9, 0));
    EXPECT_FALSE(exchange_defense_positions(*game, SIDE, 9, 2));
    // Bringing in from an empty entry would put the no-player marker into the batting order, so it
    // is refused although position 2 is held.
    EXPECT_FALSE(bring_in_from_bench(*game, SIDE, 2, 5)) << "an empty bench entry";

    // Batting order: two places exchange players and positions.
    ASSERT_TRUE(exchange_batting_places(*game, SIDE, 0, 1));
    // Place 0 had player 12 at position 1 and place 1 had player 31 at position 6. Each pair moves
    // as a whole, so a player keeps his position when his turn at bat changes.
    EXPECT_EQ(game->batting_order[SIDE][0], 31);
    EXPECT_EQ(game->batting_positions[SIDE][0], 6);
    EXPECT_EQ(game->batting_order[SIDE][1], 12);
    EXPECT_EQ(game->batting_positions[SIDE][1], 1);
    // A place and a bench entry exchange players, the place keeps its position...
    ASSERT_TRUE(exchange_place_with_bench(*game, SIDE, 2, 0));
    EXPECT_EQ(game->batting_order[SIDE][2], 30);
    EXPECT_EQ(game->batting_positions[SIDE][2], 3);
    EXPECT_EQ(game->bench[SIDE][0], 14);
    // ... except at the pitcher's position: he follows the starting pitcher.
    EXPECT_FALSE(exchange_place_with_bench(*game, SIDE, 8, 0));
    EXPECT_EQ(game->batting_order[SIDE][8], 0);
    // The bench held 14 and 13 after the earlier moves, so this exchange leaves 13 and 14.
    ASSERT_TRUE(exchange_bench_entries(*game, SIDE, 0, 1));
    EXPECT_EQ(game->bench[SIDE][0], 13);
    EXPECT_EQ(game->bench[SIDE][1], 14);
}

TEST(LineupBench, ScrollsOverTheEntriesAfterTheFirst) {
    // Rows 10 to 16 are the seven that scroll, and the first bench entry is not among them. The
    // last top is therefore count - 8: twelve entries leave eleven to scroll, and 11 - 7 gives 4.
    // The percent matters for the thumb alone.
    struct Case {
        const char* what;
        int count;
        std::uint32_t top, percent;
        std::uint16_t code, highlight;
        bool moved;
        std::uint32_t top_after;
        std::uint16_t highlight_after;
    };
    constexpr std::uint16_t NONE = 255;
    // A line step shifts the highlight with its player and drops it once he leaves the rows; a
    // page or thumb move drops it outright. The thumb reports a move even when top stays 0. With
    // five entries, count - 8 is -3, which must become 0 and not a huge unsigned top.
    const Case cases[] = {
        {"line down drops a highlight in row 10", 12, 0, 0, SCROLL_LINE_DOWN, 10, true, 1, NONE},
        {"line down moves one below up", 12, 0, 0, SCROLL_LINE_DOWN, 13, true, 1, 12},
        {"line up moves row 15 to 16", 12, 2, 0, SCROLL_LINE_UP, 15, true, 1, 16},
        {"line up drops row 16", 12, 2, 0, SCROLL_LINE_UP, 16, true, 1, NONE},
        {"line up at the top", 12, 0, 0, SCROLL_LINE_UP, 12, false, 0, 12},
        {"line down at the end", 12, 4, 0, SCROLL_LINE_DOWN, 12, false, 4, 12},
        {"page down stops at the end", 12, 1, 0, SCROLL_PAGE_DOWN, 12, true, 4, NONE},
        {"page up stops at the top", 12, 4, 0, SCROLL_PAGE_UP, 12, true, 0, NONE},
        {"thumb at the bottom", 12, 0, 100, SCROLL_THUMB, NONE, true, 4, NONE},
        {"eight entries do not scroll", 8, 0, 0, SCROLL_LINE_DOWN, NONE, false, 0, NONE},
        {"eight entries: the thumb gives the top", 8, 0, 100, SCROLL_THUMB, NONE, true, 0, NONE},
        {"fewer than eight: the thumb gives the top", 5, 0, 100, SCROLL_THUMB, NONE, true, 0, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies, because the call changes both through references while the table is constant.
        std::uint32_t top = c.top;
        std::uint16_t highlight = c.highlight;
        EXPECT_EQ(scroll_lineup_bench(top, highlight, c.code, c.count, c.percent), c.moved);
        EXPECT_EQ(top, c.top_after);
        EXPECT_EQ(highlight, c.highlight_after);
    }
}

TEST(StadiumView, AClickBringsItsPointTowardTheMiddleWithinThePanorama) {
    struct Case {
        ViewOrigin from;
        int x, y;
        int top, left;
    };
    // Origins are written top first, while clicks give x first. The middle is 320, 237, and the
    // origin moves by the click's distance from it: 600 - 320 gives left 280 and 400 - 237 gives
    // top 163. In the last row 10 - 207 and 10 - 320 are negative and stop at 0; the row before
    // runs past the far edges and stops at the maxima.
    const Case cases[] = {
        {{0, 0}, 320, 237, 0, 0},       {{100, 200}, 320, 237, 100, 200},
        {{0, 0}, 600, 400, 163, 280},   {{500, 1500}, 639, 450, VIEW_MAX_TOP, VIEW_MAX_LEFT},
        {{10, 10}, 0, 30, 0, 0},
    };
    for (const Case& c : cases) {
        const ViewOrigin after = view_origin_after_click(c.from, c.x, c.y);
        EXPECT_EQ(after.top, c.top) << c.x << ", " << c.y;
        EXPECT_EQ(after.left, c.left) << c.x << ", " << c.y;
    }
}

} // namespace
} // namespace vellamore
