/*
 * Maps a kind number to its importer and gives both families of importer one result type. The text
 * importers return an ImportOutcome themselves; the older ones return a bool and fill a message,
 * which run_older_importer wraps.
 */
#include "interchange/importdispatch.h"

#include <string>

#include "interchange/importkind.h"
#include "interchange/oldimport.h"
#include "interchange/tallyhub.h"

namespace vellamore {

namespace {

using OlderImporter = bool (*)(std::string_view path, std::string& message);

// The older files' importers tell a failure in lines joined by '\n', kept whole as the fault.
ImportOutcome run_older_importer(OlderImporter importer, std::string_view path) {
    std::string message;
    if (importer(path, message)) return ImportOutcome{true, "", ""};
    // The empty second member tells the import screen that there is no place to name, so it shows
    // the message alone.
    return ImportOutcome{false, "", message};
}

} // namespace

ImportOutcome run_importer(std::uint8_t kind, std::string_view path) {
    switch (kind) {
    case IMPORT_KIND_V20_TEAM: return run_older_importer(import_v20_team, path);
    case IMPORT_KIND_MAJ_UNIVERSE: return run_older_importer(import_maj_universe, path);
    case IMPORT_KIND_V20_TEAM_ALT: return run_older_importer(import_v20_team_alt, path);
    case IMPORT_KIND_MAJ3_UNIVERSE: return run_older_importer(import_maj3_universe, path);
    case IMPORT_KIND_TALLYHUB: return run_older_importer(import_tallyhub_file, path);
    case IMPORT_KIND_TEXT_TEAM: return import_team_text(path);
    case IMPORT_KIND_TEXT_UNIVERSE: return import_universe_text(path);
    case IMPORT_KIND_T30_TEAM: return run_older_importer(import_t30_team, path);
    case IMPORT_KIND_M30_UNIVERSE: return run_older_importer(import_m30_universe, path);
    // IMPORT_KIND_NONE (255) ends here too, so the result of detect_import_kind can be passed on
    // unchecked.
    default: return ImportOutcome{false, "", "THIS FUNCTION IS NOT AVAILABLE."};
    }
}

} // namespace vellamore
