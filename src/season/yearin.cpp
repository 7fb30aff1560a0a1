/*
 * Compares players' season and career figures with the record book in "records.use" and turns
 * broken records and retired players into text lines. The checks read an entry, compare a figure
 * from a PlayerRecord, move the old record down with replace_record and write the entry back. The
 * list functions later read the files again, pick book entries by year, fill the shared line
 * arrays from index 0 and return how many lines are valid. The current universe's year is stamped
 * on new records, so a check has to run while it still holds the year meant.
 */
#include "season/yearin.h"

#include <cstring>
#include <vector>

#include "manager/callup.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/stutil.h"
#include "model/universe.h"
#include "platform/files.h"

namespace vellamore {

std::array<ReviewLine, REVIEW_RECORD_LINES> season_record_lines{};
std::array<ReviewLine, REVIEW_RECORD_LINES> career_record_lines{};
std::array<ReviewLine, REVIEW_RETIRED_LINES> retired_player_lines{};

namespace {

// Indexed by the RECORD_ category constants, so the order has to follow them. The blanks at both
// ends are needed because format_record_line joins the label straight between the value and
// "passing ".
constexpr std::array<const char*, RECORD_BOOK_CATEGORIES> record_labels = {
    " HOMERS ",          " STOLEN BASES ",         " BATTING AVERAGE ", " RBIs ",
    " HITS ",            " WALKS (BATTER) ",       " STRIKEOUTS (BATTER) ", " WINS ",
    " ERA ",             " STRIKEOUTS (PITCHER) ", " SAVES ",           " WALKS (PITCHER) ",
    " LOSSES ",
};

int current_season_year() {
    return current_universe != nullptr ? current_universe->season_year : 0;
}

std::optional<std::string> universe_file(std::string_view name) {
    std::optional<std::string> dir = team_directory();
    if (!dir) return std::nullopt;
    return *dir + std::string(name);
}

// "FIRST LAST" of a record, for the holder fields.
std::string holder_name(const PlayerRecord& player) {
    std::string name(field_text(player.first_name));
    name += ' ';
    name += field_text(player.last_name);
    return name;
}

// Text joined into a line that never passes its 99 characters.
struct LineWriter {
    ReviewLine& line;
    std::size_t length = 0;

