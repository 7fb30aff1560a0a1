// The general-manager year in the whole program, headless from the title screen: on a universe
// that has played a general-manager season, GM Options "Year In Review" and "Awards" print the
// retired players, the records set and the awards; "Start New Season" closes the year, the next
// season is watched to its trophy, and both screens then show the new year's files.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "manager/callup.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "program_tree.h"
#include "season/awards.h"
#include "season/awardsscr.h"
#include "season/yearin.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::joined;
using ::vellamore::testing::read_bytes;

// GM Options item k from the title screen or from a screen (the bar opens on Main).
std::vector<std::string> gm_item(int item) {
    std::vector<std::string> steps = {"key ESC", "key RIGHT"};
    for (int i = 0; i < item; ++i)
        steps.push_back("key DOWN");
    steps.push_back("key ENTER");
    return steps;
}
const std::vector<std::string> YEAR_IN_REVIEW = gm_item(4);
const std::vector<std::string> AWARDS = gm_item(5);
const std::vector<std::string> EXIT_FROM_SCREEN = {"key ESC", "key UP", "key ENTER"};

// F5, the file choice, the name typed over "SCREEN", DONE.
std::vector<std::string> print_to(const std::string& name) {
    std::vector<std::string> steps = {"key F5", "polls 2", "click 221 225", "click 415 225"};
    for (int k = 0; k < 6; ++k)
        steps.push_back("key BACKSPACE");
    for (char c : name)
        steps.push_back(std::string("key ") + c);
    steps.insert(steps.end(), {"click 290 267", "polls 2"});
    return steps;
}

std::string capitalised_name(std::string_view name) {
    std::array<char, 64> text{};
    std::memcpy(text.data(), name.data(), std::min(name.size(), text.size() - 1));
    capitalise_name(text.data());
    return text.data();
}

