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

// One rollback file serves every archive of a folder (one copy of the program
// writes there, one save after another). Before a write changes an archive,
// its mark goes there: the archive it is for, where the write goes, the
// archive's length before it, the bytes it replaces and the bytes it puts,
// and a digest of all of it, so that one cut short by a kill or a power loss
// is told from a whole one. A rollback file that is not whole was being
// written when the command stopped, before the archive changed: it has
// nothing to put back.
//   0  8  mark "VELROLL2"
//   8  4  record size, s
//  12  8  byte of the archive the write goes to
//  20  8  the archive's length before the write
//  28  4  count of old bytes, n (up to s: fewer at the archive's end)
//  32  4  length of the archive's name, m (UTF-8)
//  36  m  the archive's file name
//  ..  n  the old bytes
//  ..  s  the new bytes
//  ..  8  digest of everything before it
// The file never shrinks, and whatever lies after the digest is left over
// from a longer mark: once its blocks are made, keeping a mark on the disk
// costs a sync of data alone, as the record's own does (making and removing
// a file at each save would wait for the file system's journal, twice).
// Once the new record is on the disk, the mark is wiped.
constexpr char kMarkV2[] = "VELROLL2";
// A rollback file of the former kind, one beside each archive as
// "<archive>.rollback", with a digest of the new bytes instead of the bytes:
// an opening still mends by one and removes it.
constexpr char kMarkV1[] = "VELROLL1";
constexpr int kMarkSize = 8;
constexpr int kDigestSize = 8;
constexpr int kHeaderV2 = 36;
constexpr int kHeaderV1 = 32 + kDigestSize;
// No record of the program comes near; more is a foreign file.
constexpr quint64 kLargestRecord = 1 << 20;
constexpr quint64 kLongestName = 4096;

// A 64-bit digest that tells a torn or foreign rollback file from a whole
// one: the single-lane rounds and the final mixing of the xxHash64 design,
// eight bytes a step. Only chance could make a torn file pass (one in 2^64).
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

quint64 NumberAt(const QByteArray &from, qsizetype at, int bytes) {
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | quint8(from[at + i]);
    return value;
}

// What a write is about to do to an archive.
struct Mark {
    QByteArray name;  // the archive's file name, UTF-8
    qint64 size = 0;  // its record size
    qint64 at = 0;
    qint64 oldLength = 0;
    QByteArray oldBytes;
    QByteArray newBytes;   // empty in a mark of the former kind, which has
    QByteArray newDigest;  // only their digest
};

QByteArray MarkBytes(const Mark &m) {
    QByteArray bytes;
    bytes.reserve(kHeaderV2 + m.name.size() + m.oldBytes.size() + m.newBytes.size() + kDigestSize);
    bytes.append(kMarkV2, kMarkSize);
    PutNumber(bytes, quint64(m.size), 4);
    PutNumber(bytes, quint64(m.at), 8);
    PutNumber(bytes, quint64(m.oldLength), 8);
    PutNumber(bytes, quint64(m.oldBytes.size()), 4);
    PutNumber(bytes, quint64(m.name.size()), 4);
    bytes.append(m.name);
    bytes.append(m.oldBytes);
    bytes.append(m.newBytes);
    bytes.append(Digest(bytes.constData(), bytes.size()));
    return bytes;
}

// The numbers a mark's write could have had: a record's place in an
// archive, the old bytes those the archive held there. Anything else is a
// foreign or forged file, and is never acted on.
bool Plausible(quint64 size, quint64 at, quint64 oldLength, quint64 count) {
    if (size == 0 || size > kLargestRecord || at % size != 0) return false;
    constexpr quint64 kLargest = quint64(1) << 62;  // no sum below overflows
    if (at >= kLargest || oldLength >= kLargest || at > oldLength) return false;
    return count == std::min(oldLength - at, size);
}

// The mark of a whole rollback file of the present kind; false for anything
// else (wiped, torn, foreign).
bool ParseMark(const QByteArray &bytes, Mark &m) {
    if (bytes.size() < kHeaderV2 + kDigestSize || !bytes.startsWith(kMarkV2)) return false;
    const quint64 size = NumberAt(bytes, 8, 4), at = NumberAt(bytes, 12, 8), oldLength = NumberAt(bytes, 20, 8),
                  count = NumberAt(bytes, 28, 4), nameLength = NumberAt(bytes, 32, 4);
    if (!Plausible(size, at, oldLength, count) || nameLength == 0 || nameLength > kLongestName) return false;
    const quint64 body = kHeaderV2 + nameLength + count + size;
    if (quint64(bytes.size()) < body + kDigestSize) return false;
    if (Digest(bytes.constData(), qsizetype(body)) != bytes.mid(qsizetype(body), kDigestSize)) return false;
    m.size = qint64(size);
    m.at = qint64(at);
    m.oldLength = qint64(oldLength);
    m.name = bytes.mid(kHeaderV2, qsizetype(nameLength));
    m.oldBytes = bytes.mid(kHeaderV2 + qsizetype(nameLength), qsizetype(count));
    m.newBytes = bytes.mid(kHeaderV2 + qsizetype(nameLength + count), qsizetype(size));
    return true;
}

