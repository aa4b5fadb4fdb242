/*
 * Checks the bar at the bottom of the main window: where its buttons stand, what a press, a drag
 * and a release do, and how it is painted. The geometry is tested first by plain function calls
 * with an invented text width, then through a real window. There a Scene starts the application, a
 * Spot is resolved against the bar's current layout, and mouse events go to the bar. A press sets
 * a flag in BottombarButtons, dragging off the button clears it, and the release acts on what is
 * still held, which one shared helper checks for the press and the drag tests.
 */
#include "ActionBar.h"
#include "ActionBarGeometry.h"
#include "AuxiliaryWindows.h"
#include "F_Princ.h"

#include "PaintedWindow.h"
#include "StartedApp.h"
#include "TestHome.h"

#include <QMenu>
#include <QProgressBar>
#include <QtTest>

using ActionBarGeometry::Button;
using ActionBarGeometry::Layout;

// Lets Button be a column of the test tables, whose values addColumn and QFETCH pass through Qt's
// meta-type system.
Q_DECLARE_METATYPE(Button)

namespace {

struct RecordingInspector : AuxiliaryWindow
{
    // Counts the calls instead of opening a window, so a test can tell that the info button acted,
    // and that it acted once.
    void Show() override { ++shown; }
    int shown = 0;
};

// The main window over a started application, its inspector recorded, with
// the copy buttons disabled or not and a copy running or not.
struct Scene
{
    // The body runs after the members are built, so the factories serve what the window asks for
    // later, not its construction. They capture this scene and hand out its own members, so the
    // scene must stay in place and outlive their use.
    explicit Scene(bool goDisabled = true, bool copying = false)
    {
        AuxiliaryWindowFactories factories;
        factories.newVersion = [this] { return &started.updates; };
        factories.inspector = [this] { return &inspector; };
        setAuxiliaryWindowFactories(factories);
        // Both flags are written directly, with no evaluation of the ticked items, so that a test
        // can also combine states such as a running copy with disabled buttons.
        window.GoDisabled = goDisabled;
        window.copyEngine().Copying = copying;
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the window comes after the home, the application and the inspector it works
    // with, and goes before them.
    TestHome home;
    StartedApp started;
    RecordingInspector inspector;
    // The word class makes the name mean the type even where a variable or function of the same
    // name hides it.
    class F_Princ window;
};

// Where a point of the bar lies: a fixed column, or a column counted from a
// bound that the copy buttons' width places.
enum class From { Left, RightEdge, CopyArea, Divider };

// A spot is kept relative because the copy buttons' width follows their captions' measured widths;
// a fixed column would miss its target with another font. The default row 16 lies inside the
// pressable rows 7 to 27.
struct Spot
{
    From from;
    int dx;
    int y = 16;
};

QPoint resolve(const Layout &layout, const Spot &spot)
{
    // With W 726, GoWidth 115 and GoWidthR 46, CopyArea 0 is column 581, where the capsule's left
    // cap is drawn, and Divider 0 is column 651, one to the right of the divider drawn at 650.
    switch (spot.from) {
    case From::RightEdge:
        return QPoint(layout.W + spot.dx, spot.y);
    case From::CopyArea:
        return QPoint(layout.W - 30 - layout.GoWidth + spot.dx, spot.y);
    case From::Divider:
        return QPoint(layout.W - 29 - layout.GoWidthR + spot.dx, spot.y);
    default:
        return QPoint(spot.dx, spot.y);
    }
}

Button held(const ActionBarButtons &buttons)
{
    // The first flag found set wins, so two flags set together would show as one button. A result
    // of None does prove that all four are clear, which is what the checks after a release rely
    // on.
    if (buttons.AddDown)
        return Button::Add;
    if (buttons.InfoPressed)
        return Button::Info;
    if (buttons.GoLeftDown)
        return Button::Left;
    return buttons.GoRightDown ? Button::Right : Button::None;
}

// The release acts on the button held, and only on it; the two copy buttons
// show through the direction of the copy they start, so it is set to the
// other one before. With no destination kind shown, a copy they start ends
// at once. Every button is released after it.
void releaseActsOn(Scene &scene, const QPoint &at, Button expected)
{
    // A failed check in this helper leaves the helper and marks the test as failed, but the
    // calling test function goes on from there.
    class F_Princ &window = scene.window;
    CopyEngine &engine = window.copyEngine();
    const bool copying = engine.Copying;
    // For Left the flag starts false and must end true; for Right it starts true and must end
    // false. For the other buttons it starts true and must stay so.
    engine.DistantLocal = expected != Button::Left;
    // A marker text: afterwards it is still there if no copy was touched, empty if one was
    // stopped, and "Copy Canceled" if one was started and ended at once.
    engine.StatusValue = QStringLiteral("status");
    QTest::mouseRelease(window.Bottombar, Qt::LeftButton, {}, at);
    QCOMPARE(window.ContextualMenu1->isVisible(), expected == Button::Add);
    QCOMPARE(scene.inspector.shown, expected == Button::Info ? 1 : 0);
    // The same button has two meanings: during a copy Left is Stop, otherwise it starts a copy.
    // Right starts one too, but no copy can be started while another runs.
    const bool stopped = copying && expected == Button::Left;
    const bool started = !copying && (expected == Button::Left || expected == Button::Right);
    // With no copy running before, this expects false even for a started copy, as that one has
    // already ended; the status below tells the two cases apart.
    QCOMPARE(engine.Copying, copying && !stopped);
    QCOMPARE(engine.StatusValue, stopped ? QString() : started ? QStringLiteral("Copy Canceled") : QStringLiteral("status"));
    // During a copy Left means Stop, so the direction expected of a started copy does not apply.
    if (!copying)
        QCOMPARE(engine.DistantLocal, expected != Button::Right);
    QCOMPARE(held(window.BottombarButtons), Button::None);
    // The dragging flags are kept apart from the held ones, so they are checked on their own; all
    // eight must be clear before the next press.
    QVERIFY(!window.BottombarButtons.AddDragging && !window.BottombarButtons.InfoDragging
            && !window.BottombarButtons.GoLeftDragging && !window.BottombarButtons.GoRightDragging);
    // Closes the menu that a release on the add button opened, so that it does not stay up after
    // the check.
    window.ContextualMenu1->hide();
}

// The darkest colour in `area`: the fill of the caption's glyphs.
QColor darkest(const QImage &image, const QRect &area)
{
    // White is the start value, so any darker pixel replaces it, and a wholly white area gives
    // white. Pixels on the edge of a glyph are blended with the lighter background, so the minimum
    // is the text's own colour.
    QColor darkest(Qt::white);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) < qGray(darkest.rgb()))
                darkest = image.pixelColor(x, y);
        }
    }
    return darkest;
}

