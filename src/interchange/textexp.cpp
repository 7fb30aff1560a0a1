/*
 * Builds the text of a team or a universe as one string and passes it to an atomic write, whose
 * success is the return value. The name helpers only work on strings.
 */
#include "interchange/textexp.h"

#include "interchange/textfmt.h"
#include "platform/files.h"

namespace vellamore {

std::string proposed_text_file_name(std::string_view name) {
    std::string out;
    // Blanks count among the five characters looked at: "New York" gives "NewYXXX".
    for (std::size_t i = 0; i < name.size() && i < 5; ++i)
        if (name[i] != ' ') out += name[i];
    return out + "XXX";
}

std::string text_file_for_name(std::string_view name) {
    if (name.empty()) return {};
    std::string file = std::string(name) + std::string(TEXT_FILE_EXTENSION);
    // Only a file of the working directory: the typed name must not lead elsewhere.
    if (!host::is_safe_path_component(file) || name.front() == '.') return {};
    return file;
}

bool write_team_text_file(const TeamRecord& team, std::string_view path, int stats_flag) {
    const std::string text = team_section_text(team, stats_flag);
    return host::write_file_atomic(path, text.data(), text.size());
}

bool write_universe_text_file(const UniverseRecord& universe,
                              const std::array<const TeamRecord*, 60>& teams,
                              std::string_view path, int stats_flag) {
    // The league lines in the opening name just the teams in use, so these must be known before
    // the first section; the sections then follow in slot order.
    std::array<bool, 60> used{};
    for (std::size_t slot = 0; slot < teams.size(); ++slot) used[slot] = teams[slot] != nullptr;
    std::string text = universe_opening_text(universe, used);
    for (const TeamRecord* team : teams)
        if (team != nullptr) text += team_section_text(*team, stats_flag);
    return host::write_file_atomic(path, text.data(), text.size());
}

} // namespace vellamore