// The same for a rollback file of the former kind, kept beside its archive.
bool ParseFormerMark(const QByteArray &bytes, Mark &m) {
    if (bytes.size() < kHeaderV1 + kDigestSize || !bytes.startsWith(kMarkV1)) return false;
    const quint64 size = NumberAt(bytes, 8, 4), at = NumberAt(bytes, 12, 8), oldLength = NumberAt(bytes, 20, 8),
                  count = NumberAt(bytes, 28, 4);
    if (!Plausible(size, at, oldLength, count)) return false;
    const quint64 body = kHeaderV1 + count;
    if (quint64(bytes.size()) < body + kDigestSize) return false;
    if (Digest(bytes.constData(), qsizetype(body)) != bytes.mid(qsizetype(body), kDigestSize)) return false;
    m.size = qint64(size);
    m.at = qint64(at);
    m.oldLength = qint64(oldLength);
    m.newDigest = bytes.mid(32, kDigestSize);
    m.oldBytes = bytes.mid(kHeaderV1, qsizetype(count));
    return true;
}

// The rollback file is opened without following a link at its name, never
// waiting (a pipe). Reading and writing it both go through here, so that
// whatever a save could not write at its name is, to an opening, a file with
// no mark.
int OpenPlain(const QString &path, int flags, mode_t mode = 0) {
    return OpenPlainFile(path, flags | O_NOFOLLOW, mode);
}

// The rollback file's bytes, or none when it holds no mark; the mark is read
// first, so that a wiped file, as every save leaves it, costs one small read.
// `unreadable` when a plain file is there that cannot be read: it may hold
// old bytes.
QByteArray ReadRollback(const QString &path, bool &unreadable) {
    unreadable = false;
    const int fd = OpenPlain(path, O_RDONLY);
    if (fd < 0) {
        unreadable = errno == EACCES || errno == EIO || errno == EPERM;
        return {};
    }
    QByteArray bytes(kMarkSize, Qt::Uninitialized);
    qint64 have = ReadAllAt(fd, 0, bytes.data(), kMarkSize);
    if (have == kMarkSize && (bytes == QByteArray(kMarkV2) || bytes == QByteArray(kMarkV1))) {
        struct stat info {};
        const qint64 length = fstat(fd, &info) == 0 ? qint64(info.st_size) : 0;
        // Never more than the largest mark: the rest would be a foreign file.
        const qint64 want = std::min<qint64>(length, kHeaderV2 + kLongestName + 2 * kLargestRecord + kDigestSize);
        bytes.resize(qsizetype(std::max<qint64>(want, kMarkSize)));
        have = ReadAllAt(fd, 0, bytes.data(), bytes.size());
    }
    if (have < 0) unreadable = true;
    bytes.resize(qsizetype(std::max<qint64>(have, 0)));
    ::close(fd);
    return bytes;
}

// Wipes the mark of the rollback file open as `fd` and closes it: it keeps
// nothing to put back. With `sync` the wipe is on the disk when this returns.
bool WipeMark(int fd, bool sync) {
    const char zeros[kMarkSize] = {};
    const bool ok = WriteAllAt(fd, 0, zeros, kMarkSize) && (!sync || SyncData(fd));
    return ::close(fd) == 0 && ok;
}

bool WipeMark(const QString &path, bool sync) {
    const int fd = OpenPlain(path, O_WRONLY);
    return fd >= 0 && WipeMark(fd, sync);
}

