/*
 * Builds binary files in several older layouts, and the text of a season's statistics in fixed
 * columns. For the binary ones, make_older_file must come first: it sizes the buffer for the kind,
 * and the put functions then write values at fixed offsets into it without ever enlarging it,
 * until write_older_file stores the bytes. Lineups refer to players by slot number, so the slots
 * passed to the player functions and the counts passed to the lineup functions have to agree. The
 * text is built from the bottom up: columns into lines, lines into three sections, sections into
 * one string.
 */
#include "kitolder.h"

#include <fstream>
#include <utility>

#include "interchange/oldformats.h"

namespace vellamore {

namespace {

// The offsets below are plain numbers that hold only for these record sizes. Should a size change,
// the build stops instead of the fields landing in wrong places.
static_assert(V20_TEAM_RECORD_SIZE == 11735 && V20_PLAYER_RECORD_SIZE == 143);
static_assert(MAJ_UNIVERSE_2DIV_SIZE == 58917 && MAJ_UNIVERSE_2DIV_SHORT_SIZE == 58789);
static_assert(MAJ_UNIVERSE_3DIV_SIZE == 59771 && M30_UNIVERSE_RECORD_SIZE == 58512);
static_assert(T30_TEAM_RECORD_SIZE == 47743 && T30_PLAYER_RECORD_SIZE == 237);

using Range = std::pair<std::size_t, std::size_t>; // first and last byte, both included

// Forty V20 players of 143 bytes reach from 295 to 6014. A T30 block is 40 * 237 = 9480 bytes, and
// five of them from 343 end at 47743, the size of the record.
constexpr std::size_t V20_PLAYERS = 295;
constexpr std::size_t T30_PLAYERS = 343;
constexpr std::size_t T30_BLOCK = 9480;

// Ranges count from base and include their last byte, so {15, 15} is one byte. The index is not
// checked, so every range must lie inside the file.
void fill(std::vector<std::uint8_t>& bytes, std::size_t base, std::initializer_list<Range> ranges) {
    for (const Range& range : ranges) {
        for (std::size_t i = range.first; i <= range.second; ++i) bytes[base + i] = OLDER_CANARY;
    }
}

std::size_t size_of(OlderKind kind) {
    switch (kind) {
    case OlderKind::V20Team: return V20_TEAM_RECORD_SIZE;
    case OlderKind::Maj2Div: return MAJ_UNIVERSE_2DIV_SIZE;
    case OlderKind::Maj2DivShort: return MAJ_UNIVERSE_2DIV_SHORT_SIZE;
    case OlderKind::Maj3Div: return MAJ_UNIVERSE_3DIV_SIZE;
    case OlderKind::M30Universe: return M30_UNIVERSE_RECORD_SIZE;
    case OlderKind::T30Team: return T30_TEAM_RECORD_SIZE;
    // An 80-byte head and two grids of 28548 bytes each.
    case OlderKind::Schedule93: return 57176;
    }
    return 0;
}

// The bytes the older layouts list as not read.
void fill_unread(OlderFile& file) {
    auto& bytes = file.bytes;
    switch (file.kind) {
    case OlderKind::V20Team:
        fill(bytes, 0, {{15, 15}, {19, 110}, {116, 121}, {260, 294}, {6015, 11734}});
        for (int slot = 0; slot < 40; ++slot)
            fill(bytes, v20_player_offset(slot), {{27, 28}, {30, 30}, {141, 142}});
        break;
    // Both lengths share these offsets. Two league blocks of 29126 bytes starting at 537 end at
    // 58789, the short size; the 128 bytes that the longer form adds stay zero.
    case OlderKind::Maj2Div:
    case OlderKind::Maj2DivShort:
        fill(bytes, 0, {{522, 523}, {525, 525}, {530, 536}});
        for (int league = 0; league < 2; ++league)
            fill(bytes, older_league_offset(file.kind, league), {{466, 29125}});
        break;
    case OlderKind::Maj3Div:
        fill(bytes, 0, {{522, 523}, {532, 540}});
        for (int league = 0; league < 2; ++league)
            fill(bytes, older_league_offset(file.kind, league), {{691, 29550}});
        break;
    case OlderKind::M30Universe: fill(bytes, 0, {{9, 23}}); break;
    // A grid starts with 244 days of 16 bytes (0..3903), then one doubleheader byte per day
    // (3904..4147) and, after a gap, one night byte per day (4392..4635). The gap and everything
    // after the night bytes are filled here, matching the offsets in put_older_game.
    case OlderKind::Schedule93:
        fill(bytes, 0, {{0, 79}});
        for (std::size_t grid : {std::size_t{80}, std::size_t{28628}})
            fill(bytes, grid, {{4148, 4391}, {4636, 28547}});
        break;
    case OlderKind::T30Team:
        fill(bytes, 0, {{48, 48}, {61, 69}});
        for (int block = 0; block < 5; ++block) {
            for (int slot = 0; slot < 40; ++slot) {
                fill(bytes, t30_player_offset(block, slot),
                     {{26, 27}, {29, 29}, {33, 33}, {36, 36}, {39, 52}, {55, 55}, {57, 57},
                      {119, 119}, {121, 121}, {123, 123}, {125, 125}, {127, 127}, {129, 129},
                      {153, 153}, {155, 155}, {224, 224}, {226, 226}, {229, 229}, {235, 236}});
            }
        }
        break;
    }
}

// Batting places of a team whose position players are slots first..first+8: places 0..7 the
// fielders C..RF, the ninth the designated hitter (with it) or the pitcher (without, no slot).
void put_lineups(OlderFile& file, std::size_t rotation, std::size_t orders, std::size_t bench,
                 std::size_t reserve, int pitchers, int count) {
    // 255 stands for no slot: with three pitchers the five places hold 0, 1, 2, 255, 255.
    for (int i = 0; i < 5; ++i)
        file.bytes[rotation + i] = static_cast<std::uint8_t>(i < pitchers ? i : 255);
    for (int dh = 0; dh < 2; ++dh) {
        for (int hand = 0; hand < 2; ++hand) {
            // Four lists of nine lie in a row, at 0 and 9 without the designated hitter and at 18
            // and 27 with him. The two hands get the same contents.
            const std::size_t list = static_cast<std::size_t>(dh * 18 + hand * 9);
            for (int place = 0; place < 9; ++place) {
                const int slot = pitchers + place;
                const bool pitcher_bats = place == 8 && dh == 0;
                // A slot at or beyond count becomes 255. With 10 pitchers and a count of 18,
                // places 0..7 take slots 10..17 and the designated hitter's place is left without
                // a slot.
                file.bytes[orders + list + place] =
                    static_cast<std::uint8_t>(pitcher_bats || slot >= count ? 255 : slot);
                // The fielding positions follow the 36 slot bytes in a parallel table with the
                // same indexing; 0 marks the batting pitcher.
                file.bytes[orders + 36 + list + place] =
                    static_cast<std::uint8_t>(pitcher_bats ? 0 : place + 1);
            }
            const std::size_t benches = static_cast<std::size_t>(dh * 14 + hand * 7);
            for (int i = 0; i < 7; ++i) {
                // The bench begins after the nine position players: 10 pitchers and a count of 22
                // give 19, 20, 21 and then four times 255.
                const int slot = pitchers + 9 + i;
                file.bytes[bench + benches + i] = static_cast<std::uint8_t>(slot < count ? slot : 255);
            }
        }
    }
    for (int i = 0; i < 15; ++i) file.bytes[reserve + i] = 255;
}

} // namespace

OlderFile make_older_file(OlderKind kind, bool canary) {
    OlderFile file{kind, std::vector<std::uint8_t>(size_of(kind), 0)};
    // The filler goes in before any field is put, so a value written later wins. Files made with
    // and without it differ only in the bytes listed as not read, which shows whether a reader
    // really ignores them.
    if (canary) fill_unread(file);
    return file;
}

// Stores each value with its lowest byte first and drops bits beyond its width: 300 in two bytes
// becomes 0x2C, 0x01. An offset past the end throws std::out_of_range, because the buffer must not
// grow.
void put_fields(OlderFile& file, std::size_t base, std::initializer_list<OlderField> rows) {
    for (const OlderField& row : rows) {
        for (std::size_t i = 0; i < row.width; ++i)
            file.bytes.at(base + row.offset + i) = static_cast<std::uint8_t>(row.value >> (8 * i));
    }
}

// Writes the characters alone, with neither terminator nor padding, so what follows the text keeps
// its old contents.
void put_text(OlderFile& file, std::size_t offset, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) file.bytes.at(offset + i) = static_cast<std::uint8_t>(text[i]);
}

