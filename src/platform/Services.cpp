#include "Services.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QtMath>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Form.h"
#include "MessageBox.h"

extern char **environ;

namespace vel {
namespace {

// The program hands over a document's full path in double quotes, a
// "mailto:" text in double quotes, or a bare web address.
enum class ShellTarget { Document, Mail, Link };

QString Unquoted(const QString &command) {
    QString target = command.trimmed();
    if (target.size() >= 2 && target.startsWith(u'"') && target.endsWith(u'"'))
        target = target.mid(1, target.size() - 2);
    return target;
}

ShellTarget KindOf(const QString &target) {
    if (target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive)) return ShellTarget::Mail;
    if (target.contains(QLatin1String("://")) || target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return ShellTarget::Link;
    return ShellTarget::Document;
}

// How long the desktop's opener may take to say whether a program took the
// text. On a desktop it does not know, xdg-open runs the program it found in
// the foreground and ends only with it: still running after this wait, the
// opener has handed the text over. Its answer that no program is set (a PDF
// with no viewer installed, a document of an unknown type, under a plain
// window manager) came in 0.8 to 1 s on an idle machine; the wait is a little
// more than that, since a viewer that stays with the opener keeps the program
// waiting this long on every document. A later answer (1.2 to 1.5 s on a
// busy machine, 3.8 s seen with eight compilers running) still brings its
// warning, when it comes: the wait decides only how long input is held off.
constexpr int kOpenerWaitMs = 1500;

// The wait as a test has set it: a test cannot let the opener's answer race
// the clock, so it stretches the wait and says itself when its time is up.
int g_openerWaitMs = kOpenerWaitMs;
OpenerWaitBegun g_openerWaitBegun;

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// While the program waits for the opener's answer, keys, clicks, the wheel,
// touches and drops are dropped, not kept for later: kept, they would run
// once the answer came, and a second click on the command that opened a
// document would run the command again. Windows keep painting and timers
// keep running; the busy cursor says why nothing answers. Both end with
// the wait, however it ends.
class InputHeldOff final : public QObject {
public:
    InputHeldOff() {
        QCoreApplication::instance()->installEventFilter(this);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~InputHeldOff() override {
        QGuiApplication::restoreOverrideCursor();
        QCoreApplication::instance()->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return IsUserInput(event->type()); }
};

// The desktop's opener as a process of the program's own making. Qt's
// QProcess ends its process when it is destroyed, at the latest with the
// application; the opener must outlive the program, since on some desktops
// xdg-open becomes (exec) the viewer or the mail draft it starts. So it is
// started here, never ended, and reaped as soon as it ends, heard through a
// pidfd (readable once the process has ended) or, on a kernel without one,
// looked at four times a second. At exit it is simply left running, and the
// system takes it over.
class OpenerProcess final : public QObject {
public:
    using QObject::QObject;
    ~OpenerProcess() override {
        if (pidfd_ >= 0) ::close(pidfd_);
    }

