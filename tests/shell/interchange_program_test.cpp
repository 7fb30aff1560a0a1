// Text export and import in the whole program, run headless from the title screen: a team and
// the universe are exported from the Utilities menu; on the import screen the universe file is
// found in a directory of drive C: and imported as a new universe, which is then loaded and
// given the team file as a team of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "datakit.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "import_program_tree.h"
#include "program_tree.h"
#include "../text_format_check.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::DRIVE_C;
using ::vellamore::testing::EXIT_TO_SYSTEM;
using ::vellamore::testing::IMPORT;
using ::vellamore::testing::IMPORT_SCREEN;
using ::vellamore::testing::expect_carried_equal;
using ::vellamore::testing::expect_section_matches;
using ::vellamore::testing::file_lines;
using ::vellamore::testing::joined;
using ::vellamore::testing::list_row;
using ::vellamore::testing::read_bytes;
using ::vellamore::testing::read_whole_record;
using ::vellamore::testing::utilities_item;

struct TextInterchangeTag {};
class TextInterchange : public ::vellamore::testing::ImportProgramTree<TextInterchangeTag> {};

// The save-name popup's first option and DONE.
const std::vector<std::string> FIRST_OPTION = {"click 242 221"};
const std::vector<std::string> SAVE_DONE = {"click 373 267", "expect-screen 74"};

TEST_F(TextInterchange, ExportedTeamAndUniverseComeBackAsANewUniverseAndATeamOfIt) {
    std::string err;
    // The first team of the picker under a typed name with a blank and the default (simulated)
    // statistics; the universe under its proposed name with the first option (historical).
    std::vector<std::string> typed = {"click 320 144"};
    typed.insert(typed.end(), 8, "key BACKSPACE");
    for (const char* key : {"key M", "key Y", "key SPACE", "key T", "key M"}) typed.push_back(key);
    ASSERT_EQ(run(joined({utilities_item(8), {"expect-screen 2", "click 468 125", "expect-screen 108"},
                          typed, SAVE_DONE, utilities_item(9), {"expect-screen 108"}, FIRST_OPTION,
                          SAVE_DONE, EXIT_TO_SYSTEM}),
                  &err),
              RUN_STATE_EXIT)
        << err;
    const auto original = read_universe(kit());
    ASSERT_NE(original, nullptr);

    // The team file: one section with flag 1 and the simulated block of its team.
    std::vector<fs::path> exported;
    for (const auto& entry : fs::directory_iterator(work()))
        if (entry.path().extension() == ".ujt") exported.push_back(entry.path());
    ASSERT_EQ(exported.size(), 2u);
    const fs::path universe_file = work() / "VELLAXXX.ujt";
    ASSERT_TRUE(fs::exists(universe_file));
    const fs::path team_file = exported[0] == universe_file ? exported[1] : exported[0];
    const auto team_lines = file_lines(read_bytes(team_file));
    const std::string team_stem = testing::tab_columns(team_lines.at(0)).at(2);
    const auto exported_team = read_team(kit(), team_stem);
    ASSERT_NE(exported_team, nullptr);
    EXPECT_EQ(team_file.filename().string(), "MYTM.ujt") << "the blank left out";
    std::size_t at = 0;
    expect_section_matches(team_lines, at, *exported_team, PLAYER_BLOCK_SIMULATED, 1);

    // The universe file: every team in slot order with flag 0 and its historical block.
    const auto universe_lines = file_lines(read_bytes(universe_file));
    std::vector<std::string> stems;
    at = 4;
    for (int league = 0; league < 2; ++league) {
        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            const std::string_view stem = field_text(original->leagues[league].team_stems[index]);
            if (stem.empty()) continue;
            const auto team = read_team(kit(), stem);
            ASSERT_NE(team, nullptr);
            while (at < universe_lines.size() && universe_lines[at].empty()) ++at;
            stems.push_back(expect_section_matches(universe_lines, at, *team, PLAYER_BLOCK_HISTORICAL, 0));
        }
    }

    // Moved into a directory: C:, the directory, the file, IMPORT; the message is shown. Then the
    // new universe is loaded and the team file imported into it.
    fs::create_directory(work() / "IN");
    fs::rename(universe_file, work() / "IN" / "VELLAXXX.ujt");
    const fs::path before = shot("before.png"), message = shot("message.png");
    // C: lists "IN\" first, then "MYTM.ujt" and the working tree's directories.
    ASSERT_EQ(run(joined({IMPORT_SCREEN, DRIVE_C, list_row(0), list_row(0),
                          {"shot " + before.string()}, IMPORT, {"shot " + message.string()},
                          {"key ENTER", "key ESC", "key RIGHT", "key ENTER", "expect-screen 42",
                           "click 300 160", "click 245 327", "expect-screen 74"},
                          IMPORT_SCREEN, DRIVE_C, list_row(1), IMPORT, {"key ENTER"},
                          EXIT_TO_SYSTEM}),
                  &err),
              RUN_STATE_EXIT)
        << err;
    EXPECT_NE(read_bytes(message), read_bytes(before)) << "IMPORTING COMPLETE is shown";

    const auto made = read_universe("0");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(field_text(made->directory), "0");
    EXPECT_EQ(field_text(made->display_name), "VELLAMX");
    EXPECT_EQ(field_text(made->abbreviation), field_text(original->abbreviation));
    EXPECT_EQ(made->source_year, 1994);
    EXPECT_EQ(made->gm_mode, 0);
    EXPECT_EQ(made->leagues[0].schedule[0].day, SCHEDULE_UNUSED_DAY);
    for (std::size_t i = 0; i < stems.size(); ++i)
        EXPECT_EQ(field_text(made->team_pool[i]), stems[i]) << i;
    EXPECT_TRUE(field_empty(made->team_pool[stems.size()]));
    for (int league = 0; league < 2; ++league) {
        const LeagueRecord& a = original->leagues[league];
        const LeagueRecord& b = made->leagues[league];
        EXPECT_EQ(field_text(b.name), field_text(a.name));
        EXPECT_EQ(field_text(b.abbreviation), field_text(a.abbreviation));
        for (int d = 0; d < DIVISIONS; ++d) EXPECT_EQ(b.division_teams[d], a.division_teams[d]);
        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            EXPECT_EQ(field_text(b.team_stems[index]), field_text(a.team_stems[index]));
            EXPECT_EQ(field_text(b.team_abbreviations[index]), field_text(a.team_abbreviations[index]));
            EXPECT_EQ(field_text(b.team_names[index]), field_text(a.team_names[index]));
            const std::string_view stem = field_text(a.team_stems[index]);
            if (stem.empty()) continue;
            const auto before_team = read_team(kit(), stem);
            const auto after_team = read_team("0", stem);
            ASSERT_NE(after_team, nullptr) << stem;
            EXPECT_EQ(after_team->team_code, before_team->team_code);
            for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
                if (before_team->players[0][slot].last_name[0] == 0) continue;
                const std::string where = std::string(stem) + " slot " + std::to_string(slot);
                // Historical flag: blocks 0, 2, 3, 4 the historical season, block 1 the identity.
                for (int block : {0, 2, 3, 4}) {
                    const PlayerRecord& p = after_team->players[block][slot];
                    expect_carried_equal(p, before_team->players[0][slot], where);
                    EXPECT_EQ(p.rating_mode, 1) << where;
                    EXPECT_EQ(p.team_code, before_team->team_code) << where;
                }
                const PlayerRecord& identity = after_team->players[1][slot];
                EXPECT_EQ(field_text(identity.last_name), field_text(before_team->players[0][slot].last_name));
                EXPECT_EQ(identity.games, 0) << where;
                EXPECT_EQ(identity.wins, 0) << where;
            }
        }
    }

    // The team file imported into the loaded new universe: a new numeric stem, in no league,
    // in no pool entry.
    const auto imported = read_team("0", "0");
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(field_text(imported->file_stem), "0");
    EXPECT_EQ(imported->team_code, NO_TEAM);
    EXPECT_EQ(imported->league, NO_TEAM);
    EXPECT_EQ(imported->division, NO_TEAM);
    EXPECT_EQ(field_text(imported->name), field_text(exported_team->name));
    const auto made_after = read_universe("0");
    ASSERT_NE(made_after, nullptr);
    for (const auto& entry : made_after->team_pool) EXPECT_NE(field_text(entry), "0");
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (exported_team->players[0][slot].last_name[0] == 0) continue;
        // Simulated flag: all five blocks hold the simulated season.
        for (int block = 0; block < PLAYER_BLOCKS; ++block)
            expect_carried_equal(imported->players[block][slot], exported_team->players[1][slot],
                                 "imported slot " + std::to_string(slot));
        EXPECT_EQ(imported->players[0][slot].team_code, NO_TEAM);
    }
}

