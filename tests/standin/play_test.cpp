// vellamore-play over games set up by the game-setup tool on the data kit's universe: the game
// comes back finished with balanced box counters, settled decisions and every slot's injury
// state, continued from where it stood; no team file changes; a missing or unsound "game.35"
// is refused and left alone.
#include "play.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "engine/initgame.h"
#include "engine/invariants.h"
#include "engine/playhalf.h"
#include "inspect_game.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/files.h"
#include "model/datapath.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;
using ::vellamore::testing::read_bytes;

// Truncating drops any old tail, so the file afterwards holds just these bytes, and a file that
// was removed is created again. The refusal cases rely on both to put the same set-up game back
// before each spoiling.
void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The keys are paths relative to the root, so two snapshots of one tree are equal only when the
// same regular files hold the same bytes. A file added, removed or changed shows up as a
// difference; an empty directory does not.
std::map<std::string, std::string> tree_contents(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).string()] = read_bytes(entry.path());
    return files;
}

// The file is taken as the record's bytes in memory, so the record type must be trivially
// copyable. A file of another size gives null instead of a partly filled record, and the tests
// assert the pointer before they use it.
template <typename Record> std::unique_ptr<Record> read_record(const fs::path& path) {
    auto record = std::make_unique<Record>();
    const std::string bytes = read_bytes(path);
    if (bytes.size() != sizeof(Record)) return nullptr;
    std::memcpy(record.get(), bytes.data(), sizeof(Record));
    return record;
}

// Writes the layout that read_record expects, so a record can be read, changed in one field and
// written back with its other bytes unchanged.
template <typename Record> void write_record(const fs::path& path, const Record& record) {
    write_bytes(path, std::string(reinterpret_cast<const char*>(&record), sizeof(Record)));
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// The list carries no length of its own, so n must not exceed the number of entries it really has.
bool in_list(const std::uint8_t* list, int n, int slot) {
    for (int i = 0; i < n; ++i)
        if (list[i] == slot) return true;
    return false;
}

// A slot the set-up game cannot use on that side: in no batting place, on no bench and in no
// pitching list.
int slot_outside_game(const GameRecord& game, int side) {
    // Tries the slots in rising order and returns the lowest that takes no part. The closer is a
    // single slot number and not a list, hence the plain comparison at the end of the condition.
    for (int slot = 0; slot < GAME_SLOTS; ++slot) {
        if (in_list(game.batting_order[side], GAME_BATTING_PLACES, slot) ||
            in_list(game.bench[side], GAME_BENCH_SIZE, slot) ||
            in_list(game.starters[side], GAME_STARTER_LIST_SIZE, slot) ||
            in_list(game.relief_a[side], GAME_RELIEF_LIST_SIZE, slot) ||
            in_list(game.relief_b[side], GAME_RELIEF_LIST_SIZE, slot) || game.closer[side] == slot)
            continue;
        return slot;
    }
    // No slot is free. The caller must check for this before it uses the result as an index.
    return -1;
}

class PlayStandIn : public ::testing::Test {
  protected:
    // The installation is made once for the suite. Its result and messages are kept in statics, so
    // that SetUp can fail each test with the reason instead of letting it run on half-made data.
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-play");
        KitOptions options{(root_ / "pristine").string(), (root_ / "data").string(), 7};
        std::ostringstream err;
        made_ = make_installation(options, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        // Each test starts from a new copy of the pristine tree, so an injury written into a team
        // file or an added All-Star file cannot reach the next test.
        fs::remove_all(work());
        fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
        // A fixed seed makes the games repeatable. It is set in the environment, so a program
        // started by a test inherits it as well.
        setenv("VELLAMORE_SEED", "11", 1);
    }
    void TearDown() override {
        unsetenv("VELLAMORE_SEED");
        fs::remove_all(work());
    }

    static fs::path work() { return root_ / "work"; }
    static fs::path game_file() { return work() / "game.35"; }
    static fs::path universe_dir() {
        return work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY);
    }

    // A game between two cache slots set up and written by the game-setup tool.
    void set_up_game(int home, int visitor, int seed = 3) {
        std::vector<std::string> args = {"game-setup",
                                         "--work",
                                         work().string(),
                                         "--data",
                                         (root_ / "data").string(),
                                         "--home",
                                         std::to_string(home),
                                         "--visitor",
                                         std::to_string(visitor),
                                         "--seed",
                                         std::to_string(seed),
                                         "--write"};
        // The command takes argv as writable char pointers. They point into the strings of args,
        // which must therefore stay alive and unchanged until the command returns.
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        ::testing::internal::CaptureStdout();
        const int code = inspect_game_setup_command(static_cast<int>(argv.size()), argv.data());
        ::testing::internal::GetCapturedStdout();
        // The code is checked after the capture has ended, so a failing command does not leave
        // stdout captured for the rest of the run.
        ASSERT_EQ(code, 0);
        ASSERT_TRUE(fs::exists(game_file()));
    }

    // run_play in the working tree; its messages on stderr in *err.
    int play(std::string* err = nullptr) {
        // run_play gets no path, so the working tree has to be the current directory while it
        // runs. That directory belongs to the whole process and is put back afterwards for the
        // other tests.
        const fs::path before = fs::current_path();
        fs::current_path(work());
        std::ostringstream out, messages;
        const int code = run_play(out, messages);
        fs::current_path(before);
        if (err != nullptr) *err = messages.str();
        return code;
    }

    static fs::path root_;
    static bool made_;
    static std::string messages_;
};

