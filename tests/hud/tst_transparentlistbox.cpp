/*
 * Tests a scrolling list on two levels: geometry functions fed with plain numbers, and a real list
 * widget in a shown window, driven by mouse, wheel and method calls. The geometry tables fix where
 * rows, thumb, track and arrows lie, and the widget tests rely on the same numbers when they
 * choose pixels to press. ListFixture builds the widget and logs its CellAction and Change signals
 * as text in the order they come, so comparing one string list checks both what was raised and in
 * which order.
 */
#include "HudTestApp.h"
#include "ListboxGeometry.h"
#include "MouseSteps.h"
#include "Rendered.h"
#include "TransparentListbox.h"

#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

using ListboxGeometry::BarZone;

// The heights of the scroll bar pictures the build draws.
const ListboxGeometry::PieceHeights builtPieces{8, 14, 17, 6, 6};

// The inspector's list: 330 x 209 pixels, rows of 26, in a window.
struct ListFixture
{
    explicit ListFixture(int rows)
    {
        window.resize(330, 260);
        list = new TransparentListbox(&window);
        list->setGeometry(0, 20, 330, 209);
        // Eight rows take 8 x 26 = 208 of the list's 209 pixels; nine take 234 and need scrolling.
        list->RowHeight = 26;
        for (int row = 0; row < rows; ++row)
            list->AddRow(QStringLiteral("Row %1").arg(row));
        // Connected after the rows are added, so the log does not depend on what AddRow raises,
        // and before the window is shown, so it holds whatever is raised from then on.
        QObject::connect(list, &TransparentListbox::CellAction,
                         [this](int row) { events << QStringLiteral("CellAction(%1)").arg(row); });
        QObject::connect(list, &TransparentListbox::Change, [this] { events << QStringLiteral("Change"); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Sends one wheel event straight to the list, at a point over its rows. The angle is in
    // eighths of a degree, so 120 is one notch of a common wheel; a negative angle turns towards
    // the user.
    void wheel(int angle)
    {
        const QPointF at(100, 100);
        QWheelEvent event(at, list->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list, &event);
    }

    // Declared before window, so it is built first and outlives the widgets.
    HudTestApp program;
    QWidget window;
    TransparentListbox *list = nullptr;
    QStringList events;
};

struct Stroke
{
    Step step;
    QPoint at;
};

} // namespace

Q_DECLARE_METATYPE(QList<Stroke>)
Q_DECLARE_METATYPE(BarZone)

class TestTransparentListbox : public QObject
{
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("hasScrollBar");
        QTest::addColumn<int>("scrollEnd");
        QTest::addColumn<int>("rowWidth");
        QTest::addColumn<int>("backgroundWidth");
        QTest::newRow("8 rows fit the inspector's list") << 8 << 26 << 209 << false << 0 << 330 << 330;
        // 9 x 26 = 234 is more than 209, so the bar appears. Eight whole rows show (209 / 26),
        // which leaves 9 - 8 = 1 as the last scroll position; rows lose the bar's 15 pixels, 330 -
        // 15 = 315, and the background one more.
        QTest::newRow("9 rows need the bar") << 9 << 26 << 209 << true << 1 << 315 << 314;
        QTest::newRow("20 rows") << 20 << 26 << 209 << true << 12 << 315 << 314;
        QTest::newRow("rows exactly as tall as the list") << 8 << 26 << 208 << false << 0 << 330 << 330;
        QTest::newRow("no rows") << 0 << 26 << 209 << false << 0 << 330 << 330;
        // Row heights of zero or less must lead to no bar and no scroll range; dividing the list's
        // height by them would fail or give a meaningless row count.
        QTest::newRow("row height 0") << 9 << 0 << 209 << false << 0 << 330 << 330;
        QTest::newRow("negative row height") << 9 << -4 << 209 << false << 0 << 330 << 330;
    }

    void layout()
    {
        QFETCH(int, rows);
        QFETCH(int, rowHeight);
        QFETCH(int, height);
        const ListboxGeometry::Layout layout =
            ListboxGeometry::layout(rows, rowHeight, QSize(330, height), 0, builtPieces);
        QTEST(layout.hasScrollBar, "hasScrollBar");
        QTEST(layout.scrollEnd, "scrollEnd");
        QTEST(layout.rowWidth, "rowWidth");
        QTEST(layout.backgroundWidth, "backgroundWidth");
    }

    void thumb_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("scrollingIndex");
        QTest::addColumn<int>("SBTop");
        QTest::addColumn<int>("SBHeight");
        QTest::addColumn<double>("Rapport");
        // Track 209 - 8 - 17 - 14 = 170, from 8 to 178 where the up arrow
        // begins; thumb middle 170 x 209 / (n x 26) + 17, with ends of 6.
        // The thumb starts at 0 and never reaches below 178.
        QTest::newRow("9 rows: as long as the track allows") << 9 << 0 << 0 << 178 << 170.0 / 9;
        // The formula gives 168 + 12 = 180 for nine rows, more than the 178 above the arrows, so
        // the height is cut to 178 and the top stays at 0 in spite of the scroll position.
        QTest::newRow("9 rows, end: no room to move") << 9 << 1 << 0 << 178 << 170.0 / 9;
        // 170 x 209 / 520 = 68.3, plus 17 gives 85 whole pixels, and the two ends of 6 make 97.
        // Rapport is the track length per row, 170 / 20 = 8.5.
        QTest::newRow("20 rows, top") << 20 << 0 << 0 << 97 << 8.5;
        QTest::newRow("20 rows, row 5") << 20 << 5 << 42 << 97 << 8.5;
        QTest::newRow("20 rows, row 9: just above the arrows") << 20 << 9 << 76 << 97 << 8.5;
        // 12 x 8.5 = 102 would push the thumb over the arrows; the top stops at 178 - 97 = 81.
        QTest::newRow("20 rows, end: stops on the up arrow") << 20 << 12 << 81 << 97 << 8.5;
    }