// Puts the mark in the rollback file, on the disk, its name included;
// returns the file still open, for the wipe after the save, or -1. The file
// is made as the archives are, the user's umask deciding who shares it.
int WriteMark(const QString &path, const QByteArray &bytes) {
    int fd = OpenPlain(path, O_WRONLY);
    if (fd < 0 && errno == ENOENT) {
        fd = OpenPlain(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
        // A name made now lasts only once its folder is synced, whatever
        // becomes of this write: a later save finds the file there.
        if (fd >= 0) ForgetSyncedName(path);
    }
    if (fd < 0) return -1;
    if (WriteAllAt(fd, 0, bytes.constData(), bytes.size()) && SyncData(fd) && SyncNameOf(path)) return fd;
    ::close(fd);
    return -1;
}

enum class Mended { Nothing, Kept, PutBack, Dropped };

// Mends the archive open as `fd` by the mark of a write that may have been
// interrupted. The mark is acted on only while the archive stands as that
// write could have left it: its length between the one before and the one
// after, every byte of the record old or new (or still zero, past the old
// end: a block an append gave the file). Then a record that stands whole new
// stays, synced; any other goes back to its old bytes and the archive to its
// old length, synced. Anything else was not left by that write (an older
// mark, a copy put back by hand): the archive is left as it is.
Mended MendArchive(int fd, const Mark &m, bool &failed) {
    failed = false;
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        failed = true;
        return Mended::Nothing;
    }
    const qint64 length = info.st_size;
    const qint64 newLength = std::max(m.oldLength, m.at + m.size);
    if (length < m.oldLength || length > newLength) return Mended::Dropped;
    QByteArray now(qsizetype(std::min(length, m.at + m.size) - m.at), Qt::Uninitialized);
    if (!now.isEmpty() && ReadAllAt(fd, m.at, now.data(), now.size()) != now.size()) {
        failed = true;
        return Mended::Nothing;
    }
    bool whole = now.size() == m.size;
    if (m.newBytes.isEmpty()) {
        // A mark of the former kind knows the new bytes by their digest.
        whole = whole && Digest(now.constData(), now.size()) == m.newDigest;
    } else {
        for (qsizetype i = 0; i < now.size(); ++i) {
            const char c = now[i];
            const bool isNew = c == m.newBytes[i];
            const bool isOld = i < m.oldBytes.size() ? c == m.oldBytes[i] : c == '\0';
            if (!isNew && !isOld) return Mended::Dropped;
            whole = whole && isNew;
        }
    }
    if (whole) {
        // Whole on the disk before the mark goes.
        failed = !SyncData(fd);
        return Mended::Kept;
    }
    // Only the bytes that differ are written back: a range whose holes the
    // write never reached needs no room the disk may not have.
    qsizetype first = 0;
    const qsizetype have = std::min(now.size(), m.oldBytes.size());
    while (first < have && now[first] == m.oldBytes[first]) ++first;
    qsizetype last = m.oldBytes.size();
    while (last > first && last <= have && now[last - 1] == m.oldBytes[last - 1]) --last;
    const bool putBack =
        first >= last || WriteAllAt(fd, m.at + first, m.oldBytes.constData() + first, last - first);
    bool cut = length == m.oldLength;
    while (!cut) {
        cut = ftruncate(fd, off_t(m.oldLength)) == 0;
        if (!cut && errno != EINTR) break;
    }
    failed = !putBack || !cut || !SyncData(fd);
    return Mended::PutBack;
}

}  // namespace

QString RollbackPathOf(const QString &archivePath) {
    return QFileInfo(archivePath).absolutePath() + QStringLiteral("/.Velmora.rollback");
}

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
    // A new name: its first save syncs the folder.
    if (state == FileState::Missing) ForgetSyncedName(path);
    position_ = 0;
    blockCount_ = 0;
    RollBackPending();
    const qint64 length = file_.size();
    if (length / size_ > INT32_MAX) Fail("archive too large");
    count_ = static_cast<int>(length / size_);
}

void ArchiveFile::RollBackPending() {
    MendFormerRollback();
    bool unreadable = false;
    const QByteArray bytes = ReadRollback(rollbackPath_, unreadable);
    // A plain file there that cannot be read may hold old bytes.
    if (unreadable) Fail("cannot read the rollback file");
    Mark m;
    // Wiped, or cut short while it was written, before any archive changed.
    if (!ParseMark(bytes, m)) return;
    const QString name = QString::fromUtf8(m.name);
    const QString ownName = QFileInfo(file_.fileName()).fileName();
    const bool own = name == ownName;
    int fd = -1;
    if (own) {
        // Of another record size, the mark was never written by this archive.
        if (m.size == size_) fd = file_.handle();
    } else if (!name.contains(u'/') && name != QStringLiteral(".") && name != QStringLiteral("..")) {
        // The mark of another archive of the folder: mended now, since the
        // next save of any archive writes its own over it.
        const QString other = QFileInfo(file_.fileName()).absolutePath() + u'/' + name;
        // A plain file, or a link to one, as an archive may be.
        fd = OpenPlainFile(other, O_RDWR);
        // An archive that is gone (or anything but a plain file at its name)
        // takes its old bytes with it; one that is there and cannot be
        // opened keeps its mark, and this opening fails rather than let a
        // save write over it.
        if (fd < 0 && errno != ENOENT && errno != ENOTDIR && errno != EISDIR && errno != ELOOP)
            Fail("cannot reach the archive of the rollback file");
    }
    Mended mended = Mended::Dropped;
    bool failed = false;
    if (fd >= 0) mended = MendArchive(fd, m, failed);
    if (fd >= 0 && !own) ::close(fd);
    blockCount_ = 0;
    if (failed) Fail("the old record could not be put back");
    // After a put-back the wipe is on the disk before any later write: the
    // old bytes may not go back over a later command's. A mark dropped or
    // kept would be judged the same again.
    if (!WipeMark(rollbackPath_, mended == Mended::PutBack) && mended != Mended::Dropped)
        Fail("the rollback file could not be wiped");
}

