#include "ArchiveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ProgramFolder.h"
#include "SafeFile.h"

namespace vel {
namespace {
// The most a sequential scan keeps in memory, whatever the archive's size.
constexpr int kBlockBytes = 256 * 1024;

// The rollback file: a header, the old bytes, and a digest of both, so that
// one cut short by a kill or a power loss is told from a whole one. A
// rollback file that is not whole was being written when the command
// stopped, before the archive changed: it has nothing to put back.
//   0  8  mark "VELROLL1"
//   8  4  record size
//  12  8  byte of the archive where the old bytes go back
//  20  8  the archive's length before the write
//  28  4  count of old bytes, n
//  32  8  digest of the bytes the write puts at that byte
//  40  n  the old bytes
//  ..  8  digest of everything before it
// It is always written at its full size for the record size, zeros after the
// digest: once made, its length and its blocks never change, so keeping the
// old bytes on the disk costs a sync of data alone, as the record's own does
// (making and removing a file at each save would cost a commit of the file
// system's journal, twice). Once the new record is on the disk, its mark is
// wiped and it keeps nothing.
constexpr char kRollbackMark[] = "VELROLL1";
constexpr int kMarkSize = 8;
constexpr int kDigestSize = 8;
constexpr int kRollbackHeader = 32 + kDigestSize;

qsizetype RollbackSize(int recordSize) { return kRollbackHeader + recordSize + kDigestSize; }

// A 64-bit digest that tells a torn or foreign rollback file, or a record
// written in part, from a whole one: the single-lane rounds and the final
// mixing of the xxHash64 design, eight bytes a step. Only chance could make
// a torn file pass (one in 2^64); no one forges these files. A save hashes
// two records, so a cryptographic digest, several times slower, would be a
// cost of its own beside the syncs.
QByteArray Digest(const char *bytes, qsizetype count) {
    constexpr quint64 kP1 = 0x9E3779B185EBCA87ULL, kP2 = 0xC2B2AE3D27D4EB4FULL, kP3 = 0x165667B19E3779F9ULL,
                      kP4 = 0x85EBCA77C2B2AE63ULL, kP5 = 0x27D4EB2F165667C5ULL;
    const auto rotl = [](quint64 x, int r) { return (x << r) | (x >> (64 - r)); };
    quint64 h = kP5 + quint64(count);
    qsizetype i = 0;
    for (; i + 8 <= count; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        h ^= rotl(word * kP2, 31) * kP1;
        h = rotl(h, 27) * kP1 + kP4;
    }
    for (; i < count; ++i) {
        h ^= quint64(quint8(bytes[i])) * kP5;
        h = rotl(h, 11) * kP1;
    }
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    h ^= h >> 32;
    QByteArray digest(kDigestSize, Qt::Uninitialized);
    for (int b = 0; b < kDigestSize; ++b) digest[b] = char((h >> (8 * b)) & 0xFF);
    return digest;
}

void PutNumber(QByteArray &to, quint64 value, int bytes) {
    for (int i = 0; i < bytes; ++i) to.append(char((value >> (8 * i)) & 0xFF));
}

quint64 NumberAt(const QByteArray &from, int at, int bytes) {
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | quint8(from[at + i]);
    return value;
}

struct Rollback {
    qint64 at = 0;
    qint64 oldLength = 0;
    QByteArray oldBytes;
    QByteArray newDigest;
};

QByteArray RollbackBytes(int recordSize, const Rollback &r) {
    QByteArray bytes;
    bytes.reserve(RollbackSize(recordSize));
    bytes.append(kRollbackMark, kMarkSize);
    PutNumber(bytes, quint64(recordSize), 4);
    PutNumber(bytes, quint64(r.at), 8);
    PutNumber(bytes, quint64(r.oldLength), 8);
    PutNumber(bytes, quint64(r.oldBytes.size()), 4);
    bytes.append(r.newDigest);
    bytes.append(r.oldBytes);
    bytes.append(Digest(bytes.constData(), bytes.size()));
    bytes.resize(RollbackSize(recordSize), '\0');
    return bytes;
}

// False for anything but a whole rollback file of this record size.
bool ParseRollback(const QByteArray &bytes, int recordSize, Rollback &r) {
    if (bytes.size() < kRollbackHeader + kDigestSize || !bytes.startsWith(kRollbackMark)) return false;
    if (NumberAt(bytes, 8, 4) != quint64(recordSize)) return false;
    const quint64 count = NumberAt(bytes, 28, 4);
    if (count > quint64(recordSize) || bytes.size() < kRollbackHeader + qsizetype(count) + kDigestSize) return false;
    const qsizetype body = kRollbackHeader + qsizetype(count);
    if (Digest(bytes.constData(), body) != bytes.mid(body, kDigestSize)) return false;
    const quint64 at = NumberAt(bytes, 12, 8);
    const quint64 oldLength = NumberAt(bytes, 20, 8);
    if (at > quint64(INT64_MAX) || oldLength > quint64(INT64_MAX) || at + count > oldLength) return false;
    r.at = qint64(at);
    r.oldLength = qint64(oldLength);
    r.newDigest = bytes.mid(32, kDigestSize);
    r.oldBytes = bytes.mid(kRollbackHeader, qsizetype(count));
    return true;
}

// The whole of a write at `at`, retried when a signal or the system cuts it
// short.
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

bool SyncData(int fd) {
    while (fdatasync(fd) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

// A new name in a folder lasts through a power loss once the folder is synced.
bool SyncFolderOf(const QString &path) {
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = fsync(fd) == 0 || errno == EINVAL;  // a folder that cannot be synced has nothing to sync
    ::close(fd);
    return synced;
}

// Opens the rollback file for writing, made when missing; `made` tells so.
int OpenRollback(const QString &path, bool &made) {
    const QByteArray name = QFile::encodeName(path);
    made = false;
    for (;;) {
        // Beside an archive saved over once, the file is there.
        int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd >= 0) return fd;
        if (errno == EINTR) continue;
        if (errno != ENOENT) return -1;
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd >= 0) {
            made = true;
            return fd;
        }
        if (errno != EINTR && errno != EEXIST) return -1;
    }
}

// Puts the old bytes in the rollback file, on the disk, name included;
// returns the file still open, for the wipe after the save, or -1.
int WriteRollback(const QString &path, const QByteArray &bytes) {
    bool made = false;
    const int fd = OpenRollback(path, made);
    if (fd < 0) return -1;
    if (WriteAllAt(fd, 0, bytes.constData(), bytes.size()) && SyncData(fd) && (!made || SyncFolderOf(path)))
        return fd;
    ::close(fd);
    return -1;
}

// Wipes the mark of the rollback file open as `fd` and closes it: it keeps
// nothing to put back. With `sync` the wipe is on the disk when this returns.
bool WipeRollback(int fd, bool sync) {
    const char zeros[kMarkSize] = {};
    const bool ok = WriteAllAt(fd, 0, zeros, kMarkSize) && (!sync || SyncData(fd));
    return ::close(fd) == 0 && ok;
}

bool WipeRollback(const QString &path, bool sync) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    return fd >= 0 && WipeRollback(fd, sync);
}

// The rollback file's bytes, or none when it holds nothing to put back (no
// mark); only a plain file is opened, never one that would wait (a pipe).
QByteArray ReadRollback(const QString &path, int recordSize, bool &unreadable) {
    unreadable = false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A file that is there and cannot be read may hold old bytes.
        unreadable = errno != ENOENT && errno != ELOOP && errno != ENOTDIR;
        return {};
    }
    QByteArray bytes;
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The mark first: a wiped file, as every save leaves it, is done.
        bytes.resize(RollbackSize(recordSize));
        qsizetype have = 0;
        for (qsizetype want = kMarkSize; have < bytes.size();) {
            const ssize_t n = ::read(fd, bytes.data() + have, size_t(want - have));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            have += n;
            if (have == kMarkSize) {
                if (std::memcmp(bytes.constData(), kRollbackMark, kMarkSize) != 0) break;
                want = bytes.size();
            }
        }
        bytes.resize(have);
    }
    ::close(fd);
    return bytes;
}

}  // namespace

