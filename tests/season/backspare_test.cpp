// The day loop module's spare operations: team buffers, the user-managed test of a day, one
// poll, the width of a sprite-font text, the game's file names, the code shift, the final
// booked in the second league, and the play-off games and series they insert.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/watchhook.h"
#include "generic/font.h"
#include "generic/input.h"
#include "platform/input.h"
#include "season/backspare.h"
#include "league_fixture.h"

namespace vellamore {
namespace {

using testing_support::Game;
using testing_support::games_of;

class SpareOperations : public testing_support::LeagueFixture {
  protected:
    void add_game(int l, int day, int visitor, int home, std::uint8_t flags = 0) {
        ScheduleEntry entry;
        clear_schedule_entry(entry);
        entry.day = static_cast<std::uint16_t>(day);
        entry.visitor = static_cast<std::uint8_t>(visitor);
        entry.home = static_cast<std::uint8_t>(home);
        entry.flags = flags;
        ASSERT_TRUE(insert_game(league(l), entry));
    }
};

TEST_F(SpareOperations, GameTeamBuffersAreOwnedHereAndStoredIntoTheCache) {
    make_league(0, {2, 0, 0});
    allocate_game_team_buffers();
    ASSERT_NE(home_team, nullptr);
    ASSERT_NE(visiting_team, nullptr);
    EXPECT_NE(home_team, visiting_team);
    EXPECT_NE(home_team, cached_team(0));

    // A copy of team 1 changed in the buffer reaches its cache slot when stored.
    *home_team = *cached_team(1);
    home_team->home_wins = 7;
    *visiting_team = *cached_team(0);
    store_game_teams();
    EXPECT_EQ(cached_team(1)->home_wins, 7);
    EXPECT_EQ(cached_team(0)->home_wins, 0);

    free_game_team_buffers();
    EXPECT_EQ(home_team, nullptr);
    EXPECT_EQ(visiting_team, nullptr);

    // Pointers at other records are left alone.
    allocate_game_team_buffers();
    home_team = cached_team(0);
    free_game_team_buffers();
    EXPECT_EQ(home_team, cached_team(0));
    EXPECT_EQ(visiting_team, nullptr);
    home_team = nullptr;
}

TEST_F(SpareOperations, AMarkedGameCountsOnlyOnTheCurrentDay) {
    make_league(0, {2, 0, 0});
    make_league(1, {2, 0, 0});
    universe->current_day = 10;
    add_game(0, 9, code(0, 0), code(0, 1), SCHEDULE_USER_MANAGED);
    add_game(0, 10, code(0, 1), code(0, 0), SCHEDULE_NIGHT);
    add_game(1, 11, code(1, 0), code(1, 1), SCHEDULE_USER_MANAGED);
    EXPECT_EQ(any_marked_game_today(), 0);
    add_game(1, 10, code(1, 1), code(1, 0), SCHEDULE_USER_MANAGED | SCHEDULE_NIGHT);
    EXPECT_EQ(any_marked_game_today(), 1);
}

TEST_F(SpareOperations, OnePollTakesTheWaitingKeyAndStays) {
    host::push_key('Q');
    EXPECT_EQ(poll_once(), RESULT_STAY);
    EXPECT_EQ(event_code, 'Q');
    EXPECT_FALSE(host::key_waiting());
}

TEST_F(SpareOperations, SpriteTextWidthAddsOneAGlyphAndMeasuresABlankByGlyph65) {
    constexpr int FONT = 4;
    auto& glyphs = sprite_fonts[FONT];
    const auto set_width = [&](int index, int width) {
        glyphs[static_cast<std::size_t>(index)] = std::make_unique<SpriteFrame>();
        glyphs[static_cast<std::size_t>(index)]->header.width = static_cast<std::uint16_t>(width);
    };
    set_width('A' - 32, 10);
    set_width('B' - 32, 7);
    set_width(65, 4); // the blank's width
    EXPECT_EQ(sprite_text_width(FONT_SPRITE_FLAG | FONT, "AB A"), 11 + 8 + 5 + 11);
    EXPECT_EQ(sprite_text_width(FONT_SPRITE_FLAG | FONT, "A\x7f" "C"), 11); // no glyph: nothing
    EXPECT_EQ(sprite_text_width(FONT_SPRITE_FLAG | FONT, ""), 0);
    EXPECT_EQ(sprite_text_width(FONT, "AB"), 0); // a bitmap font
    for (auto& glyph : glyphs) glyph.reset();
}

TEST_F(SpareOperations, GameFileNamesComeFromTheLeaguesTeamTables) {
    make_league(0, {2, 0, 0});
    make_league(1, {0, 3, 0});
    game_record->home_code = code(1, 12);
    game_record->visiting_code = code(0, 1);
    copy_game_file_names();
    EXPECT_EQ(field_text(game_record->universe_name), DIRECTORY);
    EXPECT_EQ(field_text(game_record->home_stem), stem_of(1, 12));
    EXPECT_EQ(field_text(game_record->visiting_stem), stem_of(0, 1));

    // An All-Star code names no league team: its stem stays.
    game_record->home_code = ALL_STAR_FIRST;
    copy_game_file_names();
    EXPECT_EQ(field_text(game_record->home_stem), stem_of(1, 12));
}

TEST(CodeMinusEight, ShiftsFromThirtyTwoOn) {
    const int cases[][2] = {{0, 0}, {31, 31}, {32, 24}, {40, 32}, {255, 247}};
    for (const auto& c : cases) EXPECT_EQ(code_minus_eight(c[0]), c[1]) << c[0];
}

TEST_F(SpareOperations, TheFinalIsBookedInTheSecondLeagueOnlyForTheFinalOpponent) {
    make_league(0, {2, 0, 0});
    make_league(1, {3, 0, 0});
    universe->current_day = 200;
    league(0).postseason_teams[POSTSEASON_FINAL_OPPONENT] = code(1, 2);
    add_game(1, 199, code(1, 2), code(0, 0));
    add_game(1, 200, code(1, 0), code(1, 1), SCHEDULE_PLAYED);
    add_game(1, 200, code(1, 2), code(0, 0));
    game_record->runs[0] = 6;
    game_record->runs[1] = 3;
    book_final_in_second_league();
    const ScheduleEntry& booked = league(1).schedule[2];
    EXPECT_TRUE(booked.flags & SCHEDULE_PLAYED);
    EXPECT_EQ(booked.runs[0], 6);
    EXPECT_EQ(booked.runs[1], 3);
    EXPECT_FALSE(league(1).schedule[0].flags & SCHEDULE_PLAYED) << "an earlier day";

    // The next unplayed game of the day does not involve the final opponent: nothing changes.
    add_game(1, 200, code(1, 0), code(1, 1));
    book_final_in_second_league();
    EXPECT_FALSE(league(1).schedule[3].flags & SCHEDULE_PLAYED);
}

TEST_F(SpareOperations, DivisionPlayoffGamesGoToTheLastDayForTiedLeaders) {
    make_league(0, {3, 2, 0});
    universe->season_last_day = 180;
    universe->current_day = 182;
    LeagueRecord& l = league(0);
    l.standings_order[0] = 2; // division 0: 2 and 0 level
    l.standings_order[1] = 0;
    l.standings_order[2] = 1;
    l.games_behind[0] = 0;
    l.games_behind[1] = 20;
    l.standings_order[10] = 10; // division 1: 11 a game behind
    l.standings_order[11] = 11;
    l.games_behind[11] = 10;
    draws.answers = {501}; // swaps the first game's sides
    schedule_division_playoff_games(l);
    EXPECT_EQ(games_of(l), (std::vector<Game>{{180, code(0, 0), code(0, 2)}}));
    EXPECT_EQ(universe->current_day, 180);

    // Level in both divisions: two games, no swap.
    clear_schedule(l);
    l.games_behind[11] = 0;
    universe->current_day = 182;
    draws.answers = {500, 0};
    schedule_division_playoff_games(l);
    EXPECT_EQ(games_of(l), (std::vector<Game>{{180, code(0, 2), code(0, 0)},
                                              {180, code(0, 10), code(0, 11)}}));

    // Nobody level: nothing is inserted and the day stays.
    clear_schedule(l);
    l.games_behind[0] = 5;
    l.games_behind[11] = 5;
    universe->current_day = 182;
    schedule_division_playoff_games(l);
    EXPECT_TRUE(games_of(l).empty());
    EXPECT_EQ(universe->current_day, 182);
}

TEST_F(SpareOperations, SeriesAreLaidOutInBlocksFromTheirRoundsDay) {
    make_league(0, {2, 2, 0});
    make_league(1, {2, 0, 0});
    universe->round_first_day[0] = 190;
    universe->series_length[0] = 5;
    universe->round_first_day[2] = 210;
    universe->series_length[2] = 3;
    league(0).standings_order[0] = 1;
    league(0).standings_order[10] = 10;

    // The division-0 leader hosts the first block of two, then three games after a free day.
    draws.answers = {500};
    schedule_first_round_series(league(0));
    const int a = code(0, 1), b = code(0, 10);
    EXPECT_EQ(games_of(league(0)), (std::vector<Game>{{190, b, a},
                                                      {191, b, a},
                                                      {193, a, b},
                                                      {194, a, b},
                                                      {195, a, b}}));
    EXPECT_EQ(universe->current_day, 190);

    // The final in the first league's schedule, its sides swapped by the draw: 1 and 2 games.
    clear_schedule(league(0));
    draws.answers = {501};
    const int x = code(0, 1), y = code(1, 0);
    schedule_final_series(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
    EXPECT_EQ(games_of(league(0)), (std::vector<Game>{{210, x, y}, {212, y, x}, {213, y, x}}));
    EXPECT_TRUE(games_of(league(1)).empty());
    EXPECT_EQ(universe->current_day, 210);
}

} // namespace
} // namespace vellamore
