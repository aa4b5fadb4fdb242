/*
 * Takes a small subclass of WNDOSXFloatingWindow through its first opening, its painted picture,
 * dragging, a fading close and program quit. Panel records what held at the moment Open arrived,
 * since those values have changed by the time a test can look. PanelFixture gives the other tests
 * an application and a panel already on screen. Pixel tests read a grab of the panel, the drag
 * test sends mouse events, and the fade tests move animation time on by hand.
 */
#include "HudTestApp.h"
#include "SteppedAnimations.h"
#include "Quitting.h"
#include "WNDOSXFloatingWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>

namespace {

// A panel of 330 x 418 with a label and two text fields, one hidden, as a
// subclass builds it; what it saw when its Open came.
class Panel : public WNDOSXFloatingWindow
{
public:
    // The slot is connected here, before any show, so that it catches the first Open. The label
    // starts out bold so that the opening test can tell whether its font was replaced.
    Panel()
    {
        resize(330, 418);
        label = new QLabel(QStringLiteral("Profile name :"), this);
        label->setGeometry(14, 240, 100, 20);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        field = new QLineEdit(this);
        field->setGeometry(120, 241, 190, 18);
        hiddenField = new QLineEdit(this);
        hiddenField->setGeometry(120, 300, 190, 18);
        hiddenField->hide();
        connect(this, &WNDOSXFloatingWindow::Open, this, [this] {
            ++opens;
            headerAtOpen = headerHeight;
            visibleAtOpen = isVisible();
            labelColourAtOpen = label->palette().color(QPalette::WindowText);
        });
    }

    qint32 header() const { return headerHeight; }

    // The panel as it shows: its picture and its controls.
    QImage shot() { return grab().toImage().convertToFormat(QImage::Format_ARGB32); }

    QLabel *label = nullptr;
    QLineEdit *field = nullptr;
    QLineEdit *hiddenField = nullptr;
    int opens = 0;
    // Starts at -1, which no header height equals, so a slot that never ran cannot pass for a
    // header of 0. For the same reason visibleAtOpen starts as true while the test expects false.
    qint32 headerAtOpen = -1;
    bool visibleAtOpen = true;
    QColor labelColourAtOpen;
};

// The application is declared before the panel, so it is built first and destroyed last; a QWidget
// needs a living application.
struct PanelFixture
{
    PanelFixture()
    {
        panel.move(100, 100);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }

    HudTestApp program;
    Panel panel;
};

// Sets alpha to 255 so that a test can compare colour alone. The shot is in ARGB32, which is not
// premultiplied, so the colour of a pixel at alpha 217 reads nearly the same as if it were opaque.
QRgb opaque(QRgb pixel)
{
    return pixel | 0xFF000000;
}

} // namespace

class TestFloatingWindow : public QObject
{
    Q_OBJECT

private slots:
    void opening()
    {
        HudTestApp program;
        Panel panel;
        // The header has no height until the panel is first shown; by the time Open arrives it is
        // 20.
        QCOMPARE(panel.header(), 0);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.opens, 1);
        QCOMPARE(panel.headerAtOpen, 20);
        // Open comes during show() but before the panel is visible, so a handler can still change
        // controls without the user seeing it happen.
        QVERIFY(!panel.visibleAtOpen);
        QCOMPARE(panel.labelColourAtOpen, QColor(255, 255, 255));
        QVERIFY(panel.HideTitleBar());
        QVERIFY(panel.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(panel.windowType(), Qt::Tool);

        // The constructor made this font bold, so a plain one here shows that opening restyled the
        // label.
        QVERIFY(!panel.label->font().bold());
        QCOMPARE(panel.field->palette().color(QPalette::Text), QColor(239, 239, 239));
        QCOMPARE(panel.field->palette().color(QPalette::Base), QColor(43, 43, 43));
        QVERIFY(!panel.field->hasFrame());

        // Once only; a control added later keeps its own colours.
        auto *late = new QLabel(QStringLiteral("late"), &panel);
        const QColor ownColour = late->palette().color(QPalette::WindowText);
        // A second show must neither raise Open nor restyle: the colour is read before the hide
        // and compared after the show.
        panel.hide();
        panel.show();
        QCOMPARE(panel.opens, 1);
        QCOMPARE(late->palette().color(QPalette::WindowText), ownColour);
    }

