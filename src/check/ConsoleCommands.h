#pragma once

namespace etiketpost::check {

// The station's commands that run without a window and print to the terminal: --check, --version and
// --help. None of the station's own switches begins with "--".

// True when the first argument after the program's name is such a command.
bool isConsoleCommand(int argc, char** argv);

// Runs it and returns the exit status: 0 when every check is OK, 1 when one is not, 2 for a command
// line it does not know.
int runConsoleCommand(int argc, char** argv);

} // namespace etiketpost::check
