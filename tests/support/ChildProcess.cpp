#include "ChildProcess.h"

#include <QCoreApplication>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <unistd.h>

namespace vel::test {
namespace {

std::map<QString, ChildMode> &Modes() {
    static std::map<QString, ChildMode> modes;
    return modes;
}

const QString kChildSwitch = QStringLiteral("--child");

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

void StartChild(QProcess &child, const QString &mode, const QStringList &arguments, ChildUser user) {
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (user == ChildUser::Unprivileged && geteuid() == 0) {
        const passwd *nobody = getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        // In the child, between fork and exec: a child that cannot leave root
        // ends at once rather than run a test that proves nothing.
        child.setChildProcessModifier([uid, gid] {
            if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(125);
        });
    }
    child.start(QCoreApplication::applicationFilePath(), QStringList{kChildSwitch, mode} + arguments);
}

}  // namespace vel::test
