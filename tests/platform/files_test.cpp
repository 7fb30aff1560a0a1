// The host file layer against a scratch directory: DOS names in any case, exact reads,
// rewrites that never leave a half-written file, and DOS pattern listings.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace vellamore::host;

// Each test runs in a fresh directory that is also the current directory, so relative DOS
// names ("teams35\\...") resolve inside it.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // The six X's are replaced in place by mkdtemp, which creates the directory, so the string
        // has to be writable and is copied to root_ afterwards.
        std::string pattern = (fs::temp_directory_path() / "vellamore-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::current_path(root_);
    }
    void TearDown() override {
        // Leaves the scratch directory before deleting it, so that the next test's SetUp can still
        // ask for a valid current directory.
        fs::current_path(previous_);
        fs::remove_all(root_);
    }

    // Takes the name exactly as spelled and goes through the standard library, not the file layer,
    // so the case on disk is what the test chose.
    void put(const std::string& relative, const std::string& bytes) {
        fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string contents(const std::string& relative) {
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Directory iteration has no fixed order, so the names are sorted. Comparing the full list
    // also exposes a leftover temporary or a second file that differs only in case.
    std::vector<std::string> entries(const std::string& relative) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_ / relative)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The scratch directory written the DOS way: "C:\tmp\vellamore-files-..."
    std::string dos_root() {
        std::string path = "C:" + root_.string();
        for (char& c : path) {
            if (c == '/') {
                c = '\\';
            }
        }
        return path;
    }

    fs::path previous_;
    fs::path root_;
};

// Lowers the file-size limit for the duration of a scope, so writes past it fail even when
// the tests run as root (who ignores directory permissions).
class FileSizeLimit {
  public:
    // Going over the limit raises SIGXFSZ, which would end the process by default. Ignoring it
    // first turns the overrun into an ordinary write error. Only the soft limit is lowered, so it
    // can be raised again without privileges.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old handler returns, so no write in between can meet the
    // limit with the signal active.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }

  private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
};

TEST_F(FilesTest, HostPathFindsEntriesSpelledInAnotherCase) {
    put("Teams35/Alpha/alpha.m35", "majors");
    put("Dup/Foo.t35", "mixed");
    put("Dup/FOO.t35", "upper");
    put("Dup/foo.T35", "lower");
    put("Dup/Bar.t35", "bar");
    put("Dup/BAR.T35", "BAR");
    const std::string abs = root_.string();

    struct Case {
        std::string dos;
        std::string host;
    };
    // A drive letter is dropped, backslashes become slashes and doubled slashes collapse, but "."
    // and ".." stay in the path. For DUP\foo.t35 no entry matches exactly among FOO.t35, Foo.t35
    // and foo.T35, so FOO.t35 wins, since capitals sort before small letters in byte order.
    const std::vector<Case> cases = {
        {"teams35\\ALPHA\\ALPHA.M35", "Teams35/Alpha/alpha.m35"},
        {"C:teams35\\alpha\\Alpha.m35", "Teams35/Alpha/alpha.m35"},
        {dos_root() + "\\TEAMS35\\ALPHA\\ALPHA.M35", abs + "/Teams35/Alpha/alpha.m35"},
        {abs + "/teams35/alpha\\ALPHA.m35", abs + "/Teams35/Alpha/alpha.m35"},
        {abs + "//Teams35/./Alpha/../Alpha/alpha.m35", abs + "/Teams35/./Alpha/../Alpha/alpha.m35"},
        // Missing components keep the spelling the program gives, from the first one down.
        {"TEAMS35\\ALPHA\\NEW\\Game.1", "Teams35/Alpha/NEW/Game.1"},
        {"teams35\\Beta\\Alpha", "Teams35/Beta/Alpha"},
        {"TEAMS35\\", "Teams35/"},
        // Several entries in other cases: the exact one, else the first in byte order.
        {"Dup\\Foo.t35", "Dup/Foo.t35"},
        {"DUP\\foo.t35", "Dup/FOO.t35"},
        {"dup\\bar.t35", "Dup/BAR.T35"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host_path(c.dos), c.host) << c.dos;
    }

    // Holds exactly the six bytes of "majors" with no terminator, so the string below is built
    // with an explicit length.
    char buffer[6];
    ASSERT_TRUE(read_exact("TEAMS35\\alpha\\ALPHA.M35", buffer, sizeof buffer));
    EXPECT_EQ(std::string(buffer, sizeof buffer), "majors");
    EXPECT_TRUE(file_exists(dos_root() + "\\teams35\\ALPHA\\Alpha.M35"));
    EXPECT_TRUE(directory_exists("TEAMS35\\ALPHA"));
    // A directory is not a file, even though the name resolves.
    EXPECT_FALSE(file_exists("TEAMS35\\ALPHA"));
    EXPECT_EQ(file_size("teams35\\alpha\\ALPHA.m35"), 6u);
    // A missing file has no size at all, which keeps it distinct from an empty file of size 0.
    EXPECT_EQ(file_size("teams35\\alpha\\missing.m35"), std::nullopt);
}

