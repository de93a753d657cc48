// The layout primitives on the recording surface, and the printer surface writing a PDF.
#include "ColumnLayout.h"
#include "LayoutPrimitives.h"
#include "PrintRun.h"
#include "PrinterSurface.h"
#include "RecordingSurface.h"
#include "ScriptedPrompts.h"
#include "TextMeasure.h"

#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(QList<ColumnExtent>)
Q_DECLARE_METATYPE(QList<ColumnPlace>)

namespace {

// The last text on the last page, which is the one just drawn.
const PrintedText &OnlyText(const RecordingSurface &surface)
{
    return surface.pages().last().texts.last();
}

// Width of a text in the default font at the given point size, 10 unless stated, measured as the
// surfaces measure.
double Width(const QString &text, double size = 10)
{
    PrintFont font;
    font.size = size;
    return TextMeasure::Width(font, text);
}

// Returns the program's standard output, or a "<program failed>" marker if it runs past 30 seconds
// or exits with a nonzero code. The checks that follow then fail showing that marker.
QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestPrimitives : public QObject {
    Q_OBJECT

  private slots:
    // Fixes the locale for the whole run.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void arialIsLiberationSans()
    {
        // Liberation Sans has Arial's metrics: a line of 12 points is 1.117 em high
        // (ascent 0.905 + descent 0.212), 0.1862 inch; "A" is 0.667 em wide.
        RecordingSurface surface;
        surface.setFontSize(12);
        QVERIFY(qAbs(LineHt(surface) - 12 * 1.117 / 72) < 0.003);
        // The second argument scales the line height: 1.5 gives one and a half lines.
        QVERIFY(qAbs(LineHt(surface, 1.5) - 1.5 * LineHt(surface)) < 1e-9);
        QVERIFY(qAbs(surface.textWidth(QStringLiteral("A")) - 12 * 0.667 / 72) < 0.002);
        surface.setFontSize(8);
        // At 8 points the line is under 0.7 of the 12-point one (8/12 ≈ 0.667).
        QVERIFY(LineHt(surface) < 12 * 1.117 / 72 * 0.7);
    }

    void negativeAmountsLineUpWithPositiveOnes()
    {
        RecordingSurface surface;
        // PrintTextR right-aligns its text at the given x.
        PrintTextR(surface, 5, 1, Value(QStringLiteral("1,234")));
        const PrintedText positive = OnlyText(surface);
        PrintTextR(surface, 5, 2, Value(QStringLiteral("(1,234)")));
        const PrintedText negative = OnlyText(surface);
        // The digits of both end at x = 5; the ")" stands beyond it by its own width.
        QVERIFY(qAbs(positive.x + Width(QStringLiteral("1,234")) - 5) < 1e-9);
        QVERIFY(qAbs(negative.x + Width(QStringLiteral("(1,234")) - 5) < 1e-9);
        QVERIFY(qAbs(negative.x + Width(QStringLiteral("(1,234)")) - (5 + Width(QStringLiteral(")")))) < 1e-9);
        // A text in parentheses that is no number ends with its ")" at x.
        PrintTextR(surface, 5, 3, Value(QStringLiteral("(none)")));
        // A parenthesised text only hangs its ")" past x when it is a number.
        QVERIFY(qAbs(OnlyText(surface).x + Width(QStringLiteral("(none)")) - 5) < 1e-9);
        // A number is drawn in its plain form.
        PrintTextR(surface, 5, 4, Value(1234));
        // An integer value is drawn without digit grouping.
        QCOMPARE(OnlyText(surface).text, QStringLiteral("1234"));
    }

    void trimmingToMaxWidth_data()
    {
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("printed");
        // Right-aligned texts lose their first characters; centred ones their last and
        // first in turn.
        QTest::newRow("right drops leading") << false << QStringLiteral("FGH") << QStringLiteral("FGH");
        QTest::newRow("centre drops end then start") << true << QStringLiteral("CDEF") << QStringLiteral("CDEF");
        QTest::newRow("centre odd count") << true << QStringLiteral("BCDEF") << QStringLiteral("BCDEF");
        QTest::newRow("nothing fits") << true << QString() << QString();
    }
    void trimmingToMaxWidth()
    {
        QFETCH(bool, centred);
        QFETCH(QString, kept);
        QFETCH(QString, printed);
        RecordingSurface surface;
        // Room just over the width of the text kept, so that exactly it fits; 0.001 leaves room
        // for nothing.
        const double maxWidth = kept.isEmpty() ? 0.001 : Width(kept) + 0.0001;
        // Trace for centred: ABCDEFGH loses H, then A, then G, then B, giving ABCDEFG, BCDEFG,
        // BCDEF and CDEF in turn. Right-aligned drops only leading letters, down to FGH.
        if (centred)
            PrintTextC(surface, 4, 1, Value(QStringLiteral("ABCDEFGH")), maxWidth);
        else
            PrintTextR(surface, 4, 1, Value(QStringLiteral("ABCDEFGH")), maxWidth);
        const PrintedText &text = OnlyText(surface);
        QCOMPARE(text.text, printed);
        // A right-aligned text ends at 4; a centred one straddles 4.
        const double expectedX = centred ? 4 - Width(printed) / 2 : 4 - Width(printed);
        QVERIFY(qAbs(text.x - expectedX) < 1e-9);
    }

    // A text wider than its room is cut after the last whole word that leaves room for
    // the ellipsis, else within its first word; a text that fits is left whole.
    void fittingTextToItsRoom_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("fitted");
        // A one-character horizontal ellipsis, added after a cut.
        const QString e = QString(QChar(0x2026));
        QTest::newRow("fits") << QStringLiteral("FORD TAURUS") << QStringLiteral("FORD TAURUS")
                              << QStringLiteral("FORD TAURUS");
        // The room is as wide as "FORD TAURUS W"; "FORD TAURUS" plus the ellipsis fits in it.
        QTest::newRow("cut after a word") << QStringLiteral("FORD TAURUS WAGON") << QStringLiteral("FORD TAURUS W")
                                          << QStringLiteral("FORD TAURUS") + e;
        QTest::newRow("comma before the cut dropped")
            << QStringLiteral("BEAULIEU, MARC-ANDRE") << QStringLiteral("BEAULIEU, MA")
            << QStringLiteral("BEAULIEU") + e;
        QTest::newRow("first word too long")
            << QStringLiteral("WWWWWWWWWW WW") << QStringLiteral("WWWW") << QStringLiteral("WW") + e;
        // An empty room, zero wide, leaves an empty text.
        QTest::newRow("no room") << QStringLiteral("FORD") << QString() << QString();
    }
    void fittingTextToItsRoom()
    {
        QFETCH(QString, text);
        QFETCH(QString, room);
        QFETCH(QString, fitted);
        RecordingSurface surface;
        surface.setFontSize(10);
        const double width = Width(room);
        QCOMPARE(FitText(surface, text, width), fitted);
        // Whatever it returns is never wider than the room it was given.
        QVERIFY(surface.textWidth(FitText(surface, text, width)) <= width);
        // PrintTextFit is given the right limit 1.0 + width, starts the text at 1.0, and fits it
        // as FitText does.
        PrintTextFit(surface, 1.0, 2.0, Value(text), 1.0 + width);
        QCOMPARE(OnlyText(surface).text, fitted);
        QCOMPARE(OnlyText(surface).x, 1.0);
    }

