// Head-to-head statistics: the file held in memory and the lines of the batting places.
#include "engine/hhstats.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "generic/system.h"
#include "model/stload.h"
#include "model/universe.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

namespace {

// The whole file, or empty.
std::vector<std::uint8_t> head_to_head_data;
// Set once the file has been looked for, so a universe that starts using the statistics
// during the run reads it once, and a missing file is not looked for at every plate
// appearance.
bool head_to_head_sought = false;

// With no universe loaded the answer is no, so the two loaders of batting lines return before they
// look at the game.
bool universe_uses_head_to_head() {
    return current_universe != nullptr && current_universe->head_to_head == 1;
}

// The current directory first, then the read-only data.
bool load_from_known_places() {
    // Set before the reads, so a search that finds nothing also counts and is not repeated until
    // close_head_to_head_file clears the flag.
    head_to_head_sought = true;
    if (load_head_to_head_file(HHSTATS_FILE_NAME)) return true;
    return load_head_to_head_file(data_path() + HHSTATS_FILE_NAME);
}

} // namespace

std::optional<std::uint64_t> head_to_head_offset(std::uint32_t batter_id, std::uint32_t pitcher_id) {
    // Batter 2 against pitcher 85: group 85 / 40 = 2, place in the group 85 % 40 = 5, column 2 x
    // 16 + 5 = 37, offset 2 x 6144 + 37 x 8 = 12584. Pitcher 1895 gets column 767, the last of a
    // row, so no column runs into the next batter's row.
    if (batter_id >= HHSTATS_BATTER_IDS || pitcher_id >= HHSTATS_PITCHER_IDS) return std::nullopt;
    const std::uint32_t in_group = pitcher_id % HHSTATS_ID_GROUP;
    if (in_group >= HHSTATS_GROUP_RECORDS) return std::nullopt;
    const std::uint64_t column = (pitcher_id / HHSTATS_ID_GROUP) * HHSTATS_GROUP_RECORDS + in_group;
    return batter_id * std::uint64_t{HHSTATS_ROW_SIZE} + column * HHSTATS_RECORD_SIZE;
}

void open_head_to_head_file() {
    // Returning here leaves head_to_head_sought unset, which is what lets read_head_to_head_record
    // load the file later in the run.
    if (!universe_uses_head_to_head()) return;
    if (!load_from_known_places()) fatal_error("HHSTATS.DAT", 0);
}

void close_head_to_head_file() {
    head_to_head_data.clear();
    // Clearing alone keeps the vector's capacity; the shrink asks for the nearly 12 MB to be given
    // back.
    head_to_head_data.shrink_to_fit();
    head_to_head_sought = false;
}

bool load_head_to_head_file(std::string_view dos_path) {
    // Read into a buffer of its own and moved in only when complete, so the source holds either
    // the full file or nothing. A failed read also drops a file loaded earlier.
    std::vector<std::uint8_t> data(HHSTATS_FILE_SIZE);
    if (!host::read_exact(dos_path, data.data(), data.size())) {
        head_to_head_data.clear();
        return false;
    }
    head_to_head_data = std::move(data);
    head_to_head_sought = true;
    return true;
}

bool head_to_head_loaded() {
    return !head_to_head_data.empty();
}

bool load_head_to_head_on_demand() {
    if (!head_to_head_loaded() && !head_to_head_sought) load_from_known_places();
    return head_to_head_loaded();
}

bool read_head_to_head_record(std::uint32_t batter_id, std::uint32_t pitcher_id,
                              HeadToHeadRecord& out) {
    // Zeroed before the first check, so each false return leaves zero counts in the caller's
    // record.
    out = HeadToHeadRecord{};
    const auto offset = head_to_head_offset(batter_id, pitcher_id);
    if (!offset) return false;
    // Only a universe that uses the statistics starts a search here, but data already loaded is
    // read whatever the universe's setting.
    if (!head_to_head_loaded() && !head_to_head_sought && universe_uses_head_to_head())
        load_from_known_places();
    if (!head_to_head_loaded()) return false;
    // No length check is needed: the highest offset, batter 1919 with column 767, ends exactly at
    // byte 11796480, the size of a loaded file.
    std::memcpy(&out, head_to_head_data.data() + *offset, sizeof out);
    return true;
}

HeadToHeadLineEntry head_to_head_line(std::uint32_t batter_id, std::uint32_t pitcher_id) {
    HeadToHeadLineEntry line{};
    HeadToHeadRecord record;
    if (!read_head_to_head_record(batter_id, pitcher_id, record)) return line;
    line.hits = record.hits;
    line.doubles = record.doubles;
    line.triples = record.triples;
    line.home_runs = record.home_runs;
    line.walks = record.walks;
    line.strikeouts = record.strikeouts;
    // The sum is figured as int and held at 65535, since it could pass the 16-bit field: 65500
    // at-bats and 100 walks give 65535, not 64.
    line.plate_appearances = static_cast<std::uint16_t>(std::min(record.at_bats + record.walks, 65535));
    return line;
}

// ---- batting places ----

namespace {

const TeamRecord* side_team(int side) {
    return side == 0 ? visiting_team : home_team;
}

// The block-0 id of a slot of the team; slots that name nobody have no id.
std::uint32_t slot_player_id(const TeamRecord* team, int slot) {
    // Covers the 255 of an empty batting place or of a side without a pitcher yet, which would
    // otherwise index past the team's slots.
    if (team == nullptr || slot < 0 || slot >= TEAM_PLAYER_SLOTS) return PLAYER_ID_NONE;
    return team->players[PLAYER_BLOCK_HISTORICAL][slot].player_id;
}

bool valid_side(int side) {
    return side == 0 || side == 1;
}

} // namespace

void load_head_to_head_line(const TeamRecord& team, int side, int slot) {
    if (!universe_uses_head_to_head() || game_record == nullptr || !valid_side(side)) return;
    GameRecord& game = *game_record;
    const int other = 1 - side;
    const std::uint32_t pitcher_id = slot_player_id(side_team(other), game.current_pitcher[other]);
    // The batter comes from the team passed in, while the pitcher is looked up through the global
    // team of the other side.
    const std::uint32_t batter_id = slot_player_id(&team, slot);

    int place = 0;
    for (int p = 0; p < GAME_BATTING_PLACES; ++p) {
        if (game.batting_order[side][p] == slot) {
            place = p;
            break;
        }
    }
    game.head_to_head[side][place] = head_to_head_line(batter_id, pitcher_id);
}

void load_head_to_head_lines(int side, const PlayerRecord& pitcher) {
    if (!universe_uses_head_to_head() || game_record == nullptr || !valid_side(side)) return;
    GameRecord& game = *game_record;
    const TeamRecord* team = side_team(side);
    const std::uint32_t pitcher_id = pitcher.player_id;
    // All nine lines are written anew, so no count against the former pitcher stays behind.
    for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
        const std::uint32_t batter_id = slot_player_id(team, game.batting_order[side][place]);
        game.head_to_head[side][place] = head_to_head_line(batter_id, pitcher_id);
    }
}

} // namespace vellamore
