// Head-to-head statistics: what each batter has done against each pitcher over his career,
// from the file "stats35\hhstats.dat", and the lines of the game's batting places read from
// it for the outcome model.
//
// The file has a row of 768 eight-byte records for each of 1920 batter ids; the record of
// batter b against pitcher p lies at b x 6144 + ((p / 40) x 16 + p mod 40) x 8, so each group
// of 40 pitcher ids owns 16 records of the row. Ids are the player records' id field (block
// 0); a player without rows (a generated one) carries PLAYER_ID_NONE. A batter id of 1920 or
// more, a pitcher id of 1920 or more and a pitcher id whose remainder by 40 is 16 or more have
// no record: their counts are zero.
//
// The file is read whole into memory once, and only when the universe uses head-to-head
// statistics; otherwise the source stays empty and every line reads zero.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/initgame.h"
#include "model/player.h"
#include "model/team.h"

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::uint32_t HHSTATS_BATTER_IDS = 1920;
constexpr std::uint32_t HHSTATS_PITCHER_IDS = 1920;
constexpr std::uint32_t HHSTATS_ID_GROUP = 40;      // pitcher ids per group
constexpr std::uint32_t HHSTATS_GROUP_RECORDS = 16; // records a group owns in a row
constexpr std::uint32_t HHSTATS_ROW_RECORDS = 768;
constexpr std::size_t HHSTATS_RECORD_SIZE = 8;
constexpr std::size_t HHSTATS_ROW_SIZE = HHSTATS_ROW_RECORDS * HHSTATS_RECORD_SIZE; // 6144
constexpr std::size_t HHSTATS_FILE_SIZE = HHSTATS_BATTER_IDS * HHSTATS_ROW_SIZE;  // 11796480
constexpr const char* HHSTATS_FILE_NAME = "stats35\\hhstats.dat";

struct __attribute__((packed)) HeadToHeadRecord {
    std::uint16_t at_bats;
    std::uint8_t hits;
    std::uint8_t doubles;
    std::uint8_t triples;
    std::uint8_t home_runs;
    std::uint8_t walks;
    std::uint8_t strikeouts;
};

static_assert(sizeof(HeadToHeadRecord) == HHSTATS_RECORD_SIZE);
static_assert(offsetof(HeadToHeadRecord, at_bats) == 0);
static_assert(offsetof(HeadToHeadRecord, hits) == 2);
static_assert(offsetof(HeadToHeadRecord, doubles) == 3);
static_assert(offsetof(HeadToHeadRecord, triples) == 4);
static_assert(offsetof(HeadToHeadRecord, home_runs) == 5);
static_assert(offsetof(HeadToHeadRecord, walks) == 6);
static_assert(offsetof(HeadToHeadRecord, strikeouts) == 7);
static_assert(HHSTATS_FILE_SIZE == 11796480);

// The byte offset of the record of a batter id against a pitcher id, or nothing when either
// id has no record.
std::optional<std::uint64_t> head_to_head_offset(std::uint32_t batter_id, std::uint32_t pitcher_id);

// ---- the source ----

// Start-up: when the current universe uses head-to-head statistics, reads the file from the
// current directory, else from under the data prefix; when neither can be read whole the
// program ends with the fatal error naming "HHSTATS.DAT". Otherwise the source stays empty
// (and is read on first use should the universe start using the statistics later).
void open_head_to_head_file();
// Shut-down: empties the source.
void close_head_to_head_file();
// Reads the whole file at a DOS path into the source (the start-up uses it; tests give their
// own files). False, with the source empty, when the file cannot be read whole.
bool load_head_to_head_file(std::string_view dos_path);
bool head_to_head_loaded();
// What a screen showing the statistics does whether or not the universe uses them in games:
// looks for the file once (the current directory, then the data prefix) unless it has been
// looked for already. False when the source holds no file; nothing is fatal here.
bool load_head_to_head_on_demand();

// The record of a batter id against a pitcher id. False, with the record zeroed, when an id
// has no record or the source holds no file.
bool read_head_to_head_record(std::uint32_t batter_id, std::uint32_t pitcher_id,
                              HeadToHeadRecord& out);

// The line the outcome model blends in: the six counts and the plate appearances (at-bats +
// walks); all zero when there is no record.
HeadToHeadLineEntry head_to_head_line(std::uint32_t batter_id, std::uint32_t pitcher_id);

// ---- the lines of the game's batting places ----
//
// Both work on game_record with visiting_team (side 0) and home_team (side 1), and do nothing
// unless the universe uses head-to-head statistics (universe byte 617 = 1).

// The line of the side's batting place that holds the slot (place 0 when none does) for the
// slot's block-0 player of the team against the block-0 record of the opposing side's current
// pitcher. A pinch hitter is loaded this way once he has taken the place.
void load_head_to_head_line(const TeamRecord& team, int side, int slot);
// The lines of all nine places of the side against the pitcher (a new pitcher of the other
// side).
void load_head_to_head_lines(int side, const PlayerRecord& pitcher);

} // namespace vellamore
