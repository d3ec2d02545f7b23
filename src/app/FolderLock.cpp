#include "FolderLock.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ProgramFolder.h"
#include "platform/MessageBox.h"

namespace vel {
namespace {

const QString kLockName = QStringLiteral("Velmora.lock");

void (*beforeLineWritten)() = nullptr;
bool systemLocksUnsupported = false;

// Who the lock file says holds the folder.
struct Owner {
    enum Kind {
        Nobody,         // empty: a copy ended between making it and writing in it
        ThisComputer,   // a copy of this computer
        OtherComputer,  // a copy of the computer `host`
        Unknown,        // unreadable, or not what any copy writes
    } kind = Unknown;
    qint64 pid = 0;
    QString program;
    QString host;
};

// The name Qt's QLockFile gives a process on Linux, and compares with the
// name in the file to tell a live owner from a pid used again.
QString ProcessName(qint64 pid) {
    char link[4096];
    const QByteArray path = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t n = readlink(path.constData(), link, sizeof link);
    if (n <= 0) return QString();
    QByteArray target(link, n);
    const QByteArray deleted = " (deleted)";
    if (target.endsWith(deleted)) target.chop(deleted.size());
    return QFileInfo(QFile::decodeName(target)).fileName();
}

// This copy's line, as Qt 6's QLockFile writes it: pid, program, host name,
// machine id, boot id, each ended by a newline. QLockFile up to Qt 5.9 wrote
// the first three only and reads the rest as it finds it; a copy that knows
// only QLockFile therefore reads this copy as a live owner of this computer.
QByteArray OwnLine() {
    const qint64 pid = getpid();
    return QByteArray::number(pid) + '\n' + ProcessName(pid).toUtf8() + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

Owner ReadOwner(int fd) {
    Owner owner;
    char bytes[4096];
    const ssize_t n = pread(fd, bytes, sizeof bytes, 0);
    if (n < 0) return owner;
    if (n == 0) {
        owner.kind = Owner::Nobody;
        return owner;
    }
    // Only whole lines count: a line still being written names nobody yet.
    QList<QByteArray> lines = QByteArray(bytes, n).split('\n');
    lines.removeLast();
    if (lines.size() < 3) return owner;
    bool ok = false;
    owner.pid = lines[0].toLongLong(&ok);
    if (!ok || owner.pid <= 0) return owner;
    owner.program = QString::fromUtf8(lines[1]);
    owner.host = QString::fromUtf8(lines[2]);
    const QByteArray machine = lines.size() > 3 ? lines[3] : QByteArray();
    const QByteArray ownMachine = QSysInfo::machineUniqueId();
    // Two computers may share a host name ("localhost"); the machine id, when
    // both sides have one, tells them apart.
    const bool hostKnown = !owner.host.isEmpty();
    const bool machineKnown = !machine.isEmpty() && !ownMachine.isEmpty();
    if (!hostKnown) {
        owner.kind = machineKnown && machine == ownMachine ? Owner::ThisComputer : Owner::Unknown;
    } else if (owner.host != QSysInfo::machineHostName() || (machineKnown && machine != ownMachine)) {
        owner.kind = Owner::OtherComputer;
    } else {
        owner.kind = Owner::ThisComputer;
    }
    return owner;
}

// Whether the process the file names still runs, as QLockFile judges it:
// the pid exists and runs the program named (a pid taken by another program
// does not count). A process whose program cannot be read counts as running.
bool ProcessRuns(const Owner &owner) {
    if (kill(pid_t(owner.pid), 0) != 0 && errno == ESRCH) return false;
    const QString name = ProcessName(owner.pid);
    return name.isEmpty() || name == QFileInfo(owner.program).fileName();
}

void RefuseInUse() {
    MessageDlg(MsgKind::Warning, QStringLiteral("Attenzione: Velmora \u00e8 gi\u00e0 in uso in questa cartella.\n\r\n\r"
                                                "Chiudere la copia del programma gi\u00e0 aperta prima di avviarne "
                                                "un'altra."));
}

void RefuseOtherComputer(const QString &host) {
    MessageDlg(MsgKind::Warning,
               QStringLiteral("Attenzione: Velmora \u00e8 gi\u00e0 in uso in questa cartella sul computer \"") + host +
                   QStringLiteral("\".\n\r\n\rQuando il programma non sar\u00e0 pi\u00f9 aperto su quel computer, "
                                  "eliminare il file \"Velmora.lock\" dalla cartella del programma per poterlo "
                                  "avviare su questo."));
}

void RefuseUnknown() {
    MessageDlg(MsgKind::Warning,
               QStringLiteral("Attenzione: Velmora \u00e8 gi\u00e0 in uso in questa cartella.\n\r\n\r"
                              "Se il programma non \u00e8 pi\u00f9 aperto su nessun computer, eliminare il file "
                              "\"Velmora.lock\" dalla cartella del programma per poterlo avviare."));
}

// A live copy holds the folder: its computer, when its file names another.
void RefuseLiveCopy(const Owner &owner) {
    if (owner.kind == Owner::OtherComputer)
        RefuseOtherComputer(owner.host);
    else
        RefuseInUse();
}

// Opens what stands at the lock's name without following a link and without
// waiting on a pipe; -1 with errno set, or with ENOTSUP for anything but a
// plain file. `writable` says whether it was opened for writing.
int OpenExistingMark(const QByteArray &path, bool &writable) {
    writable = true;
    int fd = open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) {
        writable = false;
        fd = open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        errno = ENOTSUP;
        return -1;
    }
    return fd;
}

// Writes this copy's line over whatever the file held; synced, so that a
// computer reading the folder over the network sees it.
bool WriteLine(int fd) {
    if (ftruncate(fd, 0) != 0) return false;
    if (beforeLineWritten) beforeLineWritten();
    const QByteArray line = OwnLine();
    if (pwrite(fd, line.constData(), line.size(), 0) != line.size()) return false;
    fdatasync(fd);
    return true;
}

int TryFlock(int fd) {
    if (systemLocksUnsupported) return ENOLCK;
    int result;
    do result = flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0 ? 0 : errno;
}

}  // namespace

FolderLock::~FolderLock() {
    if (marked_) {
        // Removed only while the name still leads to the file this copy wrote:
        // one deleted by hand and made again by someone else is not ours.
        struct stat held {}, atName {};
        const QByteArray path = QFile::encodeName(path_);
        if (fstat(mark_, &held) == 0 && lstat(path.constData(), &atName) == 0 && held.st_dev == atName.st_dev &&
            held.st_ino == atName.st_ino)
            unlink(path.constData());
    }
    // The folder is given up last, so that no start that finds it free meets
    // this copy's file still there.
    if (mark_ >= 0) close(mark_);
    if (folder_ >= 0) close(folder_);
}

void SetBeforeLockLineWritten(void (*hook)()) { beforeLineWritten = hook; }

void SetSystemLocksUnsupported(bool unsupported) { systemLocksUnsupported = unsupported; }

std::unique_ptr<FolderLock> LockProgramFolder() {
    auto lock = std::make_unique<FolderLock>();
    lock->path_ = ProgramPath(kLockName);
    const QByteArray path = QFile::encodeName(lock->path_);

    // The system's lock on the folder decides between copies of this computer
    // (and of any computer whose share passes such locks on): it is taken in
    // one step, so two starts at the same instant cannot both have it, and it
    // ends with its process, however that ends. O_CLOEXEC: the programs this
    // copy starts (xdg-open and the viewer it may leave running) must not keep
    // it after this copy ends.
    const int folder = open(QFile::encodeName(ProgramFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const int error = TryFlock(folder);
        if (error == 0) {
            lock->folder_ = folder;
        } else {
            close(folder);
            if (error == EWOULDBLOCK) {
                bool writable;
                const int mark = OpenExistingMark(path, writable);
                RefuseLiveCopy(mark >= 0 ? ReadOwner(mark) : Owner());
                if (mark >= 0) close(mark);
                return nullptr;
            }
            // ENOLCK, EOPNOTSUPP, EBADF: a file system that keeps no such
            // locks (some network shares). The lock file decides alone, as
            // below, and cannot tell a copy that is still making it from one
            // that died doing so but by the file's age.
        }
    }
    // A folder this copy may not read (search rights only) cannot be opened
    // to be locked either: the lock file decides alone there too.
    const bool heldBySystem = lock->HeldBySystem();

    // The lock file: made anew, or taken over from a copy that is gone. A few
    // rounds, since a file removed or made meanwhile sends the work back.
    for (int round = 0; round < 3; ++round) {
        int mark = open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (mark >= 0) {
            TryFlock(mark);
            if (!WriteLine(mark)) {
                // A full disk: the line cannot name this copy; an empty file
                // left behind would look like a copy still starting.
                close(mark);
                unlink(path.constData());
                return lock;
            }
            lock->mark_ = mark;
            lock->marked_ = true;
            return lock;
        }
        // No lock file can be made here (a read-only folder): with the
        // system's lock held, that lock alone decides; without it nothing
        // here can tell of another copy, and a refusal could never end.
        if (errno != EEXIST) return lock;

        bool writable;
        mark = OpenExistingMark(path, writable);
        if (mark < 0) {
            if (errno == ENOENT) continue;
            // Unreadable: its owner cannot be told.
            if (errno == EACCES) {
                RefuseUnknown();
                return nullptr;
            }
            // A folder, a link or anything else but a file at the name: no
            // copy wrote it; the system's lock decides alone.
            if (heldBySystem) return lock;
            RefuseUnknown();
            return nullptr;
        }

        // A copy that knows only the lock file (one from before the system's
        // lock, or one across a share) keeps the file locked while it runs.
        if (TryFlock(mark) == EWOULDBLOCK) {
            RefuseLiveCopy(ReadOwner(mark));
            close(mark);
            return nullptr;
        }
        const Owner owner = ReadOwner(mark);
        bool stale = false;
        switch (owner.kind) {
        case Owner::Nobody: {
            // Holding the folder, an empty file can only be one whose copy
            // died between making it and writing in it. Without the
            // system's lock a copy may be just making it: only an old one
            // is taken over.
            struct stat st {};
            const qint64 age =
                fstat(mark, &st) == 0 ? QDateTime::currentSecsSinceEpoch() - qint64(st.st_mtime) : 0;
            stale = heldBySystem || qAbs(age) > 10;
            if (!stale) RefuseInUse();
            break;
        }
        case Owner::ThisComputer:
            // Holding the folder, no copy of this computer can be running on
            // it (a copy that knows only the file was met just above).
            stale = heldBySystem || !ProcessRuns(owner);
            if (!stale) RefuseInUse();
            break;
        case Owner::OtherComputer:
            RefuseOtherComputer(owner.host);
            break;
        case Owner::Unknown:
            RefuseUnknown();
            break;
        }
        if (!stale) {
            close(mark);
            return nullptr;
        }
        if (writable) {
            if (!WriteLine(mark)) {
                close(mark);
                return lock;
            }
            lock->mark_ = mark;
            lock->marked_ = true;
            return lock;
        }
        // A file this copy may not write: made anew if the folder allows.
        close(mark);
        if (unlink(path.constData()) != 0) return lock;
    }
    if (heldBySystem) return lock;
    RefuseUnknown();
    return nullptr;
}

}  // namespace vel
