// The menu bar and the help key as the shell's full screens answer them: Esc opens the bar at
// Main, a press on a title with a button held opens it at that title, and F10 (the key, or
// "Help On...F10" chosen in the bar) shows the screen's help topic.
#pragma once

namespace vellamore {

// The only Opt item these screens keep: "Music On/Off...F7".
void restrict_options_to_music();

// When the event opens the bar or asks for help, stores its outcome in `result` and returns
// true: RESULT_STAY for F1..F6 chosen in the bar (nothing to do here) and for help left with
// DONE (after `redraw_after_help` has drawn the screen again), otherwise the code chosen,
// which ends the screen. False for every other event (result untouched).
bool answer_bar_event(int event, int help_topic, void (*redraw_after_help)(), int& result);

// The code chosen in the bar when the event opens it (Esc, or a press on a title with a button
// held): an Opt item as its key (F1..F6, F7 the music is answered by the bar), help as F10;
// -1 when the event does not open the bar. For screens that act on some of those codes.
int open_menu_bar(int event);

} // namespace vellamore
