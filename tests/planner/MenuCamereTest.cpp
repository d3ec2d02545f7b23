// The planner's chooser: the fleet listed by the chooser's line, a year of
// four digits, the pick of a vehicle and "Apri", which hands vehicle, year and
// planner file to the planner.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QPointer>

#include "PlannerFixture.h"
#include "common/ListLines.h"
#include "dialogs/Guida.h"

namespace vel::test {
namespace {

// Warning that "Apri" shows when the year's text is anything but exactly four ASCII digits; in
// every case that uses it, focus goes back to the year box.
const QString kYearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
// Warning for a list with no lines, which can also happen when the fleet file holds records that
// all lack a plate. It is built from two parts, so the text compared is the whole concatenation.
const QString kEmptyListWarning =
    QStringLiteral("Attenzione: l'elenco dei veicoli non contiene nessuna voce.\n\r\n\r") +
    U("Per poter utilizzare il planner delle prenotazioni \xc3\xa8 necessario registrare almeno un veicolo nel "
      "parco automezzi.");
// Shown only once the year has passed and the list has at least one line, but no row is selected.
const QString kNoSelectionWarning =
    QStringLiteral("Attenzione: selezionare un veicolo dall'elenco prima di premere il pulsante Apri.");
// Expected for each plate in the file-name test. Like the empty-list warning, it is a literal
// joined to a second part.
const QString kPlateWarning =
    QStringLiteral("Attenzione: la targa del veicolo selezionato contiene caratteri che non possono far parte del "
                   "nome di un file (/, \\ o caratteri di controllo).\n\r\n\r") +
    U("Per poter utilizzare il planner delle prenotazioni \xc3\xa8 necessario correggere la targa nel parco "
      "automezzi.");

using MenuCamereTest = PlannerTest;

// Checks the designed layout before the window is first shown, then checks what the first show
// changes: visibility, the hand icon and the focus.
TEST_F(MenuCamereTest, WindowLooksAsDesigned) {
    TfrmMenuCamere *w = frmMenuCamere;
    EXPECT_EQ(w->objectName(), QStringLiteral("frmMenuCamere"));
    EXPECT_EQ(w->Caption(), QStringLiteral(" Velmora - Planner Noleggi"));
    EXPECT_EQ(w->panContainer->size(), QSize(995, 692));
    // Each control must be a direct child of panContainer, so every rectangle below is in
    // panContainer's coordinates, not the window's.
    const struct {
        QWidget *control;
        QRect geometry;
    } places[] = {
        {w->shpTitle, {16, 16, 961, 100}},       {w->bkgTitle, {24, 24, 945, 84}},
        {w->icoTitolo, {258, 48, 483, 48}},      {w->icoLetto, {38, 36, 139, 64}},
        {w->Image1, {822, 44, 144, 52}},         {w->shpContainer, {8, 8, 977, 675}},
        {w->shpBody, {16, 122, 961, 561}},       {w->shpAnnoFatture, {24, 152, 945, 62}},
        {w->txtAnnoFatture, {422, 170, 94, 28}}, {w->btnApriFatture, {526, 170, 122, 28}},
        {w->icoMano, {656, 176, 36, 19}},        {w->bkgBianco03, {24, 224, 945, 353}},
        {w->lstRecords, {32, 232, 929, 337}},    {w->bkgBianco04, {24, 584, 945, 92}},
        {w->imgGuida, {40, 604, 141, 67}},       {w->imgEsci, {812, 604, 140, 67}},
    };
    // SCOPED_TRACE puts the control's object name on any failing line, because the table itself
    // carries no names.
    for (const auto &p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->parentWidget(), w->panContainer);
        EXPECT_EQ(p.control->geometry(), p.geometry);
    }
    EXPECT_EQ(w->lblInformazioni->pos(), QPoint(26, 130));
    EXPECT_EQ(w->lblInformazioni->text(),
              QStringLiteral("Selezionare un anno solare e un veicolo e premere il pulsante Apri."));
    EXPECT_EQ(w->titAnno->pos(), QPoint(370, 174));
    EXPECT_EQ(w->titAnno->text(), QStringLiteral("Anno:"));
    EXPECT_EQ(w->btnApriFatture->text(), QStringLiteral("Apri"));
    // This limit of 4 is what drops the fifth typed digit and the pasted digits that do not fit in
    // the year tests below.
    EXPECT_EQ(w->txtAnnoFatture->MaxLength(), 4);
    EXPECT_TRUE(w->txtAnnoFatture->font().bold());
    EXPECT_EQ(w->imgGuida->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w->imgEsci->cursor().shape(), Qt::PointingHandCursor);
    // The focus chain runs from the year to "Apri", which is where Enter in the year box sends the
    // focus.
    EXPECT_EQ(w->txtAnnoFatture->nextInFocusChain(), w->btnApriFatture);
    // lblMemory holds "avvio" until the planner is actually opened, when it becomes "planning".
    // Refused attempts and new shows leave or put it back at "avvio".
    EXPECT_EQ(w->lblMemory->text(), QStringLiteral("avvio"));
    // These labels keep the picked vehicle's data and the planner file path without ever being
    // displayed.
    for (QLabel *hidden : {w->lblVeicolo, w->lblMarca, w->lblModello, w->lblTarga, w->lblFile, w->lblMemory})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();

