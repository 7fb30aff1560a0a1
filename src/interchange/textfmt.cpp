/*
 * Turns team and player records into tab-separated text and splits such text back into lines and
 * columns. Each player table is a list of columns that pairs a heading with a cell kind, a byte
 * offset into PlayerRecord and a width. player_line walks such a list, writes names and letters
 * itself and leaves the numbers to column_value, while store_column_value puts a number back by
 * the same offset and width. team_section_text and universe_opening_text join the lines in a fixed
 * order. Nothing is kept between calls, but the offsets hold only while the record layouts stay as
 * they are.
 */
#include "interchange/textfmt.h"

#include <cstddef>
#include <cstring>

#include "model/averages.h"
#include "model/fixed_text.h"

namespace vellamore {

namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr char END_OF_FILE_BYTE = 26;

using C = TextCell;
using W = TextWidth;

constexpr TextColumn name_column{"Name", C::name, 0, W::none, true};
constexpr TextColumn team_column{"Team", C::team, 0, W::none, true};

// A number that lies in the record as it stands, `offset` bytes from its start. A call passes
// false for `read` where the same field already stands in the batting table.
constexpr TextColumn stored(std::string_view heading, std::uint16_t offset, TextWidth width,
                            bool read = true) {
    return TextColumn{heading, C::stored, offset, width, read};
}
// The sum of two neighbouring words, the split against left-handers at `offset` and the one
// against right-handers two bytes on. It is not read back, since a sum cannot be taken apart into
// its halves.
constexpr TextColumn total(std::string_view heading, std::uint16_t offset) {
    return TextColumn{heading, C::pair_total, offset, W::word, false};
}
// A value worked out when the line is written. `slot` travels in the offset member; for the
// fielding cells it is an index into putouts, assists and errors, not a byte offset.
constexpr TextColumn derived(std::string_view heading, TextCell cell, std::uint16_t slot = 0) {
    return TextColumn{heading, cell, slot, W::none, false};
}

// The order here is the order in the file. Totals and splits use the same bytes: with 300 at
// offset 38 (AB vs L) and 200 at 40 (AB vs R), the AB column shows 500. Columns can also share one
// byte, as Speed and Power do at 66 with a nibble each.
constexpr TextColumn batting_columns[] = {
    name_column,
    team_column,
    stored("Year", 24, W::word),
    stored("Pos 1", 36, W::byte),
    stored("Pos 2", 37, W::byte),
    {"Bats", C::bats, 35, W::none, true},
    {"Throws", C::throws, 35, W::none, true},
    stored("G", 68, W::word),
    total("AB", 38),
    total("H", 42),
    total("D", 46),
    total("T", 50),
    total("HR", 54),
    derived("HR%", C::zero),
    stored("R", 70, W::word),
    stored("RBI", 72, W::word),
    total("BB", 58),
    total("SO", 62),
    stored("SB", 82, W::word),
    stored("CS", 84, W::word),
    derived("BA", C::batting_average),
    derived("SA", C::slugging),
    derived("OBA", C::on_base),
    stored("GB", 86, W::word),
    stored("GBP", 88, W::word),
    stored("GBO", 90, W::word),
    derived("FB", C::fly_balls),
    stored("FBP", 92, W::word),
    stored("FBO", 94, W::word),
    stored("PAB", 96, W::word),
    stored("PH", 98, W::word),
    derived("PAve", C::zero),
    stored("AB vs R", 40, W::word),
    stored("H vs R", 44, W::word),
    stored("D vs R", 48, W::word),
    stored("T vs R", 52, W::word),
    stored("HR vs R", 56, W::word),
    derived("HR% vs R", C::zero),
    stored("BB vs R", 60, W::word),
    stored("SO vs R", 64, W::word),
    stored("AB vs L", 38, W::word),
    stored("H vs L", 42, W::word),
    stored("D vs L", 46, W::word),
    stored("T vs L", 50, W::word),
    stored("HR vs L", 54, W::word),
    derived("HR% vs L", C::zero),
    stored("BB vs L", 58, W::word),
    stored("SO vs L", 62, W::word),
    stored("Portrait #", 31, W::word),
    stored("Age", 29, W::byte),
    stored("Experience", 30, W::byte),
    stored("Height", 26, W::byte),
    stored("Weight", 27, W::word),
    stored("Available", 33, W::byte),
    stored("Skin", 35, W::low_bit),
    stored("Speed", 66, W::low_nibble),
    stored("Power", 66, W::high_nibble),
    stored("Bunt", 67, W::low_nibble),
    stored("Contact", 67, W::high_nibble),
    stored("Late&Close", 106, W::byte),
    stored("Scor Pos", 107, W::byte),
    stored("Streak", 108, W::low_nibble),
    stored("Day/Night", 108, W::high_nibble),
    stored("Home/Away", 109, W::low_nibble),
    stored("Turf/Grass", 109, W::high_nibble),
    {"Player Index **", C::player_index, 389, W::dword, true},
};
// table_heading places its extra blank by column number, so a column added or removed before GBO
// would move it; this count makes such a change stop the build.
static_assert(std::size(batting_columns) == 66);

// Two pitches share a byte: Pitch 1 and 2 are the low and high nibble of 255, Pitch 3 and 4 those
// of 256, and their qualities lie the same way in 257 and 258.
constexpr TextColumn pitching_columns[] = {
    name_column,
    team_column,
    {"Throws", C::throws, 35, W::none, false},
    stored("W", 261, W::word),
    stored("L", 263, W::word),
    derived("Pct.", C::win_percentage),
    derived("ERA", C::earned_run_average),
    stored("Earned Runs", 251, W::word),
    stored("G", 259, W::word),
    stored("GS", 267, W::word),
    stored("CG", 265, W::word),
    stored("SHO", 271, W::word),
    stored("Saves", 273, W::word),
    stored("IP", 249, W::word),
    stored("End", 253, W::byte),
    stored("Control", 254, W::low_nibble),
    stored("Velocity", 254, W::high_nibble),
    stored("Pitch 1", 255, W::low_nibble),
    stored("Quality 1", 257, W::low_nibble),
    stored("Pitch 2", 255, W::high_nibble),
    stored("Quality 2", 257, W::high_nibble),
    stored("Pitch 3", 256, W::low_nibble),
    stored("Quality 3", 258, W::low_nibble),
    stored("Pitch 4", 256, W::high_nibble),
    stored("Quality 4", 258, W::high_nibble),
    total("FACED", 221),
    total("H", 225),
    total("D", 229),
    total("T", 233),
    total("HR", 245),
    total("BB", 237),
    total("SO", 241),
    derived("OAV", C::zero),
    derived("OSA", C::zero),
    derived("OOB", C::zero),
    stored("Balk", 277, W::word),
    stored("WP", 279, W::word),
    stored("HB", 281, W::word),
    stored("IDP", 283, W::word),
    stored("IGB", 285, W::word),
    stored("IGBP", 287, W::word),
    stored("IGBO", 289, W::word),
    stored("IFBP", 291, W::word),
    stored("IFBO", 293, W::word),
    stored("Faced vs R", 223, W::word),
    stored("H vs R", 227, W::word),
    stored("D vs R", 231, W::word),
    stored("T vs R", 235, W::word),
    stored("HR vs R", 247, W::word),
    stored("BB vs R", 239, W::word),
    stored("Ks vs R", 243, W::word),
    stored("Faced vs L", 221, W::word),
    stored("H vs L", 225, W::word),
    stored("D vs L", 229, W::word),
    stored("T vs L", 233, W::word),
    stored("HR vs L", 245, W::word),
    stored("BB vs L", 237, W::word),
    stored("Ks vs L", 241, W::word),
    stored("Pit Late/Close", 297, W::low_nibble),
    stored("Pit Scor Pos", 297, W::high_nibble),
    stored("Pit Streak", 298, W::low_nibble),
    stored("Pit Day/Night", 298, W::high_nibble),
    stored("Pit Home/Away", 299, W::low_nibble),
    stored("Pit Turf/Grass", 299, W::high_nibble),
};
static_assert(std::size(pitching_columns) == 64);

// One row covers both positions of a player. The words of the second position lie two bytes after
// those of the first, such as putouts at 198 and 200, but G is the same field in both groups.
constexpr TextColumn fielding_columns[] = {
    name_column,
    team_column,
    stored("Year", 24, W::word, false),
    stored("Pos", 36, W::byte, false),
    stored("G", 68, W::word, false),
    derived("TC", C::chances, FIELDING_PRIMARY),
    stored("PO", 198, W::word),
    stored("Assist", 202, W::word),
    stored("DP", 210, W::word),
    stored("E", 206, W::word),
    derived("TCG", C::chances_per_game, FIELDING_PRIMARY),
    derived("FAve", C::fielding_average, FIELDING_PRIMARY),
    stored("Pos", 37, W::byte, false),
    stored("G", 68, W::word, false),
    derived("TC", C::chances, FIELDING_SECOND),
    stored("PO", 200, W::word),
    stored("Assist", 204, W::word),
    stored("DP", 212, W::word),
    stored("E", 208, W::word),
    derived("TCG", C::chances_per_game, FIELDING_SECOND),
    derived("FAve", C::fielding_average, FIELDING_SECOND),
    stored("Arm", 220, W::low_nibble),
    stored("Range", 220, W::high_nibble),
};
static_assert(std::size(fielding_columns) == 23);

// Each entry is a label, an offset into TeamRecord and a number of single bytes. From Rotation to
// Reserves the ranges join without a gap (113 + 5 = 118); GM-Stuff stands apart at 278.
constexpr ManagerLine manager_line_table[] = {
    {"Rotation", 113, 5},
    {"Long_Relief", 118, 8},
    {"Setup_Relief", 126, 8},
    {"Closer", 134, 1},
    {"Lineup-vs-Left-no-DH", 135, 9},
    {"Lineup-vs-Right-no-DH", 144, 9},
    {"Lineup-vs-Left-DH", 153, 9},
    {"Lineup-vs-Right-DH", 162, 9},
    {"Position-vs-Left-no-DH", 171, 9},
    {"Position-vs-Right-no-DH", 180, 9},
    {"Position-vs-Left-DH", 189, 9},
    {"Position-vs-Right-DH", 198, 9},
    {"Bench-vs-Left-no-DH", 207, 7},
    {"Bench-vs-Right-no-DH", 214, 7},
    {"Bench-vs-Left-DH", 221, 7},
    {"Bench-vs-Right-DH", 228, 7},
    {"Reserves", 235, 15},
    {"GM-Stuff", 278, 11},
};
static_assert(std::size(manager_line_table) == 18);
// Ties two of the plain offsets above to real members, so that a shift of either in TeamRecord
// fails at compile time.
static_assert(offsetof(TeamRecord, bench) == 207 && offsetof(TeamRecord, reserve_list) == 235);

// The headings of the eleven fielding columns of one position, as the heading line names them.
constexpr std::string_view fielding_group_headings[] = {
    "Pos", "G", "TC", "PO", "Assist", "DP", "E", "TCG", "FAve", "Arm", "Range"};

// The bytes are copied because many fields start at odd offsets, such as 27 or 261, where a wider
// read through a pointer could be misaligned. Bytes not copied stay zero, which gives the right
// number with the low byte first: 2C 01 reads as 300. `size` must not exceed 4.
std::uint32_t read_bytes(const PlayerRecord& player, std::uint16_t offset, std::size_t size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&player);
    std::uint32_t value = 0;
    std::memcpy(&value, bytes + offset, size);
    return value;
}

