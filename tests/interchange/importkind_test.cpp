// Telling importable files apart, and the import screen's flat listing of a drive.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "generic/scrolbar.h"
#include "interchange/importdispatch.h"
#include "interchange/importkind.h"
#include "interchange/importscr.h"
#include "interchange/textfmt.h"
#include "kitolder.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

void write_sized(const fs::path& path, std::size_t size) {
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
}

void write_text(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A temporary directory that is the current one (drive C:) meanwhile.
class ImportListing : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before the assertion, because TearDown runs even after a failed SetUp and needs a
        // directory to go back to.
        old_ = fs::current_path();
        root_ = ::vellamore::testing::make_temp_dir("vellamore-import");
        ASSERT_FALSE(root_.empty());
        fs::current_path(root_);
        list_first_row = 0;
    }
    void TearDown() override {
        // Left before it is removed, so the process never stands in a deleted directory.
        fs::current_path(old_);
        fs::remove_all(root_);
    }
    fs::path old_, root_;
};

const std::string SUPPLIER_HEADING = "PLAYER         IDTM   G  AB   R   H2B3BHR TB RBI  BB SO";

TEST_F(ImportListing, EachKindIsToldByExtensionSizeAndContent) {
    struct Case {
        const char* name;
        std::size_t size; // 0: the text below
        std::string text;
        std::uint8_t kind;
    };
    std::string supplier;
    for (int line = 1; line < 50; ++line) supplier += "some line " + std::to_string(line) + "\r\n";
    supplier += "player         idtm   g  ab   r   h2b3bhr tb rbi  bb so\r\n"; // any case
    // Sizes must match to the byte: 47743 is a team and 47744 nothing. The extension counts as
    // well, since 58512 bytes are a universe as .M30 and nothing as .T30. For .ujt the first line
    // decides between universe and team, and an empty file counts as a team. The binary case gives
    // its length of 3 explicitly, as the string would otherwise stop at the leading zero byte;
    // that byte rules the file out although the heading follows.
    const Case cases[] = {
        {"A.T30", 47743, "", IMPORT_KIND_T30_TEAM},
        {"B.T30", 47744, "", IMPORT_KIND_NONE},
        {"C.T30", 58512, "", IMPORT_KIND_NONE},
        {"D.M30", 58512, "", IMPORT_KIND_M30_UNIVERSE},
        {"E.MAJ", 58789, "", IMPORT_KIND_MAJ_UNIVERSE},
        {"F.MAJ", 58917, "", IMPORT_KIND_MAJ_UNIVERSE},
        {"G.MAJ", 59771, "", IMPORT_KIND_MAJ3_UNIVERSE},
        {"H.V20", 11735, "", IMPORT_KIND_V20_TEAM},
        {"h.v20", 11735, "", IMPORT_KIND_V20_TEAM},
        {"I.ujt", 0, std::string(UNIVERSE_TEXT_HEADER) + "\r\nx\r\n", IMPORT_KIND_TEXT_UNIVERSE},
        {"J.UJT", 0, "VELLAMORE SOX\tVSX\t0\r\n", IMPORT_KIND_TEXT_TEAM},
        {"K.ujt", 0, "", IMPORT_KIND_TEXT_TEAM},
        {"stats.txt", 0, supplier, IMPORT_KIND_TALLYHUB},
        {"season.txt", 0, kit_supplier_season(1), IMPORT_KIND_TALLYHUB}, // the kit's stand-in
        {"other.txt", 0, "PLAYER\r\n", IMPORT_KIND_NONE},
        {"binary.dat", 0, std::string("\0\r\n", 3) + supplier, IMPORT_KIND_NONE},
    };
    for (const Case& c : cases) {
        if (c.size > 0)
            write_sized(c.name, c.size);
        else
            write_text(c.name, c.text);
        EXPECT_EQ(detect_import_kind(c.name), c.kind) << c.name;
    }
    // Unlike the empty K.ujt above, a .ujt file that does not exist has no kind.
    EXPECT_EQ(detect_import_kind("missing.ujt"), IMPORT_KIND_NONE);
    // The suffix each kind's row shows, kinds 0-8 in order, then a row of no kind.
    const std::pair<std::uint8_t, const char*> suffixes[] = {
        {IMPORT_KIND_V20_TEAM, "  (TEAM)"},          {IMPORT_KIND_MAJ_UNIVERSE, "  (UNIVERSE)"},
        {IMPORT_KIND_V20_TEAM_ALT, "  (TEAM)"},      {IMPORT_KIND_MAJ3_UNIVERSE, "  (UNIVERSE)"},
        {IMPORT_KIND_TALLYHUB, "  (TALLYHUB)"},      {IMPORT_KIND_TEXT_TEAM, "  (TEAM)"},
        {IMPORT_KIND_TEXT_UNIVERSE, "  (UNIVERSE)"}, {IMPORT_KIND_T30_TEAM, "  (TEAM)"},
        {IMPORT_KIND_M30_UNIVERSE, "  (UNIVERSE)"},  {IMPORT_KIND_NONE, ""},
    };
    // int{kind} makes a failure print the number, as a std::uint8_t would be streamed as a
    // character.
    for (const auto& [kind, suffix] : suffixes) EXPECT_EQ(import_kind_suffix(kind), suffix) << int{kind};
    // A kind without an importer says so; an older team file needs a loaded universe.
    EXPECT_EQ(run_importer(IMPORT_KIND_NONE, "A.T30").fault, "THIS FUNCTION IS NOT AVAILABLE.");
    const ImportOutcome team = run_importer(IMPORT_KIND_T30_TEAM, "A.T30");
    EXPECT_EQ(team.fault, "NO UNIVERSE IS LOADED.");
    EXPECT_FALSE(team.wrote);
}

