#pragma once
// A test program started again by one of its own tests, as a process of its
// own: a second copy of the program beside the test. The test file registers
// a mode by name; the child, started with "--child <mode> <arguments>", runs
// that mode instead of the tests and ends with its result.
#include <QProcess>
#include <QStringList>
#include <functional>
#include <optional>

namespace vel::test {

using ChildMode = std::function<int(const QStringList &arguments)>;

// Registers a mode; call it from a static initialiser of the test file.
bool RegisterChildMode(const QString &name, ChildMode mode);
// The result of the mode the command line names, or nothing when it names
// none (the tests run).
std::optional<int> RunChildMode(const QStringList &commandLine);

enum class ChildUser {
    Same,           // the test's own user
    Unprivileged,   // "nobody" when the test runs as root, who may write in any folder
};

// Why a child started as `user` could not run on `paths` (each to be read
// and passed through), or an empty text when it can: a test that needs such
// a child skips with the reason. In a tree only its owner may enter (a clone
// under /root) "nobody" runs a copy of this program made for it.
QString WhyChildCannotReach(ChildUser user, const QStringList &paths);

// Starts this program in `mode`, its error output passed on to the test's.
void StartChild(QProcess &child, const QString &mode, const QStringList &arguments,
                ChildUser user = ChildUser::Same);

}  // namespace vel::test
