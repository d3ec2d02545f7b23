/*
 * Drives real Qt widgets in tests by sending them synthetic events: activation, pointer movement,
 * typing one character at a time, and bringing a text into a line edit each way of `Arrival`.
 * `Bring` first finds the line edit (a combo box's own editor, or the widget itself), then loads
 * the clipboard, the selection or a mime payload, then sends the matching events. The `Expect…`
 * helpers run every way in turn under a gtest trace named by `NameOf`, empty the editor before
 * each, and compare what the editor ends up holding.
 */
#include "Gui.h"

#include <stdexcept>

#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace vel::test {

void ShowActive(QWidget *window) {
    window->show();
    window->activateWindow();
    // When activation is not confirmed within 1000 ms, the window is made active directly, so that
    // later focus and key events still reach it.
    if (!QTest::qWaitForWindowActive(window, 1000)) QApplication::setActiveWindow(window);
}

void MoveMouseOver(QWidget *widget, QPoint at) {
    // The event carries both the local point and its global mapping, so a handler that reads
    // either one sees the same spot.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void TypeAfterEnter(QWidget *before, QWidget *amount, const char *typed) {
    before->setFocus();
    Press(before, Qt::Key_Return);
    // On failure this ASSERT returns from this function only, so no keys are typed into whatever
    // widget holds the focus.
    ASSERT_EQ(Focused(), amount);
    QTest::keyClicks(Focused(), QString::fromLatin1(typed));
    Press(Focused(), Qt::Key_Return);
}

void Type(QWidget *widget, const QString &text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character of two UTF-16 units (an emoji) comes with one key.
        const qsizetype units = i + 1 < text.size() && c.isHighSurrogate() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        // An ASCII character goes through `keyClick`, which derives the key code from the char;
        // any other character is sent as `Key_unknown` carrying its text.
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, units), Qt::NoModifier);
        i += units - 1;
    }
}

const char *NameOf(Arrival arrival) {
    switch (arrival) {
    case Arrival::InputMethod: return "input method";
    case Arrival::KeyboardPaste: return "Ctrl+V";
    case Arrival::MenuPaste: return "menu paste";
    case Arrival::Drop: return "drop";
    case Arrival::SelectionPaste: return "middle-button paste";
    }
    // Reached only for a value outside the enum's listed members.
    return "";
}

namespace {

void PasteByMenu(QLineEdit *line) {
    const QPoint at = line->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
    QApplication::sendEvent(line, &request);
    QMenu *menu = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMenu *>(w); m && m->isVisible()) menu = m;
    if (!menu) return;  // an edit without a menu (a date list's) takes no paste by it
    QAction *paste = nullptr;
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste") || a->text().remove(u'&').startsWith(QLatin1String("Paste")) ||
            a->text().remove(u'&').startsWith(QLatin1String("Incolla")))
            paste = a;
    if (!paste) throw std::runtime_error("the context menu has no paste");
    paste->trigger();
    // Triggering the action does not close the menu, so it is closed here; otherwise a later call
    // could find this stale menu still visible.
    menu->close();
}

}  // namespace

void Bring(QWidget *widget, Arrival arrival, const QString &text) {
    auto *combo = qobject_cast<QComboBox *>(widget);
    QLineEdit *line = combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(widget);
    if (!line) throw std::runtime_error("no edit to bring a text to");
    QClipboard *clipboard = QApplication::clipboard();
    switch (arrival) {
    case Arrival::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(widget, &commit);
        break;
    }
    case Arrival::KeyboardPaste:
        clipboard->setText(text);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        break;
    case Arrival::MenuPaste:
        clipboard->setText(text);
        PasteByMenu(line);
        break;
    case Arrival::Drop: {
        QMimeData data;
        data.setText(text);
        // As a drag does: it enters the edit, which must take it, then drops.
        const QPoint end(line->width() - 2, line->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &enter);
        // When the edit refuses the enter event, no drop is sent and the edit keeps its text.
        if (!enter.isAccepted()) break;
        QDropEvent drop(QPointF(end), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(line, &drop);
        break;
    }
    case Arrival::SelectionPaste:
        if (clipboard->supportsSelection()) {
            clipboard->setText(text, QClipboard::Selection);
            QTest::mouseClick(line, Qt::MiddleButton, Qt::NoModifier, QPoint(line->width() - 2, line->height() / 2));
        } else {
            // The middle button's paste is QLineEdit's insert of the selection's text.
            line->insert(text);
        }
        break;
    }
}

void ExpectEachArrivalKeeps(QWidget *control, QLineEdit *editor, const QString &text, const QString &kept,
                            PasteKey pasteKey) {
    for (const Arrival how : kArrivals) {
        SCOPED_TRACE(NameOf(how));
        editor->clear();
        Bring(control, how, text);
        if (how != Arrival::KeyboardPaste) {
            QTest::keyRelease(control, Qt::Key_Shift);
        } else if (pasteKey == PasteKey::Refused || (pasteKey == PasteKey::EitherWay && editor->text().isEmpty())) {
            EXPECT_EQ(editor->text(), QString());
            continue;
        }
        EXPECT_EQ(editor->text(), kept);
    }
}

void ExpectTypedAndEachArrivalKeep(QWidget *control, QLineEdit *editor, const QString &text, const QString &kept,
                                   PasteKey pasteKey) {
    {
        SCOPED_TRACE("typed");
        editor->clear();
        Type(control, text);
        QTest::keyRelease(control, Qt::Key_Shift);
        EXPECT_EQ(editor->text(), kept);
    }
    ExpectEachArrivalKeeps(control, editor, text, kept, pasteKey);
}

}  // namespace vel::test