void activate(QWidget &window)
{
    // Activation goes through the window system and takes effect later, hence the wait before
    // anything that depends on the active state is painted.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class TestActionBar : public QObject
{
    Q_OBJECT

private slots:
    void captions_data()
    {
        // Kind 1 alone has its own pair of captions; 0, 2 and 3 share the other. A running copy
        // overrides the kind, and its empty right caption is what makes the layout a single
        // button.
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("copying");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::newRow("no kind") << 0 << false << "Receive" << "Send";
        QTest::newRow("a folder") << 1 << false << "Restore" << "Archive";
        QTest::newRow("a computer") << 2 << false << "Receive" << "Send";
        QTest::newRow("an account") << 3 << false << "Receive" << "Send";
        QTest::newRow("copying to a folder") << 1 << true << "Stop copy" << "";
        QTest::newRow("copying to a computer") << 2 << true << "Stop copy" << "";
    }

    void captions()
    {
        QFETCH(int, index);
        QFETCH(bool, copying);
        QFETCH(QString, left);
        QFETCH(QString, right);
        const ActionBarGeometry::Captions captions = ActionBarGeometry::captions(index, copying);
        QCOMPARE(captions.left, left);
        QCOMPARE(captions.right, right);
    }

    // The capsule from its captions' widths, 7.6 pixels a character here:
    // the widths are taken to whole pixels after they are added up, and the
    // pieces meet end to end, up to 30 pixels from the bar's right edge.
    void layoutFromCaptions()
    {
        // "Receive" has 7 characters and so 53.2 pixels, "Send" 4 and so 30.4. Fractions like
        // these show where the layout cuts to whole pixels.
        const auto width = [](const QString &text) { return 7.6 * text.size(); };
        const Layout two = ActionBarGeometry::layout(726, {"Receive", "Send"}, width);
        QVERIFY(two.twoButtons);
        QCOMPARE(two.GoWidth, 115); // 53.2 + 16 + 30.4, then 16
        QCOMPARE(two.GoWidthR, 46);
        // The capsule ends at 726 - 30 = 696 and so begins at 696 - 115 = 581. The caps are 3
        // pixels wide: the left middle runs from 584 for 66 pixels up to the divider at 650, the
        // right one for 43 pixels up to the cap at 693. Each caption starts 8 pixels into its
        // button.
        QCOMPARE(two.leftCap, QPoint(581, 5));
        QCOMPARE(two.leftMiddle, QRect(584, 5, 66, 22));
        QCOMPARE(two.dividerX, 650);
        QCOMPARE(two.rightMiddle, QRect(650, 5, 43, 22));
        QCOMPARE(two.rightCap, QPoint(693, 5));
        QCOMPARE(two.leftCaption, QPoint(589, 20));
        QCOMPARE(two.rightCaption, QPoint(658, 20));
        // The progress bar ends at 467 + 100 = 567, which leaves 14 pixels before the capsule at
        // 581.
        QCOMPARE(ActionBarGeometry::progressBarPlace(two, 388, 32, QSize(100, 13)), QRect(467, 399, 100, 13));

        const Layout one = ActionBarGeometry::layout(726, {"Stop copy", QString()}, width);
        QVERIFY(!one.twoButtons);
        // Nine characters make 68.4 pixels, cut to 68, plus 16. The capsule then starts at 696 -
        // 84 = 612, and its one middle piece fills the 78 pixels between the two caps.
        QCOMPARE(one.GoWidth, 84);
        QCOMPARE(one.leftCap, QPoint(612, 5));
        QCOMPARE(one.leftMiddle, QRect(615, 5, 78, 22));
        QVERIFY(!one.dividerX && !one.rightMiddle && !one.rightCaption);
        QCOMPARE(one.rightCap, QPoint(693, 5));
        QCOMPARE(one.leftCaption, QPoint(620, 20));
    }

    void pressAreas_data()
    {
        // The rows come in pairs on either side of a bound. They place the add button in columns
        // 31 to 66 and the info button in 68 to 103, with column 67 belonging to neither, and rows
        // 7 to 27 as the pressable height.
        QTest::addColumn<Spot>("spot");
        QTest::addColumn<bool>("goDisabled");
        QTest::addColumn<bool>("copying");
        QTest::addColumn<Button>("button");
        QTest::newRow("y 6") << Spot{From::Left, 48, 6} << false << false << Button::None;
        QTest::newRow("y 7") << Spot{From::Left, 48, 7} << false << false << Button::Add;
        QTest::newRow("y 27") << Spot{From::Left, 48, 27} << false << false << Button::Add;
        QTest::newRow("y 28") << Spot{From::Left, 48, 28} << false << false << Button::None;
        QTest::newRow("x 30") << Spot{From::Left, 30} << false << false << Button::None;
        QTest::newRow("x 31") << Spot{From::Left, 31} << false << false << Button::Add;
        QTest::newRow("x 66") << Spot{From::Left, 66} << false << false << Button::Add;
        QTest::newRow("x 67") << Spot{From::Left, 67} << false << false << Button::None;
        QTest::newRow("x 68") << Spot{From::Left, 68} << false << false << Button::Info;
        QTest::newRow("x 103") << Spot{From::Left, 103} << false << false << Button::Info;
        QTest::newRow("x 104") << Spot{From::Left, 104} << false << false << Button::None;
        QTest::newRow("the status") << Spot{From::Left, 300} << false << false << Button::None;
        QTest::newRow("the capsule's left bound") << Spot{From::CopyArea, 0} << false << false << Button::None;
        QTest::newRow("the capsule's second column") << Spot{From::CopyArea, 1} << false << false << Button::Left;
        QTest::newRow("left of the divider") << Spot{From::Divider, -1} << false << false << Button::Left;
        // The column at this bound belongs to neither copy button, so the left one ends a column
        // before it and the right one starts a column after it.
        QTest::newRow("right of the divider") << Spot{From::Divider, 0} << false << false << Button::None;
        QTest::newRow("further right") << Spot{From::Divider, 1} << false << false << Button::Right;
        QTest::newRow("W - 31") << Spot{From::RightEdge, -31} << false << false << Button::Right;
        QTest::newRow("W - 30") << Spot{From::RightEdge, -30} << false << false << Button::None;
        QTest::newRow("disabled copy buttons") << Spot{From::Divider, -1} << true << false << Button::None;
        QTest::newRow("the add button, copy buttons disabled") << Spot{From::Left, 48} << true << false << Button::Add;
        // While a copy runs, Stop takes the whole capsule, including the part where the right
        // button was, and works although the copy buttons are marked disabled.
        QTest::newRow("Stop, over the former right button")
            << Spot{From::RightEdge, -31} << true << true << Button::Left;
        QTest::newRow("Stop, its second column") << Spot{From::CopyArea, 1} << true << true << Button::Left;
        QTest::newRow("Stop, its left bound") << Spot{From::CopyArea, 0} << true << true << Button::None;
    }

    // Presses made before the bar was ever painted: its layout is already the
    // one it paints. The release acts on the button pressed.
    void pressAreas()
    {
        QFETCH(Spot, spot);
        QFETCH(bool, goDisabled);
        QFETCH(bool, copying);
        QFETCH(Button, button);
        Scene scene(goDisabled, copying);
        class F_Princ &window = scene.window;
        // The same point serves the press and the release, so the release finds the pointer where
        // the button was taken.
        const QPoint at = resolve(window.Bottombar->layout(), spot);
        QTest::mousePress(window.Bottombar, Qt::LeftButton, {}, at);
        QCOMPARE(held(window.BottombarButtons), button);
        releaseActsOn(scene, at, button);
    }

    void dragging_data()
    {
        // Each row gives a press, the moves after it and the button that must still be held at the
        // end. Coming back onto the pressed button takes it again, but a drag never hands the
        // press to another button, nor takes one if it began on none.
        QTest::addColumn<Spot>("pressed");
        QTest::addColumn<QList<Spot>>("moves");
        QTest::addColumn<bool>("copying");
        QTest::addColumn<Button>("held");
        const Spot add{From::Left, 48};
        const Spot info{From::Left, 85};
        const Spot left{From::Divider, -20};
        const Spot right{From::RightEdge, -40};
        QTest::newRow("add, released where pressed") << add << QList<Spot>{} << false << Button::Add;
        QTest::newRow("add, moved on it") << add << QList<Spot>{{From::Left, 40}} << false << Button::Add;
        QTest::newRow("add, dragged out") << add << QList<Spot>{{From::Left, 200}} << false << Button::None;
        QTest::newRow("add, out and back") << add << QList<Spot>{{From::Left, 200}, add} << false << Button::Add;
        QTest::newRow("add, out on its left edge") << add << QList<Spot>{{From::Left, 30}} << false << Button::None;
        QTest::newRow("info, out below and back")
            << info << QList<Spot>{{From::Left, 85, 28}, info} << false << Button::Info;
        QTest::newRow("from the status onto add") << Spot{From::Left, 150} << QList<Spot>{add} << false << Button::None;
        QTest::newRow("add onto info") << add << QList<Spot>{info} << false << Button::None;
        QTest::newRow("left onto right") << left << QList<Spot>{right} << false << Button::None;
        QTest::newRow("right, out and back")
            << right << QList<Spot>{{From::Left, 300}, right} << false << Button::Right;
        // The area that keeps a button during a drag is narrower here than the one that takes it:
        // a press in this column holds Left, as the press table shows, yet a move reported at the
        // very same point lets it go.
        QTest::newRow("the capsule's second column, not moved")
            << Spot{From::CopyArea, 1} << QList<Spot>{{From::CopyArea, 1}} << false << Button::None;
        QTest::newRow("Stop, over the former right button") << left << QList<Spot>{right} << true << Button::Left;
    }

    void dragging()
    {
        QFETCH(Spot, pressed);
        QFETCH(QList<Spot>, moves);
        QFETCH(bool, copying);
        QFETCH(Button, held);
        // One column sets both flags: the Stop row runs with the copy buttons disabled, the other
        // rows with them enabled.
        Scene scene(copying, copying);
        class F_Princ &window = scene.window;
        const Layout layout = window.Bottombar->layout();
        QPoint at = resolve(layout, pressed);
        QTest::mousePress(window.Bottombar, Qt::LeftButton, {}, at);
        // `at` ends as the last place moved to, or stays the pressed one when there are no moves,
        // and the release is sent there.
        for (const Spot &move : moves) {
            at = resolve(layout, move);
            QTest::mouseMove(window.Bottombar, at);
        }
        // The fetched column named held hides the helper function here, so the function is called
        // with its scope.
        QCOMPARE(::held(window.BottombarButtons), held);
        releaseActsOn(scene, at, held);
    }

    // The progress bar stands left of the copy buttons once a copy has
    // changed their width, and follows them when it ends.
    void progressBarPlace()
    {
        Scene scene;
        class F_Princ &window = scene.window;
        window.copyEngine().Copying = true;
        // The flag above was set directly, so the bar's place is read only after a status has been
        // set during the copy.
        window.StatusIt(QStringLiteral("Preparing copy"));
        const Layout copying = window.Bottombar->layout();
        QVERIFY(!copying.twoButtons);
        // The 44 are the 30 pixels right of the capsule and the 14 between it and the progress
        // bar. A Stop capsule 84 wide would put the bar at 726 - 44 - 84 - 100 = 498.
        QCOMPARE(window.ProgressBar2->geometry(), QRect(726 - 44 - copying.GoWidth - 100, 399, 100, 13));

        window.FinSync(false);
        const Layout idle = window.Bottombar->layout();
        QVERIFY(idle.twoButtons);
        // QRect::right() is the last column inside the rectangle, one less than left plus width,
        // hence the + 1.
        QCOMPARE(window.ProgressBar2->geometry().right() + 1, 726 - 44 - idle.GoWidth);
    }

    // A copy that ends on its own while Stop is held leaves the two copy
    // buttons under the pointer: the press is let go, and its release starts
    // no copy.
    void stopHeldAsTheCopyEnds()
    {
        Scene scene(true, true);
        class F_Princ &window = scene.window;
        // A spot 20 pixels left of the divider bound is on Stop now and on the left copy button
        // once the copy has ended.
        const QPoint at = resolve(window.Bottombar->layout(), {From::Divider, -20});
        QTest::mousePress(window.Bottombar, Qt::LeftButton, {}, at);
        QCOMPARE(held(window.BottombarButtons), Button::Left);
        window.FinSync(true);
        QCOMPARE(held(window.BottombarButtons), Button::None);
        QVERIFY(!showsPicture(painted(*window.Bottombar), window.Bottombar->layout().leftCap,
                              builtPicture(QStringLiteral("button_metal_left-P.png"))));
        QTest::mouseRelease(window.Bottombar, Qt::LeftButton, {}, at);
        QVERIFY(!window.copyEngine().Copying);
        // With no destination kind a started copy would end at once, so Copying is false either
        // way. The status is the proof: a started copy would have replaced it with "Copy
        // Canceled".
        QCOMPARE(window.copyEngine().StatusValue, QStringLiteral("Copy Completed"));
    }

    void captionColour_data()
    {
        // The third row has the disabled flag set as in the first, yet expects the enabled colour,
        // because Stop must stay usable.
        QTest::addColumn<bool>("goDisabled");
        QTest::addColumn<bool>("copying");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("disabled") << true << false << QColor(135, 135, 135);
        QTest::newRow("enabled") << false << false << QColor(47, 47, 47);
        QTest::newRow("Stop, whatever the evaluation says") << true << true << QColor(47, 47, 47);
    }

    void captionColour()
    {
        QFETCH(bool, goDisabled);
        QFETCH(bool, copying);
        QFETCH(QColor, colour);
        Scene scene(goDisabled, copying);
        class F_Princ &window = scene.window;
        const Layout layout = window.Bottombar->layout();
        // The left caption, clear of the divider.
        const int captionEnd = layout.dividerX.value_or(layout.rightCap.x()) - 1;
        // The area stops one column before the divider, or before the right cap when there is a
        // single button and no divider. With the widths of the layout test that is columns 589 to
        // 649, or 620 to 692.
        const QRect captions(QPoint(layout.leftCaption.x(), 9), QPoint(captionEnd, 20));
        QCOMPARE(darkest(painted(*window.Bottombar), captions), colour);
    }

    // A held button shows its pressed picture, the others their normal one.
    void heldButtonsDrawnPressed()
    {
        Scene scene(false);
        class F_Princ &window = scene.window;
        const Layout layout = window.Bottombar->layout();
        QTest::mousePress(window.Bottombar, Qt::LeftButton, {}, resolve(layout, {From::Divider, -20}));
        QImage bar = painted(*window.Bottombar);
        QVERIFY(showsPicture(bar, layout.leftCap, builtPicture(QStringLiteral("button_metal_left-P.png"))));
        QVERIFY(showsPicture(bar, layout.rightCap, builtPicture(QStringLiteral("button_metal_right-N.png"))));
        QVERIFY(showsPicture(bar, QPoint(30, 5), builtPicture(QStringLiteral("add-N.png"))));
        // Dragging off the button before releasing lets the press go, so no copy starts. The add
        // button is treated the same way below, so that its menu stays closed.
        QTest::mouseMove(window.Bottombar, QPoint(300, 16));
        QTest::mouseRelease(window.Bottombar, Qt::LeftButton, {}, QPoint(300, 16));

        QTest::mousePress(window.Bottombar, Qt::LeftButton, {}, QPoint(48, 16));
        bar = painted(*window.Bottombar);
        QVERIFY(showsPicture(bar, QPoint(30, 5), builtPicture(QStringLiteral("add-P.png"))));
        QVERIFY(showsPicture(bar, layout.leftCap, builtPicture(QStringLiteral("button_metal_left-N.png"))));
        // Set while the button is still held: the disabled picture must win over the pressed one.
        window.AddDisabled = true;
        QVERIFY(showsPicture(painted(*window.Bottombar), QPoint(30, 5), builtPicture(QStringLiteral("add-D.png"))));
        QTest::mouseMove(window.Bottombar, QPoint(300, 16));
        QTest::mouseRelease(window.Bottombar, Qt::LeftButton, {}, QPoint(300, 16));
    }

    // The background follows the window's state; the status text stands
    // after the source tree.
    void backgroundAndStatus()
    {
        Scene scene;
        class F_Princ &window = scene.window;
        window.StatusIt(QStringLiteral("Preparing copy"));
        activate(window);
        QImage bar = painted(*window.Bottombar);
        QCOMPARE(bar.pixelColor(10, 0), QColor(104, 104, 104));
        QCOMPARE(bar.pixelColor(10, 1), QColor(224, 224, 224));
        QCOMPARE(bar.pixelColor(10, 16), QColor(167, 167, 167));
        // -1 means no dark pixel found yet and also keeps both loops running; the first hit ends
        // them. The search starts at 150, clear of the info button, which ends at 103.
        int firstInk = -1;
        for (int x = 150; x < 400 && firstInk < 0; ++x) {
            for (int y = 8; y <= 21 && firstInk < 0; ++y) {
                if (qGray(bar.pixel(x, y)) < 100)
                    firstInk = x;
            }
        }
        // Three columns are accepted because the first letter's ink may begin slightly to the
        // right of where its text is placed.
        QVERIFY2(firstInk >= 212 && firstInk <= 214, qPrintable(QString::number(firstInk)));

        // Activating another window makes the main one inactive: the background at row 16 goes
        // from 167 to the lighter 216, while the top line stays at 104.
        QWidget other;
        other.show();
        activate(other);
        bar = painted(*window.Bottombar);
        QCOMPARE(bar.pixelColor(10, 0), QColor(104, 104, 104));
        QCOMPARE(bar.pixelColor(10, 16), QColor(216, 216, 216));
    }

    void statusFitted_data()
    {
        QTest::addColumn<bool>("copying");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("reason");
        // "smaller" means a text size below the usual 12. The last row's text does not fit at the
        // smallest size either, so its wording may be cut.
        QTest::addColumn<bool>("smaller");
        const QString firewall = QStringLiteral("Can't connect to host: check your connection and firewall (see help)");
        const QString failed = QStringLiteral("Some errors occured. Copy Canceled.");
        QTest::newRow("short, at its size") << false << QStringLiteral("Copy Completed") << QString() << false;
        QTest::newRow("long, smaller") << false << firewall << QString() << true;
        QTest::newRow("a failure and its reason") << false << failed << QStringLiteral("No space left on device") << true;
        QTest::newRow("long, during a copy") << true << QStringLiteral("Copying files : ") + firewall << QString() << true;
        QTest::newRow("too long even at the smallest size")
            << false << failed << QStringLiteral("rsync: connection unexpectedly closed (0 bytes received so far) "
                                                 "[sender] and a great deal more than fits in the window")
            << true;
    }

    // The status line, with the reason of a failure beside it, ends before
    // the copy buttons, or before the progress bar while a copy runs.
    void statusFitted()
    {
        QFETCH(bool, copying);
        QFETCH(QString, status);
        QFETCH(QString, reason);
        QFETCH(bool, smaller);
        Scene scene(true, copying);
        class F_Princ &window = scene.window;
        // The status comes first, because setting one drops the failure's reason. The refresh then
        // has the bar take in the reason, which was assigned without going through StatusIt.
        window.StatusIt(status);
        window.copyEngine().FailureReason = reason;
        window.Bottombar->refresh();
        const ActionBarGeometry::StatusLine line = window.Bottombar->statusLine();
        QCOMPARE(line.size < 12, smaller);
        QVERIFY(line.size >= 8);
        // A line that still ends in the closing bracket was not cut, so it must match in full;
        // otherwise just its beginning is compared. The reason is tested first because the
        // firewall status ends in a bracket of its own.
        if (!reason.isEmpty() && line.text.endsWith(QLatin1Char(')')))
            QCOMPARE(line.text, status + QStringLiteral(" (") + reason + QLatin1Char(')'));
        else
            QVERIFY(line.text.startsWith(status.left(10)));
        const int end = copying ? window.ProgressBar2->x() : window.Bottombar->layout().leftCap.x();
        const QImage bar = painted(*window.Bottombar);
        int lastInk = -1;
        for (int x = 212; x < end + 40 && x < bar.width(); ++x) {
            for (int y = 8; y <= 24; ++y) {
                if (qGray(bar.pixel(x, y)) < 60 && x < end)
                    lastInk = x;
            }
        }
        // The first bound proves that some text was drawn at all, the second that it keeps its
        // distance: with an end at 581 the last ink may be in column 576 at most.
        QVERIFY2(lastInk > 212 && lastInk < end - 4, qPrintable(QStringLiteral("%1 %2").arg(lastInk).arg(end)));
        // Nothing of the status stands between its end and the buttons.
        for (int x = lastInk + 1; x < end; ++x) {
            for (int y = 12; y <= 21; ++y)
                QVERIFY(qGray(bar.pixel(x, y)) >= 60);
        }
    }

    // A status set anew goes without the reason of the failure before.
    void reasonGoesWithItsStatus()
    {
        Scene scene;
        class F_Princ &window = scene.window;
        window.StatusIt(QStringLiteral("Some errors occured. Copy Canceled."));
        window.copyEngine().FailureReason = QStringLiteral("Permission denied");
        // Set after the reason, so a reason that survived would show in brackets behind the new
        // text.
        window.StatusIt(QStringLiteral("Preparing copy"));
        QCOMPARE(window.Bottombar->statusLine().text, QStringLiteral("Preparing copy"));
    }
};

// Supplies main() with an application object and runs the slots in the order they are declared.
// The .moc file is included below because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestActionBar)
#include "tst_actionbar.moc"
