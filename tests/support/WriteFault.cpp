#include "WriteFault.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace vel::test {
namespace {

std::atomic<bool> g_armed{false};
std::string g_path;  // the file's canonical path
qint64 g_from = 0;
WriteFault::Kind g_kind = WriteFault::Kind::DiskFull;
std::atomic<bool> g_broken{false};
std::atomic<int> g_refused{0};
std::atomic<void (*)(int)> g_syncWatcher{nullptr};

bool IsFaultyFile(int fd) {
    if (!g_armed.load(std::memory_order_acquire)) return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = readlink(link, target, sizeof target);
    return n == ssize_t(g_path.size()) && std::memcmp(target, g_path.data(), size_t(n)) == 0;
}

int FailSync(int fd) {
    if (g_kind == WriteFault::Kind::KillAtSync && IsFaultyFile(fd)) raise(SIGKILL);
    if (g_kind == WriteFault::Kind::SyncFails && IsFaultyFile(fd)) {
        ++g_refused;
        errno = EIO;
        return -1;
    }
    return 0;
}

}  // namespace

WriteFault::WriteFault(const QString &path, qint64 fromOffset, Kind kind) {
    // The folder's canonical path and the name: a file written later (a
    // rollback file) is known by the name it will have.
    const QFileInfo info(path);
    g_path = (QDir(info.absolutePath()).canonicalPath() + QLatin1Char('/') + info.fileName()).toStdString();
    g_from = fromOffset;
    g_kind = kind;
    g_broken = false;
    g_refused = 0;
    g_armed.store(true, std::memory_order_release);
}

WriteFault::~WriteFault() { g_armed.store(false, std::memory_order_release); }

int WriteFault::Refused() const { return g_refused; }

void SetSyncWatcher(void (*watcher)(int fd)) { g_syncWatcher = watcher; }

namespace {
// A sync's result, the watcher told of it when it succeeded.
int Synced(int fd, long result) {
    if (result == 0) {
        if (void (*watcher)(int) = g_syncWatcher.load()) watcher(fd);
    }
    return int(result);
}
}  // namespace

}  // namespace vel::test

// Every write and sync of the process passes here (the program's own
// definitions come before the C library's; QFile writes with them); unarmed,
// they are the plain system calls.
extern "C" ssize_t write(int fd, const void *buffer, size_t count) {
    using namespace vel::test;
    using Kind = WriteFault::Kind;
    if (count > 0 && (g_kind == Kind::DiskFull || g_kind == Kind::DiskFails || g_kind == Kind::Kill) &&
        IsFaultyFile(fd)) {
        if (g_broken) {
            ++g_refused;
            errno = EIO;
            return -1;
        }
        const off_t at = lseek(fd, 0, SEEK_CUR);
        if (at >= g_from || qint64(count) > g_from - at) {
            ++g_refused;
            const size_t before = at >= g_from ? 0 : size_t(g_from - at);
            if (g_kind == Kind::Kill) {
                if (before > 0) syscall(SYS_write, fd, buffer, before);
                raise(SIGKILL);
            }
            if (g_kind == Kind::DiskFails) g_broken = true;
            if (before == 0) {
                errno = g_kind == Kind::DiskFails ? EIO : ENOSPC;
                return -1;
            }
            count = before;
        }
    }
    return syscall(SYS_write, fd, buffer, count);
}

extern "C" int fdatasync(int fd) {
    if (vel::test::FailSync(fd) != 0) return -1;
    return vel::test::Synced(fd, syscall(SYS_fdatasync, fd));
}

extern "C" int fsync(int fd) {
    if (vel::test::FailSync(fd) != 0) return -1;
    return vel::test::Synced(fd, syscall(SYS_fsync, fd));
}

// The file is closed all the same, as the system does when it reports a
// late write error at the close.
extern "C" int close(int fd) {
    using namespace vel::test;
    const bool fails = g_kind == WriteFault::Kind::CloseFails && IsFaultyFile(fd);
    const int result = int(syscall(SYS_close, fd));
    if (fails && result == 0) {
        ++g_refused;
        errno = EIO;
        return -1;
    }
    return result;
}
