// Byte layout of the file records: a record read from bytes shows each field at its offset,
// little-endian, and written back gives the same bytes, carried ones included. (Every offset
// is also checked at compile time in the headers.)
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "model/fixed_text.h"
#include "model/player.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {
namespace {

// A file image whose every byte differs from its neighbours.
std::vector<std::uint8_t> patterned_bytes(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    // The step of 7 is odd, so two bytes are equal only when their offsets differ by a multiple of
    // 256. A field read a few bytes off therefore shows a wrong value.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

std::uint16_t u16_at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // The shift binds tighter than the or, so the second byte becomes the high one. Offset 50
    // holds 97 (0x61) and offset 51 holds 104 (0x68), giving 0x6861.
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t u32_at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // The top byte is widened to unsigned before its shift: as a promoted int, a byte of 0x80 or
    // more would run into the sign bit at 24.
    return static_cast<std::uint32_t>(bytes[offset]) | bytes[offset + 1] << 8 |
           bytes[offset + 2] << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// Copies the record's raw memory, so the result also covers bytes that no expectation names. The
// record type must be trivially copyable.
template <typename Record> std::vector<std::uint8_t> bytes_of(const Record& record) {
    std::vector<std::uint8_t> bytes(sizeof(Record));
    std::memcpy(bytes.data(), &record, sizeof(Record));
    return bytes;
}

TEST(RecordLayout, TeamRecordReadsFieldsAtTheirOffsetsAndWritesBackUnchanged) {
    const auto file = patterned_bytes(TEAM_RECORD_SIZE);
    // The record is 84944 bytes long, so it lives on the heap rather than in the test's stack
    // frame.
    auto team = std::make_unique<TeamRecord>();
    std::memcpy(team.get(), file.data(), file.size());

    EXPECT_EQ(team->team_code, file[47]);
    // The cast compares bit patterns, so the check does not depend on the field's signedness.
    EXPECT_EQ(static_cast<std::uint16_t>(team->streak), u16_at(file, 50));
    EXPECT_EQ(team->last_game_day, u16_at(file, 110));
    // The step of 18 is two rows of nine, so [1][0][8] is the last entry of the third row.
    EXPECT_EQ(team->batting_orders[1][0][8], file[135 + 18 + 8]);
    // Rows of seven, two to the first index: 14 + 7 + 6 = 27.
    EXPECT_EQ(team->bench[1][1][6], file[207 + 27]);
    EXPECT_EQ(team->reserve_list[14], file[249]);
    EXPECT_EQ(static_cast<std::uint32_t>(team->gm.seasons_completed), u32_at(file, 250 + 24));
    EXPECT_EQ(team->gm.scouting_emphasis[0], file[278]);
    EXPECT_EQ(team->gm.finals_lost, u16_at(file, 250 + 65));
    EXPECT_EQ(team->manager_profile[14], file[343]);

    // Block b, slot i at 344 + b x 16920 + i x 423; the last slot ends with the file.
    const PlayerRecord& last = team->players[PLAYER_BLOCK_PLAYING][39];
    const std::size_t base = 344 + 4 * 16920 + 39 * 423;
    EXPECT_EQ(base + PLAYER_RECORD_SIZE, TEAM_RECORD_SIZE);
    EXPECT_EQ(static_cast<std::uint16_t>(last.birth_year), u16_at(file, base + 22));
    EXPECT_EQ(last.innings_pitched, u16_at(file, base + 249));
    EXPECT_EQ(last.player_id, u32_at(file, base + 389));
    // 407 + 15 = 422, the last byte of a 423-byte player record.
    EXPECT_EQ(last.reserved_407[15], file[TEAM_RECORD_SIZE - 1]);
    EXPECT_EQ(team->players[1][0].last_name[0], static_cast<char>(file[344 + 16920]));

    // Comparing the whole image also proves that the struct is exactly as long as the file record,
    // since vectors of different length are unequal.
    EXPECT_EQ(bytes_of(*team), file);
}

TEST(RecordLayout, WritingAFieldChangesOnlyItsBytes) {
    auto team = std::make_unique<TeamRecord>();
    const auto file = patterned_bytes(TEAM_RECORD_SIZE);
    std::memcpy(team.get(), file.data(), file.size());

    team->gm.rating = 0x11223344;
    team->players[PLAYER_BLOCK_SIMULATED][2].sit_faced[10] = 0xabcd;

    auto expected = file;
    // The low byte goes first: 0x44 lands at offset 317 and 0x11 at 320.
    expected[250 + 67] = 0x44;
    expected[250 + 68] = 0x33;
    expected[250 + 69] = 0x22;
    expected[250 + 70] = 0x11;
    // Block 1, slot 2, then the array at 301 within the player; entry 10 of two-byte values lies
    // 20 bytes in. The sum is 18431.
    const std::size_t sit = 344 + 16920 + 2 * 423 + 301 + 20;
    expected[sit] = 0xcd;
    expected[sit + 1] = 0xab;
    EXPECT_EQ(bytes_of(*team), expected);
}

TEST(RecordLayout, UniverseRecordReadsBothLeaguesAndTheirSchedules) {
    const auto file = patterned_bytes(UNIVERSE_RECORD_SIZE);
    auto universe = std::make_unique<UniverseRecord>();
    std::memcpy(universe.get(), file.data(), file.size());

    EXPECT_EQ(universe->current_day, u16_at(file, 607));
    EXPECT_EQ(universe->season_year, u16_at(file, 615));
    EXPECT_EQ(universe->division_teams[1][2], file[625]);
    EXPECT_EQ(universe->round_first_day[2], u16_at(file, 636));
    EXPECT_EQ(universe->all_star_day, u16_at(file, 641));
    EXPECT_EQ(universe->carried_643[2], file[645]);

    const LeagueRecord& second = universe->leagues[1];
    EXPECT_EQ(second.name[0], static_cast<char>(file[29580]));
    EXPECT_EQ(second.division_teams[0], file[29580 + 1040]);
    EXPECT_EQ(second.postseason_teams[8], file[29580 + 1231]);
    // As two by two rows of eight words, the last entry starts at 32 + 16 + 14 = 62, and the table
    // ends at 1434, where the schedule begins.
    EXPECT_EQ(second.norms[1][1][7], u16_at(file, 29580 + 1370 + 62));
    const ScheduleEntry& entry = second.schedule[2499];
    // Entries are 11 bytes long and 2499 is the last index, so the schedule ends both the league
    // and the file.
    const std::size_t at = 29580 + 1434 + 2499 * 11;
    EXPECT_EQ(entry.day, u16_at(file, at));
    EXPECT_EQ(entry.visitor, file[at + 3]);
    EXPECT_EQ(entry.home, file[at + 4]);
    EXPECT_EQ(entry.errors[1], file[UNIVERSE_RECORD_SIZE - 1]);

    EXPECT_EQ(bytes_of(*universe), file);
}

TEST(RecordLayout, TextFieldsOfTheTablesAreBounded) {
    auto universe = std::make_unique<UniverseRecord>();
    LeagueRecord& league = universe->leagues[0];
    // Thirteen letters are cut to eight. The next stem starts out zeroed by make_unique, so a
    // spilled letter would show there.
    set_field_text(league.team_stems[3], "AVERYLONGSTEM");
    EXPECT_EQ(field_text(league.team_stems[3]), "AVERYLON");
    EXPECT_EQ(league.team_stems[4][0], 0);

    // Set to a nonzero value before the pool's last name is written, so that an overrun into it
    // would be noticed.
    universe->current_day = 0x1234;
    set_field_text(universe->team_pool[63], "LASTTEAM");
    EXPECT_EQ(field_text(universe->team_pool[63]), "LASTTEAM");
    EXPECT_EQ(universe->current_day, 0x1234); // the field after the pool is untouched
}

TEST(RecordLayout, SetCurrentUniversePointsAtBothLeagues) {
    auto universe = std::make_unique<UniverseRecord>();
    set_current_universe(universe.get());
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(first_league),
              reinterpret_cast<std::uint8_t*>(universe.get()) + 646);
    EXPECT_EQ(reinterpret_cast<std::uint8_t*>(second_league),
              reinterpret_cast<std::uint8_t*>(universe.get()) + 29580);
    // The league pointers are globals that point into the record, so they are cleared before the
    // unique_ptr frees it at the end of the test.
    set_current_universe(nullptr);
    EXPECT_EQ(first_league, nullptr);
    EXPECT_EQ(second_league, nullptr);
}

TEST(TeamCodes, SplitIntoLeagueIndexAndDivision) {
    // 0x25 is 32 + 5: the 0x20 bit selects the league and the low five bits hold the index.
    EXPECT_EQ(team_code_league(0x25), 1);
    EXPECT_EQ(team_code_index(0x25), 5);
    EXPECT_EQ(team_code_division(0x25), 0);
    EXPECT_EQ(team_code_league(19), 0);
    EXPECT_EQ(team_code_division(19), 1);
    // The league bit must be stripped before the division is worked out: 0x3d counts as index 29,
    // not 61.
    EXPECT_EQ(team_code_division(0x20 + 29), 2);
    EXPECT_EQ(make_team_code(1, 29), 0x3d);
    EXPECT_EQ(make_team_code(0, 0), 0);

    auto universe = std::make_unique<UniverseRecord>();
    // Addresses are compared to show that the result refers to the league inside this universe,
    // not to a copy.
    EXPECT_EQ(&league_of_code(*universe, 0x3d), &universe->leagues[1]);
    EXPECT_EQ(&league_of_code(*universe, 12), &universe->leagues[0]);
}

TEST(TeamSlots, UsedAndPitcherComeFromBlockZero) {
    // The record starts zeroed, so slot 3 has no name but has position 0, the pitcher's value. The
    // pitcher test must therefore look at the name too.
    auto team = std::make_unique<TeamRecord>();
    set_field_text(team->players[PLAYER_BLOCK_HISTORICAL][0].last_name, "SMITH");
    team->players[PLAYER_BLOCK_HISTORICAL][0].position = 0;
    set_field_text(team->players[PLAYER_BLOCK_HISTORICAL][1].last_name, "JONES");
    team->players[PLAYER_BLOCK_HISTORICAL][1].position = 5;
    // A name in another block alone does not make the slot used.
    set_field_text(team->players[PLAYER_BLOCK_PLAYING][2].last_name, "GHOST");

    EXPECT_TRUE(team_slot_used(*team, 0));
    EXPECT_TRUE(team_slot_is_pitcher(*team, 0));
    EXPECT_TRUE(team_slot_used(*team, 1));
    EXPECT_FALSE(team_slot_is_pitcher(*team, 1));
    EXPECT_FALSE(team_slot_used(*team, 2));
    EXPECT_FALSE(team_slot_is_pitcher(*team, 3)); // empty slot, position 0
    // Slots run from 0 to 39, so 40 is the first index past the end and has to be refused, not
    // read.
    EXPECT_FALSE(team_slot_used(*team, 40));
    EXPECT_FALSE(team_slot_used(*team, 255));
}

TEST(TeamSlots, StatsViewModeNamesBlocksZeroToTwo) {
    // The mode is a global shared with other tests. EXPECT failures do not leave the function, so
    // the restore at the end still runs after one.
    const std::uint8_t saved = stats_view_mode;
    for (std::uint8_t mode : {0, 1, 2}) {
        stats_view_mode = mode;
        EXPECT_EQ(stats_view_block(), mode);
    }
    // A mode outside 0 to 2 falls back to the historical block instead of being used as an index.
    stats_view_mode = 7;
    EXPECT_EQ(stats_view_block(), PLAYER_BLOCK_HISTORICAL);
    stats_view_mode = saved;
}

} // namespace
} // namespace vellamore
