// The contract card's own life: the year panel, the company defaults in
// "Velmora.ini", "Nuovo" with its number, the save checks that are its own,
// the loads of other windows, the close, the hints and the looks.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include "common/ArchiveFile.h"
#include "common/ProgramFolder.h"
#include "common/TextRules.h"
#include "contracts/ContractFixture.h"
#include "contracts/Numerazione.h"
#include "shell/Avvio.h"
#include "support/PipeTrap.h"
#include "support/WriteLimit.h"

namespace vel::test {
namespace {

// The caption starts with a space and is compared whole; the tests build the caption of an open
// year by appending " anno " and the year to it, so a change to this string reaches every caption
// check.
const QString kCaption = QStringLiteral(" Velmora - Contratti di autonoleggio senza conducente");
// The breaks here are written LF then CR, twice, not CRLF; the numbering message checked in
// NewStopsOnASettingsFileItCannotRead uses the same pattern, so both texts must keep it to match
// what the card shows.
const QString kDateMissing = QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\r"
                                            "Per poter salvare la scheda \u00e8 necessario indicare una data "
                                            "valida nel formato gg/mm/anno.");

using ContrattiNSCTest = ContractCardTest;

// ---- the year panel ----------------------------------------------------------------

TEST_F(ContrattiNSCTest, ShowingOffersTheCurrentYearOnTheYearPanel) {
    EXPECT_EQ(card->Caption(), kCaption);
    // On show the year panel is the one visible and the contract container stays hidden until a
    // year is opened.
    EXPECT_TRUE(card->panAvvio->isVisible());
    EXPECT_FALSE(card->panContainer->isVisible());
    EXPECT_EQ(card->txtAnno->text(), QStringLiteral("2026"));
    EXPECT_EQ(Focused(), card->txtAnno);
    EXPECT_EQ(card->lblIstruzioni->text(), QStringLiteral("Indicare l'anno solare e premere Apri."));
    EXPECT_EQ(card->btnApri->text(), QStringLiteral("Apri"));
    // A limit of four characters matches the four-digit rule that "Apri" enforces in
    // ApriTakesFourDigitsOnly.
    EXPECT_EQ(card->txtAnno->MaxLength(), 4);
    // Enter goes on to "Apri" without pressing it.
    Press(card->txtAnno, Qt::Key_Return);
    EXPECT_EQ(Focused(), card->btnApri);
    // The year panel is still up, which shows that Return on the year edit only moved the focus
    // and opened nothing.
    EXPECT_TRUE(card->panAvvio->isVisible());
    // Enter on the focused "Apri" presses it.
    Press(card->btnApri, Qt::Key_Return);
    EXPECT_TRUE(card->panContainer->isVisible());
    // Opening the year adds " anno 2026" to the caption; with no other year typed, the proposed
    // year is the one opened.
    EXPECT_EQ(card->Caption(), kCaption + QStringLiteral(" anno 2026"));
}

// The proposed year fills the edit: unless it is selected, the digits typed
// would be refused and "Apri" would open the proposed year instead.
TEST_F(ContrattiNSCTest, AYearTypedReplacesTheProposedOne) {
    // Asserted, not expected: typing only means something if the keys reach the year edit.
    ASSERT_EQ(Focused(), card->txtAnno);
    Type(card->txtAnno, QStringLiteral("2025"));
    EXPECT_EQ(card->txtAnno->text(), QStringLiteral("2025"));
    // The same after the four-digit warning has put the focus back.
    card->txtAnno->setText(QStringLiteral("202"));
    // The focus goes to "Apri" before the click, so the focus check that follows shows that the
    // warning itself sent the focus back to the year edit.
    card->btnApri->setFocus();
    messages.Expect(MsgKind::Warning, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    Click(card->btnApri);
    messages.Verify();
    ASSERT_EQ(Focused(), card->txtAnno);
    Type(card->txtAnno, QStringLiteral("2024"));
    EXPECT_EQ(card->txtAnno->text(), QStringLiteral("2024"));
    // And when the card is shown again after a close.
    Press(card->txtAnno, Qt::Key_Return);
    // Two presses open the year by keyboard alone: the first Return moves focus to "Apri", the
    // second presses it.
    Press(card->btnApri, Qt::Key_Return);
    ASSERT_TRUE(card->panContainer->isVisible());
    card->Close();
    // Close then Show brings the card back to the year panel. The edit must again hold a selected
    // proposal that the next digits replace.
    card->Show();
    ShowActive(card);
    ASSERT_EQ(Focused(), card->txtAnno);
    Type(card->txtAnno, QStringLiteral("2023"));
    EXPECT_EQ(card->txtAnno->text(), QStringLiteral("2023"));
}

TEST_F(ContrattiNSCTest, ApriTakesFourDigitsOnly) {
    const QString warning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    // The three values are too short, empty, and four characters with a letter inside. Each must
    // give the same warning and leave the year closed.
    for (const char *year : {"202", "", "20a6"}) {
        SCOPED_TRACE(year);
        // The value is set directly rather than typed, so the non-digit case reaches the edit even
        // though the edit refuses such input from the user, as the paste below shows.
        card->txtAnno->setText(QString::fromLatin1(year));
        card->btnApri->setFocus();
        messages.Expect(MsgKind::Warning, warning);
        Click(card->btnApri);
        messages.Verify();
        // After each refusal the focus is back on the year edit, the container stays hidden and
        // the caption carries no year.
        EXPECT_EQ(Focused(), card->txtAnno);
        EXPECT_FALSE(card->panContainer->isVisible());
        EXPECT_EQ(card->Caption(), kCaption);
    }
    // A paste that is not all digits is refused whole.
    card->txtAnno->setText(QStringLiteral("2026"));
    // Everything is selected so a paste that was taken would replace the whole text. "2026"
    // staying shows that neither the pasted text nor its digits alone got in.
    card->txtAnno->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("20x5"));
    card->txtAnno->paste();
    EXPECT_EQ(card->txtAnno->text(), QStringLiteral("2026"));
}

TEST_F(ContrattiNSCTest, ApriOpensTheYearWithoutTouchingItsArchive) {
    // The firm field is set before the year opens, to show that "Apri" leaves the company fields
    // as they were.
    card->txtDitta->setText(QStringLiteral("Ditta dal file"));
    OpenYear(2025);
    // The hidden file label holds the year's archive path in the program folder, named from the
    // year with the ".nsc" extension.
    EXPECT_EQ(card->lblFile->text(), ProgramPath(QStringLiteral("2025.nsc")));
    EXPECT_EQ(card->Caption(), kCaption + QStringLiteral(" anno 2025"));
    EXPECT_FALSE(card->panAvvio->isVisible());
    EXPECT_TRUE(card->panContainer->isVisible());
    // Opening a year creates no archive;
    // NewOnAnEmptyYearCreatesTheArchiveAndProposesTheFirstNumber shows that "Nuovo" is the step
    // that creates it.
    EXPECT_FALSE(folder.Exists(QStringLiteral("2025.nsc")));
    EXPECT_EQ(Focused(), card->txtCliente);
    EXPECT_EQ(card->lblPosizione->text(), QString());
    EXPECT_EQ(card->txtImporto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(card->txtDitta->text(), QStringLiteral("Ditta dal file"));
    // Shown again, the card starts on the year panel with a cleared card.
    card->txtCliente->setText(QStringLiteral("Bianchi"));
    card->lblPosizione->setText(QStringLiteral("4"));
    card->Close();
    card->Show();
    EXPECT_TRUE(card->panAvvio->isVisible());
    EXPECT_FALSE(card->panContainer->isVisible());
    EXPECT_EQ(card->txtCliente->text(), QString());
    EXPECT_EQ(card->lblPosizione->text(), QString());
    EXPECT_EQ(card->Caption(), kCaption);
}

// ---- the company defaults ------------------------------------------------------------

TEST_F(ContrattiNSCTest, ShowReadsTheCompanyDefaultsAndCloseWritesThemBack) {
    // The card the fixture showed is closed first, so the next Show reads the defaults written
    // here. This close writes the settings file itself.
    card->Close();
    // The firm name carries an accented letter and an ampersand, to check that both survive the
    // read and the write back.
    WriteCompanyDefaults({{"Ditta", U("Autonoleggi Ros\u00ec & C.")},
                          {"Luogo", QStringLiteral("Roma")},
                          {"Sede Ritiro", QStringLiteral("Via Appia 1")},
                          {"Sede Riconsegna", QStringLiteral("Via Appia 2")},
                          {"Foro", QStringLiteral("Tribunale di Roma")},
                          {"Polizze", QStringLiteral("RC e Kasko")},
                          {"Titolare Privacy", QStringLiteral("Mario Rossi")}});
    card->Show();
    // The seven defaults come back in the order of the keys written: firm, place, pick-up site,
    // return site, court, policies, privacy holder.
    EXPECT_EQ(Defaults(), (QStringList{U("Autonoleggi Ros\u00ec & C."), "Roma", "Via Appia 1", "Via Appia 2",
                                       "Tribunale di Roma", "RC e Kasko", "Mario Rossi"}));
    OpenYear();
    NewContract();
    // "Nuovo" clears the contract but keeps the firm defaults on the card.
    EXPECT_EQ(Defaults()[0], U("Autonoleggi Ros\u00ec & C."));

    // Whatever the card shows is written back, trimmed, when it closes.
    card->txtDitta->setText(QStringLiteral("  Nuova Ditta  "));
    card->txtPrivacy->setText(QString());
    card->Close();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_EQ(ReadSetting(kDefaultsSection, QStringLiteral("Ditta")), QStringLiteral("Nuova Ditta"));
    // ReadSetting gives "<missing>" for an absent key, as later tests show, so an empty result
    // means the close wrote the key with no value.
    EXPECT_EQ(ReadSetting(kDefaultsSection, QStringLiteral("Titolare Privacy")), QString());
    // A field left untouched is written back with the value read at the show.
    EXPECT_EQ(ReadSetting(kDefaultsSection, QStringLiteral("Polizze")), QStringLiteral("RC e Kasko"));
    const QByteArray ini = folder.Read(kSettingsFile);
    // The settings file is written with CRLF line ends, and the defaults sit under the "Contratti
    // NSC" section.
    EXPECT_TRUE(ini.contains("Ditta=Nuova Ditta\r\n"));
    EXPECT_TRUE(ini.contains("[Contratti NSC]\r\n"));
}

// The settings file keeps Windows-1252 unless it came in another encoding: a
// company default takes no character that code page cannot hold, typed or
// brought any way, and the file written at the close holds no "?".
TEST_F(ContrattiNSCTest, CompanyDefaultsTakeOnlyWhatTheSettingsFileCanHold) {
    // The text mixes characters outside Windows-1252 (emoji, "Ł", "Ω") with ones that code page
    // holds ("è", "€", curly quotes). Dropping the first kind leaves exactly the kept string,
    // blanks included.
    const QString laced = QStringLiteral("\U0001F697 Rossi \u0141\u00e8\u20ac\u201c\u03a9\u201d \U0001F600");
    const QString kept = QStringLiteral(" Rossi \u00e8\u20ac\u201c\u201d ");
    OpenYear();
    NewContract();
    // All seven company edits take part; each gets the same laced text, so the key order below
    // does not matter.
    Edit *const edits[] = {card->txtDitta, card->txtLuogo, card->txtSedeRit, card->txtSedeRic,
                           card->txtForo,  card->txtAssicurazioni, card->txtPrivacy};
    for (Edit *edit : edits) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setFocus();
        ExpectTypedAndEachArrivalKeep(edit, laced, kept);
    }
    card->Close();
    const QByteArray ini = folder.Read(kSettingsFile);
    // A "?" in the file would mean that the encoder replaced a character instead of the field
    // refusing it.
    EXPECT_FALSE(ini.contains('?')) << ini.toStdString();
    for (const char *key : kDefaultKeyNames)
        EXPECT_EQ(ReadSetting(kDefaultsSection, QString::fromLatin1(key)), Trim(kept)) << key;
}

TEST_F(ContrattiNSCTest, ALoadedContractsFirmDataBecomeTheDefaults) {
    // The contract's firm fields carry the suffix given, e.g. "DittaA" and "ForoA", as the checks
    // below expect.
    WriteContracts({FullContract(QStringLiteral("A"))});
    OpenYear();
    // With a single stored contract, "Ultimo" loads that contract.
    Click(card->cmdUltimo);
    // "Nuovo" after the load keeps the loaded firm data.
    NewContract();
    EXPECT_EQ(card->txtDitta->text(), QStringLiteral("DittaA"));
    EXPECT_EQ(card->txtForo->text(), QStringLiteral("ForoA"));
    card->Close();
    // Index i pairs each key name with the loaded value at the same position, so the key list and
    // the value list must stay in the same order.
    for (size_t i = 0; i < std::size(kDefaultKeyNames); ++i)
        EXPECT_EQ(ReadSetting(kDefaultsSection, QString::fromLatin1(kDefaultKeyNames[i])),
                  QStringList({"DittaA", "LuogoA", "SedeRitA", "SedeRicA", "ForoA", "AssicurazioniA", "PrivacyA"})
                      .at(int(i)));
    // The next show reads back what the close wrote, so the loaded firm data are now the defaults.
    card->Show();
    EXPECT_EQ(Defaults(),
              (QStringList{"DittaA", "LuogoA", "SedeRitA", "SedeRicA", "ForoA", "AssicurazioniA", "PrivacyA"}));
}

TEST_F(ContrattiNSCTest, BothExitsCloseTheCard) {
    // The image exit closes the card even with no year open. The empty result shows that the close
    // still wrote the key, with no value.
    Click(card->imgEsci);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_EQ(ReadSetting(kDefaultsSection, QStringLiteral("Ditta")), QString());
    card->Show();
    ShowActive(card);
    OpenYear();
    card->txtLuogo->setText(QStringLiteral("Napoli"));
    // The command exit from an open year writes back the place typed just before.
    Click(card->cmdEsci);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(ReadSetting(kDefaultsSection, QStringLiteral("Luogo")), QStringLiteral("Napoli"));
}

// A settings file that exists but cannot be read is never written over with
// blanks: the close says once that the defaults could not be kept.
TEST_F(ContrattiNSCTest, UnreadableSettingsAreNotOverwritten) {
    card->Close();
    // The file is removed so that Block can put something unreadable in its place; the last check
    // shows that this is a directory.
    QFile::remove(folder.Path(kSettingsFile));  // the close just wrote it
    folder.Block(kSettingsFile);
    card->Show();
    // When the settings file cannot be read, all seven defaults show blank.
    EXPECT_EQ(Defaults(), QStringList(7, QString()));
    OpenYear();
    card->txtDitta->setText(QStringLiteral("Ditta digitata"));
    // The error is expected before the close because it is raised during the close. Verify then
    // checks that it came.
    messages.Expect(MsgKind::Error, SettingsFailureMessage());
    card->Close();
    messages.Verify();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    // The directory is still there, so the close did not replace the unreadable entry with a new
    // file.
    EXPECT_TRUE(QFileInfo(folder.Path(kSettingsFile)).isDir());
}

// The same file readable again at the next show, yet the show before failed:
// the stored defaults stay, and nothing blank reaches them.
TEST_F(ContrattiNSCTest, DefaultsUnreadAtShowAreNotWrittenAtClose) {
    card->Close();
    QFile::remove(folder.Path(kSettingsFile));  // the close just wrote it
    // A real file with a stored firm is written, moved aside, and its name blocked, so the
    // following Show cannot read it.
    WriteCompanyDefaults({{"Ditta", QStringLiteral("Ditta salvata")}});
    QFile::rename(folder.Path(kSettingsFile), folder.Path(QStringLiteral("saved.ini")));
    folder.Block(kSettingsFile);
    card->Show();
    // After the show the block is removed and the saved file put back: at the close the file is
    // readable again, yet the card must remember that its show failed.
    QDir().rmdir(folder.Path(kSettingsFile));
    QFile::rename(folder.Path(QStringLiteral("saved.ini")), folder.Path(kSettingsFile));
    messages.Expect(MsgKind::Error, SettingsFailureMessage());
    card->Close();
    // The stored firm is unchanged and the place, never in the file, is still absent: the close
    // wrote nothing.
    EXPECT_EQ(ReadSetting(kDefaultsSection, QStringLiteral("Ditta")), QStringLiteral("Ditta salvata"));
    EXPECT_EQ(ReadSetting(kDefaultsSection, QStringLiteral("Luogo")), QStringLiteral("<missing>"));
}

// A settings file saved by another editor, in UTF-8 with or without a mark,
// or in UTF-16: the card shows the firm as written, "Nuovo" keeps it, and the
// close leaves the file in its encoding, every line it does not own as it was.
TEST_F(ContrattiNSCTest, SettingsInAnyEncodingAreShownAndKeptInIt) {
    // The starting file holds a comment line, a section the card does not own, and a name with
    // letters Windows-1252 cannot hold, so a rewrite in that code page would lose them.
    const QString before = U("; impostazioni\n[Contratti NSC]\nDitta=Citt\u00e0 Noleggi\nLuogo=Forl\u00ec\n"
                             "[Altro]\nNome=\u0141\u00f3d\u017a \u20ac\n");
    // After the close, the five missing keys follow the two present ones inside the card's
    // section, in key order and with empty values. Every other line is unchanged.
    const QString after = U("; impostazioni\n[Contratti NSC]\nDitta=Citt\u00e0 Noleggi\nLuogo=Forl\u00ec\n"
                            "Sede Ritiro=\nSede Riconsegna=\nForo=\nPolizze=\nTitolare Privacy=\n"
                            "[Altro]\nNome=\u0141\u00f3d\u017a \u20ac\n");
    // The marked variants use CRLF and the unmarked UTF-8 keeps LF, so the byte comparison also
    // checks that line ends are kept as found.
    const auto crlf = [](QString text) { return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")); };
    // The encoder writes UTF-16 little-endian with a byte-order mark at the start.
    const auto utf16 = [](const QString &text) {
        QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return QByteArray(encoder(text));
    };
    const struct {
        const char *label;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"UTF-8 without a mark", before.toUtf8(), after.toUtf8()},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + crlf(before).toUtf8(), "\xEF\xBB\xBF" + crlf(after).toUtf8()},
        {"UTF-16 with a mark", utf16(crlf(before)), utf16(crlf(after))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts by closing the shown card, so the file written next is the one the
        // following Show reads.
        card->Close();
        folder.Write(kSettingsFile, c.before);
        card->Show();
        EXPECT_EQ(card->txtDitta->text(), U("Citt\u00e0 Noleggi"));
        EXPECT_EQ(card->txtLuogo->text(), U("Forl\u00ec"));
        OpenYear();
        NewContract();
        // "Nuovo" keeps the firm as read from the foreign encoding.
        EXPECT_EQ(card->txtDitta->text(), U("Citt\u00e0 Noleggi"));
        card->Close();
        // The comparison is byte for byte: encoding, mark, line ends and the foreign section must
        // all match.
        EXPECT_EQ(folder.Read(kSettingsFile), c.after);
        // The card is shown again so the next case's opening close has a shown card to close.
        card->Show();
    }
}

TEST_F(ContrattiNSCTest, AFailedSettingsWriteIsToldOnceAndTheCardCloses) {
    WriteCompanyDefaults({{"Ditta", QStringLiteral("Ditta salvata")}});
    // The bytes before the close are kept to show that the failed write leaves the file as it was.
    const QByteArray before = folder.Read(kSettingsFile);
    OpenYear();
    card->txtDitta->setText(QStringLiteral("Altra"));
    messages.Expect(MsgKind::Error, SettingsFailureMessage());
    {
        // While the WriteLimit is in scope the close's write fails; the braces end the limit
        // before the checks read the file.
        WriteLimit full(10);
        card->Close();
    }
    messages.Verify();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(frmAvvio->isVisible());
    // The file is byte for byte as before, with no partial or emptied content left by the failed
    // write.
    EXPECT_EQ(folder.Read(kSettingsFile), before);
}

// ---- "Nuovo" ------------------------------------------------------------------------------

TEST_F(ContrattiNSCTest, NewOnAnEmptyYearCreatesTheArchiveAndProposesTheFirstNumber) {
    OpenYear();
    // Leftovers are put in a text, a date, an amount, an attachment label and the check box, to
    // show that "Nuovo" clears each kind.
    card->txtCliente->setText(QStringLiteral("vecchio"));
    card->txtDataFine->setText(QStringLiteral("01/01/2026"));
    card->txtCauzione->setText(QStringLiteral("5,00"));
    card->lblFile01->setText(QStringLiteral("a.pdf"));
    card->chkDaSaldare->setChecked(true);
    NewContract();
    EXPECT_TRUE(folder.Exists(ContractArchive()));
    // On an empty year "Nuovo" creates the archive as an empty file.
    EXPECT_EQ(folder.Read(ContractArchive()).size(), 0);
    // With no first number set, the hidden label shows "1", and the proposal is 1 plus no stored
    // contracts.
    EXPECT_EQ(card->lblInizio->text(), QStringLiteral("1"));
    EXPECT_EQ(card->txtNumContratto->text(), QStringLiteral("1"));
    EXPECT_EQ(card->txtData->text(), QStringLiteral("14/03/2026"));
    // The signing date and the start date get the same day.
    EXPECT_EQ(card->txtDataInizio->text(), QStringLiteral("14/03/2026"));
    EXPECT_EQ(card->txtOraInizio->text(), QStringLiteral("09:30"));
    EXPECT_EQ(card->txtCliente->text(), QString());
    EXPECT_EQ(card->txtDataFine->text(), QString());
    // The deposit goes back to "0,00", not to empty, like the amount on opening.
    EXPECT_EQ(card->txtCauzione->text(), QStringLiteral("0,00"));
    EXPECT_EQ(card->lblFile01->text(), QString());
    EXPECT_FALSE(card->chkDaSaldare->isChecked());
    EXPECT_EQ(Focused(), card->txtCliente);

    card->txtDitta->setText(QStringLiteral("Ditta"));
    card->txtLuogo->setText(QStringLiteral("Roma"));
    // Firm, place and client are filled, enough here for the save to pass its checks.
    card->txtCliente->setText(QStringLiteral("Rossi Mario"));
    messages.Expect(MsgKind::Information, InsertedNotice());
    Click(card->cmdSalva);
    // The first save inserts the contract and shows its position, 1.
    EXPECT_EQ(card->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(StoredContract(1).Text("NumContratto"), QStringLiteral("1"));
    // The unchecked box is stored as "No".
    EXPECT_EQ(StoredContract(1).Text("DaSaldare"), QStringLiteral("No"));
    NewContract();
    // One contract is now stored, so the proposal is 1 + 1 = 2.
    EXPECT_EQ(card->txtNumContratto->text(), QStringLiteral("2"));
    // A second save of the same card writes it in place.
    card->txtCliente->setText(QStringLiteral("Verdi Anna"));
    messages.Expect(MsgKind::Information, InsertedNotice());
    Click(card->cmdSalva);
    messages.Expect(MsgKind::Information, SavedNotice());
    // The first click inserts and the second updates the same card in place: two contracts stored
    // and position 2.
    Click(card->cmdSalva);
    EXPECT_EQ(StoredContractCount(), 2);
    EXPECT_EQ(card->lblPosizione->text(), QStringLiteral("2"));
}

TEST_F(ContrattiNSCTest, NewProposesTheFirstNumberPlusTheStoredCount) {
    const struct {
        const char *inizio;  // nullptr: no key at all
        int stored;
        const char *label;
        const char *proposed;
    } cases[] = {
        {"100", 3, "100", "103"}, {nullptr, 2, "1", "3"}, {"", 0, "1", "1"},   {"  ", 1, "1", "2"},
        {"0", 0, "0", "0"},       {"007", 1, "007", "8"}, {"-5", 2, "-5", "-3"},
    };
    OpenYear();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.proposed);
        // Each case starts with no settings file and no archive, so nothing is left over from the
        // case before.
        QFile::remove(folder.Path(kSettingsFile));
        QFile::remove(folder.Path(ContractArchive()));
        if (c.inizio) WriteNumberingStart(QString::fromLatin1(c.inizio));
        std::vector<Record> contracts;
        for (int i = 0; i < c.stored; ++i) contracts.push_back(FullContract(QString::number(i)));
        WriteContracts(contracts);
        NewContract();
        // The label shows the first number as written, or "1" when the key is missing or blank.
        EXPECT_EQ(card->lblInizio->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(card->txtNumContratto->text(), QString::fromLatin1(c.proposed));
    }
}

// "Inizio" is a whole decimal number; anything else, or a number beyond the
// range of a contract number, stops "Nuovo" with the archive message on the
// cleared card: the number, the dates and the time stay empty.
TEST_F(ContrattiNSCTest, NewRefusesAFirstNumberItCannotRead) {
    OpenYear();
    const struct {
        const char *inizio;
        int stored;
    } cases[] = {{"abc", 0}, {"12a", 0}, {"1,5", 0}, {"$10", 0}, {"99999999999", 0}, {"2147483647", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inizio);
        // Values are put in the fields so the checks can show which ones "Nuovo" clears on failure
        // and which one it keeps.
        card->txtCliente->setText(QStringLiteral("vecchio"));
        card->txtNumContratto->setText(QStringLiteral("7"));
        card->txtData->setText(QStringLiteral("01/01/2026"));
        card->lblPosizione->setText(QStringLiteral("3"));
        card->txtDitta->setText(QStringLiteral("Ditta"));
        QFile::remove(folder.Path(ContractArchive()));
        if (c.stored) WriteContracts({FullContract(QStringLiteral("X"))});
        WriteNumberingStart(QString::fromLatin1(c.inizio));
        messages.Expect(MsgKind::Error, ArchiveFailureMessage());
        Click(card->cmdNuovo);
        messages.Verify();
        // The label still shows the unreadable first number as written.
        EXPECT_EQ(card->lblInizio->text(), QString::fromLatin1(c.inizio));
        for (Edit *cleared : {card->txtCliente, card->txtNumContratto, card->txtData, card->txtDataInizio,
                              card->txtOraInizio})
            EXPECT_EQ(cleared->text(), QString()) << cleared->objectName().toStdString();
        // The position is cleared with the contract fields, while the firm, a company default, is
        // kept.
        EXPECT_EQ(card->lblPosizione->text(), QString());
        EXPECT_EQ(card->txtDitta->text(), QStringLiteral("Ditta"));
        // The archive exists after the refusal even where it was removed before, so "Nuovo"
        // creates it before reading the number.
        EXPECT_TRUE(folder.Exists(ContractArchive()));
        EXPECT_EQ(StoredContractCount(), c.stored);
    }
    // The largest number that fits is proposed.
    QFile::remove(folder.Path(ContractArchive()));
    WriteNumberingStart(QStringLiteral("2147483647"));
    NewContract();
    // With no contract stored, 2147483647 + 0 fits and is proposed unchanged.
    EXPECT_EQ(card->txtNumContratto->text(), QStringLiteral("2147483647"));
}

TEST_F(ContrattiNSCTest, NewReportsAnArchiveItCannotOpenAsAnError) {
    OpenYear();
    // Block puts a directory at the archive's name, so opening the archive fails.
    folder.Block(ContractArchive());
    card->txtCliente->setText(QStringLiteral("resta"));
    messages.Expect(MsgKind::Error, ArchiveFailureMessage());
    Click(card->cmdNuovo);
    messages.Verify();
    // The failed "Nuovo" leaves the card's fields untouched.
    EXPECT_EQ(card->txtCliente->text(), QStringLiteral("resta"));
    QDir().rmdir(folder.Path(ContractArchive()));
}

// A settings file that is there but cannot be read hides the first number:
// "Nuovo" proposes none, says which file is at fault, and changes nothing.
TEST_F(ContrattiNSCTest, NewStopsOnASettingsFileItCannotRead) {
    // The full message text is fixed here, so the check that follows compares against a known
    // string.
    EXPECT_EQ(NumberingUnreadMessage(),
              QStringLiteral("Attenzione: il sistema non permette di leggere il file delle impostazioni Velmora.ini, "
                             "che contiene l'inizio della numerazione dei contratti.\n\r\n\r"
                             "Il numero del nuovo contratto non pu\u00f2 essere proposto: accertarsi che il file "
                             "sia accessibile nella cartella di installazione del programma."));
    OpenYear();
    card->txtCliente->setText(QStringLiteral("resta"));
    card->txtNumContratto->setText(QStringLiteral("7"));
    // Values are set in the fields that "Nuovo" would change, so the checks show that none of them
    // moved.
    card->lblInizio->setText(QStringLiteral("100"));
    folder.Block(kSettingsFile);
    messages.Expect(MsgKind::Error, NumberingUnreadMessage());
    Click(card->cmdNuovo);
    messages.Verify();
    EXPECT_EQ(card->txtCliente->text(), QStringLiteral("resta"));
    EXPECT_EQ(card->txtNumContratto->text(), QStringLiteral("7"));
    EXPECT_EQ(card->lblInizio->text(), QStringLiteral("100"));
    // Unlike the refused first number, this failure comes before the archive is created.
    EXPECT_FALSE(folder.Exists(ContractArchive()));
    QDir().rmdir(folder.Path(kSettingsFile));  // the close may write its defaults
}

// A settings file Notepad saved as UTF-8 starts with a byte-order mark; the
// first number in the section right after it is found all the same.
TEST_F(ContrattiNSCTest, NewReadsTheFirstNumberBehindAByteOrderMark) {
    // The file starts with the UTF-8 byte-order mark, then the numbering section with CRLF line
    // ends.
    folder.Write(kSettingsFile, "\xEF\xBB\xBF[Numerazione Contratti NSC]\r\nInizio=40\r\n");
    OpenYear();
    WriteContracts({FullContract(QStringLiteral("A"))});
    NewContract();
    EXPECT_EQ(card->lblInizio->text(), QStringLiteral("40"));
    // One stored contract plus the first number 40 gives 41.
    EXPECT_EQ(card->txtNumContratto->text(), QStringLiteral("41"));
}

// A contract archive written elsewhere, or damaged, may hold line breaks in
// the firm's data. Loaded and taken as the defaults, they reach the settings
// file as one line each: they add no section, and the numbering stays.
TEST_F(ContrattiNSCTest, LineBreaksInALoadedContractAddNothingToTheSettings) {
    // The firm value holds CRLF and a false numbering section, and the court value an LF and an
    // extra key, each of which would add lines to the settings file if written as is.
    const QString forged = QStringLiteral("ACME\r\n[Numerazione Contratti NSC]\r\nInizio=900");
    WriteContracts({FullContract(QStringLiteral("A"), {{"Ditta", forged}, {"Foro", QStringLiteral("Foro\nX=1")}})});
    // The archive must hold the breaks as written, or the test would prove nothing.
    ASSERT_EQ(StoredContract(1).Text("Ditta"), forged);
    OpenYear();
    Click(card->cmdUltimo);
    card->Close();
    const QByteArray ini = folder.Read(kSettingsFile);
    // Eight lines in all, each ending in CRLF with no bare LF: the section header plus the seven
    // keys.
    EXPECT_EQ(ini.count("\r\n"), 8) << ini.toStdString();
    EXPECT_EQ(ini.count('\n'), 8);
    // The one "[Numerazione" left is the text inside the firm value, not a section header.
    EXPECT_EQ(ini.count("[Numerazione"), 1);
    EXPECT_EQ(ReadSetting(kNumberingSection, QStringLiteral("Inizio")), QStringLiteral("<missing>"));
    EXPECT_EQ(ReadSetting(kDefaultsSection, QStringLiteral("X")), QStringLiteral("<missing>"));

    card->Show();
    // Each break, CRLF or LF, becomes one space: "ACME\r\n[" reads back as "ACME [".
    EXPECT_EQ(card->txtDitta->text(), QStringLiteral("ACME [Numerazione Contratti NSC] Inizio=900"));
    EXPECT_EQ(card->txtForo->text(), QStringLiteral("Foro X=1"));
    OpenYear();
    NewContract();
    // The numbering still starts at 1, so one stored contract gives 2, not 901.
    EXPECT_EQ(card->txtNumContratto->text(), QStringLiteral("2"));
}

// A named pipe at the settings file's name is a file that cannot be read:
// the card shows without waiting on it and keeps it as it is at the close.
TEST_F(ContrattiNSCTest, ANamedPipeForSettingsIsASettingsFileThatCannotBeRead) {
    card->Close();
    QFile::remove(folder.Path(kSettingsFile));  // the close just wrote it
    PipeTrap pipe(folder.Path(kSettingsFile));
    // Asserted because, without the pipe, the test would check an ordinary missing file.
    ASSERT_TRUE(pipe.Made());
    card->Show();
    // The show treats the pipe as unreadable and leaves all seven defaults blank.
    EXPECT_EQ(Defaults(), QStringList(7, QString()));
    OpenYear();
    messages.Expect(MsgKind::Error, NumberingUnreadMessage());
    Click(card->cmdNuovo);
    messages.Verify();
    messages.Expect(MsgKind::Error, SettingsFailureMessage());
    card->Close();
    messages.Verify();
    // The pipe was never opened; opening a FIFO for reading waits until a writer appears.
    EXPECT_FALSE(pipe.Opened());
    // The entry at the name is still not a regular file, so the close did not replace the pipe.
    EXPECT_FALSE(QFileInfo(folder.Path(kSettingsFile)).isFile());
}

// ---- "Salva" -------------------------------------------------------------------------------

TEST_F(ContrattiNSCTest, TheSigningDateMustExistAsTyped) {
    OpenYear();
    NewContract();
    // Firm and client are filled so only the date and the place decide the outcome.
    card->txtDitta->setText(QStringLiteral("Ditta"));
    card->txtCliente->setText(QStringLiteral("Rossi"));
    const struct {
        const char *date;
        bool valid;
    } cases[] = {{"31/02/2024", false}, {"29/02/2023", false}, {" 10/03/2026", false}, {"10/03/2026 ", false},
                 {"10-03-2026", false}, {"29/02/2024", true},  {"1/3/2026", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date);
        // The position and the archive are cleared so every case would be a fresh insert.
        card->lblPosizione->clear();
        QFile::remove(folder.Path(ContractArchive()));
        card->txtData->setText(QString::fromLatin1(c.date));
        // The date is judged before the place: a blank place waits.
        card->txtLuogo->clear();
        if (c.valid) {
            messages.Expect(MsgKind::Warning, QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario "
                                                             "indicare il luogo di stipula del contratto."));
        } else {
            messages.Expect(MsgKind::Warning, kDateMissing);
        }
        Click(card->cmdSalva);
        messages.Verify();
        // Focus goes to the field at fault: the place when the date passes, otherwise the date.
        // The cast gives both branches of the conditional one type.
        EXPECT_EQ(Focused(), c.valid ? static_cast<QWidget *>(card->txtLuogo) : card->txtData);
        // Whichever check stops the save, no contract is stored.
        EXPECT_FALSE(folder.Exists(ContractArchive()) && StoredContractCount() > 0);
    }
}

