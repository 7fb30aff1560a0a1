// Universe and team storage against a scratch working tree: whole records loaded through the
// team cache and saved again unchanged, the cases where files are missing, short or misnamed,
// store_team's two destinations, the All-Star files, stadiums and the free-space margin.
#include "model/stload.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/initgame.h"
#include "generic/msgbox.h"
#include "model/fixed_text.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace {

namespace fs = std::filesystem;
using namespace vellamore;

// Bytes that differ from position to position and from record to record.
void fill_pattern(void* record, std::size_t size, unsigned seed) {
    // The same seed gives the same bytes on each run. The arithmetic wraps around, as unsigned
    // overflow is defined to, and the byte is taken from bit 16 up because the low bits of such a
    // generator repeat after short cycles.
    auto* bytes = static_cast<std::uint8_t*>(record);
    unsigned state = seed * 2654435761u + 12345u;
    for (std::size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<std::uint8_t>(state >> 16);
    }
}

// A missing file reads as an empty string rather than an error, which lets debug_text be asked
// before anything was logged.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const fs::path& path, const void* data, std::size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A team full of varied bytes whose header slots and code are valid, so that a load keeps it
// exactly as written.
std::unique_ptr<TeamRecord> make_team(const std::string& stem, std::uint8_t code, unsigned seed) {
    auto team = std::make_unique<TeamRecord>();
    // The pattern covers the whole record first; the fields that a load checks are then set to
    // legal values, because illegal ones would be replaced and the byte comparisons would fail.
    fill_pattern(team.get(), sizeof(TeamRecord), seed);
    set_field_text(team->file_stem, stem);
    team->team_code = code;
    // Gives 0 to 39 or 255, the legal slot values: seed 100 with i = 22 is 122 % 41 = 40 and
    // becomes 255, while i = 23 wraps to 0.
    auto slot = [&](unsigned i) { return static_cast<std::uint8_t>((seed + i) % 41 == 40 ? 255 : (seed + i) % 41); };
    team->rotation_pointer = static_cast<std::uint8_t>(seed % 5);
    for (int i = 0; i < 5; ++i) team->rotation[i] = slot(i);
    for (int i = 0; i < 8; ++i) {
        team->long_relievers[i] = slot(10 + i);
        team->short_relievers[i] = slot(20 + i);
    }
    team->closer = slot(30);
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            for (int p = 0; p < 9; ++p) {
                team->batting_orders[a][b][p] = slot(40 + a * 18 + b * 9 + p);
                team->batting_positions[a][b][p] = static_cast<std::uint8_t>((seed + p) % 10);
            }
            for (int i = 0; i < 7; ++i) team->bench[a][b][i] = slot(80 + a * 14 + b * 7 + i);
        }
    for (int i = 0; i < 15; ++i) team->reserve_list[i] = slot(120 + i);
    return team;
}