// Keeps the low `size` bytes of the value and drops the rest: 300 written with size 1 leaves 44.
void write_bytes(PlayerRecord& player, std::uint16_t offset, std::uint32_t value,
                 std::size_t size) {
    auto* bytes = reinterpret_cast<unsigned char*>(&player);
    std::memcpy(bytes + offset, &value, size);
}

std::uint32_t pair_sum(const PlayerRecord& player, std::uint16_t offset) {
    return read_bytes(player, offset, 2) + read_bytes(player, static_cast<std::uint16_t>(offset + 2), 2);
}

std::uint32_t chances_at(const PlayerRecord& player, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    return std::uint32_t{player.putouts[s]} + player.assists[s] + player.errors[s];
}

std::string player_name_column(const PlayerRecord& player) {
    return std::string(field_text(player.last_name)) + ", " +
           std::string(field_text(player.first_name));
}

std::string player_line(std::span<const TextColumn> columns, const PlayerRecord& player,
                        std::string_view team_name) {
    std::string line;
    for (const TextColumn& column : columns) {
        // An empty line marks the first column. This works because Name comes first in all three
        // tables and leaves at least its comma and blank, even for a player without names.
        if (!line.empty()) line += '\t';
        switch (column.cell) {
        case C::name: line += player_name_column(player); break;
        case C::team: line += team_name; break;
        // Either of two bits gives R, and only both clear give L. Throws uses another bit of the
        // same byte, so traits 0x08 is written as L, then R.
        case C::bats: line += (player.traits & 0x06) != 0 ? "R" : "L"; break;
        case C::throws: line += (player.traits & 0x08) != 0 ? "R" : "L"; break;
        default: line += std::to_string(column_value(column, player)); break;
        }
    }
    return line;
}