    void thumb()
    {
        QFETCH(int, rows);
        QFETCH(int, scrollingIndex);
        const ListboxGeometry::Layout layout =
            ListboxGeometry::layout(rows, 26, QSize(330, 209), scrollingIndex, builtPieces);
        QTEST(layout.SBTop, "SBTop");
        QTEST(layout.SBHeight, "SBHeight");
        QTEST(layout.Rapport, "Rapport");
    }

    void rowAt_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("scrollingIndex");
        QTest::addColumn<int>("row");
        QTest::newRow("first row") << 0 << 0 << 0;
        QTest::newRow("last pixel of the first row") << 25 << 0 << 0;
        QTest::newRow("second row") << 26 << 0 << 1;
        QTest::newRow("scrolled") << 30 << 3 << 4;
        QTest::newRow("last row") << 9 * 26 << 0 << 9;
        QTest::newRow("below the last row") << 10 * 26 << 0 << -1;
        QTest::newRow("above the top, not scrolled") << -1 << 0 << -1;
        QTest::newRow("a row above the top, scrolled") << -26 << 3 << 2;
        // The division has to round down: -1 / 26 must count as -1, giving 3 - 1 = 2. Plain C++
        // integer division gives 0 and so row 3, the row below the edge.
        QTest::newRow("just above the top, scrolled") << -1 << 3 << 2;
    }

    void rowAt()
    {
        QFETCH(int, y);
        QFETCH(int, scrollingIndex);
        QTEST(ListboxGeometry::rowAt(y, 26, scrollingIndex, 10), "row");
    }

    // Without a height no row can be hit; the function has to return before it divides by zero.
    void rowAtWithoutRowHeight() { QCOMPARE(ListboxGeometry::rowAt(10, 0, 0, 10), -1); }

    void barZone_data()
    {
        // For a list of height H the track runs from 4 to H - 33, the up arrow from H - 30 to H -
        // 18 and the down arrow from H - 16 to H - 1. The gaps between them belong to no zone, and
        // the rows below test both sides of each border.
        QTest::addColumn<int>("y");
        QTest::addColumn<BarZone>("zone");
        // In a list 209 high.
        QTest::newRow("top edge") << 3 << BarZone::None;
        QTest::newRow("track's first row") << 4 << BarZone::Track;
        QTest::newRow("track's last row") << 176 << BarZone::Track;
        QTest::newRow("H - 32") << 177 << BarZone::None;
        QTest::newRow("H - 31") << 178 << BarZone::None;
        QTest::newRow("up arrow's first row") << 179 << BarZone::UpArrow;
        QTest::newRow("up arrow's last row") << 191 << BarZone::UpArrow;
        QTest::newRow("H - 17") << 192 << BarZone::None;
        QTest::newRow("down arrow's first row") << 193 << BarZone::DownArrow;
        QTest::newRow("down arrow's last row") << 208 << BarZone::DownArrow;
        QTest::newRow("below the list") << 209 << BarZone::None;
    }

    void barZone()
    {
        QFETCH(int, y);
        QTEST(ListboxGeometry::barZone(y, 209), "zone");
    }

    void mouse_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("scrollingIndex");
        QTest::addColumn<QList<Stroke>>("strokes");
        QTest::addColumn<int>("scrolledTo");
        QTest::addColumn<int>("listIndex");
        QTest::addColumn<QStringList>("events");
        // What a release away from the rows raises: CellAction comes first, with -1 for no row,
        // then Change.
        const QStringList released{QStringLiteral("CellAction(-1)"), QStringLiteral("Change")};
        const QString change = QStringLiteral("Change");
        // 20 rows: the thumb is 97 high and moves 8.5 pixels a row.
        QTest::newRow("click on a row") << 20 << 0
                                        << QList<Stroke>{{Step::Press, {100, 57}}, {Step::Release, {100, 57}}} << 0 << 2
                                        << QStringList{QStringLiteral("CellAction(2)"), change};
        QTest::newRow("click on a scrolled row")
            << 20 << 4 << QList<Stroke>{{Step::Press, {100, 5}}, {Step::Release, {100, 5}}} << 4 << 4
            << QStringList{QStringLiteral("CellAction(4)"), change};
        // Rows are 315 wide, columns 0 to 314, but the hit test gives column 315 to them as well:
        // y = 30 selects row 1 and the bar does not react.
        QTest::newRow("the bar's first column belongs to the rows")
            << 20 << 0 << QList<Stroke>{{Step::Press, {315, 30}}, {Step::Release, {315, 30}}} << 0 << 1
            << QStringList{QStringLiteral("CellAction(1)"), change};
        QTest::newRow("drag over the rows")
            << 20 << 0 << QList<Stroke>{{Step::Press, {100, 5}}, {Step::Move, {100, 90}}, {Step::Release, {100, 90}}}
            << 0 << 3 << QStringList{QStringLiteral("CellAction(3)"), change};
        QTest::newRow("drag past the top")
            << 20 << 0 << QList<Stroke>{{Step::Press, {100, 5}}, {Step::Move, {100, -5}}, {Step::Release, {100, -5}}}
            << 0 << -1 << released;
        QTest::newRow("drag above the top when scrolled")
            << 20 << 3 << QList<Stroke>{{Step::Press, {100, 5}}, {Step::Move, {100, -26}}, {Step::Release, {100, -26}}}
            << 3 << 2 << QStringList{QStringLiteral("CellAction(2)"), change};
        // The press does not scroll; the moves over an arrow do, so without one the position stays
        // at 0.
        QTest::newRow("an arrow pressed and released scrolls nothing")
            << 20 << 0 << QList<Stroke>{{Step::Press, {322, 200}}, {Step::Release, {322, 200}}} << 0 << -1 << released;
        QTest::newRow("each drag over the down arrow scrolls a row")
            << 20 << 0
            << QList<Stroke>{{Step::Press, {322, 200}},
                             {Step::Move, {322, 201}},
                             {Step::Move, {322, 202}},
                             {Step::Release, {322, 202}}}
            << 2 << -1 << QStringList{change, change} + released;
        // The zone under the pointer at the move decides, not the arrow first pressed: 185 is on
        // the up arrow, so 5 becomes 4.
        QTest::newRow("a drag over the up arrow")
            << 20 << 5
            << QList<Stroke>{{Step::Press, {322, 200}}, {Step::Move, {322, 185}}, {Step::Release, {322, 185}}} << 4
            << -1 << QStringList{change} + released;
        // The thumb covers 0 to 96 at the top, so 150 lies below it. A page is five rows for this
        // list.
        QTest::newRow("track below the thumb pages down")
            << 20 << 0 << QList<Stroke>{{Step::Press, {322, 150}}, {Step::Release, {322, 150}}} << 5 << -1
            << QStringList{change} + released;
        QTest::newRow("track above the thumb pages up")
            << 20 << 10 << QList<Stroke>{{Step::Press, {322, 40}}, {Step::Release, {322, 40}}} << 5 << -1
            << QStringList{change} + released;
        QTest::newRow("paging up stops at the top")
            << 20 << 3 << QList<Stroke>{{Step::Press, {322, 10}}, {Step::Release, {322, 10}}} << 0 << -1
            << QStringList{change} + released;
        // At row 9 the thumb ends at 76 + 97 = 173, and 176 is the last track row below it; 9 + 5
        // = 14 is limited to 12.
        QTest::newRow("paging down stops at the end")
            << 20 << 9 << QList<Stroke>{{Step::Press, {322, 176}}, {Step::Release, {322, 176}}} << 12 << -1
            << QStringList{change} + released;
        // 17 pixels at 8.5 per row are two rows.
        QTest::newRow("thumb dragged down two rows")
            << 20 << 0 << QList<Stroke>{{Step::Press, {322, 50}}, {Step::Move, {322, 67}}, {Step::Release, {322, 67}}}
            << 2 << -1 << QStringList{change} + released;
        QTest::newRow("thumb dragged up, wherever the pointer is across")
            << 20 << 6 << QList<Stroke>{{Step::Press, {322, 70}}, {Step::Move, {40, 53}}, {Step::Release, {40, 53}}}
            << 4 << -1 << QStringList{change} + released;
        // The press pages from 0 to 5 and starts a drag as well, though 150 lies below the thumb's
        // new place, 42 to 138. The move of 17 pixels then adds two rows.
        QTest::newRow("a paging press drags on from its new place")
            << 20 << 0
            << QList<Stroke>{{Step::Press, {322, 150}}, {Step::Move, {322, 167}}, {Step::Release, {322, 167}}} << 7
            << -1 << QStringList{change, change} + released;
        // 150 pixels are over 17 rows, limited to 12. The one Change comes from the thumb; the
        // pointer ends over the down arrow without scrolling further.
        QTest::newRow("arrows do nothing during a thumb drag")
            << 20 << 0 << QList<Stroke>{{Step::Press, {322, 50}}, {Step::Move, {322, 200}}, {Step::Release, {322, 200}}}
            << 12 << -1 << QStringList{change} + released;
        QTest::newRow("the strip's top edge does nothing")
            << 20 << 2 << QList<Stroke>{{Step::Press, {322, 3}}, {Step::Release, {322, 3}}} << 2 << -1 << released;
        QTest::newRow("rows fit: the right edge selects a row")
            << 8 << 0 << QList<Stroke>{{Step::Press, {325, 200}}, {Step::Release, {325, 200}}} << 0 << 7
            << QStringList{QStringLiteral("CellAction(7)"), change};
        QTest::newRow("click below the last row")
            << 3 << 0 << QList<Stroke>{{Step::Press, {100, 100}}, {Step::Release, {100, 100}}} << 0 << -1 << released;
        QTest::newRow("click in an empty list")
            << 0 << 0 << QList<Stroke>{{Step::Press, {100, 10}}, {Step::Release, {100, 10}}} << 0 << -1 << released;
    }

    void mouse()
    {
        QFETCH(int, rows);
        QFETCH(int, scrollingIndex);
        QFETCH(QList<Stroke>, strokes);
        ListFixture fixture(rows);
        TransparentListbox &list = *fixture.list;
        // Plain assignment raises no event, so the log holds what the strokes cause.
        list.ScrollingIndex = scrollingIndex;
        for (const Stroke &stroke : strokes)
            perform(list, stroke.step, stroke.at);
        QTEST(list.ScrollingIndex, "scrolledTo");
        QTEST(list.ListIndex, "listIndex");
        QTEST(fixture.events, "events");
        QCOMPARE(list.ArrowSBPressed, 0);
        QVERIFY(!list.ArrowSBDragging && !list.ScrollBarDragging);
    }

    void arrowShowsPressedUntilRelease()
    {
        ListFixture fixture(20);
        TransparentListbox &list = *fixture.list;
        QTest::mousePress(&list, Qt::LeftButton, {}, {322, 185});
        // 1 means the up arrow, 2 the down arrow and 0 none; the value follows the pointer while
        // the button is held.
        QCOMPARE(list.ArrowSBPressed, 1);
        QTest::mouseMove(&list, {322, 200});
        QCOMPARE(list.ArrowSBPressed, 2);
        QTest::mouseMove(&list, {200, 200});
        QCOMPARE(list.ArrowSBPressed, 0);
        QTest::mouseRelease(&list, Qt::LeftButton, {}, {200, 200});
        QCOMPARE(list.ArrowSBPressed, 0);
    }

    void operations_data()
    {
        QTest::addColumn<std::function<void(TransparentListbox &)>>("operation");
        QTest::addColumn<QStringList>("events");
        using Operation = std::function<void(TransparentListbox &)>;
        const QStringList change{QStringLiteral("Change")};
        QTest::newRow("AddRow") << Operation([](TransparentListbox &l) { l.AddRow(QStringLiteral("new")); })
                                << QStringList();
        QTest::newRow("DeleteAllRows") << Operation([](TransparentListbox &l) { l.DeleteAllRows(); }) << QStringList();
        QTest::newRow("EditCell") << Operation([](TransparentListbox &l) { l.EditCell(1, QStringLiteral("renamed")); })
                                  << QStringList{QStringLiteral("CellAction(1)")};
        QTest::newRow("RemoveRow") << Operation([](TransparentListbox &l) { l.RemoveRow(1); }) << change;
        // A step of 0 moves nothing but still raises Change, so a receiver cannot take the signal
        // as proof that the position changed.
        QTest::newRow("IncrementScrollingIndex(0)")
            << Operation([](TransparentListbox &l) { l.IncrementScrollingIndex(0); }) << change;
        QTest::newRow("IncrementScrollingIndex(3)")
            << Operation([](TransparentListbox &l) { l.IncrementScrollingIndex(3); }) << change;
        QTest::newRow("SetScrollingValue")
            << Operation([](TransparentListbox &l) { l.SetScrollingValue(2); }) << change;
        QTest::newRow("setting ListIndex")
            << Operation([](TransparentListbox &l) { l.ListIndex = 4; }) << QStringList();
    }

    void operations()
    {
        QFETCH(std::function<void(TransparentListbox &)>, operation);
        ListFixture fixture(20);
        operation(*fixture.list);
        QTEST(fixture.events, "events");
    }

    void rowOperations()
    {
        ListFixture fixture(0);
        TransparentListbox &list = *fixture.list;
        QCOMPARE(list.LastIndex(), -1);
        QCOMPARE(list.ListIndex, -1);
        QCOMPARE(list.TextSize, 12);
        list.AddRow(QStringLiteral("first"));
        QCOMPARE(list.LastIndex(), 0);
        list.AddRow(QStringLiteral("second"));
        QCOMPARE(list.LastIndex(), 1);
        list.EditCell(0, QStringLiteral("renamed"));
        QCOMPARE(list.Cell(0), QStringLiteral("renamed"));
        list.ListIndex = 1;
        list.DeleteAllRows();
        QCOMPARE(list.LastIndex(), -1);
        // Clearing the list leaves ListIndex as it was, so 1 now names no row; code that uses it
        // has to compare it with LastIndex() first.
        QCOMPARE(list.ListIndex, 1);
    }

    void scrollingValueLimited_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("scrolledTo");
        QTest::newRow("below the range") << -3 << 0;
        QTest::newRow("within") << 7 << 7;
        // Twenty rows with eight in view end at 20 - 8 = 12.
        QTest::newRow("beyond the range") << 99 << 12;
    }

    void scrollingValueLimited()
    {
        QFETCH(int, value);
        ListFixture fixture(20);
        fixture.list->SetScrollingValue(value);
        QTEST(fixture.list->ScrollingIndex, "scrolledTo");
        fixture.list->ScrollingIndex = 5;
        fixture.list->IncrementScrollingIndex(value);
        // For -3, 7 and 99 the sums 2, 12 and 104 give 2, 12 and 12.
        QCOMPARE(fixture.list->ScrollingIndex, qBound(0, 5 + value, 12));
    }

    void removeRow_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("listIndex");
        QTest::addColumn<QString>("selectedText");
        // Five rows, "Row 0" to "Row 4".
        QTest::newRow("the selected middle row: the next row moves up into it") << 2 << 2 << 2 << "Row 3";
        QTest::newRow("the selected first row") << 0 << 0 << 0 << "Row 1";
        // Index 4 is past the new last index 3, so no row moves up into it and the selection
        // becomes -1.
        QTest::newRow("the selected last row: none") << 4 << 4 << -1 << QString();
        QTest::newRow("a row after the selection") << 1 << 3 << 1 << "Row 1";
        QTest::newRow("the last row, another selected") << 1 << 4 << 1 << "Row 1";
        // The rows behind the removed one move up, so the index drops from 4 to 3 to stay on "Row
        // 4".
        QTest::newRow("a row before the selected last row: the selection goes with its row") << 4 << 1 << 3 << "Row 4";
    }

    void removeRow()
    {
        QFETCH(int, selected);
        QFETCH(int, removed);
        QFETCH(int, listIndex);
        QFETCH(QString, selectedText);
        ListFixture fixture(5);
        TransparentListbox &list = *fixture.list;
        list.ListIndex = selected;
        list.RemoveRow(removed);
        QCOMPARE(list.LastIndex(), 3);
        QCOMPARE(list.ListIndex, listIndex);
        QCOMPARE(list.ListIndex >= 0 ? list.Cell(list.ListIndex) : QString(), selectedText);
    }

    void removingRowsKeepsTheScrollPositionInRange()
    {
        ListFixture fixture(10);
        TransparentListbox &list = *fixture.list;
        // 2 is the end for ten rows, 10 - 8. Nine rows leave 1 and eight rows fit, leaving 0, so
        // each removal must pull the position back.
        list.ScrollingIndex = 2;
        list.RemoveRow(0);
        QCOMPARE(list.ScrollingIndex, 1);
        list.RemoveRow(0);
        QCOMPARE(list.ScrollingIndex, 0);
        // Past the range of the eight rows left; the point is that DeleteAllRows has to bring such
        // a position back to 0.
        list.ScrollingIndex = 1;
        list.DeleteAllRows();
        QCOMPARE(list.ScrollingIndex, 0);
    }

    void wheel_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("angles");
        QTest::addColumn<int>("scrolledTo");
        QTest::addColumn<int>("changes");
        QTest::newRow("towards the user: later rows") << 20 << QList<int>{-120} << 6 << 1;
        QTest::newRow("away from the user: earlier rows") << 20 << QList<int>{120, 120} << 3 << 2;
        // Three half notches make 1.5 rows: one whole row is scrolled, and each event raises its
        // own Change.
        QTest::newRow("fine steps add up") << 20 << QList<int>{-60, -60, -60} << 6 << 3;
        QTest::newRow("no step still tells of a change") << 20 << QList<int>{0} << 5 << 1;
        // Without a bar the wheel is ignored, so even position 5, out of range for eight rows, is
        // left alone.
        QTest::newRow("no scroll bar: nothing") << 8 << QList<int>{-120} << 5 << 0;
    }

    void wheel()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, angles);
        ListFixture fixture(rows);
        fixture.list->ScrollingIndex = 5;
        for (int angle : angles)
            fixture.wheel(angle);
        QTEST(fixture.list->ScrollingIndex, "scrolledTo");
        QTEST(int(fixture.events.size()), "changes");
    }

    // Odd rows lie on black at 51/255, even ones at 25/255, counted from
    // the first row: scrolling one row swaps the shades of every slot.
    void stripesMoveWithTheRows()
    {
        ListFixture fixture(20);
        const QImage top = rendered(*fixture.list);
        // Points 13 and 39 lie halfway down the first two slots of 26, and x = 200 is clear of the
        // text.
        QCOMPARE(qAlpha(top.pixel(200, 13)), 25);
        QCOMPARE(qAlpha(top.pixel(200, 39)), 51);
        fixture.list->IncrementScrollingIndex(1);
        const QImage scrolled = rendered(*fixture.list);
        QCOMPARE(qAlpha(scrolled.pixel(200, 13)), 51);
        QCOMPARE(qAlpha(scrolled.pixel(200, 39)), 25);
        // The column next to the bar has no stripe; the bottom line runs across.
        QCOMPARE(qAlpha(top.pixel(314, 13)), 0);
        QCOMPARE(top.pixel(320, 208), qRgb(178, 178, 178));
    }

    // At the end of the scroll range the arrows show as they do at the top,
    // with no part of the thumb over them.
    void arrowsShowAtTheEndOfTheRange()
    {
        ListFixture fixture(20);
        // The area starts at 178, where the up arrow's picture begins, and stops before the bottom
        // line at 208.
        const QRect arrows(315, 209 - 31, 15, 30);
        const QImage top = rendered(*fixture.list).copy(arrows);
        // At 12 the thumb spans 81 to 177, so its end touches the compared area; one pixel further
        // down could show as a difference.
        fixture.list->SetScrollingValue(12);
        QCOMPARE(rendered(*fixture.list).copy(arrows), top);
    }

    // The selected row: opaque, on the blue gradient; any other row: its
    // white text alone over the stripe.
    void rowLooks()
    {
        ListFixture fixture(20);
        fixture.list->ListIndex = 1;
        const QImage image = rendered(*fixture.list);
        // The gradient's first row, then its row 13 of 26, halfway down.
        QCOMPARE(image.pixel(300, 26), qRgb(101, 171, 251));
        QCOMPARE(image.pixel(300, 39), qRgb(64, 144, 236));
        // The selected row 1 covers 26 to 51; 52 begins row 2, an even one with the 25/255 stripe.
        QCOMPARE(qAlpha(image.pixel(300, 51)), 255);
        QCOMPARE(qAlpha(image.pixel(300, 52)), 25);
        bool whiteText = false;
        for (int y = 52; y < 78; ++y)
            for (int x = 0; x < 60; ++x) {
                const QRgb pixel = image.pixel(x, y);
                // A pixel is either bare stripe or a grey: white text smoothed over black keeps
                // red, green and blue equal, so a colour from the blue gradient would fail here.
                QVERIFY(qAlpha(pixel) == 25 || (qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)));
                whiteText = whiteText || pixel == qRgb(255, 255, 255);
            }
        QVERIFY(whiteText);
    }

    void noRowHeightPaintsAndClicksSafely()
    {
        ListFixture fixture(5);
        TransparentListbox &list = *fixture.list;
        list.RowHeight = 0;
        // Makes painting meet a selected row of no height, and makes sure that the -1 at the end
        // is not just the value the list started with.
        list.ListIndex = 2;
        const QImage image = rendered(*fixture.list);
        QCOMPARE(qAlpha(image.pixel(100, 100)), 0);
        QTest::mouseClick(&list, Qt::LeftButton, {}, {100, 100});
        QCOMPARE(list.ListIndex, -1);
    }
};

QTEST_MAIN(TestTransparentListbox)
#include "tst_transparentlistbox.moc"
