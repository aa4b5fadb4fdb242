/*
 * Checks OSXWindow, a widget with Mac-style window attributes, against what Qt itself reports. The
 * table-driven tests keep setters and getters in std::function columns, so one body serves every
 * attribute row; the others cover opacity, parent lookup, drawers and screen updates. Several put
 * 7 into LastErrorCode before a call: a 0 afterwards proves that the call wrote its status, a 7
 * that it left it alone. Each test builds its own window, so no window state passes from one to
 * the next.
 */
#include "Exceptions.h"
#include "OSXWindow.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Assign = std::function<void(OSXWindow &, bool)>;
using Read = std::function<bool(const OSXWindow &)>;

} // namespace

class TestOSXWindow : public QObject
{
    Q_OBJECT

private slots:
    // Before any assignment every attribute reads false (0.0), whatever the
    // window's real state.
    void attributesStartFalse()
    {
        OSXWindow window;
        QVERIFY(!window.HideTitleBar());
        QVERIFY(!window.IsMetalWindow());
        QVERIFY(!window.IsUnified());
        QVERIFY(!window.HasShadow());
        QVERIFY(!window.IncludeInWindowMenu());
        QCOMPARE(window.Transparency(), 0.0f);
        QCOMPARE(window.windowOpacity(), 1.0);
        QVERIFY(!window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.LastErrorCode, 0);
    }

    void attributes_data()
    {
        QTest::addColumn<Assign>("assign");
        QTest::addColumn<Read>("read");
        // The window flag that follows the attribute, and whether it is set
        // when the attribute is true; none for the attributes only kept.
        QTest::addColumn<int>("flag");
        // Lets one comparison serve flags of either sense: FramelessWindowHint goes with
        // HideTitleBar being true, NoDropShadowWindowHint with HasShadow being false.
        QTest::addColumn<bool>("flagWhenTrue");
        QTest::newRow("HideTitleBar") << Assign(&OSXWindow::setHideTitleBar) << Read(&OSXWindow::HideTitleBar)
                                      << int(Qt::FramelessWindowHint) << true;
        QTest::newRow("HasShadow") << Assign(&OSXWindow::setHasShadow) << Read(&OSXWindow::HasShadow)
                                   << int(Qt::NoDropShadowWindowHint) << false;
        QTest::newRow("IsMetalWindow") << Assign(&OSXWindow::setIsMetalWindow) << Read(&OSXWindow::IsMetalWindow) << 0
                                       << false;
        QTest::newRow("IsUnified") << Assign(&OSXWindow::setIsUnified) << Read(&OSXWindow::IsUnified) << 0 << false;
        QTest::newRow("IncludeInWindowMenu")
            << Assign(&OSXWindow::setIncludeInWindowMenu) << Read(&OSXWindow::IncludeInWindowMenu) << 0 << false;
    }

    // Each attribute echoes the last value assigned, assigning twice works
    // twice, and a shown window stays shown.
    void attributes()
    {
        QFETCH(Assign, assign);
        QFETCH(Read, read);
        QFETCH(int, flag);
        QFETCH(bool, flagWhenTrue);
        OSXWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (bool value : {true, true, false, false, true}) {
            window.LastErrorCode = 7;
            assign(window, value);
            QCOMPARE(read(window), value);
            QCOMPARE(window.LastErrorCode, 0);
            // Qt hides a widget when its window flags are set, so a setter that changes flags has
            // to show the window again.
            QVERIFY(window.isVisible());
            // For HasShadow flagWhenTrue is false: value true gives true == false, so the
            // no-shadow flag must be clear, and value false gives true, so it must be set.
            if (flag != 0)
                QCOMPARE(window.windowFlags().testFlag(Qt::WindowType(flag)), value == flagWhenTrue);
        }
    }

    void transparencyIsTheWindowsOpacity()
    {
        OSXWindow window;
        window.LastErrorCode = 7;
        window.setTransparency(0.6f);
        QCOMPARE(window.Transparency(), 0.6f);
        QCOMPARE(window.windowOpacity(), 0.6);
        QCOMPARE(window.LastErrorCode, 0);
    }