TEST_F(ContrattiNSCTest, SavedRecordIsByteExact) {
    OpenYear();
    NewContract();
    // The signing date is set to a real day so the save passes its date check.
    const Record full = FullContract(QStringLiteral("Z"), {{"Data", QStringLiteral("14/03/2026")}});
    // Each field of the record is put on the card through the "txt" control of the same name, an
    // edit or a combo, or else through the "lbl" label.
    for (const FieldDef &f : ContractRecord.Fields()) {
        const QString name = QString::fromLatin1(f.name.data(), int(f.name.size()));
        if (auto *w = card->findChild<QWidget *>(QStringLiteral("txt") + name)) {
            // Blanks around every text but the signing date, which is judged as typed.
            const QString around = name == QLatin1String("Data") ? QString() : QStringLiteral(" ");
            // The record's bytes must equal the record built from the bare values, so the save
            // trims these blanks.
            if (auto *e = qobject_cast<Edit *>(w)) e->setText(around + full.Text(f.name) + around);
            else if (auto *c = qobject_cast<ComboEdit *>(w)) c->setText(full.Text(f.name) + u' ');
        } else if (auto *l = card->findChild<QLabel *>(QStringLiteral("lbl") + name)) {
            l->setText(full.Text(f.name));
        }
    }
    card->chkDaSaldare->setChecked(true);
    messages.Expect(MsgKind::Information, InsertedNotice());
    Click(card->cmdSalva);
    // The whole stored record must match the reference byte for byte.
    EXPECT_EQ(folder.Read(ContractArchive()), full.Bytes());
    EXPECT_EQ(folder.Read(ContractArchive()).mid(3571, 3), QByteArray("\x02\x53\xEC", 3));
    card->chkDaSaldare->setChecked(false);
    messages.Expect(MsgKind::Information, SavedNotice());
    Click(card->cmdSalva);
    // After the box is unchecked the same three bytes change, while the update writes in place.
    EXPECT_EQ(folder.Read(ContractArchive()).mid(3571, 3), QByteArray("\x02\x4E\x6F", 3));
    EXPECT_EQ(folder.Read(ContractArchive()).size(), 5080);
}

