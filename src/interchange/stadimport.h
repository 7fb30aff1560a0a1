// Taking a historical ballpark from the sibling product's disc into the game's own stadiums:
// its configuration, wall, panorama, views, palette and two screen images are copied under
// the next free stadium number into "sdms35\", "scrns35\" and "extras35\" of the working
// directory, the older compressed pictures converted on the way.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vellamore {

constexpr int IMPORTABLE_STADIUMS = 16;
constexpr int STADIUM_NUMBER_TRIES = 255;

struct ImportableStadium {
    const char* name; // "" for a ballpark whose name and key are not known
    const char* key;  // the stem of its files on the sibling's disc
};
extern const std::array<ImportableStadium, IMPORTABLE_STADIUMS> importable_stadiums;

// 1 when "sdms35\<text>.cfg" of the working directory can be opened, else 0.
int stadium_number_exists(std::string_view text);
// Makes "sdms35", "sdms35\hires", "sdms35\lores" and "scrns35" where they are missing.
void make_stadium_dirs();

// Imports the ballpark of the key from the sibling's disc (sibling_disc_path): every source
// file is read before anything is written, so a missing or damaged one (named in `message`,
// lines separated by '\n') leaves the stadiums as they were. True when the stadium was written;
// `number` then holds its new number.
bool import_stadium_files(std::string_view key, std::string& message, std::string* number = nullptr);

} // namespace vellamore