void ArchiveFile::MendFormerRollback() {
    const QString former = file_.fileName() + QStringLiteral(".rollback");
    if (StateOfFile(former) == FileState::Missing) return;
    bool unreadable = false;
    const QByteArray bytes = ReadRollback(former, unreadable);
    if (unreadable) Fail("cannot read the rollback file");
    Mark m;
    if (ParseFormerMark(bytes, m) && m.size == size_) {
        bool failed = false;
        MendArchive(file_.handle(), m, failed);
        blockCount_ = 0;
        if (failed) Fail("the old record could not be put back");
    }
    // Out of the user's way: the folder's one rollback file serves from now on.
    if (StateOfFile(former) == FileState::Regular && (!QFile::remove(former) || !SyncNameOf(former, true)))
        Fail("the rollback file could not be removed");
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

void ArchiveFile::WriteDurably(qint64 at, const Record &record) {
    written_ = true;
    const QString path = file_.fileName();
    const qint64 oldLength = file_.size();
    Mark m;
    m.name = QFileInfo(path).fileName().toUtf8();
    m.size = size_;
    m.at = at;
    m.oldLength = oldLength;
    // The bytes this write replaces (stray bytes and a file cut short
    // included), kept on the disk before one changes.
    m.oldBytes.resize(qsizetype(std::clamp<qint64>(oldLength - at, 0, size_)));
    blockCount_ = 0;
    if (!m.oldBytes.isEmpty() && ReadAllAt(file_.handle(), at, m.oldBytes.data(), m.oldBytes.size()) != m.oldBytes.size())
        Fail("read failed");
    m.newBytes = record.Bytes();
    if (m.oldBytes == m.newBytes) {
        // Nothing changes (a planner closed as it was opened): the record
        // need only be on the disk, and no mark is made for it.
        if (!SyncData(file_.handle()) || !SyncNameOf(path)) Fail("sync failed");
        return;
    }
    const int rollback = WriteMark(rollbackPath_, MarkBytes(m));
    if (rollback < 0) Fail("cannot write the rollback file");
    const qint64 written = WriteAt(at, m.newBytes.constData(), size_);
    if (written == size_ && SyncData(file_.handle()) && SyncNameOf(path)) {
        // The new record is on the disk: the mark is no longer needed, and
        // an opening that still finds it sees the record whole new.
        WipeMark(rollback, false);
        return;
    }
    // The old bytes go back at once where the disk lets them. After a failed
    // sync nothing tells what reached the disk, so all of them go; after a
    // failed write only those it changed, which lie in blocks the file holds.
    const qint64 changed = written == size_ ? m.oldBytes.size() : std::min<qint64>(written, m.oldBytes.size());
    const bool putBack = changed == 0 || WriteAt(at, m.oldBytes.constData(), changed) == changed;
    const bool cut = file_.size() == oldLength || file_.resize(oldLength);
    if (putBack && cut && SyncData(file_.handle())) {
        // On the disk before any later write, which could otherwise be cut
        // away by the mark's old length after a power loss.
        WipeMark(rollback, true);
        Fail("write failed");
    }
    // The disk refuses even the old bytes: the mark stays, the next opening
    // puts them back, and this archive takes no further command.
    ::close(rollback);
    Release();
    Fail("write failed; the old record goes back at the next opening");
}

void ArchiveFile::WriteRecord(int n, const Record &record) {
    CheckOpen(record);
    if (n < 1 || n > count_) Fail("no such record");
    WriteDurably(qint64(n - 1) * size_, record);
    position_ = n;
}

int ArchiveFile::AppendRecord(const Record &record) {
    CheckOpen(record);
    const int c = count_;
    // The next number would not fit: as large an archive as reading takes.
    if (c == INT32_MAX) Fail("archive too large");
    // Guarded as an overwrite is: a power loss can leave an append's later
    // block on the disk and the length covering it, its first bytes zero.
    WriteDurably(qint64(c) * size_, record);
    count_ = c + 1;
    position_ = count_;
    return count_;
}

}  // namespace vel