    explicit LineWriter(ReviewLine& l) : line(l) { line.fill(0); }
    void add(std::string_view text) {
        // Since length never passes 99, the subtraction cannot wrap. With 95 characters written,
        // room is 4, so a text of 10 loses its last 6 and later texts add nothing.
        const std::size_t room = REVIEW_LINE_SIZE - 1 - length;
        const std::size_t n = text.size() < room ? text.size() : room;
        std::memcpy(line.data() + length, text.data(), n);
        length += n;
        line[length] = 0;
    }
    void add_number(std::uint32_t n) {
        char text[FORMAT_TEXT_SIZE];
        format_number(n, text);
        add(text);
    }
};

// Takes the category 0..12 for career entries too, because n only chooses the decimals. A batting
// average of 312 stands for .312 and an ERA of 345 for 3.45.
void format_record_value(int n, std::int32_t value, char* text) {
    const std::uint32_t v = static_cast<std::uint32_t>(value);
    if (n == RECORD_BATTING_AVERAGE)
        format_fixed(v, 3, text);
    else if (n == RECORD_ERA)
        format_fixed(v, 2, text);
    else
        format_number(v, text);
}

bool entry_was_set_in(const RecordBookEntry& entry, int year) { return entry.year == year; }

} // namespace

std::optional<std::string> record_book_path() { return universe_file("records.use"); }

int read_record(RecordBookEntry& entry, int n) {
    if (n < 0 || n >= RECORD_BOOK_SIZE) return 0;
    std::optional<std::string> path = record_book_path();
    if (!path) return 0;
    // Entries lie back to back without a header: entry 15, the career batting average, starts at
    // byte 15 x 94 = 1410. The separate buffer keeps a failed read from leaving half an entry with
    // the caller.
    RecordBookEntry read{};
    if (!host::read_exact_at(*path, static_cast<std::uint64_t>(n) * sizeof(RecordBookEntry),
                             &read, sizeof read))
        return 0;
    entry = read;
    return 1;
}

int write_record(const RecordBookEntry& entry, int n) {
    if (n < 0 || n >= RECORD_BOOK_SIZE) return 0;
    std::optional<std::string> path = record_book_path();
    if (!path) return 0;
    std::optional<std::uint64_t> size = host::file_size(*path);
    if (!size) return 0;
    // The whole book is read, the entry put in and the book rewritten in one atomic step.
    const std::size_t offset = static_cast<std::size_t>(n) * sizeof(RecordBookEntry);
    std::vector<std::uint8_t> image(static_cast<std::size_t>(*size));
    if (!image.empty() && !host::read_exact(*path, image.data(), image.size())) return 0;
    // A book too short for the entry grows with zero bytes. Writing entry 15 into a book of 13
    // entries (1222 bytes) extends it to 1504 bytes and leaves entries 13 and 14 all zero.
    if (image.size() < offset + sizeof entry) image.resize(offset + sizeof entry, 0);
    std::memcpy(image.data() + offset, &entry, sizeof entry);
    return host::write_file_atomic(*path, image.data(), image.size()) ? 1 : 0;
}

void replace_record(RecordBookEntry& entry, std::string_view holder, std::string_view team,
                    int year, std::int32_t value) {
    // The old record has to move before the new one is set, or it would be lost. The NUL forced
    // into the last byte ends a name that filled its whole field, at the cost of its last
    // character.
    std::memcpy(entry.previous_holder, entry.holder, sizeof entry.holder);
    std::memcpy(entry.previous_team, entry.team, sizeof entry.team);
    entry.previous_holder[sizeof entry.previous_holder - 1] = 0;
    entry.previous_team[sizeof entry.previous_team - 1] = 0;
    entry.previous_year = entry.year;
    entry.previous_value = entry.value;
    set_field_text(entry.holder, holder);
    set_field_text(entry.team, team);
    entry.year = year;
    entry.value = value;
}

std::int32_t season_record_figure(const PlayerRecord& p, int n) {
    switch (n) {
    case RECORD_HOME_RUNS: return bat_home_runs(p, SPLIT_TOTAL);
    case RECORD_STOLEN_BASES: return p.stolen_bases;
    case RECORD_BATTING_AVERAGE: return bat_average(p, SPLIT_TOTAL);
    case RECORD_RUNS_BATTED_IN: return p.runs_batted_in;
    case RECORD_HITS: return bat_hits(p, SPLIT_TOTAL);
    case RECORD_WALKS: return bat_walks(p, SPLIT_TOTAL);
    case RECORD_BATTER_STRIKEOUTS: return bat_strikeouts(p, SPLIT_TOTAL);
    case RECORD_WINS: return p.wins;
    case RECORD_ERA: return pit_era(p);
    case RECORD_PITCHER_STRIKEOUTS: return pit_strikeouts(p, SPLIT_TOTAL);
    case RECORD_SAVES: return p.saves;
    case RECORD_WALKS_ALLOWED: return pit_walks(p, SPLIT_TOTAL);
    case RECORD_LOSSES: return p.losses;
    default: return 0;
    }
}

// Innings are held x 10, so 1620 means 162.0. Without the minimums a batter with 1 hit in 1 at-bat
// would take the average record with 1000, and a pitcher with one scoreless inning the ERA record
// with 0.
bool season_record_eligible(const PlayerRecord& p, int n) {
    if (n == RECORD_BATTING_AVERAGE) return bat_at_bats(p, SPLIT_TOTAL) >= SEASON_RECORD_AT_BATS;
    if (n == RECORD_ERA) return p.innings_pitched >= SEASON_RECORD_INNINGS;
    return n >= 0 && n < RECORD_BOOK_CATEGORIES;
}

bool beats_record(int n, std::uint32_t figure, std::uint32_t record) {
    return n == RECORD_ERA ? figure < record : figure > record;
}

void check_season_records() {
    if (current_universe == nullptr) return;
    for (int n = 0; n < RECORD_BOOK_CATEGORIES; ++n) {
        RecordBookEntry entry{};
        if (read_record(entry, n) == 0) return; // without a book nothing is compared
        // best moves on through all the teams while entry keeps the old record. With a record of
        // 50 and players at 52, 51 and 55, best becomes 52, then 55, and the previous value stored
        // is 50, not 52.
        std::uint32_t best = static_cast<std::uint32_t>(entry.value);
        std::string holder;
        std::string team_name;
        for (int t = 0; t < TEAM_CACHE_SLOTS; ++t) {
            const TeamRecord* team = cached_team(t);
            if (team == nullptr) continue;
            for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
                const PlayerRecord& p = team_player(*team, PLAYER_BLOCK_SIMULATED, slot);
                if (!player_present(p) || player_is_placeholder(p)) continue;
                if (!season_record_eligible(p, n)) continue;
                const auto figure = static_cast<std::uint32_t>(season_record_figure(p, n));
                if (!beats_record(n, figure, best)) continue;
                best = figure;
                holder = holder_name(p);
                team_name = std::string(field_text(team->name));
            }
        }
        // A tie does not beat a record, so an unchanged best means that nobody broke it and holder
        // is empty. A second run over the same figures also stops here and leaves the previous
        // record alone.
        if (best == static_cast<std::uint32_t>(entry.value)) continue;
        replace_record(entry, holder, team_name, current_season_year(),
                       static_cast<std::int32_t>(best));
        write_record(entry, n);
    }
}