void add_line(std::string& out, std::string_view line) {
    out += line;
    out += LINE_END;
}

} // namespace

std::span<const TextColumn> table_columns(PlayerTable table) {
    switch (table) {
    case PlayerTable::batting: return batting_columns;
    case PlayerTable::pitching: return pitching_columns;
    default: return fielding_columns;
    }
}

std::span<const ManagerLine> manager_lines() { return manager_line_table; }

std::string table_heading(PlayerTable table) {
    std::string line;
    if (table == PlayerTable::fielding) {
        line = "Name\tTeam\tYear";
        for (int group = 0; group < 2; ++group) {
            line += ' ';
            for (std::string_view heading : fielding_group_headings) {
                line += '\t';
                line += heading;
            }
        }
        return line;
    }
    // One blank closes the heading before GBO (batting) and before HB (pitching).
    const std::size_t blank_after = table == PlayerTable::batting ? 25 : 37;
    const auto columns = table_columns(table);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += '\t';
        line += columns[i].heading;
        // The count starts at 1: 25 is met at i = 24, which is GBP, so the blank stands between
        // GBP and the tab before GBO.
        if (i + 1 == blank_after) line += ' ';
    }
    return line;
}

std::string fielding_caption() {
    return std::string(6, '\t') + "For Position 1" + std::string(8, '\t') + "For Position 2";
}

