// Files that are there but cannot be read: their modes taken away. The super-user reads any file
// whatever its mode, so under root the code under test runs in a child process with an
// unprivileged user id; its result comes back as the child's exit code (0..255).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace vellamore::testing_support {

constexpr uid_t UNPRIVILEGED_ID = 65534; // "nobody"

// Runs `run` while the files cannot be read, from the current directory (which holds the
// debug log). Their directories may be written, so a faulty rewrite or removal would show.
// Afterwards the files' modes are given back. Returns what `run` returned, or -1 when the
// child failed.
inline int run_with_unreadable_files(const std::vector<std::filesystem::path>& files,
                                     const std::function<int()>& run) {
    namespace fs = std::filesystem;
    for (const fs::path& file : files) fs::permissions(file, fs::perms::none);
    int result = -1;
    if (geteuid() != 0) {
        result = run();
    } else {
        // The child must reach the files and write their directories and the debug log.
        for (const fs::path& file : files) {
            const fs::path directory = fs::absolute(file).parent_path();
            for (fs::path p = directory; p != p.root_path(); p = p.parent_path())
                fs::permissions(p, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
            fs::permissions(directory, fs::perms::all, fs::perm_options::add);
        }
        std::ofstream("debug.txt", std::ios::app).close();
        fs::permissions("debug.txt", fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                         ~fs::perms::others_exec);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(UNPRIVILEGED_ID) != 0 || setuid(UNPRIVILEGED_ID) != 0) _exit(255);
            const int code = run();
            std::fflush(nullptr);
            _exit(code & 0xff);
        }
        int status = 0;
        if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
            result = WEXITSTATUS(status) == 255 ? -1 : WEXITSTATUS(status);
    }
    for (const fs::path& file : files)
        if (fs::exists(file))
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write |
                                      fs::perms::group_read | fs::perms::others_read);
    return result;
}

inline int run_with_unreadable_file(const std::filesystem::path& file, const std::function<int()>& run) {
    return run_with_unreadable_files({file}, run);
}

} // namespace vellamore::testing_support