// The code under test uses paths relative to the working directory and keeps its state in globals.
// Each test therefore runs inside a scratch directory of its own, and TearDown puts back the
// globals it lists. The record members hold what was written to disk, for comparison with what is
// loaded or saved.
class StloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "vellamore-stload-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own buffer; pattern then
        // holds the real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::current_path(root_);
        last_message = ShownMessage{};
    }
    void TearDown() override {
        free_all_teams();
        if (current_universe != nullptr) {
            set_current_universe(nullptr);
        }
        free_stadium_configs();
        set_free_disk_space_override(std::nullopt);
        set_data_path("");
        add_teams_from_cd = 0;
        teams_modified = 0;
        // These can point at cache records, which free_all_teams has already released.
        home_team = visiting_team = nullptr;
        game_team_copied = {0, 0};
        // The scratch directory is left before it is deleted; otherwise the process would stay in
        // a directory that no longer exists and current_path could fail in the next SetUp.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    // "system.35" naming the universe, the majors file with the given team stems (first
    // league indexes 0..13, second league 0..13) and one file per team.
    void write_universe(int teams = 28) {
        system_ = std::make_unique<SystemRecord>();
        fill_pattern(system_.get(), sizeof(SystemRecord), 7);
        set_field_text(system_->universe_directory, "alpha");
        write_bytes(root_ / "system.35", system_.get(), sizeof(SystemRecord));

        universe_ = std::make_unique<UniverseRecord>();
        fill_pattern(universe_.get(), sizeof(UniverseRecord), 11);
        set_field_text(universe_->directory, "alpha");
        // The pattern has also filled the thirty stem fields of both leagues, so each is
        // overwritten before the loop below names the wanted teams.
        for (int league = 0; league < 2; ++league)
            for (int index = 0; index < 30; ++index) set_field_text(universe_->leagues[league].team_stems[index], "");
        teams_.clear();
        for (int n = 0; n < teams; ++n) {
            // Fourteen teams go to each league: n = 16 becomes league 1, index 2, which the cache
            // keeps in slot 32.
            int league = n / 14;
            int index = n % 14;
            std::string stem = "team" + std::to_string(n);
            set_field_text(universe_->leagues[league].team_stems[index], stem);
            teams_.push_back(make_team(stem, make_team_code(league, index), 100 + n));
            write_bytes(team_path(stem), teams_.back().get(), sizeof(TeamRecord));
        }
        write_bytes(root_ / "teams35" / "alpha" / "alpha.m35", universe_.get(), sizeof(UniverseRecord));
    }
    fs::path team_path(const std::string& stem) { return root_ / "teams35" / "alpha" / (stem + ".t35"); }

    void load_everything() {
        // The order matters: the system record names the universe's directory, and the universe
        // record holds the stems of the team files.
        load_system_record();
        load_universe();
        load_all_teams();
    }

    std::string debug_text() { return read_bytes(root_ / "debug.txt"); }

    fs::path previous_;
    fs::path root_;
    std::unique_ptr<SystemRecord> system_;
    std::unique_ptr<UniverseRecord> universe_;
    std::vector<std::unique_ptr<TeamRecord>> teams_;
};

TEST_F(StloadTest, UniverseAndTeamsSurviveLoadAndSaveByteForByte) {
    write_universe();
    std::string system_before = read_bytes(root_ / "system.35");
    std::string majors_before = read_bytes(root_ / "teams35" / "alpha" / "alpha.m35");

    load_everything();
    ASSERT_NE(current_universe, nullptr);
    EXPECT_EQ(first_league, &current_universe->leagues[0]);
    EXPECT_EQ(second_league, &current_universe->leagues[1]);
    EXPECT_EQ(teams_modified, 0);
    for (int n = 0; n < 28; ++n) {
        int slot = (n / 14) * 30 + n % 14;
        ASSERT_NE(team_cache[slot], nullptr) << slot;
        EXPECT_EQ(std::memcmp(team_cache[slot].get(), teams_[n].get(), sizeof(TeamRecord)), 0) << slot;
        EXPECT_EQ(team_cache_loaded[slot], 1);
    }
    // Indexes past the fourteen teams of a league must stay null, unlike a named team whose file
    // cannot be read, which gets a zeroed record.
    for (int slot : {14, 29, 44, 59}) EXPECT_EQ(team_cache[slot], nullptr);

    // Remove the files so that the save has to write every one of them again.
    for (int n = 0; n < 28; ++n) fs::remove(team_path("team" + std::to_string(n)));
    // Nothing has changed since the load, so the flag is set by hand; without it save_all_teams
    // would write no file.
    teams_modified = 1;
    save_all_teams();
    EXPECT_EQ(last_message.lines[0], "Please Wait");
    EXPECT_EQ(last_message.lines[1], "Saving Teams");
    EXPECT_EQ(teams_modified, 1) << "the flag stays set";
    EXPECT_EQ(team_cache_loaded[0], 0);
    save_and_close_universe();
    EXPECT_EQ(current_universe, nullptr);
    save_system_record();
    EXPECT_EQ(system_record, nullptr);

    EXPECT_EQ(read_bytes(root_ / "system.35"), system_before);
    EXPECT_EQ(read_bytes(root_ / "teams35" / "alpha" / "alpha.m35"), majors_before);
    for (int n = 0; n < 28; ++n) {
        std::string written = read_bytes(team_path("team" + std::to_string(n)));
        ASSERT_EQ(written.size(), sizeof(TeamRecord));
        EXPECT_EQ(std::memcmp(written.data(), teams_[n].get(), sizeof(TeamRecord)), 0) << n;
    }
    EXPECT_FALSE(fs::exists(root_ / "debug.txt"));
}

