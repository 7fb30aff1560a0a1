// Saves of several files, all or nothing: each step of a commit fails in turn (a failed write,
// sync, rename, create or removal, a full disk) or the process is killed there, and after the
// next start's recovery the files are all old or all new, with nothing of the save left
// behind. Also the file layer's own failure plan on a single atomic rewrite, and records that
// must not be followed.
#include "platform/files_commit.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "../test_files.h"
#include "platform/files.h"

namespace {

namespace fs = std::filesystem;
using namespace vellamore::host;
using vellamore::testing::make_temp_dir;
using vellamore::testing::read_bytes;

constexpr const char* RECORD = "u\\commit.35";

class FileCommitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        root_ = make_temp_dir("vellamore-commit");
        ASSERT_FALSE(root_.empty());
        fs::current_path(root_);
    }
    void TearDown() override {
        clear_file_step_plan();
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    void put(const std::string& relative, const std::string& bytes) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    // Three files of a save: two that exist (one in the current directory) and one new, and
    // "u/game.35", which the save removes.
    void put_old_files() {
        fs::remove_all(root_ / "u");
        fs::remove(root_ / "top.35");
        put("u/a.t35", "old a");
        put("top.35", "old top");
        put("u/game.35", "a played game");
    }
    void stage_and_commit_new_files(bool& committed) {
        FileCommit commit(RECORD);
        committed = commit.stage("u\\a.t35", "new a!", 6) && commit.stage("u\\b.t35", "new b", 5) &&
                    commit.stage("top.35", "new top", 7);
        commit.remove_with_commit("u\\game.35");
        committed = committed && commit.commit();
    }
    // What the files hold: "old" or "new" for all of them, else a description of the mix.
    std::string state() {
        const std::map<std::string, std::pair<std::string, std::string>> files = {
            {"u/a.t35", {"old a", "new a!"}},
            {"u/b.t35", {"", "new b"}},
            {"top.35", {"old top", "new top"}},
            {"u/game.35", {"a played game", ""}},
        };
        int old_files = 0, new_files = 0;
        std::string mix;
        for (const auto& [name, bytes] : files) {
            const std::string now = fs::exists(root_ / name) ? read_bytes(root_ / name) : "";
            if (now == bytes.first) ++old_files;
            if (now == bytes.second) ++new_files;
            if (now != bytes.first && now != bytes.second) return name + " is neither: " + now;
            mix += name + "=" + (now == bytes.first ? "old " : "new ");
        }
        if (old_files == 4) return "old";
        if (new_files == 4) return "new";
        return mix;
    }
    // Anything beyond the save's own files: staged files, temporaries, the record.
    std::string leftovers() {
        std::string found;
        for (const auto& entry : fs::recursive_directory_iterator(root_)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && (name.front() == '.' || name == "commit.35"))
                found += name + " ";
        }
        return found;
    }
    // The next start: the record completed, then what no record names removed.
    void recover() {
        EXPECT_NE(complete_commit(RECORD), CommitRecovery::Failed);
        remove_commit_leftovers("u");
        remove_commit_leftovers(".");
    }
    std::uint64_t steps_of_a_whole_commit() {
        put_old_files();
        observe_file_steps(nullptr);
        bool committed = false;
        stage_and_commit_new_files(committed);
        EXPECT_TRUE(committed);
        return file_steps_taken();
    }

    fs::path previous_;
    fs::path root_;
};

TEST_F(FileCommitTest, AWholeCommitReplacesEveryFileAndLeavesNothingBehind) {
    EXPECT_GT(steps_of_a_whole_commit(), 12u);
    EXPECT_EQ(state(), "new");
    EXPECT_EQ(leftovers(), "");
}

