// Video playback: movies under "video35\" of the data directory played into the work screen
// (the introduction, the manager-tip clips) or into the background screen (background movies
// such as the trophy animation, composed into the work screen by the caller's loop).
// Only one movie is open at once; mouse_state.movie_playing is set while it is.
#pragma once

#include <cstdint>
#include <string>

namespace vellamore {

// The frames shown since the movie was opened.
extern std::int32_t movie_frame;

// Hides (0) or shows (1) the cursor around the clips; set by the cursor module. Null: nothing.
extern void (*movie_cursor_hook)(int visible);

// The tip clip file of clip n: "vx" + two digits + "mix.smk".
std::string tip_movie_name(int clip);

// Opens "video35\<name>" drawn into the work screen at (x, y). Its sound is decoded when a
// sound device is installed and the system record's movie-sound option is set or the caller
// asks for it. A file that cannot be opened is the fatal error naming it.
void open_movie(const char* name, int x, int y, int flags, int with_sound);
// Decodes the current frame into its screen and moves on; counts the frame.
void next_movie_frame();
// Copies the frame's changed rectangle of the work screen to video memory.
void show_movie_frame();
// When the frame carries a new palette: uploads it and keeps it as the live palette.
void apply_movie_palette();
// 1 once every frame of the movie has been shown.
int movie_finished();
void close_movie();
// Nonzero while the open movie's next frame is not yet due (0 also when none is open).
int smacker_wait();

// Opens "video35\<name>" drawn into the background screen at (0, 0), without sound. A file
// that cannot be opened is the fatal error naming it.
void open_background_movie(const char* name);
void next_background_movie_frame();
// When the frame changed anything: copies the movie area of the background screen into the
// work screen (a dirty rectangle); then presents the work screen in every case.
void show_background_movie_frame();
void close_background_movie();

// The area of the background screen a background movie shows, and where in the work screen.
constexpr int BACKGROUND_MOVIE_X = 181;
constexpr int BACKGROUND_MOVIE_Y = 72;
constexpr int BACKGROUND_MOVIE_WIDTH = 278;
constexpr int BACKGROUND_MOVIE_HEIGHT = 340;
constexpr int BACKGROUND_MOVIE_SCREEN_X = 180;
constexpr int BACKGROUND_MOVIE_SCREEN_Y = 30;

// Plays tip clip n at (205, 183) with the cursor hidden, until its last frame or Esc (read
// after a frame is shown; other keys are dropped). The clip keeps the screen's palette.
void play_tip_movie(int clip);
// Plays "intro1.smk" full screen with its palettes until its last frame or any key.
void play_intro_movie();
// Clears the screen and plays "onemix.smk" and, when it ran to its end, "two.smk" at
// (190, 130) with their palettes, each until its end or Esc.
void play_two_part_movie();

} // namespace vellamore