std::size_t v20_player_offset(int slot) {
    return V20_PLAYERS + V20_PLAYER_RECORD_SIZE * static_cast<std::size_t>(slot);
}

// Block 1, slot 2 is at 343 + 9480 + 2 * 237 = 10297.
std::size_t t30_player_offset(int block, int slot) {
    return T30_PLAYERS + T30_BLOCK * static_cast<std::size_t>(block) +
           T30_PLAYER_RECORD_SIZE * static_cast<std::size_t>(slot);
}

// The start of a league's block; any league other than 0 counts as the second. Kinds without
// league blocks give 0.
std::size_t older_league_offset(OlderKind kind, int league) {
    switch (kind) {
    case OlderKind::Maj2Div:
    case OlderKind::Maj2DivShort: return league == 0 ? 537 : 29663;
    case OlderKind::Maj3Div: return league == 0 ? 541 : 30092;
    case OlderKind::M30Universe: return league == 0 ? 644 : 29578;
    default: return 0;
    }
}

void put_v20_player(OlderFile& file, int slot, std::string_view last_name, int position) {
    const std::size_t base = v20_player_offset(slot);
    // Clears the whole field, so that a shorter name put over a longer one leaves no old letters
    // behind.
    for (std::size_t i = 0; i < 12; ++i) file.bytes[base + i] = 0;
    put_text(file, base, last_name.substr(0, 12));
    put_text(file, base + 12, "JOHN");
    // Gives each fielder a second position different from the first: 3 gets 4, and 8 wraps round
    // to 1. Position 0, the pitcher, gets none. The V20 record packs both into byte 31, the first
    // in the low half, so position 3 is stored as 0x43.
    const auto second = static_cast<std::uint32_t>(position == 0 ? 0 : (position % 8) + 1);
    put_fields(file, base,
               {{20, 1, 28}, {21, 1, 123}, {22, 1, 5}, {23, 1, 120}, {29, 1, 0x5a},
                {31, 1, static_cast<std::uint32_t>(position) | (second << 4)}, {32, 1, 50},
                {33, 1, 45}, {34, 1, 3}, {35, 1, 6}, {36, 1, 2}, {37, 2, 150}, {39, 2, 300},
                {41, 2, 40}, {43, 2, 80}, {45, 2, 8}, {47, 2, 16}, {49, 1, 1}, {50, 1, 2},
                {51, 1, 3}, {52, 1, 6}, {53, 2, 15}, {55, 2, 30}, {57, 2, 25}, {59, 2, 50},
                {61, 2, 450}, {63, 2, 300}, {65, 2, 250}, {67, 2, 350}, {69, 2, 300},
                {74, 1, 0x66}, {75, 1, 0x77}, {76, 1, 0x77}, {77, 2, 200}, {81, 2, 50},
                {85, 1, 4}, {87, 1, 10}, {94, 1, 0x77}});
    // The fields from 95 on are set for pitchers only; for others they keep what the file held,
    // which is zero in a new file without filler.
    if (position != 0) return;
    put_fields(file, base,
               {{95, 1, 10}, {96, 1, 8}, {97, 1, 2}, {98, 1, 25}, {101, 2, 1800}, {103, 2, 70},
                {105, 2, 80}, {107, 2, 300}, {109, 2, 400}, {111, 2, 70}, {113, 2, 90},
                {115, 2, 12}, {117, 2, 15}, {121, 2, 25}, {123, 2, 35}, {125, 2, 60},
                {127, 2, 80}, {129, 1, 8}, {130, 1, 10}, {134, 1, 0x66}, {135, 1, 0x74},
                {136, 1, 0x77}, {137, 1, 0x77}, {138, 1, 0x77}, {139, 1, 0x77}, {140, 1, 7}});
}

