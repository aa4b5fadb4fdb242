// The profile inspector as a window: its opening and the state it opens in,
// its place, its moves, its closing, and what it paints itself.

#include "HUDButton.h"
#include "HUDCloseButton.h"
#include "Launchctl.h"

#include "InspectorFixture.h"

#include <QGuiApplication>
#include <QScreen>

using namespace StandartMethods;

namespace {

QPoint defaultPlace()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.right() + 1 - 495, screen.top() + 104};
}

QRgb opaque(QRgb pixel)
{
    return pixel | 0xFF000000;
}

} // namespace

class TestInspectorPanel : public QObject
{
    Q_OBJECT

private slots:
    // With no profile: an empty list, the add button the only one enabled,
    // the schedule controls as laid out; the profiles file written all the same.
    void opensOnTheTableWithNothingSelected()
    {
        InspectorScene scene;
        QFile::remove(scene.profilesFile());
        QVERIFY(!scene.window.ProfilesOpen);
        scene.window.hide();

        Panel &panel = scene.open();
        QVERIFY(scene.window.isVisible());
        QVERIFY(scene.window.ProfilesOpen);
        QCOMPARE(panel.size(), QSize(330, 418));
        QCOMPARE(panel.windowType(), Qt::Tool);
        QCOMPARE(panel.windowTitle(), QStringLiteral("Profile"));
        QCOMPARE(panel.ListBox1->RowHeight, 26);
        QCOMPARE(panel.ListBox1->LastIndex(), -1);
        QCOMPARE(panel.ListBox1->ListIndex, -1);
        QVERIFY(panel.AddButton->isEnabled());
        QCOMPARE(panel.AddButton->Caption, QStringLiteral("Add"));
        QCOMPARE(panel.DeleteButton->Caption, QStringLiteral("Delete"));
        QCOMPARE(panel.StaticText1->text(), QStringLiteral("Profile name :"));
        QCOMPARE(panel.CheckBox1->Caption, QStringLiteral("Activate scheduled copy"));
        QCOMPARE(panel.HoursText->text(), QStringLiteral("hour(s)"));
        QCOMPARE(panel.HourText->text(), QStringLiteral("at"));
        QCOMPARE(shown(panel), (QStringList{"Nothing selected (off)", "Delete (off)", "[ ] (off)", "[ ] (off)", "1 (off)",
                                            "[ ] (off)", "Monday (off)", "00:00 (off)"}));
        QVERIFY(!readFile(scene.profilesFile()).contains("<Profile "));
        QVERIFY(readFile(scene.profilesFile()).contains("<Remember "));

        // The hours field and its label follow the radio's caption.
        QCOMPARE(panel.RadioButton1->width(), HUDToggleControl::captionWidth(QStringLiteral("Every")) + 25);
        QCOMPARE(panel.HoursField->x(), 44 + panel.RadioButton1->width() + 5);
        QCOMPARE(panel.HoursText->x(), panel.HoursField->x() + 24 + 6);
    }

    // The close box ends the panel; the next one shows the table as it is
    // then, with nothing selected.
    void closingAndOpeningAgain()
    {
        InspectorScene scene;
        scene.addCopyProfile(QStringLiteral("Mail"), 0);
        Panel &first = scene.open();
        QCOMPARE(first.ListBox1->Content, QStringList{"Mail"});
        clickRow(*first.ListBox1, 0);
        QCOMPARE(first.ListBox1->ListIndex, 0);

        click(*first.Canvas1);
        QVERIFY(first.isFading());
        QTRY_VERIFY(!scene.made);
        QVERIFY(!scene.window.ProfilesOpen);

        scene.addCopyProfile(QStringLiteral("Safari"), 1);
        Panel &second = scene.open();
        QCOMPARE(second.ListBox1->Content, (QStringList{"Mail", "Safari"}));
        QCOMPARE(second.ListBox1->ListIndex, -1);
        QCOMPARE(shown(second).first(), QStringLiteral("Nothing selected (off)"));
        QVERIFY(scene.window.ProfilesOpen);
    }

    // The offscreen screen is 800 x 800; the panel 330 x 418, with no frame.
    void place_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("atDefault");
        QTest::addColumn<QPoint>("place"); // unless at the default place
        QTest::newRow("restoring off") << false << QPoint(200, 150) << true << QPoint();
        QTest::newRow("nothing stored") << true << QPoint(0, 0) << true << QPoint();
        QTest::newRow("stored") << true << QPoint(200, 150) << false << QPoint(200, 150);
        QTest::newRow("stored at the left edge") << true << QPoint(0, 150) << false << QPoint(0, 150);
        QTest::newRow("partly off the screen: the nearest place on it")
            << true << QPoint(-300, -400) << false << QPoint(0, 0);
        QTest::newRow("off every screen: the nearest place on one") << true << QPoint(-5000, 300) << false
                                                                   << QPoint(0, 300);
        QTest::newRow("far below the screen") << true << QPoint(200, 2147483647) << false << QPoint(200, 382);
    }

    void place()
    {
        QFETCH(bool, restore);
        QFETCH(QPoint, stored);
        QFETCH(bool, atDefault);
        QFETCH(QPoint, place);
        InspectorScene scene;
        scene.started.app.SavePositions = restore;
        scene.started.app.FInspecLeft = stored.x();
        scene.started.app.FInspecTop = stored.y();
        const Panel &panel = scene.open();
        QCOMPARE(panel.pos(), atDefault ? defaultPlace() : place);
    }

    // Each move of the shown panel is kept and written, also while restoring
    // positions is off.
    void movesAreStored()
    {
        InspectorScene scene;
        App &app = scene.started.app;
        app.SavePositions = false;
        Panel &panel = scene.open();
        QCOMPARE(app.FInspecLeft, 0);
        panel.move(250, 120);
        QTRY_COMPARE(app.FInspecLeft, 250);
        QCOMPARE(app.FInspecTop, 120);
        const QByteArray prefs = readFile(scene.home.preferences() + QStringLiteral("/com.pertwick.brivel.plist"));
        QVERIFY(prefs.contains("FInspecTop=\"120\""));
        QVERIFY(prefs.contains("FInspecLeft=\"250\""));
    }

    // The title over the header, the bottom bar: a light rule along its top,
    // a black veil of one fifth over the body, rounded at the bottom corners.
    void paintedTitleAndBottomBar()
    {
        InspectorScene scene;
        Panel &panel = scene.open();
        const QImage shot = panel.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        int whiteInTitle = 0;
        for (int x = 0; x < shot.width(); ++x)
            whiteInTitle += opaque(shot.pixel(x, 9)) == qRgb(255, 255, 255) ? 1 : 0;
        QVERIFY(whiteInTitle > 0);

        QCOMPARE(opaque(shot.pixel(100, 372)), qRgb(178, 178, 178));
        QCOMPARE(opaque(shot.pixel(100, 371)), qRgb(0, 0, 0));
        // Black at 217/255 with a veil of 51/255 over it.
        QCOMPARE(qAlpha(shot.pixel(165, 360)), 217);
        const int veiled = qAlpha(shot.pixel(165, 376));
        QVERIFY2(qAbs(veiled - (217 + (255 - 217) * 51 / 255)) <= 1, qPrintable(QString::number(veiled)));
        QCOMPARE(qAlpha(shot.pixel(2, 380)), veiled);
        QCOMPARE(qAlpha(shot.pixel(0, 417)), 0);
        QCOMPARE(qAlpha(shot.pixel(329, 417)), 0);
    }
};

QTEST_MAIN(TestInspectorPanel)
#include "tst_inspectorpanel.moc"