void career_with_final_season(const TeamRecord& team, int slot, PlayerRecord& out) {
    // This copy supplies the identity again after the sum. The function has to run before the
    // career block takes the season, which would otherwise count twice.
    PlayerRecord career = team_player(team, PLAYER_BLOCK_CAREER, slot);
    out = career;
    add_player_statistics(team_player(team, PLAYER_BLOCK_SIMULATED, slot), out);
    // The sum adds the years too; the career's identity (years, position, names) stays.
    copy_player_identity(career, out);
}

void check_career_record_of(const PlayerRecord& career, std::string_view team_name) {
    if (current_universe == nullptr) return;
    const std::string holder = holder_name(career);
    RecordBookEntry entry{};
    // Of the career entries only 2 + 13 = 15 and, below, 8 + 13 = 21 are checked. The at-bats are
    // tested before the read, so the book is not opened for a player who cannot qualify.
    const int average_entry = RECORD_BATTING_AVERAGE + RECORD_BOOK_CATEGORIES;
    if (bat_at_bats(career, SPLIT_TOTAL) >= CAREER_RECORD_AT_BATS &&
        read_record(entry, average_entry) == 1) {
        const auto average = static_cast<std::uint32_t>(bat_average(career, SPLIT_TOTAL));
        if (static_cast<std::uint32_t>(entry.value) < average) {
            replace_record(entry, holder, team_name, current_season_year(),
                           static_cast<std::int32_t>(average));
            write_record(entry, average_entry);
        }
    }
    const int era_entry = RECORD_ERA + RECORD_BOOK_CATEGORIES;
    // entry can be used again because a successful read overwrites it whole and a failed one skips
    // the block. The innings are x 10 here too: 16000 means 1600.0.
    if (career.innings_pitched >= CAREER_RECORD_INNINGS && read_record(entry, era_entry) == 1) {
        const auto era = static_cast<std::uint32_t>(pit_era(career));
        if (era < static_cast<std::uint32_t>(entry.value)) {
            replace_record(entry, holder, team_name, current_season_year(),
                           static_cast<std::int32_t>(era));
            write_record(entry, era_entry);
        }
    }
}

void check_career_records(const TeamRecord& team, int slot) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return;
    PlayerRecord career{};
    career_with_final_season(team, slot, career);
    check_career_record_of(career, field_text(team.name));
}

// ---- year-in-review lists ----

