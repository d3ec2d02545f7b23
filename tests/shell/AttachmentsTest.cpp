// The attachments dialog: the opener's hand-over, browsing and copying into
// "Documenti_Allegati", the question about a name already stored, failures,
// clearing and opening a slot, and the write-back into the card.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <memory>
#include <optional>
#include <sys/stat.h>

#include "ShellFixture.h"
#include "common/ProgramFolder.h"
#include "common/TextRules.h"
#include "dialogs/AllegaCartella.h"
#include "fleet/Flotta.h"
#include "support/PipeTrap.h"
#include "support/WriteLimit.h"

namespace vel::test {
namespace {

// Tests the vehicle card's attachments dialog through the fixture's fakes. The opener copies the
// card's six labels into a new modal dialog. Browsing takes an answer queued in the fake file
// dialog and copies the chosen document into the program folder's "Documenti_Allegati" at once.
// Applica writes the trimmed values back only for the exact card tag. Each test either drives a
// dialog made by ShowDialog or registers a modals.Expect callback before OpenAttachments, and that
// callback runs while the modal dialog is up. Messages are compared by their exact text, "\r\n"
// breaks included.
const QString kSameName = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00e8 presente un file con lo stesso nome.") +
                          QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole sovrascrivere il file esistente?");
// The single warning every copy failure expects, the named pipe included, whatever the cause on
// disk.
const QString kCopyFailed = QStringLiteral(
    "Attenzione: non \u00e8 stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n"
    "Il file non \u00e8 stato allegato. Verificare che il file scelto sia ancora disponibile e che la "
    "cartella \"Documenti_Allegati\" sia accessibile.");
// Expected for a name of 251 characters; NamesTheRecordsCannotKeepAreRefused shows that 250 is
// still accepted.
const QString kNameTooLong = QStringLiteral(
    "Attenzione: il nome del file scelto supera i 250 caratteri e non pu\u00f2 essere allegato.\r\n\r\n"
    "Rinominare il file con un nome pi\u00f9 breve e riprovare.");
// Expected both for characters outside the accepted set and for blanks at either end of a chosen
// name.
const QString kNameNotAllowed = QStringLiteral(
    "Attenzione: il nome del file scelto contiene caratteri non ammessi e non pu\u00f2 essere allegato.\r\n\r\n"
    "Rinominare il file usando soltanto lettere dell'alfabeto latino, cifre e segni comuni, quindi riprovare.");

// Relative to the program folder; Stored, Store and the fixture's folder helpers join it with a
// bare name through '/'.
const QString kFolder = QStringLiteral("Documenti_Allegati");

// Adds three things to the shell fixture: a temporary directory for sources outside the program
// folder, a fake file dialog whose queued answers browsing consumes, and a fake shell that records
// what "Apri" hands over.
class AttachmentsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Source writes every chosen document under this directory, so a directory that failed to
        // be created would turn every later path into a bogus one.
        ASSERT_TRUE(elsewhere.isValid());
    }

    // The label pointers OpenAttachments receives: the file labels and the description labels,
    // each in slot order 1 to 3.
    static AttachmentLabels FlottaLabels() {
        return {{frmFlotta->lblFile01, frmFlotta->lblFile02, frmFlotta->lblFile03},
                {frmFlotta->lblDesc01, frmFlotta->lblDesc02, frmFlotta->lblDesc03}};
    }
    // The card's six labels in the order the dialog reads and writes them.
    static QStringList CardTexts() {
        const AttachmentLabels l = FlottaLabels();
        return {l.file[0]->text(), l.desc[0]->text(), l.file[1]->text(),
                l.desc[1]->text(), l.file[2]->text(), l.desc[2]->text()};
    }
    // Reads texts[0] to texts[5] unchecked, so the list needs six entries, in the same order
    // CardTexts returns, which lets a case compare its card list back with it directly.
    static void SetCard(const QStringList &texts) {
        const AttachmentLabels l = FlottaLabels();
        QLabel *labels[] = {l.file[0], l.desc[0], l.file[1], l.desc[1], l.file[2], l.desc[2]};
        for (int i = 0; i < 6; ++i) labels[i]->setText(texts[i]);
    }

    // A dialog owned by the vehicle card, shown as its opener shows it.
    std::unique_ptr<TfrmAllegaCartella> ShowDialog(const QString &tag = QStringLiteral("flotta")) {
        // The parent is the vehicle card, as with the opener, but the unique_ptr destroys the
        // dialog at the end of the test's scope.
        auto dialog = std::make_unique<TfrmAllegaCartella>(frmFlotta);
        dialog->Create();
        // The hidden lblMemory label carries the tag that Applica compares to choose the card;
        // "flotta" is the tag the vehicle card uses.
        dialog->lblMemory->setText(tag);
        dialog->Show();
        return dialog;
    }
    // One slot's five widgets, so the loops can address slot i the same way for all three slots.
    struct SlotControls {
        Edit *file;
        Edit *desc;
        ImageButton *clear;
        Button *browse;
        Button *open;
    };
    // slot is zero-based and must be 0, 1 or 2: those are the only three rows of the table.
    static SlotControls Slot(TfrmAllegaCartella &d, int slot) {
        const SlotControls all[] = {
            {d.txtFile01, d.txtDesc01, d.imgCancella01, d.btnSfoglia01, d.btnApri01},
            {d.txtFile02, d.txtDesc02, d.imgCancella02, d.btnSfoglia02, d.btnApri02},
            {d.txtFile03, d.txtDesc03, d.imgCancella03, d.btnSfoglia03, d.btnApri03},
        };
        return all[slot];
    }

