#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "CommonTest.h"
#include "common/ArchiveFile.h"
#include "common/ProgramFolder.h"
#include "common/Records.h"
#include "support/Fakes.h"
#include "support/PipeTrap.h"
#include "support/PowerCut.h"
#include "support/WriteFault.h"
#include "support/WriteLimit.h"

namespace vel {
namespace {

using test::TestFolder;

const QString kFleet = QStringLiteral("Flotta_Automezzi.pro");
const QString kRollback = QStringLiteral(".Velmora.rollback");

class ArchiveFileTest : public ::testing::Test {
protected:
    QStringList Entries() const {
        return QDir(folder_.Path(QString())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // A vehicle record whose first and last fields both say which one it is,
    // so a record read from the wrong place or cut short shows up.
    static Record Vehicle(const QString &name) {
        Record r(VehicleRecord);
        r.SetText("Veicolo", name);
        r.SetText("Desc03", name + QStringLiteral(" (fine)"));
        return r;
    }
    static void ExpectVehicle(const Record &r, const QString &name) {
        EXPECT_EQ(r.Text("Veicolo"), name);
        EXPECT_EQ(r.Text("Desc03"), name + QStringLiteral(" (fine)"));
    }

    // An archive of n vehicle records written straight to disk.
    QByteArray WriteFleet(int n) const {
        QByteArray bytes;
        for (int i = 1; i <= n; ++i) bytes += Vehicle(QStringLiteral("Veicolo %1").arg(i)).Bytes();
        folder_.Write(kFleet, bytes);
        return bytes;
    }

    // No command has anything left to put back: an opening, and another
    // after it, leave the archive as `expected`, and the folder holds the
    // archive and at most its rollback file.
    void ExpectSettled(const QByteArray &expected) const {
        for (int i = 0; i < 2; ++i) {
            ArchiveFile archive;
            archive.OpenArchive(kFleet, VehicleRecord);
            archive.CloseArchive();
            EXPECT_EQ(folder_.Read(kFleet), expected);
        }
        QStringList entries = Entries();
        entries.removeOne(kRollback);
        EXPECT_EQ(entries, QStringList{kFleet});
    }

    // Runs `write` in a child killed when the file's writes reach `at` (or
    // at its first sync).
    static void KillWhile(const QString &archiveName, const QString &path, qint64 at,
                          const std::function<void(ArchiveFile &)> &write,
                          test::WriteFault::Kind kind = test::WriteFault::Kind::Kill) {
        EXPECT_EXIT(
            {
                ArchiveFile archive;
                archive.OpenArchive(archiveName, VehicleRecord);
                test::WriteFault kill(path, at, kind);
                write(archive);
                std::_Exit(0);  // not reached: the write was to be killed
            },
            ::testing::KilledBySignal(SIGKILL), "");
    }

    // The mark a write of `write` killed at byte `killAt` of the archive
    // leaves over `archive` (named `name`) in a folder of its own.
    // `left`, when given, takes the archive as the kill left it.
    QByteArray MarkOf(const QString &name, const QByteArray &archive, qint64 killAt,
                      const std::function<void(ArchiveFile &)> &write, QByteArray *left = nullptr) const {
        QTemporaryDir other;
        const QString path = other.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size()) return {};
        file.close();
        SetProgramFolder(other.path());
        KillWhile(name, path, killAt, write);
        SetProgramFolder(folder_.Path(QString()));
        if (left && file.open(QIODevice::ReadOnly)) *left = file.readAll();
        QFile mark(other.filePath(kRollback));
        return mark.open(QIODevice::ReadOnly) ? mark.readAll() : QByteArray();
    }

    TestFolder folder_;
};

TEST_F(ArchiveFileTest, FailureTexts) {
    EXPECT_EQ(ArchiveFailureMessage(),
              QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                             "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                             "installazione del programma."));
    EXPECT_EQ(EmptyArchiveNotice(), QStringLiteral("L'archivio non contiene nessuna scheda."));
}

// ---- Opening -------------------------------------------------------------

TEST_F(ArchiveFileTest, OpeningAMissingArchiveCreatesItEmptyInTheProgramFolder) {
    ASSERT_EQ(ProgramPath(kFleet), folder_.Path(kFleet));
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    EXPECT_TRUE(archive.IsOpen());
    EXPECT_EQ(archive.RecordCount(), 0);
    EXPECT_EQ(archive.Position(), 0);
    archive.CloseArchive();
    EXPECT_FALSE(archive.IsOpen());
    ASSERT_TRUE(folder_.Exists(kFleet));
    EXPECT_EQ(QFileInfo(folder_.Path(kFleet)).size(), 0);
}

TEST_F(ArchiveFileTest, OpeningAnExistingArchiveLeavesItAsItIs) {
    const QByteArray bytes = WriteFleet(2) + "x";
    folder_.Write(kFleet, bytes);
    {
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        EXPECT_EQ(archive.RecordCount(), 2);
    }
    EXPECT_EQ(folder_.Read(kFleet), bytes);
}

TEST_F(ArchiveFileTest, AnArchiveThatCannotBeOpenedIsAnErrorAndNothingIsCreated) {
    folder_.Block(kFleet);
    ArchiveFile archive;
    EXPECT_THROW(archive.OpenArchive(kFleet, VehicleRecord), ArchiveError);
    EXPECT_FALSE(archive.IsOpen());
    EXPECT_TRUE(QFileInfo(folder_.Path(kFleet)).isDir());
    EXPECT_TRUE(QDir(folder_.Path(kFleet)).isEmpty());
    EXPECT_EQ(Entries(), QStringList{kFleet});
}

// A named pipe, or a link that leads nowhere, at the archive's name is not
// an archive: it is neither opened nor replaced by a new file.
TEST_F(ArchiveFileTest, AnArchiveThatIsNoPlainFileIsAnError) {
    {
        test::PipeTrap pipe(folder_.Path(kFleet));
        ASSERT_TRUE(pipe.Made());
        ArchiveFile archive;
        EXPECT_THROW(archive.OpenArchive(kFleet, VehicleRecord), ArchiveError);
        EXPECT_FALSE(archive.IsOpen());
        EXPECT_FALSE(pipe.Opened());
    }
    ASSERT_TRUE(QFile::remove(folder_.Path(kFleet)));
    ASSERT_TRUE(QFile::link(folder_.Path(QStringLiteral("altrove.pro")), folder_.Path(kFleet)));
    ArchiveFile archive;
    EXPECT_THROW(archive.OpenArchive(kFleet, VehicleRecord), ArchiveError);
    EXPECT_TRUE(QFileInfo(folder_.Path(kFleet)).isSymLink());
    EXPECT_FALSE(folder_.Exists(QStringLiteral("altrove.pro")));
}

TEST_F(ArchiveFileTest, AnArchiveInAMissingFolderIsAnError) {
    ArchiveFile archive;
    EXPECT_THROW(archive.OpenArchive(QStringLiteral("manca/") + kFleet, VehicleRecord), ArchiveError);
    EXPECT_FALSE(archive.IsOpen());
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
}

TEST_F(ArchiveFileTest, CountsWholeRecordsOnly) {
    const struct {
        const RecordLayout *layout;
        qsizetype length;
        int count;
    } cases[] = {
        {&VehicleRecord, 0, 0},    {&VehicleRecord, 1, 0},    {&VehicleRecord, 3634, 0},
        {&VehicleRecord, 3635, 1}, {&VehicleRecord, 7270, 2}, {&VehicleRecord, 7271, 2},
        {&BookingRecord, 704 * 3 - 1, 2}, {&BookingRecord, 704 * 3, 3},
        {&PlannerRecord, 18850, 1}, {&PlannerRecord, 18849, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.layout->Name()) + " " + std::to_string(c.length));
        folder_.Write(kFleet, QByteArray(c.length, '\x07'));
        ArchiveFile archive;
        archive.OpenArchive(kFleet, *c.layout);
        EXPECT_EQ(archive.RecordCount(), c.count);
    }
}

// ---- Reading -------------------------------------------------------------

TEST_F(ArchiveFileTest, ReadsRecordsByNumberAndInSequence) {
    WriteFleet(5);
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    ASSERT_EQ(archive.RecordCount(), 5);
    Record r(VehicleRecord);

    for (int n : {3, 1, 5, 2}) {
        SCOPED_TRACE(n);
        archive.ReadRecord(n, r);
        EXPECT_EQ(archive.Position(), n);
        ExpectVehicle(r, QStringLiteral("Veicolo %1").arg(n));
    }
    // Sequential reads carry on from the last record read.
    archive.ReadRecord(3, r);
    archive.ReadNextRecord(r);
    EXPECT_EQ(archive.Position(), 4);
    ExpectVehicle(r, QStringLiteral("Veicolo 4"));
}

TEST_F(ArchiveFileTest, ScanReadsEveryRecordInOrderAndStopsBeforeStrayBytes) {
    folder_.Write(kFleet, WriteFleet(4) + "stray");
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    Record r(VehicleRecord);
    QStringList seen;
    while (archive.Position() < archive.RecordCount()) {
        archive.ReadNextRecord(r);
        seen << r.Text("Veicolo");
    }
    EXPECT_EQ(seen, (QStringList{"Veicolo 1", "Veicolo 2", "Veicolo 3", "Veicolo 4"}));
}

TEST_F(ArchiveFileTest, ReopeningStartsAgainFromTheFirstRecord) {
    WriteFleet(3);
    ArchiveFile archive;
    Record r(VehicleRecord);
    archive.OpenArchive(kFleet, VehicleRecord);
    archive.ReadRecord(3, r);
    archive.CloseArchive();
    archive.OpenArchive(kFleet, VehicleRecord);
    EXPECT_EQ(archive.Position(), 0);
    archive.ReadNextRecord(r);
    ExpectVehicle(r, QStringLiteral("Veicolo 1"));
}

// ---- Writing -------------------------------------------------------------

TEST_F(ArchiveFileTest, WriteRecordOverwritesInPlace) {
    const QByteArray before = WriteFleet(3) + "xyz";
    const Record changed = Vehicle(QStringLiteral("Nuovo"));
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE(n);
        folder_.Write(kFleet, before);
        {
            ArchiveFile archive;
            archive.OpenArchive(kFleet, VehicleRecord);
            archive.WriteRecord(n, changed);
            EXPECT_EQ(archive.RecordCount(), 3);
            Record r(VehicleRecord);
            archive.ReadRecord(n, r);
            EXPECT_EQ(r.Bytes(), changed.Bytes());
        }
        QByteArray expected = before;
        expected.replace((n - 1) * 3635, 3635, changed.Bytes());
        EXPECT_EQ(folder_.Read(kFleet), expected);
    }
}

TEST_F(ArchiveFileTest, AppendGoesAfterTheLastWholeRecordOverStrayBytes) {
    const QByteArray two = WriteFleet(2);
    folder_.Write(kFleet, two + "s");
    ASSERT_EQ(folder_.Read(kFleet).size(), 7271);
    const Record third = Vehicle(QStringLiteral("Terzo"));
    {
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        EXPECT_EQ(archive.AppendRecord(third), 3);
        EXPECT_EQ(archive.RecordCount(), 3);
        Record r(VehicleRecord);
        archive.ReadRecord(3, r);
        ExpectVehicle(r, QStringLiteral("Terzo"));
    }
    const QByteArray after = folder_.Read(kFleet);
    EXPECT_EQ(after.size(), 10905);
    EXPECT_EQ(after, two + third.Bytes());
}

TEST_F(ArchiveFileTest, AppendingTheSameRecordTwiceGivesTwoRecords) {
    const Record r = Vehicle(QStringLiteral("Doppio"));
    {
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        EXPECT_EQ(archive.AppendRecord(r), 1);
        EXPECT_EQ(archive.AppendRecord(r), 2);
        EXPECT_EQ(archive.RecordCount(), 2);
    }
    EXPECT_EQ(folder_.Read(kFleet), r.Bytes() + r.Bytes());
    // A later command sees both.
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    EXPECT_EQ(archive.RecordCount(), 2);
    EXPECT_EQ(archive.AppendRecord(Vehicle(QStringLiteral("Terzo"))), 3);
}

// A disk that fills up half way through a record: the archive goes back to
// what it was, stray bytes after the last record included, so no partial
// record is ever counted, and the same archive takes the record once there is
// room again.
TEST_F(ArchiveFileTest, AFailedAppendLeavesTheArchiveAsItWas) {
    for (const QByteArray &stray : {QByteArray(), QByteArray("s")}) {
        SCOPED_TRACE(stray.size());
        const QByteArray one = WriteFleet(1);
        const QByteArray before = one + stray;
        folder_.Write(kFleet, before);
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        {
            test::WriteLimit full(before.size() + 1000);
            EXPECT_THROW(archive.AppendRecord(Vehicle(QStringLiteral("Secondo"))), ArchiveError);
        }
        EXPECT_EQ(archive.RecordCount(), 1);
        // Stray bytes after the last record included, byte for byte.
        EXPECT_EQ(folder_.Read(kFleet), before);
        EXPECT_EQ(archive.AppendRecord(Vehicle(QStringLiteral("Secondo"))), 2);
        archive.CloseArchive();
        EXPECT_EQ(folder_.Read(kFleet), one + Vehicle(QStringLiteral("Secondo")).Bytes());
    }
}

// An overwrite that fails, before its first byte or part way through, on a
// disk that is full there, that keeps failing once it has failed, or whose
// sync fails: the save fails, and the stored record is the old one byte for
// byte, at once where the old bytes could go back, else from the next
// opening on, which finds them in the rollback file. Then the same write,
// with a sound disk, goes through and leaves no rollback file.
TEST_F(ArchiveFileTest, AFailedOverwriteLeavesTheRecordAsItWas) {
    using Kind = test::WriteFault::Kind;
    constexpr qint64 kSecond = 3635;  // record 2 begins here
    // Inside the last field's text, where the old and the new record differ.
    constexpr qint64 kLastText = kSecond + VehicleRecord.Offset("Desc03") + 3;
    const struct {
        const char *what;
        qint64 failFrom;  // byte of the file from which writes fail
        Kind kind;
        bool putBackAtOnce;  // the failed command itself restores the record
    } cases[] = {
        {"full before the first byte", kSecond, Kind::DiskFull, true},
        {"full after the first byte", kSecond + 1, Kind::DiskFull, true},
        {"full half way", kSecond + 3635 / 2, Kind::DiskFull, true},
        {"full at the last byte", kSecond + 3634, Kind::DiskFull, true},
        {"failing from the first byte", kSecond, Kind::DiskFails, true},
        {"failing from half way", kSecond + 3635 / 2, Kind::DiskFails, false},
        {"failing in the last field", kLastText, Kind::DiskFails, false},
        {"the sync fails", 0, Kind::SyncFails, false},
    };
    const QByteArray before = WriteFleet(3) + "xyz";
    const Record changed = Vehicle(QStringLiteral("Nuovo"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        folder_.Write(kFleet, before);
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        Record r(VehicleRecord);
        archive.ReadRecord(1, r);  // the block read holds record 2's old bytes
        {
            test::WriteFault fault(folder_.Path(kFleet), c.failFrom, c.kind);
            EXPECT_THROW(archive.WriteRecord(2, changed), ArchiveError);
            EXPECT_GT(fault.Refused(), 0);
        }
        if (c.putBackAtOnce) {
            EXPECT_EQ(folder_.Read(kFleet), before);
            archive.ReadRecord(2, r);
            EXPECT_EQ(r.Bytes(), before.mid(kSecond, 3635));
            ExpectSettled(before);
        } else {
            // Nothing more goes through this opening: the record may be half
            // written until the next one.
            EXPECT_THROW(archive.ReadRecord(2, r), ArchiveError);
            archive.OpenArchive(kFleet, VehicleRecord);
            EXPECT_EQ(folder_.Read(kFleet), before);
            ExpectSettled(before);
        }
        EXPECT_EQ(archive.RecordCount(), 3);

        archive.WriteRecord(2, changed);
        archive.ReadNextRecord(r);
        ExpectVehicle(r, QStringLiteral("Veicolo 3"));
        archive.CloseArchive();
        QByteArray expected = before;
        expected.replace(kSecond, 3635, changed.Bytes());
        ExpectSettled(expected);
    }
}

// A rollback file that cannot be written (no room beside the archive, or
// its sync fails) stops the save before the archive changes, and leaves
// nothing to put back.
TEST_F(ArchiveFileTest, AnOverwriteWhoseOldBytesCannotBeKeptChangesNothing) {
    using Kind = test::WriteFault::Kind;
    const QByteArray before = WriteFleet(2);
    for (const Kind kind : {Kind::DiskFull, Kind::SyncFails}) {
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        {
            test::WriteFault fault(RollbackPathOf(folder_.Path(kFleet)), 100, kind);
            EXPECT_THROW(archive.WriteRecord(1, Vehicle(QStringLiteral("Nuovo"))), ArchiveError);
            EXPECT_GT(fault.Refused(), 0);
        }
        ExpectSettled(before);
    }
}

// The rollback file keeps no archive from opening, whatever stands at its
// name. It is one for the whole folder, hidden, and never mistaken for an
// archive.
TEST_F(ArchiveFileTest, ARollbackFileThatIsNotWholeIsIgnored) {
    const QByteArray before = WriteFleet(2);
    const QString rollback = RollbackPathOf(folder_.Path(kFleet));
    for (const char *archive : {"Flotta_Automezzi.pro", "2026.car", "2026.nsc",
                                "Prenotazioni veicolo targa AB123CD anno 2026.pln"})
        EXPECT_EQ(RollbackPathOf(folder_.Path(QString::fromLatin1(archive))), folder_.Path(kRollback));
    const struct {
        const char *what;
        QByteArray bytes;
    } leftovers[] = {
        {"empty", QByteArray()},
        {"a mark and nothing whole after it", QByteArray("VELROLL2 and then nothing that makes sense")},
        {"a mark of the former kind, torn", QByteArray("VELROLL1 and then nothing that makes sense")},
        {"a foreign file", QByteArray(5000, 'z')},
    };
    for (const auto &l : leftovers) {
        SCOPED_TRACE(l.what);
        folder_.Write(kRollback, l.bytes);
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        EXPECT_EQ(archive.RecordCount(), 2);
        archive.CloseArchive();
        ExpectSettled(before);
    }
    // The archive that is gone takes its old bytes with it: a new one is empty.
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    {
        test::WriteFault fault(folder_.Path(kFleet), 10, test::WriteFault::Kind::DiskFails);
        EXPECT_THROW(archive.WriteRecord(1, Vehicle(QStringLiteral("Nuovo"))), ArchiveError);
    }
    ASSERT_TRUE(QFile::remove(folder_.Path(kFleet)));
    archive.OpenArchive(kFleet, VehicleRecord);
    EXPECT_EQ(archive.RecordCount(), 0);
    archive.CloseArchive();
    ExpectSettled(QByteArray());
}

// Whatever stands at the rollback's name and is not a plain file (a link,
// even to a whole mark, a folder, a named pipe) is, to an opening, no mark,
// and to a save, a rollback file that cannot be written: reads go on, a save
// fails before the archive changes, and nothing waits on a pipe.
TEST_F(ArchiveFileTest, NothingButAPlainFileAtTheRollbacksNameIsReadOrWritten) {
    const QByteArray before = WriteFleet(3);
    // A whole mark of record 2, its write killed half way, kept elsewhere.
    QByteArray torn;
    folder_.Write(QStringLiteral("marca"),
                  MarkOf(kFleet, before, 3635 + 1000,
                         [](ArchiveFile &a) { a.WriteRecord(2, Vehicle(QStringLiteral("Nuovo"))); }, &torn));
    ASSERT_NE(torn, before);
    const struct {
        const char *what;
        std::function<void()> make;
    } things[] = {
        {"a link to a whole mark", [&] { QFile::link(folder_.Path(QStringLiteral("marca")), folder_.Path(kRollback)); }},
        {"a folder", [&] { folder_.Block(kRollback); }},
        {"a named pipe", [&] { mkfifo(QFile::encodeName(folder_.Path(kRollback)).constData(), 0600); }},
    };
    for (const auto &t : things) {
        SCOPED_TRACE(t.what);
        folder_.Write(kFleet, torn);
        t.make();
        for (int i = 0; i < 2; ++i) {
            ArchiveFile archive;
            archive.OpenArchive(kFleet, VehicleRecord);
            EXPECT_EQ(archive.RecordCount(), 3);
            EXPECT_THROW(archive.WriteRecord(1, Vehicle(QStringLiteral("Altro"))), ArchiveError);
            EXPECT_THROW(archive.AppendRecord(Vehicle(QStringLiteral("Altro"))), ArchiveError);
            EXPECT_EQ(folder_.Read(kFleet), torn);
        }
        const QString path = folder_.Path(kRollback);
        if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    // Once a plain file may stand there again, saves go through.
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    archive.WriteRecord(2, Vehicle(QStringLiteral("Nuovo")));
    archive.CloseArchive();
    QByteArray saved = before;
    saved.replace(3635, 3635, Vehicle(QStringLiteral("Nuovo")).Bytes());
    EXPECT_EQ(folder_.Read(kFleet), saved);
}

// A save over a record whose bytes are already the record's (a planner
// closed as it was opened) writes nothing and makes no rollback file; the
// first save that changes a byte makes it, with the permissions the archives
// get from the user's umask, and every archive of the folder shares it.
TEST_F(ArchiveFileTest, TheRollbackFileIsMadeOnlyForAChangeAndSharedByTheFolder) {
    const QByteArray before = WriteFleet(2);
    {
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        Record r(VehicleRecord);
        archive.ReadRecord(2, r);
        archive.WriteRecord(2, r);
        archive.CloseArchive();
    }
    EXPECT_EQ(Entries(), QStringList{kFleet});
    EXPECT_EQ(folder_.Read(kFleet), before);
    for (const mode_t mask : {mode_t(0022), mode_t(0002), mode_t(0077)}) {
        SCOPED_TRACE(mask);
        QFile::remove(folder_.Path(kRollback));
        QFile::remove(folder_.Path(QStringLiteral("2026.car")));
        const mode_t saved = umask(mask);
        ArchiveFile fleet, bookings;
        fleet.OpenArchive(kFleet, VehicleRecord);
        fleet.WriteRecord(1, Vehicle(QStringLiteral("Uno %1").arg(mask)));
        fleet.CloseArchive();
        bookings.OpenArchive(QStringLiteral("2026.car"), BookingRecord);
        bookings.AppendRecord(Record(BookingRecord));
        bookings.CloseArchive();
        umask(saved);
        struct stat archive {}, rollback {};
        ASSERT_EQ(stat(QFile::encodeName(folder_.Path(QStringLiteral("2026.car"))).constData(), &archive), 0);
        ASSERT_EQ(stat(QFile::encodeName(folder_.Path(kRollback)).constData(), &rollback), 0);
        EXPECT_EQ(rollback.st_mode & 0777, 0666 & ~mask);
        EXPECT_EQ(rollback.st_mode & 0777, archive.st_mode & 0777);
        EXPECT_EQ(Entries(), (QStringList{kRollback, QStringLiteral("2026.car"), kFleet}));
    }
}

// A rollback file of the former kind, one beside each archive: the opening
// takes it away, the folder's one serving from then on.
TEST_F(ArchiveFileTest, AFormerRollbackFileBesideTheArchiveGoes) {
    const QByteArray before = WriteFleet(2);
    for (const QByteArray &former : {QByteArray(4000, '\0'), QByteArray("VELROLL1 torn")}) {
        folder_.Write(kFleet + QStringLiteral(".rollback"), former);
        ExpectSettled(before);
        EXPECT_EQ(Entries(), QStringList{kFleet});
    }
}

// The system reports a failed close after a write: the save is not reported
// done.
TEST_F(ArchiveFileTest, AFailedCloseIsAFailedSave) {
    WriteFleet(2);
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    archive.WriteRecord(1, Vehicle(QStringLiteral("Nuovo")));
    {
        test::WriteFault fault(folder_.Path(kFleet), 0, test::WriteFault::Kind::CloseFails);
        EXPECT_THROW(archive.CloseArchive(), ArchiveError);
        EXPECT_GT(fault.Refused(), 0);
    }
    EXPECT_FALSE(archive.IsOpen());
    // A close after reading alone reports nothing.
    archive.OpenArchive(kFleet, VehicleRecord);
    test::WriteFault fault(folder_.Path(kFleet), 0, test::WriteFault::Kind::CloseFails);
    EXPECT_NO_THROW(archive.CloseArchive());
}

// ---- A save killed part way (a crash, a power loss) ------------------------
//
// A child process writes and is killed where the fault says (gtest forks it
// at the statement); the opening that follows, in this process, finds what
// the kill left.

class KilledWriteTest : public ArchiveFileTest {
protected:
    using ArchiveFileTest::KillWhile;
    void KillWhile(const QString &path, qint64 at, const std::function<void(ArchiveFile &)> &write,
                   test::WriteFault::Kind kind = test::WriteFault::Kind::Kill) {
        KillWhile(kFleet, path, at, write, kind);
    }
    QString Rollback() const { return RollbackPathOf(folder_.Path(kFleet)); }
    static QByteArray Replaced(QByteArray bytes, int n, const Record &r) {
        return bytes.replace(qsizetype(n - 1) * r.Bytes().size(), r.Bytes().size(), r.Bytes());
    }
};

TEST_F(KilledWriteTest, AnOverwriteKilledAnywhereLeavesTheRecordWholeOldOrWholeNew) {
    constexpr qint64 kSecond = 3635;
    constexpr qint64 kLastText = kSecond + VehicleRecord.Offset("Desc03") + 3;
    const Record changed = Vehicle(QStringLiteral("Nuovo"));
    const struct {
        const char *what;
        bool inRollback;  // killed while the rollback file was written
        qint64 at;
    } cases[] = {
        {"writing the rollback file", true, 100},
        {"after the record's first byte", false, kSecond + 1},
        {"half way through the record", false, kSecond + 3635 / 2},
        {"in the record's last field", false, kLastText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = WriteFleet(3);
        KillWhile(c.inRollback ? Rollback() : folder_.Path(kFleet), c.at,
                  [&](ArchiveFile &archive) { archive.WriteRecord(2, changed); });
        if (!c.inRollback) {
            ASSERT_NE(folder_.Read(kFleet), before);  // half written
        }
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        Record r(VehicleRecord);
        archive.ReadRecord(2, r);
        ExpectVehicle(r, QStringLiteral("Veicolo 2"));
        archive.CloseArchive();
        ExpectSettled(before);
    }

    // Killed after the whole record was written, before its sync: the
    // record is whole new, and stays so.
    const QByteArray before = WriteFleet(3);
    KillWhile(folder_.Path(kFleet), 0, [&](ArchiveFile &archive) { archive.WriteRecord(2, changed); },
              test::WriteFault::Kind::KillAtSync);
    ExpectSettled(Replaced(before, 2, changed));
}

// An append killed part way leaves a tail its mark takes away; one over
// bytes that are kept (stray bytes, or a planner's first record) puts them
// back.
TEST_F(KilledWriteTest, AnAppendKilledPartWayIsNeverCounted) {
    const Record added = Vehicle(QStringLiteral("Nuovo"));
    const QByteArray two = WriteFleet(2);
    KillWhile(folder_.Path(kFleet), two.size() + 1000, [&](ArchiveFile &archive) { archive.AppendRecord(added); });
    EXPECT_EQ(folder_.Read(kFleet).size(), two.size() + 1000);
    {
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        EXPECT_EQ(archive.RecordCount(), 2);
        EXPECT_EQ(folder_.Read(kFleet), two);
        EXPECT_EQ(archive.AppendRecord(added), 3);
        archive.CloseArchive();
        EXPECT_EQ(folder_.Read(kFleet), two + added.Bytes());
    }

    // Cut by a power loss, an append can leave its later block on the disk
    // and the length covering it, its first bytes still zero: a torn record
    // that a count would take whole. Its mark takes it away.
    folder_.Write(kFleet, two);
    KillWhile(folder_.Path(kFleet), 0, [&](ArchiveFile &archive) { archive.AppendRecord(added); },
              test::WriteFault::Kind::KillAtSync);
    folder_.Write(kFleet, two + QByteArray(2000, '\0') + added.Bytes().mid(2000));
    ExpectSettled(two);

    const struct {
        const char *what;
        QByteArray before;
    } kept[] = {
        {"over stray bytes", two + QByteArray(700, 's')},
        {"a first record over an empty file", QByteArray()},
        {"a first record over a short one", QByteArray(3000, 'p')},
    };
    for (const auto &k : kept) {
        SCOPED_TRACE(k.what);
        folder_.Write(kFleet, k.before);
        const qint64 at = k.before.size() / 3635 * 3635;
        KillWhile(folder_.Path(kFleet), at + 1500, [&](ArchiveFile &archive) { archive.AppendRecord(added); });
        ExpectSettled(k.before);
    }
}

// ---- A power loss ----------------------------------------------------------
//
// What a command reported done, and every mark an opening relies on, is on
// the disk at that moment, names included: after a power loss (each file as
// its last sync left it, each name as the folder's last sync saw it, and
// where the case says so an archive's unsynced bytes on the disk all the
// same) and a restart, every record reported saved is there, and none is
// torn.

class PowerLossTest : public KilledWriteTest {};

TEST_F(PowerLossTest, WhatWasReportedSavedOutlivesAPowerLoss) {
    using Kind = test::WriteFault::Kind;
    const Record changed = Vehicle(QStringLiteral("Nuovo"));
    const Record added = Vehicle(QStringLiteral("Aggiunto"));
    const QByteArray three = WriteFleet(3);
    const QByteArray two = three.left(2 * 3635);
    const struct {
        const char *what;
        QByteArray before;  // the archive on the disk (none: no archive)
        std::function<void()> run;
        QStringList written;  // files whose unsynced bytes reach the disk
        QByteArray after;
        std::function<void()> prepare = {};  // run before the folder is watched
    } cases[] = {
        {"an overwrite", three,
         [&] {
             ArchiveFile a;
             a.OpenArchive(kFleet, VehicleRecord);
             a.WriteRecord(2, changed);
         },
         {}, Replaced(three, 2, changed)},
        {"an append", two,
         [&] {
             ArchiveFile a;
             a.OpenArchive(kFleet, VehicleRecord);
             a.AppendRecord(added);
         },
         {}, two + added.Bytes()},
        {"an append over stray bytes", two + QByteArray(700, 's'),
         [&] {
             ArchiveFile a;
             a.OpenArchive(kFleet, VehicleRecord);
             a.AppendRecord(added);
         },
         {}, two + added.Bytes()},
        {"a first record over a file cut short", QByteArray(3000, 'p'),
         [&] {
             ArchiveFile a;
             a.OpenArchive(kFleet, VehicleRecord);
             a.AppendRecord(added);
         },
         {}, added.Bytes()},
        {"a new archive", QByteArray(),
         [&] {
             ArchiveFile a;
             a.OpenArchive(kFleet, VehicleRecord);
             a.AppendRecord(added);
             a.AppendRecord(changed);
         },
         {}, added.Bytes() + changed.Bytes()},
        {"a new archive beside a rollback file in use", QByteArray(),
         [&] {
             ArchiveFile a;
             a.OpenArchive(kFleet, VehicleRecord);
             a.AppendRecord(added);
         },
         {}, added.Bytes(),
         [&] {
             // Another archive's save made the rollback file and synced its
             // name; that archive is gone since.
             ArchiveFile a;
             a.OpenArchive(QStringLiteral("2026.car"), BookingRecord);
             a.AppendRecord(Record(BookingRecord));
             a.CloseArchive();
             QFile::remove(folder_.Path(QStringLiteral("2026.car")));
         }},
        {"a save that failed on a full disk, then a new record", three,
         [&] {
             ArchiveFile a;
             a.OpenArchive(kFleet, VehicleRecord);
             {
                 test::WriteFault fault(folder_.Path(kFleet), 3635 + 10, Kind::DiskFull);
                 EXPECT_THROW(a.WriteRecord(2, changed), ArchiveError);
             }
             a.CloseArchive();
             a.OpenArchive(kFleet, VehicleRecord);
             a.AppendRecord(added);
         },
         {}, three + added.Bytes()},
        {"a save whose sync failed once, then a new record", three,
         [&] {
             ArchiveFile a;
             a.OpenArchive(kFleet, VehicleRecord);
             {
                 test::WriteFault fault(folder_.Path(kFleet), 0, Kind::SyncFails);
                 EXPECT_THROW(a.WriteRecord(2, changed), ArchiveError);
             }
             a.OpenArchive(kFleet, VehicleRecord);
             a.AppendRecord(added);
         },
         {}, three + added.Bytes()},
        {"an overwrite killed half way, its bytes on the disk", three,
         [&] {
             KillWhile(folder_.Path(kFleet), 3635 + 2000, [&](ArchiveFile &a) { a.WriteRecord(2, changed); });
         },
         {kFleet}, three},
        {"an append killed half way, its bytes on the disk", two,
         [&] {
             KillWhile(folder_.Path(kFleet), 2 * 3635 + 2000, [&](ArchiveFile &a) { a.AppendRecord(added); });
         },
         {kFleet}, two},
        {"a kill before the record's sync, then an opening that keeps it", three,
         [&] {
             KillWhile(folder_.Path(kFleet), 0, [&](ArchiveFile &a) { a.WriteRecord(2, changed); },
                         Kind::KillAtSync);
             ArchiveFile a;
             a.OpenArchive(kFleet, VehicleRecord);
             Record r(VehicleRecord);
             a.ReadRecord(2, r);
             ExpectVehicle(r, QStringLiteral("Nuovo"));
         },
         {kRollback}, Replaced(three, 2, changed)},
        {"a rollback file left empty by a full disk, then a kill half way", three,
         [&] {
             {
                 ArchiveFile a;
                 a.OpenArchive(kFleet, VehicleRecord);
                 test::WriteFault full(Rollback(), 0, Kind::DiskFull);
                 EXPECT_THROW(a.WriteRecord(2, changed), ArchiveError);
             }
             EXPECT_TRUE(folder_.Exists(kRollback));
             KillWhile(folder_.Path(kFleet), 3635 + 2000, [&](ArchiveFile &a) { a.WriteRecord(2, changed); });
         },
         {kFleet}, three},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : Entries()) QFile::remove(folder_.Path(name));
        if (!c.before.isNull()) folder_.Write(kFleet, c.before);
        if (c.prepare) c.prepare();
        test::PowerCut power(folder_.Path(QString()));
        c.run();
        power.Cut(c.written);
        ExpectSettled(c.after);
    }
}

// ---- Marks that are not this archive's ------------------------------------
//
// A mark is acted on only for the archive it names, and only while that
// archive stands as the write could have left it. Each case below brings a
// whole, valid mark that does not fit the archive (made by a real write
// killed half way, in a folder of its own): the archive is left as it is.

class ForeignMarkTest : public KilledWriteTest {};

TEST_F(ForeignMarkTest, AMarkMendsOnlyTheArchiveItWasWrittenFor) {
    const Record changed = Vehicle(QStringLiteral("Nuovo"));
    const auto overwrite = [&](int n) { return [&, n](ArchiveFile &a) { a.WriteRecord(n, changed); }; };
    const auto append = [&](ArchiveFile &a) { a.AppendRecord(changed); };
    const QByteArray five = WriteFleet(5);
    const QByteArray three = five.left(3 * 3635);
    QByteArray six = WriteFleet(6);
    QByteArray edited = five;
    edited.replace(2 * 3635 + 1000, 5, "12345");  // record 3 changed since
    const struct {
        const char *what;
        QByteArray mark;
        QByteArray archive;  // as it stands when the mark is found
    } cases[] = {
        {"another archive's mark", MarkOf(QStringLiteral("Altro.pro"), three, 3635 + 2000, overwrite(2)), five},
        {"a mark of the same name for its record 2 of 3", MarkOf(kFleet, three, 3635 + 2000, overwrite(2)), five},
        {"a mark for a record 7", MarkOf(kFleet, six, 6 * 3635 + 2000, append), five},
        {"an older mark, when the archive had 5 records and now has 8", MarkOf(kFleet, five, 2 * 3635 + 2000, overwrite(3)),
         WriteFleet(8)},
        {"a mark, then a backup with a record less put back", MarkOf(kFleet, five, 2 * 3635 + 2000, overwrite(3)),
         five.left(4 * 3635)},
        {"a mark, then a backup whose record was edited since put back",
         MarkOf(kFleet, five, 2 * 3635 + 2000, overwrite(3)), edited},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.mark.startsWith("VELROLL2"));
        folder_.Write(kFleet, c.archive);
        folder_.Write(kRollback, c.mark);
        ExpectSettled(c.archive);
    }
}

// A mark left by a save of another archive of the folder is that archive's
// to mend, whichever archive is opened first: the next save of any archive
// would write its own mark over it. An archive that is gone, or that is no
// plain file now, takes it away; one that cannot be opened stops the opening.
TEST_F(ForeignMarkTest, AMarkOfAnotherArchiveOfTheFolderIsMendedThere) {
    const QString other = QStringLiteral("Altro.pro");
    const QByteArray five = WriteFleet(5);
    const QByteArray three = five.left(3 * 3635);
    QByteArray torn;
    const QByteArray mark = MarkOf(
        other, three, 3635 + 2000, [](ArchiveFile &a) { a.WriteRecord(2, Vehicle(QStringLiteral("Nuovo"))); }, &torn);
    ASSERT_NE(torn, three);
    folder_.Write(other, torn);
    folder_.Write(kRollback, mark);
    {
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        EXPECT_EQ(archive.RecordCount(), 5);
    }
    EXPECT_EQ(folder_.Read(other), three);
    EXPECT_EQ(folder_.Read(kFleet), five);
    QFile::remove(folder_.Path(other));
    ExpectSettled(five);

    for (const bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "gone" : "a folder at its name");
        folder_.Write(kRollback, mark);
        if (!gone) folder_.Block(other);
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        archive.CloseArchive();
        EXPECT_EQ(folder_.Read(kFleet), five);
        EXPECT_FALSE(folder_.Read(kRollback).startsWith("VELROLL")) << "the mark is wiped";
        QDir(folder_.Path(other)).removeRecursively();
    }

    if (geteuid() == 0) return;  // root opens any file
    folder_.Write(other, torn);
    folder_.Write(kRollback, mark);
    QFile::setPermissions(folder_.Path(other), QFile::ReadOwner);
    ArchiveFile archive;
    EXPECT_THROW(archive.OpenArchive(kFleet, VehicleRecord), ArchiveError);
    QFile::setPermissions(folder_.Path(other), QFile::ReadOwner | QFile::WriteOwner);
    archive.OpenArchive(kFleet, VehicleRecord);
    EXPECT_EQ(folder_.Read(other), three);
}

// A mark whose record lies a GiB into its archive (a real one, in a sparse
// file) is nothing to an archive of five records: it neither grows nor
// changes.
TEST_F(ForeignMarkTest, AMarkFarPastTheArchivesEndChangesNothing) {
    constexpr qint64 kRecords = (qint64(1) << 30) / 3635 + 1;
    QTemporaryDir other;
    const QString big = other.filePath(kFleet);
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kRecords * 3635));
    }
    SetProgramFolder(other.path());
    KillWhile(kFleet, big, (kRecords - 1) * 3635 + 2000,
              [&](ArchiveFile &a) { a.WriteRecord(int(kRecords), Vehicle(QStringLiteral("Lontano"))); });
    SetProgramFolder(folder_.Path(QString()));
    QFile mark(other.filePath(kRollback));
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
    const QByteArray five = WriteFleet(5);
    folder_.Write(kRollback, mark.readAll());
    ExpectSettled(five);
}

