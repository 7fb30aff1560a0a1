// Walks a save over its file steps: the save runs in a child process (so that the fatal error
// a failed save ends in, or a kill, ends only the child) with its n-th file step failing, with
// the disk full from there on, or with the process killed there; the test then compares the
// files with their state before the save and after a whole one.
#pragma once

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "test_files.h"

namespace vellamore::testing {

// A scratch directory on a memory file system when there is one: a walk syncs every file of
// a save at each of its steps, which a disk makes slow.
inline std::filesystem::path make_walk_dir(const char* name) {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) {
        std::string pattern = "/dev/shm/" + std::string(name) + "-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) return pattern;
    }
    return make_temp_dir(name);
}

// Copies the working tree into a walk directory and makes it the current directory for as
// long as it lives.
class WalkTree {
  public:
    explicit WalkTree(const std::filesystem::path& tree) : previous_(std::filesystem::current_path()) {
        root_ = make_walk_dir("vellamore-walk");
        std::filesystem::copy(tree, root_, std::filesystem::copy_options::recursive);
        std::filesystem::current_path(root_);
    }
    ~WalkTree() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    WalkTree(const WalkTree&) = delete;
    WalkTree& operator=(const WalkTree&) = delete;
    const std::filesystem::path& root() const { return root_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

// The bytes of every regular file below the root that `wanted` accepts, by relative path.
using FileSnapshot = std::map<std::string, std::string>;

inline FileSnapshot snapshot_files(const std::filesystem::path& root,
                                   const std::function<bool(const std::string&)>& wanted) {
    FileSnapshot files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = std::filesystem::relative(entry.path(), root).string();
        if (wanted(relative)) files[relative] = read_bytes(entry.path());
    }
    return files;
}

// "" when every file is its old or its new self (a file absent on one side may be absent);
// else the first file that is neither.
inline std::string file_neither_old_nor_new(const FileSnapshot& now, const FileSnapshot& old_files,
                                            const FileSnapshot& new_files) {
    std::map<std::string, bool> names;
    for (const auto* side : {&now, &old_files, &new_files})
        for (const auto& [name, bytes] : *side) names[name] = true;
    for (const auto& [name, unused] : names) {
        const auto find = [&](const FileSnapshot& s) {
            auto it = s.find(name);
            return it == s.end() ? std::string("<absent>") : it->second;
        };
        const std::string bytes = find(now);
        if (bytes != find(old_files) && bytes != find(new_files)) return name;
    }
    return "";
}

// How a save run in a child ended.
struct ChildSave {
    bool exited = false;
    int exit_code = -1;
    bool killed = false;
    std::uint64_t steps = 0; // file steps the save took (a run without failure)
    std::string err;         // what it wrote to the standard error stream
};

enum class StepFault { None, Fail, DiskFull, Kill };

namespace save_walk_detail {
inline bool in_child = false;
inline std::uint64_t kill_step = 0;
inline void kill_at_step(std::uint64_t step, host::FileStep) {
    if (step == kill_step) raise(SIGKILL);
}
} // namespace save_walk_detail

// A save started in a child: its process and the pipe its step count comes back through.
struct StartedChild {
    pid_t pid = -1;
    int pipe = -1;
    std::filesystem::path err_file;
};

// Starts `save` in a child with the fault at file step n (counted from the start of `save`).
// The child's standard error goes to `err_file`.
inline StartedChild start_save_in_child(const std::function<void()>& save, StepFault fault,
                                        std::uint64_t n, const std::filesystem::path& err_file) {
    int pipe_ends[2];
    StartedChild started;
    started.err_file = err_file;
    if (pipe(pipe_ends) != 0) return started;
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        save_walk_detail::in_child = true;
        const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) dup2(err, 2);
        host::clear_file_step_plan();
        if (fault == StepFault::Fail || fault == StepFault::DiskFull)
            host::fail_file_step(n, fault == StepFault::DiskFull);
        if (fault == StepFault::Kill) {
            save_walk_detail::kill_step = n;
            host::observe_file_steps(save_walk_detail::kill_at_step);
        }
        save();
        const std::uint64_t steps = host::file_steps_taken();
        [[maybe_unused]] ssize_t written = write(pipe_ends[1], &steps, sizeof(steps));
        _exit(0);
    }
    close(pipe_ends[1]);
    if (child < 0) {
        close(pipe_ends[0]);
        return started;
    }
    started.pid = child;
    started.pipe = pipe_ends[0];
    return started;
}

// Waits for the child and tells how it ended.
inline ChildSave finish_save_in_child(const StartedChild& started) {
    ChildSave result;
    if (started.pid < 0) return result;
    std::uint64_t steps = 0;
    if (read(started.pipe, &steps, sizeof(steps)) == static_cast<ssize_t>(sizeof(steps)))
        result.steps = steps;
    close(started.pipe);
    int status = 0;
    waitpid(started.pid, &status, 0);
    result.exited = WIFEXITED(status);
    result.exit_code = result.exited ? WEXITSTATUS(status) : -1;
    result.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    result.err = read_bytes(started.err_file);
    return result;
}

inline ChildSave run_save_in_child(const std::function<void()>& save, StepFault fault,
                                   std::uint64_t n, const std::filesystem::path& err_file) {
    return finish_save_in_child(start_save_in_child(save, fault, n, err_file));
}

// Puts the files of a snapshot back and removes every other file `wanted` accepts, and every
// staged file and temporary of the layer, so that each step starts from the same tree.
inline void restore_files(const std::filesystem::path& root, const FileSnapshot& files,
                          const std::function<bool(const std::string&)>& wanted) {
    std::vector<std::filesystem::path> extra;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = std::filesystem::relative(entry.path(), root).string();
        const std::string name = entry.path().filename().string();
        if ((wanted(relative) && files.count(relative) == 0) || name.front() == '.' ||
            name == "commit.35")
            extra.push_back(entry.path());
    }
    for (const auto& path : extra) std::filesystem::remove(path);
    for (const auto& [relative, bytes] : files) {
        std::ofstream out(root / relative, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
}

} // namespace vellamore::testing

// A child that ends in a fatal error exits through exit(): the leak check at its exit would
// scan the whole copied heap of the test for nothing, at every step of a walk.
extern "C" __attribute__((used)) inline int __lsan_is_turned_off() {
    return vellamore::testing::save_walk_detail::in_child ? 1 : 0;
}
