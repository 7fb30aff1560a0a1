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
