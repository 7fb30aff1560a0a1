// vellamore: the league-management program. Everything lives in the core library
// (shell/startup.h), so the tests can run the same code.
#include "shell/startup.h"

int main(int argc, char** argv) { return vellamore::program_main(argc, argv); }
