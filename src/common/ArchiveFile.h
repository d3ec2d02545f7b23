#pragma once
// A file made only of fixed-size records, with no header. Each command opens
// the archive, does its work and closes it again; the object closes the file
// when it goes out of scope, also when a command fails half way.
//
// Every write first puts its mark (the archive's name, the bytes it replaces
// and those it puts) in the folder's rollback file (RollbackPathOf), on the
// disk before the archive changes; the mark is wiped once the new bytes are
// on the disk. An opening that finds a mark mends the archive it names, if
// that archive stands as the write could have left it: the new record stays
// when it is whole, otherwise the old bytes go back. A save killed, cut by a
// power loss or stopped by a disk that keeps failing leaves its record whole
// old or whole new, and what a command reported saved is on the disk.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <stdexcept>

#include "Record.h"

namespace vel {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The texts every card file shows for archive failures and empty archives.
QString ArchiveFailureMessage();
QString EmptyArchiveNotice();

// The rollback file of the folder of the archive at that path, one for all
// its archives: ".Velmora.rollback", a hidden name, out of the user's way.
QString RollbackPathOf(const QString &archivePath);

class ArchiveFile {
public:
    ArchiveFile() = default;
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile &) = delete;
    ArchiveFile &operator=(const ArchiveFile &) = delete;

    // Opens the file of that name in the program's folder for reading and
    // writing, creating it empty when it does not exist. A file that exists but
    // cannot be opened is left untouched and raises ArchiveError.
    void OpenArchive(const QString &fileName, const RecordLayout &layout);
    // The same for a full path (the planner names its file itself).
    void OpenArchivePath(const QString &path, const RecordLayout &layout);
    bool IsOpen() const { return file_.isOpen(); }

    // The number of whole records; stray bytes after the last one are ignored.
    int RecordCount() const { return count_; }
    // Records read or written so far: the next sequential read yields Position() + 1.
    int Position() const { return position_; }

    // Reads record n (1..count); afterwards the position is n.
    void ReadRecord(int n, Record &record);
    // Reads the record after the position and moves on by one.
    void ReadNextRecord(Record &record);
    // The same without copying: the record's bytes where they lie in the
    // block read from the file. They stay as they are until the next read,
    // write or close of this archive; a scan looks at each record there
    // (Record::ViewBytes) and copies out only what it keeps.
    const char *ReadNextInPlace();
    // Reads record 1, or what a file shorter than one record holds of it
    // with zero bytes for the rest; false for an empty file. Only for files
    // whose one record is all they hold (the planner's).
    bool ReadFirstRecordOrPart(Record &record);
    // Overwrites record n in place (1..count, anything else is refused) and
    // returns once the record is on the disk. A write that fails leaves the
    // stored record byte for byte as it was, or, when even the old bytes can
    // no longer be written, to the next opening to put back.
    void WriteRecord(int n, const Record &record);
    // Writes the record after the last whole one, on the disk when it
    // returns; returns its number. Stray bytes it writes over (or a file
    // shorter than one record, whose bytes may be its data) are kept for the
    // rollback like a record's: a failed or killed write leaves them as they
    // were.
    int AppendRecord(const Record &record);
    // Closes the file; raises when the system reports that a close after a
    // write failed. The destructor closes without raising.
    void CloseArchive();

private:
    void CheckOpen(const Record &record) const;
    // Writes count bytes at byte `at`; returns how many reached the file.
    qint64 WriteAt(qint64 at, const char *bytes, qint64 count);
    // Writes the record's bytes at `at`, its mark in the rollback file
    // first, and waits for them to be on the disk.
    void WriteDurably(qint64 at, const Record &record);
    // Mends the archive a mark left by a former command names.
    void RollBackPending();
    // The same for a rollback file of the former kind beside the archive,
    // which then goes.
    void MendFormerRollback();
    // Closes the file, reporting nothing.
    void Release();
    [[noreturn]] void Fail(const char *what) const;

    QFile file_;
    QString rollbackPath_;
    bool written_ = false;  // since the opening: a failed close is a failed save
    const RecordLayout *layout_ = nullptr;
    int size_ = 0;
    int count_ = 0;
    int position_ = 0;
    // Sequential reads are served from one block of records read at once.
    QByteArray block_;
    int blockFirst_ = 0;
    int blockCount_ = 0;
};

}  // namespace vel
