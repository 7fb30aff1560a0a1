// Saves of several files that must agree (the teams, the majors file and "system.35"; a
// booked game and the removal of its hand-off file) are made all or nothing:
//
// 1. every new file is written under its staged name ".<name>.staged" beside it, synced;
// 2. a commit record naming each staged file and its target, and each file to remove, is
//    written and synced: from then on the save counts as made;
// 3. each staged file is renamed over its target, the files to remove are removed;
// 4. the record is removed.
//
// A run that ends before step 2 leaves the old files and some staged files, which the next
// start removes (roll back); one that ends after it leaves the record, and the next start
// completes the renames and removals it names (roll forward). Either way every file is then
// its old or its new self, and the files of one save are all old or all new.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vellamore::host {

class FileCommit {
  public:
    // `record_dos_path` is where the commit record is written (in the directory of the files
    // it names, or one above them).
    explicit FileCommit(std::string_view record_dos_path);
    // Staged files of a commit that was not made are removed.
    ~FileCommit();
    FileCommit(const FileCommit&) = delete;
    FileCommit& operator=(const FileCommit&) = delete;

    // Writes the new bytes of a file under its staged name. False when they could not be
    // written (the target is untouched); failed_path() then names the target.
    bool stage(std::string_view dos_path, const void* data, std::size_t size);
    // A file removed with the commit (when it exists then).
    void remove_with_commit(std::string_view dos_path);
    // Makes the commit (steps 2 to 4). False when a step failed: before the record was
    // written every target is as it was; after it the record stays for the next start to
    // complete. failed_path() names the file of the step that failed.
    bool commit();
    // Whether the record was written: the save counts as made even when commit() failed later.
    bool recorded() const { return recorded_; }
    const std::string& failed_path() const { return failed_path_; }

  private:
    struct Rename {
        std::string staged; // host paths
        std::string target;
    };
    bool fail(const std::string& path);

    std::string record_path_;
    std::vector<Rename> renames_;
    std::vector<std::string> removals_;
    std::string failed_path_;
    bool recorded_ = false;
    bool done_ = false;
    bool staging_failed_ = false;
};

// The staged name of a file: ".<name>.staged" in the file's own directory (a host path).
std::string staged_path(std::string_view dos_path);

enum class CommitRecovery { Nothing, RolledForward, Failed };

// Start-up: completes the commit whose record is at `record_dos_path` (roll forward): the
// staged files it names that are still there are renamed over their targets, the files it
// names for removal are removed, then the record. A record that cannot be read whole, or that
// names a path outside the current directory's tree or a staged file that is not the staged
// name of its target, is left alone (Failed), and so are the files.
CommitRecovery complete_commit(std::string_view record_dos_path);

// Start-up, once every record is completed: removes the staged files of commits that were
// never made and the leftover temporaries of atomic rewrites (".<name>.<pid>.<n>.tmp") from
// the directory (roll back). Returns how many files were removed.
int remove_commit_leftovers(std::string_view directory);

} // namespace vellamore::host