    // A document somewhere outside the program's folder.
    QString Source(const QString &relativePath, const QByteArray &bytes) {
        // relativePath may include subfolders, such as "scansioni/2026/libretto.jpg", and mkpath
        // creates them before the file is written.
        const QString path = elsewhere.path() + u'/' + relativePath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // An open that fails or a short write records a failure but still returns the path, so the
        // test goes on and its own checks report as well.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) ADD_FAILURE() << "no source";
        return path;
    }
    QByteArray Stored(const QString &name) const { return folder.Read(kFolder + u'/' + name); }
    void Store(const QString &name, const QByteArray &bytes) const {
        // The folder is made first, so Store also works on a fresh program folder where
        // "Documenti_Allegati" does not exist yet.
        QDir().mkpath(folder.Path(kFolder));
        folder.Write(kFolder + u'/' + name, bytes);
    }
    // The answer is queued before the click because the fake file dialog hands it out while the
    // browse handler runs; a click with nothing queued acts as a cancel.
    void Browse(TfrmAllegaCartella &d, int slot, const QString &chosen) {
        files.answers.push_back(chosen);
        Click(Slot(d, slot).browse);
    }

    // Sources live here, outside the program folder, so a copy into "Documenti_Allegati" is a real
    // copy and not the same file.
    QTemporaryDir elsewhere;
    FakeFileDialog files;
    // shell.opened collects each path handed to the desktop, already wrapped in double quotes.
    FakeShell shell;
};

TEST_F(AttachmentsTest, DialogLooksAsDesigned) {
    // The global dialog exists but stays hidden; every test below works on new instances instead.
    ASSERT_NE(frmAllegaCartella, nullptr);
    EXPECT_EQ(frmAllegaCartella->objectName(), QStringLiteral("frmAllegaCartella"));
    EXPECT_FALSE(frmAllegaCartella->isVisible());

    auto d = ShowDialog();
    EXPECT_EQ(d->Caption(), QStringLiteral(" Allega file"));
    EXPECT_EQ(d->size(), QSize(634, 534));
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The dialog is expected centred on the available screen, within a tolerance of 2 pixels
    // summed over x and y.
    EXPECT_LE((d->geometry().center() - screen.center()).manhattanLength(), 2);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        // For i = 0, number is "01" for the object names and ordinal is "1°", so the caption reads
        // "Nome 1° file allegato:".
        const QString number = QStringLiteral("0%1").arg(i + 1);
        const QString ordinal = QString::number(i + 1) + QChar(0xB0);
        const SlotControls s = Slot(*d, i);
        EXPECT_EQ(s.file->objectName(), QStringLiteral("txtFile") + number);
        EXPECT_EQ(s.desc->objectName(), QStringLiteral("txtDesc") + number);
        EXPECT_EQ(s.clear->objectName(), QStringLiteral("imgCancella") + number);
        EXPECT_EQ(s.browse->objectName(), QStringLiteral("btnSfoglia") + number);
        EXPECT_EQ(s.open->objectName(), QStringLiteral("btnApri") + number);
        EXPECT_TRUE(s.file->isReadOnly());
        EXPECT_TRUE(s.file->font().bold());
        EXPECT_FALSE(s.desc->isReadOnly());
        EXPECT_EQ(s.desc->MaxLength(), 0);
        EXPECT_EQ(s.browse->text(), QStringLiteral("Sfoglia..."));
        EXPECT_EQ(s.open->text(), QStringLiteral("Apri"));
        // On a fresh dialog every name is empty, so none of the "Apri" buttons may be enabled.
        EXPECT_FALSE(s.open->isEnabled());
        EXPECT_EQ(s.clear->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(s.clear->pixmap().isNull());
        EXPECT_TRUE(s.clear->isVisible());
        QLabel *nameCaption[] = {d->lblNome01, d->lblNome02, d->lblNome03};
        QLabel *descCaption[] = {d->lblDescrizione01, d->lblDescrizione02, d->lblDescrizione03};
        EXPECT_EQ(nameCaption[i]->text(), QStringLiteral("Nome ") + ordinal + QStringLiteral(" file allegato:"));
        EXPECT_EQ(descCaption[i]->text(),
                  QStringLiteral("Descrizione ") + ordinal + QStringLiteral(" file allegato:"));
    }
    EXPECT_EQ(d->btnApplica->text(), QStringLiteral("Applica e chiudi"));
    EXPECT_EQ(d->btnAnnulla->text(), QStringLiteral("Annulla"));
    // The tag label is used only as a carrier for the card's tag and is never meant to be seen.
    EXPECT_TRUE(d->lblMemory->isHidden());
    EXPECT_FALSE(d->imgBanner->pixmap().isNull());
}

