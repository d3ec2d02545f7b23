#pragma once
// The start sequence: every window of the program is created once, in a fixed
// order, and stays reachable through its program-wide reference.
#include <functional>
#include <memory>
#include <vector>

#include "platform/Form.h"

class QLockFile;

namespace vel {

// Claims the program's folder for this copy of the program; main calls it
// before any window is created. While a copy runs, its lock file
// "Velmora.lock" lies in the folder. When another copy that is still running
// holds it, the start says so and returns nullptr: the program ends without
// touching any file. Otherwise the lock is held for as long as the returned
// object lives. A lock left by a copy that died is taken over at once; where
// no lock can be made (a read-only folder), the returned object holds none and
// the program starts all the same.
std::unique_ptr<QLockFile> LockProgramFolder();

// One window of the program: its class and what creates and destroys it.
struct WindowEntry {
    const char *className;
    std::function<Form *()> create;  // creates the window, runs its creation handler, sets its reference
    std::function<void()> destroy;   // destroys the window and clears its reference
};

// The 47 windows in the order of their creation.
const std::vector<WindowEntry> &WindowTable();

// Creates every window in the order of the table, runs each creation handler
// in turn, makes the login window the main window and lets the main windows'
// close show the launcher.
void CreateWindows();
// Destroys every window in the reverse order and clears the references (tests
// start afresh).
void DestroyWindows();

}  // namespace vel
