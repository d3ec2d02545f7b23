// The contract card's commands beside its archive: "Calcola", the tax-code
// button, the guide, the thirteen openers and what the picks write back.
#include <QCalendarWidget>

#include "common/Records.h"
#include "common/TextRules.h"
#include "contracts/Calendario.h"
#include "contracts/ContractFixture.h"
#include "contracts/DaSaldare.h"
#include "contracts/ExpContratti.h"
#include "contracts/ImpPrenotazioni.h"
#include "contracts/Logo.h"
#include "contracts/Numerazione.h"
#include "contracts/Privacy.h"
#include "contracts/StampaContrattoNSC.h"
#include "contracts/StampaLav.h"
#include "contracts/TrovaContrattiNSC.h"
#include "customers/TrovaClienti.h"
#include "dialogs/AllegaCartella.h"
#include "dialogs/CodFisc.h"
#include "dialogs/Guida.h"
#include "dialogs/PartitaIVA.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/TrovaTariffa.h"
#include "support/TaxCodeChecks.h"

namespace vel::test {
namespace {

// Each missing-date case appends "inizio noleggio." or "fine noleggio." to this prefix, so the
// warning names the empty field.
const QString kMissingDate =
    QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni \u00e8 necessario indicare la data di ");
// Tail of every "non esiste" message; the two "\n\r" pairs put a blank line between the sentence
// that names the bad date and this one.
const QString kNoDate = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo \u00e8 necessario indicare "
                                       "una data valida.");

// Base for every test in this file; the tests share the card and the modal, message and archive
// helpers that the base fixture provides.
class ContrattiNSCCommandsTest : public ContractCardTest {
protected:
    // The base SetUp runs first, then OpenYear, so every test here starts with that year already
    // opened.
    void SetUp() override {
        ContractCardTest::SetUp();
        OpenYear();
    }
};

// ---- "Calcola" ---------------------------------------------------------------------

TEST_F(ContrattiNSCCommandsTest, CalcolaCountsWholeDaysBetweenTheDates) {
    // Worked cases: the count is the difference in days, except that a zero difference still gives
    // 1. So 10/03 to 10/03 and 10/03 to 11/03 both give 1, and 28/02/2024 to 01/03/2024 gives 2
    // because 2024 has a 29 February. A leap year from 1/1/2024 gives 366, which also shows that
    // unpadded day and month are read.
    const struct {
        const char *start;
        const char *end;
        const char *days;
    } cases[] = {
        {"10/03/2024", "10/03/2024", "1"}, {"10/03/2024", "11/03/2024", "1"}, {"28/02/2024", "01/03/2024", "2"},
        {"01/01/2023", "31/12/2023", "364"}, {"1/1/2024", "1/1/2025", "366"}, {"30/12/2025", "02/01/2026", "3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        card->txtDataInizio->setText(QString::fromLatin1(c.start));
        card->txtDataFine->setText(QString::fromLatin1(c.end));
        // The times play no part.
        card->txtOraInizio->setText(QStringLiteral("23:59"));
        card->txtOraFine->setText(QStringLiteral("00:01"));
        // Prefilled with a value no case expects, so a press that left the field unchanged would
        // fail.
        card->txtTotGiorni->setText(QStringLiteral("99"));
        Click(card->cmdCalcola);
        EXPECT_EQ(card->txtTotGiorni->text(), QString::fromLatin1(c.days));
    }
}

// Each case makes exactly one check fail, in the order the handler checks: empty start, empty end,
// a date that does not exist, then an end before the start.
TEST_F(ContrattiNSCCommandsTest, CalcolaReportsItsFourChecksInOrder) {
    const struct {
        const char *start;
        const char *end;
        MsgKind kind;
        QString message;
        // Pointer to the card's member that must end with the focus, read through card->*c.focus
        // below.
        Edit *TfrmContrattiNSC::*focus;  // nullptr: the focus stays
    } cases[] = {
        {"", "", MsgKind::Warning, kMissingDate + QStringLiteral("inizio noleggio."), &TfrmContrattiNSC::txtDataInizio},
        {"  ", "10/03/2024", MsgKind::Warning, kMissingDate + QStringLiteral("inizio noleggio."),
         &TfrmContrattiNSC::txtDataInizio},
        {"10/03/2024", "", MsgKind::Warning, kMissingDate + QStringLiteral("fine noleggio."),
         &TfrmContrattiNSC::txtDataFine},
        {"31/02/2024", "31/02/2025", MsgKind::Plain,
         QStringLiteral("Attenzione: la data 31/02/2024 non esiste.") + kNoDate, &TfrmContrattiNSC::txtDataInizio},
        {" 10/03/2024", "11/03/2024", MsgKind::Plain,
         QStringLiteral("Attenzione: la data 10/03/2024 non esiste.") + kNoDate, &TfrmContrattiNSC::txtDataInizio},
        {"10/03/2024", "29/02/2023", MsgKind::Plain,
         QStringLiteral("Attenzione: la data 29/02/2023 non esiste.") + kNoDate, &TfrmContrattiNSC::txtDataFine},
        {"10/03/2024", "09/03/2024", MsgKind::Plain,
         QStringLiteral("Attenzione: la data di fine noleggio (09/03/2024) non pu\u00f2 essere anteriore a quella "
                        "di inizio noleggio (10/03/2024).\n\r\n\rPer poter visualizzare il riepilogo \u00e8 "
                        "necessario indicare un intervallo di tempo valido."),
         nullptr},
    };
    // Cases worth noting: a start of two blanks counts as empty. With both dates impossible, only
    // the start is reported, so the start is checked first. A start with a leading blank is
    // refused as not existing, though the message quotes it without the blank.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        card->txtDataInizio->setText(QString::fromLatin1(c.start));
        card->txtDataFine->setText(QString::fromLatin1(c.end));
        // The total is set to "12" and the focus is put on the notes, so a check that wrote the
        // total or left the focus where it was would be caught.
        card->txtTotGiorni->setText(QStringLiteral("12"));
        card->txtNote->setFocus();
        messages.Expect(c.kind, c.message);
        // The handler is called directly, so only the handler's own checks are exercised, not the
        // click path.
        card->cmdCalcolaClick();
        messages.Verify();
        EXPECT_EQ(card->txtTotGiorni->text(), QStringLiteral("12"));
        EXPECT_EQ(Focused(), c.focus ? static_cast<QWidget *>(card->*c.focus) : card->txtNote);
    }
}

// "Totale giorni" is stored in five characters: a count of six or more digits
// is refused with one message, leaving the field and what "Salva" then stores
// as they were; 99999 days, the largest count the field holds, still goes in,
// at either end of the calendar too.
TEST_F(ContrattiNSCCommandsTest, CalcolaRefusesACountTheFieldCannotHold) {
    // Boundary pairs: from 01/01/2000, the end 15/10/2273 gives exactly 99999 and is accepted,
    // while one day later gives 100000 and is refused. The same one-day edge is tried from the
    // first day of the calendar and up to the last.
    const struct {
        const char *start;
        const char *end;
        const char *days;  // nullptr: refused
    } cases[] = {
        {"01/01/0001", "31/12/9999", nullptr},     // 3652058 days
        {"01/01/2000", "16/10/2273", nullptr},     // 100000
        {"01/01/2000", "15/10/2273", "99999"},
        {"01/01/0001", "17/10/0274", nullptr},     // 100000
        {"01/01/0001", "16/10/0274", "99999"},
        {"17/03/9726", "31/12/9999", nullptr},     // 100000
        {"18/03/9726", "31/12/9999", "99999"},
        {"31/12/9999", "31/12/9999", "1"},
    };
    for (const auto &c : cases) {
        const QString start = QString::fromLatin1(c.start), end = QString::fromLatin1(c.end);
        SCOPED_TRACE((start + QStringLiteral(" - ") + end).toStdString());
        // A fresh contract in each case, with company, place and customer filled, so that "Salva"
        // below ends with the insert notice and stores a new record.
        NewContract();
        card->txtDitta->setText(QStringLiteral("Ditta"));
        card->txtLuogo->setText(QStringLiteral("Roma"));
        card->txtCliente->setText(QStringLiteral("Rossi Mario"));
        card->txtDataInizio->setText(start);
        card->txtDataFine->setText(end);
        card->txtTotGiorni->setText(QStringLiteral("12"));
        card->txtNote->setFocus();
        // Counting messages from here shows that a refusal shows exactly one message and an
        // accepted count shows none.
        const std::size_t shownBefore = messages.Shown().size();
        if (!c.days)
            messages.Expect(MsgKind::Plain,
                            QStringLiteral("Attenzione: l'intervallo di tempo dal ") + start + QStringLiteral(" al ") +
                                end +
                                QStringLiteral(" \u00e8 troppo lungo: il campo Totale giorni pu\u00f2 contenere al "
                                               "massimo 99999 giorni.\n\r\n\rPer poter visualizzare il riepilogo "
                                               "\u00e8 necessario indicare un intervallo di tempo valido."));
        card->cmdCalcolaClick();
        messages.Verify();
        EXPECT_EQ(messages.Shown().size() - shownBefore, c.days ? 0u : 1u);
        // On refusal, the expected total is the "12" set above, because the field must be left
        // untouched.
        const QString days = c.days ? QString::fromLatin1(c.days) : QStringLiteral("12");
        EXPECT_EQ(card->txtTotGiorni->text(), days);
        EXPECT_EQ(Focused(), card->txtNote);
        messages.Expect(MsgKind::Information, InsertedNotice());
        Click(card->cmdSalva);
        messages.Verify();
        // The last stored record is the one this case just inserted, and its TotGiorni must match
        // what the field showed.
        EXPECT_EQ(StoredContract(StoredContractCount()).Text("TotGiorni"), days);
    }
}

// ---- the tax-code button and the guide ------------------------------------------------

TEST_F(ContrattiNSCCommandsTest, TaxCodeButtonOpensTheRightChecker) {
    // The checks themselves live in a shared helper, which is given the tax-code field and its
    // button.
    ExpectTaxCodeChecker(modals, card->txtCodFisc, card->btnCodFisc);
}

TEST_F(ContrattiNSCCommandsTest, GuideOpensFromTheCardAndTheYearPanel) {
    // The same expectation is armed once for each opener, because each Expect covers a single
    // modal.
    auto expectGuide = [this] {
        modals.Expect<TfrmGuida>([](TfrmGuida &d) {
            EXPECT_EQ(d.lblTitolo->text(), QStringLiteral("App Contratti di autonoleggio senza conducente"));
            const QString text = d.txtGuida->toPlainText();
            // The guide text must be ten paragraphs separated by blank CRLF lines, and no line may
            // begin with a blank.
            EXPECT_EQ(text.split(QStringLiteral("\r\n\r\n")).size(), 10);
            EXPECT_TRUE(text.startsWith(QStringLiteral(
                "L'app Contratti N.S.C. consente di redigere contratti di autonoleggio senza conducente inserendo i "
                "dati sul momento oppure importando le informazioni da una prenotazione registrata.")));
            EXPECT_FALSE(text.contains(u'\n' + QString(u' ')));
            d.Close();
        });
    };
    expectGuide();
    Click(card->cmdGuida);
    modals.Verify();
    // Closing and showing the card again between the two openers checks that the second one works
    // on a card shown anew.
    card->Close();
    card->Show();
    expectGuide();
    Click(card->imgGuida);
    modals.Verify();
}

// ---- the openers ---------------------------------------------------------------------------

TEST_F(ContrattiNSCCommandsTest, OpenersHandOverTheirTags) {
    // Every opener writes the same tag into its dialog's lblMemory. The expectations are armed
    // just before each click, and a single Verify at the end checks all seven dialogs.
    const QString tag = QStringLiteral("contrattinsc");
    modals.Expect<TfrmTrovaClienti>([&](TfrmTrovaClienti &d) {
        EXPECT_EQ(d.lblMemory->text(), tag);
        d.Close();
    });
    Click(card->impCliente);
    modals.Expect<TfrmTrovaFlotta>([&](TfrmTrovaFlotta &d) {
        EXPECT_EQ(d.lblMemory->text(), tag);
        d.Close();
    });
    Click(card->impVeicolo);
    modals.Expect<TfrmTrovaTariffa>([&](TfrmTrovaTariffa &d) {
        EXPECT_EQ(d.lblMemory->text(), tag);
        d.Close();
    });
    Click(card->impTariffa);
    modals.Expect<TfrmImpPrenotazioni>([&](TfrmImpPrenotazioni &d) {
        EXPECT_EQ(d.lblMemory->text(), tag);
        d.Close();
    });
    Click(card->cmdImporta);
    modals.Expect<TfrmTrovaContrattiNSC>([&](TfrmTrovaContrattiNSC &d) {
        EXPECT_EQ(d.lblMemory->text(), tag);
        d.Close();
    });
    Click(card->cmdTrova);
    modals.Expect<TfrmStampaContrattoNSC>([&](TfrmStampaContrattoNSC &d) {
        EXPECT_EQ(d.lblMemory->text(), tag);
        d.Close();
    });
    Click(card->cmdWord);
    modals.Expect<TfrmNumerazione>([&](TfrmNumerazione &d) {
        EXPECT_EQ(d.lblMemory->text(), tag);
        EXPECT_EQ(d.Caption(), QStringLiteral(" Impostazione inizio numerazione contratti"));
        d.Close();
    });
    Click(card->cmdNumerazione);
    modals.Verify();
    // Each dialog is a new one, owned by the card while it is open.
    EXPECT_TRUE(card->findChildren<TfrmTrovaClienti *>().isEmpty());
    EXPECT_TRUE(card->findChildren<TfrmNumerazione *>().isEmpty());
}

// These dialogs get no tag. Each check shows the dialog is a new instance and not the program-wide
// object of the same type, and only the first also checks that its parent is the card.
TEST_F(ContrattiNSCCommandsTest, OpenersWithoutTagsOpenTheirDialogs) {
    modals.Expect<TfrmDaSaldare>([&](TfrmDaSaldare &d) {
        EXPECT_EQ(d.parent(), card);
        EXPECT_NE(&d, frmDaSaldare);
        d.Close();
    });
    Click(card->cmdDaSaldare);
    modals.Expect<TfrmExpContratti>([&](TfrmExpContratti &d) {
        EXPECT_NE(&d, frmExpContratti);
        d.Close();
    });
    Click(card->cmdEsporta);
    modals.Expect<TfrmStampaLav>([&](TfrmStampaLav &d) {
        EXPECT_NE(&d, frmStampaLav);
        d.Close();
    });
    Click(card->cmdStampa);
    modals.Expect<TfrmLogo>([&](TfrmLogo &d) {
        EXPECT_NE(&d, frmLogo);
        d.Close();
    });
    Click(card->btnLogo);
    modals.Verify();
}

TEST_F(ContrattiNSCCommandsTest, PrivacyNoticeTakesTheCardsTextsUnsaved) {
    // Most texts carry stray blanks. The dialog must receive them trimmed, with case kept: " rm"
    // arrives as "rm".
    const std::pair<Edit *, const char *> texts[] = {
        {card->txtNumContratto, " 12 "}, {card->txtData, "10/03/2026 "},  {card->txtDitta, " Ditta Srl"},
        {card->txtCliente, "Rossi Mario"}, {card->txtCodFisc, "RSSMRA80A01H501U"}, {card->txtDataNasc, "01/01/1980"},
        {card->txtComuneNasc, "Roma"},    {card->txtPrivacy, " Mario Rossi "}, {card->txtLuogo, " Milano "},
    };
    for (const auto &[edit, text] : texts) edit->setText(QString::fromLatin1(text));
    card->txtProvNasc->setText(QStringLiteral(" rm"));
    modals.Expect<TfrmPrivacy>([](TfrmPrivacy &d) {
        EXPECT_EQ(d.txtNumContratto->text(), QStringLiteral("12"));
        EXPECT_EQ(d.txtData->text(), QStringLiteral("10/03/2026"));
        EXPECT_EQ(d.txtDitta->text(), QStringLiteral("Ditta Srl"));
        EXPECT_EQ(d.txtCliente->text(), QStringLiteral("Rossi Mario"));
        EXPECT_EQ(d.txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
        EXPECT_EQ(d.txtDataNasc->text(), QStringLiteral("01/01/1980"));
        EXPECT_EQ(d.txtComuneNasc->text(), QStringLiteral("Roma"));
        EXPECT_EQ(d.txtProvNasc->text(), QStringLiteral("rm"));
        EXPECT_EQ(d.txtPrivacy->text(), QStringLiteral("Mario Rossi"));
        // The signature place and date are filled from the card's place and contract date.
        EXPECT_EQ(d.txtLuogoFirma->text(), QStringLiteral("Milano"));
        EXPECT_EQ(d.txtDataFirma->text(), QStringLiteral("10/03/2026"));
        d.Close();
    });
    Click(card->btnPrivacy);
    modals.Verify();
    // The archive file is never created, so opening the notice saves nothing.
    EXPECT_FALSE(folder.Exists(ContractArchive()));
}

TEST_F(ContrattiNSCCommandsTest, AttachmentsGoBothWays) {
    // The card's labels carry blanks, and slot 02 is empty, to check the trimming and the empty
    // slot on the way into the dialog.
    card->lblFile01->setText(QStringLiteral("  patente.pdf "));
    card->lblDesc01->setText(QStringLiteral(" Patente"));
    card->lblFile03->setText(QStringLiteral("carta.pdf"));
    modals.Expect<TfrmAllegaCartella>([](TfrmAllegaCartella &d) {
        EXPECT_EQ(d.lblMemory->text(), QStringLiteral("contrattinsc"));
        EXPECT_EQ(d.txtFile01->text(), QStringLiteral("patente.pdf"));
        EXPECT_EQ(d.txtDesc01->text(), QStringLiteral("Patente"));
        EXPECT_EQ(d.txtFile02->text(), QString());
        EXPECT_EQ(d.txtFile03->text(), QStringLiteral("carta.pdf"));
        d.txtDesc03->setText(QStringLiteral("Carta d'identit\u00e0"));
        // Applica sends the dialog's slots back to the card. The new description for slot 03
        // arrives, and slot 01 comes back trimmed.
        d.btnApplicaClick();
    });
    Click(card->cmdFile);
    modals.Verify();
    EXPECT_EQ(card->lblDesc03->text(), QStringLiteral("Carta d'identit\u00e0"));
    EXPECT_EQ(card->lblFile01->text(), QStringLiteral("patente.pdf"));
}

// ---- what the picks write back -----------------------------------------------------------------

TEST_F(ContrattiNSCCommandsTest, CustomerPickFillsSeventeenFieldsAndKeepsTheRecordNumber) {
    // The customer is a single record. Cognome and Nome joined by a blank make 53 characters,
    // longer than the 50 that "Salva" keeps. The Note field is given a value so the test can show
    // that it is not copied.
    WriteArchive(QStringLiteral("Clienti.pro"), CustomerRecord,
                 {Customer({{"Cognome", QStringLiteral("Rossi")},
                            {"Nome", QStringLiteral("Mario Alberto Giovanni Battista Luigi Francesco")},
                            {"Sesso", QStringLiteral("M")},
                            {"IndirizzoRes", QStringLiteral("Via Roma 1")},
                            {"ComuneRes", QStringLiteral("Roma")},
                            {"ProvRes", QStringLiteral("rm")},
                            {"CapRes", QStringLiteral("00100")},
                            {"CodFisc", QStringLiteral("RSSMRA80A01H501U")},
                            {"Recapito", QStringLiteral("06 123456")},
                            {"DataNasc", QStringLiteral("01/01/1980")},
                            {"ComuneNasc", QStringLiteral("Milano")},
                            {"ProvNasc", QStringLiteral("MI")},
                            {"TipoPat", QStringLiteral("B")},
                            {"NumPat", QStringLiteral("U1234567")},
                            {"EnteRil", QStringLiteral("MCTC")},
                            {"DataRil", QStringLiteral("01/02/2000")},
                            {"DataSca", QStringLiteral("01/02/2030")},
                            {"Conducente", QStringLiteral("Bianchi Anna")},
                            {"TelCel", QStringLiteral("333 1234567")},
                            {"Note", QStringLiteral("non copiata")}})});
    WriteContracts({FullContract(QStringLiteral("A")), FullContract(QStringLiteral("B"))});
    // The last contract is loaded (contract B, position 2). The pick then writes over its customer
    // fields, while fields the pick does not copy, such as Note and Ditta, keep B's values.
    Click(card->cmdUltimo);
    modals.Expect<TfrmTrovaClienti>([](TfrmTrovaClienti &d) {
        Click(d.btnCerca);
        DoubleClickLine(d.lstRecords, 0);
    });
    Click(card->impCliente);
    modals.Verify();
    const QString joined = QStringLiteral("Rossi Mario Alberto Giovanni Battista Luigi Francesco");
    EXPECT_EQ(card->txtCliente->text(), joined);
    EXPECT_EQ(card->txtSesso->text(), QStringLiteral("M"));
    EXPECT_EQ(card->txtProvRes->text(), QStringLiteral("rm"));  // normalised only when the user leaves it
    EXPECT_EQ(card->txtCodFisc->text(), QStringLiteral("RSSMRA80A01H501U"));
    EXPECT_EQ(card->txtDataSca->text(), QStringLiteral("01/02/2030"));
    EXPECT_EQ(card->txtConducente->text(), QStringLiteral("Bianchi Anna"));
    EXPECT_EQ(card->txtNote->text(), QStringLiteral("NoteB"));
    EXPECT_EQ(card->txtDitta->text(), QStringLiteral("DittaB"));
    EXPECT_EQ(card->lblPosizione->text(), QStringLiteral("2"));
    // "Salva" writes the same record, the joined name cut to its 50 characters.
    messages.Expect(MsgKind::Information, SavedNotice());
    Click(card->cmdSalva);
    EXPECT_EQ(StoredContractCount(), 2);
    EXPECT_EQ(StoredContract(2).Text("Cliente"), joined.left(50));
    EXPECT_EQ(StoredContract(1).Bytes(), FullContract(QStringLiteral("A")).Bytes());
}

// Both picks land on a new card. Marca and Modello are joined with a blank into the one field, and
// the card shows the deposit text in full.
TEST_F(ContrattiNSCCommandsTest, VehicleAndTariffPicksJoinANewCard) {
    WriteFleet({Vehicle({{"Veicolo", QStringLiteral("Autovettura")},
                         {"Marca", QStringLiteral("Fiat")},
                         {"Modello", QStringLiteral("Panda")},
                         {"Colore", QStringLiteral("Rosso")},
                         {"Alimentazione", QStringLiteral("Benzina")},
                         {"Impianti", QStringLiteral("Clima")},
                         {"Targa", QStringLiteral("AB123CD")},
                         {"Posti", QStringLiteral("5")},
                         {"Telaio", QStringLiteral("non copiato")}})});
    WriteTariffs({Tariff({{"Tariffa", QStringLiteral("Giornaliera")},
                          {"Descrizione", QStringLiteral("Giorno")},
                          {"Codice", QStringLiteral("G1")},
                          {"Conteggio", QStringLiteral("24 ore")},
                          {"Eccedenza", QStringLiteral("a ore")},
                          {"Importo", QStringLiteral("45,00")},
                          {"Cauzione", QStringLiteral("Trecento euro in contanti")},
                          {"Assicurazioni", QStringLiteral("Kasko")}})});
    NewContract();
    modals.Expect<TfrmTrovaFlotta>([](TfrmTrovaFlotta &d) {
        Click(d.btnCerca);
        DoubleClickLine(d.lstRecords, 0);
    });
    Click(card->impVeicolo);
    modals.Expect<TfrmTrovaTariffa>([](TfrmTrovaTariffa &d) {
        Click(d.btnCerca);
        DoubleClickLine(d.lstRecords, 0);
    });
    Click(card->impTariffa);
    modals.Verify();
    EXPECT_EQ(card->txtVeicolo->text(), QStringLiteral("Autovettura"));
    EXPECT_EQ(card->txtMarca->text(), QStringLiteral("Fiat Panda"));
    EXPECT_EQ(card->txtImpianti->text(), QStringLiteral("Clima"));
    EXPECT_EQ(card->txtTarga->text(), QStringLiteral("AB123CD"));
    EXPECT_EQ(card->txtTariffa->text(), QStringLiteral("Giornaliera"));
    EXPECT_EQ(card->txtImporto->text(), QStringLiteral("45,00"));
    EXPECT_EQ(card->txtCauzione->text(), QStringLiteral("Trecento euro in contanti"));
    EXPECT_EQ(card->txtAssicurazioni->text(), QStringLiteral("Kasko"));
    // An empty position shows that the picks did not turn the new card into a stored one.
    EXPECT_EQ(card->lblPosizione->text(), QString());
    card->txtDitta->setText(QStringLiteral("Ditta"));
    card->txtLuogo->setText(QStringLiteral("Roma"));
    card->txtCliente->setText(QStringLiteral("Rossi"));
    // Company, place and customer are filled so that "Salva" inserts the record.
    messages.Expect(MsgKind::Information, InsertedNotice());
    Click(card->cmdSalva);
    // The deposit is stored cut to 10 characters: "Trecento euro in contanti" becomes "Trecento
    // e".
    EXPECT_EQ(StoredContract(1).Text("Cauzione"), QStringLiteral("Trecento e"));
    EXPECT_EQ(StoredContract(1).Text("Marca"), QStringLiteral("Fiat Panda"));
}

// The second line of the search list is picked without assuming which stored record it is. The
// position the card shows is read back, and that record is compared with the loaded fields.
TEST_F(ContrattiNSCCommandsTest, ContractSearchLoadsTheWholeContract) {
    WriteContracts({FullContract(QStringLiteral("A")), FullContract(QStringLiteral("B"))});
    modals.Expect<TfrmTrovaContrattiNSC>([](TfrmTrovaContrattiNSC &d) {
        Click(d.btnCerca);
        DoubleClickLine(d.lstRecords, 1);
    });
    Click(card->cmdTrova);
    modals.Verify();
    EXPECT_FALSE(card->lblPosizione->text().isEmpty());
    const int n = card->lblPosizione->text().toInt();
    EXPECT_EQ(card->txtCliente->text(), StoredContract(n).Text("Cliente"));
    EXPECT_EQ(card->lblFile02->text(), StoredContract(n).Text("File02"));
}

// Typing a key into the end-date field opens the picker with the tag of that field, instead of
// putting the key in the text.
TEST_F(ContrattiNSCCommandsTest, DatePickerWritesTheFieldItWasOpenedFrom) {
    card->txtDataFine->setFocus();
    modals.Expect<TfrmCalendario>([](TfrmCalendario &d) {
        EXPECT_EQ(d.lblMemory->text(), QStringLiteral("nsc_datafine"));
        d.calAppuntamenti->setSelectedDate(QDate(2026, 3, 20));
        // The import handler is called directly on the picked day.
        d.btnImportaDataClick();
    });
    Type(card->txtDataFine, QStringLiteral("5"));
    modals.Verify();
    // Only the field the picker was opened from is written: the typed "5" is gone, and the start
    // date stays empty.
    EXPECT_EQ(card->txtDataFine->text(), QStringLiteral("20/03/2026"));
    EXPECT_EQ(card->txtDataInizio->text(), QString());
}

}  // namespace
}  // namespace vel::test