    void picture()
    {
        PanelFixture fixture;
        const QImage shot = fixture.panel.shot();
        // Rounded corners let the desktop through.
        QCOMPARE(qAlpha(shot.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(shot.pixel(329, 417)), 0);
        // The body: black at 217/255, the header and the frames too.
        QCOMPARE(shot.pixel(165, 400), qRgba(0, 0, 0, 217));
        // Pixel (20, 0) lies on the top edge but clear of the rounded corner, so it has the body's
        // opacity.
        QCOMPARE(qAlpha(shot.pixel(20, 0)), 217);
        // The header has two flat bands, rows 0 to 9 in the lighter grey and 10 to 19 in the
        // darker; the probes sit on both sides of each change.
        QCOMPARE(opaque(shot.pixel(20, 5)), qRgb(83, 83, 83));
        QCOMPARE(opaque(shot.pixel(20, 9)), qRgb(83, 83, 83));
        QCOMPARE(opaque(shot.pixel(20, 10)), qRgb(66, 66, 66));
        QCOMPARE(opaque(shot.pixel(20, 19)), qRgb(66, 66, 66));
        QCOMPARE(opaque(shot.pixel(20, 20)), qRgb(0, 0, 0));
        QCOMPARE(qAlpha(shot.pixel(0, 15)), 217);
        // A frame just outside the visible field, none round the hidden one.
        QCOMPARE(opaque(shot.pixel(119, 240)), qRgb(221, 221, 221));
        // The field covers x 120 to 309 and y 241 to 258, so its one-pixel frame runs along x 119
        // and 310 and along y 240 and 259. Pixel (118, 240) is already outside it.
        QCOMPARE(opaque(shot.pixel(310, 259)), qRgb(221, 221, 221));
        QCOMPARE(opaque(shot.pixel(200, 240)), qRgb(221, 221, 221));
        QCOMPARE(opaque(shot.pixel(119, 250)), qRgb(221, 221, 221));
        QCOMPARE(opaque(shot.pixel(118, 240)), qRgb(0, 0, 0));
        // The hidden field starts at (120, 300), so its frame would have its corner here.
        QCOMPARE(opaque(shot.pixel(119, 299)), qRgb(0, 0, 0));
    }

    void titleIsCentredInTheHeader()
    {
        PanelFixture fixture;
        fixture.panel.setWindowTitle(QStringLiteral("Profiles"));
        QVERIFY(qAlpha(fixture.panel.shot().pixel(165, 10)) > 0);
        // Looks only at the 20 header rows, which keeps the white label at y 240 out of the
        // result. Columns come in rising order, one entry each, so first() and last() are the
        // edges of the title.
        const auto whiteColumns = [](const QImage &shot) {
            QList<int> columns;
            for (int x = 0; x < shot.width(); ++x)
                for (int y = 0; y < 20; ++y)
                    if (opaque(shot.pixel(x, y)) == qRgb(255, 255, 255)) {
                        columns << x;
                        break;
                    }
            return columns;
        };
        // The title is part of the picture: it shows after DoRefresh(true).
        QVERIFY(whiteColumns(fixture.panel.shot()).isEmpty());
        fixture.panel.DoRefresh(true);
        const QList<int> columns = whiteColumns(fixture.panel.shot());
        QVERIFY(!columns.isEmpty());
        // For a centred title the first and last columns add up to 329, as 0 and 329 do. A
        // difference of 3 in the sum allows the title to sit 1.5 pixels off centre.
        QVERIFY(qAbs(columns.first() + columns.last() - 329) <= 3);
    }

    // The frames belong to the picture: a moved field keeps its old frame
    // until DoRefresh(true) or a change of the panel's size.
    void framesFollowTheFieldsOnRefresh()
    {
        PanelFixture fixture;
        Panel &panel = fixture.panel;
        // The field's new frame has its top at y 350, and the field now shown would have its own
        // at y 299. Neither may appear before the full refresh.
        panel.field->move(120, 351);
        panel.hiddenField->show();
        QCOMPARE(opaque(panel.shot().pixel(119, 240)), qRgb(221, 221, 221));
        panel.DoRefresh(false);
        QCOMPARE(opaque(panel.shot().pixel(119, 240)), qRgb(221, 221, 221));
        panel.DoRefresh(true);
        QImage shot = panel.shot();
        QCOMPARE(opaque(shot.pixel(119, 240)), qRgb(0, 0, 0));
        QCOMPARE(opaque(shot.pixel(119, 350)), qRgb(221, 221, 221));
        QCOMPARE(opaque(shot.pixel(119, 299)), qRgb(221, 221, 221));

        panel.hiddenField->hide();
        // The change of height alone has to rebuild the picture, as no DoRefresh follows. Row 425
        // exists only at the new height, so its opacity shows that the body grew too.
        panel.resize(330, 430);
        shot = panel.shot();
        QCOMPARE(opaque(shot.pixel(119, 299)), qRgb(0, 0, 0));
        QCOMPARE(qAlpha(shot.pixel(165, 425)), 217);
    }

    void drag_data()
    {
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("moved");
        // The press is at (50, 50); the screen's free area starts at its top.
        QTest::newRow("right and down") << QPoint(100, 100) << QPoint(80, 90) << QPoint(130, 140);
        // The panel moves by pointer minus press: (-150, 20) - (50, 50) is (-200, -30), which
        // takes (100, 100) to (-100, 70).
        QTest::newRow("left and up, no bound") << QPoint(100, 100) << QPoint(-150, 20) << QPoint(-100, 70);
        // The pointer is 250 above the press, which would put the top at -150; it is held at 0.
        QTest::newRow("up past the top stops at the top") << QPoint(100, 100) << QPoint(50, -200) << QPoint(100, 0);
        QTest::newRow("down, no bound") << QPoint(100, 100) << QPoint(50, 900) << QPoint(100, 950);
        // The pointer moves by (40, 0). A top of -30 stays as it is, so the bound applies to
        // upward movement and does not pull the panel down.
        QTest::newRow("sideways leaves a top above the free area")
            << QPoint(100, -30) << QPoint(90, 50) << QPoint(140, -30);
    }

    void drag()
    {
        QFETCH(QPoint, start);
        QFETCH(QPoint, pointer);
        PanelFixture fixture;
        Panel &panel = fixture.panel;
        // The expected positions in the table hold only where the free area starts at 0, so this
        // is checked first.
        QCOMPARE(panel.screen()->availableGeometry().top(), 0);
        panel.move(start);
        // A window system may carry out a move later, so the position is polled; the press must
        // not come before the panel is in place.
        QTRY_COMPARE(panel.pos(), start);
        QList<QPoint> downs;
        connect(&panel, &WNDOSXFloatingWindow::MouseDown, &panel, [&downs](int x, int y) { downs << QPoint(x, y); });
        QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(downs, QList<QPoint>{QPoint(50, 50)});
        QTest::mouseMove(&panel, pointer);
        QFETCH(QPoint, moved);
        QTRY_COMPARE(panel.pos(), moved);
        QTest::mouseRelease(&panel, Qt::LeftButton, {}, pointer);
    }

    void closeFadesOut_data()
    {
        QTest::addColumn<int>("closes");
        QTest::newRow("one close") << 1;
        QTest::newRow("closed again while fading") << 3;
    }

    void closeFadesOut()
    {
        QFETCH(int, closes);
        PanelFixture fixture;
        Panel &panel = fixture.panel;
        SteppedAnimations animations;
        // QWidget::close() returns false when the window refuses to close, as the panel does on
        // each call while it fades.
        for (int i = 0; i < closes; ++i)
            QVERIFY(!panel.close());
        QVERIFY(panel.isFading());
        QVERIFY(panel.isVisible());
        // Fading for 0.3 s: part way, then at its very end, then gone.
        animations.advanceBy(150);
        QVERIFY(panel.windowOpacity() > 0.0 && panel.windowOpacity() < 1.0);
        QVERIFY(panel.isVisible());
        animations.advanceBy(140);
        QVERIFY(panel.isFading());
        QVERIFY(panel.isVisible());
        animations.advanceBy(20);
        QVERIFY(!panel.isVisible());
        QVERIFY(!panel.isFading());
        // Shown again, the panel is whole.
        QCOMPARE(panel.windowOpacity(), 1.0);
        panel.show();
        QVERIFY(panel.isVisible());
    }

    // A panel that was never shown has nothing to fade, so close() is accepted and returns true.
    void closeBeforeShowingClosesAtOnce()
    {
        HudTestApp program;
        Panel panel;
        QVERIFY(panel.close());
        QVERIFY(!panel.isFading());
    }

    // Last: once the program quits it stays quitting.
    void quittingClosesAtOnce_data()
    {
        QTest::addColumn<int>("fadeFor");
        QTest::newRow("quit part way through a fade") << 100;
        // A negative time means that no fade is started before the quit.
        QTest::newRow("quit with the panel shown") << -1;
    }

    void quittingClosesAtOnce()
    {
        QFETCH(int, fadeFor);
        PanelFixture fixture;
        Panel &panel = fixture.panel;
        SteppedAnimations animations;
        // 100 ms is a third of the fade, so the quit finds the panel half transparent and must
        // both end the fade and restore full opacity.
        if (fadeFor >= 0) {
            panel.close();
            animations.advanceBy(fadeFor);
            QVERIFY(panel.isFading());
        }
        Quitting::closeAllWindows();
        QVERIFY(!panel.isVisible());
        QVERIFY(!panel.isFading());
        QCOMPARE(panel.windowOpacity(), 1.0);
    }
};

// Supplies main() with an application object and runs the slots in the order of their declaration.
// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFloatingWindow)
#include "tst_floatingwindow.moc"
