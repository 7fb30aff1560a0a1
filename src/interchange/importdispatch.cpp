#include "interchange/importdispatch.h"

#include "interchange/importkind.h"

namespace vellamore {

ImportOutcome run_importer(std::uint8_t kind, std::string_view path) {
    switch (kind) {
    case IMPORT_KIND_TEXT_TEAM: return import_team_text(path);
    case IMPORT_KIND_TEXT_UNIVERSE: return import_universe_text(path);
    default: return ImportOutcome{false, "", "THIS FUNCTION IS NOT AVAILABLE."};
    }
}

} // namespace vellamore