TEST_F(StloadTest, SaveAllTeamsWithoutChangesWritesNothing) {
    write_universe(3);
    load_everything();
    // The removed file is the probe: a save that wrote anyway would bring it back.
    fs::remove(team_path("team1"));
    save_all_teams();
    EXPECT_FALSE(fs::exists(team_path("team1")));
    EXPECT_EQ(last_message.count, 0);
    EXPECT_EQ(team_cache_loaded[1], 1);
}

// One save of the teams, the universe and "system.35" writes all three and leaves nothing of
// itself behind; without the universe's directory "system.35" is still saved.
TEST_F(StloadTest, ASaveOfTeamsUniverseAndSystemWritesEachAndLeavesNoRecord) {
    write_universe(3);
    load_everything();
    // One field is changed in each of the three records, so that each file can be shown to come
    // from this save and not from write_universe.
    team_cache[1]->home_wins = 66;
    current_universe->play_until_day = 123;
    system_record->music_on = 0;
    teams_modified = 1;
    {
        UniverseSave save;
        save.add_teams();
        save.add_universe();
        save.add_system_record();
        save.commit_or_die();
    }
    EXPECT_EQ(reinterpret_cast<const TeamRecord*>(read_bytes(team_path("team1")).data())->home_wins, 66);
    const std::string majors = read_bytes(root_ / "teams35" / "alpha" / "alpha.m35");
    ASSERT_EQ(majors.size(), sizeof(UniverseRecord));
    EXPECT_EQ(reinterpret_cast<const UniverseRecord*>(majors.data())->play_until_day, 123);
    EXPECT_EQ(static_cast<std::uint8_t>(read_bytes(root_ / "system.35")[20]), 0);
    EXPECT_FALSE(fs::exists(root_ / "teams35" / "alpha" / SAVE_COMMIT_FILE));

    // The second save has only the system record to write, so the missing directory must not stop
    // it; the commit file is then looked for in the root instead.
    fs::remove_all(root_ / "teams35" / "alpha");
    system_record->music_on = 1;
    {
        UniverseSave save;
        save.add_system_record();
        save.commit_or_die();
    }
    EXPECT_EQ(static_cast<std::uint8_t>(read_bytes(root_ / "system.35")[20]), 1);
    EXPECT_FALSE(fs::exists(root_ / SAVE_COMMIT_FILE));
}

