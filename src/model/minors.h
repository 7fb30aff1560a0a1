// The minor-league file of a general-manager universe, "teams35\<universe>\minors.pla": 25
// prospects for every team, 60 team blocks in team-cache slot order (0..29 the first league,
// 30..59 the second). It is created empty when the general-manager mode starts and refilled at
// the start of every new season: a prospect his team kept grows a year older and gets a new
// season line, every other place gets a new prospect of the position the team's scouting
// emphasis favours. The call-up and scouting screens read and rewrite single entries.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr int MINORS_TEAM_BLOCKS = 60;
constexpr int MINORS_PROSPECTS = 25;
constexpr std::size_t MINORS_ENTRY_SIZE = 2 * PLAYER_RECORD_SIZE;                    // 846
constexpr std::size_t MINORS_TEAM_BLOCK_SIZE = MINORS_PROSPECTS * MINORS_ENTRY_SIZE; // 21150
constexpr std::size_t MINORS_FILE_SIZE = MINORS_TEAM_BLOCKS * MINORS_TEAM_BLOCK_SIZE;

// Status of an entry (record A's team-code byte): available, kept by his team for next year,
// or any other value the TeamCode of the team that called him up.
constexpr std::uint8_t MINORS_KEPT = 254;
constexpr std::uint8_t MINORS_AVAILABLE = 255;

// One prospect.
struct __attribute__((packed)) MinorsEntry {
    PlayerRecord line;    // record A: his previous season; team_code holds the entry's status
    PlayerRecord profile; // record B: his generated profile with his ratings
};

static_assert(sizeof(MinorsEntry) == MINORS_ENTRY_SIZE);
static_assert(offsetof(MinorsEntry, line) == 0);
static_assert(offsetof(MinorsEntry, profile) == 423);
static_assert(MINORS_FILE_SIZE == 1269000);

// Byte offset of prospect i of team-cache slot s.
constexpr std::size_t minors_entry_offset(int slot, int prospect) {
    return MINORS_ENTRY_SIZE * (static_cast<std::size_t>(slot) * MINORS_PROSPECTS + prospect);
}

// "teams35\<universe>\minors.pla" of the current universe, or "" while no universe is loaded
// or its directory name cannot be a path.
std::string minors_file_path();

// Creates (replacing) the file with 1269000 zero bytes. When it cannot be created "cant create
// blank" goes to the debug log and an existing file stays as it was.
void create_blank_minors_file();

// The yearly refill: marks the universe's minor leagues updated this season, then for every
// team in the cache rewrites its 25 entries: a kept prospect (status 254) is a year older in
// both records, gets a new line drawn from his profile and becomes available (255); every
// other entry is replaced by a new prospect of the team's scouting choice, his line drawn
// from his profile. Blocks of slots without a cached team are left as they are. When the file
// cannot be opened, or is shorter than a whole file, "cant update minors" goes to the debug
// log and nothing is changed. The name lists must be open.
void update_minors();

// The generator code of one new prospect for the team: its scouting emphasis normalised on a
// copy of the team, one draw random_below(100), and the first of SP, RP, CL, LF, CF, RF, C,
// 1B, 2B, 3B, SS whose running sum of percentages is above the draw (codes 16, 17, 18, 6, 7,
// 8, 1, 2, 3, 4, 5). 16 when none is.
int choose_scouting_position(const TeamRecord& team);

// Brings the team's 11 emphasis values to a sum of exactly 100: each becomes value x 100 / sum
// (rounded down; a sum of 0 counts as 1), then single points chosen with random_below(11) are
// added to values below 100 while the sum is short of 100, or taken from values above 0 while
// it is over. An all-zero emphasis ends as 100 points spread at random. Changes only those 11
// bytes.
void normalise_scouting_emphasis(TeamRecord& team);

} // namespace vellamore
