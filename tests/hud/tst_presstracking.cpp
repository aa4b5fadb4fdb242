// One press-tracking table for every pressable control of the kit.

#include "HUDButton.h"
#include "HUDCheckBox.h"
#include "HUDCloseButton.h"
#include "HUDPopupMenu.h"
#include "HUDRadioButton.h"
#include "HudTestApp.h"
#include "MouseSteps.h"

#include <QCloseEvent>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A window that counts the closes it is asked for, and refuses them.
class CountingWindow : public QWidget
{
public:
    int closes = 0;

protected:
    // Ignoring the event makes QWidget::close() leave the window open, so the control under test
    // stays visible after the click.
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        event->ignore();
    }
};

// One control of each kind, in a window, with what its clicks do.
struct Subject
{
    // Owned by the window it was made in, as its Qt child; it must not be deleted through the
    // subject or used after that window is gone.
    PressTrackingControl *control = nullptr;
    // Reads the click count from wherever the kind keeps it: the window's closes for the close
    // box, the shared counter for the others.
    std::function<int()> actions;
    std::function<bool()> value;
};

// Builds the control named by kind; a name that matches no branch gives a check box. The closures
// hold references to window and actions, so both must outlive the subject.
Subject makeSubject(const QString &kind, CountingWindow &window, int &actions)
{
    Subject subject;
    subject.actions = [&actions] { return actions; };
    subject.value = [] { return false; };
    if (kind == QLatin1String("close box")) {
        subject.control = new HUDCloseButton(&window);
        subject.actions = [&window] { return window.closes; };
    } else if (kind == QLatin1String("button")) {
        auto *button = new HUDButton(&window);
        QObject::connect(button, &HUDButton::Action, [&actions] { ++actions; });
        subject.control = button;
    } else if (kind == QLatin1String("pop-up")) {
        subject.control = new HUDPopupMenu(&window);
    } else {
        // The conditional operator needs a common type for two unrelated pointers; with the first
        // cast to the base class, the second converts by itself.
        HUDToggleControl *toggle = kind == QLatin1String("radio")
            ? static_cast<HUDToggleControl *>(new HUDRadioButton(&window))
            : new HUDCheckBox(&window);
        toggle->Caption = QStringLiteral("Every");
        QObject::connect(toggle, &HUDToggleControl::Action, [&actions] { ++actions; });
        subject.value = [toggle] { return toggle->Value; };
        subject.control = toggle;
    }
    subject.control->setGeometry(10, 10, 110, 20);
    return subject;
}

// A step, at a place worked out from the control's size (a radio button
// sets its own width when it paints).
struct Stroke
{
    Step step;
    // A function and not a fixed point, so that the place is worked out from the size the control
    // has when the step is performed.
    QPoint (*at)(QSize);
};
QPoint centre(QSize s)
{
    return {s.width() / 2, s.height() / 2};
}
QPoint outside(QSize s)
{
    return {s.width() + 20, s.height() / 2};
}
// Still a pixel of the widget, yet the drag scenarios expect Down to be false here.
QPoint leftColumn(QSize s)
{
    return {0, s.height() / 2};
}
QPoint topRow(QSize s)
{
    return {s.width() / 2, 0};
}
QPoint atWidth(QSize s)
{
    return {s.width(), s.height() / 2};
}
QPoint atHeight(QSize s)
{
    return {s.width() / 2, s.height()};
}
QPoint lastPixel(QSize s)
{
    return {s.width() - 1, s.height() - 1};
}
// Lies in both the column and the row that count as outside in a drag; used for a press, which is
// expected to set Down all the same.
QPoint corner(QSize)
{
    return {0, 0};
}

} // namespace

Q_DECLARE_METATYPE(QList<Stroke>)

class TestPressTracking : public QObject
{
    Q_OBJECT

private slots:
    void pressTracking_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<Stroke>>("strokes");
        // One entry for each stroke: the value of Down right after it.
        QTest::addColumn<QList<bool>>("downs");
        QTest::addColumn<bool>("clicked");

        struct Scenario
        {
            const char *name;
            QList<Stroke> strokes;
            QList<bool> downs;
            bool clicked;
        };
        // A move counts as inside when x is from 1 to width - 1 and y from 1 to height - 1. With a
        // width of 110, x = 0 and x = 110 are outside and x = 109 is inside. Releases are not
        // tested like this: in the last scenario the release lies outside, but no move has cleared
        // Down, so it still clicks.
        const QList<Scenario> scenarios{
            {"click", {{Step::Press, centre}, {Step::Release, centre}}, {true, false}, true},
            {"drag out, release outside",
             {{Step::Press, centre}, {Step::Move, outside}, {Step::Release, outside}},
             {true, false, false},
             false},
            {"drag out and back, release inside",
             {{Step::Press, centre}, {Step::Move, outside}, {Step::Move, centre}, {Step::Release, centre}},
             {true, false, true, false},
             true},
            {"left column is outside",
             {{Step::Press, centre}, {Step::Move, leftColumn}, {Step::Release, leftColumn}},
             {true, false, false},
             false},
            {"top row is outside",
             {{Step::Press, centre}, {Step::Move, topRow}, {Step::Release, topRow}},
             {true, false, false},
             false},
            {"x = width is outside",
             {{Step::Press, centre}, {Step::Move, atWidth}, {Step::Release, atWidth}},
             {true, false, false},
             false},
            {"y = height is outside",
             {{Step::Press, centre}, {Step::Move, atHeight}, {Step::Release, atHeight}},
             {true, false, false},
             false},
            {"last column and row are inside",
             {{Step::Press, centre}, {Step::Move, lastPixel}, {Step::Release, lastPixel}},
             {true, true, false},
             true},
            {"press on the corner, release without a drag",
             {{Step::Press, corner}, {Step::Release, corner}},
             {true, false},
             true},
            {"release outside without a drag", {{Step::Press, centre}, {Step::Release, outside}}, {true, false}, true},
        };
        for (const char *kind : {"close box", "button", "radio", "check box", "pop-up"})
            for (const Scenario &scenario : scenarios)
                QTest::addRow("%s: %s", kind, scenario.name)
                    << QString::fromLatin1(kind) << scenario.strokes << scenario.downs << scenario.clicked;
    }

    // Down follows the pointer; a release while Down is a click, whatever
    // the release's own position. The pop-up raises nothing of its own.
    void pressTracking()
    {
        QFETCH(QString, kind);
        QFETCH(QList<Stroke>, strokes);
        QFETCH(QList<bool>, downs);
        QFETCH(bool, clicked);

        HudTestApp program;
        CountingWindow window;
        window.resize(200, 60);
        int actions = 0;
        const Subject subject = makeSubject(kind, window, actions);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QList<bool> seen;
        for (const Stroke &stroke : strokes) {
            // The size is read anew for each stroke, since a radio button's width can change at a
            // paint between two strokes.
            perform(*subject.control, stroke.step, stroke.at(subject.control->size()));
            seen << subject.control->Down;
        }
        QCOMPARE(seen, downs);
        const bool acts = kind != QLatin1String("pop-up");
        // The condition groups as (clicked && acts) ? 1 : 0, so a click has to act exactly once,
        // and a pop-up's count stays 0.
        QCOMPARE(subject.actions(), clicked && acts ? 1 : 0);
        const bool toggles = kind == QLatin1String("radio") || kind == QLatin1String("check box");
        // Value starts false, so a single click on a toggle leaves it true; the other kinds use
        // the default closure, which returns false.
        QCOMPARE(subject.value(), clicked && toggles);
    }
};

QTEST_MAIN(TestPressTracking)
#include "tst_presstracking.moc"
