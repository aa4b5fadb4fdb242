/*
 * Checks when a picture is read from the resources folder and when the one already loaded is
 * returned. The folder setting and the loaded pictures outlast a single test, so order matters:
 * walllight must not have been loaded before the test of the missing file.
 */
#include "ApplicationInfo.h"
#include "Exceptions.h"
#include "StoredPictures.h"

#include <QTemporaryDir>
#include <QtTest>

class TestStoredPictures : public QObject
{
    Q_OBJECT

private slots:
    void noResourcesFolderIsAMissingObject()
    {
        ApplicationInfo::setResourcesFolder(QStringLiteral("/nonexistent"));
        QVERIFY_THROWS_EXCEPTION(NilObjectException, walllight());
    }

    void aMissingPictureIsTriedAgainLater()
    {
        QTemporaryDir resources;
        ApplicationInfo::setResourcesFolder(resources.path());
        // The folder exists but the file does not, which gives a null picture, not an exception.
        QVERIFY(!walllight());

        const QString built = qEnvironmentVariable("BRIVEL_TEST_RESOURCES") + QStringLiteral("/walllight.png");
        QVERIFY(QFile::copy(built, resources.filePath(QStringLiteral("walllight.png"))));
        const Picture first = walllight();
        QVERIFY(first && !first->isNull());
        QCOMPARE(walllight().get(), first.get());
    }

    void aPictureIsLoadedOnce()
    {
        ApplicationInfo::setResourcesFolder(qEnvironmentVariable("BRIVEL_TEST_RESOURCES"));
        const Picture first = BlueGradientFinder();
        QVERIFY(first && first->height() > 1 && first->hasAlphaChannel());
        // With the folder gone, the second call can only succeed with the picture already in
        // memory.
        ApplicationInfo::setResourcesFolder(QStringLiteral("/nonexistent"));
        QCOMPARE(BlueGradientFinder().get(), first.get());
    }
};

QTEST_GUILESS_MAIN(TestStoredPictures)
#include "tst_storedpictures.moc"