    // After the first show the hand icon stays hidden until a vehicle is picked, the launcher is
    // hidden, and the year box has focus.
    OpenChooser();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->icoMano->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_EQ(Focused(), w->txtAnnoFatture);
}

// With no fleet file in the test folder, the show creates an empty one rather than failing. An
// empty file lists no lines.
TEST_F(MenuCamereTest, TheFirstShowCreatesAnEmptyFleetFileAndListsNothing) {
    ASSERT_FALSE(folder.Exists(kFleetFile));
    OpenChooser();
    EXPECT_TRUE(folder.Exists(kFleetFile));
    EXPECT_EQ(folder.Read(kFleetFile).size(), 0);
    EXPECT_EQ(frmMenuCamere->lstRecords->count(), 0);
    EXPECT_EQ(frmMenuCamere->txtAnnoFatture->text(), QStringLiteral("2026"));  // the clock's year

    // The expectation must be registered before the click, because the message box appears during
    // the click. After it, the chooser stays up and the planner is not shown.
    messages.Expect(MsgKind::Warning, kEmptyListWarning);
    Click(frmMenuCamere->btnApriFatture);
    EXPECT_TRUE(frmMenuCamere->isVisible());
    EXPECT_FALSE(frmPlanning->isVisible());
}

// Five records, of which only three have a plate. A plate of two blanks counts as no plate, just
// like a null one.
TEST_F(MenuCamereTest, ListsEveryVehicleWithAPlateSortedWithoutRegardToCase) {
    const std::vector<Record> fleet = {
        Car(QStringLiteral("furgone"), QStringLiteral("Fiat"), QStringLiteral("Ducato"), QStringLiteral("FD100AA")),
        Car(QStringLiteral("Autovettura"), QStringLiteral("Fiat"), QStringLiteral("Panda"), QStringLiteral("  ")),
        Car(QStringLiteral("Autovettura"), QStringLiteral("Lancia"), QStringLiteral("Ypsilon"), QStringLiteral("LY200BB")),
        Car(QStringLiteral("Camper"), QStringLiteral("Laika"), QStringLiteral("Kreos"), QStringLiteral("CK300CC")),
        Car(QStringLiteral("Autovettura"), QStringLiteral("Alfa"), QStringLiteral("Mito"), QString()),
    };
    WriteFleet(fleet);
    OpenChooser();
    const ListBox *list = frmMenuCamere->lstRecords;
    const QStringList shown = list->Lines();
    // File order would be furgone, Autovettura, Camper; the plate-less two are left out.
    EXPECT_EQ(shown, (QStringList{VehicleChooserLine(fleet[2]), VehicleChooserLine(fleet[3]),
                                  VehicleChooserLine(fleet[0])}));
    // A show leaves no current row and no selected row, so "Apri" right after a show gives the
    // no-selection warning.
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(list->SelectedRow(), -1);
    // The 910 passed here is the width that lines are laid out in, which the sideways-scroll test
    // below relies on.
    ExpectResultListLook(list, 910);
}

// The fuel column stands past the 910 pixels the lines are laid out in at
// least; scrolled sideways to the end, it shows whole.
TEST_F(MenuCamereTest, ScrollingSidewaysShowsTheFuelColumn) {
    // The second vehicle takes Car's default fuel, which the comment further down names as
    // "Diesel".
    WriteFleet({Car(QStringLiteral("Autovettura"), QStringLiteral("Fiat"), QStringLiteral("Panda"),
                    QStringLiteral("FP100AA"), QStringLiteral("5"), QStringLiteral("Benzina e GPL")),
                Car(QStringLiteral("Furgone"), QStringLiteral("Fiat"), QStringLiteral("Ducato"),
                    QStringLiteral("FD200BB"))});
    OpenChooser();
    ListBox *list = frmMenuCamere->lstRecords;
    ASSERT_EQ(list->count(), 2);
    // This guards the premise that the long fuel text ends the first line before visibility is
    // checked.
    ASSERT_TRUE(list->Line(0).endsWith(QStringLiteral("Alim. Benzina e GPL")));
    // Unscrolled, the end of the first line lies past the visible area.
    EXPECT_FALSE(LineEndShown(list, 0));
    ScrollSideways(list, 0);
    EXPECT_TRUE(LineEndShown(list, 0, 3));
    EXPECT_TRUE(LineEndShown(list, 1, 3));  // "Diesel", shorter, ends in view too
}

// Each line is the type padded or cut to 20 characters, then two blanks and brand plus blank plus
// model padded or cut to 30. Next come "  Targa: " and the plate at 14, "  Posti: " and the seats
// at 12, and "  Alim. " with the fuel never cut.
TEST_F(MenuCamereTest, TheChooserLineHasItsColumns) {
    const QString blanks20(20, u' ');
    // Worked offsets: 20 + 2 + 30 = 52. Adding 9 for "  Targa: " and 14 for the plate gives 75,
    // and adding 9 for "  Posti: " and 12 for the seats gives 96. That is where "  Alim. " starts,
    // so the fuel begins at index 104.
    const struct {
        const char *label;
        Record vehicle;
        QString line;
    } cases[] = {
        {"short values padded",
         Car(QStringLiteral("Autovettura"), QStringLiteral("Fiat"), QStringLiteral("Panda"), QStringLiteral("AB123CD"),
             QStringLiteral("5"), QStringLiteral("Benzina")),
         QStringLiteral("Autovettura") + QString(9, u' ') + QStringLiteral("  Fiat Panda") + QString(20, u' ') +
             QStringLiteral("  Targa: AB123CD") + QString(7, u' ') + QStringLiteral("  Posti: 5") +
             QString(11, u' ') + QStringLiteral("  Alim. Benzina")},
        {"long values cut, fuel whole",
         Car(QStringLiteral("Veicolo per trasporto disabili"), QStringLiteral("Mercedes-Benz"),
             QStringLiteral("Sprinter 316 CDI passo lungo"), QStringLiteral("EE123FF-RIMORCHIO"),
             U("nove pi\xc3\xb9 autista"), QStringLiteral("Gasolio a basso tenore di zolfo, additivato")),
         QStringLiteral("Veicolo per trasport") + QStringLiteral("  Mercedes-Benz Sprinter 316 CDI") +
             QStringLiteral("  Targa: EE123FF-RIMORC") + U("  Posti: nove pi\xc3\xb9 aut") + QStringLiteral("  Alim. Gasolio a basso tenore di zolfo, additivato")},
        {"empty seats and fuel",
         Car(QString(), QString(), QString(), QStringLiteral("X1"), QString(), QString()),
         blanks20 + QStringLiteral("   ") + QString(29, u' ') + QStringLiteral("  Targa: X1") + QString(12, u' ') +
             QStringLiteral("  Posti: ") + QString(12, u' ') + QStringLiteral("  Alim. ")},
    };
    // In the empty case the joining blank between brand and model still counts inside the 30, so "
    // " is the two-blank separator plus that blank, followed by 29 padding blanks.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const QString line = VehicleChooserLine(c.vehicle);
        EXPECT_EQ(line, c.line);
        // The fuel always begins at the 105th character.
        EXPECT_EQ(line.mid(96, 8), QStringLiteral("  Alim. "));
    }
}

