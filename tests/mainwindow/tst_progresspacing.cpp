// The copy's progress bar takes every value but repaints at most about 30
// times a second, on a clock that the test moves.
#include "ProgressPacing.h"

#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

class TestProgressPacing : public QObject
{
    Q_OBJECT

private slots:
    void valuesArePaced_data();
    void valuesArePaced();
    void waitingValueShownBeforeTheBarChanges_data();
    void waitingValueShownBeforeTheBarChanges();
};

namespace {

const QDateTime start(QDate(2026, 12, 19), QTime(10, 15, 30), Qt::UTC);

struct PacedBar
{
    PacedBar()
        : pacing(bar, [this] { return clock; })
    {
        bar.setRange(0, 65536);
        bar.show();
    }
    QDateTime clock = start;
    QProgressBar bar;
    ProgressPacing pacing;
};

} // namespace

void TestProgressPacing::valuesArePaced_data()
{
    QTest::addColumn<QList<int>>("after");  // milliseconds after the last value
    QTest::addColumn<QList<int>>("shown");  // what the bar shows after each value
    QTest::addColumn<QList<int>>("painted"); // every value the bar took, the waiting one last

    QTest::newRow("far apart") << QList<int>{0, 40, 33} << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
    QTest::newRow("close together") << QList<int>{0, 10, 10, 10} << QList<int>{1, 1, 1, 1} << QList<int>{1, 4};
    QTest::newRow("close, then apart") << QList<int>{0, 5, 40} << QList<int>{1, 1, 3} << QList<int>{1, 3};
    QTest::newRow("a clock set back") << QList<int>{0, -5000} << QList<int>{1, 2} << QList<int>{1, 2};
}

void TestProgressPacing::valuesArePaced()
{
    QFETCH(QList<int>, after);
    QFETCH(QList<int>, shown);
    QFETCH(QList<int>, painted);
    PacedBar paced;
    QSignalSpy changes(&paced.bar, &QProgressBar::valueChanged);
    for (qsizetype i = 0; i < after.size(); ++i) {
        paced.clock = paced.clock.addMSecs(after[i]);
        paced.pacing.setValue(int(i) + 1);
        QCOMPARE(paced.bar.value(), shown[i]);
        QCOMPARE(paced.pacing.value(), int(i) + 1); // the value follows every call
    }
    // A waiting value comes on its turn.
    QTRY_COMPARE(paced.bar.value(), int(after.size()));
    QList<int> values;
    for (const QList<QVariant> &change : changes)
        values.append(change.at(0).toInt());
    QCOMPARE(values, painted);
}

void TestProgressPacing::waitingValueShownBeforeTheBarChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("hidden") << "hide";
    QTest::newRow("range changed") << "maximum";
}

// The end of a copy shows its last value before the bar goes; a hidden bar
// takes its values at once.
void TestProgressPacing::waitingValueShownBeforeTheBarChanges()
{
    QFETCH(QString, change);
    PacedBar paced;
    paced.pacing.setValue(100);
    paced.clock = paced.clock.addMSecs(1);
    paced.pacing.setValue(65536);
    QCOMPARE(paced.bar.value(), 100);
    QSignalSpy changes(&paced.bar, &QProgressBar::valueChanged);
    if (change == QLatin1String("hide"))
        paced.pacing.setVisible(false);
    else
        paced.pacing.setMaximum(65536 * 2);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 65536);
    if (change == QLatin1String("hide")) {
        QVERIFY(paced.bar.isHidden());
        paced.pacing.setValue(0);
        QCOMPARE(paced.bar.value(), 0);
    }
}

QTEST_MAIN(TestProgressPacing)
#include "tst_progresspacing.moc"
