// The record book: season records broken by the simulated season, career records broken at
// retirement (final season included), the year-in-review lines and the retired list.
#include "season/yearin.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "datakit.h"
#include "manager/callup.h"
#include "model/fixed_text.h"
#include "platform/files.h"
#include "gm_fixture.h"

namespace vellamore {
namespace {

using testing_support::GmFixture;

class RecordBookTest : public GmFixture {
  protected:
    // A book whose season and career values are those given (holders "OLD n", year 1950).
    void write_book(const std::array<std::int32_t, RECORD_BOOK_SIZE>& values) {
        // The index is part of the holder's name, so a later check can tell which old entry was
        // displaced or kept.
        for (int n = 0; n < RECORD_BOOK_SIZE; ++n) {
            RecordBookEntry& e = book_[n];
            e = RecordBookEntry{};
            set_field_text(e.holder, "OLD " + std::to_string(n));
            set_field_text(e.team, "OLDTEAM");
            e.year = 1950;
            e.value = values[n];
            set_field_text(e.previous_holder, "OLDER");
            e.previous_year = 1920;
            // Shows up again in the review lines, as 1 for hits and .01 for an ERA.
            e.previous_value = 1;
        }
        // Entries lie back to back, so entry n starts at n * sizeof(RecordBookEntry). book_ keeps
        // the same contents in memory for tests that edit one entry and write it back.
        write_bytes("records.use", book_.data(), sizeof book_);
    }

    // Averages are in thousandths (390 is .390) and ERAs in hundredths (150 is 1.50). A career
    // record sits RECORD_BOOK_CATEGORIES places after the season record of the same kind.
    static std::array<std::int32_t, RECORD_BOOK_SIZE> default_values() {
        // HR, SB, AVG, RBI, H, BB, K, W, ERA, K, SV, BB, L; then the career records.
        return {60, 100, 390, 180, 250, 170, 190, 30, 150, 380, 60, 200, 25,
                800, 1400, 360, 2300, 4200, 2500, 2600, 520, 200, 5700, 650, 2800, 320};
    }

    // Reads from the file and not from book_, so it shows what the code under test wrote. A failed
    // read is reported but does not stop the test.
    RecordBookEntry entry(int n) {
        RecordBookEntry e{};
        EXPECT_EQ(read_record(e, n), 1);
        return e;
    }