    // Starts the opener with the text as its one argument and no input;
    // false when it cannot be started.
    bool Start(const QString &program, const QString &argument) {
        const QByteArray path = QFile::encodeName(program);
        const QByteArray text = QFile::encodeName(argument);
        char *argv[] = {const_cast<char *>(path.constData()), const_cast<char *>(text.constData()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // The programs it starts get the signals as a program started from
        // the desktop does: none blocked, a broken pipe fatal.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        pid_t pid = 0;
        const int failed = posix_spawn(&pid, path.constData(), &actions, &attributes, argv, environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (failed) return false;
        pid_ = pid;
        // Not reaped yet, the process keeps its id: no other can take it.
        // Headers older than the call leave the number out; such a system
        // is looked at on the timer, as is a kernel that refuses the call.
#ifdef SYS_pidfd_open
        pidfd_ = int(::syscall(SYS_pidfd_open, pid, 0));
#endif
        if (pidfd_ >= 0) {
            endNotifier_ = new QSocketNotifier(qintptr(pidfd_), QSocketNotifier::Read, this);
            connect(endNotifier_, &QSocketNotifier::activated, this, &OpenerProcess::Reap);
        } else {
            lookTimer_ = new QTimer(this);
            connect(lookTimer_, &QTimer::timeout, this, &OpenerProcess::Reap);
            lookTimer_->start(250);
        }
        return true;
    }

    bool Running() const { return pid_ > 0; }
    // Its wait status, once it has ended; -1 when the system reaped it.
    int Status() const { return status_; }
    // Runs once, when it has ended.
    std::function<void()> ended;

    // Takes the opener's end, if it has come.
    void Reap() {
        if (pid_ <= 0) return;
        int status = 0;
        pid_t reaped;
        do reaped = ::waitpid(pid_, &status, WNOHANG);
        while (reaped < 0 && errno == EINTR);
        if (reaped == 0) return;
        status_ = reaped == pid_ ? status : -1;
        pid_ = 0;
        if (endNotifier_) endNotifier_->setEnabled(false);
        if (lookTimer_) lookTimer_->stop();
        if (pidfd_ >= 0) ::close(pidfd_);
        pidfd_ = -1;
        if (ended) ended();
    }

private:
    pid_t pid_ = 0;
    int pidfd_ = -1;
    int status_ = -1;
    QSocketNotifier *endNotifier_ = nullptr;
    QTimer *lookTimer_ = nullptr;
};

// Warnings for late answers that came while the program was waiting on
// another opening: a box shown then could never be answered (its keys and
// clicks are dropped until the wait ends, and the wait cannot end while the
// box is open), so they are shown once that wait is over.
int g_openerWaits = 0;
QStringList g_heldWarnings;

void WarnLate(const QString &command) {
    if (g_openerWaits > 0) {
        g_heldWarnings.append(command);
        return;
    }
    WarnCannotOpen(command);
}

// Shown from the event loop, never from within the handling of the
// opener's end.
void QueueLateWarning(const QString &command) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), [command] { WarnLate(command); }, Qt::QueuedConnection);
}

// The time of one opening's wait.
class OpenerWait final {
public:
    OpenerWait() { ++g_openerWaits; }
    ~OpenerWait() {
        if (--g_openerWaits > 0) return;
        for (const QString &command : std::exchange(g_heldWarnings, {})) QueueLateWarning(command);
    }
    OpenerWait(const OpenerWait &) = delete;
    OpenerWait &operator=(const OpenerWait &) = delete;
};

// Runs the desktop's opener and waits for its answer: xdg-open ends with 0
// when a program took the text, 3 when no program is set for it, 4 when the
// program failed, 1 or 2 on a call it cannot use. An opener that has not
// answered within the wait counts as having handed the text over; should it
// then end with 3 or 4, the command's warning comes at that moment. Any
// other late end is no answer of the opener's: where it became its viewer,
// the viewer's own end.
bool RunOpener(const QString &opener, const QString &target, const QString &command) {
    auto *process = new OpenerProcess(QCoreApplication::instance());
    {
        QEventLoop loop;
        process->ended = [&loop] { loop.quit(); };
        QTimer::singleShot(g_openerWaitMs, &loop, &QEventLoop::quit);
        const OpenerWait wait;
        const InputHeldOff heldOff;
        if (!process->Start(opener, target)) {
            delete process;
            return false;
        }
        if (g_openerWaitBegun) {
            // Queued, so that it may be called before the loop runs, and
            // harmless once this wait is over.
            const QPointer<QEventLoop> waiting(&loop);
            g_openerWaitBegun([waiting] {
                if (waiting) QMetaObject::invokeMethod(waiting.data(), &QEventLoop::quit, Qt::QueuedConnection);
            });
        }
        loop.exec();
    }
    process->ended = nullptr;
    process->Reap();
    if (!process->Running()) {
        const int status = process->Status();
        delete process;
        return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    process->ended = [process, command] {
        const int status = process->Status();
        if (status != -1 && WIFEXITED(status) && (WEXITSTATUS(status) == 3 || WEXITSTATUS(status) == 4))
            QueueLateWarning(command);
        process->deleteLater();
    };
    return true;
}

// The desktop's opener when the system has one (a document goes to it as its
// path); without it Qt's own way of opening, which can only say whether it
// found a program to start.
bool OpenUrl(const QUrl &url, const QString &command) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return QDesktopServices::openUrl(url);
    return RunOpener(opener, url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded), command);
}

// Nothing goes through a shell command line.
class RealShell final : public ShellService {
public:
    bool Open(const QString &command) override {
        const QString target = Unquoted(command);
        switch (KindOf(target)) {
        case ShellTarget::Mail:
            return OpenUrl(QUrl(target, QUrl::TolerantMode), command);
        case ShellTarget::Link:
            return OpenUrl(target.contains(QLatin1String("://"))
                               ? QUrl(target, QUrl::TolerantMode)
                               : QUrl(QStringLiteral("http://") + target, QUrl::TolerantMode),
                           command);
        case ShellTarget::Document:
            // The desktop may start a viewer that only then finds nothing.
            if (!QFileInfo::exists(target)) return false;
            return OpenUrl(QUrl::fromLocalFile(target), command);
        }
        return false;
    }
};

QString CannotOpenMessage(const QString &command) {
    const QString target = Unquoted(command);
    switch (KindOf(target)) {
    case ShellTarget::Mail:
        return QStringLiteral("Attenzione: impossibile avviare il programma di posta elettronica.\r\n\r\n"
                              "Verificare che nel sistema sia installato e configurato un programma di posta "
                              "elettronica.");
    case ShellTarget::Link:
        return QStringLiteral("Attenzione: impossibile aprire l'indirizzo ") + target +
               QStringLiteral(".\r\n\r\nVerificare che nel sistema sia installato un browser web.");
    case ShellTarget::Document:
        break;
    }
    return QStringLiteral("Attenzione: impossibile aprire il documento ") + target +
           QStringLiteral(".\r\n\r\nVerificare che il documento esista e che nel sistema sia installato un "
                          "programma in grado di aprirlo.");
}

// The file dialog's dates and sizes in the program's language. Qt's own file
// dialog writes them in the system's locale, not in the program's (Italian
// whatever the system's): under an English or C locale its "Data di modifica"
// column would read "11 Dec 2026". A desktop's own file dialog, where there
// is one, speaks the desktop's language and takes no part in this.
class ItalianFileDetails final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role == Qt::DisplayRole && files && (index.column() == 1 || index.column() == 3)) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == 3) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
            if (!files->isDir(source)) return QLocale().formattedDataSize(files->size(source));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

