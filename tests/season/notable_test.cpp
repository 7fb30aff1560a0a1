// Notable games: the games-of-note criteria and the archive "special.b35".
#include "season/notable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

constexpr int VISITORS = 0;
constexpr int HOME = 1;
constexpr std::uint8_t TIGERS = 2;
// The league bit makes this index 5 of the second league, so the two sides of the plain game also
// differ in league.
constexpr std::uint8_t BEARS = SECOND_LEAGUE_BIT | 5;

// A plain nine-inning 4-3 game: both starters relieved, nobody with a notable line.
std::unique_ptr<GameRecord> plain_game() {
    // make_unique value-initialises the record, so the counters not set below start at 0. The
    // tests rely on this when they add just the one feature they need.
    auto game = std::make_unique<GameRecord>();
    game->kind = GAME_KIND_REGULAR;
    game->inning = 9;
    game->visiting_code = TIGERS;
    game->home_code = BEARS;
    game->runs[VISITORS] = 3;
    game->runs[HOME] = 4;
    game->hits[VISITORS] = 8;
    game->hits[HOME] = 9;
    // The pitcher now in the game differs from the starter on both sides, so neither starter has a
    // complete game. Criteria that need one fail until complete_game is called.
    game->starting_pitcher[VISITORS] = 20;
    game->current_pitcher[VISITORS] = 25;
    game->starting_pitcher[HOME] = 21;
    game->current_pitcher[HOME] = 27;
    game->box[HOME].hits[3][0] = 2;
    // Nine strikeouts for the visitors' starter stay well under the fourteen needed, and the
    // near-miss case below adds 4 more to reach 13.
    game->box[VISITORS].strikeouts_pitched[20][1] = 9;
    return game;
}

// A side's starter who finished the game.
void complete_game(GameRecord& game, int side) {
    // A complete game is recognised by the starter still being the current pitcher, so
    // starting_pitcher must already be set.
    game.current_pitcher[side] = game.starting_pitcher[side];
}

class NotableGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The member has no initialiser, so its bytes are undefined until this point. Zeroing also
        // switches all criteria off, the state in which tests begin.
        std::memset(&settings, 0, sizeof(settings));
        // Zero is a real team code, index 0 of the first league, so after the memset the followed
        // team has to be set to none explicitly.
        settings.box_score_team = NO_TEAM;
        system_record = &settings;
    }
    // The settings disappear with the fixture, so the global pointer to them must not outlive it.
    void TearDown() override { system_record = nullptr; }

    // Clears the other switches first, so a category that comes back can only be due to this
    // criterion.
    void switch_only(int criterion) {
        std::memset(settings.notable_game_criteria, 0, sizeof(settings.notable_game_criteria));
        settings.notable_game_criteria[criterion] = 1;
    }
    void switch_all(std::uint8_t on) {
        std::memset(settings.notable_game_criteria, on, sizeof(settings.notable_game_criteria));
    }

    SystemRecord settings;
};

struct CriterionCase {
    const char* name;
    int criterion;
    std::function<void(GameRecord&)> make; // turns the plain game into one that qualifies
};

// The table is built on the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::vector<CriterionCase>& criterion_cases() {
    static const std::vector<CriterionCase> cases = {
        {"cycle", NOTABLE_CYCLE,
         [](GameRecord& g) {
             BoxCounters& b = g.box[VISITORS];
             // Four hits less a double, a triple and a home run leave one single. The hits are
             // divided over both columns and neither column has the whole cycle, so the test
             // passes only if the columns are added up.
             b.hits[7][0] = 2; // a single among the four hits, split over both hands
             b.hits[7][1] = 2;
             b.doubles[7][1] = 1;
             b.triples[7][0] = 1;
             b.home_runs[7][1] = 1;
         }},
        {"five hits", NOTABLE_FIVE_HITS, [](GameRecord& g) { g.box[HOME].hits[12][1] = 5; }},
        {"three home runs", NOTABLE_THREE_HOMERS,
         [](GameRecord& g) {
             // One and two home runs make three, and neither column reaches the limit alone.
             g.box[VISITORS].home_runs[39][0] = 1;
             g.box[VISITORS].home_runs[39][1] = 2;
         }},
        {"four steals", NOTABLE_FOUR_STEALS,
         [](GameRecord& g) { g.box[HOME].stolen_bases[0] = 4; }},
        {"five runs", NOTABLE_FIVE_RUNS, [](GameRecord& g) { g.box[VISITORS].runs[5] = 5; }},
        {"pinch grand slam", NOTABLE_PINCH_GRAND_SLAM,
         [](GameRecord& g) { g.pinch_grand_slam = 1; }},
        {"no-hitter", NOTABLE_NO_HITTER,
         [](GameRecord& g) {
             // The hits belong to the batting side and the complete game to the opposing one: the
             // visitors are held hitless, so the home starter is the one who must finish.
             g.hits[VISITORS] = 0;
             complete_game(g, HOME);
         }},
        {"one-hitter", NOTABLE_ONE_HITTER,
         [](GameRecord& g) {
             g.hits[HOME] = 1;
             complete_game(g, VISITORS);
         }},
        {"fourteen strikeouts", NOTABLE_STRIKEOUTS,
         [](GameRecord& g) {
             // Slot 21 is the home starter. His 6 and 8 strikeouts add up to exactly fourteen, the
             // lowest count that qualifies.
             g.box[HOME].strikeouts_pitched[21][0] = 6;
             g.box[HOME].strikeouts_pitched[21][1] = 8;
         }},
        {"extra-inning shutout", NOTABLE_EXTRA_SHUTOUT,
         [](GameRecord& g) {
             // Ten innings is the shortest extra-inning game. The visitors score nothing, so it is
             // again the home starter who needs the complete game.
             g.inning = 10;
             g.runs[HOME] = 1;
             g.runs[VISITORS] = 0;
             complete_game(g, HOME);
         }},
        {"fifteen innings", NOTABLE_LONG_GAME, [](GameRecord& g) { g.inning = 15; }},
        {"twenty runs", NOTABLE_TWENTY_RUNS, [](GameRecord& g) { g.runs[HOME] = 20; }},
        {"followed team", NOTABLE_FOLLOWED_TEAM, [](GameRecord&) {}}, // the team is set below
        {"every game", NOTABLE_EVERY_GAME, [](GameRecord&) {}},
    };
    return cases;
}

