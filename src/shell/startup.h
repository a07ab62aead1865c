// Start-up and shut-down of the program.
#pragma once

namespace shell {

// Runs the whole program: start-up, the event loop until the close box, the end sequence.
// Returns the process exit code.
int RunTarnwick(int argc, char** argv);

}  // namespace shell
