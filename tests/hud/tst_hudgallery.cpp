// Shows the gallery of the kit's controls. With BRIVEL_GALLERY_SHOT set to a
// file name, the panel's own picture is saved there, and what the screen
// shows beside it with "-screen" added before the extension.

#include "HudGallery.h"
#include "HudTestApp.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

class TestHudGallery : public QObject
{
    Q_OBJECT

private slots:
    void showsEveryControl()
    {
        HudTestApp program;
        HudGallery gallery;
        gallery.move(40, 40);
        gallery.show();
        gallery.activateWindow();
        // The normal looks are those of an active window.
        QVERIFY(QTest::qWaitForWindowActive(&gallery));
        const QImage shot = gallery.grab().toImage();

        // The rounded corner lets the desktop through; the body does not.
        QCOMPARE(qAlpha(shot.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(shot.pixel(gallery.width() / 2, gallery.height() - 5)), 217);
        QCOMPARE(gallery.findChildren<QWidget *>().size(), 1 + 1 + 2 + 3 + 3 + 8 + 8);

        const QString target = qEnvironmentVariable("BRIVEL_GALLERY_SHOT");
        if (target.isEmpty())
            return;
        QVERIFY(shot.save(target));
        const QFileInfo file(target);
        const QString screenFile =
            file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("-screen.") + file.suffix();
        QTest::qWait(200);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(screenFile));
    }
};

QTEST_MAIN(TestHudGallery)
#include "tst_hudgallery.moc"