    // Saying a text surely fits without measuring it is never wrong: whatever its
    // letters (the widest capitals, accented ones, signs outside Latin-1) and font, a
    // text said to fit a width is no wider than that width when measured.
    void sureFitIsNeverWider_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<double>("points");
        QTest::newRow("widest capitals") << QStringLiteral("WWWWWWWWMMMMMMMM") << false << 10.0;
        QTest::newRow("bold capitals") << QStringLiteral("WWWWMMMM@@@@") << true << 8.0;
        QTest::newRow("accented") << QStringLiteral("ÆÆÆÉÉÉ ÇÀÈ ÔÛ") << true << 12.0;
        QTest::newRow("beyond Latin-1") << QStringLiteral("\u2026\u2014\u2014\u2014") << false << 10.0;
        QTest::newRow("narrow letters") << QStringLiteral("iiiiil1111") << false << 10.0;
    }
    void sureFitIsNeverWider()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(double, points);
        RecordingSurface surface;
        surface.setFontSize(points);
        surface.setFontBold(bold);
        const double measured = surface.textWidth(text);
        bool saidToFit = false;
        // Sweeps the room from half to three times the measured width in steps of 1/50. Every
        // "surely fits" answer must hold against the measured width.
        for (double width = measured / 2; width < measured * 3; width += measured / 50) {
            if (surface.textSurelyFits(text, width)) {
                QVERIFY2(measured <= width, qPrintable(QStringLiteral("%1 said to fit %2").arg(measured).arg(width)));
                saidToFit = true;
            }
        }
        // Texts of Latin-1 letters are found to fit once the room is wide enough.
        QCOMPARE(saidToFit, text.front().unicode() <= 0xFF);
    }

    // Printing moves the position past the text, whether or not the next text is placed
    // by its own x.
    void positionMovesPastPrintedText()
    {
        RecordingSurface surface;
        surface.setFontSize(10);
        surface.setCurrentX(1.0);
        surface.setCurrentY(2.0);
        surface.print(QStringLiteral("FORD "));
        surface.print(QStringLiteral("TAURUS"));
        const double end =
            1.0 + surface.textWidth(QStringLiteral("FORD ")) + surface.textWidth(QStringLiteral("TAURUS"));
        // The second print starts where the first ended.
        QCOMPARE(OnlyText(surface).x, 1.0 + surface.textWidth(QStringLiteral("FORD ")));
        QCOMPARE(surface.currentX(), end);
        surface.setCurrentX(3.0);
        surface.print(QStringLiteral("X"));
        surface.line(0.5, 2.5, 4.0, 2.5);
        // After the print at 3.0, the line leaves the current x at its end, x2 = 4.0.
        QCOMPARE(surface.currentX(), 4.0);
    }

    // Columns keep their places while their texts fit; a wider figure moves itself and
    // the figures to its left, never those to its right; a text column ends before the
    // next column on its line (with rowsMeet, on the next row's first line too).
    void placingColumns_data()
    {
        QTest::addColumn<QList<ColumnExtent>>("columns");
        QTest::addColumn<bool>("rowsMeet");
        QTest::addColumn<QList<ColumnPlace>>("places");
        // In "room for all", the figure 0.5 wide ending at 3.0 takes 2.5 to 3.0, and the name
        // column stops a gap before it. The file number, alone on the second line, runs to 7.8.
        const double g = ColumnGap;
        const ColumnExtent name{ColumnAlign::Left, 0.5, 0};
        const ColumnExtent file{ColumnAlign::Left, 1.9, 1};
        QTest::newRow("room for all")
            << QList<ColumnExtent>{name, file, {ColumnAlign::Right, 3.0, 0, 0.5}, {ColumnAlign::Right, 3.6, 0, 0.5}}
            << false << QList<ColumnPlace>{{0.5, 2.5 - g}, {1.9, 7.8}, {2.5, 3.0}, {3.1, 3.6}};
        // The 1.0-wide figure at 3.6 starts at 2.6 and would overlap the column ending at 3.0.
        // That column moves left to end at 2.6 - g, and the name column ends a gap before it. The
        // column at 4.2 keeps its place.
        QTest::newRow("a wide figure moves those to its left")
            << QList<ColumnExtent>{name,
                                   {ColumnAlign::Right, 3.0, 0, 0.5},
                                   {ColumnAlign::Right, 3.6, 0, 1.0},
                                   {ColumnAlign::Right, 4.2, 0, 0.5}}
            << false << QList<ColumnPlace>{{0.5, 2.6 - 2 * g - 0.5}, {2.6 - g - 0.5, 2.6 - g}, {2.6, 3.6}, {3.7, 4.2}};
        // An overhang of 0.05 pulls the column's right edge in to 7.75, so the ")" ends at the 7.8
        // limit.
        QTest::newRow("a closing parenthesis stays inside the page")
            << QList<ColumnExtent>{{ColumnAlign::Right, 7.8, 0, 0.5, 0.05}} << false
            << QList<ColumnPlace>{{7.75 - 0.5, 7.75}};
        // With rowsMeet, the file column on the second line also ends a gap before 2.8, the column
        // on the next row's first line.
        QTest::newRow("rows meet") << QList<ColumnExtent>{name, file, {ColumnAlign::Left, 2.8, 0}} << true
                                   << QList<ColumnPlace>{{0.5, 2.8 - g}, {1.9, 2.8 - g}, {2.8, 7.8}};
    }
    void placingColumns()
    {
        QFETCH(QList<ColumnExtent>, columns);
        QFETCH(bool, rowsMeet);
        QFETCH(QList<ColumnPlace>, places);
        // 7.8 is the right edge given to the layout.
        const QList<ColumnPlace> placed = PlaceColumns(columns, 7.8, rowsMeet);
        QCOMPARE(placed.size(), places.size());
        for (qsizetype i = 0; i < places.size(); ++i) {
            QVERIFY2(qAbs(placed[i].left - places[i].left) < 1e-9 && qAbs(placed[i].right - places[i].right) < 1e-9,
                     qPrintable(QStringLiteral("column %1: %2 to %3").arg(i).arg(placed[i].left).arg(placed[i].right)));
        }
    }

    void nullPrintsNothingVisible()
    {
        RecordingSurface surface;
        // A null value still records a text at x, but an empty one.
        PrintText(surface, 1, 2, Value());
        QCOMPARE(OnlyText(surface).text, QString());
        QCOMPARE(OnlyText(surface).x, 1.0);
    }

    void rulesUnderAmounts()
    {
        RecordingSurface surface;
        surface.setFontSize(10);
        // The standard line leaves the pen 3 wide. UnderLineDbl draws two 3-wide rules under
        // "99,999" ending at 6.7, then sets the pen back to 1.
        PrintStandardLine(surface, 0.5, 0.5, 7.7, 0.5);
        QCOMPARE(surface.lineWidth(), 3);
        UnderLineDbl(surface, 6.7, 9, QStringLiteral("99,999"));
        QCOMPARE(surface.lineWidth(), 1);
        const QList<PrintedLine> &lines = surface.pages().last().lines;
        QCOMPARE(lines.size(), 3);
        const double lineHeight = LineHt(surface);
        for (int i = 1; i <= 2; ++i) {
            QCOMPARE(lines[i].width, 3);
            QVERIFY(qAbs(lines[i].x2 - 6.7) < 1e-9);
            QVERIFY(qAbs(lines[i].x1 - (6.7 - Width(QStringLiteral("99,999")))) < 1e-9);
            QCOMPARE(lines[i].y1, lines[i].y2);
        }
        // The first rule lies one line height below y = 9; the second lies 0.03 below the first.
        QVERIFY(qAbs(lines[1].y1 - (9 + lineHeight)) < 1e-9);
        QVERIFY(qAbs(lines[2].y1 - lines[1].y1 - 0.03) < 1e-9);
    }

    void pageEndBeforeDocumentEndAddsNoPage()
    {
        RecordingSurface surface;
        PrintText(surface, 1, 1, Value(QStringLiteral("one")));
        PrinterNewPage(surface);
        PrintText(surface, 1, 1, Value(QStringLiteral("two")));
        // The page ended just before the document end adds no third, blank page.
        PrinterNewPage(surface);
        // Returns true here, when something was drawn; nothingDrawnIsNothingSent shows the false
        // case.
        QVERIFY(PrinterEndDoc(surface));
        QCOMPARE(surface.pages().size(), 2);
    }

    void askCancelPrint_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stops");
        QTest::addColumn<bool>("asked");
        // The answer column only matters in rows that ask.
        QTest::newRow("no cancel") << false << false << 0 << false << false;
        QTest::newRow("preview stops without asking") << true << true << 0 << true << false;
        QTest::newRow("printer, Yes") << true << false << MsgAnswer::Yes << true << true;
        QTest::newRow("printer, No goes on") << true << false << MsgAnswer::No << false << true;
    }
    void askCancelPrint()
    {
        QFETCH(bool, flag);
        QFETCH(bool, preview);
        QFETCH(int, answer);
        QFETCH(bool, stops);
        QFETCH(bool, asked);
        ScriptedPrompts prompts;
        if (asked)
            prompts.answer(answer);
        PrintRun().PreviewMode = preview;
        // Starts each row from a cleared cancel flag; AskCancelPrint leaves it cleared in every
        // row, stopping or not.
        ClearStatusCancel();
        if (flag)
            SetStatusCancel();
        QCOMPARE(AskCancelPrint(), stops);
        QCOMPARE(StatusCancelRequested(), false);
        QCOMPARE(prompts.shown.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(prompts.shown[0].text, QStringLiteral("Click to cancel printing"));
            QCOMPARE(prompts.shown[0].title, QStringLiteral("Cancel printing?"));
            QCOMPARE(prompts.shown[0].icon, MsgIcon::Question);
        }
        // Resets preview mode so later tests run outside it.
        PrintRun().PreviewMode = false;
    }

    void pdfHasThePagesDrawnAndNoBlankSheet()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.pdf"));
        auto printer = PrinterSurface::ForPdf(path);
        // Set up as (1, 1), the sheet is 612 x 792 points; set up as (1, 2), it is 792 x 612, as
        // pdfinfo shows below.
        SetupPrintObj(*printer, 1, 1);
        printer->setFontSize(12);
        PrintText(*printer, 0.5, 0.5, Value(QStringLiteral("First sheet")));
        PrinterNewPage(*printer);
        // The next report turns the paper.
        SetupPrintObj(*printer, 1, 2);
        // x 10.5 only lies on the paper once it has been turned to 11 inches wide.
        PrintTextR(*printer, 10.5, 0.5, Value(QStringLiteral("Second sheet")));
        PrinterNewPage(*printer);
        QVERIFY(PrinterEndDoc(*printer));
        // Destroys the printer surface before the file is read.
        printer.reset();

        // pdfinfo prints each page's size only for the range given, here pages 1 to 2.
        const QString info = Run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                             QStringLiteral("-l"), QStringLiteral("2"), path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+1 size:\\s+612 x 792"))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page\\s+2 size:\\s+792 x 612"))), qPrintable(info));
        const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("First sheet")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Second sheet")), qPrintable(text));
    }

    void nothingDrawnIsNothingSent()
    {
        QTemporaryDir dir;
        auto printer = PrinterSurface::ForPdf(dir.filePath(QStringLiteral("empty.pdf")));
        SetupPrintObj(*printer, 1, 1);
        PrinterNewPage(*printer);
        // With nothing drawn, PrinterEndDoc returns false and leaves no file behind.
        QVERIFY(!PrinterEndDoc(*printer));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("empty.pdf"))));
    }
};

QTEST_MAIN(TestPrimitives)
#include "tst_primitives.moc"
