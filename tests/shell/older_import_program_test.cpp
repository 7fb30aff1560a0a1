// The older versions' team and universe files and the statistics supplier's season file in the
// whole program, run headless from the title screen: written into a directory of drive C:, found
// there on the import screen and imported with IMPORT, one run per kind of file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datakit.h"
#include "import_program_tree.h"
#include "kitolder.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "program_tree.h"
#include "../interchange/older_fixture.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::DRIVE_C;
using ::vellamore::testing::EXIT_TO_SYSTEM;
using ::vellamore::testing::IMPORT;
using ::vellamore::testing::IMPORT_SCREEN;
using ::vellamore::testing::joined;
using ::vellamore::testing::list_row;
using ::vellamore::testing::read_bytes;

// A file for the import directory: an older binary file or a text.
struct InputFile {
    std::string name;
    OlderFile older;
    // When this is empty the binary file is written; any text at all takes its place.
    std::string text;
};
// Leaves the text empty, which makes import_listed write the binary form.
InputFile older(std::string name, OlderFile file) { return {std::move(name), std::move(file), ""}; }

// An empty type that gives this fixture its own instantiation of the ImportProgramTree template.
struct OlderImportProgramTag {};
class OlderImportProgram : public ::vellamore::testing::ImportProgramTree<OlderImportProgramTag> {
  protected:
    // Writes the files into "IN", the only directory of drive C: whose name has capitals, so
    // it lists first; opened in place, its files take rows 0.. in byte order of their names.
    // The run chooses row `row`, presses IMPORT, shoots the screen before and after, takes the
    // message away and leaves the program, which must end normally having shown a message.
    static void import_listed(const std::vector<InputFile>& files, int row) {
        // An existing "IN" is no error, so a test may call this twice. Files of the same name are
        // replaced and the others stay in the list, where they count towards the rows.
        fs::create_directory(work() / "IN");
        for (const InputFile& file : files) {
            const std::string path = (work() / "IN" / file.name).string();
            if (file.text.empty())
                ASSERT_TRUE(write_older_file(file.older, path)) << path;
            else
                ASSERT_TRUE(std::ofstream(path, std::ios::binary) << file.text) << path;
        }
        const fs::path before = shot("before.png"), message = shot("message.png");
        std::string err;
        // A failed ASSERT leaves just this helper, so the calling test goes on to its own checks.
        // The program has ended by the time this returns, and the tests then read what it left on
        // disk.
        ASSERT_EQ(run(joined({IMPORT_SCREEN, DRIVE_C, list_row(0), list_row(row),
                              {"shot " + before.string()}, IMPORT, {"shot " + message.string()},
                              {"key ENTER", "expect-screen 66"}, EXIT_TO_SYSTEM}),
                      &err),
                  RUN_STATE_EXIT)
            << err;
        // Comparing the two pictures shows that something appeared, not which message it was. A
        // finished import and a refused one both pass here.
        EXPECT_NE(read_bytes(message), read_bytes(before)) << "a message is shown";
    }

    // Every file below "teams35" and its bytes.
    static std::map<std::string, std::string> universe_files() {
        // Keyed by path, so two snapshots compare equal whatever order the directory is walked in,
        // and a file added, removed or altered makes them differ.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(work() / "teams35"))
            if (entry.is_regular_file()) files[entry.path().string()] = read_bytes(entry.path());
        return files;
    }
};

// Counts the games of each league whose day is not the unused mark, so a failure reports how many
// were left in the schedule.
void expect_empty_schedules(const UniverseRecord& universe) {
    for (int league = 0; league < 2; ++league) {
        int used = 0;
        for (const auto& game : universe.leagues[league].schedule) used += game.day != SCHEDULE_UNUSED_DAY;
        EXPECT_EQ(used, 0) << "league " << league;
    }
}

