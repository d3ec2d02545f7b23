/*
 * Tests the login window frmPassword: its look; how a typed password is compared with the one
 * stored in unins000.dll; what it reports when that file is missing, corrupt, unreadable or a
 * named pipe; the enabling of OK; the focus frames; the tab order; and the Esci and Cambia
 * password buttons. A test writes the password file, or leaves it out, in the test folder and then
 * calls StartLogin. The stored value goes in through WritePassword, or raw as text in an [Accesso]
 * section under a Valore key. Each expected message box is queued on `messages` before the action
 * that raises it.
 */
#include "ShellFixture.h"

#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "support/PipeTrap.h"

namespace vel::test {
namespace {

// The two boxes a login can raise. A refused password also empties the edit; a file that cannot be
// read or decoded leaves the typed text in place.
const QString kWrong = QStringLiteral("Attenzione: password errata.");
const QString kReadFailure = QStringLiteral(
    "Attenzione: si \u00e8 verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");

class LoginTest : public ShellTest {
protected:
    // Enter in the edit submits just as OK does, which OkButtonRunsTheSameCheck confirms.
    void TypeAndEnter(const QString &text) {
        Type(frmPassword->txtPassword, text);
        Press(frmPassword->txtPassword, Qt::Key_Return);
    }
};

TEST_F(LoginTest, LoginWindowLooksAsDesigned) {
    EXPECT_EQ(frmPassword->Caption(), QStringLiteral(" Velmora - Autenticazione"));
    EXPECT_EQ(frmPassword->size(), QSize(388, 405));
    EXPECT_EQ(frmPassword->lblRigo05->text(), QStringLiteral("Immetti la password e premi OK."));
    EXPECT_EQ(frmPassword->cmdOK->text(), QStringLiteral("OK"));
    EXPECT_EQ(frmPassword->cmdEsci->text(), QStringLiteral("Esci"));
    EXPECT_EQ(frmPassword->btnCambiaPassword->text(), QStringLiteral("Cambia password"));
    EXPECT_EQ(frmPassword->txtPassword->echoMode(), QLineEdit::Password);
    // With the edit empty, OK starts out disabled.
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_FALSE(frmPassword->lblMemory->isVisible());
}

TEST_F(LoginTest, CorrectPasswordShowsLauncherAndHidesLogin) {
    // The stored value is upper case. The typed text matches it despite blanks or a tab around it
    // and whatever the case of its ASCII letters.
    const struct {
        const char *stored;
        const char *typed;
    } cases[] = {
        {"BRUGHIERAVOLPE", "brughieravolpe"},
        {"BRUGHIERAVOLPE", "  BrUgHiErAvOlPe \t"},
        {"DUE PAROLE", "due parole"},
        {"P\u00c0SS", "p\u00c0ss"},  // an accented letter keeps the case it was stored in
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        WritePassword(QString::fromUtf8(c.stored));
        // The launcher is hidden again so that its visibility afterwards proves this case's login,
        // not the previous one's.
        frmAvvio->Hide();
        StartLogin();
        // Emptied so that only this case's text is in the edit.
        frmPassword->txtPassword->clear();
        TypeAndEnter(QString::fromUtf8(c.typed));
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(frmPassword->isVisible());
        // A correct password does not ask the program to end.
        EXPECT_FALSE(TerminateRequested());
    }
}

TEST_F(LoginTest, WrongPasswordIsRefusedAndEditEmptied) {
    // Near misses: an inner blank, one letter short, a lowercase accented letter, and a single
    // letter.
    const char *typed[] = {"brughiera volpe", "brughieravolp", "p\u00e0ss", "x"};
    WritePassword(QStringLiteral("BRUGHIERAVOLPE"));
    StartLogin();
    for (const char *t : typed) {
        SCOPED_TRACE(t);
        messages.Expect(MsgKind::Plain, kWrong);
        TypeAndEnter(QString::fromUtf8(t));
        // Each refusal empties the edit and disables OK, so the next case types into an empty edit
        // with the focus back on it.
        EXPECT_EQ(frmPassword->txtPassword->text(), QString());
        EXPECT_EQ(Focused(), frmPassword->txtPassword);
        EXPECT_TRUE(frmPassword->isVisible());
        EXPECT_FALSE(frmAvvio->isVisible());
        EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    }
}

TEST_F(LoginTest, OkButtonRunsTheSameCheck) {
    WritePassword(QStringLiteral("SEGRETA"));
    StartLogin();
    Type(frmPassword->txtPassword, QStringLiteral("segreta"));
    ASSERT_TRUE(frmPassword->cmdOK->isEnabled());
    Click(frmPassword->cmdOK);
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(LoginTest, MissingFileSectionOrKeyMeansNoPasswordMatches) {
    // No file, a file without the [Accesso] section, and the section without Valore. All three are
    // treated as a wrong password, not as a read failure.
    const QByteArray files[] = {
        QByteArray(),  // no file at all
        "[Altro]\r\nValore=618737DDC996F98544C1642B7C06\r\n",
        "[Accesso]\r\nNome=618737DDC996F98544C1642B7C06\r\n",
    };
    for (const QByteArray &content : files) {
        SCOPED_TRACE(content.toStdString());
        // The empty entry comes first and writes nothing, so in that case the file does not exist
        // yet.
        if (!content.isEmpty()) folder.Write(QStringLiteral("unins000.dll"), content);
        StartLogin();
        messages.Expect(MsgKind::Plain, kWrong);
        TypeAndEnter(QStringLiteral("brughieravolpe"));
        EXPECT_FALSE(frmAvvio->isVisible());
    }
}

TEST_F(LoginTest, UnreadableOrCorruptPasswordFileIsReported) {
    StartLogin();
    // Not hexadecimal.
    folder.Write(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=61ZZ37\r\n");
    messages.Expect(MsgKind::Plain, kReadFailure);
    TypeAndEnter(QStringLiteral("brughieravolpe"));
    // A read failure keeps the typed text, unlike a refusal.
    EXPECT_EQ(frmPassword->txtPassword->text(), QStringLiteral("brughieravolpe"));
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());

    // A file that exists but cannot be read.
    QFile::remove(folder.Path(QStringLiteral("unins000.dll")));
    folder.Block(QStringLiteral("unins000.dll"));
    messages.Expect(MsgKind::Plain, kReadFailure);
    Press(frmPassword->txtPassword, Qt::Key_Return);
    EXPECT_FALSE(frmAvvio->isVisible());
}

// A named pipe at the password file's name is a file that cannot be read:
// the login says so at once instead of waiting on the pipe.
TEST_F(LoginTest, APasswordFileThatIsANamedPipeIsReported) {
    StartLogin();
    PipeTrap pipe(folder.Path(QStringLiteral("unins000.dll")));
    ASSERT_TRUE(pipe.Made());
    messages.Expect(MsgKind::Plain, kReadFailure);
    TypeAndEnter(QStringLiteral("brughieravolpe"));
    messages.Verify();
    EXPECT_FALSE(frmAvvio->isVisible());
    // The trap reports that the pipe was never opened.
    EXPECT_FALSE(pipe.Opened());
}

// Blanks alone count as empty: OK stays disabled, and Enter raises no box. None is expected, so a
// box would fail the test.
TEST_F(LoginTest, BlankPasswordNeverEnablesOkAndEnterDoesNothing) {
    WritePassword(QStringLiteral("BRUGHIERAVOLPE"));
    StartLogin();
    Type(frmPassword->txtPassword, QStringLiteral("   "));
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    Press(frmPassword->txtPassword, Qt::Key_Return);  // no box expected
    EXPECT_TRUE(frmPassword->isVisible());
    // OK follows the text on every change: "   a" enables it, and one backspace back to "   "
    // disables it again.
    Type(frmPassword->txtPassword, QStringLiteral("a"));
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
    Press(frmPassword->txtPassword, Qt::Key_Backspace);
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
}

TEST_F(LoginTest, FocusFrameFollowsTheEdit) {
    StartLogin();
    EXPECT_EQ(Focused(), frmPassword->txtPassword);
    // The yellow frame is shown only while the edit has the focus, and hides once another control
    // takes it.
    EXPECT_TRUE(frmPassword->effPassword->isVisible());
    frmPassword->cmdEsci->setFocus();
    EXPECT_FALSE(frmPassword->effPassword->isVisible());
}

// Minimised by the window manager, the login and the password change
// come back at once, and the yellow frame is around the edit that still has
// the focus (the only one framed), as before the minimise.
TEST_F(LoginTest, ARefusedMinimiseLeavesTheFrameAroundTheFocusedEdit) {
    // Pairs each edit with the focus frame drawn around it.
    struct Framed {
        Edit *edit;
        FocusFrame *frame;
    };
    const struct {
        const char *name;
        bool changePassword;
        int focused;  // index in the window's framed edits
    } cases[] = {{"login", false, 0}, {"change, old password", true, 0}, {"change, confirmation", true, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        StartLogin();
        Form *window = frmPassword;
        std::vector<Framed> framed{{frmPassword->txtPassword, frmPassword->effPassword}};
        if (c.changePassword) {
            Click(frmPassword->btnCambiaPassword);
            ShowActive(frmCambiaPassword);
            window = frmCambiaPassword;
            framed = {{frmCambiaPassword->txtPasswordOld, frmCambiaPassword->effPasswordOld},
                      {frmCambiaPassword->txtPasswordNew, frmCambiaPassword->effPasswordNew},
                      {frmCambiaPassword->txtConferma, frmCambiaPassword->effConferma}};
        }
        Edit *edit = framed[c.focused].edit;
        edit->setFocus();
        ASSERT_TRUE(framed[c.focused].frame->isVisible());

        window->setWindowState(Qt::WindowMinimized);
        // Lets the window handle the state change before its state, focus and frames are checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(window->windowState(), Qt::WindowNoState);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Focused(), edit);
        // Only the focused edit's frame is visible, in both windows.
        for (std::size_t i = 0; i < framed.size(); ++i)
            EXPECT_EQ(framed[i].frame->isVisible(), int(i) == c.focused) << framed[i].edit->objectName().toStdString();

        // The change window is closed before the next case starts the login again.
        if (c.changePassword) Click(frmCambiaPassword->cmdEsci);
    }
}

TEST_F(LoginTest, TabOrder) {
    StartLogin();
    QWidget *expected[] = {frmPassword->cmdOK, frmPassword->cmdEsci, frmPassword->btnCambiaPassword};
    Type(frmPassword->txtPassword, QStringLiteral("x"));  // enables OK, which takes part in the order
    for (QWidget *next : expected) {
        // Each Tab is pressed on whatever has the focus, so the order is walked from the edit: OK,
        // Esci, then Cambia password.
        Press(Focused(), Qt::Key_Tab);
        EXPECT_EQ(Focused(), next);
    }
}

TEST_F(LoginTest, EsciEndsTheProgram) {
    StartLogin();
    // Esci asks the program to end and hides the login window.
    Click(frmPassword->cmdEsci);
    EXPECT_TRUE(TerminateRequested());
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(LoginTest, CambiaPasswordSwapsWindows) {
    StartLogin();
    // With text typed and OK enabled, Cambia password still swaps to the change window, and the
    // program keeps running.
    Type(frmPassword->txtPassword, QStringLiteral("abc"));
    Click(frmPassword->btnCambiaPassword);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
    EXPECT_FALSE(TerminateRequested());
}

}  // namespace
}  // namespace vel::test
