// The text files of teams and universes: the written form, export and import and export again,
// and the faults of damaged or badly edited files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interchange/textexp.h"
#include "interchange/textfmt.h"
#include "interchange/textimp.h"
#include "platform/files.h"
#include "interchange_fixture.h"
#include "../text_format_check.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using ::vellamore::testing::file_lines;
using ::vellamore::testing::read_bytes;
using ::vellamore::testing::tab_columns;

// Puts tabs between the columns and none after the last, so an edited line keeps its column count
// when it is split again, as long as its last column is not empty.
std::string joined_columns(const std::vector<std::string>& columns) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i) line += (i ? "\t" : "") + columns[i];
    return line;
}

// Each line, the last included, gets the CR LF ending of the file format.
std::string joined_lines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Binary mode keeps the line endings as given on platforms that would otherwise translate them.
void write_text(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// True only if the line starts with this text. "Pos 1" sets the batting table apart: the pitching
// heading has Throws in third place, and the fielding heading has a blank after Year.
bool is_batting_heading(const std::string& line) { return line.rfind("Name\tTeam\tYear\tPos 1", 0) == 0; }

// The index of the first player line of the n-th batting table.
std::size_t first_batting_line(const Lines& lines, int table = 0) {
    // The table number is counted down only on batting headings, because the right side of && is
    // skipped for other lines. Players start two lines below the heading. When there is no such
    // table the result is the line count, which is no valid index.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (is_batting_heading(lines[i]) && table-- == 0) return i + 2;
    return lines.size();
}

// The text with what an import gives anew left out: a team file's stem, code, league and
// division, the universe line's two names, and OBA (hit by pitch is not carried).
std::string comparable(const std::string& text, bool team_file) {
    Lines lines = file_lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto columns = tab_columns(lines[i]);
        if (i == 1 && !team_file) columns[0] = columns[1] = "";
        // The warning text occurs in the first line of a team section and so finds it. In a
        // universe file these columns are not blanked, because there the stems, codes, leagues and
        // divisions must survive the import.
        if (team_file && lines[i].find(TEAM_LINE_WARNING) != std::string::npos)
            for (std::size_t c : {2, 3, 5, 6}) columns[c] = "";
        lines[i] = joined_columns(columns);
        if (!is_batting_heading(lines[i])) continue;
        // The inner loop moves the outer index, so player lines are handled once and the outer
        // loop resumes after the blank line that closes the table.
        for (i += 2; i < lines.size() && !lines[i].empty(); ++i) {
            columns = tab_columns(lines[i]);
            // Column 22, counted from 0, is OBA. at() throws if a line is too short instead of
            // writing outside it.
            columns.at(22) = "";
            lines[i] = joined_columns(columns);
        }
    }
    return joined_lines(lines);
}

// The first line where two texts differ, or "" when they are equal.
std::string first_difference(const std::string& a, const std::string& b) {
    const Lines x = file_lines(a), y = file_lines(b);
    // Runs to the longer text, with "<end>" in place of missing lines, so a text that merely stops
    // early also counts as different.
    for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
        const std::string u = i < x.size() ? x[i] : "<end>", v = i < y.size() ? y[i] : "<end>";
        if (u != v) return "line " + std::to_string(i + 1) + ":\n" + u + "\n" + v;
    }
    return "";
}