fs::path PlayStandIn::root_;
bool PlayStandIn::made_ = false;
std::string PlayStandIn::messages_;

TEST_F(PlayStandIn, PlaysTheHandedGameToItsEndAndChangesNoTeamFile) {
    set_up_game(2, 13);
    // The record as it was before play serves three times: to find an idle slot and the team
    // files, to compare the codes afterwards, and to start the second run.
    auto set_up = read_record<GameRecord>(game_file());
    ASSERT_TRUE(set_up);

    // A home player out for nine days who has no part in the game: his injury must come back
    // in the counters, for the take-back copies them over every slot's injury byte.
    const int hurt = slot_outside_game(*set_up, 1);
    ASSERT_GE(hurt, 0);
    const fs::path home_file =
        universe_dir() / (std::string(field_text(set_up->home_stem)) + ".t35");
    auto home = read_record<TeamRecord>(home_file);
    ASSERT_TRUE(home);
    // The injury is written after the set-up, so the game record handed to play knows nothing of
    // it. The nine days can reach the counters only from the team file.
    home->players[PLAYER_BLOCK_PLAYING][hurt].injury = 9;
    write_record(home_file, *home);
    // Taken after the injury was written, so that the test's own edit does not count as a change
    // made by play.
    const auto teams_before = tree_contents(work() / "teams35");

    std::string err;
    ASSERT_EQ(play(&err), PLAY_OK) << err;
    EXPECT_EQ(err, "");
    auto game = read_record<GameRecord>(game_file());
    ASSERT_TRUE(game);
    EXPECT_EQ(validate_game_record(*game), 1);
    EXPECT_EQ(game->game_over, 1);
    EXPECT_TRUE(check_game_invariants(*game).empty()) << joined(check_game_invariants(*game));
    EXPECT_EQ(game->home_code, set_up->home_code);
    EXPECT_EQ(game->visiting_code, set_up->visiting_code);
    EXPECT_EQ(game->kind, set_up->kind);

    EXPECT_EQ(game->box[1].injury_days[hurt], 9);
    auto visitors = read_record<TeamRecord>(
        universe_dir() / (std::string(field_text(set_up->visiting_stem)) + ".t35"));
    ASSERT_TRUE(visitors);
    // Side 0 is the visiting team and side 1 the home team, the order of the record's own arrays.
    const TeamRecord* teams[2] = {visitors.get(), home.get()};
    // A slot that never appeared must bring back exactly the days in its team file, zero included.
    // Slots that did appear are left out, since this test does not fix what the game does to them.
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < GAME_SLOTS; ++slot)
            if (!game->appeared[side][slot]) {
                EXPECT_EQ(game->box[side].injury_days[slot],
                          teams[side]->players[PLAYER_BLOCK_PLAYING][slot].injury)
                    << "side " << side << " slot " << slot;
            }

    EXPECT_EQ(tree_contents(work() / "teams35"), teams_before);

    // The same seed plays the same game.
    const std::string first = read_bytes(game_file());
    // The unplayed record has to go back first. A finished game is accepted and left as it is, so
    // without this line the second run would change nothing and the comparison would prove
    // nothing.
    write_record(game_file(), *set_up);
    ASSERT_EQ(play(), PLAY_OK);
    EXPECT_EQ(read_bytes(game_file()), first);
}

