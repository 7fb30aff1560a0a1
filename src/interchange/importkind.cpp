/*
 * Decides what a file imports, from its extension first, then its exact size, and last its
 * content. detect_import_kind runs these tests in turn and falls back on is_tallyhub_file, which
 * scans the text for a heading. has_import_extension looks at the name alone, so a file it accepts
 * can still turn out to be IMPORT_KIND_NONE.
 */
#include "interchange/importkind.h"

#include <cstdio>
#include <string>

#include "interchange/textfmt.h"
#include "model/utility.h"
#include "platform/files.h"

namespace vellamore {

namespace {

// The supplier file's batting heading, the first 49 characters of its line.
constexpr std::string_view TALLYHUB_HEADING = "PLAYER         IDTM   G  AB   R   H2B3BHR TB RBI ";
// The heading is compared column by column, so a space lost in editing would stop every match;
// this catches it at build time.
static_assert(TALLYHUB_HEADING.size() == 49);
// Lines are read in pieces of at most this many characters.
constexpr std::size_t TALLYHUB_PIECE = 118;
constexpr std::size_t FIRST_LINE_LIMIT = 254;

bool ends_with(std::string_view path, std::string_view extension) {
    // The length test must come first: for a shorter path the subtraction would wrap round and
    // substr would throw.
    return path.size() >= extension.size() &&
           same_name_ignoring_case(path.substr(path.size() - extension.size()), extension);
}

std::string first_line(std::string_view path) {
    host::File file(path, "rb");
    std::string line;
    if (!file.is_open()) return line;
    int c = 0;
    // The length is tested before reading, so a file without line breaks costs little. Carriage
    // returns are dropped and do not count towards the limit.
    while (line.size() < FIRST_LINE_LIMIT && (c = std::fgetc(file.get())) != EOF && c != '\n')
        if (c != '\r') line += static_cast<char>(c);
    return line;
}

} // namespace

int is_tallyhub_file(std::string_view path) {
    host::File file(path, "rb");
    if (!file.is_open()) return 0;
    std::string piece;
    auto piece_matches = [&piece] {
        return piece.size() >= TALLYHUB_HEADING.size() &&
               same_name_ignoring_case(std::string_view(piece).substr(0, TALLYHUB_HEADING.size()),
                                  TALLYHUB_HEADING);
    };
    int c = 0;
    while ((c = std::fgetc(file.get())) != EOF) {
        // A text file holds no zero byte: a binary file is not read to its end (on a modern
        // disk a listing may meet files of gigabytes).
        if (c == 0) return 0;
        if (c == '\r') continue;
        // A full piece is tested and emptied, and the character in hand starts the next one: a
        // line of 200 characters is tested as 1-118 and 119-200. The heading matches only at the
        // start of a piece.
        if (c == '\n' || piece.size() == TALLYHUB_PIECE) {
            if (piece_matches()) return 1;
            piece.clear();
            if (c == '\n') continue;
        }
        piece += static_cast<char>(c);
    }
    // The last line may end without a line break and has not been tested yet.
    return piece_matches() ? 1 : 0;
}

bool has_import_extension(std::string_view name) {
    // The extensions have four characters, so a name must have at least one more before them:
    // ".T30" alone is refused.
    if (name.size() <= 4) return false;
    for (std::string_view extension : {".ujt", ".T30", ".M30", ".V20", ".MAJ"})
        if (ends_with(name, extension)) return true;
    return false;
}

std::uint8_t detect_import_kind(std::string_view path) {
    const auto size = host::file_size(path);
    if (!size) return IMPORT_KIND_NONE;
    if (path.size() >= 4) {
        if (ends_with(path, TEXT_FILE_EXTENSION)) {
            const std::string line = first_line(path);
            const std::string_view header = UNIVERSE_TEXT_HEADER.substr(0, 28); // up to "DATA"
            // The comparison is exact in case, and a line shorter than the header fails it.
            // Whatever does not match counts as a team, even an empty file.
            return std::string_view(line).substr(0, header.size()) == header
                       ? IMPORT_KIND_TEXT_UNIVERSE
                       : IMPORT_KIND_TEXT_TEAM;
        }
        // A known extension with another size is not refused here: a ".T30" of 47744 bytes goes on
        // to the heading scan at the end.
        if (ends_with(path, ".T30") && *size == T30_TEAM_FILE_SIZE) return IMPORT_KIND_T30_TEAM;
        if (ends_with(path, ".M30") && *size == M30_UNIVERSE_FILE_SIZE)
            return IMPORT_KIND_M30_UNIVERSE;
        if (ends_with(path, ".V20") && *size == V20_TEAM_FILE_SIZE) return IMPORT_KIND_V20_TEAM;
        if (ends_with(path, ".MAJ")) {
            if (*size == MAJ_UNIVERSE_FILE_SIZE || *size == MAJ_UNIVERSE_FILE_SIZE_SHORT)
                return IMPORT_KIND_MAJ_UNIVERSE;
            if (*size == MAJ3_UNIVERSE_FILE_SIZE) return IMPORT_KIND_MAJ3_UNIVERSE;
        }
    }
    return is_tallyhub_file(path) == 1 ? IMPORT_KIND_TALLYHUB : IMPORT_KIND_NONE;
}

std::string_view import_kind_suffix(std::uint8_t kind) {
    switch (kind) {
    case IMPORT_KIND_MAJ_UNIVERSE:
    case IMPORT_KIND_MAJ3_UNIVERSE:
    case IMPORT_KIND_TEXT_UNIVERSE:
    case IMPORT_KIND_M30_UNIVERSE: return "  (UNIVERSE)";
    case IMPORT_KIND_TALLYHUB: return "  (TALLYHUB)";
    case IMPORT_KIND_V20_TEAM:
    case IMPORT_KIND_V20_TEAM_ALT:
    case IMPORT_KIND_TEXT_TEAM:
    case IMPORT_KIND_T30_TEAM: return "  (TEAM)";
    default: return "";
    }
}

} // namespace vellamore
