// The create-universe screen: the user names a new universe and its two leagues and starts it
// empty or as a copy of a universe of the hard disk or of the read-only tree. DONE makes the
// numbered directory and its majors file and leads to the universe selection to load it.
#pragma once

#include <cstdint>

namespace vellamore {

// The universe's name and abbreviation and the two leagues' names and abbreviations: six
// entry boxes in the same places on this screen and on the universe-names screen.
template <typename List> void add_universe_name_boxes(List& list) {
    constexpr std::uint16_t fill = 215;
    constexpr std::uint16_t highlight = 5;
    list.box(218, 91, 160, 17, fill, highlight);
    list.box(218, 114, 160, 17, fill, highlight);
    list.box(218, 137, 160, 17, fill, highlight);
    list.box(489, 137, 47, 17, fill, highlight);
    list.box(218, 160, 160, 17, fill, highlight);
    list.box(489, 160, 47, 17, fill, highlight);
}

constexpr int CREATE_UNIVERSE_PICTURE = 41;
// The League menu's "Load/Erase Universe", where DONE leads.
constexpr int MENU_LOAD_UNIVERSE = 16;

// The screen's fields.
constexpr int CREATE_NAME_FIELD = 0;
constexpr int CREATE_SECOND_LEAGUE_ABBREVIATION_FIELD = 5;
constexpr int CREATE_EMPTY_MARK_FIELD = 6;
constexpr int CREATE_COPY_MARK_FIELD = 7;
constexpr int CREATE_SOURCE_NAME_FIELD = 8;
constexpr int CREATE_DONE_FIELD = 9;
constexpr int CREATE_COPY_LABEL_FIELD = 10;
constexpr int CREATE_EMPTY_LABEL_FIELD = 11;
constexpr int CREATE_UNIVERSE_FIELDS = 12;

void register_create_universe_screen();

} // namespace vellamore