// Fixture for whole files. Teams are held in 60 cache slots, 30 for each league, so team 2 of the
// second league is in slot 32; places without a team stay null.
class TextFile : public ::vellamore::testing::InterchangeTree {
  protected:
    // The kit's teams by cache slot.
    std::array<std::unique_ptr<TeamRecord>, 60> kit_teams() const {
        std::array<std::unique_ptr<TeamRecord>, 60> teams;
        for (int league = 0; league < 2; ++league)
            for (int index = 0; index < LEAGUE_TEAMS; ++index)
                if (!field_empty(universe_->leagues[league].team_stems[index]))
                    teams[static_cast<std::size_t>(league * 30 + index)] = kit_team(league, index);
        return teams;
    }
    // The result only borrows the records, so the array of owners must outlive it.
    static std::array<const TeamRecord*, 60> pointers(const std::array<std::unique_ptr<TeamRecord>, 60>& teams) {
        std::array<const TeamRecord*, 60> out{};
        for (std::size_t i = 0; i < teams.size(); ++i) out[i] = teams[i].get();
        return out;
    }
    // Besides returning the text, this leaves U.ujt in the working directory, where a caller may
    // import it or has to remove it. The check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::string universe_text(int flag) const {
        const auto teams = kit_teams();
        EXPECT_TRUE(write_universe_text_file(*universe_, pointers(teams), "U.ujt", flag));
        return read_bytes("U.ujt");
    }
};

TEST(TextFormat, HeadingLinesAndNamesAreWrittenAsTheFileFormatHasThem) {
    // The headings are compared to the character, including the blanks after "GBP", "WP", "Year"
    // and "Range", which belong to the format.
    EXPECT_EQ(table_heading(PlayerTable::batting),
              "Name\tTeam\tYear\tPos 1\tPos 2\tBats\tThrows\tG\tAB\tH\tD\tT\tHR\tHR%\tR\tRBI\tBB\tSO\t"
              "SB\tCS\tBA\tSA\tOBA\tGB\tGBP \tGBO\tFB\tFBP\tFBO\tPAB\tPH\tPAve\tAB vs R\tH vs R\t"
              "D vs R\tT vs R\tHR vs R\tHR% vs R\tBB vs R\tSO vs R\tAB vs L\tH vs L\tD vs L\t"
              "T vs L\tHR vs L\tHR% vs L\tBB vs L\tSO vs L\tPortrait #\tAge\tExperience\tHeight\t"
              "Weight\tAvailable\tSkin\tSpeed\tPower\tBunt\tContact\tLate&Close\tScor Pos\tStreak\t"
              "Day/Night\tHome/Away\tTurf/Grass\tPlayer Index **");
    EXPECT_EQ(table_heading(PlayerTable::pitching),
              "Name\tTeam\tThrows\tW\tL\tPct.\tERA\tEarned Runs\tG\tGS\tCG\tSHO\tSaves\tIP\tEnd\t"
              "Control\tVelocity\tPitch 1\tQuality 1\tPitch 2\tQuality 2\tPitch 3\tQuality 3\t"
              "Pitch 4\tQuality 4\tFACED\tH\tD\tT\tHR\tBB\tSO\tOAV\tOSA\tOOB\tBalk\tWP \tHB\tIDP\t"
              "IGB\tIGBP\tIGBO\tIFBP\tIFBO\tFaced vs R\tH vs R\tD vs R\tT vs R\tHR vs R\tBB vs R\t"
              "Ks vs R\tFaced vs L\tH vs L\tD vs L\tT vs L\tHR vs L\tBB vs L\tKs vs L\t"
              "Pit Late/Close\tPit Scor Pos\tPit Streak\tPit Day/Night\tPit Home/Away\tPit Turf/Grass");
    EXPECT_EQ(table_heading(PlayerTable::fielding),
              "Name\tTeam\tYear \tPos\tG\tTC\tPO\tAssist\tDP\tE\tTCG\tFAve\tArm\tRange \tPos\tG\tTC\t"
              "PO\tAssist\tDP\tE\tTCG\tFAve\tArm\tRange");
    EXPECT_EQ(fielding_caption(), "\t\t\t\t\t\tFor Position 1\t\t\t\t\t\t\t\tFor Position 2");

    struct Case {
        std::string_view name, team_proposal, universe_short;
    };
    // Blanks are dropped before the name is cut. A team proposal takes up to four letters and adds
    // XXX, a universe name takes up to five and adds X: "NEW YORK" gives NEWY and NEWYO as their
    // beginnings. An empty name leaves only the added letters.
    for (const Case& c : {Case{"NEW YORK", "NEWYXXX", "NEWYOX"}, Case{"MY UNIVERSE", "MYUNXXX", "MYUNIX"},
                          Case{"AL", "ALXXX", "ALX"}, Case{"", "XXX", "X"}}) {
        EXPECT_EQ(proposed_text_file_name(c.name), c.team_proposal) << c.name;
        EXPECT_EQ(universe_short_name(c.name), c.universe_short) << c.name;
    }
}

