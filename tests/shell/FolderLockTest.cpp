// One copy of the program per folder. The other copy is a real second
// process (this test program started again), since a lock file is meant to be
// seen across processes.
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "common/ProgramFolder.h"
#include "support/ChildProcess.h"
#include "support/ProgramFixture.h"

namespace vel::test {
namespace {

const QString kLockFile = QStringLiteral("Velmora.lock");
const QString kInUse = U("Attenzione: Velmora \u00e8 gi\u00e0 in uso in questa cartella.\n\r\n\r"
                         "Chiudere la copia del programma gi\u00e0 aperta prima di avviarne un'altra.");

// ---- the other copy --------------------------------------------------------------

// The boxes of a child have nobody to answer them: it prints them instead.
class PrintedMessages final : public MessageService {
public:
    MsgButton Show(MsgKind kind, const QString &text) override {
        std::printf("box %s %s\n", KindName(kind).c_str(), text.toUtf8().toPercentEncoding().constData());
        return MsgButton::Ok;
    }
};

// The child: the start on the folder it is given, up to the claim of the
// folder; it prints what the claim came to and keeps what it holds until its
// input closes, then ends normally.
int StartOnFolder(const QStringList &arguments) {
    if (arguments.size() != 1) return 2;
    SetProgramFolder(arguments[0]);
    PrintedMessages messages;
    SetMessageService(&messages);
    {
        const std::unique_ptr<QLockFile> lock = LockProgramFolder();
        std::printf("%s\n", !lock ? "refused" : lock->isLocked() ? "held" : "unmarked");
        std::fflush(stdout);
        while (std::fgetc(stdin) != EOF) {
        }
    }
    SetMessageService(nullptr);
    return 0;
}
const bool registered = RegisterChildMode(QStringLiteral("start"), StartOnFolder);

class OtherCopy {
public:
    explicit OtherCopy(const QString &folder, ChildUser user = ChildUser::Same) {
        StartChild(process_, QStringLiteral("start"), {folder}, user);
    }
    ~OtherCopy() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();
        if (!process_.waitForFinished(30000)) process_.kill();
        process_.waitForFinished();
    }
    // The boxes its start showed ("box <kind> <text, percent-encoded>") and
    // what the claim of the folder came to ("held", "unmarked" or
    // "refused"), one a line.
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

private:
    QProcess process_;
};

std::string BoxLine(MsgKind kind, const QString &text) {
    return "box " + KindName(kind) + ' ' + text.toUtf8().toPercentEncoding().toStdString();
}

// Every entry of a folder, with its size, the time of its last change and its
// bytes' digest, and the folder's own time of change: an entry made and
// removed again changes that one. One a line.
std::string Listing(const QString &path) {
    QStringList entries{QString::number(QFileInfo(path).lastModified().toMSecsSinceEpoch())};
    for (const QFileInfo &entry :
         QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        QFile file(entry.filePath());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        entries << entry.fileName() + u' ' + QString::number(entry.size()) + u' ' +
                       QString::number(entry.lastModified().toMSecsSinceEpoch()) + u' ' +
                       QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
    }
    return entries.join(u'\n').toStdString();
}

// A folder whose entries can be read and passed through but not changed (for
// the test's user; a test run as root starts the copy that must meet it as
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
    EXPECT_TRUE(lock->isLocked());
    EXPECT_TRUE(folder.Exists(kLockFile));

    OtherCopy second(Folder());
    EXPECT_EQ(second.Report(), BoxLine(MsgKind::Warning, kInUse) + "\nrefused");
    EXPECT_EQ(second.End(), 0);
    EXPECT_TRUE(folder.Exists(kLockFile));

    lock.reset();
    EXPECT_FALSE(folder.Exists(kLockFile));
}

// A lock whose copy is gone stops no start: taken over at once, with no box
// (the script fails on any) and nothing left beside it.
TEST_F(FolderLockTest, ALockLeftByACopyThatDiedIsTakenOver) {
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
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.left);
        c.leave();
        ASSERT_TRUE(folder.Exists(kLockFile));

        const auto lock = LockProgramFolder();
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(lock->isLocked());
        qint64 owner = 0;
        EXPECT_TRUE(lock->getLockInfo(&owner, nullptr, nullptr));
        EXPECT_EQ(owner, QCoreApplication::applicationPid());
        EXPECT_EQ(folder.Entries().join(u' ').toStdString(), "Velmora.lock");
    }
}

// Where no lock can be made, the program starts as it did before there was
// one: the archives will tell of their own failures.
TEST_F(FolderLockTest, AFolderWhereNoLockCanBeMadeStillStarts) {
    const struct {
        const char *folder;
        bool readOnly;
        std::function<void(const QString &path)> prepare;
    } cases[] = {
        {"read-only", true, [](const QString &) {}},
        {"read-only, holding the lock of a copy killed before",
         true,
         [](const QString &path) {
             OtherCopy copy(path);
             EXPECT_EQ(copy.Report(), "held");
             copy.Kill();
             EXPECT_TRUE(QFileInfo::exists(path + u'/' + kLockFile));
         }},
        {"with a folder at the lock's name", false,
         [](const QString &path) { QDir(path).mkdir(kLockFile); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        c.prepare(dir.path());
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (c.readOnly) readOnly = std::make_unique<ReadOnlyFolder>(dir.path());
        const std::string before = Listing(dir.path());

        OtherCopy copy(dir.path(), c.readOnly ? ChildUser::Unprivileged : ChildUser::Same);
        EXPECT_EQ(copy.Report(), "unmarked");
        EXPECT_EQ(copy.End(), 0);
        EXPECT_EQ(Listing(dir.path()), before);
    }
}

}  // namespace
}  // namespace vel::test
