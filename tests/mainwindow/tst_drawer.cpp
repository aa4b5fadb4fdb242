/*
 * Drives the window through its destination kinds and checks the two animations this starts: the
 * drawer sliding in or out under Timer1, and the highlight moving between kinds under Timer2. Most
 * tests bring a kind to rest with showKind(), call GoToIndex() and read the indexes, timers and
 * places it leaves. Where single steps matter, the timer's action is called by hand, so the number
 * of ticks is exact; elsewhere the real timer runs to its end. A marker row shows whether the list
 * was filled anew.
 */
#include "DestinationKindChooser.h"
#include "F_Princ.h"

#include "DestinationKindChooser.h"
#include "DestinationTesting.h"
#include "StartedApp.h"
#include "TestHome.h"

#include <QTimer>
#include <QtTest>

namespace {

// Where the top bar's right edge, the list and its header stand.
struct Drawer
{
    int topBarWidth, listLeft, headerLeft;
    bool operator==(const Drawer &) const = default;
};

Drawer drawer(const class F_Princ &window)
{
    return {window.TopBar->width(), window.findChild<QWidget *>(QStringLiteral("Listbox2"))->x(),
            window.Canvas1->x()};
}

// Found by QCOMPARE to show a place that differs.
char *toString(const Drawer &place)
{
    // QTest releases the returned text with delete[], so it has to be allocated the way
    // QTest::toString() does it.
    return QTest::toString(QStringLiteral("%1 %2 %3").arg(place.topBarWidth).arg(place.listLeft).arg(place.headerLeft));
}

// Closed and open lie 200 pixels apart in all three places, which makes the ten ticks of 20 pixels
// that slideSteps() follows.
const Drawer closed{520, 724, 725};
const Drawer open{320, 524, 525};

// Runs `ticks` of the drawer's slide by hand, the timer held still.
void slide(class F_Princ &window, int ticks)
{
    // GoToIndex() may have started the timer; once stopped, it cannot add a tick of its own. With
    // ticks at 0 this only holds the slide where it stands.
    window.Timer1->stop();
    for (int tick = 0; tick < ticks; ++tick)
        window.Timer1_Action();
}

// A row that only a refill removes.
constexpr char marker[] = "marker";

// The marker is added as the last row, so an empty list or another last row means that the list
// was filled anew.
bool refilled(const class F_Princ &window)
{
    const DestinationList &list = const_cast<class F_Princ &>(window).Listbox2();
    return list.ListCount() == 0 || list.Cell(list.ListCount() - 1, 0) != QLatin1String(marker);
}

} // namespace