TEST(TextFormat, ASmallTeamIsWrittenLineForLine) {
    auto team = std::make_unique<TeamRecord>();
    set_field_text(team->name, "TESTERS");
    set_field_text(team->abbreviation, "TST");
    set_field_text(team->file_stem, "TEST");
    set_field_text(team->tag, "VEL");
    team->team_code = 5;
    // Fills 137 bytes from the rotation onward, which covers the plan's later fields too, such as
    // the closer. Zero would not do as "nobody", because slot 0 is a real player; the empty value
    // shows as 255 in the text.
    std::memset(&team->rotation, TEAM_NO_PLAYER, 235 + 15 - 113);
    team->rotation[0] = 0;
    // All five blocks get the same two players, so a difference can come only from the one change
    // made after the loop. Ace keeps position 0 and is the pitcher; Doe is a fielder and must not
    // appear in the pitching table.
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        PlayerRecord& ace = team->players[block][0];
        set_field_text(ace.last_name, "ACE");
        set_field_text(ace.first_name, "AL");
        ace.wins = 3;
        ace.losses = 1;
        ace.endurance = 5;
        ace.player_id = PLAYER_ID_NONE;
        PlayerRecord& doe = team->players[block][1];
        set_field_text(doe.last_name, "DOE");
        set_field_text(doe.first_name, "JOHN");
        doe.record_year = 1994;
        doe.position = 3;
        doe.second_position = 5;
        // The parts add up to 13: bit 0 is the skin, bits 1 and 2 the batting hand and bit 3 the
        // throwing hand. A batting hand of 2 is written as R in the expected line.
        doe.traits = 1 | 2 << 1 | 8; // skin, a switch hitter, throws right
        doe.games = 10;
        // Index 0 is the half against left-handers and index 1 the half against right-handers, so
        // "T vs L" must show 3 and "T vs R" 4.
        doe.triples[0] = 3;
        doe.triples[1] = 4;
        // More than 1000, so that FB becomes -200, which as an unsigned 32-bit number is
        // 4294967096.
        doe.ground_balls = 1200;
        // Speed is in the low four bits and power in the high four: 9 and 5 make 89.
        doe.speed_power = 9 | 5 << 4;
        doe.player_id = PLAYER_ID_NONE;
    }
    team->players[PLAYER_BLOCK_SIMULATED][0].wins = 9; // the historical flag writes block 0
    const Lines lines = file_lines(team_section_text(*team, TEXT_STATS_HISTORICAL));
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines[0], "TESTERS\tTST\tTEST\t5\tVEL\t0\t0\t0\tWARNING!!!! EDIT ANY COLUMN MARKED "
                        "WITH '**' AT YOUR OWN RISK\t");
    EXPECT_EQ(lines[1], "Rotation\t0\t255\t255\t255\t255\t");
    EXPECT_EQ(lines[4], "Closer\t255\t");
    EXPECT_EQ(lines[18], "GM-Stuff\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t");
    // Found by searching and then pinned to 21. The later checks count from here, so a line added
    // above the table shows up in this one place.
    const std::size_t batting = first_batting_line(lines);
    ASSERT_EQ(batting, 21u);
    // Totals sum both splits (T = 3 + 4), the ratios of no at-bats are 0, FB = 1000 - 1200 wraps.
    const std::vector<std::string> doe = {
        "DOE, JOHN", "TESTERS", "1994", "3", "5", "R", "R", "10", "0", "0", "0", "7", "0", "0",
        "0", "0", "0", "0", "0", "0", "0", "0", "0", "1200", "0", "0", "4294967096", "0", "0",
        "0", "0", "0", "0", "0", "0", "4", "0", "0", "0", "0", "0", "0", "0", "3", "0", "0", "0",
        "0", "0", "0", "0", "0", "0", "0", "1", "9", "5", "0", "0", "0", "0", "0", "0", "0", "0",
        "65535"};
    // Guards the list typed above: it must have one entry for each heading of the batting table.
    ASSERT_EQ(doe.size(), 66u);
    EXPECT_EQ(lines[batting + 1], joined_columns(doe));
    EXPECT_EQ(lines[batting + 2], "");
    EXPECT_EQ(lines[batting + 3], "");
    // The pitching table has the pitcher only: W 3, L 1, Pct. 750, End 5.
    std::string ace = "ACE, AL\tTESTERS\tL\t3\t1\t750\t0\t0\t0\t0\t0\t0\t0\t0\t5";
    // The text above has 15 columns, so columns 16 to 64 add the other 49, all zero.
    for (int column = 16; column <= 64; ++column) ace += "\t0";
    EXPECT_EQ(lines[batting + 6], ace);
    EXPECT_EQ(lines[batting + 7], "");
    EXPECT_EQ(lines[batting + 9], fielding_caption());
    EXPECT_EQ(tab_columns(lines[batting + 13]).size(), 23u);
}