class RealFileDialogs final : public FileDialogService {
public:
    QString GetOpenFileName(QWidget *parent, const QString &title, const QString &folder,
                            const QString &filter) override {
        QFileDialog dialog(parent, title, folder, filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setProxyModel(new ItalianFileDetails(&dialog));
        if (ExecModal(dialog) != QDialog::Accepted) return QString();
        return dialog.selectedFiles().value(0);
    }
};

// Pages recorded as pictures beforehand.
class PictureSource final : public PageSource {
public:
    explicit PictureSource(QList<QPicture> pictures) : pictures_(std::move(pictures)) {}
    qsizetype PageCount() const override { return pictures_.size(); }
    QSize PageSize(qsizetype index) const override { return pictures_.at(index).boundingRect().size(); }
    void PaintPage(QPainter &painter, qsizetype index) const override {
        // Drawing a picture scales it by the device's resolution over 96 dots
        // per inch, on top of the painter's points.
        const QPaintDevice *device = painter.device();
        painter.save();
        painter.scale(96.0 / device->logicalDpiX(), 96.0 / device->logicalDpiY());
        painter.drawPicture(0, 0, pictures_.at(index));
        painter.restore();
    }
    QPicture Picture(qsizetype index) const override { return pictures_.at(index); }

private:
    QList<QPicture> pictures_;
};

// Each page painted when the printer reaches it, in points of the sheet.
void PaintJob(QPrinter &printer, const PrintJob &job) {
    QPainter painter;
    if (!painter.begin(&printer)) throw std::runtime_error("la stampante non risponde");
    for (qsizetype i = 0; i < job.pages.size(); ++i) {
        if (i > 0 && !printer.newPage()) throw std::runtime_error("impossibile passare alla pagina seguente");
        painter.save();
        // Drawing a picture scales it by the device's resolution over 96 dots
        // per inch; the pages were once drawn that way, and are drawn at the
        // very same scale straight onto the printer: 96 over 72 points to the
        // inch, then the device's resolution over 96.
        painter.scale(96.0 / 72.0, 96.0 / 72.0);
        painter.scale(printer.logicalDpiX() / 96.0, printer.logicalDpiY() / 96.0);
        job.pages.Paint(painter, i);
        painter.restore();
    }
    painter.end();
}

// The preview opens with the page at its real size (zoom 100 %), in a window
// that takes most of the screen: as wide as the page where the screen allows,
// as high as the screen, so that the page can be read as it opens.
void OpenAtFullSize(QPrintPreviewDialog &dialog, const QPageLayout &layout) {
    if (auto *preview = dialog.findChild<QPrintPreviewWidget *>()) {
        preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview->setZoomFactor(1.0);
    }
    // The toolbar's "fit" buttons no longer stand for the zoom shown.
    for (QAction *action : dialog.findChildren<QAction *>())
        if (action->objectName().startsWith(QLatin1String("fit"))) action->setChecked(false);
    const QRect screen = dialog.screen()->availableGeometry();
    const int pageWidth = qCeil(layout.fullRect(QPageLayout::Inch).width() * dialog.logicalDpiX());
    // Beside the page: the grey border around it and the scroll bar.
    const QSize size(std::min(screen.width() * 9 / 10, pageWidth + 120), screen.height() * 9 / 10);
    dialog.resize(size);
    dialog.move(screen.center() - QPoint(size.width() / 2, size.height() / 2));
}

// The sheet keeps the layout its report gives it: the preview offers no
// other orientation and no page setup, which would print a portrait sheet
// laid on a landscape page, cut. The actions are known by their texts as
// the preview itself translates them.
void OfferNoOtherLayout(QPrintPreviewDialog &dialog) {
    const QString hidden[] = {QCoreApplication::translate("QPrintPreviewDialog", "Portrait"),
                              QCoreApplication::translate("QPrintPreviewDialog", "Landscape"),
                              QCoreApplication::translate("QPrintPreviewDialog", "Page setup")};
    for (QAction *action : dialog.findChildren<QAction *>())
        if (std::find(std::begin(hidden), std::end(hidden), action->text()) != std::end(hidden))
            action->setVisible(false);
}

class RealPrinting final : public PrintService {
public:
    bool Print(QWidget *parent, const PrintJob &job) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(job.layout);
        printer.setFullPage(true);
        printer.setDocName(job.title);
        QPrintDialog dialog(&printer, parent);
        if (ExecModal(dialog) != QDialog::Accepted) return false;
        PaintJob(printer, job);
        return true;
    }

