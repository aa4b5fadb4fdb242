/*
 * Checks where the application's folders lie for given environment variables, and whether a saved
 * folder reference still leads to its folder. The data rows drive one test that rewrites HOME and
 * the XDG variables before it asks for the paths. The other test works in a temporary folder and
 * does not depend on those rows.
 */
#include "FolderReference.h"
#include "SpecialFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestSpecialFolders : public QObject
{
    Q_OBJECT

private slots:
    void xdgFolders_data()
    {
        QTest::addColumn<QByteArray>("value"); // of each XDG variable; empty: unset
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QString>("support");
        QTest::addColumn<QString>("logs");
        QTest::newRow("unset") << QByteArray() << "H/.config" << "H/.local/share" << "H/.local/state";
        // A relative value counts as none, so the results equal those of the unset row.
        QTest::newRow("relative is ignored") << QByteArray("rel") << "H/.config" << "H/.local/share"
                                             << "H/.local/state";
        // The trailing slash is dropped: "/x/" comes back as "/x" from all three calls.
        QTest::newRow("absolute") << QByteArray("/x/") << "/x" << "/x" << "/x";
    }

    void xdgFolders()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, preferences);
        QFETCH(QString, support);
        QFETCH(QString, logs);
        QTemporaryDir home;
        qputenv("HOME", home.path().toUtf8());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"}) {
            // An empty value removes the variable instead of setting it to an empty text, so a
            // value inherited from the caller's environment cannot leak in.
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        // Puts the temporary home in place of the H, so "H/.config" becomes that path plus
        // "/.config". Each capital H is replaced, so an expected path may hold no other one.
        const auto expand = [&home](QString path) { return path.replace(QStringLiteral("H"), home.path()); };
        QCOMPARE(SpecialFolders::home(), home.path());
        QCOMPARE(SpecialFolders::preferences(), expand(preferences));
        QCOMPARE(SpecialFolders::applicationSupport(), expand(support));
        QCOMPARE(SpecialFolders::logs(), expand(logs));
    }

    void folderReferenceFindsTheFolderWhileItExists()
    {
        QTemporaryDir root;
        // The space and the accented letter check that the reference keeps such names intact.
        const QString folder = root.filePath(QStringLiteral("Dossier é"));
        QVERIFY(QDir().mkdir(folder));
        const QByteArray reference = FolderReference::save(folder);
        QCOMPARE(FolderReference::resolve(reference), folder);
        QVERIFY(QDir(folder).removeRecursively());
        QCOMPARE(FolderReference::resolve(reference), QString());
        QCOMPARE(FolderReference::resolve(QByteArray()), QString());
        QCOMPARE(FolderReference::resolve("relative"), QString());
    }
};

QTEST_GUILESS_MAIN(TestSpecialFolders)
#include "tst_specialfolders.moc"
