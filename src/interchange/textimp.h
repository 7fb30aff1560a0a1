// Reading text team and universe files (".ujt") back. A file is read and checked whole before
// anything is written: a damaged or badly edited file gets a message naming its line and the
// fault, and leaves the disk as it was.
#pragma once

#include <string>
#include <string_view>

namespace vellamore {

// What an import did, for the import screen's message box: where (e.g. "LINE 12:") and what.
struct ImportOutcome {
    bool wrote = false;
    std::string where;
    std::string fault;

    std::string message() const { return where.empty() ? fault : where + " " + fault; }
};

// Makes a new team file of the loaded universe from a text team file: a new numeric stem, in no
// league and in no pool entry (Add/Remove Teams lists it).
ImportOutcome import_team_text(std::string_view path);

// Makes a new numbered universe under "teams35\" from a text universe file, with all its teams.
// The loaded universe stays loaded.
ImportOutcome import_universe_text(std::string_view path);

} // namespace vellamore
