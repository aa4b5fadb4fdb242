/*
 * Checks the drawing and layout helpers against exact numbers: the rows of a vertical gradient,
 * the shortening of text to a width, the animated resizing of a window, a two-row separator line,
 * and the placing of a window on one of several screens. Most tests run from a table, where a
 * _data slot adds the rows and the slot of the same name fetches them by column name. Painted
 * output is reduced to one colour per row before it is compared. The tests that resize or paint a
 * window first wait until it is exposed, as they depend on its real geometry or on its opening.
 */
#include "FWLine.h"
#include "Resize.h"
#include "StringFunctions.h"
#include "WindowPlace.h"
#include "mGraphics.h"

#include "Rendered.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtTest>

namespace {

// Opaque, because pixels read from an RGB32 image always have alpha 0xFF; rows that were not
// painted can then be compared with it directly.
const QRgb background = 0xFF00FF00;

// Each character, full stops included, is 10 pixels wide; every text measured is recorded.
struct TenPixelsPerCharacter
{
    // Not owned. Going through a pointer lets the const call operator record, and copies of the
    // functor still fill the caller's one list.
    QStringList *measured;
    qreal operator()(const QString &text) const
    {
        *measured << text;
        return 10.0 * text.size();
    }
};

// Gives one colour per row, top to bottom, looking at the first and last pixel only. A row whose
// ends differ gives 0, so a line that stops short of the right edge fails the comparison.
QList<QRgb> rowColours(const QImage &image)
{
    QList<QRgb> rows;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb left = image.pixel(0, y);
        rows << (image.pixel(image.width() - 1, y) == left ? left : 0);
    }
    return rows;
}

} // namespace

class TestDrawingHelpers : public QObject
{
    Q_OBJECT

private slots:
    void gradient_data()
    {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRgb>("topColour");
        QTest::addColumn<QRgb>("bottomColour");
        QTest::addColumn<QList<QRgb>>("rows");
        const QRgb b = background;
        // A gradient covers height + 1 rows, from top to top + height inclusive, so height 1
        // paints both end colours with no step between.
        QTest::newRow("height 1: two rows") << 1 << 1 << QRgb(0x102030) << QRgb(0x405060)
                                            << QList<QRgb>{b, 0xFF102030, 0xFF405060, b, b, b};
        QTest::newRow("equal colours") << 0 << 4 << QRgb(0x7F7F7F) << QRgb(0x7F7F7F)
                                       << QList<QRgb>{0xFF7F7F7F, 0xFF7F7F7F, 0xFF7F7F7F, 0xFF7F7F7F, 0xFF7F7F7F, b};
        // Each channel moves by its own quarter: red 0 to 100 in steps of 25 (0x19), green 0 to
        // 200 in steps of 50 (0x32), blue 0 to 40 in steps of 10 (0x0A).
        QTest::newRow("even steps") << 0 << 4 << QRgb(0x000000) << QRgb(0x64C828)
                                    << QList<QRgb>{0xFF000000, 0xFF19320A, 0xFF326414, 0xFF4B961E, 0xFF64C828, b};
        // Rows 2 to 6 are asked for but the image ends at row 5, so the bottom colour is never
        // seen; the steps are still quarters of the full height.
        QTest::newRow("the row past the bottom is clipped") << 2 << 4 << QRgb(0x000000) << QRgb(0x646464)
                                                            << QList<QRgb>{b, b, 0xFF000000, 0xFF191919, 0xFF323232, 0xFF4B4B4B};
        QTest::newRow("height 0: the top colour") << 3 << 0 << QRgb(0x102030) << QRgb(0x405060)
                                                  << QList<QRgb>{b, b, b, 0xFF102030, b, b};
        QTest::newRow("negative height: nothing") << 3 << -2 << QRgb(0x102030) << QRgb(0x405060)
                                                  << QList<QRgb>{b, b, b, b, b, b};
    }