TEST_F(AttachmentsTest, OpenerHandsTheCardsTrimmedAttachmentsToANewOwnedDialog) {
    const struct {
        const char *name;
        QStringList card;      // file 1, desc 1, file 2, desc 2, file 3, desc 3
        QStringList expected;  // as the dialog shows them
        bool open[3];          // "Apri" enabled
    } cases[] = {
        {"three empty slots", {"", "", "", "", "", ""}, {"", "", "", "", "", ""}, {false, false, false}},
        {"filled slots trimmed",
         {"  Libretto.pdf ", " fronte e retro\t", "Polizza.pdf", "", "   ", " solo descrizione "},
         {"Libretto.pdf", "fronte e retro", "Polizza.pdf", "", "", "solo descrizione"},
         {true, true, false}},
        {"only the last slot", {"", "", "", "", "Perizia.pdf", "danni"}, {"", "", "", "", "Perizia.pdf", "danni"},
         {false, false, true}},
    };
    // SetCard loads each case before opening, so no case inherits the previous one's labels.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetCard(c.card);
        QPointer<TfrmAllegaCartella> seen;
        // Runs while the dialog is modal. In the second case slot 3's name "   " trims to empty,
        // so its "Apri" is disabled although the description " solo descrizione " is kept as "solo
        // descrizione".
        modals.Expect<TfrmAllegaCartella>([&](TfrmAllegaCartella &d) {
            seen = &d;
            EXPECT_NE(&d, frmAllegaCartella);
            EXPECT_EQ(d.parentWidget(), frmFlotta);
            EXPECT_TRUE(d.IsModal());
            EXPECT_EQ(d.lblMemory->text(), QStringLiteral("flotta"));
            const QStringList shown = {d.txtFile01->text(), d.txtDesc01->text(), d.txtFile02->text(),
                                       d.txtDesc02->text(), d.txtFile03->text(), d.txtDesc03->text()};
            EXPECT_EQ(shown, c.expected);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(d, i).open->isEnabled(), c.open[i]) << i + 1;
            // Annulla hides the dialog; once OpenAttachments returns, the dialog is deleted and
            // the QPointer goes null.
            Click(d.btnAnnulla);
            EXPECT_FALSE(d.isVisible());
        });
        OpenAttachments(frmFlotta, QStringLiteral("flotta"), FlottaLabels());
        modals.Verify();
        EXPECT_TRUE(seen.isNull()) << "the dialog is destroyed when it returns";
        // Annulla must leave the card untouched, untrimmed values included.
        EXPECT_EQ(CardTexts(), c.card);
    }
}

TEST_F(AttachmentsTest, ApplyWritesTheSixValuesTrimmedIntoTheCardAndCloses) {
    // Traced: desc 1 is trimmed to "fronte e retro"; clearing slot 2 empties only its name, so
    // "RCA 2026" stays; browsing in slot 3 stores and shows the bare name "Collaudo.pdf"; and a
    // description of blanks only is written as "".
    SetCard({"Libretto.pdf", "fronte", "Polizza.pdf", "RCA 2026", "Perizia.pdf", "danni"});
    const QString chosen = Source(QStringLiteral("scansioni/Collaudo.pdf"), "collaudo");
    modals.Expect<TfrmAllegaCartella>([&](TfrmAllegaCartella &d) {
        d.txtDesc01->setText(QStringLiteral("  fronte e retro  "));
        Click(d.imgCancella02);
        Browse(d, 2, chosen);
        d.txtDesc03->setText(QStringLiteral(" \t "));
        Click(d.btnApplica);
        EXPECT_FALSE(d.isVisible());
    });
    OpenAttachments(frmFlotta, QStringLiteral("flotta"), FlottaLabels());
    EXPECT_EQ(CardTexts(), (QStringList{"Libretto.pdf", "fronte e retro", "", "RCA 2026", "Collaudo.pdf", ""}));
    EXPECT_EQ(Stored(QStringLiteral("Collaudo.pdf")), QByteArray("collaudo"));
}

