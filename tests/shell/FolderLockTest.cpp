// One copy of the program per folder. The other copy is a real second
// process (this test program started again), since the folder's lock is meant
// to be seen across processes.
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/ProgramFolder.h"
#include "support/ChildProcess.h"
#include "support/ProgramFixture.h"

extern char **environ;

namespace vel::test {
namespace {

const QString kLockFile = QStringLiteral("Velmora.lock");
const QString kInUse = U("Attenzione: Velmora \u00e8 gi\u00e0 in uso in questa cartella.\n\r\n\r"
                         "Chiudere la copia del programma gi\u00e0 aperta prima di avviarne un'altra.");
const QString kCannotTell =
    U("Attenzione: Velmora \u00e8 gi\u00e0 in uso in questa cartella.\n\r\n\r"
      "Se il programma non \u00e8 pi\u00f9 aperto su nessun computer, eliminare il file \"Velmora.lock\" dalla "
      "cartella del programma per poterlo avviare.");
QString OnOtherComputer(const QString &name) {
    return U("Attenzione: Velmora \u00e8 gi\u00e0 in uso in questa cartella sul computer \"") + name +
           U("\".\n\r\n\rQuando il programma non sar\u00e0 pi\u00f9 aperto su quel computer, eliminare il file "
             "\"Velmora.lock\" dalla cartella del programma per poterlo avviare su questo.");
}

// ---- the other copy --------------------------------------------------------------

// The boxes of a child have nobody to answer them: it prints them instead.
class PrintedMessages final : public MessageService {
public:
    MsgButton Show(MsgKind kind, const QString &text) override {
        std::printf("box %s %s\n", KindName(kind).c_str(), text.toUtf8().toPercentEncoding().constData());
        return MsgButton::Ok;
    }
};

void PrintLine(const char *line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// What the claim of the folder came to: "held" (the system's lock and the
// lock file), "unmarked" (the system's lock alone), "file only", "nothing"
// (started holding neither) or "refused".
const char *Outcome(const FolderLock *lock) {
    if (!lock) return "refused";
    if (lock->HeldBySystem()) return lock->Marked() ? "held" : "unmarked";
    return lock->Marked() ? "file only" : "nothing";
}

// Waits for the end of the child's input: the test ends the copy so.
void WaitForEnd() {
    while (std::fgetc(stdin) != EOF) {
    }
}

// The start on the folder given, up to the claim of the folder: prints what
// the claim came to, runs `meanwhile` and keeps what it holds until its
// input closes, then ends normally.
int ClaimFolder(const QString &folder, const std::function<void()> &meanwhile = {}) {
    SetProgramFolder(folder);
    PrintedMessages messages;
    SetMessageService(&messages);
    {
        const std::unique_ptr<FolderLock> lock = LockProgramFolder();
        PrintLine(Outcome(lock.get()));
        if (meanwhile) meanwhile();
        WaitForEnd();
    }
    SetMessageService(nullptr);
    return 0;
}

// The child: the start on the folder it is given.
int StartOnFolder(const QStringList &arguments) {
    if (arguments.size() != 1) return 2;
    return ClaimFolder(arguments[0]);
}
const bool registered = RegisterChildMode(QStringLiteral("start"), StartOnFolder);

// The same start, but held up between making its lock file and writing its
// line in it: it prints "writing" and goes on at the next line of its input.
int StartWritingSlowly(const QStringList &arguments) {
    SetBeforeLockLineWritten([] {
        PrintLine("writing");
        for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin)) {
        }
    });
    return StartOnFolder(arguments);
}
const bool registeredSlow = RegisterChildMode(QStringLiteral("start-slowly"), StartWritingSlowly);

// The same start, held at the door: it prints "ready" and starts when the
// pipe named second is opened for writing, with every copy waiting there.
int StartWhenLetGo(const QStringList &arguments) {
    if (arguments.size() != 2) return 2;
    PrintLine("ready");
    const int gate = open(QFile::encodeName(arguments[1]).constData(), O_RDONLY | O_CLOEXEC);
    if (gate < 0) return 3;
    const int code = StartOnFolder({arguments[0]});
    close(gate);
    return code;
}
const bool registeredTogether = RegisterChildMode(QStringLiteral("start-together"), StartWhenLetGo);

// The start, then a program of its own left running after it ends, as the
// desktop's opener may leave a viewer: it prints what the claim came to and
// then that program's pid.
int StartAndLeaveAProgram(const QStringList &arguments) {
    if (arguments.size() != 1) return 2;
    return ClaimFolder(arguments[0], [] {
        pid_t viewer = 0;
        char sleep[] = "sleep", seconds[] = "60";
        char *argv[] = {sleep, seconds, nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&viewer, "sleep", &actions, nullptr, argv, environ) != 0) viewer = 0;
        posix_spawn_file_actions_destroy(&actions);
        PrintLine(std::to_string(viewer).c_str());
    });
}
const bool registeredViewer = RegisterChildMode(QStringLiteral("start-and-leave"), StartAndLeaveAProgram);

