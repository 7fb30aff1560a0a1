#include "shell/stadimp.h"

#include <string>
#include <vector>

#include "editor/stadview.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "interchange/stadimport.h"
#include "shell/menus.h"
#include "shell/univsel.h"

namespace vellamore {

void show_message_lines(std::string_view lines) {
    std::string line[3];
    for (std::string& text : line) {
        const std::size_t cut = lines.find('\n');
        text = std::string(lines.substr(0, cut));
        lines = cut == std::string_view::npos ? std::string_view() : lines.substr(cut + 1);
    }
    show_message(line[0].c_str(), line[1].c_str(), line[2].c_str(), 1);
}

int import_stadium() {
    std::vector<ChooserStadium> entries;
    for (const ImportableStadium& stadium : importable_stadiums) entries.push_back({stadium.name, stadium.key});
    std::string key;
    const int result = choose_import_stadium(entries, key);
    if (result != RESULT_ACCEPT) return result == RESULT_CANCEL ? MENU_TITLE_SCREEN : result;
    if (key.empty()) return MENU_TITLE_SCREEN;
    // The game's own data never leave the disk here, so its disc is not asked for afterwards.
    if (ask_for_sibling_cd() != 1) return MENU_TITLE_SCREEN;
    std::string message;
    if (!import_stadium_files(key, message)) show_message_lines(message);
    return MENU_TITLE_SCREEN;
}

} // namespace vellamore
