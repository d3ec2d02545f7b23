/*
 * Presents a small dialog where the starting number for contract numbering is typed, checked and,
 * in one mode, read from and written to the Velmora.ini settings file. The constructor builds the
 * widgets and wires the edit's enter, exit and key callbacks and the two buttons; FormCreate caps
 * the length and FormShow loads the stored value. The hidden lblMemory label's text decides the
 * mode: only when it reads "contrattinsc" do FormShow and btnApplicaClick touch the file,
 * otherwise the dialog just edits and closes. Each time the edit loses focus its text is rewritten
 * by NormalizeStartNumber.
 */
#include "Numerazione.h"

#include <cmath>
#include <limits>

#include "cards/KeyFilters.h"
#include "common/Amounts.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/TextRules.h"
#include "pictures/Pictures.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"

namespace vel {

TfrmNumerazione *frmNumerazione = nullptr;

namespace {

// Client size; the buttons are placed from it, so btnApplica sits at x = 420 - 18 - 170 = 232 and
// both buttons at y = 214 - 54 = 160.
constexpr int kWidth = 420, kHeight = 214;
// Maximum characters in the edit, so at most 99999 can be typed.
constexpr int kStartLength = 5;

// File, section and key shared by the read in FormShow and the write in btnApplicaClick, so both
// address the same entry.
QString SettingsPath() { return ProgramPath(QStringLiteral("Velmora.ini")); }
QString NumberingSection() { return QStringLiteral("Numerazione Contratti NSC"); }
QString StartKey() { return QStringLiteral("Inizio"); }

// Creates a centred label owned by parent at a fixed rectangle and fills it with the picture for
// key.
QLabel *Picture(QWidget *parent, const char *name, const PictureKey &key, const QRect &where) {
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(where);
    label->setAlignment(Qt::AlignCenter);
    ShowPicture(label, key);
    return label;
}

}  // namespace

// Turns the edit's text into a whole-number string, with "1" for blank, unparseable, non-finite or
// out-of-range input; e.g. "2147483648" exceeds int's maximum and yields "1", while a parsed value
// in range is rounded to zero decimals and printed without a fraction.
QString NormalizeStartNumber(const QString &text) {
    if (Trim(text).isEmpty()) return QStringLiteral("1");
    double value = 0;
    if (!ParseAmount(text, &value)) return QStringLiteral("1");
    const double rounded = RoundToDecimals(value, 0);
    // A pasted exponent can make a number no contract count can be added to;
    // the card would refuse it at every "Nuovo", so it counts as no number.
    if (!std::isfinite(rounded) || std::fabs(rounded) > double(std::numeric_limits<int>::max()))
        return QStringLiteral("1");
    return QString::number(qint64(rounded));
}

QString SettingsFailureMessage() {
    return QStringLiteral("Attenzione: il sistema non permette di accedere al file delle impostazioni Velmora.ini."
                          "\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella di installazione "
                          "del programma.");
}

QString NumberingUnreadMessage() {
    return QStringLiteral("Attenzione: il sistema non permette di leggere il file delle impostazioni Velmora.ini, "
                          "che contiene l'inizio della numerazione dei contratti."
                          "\n\r\n\rIl numero del nuovo contratto non pu\u00f2 essere proposto: accertarsi che il "
                          "file sia accessibile nella cartella di installazione del programma.");
}

TfrmNumerazione::TfrmNumerazione(QWidget *owner) : Form(owner) {
    setObjectName(QStringLiteral("frmNumerazione"));
    SetCaption(QStringLiteral(" Impostazione inizio numerazione"));
    SetFixedClientSize(kWidth, kHeight);
    SetGradient(QColor(0xB0, 0xC4, 0xDE), Qt::white);
    SetPlacement(Placement::Owner);

    imgNumerazione = Picture(this, "imgNumerazione", {PictureName::Decoration, QSize(72, 72),
                                                      int(DecorationKind::Calendar)},
                             QRect(18, 24, 72, 72));
    imgCalendario = Picture(this, "imgCalendario", {PictureName::IconFace, QSize(28, 28), int(IconKind::Check)},
                            QRect(40, 110, 28, 28));
    imgMano = Picture(this, "imgMano", {PictureName::PointingHand, QSize(40, 32)}, QRect(112, 52, 40, 32));

    grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    HoldFontUntilPolish(grpNumerazione);
    grpNumerazione->setGeometry(160, 18, 240, 112);
    grpNumerazione->setFont(UiFont(QStringLiteral("Verdana"), 9, true));

    // Frame around the edit, shown only while the edit has focus through txtInizioEnter and
    // txtInizioExit.
    effInizio = new FocusFrame(grpNumerazione);
    effInizio->setObjectName(QStringLiteral("effInizio"));
    txtInizio = new Edit(grpNumerazione);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    txtInizio->setGeometry(60, 44, 120, 36);
    txtInizio->setAlignment(Qt::AlignCenter);
    txtInizio->SetCodePageOnly(true);  // it goes to the settings file
    txtInizio->setFont(UiFont(QStringLiteral("Verdana"), 14, true));
    txtInizio->setText(QStringLiteral("1"));
    effInizio->Surround(txtInizio, 4);

    btnAnnulla = new Button(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnAnnulla->setGeometry(18, kHeight - 54, 150, 34);
    btnApplica = new Button(QStringLiteral("Applica e chiudi"), this);
    btnApplica->setObjectName(QStringLiteral("btnApplica"));
    btnApplica->setGeometry(kWidth - 18 - 170, kHeight - 54, 170, 34);
    for (Button *button : {btnAnnulla, btnApplica}) button->setFont(UiFont(QStringLiteral("Verdana"), 10, true));

    // Hidden label whose text is the mode switch read by ActsOnSettings; with this initial text
    // the settings file is neither read nor written.
    lblMemory = new QLabel(QStringLiteral("lblMemory"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // Tab goes from the edit to Applica, then to Annulla.
    setTabOrder(txtInizio, btnApplica);
    setTabOrder(btnApplica, btnAnnulla);

    txtInizio->onEnter = [this] { txtInizioEnter(); };
    txtInizio->onExit = [this] { txtInizioExit(); };
    txtInizio->onKeyDown = [this](int &k, QChar &c, Qt::KeyboardModifiers s) { txtInizioKeyDown(k, c, s); };
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmNumerazione::btnAnnullaClick);
}

// The date format and the decimal comma are the program's own everywhere
// (common/TextRules.h); only the limit is left.
void TfrmNumerazione::FormCreate() { txtInizio->SetMaxLength(kStartLength); }

// True only when the hidden label holds "contrattinsc", surrounding spaces ignored.
bool TfrmNumerazione::ActsOnSettings() const { return Trim(lblMemory->text()) == QStringLiteral("contrattinsc"); }

void TfrmNumerazione::FormShow() {
    if (ActsOnSettings()) {
        try {
            // An absent key reads as an empty string, which the blank check below turns into "1".
            txtInizio->setText(IniFile(SettingsPath()).ReadString(NumberingSection(), StartKey(), QString()));
        } catch (const std::exception &) {
            // A file that is there but cannot be read hides the number in
            // force: showing "1" would pass for it.
            MessageDlg(MsgKind::Error, SettingsFailureMessage());
        }
    }
    // Covers both the mode without settings and an empty stored value.
    if (Trim(txtInizio->text()).isEmpty()) txtInizio->setText(QStringLiteral("1"));
    txtInizio->setFocus();
    // Selected, the number typed replaces the one shown; with the caret
    // before it, typing 120 over "1" would give 1201.
    txtInizio->selectAll();
}

void TfrmNumerazione::txtInizioEnter() { effInizio->show(); }

void TfrmNumerazione::txtInizioExit() {
    effInizio->hide();
    // A cleared edit, for instance, becomes "1" as soon as focus leaves it.
    txtInizio->setText(NormalizeStartNumber(txtInizio->text()));
}

void TfrmNumerazione::txtInizioKeyDown(int &key, QChar &keyChar, Qt::KeyboardModifiers) {
    if (key == vkReturn) {
        // On to the button, which Enter does not press here.
        FocusByEnter(btnApplica);
        key = 0;
        keyChar = QChar();
        return;
    }
    // Built once on the first key press and reused for every later one; modifiers are passed as
    // none, so the filter judges the key alone.
    static const KeyHandler digits = DigitsOnly(MoveKeys::Swallowed);
    digits(key, keyChar, Qt::NoModifier);
}

void TfrmNumerazione::btnApplicaClick() {
    if (ActsOnSettings()) {
        try {
            // Only the trimmed text is stored, so surrounding spaces never reach the file.
            IniFile(SettingsPath()).WriteString(NumberingSection(), StartKey(), Trim(txtInizio->text()));
        } catch (const std::exception &) {
            // The number in force stays as it was; the dialog stays so that
            // the user can try again or give up.
            MessageDlg(MsgKind::Error, SettingsFailureMessage());
            return;
        }
    }
    // Reached after a successful write or when the file is not involved at all.
    Close();
}

// Cancelling leaves the settings file untouched.
void TfrmNumerazione::btnAnnullaClick() { Close(); }

}  // namespace vel