// The type and model carry surrounding blanks in the file, and the labels must show them trimmed.
TEST_F(MenuCamereTest, APickFillsTheVehicleLabelsAndShowsTheHand) {
    WriteFleet({Car(QStringLiteral(" Furgone "), QStringLiteral("Fiat"), QStringLiteral("Ducato "), QStringLiteral("FD100AA")),
                Car(QStringLiteral("Camper"), QStringLiteral("Laika"), QStringLiteral("Kreos"), QStringLiteral("CK300CC"))});
    OpenChooser();
    // RowOf finds the row by plate, so the test does not depend on the sorted position.
    ClickLine(RowOf(QStringLiteral("FD100AA")));
    EXPECT_EQ(frmMenuCamere->lblVeicolo->text(), QStringLiteral("Furgone"));
    EXPECT_EQ(frmMenuCamere->lblMarca->text(), QStringLiteral("Fiat"));
    EXPECT_EQ(frmMenuCamere->lblModello->text(), QStringLiteral("Ducato"));
    EXPECT_EQ(frmMenuCamere->lblTarga->text(), QStringLiteral("FD100AA"));
    EXPECT_TRUE(frmMenuCamere->icoMano->isVisible());

    // A second pick overwrites all the labels with the new vehicle's values.
    ClickLine(RowOf(QStringLiteral("CK300CC")));
    EXPECT_EQ(frmMenuCamere->lblVeicolo->text(), QStringLiteral("Camper"));
    EXPECT_EQ(frmMenuCamere->lblTarga->text(), QStringLiteral("CK300CC"));
    // The hidden labels never show.
    EXPECT_FALSE(frmMenuCamere->lblTarga->isVisible());
}

// Both plates cut to the same 14 characters, so the two list lines are identical, and a pick on
// either row resolves to the record that comes later in the file.
TEST_F(MenuCamereTest, OfTwoVehiclesWithOneLineTheLaterInTheFileIsPicked) {
    // Equal lines: the records differ only beyond the cut of the plate.
    Record first = Car(QStringLiteral("Furgone"), QStringLiteral("Fiat"), QStringLiteral("Ducato"),
                       QStringLiteral("FD100AA-RIMORCHIO1"));
    Record second = Car(QStringLiteral("Furgone"), QStringLiteral("Fiat"), QStringLiteral("Ducato"),
                        QStringLiteral("FD100AA-RIMORCHIO2"));
    // The extra field on the first record makes the records differ beyond the line as well, yet
    // the line match still picks the second record.
    first.SetText("Colore", QStringLiteral("Bianco"));
    WriteFleet({first, second});
    OpenChooser();
    ASSERT_EQ(frmMenuCamere->lstRecords->count(), 2);
    for (int row : {0, 1}) {
        // The label and the selection are cleared before each click, so each row's pick must fill
        // the label afresh rather than leave the previous value.
        frmMenuCamere->lblTarga->clear();
        frmMenuCamere->lstRecords->clearSelection();
        ClickLine(row);
        EXPECT_EQ(frmMenuCamere->lblTarga->text(), QStringLiteral("FD100AA-RIMORCHIO2")) << row;
    }
}