void put_t30_player(OlderFile& file, int slot, std::string_view last_name, int position,
                    int year) {
    const auto second = static_cast<std::uint32_t>(position == 0 ? 0 : (position % 8) + 1);
    // The same player goes into the same slot of all five blocks, with equal values in each.
    for (int block = 0; block < 5; ++block) {
        const std::size_t base = t30_player_offset(block, slot);
        put_text(file, base, last_name.substr(0, 12));
        put_text(file, base + 13, "JOHN");
        // Unlike the V20 record, this one keeps the two positions in separate bytes, 58 and 59.
        // The single-byte values at even offsets from 118 to 128 leave the odd bytes between them
        // alone, which fill_unread lists as not read.
        put_fields(file, base,
                   {{22, 2, static_cast<std::uint32_t>(year - 28)}, {24, 2, static_cast<std::uint32_t>(year)},
                    {28, 1, 28}, {30, 1, 5}, {34, 2, 120}, {53, 1, 12}, {54, 1, 3},
                    {56, 1, 0x5a}, {58, 1, static_cast<std::uint32_t>(position)}, {59, 1, second},
                    {60, 2, 50}, {62, 2, 45}, {64, 2, 7}, {70, 2, 150}, {72, 2, 300},
                    {74, 2, 40}, {76, 2, 80}, {94, 2, 25}, {96, 2, 50}, {98, 2, 120},
                    {118, 1, 7}, {120, 1, 7}, {122, 1, 7}, {124, 1, 7}, {126, 1, 7}, {128, 1, 7},
                    {130, 2, 200}, {152, 1, 7}, {154, 1, 7}, {223, 1, 7}, {225, 1, 7},
                    {228, 1, 6}, {232, 1, 0x77}});
        if (position == 0) {
            put_fields(file, base, {{156, 2, 30}, {158, 2, 10}, {160, 2, 8}, {164, 2, 25},
                                    {170, 2, 1800}, {172, 2, 70}, {174, 2, 80}, {176, 2, 300},
                                    {178, 2, 400}});
        }
    }
}

