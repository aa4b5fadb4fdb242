/*
 * Checks the chooser at the top of the main window, where a destination kind is picked and a
 * drawer opens beside it. The first tests call the ChooserGeometry functions with a hand-made
 * state and compare where the highlight and the strip of pictures stand, how the shades fall and
 * what a press changes. The later ones click on and paint a real window, to show that it follows
 * the same rules with its timers and its list. Because a picture once read is kept for the whole
 * process, the order of the painting tests matters.
 */
#include "ApplicationInfo.h"
#include "ChooserGeometry.h"
#include "DestinationKindChooser.h"
#include "F_Princ.h"
#include "StoredPictures.h"

#include "PaintedWindow.h"
#include "StartedApp.h"
#include "TestHome.h"

#include <QtTest>

using namespace ChooserGeometry;

namespace {

// A place, or none when nothing is drawn.
QVariant place(const std::optional<int> &x)
{
    // An empty optional becomes an invalid QVariant, so that a single column type can hold a place
    // or the absence of one.
    return x ? QVariant(*x) : QVariant();
}

// Default-constructed and so invalid, which compares equal to what place() returns for an empty
// optional.
const QVariant none;

} // namespace

class TestDestinationKindChooser : public QObject
{
    Q_OBJECT

private slots:
    void restingPlaces_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("oldIndex");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("highlightWidth");
        QTest::addColumn<QVariant>("highlight");
        QTest::addColumn<QVariant>("strip");
        // The places follow from the bar's width W, the strip being 2 * 166 + 128 = 460 pixels
        // wide. The folder keeps it at 30, the computer centres it at (W - 460) / 2, and the
        // account puts it at W - 490. At 520 all three give 30, so the strip does not jump when a
        // kind is chosen while closed.
        QTest::newRow("at start") << 0 << 2 << 520 << 200 << none << QVariant(30);
        QTest::newRow("closed with no kind before") << 0 << 0 << 520 << 200 << none << QVariant(30);
        QTest::newRow("folder, closed") << 1 << 0 << 520 << 200 << QVariant(-6) << QVariant(30);
        QTest::newRow("computer, closed") << 2 << 0 << 520 << 200 << QVariant(160) << QVariant(30);
        QTest::newRow("account, closed") << 3 << 0 << 520 << 200 << QVariant(326) << QVariant(30);
        QTest::newRow("folder, open") << 1 << 1 << 320 << 200 << QVariant(-6) << QVariant(30);
        QTest::newRow("computer, open") << 2 << 2 << 320 << 200 << QVariant(60) << QVariant(-70);
        QTest::newRow("account, open") << 3 << 3 << 320 << 200 << QVariant(126) << QVariant(-170);
        // (321 - 460) / 2 is -69.5 and is cut to -69, not rounded down to -70.
        QTest::newRow("computer, halves toward zero") << 2 << 2 << 321 << 201 << QVariant(60) << QVariant(-69);
        // With no kind left, the strip is placed by the old one, so it glides back as the drawer
        // closes: 420 - 490 = -70 from the account, (420 - 460) / 2 = -20 from the computer.
        QTest::newRow("closing from the account") << 0 << 3 << 420 << 200 << none << QVariant(-70);
        QTest::newRow("closing from the computer") << 0 << 2 << 420 << 200 << none << QVariant(-20);
        QTest::newRow("a kind outside the three") << 5 << 2 << 320 << 200 << none << none;
    }

    void restingPlaces()
    {
        QFETCH(int, index);
        QFETCH(int, oldIndex);
        QFETCH(int, W);
        QFETCH(int, highlightWidth);
        QFETCH(QVariant, highlight);
        QFETCH(QVariant, strip);
        // The 100 percent and the false at the end describe a chooser at rest, with no slide under
        // way.
        const Layout at = layout(State{index, oldIndex, 0, 100, false}, W, highlightWidth);
        QCOMPARE(place(at.highlightX), highlight);
        QCOMPARE(place(at.stripX), strip);
    }

    void slidingPlaces_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QVariant>("highlight");
        QTest::addColumn<QVariant>("strip");
        QTest::newRow("1 to 2 at 0") << 2 << 1 << 320 << 0 << QVariant(-6) << QVariant(30);
        // A slide goes straight from one resting place to the other: the highlight from -6 to 60
        // stands at -6 + 66 * 0.2 = 7.2, cut to 7, and the strip from 30 to -70 at 10.
        QTest::newRow("1 to 2 at 20") << 2 << 1 << 320 << 20 << QVariant(7) << QVariant(10);
        QTest::newRow("1 to 2 at 40") << 2 << 1 << 320 << 40 << QVariant(20) << QVariant(-10);
        QTest::newRow("1 to 2 at 60") << 2 << 1 << 320 << 60 << QVariant(33) << QVariant(-30);
        QTest::newRow("1 to 2 at 80") << 2 << 1 << 320 << 80 << QVariant(46) << QVariant(-50);
        QTest::newRow("1 to 2 at 100") << 2 << 1 << 320 << 100 << QVariant(60) << QVariant(-70);
        QTest::newRow("3 to 2 at 50") << 2 << 3 << 320 << 50 << QVariant(93) << QVariant(-120);
        // The start index is 1 here, yet the slide begins at the computer's places. It matters for
        // a slide to the computer alone, which can be reached from either side; the two outer
        // kinds are reached from the middle.
        QTest::newRow("2 to 1 at 0") << 1 << 1 << 320 << 0 << QVariant(60) << QVariant(-70);
        QTest::newRow("2 to 1 near the end, toward zero") << 1 << 1 << 320 << 95 << QVariant(-2) << QVariant(25);
        QTest::newRow("2 to 3 at 0") << 3 << 1 << 320 << 0 << QVariant(60) << QVariant(-70);
        // Both ends are taken at the current width: at 500 the computer's highlight rests at 150,
        // so 20 percent of the way from -6 is 25.2, cut to 25.
        QTest::newRow("1 to 2 while the drawer opens") << 2 << 1 << 500 << 20 << QVariant(25) << QVariant(28);
        QTest::newRow("no kind") << 0 << 1 << 320 << 40 << none << none;
    }

    void slidingPlaces()
    {
        QFETCH(int, index);
        QFETCH(int, startIndex);
        QFETCH(int, W);
        QFETCH(int, percent);
        QFETCH(QVariant, highlight);
        QFETCH(QVariant, strip);
        const Layout at = layout(State{index, 2, startIndex, percent, true}, W, 200);
        QCOMPARE(place(at.highlightX), highlight);
        QCOMPARE(place(at.stripX), strip);
    }

    void shadesAndHighlightMask_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("shadeWidth");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("grey");
        QTest::newRow("closed") << 2 << 520 << 0 << false << false << 255;
        // The shade is half of what the bar has lost from 520, here 10. The grey falls from 255 at
        // width 520 to 0 at 320: 255 * 180 / 200 is 229.5, cut to 229.
        QTest::newRow("opening at 500") << 2 << 500 << 10 << true << true << 229;
        QTest::newRow("folder, open") << 1 << 320 << 100 << false << true << 0;
        QTest::newRow("computer, open") << 2 << 320 << 100 << true << true << 0;
        QTest::newRow("account, open") << 3 << 320 << 100 << true << false << 0;
        // Half closed, the shade would be 50 wide, but without a kind there is none; the grey
        // still follows the width.
        QTest::newRow("closing, no kind") << 0 << 420 << 0 << false << false << 127;
    }

    void shadesAndHighlightMask()
    {
        QFETCH(int, index);
        QFETCH(int, W);
        QFETCH(int, shadeWidth);
        QFETCH(bool, left);
        QFETCH(bool, right);
        QFETCH(int, grey);
        const Layout at = layout(State{index, 2, 1, 100, false}, W, 200);
        QCOMPARE(at.shadeWidth, shadeWidth);
        QCOMPARE(at.leftShade, left);
        QCOMPARE(at.rightShade, right);
        QCOMPARE(at.highlightGrey, grey);
    }

    void presses_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<int>("timermode");
        QTest::addColumn<int>("W");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("newIndex");
        QTest::addColumn<int>("newStartIndex");
        QTest::addColumn<bool>("step");
        QTest::addColumn<bool>("drawer");
        // With no kind shown, the 520 pixels are split in three: 173 is the last column of the
        // first third, 346 that of the second.
        QTest::newRow("closed, 173") << 0 << 0 << 0 << 520 << 173 << 1 << 0 << false << true;
        QTest::newRow("closed, 174") << 0 << 0 << 0 << 520 << 174 << 2 << 0 << false << true;
        QTest::newRow("closed, 346") << 0 << 0 << 0 << 520 << 346 << 2 << 0 << false << true;
        QTest::newRow("closed, 347") << 0 << 0 << 0 << 520 << 347 << 3 << 0 << false << true;
        // While the drawer is closing a press chooses nothing, but it still asks for the drawer to
        // move.
        QTest::newRow("closing") << 0 << 0 << 1 << 420 << 10 << 0 << 0 << false << true;
        QTest::newRow("folder, 177") << 1 << 3 << 1 << 320 << 177 << 1 << 3 << false << false;
        // A step from the folder records 1 as the start and one from the account records 3. A step
        // from the computer leaves the start as it was, since slides to the outer kinds do not use
        // it.
        QTest::newRow("folder, 178") << 1 << 3 << 1 << 320 << 178 << 2 << 1 << true << false;
        QTest::newRow("computer, 76") << 2 << 3 << 1 << 320 << 76 << 1 << 3 << true << false;
        QTest::newRow("computer, 77") << 2 << 3 << 1 << 320 << 77 << 2 << 3 << false << false;
        QTest::newRow("computer, 243") << 2 << 1 << 1 << 320 << 243 << 2 << 1 << false << false;
        QTest::newRow("computer, 244") << 2 << 1 << 1 << 320 << 244 << 3 << 1 << true << false;
        QTest::newRow("account, 142") << 3 << 1 << 1 << 320 << 142 << 2 << 3 << true << false;
        QTest::newRow("account, 143") << 3 << 1 << 1 << 320 << 143 << 3 << 1 << false << false;
        // The bounds move with the strip: at 520 it stands 100 pixels further right than at 320,
        // so the folder's last column goes from 76 to 176.
        QTest::newRow("computer while opening, 176") << 2 << 1 << 0 << 520 << 176 << 1 << 1 << true << false;
        QTest::newRow("computer while opening, 343") << 2 << 1 << 0 << 520 << 343 << 2 << 1 << false << false;
        QTest::newRow("a kind outside the three") << 5 << 1 << 1 << 320 << 10 << 5 << 1 << false << false;
    }

    void presses()
    {
        QFETCH(int, index);
        QFETCH(int, startIndex);
        QFETCH(int, timermode);
        QFETCH(int, W);
        QFETCH(int, x);
        QFETCH(int, newIndex);
        QFETCH(int, newStartIndex);
        QFETCH(bool, step);
        QFETCH(bool, drawer);
        const Change press = ChooserGeometry::press(State{index, 2, startIndex, 100, false}, timermode, x, W);
        QCOMPARE(press.Index, newIndex);
        QCOMPARE(press.StartIndex, newStartIndex);
        QCOMPARE(press.step, step);
        QCOMPARE(press.drawer, drawer);
    }

    void captionsUnderThePictures()
    {
        QCOMPARE(pictureX(1), 0);
        QCOMPARE(pictureX(2), 166);
        QCOMPARE(pictureX(3), 332);
        // A caption is centred under its 128 pixel picture: (128 - 40) / 2 = 44. The widest one
        // starts half a pixel before its picture, at 331.5, cut to 331.
        QCOMPARE(captionX(1, 40.0), 44);
        QCOMPARE(captionX(2, 57.5), 201); // 166 + 35.25
        QCOMPARE(captionX(3, 129.0), 331); // a caption wider than its picture
    }

    void pressOnTheWindow_data()
    {
        QTest::addColumn<int>("openOn"); // 0: the drawer closed
        QTest::addColumn<int>("timermode");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("drawerMoves");
        QTest::addColumn<bool>("slides");
        QTest::addColumn<int>("rows");
        // The drawer moves when no kind was shown, and the strip slides when one kind replaces
        // another; no row does both.
        QTest::newRow("choosing the computer") << 0 << 0 << 260 << 2 << true << false << 2;
        QTest::newRow("closing, nothing chosen") << 0 << 1 << 260 << 0 << true << false << 0;
        QTest::newRow("from the computer to the folder") << 2 << 1 << 20 << 1 << false << true << 1;
        QTest::newRow("on the computer itself") << 2 << 1 << 160 << 2 << false << false << 2;
    }

    // Without the resources folder the bar draws what it can. Before any
    // other test here paints: the highlight's picture, once read, is kept for
    // the rest of the process.
    void paintingWithoutPictures()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        // The folder is changed in both places, and after the window is built, so that just the
        // painting has to do without it. Qt Test runs the slots in declaration order, so this one
        // must stay above those that paint.
        started.app.MyResourcesFolder = QDir::tempPath() + QStringLiteral("/no such folder");
        ApplicationInfo::setResourcesFolder(started.app.MyResourcesFolder);
        showOpenDrawer(window, 2);
        const QImage bar = painted(*window.TopBar);
        // The centre of the computer's picture: the strip at -70 plus 166 puts its left edge at
        // 96, and half of 128 is 64.
        QCOMPARE(bar.pixelColor(96 + 64, 46 + 64), QColor(Qt::black)); // neither the computer nor the highlight
    }
    // A press on the window's chooser: the kind, the drawer and the slide
    // follow it, and the destination list is filled anew in every case.
    void pressOnTheWindow()
    {
        QFETCH(int, openOn);
        QFETCH(int, timermode);
        QFETCH(int, x);
        QFETCH(int, index);
        QFETCH(bool, drawerMoves);
        QFETCH(bool, slides);
        QFETCH(int, rows);
        TestHome home;
        StartedApp started;
        started.app.IPs = {"10.0.0.7", "10.0.0.8"};
        started.app.DestFoldersNames = {"Disk"};
        started.app.DestFoldersPaths = {"47 "};
        class F_Princ window;
        if (openOn)
            showOpenDrawer(window, openOn);
        // Set after the drawer has been opened, so that the helper cannot overwrite them. The 100
        // stands for a finished slide, and a new one must put it back to 0.
        window.Timermode = timermode;
        window.PercentValue = 100;
        // An extra row that has to be gone after the click, even where the kind does not change or
        // none is chosen.
        window.Listbox2().AddRow({QStringLiteral("stale")});

        QTest::mouseClick(window.TopBar, Qt::LeftButton, {}, QPoint(x, 100));
        QCOMPARE(window.Index(), index);
        QCOMPARE(window.Timer1->isActive(), drawerMoves);
        QCOMPARE(window.Timer2->isActive(), slides);
        QCOMPARE(window.PercentValue, slides ? 0 : 100);
        QCOMPARE(window.Listbox2().ListCount(), rows);
    }

    // At start the bar is black with the three pictures at rest and no
    // highlight; once a kind is shown with the drawer open, the highlight
    // stands behind it and the neighbours are shaded.
    void painting()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        const QImage light = walllight()->convertToFormat(QImage::Format_ARGB32);
        const QImage computer = builtPicture(QStringLiteral("computer128128.png"));

        QImage bar = painted(*window.TopBar);
        QCOMPARE(bar.pixelColor(5, 100), QColor(Qt::black));
        QCOMPARE(bar.pixelColor(260, 10), QColor(Qt::black)); // no highlight
        // The strip rests at 30, so the pictures stand at 30, 30 + 166 = 196 and 30 + 332 = 362.
        QVERIFY(showsPicture(bar, QPoint(30, 46), builtPicture(QStringLiteral("Folder.png"))));
        QVERIFY(showsPicture(bar, QPoint(196, 46), computer));
        QVERIFY(showsPicture(bar, QPoint(362, 46), builtPicture(QStringLiteral("home.png"))));

        showOpenDrawer(window, 2);
        bar = painted(*window.TopBar);
        QCOMPARE(bar.size(), QSize(320, 223));
        // With the drawer open the highlight starts at (320 - 200) / 2 = 60, so column 160 of the
        // bar is its column 100. The mask is at 0 by then and lets it through unchanged; the added
        // bits make the expected pixel opaque.
        QCOMPARE(bar.pixel(160, 5), light.pixel(100, 5) | 0xff000000);
        QVERIFY(showsPicture(bar, QPoint(96, 46), computer));
        // The folder's right edge, under the left shade, and the account's left edge, under the right one.
        const QImage folder = builtPicture(QStringLiteral("Folder.png"));
        // The folder's picture starts at -70 here, so column 40 of the bar shows its column 110.
        // That lies within the 100 pixels of the left shade and must lose more than a quarter of
        // its lightness.
        const QColor shaded = bar.pixelColor(40, 46 + 64);
        const QColor unshaded = folder.pixelColor(110, 64);
        QVERIFY2(shaded.lightness() < unshaded.lightness() * 3 / 4, qPrintable(shaded.name()));
    }

};

QTEST_MAIN(TestDestinationKindChooser)
#include "tst_destinationkindchooser.moc"
