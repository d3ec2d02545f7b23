// The desktop seams: whatever the program hands to the shell, the file dialog
// or the printer reaches the installed stand-in, and the real service is back
// once the stand-in is gone.
#include <QAbstractProxyModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "QtPrint.h"
#include "platform/Services.h"
#include "support/Fakes.h"
#include "support/TestHome.h"

namespace vel {
namespace {

// Opens the real file dialog on `folder` and runs `act` on it every 20 ms
// while it is open, until `act` says it is done (having accepted or
// rejected the dialog); returns what the dialog gave back.
QString RunFileDialog(const QString &folder, const QString &filter, const std::function<bool(QFileDialog *)> &act) {
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog && act(dialog)) poll.stop();
    });
    poll.start();
    return FileDialogs().GetOpenFileName(nullptr, QStringLiteral("Apri"), folder, filter);
}

TEST(DesktopSeams, CallsReachTheInstalledFakes) {
    {
        test::FakeShell shell;
        test::FakeFileDialog files;
        test::FakePrinter printer;
        files.answers.push_back(QStringLiteral("/tmp/logo.bmp"));

        Shell().Open(QStringLiteral("\"/home/velmora/Contratto 12.pdf\""));
        EXPECT_EQ(shell.opened, QStringList{QStringLiteral("\"/home/velmora/Contratto 12.pdf\"")});

        EXPECT_EQ(FileDialogs().GetOpenFileName(nullptr, "Logo", "/tmp", "Immagini (*.bmp)"),
                  QStringLiteral("/tmp/logo.bmp"));
        ASSERT_EQ(files.calls.size(), 1);
        EXPECT_EQ(files.calls[0].filter, QStringLiteral("Immagini (*.bmp)"));

        PrintJob job;
        job.title = QStringLiteral("Contratto");
        job.pages = PrintPages(QList<QPicture>{QPicture()});
        EXPECT_TRUE(Printing().Print(nullptr, job));
        Printing().Preview(nullptr, job);
        ASSERT_EQ(printer.printed.size(), 1u);
        EXPECT_EQ(printer.printed[0].title, QStringLiteral("Contratto"));
        EXPECT_EQ(printer.previewed.size(), 1u);

        EXPECT_EQ(&Shell(), static_cast<ShellService *>(&shell));
        EXPECT_EQ(&Printing(), static_cast<PrintService *>(&printer));
    }
    EXPECT_EQ(dynamic_cast<test::FakeShell *>(&Shell()), nullptr);
    EXPECT_EQ(dynamic_cast<test::FakeFileDialog *>(&FileDialogs()), nullptr);
    EXPECT_EQ(dynamic_cast<test::FakePrinter *>(&Printing()), nullptr);
}


// Qt's own file dialog writes a document's date and size in Italian, as the
// Italian locale writes them, and the chosen file comes back whole.
TEST(RealFileDialog, DatesAndSizesInItalianAndTheChosenFileComesBack) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Cliente.pdf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    file.close();
    QString date, size;
    EXPECT_EQ(RunFileDialog(folder.path(), QStringLiteral("Documenti (*.pdf)"),
                            [&](QFileDialog *dialog) {
                                // The rows as the dialog's detail view shows them.
                                const auto *files = dialog->findChild<QFileSystemModel *>();
                                const QAbstractProxyModel *proxy = dialog->proxyModel();
                                const QModelIndex row =
                                    proxy ? proxy->mapFromSource(files->index(path)) : files->index(path);
                                date = row.siblingAtColumn(3).data().toString();
                                size = row.siblingAtColumn(1).data().toString();
                                if (date.isEmpty()) return false;
                                dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                                    ->setText(QStringLiteral("Cliente.pdf"));
                                static_cast<QDialog *>(dialog)->accept();
                                return true;
                            }),
              path);
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    EXPECT_EQ(date, italian.toString(QFileInfo(path).lastModified(), QLocale::ShortFormat));
    EXPECT_EQ(size, italian.formattedDataSize(2048));
}

// Opened on the program's folder (as "Sfoglia" of the attachments is), the
// dialog lists the user's documents, not the program's hidden rollback file.
TEST(RealFileDialog, ListsNoHiddenFileOfTheProgram) {
    QTemporaryDir folder;
    for (const char *name : {"Cliente.pdf", ".Velmora.rollback"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    EXPECT_EQ(RunFileDialog(folder.path(), QStringLiteral("Tutti i file (*.*)"),
                            [&](QFileDialog *dialog) {
                                const auto *files = dialog->findChild<QFileSystemModel *>();
                                const QModelIndex root = files->index(folder.path());
                                listed.clear();
                                for (int row = 0; row < files->rowCount(root); ++row)
                                    listed << files->index(row, 0, root).data().toString();
                                if (!listed.contains(QStringLiteral("Cliente.pdf"))) return false;
                                static_cast<QDialog *>(dialog)->reject();
                                return true;
                            }),
              QString());
    EXPECT_EQ(listed, QStringList{QStringLiteral("Cliente.pdf")});
}

// The dialog keeps its history of folders in the configuration folder: a
// test process has one of its own, so the user's never fills with the
// suite's temporary folders.
TEST(RealFileDialog, KeepsItsHistoryInTheTestProcesssOwnConfiguration) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    ASSERT_FALSE(test::TestHome().isEmpty());
    EXPECT_TRUE(config.startsWith(test::TestHome() + u'/')) << config.toStdString();
    EXPECT_NE(QDir::cleanPath(config), QDir::cleanPath(QDir::homePath() + QStringLiteral("/.config")));

    QTemporaryDir folder;
    EXPECT_EQ(RunFileDialog(folder.path(), QStringLiteral("Documenti (*.pdf)"),
                            [](QFileDialog *dialog) {
                                static_cast<QDialog *>(dialog)->reject();
                                return true;
                            }),
              QString());
    // Qt wrote the folder into the process's own configuration, which lies
    // apart from the user's (checked above, without reading the user's).
    QFile own(config + QStringLiteral("/QtProject.conf"));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_TRUE(own.readAll().contains(QFile::encodeName(folder.path())));
}

}  // namespace
}  // namespace vel