    std::array<RecordBookEntry, RECORD_BOOK_SIZE> book_{};
};

TEST_F(RecordBookTest, BestSeasonTakesTheRecordAndThresholdsHold) {
    write_book(default_values());
    TeamRecord& a = add_team(0, 0, "ALPHAS", "ALP");
    TeamRecord& b = add_team(1, 4, "BETAS", "BET");
    // Beats the old 60 as well, but is not the season's best, so it must leave no trace in the
    // book.
    add_player(a, 0, "JOE", "SLUGGER", 3).home_runs[1] = 65;
    PlayerRecord& big = add_player(b, 7, "MAX", "POWER", 9);
    big.home_runs[0] = 20;
    big.home_runs[1] = 50; // 70 in all
    add_player(a, 1, "SAM", "EMPTY", 3).home_runs[1] = 99; // a placeholder never counts
    // .400 over 502 at-bats does not count; .392 over 503 does.
    PlayerRecord& short_season = add_player(a, 2, "AL", "SHORT", 4);
    // 201 / 502 is .400 and would beat .390, so the at-bat minimum alone keeps him out.
    short_season.at_bats[1] = 502;
    short_season.hits[1] = 201;
    PlayerRecord& full = add_player(b, 8, "BO", "FULL", 5);
    full.at_bats[0] = 203;
    full.at_bats[1] = 300;
    // 197 / 503 is .3917, entered as 392: the average is rounded, not cut off.
    full.hits[0] = 80;
    full.hits[1] = 117; // 197 / 503 = .392
    // 161.2 innings with an ERA of 1.00 does not take the ERA record.
    PlayerRecord& arm = add_player(a, 3, "ED", "ARM", 0);
    // Held as ten times the printed figure, so 1612 is 161.2 innings. The ERA of 1.00 would beat
    // 1.50 if the innings were enough.
    arm.innings_pitched = 1612;
    arm.earned_runs = 18;
    // Kept as raw bytes, so that the comparison afterwards covers whole entries, not just the
    // fields a test names.
    const std::vector<char> before = file_bytes("records.use");

    check_season_records();

    const RecordBookEntry hr = entry(RECORD_HOME_RUNS);
    EXPECT_EQ(field_text(hr.holder), "MAX POWER");
    EXPECT_EQ(field_text(hr.team), "BETAS");
    EXPECT_EQ(hr.year, SEASON_YEAR);
    EXPECT_EQ(hr.value, 70);
    EXPECT_EQ(field_text(hr.previous_holder), "OLD 0"); // not the 65-homer season
    EXPECT_EQ(field_text(hr.previous_team), "OLDTEAM");
    EXPECT_EQ(hr.previous_year, 1950);
    EXPECT_EQ(hr.previous_value, 60);

    const RecordBookEntry avg = entry(RECORD_BATTING_AVERAGE);
    EXPECT_EQ(field_text(avg.holder), "BO FULL");
    EXPECT_EQ(avg.value, 392);

    const std::vector<char> after = file_bytes("records.use");
    // Must hold before the loop, which reads both buffers at the same offsets.
    ASSERT_EQ(after.size(), before.size());
    // Every other entry, the ERA among them, is as it was.
    for (int n = 0; n < RECORD_BOOK_SIZE; ++n) {
        if (n == RECORD_HOME_RUNS || n == RECORD_BATTING_AVERAGE) continue;
        EXPECT_EQ(std::memcmp(after.data() + n * sizeof(RecordBookEntry),
                              before.data() + n * sizeof(RecordBookEntry), sizeof(RecordBookEntry)),
                  0)
            << "entry " << n;
    }

    // With 162.0 innings the same pitcher sets the ERA record (lower is better).
    team_cache[0]->players[PLAYER_BLOCK_SIMULATED][3].innings_pitched = 1620;
    check_season_records();
    const RecordBookEntry era = entry(RECORD_ERA);
    EXPECT_EQ(field_text(era.holder), "ED ARM");
    EXPECT_EQ(era.value, 100);
    EXPECT_EQ(era.previous_value, 150);
}

TEST_F(RecordBookTest, TheKitTemplateServesAsABook) {
    const std::vector<std::uint8_t> image = record_template_image(7);
    // The template has to be exactly 26 whole entries, or the offsets of the book would not fit
    // it.
    ASSERT_EQ(image.size(), RECORD_BOOK_SIZE * sizeof(RecordBookEntry));
    write_bytes("records.use", image.data(), image.size());
    const RecordBookEntry old = entry(RECORD_HOME_RUNS);
    ASSERT_GT(old.value, 0);
    // Makes sure that the 200 home runs below really break the template's record, whatever it
    // holds.
    ASSERT_LT(old.value, 200);
    TeamRecord& a = add_team(0, 0, "ALPHAS", "ALP");
    add_player(a, 0, "JOE", "SLUGGER", 3).home_runs[1] = 200;
    check_season_records();
    const RecordBookEntry hr = entry(RECORD_HOME_RUNS);
    EXPECT_EQ(hr.value, 200);
    EXPECT_EQ(field_text(hr.previous_holder), field_text(old.holder));
    EXPECT_EQ(hr.previous_value, old.value);
    EXPECT_EQ(hr.previous_year, old.year);
}

TEST_F(RecordBookTest, WithoutABookNothingIsReadOrWritten) {
    TeamRecord& a = add_team(0, 0, "ALPHAS", "ALP");
    add_player(a, 0, "JOE", "SLUGGER", 3).home_runs[1] = 65;
    check_season_records();
    RecordBookEntry e{};
    // A marker: a failed read must leave the caller's entry as it was.
    e.value = 77;
    EXPECT_EQ(read_record(e, 0), 0);
    EXPECT_EQ(e.value, 77);
    EXPECT_EQ(write_record(e, 0), 0);
    // Neither the check nor the refused write may create the book.
    EXPECT_FALSE(host::file_exists(universe_path("records.use")));
}

TEST_F(RecordBookTest, FinalSeasonCountsTowardTheCareerRecords) {
    std::array<std::int32_t, RECORD_BOOK_SIZE> values = default_values();
    // Both career records are set within reach: the .340 and 2.48 reached below would not beat the
    // default .360 and 2.00.
    values[RECORD_BATTING_AVERAGE + RECORD_BOOK_CATEGORIES] = 330;
    values[RECORD_ERA + RECORD_BOOK_CATEGORIES] = 250;
    write_book(values);
    TeamRecord& a = add_team(0, 0, "ALPHAS", "ALP");
    add_player(a, 5, "TY", "VETERAN", 7);
    PlayerRecord& career = a.players[PLAYER_BLOCK_CAREER][5];
    // The career average is .340 both with and without the last season, so just the at-bats, 3900
    // against 4000, separate the two calls.
    career.at_bats[1] = 3900;
    career.hits[1] = 1326; // .340
    PlayerRecord& last = a.players[PLAYER_BLOCK_SIMULATED][5];
    last.at_bats[1] = 100;
    last.hits[1] = 34; // 1360 / 4000 = .340

    // The career block alone has too few at-bats.
    check_career_record_of(career, "ALPHAS");
    EXPECT_EQ(entry(RECORD_BATTING_AVERAGE + RECORD_BOOK_CATEGORIES).value, 330);

    check_career_records(a, 5);
    const RecordBookEntry avg = entry(RECORD_BATTING_AVERAGE + RECORD_BOOK_CATEGORIES);
    EXPECT_EQ(field_text(avg.holder), "TY VETERAN");
    EXPECT_EQ(field_text(avg.team), "ALPHAS");
    EXPECT_EQ(avg.year, SEASON_YEAR);
    EXPECT_EQ(avg.value, 340);
    EXPECT_EQ(avg.previous_value, 330);

    // A pitcher reaching 1600.0 innings with his last season and a lower ERA.
    add_player(a, 6, "KC", "ACE", 0);
    // 1500.0 innings here and 100.0 in the last season make the 1600.0 needed.
    a.players[PLAYER_BLOCK_CAREER][6].innings_pitched = 15000;
    a.players[PLAYER_BLOCK_CAREER][6].earned_runs = 400;
    a.players[PLAYER_BLOCK_SIMULATED][6].innings_pitched = 1000;
    // 444 * 9 / 1600 is 2.4975, which rounds to the standing 250. An equal ERA does not take the
    // record.
    a.players[PLAYER_BLOCK_SIMULATED][6].earned_runs = 44; // 444 over 1600: 2.50 is no better
    check_career_records(a, 6);
    // The season ERA is entry 8, so its career record is 8 + 13 = 21.
    EXPECT_EQ(field_text(entry(RECORD_ERA + RECORD_BOOK_CATEGORIES).holder), "OLD 21");
    // 440 * 9 / 1600 is 2.475, rounded up to 248 and now below 250.
    a.players[PLAYER_BLOCK_SIMULATED][6].earned_runs = 40; // 440 over 1600: 2.48
    check_career_records(a, 6);
    const RecordBookEntry era = entry(RECORD_ERA + RECORD_BOOK_CATEGORIES);
    EXPECT_EQ(field_text(era.holder), "KC ACE");
    EXPECT_EQ(era.value, 248);
    // The other career entries are never replaced here.
    EXPECT_EQ(entry(RECORD_HOME_RUNS + RECORD_BOOK_CATEGORIES).value, 800);
}

TEST_F(RecordBookTest, RecordLinesAreListedByYearAndCutAtTheirWidth) {
    write_book(default_values());
    RecordBookEntry e = book_[RECORD_BATTING_AVERAGE];
    set_field_text(e.holder, "J.D. SMITH");
    // Season records of last year and of this year are both listed; the untouched entries from
    // 1950 are not.
    e.year = SEASON_YEAR - 1;
    e.value = 401;
    set_field_text(e.previous_holder, "OLD 2");
    e.previous_value = 390;
    e.previous_year = 1950;
    ASSERT_EQ(write_record(e, RECORD_BATTING_AVERAGE), 1);
    RecordBookEntry era = book_[RECORD_ERA];
    era.year = SEASON_YEAR;
    // Below 1.00 the ERA is printed without a leading zero, as .98.
    era.value = 98;
    ASSERT_EQ(write_record(era, RECORD_ERA), 1);
    RecordBookEntry career = book_[RECORD_HITS + RECORD_BOOK_CATEGORIES];
    career.year = SEASON_YEAR - 1;
    ASSERT_EQ(write_record(career, RECORD_HITS + RECORD_BOOK_CATEGORIES), 1);
    RecordBookEntry this_year = book_[RECORD_WINS + RECORD_BOOK_CATEGORIES];
    this_year.year = SEASON_YEAR; // a career record is listed only the year after
    ASSERT_EQ(write_record(this_year, RECORD_WINS + RECORD_BOOK_CATEGORIES), 1);

    // The holder is printed in mixed case, the previous holder as stored.
    ASSERT_EQ(list_season_records(), 2);
    EXPECT_STREQ(season_record_lines[0].data(),
                 "J.D. Smith, 2029 .401 BATTING AVERAGE passing OLD 2, .390 set in 1950");
    EXPECT_STREQ(season_record_lines[1].data(), "Old 8, 2030 .98 ERA passing OLDER, .01 set in 1920");
    // Hits are entry 4 + 13 = 17. The wins record set this year is left out, so one line remains.
    ASSERT_EQ(list_career_records(), 1);
    EXPECT_STREQ(career_record_lines[0].data(),
                 "Old 17, 2029 4200 HITS passing OLDER, 1 set in 1920");

    // Full-width names and the longest label pass 99 characters: the line stops there.
    RecordBookEntry wide{};
    set_field_text(wide.holder, std::string(23, 'A'));
    set_field_text(wide.previous_holder, std::string(23, 'B'));
    wide.year = 2030;
    // Ten-digit values stretch the line further, so the cut is certain to happen.
    wide.value = 2000000000;
    wide.previous_year = 2029;
    wide.previous_value = 1999999999;
    ReviewLine line;
    // Filled beforehand so that a missing terminator shows: strlen would then run past the
    // expected length.
    line.fill('x');
    format_record_line(wide, RECORD_PITCHER_STRIKEOUTS, line);
    // The last byte is kept for the terminator.
    EXPECT_EQ(std::strlen(line.data()), REVIEW_LINE_SIZE - 1);
    // 23 letters, a comma, a space and the first digit of the year make 26 characters: the cut
    // falls at the end and leaves the start whole.
    EXPECT_EQ(std::string(line.data()).substr(0, 26), "Aaaaaaaaaaaaaaaaaaaaaaa, 2");
}

TEST_F(RecordBookTest, RetiredListShowsTheFirst255Entries) {
    // No list in the universe yet counts as an empty one.
    EXPECT_EQ(list_retired_players(), 0);
    // More than the 255 that can be shown, so the limit is really reached.
    std::vector<RetiredEntry> entries(300);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        RetiredEntry& r = entries[i];
        set_field_text(r.name, "BOB MCDONALD");
        set_field_text(r.team_name, "ALPHAS");
        r.years = 12;
        r.position = 6;
        r.career_value = 287;
    }
    // Position 0 is a pitcher, which also changes how career_value is read: 345 is an ERA of 3.45,
    // while the 287 of a fielder is an average of .287.
    entries[1].position = 0;
    // One year needs the singular in the line.
    entries[1].years = 1;
    entries[1].career_value = 345;
    write_bytes("retired.pla", entries.data(), entries.size() * sizeof(RetiredEntry));
    ASSERT_EQ(list_retired_players(), 255);
    EXPECT_STREQ(retired_player_lines[0].data(),
                 "Bob McDonald, LF ALPHAS 12 years played, .287 average");
    EXPECT_STREQ(retired_player_lines[1].data(), "Bob McDonald, P ALPHAS 1 year played, 3.45 ERA");
}

} // namespace
} // namespace vellamore