class GmYearScreens : public ::vellamore::testing::ProgramTree<class GmYearScreensTag> {
  protected:
    void SetUp() override {
        ProgramTree::SetUp();
        const std::string command =
            "cd '" + work().string() + "' && '" +
            (::vellamore::testing::program_binary_dir() / "vellamore-season").string() +
            "' --work '" + work().string() + "' --data '" + data().string() +
            "' --seed 5 --mode 2 --games 1 --gm --seasons 1 >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        ASSERT_NE(universe(), nullptr);
    }
    static fs::path gm() { return work() / "teams35" / "gm_0"; }
    static std::unique_ptr<UniverseRecord> universe() {
        return ::vellamore::testing::read_whole_record<UniverseRecord>(gm() / "gm_0.m35");
    }
    template <typename Entry> static std::vector<Entry> entries_of(const fs::path& path) {
        const std::string bytes = read_bytes(path);
        std::vector<Entry> entries(bytes.size() / sizeof(Entry));
        if (!entries.empty())
            std::memcpy(entries.data(), bytes.data(), entries.size() * sizeof(Entry));
        return entries;
    }
    static std::vector<std::string> lines_of(const std::string& page) {
        std::vector<std::string> lines;
        std::istringstream in(page);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The printed year in review names the first nine retirees of "retired.pla" in order, one
    // a row from the list's first row on, and the season year.
    static void expect_retirees(const std::string& page, int year) {
        const auto retired = entries_of<RetiredEntry>(gm() / "retired.pla");
        ASSERT_FALSE(retired.empty());
        const auto lines = lines_of(page);
        ASSERT_GT(lines.size(), 16u) << page;
        EXPECT_NE(lines[3].find(std::to_string(year)), std::string::npos) << page;
        for (std::size_t k = 0; k < 9; ++k) {
            const std::string& row = lines[7 + k];
            if (k < retired.size())
                EXPECT_EQ(row.find(capitalised_name(field_text(retired[k].name)) + ", "), 2u)
                    << k << "\n"
                    << page;
            else
                EXPECT_EQ(row.find_first_not_of(' '), std::string::npos) << k << "\n" << page;
        }
    }
    // The printed awards show every winner of "awards.sea", both leagues.
    static void expect_awards(const std::string& page) {
        int winners = 0;
        for (int index = 0; index < 2 * AWARD_CATEGORIES; ++index) {
            AwardEntry entry{};
            std::memcpy(&entry, read_bytes(gm() / "awards.sea").data() + index * sizeof entry,
                        sizeof entry);
            const std::string line = award_line(entry, index);
            if (line.empty()) continue;
            ++winners;
            EXPECT_NE(page.find(line.substr(0, 20)), std::string::npos) << line << "\n" << page;
        }
        EXPECT_GE(winners, 8);
    }
};

TEST_F(GmYearScreens, YearInReviewAndAwardsPrintTheFilesOfTheYear) {
    const int year = universe()->season_year;
    // A season record set this year and an inductee of last year.
    auto book = entries_of<RecordBookEntry>(gm() / "records.use");
    ASSERT_EQ(book.size(), static_cast<std::size_t>(RECORD_BOOK_SIZE));
    set_field_text(book[RECORD_HOME_RUNS].holder, "MAX POWER");
    book[RECORD_HOME_RUNS].year = year;
    {
        std::ofstream out(gm() / "records.use", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(book.data()),
                  static_cast<std::streamsize>(book.size() * sizeof(RecordBookEntry)));
        HallOfFameEntry inductee{};
        set_field_text(inductee.name, "ACE INDUCTEE");
        set_field_text(inductee.team_name, "ALPHAS");
        inductee.years = 15;
        inductee.induction_year = static_cast<std::uint16_t>(year - 1);
        std::ofstream hall(gm() / "hallof.fam", std::ios::binary | std::ios::app);
        hall.write(reinterpret_cast<const char*>(&inductee), sizeof inductee);
    }
    // Twelve retirees: the list scrolls.
    auto retired = entries_of<RetiredEntry>(gm() / "retired.pla");
    ASSERT_FALSE(retired.empty());
    while (retired.size() < 12) {
        RetiredEntry extra = retired.front();
        set_field_text(extra.name,
                       "EXTRA " + std::string(1, static_cast<char>('A' + retired.size())));
        retired.push_back(extra);
    }
    {
        std::ofstream out(gm() / "retired.pla", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(retired.data()),
                  static_cast<std::streamsize>(retired.size() * sizeof(RetiredEntry)));
    }
    std::string err;
    const int code =
        run(joined({{"expect-screen 74"},
                    YEAR_IN_REVIEW,
                    {"expect-screen 49", "polls 2", "shot " + shot("yearin.png").string()},
                    print_to("YEAR"),
                    {"expect-screen 49"},
                    // Help and back; the retired list's down arrow, one line.
                    {"key F10", "expect-screen 27", "click 410 465", "expect-screen 49",
                     "click 590 214", "polls 3"},
                    print_to("SCROLLED"),
                    {"expect-screen 49"},
                    AWARDS,
                    {"expect-screen 67", "polls 2", "shot " + shot("awards.png").string()},
                    print_to("AWARDS"),
                    {"expect-screen 67"},
                    EXIT_FROM_SCREEN}),
            &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const std::string review = read_bytes(work() / "YEAR.TXT");
    expect_retirees(review, year);
    EXPECT_NE(review.find("Max Power, " + std::to_string(year)), std::string::npos) << review;
    const auto scrolled = lines_of(read_bytes(work() / "SCROLLED.TXT"));
    ASSERT_GT(scrolled.size(), 16u);
    EXPECT_EQ(scrolled[7].find(capitalised_name(field_text(retired[1].name)) + ", "), 2u)
        << scrolled[7];
    EXPECT_EQ(scrolled[15].find(capitalised_name(field_text(retired[9].name)) + ", "), 2u)
        << scrolled[15];
    const std::string awards = read_bytes(work() / "AWARDS.TXT");
    expect_awards(awards);
    EXPECT_NE(awards.find("Ace Inductee, P ALPHAS 15 years played, inducted in " +
                          std::to_string(year - 1)),
              std::string::npos)
        << awards;
    EXPECT_TRUE(fs::exists(shot("yearin.png")));
    EXPECT_TRUE(fs::exists(shot("awards.png")));
}

// Start New Season closes the year (the season year moves on, the year's retirees are listed);
// the season watched to its trophy settles the awards before the trophy shows, and both screens,
// reached from the trophy's menu bar, print the new year's files.
TEST_F(GmYearScreens, TheNextSeasonWatchedToItsTrophyShowsTheNewYearsAwardsAndRetirees) {
    const int year = universe()->season_year;
    const std::string awards_before = read_bytes(gm() / "awards.sea");
    std::string err;
    const int code = run(joined({{"expect-screen 74", "key ESC", "key RIGHT", "key RIGHT",
                                  "key DOWN", "key ENTER", "polls 20", "expect-screen 11",
                                  // END OF SEASON, PLAY BALL
                                  "click 40 349", "click 300 460", "polls 6000000",
                                  "expect-screen 25", "shot " + shot("trophy.png").string()},
                                 AWARDS,
                                 {"expect-screen 67"},
                                 print_to("AWARDS"),
                                 {"expect-screen 67"},
                                 YEAR_IN_REVIEW,
                                 {"expect-screen 49"},
                                 print_to("YEAR"),
                                 {"expect-screen 49"},
                                 EXIT_FROM_SCREEN}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    const auto after = universe();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->season_year, year + 1);
    ASSERT_TRUE(
        is_league_team_code(after->leagues[0].postseason_teams[POSTSEASON_OVERALL_CHAMPION]));
    for (const LeagueRecord& league : after->leagues)
        for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i)
            EXPECT_NE(league.schedule[i].flags & SCHEDULE_PLAYED, 0) << "entry " << i;
    EXPECT_NE(read_bytes(gm() / "awards.sea"), awards_before);
    const std::string awards = read_bytes(work() / "AWARDS.TXT");
    expect_awards(awards);
    EXPECT_NE(awards.find(std::to_string(year + 1)), std::string::npos);
    expect_retirees(read_bytes(work() / "YEAR.TXT"), year + 1);
    EXPECT_TRUE(fs::exists(shot("trophy.png")));
}

} // namespace
} // namespace vellamore
