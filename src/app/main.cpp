#include <QApplication>

#include "Startup.h"
#include "platform/Platform.h"
#include "shell/Password.h"

int main(int argc, char *argv[]) {
    vel::PrepareRendering();
    QApplication app(argc, argv);
    vel::InitPlatform();
    // Held until main returns, after the windows have been destroyed.
    const std::unique_ptr<vel::FolderLock> folderLock = vel::LockProgramFolder();
    if (!folderLock) return 1;
    vel::CreateWindows();
    vel::frmPassword->Show();
    const int code = app.exec();
    vel::DestroyWindows();
    return code;
}
