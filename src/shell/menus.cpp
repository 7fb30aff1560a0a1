#include "shell/menus.h"

#include "model/fixed_text.h"

namespace vellamore {

int is_gm_universe(UniverseRecord& universe) {
    for (char& c : universe.directory) {
        if (c == 0) break;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return field_text(universe.directory).starts_with("GM_") ? 1 : 0;
}

} // namespace vellamore