// A single team does not make a new universe. It takes the first free place in the loaded
// universe's pool, and the number of that place becomes its file stem.
TEST_F(OlderImportProgram, AV20TeamJoinsTheLoadedPoolAfterItsTeams) {
    const auto kit_before = read_universe(kit());
    ASSERT_NE(kit_before, nullptr);
    // The kit must fill the pool up to place 27 and leave 28 free, or the "28" expected below
    // would be wrong.
    ASSERT_FALSE(field_empty(kit_before->team_pool[27]));
    ASSERT_TRUE(field_empty(kit_before->team_pool[28]));
    import_listed({older("CLUB.V20", testing::v20_team("IMPORTED"))}, 0);

    // Read again from disk after the program has ended, so it shows what was saved and not what
    // was held in memory.
    const auto universe = read_universe(kit());
    ASSERT_NE(universe, nullptr);
    EXPECT_EQ(field_text(universe->team_pool[28]), "28") << "saved at exit";
    EXPECT_TRUE(field_empty(universe->team_pool[29]));
    const auto team = read_team(kit(), "28");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(field_text(team->name), "IMPORTED");
    EXPECT_EQ(field_text(team->file_stem), "28");
    // A team in the pool has no place in a league, so both its code and its league are NO_TEAM.
    EXPECT_EQ(team->team_code, NO_TEAM);
    EXPECT_EQ(team->league, NO_TEAM);
    for (int block : {0, 1, 2, 4}) EXPECT_EQ(team->players[block][0].record_year, 1994) << block;
}

// The names sort as ALPHA, BETA, GAMMA, OLD, which puts the universe file in row 3. The team files
// lie beside it because the import collects the teams it names, and the new directory is called
// after the name inside the file, not "OLD".
TEST_F(OlderImportProgram, AMajUniverseBecomesANewUniverseOfItsV20Teams) {
    import_listed({older("ALPHA.V20", testing::v20_team("ALPHA")),
                   older("BETA.V20", testing::v20_team("BETA")),
                   older("GAMMA.V20", testing::v20_team("GAMMA")),
                   older("OLD.MAJ", testing::maj_universe("OLDWORLD", {{"ALPHA", 0}, {"BETA", 8}, {"GAMMA", -1}}))},
                  3);

    const auto universe = read_universe("OLDWORLD");
    ASSERT_NE(universe, nullptr);
    EXPECT_EQ(field_text(universe->directory), "OLDWORLD");
    EXPECT_EQ(universe->source_year, 1994);
    EXPECT_EQ(field_text(universe->leagues[0].team_stems[0]), "ALPHA");
    EXPECT_EQ(field_text(universe->leagues[0].team_stems[10]), "BETA") << "old slot 8";
    EXPECT_EQ(field_text(universe->leagues[0].team_names[10]), "CLUB BETA");
    expect_empty_schedules(*universe);
    // The old slots turn into team codes: 0 stays 0, 8 becomes 10, and -1, a team without a place,
    // becomes NO_TEAM.
    const std::pair<const char*, std::uint8_t> codes[] = {{"ALPHA", 0}, {"BETA", 10}, {"GAMMA", NO_TEAM}};
    for (const auto& [stem, code] : codes) {
        const auto team = read_team("OLDWORLD", stem);
        ASSERT_NE(team, nullptr) << stem;
        EXPECT_EQ(team->team_code, code) << stem;
        // The code is stored with the players as well as in the team's header, and the two have to
        // agree.
        EXPECT_EQ(team->players[0][0].team_code, code) << stem;
    }
}

// The same import from the three-division kind of file, where the slots are mapped differently:
// old slot 17 becomes code 21, four further on, while slot 8 moved by two in the test above.
TEST_F(OlderImportProgram, AThreeDivisionMajUniverseBecomesANewUniverse) {
    OlderFile maj = testing::maj_universe("THREE", {{"ALPHA", 17}}, OlderKind::Maj3Div);
    // The three numbers are offset, width and value, so this sets the one byte at 525 to 3.
    put_fields(maj, 0, {{525, 1, 3}});
    import_listed({older("ALPHA.V20", testing::v20_team("ALPHA")), older("T.MAJ", maj)}, 1);

    const auto universe = read_universe("THREE");
    ASSERT_NE(universe, nullptr);
    expect_empty_schedules(*universe);
    const auto team = read_team("THREE", "ALPHA");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->team_code, 21);
    // The division has to fit the new code, so the import sets it along with the code.
    EXPECT_EQ(team->division, 2);
}