TEST(TextFormat, AnEmptyColumnStaysInItsPlaceAndOneClosingTabEndsTheLine) {
    EXPECT_EQ(split_columns("a\t\tb"), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(split_columns("a\tb\t"), (std::vector<std::string_view>{"a", "b"}));
    EXPECT_EQ(split_columns("a\t\t"), (std::vector<std::string_view>{"a", ""}));
    // Reading stops at the byte 1A, the old end-of-file mark, so the line after it is dropped. The
    // literal is in two pieces because the hex escape would otherwise take the letter c as another
    // digit.
    EXPECT_EQ(text_file_lines(std::string("a\r\nb\r\n\x1a" "c\r\n")), (std::vector<std::string>{"a", "b"}));
}

// Exports a team, imports it and exports it again, once for each kind of statistics. The two texts
// must agree apart from what an import gives anew.
TEST_F(TextFile, AnExportedTeamImportsAsANewTeamAndExportsTheSameText) {
    for (int flag : {TEXT_STATS_HISTORICAL, TEXT_STATS_SIMULATED}) {
        SCOPED_TRACE(flag);
        const auto original = kit_team(1, 0);
        ASSERT_NE(original, nullptr);
        const std::string text = team_section_text(*original, flag);
        write_text("T.ujt", text);
        const ImportOutcome outcome = import_team_text("T.ujt");
        ASSERT_TRUE(outcome.wrote) << outcome.message();
        // Both rounds work in the same tree, so the second import finds stem 0 taken by the first.
        const std::string stem = flag == TEXT_STATS_HISTORICAL ? "0" : "1"; // a second import: a new stem
        const auto imported = team(std::string(KIT_UNIVERSE_DIRECTORY), stem);
        ASSERT_NE(imported, nullptr);
        EXPECT_EQ(field_text(imported->file_stem), stem);
        // The new team belongs to no league yet, so it has no code.
        EXPECT_EQ(imported->team_code, NO_TEAM);
        // 250 - 113 is 137, the same stretch of bytes from the rotation onward that the small team
        // fills. Here it must come through the text unchanged.
        EXPECT_EQ(std::memcmp(&imported->rotation, &original->rotation, 250 - 113), 0)
            << "a full team keeps its plan";
        EXPECT_EQ(first_difference(comparable(team_section_text(*imported, flag), true),
                                   comparable(text, true)),
                  "");
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            // The statistics flag also serves as the number of the block that was exported.
            const PlayerRecord& source = original->players[flag][slot];
            for (int block = 0; block < PLAYER_BLOCKS; ++block) {
                const PlayerRecord& p = imported->players[block][slot];
                EXPECT_EQ(p.rating_mode, 1);
                EXPECT_EQ(p.team_code, NO_TEAM);
                // Historical: block 1 has the identity without statistics.
                if (flag == TEXT_STATS_HISTORICAL && block == PLAYER_BLOCK_SIMULATED)
                    EXPECT_EQ(p.games, 0) << slot;
                else
                    EXPECT_EQ(p.games, source.games) << slot << " block " << block;
            }
        }
    }
    EXPECT_FALSE(field_text(universe_->team_pool[0]) == "0") << "the pool is not changed";
}