TEST_F(StloadTest, MissingShortOrMisnamedTeamFileGivesZeroedTeamWithItsCode) {
    write_universe(28);
    // team3 missing, team16 (second league, index 2) one byte short, and a stem that would
    // leave the universe's directory.
    fs::remove(team_path("team3"));
    fs::resize_file(team_path("team16"), sizeof(TeamRecord) - 1);
    set_field_text(universe_->leagues[1].team_stems[5], "../evil");
    // Messages name a team by its name, or by its stem when it has none.
    set_field_text(universe_->leagues[0].team_names[3], "THIRDS");
    set_field_text(universe_->leagues[1].team_names[2], "SHORTS");
    set_field_text(universe_->leagues[1].team_names[5], "");
    // write_universe has already written the old record, so the changed stems and names reach the
    // load only through this second write.
    write_bytes(root_ / "teams35" / "alpha" / "alpha.m35", universe_.get(), sizeof(UniverseRecord));
    // This is a whole team record at the very place "../evil" leads to from the universe's
    // directory. If the stem were followed, the team would load without complaint and the checks
    // on slot 35 would fail.
    write_bytes(root_ / "teams35" / "evil.t35", teams_[0].get(), sizeof(TeamRecord));

    load_everything();
    struct Case {
        int slot;
        const char* stem;
    } cases[] = {{3, "team3"}, {32, "team16"}, {35, ""}};
    for (const Case& c : cases) {
        TeamRecord* team = team_cache[c.slot].get();
        ASSERT_NE(team, nullptr) << c.slot;
        EXPECT_EQ(field_text(team->file_stem), c.stem) << c.slot;
        EXPECT_EQ(team->team_code, make_team_code(c.slot / 30, c.slot % 30)) << c.slot;
        // Zeros plus the stem and the code make up the expected record, so one comparison covers
        // all the other bytes. The stem field is copied raw to match whatever follows the text in
        // it.
        TeamRecord expected{};
        std::memcpy(expected.file_stem, team->file_stem, sizeof(expected.file_stem));
        expected.team_code = team->team_code;
        EXPECT_EQ(std::memcmp(team, &expected, sizeof(TeamRecord)), 0) << "slot " << c.slot << " not zeroed";
    }
    std::string log = debug_text();
    std::size_t lines = 0;
    // Counts the reports by searching again one character after the last hit. Three are expected,
    // one for each bad team, so a team reported twice would fail too.
    for (std::size_t at = log.find("cant load team \n"); at != std::string::npos;
         at = log.find("cant load team \n", at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u) << log;
    EXPECT_EQ(team_cache[4]->team_code, make_team_code(0, 4)) << "the next slot still loads";

    // The stand-ins are never written over their files: the short file keeps its bytes, the
    // missing one stays missing, and the one without a usable name is skipped.
    EXPECT_EQ(unread_team_names(), (std::vector<std::string>{"THIRDS", "SHORTS", "../evil"}));
    const std::string short_bytes = read_bytes(team_path("team16"));
    teams_modified = 1;
    save_all_teams();
    EXPECT_FALSE(fs::exists(team_path("team3")));
    EXPECT_EQ(read_bytes(team_path("team16")), short_bytes);
    EXPECT_EQ(std::memcmp(read_bytes(root_ / "teams35" / "evil.t35").data(), teams_[0].get(), sizeof(TeamRecord)), 0);
    EXPECT_NE(debug_text().find("team team16 was not read whole: its file is not written"), std::string::npos);
    // The next load of whole files clears the marks.
    fs::copy_file(root_ / "teams35" / "evil.t35", team_path("team3"));
    load_all_teams();
    EXPECT_EQ(team_cache_unread[3], 0);
}

TEST_F(StloadTest, BadSlotsOfALoadedTeamBecomeNoneAndABadCodeTheSlotsCode) {
    write_universe(2);
    TeamRecord& team = *teams_[1];
    team.team_code = 0x1e; // index 30: no such team
    // Player slots are legal from 0 to 39, so 57, 40 and 200 are out of range. Positions end at 9
    // and the rotation pointer at 4, which makes 10 and 5 the first illegal values.
    team.rotation[2] = 57;
    team.reserve_list[14] = 40;
    team.batting_orders[1][0][8] = 200;
    team.batting_positions[0][1][3] = 10;
    team.rotation_pointer = 5;
    team.closer = 39; // valid, kept
    write_bytes(team_path("team1"), &team, sizeof(TeamRecord));

    load_everything();
    const TeamRecord& loaded = *team_cache[1];
    EXPECT_EQ(loaded.team_code, make_team_code(0, 1)) << "the code of the slot it was loaded into";
    EXPECT_EQ(loaded.rotation[2], 255);
    EXPECT_EQ(loaded.reserve_list[14], 255);
    EXPECT_EQ(loaded.batting_orders[1][0][8], 255);
    EXPECT_EQ(loaded.batting_positions[0][1][3], 255);
    EXPECT_EQ(loaded.rotation_pointer, 255);
    EXPECT_EQ(loaded.closer, 39);
    EXPECT_NE(debug_text().find("team1"), std::string::npos);
    EXPECT_EQ(std::memcmp(team_cache[0].get(), teams_[0].get(), sizeof(TeamRecord)), 0);
}

// A team whose file held a code of no team is edited as the user's team: the edit goes into
// its cache slot and the next save writes it, instead of the stale cached record.
TEST_F(StloadTest, TeamWithABadCodeKeepsAnEditThroughStoreTeamAndTheNextSave) {
    write_universe(2);
    teams_[1]->team_code = 30;
    write_bytes(team_path("team1"), teams_[1].get(), sizeof(TeamRecord));
    load_everything();

    // The load has already replaced code 30 by the code of slot 1, and the edited copy carries it;
    // this is what leads store_team back to the right slot.
    TeamRecord edited = *team_cache[1];
    edited.home_wins = 91;
    store_team(edited);
    EXPECT_EQ(team_cache[1]->home_wins, 91);
    teams_modified = 1;
    save_all_teams();
    auto on_disk = read_bytes(team_path("team1"));
    ASSERT_EQ(on_disk.size(), sizeof(TeamRecord));
    EXPECT_EQ(reinterpret_cast<const TeamRecord*>(on_disk.data())->home_wins, 91);
}

TEST_F(StloadTest, StoreTeamWithoutLeagueWritesItsFileAndLeavesTheCache) {
    write_universe(2);
    load_everything();
    TeamRecord before0 = *team_cache[0];
    TeamRecord before1 = *team_cache[1];

    // Code 255 maps to no cache slot, so store_team has only the file to write to. It does so at
    // once, without waiting for save_all_teams, and teams_modified stays 0.
    auto loose = make_team("loose", 255, 999);
    store_team(*loose);
    std::string written = read_bytes(team_path("loose"));
    ASSERT_EQ(written.size(), sizeof(TeamRecord));
    EXPECT_EQ(std::memcmp(written.data(), loose.get(), sizeof(TeamRecord)), 0);
    EXPECT_EQ(std::memcmp(team_cache[0].get(), &before0, sizeof(TeamRecord)), 0);
    EXPECT_EQ(std::memcmp(team_cache[1].get(), &before1, sizeof(TeamRecord)), 0);
    for (int slot = 2; slot < TEAM_CACHE_SLOTS; ++slot) EXPECT_EQ(team_cache[slot], nullptr);
    EXPECT_EQ(teams_modified, 0);
}

TEST_F(StloadTest, StoreTeamCopiesIntoItsSlotAndAcceptsTheCachedRecordItself) {
    write_universe(2);
    load_everything();
    TeamRecord user{};
    current_team = &user;
    // The arguments are cache slots, home first. home_team and visiting_team point into the cache
    // itself, while the record behind current_team receives a copy, here of slot 1.
    attach_game_teams(1, 0);
    EXPECT_EQ(home_team, team_cache[1].get());
    EXPECT_EQ(visiting_team, team_cache[0].get());
    EXPECT_EQ(std::memcmp(&user, teams_[1].get(), sizeof(TeamRecord)), 0);
    // A launcher stores the game team, which is the cached record: nothing to copy.
    store_team(*home_team);
    EXPECT_EQ(std::memcmp(team_cache[1].get(), teams_[1].get(), sizeof(TeamRecord)), 0);

    // A changed copy goes into its slot; an empty slot gets a record.
    user.home_wins = 77;
    store_team(user);
    EXPECT_EQ(team_cache[1]->home_wins, 77);
    auto newcomer = make_team("newbie", make_team_code(1, 29), 5);
    store_team(*newcomer);
    ASSERT_NE(team_cache[59], nullptr);
    EXPECT_EQ(std::memcmp(team_cache[59].get(), newcomer.get(), sizeof(TeamRecord)), 0);

    release_game_teams();
    EXPECT_EQ(game_team_copied[0], 0);
    EXPECT_NE(team_cache[1], nullptr) << "a cached record is never released";
    // The local record goes out of scope here, and TearDown does not reset this pointer.
    current_team = nullptr;
}

TEST_F(StloadTest, CopyCachedTeamMarksTheSideAndRefusesAnEmptySlot) {
    write_universe(2);
    load_everything();
    TeamRecord buffer{};
    buffer.home_wins = 9;
    // Slot 5 is empty: the call must fail without touching the buffer or the marks.
    EXPECT_EQ(copy_cached_team(5, buffer, 0), 0);
    EXPECT_EQ(buffer.home_wins, 9);
    EXPECT_EQ(game_team_copied[0], 0);
    // Side 255 stands for neither team, so the copy is made and no mark is set; 0 and 1 are
    // indexes into game_team_copied.
    EXPECT_EQ(copy_cached_team(1, buffer, 255), 1);
    EXPECT_EQ(std::memcmp(&buffer, teams_[1].get(), sizeof(TeamRecord)), 0);
    EXPECT_EQ(game_team_copied[0] + game_team_copied[1], 0);
    EXPECT_EQ(copy_cached_team(0, buffer, 1), 1);
    EXPECT_EQ(game_team_copied[1], 1);
}

TEST_F(StloadTest, TeamCopiesAndAllStarFiles) {
    write_universe(1);
    load_everything();
    auto team = make_team("series", 3, 42);
    // The number becomes the file's extension, here series.12 in the universe's directory, so
    // copies of one team with different numbers lie side by side.
    write_team_copy(*team, 12);
    TeamRecord back{};
    EXPECT_EQ(read_team_copy("series", back, 12), 1);
    EXPECT_EQ(std::memcmp(&back, team.get(), sizeof(TeamRecord)), 0);
    EXPECT_EQ(read_team_copy("series", back, 13), 0);
    fs::resize_file(root_ / "teams35" / "alpha" / "series.12", sizeof(TeamRecord) - 100);
    EXPECT_EQ(read_team_copy("series", back, 12), 0) << "a short copy is not a copy";

    // 3 selects allstar2 and 1 selects allstar1; both lie directly in teams35 and not in a
    // universe's directory.
    write_all_star_team(*team, 3);
    EXPECT_EQ(read_bytes(root_ / "teams35" / "allstar2.t35").size(), sizeof(TeamRecord));
    EXPECT_FALSE(fs::exists(root_ / "teams35" / "allstar1.t35"));
    write_all_star_team(*team, 1);
    EXPECT_TRUE(fs::exists(root_ / "teams35" / "allstar1.t35"));
}

TEST_F(StloadTest, TeamFilesOfTheReadOnlyTreeWhileAddingTeams) {
    write_universe(1);
    load_everything();
    auto other = make_team("cdteam", 4, 77);
    write_bytes(root_ / "data" / "vell35" / "teams35" / "alpha" / "cdteam.t35", other.get(), sizeof(TeamRecord));
    set_data_path((root_ / "data").string());
    TeamRecord buffer{};
    // The file exists only under the data path, which is not searched until add_teams_from_cd is
    // set. The later call also shows that case does not matter: "CDTEAM" finds cdteam.t35.
    EXPECT_EQ(read_team_file("cdteam", buffer), 0);
    add_teams_from_cd = 1;
    EXPECT_EQ(read_team_file("CDTEAM", buffer), 1);
    EXPECT_EQ(std::memcmp(&buffer, other.get(), sizeof(TeamRecord)), 0);
}

TEST_F(StloadTest, RenameUniverseFileReportsAMissingFile) {
    fs::create_directories(root_ / "teams35" / "copy");
    EXPECT_EQ(rename_universe_file("alpha", "copy"), -1);
    write_bytes(root_ / "teams35" / "copy" / "alpha.m35", "x", 1);
    EXPECT_EQ(rename_universe_file("alpha", "copy"), 0);
    EXPECT_TRUE(fs::exists(root_ / "teams35" / "copy" / "copy.m35"));
    EXPECT_FALSE(fs::exists(root_ / "teams35" / "copy" / "alpha.m35"));
    EXPECT_EQ(rename_universe_file("../x", "copy"), -1);
}

TEST_F(StloadTest, DiskSpaceNeedsTheBytesPlusFiveMegabytes) {
    set_free_disk_space_override(22839 + 5242880);
    EXPECT_EQ(enough_disk_space(22839), 1);
    // The margin of 5242880 is 5 x 1024 x 1024. With exactly the request plus the margin free the
    // answer is yes; with one byte less it is no.
    set_free_disk_space_override(22839 + 5242880 - 1);
    EXPECT_EQ(enough_disk_space(22839), 0);
    set_free_disk_space_override(std::uint64_t{10} << 40); // beyond any 32-bit count
    EXPECT_EQ(enough_disk_space(std::uint64_t{9} << 40), 1);
    // Adding the margin to this request in 64 bits would wrap to 5242879, far below the 10 x 2^40
    // bytes free, and wrongly give 1.
    EXPECT_EQ(enough_disk_space(UINT64_MAX), 0);
}

TEST_F(StloadTest, StadiumKeysAndConfigurations) {
    EXPECT_EQ(find_stadium_index("FENWAY"), 10);
    EXPECT_EQ(find_stadium_index("Yankee"), 27);
    EXPECT_EQ(find_stadium_index("anaheim"), 0);
    EXPECT_EQ(find_stadium_index("wrongpk"), 255);
    EXPECT_EQ(find_stadium_index(""), 255);
    for (int i = 0; i < BUILT_IN_STADIUMS; ++i) {
        EXPECT_TRUE(host::is_valid_file_stem(stadium_keys[i])) << i;
        // Each key must lead back to its own index; if two were equal, one of them would get the
        // other's.
        EXPECT_EQ(find_stadium_index(stadium_keys[i]), i) << "keys are unique";
    }

    StadiumConfigRecord park{};
    set_field_text(park.name, "Fenway Park");
    park.capacity = 33871;
    set_field_text(park.image_pb, "10PB");
    write_bytes(root_ / "data" / "sdms35" / "fenway.cfg", &park, sizeof(park));
    write_bytes(root_ / "data" / "sdms35" / "tiger.cfg", &park, sizeof(park) - 1); // short
    write_bytes(root_ / "sdms35" / "local1.cfg", &park, sizeof(park));
    set_data_path((root_ / "data").string());

    StadiumConfigRecord read{};
    // The last argument picks the tree: 0 reads sdms35 in the working directory, 1 the one under
    // the data path, where local1 does not exist.
    EXPECT_EQ(read_stadium_config("local1", read, 0), 1);
    EXPECT_EQ(read_stadium_config("local1", read, 1), 0);
    EXPECT_EQ(read_stadium_config("../sdms35/local1", read, 1), 0);

    load_stadium_configs();
    // A configuration is kept under the index of its key, 10 for fenway. Index 24 had a file one
    // byte short and index 0 no file at all, so both stay null.
    ASSERT_NE(stadium_configs[10], nullptr);
    EXPECT_EQ(stadium_configs[10]->capacity, 33871);
    EXPECT_EQ(field_text(stadium_configs[10]->image_pb), "10PB");
    EXPECT_EQ(stadium_configs[24], nullptr) << "a short file is no configuration";
    EXPECT_EQ(stadium_configs[0], nullptr);
    free_stadium_configs();
    EXPECT_EQ(stadium_configs[10], nullptr);
}

TEST_F(StloadTest, GameFileIsReadWhole) {
    auto game = std::make_unique<GameRecord>();
    std::vector<std::uint8_t> bytes(GAME_RECORD_SIZE);
    fill_pattern(bytes.data(), bytes.size(), 3);
    write_bytes(root_ / "game.35", bytes.data(), bytes.size());
    game_record = game.get();
    read_game_file();
    EXPECT_EQ(std::memcmp(game.get(), bytes.data(), bytes.size()), 0);
    fs::resize_file(root_ / "game.35", GAME_RECORD_SIZE - 1);
    // The exit happens in a child process, so the test itself goes on and can reset game_record,
    // which points at a local object.
    EXPECT_EXIT(read_game_file(), ::testing::ExitedWithCode(8), "Unable to access file 'game.35'");
    game_record = nullptr;
}

using StloadDeathTest = StloadTest;

TEST_F(StloadDeathTest, MissingOrShortRecordsAreFatal) {
    EXPECT_EXIT(load_system_record(), ::testing::ExitedWithCode(8),
                "SYSTEM ERROR(.|\n)*Unable to access file 'system.35'");
    write_universe(1);
    fs::resize_file(root_ / "system.35", sizeof(SystemRecord) - 1);
    EXPECT_EXIT(load_system_record(), ::testing::ExitedWithCode(8), "'system.35'");

    write_bytes(root_ / "system.35", system_.get(), sizeof(SystemRecord));
    // The loads above ran in child processes and left nothing here. The test's own process needs
    // the system record, since load_universe takes the directory name from it.
    load_system_record();
    fs::resize_file(root_ / "teams35" / "alpha" / "alpha.m35", sizeof(UniverseRecord) - 1);
    // The dots in the pattern match any character and so accept the path separators.
    EXPECT_EXIT(load_universe(), ::testing::ExitedWithCode(8), "'teams35.alpha.alpha.m35'");

    // This changes the loaded record and not the file: a directory name that leads out of teams35
    // must end in the same fatal error as an unreadable file.
    set_field_text(system_record->universe_directory, "../alpha");
    EXPECT_EXIT(load_universe(), ::testing::ExitedWithCode(8), "Unable to access file");
    // Saving also releases the system record, which TearDown does not do.
    save_system_record();
}

} // namespace
