// Where the read-only game data lie: a directory prefix that every reader of built-in data
// (stadiums, portraits, read-only universes, pictures, names) puts in front of its path.
#pragma once

#include <string>
#include <string_view>

namespace vellamore {

// The prefix, ending in a separator, or "" for the current directory.
const std::string& data_path();
// Sets the prefix; a separator is added when the path does not end in one. "" = current
// directory.
void set_data_path(std::string_view path);

} // namespace vellamore