// "Apri" opens the vehicle the list shows selected, however it was selected:
// a vehicle chosen with the arrow keys is the one opened.
TEST_F(MenuCamereTest, AVehicleSelectedWithTheKeyboardIsTheOneOpened) {
    // Sorted, the rows are the plates AA111AA at 0, CK300CC at 1 and FD100AA at 2, so two Down
    // presses from row 0 reach the van.
    WriteFleet({Car(QStringLiteral("Autovettura"), QStringLiteral("Alfa"), QStringLiteral("Giulia"), QStringLiteral("AA111AA")),
                Car(QStringLiteral("Camper"), QStringLiteral("Laika"), QStringLiteral("Kreos"), QStringLiteral("CK300CC")),
                Car(QStringLiteral("Furgone"), QStringLiteral("Fiat"), QStringLiteral("Ducato"), QStringLiteral("FD100AA"))});
    OpenChooser();
    ClickLine(0);  // Autovettura first
    ASSERT_EQ(frmMenuCamere->lblTarga->text(), QStringLiteral("AA111AA"));
    frmMenuCamere->lstRecords->setFocus();
    // Moving the selection with the keyboard fills the labels just as a click does, as the plate
    // check below shows.
    Press(frmMenuCamere->lstRecords, Qt::Key_Down);
    Press(frmMenuCamere->lstRecords, Qt::Key_Down);
    ASSERT_EQ(frmMenuCamere->lstRecords->currentRow(), 2);
    EXPECT_EQ(frmMenuCamere->lblTarga->text(), QStringLiteral("FD100AA"));
    Click(frmMenuCamere->btnApriFatture);
    // The planner path is the test folder joined with PlannerName of the plate and the default
    // year.
    EXPECT_EQ(frmMenuCamere->lblFile->text(), folder.Path(PlannerName(QStringLiteral("FD100AA"), QStringLiteral("2026"))));
    EXPECT_EQ(frmPlanning->txtTarga->text(), QStringLiteral("FD100AA"));
    EXPECT_EQ(frmPlanning->txtMarca->text(), QStringLiteral("Fiat"));
}

// When the vehicle of the selected line cannot be read, "Apri" says so
// rather than open the planner of another vehicle.
TEST_F(MenuCamereTest, ApriRefusesAVehicleItCannotRead) {
    WriteFleet({Car(QStringLiteral("Camper"), QStringLiteral("Laika"), QStringLiteral("Kreos"), QStringLiteral("CK300CC")),
                Car(QStringLiteral("Furgone"), QStringLiteral("Fiat"), QStringLiteral("Ducato"), QStringLiteral("FD100AA"))});
    OpenChooser();
    ClickLine(0);
    ASSERT_EQ(frmMenuCamere->lblTarga->text(), QStringLiteral("CK300CC"));
    // The fleet file is deleted and a folder is put in its place, so every later read of it fails.
    ASSERT_TRUE(QFile::remove(folder.Path(kFleetFile)));
    folder.Block(kFleetFile);
    // The failed read during the pick leaves the labels holding the camper, while the list now
    // shows row 1 selected.
    ClickLine(1);  // the pick cannot read the file: the labels keep the camper
    EXPECT_EQ(frmMenuCamere->lblTarga->text(), QStringLiteral("CK300CC"));
    // "Apri" reads the selected line's vehicle again instead of using the labels. The failure is
    // reported as an error, no planner path is set, and the planner stays hidden.
    messages.Expect(MsgKind::Error, ArchiveFailureMessage());
    Click(frmMenuCamere->btnApriFatture);
    EXPECT_TRUE(frmMenuCamere->isVisible());
    EXPECT_FALSE(frmPlanning->isVisible());
    EXPECT_TRUE(frmMenuCamere->lblFile->text().isEmpty());
}

