/*
 * Tests how a prepared report leaves the program: PrintReport and PreviewReport hand its pages to
 * the print service, and ExportReportPdf writes a PDF file. The fixture's FakePrinter takes the
 * place of the real printer while it lives (as the service tests show), and its MessageScript is
 * told each error message to expect before the call that should show it. Card builds and prepares
 * a one-page report that most tests share. The window tests run Qt's real preview and print
 * dialogs, which stay modal inside the call, so a timer polls the top-level windows, records what
 * it sees and closes them. Results are checked as rendered pixels, as raw PDF bytes and, where
 * installed, through pdfinfo and pdftotext.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "PageImages.h"
#include "platform/QtPrint.h"
#include "report/Report.h"
#include "report/ReportOutput.h"
#include "support/Fakes.h"
#include "support/WriteLimit.h"

namespace vel::report {
namespace {

using test::DarkPixels;
using test::FakePrinter;
using test::MessageScript;
using test::PixelAtMm;
using test::TestFolder;

// Fill colours that differ from the white title text and the black value, so a sampled pixel shows
// which fill was drawn.
const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
// Mixes Latin-1 accents with the en dash and the euro sign, which lie outside Latin-1; the PDF
// tests look for all of them in the Windows code page and read them back with pdftotext.
const QString kAccents =
    QStringLiteral("Compatibilit\u00e0 ambientale: Euro 6 \u2013 perch\u00e9 s\u00ec, \u20ac 12.500,00");

// A small card: a title on dark orange, a caption on teal, a value with
// accented letters, a note too long for its row, a picture and two lines.
struct Card {
    // Members initialise in declaration order: report must exist before page binds to the page it
    // adds.
    Report report{QStringLiteral("Scheda informativa")};
    // A reference to the page the report owns; its 10 mm margins shift every template rectangle by
    // 10 mm on the sheet, which the pixel checks below add by hand.
    ReportPage &page = report.AddPage(QStringLiteral("Page1"), kA4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    // Kept as a member so the PDF test can encode the same image again and search for its bytes.
    QImage logo{82, 68, QImage::Format_RGB32};
    Card() {
        logo.fill(QColor(0x20, 0x40, 0xC0));
        page.AddPicture(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13), logo);
        Memo &title = page.AddMemo(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), QStringLiteral("SCHEDA"));
        title.font = {QStringLiteral("Arial"), 16, false, Qt::white};
        title.fill = kDarkOrange;
        title.alignment = Qt::AlignCenter;
        title.wordWrap = false;
        page.AddLine(QStringLiteral("linSepara01"), QRectF(23, 16, 165, 0));
        Memo &caption = page.AddMemo(QStringLiteral("titCampo01"), QRectF(3, 24, 52, 6), QStringLiteral("Ambiente:"));
        caption.font = {QStringLiteral("Arial"), 9, false, Qt::white};
        caption.fill = kTeal;
        caption.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        caption.wordWrap = false;
        Memo &value = page.AddMemo(QStringLiteral("txtCampo01"), QRectF(60, 24, 128, 6), kAccents);
        value.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        value.wordWrap = false;
        // Twelve copies of "Nota lunghissima " plus "FINE" are far wider than the 128 mm memo, and
        // with wrapping off the tail must be cut; the tests check that "FINE" never shows.
        Memo &note = page.AddMemo(QStringLiteral("txtCampo02"), QRectF(60, 34, 128, 6),
                                  QString(QStringLiteral("Nota lunghissima ")).repeated(12) + QStringLiteral("FINE"));
        note.alignment = Qt::AlignLeft | Qt::AlignVCenter;
        note.wordWrap = false;
        Shape &box = page.AddShape(QStringLiteral("shpRiquadro"), QRectF(3, 50, 52, 20));
        box.fill = QColor(0xF5, 0xF5, 0xDC);
        // Output works from prepared pages, so tests that change the page afterwards call Prepare
        // again; an unprepared report is refused (see the test further down).
        report.Prepare();
    }
};

// Members are built before each test body and torn down after it, so the fake printer and the
// expected messages hold for exactly one test.
class ReportOutputTest : public ::testing::Test {
protected:
    TestFolder folder;
    MessageScript messages;
    FakePrinter printer;
};

// The sheet as drawn: each fill in its colour, the text on it, nothing of
// the long note past its memo's right edge. Checked on the prepared page and
// on the picture the printer receives.
TEST_F(ReportOutputTest, PagesAreDrawnWhereTheTemplatePutsThem) {
    Card card;
    const PreparedPage &page = card.report.PreparedPages().front();
    // At 6 pixels per millimetre an A4 portrait sheet, 210 mm wide, renders 1260 pixels across.
    constexpr double dpm = 6;  // pixels to the millimetre
    ASSERT_TRUE(PrintReport(card.report, nullptr));
    ASSERT_EQ(printer.printed.size(), 1u);
    // The prepared page drawn directly and the QPicture the printer received must give the same
    // sheet.
    const QImage images[] = {test::RenderPage(page, dpm),
                             test::RenderPrinted(printer.printed[0].pages[0], page.size, dpm)};
    for (const QImage &image : images) {
        // Fills, clear of their text (the margins add 10 mm).
        EXPECT_EQ(QColor(PixelAtMm(image, dpm, 34, 14)), kDarkOrange);
        // Caption (3, 24, 52, 6) lies at x 13–65, y 34–40 on the sheet; (64, 38.5) falls in its
        // right end, past the short label.
        EXPECT_EQ(QColor(PixelAtMm(image, dpm, 64, 38.5)), kTeal);
        // Box (3, 50, 52, 20) lies at x 13–65, y 60–80; (40, 70) is its middle.
        EXPECT_EQ(QColor(PixelAtMm(image, dpm, 40, 70)), QColor(0xF5, 0xF5, 0xDC));
        // Logo (3, 3, 17, 13) lies at x 13–30, y 13–26; (24, 20) is inside it.
        EXPECT_EQ(QColor(PixelAtMm(image, dpm, 24, 20)), QColor(0x20, 0x40, 0xC0));  // the picture
        // (5, 5) mm is inside the 10 mm margin, where nothing is drawn.
        EXPECT_EQ(QColor(PixelAtMm(image, dpm, 5, 5)), QColor(Qt::white));           // the margin
        // The white title text lies on the orange band, the black value
        // beside its caption, the line under the title.
        int white = 0;
        // Scans the orange band in pixels, x 198–1187 and y 84–131; pixels with grey above 240 are
        // the white title text, and more than 100 of them show it was drawn.
        for (int x = int(33 * dpm); x < int(198 * dpm); ++x)
            for (int y = int(14 * dpm); y < int(22 * dpm); ++y)
                if (qGray(image.pixel(x, y)) > 240) ++white;
        EXPECT_GT(white, 100);
        // The value memo (60, 24, 128, 6) moved by the 10 mm margin.
        EXPECT_GT(DarkPixels(image, dpm, QRectF(70, 34, 128, 6)), 100);
        // The line at template y 16 sits at 26 mm; the 0.4 mm strip around it must be dark over
        // more than half its 165 mm, i.e. 495 pixels.
        EXPECT_GT(DarkPixels(image, dpm, QRectF(33, 25.8, 165, 0.4)), 165 * dpm / 2);
        // The note fills its row up to the edge and not a pixel beyond.
        EXPECT_GT(DarkPixels(image, dpm, QRectF(190, 44, 8, 6)), 20);
        // From 0.3 mm past the memo's right edge onward nothing may be dark: the cut text does not
        // spill over.
        EXPECT_EQ(DarkPixels(image, dpm, QRectF(198.3, 44, 11, 6)), 0);
    }
}

TEST_F(ReportOutputTest, PrintAndPreviewHandThePreparedPagesOn) {
    Card card;
    EXPECT_TRUE(PrintReport(card.report, nullptr));
    EXPECT_TRUE(PreviewReport(card.report, nullptr));
    ASSERT_EQ(printer.printed.size(), 1u);
    ASSERT_EQ(printer.previewed.size(), 1u);
    for (const PrintJob *job : {&printer.printed[0], &printer.previewed[0]}) {
        EXPECT_EQ(job->title, QStringLiteral("Scheda informativa"));
        EXPECT_EQ(job->layout.pageSize().id(), QPageSize::A4);
        EXPECT_EQ(job->layout.orientation(), QPageLayout::Portrait);
        EXPECT_EQ(job->layout.margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
        ASSERT_EQ(job->pages.size(), 1);
        // A4 is 210 × 297 mm, which at 72 points to the inch rounds to 595 × 842.
        EXPECT_EQ(job->pages[0].boundingRect(), QRect(0, 0, 595, 842));  // points of A4
    }

    // A cancelled print dialog prints nothing and is no failure.
    printer.acceptDialog = false;
    EXPECT_TRUE(PrintReport(card.report, nullptr));
    EXPECT_EQ(printer.printed.size(), 1u);
}

TEST_F(ReportOutputTest, ALandscapePageGoesToThePrinterInLandscape) {
    Card card;
    // The orientation changes only the template, so Prepare must run again before printing.
    card.page.SetOrientation(QPageLayout::Landscape);
    card.report.Prepare();
    ASSERT_TRUE(PrintReport(card.report, nullptr));
    EXPECT_EQ(printer.printed[0].layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.printed[0].layout.pageSize().id(), QPageSize::A4);
    // In landscape the picture's bounds swap to 842 × 595 points.
    EXPECT_EQ(printer.printed[0].pages[0].boundingRect(), QRect(0, 0, 842, 595));
}

// The real preview window, as the vehicle card's "Anteprima" and the
// planner's preview open it: the page at its real size (zoom 100 %), in a
// window that takes most of the screen and shows the page's whole width
// where the screen allows; no other orientation or page setup is offered.
TEST(ReportPreviewWindow, OpensAtFullSizeInAWindowThatShowsThePage) {
    // A plain TEST has no fixture, so it sets up its own expected messages.
    MessageScript messages;
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        Card card;
        card.page.SetOrientation(orientation);
        card.report.Prepare();

        // Filled from inside the timer callback while the preview is modal inside PreviewReport;
        // the checks run only after that call returns.
        struct Seen {
            bool open = false;
            QPrintPreviewWidget::ZoomMode mode = QPrintPreviewWidget::FitInView;
            double zoom = 0;
            QString zoomText;
            QStringList fitting;  // the toolbar's fit buttons still pressed
            QStringList relayout;  // orientation and page setup buttons offered
            int pages = 0;
            QRect geometry, screen;
            int pageWidth = 0;  // the sheet's width at 100 %, in pixels
        } seen;
        // Ticks spent without a dialog; giving up after 500 ticks of 10 ms, about five seconds,
        // keeps the test from polling forever.
        int polls = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QPrintPreviewDialog *dialog = nullptr;
            // Picks a visible preview dialog among the top-level windows; if there were several,
            // the last one found is taken.
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *found = qobject_cast<QPrintPreviewDialog *>(window); found && found->isVisible())
                    dialog = found;
            if (!dialog) {
                if (++polls > 500) poll.stop();  // never opened: the checks below say so
                return;
            }
            // Stopping first makes the callback record and close the dialog only once.
            poll.stop();
            seen.open = true;
            if (auto *preview = dialog->findChild<QPrintPreviewWidget *>()) {
                seen.mode = preview->zoomMode();
                seen.zoom = preview->zoomFactor();
                seen.pages = preview->pageCount();
            }
            if (auto *zoom = dialog->findChild<QComboBox *>()) seen.zoomText = zoom->lineEdit()->text();
            // Toolbar actions whose object name starts with "fit" set a fit zoom; any of them
            // checked would override the 100 % zoom.
            for (QAction *action : dialog->findChildren<QAction *>())
                if (action->objectName().startsWith(QLatin1String("fit")) && action->isChecked())
                    seen.fitting.append(action->objectName());
            // The texts are compared with Qt's translations, so the match holds under the Italian
            // catalogue the program loads.
            for (QAction *action : dialog->findChildren<QAction *>())
                for (const char *text : {"Portrait", "Landscape", "Page setup"})
                    if (action->isVisible() && action->text() == QCoreApplication::translate("QPrintPreviewDialog", text))
                        seen.relayout.append(action->text());
            seen.geometry = dialog->geometry();
            seen.screen = dialog->screen()->availableGeometry();
            // The sheet's width in millimetres over 25.4 gives inches, times the dpi gives pixels:
            // A4 portrait at 96 dpi is 210 / 25.4 × 96 ≈ 794, landscape 297 mm ≈ 1123.
            seen.pageWidth = qRound(card.page.SheetSize().width() / 25.4 * dialog->logicalDpiX());
            // Closing the dialog lets PreviewReport return.
            dialog->reject();
        });
        poll.start();
        EXPECT_TRUE(PreviewReport(card.report, nullptr));
        poll.stop();

        ASSERT_TRUE(seen.open);
        EXPECT_EQ(seen.mode, QPrintPreviewWidget::CustomZoom);
        EXPECT_DOUBLE_EQ(seen.zoom, 1.0);
        EXPECT_TRUE(seen.zoomText.startsWith(QStringLiteral("100"))) << seen.zoomText.toStdString();
        EXPECT_TRUE(seen.fitting.isEmpty()) << seen.fitting.join(u' ').toStdString();
        EXPECT_TRUE(seen.relayout.isEmpty()) << seen.relayout.join(u' ').toStdString();
        EXPECT_EQ(seen.pages, 1);
        // Most of the screen, within it: the page's whole width, or nine
        // tenths of the screen's when the page is wider.
        EXPECT_TRUE(seen.screen.contains(seen.geometry));
        // Integer arithmetic: on a screen 1080 pixels high the window must be at least 864 high.
        EXPECT_GE(seen.geometry.height(), seen.screen.height() * 8 / 10);
        // At least the smaller of the page's width and eight tenths of the screen: on a 1920-pixel
        // screen a landscape page of 1123 pixels needs 1123, since 1536 is larger.
        EXPECT_GE(seen.geometry.width(), std::min(seen.pageWidth, seen.screen.width() * 8 / 10));
    }
}

// Qt's own print dialog and preview, as a card's "Stampa" and
// "Anteprima" open them over the card, are never left minimised: minimised
// they would take the card with them and leave nothing on screen. Maximised
// they stay, and a minimise from there comes back maximised.
TEST(ReportDialogsOnScreen, PrintDialogAndPreviewComeBackAtOnce) {
    MessageScript messages;
    const struct {
        const char *name;
        // Held as std::function so both output functions fit the same table.
        std::function<bool(const Report &, QWidget *)> open;
        const char *dialogClass;
    } cases[] = {
        {"preview", PreviewReport, "QPrintPreviewDialog"},
        {"print dialog", PrintReport, "QPrintDialog"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Card card;
        QWidget opener;
        opener.show();
        QStringList seen;  // the states the dialog was left in, one by one
        int polls = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QDialog *dialog = nullptr;
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->inherits(c.dialogClass) && window->isVisible()) dialog = qobject_cast<QDialog *>(window);
            if (!dialog) {
                if (++polls > 500) poll.stop();  // never opened: the checks below say so
                return;
            }
            poll.stop();
            // Minimise, maximise, then minimise again; processEvents after each lets the dialog
            // react before its state is read.
            for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowMinimized}) {
                dialog->setWindowState(state);
                QCoreApplication::processEvents();
                // The state as a number (Qt::WindowNoState is 0, Qt::WindowMaximized is 2), marked
                // "hidden" if the dialog went off screen.
                seen << QString::number(int(dialog->windowState())) + (dialog->isVisible() ? "" : " hidden");
            }
            dialog->reject();
        });
        poll.start();
        EXPECT_TRUE(c.open(card.report, &opener));
        poll.stop();
        // The first minimise falls back to normal (0), the maximise holds (2), and the minimise
        // from maximised returns to maximised (2); none of them leaves the dialog hidden.
        EXPECT_EQ(seen, (QStringList{"0", "2", "2"}));
    }
}

TEST_F(ReportOutputTest, AFailureOfPrintOrPreviewShowsItsReason) {
    Card card;
    // The fake fails with this reason; the message puts it after the fixed heading, separated by
    // "\n\r\n\r".
    printer.failWith = QStringLiteral("nessuna stampante installata");
    messages.Expect(MsgKind::Error,
                    QStringLiteral("Attenzione: non \u00e8 stato possibile stampare il documento.\n\r\n\r"
                                   "Motivo: nessuna stampante installata"));
    // Each Expect comes right before the call that should show that message, one message per call.
    EXPECT_FALSE(PrintReport(card.report, nullptr));
    messages.Expect(MsgKind::Error,
                    QStringLiteral("Attenzione: non \u00e8 stato possibile visualizzare l'anteprima di stampa.\n\r\n\r"
                                   "Motivo: nessuna stampante installata"));
    EXPECT_FALSE(PreviewReport(card.report, nullptr));
    EXPECT_TRUE(printer.printed.empty());
}

TEST_F(ReportOutputTest, AReportNotPreparedIsReportedNotPrintedEmpty) {
    Report report(QStringLiteral("Scheda informativa"));
    report.AddPage(QStringLiteral("Page1"), kA4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10))
        .AddMemo(QStringLiteral("txtTitolo"), QRectF(0, 0, 50, 6), QStringLiteral("SCHEDA"));
    // The same reason is shown by print, preview and PDF export, each with its own heading.
    const QString reason = QStringLiteral("il documento non \u00e8 stato preparato per la stampa");
    const QString path = folder.Path(QStringLiteral("Scheda.pdf"));
    messages.Expect(MsgKind::Error, PrintFailureMessage(reason));
    EXPECT_FALSE(PrintReport(report, nullptr));
    messages.Expect(MsgKind::Error, PreviewFailureMessage(reason));
    EXPECT_FALSE(PreviewReport(report, nullptr));
    messages.Expect(MsgKind::Error, PdfFailureMessage(reason));
    // The report's name serves as both the PDF title and subject.
    EXPECT_FALSE(ExportReportPdf(report, path, report.name, report.name));
    EXPECT_TRUE(printer.printed.empty());
    EXPECT_TRUE(printer.previewed.empty());
    // A refused export must not leave even an empty file behind.
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(ReportOutputTest, ThePdfIsUncompressedWithTitleSubjectAndJpegPictures) {
    Card card;
    const QString path = folder.Path(QStringLiteral("Automezzo.pdf"));
    ASSERT_TRUE(
        ExportReportPdf(card.report, path, QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa")));
    const QByteArray pdf = folder.Read(QStringLiteral("Automezzo.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // Without FlateDecode the streams are stored uncompressed, which is what lets the byte
    // searches below find texts and pictures.
    EXPECT_FALSE(pdf.contains("/FlateDecode"));
    EXPECT_FALSE(pdf.contains("/Encrypt"));  // no password: everything is permitted
    EXPECT_FALSE(pdf.contains("/Author"));
    EXPECT_FALSE(pdf.contains("/Creator"));
    EXPECT_TRUE(pdf.contains("/Title (Scheda informativa)"));
    EXPECT_TRUE(pdf.contains("/Subject (Scheda informativa)"));
    EXPECT_TRUE(pdf.contains("/WinAnsiEncoding"));
    EXPECT_TRUE(pdf.contains("/BaseFont /Helvetica"));
    // Uncompressed, the texts stand readable in the page, in the Windows code
    // page ("\340" is the escaped byte of the "a" with grave accent).
    EXPECT_TRUE(pdf.contains("(Compatibilit\\340 ambientale: Euro 6 \\226 perch\\351 s\\354, \\200 12.500,00)"));
    // The picture is the JPEG of quality 95 of the template's picture, whole.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // The same image encoded as RGB32 JPEG at quality 95; its bytes are found in the PDF only if
    // the export encoded the same pixels with the same settings.
    ASSERT_TRUE(card.logo.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPG", 95));
    EXPECT_TRUE(pdf.contains("/DCTDecode"));
    EXPECT_TRUE(pdf.contains(jpeg));
    // Nothing else was left in the folder.
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("Automezzo.pdf")});
}

TEST_F(ReportOutputTest, PdfToolsReadTheTextsAndTheDocumentInfo) {
    // These checks need the external pdf tools; without them the test is skipped, not failed.
    if (!test::HasPdfTools()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    Card card;
    const QString path = folder.Path(QStringLiteral("Automezzo.pdf"));
    ASSERT_TRUE(
        ExportReportPdf(card.report, path, QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa")));

    const QString info = test::RunPdfTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("^Title:\\s+Scheda informativa$"), QRegularExpression::MultilineOption)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(
        QRegularExpression(QStringLiteral("^Subject:\\s+Scheda informativa$"), QRegularExpression::MultilineOption)));
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)));
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("^Encrypted:\\s+no$"), QRegularExpression::MultilineOption)));
    // pdfinfo reports A4 as 595.276 × 841.89 points, unrounded.
    EXPECT_TRUE(info.contains(QStringLiteral("595.276 x 841.89 pts (A4)")));

    const QString text =
        test::RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ambiente:")));
    EXPECT_TRUE(text.contains(kAccents)) << text.toStdString();
    // The long note is cut where its memo ends.
    EXPECT_TRUE(text.contains(QStringLiteral("Nota lunghissima Nota")));
    EXPECT_FALSE(text.contains(QStringLiteral("FINE")));
}

TEST_F(ReportOutputTest, ALongListGoesOutPageByPage) {
    Report report(QStringLiteral("Riepilogo dati"));
    ReportPage &page = report.AddPage(QStringLiteral("Page1"), kA4, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    page.AddBand(QStringLiteral("Titolo"), BandKind::PageHeader, 8)
        .AddMemo(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5), QStringLiteral("Riepilogo parco automezzi"));
    Band &data = page.AddBand(QStringLiteral("MasterData"), BandKind::MasterData, 0);
    data.allowSplit = true;
    Memo &lines = data.AddMemo(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 0));
    lines.font.family = QStringLiteral("Courier New");
    lines.wordWrap = false;
    QStringList all;
    // 120 lines, "Città 001" to "Città 120", zero-padded to three digits so every line has the
    // same width in the fixed-pitch font.
    for (int i = 1; i <= 120; ++i) all.append(QStringLiteral("Citt\u00e0 %1").arg(i, 3, 10, QLatin1Char('0')));
    lines.SetText(all.join(u'\n'));
    // At 5 mm a line the memo is 600 mm tall and the band follows it; a landscape A4 leaves 190 mm
    // inside its margins, so with allowSplit the list must run over more than two pages.
    lines.SetHeight(all.size() * 5.0);
    data.SetHeight(lines.Height());
    report.Prepare();
    ASSERT_GT(report.PreparedPages().size(), 2u);
    ASSERT_TRUE(PrintReport(report, nullptr));
    EXPECT_EQ(size_t(printer.printed.at(0).pages.size()), report.PreparedPages().size());
    EXPECT_EQ(printer.printed[0].layout.orientation(), QPageLayout::Landscape);
    // The texts drawn on the second printed picture must match the second prepared page, line for
    // line.
    EXPECT_EQ(test::PictureTexts(printer.printed[0].pages[1]), report.PreparedPages()[1].Texts());

    // Placed after the printer checks, so those still run when the pdf tools are missing.
    if (!test::HasPdfTools()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    const QString path = folder.Path(QStringLiteral("Riepilogo.pdf"));
    ASSERT_TRUE(ExportReportPdf(report, path, report.name, report.name));
    const QString info = test::RunPdfTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("841.89 x 595.276 pts (A4)"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+%1$").arg(report.PreparedPages().size()),
                                                 QRegularExpression::MultilineOption)));
    for (int n = 1; n <= int(report.PreparedPages().size()); ++n) {
        const QString text = test::RunPdfTool(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                               QString::number(n), path, QStringLiteral("-")});
        // pdftotext leaves blank lines and a form feed at the page end; once trimmed and removed,
        // the first line is the header band and the rest are the list lines of that page.
        QStringList found = text.split(u'\n', Qt::SkipEmptyParts);
        for (QString &line : found) line = line.trimmed();
        found.removeAll(QString());
        found.removeAll(QStringLiteral("\f"));
        EXPECT_EQ(found.value(0), QStringLiteral("Riepilogo parco automezzi"));
        EXPECT_EQ(found.mid(1), report.PreparedPages()[size_t(n - 1)].Texts(QStringLiteral("txtRiepilogo")));
    }
}

TEST_F(ReportOutputTest, AnUnwritablePdfShowsTheReasonAndLeavesNoFile) {
    Card card;
    // After the failed export the path is still a directory and the folder holds nothing else.
    folder.Block(QStringLiteral("Automezzo.pdf"));
    const QString path = folder.Path(QStringLiteral("Automezzo.pdf"));
    messages.Expect(MsgKind::Error, QStringLiteral("Attenzione: non \u00e8 stato possibile creare il file PDF.\n\r\n\r"
                                                   "Motivo: impossibile scrivere il file \"%1\"")
                                        .arg(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(
        ExportReportPdf(card.report, path, QStringLiteral("Scheda informativa"), QStringLiteral("Scheda informativa")));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("Automezzo.pdf")});
}

TEST_F(ReportOutputTest, AWriteThatFailsHalfWayLeavesTheOldPdfWhole) {
    Card card;
    const QByteArray old = "%PDF-1.3 un documento di prima";
    folder.Write(QStringLiteral("Automezzo.pdf"), old);
    const QString path = folder.Path(QStringLiteral("Automezzo.pdf"));
    messages.Expect(MsgKind::Error, QStringLiteral("Attenzione: non \u00e8 stato possibile creare il file PDF.\n\r\n\r"
                                                   "Motivo: impossibile scrivere il file \"%1\"")
                                        .arg(QDir::toNativeSeparators(path)));
    {
        // The limit holds only inside these braces; under it the export must fail without touching
        // the existing file.
        test::WriteLimit noRoom(1000);
        EXPECT_FALSE(ExportReportPdf(card.report, path, QStringLiteral("Scheda informativa"),
                                     QStringLiteral("Scheda informativa")));
    }
    // The old PDF is still there byte for byte, and no temporary file is left beside it.
    EXPECT_EQ(folder.Read(QStringLiteral("Automezzo.pdf")), old);
    EXPECT_EQ(QDir(folder.Path(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("Automezzo.pdf")});
}

}  // namespace
}  // namespace vel::report
