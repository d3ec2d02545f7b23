/*
 * Exercises the vehicle card against its archive file, Flotta_Automezzi.pro, which holds
 * fixed-size vehicle records placed back to back. SetUp shows the card active, and a test then
 * either writes an archive directly with WriteArchive or builds one through the card's own
 * commands. Each test registers its expected message or modal dialog with `messages` or `modals`
 * before the click that raises it. Write faults and limits are scoped objects, so only the clicks
 * inside their block meet the failing disk. A record's position in the file is what lblPosizione
 * shows, counting from 1.
 */
#include <QCheckBox>
#include <QFile>

#include "common/ArchiveFile.h"
#include "common/Records.h"
#include "common/TextRules.h"
#include "customers/TrovaClienti.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Guida.h"
#include "dialogs/PartitaIVA.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "shell/Avvio.h"
#include "shell/ShellFixture.h"
#include "support/WriteFault.h"
#include "support/WriteLimit.h"
#include "support/TaxCodeChecks.h"

namespace vel::test {
namespace {

// The archive's name inside the test folder, used both to seed the file and to read it back byte
// for byte.
const QString kArchive = QStringLiteral("Flotta_Automezzi.pro");
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kInserted = QStringLiteral("La scheda corrente \u00e8 stata inserita in archivio.");
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// A vehicle record whose texts tell the records apart.
Record Vehicle(const QString &plate, const QString &flag = QStringLiteral("No")) {
    // Modello, Note and File01 all carry the plate, so any record read back shows which stored
    // record it came from. The flag defaults to "No".
    Record r(VehicleRecord);
    r.SetText("Veicolo", QStringLiteral("Autovettura"));
    r.SetText("Marca", QStringLiteral("Fiat"));
    r.SetText("Modello", QStringLiteral("Panda ") + plate);
    r.SetText("Targa", plate);
    r.SetText("Disponibile", flag);
    r.SetText("Note", QStringLiteral("note di ") + plate);
    r.SetText("File01", QStringLiteral("libretto_") + plate + QStringLiteral(".pdf"));
    r.SetText("Desc01", QStringLiteral("Libretto"));
    return r;
}

class FlottaTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The card is the program's single frmFlotta, shown and made active so that typed keys and
        // focus checks reach its controls.
        card = frmFlotta;
        card->Show();
        ShowActive(card);
    }
    // Records are joined with nothing between them, so record n starts at n times the record size,
    // as the card's own saves lay them out.
    void WriteArchive(const std::vector<Record> &records) {
        QByteArray bytes;
        for (const Record &r : records) bytes += r.Bytes();
        folder.Write(kArchive, bytes);
    }
    // Fills only the four fields the guide names as mandatory, enough for "Salva" to accept the
    // card.
    void FillMandatory(const QString &plate) {
        card->txtVeicolo->setText(QStringLiteral("Autocarro"));
        card->txtMarca->setText(QStringLiteral("Iveco"));
        card->txtModello->setText(QStringLiteral("Daily"));
        card->txtTarga->setText(plate);
    }
    TfrmFlotta *card = nullptr;
};