// A description goes to the card's archive, which keeps Windows-1252: it
// takes no character that code page cannot hold, typed or brought any way,
// and keeps the code page's own.
TEST_F(AttachmentsTest, ADescriptionTakesOnlyWhatTheArchiveCanHold) {
    // laced mixes characters Windows-1252 lacks (the emoji, Ł, Ω) with ones it has (°, €, the
    // curly quotes); kept is laced with only the lacking ones removed, so "Ł€" becomes "€".
    const QString laced = QStringLiteral("Fattura \U0001F4C4n\u00b0 3 \u0141\u20ac \u201cok\u201d\u03a9");
    const QString kept = QStringLiteral("Fattura n\u00b0 3 \u20ac \u201cok\u201d");
    SetCard({"", "", "", "", "", ""});
    modals.Expect<TfrmAllegaCartella>([&](TfrmAllegaCartella &d) {
        ShowActive(&d);
        // Repeated for all three description edits, since each one filters its own input.
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(slot + 1);
            Edit *desc = Slot(d, slot).desc;
            desc->setFocus();
            ExpectTypedAndEachArrivalKeep(desc, laced, kept);
        }
        Click(d.btnApplica);
    });
    OpenAttachments(frmFlotta, QStringLiteral("flotta"), FlottaLabels());
    // The filtered text must also survive Applica, landing in all three description labels.
    EXPECT_EQ(CardTexts(), (QStringList{"", kept, "", kept, "", kept}));
}

TEST_F(AttachmentsTest, AnnullaWritesNothingButTheCopiedDocumentStays) {
    const QStringList card = {"Libretto.pdf", "fronte", "", "", "", "note"};
    SetCard(card);
    const QString chosen = Source(QStringLiteral("Polizza.pdf"), "polizza");
    modals.Expect<TfrmAllegaCartella>([&](TfrmAllegaCartella &d) {
        // The copy happens at browse time rather than on Applica, which is why the document is
        // still stored after Annulla.
        Browse(d, 1, chosen);
        EXPECT_EQ(d.txtFile02->text(), QStringLiteral("Polizza.pdf"));
        d.txtDesc02->setText(QStringLiteral("RCA"));
        Click(d.imgCancella01);
        Click(d.btnAnnulla);
    });
    OpenAttachments(frmFlotta, QStringLiteral("flotta"), FlottaLabels());
    EXPECT_EQ(CardTexts(), card);
    EXPECT_EQ(Stored(QStringLiteral("Polizza.pdf")), QByteArray("polizza"));
}

TEST_F(AttachmentsTest, OnlyTheExactTagOfACardWithLabelsReceivesTheValues) {
    const QStringList card = {"a.pdf", "b", "c.pdf", "d", "e.pdf", "f"};
    // Unknown tags, the right word in another case, and the booking card,
    // which keeps no attachments: nothing written, the dialog stays.
    const char *ignored[] = {"", "Flotta", "FLOTTA", "flotte", "prenotazioni", "Clienti", "contrattiNSC"};
    // For every ignored tag Applica leaves the dialog visible and the card untouched, while
    // Annulla still closes the dialog.
    for (const char *tag : ignored) {
        SCOPED_TRACE(tag);
        SetCard(card);
        auto d = ShowDialog(QString::fromUtf8(tag));
        d->txtFile01->setText(QStringLiteral("nuovo.pdf"));
        d->txtDesc02->setText(QStringLiteral("nuova"));
        Click(d->btnApplica);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(CardTexts(), card);
        Click(d->btnAnnulla);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(CardTexts(), card);
    }
    // The tag is trimmed before it is compared.
    SetCard(card);
    // " flotta\t" trims to "flotta". The fresh dialog's empty slots are then written over the
    // whole card, so Applica replaces values and merges nothing.
    auto d = ShowDialog(QStringLiteral(" flotta\t"));
    Click(d->btnApplica);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(CardTexts(), (QStringList{"", "", "", "", "", ""}));
}

TEST_F(AttachmentsTest, CancellingTheFileDialogChangesNothing) {
    for (const QString &previous : {QString(), QStringLiteral("vecchio.pdf")}) {
        for (int slot = 0; slot < 3; ++slot) {
            SCOPED_TRACE(QStringLiteral("slot %1, previous \"%2\"").arg(slot + 1).arg(previous).toStdString());
            auto d = ShowDialog();
            Slot(*d, slot).file->setText(previous);
            Slot(*d, slot).desc->setText(QStringLiteral("descrizione"));
            // Cleared so that calls[0] is the call made by this click alone.
            files.calls.clear();
            Click(Slot(*d, slot).browse);  // no answer queued: the user cancels
            ASSERT_EQ(files.calls.size(), 1);
            EXPECT_EQ(files.calls[0].title, QStringLiteral("Selezionare il file da allegare:"));
            // Shown as "Tutti i file (*.*)"; its pattern is every file.
            EXPECT_EQ(files.calls[0].filter, QStringLiteral("Tutti i file (*.*) (*)"));
            // The name, the description and the state of "Apri" all stay as they were before the
            // cancelled browse.
            EXPECT_EQ(Slot(*d, slot).file->text(), previous);
            EXPECT_EQ(Slot(*d, slot).desc->text(), QStringLiteral("descrizione"));
            EXPECT_EQ(Slot(*d, slot).open->isEnabled(), !previous.isEmpty());
            // Without a chosen document the folder is never created.
            EXPECT_FALSE(folder.Exists(kFolder));
        }
    }
}

