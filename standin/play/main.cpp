// vellamore-play: plays the game handed over in "game.35" to its end. See lib/play.h.
#include <iostream>
#include <string>
#include <string_view>

#include "play.h"

int main(int argc, char** argv) {
    // Any argument ends the run before a game is touched, and only the first is looked at. Help
    // goes to standard output with code 0. Anything else goes to standard error with code 2, which
    // callers can tell from PLAY_FAILED, 1.
    if (argc > 1) {
        const std::string_view argument = argv[1];
        const bool help = argument == "--help" || argument == "-h";
        (help ? std::cout : std::cerr)
            << (help ? "" : "vellamore-play: unknown argument '" + std::string(argument) + "'\n")
            << "usage: vellamore-play\n"
               "Plays the game in game.35 of the current directory to its end and leaves it\n"
               "there finished for the program's next start, which books it. VELLAMORE_SEED=N\n"
               "fixes the random seed.\n";
        return help ? vellamore::PLAY_OK : 2;
    }
    const int code = vellamore::run_play(std::cout, std::cerr);
    std::cout.flush();
    return code;
}