// A copy from before the system's lock: Qt's QLockFile alone, as it took it.
int StartAsOlderCopy(const QStringList &arguments) {
    if (arguments.size() != 1) return 2;
    QLockFile lock(arguments[0] + u'/' + kLockFile);
    lock.setStaleLockTime(0);
    PrintLine(lock.tryLock(0) ? "held" : "refused");
    WaitForEnd();
    return 0;
}
const bool registeredOlder = RegisterChildMode(QStringLiteral("older-copy"), StartAsOlderCopy);

class OtherCopy {
public:
    explicit OtherCopy(const QString &folder, ChildUser user = ChildUser::Same,
                       const QString &mode = QStringLiteral("start"), const QStringList &more = {}) {
        StartChild(process_, mode, QStringList{folder} + more, user);
    }
    ~OtherCopy() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();
        if (!process_.waitForFinished(30000)) process_.kill();
        process_.waitForFinished();
    }
    // The boxes its start showed ("box <kind> <text, percent-encoded>") and
    // the next line it printed (what the claim of the folder came to:
    // "held", "unmarked", "refused"...), one a line.
    std::string Report() {
        QStringList lines;
        while (lines.isEmpty() || lines.last().startsWith(QLatin1String("box "))) {
            while (!process_.canReadLine()) {
                if (!process_.waitForReadyRead(30000)) {
                    lines << QStringLiteral("(no answer)");
                    return lines.join(u'\n').toStdString();
                }
            }
            lines << QString::fromUtf8(process_.readLine()).trimmed();
        }
        return lines.join(u'\n').toStdString();
    }
    // Lets a copy held up go on.
    void GoOn() {
        process_.write("\n");
        process_.waitForBytesWritten(30000);
    }
    // Ends the copy as a normal exit does; its exit code.
    int End() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(30000)) return -1;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    // Kills the copy (SIGKILL): no code of its own runs any more.
    void Kill() {
        process_.kill();
        process_.waitForFinished(30000);
    }
    qint64 Pid() const { return process_.processId(); }

private:
    QProcess process_;
};

std::string BoxLine(MsgKind kind, const QString &text) {
    return "box " + KindName(kind) + ' ' + text.toUtf8().toPercentEncoding().toStdString();
}
const std::string kRefusedInUse = BoxLine(MsgKind::Warning, kInUse) + "\nrefused";

// Every entry of a folder, with its size, the time of its last change and its
// bytes' digest, and the folder's own time of change: an entry made and
// removed again changes that one. One a line.
std::string Listing(const QString &path) {
    QStringList entries{QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch())};
    for (const QFileInfo &entry :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        QFile file(entry.filePath());
        const QByteArray bytes = entry.isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        entries << entry.fileName() + u' ' + QString::number(entry.size()) + u' ' +
                       QString::number(entry.lastModified().toMSecsSinceEpoch()) + u' ' +
                       QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    }
    return entries.join(u'\n').toStdString();
}

// A folder whose entries can be read and passed through but not changed (for
// the test's user; a test run as root starts the copies that must meet it as
// "nobody"). Writable again when the object goes.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path) : path_(path) {
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::ExeOther);
    }
    ~ReadOnlyFolder() { QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }

private:
    QString path_;
};

