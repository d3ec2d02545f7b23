/*
 * Binds a card form's controls to the fields of one record layout and moves records between those
 * controls and the card's archive. Each Bind call adds a binding, and the order of the calls is
 * the order that LoadRecord, BuildRecord and FocusNext follow. The position label holds the number
 * of the record shown; when it is empty the card is a new one, and Navigate, Save and Duplicate
 * read it to choose between reading, overwriting and appending. Each archive command opens the
 * archive afresh and closes it before any message, and an ArchiveError becomes the failure message
 * of that command's kind.
 */
#include "CardEngine.h"

#include <QComboBox>

#include "common/ArchiveFile.h"
#include "common/ProgramFolder.h"
#include "common/TextRules.h"
#include "platform/MessageBox.h"

namespace vel {

CardEngine::CardEngine(Form *card, const RecordLayout &layout, QLabel *lblPosizione)
    : card_(card), layout_(layout), lblPosizione_(lblPosizione) {}

void CardEngine::SetArchiveName(const QString &fileName) {
    // The path is worked out again at each opening, not now; SetArchiveName must run before any
    // archive command.
    archivePath_ = [fileName] { return ProgramPath(fileName); };
}

void CardEngine::Bind(std::string_view field, Kind kind, QWidget *control, Edit *editor) {
    const int index = layout_.IndexOf(field);
    // A field name missing from the layout throws at the Bind call itself, not at the first load
    // or save.
    if (index < 0) throw std::logic_error("no field " + std::string(field) + " in " + std::string(layout_.Name()));
    // New bindings start with an empty clear text, nothing kept on clear and no frame or rules.
    bindings_.push_back({index, kind, control, QString(), false, nullptr, {}, {}});
    if (!editor) return;

    editor->SetMaxLength(layout_.Fields()[index].capacity);
    // A paste of several lines keeps its first line, as a one-line edit of
    // the system takes it: a card's field is one line in every list, print
    // and export, and a stored line break would cut it there.
    editor->SetFirstLineOnly(true);
    // The archives keep Windows-1252: a character outside it would come
    // back as "?", so it never goes in.
    editor->SetCodePageOnly(true);
    // The frame is shown while the editor has the focus and hidden when it leaves.
    auto *frame = new FocusFrame(control->parentWidget());
    // For example, the field "Nome" gives the frame "effNome".
    frame->setObjectName(QStringLiteral("eff") + QString::fromLatin1(field.data(), int(field.size())));
    frame->Surround(control, 4);
    bindings_.back().frame = frame;

    // The cast holds because only BindCombo passes Kind::Combo, always with a ComboEdit.
    auto *combo = kind == Kind::Combo ? static_cast<ComboEdit *>(control) : nullptr;
    editor->onEnter = [frame, combo] {
        // A combo's list selection is forgotten as it takes the focus; its text stays.
        if (combo) combo->ClearSelectionKeepText();
        frame->show();
    };
    // The binding is looked up by its control at each event, not captured: later Bind calls grow
    // the vector and may move it, and OnExit may set the rule after this Bind.
    editor->onExit = [this, control, frame] {
        frame->hide();
        if (const Binding *b = Find(control); b && b->exitRule) b->exitRule();
    };
    editor->onKeyDown = [this, control](int &key, QChar &keyChar, Qt::KeyboardModifiers shift) {
        const Binding *b = Find(control);
        if (!b) return;
        if (b->keyRule) {
            b->keyRule(key, keyChar, shift);
            // A key rule that sets both the key and its character to nothing has consumed the key,
            // so Return is not then taken as a move.
            if (key == 0 && keyChar.isNull()) return;
        }
        // Return moves to the next text field and is swallowed, so the control never sees it.
        if (key == vkReturn) {
            FocusNext(*b);
            key = 0;
        }
    };
}

void CardEngine::BindEdit(std::string_view field, Edit *edit) { Bind(field, Kind::Edit, edit, edit); }
void CardEngine::BindCombo(std::string_view field, ComboEdit *combo) {
    Bind(field, Kind::Combo, combo, combo->Editor());
}
void CardEngine::BindFlag(std::string_view field, QCheckBox *box) { Bind(field, Kind::Flag, box, nullptr); }
void CardEngine::BindAttachment(std::string_view field, QLabel *label) {
    Bind(field, Kind::Attachment, label, nullptr);
}

void CardEngine::BindLabel(std::string_view field, QLabel *label) { Bind(field, Kind::Label, label, nullptr); }

void CardEngine::BindAttachments(QLabel *file01, QLabel *file02, QLabel *file03, QLabel *desc01, QLabel *desc02,
                                 QLabel *desc03) {
    // Three file names and three descriptions; Duplicate empties all of them.
    BindAttachment("File01", file01);
    BindAttachment("File02", file02);
    BindAttachment("File03", file03);
    BindAttachment("Desc01", desc01);
    BindAttachment("Desc02", desc02);
    BindAttachment("Desc03", desc03);
}

// A linear search; the first binding of a control wins.
CardEngine::Binding *CardEngine::Find(QWidget *control) {
    for (Binding &b : bindings_)
        if (b.control == control) return &b;
    return nullptr;
}

const CardEngine::Binding *CardEngine::Find(QWidget *control) const {
    // The const form shares the search and changes nothing.
    return const_cast<CardEngine *>(this)->Find(control);
}

void CardEngine::SetClearText(QWidget *control, const QString &text) {
    if (Binding *b = Find(control)) b->clearText = text;
}

void CardEngine::KeepOnClear(QWidget *control) {
    if (Binding *b = Find(control)) b->keptOnClear = true;
}

void CardEngine::KeepSelectionOnClear(ComboEdit *combo) {
    if (Binding *b = Find(combo)) b->keepsSelection = true;
}

void CardEngine::SetClearFocus(QWidget *control) { clearFocus_ = control; }

// The check passes when the trimmed text is not empty, and also for a control that was never
// bound; on failure a warning shows and the control takes the focus.
void CardEngine::AddMandatory(QWidget *control, const QString &message) {
    AddCheck(
        [this, control] {
            const Binding *b = Find(control);
            return !b || !Trim(ControlText(*b)).isEmpty();
        },
        MsgKind::Warning, message, control);
}

void CardEngine::AddCheck(std::function<bool()> passes, MsgKind kind, const QString &message, QWidget *focus) {
    // The fixed message is wrapped so that both overloads store one form; the other overload
    // builds its text only when the check fails.
    AddCheck(std::move(passes), kind, [message] { return message; }, focus);
}

void CardEngine::AddCheck(std::function<bool()> passes, MsgKind kind, std::function<QString()> message,
                          QWidget *focus) {
    checks_.push_back({std::move(passes), kind, std::move(message), focus});
}

void CardEngine::SetArchiveFailureKind(Command command, MsgKind kind) { failureKinds_[int(command)] = kind; }

// The message kind is the one set for the failing command by SetArchiveFailureKind.
void CardEngine::ReportArchiveFailure(Command command) const {
    MessageDlg(failureKinds_[int(command)], ArchiveFailureMessage());
}

void CardEngine::OnKey(QWidget *control, KeyHandler handler) {
    if (Binding *b = Find(control)) b->keyRule = std::move(handler);
}

void CardEngine::OnExit(QWidget *control, std::function<void()> handler) {
    if (Binding *b = Find(control)) b->exitRule = std::move(handler);
}

QWidget *CardEngine::FirstControl() const {
    for (const Binding &b : bindings_)
        if (b.kind == Kind::Edit || b.kind == Kind::Combo) return b.control;
    return nullptr;
}

FocusFrame *CardEngine::Frame(QWidget *control) const {
    const Binding *b = Find(control);
    return b ? b->frame : nullptr;
}

// For example, with text fields A, B and C, Return in C goes to A. A binding outside the chain,
// such as a flag, moves nothing.
void CardEngine::FocusNext(const Binding &from) {
    // The next text field in record order, round to the first after the last.
    std::vector<const Binding *> chain;
    for (const Binding &b : bindings_)
        if (b.kind == Kind::Edit || b.kind == Kind::Combo) chain.push_back(&b);
    for (size_t i = 0; i < chain.size(); ++i) {
        if (chain[i] == &from) {
            FocusByEnter(chain[(i + 1) % chain.size()]->control);
            return;
        }
    }
}

void CardEngine::SetStatusLine(StatusLine *status, const QString &initial) {
    status_ = status;
    status_->setText(initial);
}

void CardEngine::AddHint(QWidget *command, const QString &hint) {
    OnMouseMove(command, [this, hint] {
        if (status_) status_->setText(hint);
    });
}

void CardEngine::AddBlankArea(QWidget *area) {
    OnMouseMoveOverBackground(area, [this] {
        if (status_) status_->clear();
    });
}

// A flag reads as its stored yes or no text; attachments and labels read their label text.
QString CardEngine::ControlText(const Binding &b) {
    switch (b.kind) {
    case Kind::Edit: return static_cast<Edit *>(b.control)->text();
    case Kind::Combo: return static_cast<ComboEdit *>(b.control)->text();
    case Kind::Flag: return YesNoText(static_cast<QCheckBox *>(b.control)->isChecked());
    case Kind::Attachment:
    case Kind::Label: return static_cast<QLabel *>(b.control)->text();
    }
    return QString();
}

void CardEngine::SetControlText(const Binding &b, const QString &text) {
    switch (b.kind) {
    case Kind::Edit: static_cast<Edit *>(b.control)->setText(text); break;
    case Kind::Combo: static_cast<ComboEdit *>(b.control)->setText(text); break;
    case Kind::Flag:
        // Anything but the two stored values leaves the box as it was.
        if (const auto ticked = YesNoValue(text)) static_cast<QCheckBox *>(b.control)->setChecked(*ticked);
        break;
    case Kind::Attachment:
    case Kind::Label: static_cast<QLabel *>(b.control)->setText(text); break;
    }
}

// Bindings of every kind are filled, labels included, and the number goes to the position label.
void CardEngine::LoadRecord(const Record &record, int number) {
    for (const Binding &b : bindings_) SetControlText(b, record.Text(b.field));
    lblPosizione_->setText(QString::number(number));
}

Record CardEngine::BuildRecord() const {
    Record record(layout_);
    // Labels go into the record too, so a saved record keeps what a load put there.
    for (const Binding &b : bindings_) record.SetText(b.field, ControlText(b));
    return record;
}

void CardEngine::OpenArchive(ArchiveFile &archive) const { archive.OpenArchivePath(archivePath_(), layout_); }

int CardEngine::PositionNumber() const {
    bool ok = false;
    // A label that is not a number is reported as an archive failure of the running command.
    const int n = Trim(lblPosizione_->text()).toInt(&ok);
    if (!ok) throw ArchiveError("the record number is not a number");
    return n;
}

void CardEngine::First() { Navigate(Command::First); }
void CardEngine::Previous() { Navigate(Command::Previous); }
void CardEngine::Next() { Navigate(Command::Next); }
void CardEngine::Last() { Navigate(Command::Last); }

// Traces: First on three records loads 1; Next on 5 of 5 and Previous on 1 load nothing and show
// no notice; Next or Previous on a new card loads 1. On an empty archive First, Last and Next give
// the notice and Next also empties the number, while Previous gives it unless the label reads 1.
// Save and Duplicate never move.
void CardEngine::Navigate(Command arrow) {
    try {
        ArchiveFile archive;
        OpenArchive(archive);
        const int count = archive.RecordCount();
        const bool isNew = Trim(lblPosizione_->text()).isEmpty();
        const int n = isNew ? 0 : PositionNumber();
        int target = 0;
        bool notice = false;
        bool forgetNumber = false;
        switch (arrow) {
        case Command::Save:
        case Command::Duplicate: break;
        case Command::First:
            if (count == 0) notice = true;
            else target = 1;
            break;
        case Command::Last:
            if (count == 0) notice = true;
            else target = count;
            break;
        case Command::Next:
            if (count == 0) forgetNumber = notice = true;
            else if (isNew) target = 1;
            else if (n < count) target = n + 1;
            break;
        case Command::Previous:
            if (count == 0) notice = isNew || n != 1;
            else if (isNew) target = 1;
            else if (n >= 2) target = n - 1;
            break;
        }
        Record record(layout_);
        // The read comes before the close and the load after it, so a failed read leaves the form
        // untouched.
        if (target > 0) archive.ReadRecord(target, record);
        archive.CloseArchive();
        if (target > 0) LoadRecord(record, target);
        if (forgetNumber) lblPosizione_->clear();
        if (notice) MessageDlg(MsgKind::Information, EmptyArchiveNotice());
    } catch (const ArchiveError &) {
        ReportArchiveFailure(arrow);
    }
}

// Bindings marked by KeepOnClear are skipped; edits take their clear text, empty by default; flags
// are unticked; labels stay as they are.
void CardEngine::Clear() {
    for (const Binding &b : bindings_) {
        if (b.keptOnClear) continue;
        switch (b.kind) {
        case Kind::Edit: static_cast<Edit *>(b.control)->setText(b.clearText); break;
        case Kind::Combo: {
            auto *combo = static_cast<ComboEdit *>(b.control);
            combo->setText(b.clearText);
            if (!b.keepsSelection) combo->ClearSelectionKeepText();
            break;
        }
        case Kind::Flag: static_cast<QCheckBox *>(b.control)->setChecked(false); break;
        case Kind::Attachment: static_cast<QLabel *>(b.control)->clear(); break;
        case Kind::Label: break;
        }
    }
    lblPosizione_->clear();
    // The focus goes to the control set by SetClearFocus, or else to the first text field.
    if (QWidget *focus = clearFocus_ ? clearFocus_ : FirstControl()) focus->setFocus();
}

void CardEngine::Save() {
    // Checks run in the order added; the first one that fails shows its message, takes the focus
    // and stops the save before the archive is opened.
    for (const Check &check : checks_) {
        if (check.passes()) continue;
        MessageDlg(check.kind, check.message());
        if (check.focus) check.focus->setFocus();
        return;
    }
    try {
        ArchiveFile archive;
        OpenArchive(archive);
        const Record record = BuildRecord();
        // A number in the label overwrites that record; an empty label appends, so an archive of 7
        // records gets record 8 and the label shows 8.
        if (!Trim(lblPosizione_->text()).isEmpty()) {
            const int n = PositionNumber();
            archive.WriteRecord(n, record);
            lblPosizione_->setText(QString::number(n));
            archive.CloseArchive();
            // The archive is closed before the message, so it is not held open while the dialog
            // waits.
            MessageDlg(MsgKind::Information, texts_.saved);
        } else {
            const int n = archive.AppendRecord(record);
            lblPosizione_->setText(QString::number(n));
            archive.CloseArchive();
            MessageDlg(MsgKind::Information, texts_.inserted);
        }
    } catch (const ArchiveError &) {
        ReportArchiveFailure(Command::Save);
    }
}

void CardEngine::Duplicate() {
    // Only a stored card can be duplicated: the copy keeps the text fields but loses its
    // attachments and its number, so the next Save appends it as a new record.
    if (Trim(lblPosizione_->text()).isEmpty()) {
        MessageDlg(MsgKind::Warning, texts_.duplicateRefused);
        return;
    }
    for (const Binding &b : bindings_)
        if (b.kind == Kind::Attachment) static_cast<QLabel *>(b.control)->clear();
    lblPosizione_->clear();
    try {
        ArchiveFile archive;
        // The opening only checks that the archive can be reached; it also puts back any write
        // left pending in the folder's rollback file.
        OpenArchive(archive);
        archive.CloseArchive();
        if (QWidget *first = FirstControl()) first->setFocus();
        MessageDlg(MsgKind::Information, texts_.duplicated);
    } catch (const ArchiveError &) {
        ReportArchiveFailure(Command::Duplicate);
    }
}

}  // namespace vel
