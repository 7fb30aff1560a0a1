// vellamore-play: plays the game handed over in "game.35" to its end. See lib/play.h.
#include <iostream>

#include "play.h"

int main() {
    const int code = vellamore::run_play(std::cout, std::cerr);
    std::cout.flush();
    return code;
}