// A game handed over after some half-innings goes on from there: the innings already played
// stay as they were and the rest is added to them.
TEST_F(PlayStandIn, ContinuesAGameFromTheHalfInningItStandsAt) {
    set_up_game(31, 40, 5);
    {
        const fs::path before = fs::current_path();
        fs::current_path(work());
        // The engine works on globals, so the test fills them in order: the system record, the
        // universe and the teams, then a game record to read the file into.
        load_system_record();
        load_universe();
        load_all_teams();
        allocate_game_record();
        ASSERT_TRUE(host::read_exact("game.35", game_record, GAME_RECORD_SIZE));
        // The same cache slots that set_up_game was given, 31 at home and 40 visiting. Both
        // pointers are set before set_game_leagues and the first half-inning.
        home_team = cached_team(31);
        visiting_team = cached_team(40);
        set_game_leagues();
        std::uint8_t league = 0, selection = 0, screen = 0;
        // Five half-innings are two full innings and the visitors' half of the third, so each side
        // has batted at least twice and the game stops between two halves.
        for (int half = 0; half < 5; ++half)
            play_half_inning(0, &league, &selection, &screen, RESULT_STAY);
        ASSERT_TRUE(host::write_file_atomic("game.35", game_record, GAME_RECORD_SIZE));
        free_game_record();
        // The pointers are cleared before the team cache is freed, so that no global is left
        // pointing at a freed team when run_play starts in the same process.
        home_team = nullptr;
        visiting_team = nullptr;
        free_all_teams();
        fs::current_path(before);
    }
    auto partial = read_record<GameRecord>(game_file());
    ASSERT_TRUE(partial);
    // Makes sure that the file really holds an unfinished game at the expected place; otherwise
    // the comparisons below would say nothing about continuing.
    ASSERT_EQ(partial->half_innings, 5);

    std::string err;
    ASSERT_EQ(play(&err), PLAY_OK) << err;
    auto game = read_record<GameRecord>(game_file());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->game_over, 1);
    EXPECT_TRUE(check_game_invariants(*game).empty()) << joined(check_game_invariants(*game));
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(game->line_runs[side][1], partial->line_runs[side][1]);
        EXPECT_EQ(game->line_hits[side][2], partial->line_hits[side][2]);
        // Batting counters can only grow when a game goes on. A slot whose two at-bat counters
        // held 1 and 1 after five halves must end with a sum of 2 or more; a game begun again
        // could fall below that.
        for (int slot = 0; slot < GAME_SLOTS; ++slot)
            EXPECT_GE(game->box[side].at_bats[slot][0] + game->box[side].at_bats[slot][1],
                      partial->box[side].at_bats[slot][0] + partial->box[side].at_bats[slot][1]);
    }
    EXPECT_EQ(game->starting_pitcher[0], partial->starting_pitcher[0]);
    EXPECT_EQ(game->starting_pitcher[1], partial->starting_pitcher[1]);
}

// The two All-Star teams travel in their own files, the home team in the first.
TEST_F(PlayStandIn, PlaysAnAllStarGameWithTheAllStarTeamFiles) {
    set_up_game(4, 33);
    auto game = read_record<GameRecord>(game_file());
    ASSERT_TRUE(game);
    // The All-Star files are plain copies of the two teams set up, so the slot numbers in the
    // record's lineups still name the same players.
    fs::copy_file(universe_dir() / (std::string(field_text(game->home_stem)) + ".t35"),
                  work() / "teams35" / "allstar1.t35");
    fs::copy_file(universe_dir() / (std::string(field_text(game->visiting_stem)) + ".t35"),
                  work() / "teams35" / "allstar2.t35");
    // The kind and both codes change together, while the file stems stay those of the ordinary
    // teams.
    game->kind = GAME_KIND_ALL_STAR;
    game->home_code = ALL_STAR_FIRST;
    game->visiting_code = ALL_STAR_SECOND;
    write_record(game_file(), *game);

    std::string err;
    ASSERT_EQ(play(&err), PLAY_OK) << err;
    auto played = read_record<GameRecord>(game_file());
    ASSERT_TRUE(played);
    EXPECT_EQ(played->game_over, 1);
    EXPECT_TRUE(check_game_invariants(*played).empty()) << joined(check_game_invariants(*played));
}

