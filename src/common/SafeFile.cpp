#include "SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <cerrno>

namespace vel {
namespace {
// Names whose folder this copy synced after it saw them: they last.
QSet<QString> &SyncedNames() {
    static QSet<QString> names;
    return names;
}
}  // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes) {
    QSaveFile out(path);
    // Unbuffered, so that a failing write is seen here: a buffered write that
    // fails only when flushed by commit() would still be renamed into place.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (out.write(bytes) != bytes.size() || out.error() != QFileDevice::NoError) {
        out.cancelWriting();
        return false;
    }
    // The new name lasts through a power loss only once the folder is synced.
    return out.commit() && SyncNameOf(path, true);
}

FileState StateOfFile(const QString &path) {
    const QFileInfo info(path);
    // isFile() follows links: a link to a plain file is one.
    if (info.isFile()) return FileState::Regular;
    if (!info.exists() && !info.isSymLink()) return FileState::Missing;
    return FileState::Unreadable;
}

int OpenPlainFile(const QString &path, int flags, unsigned mode) {
    int fd;
    do {
        fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC | O_NONBLOCK, mode_t(mode));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

// Seek and write rather than pwrite: the tests' fault stand-ins see the
// plain calls.
bool WriteAllAt(int fd, qint64 at, const char *bytes, qint64 count) {
    if (lseek(fd, off_t(at), SEEK_SET) != off_t(at)) return false;
    while (count > 0) {
        const ssize_t n = ::write(fd, bytes, size_t(count));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        count -= n;
    }
    return true;
}

qint64 ReadAllAt(int fd, qint64 at, char *bytes, qint64 count) {
    if (lseek(fd, off_t(at), SEEK_SET) != off_t(at)) return -1;
    qint64 have = 0;
    while (have < count) {
        const ssize_t n = ::read(fd, bytes + have, size_t(count - have));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        have += n;
    }
    return have;
}

bool SyncData(int fd) {
    while (fdatasync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

bool SyncNameOf(const QString &path, bool made) {
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath();
    if (made) SyncedNames().remove(key);
    if (SyncedNames().contains(key)) return true;
    const int fd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // A folder that cannot be synced (some file systems) has nothing to sync.
    const bool synced = fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    if (synced) SyncedNames().insert(key);
    return synced;
}

void ForgetSyncedName(const QString &path) { SyncedNames().remove(QFileInfo(path).absoluteFilePath()); }

}  // namespace vel