TEST_F(AttachmentsTest, NewNameIsCopiedWithoutAQuestion) {
    // A size above 3 MiB that is not a round multiple, filled with varied bytes, so a copy that
    // drops, pads or shifts a block fails the comparison.
    QByteArray large(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < large.size(); ++i) large[i] = char((i * 7 + i / 4096) & 0xFF);
    const struct {
        const char *path;
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"Fattura 12.pdf", "Fattura 12.pdf", "%PDF-1.4 fattura"},
        {"scansioni/2026/libretto.jpg", "libretto.jpg", large},
        {"vuoto.txt", "vuoto.txt", QByteArray()},
    };
    // One dialog serves all three cases, with case i in slot i. Slot 2 already holds
    // "precedente.pdf", which is replaced with no question because no document of the new name is
    // stored.
    auto d = ShowDialog();
    Slot(*d, 1).file->setText(QStringLiteral("precedente.pdf"));
    for (int slot = 0; slot < 3; ++slot) {
        const auto &c = cases[slot];
        SCOPED_TRACE(c.path);
        Browse(*d, slot, Source(QString::fromUtf8(c.path), c.bytes));
        EXPECT_EQ(Slot(*d, slot).file->text(), QString::fromUtf8(c.name));
        EXPECT_TRUE(Slot(*d, slot).open->isEnabled());
        EXPECT_TRUE(folder.Exists(kFolder + u'/' + QString::fromUtf8(c.name)));
        EXPECT_EQ(Stored(QString::fromUtf8(c.name)), c.bytes);
    }
    // Only the three bare names are stored; the source's subfolders are never recreated inside the
    // folder.
    EXPECT_EQ(folder.Entries(kFolder), (QStringList{"Fattura 12.pdf", "libretto.jpg", "vuoto.txt"}));
}

TEST_F(AttachmentsTest, TheFolderIsCreatedWithItsMissingParents) {
    // The program folder is two levels that do not exist yet, so the copy has to create every
    // missing level on the way.
    SetProgramFolder(folder.Path(QStringLiteral("Programmi/Velmora")));
    auto d = ShowDialog();
    Browse(*d, 0, Source(QStringLiteral("contratto.pdf"), "contratto"));
    EXPECT_EQ(d->txtFile01->text(), QStringLiteral("contratto.pdf"));
    EXPECT_EQ(folder.Read(QStringLiteral("Programmi/Velmora/Documenti_Allegati/contratto.pdf")),
              QByteArray("contratto"));
}

TEST_F(AttachmentsTest, AStoredNameAsksBeforeItIsReplaced) {
    const struct {
        MsgButton answer;
        QByteArray stored;
    } cases[] = {{MsgButton::Yes, "seconda versione"}, {MsgButton::No, "prima versione"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer == MsgButton::Yes ? "Yes" : "No");
        // Each case starts without the folder, so the first browse stores "contratto.pdf" without
        // asking.
        QDir(folder.Path(kFolder)).removeRecursively();
        auto d = ShowDialog();
        // Same bare name from two folders: only one document can be stored.
        Browse(*d, 0, Source(QStringLiteral("cliente A/contratto.pdf"), "prima versione"));
        EXPECT_EQ(Stored(QStringLiteral("contratto.pdf")), QByteArray("prima versione"));
        d->txtFile02->setText(QStringLiteral("precedente.pdf"));
        // Registered before the browse because the question appears during the click. With No the
        // stored "prima versione" is kept, yet slot 2 still takes the name "contratto.pdf".
        messages.Expect(MsgKind::Confirmation, kSameName, c.answer);
        Browse(*d, 1, Source(QStringLiteral("cliente B/contratto.pdf"), "seconda versione"));
        messages.Verify();
        EXPECT_EQ(d->txtFile01->text(), QStringLiteral("contratto.pdf"));
        EXPECT_EQ(d->txtFile02->text(), QStringLiteral("contratto.pdf"));
        EXPECT_TRUE(d->btnApri02->isEnabled());
        EXPECT_EQ(Stored(QStringLiteral("contratto.pdf")), c.stored);
        EXPECT_EQ(folder.Entries(kFolder), QStringList{"contratto.pdf"});
    }
}