// What a folder holds, without the folder's own time of change.
std::string Entries(const QString &path) {
    const std::string listing = Listing(path);
    const size_t end = listing.find('\n');
    return end == std::string::npos ? std::string() : listing.substr(end + 1);
}

// The owner the lock file names, as Qt's QLockFile reads it.
qint64 LockOwner(const QString &path) {
    qint64 owner = 0;
    QLockFile reader(path);
    return reader.getLockInfo(&owner, nullptr, nullptr) ? owner : 0;
}

// A pid no process has: beyond the largest the system gives.
qint64 UnusedPid() {
    QFile limit(QStringLiteral("/proc/sys/kernel/pid_max"));
    const qint64 max = limit.open(QIODevice::ReadOnly) ? limit.readAll().trimmed().toLongLong() : 0;
    return (max > 0 ? max : 4194304) + 1;
}

// ---- tests -------------------------------------------------------------------------

class FolderLockTest : public DesktopTest {
protected:
    QString Folder() const { return folder.Path(QString()); }
};

// While a copy runs, a second start on its folder says so and changes no
// file, not even the lock's; once the first copy has ended normally, its lock
// is gone and the next start opens, and that start's lock is seen in turn by
// another process.
TEST_F(FolderLockTest, ASecondCopyIsRefusedAndTouchesNoFile) {
    folder.Write(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=00\r\n");
    folder.Write(QStringLiteral("Clienti.pro"), QByteArray(3151, ' '));
    folder.Write(QStringLiteral("Velmora.ini"), "[Contratti]\r\nNumero=12\r\n");

    auto first = std::make_unique<OtherCopy>(Folder());
    ASSERT_EQ(first->Report(), "held");
    const std::string before = Listing(Folder());
    ASSERT_NE(before.find("Velmora.lock"), std::string::npos);

    messages.Expect(MsgKind::Warning, kInUse);
    EXPECT_EQ(LockProgramFolder(), nullptr);
    messages.Verify();
    EXPECT_EQ(Listing(Folder()), before);

    // A normal exit releases the lock.
    EXPECT_EQ(first->End(), 0);
    first.reset();
    EXPECT_FALSE(folder.Exists(kLockFile));

    auto lock = LockProgramFolder();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->HeldBySystem());
    EXPECT_TRUE(lock->Marked());
    EXPECT_EQ(LockOwner(folder.Path(kLockFile)), QCoreApplication::applicationPid());

    OtherCopy second(Folder());
    EXPECT_EQ(second.Report(), kRefusedInUse);
    EXPECT_EQ(second.End(), 0);
    EXPECT_TRUE(folder.Exists(kLockFile));

    lock.reset();
    EXPECT_FALSE(folder.Exists(kLockFile));
}