TEST_F(FlottaTest, CardLooksAsDesigned) {
    EXPECT_EQ(card->Caption(), QStringLiteral(" Velmora - Parco Automezzi"));
    EXPECT_EQ(card->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    EXPECT_EQ(card->chkDisponibile->text(), QStringLiteral("Veicolo disponibile"));
    EXPECT_TRUE(card->lblPosizione->isVisible());
    EXPECT_FALSE(card->lblFile01->isVisible());
    // Every text field takes, typed, as many characters as its field holds.
    for (const FieldDef &f : VehicleRecord.Fields()) {
        // The edit for a field is named "txt" plus the field name. Fields with no edit or combo,
        // such as the flag and the attachment labels, are skipped.
        const QString name = QStringLiteral("txt") + QString::fromLatin1(f.name.data(), int(f.name.size()));
        auto *edit = card->findChild<Edit *>(name);
        auto *combo = card->findChild<ComboEdit *>(name);
        if (!edit && !combo) continue;
        SCOPED_TRACE(name.toStdString());
        // A combo's limit sits on its inner editor, so the capacity is read there.
        EXPECT_EQ(combo ? combo->Editor()->MaxLength() : edit->MaxLength(), f.capacity);
        EXPECT_NE(card->findChild<FocusFrame *>(QStringLiteral("eff") + name.mid(3)), nullptr);
    }
    const QStringList fuels = {QStringLiteral("Benzina"), QStringLiteral("Diesel"), QStringLiteral("Elettricit\u00e0"),
                               QStringLiteral("GPL"), QStringLiteral("Ibrida"), QStringLiteral("Metano")};
    QStringList shown;
    for (int i = 0; i < card->txtAlimentazione->count(); ++i) shown << card->txtAlimentazione->itemText(i);
    EXPECT_EQ(shown, fuels);
    // Only the count and a few items are checked for the vehicle and state lists, unlike the full
    // fuel list above.
    EXPECT_EQ(card->txtVeicolo->count(), 19);
    EXPECT_EQ(card->txtVeicolo->itemText(8), QStringLiteral("Mezzo agricolo"));
    EXPECT_EQ(card->txtStato->itemText(5), QStringLiteral("Da rottamare"));
}

// With no archive yet, moving to the first record creates an empty file and reports that it holds
// no card.
TEST_F(FlottaTest, FirstCommandOfANewInstallationCreatesTheArchive) {
    messages.Expect(MsgKind::Information, kEmpty);
    Click(card->cmdPrimo);
    EXPECT_TRUE(folder.Exists(kArchive));
    EXPECT_EQ(folder.Read(kArchive).size(), 0);
}

TEST_F(FlottaTest, SavingAppendsThenRewritesInPlace) {
    FillMandatory(QStringLiteral("AB123CD"));
    card->txtNote->setText(QStringLiteral("  in officina fino a lunedì  "));
    card->chkDisponibile->setChecked(true);
    // The attachment name is a label set directly, since no edit types into it.
    card->lblFile02->setText(QStringLiteral("polizza.pdf"));
    messages.Expect(MsgKind::Information, kInserted);
    Click(card->cmdSalva);
    EXPECT_EQ(card->lblPosizione->text(), QStringLiteral("1"));
    // One record fills 3635 bytes, so this size proves that exactly one record was appended.
    ASSERT_EQ(folder.Read(kArchive).size(), 3635);

    // Byte for byte: the card's texts trimmed, the flag as "Sì", zeros elsewhere.
    Record expected(VehicleRecord);
    expected.SetText("Veicolo", QStringLiteral("Autocarro"));
    expected.SetText("Marca", QStringLiteral("Iveco"));
    expected.SetText("Modello", QStringLiteral("Daily"));
    expected.SetText("Targa", QStringLiteral("AB123CD"));
    expected.SetText("Disponibile", QStringLiteral("S\u00ec"));
    expected.SetText("Note", QStringLiteral("in officina fino a luned\u00ec"));
    expected.SetText("File02", QStringLiteral("polizza.pdf"));
    for (const FieldDef &f : VehicleRecord.Fields())
        if (expected.Text(f.name).isEmpty()) expected.SetText(f.name, QString());
    EXPECT_EQ(folder.Read(kArchive), expected.Bytes());
    // The flag's bytes start at 1875: a length of 2, then S and ì in Latin-1.
    EXPECT_EQ(folder.Read(kArchive).mid(1875, 3), QByteArray("\x02S\xec"));
    // The card keeps showing what was typed.
    EXPECT_EQ(card->txtNote->text(), QStringLiteral("  in officina fino a luned\u00ec  "));

    card->chkDisponibile->setChecked(false);
    // After the second save the position, the size and everything outside the flag stay the same,
    // so the save rewrote record 1 in place rather than appending.
    messages.Expect(MsgKind::Information, kSaved);
    Click(card->cmdSalva);
    EXPECT_EQ(card->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(folder.Read(kArchive).size(), 3635);
    EXPECT_EQ(folder.Read(kArchive).mid(1875, 3), QByteArray("\x02No"));
}

// Every card saves through the one card engine and archive; the vehicle card
// shows it. A stored card changed in its plate and its notes, saved while the
// disk fills part way through the record, breaks there and fails every write
// after, or fails to sync: the save is reported as failed, the archive keeps
// the stored record byte for byte (from the next command on, where not even
// the old bytes could go back at once), the card keeps what was typed and its
// number, and the next "Salva" stores it.
TEST_F(FlottaTest, AFailedSaveLeavesTheRecordAndKeepsTheCard) {
    using Kind = WriteFault::Kind;
    // `second` is both the record size and the byte offset where the second record begins.
    const qint64 second = VehicleRecord.Size();
    // The first byte of the field after the plate in record 2. A fault from there lets the new
    // plate reach the disk and refuses the rest of the record.
    const qint64 afterPlate = second + VehicleRecord.Offset(VehicleRecord.IndexOf("Targa") + 1);
    const struct {
        const char *what;
        qint64 failFrom;
        Kind kind;
    } cases[] = {
        {"full after the plate", afterPlate, Kind::DiskFull},
        {"failing after the plate", afterPlate, Kind::DiskFails},
        {"the sync fails", 0, Kind::SyncFails},
    };
    // The archive is rewritten at the start of each case, so every case begins from the same three
    // records.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        WriteArchive({Vehicle(QStringLiteral("AA111AA")), Vehicle(QStringLiteral("BB222BB")),
                      Vehicle(QStringLiteral("CC333CC"))});
        const QByteArray before = folder.Read(kArchive);
        // Last and then back one lands on the middle record, so the failed write has neighbours on
        // both sides that must survive.
        Click(card->cmdUltimo);
        Click(card->cmdIndietro);
        ASSERT_EQ(card->lblPosizione->text(), QStringLiteral("2"));
        card->txtTarga->setText(QStringLiteral("ZZ999ZZ"));
        card->txtNote->setText(QStringLiteral("cambiata anche la nota"));
        // The error message is shown during the click, so it is expected before the click.
        messages.Expect(MsgKind::Error, ArchiveFailureMessage());
        {
            WriteFault fault(folder.Path(kArchive), c.failFrom, c.kind);
            Click(card->cmdSalva);
            // A count above zero proves the fault was really met, not skipped by a save that never
            // wrote.
            EXPECT_GT(fault.Refused(), 0);
        }
        messages.Verify();
        {
            // Opening the archive is what a later command does first, and it is there that any old
            // bytes still outstanding are put back before the comparison below.
            ArchiveFile next;  // what the next command finds
            next.OpenArchive(kArchive, VehicleRecord);
        }
        EXPECT_EQ(folder.Read(kArchive), before);
        EXPECT_EQ(card->lblPosizione->text(), QStringLiteral("2"));
        EXPECT_EQ(card->txtTarga->text(), QStringLiteral("ZZ999ZZ"));
        EXPECT_EQ(card->txtNote->text(), QStringLiteral("cambiata anche la nota"));

        messages.Expect(MsgKind::Information, kSaved);
        Click(card->cmdSalva);
        messages.Verify();
        const QByteArray stored = folder.Read(kArchive);
        // Records 1 and 3 are untouched by the retried save, and only the middle record changes.
        EXPECT_EQ(stored.left(second), before.left(second));
        EXPECT_EQ(stored.mid(2 * second), before.mid(2 * second));
        Record saved(VehicleRecord);
        saved.Bytes() = stored.mid(second, second);
        EXPECT_EQ(saved.Text("Targa"), QStringLiteral("ZZ999ZZ"));
        EXPECT_EQ(saved.Text("Note"), QStringLiteral("cambiata anche la nota"));
        // Fields that were not edited keep their stored text, because the card still holds what
        // was loaded from record 2.
        EXPECT_EQ(saved.Text("Modello"), QStringLiteral("Panda BB222BB"));
        {
            // A second open after a good save must leave the file as it is, because nothing is
            // pending.
            ArchiveFile next;  // nothing left to put back
            next.OpenArchive(kArchive, VehicleRecord);
        }
        EXPECT_EQ(folder.Read(kArchive), stored);
    }
}

