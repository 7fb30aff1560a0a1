// An independent reading of the text team and universe files for the tests: the columns that
// carry record fields, listed again by hand (column, byte offset, width) rather than taken from
// the program's own table, and checks of a file's sections against team records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "model/fixed_text.h"
#include "model/player.h"
#include "model/team.h"

namespace vellamore::testing {

// Pairs one tab-separated column of a table row with the player record bytes it must show. The
// width letter decides how carried_value reads those bytes, so a letter it does not test for is
// read as one whole byte.
struct CarriedColumn {
    int column; // 0-based
    int offset; // into the player record
    char width; // 'b' byte, 'w' word, 'd' four bytes, 'l' / 'h' low / high nibble, 's' bit 0
};

// The table is a function static, built once and handed out by reference, so its address stays the
// same between calls. Columns missing from the list, such as 5 and 6, are not compared. Two
// columns may share a byte: 55 and 56 take the low and high halves of byte 66.
inline const std::vector<CarriedColumn>& batting_carried() {
    static const std::vector<CarriedColumn> columns = {
        {2, 24, 'w'},  {3, 36, 'b'},  {4, 37, 'b'},  {7, 68, 'w'},  {14, 70, 'w'}, {15, 72, 'w'},
        {18, 82, 'w'}, {19, 84, 'w'}, {23, 86, 'w'}, {24, 88, 'w'}, {25, 90, 'w'}, {27, 92, 'w'},
        {28, 94, 'w'}, {29, 96, 'w'}, {30, 98, 'w'}, {32, 40, 'w'}, {33, 44, 'w'}, {34, 48, 'w'},
        {35, 52, 'w'}, {36, 56, 'w'}, {38, 60, 'w'}, {39, 64, 'w'}, {40, 38, 'w'}, {41, 42, 'w'},
        {42, 46, 'w'}, {43, 50, 'w'}, {44, 54, 'w'}, {46, 58, 'w'}, {47, 62, 'w'}, {48, 31, 'w'},
        {49, 29, 'b'}, {50, 30, 'b'}, {51, 26, 'b'}, {52, 27, 'w'}, {53, 33, 'b'}, {54, 35, 's'},
        {55, 66, 'l'}, {56, 66, 'h'}, {57, 67, 'l'}, {58, 67, 'h'}, {59, 106, 'b'}, {60, 107, 'b'},
        {61, 108, 'l'}, {62, 108, 'h'}, {63, 109, 'l'}, {64, 109, 'h'}, {65, 389, 'd'}};
    return columns;
}

// Used for players whose position is 0. expect_carried_equal recognises this table by its address,
// so the function must keep returning the same object rather than a copy.
inline const std::vector<CarriedColumn>& pitching_carried() {
    static const std::vector<CarriedColumn> columns = {
        {3, 261, 'w'},  {4, 263, 'w'},  {7, 251, 'w'},  {8, 259, 'w'},  {9, 267, 'w'},
        {10, 265, 'w'}, {11, 271, 'w'}, {12, 273, 'w'}, {13, 249, 'w'}, {14, 253, 'b'},
        {15, 254, 'l'}, {16, 254, 'h'}, {17, 255, 'l'}, {18, 257, 'l'}, {19, 255, 'h'},
        {20, 257, 'h'}, {21, 256, 'l'}, {22, 258, 'l'}, {23, 256, 'h'}, {24, 258, 'h'},
        {35, 277, 'w'}, {36, 279, 'w'}, {37, 281, 'w'}, {38, 283, 'w'}, {39, 285, 'w'},
        {40, 287, 'w'}, {41, 289, 'w'}, {42, 291, 'w'}, {43, 293, 'w'}, {44, 223, 'w'},
        {45, 227, 'w'}, {46, 231, 'w'}, {47, 235, 'w'}, {48, 247, 'w'}, {49, 239, 'w'},
        {50, 243, 'w'}, {51, 221, 'w'}, {52, 225, 'w'}, {53, 229, 'w'}, {54, 233, 'w'},
        {55, 245, 'w'}, {56, 237, 'w'}, {57, 241, 'w'}, {58, 297, 'l'}, {59, 297, 'h'},
        {60, 298, 'l'}, {61, 298, 'h'}, {62, 299, 'l'}, {63, 299, 'h'}};
    return columns;
}

// Columns need not follow the order of the offsets: column 8 reads offset 210 and column 9 reads
// offset 206.
inline const std::vector<CarriedColumn>& fielding_carried() {
    static const std::vector<CarriedColumn> columns = {
        {6, 198, 'w'},  {7, 202, 'w'},  {8, 210, 'w'},  {9, 206, 'w'},  {15, 200, 'w'},
        {16, 204, 'w'}, {17, 212, 'w'}, {18, 208, 'w'}, {21, 220, 'l'}, {22, 220, 'h'}};
    return columns;
}

// Reads the field as an unsigned number. With byte 66 holding 0x5a, width 'l' gives 10 and width
// 'h' gives 5; width 's' keeps only bit 0, so 0x5a gives 0.
inline std::uint32_t carried_value(const PlayerRecord& player, const CarriedColumn& c) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&player);
    std::uint32_t value = 0;
    const int size = c.width == 'w' ? 2 : c.width == 'd' ? 4 : 1;
    // Many words start at odd offsets, such as 261, so the bytes are copied rather than read
    // through a wider pointer. They land at the start of a zeroed value, which gives the right
    // number on a little-endian machine only.
    std::memcpy(&value, bytes + c.offset, static_cast<std::size_t>(size));
    if (c.width == 'l') return value & 0x0f;
    if (c.width == 'h') return (value >> 4) & 0x0f;
    if (c.width == 's') return value & 0x01;
    return value;
}