// Each step fails in turn, as one failure or as a full disk from there on: the commit says so,
// every file is then its old or its new self, and after the next start's recovery the save is
// all old (the record was not written) or all new (it was).
TEST_F(FileCommitTest, AFailureAtAnyStepLeavesAllOldOrAllNewAfterTheNextStart) {
    const std::uint64_t steps = steps_of_a_whole_commit();
    for (bool disk_full : {false, true}) {
        for (std::uint64_t n = 1; n <= steps; ++n) {
            SCOPED_TRACE((disk_full ? "disk full from step " : "step ") + std::to_string(n));
            put_old_files();
            fail_file_step(n, disk_full);
            bool committed = true;
            stage_and_commit_new_files(committed);
            const bool recorded = fs::exists(root_ / "u" / "commit.35");
            clear_file_step_plan();
            EXPECT_EQ(state().find("neither"), std::string::npos) << state();
            // A failure after the record was removed changes nothing on disk; the last step
            // (the record's removal) is the only failing one that leaves the files new.
            if (!committed) {
                EXPECT_TRUE(recorded || state() == "old") << state();
            }
            recover();
            const std::string after = state();
            EXPECT_TRUE(after == "old" || after == "new") << after;
            EXPECT_EQ(after == "new", committed || recorded);
            EXPECT_EQ(leftovers(), "");
        }
    }
}

// The process ends at any step (SIGKILL, no destructor runs): the next start completes or
// undoes the save.
TEST_F(FileCommitTest, AKillAtAnyStepLeavesAllOldOrAllNewAfterTheNextStart) {
    const std::uint64_t steps = steps_of_a_whole_commit();
    static std::uint64_t kill_at = 0;
    for (std::uint64_t n = 1; n <= steps; ++n) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        put_old_files();
        kill_at = n;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            observe_file_steps([](std::uint64_t step, FileStep) {
                if (step == kill_at) raise(SIGKILL);
            });
            bool committed = false;
            stage_and_commit_new_files(committed);
            _exit(committed ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(state().find("neither"), std::string::npos) << state();
        recover();
        const std::string after = state();
        EXPECT_TRUE(after == "old" || after == "new") << after;
        EXPECT_EQ(leftovers(), "");
    }
}

// A record is followed only as this code writes it: a path out of the tree, or a "staged"
// file that is not its target's staged name, leaves the record and every file alone.
TEST_F(FileCommitTest, ARecordNamingOtherFilesIsNotFollowed) {
    const std::string cases[] = {
        "vellamore commit 1\nrename\tu/.a.t35.staged\t../a.t35\nend\n",
        "vellamore commit 1\nrename\tu/b.t35\tu/a.t35\nend\n",
        "vellamore commit 1\nremove\t/etc/passwd\nend\n",
        "vellamore commit 1\nrename\tu/.a.t35.staged\tu/a.t35\n", // no end: not whole
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        put("u/a.t35", "old a");
        put("u/b.t35", "b");
        put("u/.a.t35.staged", "staged a");
        put("u/commit.35", text);
        EXPECT_EQ(complete_commit(RECORD), CommitRecovery::Failed);
        EXPECT_EQ(read_bytes(root_ / "u" / "a.t35"), "old a");
        EXPECT_EQ(read_bytes(root_ / "u" / "b.t35"), "b");
        EXPECT_TRUE(fs::exists(root_ / "u" / "commit.35"));
    }
}

// The plan on a single atomic rewrite: each of its steps fails in turn and the old file stays
// whole, without a temporary left beside it.
TEST_F(FileCommitTest, AnAtomicRewriteFailingAtAnyStepKeepsTheOldFile) {
    put("x.dat", "old bytes");
    observe_file_steps(nullptr);
    ASSERT_TRUE(write_file_atomic("x.dat", "new", 3));
    const std::uint64_t steps = file_steps_taken();
    EXPECT_EQ(steps, 4u); // create, write, sync, rename
    for (std::uint64_t n = 1; n <= steps; ++n) {
        put("x.dat", "old bytes");
        fail_file_step(n);
        EXPECT_FALSE(write_file_atomic("x.dat", "new", 3)) << n;
        EXPECT_EQ(read_bytes(root_ / "x.dat"), "old bytes");
        EXPECT_EQ(leftovers(), "");
    }
    fail_file_step(1, true);
    EXPECT_FALSE(append_file("x.dat", "more", 4));
    EXPECT_EQ(read_bytes(root_ / "x.dat"), "old bytes");
}

} // namespace