// The largest value that store_column_value can put into a field of this width without loss; a
// column without a width gives 0.
std::uint32_t width_limit(TextWidth width) {
    switch (width) {
    case W::byte: return 0xff;
    case W::word: return 0xffff;
    case W::dword: return 0xffffffffu;
    case W::low_nibble:
    case W::high_nibble: return 15;
    case W::low_bit: return 1;
    default: return 0;
    }
}

// Takes the number from the record's bytes or calculates it. Names and letters have no number here
// and would give 0; player_line handles them before it calls this.
std::uint32_t column_value(const TextColumn& column, const PlayerRecord& player) {
    switch (column.cell) {
    case C::stored:
    case C::player_index:
        switch (column.width) {
        case W::byte: return read_bytes(player, column.offset, 1);
        case W::word: return read_bytes(player, column.offset, 2);
        case W::dword: return read_bytes(player, column.offset, 4);
        case W::low_nibble: return read_bytes(player, column.offset, 1) & 0x0f;
        case W::high_nibble: return read_bytes(player, column.offset, 1) >> 4;
        case W::low_bit: return read_bytes(player, column.offset, 1) & 0x01;
        default: return 0;
        }
    case C::pair_total: return pair_sum(player, column.offset);
    case C::fly_balls: return 1000u - std::uint32_t{player.ground_balls};
    case C::batting_average: return static_cast<std::uint32_t>(bat_average(player, SPLIT_TOTAL));
    case C::slugging: return static_cast<std::uint32_t>(bat_slugging(player, SPLIT_TOTAL));
    case C::on_base: return static_cast<std::uint32_t>(bat_on_base(player, SPLIT_TOTAL));
    case C::win_percentage: {
        const std::uint32_t decisions = std::uint32_t{player.wins} + player.losses;
        // Thousandths, cut off and not rounded: 10 wins and 5 losses give 10000 / 15 = 666.
        // Without decisions the result is 0, which avoids a division by zero.
        return decisions == 0 ? 0 : std::uint32_t{player.wins} * 1000u / decisions;
    }
    case C::earned_run_average: return static_cast<std::uint32_t>(pit_era(player));
    case C::chances: return chances_at(player, column.offset);
    case C::chances_per_game:
        // Whole chances per game with the fraction dropped: 700 chances in 150 games give 4.
        return player.games == 0 ? 0 : chances_at(player, column.offset) / player.games;
    case C::fielding_average:
        return static_cast<std::uint32_t>(fld_fielding_pct(player, column.offset));
    default: return 0;
    }
}