TEST_F(FilesTest, NamesFromFilesAreValidated) {
    struct Case {
        std::string_view name;
        bool stem;
        bool component;
    };
    // A stem is the stricter form: eight characters pass and nine do not, and dots and spaces are
    // refused. A component may have those, but not separators, a colon, a NUL or two dots in a
    // row. The NUL case passes its length of 6 explicitly, because a plain literal would end at
    // "AL".
    const std::vector<Case> cases = {
        {"ALPHA", true, true},    {"a_b-9Z", true, true},
        {"ABCDEFGH", true, true}, {"ABCDEFGHI", false, true},
        {"", false, false},       {"alpha.t35", false, true},
        {".", false, false},      {"..", false, false},
        {"a..b", false, false},   {"a/b", false, false},
        {"a\\b", false, false},   {"C:", false, false},
        {"AL PHA", false, true},  {std::string_view("AL\0PHA", 6), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_valid_file_stem(c.name), c.stem) << c.name;
        EXPECT_EQ(is_safe_path_component(c.name), c.component) << c.name;
    }
}

TEST_F(FilesTest, AtomicRewriteReplacesTheFileSpelledOnDisk) {
    put("Teams35/Alpha/alpha.m35", "old contents");
    // The rewrite puts a new file in place of the old one, so the permissions must be carried
    // over. 0640 is set here to be checked after the write.
    chmod((root_ / "Teams35/Alpha/alpha.m35").c_str(), 0640);

    const std::string data = "new";
    ASSERT_TRUE(write_file_atomic("TEAMS35\\ALPHA\\ALPHA.M35", data.data(), data.size()));
    EXPECT_EQ(contents("Teams35/Alpha/alpha.m35"), "new");
    // One entry means the file was replaced under its name on disk: no ALPHA.M35 was made beside
    // it and no temporary stayed.
    EXPECT_EQ(entries("Teams35/Alpha"), std::vector<std::string>{"alpha.m35"});
    struct stat info;
    ASSERT_EQ(stat((root_ / "Teams35/Alpha/alpha.m35").c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // A new file takes the name as the program writes it, in the existing directories.
    ASSERT_TRUE(write_file_atomic("teams35\\alpha\\NEW.T35", data.data(), data.size()));
    EXPECT_EQ(contents("Teams35/Alpha/NEW.T35"), "new");
}

TEST_F(FilesTest, FailedRewriteLeavesTheOldFileWhole) {
    put("Teams35/Alpha/alpha.m35", "old contents");
    fs::create_directories(root_ / "Teams35/Alpha/game.1");
    const std::string big(256 * 1024, 'x');

    {
        // The data is 256 KiB and the limit 64 KiB, so the write fails partway. The inner scope
        // lifts the limit again, so that the later failures come from their own causes and not
        // from the size.
        FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(write_file_atomic("teams35\\alpha\\alpha.m35", big.data(), big.size()));
    }
    EXPECT_EQ(contents("Teams35/Alpha/alpha.m35"), "old contents");
    EXPECT_EQ(entries("Teams35/Alpha"), (std::vector<std::string>{"alpha.m35", "game.1"}));

    // The rename fails when the target is a directory; the temporary goes all the same.
    EXPECT_FALSE(write_file_atomic("teams35\\alpha\\game.1", big.data(), big.size()));
    EXPECT_EQ(entries("Teams35/Alpha"), (std::vector<std::string>{"alpha.m35", "game.1"}));

    // The rewrite does not create missing directories; it fails when the parent is not there.
    EXPECT_FALSE(write_file_atomic("teams35\\missing\\alpha.m35", big.data(), big.size()));
    EXPECT_FALSE(fs::exists(root_ / "teams35/missing"));
}

TEST_F(FilesTest, AppendAddsToTheFileOrCreatesItAndReportsShortWrites) {
    put("debug.txt", "one \n");
    const std::string line = "two \n";
    // The name differs in case from debug.txt, so the line must be added to the existing file and
    // not to a new DEBUG.TXT.
    ASSERT_TRUE(append_file("DEBUG.TXT", line.data(), line.size()));
    ASSERT_TRUE(append_file("created.txt", line.data(), line.size()));
    EXPECT_EQ(contents("debug.txt"), "one \ntwo \n");
    EXPECT_EQ(contents("created.txt"), "two \n");

    const std::string big(256 * 1024, 'x');
    // Holds until the end of the test. The log has 10 bytes and 262144 more would pass the 65536
    // limit, so the append comes up short and must say so.
    FileSizeLimit limit(64 * 1024);
    EXPECT_FALSE(append_file("debug.txt", big.data(), big.size()));
}

TEST_F(FilesTest, ExactReadsFailOnShortFilesWithAZeroedBuffer) {
    put("short.t35", "0123456789");
    unsigned char buffer[16];

    // The fill of 0xAA shows whether the buffer was really cleared. Ten bytes are available and
    // sixteen are wanted, so the read fails, and none of the ten may remain in the buffer.
    std::fill(std::begin(buffer), std::end(buffer), 0xAA);
    EXPECT_FALSE(read_exact("SHORT.T35", buffer, sizeof buffer));
    EXPECT_TRUE(
        std::all_of(std::begin(buffer), std::end(buffer), [](unsigned char b) { return b == 0; }));

    std::fill(std::begin(buffer), std::end(buffer), 0xAA);
    EXPECT_FALSE(read_exact("missing.t35", buffer, sizeof buffer));
    EXPECT_EQ(buffer[0], 0);

    // 6 + 4 = 10 ends exactly at the end of the file, which is still a full read.
    ASSERT_TRUE(read_exact_at("short.t35", 6, buffer, 4));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "6789");

    struct AtCase {
        std::uint64_t offset;
        std::size_t size;
    };
    // The ranges run one byte past the end (7 + 4 = 11), start at the end, and start far beyond
    // it. In the last, UINT64_MAX + 1 wraps to 0, so a bounds check that simply adds offset and
    // size would let it through.
    for (AtCase c : {AtCase{7, 4}, AtCase{10, 1}, AtCase{1000, 1}, AtCase{UINT64_MAX, 1}}) {
        std::fill(std::begin(buffer), std::end(buffer), 0xAA);
        EXPECT_FALSE(read_exact_at("short.t35", c.offset, buffer, c.size)) << c.offset;
        EXPECT_EQ(buffer[0], 0) << c.offset;
    }

    File file("Short.T35", "rb");
    ASSERT_TRUE(file.is_open());
    ASSERT_TRUE(file.read_exact(buffer, 4));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 4), "0123");
    // Moving hands over the open file with its position: the source reports closed, and the new
    // owner reads on from offset 4 to the end.
    File moved = std::move(file);
    EXPECT_FALSE(file.is_open());
    ASSERT_TRUE(moved.read_exact(buffer, 6));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 6), "456789");
    // At the end of the file even one byte is a failed read, and the marker must be overwritten
    // with 0.
    buffer[0] = 0xAA;
    EXPECT_FALSE(moved.read_exact(buffer, 1));
    EXPECT_EQ(buffer[0], 0);
    EXPECT_TRUE(moved.close());
}