// The year is checked first, even when the list is empty or a vehicle is selected, then the empty
// list, then the selection. Only the year warnings move the focus back to the year box.
TEST_F(MenuCamereTest, ApriChecksYearListAndSelectionInThisOrder) {
    const struct {
        const char *label;
        bool fleet;
        QString year;
        bool select;
        QString message;
        bool focusOnYear;
    } cases[] = {
        {"short year, empty list", false, QStringLiteral("202"), false, kYearWarning, true},
        {"short year, nothing selected", true, QStringLiteral("202"), false, kYearWarning, true},
        {"short year, vehicle selected", true, QStringLiteral("202"), true, kYearWarning, true},
        {"no year", true, QString(), true, kYearWarning, true},
        {"empty list", false, QStringLiteral("2025"), false, kEmptyListWarning, false},
        {"nothing selected", true, QStringLiteral("2025"), false, kNoSelectionWarning, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a fresh folder, so the empty-list cases start with no fleet file at all.
        TestFolder fresh;
        if (c.fleet)
            WriteFleet({Car(QStringLiteral("Camper"), QStringLiteral("Laika"), QStringLiteral("Kreos"),
                            QStringLiteral("CK300CC"))});
        OpenChooser();
        if (c.select) ClickLine(0);
        SetYear(c.year);
        // Focus is put on the list first, so the cases whose warning is not about the year can
        // show that the focus stays there.
        frmMenuCamere->lstRecords->setFocus();
        // The label is recorded here to prove that a refused "Apri" changes nothing the pick had
        // set.
        const QString labels = frmMenuCamere->lblTarga->text();
        messages.Expect(MsgKind::Warning, c.message);
        frmMenuCamere->btnApriFatture->click();
        messages.Verify();
        EXPECT_EQ(Focused(), c.focusOnYear ? static_cast<QWidget *>(frmMenuCamere->txtAnnoFatture)
                                           : static_cast<QWidget *>(frmMenuCamere->lstRecords));
        EXPECT_TRUE(frmMenuCamere->isVisible());
        EXPECT_FALSE(frmPlanning->isVisible());
        EXPECT_TRUE(frmMenuCamere->lblFile->text().isEmpty());
        EXPECT_EQ(frmMenuCamere->lblTarga->text(), labels);
        EXPECT_EQ(frmMenuCamere->lblMemory->text(), QStringLiteral("avvio"));
        // Closing between cases makes the next OpenChooser a new show.
        frmMenuCamere->Close();
    }
}

// Blanks inside the plate and non-ASCII letters are kept in both the file name and the planner. A
// year with a leading zero, "0999", passes the four-digit check.
TEST_F(MenuCamereTest, ApriHandsVehicleYearAndFileToThePlanner) {
    const struct {
        QString plate;
        QString year;
    } cases[] = {
        {QStringLiteral("AB123CD"), QStringLiteral("2025")},
        {QStringLiteral("AB 123  CD"), QStringLiteral("2024")},  // blanks inside stay
        {U("Z\xc3\xa8-9"), QStringLiteral("0999")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plate.toStdString());
        TestFolder fresh;
        // The blanks around the brand must be trimmed by the time it reaches the planner's brand
        // field.
        WriteFleet({Car(QStringLiteral("Autovettura"), QStringLiteral(" Fiat "), QStringLiteral("Panda"), c.plate)});
        OpenPlanner(c.plate, c.year);
        const QString expected = fresh.Path(QString()) + PlannerName(c.plate, c.year);
        EXPECT_EQ(frmMenuCamere->lblFile->text(), expected);
        // Opening the planner creates its file, so the path in lblFile exists afterwards.
        EXPECT_TRUE(QFile::exists(expected));  // the planner's load created it
        EXPECT_EQ(frmPlanning->Caption(), QStringLiteral(" Velmora - Planner noleggi anno ") + c.year);
        EXPECT_EQ(frmPlanning->txtAnno->text(), c.year);
        EXPECT_EQ(frmPlanning->txtVeicolo->text(), QStringLiteral("Autovettura"));
        EXPECT_EQ(frmPlanning->txtMarca->text(), QStringLiteral("Fiat"));
        EXPECT_EQ(frmPlanning->txtModello->text(), QStringLiteral("Panda"));
        EXPECT_EQ(frmPlanning->txtTarga->text(), c.plate);
        EXPECT_EQ(frmMenuCamere->lblMemory->text(), QStringLiteral("planning"));
        EXPECT_FALSE(frmMenuCamere->isVisible());
        EXPECT_TRUE(frmPlanning->isVisible());
        EXPECT_FALSE(frmAvvio->isVisible());
        // Closing the planner leads back to the launcher, not to the chooser.
        frmPlanning->Close();
        EXPECT_TRUE(frmAvvio->isVisible());
    }
}

// A plate that cannot be part of a file name (a folder separator, a tab or
// another control character) is refused.
TEST_F(MenuCamereTest, APlateThatCannotBeAFileNameIsRefused) {
    // The cases are a folder separator of each kind, a tab, and the control characters 0x01 and
    // 0x7f.
    for (const QString &plate : {QStringLiteral("AB/123"), QStringLiteral("AB\\123"), QStringLiteral("AB\t123"),
                                QStringLiteral("AB\x01") + QStringLiteral("123"), QStringLiteral("AB\x7f") + QStringLiteral("1")}) {
        SCOPED_TRACE(plate.toStdString());
        TestFolder fresh;
        WriteFleet({Car(QStringLiteral("Autovettura"), QStringLiteral("Fiat"), QStringLiteral("Panda"), plate)});
        OpenChooser();
        ClickLine(0);
        // The pick itself accepts the plate; only "Apri" refuses it.
        ASSERT_EQ(frmMenuCamere->lblTarga->text(), plate);
        messages.Expect(MsgKind::Warning, kPlateWarning);
        Click(frmMenuCamere->btnApriFatture);
        messages.Verify();
        EXPECT_TRUE(frmMenuCamere->isVisible());
        EXPECT_FALSE(frmPlanning->isVisible());
        EXPECT_TRUE(frmMenuCamere->lblFile->text().isEmpty());
        // The planner's year field keeps its designed text, which shows the planner was never
        // loaded.
        EXPECT_EQ(frmPlanning->txtAnno->text(), QStringLiteral("ANNO"));
        EXPECT_EQ(frmMenuCamere->lblMemory->text(), QStringLiteral("avvio"));
        frmMenuCamere->Close();
    }
}

// Typing "2a0-2 5.7" keeps only the digits 2, 0, 2, 5 and 7. The max length then drops the 7,
// which gives "2025".
TEST_F(MenuCamereTest, TheYearTakesOnlyDigitsAndTheEditingKeys) {
    WriteFleet({Car(QStringLiteral("Camper"), QStringLiteral("Laika"), QStringLiteral("Kreos"), QStringLiteral("CK300CC"))});
    OpenChooser();
    Edit *year = frmMenuCamere->txtAnnoFatture;
    year->clear();
    Type(year, QStringLiteral("2a0-2 5.7"));
    EXPECT_EQ(year->text(), QStringLiteral("2025"));  // the fifth digit does not fit
    // With the caret at 4, Left moves it to 3 and Backspace removes the "2" at index 2, giving
    // "205" with the caret at 2.
    Press(year, Qt::Key_Left);
    Press(year, Qt::Key_Backspace);
    EXPECT_EQ(year->text(), QStringLiteral("205"));
    // Left moves the caret to 1 and Delete removes the "0" there, giving "25". Right then goes to
    // the end, where the typed "0" makes "250".
    Press(year, Qt::Key_Left);
    Press(year, Qt::Key_Delete);
    EXPECT_EQ(year->text(), QStringLiteral("25"));
    Press(year, Qt::Key_Right);
    Type(year, QStringLiteral("0"));
    EXPECT_EQ(year->text(), QStringLiteral("250"));
    // Home, End, Up, Down and Tab are swallowed: the caret and the focus stay.
    const int caret = year->cursorPosition();
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab}) {
        Press(year, key);
        EXPECT_EQ(year->cursorPosition(), caret) << key;
        EXPECT_EQ(Focused(), year) << key;
    }
    // Enter moves on to "Apri" without pressing it (no warning for "250").
    Press(year, Qt::Key_Return);
    // The chooser stays visible after Enter, which shows that "Apri" was not clicked: with "250"
    // it would otherwise have warned.
    EXPECT_EQ(Focused(), frmMenuCamere->btnApriFatture);
    EXPECT_TRUE(frmMenuCamere->isVisible());
}