TEST_F(FlottaTest, LoadingReplacesEveryControlButKeepsAnUnknownFlag) {
    // "Forse" is neither yes nor no. Loading it leaves the checkbox as the previous record left
    // it, checked by PL1's "Sì".
    Record odd = Vehicle(QStringLiteral("PL2"), QStringLiteral("Forse"));
    WriteArchive({Vehicle(QStringLiteral("PL1"), QStringLiteral("S\u00ec")), odd});
    Click(card->cmdPrimo);
    EXPECT_TRUE(card->chkDisponibile->isChecked());
    EXPECT_EQ(card->lblFile01->text(), QStringLiteral("libretto_PL1.pdf"));
    EXPECT_EQ(card->txtNote->text(), QStringLiteral("note di PL1"));
    Click(card->cmdAvanti);
    EXPECT_TRUE(card->chkDisponibile->isChecked());
    EXPECT_EQ(card->txtModello->text(), QStringLiteral("Panda PL2"));
    EXPECT_EQ(card->lblPosizione->text(), QStringLiteral("2"));
}

TEST_F(FlottaTest, NewCardAndShowingClearEverything) {
    WriteArchive({Vehicle(QStringLiteral("PL1"), QStringLiteral("S\u00ec"))});
    Click(card->cmdUltimo);
    // A fuel is picked so that the clearing below has a selected index to reset to -1.
    card->txtAlimentazione->setCurrentIndex(2);
    Click(card->cmdNuovo);
    EXPECT_EQ(card->txtTarga->text(), QString());
    EXPECT_EQ(card->txtAlimentazione->text(), QString());
    EXPECT_EQ(card->txtAlimentazione->currentIndex(), -1);
    EXPECT_FALSE(card->chkDisponibile->isChecked());
    EXPECT_EQ(card->lblFile01->text(), QString());
    EXPECT_EQ(card->lblPosizione->text(), QString());
    EXPECT_EQ(Focused(), card->txtVeicolo);
    EXPECT_FALSE(folder.Read(kArchive).isEmpty());  // "Nuovo" never touches the archive

    // Closing the card returns to the start window, and showing it again empties the card even
    // though a record was loaded before closing.
    Click(card->cmdUltimo);
    card->Close();
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(card->isVisible());
    card->Show();
    EXPECT_EQ(card->lblPosizione->text(), QString());
    EXPECT_EQ(card->txtTarga->text(), QString());
}