void put_v20_lineups(OlderFile& file, int pitchers, int count) {
    // The tables adjoin: 72 bytes of batting orders from 122 end where the bench starts at 194,
    // and its 28 bytes end where the reserve starts at 222.
    put_lineups(file, 111, 122, 194, 222, pitchers, count);
}

void put_t30_lineups(OlderFile& file, int pitchers, int count) {
    put_lineups(file, 112, 134, 206, 234, pitchers, count);
    // Relief lists and closer: none; the rotation pointer at its start.
    for (std::size_t i = 117; i <= 133; ++i) file.bytes[i] = 255;
    file.bytes[111] = 0;
}

void put_older_game(OlderFile& file, int league, int day, int game, std::uint8_t visitor,
                    std::uint8_t home, bool doubleheader, bool night) {
    const std::size_t grid = league == 0 ? 80 : 28628;
    // A day has eight games of two bytes, visitor first. League 0, day 2, game 3 is at 80 + 32 + 6
    // = 118.
    const std::size_t at = grid + 16 * static_cast<std::size_t>(day) + 2 * static_cast<std::size_t>(game);
    file.bytes.at(at) = visitor;
    file.bytes.at(at + 1) = home;
    // Game 0 is the highest bit and game 7 the lowest, so game must be 0 to 7. The bits are only
    // ever set: putting a game again without a flag does not clear it.
    const auto bit = static_cast<std::uint8_t>(1u << (7 - game));
    if (doubleheader) file.bytes.at(grid + 3904 + static_cast<std::size_t>(day)) |= bit;
    if (night) file.bytes.at(grid + 4392 + static_cast<std::size_t>(day)) |= bit;
}

bool write_older_file(const OlderFile& file, const std::string& host_path) {
    std::ofstream out(host_path, std::ios::binary | std::ios::trunc);
    // If the file could not be opened, the stream is already in a failed state, the write does
    // nothing and the result is false.
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    return static_cast<bool>(out);
}

} // namespace vellamore

