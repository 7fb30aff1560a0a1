// What the game set-up screens share.
#include "shell/setupkit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/utility.h"
#include "statistics/cardpop.h"
#include "statistics/hhstats.h"

namespace vellamore {

namespace {

// Builds the word and field tables from which a set-up screen's descriptor is made, and supplies
// the shared steps for choosing the shown side, opening figures and writing field texts. Each
// added field records the present end of the word table as its offset and then appends its words
// there, so the order of the add calls gives the field numbers. The picture word goes in first and
// the end entry last. The descriptor comes after both, because it keeps plain pointers into the
// vectors.
void push(SetupFields& table, std::uint16_t type, std::initializer_list<int> values) {
    table.fields.push_back({type, static_cast<std::uint16_t>(table.words.size())});
    for (int value : values) table.words.push_back(static_cast<std::uint16_t>(value));
}

} // namespace

SetupFields start_setup_fields(int picture) {
    SetupFields table;
    table.words.push_back(static_cast<std::uint16_t>(picture));
    return table;
}

void add_setup_box(SetupFields& table, int left, int top, int width, int height,
                   std::uint16_t fill, std::uint16_t highlight) {
    push(table, FIELD_BOX, {fill, top, left, width, height, highlight});
}

void add_setup_bar_button(SetupFields& table, int left, int width) {
    push(table, FIELD_BUTTON, {BUTTON_BAR, 451, left, width, 29, 0});
}

void add_setup_row(SetupFields& table, int left, int top, int width, int height,
                   std::uint16_t fill, std::uint16_t highlight, std::initializer_list<int> breaks) {
    // The row's own eight words go in first, so its breaks begin eight past the present end. With
    // only the picture word in the table, the row starts at word 1 and its breaks at word 9; nine
    // breaks then put the next field at word 18.
    const std::size_t breaks_at = table.words.size() + 8;
    push(table, FIELD_ROW,
         {fill, top, left, width, height, highlight, static_cast<int>(breaks.size()),
          static_cast<int>(breaks_at)});
    for (int x : breaks) table.words.push_back(static_cast<std::uint16_t>(x));
}

void finish_setup_fields(SetupFields& table) { table.fields.push_back({FIELD_END, 0}); }

ScreenDescriptor setup_descriptor(const BackgroundEntry* backgrounds, SetupFields& table,
                                  std::vector<std::uint8_t>& drag_classes,
                                  ScreenSetupFunction setup, FieldTextFunction text,
                                  ScreenRunFunction run) {
    // One class for each field entry, the end entry included. The table and this vector must
    // outlive the descriptor and not grow afterwards, or its pointers would dangle.
    drag_classes.resize(table.fields.size());
    return ScreenDescriptor{backgrounds, table.fields.data(), table.words.data(),
                            drag_classes.data(), setup, text, run, table.words.size(),
                            drag_classes.size()};
}

// Compares file stems and not addresses, because current_team can be a separate record that holds
// a copy of either side. With a record missing, the answer is the visitors.
int shown_game_side() {
    if (current_team == nullptr || home_team == nullptr) return 0;
    return same_name_ignoring_case(field_text(current_team->file_stem),
                                   field_text(home_team->file_stem))
               ? 1
               : 0;
}

TeamRecord* game_side_team(int side) { return side == 1 ? home_team : visiting_team; }

void switch_shown_side() {
    // Side 0 gives 1 and side 1 gives 0. The whole record is copied over current_team, so the next
    // shown_game_side call answers with the other side.
    const TeamRecord* other = game_side_team(1 - shown_game_side());
    if (other != nullptr && current_team != nullptr && other != current_team)
        copy_team_record(*other, *current_team);
}

int open_player_card(const TeamRecord& team, int slot) {
    // The card repairs unnamed pitch types in the record it shows: it works on a copy, so the
    // game's teams stay as they were set up.
    auto shown = std::make_unique<TeamRecord>(team);
    return show_player_card(*shown, slot, CARD_IMAGE_BASE);
}

int open_head_to_head(const TeamRecord& batting, const TeamRecord& pitching, int batter, int pitcher) {
    return show_head_to_head(batting, pitching, batter, pitcher);
}

void restore_background_picture() {
    std::memcpy(work_screen, background_screen, static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT);
    request_full_transfer();
    screen_redrawn = 1;
}

void put_field_text(char* text, std::string_view from) {
    const std::size_t length = std::min<std::size_t>(from.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, from.data(), length);
    text[length] = '\0';
    upper_case_text(text);
}

void put_number(char* text, long value) { std::snprintf(text, FIELD_TEXT_BYTES, "%ld", value); }

void put_player_name(char* text, const TeamRecord& team, int block, std::uint8_t slot) {
    text[0] = '\0';
    if (slot >= GAME_SLOTS || block < 0 || block > 4) return;
    char name[FORMAT_TEXT_SIZE];
    player_full_name(team_player(team, block, slot), name);
    // This makes the name upper case, so capitalise_name has to come after it.
    put_field_text(text, name);
    capitalise_name(text);
}

} // namespace vellamore
