// vellamore-inspect shot --data DIR --image N --palette NAME --out FILE.png [--work DIR]:
// shows picture N of the data tree in the palette "extras35\<NAME>" of the working tree (the
// current directory unless --work names one) on the headless display, and writes the screen
// as a PNG file. A full-screen picture fills the screen; an overlay is drawn centred on a
// black screen.
#pragma once

namespace vellamore {

constexpr int SHOT_WRITTEN = 0;
constexpr int SHOT_FAILED = 1;  // the picture or the palette is missing, or the PNG not written
constexpr int SHOT_USAGE = 2;   // bad arguments

// argv[0] is the command's name ("shot"). One line on stdout when the shot was written,
// messages on stderr.
int inspect_shot_command(int argc, char** argv);

} // namespace vellamore