QString RollbackPathOf(const QString &archivePath) { return archivePath + QStringLiteral(".rollback"); }

QString ArchiveFailureMessage() {
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.") +
           QStringLiteral("\n\r\n\r") +
           QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di "
                          "installazione del programma.");
}

QString EmptyArchiveNotice() { return QStringLiteral("L'archivio non contiene nessuna scheda."); }

ArchiveFile::~ArchiveFile() { Release(); }

void ArchiveFile::OpenArchive(const QString &fileName, const RecordLayout &layout) {
    OpenArchivePath(ProgramPath(fileName), layout);
}

void ArchiveFile::OpenArchivePath(const QString &path, const RecordLayout &layout) {
    Release();
    layout_ = &layout;
    size_ = layout.Size();
    file_.setFileName(path);
    rollbackPath_ = RollbackPathOf(path);
    written_ = false;
    const FileState state = StateOfFile(path);
    // An existing file is never created anew or truncated, whatever happens.
    // Unbuffered: reads come in blocks of their own, and a write that fails
    // leaves nothing behind in a buffer that the close would write later.
    const QIODevice::OpenMode mode = QIODevice::ReadWrite | QIODevice::Unbuffered |
                                     (state == FileState::Missing ? QIODevice::NewOnly : QIODevice::ExistingOnly);
    if (state == FileState::Unreadable || !file_.open(mode)) Fail("cannot open");
    position_ = 0;
    blockCount_ = 0;
    if (state == FileState::Missing) {
        // Old bytes of an archive that is gone belong to nothing.
        if (StateOfFile(rollbackPath_) == FileState::Regular) WipeRollback(rollbackPath_, true);
    } else {
        RollBackPending();
    }
    const qint64 length = file_.size();
    if (length / size_ > INT32_MAX) Fail("archive too large");
    count_ = static_cast<int>(length / size_);
}