TEST_F(AttachmentsTest, ADocumentOfTheFolderItselfIsNeverCopiedOntoItself) {
    const QByteArray content("perizia originale, unica copia");
    // The same document reached through a link to the folder.
    QFile::link(folder.Path(kFolder), elsewhere.path() + QStringLiteral("/collegamento"));
    const struct {
        MsgButton answer;
        QString path;
    } cases[] = {
        {MsgButton::Yes, folder.Path(QStringLiteral("Documenti_Allegati/perizia.pdf"))},
        {MsgButton::No, folder.Path(QStringLiteral("Documenti_Allegati/perizia.pdf"))},
        {MsgButton::Yes, folder.Path(QStringLiteral("Documenti_Allegati/../Documenti_Allegati/./perizia.pdf"))},
        {MsgButton::Yes, elsewhere.path() + QStringLiteral("/collegamento/perizia.pdf")},
    };
    // The file's identity on disk: a copy, even one renamed into place over the
    // original, is another file.
    const auto identity = [&] {
        // A failed stat yields a default-built pair, which cannot match a real device and inode
        // pair taken before.
        struct stat info {};
        if (stat(QFile::encodeName(folder.Path(kFolder + QStringLiteral("/perizia.pdf"))).constData(), &info) != 0)
            return std::pair<dev_t, ino_t>{};
        return std::pair{info.st_dev, info.st_ino};
    };
    // Each case reaches the stored perizia.pdf itself, whether directly, through ".." and ".", or
    // through the link. Even after Yes, the content and the device and inode pair stay the same.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        Store(QStringLiteral("perizia.pdf"), content);
        // Taken after Store, so only the browse itself has to leave the file's identity unchanged.
        const auto before = identity();
        auto d = ShowDialog();
        d->txtFile03->setText(QStringLiteral("precedente.pdf"));
        messages.Expect(MsgKind::Confirmation, kSameName, c.answer);
        Browse(*d, 2, c.path);
        messages.Verify();
        EXPECT_EQ(d->txtFile03->text(), QStringLiteral("perizia.pdf"));
        EXPECT_EQ(Stored(QStringLiteral("perizia.pdf")), content);
        EXPECT_EQ(identity(), before);
        EXPECT_EQ(folder.Entries(kFolder), QStringList{"perizia.pdf"});
    }
}

TEST_F(AttachmentsTest, AFailedCopyIsReportedAndTheSlotKeepsItsPreviousName) {
    const QString name = QStringLiteral("nuovo.pdf");
    const QByteArray old("documento gia' allegato");
    QByteArray big(64 * 1024, 'x');
    const struct {
        const char *name;
        std::function<QString()> prepare;  // the chosen path
        bool asks;                         // a document of that name is already stored
        bool limitWrites;
    } cases[] = {
        {"source no longer exists",
         [&] { return elsewhere.path() + QStringLiteral("/sparito/") + name; }, false, false},
        {"a file stands at the folder's name",
         [&] {
             // A regular file at the folder's name keeps the folder from being made; nothing of
             // the name is stored, so no question is asked.
             folder.Write(kFolder, "non una cartella");
             return Source(name, "nuovo");
         },
         false, false},
        {"a folder stands at the target's name",
         [&] {
             // A directory at the target's name counts as a stored name, so the question comes
             // first, and then the copy fails.
             QDir().mkpath(folder.Path(kFolder + u'/' + name));
             return Source(name, "nuovo");
         },
         true, false},
        {"the copy fails half way",
         [&] {
             // A 64 KiB source against a 4096-byte write limit fails part way, over a document of
             // the same name that is already stored.
             Store(name, old);
             return Source(name, big);
         },
         true, true},
    };
    for (const auto &c : cases) {
        for (const QString &previous : {QStringLiteral("precedente.pdf"), QString()}) {
            SCOPED_TRACE(QStringLiteral("%1, previous \"%2\"").arg(QString::fromUtf8(c.name), previous).toStdString());
            // prepare runs once per previous name, so the setup of each case is rebuilt before its
            // second run.
            const QString chosen = c.prepare();
            auto d = ShowDialog();
            d->txtFile01->setText(previous);
            d->txtDesc01->setText(QStringLiteral("descrizione"));
            if (c.asks) messages.Expect(MsgKind::Confirmation, kSameName, MsgButton::Yes);
            messages.Expect(MsgKind::Warning, kCopyFailed);
            {
                // The limit lives only around the browse, so the checks and the cleanup that
                // follow write without it.
                std::optional<WriteLimit> limit;
                if (c.limitWrites) limit.emplace(4096);
                Browse(*d, 0, chosen);
            }
            messages.Verify();
            // Whether the previous name was "precedente.pdf" or empty, it stays, and "Apri"
            // follows it.
            EXPECT_EQ(d->txtFile01->text(), previous);
            EXPECT_EQ(d->btnApri01->isEnabled(), !previous.isEmpty());
            EXPECT_EQ(d->txtDesc01->text(), QStringLiteral("descrizione"));
            // Only the half-way case has a previous document to check, and it must still be whole.
            if (c.limitWrites) {
                // The stored document is whole and no temporary file is left.
                EXPECT_EQ(Stored(name), old);
                EXPECT_EQ(folder.Entries(kFolder), QStringList{name});
            }
        }
        // The next case starts from an empty program folder.
        QFile::remove(folder.Path(kFolder));
        QDir(folder.Path(kFolder)).removeRecursively();
    }
}

