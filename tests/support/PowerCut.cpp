#include "PowerCut.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "WriteFault.h"

namespace vel::test {
namespace {

// Where the watched folder's last synced state is kept: a file of the
// shadow folder for each file's data, named by its device and inode, and a
// list of the names the folder's last sync saw. On the disk, so that a child
// killed in a write leaves what its syncs kept to the parent.
std::string g_folder;
std::string g_shadow;

std::string KeyOf(const struct stat &info) {
    return std::to_string(info.st_dev) + "_" + std::to_string(info.st_ino);
}

// Whole-file copy with the plain calls, which the fault stand-ins pass.
bool CopyFd(int from, const std::string &to) {
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) return false;
    char buffer[65536];
    off_t at = 0;
    bool ok = true;
    for (;;) {
        const ssize_t n = ::pread(from, buffer, sizeof buffer, at);
        if (n < 0) ok = false;
        if (n <= 0) break;
        if (::write(out, buffer, size_t(n)) != n) ok = false;
        at += n;
    }
    return ::close(out) == 0 && ok;
}

std::string PathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = readlink(link, target, sizeof target);
    return n > 0 ? std::string(target, size_t(n)) : std::string();
}

// The names in the folder and the files they lead to.
QHash<QString, QString> NamesNow() {
    QHash<QString, QString> names;
    const QDir dir(QString::fromStdString(g_folder));
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat info {};
        if (::lstat(QFile::encodeName(dir.filePath(name)).constData(), &info) == 0 && S_ISREG(info.st_mode))
            names.insert(name, QString::fromStdString(KeyOf(info)));
    }
    return names;
}

void KeepNames() {
    QByteArray list;
    const QHash<QString, QString> names = NamesNow();
    for (auto it = names.begin(); it != names.end(); ++it) list += it.key().toUtf8() + '\t' + it.value().toUtf8() + '\n';
    QFile out(QString::fromStdString(g_shadow + "/names"));
    if (out.open(QIODevice::WriteOnly)) out.write(list);
}

// Called after every sync that succeeded, in whichever process made it.
void Synced(int fd) {
    if (g_folder.empty()) return;
    struct stat info {};
    if (fstat(fd, &info) != 0) return;
    const std::string path = PathOf(fd);
    if (S_ISDIR(info.st_mode)) {
        if (path == g_folder) KeepNames();
        return;
    }
    if (!S_ISREG(info.st_mode) || path.compare(0, g_folder.size() + 1, g_folder + "/") != 0) return;
    // The fd may be open for writing only: the data are read through a
    // second opening of the same file.
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const int reader = ::open(link, O_RDONLY | O_CLOEXEC);
    if (reader < 0) return;
    CopyFd(reader, g_shadow + "/" + KeyOf(info));
    ::close(reader);
}

}  // namespace

PowerCut::PowerCut(const QString &folder) {
    folder_ = QDir(folder).canonicalPath();
    g_folder = folder_.toStdString();
    g_shadow = shadow_.path().toStdString();
    TakeAll();
    SetSyncWatcher(&Synced);
}

PowerCut::~PowerCut() {
    SetSyncWatcher(nullptr);
    g_folder.clear();
}

void PowerCut::TakeAll() {
    const QHash<QString, QString> names = NamesNow();
    for (auto it = names.begin(); it != names.end(); ++it) {
        const int fd = ::open(QFile::encodeName(folder_ + u'/' + it.key()).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        CopyFd(fd, g_shadow + "/" + it.value().toStdString());
        ::close(fd);
    }
    KeepNames();
}

void PowerCut::Cut(const QStringList &written) {
    QHash<QString, QString> kept;
    QFile list(QString::fromStdString(g_shadow + "/names"));
    if (list.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : list.readAll().split('\n')) {
            const int tab = line.indexOf('\t');
            if (tab > 0) kept.insert(QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)));
        }
    }
    const QHash<QString, QString> now = NamesNow();
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!kept.contains(it.key())) QFile::remove(folder_ + u'/' + it.key());
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        const QString path = folder_ + u'/' + it.key();
        if (written.contains(it.key()) && now.value(it.key()) == it.value()) continue;
        QFile data(QString::fromStdString(g_shadow + "/") + it.value());
        const QByteArray bytes = data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
        if (now.value(it.key()) != it.value()) QFile::remove(path);  // the name led elsewhere
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(bytes);
    }
    TakeAll();
}

}  // namespace vel::test
