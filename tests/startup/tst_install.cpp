// Installs the built program into a temporary prefix with cmake --install,
// checks its desktop entry with desktop-file-validate, and starts the
// installed program, which finds its resources where they were installed.
#include "ProgramInstance.h"
#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// In milliseconds. It bounds the whole run of each child process and also the wait for the
// installed program's log line.
constexpr int runTimeout = 60000;

// Runs `program` with `arguments` to its end; its standard output and error together.
QString run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    // Merging has to be set before the start. It brings error text into readAll() below, so a
    // caller that checks for empty output also notices messages on standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A program that cannot be started and one that outlasts the timeout both end here. The code
    // -1 lies outside the 0 to 255 a process can return, so callers testing for 0 see a failure,
    // with the reason as the returned text.
    if (!process.waitForFinished(runTimeout)) {
        *exitCode = -1;
        return process.errorString();
    }
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

} // namespace

// Qt Test runs initTestCase once before the other slots. It fills m_prefix, and the others examine
// that one installation: its desktop entry, its icons, and the program running from it.
class TestInstall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        int exitCode = 0;
        const QString output = run(QStringLiteral(BRIVEL_CMAKE), {QStringLiteral("--install"), QStringLiteral(BRIVEL_BUILD_DIR),
                                                                   QStringLiteral("--prefix"), m_prefix.path()},
                                   &exitCode);
        // A failure here keeps Qt Test from running the other slots, which would have nothing
        // installed to look at. The output of cmake becomes the failure message.
        QVERIFY2(exitCode == 0, qPrintable(output));
    }

    void theDesktopEntryIsValid()
    {
        const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        QVERIFY2(!validate.isEmpty(), "desktop-file-validate is missing: install the package desktop-file-utils "
                                      "(scripts/deps --tests)");
        const QString entry = m_prefix.filePath(QStringLiteral("share/applications/com.pertwick.brivel.desktop"));
        int exitCode = 0;
        const QString output = run(validate, {entry}, &exitCode);
        // The validator can print warnings and still exit with 0, so silence is required as well.
        QVERIFY2(exitCode == 0 && output.trimmed().isEmpty(), qPrintable(output));

        const QStringList lines = QString::fromUtf8(readFile(entry)).split(QLatin1Char('\n'));
        // Whole lines are compared, so the entry must name the absolute path under this prefix:
        // for /tmp/x the line is exactly Exec=/tmp/x/bin/brivel, and an added argument would fail.
        QVERIFY(lines.contains(QStringLiteral("Exec=") + m_prefix.filePath(QStringLiteral("bin/brivel"))));
        QVERIFY(lines.contains(QStringLiteral("Icon=com.pertwick.brivel")));
        QVERIFY(lines.contains(QStringLiteral("Categories=Utility;Archiving;")));
    }

    // The icon at each size the desktop asks the theme for, drawn for it.
    void theThemeHoldsTheIconAtEachSize_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::newRow(qPrintable(QString::number(size))) << size;
    }

    void theThemeHoldsTheIconAtEachSize()
    {
        QFETCH(int, size);
        // Both %1 take the size, so 48 gives the folder 48x48. A missing or unreadable file yields
        // a null image of size 0x0, which the size comparison below reports.
        const QImage icon(m_prefix.filePath(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/com.pertwick.brivel.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        // Blue square, white arrows: both show at every size.
        int white = 0;
        int blue = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QColor pixel = icon.pixelColor(x, y);
                white += pixel.alpha() == 255 && pixel.red() > 200 && pixel.blue() > 200 && pixel.green() > 200;
                // No pixel counts twice: a white one has red above 200, so blue would have to
                // exceed 260 to pass here, beyond the maximum of 255.
                blue += pixel.alpha() == 255 && pixel.blue() > pixel.red() + 60;
            }
        }
        // The limits grow with the icon: at 16 at least 16 white and 64 blue of 256 pixels, at 48
        // at least 48 white and 576 blue of 2304.
        QVERIFY2(white >= size && blue >= size * size / 4, qPrintable(QStringLiteral("%1 white, %2 blue").arg(white).arg(blue)));
    }

    // The installed program finds the pictures, the help and rsync beside it.
    void theInstalledProgramFindsItsResources()
    {
        const QString executable = m_prefix.filePath(QStringLiteral("bin/brivel"));
        QVERIFY(QFileInfo(executable).isExecutable());
        const QString resources = m_prefix.filePath(QStringLiteral("lib/brivel/Resources"));
        for (const char *file : {"rsync", "ApplicationIcon.png", "CB/Check.png", "BuiltIn/Mail.png", "Help_en/index.html"})
            QVERIFY2(QFileInfo::exists(resources + QLatin1Char('/') + QLatin1String(file)), file);

        // Declared before the program, so the folder is removed only after the ProgramInstance is
        // destroyed.
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        ProgramInstance program(executable, root.path());
        QVERIFY(program.waitForStarted());
        // Reads the file anew at each call, so that polling sees new lines. It gives an empty
        // string while no log file exists.
        const auto log = [&home] {
            const QDir logs(home + QStringLiteral("/.local/state/Brivel"));
            const QStringList days = logs.entryList(QDir::Files);
            return days.isEmpty() ? QString() : QString::fromUtf8(readFile(logs.filePath(days.first())));
        };
        // The two resource lines below are checked once, without polling, so they must already be
        // logged when this message appears.
        QTRY_VERIFY_WITH_TIMEOUT(log().contains(QStringLiteral("F_Princ opened")), runTimeout);
        // Symbolic links are resolved first, because the log is expected to hold the resolved path
        // even if the temporary folder is reached through a link.
        const QString canonical = QFileInfo(resources).canonicalFilePath();
        QVERIFY2(log().contains(QStringLiteral("MyResourcesFolder path is ") + canonical), qPrintable(log()));
        QVERIFY2(log().contains(canonical + QStringLiteral(" exists")), qPrintable(log()));
        QCOMPARE(program.state(), QProcess::Running);
    }

private:
    QTemporaryDir m_prefix;
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
