// The help text of the stand-in installation: "extras35\help.txt" in the working tree.
//
// The file is an index of 62 lines (line k names topic k) followed by the topics, each exactly
// as long as the help viewer's table of topic lengths says, every line at most 89 characters.
// Headings begin in the first column; the lines of a topic's body begin with a blank, which the
// viewer draws in its second colour.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellamore {

inline constexpr std::string_view KIT_HELP_FILE = "extras35\\help.txt";

// One topic as written: its index entry and its lines (padded with blank lines to its length).
struct KitHelpTopic {
    const char* index_entry;
    std::vector<const char*> lines;
};
// Topics 0 to 60, in file order; the index's last line (61) names no topic.
const std::vector<KitHelpTopic>& kit_help_topics();
extern const char* const KIT_HELP_INDEX_LAST_LINE;

// The whole file, lines ending in "\n".
std::string help_text_image();
// Writes "extras35\help.txt" below the working tree; false when it could not be written or the
// text does not fit the topic lengths.
bool write_help_text(const std::string& work_dir);

} // namespace vellamore