void ArchiveFile::RollBackPending() {
    // Something other than a file at the rollback's name was never written by
    // a save (its own write would have failed there): nothing to put back.
    // Never more than a whole rollback file of this record size is read.
    bool unreadable = false;
    const QByteArray bytes = ReadRollback(rollbackPath_, size_, unreadable);
    if (unreadable) Fail("cannot read the rollback file");
    Rollback r;
    // Wiped, or cut short while it was written, before the archive changed.
    if (!ParseRollback(bytes, size_, r)) return;
    QByteArray now(size_, Qt::Uninitialized);
    blockCount_ = 0;
    if (file_.size() >= r.at + size_ && file_.seek(r.at) && file_.read(now.data(), size_) == size_ &&
        Digest(now.constData(), size_) == r.newDigest) {
        // The write ended whole and reached the disk before the wipe of the
        // mark did: the new record stays.
        WipeRollback(rollbackPath_, false);
        return;
    }
    // Only the bytes that differ are written back: a range whose holes the
    // failed write never reached needs no room the disk may not have.
    QByteArray current(r.oldBytes.size(), Qt::Uninitialized);
    const qsizetype have = file_.seek(r.at) ? std::max<qint64>(0, file_.read(current.data(), current.size())) : 0;
    qsizetype first = 0;
    while (first < r.oldBytes.size() && first < have && current[first] == r.oldBytes[first]) ++first;
    qsizetype last = r.oldBytes.size();
    while (last > first && last <= have && current[last - 1] == r.oldBytes[last - 1]) --last;
    const bool putBack =
        first >= last || WriteAt(r.at + first, r.oldBytes.constData() + first, last - first) == last - first;
    const bool cut = file_.size() <= r.oldLength || file_.resize(r.oldLength);
    if (!putBack || !cut || !SyncData(file_.handle())) Fail("the old record could not be put back");
    // Wiped on the disk too: the old bytes were put back and may not be
    // put back again over a later command's.
    if (!WipeRollback(rollbackPath_, true)) Fail("the rollback file could not be wiped");
}

void ArchiveFile::Release() {
    if (file_.isOpen()) file_.close();
    block_ = QByteArray();
    blockCount_ = 0;
}

void ArchiveFile::CloseArchive() {
    const bool wasOpen = file_.isOpen();
    Release();
    if (wasOpen && written_ && file_.error() != QFileDevice::NoError) Fail("close failed");
    written_ = false;
}

void ArchiveFile::Fail(const char *what) const {
    throw ArchiveError(std::string(what) + ": " + file_.fileName().toStdString());
}

void ArchiveFile::CheckOpen(const Record &record) const {
    if (!file_.isOpen()) Fail("archive not open");
    if (&record.Layout() != layout_ && record.Layout().Size() != size_) Fail("wrong record type");
}

void ArchiveFile::ReadRecord(int n, Record &record) {
    CheckOpen(record);
    if (n < 1 || n > count_) Fail("no such record");
    position_ = n - 1;
    ReadNextRecord(record);
}

void ArchiveFile::ReadNextRecord(Record &record) {
    CheckOpen(record);
    std::memcpy(record.Bytes().data(), ReadNextInPlace(), size_);
}

