#include <QCalendarWidget>
#include <QSignalSpy>
#include <functional>
#include <memory>

#include "ContractFixture.h"
#include "cards/FindDialog.h"
#include "common/DateText.h"
#include "common/TextRules.h"
#include "contracts/Calendario.h"
#include "platform/QtPrint.h"

namespace vel::test {
namespace {

class CalendarioTest : public ContractTest {
protected:
    // The picker as the contract card's date fields open it.
    std::unique_ptr<TfrmCalendario> Open(const QString &tag) {
        auto dlg = std::make_unique<TfrmCalendario>(frmContrattiNSC);
        dlg->Create();
        dlg->lblMemory->setText(tag);
        dlg->Show();
        ShowActive(dlg.get());
        return dlg;
    }
    static QString Card(const char *control) { return ControlTextOf(frmContrattiNSC, control); }
    static void SetCard(const char *control, const QString &text) { SetControlTextOf(frmContrattiNSC, control, text); }
};

TEST_F(CalendarioTest, WindowLooksAsDesigned) {
    // The program-wide window, made at start and never shown, has built no
    // calendar.
    ASSERT_NE(frmCalendario, nullptr);
    EXPECT_EQ(frmCalendario->calAppuntamenti, nullptr);

    auto dlg = Open(QStringLiteral("nsc_datainizio"));
    ASSERT_NE(dlg->calAppuntamenti, nullptr);
    EXPECT_TRUE(dlg->calAppuntamenti->isVisible());
    EXPECT_TRUE(dlg->calAppuntamenti->isAncestorOf(Focused()) || Focused() == dlg->calAppuntamenti);
    EXPECT_EQ(dlg->objectName(), QStringLiteral("frmCalendario"));
    EXPECT_EQ(dlg->Caption(), QStringLiteral(" Importazione data"));
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
    EXPECT_EQ(dlg->lblCampo001->text(), QStringLiteral("Importare una data:"));
    EXPECT_EQ(dlg->btnImportaData->text(), QStringLiteral("Importa"));
    EXPECT_EQ(dlg->btnAnnulla->text(), QStringLiteral("Annulla"));
    EXPECT_FALSE(dlg->lblMemory->isVisible());
    // Today, from the program's clock.
    EXPECT_EQ(dlg->calAppuntamenti->selectedDate(), QDate(2026, 3, 14));
    EXPECT_EQ(dlg->calAppuntamenti->firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(dlg->calAppuntamenti->locale().language(), QLocale::Italian);
    // Tab goes from the calendar to "Importa", then to "Annulla".
    dlg->calAppuntamenti->setFocus();
    ASSERT_TRUE(dlg->calAppuntamenti->isAncestorOf(Focused()) || Focused() == dlg->calAppuntamenti);
    Press(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), dlg->btnImportaData);
    Press(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), dlg->btnAnnulla);
}

// Each dialog is made anew and starts on the day it is made, even when it
// shows after midnight.
TEST_F(CalendarioTest, StartsOnTheDayItIsCreated) {
    clock.Set(QDateTime(QDate(2027, 1, 2), QTime(23, 59)));
    auto dlg = std::make_unique<TfrmCalendario>(frmContrattiNSC);
    dlg->Create();
    clock.Set(QDateTime(QDate(2027, 1, 3), QTime(0, 1)));
    dlg->lblMemory->setText(QStringLiteral("nsc_datafine"));
    dlg->Show();
    ShowActive(dlg.get());
    EXPECT_EQ(dlg->calAppuntamenti->selectedDate(), QDate(2027, 1, 2));
    auto next = Open(QStringLiteral("nsc_datafine"));
    EXPECT_EQ(next->calAppuntamenti->selectedDate(), QDate(2027, 1, 3));
}

// "Importa" writes the chosen day, two-digit day and month, into the field
// the tag names and closes; the other field stays as it was.
TEST_F(CalendarioTest, ImportaWritesTheFieldTheTagNames) {
    const struct {
        const char *tag;
        const char *written;
        const char *kept;
    } cases[] = {{"nsc_datainizio", "txtDataInizio", "txtDataFine"}, {"nsc_datafine", "txtDataFine", "txtDataInizio"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        SetCard("txtDataInizio", QStringLiteral("01/01/2026"));
        SetCard("txtDataFine", QStringLiteral("31/12/2026"));
        const QString kept = Card(c.kept);
        auto dlg = Open(QString::fromLatin1(c.tag));
        dlg->calAppuntamenti->setSelectedDate(QDate(2026, 4, 5));
        Click(dlg->btnImportaData);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(Card(c.written), QStringLiteral("05/04/2026"));
        EXPECT_EQ(Card(c.kept), kept);
    }
}

// The day moved on the calendar with the keyboard, as a user picks it.
TEST_F(CalendarioTest, ADayChosenWithTheKeyboardIsImported) {
    SetCard("txtDataInizio", QString());
    auto dlg = Open(QStringLiteral("nsc_datainizio"));
    dlg->calAppuntamenti->setFocus();
    Press(Focused(), Qt::Key_Right);
    Press(Focused(), Qt::Key_Down);
    EXPECT_EQ(dlg->calAppuntamenti->selectedDate(), QDate(2026, 3, 22));
    Click(dlg->btnImportaData);
    EXPECT_EQ(Card("txtDataInizio"), QStringLiteral("22/03/2026"));
}

// The tag is taken exactly: a blank after it, another case or another tag
// leave the dialog open and the card as it was; only "Annulla" closes it.
TEST_F(CalendarioTest, AnyOtherTagImportsNothing) {
    SetCard("txtDataInizio", QStringLiteral("01/01/2026"));
    SetCard("txtDataFine", QStringLiteral("31/12/2026"));
    for (const QString &tag : {QStringLiteral("nsc_datainizio "), QStringLiteral(" nsc_datafine"),
                               QStringLiteral("NSC_DATAINIZIO"), QStringLiteral("contrattinsc"),
                               QStringLiteral("lblMemory"), QString()}) {
        SCOPED_TRACE(tag.toStdString());
        auto dlg = Open(tag);
        dlg->calAppuntamenti->setSelectedDate(QDate(2026, 6, 30));
        Click(dlg->btnImportaData);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(Card("txtDataInizio"), QStringLiteral("01/01/2026"));
        EXPECT_EQ(Card("txtDataFine"), QStringLiteral("31/12/2026"));
        Click(dlg->btnAnnulla);
        EXPECT_FALSE(dlg->isVisible());
    }
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(CalendarioTest, AnnullaClosesAndChangesNothing) {
    SetCard("txtDataFine", QStringLiteral("31/12/2026"));
    modals.Expect<TfrmCalendario>([](TfrmCalendario &d) {
        ShowActive(&d);
        d.calAppuntamenti->setSelectedDate(QDate(2026, 7, 1));
        Click(d.btnAnnulla);
    });
    TfrmCalendario dlg(frmContrattiNSC);
    dlg.Create();
    dlg.lblMemory->setText(QStringLiteral("nsc_datafine"));
    dlg.ShowModal();
    modals.Verify();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(Card("txtDataFine"), QStringLiteral("31/12/2026"));
}

// Typed keys choose no day: neither a time, an impossible date, a date out
// of range nor a real one moves the calendar, and the arrows go on from the
// day that was there.
TEST_F(CalendarioTest, TypedKeysChooseNoDay) {
    for (const char *typed : {"18:00", "31/02/2026", "99/99/9999", "0", "14/12/2026", "5", "abc"}) {
        SCOPED_TRACE(typed);
        SetCard("txtDataFine", QString());
        auto dlg = Open(QStringLiteral("nsc_datafine"));
        dlg->calAppuntamenti->setFocus();
        Type(Focused(), QString::fromLatin1(typed));
        Press(Focused(), Qt::Key_Return);
        EXPECT_EQ(dlg->calAppuntamenti->selectedDate(), QDate(2026, 3, 14));
        dlg->calAppuntamenti->setFocus();
        Press(Focused(), Qt::Key_Right);
        EXPECT_EQ(dlg->calAppuntamenti->selectedDate(), QDate(2026, 3, 15));
        Click(dlg->btnImportaData);
        EXPECT_EQ(Card("txtDataFine"), QStringLiteral("15/03/2026"));
    }
}

// The keys that move the day stop at the first and the last day a date field
// holds: 01/01/0001 and 31/12/9999, written in ten characters.
TEST_F(CalendarioTest, KeysStopAtTheDaysADateFieldHolds) {
    const struct {
        QDate from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *imported;
    } cases[] = {
        {QDate(1, 3, 15), Qt::Key_PageUp, Qt::NoModifier, "01/01/0001"},
        {QDate(1, 3, 15), Qt::Key_PageUp, Qt::ControlModifier, "01/01/0001"},
        {QDate(1, 1, 20), Qt::Key_Up, Qt::NoModifier, "01/01/0001"},
        {QDate(1, 1, 5), Qt::Key_Left, Qt::NoModifier, "01/01/0001"},
        {QDate(1, 1, 20), Qt::Key_Home, Qt::ControlModifier, "01/01/0001"},
        {QDate(9999, 10, 15), Qt::Key_PageDown, Qt::NoModifier, "31/12/9999"},
        {QDate(9999, 12, 10), Qt::Key_Down, Qt::NoModifier, "31/12/9999"},
        {QDate(9999, 12, 27), Qt::Key_Right, Qt::NoModifier, "31/12/9999"},
        {QDate(9999, 12, 10), Qt::Key_End, Qt::ControlModifier, "31/12/9999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(FormatDateText(c.from).toStdString() + " key " + std::to_string(c.key));
        auto dlg = Open(QStringLiteral("nsc_datainizio"));
        dlg->calAppuntamenti->setSelectedDate(c.from);
        dlg->calAppuntamenti->setFocus();
        for (int i = 0; i < 10; ++i) Press(Focused(), c.key, c.modifiers);
        Click(dlg->btnImportaData);
        EXPECT_EQ(Card("txtDataInizio"), QString::fromLatin1(c.imported));
    }
}

// What turns the page: the header's month menu and year box, the arrows, or
// the keys that move the day across a month. The header's widgets are Qt's own;
// they turn the page as setCurrentPage and the show...() slots do, and the
// widget announces every new page with currentPageChanged.
struct PageTurn {
    const char *name;
    std::function<void(QCalendarWidget &)> turn;
};

PageTurn ToPage(int year, int month) {
    return {"page", [=](QCalendarWidget &cal) { cal.setCurrentPage(year, month); }};
}
PageTurn ByKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {"key", [=](QCalendarWidget &cal) {
                cal.setFocus();
                Press(Focused(), key, modifiers);
            }};
}
const PageTurn kNextMonth{"next month", [](QCalendarWidget &cal) { cal.showNextMonth(); }};
const PageTurn kPreviousMonth{"previous month", [](QCalendarWidget &cal) { cal.showPreviousMonth(); }};
const PageTurn kNextYear{"next year", [](QCalendarWidget &cal) { cal.showNextYear(); }};
const PageTurn kPreviousYear{"previous year", [](QCalendarWidget &cal) { cal.showPreviousYear(); }};

// The day follows the page: the same day number, or the last day of a shorter
// month; a page beyond the calendar's range brings the range's first or last
// day. "Importa" takes the day on screen.
TEST_F(CalendarioTest, TheDayFollowsThePageAndIsImported) {
    const struct {
        QDate from;
        PageTurn turn;
        const char *imported;
    } cases[] = {
        // The month menu: another month of the year shown.
        {QDate(2027, 1, 31), ToPage(2027, 2), "28/02/2027"},
        {QDate(2028, 1, 31), ToPage(2028, 2), "29/02/2028"},
        {QDate(2100, 1, 31), ToPage(2100, 2), "28/02/2100"},
        {QDate(2000, 1, 31), ToPage(2000, 2), "29/02/2000"},
        {QDate(2026, 8, 31), ToPage(2026, 4), "30/04/2026"},
        {QDate(2026, 3, 14), ToPage(2026, 12), "14/12/2026"},
        // The year box: the same month of another year.
        {QDate(2028, 2, 29), ToPage(2027, 2), "28/02/2027"},
        {QDate(2026, 3, 14), ToPage(1999, 3), "14/03/1999"},
        {QDate(2026, 3, 14), ToPage(1, 3), "14/03/0001"},
        {QDate(2026, 3, 14), ToPage(9999, 3), "14/03/9999"},
        // The arrows and the years next to the page.
        {QDate(2026, 5, 31), kNextMonth, "30/06/2026"},
        {QDate(2026, 4, 30), kNextMonth, "30/05/2026"},
        {QDate(2026, 3, 31), kPreviousMonth, "28/02/2026"},
        {QDate(2026, 12, 31), kNextMonth, "31/01/2027"},
        {QDate(2028, 2, 29), kNextYear, "28/02/2029"},
        {QDate(2024, 2, 29), kPreviousYear, "28/02/2023"},
        // Keys that move the day to another month carry the page with them.
        {QDate(2028, 3, 31), ByKey(Qt::Key_PageUp), "29/02/2028"},
        {QDate(2027, 1, 31), ByKey(Qt::Key_PageDown), "28/02/2027"},
        {QDate(2026, 3, 31), ByKey(Qt::Key_Right), "01/04/2026"},
        {QDate(2026, 3, 1), ByKey(Qt::Key_Left), "28/02/2026"},
        {QDate(2028, 2, 10), ByKey(Qt::Key_End, Qt::ControlModifier), "29/02/2028"},
        {QDate(2028, 2, 10), ByKey(Qt::Key_Home, Qt::ControlModifier), "01/02/2028"},
        // Year 1 and year 9999.
        {QDate(1, 1, 31), ToPage(1, 2), "28/02/0001"},
        {QDate(4, 1, 31), ToPage(4, 2), "29/02/0004"},
        {QDate(9999, 12, 31), ToPage(9999, 11), "30/11/9999"},
        {QDate(9999, 1, 31), kNextMonth, "28/02/9999"},
        {QDate(1, 12, 31), kPreviousMonth, "30/11/0001"},
        {QDate(1, 1, 15), kPreviousMonth, "01/01/0001"},
        {QDate(1, 6, 15), kPreviousYear, "01/01/0001"},
        {QDate(9999, 12, 15), kNextMonth, "31/12/9999"},
        {QDate(9999, 6, 15), kNextYear, "31/12/9999"},
        {QDate(2026, 3, 14), ToPage(0, 12), "01/01/0001"},
        {QDate(2026, 3, 14), ToPage(-4714, 1), "01/01/0001"},
        {QDate(2026, 3, 14), ToPage(10000, 1), "31/12/9999"},
        {QDate(2026, 3, 14), ToPage(12345, 6), "31/12/9999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(FormatDateText(c.from).toStdString() + " " + c.turn.name + " -> " + c.imported);
        SetCard("txtDataFine", QString());
        auto dlg = Open(QStringLiteral("nsc_datafine"));
        QCalendarWidget &cal = *dlg->calAppuntamenti;
        cal.setSelectedDate(c.from);
        c.turn.turn(cal);
        const QDate day = DateFromText(QString::fromLatin1(c.imported));
        EXPECT_EQ(cal.selectedDate(), day);
        EXPECT_EQ(cal.yearShown(), day.year());
        EXPECT_EQ(cal.monthShown(), day.month());
        Click(dlg->btnImportaData);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(Card("txtDataFine"), QString::fromLatin1(c.imported));
    }
}

// A page turned by a new selection does not move that selection again, and a
// turned page selects its day once: one page change, one selection change.
// The keys then go on from the day shown.
TEST_F(CalendarioTest, PageAndDayMoveOnceAndTheKeysGoOnFromTheDay) {
    const struct {
        QDate from;
        PageTurn turn;
        QDate reached;
        QDate afterRight;
    } cases[] = {
        {QDate(2026, 3, 31), ByKey(Qt::Key_Right), QDate(2026, 4, 1), QDate(2026, 4, 2)},
        {QDate(2026, 2, 28), ByKey(Qt::Key_Down), QDate(2026, 3, 7), QDate(2026, 3, 8)},
        {QDate(2026, 3, 3), ByKey(Qt::Key_Up), QDate(2026, 2, 24), QDate(2026, 2, 25)},
        {QDate(2028, 3, 31), ByKey(Qt::Key_PageUp), QDate(2028, 2, 29), QDate(2028, 3, 1)},
        {QDate(2026, 3, 14), {"select", [](QCalendarWidget &cal) { cal.setSelectedDate(QDate(2031, 7, 31)); }},
         QDate(2031, 7, 31), QDate(2031, 8, 1)},
        {QDate(2027, 1, 31), ToPage(2027, 2), QDate(2027, 2, 28), QDate(2027, 3, 1)},
        {QDate(2026, 3, 14), ToPage(2030, 3), QDate(2030, 3, 14), QDate(2030, 3, 15)},
        {QDate(2026, 5, 31), kNextMonth, QDate(2026, 6, 30), QDate(2026, 7, 1)},
        {QDate(9999, 11, 30), kNextMonth, QDate(9999, 12, 30), QDate(9999, 12, 31)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(FormatDateText(c.from).toStdString() + " " + c.turn.name);
        auto dlg = Open(QStringLiteral("nsc_datainizio"));
        QCalendarWidget &cal = *dlg->calAppuntamenti;
        cal.setSelectedDate(c.from);
        QSignalSpy pages(&cal, &QCalendarWidget::currentPageChanged);
        QSignalSpy selections(&cal, &QCalendarWidget::selectionChanged);
        c.turn.turn(cal);
        EXPECT_EQ(cal.selectedDate(), c.reached);
        EXPECT_EQ(pages.count(), 1);
        EXPECT_EQ(selections.count(), 1);
        cal.setFocus();
        Press(Focused(), Qt::Key_Right);
        EXPECT_EQ(cal.selectedDate(), c.afterRight);
        Click(dlg->btnImportaData);
        EXPECT_EQ(Card("txtDataInizio"), FormatDateText(c.afterRight));
    }
}

// Pushed on past the first or the last page, by the arrows, the years or a
// page out of range, the calendar stays within the days a date field holds,
// and so do the day the arrows reach from it and the text imported.
TEST_F(CalendarioTest, ThePageStaysWithinTheDaysADateFieldHolds) {
    const struct {
        QDate from;
        PageTurn turn;
    } cases[] = {
        {QDate(1, 2, 15), kPreviousMonth},        {QDate(1, 2, 15), kPreviousYear},
        {QDate(9999, 11, 15), kNextMonth},        {QDate(9999, 11, 15), kNextYear},
        {QDate(3, 1, 15), ToPage(0, 1)},          {QDate(3, 1, 15), ToPage(-1, 1)},
        {QDate(3, 1, 15), ToPage(-4714, 1)},      {QDate(3, 1, 15), ToPage(12345, 1)},
        {QDate(1, 1, 1), ByKey(Qt::Key_PageUp)},  {QDate(9999, 12, 31), ByKey(Qt::Key_PageDown)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(FormatDateText(c.from).toStdString() + " " + c.turn.name);
        auto dlg = Open(QStringLiteral("nsc_datainizio"));
        QCalendarWidget &cal = *dlg->calAppuntamenti;
        cal.setSelectedDate(c.from);
        for (int i = 0; i < 5; ++i) c.turn.turn(cal);
        EXPECT_GE(cal.yearShown(), 1);
        EXPECT_LE(cal.yearShown(), 9999);
        cal.setFocus();
        Press(Focused(), Qt::Key_Right);
        const QDate day = cal.selectedDate();
        EXPECT_TRUE(day >= FirstDateOfText() && day <= LastDateOfText()) << day.toJulianDay();
        Click(dlg->btnImportaData);
        const QString imported = Card("txtDataInizio");
        EXPECT_EQ(imported.size(), 10) << imported.toStdString();
        EXPECT_EQ(DateFromText(imported), day) << imported.toStdString();
    }
}

}  // namespace
}  // namespace vel::test