void format_record_line(const RecordBookEntry& entry, int n, ReviewLine& line) {
    LineWriter out(line);
    out.add(field_text(entry.holder));
    out.add(", ");
    // Works in place on the text so far, so it runs while the line holds only the holder's name
    // and the comma. Later it would also go over the label in capitals.
    capitalise_words_and_initials(line.data());
    out.add_number(static_cast<std::uint32_t>(entry.year));
    out.add(" ");
    char value[FORMAT_TEXT_SIZE];
    format_record_value(n, entry.value, value);
    out.add(value);
    out.add(n >= 0 && n < RECORD_BOOK_CATEGORIES ? record_labels[n] : " ");
    out.add("passing ");
    out.add(field_text(entry.previous_holder));
    out.add(", ");
    format_record_value(n, entry.previous_value, value);
    out.add(value);
    out.add(" set in ");
    out.add_number(static_cast<std::uint32_t>(entry.previous_year));
}

int list_season_records() {
    const int year = current_season_year();
    int lines = 0;
    for (int n = 0; n < RECORD_BOOK_CATEGORIES; ++n) {
        RecordBookEntry entry{};
        if (read_record(entry, n) == 0) break;
        // With a season year of 1996, entries of 1996 and 1995 are listed and one of 1994 is
        // passed over. Skipped categories leave no gap, and at most 13 of the 15 lines are used.
        if (!entry_was_set_in(entry, year) && !entry_was_set_in(entry, year - 1)) continue;
        format_record_line(entry, n, season_record_lines[lines++]);
    }
    return lines;
}

int list_career_records() {
    const int year = current_season_year();
    int lines = 0;
    for (int n = 0; n < RECORD_BOOK_CATEGORIES; ++n) {
        RecordBookEntry entry{};
        if (read_record(entry, n + RECORD_BOOK_CATEGORIES) == 0) break;
        // A career entry carries the season year of the retirement check, so a list made in 1996
        // shows only those of 1995. The formatter gets the category n, not the entry number n +
        // 13, so that label and decimals fit.
        if (!entry_was_set_in(entry, year - 1)) continue;
        format_record_line(entry, n, career_record_lines[lines++]);
    }
    return lines;
}

int list_retired_players() {
    std::optional<std::string> path = universe_file("retired.pla");
    if (!path) return 0;
    std::optional<std::uint64_t> size = host::file_size(*path);
    if (!size) return 0;
    // The division drops an incomplete entry at the end. RETIRED_ENTRY_SIZE has to equal
    // sizeof(RetiredEntry), because the count uses the one and the read the other.
    const std::uint64_t entries = *size / RETIRED_ENTRY_SIZE;
    const int count = entries < REVIEW_RETIRED_LINES ? static_cast<int>(entries)
                                                       : REVIEW_RETIRED_LINES;
    std::vector<RetiredEntry> read(static_cast<std::size_t>(count));
    if (count > 0 && !host::read_exact(*path, read.data(), read.size() * sizeof(RetiredEntry)))
        return 0;
    for (int i = 0; i < count; ++i) {
        const RetiredEntry& e = read[static_cast<std::size_t>(i)];
        LineWriter out(retired_player_lines[static_cast<std::size_t>(i)]);
        out.add(field_text(e.name));
        out.add(", ");
        capitalise_name(retired_player_lines[static_cast<std::size_t>(i)].data());
        char text[FORMAT_TEXT_SIZE];
        position_name(e.position, text);
        out.add(text);
        out.add(" ");
        out.add(field_text(e.team_name));
        out.add(" ");
        out.add_number(e.years);
        out.add(e.years < 2 ? " year played, " : " years played, ");
        // The position decides how career_value is read: for position 0 a value of 412 is an ERA
        // of 4.12, for the others 287 is an average of .287.
        if (e.position == 0) {
            format_fixed(e.career_value, 2, text);
            out.add(text);
            out.add(" ERA");
        } else {
            format_fixed(e.career_value, 3, text);
            out.add(text);
            out.add(" average");
        }
    }
    return count;
}

} // namespace vellamore