class TestDrawer : public QObject
{
    Q_OBJECT

private slots:
    // From each kind, shown at rest, to each kind. StartIndex and
    // PercentValue start at 7 and 55, so that what a switch leaves is seen.
    void goToIndex_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("drawerMoves");
        QTest::addColumn<bool>("highlightMoves");
        QTest::addColumn<bool>("refill");
        // Twenty cases. 5 lies outside the four kinds: from 0 it opens the drawer and becomes the
        // index, while from 1, 2 or 3 it moves nothing but still refills the list.
        for (int from = 0; from <= 3; ++from) {
            for (int to : {0, 1, 2, 3, 5}) {
                const QByteArray name = QByteArray::number(from) + " to " + QByteArray::number(to);
                const bool same = from == to;
                const bool drawer = !same && (from == 0 || to == 0);
                // The highlight steps only between 2 and a neighbour, 1 or 3. From 1 to 3 neither
                // animation starts and the index stays 1, though the list is refilled.
                const bool step = !drawer && ((from == 2 && (to == 1 || to == 3)) || (to == 2 && (from == 1 || from == 3)));
                const int index = drawer || step ? to : from;
                // StartIndex is written only by a step to 2: from 1 to 2 it becomes 1, from 2 to 3
                // it stays 7. Either step puts PercentValue back to 0.
                QTest::newRow(name.constData())
                    << from << to << index << (step && to == 2 ? from : 7) << (step ? 0 : 55) << drawer << step
                    << !same;
            }
        }
    }

    void goToIndex()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, index);
        QFETCH(int, startIndex);
        QFETCH(int, percent);
        QFETCH(bool, drawerMoves);
        QFETCH(bool, highlightMoves);
        QFETCH(bool, refill);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        showKind(window, from);
        window.StartIndex = 7;
        window.PercentValue = 55;
        // Read once the kind is at rest, since choosing the same kind again must leave it alone.
        const qint32 oldIndex = window.OldIndex;
        window.Listbox2().AddRow({QString::fromLatin1(marker)});

        window.GoToIndex(to);
        QCOMPARE(window.Index(), index);
        QCOMPARE(window.OldIndex, refill ? from : oldIndex);
        QCOMPARE(window.StartIndex, startIndex);
        QCOMPARE(window.PercentValue, percent);
        // No event loop has run since GoToIndex(), so neither timer has ticked yet.
        QCOMPARE(window.Timer1->isActive(), drawerMoves);
        QCOMPARE(window.Timer2->isActive(), highlightMoves);
        QCOMPARE(refilled(window), refill);
    }

    void folderAndAccountPassThroughComputer_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("folder to account") << 1 << 3;
        QTest::newRow("account to folder") << 3 << 1;
    }

    void folderAndAccountPassThroughComputer()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        TestHome home;
        StartedApp started;
        class F_Princ window;
        showKind(window, from);
        // The values are those of two steps, say 1 to 2 and then 2 to 3: the first sets StartIndex
        // to 1, the second sets OldIndex to 2 and leaves StartIndex as it is.
        window.TopBarGoesToIndex(to);
        QCOMPARE(window.Index(), to);
        QCOMPARE(window.OldIndex, 2);
        QCOMPARE(window.StartIndex, from);
        QCOMPARE(window.PercentValue, 0);
        QVERIFY(window.Timer2->isActive());
    }

    // Ten moving ticks of 20 pixels, and one more that ends the slide.
    void slideSteps()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        QCOMPARE(drawer(window), closed);
        window.GoToIndex(2);
        for (int tick = 1; tick <= 10; ++tick) {
            slide(window, 1);
            QCOMPARE(drawer(window), (Drawer{520 - 20 * tick, 724 - 20 * tick, 725 - 20 * tick}));
            QCOMPARE(window.Timermode, 0);
        }
        // The tenth tick already reached the open places, but slide() keeps the timer stopped.
        // Started again, it shows that the eleventh tick is the one that stops it and sets
        // Timermode to 1.
        window.Timer1->start();
        window.Timer1_Action();
        QVERIFY(!window.Timer1->isActive());
        QCOMPARE(drawer(window), open);
        QCOMPARE(window.Timermode, 1);
        QCOMPARE(window.OldIndex, 2);
    }

    // The real timer runs both slides to their ends.
    void endStates()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        showKind(window, 3);
        QCOMPARE(drawer(window), open);
        QCOMPARE(window.Timermode, 1);
        QCOMPARE(window.OldIndex, 3);
        showKind(window, 0);
        QCOMPARE(drawer(window), closed);
        QCOMPARE(window.Timermode, 0);
        QCOMPARE(window.Index(), 0);
        QCOMPARE(window.OldIndex, 0);
    }

    // The highlight is repainted at 20, 40, 60, 80 and 100 percent, and the
    // sixth tick stops it.
    void highlightSteps()
    {
        TestHome home;
        StartedApp started;
        class F_Princ window;
        showKind(window, 1);
        window.GoToIndex(2);
        QList<int> seen;
        for (int tick = 0; tick < 5; ++tick) {
            window.Timer2_Action();
            seen.append(window.PercentValue);
        }
        QCOMPARE(seen, (QList<int>{20, 40, 60, 80, 100}));
        QVERIFY(window.Timer2->isActive());
        window.Timer2_Action();
        QVERIFY(!window.Timer2->isActive());
        QCOMPARE(window.PercentValue, 100);
    }

    // A kind chosen as the drawer opens or closes, at once or part way.
    void switchDuringSlide_data()
    {
        QTest::addColumn<int>("from");  // shown at rest before
        QTest::addColumn<int>("first"); // starts the slide
        QTest::addColumn<int>("ticks"); // of the slide before the switch
        QTest::addColumn<int>("then");  // chosen meanwhile
        QTest::addColumn<int>("index"); // at the end
        QTest::addColumn<int>("oldIndex");
        QTest::addColumn<int>("timermode");
        QTest::addColumn<bool>("opened");
        // The slide under way is not turned back: the drawer opens fully although the index is 0
        // at the end.
        QTest::newRow("no kind as it opens, at once") << 0 << 2 << 0 << 0 << 0 << 0 << 1 << true;
        QTest::newRow("no kind as it opens, part way") << 0 << 2 << 4 << 0 << 0 << 0 << 1 << true;
        // Here 2 is the index for the rest of the slide, and the end of the closing slide sets it
        // back to 0.
        QTest::newRow("a kind as it closes, at once") << 2 << 0 << 0 << 2 << 0 << 0 << 0 << false;
        QTest::newRow("a kind as it closes, part way") << 2 << 0 << 4 << 2 << 0 << 0 << 0 << false;
    }

    void switchDuringSlide()
    {
        QFETCH(int, from);
        QFETCH(int, first);
        QFETCH(int, ticks);
        QFETCH(int, then);
        QFETCH(int, index);
        QFETCH(int, oldIndex);
        QFETCH(int, timermode);
        QFETCH(bool, opened);
        TestHome home;
        StartedApp started;
        // A ticked source and one typed address let a click on the only row enable the copy, so
        // the last check can see the slide's end disable it again.
        started.app.AppToDo[3] = true;
        started.app.IPs = {"10.0.0.7"};
        class F_Princ window;
        showKind(window, from);
        window.GoToIndex(first);
        slide(window, ticks);
        window.GoToIndex(then);
        QCOMPARE(window.Index(), then);
        QCOMPARE(window.Listbox2().ListCount(), then == 2 ? 1 : 0);
        if (then == 2) {
            clickRow(window.Listbox2(), 0);
            QVERIFY(!window.GoDisabled);
        }
        // slide() left the timer stopped; from here it runs the remaining ticks itself.
        window.Timer1->start();
        QTRY_VERIFY(!window.Timer1->isActive());
        QCOMPARE(window.Index(), index);
        QCOMPARE(window.OldIndex, oldIndex);
        QCOMPARE(window.Timermode, timermode);
        QCOMPARE(drawer(window), opened ? open : closed);
        // No kind is shown: no copy can start.
        QVERIFY(window.GoDisabled);
    }
};

QTEST_MAIN(TestDrawer)
#include "tst_drawer.moc"