// A paste holding anything but digits brings nothing into the year; one of
// digits goes in as far as the four digits allow. The keyboard's paste is
// refused outright.
TEST_F(MenuCamereTest, APastedYearMustBeMadeOfDigits) {
    // There is no fleet file here; the paste checks only need the year box, which a show sets to
    // "2026".
    OpenChooser();
    Edit *year = frmMenuCamere->txtAnnoFatture;
    ASSERT_EQ(year->text(), QStringLiteral("2026"));
    // What the user pastes after "20".
    const struct {
        QString clipboard;
        QString kept;
    } cases[] = {
        {QStringLiteral("x5"), QStringLiteral("20")},
        {QStringLiteral(" 26"), QStringLiteral("20")},
        {QStringLiteral("26"), QStringLiteral("2026")},
        {QStringLiteral("2612"), QStringLiteral("2026")},  // the limit cuts what does not fit
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clipboard.toStdString());
        year->setText(QStringLiteral("20"));
        // The caret is placed after "20" without a selection, so the paste inserts rather than
        // replaces.
        year->end(false);
        QApplication::clipboard()->setText(c.clipboard);
        // Any non-digit, including a leading blank, rejects the whole paste. With "2612", only
        // "26" fits under the four-character limit.
        year->paste();
        EXPECT_EQ(year->text(), c.kept);
    }
    // The keyboard's paste is one of the keys the year refuses.
    year->setText(QStringLiteral("2026"));
    QApplication::clipboard()->setText(QStringLiteral("1234"));
    // Everything is selected before Ctrl+V, so an accepted paste would replace "2026" with "1234".
    // The text staying "2026" shows the key was refused.
    year->selectAll();
    Press(year, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(year->text(), QStringLiteral("2026"));
}

