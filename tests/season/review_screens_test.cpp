// The year-in-review and awards screens' texts: each list row shows its own list's line only
// below the list's count, the award and inductee lines, and both leagues' award fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "generic/fields.h"
#include "generic/font.h"
#include "gm_fixture.h"
#include "manager/callup.h"
#include "model/fixed_text.h"
#include "season/awards.h"
#include "season/awardsscr.h"
#include "season/yearin.h"
#include "season/yearinscr.h"

namespace vellamore {
namespace {

using testing_support::GmFixture;

// Writes award, retirement, hall of fame and record data, has the screen lists rebuilt from it,
// and reads the result back one field at a time as text. The lists are kept between calls, so a
// changed file shows only after its build function has run again. The award and inductee lines are
// also checked without files, by passing single entries straight to the formatting functions.
// Names are stored in capitals and come out in mixed case.
class ReviewScreensTest : public GmFixture {
  protected:
    // The file is the bare entries one after another, with no count in front. Position codes start
    // at 0 for the pitcher, so 6 shows as LF, and the career value 250 shows as .250.
    void write_retired(int count) {
        std::vector<RetiredEntry> entries(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            RetiredEntry& r = entries[static_cast<std::size_t>(i)];
            set_field_text(r.name, "PLAYER " + std::to_string(i));
            set_field_text(r.team_name, "ALPHAS");
            r.years = 3;
            r.position = 6;
            r.career_value = 250;
        }
        write_bytes("retired.pla", entries.data(), entries.size() * sizeof(RetiredEntry));
    }
    // The buffer starts zeroed, so a field that writes nothing reads back as an empty string.
    static std::string review_text(int field) {
        char text[FIELD_TEXT_BYTES] = {};
        TextStyle style;
        year_in_review_text(field, 0, style, text);
        return text;
    }
    static std::string award_text(int field) {
        char text[FIELD_TEXT_BYTES] = {};
        TextStyle style;
        awards_text(field, 0, style, text);
        return text;
    }
};

// A shorter retired list after a longer one: the rows past its end are empty, not last
// year's names, and the record rows without a record line are empty as well.
TEST_F(ReviewScreensTest, RowsBelowAShorterListStayEmpty) {
    // The seven-entry list has to be built first: its leftovers are what could show in rows 2 to 6
    // after the shorter build.
    write_retired(7);
    build_year_in_review_lists();
    // rfind with position 0 looks only at the start, so this compares a prefix and leaves the rest
    // of the line open.
    EXPECT_EQ(review_text(YEAR_IN_REVIEW_RETIRED_FIRST + 6).rfind("Player 6, LF ALPHAS", 0), 0u);

    write_retired(2);
    build_year_in_review_lists();
    EXPECT_EQ(review_text(YEAR_IN_REVIEW_RETIRED_FIRST),
              "Player 0, LF ALPHAS 3 years played, .250 average");
    EXPECT_EQ(review_text(YEAR_IN_REVIEW_RETIRED_FIRST + 1).rfind("Player 1,", 0), 0u);
    for (int field = YEAR_IN_REVIEW_RETIRED_FIRST + 2; field < YEAR_IN_REVIEW_YEAR_FIELD; ++field)
        EXPECT_EQ(review_text(field), "") << field;
    // No record book: no record lines.
    for (int field = YEAR_IN_REVIEW_SEASON_FIRST; field < YEAR_IN_REVIEW_RETIRED_FIRST; ++field)
        EXPECT_EQ(review_text(field), "") << field;
    EXPECT_EQ(review_text(YEAR_IN_REVIEW_YEAR_FIELD), std::to_string(SEASON_YEAR));
}

TEST_F(ReviewScreensTest, ASeasonRecordOfThisYearShowsInTheSeasonRows) {
    std::array<RecordBookEntry, RECORD_BOOK_SIZE> book{};
    // An old year on every entry keeps the record rows empty except for the two entries changed
    // below.
    for (RecordBookEntry& e : book)
        e.year = 1950;
    RecordBookEntry& homers = book[RECORD_HOME_RUNS];
    set_field_text(homers.holder, "MAX POWER");
    set_field_text(homers.team, "BETAS");
    homers.year = SEASON_YEAR;
    homers.value = 70;
    set_field_text(homers.previous_holder, "OLD TIMER");
    homers.previous_year = 1950;
    homers.previous_value = 60;
    // The second half of the book, from RECORD_BOOK_CATEGORIES on, holds the career records. This
    // one is dated the year before SEASON_YEAR and still shows in the career rows.
    book[RECORD_BOOK_CATEGORIES + RECORD_BATTING_AVERAGE].year = SEASON_YEAR - 1;
    set_field_text(book[RECORD_BOOK_CATEGORIES + RECORD_BATTING_AVERAGE].holder, "ACE HITTER");
    write_bytes("records.use", book.data(), sizeof book);
    build_year_in_review_lists();
    EXPECT_EQ(review_text(YEAR_IN_REVIEW_SEASON_FIRST)
                  .rfind("Max Power, " + std::to_string(SEASON_YEAR) + " 70 ", 0),
              0u)
        << review_text(YEAR_IN_REVIEW_SEASON_FIRST);
    // One matching record fills only the first row; the other categories leave no line.
    EXPECT_EQ(review_text(YEAR_IN_REVIEW_SEASON_FIRST + 1), "");
    EXPECT_EQ(review_text(YEAR_IN_REVIEW_CAREER_FIRST).rfind("Ace Hitter, ", 0), 0u);
    EXPECT_EQ(review_text(YEAR_IN_REVIEW_CAREER_FIRST + 1), "");
}

TEST(AwardLine, ValuesOnlyForTheTitlesThatHaveOne) {
    AwardEntry entry{};
    set_field_text(entry.name, "J.D. SMITH");
    set_field_text(entry.abbreviation, "alp");
    entry.value = 312;
    struct Case {
        int category;
        const char* line;
    };
    // The same 312 reads as .312 for the batting title and as 312 for home runs, while the first
    // two awards leave it out. Adding AWARD_CATEGORIES selects the second league and must not
    // change the format.
    for (const Case& c :
         {Case{AWARD_MOST_VALUABLE, "J.D. Smith, ALP"}, Case{AWARD_MANAGER, "J.D. Smith, ALP"},
          Case{AWARD_BATTING_TITLE, "J.D. Smith, ALP .312"},
          Case{AWARD_HOME_RUNS, "J.D. Smith, ALP 312"},
          Case{AWARD_WINS + AWARD_CATEGORIES, "J.D. Smith, ALP 312"},
          Case{AWARD_BATTING_TITLE + AWARD_CATEGORIES, "J.D. Smith, ALP .312"}})
        EXPECT_EQ(award_line(entry, c.category), c.line) << c.category;
    AwardEntry nobody{};
    // The value is not 0, so it is the empty name that makes the line empty.
    nobody.value = 5;
    EXPECT_EQ(award_line(nobody, AWARD_HOME_RUNS), "");
}

TEST(InducteeLine, NamePositionTeamYearsAndInduction) {
    HallOfFameEntry entry{};
    set_field_text(entry.name, "BOB MCDONALD");
    set_field_text(entry.team_name, "ALPHAS");
    entry.position = 0;
    entry.years = 14;
    entry.induction_year = 2031;
    // Capitals are restored after the Mc prefix as well as at the start of each word.
    EXPECT_EQ(inductee_line(entry), "Bob McDonald, P ALPHAS 14 years played, inducted in 2031");
}

// Damaged entries: names and abbreviations that fill their fields without an end stay within
// them, and an unknown position code shows no position.
TEST(DamagedEntries, TextsStayWithinTheirFields) {
    AwardEntry award{};
    // No byte is left for a terminator, so the field's size alone must end the text: 24 characters
    // for the name, 4 for the abbreviation.
    std::memset(award.name, 'A', sizeof award.name);
    std::memset(award.abbreviation, 'B', sizeof award.abbreviation);
    award.value = 7;
    EXPECT_EQ(award_line(award, AWARD_HOME_RUNS), "A" + std::string(23, 'a') + ", BBBB 7");
    HallOfFameEntry inductee{};
    std::memset(inductee.name, 'C', sizeof inductee.name);
    std::memset(inductee.team_name, 'D', sizeof inductee.team_name);
    inductee.position = 200;
    inductee.years = 10;
    inductee.induction_year = 2000;
    // With no position label the spaces on both sides of it remain, which gives two after the
    // comma.
    EXPECT_EQ(inductee_line(inductee), "C" + std::string(23, 'c') + ",  " + std::string(15, 'D') +
                                           " 10 years played, inducted in 2000");
}

// The second league's awards are entries 8..15; a category nobody won shows empty; the list
// rows show the inductees whose year has passed, latest first, and nothing below them.
TEST_F(ReviewScreensTest, AwardFieldsReadBothLeaguesAndTheListShowsPastInductees) {
    AwardEntry first{};
    set_field_text(first.name, "ANN FIRST");
    set_field_text(first.abbreviation, "ALP");
    first.value = 9;
    ASSERT_EQ(write_award(first, AWARD_HOME_RUNS), 1);
    // The entries differ only in name, so the name alone shows which league's entry a field has
    // read.
    AwardEntry second = first;
    set_field_text(second.name, "BEA SECOND");
    ASSERT_EQ(write_award(second, AWARD_HOME_RUNS + AWARD_CATEGORIES), 1);
    EXPECT_EQ(award_text(AWARD_HOME_RUNS), "Ann First, ALP 9");
    EXPECT_EQ(award_text(AWARD_HOME_RUNS + AWARD_CATEGORIES), "Bea Second, ALP 9");
    EXPECT_EQ(award_text(AWARD_PITCHER), "");

    std::vector<HallOfFameEntry> hall(3);
    // Hall 1 is inducted two years from now and must not show. Of the others, Hall 2 from last
    // year comes before Hall 0 from three years ago, so the order of the file is not the order of
    // the rows.
    const int years[] = {SEASON_YEAR - 3, SEASON_YEAR + 2, SEASON_YEAR - 1};
    for (std::size_t i = 0; i < hall.size(); ++i) {
        set_field_text(hall[i].name, "HALL " + std::to_string(i));
        hall[i].induction_year = static_cast<std::uint16_t>(years[i]);
        hall[i].years = 12;
        hall[i].position = 2;
    }
    write_bytes("hallof.fam", hall.data(), hall.size() * sizeof(HallOfFameEntry));
    build_inductee_list();
    EXPECT_EQ(award_text(AWARDS_FIRST_INDUCTEE_ROW).rfind("Hall 2, 1B", 0), 0u)
        << award_text(AWARDS_FIRST_INDUCTEE_ROW);
    EXPECT_EQ(award_text(AWARDS_FIRST_INDUCTEE_ROW + 1).rfind("Hall 0, 1B", 0), 0u);
    // Three entries were written but one is still to come, so the third row is already past the
    // list's end.
    EXPECT_EQ(award_text(AWARDS_FIRST_INDUCTEE_ROW + 2), "");
    EXPECT_EQ(award_text(AWARDS_YEAR_FIELD), std::to_string(SEASON_YEAR));
}

} // namespace
} // namespace vellamore