TEST_F(TextFile, AUniverseWithAnEmptyTeamAndAVacatedSlotImportsWholeAndExportsTheSameText) {
    auto teams = kit_teams();
    // The second team without players (and so without a plan); a vacated slot on the first.
    TeamRecord& empty = *teams[1];
    // The players are cleared in all blocks. The plan has to go with them, because an import
    // rebuilds a plan that names absent players, and the second export would then differ from the
    // first.
    std::memset(&empty.players, 0, sizeof empty.players);
    std::memset(&empty.rotation, TEAM_NO_PLAYER, 235 + 15 - 113);
    std::memset(&empty.batting_positions, 0, sizeof empty.batting_positions);
    // The slot is vacated in each block by the placeholder name. It still counts as a line of the
    // tables, so the slots after it keep their places.
    for (auto& block : teams[0]->players) set_field_text(block[5].last_name, PLACEHOLDER_LAST_NAME);
    ASSERT_TRUE(write_universe_text_file(*universe_, pointers(teams), "U.ujt", TEXT_STATS_SIMULATED));
    const std::string text = read_bytes("U.ujt");
    EXPECT_NE(text.find("\r\nEMPTY, "), std::string::npos);
    EXPECT_NE(text.find("\r\nCOASTAL LEAGUE\t"), std::string::npos) << "a league name with a blank";

    const ImportOutcome outcome = import_universe_text("U.ujt");
    ASSERT_TRUE(outcome.wrote) << outcome.message();
    const auto made = read<UniverseRecord>(universe_path("0"));
    // The imported universe gets the directory 0, and its teams are loaded from there into the
    // same slots that the first export used, or the sections would come out in another order.
    ASSERT_NE(made, nullptr);
    std::array<std::unique_ptr<TeamRecord>, 60> again;
    for (int league = 0; league < 2; ++league)
        for (int index = 0; index < LEAGUE_TEAMS; ++index)
            if (!field_empty(made->leagues[league].team_stems[index]))
                again[static_cast<std::size_t>(league * 30 + index)] =
                    team("0", field_text(made->leagues[league].team_stems[index]));
    // Checked before use: slot 1 is the emptied team, which must have its own file even without
    // players.
    ASSERT_NE(again[1], nullptr);
    EXPECT_EQ(again[1]->players[0][0].last_name[0], 0) << "the empty team stays empty";
    EXPECT_EQ(field_text(again[0]->players[0][5].last_name), PLACEHOLDER_LAST_NAME);
    ASSERT_TRUE(write_universe_text_file(*made, pointers(again), "V.ujt", TEXT_STATS_SIMULATED));
    EXPECT_EQ(first_difference(comparable(read_bytes("V.ujt"), false), comparable(text, false)), "");
}

