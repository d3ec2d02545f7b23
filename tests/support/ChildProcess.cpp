#include "ChildProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vel::test {
namespace {

std::map<QString, ChildMode> &Modes() {
    static std::map<QString, ChildMode> modes;
    return modes;
}

const QString kChildSwitch = QStringLiteral("--child");

struct Unprivileged {
    uid_t uid;
    gid_t gid;
};

Unprivileged Nobody() {
    const passwd *nobody = getpwnam("nobody");
    return {nobody ? nobody->pw_uid : 65534, nobody ? nobody->pw_gid : 65534};
}

// Whether "nobody" may run `program` and enter each of `folders`: 0 when it
// may, 1 when the program is out of its reach, 2 a folder, 3 when this
// process cannot become "nobody", -1 when it cannot tell.
int NobodyReaches(const QByteArray &program, const std::vector<QByteArray> &folders) {
    const Unprivileged nobody = Nobody();
    // Everything the forked child needs is made before the fork: between fork
    // and exit it calls only what a forked child of a threaded program may.
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nobody.gid) != 0 || setuid(nobody.uid) != 0) _exit(3);
        if (access(program.constData(), X_OK) != 0) _exit(1);
        for (const QByteArray &folder : folders)
            if (access(folder.constData(), R_OK | X_OK) != 0) _exit(2);
        _exit(0);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The test program as "nobody" can start it. In a tree only its owner may
// enter (a clone under /root) that is a copy of it in a folder of its own
// under the system's temporary folder, made once.
QString ProgramFor(ChildUser user) {
    const QString own = QCoreApplication::applicationFilePath();
    if (user == ChildUser::Same || geteuid() != 0) return own;
    static const QString program = [&own] {
        if (NobodyReaches(QFile::encodeName(own), {}) != 1) return own;
        static QTemporaryDir copies(QDir::tempPath() + QStringLiteral("/velmora-child-XXXXXX"));
        const QString copy = copies.filePath(QFileInfo(own).fileName());
        if (!copies.isValid() || !QFile::copy(own, copy)) return own;
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(copies.path(), open);
        QFile::setPermissions(copy, open);
        return copy;
    }();
    return program;
}

}  // namespace

bool RegisterChildMode(const QString &name, ChildMode mode) {
    Modes()[name] = std::move(mode);
    return true;
}

std::optional<int> RunChildMode(const QStringList &commandLine) {
    if (commandLine.size() < 3 || commandLine[1] != kChildSwitch) return std::nullopt;
    const auto mode = Modes().find(commandLine[2]);
    if (mode == Modes().end()) return 2;
    return mode->second(commandLine.mid(3));
}

QString WhyChildCannotReach(ChildUser user, const QStringList &paths) {
    if (user == ChildUser::Same || geteuid() != 0) return QString();
    const QString program = ProgramFor(user);
    std::vector<QByteArray> folders;
    for (const QString &path : paths) folders.push_back(QFile::encodeName(path));
    switch (NobodyReaches(QFile::encodeName(program), folders)) {
    case 0: return QString();
    case 1: return QStringLiteral("\"nobody\" cannot reach the test program %1").arg(program);
    case 2: return QStringLiteral("\"nobody\" cannot reach the test's folders %1").arg(paths.join(u' '));
    case 3: return QStringLiteral("cannot become \"nobody\"");
    default: return QStringLiteral("cannot tell what \"nobody\" may reach");
    }
}

void StartChild(QProcess &child, const QString &mode, const QStringList &arguments, ChildUser user) {
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (user == ChildUser::Unprivileged && geteuid() == 0) {
        const Unprivileged nobody = Nobody();
        // In the child, between fork and exec: a child that cannot leave root
        // ends at once rather than run a test that proves nothing.
        child.setChildProcessModifier([nobody] {
            if (setgroups(0, nullptr) != 0 || setgid(nobody.gid) != 0 || setuid(nobody.uid) != 0) _exit(125);
        });
    }
    child.start(ProgramFor(user), QStringList{kChildSwitch, mode} + arguments);
}

}  // namespace vel::test
