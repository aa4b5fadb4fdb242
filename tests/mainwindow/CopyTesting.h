#pragma once

#include "ActionBarGeometry.h"
#include "F_Auth.h"
#include "F_Princ.h"
#include "SourceTree.h"

#include "LogLines.h"
#include "SourceTreeTesting.h"
#include "StartedApp.h"
#include "TestFiles.h"
#include "TestHome.h"
#include "WindowControls.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include <memory>

// The row of the source tree that shows `name`; -1 when none does.
inline int sourceRow(const SourceTree &tree, const QString &name)
{
    for (int row = 0; row < tree.ListCount(); ++row) {
        if (tree.Cell(row, 0) == name)
            return row;
    }
    return -1;
}

// Clicks a copy button of the action bar at the centre of its part of the
// capsule: Left for Receive, Restore or Stop copy, Right for Send or Archive.
inline void clickCopyButton(class F_Princ &window, ActionBarGeometry::Button button)
{
    const ActionBarGeometry::Layout layout = window.Bottombar->layout();
    QVERIFY(button == ActionBarGeometry::Button::Left || layout.rightMiddle);
    const QPoint at = (button == ActionBarGeometry::Button::Left ? layout.leftMiddle : *layout.rightMiddle).center();
    QCOMPARE(ActionBarGeometry::buttonAtPress(layout, window.Bottombar->enabling(), at), button);
    QTest::mouseClick(window.Bottombar, Qt::LeftButton, {}, at);
}

// The credentials window a copy shows; null when none comes.
inline F_Auth *credentialsWindow()
{
    if (!QTest::qWaitFor([] { return !shownWindowsOf<F_Auth>().isEmpty(); }, 5000))
        return nullptr;
    const QList<F_Auth *> shown = shownWindowsOf<F_Auth>();
    return shown.size() == 1 ? shown.first() : nullptr;
}

// Types the name and the password into the credentials window, ticks
// "Remember this password in my keyring" when asked to, and presses Connect.
inline void connectAs(F_Auth &window, const QString &name, const QString &password, bool remember = false)
{
    typeInto(window.EditField1, name);
    typeInto(window.EditField2, password);
    if (remember)
        click(&window, "CheckBox1");
    click(&window, "PushButton2");
}

// The main window over a started application in a temporary home, with the
// folder Documents/<folder> (a file of 300000 bytes and one of 6 in a
// sub-folder) ticked in the source tree; the test chooses the destination.
struct WindowCopyScene
{
    static constexpr int copyTimeout = 60000;

    explicit WindowCopyScene(const QString &folder)
        : local(home.home() + QStringLiteral("/Documents/") + folder)
    {
        writeFile(local + QStringLiteral("/day 1.jpg"), QByteArray(300000, 'p'));
        writeFile(local + QStringLiteral("/notes/it's \"here\" $HOME.txt"), "notes\n");
        addFolders(started.app, {folder});
        window = std::make_unique<class F_Princ>();
        SourceTree &tree = window->ListBox3();
        clickCheckBox(tree, sourceRow(tree, folder));
    }

    CopyEngine &engine() { return window->copyEngine(); }

    // Starts a copy with a click on Send or Receive, logs in as `name` with
    // `password` in the credentials window, and waits for the end of the copy.
    void copy(ActionBarGeometry::Button button, const QString &name, const QString &password, bool remember = false)
    {
        clickCopyButton(*window, button);
        F_Auth *credentials = credentialsWindow();
        QVERIFY(credentials);
        connectAs(*credentials, name, password, remember);
        QTRY_VERIFY_WITH_TIMEOUT(!engine().Copying, copyTimeout);
    }

    // The messages of the day's log file.
    QStringList logged() const { return messagesOf(QString::fromUtf8(readFile(started.app.LogFile))); }

    TestHome home;
    StartedApp started;
    std::unique_ptr<class F_Princ> window;
    const QString local;
};