TEST_F(FilesTest, ListingMatchesDosPatternsWithoutRegardToCase) {
    for (const char* name :
         {"List/Alpha.T35", "List/beta.t35", "List/gamma.t30", "List/NOEXT", "List/x.t35.bak"}) {
        put(name, "x");
    }
    fs::create_directories(root_ / "List/Sub");
    fs::create_directories(root_ / "List/other.d");

    struct Case {
        std::string pattern;
        bool directories;
        std::vector<std::string> names;
    };
    // As in DOS, *.* also matches names without an extension and *. matches only those, while
    // *.t35 leaves out x.t35.bak. The flag chooses between files and directories, never both.
    // Names come back in byte order, capitals first, and a missing directory or an empty pattern
    // gives an empty list.
    const std::vector<Case> cases = {
        {"list\\*.t35", false, {"Alpha.T35", "beta.t35"}},
        {"LIST\\*.*", false, {"Alpha.T35", "NOEXT", "beta.t35", "gamma.t30", "x.t35.bak"}},
        {"LIST\\*.", false, {"NOEXT"}},
        {"LIST\\*.", true, {"Sub"}},
        {"list\\*.*", true, {"Sub", "other.d"}},
        {"list\\B?TA.T35", false, {"beta.t35"}},
        {"list\\noext", false, {"NOEXT"}},
        {dos_root() + "\\LIST\\*.T3?", false, {"Alpha.T35", "beta.t35", "gamma.t30"}},
        {"missing\\*.*", false, {}},
        {"list\\", false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list_matching(c.pattern, c.directories), c.names)
            << c.pattern << " " << c.directories;
    }
}

