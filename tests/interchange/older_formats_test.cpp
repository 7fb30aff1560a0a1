// The older team and universe layouts and their conversion into current records, on stand-in
// files written byte by byte (kitolder.h).
#include "interchange/oldformats.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "generic/random.h"
#include "kitolder.h"
#include "model/fixed_text.h"
#include "model/player.h"

namespace vellamore {
namespace {

// The file image is copied straight over the record, so Record must be trivially copyable with
// members lying at the file's offsets. The size check reports a builder and a record type that
// disagree. The record lives on the heap because a universe runs to tens of kilobytes.
template <typename Record> std::unique_ptr<Record> record_of(const OlderFile& file) {
    EXPECT_EQ(file.bytes.size(), sizeof(Record));
    auto record = std::make_unique<Record>();
    std::memcpy(record.get(), file.bytes.data(), sizeof(Record));
    return record;
}

// Compares padding and unused bytes as well as fields, so it holds only when both records had
// their whole storage set the same way. This is stricter than comparing members and also catches
// leftovers that no field check would see.
bool same_bytes(const void* a, const void* b, std::size_t size) {
    return std::memcmp(a, b, size) == 0;
}

// A ".V20" team of 25 players (10 pitchers) and its slot lists.
OlderFile v20_team_file(bool canary) {
    // The flag goes only to the builder. What is written below is the same for both values, so two
    // files made here differ only in bytes that this function does not set.
    OlderFile file = make_older_file(OlderKind::V20Team, canary);
    put_text(file, 0, "LONGTEAMNAME123"); // 15 bytes, no terminating 0
    put_text(file, 16, "LTN");
    // Slots 0 to 9 are pitchers at position 0. From slot 10 on, 1 + slot % 8 gives 3, 4 and so on
    // to 8 at slot 15, then 1 at slot 16, so the fielders cover positions 1 to 8.
    for (int slot = 0; slot < 25; ++slot)
        put_v20_player(file, slot, "PLAYER" + std::to_string(slot), slot < 10 ? 0 : 1 + slot % 8);
    put_v20_lineups(file, 10, 25);
    // Rising values 20 to 34 make a shift by one byte visible: the byte at 245 + 10 holds 30,
    // which has to arrive as gm.scouting_emphasis[10].
    for (int i = 0; i < 15; ++i) file.bytes[245 + i] = static_cast<std::uint8_t>(20 + i);
    return file;
}

// Builds a team file with one player in slot 0 and converts just that player under team code 7.
// The rows are offsets from the player's start and are written after the builder's defaults, so
// they override them. An empty list tests the defaults themselves.
PlayerRecord converted_v20_player(std::initializer_list<OlderField> rows, int position = 3) {
    OlderFile file = make_older_file(OlderKind::V20Team);
    put_v20_player(file, 0, "SMITH", position);
    put_fields(file, v20_player_offset(0), rows);
    auto source = record_of<V20TeamRecord>(file);
    PlayerRecord player{};
    convert_v20_player(source->players[0], player, 7);
    return player;
}

TEST(OlderFormats, V20PlayerFieldsAndDerivedCounts) {
    struct Case {
        const char* what;
        int position;
        std::initializer_list<OlderField> rows;
        std::uint16_t games, pitcher_games, runs_batted_in, flies, bunts;
    };
    // A row is offset, width in bytes and value. Where no row touches them, the builder's 120
    // games, 45 runs batted in and 3 sacrifices show through. In the third case the two home run
    // fields give 4 + 6 = 10, more than the 5 runs batted in, so 10 comes out. Sacrifices are
    // halved with the fly count rounded down: 3 becomes 1 and 2, 7 becomes 3 and 4.
    const Case cases[] = {
        {"a pitcher's games count as pitched games", 0, {{23, 1, 33}}, 33, 33, 45, 1, 2},
        {"a fielder pitches no games", 4, {{23, 1, 33}}, 33, 0, 45, 1, 2},
        {"more home runs than runs batted in raise them", 3, {{33, 1, 5}, {51, 1, 4}, {52, 1, 6}},
         120, 0, 10, 1, 2},
        {"an odd sacrifice count gives the bunts the extra one", 3, {{34, 1, 7}}, 120, 0, 45, 3, 4},
    };
    for (const Case& c : cases) {
        const PlayerRecord p = converted_v20_player(c.rows, c.position);
        EXPECT_EQ(p.games, c.games) << c.what;
        EXPECT_EQ(p.pitcher_games, c.pitcher_games) << c.what;
        EXPECT_EQ(p.runs_batted_in, c.runs_batted_in) << c.what;
        EXPECT_EQ(p.sacrifice_flies, c.flies) << c.what;
        EXPECT_EQ(p.sacrifice_bunts, c.bunts) << c.what;
    }
    const PlayerRecord p = converted_v20_player({});
    EXPECT_EQ(field_text(p.last_name), "SMITH");
    // The parts of the sum come to 1965.
    EXPECT_EQ(p.birth_year, 1870 + 123 - 28);
    EXPECT_EQ(p.record_year, CONVERTED_RECORD_YEAR);
    // Split 1 holds 300 of the player's 450 at-bats. A converter that put the total here, or
    // swapped the two splits, would fail.
    EXPECT_EQ(p.at_bats[1], 300);
    EXPECT_EQ(p.team_code, 7);
    EXPECT_EQ(p.player_id, PLAYER_ID_NONE);
    EXPECT_EQ(p.month_availability, AVAILABLE_ALL_SEASON);
    EXPECT_EQ(p.height, 73);
    EXPECT_EQ(p.weight, 190);
    // The three pitch types hold different values, 0, 1 and 2, so fields read in the wrong order
    // cannot pass.
    EXPECT_EQ(player_pitch_type(p, 1), 0);
    EXPECT_EQ(player_pitch_type(p, 2), 1);
    EXPECT_EQ(player_pitch_type(p, 3), 2);
}

TEST(OlderFormats, V20BattedBallSharesBecomeCounts) {
    // Balls in play: 450 at-bats - 75 strikeouts + 3 sacrifices = 378.
    PlayerRecord p = converted_v20_player({});
    // Shares are thousandths, and the division drops the remainder at each step: 378 * 450 / 1000
    // gives 170 ground balls, of which 51 are pulled and 42 opposite. The other 208 are fly balls,
    // giving 72 pulled and 62 opposite. The pulled and opposite counts are taken from the
    // truncated count, so a different order of multiplying and dividing could change the results.
    EXPECT_EQ(p.ground_balls, 378 * 450 / 1000);
    EXPECT_EQ(p.ground_balls_pulled, p.ground_balls * 300 / 1000);
    EXPECT_EQ(p.ground_balls_opposite, p.ground_balls * 250 / 1000);
    EXPECT_EQ(p.fly_balls_pulled, (378 - p.ground_balls) * 350 / 1000);
    EXPECT_EQ(p.fly_balls_opposite, (378 - p.ground_balls) * 300 / 1000);

    // No balls in play: strikeouts equal at-bats and no sacrifices.
    p = converted_v20_player({{34, 1, 0}, {57, 2, 150}, {59, 2, 300}});
    // The strikeout splits are 150 + 300 = 450, so 450 - 450 + 0 leaves nothing in play. Shares of
    // zero must give zero, whatever the share fields still hold.
    EXPECT_EQ(p.ground_balls, 0);
    EXPECT_EQ(p.ground_balls_pulled, 0);
    EXPECT_EQ(p.ground_balls_opposite, 0);
    EXPECT_EQ(p.fly_balls_pulled, 0);
    EXPECT_EQ(p.fly_balls_opposite, 0);

    // A share above 1000 counts as all of them, never more balls than were in play.
    p = converted_v20_player({{61, 2, 65535}, {63, 2, 65535}});
    // Without the limit at 1000, 378 * 65535 / 1000 would give 24772 ground balls. Limited, the
    // 378 are all grounders and all pulled, which leaves no fly balls to share out.
    EXPECT_EQ(p.ground_balls, 378);
    EXPECT_EQ(p.ground_balls_pulled, 378);
    EXPECT_EQ(p.fly_balls_pulled, 0);
}

TEST(OlderFormats, V20TeamFillsBlocksZeroOneTwoFourAndLeavesThreeEmpty) {
    auto source = record_of<V20TeamRecord>(v20_team_file(true));
    auto team = std::make_unique<TeamRecord>();
    // Code 0x25 is the second league's bit 0x20 plus index 5. The bit gives league 1, and 5 / 10
    // gives division 0.
    convert_v20_team(*source, *team, 0x25);
    EXPECT_EQ(team->team_code, 0x25);
    EXPECT_EQ(team->league, 1);
    EXPECT_EQ(team->division, 0);
    EXPECT_EQ(field_text(team->name), "LONGTEAMNAME12"); // cut within the field, ending in 0
    EXPECT_EQ(field_text(team->stadium), "FENWAY");
    EXPECT_EQ(team->manager_profile[0], 80);
    EXPECT_EQ(team->gm.scouting_emphasis[10], 30);
    const PlayerRecord zero{};
    // The loop runs over the 40 slots of a block, not just the 25 in use, so it also shows that
    // nothing was written into the empty ones. Blocks 2 and 4 are exact copies of block 0, and
    // block 3 stays zero throughout.
    for (int slot = 0; slot < 40; ++slot) {
        const PlayerRecord& first = team->players[0][slot];
        EXPECT_TRUE(same_bytes(&team->players[2][slot], &first, sizeof first)) << slot;
        EXPECT_TRUE(same_bytes(&team->players[4][slot], &first, sizeof first)) << slot;
        EXPECT_TRUE(same_bytes(&team->players[3][slot], &zero, sizeof zero)) << slot;
        // Block 1 has the same players by name but without their at-bats, so it cannot be compared
        // byte for byte with block 0 as the others are.
        EXPECT_EQ(field_text(team->players[1][slot].last_name), field_text(first.last_name));
        EXPECT_EQ(team->players[1][slot].at_bats[1], 0);
    }
    // With 25 players the last used slot is 24, so these two checks sit on either side of the
    // boundary.
    EXPECT_EQ(team_slot_used(*team, 24), true);
    EXPECT_EQ(team_slot_used(*team, 25), false);
    EXPECT_TRUE(team_slot_lists_sound(*team));
    EXPECT_NE(team->closer, TEAM_NO_PLAYER);

    // The second converter differs in the scouting values: it gives 100 and 0 where the file holds
    // 20 and 21. NO_TEAM as the code must also pass through to league and division, since no index
    // can be taken from it.
    auto alt = std::make_unique<TeamRecord>();
    convert_v20_team_alt(*source, *alt, NO_TEAM);
    EXPECT_EQ(alt->league, NO_TEAM);
    EXPECT_EQ(alt->division, NO_TEAM);
    EXPECT_EQ(alt->gm.scouting_emphasis[0], 100);
    EXPECT_EQ(alt->gm.scouting_emphasis[1], 0);
}

TEST(OlderFormats, DivisionOfACodeFollowsItsIndex) {
    auto source = record_of<V20TeamRecord>(v20_team_file(false));
    auto team = std::make_unique<TeamRecord>();
    // The division is the index within the league divided by 10, so the pairs 9 and 10, 19 and 20
    // test both boundaries. 0x3d is index 29 in the second league: without removing the league
    // bit, 61 / 10 would give 6 instead of 2.
    const std::pair<std::uint8_t, std::uint8_t> cases[] = {{9, 0}, {10, 1}, {19, 1}, {20, 2}, {0x3d, 2}};
    for (auto [code, division] : cases) {
        convert_v20_team(*source, *team, code);
        EXPECT_EQ(team->division, division) << int(code);
    }
}

TEST(OlderFormats, BrokenSlotListsAreRebuilt) {
    OlderFile file = v20_team_file(false);
    file.bytes[111] = 60;  // a rotation slot beyond 39
    file.bytes[122] = 30;  // a batting place naming an empty slot
    auto team = std::make_unique<TeamRecord>();
    // The two faults are of different kinds: 60 lies outside the 40 slots, while 30 is a valid
    // slot number whose player is missing. The soundness check covers both lists, and the last
    // line makes sure that the impossible slot is gone.
    convert_v20_team(*record_of<V20TeamRecord>(file), *team, NO_TEAM);
    EXPECT_TRUE(team_slot_lists_sound(*team));
    EXPECT_NE(team->rotation[0], 60);
}

TEST(OlderFormats, CanaryInUnreadBytesConvertsAsZeros) {
    // The ratings are recomputed with draws: both conversions start from the same seed.
    auto with = std::make_unique<TeamRecord>();
    auto without = std::make_unique<TeamRecord>();
    // The seed is set again before the second conversion as well. Otherwise that one would go on
    // from where the first left the generator, and the ratings would differ for reasons that have
    // nothing to do with the file.
    set_random_seed(5);
    convert_v20_team(*record_of<V20TeamRecord>(v20_team_file(true)), *with, 3);
    set_random_seed(5);
    convert_v20_team(*record_of<V20TeamRecord>(v20_team_file(false)), *without, 3);
    EXPECT_TRUE(same_bytes(with.get(), without.get(), sizeof(TeamRecord)));

    // The two team records are used again as targets. They have just been compared as equal, so a
    // byte that the T30 conversion might leave alone would still agree, and a difference can only
    // come from the canary bytes.
    for (bool canary : {true, false}) {
        OlderFile t30 = make_older_file(OlderKind::T30Team, canary);
        for (int slot = 0; slot < 22; ++slot) put_t30_player(t30, slot, "T" + std::to_string(slot), slot < 9 ? 0 : 1 + slot % 8, 1995);
        put_t30_lineups(t30, 9, 22);
        set_random_seed(5);
        convert_t30_team(*record_of<T30TeamRecord>(t30), canary ? *with : *without, NO_TEAM);
    }
    EXPECT_TRUE(same_bytes(with.get(), without.get(), sizeof(TeamRecord)));

    auto universe_with = std::make_unique<UniverseRecord>();
    auto universe_without = std::make_unique<UniverseRecord>();
    for (OlderKind kind : {OlderKind::Maj2Div, OlderKind::Maj3Div, OlderKind::M30Universe}) {
        for (bool canary : {true, false}) {
            OlderFile file = make_older_file(kind, canary);
            put_text(file, 0, "OLDU");
            UniverseRecord& target = canary ? *universe_with : *universe_without;
            // The converters take different arguments. The two-division one needs to be told
            // whether the file has the norm tables, and the .M30 one takes no directory name.
            if (kind == OlderKind::Maj2Div)
                convert_maj_universe_record(*record_of<MajUniverse2DivRecord>(file), true, target, "D");
            else if (kind == OlderKind::Maj3Div)
                convert_maj3_universe_record(*record_of<MajUniverse3DivRecord>(file), target, "D");
            else
                convert_m30_universe(*record_of<M30UniverseRecord>(file), target);
        }
        EXPECT_TRUE(same_bytes(universe_with.get(), universe_without.get(), sizeof(UniverseRecord)))
            << static_cast<int>(kind);
    }
}

TEST(OlderFormats, TwoDivisionLeagueSlotsAndTeamCodesByStem) {
    OlderFile file = make_older_file(OlderKind::Maj2Div);
    put_text(file, 0, "OLDWORLD");
    put_text(file, 8, "OW");
    put_fields(file, 0, {{524, 1, 2}, {526, 1, 8}, {527, 1, 8}, {528, 1, 8}, {529, 1, 1}});
    const std::size_t first = older_league_offset(OlderKind::Maj2Div, 0);
    const std::size_t second = older_league_offset(OlderKind::Maj2Div, 1);
    // Old divisions have 8 slots and current ones 10 indexes, so slot 8, the first of the second
    // division, has to move to index 10. Slots 3 and 5 below lie in the first division and keep
    // their numbers.
    put_text(file, first + 15 + 16 * 8, "EIGHTH CLUB");
    put_text(file, first + 319 + 8 * 8, "EIGHT");
    put_text(file, first + 319 + 3 * 8, "DUP");
    put_text(file, first + 319 + 5 * 8, "dup");
    put_text(file, second + 319 + 1 * 8, "BOTH");
    put_text(file, first + 319 + 1 * 8, "BOTH");
    put_fields(file, 0, {{first + 447, 1, 1}, {first + 448, 1, 8}, {first + 450 + 8, 1, 1}});
    // A league's norms are 2 * 2 * 8 numbers of two bytes, 64 bytes in all, so the second league's
    // start at 58789 + 64 = 58853 and its last number lies 62 bytes further. Checking the first
    // and the last number fixes both ends of the tables.
    put_fields(file, 0, {{58789, 2, 1234}, {58853 + 62, 2, 10000}});
    auto universe = std::make_unique<UniverseRecord>();
    convert_maj_universe_record(*record_of<MajUniverse2DivRecord>(file), true, *universe, "NEWDIR");
    const LeagueRecord& league = universe->leagues[0];
    EXPECT_EQ(field_text(universe->directory), "NEWDIR");
    EXPECT_EQ(field_text(universe->display_name), "OLDWORLD");
    EXPECT_EQ(field_text(universe->abbreviation), "OW");
    EXPECT_EQ(field_text(league.team_names[10]), "EIGHTH CLUB");
    EXPECT_EQ(field_text(league.team_stems[10]), "EIGHT");
    EXPECT_EQ(league.closed_park[10], 1);
    // Indexes 8 and 9 have no old slot behind them. A plain copy without the move would leave
    // EIGHT here.
    EXPECT_EQ(field_text(league.team_stems[8]), "");
    EXPECT_EQ(league.designated_hitter, 1);
    EXPECT_EQ(universe->division_teams[1][1], 1);
    EXPECT_EQ(universe->season_year, 1995);
    EXPECT_EQ(league.norms[0][0][0], 1234);
    EXPECT_EQ(universe->leagues[1].norms[1][1][7], 10000);
    // An assertion rather than an expectation, so that one wrong entry ends the test instead of
    // reporting thousands.
    for (const ScheduleEntry& entry : league.schedule) ASSERT_EQ(entry.day, SCHEDULE_UNUSED_DAY);

    // The search ignores case and goes on after a match: DUP is found at 3 and again at 5, and
    // BOTH in the first league and again in the second, so the later place wins.
    EXPECT_EQ(maj_team_code_of_stem(*universe, "eight"), 10);
    EXPECT_EQ(maj_team_code_of_stem(*universe, "DUP"), 5);                     // the last match
    EXPECT_EQ(maj_team_code_of_stem(*universe, "both"), SECOND_LEAGUE_BIT + 1); // the second league
    EXPECT_EQ(maj_team_code_of_stem(*universe, "NONE"), NO_TEAM);

    // The file is the same and still holds 1234 at 58789. The zero shows that the flag alone keeps
    // the converter from reading the norms.
    auto short_one = std::make_unique<UniverseRecord>();
    convert_maj_universe_record(*record_of<MajUniverse2DivRecord>(file), false, *short_one, "D");
    EXPECT_EQ(short_one->leagues[0].norms[0][0][0], 0);
}

TEST(OlderFormats, ThreeDivisionSlotsFollowTheDivisionsByte) {
    for (std::uint8_t divisions : {3, 2}) {
        OlderFile file = make_older_file(OlderKind::Maj3Div);
        put_fields(file, 0, {{524, 1, 2}, {525, 1, divisions}});
        const std::size_t first = older_league_offset(OlderKind::Maj3Div, 0);
        for (int s : {0, 8, 17}) {
            put_text(file, first + 15 + 16 * s, "CLUB" + std::to_string(s));
            put_text(file, first + 471 + 8 * s, "S" + std::to_string(s));
        }
        put_text(file, 10 + 8 * 5, "POOLA"); // pool entries 5 and 9: packed from entry 0
        put_text(file, 10 + 8 * 9, "POOLB");
        auto universe = std::make_unique<UniverseRecord>();
        convert_maj3_universe_record(*record_of<MajUniverse3DivRecord>(file), *universe, "D");
        const LeagueRecord& league = universe->leagues[0];
        // With three divisions, slot 17 is 2 * 8 + 1, which becomes 2 * 10 + 1 = 21. With two, the
        // slots from 8 on all belong to the second division, so 17 becomes 10 + 9 = 19. Slot 8
        // lands on 10 either way, so slot 17 is the one that tells the rules apart.
        if (divisions == 3) {
            EXPECT_EQ(field_text(league.team_stems[10]), "S8");
            EXPECT_EQ(field_text(league.team_stems[21]), "S17");
        } else {
            EXPECT_EQ(field_text(league.team_stems[10]), "S8");
            EXPECT_EQ(field_text(league.team_stems[19]), "S17");
        }
        EXPECT_EQ(field_text(league.team_stems[0]), "S0");
        EXPECT_EQ(field_text(universe->team_pool[0]), "POOLA");
        EXPECT_EQ(field_text(universe->team_pool[1]), "POOLB");
        EXPECT_EQ(field_text(universe->team_pool[5]), "");
    }
}

TEST(OlderFormats, T30TeamHeaderShiftsByOneFromOffset49) {
    // The years lie on either side of the limit that decides whether the stored lineups are kept.
    // The rest of the expectations hold for both.
    for (int year : {1989, 1990}) {
        OlderFile file = make_older_file(OlderKind::T30Team);
        put_text(file, 0, "FIFTEEN CHARS!!"); // runs into the home town without a 0
        put_text(file, 15, "TOWN");
        put_text(file, 34, "STEMNAME");
        // 0xfffd is -3 as a signed 16-bit number, so the streak must keep its sign. The 0x22 at 47
        // must not become the team code, because the caller's NO_TEAM replaces it.
        put_fields(file, 0, {{47, 1, 0x22}, {49, 2, 0xfffd}, {51, 2, 5}, {53, 2, 25},
                             {55, 1, 40}, {59, 1, 1}, {60, 1, 2}, {109, 2, 150}});
        for (int slot = 0; slot < 22; ++slot)
            put_t30_player(file, slot, "P" + std::to_string(slot), slot < 9 ? 0 : 1 + slot % 8, year);
        put_t30_lineups(file, 9, 22);
        file.bytes[134] = 21; // first batting place: the last slot in use
        auto team = std::make_unique<TeamRecord>();
        convert_t30_team(*record_of<T30TeamRecord>(file), *team, NO_TEAM);
        EXPECT_EQ(field_text(team->name), "FIFTEEN CHARS!");
        EXPECT_EQ(field_text(team->home_town), "TOWN");
        EXPECT_EQ(field_text(team->file_stem), "STEMNAME");
        EXPECT_EQ(team->team_code, NO_TEAM);
        EXPECT_EQ(team->league, NO_TEAM);
        EXPECT_EQ(team->human_managed, 0);
        EXPECT_EQ(team->streak, -3);
        EXPECT_EQ(team->recent_results, 5);
        EXPECT_EQ(team->games_behind, 25);
        EXPECT_EQ(team->home_wins, 40);
        EXPECT_EQ(team->last_game_day, 150);
        EXPECT_EQ(field_text(team->gm.name), "FIFTEEN CHARS!"); // an empty manager's name
        // Slot 9 is the first fielder, after the pitchers in 0 to 8. Its record year is 1995 in
        // both rounds, although the builder was given 1989 or 1990.
        const PlayerRecord& p = team->players[2][9];
        EXPECT_EQ(p.record_year, 1995);
        EXPECT_EQ(p.team_code, NO_TEAM); // the team's code, not the file's player byte
        EXPECT_EQ(p.sacrifice_flies, 3);
        EXPECT_EQ(p.sacrifice_bunts, 4);
        EXPECT_EQ(p.at_bats[1], 300);
        EXPECT_EQ(p.ground_balls, 120);
        EXPECT_EQ(player_home_away(p), 7);
        EXPECT_EQ(player_pitch_type(p, 2), 1);
        EXPECT_EQ(team->players[4][0].innings_pitched, 1800);
        // Statistics older than 1990: the lineups are rebuilt; from 1990 on they are kept.
        if (year == 1989)
            EXPECT_NE(team->batting_orders[0][0][0], 21) << year;
        else
            EXPECT_EQ(team->batting_orders[0][0][0], 21) << year;
    }
}

TEST(OlderFormats, M30HeaderFieldsAndLeaguesWhole) {
    OlderFile file = make_older_file(OlderKind::M30Universe);
    put_text(file, 0, "NINECHARS");
    put_text(file, 24, "ABCD");
    // Pool entries are 9 bytes each and keep their places, so entry 3 stays entry 3. The
    // three-division .MAJ conversion packs its pool instead.
    put_text(file, 31 + 9 * 3, "POOL3");
    put_fields(file, 0, {{28, 1, 1}, {611, 2, 1993}, {615, 2, 1996}, {617, 1, 2}, {618, 1, 5},
                         {624, 1, 2}, {625, 1, 9}, {636, 1, 7}, {639, 2, 0x0150}, {641, 1, 9}});
    const std::size_t first = older_league_offset(OlderKind::M30Universe, 0);
    put_text(file, first, "OLD LEAGUE");
    put_fields(file, first, {{1434, 2, 12}, {1434 + 3, 1, 4}});
    auto universe = std::make_unique<UniverseRecord>();
    // Set beforehand because a new record is zero already: only a nonzero start shows that the
    // converter clears the field.
    universe->head_to_head = 1;
    convert_m30_universe(*record_of<M30UniverseRecord>(file), *universe);
    EXPECT_EQ(field_text(universe->display_name), "NINECHARS");
    EXPECT_EQ(field_text(universe->abbreviation), "ABC");
    EXPECT_EQ(field_text(universe->team_pool[3]), "POOL3");
    EXPECT_EQ(universe->gm_mode, 1);
    EXPECT_EQ(universe->source_year, 1993);
    EXPECT_EQ(universe->season_year, 1996);
    EXPECT_EQ(universe->head_to_head, 0);
    EXPECT_EQ(universe->stats_option, 0);
    EXPECT_EQ(universe->leagues_in_use, 2);
    EXPECT_EQ(universe->division_teams[0][0], 5);
    EXPECT_EQ(universe->games_per_team, 9);
    EXPECT_EQ(universe->series_length[0], 7);
    // The two bytes of 0x0150 differ and neither is zero, so reading one byte or the wrong byte
    // order would fail.
    EXPECT_EQ(universe->all_star_day, 0x0150);
    EXPECT_EQ(universe->carried_643[0], 9);
    EXPECT_EQ(field_text(universe->leagues[0].name), "OLD LEAGUE");
    // The schedule comes over with its entries here, while the .MAJ conversion marks its entries
    // unused.
    EXPECT_EQ(universe->leagues[0].schedule[0].day, 12);
    EXPECT_EQ(universe->leagues[0].schedule[0].visitor, 4);
    EXPECT_TRUE(universe_tables_sound(*universe, DIVISION_TEAMS));
    // The count is raised in the second league's third division, so the check has to look into the
    // leagues' own tables and not just at the universe's.
    universe->leagues[1].division_teams[2] = 11;
    EXPECT_FALSE(universe_tables_sound(*universe, DIVISION_TEAMS));
}

} // namespace
} // namespace vellamore
