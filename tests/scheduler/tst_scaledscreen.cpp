// The inspector and the main window on a laptop's screen of 1366 x 768
// pixels scaled to 150 %: 911 x 512 for the windows.

#include "HUDButton.h"

#include "InspectorFixture.h"

#include <QGuiApplication>
#include <QScreen>

class TestScaledScreen : public QObject
{
    Q_OBJECT

private slots:
    void screenIsScaled()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 911, 512));
    }

    void firstPlace_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("place");
        // One and a half panel widths from the right edge, raised from a
        // quarter of its height (104) so that its buttons show.
        QTest::newRow("the first place") << false << QPoint() << QPoint(911 - 495, 512 - 418);
        QTest::newRow("a place stored on a larger screen") << true << QPoint(1500, 700) << QPoint(911 - 330, 512 - 418);
    }

    // The panel opens whole on the screen, its buttons in sight.
    void firstPlace()
    {
        QFETCH(bool, restore);
        QFETCH(QPoint, stored);
        QFETCH(QPoint, place);
        InspectorScene scene;
        scene.started.app.SavePositions = restore;
        scene.started.app.FInspecLeft = stored.x();
        scene.started.app.FInspecTop = stored.y();
        Panel &panel = scene.open();
        QCOMPARE(panel.pos(), place);
        const QWidget *deleteButton = panel.findChild<QWidget *>(QStringLiteral("DeleteButton"));
        QVERIFY(deleteButton);
        const QRect button(deleteButton->mapToGlobal(QPoint(0, 0)), deleteButton->size());
        QVERIFY(panel.screen()->availableGeometry().contains(button));
    }
};

QTEST_MAIN(TestScaledScreen)
#include "tst_scaledscreen.moc"
