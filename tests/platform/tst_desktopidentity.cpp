/*
 * Installs the desktop identity from the test's resources folder, then compares a new window's
 * icon with the image file there.
 */
#include "ApplicationInfo.h"
#include "DesktopIdentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWindow>
#include <QtTest>

// The windows carry the program's icon and name its desktop entry.
class TestDesktopIdentity : public QObject
{
    Q_OBJECT

private slots:
    void windowsCarryTheProgramsIcon()
    {
        ApplicationInfo::setResourcesFolder(qEnvironmentVariable("BRIVEL_TEST_RESOURCES"));
        installDesktopIdentity();
        ApplicationInfo::setResourcesFolder(QString());
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("com.pertwick.brivel"));
        QWindow window;
        const QImage own(qEnvironmentVariable("BRIVEL_TEST_RESOURCES") + QStringLiteral("/ApplicationIcon.png"));
        // A file that fails to load gives a null image, and two null images would compare equal
        // below.
        QVERIFY(!own.isNull());
        // Images of different formats never compare equal, so both are converted first.
        QCOMPARE(window.icon().pixmap(own.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 own.convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestDesktopIdentity)
#include "tst_desktopidentity.moc"