// Edits six player lines of one exported team. The import must accept the file and correct the
// values it cannot use, unlike the faults further down that refuse a file.
TEST_F(TextFile, QuotedNamesHandsRatingsAndPlayerIndexesReadAsTheRulesSay) {
    const auto original = kit_team(0, 0);
    Lines lines = file_lines(team_section_text(*original, TEXT_STATS_SIMULATED));
    const std::size_t first = first_batting_line(lines);
    // A spreadsheet's quotes round the name, a switch hitter typed as S, ratings out of range;
    // player indexes by position and row.
    struct Case {
        std::string index;
        bool pitcher;
        std::uint32_t stored;
    };
    // The same index 1017 is kept for a fielder and dropped for a pitcher. Among the pitchers 0
    // and 15 are kept and 16 is dropped; a dropped index becomes PLAYER_ID_NONE, and the line
    // itself still imports.
    const Case cases[] = {{"1017", true, PLAYER_ID_NONE}, {"1017", false, 1017}, {"1920", false, PLAYER_ID_NONE},
                          {"15", true, 15},               {"16", true, PLAYER_ID_NONE}, {"0", true, 0}};
    std::size_t line = first;
    for (const Case& c : cases) {
        auto columns = tab_columns(lines[line]);
        // Column 3 is the first position: 0 makes the player a pitcher, 3 a fielder. Column 65,
        // the last, is the player index.
        columns[3] = c.pitcher ? "0" : "3";
        columns[65] = c.index;
        // Only the first line gets the quotes, the letter S and the odd ratings, so the other
        // lines test the index alone.
        if (line == first) {
            columns[0] = "\"" + columns[0] + "\"";
            columns[5] = "S";
            columns[55] = "0";  // speed
            columns[56] = "13"; // power
        }
        lines[line++] = joined_columns(columns);
    }
    write_text("T.ujt", joined_lines(lines));
    const ImportOutcome outcome = import_team_text("T.ujt");
    ASSERT_TRUE(outcome.wrote) << outcome.message();
    const auto imported = team(std::string(KIT_UNIVERSE_DIRECTORY), "0");
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(field_text(imported->players[0][0].last_name), field_text(original->players[0][0].last_name));
    EXPECT_EQ(field_text(imported->players[0][0].first_name), field_text(original->players[0][0].first_name));
    const PlayerRecord& first_player = imported->players[0][0];
    EXPECT_EQ((first_player.traits >> 1) & 3, 1) << "any letter but L bats right";
    // Both defaults are 7, packed as 119. These ratings still fit four bits and are replaced; a
    // rating of 16 does not fit and refuses the whole file, as a case further down shows.
    EXPECT_EQ(first_player.speed_power, 7 | 7 << 4) << "ratings of 0 and 13 take the defaults";
    // The edited lines are consecutive, so case k ends up in player slot k.
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(imported->players[0][k].player_id, cases[k].stored) << cases[k].index;
}

TEST_F(TextFile, AnExportThatCannotBeWrittenLeavesNoFile) {
    const auto kit = kit_team(0, 0);
    // Makes the first, second or third file operation of the export fail. Whatever has been
    // written by then must be gone again afterwards.
    for (std::uint64_t step : {1, 2, 3}) {
        host::fail_file_step(step);
        EXPECT_FALSE(write_team_text_file(*kit, "T.ujt", TEXT_STATS_SIMULATED)) << step;
        // The plan is cleared at once, so that it cannot reach file operations outside the export
        // under test.
        host::clear_file_step_plan();
        EXPECT_FALSE(fs::exists("T.ujt")) << step;
    }
    // A name containing a path separator, or no name at all, gives an empty result instead of a
    // path; a blank inside a name is kept.
    EXPECT_EQ(text_file_for_name("..\\x"), "");
    EXPECT_EQ(text_file_for_name("a/b"), "");
    EXPECT_EQ(text_file_for_name(""), "");
    EXPECT_EQ(text_file_for_name("MY UNI"), "MY UNI.ujt");
}