// Goes by width alone and ignores the cell kind, so a column of width none changes nothing, and
// letters such as Bats are left to the caller. The value must lie within width_limit: it is not
// masked, and too large a low nibble would spill into its neighbour.
void store_column_value(const TextColumn& column, PlayerRecord& player, std::uint32_t value) {
    const std::uint32_t old_byte = read_bytes(player, column.offset, 1);
    switch (column.width) {
    case W::byte: write_bytes(player, column.offset, value, 1); break;
    case W::word: write_bytes(player, column.offset, value, 2); break;
    case W::dword: write_bytes(player, column.offset, value, 4); break;
    case W::low_nibble: write_bytes(player, column.offset, (old_byte & 0xf0) | value, 1); break;
    // The other half of the byte is kept: storing 5 in the high nibble of 0x37 gives 0x57, in the
    // low nibble 0x35.
    case W::high_nibble:
        write_bytes(player, column.offset, (old_byte & 0x0f) | (value << 4), 1);
        break;
    case W::low_bit: write_bytes(player, column.offset, (old_byte & 0xfe) | value, 1); break;
    default: break;
    }
}

// Looks at six characters, blanks counted, and then leaves the blanks out: "NL 95 B" gives
// "NL95X".
std::string universe_short_name(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size() && i < 6; ++i)
        if (name[i] != ' ') out += name[i];
    return out + "X";
}

// Writes the team line, the manager lines and the three player tables, in that order. `stats_flag`
// chooses the player block and also goes into the team line, which thus tells what statistics
// follow.
std::string team_section_text(const TeamRecord& team, int stats_flag) {
    std::string out;
    const std::string_view team_name = field_text(team.name);
    const auto header = reinterpret_cast<const unsigned char*>(&team);
    std::string line;
    for (const std::string& value :
         {std::string(team_name), std::string(field_text(team.abbreviation)),
          std::string(field_text(team.file_stem)), std::to_string(team.team_code),
          std::string(field_text(team.tag)), std::to_string(team.league),
          std::to_string(team.division), std::to_string(stats_flag),
          std::string(TEAM_LINE_WARNING)}) {
        // A tab follows the last value too, unlike in player lines. split_columns takes one
        // closing tab as the end of the last column, so it adds no empty one.
        line += value;
        line += '\t';
    }
    add_line(out, line);
    for (const ManagerLine& manager : manager_line_table) {
        line = std::string(manager.label) + '\t';
        for (int k = 0; k < manager.count; ++k) {
            line += std::to_string(header[manager.offset + k]);
            line += '\t';
        }
        add_line(out, line);
    }
    // Any flag other than the simulated one selects the historical block.
    const int block = stats_flag == TEXT_STATS_SIMULATED ? PLAYER_BLOCK_SIMULATED
                                                         : PLAYER_BLOCK_HISTORICAL;
    for (PlayerTable table : {PlayerTable::batting, PlayerTable::pitching, PlayerTable::fielding}) {
        if (table == PlayerTable::fielding) add_line(out, fielding_caption());
        add_line(out, table_heading(table));
        add_line(out, "");
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            // The historical block decides which slots are filled and who is a pitcher, whichever
            // statistics were asked for, so both kinds of export list the same players in the same
            // order.
            const PlayerRecord& identity = team_player(team, PLAYER_BLOCK_HISTORICAL, slot);
            if (identity.last_name[0] == 0) continue;
            if (table == PlayerTable::pitching && identity.position != 0) continue;
            // A copy, so that the derived values are computed on a record of its own.
            const PlayerRecord player = team_player(team, block, slot);
            add_line(out, player_line(table_columns(table), player, team_name));
        }
        add_line(out, "");
        add_line(out, "");
    }
    return out;
}

