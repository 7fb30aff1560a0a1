// The kit's help text: an index of 62 lines, then every topic exactly as long as the viewer's
// table of lengths says, so that each index line leads to the heading of its own topic.
#include "kithelp.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "generic/help.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> read_lines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string upper_trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class HelpTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vellamore-help-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(HelpTextTest, FileHasTheIndexAndEveryTopicAtItsLength) {
    ASSERT_TRUE(write_help_text(root_.string()));
    const fs::path file = root_ / "extras35" / "help.txt";
    const std::vector<std::string> lines = read_lines(file);
    const int topic_lines =
        std::accumulate(help_topic_lengths.begin() + 1, help_topic_lengths.end(), 0);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(HELP_INDEX_LINES + topic_lines));
    EXPECT_EQ(lines.size(), 2369u);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        EXPECT_LE(lines[n].size(), static_cast<std::size_t>(HELP_LINE_CHARACTERS)) << "line " << n;
        EXPECT_EQ(lines[n].find('\r'), std::string::npos) << "line " << n;
    }
    // The whole file ends with a line end, so the viewer counts no half line.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n');
}

TEST_F(HelpTextTest, EachIndexLineLeadsToTheHeadingOfItsTopic) {
    ASSERT_TRUE(write_help_text(root_.string()));
    const std::vector<std::string> lines = read_lines(root_ / "extras35" / "help.txt");
    ASSERT_EQ(lines.size(), 2369u);
    build_help_topic_starts();
    for (int k = 0; k + 1 < HELP_TOPIC_COUNT; ++k) {
        const std::uint32_t start = help_topic_starts[static_cast<std::size_t>(k)];
        ASSERT_LT(start, lines.size());
        const std::string& heading = lines[start];
        // A heading begins in the first column (drawn in the heading colour) and names the
        // topic of its index line.
        ASSERT_FALSE(heading.empty()) << "topic " << k;
        EXPECT_NE(heading[0], ' ') << "topic " << k;
        EXPECT_EQ(upper_trimmed(lines[static_cast<std::size_t>(k)]), heading) << "topic " << k;
        // The line before a topic ends the one before it: the index or a blank line.
        if (k > 0) {
            EXPECT_TRUE(lines[start - 1].empty() || lines[start - 1][0] == ' ') << k;
        }
    }
    // The index's last line names no topic: it leads past the last topic's end.
    EXPECT_EQ(lines[HELP_INDEX_LINES - 1], KIT_HELP_INDEX_LAST_LINE);
    EXPECT_EQ(help_topic_starts[HELP_TOPIC_COUNT - 1], lines.size());
}

TEST_F(HelpTextTest, TopicsAreWrittenTextNotPadding) {
    // Every topic says something beyond its heading, and no text line repeats within a topic
    // (blank lines aside), so the lengths are reached with blank lines, not filler.
    for (const KitHelpTopic& topic : kit_help_topics()) {
        int text_lines = 0;
        std::vector<std::string> seen;
        for (const char* line : topic.lines) {
            const std::string text(line);
            if (text.empty()) continue;
            ++text_lines;
            EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0)
                << topic.index_entry << ": " << text;
            seen.push_back(text);
        }
        EXPECT_GE(text_lines, 3) << topic.index_entry;
    }
}

} // namespace
} // namespace vellamore