bool ArchiveFile::ReadFirstRecordOrPart(Record &record) {
    CheckOpen(record);
    if (count_ > 0) {
        ReadRecord(1, record);
        return true;
    }
    const qint64 length = file_.size();
    if (length == 0) return false;
    QByteArray &bytes = record.Bytes();
    bytes.fill('\0');
    blockCount_ = 0;
    if (!file_.seek(0) || file_.read(bytes.data(), length) != length) Fail("read failed");
    position_ = 1;
    return true;
}

const char *ArchiveFile::ReadNextInPlace() {
    if (!file_.isOpen()) Fail("archive not open");
    if (position_ >= count_) Fail("read past the last record");
    if (position_ < blockFirst_ || position_ >= blockFirst_ + blockCount_) {
        const int perBlock = std::max(1, kBlockBytes / size_);
        const int want = std::min(perBlock, count_ - position_);
        block_.resize(qsizetype(want) * size_);
        if (!file_.seek(qint64(position_) * size_) ||
            file_.read(block_.data(), block_.size()) != block_.size()) {
            blockCount_ = 0;
            Fail("read failed");
        }
        blockFirst_ = position_;
        blockCount_ = want;
    }
    const char *const bytes = block_.constData() + qsizetype(position_ - blockFirst_) * size_;
    ++position_;
    return bytes;
}

qint64 ArchiveFile::WriteAt(qint64 at, const char *bytes, qint64 count) {
    blockCount_ = 0;  // the block may hold the old bytes
    if (!file_.seek(at)) return 0;
    // The file is unbuffered: what the write reports is what reached it.
    return std::max<qint64>(0, file_.write(bytes, count));
}

void ArchiveFile::WriteDurably(qint64 at, const Record &record, bool guarded) {
    written_ = true;
    const qint64 oldLength = file_.size();
    Rollback r;
    r.at = at;
    r.oldLength = oldLength;
    int rollback = -1;  // the rollback file, open until its wipe
    if (guarded) {
        // The bytes this write replaces, kept on the disk before one changes.
        r.oldBytes.resize(qsizetype(std::clamp<qint64>(oldLength - at, 0, size_)));
        blockCount_ = 0;
        if (!r.oldBytes.isEmpty() &&
            (!file_.seek(at) || file_.read(r.oldBytes.data(), r.oldBytes.size()) != r.oldBytes.size()))
            Fail("read failed");
        r.newDigest = Digest(record.Bytes().constData(), size_);
        rollback = WriteRollback(rollbackPath_, RollbackBytes(size_, r));
        if (rollback < 0) Fail("cannot write the rollback file");
    }
    const qint64 written = WriteAt(at, record.Bytes().constData(), size_);
    if (written == size_ && SyncData(file_.handle())) {
        // The new record is on the disk: its old bytes are no longer needed,
        // and an opening that still finds them sees the record whole new.
        if (guarded) WipeRollback(rollback, false);
        return;
    }
    // The old bytes go back at once where the disk lets them. After a failed
    // sync nothing tells what reached the disk, so all of them go; after a
    // failed write only those it changed, which lie in blocks the file holds.
    const qint64 changed = written == size_ ? r.oldBytes.size() : std::min<qint64>(written, r.oldBytes.size());
    const bool putBack = changed == 0 || WriteAt(at, r.oldBytes.constData(), changed) == changed;
    const bool cut = file_.size() == oldLength || file_.resize(oldLength);
    if (putBack && cut && SyncData(file_.handle())) {
        if (guarded) WipeRollback(rollback, false);
        Fail("write failed");
    }
    // The disk refuses even the old bytes: the rollback file stays, the next
    // opening puts them back, and this archive takes no further command.
    if (rollback >= 0) ::close(rollback);
    Release();
    Fail(guarded ? "write failed; the old record goes back at the next opening" : "write failed");
}

void ArchiveFile::WriteRecord(int n, const Record &record) {
    CheckOpen(record);
    if (n < 1 || n > count_) Fail("no such record");
    WriteDurably(qint64(n - 1) * size_, record, true);
    position_ = n;
}

int ArchiveFile::AppendRecord(const Record &record, bool keepTail) {
    CheckOpen(record);
    const int c = count_;
    // The next number would not fit: as large an archive as reading takes.
    if (c == INT32_MAX) Fail("archive too large");
    // A plain append needs no rollback: a record written in part is a tail
    // shorter than a record, which no reading counts and the next append
    // writes over; a failure cuts the file back to its length before.
    const qint64 at = qint64(c) * size_;
    WriteDurably(at, record, keepTail || file_.size() > at);
    count_ = c + 1;
    position_ = count_;
    return count_;
}

}  // namespace vel
