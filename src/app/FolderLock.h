#pragma once
// One copy of the program per folder. The claim is made before any window
// exists and held until main returns.
#include <QString>
#include <memory>

namespace vel {

// What a copy holds of its program folder while it runs: the system's lock on
// the folder itself (flock on the open folder; it ends with the process
// whatever becomes of the files in it) and, beside it, the lock file
// "Velmora.lock" naming this copy, which is what a copy on another computer
// sharing the folder sees. Both are given up when the object goes; the file
// is removed only if it is still the one this copy wrote.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Whether the system holds the folder for this copy. It does not where the
    // file system keeps no such locks (some network shares); the lock file
    // then decides alone.
    bool HeldBySystem() const { return folder_ >= 0; }
    // Whether "Velmora.lock" names this copy. It does not where it cannot be
    // written (a read-only folder, a folder or a link standing at its name).
    bool Marked() const { return marked_; }

private:
    friend std::unique_ptr<FolderLock> LockProgramFolder();

    int folder_ = -1;  // the folder, locked
    int mark_ = -1;    // "Velmora.lock", locked as Qt's QLockFile locks it
    bool marked_ = false;
    QString path_;
};

// Claims the program's folder for this copy of the program; main calls it
// before any window is created. When another copy holds the folder, or the
// lock file names a copy whose end cannot be known here (one on another
// computer, or one the file does not tell), the start says so and returns
// nullptr: the program ends without touching any file. Otherwise the folder
// is this copy's for as long as the returned object lives.
std::unique_ptr<FolderLock> LockProgramFolder();

// For the tests: runs after "Velmora.lock" has been made (or emptied to be
// taken over) and before this copy's line is written in it.
void SetBeforeLockLineWritten(void (*hook)());
// For the tests: the start behaves as on a file system that keeps no flock
// locks (some network shares), where the lock file decides alone.
void SetSystemLocksUnsupported(bool unsupported);

}  // namespace vel
