/*
 * Runs the text exports of one team or of the loaded universe: a name is proposed, the user
 * settles the name and the kind of statistics, and the file is written. Both exports go through
 * ask_export, whose empty file name is the signal to stop and hand back the result it carries. A
 * failed write is reported in a message but still ends in MENU_TITLE_SCREEN, as a successful one
 * does.
 */
#include "shell/exptext.h"

#include <array>
#include <string>

#include "generic/cursor.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "interchange/textexp.h"
#include "interchange/textfmt.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"
#include "shell/menus.h"
#include "shell/savename.h"

namespace vellamore {

namespace {

// Asks for the name and the statistics. The file to write (empty after a cancel or a menu
// code) and the result to return.
struct ExportChoice {
    std::string file;
    int stats_flag = TEXT_STATS_SIMULATED;
    int result = MENU_TITLE_SCREEN;
};

ExportChoice ask_export(std::string proposed, bool drop_blanks) {
    ExportChoice choice;
    const int answer = ask_save_name(proposed);
    if (answer != SAVE_NAME_OPTION_0 && answer != SAVE_NAME_OPTION_1) {
        // A cancel keeps the default result. The file stays empty on this path, so the caller
        // returns before it writes.
        if (answer != RESULT_CANCEL) choice.result = answer;
        return choice;
    }
    choice.stats_flag = answer == SAVE_NAME_OPTION_0 ? TEXT_STATS_HISTORICAL : TEXT_STATS_SIMULATED;
    std::string name;
    for (char c : proposed)
        if (!drop_blanks || c != ' ') name += c;
    choice.file = text_file_for_name(name);
    if (choice.file.empty()) show_message("", "THAT FILE NAME CANNOT BE USED.", "", 1);
    return choice;
}

void tell_not_written(const std::string& file) {
    show_message("THE FILE COULD NOT BE WRITTEN:", file.c_str(), "", 1);
}

} // namespace

int export_team_text(const TeamRecord& team) {
    const ExportChoice choice = ask_export(proposed_text_file_name(field_text(team.name)), true);
    if (choice.file.empty()) return choice.result;
    if (!write_team_text_file(team, choice.file, choice.stats_flag)) tell_not_written(choice.file);
    return MENU_TITLE_SCREEN;
}

int export_universe_text() {
    if (current_universe == nullptr) return MENU_TITLE_SCREEN;
    std::string proposed = proposed_text_file_name(field_text(current_universe->display_name));
    if (proposed.size() > SAVE_NAME_LENGTH) proposed.resize(SAVE_NAME_LENGTH);
    // The universe's name is used as typed, blanks and all.
    const ExportChoice choice = ask_export(proposed, false);
    if (choice.file.empty()) return choice.result;
    set_cursor_image(CURSOR_BUSY, 1);
    std::array<const TeamRecord*, TEAM_CACHE_SLOTS> teams{};
    // The array borrows plain pointers, slot by slot, so the cache must keep its teams until the
    // write returns.
    for (std::size_t slot = 0; slot < teams.size(); ++slot) teams[slot] = team_cache[slot].get();
    const bool written =
        write_universe_text_file(*current_universe, teams, choice.file, choice.stats_flag);
    // The arrow comes back before a failure message is shown, which would otherwise appear under
    // the busy cursor.
    set_cursor_image(CURSOR_ARROW, 1);
    if (!written) tell_not_written(choice.file);
    return MENU_TITLE_SCREEN;
}

} // namespace vellamore