// A named pipe chosen as the document would hold the copy forever, waiting
// for a writer: it is a document that cannot be copied.
TEST_F(AttachmentsTest, ANamedPipeChosenIsACopyThatFails) {
    // A pipe with a document's extension, so the name alone cannot give it away.
    const QString chosen = elsewhere.path() + QStringLiteral("/tubo.pdf");
    PipeTrap pipe(chosen);
    ASSERT_TRUE(pipe.Made());
    auto d = ShowDialog();
    d->txtFile01->setText(QStringLiteral("precedente.pdf"));
    messages.Expect(MsgKind::Warning, kCopyFailed);
    Browse(*d, 0, chosen);
    messages.Verify();
    // The pipe is refused without ever being opened, so the copy cannot hang waiting for a writer.
    EXPECT_FALSE(pipe.Opened());
    EXPECT_EQ(d->txtFile01->text(), QStringLiteral("precedente.pdf"));
    EXPECT_TRUE(folder.Entries(kFolder).isEmpty());
}

TEST_F(AttachmentsTest, NamesTheRecordsCannotKeepAreRefused) {
    const struct {
        QString name;
        QString refusal;  // empty: accepted
    } cases[] = {
        {QString(247, u'a') + QStringLiteral(".pdf"), kNameTooLong},
        {QString(246, u'b') + QStringLiteral(".pdf"), QString()},
        {QStringLiteral("Ricevuta \u0141\u00f3d\u017a.pdf"), kNameNotAllowed},
        {QStringLiteral("\u65e5\u672c.pdf"), kNameNotAllowed},
        {QStringLiteral("Preventivo 100\u20ac citt\u00e0.pdf"), QString()},
        // Names "Apri" would treat as missing: a backslash, legal on Linux,
        // and the control characters.
        {QStringLiteral("Fattura\\2024.pdf"), kNameNotAllowed},
        {QStringLiteral("riga\nnuova.pdf"), kNameNotAllowed},
        {QStringLiteral("tab\tinterno.pdf"), kNameNotAllowed},
        {QStringLiteral("campanello\u0007.pdf"), kNameNotAllowed},
        {QStringLiteral("canc\u007f.pdf"), kNameNotAllowed},
        {QStringLiteral("alto\u0081.pdf"), kNameNotAllowed},
        {QStringLiteral("nel\u0085.pdf"), kNameNotAllowed},
        {QStringLiteral("linea\u2028.pdf"), kNameNotAllowed},
        {QStringLiteral("paragrafo\u2029.pdf"), kNameNotAllowed},
        {QStringLiteral("preventivo..bis.pdf"), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString chosen = Source(c.name, "contenuto");
        auto d = ShowDialog();
        d->txtFile02->setText(QStringLiteral("precedente.pdf"));
        // A warning is expected only for refused names; accepted names show no message.
        if (!c.refusal.isEmpty()) messages.Expect(MsgKind::Warning, c.refusal);
        Browse(*d, 1, chosen);
        messages.Verify();
        // An accepted name is shown exactly as chosen, and its document is stored under that same
        // name.
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(d->txtFile02->text(), c.name);
            EXPECT_EQ(Stored(c.name), QByteArray("contenuto"));
        } else {
            EXPECT_EQ(d->txtFile02->text(), QStringLiteral("precedente.pdf"));
            EXPECT_FALSE(folder.Exists(kFolder + u'/' + c.name));
        }
    }
}

// The slot, the card and "Apri" keep a name trimmed: a document chosen with
// blanks at either end of its name is refused, nothing is copied, and the
// stored document of the trimmed name, the one "Apri" would open, stays.
TEST_F(AttachmentsTest, ANameWithBlanksAtEitherEndIsRefused) {
    const QString names[] = {
        QStringLiteral(" lead.txt"),   QStringLiteral("lead.txt "), QStringLiteral("  lead.txt  "),
        QStringLiteral("lead.txt\t"), QStringLiteral("\tlead.txt"),
    };
    // The trimmed name is stored once, before the loop, and must survive every refused browse
    // unchanged.
    Store(QStringLiteral("lead.txt"), "conservato");
    for (const QString &name : names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        const QString chosen = Source(name, "scelto");
        auto d = ShowDialog();
        d->txtFile01->setText(QStringLiteral("precedente.pdf"));
        messages.Expect(MsgKind::Warning, kNameNotAllowed);
        Browse(*d, 0, chosen);
        messages.Verify();
        EXPECT_EQ(d->txtFile01->text(), QStringLiteral("precedente.pdf"));
        EXPECT_EQ(Stored(QStringLiteral("lead.txt")), QByteArray("conservato"));
        EXPECT_EQ(folder.Entries(kFolder), QStringList{QStringLiteral("lead.txt")});
    }
}

