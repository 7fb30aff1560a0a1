// The tab-separated text form of teams and universes (".ujt"): one table of column descriptors
// per player table, walked alike by the writer and the reader, so that what is written and what
// is read back can never drift apart.
//
// A team section is the team line, eighteen manager lines and the batting, pitching and fielding
// tables; a universe file is a header line, the universe line, two league lines and one team
// section per team. Lines end in CR LF; a column is the text between two tabs.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/player.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

// The first line of a universe file; a ".ujt" whose first line begins with it is a universe.
constexpr std::string_view UNIVERSE_TEXT_HEADER =
    "VELLAMORE 3-96 UNIVERSE DATA  !!!!! DO NOT DELETE THIS LINE IF YOU WANT TO IMPORT BACK INTO "
    "GAME";
constexpr std::string_view TEAM_LINE_WARNING =
    "WARNING!!!! EDIT ANY COLUMN MARKED WITH '**' AT YOUR OWN RISK";
constexpr std::string_view MAJORS_FILE_LABEL = "MAJORS FILE";
constexpr std::string_view TEXT_FILE_EXTENSION = ".ujt";

// The statistics a section carries: the historical season (block 0) or the simulated one.
constexpr int TEXT_STATS_HISTORICAL = 0;
constexpr int TEXT_STATS_SIMULATED = 1;

// The head-to-head file has 1920 rows, and each group of 40 rows holds 16 pitcher rows first.
constexpr std::uint32_t HEAD_TO_HEAD_ROWS = 1920;
constexpr std::uint32_t HEAD_TO_HEAD_GROUP = 40;
constexpr std::uint32_t HEAD_TO_HEAD_PITCHER_ROWS = 16;

// What a column holds.
enum class TextCell : std::uint8_t {
    stored,        // the record field at offset, of the given width
    pair_total,    // the sum of the two elements of the pair at offset
    zero,          // always 0
    name,          // "last, first"
    team,          // the team's name
    bats,          // "R" or "L"
    throws,        // "R" or "L"
    fly_balls,     // 1000 - ground balls, unsigned 32-bit
    batting_average,
    slugging,
    on_base,
    win_percentage,
    earned_run_average,
    chances,           // putouts + assists + errors at the fielding slot in offset (0 or 1)
    chances_per_game,  // chances / games
    fielding_average,  // per 1000 at the fielding slot in offset
    player_index,      // the head-to-head row, checked on reading
};

enum class TextWidth : std::uint8_t { none, byte, word, dword, low_nibble, high_nibble, low_bit };

struct TextColumn {
    std::string_view heading;
    TextCell cell;
    std::uint16_t offset; // into the PlayerRecord (or the fielding slot)
    TextWidth width;
    bool read; // false: written for the reader of the file, ignored when read back
};

// The manager lines: a label and a run of header bytes.
struct ManagerLine {
    std::string_view label;
    std::uint16_t offset; // into the TeamRecord
    std::uint8_t count;
};

enum class PlayerTable : std::uint8_t { batting, pitching, fielding };

std::span<const TextColumn> table_columns(PlayerTable table);
std::span<const ManagerLine> manager_lines();

// The table's heading line (without its line end), as written.
std::string table_heading(PlayerTable table);
// The line above the fielding heading.
std::string fielding_caption();

// The value of a column for a player (as written; texts empty).
std::uint32_t column_value(const TextColumn& column, const PlayerRecord& player);
// The largest number a field of the width holds.
std::uint32_t width_limit(TextWidth width);
// Stores a number that fits the width into the record.
void store_column_value(const TextColumn& column, PlayerRecord& player, std::uint32_t value);

// The short name of the universe line: the characters among the first six, blanks left out,
// and "X".
std::string universe_short_name(std::string_view name);

// Writing: each text is a whole section or file with CR LF line ends.
std::string team_section_text(const TeamRecord& team, int stats_flag);
// The header, universe and league lines; slot_used tells which team-cache slots (first league
// 0-29, second 30-59) hold a team.
std::string universe_opening_text(const UniverseRecord& universe,
                                  const std::array<bool, 60>& slot_used);

// The columns of a line: the text between tabs (one tab at the end ends the last column).
std::vector<std::string_view> split_columns(std::string_view line);

// The lines of a text file as the reader sees them: CRs dropped, a byte 26 ends the file.
std::vector<std::string> text_file_lines(std::string_view bytes);

} // namespace vellamore