TEST_F(TextFile, APlanNamingPlayersTheFileDoesNotHoldIsRebuilt) {
    const auto original = kit_team(0, 0);
    Lines lines = file_lines(team_section_text(*original, TEXT_STATS_SIMULATED));
    // The last ten players (slots 30-39) leave all three tables: the plan still names them.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The headings are not all spelled with a capital N, so both forms are looked for.
        if (lines[i].rfind("Name\t", 0) != 0 && lines[i].rfind("name\t", 0) != 0) continue;
        std::size_t end = i + 2;
        while (end < lines.size() && !lines[end].empty()) ++end;
        // end is the blank line that closes the table, so this takes out the ten lines just above
        // it.
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(end - 10),
                    lines.begin() + static_cast<std::ptrdiff_t>(end));
        // After the removal the blank line has moved up by ten to this index; the search goes on
        // behind it.
        i = end - 10;
    }
    write_text("T.ujt", joined_lines(lines));
    const ImportOutcome outcome = import_team_text("T.ujt");
    ASSERT_TRUE(outcome.wrote) << outcome.message();
    const auto imported = team(std::string(KIT_UNIVERSE_DIRECTORY), "0");
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->players[0][30].last_name[0], 0);
    // No rotation place may still name a slot from 30 on; the empty value is the only one allowed
    // above 29.
    for (std::uint8_t slot : imported->rotation) EXPECT_TRUE(slot < 30 || slot == TEAM_NO_PLAYER);
    for (const auto& dh : imported->batting_orders)
        for (const auto& hand : dh)
            for (std::uint8_t slot : hand) EXPECT_TRUE(slot < 30 || slot == TEAM_NO_PLAYER);
    // The empty value is 255, so this fails if the old entries were merely cleared and no new
    // rotation was made.
    EXPECT_LT(imported->rotation[0], 30) << "a rotation was built";
}

// ---- Damaged and badly edited files ----

struct BadFile {
    const char* what;
    bool universe;
    std::function<void(Lines&)> edit;
    const char* fault; // a part of the message
};

// Replaces one column and keeps the others. at() makes a case with a wrong line or column number
// throw instead of damaging something unintended.
void set_column(Lines& lines, std::size_t line, std::size_t column, const std::string& value) {
    auto columns = tab_columns(lines.at(line));
    columns.at(column) = value;
    lines[line] = joined_columns(columns);
}

// The line of the first team section in a universe file.
constexpr std::size_t FIRST_TEAM_LINE = 4;

