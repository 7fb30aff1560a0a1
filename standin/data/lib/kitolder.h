// Stand-ins for the older versions' team and universe files, byte by byte: a file of the
// kind's exact size whose read fields start at 0 and whose unread bytes hold a canary, so a
// reader that strays into them shows. Fields are set as rows of (offset, width, value) and
// texts at an offset, as the older layouts list them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vellamore {

// Schedule93: the sibling product's older schedule file (two grids of 244 days of 8 games).
enum class OlderKind { V20Team, Maj2Div, Maj2DivShort, Maj3Div, M30Universe, T30Team, Schedule93 };

// The byte unread fields of a stand-in hold.
constexpr std::uint8_t OLDER_CANARY = 0xa5;

struct OlderField {
    std::size_t offset;
    std::size_t width; // 1, 2 or 4 bytes, little-endian
    std::uint32_t value;
};

struct OlderFile {
    OlderKind kind;
    std::vector<std::uint8_t> bytes;
};

// A stand-in of the kind: every byte 0, the unread ones the canary unless `canary` is false.
OlderFile make_older_file(OlderKind kind, bool canary = true);

// Rows relative to `base` (a player record's start, or 0 for the file).
void put_fields(OlderFile& file, std::size_t base, std::initializer_list<OlderField> rows);
// Text bytes at the offset, without a terminating 0 (a field the text fills has none).
void put_text(OlderFile& file, std::size_t offset, std::string_view text);

// Where a player's record starts: ".V20" slot 0..39, ".T30" block 0..4 and slot 0..39.
std::size_t v20_player_offset(int slot);
std::size_t t30_player_offset(int block, int slot);
// Where a league starts in a ".MAJ" or ".M30" file (league 0 or 1).
std::size_t older_league_offset(OlderKind kind, int league);

// A ".V20" player of the slot with a last name, a position and a plausible season line.
void put_v20_player(OlderFile& file, int slot, std::string_view last_name, int position);
// The same player in all five blocks of a ".T30" file, its statistics of `year`.
void put_t30_player(OlderFile& file, int slot, std::string_view last_name, int position,
                    int year);
// The slot lists of a team with players in slots 0..count-1 (pitchers first), all other
// bytes 255: rotation, batting orders with their positions, benches and reserve list.
void put_v20_lineups(OlderFile& file, int pitchers, int count);
void put_t30_lineups(OlderFile& file, int pitchers, int count);

// A game of an older schedule file: league grid 0 or 1, day 0..243, game 0..7, the older team
// codes, and its doubleheader and night bits.
void put_older_game(OlderFile& file, int league, int day, int game, std::uint8_t visitor,
                    std::uint8_t home, bool doubleheader, bool night);

// Writes the bytes to the host path; false when it cannot be written whole.
bool write_older_file(const OlderFile& file, const std::string& host_path);

} // namespace vellamore

namespace vellamore {

// Stand-ins for the statistics supplier's season file: fixed-column lines built from
// (first column, width, value) rows, numbers right-aligned in their columns.
struct SupplierColumn {
    int first; // counted from 1
    int width;
    unsigned value;
};

// A player line: the name from column 1, the supplier's team number in columns 18-19.
std::string supplier_line(std::string_view name, int team_number,
                          std::initializer_list<SupplierColumn> columns);
// A whole file: each section's header, its lines and an "End of File" line.
std::string supplier_file(const std::vector<std::string>& batting,
                          const std::vector<std::string>& pitching,
                          const std::vector<std::string>& fielding);
// A season of all 28 supplier teams: per team 14 batters and 10 pitchers with their fielding
// lines, the numbers varied by the seed.
std::string kit_supplier_season(std::uint32_t seed);

} // namespace vellamore
