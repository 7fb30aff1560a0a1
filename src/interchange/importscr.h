// The import screen: drive buttons, a flat tree of the drives' directories opened in place,
// importable files labelled with the kind of thing they import, and IMPORT.
//
// Drives: C: is the working directory (where the text exports go), D: the home directory, E:
// the file system's root; F: is never present. Entries keep the DOS form ("c:\IN\TEAM.ujt").
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vellamore {

constexpr int IMPORT_PICTURE = 68;
constexpr int IMPORT_HELP_TOPIC = 66;
constexpr int IMPORT_ROWS = 10;
constexpr int IMPORT_FIRST_DRIVE_FIELD = 10; // C: .. F: are fields 10 .. 13
constexpr int IMPORT_DRIVES = 4;
constexpr int IMPORT_BUTTON_FIELD = 14;
constexpr int IMPORT_FIRST_LABEL_FIELD = 15;
constexpr int IMPORT_FIELDS = 19;
constexpr std::size_t IMPORT_LIST_SIZE = 700;
constexpr std::size_t IMPORT_ENTRY_LENGTH = 79; // longest full path listed
// import_drive: 2 C:, 3 D:, 4 E:, 5 F:, 255 none.
constexpr std::uint8_t IMPORT_DRIVE_C = 2;
constexpr std::uint8_t IMPORT_NO_DRIVE = 255;

// The list: full paths of drive roots, directories (ending in "\") and importable files.
extern std::vector<std::string> import_list;
extern std::uint8_t import_drive;

// The host path of an entry ("c:\IN\x.ujt" under the working directory, and so on).
std::string import_entry_host_path(std::string_view entry);

// Whether a drive (2 C: .. 5 F:) can be listed.
bool import_drive_present(std::uint8_t drive);

// With -1: the list becomes the chosen drive's root; with a row: the entry shown in that row
// is replaced in place by its directory's items (a directory without items leaves the list).
// Returns the new entry count.
std::size_t expand_import_entry(int row);

void register_import_screen();

} // namespace vellamore