    void windowParent_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("findsParent");
        QTest::addColumn<int>("status");
        QTest::newRow("document window: none, status untouched") << "document" << false << 7;
        // The drawer's direct parent is a plain child of the window, so the lookup has to climb to
        // the top-level widget and not stop at the first parent.
        QTest::newRow("drawer: its window, status untouched") << "drawer" << true << 7;
        QTest::newRow("sheet") << "sheet" << true << 0;
        QTest::newRow("sheet without a parent") << "orphan sheet" << false << int(OSXWindow::NoParentWindow);
    }

    void windowParent()
    {
        QFETCH(QString, kind);
        QWidget parent;
        // Declared after parent so that it is destroyed first; in the other order parent would
        // delete its child and this pointer would delete it again.
        std::unique_ptr<OSXWindow> window;
        if (kind == QLatin1String("document"))
            window = std::make_unique<OSXWindow>();
        else if (kind == QLatin1String("drawer"))
            window = std::make_unique<OSXWindow>(new QWidget(&parent), Qt::Widget);
        else if (kind == QLatin1String("sheet"))
            window = std::make_unique<OSXWindow>(&parent, Qt::Sheet);
        else
            window = std::make_unique<OSXWindow>(nullptr, Qt::Sheet);
        window->LastErrorCode = 7;
        QFETCH(bool, findsParent);
        QCOMPARE(window->GetWindowParent(), findsParent ? &parent : nullptr);
        QTEST(window->LastErrorCode, "status");
    }

    void drawerSlidesInAtItsEdge_data()
    {
        QTest::addColumn<int>("edge");
        QTest::addColumn<QRect>("open");
        // A window of 300 x 200 and a drawer of 80 x 50.
        QTest::newRow("left") << int(OSXWindow::EdgeLeft) << QRect(0, 0, 80, 200);
        QTest::newRow("default: the leading edge") << int(OSXWindow::EdgeDefault) << QRect(0, 0, 80, 200);
        // Side drawers keep their width of 80 and stretch to the height of 200; this one starts at
        // 300 - 80 = 220. Top and bottom drawers keep their height of 50 instead, so the bottom
        // one starts at 200 - 50 = 150.
        QTest::newRow("right") << int(OSXWindow::EdgeRight) << QRect(220, 0, 80, 200);
        QTest::newRow("top") << int(OSXWindow::EdgeTop) << QRect(0, 0, 300, 50);
        QTest::newRow("bottom") << int(OSXWindow::EdgeBottom) << QRect(0, 150, 300, 50);
    }

    void drawerSlidesInAtItsEdge()
    {
        QFETCH(int, edge);
        QFETCH(QRect, open);
        OSXWindow window;
        window.resize(300, 200);
        auto *drawer = new QWidget(&window);
        drawer->resize(80, 50);
        // A child hidden explicitly stays hidden when its window is shown, so the visibility
        // checked below comes from ShowDrawer.
        drawer->hide();
        window.show();
        window.LastErrorCode = 7;
        window.ShowDrawer(drawer, edge);
        QCOMPARE(window.LastErrorCode, 0);
        QVERIFY(drawer->isVisible());
        // Must be read before the event loop runs again: right after the call the slide is still
        // short of its end, and QTRY_COMPARE then runs events until it gets there.
        QVERIFY(drawer->geometry() != open);
        QTRY_COMPARE(drawer->geometry(), open);
    }

    void noDrawerIsAMissingObject()
    {
        OSXWindow window;
        QVERIFY_THROWS_EXCEPTION(NilObjectException, window.ShowDrawer(nullptr, OSXWindow::EdgeLeft));
    }

    void screenUpdatesOfEveryWindow()
    {
        OSXWindow window;
        // Has no link to window, so its state shows that the switch reaches other top-level
        // widgets too.
        QWidget other;
        window.DisableScreenUpdates();
        QVERIFY(!window.updatesEnabled() && !other.updatesEnabled());
        window.EnableScreenUpdates();
        QVERIFY(window.updatesEnabled() && other.updatesEnabled());
        QCOMPARE(window.LastErrorCode, 0);
    }
};

QTEST_MAIN(TestOSXWindow)
#include "tst_osxwindow.moc"