TEST_F(OlderImportProgram, AT30TeamKeepsItsHeaderOneByteOnAndItsFiveBlocks) {
    OlderFile t30 = testing::t30_team("ORIGIN");
    // Streak, recent results, games behind and the four win and loss counts (49-58), the
    // colours (70-99) and the last game day (109-110).
    put_fields(t30, 0, {{49, 2, 0xfffd}, {51, 2, 0x2d41}, {53, 2, 25}, {55, 1, 40}, {56, 1, 38},
                        {57, 1, 30}, {58, 1, 35}, {109, 2, 140}});
    // Bytes 70 to 99 receive 10 to 39, all different, so a block that arrives shifted by a single
    // byte is noticed.
    for (std::size_t at = 70; at < 100; ++at) t30.bytes[at] = static_cast<std::uint8_t>(at - 60);
    // The first player of each block is named after the block's number, so blocks that were
    // swapped or copied twice would show.
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        put_text(t30, t30_player_offset(block, 0), "BLOCK" + std::to_string(block));
    import_listed({older("ORIGIN.T30", t30)}, 0);

    const auto universe = read_universe(kit());
    ASSERT_NE(universe, nullptr);
    EXPECT_EQ(field_text(universe->team_pool[28]), "28");
    // The raw file is read here because the check is about byte positions; the same team is read
    // as a record further down.
    const std::string bytes = read_bytes(universe_dir(kit()) / "28.t35");
    // The exact size also keeps every index used below inside the string.
    ASSERT_EQ(bytes.size(), sizeof(TeamRecord));
    // Each pair is a first offset and the offset after the last, so {49, 59} covers bytes 49 to
    // 58. A byte at offset n of the old file is expected at n + 1 in the new one.
    const std::pair<std::size_t, std::size_t> kept[] = {{49, 59}, {70, 100}, {109, 111}};
    for (const auto& [first, end] : kept)
        for (std::size_t at = first; at < end; ++at)
            EXPECT_EQ(static_cast<std::uint8_t>(bytes[at + 1]), t30.bytes[at]) << "offset " << at;
    const auto team = read_team(kit(), "28");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(field_text(team->file_stem), "28");
    EXPECT_EQ(team->team_code, NO_TEAM);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        EXPECT_EQ(field_text(team->players[block][0].last_name), "BLOCK" + std::to_string(block));
        EXPECT_EQ(field_text(team->players[block][21].last_name), "T21") << block;
        // The players of every block, not just the first, must lose the code of a league place, as
        // the team now belongs to the pool.
        EXPECT_EQ(team->players[block][1].team_code, NO_TEAM) << block;
    }
}

// EAST, NEWU and WEST sort in that order, so the universe file is in row 1. Its two teams end up
// with the codes 0 and 11, in the universe's own tables and in their team files alike.
TEST_F(OlderImportProgram, AnM30UniverseBecomesANewUniverseOfItsT30Teams) {
    import_listed({older("EAST.t30", testing::t30_team("EAST")),
                   older("NEWU.M30", testing::m30_universe("NEWU", {"EAST", "WEST"})),
                   older("WEST.t30", testing::t30_team("WEST"))},
                  1);

    const auto universe = read_universe("NEWU");
    ASSERT_NE(universe, nullptr);
    EXPECT_EQ(universe->games_per_team, 162);
    EXPECT_EQ(field_text(universe->leagues[0].team_stems[0]), "EAST");
    EXPECT_EQ(field_text(universe->leagues[0].team_stems[11]), "WEST");
    const std::pair<const char*, std::uint8_t> codes[] = {{"EAST", 0}, {"WEST", 11}};
    for (const auto& [stem, code] : codes) {
        const auto team = read_team("NEWU", stem);
        ASSERT_NE(team, nullptr) << stem;
        EXPECT_EQ(team->team_code, code) << stem;
        // Checks the last of the five player blocks, which would be the one to go missing if fewer
        // were carried over.
        EXPECT_EQ(field_text(team->players[4][0].last_name), "T0") << stem;
    }
}