TEST_F(FilesTest, RenameAndMakeDirectoryKeepWhatExists) {
    put("teams35/hallof.fam", "old");
    put("teams35/hall.tmp", "new");
    // The target exists, so the rename is refused, where a plain POSIX rename would replace it. A
    // caller that wants to replace a file must remove the old one first, as the next steps do.
    EXPECT_FALSE(rename_file("TEAMS35\\HALL.TMP", "TEAMS35\\HALLOF.FAM"));
    EXPECT_EQ(contents("teams35/hallof.fam"), "old");
    ASSERT_TRUE(remove_file("TEAMS35\\HALLOF.FAM"));
    ASSERT_TRUE(rename_file("TEAMS35\\HALL.TMP", "TEAMS35\\hallof.fam"));
    EXPECT_EQ(contents("teams35/hallof.fam"), "new");
    // The rename took this name away, so there is nothing to remove and the call reports false.
    EXPECT_FALSE(remove_file("teams35\\hall.tmp"));

    // A directory that already exists counts as a failure, not as success.
    EXPECT_FALSE(make_directory("TEAMS35"));
    ASSERT_TRUE(make_directory("TEAMS35\\Zeta"));
    EXPECT_TRUE(fs::is_directory(root_ / "teams35/Zeta"));
    EXPECT_TRUE(remove_directory("teams35\\zeta"));
}

TEST_F(FilesTest, FreeDiskSpaceComesFromTheNearestExistingParent) {
    EXPECT_GT(free_disk_space(root_.string()), 0u);
    // None of these components exist, so the search climbs to the current directory. An empty name
    // must give a figure too.
    EXPECT_GT(free_disk_space("teams35\\not\\there.t35"), 0u);
    EXPECT_GT(free_disk_space(""), 0u);
}

} // namespace
