#pragma once
// Whole files the program writes (settings, exports, documents) go to a
// temporary file beside the target and are renamed into place only when every
// byte reached the disk: a failure leaves the old file whole.
//
// Files the program reads from its folder (archives, planner files, settings,
// the password file, the logo) may have been put there by anyone: whatever
// stands at such a name and is not a plain file (a folder, a named pipe, a
// device, a link that leads nowhere) is a file that cannot be read. Opening a
// named pipe would wait for a writer that never comes.
//
// Below them, the few calls a write that must outlive a power loss is made
// of: a power loss keeps only what a sync put on the disk, and a new name
// only once its folder was synced.
#include <QByteArray>
#include <QString>

namespace vel {

// False when the file could not be written; the old file, if any, is unchanged.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

enum class FileState {
    Missing,     // nothing at all stands at the name
    Regular,     // a plain file (or a link to one): it may be opened
    Unreadable,  // something else stands there: never opened
};
FileState StateOfFile(const QString &path);

// Opens the plain file at `path` (a link to one included, unless `flags`
// hold O_NOFOLLOW) with `flags`, close-on-exec, never waiting on a pipe;
// -1 with errno set, EISDIR for anything but a plain file.
int OpenPlainFile(const QString &path, int flags, unsigned mode = 0);
// The whole of a write of `count` bytes at byte `at` of the open file `fd`,
// retried when a signal or the system cuts it short.
bool WriteAllAt(int fd, qint64 at, const char *bytes, qint64 count);
// Reads up to `count` bytes at byte `at`; returns how many the file had.
qint64 ReadAllAt(int fd, qint64 at, char *bytes, qint64 count);
// The file's data on the disk (fdatasync), retried after a signal.
bool SyncData(int fd);
// The name at `path` is on the disk once this returns true: its folder is
// synced, unless this copy of the program already did so since it saw the
// name made. `made` says that the name was made just now.
bool SyncNameOf(const QString &path, bool made = false);
// The name at `path` is new (made again after it went): the next
// SyncNameOf syncs its folder.
void ForgetSyncedName(const QString &path);

}  // namespace vel
