// Start-up and shut-down of the program.
#pragma once

namespace app {

// Runs the whole program: start-up, the event loop until the close box, the end sequence.
// Returns the process exit code.
int RunTarnwick(int argc, char** argv);

// Builds every piece of process-wide state from zero and shows the main window with the home
// page. False when the program cannot go on (the user has been told why); the end sequence has
// then already run. May be called again after EndApplication.
bool StartApplication();

// Releases everything the program holds: windows, gadgets, images, fonts, the data file.
void EndApplication();

// Builds the program anew inside the main window as it stands now, for a size the window manager
// gave it after start-up: everything but the window is released and made again from zero, the
// scales measured from the window's client area. False as StartApplication.
bool RebuildInTheWindow();

// Decodes the pictures the program carries into their image numbers; a picture that cannot be
// decoded stays absent.
void LoadPictures();

}  // namespace app