    void gradient()
    {
        QFETCH(int, top);
        QFETCH(int, height);
        QFETCH(QRgb, topColour);
        QFETCH(QRgb, bottomColour);
        QFETCH(QList<QRgb>, rows);

        // Six rows, to match the six colours in each expected list.
        QImage image(7, 6, QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        const QColor penBefore = painter.pen().color();
        mGraphics::gradient(painter, top, height, topColour, bottomColour);
        // Read before end(), since a painter that is no longer active has no pen to report.
        const QColor penAfter = painter.pen().color();
        painter.end();

        QCOMPARE(rowColours(image), rows);
        // The pen is left in the colour of the last row drawn, which is the top colour when there
        // is only one row. A negative height must leave the pen alone too.
        if (height >= 0)
            QCOMPARE(penAfter, QColor(height == 0 ? topColour : bottomColour));
        else
            QCOMPARE(penAfter, penBefore);
    }

    void truncStringCandidates_data()
    {
        QTest::addColumn<bool>("middle");
        QTest::addColumn<QStringList>("candidates");
        // The number of characters kept runs from 8 down to 0, and half of it, rounded down, stays
        // on each side: 8 gives 4 and 4, while 7 and 6 both give 3 and 3. Hence the repeated
        // candidates.
        QTest::newRow("middle") << true << QStringList{
            QStringLiteral("abcd...ghij"), QStringLiteral("abc...hij"), QStringLiteral("abc...hij"),
            QStringLiteral("ab...ij"), QStringLiteral("ab...ij"), QStringLiteral("a...j"), QStringLiteral("a...j"),
            QStringLiteral("..."), QStringLiteral("...")};
        QTest::newRow("end") << false << QStringList{
            QStringLiteral("abcdefgh..."), QStringLiteral("abcdefg..."), QStringLiteral("abcdef..."),
            QStringLiteral("abcde..."), QStringLiteral("abcd..."), QStringLiteral("abc..."), QStringLiteral("ab..."),
            QStringLiteral("a..."), QStringLiteral("...")};
    }

    // A limit narrower than "..." tries every candidate in turn and gives up.
    void truncStringCandidates()
    {
        QFETCH(bool, middle);
        QFETCH(QStringList, candidates);
        QStringList measured;
        const QString text = QStringLiteral("abcdefghij");
        // "..." measures exactly 30, and a candidate has to be narrower than the limit, so even
        // the last one is refused and the result is empty.
        QCOMPARE(StringFunctions::TruncString(text, 30, middle, TenPixelsPerCharacter{&measured}), QString());
        QCOMPARE(measured, QStringList{text} + candidates);
    }

    void truncString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("middle");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("measurements");
        // The whole text may equal the limit, unlike a shortened candidate, so one measurement
        // settles it.
        QTest::newRow("exactly as wide as the limit") << QStringLiteral("abcdefghij") << 100 << true << QStringLiteral("abcdefghij") << 1;
        // "abcdef..." is exactly 90 pixels wide: rejected.
        QTest::newRow("end: a candidate as wide as the limit is too wide") << QStringLiteral("abcdefghij") << 90 << false
                                                                          << QStringLiteral("abcde...") << 5;
        // Widths measured are 100 for the text, then 110, 90, 90 and 70; the last is the first
        // below 71.
        QTest::newRow("middle: equal candidates measured twice") << QStringLiteral("abcdefghij") << 71 << true
                                                                 << QStringLiteral("ab...ij") << 5;
        // With a single character there is no candidate to try, so only the text itself is
        // measured.
        QTest::newRow("one character wider than the limit") << QStringLiteral("W") << 5 << true << QString() << 1;
        QTest::newRow("empty text") << QString() << 0 << false << QString() << 1;
    }

    void truncString()
    {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(bool, middle);
        QFETCH(QString, result);
        QFETCH(int, measurements);
        QStringList measured;
        QCOMPARE(StringFunctions::TruncString(text, limit, middle, TenPixelsPerCharacter{&measured}), result);
        QCOMPARE(measured.size(), measurements);
    }

    void truncStringInAFont()
    {
        // Real font metrics differ between machines, so only the shape of the result is checked:
        // shortened, with the dots, and still starting with the first letter.
        const QString text = QStringLiteral("A caption far too long for its button");
        const QString shortened = StringFunctions::TruncString(text, 60, true, QStringLiteral("System"), 11);
        QVERIFY(shortened.contains(QStringLiteral("...")));
        QVERIFY(shortened.startsWith(QLatin1Char('A')));
        QVERIFY(shortened.size() < text.size());
        QCOMPARE(StringFunctions::TruncString(QStringLiteral("OK"), 60, true, QStringLiteral("Lucida Grande"), 11),
                 QStringLiteral("OK"));
    }