// "Apri" takes exactly four ASCII digits as the year, whatever put the text
// there: a letter, a blank, another script's digits or a fifth digit is
// refused with the year's warning.
TEST_F(MenuCamereTest, ApriTakesOnlyFourDigitsAsTheYear) {
    // setText bypasses the key filter, so this test reaches the check that "Apri" itself makes on
    // the year's text.
    WriteFleet({Car(QStringLiteral("Camper"), QStringLiteral("Laika"), QStringLiteral("Kreos"), QStringLiteral("CK300CC"))});
    OpenChooser();
    for (const QString &text : {QStringLiteral("20a5"), QStringLiteral(" 202"), QStringLiteral("202 "),
                                QStringLiteral("\u0662\u0660\u0662\u0665"), QStringLiteral("20255")}) {
        SCOPED_TRACE(text.toStdString());
        frmMenuCamere->txtAnnoFatture->setText(text);
        messages.Expect(MsgKind::Warning, kYearWarning);
        frmMenuCamere->btnApriFatture->click();
        messages.Verify();
        EXPECT_EQ(Focused(), frmMenuCamere->txtAnnoFatture);
        EXPECT_TRUE(frmMenuCamere->lblFile->text().isEmpty());
    }
    // Four digits pass on to the next check.
    frmMenuCamere->txtAnnoFatture->setText(QStringLiteral("0000"));
    // "0000" passes the year check, and the next check finds no selected vehicle, hence the
    // no-selection warning.
    messages.Expect(MsgKind::Warning, kNoSelectionWarning);
    frmMenuCamere->btnApriFatture->click();
    messages.Verify();
}

TEST_F(MenuCamereTest, EveryShowStartsAfresh) {
    WriteFleet({Car(QStringLiteral("Camper"), QStringLiteral("Laika"), QStringLiteral("Kreos"), QStringLiteral("CK300CC"))});
    // The planner is opened for 2027 so the next show can prove that the year goes back to the
    // clock's year.
    OpenPlanner(QStringLiteral("CK300CC"), QStringLiteral("2027"));
    const QString path = frmMenuCamere->lblFile->text();
    frmPlanning->Close();
    // After this write the next show lists two lines, which shows the list is rebuilt from the
    // file at each show.
    WriteFleet({Car(QStringLiteral("Autovettura"), QStringLiteral("Fiat"), QStringLiteral("Panda"), QStringLiteral("FP1"))});

    OpenChooser();
    for (QLabel *label : {frmMenuCamere->lblVeicolo, frmMenuCamere->lblMarca, frmMenuCamere->lblModello,
                          frmMenuCamere->lblTarga})
        EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString();
    EXPECT_FALSE(frmMenuCamere->icoMano->isVisible());
    EXPECT_EQ(frmMenuCamere->lstRecords->count(), 2);  // the vehicle added meanwhile too
    EXPECT_EQ(frmMenuCamere->lstRecords->currentRow(), -1);
    EXPECT_EQ(frmMenuCamere->txtAnnoFatture->text(), QStringLiteral("2026"));
    EXPECT_EQ(frmMenuCamere->lblMemory->text(), QStringLiteral("avvio"));
    // A show does not clear lblFile; it keeps the path of the planner opened last.
    EXPECT_EQ(frmMenuCamere->lblFile->text(), path);
    EXPECT_EQ(Focused(), frmMenuCamere->txtAnnoFatture);

    // Right after a show nothing is selected.
    messages.Expect(MsgKind::Warning, kNoSelectionWarning);
    Click(frmMenuCamere->btnApriFatture);
}

// Both the Esci image and the window's close box lead back to the launcher without asking the
// application to terminate.
TEST_F(MenuCamereTest, ClosingWithoutApriLeadsToTheLauncher) {
    for (const char *how : {"Esci", "close box"}) {
        SCOPED_TRACE(how);
        OpenChooser();
        if (QLatin1String(how) == QLatin1String("Esci"))
            Click(frmMenuCamere->imgEsci);
        else
            frmMenuCamere->close();
        EXPECT_FALSE(frmMenuCamere->isVisible());
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(frmPlanning->isVisible());
        EXPECT_FALSE(TerminateRequested());
    }
}

TEST_F(MenuCamereTest, AFleetFileThatCannotBeReadListsWhatWasRead) {
    // Two whole records and the start of a third, which is not read.
    WriteFleet({Car(QStringLiteral("Camper"), QStringLiteral("Laika"), QStringLiteral("Kreos"), QStringLiteral("CK300CC")),
                Car(QStringLiteral("Furgone"), QStringLiteral("Fiat"), QStringLiteral("Ducato"), QStringLiteral("FD100AA"))});
    // The fleet file is rewritten as itself followed by its first 1000 bytes, leaving an
    // unfinished third record at the end.
    QByteArray bytes = folder.Read(kFleetFile);
    folder.Write(kFleetFile, bytes + bytes.left(1000));
    OpenChooser();
    // The unfinished third record is not listed; the two whole ones are.
    EXPECT_EQ(frmMenuCamere->lstRecords->count(), 2);
    frmMenuCamere->Close();

    // A folder in the file's place: the show ends silently, the year and
    // the close target keep what they held.
    TestFolder blocked;
    // With a folder in the file's place the read fails. The year, set to 1999 before the show, is
    // not reset to the clock's year, so the show stops before it would set the year.
    blocked.Block(kFleetFile);
    frmMenuCamere->txtAnnoFatture->setText(QStringLiteral("1999"));
    OpenChooser();
    EXPECT_EQ(frmMenuCamere->lstRecords->count(), 0);
    EXPECT_EQ(frmMenuCamere->txtAnnoFatture->text(), QStringLiteral("1999"));
    // lblMemory keeps the value it held before this show.
    EXPECT_EQ(frmMenuCamere->lblMemory->text(), QStringLiteral("avvio"));
}