// The largest archive a record number can count (2^31 - 1 records, here a
// sparse file) takes no further record: refused as too large, nothing written.
TEST_F(ArchiveFileTest, AnArchiveAtTheLargestCountTakesNoMoreRecords) {
    const QString name = QStringLiteral("2026.car");
    const qint64 full = qint64(INT_MAX) * BookingRecord.Size();
    {
        QFile file(folder_.Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(full));
    }
    ArchiveFile archive;
    archive.OpenArchive(name, BookingRecord);
    ASSERT_EQ(archive.RecordCount(), INT_MAX);
    EXPECT_THROW(archive.AppendRecord(Record(BookingRecord)), ArchiveError);
    EXPECT_EQ(archive.RecordCount(), INT_MAX);
    archive.CloseArchive();
    EXPECT_EQ(QFileInfo(folder_.Path(name)).size(), full);
}

TEST_F(ArchiveFileTest, RecordNumbersOutsideTheArchiveAreRefusedAndChangeNothing) {
    const QByteArray before = WriteFleet(3) + "ab";
    folder_.Write(kFleet, before);
    const Record other = Vehicle(QStringLiteral("Altro"));
    for (int n : {0, -1, 4, 5, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(n);
        {
            ArchiveFile archive;
            archive.OpenArchive(kFleet, VehicleRecord);
            Record r(VehicleRecord);
            EXPECT_THROW(archive.ReadRecord(n, r), ArchiveError);
            EXPECT_THROW(archive.WriteRecord(n, other), ArchiveError);
            EXPECT_EQ(archive.RecordCount(), 3);
            // The archive is still usable after the refusal.
            archive.ReadRecord(2, r);
            ExpectVehicle(r, QStringLiteral("Veicolo 2"));
        }
        EXPECT_EQ(folder_.Read(kFleet), before);
    }
}

TEST_F(ArchiveFileTest, AnEmptyArchiveHasNoRecordToReadOrWrite) {
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    Record r(VehicleRecord);
    EXPECT_THROW(archive.ReadRecord(1, r), ArchiveError);
    EXPECT_THROW(archive.WriteRecord(1, r), ArchiveError);
    archive.CloseArchive();
    EXPECT_EQ(QFileInfo(folder_.Path(kFleet)).size(), 0);
}

// A record of another type has another size: taking it would read or write
// past one of the two.
TEST_F(ArchiveFileTest, ARecordOfAnotherTypeIsRefused) {
    const QByteArray before = WriteFleet(2);
    {
        ArchiveFile archive;
        archive.OpenArchive(kFleet, VehicleRecord);
        Record customer(CustomerRecord);
        Record contract(ContractRecord);
        EXPECT_THROW(archive.ReadRecord(1, customer), ArchiveError);
        EXPECT_THROW(archive.ReadNextRecord(contract), ArchiveError);
        EXPECT_THROW(archive.WriteRecord(1, contract), ArchiveError);
        EXPECT_THROW(archive.AppendRecord(customer), ArchiveError);
        EXPECT_EQ(archive.RecordCount(), 2);
    }
    EXPECT_EQ(folder_.Read(kFleet), before);
}

// ---- Block reads ---------------------------------------------------------

// 200 vehicle records take about 710 KiB, several read blocks.
constexpr int kLargeFleet = 200;

TEST_F(ArchiveFileTest, ScanOfALargeArchiveReturnsEveryRecordInOrder) {
    WriteFleet(kLargeFleet);
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    ASSERT_EQ(archive.RecordCount(), kLargeFleet);
    Record r(VehicleRecord);
    int n = 0;
    while (archive.Position() < archive.RecordCount()) {
        archive.ReadNextRecord(r);
        ++n;
        ASSERT_EQ(archive.Position(), n);
        ASSERT_EQ(r.Bytes(), Vehicle(QStringLiteral("Veicolo %1").arg(n)).Bytes()) << "record " << n;
    }
    EXPECT_EQ(n, kLargeFleet);
    // Going back after the scan reads from the file again, not from what the
    // last block held.
    for (int k : {1, 72, 73, 144, 145, 200, 100}) {
        archive.ReadRecord(k, r);
        EXPECT_EQ(r.Bytes(), Vehicle(QStringLiteral("Veicolo %1").arg(k)).Bytes()) << "record " << k;
    }
}

TEST_F(ArchiveFileTest, WritesBetweenSequentialReadsAreSeenByLaterReads) {
    WriteFleet(kLargeFleet);
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    Record r(VehicleRecord);
    archive.ReadRecord(1, r);
    archive.ReadNextRecord(r);  // records after 2 may now be held in memory

    for (int n : {3, 5, 60, 150, 200}) archive.WriteRecord(n, Vehicle(QStringLiteral("Nuovo %1").arg(n)));
    for (int n : {5, 3, 60, 150, 200}) {
        SCOPED_TRACE(n);
        archive.ReadRecord(n, r);
        ExpectVehicle(r, QStringLiteral("Nuovo %1").arg(n));
    }
    // And in a scan from the start.
    archive.ReadRecord(1, r);
    while (archive.Position() < archive.RecordCount()) {
        archive.ReadNextRecord(r);
        const int n = archive.Position();
        const bool changed = n == 3 || n == 5 || n == 60 || n == 150 || n == 200;
        ASSERT_EQ(r.Text("Veicolo"), (changed ? QStringLiteral("Nuovo %1") : QStringLiteral("Veicolo %1")).arg(n))
            << "record " << n;
    }

}

// A record read in place is the record's bytes in the block the archive
// holds; block after block, also with stray bytes after the last record, it
// must be the very record ReadNextRecord copies out.
TEST_F(ArchiveFileTest, ReadNextInPlaceYieldsEveryRecordAcrossBlocks) {
    const QByteArray written = WriteFleet(kLargeFleet);
    folder_.Write(kFleet, written + "stray");
    const int size = VehicleRecord.Size();
    ArchiveFile archive;
    archive.OpenArchive(kFleet, VehicleRecord);
    ASSERT_EQ(archive.RecordCount(), kLargeFleet);
    int n = 0;
    while (archive.Position() < archive.RecordCount()) {
        const char *bytes = archive.ReadNextInPlace();
        ++n;
        ASSERT_EQ(archive.Position(), n);
        ASSERT_EQ(QByteArray(bytes, size), written.mid(qsizetype(n - 1) * size, size)) << "record " << n;
    }
    EXPECT_EQ(n, kLargeFleet);
    EXPECT_THROW(archive.ReadNextInPlace(), ArchiveError);
    EXPECT_EQ(archive.Position(), kLargeFleet);

    // In-place and copying reads mix, and going back reads the file again.
    Record r(VehicleRecord);
    for (int k : {72, 1, 143, 198}) {
        SCOPED_TRACE(k);
        archive.ReadRecord(k, r);
        ExpectVehicle(r, QStringLiteral("Veicolo %1").arg(k));
        const char *next = archive.ReadNextInPlace();
        EXPECT_EQ(QByteArray(next, size), Vehicle(QStringLiteral("Veicolo %1").arg(k + 1)).Bytes());
        archive.ReadNextRecord(r);
        ExpectVehicle(r, QStringLiteral("Veicolo %1").arg(k + 2));
    }
}

TEST_F(ArchiveFileTest, ReadNextInPlaceNeedsAnOpenArchive) {
    ArchiveFile archive;
    EXPECT_THROW(archive.ReadNextInPlace(), ArchiveError);
    WriteFleet(1);
    archive.OpenArchive(kFleet, VehicleRecord);
    archive.CloseArchive();
    EXPECT_THROW(archive.ReadNextInPlace(), ArchiveError);
}

// A record larger than the most a scan reads at once comes one a block.
constexpr FieldDef kHugeFields[] = {{"Giorno", 255, 1100}, {"Fine", 9}};
constexpr RecordLayout kHugeRecord{"HugeRecord", kHugeFields};
static_assert(kHugeRecord.Size() > 256 * 1024);

TEST_F(ArchiveFileTest, RecordsLargerThanABlockAreReadWhole) {
    QByteArray bytes;
    for (int i = 1; i <= 3; ++i) {
        Record r(kHugeRecord);
        r.SetText("Giorno", QStringLiteral("primo %1").arg(i), 0);
        r.SetText("Giorno", QStringLiteral("ultimo %1").arg(i), 1099);
        r.SetText("Fine", QStringLiteral("fine %1").arg(i));
        bytes += r.Bytes();
    }
    folder_.Write(kFleet, bytes + QByteArray(1000, 'x'));
    ArchiveFile archive;
    archive.OpenArchive(kFleet, kHugeRecord);
    ASSERT_EQ(archive.RecordCount(), 3);
    Record view(kHugeRecord);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        view.ViewBytes(archive.ReadNextInPlace());
        EXPECT_EQ(view.Bytes(), bytes.mid(qsizetype(i - 1) * kHugeRecord.Size(), kHugeRecord.Size()));
        EXPECT_EQ(view.Text("Giorno", 1099), QStringLiteral("ultimo %1").arg(i));
        EXPECT_EQ(view.Text("Fine"), QStringLiteral("fine %1").arg(i));
    }
}

}  // namespace
}  // namespace vel