TEST_F(ImportListing, DirectoriesOpenInPlaceAndOnlyImportableFilesAreListed) {
    fs::create_directories("IN/deep");
    fs::create_directories("NOTHING");
    fs::create_directories(".hidden");
    write_text("IN/team.ujt", "x");
    write_text("IN/notes.txt", "no heading here");
    write_text("IN/deep/u.ujt", "x");
    write_text("NOTHING/readme.txt", "x");
    write_text("top.ujt", "x");
    write_text("IN/a\\b.ujt", "x"); // a backslash would read as a directory step
    // A file whose full path would pass 79 characters.
    write_text("IN/" + std::string(70, 'L') + ".ujt", "x");

    import_drive = IMPORT_DRIVE_C;
    // -1 lists the root of the drive, directories before files. NOTHING still has a row, because a
    // directory's contents count only once it is opened.
    EXPECT_EQ(expand_import_entry(-1), 3u);
    EXPECT_EQ(import_list, (std::vector<std::string>{"c:\\IN\\", "c:\\NOTHING\\", "c:\\top.ujt"}));
    // IN opens in place: its items take its row, the entries after it move down.
    EXPECT_EQ(expand_import_entry(0), 4u);
    EXPECT_EQ(import_list, (std::vector<std::string>{"c:\\IN\\deep\\", "c:\\IN\\team.ujt",
                                                     "c:\\NOTHING\\", "c:\\top.ujt"}));
    // The drive prefix becomes the current directory and each backslash a slash.
    EXPECT_EQ(import_entry_host_path("c:\\IN\\team.ujt"), "./IN/team.ujt");
    EXPECT_EQ(detect_import_kind(import_entry_host_path(import_list[1])), IMPORT_KIND_TEXT_TEAM);
    // A directory without anything importable leaves the list.
    EXPECT_EQ(expand_import_entry(2), 3u);
    EXPECT_EQ(import_list, (std::vector<std::string>{"c:\\IN\\deep\\", "c:\\IN\\team.ujt",
                                                     "c:\\top.ujt"}));
    EXPECT_TRUE(import_drive_present(IMPORT_DRIVE_C));
    EXPECT_FALSE(import_drive_present(IMPORT_DRIVE_C + 3)) << "F: is never there";
}

TEST_F(ImportListing, TheListKeepsAtMostSevenHundredEntries) {
    fs::create_directories("MANY");
    // Names run from 1000 to 1709, all of four digits, so text order is number order. The
    // directory's own row is replaced, which leaves 700 rows for files: 1000 to 1699, with the
    // last ten dropped.
    for (int k = 0; k < 710; ++k) write_text("MANY/" + std::to_string(1000 + k) + ".ujt", "x");
    import_drive = IMPORT_DRIVE_C;
    expand_import_entry(-1);
    EXPECT_EQ(expand_import_entry(0), IMPORT_LIST_SIZE);
    EXPECT_EQ(import_list.front(), "c:\\MANY\\1000.ujt");
    EXPECT_EQ(import_list.back(), "c:\\MANY\\1699.ujt");
}

} // namespace
} // namespace vellamore
