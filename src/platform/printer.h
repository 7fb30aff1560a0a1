// The printer device "prn". On DOS the program opened "prn" and wrote plain text to the printer
// port; here the text goes to the command named by the environment variable VELLAMORE_PRINTER
// (run through the shell, the text on its standard input; for example "lpr"), or, when the
// variable is unset or empty, is appended to "prn.txt" in the current directory.
//
// The last text handed to the device is kept, so the headless runs and the tests can read what
// would have been printed.
#pragma once

#include <string>
#include <string_view>

namespace vellamore::host {

inline constexpr const char* PRINTER_COMMAND_VARIABLE = "VELLAMORE_PRINTER";
inline constexpr const char* PRINTER_FILE = "prn.txt";

// Sends a whole text to the printer: true when every byte reached the command and the command
// ended with exit status 0, or when every byte was appended to "prn.txt". The text is kept as
// the last printed text either way.
bool print_text(std::string_view text);

// Whether the printer answers. The port is not probed: the device is online unless it has been
// switched off with set_printer_online (which the tests use to stand for a printer that does
// not respond).
bool printer_online();
void set_printer_online(bool online);

// The last text handed to print_text, and how many texts were handed to it.
const std::string& last_printed_text();
int printed_text_count();
void clear_printed_text();

} // namespace vellamore::host