TEST_F(TextFile, ADamagedFileIsToldByLineAndWritesNothing) {
    const BadFile cases[] = {
        {"a short batting line", false,
         [](Lines& l) { l[first_batting_line(l)].resize(l[first_batting_line(l)].find("\t0\t")); },
         "MISSING COLUMN"},
        {"an empty column shifts the rest", false,
         [](Lines& l) { l[first_batting_line(l)].insert(l[first_batting_line(l)].find('\t'), "\t"); },
         "NOT A NUMBER"},
        {"not plain digits", false, [](Lines& l) { set_column(l, first_batting_line(l), 7, "1e3"); },
         "G IS NOT A NUMBER"},
        {"games do not fit", false, [](Lines& l) { set_column(l, first_batting_line(l), 7, "65536"); },
         "G DOES NOT FIT"},
        {"a slot does not fit", false, [](Lines& l) { set_column(l, 1, 1, "300"); },
         "ROTATION DOES NOT FIT"},
        {"a rating does not fit", false, [](Lines& l) { set_column(l, first_batting_line(l), 55, "16"); },
         "SPEED DOES NOT FIT"},
        {"a statistics flag of 2", false, [](Lines& l) { set_column(l, 0, 7, "2"); },
         "THE STATISTICS FLAG IS NOT 0 OR 1"},
        {"a file ending in a table", false, [](Lines& l) { l.resize(first_batting_line(l) + 3); },
         "ENDS INSIDE A TABLE"},
        {"a file ending in the manager lines", false, [](Lines& l) { l.resize(5); },
         "ENDS IN THE MANAGER LINES"},
        {"a stem of nine letters", true, [](Lines& l) { set_column(l, 2, 2, "ABCDEFGHI"); },
         "BAD TEAM FILE NAME"},
        {"a stem leading out of its directory", true, [](Lines& l) { set_column(l, 2, 2, "..\\..\\x"); },
         "BAD TEAM FILE NAME"},
        {"a stem twice", true, [](Lines& l) { set_column(l, 2, 4, tab_columns(l[2])[2]); }, "REPEATS"},
        {"a division of eleven", true, [](Lines& l) { set_column(l, 1, 5, "11"); },
         "DIVISION SIZE DOES NOT FIT"},
        {"a count that is not the sum", true,
         [](Lines& l) { set_column(l, 1, 2, std::to_string(std::stoi(tab_columns(l[1])[2]) + 1)); },
         "NOT THE DIVISIONS' SUM"},
        {"a league line short of a team", true,
         [](Lines& l) {
             // Line index 3 is the second league's. Its teams take two columns each from column 2
             // on, so removing columns 2 and 3 takes away one whole team while the line stays well
             // formed.
             auto columns = tab_columns(l[3]);
             columns.erase(columns.begin() + 2, columns.begin() + 4);
             l[3] = joined_columns(columns);
         },
         "DOES NOT HOLD"},
        {"a section's stem not the league line's", true,
         [](Lines& l) { set_column(l, FIRST_TEAM_LINE, 2, "OTHER"); }, "DIFFERS"},
        {"a section's code not its place", true, [](Lines& l) { set_column(l, FIRST_TEAM_LINE, 3, "7"); },
         "TEAM CODE"},
        {"a file ending before its last team", true,
         [](Lines& l) {
             std::size_t last = l.size();
             // Walks back from the end to the first line of the last team section. A universe file
             // with at least one team has such a line, which is what ends the loop.
             while (l[--last].find(TEAM_LINE_WARNING) == std::string::npos) {}
             // The found line goes too, so the file stops cleanly between two sections and not
             // inside one.
             l.resize(last);
         },
         "ENDS BEFORE TEAM"},
    };
    const auto kit = kit_team(0, 0);
    const Lines team_lines = file_lines(team_section_text(*kit, TEXT_STATS_SIMULATED));
    const Lines universe_lines = file_lines(universe_text(TEXT_STATS_SIMULATED));
    // Making the universe text has left this file in the tree; it goes before the tree is
    // recorded.
    fs::remove("U.ujt");
    const auto before = tree_files();
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy for each case, so that one fault is not carried into the next.
        Lines lines = c.universe ? universe_lines : team_lines;
        c.edit(lines);
        // Written one level up, outside the tree being compared, since the bad file itself would
        // otherwise count as a change.
        write_text("../bad.ujt", joined_lines(lines));
        const ImportOutcome outcome =
            c.universe ? import_universe_text("../bad.ujt") : import_team_text("../bad.ujt");
        EXPECT_FALSE(outcome.wrote);
        // The message must lead to a line of the file, not just state that something is wrong.
        EXPECT_EQ(outcome.where.rfind("LINE ", 0), 0u) << outcome.message();
        EXPECT_NE(outcome.fault.find(c.fault), std::string::npos) << outcome.message();
        // Compares the list of files with the one taken before the first case, so anything left
        // behind by an import fails the case that left it.
        EXPECT_EQ(tree_files(), before);
    }
}

TEST_F(TextFile, AUniverseThatCannotBeWrittenWhollyLeavesNoDirectory) {
    // Called for the file U.ujt that it leaves behind; the returned text is not needed. The file
    // stays, so the tree is recorded after this call.
    universe_text(TEXT_STATS_HISTORICAL);
    const auto before = tree_files();
    // Step 1 makes the directory; each later step writes a team file or the majors file.
    for (std::uint64_t step : {2, 3, 9, 40, 100}) {
        SCOPED_TRACE(step);
        host::fail_file_step(step);
        const ImportOutcome outcome = import_universe_text("U.ujt");
        host::clear_file_step_plan();
        EXPECT_FALSE(outcome.wrote);
        EXPECT_EQ(outcome.fault, "THE UNIVERSE COULD NOT BE WRITTEN.");
        // The directory and the files already written must be removed again. The next round also
        // depends on this, because it starts from the same tree and counts its steps from there.
        EXPECT_EQ(tree_files(), before);
    }
}

} // namespace
} // namespace vellamore