// A name that is no bare name of the folder is a missing document: the
// warning that the document cannot be opened, and nothing handed to the
// desktop. Such a name only comes from a forged archive: browsing refuses it.
TEST_F(AttachmentsTest, OpenTreatsANameThatIsNoBareNameAsMissing) {
    const struct {
        QString name;
        bool handedOver;
    } cases[] = {
        {QStringLiteral("../Velmora.ini"), false},
        {QStringLiteral("Documenti\\patente.pdf"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("."), false},
        {QStringLiteral("riga\nnuova.pdf"), false},
        {QStringLiteral("ritorno\rcarrello.pdf"), false},
        {QStringLiteral("tab\tinterno.pdf"), false},
        {QStringLiteral("nulla\u0000.pdf"), false},
        {QStringLiteral("unita\u001f.pdf"), false},
        {QStringLiteral("canc\u007f.pdf"), false},
        {QStringLiteral("alto\u0090.pdf"), false},
        {QStringLiteral("nel\u0085.pdf"), false},
        {QStringLiteral("linea\u2028.pdf"), false},
        {QStringLiteral("paragrafo\u2029.pdf"), false},
        {QStringLiteral("preventivo..bis.pdf"), true},
        {QStringLiteral("Preventivo 100\u20ac citt\u00e0.pdf"), true},
        {QStringLiteral("  spazi intorno.pdf "), true},
    };
    auto d = ShowDialog();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        d->txtFile03->setText(c.name);
        // "Apri" is enabled for any name that is not blank, even one that opening later refuses.
        ASSERT_TRUE(d->btnApri03->isEnabled());
        // Built like the dialog's path: ProgramFolder() is joined with no added separator, and the
        // name is trimmed, so "  spazi intorno.pdf " is handed over as "spazi intorno.pdf".
        const QString path = ProgramFolder() + kFolder + u'/' + Trim(c.name);
        shell.opened.clear();
        if (!c.handedOver)
            messages.Expect(MsgKind::Warning, QStringLiteral("Attenzione: impossibile aprire il documento ") + path +
                                                  QStringLiteral(".\r\n\r\nVerificare che il documento esista e che "
                                                                 "nel sistema sia installato un programma in grado "
                                                                 "di aprirlo."));
        Click(d->btnApri03);
        messages.Verify();
        // A refused name hands nothing to the desktop; an accepted name hands exactly one path,
        // wrapped in double quotes.
        EXPECT_EQ(shell.opened, c.handedOver ? QStringList{u'"' + path + u'"'} : QStringList());
    }
}

TEST_F(AttachmentsTest, ClearingASlotEmptiesOnlyItsName) {
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot + 1);
        SetCard({"uno.pdf", "prima", "due.pdf", "seconda", "tre.pdf", "terza"});
        // A stored document for slot 2 shows that clearing a slot only empties its name and never
        // deletes the file.
        Store(QStringLiteral("due.pdf"), "due");
        auto d = ShowDialog();
        d->txtFile01->setText(QStringLiteral("uno.pdf"));
        d->txtDesc01->setText(QStringLiteral("prima"));
        d->txtFile02->setText(QStringLiteral("due.pdf"));
        d->txtDesc02->setText(QStringLiteral("seconda"));
        d->txtFile03->setText(QStringLiteral("tre.pdf"));
        d->txtDesc03->setText(QStringLiteral("terza"));
        Click(Slot(*d, slot).clear);
        for (int i = 0; i < 3; ++i) {
            // Only the cleared slot loses its name and its "Apri"; the other slots keep both.
            EXPECT_EQ(Slot(*d, i).file->text().isEmpty(), i == slot) << i + 1;
            EXPECT_EQ(Slot(*d, i).open->isEnabled(), i != slot) << i + 1;
        }
        const char *descriptions[] = {"prima", "seconda", "terza"};
        EXPECT_EQ(Slot(*d, slot).desc->text(), QString::fromUtf8(descriptions[slot]));
        Click(d->btnApplica);
        QStringList expected = {"uno.pdf", "prima", "due.pdf", "seconda", "tre.pdf", "terza"};
        // The file label of a slot sits at index slot * 2, so clearing slot 1 empties index 2,
        // "due.pdf".
        expected[slot * 2] = QString();
        EXPECT_EQ(CardTexts(), expected);
        EXPECT_EQ(Stored(QStringLiteral("due.pdf")), QByteArray("due"));
    }
}

TEST_F(AttachmentsTest, OpenFollowsTheTrimmedNameAndHandsTheQuotedPathToTheShell) {
    auto d = ShowDialog();
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot + 1);
        const SlotControls s = Slot(*d, slot);
        // A name made only of blanks counts as empty and disables "Apri".
        s.file->setText(QStringLiteral("   "));
        EXPECT_FALSE(s.open->isEnabled());
        // For slot 0 the name is "Libretto AB123CD 1.pdf", with blanks at both ends that the path
        // handed to the shell must not carry.
        s.file->setText(QStringLiteral("  Libretto AB123CD %1.pdf ").arg(slot + 1));
        ASSERT_TRUE(s.open->isEnabled());
        shell.opened.clear();
        // The document need not exist: whatever the shell answers is ignored.
        Click(s.open);
        EXPECT_EQ(shell.opened, QStringList{u'"' + ProgramFolder() + QStringLiteral("Documenti_Allegati/") +
                                            QStringLiteral("Libretto AB123CD %1.pdf").arg(slot + 1) + u'"'});
        // Clearing the name disables "Apri" again, leaving the slot as the next iteration expects.
        s.file->clear();
        EXPECT_FALSE(s.open->isEnabled());
    }
}

}  // namespace
}  // namespace vel::test