// Every field the format carries, equal in both records (bats only as left or not). The pitching
// table has lines for pitchers only: a position player's pitching fields are not carried.
inline void expect_carried_equal(const PlayerRecord& a, const PlayerRecord& b,
                                 const std::string& where) {
    EXPECT_EQ(field_text(a.last_name), field_text(b.last_name)) << where;
    EXPECT_EQ(field_text(a.first_name), field_text(b.first_name)) << where;
    // Only whether either of the two bits is set is compared, so 0x02 in one record matches 0x04
    // in the other.
    EXPECT_EQ((a.traits & 0x06) != 0, (b.traits & 0x06) != 0) << where << " bats";
    EXPECT_EQ(a.traits & 0x08, b.traits & 0x08) << where << " throws";
    for (const auto* table : {&batting_carried(), &pitching_carried(), &fielding_carried()}) {
        // The position is taken from b alone, so the order of the arguments matters if the two
        // records disagree about it.
        if (table == &pitching_carried() && b.position != 0) continue;
        for (const CarriedColumn& c : *table)
            EXPECT_EQ(carried_value(a, c), carried_value(b, c)) << where << " +" << c.offset;
    }
}

// An empty line gives no columns at all, and an empty field after the last tab is lost: "a\t\tb"
// gives three columns, but "a\t" gives one. Callers must check the size or use at() before
// indexing.
inline std::vector<std::string> tab_columns(const std::string& line) {
    std::vector<std::string> columns;
    std::string column;
    std::istringstream in(line);
    while (std::getline(in, column, '\t')) columns.push_back(column);
    return columns;
}

// The file's lines without their CR.
inline std::vector<std::string> file_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    std::string line;
    // A line feed at the very end of the file does not add an extra empty line, whereas empty
    // lines inside the file are kept.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Checks the team section starting at lines[at] against the team's records of the block; at
// moves past the section's three tables. The team line's stem is returned.
inline std::string expect_section_matches(const std::vector<std::string>& lines, std::size_t& at,
                                          const TeamRecord& team, int block, int flag) {
    // at() throws when the file ends too early, which fails the test instead of reading past the
    // vector.
    const auto team_line = tab_columns(lines.at(at++));
    EXPECT_GE(team_line.size(), 9u);
    // EXPECT_GE lets the function go on, so this return protects the indexing below. The caller
    // then gets an empty stem, and at has moved past the team line only.
    if (team_line.size() < 9) return {};
    EXPECT_EQ(team_line[0], field_text(team.name));
    EXPECT_EQ(team_line[1], field_text(team.abbreviation));
    EXPECT_EQ(team_line[2], field_text(team.file_stem));
    EXPECT_EQ(team_line[3], std::to_string(team.team_code));
    EXPECT_EQ(team_line[7], std::to_string(flag));
    const auto* header = reinterpret_cast<const unsigned char*>(&team);
    const int manager_offsets[18] = {113, 118, 126, 134, 135, 144, 153, 162, 171,
                                     180, 189, 198, 207, 214, 221, 228, 235, 278};
    const int manager_counts[18] = {5, 8, 8, 1, 9, 9, 9, 9, 9, 9, 9, 9, 7, 7, 7, 7, 15, 11};
    for (int m = 0; m < 18; ++m) {
        const auto values = tab_columns(lines.at(at++));
        EXPECT_EQ(values.size(), static_cast<std::size_t>(manager_counts[m] + 1)) << "manager " << m;
        // The second bound keeps a short line from being indexed past its end; the size check
        // above has already reported it.
        for (int k = 0; k < manager_counts[m] && k + 1 < static_cast<int>(values.size()); ++k)
            EXPECT_EQ(values[static_cast<std::size_t>(k + 1)],
                      std::to_string(header[manager_offsets[m] + k]))
                << "manager line " << m << " value " << k;
    }
    // The tables come in the order batting, pitching, fielding. Lines before each heading are
    // skipped until one has "Name" as its first column; the test for an empty line comes first
    // because such a line has no column 0.
    for (int table = 0; table < 3; ++table) {
        while (at < lines.size() && tab_columns(lines[at]).empty()) ++at;
        while (at < lines.size() && (tab_columns(lines[at]).empty() || tab_columns(lines[at])[0] != "Name")) ++at;
        at += 2; // the heading and the empty line
        const auto& carried = table == 0 ? batting_carried() : table == 1 ? pitching_carried()
                                                                          : fielding_carried();
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            // The historical block decides whether a slot has a row and whether it counts as a
            // pitcher, while the names and numbers come from the requested block. Every block is
            // thus expected to have the same set of rows.
            const PlayerRecord& identity = team.players[PLAYER_BLOCK_HISTORICAL][slot];
            if (identity.last_name[0] == 0 || (table == 1 && identity.position != 0)) continue;
            const PlayerRecord& player = team.players[block][slot];
            const auto columns = tab_columns(lines.at(at++));
            EXPECT_EQ(columns.at(0), std::string(field_text(player.last_name)) + ", " +
                                         std::string(field_text(player.first_name)));
            EXPECT_EQ(columns.at(1), field_text(team.name));
            // Numbers are compared as text with their plain decimal form, so leading zeros or
            // padding in the file would fail.
            for (const CarriedColumn& c : carried)
                EXPECT_EQ(columns.at(static_cast<std::size_t>(c.column)),
                          std::to_string(carried_value(player, c)))
                    << "table " << table << " slot " << slot << " column " << c.column;
        }
        // This also catches surplus rows: after the expected ones are consumed, the next line must
        // be empty.
        EXPECT_TRUE(lines.at(at).empty()) << "table " << table << " ends";
        at += 2;
    }
    return team_line[2];
}

} // namespace vellamore::testing