TEST_F(ContrattiNSCTest, AnArchiveFailureOfFirstAndSaveIsAWarning) {
    OpenYear();
    folder.Block(ContractArchive());
    // Every field the save checks is filled, so "Salva" gets as far as the blocked archive.
    card->txtDitta->setText(QStringLiteral("Ditta"));
    card->txtNumContratto->setText(QStringLiteral("1"));
    card->txtData->setText(QStringLiteral("10/03/2026"));
    card->txtLuogo->setText(QStringLiteral("Roma"));
    card->txtCliente->setText(QStringLiteral("Rossi"));
    // "Salva" and "Primo" report the archive failure as a warning; the other moves and "Nuovo"
    // report it as an error.
    const std::pair<ImageButton *, MsgKind> commands[] = {
        {card->cmdSalva, MsgKind::Warning},   {card->cmdPrimo, MsgKind::Warning}, {card->cmdIndietro, MsgKind::Error},
        {card->cmdAvanti, MsgKind::Error},    {card->cmdUltimo, MsgKind::Error},  {card->cmdNuovo, MsgKind::Error},
    };
    for (const auto &[command, kind] : commands) {
        SCOPED_TRACE(command->objectName().toStdString());
        messages.Expect(kind, ArchiveFailureMessage());
        Click(command);
        messages.Verify();
        // After each failure the card's text is unchanged and no position is shown.
        EXPECT_EQ(card->txtCliente->text(), QStringLiteral("Rossi"));
        EXPECT_EQ(card->lblPosizione->text(), QString());
    }
}

