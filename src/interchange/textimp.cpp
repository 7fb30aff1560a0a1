/*
 * Turns the lines of a text file back into team and universe records and writes them to disk only
 * after everything needed has been read without a fault. One Lines cursor is handed down through
 * readers that each consume their own lines, so they have to run in file order. A reader returns
 * an empty optional for success, and the first Fault goes straight up to become the ImportOutcome.
 * Players gather in a temporary block, batting first because the other tables look them up there
 * by name. They are then copied into the team's player blocks, and only after that can the manager
 * plan be checked against them.
 */
#include "interchange/textimp.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <system_error>
#include <vector>

#include "editor/newuniv.h"
#include "editor/teamfile.h"
#include "engine/backgame.h"
#include "interchange/textfmt.h"
#include "model/fixed_text.h"
#include "model/ratings.h"
#include "model/roster.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/schedule.h"

namespace vellamore {

namespace {

constexpr std::uint16_t IMPORTED_SOURCE_YEAR = 1994;
constexpr std::uint8_t IMPORTED_RATING_MODE = 1;
constexpr std::uint8_t HIGHEST_POSITION_CODE = 9; // 0 pitcher .. 8 right field, 9 DH

// A fault found while reading: the line (1-based) and what is wrong with it.
struct Fault {
    std::size_t line = 0;
    std::string text;
};

// The lines of the file and the reading position.
class Lines {
  public:
    explicit Lines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    bool at_end() const { return next_ >= lines_.size(); }
    // The caller has to test at_end() first; neither this nor take() checks the position.
    std::string_view peek() const { return lines_[next_]; }
    std::size_t number() const { return next_ + 1; } // of the line read next
    // The view points into lines_, which does not change after construction, so it stays good
    // while the position moves on.
    std::string_view take() { return lines_[next_++]; }
    void skip() { ++next_; }

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

std::optional<Fault> fault_at(std::size_t line, std::string text) {
    return Fault{line, std::move(text)};
}

// Only a to z are changed; other bytes pass through as they are. It serves the fault messages and
// the comparison of file stems.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A plain decimal number that fits `limit`.
std::optional<std::uint32_t> plain_number(std::string_view text, std::uint32_t limit) {
    // Ten digits are enough for 4294967295, and at most 9999999999 can build up in the 64-bit sum,
    // so it cannot wrap before the limit is tested. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > limit) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Reads a number column into value; the fault names the column.
std::optional<Fault> read_number(const std::vector<std::string_view>& columns, std::size_t index,
                                 std::string_view heading, std::uint32_t limit,
                                 std::size_t line, std::uint32_t& value) {
    // A fault leaves value as it was; the callers return at once and do not use it.
    if (index >= columns.size()) return fault_at(line, "MISSING COLUMN " + upper(heading));
    const auto number = plain_number(columns[index], limit);
    if (!number) {
        // Separates a number that is too large from text that is no number: with a limit of 255,
        // "300" does not fit, while "12a" is not a number. The test for empty text is needed
        // because all_of is true for an empty range.
        const bool digits = !columns[index].empty() &&
                            std::all_of(columns[index].begin(), columns[index].end(),
                                        [](char c) { return c >= '0' && c <= '9'; });
        return fault_at(line, upper(heading) + (digits ? " DOES NOT FIT" : " IS NOT A NUMBER"));
    }
    value = *number;
    return std::nullopt;
}

std::string_view cut(std::string_view text, std::size_t length) {
    return text.substr(0, std::min(text.size(), length));
}

// ---- One team section ----

struct Section {
    // make_unique value-initialises the record, so parts the text does not carry do not start with
    // leftover heap bytes.
    std::unique_ptr<TeamRecord> team = std::make_unique<TeamRecord>();
    std::string stem; // as the team line gives it
    std::size_t team_line = 0;
    int stats_flag = 0;
    // Counts the batting lines read; the imported players stand in slots 0 to players - 1.
    int players = 0;
    bool plan_rebuilt = false;
};

using PlayerBlock = std::array<PlayerRecord, TEAM_PLAYER_SLOTS>;

// Takes a line without testing for the end of the file, so the caller must know that one is left;
// both import functions check this before calling.
std::optional<Fault> read_team_line(Lines& lines, Section& section) {
    section.team_line = lines.number();
    const auto columns = split_columns(lines.take());
    const std::size_t line = section.team_line;
    if (columns.empty() || columns[0].empty()) return fault_at(line, "THE TEAM HAS NO NAME");
    // Columns 0 to 4 are indexed directly below, while 5 to 7 go through read_number, which
    // reports a missing column itself.
    if (columns.size() < 5) return fault_at(line, "MISSING COLUMNS IN THE TEAM LINE");
    TeamRecord& team = *section.team;
    set_field_text(team.name, columns[0]);
    set_field_text(team.abbreviation, columns[1]);
    // Kept at full length beside the trimmed record field, so that check_section_place compares
    // the whole text with the league line.
    section.stem = std::string(columns[2]);
    set_field_text(team.file_stem, cut(columns[2], sizeof team.file_stem - 1));
    set_field_text(team.tag, columns[4]);
    std::uint32_t value = 0;
    if (auto f = read_number(columns, 3, "TEAM CODE", 0xff, line, value)) return f;
    team.team_code = static_cast<std::uint8_t>(value);
    if (auto f = read_number(columns, 5, "LEAGUE", 0xff, line, value)) return f;
    team.league = static_cast<std::uint8_t>(value);
    if (auto f = read_number(columns, 6, "DIVISION", 0xff, line, value)) return f;
    team.division = static_cast<std::uint8_t>(value);
    // The limit is the full 32-bit range so that a flag of 7 gets the message about 0 or 1 and not
    // the general one about fitting.
    if (auto f = read_number(columns, 7, "STATISTICS FLAG", 0xffffffffu, line, value)) return f;
    if (value > 1) return fault_at(line, "THE STATISTICS FLAG IS NOT 0 OR 1");
    section.stats_flag = static_cast<int>(value);
    return std::nullopt;
}

std::optional<Fault> read_manager_lines(Lines& lines, TeamRecord& team) {
    // The descriptors give byte offsets into the record, so it is addressed as plain bytes here.
    auto* header = reinterpret_cast<unsigned char*>(&team);
    for (const ManagerLine& manager : manager_lines()) {
        if (lines.at_end()) return fault_at(lines.number(), "THE FILE ENDS IN THE MANAGER LINES");
        const std::size_t line = lines.number();
        const auto columns = split_columns(lines.take());
        for (std::size_t k = 0; k < manager.count; ++k) {
            std::uint32_t value = 0;
            // Column 0 is the label, so value k stands in column k + 1. The label in the file is
            // not compared: the lines are told apart by their order alone, and columns past the
            // count are ignored.
            if (auto f = read_number(columns, k + 1, manager.label, 0xff, line, value)) return f;
            header[manager.offset + k] = static_cast<unsigned char>(value);
        }
    }
    return std::nullopt;
}

// Passes the lines before the table's heading, the heading and the line after it.
std::optional<Fault> find_heading(Lines& lines, PlayerTable table) {
    while (!lines.at_end()) {
        const auto columns = split_columns(lines.take());
        if (columns.empty()) continue;
        // The pitching heading may be in any case, but the other two must read exactly "Name"; a
        // line starting "NAME" is passed over while one of those is sought.
        const bool found = table == PlayerTable::pitching ? same_name_ignoring_case(columns[0], "Name")
                                                          : columns[0] == "Name";
        if (!found) continue;
        // A heading on the last line has no room for a table, so it gets the same fault as no
        // heading at all.
        if (lines.at_end()) break;
        lines.skip();
        return std::nullopt;
    }
    // Indexed by the PlayerTable value, so the order has to stay that of the enumeration.
    static constexpr std::string_view names[] = {"BATTING", "PITCHING", "FIELDING"};
    return fault_at(lines.number(), "THE FILE ENDS BEFORE THE " +
                                        std::string(names[static_cast<int>(table)]) + " TABLE");
}

struct NameColumn {
    std::string last;
    std::string first;
};

// The name column: "last, first", possibly in double quotes. An empty last name ends the table.
std::optional<Fault> read_name(std::string_view column, std::size_t line, NameColumn& name) {
    // The quotes go one at a time: "Smith, John" in quotes loses the first one here, splits at the
    // comma into Smith and the rest, then loses the blank and the closing quote, leaving Smith and
    // John.
    if (!column.empty() && column.front() == '"') column.remove_prefix(1);
    const std::size_t comma = column.find(',');
    if (comma == std::string_view::npos) {
        // This is success with name.last still empty, which read_table takes as the end of the
        // table.
        if (column.empty()) return std::nullopt;
        return fault_at(line, "THE NAME HAS NO COMMA");
    }
    // The cuts to 12 and 8 characters are made for all three tables alike, so a long name in the
    // pitching table is shortened just as it was when the batting table stored it.
    name.last = std::string(cut(column.substr(0, comma), 12));
    std::string_view first = column.substr(comma + 1);
    if (!first.empty()) first.remove_prefix(1); // the blank after the comma
    if (!first.empty() && first.back() == '"') first.remove_suffix(1);
    name.first = std::string(cut(first, 8));
    return std::nullopt;
}

// Testing for empty first keeps front() from being called on an empty line. A line that starts
// with a blank counts as the end too, whatever follows the blank.
bool ends_table(std::string_view line) { return line.empty() || line.front() == ' '; }

// Looks only at the slots filled from the batting table. When two players share a name, the lower
// slot is returned.
int find_player(const PlayerBlock& block, int players, const NameColumn& name) {
    for (int slot = 0; slot < players; ++slot) {
        const PlayerRecord& player = block[static_cast<std::size_t>(slot)];
        if (same_name_ignoring_case(field_text(player.last_name), name.last) &&
            same_name_ignoring_case(field_text(player.first_name), name.first))
            return slot;
    }
    return -1;
}

// A row that cannot belong to the player becomes PLAYER_ID_NONE and is no fault. For a pitcher,
// row 55 is kept because 55 % 40 = 15, but row 56 gives 16 and is dropped. The player's position
// must already be in the record when this runs.
std::uint32_t checked_player_index(std::uint32_t index, const PlayerRecord& player) {
    if (index >= HEAD_TO_HEAD_ROWS) return PLAYER_ID_NONE;
    if (player.position == 0 && index % HEAD_TO_HEAD_GROUP >= HEAD_TO_HEAD_PITCHER_ROWS)
        return PLAYER_ID_NONE;
    return index;
}

// Reads the columns after the name into the player; the team column renames the team.
std::optional<Fault> read_columns(PlayerTable table, const std::vector<std::string_view>& columns,
                                  std::size_t line, PlayerRecord& player,
                                  std::string& team_name) {
    const auto descriptors = table_columns(table);
    // The first absent column has the index columns.size(): a line of 5 columns in a longer table
    // is reported with the heading of descriptor 5. Past this test, columns[i] is in range for
    // every descriptor.
    if (columns.size() < descriptors.size())
        return fault_at(line, "MISSING COLUMN " + upper(descriptors[columns.size()].heading));
    // Starts at 1 because read_name has already dealt with column 0.
    for (std::size_t i = 1; i < descriptors.size(); ++i) {
        const TextColumn& column = descriptors[i];
        if (!column.read) continue;
        switch (column.cell) {
        // Each line overwrites the name, so the last player line read decides what the team is
        // called.
        case TextCell::team: team_name = std::string(cut(columns[i], 14)); break;
        case TextCell::bats:
            // Both bits of 0x06 are cleared before 0x02 is set or left out, so an earlier value
            // cannot linger. Any text but "L" counts as right-handed, without a fault.
            player.traits = static_cast<std::uint8_t>(
                (player.traits & ~0x06) | (same_name_ignoring_case(columns[i], "L") ? 0 : 0x02));
            break;
        case TextCell::throws:
            player.traits = static_cast<std::uint8_t>(
                (player.traits & ~0x08) | (same_name_ignoring_case(columns[i], "L") ? 0 : 0x08));
            break;
        case TextCell::stored:
        case TextCell::player_index: {
            std::uint32_t value = 0;
            // The limit comes from the column's width, because store_column_value expects a number
            // that already fits its field.
            if (auto f = read_number(columns, i, column.heading, width_limit(column.width), line,
                                     value))
                return f;
            if (column.cell == TextCell::player_index) value = checked_player_index(value, player);
            store_column_value(column, player, value);
            break;
        }
        // The remaining cells are names or figures worked out from other fields, so there is
        // nothing of their own to store.
        default: break;
        }
    }
    return std::nullopt;
}

// Reads one table's player lines; the batting table fills the block, the others are matched to
// its players by name.
std::optional<Fault> read_table(Lines& lines, PlayerTable table, PlayerBlock& block,
                                int& players, std::string& team_name) {
    if (auto f = find_heading(lines, table)) return f;
    // For batting this bound keeps players++ inside the block. For fielding it is the number of
    // batting players: with 20 of them, a 21st fielding line is refused even if its name is known.
    const int most = table == PlayerTable::pitching ? TEAM_PLAYER_SLOTS
                     : table == PlayerTable::batting ? TEAM_PLAYER_SLOTS
                                                     : players;
    int read = 0;
    while (true) {
        // The table needs a closing line, so a file that stops right after its last player is a
        // fault.
        if (lines.at_end()) return fault_at(lines.number(), "THE FILE ENDS INSIDE A TABLE");
        const std::size_t line = lines.number();
        const std::string_view text = lines.take();
        if (ends_table(text)) return std::nullopt;
        const auto columns = split_columns(text);
        NameColumn name;
        if (auto f = read_name(columns[0], line, name)) return f;
        // The closing line has been consumed by now, and the next find_heading starts on the line
        // below it.
        if (name.last.empty()) return std::nullopt;
        // Tested after the end of the table is ruled out and before a slot is taken, so a table of
        // exactly the largest size still closes normally.
        if (read == most) return fault_at(line, "TOO MANY PLAYERS IN THE TABLE");
        ++read;
        PlayerRecord* player = nullptr;
        // Made anew for each line, so nothing carries over from one unknown player to the next.
        PlayerRecord unmatched{};
        if (table == PlayerTable::batting) {
            player = &block[static_cast<std::size_t>(players++)];
            set_field_text(player->last_name, name.last);
            set_field_text(player->first_name, name.first);
            player->rating_mode = IMPORTED_RATING_MODE;
        } else {
            const int slot = find_player(block, players, name);
            if (slot < 0) {
                debug_log(table == PlayerTable::pitching ? "couldn't find record "
                                                         : "couldn't find ");
                player = &unmatched; // read for its faults, then dropped
            } else {
                player = &block[static_cast<std::size_t>(slot)];
            }
        }
        if (auto f = read_columns(table, columns, line, *player, team_name)) return f;
    }
}

// ---- The manager plan ----

bool names_player(std::uint8_t slot, int players) { return slot < players; }

// True when the plan names only imported players, each in a place he can fill: pitchers in the
// staff, position players in the batting orders and benches, no one twice in a list, and
// position codes in range. A plan that fails is rebuilt.
bool plan_fits_players(const TeamRecord& team, int players) {
    // Reads positions from the historical block, which fill_blocks fills in full for either
    // statistics flag, so fill_blocks must have run before the plan is checked.
    auto is_pitcher = [&team](std::uint8_t slot) {
        return team.players[PLAYER_BLOCK_HISTORICAL][slot].position == 0;
    };
    auto list_fits = [&](const std::uint8_t* slots, int count, bool pitchers,
                         std::set<std::uint8_t>& seen) {
        for (int i = 0; i < count; ++i) {
            const std::uint8_t slot = slots[i];
            // Empty entries may occur any number of times and do not enter the set.
            if (slot == TEAM_NO_PLAYER) continue;
            // The range test stands first so that is_pitcher is asked only about slots that hold
            // an imported player.
            if (!names_player(slot, players) || is_pitcher(slot) != pitchers) return false;
            if (!seen.insert(slot).second) return false;
        }
        return true;
    };
    // One set serves the whole staff: a pitcher who is both in the rotation and the closer fails
    // the check.
    std::set<std::uint8_t> staff;
    if (!list_fits(team.rotation, ROTATION_SIZE, true, staff) ||
        !list_fits(team.long_relievers, RELIEVER_LIST_SIZE, true, staff) ||
        !list_fits(team.short_relievers, RELIEVER_LIST_SIZE, true, staff) ||
        !list_fits(&team.closer, 1, true, staff))
        return false;
    for (int dh = 0; dh < 2; ++dh) {
        for (int hand = 0; hand < 2; ++hand) {
            // A new set for each of the four lineups lets a player appear in all of them, but not
            // in both the order and the bench of the same one.
            std::set<std::uint8_t> lineup;
            if (!list_fits(team.batting_orders[dh][hand], BATTING_PLACES, false, lineup) ||
                !list_fits(team.bench[dh][hand], BENCH_SIZE, false, lineup))
                return false;
            for (std::uint8_t position : team.batting_positions[dh][hand])
                if (position > HIGHEST_POSITION_CODE) return false;
        }
    }
    // The reserves may be pitchers or position players, so only the slot range is checked here;
    // repeats are not looked for.
    for (std::uint8_t slot : team.reserve_list)
        if (slot != TEAM_NO_PLAYER && !names_player(slot, players)) return false;
    return true;
}

// ---- Filling the blocks ----

void stamp(PlayerRecord& player, std::uint8_t code) {
    sanitise_player_ratings(player);
    player.team_code = code;
}

// The team code must be final before this runs, since it is stamped into each copied player. Slots
// from players upward are left as the record was created.
void fill_blocks(TeamRecord& team, PlayerBlock& block, int players, int stats_flag) {
    const std::uint8_t code = team.team_code;
    auto copy_block = [&](int into) {
        for (int slot = 0; slot < players; ++slot) {
            PlayerRecord& player = team.players[into][slot];
            player = block[static_cast<std::size_t>(slot)];
            // The assignment above replaces the whole record, so the ratings and the code have to
            // be set again in every copy.
            stamp(player, code);
        }
    };
    // Historical figures go whole into the historical block, while the simulated block is given
    // only the players' identity. A simulated section fills both blocks with the same full
    // records.
    if (stats_flag == TEXT_STATS_HISTORICAL) {
        copy_block(PLAYER_BLOCK_HISTORICAL);
        for (int slot = 0; slot < players; ++slot)
            copy_player_identity(team.players[PLAYER_BLOCK_HISTORICAL][slot],
                                 team.players[PLAYER_BLOCK_SIMULATED][slot]);
    } else {
        copy_block(PLAYER_BLOCK_SIMULATED);
        copy_block(PLAYER_BLOCK_HISTORICAL);
    }
    // These three blocks receive full copies whichever season the text carries.
    for (int into : {PLAYER_BLOCK_PLAYING, PLAYER_BLOCK_CAREER, PLAYER_BLOCK_RATINGS})
        copy_block(into);
}

// Reads a whole team section. With a code, league and division given (a team file: 255, in no
// league) the section's own are replaced before the players are stamped.
std::optional<Fault> read_section(Lines& lines, Section& section,
                                  std::optional<std::uint8_t> no_league) {
    if (auto f = read_team_line(lines, section)) return f;
    TeamRecord& team = *section.team;
    if (no_league) {
        team.team_code = *no_league;
        team.league = *no_league;
        team.division = *no_league;
    }
    if (auto f = read_manager_lines(lines, team)) return f;
    auto block = std::make_unique<PlayerBlock>();
    // Starts as the name in the team line, which stands if the team column of the tables never
    // replaces it.
    std::string team_name(field_text(team.name));
    for (PlayerTable table : {PlayerTable::batting, PlayerTable::pitching, PlayerTable::fielding})
        if (auto f = read_table(lines, table, *block, section.players, team_name)) return f;
    fill_blocks(team, *block, section.players, section.stats_flag);
    set_field_text(team.name, team_name);
    // The plan came in as raw bytes from the manager lines, when no player was known yet; this is
    // the first moment at which its slots can be tested. A plan that does not fit is replaced and
    // the import goes on.
    if (!plan_fits_players(team, section.players)) {
        remanage_team(team);
        section.plan_rebuilt = true;
        debug_log("imported team " + std::string(field_text(team.name)) +
                  ": its lineups and pitching staff named players it does not have and were "
                  "rebuilt");
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> read_text_file(std::string_view path) {
    // Opened as binary so that carriage returns and a byte 26 reach text_file_lines untouched;
    // text mode on Windows would handle them first.
    host::File file(path, "rb");
    if (!file.is_open()) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
    return text_file_lines(bytes);
}

ImportOutcome failed(const Fault& fault) {
    return ImportOutcome{false, "LINE " + std::to_string(fault.line) + ":", fault.text};
}

// For troubles that belong to no line: with where empty, message() gives the text alone.
ImportOutcome refused(std::string text) { return ImportOutcome{false, "", std::move(text)}; }

// For directory 7 and stem ABC the result is teams35\7\ABC.t35.
std::string team_file_path(std::string_view directory, std::string_view stem) {
    return "teams35\\" + std::string(directory) + "\\" + std::string(stem) + ".t35";
}

// The file is the record's memory image, so its layout follows TeamRecord exactly. The name comes
// from file_stem, which has to be set before the call.
bool write_team(std::string_view directory, const TeamRecord& team) {
    return host::write_file_atomic(team_file_path(directory, field_text(team.file_stem)), &team,
                                   sizeof team);
}

// ---- The universe's opening lines ----

struct UniverseText {
    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
    int teams = 0;
    int first_league_teams = 0;
    std::vector<std::string> stems; // in file order: first league by division, then second
};

// Column 1 is not read. The team count is checked against the division sizes, because the number
// of stems, sections and places later all rest on the two agreeing.
std::optional<Fault> read_universe_line(Lines& lines, UniverseText& text) {
    if (lines.at_end()) return fault_at(lines.number(), "THE UNIVERSE LINE IS MISSING");
    const std::size_t line = lines.number();
    const auto columns = split_columns(lines.take());
    UniverseRecord& universe = *text.universe;
    if (columns.empty() || columns[0].empty()) return fault_at(line, "THE UNIVERSE HAS NO NAME");
    set_field_text(universe.display_name, columns[0]);
    std::uint32_t value = 0;
    if (auto f = read_number(columns, 2, "TEAM COUNT", 0xff, line, value)) return f;
    text.teams = static_cast<int>(value);
    // Reading column 2 has only shown that three columns exist, so column 3 needs its own test
    // before it is indexed.
    if (columns.size() < 4) return fault_at(line, "MISSING COLUMN ABBREVIATION");
    set_field_text(universe.abbreviation, columns[3]);
    if (auto f = read_number(columns, 4, "LEAGUES", 0xff, line, value)) return f;
    universe.leagues_in_use = static_cast<std::uint8_t>(value);
    int sum = 0;
    for (int league = 0; league < 2; ++league) {
        for (int division = 0; division < DIVISIONS; ++division) {
            // With three divisions to a league, the second league's last division is in column 5 +
            // 3 + 2 = 10.
            const std::size_t at = 5 + static_cast<std::size_t>(league * DIVISIONS + division);
            // Capping a division at DIVISION_TEAMS keeps the indexes built from it in
            // read_league_line within that division's own stretch.
            if (auto f = read_number(columns, at, "DIVISION SIZE", DIVISION_TEAMS, line, value))
                return f;
            universe.division_teams[league][division] = static_cast<std::uint8_t>(value);
            sum += static_cast<int>(value);
            if (league == 0) text.first_league_teams += static_cast<int>(value);
        }
    }
    if (sum != text.teams) return fault_at(line, "THE TEAM COUNT IS NOT THE DIVISIONS' SUM");
    return std::nullopt;
}

std::optional<Fault> read_league_line(Lines& lines, UniverseText& text, int league_number,
                                      std::set<std::string>& stems_seen) {
    if (lines.at_end()) return fault_at(lines.number(), "A LEAGUE LINE IS MISSING");
    const std::size_t line = lines.number();
    const auto columns = split_columns(lines.take());
    UniverseRecord& universe = *text.universe;
    LeagueRecord& league = universe.leagues[league_number];
    const std::uint8_t* sizes = universe.division_teams[league_number];
    const std::size_t teams = std::size_t{sizes[0]} + sizes[1] + sizes[2];
    // Name and abbreviation, two columns per team, then the division sizes: 14 teams in three
    // divisions need 2 + 28 + 3 = 33 columns. The exact match lets the loops below index without
    // further tests.
    if (columns.size() != 2 + 2 * teams + DIVISIONS)
        return fault_at(line, "THE LEAGUE LINE DOES NOT HOLD " + std::to_string(teams) + " TEAMS");
    set_field_text(league.name, columns[0]);
    set_field_text(league.abbreviation, columns[1]);
    std::size_t at = 2;
    for (int division = 0; division < DIVISIONS; ++division) {
        for (int k = 0; k < sizes[division]; ++k, at += 2) {
            const std::string_view stem = columns[at];
            // The stem becomes part of a path when the team is written, so it has to be a valid
            // file name first.
            if (!host::is_valid_file_stem(stem))
                return fault_at(line, "BAD TEAM FILE NAME " + upper(cut(stem, 12)));
            // Compared in upper case because Windows file names ignore case. The set is shared by
            // both leagues, as all the team files go into one directory.
            if (!stems_seen.insert(upper(stem)).second)
                return fault_at(line, "TEAM FILE NAME " + upper(stem) + " REPEATS");
            // Each division owns DIVISION_TEAMS entries however few teams it has, so the third
            // begins at 2 * DIVISION_TEAMS and shorter ones leave gaps.
            const int index = DIVISION_TEAMS * division + k;
            set_field_text(league.team_stems[index], stem);
            set_field_text(league.team_abbreviations[index], columns[at + 1]);
            text.stems.emplace_back(stem);
        }
    }
    for (int division = 0; division < DIVISIONS; ++division, ++at) {
        std::uint32_t value = 0;
        if (auto f = read_number(columns, at, "DIVISION SIZE", DIVISION_TEAMS, line, value))
            return f;
        if (value != sizes[division])
            return fault_at(line, "ITS DIVISIONS DISAGREE WITH THE UNIVERSE LINE");
        league.division_teams[division] = static_cast<std::uint8_t>(value);
    }
    return std::nullopt;
}

// Where the i-th team of the file stands: its league and its index in that league.
struct TeamPlace {
    int league;
    int index;
};

// Maps the file's unbroken team order onto the spaced league indexes. With division sizes 5, 4 and
// 5, team 7 is past the first five but below nine, so it is the second division's entry 2, at
// DIVISION_TEAMS + 2.
TeamPlace place_of_team(const UniverseRecord& universe, int i, int first_league_teams) {
    const int league = i < first_league_teams ? 0 : 1;
    const int p = league == 0 ? i : i - first_league_teams;
    const int x = universe.division_teams[league][0];
    const int y = universe.division_teams[league][1];
    if (p < x) return {league, p};
    if (p < x + y) return {league, DIVISION_TEAMS + (p - x)};
    return {league, 2 * DIVISION_TEAMS + (p - x - y)};
}

std::optional<Fault> check_section_place(const Section& section, const UniverseText& text,
                                         int i) {
    const TeamRecord& team = *section.team;
    const std::size_t line = section.team_line;
    // This comparison minds case, unlike the test for repeated stems.
    if (section.stem != text.stems[static_cast<std::size_t>(i)])
        return fault_at(line, "THE FILE NAME DIFFERS FROM THE LEAGUE LINE'S");
    const TeamPlace place = place_of_team(*text.universe, i, text.first_league_teams);
    // Dividing the index by DIVISION_TEAMS gives back the division, since each one has a stretch
    // of that length.
    if (team.team_code != make_team_code(place.league, place.index) ||
        team.league != place.league || team.division != place.index / DIVISION_TEAMS)
        return fault_at(line, "THE TEAM CODE, LEAGUE OR DIVISION IS WRONG");
    return std::nullopt;
}

// Only lines with no characters are skipped; a line of blanks would be taken as the team line.
void skip_empty_lines(Lines& lines) {
    while (!lines.at_end() && lines.peek().empty()) lines.skip();
}

} // namespace

ImportOutcome import_team_text(std::string_view path) {
    if (current_universe == nullptr) return refused("NO UNIVERSE IS LOADED.");
    const std::string_view directory = field_text(current_universe->directory);
    if (!host::is_valid_file_stem(directory)) return refused("THE UNIVERSE HAS NO DIRECTORY.");
    auto file_lines = read_text_file(path);
    if (!file_lines) return refused("THE FILE CANNOT BE READ.");
    Lines lines(std::move(*file_lines));
    if (lines.at_end()) return refused("THE FILE IS EMPTY.");
    Section section;
    // TEAM_CODE_NONE stands in for code, league and division alike. Lines after this one section
    // are not looked at.
    if (auto f = read_section(lines, section, TEAM_CODE_NONE)) return failed(*f);
    // Replaces the stem from the text, and must come before write_team, which builds the path from
    // this field.
    set_field_text(section.team->file_stem, make_team_file_name());
    if (!write_team(directory, *section.team)) return refused("THE TEAM FILE COULD NOT BE WRITTEN.");
    return ImportOutcome{true, "", ""};
}

ImportOutcome import_universe_text(std::string_view path) {
    auto file_lines = read_text_file(path);
    if (!file_lines) return refused("THE FILE CANNOT BE READ.");
    Lines lines(std::move(*file_lines));
    if (lines.at_end()) return refused("THE FILE IS EMPTY.");
    // Passed over without comparing its wording.
    lines.skip(); // the header line
    UniverseText text;
    std::set<std::string> stems_seen;
    if (auto f = read_universe_line(lines, text)) return failed(*f);
    for (int league = 0; league < 2; ++league)
        if (auto f = read_league_line(lines, text, league, stems_seen)) return failed(*f);
    UniverseRecord& universe = *text.universe;
    // All teams stay in memory until the last one is checked, so a fault in the final section
    // still leaves nothing on disk.
    std::vector<Section> sections(static_cast<std::size_t>(text.teams));
    for (int i = 0; i < text.teams; ++i) {
        skip_empty_lines(lines);
        if (lines.at_end())
            return failed(Fault{lines.number(), "THE FILE ENDS BEFORE TEAM " +
                                                     std::to_string(i + 1) + " OF " +
                                                     std::to_string(text.teams)});
        Section& section = sections[static_cast<std::size_t>(i)];
        // No replacement code is given, so the values of the team line stay and
        // check_section_place can hold them against the league lines.
        if (auto f = read_section(lines, section, std::nullopt)) return failed(*f);
        if (auto f = check_section_place(section, text, i)) return failed(*f);
        const TeamPlace place = place_of_team(universe, i, text.first_league_teams);
        set_field_text(universe.team_pool[i], section.stem);
        // Taken from the record after its section is read, so a name changed in the team column
        // shows up in the league as well.
        set_field_text(universe.leagues[place.league].team_names[place.index],
                       field_text(section.team->name));
    }
    universe.source_year = IMPORTED_SOURCE_YEAR;
    universe.gm_mode = 0;
    for (LeagueRecord& league : universe.leagues)
        for (ScheduleEntry& entry : league.schedule) clear_schedule_entry(entry);
    // The directory field is read only after this call, and nothing touches the disk before it.
    if (create_universe_directory(universe) == NO_FREE_UNIVERSE_NUMBER)
        return refused("NO UNIVERSE NUMBER IS FREE.");
    const std::string directory(field_text(universe.directory));
    bool written = true;
    // Once one write has failed, the && keeps the remaining ones from being tried.
    for (const Section& section : sections) written = written && write_team(directory, *section.team);
    // The universe record goes last, after all of its team files are in place.
    written = written && host::write_file_atomic("teams35\\" + directory + "\\" + directory + ".m35",
                                                 &universe, sizeof universe);
    if (!written) {
        // Takes back a half-written universe, including the teams that were written before the
        // failure.
        remove_universe_directory(directory);
        return refused("THE UNIVERSE COULD NOT BE WRITTEN.");
    }
    return ImportOutcome{true, "", ""};
}

} // namespace vellamore
