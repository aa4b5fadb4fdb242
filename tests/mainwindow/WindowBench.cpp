// Times archives of many small files to a folder started from the main
// window's action bar, as a user starts them: a first copy into a new folder,
// then a re-run with nothing changed. Reports the window's process CPU per
// 100 000 files and the longest pause of its event loop during each copy.
// Run by scripts/bench on a virtual display; not a test.
#include "CopyTesting.h"
#include "DestinationTesting.h"
#include "FolderReference.h"
#include "RunCost.h"
#include "StandartMethods.h"
#include "Strings.h"

#include <QApplication>
#include <QRandomGenerator>

#include <cstdio>

namespace {

struct WindowRun : RunCost::Figures
{
    bool completed = false;
};

// One archive through the window's Archive button, to its end.
WindowRun archive(class F_Princ &window)
{
    WindowRun run;
    RunCost cost;
    clickCopyButton(window, ActionBarGeometry::Button::Right);
    run.completed = QTest::qWaitFor([&] { return !window.copyEngine().Copying; }, 1800000)
        && window.copyEngine().StatusValue == Strings::CopyCompletedStr();
    static_cast<RunCost::Figures &>(run) = cost.stop();
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    int files = 10000;
    const QStringList arguments = application.arguments();
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--files"))
            files = arguments[i + 1].toInt();
    }

    TestHome home;
    StartedApp started;
    App &app = started.app;
    QRandomGenerator random(14);
    for (int i = 0; i < files; ++i) {
        QByteArray content(int(random.bounded(1000, 4000)), Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
        writeFile(home.home() + QStringLiteral("/Documents/Small/%1/file %2.txt").arg(i / 100).arg(i), content);
    }
    addFolders(app, {QStringLiteral("Small")});
    const QString disk = QDir::cleanPath(home.home() + QStringLiteral("/../Backup Disk"));
    QDir().mkpath(disk);
    app.DestFoldersNames = {QStringLiteral("Backup Disk")};
    app.DestFoldersPaths = {StandartMethods::Code(FolderReference::save(disk))};

    class F_Princ window;
    SourceTree &tree = window.ListBox3();
    clickCheckBox(tree, sourceRow(tree, QStringLiteral("Small")));
    window.Show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window did not show");
    showKind(window, 1);
    clickRow(window.Listbox2(), 0);

    std::printf("the main window, %d small files of 1 to 4 KB in one folder, archived to a folder\n", files);
    for (const char *kind : {"first copy", "re-run with nothing changed"}) {
        const WindowRun run = archive(window);
        if (!run.completed) {
            std::printf("window, %s: the copy did not complete: %s\n", kind,
                        qPrintable(window.copyEngine().StatusValue));
            return 1;
        }
        std::printf("window, %s: %.3f s, the window's CPU %.3f s (%.3f s per 100000 files), longest pause of "
                    "the event loop %lld ms\n",
                    kind, run.wall, run.cpu, run.cpu * 100000 / files, static_cast<long long>(run.longestPauseMs));
    }
    return 0;
}