// ---- loads by other windows -------------------------------------------------------------

TEST_F(ContrattiNSCTest, ShowRecordLoadsTheWholeContractWithItsNumber) {
    OpenYear();
    // The box starts unchecked, so the check after the load shows the record's flag setting it.
    card->chkDaSaldare->setChecked(false);
    const Record contract = FullContract(QStringLiteral("Q"));
    // The position passed in, 7, is the one shown on the card.
    card->ShowRecord(contract, 7);
    EXPECT_EQ(card->lblPosizione->text(), QStringLiteral("7"));
    EXPECT_EQ(card->txtDitta->text(), QStringLiteral("DittaQ"));
    EXPECT_EQ(card->txtNote->text(), QStringLiteral("NoteQ"));
    // Some fields take fixed values rather than the suffix, as "RM" shows.
    EXPECT_EQ(card->txtProvRes->text(), QStringLiteral("RM"));
    EXPECT_EQ(card->lblDesc03->text(), QStringLiteral("Desc03Q"));
    EXPECT_TRUE(card->chkDaSaldare->isChecked());
    // A flag that is neither "S\u00ec" nor "No" leaves the box as it was.
    card->ShowRecord(FullContract(QStringLiteral("R"), {{"DaSaldare", QStringLiteral("X")}}), 2);
    EXPECT_TRUE(card->chkDaSaldare->isChecked());
    card->ShowRecord(FullContract(QStringLiteral("R"), {{"DaSaldare", QStringLiteral("No")}}), 2);
    EXPECT_FALSE(card->chkDaSaldare->isChecked());
    // "Maybe" is neither value, so the box that "No" just cleared stays unchecked.
    card->ShowRecord(FullContract(QStringLiteral("R"), {{"DaSaldare", QStringLiteral("Maybe")}}), 2);
    EXPECT_FALSE(card->chkDaSaldare->isChecked());
}