TEST_F(FlottaTest, CodesRefuseSpecialCharactersAndPlatesTurnToCapitals) {
    card->txtTarga->setFocus();
    // The plate drops blanks, accented letters and symbols, and turns letters to capitals as they
    // are typed.
    Type(card->txtTarga, QStringLiteral("ab\u00e8/1&2<>\u00b0c "));
    EXPECT_EQ(card->txtTarga->text(), QStringLiteral("AB12C"));
    for (Edit *edit : {card->txtMarca, card->txtModello, card->txtTelaio}) {
        edit->setFocus();
        Type(edit, QStringLiteral("Citro\u00ebn \u00c0 \u00a3x\u0141"));
        // The refused set goes, and so does the Polish L, which the archive cannot hold.
        EXPECT_EQ(edit->text(), QStringLiteral("Citron  x"));
    }
    // Text put in by a command is taken as it is.
    card->txtTarga->setText(QStringLiteral("ab/\u00e8"));
    EXPECT_EQ(card->txtTarga->text(), QStringLiteral("ab/\u00e8"));

    card->txtCodFisc->setFocus();
    // The tax code's leading blank is refused and its letters are turned to capitals.
    Type(card->txtCodFisc, QStringLiteral(" rssmra80a01h501u"));
    EXPECT_EQ(card->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
}

TEST_F(FlottaTest, KilometresPerLitreTakeDigitsOnly) {
    card->txtLitro->setFocus();
    // Letters, blanks and points are refused, leaving "123".
    Type(card->txtLitro, QStringLiteral("1a2 .3"));
    EXPECT_EQ(card->txtLitro->text(), QStringLiteral("123"));
    Press(card->txtLitro, Qt::Key_Tab);
    EXPECT_EQ(Focused(), card->txtLitro);  // Tab is swallowed too
    // The caret moves to between 2 and 3, so Backspace removes the 2 and leaves "13".
    Press(card->txtLitro, Qt::Key_Left);
    Press(card->txtLitro, Qt::Key_Backspace);
    EXPECT_EQ(card->txtLitro->text(), QStringLiteral("13"));
    // Return moves the focus on to the usage field, while Tab is swallowed.
    Press(card->txtLitro, Qt::Key_Return);
    EXPECT_EQ(Focused(), card->txtUso);

    const struct {
        const char *text;
        const char *left;
    } cases[] = {{"12a", "0"}, {" 12", "0"}, {"", ""}, {"0042", "0042"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        card->txtLitro->setFocus();
        card->txtLitro->setText(QString::fromLatin1(c.text));  // as a paste would leave it
        card->txtUso->setFocus();
        EXPECT_EQ(card->txtLitro->text(), QString::fromLatin1(c.left));
    }
}

TEST_F(FlottaTest, HintsFollowThePointer) {
    const std::pair<QWidget *, QString> hints[] = {
        {card->cmdNuovo, QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {card->cmdDisponibili, QStringLiteral("Visualizza il riepilogo dei veicoli attualmente disponibili.")},
        {card->cmdUltimo, QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {card->impAutomezzo, QStringLiteral("Importa i dati del proprietario o responsabile del veicolo "
                                            "dall'archivio anagrafico dei clienti.")},
        {card->chkDisponibile,
         QStringLiteral("Spunta questa casella per annotare che il veicolo \u00e8 attualmente disponibile.")},
    };
    for (const auto &[control, hint] : hints) {
        MoveMouseOver(control);
        EXPECT_EQ(card->panInfo->text(), hint);
    }
    // An edit has no hint of its own, so the last hint stays. The background of a section clears
    // it.
    MoveMouseOver(card->txtMarca);  // an edit changes nothing
    EXPECT_EQ(card->panInfo->text(), hints[4].second);
    MoveMouseOver(card->shpVeicolo, QPoint(2, 2));  // a section's background empties it
    EXPECT_EQ(card->panInfo->text(), QString());
}

TEST_F(FlottaTest, TaxCodeButtonOpensTheRightChecker) {
    // The shared helper checks that the button opens the tax-code checker with the card's tax-code
    // field.
    ExpectTaxCodeChecker(modals, card->txtCodFisc, card->btnCodFisc);
}

TEST_F(FlottaTest, OwnerImportOpensTheCustomerSearchForThisCard) {
    modals.Expect<TfrmTrovaClienti>([](TfrmTrovaClienti &d) {
        // The tag "flotta" tells the customer search which card to fill with the chosen customer.
        EXPECT_EQ(d.lblMemory->text(), QStringLiteral("flotta"));
        EXPECT_EQ(d.Caption(), QStringLiteral(" Trova clienti in archivio"));
        d.Close();
    });
    Click(card->impAutomezzo);
}

TEST_F(FlottaTest, DialogOpenersHandOverTheirTagAndTexts) {
    modals.Expect<TfrmTrovaFlotta>([](TfrmTrovaFlotta &d) {
        EXPECT_EQ(d.lblMemory->text(), QStringLiteral("flotta"));
        d.Close();
    });
    Click(card->cmdTrova);

    modals.Expect<TfrmDisponibili>([](TfrmDisponibili &d) { d.Close(); });
    Click(card->cmdDisponibili);

    modals.Expect<TfrmExpFlotta>([](TfrmExpFlotta &d) { d.Close(); });
    Click(card->cmdEsporta);

    modals.Expect<TfrmGuida>([](TfrmGuida &d) {
        EXPECT_EQ(d.lblTitolo->text(), QStringLiteral("App Parco Automezzi"));
        const QString text = d.txtGuida->toPlainText();
        // The guide is split on blank lines and must hold eight paragraphs, checked together with
        // its opening and closing words.
        EXPECT_EQ(text.split(QStringLiteral("\r\n\r\n")).size(), 8);
        EXPECT_TRUE(text.startsWith(QStringLiteral("L'app Parco Automezzi permette di creare una scheda")));
        EXPECT_TRUE(text.contains(QStringLiteral("i campi \"Tipo veicolo\", \"Marca\", \"Modello\" e \"Targa\" sono")));
        EXPECT_TRUE(text.endsWith(QStringLiteral("l'intero archivio dei veicoli in un file di Excel.")));
        d.Close();
    });
    Click(card->cmdGuida);
}

}  // namespace
}  // namespace vel::test