TEST_F(NotableGameTest, EachCriterionCountsOnlyWhenSwitchedOn) {
    // The followed team is the home side of the plain game, which is why that case needs no change
    // to the game.
    settings.box_score_team = BEARS;
    for (const CriterionCase& c : criterion_cases()) {
        SCOPED_TRACE(c.name);
        auto game = plain_game();
        c.make(*game);
        switch_only(c.criterion);
        // The category is the criterion's number plus one, so criterion 0 still gives a result
        // different from NOTABLE_NONE.
        EXPECT_EQ(notable_game_category(*game), c.criterion + 1);
        // The same game with the switches off must count for nothing, which shows that the switch
        // decides and not the game alone.
        switch_all(0);
        EXPECT_EQ(notable_game_category(*game), NOTABLE_NONE);
    }
}

TEST_F(NotableGameTest, ThePlainGameMeetsNoCriterionButTheLastTwo) {
    // Every switch but the followed team and every game: nothing in the plain game counts.
    switch_all(1);
    settings.notable_game_criteria[NOTABLE_FOLLOWED_TEAM] = 0;
    settings.notable_game_criteria[NOTABLE_EVERY_GAME] = 0;
    EXPECT_EQ(notable_game_category(*plain_game()), NOTABLE_NONE);
    // A followed team that plays neither side, or none followed.
    switch_only(NOTABLE_FOLLOWED_TEAM);
    // Code 7 plays on neither side of this game.
    settings.box_score_team = 7;
    EXPECT_EQ(notable_game_category(*plain_game()), NOTABLE_NONE);
    // With no team followed, NO_TEAM must not be taken for a match even though the criterion is
    // on.
    settings.box_score_team = NO_TEAM;
    EXPECT_EQ(notable_game_category(*plain_game()), NOTABLE_NONE);
    // The visitors are followed here and the home team in the test above, so both sides are
    // covered.
    settings.box_score_team = TIGERS;
    EXPECT_EQ(notable_game_category(*plain_game()), NOTABLE_FOLLOWED_TEAM + 1);
}