std::string universe_opening_text(const UniverseRecord& universe,
                                  const std::array<bool, 60>& slot_used) {
    std::string out;
    add_line(out, UNIVERSE_TEXT_HEADER);
    // The team count is the sum of the division counts and does not look at slot_used; it matches
    // the teams listed below only if the caller's slots agree with those counts.
    int teams = 0;
    for (int league = 0; league < 2; ++league)
        for (int division = 0; division < DIVISIONS; ++division)
            teams += universe.division_teams[league][division];
    std::string line = universe_short_name(field_text(universe.display_name)) + '\t' +
                       universe_short_name(field_text(universe.directory)) + '\t' +
                       std::to_string(teams) + '\t' +
                       std::string(field_text(universe.abbreviation)) + '\t' +
                       std::to_string(universe.leagues_in_use);
    for (int league = 0; league < 2; ++league)
        for (int division = 0; division < DIVISIONS; ++division)
            line += '\t' + std::to_string(universe.division_teams[league][division]);
    line += '\t';
    line += MAJORS_FILE_LABEL;
    add_line(out, line);
    // Both leagues get a line, whatever leagues_in_use says.
    for (int league = 0; league < 2; ++league) {
        const LeagueRecord& record = universe.leagues[league];
        line = std::string(field_text(record.name)) + '\t' +
               std::string(field_text(record.abbreviation));
        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            // Slots run through league 0 and then league 1, LEAGUE_TEAMS each. An unused slot is
            // left out altogether, not written as empty columns, so the place of the division
            // counts depends on how many teams are listed.
            if (!slot_used[static_cast<std::size_t>(league * LEAGUE_TEAMS + index)]) continue;
            line += '\t' + std::string(field_text(record.team_stems[index])) + '\t' +
                    std::string(field_text(record.team_abbreviations[index]));
        }
        for (int division = 0; division < DIVISIONS; ++division)
            line += '\t' + std::to_string(record.division_teams[division]);
        add_line(out, line);
    }
    return out;
}

// Empty columns inside the line are kept, so that later ones hold their place: "a", tab, tab, "b"
// gives three columns, while "a" and one tab give one. The views point into `line`, whose text
// must outlive them.
std::vector<std::string_view> split_columns(std::string_view line) {
    std::vector<std::string_view> columns;
    if (line.empty()) return columns;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            if (start < line.size()) columns.push_back(line.substr(start));
            break;
        }
        columns.push_back(line.substr(start, tab - start));
        start = tab + 1;
        if (start == line.size()) break; // one tab closing the line ends the last column
    }
    return columns;
}

// Everything from the first end-of-file byte on is ignored. Carriage returns are dropped wherever
// they stand, so lines may end with or without one.
std::vector<std::string> text_file_lines(std::string_view bytes) {
    const std::size_t end = bytes.find(END_OF_FILE_BYTE);
    if (end != std::string_view::npos) bytes = bytes.substr(0, end);
    std::vector<std::string> lines;
    std::string line;
    for (char c : bytes) {
        if (c == '\r') continue;
        if (c == '\n') {
            // Blank lines are kept as empty strings, so the result still shows the gaps that
            // team_section_text puts around its tables.
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    // A last line without a line end still counts, but a closing line end adds no empty line.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

} // namespace vellamore