    void resize_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QRect>("result");
        // Bit 0 of the anchor keeps the right edge and bit 1 the bottom edge. Growing from 200 x
        // 150 to 220 x 170 then moves x to 100 + 200 - 220 = 80, or y to 100 + 150 - 170 = 80.
        QTest::newRow("0: top left stays") << 0 << QRect(100, 100, 220, 170);
        QTest::newRow("1: top right stays") << 1 << QRect(80, 100, 220, 170);
        QTest::newRow("2: bottom left stays") << 2 << QRect(100, 80, 220, 170);
        QTest::newRow("3: bottom right stays") << 3 << QRect(80, 80, 220, 170);
    }

    void resize()
    {
        QFETCH(int, anchor);
        QFETCH(QRect, result);
        QWidget window;
        window.setGeometry(100, 100, 200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        Resize::Resize(&window, 220, 170, anchor);
        QCOMPARE(window.geometry(), QRect(100, 100, 200, 150)); // animated, not at once
        QTRY_COMPARE(window.geometry(), result);
    }

    void resizeWithAnotherAnchorIsImmediate()
    {
        QWidget window;
        window.setGeometry(100, 100, 200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // An anchor outside 0 to 3 keeps the top left corner and skips the animation, so no event
        // loop is needed before the check.
        Resize::Resize(&window, 220, 170, 7);
        QCOMPARE(window.geometry(), QRect(100, 100, 220, 170));
    }

    void resizeReplacesOneStillRunning()
    {
        QWidget window;
        window.setGeometry(100, 100, 200, 150);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Left to run, this one would head for a 400 x 400 window at (-100, -150).
        Resize::Resize(&window, 400, 400, 3);
        Resize::Resize(&window, 220, 170, 0);
        QTRY_COMPARE(window.geometry(), QRect(100, 100, 220, 170));
        // Gives a first animation that had not been stopped time to move the window away again.
        QTest::qWait(300);
        QCOMPARE(window.geometry(), QRect(100, 100, 220, 170));
    }

    void fwLine_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("darkRow");
        // The dark row is height / 2 - 1 in whole numbers, so 5 gives 1 and 8 gives 3; the light
        // row lies directly below it.
        QTest::newRow("odd height, as in the about window") << 5 << 1;
        QTest::newRow("even height") << 8 << 3;
    }

    void fwLine()
    {
        QFETCH(int, height);
        QFETCH(int, darkRow);
        QWidget window;
        auto *line = new FWLine(&window);
        line->setGeometry(10, 10, 227, height);
        bool blankWhenOpening = false;
        // Connected before show(), because the signal comes while the window opens. At that moment
        // every row must still read 0, so the line is drawn only afterwards.
        connect(line, &FWLine::OPen, this, [&] { blankWhenOpening = rowColours(rendered(*line)) == QList<QRgb>(height, 0); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(blankWhenOpening);

        QList<QRgb> expected(height, 0);
        expected[darkRow] = 0xFF121212;
        expected[darkRow + 1] = 0xFF4A4A4A;
        QCOMPARE(rowColours(rendered(*line)), expected);
    }

    // Two screens side by side, the first with a panel of 30 pixels along
    // its top; windows of 725 x 419 with a title row of 20 and borders of 1.
    void nearestPlaceInside_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("place");
        const QSize window(725, 419);
        // With the margins taken off, a window this size may have x from 1 to 554 and y from 50 to
        // 604 on the first screen, and x from 1281 to 2474 and y from 20 to 780 on the second.
        QTest::newRow("inside: kept") << QPoint(200, 150) << window << QPoint(200, 150);
        QTest::newRow("on the second screen: kept") << QPoint(1500, 300) << window << QPoint(1500, 300);
        QTest::newRow("title row under the panel") << QPoint(200, 40) << window << QPoint(200, 50);
        // The extreme coordinates here and below also require distances that do not overflow an
        // int.
        QTest::newRow("far below, a stored 99999999999") << QPoint(210, 2147483647) << window << QPoint(210, 604);
        QTest::newRow("far right: the second screen's edge") << QPoint(2147483647, 300) << window << QPoint(2474, 300);
        QTest::newRow("far left and up") << QPoint(-2147483647 - 1, -2147483647 - 1) << window << QPoint(1, 50);
        // From x 1000 it is 446 pixels back to 554 but only 281 on to 1281, so the second screen
        // wins.
        QTest::newRow("across both screens: the nearer one") << QPoint(1000, 300) << window << QPoint(1280 + 1, 300);
        QTest::newRow("off the second screen's foot") << QPoint(1500, 1300) << window << QPoint(1500, 780);
        // When the window does not fit, the lowest allowed y (1024 - 1 - 2000) lies above the
        // highest; the top limit then wins, as the left one does for a window that is too wide.
        QTest::newRow("taller than the screen: the title row shows") << QPoint(100, -500) << QSize(400, 2000)
                                                                     << QPoint(100, 50);
        QTest::newRow("wider than both: the left edge shows") << QPoint(-100, 100) << QSize(4000, 300) << QPoint(1, 100);
    }

    void nearestPlaceInside()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        // The first area starts at y 30, below the panel, and ends at 1024; the second starts
        // where the first ends, at x 1280.
        const QList<QRect> areas{QRect(0, 30, 1280, 994), QRect(1280, 0, 1920, 1200)};
        QCOMPARE(WindowPlace::nearestInside(wanted, size, QMargins(1, 20, 1, 1), areas), place);
    }
};

// Windows and fonts need a full application object, not the GUI-less one.
QTEST_MAIN(TestDrawingHelpers)
#include "tst_drawinghelpers.moc"