namespace vellamore {

namespace {

constexpr std::size_t SUPPLIER_LINE_WIDTH = 100;
// Indexed by section in the order batting, pitching, fielding, the same as the list in
// supplier_file.
inline constexpr const char* SUPPLIER_HEADERS[3] = {
    "PLAYER         IDTM   G  AB   R   H2B3BHR TB RBI SH SF  BB  SO SBCSE  DP",
    "PLAYER         IDTM W L S GGSCGGFQSSOBSHD   IP   BF  H  R ER HR",
    "PLAYER         IDTM  P  C 1B 2B 3B SS LF CF RF DH",
};

// Right-aligns a number in a field whose first column counts from 1. With first 21 and width 3,
// the value 105 fills columns 21 to 23 and 5 goes into column 23 alone. Too many digits lose their
// leading ones, 1234 becoming 234, so a neighbouring field is never overwritten.
void put_column(std::string& line, int first, int width, unsigned value) {
    const std::string digits = std::to_string(value);
    const std::size_t end = static_cast<std::size_t>(first - 1 + width);
    const std::size_t start = digits.size() >= static_cast<std::size_t>(width) ? end - width : end - digits.size();
    line.replace(start, end - start, digits.substr(digits.size() - (end - start)));
}

} // namespace

std::string supplier_line(std::string_view name, int team_number,
                          std::initializer_list<SupplierColumn> columns) {
    std::string line(SUPPLIER_LINE_WIDTH, ' ');
    line.replace(0, name.size(), name);
    // The team number takes columns 18 and 19 and is written after the name, so a name has 17
    // columns at most before it is overwritten.
    put_column(line, 18, 2, static_cast<unsigned>(team_number));
    for (const SupplierColumn& column : columns) put_column(line, column.first, column.width, column.value);
    return line;
}

std::string supplier_file(const std::vector<std::string>& batting,
                          const std::vector<std::string>& pitching,
                          const std::vector<std::string>& fielding) {
    std::string text = "SEASON STATISTICS\n";
    const std::vector<std::string>* sections[3] = {&batting, &pitching, &fielding};
    // A section without lines still gets its header and its closing line, so the text always has
    // three sections.
    for (int s = 0; s < 3; ++s) {
        text += std::string(SUPPLIER_HEADERS[s]) + "\n";
        for (const std::string& line : *sections[s]) text += line + "\n";
        text += "End of File\n";
    }
    return text;
}

std::string kit_supplier_season(std::uint32_t seed) {
    std::vector<std::string> batting;
    std::vector<std::string> pitching;
    std::vector<std::string> fielding;
    for (int number = 1; number <= 28; ++number) {
        for (int i = 0; i < 24; ++i) {
            // A number from 0 to 49 that depends only on seed, team and player, so the same seed
            // gives the same text. With seed 0, team 2 and player 3 it is (62 + 21) % 50 = 33.
            const unsigned v = (seed + static_cast<unsigned>(number * 31 + i * 7)) % 50;
            // Player 0 of team 1 is "PlayerA1, Bx". The longest name has 13 characters and so
            // stays clear of the team number.
            const std::string name = "Player" + std::string(1, static_cast<char>('A' + i)) +
                                     std::to_string(number) + ", " +
                                     std::string(1, static_cast<char>('A' + (i + number) % 26)) + "x";
            // The first 14 of a team's 24 players bat and field; the other ten pitch, and have a
            // fielding line too.
            if (i < 14) {
                batting.push_back(supplier_line(name, number,
                    {{21, 3, 100 + v}, {25, 3, 350 + v}, {29, 3, 40 + v}, {33, 3, 90 + v},
                     {36, 2, 15}, {38, 2, 2}, {40, 2, 8 + v % 9}, {46, 3, 50 + v}, {50, 2, 2},
                     {52, 2, 3}, {56, 3, 30 + v}, {61, 3, 60 + v}, {64, 3, v % 20},
                     {67, 2, v % 7}, {69, 2, v % 15}, {71, 3, 10 + v}}));
                const int position = 1 + i % 9;
                // Position p ends in column 22 + 3 * p, so 1 falls under C and 9 under DH. The
                // second entry uses the next position, wrapping within 1 to 8, and so never hits
                // the same column.
                fielding.push_back(supplier_line(name, number,
                    {{20 + 3 * position, 3, 90 + v}, {20 + 3 * ((position % 8) + 1), 3, 10}}));
            } else {
                // Only the first five pitchers of a team, players 14 to 18, get 28 in the GS
                // column; the other five get 0.
                pitching.push_back(supplier_line(name, number,
                    {{20, 2, 5 + v % 10}, {22, 2, 4 + v % 9}, {24, 2, v % 5}, {26, 2, 30 + v % 20},
                     {28, 2, i < 19 ? 28u : 0u}, {30, 2, v % 4}, {36, 2, v % 3}, {42, 3, 80 + v},
                     {46, 1, v % 3}, {47, 4, 360 + 4 * v}, {51, 3, 80 + v}, {54, 3, 40 + v / 2},
                     {57, 3, 35 + v / 2}, {60, 2, 8 + v % 6}, {68, 3, 30 + v}, {73, 3, 60 + v},
                     {76, 2, v % 6}, {78, 2, v % 2}}));
                fielding.push_back(supplier_line(name, number, {{20, 3, 30 + v % 20}}));
            }
        }
    }
    return supplier_file(batting, pitching, fielding);
}

} // namespace vellamore