// The percentage 30-69 that gives every split pair of the player its right-hand element, or
// -1 when none does.
int split_percent(const PlayerRecord& p) {
    // Each offset is that of a pair of 16-bit counts; their sum is the player's total and the
    // second is the right-hand share.
    constexpr std::size_t pairs[] = {
        offsetof(PlayerRecord, at_bats),        offsetof(PlayerRecord, hits),
        offsetof(PlayerRecord, doubles),        offsetof(PlayerRecord, triples),
        offsetof(PlayerRecord, home_runs),      offsetof(PlayerRecord, walks),
        offsetof(PlayerRecord, strikeouts),     offsetof(PlayerRecord, faced),
        offsetof(PlayerRecord, hits_allowed),   offsetof(PlayerRecord, home_runs_allowed),
        offsetof(PlayerRecord, walks_allowed),  offsetof(PlayerRecord, strikeouts_pitched)};
    // One percentage has to fit all twelve pairs at once. The lowest that fits is returned, and
    // small totals may fit several: a player with nothing but zeros gives 30.
    for (int percent = 30; percent < 70; ++percent) {
        bool fits = true;
        for (const std::size_t offset : pairs) {
            std::uint16_t pair[2];
            // Copied out bytewise, so the record's layout need not place the pair at an aligned
            // address.
            std::memcpy(pair, reinterpret_cast<const std::uint8_t*>(&p) + offset, sizeof pair);
            const std::uint32_t total = std::uint32_t{pair[0]} + pair[1];
            // The division drops the fraction: a total of 7 at 45 percent is 315 / 100, so the
            // right-hand element must be 3. The sum is held in 32 bits, where the product cannot
            // overflow.
            fits = fits && pair[1] == total * static_cast<std::uint32_t>(percent) / 100;
        }
        if (fits) return percent;
    }
    return -1;
}

// A text file instead of a binary one. The new universe gets the number "0" as its directory, and
// its teams fill the first 28 pool places under the stems "0" to "27".
TEST_F(OlderImportProgram, TheSupplierFileBecomesATwentyEightTeamUniverse) {
    import_listed({{"SEASON.TXT", {}, kit_supplier_season(5)}}, 0);

    const auto universe = read_universe("0");
    ASSERT_NE(universe, nullptr);
    EXPECT_EQ(field_text(universe->display_name), "TALLYHUB");
    for (int i = 0; i < 28; ++i) EXPECT_EQ(field_text(universe->team_pool[i]), std::to_string(i));
    EXPECT_TRUE(field_empty(universe->team_pool[28]));
    int players = 0;
    for (int i = 0; i < 28; ++i) {
        const auto team = read_team("0", std::to_string(i));
        ASSERT_NE(team, nullptr) << i;
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            const PlayerRecord& p = team->players[0][slot];
            // An empty last name marks a vacant slot, which is neither counted nor checked.
            if (p.last_name[0] == 0) continue;
            ++players;
            EXPECT_NE(split_percent(p), -1) << "team " << i << " slot " << slot;
        }
    }
    // The total of 672 also shows that the loop really met players, since vacant slots are skipped
    // without complaint.
    EXPECT_EQ(players, 28 * 24);
}

// The universe file names a team "MISSING" for which there is no file. The import has to stop
// before it writes anything, so the whole tree is compared and not just the new directory.
TEST_F(OlderImportProgram, AUniverseWithoutOneOfItsTeamFilesShowsWhyAndWritesNothing) {
    const auto files_before = universe_files();
    // This is the same path that import_listed uses for its second picture. Each run overwrites
    // it, so the first picture has to be read before the second import.
    const fs::path refused = shot("message.png");
    import_listed({older("ALPHA.V20", testing::v20_team("ALPHA")),
                   older("OLD.MAJ", testing::maj_universe("NOTEAM", {{"ALPHA", 0}, {"MISSING", 1}}))},
                  1);
    EXPECT_EQ(universe_files(), files_before);
    EXPECT_FALSE(fs::exists(universe_dir("NOTEAM")));

    // The message is not the one of a finished import.
    const std::string refusal = read_bytes(refused);
    // The same import without the missing team now succeeds, which shows that the missing file
    // alone caused the refusal. It also supplies the picture of a finished import to compare with.
    import_listed({older("ALPHA.V20", testing::v20_team("ALPHA")),
                   older("OLD.MAJ", testing::maj_universe("NOTEAM", {{"ALPHA", 0}}))},
                  1);
    EXPECT_TRUE(fs::exists(universe_dir("NOTEAM")));
    EXPECT_NE(read_bytes(refused), refusal);
}

} // namespace
} // namespace vellamore
