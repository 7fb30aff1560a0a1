// Where the read-only game data lie: a directory prefix that every reader of built-in data
// (stadiums, portraits, read-only universes, pictures, names) puts in front of its path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vellamore {

// The prefix, ending in a separator, or "" for the current directory.
const std::string& data_path();
// Sets the prefix; a separator is added when the path does not end in one. "" = current
// directory.
void set_data_path(std::string_view path);

// Puts the data prefix and the current directory back as they were when it was made, so that a
// tool's command that changes both can run inside a test process too.
class DataPathScope {
  public:
    DataPathScope();
    ~DataPathScope();
    DataPathScope(const DataPathScope&) = delete;
    DataPathScope& operator=(const DataPathScope&) = delete;

  private:
    std::string saved_data_;
    std::filesystem::path saved_directory_;
};

} // namespace vellamore