TEST_F(TextInterchange, TheImportScreenTellsWhatItCannotImportAndWritesNothing) {
    // A text team file with a statistics flag of 2, and an older team file full of bytes no
    // team holds; they list first on drive C: (capitals sort before the directories).
    std::string team = "BAD TEAM\tBAD\tBAD\t0\tVEL\t0\t0\t2\t\r\n";
    std::ofstream(work() / "BAD.ujt", std::ios::binary) << team;
    std::ofstream(work() / "OLD.T30", std::ios::binary) << std::string(47743, 'x');
    auto count_files = [] {
        std::size_t n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(work() / "teams35")) n += entry.is_regular_file();
        return n;
    };
    const std::size_t files_before = count_files();
    const fs::path listed = shot("listed.png"), bad = shot("bad.png"), old = shot("old.png");
    const std::vector<std::string> help = {"key F10", "expect-screen 27", "click 410 465"};
    std::string err;
    ASSERT_EQ(run(joined({IMPORT_SCREEN, {"key F1", "key F5", "expect-screen 66"}, IMPORT, DRIVE_C,
                          {"shot " + listed.string()}, list_row(0), IMPORT, {"shot " + bad.string()},
                          {"key ENTER"}, list_row(1), IMPORT, {"shot " + old.string(), "key ENTER"}, help,
                          {"expect-screen 66"}, EXIT_TO_SYSTEM}),
                  &err),
              RUN_STATE_EXIT)
        << err;
    EXPECT_NE(read_bytes(bad), read_bytes(listed)) << "the fault is shown";
    EXPECT_NE(read_bytes(old), read_bytes(listed)) << "the refusal is shown";
    EXPECT_NE(read_bytes(bad), read_bytes(old));
    EXPECT_EQ(count_files(), files_before);
    EXPECT_FALSE(fs::exists(universe_dir("0")));
}

} // namespace
} // namespace vellamore