TEST_F(NotableGameTest, NearMissesDoNotCount) {
    struct Case {
        const char* name;
        int criterion;
        std::function<void(GameRecord&)> make;
    };
    const Case cases[] = {
        {"extra bases without a single", NOTABLE_CYCLE,
         [](GameRecord& g) {
             BoxCounters& b = g.box[HOME];
             // Three hits less the double, the triple and the home run leave no single, so the
             // cycle is incomplete.
             b.hits[4][0] = 3;
             b.doubles[4][0] = 1;
             b.triples[4][0] = 1;
             b.home_runs[4][0] = 1;
         }},
        {"no-hitter by two pitchers", NOTABLE_NO_HITTER, [](GameRecord& g) { g.hits[HOME] = 0; }},
        {"one hit but by two pitchers", NOTABLE_ONE_HITTER,
         [](GameRecord& g) { g.hits[HOME] = 1; }},
        {"13 strikeouts", NOTABLE_STRIKEOUTS,
         [](GameRecord& g) { g.box[VISITORS].strikeouts_pitched[20][0] = 4; }},
        {"nine-inning shutout", NOTABLE_EXTRA_SHUTOUT,
         [](GameRecord& g) {
             // The starter finishes and the opponent does not score, so the nine innings are the
             // only thing that keeps this from counting.
             g.runs[HOME] = 0;
             complete_game(g, VISITORS);
         }},
        {"extra-inning shutout finished by a reliever", NOTABLE_EXTRA_SHUTOUT,
         [](GameRecord& g) {
             // Here the length and the score qualify, but the plain game's relievers are still in
             // place.
             g.inning = 11;
             g.runs[HOME] = 0;
         }},
        {"fourteen innings", NOTABLE_LONG_GAME, [](GameRecord& g) { g.inning = 14; }},
        {"nineteen runs", NOTABLE_TWENTY_RUNS, [](GameRecord& g) { g.runs[VISITORS] = 19; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = plain_game();
        c.make(*game);
        switch_only(c.criterion);
        EXPECT_EQ(notable_game_category(*game), NOTABLE_NONE);
    }
}

TEST_F(NotableGameTest, TheFirstCriterionMetGivesTheCategory) {
    auto game = plain_game();
    game->inning = 16;           // criterion 10
    game->runs[HOME] = 21;       // criterion 11
    game->box[HOME].runs[9] = 5; // criterion 4
    switch_all(1);
    EXPECT_EQ(notable_game_category(*game), NOTABLE_FIVE_RUNS + 1);
    // Criteria are tried in ascending number, and the first that is both met and switched on wins.
    // With number 4 off, the long game (10) comes before the twenty runs (11), although both are
    // met.
    settings.notable_game_criteria[NOTABLE_FIVE_RUNS] = 0;
    EXPECT_EQ(notable_game_category(*game), NOTABLE_LONG_GAME + 1);
}

TEST_F(NotableGameTest, EveryPostseasonGameIsCategorySixteen) {
    auto game = plain_game();
    game->kind = GAME_KIND_POSTSEASON;
    switch_all(0);
    EXPECT_EQ(notable_game_category(*game), NOTABLE_POSTSEASON);
    switch_all(1);
    EXPECT_EQ(notable_game_category(*game), NOTABLE_POSTSEASON);
    // A post-season game is decided before the settings are looked at, so it has its category even
    // without a settings record. A regular game without settings gets none.
    system_record = nullptr;
    EXPECT_EQ(notable_game_category(*game), NOTABLE_POSTSEASON);
    game->kind = GAME_KIND_REGULAR;
    EXPECT_EQ(notable_game_category(*game), NOTABLE_NONE);
}

// The archive, in a fresh directory holding "teams35/ALPHA/" and a universe named ALPHA.
class SpecialArchiveTest : public NotableGameTest {
  protected:
    void SetUp() override {
        NotableGameTest::SetUp();
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/notable-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        // The old directory is remembered before the change, because the archive path is relative
        // and the tear-down has to return there.
        saved_cwd_ = fs::current_path();
        fs::current_path(root_);
        fs::create_directories("teams35/ALPHA");
        universe_ = std::make_unique<UniverseRecord>();
        set_field_text(universe_->directory, "ALPHA");
        set_current_universe(universe_.get());
        allocate_game_record();
    }
    void TearDown() override {
        free_game_record();
        // The override is global and would limit the disk space seen by later tests if one ended
        // with it still set.
        set_free_disk_space_override(std::nullopt);
        set_current_universe(nullptr);
        // Leaves the scratch directory before deleting it, so the process is not left in a working
        // directory that no longer exists.
        fs::current_path(saved_cwd_);
        fs::remove_all(root_);
        NotableGameTest::TearDown();
    }

    static fs::path archive() { return "teams35/ALPHA/special.b35"; }

    static std::vector<char> file_bytes() {
        // file_size throws when the archive does not exist, so this is called only after a game
        // has been saved.
        std::vector<char> bytes(fs::file_size(archive()));
        std::ifstream in(archive(), std::ios::binary);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }

    fs::path root_;
    fs::path saved_cwd_;
    std::unique_ptr<UniverseRecord> universe_;
};

TEST_F(SpecialArchiveTest, ANotableGameIsAppendedWithItsCategory) {
    *game_record = *plain_game();
    game_record->kind = GAME_KIND_POSTSEASON;
    game_record->day = 170;
    ASSERT_EQ(check_notable_game(), 1);
    *game_record = *plain_game();
    game_record->pinch_grand_slam = 1;
    switch_only(NOTABLE_PINCH_GRAND_SLAM);
    ASSERT_EQ(check_notable_game(), 1);

    const std::vector<char> bytes = file_bytes();
    ASSERT_EQ(bytes.size(), 2 * GAME_RECORD_SIZE);
    GameRecord first;
    std::memcpy(&first, bytes.data(), GAME_RECORD_SIZE);
    EXPECT_EQ(first.notable_category, NOTABLE_POSTSEASON);
    EXPECT_EQ(first.day, 170);
    // The stored bytes equal the record in memory, whose category is set, so the category was
    // entered before the record was written.
    EXPECT_EQ(std::memcmp(bytes.data() + GAME_RECORD_SIZE, game_record, GAME_RECORD_SIZE), 0);
    EXPECT_EQ(game_record->notable_category, NOTABLE_PINCH_GRAND_SLAM + 1);
}

TEST_F(SpecialArchiveTest, AGameBookedAgainAfterAFailedSaveIsKeptOnce) {
    *game_record = *plain_game();
    game_record->kind = GAME_KIND_POSTSEASON;
    ASSERT_EQ(check_notable_game(), 1);
    // The repeat still reports 1, since the game is in the archive, but the size shows that no
    // second copy was added.
    ASSERT_EQ(check_notable_game(), 1); // the same game booked again at the next start
    EXPECT_EQ(file_bytes().size(), GAME_RECORD_SIZE);

    // A different day alone is enough to make the record another game.
    game_record->day = static_cast<std::uint16_t>(game_record->day + 1); // another game
    ASSERT_EQ(check_notable_game(), 1);
    EXPECT_EQ(file_bytes().size(), 2 * GAME_RECORD_SIZE);
}

TEST_F(SpecialArchiveTest, NothingIsWrittenForAGameThatIsNotNotableOrWithoutRoom) {
    *game_record = *plain_game();
    EXPECT_EQ(check_notable_game(), 0);
    EXPECT_FALSE(fs::exists(archive()));

    game_record->kind = GAME_KIND_POSTSEASON;
    // Room is needed for one record plus the margin, and this is one byte short of that.
    set_free_disk_space_override(GAME_RECORD_SIZE + DISK_SPACE_MARGIN - 1);
    EXPECT_EQ(check_notable_game(), 0);
    EXPECT_FALSE(fs::exists(archive()));

    // The limit is lifted first, so the 0 below comes from the absent game record and not from a
    // lack of space.
    set_free_disk_space_override(std::nullopt);
    free_game_record();
    EXPECT_EQ(check_notable_game(), 0);
}

TEST_F(SpecialArchiveTest, ATornRecordAtTheEndIsCutOffBeforeAppending) {
    {
        // One whole record (all 0x11) and half of another, as a crash during an append leaves it.
        std::vector<char> torn(GAME_RECORD_SIZE + GAME_RECORD_SIZE / 2, 0x11);
        // The stream is closed at the end of this block, so the bytes are in the file before the
        // archive is opened again.
        std::ofstream out(archive(), std::ios::binary);
        out.write(torn.data(), static_cast<std::streamsize>(torn.size()));
    }
    *game_record = *plain_game();
    game_record->kind = GAME_KIND_POSTSEASON;
    ASSERT_EQ(check_notable_game(), 1);
    const std::vector<char> bytes = file_bytes();
    // One and a half records are cut to one, and the new game makes two. Without the cut there
    // would be two and a half, and the new record would start in the middle of a record's place.
    ASSERT_EQ(bytes.size(), 2 * GAME_RECORD_SIZE);
    EXPECT_EQ(bytes[GAME_RECORD_SIZE - 1], 0x11);
    EXPECT_EQ(std::memcmp(bytes.data() + GAME_RECORD_SIZE, game_record, GAME_RECORD_SIZE), 0);
}

TEST_F(SpecialArchiveTest, AFailedAppendLeavesTheArchiveAsItWas) {
    *game_record = *plain_game();
    game_record->kind = GAME_KIND_POSTSEASON;
    ASSERT_EQ(check_notable_game(), 1);
    // Without a new day the game would pass for the one already stored, and no write would be
    // attempted.
    game_record->day = static_cast<std::uint16_t>(game_record->day + 1);

    // Writes past one and a half records fail (EFBIG rather than the SIGXFSZ signal).
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // The signal's default action would end the test process, so it is ignored before the limit is
    // lowered.
    auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    // One record is already stored, so the append can write half of the next before it fails. That
    // leaves a real partial record to be removed. Only the soft limit changes, so it can be raised
    // again.
    limit.rlim_cur = GAME_RECORD_SIZE + GAME_RECORD_SIZE / 2;
    setrlimit(RLIMIT_FSIZE, &limit);
    const int appended = check_notable_game();
    // The limit goes back before the signal handler and before the checks, so that neither the
    // test's own output nor later tests run into it.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(appended, 0);
    // Exactly one record remains, so the half that was written has been cut off again.
    EXPECT_EQ(fs::file_size(archive()), GAME_RECORD_SIZE);
}

} // namespace
} // namespace vellamore