TEST_F(MenuCamereTest, TheGuideShowsThePlannersHelp) {
    const QStringList paragraphs = {
        U("L'app Planner Noleggi mette a disposizione un planning annuale, ossia un calendario nel quale annotare, "
          "per ciascun veicolo, le prenotazioni dei noleggi di ogni giorno dell'anno. La prima operazione da "
          "eseguire per creare il planning delle prenotazioni consiste nell'indicare un anno solare, selezionare "
          "dall'elenco il veicolo da noleggiare al cliente e premere il pulsante Apri. I veicoli che appaiono "
          "nell'elenco di selezione sono quelli presenti nel parco automezzi precedentemente compilato. Ognuno di "
          "essi \xc3\xa8 indicato nell'elenco dalla tipologia (autovettura, furgone, camper ecc.), marca e modello, "
          "numero di targa, posti e alimentazione."),
        U("Visualizzato il planner annuale, per registrare la prenotazione del noleggio di un veicolo in un certo "
          "giorno dell'anno, basta fare clic sul numero del giorno corrispondente nel calendario e digitare il nome "
          "del cliente per cui si effettua la prenotazione, eventualmente seguito da un suo recapito telefonico. "
          "Per cancellare una prenotazione bisogna fare clic sul giorno di interesse, cancellare il contenuto del "
          "campo di testo e premere Applica e chiudi. Il salvataggio delle prenotazioni registrate nel planning "
          "avviene automaticamente quando si esce dalla schermata di lavoro."),
        U("Il pulsante Intervallo consente di registrare velocemente una prenotazione che copre un arco di tempo di "
          "pi\xc3\xb9 giorni. A tal fine, basta selezionare la data di inizio e di fine intervallo, indicare il nome "
          "del cliente e premere Applica e chiudi."),
        U("E' possibile registrare prenotazioni non solo per l'anno corrente ma anche per gli anni futuri "
          "indicando l'anno di interesse nell'apposita casella presente nella schermata di accesso al planner "
          "annuale. I giorni dell'anno che appaiono in rosso indicano che il veicolo \xc3\xa8 prenotato, quelli che "
          "appaiono in viola indicano che \xc3\xa8 disponibile."),
        U("E' quindi chiaro che il planner annuale va aperto nel momento in cui il cliente chiama per noleggiare "
          "un veicolo. L'addetto alle prenotazioni potr\xc3\xa0 sapere a colpo d'occhio se il veicolo da noleggiare "
          "\xc3\xa8 disponibile nei giorni che interessano al cliente semplicemente visualizzando il planning "
          "annuale del veicolo e controllando che quegli stessi giorni non appaiano in rosso nel calendario. Se il "
          "veicolo \xc3\xa8 gi\xc3\xa0 stato prenotato da un altro cliente, si pu\xc3\xb2 tornare all'elenco di "
          "selezione dei veicoli e visualizzare il planning annuale di un altro mezzo. Una volta appurato che "
          "esiste un veicolo disponibile per il cliente, si pu\xc3\xb2 procedere a registrare la prenotazione nel "
          "planner annuale."),
        U("Il pulsante Riepilogo permette di ottenere l'elenco di tutte le prenotazioni del veicolo registrate nel "
          "planner annuale in ordine cronologico, mostrando i giorni prenotati seguiti dai nomi dei clienti. Tale "
          "riepilogo pu\xc3\xb2 essere stampato all'occorrenza."),
        U("Il planning annuale relativo a ciascun mezzo pu\xc3\xb2 essere visualizzato in anteprima o stampato su "
          "carta per avere a disposizione il prospetto delle prenotazioni."),
    };
    OpenChooser();
    QPointer<TfrmGuida> opened;
    // The callback runs while the modal guide is open, so it must be registered before the click
    // that opens it. It closes the guide itself through btnChiudi.
    modals.Expect<TfrmGuida>([&](TfrmGuida &guide) {
        opened = &guide;
        // The guide is a new dialog owned by the chooser, not the shared frmGuida.
        EXPECT_NE(&guide, frmGuida);
        EXPECT_EQ(guide.parentWidget(), frmMenuCamere);
        EXPECT_EQ(guide.lblTitolo->text(), QStringLiteral("App Planner Noleggi"));
        // The guide text is the paragraphs above joined by a blank line written as "\r\n\r\n".
        EXPECT_EQ(guide.txtGuida->toPlainText(), paragraphs.join(QStringLiteral("\r\n\r\n")));
        Click(guide.btnChiudi);
    });
    Click(frmMenuCamere->imgGuida);
    modals.Verify();
    // After btnChiudi the guide has been destroyed, because the QPointer has gone null, and the
    // chooser remains visible.
    EXPECT_TRUE(opened.isNull());
    EXPECT_TRUE(frmMenuCamere->isVisible());
}

}  // namespace
}  // namespace vel::test