    void Preview(QWidget *parent, const PrintJob &job) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageLayout(job.layout);
        printer.setFullPage(true);
        printer.setDocName(job.title);
        QPrintPreviewDialog dialog(&printer, parent);
        // The preview asks for the pages from within its own event loop, which
        // no exception may cross: a failure closes the preview and is raised
        // once the loop is over.
        std::exception_ptr failure;
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&job, &dialog, &failure](QPrinter *p) {
            if (failure) return;
            try {
                PaintJob(*p, job);
            } catch (...) {
                failure = std::current_exception();
                QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        });
        OfferNoOtherLayout(dialog);
        OpenAtFullSize(dialog, job.layout);
        ExecModal(dialog);
        if (failure) std::rethrow_exception(failure);
    }
};

ShellService *g_shell = nullptr;
FileDialogService *g_files = nullptr;
PrintService *g_print = nullptr;

}  // namespace

PrintPages::PrintPages(QList<QPicture> pictures)
    : source_(std::make_shared<const PictureSource>(std::move(pictures))) {}

QPicture PageSource::Picture(qsizetype index) const {
    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(0, 0), PageSize(index)));
    QPainter painter(&picture);
    PaintPage(painter, index);
    painter.end();
    return picture;
}

ShellService &Shell() {
    static RealShell real;
    return g_shell ? *g_shell : real;
}

bool OpenOnDesktop(const QString &command) {
    if (Shell().Open(command)) return true;
    WarnCannotOpen(command);
    return false;
}

void SetOpenerWaitForTests(int milliseconds, OpenerWaitBegun begun) {
    g_openerWaitMs = milliseconds;
    g_openerWaitBegun = std::move(begun);
}

void RestoreOpenerWait() {
    g_openerWaitMs = kOpenerWaitMs;
    g_openerWaitBegun = nullptr;
}

void WarnCannotOpen(const QString &command) { MessageDlg(MsgKind::Warning, CannotOpenMessage(command)); }

FileDialogService &FileDialogs() {
    static RealFileDialogs real;
    return g_files ? *g_files : real;
}
PrintService &Printing() {
    static RealPrinting real;
    return g_print ? *g_print : real;
}
void SetShellService(ShellService *service) { g_shell = service; }
void SetFileDialogService(FileDialogService *service) { g_files = service; }
void SetPrintService(PrintService *service) { g_print = service; }

}  // namespace vel