// Two starts let go at the same instant, many times over: exactly one holds
// the folder, the other says so. Four folders at a time, a pair on each,
// every copy waiting at the same pipe.
TEST_F(FolderLockTest, TwoStartsAtTheSameInstantLetExactlyOneIn) {
    constexpr int kPairs = 120, kAtOnce = 4;
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    int held = 0, refused = 0;
    for (int round = 0; round < kPairs / kAtOnce; ++round) {
        const QString gate = work.filePath(QStringLiteral("gate%1").arg(round));
        ASSERT_EQ(mkfifo(QFile::encodeName(gate).constData(), 0600), 0);
        std::vector<std::unique_ptr<QTemporaryDir>> folders;
        std::vector<std::unique_ptr<OtherCopy>> copies;
        for (int pair = 0; pair < kAtOnce; ++pair) {
            folders.push_back(std::make_unique<QTemporaryDir>());
            ASSERT_TRUE(folders.back()->isValid());
            for (int i = 0; i < 2; ++i)
                copies.push_back(std::make_unique<OtherCopy>(folders.back()->path(), ChildUser::Same,
                                                             QStringLiteral("start-together"), QStringList{gate}));
        }
        for (auto &copy : copies) ASSERT_EQ(copy->Report(), "ready");
        // Every copy is at its door or about to be; this open lets them all
        // go at once, and the gate stays open for one that comes late.
        usleep(20000);
        const int gateEnd = open(QFile::encodeName(gate).constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(gateEnd, 0);
        for (int pair = 0; pair < kAtOnce; ++pair) {
            SCOPED_TRACE("round " + std::to_string(round) + ", pair " + std::to_string(pair));
            const std::string outcomes[] = {copies[2 * pair]->Report(), copies[2 * pair + 1]->Report()};
            const bool firstHeld = outcomes[0] == "held";
            EXPECT_EQ(outcomes[firstHeld ? 0 : 1], "held");
            EXPECT_EQ(outcomes[firstHeld ? 1 : 0], kRefusedInUse);
            held += outcomes[0] == "held";
            held += outcomes[1] == "held";
            refused += outcomes[0] == kRefusedInUse;
            refused += outcomes[1] == kRefusedInUse;
        }
        close(gateEnd);
        for (auto &copy : copies) EXPECT_EQ(copy->End(), 0);
        for (auto &f : folders) EXPECT_EQ(QDir(f->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
        if (HasFailure()) break;
    }
    EXPECT_EQ(held, kPairs);
    EXPECT_EQ(refused, kPairs);
}

// A copy that has made its lock file but not yet written its line in it
// holds the folder all the same: a start meanwhile, of another process or of
// this one, is refused; the first then writes its line and runs.
TEST_F(FolderLockTest, ACopyStillWritingItsLockKeepsTheFolder) {
    OtherCopy first(Folder(), ChildUser::Same, QStringLiteral("start-slowly"));
    ASSERT_EQ(first.Report(), "writing");
    ASSERT_TRUE(folder.Exists(kLockFile));
    EXPECT_EQ(folder.Read(kLockFile), QByteArray());
    const std::string before = Listing(Folder());

    OtherCopy second(Folder());
    EXPECT_EQ(second.Report(), kRefusedInUse);
    messages.Expect(MsgKind::Warning, kInUse);
    EXPECT_EQ(LockProgramFolder(), nullptr);
    messages.Verify();
    EXPECT_EQ(Listing(Folder()), before);

    first.GoOn();
    EXPECT_EQ(first.Report(), "held");
    EXPECT_EQ(LockOwner(folder.Path(kLockFile)), first.Pid());
    EXPECT_EQ(second.End(), 0);
    EXPECT_EQ(first.End(), 0);
    EXPECT_FALSE(folder.Exists(kLockFile));
}

// Whatever stands at the lock's name, or is done to it while a copy runs,
// the folder is held by one copy: a second start is refused and touches
// nothing; once the first has ended, what stood there stands there still and
// the next start runs.
TEST_F(FolderLockTest, TheFolderStaysHeldWhateverBecomesOfTheLockFile) {
    const struct {
        const char *what;
        std::function<void(const QString &path)> before;  // before the first start
        const char *first;
        std::function<void(const QString &path)> during;  // while the first runs
    } cases[] = {
        {"the lock file deleted by hand while the copy runs", [](const QString &) {}, "held",
         [](const QString &path) { ASSERT_TRUE(QFile::remove(path + u'/' + kLockFile)); }},
        {"a folder at the lock's name", [](const QString &path) { ASSERT_TRUE(QDir(path).mkdir(kLockFile)); },
         "unmarked", [](const QString &) {}},
        {"a dangling link at the lock's name",
         [](const QString &path) {
             ASSERT_EQ(symlink("nowhere/Velmora.lock", QFile::encodeName(path + u'/' + kLockFile).constData()), 0);
         },
         "unmarked", [](const QString &) {}},
        {"a pipe at the lock's name",
         [](const QString &path) {
             ASSERT_EQ(mkfifo(QFile::encodeName(path + u'/' + kLockFile).constData(), 0600), 0);
         },
         "unmarked", [](const QString &) {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        c.before(dir.path());
        const std::string atFirst = Entries(dir.path());

        auto first = std::make_unique<OtherCopy>(dir.path());
        ASSERT_EQ(first->Report(), c.first);
        c.during(dir.path());
        const std::string before = Listing(dir.path());

        OtherCopy second(dir.path());
        EXPECT_EQ(second.Report(), kRefusedInUse);
        EXPECT_EQ(second.End(), 0);
        EXPECT_EQ(Listing(dir.path()), before);

        EXPECT_EQ(first->End(), 0);
        first.reset();
        EXPECT_EQ(Entries(dir.path()), atFirst);

        OtherCopy next(dir.path());
        EXPECT_EQ(next.Report(), c.first);
        EXPECT_EQ(next.End(), 0);
    }
}

// Where no lock file can be made (a user who may write the archives but not
// the folder), one copy starts as it did before there was a lock, and the
// archives tell of their own failures; a second copy is refused all the same
// and touches no file.
TEST_F(FolderLockTest, AFolderWhereNoLockCanBeMadeStillStarts) {
    const struct {
        const char *folder;
        std::function<void(const QString &path)> prepare;
    } cases[] = {
        {"read-only", [](const QString &) {}},
        {"read-only, holding the lock of a copy killed before",
         [](const QString &path) {
             OtherCopy copy(path);
             EXPECT_EQ(copy.Report(), "held");
             copy.Kill();
             // Read-only, as a file of another user: it cannot be written over.
             EXPECT_TRUE(QFile::setPermissions(path + u'/' + kLockFile,
                                               QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        c.prepare(dir.path());
        QFile archive(dir.filePath(QStringLiteral("Clienti.pro")));
        ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
        archive.write(QByteArray(3151, ' '));
        archive.close();
        archive.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                               QFile::ReadOther | QFile::WriteOther);
        ReadOnlyFolder readOnly(dir.path());
        const QString unreachable = WhyChildCannotReach(ChildUser::Unprivileged, {dir.path()});
        if (!unreachable.isEmpty()) GTEST_SKIP() << unreachable.toStdString();
        const std::string before = Listing(dir.path());

        auto first = std::make_unique<OtherCopy>(dir.path(), ChildUser::Unprivileged);
        EXPECT_EQ(first->Report(), "unmarked");
        OtherCopy second(dir.path(), ChildUser::Unprivileged);
        EXPECT_EQ(second.Report(), kRefusedInUse);
        EXPECT_EQ(second.End(), 0);
        EXPECT_EQ(first->End(), 0);
        first.reset();
        EXPECT_EQ(Listing(dir.path()), before);
    }
}

// A lock whose copy is gone stops no start: taken over at once, with no box
// (the script fails on any) and nothing left beside it. Holding the folder,
// a lock file of this computer can only be a left-over, whatever process its
// pid names now; the line written over it reads, to Qt's QLockFile of an
// older copy, as a live owner it may not remove.
TEST_F(FolderLockTest, ALockLeftByACopyThatDiedIsTakenOver) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const struct {
        const char *left;
        std::function<void()> leave;
    } cases[] = {
        {"by a copy killed while it ran",
         [&] {
             OtherCopy copy(Folder());
             EXPECT_EQ(copy.Report(), "held");
             copy.Kill();
         }},
        {"empty, by a copy ended between making it and writing itself in it",
         [&] { folder.Write(kLockFile, QByteArray()); }},
        {"naming this computer and a pid no process has, as Qt 5.9 wrote it",
         [&] { folder.Write(kLockFile, QByteArray::number(UnusedPid()) + "\nvelmora\n" + host + '\n'); }},
        {"naming this computer, its machine and the pid of a process still running (another program)",
         [&] {
             folder.Write(kLockFile, "1\nvelmora\n" + host + '\n' + QSysInfo::machineUniqueId() + '\n' +
                                         QSysInfo::bootUniqueId() + '\n');
         }},
        {"naming this computer and this very process",
         [&] {
             folder.Write(kLockFile, QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                         QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8() +
                                         '\n' + host + '\n');
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.left);
        c.leave();
        ASSERT_TRUE(folder.Exists(kLockFile));

        const auto lock = LockProgramFolder();
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(lock->HeldBySystem());
        EXPECT_TRUE(lock->Marked());
        EXPECT_EQ(folder.Entries().join(u' ').toStdString(), "Velmora.lock");

        QLockFile older(folder.Path(kLockFile));
        older.setStaleLockTime(0);
        qint64 owner = 0;
        QString ownerHost, program;
        EXPECT_TRUE(older.getLockInfo(&owner, &ownerHost, &program));
        EXPECT_EQ(owner, QCoreApplication::applicationPid());
        EXPECT_EQ(ownerHost, QSysInfo::machineHostName());
        EXPECT_EQ(program, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        EXPECT_FALSE(older.tryLock(0));
        EXPECT_EQ(older.error(), QLockFile::LockFailedError);
        EXPECT_FALSE(older.removeStaleLockFile());
        EXPECT_TRUE(folder.Exists(kLockFile));
    }
}

// A copy from before the system's lock keeps only "Velmora.lock", locked
// while it runs: a start meanwhile is refused as by any copy of this
// computer, and touches no file.
TEST_F(FolderLockTest, ACopyThatKeepsOnlyTheLockFileIsRespected) {
    OtherCopy older(Folder(), ChildUser::Same, QStringLiteral("older-copy"));
    ASSERT_EQ(older.Report(), "held");
    const std::string before = Listing(Folder());

    OtherCopy copy(Folder());
    EXPECT_EQ(copy.Report(), kRefusedInUse);
    EXPECT_EQ(copy.End(), 0);
    EXPECT_EQ(Listing(Folder()), before);
    EXPECT_EQ(older.End(), 0);
}

// A lock file that names a copy whose end cannot be known here stops the
// start, which says whose it is, or that it cannot tell, and how to go on; it
// touches no file.
TEST_F(FolderLockTest, ALockOfAnotherComputerOrOfNobodyKnownStopsTheStart) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QByteArray otherMachine = QByteArray(machine.isEmpty() ? 32 : machine.size(), 'f');
    const struct {
        const char *lock;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"another computer's, as Qt 5.9 wrote it", "4242\nvelmora\nUFFICIO-2\n", OnOtherComputer(U("UFFICIO-2"))},
        {"another computer's, as Qt 6 writes it",
         "4242\nvelmora\nbanco-noleggi\n" + otherMachine + "\n0123-4567\n", OnOtherComputer(U("banco-noleggi"))},
        {"another computer of the same name", "4242\nvelmora\n" + host + '\n' + otherMachine + "\nb00t\n",
         OnOtherComputer(QString::fromUtf8(host))},
        {"garbage", "Velmora lock\r\n", kCannotTell},
        {"bytes of no text", QByteArray("\x00\x01\x02\xff\xfe\n\n\n", 8), kCannotTell},
        {"a pid and no computer", "4242\nvelmora\n", kCannotTell},
        {"an empty computer name and no machine", "4242\nvelmora\n\n", kCannotTell},
        {"a pid that is no pid", "-7\nvelmora\nUFFICIO-2\n", kCannotTell},
        {"a line cut short", "4242\nvelmora\nUFFICIO-2", kCannotTell},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lock);
        folder.Write(kLockFile, c.bytes);
        const std::string before = Listing(Folder());

        messages.Expect(MsgKind::Warning, c.message);
        EXPECT_EQ(LockProgramFolder(), nullptr);
        messages.Verify();
        EXPECT_EQ(Listing(Folder()), before);

        // The same from another process, which finds the folder free.
        OtherCopy copy(Folder());
        EXPECT_EQ(copy.Report(), BoxLine(MsgKind::Warning, c.message) + "\nrefused");
        EXPECT_EQ(copy.End(), 0);
        EXPECT_EQ(Listing(Folder()), before);
    }
}

// Where the file system keeps no flock locks (some network shares), the lock
// file decides alone: a copy of this computer stops the start while its
// process runs the program it names; an empty file only while a copy may
// still be writing it; what no copy writes at its name, or another
// computer's file, stops it with the message that says how to go on.
TEST_F(FolderLockTest, WithoutSystemLocksTheLockFileDecidesAlone) {
    struct Unsupported {
        Unsupported() { SetSystemLocksUnsupported(true); }
        ~Unsupported() { SetSystemLocksUnsupported(false); }
    } unsupported;
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted());
    auto setAge = [&](int seconds) {
        const QDateTime then = QDateTime::currentDateTime().addSecs(-seconds);
        QFile file(folder.Path(kLockFile));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(then, QFileDevice::FileModificationTime));
    };
    const struct {
        const char *found;
        std::function<void()> leave;
        QString refusal;  // empty: the start takes the folder
    } cases[] = {
        {"nothing", [] {}, QString()},
        {"a copy of this computer still running",
         [&] {
             folder.Write(kLockFile,
                          QByteArray::number(QCoreApplication::applicationPid()) + '\n' + self + '\n' + host + '\n');
         },
         kInUse},
        {"a copy of this computer whose pid no process has",
         [&] { folder.Write(kLockFile, QByteArray::number(UnusedPid()) + "\nvelmora\n" + host + '\n'); }, QString()},
        {"a copy of this computer whose pid another program has now",
         [&] { folder.Write(kLockFile, QByteArray::number(other.processId()) + "\nvelmora\n" + host + '\n'); },
         QString()},
        {"an empty file just made", [&] { folder.Write(kLockFile, QByteArray()); }, kInUse},
        {"an empty file a minute old",
         [&] {
             folder.Write(kLockFile, QByteArray());
             setAge(60);
         },
         QString()},
        {"another computer's", [&] { folder.Write(kLockFile, "4242\nvelmora\nUFFICIO-2\n"); },
         OnOtherComputer(U("UFFICIO-2"))},
        {"garbage", [&] { folder.Write(kLockFile, "????\n"); }, kCannotTell},
        {"a folder at its name", [&] { QDir(Folder()).mkdir(kLockFile); }, kCannotTell},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.found);
        c.leave();
        const std::string before = Listing(Folder());
        if (!c.refusal.isEmpty()) messages.Expect(MsgKind::Warning, c.refusal);
        auto lock = LockProgramFolder();
        messages.Verify();
        if (c.refusal.isEmpty()) {
            ASSERT_NE(lock, nullptr);
            EXPECT_FALSE(lock->HeldBySystem());
            EXPECT_TRUE(lock->Marked());
            EXPECT_EQ(LockOwner(folder.Path(kLockFile)), QCoreApplication::applicationPid());
            lock.reset();
            EXPECT_EQ(folder.Entries().size(), 0);
        } else {
            EXPECT_EQ(lock, nullptr);
            EXPECT_EQ(Listing(Folder()), before);
        }
        QFile::remove(folder.Path(kLockFile));
        QDir(Folder()).rmdir(kLockFile);
    }
    other.kill();
    other.waitForFinished();
}

// A lock file this copy may not read names nobody it can know: the start
// says how to go on and touches no file.
TEST_F(FolderLockTest, ALockThatCannotBeReadStopsTheStart) {
    folder.Write(kLockFile, "4242\nvelmora\nUFFICIO-2\n");
    ASSERT_TRUE(QFile::setPermissions(folder.Path(kLockFile), QFileDevice::Permissions()));
    // Root reads every file: the start is made as "nobody", who must reach
    // the folder (no more than that: it may not write there either).
    ASSERT_TRUE(QFile::setPermissions(Folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                    QFile::ExeOther));
    const QString unreachable = WhyChildCannotReach(ChildUser::Unprivileged, {Folder()});
    if (!unreachable.isEmpty()) GTEST_SKIP() << unreachable.toStdString();
    const std::string before = Listing(Folder());

    OtherCopy copy(Folder(), ChildUser::Unprivileged);
    EXPECT_EQ(copy.Report(), BoxLine(MsgKind::Warning, kCannotTell) + "\nrefused");
    EXPECT_EQ(copy.End(), 0);
    EXPECT_EQ(Listing(Folder()), before);
}

// A program a copy started, and left running when it ended (a viewer the
// desktop's opener started), does not keep the folder from the next start.
TEST_F(FolderLockTest, AProgramLeftRunningByACopyDoesNotHoldTheFolder) {
    auto copy = std::make_unique<OtherCopy>(Folder(), ChildUser::Same, QStringLiteral("start-and-leave"));
    ASSERT_EQ(copy->Report(), "held");
    const pid_t viewer = pid_t(std::stoll(copy->Report()));
    ASSERT_GT(viewer, 0);
    EXPECT_EQ(copy->End(), 0);
    copy.reset();
    ASSERT_EQ(kill(viewer, 0), 0) << "the program left running has ended already";

    const auto lock = LockProgramFolder();
    EXPECT_NE(lock, nullptr);
    kill(viewer, SIGKILL);
}

}  // namespace
}  // namespace vel::test
