#pragma once
// Makes the writes of one file fail from a byte offset on while the object
// lives, as a disk that fills up or breaks there would: a write that begins
// before the offset writes up to it and no further. What comes after depends
// on the kind of fault: a full disk refuses the writes that reach the offset
// and lets others through (the old bytes can go back); a broken disk fails
// every write after the first it cut (nothing can go back); a kill ends the
// process where the write was cut, as a crash or a power loss would. The
// file's syncs can be made to fail instead. Files of any other name go
// through untouched; the file need not exist yet when the fault is armed.
#include <QString>

namespace vel::test {

class WriteFault {
public:
    enum class Kind {
        DiskFull,   // writes reaching the offset refused (ENOSPC), others pass
        DiskFails,  // after the first cut write, every write fails (EIO)
        Kill,       // the process is killed (SIGKILL) where the write is cut
        SyncFails,  // every write passes; the file's syncs fail (EIO)
        KillAtSync, // every write passes; the process is killed at the file's first sync
        CloseFails, // every write and sync passes; a close of the file reports EIO
    };
    WriteFault(const QString &path, qint64 fromOffset, Kind kind = Kind::DiskFull);
    ~WriteFault();
    WriteFault(const WriteFault &) = delete;
    WriteFault &operator=(const WriteFault &) = delete;
    // The writes and syncs cut short or refused so far.
    int Refused() const;
};

// Called with the file after every sync of the process that succeeded
// (nullptr: none); the power-loss stand-in follows the disk through it.
void SetSyncWatcher(void (*watcher)(int fd));

}  // namespace vel::test