// ---- hints and looks ----------------------------------------------------------------------

TEST_F(ContrattiNSCTest, HintsFollowThePointer) {
    OpenYear();
    // Right after the year opens, the info panel shows the ready text.
    EXPECT_EQ(card->panInfo->text(), QStringLiteral("Pronto per inserire una nuova scheda..."));
    const std::pair<QWidget *, const char *> hints[] = {
        {card->cmdNuovo, "Predispone la schermata per l'emissione di un nuovo contratto."},
        {card->cmdImporta, "Importa i dati dall'archivio annuale delle prenotazioni."},
        {card->cmdSalva, "Salva o aggiorna il contratto corrente."},
        {card->cmdTrova, "Trova un contratto in archivio."},
        {card->cmdFile, "Allega file al contratto corrente."},
        {card->cmdStampa, "Stampa il contratto corrente."},
        {card->cmdWord, "Esporta e stampa il contratto corrente."},
        {card->cmdNumerazione, "Imposta il numero iniziale per la numerazione dei contratti."},
        {card->cmdPrimo, "Visualizza il primo contratto in archivio."},
        {card->cmdIndietro, "Visualizza il contratto precedente in archivio."},
        {card->cmdAvanti, "Visualizza il contratto successivo in archivio."},
        {card->cmdUltimo, "Visualizza l'ultimo contratto in archivio."},
        {card->cmdEsporta, "Esporta i contratti in archivio in un file di Microsoft Excel."},
        {card->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {card->cmdEsci, "Esci da questa schermata di lavoro."},
        {card->cmdDaSaldare, "Visualizza il riepilogo dei contratti da saldare."},
        {card->cmdCalcola, "Calcola il numero totale dei giorni di noleggio."},
        {card->impCliente, "Importa i dati dall'archivio anagrafico dei clienti."},
        {card->impVeicolo, "Importa i dati dal parco automezzi."},
        {card->impTariffa, "Importa i dati dal tariffario noleggi."},
        {card->btnCodFisc, "Controlla il codice fiscale."},
        {card->btnLogo, "Carica il logo della Ditta emittente."},
        {card->btnPrivacy, "Stampa l'informativa sulla privacy."},
    };
    for (const auto &[control, hint] : hints) {
        SCOPED_TRACE(control->objectName().toStdString());
        // A blank point of the container clears the hint before each control, so every check sees
        // a hint set freshly by that control.
        MoveMouseOver(card->panContainer, QPoint(900, 680));
        EXPECT_EQ(card->panInfo->text(), QString());
        MoveMouseOver(control);
        EXPECT_EQ(card->panInfo->text(), QString::fromUtf8(hint));
    }
    // The form itself and each of its background shapes clear the hint.
    for (QWidget *area : std::initializer_list<QWidget *>{card, card->shpContainer, card->shpEsci, card->shpExcel,
                          card->shpRecord, card->shpStampa, card->shpAllega, card->shpControlli,
                          card->shpSezione01, card->shpWord, card->shpSezione02, card->shpDaSaldare}) {
        SCOPED_TRACE(area->objectName().toStdString());
        // A hint is set first, so clearing it over the area can be seen.
        MoveMouseOver(card->cmdNuovo);
        MoveMouseOver(area, QPoint(2, 2));
        EXPECT_EQ(card->panInfo->text(), QString());
    }
    MoveMouseOver(card->cmdNuovo);
    MoveMouseOver(card->txtNote);  // a field changes nothing
    // Moving over a field leaves the last hint as it was.
    EXPECT_EQ(card->panInfo->text(), QString::fromUtf8(hints[0].second));
}

TEST_F(ContrattiNSCTest, CaptionsListsAndLimitsAreThoseOfTheCard) {
    OpenYear();
    EXPECT_EQ(card->cmdCalcola->text(), QStringLiteral("Calcola"));
    EXPECT_EQ(card->chkDaSaldare->text(), QStringLiteral("Da saldare"));
    // The first-number label holds "1" but stays hidden, like the file label.
    EXPECT_EQ(card->lblInizio->text(), QStringLiteral("1"));
    EXPECT_FALSE(card->lblInizio->isVisible());
    EXPECT_FALSE(card->lblFile->isVisible());
    EXPECT_TRUE(card->txtDataInizio->isReadOnly());
    EXPECT_TRUE(card->txtDataFine->isReadOnly());
    // The province list has 112 entries, with "EE" and "VV" at fixed positions.
    EXPECT_EQ(card->txtProvRes->count(), 112);
    EXPECT_EQ(card->txtProvNasc->itemText(31), QStringLiteral("EE"));
    EXPECT_EQ(card->txtProvNasc->itemText(111), QStringLiteral("VV"));
    EXPECT_EQ(card->txtVeicolo->count(), 19);
    EXPECT_EQ(card->txtVeicolo->itemText(8), QStringLiteral("Mezzo agricolo"));
    QStringList fuels, tariffs, levels;
    for (int i = 0; i < card->txtAlimentazione->count(); ++i) fuels << card->txtAlimentazione->itemText(i);
    for (int i = 0; i < card->txtTariffa->count(); ++i) tariffs << card->txtTariffa->itemText(i);
    for (int i = 0; i < card->txtLivello->count(); ++i) levels << card->txtLivello->itemText(i);
    // The lists are compared in full and in order.
    EXPECT_EQ(fuels, (QStringList{"Benzina", "Diesel", U("Elettricit\u00e0"), "GPL", "Ibrida", "Metano"}));
    EXPECT_EQ(tariffs, (QStringList{"Oraria", "Giornaliera", "Weekend", "Settimanale", "Mensile", "Chilometrica"}));
    EXPECT_EQ(levels, (QStringList{"Riserva", "1/4", "2/4", "3/4", "Pieno"}));
    // Every caption of the Part's table stands on the card.
    QStringList captions;
    // The texts of all labels on the card are gathered, wherever each label sits.
    for (QLabel *l : card->findChildren<QLabel *>()) captions << l->text();
    for (const char *caption :
         {"Ditta autonoleggio:", "Contratto n.", "Data stipula:", "Luogo stipula:", "Cognome e nome Cliente:",
          "Sesso:", "Indirizzo e numero civico:", "Comune di residenza:", "Prov.", "CAP:", "Codice fiscale:", "Tel.",
          "Data di nascita:", "Comune di nascita:", "Tipo patente:", "Numero:", "Ente di rilascio:",
          "Data di rilascio:", "Data di scadenza:", "Conducente supplementare:", "Tipo veicolo locato:",
          "Marca e modello:", "Colore:", "Alimentazione:", "Targa:", "Posti:", "Accessori in dotazione:",
          "Tipologia tariffa:", "Criterio conteggio:", "Criterio calcolo eccedenza:", "Importo unitario:",
          "Importo totale:", "Data inizio:", "Ora inizio:", "Sede ritiro veicolo:", "Data fine:", "Ora fine:",
          "Sede riconsegna veicolo:", "Totale giorni:", "Livello carburante:", "Km partenza:", "Km rientro:",
          "Importo cauzione:", "Difetti veicolo riscontrati al rientro:", "Modalit\u00e0 di pagamento:",
          "Foro competente:", "Polizze assicurative e franchigie:", "Titolare privacy:", "Note:"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
}

// Every item of a combo's list shows whole in the combo once chosen: the
// vehicle type "Mezzo agricolo" lost its first letter beside its import button.
TEST_F(ContrattiNSCTest, CombosShowTheirLongestItemWhole) {
    // The year is opened with a plain click; the size check asserts that each list has been
    // filled.
    Click(card->btnApri);
    for (ComboEdit *combo : {card->txtProvRes, card->txtProvNasc, card->txtVeicolo, card->txtAlimentazione,
                             card->txtTariffa, card->txtLivello}) {
        Edit *editor = combo->Editor();
        ASSERT_GT(combo->count(), 0);
        for (int i = 0; i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            // The edit's own margins take two pixels each side.
            EXPECT_LE(editor->fontMetrics().horizontalAdvance(item), editor->width() - 4)
                << combo->objectName().toStdString() << ": " << item.toStdString();
        }
    }
}

// The program makes the card at start: its lists are filled when it is
// first shown, not before.
TEST(ContrattiNSCStartTest, ConstructionFillsNoList) {
    // The test folder lets the last check show that construction writes no settings file.
    TestFolder folder;
    TfrmContrattiNSC fresh;
    // The card is created but never shown.
    fresh.Create();
    EXPECT_EQ(fresh.txtProvRes->count(), 0);
    EXPECT_EQ(fresh.txtLivello->count(), 0);
    EXPECT_EQ(fresh.txtImporto->text(), QStringLiteral("0,00"));
    // The file label keeps the text "FilePath" until a year is opened.
    EXPECT_EQ(fresh.lblFile->text(), QStringLiteral("FilePath"));
    EXPECT_FALSE(folder.Exists(kSettingsFile));
}

TEST_F(ContrattiNSCTest, LooksAsACardOfTheHouse) {
    // The images are saved for viewing; the only check made is that the grab is not null.
    card->panAvvio->grab().save(QStringLiteral("/tmp/velmora-contratti-anno.png"));
    OpenYear();
    NewContract();
    card->txtCliente->setText(QStringLiteral("Rossi Mario"));
    const QPixmap shot = card->panContainer->grab();
    EXPECT_FALSE(shot.isNull());
    shot.save(QStringLiteral("/tmp/velmora-contratti.png"));
}

}  // namespace
}  // namespace vel::test