TEST_F(PlayStandIn, RefusesAMissingOrUnsoundGameAndLeavesTheFileAlone) {
    struct Case {
        const char* what;
        // A plain function pointer, so a case can use only a lambda without captures; what it
        // needs comes through the path.
        void (*spoil)(const fs::path& file);
        int expected;
        const char* message; // part of the message on stderr, "" for none
    };
    // Each case spoils one thing in a game that is otherwise sound, so the expected piece of the
    // message shows which check refused it.
    const Case cases[] = {
        {"no game.35", [](const fs::path& f) { fs::remove(f); }, PLAY_FAILED, "no game.35"},
        {"a batting slot of 77",
         [](const fs::path& f) {
             auto g = read_record<GameRecord>(f);
             g->batting_order[0][3] = 77;
             write_record(f, *g);
         },
         PLAY_FAILED, "not sound"},
        {"a short file", [](const fs::path& f) { fs::resize_file(f, 1000); }, PLAY_FAILED,
         "1000 bytes"},
        {"stopped inside a half-inning",
         [](const fs::path& f) {
             auto g = read_record<GameRecord>(f);
             // Three half-innings done and one out already made in the fourth: the game does not
             // stand between two halves, which is where play takes it up.
             g->half_innings = 3;
             g->outs = 1;
             write_record(f, *g);
         },
         PLAY_FAILED, "inside a half-inning"},
        {"a home code of no team",
         [](const fs::path& f) {
             auto g = read_record<GameRecord>(f);
             g->home_code = make_team_code(0, 29);
             write_record(f, *g);
         },
         PLAY_FAILED, "no team with code"},
        {"another team's file name",
         [](const fs::path& f) {
             auto g = read_record<GameRecord>(f);
             // The home code still names a real team; only the stem disagrees with it.
             set_field_text(g->home_stem, "ELSEWHRE");
             write_record(f, *g);
         },
         PLAY_FAILED, "ELSEWHRE"},
        {"finished already",
         [](const fs::path& f) {
             auto g = read_record<GameRecord>(f);
             // A finished game is no error: play reports success and must still leave the bytes
             // alone.
             g->game_over = 1;
             write_record(f, *g);
         },
         PLAY_OK, ""},
    };
    set_up_game(1, 12);
    const std::string set_up = read_bytes(game_file());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_bytes(game_file(), set_up);
        c.spoil(game_file());
        // Presence and bytes are taken after the spoiling. In the first case the file is gone, and
        // play must not create one.
        const bool present = fs::exists(game_file());
        const std::string before = present ? read_bytes(game_file()) : "";
        std::string err;
        EXPECT_EQ(play(&err), c.expected);
        // An empty message is found at position 0 of every text, so the finished case sets no
        // condition on stderr.
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(fs::exists(game_file()), present);
        if (present) {
            EXPECT_EQ(read_bytes(game_file()), before);
        }
    }
}

// The program itself: its exit code tells the launcher whether the game came back.
TEST_F(PlayStandIn, TheProgramExitsZeroWithTheGameAndOneWithout) {
    // The environment can name the build directory; if the variable is unset or empty, the path
    // compiled in is used.
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    const fs::path program =
        fs::path(dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR) / "vellamore-play";
    ASSERT_TRUE(fs::exists(program)) << program;
    // The shell changes into the working tree first, so the program finds its files there and its
    // two outputs land beside them, where the test can read them.
    const std::string run =
        "cd '" + work().string() + "' && '" + program.string() + "' >play.out 2>play.err";
    // The fresh working tree has no game yet, so this first run must fail. std::system returns a
    // wait status, which is why the exit code is taken out with the macros.
    int status = std::system(run.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(read_bytes(work() / "play.err").find("game.35"), std::string::npos);

    set_up_game(3, 10);
    const std::string set_up = read_bytes(game_file());
    status = std::system(run.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << read_bytes(work() / "play.err");
    auto game = read_record<GameRecord>(game_file());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->game_over, 1);

    // The program takes its seed from VELLAMORE_SEED (11 here): the same seed plays the same
    // game, another seed another one.
    const std::string played = read_bytes(game_file());
    const auto play_again = [&](const char* seed) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program starts.
        std::ofstream(game_file(), std::ios::binary | std::ios::trunc) << set_up;
        // The export holds for this one shell and overrides the inherited 11; the test's own
        // environment stays as it was.
        const std::string with_seed = "export VELLAMORE_SEED=" + std::string(seed) + "; " + run;
        EXPECT_EQ(std::system(with_seed.c_str()), 0) << read_bytes(work() / "play.err");
        return read_bytes(game_file());
    };
    EXPECT_EQ(play_again("11"), played);
    EXPECT_NE(play_again("12"), played);
}

} // namespace
} // namespace vellamore
