// The universe-names screen: the display name and abbreviation of the loaded universe and the
// names and abbreviations of its two leagues. DONE writes the majors file at once and reads it
// back; leaving through the menu bar writes nothing.
#pragma once

namespace vellamore {

constexpr int EDIT_UNIVERSE_PICTURE = 77;
constexpr int EDIT_UNIVERSE_ENTRIES = 6;
constexpr int EDIT_UNIVERSE_DONE_FIELD = 6;
constexpr int EDIT_UNIVERSE_RESTORE_FIELD = 7;
constexpr int EDIT_UNIVERSE_FIELDS = 8;

void register_edit_universe_screen();

} // namespace vellamore
