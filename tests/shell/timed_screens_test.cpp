// The timed season screens run in process under the headless backend's virtual clock: the
// trophy's movie plays ten times, each showing at least two seconds after the last one ended,
// while F-keys and help leave the screen as it is, and a menu choice ends the screen and closes
// a movie still running; a screen run for five seconds ends at its first result or at the time.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "generic/input.h"
#include "generic/svgac.h"
#include "model/fixed_text.h"
#include "platform/clock.h"
#include "season/trophy.h"
#include "season/watchscr.h"
#include "shell_screen_fixture.h"

namespace vellamore {
namespace {

using testing::Script;

class TimedSeasonScreens : public testing::ShellUniverseTest {
  protected:
    void SetUp() override {
        ShellUniverseTest::SetUp();
        register_trophy_screen();
        LeagueRecord& second = universe_->leagues[1];
        set_field_text(second.team_names[4], "Greens");
        set_field_text(second.team_stems[4], "GREENS");
        universe_->leagues[0].postseason_teams[POSTSEASON_OVERALL_CHAMPION] = make_team_code(1, 4);
    }

    // Polls that watch the movie: each start and end with the clock's time. Once stop_when()
    // holds, Esc and Enter choose the menu bar's first item.
    void watch(const std::function<bool()>& stop_when, int polls = 60000) {
        Script script;
        for (int k = 0; k < polls; ++k) {
            script.then([this, stop_when] {
                const bool playing = mouse_state.movie_playing != 0;
                if (playing && !was_playing_) starts_.push_back(host::now_ms());
                if (!playing && was_playing_) ends_.push_back(host::now_ms());
                was_playing_ = playing;
                if (stopping_ == 0 && stop_when()) stopping_ = 1;
                if (stopping_ == 1) {
                    host::push_key(KEY_ESC);
                    stopping_ = 2;
                } else if (stopping_ == 2) {
                    host::push_key(KEY_ENTER);
                    stopping_ = 3;
                }
                // F-keys and help now and then: the screen stays.
                if (stopping_ == 0 && ++polls_ % 97 == 0)
                    host::push_key(polls_ % 2 == 0 ? KEY_F1 : KEY_F10);
            });
        }
        play(std::move(script));
    }

    bool was_playing_ = false;
    int stopping_ = 0;
    int polls_ = 0;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> ends_;
};

TEST_F(TimedSeasonScreens, TheMoviePlaysTenTimesTwoSecondsApartUntilAMenuChoice) {
    EXPECT_EQ(trophy_champion_name(*universe_), "GREENS");
    std::size_t polls_after_last = 0;
    watch([&] { return ends_.size() == TROPHY_MOVIE_SHOWINGS && ++polls_after_last > 500; });
    const std::uint32_t opened = host::now_ms();
    const int result = run_trophy_screen();
    EXPECT_NE(result & RESULT_STAY, RESULT_STAY);
    EXPECT_FALSE(result >= KEY_F1 && result <= KEY_F10) << result;
    ASSERT_EQ(starts_.size(), static_cast<std::size_t>(TROPHY_MOVIE_SHOWINGS));
    ASSERT_EQ(ends_.size(), starts_.size());
    EXPECT_EQ(trophy_movie_plays, TROPHY_MOVIE_SHOWINGS);
    EXPECT_GE(starts_[0] - opened, 2000u);
    for (std::size_t k = 1; k < starts_.size(); ++k)
        EXPECT_GE(starts_[k] - ends_[k - 1], 2000u) << k;
    for (std::size_t k = 0; k < starts_.size(); ++k)
        EXPECT_GT(ends_[k], starts_[k]) << k;
    EXPECT_EQ(mouse_state.movie_playing, 0u);
}

TEST_F(TimedSeasonScreens, AMenuChoiceClosesARunningMovie) {
    watch([&] { return starts_.size() == 2 && mouse_state.movie_playing != 0; });
    const int result = run_trophy_screen();
    EXPECT_NE(result & RESULT_STAY, RESULT_STAY);
    EXPECT_EQ(trophy_movie_plays, 2);
    EXPECT_EQ(ends_.size(), 1u);
    EXPECT_EQ(mouse_state.movie_playing, 0u);
}

// The screen that run_screen_for_five_seconds hands its events to: the events seen, and the
// result it gives for a key 'Q'.
std::vector<int> timed_events;
int timed_run(int event) {
    if (event != EVENT_NONE) timed_events.push_back(event);
    return event == 'Q' ? 42 : RESULT_STAY;
}
const ScreenDescriptor timed_screen{nullptr, nullptr,   nullptr, nullptr, nullptr,
                                    nullptr, timed_run, 0,       0};

TEST_F(TimedSeasonScreens, AScreenRunForFiveSecondsEndsAtItsResultOrAtTheTime) {
    EXPECT_EQ(run_screen_for_five_seconds(), RESULT_CANCEL) << "no current screen";
    set_current_descriptor(&timed_screen);
    struct Case {
        const char* keys;
        int result;
        bool full_time;
    };
    for (const Case& c : {Case{"Q", 42, false}, Case{"", RESULT_STAY, true}}) {
        timed_events.clear();
        play(Script().keys(c.keys));
        const std::uint32_t start = host::now_ms();
        EXPECT_EQ(run_screen_for_five_seconds(), c.result) << c.keys;
        EXPECT_EQ(host::now_ms() - start >= 5000, c.full_time) << c.keys;
        EXPECT_EQ(timed_events.size(), std::string(c.keys).size()) << c.keys;
    }
}

} // namespace
} // namespace vellamore
