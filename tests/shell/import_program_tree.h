// Whole-program runs of the import screen: script steps that reach it from the title screen and
// work its list (a drive, a row: a directory opens in place, a file is chosen; IMPORT; leaving
// the program), and a base that reads the universes and teams the runs leave behind.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "datakit.h"
#include "model/team.h"
#include "model/universe.h"
#include "program_tree.h"

namespace vellamore::testing {

// Utilities menu item `item` (counted from 0) from the title screen.
inline std::vector<std::string> utilities_item(int item) {
    std::vector<std::string> steps = {"expect-screen 74", "key ESC",   "key RIGHT",
                                      "key RIGHT",        "key RIGHT", "key RIGHT"};
    for (int i = 0; i < item; ++i) steps.push_back("key DOWN");
    steps.push_back("key ENTER");
    return steps;
}

inline const std::vector<std::string> IMPORT_SCREEN = joined({utilities_item(6), {"expect-screen 66"}});
inline const std::vector<std::string> DRIVE_C = {"click 62 197"};
inline std::vector<std::string> list_row(int row) { return {"click 100 " + std::to_string(253 + 14 * row)}; }
inline const std::vector<std::string> IMPORT = {"click 320 465", "expect-screen 66"};
inline const std::vector<std::string> EXIT_TO_SYSTEM = {"key ESC", "key UP", "key ENTER"};

template <typename Tag> class ImportProgramTree : public ProgramTree<Tag> {
  protected:
    static std::filesystem::path universe_dir(const std::string& name) {
        return ProgramTree<Tag>::work() / "teams35" / name;
    }
    static std::unique_ptr<UniverseRecord> read_universe(const std::string& name) {
        return read_whole_record<UniverseRecord>(universe_dir(name) / (name + ".m35"));
    }
    static std::unique_ptr<TeamRecord> read_team(const std::string& universe,
                                                 std::string_view stem) {
        return read_whole_record<TeamRecord>(universe_dir(universe) /
                                             (std::string(stem) + ".t35"));
    }
    static std::string kit() { return std::string(KIT_UNIVERSE_DIRECTORY); }
};

} // namespace vellamore::testing
