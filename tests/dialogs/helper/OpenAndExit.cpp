// Opens the text it is given through the desktop, as the program's commands
// do, then ends as the program does: its event loop over, its application
// and everything the application holds destroyed. Exit code 0 when the
// desktop took the text, 1 when not, 2 on a wrong call.
#include <QApplication>
#include <QTimer>

#include "dialogs/OpenURL.h"
#include "platform/Platform.h"

int main(int argc, char **argv) {
    if (argc != 2) return 2;
    vel::PrepareRendering();
    QApplication app(argc, argv);
    vel::InitPlatform();
    const QString command = QString::fromLocal8Bit(argv[1]);
    bool opened = false;
    QTimer::singleShot(0, &app, [&] {
        opened = vel::TMisc::Open(command);
        QCoreApplication::quit();
    });
    app.exec();
    return opened ? 0 : 1;
}
